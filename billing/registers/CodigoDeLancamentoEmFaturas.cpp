/*
 * Sets up the register of entry codes and limits parts of it to the MASTER login. Deletion is
 * checked in the configuration's confirm function, while the code and owner controls are opened or
 * closed by an event filter each time they receive focus. A check before posting keeps the debit
 * or credit mark to two letters. The constructor installs these pieces and reads the rows last.
 */
#include "billing/registers/CodigoDeLancamentoEmFaturas.h"

#include "billing/Consultas.h"
#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace cv::billing {

using registers::campo;
using registers::t;

namespace {

// The comparison is exact apart from outer spaces: "master" is not accepted.
bool ehMaster() { return shell::Config().Login.trimmed() == QLatin1String("MASTER"); }
QString soMaster() { return t("Somente o usuário Master pode alterar este campo"); }

ui::RegisterConfig configuracaoDosLancamentos(remote::ConnectionBroker *conexao)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CodigoDeLancamentoEmFaturas");
    c.caption = t("Lançamento em Faturas");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ContaCorrente"));
    c.connection = faturamento(conexao);
    c.provider = QLatin1String(consultas::ProviderTipoDeLancamento);
    c.commandText = QStringLiteral("Select * from CONTARECEBERTIPODELANCAMENTO");
    c.captions.cadastro = t("Manutenção");
    c.waitMessage = t("Aguarde! Pesquisando Codigo de Lançamentos");
    c.deleteQuestion = t("Deseja excluir este código de lançamento ?");
    c.openOnShow = false;
    c.columns = {{QStringLiteral("CodigoDoLancamento"), t("Código"), 60, {}},
                 {QStringLiteral("DebitoCredito"), QStringLiteral("D/C"), 40, {}},
                 {QStringLiteral("Descricao"), t("Descrição"), 320, {}},
                 {QStringLiteral("Estorno"), QStringLiteral("Estorno"), 60, {}}};
    c.fields = {campo("CodigoDoLancamento", "Código do Lançamento"), campo("DebitoCredito", "Débito ou Crédito"),
                campo("Sistema", "Sistema"), campo("Descricao", "Descrição"),
                campo("Estorno", "Estorno?", ui::EditKind::Combo, registers::simNao()),
                campo("EstornoCaixa", "Estorno Caixa?", ui::EditKind::Combo, registers::simNao())};
    // only MASTER deletes; the server checks it again against the session's user
    c.confirm = [](const QString &pergunta) {
        if (!ehMaster()) {
            ui::showMessage(soMaster());
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    // Only a capital "D" or "C" passes, outer spaces ignored: "d" and an empty field are both
    // refused. Aborting here keeps the row from being posted.
    c.dataSet->beforePost = [](data::ClientDataSet &ds) {
        const QString dc = ds.fieldByName(QStringLiteral("DebitoCredito"))->asString().trimmed();
        if (dc != QLatin1String("D") && dc != QLatin1String("C")) {
            ui::showMessage(t("Informe \"D\" ou \"C\" para o campo Débito ou Crédito"));
            data::abortOperation();
        }
    };
    // Set directly and not through CodigoDadoPeloServidor, because that helper also keeps the
    // control closed, and here MASTER may open it.
    c.dataSet->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDoLancamento")))
            f->setRequired(false);   // the server gives the code when the row is stored
    };
    return c;
}

} // namespace

TForm_CodigoDeLancamentoEmFaturas::TForm_CodigoDeLancamentoEmFaturas(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(configuracaoDosLancamentos(conexao), parent), ClientDataSet_ContaCorrente(dataSet())
{
    // Both controls start closed. The filter installed here decides again at each focus, so they
    // must not be opened elsewhere.
    for (const char *f : {"CodigoDoLancamento", "Sistema"})
        if (auto *e = qobject_cast<QLineEdit *>(control(QLatin1String(f)))) {
            e->setReadOnly(true);
            e->installEventFilter(this);
        }
    // Matters when MASTER types a code: "7" becomes "007" on leaving the field.
    CompletaComZerosAoSair(this, QStringLiteral("CodigoDoLancamento"));
    // The first edit skips the code, which is normally closed and would bring up the MASTER
    // message on every new row.
    setFirstEdit(control(QStringLiteral("DebitoCredito")));
    // The value goes through the data set, so the closed Sistema control does not stand in its
    // way.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("USUARIO"));
    });
    // Comes last because the configuration turned off opening on show, and the controls should be
    // ready before rows arrive.
    abre();
}

// Entering the code or the owner opens it to MASTER only.
bool TForm_CodigoDeLancamentoEmFaturas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched); e && (e == control(QStringLiteral("CodigoDoLancamento")) || e == control(QStringLiteral("Sistema")))) {
            // The state is set before the message, so the control is already closed when the box
            // appears.
            e->setReadOnly(!ehMaster());
            // focus coming back from the message box itself asks nothing again
            const auto motivo = static_cast<QFocusEvent *>(event)->reason();
            // Tabbing or clicking into the field shows the message; closing the box gives the
            // focus back with the active window reason, and without this test the message would
            // come up again and again.
            if (!ehMaster() && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                ui::showMessage(soMaster());
        }
    // The event is passed on, not swallowed, so the control still gets its focus and the base
    // class its own filtering.
    return RegisterScreen::eventFilter(watched, event);
}

} // namespace cv::billing
