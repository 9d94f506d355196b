// The direct mail on the demo rows, on each engine: the code search padded to twelve digits;
// a prospect sent to the client register through TornaCliente (an existing CNPJ only takes the
// code, a new one gets its contacts in order or none, a wrong or empty number is refused, a
// failure after the client's insert leaves nothing); "all" adds only the missing participants;
// the labels' grids against golden files.
#include "sales/marketing/MalaDireta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "sales/marketing/EtiquetasDaCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;

namespace mala_direta_teste {

QString u(const char *s) { return QString::fromUtf8(s); }
const QString kClienteDaDemo = QStringLiteral("61.234.567/0001-17");

struct MalaDireta : ::testing::Test {
    MalaDireta() : banco("cvmala_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        sink.defaultAnswer = ui::MessageResult::Yes;
    }
    remote::ConnectionBroker *comercial() { return &f->broker(remote::identity::Comercial); }
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    int conta(const QString &sql) { return f->connection()->scalar(sql).toInt(); }
    // A prospect stored through the register's provider, as the screen stores one.
    QString novoProspecto(sales::marketing::TForm_ClienteMala &tela, std::initializer_list<std::pair<const char *, const char *>> valores)
    {
        tela.novo();
        for (const auto &[campo, valor] : valores)
            tela.dataSet()->fieldByName(QLatin1String(campo))->setValue(u(valor));
        tela.confirmar();
        return tela.dataSet()->fieldByName(QStringLiteral("CodigoDoCliente"))->asString().trimmed();
    }
    QVariant torna(const QString &codigo, const QString &cnpj)
    {
        return comercial()->appServer().call(QStringLiteral("TornaCliente"), {remote::Arg(QStringLiteral("01")), remote::Arg(codigo), remote::Arg(cnpj)});
    }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink sink;
};

TEST_F(MalaDireta, codigoComDozeDigitosEAMarcaDeClienteSoPeloServidor)
{
    CV_REQUIRE_ENGINE();
    sales::marketing::TForm_ClienteMala tela(comercial(), &f->broker(remote::identity::Licenca));
    tela.show();
    QApplication::processEvents();
    tela.ComboBox_Pesquisa->setCurrentIndex(2);
    tela.Edit_Pesquisa->setText(QStringLiteral("123"));
    tela.pesquisar();
    EXPECT_EQ(tela.Edit_Pesquisa->text(), QStringLiteral("000000000123"));
    EXPECT_EQ(sink.texts(), QStringList{u("Cliente não existe no Cadastro de Mala Direta!")});
    sink.clear();
    tela.Edit_Pesquisa->setText(QStringLiteral("8401"));
    tela.pesquisar();
    ASSERT_EQ(tela.dataSet()->recordCount(), 1);
    EXPECT_TRUE(tela.ToolButton_TornarCliente->isEnabled());
    // contacts are not deleted from the register
    tela.button(QStringLiteral("ToolButton_Deletar"))->click();
    EXPECT_EQ(tela.dataSet()->recordCount(), 1);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteMalaDireta where CodigoDoCliente = '000000008401'")), 1);

    // a new contact takes the branch's next code and stays a prospect
    const QString codigo = novoProspecto(tela, {{"RazaoSocial", "LIVRARIA NOVA"}, {"Email", "contato@livrarianova.com.br"}});
    EXPECT_EQ(codigo, QStringLiteral("000000008402"));
    EXPECT_EQ(texto(QStringLiteral("Select Cliente From ClienteMalaDireta where CodigoDoCliente = '000000008402'")), QStringLiteral("NAO"));
    // the mark is not typed, and an address a mail server cannot take is not stored
    for (const auto &[campo, valor] : {std::pair{"Cliente", "SIM"}, std::pair{"Email", "a@b.com\r\nRCPT TO:<x@y>"}}) {
        tela.dataSet()->edit();
        tela.dataSet()->fieldByName(QLatin1String(campo))->setValue(u(valor));
        tela.confirmar();
        tela.cancelar();
        tela.dataSet()->cancelUpdates();
    }
    EXPECT_EQ(texto(QStringLiteral("Select Cliente || Email From ClienteMalaDireta where CodigoDoCliente = '000000008402'")),
              QStringLiteral("NAOcontato@livrarianova.com.br"));
}

TEST_F(MalaDireta, tornaClientePeloServidor)
{
    CV_REQUIRE_ENGINE();
    sales::marketing::TForm_ClienteMala tela(comercial(), &f->broker(remote::identity::Licenca));
    tela.show();
    QApplication::processEvents();
    const QString semContatos = novoProspecto(tela, {{"RazaoSocial", "SEM CONTATOS LTDA"}, {"Fantasia", "SEM CONTATOS"}, {"Telefone", "(  )    -    "},
                                                     {"Fax", "(  )    -    "}});
    const QString quatro = novoProspecto(tela, {{"RazaoSocial", "QUATRO CONTATOS LTDA"}, {"Telefone", "(11)3333-1111"}, {"Fax", "(11)3333-2222"},
                                                {"Email", "vendas@quatro.com.br"}, {"Site", "www.quatro.com.br"}, {"PessoalEmail", "JOAO"},
                                                {"Cep", "01208000"}, {"Cidade", "SAO PAULO"}});
    const QString falha = novoProspecto(tela, {{"RazaoSocial", "FALHA DEPOIS LTDA"}, {"Email", "x@falha.com.br"}});
    const int clientes = conta(QStringLiteral("Select Count(*) From CLIENTE"));
    const int contatos = conta(QStringLiteral("Select Count(*) From CLIENTECONTATO"));

    // an existing CNPJ: only that client's code and the contact's mark change
    EXPECT_EQ(torna(QStringLiteral("000000008401"), kClienteDaDemo).toString(), texto(QStringLiteral("Select RazaoSocial From CLIENTE where Cnpj = '61.234.567/0001-17'")));
    EXPECT_EQ(texto(QStringLiteral("Select CodigoDoCliente From CLIENTE where Cnpj = '61.234.567/0001-17'")), QStringLiteral("000000008401"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From CLIENTE where CodigoDoCliente = '000000008401'")), 1);
    EXPECT_EQ(texto(QStringLiteral("Select Cliente From ClienteMalaDireta where CodigoDoCliente = '000000008401'")), QStringLiteral("SIM"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From CLIENTE")), clientes);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From CLIENTECONTATO")), contatos);

    // a prospect without telephone, fax, e-mail or site: a client without contacts
    EXPECT_EQ(torna(semContatos, QStringLiteral("28.401.739/0001-24")).toString(), QString());
    EXPECT_EQ(texto(QStringLiteral("Select RazaoSocial || Condicao || AgruparPor || CodigoDoCliente From CLIENTE where Cnpj = '28.401.739/0001-24'")),
              QStringLiteral("SEM CONTATOS LTDAFATURADOFATURA") + semContatos);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From CLIENTECONTATO where Cnpj = '28.401.739/0001-24'")), 0);

    // four contacts in the road's order, each named after the person mail goes to; eleven digits
    // typed in the CNPJ mask are a CPF
    EXPECT_EQ(torna(quatro, QStringLiteral("57.392.084/674 -  ")).toString(), QString());
    const data::DataPacket r = f->connection()->query(
        QStringLiteral("Select TipoDeContato, Contato, Nome From CLIENTECONTATO where Cnpj = '573.920.846-74' order by TipoDeContato"));
    QStringList vistos;
    for (const auto &l : r.rows)
        vistos << l.value(0).toString().trimmed() + u'=' + l.value(1).toString().trimmed() + u'/' + l.value(2).toString().trimmed();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("E-MAIL=vendas@quatro.com.br/JOAO"), QStringLiteral("FAX=(11)3333-2222/JOAO"),
                                   QStringLiteral("SITE=www.quatro.com.br/JOAO"), QStringLiteral("TELEFONE COMERCIAL=(11)3333-1111/JOAO")}));
    EXPECT_EQ(texto(QStringLiteral("Select CobCidade || CobCep From CLIENTE where Cnpj = '573.920.846-74'")), QStringLiteral("SAO PAULO01208000"));

    // refused: an empty number always, a wrong one where the company does not accept them, a
    // prospect already sent
    f->connection()->exec(QStringLiteral("Update Empresa set AceitaCnpjErrado = 'NAO'"));
    struct Recusa { QString codigo, cnpj; const char *motivo; };
    for (const Recusa &k : {Recusa{falha, QStringLiteral("  .   .   /    -  "), "CNPJ ou CPF não pode ser branco"},
                            Recusa{falha, QStringLiteral("28.401.739/0001-25"), "CNPJ ou CPF Está Incorreto, favor Verificar"},
                            Recusa{quatro, QStringLiteral("46.820.317/0001-75"), "Este contato já é um Cliente"}}) {
        try {
            torna(k.codigo, k.cnpj);
            ADD_FAILURE() << k.cnpj.toStdString();
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.message(), u(k.motivo));
        }
    }
    // a step failing after the client's insert (its e-mail contact already stored under the
    // number) leaves neither the client nor the mark
    f->connection()->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) values ('46.820.317/0001-75', 'E-MAIL', 'x@falha.com.br')"));
    EXPECT_THROW(torna(falha, QStringLiteral("46.820.317/0001-75")), data::RemoteError);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From CLIENTE where Cnpj = '46.820.317/0001-75'")), 0);
    EXPECT_EQ(texto(QStringLiteral("Select Cliente From ClienteMalaDireta where CodigoDoCliente = '") + falha + u'\''), QStringLiteral("NAO"));
}

TEST_F(MalaDireta, todosAcrescentaSoOsQueFaltamEEtiquetasNaGrade)
{
    CV_REQUIRE_ENGINE();
    {
        sales::marketing::TForm_ClienteMala cadastro(comercial(), &f->broker(remote::identity::Licenca));
        cadastro.show();
        QApplication::processEvents();
        novoProspecto(cadastro, {{"RazaoSocial", "ARMARINHO SAO JOSE DO RIO PRETO COMERCIO DE TECIDOS LTDA"}, {"TipoDeEndereco", "AVENIDA"},
                                 {"Endereco", "BRIGADEIRO FARIA LIMA"}, {"Numero", "1234 CONJUNTO 56"}, {"Bairro", "JARDIM PAULISTANO"},
                                 {"Cidade", "SAO JOSE DO RIO PRETO"}, {"Uf", "SP"}, {"Cep", "15015100"}});
    }
    sales::marketing::TForm_Campanha tela(comercial());
    tela.show();
    QApplication::processEvents();
    tela.ComboBox_Campanha->setCurrentIndex(2);
    tela.Edit_Campanha->setText(QStringLiteral("000000008401"));
    tela.pesquisarCampanhas();
    ASSERT_EQ(tela.ClientDataSet_Campanha->recordCount(), 1);
    ASSERT_EQ(tela.ClientDataSet_Enviar->recordCount(), 1);

    // "Todos": both prospects; the demo's is a participant already and is passed over silently
    tela.ComboBox_Contatos->setCurrentIndex(4);
    tela.pesquisarContatos();
    ASSERT_EQ(tela.ClientDataSet_Contatos->recordCount(), 2);
    tela.ClientDataSet_Contatos->first();
    tela.adicionaUm();
    EXPECT_EQ(sink.texts(), QStringList{u("Cliente já esta selecionada!")});
    sink.clear();
    tela.adicionaTodos();
    EXPECT_EQ(sink.texts(), QStringList{});
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteMalaDiretaCampanhaCliente where CodigoDaCampanha = '000000008401'")), 2);

    // progress notes take their lines from the server
    for (const char *nota : {"CATALOGO ENTREGUE", "RETORNAR EM MARCO"}) {
        tela.novaObs();
        tela.ClientDataSet_Obs->fieldByName(QStringLiteral("Observacao"))->setValue(QLatin1String(nota));
        tela.salvarObs();
    }
    EXPECT_EQ(sink.texts(), QStringList{});
    EXPECT_EQ(texto(QStringLiteral("Select Min(Linha) || Max(Linha) From ClienteMalaDiretaCampanhaObs where CodigoDaCampanha = '000000008401'")),
              QStringLiteral("001002"));

    // the labels: the test first, then one job per participant
    QList<print::TextDocument> trabalhos;
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        trabalhos << d;
        return true;
    });
    sink.answerYes();
    tela.imprimirEtiquetas();
    sink.answerNo();
    tela.imprimirEtiquetas();
    print::setTextOutputHook(antes);
    ASSERT_EQ(trabalhos.size(), 3);
    EXPECT_EQ(trabalhos[0].settings.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(trabalhos[1].settings.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(trabalhos[1].settings.port, QStringLiteral("LPT1"));
    QStringList grade;
    for (const print::TextDocument &d : trabalhos) {
        ASSERT_EQ(d.pages.size(), 1);
        grade << print::textGrid(d.pages.first(), d.settings) << QStringLiteral("----");
    }
    EXPECT_TRUE(test::matchesGolden(grade, QStringLiteral("sales/marketing/tests/golden/etiquetas-da-campanha.txt")));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From ClienteMalaDiretaCampanhaCliente where EtiquetaImpressa = 'SIM'")), 0);
}

} // namespace mala_direta_teste
