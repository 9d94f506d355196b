// The customer-service screen: its decisions without a window (the typed search per mode, where
// the goods are, the table text, the mirror page's lines), then the screen offscreen over the
// in-process server with the demo: the provisional number emptied in the copy only, refusals that
// search nothing, the invoice screens' path, the row the correction letter reads, and the
// actions with their printouts replaced by recorders.
#include "cte/CartaCorrecao.h"
#include "cte/LinhaDoAtendimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/RegrasDoSAC.h"
#include "service/SAC.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PaginaWeb.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrlQuery>
#include <gtest/gtest.h>

// named, so the merged test program's other sources keep their own file-local names
namespace sac_na_tela {

using namespace cv;
using data::ClientDataSet;
using service::ModoDoSAC;
using service::ValidacaoDoSAC;
using R = ValidacaoDoSAC::Resultado;

// Literals are decoded as UTF-8, so that accented texts compare equal to what the screen shows.
QString s(const char *t) { return QString::fromUtf8(t); }
// Trimmed, so blanks that pad a stored text don't count when a value is compared.
QString campoDe(const ClientDataSet *d, const char *nome) { return d->fieldByName(QLatin1String(nome))->asString().trimmed(); }

// The check is a plain function of mode and typed text, so a table covers it without a screen.
// Document numbers are padded to 8 digits (123 gives 00000123), control numbers to 12 (45 gives
// 000000000045), and a CNPJ passes as typed, punctuation included.
TEST(RegrasDoSAC, theTypedSearchIsCheckedAndPaddedPerMode)
{
    const QString numeroApenas = s("Digite apenas número para este campo!");
    // One row per typed text. texto is what would be searched and stays empty on a refusal; a
    // question carries both, since the search goes on with that text if the user agrees.
    struct Caso {
        ModoDoSAC modo;
        const char *digitado;
        R resultado;
        QString texto, mensagem;
    } casos[] = {
        {ModoDoSAC::Razao, "  ", R::Recusar, {}, s("Você precisa digitar algum nome para a pesquisa!")},
        {ModoDoSAC::Razao, "jo", R::Perguntar, s("jo"),
         s("É recomendado digitar acima de 5 (Cinco) caracateres para esta pesquisa...\rDeseja continuar assim mesmo?")},
        {ModoDoSAC::Razao, " joao silva ", R::Pesquisar, s("joao silva"), {}},
        {ModoDoSAC::CTe, "", R::Recusar, {}, s("Você precisa digitar um número de Documento para a pesquisa!")},
        {ModoDoSAC::CTe, "123", R::Pesquisar, s("00000123"), {}},
        {ModoDoSAC::CTe, "12A", R::Recusar, {}, numeroApenas},
        {ModoDoSAC::CTe, "-12", R::Recusar, {}, numeroApenas},
        {ModoDoSAC::NFe, "5001", R::Pesquisar, s("00005001"), {}},
        {ModoDoSAC::Fatura, "1", R::Pesquisar, s("00000001"), {}},
        {ModoDoSAC::Coleta, "9201", R::Pesquisar, s("00009201"), {}},
        {ModoDoSAC::Controle, "", R::Recusar, {}, s("Você precisa digitar um número de Controle para a pesquisa!")},
        {ModoDoSAC::Controle, "45", R::Pesquisar, s("000000000045"), {}},
        {ModoDoSAC::Controle, "4 5", R::Recusar, {}, numeroApenas},
        {ModoDoSAC::Cnpj, "741.852.963-55", R::Pesquisar, s("741.852.963-55"), {}},
    };
    // The typed text is streamed into each check, because in a loop the line of a failure doesn't
    // tell which row broke.
    for (const Caso &k : casos) {
        const ValidacaoDoSAC v = service::validaPesquisaDoSAC(k.modo, s(k.digitado));
        EXPECT_EQ(v.resultado, k.resultado) << k.digitado;
        EXPECT_EQ(v.texto, k.texto) << k.digitado;
        EXPECT_EQ(v.mensagem, k.mensagem) << k.digitado;
    }
}

// The rows also fix which state wins when several hold: the cancelled row has a delivery date as
// well, yet its text is just "CT-e CANCELADO".
TEST(RegrasDoSAC, theStatusTextSaysWhereTheGoodsAre)
{
    const QDateTime entrou(QDate(2026, 12, 1), QTime(9, 0));
    // The base row is a printed bill already on the road: it entered on 01/12, travelled on 02/12
    // and is expected on 04/12. Each case below changes just what it needs, so the difference in
    // text comes from that change.
    service::LocalFisico base;
    base.situacao = s("DOCUMENTO IMPRESSO");
    base.conhecimento = s("00000101");
    base.cadastro = entrou;
    // The blanks after the code and the city are deliberate: the expected text reads "SPO SAO
    // PAULO/SP", so the function has to trim both before joining them.
    base.siglaOri = s("SPO ");
    base.cidadeOri = s("SAO PAULO ");
    base.ufOri = s("SP");
    // Goods count as travelling when they have both a trip and a bill number. The cases that take
    // away one or the other fall back to the depot text.
    base.temViagem = true;
    base.emissaoViagem = QDateTime(QDate(2026, 12, 2), QTime(7, 0));
    base.previsao = QDateTime(QDate(2026, 12, 4), QTime(0, 0));
    // Changes a copy, so no case inherits the change of the one before it. The parameter is auto
    // because each lambda passed in has its own type, and the result is wrapped as the optional
    // that mostraLocalFisico takes.
    const auto com = [&](auto muda) {
        service::LocalFisico l = base;
        muda(l);
        return std::optional<service::LocalFisico>(l);
    };
    const QString viajou = s("Mercadoria entrou em 01/12/2026 e Viajou em 02/12/2026");
    // The empty optional means that there is no row to speak of, and its text is empty. In the
    // delivery list row the trip is still set: the list's date replaces the forecast but keeps the
    // travel part of the sentence.
    const std::pair<std::optional<service::LocalFisico>, QString> casos[] = {
        {std::nullopt, QString()},
        {com([](auto &l) { l.situacao = s("CANCELADO "); l.entrega = QDateTime(QDate(2026, 12, 3), QTime(0, 0)); }), s("CT-e CANCELADO")},
        {com([](auto &l) { l.situacao = s("INUTILIZADO"); }), s("CT-e INUTILIZADO")},
        {com([](auto &l) { l.entrega = QDateTime(QDate(2026, 12, 3), QTime(15, 0)); }),
         s("Mercadoria entrou em 01/12/2026 e foi entregue no cliente em 03/12/2026")},
        {com([](auto &l) { l.conhecimento.clear(); }), s("Mercadoria entrou em 01/12/2026 e se encontra no depósito SPO SAO PAULO/SP")},
        {com([](auto &l) { l.temViagem = false; }), s("Mercadoria entrou em 01/12/2026 e se encontra no depósito SPO SAO PAULO/SP")},
        {com([](auto &l) { l.temRelacao = true; l.emissaoRelacao = QDateTime(QDate(2026, 12, 5), QTime(8, 0)); }),
         viajou + s(" e esta sendo entregue em 05/12/2026")},
        {com([](auto &l) { l.situacaoViagem = s("VIAGEM RECEBIDA"); l.chegada = QDateTime(QDate(2026, 12, 3), QTime(18, 0)); }),
         viajou + s(" e foi confirmado a chegada no destino do Manifesto 03/12/2026 - Mercadoria Aguardando Entrega na Filial ")},
        // received without an arrival time is still on its way
        {com([](auto &l) { l.situacaoViagem = s("VIAGEM RECEBIDA"); }), viajou + s(" com previsão de chegada para o dia 04/12/2026")},
        {base, viajou + s(" com previsão de chegada para o dia 04/12/2026")},
    };
    for (const auto &[linha, esperado] : casos)
        EXPECT_EQ(service::mostraLocalFisico(linha), esperado);

    // A quotation shows its branch and number, 01 and 000000000077 giving 01-000000000077.
    // "COTACAO " has a trailing blank that must not matter, and a table named by a CNPJ is shown
    // as the customer's own.
    const std::tuple<const char *, QString> tabelas[] = {
        {"COTACAO ", s("COTACÃO - 01-000000000077")}, {"FRETE COMBINADO", s("COTACÃO - 01-000000000077")},
        {"FRETE INFORMADO", s("FRETE INFORMADO")}, {"61.234.567/0001-17", s("TABELA DO CLIENTE")}};
    for (const auto &[tabela, texto] : tabelas)
        EXPECT_EQ(service::textoDaTabela(s(tabela), s("01"), s("000000000077")), texto) << tabela;
}

// The top of a text item of `page` that starts with `inicio`; -1 when none.
double topoDe(const print::Page &page, const QString &inicio)
{
    // Items are taken in page order and the first match wins, so a prefix shared by many lines,
    // such as "OBSERVACAO ", gives the one that was laid out first. The result is in millimetres.
    for (const print::PageItem &i : page.items)
        if (i.kind == print::PageItem::Kind::Text && i.text.startsWith(inicio))
            return i.rectMm.top();
    return -1;
}

// The same record is laid out several times, each time with a little more in it, and the positions
// are compared between the printouts instead of with absolute heights.
TEST(EspelhoDoCTe, invoicesStopAtLine70TheRedispatchLineShiftsTheFreightAndObservationsGoOn)
{
    service::EspelhoDoCTe e;
    e.impressao = QDate(2026, 12, 18);
    e.conhecimento = s("00000101");
    e.filialLancamento = s("01");
    // The number is padded to three digits (NF001 to NF050), so the exact texts NF047 and NF048
    // can be looked up below.
    for (int i = 1; i <= 50; ++i)
        e.notas.append({QStringLiteral("NF%1").arg(i, 3, 10, QLatin1Char('0')), 1, 2, 3});
    const print::PageDocument cinquenta = service::espelhoDoCTe(e);
    ASSERT_FALSE(cinquenta.pages.isEmpty());
    // Counting the prefix as well as looking up NF047 shows that the 47 printed are the first
    // ones, with none skipped or repeated.
    int impressas = 0;
    for (const QString &t : cinquenta.pages[0].texts())
        impressas += t.startsWith(u"NF") ? 1 : 0;
    EXPECT_EQ(impressas, 47);
    EXPECT_TRUE(cinquenta.pages[0].texts().contains(s("NF047")));
    EXPECT_FALSE(cinquenta.pages[0].texts().contains(s("NF048")));
    EXPECT_TRUE(cinquenta.pages[0].texts().contains(s("IMPRESSAO: 18/12/2026")));

    // A single invoice replaces the fifty, so that the next two printouts differ in nothing but
    // the redispatch.
    e.notas = {{s("00005001"), 4, 120.5, 3500}};
    // Has to be laid out before the redispatch fields are filled in, since both printouts come
    // from the same record.
    const print::PageDocument semRedespacho = service::espelhoDoCTe(e);
    e.cnpjRedespacho = s("33.445.566/0001-86");
    e.razaoRed = s("REDESPACHO LTDA");
    const print::PageDocument comRedespacho = service::espelhoDoCTe(e);
    const double outrosSem = topoDe(semRedespacho.pages[0], s("Outros             : "));
    const double outrosCom = topoDe(comRedespacho.pages[0], s("Outros             : "));
    // Rules out the -1 of a label that was not found, which would turn the difference below into a
    // meaningless number.
    ASSERT_GT(outrosSem, 0);
    EXPECT_NEAR(outrosCom - outrosSem, 4.0, 0.01);   // one line of 4 mm
    EXPECT_LT(topoDe(comRedespacho.pages[0], QString(19, u' ') + s("Redespacho      : REDESPACHO LTDA")), outrosCom);
    EXPECT_EQ(topoDe(semRedespacho.pages[0], QString(19, u' ') + s("Redespacho")), -1);
    // "Taxas" keeps its height while "Outros" moves down, so the extra line pushes just a part of
    // the freight block and not the whole page.
    EXPECT_NEAR(topoDe(semRedespacho.pages[0], s("Taxas              : ")), topoDe(comRedespacho.pages[0], s("Taxas              : ")), 0.01);

    // The redispatch is still set here, so the observations start from the longer form of the
    // page. Thirty of them are more than the first page has room for.
    for (int i = 1; i <= 30; ++i)
        e.observacoes << QStringLiteral("OBSERVACAO %1").arg(i);
    const print::PageDocument longa = service::espelhoDoCTe(e);
    ASSERT_EQ(longa.pages.size(), 2);
    const QString b19(19, u' ');
    EXPECT_TRUE(longa.pages[0].texts().contains(b19 + s("OBSERVACAO 1")));
    EXPECT_FALSE(longa.pages[0].texts().contains(b19 + s("OBSERVACAO 30")));
    EXPECT_TRUE(longa.pages[1].texts().contains(b19 + s("OBSERVACAO 30")));
    // The continuation has no header: its first observation sits one 4 mm line above the first
    // ruled line of page one. topoDe returns the first observation on the page, whatever its
    // number is.
    EXPECT_NEAR(topoDe(longa.pages[1], b19 + s("OBSERVACAO ")), topoDe(longa.pages[0], s("----")) - 4.0, 0.01);
}

// The server's clock is set to this moment, so dates that come from the server don't depend on the
// day of the run.
const QDateTime kHoje(QDate(2026, 12, 18), QTime(10, 30));

// Each test gets its own database, in-process server and open screen. Printouts, browser addresses
// and messages end in the members below, which the tests read after each action.
class TelaDoSAC : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kHoje);
        auto &c = shell::Config();
        // The login and branch are global settings. The tests meet them again in the data: history
        // lines are stored under MASTER and the bills are searched in branch 01.
        c.Login = s("MASTER");
        c.Filial = s("01");
        // The brokers belong to the test but the sockets belong to the server fixture, so the
        // screen that uses them has to be gone before the fixture is.
        licenca.setConnection(&f->socket(remote::identity::Licenca));
        operacional.setConnection(&f->socket(remote::identity::Operacional));
        faturamento.setConnection(&f->socket(remote::identity::Faturamento));
        // Code that goes through the shared connection module instead of the form's own brokers
        // reaches the same server this way.
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(licenca.connection());
        m.ConnectionBroker_Operacional->setConnection(operacional.connection());
        // No dialog is run: each one returns at once as if the user had cancelled it, because a
        // modal loop would block a test that has nobody to close it.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        shell::setAbreEndereco([this](const QUrl &u) {
            enderecos << u;
            return true;
        });
        db = f->connection();
        tela = std::make_unique<service::TForm_SAC>(&licenca, &operacional, &faturamento);
        // The hooks are set before the screen is shown. Each joins its arguments with blanks into
        // one line, so a test compares a whole call, arguments and order, as one text.
        tela->imprimeFatura = [this](const QString &e, const QString &sr, const QString &fa) {
            chamadas << (s("FATURA ") + e + u' ' + sr + u' ' + fa);
            return true;
        };
        tela->imprimeRE = [this](const QString &fi, const QString &sr, const QString &re, bool frete, const QString &layout) {
            chamadas << (s("RE ") + fi + u' ' + sr + u' ' + re + (frete ? s(" COM FRETE ") : s(" SEM FRETE ")) + layout);
            return true;
        };
        tela->mostraEspelho = [this](const print::PageDocument &d) { espelho = d; };
        tela->show();
    }
    void TearDown() override
    {
        // The screen goes first, as it uses the brokers, the server and the hooks. The two global
        // hooks are then emptied, since the address hook holds a pointer to this test object, and
        // the database handle is let go before the server.
        tela.reset();
        shell::setAbreEndereco({});
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // Reads the database directly and not through the screen, so a test can tell what was stored
    // from what is shown. A null comes back as an empty text.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    QString campo(const char *nome) const { return tela->ClientDataSet_SAC->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // The invoice screens' way in: "Controle" checked, the number typed, "Enviar" clicked.
    void porControle(const char *controle)
    {
        tela->RzRadioButton_Controle->setChecked(true);
        tela->RzMaskEdit_Dados->setText(s(controle));
        // The click runs its handler before it returns, so callers can read the datasets on the
        // next line. A disabled button would ignore it.
        tela->RzBitBtn_Enviar->click();
    }
    // A value of a shown row changed as if the server had served it so.
    static void mudaNaCopia(ClientDataSet *d, const char *nome, const QVariant &valor)
    {
        data::Field *c = d->fieldByName(QLatin1String(nome));
        c->setReadOnly(false);
        // Posting checks the whole row and not just the changed field, so the required marks are
        // lifted from all of them.
        for (int i = 0; i < d->fieldCount(); ++i)
            d->field(i)->setRequired(false);
        d->edit();
        c->setValue(valor);
        d->post();
        // Merging the log makes the new value part of the served data, so it doesn't count as a
        // pending change of the screen.
        d->mergeChangeLog();
    }

    // Declared first and so destroyed last, after the server that was started with its options.
    test::BancoDoTeste banco{"cvsactela_"};
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker licenca, operacional, faturamento;
    db::ConnectionHandle db;
    // Records the texts and gives the answer set beforehand. Tests clear it between steps so they
    // can compare the complete list, which also proves that no other message came up.
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<service::TForm_SAC> tela;
    QList<QUrl> enderecos;
    QStringList chamadas;
    print::PageDocument espelho;
};

// A bill whose number equals its control number has no real number yet. The screen shows it as
// empty, while the stored row keeps 000000009001.
TEST_F(TelaDoSAC, aProvisionalNumberIsEmptiedInTheCopyOnly)
{
    porControle("9001");
    // The padded number is written back to the edit, so the user sees what was searched.
    EXPECT_EQ(tela->RzMaskEdit_Dados->text(), s("000000009001"));
    ASSERT_TRUE(tela->ClientDataSet_SAC->active());
    ASSERT_FALSE(tela->ClientDataSet_SAC->isEmpty());
    EXPECT_EQ(campo("Conhecimento"), QString());
    // The emptied number must not count as a change, or a later save could send the blank to the
    // server.
    EXPECT_EQ(tela->ClientDataSet_SAC->changeCount(), 0);
    EXPECT_EQ(v(s("Select Conhecimento from CONHECIMENTO where FilialLancamento='01' and Controle='000000009001'")), s("000000009001"));
    EXPECT_TRUE(tela->RzLabel_LocalFisico->text().startsWith(s("Mercadoria entrou em ")));
}

// The bill 9101 is loaded first so that there is a result to keep. A refused text and a question
// answered No both leave it on the screen.
TEST_F(TelaDoSAC, refusedTextsSearchNothingAndKeepThePreviousResult)
{
    porControle("9101");
    ASSERT_EQ(campo("Controle"), s("000000009101"));
    mensagens.clear();
    tela->RzRadioButton_CTe->setChecked(true);
    tela->RzMaskEdit_Dados->setText(s("12A"));
    tela->Enviar();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Digite apenas número para este campo!")});
    EXPECT_EQ(campo("Controle"), s("000000009101"));
    mensagens.clear();
    tela->RzRadioButton_Razao->setChecked(true);
    tela->RzMaskEdit_Dados->setText(s("JO"));
    // The answer has to be set before Enviar, because the question is asked and answered inside
    // that call.
    mensagens.answerNo();
    tela->Enviar();
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(campo("Controle"), s("000000009101"));
    mensagens.clear();
    tela->RzRadioButton_CTe->setChecked(true);
    // This number is valid, so unlike the two before it the search does go to the server, and the
    // message comes from finding no row.
    tela->RzMaskEdit_Dados->setText(s("7777"));
    tela->Enviar();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Nenhum Registro foi encontrado para os dados informado!")});
}

// The open screen registers itself as the source of the row that the letter reads. It has to
// unregister when destroyed, or the letter would be left with a dangling pointer.
TEST_F(TelaDoSAC, theCorrectionLetterReadsThisRowAndItsLinesShowInTheHistory)
{
    porControle("9101");
    EXPECT_EQ(cte::linhaDoAtendimento(), tela.get());
    tela->EmitirCarta();
    ASSERT_TRUE(tela->ClientDataSet_DadosResponsavel->active());
    const auto linha = tela->linhaAtual();
    ASSERT_TRUE(linha.has_value());
    EXPECT_EQ(linha->Controle, s("000000009101"));
    EXPECT_EQ(linha->CnpjResponsavelPeloFrete, s("61.234.567/0001-17"));
    // The address of the payer is the billing one (CobEndereco), compared with the database and
    // not with a fixed text.
    EXPECT_EQ(linha->EnderecoTom, v(s("Select CobEndereco from CLIENTE where Cnpj='61.234.567/0001-17'")));
    // EmitirCarta doesn't return the window that it opens, so the letter is looked up among the
    // application's top-level widgets.
    cte::TForm_CartaCorrecao *carta = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<cte::TForm_CartaCorrecao *>(w))
            carta = c;
    ASSERT_NE(carta, nullptr);
    // Counted before saving, so the test doesn't depend on how many lines the demo has: two
    // corrected items have to add two.
    const int antes = tela->HistoricoNovo->recordCount();
    for (int codigo : {1, 2}) {
        carta->caixa(codigo)->setChecked(true);
        carta->editor(codigo)->setText(QStringLiteral("CORRECAO %1").arg(codigo));
    }
    ASSERT_TRUE(carta->Salvar());
    // Searching the bill again reads its history from the server, where the letter has written its
    // lines.
    porControle("9101");
    EXPECT_EQ(tela->HistoricoNovo->recordCount(), antes + 2);
    // Nothing else in the test owns the letter, and it goes before the screen whose row it reads.
    delete carta;
    tela.reset();
    EXPECT_EQ(cte::linhaDoAtendimento(), nullptr);
}

TEST_F(TelaDoSAC, mapsShowTheirPartysAddressEncoded)
{
    // The address holds "&" and "#", which would end the value or start a fragment if they went
    // into a URL as they are. It is changed before the search, so the loaded row already carries
    // it.
    db->exec(s("Update CLIENTE set Endereco='RUA A & B #2', Cidade='SAO PAULO', Uf='SP' where Cnpj='33.445.566/0001-86'"));
    porControle("9101");
    // Decodes the query of the latest address, so a raw "&" would show up here as a text cut short
    // after "RUA A".
    const auto q = [this] { return QUrlQuery(enderecos.last()).queryItemValue(s("q"), QUrl::FullyDecoded); };
    tela->RzBitBtn_Destinatario->click();
    ASSERT_EQ(enderecos.size(), 1);
    EXPECT_EQ(enderecos.last().path(), s("/maps"));
    EXPECT_TRUE(q().startsWith(s("SAO PAULO,SP,"))) << q().toStdString();
    EXPECT_TRUE(q().contains(s("RUA A & B #2"))) << q().toStdString();
    EXPECT_TRUE(enderecos.last().toString(QUrl::FullyEncoded).contains(s("%26"))) << enderecos.last().toString().toStdString();
    EXPECT_EQ(tela->RzPageControl_Geral->currentIndex(), 11);
    const QUrl destinatario = enderecos.last();
    tela->RzBitBtn_Redespacho->click();
    EXPECT_EQ(enderecos.last(), destinatario);
    tela->RzBitBtn_MapaRem->click();
    tela->RzBitBtn1->click();
    // Four clicks have to give four addresses, the redispatch included, even though it opens the
    // same place as the recipient.
    ASSERT_EQ(enderecos.size(), 4);
    EXPECT_NE(enderecos[2], destinatario);
    EXPECT_EQ(enderecos[3], enderecos[2]);   // the demo payer is its sender
}

// The copy depends on the state of the delivery list: cancelled or not yet printed gives a message
// and no printout, settled gives one printout and no message.
TEST_F(TelaDoSAC, deliveryListCopiesFollowTheListsState)
{
    porControle("9003");
    ClientDataSet *re = tela->RE;
    ASSERT_FALSE(re->isEmpty());
    // The layout is read from the branch's form table, as the demo may or may not register one.
    // Without it the expected layout is "0001".
    const QString esperado = v(s("Select CodigoDoFormulario from FORMULARIOSERIEFILIAL where Filial='01' and "
                                 "TipoDeFormulario='RELACAO DE ENTREGA'"));
    const std::pair<const char *, QString> casos[] = {
        {"CANCELADA", s("Esta RE esta cancelada e não pode ser impressa!")},
        {"AGUARDANDO IMPRESSAO", s("Esta RE ainda não foi impressa pelo setor Operacional!")},
        {"BAIXADA", QString()},
    };
    for (const auto &[situacao, mensagem] : casos) {
        mensagens.clear();
        // Cleared on each round, so after the loop the list holds just the printout of the last
        // state, which is checked below.
        chamadas.clear();
        mudaNaCopia(re, "Situacao", s(situacao));
        tela->RzBitBtn_CopiaDaRE->click();
        EXPECT_EQ(mensagens.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem}) << situacao;
        EXPECT_EQ(chamadas.size(), mensagem.isEmpty() ? 1 : 0) << situacao;
    }
    EXPECT_EQ(chamadas.value(0), s("RE 01 ") + campoDe(re, "Serie") + u' ' + campoDe(re, "RelacaoDeEntrega") + s(" SEM FRETE ") +
                                     (esperado.isEmpty() ? s("0001") : esperado));
}

TEST_F(TelaDoSAC, theInvoiceCopyAndTheShipperInvoicesKey)
{
    // a bill of the demo's invoice
    const auto faturado = db->query(s("Select FilialLancamento, Controle from ContaReceberConhecimento Order by Controle"));
    ASSERT_FALSE(faturado.rows.isEmpty());
    const QString controle = faturado.rows[0].value(1).toString().trimmed();
    // The key is stored with a blank at its end, and the clipboard must receive it without that
    // blank.
    db->exec(s("Update ConhecimentoNotaFiscal set DANFE='35261211222333000181550010000090011000090019 ' where Controle=:C"),
             {{s("C"), controle}});
    porControle(controle.toLatin1().constData());
    ASSERT_FALSE(campo("Fatura").isEmpty());
    EXPECT_TRUE(tela->RzBitBtn_CopiaDeFatura->isEnabled());
    tela->RzBitBtn_CopiaDeFatura->click();
    // The printout takes the invoice's own company and series, not the branch that issued the
    // bill.
    EXPECT_EQ(chamadas, QStringList{s("FATURA ") + campo("Empresa") + u' ' + campo("SerieDaFatura") + u' ' + campo("Fatura")});
    tela->CopiaDaNFe();
    EXPECT_EQ(QApplication::clipboard()->text(), s("35261211222333000181550010000090011000090019"));
}

// Covers a refusal by the server, a payment and a second attempt on the same row. After each one
// the screen's copy has to agree with what the server did or didn't do.
TEST_F(TelaDoSAC, theDaeIsPaidOnceAndTheCopyMirrorsTheServer)
{
    porControle("9005");
    ClientDataSet *dae = tela->DAE;
    ASSERT_FALSE(dae->isEmpty());
    dae->first();
    ASSERT_EQ(campoDe(dae, "Situacao"), s("ABERTO"));
    const QString lancamento = campoDe(dae, "Lancamento");
    // cancelled on the server meanwhile: the server refuses, the copy stays as it was
    db->exec(s("Update DocArrecadacaoEstadual set Situacao='CANCELADO' where Filial='01' and Lancamento=:L"), {{s("L"), lancamento}});
    mensagens.answerYes();
    tela->Pagar();
    EXPECT_EQ(campoDe(dae, "Situacao"), s("ABERTO"));
    // The two messages are the question and the server's refusal.
    EXPECT_EQ(mensagens.texts().size(), 2);
    db->exec(s("Update DocArrecadacaoEstadual set Situacao='ABERTO' where Filial='01' and Lancamento=:L"), {{s("L"), lancamento}});
    mensagens.clear();
    // The day before the server's date, so the stored payment date can be told apart from one
    // taken from the clock.
    tela->DateTimePicker_DataPagto->setDate(QDate(2026, 12, 17));
    mensagens.answerYes();
    tela->Pagar();
    EXPECT_EQ(mensagens.texts().last(), s("Pagamento efetuado com sucesso!"));
    EXPECT_EQ(campoDe(dae, "Situacao"), s("PAGO"));
    EXPECT_EQ(dae->fieldByName("DataDepagto")->value().toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_EQ(v(s("Select Situacao from DocArrecadacaoEstadual where Filial='01' and Lancamento='") + lancamento + u'\''), s("PAGO"));
    // The copy was updated to PAGO without leaving a pending change, so nothing is sent a second
    // time by a later save.
    EXPECT_EQ(tela->ClientDataSet_SAC->changeCount(), 0);
    mensagens.clear();
    tela->Pagar();
    // An exact list of one message: a paid row is turned down before the question is asked.
    EXPECT_EQ(mensagens.texts(), QStringList{s("Este DAE já foi paga...")});
}

TEST_F(TelaDoSAC, aHistoryLineIsAddedOnlyWhenStored)
{
    porControle("9101");
    const int antes = tela->HistoricoNovo->recordCount();
    // An empty text is what a cancelled prompt returns. It adds no line and shows no message,
    // which the exact list checked further down confirms.
    tela->pedeHistorico = [] { return QString(); };
    tela->IncluirHistorico();
    EXPECT_EQ(tela->HistoricoNovo->recordCount(), antes);
    tela->pedeHistorico = [] { return s("CLIENTE LIGOU PEDINDO O COMPROVANTE"); };
    tela->IncluirHistorico();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Histórico Incluido com Sucesso...")});
    EXPECT_EQ(tela->HistoricoNovo->recordCount(), antes + 1);
    EXPECT_EQ(v(s("Select Usuario from ConhecimentoHistoricoNova where Controle='000000009101' and "
                  "Historico='CLIENTE LIGOU PEDINDO O COMPROVANTE'")),
              s("MASTER"));
    // The page goes to the recorder set in SetUp, so its texts can be read without a preview
    // window.
    tela->Espelho();
    ASSERT_FALSE(espelho.pages.isEmpty());
    // The heading prints the bill number cut to eight characters, then the branch.
    EXPECT_TRUE(espelho.pages[0].texts().contains(s("CTRC NR: ") + campo("Conhecimento").left(8) + s(" - ") + campo("FilialLancamento")));
}

} // namespace sac_na_tela
