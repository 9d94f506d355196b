// The query screen's print of the picture and its detail views on the in-process server with the
// demo database: the groups a bill allows, the tariff (or the typed-freight panel), the history,
// the invoice (or the billing block), the occurrences with the history of the selected one.
#include "appserver/db/Database.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Drives the consultation screen with keys and buttons and checks which groups and panels appear
// and what the detail datasets hold. SetUp seeds three bills with different freight, billing and
// situation; a test searches one of them first and then opens a group, because the details follow
// the bill shown. This sink records the texts and answers the questions, while a print hook
// receives the pages in place of a printer. Login and NomeFantasia in the shared configuration
// decide what the screen permits, so SetUp sets them again before each fixture test. The last test
// leaves the screen out and calls the server directly.
class MensagensDosDetalhes : public ui::MessageSink {
public:
    // Installs itself as the global sink, so messages reach it from construction on. Keep one
    // instance alive at a time, since there is a single global pointer.
    MensagensDosDetalhes() { ui::setMessageSink(this); }
    QList<bool> respostas;   // answers to questions; No once they run out
    // Takes the pointer away before the object is gone. It sets null and does not restore a sink
    // that was installed earlier.
    ~MensagensDosDetalhes() override { ui::setMessageSink(nullptr); }
    // Records the text, then replies. Each yes/no question uses up one queued answer: with {true}
    // the first question gets Yes and the second No. The empty check comes first because takeFirst
    // needs an element. Messages with other buttons get Ok and leave the queue alone.
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        if (m.buttons == ui::MessageButtons::YesNo)
            return !respostas.isEmpty() && respostas.takeFirst() ? ui::MessageResult::Yes : ui::MessageResult::No;
        return ui::MessageResult::Ok;
    }
    // Texts in the order shown, questions included. Tests clear the list to compare all of it, or
    // look at the last one.
    QStringList textos;
};

// Each test gets its own server and seeded rows. The screens are local to the test bodies and so
// are destroyed before the members they use.
class DetalhesDaConsulta : public ::testing::Test {
public:
    // Public and static, with the connection as a parameter, so that the test outside this fixture
    // can seed its own server. The defaults describe a printed bill with typed freight and no
    // tariff.
    static void ctrcEm(db::ConnectionHandle &db, const char *controle, const char *numero, const char *situacao = "DOCUMENTO IMPRESSO",
                       const char *tabela = "FRETE INFORMADO", const char *vigencia = "", const char *tarifa = "");

protected:
    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // With this name empty, F11 and F12 do nothing; the test of those keys sets it for itself.
        c.NomeFantasia.clear();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // 00000201 typed freight, not invoiced, blocked; 00000202 priced by a table and invoiced;
        // 00000203 cancelled
        ctrc("000000000021", "00000201", "DOCUMENTO IMPRESSO", "FRETE INFORMADO", "", "");
        // The table, validity and tariff given here must equal the keys of the TabelaDeFrete rows
        // below, or the tariff view has no row to show.
        ctrc("000000000022", "00000202", "DOCUMENTO IMPRESSO", "TABELA DO TESTE", "001", "00001");
        ctrc("000000000023", "00000203", "CANCELADO", "FRETE INFORMADO", "", "");
        db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) "
                                "VALUES ('901', 'AGUARDANDO COMPROVANTE DE ENTREGA ASSINADO')"));
        // Ties bill 00000201 to the block above through code 901, whose description the invoice
        // view shows.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) "
                                "VALUES ('01', '000000000021', '901')"));
        // From here each row repeats the key of the one before and adds a part: table, validity
        // 001, route 00001, tariff 00001. Bill 00000202 carries all four, which leads to the value
        // 1234.5.
        db->exec(QStringLiteral("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('TABELA DO TESTE', 'CLIENTE')"));
        db->exec(QStringLiteral("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('TABELA DO TESTE', '001')"));
        db->exec(QStringLiteral("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota) VALUES ('TABELA DO TESTE', '001', '00001')"));
        db->exec(QStringLiteral("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor, Gris) VALUES "
                                "('TABELA DO TESTE', '001', '00001', '00001', 1234.5, 0.3)"));
        // The amounts agree with each other: an invoice of 120 with 100 credited in its first
        // entry leaves the balance of 20 written in the instalment.
        db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, ValorDaFatura, SituacaoDaFatura) "
                                "VALUES ('01', '00000077', 'A', '61.234.567/0001-17', 120, 'ABERTA')"));
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                "VALUES ('01', '000000000022', '01', '00000077', 'A')"));
        db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, ValorDaDuplicata, Saldo) "
                                "VALUES ('01', '00000077', 'A', '0000001', 120, 20)"));
        // Two entries for the same instalment, the second with zero credit; the grid of entries
        // must list both.
        db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicataCC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                "CodigoDeLancamento, Credito) VALUES ('01', '00000077', 'A', '0000001', '001', '002', 100), "
                                "('01', '00000077', 'A', '0000001', '002', '002', 0)"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoHistoricoNova (FilialLancamento, Controle, Filial, Historico) VALUES "
                                "('01', '000000000022', '01', 'EMITIDO'), ('01', '000000000022', '01', 'IMPRESSO')"));
        // Two occurrences of the same bill, one day apart. Each has its own history line below,
        // joined by Filial and Lancamento, so the test can tell whose history is loaded.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, "
                                "DataDaOcorrencia, SerieDaOcorrencia, CodigoDaOcorrencia) VALUES "
                                "('01', '000000000901', '01', '000000000022', '2026-12-11 08:00:00', '001', '0000000012'), "
                                "('01', '000000000902', '01', '000000000022', '2026-12-12 08:00:00', '001', '0000000013')"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES "
                                "('01', '000000000901', '001', 'primeira'), ('01', '000000000902', '001', 'segunda')"));
    }
    // The hook set by the print test captures locals of that test by reference, so it must not
    // outlive it. Clearing it is harmless for tests that set none.
    void TearDown() override { print::setPagePrintHook({}); }
    void ctrc(const char *controle, const char *numero, const char *situacao, const char *tabela, const char *vigencia,
              const char *tarifa)
    {
        ctrcEm(db, controle, numero, situacao, tabela, vigencia, tarifa);
    }
    // Delivers a key press straight to the widget, without needing the focus. sendEvent handles it
    // before returning and does not take ownership, so the event can live on the stack.
    static void tecla(QWidget *alvo, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(alvo, &e);
    }
    // Searches by number as a user does, with Return in the edit. Short numbers are enough: "202"
    // finds 00000202.
    static void pesquisa(TForm_ConsultaCtrcVantorel &t, const char *numero)
    {
        t.Edit_Conhecimento->setText(QLatin1String(numero));
        ui::pressKey(t.Edit_Conhecimento, Qt::Key_Return);
    }
    // Finds the group's button by its object name, so the name must exist. isVisible is true only
    // while the parents are visible as well, so the screen has to be shown before this is asked.
    static bool grupoVisivel(TForm_ConsultaCtrcVantorel &t, int indice)
    {
        return t.findChild<QPushButton *>(QStringLiteral("dxNavBarGroup_%1").arg(indice))->isVisible();
    }
    // Collects a column from the first row to the last, trimmed. It moves the dataset's cursor and
    // leaves it past the last row.
    static QStringList coluna(data::ClientDataSet *ds, const char *campo)
    {
        QStringList out;
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName(QLatin1String(campo))->asString().trimmed();
        return out;
    }

    // Declared first because the connection and the broker come from it, and destroyed last for
    // the same reason.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    MensagensDosDetalhes mensagens;
};

// Writes a bill of branch 01 whose freight is charged to the sender's Cnpj. The route is 00001 for
// each bill, typed freight included, so table, validity and tariff are what tell the two kinds
// apart.
void DetalhesDaConsulta::ctrcEm(db::ConnectionHandle &db, const char *controle, const char *numero, const char *situacao,
                                const char *tabela, const char *vigencia, const char *tarifa)
{
    auto p = [](const char *n, const char *v) { return data::Param{QLatin1String(n), QLatin1String(v)}; };
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                            "CifFob, DataDeEmissao, SituacaoDaImpressaoDoCtrc, FreteTotal, Tabela, Vigencia, Rota, Tarifa) "
                            "VALUES ('01', :C, '01', '01', '02', 'UNI', :N, '61.234.567/0001-17', '77.889.900/0001-66', "
                            "'61.234.567/0001-17', 'CIF', '2026-12-10 00:00:00', :S, 120.0, :T, :V, '00001', :R)"),
             {p("C", controle), p("N", numero), p("S", situacao), p("T", tabela), p("V", vigencia), p("R", tarifa)});
}

TEST_F(DetalhesDaConsulta, printAndDetailGroupsFollowTheBillShown)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    EXPECT_FALSE(grupoVisivel(t, GrupoImpressao));
    EXPECT_FALSE(grupoVisivel(t, GrupoOutrasConsultas));
    tecla(&t, Qt::Key_F10);   // nothing shown: nothing to detail
    EXPECT_EQ(t.grupoAtivo(), GrupoConhecimento);

    // A printed bill permits both groups.
    pesquisa(t, "202");
    EXPECT_TRUE(grupoVisivel(t, GrupoImpressao));
    EXPECT_TRUE(grupoVisivel(t, GrupoOutrasConsultas));

    pesquisa(t, "203");   // cancelled: only the detail views
    EXPECT_FALSE(grupoVisivel(t, GrupoImpressao));
    EXPECT_TRUE(grupoVisivel(t, GrupoOutrasConsultas));
    // The print key is refused for the cancelled bill too, not just its button: group and panel
    // stay as they were.
    tecla(&t, Qt::Key_F8);
    EXPECT_EQ(t.grupoAtivo(), GrupoConhecimento);
    EXPECT_FALSE(t.Panel_Impressao->isVisible());
}

TEST_F(DetalhesDaConsulta, printWithAnOpenEmptyResultReturnsToThePreviousGroup)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    // F5 moves to the search by control, the group that must be active again at the end.
    tecla(&t, Qt::Key_F5);
    t.Edit_Controle->setText(QStringLiteral("999"));
    ui::pressKey(t.Edit_Controle, Qt::Key_Return);
    // The precondition of this test: the dataset is open but has no rows, unlike a screen where
    // nothing was searched yet.
    ASSERT_TRUE(t.ClientDataSet_Ctrc->active());
    // Drops whatever the failed search said, so the list below holds the print message alone.
    mensagens.textos.clear();
    tecla(&t, Qt::Key_F8);
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Não há Conhecimento Selecionado para Impressão...")});
    EXPECT_EQ(t.grupoAtivo(), GrupoControle);
    EXPECT_FALSE(t.Panel_Impressao->isVisible());
}

TEST_F(DetalhesDaConsulta, printSendsThePictureAsOnePageToTheChosenPrinter)
{
    QList<print::PageDocument> impressos;
    // Starts as true so that the later check fails if the hook never runs.
    bool painelVisivelAoImprimir = true;
    TForm_ConsultaCtrcVantorel t(licenca);
    // Receives the document in place of a printer and notes whether the print panel was visible at
    // that moment. It refers to the screen, which is why the screen is declared before it.
    print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        impressos << d;
        painelVisivelAoImprimir = t.Panel_Impressao->isVisible();
        return true;
    });
    t.show();
    pesquisa(t, "202");
    tecla(&t, Qt::Key_F8);
    ASSERT_EQ(t.grupoAtivo(), GrupoImpressao);
    EXPECT_TRUE(t.Panel_Impressao->isVisible());
    EXPECT_FALSE(t.Edit_Conhecimento->isVisible());   // the picture alone
    t.BitBtn_Imprimir->click();
    // One click gives one document with one page, and that page holds nothing but the image.
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].pages.size(), 1);
    ASSERT_EQ(impressos[0].pages[0].items.size(), 1);
    const print::PageItem &imagem = impressos[0].pages[0].items[0];
    EXPECT_EQ(imagem.kind, print::PageItem::Kind::Image);
    EXPECT_FALSE(imagem.image.isNull());
    EXPECT_FALSE(painelVisivelAoImprimir);   // the panel is not part of the picture
    // The panel is hidden just while the picture is taken and comes back afterwards.
    EXPECT_TRUE(t.Panel_Impressao->isVisible());

    // Going back restores the group from which F8 was pressed, together with its search edit.
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_VoltarImpressao"))->click();
    EXPECT_EQ(t.grupoAtivo(), GrupoConhecimento);
    EXPECT_TRUE(t.Edit_Conhecimento->isVisible());
}

TEST_F(DetalhesDaConsulta, tariffViewShowsTheTableOrTheTypedFreightPanel)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    pesquisa(t, "202");
    tecla(&t, Qt::Key_F10);
    ASSERT_EQ(t.grupoAtivo(), GrupoOutrasConsultas);
    EXPECT_FALSE(t.Panel_Imagem->isVisible());
    EXPECT_TRUE(t.Panel_TabelaPraticada->isVisible());
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Consulta de Conhecimento - TARIFA UTILIZADA"));
    EXPECT_FALSE(t.RzPanel_FreteInformado->isVisible());
    // The seeded 1234.5 is shown with a thousands point and two decimals after a comma.
    EXPECT_EQ(t.textoDoDetalhe(QStringLiteral("Valor")), QStringLiteral("1.234,50"));
    // The detail view repeats the heading of the bill, so both labels must agree.
    EXPECT_EQ(t.Label_SiglaDetalhe->text(), t.findChild<QLabel *>(QStringLiteral("Label_Sigla"))->text());
    EXPECT_EQ(t.Label_NumeroDetalhe->text(), QStringLiteral("00000202"));

    // Leaves the detail view before searching another bill.
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_VoltarOutras"))->click();
    pesquisa(t, "201");
    tecla(&t, Qt::Key_F10);
    // Bill 00000201 is marked FRETE INFORMADO and has no tariff, so the typed-freight panel takes
    // the place of the table.
    EXPECT_TRUE(t.RzPanel_FreteInformado->isVisible());
    EXPECT_FALSE(t.Panel_TabelaDeFrete->isVisible());

    t.BitBtn_Historico->click();
    EXPECT_FALSE(t.Panel_TabelaPraticada->isVisible());
    EXPECT_TRUE(t.Panel_Historico->isVisible());
    // SetUp gives 00000201 a billing block and nothing else, so these two views have nothing to
    // open.
    EXPECT_FALSE(t.BitBtn_RelacaoDeEntrega->isEnabled());
    EXPECT_FALSE(t.BitBtn_ManifestoViagem->isEnabled());
}

TEST_F(DetalhesDaConsulta, historyAndOccurrencesOfTheBill)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    pesquisa(t, "202");
    tecla(&t, Qt::Key_F10);
    t.BitBtn_Historico->click();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Consulta de Conhecimento - HISTÓRICO DO CONHECIMENTO"));
    // The lines must come in the order in which they were inserted.
    EXPECT_EQ(coluna(t.ClientDataSet_ConhecimentoHistorico, "Historico"), (QStringList{"EMITIDO", "IMPRESSO"}));

    t.BitBtn_Ocorrencias->click();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Consulta de Conhecimento - OCORRÊNCIAS COM O CONHECIMENTO"));
    ASSERT_EQ(t.ClientDataSet_CtrcOcorVantorel->recordCount(), 2);
    // Moving the cursor of the occurrences loads the history of the row it lands on: 901 gives
    // "primeira" and 902 gives "segunda".
    t.ClientDataSet_CtrcOcorVantorel->first();
    EXPECT_EQ(coluna(t.ClientDataSet_CtrcOcorenciaHst, "Historico"), QStringList{"primeira"});
    t.ClientDataSet_CtrcOcorVantorel->last();
    EXPECT_EQ(coluna(t.ClientDataSet_CtrcOcorenciaHst, "Historico"), QStringList{"segunda"});

    // another bill without occurrences leaves no history of the former one
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_VoltarOutras"))->click();
    pesquisa(t, "201");
    tecla(&t, Qt::Key_F10);
    t.BitBtn_Ocorrencias->click();
    EXPECT_EQ(t.ClientDataSet_CtrcOcorVantorel->recordCount(), 0);
    // With no occurrence to follow, the history dataset must be closed; otherwise "segunda" of the
    // former bill would still be listed.
    EXPECT_FALSE(t.ClientDataSet_CtrcOcorenciaHst->active());
}

TEST_F(DetalhesDaConsulta, invoiceViewShowsTheInvoiceOrTheBillingBlock)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    pesquisa(t, "201");
    tecla(&t, Qt::Key_F10);
    t.BitBtn_Fatura->click();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Consulta de Conhecimento - DADOS DA FATURA DO CONHECIMENTO"));
    EXPECT_TRUE(t.RzPanel_SituacaoDeFaturamento->isVisible());
    // The panel shows the beginning of the longer description seeded for code 901.
    EXPECT_EQ(t.RzPanel_SituacaoDeFaturamento->text(), QStringLiteral("AGUARDANDO COMPROVANTE DE"));
    EXPECT_FALSE(t.Panel_DadosDaFatura->isVisible());
    // A bill that is not invoiced must not open the invoice dataset.
    EXPECT_FALSE(t.ClientDataSet_CRVantorel->active());

    t.findChild<QPushButton *>(QStringLiteral("BitBtn_VoltarOutras"))->click();
    pesquisa(t, "202");
    tecla(&t, Qt::Key_F10);
    t.BitBtn_Fatura->click();
    EXPECT_FALSE(t.RzPanel_SituacaoDeFaturamento->isVisible());
    EXPECT_TRUE(t.Panel_DadosDaFatura->isVisible());
    EXPECT_EQ(t.textoDoDetalhe(QStringLiteral("Fatura")), QStringLiteral("00000077"));
    // The balance of the instalment, 120 less the 100 credited.
    EXPECT_EQ(t.textoDoDetalhe(QStringLiteral("Saldo")), QStringLiteral("20,00"));
    auto *lancamentos = t.findChild<QTableView *>(QStringLiteral("DBGrid_Lancamentos"));
    ASSERT_NE(lancamentos, nullptr);
    // The entry with zero credit counts as well.
    EXPECT_EQ(lancamentos->model()->rowCount(), 2);
    auto *ctrcs = t.findChild<QTableView *>(QStringLiteral("DBGrid_ConhecimentosDaFatura"));
    ASSERT_NE(ctrcs, nullptr);
    EXPECT_EQ(ctrcs->model()->rowCount(), 1);
}

// The bill 00000201 with rows in the tables a deletion must empty.
int linhasDoCtrc201(db::ConnectionHandle &db)
{
    // Adds up four counts. SetUp alone gives 2, the bill and its billing row; the deletion test
    // adds one row in each of the other two tables and so expects 4 before and 0 after.
    int n = 0;
    for (const char *t : {"CONHECIMENTO", "ConhecimentoAFaturar", "ConhecimentoAEmbarcar", "ConhecimentoColeta"})
        n += db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle='000000000021'")
                            .arg(QLatin1String(t)))
                 .toInt();
    return n;
}

TEST_F(DetalhesDaConsulta, deletionByMasterRemovesTheBillAndEverythingHangingOnIt)
{
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle) VALUES ('01', '01', '000000000021')"));
    db->exec(QStringLiteral("INSERT INTO ConhecimentoColeta (FilialLancamento, Controle, FilialLancamentoColeta, ControleColeta, Coleta) "
                            "VALUES ('01', '000000000021', '01', '000000000099', '00000099')"));
    ASSERT_EQ(linhasDoCtrc201(db), 4);
    // Deletion needs the Acesso broker, passed as the third argument, besides the one used for the
    // searches.
    TForm_ConsultaCtrcVantorel t(licenca, nullptr, &f.broker(remote::identity::Acesso));
    t.show();
    pesquisa(t, "201");

    // No to the question: nothing happens
    tecla(&t, Qt::Key_D, Qt::ControlModifier);
    // No answer was queued, so the sink replied No.
    EXPECT_EQ(mensagens.textos.last(), QStringLiteral("Deseja Excluir este Documento?"));
    EXPECT_EQ(linhasDoCtrc201(db), 4);

    mensagens.respostas = {true};
    tecla(&t, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(linhasDoCtrc201(db), 0);
    // After the deletion the screen shows no bill: the dataset is closed and the detail group is
    // hidden again.
    EXPECT_FALSE(t.ClientDataSet_Ctrc->active());
    EXPECT_FALSE(grupoVisivel(t, GrupoOutrasConsultas));
}

TEST_F(DetalhesDaConsulta, deletionIsRefusedToOtherLoginsOnTheScreenAndOnTheServer)
{
    TForm_ConsultaCtrcVantorel t(licenca, nullptr, &f.broker(remote::identity::Acesso));
    t.show();
    pesquisa(t, "201");
    // The login changes after the bill is already shown, so the permission has to be checked when
    // the key is pressed.
    shell::Config().Login = QStringLiteral("JOAO");
    mensagens.respostas = {true};
    tecla(&t, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("O Usuário Logado não tem permissão para Deletar Conhecimentos!"));
    // The bill and its billing row, as SetUp wrote them, are both still there.
    EXPECT_EQ(linhasDoCtrc201(db), 2);

    // a server refusal (the bill is invoiced) is the deletion's failure: nothing goes
    shell::Config().Login = QStringLiteral("MASTER");
    pesquisa(t, "202");
    // Assigns a new queue, so an answer left over from the refused attempt cannot add to it.
    mensagens.respostas = {true};
    tecla(&t, Qt::Key_D, Qt::ControlModifier);
    // The screen reports a refusal by the server with its general failure text and does not give
    // the reason.
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("Atensão...Houve um erro ao tentar Excluir este Documento!"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle='000000000022'")).toInt(), 1);
    // The dependent rows must survive too: a refused deletion may not leave the bill without its
    // two occurrences.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle='000000000022'")).toInt(), 2);
    // The bill stays on the screen after the failure.
    EXPECT_TRUE(t.ClientDataSet_Ctrc->active());
}

TEST_F(DetalhesDaConsulta, purchaseOrderAndOrderCodeKeysFindInvoicesLiterally)
{
    // The codes are chosen to expose wildcards. "C%17" is contained in OC%17 and OC%170, but as a
    // pattern it would also match OCX17 and give three. "D_9" is contained in PED_9 alone, but as
    // a pattern it would match all three orders.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                            "OrdemDeCompraAlternativo, PedidoDeCompra) VALUES "
                            "('01', '000000000021', '61.234.567/0001-17', '00005001', '1', '01', 'OC%17', 'PED-9'), "
                            "('01', '000000000022', '61.234.567/0001-17', '00005002', '1', '01', 'OCX17', 'PED_9'), "
                            "('01', '000000000022', '61.234.567/0001-17', '00005003', '1', '01', 'OC%170', 'PEDX9')"));
    TForm_ConsultaCtrcVantorel t(licenca);
    QStringList perguntas;
    QString resposta;
    // Stands in for the input dialog: it records title and question joined by a slash and returns
    // resposta, read by reference so each case can set its own text.
    t.perguntaTexto = [&](const QString &titulo, const QString &pergunta) {
        perguntas << titulo + u'/' + pergunta;
        return resposta;
    };
    t.show();

    // other installations: the keys do nothing
    resposta = QStringLiteral("C%17");
    tecla(&t, Qt::Key_F11);
    tecla(&t, Qt::Key_F12);
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(t.grupoAtivo(), GrupoConhecimento);

    // From here on the installation name enables both keys.
    shell::Config().NomeFantasia = QStringLiteral("GESTROVA");
    struct Caso {
        int tecla;
        const char *digitado;
        int notas;              // invoices listed
        const char *mensagem;   // when none
    } casos[] = {
        {Qt::Key_F11, "C%17", 2, nullptr},   // "%" literal: OCX17 stays out
        {Qt::Key_F11, "X17", 1, nullptr},
        {Qt::Key_F11, "ZZ", 0, "Ordem de Compra não Cadastrada..."},
        {Qt::Key_F12, "D_9", 1, nullptr},    // "_" literal: PED-9 and PEDX9 stay out
        {Qt::Key_F12, "QQ", 0, "Pedido não Cadastrado..."},
    };
    // The cases run on the same screen, each starting from what the former one left, so a miss
    // must also clear the earlier result.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        resposta = QString::fromUtf8(c.digitado);
        mensagens.textos.clear();
        tecla(&t, c.tecla);
        EXPECT_EQ(t.grupoAtivo(), GrupoNotaFiscal);
        EXPECT_EQ(t.ClientDataSet_Nota->recordCount(), c.notas);
        // The panel for choosing an invoice appears from two invoices on; a single one or none
        // leaves it hidden.
        EXPECT_EQ(t.Panel_MaisDeUmaNota->isVisible(), c.notas > 1);
        if (c.mensagem)
            EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8(c.mensagem)});
        else
            EXPECT_TRUE(t.ClientDataSet_Ctrc->active() && !t.ClientDataSet_Ctrc->isEmpty());
    }
    EXPECT_EQ(perguntas.first(), QString::fromUtf8("Identificação da Ordem de Compra/Digite o Ordem de Compra"));
    EXPECT_EQ(perguntas.last(), QString::fromUtf8("Identificação do Peidodo/Digite o Código do Pedido"));

    // the invoice-number search has its own statement again
    t.Edit_NotaFiscal->setText(QStringLiteral("5002"));
    ui::pressKey(t.Edit_NotaFiscal, Qt::Key_Return);
    EXPECT_EQ(t.ClientDataSet_Nota->recordCount(), 1);
    EXPECT_EQ(t.ClientDataSet_Ctrc->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), "000000000022");
    // The configuration is shared with test classes whose SetUp does not set this name, so it is
    // emptied here.
    shell::Config().NomeFantasia.clear();
}

TEST(DetalhesDaConsultaNoServidor, deletionCalledByAnotherLoginIsRefusedByTheServer)
{
    test::ServerFixtureOptions o;
    // The server runs under this identity. The login in the shell configuration plays no part,
    // because no screen is involved.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    db::ConnectionHandle db = f.connection();
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // The defaults are enough: a printed bill that is not invoiced, so the login is the one reason
    // left for a refusal.
    DetalhesDaConsulta::ctrcEm(db, "000000000021", "00000201");
    // Calls the server method directly, past the login check of the screen, to prove that the
    // server refuses by itself. The arguments are branch and control.
    EXPECT_THROW(f.broker(remote::identity::Acesso).appServer().call(QStringLiteral("ExcluiConhecimento"), {"01", "000000000021"}),
                 data::RemoteError);
    // The refusal must come before anything is removed.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle='000000000021'")).toInt(), 1);
}

} // namespace
