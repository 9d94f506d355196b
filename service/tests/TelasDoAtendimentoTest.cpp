// The customer-service screens offscreen over the in-process server with the demo: the complaint
// types register (literal search, the system's type), the complaint register (defaults, the
// kind's rules, a pickup not found, the searches' messages, conclusion read back from the
// server, cancellation instead of deletion) and the attendance sheet's items and paging.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/Avaria.h"
#include "service/AvariaRelatorio.h"
#include "service/RelRecCliente.h"
#include "service/RelatorioDeAvarias.h"
#include "service/RelatorioDeReclamacoes.h"
#include "service/ClienteTipoReclamacao.h"
#include "service/Instalacao.h"
#include "service/ReciboAvaria.h"
#include "service/FichaDeAtendimento.h"
#include "service/ReclamacaoDeClientePeriodo.h"
#include "service/RelatorioReclamacoesClientes.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// The server's clock is set to this moment. A new complaint has to carry exactly this date and
// time.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
QString s(const char *t) { return QString::fromUtf8(t); }

// Pages count from 0. A page past the end gives an empty list, so a printout that came out too
// short fails its checks instead of ending the program with an index out of range.
QStringList textos(const print::PageDocument &d, int pagina)
{
    return pagina < d.pages.size() ? d.pages[pagina].texts() : QStringList();
}

// Unlike a fixture that keeps one screen open, this one prepares just the server, the settings and
// the message recorder. Each test creates its form as a local object, so the form is already
// destroyed when TearDown takes the server away.
class TelasDoAtendimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        // Global settings that outlive the test, so they are written again in every SetUp and not
        // assumed from the test before.
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        c.RazaoSocial = s("TRANSPORTADORA DEMO LTDA");
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        // Dialogs return at once as cancelled, since a modal loop would wait for a user who isn't
        // there.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
    }
    void TearDown() override
    {
        // The runner is a global hook and is emptied for the tests that follow. The database
        // handle is released before the server that gave it.
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // The broker belongs to the server fixture. Forms just borrow the pointer, so it is valid
    // until f is reset.
    remote::ConnectionBroker *licenca() { return &f->broker(remote::identity::Licenca); }
    // Asks the database directly, past the form's copy of the data, and trims the padding. Checks
    // on what was really stored go through here.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    test::BancoDoTeste banco{"cvsact_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Answers to questions are set here before the action that asks them, and the list is cleared
    // between steps so that it holds the messages of one action.
    ui::RecordingMessageSink mensagens;
};

// The type "000" belongs to the system: it can be neither edited nor deleted, while "001" on the
// same form can be edited.
TEST_F(TelasDoAtendimento, tiposSearchLiterallyAndKeepTheSystemType)
{
    service::TForm_ClienteTipoReclamacao tela(licenca());
    tela.show();
    tela.abre();
    ClientDataSet *ds = tela.ClientDataSet_ClienteTipoReclamacao;
    ASSERT_EQ(ds->recordCount(), 2);   // "000" and the demo's "001"
    // As a pattern in a LIKE, "%" would match every type. Finding none shows that the text is
    // searched as it was typed.
    tela.Edit_Pesquisa->setText(s("%"));
    tela.Edit_PesquisaExit();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Nenhum Tipo foi Encontrado")});
    tela.Edit_Pesquisa->setText(s("ATRASO"));
    tela.Edit_PesquisaExit();
    EXPECT_EQ(ds->recordCount(), 1);
    // Brings the full list back after the search narrowed it to one row. Both "000" and "001" have
    // to be there for the two lookups below.
    tela.Button_OKClick();
    ASSERT_TRUE(ds->locate(s("CodigoDaReclamacao"), s("000")));
    auto *descricao = qobject_cast<QLineEdit *>(tela.control(s("DescricaoReclamacao")));
    ASSERT_NE(descricao, nullptr);
    // The same editor serves every row, so its read-only state has to follow the current one. It
    // is checked again after moving to "001".
    EXPECT_TRUE(descricao->isReadOnly());
    mensagens.clear();
    // A Yes is ready in case the form asks, but the single message below shows that the refusal
    // comes without a question.
    mensagens.answerYes();
    tela.deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Tipo Cadastrado pelo Sistema não pode ser Excluido")});
    EXPECT_EQ(v(s("Select Count(*) from CLIENTETIPODERECLAMACAO where CodigoDaReclamacao='000'")), "1");
    ASSERT_TRUE(ds->locate(s("CodigoDaReclamacao"), s("001")));
    EXPECT_FALSE(descricao->isReadOnly());
}

// Walks one new entry through the kinds: a pickup by default, then "OUTROS" after a number that
// isn't found, then a pickup again with a number that is. Each change must bring its own defaults
// and locks.
TEST_F(TelasDoAtendimento, newEntryDefaultsAndTheKindsRules)
{
    service::TForm_RelatorioReclamacoesClientes tela(licenca());
    tela.show();
    tela.abre();
    ClientDataSet *ds = tela.ClientDataSet_Reclamacao;
    EXPECT_EQ(ds->recordCount(), 1);   // the demo's open complaint addressed to "01"
    tela.novo();
    EXPECT_EQ(ds->fieldByName("Tipo")->asString().trimmed(), "COLETA");
    EXPECT_EQ(ds->fieldByName("InfomacaoOuReclamacao")->asString().trimmed(), "INFORMACAO");
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "AGUARDANDO SOLUCAO");
    EXPECT_EQ(ds->fieldByName("FilialDestinoDaReclamacao")->asString().trimmed(), "01");
    // Equal to the server's set clock to the second, so the time comes from the server and not
    // from the PC that runs the form.
    EXPECT_EQ(ds->fieldByName("DataHora")->asDateTime(), kAgora);
    EXPECT_TRUE(tela.DBLookupComboBox_Tipo->isEnabled());

    // a pickup number that the branch does not hold turns the entry to "OUTROS"
    auto *doc = qobject_cast<QLineEdit *>(tela.control(s("Documento")));
    ASSERT_NE(doc, nullptr);
    doc->setText(s("777"));
    ds->fieldByName("Documento")->setValue(s("777"));
    tela.DocumentoExit();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Coleta não Encontrada!")});
    EXPECT_EQ(ds->fieldByName("Tipo")->asString().trimmed(), "OUTROS");
    // "OUTROS" forces the system's type and locks the list
    EXPECT_EQ(ds->fieldByName("CodigoDaReclamacao")->asString().trimmed(), "000");
    EXPECT_FALSE(tela.DBLookupComboBox_Tipo->isEnabled());

    // the demo pickup is found and its state shown
    ds->fieldByName("Tipo")->setValue(s("COLETA"));
    // The test writes the field and not the list on the screen, so the step that applies the rules
    // of the kind is called by hand.
    tela.TipoDeDocumento();
    doc->setText(s("9201"));
    tela.DocumentoExit();
    // The typed 9201 becomes the 8-digit document number, and the pickup found supplies the
    // 12-digit control number that links the complaint to it.
    EXPECT_EQ(ds->fieldByName("Documento")->asString().trimmed(), "00009201");
    EXPECT_EQ(ds->fieldByName("ControleCtrcOuColeta")->asString().trimmed(), "000000009201");
    EXPECT_EQ(tela.Label_DataDocumento->text(), s("Situação Coleta"));
    // Drops the entry, which was never posted, before the form is destroyed.
    tela.cancelar();
}

TEST_F(TelasDoAtendimento, searchesSayWhenNothingIsFound)
{
    service::TForm_RelatorioReclamacoesClientes tela(licenca());
    tela.show();
    tela.abre();
    // modo is the position in the search list, and busca fills the fields and runs that search.
    // std::function lets lambdas of different types share one array.
    struct Caso { int modo; std::function<void()> busca; const char *mensagem; };
    // Each row fails for one reason. The bill 9101 exists in the demo but has no complaint, and
    // the customer search uses a period of ten years so that just the name can be to blame.
    const Caso casos[] = {
        {1, [&] { tela.Edit_Documento->setText(s("4242")); tela.PesquisaNumero(); }, "Reclamação não Encontrada!"},
        {3, [&] { tela.Edit_Coleta->setText(s("5555")); tela.PesquisaDocumento(s("COLETA")); }, "Não existe Reclamações para esta Coleta!"},
        {4, [&] { tela.Edit_Ctrc->setText(s("9101")); tela.PesquisaDocumento(s("CTRC")); }, "Não existe Reclamações para este Conhecimento!"},
        {5, [&] { tela.PesquisaPeriodo(QDate(2020, 1, 1), QDate(2020, 1, 31)); }, "Reclamação não Encontrada!"},
        {2, [&] { tela.Edit_Cliente->setText(s("NINGUEM")); tela.PesquisaCliente(QDate(2020, 1, 1), QDate(2030, 1, 1)); },
         "Reclamação não Encontrada!"},
    };
    for (const Caso &c : casos) {
        // The kind of search is chosen before the search itself runs, in the order a user would
        // follow.
        tela.ComboBox_Pesquisa->setCurrentIndex(c.modo);
        mensagens.clear();
        c.busca();
        // The list is compared as a whole, so a search that shows its message twice fails too. The
        // mode is printed to tell the rows apart.
        EXPECT_EQ(mensagens.texts(), QStringList{s(c.mensagem)}) << c.modo;
    }
    // the pickup's own complaint is found, its number zero-padded
    tela.ComboBox_Pesquisa->setCurrentIndex(3);
    tela.Edit_Coleta->setText(s("9201"));
    mensagens.clear();
    tela.PesquisaDocumento(s("COLETA"));
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(tela.Edit_Coleta->text(), "00009201");
    EXPECT_EQ(tela.ClientDataSet_Reclamacao->recordCount(), 1);
}

// Follows the demo's one complaint through its states: concluded, printed, refused for deletion,
// opened again and cancelled. The state is read from the database at each step, because the form's
// copy could differ from it.
TEST_F(TelasDoAtendimento, concludedStaysConcludedAndDeleteCancels)
{
    service::TForm_RelatorioReclamacoesClientes tela(licenca());
    tela.show();
    tela.abre();
    ClientDataSet *ds = tela.ClientDataSet_Reclamacao;
    ASSERT_EQ(ds->recordCount(), 1);
    // Kept before anything changes, since the later searches and reads may leave the form on other
    // data.
    const QString controle = ds->fieldByName("Controle")->asString().trimmed();
    mensagens.answerYes();
    tela.Concluir();
    // the row was read again: concluded, and nothing pending that a save could undo
    EXPECT_FALSE(ds->isEditing());
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), "SOLUCIONADA");
    // A save right after the conclusion must change nothing. If the form still held the row as it
    // was before, this call would write the open state back.
    tela.confirmar();
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), "SOLUCIONADA");

    // the sheet of the concluded pickup complaint
    const print::PageDocument ficha = service::fichaDeAtendimento(tela.fichaAtual());
    const QStringList t = textos(ficha, 0);
    EXPECT_TRUE(t.contains(s("RELATÓRIO DE ATENDIMENTO AO CLIENTE")));
    EXPECT_TRUE(t.contains(s("RECLAMAÇÃO REF. COLETA NÚMERO 01-00009201")));
    EXPECT_TRUE(t.contains(s("CLIENTE INFORMA QUE A COLETA NAO FOI REALIZADA NO DIA")));
    EXPECT_TRUE(t.contains(s("TIPO RECLAMAÇÃO -> ATRASO NA ENTREGA")));
    EXPECT_TRUE(t.contains(s("RESPONSÁVEL         ->   MASTER")));

    // "Deletar" on an ended complaint says so; on an open one it cancels, keeping the row
    mensagens.clear();
    tela.deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Impossível...Reclamação já foi Solucionada!")});
    // The state is changed behind the form's back, so the open complaints have to be searched
    // again before the form can see the row as open.
    db->exec(s("Update CLIENTERECLAMACAO set Situacao='AGUARDANDO SOLUCAO' where Controle='%1'").arg(controle));
    tela.PesquisaAguardando();
    mensagens.clear();
    mensagens.answerYes();
    tela.deletar();
    // The row is still found by its control number after the deletion, with its state changed:
    // nothing was removed from the table.
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), "CANCELADA");
    EXPECT_EQ(v(s("Select ResponsavelConclusao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), "MASTER");
}

// Fills the record by hand, so headings and paging are checked without a server.
TEST(FichaDeAtendimento, headingsByKindAndASecondPagePastLine70)
{
    service::FichaDeAtendimento f;
    f.tipo = s("CTRC");
    f.filialDocumento = s("02");
    f.documento = s("00009101");
    f.dataDeEmissao = QDateTime(QDate(2026, 12, 10), QTime(8, 0));
    f.dataDeEntrega = QDateTime(QDate(2026, 12, 12), QTime(0, 0));
    EXPECT_EQ(service::tituloDaFicha(f), s("RECLAMAÇÃO REF. CONHECIMENTO NÚMERO 02-00009101"));
    // The issue is printed with its time and the delivery with just its date. The two sentences
    // follow each other on one line.
    EXPECT_EQ(service::situacaoDoDocumento(f), s("CONHECIMENTO EMITIDO EM 10/12/2026 08:00:00 CONHECIMENTO ENTREGUE EM 12/12/2026"));
    // The flag turns the heading from a complaint into a request for information. With "OUTROS"
    // there is no document behind it, so the heading carries no number and the line about the
    // document is empty, although the dates are still set.
    f.informacao = true;
    f.tipo = s("OUTROS");
    EXPECT_EQ(service::tituloDaFicha(f), s("PEDIDO DE INFORMAÇÃO DE OUTRA NATUREZA"));
    EXPECT_TRUE(service::situacaoDoDocumento(f).isEmpty());

    for (int i = 1; i <= 55; ++i)
        f.reclamacao << s("LINHA %1").arg(i);
    // The solution is printed after the complaint's text and so moves to the second page with its
    // heading.
    f.solucao = {s("RESOLVIDO")};
    const print::PageDocument d = service::fichaDeAtendimento(f);
    ASSERT_EQ(d.pages.size(), 2);
    // lines 20..70 on the first page, the rest from line 1 of the second
    EXPECT_TRUE(textos(d, 0).contains(s("LINHA 51")));
    EXPECT_FALSE(textos(d, 0).contains(s("LINHA 52")));
    EXPECT_TRUE(textos(d, 1).contains(s("LINHA 52")));
    EXPECT_TRUE(textos(d, 1).contains(s("RESOLVIDO")));
    EXPECT_TRUE(textos(d, 1).contains(s("CONCLUSÃO")));
}

} // namespace

namespace {

// Adds to the shared setup what the damage form needs: a broker to the operational server and a
// list that collects receipts instead of printing them.
class TelaDeAvaria : public TelasDoAtendimento {
protected:
    remote::ConnectionBroker *operacional() { return &f->broker(remote::identity::Operacional); }
    std::unique_ptr<service::TForm_Avaria> tela()
    {
        auto t = std::make_unique<service::TForm_Avaria>(operacional(), licenca());
        // The unique_ptr owns the form. If closing it also deleted it, the pointer would delete it
        // a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // In place of a printout, the receipt is read from the server at the moment it is asked
        // for. Each entry so shows what was stored by then, which lets a test check that the form
        // saved before printing.
        t->imprimeRecibo = [this](const QString &fl, const QString &l) { recibos << service::leReciboAvaria(operacional(), fl, l); };
        return t;
    }
    QList<service::ReciboAvaria> recibos;
};

// One damage process is allowed for a bill, and its invoices have to belong to that bill. The form
// answers both cases by going back to valid data and telling the user.
TEST_F(TelaDeAvaria, theDemoProcessReopensWithANewLineAndAForeignInvoiceIsReplaced)
{
    auto t = tela();
    ASSERT_EQ(t->ClientDataSet_Avaria->recordCount(), 1);   // the demo's open process
    // a new damage on the demo bill 9101 of branch "02" opens the existing one
    t->Novo();
    // Found by its beginning, because the list entry has more text after the branch code.
    t->ComboBox_FilialCTe->setCurrentIndex(t->ComboBox_FilialCTe->findText(s("02"), Qt::MatchStartsWith));
    t->Edit_CTe->setText(s("9101"));
    t->PesquisarCTe();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Avaria já cadastrada para este CT-e!")});
    // The form now shows the existing process instead of the new one begun by Novo, and no second
    // one was made.
    ASSERT_EQ(t->ClientDataSet_Avaria->recordCount(), 1);
    // an invoice of another bill is refused and the bill's own put back
    mensagens.clear();
    t->Edit_NotaFiscal->setText(s("99999"));
    t->Incluir();
    EXPECT_EQ(mensagens.texts(), QStringList{s("NF-e não pertence ao CT-e informado...")});
    // The refused number is replaced by the bill's own invoice, padded to eight digits, so the
    // user can go on from there.
    EXPECT_EQ(t->Edit_NotaFiscal->text(), "00005001");
    // nothing was added: the total is still the stored one
    EXPECT_EQ(t->Edit_ValorTotal->text(), "180,00");
}

// The answer decides whether the payable is created, not whether the receipt comes out: the test
// ends with two receipts, one from each answer.
TEST_F(TelaDeAvaria, printingAsksFinanceAndPrintsTheReceiptEitherWay)
{
    auto t = tela();
    // answered No: nothing sent, the receipt still printed, awaiting the posting
    mensagens.answerNo();
    t->Imprimir();
    ASSERT_EQ(recibos.size(), 1);
    EXPECT_EQ(service::linhaDaSituacao(recibos[0].situacao, recibos[0].pagamento), s("AGUARDANDO LANÇAMENTO NO FINANCEIRO"));
    EXPECT_EQ(recibos[0].linhas.size(), 1);
    EXPECT_EQ(recibos[0].nomeDoIndenizado.isEmpty(), false);
    // Yes: the payable is created and the receipt reads what the server stored
    mensagens.clear();
    mensagens.answerYes();
    t->Imprimir();
    ASSERT_EQ(recibos.size(), 2);
    // Looked up with contains and not compared as the whole list, because the question is recorded
    // along with it.
    EXPECT_TRUE(mensagens.texts().contains(s("Lançamento da Avaria no Contas a Pagar foi efetuado com sucesso...")));
    EXPECT_EQ(recibos[1].situacao, "AGUARDANDO PAGAMENTO");
    // Once sent to finance, the process takes no more invoices, so that its value can't drift away
    // from the payable.
    EXPECT_FALSE(t->Button_Incluir->isEnabled());
    // awaiting payment, unpaid: deleted through the server with its payable
    mensagens.clear();
    mensagens.answerYes();
    t->Deletar();
    EXPECT_EQ(mensagens.texts().last(), s("Avaria Excluida com Sucesso..."));
    // The demo has one process, so an empty table means that this one was deleted.
    EXPECT_EQ(v(s("Select Count(*) from Avaria")), "0");
}

TEST_F(TelaDeAvaria, withoutThePostingRuleNothingIsSentAndZeroIsRefused)
{
    // Without an account in the rule for "AVARIA" in this branch, a payable would have nowhere to
    // be posted.
    db->exec(s("Update LancamentoAutomaticoContaECusto set IdPlanoDeConta=NULL where Filial='01' and TipoDeLancamento='AVARIA'"));
    auto t = tela();
    t->Imprimir();
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_TRUE(mensagens.texts().first().startsWith(s("OBS: Ainda não foi definido uma conta contabil")));
    EXPECT_TRUE(recibos.isEmpty());
    // The process stays open and no receipt comes out, so the user can print again once the rule
    // is defined.
    EXPECT_EQ(v(s("Select Situacao from Avaria")), "ABERTA");
    db->exec(s("Update AvariaNFe set Valor=0"));
    db->exec(s("Update Avaria set ValorDaIndenizacao=0"));
    // The amounts were set to zero straight in the database, so the open processes are read again
    // for the form to see them.
    t->AbreAvarias(s("Abertas"));
    mensagens.clear();
    t->Imprimir();
    // The posting rule is still undefined here, yet the amount is the one thing complained about:
    // the value is checked first.
    EXPECT_EQ(mensagens.texts(), QStringList{s("Valor Inválido para o campo (Valor da Indenização)...")});
}

TEST(ReciboDeAvaria, stateLinesLogoAndTheAmountInWords)
{
    struct Caso { const char *situacao; QDateTime pagamento; const char *linha; };
    // The last row has a state that the function doesn't know, for which it gives the bare label.
    // The payment date is joined to the text in the row where the payment was made.
    const Caso casos[] = {{"ABERTA", {}, "AGUARDANDO LANÇAMENTO NO FINANCEIRO"},
                          {"AGUARDANDO PAGAMENTO", {}, "AGUARDANDO PAGAMENTO"},
                          {"PAGAMENTO EFETUADO", QDateTime(QDate(2026, 12, 21), QTime(0, 0)), "PAGAMENTO EFETUADO EM 21/12/2026"},
                          {"OUTRA", {}, "Situação"}};
    for (const Caso &c : casos)
        EXPECT_EQ(service::linhaDaSituacao(s(c.situacao), c.pagamento), s(c.linha)) << c.situacao;
    // The logo is chosen by a part of the company name, with blanks around it ignored. The result
    // is the logo's own name, whose case may differ from the company's, and it is empty when no
    // logo applies.
    EXPECT_EQ(service::logoDoReciboDeAvaria(s(" RODOVIARIO KDW ")), "KDW");
    EXPECT_EQ(service::logoDoReciboDeAvaria(s("VRK TRANSPORTES")), "Vrk");
    EXPECT_TRUE(service::logoDoReciboDeAvaria(s("OUTRA FIRMA")).isEmpty());

    service::ReciboAvaria r;
    r.razaoSocial = s("TRANSPORTADORA DEMO LTDA");
    r.filial = s("01");
    r.lancamento = s("000000000001");
    r.situacao = s("ABERTA");
    r.valorDaIndenizacao = 180;
    const print::PageDocument sem = service::reciboDeAvaria(r);   // no damaged invoice: header and footer only
    ASSERT_EQ(sem.pages.size(), 1);
    const QStringList t = textos(sem, 0);
    EXPECT_TRUE(t.contains(s("PROCESSO DE INDENIZAÇÃO Nº 01-000000000001")));
    EXPECT_TRUE(t.contains(s("Recebi da empresa, TRANSPORTADORA DEMO LTDA")));
    // Just the start is compared, because the amount in words goes on after "CENTO E OITENTA".
    EXPECT_TRUE(std::any_of(t.cbegin(), t.cend(), [](const QString &x) { return x.startsWith(s("a quantia de R$ 180,00 (CENTO E OITENTA")); }));
    // With one damaged invoice the same record prints its number as well.
    r.linhas = {{s("00005001"), 1, 180, s("CAIXA")}};
    EXPECT_TRUE(textos(service::reciboDeAvaria(r), 0).contains(s("00005001")));
}

} // namespace

namespace {

// Builds one report line, which is one invoice of a process. The value is the indemnity of the
// whole process, so lines of the same process repeat it.
service::LinhaDeAvaria avaria(const char *filial, const char *lancamento, const char *nota, double valor)
{
    service::LinhaDeAvaria l;
    l.filial = s(filial);
    l.sigla = s("SPO");
    l.lancamento = s(lancamento);
    l.notaFiscal = s(nota);
    l.valorDaIndenizacao = valor;
    return l;
}

TEST(RelatorioDeAvarias, aProcessWithTwoInvoicesCountsOnceInBothTotals)
{
    // Process 1 of branch 01 has two lines of 180 and counts once: 180 + 20 = 200. Branch 02 uses
    // the same process number for another process of 50, so a process has to be told apart by
    // branch and number together. The grand total is 250.
    const QList<service::LinhaDeAvaria> linhas{avaria("01", "000000000001", "00005001", 180), avaria("01", "000000000001", "00005002", 180),
                                               avaria("01", "000000000002", "00006001", 20), avaria("02", "000000000001", "00007001", 50)};
    const service::TotaisDeAvarias t = service::totaisDeAvarias(linhas);
    ASSERT_EQ(t.porFilial.size(), 2);
    EXPECT_DOUBLE_EQ(t.porFilial[0].second, 200.0);
    EXPECT_DOUBLE_EQ(t.porFilial[1].second, 50.0);
    EXPECT_DOUBLE_EQ(t.geral, 250.0);
    service::FiltrosDeAvarias f;
    // Start and end are both set, as the period has two ends even when it covers one day.
    f.inicio = f.fim = QDate(2026, 12, 18);
    const QStringList itens = textos(service::relatorioDeAvarias(linhas, f), 0);
    EXPECT_EQ(itens.count(s("180,00")), 2);   // each line still shows its process's indemnity
    EXPECT_TRUE(itens.contains(s("200,00")));
    EXPECT_TRUE(itens.contains(s("250,00")));
    EXPECT_TRUE(itens.contains(s("Indenizado TODOS")));

    // the statement's conditions follow the choices, every value bound
    f.avariaEmitida = s("01 SPO");
    f.situacao = s("ABERTA");
    const service::ConsultaDeAvarias q = service::consultaDeAvarias(f);
    EXPECT_TRUE(q.sql.contains(s(" and A.Filial=:Filial ")));
    // The other branch choice was left alone, and a choice that isn't made adds no condition.
    EXPECT_FALSE(q.sql.contains(s("FilialLancamento=:FilialLancamento ")));
    // This order brings the lines of one branch, and within it of one process, next to each other,
    // which a report broken down by branch needs.
    EXPECT_TRUE(q.sql.endsWith(s(" Order by A.Filial,A.Lancamento,A.FilialLancamento,A.Controle ")));
}

TEST_F(TelasDoAtendimento, damageReportPreviewsTheDemoAndACancelledLookUpUnchecksTheBox)
{
    service::TForm_AvariaRelatorio tela(licenca());
    // An empty text is what the customer look-up gives back when it is cancelled.
    tela.consultaCliente = [] { return QString(); };
    tela.CheckBox_EspecificarIndenizado->setChecked(true);
    // setChecked() doesn't send the clicked signal, so the handler is called by hand.
    tela.EspecificarIndenizadoClick();
    EXPECT_FALSE(tela.CheckBox_EspecificarIndenizado->isChecked());
    // With no customer chosen, a filter left on would look for an empty one, so the box and the
    // filter have to go off together.
    EXPECT_FALSE(tela.filtros().especificarIndenizado);
    const std::optional<print::PageDocument> d = tela.MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(textos(*d, 0).contains(s("00005001")));
    EXPECT_TRUE(textos(*d, 0).contains(s("Total Geral de Avarias")));
}

// Builds a complaint from days of December 2026. A conclusao of 0 leaves the conclusion date null,
// which means that the complaint is still open.
service::LinhaDeReclamacao reclamacao(const char *filial, const char *codigo, int dia, int conclusao)
{
    service::LinhaDeReclamacao l;
    l.filial = s(filial);
    l.sigla = s(filial) == QLatin1String("01") ? s("SPO") : s("CPS");
    l.codigo = s(codigo);
    l.descricao = s("TIPO ") + s(codigo);
    l.controle = s("000000000001");
    l.razaoSocial = s("CLIENTE");
    l.data = QDateTime(QDate(2026, 12, dia), QTime(0, 0));
    if (conclusao > 0)
        l.dataDaConclusao = QDateTime(QDate(2026, 12, conclusao), QTime(0, 0));
    return l;
}

TEST(RelatorioDeReclamacoes, daysHeadingsPagesAndShares)
{
    const QDate referencia(2026, 12, 18);
    // A concluded complaint counts the days to its conclusion, 12 - 10 = 2, and the reference date
    // plays no part.
    EXPECT_EQ(service::diasDaReclamacao(reclamacao("01", "001", 10, 12), referencia), 2);
    // An open one counts up to the reference date, 18 - 13 = 5.
    EXPECT_EQ(service::diasDaReclamacao(reclamacao("01", "001", 13, 0), referencia), 5);

    // Sorted by branch and then by type, the order in which the headings are expected on the page.
    QList<service::LinhaDeReclamacao> linhas{reclamacao("01", "001", 10, 12), reclamacao("01", "002", 11, 0), reclamacao("01", "003", 12, 0),
                                             reclamacao("02", "001", 13, 0)};
    const QList<service::ResumoDeReclamacao> resumo{{s("001"), s("TIPO 001"), 2}, {s("002"), s("TIPO 002"), 1}, {s("003"), s("TIPO 003"), 1}};
    const print::PageDocument d = service::relatorioDeReclamacoes(linhas, resumo, QDate(2026, 12, 1), QDate(2026, 12, 31), referencia, referencia);
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = textos(d, 0);
    EXPECT_LT(p1.indexOf(s("FILIAL 01-SPO")), p1.indexOf(s("001-TIPO 001")));
    EXPECT_LT(p1.indexOf(s("002-TIPO 002")), p1.indexOf(s("003-TIPO 003")));
    EXPECT_LT(p1.indexOf(s("003-TIPO 003")), p1.indexOf(s("FILIAL 02-CPS")));
    // The days are right-aligned in three characters, so the blanks are part of the text.
    EXPECT_TRUE(p1.contains(s("  2")));
    EXPECT_TRUE(p1.contains(s("  5")));
    const QStringList sumario = textos(d, 1);
    EXPECT_TRUE(sumario.contains(s("R E S U M O")));
    // The summary writes "Pág." and the pages before it "PÁG.". The comparison is case-sensitive,
    // so each check also tells which kind of page it reads.
    EXPECT_TRUE(sumario.contains(s("Pág.:   2")));
    EXPECT_TRUE(sumario.contains(s("50,000")));
    EXPECT_EQ(sumario.count(s("25,000")), 2);   // 50 + 25 + 25 = 100

    // more rows than fit on lines 9 to 70: pages 1 to 3, the summary numbered 4, the heading repeated
    linhas.clear();
    for (int i = 0; i < 130; ++i)
        linhas << reclamacao("01", "001", 10, 12);
    const print::PageDocument longo = service::relatorioDeReclamacoes(linhas, {{s("001"), s("TIPO 001"), 130}}, QDate(2026, 12, 1),
                                                                      QDate(2026, 12, 31), referencia, referencia);
    ASSERT_EQ(longo.pages.size(), 4);
    EXPECT_TRUE(textos(longo, 2).contains(s("PÁG.:   3")));
    EXPECT_TRUE(textos(longo, 2).contains(s("FILIAL 01-SPO")));
    EXPECT_TRUE(textos(longo, 3).contains(s("Pág.:   4")));
}

TEST_F(TelasDoAtendimento, complaintReportOfTheDemoPeriod)
{
    service::TForm_RelRecCliente tela(licenca());
    // The form takes its date from the server, so it is the set one and not today's.
    EXPECT_EQ(tela.dataDoServidor, kAgora.date());
    tela.DateEdit_Inicial->setDate(QDate(2000, 1, 1));
    tela.DateEdit_Final->setDate(QDate(2000, 1, 31));
    // A period without rows gives no document at all, and the message tells the user why nothing
    // opens.
    EXPECT_FALSE(tela.MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{s("Não há Registros para os Dados Informado!")});
    // This period follows the machine's date and not the server's set clock, because that is where
    // the demo's complaint is expected. One day on each side leaves room for a run around
    // midnight.
    tela.DateEdit_Inicial->setDate(QDate::currentDate().addDays(-1));
    tela.DateEdit_Final->setDate(QDate::currentDate().addDays(1));
    const std::optional<print::PageDocument> d = tela.MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(textos(*d, 0).contains(s("001-ATRASO NA ENTREGA")));
}

} // namespace
