/*
 * Builds CNAB 400 titles and return records and drives them through the engine's two operations,
 * writing a remessa and reading a return. On the way out, prepara fills a collection, gera writes
 * the file and reads its bytes back, and linhas decodes and splits them for checks by position. On
 * the way in, linha, cabecalho and detalhe compose records; retorno writes them to disk for
 * LerRetorno, while recusaRetorno passes them straight to the bank's driver. The fixture registers
 * the banks before its first test and gives each test a temporary folder of its own.
 */
#pragma once
// The titles, return lines and fixture that the CNAB 400 tests of every bank share.
#include "collection/banks/Bancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/tests/CopiaCnab.h"
#include "collection/engine/tests/MensagemDoErro.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace cv::collection::teste {


// Both ends are 1-based and included: pos(l, 392, 400) takes nine characters from index 391. A
// line that is too short gives a shorter or empty string, so the comparison fails instead of the
// access.
inline QString pos(const QString &linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

inline Data vencimento() { return Data::de(QDate(2026, 4, 30)); }
inline Data depois(int dias) { return Data(vencimento().valor() + dias); }

// The three titles of the golden files: a PF and a PJ payer, accents, a short CEP, a
// one-letter state, interest, discount and protest.
inline void titulo(TbolTitulo &t, const char *banco, int i)
{
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "11222333000144";
    t.Cedente.Nome = QString::fromUtf8("Transportes Lírio Ltda");
    t.Cedente.CodigoCedente = "1234567";
    TbolContaBancaria &c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QLatin1String(banco));
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "567";
    c.DigitoConta = "9";
    t.Carteira = "5";
    t.SeuNumero = QStringLiteral("FAT%1").arg(i);
    t.NumeroDocumento = QStringLiteral("DOC%1").arg(i);
    t.NossoNumero = QStringLiteral("142001%1").arg(i);
    t.DataProcessamento = Data::de(QDate(2026, 4, 1));
    t.DataVencimento = vencimento();
    t.DataDocumento = Data::de(QDate(2026, 3, 31));
    t.ValorDocumento = Dinheiro::deCentavos(123456 * i);
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    TbolEndereco &e = t.Sacado.Endereco;
    switch (i) {
    case 1:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = "12345678901";
        t.Sacado.Nome = QString::fromUtf8("José da Silva Araújo");
        e.Rua = "Rua A";
        e.Numero = "10";
        e.Bairro = "Centro";
        e.Cidade = QString::fromUtf8("São Paulo");
        e.Estado = "SP";
        e.CEP = "12345";
        t.ValorMoraJuros = Dinheiro::deCentavos(41);
        t.DataProtesto = depois(10);
        t.Instrucoes = QStringList{"Protestar", QString::fromUtf8("Após 5 dias")};
        break;
    case 2:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = "12345678000199";
        t.Sacado.Nome = QString::fromUtf8("Comércio Ação Ltda");
        e.Rua = QString::fromUtf8("Avenida Ipiranga");
        e.Numero = "6681";
        e.Complemento = "Sala 3";
        e.Bairro = "Partenon";
        e.Cidade = "Porto Alegre";
        e.Estado = "R";
        e.CEP = "90619900";
        t.ValorMoraJuros = Dinheiro::deCentavos(150);
        t.ValorDesconto = Dinheiro::deCentavos(1000);
        t.DataDesconto = depois(-5);
        t.DataProtesto = depois(60);
        t.AceiteDocumento = TAceiteDocumento::adSim;
        t.EspecieDocumento = TEspecieDocumento::edRecibo;
        break;
    default:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = "98765432000110";
        t.Sacado.Nome = "Loja Central";
        e.Rua = "Rua B";
        e.Numero = "5";
        e.Bairro = "Industrial";
        e.Cidade = "Curitiba";
        e.Estado = "PR";
        e.CEP = "80000000";
        t.ValorIOF = Dinheiro::deCentavos(123);
        t.ValorAbatimento = Dinheiro::deCentavos(500);
        t.TipoOcorrencia = TTipoOcorrencia::toRemessaAlterarVencimento;
        break;
    }
}

// A return line of 400 blanks with texts at 1-based positions.
inline QString linha(std::initializer_list<std::pair<int, QString>> campos)
{
    // Each text replaces as many blanks as it is long, so the record stays at 400 as long as the
    // text ends inside it. Where two texts overlap, the later pair wins.
    QString l(400, u' ');
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

// File number 57 stands in two places, 101-107 and 392-394, because the banks do not agree on
// where it is. Tests of banks that read it elsewhere compose their header with linha.
inline QString cabecalho(const char *banco, const char *data = "010426")
{
    return linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, QLatin1String(banco)},
                  {95, QLatin1String(data)}, {392, "057"}, {101, "0000057"}});
}

// A detail whose value fields are zeros; `campos` overwrite.
inline QString detalhe(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l = linha({{1, "102"}, {4, "11222333000144"}, {109, "02"}, {111, "150426"}, {294, "000000"}});
    // Eight thirteen-digit amounts start as zeros and the caller's fields go in last, so {153,
    // "0000000123456"} turns just that amount into 1,234.56.
    for (int p : {153, 176, 189, 215, 228, 241, 267, 280})
        l.replace(p - 1, 13, QString(13, u'0'));
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

inline const QString kTrailer = linha({{1, "9"}});

class FixtureCnab400 : public ::testing::Test {
protected:
    // Runs once before the first test, since generating and reading need the banks registered. A
    // failed ASSERT in SetUp then keeps a test body from running without a folder.
    static void SetUpTestSuite() { registraBancos(); }
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    static void prepara(TbolCobranca &c, const char *banco, int titulos)
    {
        c.LayoutArquivo = TLayoutArquivo::laCNAB400;
        c.NumeroArquivo = 57;
        c.DataArquivo = Data::de(QDateTime(QDate(2026, 4, 1), QTime(8, 30, 15)));
        for (int i = 1; i <= titulos; ++i) {
            TbolTitulo t;
            titulo(t, banco, i);
            c.Titulos.Adicionar(t);
        }
    }
    QByteArray gera(TbolCobranca &c, const char *banco)
    {
        c.NomeArquivo = pasta.filePath(QStringLiteral("remessa-%1.txt").arg(QLatin1String(banco)));
        QFile::remove(c.NomeArquivo);
        EXPECT_TRUE(c.GerarRemessa());
        copiaParaConferencia(c.NomeArquivo, QLatin1String(banco), 400, "remessa");
        QFile f(c.NomeArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QStringList linhas(TbolCobranca &c, const char *banco)
    {
        const QByteArray bytes = gera(c, banco);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList l = cv::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        // The closing CRLF leaves one empty piece after the split; without this drop a three-title
        // file would count six lines, not five.
        l.removeLast();
        return l;
    }
    // The detail of a one-title file whose title `muda` adjusts.
    QString detalheDe(const char *banco, const std::function<void(TbolTitulo &)> &muda)
    {
        TbolCobranca c;
        prepara(c, banco, 1);
        muda(c.Titulos.Items(0));
        const QStringList l = linhas(c, banco);
        // Header, detail and trailer make three lines; any other count gives an empty string, so
        // the caller's comparison fails without reading past the list.
        return l.size() == 3 ? l[1] : QString();
    }
    // `muda` works on two good titles, so it can spoil the second and show that nothing of the
    // first reaches the disk.
    QString recusa(const char *banco, const std::function<void(TbolCobranca &)> &muda)
    {
        TbolCobranca c;
        prepara(c, banco, 2);
        muda(c);
        c.NomeArquivo = pasta.filePath("recusada.txt");
        QFile::remove(c.NomeArquivo);
        const QString m = mensagemDoErro([&] { c.GerarRemessa(); });
        EXPECT_FALSE(QFile::exists(c.NomeArquivo)) << banco;
        return m;
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on with whatever `c`
    // holds. An exception from LerRetorno passes through to the caller.
    void retorno(TbolCobranca &c, const char *banco, const QStringList &l)
    {
        c.NomeArquivo = pasta.filePath("retorno.ret");
        QFile f(c.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cv::text::toWindows1252(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        f.close();
        copiaParaConferencia(c.NomeArquivo, QLatin1String(banco), l.value(0).size(), "retorno");
        ASSERT_TRUE(c.LerRetorno());
    }
    // The driver's own reading, where the engine would stop first (fewer than three lines, another bank).
    static QString recusaRetorno(const char *banco, const QStringList &l, TbolCobranca &c)
    {
        // The name can appear in the driver's messages, so it must not be empty; the lines come
        // from `l`, not from this file.
        if (c.NomeArquivo.isEmpty())
            c.NomeArquivo = "ret.txt";
        return mensagemDoErro([&] { chamaLerRetorno(QLatin1String(banco), c, l); });
    }

    QTemporaryDir pasta;
};

}  // namespace cv::collection::teste
