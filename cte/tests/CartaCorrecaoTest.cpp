// The paper correction letter on the in-process server over SQLite or a fresh PostgreSQL
// database, for a fixed customer-service row: the boxes and editors, the save's count and its
// lines in one call, the print that saves only what changed, and the letter's page and PDF.
#include "cte/CartaCorrecao.h"
#include "cte/LinhaDoAtendimento.h"
#include "cte/tests/TelaNoBanco.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Drives the correction-letter form through Salvar() and Imprimir(), reaching its boxes and
// editors by field code. The table kCamposDaCarta supplies the fields and their order, which the
// corrections, the history lines and the printed page are compared with. Salvar() appends to the
// bill's history, and Imprimir() saves first when something changed and then prints. The fixture
// replaces the preview and print hooks, so pages are collected and prints counted without a window
// or a printer. Server, database, connection and collected messages come from TelaNoBanco.
const QString kSalvouACarta = QString::fromUtf8("Dados da Carta Correção salvos com sucesso no Histórico do Conhecimento.");
const QString kNaoSalvouACarta = QString::fromUtf8("Não foi possível salvar os Dados da Carta Correção no Histórico do Conhecimento.");

// Stands in for the row the customer-service screen would pass. Branch and Controle have to match
// the bill inserted in SetUp(), because the history is read back by them. Street and city end in a
// blank on purpose: the page is expected to print "RUA DAS FLORES 120" with single spaces.
DadosDoAtendimento linhaDaCarta()
{
    DadosDoAtendimento d;
    d.FilialLancamento = QStringLiteral("01");
    d.Controle = QStringLiteral("000000000055");
    d.Conhecimento = QStringLiteral("00000055");
    d.DataDeEmissao = QDate(2026, 3, 4);
    d.CnpjResponsavelPeloFrete = QStringLiteral("61.234.567/0001-17");
    d.RazaoSocialTom = QStringLiteral("TOMADOR DA CARTA LTDA");
    d.TipoDeEnderecoTom = QStringLiteral("RUA");
    d.EnderecoTom = QStringLiteral("DAS FLORES ");
    d.NumeroTom = QStringLiteral("120");
    d.BairroTom = QStringLiteral("CENTRO");
    d.CidadeTom = QStringLiteral("CAMPINAS ");
    d.UfTom = QStringLiteral("SP");
    d.InscricaoTom = QStringLiteral("244.155.663.110");
    d.NomeContatoTom = QStringLiteral("MARIA");
    d.TelefoneTom = QStringLiteral("(19)3232-4000");
    return d;
}

// Adds to the shared database fixture one bill, a branch with long address fields and the two
// print hooks. Each test opens its own form on the same fixed row.
class TelaCartaCorrecao : public teste::TelaNoBanco {
protected:
    TelaCartaCorrecao() : TelaNoBanco("cvcartacorr_") {}
    void SetUp() override
    {
        TelaNoBanco::SetUp();
        // A skip inside the base SetUp() returns only from that function, so this one has to stop
        // by itself before it uses the server and the database.
        if (IsSkipped())
            return;
        // The server's clock is fixed because its date and time begin each history line. It does
        // not govern the page, whose date is today's.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(8, 15, 0)));
        shell::TConfig &c = shell::Config();
        // Both values end in a blank, and the page treats them differently: the company name is
        // printed without it, while the city keeps it in front of the comma.
        c.Cidade = QStringLiteral("CAMPINAS ");
        c.NomeDaInstalacao = QStringLiteral("TRANSPORTADORA DA CARTA LTDA ");
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob) VALUES ('01', '000000000055', '01', '01', '02', 'UNI', "
                                "'00000055', 'CIF')"));
        // The address is longer than the page allows, so that the cuts can be seen: the type, the
        // street and the number are all shortened when printed.
        db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj='11.222.333/0001-81', Inscricao='244.000.111.222', TipoDeEndereco='AVENIDA', "
                                "Endereco='DOS BANDEIRANTES DO NORTE PAULISTA', Numero='12345', Bairro='JARDIM ', Cidade='SUMARE ', "
                                "Uf='SP', Cep='13170-000' WHERE Filial='01'"));
        // The profile receives the entry of Form_SAC, the customer-service screen, not one named
        // after the letter.
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "VALUES ('01', '0001', '1470', '0000', 'Atendimento', 'Operacional', 'Form_SAC')"));
        // Keeps a copy of each page offered for preview and answers true, after which the form
        // goes on to print. The earlier hook is kept for TearDown().
        m_escolha = print::setPagePreviewChoiceHook([this](const print::PageDocument &d) {
            cartas << d;
            return true;
        });
        // Counts a print and reports success, without touching a printer.
        m_impressao = print::setPagePrintHook([this](const print::PageDocument &, const QString &) {
            ++impressas;
            return true;
        });
    }
    // The hooks capture this fixture, so they are taken out before it is torn down; left in place
    // they would point to a destroyed object.
    void TearDown() override
    {
        print::setPagePreviewChoiceHook(m_escolha);
        print::setPagePrintHook(m_impressao);
        TelaNoBanco::TearDown();
    }
    // The form receives a pointer to the fixture's row, which outlives it. Deletion on close is
    // off because the unique_ptr owns the form.
    std::unique_ptr<TForm_CartaCorrecao> abre()
    {
        auto t = std::make_unique<TForm_CartaCorrecao>(&linha, &f->broker(remote::identity::Operacional));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // Ticks before typing, as a user must: the editor is disabled until its box is ticked, and
    // unticking clears it.
    static void preenche(TForm_CartaCorrecao &t, int codigo, const QString &texto)
    {
        t.caixa(codigo)->setChecked(true);
        t.editor(codigo)->setText(texto);
    }
    // The first `n` fields of the screen, each with its own text.
    static void preencheOsPrimeiros(TForm_CartaCorrecao &t, int n)
    {
        // Counts by position in the table, not by code. The text carries the position, so CORRECAO
        // 10 belongs to the tenth field of the screen, whatever its code.
        for (int i = 0; i < n; ++i)
            preenche(t, kCamposDaCarta[i].codigo, QStringLiteral("CORRECAO %1").arg(i + 1));
    }
    // Ordered by Sequencia, so the list also shows the order in which the lines were recorded.
    QStringList historico()
    {
        const data::DataPacket p = db->query(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE FilialLancamento='01' "
                                                            "AND Controle='000000000055' ORDER BY Sequencia"));
        QStringList linhas;
        for (const data::Row &r : p.rows)
            linhas << r.value(0).toString();
        return linhas;
    }

    LinhaFixaDoAtendimento linha{linhaDaCarta()};
    // Pages offered for preview and prints carried out are kept apart, so a test can tell a letter
    // that was never composed from one that was not printed.
    QList<print::PageDocument> cartas;
    int impressas = 0;

private:
    print::PagePreviewChoiceHook m_escolha;
    print::PagePrintHook m_impressao;
};

QString textoDoItemDaCarta(const print::PageDocument &d, const QString &nome)
{
    const print::PageItem *i = d.pages.value(0).find(nome);
    return i ? i->text : QStringLiteral("<none>");
}

} // namespace

// Follows one box through ticking, typing, unticking and ticking again, then checks what the form
// counts as a correction and in which order.
TEST_F(TelaCartaCorrecao, theBoxesFollowTheTableTickingEnablesAndUntickingClears)
{
    auto t = abre();
    // every field of the table has its box and its editor, disabled until ticked
    for (const CampoDaCarta &k : kCamposDaCarta) {
        ASSERT_NE(t->caixa(k.codigo), nullptr) << k.codigo;
        // Only the end of the caption is compared, so whatever stands before the label is left
        // open.
        EXPECT_TRUE(t->caixa(k.codigo)->text().endsWith(QString::fromUtf8(k.rotulo)));
        EXPECT_FALSE(t->editor(k.codigo)->isEnabled());
    }
    t->show();
    // A widget gets the focus only in an active window, so the window is activated and the pending
    // events are handled before the focus is checked.
    t->activateWindow();
    QApplication::processEvents();
    t->caixa(12)->setChecked(true);
    EXPECT_TRUE(t->editor(12)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), t->editor(12));
    t->editor(12)->setText(QStringLiteral("10 CX"));
    t->caixa(12)->setChecked(false);
    EXPECT_FALSE(t->editor(12)->isEnabled());
    EXPECT_TRUE(t->editor(12)->text().isEmpty());
    // Ticking again must not bring "10 CX" back: the text was dropped, not hidden.
    t->caixa(12)->setChecked(true);
    EXPECT_TRUE(t->editor(12)->text().isEmpty());
    // Box 12 is ticked at this point, but with no text it is not a correction.
    EXPECT_TRUE(t->correcoes().isEmpty());

    // the screen's order, not the codes': 07 comes before 06; a ticked box left empty counts for nothing
    preenche(*t, 6, QStringLiteral("123.456.789"));
    preenche(*t, 7, QStringLiteral("VENDA"));
    preenche(*t, 45, QString());
    preenche(*t, 1, QStringLiteral("NOVA RAZAO"));
    // Filled in the order 6, 7, 45, 1 and returned as 1, 7, 6: the table decides the order, and 45
    // drops out because its text is empty.
    EXPECT_EQ(t->correcoes(), (QList<CorrecaoDaCarta>{{1, QStringLiteral("NOVA RAZAO")}, {7, QStringLiteral("VENDA")},
                                                      {6, QStringLiteral("123.456.789")}}));
    // the payer's panel shows the row
    EXPECT_EQ(t->Edit_RespFrete->text(), QStringLiteral("61.234.567/0001-17 TOMADOR DA CARTA LTDA"));
    EXPECT_EQ(t->Edit_InscrEstadual->text(), QStringLiteral("244.155.663.110"));
    EXPECT_EQ(t->Edit_Contato->text(), QStringLiteral("MARIA (19)3232-4000"));
}

// A letter takes from one to ten corrections. The cases stand on both sides of each limit: none
// and eleven are refused with their own warnings and write nothing, while one and ten are saved.
TEST_F(TelaCartaCorrecao, theSaveCountsTheCorrectionsAndWritesOneLinePerFieldInOneCall)
{
    const struct {
        const char *caso;
        int preenchidos;
        QStringList mensagens;
        // Serves twice: as the number of history lines expected and, when above zero, as the sign
        // that Salvar() should return true.
        int linhas;
    } casos[] = {
        {"none", 0, {avisoDaContagem(ContagemDaCarta::Nenhuma)}, 0},
        {"eleven", 11, {avisoDaContagem(ContagemDaCarta::MaisDeDez)}, 0},
        {"ten", 10, {kSalvouACarta}, 10},
        {"one", 1, {kSalvouACarta}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // History and messages are emptied for each case, and a new form is opened, so that ticks
        // and lines of one case are not counted in the next.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        mensagens.clear();
        auto t = abre();
        preencheOsPrimeiros(*t, c.preenchidos);
        EXPECT_EQ(t->Salvar(), c.linhas > 0);
        EXPECT_EQ(mensagens.texts(), c.mensagens);
        EXPECT_EQ(historico().size(), c.linhas);
    }
    // text and value editors have their own wording; date, time and user are the server's
    db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
    auto t = abre();
    // One field of each kind: code 20 is text and its line says "Foi realizada", code 18 is a
    // value and its line says "Foi emitido".
    preenche(*t, 20, QStringLiteral("RUA NOVA, 10"));
    preenche(*t, 18, QStringLiteral("25,30"));
    ASSERT_TRUE(t->Salvar());
    // The start of each line is the clock fixed in SetUp(), written as 17/12/2026 08:15:00, and
    // the user is the session's JOAO.
    EXPECT_EQ(historico(), (QStringList{QString::fromUtf8("17/12/2026 08:15:00 - Foi realizada Carta Correção pelo usuário JOAO e "
                                                          "retificado o campo Endereço do Transp. com a seguinte descrição: RUA NOVA, 10"),
                                        QString::fromUtf8("17/12/2026 08:15:00 - Foi emitido Carta Correção pelo usuário JOAO e "
                                                          "retificado o campo Valor do ICMS com a seguinte descrição: 25,30")}));
}

// A letter is recorded whole or not at all. A trigger makes one line fail after two good ones, and
// the history must still be empty.
TEST_F(TelaCartaCorrecao, aLineTheServerCannotWriteLeavesNoneOfTheLetter)
{
    // the third line of the letter fails on the server's side
    if (cv::test::onPostgres()) {
    // PostgreSQL needs a function for the trigger to call. The "C" collation makes position()
    // compare plain bytes, whatever collation the column has.
    db->exec(QStringLiteral("CREATE FUNCTION falha_da_carta() RETURNS trigger AS $$ BEGIN IF position('FALHA' in "
                            "(NEW.Historico COLLATE \"C\")) > 0 THEN RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ "
                            "LANGUAGE plpgsql"));
    db->exec(QStringLiteral("CREATE TRIGGER tr_falha_da_carta BEFORE INSERT ON ConhecimentoHistoricoNova FOR EACH ROW "
                            "EXECUTE FUNCTION falha_da_carta()"));
    } else {
    // In SQLite, ABORT undoes the failing statement but keeps earlier ones of the same
    // transaction. An empty history therefore shows that the server rolled the letter back itself.
    db->exec(QStringLiteral("CREATE TRIGGER tr_falha_da_carta BEFORE INSERT ON ConhecimentoHistoricoNova "
                            "WHEN instr(NEW.Historico, 'FALHA') > 0 BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    }
    auto t = abre();
    preenche(*t, 1, QStringLiteral("NOVA RAZAO"));
    preenche(*t, 2, QStringLiteral("RUA NOVA"));
    // The word that sets the trigger off goes into the third field, so two lines come before the
    // failure and would remain if each were stored on its own.
    preenche(*t, 3, QStringLiteral("FALHA"));
    EXPECT_FALSE(t->Salvar());
    EXPECT_EQ(mensagens.texts(), QStringList{kNaoSalvouACarta});
    EXPECT_TRUE(historico().isEmpty());
    // nor is a letter whose lines were not recorded printed
    t->Imprimir();
    // Imprimir() tries to save again, fails the same way and stops before the preview, so no page
    // was even offered.
    EXPECT_TRUE(cartas.isEmpty());
    EXPECT_TRUE(historico().isEmpty());
}

// Follows one form through several prints, with history lines and prints counted separately: the
// lines grow only when the letter changed, the prints each time it goes out.
TEST_F(TelaCartaCorrecao, printingSavesOnlyWhatChangedAndRefusesElevenLikeTheSave)
{
    auto t = abre();
    // The button is still disabled, so the test calls Imprimir() directly; after the first letter
    // is saved and printed the button is enabled.
    EXPECT_FALSE(t->Button_Imprimir->isEnabled());
    preenche(*t, 7, QStringLiteral("VENDA"));
    preenche(*t, 6, QStringLiteral("123.456.789"));
    t->Imprimir();
    EXPECT_EQ(historico().size(), 2);
    EXPECT_EQ(impressas, 1);
    EXPECT_TRUE(t->Button_Imprimir->isEnabled());
    // printed again unchanged: no line written twice
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(historico().size(), 2);
    EXPECT_EQ(impressas, 2);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    // a changed letter is saved again before it prints
    t->editor(6)->setText(QStringLiteral("987.654.321"));
    t->Imprimir();
    // One editor changed, yet both corrections are written again: two lines before, two more now.
    // The history is added to and the earlier lines stay.
    EXPECT_EQ(historico().size(), 4);
    EXPECT_EQ(mensagens.texts(), QStringList{kSalvouACarta});
    EXPECT_EQ(impressas, 3);
    // eleven are refused by the print as by the save
    mensagens.clear();
    // Fills the first eleven fields, which include the two already in use, so the total is eleven
    // and not thirteen.
    preencheOsPrimeiros(*t, 11);
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{avisoDaContagem(ContagemDaCarta::MaisDeDez)});
    // The refusal comes before both the save and the print, so neither count moves.
    EXPECT_EQ(historico().size(), 4);
    EXPECT_EQ(impressas, 3);
}

// Checks a full letter twice: item by item on the page model, then as text read back from the
// exported PDF.
TEST_F(TelaCartaCorrecao, tenCorrectionsPrintInTheScreensOrderWithTheBranchAndTheLegend)
{
    auto t = abre();
    preencheOsPrimeiros(*t, 10);   // the tenth field of the screen is code 06, after 07 to 10
    t->Imprimir();
    ASSERT_EQ(cartas.size(), 1);
    const print::PageDocument &carta = cartas.first();
    ASSERT_EQ(carta.pages.size(), 1);
    QStringList codigos;
    // The items are numbered by line of the letter, not by field code: Cod6 holds 07 and Cod10
    // holds 06.
    for (int n = 1; n <= 10; ++n) {
        codigos << textoDoItemDaCarta(carta, QStringLiteral("Cod%1").arg(n));
        EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("Irreg%1").arg(n)), QStringLiteral("CORRECAO %1").arg(n));
    }
    EXPECT_EQ(codigos, (QStringList{"01", "02", "03", "04", "05", "07", "08", "09", "10", "06"}));
    // the branch's variables with their cuts, the session's city and the date in words
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("Endereco")), QStringLiteral("AVE DOS BANDEIRANTES DO NORTE,1234"));
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("BairroMaisCep")), QStringLiteral("JARDIM - CEP 13170-000"));
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("CidadeMaisUf")), QStringLiteral("CEP SUMARE-SP"));
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("Empresa")), QStringLiteral("TRANSPORTADORA DA CARTA LTDA"));
    // The date is taken from the machine's clock, not from the one set on the server, so the
    // expected text is built with today's date.
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("Cidade")),
              QStringLiteral("CAMPINAS , ") + text::formatDate(u"dd' de 'mmmm' de 'yyyy", QDate::currentDate()));
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("RespEndereco")), QStringLiteral("RUA DAS FLORES 120"));
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("RespCidade")), QStringLiteral("CAMPINAS SP"));
    // This date is the bill's own, 4 March 2026 in the fixed row, printed day first.
    EXPECT_EQ(textoDoItemDaCarta(carta, QStringLiteral("DataDeEmissao")), QStringLiteral("04/03/2026"));

    // the PDF reads back with the addressee, the corrections and the 45 codes of the legend
    const QString pdf = print::exportPdf(carta, QDir(home.path()).filePath(QStringLiteral("carta.pdf")));
    const QString texto = test::textoDoPdf(pdf);
    for (const QString &esperado :
         {QStringLiteral("TOMADOR DA CARTA LTDA"), QString::fromUtf8("Comunicação de Irregularidades em Documento Fiscal"),
          QStringLiteral("00000055"), QStringLiteral("CORRECAO 10"), QString::fromUtf8("Retificações a serem consideradas"),
          QStringLiteral("Acusamos o recebimento da 1a. via"), QStringLiteral("244.000.111.222")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
    // The legend lists each field of the table, including those the letter does not correct.
    for (const CampoDaCarta &k : kCamposDaCarta)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(k.legenda))) << k.legenda;
}
