// The sales side's mailings, labels and map book: the ranking labels and the e-mail reports and
// letters as placed on their pages, then over the in-process server on the demo database (both
// engines): the sender accounts kept without their password ever reaching the screen, the
// ranking read with its bound limit, the letters of a trip, and the map pages.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/informativos/CadastroDeMapa.h"
#include "sales/informativos/EtiquetasDoRanking.h"
#include "sales/informativos/Informativos.h"
#include "freight/server/ContaDeEmail.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString lInf(const char *t) { return QString::fromUtf8(t); }
data::Param pInf(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String) { return data::Param{QLatin1String(n), v, t}; }

// One unit is 1/144 inch, about 0.176 mm, so the right label's 420 units are about 74.1 mm.
constexpr double kUnidadeDaEtiqueta = 25.4 / 144.0;

// The labels' texts of a page by their place in the old screen's units (x, line).
QMap<std::pair<int, int>, QString> textosDasEtiquetas(const print::Page &p)
{
    // A text line is 24 units, six to the inch, so a label row of six lines is one inch. Rounding
    // takes up the floating-point error of the millimetres. Two texts at the same place leave only
    // the later one in the map, so an overprinted text would show as a wrong value.
    QMap<std::pair<int, int>, QString> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            r.insert({qRound(i.rectMm.left() / kUnidadeDaEtiqueta), qRound(i.rectMm.top() / kUnidadeDaEtiqueta / 24)}, i.text);
    return r;
}

QList<sales::EtiquetaDoRanking> etiquetasDeTeste(int quantas)
{
    // Numbering starts at 1, so the number in a client's name is also its position in the print
    // order. The same number serves as house number and contact, which lets a test tell whose line
    // it is reading.
    QList<sales::EtiquetaDoRanking> r;
    for (int i = 1; i <= quantas; ++i)
        r << sales::EtiquetaDoRanking{lInf("CLIENTE %1").arg(i), lInf("RUA"), lInf("DAS FLORES"), QString::number(i), lInf("CAMPINAS"), lInf("SP"),
                                      lInf("13010-000"), lInf("CONTATO %1").arg(i)};
    return r;
}

TEST(EtiquetasDoRanking, twoAcrossThirteenRowsAPageWhileFewerThanTheQuantityAreTaken)
{
    // The quantity is a ceiling, not a target: 30 labels with quantity 27 give 26 on the first
    // page and 1 on the second, while 2 labels with quantity 5 give just 2.
    const struct {
        int linhas, quantidade;
        QList<int> porPagina;
    } casos[] = {{3, 3, {3}}, {30, 27, {26, 1}}, {2, 5, {2}}, {4, 0, {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.quantidade);
        const print::PageDocument d = sales::paginasDasEtiquetasDoRanking(etiquetasDeTeste(c.linhas), c.quantidade);
        QList<int> contadas;
        for (const print::Page &p : d.pages) {
            int n = 0;
            // The map is a temporary. Qt's asKeyValueRange moves it into the range it returns, so
            // the texts live as long as the loop. Only the name line is counted, which makes it
            // one count a label.
            for (const auto &[lugar, texto] : textosDasEtiquetas(p).asKeyValueRange())
                n += texto.startsWith(lInf("CLIENTE ")) ? 1 : 0;
            // Pages without a label are left out, so quantity 0 matches the empty list whether the
            // document has no page or one blank page.
            if (n > 0)
                contadas << n;
        }
        EXPECT_EQ(contadas, c.porPagina);
    }
    // three labels: two on the first row, the third alone on the second with its right half blank
    const auto t = textosDasEtiquetas(sales::paginasDasEtiquetasDoRanking(etiquetasDeTeste(3), 3).pages.at(0));
    EXPECT_EQ(t.value({0, 0}), lInf("CLIENTE 1"));
    EXPECT_EQ(t.value({0, 1}), lInf("RUA  DAS FLORES, 1"));
    EXPECT_EQ(t.value({0, 2}), lInf("CAMPINAS"));
    EXPECT_EQ(t.value({245, 2}), lInf("SP"));
    EXPECT_EQ(t.value({0, 3}), lInf("13010-000"));
    EXPECT_EQ(t.value({105, 3}), lInf("CONTATO 1"));
    EXPECT_EQ(t.value({420, 0}), lInf("CLIENTE 2"));
    // The right label is not just the left one moved by 420: its state stands 189 units in (609 -
    // 420) where the left one's stands 245 in. The contact does keep its 105 (525 - 420).
    EXPECT_EQ(t.value({609, 2}), lInf("SP"));
    EXPECT_EQ(t.value({525, 3}), lInf("CONTATO 2"));
    EXPECT_EQ(t.value({0, 6}), lInf("CLIENTE 3"));
    EXPECT_FALSE(t.contains({420, 6}));
    // a long text is cut before the right label and before the state
    for (const print::PageItem &i : sales::paginasDasEtiquetasDoRanking(etiquetasDeTeste(2), 2).pages.at(0).items) {
        const int x = qRound(i.rectMm.left() / kUnidadeDaEtiqueta), fim = qRound(i.rectMm.right() / kUnidadeDaEtiqueta);
        EXPECT_TRUE(i.clip);
        // Only the left label is measured here. Its city has to end by 245, where the state
        // begins, and its other texts by 420, where the right label begins.
        if (x < 420)
            EXPECT_LE(fim, x == 0 && i.text == lInf("CAMPINAS") ? 245 : 420) << i.text.toStdString();
    }
    // the thirteenth row starts at line 72, the 27th label back at line 0 of page 2
    const print::PageDocument d = sales::paginasDasEtiquetasDoRanking(etiquetasDeTeste(27), 27);
    EXPECT_EQ(textosDasEtiquetas(d.pages[0]).value({420, 72}), lInf("CLIENTE 26"));
    EXPECT_EQ(textosDasEtiquetas(d.pages[1]).value({0, 0}), lInf("CLIENTE 27"));
}

// The texts on the baseline of line n (n x 4 mm), left to right, with their column.
QList<std::pair<int, QString>> naLinhaDoInformativo(const print::Page &p, int linha)
{
    QList<std::pair<int, QString>> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - linha * 4) < 0.01)
            r.append({qRound(i.rectMm.left()), i.text});
    // Items may be placed in any order, so they are sorted by column. The tests can then ask for
    // the first or third text of a line.
    std::sort(r.begin(), r.end());
    return r;
}

TEST(PaginasDosContatosPorEmail, aClientIsNamedOnceAndAgainAtTheTopOfTheNextPage)
{
    // The two rows of the first client differ in address and kind, which shows that lines are
    // grouped by client and not by address. The 70 rows of the second client are there to run past
    // the end of the page.
    QList<sales::ContatoDoRelatorio> l{{lInf("11.222.333/0001-81"), lInf("CLIENTE UM LTDA"), lInf("a@um.com.br"), lInf("EMBARQUE")},
                                       {lInf("11.222.333/0001-81"), lInf("CLIENTE UM LTDA"), lInf("b@um.com.br"), lInf("OCORRENCIA")}};
    for (int i = 0; i < 70; ++i)
        l << sales::ContatoDoRelatorio{lInf("45.789.123/0001-91"), lInf("CLIENTE DOIS SA"), lInf("c%1@dois.com.br").arg(i), lInf("EMBARQUE")};
    const print::PageDocument d = sales::paginasDosContatosPorEmail(l, false, {}, {}, QDate(2026, 12, 31));
    ASSERT_EQ(d.pages.size(), 2);
    const print::Page &p = d.pages[0];
    // The registered report takes no kind or day, so both go in empty. The date at the left is the
    // `hoje` argument, which keeps the expected text independent of the day the test runs.
    EXPECT_EQ(naLinhaDoInformativo(p, 3), (QList<std::pair<int, QString>>{{3, lInf("31/12/2026")},
                                                              {45, lInf("RELATÓRIO DE CLIENTES QUE RECEBEM INFORMAÇÕES ATRAVÉZ DE EMAIL ")},
                                                              {189, lInf("Pág.:   1")}}));
    // CNPJ and name are a single text at column 3, not two columns, so the three spaces between
    // them are part of what is compared.
    EXPECT_EQ(naLinhaDoInformativo(p, 9), (QList<std::pair<int, QString>>{{3, lInf("11.222.333/0001-81   CLIENTE UM LTDA")}}));
    EXPECT_EQ(naLinhaDoInformativo(p, 10), (QList<std::pair<int, QString>>{{90, lInf("a@um.com.br")}, {168, lInf("EMBARQUE")}}));
    EXPECT_EQ(naLinhaDoInformativo(p, 11), (QList<std::pair<int, QString>>{{90, lInf("b@um.com.br")}, {168, lInf("OCORRENCIA")}}));
    EXPECT_TRUE(naLinhaDoInformativo(p, 12).isEmpty()) << "the client's closing rule";
    EXPECT_EQ(naLinhaDoInformativo(p, 13).value(0).second, lInf("45.789.123/0001-91   CLIENTE DOIS SA"));
    // lines 14 to 70 hold 57 addresses, the 58th opens page 2 under the client named again
    EXPECT_EQ(naLinhaDoInformativo(p, 70).value(0).second, lInf("c56@dois.com.br"));
    const print::Page &q = d.pages[1];
    EXPECT_EQ(naLinhaDoInformativo(q, 3).value(2).second, lInf("Pág.:   2"));
    EXPECT_EQ(naLinhaDoInformativo(q, 9).value(0).second, lInf("45.789.123/0001-91   CLIENTE DOIS SA"));
    EXPECT_EQ(naLinhaDoInformativo(q, 10).value(0).second, lInf("c57@dois.com.br"));

    // the informed clients' heading names the kind and the day
    const print::PageDocument i = sales::paginasDosContatosPorEmail(l.mid(0, 1), true, lInf("EMBARQUE"), QDate(2026, 12, 30), QDate(2026, 12, 31));
    EXPECT_EQ(naLinhaDoInformativo(i.pages[0], 3).value(1).second, lInf("RELATÓRIO DE CLIENTES QUE RECEBERAM INFORMAÇÕES DE EMBARQUE"));
    EXPECT_EQ(naLinhaDoInformativo(i.pages[0], 4).value(0).second, lInf("VIA E-MAIL EM 30/12/2026"));
    // The right-hand text starts at column 166 in the informed report and at 168 in the registered
    // one, while the address stays at column 90 in both.
    EXPECT_EQ(naLinhaDoInformativo(i.pages[0], 10), (QList<std::pair<int, QString>>{{90, lInf("a@um.com.br")}, {166, lInf("EMBARQUE")}}));
}

// Runs the screens against an in-process server over a database of its own. SetUp points the two
// shared brokers at that server, because the tests build the screens without a broker. Messages
// and page previews are recorded instead of shown, and tests compare those records. A test that
// checks a second action must clear the record first.
class Informativos : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The configuration is shared by the whole process, so a full copy is kept here and
        // written back in TearDown. Without it the user and branch set below would leak into later
        // tests.
        salvo = shell::Config();
        auto &c = shell::Config();
        c.Login = lInf("MASTER");
        c.Filial = lInf("01");
        c.Nivel = lInf("9");
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        // A modal dialog would stop the test waiting for a user, so each one is answered as
        // rejected without being run.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // The hook captures this fixture, so it must be gone before the fixture is. The hook it
        // replaces is kept in `previa` and put back in TearDown.
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { previstos << d; });
    }
    // The hooks go first because one of them points into this object. The connection handle is
    // then let go before the server that gave it, and the configuration is restored last.
    void TearDown() override
    {
        print::setPagePreviewHook(previa);
        ui::setModalRunner({});
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    // Trimming lets a value that comes back padded to its column width compare equal to plain
    // text. A null reads as an empty string.
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    // A trip that left on `saida` carrying a new bill of the demo sender to the demo payer with
    // `notas` invoices.
    void viagemCom(const char *controle, const QDateTime &saida, int notas)
    {
        // The trip number is the last eight characters of the bill's control number: 000000008501
        // gives trip 00008501. Two calls in one test therefore need control numbers that differ in
        // those eight.
        db->exec(lInf("INSERT INTO Viagem (Filial, NumeroDaViagem, DataHoraSaida, Situacao) VALUES ('01', :V, :S, 'ENCERRADA')"),
                 {pInf("V", QLatin1String(controle).right(8)), pInf("S", saida, data::FieldType::DateTime)});
        // Sender, consignee and payer are fixed here, and the tests look up these same CNPJs.
        // Delivery is forecast two days after departure, so a trip of 3 June prints 05/06/31.
        db->exec(lInf("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, SerieDoConhecimento, Conhecimento, Empresa, FilialOrigem, FilialDestino, CnpjRemetente, "
                    "CnpjDestinatario, CnpjResponsavelPeloFrete, Volumes, Peso, ValorDaNota, FreteTotal, PrevisaoDeEntrega) VALUES ('01', :C, '01', 'UNI', :C, "
                    "'01', '01', '02', '61.234.567/0001-17', '33.445.566/0001-86', '61.234.567/0001-17', 3, 1234.5, 4500, 87.25, :P)"),
                 {pInf("C", QLatin1String(controle)), pInf("P", saida.addDays(2), data::FieldType::DateTime)});
        // The invoices are 00007101, 00007102 and so on, which keeps eight digits for up to nine.
        // Each is worth 1500, so three of them add up to the bill's 4500.
        for (int n = 1; n <= notas; ++n)
            db->exec(lInf("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, ValorDaNota) "
                        "VALUES ('01', :C, '61.234.567/0001-17', :N, '1', '01', 1500)"),
                     {pInf("C", QLatin1String(controle)), pInf("N", QStringLiteral("0000710%1").arg(n))});
        // The manifest takes the trip's own number. The bill holds no trip number: it is tied to
        // the trip through this manifest and the row inserted next.
        db->exec(lInf("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) VALUES ('01', :V, 'VIA', :V)"),
                 {pInf("V", QLatin1String(controle).right(8))});
        db->exec(lInf("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                    "VALUES ('01', :V, 'VIA', :V, '01', :C)"),
                 {pInf("V", QLatin1String(controle).right(8)), pInf("C", QLatin1String(controle))});
    }

    shell::TConfig salvo;
    // Declared before the server and the connection, so it is destroyed after them: members go in
    // reverse order of declaration.
    test::BancoDoTeste banco{"cvinform_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook previa;
    // Filled by the preview hook in the order the documents are shown, which is how a test can
    // tell the senders' letters from the consignees'.
    QList<print::PageDocument> previstos;
};

// The settings screen keeps an account without the password ever coming to it: typed, it is
// stored encrypted and serves the senders; left empty it stays; a second row of one branch and
// kind is told on leaving the kind and refused on saving.
TEST_F(Informativos, anAccountIsKeptWithoutItsPasswordReachingTheScreen)
{
    sales::TForm_ConfiguraEmail t;
    ASSERT_TRUE(t.ClientDataSet_TipoDeInformacao->active()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(t.ClientDataSet_TipoDeInformacao->findField(lInf("Senha")), nullptr) << "no password in the packet";
    t.Novo();
    // findText gives -1 when the branch is not in the list, which would leave the box with no
    // selection instead of raising an error.
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(lInf("01")));
    t.ComboBox_TipoDeInformacao->setCurrentText(lInf("EMBARQUE"));
    t.Edit_Assunto->setText(lInf("Aviso de Embarque"));
    t.Edit_EmailDeEnvio->setText(lInf("embarques@demonstracao.com.br"));
    t.Edit_ServidorSmtp->setText(lInf("smtp.demonstracao.com.br"));
    t.Edit_Porta->setText(lInf("587"));
    t.Edit_Usuario->setText(lInf("embarques"));
    t.Edit_Senha->setText(lInf("segredo-1"));
    t.Edit_ResponderPara->setText(lInf("comercial@demonstracao.com.br"));
    t.ComboBox_ConfirmacaoDeEnvio->setCurrentText(lInf("SIM"));
    t.Edit_HoraDeExecucao->setText(lInf("08:30"));
    // closing now would lose the new account: asked, and kept open
    mensagens.answerNo();
    EXPECT_FALSE(t.close());
    ASSERT_TRUE(t.Confirmar()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_FALSE(t.emInclusao());
    // The column is read raw here, to show it is neither empty nor plain text. Reading it through
    // leContaDeEmail then gives the typed password back, so what was stored is still usable by the
    // server.
    const QString guardada = texto(lInf("Select Senha from TipoDeInformacao where Filial='01' and TipoDeInformacao='EMBARQUE'"));
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_FALSE(guardada.contains(lInf("segredo-1"))) << "stored encrypted";
    EXPECT_EQ(freight::server::leContaDeEmail(*db, lInf("01"), lInf("EMBARQUE"))->Senha, lInf("segredo-1"));
    EXPECT_EQ(texto(lInf("Select ConfirmacaoDeEnvio || '/' || ResponderPara from TipoDeInformacao where Filial='01' and TipoDeInformacao='EMBARQUE'")),
              lInf("SIM/comercial@demonstracao.com.br"));
    // The execution time is kept in a table of its own, TipoDeInformacaoExecucao, so one save has
    // to write both tables. The editor is checked further down to show that it is read back too.
    EXPECT_EQ(texto(lInf("Select HoraDeExecucao from TipoDeInformacaoExecucao where Filial='01' and TipoDeInformacao='EMBARQUE'")), lInf("08:30"));
    EXPECT_TRUE(t.Edit_Senha->text().isEmpty());
    EXPECT_EQ(t.Edit_HoraDeExecucao->text(), lInf("08:30")) << "the schedule read back with the row";

    // the subject changed, the password left empty: kept
    t.Edit_Assunto->setText(lInf("Embarque de Mercadorias"));
    // An empty password box means "leave it as it is". The box is emptied after each save because
    // the password is never sent back, so taking empty as a new value would wipe the password on
    // every later edit.
    ASSERT_TRUE(t.Confirmar());
    EXPECT_EQ(freight::server::leContaDeEmail(*db, lInf("01"), lInf("EMBARQUE"))->Senha, lInf("segredo-1"));
    EXPECT_EQ(freight::server::leContaDeEmail(*db, lInf("01"), lInf("EMBARQUE"))->Assunto, lInf("Embarque de Mercadorias"));

    // another of the same branch and kind: told, then refused by the server
    t.Novo();
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(lInf("01")));
    t.ComboBox_TipoDeInformacao->setCurrentText(lInf("EMBARQUE"));
    mensagens.clear();
    // Setting the combo from code moves no focus, so the check made on leaving it is called
    // directly.
    t.SaiDoTipo();
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Já existe cadastro desta filial para esta informação...")});
    t.Edit_EmailDeEnvio->setText(lInf("outro@demonstracao.com.br"));
    // The same text is expected twice, first from leaving the kind and then from saving. Without
    // this clear the second comparison could not show that Confirmar tells it as well.
    mensagens.clear();
    EXPECT_FALSE(t.Confirmar());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Já existe cadastro desta filial para esta informação...")});
    EXPECT_EQ(freight::server::leContaDeEmail(*db, lInf("01"), lInf("EMBARQUE"))->EmailDeEnvio, lInf("embarques@demonstracao.com.br"));

    // an address that would add commands to the mail session: refused, nothing stored
    t.Cancelar();
    // Cancelar ends the new row, and locate then moves to the stored account so that its values
    // fill the editors. Only the reply address is changed after that, so the refusal can come from
    // nothing else.
    ASSERT_TRUE(t.ClientDataSet_TipoDeInformacao->locate(lInf("Filial;TipoDeInformacao"), QVariantList{lInf("01"), lInf("EMBARQUE")}));
    t.Edit_ResponderPara->setText(lInf("a@b.com\r\nRCPT TO:<x@y.com>"));
    mensagens.clear();
    EXPECT_FALSE(t.Confirmar());
    EXPECT_TRUE(texto(lInf("Select ResponderPara from TipoDeInformacao where Filial='01' and TipoDeInformacao='EMBARQUE'")).startsWith(lInf("comercial@")));
}

TEST(InformativosAcesso, aUserWithoutTheScreenNeitherStoresNorDeletesAnAccount)
{
    // A server of its own, because the user must differ from the fixture's MASTER. The remote
    // methods are called directly, with no screen in between, so the refusal has to come from the
    // server.
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{lInf("JOAO"), lInf("1"), lInf("01")};
    test::ServerFixture outro(o);
    // Both methods get the same full argument list, and each must raise a RemoteError in the
    // caller.
    for (const char *metodo : {"GravarContaDeEmailDeEnvio", "ExcluirContaDeEmailDeEnvio"})
        EXPECT_THROW(outro.socket(remote::identity::Comercial)
                         .appServer()
                         .call(QLatin1String(metodo), {"01", "EMBARQUE", "a@b.com", "A", "smtp", "", 25, "u", "p", "s", "NAO", "NAO", "", QVariant(), "", "SIM"}),
                     data::RemoteError)
            << metodo;
}

// The ranking's limit is a bound number: a client with two contact names gets two labels, the
// cancelled and non-"F" invoices count nothing, and text after the number never reaches the server.
TEST_F(Informativos, theRankingLabelsOfAPeriod)
{
    const QDate dia(2031, 5, 10);
    db->exec(lInf("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep) values "
                "('58.614.237/0001-06', 'MELHOR CLIENTE LTDA', 'MELHOR', 'AVENIDA', 'BRASIL', '100', 'CAMPINAS', 'SP', '13010-100'), "
                "('27.865.757/0001-02', 'SEGUNDO CLIENTE LTDA', 'SEGUNDO', 'RUA', 'DIREITA', '5', 'SANTOS', 'SP', '11010-000')"));
    db->exec(lInf("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values ('58.614.237/0001-06', 'E-MAIL', 'a@m.com', 'ANA'), "
                "('58.614.237/0001-06', 'FONE', '1999990000', 'BETO'), ('27.865.757/0001-02', 'FONE', '1333330000', 'CARLA')"));
    // The amounts are chosen so that a wrong filter changes the order. Counted properly it is 900
    // against 500. If the cancelled invoice or the R01 one were counted, the second client would
    // have at least 5500 and come first.
    const struct {
        const char *fatura, *serie, *cnpj, *situacao;
        double valor;
    } faturas[] = {{"00008801", "F01", "58.614.237/0001-06", "EMITIDA", 900}, {"00008802", "F01", "27.865.757/0001-02", "EMITIDA", 500},
                   {"00008803", "F01", "27.865.757/0001-02", "CANCELADA", 5000}, {"00008804", "R01", "27.865.757/0001-02", "EMITIDA", 5000}};
    for (const auto &k : faturas)
        db->exec(lInf("INSERT INTO CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, Refaturado, "
                    "SituacaoDaFatura) VALUES ('01', :F, :S, :C, :D, :D, :V, 0, 0, :Situacao)"),
                 {pInf("F", QLatin1String(k.fatura)), pInf("S", QLatin1String(k.serie)), pInf("C", QLatin1String(k.cnpj)),
                  pInf("D", QDateTime(dia, QTime(15, 0)), data::FieldType::DateTime), pInf("V", k.valor, data::FieldType::Float),
                  pInf("Situacao", QLatin1String(k.situacao))});
    sales::TForm_Etiqueta t;
    // The period opens a day early and closes on the invoices' own day. They are dated 15:00, so
    // an end taken as midnight at the start of that day would miss them all.
    t.DateTimePicker_Inicial->setDate(dia.addDays(-1));
    t.DateTimePicker_Final->setDate(dia);   // the last day whole: the 15:00 invoices count
    // Three is just enough: two labels for the first client's two contacts and one for the second
    // client.
    t.Edit_Quantidade->setText(lInf("3"));
    const std::optional<print::PageDocument> d = t.MontaRelatorio();
    ASSERT_TRUE(d) << mensagens.texts().join(u'\n').toStdString();
    const auto e = textosDasEtiquetas(d->pages.at(0));
    EXPECT_EQ(e.value({0, 0}), lInf("MELHOR CLIENTE LTDA"));
    EXPECT_EQ(e.value({105, 3}), lInf("ANA"));
    EXPECT_EQ(e.value({420, 0}), lInf("MELHOR CLIENTE LTDA"));
    EXPECT_EQ(e.value({525, 3}), lInf("BETO"));
    EXPECT_EQ(e.value({0, 6}), lInf("SEGUNDO CLIENTE LTDA"));
    EXPECT_EQ(e.value({0, 7}), lInf("RUA  DIREITA, 5"));
    // The right half of the second row is empty, which shows that neither excluded invoice brought
    // in a label of its own.
    EXPECT_FALSE(e.contains({420, 6}));

    mensagens.clear();
    t.Edit_Quantidade->setText(lInf("3; DROP TABLE CLIENTE"));
    EXPECT_FALSE(t.MontaRelatorio());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Digite uma Quantidade de Etiqueta Correta...")});
    mensagens.clear();
    t.DateTimePicker_Inicial->setDate(dia.addDays(1));
    t.DateTimePicker_Final->setDate(dia.addDays(2));
    // The quantity is made valid again, otherwise its own message would come before the empty
    // period could be reported.
    t.Edit_Quantidade->setText(lInf("3"));
    EXPECT_FALSE(t.MontaRelatorio());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Não há Dados a serem Impresso")});
}

// The letters of the trips of a period: a bill with three invoices prints once; "Ambos" gives two
// previews, the senders' then the consignees'; a CNPJ limits them to its bills.
TEST_F(Informativos, theShipmentNoticesOfThePeriodsTrips)
{
    // Half past ten at night on the last day of the period tests that the end date takes in the
    // whole day.
    const QDateTime saida(QDate(2031, 6, 3), QTime(22, 30));
    viagemCom("000000008501", saida, 3);
    sales::TForm_CorrespEmbarqueNovo t;
    t.DateTimePicker_Inicial->setDate(QDate(2031, 6, 1));
    t.DateTimePicker_Final->setDate(QDate(2031, 6, 3));   // the trip left late on the last day
    t.CheckBox_Cliente->setChecked(true);
    t.RadioButton_Ambos->setChecked(true);
    t.Imprimir();
    ASSERT_EQ(previstos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    // Counts the lines from 15 to 29 whose leftmost text is the bill's number. An empty line gives
    // an empty text from value(0), so it counts nothing and needs no check.
    const auto linhaDoConhecimento = [](const print::Page &p) {
        int n = 0;
        for (int l = 15; l < 30; ++l)
            n += naLinhaDoInformativo(p, l).value(0).second == lInf("000000008501") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(linhaDoConhecimento(previstos[0].pages[0]), 1) << "one line for the bill's three invoices";
    const QString remetente = texto(lInf("Select RazaoSocial from CLIENTE where Cnpj='61.234.567/0001-17'"));
    const QString destinatario = texto(lInf("Select RazaoSocial from CLIENTE where Cnpj='33.445.566/0001-86'"));
    EXPECT_EQ(naLinhaDoInformativo(previstos[0].pages[0], 5).value(0).second, lInf("INFORMA A  ") + remetente);
    EXPECT_EQ(naLinhaDoInformativo(previstos[1].pages[0], 5).value(0).second, lInf("INFORMA A  ") + destinatario);
    const auto linha = naLinhaDoInformativo(previstos[0].pages[0], 15);
    // Stops the test here if the line is short, because the checks below index into it directly.
    ASSERT_GE(linha.size(), 12);
    EXPECT_EQ(linha[8].second, lInf("00007101")) << "the first invoice";
    // This is the value of the whole bill, as the first invoice alone would print 1.500,00. The
    // leading space is the padding that keeps the column aligned to the right.
    EXPECT_EQ(linha[9].second, lInf(" 4.500,00"));
    EXPECT_EQ(linha.last().second, lInf("05/06/31"));

    // the consignee's CNPJ as sender finds nothing; as consignee, its letter
    previstos.clear();
    // With this box cleared the CNPJ below limits the letters. It belongs to the bill's consignee,
    // so the sender choice matches no bill and the consignee choice matches one.
    t.CheckBox_TodosDoPeriodo->setChecked(false);
    t.MaskEdit_Cnpj->setText(lInf("33.445.566/0001-86"));
    t.RadioButton_Remetente->setChecked(true);
    mensagens.clear();
    t.Imprimir();
    EXPECT_TRUE(previstos.isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Não há Dados a serem exibidos")});
    t.RadioButton_Destinatario->setChecked(true);
    t.Imprimir();
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_EQ(naLinhaDoInformativo(previstos[0].pages[0], 5).value(0).second, lInf("INFORMA A  ") + destinatario);
}

// The demo's loading notice and registered addresses reach the two e-mail reports.
TEST_F(Informativos, theDemosNoticeAndAddressesReachTheEmailReports)
{
    sales::TForm_ClienteInformadoPorEmail informados;
    // The day is read from the demo notice instead of being written here, so the test still holds
    // if the demo data is moved to other dates.
    const QDate dia = db->scalar(lInf("Select DataDeEnvio from MercadoriaEmbarcada where Controle='000000009420'")).toDateTime().date();
    ASSERT_TRUE(dia.isValid()) << "the demo's notice";
    informados.DateTimePicker_DataDeEnvio->setDate(dia);
    const std::optional<print::PageDocument> d = informados.MontaRelatorio();
    ASSERT_TRUE(d) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(naLinhaDoInformativo(d->pages[0], 10).value(0).second, lInf("logistica@tecidoscampinas.com.br"));
    informados.ComboBox_TipoDeRelatorio->setCurrentText(lInf("ANALITICO"));
    mensagens.clear();
    EXPECT_FALSE(informados.MontaRelatorio());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Desculpe o Transtorno...Este Relatório ainda esta sendo Desenvolvido")});

    // registered for two kinds: listed once, with two lines, under "TODAS"
    sales::TForm_ClienteCadastradosParaEmail cadastrados;
    const std::optional<print::PageDocument> c = cadastrados.MontaRelatorio();
    ASSERT_TRUE(c);
    // Only a heading line starts with the CNPJ, since address lines start with the address. The
    // count is therefore how many times the client is named on the page.
    int vezes = 0;
    for (int l = 9; l <= 70; ++l)
        vezes += naLinhaDoInformativo(c->pages[0], l).value(0).second.startsWith(lInf("33.445.566/0001-86")) ? 1 : 0;
    EXPECT_EQ(vezes, 1);
    // The demo registers nobody for this kind, so the report comes back empty with a message
    // instead of a blank page.
    cadastrados.ComboBox_TipoDeInformacao->setCurrentText(lInf("DESEMBARQUE"));
    mensagens.clear();
    EXPECT_FALSE(cadastrados.MontaRelatorio());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Não há Registros para os Dados Informado...")});
}

// The map book: the demo's pages browsed; a ".jpeg" stores nothing; a cancelled dialog drops a
// new page; a bitmap stored on a browsed page, saved and deleted.
TEST_F(Informativos, theMapPagesAreKeptBrowsedAndDeleted)
{
    sales::TForm_CadastroDeMapa t;
    // This is the screen's own data set, so moves made with the buttons show here, and a locate
    // made here moves the screen.
    data::ClientDataSet &m = *t.ClientDataSet_Mapa;
    ASSERT_TRUE(m.active()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(m.recordCount(), 2) << "the demo's two pages";
    t.BitBtn_Primeiro->click();
    EXPECT_EQ(m.fieldByName(lInf("Pagina"))->asString().trimmed(), lInf("001"));
    EXPECT_FALSE(t.Image_Mapa->pixmap().isNull()) << "its picture shown";
    t.BitBtn_Proximo->click();
    EXPECT_EQ(m.fieldByName(lInf("MapaSuperior"))->asString().trimmed(), lInf("001"));

    QTemporaryDir pasta;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString jpeg = pasta.filePath(lInf("pagina.jpeg")), bmp = pasta.filePath(lInf("pagina.bmp"));
    ASSERT_TRUE(img.save(jpeg, "JPEG"));
    ASSERT_TRUE(img.save(bmp, "BMP"));

    // a new page whose dialog is cancelled is dropped
    t.Novo();
    t.DBEdit_Pagina->setText(lInf("003"));
    // Stands in for the file dialog: an empty path means the user cancelled. It has to be set
    // before Mapa() runs, which is when it is called.
    t.escolheMapa = [] { return QString(); };
    t.Mapa();
    EXPECT_EQ(m.state(), data::DataSetState::Browse);
    EXPECT_EQ(m.recordCount(), 2);

    // a ".jpeg" is not one of the kinds: nothing stored
    t.Novo();
    m.fieldByName(lInf("Pagina"))->setAsString(lInf("003"));
    t.escolheMapa = [&] { return jpeg; };
    t.Mapa();
    // A refused file leaves the new page open, unlike a cancelled dialog, which drops it. That is
    // why the bitmap below goes into the same page without another Novo().
    EXPECT_TRUE(m.fieldByName(lInf("Mapa"))->asBytes().isEmpty());
    t.escolheMapa = [&] { return bmp; };
    t.Mapa();
    t.Salvar();
    EXPECT_EQ(texto(lInf("Select Count(*) from Mapa")), lInf("3"));
    const QByteArray guardado = db->scalar(lInf("Select Mapa from Mapa where Pagina='003'")).toByteArray();
    // The bytes still begin with a bitmap's signature, so the file went in as a bitmap and was not
    // turned into another format. The 40 x 30 size shows it can still be read whole.
    EXPECT_TRUE(guardado.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(guardado).size(), QSize(40, 30));

    // a page being typed is not dropped by closing without the user's word
    t.Novo();
    mensagens.clear();
    mensagens.answerNo();
    EXPECT_FALSE(t.close());
    EXPECT_EQ(mensagens.texts(), QStringList{lInf("Existe Dados não Gravados, Deseja Abandonar assim mesmo?")});
    // Drops the page still being typed, so the locate below works on the three saved pages.
    t.Cancelar();

    // deleted at once
    ASSERT_TRUE(m.locate(lInf("Pagina"), lInf("003")));
    t.Excluir();
    EXPECT_EQ(texto(lInf("Select Count(*) from Mapa")), lInf("2"));
}

} // namespace
