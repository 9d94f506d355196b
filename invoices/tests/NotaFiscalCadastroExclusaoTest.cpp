// The entry's cubage and deletions against the in-process server: the "F4" window typing lines
// and setting the bill's cubic metres and weight, the payer message, "&Sair" keeping the figures,
// a deleted line stored only with the confirm; the bill's deletion with its refusals, No storing
// nothing, and the grouping installation; the removal of an invoice row of a stored bill and of a
// new one.
#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "invoices/Cubagem.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "invoices/tests/SessaoDaEntrada.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using invoices::TForm_Cubagem;
using invoices::TForm_NotaFiscalCadastro;

namespace {

// Sender and payer of the bills typed by novaEntrada(). guardado() and the zero-factor route spell
// the same number out in their SQL, so a change here has to be repeated there or the payer's rows
// no longer match.
constexpr auto PagadorDaCubagem = "11.111.111/0001-11";

class CubagemEExclusao : public invoices::teste::SessaoDaEntrada {
protected:
    void SetUp() override
    {
        SessaoDaEntrada::SetUp();
        alfaEBeta();
    }
    // Counts the whole table without a key filter, so an expectation of 1 or 2 holds only while no
    // other bill has rows there. doConhecimento() is the count for one bill. The UTF-8 temporary
    // lives until scalar() returns, which keeps the pointer valid.
    int conta(const char *tabela)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)).toUtf8().constData()).toInt();
    }

    // Builds the real screen over the in-process brokers and shows it, because the tests check
    // focus and page changes. The pointer returned is borrowed: telas keeps the screen after the
    // test stops using it.
    TForm_NotaFiscalCadastro *tela()
    {
        auto *t = new TForm_NotaFiscalCadastro(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca),
                                               &f.broker(remote::identity::Faturamento));
        // Some tests close the screen themselves. Deleting it on close would leave telas holding a
        // dangling pointer.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->usaServidorDeCadastro(&f.broker(remote::identity::OperacionalCadastro));
        telas.emplace_back(t);
        t->resize(1200, 760);
        t->show();
        // Two passes, so that events queued while the first one runs are also delivered before the
        // test acts.
        QApplication::processEvents();
        QApplication::processEvents();
        sink.clear();   // what the screen says as it opens is not these tests' business
        return t;
    }
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    static double num(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
    static void poe(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

    // F5 with the parties, CIF/FOB and `notas` invoices typed.
    TForm_NotaFiscalCadastro *novaEntrada(const char *cifFob = "CIF", int notas = 1)
    {
        // Fields are set without an edit(), so this relies on NovoConhecimento() leaving the bill
        // open for typing. Everything stays in the client datasets until ToolButton_Confirmar is
        // clicked.
        auto *t = tela();
        t->NovoConhecimento();
        ClientDataSet *c = t->ClientDataSet_Conhecimento;
        poe(c, "CnpjRemetente", PagadorDaCubagem);
        poe(c, "CnpjDestinatario", "22.222.222/0001-22");
        poe(c, "CnpjResponsavelPeloFrete", PagadorDaCubagem);
        poe(c, "ClasseCfop", "5353");
        poe(c, "Cfop", "5353");
        poe(c, "CifFob", cifFob);
        for (int i = 1; i <= notas; ++i) {
            ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
            nf->append();
            // Zero-padded to eight digits, so the first invoice is "00000001". The cubage test
            // compares with this exact text.
            poe(nf, "NotaFiscal", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')));
            poe(nf, "Volumes", 2);
            poe(nf, "Peso", 2.5);
            poe(nf, "ValorDaNota", 10.0);
            // Each invoice is posted before the next append. The last one typed is left as the
            // current row, which is why tests that need the first call first() themselves.
            nf->post();
        }
        return t;
    }

    // A stored bill of branch 01 with two invoices, a cubage line, a remark and a group link.
    void guardado(const char *controle, const char *situacao = "AGUARDANDO IMPRESSAO", const char *erroCte = "")
    {
        // Writes straight into the tables, bypassing the screen. The bill's totals have to agree
        // with the two invoices: 10.5 + 20 = 30.5 kg, 2 + 3 = 5 volumes and 500 + 1000 = 1500. The
        // removal test relies on this when it expects 10.5 kg after invoice 1002 goes.
        const data::Params k{{QStringLiteral("C"), QLatin1String(controle)}, {QStringLiteral("S"), QLatin1String(situacao)},
                             {QStringLiteral("E"), QLatin1String(erroCte)}};
        exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, CodigoDoErroCte, DACTE, "
             "SituacaoDaImpressaoDoCtrc, Peso, Volumes, ValorDaNota, FreteTotal, DataDeCadastro) VALUES ('01', :C, '01', '01', '02', "
             "'UNI', '00000126', '11.111.111/0001-11', '22.222.222/0001-22', '11.111.111/0001-11', 'CIF', :E, '', :S, 30.5, 5, "
             "1500.0, 87.25, '2026-06-14 00:00:00')",
             k);
        exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
             "ValorDaNota) VALUES ('01', :C, '11.111.111/0001-11', '1001', '1', '01', 2, 10.5, 500.0), "
             "('01', :C, '11.111.111/0001-11', '1002', '1', '01', 3, 20.0, 1000.0)",
             k);
        exec("INSERT INTO ConhecimentoCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
             "Quantidade, MetragemCubica) VALUES ('01', :C, '001', '1001', 0.5, 0.4, 0.3, 10, 0.6)",
             k);
        exec("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', :C, '001', 'FRAGIL')", k);
        // The bill stands here on the "Antigo" side, under the key of another bill, 000000000088.
        // doConhecimento() would not find this row by the bill's own key, so the tests count it
        // with conta().
        exec("INSERT INTO ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo) "
             "VALUES ('01', '000000000088', '01', :C)",
             k);
    }
    // Opens the bill through the search controls, as a typist would. A short number is enough: "7"
    // is expected to load 000000000007, which the refusal test asserts before going on.
    TForm_NotaFiscalCadastro *carregado(const char *numero)
    {
        auto *t = tela();
        t->ComboBox_Pesquisar->setCurrentIndex(0);
        t->MaskEdit_FilialControle->setText(QStringLiteral("01"));
        t->MaskEdit_Controle->setText(QLatin1String(numero));
        t->BitBtn_PesquisarNumero->click();
        sink.clear();   // what the screen says on the way in is not these tests' business
        return t;
    }
    // Looks at one bill of branch 01 by its full twelve-digit key. Nothing is padded here, unlike
    // the number given to carregado().
    int doConhecimento(const char *tabela, const char *controle)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle='%2'")
                          .arg(QLatin1String(tabela), QLatin1String(controle))
                          .toUtf8()
                          .constData())
            .toInt();
    }

    // The typist's loop in the window: each line's measures, then leaving "Quantidade".
    static void digita(TForm_Cubagem &w, ClientDataSet *cub, std::initializer_list<std::array<double, 4>> linhas)
    {
        // The order inside each array is width, height, length, quantity. The dataset must already
        // be on a line open for typing. Each exit stores the line and opens an empty one, so
        // callers cancel that last line before moving the cursor.
        for (const auto &l : linhas) {
            poe(cub, "Largura", l[0]);
            poe(cub, "Altura", l[1]);
            poe(cub, "Comprimento", l[2]);
            poe(cub, "Quantidade", l[3]);
            // The exit handler is called directly, so the result does not depend on the window
            // really having the focus.
            w.DBEdit_QuantidadeExit();
        }
    }

};

} // namespace

TEST_F(CubagemEExclusao, measuredLinesGiveTheBillsMetresAndCubicWeightOnAceitar)
{
    auto *t = novaEntrada("CIF", 2);
    ClientDataSet *c = t->ClientDataSet_Conhecimento, *cub = t->ClientDataSet_Cubagem;
    // novaEntrada() ends on the second invoice. Going back to the first makes the first cubage
    // line belong to 00000001 and leaves F11 an invoice to move to.
    t->ClientDataSet_CnhNotaFiscal->first();
    QStringList ordens;
    // The runner answers the modal window with this function, so the click below does not wait for
    // a user. It has to exist before the click, and what the function returns becomes the dialog's
    // result.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        // A cast to a reference throws if another dialog was opened, so the test cannot carry on
        // with the wrong window.
        auto &w = dynamic_cast<TForm_Cubagem &>(d);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), "Calculo da Cubagem");
        EXPECT_EQ(w.DBNavigator_Cubagem->button(ui::DataNavigator::Insert)->text(), "&Novo F5 ");
        EXPECT_EQ(w.DBNavigator_Cubagem->button(ui::DataNavigator::Delete)->text(), "&Deletar  F8 ");
        EXPECT_EQ(w.DBNavigator_Cubagem->button(ui::DataNavigator::Next)->text(), "F11 ");
        // the window opened on a new line, typed under the current invoice
        EXPECT_EQ(cub->state(), data::DataSetState::Insert);
        // Focus is checked only when the window is active, since a test desktop may leave it
        // inactive.
        EXPECT_TRUE(w.DBEdit_Altura->hasFocus() || !w.isActiveWindow());
        digita(w, cub, {{0.5, 0.4, 0.3, 10}});
        // F11 moves to the next invoice: the next line belongs to it
        QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(w.DBEdit_Altura, &f11);
        // The line left open by digita() was started under the first invoice. Cancelling it and
        // appending again creates one under the invoice F11 moved to.
        cub->cancel();
        cub->append();
        digita(w, cub, {{1.2, 0.8, 1.0, 2}});
        // leaving an empty height ends the typing
        w.DBEdit_Altura->setText(QString());
        w.DBEdit_AlturaExit();
        EXPECT_FALSE(cub->isEditing());
        // The lines are gathered as text while the window is still up and compared after it
        // closes. QString::number() keeps six significant digits, which hides the rounding noise
        // of the products.
        for (cub->first(); !cub->eof(); cub->next())
            ordens << get(cub, "Ordem") + u'/' + get(cub, "NotaFiscal") + u'/' + QString::number(num(cub, "MetragemCubica"));
        // The button only sets the dialog's result, which the next line hands back to the code
        // that opened the window.
        w.BitBtn_Aceitar->click();
        return w.result();
    });
    t->BitBtn_Cubagem->click();
    // If the window had not opened, the captured list would be empty and the later checks would
    // mislead. The messages printed show which refusal stopped it.
    ASSERT_EQ(runner.calls(), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(ordens, (QStringList{"001/00000001/0.6", "002/00000002/1.92"}));
    // 300 is the factor used here, with no route set on the bill. The zero-factor test shows a
    // route's own cubage taking its place.
    EXPECT_EQ(t->FatorDeCubagem, 300);
    EXPECT_DOUBLE_EQ(num(c, "MetragemCubica"), 2.52);
    EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 756.0);

    // the lines are stored with the bill's confirm
    t->ToolButton_Confirmar->click();
    ASSERT_EQ(conta("CONHECIMENTO"), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(conta("ConhecimentoCubagem"), 2);
    EXPECT_DOUBLE_EQ(scalar("SELECT PesoCubado FROM CONHECIMENTO").toDouble(), 756.0);
}

// Four ways into the cubage, the button, its key and the two typed figures, meet the same refusal
// while the bill has no CIF/FOB, because the payer is not yet known.
TEST_F(CubagemEExclusao, withoutCifFobEveryCubageActionShowsThePayerMessageAndChangesNothing)
{
    auto *t = novaEntrada("");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    // No window should open. If one did, this runner would close it and count it instead of
    // leaving the test blocked, and the zero count below would fail.
    ui::ScopedModalRunner runner([](QDialog &) { return int(QDialog::Accepted); });
    const QString mensagem = QString::fromUtf8("Você precisa definir primeiro quem é o pagador do Frete!");
    struct Caso {
        const char *nome;
        std::function<void()> acao;
    } casos[] = {
        {"F4", [t] { t->BitBtn_Cubagem->click(); }},
        {"F4 key",
         [t] {
             QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
             QApplication::sendEvent(t->DBEdit_Cubagem, &f4);
         }},
        {"metres", [t, c] { poe(c, "MetragemCubica", 1.5); t->DBEdit_CubagemExit(); }},
        {"weight", [t, c] { poe(c, "PesoCubado", 90.0); t->DBEdit_PesoCubadoExit(); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both figures restart at zero for each case, so the checks after the loop see only what
        // the last case, the typed weight, left behind. Had that exit been converted, 90 kg would
        // have given 0.3 cubic metres.
        poe(c, "MetragemCubica", 0.0);
        poe(c, "PesoCubado", 0.0);
        sink.clear();
        caso.acao();
        // The whole list is compared, so a second message or a question would fail as well as a
        // missing one.
        ASSERT_EQ(sink.texts(), QStringList{mensagem});
        EXPECT_TRUE(t->DBComboBox_CifFob->hasFocus() || !t->isActiveWindow());
    }
    EXPECT_EQ(runner.calls(), 0);
    // each exit left the other figure alone
    EXPECT_DOUBLE_EQ(num(c, "MetragemCubica"), 0.0);
    EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 90.0);
    EXPECT_EQ(t->ClientDataSet_Cubagem->recordCount(), 0);
}

// Weight to metres divides by 300 and rounds to three decimals: 100 / 300 becomes 0.333. Metres to
// weight multiplies by 300.
TEST_F(CubagemEExclusao, typedMetresAndWeightFollowEachOtherAndAZeroFactorKeepsTheMetres)
{
    auto *t = novaEntrada();
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    poe(c, "PesoCubado", 100.0);
    t->DBEdit_PesoCubadoExit();
    EXPECT_DOUBLE_EQ(num(c, "MetragemCubica"), 0.333);
    // 0.0005 has more decimals than the rounded figure. The expected 0.15 shows that typed metres
    // are multiplied as they stand: rounded to three decimals first, they would give 0.3 or 0.
    poe(c, "MetragemCubica", 0.0005);
    t->DBEdit_CubagemExit();
    EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 0.15);

    // a route whose cubage is 0
    exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('11.111.111/0001-11', '001', :A)",
         {{QStringLiteral("A"), QDateTime(QDate(2026, 1, 1), QTime())}});
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, AcessarDestino, Cubagem) VALUES "
         "('11.111.111/0001-11', '001', '00001', 'NAO ESPECIFICADO', 'NAO ESPECIFICADO', 0)");
    // The reference date must fall inside the validity that starts on 1 January 2026, otherwise
    // the route with cubage 0 would not apply and 300 would be used.
    t->DataDeReferencia = QDate(2026, 6, 15);
    poe(c, "Rota", "00001");
    poe(c, "MetragemCubica", 1.25);
    poe(c, "PesoCubado", 100.0);
    // Dividing by a factor of 0 is impossible, so leaving the weight keeps the 1.25 typed. Leaving
    // the metres does multiply, and 1.25 x 0 sets the weight to 0. Neither exit shows a message.
    t->DBEdit_PesoCubadoExit();
    EXPECT_EQ(t->FatorDeCubagem, 0);
    EXPECT_DOUBLE_EQ(num(c, "MetragemCubica"), 1.25);
    t->DBEdit_CubagemExit();
    EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 0.0);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

TEST_F(CubagemEExclusao, sairAndEscapeKeepTheFiguresAndTheLinesTyped)
{
    auto *t = novaEntrada();
    ClientDataSet *c = t->ClientDataSet_Conhecimento, *cub = t->ClientDataSet_Cubagem;
    // These figures deliberately disagree with the lines typed below. Each line measures 1 cubic
    // metre, so a recalculation would show as 1 and 300, then 2 and 600.
    poe(c, "MetragemCubica", 0.9);
    poe(c, "PesoCubado", 270.0);
    for (const char *saida : {"sair", "escape"}) {
        SCOPED_TRACE(saida);
        // One runner for each visit, so calls() counts a single opening each time.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &w = dynamic_cast<TForm_Cubagem &>(d);
            w.show();
            QApplication::processEvents();
            if (QLatin1String(saida) == QLatin1String("escape")) {
                // the window put the line of the first visit into edit: F5 opens a new one
                EXPECT_EQ(cub->state(), data::DataSetState::Edit);
                QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
                QApplication::sendEvent(w.DBEdit_Altura, &f5);
                EXPECT_EQ(cub->state(), data::DataSetState::Insert);
            }
            digita(w, cub, {{1.0, 1.0, 1.0, 1}});
            if (QLatin1String(saida) == QLatin1String("sair")) {
                w.BitBtn_Sair->click();
            } else {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(w.DBEdit_Altura, &esc);
            }
            return w.result();
        });
        t->BitBtn_Cubagem->click();
        EXPECT_EQ(runner.calls(), 1);
        EXPECT_DOUBLE_EQ(num(c, "MetragemCubica"), 0.9);
        EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 270.0);
    }
    // one line from each visit; the empty line the loop opened is not kept
    QStringList linhas;
    for (cub->first(); !cub->eof(); cub->next())
        linhas << get(cub, "Ordem") + u'/' + QString::number(num(cub, "Altura"));
    // The second visit is numbered after the line kept from the first, so the lines outlive the
    // window even when it is left without accepting.
    EXPECT_EQ(linhas, (QStringList{"001/1", "002/1"})) << linhas.join(u' ').toStdString();
    EXPECT_FALSE(cub->isEditing());
}

// The line's deletion waits for the bill's confirm: nothing reaches the server before it.
TEST_F(CubagemEExclusao, aDeletedLineOfANewBillIsStoredOnlyWithTheConfirm)
{
    auto *t = novaEntrada();
    ClientDataSet *cub = t->ClientDataSet_Cubagem;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &w = dynamic_cast<TForm_Cubagem &>(d);
        w.show();
        QApplication::processEvents();
        // The first line is worth 0.6 and the second 1.92. Deleting the first makes the remaining
        // total tell which one went.
        digita(w, cub, {{0.5, 0.4, 0.3, 10}, {1.2, 0.8, 1.0, 2}});
        // Drops the empty line opened after the second measure, so first() moves between stored
        // lines only.
        cub->cancel();
        cub->first();
        // The answer is set before the key is sent, because the question is asked and answered
        // while sendEvent() runs.
        sink.answerYes();
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(w.DBEdit_Altura, &f8);
        w.BitBtn_Aceitar->click();
        return w.result();
    });
    t->BitBtn_Cubagem->click();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Deseja Excluir este item de Cubagem?")));
    // Accepting the window changed the client datasets alone. The total already reads 1.92 on
    // screen while both tables are still empty.
    EXPECT_EQ(conta("CONHECIMENTO"), 0);
    EXPECT_EQ(conta("ConhecimentoCubagem"), 0);
    EXPECT_EQ(cub->recordCount(), 1);
    EXPECT_DOUBLE_EQ(num(t->ClientDataSet_Conhecimento, "MetragemCubica"), 1.92);

    t->ToolButton_Confirmar->click();
    ASSERT_EQ(conta("CONHECIMENTO"), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(conta("ConhecimentoCubagem"), 1);
    EXPECT_DOUBLE_EQ(scalar("SELECT MetragemCubica FROM ConhecimentoCubagem").toDouble(), 1.92);
}

// Each refusal shows its message, asks nothing and leaves the stored bill whole.
TEST_F(CubagemEExclusao, theBillsDeletionIsRefusedByItsLockStatusOrAbsence)
{
    // situacaoMostrada is the status stored when the screen loads the bill. situacaoGravada, when
    // not null, is written to the table afterwards, so the screen still shows the older status.
    // carrega false leaves the screen without a bill.
    struct Caso {
        const char *nome, *situacaoMostrada, *situacaoGravada, *erroCte;
        bool carrega;
        const char *mensagem;
    } casos[] = {
        {"locked", "AGUARDANDO IMPRESSAO", nullptr, "100", true, "CT-e já enviado ao SEFAZ não pode mais ser alterado!"},
        {"nothing shown", "AGUARDANDO IMPRESSAO", nullptr, "", false, "Não existe nenhum Conhecimento selecionado para Exclusão!"},
        {"grouped", "CTRC AGRUPADO", nullptr, "", true, "Conhecimento foi Agrupado e não poderá ser Excluido"},
        {"cancelled", "AGUARDANDO IMPRESSAO", "CANCELADO", "", true, "Este Conhecimento foi Cancelado e não poderá ser Excluido!"},
        {"printed meanwhile", "AGUARDANDO IMPRESSAO", "DOCUMENTO IMPRESSO", "", true,
         "Este Conhecimento foi Impresso e não poderá ser Excluido!"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The expected counts of 2 invoices and 1 cubage line in every round depend on those rows
        // leaving with the bill. The group link has another bill's key and is removed separately.
        exec("DELETE FROM CONHECIMENTO");
        exec("DELETE FROM ConhecimentoGrupo");
        guardado("000000000007", caso.situacaoMostrada, caso.erroCte);
        auto *t = caso.carrega ? carregado("7") : tela();
        if (caso.carrega)
            ASSERT_EQ(get(t->ClientDataSet_Conhecimento, "Controle"), "000000000007");
        // Simulates another user changing the status while the bill is open here: the refusal has
        // to come from the stored status, not from the one on screen.
        if (caso.situacaoGravada)
            exec("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc=:S", {{QStringLiteral("S"), QLatin1String(caso.situacaoGravada)}});
        sink.clear();
        // With Yes as the default, a question asked by mistake would let the deletion go on and
        // its text would appear in the exact list below. It returns to No right after the call.
        sink.defaultAnswer = ui::MessageResult::Yes;
        t->DeletarConhecimento();
        sink.defaultAnswer = ui::MessageResult::No;
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_EQ(doConhecimento("CONHECIMENTO", "000000000007"), 1);
        EXPECT_EQ(doConhecimento("ConhecimentoNotaFiscal", "000000000007"), 2);
        EXPECT_EQ(doConhecimento("ConhecimentoCubagem", "000000000007"), 1);
        t->close();
    }
}

TEST_F(CubagemEExclusao, yesDeletesTheBillWithEveryDetailAndNoLeavesEverythingAsItWas)
{
    guardado("000000000007");
    auto *t = carregado("7");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    ASSERT_FALSE(c->isEmpty());
    // an unconfirmed change is not stored by the question's No
    c->edit();
    // 1.0 on screen against 87.25 in the table makes it visible whether answering No stores the
    // pending change or throws it away. It should do neither.
    poe(c, "FreteTotal", 1.0);
    c->post();
    sink.answerNo();
    t->DeletarConhecimento();
    EXPECT_EQ(sink.texts(), QStringList{"Deseja Excluir este Conhecimento?"});
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO").toDouble(), 87.25);
    EXPECT_EQ(doConhecimento("CONHECIMENTO", "000000000007"), 1);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 1.0);

    // The same bill is deleted with that change still pending. The change count of 0 afterwards
    // shows that nothing of it is left to be sent later.
    sink.answerYes();
    t->DeletarConhecimento();
    for (const char *tabela : {"CONHECIMENTO", "ConhecimentoNotaFiscal", "ConhecimentoCubagem", "ConhecimentoObservacao"})
        EXPECT_EQ(doConhecimento(tabela, "000000000007"), 0) << tabela;
    // The deletion leaves one row with the bill's key in ConhecimentoExcluido.
    EXPECT_EQ(doConhecimento("ConhecimentoExcluido", "000000000007"), 1);
    // Open but without rows: the bill's dataset is emptied, whereas the search list is closed.
    EXPECT_TRUE(c->active());
    EXPECT_TRUE(c->isEmpty());
    EXPECT_EQ(c->changeCount(), 0);
    EXPECT_FALSE(t->ClientDataSet_Pesquisa->active());
    // the grouping links of other bills are not the plain deletion's business
    EXPECT_EQ(conta("ConhecimentoGrupo"), 1);
}

TEST_F(CubagemEExclusao, theGroupingInstallationDeletesThroughTheServersGroupingDeletion)
{
    // The installation's name selects the deletion path, so it is set before the button is
    // clicked. The difference shows in the group link: this path removes it, the plain deletion
    // leaves it.
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA");
    guardado("000000000007");
    auto *t = carregado("7");
    sink.answerYes();
    t->ToolButton_Deletar->click();
    EXPECT_EQ(sink.texts(), QStringList{"Deseja Excluir este Conhecimento?"});
    EXPECT_EQ(doConhecimento("CONHECIMENTO", "000000000007"), 0);
    EXPECT_EQ(doConhecimento("ConhecimentoNotaFiscal", "000000000007"), 0);
    EXPECT_EQ(conta("ConhecimentoGrupo"), 0);
    // reopening the key shows nothing
    EXPECT_TRUE(t->ClientDataSet_Conhecimento->isEmpty());
}

TEST_F(CubagemEExclusao, removingAStoredInvoiceRowGoesThroughTheServerAndReloadsTheBill)
{
    // Run with and without the freight calculation mode. After the reload the bill is open for
    // editing only in that mode, which the isEditing() check compares with calculo.
    for (bool calculo : {false, true}) {
        SCOPED_TRACE(calculo);
        exec("DELETE FROM CONHECIMENTO");
        exec("DELETE FROM ConhecimentoGrupo");
        guardado("000000000007");
        auto *t = carregado("7");
        t->ModoCalculoDeFrete = calculo;
        // Set by hand so that the last check can prove that removing an invoice cancels the
        // calculated state.
        t->FreteCalculado = true;
        ClientDataSet *c = t->ClientDataSet_Conhecimento, *nf = t->ClientDataSet_CnhNotaFiscal;
        ASSERT_EQ(nf->recordCount(), 2);
        // The last row is invoice 1002, with 20 kg. The question must name the current row's
        // number.
        nf->last();
        sink.clear();
        sink.answerNo();
        t->BitBtn_ExcluirNFe->click();
        EXPECT_EQ(sink.texts(), QStringList{"Deseja Excluir a NF-e 1002"});
        EXPECT_EQ(doConhecimento("ConhecimentoNotaFiscal", "000000000007"), 2);

        // Ctrl+Delete in the invoice grid asks the same
        sink.answerYes();
        // A widget on a hidden page cannot take the focus, so the page with the invoice grid is
        // shown first. The ASSERT stops the test if the grid did not get it.
        t->PageControl->setCurrentIndex(2);
        t->DBGrid_NotaFiscal->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(t->DBGrid_NotaFiscal->hasFocus());
        QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        QApplication::sendEvent(t->DBGrid_NotaFiscal, &ctrlDel);
        EXPECT_EQ(sink.texts().last(), "Deseja Excluir a NF-e 1002");
        EXPECT_EQ(doConhecimento("ConhecimentoNotaFiscal", "000000000007"), 1);
        // 30.5 kg less the 20 kg of invoice 1002. The freight total stays at 87.25, so the removal
        // does not price the bill again.
        EXPECT_DOUBLE_EQ(scalar("SELECT Peso FROM CONHECIMENTO").toDouble(), 10.5);
        EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO").toDouble(), 87.25);
        EXPECT_EQ(nf->recordCount(), 1);
        EXPECT_DOUBLE_EQ(num(c, "Peso"), 10.5);
        EXPECT_EQ(c->isEditing(), calculo);
        EXPECT_FALSE(t->FreteCalculado);
        t->close();
    }
}

TEST_F(CubagemEExclusao, anInvoiceRowOfANewBillLeavesThePacketAndTheTotalsFollow)
{
    auto *t = novaEntrada("CIF", 2);
    ClientDataSet *c = t->ClientDataSet_Conhecimento, *nf = t->ClientDataSet_CnhNotaFiscal;
    // The total of the two invoices of 2.5 kg, typed by hand. Both invoices are alike, so one of
    // them remains whichever goes: 2.5 kg, 2 volumes and a value of 10.
    poe(c, "Peso", 5.0);
    nf->first();
    sink.answerYes();
    t->ExcluirNFe();
    EXPECT_EQ(nf->recordCount(), 1);
    EXPECT_DOUBLE_EQ(num(c, "Peso"), 2.5);
    EXPECT_EQ(c->fieldByName(QStringLiteral("Volumes"))->asInteger(), 2);
    EXPECT_DOUBLE_EQ(num(c, "ValorDaNota"), 10.0);
    // The row was removed from the client packet alone: the bill is still unsaved and open for
    // typing.
    EXPECT_EQ(conta("CONHECIMENTO"), 0);
    EXPECT_TRUE(c->isEditing());
}

TEST_F(CubagemEExclusao, aLockedBillLosesNoInvoiceRow)
{
    guardado("000000000007", "AGUARDANDO IMPRESSAO", "100");
    auto *t = carregado("7");
    // Yes is ready for a question that should not come. The lock is checked first, so its message
    // is the only text and both invoices stay on the server and on screen.
    sink.defaultAnswer = ui::MessageResult::Yes;
    t->ExcluirNFe();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("CT-e já enviado ao SEFAZ não pode mais ser alterado!")});
    EXPECT_EQ(doConhecimento("ConhecimentoNotaFiscal", "000000000007"), 2);
    EXPECT_EQ(t->ClientDataSet_CnhNotaFiscal->recordCount(), 2);
}
