// The service-invoice screen and its three registers with the server in process: the invoice
// stored under the server's keys, items, the look-up, instalments and queries; the registers'
// searches, checks and codes.
#include "appserver/db/Database.h"
#include "invoices/CondicaoFaturamanto.h"
#include "invoices/NFSaidaImpressao.h"
#include "invoices/NotaFiscalServico.h"
#include "invoices/ObsNotaFiscalSaida.h"
#include "invoices/TiposDeServicos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace cv;
using data::ClientDataSet;
using invoices::TForm_NotaFiscalServico;

namespace {

// Decodes a literal as UTF-8, so that accented messages such as "não" compare equal to the text
// the screens show. A QLatin1String would split each accented letter into two characters.
QString u8(const char *s) { return QString::fromUtf8(s); }
// Reads from the dataset's current record and trims, so padding in a stored text column cannot
// make a comparison fail. campo has to name a field of the dataset.
QString get(const ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
// Writes into the current record only. It neither opens an edit nor posts, so the caller appends
// or edits first and decides when to post.
void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

// Fixture shared by the tests of all the screens. SetUp pins the session, the clock and the
// message sink before a screen exists. The tests then call the screens' own methods and check the
// result in the datasets, in the recorded messages and directly in the database.
class TelasDeServico : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is shared by the whole process, so it is copied before the session's
        // values replace it and TearDown can put it back for later tests.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Sigla = QStringLiteral("SPO");
        shell::Config().Login = QStringLiteral("MASTER");
        // The expected dates are counted from this fixed moment: the issue date is 17 Dec 2026 and
        // the first instalment falls 30 days later.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        ui::setMessageSink(&sink);
        invoices::DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
    }
    void TearDown() override
    {
        // The broker and the sink are withdrawn here because both pointers lead to members of the
        // fixture, which are destroyed after TearDown. The screens in telas still exist at this
        // point.
        invoices::DefineBrokerDaNotaDeSaida(nullptr);
        ui::setMessageSink(nullptr);
        shell::Config() = salvo;
    }
    template <class T> T *mostra(T *t)
    {
        // The unique_ptr in telas owns the widget. If closing also deleted it, it would be
        // destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        t->resize(1100, 720);
        t->show();
        // Showing a widget posts events, and handling those can post more. A few rounds let the
        // screen finish opening before the test touches it.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return t;
    }
    TForm_NotaFiscalServico *nota()
    {
        return mostra(new TForm_NotaFiscalServico(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca),
                                                  &f.broker(remote::identity::Logistica)));
    }
    // a new invoice of the demo client with its series and condition, not yet saved
    void novaNota(TForm_NotaFiscalServico *t)
    {
        // novo comes first because the three values below go into the record it opens. The invoice
        // is left in edit, so each test adds its items and then saves or is refused.
        t->novo();
        ClientDataSet *n = t->ClientDataSet_NotaFiscalServico;
        set(n, "Cnpj", "61.234.567/0001-17");
        set(n, "SerieDaNotaFiscal", "NFS");
        set(n, "CodigoDeFaturamento", "001");
    }
    void item(TForm_NotaFiscalServico *t, const char *codigo, double quantidade, double unitario)
    {
        // Code, price and quantity are given outright, without ServicoDoCodigo, so the price is
        // the caller's and not one looked up in the register.
        ClientDataSet *i = t->ClientDataSet_NFServicoItem;
        i->append();
        set(i, "CodigoDoServico", QLatin1String(codigo));
        set(i, "Unitario", unitario);
        set(i, "Quantidade", quantidade);
        i->post();
    }
    // Empty when nothing was recorded. An older message stays the last one until sink.clear(), so
    // tests clear the sink before an action whose silence or exact message matters.
    QString ultima() const { return sink.messages.isEmpty() ? QString() : sink.messages.last().text; }

    // Members are destroyed in reverse order, so the server is declared first and the screens
    // last: the widgets go while the brokers they were given still exist. db also needs f to be
    // constructed before it.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
    std::vector<std::unique_ptr<QWidget>> telas;
};

TEST_F(TelasDeServico, aNewInvoiceWithItemsComplementsAndInstalmentsIsStoredUnderTheServersKeys)
{
    TForm_NotaFiscalServico *t = nota();
    // Without a series the list stays closed and nothing below could work, so the test stops here
    // and prints the screen's last message.
    ASSERT_TRUE(t->SerieCadastrada) << ultima().toStdString();
    EXPECT_EQ(t->windowTitle(), u8("Notas Fiscais de Serviço"));
    novaNota(t);
    EXPECT_EQ(t->pageControl()->currentIndex(), 1);
    ClientDataSet *n = t->ClientDataSet_NotaFiscalServico;
    // A placeholder held until the save. confirmar replaces it with the twelve-character key
    // checked further down.
    EXPECT_EQ(get(n, "Controle"), "9999");
    EXPECT_EQ(get(n, "SituacaoImpressao"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(n->fieldByName("Emissao")->asDateTime().date(), QDate(2026, 12, 17));
    // a code typed in the grid is priced from the register
    ClientDataSet *i = t->ClientDataSet_NFServicoItem;
    i->append();
    set(i, "CodigoDoServico", "000001");
    // Works from the code already set in the current item and fills in description, price and a
    // quantity of 1. It is called directly here, in place of the grid.
    t->ServicoDoCodigo();
    EXPECT_EQ(get(i, "DescricaoDoServico"), "MANUTENCAO DE EQUIPAMENTO");
    EXPECT_DOUBLE_EQ(i->fieldByName("Unitario")->asFloat(), 85.0);
    EXPECT_EQ(i->fieldByName("Quantidade")->asInteger(), 1);
    set(i, "Quantidade", 4);
    i->post();
    // 4 x 85.00 = 340.00. The next item adds 2 x 12.50 = 25.00, which gives the invoice total of
    // 365.00 checked after the save.
    EXPECT_DOUBLE_EQ(i->fieldByName("TotalDoItem")->asFloat(), 340.0);
    item(t, "000002", 2, 12.5);
    ClientDataSet *c = t->ClientDataSet_NFServicoItemCompto;
    c->append();
    set(c, "Complemento", "troca de filtro");
    c->post();
    EXPECT_EQ(get(c, "Complemento"), "TROCA DE FILTRO");
    t->confirmar();
    // A refused save leaves the invoice in edit. Stopping here keeps the later queries from
    // running with the placeholder key.
    ASSERT_FALSE(n->isEditing()) << ultima().toStdString();
    const QString controle = get(n, "Controle");
    EXPECT_EQ(controle.size(), 12);
    EXPECT_NE(controle, "9999");
    EXPECT_EQ(n->fieldByName("DataCadastro")->asDateTime().date(), QDate(2026, 12, 17));
    EXPECT_DOUBLE_EQ(n->fieldByName("TotalDaNota")->asFloat(), 365.0);
    // 7.30 is 2 % of the 365.00 total.
    EXPECT_DOUBLE_EQ(n->fieldByName("TotalDoIss")->asFloat(), 7.3);
    // The complement was typed while the invoice still had the key 9999. Finding it under the new
    // key shows that the save carried the server's key down to the rows below the items.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From NOTAFISCALDESERVICOITEMCOMPTO where Controle=:C"), {{QStringLiteral("C"), controle}}).toInt(), 1);

    // the automatic split of the condition 30/60/90 in three
    t->pageControl()->setCurrentIndex(2);
    EXPECT_TRUE(t->BitBtn_LancAutomatico->isEnabled());
    t->LancamentoAutomatico();
    // The rows are read from the database with no confirmar in between, so the split stores its
    // instalments by itself.
    const data::DataPacket dups = db->query(QStringLiteral("Select Vencimento, Valor From NOTAFISCALDESERVICODUPLICATAS where Controle=:C Order by Vencimento"),
                                            {{QStringLiteral("C"), controle}});
    ASSERT_EQ(dups.rows.size(), 3) << ultima().toStdString();
    // 365.00 / 3 = 121.666..., rounded to 121.67 for the first two. The last takes what is left,
    // 365.00 - 243.34 = 121.66, so the three add up to the total exactly.
    const double valores[] = {121.67, 121.67, 121.66};
    for (int k = 0; k < 3; ++k) {
        // 30, 60 and 90 days after the issue: 16 Jan, 15 Feb and 17 Mar 2027.
        EXPECT_EQ(dups.rows[k].value(0).toDateTime().date(), QDate(2026, 12, 17).addDays(30 * (k + 1)));
        EXPECT_NEAR(dups.rows[k].value(1).toDouble(), valores[k], 1e-9);
    }
    EXPECT_FALSE(t->BitBtn_LancAutomatico->isEnabled());
    EXPECT_TRUE(t->BitBtn_ExcluiDesdobro->isEnabled());
    // the stored ones reach the total: a manual one is cancelled
    sink.clear();
    t->DBNavigator_Duplicatas->click(ui::DataNavigator::Insert);
    EXPECT_EQ(ultima(), u8("Duplicatas já estão cadastradas corretamente!\rEsta operação sera cancelada."));
    // The refused instalment leaves neither an open edit nor a fourth row behind.
    EXPECT_FALSE(t->ClientDataSet_NotaFiscalDuplicatas->isEditing());
    EXPECT_EQ(t->ClientDataSet_NotaFiscalDuplicatas->recordCount(), 3);
    // "Exclui Desdobro" removes them all
    sink.answerYes();
    t->ExcluiDesdobro();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From NOTAFISCALDESERVICODUPLICATAS where Controle=:C"), {{QStringLiteral("C"), controle}}).toInt(), 0);
    EXPECT_TRUE(t->BitBtn_LancAutomatico->isEnabled());
    // a first manual one proposes the whole total; a due date before the issue is refused
    t->DBNavigator_Duplicatas->click(ui::DataNavigator::Insert);
    ClientDataSet *d = t->ClientDataSet_NotaFiscalDuplicatas;
    ASSERT_TRUE(d->isEditing());
    EXPECT_DOUBLE_EQ(d->fieldByName("Valor")->asFloat(), 365.0);
    set(d, "Vencimento", QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    sink.clear();
    // The date is one day before the issue. The check runs on the navigator's Post, and a refusal
    // keeps the record open for correction.
    t->DBNavigator_Duplicatas->click(ui::DataNavigator::Post);
    EXPECT_EQ(ultima(), u8("O vencimento não pode ser melhor que a emissão!"));
    EXPECT_TRUE(d->isEditing());
    // A missing date has its own message, different from the one for a date that is too early, so
    // the second refusal is recognised without clearing the sink.
    d->fieldByName("Vencimento")->clear();
    t->DBNavigator_Duplicatas->click(ui::DataNavigator::Post);
    EXPECT_EQ(ultima(), u8("Favor escolher o vencimento!"));
    d->cancel();
}

TEST_F(TelasDeServico, itemsAreCheckedAndTheLookUpTakesAServiceOnce)
{
    TForm_NotaFiscalServico *t = nota();
    novaNota(t);
    ClientDataSet *i = t->ClientDataSet_NFServicoItem;
    i->append();
    set(i, "CodigoDoServico", "000003");
    set(i, "Quantidade", 0);
    sink.clear();
    // Posted through the navigator, as a user would, so that the screen's check of the quantity
    // runs. The item stays open and is corrected below.
    t->DBNavigator_Itens->click(ui::DataNavigator::Post);
    EXPECT_EQ(ultima(), u8("Quantidade Inválida"));
    EXPECT_TRUE(i->isEditing());
    set(i, "Quantidade", 1);
    i->post();

    // the look-up chooses 000003 again: refused; then 000002: appended
    ClientDataSet *s = t->Form_ConsultaServico->ClientDataSet_ConsultaServico;
    QString escolha = QStringLiteral("000003");
    // Stands in for the user while the look-up is modal: it moves to the chosen service and
    // accepts. escolha is captured by reference, so assigning it later changes the next choice
    // without a new runner.
    ui::ScopedModalRunner runner([&](QDialog &) {
        s->locate(QStringLiteral("CodigoDoServico"), escolha);
        return int(QDialog::Accepted);
    });
    sink.clear();
    t->ConsultaServico();
    EXPECT_EQ(ultima(), u8("Este Serviço já existe nesta Nota Fiscal"));
    EXPECT_EQ(i->recordCount(), 1);
    escolha = QStringLiteral("000002");
    t->ConsultaServico();
    // The accepted service is already counted although its item is still open, with the register's
    // price filled in. The post below completes it.
    ASSERT_EQ(i->recordCount(), 2);
    EXPECT_EQ(get(i, "CodigoDoServico"), "000002");
    EXPECT_DOUBLE_EQ(i->fieldByName("Unitario")->asFloat(), 12.5);
    i->post();

    // Enter on the look-up's grid presses OK
    {
        // In force for this block only. It returns the dialog's own result, not a fixed Accepted,
        // so the test passes only if the key press itself accepted the dialog.
        ui::ScopedModalRunner enter([&](QDialog &d) {
            auto *grade = d.findChild<QTableView *>(QStringLiteral("DBGrid_Servicos"));
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(grade, &e);
            return d.result();
        });
        t->ConsultaServico();
        EXPECT_EQ(enter.calls(), 1);
        EXPECT_EQ(t->Form_ConsultaServico->result(), int(QDialog::Accepted));
    }
    // a printed invoice takes no service from the look-up
    set(t->ClientDataSet_NotaFiscalServico, "SituacaoImpressao", "DOCUMENTO IMPRESSO");
    escolha = QStringLiteral("000001");
    // 000001 is not yet on the invoice, so the rule against repeated services cannot be what stops
    // it. The count of 2 also shows that the Enter pass above added nothing.
    t->ConsultaServico();
    EXPECT_EQ(i->recordCount(), 2);

    // saving without series or condition is refused with its message
    set(t->ClientDataSet_NotaFiscalServico, "SerieDaNotaFiscal", QString());
    sink.clear();
    t->confirmar();
    EXPECT_EQ(ultima(), "Favor escolher a serie da nota fiscal!");
    EXPECT_TRUE(t->ClientDataSet_NotaFiscalServico->isEditing());
}

TEST_F(TelasDeServico, queriesByKindAndANumberThatIsNoNumberKeepsTheList)
{
    // Two invoices that differ in what the queries look at: 501 is printed and has a number, 502
    // has none and awaits printing. Both are dated 1 December, before the pinned day, so the
    // opening list is empty.
    db->exec(QStringLiteral("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, FilialOrigem, NotaFiscal, Cnpj, Emissao, DataCadastro, "
                            "SituacaoImpressao) Values ('01', '000000000501', '01', '00000123', '61.234.567/0001-17', :D, :D, 'DOCUMENTO IMPRESSO'), "
                            "('01', '000000000502', '01', NULL, '61.234.567/0001-17', :D, :D, 'AGUARDANDO IMPRESSAO')"),
             {{QStringLiteral("D"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))}});
    TForm_NotaFiscalServico *t = nota();
    ClientDataSet *n = t->ClientDataSet_NotaFiscalServico;
    EXPECT_EQ(n->recordCount(), 0);   // none entered today
    t->ComboBox_Consulta->setCurrentIndex(1);
    t->Edit_Consulta->setText(QStringLiteral("123"));
    t->Consulta();
    // The typed number is padded with zeros to the eight digits in which it is stored, and the box
    // shows the padded form.
    EXPECT_EQ(t->Edit_Consulta->text(), "00000123");
    ASSERT_EQ(n->recordCount(), 1);
    EXPECT_EQ(get(n, "Controle"), "000000000501");
    t->Edit_Consulta->setText(QStringLiteral("12A"));
    sink.clear();
    t->Consulta();
    // The wording of the refusal is left open; what matters is that there is one and that the
    // previous result stays listed.
    EXPECT_FALSE(ultima().isEmpty());
    EXPECT_TRUE(n->active());
    EXPECT_EQ(get(n, "Controle"), "000000000501");
    // Kind 0 brings the invoice still awaiting printing, 502, and leaves out the printed 501.
    t->ComboBox_Consulta->setCurrentIndex(0);
    t->Consulta();
    ASSERT_EQ(n->recordCount(), 1);
    EXPECT_EQ(get(n, "Controle"), "000000000502");
    t->ComboBox_Consulta->setCurrentIndex(2);
    // Start and end are the same day and both invoices are found, so the two limits are inclusive.
    t->DateEdit_Inicio->setDate(QDate(2026, 12, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 12, 1));
    t->Consulta();
    EXPECT_EQ(n->recordCount(), 2);
}

TEST_F(TelasDeServico, aClientIsFoundByItsCnpjOrOfferedToTheRegister)
{
    TForm_NotaFiscalServico *t = nota();
    t->novo();
    ClientDataSet *n = t->ClientDataSet_NotaFiscalServico;
    t->DBEdit_Cnpj->setText(QStringLiteral("61.234.567/0001-17"));
    // Called directly in place of the focus leaving the field. It searches by the text in the
    // edit, which is why the text is set first.
    t->Edit_CnpjExit();
    EXPECT_EQ(get(n, "RazaoSocial"), "METALURGICA PAULISTA LTDA");
    EXPECT_EQ(get(n, "SiglaOrigem"), "SPO");   // the session's branch, whatever the client's
    sink.clear();
    sink.answerNo();
    t->DBEdit_Cnpj->setText(QStringLiteral("99.999.999/0001-91"));
    t->Edit_CnpjExit();
    // Exactly one message: the unknown client raises the question and nothing more. Answering No
    // leaves the invoice open.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, u8("Cliente não encontrado, Incluir agora ?"));
    EXPECT_TRUE(n->isEditing());
    // the register left without a client: the invoice's edit is cancelled
    ui::ScopedModalRunner runner([](QDialog &) { return int(QDialog::Rejected); });
    sink.answerYes();
    // The unknown CNPJ is still in the field, so the question comes again. This time Yes opens the
    // register, which the runner leaves with Rejected.
    t->Edit_CnpjExit();
    EXPECT_FALSE(n->isEditing());
}

TEST_F(TelasDeServico, aDecimalPointTypedAnywhereIsTheBrazilianComma)
{
    auto *t = mostra(new invoices::TForm_TiposDeServicos(&f.broker(remote::identity::Operacional)));
    for (const char *tecla : {"1", "2", ".", "5", ",", "0"}) {
        // The key code is 0 and only the text carries the character, so the replacement has to go
        // by the text typed. Both "." and "," arrive as a comma, and a second comma is not held
        // back.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QLatin1String(tecla));
        QApplication::sendEvent(t->Edit_Consulta, &e);
    }
    EXPECT_EQ(t->Edit_Consulta->text(), "12,5,0");
}

TEST_F(TelasDeServico, withoutASeriesTheListStaysClosed)
{
    // The series has to be gone before the screen is created, because the screen looks for it
    // while opening.
    db->exec(QStringLiteral("Delete From FORMULARIOSERIE where TipoDeFormulario='NOTA FISCAL DE SERVICOS'"));
    TForm_NotaFiscalServico *t = nota();
    EXPECT_EQ(ultima(), u8("Não há série de nota fiscal cadastrada"));
    EXPECT_FALSE(t->ClientDataSet_NotaFiscalServico->active());
}

TEST_F(TelasDeServico, theServiceRegisterSearchesChecksAndNumbers)
{
    auto *t = mostra(new invoices::TForm_TiposDeServicos(&f.broker(remote::identity::Operacional)));
    ClientDataSet *s = t->ClientDataSet_Servico;
    EXPECT_TRUE(s->active());
    EXPECT_EQ(s->recordCount(), 0);   // empty until a search
    t->Edit_Consulta->setText(QStringLiteral("MANU"));
    t->Pesquisa();
    EXPECT_EQ(s->recordCount(), 2);   // MANUTENCAO and MANUSEIO
    // the typed text is literal: "_" is no wildcard
    t->Edit_Consulta->setText(QStringLiteral("MA_U"));
    sink.clear();
    t->Pesquisa();
    EXPECT_EQ(ultima(), u8("Serviço não Cadastrado"));
    // The kind of search is chosen here by the combo's text and not by an index. The code 2 is
    // then padded to six digits, 000002.
    t->ComboBox_Consulta->setEditText(u8("Código Serviço"));
    t->Edit_Consulta->setText(QStringLiteral("2"));
    t->Pesquisa();
    EXPECT_EQ(t->Edit_Consulta->text(), "000002");
    ASSERT_EQ(s->recordCount(), 1);
    EXPECT_EQ(get(s, "DescricaoDoServico"), "MANUSEIO DE CARGA");
    t->Edit_Consulta->setText(QStringLiteral("999"));
    sink.clear();
    t->Pesquisa();
    EXPECT_EQ(ultima(), u8("Serviço não Cadastrado"));

    // mensagem is the last message expected, empty when there is none. gravado tells whether
    // confirmar closes the edit, which is how a silent refusal is told from a save.
    struct Caso { const char *nome; const char *descricao; const char *unidade; double preco; const char *mensagem; bool gravado; };
    // Price -1 is refused and 0 is stored, which fixes the lower limit. A missing unit is refused
    // with no message recorded, so only gravado shows it.
    const Caso casos[] = {
        {"negative price", "LAVAGEM", "UN", -1, "Valor deverá ser maior que zero", false},
        {"no description", "", "UN", 1, "Descrição do Serviço não pode ser branco", false},
        {"no unit", "LAVAGEM", "", 1, "", false},
        {"price 0", "LAVAGEM", "UN", 0, "", true},
        {"second of the day", "PESAGEM", "UN", 5, "", true},
    };
    QStringList codigos;
    for (const Caso &c : casos) {
        t->novo();
        set(s, "DescricaoDoServico", QLatin1String(c.descricao));
        set(s, "UnidadeDeMedida", QLatin1String(c.unidade));
        set(s, "Preco", c.preco);
        sink.clear();
        t->confirmar();
        EXPECT_EQ(ultima(), u8(c.mensagem)) << c.nome;
        EXPECT_EQ(!s->isEditing(), c.gravado) << c.nome;
        // Each case has to end with the edit closed, by the save or by cancelar, so that the next
        // novo starts from a clean state.
        if (c.gravado)
            codigos << get(s, "CodigoDoServico");
        else
            t->cancelar();
    }
    ASSERT_EQ(codigos.size(), 2);
    // Both services are stored on the same pinned day, so the code cannot depend on the date
    // alone.
    EXPECT_NE(codigos[0], codigos[1]);
    // a stored service's code is not changed: the edit is cancelled
    auto *codigo = qobject_cast<QLineEdit *>(t->control(QStringLiteral("CodigoDoServico")));
    ASSERT_NE(codigo, nullptr);
    s->edit();
    set(s, "Preco", 7.0);
    codigo->setText(QStringLiteral("999999"));
    // In Qt, setText does not emit textEdited, which is reserved for typing by the user. The
    // signal is sent by hand so that the screen reacts as it would to a key.
    emit codigo->textEdited(codigo->text());
    EXPECT_EQ(ultima(), u8("Código do Serviço não pode ser Alterado!"));
    // The whole edit is dropped, including the price of 7.0, and the record keeps the code it was
    // stored with.
    EXPECT_FALSE(s->isEditing());
    EXPECT_EQ(get(s, "CodigoDoServico"), codigos[1]);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From SERVICO where CodigoDoServico In (:A, :B)"),
                         {{QStringLiteral("A"), codigos[0]}, {QStringLiteral("B"), codigos[1]}}).toInt(), 2);
}

TEST_F(TelasDeServico, aNewObservationTakesTheServersCodeAndItsLinesNeverRepeatANumber)
{
    auto *t = mostra(new invoices::TForm_ObsNotaFiscalSaida(&f.broker(remote::identity::Logistica)));
    ClientDataSet *o = t->ClientDataSet_ObsNota;
    ClientDataSet *l = t->ClientDataSet_ObsNotaFiscalLinha;
    t->novo();
    EXPECT_EQ(get(o, "CodigoDaObs"), "NOVA");
    set(o, "Observacao", "ENTREGA AGENDADA");
    for (const char *linha : {"LIGAR ANTES", "HORARIO COMERCIAL", "PORTARIA 2"}) {
        l->append();
        set(l, "Linha", QLatin1String(linha));
        l->post();
    }
    t->confirmar();
    ASSERT_FALSE(o->isEditing()) << ultima().toStdString();
    const QString codigo = get(o, "CodigoDaObs");
    EXPECT_NE(codigo, "NOVA");
    // The placeholder NOVA also has four characters, so the length alone would not show that a
    // code was given.
    EXPECT_EQ(codigo.size(), 4);
    // Numbering starts at 0, so the three lines hold 0, 1 and 2.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Linha From OBSERVACAONOTAFISCALLINHA where CodigoDaObs=:C and Sequencia='0'"),
                         {{QStringLiteral("C"), codigo}}).toString().trimmed(), "LIGAR ANTES");
    // the second line goes; the next one takes a number no line holds
    l->first();
    l->next();
    l->remove();
    o->edit();
    l->append();
    EXPECT_EQ(get(l, "Sequencia"), "3");
    set(l, "Linha", "SEM CARGA PERIGOSA");
    l->post();
    t->confirmar();
    // Four lines were entered and one removed, so 3 rows show that the second save stored the
    // deletion as well as the new line.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From OBSERVACAONOTAFISCALLINHA where CodigoDaObs=:C"), {{QStringLiteral("C"), codigo}}).toInt(), 3);
}

TEST_F(TelasDeServico, aNewBillingConditionAndItsTermsAreStoredUnderTheServersCode)
{
    auto *t = mostra(new invoices::TForm_CondicaoFaturamanto(&f.broker(remote::identity::Operacional)));
    ClientDataSet *c = t->ClientDataSet_CondicaoDeFaturamento;
    EXPECT_EQ(c->recordCount(), 2);
    t->novo();
    set(c, "Descricao", "15/45 DIAS");
    set(c, "Parcelas", 2);
    ClientDataSet *p = t->ClientDataSet_CondicaoPrazo;
    for (int prazo : {15, 45}) {
        p->append();
        set(p, "Prazo", prazo);
        // Stores the term just typed. No confirmar follows: after the second of the two terms
        // announced in Parcelas the condition itself is found saved.
        t->GravaPrazo();
    }
    EXPECT_FALSE(c->isEditing()) << ultima().toStdString();
    const QString codigo = get(c, "CodigoDeFaturamento");
    // Two conditions were there before, so the new one gets 003, and its terms are stored under
    // that code.
    EXPECT_EQ(codigo, "003");
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From CONDICAOPRAZO where CodigoDeFaturamento='003'")).toInt(), 2);
}

} // namespace
