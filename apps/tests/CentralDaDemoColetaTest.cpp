// The service centre's pickup on a fresh demo database, opened from its menu row: an order taken
// on the telephone for a sender nobody registered yet (registered through the pickup client
// dialog), saved with the server's numbers, printed to a PDF, corrected after the print and the
// line the correction leaves on the order.
#include "apps/tests/SessaoDoDemo.h"
#include "pickups/ClienteColeta.h"
#include "pickups/Col.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/CentralDeAtendimento.h"
#include "service/ColetaDaCentral.h"
#include "tests/support/ServerFixture.h"

#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decodes as UTF-8 because some literals are accented: "Inclusão de Remetente" read as Latin-1
// would not match the dialog's title.
QString q(const char *t) { return QString::fromUtf8(t); }

// Must stay absent from the demo's clients, or the question about registering the sender is not
// asked. The punctuation matters too: this same string is compared with the order's field and with
// the Cnpj column.
const char *const kRemetenteNovo = "85.112.019/0001-82";

} // namespace

TEST(CentralDaDemoColeta, aPickupForANewSenderIsSavedPrintedAndCorrected)
{
    test::ServerFixture f;
    // The 10:00 set here comes back at the end of the test, in the " 10:00 POR: MASTER" of the
    // correction line, and the date is compared there with today's. Change the clock and that
    // expectation must follow.
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(10, 0)));
    // the pickup client dialog and the print reach the pickup server as the session's sockets do
    pickups::DefineBrokersDosClientesDaColeta(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
    pickups::DefineBrokerDaImpressaoDeColeta(&f.broker(remote::identity::Coleta));
    // A destructor does the cleanup so that it also runs when an ASSERT leaves the test early.
    // Being declared after f, it is destroyed before f, so the global broker pointers are cleared
    // while the fixture's brokers still exist.
    struct Devolve {
        ~Devolve()
        {
            pickups::LiberaForm_Col();
            pickups::DefineBrokerDaImpressaoDeColeta(nullptr);
            pickups::DefineBrokersDosClientesDaColeta(nullptr, nullptr);
        }
    } devolve;
    ui::RecordingMessageSink sink;
    QMdiArea area;
    area.resize(1320, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *tela = qobject_cast<service::TForm_CentralDeAtendimento *>(test::abrePeloMenu(despacho, f, "Form_CentralDeAtendimento"));
    ASSERT_NE(tela, nullptr);
    auto *col = tela->findChild<service::ColetaDaCentral *>();
    ASSERT_NE(col, nullptr);
    data::ClientDataSet *ordem = col->ClientDataSet_Coleta;
    // Reads the current record at each call, so the same helper shows the order before and after a
    // save.
    const auto campo = [ordem](const char *nome) { return ordem->fieldByName(q(nome))->asString().trimmed(); };

    tela->Button_Novo->click();
    ASSERT_EQ(ordem->state(), data::DataSetState::Insert);
    EXPECT_EQ(tela->PageControl_Coleta->currentWidget(), tela->TabSheet_Remetente);

    // nobody has that CNPJ: the desk registers the sender on the spot
    sink.answerYes();
    // Lives outside the block to outlast the runner. It stays empty if no dialog opens, so the
    // title check also proves that the registration ran.
    QString tituloDoCadastro;
    {
        // Answers the modal dialog in place of a user, only within this block. The cast to a
        // reference throws if a different dialog turns up.
        ui::ScopedModalRunner cadastro([&](QDialog &d) {
            auto &cli = dynamic_cast<pickups::TForm_ClienteColeta &>(d);
            tituloDoCadastro = d.windowTitle();
            const std::pair<const char *, const char *> valores[] = {
                {"Fantasia", "PADARIA DA CENTRAL"}, {"RazaoSocial", "PADARIA DA CENTRAL LTDA"}, {"TipoDeEndereco", "RUA"},
                {"Endereco", "BARAO DE JAGUARA"},   {"Numero", "85"},                         {"Bairro", "CENTRO"},
                {"Cidade", "CAMPINAS"},            {"Uf", "SP"},                             {"Cep", "13015001"},
                {"ClassificacaoFiscal", "353"}};
            for (const auto &[k, v] : valores)
                cli.ClientDataSet_Cliente->fieldByName(q(k))->setValue(q(v));
            d.findChild<QPushButton *>(q("BitBtn_Gravar"))->click();
            d.findChild<QPushButton *>(q("BitBtn_Ok"))->click();
            return d.result();
        });
        // The mask is set before the value it applies to. Leaving the field is then called
        // directly, and the question and the registration dialog both happen inside that call,
        // while the runner is still in place.
        col->MaskEdit_Remetente->setEditMask(q(ui::masks::Cnpj));
        col->MaskEdit_Remetente->setValue(q(kRemetenteNovo));
        col->saiDoRemetente();
    }
    EXPECT_EQ(tituloDoCadastro, q("Inclusão de Remetente"));
    EXPECT_TRUE(sink.texts().contains(q("Remetente não encontrado, Incluir agora ?"))) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(campo("CnpjRemetente"), q(kRemetenteNovo)) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(campo("EnderecoRemetente"), q("BARAO DE JAGUARA"));

    // The telephone and the person are checked twice over: beyond the order, the save must leave
    // them as a TELEFONE DE COLETA contact of the new client.
    ordem->fieldByName(q("TelefoneRemetente"))->setValue(q("(19)3232-8511"));
    ordem->fieldByName(q("Pessoa"))->setValue(q("CLARA"));
    ordem->fieldByName(q("Volumes"))->setValue(3);
    ordem->fieldByName(q("Natureza"))->setValue(q("PAES"));
    sink.clear();
    tela->Button_Salvar->click();
    ASSERT_EQ(ordem->state(), data::DataSetState::Browse) << sink.texts().join(u'|').toStdString();
    const QString controle = campo("Controle");
    EXPECT_EQ(controle.size(), 12);
    EXPECT_EQ(campo("Coleta").size(), 8);
    auto db = f.connection();
    EXPECT_EQ(db->scalar(q("Select Nome From CLIENTECONTATO where Cnpj=:C and TipoDeContato='TELEFONE DE COLETA' and Contato='(19)3232-8511'"),
                         {data::Param{q("C"), q(kRemetenteNovo)}})
                  .toString()
                  .trimmed(),
              q("CLARA"));

    // printed to a PDF as the desk's preview would
    QTemporaryDir pasta;
    // With the variable set, the PDF goes to that path and outlives the test; otherwise it
    // disappears with the temporary directory.
    const QString pdf = qEnvironmentVariableIsSet("CARROVELOX_PDF_DA_CENTRAL") ? qEnvironmentVariable("CARROVELOX_PDF_DA_CENTRAL")
                                                                                : pasta.filePath(q("ordem.pdf"));
    int paginas = 0;
    // The hook captures locals by reference, so the previous one is put back right after the
    // click, before any later check can end the test.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        paginas = int(d.pages.size());
        return print::writeTextPdf(d, pdf);
    });
    tela->findChild<QPushButton *>(q("Button_ImprimirColeta"))->click();
    print::setTextOutputHook(antes);
    EXPECT_GE(paginas, 1);
    EXPECT_GT(QFile(pdf).size(), 0);
    EXPECT_EQ(campo("SituacaoImpressao"), q("IMPRESSAO EFETUADA")) << sink.texts().join(u'|').toStdString();

    // corrected after the print: the order says so in its lines
    ordem->edit();
    ordem->fieldByName(q("Volumes"))->setValue(4);
    tela->Button_Salvar->click();
    ASSERT_EQ(ordem->state(), data::DataSetState::Browse) << sink.texts().join(u'|').toStdString();
    data::ClientDataSet *linhas = col->ClientDataSet_ColetaObservacao;
    ASSERT_EQ(linhas->recordCount(), 1);
    linhas->first();
    EXPECT_EQ(linhas->fieldByName(q("Linha"))->asString(), q("001"));
    EXPECT_EQ(linhas->fieldByName(q("Observacao"))->asString().trimmed(),
              q("COLETA ALTERADA APOS IMPRESSAO ") + QDate::currentDate().toString(q("dd/MM/yyyy")) + q(" 10:00 POR: MASTER"));
    // Asks the database rather than the screen's dataset, which would show 4 even if the server
    // had kept 3.
    EXPECT_EQ(db->scalar(q("Select Volumes From Coleta where FilialLancamento='01' and Controle=:C"), {data::Param{q("C"), controle}}).toInt(), 4);
}
