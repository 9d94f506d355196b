// The cash-flow family read from its laid-out pages: each member's title, heads, groups and
// footers; the future analytic colours and overdue lines by the server's day; a payable without
// Chave; the super-synthetic's two lines for one cost centre; a group account holding accounts of
// both types; the same totals on a second rendering; and the selection screens end to end.
#include "finance/reports/CaixaFluxo.h"
#include "finance/reports/FluxoDeCaixaRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

// Handed to each report as its current day and set as the server fixture's clock date. The overdue
// checks hang on it: an instalment due on 14 April counts as overdue, one due on 15 April does
// not.
const QDate kHojeDoFluxo(2026, 4, 15);

// Fixed header values in place of a selection screen. They come back in the pages as "CENTRO DE
// CUSTO 0001 ADMINISTRACAO - Conta TODAS" and "Período de  01/04/2026 a 30/04/2026", so changing
// one here means changing the expected texts too.
struct CabecalhoDeTeste : CabecalhoDoFluxo {
    QString itemDoCentro() const override { return QStringLiteral("0001 ADMINISTRACAO"); }
    QString rotuloDaConta() const override { return QStringLiteral("TODAS"); }
    QDate inicioDoFluxo() const override { return QDate(2026, 4, 1); }
    QDate fimDoFluxo() const override { return QDate(2026, 4, 30); }
};

// Types each column by its name alone: the amount names listed below become Float, all others
// String. A new amount column has to start with "Valor" or be added to the list. Cells are matched
// to fields by position, and nothing here checks that a row is as long as `campos`.
data::DataPacket pacoteDoFluxo(const QStringList &campos, const QList<QVariantList> &linhas)
{
    data::DataPacket p;
    for (const QString &c : campos)
        p.fields << data::FieldDef{c, c.startsWith(QLatin1String("Valor")) || c == QLatin1String("Saldo") || c == QLatin1String("TotalPorConta")
                                              || c == QLatin1String("Receita") || c == QLatin1String("Despesa") || c == QLatin1String("Credito")
                                              || c == QLatin1String("Debito")
                                          ? data::FieldType::Float
                                          : data::FieldType::String};
    for (const QVariantList &l : linhas)
        p.rows << data::Row(l.begin(), l.end());
    return p;
}

// One printed text with its colour and the top of its box in millimetres. The page is not kept, so
// items are placed on a line by height alone.
struct ItemLido {
    QString texto;
    QColor cor;
    double y;
};
// Flattens the pages in page and item order, dropping non-text items and blank texts. Texts are
// trimmed, so expected strings must carry no outer spaces.
QList<ItemLido> itensDoFluxo(const print::PageDocument &doc)
{
    QList<ItemLido> l;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text && !i.text.trimmed().isEmpty())
                l << ItemLido{i.text.trimmed(), i.font.color, i.rectMm.top()};
    return l;
}
// Keeps the order of `itensDoFluxo`, so an index into this list can be used to reach the text
// printed right after another.
QStringList textosDoFluxo(const print::PageDocument &doc)
{
    QStringList l;
    for (const ItemLido &i : itensDoFluxo(doc))
        l << i.texto;
    return l;
}
// The texts on the line of the first item that reads `texto`.
QStringList naLinhaDe(const QList<ItemLido> &itens, const QString &texto)
{
    // The first exact match decides the line, and tops within 0.1 mm of it count as the same line.
    // The searched text is part of the result, which is why callers drop a leading label with
    // mid(1). A text that is not found gives an empty list, so a comparison with expected amounts
    // fails.
    for (const ItemLido &i : itens)
        if (i.texto == texto) {
            QStringList l;
            for (const ItemLido &j : itens)
                if (qAbs(j.y - i.y) < 0.1)
                    l << j.texto;
            return l;
        }
    return {};
}

// The rows in `detalheDoFuturo` follow this order cell by cell; inserting or moving a name means
// changing each of them.
const QStringList CamposDoDetalhe{"FilialTransacao", "ChaveAcesso", "SerieDaFatura", "Ordem", "TipoDeConta", "Chave", "DataVendaCompra",
                                  "ClienteFornecedor", "Custo", "ContaCusto", "DescricaoCussto", "Id", "DescricaoSecundaria", "Conta",
                                  "ContaConta", "DescricaoConta", "Vencimento", "Saldo"};

// Two receivables (100 due on the 14th, 40 due on the 15th) and two payables (30 due on the 14th,
// 50 due on the 20th). The first three belong to MATRIZ and the last to FILIAL 02, so cost centre
// subtotals, grand totals and overdue totals all come out different.
data::DataPacket detalheDoFuturo()
{
    const auto dia = [](int d) { return QDateTime(QDate(2026, 4, d), QTime(0, 0)); };
    return pacoteDoFluxo(CamposDoDetalhe,
                         {{"01", "00000701", "F01", "001/002", "", "", dia(1), "CLIENTE VENCIDO", "0003", "1.01.001", "MATRIZ", "G01",
                           "RECEITAS DE FRETE", "S002", "01.01.0001", "FRETES", dia(14), 100.0},
                          {"01", "00000702", "F01", "001/001", "", "", dia(1), "CLIENTE EM DIA", "0003", "1.01.001", "MATRIZ", "G01",
                           "RECEITAS DE FRETE", "S002", "01.01.0001", "FRETES", dia(15), 40.0},
                          {"01", "000000000123", "", "001/001", "BOLETO", "", dia(1), "POSTO RODOVIA", "0003", "1.01.001", "MATRIZ", "G02",
                           "DESPESAS GERAIS", "S004", "02.01.0001", "COMBUSTIVEL", dia(14), 30.0},
                          {"01", "000000000124", "", "001/001", "BOLETO", "NF555", dia(1), "POSTO RODOVIA", "0004", "1.01.002", "FILIAL 02",
                           "G02", "DESPESAS GERAIS", "S004", "02.01.0001", "COMBUSTIVEL", dia(20), 50.0}});
}

// Builds one member through the factory. The header is static so that it outlives the returned
// report, whatever the report keeps of it. The company name and site are written to the shared
// configuration and stay set for tests that run later. The result can be null when the family has
// no such member.
std::unique_ptr<TForm_FluxoDeCaixaFamilia> relatorio(bool futuro, ModeloDoFluxo m, const data::DataPacket &p)
{
    static const CabecalhoDeTeste cab;
    shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DO FLUXO LTDA");
    shell::Config().Site = QStringLiteral("www.fluxo.example");
    return relatorioDoFluxo(futuro, m, p, cab, shell::Config(), kHojeDoFluxo, QDateTime(kHojeDoFluxo, QTime(10, 0)));
}

TEST(RelatoriosDoFluxo, OAnaliticoFuturoColoreEContaOsVencidos)
{
    auto r = relatorio(true, ModeloDoFluxo::Analitico, detalheDoFuturo());
    ASSERT_TRUE(r);
    // A reference, not a copy: the PDF export at the end of the test reads the document through it
    // after the second rendering.
    const print::PageDocument &doc = r->Prepara();
    EXPECT_TRUE(doc.setup.landscape);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Fluxo de Caixa"));
    // This list and the one below are copies taken from the first rendering, which is what gives
    // the comparison with the second rendering its meaning.
    const QList<ItemLido> itens = itensDoFluxo(doc);
    const QStringList l = textosDoFluxo(doc);
    for (const char *t : {"RELATÓRIO ANALÍTICO DE FLUXO DE CAIXA", "(FUTURO)", "CENTRO DE CUSTO 0001 ADMINISTRACAO - Conta TODAS",
                          "Período de  01/04/2026 a 30/04/2026", "CENTRO CUSTO", "CONTA CONTABIL", "DOCUMENTO", "PARCELA", "CLIENTE/FORNECEDOR",
                          "DATA DOCUMENTO", "DATA VENCIMENTO", "RECEITA", "DESPESA", "www.fluxo.example", "SUB-TOTAL FRETES",
                          "SUB-TOTAL RECEITAS DE FRETE", "SUB-TOTAL CENTRO DE CUSTO MATRIZ", "SUB-TOTAL CENTRO DE CUSTO FILIAL 02"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(t))) << t;
    // due yesterday: blue receivable, red payable; due today: black
    const auto corDe = [&](const char *texto) {
        // The first item with that text decides. A missing text returns an invalid colour, which
        // differs from black too, so an absent line cannot pass as a line that is not overdue.
        for (const ItemLido &i : itens)
            if (i.texto == QLatin1String(texto))
                return i.cor;
        return QColor();
    };
    EXPECT_EQ(corDe("CLIENTE VENCIDO"), QColor(Qt::blue));
    EXPECT_EQ(corDe("CLIENTE EM DIA"), QColor(Qt::black));
    // With Chave empty the document column shows FilialTransacao, ChaveAcesso and SerieDaFatura
    // joined by dashes; the empty series leaves the trailing dash.
    EXPECT_EQ(corDe("01-000000000123-"), QColor(Qt::red));   // a payable without Chave
    // Chave, when filled, is printed in place of the joined number. This payable is due on the
    // 20th, after the report's day, hence black.
    EXPECT_EQ(corDe("NF555"), QColor(Qt::black));
    // a receivable under "RECEITA", a payable under "DESPESA"
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("CLIENTE VENCIDO")).last(), QStringLiteral("100,00"));
    // 100 + 40 received against 30 paid; the payable of 50 belongs to the other cost centre.
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("SUB-TOTAL CENTRO DE CUSTO MATRIZ")).mid(1), (QStringList{"140,00", "30,00"}));
    // Payables of both cost centres: 30 + 50 = 80.
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("TOTAL GERAL")).mid(1), (QStringList{"140,00", "80,00"}));
    // Only the row due on the 14th counts, so 100 and not 140; the payable line below likewise
    // shows 30 and leaves out the 50 due on the 20th.
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("VALOR A RECEBER VENCIDO")).mid(1), QStringList{"100,00"});
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("VALOR A PAGAR VENCIDO")).mid(1), QStringList{"30,00"});
    // printing after the preview: the same totals
    EXPECT_EQ(textosDoFluxo(r->Prepara()), l);
    // The directory has to exist before the export writes into it. The PDF is there to be looked
    // at; no check reads it.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(doc, test::binDir() + QStringLiteral("/shots/FluxoDeCaixaRelatorio.pdf"));
}

TEST(RelatoriosDoFluxo, OsNoveMembros)
{
    // One member of the family with a title, a column head and a footer text that its pages must
    // contain.
    struct Caso {
        bool futuro;
        ModeloDoFluxo modelo;
        const char *titulo, *cabeca, *rodape;
    };
    // The order matters: `dados` runs parallel to this table, and the checks on overdue lines and
    // document titles pick members by index. A new row in the middle shifts all of them.
    const Caso casos[] = {
        {true, ModeloDoFluxo::Analitico, "RELATÓRIO ANALÍTICO DE FLUXO DE CAIXA", "DATA VENCIMENTO", "SUB-TOTAL FRETES"},
        {true, ModeloDoFluxo::SuperAnalitico, "RELATÓRIO SUPER ANALÍTICO DE FLUXO DE CAIXA", "CENTRO DE CUSTO", "TOTAL"},
        {true, ModeloDoFluxo::SemiSintetico, "RELATÓRIO SEMI-SINTÉTICO DE FLUXO DE CAIXA", "CONTA CONTABIL", "SUB-TOTAL DESPESAS GERAIS"},
        {true, ModeloDoFluxo::Sintetico, "RELATÓRIO SINTÉTICO DE FLUXO DE CAIXA", "CONTA CONTABIL", "SUB-TOTAL CENTRO DE CUSTO MATRIZ"},
        {true, ModeloDoFluxo::SuperSintetico, "RELATÓRIO SUPER SINTÉTICO DE FLUXO DE CAIXA", "CENTRO DE CUSTO", "TOTAL GERAL"},
        {false, ModeloDoFluxo::Analitico, "RELATÓRIO ANALÍTICO DE FLUXO DE CAIXA", "DATA LANÇAMENTO", "SUB-TOTAL DESPESAS GERAIS"},
        {false, ModeloDoFluxo::SemiSintetico, "RELATÓRIO SEMI-SINTÉTICO DE FLUXO DE CAIXA", "CONTA CONTABIL", "SUB-TOTAL DESPESAS GERAIS"},
        {false, ModeloDoFluxo::Sintetico, "RELATÓRIO SINTÉTICO DE FLUXO DE CAIXA", "CONTA CONTABIL", "SUB-TOTAL CENTRO DE CUSTO MATRIZ"},
        {false, ModeloDoFluxo::SuperSintetico, "RELATÓRIO SUPER SINTÉTICO DE FLUXO DE CAIXA", "CENTRO DE CUSTO", "TOTAL GERAL"},
    };
    const auto dia = QDateTime(QDate(2026, 4, 5), QTime(0, 0));
    // The future summaries carry one amount in TotalPorConta with Tipo giving its side, while the
    // consolidated sets further down have separate columns for the two sides. Each summary set
    // holds a single expense of 30.
    const data::DataPacket futuroSemi = pacoteDoFluxo(
        {"ContaCusto", "Custo", "DescricaCusto", "Id", "Conta", "Descricao", "Tipo", "TotalPorConta", "IdSecundaria", "DescricaoSecundaria"},
        {{"1.01.001", "0003", "MATRIZ", "S004", "02.01.0001", "COMBUSTIVEL", "SAIDAS", 30.0, "G02", "DESPESAS GERAIS"}});
    const data::DataPacket futuroSint = pacoteDoFluxo({"ContaCusto", "Custo", "DescricaCusto", "Tipo", "TotalPorConta", "IdSecundaria", "DescricaoSecundaria"},
                                                      {{"1.01.001", "0003", "MATRIZ", "SAIDAS", 30.0, "G02", "DESPESAS GERAIS"}});
    const data::DataPacket futuroSuper = pacoteDoFluxo({"ContaCusto", "Descricao", "Tipo", "TotalPorConta"}, {{"1.01.001", "MATRIZ", "SAIDAS", 30.0}});
    const data::DataPacket consAnal = pacoteDoFluxo({"CentroDeCusto", "ContaCC", "DescricaoCC", "ContaPrincipal", "DescricaoContaPrincipal", "Conta",
                                                     "ContaPC", "DescricaoPC", "Documento", "CROrdem", "CPOrdem", "ClienteFornecedorTransacao", "Data",
                                                     "Credito", "Debito"},
                                                    {{"0003", "1.01.001", "MATRIZ", "02.01", "DESPESAS GERAIS", "S004", "02.01.0001", "COMBUSTIVEL", "NF1",
                                                      "", "001/001", "POSTO", dia, 0.0, 30.0}});
    const data::DataPacket consSemi = pacoteDoFluxo({"CentroDeCusto", "DescricaoCC", "Despesa", "Receita", "ContaPrincipal", "DescricaoContaPrincipal",
                                                     "ContaPC", "DescricaoPC", "Tipo"},
                                                    {{"0003", "MATRIZ", 30.0, 0.0, "02.01", "DESPESAS GERAIS", "02.01.0001", "COMBUSTIVEL", "SAIDAS"}});
    const data::DataPacket consSint = pacoteDoFluxo({"CentroDeCusto", "DescricaoCC", "Despesa", "Receita", "ContaPrincipal", "DescricaoContaPrincipal"},
                                                    {{"0003", "MATRIZ", 30.0, 0.0, "02.01", "DESPESAS GERAIS"}});
    const data::DataPacket consSuper = pacoteDoFluxo({"CentroDeCusto", "DescricaoCC", "Despesa", "Receita"}, {{"0003", "MATRIZ", 30.0, 0.0}});
    // A null entry stands for the detail packet, which the two future analytic members share.
    const data::DataPacket *dados[] = {nullptr, nullptr, &futuroSemi, &futuroSint, &futuroSuper, &consAnal, &consSemi, &consSint, &consSuper};
    const data::DataPacket detalhe = detalheDoFuturo();
    // The bound is written out, so it has to change together with `casos` and `dados`.
    for (int i = 0; i < 9; ++i) {
        const Caso &c = casos[i];
        SCOPED_TRACE(c.titulo);
        auto r = relatorio(c.futuro, c.modelo, dados[i] ? *dados[i] : detalhe);
        ASSERT_TRUE(r);
        const QStringList l = textosDoFluxo(r->Prepara());
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        // Exports what the Prepara call above laid out; the file number is the table index plus
        // one, 1 to 9.
        print::exportPdf(r->QuickRep().document(), test::binDir() + QStringLiteral("/shots/FluxoDeCaixaMembro%1.pdf").arg(i + 1));
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.titulo)));
        EXPECT_TRUE(l.contains(c.futuro ? QStringLiteral("(FUTURO)") : QStringLiteral("(CONSOLIDADO)")));
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.cabeca)));
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.rodape))) << l.join(u'|').toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral("RECEITA")));
        EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL")));
        // Checks both directions: the overdue line must be present in the two future analytic
        // members and absent from the other seven.
        EXPECT_EQ(l.contains(QStringLiteral("VALOR A PAGAR VENCIDO")), c.futuro && (i < 2));
        // The document title is not the printed heading. The three analytic members (indexes 0, 1
        // and 5) share the plain title, and the other six share the "Sintético" one, whatever
        // their heading says.
        EXPECT_EQ(r->QuickRep().setup.title, i == 0 || i == 1 || i == 5 ? QString::fromUtf8("Relatório de Fluxo de Caixa")
                                                                         : QString::fromUtf8("Relatório Sintético de Fluxo de Caixa"));
    }
    // The consolidated side has no super-analytic member, so the factory returns null and callers
    // must test the result before using it.
    EXPECT_EQ(relatorio(false, ModeloDoFluxo::SuperAnalitico, consAnal), nullptr);
}

TEST(RelatoriosDoFluxo, UmaContaDeGrupoComOsDoisTiposEOSuperSinteticoComDuasLinhas)
{
    // the synthetic set's group account G01 holds an entries account and an exits account
    const data::DataPacket sint = pacoteDoFluxo({"ContaCusto", "Custo", "DescricaCusto", "Tipo", "TotalPorConta", "IdSecundaria", "DescricaoSecundaria"},
                                                {{"1.01.001", "0003", "MATRIZ", "ENTRADAS", 100.0, "G01", "MISTA"},
                                                 {"1.01.001", "0003", "MATRIZ", "SAIDAS", 30.0, "G01", "MISTA"},
                                                 {"1.01.001", "0003", "MATRIZ", "OUTRO", 99.0, "G01", "MISTA"}});
    // The third row, with Tipo "OUTRO" and 99, must land in neither column; otherwise one of the
    // amounts below would grow to 199 or 129.
    auto r = relatorio(true, ModeloDoFluxo::Sintetico, sint);
    const QList<ItemLido> itens = itensDoFluxo(r->Prepara());
    // The rows of the group account are merged into one line, with entries in the first amount and
    // exits in the second.
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("MISTA")), (QStringList{"MISTA", "100,00", "30,00"}));
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("TOTAL GERAL")).mid(1), (QStringList{"100,00", "30,00"}));
    // one cost centre with receivables and payables: two lines
    const data::DataPacket super = pacoteDoFluxo({"ContaCusto", "Descricao", "Tipo", "TotalPorConta"},
                                                 {{"1.01.001", "MATRIZ", "ENTRADAS", 100.0}, {"1.01.001", "MATRIZ", "SAIDAS", 30.0}});
    // The report is a temporary that lives until the end of this statement, which is enough
    // because the texts are copied out of it.
    const QStringList l = textosDoFluxo(relatorio(true, ModeloDoFluxo::SuperSintetico, super)->Prepara());
    // Only whole texts are counted, so a subtotal that merely contains the name would not add to
    // the two.
    EXPECT_EQ(l.count(QStringLiteral("MATRIZ")), 2);
    const qsizetype a = l.indexOf(QStringLiteral("MATRIZ")), b = l.lastIndexOf(QStringLiteral("MATRIZ"));
    // Relies on the amount being the next item after the label. value() yields an empty string
    // past the end, so a missing amount fails the check and does not crash.
    EXPECT_EQ(l.value(a + 1), QStringLiteral("100,00"));
    EXPECT_EQ(l.value(b + 1), QStringLiteral("30,00"));
}

// Runs the selection screens against a server fixture over a test database. `banco` is declared
// before `f`, so its options exist when the server is built and it is destroyed after the server.
class SelecaoNaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Puts the server on the same day the other tests use.
        f->setClock(QDateTime(kHojeDoFluxo, QTime(9, 0)));
        // An account with an empty Conta, added before a screen is opened so that the account tree
        // can offer it. The tree shows it as " - SEM NUMERO", with nothing before the dash.
        f->connection()->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                                             "('S009', '0000', '', '', 'SEM NUMERO', 'SAIDAS')"));
    }
    test::BancoDoTeste banco{"cvselecaotela_"};
    std::unique_ptr<test::ServerFixture> f;
    // Collects the messages so that they can be compared as a complete list; the test clears it
    // before a step whose messages it wants to see alone.
    ui::RecordingMessageSink mensagens;
};

// Walks one future screen and one consolidated screen through refused searches, then takes the
// consolidated one to a finished report. The steps build on each other, since both forms keep
// their widget state throughout.
TEST_F(SelecaoNaTela, ATelaDoFuturoEDoConsolidado)
{
    TForm_CaixaFluxo t(&f->broker(remote::identity::Faturamento));
    t.show();
    QApplication::processEvents();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Relatorio de Fluxo de Caixa (Futuro)"));
    EXPECT_EQ(t.ComboBox_CentroDeCusto->currentText(), QStringLiteral("0001 ADMINISTRACAO"));
    EXPECT_EQ(t.ComboBox_Modelo->count(), 5);
    EXPECT_EQ(t.Label_Conta->text(), QStringLiteral("TODAS"));
    // The tree is only usable when the "all accounts" box is unchecked, and the label reads TODAS
    // until then.
    EXPECT_FALSE(t.TreeView_Contas->isEnabled());
    // a period without instalments
    EXPECT_FALSE(t.Pesquisa());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento neste Período")});
    // an account without a number
    t.CheckBox_TodasAsContas->setChecked(false);
    EXPECT_TRUE(t.TreeView_Contas->isEnabled());
    // The search is recursive because accounts can sit below others in the tree. Exactly one match
    // is required before its first element is used.
    const QList<QTreeWidgetItem *> achados = t.TreeView_Contas->findItems(QStringLiteral(" - SEM NUMERO"), Qt::MatchRecursive | Qt::MatchEndsWith);
    ASSERT_EQ(achados.size(), 1);
    t.TreeView_Contas->setCurrentItem(achados[0]);
    // The label takes over the tree text unchanged, leading blank included.
    EXPECT_EQ(t.Label_Conta->text(), QStringLiteral(" - SEM NUMERO"));
    mensagens.clear();
    EXPECT_FALSE(t.Pesquisa());
    // The period is still the one that gave "Sem Movimento neste Período", yet this is the only
    // message: the account is refused before an empty period is reported.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Escolha uma Conta Válida...")});
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/CaixaFluxo.png"));

    TForm_ReceitaDespesa c(&f->broker(remote::identity::Faturamento));
    // Required, not just expected, because the next line dereferences it.
    ASSERT_NE(c.ComboBox_ReceitaDespesa, nullptr);
    EXPECT_EQ(c.ComboBox_ReceitaDespesa->currentText(), QStringLiteral("Receita e Despesa"));
    c.ComboBox_Modelo->setCurrentIndex(1);   // "Super Analítico": nothing happens
    mensagens.clear();
    EXPECT_FALSE(c.Pesquisa());
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // The future screen has the same member but leaves it null, so code that handles both screens
    // has to test it before use.
    EXPECT_EQ(t.ComboBox_ReceitaDespesa, nullptr);

    // the demo's cash book through the screen to the report
    c.ComboBox_Modelo->setCurrentIndex(0);
    // The period follows the machine's date, not the clock set on the server in SetUp: the last
    // twenty days up to today.
    c.DateEdit_Inicio->setDate(QDate::currentDate().addDays(-20));
    c.DateEdit_Fim->setDate(QDate::currentDate());
    // A failed search prints the recorded messages, which tell why it was refused. The record
    // count and the report below depend on its success.
    ASSERT_TRUE(c.Pesquisa()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(c.ClientDataSet_Relatorio->recordCount(), 5);
    auto r = c.Relatorio();
    ASSERT_TRUE(r);
    const QList<ItemLido> itens = itensDoFluxo(r->Prepara());
    // Amounts are printed with a decimal comma and no thousands separator, so 5050 reads
    // "5050,00".
    EXPECT_EQ(naLinhaDe(itens, QStringLiteral("TOTAL GERAL")).mid(1), (QStringList{"5050,00", "1980,50"}));
    // As many rows as the search put in the data set: none is lost or added on the way from the
    // screen to the report.
    EXPECT_EQ(r->Linhas().rows.size(), 5);
}

} // namespace
