// The bill of lading query screen on the in-process server with the demo database: each search
// option with its padding, messages and result rows, the tabs' loads from the current bill, the
// billing block of "Ajuda", and the bulletin re-print.
#include "appserver/db/Database.h"
#include "billoflading/ConhecimentoConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;
using Tela = TForm_ConhecimentoConsulta;

namespace {

// While one of these exists, the messages the screen shows land in textos in order of arrival and
// each gets Ok at once, so no test waits for a person. The destructor sets the sink to null rather
// than to an earlier one, so two objects of this class must not overlap in time.
class MensagensDaConsulta : public ui::MessageSink {
public:
    MensagensDaConsulta() { ui::setMessageSink(this); }
    ~MensagensDaConsulta() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
};

// Param names go in without the colon that the SQL text puts before them: pt("C", ...) fills :C.
data::Param pt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// The date becomes midnight of that day and the type is given explicitly, so a date column is
// bound as a date and time, not as text.
data::Param dt(const char *n, QDate d) { return data::Param{QLatin1String(n), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}; }

// googletest builds a new fixture object for each test, so the recorded messages start empty every
// time. Each test creates its own screen as well, because the screen keeps results, texts and the
// current bill between searches.
class ConhecimentoConsulta : public ::testing::Test {
protected:
    // Rows are tied together by text keys, so the CNPJs given to cliente() must be repeated
    // character by character, punctuation included, in ctrc(), and the branch and control of each
    // bill must be repeated in nota().
    void SetUp() override
    {
        // Config() is held by reference, so these assignments change the shared session values
        // themselves, not a copy.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        c.Uf = QStringLiteral("SP");
        // Bills already in the table would turn up in the searches. The expected lists are exact,
        // for example three bills for the CNPJ of BETA, so only the three inserted below may
        // exist.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        cliente("11.111.111/0001-11", "ALFA REMETENTE LTDA", "ALFA");
        cliente("22.222.222/0001-22", "BETA DESTINO LTDA", "BETA");
        cliente("33.333.333/0001-33", "GAMA PAGADOR LTDA", "GAMA");
        // The guarded insert adds the city only when code 990001 is absent, so an existing row is
        // neither duplicated nor changed.
        db->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) SELECT '990001', 'SP', 'JUNDIAI' "
                                "WHERE NOT EXISTS (SELECT 1 FROM CIDADE WHERE CodigoDaCidade='990001')"));
        // 01/1: printed, sender pays, all four cities; 01/2: awaiting printing, a third party
        // pays, a city missing; 02/3: printed, recipient pays
        ctrc("01", "000000000001", "00000123", "11.111.111/0001-11", "22.222.222/0001-22", "11.111.111/0001-11",
             "DOCUMENTO IMPRESSO", "990001");
        // The empty last argument is the missing delivery city. The payer, GAMA, is neither sender
        // nor recipient here, which is what the payer box test needs.
        ctrc("01", "000000000002", "00000124", "11.111.111/0001-11", "22.222.222/0001-22", "33.333.333/0001-33",
             "AGUARDANDO IMPRESSAO", "");
        ctrc("02", "000000000003", "00000125", "22.222.222/0001-22", "11.111.111/0001-11", "11.111.111/0001-11",
             "DOCUMENTO IMPRESSO", "990001");
        // Number 00004711 goes on both bills of branch 01, so one invoice search has two bills to
        // find, while 00004799 leads to bill 02/3 alone.
        nota("01", "000000000001", "00004711");
        nota("01", "000000000002", "00004711");
        nota("02", "000000000003", "00004799");
    }
    void cliente(const char *cnpj, const char *razao, const char *fantasia)
    {
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf) VALUES (:C, :R, :F, 'CAMPINAS', 'SP')"),
                 {pt("C", QLatin1String(cnpj)), pt("R", QLatin1String(razao)), pt("F", QLatin1String(fantasia))});
    }
    // The branch fills both FilialLancamento and FilialOrigem. Of the four places only
    // LocalDeEntrega takes the cidade argument and the other three are fixed at 990001, so an
    // empty argument leaves exactly one city missing. The issue date is today, so a search period
    // has to include today to find these bills.
    void ctrc(const char *filial, const char *controle, const char *numero, const char *rem, const char *des, const char *res,
              const char *situacao, const char *cidade)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeEmissao, SituacaoDaImpressaoDoCtrc, LocalDeColeta, LocalDeEntrega, CalculadoDe, "
                                "CalculadoAte, Volumes, Peso, ValorDaNota, FreteTotal) VALUES (:F, :C, '01', :F, '02', 'UNI', :N, :R, "
                                ":D, :P, 'CIF', :E, :S, '990001', :L, '990001', '990001', 3, 15.5, 1000, 250)"),
                 {pt("F", QLatin1String(filial)), pt("C", QLatin1String(controle)), pt("N", QLatin1String(numero)),
                  pt("R", QLatin1String(rem)), pt("D", QLatin1String(des)), pt("P", QLatin1String(res)),
                  dt("E", QDate::currentDate()), pt("S", QLatin1String(situacao)), pt("L", QLatin1String(cidade))});
    }
    // Each invoice row carries the same CNPJ, series and amounts, so rows differ only in the bill
    // they hang on and in the invoice number.
    void nota(const char *filial, const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                "Servico, Volumes, Peso, ValorDaNota) VALUES (:F, :C, '11.111.111/0001-11', :N, '1', '01', 3, 15.5, 1000)"),
                 {pt("F", QLatin1String(filial)), pt("C", QLatin1String(controle)), pt("N", QLatin1String(numero))});
    }
    // Builds the whole billing chain for bill 01/000000000001. The link row leads to invoice
    // 01/00000555/F01, its CNPJ names GAMA, instalment 001/001 points to account 901 and slip 001,
    // and the entries hang on that instalment. Changing one key here breaks every step after it.
    // Bill 01/000000000002 stays without an invoice, which one test uses as its empty case.
    void fatura()
    {
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) "
                                "VALUES ('01', '00000555', 'F01', '01', '000000000001')"));
        db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura) VALUES "
                                "('01', '00000555', 'F01', '33.333.333/0001-33', :E, 250)"),
                 {dt("E", QDate(2026, 12, 3))});
        db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, "
                                "Saldo, Portador, Bloqueto) VALUES ('01', '00000555', 'F01', '001/001', :V, 250, 250, '901', '001')"),
                 {dt("V", QDate(2027, 1, 3))});
        // The three entries differ only in OrdemDeLancamento and share code 001, so a lookup of
        // the description has to work for every row, not just the first.
        for (const char *ordem : {"001", "002", "003"})
            db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicataCC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                    "CodigoDeLancamento, Debito) VALUES ('01', '00000555', 'F01', '001/001', :O, '001', 250)"),
                     {pt("O", QLatin1String(ordem))});
        // Removing the code first leaves 001 with a single description, the one the invoice test
        // expects to read.
        db->exec(QStringLiteral("DELETE FROM ContaReceberTipoDeLancamento WHERE CodigoDoLancamento='001'"));   // reworded here
        db->exec(QStringLiteral("INSERT INTO ContaReceberTipoDeLancamento (CodigoDoLancamento, Descricao) VALUES ('001', 'ABERTURA')"));
        db->exec(QStringLiteral("INSERT INTO CONTABANCARIA (CodigoDaConta, Descricao, Banco, Agencia, ContaCorrente) VALUES ('901', "
                                "'BANCO DO TESTE', '001', '1234', '55555')"));
        db->exec(QStringLiteral("INSERT INTO CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira) VALUES ('901', '001', '17')"));
    }

    // Turns a result into "branch/shown number" keys, in row order. A closed dataset gives an
    // empty list, just like an open one without rows, so a test that must tell them apart checks
    // active() itself. A bill awaiting printing has an empty shown number: bill 01/000000000002
    // comes out as "01/".
    static QStringList chaves(data::ClientDataSet *ds, const char *coluna = "CnhMostrado")
    {
        QStringList out;
        if (!ds->active())
            return out;
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() + u'/' +
                       ds->fieldByName(QLatin1String(coluna))->asString().trimmed();
        // The loop ends past the last row. Going back to the first leaves a current record for
        // whatever the test does next.
        ds->first();
        return out;
    }
    static QString texto(Tela &t, const char *nome) { return t.findChild<QLineEdit *>(QLatin1String(nome))->text().trimmed(); }
    // Goes through the page control so that the screen reacts as it does to a user changing tabs.
    // Choosing the tab that is already current signals no change, which is why tests return to
    // TabSheet_Acesso before loading another bill.
    static void aba(Tela &t, QWidget *w) { t.PageControl_Conhecimento->setCurrentWidget(w); }

    // Members are built in this order and destroyed in reverse. The connection and the broker
    // pointer both come from f, so f has to stay first.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    MensagensDaConsulta mensagens;
};

TEST_F(ConhecimentoConsulta, opensOnTheInvoiceOptionWithItsDefaults)
{
    Tela t(operacional);
    EXPECT_EQ(t.ComboBox_Opcoes->count(), 8);
    EXPECT_EQ(t.ComboBox_Opcoes->currentText(), QStringLiteral("Nota Fiscal"));
    EXPECT_EQ(t.PageControl_Conhecimento->currentWidget(), t.TabSheet_Acesso);
    EXPECT_EQ(t.PageControl_Conhecimento->count(), 7);
    // Both branch boxes open with 01, the same value SetUp gives the session's Filial.
    EXPECT_EQ(t.MaskEdit_Filial->text(), QStringLiteral("01"));
    EXPECT_EQ(t.MaskEdit_ControleFilial->text(), QStringLiteral("01"));
    EXPECT_EQ(t.MaskEdit_Serie->text(), QStringLiteral("UNI"));
    EXPECT_EQ(t.DateTimePicker_RazaoSocialResponsavelFim->date(), QDate::currentDate());
    // No bill is loaded yet, so there is nothing to print. The buttons become usable once the bill
    // tab has loaded one.
    EXPECT_FALSE(t.ToolButton_ImprimirCtrc->isEnabled());
    EXPECT_FALSE(t.ToolButton_ImprimirCtrcLaser->isEnabled());
    // The form is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the panel would appear if the form were shown.
    EXPECT_FALSE(t.Panel_Conhecimento->isVisibleTo(&t));
    EXPECT_TRUE(t.Panel_NotaFiscal->isVisibleTo(&t));
    EXPECT_TRUE(t.DBGrid_NotaFiscal->isVisibleTo(&t));
}

TEST_F(ConhecimentoConsulta, eachBillOptionFindsItsBillsWithItsPaddingAndMessages)
{
    // One row of the table: what to choose, how to fill the boxes, and the exact keys and messages
    // expected. When both lists are empty, the search has to stop without a result and without a
    // word.
    struct Caso {
        const char *nome;
        Tela::Opcao opcao;
        std::function<void(Tela &)> preenche;
        QStringList esperados;    // FilialLancamento/CnhMostrado
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"number padded to 8", Tela::Conhecimento, [](Tela &t) { t.MaskEdit_Conhecimento->setText(QStringLiteral("123")); },
         {QStringLiteral("01/00000123")}, {}},
        // a bill awaiting printing shows no number
        {"awaiting printing", Tela::Conhecimento, [](Tela &t) { t.MaskEdit_Conhecimento->setText(QStringLiteral("124")); },
         {QStringLiteral("01/")}, {}},
        {"number not found", Tela::Conhecimento, [](Tela &t) { t.MaskEdit_Conhecimento->setText(QStringLiteral("999")); }, {},
         {QString::fromUtf8("Conhecimento não Cadastrado!")}},
        {"number with letters stops silently", Tela::Conhecimento, [](Tela &t) { t.MaskEdit_Conhecimento->setText(QStringLiteral("12a")); },
         {}, {}},
        {"control padded to 12", Tela::Controle,
         [](Tela &t) {
             // The branch box opens with 01, so it must change to reach bill 02/000000000003. The
             // "3" matches the stored control only after padding to 12 digits, and the shown
             // number is then 00000125.
             t.MaskEdit_ControleFilial->setText(QStringLiteral("02"));
             t.MaskEdit_ControleControle->setText(QStringLiteral("3"));
         },
         {QStringLiteral("02/00000125")}, {}},
        {"control with letters", Tela::Controle, [](Tela &t) { t.MaskEdit_ControleControle->setText(QStringLiteral("1x")); }, {},
         {QString::fromUtf8("Digite somente números para efetuar a consulta!")}},
        {"bar code", Tela::CodigoDeBarras, [](Tela &t) { t.MaskEdit_CodigoDeBarras->setText(QStringLiteral("01000000000001")); },
         {QStringLiteral("01/00000123")}, {}},
        {"cnpj of sender or recipient", Tela::CnpjCpfRemDes,
         [](Tela &t) { t.MaskEdit_CnpjCpfRemDes->setValue(QStringLiteral("22.222.222/0001-22")); },
         {QStringLiteral("01/00000123"), QStringLiteral("01/"), QStringLiteral("02/00000125")}, {}},
        {"empty cnpj mask", Tela::CnpjCpfRemDes, [](Tela &) {}, {}, {}},
    };
    // A fresh screen for each case keeps texts and results from leaking into the next one. The
    // message list belongs to the fixture and outlives the screen, so it is cleared by hand.
    for (const Caso &c : casos) {
        Tela t(operacional);
        mensagens.textos.clear();
        // The enum value is used directly as the combo box index, so the order of Tela::Opcao and
        // the order of the items have to stay the same.
        t.ComboBox_Opcoes->setCurrentIndex(c.opcao);
        c.preenche(t);
        t.pesquisaConhecimento();
        // The lists are compared in order too. For the CNPJ case that means 01/1, 01/2 and 02/3:
        // BETA is the recipient of the first two and the sender of the third.
        EXPECT_EQ(chaves(t.ClientDataSet_Conhecimento), c.esperados) << c.nome;
        EXPECT_EQ(mensagens.textos, c.mensagens) << c.nome;
    }
    // Padding also has to be written back into the box, not just used in the query: "3" reads
    // 000000000003 afterwards. The control is typed before the branch here, the reverse of the
    // table's case.
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Controle);
    t.MaskEdit_ControleControle->setText(QStringLiteral("3"));
    t.MaskEdit_ControleFilial->setText(QStringLiteral("02"));
    t.pesquisaConhecimento();
    EXPECT_EQ(t.MaskEdit_ControleControle->text(), QStringLiteral("000000000003"));
}

TEST_F(ConhecimentoConsulta, anInvoiceCarriedByTwoBillsListsBoth)
{
    Tela t(operacional);
    t.MaskEdit_NotaFiscal->setText(QStringLiteral("00004711"));
    ASSERT_TRUE(t.pesquisaNotaFiscal());
    // The result has one row for each bill that carries the invoice. The second bill still awaits
    // printing, so its key ends at the slash.
    EXPECT_EQ(chaves(t.ClientDataSet_NotaFiscal), (QStringList{QStringLiteral("01/00000123"), QStringLiteral("01/")}));
    t.MaskEdit_NotaFiscal->setText(QStringLiteral("00000001"));
    EXPECT_FALSE(t.pesquisaNotaFiscal());
    // Comparing the whole list also proves that the successful search before it gave no message.
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Nota Fiscal não Cadastrada!")});
}

TEST_F(ConhecimentoConsulta, theClientSearchesRunInTwoStages)
{
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::RazaoSocial);
    // The second stage needs a client from the first. Called on its own it returns false with a
    // message instead of listing bills.
    EXPECT_FALSE(t.conhecimentosDoCliente());
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Nenhum Cliente esta Selecionado!")});
    t.MaskEdit_RazaoSocial->setText(QStringLiteral("BETA"));
    ASSERT_TRUE(t.pesquisaClientes());
    ASSERT_TRUE(t.conhecimentosDoCliente());
    // BETA is the recipient of two bills and the sender of one, so both roles count. No period is
    // set here, so the one the screen opens with must include today, the date of the bills.
    EXPECT_EQ(chaves(t.ClientDataSet_RazaoSocialConhecimento),
              (QStringList{QStringLiteral("01/00000123"), QStringLiteral("01/"), QStringLiteral("02/00000125")}));
    // the fantasy-name grid is the other mode, with its own period
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Fantasia);
    // The bills found under the previous option may not stay open, or they would pass for results
    // of the new one.
    EXPECT_FALSE(t.ClientDataSet_RazaoSocialConhecimento->active());
    // Three letters are enough to find the fantasy name GAMA, so the text need not be complete.
    t.MaskEdit_Fantasia->setText(QStringLiteral("GAM"));
    ASSERT_TRUE(t.pesquisaClientes());
    // The period ends yesterday and the bills are dated today, so none can fall inside it.
    t.DateTimePicker_FantasiaInicio->setDate(QDate::currentDate().addDays(-10));
    t.DateTimePicker_FantasiaFim->setDate(QDate::currentDate().addDays(-1));
    EXPECT_FALSE(t.conhecimentosDoCliente());
    // Messages pile up through the whole test, so from here on only the newest is compared.
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("Nenhum Conhecimento foi encontrado para este Cliente neste período!"));
    t.MaskEdit_Fantasia->setText(QStringLiteral("ZZZ"));
    EXPECT_FALSE(t.pesquisaClientes());
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("Cliente não Cadastrado!"));
    // the payer option
    t.ComboBox_Opcoes->setCurrentIndex(Tela::RazaoSocialResponsavel);
    t.MaskEdit_RazaoSocialResponsavel->setText(QStringLiteral("GAMA"));
    ASSERT_TRUE(t.pesquisaResponsavel());
    // GAMA pays for one bill, 01/000000000002, and that one awaits printing, hence the empty
    // number. This option lists bills after a single search, without the second stage.
    EXPECT_EQ(chaves(t.ClientDataSet_Responsavel), QStringList{QStringLiteral("01/")});
}

TEST_F(ConhecimentoConsulta, changingTheOptionClosesEveryResultSoTabsShowNothing)
{
    Tela t(operacional);
    t.MaskEdit_NotaFiscal->setText(QStringLiteral("00004799"));
    ASSERT_TRUE(t.pesquisaNotaFiscal());
    // Changing to this tab loads the full record of the bill on the current row of the invoice
    // result, here 02/000000000003.
    aba(t, t.TabSheet_Conhecimento);
    EXPECT_EQ(t.ClientDataSet_ConhecimentoCompleto->recordCount(), 1);
    EXPECT_TRUE(t.ToolButton_ImprimirCtrc->isEnabled());
    // The search panel is locked while another tab is in front and opens again on the way back, so
    // a search cannot be changed under a loaded bill.
    EXPECT_FALSE(t.Panel_Pesquisa->isEnabled());
    aba(t, t.TabSheet_Acesso);
    EXPECT_TRUE(t.Panel_Pesquisa->isEnabled());
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    // With the result closed there is no current bill, so the tab load that follows has to clear
    // the earlier bill instead of leaving it on show.
    EXPECT_FALSE(t.ClientDataSet_NotaFiscal->active());
    aba(t, t.TabSheet_Conhecimento);
    EXPECT_TRUE(t.ClientDataSet_ConhecimentoCompleto->isEmpty());
    EXPECT_TRUE(t.ClientDataSet_ConhecimentoNotaFiscal->isEmpty());
}

TEST_F(ConhecimentoConsulta, theParticipantsTabKeepsThePayerBoxesForAThirdParty)
{
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    // This bill is paid by its sender, so it fills the payer boxes with ALFA. It has to be loaded
    // first, because the second half of the test checks what those boxes keep.
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_RemetenteDestinatario);
    EXPECT_EQ(t.Edit_RazaoSocialResponsavel->text().trimmed(), QStringLiteral("ALFA REMETENTE LTDA"));
    EXPECT_EQ(t.ClientDataSet_RemetenteDestinatario->fieldByName(QStringLiteral("DesRazaoSocial"))->asString().trimmed(),
              QStringLiteral("BETA DESTINO LTDA"));
    aba(t, t.TabSheet_Acesso);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("124"));   // paid by a third party
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_RemetenteDestinatario);
    // GAMA matches neither sender nor recipient, so the boxes are not rewritten and still hold the
    // values from bill 123. boxesDoResponsavel carries the same rule.
    EXPECT_EQ(t.Edit_RazaoSocialResponsavel->text().trimmed(), QStringLiteral("ALFA REMETENTE LTDA"));
    EXPECT_EQ(t.Edit_CnpjResponsavel->text().trimmed(), QStringLiteral("11.111.111/0001-11"));
}

TEST_F(ConhecimentoConsulta, theBillTabShowsItsCitiesOnlyWhenAllFourAreThere)
{
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Conhecimento);
    // The bill stores the code 990001; the box shows the name and state found for it.
    EXPECT_EQ(t.Edit_LocalDeColeta->text(), QStringLiteral("JUNDIAI - SP"));
    EXPECT_EQ(t.Edit_CalculadoAte->text(), QStringLiteral("JUNDIAI - SP"));
    EXPECT_EQ(t.ClientDataSet_ConhecimentoNotaFiscal->recordCount(), 1);
    aba(t, t.TabSheet_Acesso);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("124"));   // no delivery city
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Conhecimento);
    // Only the delivery city is missing, yet all four boxes must be empty, including the three
    // whose codes are valid. This also shows that the texts of bill 123 do not linger.
    for (QLineEdit *e : {t.Edit_LocalDeColeta, t.Edit_LocalDeEntrega, t.Edit_CalculadoDe, t.Edit_CalculadoAte})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST_F(ConhecimentoConsulta, theInvoiceTabShowsInstalmentsEntriesAndBank)
{
    // The billing rows are inserted before the first search so that the tab finds them when it
    // loads. The bill without an invoice is tried first, then the invoiced one on the same screen.
    fatura();
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("124"));   // not invoiced
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Fatura);
    EXPECT_TRUE(t.ClientDataSet_Fatura->isEmpty());
    // Without an invoice the instalments may be closed or open with no rows; both count as showing
    // nothing.
    EXPECT_TRUE(!t.ClientDataSet_Duplicata->active() || t.ClientDataSet_Duplicata->isEmpty());
    EXPECT_TRUE(t.ClientDataSet_Portador->isEmpty());
    aba(t, t.TabSheet_Acesso);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Fatura);
    ASSERT_EQ(t.ClientDataSet_Fatura->recordCount(), 1);
    // The name comes from the CNPJ on the invoice, 33.333.333/0001-33, and not from the bill,
    // whose payer is ALFA.
    EXPECT_EQ(t.ClientDataSet_Fatura->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed(), QStringLiteral("GAMA PAGADOR LTDA"));
    ASSERT_EQ(t.ClientDataSet_Duplicata->recordCount(), 1);
    ASSERT_EQ(t.ClientDataSet_DuplicataCC->recordCount(), 3);
    for (t.ClientDataSet_DuplicataCC->first(); !t.ClientDataSet_DuplicataCC->eof(); t.ClientDataSet_DuplicataCC->next())
        EXPECT_EQ(t.ClientDataSet_DuplicataCC->fieldByName(QStringLiteral("DescricaoLancamento"))->asString().trimmed(),
                  QStringLiteral("ABERTURA"));
    // The instalment's Portador, 901, leads to the bank account, so this fails if the instalment
    // does not load.
    EXPECT_EQ(t.ClientDataSet_Portador->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), QStringLiteral("BANCO DO TESTE"));
}

TEST_F(ConhecimentoConsulta, helpBlocksTheShownBillOnceAndDoesNothingWithoutOne)
{
    Tela t(operacional);
    // With no bill loaded the call must do nothing: no message, and no row in
    // ConhecimentoAFaturar.
    t.Ajuda();
    EXPECT_TRUE(mensagens.textos.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoAFaturar")).toInt(), 0);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Conhecimento);
    // F1 is sent to a grid inside the tab, not to the form, so this also checks that the key gets
    // from a child control to the form's help action.
    ui::pressKey(t.DBGrid_ConhecimentoNotaFiscal, Qt::Key_F1);
    EXPECT_TRUE(mensagens.textos.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("Select CodigoDeBloqueio from ConhecimentoAFaturar where Controle='000000000001'")).toString(),
              QStringLiteral("001"));
    // The block written by F1 is already there, so the second call reports it instead of adding to
    // it.
    t.Ajuda();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Este Conhecimento já possui bloqueio de faturamento!")});
}

TEST_F(ConhecimentoConsulta, theBulletinIsReprintedForTheCurrentOccurrence)
{
    // the case's own code in place of the schema's normal-delivery one
    db->exec(QStringLiteral("DELETE FROM Ocorrencia WHERE SerieDaOcorrencia='001' AND CodigoDaOcorrencia='0000000001'"));
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES ('001', '0000000001', "
                            "'AVARIA')"));
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                            "CodigoDaOcorrencia, SituacaoDaOcorrencia) VALUES ('01', '000000000005', '01', '000000000001', '001', "
                            "'0000000001', 'PENDENTE')"));
    // Branch 01 and entry 000000000005 tie this history line to the occurrence; its text is looked
    // for on the printed page below.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES ('01', '000000000005', "
                            "'001', 'CAIXA AMASSADA')"));
    QList<print::TextDocument> impressos;
    // The hook receives the document in place of a printer and returns true. It fills a local list
    // by reference, so the previous hook is kept and put back before that list goes away.
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos << d;
        return true;
    });
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    aba(t, t.TabSheet_Ocorrencia);
    ASSERT_EQ(t.ClientDataSet_ConhecimentoOcorrencia->recordCount(), 1);
    EXPECT_TRUE(t.ReImprimirBO());
    ASSERT_EQ(impressos.size(), 1);
    const QStringList grade = print::textGrid(impressos.first().pages.first(), impressos.first().settings);
    EXPECT_EQ(grade.value(6), QStringLiteral("         BOLETIN DE OCORRENCIA NR: 000000000005"
                                             "            ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(grade.value(11), QStringLiteral("  ALFA REMETENTE LTDA"));
    EXPECT_EQ(grade.value(36), QStringLiteral("  CAIXA AMASSADA"));
    // Printing must leave the tab's occurrence list as it was, with the bill's one row.
    EXPECT_EQ(t.ClientDataSet_ConhecimentoOcorrencia->recordCount(), 1);

    // removed meanwhile: the message and no page; the bill's list comes back (now empty)
    db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrencia"));
    // The list on screen still holds the occurrence when its row is deleted, so this result shows
    // that the re-print reads the database again.
    EXPECT_FALSE(t.ReImprimirBO());
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("BO não encontrado")});
    EXPECT_EQ(impressos.size(), 1);
    print::setTextOutputHook(antes);
}

TEST_F(ConhecimentoConsulta, theShownNumberCannotSortAndOtherColumnsCan)
{
    Tela t(operacional);
    t.MaskEdit_NotaFiscal->setText(QStringLiteral("00004711"));
    ASSERT_TRUE(t.pesquisaNotaFiscal());
    // columns: Ori, Série, Nota Fiscal, Conhecimento (calculated), Emissão, ...
    emit t.DBGrid_NotaFiscal->horizontalHeader()->sectionClicked(3);
    // Section 3 is the calculated number, and a click on it must leave the index empty. Emitting
    // the header's signal replaces the mouse click, so the form need not be shown.
    EXPECT_TRUE(t.ClientDataSet_NotaFiscal->indexFieldNames().isEmpty());
    emit t.DBGrid_NotaFiscal->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(t.ClientDataSet_NotaFiscal->indexFieldNames(), QStringLiteral("FilialOrigem"));
}

TEST_F(ConhecimentoConsulta, movingInTheLegalNameGridClosesTheBillsBelow)
{
    // A second name with BETA gives the search two rows; with one there would be no row to move
    // to.
    cliente("44.444.444/0001-44", "BETA SEGUNDO LTDA", "BETA2");
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::RazaoSocial);
    t.MaskEdit_RazaoSocial->setText(QStringLiteral("BETA"));
    ASSERT_TRUE(t.pesquisaClientes());
    ASSERT_EQ(t.ClientDataSet_RazaoSocial->recordCount(), 2);
    ASSERT_TRUE(t.conhecimentosDoCliente());
    // The bills below belong to the client on the row just left. Closing them keeps them from
    // appearing under the next client's name.
    t.ClientDataSet_RazaoSocial->next();
    EXPECT_FALSE(t.ClientDataSet_RazaoSocialConhecimento->active());
}

TEST_F(ConhecimentoConsulta, theOccurrenceKeyFollowsOnlyItsFiveDatasets)
{
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    EXPECT_EQ(t.controleDaOcorrencia(), QStringLiteral("000000000001"));
    // the payer's result does not move the key: the occurrences stay those of the bill before
    t.ComboBox_Opcoes->setCurrentIndex(Tela::RazaoSocialResponsavel);
    t.MaskEdit_RazaoSocialResponsavel->setText(QStringLiteral("GAMA"));
    // This result holds bill 01/000000000002, so a key that followed it would already differ on
    // the next line.
    ASSERT_TRUE(t.pesquisaResponsavel());
    EXPECT_EQ(t.controleDaOcorrencia(), QStringLiteral("000000000001"));
    // the full bill of the "Conhecimento" tab does
    aba(t, t.TabSheet_Conhecimento);
    EXPECT_EQ(t.filialDaOcorrencia(), QStringLiteral("01"));
    // The tab loads the full bill from the payer result, so the control moves from 000000000001 to
    // 000000000002. The branch is 01 for both bills, so only the control can show the move.
    EXPECT_EQ(t.controleDaOcorrencia(), QStringLiteral("000000000002"));
}

TEST_F(ConhecimentoConsulta, keysAndPlaceInTheMainWindow)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    // Created with new because the subwindow takes ownership of the form; an object on the stack
    // would be deleted twice.
    auto *t = new Tela(operacional);
    QMdiSubWindow *sub = area.addSubWindow(t);
    // The window is first moved elsewhere, so the position checked below can only come from
    // showing the form.
    sub->move(200, 150);
    t->show();
    EXPECT_EQ(sub->pos(), QPoint(4, 3));
    t->ComboBox_Opcoes->setCurrentIndex(Tela::NotaFiscal);
    t->MaskEdit_NotaFiscal->setText(QStringLiteral("00004799"));
    ASSERT_TRUE(t->pesquisaNotaFiscal());
    aba(*t, t->TabSheet_Fatura);
    // F2: back to the search with the option chosen again, its results closed
    ui::pressKey(t->DBGrid_DuplicataCC, Qt::Key_F2);
    EXPECT_EQ(t->PageControl_Conhecimento->currentWidget(), t->TabSheet_Acesso);
    EXPECT_TRUE(t->Panel_Pesquisa->isEnabled());
    EXPECT_FALSE(t->ClientDataSet_NotaFiscal->active());
    // QPointer turns null when the form is destroyed, so the end of its life can be checked
    // without touching freed memory.
    QPointer<Tela> viva(t);
    ui::pressKey(t->MaskEdit_NotaFiscal, Qt::Key_Escape);
    QApplication::processEvents();
    // Deletion requested through deleteLater() waits in the event queue, and processEvents() does
    // not handle that kind of event. It is delivered explicitly here, so the form is gone before
    // the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viva.isNull());
}

TEST_F(ConhecimentoConsulta, theCopiesPrintTheLoadedBillWithItsCommercialContacts)
{
    fatura();
    // Only the sender has a contact of type TELEFONE COMERCIAL. The recipient's is an EMAIL, which
    // the copy must leave out.
    db->exec(QStringLiteral("INSERT INTO ClienteContato (Cnpj, TipoDeContato, Contato, Nome) VALUES ('11.111.111/0001-11', "
                            "'TELEFONE COMERCIAL', '(19)3333-4444', 'JOAO'), ('22.222.222/0001-22', 'EMAIL', 'x@y.com', 'ANA')"));
    QList<print::TextDocument> textos;
    const auto antesTexto = print::setTextOutputHook([&](const print::TextDocument &d) {
        textos << d;
        return true;
    });
    QList<print::PageDocument> paginas;
    // The two copies leave by different ways, text for the dot-matrix button and a page preview
    // for the laser one, so each needs its own hook.
    const auto antesPagina = print::setPagePreviewHook([&](const print::PageDocument &d) { paginas << d; });
    Tela t(operacional);
    t.ComboBox_Opcoes->setCurrentIndex(Tela::Conhecimento);
    t.MaskEdit_Conhecimento->setText(QStringLiteral("123"));
    ASSERT_TRUE(t.pesquisaConhecimento());
    // The buttons print the loaded bill and are disabled until this tab loads it; a click on a
    // disabled button does nothing.
    aba(t, t.TabSheet_Conhecimento);
    t.ToolButton_ImprimirCtrc->click();
    t.ToolButton_ImprimirCtrcLaser->click();
    // Both hooks are put back before the assertions, because a failing ASSERT leaves the function
    // at once and the lambdas refer to local lists.
    print::setTextOutputHook(antesTexto);
    print::setPagePreviewHook(antesPagina);
    ASSERT_EQ(textos.size(), 1);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(textos.first().settings.columns, 144);
    const QStringList g = print::textGrid(textos.first().pages.first(), textos.first().settings);
    EXPECT_EQ(g.value(5), QStringLiteral("  Remetente       : ALFA REMETENTE LTDA"));
    EXPECT_EQ(g.value(6).mid(84), QStringLiteral("Pessoa  : JOAO"));
    EXPECT_EQ(g.value(7).mid(84), QStringLiteral("Telefone: (19)3333-4444"));
    // the recipient's only contact is not a commercial telephone
    EXPECT_EQ(g.value(11).mid(84), QStringLiteral("Pessoa  :"));
    // one invoice: L = 25, the invoice block from line 28 (grid lines count from 0)
    EXPECT_EQ(g.value(23).mid(21, 8), QStringLiteral("00004711"));
    // L + 3 = 28, which is index 27. With three invoices L is 27 and the same line moves down to
    // 30.
    EXPECT_TRUE(g.value(27).startsWith(QStringLiteral("  Fatura           :GAMA PAGADOR LTDA")));
    EXPECT_TRUE(g.value(29).startsWith(QStringLiteral("  Emissao: 03/12/2026")));
    EXPECT_EQ(paginas.first().setup.title, QString::fromUtf8("Cópia de Conhecimento"));
    EXPECT_EQ(paginas.first().pages.size(), 1);
}

} // namespace
