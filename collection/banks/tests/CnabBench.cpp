// Bank files through the record engine against the plain limit: a CNAB 400 remittance of
// 10,000 titles written and a return of 10,000 details read, each beside the same file's
// lines written or read with no fields at all; the same for bank 104's CNAB 240 files.
#include "collection/banks/Bancos.h"
#include "collection/banks/tests/Retorno237DeTeste.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv::collection;

namespace {

constexpr int kTitulos = 10000;

QTemporaryDir &pasta()
{
    static QTemporaryDir p;
    return p;
}

TbolCobranca &cobranca()
{
    static const std::unique_ptr<TbolCobranca> c = [] {
        registraBancos();
        auto p = std::make_unique<TbolCobranca>();
        TbolCobranca &r = *p;
        r.LayoutArquivo = TLayoutArquivo::laCNAB400;
        r.NumeroArquivo = 1;
        r.DataArquivo = Data::de(QDate(2026, 4, 1));
        r.NomeArquivo = pasta().filePath("remessa.txt");
        for (int i = 0; i < kTitulos; ++i) {
            TbolTitulo t;
            t.Cedente.ContaBancaria.Banco.setCodigo("237");
            t.Cedente.ContaBancaria.CodigoAgencia = "1234";
            t.Cedente.ContaBancaria.NumeroConta = "56789";
            t.Cedente.ContaBancaria.DigitoConta = "0";
            t.Cedente.Nome = QString::fromUtf8("Transportes Lírio Ltda");
            t.Cedente.CodigoCedente = "111";
            t.Carteira = "9";
            t.SeuNumero = QStringLiteral("FAT%1").arg(i);
            t.NossoNumero = QStringLiteral("%1").arg(i, 11, 10, QChar(u'0')) + "P";
            t.DataVencimento = Data::de(QDate(2026, 4, 30).addDays(i % 60));
            t.DataDocumento = Data::de(QDate(2026, 3, 31));
            t.ValorDocumento = Dinheiro::deCentavos(10000 + i);
            t.ValorMoraJuros = Dinheiro::deCentavos(41);
            t.OcorrenciaOriginal = "0605";
            t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
            t.Sacado.NumeroCPFCGC = "12345678000199";
            t.Sacado.Nome = QString::fromUtf8("Comércio São José %1").arg(i);
            t.Sacado.Endereco.Rua = "Rua das Flores";
            t.Sacado.Endereco.Numero = QStringLiteral("%1").arg(i % 900 + 1);
            t.Sacado.Endereco.Bairro = "Centro";
            t.Sacado.Endereco.Cidade = QString::fromUtf8("São Paulo");
            t.Sacado.Endereco.Estado = "SP";
            t.Sacado.Endereco.CEP = "01234567";
            r.Titulos.Adicionar(t);
        }
        return p;
    }();
    return *c;
}

// A return of kTitulos details as the bank sends it, Windows-1252 with CR LF.
QString arquivoDeRetorno()
{
    static const QString nome = [] {
        using namespace cv::collection::teste;
        QByteArray bytes = cv::text::toWindows1252(cabecalhoDoRetorno237()) + "\r\n";
        for (int i = 0; i < kTitulos; ++i) {
            const QString l = detalheDoRetorno237({{38, QStringLiteral("FAT%1").arg(i)},
                                                   {71, QStringLiteral("%1").arg(i, 11, 10, QChar(u'0'))},
                                                   {109, i % 7 ? "06" : "03"},
                                                   {153, QStringLiteral("%1").arg(10000 + i, 13, 10, QChar(u'0'))},
                                                   {296, i % 7 ? "200426" : "000000"},
                                                   {319, "08"}});
            bytes += cv::text::toWindows1252(l) + "\r\n";
        }
        bytes += cv::text::toWindows1252(trailerDoRetorno237()) + "\r\n";
        const QString caminho = pasta().filePath("retorno.ret");
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }();
    return nome;
}

void BM_RemessaPeloMotorDeRegistros(benchmark::State &state)
{
    TbolCobranca &c = cobranca();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GerarRemessa());
    state.SetItemsProcessed(state.iterations() * (kTitulos + 2));
}
BENCHMARK(BM_RemessaPeloMotorDeRegistros)->Unit(benchmark::kMillisecond);

// The limit: the same lines, already made, encoded and written to the same kind of file.
void BM_RemessaLinhasProntas(benchmark::State &state)
{
    TbolCobranca &c = cobranca();
    QStringList linhas;
    chamaGerarRemessa("237", c, linhas);
    const QString nome = pasta().filePath("simples.txt");
    for (auto _ : state) {
        QByteArray bytes;
        for (const QString &l : linhas) {
            bytes += cv::text::toWindows1252(l);
            bytes += "\r\n";
        }
        QSaveFile f(nome);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        benchmark::DoNotOptimize(f.commit());
    }
    state.SetItemsProcessed(state.iterations() * linhas.size());
}
BENCHMARK(BM_RemessaLinhasProntas)->Unit(benchmark::kMillisecond);

void BM_RetornoPeloMotorDeRegistros(benchmark::State &state)
{
    TbolCobranca c;
    cobranca();   // the drivers
    c.NomeArquivo = arquivoDeRetorno();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.LerRetorno());
        if (c.Titulos.Count() != kTitulos)
            state.SkipWithError("titles missing");
    }
    state.SetItemsProcessed(state.iterations() * (kTitulos + 2));
}
BENCHMARK(BM_RetornoPeloMotorDeRegistros)->Unit(benchmark::kMillisecond);

// The limit: the same file read and split into lines, no field looked at.
void BM_RetornoSoAsLinhas(benchmark::State &state)
{
    const QString nome = arquivoDeRetorno();
    qsizetype n = 0;
    for (auto _ : state) {
        QFile f(nome);
        f.open(QIODevice::ReadOnly);
        const QStringList linhas = cv::text::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
        n = linhas.size() - 1;
        benchmark::DoNotOptimize(linhas.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RetornoSoAsLinhas)->Unit(benchmark::kMillisecond);

// The same titles for bank 104 in CNAB 240.
TbolCobranca &cobranca240()
{
    static const std::unique_ptr<TbolCobranca> c = [] {
        auto p = std::make_unique<TbolCobranca>();
        const TbolCobranca &base = cobranca();
        p->LayoutArquivo = TLayoutArquivo::laCNAB240;
        p->NumeroArquivo = 1;
        p->DataArquivo = base.DataArquivo;
        p->NomeArquivo = pasta().filePath("remessa240.txt");
        for (qsizetype i = 0; i < base.Titulos.Count(); ++i) {
            TbolTitulo t;
            t.CopiarDe(base.Titulos.Items(i));
            t.Cedente.ContaBancaria.Banco.setCodigo("104");
            t.NossoNumero = t.NossoNumero.left(11);
            p->Titulos.Adicionar(t);
        }
        return p;
    }();
    return *c;
}

QString retorno240()
{
    static const QString nome = [] {
        auto linha = [](std::initializer_list<std::pair<int, QString>> campos) {
            QString l(240, u' ');
            for (const auto &[inicio, texto] : campos)
                l.replace(inicio - 1, texto.size(), texto);
            return cv::text::toWindows1252(l) + "\r\n";
        };
        QByteArray bytes = linha({{1, "10400000"}, {18, "2"}, {73, "TRANSPORTES LIRIO LTDA"}, {143, "2"}});
        bytes += linha({{9, "T01"}, {184, "00000001"}, {192, "01042026"}});
        for (int i = 0; i < kTitulos; ++i) {
            bytes += linha({{14, "T"},
                            {16, i % 7 ? "06" : "03"},
                            {47, QStringLiteral("%1").arg(i, 10, 10, QChar(u'0'))},
                            {59, QStringLiteral("FAT%1").arg(i)},
                            {74, "30042026"},
                            {82, QStringLiteral("%1").arg(10000 + i, 15, 10, QChar(u'0'))},
                            {133, "2"},
                            {149, "COMERCIO SAO JOSE"},
                            {199, QString(15, u'0')}});
            bytes += linha({{14, "U"}, {18, QString(60, u'0')}, {108, QString(30, u'0')}, {138, "05052026"},
                            {146, i % 7 ? "06052026" : "00000000"}});
        }
        bytes += linha({{8, "5"}}) + linha({{8, "9"}});
        const QString caminho = pasta().filePath("retorno240.ret");
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }();
    return nome;
}

void BM_Remessa240PeloMotorDeRegistros(benchmark::State &state)
{
    TbolCobranca &c = cobranca240();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GerarRemessa());
    state.SetItemsProcessed(state.iterations() * (2 * kTitulos + 4));
}
BENCHMARK(BM_Remessa240PeloMotorDeRegistros)->Unit(benchmark::kMillisecond);

void BM_Retorno240PeloMotorDeRegistros(benchmark::State &state)
{
    TbolCobranca c;
    cobranca();   // the drivers
    c.NomeArquivo = retorno240();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.LerRetorno());
        if (c.Titulos.Count() != kTitulos)
            state.SkipWithError("titles missing");
    }
    state.SetItemsProcessed(state.iterations() * (2 * kTitulos + 4));
}
BENCHMARK(BM_Retorno240PeloMotorDeRegistros)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
