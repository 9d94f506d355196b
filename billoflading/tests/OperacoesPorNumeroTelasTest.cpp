// The seven by-number operation screens on the in-process server with the demo database: each
// gate over the bill found, the questions and what reached the server.
#include "appserver/db/Database.h"
#include "billoflading/OperacoesCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Drives the screens that find a bill by number and then act on it, using simulated key presses
// and button clicks against an in-process server. The fixture seeds six bills that differ in
// printing state, delivery and invoicing, so that different gates refuse them. A test builds a
// screen, searches for a bill, reads what the message sink recorded and, where data should change
// or stay, asks the database as well as the widgets. Order matters: the search must open
// Panel_Baixa before RzBitBtn_Baixar is clicked, and scripted answers and dialog runners must be
// in place before that click.
struct CtrcDaOperacao {
    const char *controle, *serie, *numero, *situacao;
    bool entregue, faturado;
};

// 21 printed and delivered, 22 awaiting printing, 23 cancelled, 24 printed and invoiced,
// 25 printed not delivered, 26 a printed CT-e SEFAZ rejected.
const CtrcDaOperacao ctrcsDaOperacao[] = {
    {"000000000021", "A", "00000201", "DOCUMENTO IMPRESSO", true, false},
    {"000000000022", "A", "00000202", "AGUARDANDO IMPRESSAO", false, false},
    {"000000000023", "A", "00000203", "CANCELADO", true, false},
    {"000000000024", "A", "00000204", "DOCUMENTO IMPRESSO", true, true},
    {"000000000025", "A", "00000205", "DOCUMENTO IMPRESSO", false, false},
    {"000000000026", "UNI", "00000206", "DOCUMENTO IMPRESSO", false, false},
};

// GoogleTest builds a new fixture object for each test, so the server, connection and message sink
// start over and a bill cancelled in one test is back to its seeded state in the next. The shell
// configuration is not a member, so SetUp has to write it again.
class OperacoesPorNumeroTelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed day lies after the seeded emission (10/12) and delivery (12/12) dates, so the
        // results do not depend on the day the tests run.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        // The configuration outlives the fixture. A test that switches the login would otherwise
        // leave its value to the next one.
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoServico"));
        // The emptied table receives exactly two services, which the new-document test relies on
        // for the number and order of its combo items. One percentage is whole and one has a
        // decimal, to cover both ways of showing it.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoServico (Servico, Descricao, PercentualValorDoServico) VALUES "
                                "('05', 'REENTREGA', 50), ('06', 'DEVOLUCAO', 33.5)"));
        // only this test's blocks, whatever the schema seeds
        db->exec(QStringLiteral("DELETE FROM FATURAMENTOBLOQUEIO"));
        // Seeded bills that are not invoiced start on '005', which leaves '003' as the different
        // code the billing test can switch to.
        db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) VALUES ('003', 'LIBERADO PARA FATURAR'), "
                                "('005', 'AGUARDANDO COMPROVANTE')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('11.111.111/0001-11', 'PAGADOR NOVO LTDA', "
                                "'CAMPINAS', 'SP')"));
        // Shorthand for parameters whose type need not be spelled out. The two dates are built by
        // hand with FieldType::DateTime, so an undelivered bill still binds a typed value although
        // its QVariant is empty.
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // Dates, freight and CodigoDoErroCte are the same for the six bills, apart from the
        // delivery date being present or not. What makes bill 26 different from bill 25, besides
        // its numbers, is the series UNI.
        for (const CtrcDaOperacao &t : ctrcsDaOperacao) {
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CifFob, DataDeEmissao, DataDeEntrega, SituacaoDaImpressaoDoCtrc, "
                                    "CodigoDoErroCte, FreteTotal) VALUES ('01', :C, '01', '01', '02', :S, :N, 'CIF', :E, :D, :Sit, "
                                    "'225', 120.0)"),
                     {p("C", QLatin1String(t.controle)), p("S", QLatin1String(t.serie)), p("N", QLatin1String(t.numero)),
                      data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                      data::Param{QStringLiteral("D"), t.entregue ? QVariant(QDateTime(QDate(2026, 12, 12), QTime(0, 0))) : QVariant(),
                                  data::FieldType::DateTime},
                      p("Sit", QLatin1String(t.situacao))});
            // A bill goes either to the invoiced table or to the waiting table, never both. Bill
            // 24 gets company 01, invoice 00000077 and series A, which the screens show as
            // 01-00000077-A; the others wait under block 005.
            if (t.faturado)
                db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                        "VALUES ('01', :C, '01', '00000077', 'A')"),
                         {p("C", QLatin1String(t.controle))});
            else
                db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) "
                                        "VALUES ('01', :C, '005')"),
                         {p("C", QLatin1String(t.controle))});
        }
        // Gives bill 21 an invoice whose number, 00004711, differs from the bill's own 00000201,
        // so a message shows which of the two it quotes.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "ValorDaNota) VALUES ('01', '000000000021', '11.111.111/0001-11', '00004711', '1', '01', 10)"));
    }
    // Builds a screen on the given brokers, shows it and makes it the active window. It has to be
    // shown because isVisible is false for a child of a hidden window, which would make the panel
    // checks meaningless.
    template <class T, class... A> std::unique_ptr<T> tela(A... brokers)
    {
        auto t = std::make_unique<T>(brokers...);
        // The unique_ptr owns the screen. If closing also deleted it, the pointer would later
        // delete it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        QApplication::setActiveWindow(t.get());
        return t;
    }
    // Searches as a user would: choose the control group, type, press Return. The short text is
    // enough, so "25" finds the bill stored as 000000000025. The same screen can be searched again
    // and again.
    static void acha(TForm_CtrcPorNumero &t, const char *controle)
    {
        t.AtivaGrupo(GrupoControle);
        t.Edit_Controle->setText(QLatin1String(controle));
        ui::pressKey(t.Edit_Controle, Qt::Key_Return);
    }
    // Reads one column of a bill straight from the database, past the screen's own dataset. Here
    // the control must be given in full, twelve digits, because the comparison is exact. A null
    // value comes back as an empty string, which is how a cleared delivery date is recognised.
    QString coluna(const char *col, const char *controle)
    {
        // A column name cannot be bound as a parameter, so it is spliced into the text; callers
        // pass literals. The control is bound.
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Lists a bill's history texts, trimmed. No order is requested, which is enough for the single
    // line the cancellation test compares.
    QStringList historico(const char *controle)
    {
        QStringList out;
        const data::DataPacket p = db->query(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle=:C"),
                                             {data::Param{QStringLiteral("C"), QLatin1String(controle)}});
        for (const data::Row &r : p.rows)
            out << r.value(0).toString().trimmed();
        return out;
    }

    // Members are initialised in the order they are declared, and the connection and the brokers
    // are taken from f, so f has to stay first. Being first, it is also destroyed last.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    remote::ConnectionBroker *faturamento = &f.broker(remote::identity::Faturamento);
    ui::RecordingMessageSink mensagens;
};

// Opens five screens side by side and runs one table of searches over them. Nothing is confirmed
// here, so the bills keep their seeded state and a case does not depend on those before it.
TEST_F(OperacoesPorNumeroTelas, eachGateOpensThePanelOnlyForTheBillsItAllows)
{
    auto estorno = tela<TForm_EstornoCtrcVantorel>(licenca, operacional);
    auto cancela = tela<TForm_CancelarCtrcVantorel>(licenca, operacional);
    auto numero = tela<TForm_AlterarNumeroDeCtrcVantorel>(licenca, operacional);
    auto emissao = tela<TForm_AlterarDataEmissaoDeCtrcVantorel>(licenca, operacional);
    auto novo = tela<TForm_GeracaoDeNovoDocumento>(licenca, operacional);
    struct Caso {
        TForm_CtrcPorNumero *tela;
        const char *controle, *mensagem;   // "": the panel opens, silently
    };
    // The choice of bills isolates the gates. Bill 23 is cancelled but also delivered, so the
    // reversal refuses it for the cancellation and not for a missing date. Bill 24 is refused for
    // cancelling because it is invoiced, yet the same bill may be renumbered.
    const Caso casos[] = {
        {estorno.get(), "23", "Este Conhecimento esta Cancelado"},
        {estorno.get(), "25", "Conhecimento ainda não possui Data de Entrega Lançada..."},
        {estorno.get(), "21", ""},
        {cancela.get(), "23", "Este Conhecimento já esta Cancelado"},
        {cancela.get(), "22", "Este Conhecimento ainda não foi Impresso, você pode Excluir ele Normalmente na Tela de Cadatro de Conhecimentos"},
        {cancela.get(), "24", "Conhecimento não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie 01-00000077-A"},
        {cancela.get(), "25", ""},
        {numero.get(), "22", "Este Conhecimento ainda não foi Impresso, portanto não possui ainda um Número!"},
        {numero.get(), "23", "Este Conhecimento esta Cancelado e não poderá ser usado para esta Operação!"},
        {numero.get(), "24", ""},
        {emissao.get(), "22", "Este Conhecimento ainda não foi Impresso, portanto não possui ainda um Número"},
        {emissao.get(), "23", ""},   // a cancelled bill may still get a new emission date
        {novo.get(), "22", "Este Conhecimento ainda não foi Impresso, e não poderá ser usado para esta Operação!"},
        {novo.get(), "23", "Este Conhecimento esta Cancelado e não poderá ser usado para esta Operação!"},
        {novo.get(), "21", ""},
    };
    for (const Caso &c : casos) {
        mensagens.clear();
        // Building the screens left the last one active, so the screen under test is brought
        // forward before keys are sent to it.
        QApplication::setActiveWindow(c.tela);
        acha(*c.tela, c.controle);
        const std::string onde = c.tela->objectName().toStdString() + " " + c.controle;
        // An empty expected message stands for success: the panel must be open. With a text, the
        // panel must be closed, including when an earlier search on that screen had opened it.
        EXPECT_EQ(c.tela->Panel_Baixa->isVisible(), *c.mensagem == 0) << onde;
        // The whole list is compared, so a second message after the right one fails too, and so
        // does any message when the panel opens.
        EXPECT_EQ(mensagens.texts(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << onde;
    }
    // The new-document screen is still in the control group that acha selected. The other two are
    // switched to the invoice group first, since choosing a group also sets their title.
    EXPECT_EQ(novo->windowTitle(), QString::fromUtf8("Geração de Re-Entrega, Devoluções e outros tipos de Documento"));
    emissao->AtivaGrupo(GrupoNotaFiscal);
    EXPECT_EQ(emissao->windowTitle(), QString::fromUtf8("Alterar Data de Emissão do Conhecimento por Número de Conhecimento"));
    numero->AtivaGrupo(GrupoNotaFiscal);
    EXPECT_EQ(numero->windowTitle(), QString::fromUtf8("Altera Número de Conhecimento por Número da Nota Fiscal"));
}

// Finds bill 21 through its invoice instead of its control, so the text in the search box and the
// bill's number are different and the question reveals which one is used.
TEST_F(OperacoesPorNumeroTelas, reversalQuotesTheSearchTextAsTypedAndClearsTheDelivery)
{
    auto t = tela<TForm_EstornoCtrcVantorel>(licenca, operacional);
    t->AtivaGrupo(GrupoNotaFiscal);
    t->CheckBox_OitoDigitos->setChecked(false);
    t->Edit_NotaFiscal->setText(QStringLiteral("00004711"));
    ui::pressKey(t->Edit_NotaFiscal, Qt::Key_Return);
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    // Drops whatever the search recorded, so that the first message below is the one raised by the
    // button.
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    // Stops the test here when nothing was said, because first() must not be called on an empty
    // list.
    ASSERT_FALSE(mensagens.texts().isEmpty());
    // The number quoted is the 00004711 typed into the invoice box, not the 00000201 of the bill
    // that is changed.
    EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8("Estorna Data de Entrega do Conhecimento 00004711\rAtenção...Esta Operação "
                                                           "vai Disponibilizar a Nota para Nova Entrega..."));
    // The date is gone from the database and from the label, and the panel closes, so another
    // reversal needs a new search.
    EXPECT_EQ(coluna("DataDeEntrega", "000000000021"), "");
    EXPECT_EQ(t->Label_Dia->text(), "");
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
}

// Follows a successful cancellation of bill 25, printed and not invoiced, from the question
// through the typed reason to the history line.
TEST_F(OperacoesPorNumeroTelas, cancellationCutsTheReasonAndShowsTheRedPanel)
{
    auto t = tela<TForm_CancelarCtrcVantorel>(licenca, operacional);
    // isHidden looks at the widget's own state, so this holds because the option itself is hidden
    // and not because some parent is.
    EXPECT_TRUE(t->RadioButton_ReImprimir->isHidden());
    acha(*t, "25");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    // Two different letters make the cut visible: were the end of the text kept instead of its
    // start, the history would hold b's.
    const QString duzentos = QString(100, u'a') + QString(100, u'b');
    // Answers the modal dialog in code; without it the click would wait for a user. It must stay
    // in scope until the click below has returned. The reference cast throws if a dialog of
    // another kind appears.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &p = dynamic_cast<QInputDialog &>(d);
        EXPECT_EQ(p.labelText(), "Digite o Motivo do Cancelamento");
        p.setTextValue(duzentos);
        return int(QDialog::Accepted);
    });
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    // The question is the only message. Success is not announced in words but shown by the red
    // panel.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Confirma o Cancelamento desta Minuta 00000205?")});
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000025"), "CANCELADO");
    // The prefix takes 23 characters with its final space, and 77 of the reason are kept, which
    // makes a history line of 100.
    EXPECT_EQ(historico("000000000025"), QStringList{QStringLiteral("MOTIVO DO CANCELAMENTO ") + duzentos.left(77)});
    EXPECT_TRUE(t->RzPanel_Cancelado->isVisible());
}

// Uses one open screen for two refusals of the same bill: first by login, then by a blank reason.
// Neither may change the stored situation.
TEST_F(OperacoesPorNumeroTelas, aCteIsRefusedOnTheScreenForALoginOtherThanMaster)
{
    shell::Config().Login = QStringLiteral("JOAO");
    auto t = tela<TForm_CancelarCtrcVantorel>(licenca, operacional);
    acha(*t, "26");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    mensagens.clear();
    // No answer is scripted, since the refusal comes before the confirmation question: the list
    // below holds nothing else.
    t->RzBitBtn_Baixar->click();
    EXPECT_EQ(mensagens.texts(), QStringList{mensagemCteSoPeloMaster()});
    EXPECT_TRUE(t->Panel_Baixa->isVisible());
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000026"), "DOCUMENTO IMPRESSO");

    // an empty reason asks again nothing of the server, and the panel stays
    shell::Config().Login = QStringLiteral("MASTER");
    // The dialog is accepted, not dismissed, with three spaces in it. Blanks therefore count as no
    // reason.
    ui::ScopedModalRunner runner([](QDialog &d) {
        static_cast<QInputDialog &>(d).setTextValue(QStringLiteral("   "));
        return int(QDialog::Accepted);
    });
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    // The confirmation is asked before the reason, so the refusal is looked for at the end of the
    // list.
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Você deverá digitar algum motivo para este Cancelamento de Conhecimento"));
    EXPECT_TRUE(t->Panel_Baixa->isVisible());
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000026"), "DOCUMENTO IMPRESSO");
}

// Tries four numbers in turn on bill 25. The accepted one has to come last, because it changes the
// stored number that the earlier rows expect to find untouched.
TEST_F(OperacoesPorNumeroTelas, renumberingPadsChecksTheNumberAndAsks)
{
    auto t = tela<TForm_AlterarNumeroDeCtrcVantorel>(licenca, operacional);
    struct Caso {
        const char *digitado, *mensagem, *gravado;
    };
    // "201" is refused because it is padded to 00000201, the number bill 21 already has in the
    // same series A. "123" becomes 00000123, which is free, so the question appears.
    const Caso casos[] = {
        {"", "O Numero do Conhecimento não pode ser em Branco!", "00000205"},
        {"12a", "Digite Apenas Numero para este Campo!", "00000205"},
        {"201", "Este Conhecimento já existe, não pode ser Trocado o Número", "00000205"},
        {"123", "Deseja Alterar o Número do Conhecimento 00000205 para este Núemro 00000123 ?", "00000123"},
    };
    for (const Caso &c : casos) {
        // Searching again by control brings the bill back with a fresh panel. The control is not
        // touched by renumbering, so it works for all four rows.
        acha(*t, "25");
        ASSERT_TRUE(t->Panel_Baixa->isVisible()) << c.digitado;
        t->RzEdit_NovoNumero->setText(QLatin1String(c.digitado));
        mensagens.clear();
        // Answered yes even for the rows that are refused, so an unwanted question would go
        // through and show up as a changed number.
        mensagens.answerYes();
        t->RzBitBtn_Baixar->click();
        ASSERT_FALSE(mensagens.texts().isEmpty()) << c.digitado;
        // The first message is the refusal, or the question when the number is accepted. In the
        // last row the success notice comes after it and is checked below the loop.
        EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8(c.mensagem)) << c.digitado;
        EXPECT_EQ(coluna("Conhecimento", "000000000025"), QLatin1String(c.gravado)) << c.digitado;
    }
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Ok - Alteração Realizada com Sucesso..."));
    EXPECT_EQ(t->Label_Conhecimento->text(), "00000123");
}

// Moves the date of cancelled bill 23 from 10/12 back to 08/12, so an earlier date than the stored
// one is accepted as well.
TEST_F(OperacoesPorNumeroTelas, emissionDateGoesThroughTheServerEvenForACancelledBill)
{
    auto t = tela<TForm_AlterarDataEmissaoDeCtrcVantorel>(licenca, operacional);
    acha(*t, "23");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    t->DateTimePicker_NovaData->setDate(QDate(2026, 12, 8));
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    // The extra parentheses are needed: the preprocessor does not see braces as grouping, and the
    // comma between the two texts would split the macro's arguments.
    EXPECT_EQ(mensagens.texts(), (QStringList{QString::fromUtf8("Deseja Alterar a Data de Emissão deste Conhecimento para 08/12/2026 ?"),
                                              QString::fromUtf8("Ok - Data de Emissão Alterada com Sucesso...")}));
    // Only the beginning is compared, since the column also carries a time of day.
    EXPECT_TRUE(coluna("DataDeEmissao", "000000000023").startsWith(QStringLiteral("2026-12-08")));
}

// Creates a return document from bill 21 and checks its freight, which is worked out from the
// percentage of the chosen service.
TEST_F(OperacoesPorNumeroTelas, aNewDocumentLeavesThePanelOpen)
{
    auto t = tela<TForm_GeracaoDeNovoDocumento>(licenca, operacional);
    ASSERT_EQ(t->ComboBox_Servico->count(), 2);
    // A whole percentage is shown without decimals, and 33.5 with a comma. The chosen item's text
    // is repeated word for word in the question below.
    EXPECT_EQ(t->ComboBox_Servico->itemText(0), "05-REENTREGA - 50%");
    EXPECT_EQ(t->ComboBox_Servico->itemText(1), "06-DEVOLUCAO - 33,5%");
    acha(*t, "21");
    t->ComboBox_Servico->setCurrentIndex(1);
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    EXPECT_EQ(mensagens.texts(), (QStringList{QString::fromUtf8("Deseja gerar um novo Conhecimento com este Serviço 06-DEVOLUCAO - 33,5% ?"),
                                              QString::fromUtf8("O novo Documento foi gerado com Sucesso e já esta disponível para Impressão...")}));
    EXPECT_TRUE(t->Panel_Baixa->isVisible());
    // The original freight is 120, and 33.5% of it is 40.20. Seeded bills have service '01', so
    // the filter on '06' reaches just the new document.
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE Servico='06'")).toDouble(), 40.2);
}

// This screen explains itself through a coloured panel instead of messages, and needs only the
// licence broker. Bill 25 is the last row because the change after the loop acts on the bill left
// open.
TEST_F(OperacoesPorNumeroTelas, billingBlockChangesAndShowsItsDescriptionWithoutASearch)
{
    auto t = tela<TForm_AlterarSituacaoFaturamentoDoCtrcVantorel>(licenca);
    ASSERT_EQ(t->ComboBox_Codigo->count(), 2);
    struct Caso {
        const char *controle, *painel;
        bool abre;
    };
    // An empty text means the situation panel is hidden, as for the cancelled bill. Bills 22 and
    // 24 show why they are refused, while bill 25 shows its current block and may be changed.
    const Caso casos[] = {
        {"22", "DOCUMENTO NÃO IMPRESSO", false},
        {"23", "", false},
        {"24", "JÁ FATURADO - FATURA 01-00000077-A", false},
        {"25", "AGUARDANDO COMPROVANTE", true},
    };
    for (const Caso &c : casos) {
        mensagens.clear();
        acha(*t, c.controle);
        EXPECT_EQ(t->RzPanel_SitucaoDeFaturamento->isVisible(), *c.painel != 0) << c.controle;
        EXPECT_EQ(t->RzPanel_SitucaoDeFaturamento->text(), QString::fromUtf8(c.painel)) << c.controle;
        EXPECT_EQ(t->Panel_Baixa->isVisible(), c.abre) << c.controle;
        EXPECT_TRUE(mensagens.texts().isEmpty()) << c.controle;
    }
    // Item 0 is block 003, while the bill is on 005, so the click makes a real change.
    t->ComboBox_Codigo->setCurrentIndex(0);
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    // The new code is in the database, and its description has reached the panel, the dataset and
    // the bound label without a second search. A screen that changed the record alone would fail
    // here.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CodigoDeBloqueio FROM ConhecimentoAFaturar WHERE Controle='000000000025'")).toString(), "003");
    EXPECT_EQ(t->RzPanel_SitucaoDeFaturamento->text(), "LIBERADO PARA FATURAR");
    EXPECT_EQ(t->ClientDataSet_Ctrc->fieldByName(QStringLiteral("DescricaoBloqueio"))->asString(), "LIBERADO PARA FATURAR");
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("DBText_DescricaoBloqueio"))->text(), "LIBERADO PARA FATURAR");
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
    // an empty search hides the situation of the bill that was shown
    t->Edit_Controle->setText(QStringLiteral("99"));
    ui::pressKey(t->Edit_Controle, Qt::Key_Return);
    EXPECT_FALSE(t->RzPanel_SitucaoDeFaturamento->isVisible());
}

// The two windows the screen would open are replaced by callbacks. They log what they were asked
// in pedidos and return a Cnpj, or an empty string when the user chose nobody.
TEST_F(OperacoesPorNumeroTelas, freightPayerNeedsAClientChosenOrRegistered)
{
    auto t = tela<TForm_AlteraResponsavelPeloFreteVantorel>(licenca, faturamento);
    QStringList pedidos;
    t->consultaCliente = [&](const QString &tipo, const QString &texto, const QString &titulo) {
        pedidos << tipo << texto << titulo;
        return QString();
    };
    t->cadastraCliente = [&](const QString &titulo) {
        pedidos << titulo;
        return QString();
    };
    acha(*t, "25");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    mensagens.clear();
    // The lookup returns nobody, so the screen offers to register the client. Saying no must end
    // there.
    mensagens.answerNo();   // no inclusion
    t->RzBitBtn_NovoPagador->click();
    // These three entries come from the lookup. A fourth would mean the registration was opened in
    // spite of the refusal.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Cliente")}));
    EXPECT_EQ(mensagens.texts(), (QStringList{QStringLiteral("Incluir o Cliente Agora ? "), QString::fromUtf8("Cliente não Cadastrado!")}));
    EXPECT_EQ(t->Edit_Cliente->text(), "");
    mensagens.clear();
    t->RzBitBtn_Baixar->click();
    // Without a payer the button stops before any question, so this is the sole message.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Você precisa escolher um novo Pagador do Frete...")});

    // registered on the spot, then changed
    pedidos.clear();
    // Only the registration is replaced. The lookup still returns nobody, so the click takes the
    // same path up to the question and this time continues.
    t->cadastraCliente = [&](const QString &titulo) {
        pedidos << titulo;
        return QStringLiteral("11.111.111/0001-11");
    };
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_NovoPagador->click();
    EXPECT_EQ(pedidos.last(), QString::fromUtf8("Inclusão"));
    // The callback gave back just a Cnpj, so the screen itself fetched the name from the client
    // row inserted in SetUp.
    EXPECT_EQ(t->Edit_Cliente->text(), "PAGADOR NOVO LTDA");
    mensagens.clear();
    mensagens.answerYes();
    t->RzBitBtn_Baixar->click();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Pagador do Frete Alterado com Sucesso..."));
    // The bill stores the payer's Cnpj, not the name shown in the box.
    EXPECT_EQ(coluna("CnpjResponsavelPeloFrete", "000000000025"), "11.111.111/0001-11");
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
}

} // namespace
