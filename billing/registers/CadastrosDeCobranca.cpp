/*
 * Supplies the helpers that the billing registers combine: choosing the broker, padding codes,
 * leaving a code to the server and guarding system rows. For a plain code table,
 * ConfiguracaoDeCodigos builds the configuration before the screen exists and
 * PreparaTabelaDeCodigos finishes the constructed screen and opens it. Several helpers work by
 * setting hooks on the screen's data set, so they must run before the rows are opened.
 */
#include "billing/registers/CadastrosDeCobranca.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QLineEdit>

namespace cv::billing {

remote::ConnectionBroker *faturamento(remote::ConnectionBroker *dado)
{
    return dado ? dado : shell::dmConexao().ConnectionBroker_Faturamento;
}

// Returns the two columns without rows. Callers append rows in this same order, branch first and
// then Controle.
data::DataPacket ChavesDosConhecimentos()
{
    data::DataPacket p;
    for (const char *nome : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(nome);
        d.size = 12;
        p.fields << d;
    }
    return p;
}

QString ComZeros(const QString &texto, int largura)
{
    if (texto.trimmed().isEmpty())
        return texto;
    try {
        // An increment of 0 leaves the number as it is and uses only the padding: " 7 " at width 3
        // gives "007". On a conversion error the original text comes back, with its spaces.
        return shell::IncrementaComZeros(texto.trimmed(), 0, largura);
    } catch (const shell::ErroDeConversao &) {
        return texto;
    }
}

QString CodigoComZeros(const QString &texto) { return ComZeros(texto, 3); }

// Does nothing when the field has no control or its control is not a line edit.
void CompletaComZerosAoSair(ui::RegisterScreen *tela, const QString &campo)
{
    auto *edit = qobject_cast<QLineEdit *>(tela->control(campo));
    if (!edit)
        return;
    QObject::connect(edit, &QLineEdit::editingFinished, tela, [tela, edit] {
        // Leaving the field while only browsing must not touch the row, and a blank must not
        // become a code.
        if (edit->text().trimmed().isEmpty() || !tela->dataSet()->isEditing())
            return;
        edit->setText(CodigoComZeros(edit->text()));
        // Setting the text from code does not count as typing, so the padded value is committed to
        // the field explicitly.
        if (ui::DataControl *c = ui::DataControl::of(edit))
            c->commitOrReport();
    });
}

void CodigoDadoPeloServidor(ui::RegisterScreen *tela, const QString &campo)
{
    auto anterior = tela->dataSet()->afterOpen;
    // The flag is lifted after each opening, when the fields are there to be found. The earlier
    // hook runs first, so callers can stack several.
    tela->dataSet()->afterOpen = [anterior, campo](data::ClientDataSet &ds) {
        if (anterior)
            anterior(ds);
        if (data::Field *f = ds.findField(campo))
            f->setRequired(false);
    };
    registers::CodigoDoServidor(tela, campo);
}

// Needs c.dataSet already set, and replaces any beforeEdit or confirm assigned earlier. The test
// looks at the current row at the moment of the call, ignoring case and outer spaces; a table
// without a Sistema column has no guarded rows.
void ProtegeItensDeSistema(ui::RegisterConfig &c)
{
    data::ClientDataSet *ds = c.dataSet;
    auto doSistema = [ds] {
        const data::Field *f = ds->findField(QStringLiteral("Sistema"));
        return f && f->asString().trimmed().compare(QLatin1String("SISTEMA"), Qt::CaseInsensitive) == 0;
    };
    const QString mensagem = QString::fromUtf8("Os itens de Sistema não podem ser alterados");
    ds->beforeEdit = [doSistema, mensagem](data::ClientDataSet &) {
        if (doSistema()) {
            ui::showMessage(mensagem);
            data::abortOperation();
        }
    };
    c.confirm = [doSistema, mensagem](const QString &pergunta) {
        if (doSistema()) {
            ui::showMessage(mensagem);
            return false;
        }
        return ui::askYesNo(pergunta);
    };
}

ui::RegisterConfig ConfiguracaoDeCodigos(remote::ConnectionBroker *conexao, const TabelaDeCodigos &tabela)
{
    const auto u8 = [](const char *s) { return QString::fromUtf8(s); };
    ui::RegisterConfig c;
    c.objectName = u8(tabela.objectName);
    c.caption = u8(tabela.caption);
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(u8(tabela.dataSet));
    c.connection = faturamento(conexao);
    c.provider = u8(tabela.provider);
    c.commandText = u8(tabela.sql);
    c.captions.cadastro = u8("Manutenção");
    c.waitMessage = u8(tabela.espera);
    c.deleteQuestion = u8(tabela.pergunta);
    // The screen does not open by itself on show; PreparaTabelaDeCodigos opens it once its hooks
    // are in place.
    c.openOnShow = false;
    c.columns = {{u8(tabela.campoCodigo), u8(tabela.legendaCodigo), 60, {}},
                 {QStringLiteral("Descricao"), u8("Descrição"), 320, {}},
                 {QStringLiteral("Sistema"), QStringLiteral("Sistema"), 90, {}}};
    c.fields = {registers::campo(tabela.campoCodigo, tabela.legendaCodigo), registers::campo("Descricao", "Descrição")};
    ProtegeItensDeSistema(c);
    return c;
}

void PreparaTabelaDeCodigos(ui::RegisterScreen *tela, const TabelaDeCodigos &tabela)
{
    CodigoDadoPeloServidor(tela, QString::fromUtf8(tabela.campoCodigo));
    tela->setFirstEdit(tela->control(QStringLiteral("Descricao")));
    // Marks the row as the user's, so ProtegeItensDeSistema lets it be edited and deleted later.
    QObject::connect(tela, &ui::RegisterScreen::afterNew, tela, [tela] {
        tela->dataSet()->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("USUARIO"));
    });
    tela->abre();
}

} // namespace cv::billing
