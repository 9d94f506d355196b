// Bank files through the record engine against the plain limit: a CNAB 400 remittance of
// 10,000 titles written and a return of 10,000 details read, each beside the same file's
// lines written or read with no fields at all; the same for bank 104's CNAB 240 files. Then
// the returns of 100,000 details (bank 237's CNAB 400, bank 104's CNAB 240) read through
// LerRetorno against their limit line: the same file read and the same fields cut from its
// bytes by a plain split into the same values. Before timing, every title the engine read is
// compared with the plain values and a mismatch stops the run; "RetornoRazao" runs both in turn
// and reports engine/plain beside the goal, 4x.
#include "collection/banks/Bancos.h"
#include "collection/banks/tests/Retorno237DeTeste.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <vector>

using namespace cv::collection;

namespace {

// The default size for the shorter files. The long returns pass kLongo instead, and the item
// counts below add the header and trailer lines to this number.
constexpr int kTitulos = 10000;

// A function-local static, so the folder is made at first use and removed with its files when the
// program ends. The file names cached further down stay good for just that long.
QTemporaryDir &pasta()
{
    static QTemporaryDir p;
    return p;
}

// Builds the titles once and hands the same object to each caller. It is also the one place that
// calls registraBancos, so the read benchmarks must go through it before their first LerRetorno,
// even though they ignore what it returns.
TbolCobranca &cobranca()
{
    static const std::unique_ptr<TbolCobranca> c = [] {
        registraBancos();
        auto p = std::make_unique<TbolCobranca>();
        TbolCobranca &r = *p;
        r.LayoutArquivo = TLayoutArquivo::laCNAB400;
        r.NumeroArquivo = 1;
        r.DataArquivo = Data::de(QDate(2026, 4, 1));
        // Calling pasta() inside this initialiser finishes the folder's static first, so it is
        // destroyed after this one.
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
            // The index padded to 11 digits plus a letter: title 42 gets 00000000042P. cobranca240
            // relies on that width when it cuts the letter off again.
            t.NossoNumero = QStringLiteral("%1").arg(i, 11, 10, QChar(u'0')) + "P";
            t.DataVencimento = Data::de(QDate(2026, 4, 30).addDays(i % 60));
            t.DataDocumento = Data::de(QDate(2026, 3, 31));
            // In centavos, so title 0 is worth 100.00 and title 9,999 is worth 199.99;
            // neighbouring titles never share a value.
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

// A return of `n` details as the bank sends it, Windows-1252 with CR LF.
QString arquivoDeRetorno(int n = kTitulos)
{
    // One file name per size. An empty name, which is what feitos[n] creates for a new size, means
    // the file has not been written yet; later calls return the stored name without rebuilding
    // anything.
    static std::map<int, QString> feitos;
    QString &nome = feitos[n];
    if (nome.isEmpty()) {
        using namespace cv::collection::teste;
        QByteArray bytes = cv::text::toWindows1252(cabecalhoDoRetorno237()) + "\r\n";
        for (int i = 0; i < n; ++i) {
            // The keys are the columns where simples400 starts its cuts, so both must change
            // together. Every seventh detail, starting with 0, carries code 03 and a zero credit
            // date; the others carry 06 and 20/04/26. Both the refused branch of igual400 and the
            // empty date are therefore exercised.
            const QString l = detalheDoRetorno237({{38, QStringLiteral("FAT%1").arg(i)},
                                                   {71, QStringLiteral("%1").arg(i, 11, 10, QChar(u'0'))},
                                                   {109, i % 7 ? "06" : "03"},
                                                   {153, QStringLiteral("%1").arg(10000 + i, 13, 10, QChar(u'0'))},
                                                   {296, i % 7 ? "200426" : "000000"},
                                                   {319, "08"}});
            bytes += cv::text::toWindows1252(l) + "\r\n";
        }
        bytes += cv::text::toWindows1252(trailerDoRetorno237()) + "\r\n";
        // The size is part of the name, so the 10,000 and 100,000 detail files can lie side by
        // side in the folder.
        nome = pasta().filePath(QStringLiteral("retorno%1.ret").arg(n));
        QFile f(nome);
        // The QFile is destroyed at the end of this block, which flushes and closes it before the
        // name is returned for reading.
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    return nome;
}

void BM_RemessaPeloMotorDeRegistros(benchmark::State &state)
{
    // Fetched before the loop so that building the titles stays out of the measured time.
    TbolCobranca &c = cobranca();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GerarRemessa());
    // Items are counted as lines, one for each title plus header and trailer, to compare with the
    // line count used in BM_RemessaLinhasProntas.
    state.SetItemsProcessed(state.iterations() * (kTitulos + 2));
}
BENCHMARK(BM_RemessaPeloMotorDeRegistros)->Unit(benchmark::kMillisecond);

// The limit: the same lines, already made, encoded and written to the same kind of file.
void BM_RemessaLinhasProntas(benchmark::State &state)
{
    TbolCobranca &c = cobranca();
    QStringList linhas;
    // The engine makes the lines once, ahead of the loop; only encoding, joining and writing them
    // are timed.
    chamaGerarRemessa("237", c, linhas);
    const QString nome = pasta().filePath("simples.txt");
    for (auto _ : state) {
        QByteArray bytes;
        for (const QString &l : linhas) {
            bytes += cv::text::toWindows1252(l);
            bytes += "\r\n";
        }
        // QSaveFile writes to a temporary file and puts it under the final name only in commit(),
        // so the commit has to be inside the timed loop for the write to be complete.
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
        // The same object is read into again on every iteration, so this also catches titles
        // piling up: a second read that appended would give 20,000.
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
        // The file ends in CR LF, so split returns one empty string after the last line: 10,002
        // lines give 10,003 pieces.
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
        // Going through cobranca() also registers the bank drivers, so this object can be used
        // without a separate call.
        const TbolCobranca &base = cobranca();
        p->LayoutArquivo = TLayoutArquivo::laCNAB240;
        p->NumeroArquivo = 1;
        p->DataArquivo = base.DataArquivo;
        p->NomeArquivo = pasta().filePath("remessa240.txt");
        for (qsizetype i = 0; i < base.Titulos.Count(); ++i) {
            TbolTitulo t;
            // Each title is copied before its bank and number are changed, because the CNAB 400
            // benchmarks go on using the originals.
            t.CopiarDe(base.Titulos.Items(i));
            t.Cedente.ContaBancaria.Banco.setCodigo("104");
            // Drops the trailing letter: 00000000042P becomes 00000000042.
            t.NossoNumero = t.NossoNumero.left(11);
            p->Titulos.Adicionar(t);
        }
        return p;
    }();
    return *c;
}

QString retorno240(int n = kTitulos)
{
    // Cached by size in the same way as arquivoDeRetorno. The file has two header lines, a T and a
    // U line for each title, and two trailer lines: 2n + 4 in all.
    static std::map<int, QString> feitos;
    QString &nome = feitos[n];
    if (nome.isEmpty()) {
        // Lays each text over 240 blanks at its 1-based column. Replacing as many characters as
        // are put in keeps the width, provided the text ends by column 240; a longer line would be
        // skipped by simples240, which accepts exactly 240.
        auto linha = [](std::initializer_list<std::pair<int, QString>> campos) {
            QString l(240, u' ');
            for (const auto &[inicio, texto] : campos)
                l.replace(inicio - 1, texto.size(), texto);
            return cv::text::toWindows1252(l) + "\r\n";
        };
        QByteArray bytes = linha({{1, "10400000"}, {18, "2"}, {73, "TRANSPORTES LIRIO LTDA"}, {143, "2"}});
        bytes += linha({{9, "T01"}, {184, "00000001"}, {192, "01042026"}});
        for (int i = 0; i < n; ++i) {
            // The T line must come directly before its U line, since simples240 adds a U to the
            // last title it opened. For title 5 the value in columns 82 to 96 is 000000000010005,
            // that is 100.05.
            bytes += linha({{14, "T"},
                            {16, i % 7 ? "06" : "03"},
                            {47, QStringLiteral("%1").arg(i, 10, 10, QChar(u'0'))},
                            {59, QStringLiteral("FAT%1").arg(i)},
                            {74, "30042026"},
                            {82, QStringLiteral("%1").arg(10000 + i, 15, 10, QChar(u'0'))},
                            {133, "2"},
                            {149, "COMERCIO SAO JOSE"},
                            {199, QString(15, u'0')}});
            // The 60 zeros fill four 15-digit amounts, columns 18 to 77, and the 30 zeros fill two
            // more, columns 108 to 137. The credit date is zero for the same titles that carry
            // code 03 in their T line.
            bytes += linha({{14, "U"}, {18, QString(60, u'0')}, {108, QString(30, u'0')}, {138, "05052026"},
                            {146, i % 7 ? "06052026" : "00000000"}});
        }
        // Column 14 stays blank in both trailers, so simples240 takes them for neither T nor U.
        bytes += linha({{8, "5"}}) + linha({{8, "9"}});
        nome = pasta().filePath(QStringLiteral("retorno240_%1.ret").arg(n));
        QFile f(nome);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    return nome;
}

void BM_Remessa240PeloMotorDeRegistros(benchmark::State &state)
{
    TbolCobranca &c = cobranca240();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.GerarRemessa());
    // Two lines for each title plus two headers and two trailers: 20,004 items an iteration.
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

// ---- the long returns against the plain split -----------------------------------------

constexpr int kLongo = 100000;
// Highest engine/plain ratio that counts as met. It only feeds counters in BM_RetornoRazao; going
// over it does not stop the run.
constexpr double kMeta = 4.0;

// The fields both returns' readers read, as plain values.
struct Lido {
    // Neither layout fills every field. simples400 leaves the due date, seuNumero and the two
    // Sacado fields empty, while simples240 leaves out the Cedente details and the occurrence text
    // and date. Each igual function must compare only what its own reader fills.
    QString documento, carteira, agencia, conta, digitoConta, numeroDocumento, nossoNumero, seuNumero, ocorrencia, motivo,
        nomeSacado, documentoSacado;
    // Amounts are whole centavos, compared exactly with centavos(). The zero defaults are what a T
    // line keeps if no U line follows it.
    qint64 codigo = 0, valor = 0, despesa = 0, outras = 0, iof = 0, abatimento = 0, desconto = 0, juros = 0, outrosCreditos = 0;
    // A null QDate stands for a date field full of zeros.
    QDate ocorreu, vencimento, credito;
};

// Columns are 1-based and inclusive, as in the layouts: 109 to 110 starts at l + 108 and takes 2
// bytes. Blanks are kept, and nothing checks the line's length here, so callers must test it
// first.
QString cortado(const char *l, int de, int ate) { return cv::text::fromWindows1252(QByteArrayView(l + de - 1, ate - de + 1)); }
QString aparado(const char *l, int de, int ate)
{
    // Narrows the columns before decoding, so just one string is made. For COMERCIO SAO JOSE at
    // column 149 the end moves from 188 back to 165. An all-blank field ends with de one past ate,
    // which cortado turns into an empty string.
    while (de <= ate && l[de - 1] == ' ')
        ++de;
    while (ate >= de && l[ate - 1] == ' ')
        --ate;
    return cortado(l, de, ate);
}
qint64 numero(const char *l, int de, int ate)
{
    // Blanks are skipped, so a blank field gives 0; every other character is expected to be a
    // digit. 0000000010005 gives 10005. The widest fields cut here have 15 digits, which fit in a
    // qint64.
    qint64 v = 0;
    for (int i = de - 1; i < ate; ++i)
        if (l[i] != ' ')
            v = v * 10 + (l[i] - '0');
    return v;
}
int dois(const char *p) { return (p[0] - '0') * 10 + (p[1] - '0'); }
// zeros: no date
QDate ddmmyy(const char *p)
{
    if (std::memcmp(p, "000000", 6) == 0)
        return {};
    // Two-digit years split at 70: 69 becomes 2069 and 70 becomes 1970. So 200426 reads as 20
    // April 2026.
    const int a = dois(p + 4);
    return QDate(a > 69 ? 1900 + a : 2000 + a, dois(p + 2), dois(p));
}
QDate ddmmyyyy(const char *p)
{
    if (std::memcmp(p, "00000000", 8) == 0)
        return {};
    // The year is put together from two pairs: in 06052026, 20 * 100 + 26 gives 2026, with month
    // 05 and day 06.
    return QDate(dois(p + 4) * 100 + dois(p + 6), dois(p + 2), dois(p));
}

// The lines of a file's bytes, the CR LF taken off.
template <class F>
void cadaLinha(const QByteArray &bytes, F &&f)
{
    // The callback gets pointers straight into these bytes with no copy, so it must turn what it
    // wants to keep into its own values before the buffer goes away.
    const char *p = bytes.constData(), *fim = p + bytes.size();
    while (p < fim) {
        // The search is bounded by the bytes left. A last line without a line feed gives null, and
        // the line then runs to the end of the buffer.
        const char *eol = static_cast<const char *>(std::memchr(p, '\n', size_t(fim - p)));
        const char *proxima = eol ? eol + 1 : fim;
        // The carriage return is dropped only when it stands right before the line feed. Testing
        // eol > p first keeps an empty line from looking at the byte before its own start.
        const char *ate = eol && eol > p && eol[-1] == '\r' ? eol - 1 : (eol ? eol : fim);
        f(p, qsizetype(ate - p));
        p = proxima;
    }
}

// Reads the whole file anew on each call, so the plain side pays for file reading in every
// iteration. If the file can't be opened the result is empty, no titles come out, and divergencias
// counts that as a mismatch.
QByteArray bytesDe(const QString &nome)
{
    QFile f(nome);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Bank 237's details (lines beginning with "1").
std::vector<Lido> simples400(const QString &nome)
{
    std::vector<Lido> r;
    cadaLinha(bytesDe(nome), [&](const char *l, qsizetype n) {
        // The length test comes first because the cuts below reach column 320 without checks of
        // their own.
        if (n != 400 || l[0] != '1')
            return;
        Lido x;
        x.documento = cortado(l, 4, 17);
        x.carteira = cortado(l, 22, 24);
        x.agencia = cortado(l, 25, 29);
        x.conta = cortado(l, 30, 36);
        x.digitoConta = cortado(l, 37, 37);
        x.numeroDocumento = cortado(l, 38, 62);
        x.nossoNumero = cortado(l, 71, 81);
        x.ocorrencia = cortado(l, 109, 110);
        // The same two columns as ocorrencia, kept as a number so that igual400 can test for code
        // 3.
        x.codigo = numero(l, 109, 110);
        // The date helpers take a pointer, not a column, so the offset is one less: l + 110 is
        // column 111, and l + 295 below is column 296.
        x.ocorreu = ddmmyy(l + 110);
        x.valor = numero(l, 153, 165);
        x.despesa = numero(l, 176, 188);
        x.outras = numero(l, 189, 201);
        x.iof = numero(l, 215, 227);
        x.abatimento = numero(l, 228, 240);
        x.desconto = numero(l, 241, 253);
        x.juros = numero(l, 267, 279);
        x.outrosCreditos = numero(l, 280, 292);
        x.credito = ddmmyy(l + 295);
        x.motivo = cortado(l, 319, 320);
        r.push_back(std::move(x));
    });
    return r;
}

// Bank 104's segments T and U, one title of each pair.
std::vector<Lido> simples240(const QString &nome)
{
    std::vector<Lido> r;
    int linha = 0;
    cadaLinha(bytesDe(nome), [&](const char *l, qsizetype n) {
        // The counter goes up for every line, whatever its length, so the two headers are skipped
        // by position.
        if (++linha <= 2 || n != 240)
            return;
        if (l[13] == 'T') {
            Lido x;
            x.codigo = numero(l, 16, 17);
            x.nossoNumero = cortado(l, 47, 56);
            // Cut with its blanks: FAT42 comes out 11 characters long, with six blanks at the end,
            // while the name below is trimmed. igual240 compares exactly, so each field must treat
            // blanks as the engine's reader does.
            x.seuNumero = cortado(l, 59, 69);
            x.vencimento = ddmmyyyy(l + 73);
            x.valor = numero(l, 82, 96);
            x.documentoSacado = cortado(l, 134, 148);
            x.nomeSacado = aparado(l, 149, 188);
            x.despesa = numero(l, 199, 213);
            x.motivo = cortado(l, 214, 223);
            r.push_back(std::move(x));
        } else if (l[13] == 'U' && !r.empty()) {
            // Completes the title opened by the latest T line; a U before any T is ignored by the
            // test above. The reference is finished with before the next push_back can move the
            // vector's elements.
            Lido &x = r.back();
            x.juros = numero(l, 18, 32);
            x.desconto = numero(l, 33, 47);
            x.abatimento = numero(l, 48, 62);
            x.iof = numero(l, 63, 77);
            x.outras = numero(l, 108, 122);
            x.outrosCreditos = numero(l, 123, 137);
            x.credito = ddmmyyyy(l + 145);
        }
    });
    return r;
}

bool igual400(const TbolTitulo &t, const Lido &x)
{
    // Either kind of refusal counts, as both correspond to code 3 in the file.
    const bool recusado = t.TipoOcorrencia == TTipoOcorrencia::toRetornoRegistroRecusado
                          || t.TipoOcorrencia == TTipoOcorrencia::toRetornoComandoRecusado;
    // The reason depends on the outcome. Every generated detail has 08 in columns 319 to 320, yet
    // the engine's title must show it only when refused: detail 7, code 03, needs 08, while detail
    // 8, code 06, needs an empty reason. The last term ties code 3 to refusal in both directions.
    return t.Cedente.NumeroCPFCGC == x.documento && t.Carteira == x.carteira
           && t.Cedente.ContaBancaria.CodigoAgencia == x.agencia && t.Cedente.ContaBancaria.NumeroConta == x.conta
           && t.Cedente.ContaBancaria.DigitoConta == x.digitoConta && t.NumeroDocumento == x.numeroDocumento
           && t.NossoNumero == x.nossoNumero && t.OcorrenciaOriginal == x.ocorrencia
           && t.DataOcorrencia == Data::de(x.ocorreu) && t.ValorDocumento.centavos() == x.valor
           && t.ValorDespesaCobranca.centavos() == x.despesa && t.ValorOutrasDespesas.centavos() == x.outras
           && t.ValorIOF.centavos() == x.iof && t.ValorAbatimento.centavos() == x.abatimento
           && t.ValorDesconto.centavos() == x.desconto && t.ValorMoraJuros.centavos() == x.juros
           && t.ValorOutrosCreditos.centavos() == x.outrosCreditos && t.DataCredito == Data::de(x.credito)
           && (recusado ? t.MotivoRejeicaoComando == x.motivo : t.MotivoRejeicaoComando.isEmpty())
           && (x.codigo == 3) == recusado;
}

bool igual240(const TbolTitulo &t, const Lido &x)
{
    // Unlike igual400, the reason must match for every title, refused or not. The bank code is
    // checked too, as the reading object was never told which bank the file belongs to.
    return t.NossoNumero == x.nossoNumero && t.SeuNumero == x.seuNumero && t.DataVencimento == Data::de(x.vencimento)
           && t.ValorDocumento.centavos() == x.valor && t.Sacado.NumeroCPFCGC == x.documentoSacado
           && t.Sacado.Nome == x.nomeSacado && t.ValorDespesaCobranca.centavos() == x.despesa
           && t.MotivoRejeicaoComando == x.motivo && t.ValorMoraJuros.centavos() == x.juros
           && t.ValorDesconto.centavos() == x.desconto && t.ValorAbatimento.centavos() == x.abatimento
           && t.ValorIOF.centavos() == x.iof && t.ValorOutrasDespesas.centavos() == x.outras
           && t.ValorOutrosCreditos.centavos() == x.outrosCreditos && t.DataCredito == Data::de(x.credito)
           && t.Cedente.ContaBancaria.Banco.Codigo() == QLatin1String("104");
}

// range(0): 400 or 240.
QString arquivoLongo(int layout) { return layout == 400 ? arquivoDeRetorno(kLongo) : retorno240(kLongo); }
// Any layout other than 400 is taken as 240, the same rule as in arquivoLongo, so a file and its
// reader always agree.
std::vector<Lido> simples(int layout, const QString &nome) { return layout == 400 ? simples400(nome) : simples240(nome); }

// Titles the engine read otherwise than the plain split (or missing).
int divergencias(int layout)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, and two benchmarks ask for the same layout. Keeping the result means the 100,000
    // titles are compared once for each layout.
    static std::map<int, int> contadas;
    if (const auto it = contadas.find(layout); it != contadas.end())
        return it->second;
    TbolCobranca c;
    cobranca();   // the drivers
    c.NomeArquivo = arquivoLongo(layout);
    c.LerRetorno();
    const std::vector<Lido> x = simples(layout, c.NomeArquivo);
    // Starts at 1 when either side lacks exactly 100,000 titles. The loop below stops at the
    // shorter list, so without this a missing tail would go unnoticed.
    int d = c.Titulos.Count() == kLongo && x.size() == size_t(kLongo) ? 0 : 1;
    for (qsizetype i = 0; i < std::min<qsizetype>(c.Titulos.Count(), qsizetype(x.size())); ++i)
        d += (layout == 400 ? igual400(c.Titulos.Items(i), x[size_t(i)]) : igual240(c.Titulos.Items(i), x[size_t(i)])) ? 0 : 1;
    return contadas[layout] = d;
}

void BM_RetornoLongoPeloMotor(benchmark::State &state)
{
    const int layout = int(state.range(0));
    // Called before the loop, so the timed body is not entered after a mismatch. The first call
    // also registers the bank drivers through cobranca(), which the object below needs for its own
    // reads.
    if (divergencias(layout))
        state.SkipWithError("the engine's titles differ from the plain split");
    TbolCobranca c;
    c.NomeArquivo = arquivoLongo(layout);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.LerRetorno());
    // Answered from the stored count, so nothing is read again here.
    state.counters["divergencias"] = divergencias(layout);
    state.SetItemsProcessed(state.iterations() * kLongo);
}
BENCHMARK(BM_RetornoLongoPeloMotor)->Arg(400)->Arg(240)->Unit(benchmark::kMillisecond);

// The limit line.
void BM_RetornoLongoSimples(benchmark::State &state)
{
    const int layout = int(state.range(0));
    const QString nome = arquivoLongo(layout);
    // The returned vector is destroyed at the end of this statement, so freeing the plain values
    // is part of the measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(simples(layout, nome));
    state.SetItemsProcessed(state.iterations() * kLongo);
}
BENCHMARK(BM_RetornoLongoSimples)->Arg(400)->Arg(240)->Unit(benchmark::kMillisecond);

// Both in turn, so a busy machine weighs on them alike: engine/plain against the goal.
void BM_RetornoRazao(benchmark::State &state)
{
    const int layout = int(state.range(0));
    if (divergencias(layout))
        state.SkipWithError("the engine's titles differ from the plain split");
    TbolCobranca c;
    c.NomeArquivo = arquivoLongo(layout);
    using Relogio = std::chrono::steady_clock;
    // Milliseconds summed over all turns. Each side needs its own clock because the time the
    // library reports for this benchmark covers both together.
    double motor = 0, limite = 0;
    const auto peloMotor = [&] {
        const auto t = Relogio::now();
        benchmark::DoNotOptimize(c.LerRetorno());
        c.Titulos.Limpar();   // freed inside the engine's time, as the next read would free them
        motor += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
    };
    const auto peloLimite = [&] {
        const auto t = Relogio::now();
        // The temporary vector is gone before the clock is read on the next line, matching the
        // Limpar() on the engine's side: both times include freeing their titles.
        benchmark::DoNotOptimize(simples(layout, c.NomeArquivo));
        limite += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
    };
    // Each goes first every other turn: the one after finds the memory the other just freed.
    bool motorPrimeiro = true;
    for (auto _ : state) {
        if (motorPrimeiro) {
            peloMotor();
            peloLimite();
        } else {
            peloLimite();
            peloMotor();
        }
        // With an even number of turns each side leads equally often; with an odd number the
        // engine leads once more.
        motorPrimeiro = !motorPrimeiro;
    }
    state.counters["engine_ms"] = motor / double(state.iterations());
    state.counters["plain_ms"] = limite / double(state.iterations());
    // A ratio of totals, so the number of turns cancels out. 300 ms against 100 ms gives 3 and is
    // met; 450 ms against 100 ms gives 4.5 and is not.
    state.counters["engine/plain"] = motor / limite;
    state.counters["goal"] = kMeta;
    state.counters["met"] = motor / limite <= kMeta ? 1 : 0;
}
// The two-second minimum asks for enough turns to let the change of order even out. Each Arg runs
// as a benchmark of its own, with its own totals.
BENCHMARK(BM_RetornoRazao)->Arg(400)->Arg(240)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace to be the program's entry point.
BENCHMARK_MAIN();
