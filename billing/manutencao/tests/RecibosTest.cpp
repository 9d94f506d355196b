// The receipt screens against the in-process server on SQLite or PostgreSQL: a CT-e receipt
// net of its pending discounts in figures and words, "Não Informado" with a bank text, the
// padded number listing two branches' bills, the invoice and free receipts, the logo list; the
// cash-collection receipts found by branch and by range, printed from the current row on and
// marked printed only after their job went out.
#include "appserver/db/Database.h"
#include "billing/manutencao/CobrancaAvista.h"
#include "billing/manutencao/Recibo.h"
#include "billing/manutencao/RecibosDePagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace recibos {

// The server's clock, and so the date and time the receipt is expected to print: 19/12/2026
// 10:30:00.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Puts the texts of all pages in one list, in page order. Each text stays a separate item, so a
// search in the list matches whole items and not parts of them.
QStringList textos(const print::PageDocument &d)
{
    QStringList t;
    for (const print::Page &pg : d.pages)
        t += pg.texts();
    return t;
}

// Stores three bills, their discounts and three cash-collection receipts, and puts its own
// functions in place of the page preview, the print set-up and the text output. The screens then
// run to the end without a dialog or a printer, and the tests read the documents from `previstos`
// and `impressos`. `confirma` and `sai` decide whether the set-up is accepted and the job
// succeeds.
class Recibos : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // The receipt prints these: the company name, and city and state as "CAMPINAS-SP,".
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.RazaoSocial = QStringLiteral("TRANSPORTES DO TESTE LTDA");
        c.NomeFantasia = QStringLiteral("TESTE");
        c.Cidade = QStringLiteral("CAMPINAS");
        c.Uf = QStringLiteral("SP");
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, Cep, TipoDeEndereco, Endereco, Numero) values "
                                "('44.555.666/0001-77', 'METALURGICA DO TESTE LTDA', 'SOROCABA', 'SP', '18000-000', 'RUA', 'DAS FLORES', '10')"));
        // Number 00000457 exists twice, issued by branch 01 and by branch 03, so a search by
        // number alone finds two bills. Controls 457 and 459 go to destination 02, control 458 to
        // 03, which later gives the series of their cash receipts.
        for (const auto &[filial, controle, destino, frete] : {std::tuple{"01", "000000000457", "02", 1500.0},
                                                               std::tuple{"03", "000000000458", "03", 80.0},
                                                               std::tuple{"01", "000000000459", "02", 60.0}})
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao, FreteTotal, CnpjResponsavelPeloFrete) values "
                                    "(:F, :C, '01', :F, :D, 'UNI', :N, :E, :V, '44.555.666/0001-77')"),
                     {p("F", QLatin1String(filial)), p("C", QLatin1String(controle)), p("D", QLatin1String(destino)),
                      p("N", controle == QLatin1String("000000000459") ? QStringLiteral("00000459") : QStringLiteral("00000457")),
                      Param{QStringLiteral("E"), Agora, data::FieldType::DateTime}, p("V", frete)});
        // pending discounts count; one already billed does not
        int lancamento = 0;
        // 60 + 40 = 100 is pending, so the bill of 1500 comes to 1400 net. Counting the 25 as well
        // would give 1375. The counter is padded to twelve digits, 000000000001 and so on.
        for (const auto &[valor, situacao] : {std::pair{60.0, "AGUARDANDO FATURAMENTO"}, std::pair{40.0, "AGUARDANDO FATURAMENTO"},
                                              std::pair{25.0, "DESCONTO EFETUADO"}})
            db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Situacao) values "
                                    "('01', :L, '01', '000000000457', :V, :S)"),
                     {p("L", QStringLiteral("%1").arg(++lancamento, 12, 10, QLatin1Char('0'))), p("V", valor), p("S", QLatin1String(situacao))});
        // cash-collection receipts: series "A" + the bill's destination branch
        struct Avista { const char *fatura, *serie, *filial, *controle; };
        // Receipts 11 and 12 belong to bills of branch 01 and receipt 13 to a bill of branch 03.
        // The series follows the destination, so branch 01 has receipts here but none in a series
        // A01.
        for (const Avista &a : {Avista{"00000011", "A02", "01", "000000000457"}, Avista{"00000012", "A02", "01", "000000000459"},
                                Avista{"00000013", "A03", "03", "000000000458"}}) {
            // 123.45 less the discount of 3.45 leaves 120.00. Each receipt starts as waiting to be
            // printed, the state the tests watch.
            db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                    "Desconto, Refaturado, SituacaoImpressao, SituacaoDaFatura) values ('01', :F, :S, '44.555.666/0001-77', "
                                    ":D, :D, 123.45, 3.45, 0, 'AGUARDANDO IMPRESSAO', 'ATIVA')"),
                     {p("F", QLatin1String(a.fatura)), p("S", QLatin1String(a.serie)), Param{QStringLiteral("D"), Agora, data::FieldType::DateTime}});
            db->exec(QStringLiteral("Insert into ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                    "values (:L, :C, '01', :F, :S)"),
                     {p("L", QLatin1String(a.filial)), p("C", QLatin1String(a.controle)), p("F", QLatin1String(a.fatura)),
                      p("S", QLatin1String(a.serie))});
        }
        // Each set call returns the function it replaces, which is kept for TearDown to put back.
        antes = print::setPagePreviewHook([this](const print::PageDocument &d) {
            previstos.append(d);
            if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))   // to look at the receipts
                print::exportPdf(d, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/recibo-%1.pdf").arg(previstos.size()));
        });
        // Reads the flag when the form asks, not when the hook is set, so a test can change it
        // between two prints.
        setup = print::setTextSetupHook([this](print::TextSettings &) { return confirma; });
        // The document is kept even when `sai` makes the job fail, so a test that looks at a later
        // job has to empty the list first.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return sai;
        });
    }
    void TearDown() override
    {
        // The three functions hold a pointer to this fixture, so they must be out of place before
        // it is destroyed. The connection is dropped before the server it came from.
        print::setPagePreviewHook(antes);
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
        db = {};
        f.reset();
    }
    QString situacao(const char *fatura)
    {
        return db->scalar(QStringLiteral("Select SituacaoImpressao from CONTARECEBER where Fatura=:F"), {p("F", QLatin1String(fatura))})
            .toString()
            .trimmed();
    }

    // First member, hence destroyed last, after the connection and the server fixture.
    test::BancoDoTeste banco{"cvrecibos_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    print::PagePreviewHook antes;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    // By default the set-up is accepted and the output succeeds.
    bool confirma = true, sai = true;
    QList<print::PageDocument> previstos;
    QList<print::TextDocument> impressos;
};

TEST_F(Recibos, ctePeloNumeroComDescontosPendentesPorExtenso)
{
    billing::TForm_Recibo tela(&f->broker(remote::identity::Faturamento));
    // The form lives on the stack. With delete on close set, closing it would free an object that
    // was not made with new.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    // With nothing searched yet there is no current bill, so a message takes the place of the
    // receipt.
    tela.EmitirRecibo();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há registro de CT-e/NFS-e para geração de Recibo...")});
    sink.clear();
    tela.Edit_Doc->setText(QStringLiteral("45X"));
    tela.SaiDoNumero();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Utilize apebas números para este campo...")});
    sink.clear();
    // Leaving the field pads the number to eight digits, the form in which the bills are stored.
    tela.Edit_Doc->setText(QStringLiteral("457"));
    tela.SaiDoNumero();
    EXPECT_EQ(tela.Edit_Doc->text(), QStringLiteral("00000457"));
    tela.Pesquisar();
    ASSERT_EQ(tela.ClientDataSet_CTe->recordCount(), 2);   // both branches' bills of that number
    // Chooses branch 01's bill, the one with the discounts. The other bill of the same number is
    // worth 80 and would give other figures.
    tela.ClientDataSet_CTe->locate(QStringLiteral("FilialLancamento"), QStringLiteral("01"));
    // The bank text is filled in with no form of payment chosen. Index 0 goes with the bill's
    // page, index 1 with the invoice's.
    tela.Forma[0].banco->setText(QStringLiteral("BANCO X AG 1"));
    tela.EmitirRecibo();
    ASSERT_EQ(previstos.size(), 1) << sink.texts().join(u'\n').toStdString();
    const QStringList t = textos(previstos[0]);
    // Every text must appear as an item of its own. "1500,00" inside a longer sentence would not
    // count.
    for (const char *s : {"RECIBO DE PAGAMENTO DE FRETE", "METALURGICA DO TESTE LTDA", "1500,00", "100,00", "1400,00",
                          " - BANCO X AG 1", "CAMPINAS-SP,", "19/12/2026 10:30:00", "TRANSPORTES DO TESTE LTDA"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << '\n' << t.join(u'|').toStdString();
    EXPECT_EQ(t.count(QStringLiteral("1400,00")), 2);   // the sentence's amount and "Valor Liquido"
    // Only the start of the amount in words is compared, so what follows it on the line is left
    // open.
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString &x) { return x.startsWith(QStringLiteral("UM MIL E QUATROCENTOS REAIS")); }))
        << t.join(u'|').toStdString();

    tela.Edit_Doc->setText(QStringLiteral("99999"));
    tela.SaiDoNumero();
    tela.Pesquisar();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("CT-e/NFS-e não Localizado..."));
}

TEST_F(Recibos, faturaELivre)
{
    billing::TForm_Recibo tela(&f->broker(remote::identity::Faturamento));
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.RadioButton_Fatura->setChecked(true);
    // The option button moves the pages. Further down the opposite way is tested: choosing page 2
    // checks the free receipt's button and disables the number.
    EXPECT_EQ(tela.PageControl->currentIndex(), 1);
    tela.Edit_Doc->setText(QStringLiteral("11"));
    tela.SaiDoNumero();
    tela.Pesquisar();
    ASSERT_EQ(tela.ClientDataSet_Fatura->recordCount(), 1);
    tela.Forma[1].dinheiro->setChecked(true);
    tela.EmitirRecibo();
    ASSERT_EQ(previstos.size(), 1);
    QStringList t = textos(previstos[0]);
    // The three amounts are gross, discount and net: 123,45 - 3,45 = 120,00.
    for (const char *s : {"RECIBO DE PAGAMENTO DE FATURA", "01-A02-00000011", "123,45", "3,45", "120,00", "Dinheiro - "})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << '\n' << t.join(u'|').toStdString();

    tela.PageControl->setCurrentIndex(2);
    EXPECT_TRUE(tela.RadioButton_Livre->isChecked());
    EXPECT_FALSE(tela.Edit_Doc->isEnabled());
    tela.Edit_Nome->setText(QStringLiteral("JOSE DA SILVA"));
    tela.Edit_Referente->setText(QStringLiteral("ALUGUEL DE DEZEMBRO"));
    tela.Edit_Valor->setValue(250);
    tela.EmitirRecibo();
    // The list grows over the test, so the free receipt is the second document.
    ASSERT_EQ(previstos.size(), 2);
    t = textos(previstos[1]);
    for (const char *s : {"R  E  C  I  B  O ", "Recebi do(a) Sr(a) ", "JOSE DA SILVA", "Pagto Ref. a.:", "ALUGUEL DE DEZEMBRO", "250,00",
                          " - "})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << '\n' << t.join(u'|').toStdString();
}

TEST(LogoDoRecibo, soAsInstalacoesDaLista)
{
    // Blanks around the name are ignored. A name outside the list gives an empty result instead of
    // a default logo.
    EXPECT_EQ(billing::LogoDoRecibo(QStringLiteral(" VRK TRANSPORTES ")), QStringLiteral("VRK TRANSPORTES"));
    EXPECT_EQ(billing::LogoDoRecibo(QStringLiteral("FIMBROT")), QStringLiteral("FIMBROT"));
    EXPECT_TRUE(billing::LogoDoRecibo(QStringLiteral("OUTRA TRANSPORTADORA")).isEmpty());
}

TEST_F(Recibos, cobrancaAvistaDaLinhaAtualEmDianteMarcadaDepoisDeSair)
{
    billing::TForm_ImpressaoDeCobrancaAvista tela(&f->broker(remote::identity::Operacional));
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.Consultar();
    // Receipts 11 and 12. Receipt 13 belongs to a bill of branch 03 and stays out.
    ASSERT_EQ(tela.ClientDataSet_Fatura->recordCount(), 2);   // the session branch's bills, whatever their destination
    tela.ClientDataSet_Fatura->first();
    tela.ClientDataSet_Fatura->next();   // the second row, as a click on the grid leaves it

    confirma = false;   // a cancelled set-up prints and marks nothing
    tela.Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    confirma = true;
    sai = false;        // a job that failed marks nothing
    tela.Imprimir();
    EXPECT_EQ(situacao("00000012"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    sai = true;
    // The failed job was recorded too. Without this the count below would be 2.
    impressos.clear();
    tela.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    // The current row is the last, so one receipt remains. Starting from the first row would give
    // two.
    ASSERT_EQ(impressos[0].pages.size(), 1);   // from the current (last) row on
    const QStringList g = print::textGrid(impressos[0].pages[0], impressos[0].settings);
    EXPECT_NE(g[0].indexOf(QStringLiteral("RECIBO DE COBRANCA A VISTA 00000012")), -1);
    // The first two columns are left out of the comparison. The amount is checked by position:
    // label at column 64, then ten columns from 72 with 123,45 set to the right after four blanks.
    EXPECT_EQ(g[2].mid(2), QStringLiteral("FILIAL DE ORIGEM  : 02"));
    EXPECT_EQ(g[4].mid(64, 8), QStringLiteral("VALOR : "));
    EXPECT_EQ(g[4].mid(72, 10), QStringLiteral("    123,45"));
    EXPECT_EQ(g[8].mid(2), QString::fromUtf8("ENDEREÇO          : RUA DAS FLORES 10"));
    EXPECT_EQ(g[31], QString(88, u'-'));
    EXPECT_EQ(situacao("00000012"), QStringLiteral("FATURA IMPRESSA"));
    // The row above the current one was not printed and keeps its state, so marking covers only
    // the printed receipts.
    EXPECT_EQ(situacao("00000011"), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(Recibos, cobrancaAvistaPorFaixaSoDaSerieDaFilial)
{
    billing::TForm_ImpressaoDeCobrancaAvista tela(&f->broker(remote::identity::Operacional));
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.Edit_CTInicial->setText(QStringLiteral("11"));
    // setText does not emit this signal, so the test does. The handler pads the first number and
    // copies it to the last, which makes a range of one receipt.
    emit tela.Edit_CTInicial->editingFinished();
    EXPECT_EQ(tela.Edit_CTFinal->text(), QStringLiteral("00000011"));
    tela.Pesquisar();   // series "A01" of the session branch: the receipts of destination 02 are not in a range
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cobrança a Vista não Localizada para Impressão")});
    // Changed with the form open: the next search takes its series from the session's branch at
    // that moment, now A03, where receipt 13 is.
    shell::Config().Filial = QStringLiteral("03");
    sink.clear();
    tela.Edit_CTInicial->setText(QStringLiteral("13"));
    emit tela.Edit_CTInicial->editingFinished();
    // The last number still held 00000011 from the first search. Finding receipt 13 needs it
    // overwritten when the first number changes.
    tela.Pesquisar();
    ASSERT_EQ(tela.ClientDataSet_Fatura->recordCount(), 1);
    EXPECT_TRUE(sink.texts().isEmpty());
}

} // namespace recibos
