// The product and packaging registers and the courtesy-freight screen on the in-process server:
// upper-case descriptions, server-given codes, the delete questions and the system's product,
// and the confirmed batch with its messages.
#include "appserver/db/Database.h"
#include "billoflading/AgrupaCTRC.h"
#include "billoflading/ConhecimentoProduto.h"
#include "billoflading/FreteCortesia.h"
#include "billoflading/TrocarCNPJs.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/NavegadorDeTeclas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Records every message and answers questions from a queue (Yes when it runs out).
class MensagensEmLote : public ui::MessageSink {
public:
    // The sink is registered for the whole process, and the destructor sets it to null instead of
    // putting an earlier one back. Only one recorder should therefore be alive at a time, and it
    // has to outlive the screens that show messages.
    MensagensEmLote() { ui::setMessageSink(this); }
    ~MensagensEmLote() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        // The text is kept before the kind of message is looked at, so questions and plain notices
        // share one list in the order shown.
        textos << m.text;
        if (m.buttons == ui::MessageButtons::YesNo) {
            ++perguntas;
            // An answer is consumed only by a Yes/No message. With respostas = {false} the next
            // question gets No and the one after it finds the queue empty and gets Yes; several
            // tests below click twice on that basis.
            const bool sim = respostas.isEmpty() ? true : respostas.takeFirst();
            return sim ? ui::MessageResult::Yes : ui::MessageResult::No;
        }
        return ui::MessageResult::Ok;
    }
    QStringList textos;
    QList<bool> respostas;
    // Counts questions alone, so a test can compare it before and after a call and prove that a
    // refusal came without asking.
    int perguntas = 0;
};

// Base of the screen tests in this file: an in-process server, a direct database handle for
// checking what was stored, and the recorder that stands in for the user. The derived fixtures
// call its SetUp first and then add their own bills.
class TelasEmLote : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        // Config() is shared by the whole process, so user and branch are set again for each test
        // instead of relying on what the previous one left.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // The product '00000' survives because the delete test needs it as the system's product.
        // With only that row left, the next code the server gives is '00001'. Packaging is emptied
        // completely.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoProduto WHERE CodigoDoProduto<>'00000'"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoEmbalagem"));
    }
    // Goes straight to the database and not through a screen's dataset, so it shows what was
    // really stored. A null result counts as 0.
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }

    // Members are built in this order and destroyed in reverse. The home directory comes before
    // the server, and the server before the connection, whose initializer already calls f.
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    MensagensEmLote sink;
};

TEST_F(TelasEmLote, productRegisterStoresUpperCaseWithServerCodesAndKeepsTheSystemProduct)
{
    // The key handler is active during the typing below, so the test proves that Return inside the
    // grid's editor is not turned into a move to the next control. It lives until the end of the
    // test.
    shell::NavegadorDeTeclas enterComoTab;   // the main program's Enter moves the focus on
    enterComoTab.listasDoMenu();
    enterComoTab.setActive(true);
    auto *tela = new TForm_ConhecimentoProduto(&f.broker(remote::identity::OperacionalCadastro));
    QPointer<QWidget> guarda(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Produtos"));
    data::ClientDataSet *ds = tela->ClientDataSet_Catalogo;
    ASSERT_TRUE(ds->active());
    EXPECT_EQ(tela->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Codigo"));

    // typed in the grid's editor: Enter ends the typing and keeps the focus in the grid
    tela->show();
    // Qt reports a focus widget only in the active window. Without this call focusWidget() below
    // could be null and the editor would not be found.
    QApplication::setActiveWindow(tela);
    // Appends a row and opens the cell editor on it, which is why the focus widget read next is
    // the editor and not the grid. isAncestorOf() is false for the grid itself, so the check tells
    // the two apart.
    tela->novo();
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && tela->DBGrid1->isAncestorOf(editor));
    ui::typeText(editor, QStringLiteral("pecas automotivas"));
    ui::pressKey(editor, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela->DBGrid1);
    tela->confirmar();
    // The text was typed in lower case and no code was typed at all; both the capitals and '00001'
    // come from the way the row is stored.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Descricao FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")).toString(),
              QStringLiteral("PECAS AUTOMOTIVAS"));
    // The open dataset already holds the server's code, although the test did not reload it.
    // Without that, the delete below would work on a row whose key the screen does not know.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed(), QStringLiteral("00001"));

    // No keeps the row; Yes deletes it with the product's own question
    sink.respostas = {false};
    // The queue holds a single No for this call. The second deletar() below finds it empty, gets
    // Yes and removes the row, so the counts go from 1 to 0.
    tela->deletar();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja deletar o produto PECAS AUTOMOTIVAS?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")), 1);
    tela->deletar();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")), 0);

    // the system's product: refused without a question, its pending edit undone
    ASSERT_TRUE(ds->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("00000")));
    // The row is deliberately left in edit with an unposted text, so that the refusal has
    // something to undo.
    ds->edit();
    ds->fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("OUTRA"));
    // Remembered because earlier deletes already asked questions; an unchanged count after
    // deletar() means this refusal asked none.
    const int perguntas = sink.perguntas;
    tela->deletar();
    EXPECT_EQ(sink.perguntas, perguntas);
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Este Produto foi Cadastrado pelo Sistema e não pode ser Excluido.."));
    // The refusal must also cancel the edit. If the dataset stayed in edit, 'OUTRA' could still be
    // posted later over 'DIVERSOS'.
    EXPECT_FALSE(ds->isEditing());
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00000'")), 1);
    tela->close();
}

// The packaging screen shares the catalogue dataset and deletar() with the product screen, but
// code '00000' has no special standing here and is deleted like any other.
TEST_F(TelasEmLote, packagingRegisterProtectsNoCode)
{
    db->exec(QStringLiteral("INSERT INTO ConhecimentoEmbalagem (CodigoDaEmbalagem, Descricao) VALUES ('00000', 'CAIXA')"));
    auto *tela = new TForm_ConhecimentoEmbalagem(&f.broker(remote::identity::OperacionalCadastro));
    QPointer<QWidget> guarda(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Embalagens"));
    ASSERT_TRUE(tela->ClientDataSet_Catalogo->locate(QStringLiteral("CodigoDaEmbalagem"), QStringLiteral("00000")));
    // No answer is queued, so the question gets Yes. Its wording names the packaging and takes the
    // description from the located row.
    tela->deletar();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja deletar a embalagem CAIXA?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoEmbalagem")), 0);
    tela->close();
}

TEST_F(TelasEmLote, courtesyFreightRunsOnlyWhenConfirmed)
{
    auto *tela = new TForm_FreteCortesia(&f.broker(remote::identity::Faturamento));
    QPointer<QWidget> guarda(tela);
    // Splitting gives one part more than there are line breaks, so four parts mean three breaks in
    // the text.
    EXPECT_EQ(tela->Memo1->toPlainText().split(u'\n').size(), 4);
    EXPECT_TRUE(tela->Memo1->isReadOnly());

    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES ('01', "
                            "'000000000001', '01', '01', '02', 'UNI', '1', 'DOCUMENTO IMPRESSO', 0.05)"));
    // The row the batch works on. It starts with code '001', and the test follows this one column
    // to see whether the batch ran.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES "
                            "('01', '000000000001', '001')"));
    // A lambda and not a stored value, because the column must be read again after each click.
    const auto bloqueio = [&] {
        return db->scalar(QStringLiteral("SELECT CodigoDeBloqueio FROM ConhecimentoAFaturar WHERE Controle='000000000001'"))
            .toString()
            .trimmed();
    };

    sink.respostas = {false};
    tela->BitBtn_Alterar->click();
    // The whole list is compared, not just its last entry: after No there is the question and
    // nothing else, so no success text either.
    EXPECT_EQ(sink.textos, QStringList{QString::fromUtf8("Confirma este Lançamentoo?")});
    EXPECT_EQ(bloqueio(), QStringLiteral("001")) << "No calls nothing";

    // The queued No has been used up, so this click is confirmed and the code changes from '001'
    // to '010'.
    tela->BitBtn_Alterar->click();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Lançamento Conluído com Sucesso..."));
    EXPECT_EQ(bloqueio(), QStringLiteral("010"));
    // The row already holds '010' and the batch still reports success, so a repeated run is not
    // treated as an error and the button stays usable.
    tela->BitBtn_Alterar->click();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Lançamento Conluído com Sucesso...")) << "runs again at once";
    tela->close();
}

// The replacement screen over bills of branch 01: sender 1 and 2 are the old client, bill 3 holds
// it as recipient, bill 4 is cancelled.
class TrocaNaTela : public TelasEmLote {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand.
        // It must come first because it sets the branch and user.
        TelasEmLote::SetUp();
        // Shortens the parameter lists for values whose type follows from the QVariant. Dates are
        // written out in full below because they carry an explicit field type.
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Each client is deleted before it is inserted, so a row already in the database cannot
        // collide with the test's own.
        for (const auto &[cnpj, razao] : {std::pair{"11.111.111/0001-11", "ANTIGO LTDA"}, std::pair{"22.222.222/0001-22", "NOVO LTDA"},
                                          std::pair{"33.333.333/0001-33", "TERCEIRO LTDA"}}) {
            db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {p("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, :R)"),
                     {p("C", QLatin1String(cnpj)), p("R", QLatin1String(razao))});
        }
        // Columns are control, sender, recipient and print state. The old client is sender of
        // bills 1, 2 and 4 and recipient of bill 3, which lets the tests tell the roles apart.
        const char *const ctrcs[][4] = {
            {"000000000001", "11.111.111/0001-11", "33.333.333/0001-33", "DOCUMENTO IMPRESSO"},
            {"000000000002", "11.111.111/0001-11", "33.333.333/0001-33", "DOCUMENTO IMPRESSO"},
            {"000000000003", "33.333.333/0001-33", "11.111.111/0001-11", "DOCUMENTO IMPRESSO"},
            {"000000000004", "11.111.111/0001-11", "33.333.333/0001-33", "CANCELADO"},
        };
        // :K fills both the control and the bill number, so listados() can be compared with
        // control numbers. :R fills sender and payer alike.
        for (const auto &c : ctrcs)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                    "DataDeEmissao, SituacaoDaImpressaoDoCtrc, SituacaoDoCalculoDoFrete) VALUES ('01', :K, '01', "
                                    "'01', '02', 'UNI', :K, :R, :D, :R, :E, :S, 'FRETE CALCULADO')"),
                     {p("K", QLatin1String(c[0])), p("R", QLatin1String(c[1])), p("D", QLatin1String(c[2])),
                      data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 5), QTime(0, 0)), data::FieldType::DateTime},
                      p("S", QLatin1String(c[3]))});
        tela = new TForm_TrocarCNPJs({&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Faturamento),
                                      &f.broker(remote::identity::Operacional)});
        // The range 01/12 to 10/12 encloses the emission date 05/12 of all four bills, so whatever
        // a list leaves out is left out by role or state and never by date.
        tela->DateEdit_Inicial->setText(QStringLiteral("01/12/2026"));
        tela->DateEdit_Final->setText(QStringLiteral("10/12/2026"));
    }
    // The pointer becomes null if the screen deletes itself first, and deleting null does nothing.
    void TearDown() override { delete tela.data(); }
    void escolhe(bool anterior, const char *cnpj)
    {
        // Copied into a QString and captured by value, because the callback stays in the screen
        // after this helper returns.
        const QString c = QLatin1String(cnpj);
        // Replaces the client query by a fixed answer, so no window opens. The flag passed to
        // escolheCliente() says which side gets the answer: true the old client, false the new
        // one.
        tela->consultaCliente = [c] { return c; };
        tela->escolheCliente(anterior);
    }
    QStringList listados()
    {
        QStringList out;
        data::ClientDataSet *ds = tela->ClientDataSet_Conhecimento;
        // The walk leaves the dataset after its last row. A caller that needs a particular current
        // row has to position it again.
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed();
        return out;
    }
    // Reads the sender from the database, so it proves a replacement reached the table whatever
    // the list on the screen shows.
    QString remetente(const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT CnpjRemetente FROM CONHECIMENTO WHERE Controle=:K"),
                          {data::Param{QStringLiteral("K"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    QPointer<TForm_TrocarCNPJs> tela;
};

TEST_F(TrocaNaTela, branchesAndClientChoice)
{
    EXPECT_EQ(tela->width(), 560);
    EXPECT_TRUE(tela->ComboBox_Filial->currentText().startsWith(QStringLiteral("01 - ")));
    for (int i = 0; i < tela->ComboBox_Filial->count(); ++i)
        EXPECT_FALSE(tela->ComboBox_Filial->itemText(i).startsWith(QStringLiteral("FR")));

    // nothing chosen: the register is offered; No leaves the client unknown
    bool cadastrou = false;
    // The flag records whether the register was opened at all; the empty result alone would not
    // tell an unopened register from an abandoned one.
    tela->cadastraCliente = [&] {
        cadastrou = true;
        return QString();
    };
    sink.respostas = {false};
    escolhe(true, "");
    EXPECT_EQ(sink.textos, (QStringList{QStringLiteral("Incluir o Cliente agora ? "), QString::fromUtf8("Cliente não encontrado")}));
    EXPECT_FALSE(cadastrou);
    // Yes takes the client the register confirmed
    tela->cadastraCliente = [] { return QStringLiteral("22.222.222/0001-22"); };
    // Same path as before, but the empty queue now means Yes. The Cnpj returned by the callback is
    // looked up, and its name appears on the new client's side.
    escolhe(false, "");
    EXPECT_EQ(tela->Label_RazaoNovo->text(), QStringLiteral("NOVO LTDA"));

    sink.textos.clear();
    // Only the new client is known at this point, so the missing old one stops the replacement.
    // value(0) gives an empty text when no message came, which fails the check without reading
    // past the list.
    tela->substituir();
    EXPECT_TRUE(sink.textos.value(0).startsWith(QString::fromUtf8("É necessário informar o CNPJ")));
    // The old side now gets the same Cnpj as the new one, which moves substituir() past the
    // missing-number check to the equality check.
    escolhe(true, "22.222.222/0001-22");
    tela->substituir();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Os CNPJs informados são iguais. Não é necessário efetuar a substituição."));
}

TEST_F(TrocaNaTela, noRoleListsBySenderAndReplacesNothing)
{
    escolhe(true, "11.111.111/0001-11");
    escolhe(false, "22.222.222/0001-22");
    // Neither role is checked. The call changes no bill, but the search that follows it checks the
    // sender by itself, which is why the box is found checked afterwards.
    tela->substituir();
    EXPECT_EQ(remetente("000000000001"), QStringLiteral("11.111.111/0001-11")) << "no role: nothing changes";
    EXPECT_TRUE(tela->CheckBox_Remetente->isChecked()) << "the list after it checks the sender";
    // Bill 3 is missing because it holds the old client only as recipient, and bill 4 because it
    // is cancelled.
    EXPECT_EQ(listados(), (QStringList{QStringLiteral("000000000001"), QStringLiteral("000000000002")}));
    // Bold marks the name that matched the old client. Row 0 is bill 1, where that is the sender
    // and not the recipient.
    EXPECT_TRUE(tela->nomeEmNegrito(0, QStringLiteral("remetente")));
    EXPECT_FALSE(tela->nomeEmNegrito(0, QStringLiteral("destinatario")));

    // With the recipient role added, bill 3 joins bills 1 and 2, giving three rows. Bill 4 stays
    // out.
    tela->CheckBox_Destinatario->setChecked(true);
    tela->localizar();
    EXPECT_EQ(listados().size(), 3);
    sink.respostas = {false};
    // The first call is answered No and leaves the sender as it was; the second, with the queue
    // empty, does the replacement.
    tela->substituir();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja realmente fazer a substituição dos CNPJs?"));
    EXPECT_EQ(remetente("000000000001"), QStringLiteral("11.111.111/0001-11"));
    tela->substituir();
    EXPECT_EQ(remetente("000000000001"), QStringLiteral("22.222.222/0001-22"));
    EXPECT_EQ(remetente("000000000004"), QStringLiteral("11.111.111/0001-11")) << "cancelled bills stay";
    EXPECT_TRUE(listados().isEmpty()) << "the list after it shows what is left for the old client";
}

// The grouping screen over three waiting bills of one payer on 03/12/2026, series "NF", service
// "01"; the second carries an invoice in "UNI".
class AgrupaNaTela : public TelasEmLote {
protected:
    void SetUp() override
    {
        TelasEmLote::SetUp();
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Inserted only where missing, so existing services are kept. '02' has to exist because
        // the tests type it as a valid service.
        for (const char *s : {"01", "02"})
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) SELECT :S, 'SERVICO ' || :S "
                                    "WHERE NOT EXISTS (SELECT 1 FROM CONHECIMENTOSERVICO WHERE Servico=:S)"),
                     {p("S", QLatin1String(s))});
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj='11.111.111/0001-11'"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('11.111.111/0001-11', 'PAGADOR LTDA', "
                                "'CAMPINAS', 'SP')"));
        // Three bills with a freight of 10.5 each, so the total on the screen must be 31,50. The
        // search goes by state and period, and all three share both.
        for (const char *k : {"000000000901", "000000000902", "000000000903"}) {
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                    "DataDeCadastro, SituacaoDaImpressaoDoCtrc, FreteTotal, Volumes) VALUES ('01', :K, '01', '01', '02', "
                                    "'NF', :K, '11.111.111/0001-11', '11.111.111/0001-11', '11.111.111/0001-11', :E, 'AGUARDANDO AGRUPAR', "
                                    "10.5, 1)"),
                     {p("K", QLatin1String(k)),
                      data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 3), QTime(0, 0)), data::FieldType::DateTime}});
        }
        // Both invoices belong to bill 902. Together they give 4 volumes and a value of 200, and
        // only the 'UNI' one differs from the bill's series 'NF'.
        for (const auto &[nota, serie] : {std::pair{"00000021", "UNI"}, std::pair{"00000022", "NF"}})
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, Volumes, Peso, ValorDaNota) VALUES ('01', '000000000902', '11.111.111/0001-11', :N, :S, "
                                    "'01', 2, 1.5, 100)"),
                     {p("N", QLatin1String(nota)), p("S", QLatin1String(serie))});
        tela = new TForm_AgrupaCTRC(&f.broker(remote::identity::Operacional));
        // Start and end are the same day, so the day itself has to be included in the search for
        // the bills to appear.
        tela->DateTimePicker_DataInicial->setDate(QDate(2026, 12, 3));
        tela->DateTimePicker_DataFinal->setDate(QDate(2026, 12, 3));
    }
    void TearDown() override { delete tela.data(); }
    QString servicoGravado(const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT Servico FROM CONHECIMENTO WHERE Controle=:K"),
                          {data::Param{QStringLiteral("K"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Types a service into "Divisao" of a row of the grid and moves to another row, which posts it.
    void digitaServico(int linha, const char *s)
    {
        QAbstractItemModel *m = tela->cxGrid_Ctrc->model();
        const QModelIndex celula = m->index(linha, 4);
        tela->cxGrid_Ctrc->setCurrentIndex(celula);
        // A fatal assertion returns only from this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(m->setData(celula, QLatin1String(s)));
        // Changing row is what posts the edit. Row 0 moves to row 1 and any other row moves to row
        // 0, so the target always differs from the edited row.
        tela->cxGrid_Ctrc->setCurrentIndex(m->index(linha == 0 ? 1 : 0, 0));
        // Lets work queued by the row change run before the caller looks at messages and stored
        // values.
        QApplication::processEvents();
    }
    QPointer<TForm_AgrupaCTRC> tela;
};

TEST_F(AgrupaNaTela, searchListsWaitingBillsAndAWrongServiceUndoesTheList)
{
    EXPECT_EQ(tela->ComboBox_Servico->currentText().left(3), QStringLiteral("01-"));
    for (int i = 0; i < tela->ComboBox_Servico->count(); ++i)
        EXPECT_FALSE(tela->ComboBox_Servico->itemText(i).startsWith(QStringLiteral("99")));
    tela->DateTimePicker_DataInicial->setDate(QDate(2026, 12, 9));
    // setDate() does not emit editingFinished, so the signal is sent by hand to act as the user
    // leaving the field.
    emit tela->DateTimePicker_DataInicial->editingFinished();
    EXPECT_EQ(tela->DateTimePicker_DataFinal->date(), QDate(2026, 12, 9)) << "leaving the start copies it";
    // Both dates now stand on 09/12 and the bills are dated 03/12, so the search finds nothing.
    tela->pesquisar();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Não há Conhecimento para Agrupar para Período Informado"));

    tela->DateTimePicker_DataInicial->setDate(QDate(2026, 12, 3));
    tela->DateTimePicker_DataFinal->setDate(QDate(2026, 12, 3));
    tela->pesquisar();
    data::ClientDataSet *ds = tela->ClientDataSet_Conhecimento;
    ASSERT_EQ(ds->recordCount(), 3);
    // Three freights of 10.5 make 31.5, shown with a decimal comma and two places.
    EXPECT_EQ(tela->Label_TotalFrete->text(), QStringLiteral("31,50"));

    // A valid service is stored as soon as the row is left; no separate save is called.
    digitaServico(0, "02");
    EXPECT_EQ(servicoGravado("000000000901"), QStringLiteral("02"));
    for (const char *errado : {"99", "77"}) {
        SCOPED_TRACE(errado);
        // Row 1 is edited and the cursor goes to row 0. The refused value never reaches bill 902,
        // which still has '01' in the table.
        digitaServico(1, errado);
        EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Tipo de Serviço não Cadastrado...O Serviço não será Alterado!"));
        EXPECT_EQ(servicoGravado("000000000902"), QStringLiteral("01"));
        // Row 0 showed '02' after the accepted change. The refusal resets the whole list's pending
        // changes and not just the faulty row, so the list shows '01' there again.
        ds->first();
        EXPECT_EQ(ds->fieldByName(QStringLiteral("Servico"))->asString().trimmed(), QStringLiteral("01"))
            << "every unsent change of the list is undone";
    }
}

TEST_F(AgrupaNaTela, invoicesSeriesFixAndGrouping)
{
    tela->pesquisar();
    data::ClientDataSet *ds = tela->ClientDataSet_Conhecimento;
    // The second row is bill 902, the only one with invoices, so the current bill decides what the
    // invoice grid shows.
    ds->setRecNo(2);
    tela->CheckBox_Notas->setChecked(true);
    // The screen is never shown in this test, so isVisible() would be false in any case.
    // isHidden() tells whether the grid itself was switched off.
    EXPECT_FALSE(tela->cxGrid_Notas->isHidden());
    EXPECT_EQ(tela->ClientDataSet_NotaFiscal->recordCount(), 2);
    EXPECT_EQ(tela->Label_VolumesTotal->text(), QStringLiteral("4"));
    EXPECT_EQ(tela->Label_ValorDaNotaTotal->text(), QStringLiteral("200,00"));

    // Changes the 'UNI' invoice to the bill's series, so both invoices count as 'NF', and closes
    // the invoice view again.
    tela->acertarSeries();
    EXPECT_FALSE(tela->CheckBox_Notas->isChecked());
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Você já pode Agrupar as Notas Normalmente, pois não há mais Erros de Série"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE SerieDaNota='NF'")), 2);

    sink.respostas = {false};
    tela->gerarConhecimento();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja Agrupar os Conhecimento(s) Selecionado(s)?"));
    // The list closes only once the bills were grouped, so an open dataset shows that No stopped
    // the call early.
    EXPECT_TRUE(ds->active()) << "No groups nothing";
    tela->gerarConhecimento();
    EXPECT_FALSE(ds->active()) << "the grouped bills left the list";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE SituacaoDaImpressaoDoCtrc='CTRC AGRUPADO'")), 3);
    // The list is closed by now. The call must cope with that and report that there is nothing to
    // group, without asking again.
    tela->gerarConhecimento();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Não há Conhecimento para Agrupar"));
}

} // namespace
