// The Letter-page pickup orders (codes 0010, 0011, 0012) on the page model, through the
// dispatcher against the in-process pickup server: titles and logos by installation, the memo
// lines, both copies alike, the vehicle block, and the PDF of 0011 read back as text.
#include "pickups/Col.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/MinutaDeColeta.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

const char *const ControleDaMinuta = "000000000088";

class MensagensDaMinuta : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

class MinutaDeColetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        DefineBrokerDaImpressaoDeColeta(&f.broker(remote::identity::Coleta));
        configAntes = shell::Config();
        shell::TConfig &c = shell::Config();
        c.NomeFantasia = "DEMONSTRACAO";
        c.RazaoSocial = "TRANSPORTES DEMONSTRACAO LTDA";
        c.TipoDeEndereco = "RUA ";
        c.Endereco = "DAS OFICINAS";
        c.Numero = "100";
        c.Cidade = "SAO PAULO";
        c.Uf = "SP";
        c.Cep = "01001-000";
        c.CnpjEmpresa = "11.222.333/0001-81";
        c.Fone = "(11)3333-4444";
        c.EMail = "matriz@demonstracao.com.br";
        previewAntes = print::setPagePreviewHook([this](const print::PageDocument &d) { previstas << d; });
        QDir(casa.path()).mkpath("img");
        for (const char *nome : {"Ulmaregio", "Kolmadre", "JLM"}) {
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::red);
            logo.save(QDir(casa.path()).filePath(QStringLiteral("img/QRImage_%1.png").arg(nome)));
        }
        exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) Values "
             "('11.111.111/0001-11', 'REMETENTE INDUSTRIA LTDA', 'RUA', 'DAS FLORES', '10', 'CENTRO', 'CAMPINAS', 'SP', '13000-000')");
        exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) Values "
             "('22.222.222/0001-22', 'DESTINO COMERCIO SA', 'AVENIDA', 'DO PORTO', '77', 'CAIS', 'SANTOS', 'SP', '11010-000')");
        exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, PedidoDataHora, DataParaColeta, "
             "RetirarDas, Almoco, RetirarAte, CadastroDestinatario, CnpjRemetente, CnpjDestinatario, Usuario, Pessoa, CifFob, "
             "NotaFiscal, Natureza, Especie, Volumes, Peso, PesoCubado, TipoDeEnderecoRemetente, EnderecoRemetente, NumeroRemetente, "
             "BairroRemetente, CidadeRemetente, UfRemetente, CepRemetente, TelefoneRemetente, SituacaoImpressao) Values "
             "('01', :C, '01', '01', '00000088', :P, :PH, :DC, '08:00', '12:00 AS 13:00', '17:30', :Cad, '11.111.111/0001-11', "
             "'22.222.222/0001-22', 'ANA', 'MARIA', 'CIF', '00012345', 'ALIMENTOS', 'CAIXAS', 12, 345.5, 0.36, 'AVENIDA', 'BRASIL', "
             "'500', 'JARDIM', 'CAMPINAS', 'SP', '13010-000', '(19)3232-4545', 'AGUARDANDO IMPRESSAO')",
             {{"C", ControleDaMinuta}, {"P", QDateTime(QDate(2026, 12, 17), QTime(0, 0))},
              {"PH", QDateTime(QDate(2026, 12, 17), QTime(9, 30))}, {"DC", QDateTime(QDate(2026, 12, 18), QTime(0, 0))},
              {"Cad", QString::fromUtf8("DESTINATÁRIO INFORMADO")}});
        for (const auto &[linha, texto] : {std::pair{"001", "PORTARIA 2"}, std::pair{"002", "LIGAR ANTES DE SAIR"}})
            exec("Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', :C, :L, :O)",
                 {{"C", ControleDaMinuta}, {"L", linha}, {"O", texto}});
    }

    void TearDown() override
    {
        print::setPagePreviewHook(previewAntes);
        LiberaForm_Col();
        DefineBrokerDaImpressaoDeColeta(nullptr);
        shell::Config() = configAntes;
        ui::setMessageSink(nullptr);
    }

    void exec(const QString &sql, const data::Params &p = {}) { f.connection()->exec(sql, p); }

    void cubagem()
    {
        exec("Insert Into ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, Quantidade, "
             "MetragemCubica) Values ('01', :C, '001', '????????', 0.5, 0.4, 0.6, 3, 0.36)",
             {{"C", ControleDaMinuta}});
    }

    // The one page the dispatcher previewed for `codigo` at installation `fantasia`.
    print::Page pagina(const char *codigo, const char *fantasia = "DEMONSTRACAO")
    {
        shell::Config().NomeFantasia = QString::fromUtf8(fantasia);
        previstas.clear();
        const ResultadoDaImpressao r = ImprimeOrdemDeColeta("01", ControleDaMinuta, codigo, false);
        EXPECT_EQ(r.situacao, ResultadoDaImpressao::Impressa) << r.mensagem.toStdString();
        EXPECT_EQ(previstas.size(), 1);
        if (previstas.isEmpty() || previstas.first().pages.isEmpty())
            return {};
        EXPECT_EQ(previstas.first().pages.size(), 1);
        EXPECT_NEAR(previstas.first().setup.paperMm.width(), 215.9, 0.1);   // Letter
        return previstas.first().pages.first();
    }

    static QString texto(const print::Page &p, const QString &nome)
    {
        const print::PageItem *i = p.find(nome);
        return i ? i->text : QStringLiteral("<ausente>");
    }

    test::TemporaryHome casa;
    test::ServerFixture f;
    MensagensDaMinuta mensagens;
    shell::TConfig configAntes;
    print::PagePreviewHook previewAntes;
    QList<print::PageDocument> previstas;
};

} // namespace

TEST_F(MinutaDeColetaTest, titleByLayoutAndInstallation)
{
    const struct {
        const char *codigo, *fantasia, *titulo;
        int copias;   // 0010 titles only the upper copy
    } casos[] = {
        {"0010", "JLM", "AUTORIZAÇÃO DE COLETA", 1},
        {"0010", " JLM ", "AUTORIZAÇÃO DE COLETA", 1},
        {"0010", "jlm", "MINUTA DE ENTREGA", 1},
        {"0010", "DEMONSTRACAO", "MINUTA DE ENTREGA", 1},
        {"0011", "DEMONSTRACAO", "[   AUTORIZAÇÃO DE COLETA   ]", 2},
        {"0012", "JLM", "[   AUTORIZAÇÃO DE COLETA   ]", 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.fantasia);
        const print::Page p = pagina(c.codigo, c.fantasia);
        EXPECT_EQ(texto(p, "QRLabel1"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.texts().count(QString::fromUtf8(c.titulo)), c.copias);
        EXPECT_EQ(p.texts().count(QString::fromUtf8("Assinatura do Depósito")), 2);
        EXPECT_NE(p.find("LinhaDeCorte"), nullptr);
        EXPECT_NE(p.find("Tesoura"), nullptr);
    }
}

TEST_F(MinutaDeColetaTest, logoOnBothCopiesOnlyWhereTheTableSays)
{
    const struct {
        const char *codigo, *fantasia;
        bool logo;
    } casos[] = {
        {"0010", "ULMAREGIO", true},  {"0010", " ULMAREGIO ", true}, {"0010", "ulmaregio", false},
        {"0012", "KOLMADRE", false},  {"0011", "KOLMADRE", true},    {"0010", "KOLMADRE", false},
        {"0012", "ULMAREGIO", true},  {"0011", "DEMONSTRACAO", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.fantasia);
        const print::Page p = pagina(c.codigo, c.fantasia);
        for (const char *nome : {"QRImage_Padrao", "QRImage_Padrao2"}) {
            const print::PageItem *img = p.find(nome);
            EXPECT_EQ(img != nullptr, c.logo) << nome;
            if (img)
                EXPECT_FALSE(img->image.isNull());
        }
    }
}

TEST_F(MinutaDeColetaTest, memoLinesAreTheSameOnBothCopies)
{
    const QString retirar = QString::fromUtf8("Retirar das 08:00 até as 17:30 - Almoço das 12:00 AS 13:00");
    const struct {
        const char *nome, *codigo;
        bool comCubagem;
        QStringList linhas;
    } casos[] = {
        {"0011 without cubage", "0011", false, {"PORTARIA 2", "LIGAR ANTES DE SAIR", retirar}},
        {"0011 with cubage", "0011", true,
         {"PORTARIA 2", "LIGAR ANTES DE SAIR", QString::fromUtf8("Cubagem 3 VOL(s) Dimensões 0,500X0,400X0,600 M3 -> 0,360"),
          "Peso Cubado 0,360", retirar}},
        {"0010 only the observations", "0010", true, {"PORTARIA 2", "LIGAR ANTES DE SAIR"}},
        {"0012 only the observations", "0012", true, {"PORTARIA 2", "LIGAR ANTES DE SAIR"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.comCubagem)
            cubagem();
        const print::Page p = pagina(c.codigo);
        EXPECT_EQ(texto(p, "QRMemo_Obs"), c.linhas.join('\n'));
        EXPECT_EQ(texto(p, "QRMemo_Obs1"), c.linhas.join('\n'));
        exec("Delete From ColetaCubagem");
    }
}

TEST_F(MinutaDeColetaTest, bothCopiesCarryTheSessionLabelsAndTheOrder)
{
    for (const char *codigo : {"0010", "0011", "0012"}) {
        SCOPED_TRACE(codigo);
        const print::Page p = pagina(codigo);
        const QList<std::pair<const char *, QString>> rotulos = {
            {"QRLabel_Razao", "TRANSPORTES DEMONSTRACAO LTDA"},
            {"QRLabel_Endereco", "RUA DAS OFICINAS 100"},
            {"QRLabel_Cidade", "SAO PAULO-SP"},
            {"QRLabel_Cep", "01001-000"},
            {"QRLabel_Cnpj", "11.222.333/0001-81"},
            {"QRDBText_Coleta", "00000088"},
            {"QRDBText_PedidoDataHora", "17/12/2026 09:30:00"},
        };
        for (const auto &[nome, esperado] : rotulos) {
            EXPECT_EQ(texto(p, nome), esperado) << nome;
            EXPECT_EQ(texto(p, QString::fromLatin1(nome) + "2"), esperado) << nome << "2";
        }
        EXPECT_EQ(texto(p, "QRLabel_Email"), "e-mail matriz@demonstracao.com.br   -    FONE (11)3333-4444");
        EXPECT_EQ(texto(p, "QRLabel_Email2"), "e-mail matriz@demonstracao.com.br  -    FONE (11)3333-4444");
        // 0010 prints the sender's registered address, the others the pickup place on the order
        EXPECT_EQ(texto(p, "QRLabel_EnderecoRemetente"),
                  QString(codigo) == "0010" ? "RUA - DAS FLORES - 10" : "AVENIDA - BRASIL - 500");
    }
    const print::Page kw = pagina("0010");
    EXPECT_EQ(texto(kw, "QRLabel_Destino"), "AVENIDA - DO PORTO - 77");
    EXPECT_EQ(texto(kw, "QRLabel_Destino2"), "AVENIDA - DO PORTO - 77");
}

TEST_F(MinutaDeColetaTest, layout0012VehicleBlockAndTheLowerCopysTexts)
{
    const print::Page p = pagina("0012");
    for (const char *campo : {"QRDBText_Placa", "QRDBText_TipoDeVeiculo", "QRDBText_Motorista", "QRDBText_RG", "QRDBText_CNH",
                              "QRDBText_Placa2", "QRDBText_Motorista2"})
        EXPECT_EQ(texto(p, campo), "") << campo;
    const QStringList t = p.texts();
    EXPECT_EQ(t.count("MOTORISTA"), 1);
    EXPECT_EQ(t.count("MOROTISTA"), 1);
    EXPECT_EQ(t.count("R.G"), 1);
    EXPECT_EQ(t.count("RG"), 1);
    EXPECT_EQ(t.count(QString::fromUtf8("DADOS DO VEÍCULO E MOTORISTA")), 2);
    EXPECT_EQ(t.count("CEP"), 2);
    EXPECT_EQ(texto(p, "QRDBText_CepRemetente"), "13010-000");
    EXPECT_EQ(p.find("QRDBText_CepRemetente2"), nullptr);   // the lower copy's caption has no value
    EXPECT_EQ(p.find("QRDBText_CnpjRem2"), nullptr);

    exec("Update Coleta Set Placa='ABC1D23', Motorista='JOSE DA SILVA', TipoDeVeiculo='TRUCK'");
    const print::Page comVeiculo = pagina("0012");
    EXPECT_EQ(texto(comVeiculo, "QRDBText_Placa"), "ABC1D23");
    EXPECT_EQ(texto(comVeiculo, "QRDBText_Motorista2"), "JOSE DA SILVA");
    EXPECT_EQ(texto(comVeiculo, "QRDBText_TipoDeVeiculo2"), "TRUCK");
}

TEST_F(MinutaDeColetaTest, thePdfOf0011HoldsTheOrderAndIsReplacedOnTheNextCall)
{
    ASSERT_EQ(ImprimeOrdemDeColeta("01", ControleDaMinuta, "9999", false).situacao, ResultadoDaImpressao::SemLayout);   // loads it
    const QString arquivo = ColetaJLM(Form_Col(), false);
    EXPECT_TRUE(previstas.isEmpty());
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "Coleta_00000088.PDF");
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(casa.path()).filePath("Coleta"));
    QProcess texto;
    texto.start("pdftotext", {"-layout", arquivo, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("00000088"));
    EXPECT_TRUE(lido.contains("REMETENTE INDUSTRIA LTDA"));
    EXPECT_TRUE(lido.contains(QString::fromUtf8("AUTORIZAÇÃO DE COLETA")));

    exec("Update Coleta Set Pessoa='OUTRA PESSOA'");
    ImprimeOrdemDeColeta("01", ControleDaMinuta, "9999", false);
    EXPECT_EQ(ColetaJLM(Form_Col(), false), arquivo);
    texto.start("pdftotext", {"-layout", arquivo, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains("OUTRA PESSOA"));
}

TEST_F(MinutaDeColetaTest, theDispatcherPreviewsTheWritingLayoutsEvenWhenAskedToPrint)
{
    for (const char *codigo : {"0011", "0012"}) {
        SCOPED_TRACE(codigo);
        pagina(codigo);
        EXPECT_FALSE(QDir(casa.path()).exists("Coleta/Coleta_00000088.PDF"));
    }
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join('|').toStdString();
}
