// The by-number screens on the in-process server with the demo database: the searches with their
// typed numbers and messages, the lists of several bills, the picture, and the keys.
#include "appserver/db/Database.h"
#include "billoflading/BaixaCtrcVantorel.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Records every message and answers questions from a queue (Yes when it runs out).
class MensagensPorNumero : public ui::MessageSink {
public:
    MensagensPorNumero() { ui::setMessageSink(this); }
    ~MensagensPorNumero() override { ui::setMessageSink(nullptr); }
    // Texts are recorded in the order shown, and only a Yes/No message takes an answer from the
    // queue. A notice in between leaves the queued answers for the next question.
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        if (m.buttons == ui::MessageButtons::YesNo) {
            // An empty queue means Yes, so a test that forgets to queue No confirms whatever is
            // asked.
            const bool sim = respostas.isEmpty() ? true : respostas.takeFirst();
            return sim ? ui::MessageResult::Yes : ui::MessageResult::No;
        }
        return ui::MessageResult::Ok;
    }
    QStringList textos;
    QList<bool> respostas;
};

// One bill for the fixture to insert. The members point to string literals, so nothing is copied
// or freed. filial is the branch that entered the bill and origem the branch of origin.
struct CtrcDaTela {
    const char *filial, *controle, *origem, *numero, *remetente, *situacao, *cifFob;
    // Number of invoices to create, from 0 up to 9: the value is also the last digit of the
    // invoice number.
    int notas;
};

// Base of the query and delivery-date tests. It rebuilds a small fixed set of bills for each test
// and offers helpers that type and press keys as a user would, so the tests go through the
// screens' own handlers.
class TelasPorNumero : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // Installation rules depend on this name and the configuration is shared by the process.
        // Clearing it keeps a test that sets an installation from influencing the next one.
        c.NomeFantasia.clear();
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        // All occurrences go along with the bills, so the tests that count ConhecimentoOcorrencia
        // start from zero.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrenciaHst"));   // the demo's ROCs
        db->exec(QStringLiteral("DELETE FROM ConhecimentoOcorrencia"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Bills 11 and 12 share the number 00000123 in different branches, which produces the list
        // of several bills. Bill 13 is not printed and bill 14 is cancelled, and the three values
        // of CifFob all occur.
        const CtrcDaTela ctrcs[] = {
            {"01", "000000000011", "01", "00000123", "61.234.567/0001-17", "DOCUMENTO IMPRESSO", "CIF", 3},
            {"02", "000000000012", "02", "00000123", "45.789.123/0001-91", "DOCUMENTO IMPRESSO", "FOB", 1},
            {"01", "000000000013", "01", "00000124", "61.234.567/0001-17", "AGUARDANDO IMPRESSAO", "CON", 1},
            {"01", "000000000014", "01", "00000125", "45.789.123/0001-91", "CANCELADO", "CIF", 0},
        };
        for (const CtrcDaTela &t : ctrcs)
            ctrc(t);
    }
    void ctrc(const CtrcDaTela &t)
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // The sender is also stored as payer, and cadastro and emission get the same date,
        // 10/12/2026. Every bill goes to branch 02.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeCadastro, DataDeEmissao, SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES (:F, :C, '01', "
                                ":O, '02', 'UNI', :N, :R, '77.889.900/0001-66', :R, :X, :E, :E, :S, 120.0)"),
                 {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("O", QLatin1String(t.origem)),
                  p("N", QLatin1String(t.numero)), p("R", QLatin1String(t.remetente)), p("X", QLatin1String(t.cifFob)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                  p("S", QLatin1String(t.situacao))});
        // Invoice i gets the number 0000471i and the value 100 times i. Bill 11 has 00004711 to
        // 00004713 worth 100, 200 and 300; 00004711 is therefore on bills 11, 12 and 13, while
        // 00004713 is on bill 11 alone.
        for (int i = 1; i <= t.notas; ++i)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico, ValorDaNota) VALUES (:F, :C, :R, :N, '1', '01', :V)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("R", QLatin1String(t.remetente)),
                      p("N", QStringLiteral("0000471%1").arg(i)), p("V", 100.0 * i)});
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        // Sets the whole text at once, replacing what an earlier search left, and then presses
        // Return, which starts the search.
        e->setText(texto);
        ui::pressKey(e, Qt::Key_Return);
    }
    static void tecla(QWidget *alvo, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The event goes directly to the given widget and is handled before sendEvent() returns,
        // so the result can be checked on the next line. Qt does not take ownership here, so a
        // local event is enough.
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(alvo, &e);
    }
    QString controleMostrado(TForm_CtrcPorNumero &t)
    {
        // Reads the control from the label and not from the dataset, so it proves that the picture
        // followed the current row. The label has to exist under this object name, as the result
        // is used without a check.
        return t.findChild<QLabel *>(QStringLiteral("DBText_Controle"))->text();
    }

    // The handle and the broker are initialized from the server, so f has to stay declared before
    // them.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    MensagensPorNumero mensagens;
};

TEST_F(TelasPorNumero, typedNumbersAreNormalisedBeforeTheSearch)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    struct Caso {
        int grupo;
        const char *digitado;
        // Whether short invoice numbers are filled up to eight digits; the control and bill
        // numbers are filled regardless.
        bool oitoDigitos;
        const char *campoDepois;
        const char *mensagem;   // empty: none
        // Whether the bill dataset is open afterwards. An unknown invoice leaves it closed, while
        // an unknown control leaves it open, so this is not the same as having found a bill.
        bool pesquisou;
    };
    // Filling is with zeros on the left: '124' becomes '00000124' and control '13' becomes twelve
    // digits. An empty control turns into twelve zeros and is searched, while an empty bill number
    // is refused. Text with a non-digit stays as typed so the user can correct it.
    const Caso casos[] = {
        {GrupoConhecimento, "124", true, "00000124", "", true},
        {GrupoConhecimento, "12x", true, "12x", "Utilize apenas Números para este Campo...", false},
        {GrupoConhecimento, "", true, "", "Digite o Número do Conhecimento a ser Pesquisado...", false},
        {GrupoControle, "", true, "000000000000", "Controle não Cadastrado...", true},
        {GrupoControle, "13", true, "000000000013", "", true},
        {GrupoControle, "1-3", true, "1-3", "Utilize apenas Números para este Campo...", false},
        {GrupoNotaFiscal, "47111", true, "00047111", "Nota Fiscal não Cadastrada...", false},
        {GrupoNotaFiscal, "47111", false, "47111", "Nota Fiscal não Cadastrada...", false},
        {GrupoNotaFiscal, "4711x", true, "4711x", "Utilize apenas Números para este Campo...", false},
        {GrupoNotaFiscal, "00004713", false, "00004713", "", true},
    };
    for (const Caso &c : casos) {
        // Closed before every case; otherwise a dataset left open by the previous search would
        // make a refused one look as if it had run.
        t.ClientDataSet_Ctrc->close();
        mensagens.textos.clear();
        t.AtivaGrupo(c.grupo);
        t.CheckBox_OitoDigitos->setChecked(c.oitoDigitos);
        QLineEdit *e = c.grupo == GrupoConhecimento ? t.Edit_Conhecimento
                       : c.grupo == GrupoControle   ? t.Edit_Controle
                                                    : t.Edit_NotaFiscal;
        digita(e, QString::fromUtf8(c.digitado));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.campoDepois)) << c.digitado;
        // The first character decides: an empty expected text means that no message may appear at
        // all, not a message with empty text.
        EXPECT_EQ(mensagens.textos, *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << c.digitado;
        EXPECT_EQ(t.ClientDataSet_Ctrc->active(), c.pesquisou) << c.digitado;
    }
    // the invoice typed as it stands found its only bill
    EXPECT_EQ(controleMostrado(t), "000000000011");
}

TEST_F(TelasPorNumero, severalBillsShowTheirListAndMovingInItChangesTheBill)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    // '123' is filled to 00000123, the number of bills 11 and 12. Two results open the list, and
    // no message counts as an error here.
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    EXPECT_TRUE(mensagens.textos.isEmpty());
    EXPECT_TRUE(t.Panel_MaisDeUmCtrc->isVisible());
    EXPECT_EQ(controleMostrado(t), "000000000011");
    // Moving in the dataset is enough for the picture to follow; no new search is started by the
    // test.
    t.ClientDataSet_Ctrc->next();
    EXPECT_EQ(controleMostrado(t), "000000000012");
    const QString sigla = db->scalar(QStringLiteral("SELECT Sigla FROM FILIAL WHERE Filial='02'")).toString().trimmed();
    // Without this check two empty texts would compare as equal and the label test would prove
    // nothing.
    ASSERT_FALSE(sigla.isEmpty());
    EXPECT_EQ(t.Label_Sigla->text(), sigla.left(3));

    t.AtivaGrupo(GrupoControle);
    digita(t.Edit_Controle, QStringLiteral("13"));
    // A control belongs to one bill, so the list left open by the earlier search must disappear
    // again.
    EXPECT_FALSE(t.Panel_MaisDeUmCtrc->isVisible());
    EXPECT_FALSE(t.Panel_MaisDeUmControle->isVisible());
    EXPECT_TRUE(mensagens.textos.isEmpty());

    // by sender: one bill of each branch under one name prefix
    t.AtivaGrupo(GrupoRemetente);
    // The period has to include 10/12/2026, the date given to every bill; the picker's own dates
    // are not relied on.
    t.DateTimePicker_RemetenteInicial->setDate(QDate(2026, 12, 1));
    t.DateTimePicker_RemetenteFinal->setDate(QDate(2026, 12, 31));
    digita(t.Edit_Remetente, QStringLiteral("METALURGICA"));
    EXPECT_TRUE(t.Panel_MaisDeUmRemetente->isVisible());
    EXPECT_EQ(t.ClientDataSet_Ctrc->recordCount(), 2);
    // An empty name is refused with a hint instead of listing every sender in the period.
    digita(t.Edit_Remetente, QString());
    EXPECT_EQ(mensagens.textos.last(),
              QString::fromUtf8("Você precisa Digitar o nome da Razão Social ou pelo menos as Iniciais do Remetente"));
    t.AtivaGrupo(GrupoDestinatario);
    digita(t.Edit_Destinatario, QStringLiteral("NINGUEM"));
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("O Sistema não pode Localizar nenhum Conhecimento para os Dados Informados..."));
    // A search without result must also empty the picture; otherwise the previous bill would stand
    // there as if it were the answer.
    EXPECT_TRUE(t.Label_Transporte->text().isEmpty());
    EXPECT_FALSE(t.Label_X->isVisible());

    // an invoice on several bills lists them; moving in that list searches the row's bill
    t.AtivaGrupo(GrupoNotaFiscal);
    t.CheckBox_OitoDigitos->setChecked(true);
    // '4711' is filled to 00004711, which bills 11, 12 and 13 carry; bill 14 has no invoice. Hence
    // three rows, starting with control 13.
    digita(t.Edit_NotaFiscal, QStringLiteral("4711"));
    EXPECT_TRUE(t.Panel_MaisDeUmaNota->isVisible());
    EXPECT_EQ(controleMostrado(t), "000000000013");   // the list comes newest control first
    EXPECT_EQ(t.ClientDataSet_Nota->recordCount(), 3);
    // This list holds invoices, so moving in it has to search the bill of the new row. Branch and
    // control both change, from 01/13 to 02/12.
    t.ClientDataSet_Nota->next();
    EXPECT_EQ(controleMostrado(t), "000000000012");
    EXPECT_EQ(t.ClientDataSet_Ctrc->fieldByName(QStringLiteral("FilialLancamento"))->asString(), "02");
}

TEST_F(TelasPorNumero, thePictureShowsTheBillAsPrinted)
{
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    const QStringList memo = t.Memo_CtrcNf->toPlainText().split(u'\n');
    // Bill 11 has three invoices printed two to a line: a heading, the line with 4711 and 4712,
    // and a last line with 4713 alone. The assertion comes before the lines are indexed.
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[0], " NF           VALOR     NF           VALOR");
    EXPECT_TRUE(memo[1].startsWith(QStringLiteral(" 00004711    100,00     00004712")));
    EXPECT_EQ(memo[2], QStringLiteral(" 00004713    300,00"));
    EXPECT_EQ(t.Label_Conhecimento->text(), "00000123");
    EXPECT_EQ(t.Label_Transporte->text(), "TRANSPORTE");
    EXPECT_FALSE(t.RzPanel_Cancelado->isVisible());
    // The groups the user may open for this bill. The table below shows that a cancelled bill
    // keeps only 7, while an unprinted one keeps all three.
    EXPECT_EQ(t.gruposLiberados(), (QList<int>{5, 6, 7}));
    EXPECT_TRUE(t.Memo_CtrcObs->toPlainText().isEmpty());
    EXPECT_TRUE(t.Label_Dia->text().isEmpty());

    struct Caso {
        const char *numero, *quadro;
        bool cancelado;
        // Horizontal position of the mark for the freight type. The three bills give 94 for CIF,
        // 135 for FOB and 178 for CON.
        int marcador;
        QList<int> grupos;
    };
    // An unprinted bill shows a notice in place of its number, so the copy on the screen cannot
    // pass for a printed one. The cancelled bill keeps its number and shows the panel instead.
    const Caso casos[] = {
        {"124", "NÃO  IMP", false, 178, {5, 6, 7}},
        {"125", "00000125", true, 94, {7}},
    };
    for (const Caso &c : casos) {
        digita(t.Edit_Conhecimento, QLatin1String(c.numero));
        EXPECT_EQ(t.Label_Conhecimento->text(), QString::fromUtf8(c.quadro)) << c.numero;
        EXPECT_EQ(t.RzPanel_Cancelado->isVisible(), c.cancelado) << c.numero;
        EXPECT_EQ(t.Label_X->x(), c.marcador) << c.numero;
        EXPECT_EQ(t.gruposLiberados(), c.grupos) << c.numero;
    }
    // FOB: the second bill of the number
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    // The first row of 123 is the CIF bill 11; the second is bill 12, whose mark moves to the FOB
    // position.
    t.ClientDataSet_Ctrc->next();
    EXPECT_EQ(t.Label_X->x(), 135);

    // the delivery date in day, month and year, and its entry in the observations
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEntrega=:E, DataLactoDataDeEntrega=:L WHERE Controle='000000000013'"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)), data::FieldType::DateTime},
              data::Param{QStringLiteral("L"), QDateTime(QDate(2026, 12, 15), QTime(8, 30, 5)), data::FieldType::DateTime}});
    // The update went past the screen, so the bill has to be searched again before the new dates
    // can appear.
    digita(t.Edit_Conhecimento, QStringLiteral("124"));
    EXPECT_EQ(t.Label_Dia->text() + u'|' + t.Label_Mes->text() + u'|' + t.Label_Ano->text(), "14|12|2026");
    // Day of delivery and moment of entry are separate columns: the labels show the 14th, this
    // line the 15th with its time. The leading line break requires the entry to start a line of
    // its own.
    EXPECT_TRUE(t.Memo_CtrcObs->toPlainText().endsWith(QString::fromUtf8("\nLançamento da Data de Entrega em 15/12/2026 08:30:05")));
}

TEST_F(TelasPorNumero, theInstallationLinesOfTheQueryScreen)
{
    // Bill 11 gets the data for every installation at once, so each case proves that only the line
    // of its own installation is shown.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET EmissaoAlterada=:E, SeloFiscal='0000012345' WHERE Controle='000000000011'"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)), data::FieldType::DateTime}});
    // The values go to all three invoices of the bill. Pallets are added up, 3 times 2 giving 6,
    // while the purchase orders give one line for each invoice.
    db->exec(QStringLiteral("UPDATE ConhecimentoNotaFiscal SET QuantidadeDePalete=2, OrdemDeCompraAlternativo='OC9', "
                            "PedidoDeCompra='PC7' WHERE Controle='000000000011'"));
    struct Caso {
        const char *instalacao;
        QStringList linhas;   // after the bill's own observations (none here)
    };
    // The first case has no installation name and shows nothing, although all the data is there.
    // In the second, 14/12/2026 is a Monday, and the text ending in 'Segunda-Feira' is exactly 30
    // characters long.
    const Caso casos[] = {
        {"", {}},
        // cut to 30 characters: the date of the weekday's text goes
        {"KELBUTO", {QString::fromUtf8("Emissão Alterada Segunda-Feira")}},
        {"CABRUNEL", {QStringLiteral("Selo Fiscal 0000012345")}},
        {"STEVIRA", {QString::fromUtf8("Quantidade de Páletes 6")}},
        {"GESTROVA", {QStringLiteral("Ordem de Compra OC9 - Pedido de Compra PC7"), QStringLiteral("Ordem de Compra OC9 - Pedido de Compra PC7"),
                      QStringLiteral("Ordem de Compra OC9 - Pedido de Compra PC7")}},
    };
    for (const Caso &c : casos) {
        // Set before the screen is built, and a new screen is built for every case, so nothing
        // from the previous installation can remain in it.
        shell::Config().NomeFantasia = QLatin1String(c.instalacao);
        TForm_ConsultaCtrcVantorel t(licenca);
        t.show();
        t.AtivaGrupo(GrupoControle);
        digita(t.Edit_Controle, QStringLiteral("11"));
        const QString obs = t.Memo_CtrcObs->toPlainText();
        // Splitting an empty text gives a list with one empty entry, which would not equal the
        // empty list of the first case.
        EXPECT_EQ(obs.isEmpty() ? QStringList{} : obs.split(u'\n'), c.linhas) << c.instalacao;
        EXPECT_EQ(t.Label_FilialDestino->text().left(2), "02") << c.instalacao;
    }
    // the company name follows the bill's branch at one installation
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    TForm_ConsultaCtrcVantorel t(licenca);
    t.show();
    digita(t.Edit_Conhecimento, QStringLiteral("123"));
    // Bill 11 belongs to branch 01 and bill 12 to branch 02. The heading has to change with the
    // row, not only when the screen opens.
    EXPECT_EQ(t.Label_Empresa->text(), "VRK TRANSPORTES DAVU");
    t.ClientDataSet_Ctrc->next();
    EXPECT_EQ(t.Label_Empresa->text(), "VRK LOGISTICA DAVU");
}

TEST_F(TelasPorNumero, keysChooseGroupsAndRememberThePreviousOne)
{
    // On the heap because Escape closes the screen and the screen then deletes itself; an object
    // on the stack would be destroyed a second time.
    auto *t = new TForm_ConsultaCtrcVantorel(licenca);
    QPointer<QWidget> vivo(t);
    t->show();
    QApplication::setActiveWindow(t);
    EXPECT_EQ(t->grupoAtivo(), GrupoConhecimento);
    tecla(t->Edit_Conhecimento, Qt::Key_F5);
    EXPECT_EQ(t->grupoAtivo(), GrupoControle);
    // The memory is static and looked up by class name, so it can be asked without the window. It
    // holds the group that was active before the key.
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoConhecimento);
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Consulta de Conhecimento por Número de Controle"));
    EXPECT_TRUE(t->Panel_PesquisaControle->isVisible());
    EXPECT_FALSE(t->Panel_PesquisaConhecimento->isVisible());
    tecla(t->Edit_Controle, Qt::Key_F7);
    EXPECT_EQ(t->grupoAtivo(), GrupoDestinatario);
    // the print group is not offered yet: F8 changes nothing but the previous group
    tecla(t->Edit_Destinatario, Qt::Key_F8);
    // F8 is stored as a change before it turns out that the group is not available. The remembered
    // group therefore becomes the active one, Destinatario, and the earlier Controle is lost.
    EXPECT_EQ(t->grupoAtivo(), GrupoDestinatario);
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoDestinatario);
    // a click on a group header remembers too, for every screen of the class
    t->botoesDosGrupos[GrupoNotaFiscal]->click();
    EXPECT_EQ(t->grupoAtivo(), GrupoNotaFiscal);
    // A second window of the class neither resets nor replaces the remembered group, since the
    // value belongs to the class and not to a window.
    TForm_ConsultaCtrcVantorel outra(licenca);
    EXPECT_EQ(TForm_CtrcPorNumero::GrupoAnterior(QStringLiteral("TForm_ConsultaCtrcVantorel")), GrupoDestinatario);
    tecla(t->Edit_NotaFiscal, Qt::Key_Escape);
    QApplication::processEvents();
    // processEvents() does not carry out deferred deletions when no event loop is running, as in a
    // test body. They have to be sent explicitly before the pointer can become null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

// The delivery-date screen: the gate, "Baixar" with its installation rules, and what reached the
// server.
class BaixaPorNumero : public TelasPorNumero {
protected:
    void SetUp() override
    {
        TelasPorNumero::SetUp();
        // Dates are counted from the computer's day and not from the server clock fixed by the
        // base, because the picker works with today's date. Bill 11 was emitted five days ago and
        // can be delivered; bill 12 is emitted three days ahead and cannot yet.
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEmissao=:E WHERE Controle='000000000011'"),
                 {data::Param{QStringLiteral("E"), QDateTime(QDate::currentDate().addDays(-5), QTime(0, 0)), data::FieldType::DateTime}});
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEmissao=:E WHERE Controle='000000000012'"),
                 {data::Param{QStringLiteral("E"), QDateTime(QDate::currentDate().addDays(3), QTime(0, 0)), data::FieldType::DateTime}});
    }
    std::unique_ptr<TForm_BaixaCtrcVantorel> tela()
    {
        auto t = std::make_unique<TForm_BaixaCtrcVantorel>(licenca, operacional);
        // The unique_ptr owns the screen. If closing it also deleted it, it would be freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        // Needed by the tests that check where the focus went.
        QApplication::setActiveWindow(t.get());
        return t;
    }
    // Finds bill 01/...011 by control (the payer counts as without EDI).
    void achaPorControle(TForm_BaixaCtrcVantorel &t, const char *controle = "11")
    {
        // The group is switched before typing, so the search runs in the control group whatever
        // the test used last.
        t.AtivaGrupo(GrupoControle);
        digita(t.Edit_Controle, QLatin1String(controle));
    }
    QVariant coluna(const char *col, const char *controle = "000000000011")
    {
        // A column name cannot be a bound parameter, so it is put into the text and has to be a
        // plain column name from the test itself. Only the control is bound.
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}});
    }
    // The base part, including the server, is complete before this member is initialized, so f can
    // be used here.
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
};

TEST_F(BaixaPorNumero, theGateOpensOnlyForAPrintedBillNotDelivered)
{
    // Bill 13 gets a delivery date and is marked as printed below, so that the date is the only
    // thing left to refuse it. Bill 15 takes over the part of the unprinted bill.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEntrega=:E WHERE Controle='000000000013'"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)), data::FieldType::DateTime}});
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' WHERE Controle='000000000013'"));
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc) VALUES ('01', '000000000015', '01', '01', "
                            "'02', 'UNI', '00000126', 'AGUARDANDO IMPRESSAO')"));
    struct Caso {
        const char *controle, *mensagem;
        bool abre;
    };
    // Each refused bill breaks one rule, which shows that the rules are told apart. For bill 12
    // the typed date is tomorrow and the emission is in three days; for bill 11 the emission lies
    // five days back.
    const Caso casos[] = {
        {"14", "Este Conhecimento esta Cancelado", false},
        {"13", "Conhecimento já possui Data de Entrega Lançada...", false},
        {"15", "Este Conhecimento ainda não foi Impresso...", false},
        {"12", "Data de Entrega menor que a Data de Emissão...", false},
        {"11", "", true},
    };
    auto t = tela();
    EXPECT_TRUE(t->Panel_AlteraEmissao->isHidden());
    for (const Caso &c : casos) {
        mensagens.textos.clear();
        // Set again for every case because a refusal for an early date puts the picker back to
        // today.
        t->DateTimePicker_DataDeEntrega->setDate(QDate::currentDate().addDays(1));
        achaPorControle(*t, c.controle);
        EXPECT_EQ(t->Panel_Baixa->isVisible(), c.abre) << c.controle;
        // the gate speaks once, after the search
        EXPECT_EQ(mensagens.textos, *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{}) << c.controle;
    }
    // the focus the window gives when it is active
    EXPECT_EQ(t->focusWidget(), t->DateTimePicker_DataDeEntrega);
    // the bill emitted after the typed date put the picker back to today
    t->DateTimePicker_DataDeEntrega->setDate(QDate::currentDate().addDays(2));
    // Two days ahead is still before the emission in three days, so the refusal comes again and
    // resets the picker.
    achaPorControle(*t, "12");
    EXPECT_EQ(t->DateTimePicker_DataDeEntrega->date(), QDate::currentDate());
    // F6 to F10 name groups this screen lacks
    for (int k : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10}) {
        // The keys are accepted without effect: the group must stay on Controle after each of
        // them.
        tecla(t->Edit_Controle, k);
        EXPECT_EQ(t->grupoAtivo(), GrupoControle) << k;
    }
    tecla(t->Edit_Controle, Qt::Key_F4);
    EXPECT_EQ(t->grupoAtivo(), GrupoNotaFiscal);
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Lançamento de Data de Entrega por Número da Nota Fiscal"));
}

TEST_F(BaixaPorNumero, theOriginComboFiltersTheSearchByNumber)
{
    auto t = tela();
    EXPECT_EQ(t->ComboBox_Filial->itemText(0), "TODAS");
    // Entry 0 stands for all origins, so three entries are the least that leaves room for branches
    // 01 and 02.
    ASSERT_GE(t->ComboBox_Filial->count(), 3);
    EXPECT_TRUE(t->ComboBox_Filial->itemText(1).startsWith(QStringLiteral("01-")));
    // every origin: both bills of the number, listed, and the gate still runs on the first
    digita(t->Edit_Conhecimento, QStringLiteral("123"));
    EXPECT_TRUE(t->Panel_MaisDeUmCtrc->isVisible());
    EXPECT_EQ(t->ClientDataSet_Ctrc->recordCount(), 2);
    // With several bills listed the check runs on the current row, bill 11, which is printed and
    // not delivered.
    EXPECT_TRUE(t->Panel_Baixa->isVisible());
    // branch 02 passes "02": only its bill, emitted after today, whose gate refuses
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    mensagens.textos.clear();
    digita(t->Edit_Conhecimento, QStringLiteral("123"));
    // The branch narrows the search itself: two bills become one, and the list panel is no longer
    // needed. The remaining bill 12 is emitted after today, so its panel stays shut.
    EXPECT_EQ(t->ClientDataSet_Ctrc->recordCount(), 1);
    EXPECT_EQ(controleMostrado(*t), "000000000012");
    EXPECT_FALSE(t->Panel_MaisDeUmCtrc->isVisible());
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Data de Entrega menor que a Data de Emissão...")});
}

TEST_F(BaixaPorNumero, aRecordedDeliveryReachesTheServerAndTheScreen)
{
    auto t = tela();
    achaPorControle(*t);
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    // Yesterday lies between the emission five days ago and today, so no date rule interferes.
    const QDate dia = QDate::currentDate().addDays(-1);
    t->DateTimePicker_DataDeEntrega->setDate(dia);
    mensagens.respostas = {true};
    t->RzBitBtn_Baixar->click();
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Atualiza Data de Entrega ") + dia.toString(QStringLiteral("dd/MM/yyyy"))});
    // The table, the open dataset and the labels are checked separately, since a stored date does
    // not by itself mean that the screen took it over.
    EXPECT_EQ(coluna("DataDeEntrega").toDateTime().date(), dia);
    EXPECT_EQ(t->ClientDataSet_Ctrc->fieldByName(QStringLiteral("DataDeEntrega"))->asDateTime().date(), dia);
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
    EXPECT_EQ(t->Label_Dia->text(), dia.toString(QStringLiteral("dd")));
    // no occurrence outside the four installations
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia")).toInt(), 0);

    // a second "Baixar" on the same screen stops before the server
    mensagens.textos.clear();
    // The dataset already holds the date from the first click, so the screen refuses by itself: a
    // single message and no confirmation question.
    t->RzBitBtn_Baixar->click();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().startsWith(QStringLiteral("Esse conhecimento/nota fiscal foi entregue em ")));

    // another workstation delivered bill 13 while this one showed it: the server's reason is told
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' WHERE Controle='000000000013'"));
    achaPorControle(*t, "13");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    // Written after the search, so the screen's copy still has no delivery date. Its own check
    // passes, the question is asked, and only the server can notice the conflict.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEntrega=:E WHERE Controle='000000000013'"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 14), QTime(0, 0)), data::FieldType::DateTime}});
    mensagens.textos.clear();
    mensagens.respostas = {true};
    t->DateTimePicker_DataDeEntrega->setDate(QDate::currentDate());
    t->RzBitBtn_Baixar->click();
    // The first text is the confirmation and the second the server's answer. It names 14/12/2026,
    // the date stored by the other side, and not the one typed here.
    ASSERT_EQ(mensagens.textos.size(), 2);
    EXPECT_TRUE(mensagens.textos[1].contains(QStringLiteral("foi entregue em 14/12/2026"))) << mensagens.textos[1].toStdString();
}

TEST_F(BaixaPorNumero, noToTheConfirmationStillSendsTheAlteredEmission)
{
    auto t = tela();
    achaPorControle(*t);
    const QDate dia = QDate::currentDate().addDays(-2);
    t->DateTimePicker_DataDeEntrega->setDate(dia);
    // The No concerns the delivery date only. The altered emission and its day count are sent all
    // the same, so after this click the bill is changed although DataDeEntrega stays null.
    mensagens.respostas = {false};
    t->RzBitBtn_Baixar->click();
    EXPECT_TRUE(coluna("DataDeEntrega").isNull());
    EXPECT_EQ(coluna("EmissaoAlterada").toDateTime().date(), QDate::currentDate());
    // The count runs from the altered emission to the typed date: the emission is today and the
    // delivery two days ago, which gives -2.
    EXPECT_EQ(coluna("DiasGastosNaEntregaAlterado").toInt(), -2);
    // The labels show the typed date even though it was not stored, so after a No the picture and
    // the table differ until the next search.
    EXPECT_EQ(t->Label_Dia->text() + u'/' + t->Label_Mes->text() + u'/' + t->Label_Ano->text(), dia.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(t->Panel_Baixa->isVisible());

    // a refusal of the general rule too, with its message
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET EmissaoAlterada=NULL"));
    // EmissaoAlterada was cleared just before, so finding it filled at the end proves that this
    // second click wrote it.
    achaPorControle(*t);
    // Nine days ago is before the emission five days ago. The rule refuses without a question,
    // which is why there is one message only.
    t->DateTimePicker_DataDeEntrega->setDate(QDate::currentDate().addDays(-9));
    mensagens.textos.clear();
    t->RzBitBtn_Baixar->click();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().startsWith(QString::fromUtf8("A data de entrega informada ("))) << mensagens.textos.first().toStdString();
    EXPECT_FALSE(coluna("EmissaoAlterada").isNull());
}

TEST_F(BaixaPorNumero, kelbutoAsksBeforeAnEarlierDateAndPostsTheDeliveryOccurrence)
{
    // Set before tela(), so that the screen is built with this installation's panel for the
    // altered emission.
    shell::Config().NomeFantasia = QStringLiteral("KELBUTO");
    auto t = tela();
    EXPECT_FALSE(t->Panel_AlteraEmissao->isHidden());
    // the bill emitted after the picker's date still opens, focused on the emission
    achaPorControle(*t, "12");
    // Elsewhere this bill is refused at the search. Here the panel opens and the focus goes to the
    // emission date, the value that would have to change.
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    EXPECT_EQ(t->focusWidget(), t->DateTimePicker_EmissaoAlterada);

    // No to the lenient question ends at once: nothing sent, not even the altered emission
    mensagens.respostas = {false};
    // Differs from a No to the ordinary confirmation: this question comes earlier and ends
    // everything, so the altered emission is not sent and the panel stays open for another try.
    t->RzBitBtn_Baixar->click();
    EXPECT_EQ(mensagens.textos,
              QStringList{QString::fromUtf8("A data Informada é Menor que a Data de Emissão, Atualiza Data de Entrega assim mesmo?")});
    EXPECT_TRUE(coluna("EmissaoAlterada", "000000000012").isNull());
    EXPECT_TRUE(t->Panel_Baixa->isVisible());

    mensagens.textos.clear();
    // Two answers for two questions: first the one about the earlier date, then the usual
    // confirmation.
    mensagens.respostas = {true, true};
    t->DateTimePicker_EmissaoAlterada->setDate(QDate::currentDate().addDays(-1));
    t->RzBitBtn_Baixar->click();
    ASSERT_EQ(mensagens.textos.size(), 2);
    EXPECT_EQ(coluna("DataDeEntrega", "000000000012").toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(coluna("EmissaoAlterada", "000000000012").toDateTime().date(), QDate::currentDate().addDays(-1));
    const data::DataPacket r = db->query(QStringLiteral(
        "SELECT Lancamento, SerieDaOcorrencia, CodigoDaOcorrencia, TodasNfs, Nfs, Filial FROM ConhecimentoOcorrencia WHERE Controle='000000000012'"));
    // One delivery gives one occurrence. The assertion also protects the reads of row 0 below.
    ASSERT_EQ(r.rows.size(), 1);
    const QString lancamento = r.rows[0].value(0).toString().trimmed();
    EXPECT_EQ(lancamento.size(), 12);
    // A twelve-digit number different from zero, compared as a number because a text of zeros
    // would have the right length too.
    EXPECT_NE(lancamento.toLongLong(), 0);   // the server's number, not the placeholder
    EXPECT_EQ(r.rows[0].value(1).toString().trimmed(), "001");
    EXPECT_EQ(r.rows[0].value(2).toString().trimmed(), "0000000001");
    EXPECT_EQ(r.rows[0].value(3).toString().trimmed(), "SIM");
    // Bill 12 has a single invoice, so the list of invoices is just this number, together with the
    // mark that all of them are covered.
    EXPECT_EQ(r.rows[0].value(4).toString().trimmed(), "00004711");
    // This is '01', the branch in the configuration, although bill 12 was entered at branch 02.
    EXPECT_EQ(r.rows[0].value(5).toString().trimmed(), "01");
    // The occurrence open in the screen has to carry the number the server gave, or later work on
    // that row would look for another key.
    EXPECT_EQ(t->ClientDataSet_CnhOcorrencia->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed(), lancamento);
}

TEST_F(BaixaPorNumero, anEdiPayerWithoutADeliveryOccurrenceCannotGetADate)
{
    // Series 007 is linked to the payer of bill 11 and gets a single occurrence, for damage. The
    // payer thus has a series but no entry in it for a delivery, which is the situation under
    // test.
    db->exec(QStringLiteral("INSERT INTO OCORRENCIASERIE (SerieDaOcorrencia, Descricao) VALUES ('007', 'EDI METALURGICA')"));
    db->exec(QStringLiteral("DELETE FROM OCORRENCIACLIENTE WHERE Cnpj='61.234.567/0001-17'"));
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('61.234.567/0001-17', '007')"));
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Sistema) VALUES "
                            "('007', '0000000002', 'AVARIA', 'AVARIA')"));
    auto t = tela();
    // Branch 01 reduces number 123 to bill 11, whose payer has the series.
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    digita(t->Edit_Conhecimento, QStringLiteral("123"));
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    mensagens.textos.clear();
    t->RzBitBtn_Baixar->click();
    // Only the refusal appears, so the check comes before the confirmation question.
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().endsWith(QString::fromUtf8("Série de Ocorrência nº 007\rDescrição EDI METALURGICA")))
        << mensagens.textos.first().toStdString();
    // Unlike a No or an early date, this refusal leaves the altered emission unsent as well.
    EXPECT_TRUE(coluna("DataDeEntrega").isNull());
    EXPECT_TRUE(coluna("EmissaoAlterada").isNull());

    // searched by control the payer counts as without EDI; the server posts no occurrence either
    achaPorControle(*t);
    mensagens.textos.clear();
    // The same bill that was refused above now passes, only because it was found by control. The
    // date is stored and the occurrence table stays empty.
    mensagens.respostas = {true};
    t->RzBitBtn_Baixar->click();
    EXPECT_FALSE(coluna("DataDeEntrega").isNull());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia")).toInt(), 0);
}

TEST_F(BaixaPorNumero, anUnsolvedOccurrenceRefusesAndClearsTheDeliveryLabels)
{
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES "
                            "('001', '0000000007', 'MERCADORIA AVARIADA')"));
    // Solucionada is 'NAO', which is what blocks the delivery. The date 12/12/2026 and the
    // description of code 0000000007 come back in the message.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                            "SerieDaOcorrencia, CodigoDaOcorrencia, Solucionada) VALUES ('01', '000000000001', '01', '000000000011', "
                            ":D, '001', '0000000007', 'NAO')"),
             {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 12), QTime(0, 0)), data::FieldType::DateTime}});
    auto t = tela();
    achaPorControle(*t);
    // The label would be empty anyway for a bill without delivery. A dummy value is put there so
    // that the refusal can be seen to clear it.
    t->Label_Dia->setText(QStringLiteral("99"));
    mensagens.textos.clear();
    t->RzBitBtn_Baixar->click();
    ASSERT_EQ(mensagens.textos.size(), 1);
    // Compared in full, since the text is put together from the occurrence's description and date
    // and uses carriage returns between its lines.
    EXPECT_EQ(mensagens.textos.first(),
              QString::fromUtf8("Impossível lançar Data de Entrega nesta Nota Fiscal \ra mesma esta com uma Ocorrência MERCADORIA AVARIADA em "
                                "12/12/2026 Aguardando Solução.\rObservação...Você deverá Solucionar esta Ocorrência para depois Lançar "
                                "a Data de Entrega."));
    EXPECT_TRUE(t->Label_Dia->text().isEmpty());
    // Nothing was sent: neither the delivery nor the altered emission reached the table.
    EXPECT_TRUE(coluna("DataDeEntrega").isNull());
    EXPECT_TRUE(coluna("EmissaoAlterada").isNull());
}

} // namespace
