// Through the in-process server on each engine: the reduced-ICMS report lists only the
// authorised, changed bills of reduced share and shows the Simples Nacional rate for the branch
// under that regime alone; the Paraná file of a branch's printed CT-e is written and checked,
// refused without the installation's values, and a failed run leaves the older file as it was.
#include "tax/icms/IcmsReduzido.h"
#include "tax/icms/TelaDoResumoDeIcms.h"
#include "tax/sintegra/MovimentoSintegra.h"
#include "tax/sintegra/ValidaPR.h"

#include "appserver/db/Database.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ImpressosDeTexto.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Runs two fiscal forms against bills inserted by the tests themselves. The fixture empties branch
// 01 and sets it as the current one, and conhecimento() adds bills that differ in a few chosen
// values, so an expected row or line can be traced to one insert. The report test captures the
// printed document and reads it as a text grid. The file test writes once with everything in
// place, keeps those bytes, then makes two later runs fail and compares the file with them.
data::Param rvTexto(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

// Holds the server, its database and the message recorder. The server is built from banco's
// options, so banco is declared before f and outlives it.
class FiscalNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Invoices go before the bills they belong to. With the branch empty, the exact row and
        // record counts below depend on the tests' own inserts alone.
        db->exec(QStringLiteral("Delete from ConhecimentoNotaFiscal where FilialLancamento='01'"));
        db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialLancamento='01'"));
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
    }
    // Adds a bill of branch 01 dated dia at 15:00, with freight 1000 and ICMS 120 at 12%. The bill
    // number is the last eight digits of the control number: 000000007101 becomes 00007101. The
    // defaults describe a printed CIF bill.
    void conhecimento(const char *controle, double percentual, const char *alterado, const char *status, const char *situacao = "DOCUMENTO IMPRESSO",
                      const char *cifFob = "CIF")
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, FreteTotal, "
                                "FreteBaseDeCalculo, FreteIcms, FreteAliquotaIcms, FretePeso, ClasseCfop, Cfop, SituacaoDaImpressaoDoCtrc, "
                                "Percentual, CTEAlterado, CodigoDoErroCte) values ('01', :K, '01', '01', '02', 'UNI', :N, :D, "
                                "'61.234.567/0001-17', '33.445.566/0001-86', '61.234.567/0001-17', :Cif, 1000, 1000, 120, 12, 1000, '5', '353', "
                                ":Sit, :P, :A, :St)"),
                 {rvTexto("K", QLatin1String(controle)), rvTexto("N", QLatin1String(controle).right(8)),
                  data::Param{QStringLiteral("D"), QDateTime(dia, QTime(15, 0)), data::FieldType::DateTime}, rvTexto("Cif", QLatin1String(cifFob)),
                  rvTexto("Sit", QLatin1String(situacao)), data::Param{QStringLiteral("P"), percentual, data::FieldType::Float},
                  rvTexto("A", QLatin1String(alterado)), rvTexto("St", QLatin1String(status))});
    }

    const QDate dia{2026, 11, 20};
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvreduz_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

}  // namespace

TEST_F(FiscalNoServidor, theReducedReportListsOnlyTheAuthorisedChangedBillsOfReducedShare)
{
    // The one bill that meets all three conditions; the next three each break a single one, so a
    // filter that is lost shows up as an extra row.
    conhecimento("000000007101", 50, "SIM", "100");
    conhecimento("000000007102", 100, "SIM", "100");   // the whole share
    conhecimento("000000007103", 50, "NAO", "100");    // not changed
    conhecimento("000000007104", 50, "SIM", "539");    // not authorised
    db->exec(QStringLiteral("Update FILIAL set OptanteSimplesNacional='SIM' where Filial='02'"));
    tax::icms::TForm_ICMSReduzidoKDW t(&f->broker(remote::identity::Licenca));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // the Simples Nacional rate shows for the branch under that regime alone, read at each change
    for (const char *filial : {"02", "01"}) {
        // The items carry more text than the code, hence the match on their start. Going from 02
        // to 01 checks that the panel appears and then hides again, and leaves selected the branch
        // that has the bills.
        t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(QLatin1String(filial), Qt::MatchStartsWith));
        EXPECT_EQ(t.simplesNacional(), QByteArray(filial) == "02") << filial;
        // The form has not been shown, so isVisible() would be false in both cases; isVisibleTo()
        // tells whether the panel would show along with the form.
        EXPECT_EQ(t.Panel_Simples->isVisibleTo(&t), QByteArray(filial) == "02") << filial;
    }
    t.painel->inicio->setDate(dia);
    t.painel->fim->setDate(dia);
    test::ImpressosDeTexto texto;
    // A reference, so clearing it below empties the collector itself.
    QList<print::TextDocument> &impressos = texto.documentos;
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1) << sink.texts().join(u'|').toStdString();
    const QStringList g = print::textGrid(impressos[0].pages.value(0), impressos[0].settings);
    EXPECT_TRUE(g[9].startsWith(QStringLiteral("00007101"))) << g.join(u'\n').toStdString();
    // The share of 50% makes 500 of the freight fiscal; grossed up at 12% that is 500 / 0.88 x
    // 0.12 = 68,18 of ICMS. Of the 120 charged, 51,82 is unpaid, and 20% of it is 10,36.
    EXPECT_EQ(g[9].mid(124, 9), QStringLiteral("    10,36"));
    EXPECT_TRUE(g[11].startsWith(QStringLiteral("Total Geral"))) << "one row only";
    EXPECT_EQ(impressos[0].settings.columns, 133);

    // a period without such bills prints nothing
    impressos.clear();
    t.painel->inicio->setDate(dia.addDays(1));
    t.painel->fim->setDate(dia.addDays(1));
    t.Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    // The sink was not cleared, so finding this message first also shows that the successful print
    // raised none.
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Nao ha registro para o periodo informado!"));
    // a cancelled set-up prints nothing either
    print::setTextSetupHook([](print::TextSettings &) { return false; });
    // The end date stays one day later, so the period again contains the bill and only the
    // cancelled set-up can explain the missing print.
    t.painel->inicio->setDate(dia);
    t.Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(FiscalNoServidor, theParanaFileIsWrittenCheckedAndNeverHalfReplaced)
{
    conhecimento("000000007111", 100, "NAO", "100");
    conhecimento("000000007112", 100, "NAO", "100", "DOCUMENTO IMPRESSO", "FOB");
    conhecimento("000000007113", 100, "NAO", "100", "CANCELADO");   // not printed: left out
    db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, ValorDaNota) "
                            "values ('01', '000000007111', '61.234.567/0001-17', '000045678', '1', '01', 2500.75)"));
    shell::TConfig &c = shell::Config();
    c.CnpjEmpresa = QStringLiteral("11.222.333/0001-81");
    c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    c.Numero = QStringLiteral("100");
    // The installation's values are read over this connection. It is shared by the shell and uses
    // the fixture's socket, so it is detached at the end of the test.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
    // Replaces a value by deleting and inserting; a null value just deletes. The values the shell
    // remembers are dropped each time, otherwise the next run could still use the old one.
    const auto guarda = [&](const char *chave, const char *valor) {
        db->exec(QStringLiteral("Delete from DadoDaInstalacao where Chave=:C"), {rvTexto("C", QLatin1String(chave))});
        if (valor)
            db->exec(QStringLiteral("Insert into DadoDaInstalacao (Chave, Valor) values (:C, :V)"),
                     {rvTexto("C", QLatin1String(chave)), rvTexto("V", QLatin1String(valor))});
        shell::esqueceDadosDaInstalacao();
    };
    namespace chave = tax::validapr::chave;
    for (const auto &[k, v] : {std::pair{chave::Inscricao, "9012345678"}, std::pair{chave::Fax, "4133334444"}, std::pair{chave::Cep, "80010000"},
                               std::pair{chave::Contato, "SETOR FISCAL"}, std::pair{chave::FoneDoContato, "004133334444"},
                               std::pair{chave::InscricaoDoRemetente, "111111111111"}, std::pair{chave::InscricaoDoDestinatario, "2222222222"}})
        guarda(k, v);

    // The reference date is 25/11/2026, so the period starts on 26/10/2026, which is dia less 25
    // days, and dia falls inside it.
    tax::sintegra::TForm_ValidaPR t(&f->broker(remote::identity::Operacional), nullptr, dia.addDays(5));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.DateTimePicker_Inicio->date(), dia.addDays(-25)) << "thirty days back";
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    const QString arquivo = os::installFolder() + QStringLiteral("/Carrovelox/TESTE.TXT");
    t.gera();
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Arquivo Gerado com Sucesso!")) << sink.texts().join(u'|').toStdString();
    // Counts the two bills, not the nine lines of the file.
    EXPECT_EQ(t.Edit_QtdeRegistros->text(), QStringLiteral("2"));
    EXPECT_TRUE(t.Gerar->isEnabled());
    QFile escrito(arquivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    // Kept as the reference for both failing runs below.
    const QByteArray primeiro = escrito.readAll();
    escrito.close();
    EXPECT_EQ(tax::validapr::verificaArquivoValidaPR(primeiro), QString());
    const QList<QByteArray> linhas = primeiro.split('\n');
    // The tenth element is the empty piece after the last line feed.
    ASSERT_EQ(linhas.size(), 9 + 1) << "10, 11, two 70, two 71 (one blank), three 90";
    EXPECT_EQ(linhas[3].at(124), '2') << "the FOB bill";
    // The first 71 line holds the invoice of 2500.75 in cents, without a separator, filled with
    // zeros to 14 digits.
    EXPECT_EQ(linhas[4].mid(100, 14), QByteArray("00000000250075"));

    // a run that stops leaves the older file byte for byte: a name the file's code page cannot carry
    c.RazaoSocial = QString::fromUtf8("TRANSPORTES 運送");
    // The first run's success message must go, or the next check would find it.
    sink.clear();
    t.gera();
    EXPECT_FALSE(sink.texts().contains(QStringLiteral("Arquivo Gerado com Sucesso!"))) << sink.texts().join(u'|').toStdString();
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), primeiro);
    escrito.close();
    // The button must come back after a failed run too, so that the user can try again.
    EXPECT_TRUE(t.Gerar->isEnabled());

    // without one of the installation's values nothing is written, and the message names it
    c.RazaoSocial = QStringLiteral("OUTRA RAZAO");
    // The company name is valid again but different, so if the file were rewritten despite the
    // missing value, its bytes would change and the comparison would fail.
    guarda(chave::Cep, nullptr);
    sink.clear();
    t.gera();
    EXPECT_TRUE(sink.texts().value(0).contains(QLatin1String(chave::Cep))) << sink.texts().join(u'|').toStdString();
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), primeiro);
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
    shell::esqueceDadosDaInstalacao();
}
