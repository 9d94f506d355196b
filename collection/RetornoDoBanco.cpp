/*
 * Turns a bank's return file into a list of details with dates, amounts and motives.
 * leRetornoDoBanco splits the lines, takes the bank from the header and sends each detail to one
 * of three readers, for the generic line, bank 748 or the two-line banks. The readers cut the line
 * by a layout table parsed once and shared, preencheDe copies the fields found, and the reader
 * then applies the bank's own adjustments. The header must come before the details, since the bank
 * it names selects the columns. One bad value refuses the whole file.
 */
#include "collection/RetornoDoBanco.h"

#include "platform/text/FixedWidth.h"

#include <memory>

namespace cv::collection {

namespace {

// The fields every 400-column detail of the generic layout carries; the banks' records add
// their motives and nosso número.
constexpr auto Comum = R"(
38-39    2    text      Empresa
40-47    8    text      Fatura
48-50    3    text      Serie
51-57    7    text      Ordem
109-110  2    text      Ocorrencia
111-116  6    ddmmyy    DataOcorrencia
176-188  13   amount    Tarifa
189-201  13   amount    OutrasDespesas
215-227  13   amount    Iof
254-266  13   amount    ValorPago
267-279  13   amount    Juros
296-301  6    ddmmyy    DataCredito
)";

// Bank 748's own line; 001's detail and the line after it; 008's CNAB 240 segments T and U.
constexpr auto Proprios = R"(
record b748
109-110  2    text      Ocorrencia
111-116  6    ddmmyy    DataOcorrencia
122-126  5    text      Fatura
122-126  5    trim      NossoNumero
176-188  13   amount    Tarifa
189-201  13   amount    OutrasDespesas
254-266  13   amount    ValorPago
267-279  13   amount    Juros
280-292  13   amount    Juros2
319-320  2    text      Motivo1
321-322  2    text      Motivo2
323-324  2    text      Motivo3
331-336  6    yymmdd    DataCredito
record b001
109-110  2    text      Ocorrencia
117-124  8    text      Fatura
209-210  2    text      Motivo1
211-212  2    text      Motivo2
213-214  2    text      Motivo3
record b001seguinte
111-116  6    ddmmyy    DataOcorrencia
176-181  6    ddmmyy    DataCredito
189-201  13   amount    OutrasDespesas
267-279  13   amount    Juros
306-318  13   amount    ValorPago
record t008 width 240
16-17    2    text      Ocorrencia
41-53    13   trim      NossoNumero
55-56    2    text      Empresa
57-64    8    text      Fatura
65-67    3    text      Serie
194-208  15   amount    Tarifa
209-210  2    text      Motivo1
211-212  2    text      Motivo2
213-214  2    text      Motivo3
record u008 width 240
18-32    15   amount    Juros
63-77    15   amount    Iof
78-92    15   amount    ValorPago
108-122  15   amount    OutrasDespesas
138-145  8    ddmmyyyy  DataOcorrencia
146-153  8    ddmmyyyy  DataCredito
)";

// Comum starts and ends with a line break, so it can follow a record name directly and be followed
// by the bank's own fields; without those breaks two lines of the table would run together.
// Records take the width 400 declared at the top unless they state their own, as t008 and u008 do.
QString tabela()
{
    const QString comum = QString::fromLatin1(Comum);
    QString t = QStringLiteral("layout retorno-do-banco\nwidth 400\ndirection read\n");
    t += QStringLiteral("record generico") + comum;
    t += QStringLiteral("record b237") + comum
         + QStringLiteral("319-320 2 text Motivo1\n321-322 2 text Motivo2\n323-324 2 text Motivo3\n71-82 12 trim NossoNumero\n"
                            "25-29 5 text Agencia\n30-36 7 text Conta\n");
    t += QStringLiteral("record b041") + comum
         + QStringLiteral("383-384 2 text Motivo1\n385-386 2 text Motivo2\n387-388 2 text Motivo3\n63-72 10 trim NossoNumero\n"
                            "18-21 4 text Agencia\n22-32 11 text Conta\n");
    t += QStringLiteral("record b389") + comum
         + QStringLiteral("378-379 2 text Motivo1\n380-381 2 text Motivo2\n382-383 2 text Motivo3\n67-77 11 trim NossoNumero\n"
                            "18-21 4 text Agencia\n22-28 7 text Conta\n");
    t += QStringLiteral("record b341") + comum
         + QStringLiteral("378-379 2 text Motivo1\n380-381 2 text Motivo2\n382-383 2 text Motivo3\n302-307 6 text Motivo57\n"
                          "63-72 10 trim NossoNumero\n18-21 4 text Agencia\n24-28 5 text Conta\n");
    t += QString::fromLatin1(Proprios);
    return t;
}

// The static is initialised once, even with several threads, and lives until the program ends.
// leituraDoDetalhe hands out pointers into it, so it must not become a local or be parsed again.
const text::FileLayout &layout()
{
    static const std::shared_ptr<const text::FileLayout> l = text::FileLayout::parse(tabela());
    return *l;
}

} // namespace

// Two records in the answer mean that a detail takes two consecutive lines, in that order. A bank
// without columns of its own gets the generic record.
LeituraDoDetalhe leituraDoDetalhe(const QString &banco)
{
    const text::FileLayout &l = layout();
    if (banco == u"001")
        return {400, {&l.record(u"b001"), &l.record(u"b001seguinte")}};
    if (banco == u"008")
        return {240, {&l.record(u"t008"), &l.record(u"u008")}};
    // This list and the one in leGenerico must agree, apart from 748, which has its own reader;
    // otherwise the columns given here would not be those the file is read with.
    const bool proprio = banco == u"237" || banco == u"041" || banco == u"389" || banco == u"341" || banco == u"748";
    return {400, {&l.record(proprio ? QString(u'b' + banco) : QStringLiteral("generico"))}};
}

namespace {

[[noreturn]] void invalido() { throw ErroDoRetorno(QString::fromUtf8(RetornoInvalido)); }

// Every value a record reads, by its name; what the record lacks stays as it was. With
// `creditoSeConverte`, a credit date that does not convert is no credit date.
void preencheDe(const text::ParsedRecord &reg, DetalheDoRetorno &d, bool creditoSeConverte = false)
{
    const text::RecordLayout &r = reg.record();
    // A negative index means the record has no such field. That lets one routine serve every
    // layout, and lets a two-line detail be filled by two calls without the second erasing the
    // first.
    const auto tem = [&r](QStringView nome) { return r.field(nome) >= 0; };
    for (const auto &[nome, campo] : {std::pair{u"Empresa", &d.empresa}, std::pair{u"Fatura", &d.fatura}, std::pair{u"Serie", &d.serie},
                                      std::pair{u"Ordem", &d.ordem}, std::pair{u"Ocorrencia", &d.ocorrencia},
                                      std::pair{u"NossoNumero", &d.nossoNumero}, std::pair{u"Motivo1", &d.motivos[0]},
                                      std::pair{u"Motivo2", &d.motivos[1]}, std::pair{u"Motivo3", &d.motivos[2]},
                                      std::pair{u"Agencia", &d.agencia}, std::pair{u"Conta", &d.conta}})
        if (tem(nome))
            *campo = reg.text(nome);
    // Set by the layout and not by the content, so it is true for 237, 041, 389 and 341 even when
    // the account columns are blank.
    if (tem(u"Conta"))
        d.nomeiaConta = true;
    // The occurrence date has no tolerance: one that does not convert refuses the file whatever
    // the bank.
    if (tem(u"DataOcorrencia"))
        d.dataDaOcorrencia = reg.date(u"DataOcorrencia");
    if (tem(u"DataCredito")) {
        try {
            d.dataDoCredito = reg.date(u"DataCredito");
        } catch (const text::FixedWidthError &) {
            if (!creditoSeConverte)
                throw;
            d.dataDoCredito = {};
        }
    }
    for (const auto &[nome, campo] : {std::pair{u"Tarifa", &d.tarifa}, std::pair{u"OutrasDespesas", &d.outrasDespesas},
                                      std::pair{u"Iof", &d.iof}, std::pair{u"ValorPago", &d.valorPago}, std::pair{u"Juros", &d.juros}})
        if (tem(nome))
            *campo = reg.amount(nome);
}

// The generic 400-column line with the adjustments of the four banks that have them.
DetalheDoRetorno leGenerico(const QString &banco, QStringView linha, int numero)
{
    const bool conhecido = banco == u"237" || banco == u"041" || banco == u"389" || banco == u"341";
    const text::ParsedRecord reg(layout().record(conhecido ? QString(u'b' + banco) : QStringLiteral("generico")), linha, numero);
    DetalheDoRetorno d;
    d.linha = numero;
    // The generic columns take the credit date at 296-301, where a bank without columns of its
    // own here may write other things (104 ends its own credit date, 294-299, there): such a
    // date is no credit date, as the screen always took it, and never refuses the file.
    preencheDe(reg, d, !conhecido);
    if (banco == u"237") {
        // The interest is taken out of the amount paid: 110.00 with 10.00 of interest leaves
        // 100.00, and juros keeps the 10.00.
        d.valorPago -= d.juros;
    } else if (banco == u"041") {
        // The tax column is discarded and the other expenses go back into the amount: 95.00 with
        // 5.00 of expenses gives 100.00.
        d.iof = 0;
        d.valorPago += d.outrasDespesas;
    } else if (banco == u"341") {
        // The fee is added back and the interest taken out: 108.00 with a fee of 2.00 and interest
        // of 10.00 gives 100.00.
        d.valorPago += d.tarifa - d.juros;
        // Occurrence 57 has its motive in columns 302-307, as one text of six characters. The two
        // other motives, already filled from 380-383, are cleared so that they are not taken for
        // reasons of this occurrence.
        if (d.ocorrencia == u"57") {
            d.motivos[0] = reg.text(u"Motivo57");
            d.motivos[1].clear();
            d.motivos[2].clear();
        }
    }
    return d;
}

// Bank 748 gives neither company nor series: its invoice field doubles as the nosso número.
DetalheDoRetorno le748(QStringView linha, int numero)
{
    const text::ParsedRecord reg(layout().record(u"b748"), linha, numero);
    DetalheDoRetorno d;
    d.linha = numero;
    // The b748 record has no Ordem field, so preencheDe leaves this fixed value in place.
    d.ordem = QStringLiteral("001/001");
    preencheDe(reg, d);
    // Interest comes in two columns, and preencheDe knows only the first: 3.00 and 1.50 end as
    // 4.50.
    d.juros += reg.amount(u"Juros2");
    return d;
}

// A detail of two lines: bank 001's line and the one after it, 008's segments T and U. Bank 001
// carries only the invoice number: company "01" and series "F01" are the layout's.
DetalheDoRetorno leDuasLinhas(const QString &banco, QStringView primeira, int numero, QStringView segunda)
{
    const bool bb = banco == u"001";
    const text::ParsedRecord reg(layout().record(bb ? u"b001" : u"t008"), primeira, numero);
    // The second line gets its own number, so a bad value is reported on the line where it stands,
    // while the detail keeps the number of the first.
    const text::ParsedRecord seg(layout().record(bb ? u"b001seguinte" : u"u008"), segunda, numero + 1);
    DetalheDoRetorno d;
    d.linha = numero;
    if (bb) {
        d.empresa = QStringLiteral("01");
        d.serie = QStringLiteral("F01");
    }
    d.ordem = QStringLiteral("001/001");
    // The two records share no field name, so neither call overwrites the other. The fixed values
    // set above survive because these records lack those fields; 008 does carry company and
    // series, and takes them from segment T.
    preencheDe(reg, d);
    preencheDe(seg, d);
    return d;
}

[[noreturn]] void falta(int numero, const char *oQue)
{
    throw ErroDoRetorno(QString::fromUtf8("Linha %1: %2").arg(numero).arg(QString::fromUtf8(oQue)));
}

} // namespace

ArquivoDeRetorno leRetornoDoBanco(const QByteArray &conteudo)
{
    ArquivoDeRetorno a;
    // A final line break leaves one empty piece, which is dropped. Blank lines elsewhere stay, so
    // that list positions still match the line numbers shown in messages. An empty file gives a
    // result with no bank and no details, without an error.
    QList<QByteArray> brutas = conteudo.split('\n');
    if (!brutas.isEmpty() && brutas.last().isEmpty())
        brutas.removeLast();
    QStringList linhas;
    linhas.reserve(brutas.size());
    for (QByteArray &b : brutas) {
        if (b.endsWith('\r'))
            b.chop(1);
        // Latin-1 turns each byte into exactly one character, which keeps the fixed columns in
        // place when a name has accents.
        linhas << QString::fromLatin1(b);
    }
    bool cabecalho = false;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        const int numero = i + 1;
        // Only the first line starting with 0 is the header. In bank 008's 240-column files the
        // details start with 008 too, so without the flag each of them would be read as another
        // header.
        if (linha.startsWith(u'0') && !cabecalho) {
            cabecalho = true;
            // Columns 77-79 carry the bank in a 400-column header. A line starting with 008 and
            // holding 2 in position 143 is taken as bank 008 whatever those columns say.
            a.banco = linha.mid(76, 3);
            const bool cnab240 = linha.size() >= 143 && linha.at(142) == u'2';
            if (linha.startsWith(u"008") && cnab240)
                a.banco = QStringLiteral("008");
            // Bank 008 is judged by position 143 alone, the others by the word RETORNO in columns
            // 3-9 and a length that reaches the bank code.
            if (a.banco == u"008" ? !cnab240 : (linha.size() < 79 || linha.mid(2, 7) != u"RETORNO"))
                invalido();
            continue;
        }
        // Positions 8 and 14 are indexes 7 and 13; the length is tested first so that a short line
        // is skipped and not read past its end.
        const bool segmentoT = linha.size() >= 14 && linha.at(7) == u'3' && linha.at(13) == u'T';
        if (!(linha.startsWith(u'1') || linha.startsWith(u'7') || segmentoT))
            continue;
        try {
            if (a.banco == u"008") {
                if (!segmentoT)
                    continue;
                // value() gives an empty string past the last line, so a segment T that ends the
                // file fails the length test and is reported as lacking its segment U.
                const QString u = linhas.value(i + 1);
                if (u.size() < 14 || u.at(7) != u'3' || u.at(13) != u'U')
                    falta(numero + 1, "o segmento T não é seguido do segmento U (posições 8 e 14)");
                a.detalhes << leDuasLinhas(a.banco, linha, numero, u);
                ++i;
            } else if (a.banco == u"748") {
                a.detalhes << le748(linha, numero);
            } else if (a.banco == u"001") {
                if (i + 1 >= linhas.size())
                    falta(numero + 1, "falta a segunda linha do detalhe");
                a.detalhes << leDuasLinhas(a.banco, linha, numero, linhas[i + 1]);
                // The second line is already consumed. Without this step it could be taken as a
                // detail of its own if it starts with 1 or 7.
                ++i;
            } else {
                a.detalhes << leGenerico(a.banco, linha, numero);
            }
        } catch (const text::FixedWidthError &e) {
            // The column range and the text found come from the layout, so the message points to
            // the exact place in the file. The details read so far are lost with the exception.
            throw ErroDoRetorno(QString::fromUtf8("Linha %1, posições %2-%3: valor inválido \"%4\"")
                                    .arg(e.line).arg(e.start).arg(e.end).arg(e.found));
        }
    }
    return a;
}

} // namespace cv::collection
