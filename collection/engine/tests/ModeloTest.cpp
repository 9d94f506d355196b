#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/tests/DriverDeTeste.h"
#include "shell/Formatacao.h"

#include "collection/engine/tests/MensagemDoErro.h"

#include <gtest/gtest.h>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

TbolTitulo &doBanco(TbolTitulo &t, const QString &codigo)
{
    t.Cedente.ContaBancaria.Banco.setCodigo(codigo);
    return t;
}

}  // namespace

TEST(BoletoTbolBanco, CodigoEDigito)
{
    const std::pair<QString, QString> codigos[] = {
        {"1", "001"}, {"", ""}, {"0", ""}, {"000", ""}, {"12345", "345"}, {" 237 ", "237"}, {"ab1", "AB1"},
    };
    for (const auto &[dado, lido] : codigos) {
        TbolBanco b;
        b.setCodigo(dado);
        EXPECT_EQ(b.Codigo(), lido) << dado.toStdString();
    }
    const std::pair<QString, QString> digitos[] = {{"001", "9"}, {"237", "2"}, {"341", "7"}, {"104", "0"}, {"", ""}};
    for (const auto &[codigo, digito] : digitos) {
        TbolBanco b;
        b.setCodigo(codigo);
        EXPECT_EQ(b.Digito(), digito) << codigo.toStdString();
    }
}

TEST(BoletoProtocolo, BancoSemDriverEDriverSemOperacao)
{
    const auto vazio = DriverRegistrado::de<DriverVazio>("997");
    struct Caso {
        QString codigo;
        std::function<void(TbolTitulo &, TbolCobranca &)> chamada;
        QString mensagem;
    };
    QStringList linhas;
    const Caso casos[] = {
        {"999", [](TbolTitulo &t, TbolCobranca &) { t.Cedente.ContaBancaria.Banco.Nome(); },
         QStringLiteral("O banco 999 não está disponível")},
        {"997", [](TbolTitulo &t, TbolCobranca &) { t.Cedente.ContaBancaria.Banco.Nome(); },
         QStringLiteral("O nome do banco 997 não está disponível")},
        {"999", [](TbolTitulo &t, TbolCobranca &) { t.DigitoNossoNumero(); },
         QStringLiteral("Os boletos para o banco 999 não estão disponíveis")},
        {"997", [](TbolTitulo &t, TbolCobranca &) { t.DigitoNossoNumero(); },
         QStringLiteral("O cálculo do dígito do nosso número para o banco 997 não está disponível")},
        {"999", [](TbolTitulo &t, TbolCobranca &) { t.CodigoBarra(); },
         QStringLiteral("Os boletos para o banco 999 não estão disponíveis")},
        {"997", [](TbolTitulo &t, TbolCobranca &) { t.CodigoBarra(); },
         QStringLiteral("A geração de código de barras para títulos do banco 997 não está disponível")},
        {"999", [&](TbolTitulo &, TbolCobranca &c) { chamaGerarRemessa("999", c, linhas); },
         QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível")},
        {"997", [&](TbolTitulo &, TbolCobranca &c) { chamaGerarRemessa("997", c, linhas); },
         QStringLiteral("A geração de arquivo remessa para o banco 997 não está disponível")},
        {"999", [&](TbolTitulo &, TbolCobranca &c) { chamaLerRetorno("999", c, linhas); },
         QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível")},
        {"997", [&](TbolTitulo &, TbolCobranca &c) { chamaLerRetorno("997", c, linhas); },
         QStringLiteral("O processamento de arquivo retorno do banco 997 não está disponível")},
        // An empty code is asked as "000", never as an empty class name.
        {"", [](TbolTitulo &t, TbolCobranca &) { t.CodigoBarra(); },
         QStringLiteral("Os boletos para o banco 000 não estão disponíveis")},
    };
    for (const Caso &c : casos) {
        TbolTitulo t;
        TbolCobranca cobranca;
        doBanco(t, c.codigo);
        EXPECT_EQ(mensagemDoErro([&] { c.chamada(t, cobranca); }), c.mensagem);
        EXPECT_EQ(driversVivos, 0) << c.mensagem.toStdString();
    }
}

TEST(BoletoProtocolo, FormatarBoletoAusenteEhSilencioso)
{
    const auto vazio = DriverRegistrado::de<DriverVazio>("997");
    for (const QString &codigo : {QStringLiteral("999"), QStringLiteral("997")}) {
        TbolTitulo t;
        doBanco(t, codigo);
        QString agencia = "A", nosso = "N", carteira = "C", especie = "E";
        EXPECT_FALSE(chamaFormatarBoleto(t, agencia, nosso, carteira, especie));
        EXPECT_EQ(agencia + nosso + carteira + especie, "ANCE");
        EXPECT_EQ(driversVivos, 0);
    }
}

TEST(BoletoProtocolo, DriverCompletoResponde)
{
    const auto completo = DriverRegistrado::de<DriverCompleto>("998");
    TbolTitulo t;
    doBanco(t, "998");
    t.NossoNumero = "12345";
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Nome(), "BANCO DE TESTE");
    EXPECT_EQ(t.DigitoNossoNumero(), "5");
    QString agencia = "A", nosso = "N", carteira = "C", especie = "E";
    EXPECT_TRUE(chamaFormatarBoleto(t, agencia, nosso, carteira, especie));
    EXPECT_EQ(agencia, "1234/56789-0");
    EXPECT_TRUE(nosso.isEmpty());
    EXPECT_EQ(carteira, "C");
    EXPECT_EQ(especie, "DM");

    TbolCobranca cobranca;
    EXPECT_TRUE(chamaLerRetorno("998", cobranca, {"1", "2"}));
    ASSERT_EQ(cobranca.Titulos.Count(), 2);
    EXPECT_EQ(cobranca.Titulos.Items(1).NossoNumero, "2");
    QStringList linhas;
    EXPECT_TRUE(chamaGerarRemessa("998", cobranca, linhas));
    EXPECT_EQ(linhas, QStringList{"2"});
    EXPECT_EQ(driversVivos, 0);

    // The driver's own failure passes through, and the driver is still released.
    t.NossoNumero = "12A";   // not 25 digits and not digits: the check digit fails
    EXPECT_THROW(t.CodigoBarra(), cv::shell::ErroDeConversao);
    EXPECT_EQ(driversVivos, 0);
}

TEST(BoletoCopias, AdicionarGuardaUmaCopia)
{
    TbolTituloList lista;
    {
        auto dado = std::make_unique<TbolTitulo>();
        doBanco(*dado, "237");
        dado->NossoNumero = "123";
        dado->Sacado.Nome = "CLIENTE";
        dado->Sacado.Telefone = "5555";
        dado->Instrucoes = {"NAO RECEBER APOS O VENCIMENTO"};
        dado->ValorDocumento = Dinheiro::deCentavos(10000);
        dado->DataVencimento = Data::de(QDate(2026, 3, 10));
        dado->DataRecebimento = Data::de(QDate(2026, 3, 9));
        dado->LayoutBoleto = TLayoutBoleto::lbPersonalizado;
        dado->DescontoDiario = true;
        dado->ImagemBoletoPersonCorFundo = Qt::yellow;
        lista.Adicionar(*dado);
        dado->NossoNumero = "999";
        dado->Sacado.Nome = "OUTRO";
        dado->Instrucoes.append("MAIS");
    }   // the given title is freed here
    ASSERT_EQ(lista.Count(), 1);
    const TbolTitulo &copia = lista.Items(0);
    EXPECT_EQ(copia.NossoNumero, "123");
    EXPECT_EQ(copia.Sacado.Nome, "CLIENTE");
    EXPECT_EQ(copia.Cedente.ContaBancaria.Banco.Codigo(), "237");
    EXPECT_EQ(copia.Instrucoes, QStringList{"NAO RECEBER APOS O VENCIMENTO"});
    EXPECT_EQ(copia.ValorDocumento, Dinheiro::deCentavos(10000));
    EXPECT_EQ(copia.DataVencimento, Data::de(QDate(2026, 3, 10)));
    EXPECT_TRUE(copia.DataRecebimento.vazia());
    EXPECT_EQ(copia.LayoutBoleto, TLayoutBoleto::lbPadrao);
    EXPECT_FALSE(copia.DescontoDiario);
    EXPECT_EQ(copia.ImagemBoletoPersonCorFundo, QColor(255, 255, 255));
    EXPECT_TRUE(copia.Sacado.Telefone.isEmpty());
    lista.Remover(0);
    EXPECT_EQ(lista.Count(), 0);
}

TEST(BoletoCopias, CopiarDeDeixaOsCamposNaoCopiados)
{
    TbolBanco banco, outroBanco;
    banco.UsoBanco = "MEU";
    outroBanco.setCodigo("41");
    outroBanco.UsoBanco = "DELE";
    banco.CopiarDe(outroBanco);
    EXPECT_EQ(banco.Codigo(), "041");
    EXPECT_EQ(banco.UsoBanco, "MEU");

    TbolCedente cedente, outro;
    cedente.Telefone = "1111";
    outro.Telefone = "2222";
    outro.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    outro.NumeroCPFCGC = "12345678000190";
    outro.Endereco.Cidade = "CAXIAS DO SUL";
    outro.Endereco.EMail = "a@b.com";
    outro.ContaBancaria.NumeroConta = "12345";
    outro.ContaBancaria.Banco.setCodigo("748");
    outro.ContaBancaria.Banco.UsoBanco = "X";
    outro.CodigoCedente = "777";
    outro.DigitoCodigoCedente = "7";
    cedente.CopiarDe(outro);
    EXPECT_EQ(cedente.Telefone, "1111");
    EXPECT_EQ(cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(cedente.NumeroCPFCGC, "12345678000190");
    EXPECT_EQ(cedente.Endereco.Cidade, "CAXIAS DO SUL");
    EXPECT_EQ(cedente.Endereco.EMail, "a@b.com");
    EXPECT_EQ(cedente.ContaBancaria.NumeroConta, "12345");
    EXPECT_EQ(cedente.ContaBancaria.Banco.Codigo(), "748");
    EXPECT_TRUE(cedente.ContaBancaria.Banco.UsoBanco.isEmpty());
    EXPECT_EQ(cedente.CodigoCedente + cedente.DigitoCodigoCedente, "7777");

    TbolTitulo titulo, fonte;
    titulo.DataRecebimento = Data::de(QDate(2026, 1, 2));
    titulo.LayoutBoleto = TLayoutBoleto::lbPersonalizado1;
    titulo.DescontoDiario = true;
    titulo.ImagemBoletoPersonCorFundo = Qt::red;
    titulo.ImagemBoletoPersonalizado = QImage(4, 4, QImage::Format_RGB32);
    fonte.DataRecebimento = Data::de(QDate(2026, 5, 5));
    fonte.DataBaixa = Data::de(QDate(2026, 5, 6));
    fonte.ValorOutrosCreditos = Dinheiro::deCentavos(1);
    fonte.QuantidadeDias = "05";
    fonte.TipoOcorrencia = TTipoOcorrencia::toRetornoLiquidado;
    titulo.CopiarDe(fonte);
    EXPECT_EQ(titulo.DataRecebimento, Data::de(QDate(2026, 1, 2)));
    EXPECT_EQ(titulo.LayoutBoleto, TLayoutBoleto::lbPersonalizado1);
    EXPECT_TRUE(titulo.DescontoDiario);
    EXPECT_EQ(titulo.ImagemBoletoPersonCorFundo, QColor(Qt::red));
    EXPECT_EQ(titulo.ImagemBoletoPersonalizado.size(), QSize(4, 4));
    EXPECT_EQ(titulo.DataBaixa, Data::de(QDate(2026, 5, 6)));
    EXPECT_EQ(titulo.ValorOutrosCreditos, Dinheiro::deCentavos(1));
    EXPECT_EQ(titulo.QuantidadeDias, "05");
    EXPECT_EQ(titulo.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
}

TEST(BoletoModelo, PadroesDeCriacaoEOrdinais)
{
    const TbolTitulo t;
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, TEmissaoBoleto::ebClienteEmite);
    EXPECT_EQ(t.AceiteDocumento, TAceiteDocumento::adNao);
    EXPECT_EQ(t.ImagemBoletoPersonCorFundo, QColor(255, 255, 255));
    const TbolCobranca c;
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(c.TipoMovimento, TTipoMovimento::tmRetorno);
    // Positions the drivers' tables are written against.
    EXPECT_EQ(int(TEspecieDocumento::edRecibo), 27);
    EXPECT_EQ(int(TEspecieDocumento::edEncargosCondominiais) + 1, kQuantidadeEspecies);
    EXPECT_EQ(int(TTipoOcorrencia::toRetornoRegistroConfirmado), kQuantidadeComandosDeRemessa);
    EXPECT_EQ(int(TTipoOcorrencia::toBaixaCreditoCCSispag), 48);
    EXPECT_EQ(int(TTipoOcorrencia::toBaixaCreditoCCSispagSemTitulo), 101);
    EXPECT_EQ(int(TTipoOcorrencia::toRetornoCancelamentoDadosRateio) + 1, kQuantidadeOcorrencias);
}
