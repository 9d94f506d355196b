// The dispatcher through the in-process billing server: the invoice loaded once per call with
// its bill list and look-ups, the code table compared exactly, the missing invoice's message.
#include "billing/ImprimeFatura.h"
#include "appserver/db/Database.h"
#include "billing/printouts/FormulariosDaFatura.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;
using Situacao = ResultadoDaFatura::Situacao;

namespace {

// Runs the dispatcher against a billing server in the same process, with rows inserted for two
// invoices, and checks the outcome, the pages and the messages. SetUp connects the broker,
// installs the preview hook and fills the tables; each test then calls ImprimeFatura and reads the
// captured pages, the returned result or the data left in the shared form. That form, the broker
// and the hook belong to the whole process, so TearDown has to undo all three before the fixture's
// members are destroyed.
class ImprimeFaturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CARROVELOX_HOME", home.path().toUtf8());
        // The dispatcher is given a pointer to a broker owned by the fixture, so TearDown must
        // reset it to null before the server goes.
        DefineBrokerDaFatura(&f.broker(remote::identity::Faturamento));
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistos << d; });
        auto c = f.connection();
        // These two branches supply the abbreviations of origin and destination, which the memo
        // prints as SPO/CPQ.
        c->exec("Insert Into FILIAL (Filial, Empresa, Sigla) Values ('81', '01', 'SPO'), ('82', '01', 'CPQ')");
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep) "
                "Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', '45', 'CENTRO', 'CAMPINAS', 'SP', '13010-000'), "
                "('22.333.444/0001-55', 'REMETENTE DO FRETE SA', '', '', '', '', '', '', '')");
        c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('11.222.333/0001-44', 'TELEFONE COMERCIAL', '19 3333-4444')");
        // Start of a chain of look-ups: the instalment names account 702, the account names bank
        // 987, and the bank gives its full name and, for occurrence 09, the description of the
        // instruction. Changing one code without the others leaves the later fields empty.
        c->exec("Insert Into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco) Values ('702', 'BANCO', 'BANCO DO TESTE - COBRANCA', '987')");
        c->exec("Insert Into BANCO (Codigo, Nome) Values ('987', 'BANCO DO TESTE S.A.')");
        c->exec("Insert Into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) Values ('987', '09', 'PROTESTAR')");
        // The account's payment instruction, which has to reach the observations of the invoice
        // whose instalment names 702, and no other.
        c->exec("Insert Into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, InstrucaoLivre01) Values ('702', '001', 'NAO RECEBER APOS O VENCIMENTO')");
        fatura("00000501", "11.222.333/0001-44", 3, true);
        fatura("00000502", "99.999.999/0001-99", 1, false);   // a client missing from the register, no instalment
    }
    void TearDown() override
    {
        print::setPagePreviewHook(anterior);
        LiberaForm_Fat();
        DefineBrokerDaFatura(nullptr);
        qunsetenv("CARROVELOX_HOME");
    }
    // Inserts one invoice with its bills and their notes. The client is not checked against the
    // register, so an unknown one can be used on purpose, and without the instalment the invoice
    // has no due date, bearer or instruction.
    void fatura(const char *numero, const char *cnpj, int conhecimentos, bool duplicata)
    {
        auto c = f.connection();
        const QString n = QLatin1String(numero);
        c->exec("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, SituacaoDaFatura) "
                "Values ('01', :F, 'F01', :C, :E, 300, 0, 'ATIVA')",
                {{"F", n}, {"C", QLatin1String(cnpj)}, {"E", QDateTime(QDate(2026, 12, 1), QTime(0, 0))}});
        if (duplicata)
            c->exec("Insert Into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, ValorDaDuplicata, "
                    "Saldo, Desconto, InstrucaoCodificada) Values ('01', :F, 'F01', '001/001', :V, '702', 300, 300, 0, '09')",
                    {{"F", n}, {"V", QDateTime(QDate(2027, 1, 5), QTime(0, 0))}});
        for (int i = 1; i <= conhecimentos; ++i) {
            // The last four digits of the invoice and the sequence form the key that links the
            // bill, its place in the invoice and its notes. Invoice 00000501 gives 050100000001
            // for the first bill, so the two invoices do not share keys.
            const QString controle = n.right(4) + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
            c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                    "Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, Volumes, Peso, ValorDaNota, FreteTotal) Values ('01', :K, '01', "
                    "'81', '82', 'UNI', :N, '22.333.444/0001-55', :C, 'CIF', 2, 10.5, 1000, 100)",
                    {{"K", controle}, {"N", n.right(4) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}, {"C", QLatin1String(cnpj)}});
            c->exec("Insert Into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) Values "
                    "('01', :K, '01', :F, 'F01', 'FATURADO')",
                    {{"K", controle}, {"F", n}});
            // The first bill gets two notes, NF0 and NF1, and the others one, so an invoice with
            // three bills has 2 + 1 + 1 = 4 notes.
            for (int nf = 0; nf < (i == 1 ? 2 : 1); ++nf)
                c->exec("Insert Into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) Values "
                        "('01', :K, '22.333.444/0001-55', :N, '1', '01')",
                        {{"K", controle}, {"N", QStringLiteral("NF%1").arg(nf)}});
        }
    }
    // Looks only at the first page of the captured document and returns null when the page has no
    // item of that name.
    const print::PageItem *item(int documento, const char *nome) const { return vistos.at(documento).pages.first().find(QLatin1String(nome)); }

    test::ServerFixture f;
    QTemporaryDir home;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook anterior;
    QList<print::PageDocument> vistos;
};

TEST_F(ImprimeFaturaTest, eachCodeRunsItsLayoutAndAnyOtherPrintsNothingSilently)
{
    // A null item means that no page is expected. Otherwise it names something that has to be on
    // the page of that layout.
    struct Caso { const char *codigo; Situacao situacao; const char *item; };
    const Caso casos[] = {{"0000", Situacao::Visualizada, "MemorandoDeConhecimentos"},
                          {"FARC", Situacao::Visualizada, "MemorandoDeConhecimentos"},
                          {"9999", Situacao::Visualizada, "Extenso"},
                          {"9998", Situacao::Visualizada, "Extenso"},
                          {"0012", Situacao::Visualizada, "Banco"},
                          {"0000 ", Situacao::SemLayout, nullptr},
                          {"farc", Situacao::SemLayout, nullptr},
                          {"0003", Situacao::SemLayout, nullptr},
                          {"", Situacao::SemLayout, nullptr}};
    for (const Caso &c : casos) {
        vistos.clear();
        const ResultadoDaFatura r = ImprimeFatura("01", "F01", "00000501", QLatin1String(c.codigo), true, false, false);
        EXPECT_EQ(r.situacao, c.situacao) << c.codigo;
        // Fatal, because the next check reads document 0 and needs it to exist.
        ASSERT_EQ(vistos.size(), c.item ? 1 : 0) << c.codigo;
        if (c.item)
            EXPECT_NE(item(0, c.item), nullptr) << c.codigo;
    }
    // An unknown code is told only through the returned situation, with no message to the user.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    // the holder kept the last invoice, loaded through the server
    const DadosDaFatura &d = Form_Fat().dados();
    EXPECT_EQ(d.fatura.texto("RazaoSocial"), QStringLiteral("LOJAS REUNIDAS LTDA"));
    EXPECT_EQ(d.telefoneComercial, QStringLiteral("19 3333-4444"));
    EXPECT_EQ(d.instrucoesDaConta.value(0), QStringLiteral("NAO RECEBER APOS O VENCIMENTO"));
    EXPECT_EQ(d.nomeDoBanco, QStringLiteral("BANCO DO TESTE S.A."));
    EXPECT_EQ(d.descricaoDaInstrucao, QStringLiteral("PROTESTAR"));
    ASSERT_EQ(d.ctrc.size(), 3);
    EXPECT_EQ(d.ctrc[0].texto("SiglaOrigem"), QStringLiteral("SPO"));
    // Counts the two notes of the first bill, which also shows that the bills arrive in the order
    // of their numbers.
    EXPECT_EQ(d.ctrc[0].numero("QtdeNF"), 2);
    EXPECT_EQ(d.ctrc[0].texto("RazaoSocialRemetente"), QStringLiteral("REMETENTE DO FRETE SA"));
}

TEST_F(ImprimeFaturaTest, theInvoicePrintsItsBillsTelephoneAndTheAccountsInstructions)
{
    ImprimeFatura("01", "F01", "00000501", "0000", true, false, false);
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(item(0, "FoneDoSacado")->text, QStringLiteral("19 3333-4444"));
    EXPECT_EQ(item(0, "Vencimento")->text, QStringLiteral("05/01/2027"));
    // The bearer is printed with the description of the account and not with its code, 702.
    EXPECT_EQ(item(0, "Portador")->text, QStringLiteral("BANCO DO TESTE - COBRANCA"));
    EXPECT_TRUE(item(0, "Observacoes")->text.contains(QStringLiteral("NAO RECEBER APOS O VENCIMENTO")));
    const QStringList memo = item(0, "MemorandoDeConhecimentos")->text.split('\n');
    // Two heading lines, three bills, then the hyphens and the totals.
    ASSERT_EQ(memo.size(), 2 + 3 + 2);
    EXPECT_TRUE(memo[2].startsWith(QStringLiteral("05010001SPO/CPQ  REMETENTE DO FRETE SA")));
    // the first note as stored, then the marker of two or more notes
    EXPECT_EQ(memo[2].mid(97, 5), QStringLiteral("NF0 +"));
    EXPECT_TRUE(memo.last().startsWith(QStringLiteral("TOTAIS - CTRC(s)    3 - NF(s)     4")));
}

TEST_F(ImprimeFaturaTest, aMissingInvoiceSaysSoAndTheSecondCallPrintsOnlyItsOwnData)
{
    EXPECT_EQ(ImprimeFatura("01", "F01", "00009999", "0000", true, false, false).situacao, Situacao::NaoEncontrada);
    // The whole list is compared, so the message must appear exactly once.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Dados desta Fatura não foram Encontrado")});
    EXPECT_TRUE(vistos.isEmpty());

    // Printed first so that the shared form holds a full set of data: client, telephone,
    // instalment, instructions and three bills. The next invoice lacks most of these, and a field
    // not cleared in between would show up in its page.
    ImprimeFatura("01", "F01", "00000501", "0000", true, false, false);
    // no instalment and a client missing from the register: empty fields, still printed
    ImprimeFatura("01", "F01", "00000502", "0000", true, false, false);
    // The missing invoice added no page, so index 0 is invoice 00000501 and index 1 is 00000502.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(item(1, "NumeroDaFatura")->text, QStringLiteral("00000502"));
    EXPECT_EQ(item(1, "Sacado")->text, QString());
    EXPECT_EQ(item(1, "FoneDoSacado")->text, QString());
    EXPECT_EQ(item(1, "Vencimento")->text, QString());
    EXPECT_EQ(item(1, "ValorCobrado")->text, QString());
    EXPECT_FALSE(item(1, "Observacoes")->text.contains(QStringLiteral("NAO RECEBER")));
    const QString memo = item(1, "MemorandoDeConhecimentos")->text;
    EXPECT_TRUE(memo.contains(QStringLiteral("TOTAIS - CTRC(s)    1")));
    // The common beginning of bills 05010001 to 05010003. The only bill of this invoice is
    // 05020001, so a match could come only from the previous call.
    EXPECT_FALSE(memo.contains(QStringLiteral("0501000")));
}

TEST_F(ImprimeFaturaTest, theEmailCopyListsTheFileItWrote)
{
    const ResultadoDaFatura r = ImprimeFatura("01", "F01", "00000501", "0000", true, true, false);
    EXPECT_EQ(r.situacao, Situacao::Exportada);
    // Three bills fit on one sheet, so there is one file without a sheet suffix, placed directly
    // in the common folder because the third flag is false.
    EXPECT_EQ(r.arquivos, QStringList{home.path() + QStringLiteral("/CópiaDeFatura/Fatura_00000501.pdf")});
    EXPECT_TRUE(QFile::exists(r.arquivos.value(0)));
    EXPECT_TRUE(vistos.isEmpty());
    // the other layouts ignore the PDF flags
    EXPECT_EQ(ImprimeFatura("01", "F01", "00000501", "9999", true, true, true).situacao, Situacao::Visualizada);
}

TEST_F(ImprimeFaturaTest, theDemosInvoicePrintsOutOfTheBox)
{
    // Takes the lowest invoice number of the series, which is expected to come from the rows the
    // fixture's database already has.
    const QString demo = f.connection()->scalar(QStringLiteral("Select Min(Fatura) from CONTARECEBER where SerieDaFatura='F01'")).toString();
    ASSERT_FALSE(demo.isEmpty());
    // If the database had no lower number, the query would return the invoice inserted by SetUp
    // and the test would prove nothing about the existing rows.
    ASSERT_NE(demo, QStringLiteral("00000501"));
    EXPECT_EQ(ImprimeFatura("01", "F01", demo, "0000", true, false, false).situacao, Situacao::Visualizada);
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_FALSE(item(0, "Sacado")->text.isEmpty());
    EXPECT_FALSE(item(0, "ValorCobrado")->text.isEmpty());
    EXPECT_TRUE(item(0, "MemorandoDeConhecimentos")->text.contains(QStringLiteral("TOTAIS - CTRC(s) ")));
    EXPECT_FALSE(Form_Fat().dados().ctrc.isEmpty());
}

} // namespace
