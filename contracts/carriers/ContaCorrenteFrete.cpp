/*
 * Builds a register screen over the posting codes of one kind, chosen in a combo above the grid.
 * The configuration names the provider, statement, columns and fields, and the base screen runs
 * the usual new, edit, delete and apply steps. The constructor then hooks into those steps: it
 * feeds the chosen kind to the query and to new rows, refuses to change or delete system codes,
 * and hides the code while a row is being inserted. The combo is the one source of the kind, read
 * through tipo() each time.
 */
#include "contracts/carriers/ContaCorrenteFrete.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ContaCorrente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using registers::t;

namespace {

ui::RegisterConfig configuracao(remote::ConnectionBroker *operacional)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ContaCorrenteFrete");
    c.caption = t("Códigos de lançamentos de Contrato de Frete e RPA e Caixa (Dinheiro)");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ContaCorrenteFrete"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_ContaCorrenteParaFrete");
    c.commandText = QLatin1String(consulta::CodigosDoTipo);
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Código de Lançamento ?");
    c.waitMessage = t("Aguarde! Pesquisando Codigo de Lançamentos");
    c.columns = {{QStringLiteral("CodigoDoLancamento"), t("Código"), 60, {}},
                 {QStringLiteral("DebitoCredito"), t("Débito ou Credito"), 110, {}},
                 {QStringLiteral("Descricao"), t("Descrição"), 320, {}},
                 {QStringLiteral("TipoLancamento"), t("Tipo de Lançamento"), 160, {}}};
    c.fields = {registers::campo("CodigoDoLancamento", "Código do Lançamento"),
                registers::campo("DebitoCredito", "Débito ou Crédito", ui::EditKind::Combo, {QStringLiteral("C"), QStringLiteral("D")}),
                registers::campo("Sistema", "Sistema"), registers::campo("Descricao", "Descrição")};
    return c;
}

} // namespace

TForm_ContaCorrenteFrete::TForm_ContaCorrenteFrete(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracao(registers::conexao(operacional, registers::Servidor::Operacional)), parent)
{
    // Qt destroys the widget when it closes, so it must be created with new and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_ContaCorrenteFrete = dataSet();
    ComboBox_TipoLancamento = new QComboBox(gridPage());
    ComboBox_TipoLancamento->setObjectName(QStringLiteral("ComboBox_TipoLancamento"));
    ComboBox_TipoLancamento->addItems({QLatin1String(TipoContratoDeViagem), QLatin1String(TipoCaixaDinheiro)});
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(t("Lançar Código para..:"), gridPage()));
    linha->addWidget(ComboBox_TipoLancamento);
    linha->addStretch(1);
    // The combo line goes above the grid only when the page has a box layout; with another layout
    // the cast gives null and the line is not inserted.
    if (auto *v = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        v->insertLayout(0, linha);
    Panel_Cadastrando = new QLabel(editPage());
    Panel_Cadastrando->setObjectName(QStringLiteral("Panel_Cadastrando"));
    Panel_Cadastrando->setVisible(false);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(0, Panel_Cadastrando);
    // The user types neither of these: the server gives the code, and onNewRecord fills Sistema.
    for (const char *k : {"CodigoDoLancamento", "Sistema"})
        if (QWidget *w = control(QLatin1String(k)))
            w->setEnabled(false);
    setFirstEdit(control(QStringLiteral("DebitoCredito")));

    // The statement filters on :TipoLancamento, so the parameter has to be in place before the
    // first open.
    ClientDataSet_ContaCorrenteFrete->params() = {data::Param{QStringLiteral("TipoLancamento"), tipo()}};
    ClientDataSet_ContaCorrenteFrete->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDoLancamento")))
            f->setRequired(false);   // the server gives the code when it is stored
    };
    // activated fires only on a choice by the user, so setting the combo from code does not reload
    // the list.
    connect(ComboBox_TipoLancamento, &QComboBox::activated, this, [this] {
        ClientDataSet_ContaCorrenteFrete->params() = {data::Param{QStringLiteral("TipoLancamento"), tipo()}};
        abre();
    });
    // A new row takes the kind shown in the combo. Its provisional code is the first three digits
    // of the millisecond clock: 1900000000000 gives "190", which sorts above "050" and so passes
    // as a user code in the checks below.
    ClientDataSet_ContaCorrenteFrete->onNewRecord = [this](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Sistema"))->setValue(QLatin1String(SistemaUsuario));
        ds.fieldByName(QStringLiteral("TipoLancamento"))->setValue(tipo());
        // provisional: the server stores the next free code
        ds.fieldByName(QStringLiteral("CodigoDoLancamento"))
            ->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()).left(3));
    };
    // Runs before a row enters editing, so a system code is refused before anything can be typed.
    // An empty code counts as the system's and is refused too.
    ClientDataSet_ContaCorrenteFrete->beforeEdit = [](ClientDataSet &ds) {
        if (codigoDoSistema(ds.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString())) {
            ui::showMessage(t("Parametros do Sistema...não é possível altera-lo"));
            data::abortOperation();
        }
    };
    // Takes the place of the plain question: a system code gets a message and a "no" without being
    // asked about, and other codes go on to the usual yes or no.
    m_config.confirm = [this](const QString &pergunta) {
        if (codigoDoSistema(ClientDataSet_ContaCorrenteFrete->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString())) {
            ui::showMessage(t("Não é possível Excluir este Registro por ser um código de Sistema"));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    connect(this, &RegisterScreen::afterNew, this, [this] { mostraCodigo(true); });
    connect(this, &RegisterScreen::afterCancel, this, [this] { mostraCodigo(false); });
    // The panel goes away after an apply whatever its result, since the flag is ignored.
    connect(this, &RegisterScreen::afterApply, this, [this](bool) { mostraCodigo(false); });
}

QString TForm_ContaCorrenteFrete::tipo() const { return ComboBox_TipoLancamento->currentText().trimmed(); }

void TForm_ContaCorrenteFrete::mostraCodigo(bool inserindo)
{
    Panel_Cadastrando->setText(QStringLiteral("CADASTRANDO ITEM PARA ") + tipo());
    Panel_Cadastrando->setVisible(inserindo);
    // The value held during an insert is only provisional, so it is hidden rather than shown as if
    // it were final. The form's label is a separate widget and has to be hidden with it, or it
    // would stay beside an empty space.
    if (QWidget *codigo = control(QStringLiteral("CodigoDoLancamento"))) {
        codigo->setVisible(!inserindo);
        if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
            if (QWidget *rotulo = form->labelForField(codigo))
                rotulo->setVisible(!inserindo);
    }
}

} // namespace cv::contracts::carriers
