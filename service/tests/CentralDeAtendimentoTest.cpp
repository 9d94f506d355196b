// The service centre offscreen over the in-process server with the demo: the branch combos by the
// user's level, the area switch and its buttons, the docked registers, the timed refresh, the
// client look-up's mask, the typed CNPJ check, the row colours, the title sort and a typed text
// refused where a number goes.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/CentralDeAtendimento.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace central_de_atendimento {

using namespace cv;
using service::AreaDaCentral;
using service::TForm_CentralDeAtendimento;

// The literals hold accented Portuguese, so they are decoded as UTF-8; comparisons with captions
// such as "Previsão" depend on it.
QString s(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own server fixture but opens the screen itself through abre(), because the
// screen reads the session's level and branch while it is built. A test that needs other session
// values sets them first and then calls abre().
class CentralDeAtendimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The session settings are one shared object that outlives a test. The branch, the level
        // and the CNPJ setting are changed by tests below, so they are put back to known values
        // here before each one.
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        c.Nivel = s("9");
        c.AceitaCnpjErrado = s("SIM");
        // A dialog run through this hook is answered as rejected at once; otherwise it would wait
        // for a user and the offscreen run would hang.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // the docked registers reach their servers through the session's brokers
        shell::TdmConexao &m = shell::dmConexao();
        for (auto [b, id] : {std::pair{m.ConnectionBroker_Licenca, &remote::identity::Licenca},
                             std::pair{m.ConnectionBroker_Coleta, &remote::identity::Coleta},
                             std::pair{m.ConnectionBroker_Operacional, &remote::identity::Operacional},
                             std::pair{m.ConnectionBroker_Faturamento, &remote::identity::Faturamento},
                             std::pair{m.ConnectionBroker_Comercial, &remote::identity::Comercial},
                             std::pair{m.ConnectionBroker_OperacionalCadastro, &remote::identity::OperacionalCadastro}})
            b->setConnection(&f->socket(*id));
    }
    // The order matters: the screen was built on brokers that belong to the fixture, so it is
    // destroyed before the fixture is.
    void TearDown() override
    {
        tela.reset();
        ui::setModalRunner({});
        f.reset();
    }
    // Builds a new screen from the present session settings and drops the previous one. A
    // reference returned by an earlier call is dangling afterwards, so a test that opens twice
    // must go on with the new one.
    TForm_CentralDeAtendimento &abre()
    {
        tela = std::make_unique<TForm_CentralDeAtendimento>(&f->broker(remote::identity::Coleta), &f->broker(remote::identity::Operacional),
                                                            &f->broker(remote::identity::Licenca),
                                                            &f->broker(remote::identity::Faturamento));
        // The unique_ptr owns the screen. With delete-on-close left on, closing it would free it
        // once and the pointer would free it again.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        return *tela;
    }
    // Walks the whole result from the first row and collects one column, trimmed so that padded
    // values compare with plain text. It leaves the dataset at its end, so a test that needs a
    // certain row must move there again. An empty result gives an empty list.
    static QStringList controles(data::ClientDataSet *ds, const char *campo = "Controle")
    {
        QStringList r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QLatin1String(campo))->asString().trimmed();
        return r;
    }
    // Picks a radio button by its caption, so the tests do not depend on button ids. A caption
    // that matches no button changes nothing.
    static void marca(QButtonGroup *g, const char *texto)
    {
        for (QAbstractButton *b : g->buttons())
            if (b->text() == s(texto))
                b->setChecked(true);
    }

    // Declared before the fixture that takes its options, so it is built earlier and destroyed
    // later than the server using it.
    test::BancoDoTeste banco{"cvcentt_"};
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<TForm_CentralDeAtendimento> tela;
    // As a member it exists before SetUp runs, so messages raised while the screen is being built
    // are recorded too.
    ui::RecordingMessageSink mensagens;
};

// The level decides whether the branch choosers can be changed, and the session's branch decides
// what they show at first.
TEST_F(CentralDeAtendimento, branchCombosFollowTheLevelAndTheSessionBranch)
{
    struct Caso { const char *nivel, *filial, *mostrada; bool habilitada; };
    // Level 1 locks the choosers, levels 8 and 9 leave them open. Branch 77 is in no list, so the
    // choosers fall back to item 0, "TODAS", and with level 1 they stay locked there.
    const Caso casos[] = {{"1", "01", "01-", false}, {"9", "01", "01-", true}, {"8", "02", "02-", true}, {"1", "77", "TODAS", false}};
    for (const Caso &k : casos) {
        shell::Config().Nivel = s(k.nivel);
        shell::Config().Filial = s(k.filial);
        TForm_CentralDeAtendimento &t = abre();
        // The pickup, delivery and attendance choosers and both ends of the quotation range must
        // follow the same rule.
        for (QComboBox *c : {t.ComboBox_ColetaFilial, t.ComboBox_REFilial, t.ComboBox_AtendFilial, t.ComboBox_CotFilialInicial,
                             t.ComboBox_CotFilialFinal}) {
            EXPECT_TRUE(c->currentText().startsWith(s(k.mostrada))) << k.nivel << "/" << k.filial << " " << c->objectName().toStdString() << " " << c->currentText().toStdString();
            EXPECT_EQ(c->isEnabled(), k.habilitada) << k.nivel << " " << c->objectName().toStdString();
            EXPECT_EQ(c->itemText(0), s("TODAS"));
        }
    }
    // the first item of a chooser: every branch
    shell::Config().Nivel = s("9");
    shell::Config().Filial = s("01");
    TForm_CentralDeAtendimento &t = abre();
    t.ComboBox_REFilial->setCurrentIndex(0);
    // With the period filter off, the demo's rows are found whatever day the test runs.
    t.CheckBox_REUsarPeriodo->setChecked(false);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Entrega));
    EXPECT_TRUE(controles(t.ClientDataSet_RE).contains(s("000000009104")));   // still at branch 02
}

// Also checks that opening the screen looks up the branch's pickup form and warns when there is
// none.
TEST_F(CentralDeAtendimento, theDeliveryAreaHasNoNewNorDeleteAndTheSessionsFormIsRead)
{
    TForm_CentralDeAtendimento &t = abre();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();   // the demo branch has its pickup form
    EXPECT_TRUE(t.Panel_Coleta->isVisible());
    EXPECT_TRUE(t.Button_Novo->isEnabled());
    t.mostraArea(AreaDaCentral::Entrega);
    EXPECT_TRUE(t.Panel_RE->isVisible());
    EXPECT_FALSE(t.Panel_Coleta->isVisible());
    EXPECT_FALSE(t.Button_Novo->isEnabled());
    EXPECT_FALSE(t.Button_Excluir->isEnabled());
    QTest::keyClick(&t, Qt::Key_F5);   // does nothing there
    // Going to another area has to enable the two buttons again; the delivery area must not leave
    // them off for good.
    t.mostraArea(AreaDaCentral::Atendimento);
    EXPECT_TRUE(t.Button_Novo->isEnabled());
    EXPECT_TRUE(t.Button_Excluir->isEnabled());

    shell::Config().Filial = s("77");
    // Emptied so that the exact comparison below sees just what opening the second screen reports.
    mensagens.messages.clear();
    abre();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Não há um formulário e série de coleta cadastrado para esta Filial")});
}

// Docking is checked with plain widgets in place of the real registers, so only the creation,
// placing and replacing are under test.
TEST_F(CentralDeAtendimento, f12DocksAFreshRegisterReplacingTheOneBefore)
{
    TForm_CentralDeAtendimento &t = abre();
    int criados = 0;
    // The widget is given the panel it receives as parent; the parent check below relies on this.
    // The counter tells a newly made register from a reused one.
    t.criaCadastro = [&](AreaDaCentral a, QWidget *dono) {
        ++criados;
        auto *w = new QWidget(dono);
        w->setObjectName(a == AreaDaCentral::Atendimento ? s("Form_RelatorioReclamacoesClientes") : s("outro"));
        return w;
    };
    t.mostraArea(AreaDaCentral::Atendimento);
    QTest::keyClick(&t, Qt::Key_F12);
    // A QPointer becomes null when its widget is deleted, which lets the test see that the second
    // F12 destroyed the first register and did not just hide it.
    QPointer<QWidget> primeiro = t.cadastroDocado(AreaDaCentral::Atendimento);
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->parentWidget(), t.Panel_Atend);
    // The register fills the panel's inner area less a margin of 10 pixels on each side.
    EXPECT_EQ(primeiro->geometry(), t.Panel_Atend->contentsRect().adjusted(10, 10, -10, -10));
    EXPECT_TRUE(primeiro->isVisible());
    QTest::keyClick(&t, Qt::Key_F12);
    EXPECT_EQ(criados, 2);
    EXPECT_TRUE(primeiro.isNull());
    EXPECT_NE(t.cadastroDocado(AreaDaCentral::Atendimento), nullptr);
    // Registers are kept by area: docking one for attendance leaves the pickup area without any.
    EXPECT_EQ(t.cadastroDocado(AreaDaCentral::Coleta), nullptr);
}

// Here the screen's own factory is used, so the registers are really built and need the session
// brokers connected in SetUp.
TEST_F(CentralDeAtendimento, theRealRegistersDockInEachArea)
{
    TForm_CentralDeAtendimento &t = abre();
    const std::pair<AreaDaCentral, const char *> areas[] = {{AreaDaCentral::Coleta, "TForm_ColetaCadastro"},
                                                            {AreaDaCentral::Entrega, "TForm_RelacaoDeEntregaNovo"},
                                                            {AreaDaCentral::Atendimento, "TForm_RelatorioReclamacoesClientes"},
                                                            {AreaDaCentral::Cotacao, "TForm_CotacaoDeFrete"}};
    for (const auto &[area, classe] : areas) {
        t.mostraArea(area);
        t.Detalhe();
        QWidget *w = t.cadastroDocado(area);
        ASSERT_NE(w, nullptr) << classe;
        // The meta-object's class name carries its namespace, so only the end of it is compared.
        EXPECT_TRUE(QByteArray(w->metaObject()->className()).endsWith(classe)) << w->metaObject()->className();
        // A docked register must be a child inside the panel and not a window of its own.
        EXPECT_FALSE(w->isWindow()) << classe;
    }
}

// The interval is typed in minutes and the timer runs in milliseconds, so "1" becomes 60000.
TEST_F(CentralDeAtendimento, theTimerRefreshesEveryIntervalUntilUnchecked)
{
    TForm_CentralDeAtendimento &t = abre();
    EXPECT_FALSE(t.Timer->isActive());
    t.Edit_Atualiza->setText(s("1"));
    t.CheckBox_Atualiza->setChecked(true);
    EXPECT_TRUE(t.Timer->isActive());
    EXPECT_EQ(t.Timer->interval(), 60000);
    // a text that is no number keeps the interval
    t.Edit_Atualiza->setText(s("x"));
    // Called directly because setText does not bring the user's leaving of the box with it. "x"
    // cannot be read as a number, so the 60000 set before must survive.
    t.AjustaIntervalo();
    EXPECT_EQ(t.Timer->interval(), 60000);
    // The quotations have not been searched yet, so finding them open afterwards proves that the
    // tick did it.
    EXPECT_FALSE(t.ClientDataSet_Cotacao->active());
    // Fires the timer's signal in place, without waiting a minute. The direct connection makes the
    // handlers finish before the next line. One tick must refresh all four areas, not just the one
    // on show.
    QMetaObject::invokeMethod(t.Timer, "timeout", Qt::DirectConnection);
    for (data::ClientDataSet *d : {t.ClientDataSet_ColetaConsulta, t.ClientDataSet_RE, t.ClientDataSet_Atend, t.ClientDataSet_Cotacao})
        EXPECT_TRUE(d->active()) << d->objectName().toStdString();
    t.CheckBox_Atualiza->setChecked(false);
    EXPECT_FALSE(t.Timer->isActive());
}

// The look-up is replaced by a function returning a fixed number, so the choice of mask can be
// checked without opening the client dialog.
TEST_F(CentralDeAtendimento, theLookUpSetsTheMaskByLengthAndTheTypedCnpjIsChecked)
{
    TForm_CentralDeAtendimento &t = abre();
    t.escolheCliente = [] { return s("741.852.963-55"); };
    t.consultaCliente(t.MaskEdit_AtendCliente, t.Edit_AtendCliente);
    // "741.852.963-55" has 14 characters and gets the CPF mask; "61.234.567/0001-17" below has 18
    // and gets the CNPJ mask.
    EXPECT_EQ(t.MaskEdit_AtendCliente->editMask().source(), s("999.999.999-99;1;_"));
    EXPECT_EQ(t.MaskEdit_AtendCliente->text(), s("741.852.963-55"));
    t.escolheCliente = [] { return s("61.234.567/0001-17"); };
    t.consultaCliente(t.MaskEdit_CotCliente, t.Edit_CotCliente);
    EXPECT_EQ(t.MaskEdit_CotCliente->editMask().source(), s("99.999.999/9999-99;1;_"));
    EXPECT_FALSE(t.Edit_CotCliente->text().isEmpty());
    // An empty answer stands for a look-up closed without a choice. It must clear the name left by
    // the client chosen just before.
    t.escolheCliente = [] { return QString(); };
    t.consultaCliente(t.MaskEdit_CotCliente, t.Edit_CotCliente);
    EXPECT_TRUE(t.Edit_CotCliente->text().isEmpty());

    shell::Config().AceitaCnpjErrado = s("NAO");
    // Both focus events are sent by hand in the order a user causes them: enter, type, leave. The
    // check runs on leaving, and sending the events directly does not depend on the offscreen
    // window being active.
    QFocusEvent entra(QEvent::FocusIn), sai(QEvent::FocusOut);
    QApplication::sendEvent(t.MaskEdit_ColetaRemetente, &entra);
    // Only the last check digit differs from the number used above: 18 in place of 17.
    t.MaskEdit_ColetaRemetente->setText(s("61.234.567/0001-18"));
    QApplication::sendEvent(t.MaskEdit_ColetaRemetente, &sai);
    EXPECT_EQ(mensagens.texts(), QStringList{s("Cnpj/Cpf do Remetente não é válido!")});
    // A refused number must not bring a client's name into the box beside it.
    EXPECT_TRUE(t.Edit_ColetaRemetente->text().isEmpty());
}

// The colour rule is a plain function of the area and a field reader, so it is tested without a
// server or a screen. Several conditions can hold for one row, and the one tested last decides the
// colour.
TEST(CorDaCentral, aLaterTestWinsInEachGrid)
{
    struct Caso { AreaDaCentral area; std::map<std::string, const char *> linha; QColor cor; };
    // In the pickups a waiting order is (128,0,0). With a delivery list number it turns (0,128,0),
    // but a cancelled one is (255,0,0) even with that number. An unknown quotation situation gives
    // an invalid QColor, which is not equal to the black of a cancelled attendance.
    const Caso casos[] = {
        {AreaDaCentral::Coleta, {{"SituacaoDaColeta", "AGUARDANDO COLETAR"}}, QColor(128, 0, 0)},
        {AreaDaCentral::Coleta, {{"SituacaoDaColeta", "AGUARDANDO COLETAR"}, {"RelacaoDeEntrega", "00000002"}}, QColor(0, 128, 0)},
        {AreaDaCentral::Coleta, {{"SituacaoDaColeta", "CANCELADA"}, {"RelacaoDeEntrega", "00000002"}}, QColor(255, 0, 0)},
        {AreaDaCentral::Entrega, {{"Situacao", "AGUARDANDO ENTREGA"}}, QColor(128, 128, 0)},
        {AreaDaCentral::Entrega, {{"Situacao", "EM ENTREGA"}, {"DataDeEntrega", "30/12/2026"}}, QColor(0, 128, 128)},
        {AreaDaCentral::Entrega, {{"Situacao", "EM VIAGEM"}, {"SituacaoDaImpressaoDoCTRC", "CANCELADO"}}, QColor(255, 0, 0)},
        {AreaDaCentral::Atendimento, {{"Situacao", "AGUARDANDO SOLUCAO"}}, QColor(255, 0, 0)},
        {AreaDaCentral::Atendimento, {{"Situacao", "CANCELADA"}}, QColor(0, 0, 0)},
        {AreaDaCentral::Cotacao, {{"Situacao", "ABERTA"}, {"StatusCotacao", "LIBERADA"}}, QColor(0, 128, 0)},
        {AreaDaCentral::Cotacao, {{"Situacao", "BAIXADA"}, {"StatusCotacao", "BLOQUEADA"}}, QColor(128, 128, 0)},
        {AreaDaCentral::Cotacao, {{"Situacao", "OUTRA"}}, QColor()},
    };
    for (const Caso &k : casos) {
        // Stands in for the dataset: a field the case does not name reads as empty text, so each
        // case lists only the fields that matter to it.
        const QColor cor = service::corDaLinhaDaCentral(k.area, [&](const char *campo) {
            auto it = k.linha.find(campo);
            return it == k.linha.end() ? QString() : s(it->second);
        });
        EXPECT_EQ(cor, k.cor) << int(k.area) << " " << k.linha.begin()->second;
    }
}

// The delegate is painted into an image and one pixel is read, because the colour of a selected
// row can't be asked of the grid.
TEST_F(CentralDeAtendimento, theSelectedRowIsPaintedOnLightBlueAndTitlesSort)
{
    TForm_CentralDeAtendimento &t = abre();
    t.mostraArea(AreaDaCentral::Entrega);
    t.CheckBox_REUsarPeriodo->setChecked(false);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Entrega));
    ASSERT_GT(t.ClientDataSet_RE->recordCount(), 1);

    QStyleOptionViewItem o;
    o.initFrom(t.DBGrid_RE);
    o.rect = QRect(0, 0, 80, 20);
    // The state is set by hand, so no row needs to be selected in the grid itself.
    o.state |= QStyle::State_Selected | QStyle::State_Enabled;
    QImage img(80, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    t.DBGrid_RE->itemDelegate()->paint(&p, o, t.DBGrid_RE->model()->index(0, 3));
    // The painter is ended before the image is read, so that the drawing is complete.
    p.end();
    // The sample is taken near the corner, where the background shows and the cell's text is
    // unlikely to be.
    EXPECT_EQ(QColor(img.pixel(2, 2)), service::kCorDaLinhaSelecionada);

    const int previsao = 5;
    // Guards the fixed column number: if the columns are rearranged, the test stops here and does
    // not go on to sort by another one.
    ASSERT_EQ(t.DBGrid_RE->model()->headerData(previsao, Qt::Horizontal).toString(), s("Previsão"));
    emit t.DBGrid_RE->horizontalHeader()->sectionClicked(previsao);
    // The second field orders the rows that share the same forecast.
    EXPECT_EQ(t.ClientDataSet_RE->indexFieldNames(), s("PrevisaoDeEntrega;DataDeEmissao"));
    emit t.DBGrid_RE->horizontalHeader()->sectionClicked(7);   // the column without field
    EXPECT_EQ(t.ClientDataSet_RE->indexFieldNames(), s("PrevisaoDeEntrega;DataDeEmissao"));
}

// The grid counts rows from 0 and recNo from 1. From row 0, two F11 lead to record 3 and row 2,
// and one F9 goes back to record 2 and row 1.
TEST_F(CentralDeAtendimento, f9AndF11MoveTheResultAndTheGridsSelectionTogether)
{
    TForm_CentralDeAtendimento &t = abre();
    t.mostraArea(AreaDaCentral::Entrega);
    t.CheckBox_REUsarPeriodo->setChecked(false);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Entrega));
    // Two steps forward from the first row need at least three rows.
    ASSERT_GT(t.ClientDataSet_RE->recordCount(), 2);
    t.DBGrid_RE->selectRow(0);
    // Gives -1 unless exactly one row is selected, so a selection that grows and does not move
    // fails the test.
    const auto linhaSelecionada = [&] {
        const QModelIndexList l = t.DBGrid_RE->selectionModel()->selectedRows();
        return l.size() == 1 ? l.first().row() : -1;
    };
    QTest::keyClick(&t, Qt::Key_F11);
    QTest::keyClick(&t, Qt::Key_F11);
    EXPECT_EQ(t.ClientDataSet_RE->recNo(), 3);
    EXPECT_EQ(linhaSelecionada(), 2);
    QTest::keyClick(&t, Qt::Key_F9);
    EXPECT_EQ(t.ClientDataSet_RE->recNo(), 2);
    EXPECT_EQ(linhaSelecionada(), 1);
}

// A refusal must come before the server is asked, which shows in the result staying closed.
TEST_F(CentralDeAtendimento, aTypedTextWhereANumberGoesIsRefusedBeforeAnyCall)
{
    TForm_CentralDeAtendimento &t = abre();
    // The text begins with a digit, but the box accepts it only if the whole of it is a number.
    t.Edit_CtrcDe->setText(s("1 or 1=1"));
    EXPECT_FALSE(t.pesquisa(AreaDaCentral::Entrega));
    EXPECT_EQ(mensagens.texts(), QStringList{s("Digite apenas número para este campo!")});
    EXPECT_FALSE(t.ClientDataSet_RE->active());
    // the numbers as typed, found at their stored width; the pickup of the demo in the pickups
    t.Edit_CtrcDe->setText(s("9101"));
    t.Edit_CtrcAte->setText(s("9101"));
    t.CheckBox_REUsarPeriodo->setChecked(false);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Entrega));
    const QStringList numeros = controles(t.ClientDataSet_RE, "Conhecimento");
    EXPECT_FALSE(numeros.isEmpty());
    // The typed 9101 is stored as eight digits, 00009101, and each row found must carry it. The
    // check for an empty list above is needed because 0 equals 0 here.
    EXPECT_EQ(numeros.count(s("00009101")), numeros.size()) << numeros.join(u',').toStdString();
    marca(t.RadioGroup_Coleta, "Pendente");
    t.CheckBox_ColetaUsarPeriodo->setChecked(false);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Coleta));
    EXPECT_TRUE(controles(t.ClientDataSet_ColetaConsulta).contains(s("000000009201")));
}

// Moving in the delivery result loads the bill of the row arrived at, and the list tab is shown or
// hidden with it.
TEST_F(CentralDeAtendimento, eachDeliveryRowLoadsItsBillAndTheListTabOnlyForTheWaitingOnes)
{
    TForm_CentralDeAtendimento &t = abre();
    t.mostraArea(AreaDaCentral::Entrega);
    t.CheckBox_REUsarPeriodo->setChecked(false);
    t.ComboBox_REFilial->setCurrentIndex(0);
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Entrega));
    struct Caso { const char *controle; bool aba; };
    // The row without the tab comes first, so the next ones prove that the tab comes back after
    // being hidden.
    for (const Caso k : {Caso{"000000009104", false}, Caso{"000000009105", true}, Caso{"000000009103", true}}) {
        // The control number is searched together with its branch, since the chooser at item 0 has
        // brought in the rows of more than one.
        ASSERT_TRUE(t.ClientDataSet_RE->locate(s("FilialLancamento;Controle"), QVariantList{s("02"), s(k.controle)})) << k.controle;
        EXPECT_EQ(t.PageControl_Cnh->isTabVisible(8), k.aba) << k.controle;
        ASSERT_TRUE(t.ClientDataSet_Ctrc->active()) << k.controle;
        EXPECT_EQ(t.ClientDataSet_Ctrc->fieldByName(s("Controle"))->asString().trimmed(), s(k.controle));
        EXPECT_EQ(t.CtrcNf->recordCount(), 1) << k.controle;
    }
    // Confirms that index 8, used in the loop, is the delivery list tab.
    EXPECT_EQ(t.PageControl_Cnh->tabText(8), s("Relação de Entrega"));
    // The three choices exclude one another, and the title of the shared box follows the one that
    // is checked.
    t.RadioButton_Obs->setChecked(true);
    EXPECT_EQ(qobject_cast<QGroupBox *>(t.GroupBox_HistoricoCtrc)->title(), s("Observação do CTRC"));
    EXPECT_FALSE(t.RadioButton_Historico->isChecked());
    t.RadioButton_Alteracoes->setChecked(true);
    EXPECT_EQ(qobject_cast<QGroupBox *>(t.GroupBox_HistoricoCtrc)->title(), s("Alterações no CTRC"));
    EXPECT_FALSE(t.RadioButton_Obs->isChecked());
}

} // namespace central_de_atendimento
