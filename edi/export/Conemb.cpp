/*
 * Builds the lines of the freight-bill files in versions 3.0A, 3.1 and 4.0, and of a manifest file
 * that shares the 3.1 layout. A writer takes the context, the client and the bills, emits the
 * header records, then a group of records per bill, and closes with a record of count and total
 * freight. The fields the versions share pass through one body structure, filled with defaults
 * first and changed by the version before it goes into the record. Differences between
 * installations and shippers come from ordered tables and conditions in which the later match
 * wins. Data that cannot be written ends the whole file with ErroDoArquivoEdi, so a caller gets a
 * complete result or none.
 */
#include "edi/export/Conemb.h"

#include "edi/Consultas.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QHash>

#include <memory>

namespace cv::edi::exporta {

namespace {

// The layout is loaded on the first call and held by the static pointer until the program ends, so
// the returned reference stays valid. If loading throws, the static remains uninitialised and the
// next call tries again.
const text::FileLayout &layoutConemb31()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/conemb31.layout"));
    return *l;
}

// Messages with accented letters go through here so that their bytes are read as UTF-8.
QString u8(const char *s) { return QString::fromUtf8(s); }

// The exception leaves the writer while its ArquivoEdi is still local, so the lines built so far
// are discarded. Being noreturn, it can close a catch block without a value being assigned for the
// code that follows.
[[noreturn]] void recusa(const QString &dono, const QString &porque)
{
    throw ErroDoArquivoEdi(dono + QStringLiteral(": ") + porque + u8(". Nenhum arquivo foi gerado."));
}

// V(n, 2, x); a longer text is refused by the record.
QString v(int n, double x) { return shell::ValorSemPonto(n, 2, x); }

// This label names the client and the bill in refusals, and the bill's records are constructed
// with it too. For branch 01 and control 123 it ends in "conhecimento 01-123".
QString donoDoConhecimento(const ClienteEdi &cliente, const ConhecimentoConemb &k)
{
    return u8("Cliente %1, conhecimento %2-%3").arg(cliente.cnpj.trimmed(), k.filialLancamento.trimmed(), k.controle.trimmed());
}

// Every predicate of a variant table sees the same three things.
struct Caso {
    // The three members are references, so a Caso must not outlive the bill it was made for; the
    // writers create one per turn of their loops.
    const ContextoConemb &ctx;
    const ClienteEdi &cliente;
    const ConhecimentoConemb &k;
    bool eh(char letra) const { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); }
    // inside the records the installation's name is compared trimmed
    QString nome() const { return ctx.instalacao.trimmed(); }
};

// A variant table: each later row that applies replaces the value.
struct Variante {
    // A plain function pointer accepts lambdas without captures, so whatever a row needs to decide
    // must be reachable through Caso. The trailing blanks in valor belong to the value and fill
    // its field.
    bool (*aplica)(const Caso &);
    const char *valor;
};
// The table's length is deduced from the array, so a row can be added without touching a count.
// The incoming value is the default the rows compete with.
template <size_t N>
QString daTabela(QString valor, const Variante (&tabela)[N], const Caso &c)
{
    // There is no break after a match, so the row order sets the priority. In kSerie30, a bill at
    // the yru installation first gets "1    ", and shipper letter H then turns it into "3    ".
    for (const Variante &v : tabela)
        if (v.aplica(c))
            valor = QLatin1String(v.valor);
    // When no row applies, the value comes back exactly as it was given, including a null string.
    return valor;
}

// The bill's series in CONEMB 3.1.
const Variante kSerie31[] = {
    {[](const Caso &c) { return instalacao::zanquesa(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("UNI"); }, "U    "},
    {[](const Caso &c) { return instalacao::zanquesa(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("NFST"); }, "A    "},
    {[](const Caso &c) { return instalacao::yruLogistica(c.nome()) && c.k.serieDoConhecimento.trimmed() == QLatin1String("UNI"); }, "1    "},
    {[](const Caso &c) { return instalacao::stevira(c.nome()) && c.eh('O'); }, "U    "},
    {[](const Caso &c) { return instalacao::lonverde(c.nome()); }, "0    "},
    {[](const Caso &c) { return instalacao::qovRodoviario(c.nome()); }, "1    "},
};

// The invoice slots' series in CONEMB 3.1, after the installation's own.
const Variante kSerieDaNota31[] = {
    {[](const Caso &c) { return instalacao::stevira(c.nome()) && c.eh('O'); }, "03 "},
    {[](const Caso &c) { return c.eh('K'); }, "16 "},
    {[](const Caso &c) { return c.eh('M'); }, "1  "},
};

// The fields every version of the bill record shares, positions 4 to 672; the variant fields
// (series, number, 141 to 204, slots) come from the version.
struct Corpo322 {
    // The members campo141, despacho and pedagio are 15 characters each and lie side by side,
    // which lets a 45-character key take their place. A null notas means that the record has no
    // invoice slots; a bill without invoices still produces a non-null text of empty slots.
    QString serie, conhecimento, campo141, despacho, pedagio, tributacao, cfop3, notas;
};

// Gives the body its defaults and leaves tributacao, cfop3 and notas null for the version to fill.
// It must run before the version's changes, since it sets the series, the number and the three
// fields from position 141.
Corpo322 corpoPadrao(const ConhecimentoConemb &k, const QString &dono)
{
    Corpo322 c;
    c.serie = k.serieDoConhecimento;
    try {
        // The number is zero-filled to 12 with nothing added, so "1234" becomes "000000001234".
        // This runs before a version puts its own form of the number, so a number that is not
        // numeric is refused even for shippers whose number is rewritten afterwards.
        c.conhecimento = shell::IncrementaComZeros(k.conhecimento.trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        recusa(dono, u8("o número do conhecimento não é um número (\"%1\")").arg(k.conhecimento.trimmed()));
    }
    // Fifteen zeros hold the place until chaveEm141 puts the start of a key there.
    c.campo141 = QStringLiteral("000000000000000");
    c.despacho = v(15, k.freteDespacho);
    c.pedagio = v(15, k.fretePedagio);
    return c;
}

// The CT-e key where the fields 141 to 185 carry it: the key and one blank over the 45 positions.
void chaveEm141(Corpo322 &c, const QString &dacte, const QString &dono)
{
    // Call this after corpoPadrao: it replaces the dispatch and toll amounts already stored in the
    // body. An empty key is accepted and leaves 45 blanks in the three fields.
    const QString chave = dacte.trimmed();
    if (chave.size() > 44)
        recusa(dono, u8("a chave do CT-e não cabe em 44 posições (\"%1\")").arg(chave));
    // A 44-character key gains one blank and is split 15 + 15 + 15, so the last piece holds the
    // key's final 14 characters and the blank.
    const QString campo = chave.leftJustified(45, u' ');
    c.campo141 = campo.mid(0, 15);
    c.despacho = campo.mid(15, 15);
    c.pedagio = campo.mid(30, 15);
}

// `chave45`: the record of 3.0A's shipper K, whose key and blank stand in 141 to 185 before the toll.
void preencheCorpo(RegistroEdi &r, const ContextoConemb &ctx, const ClienteEdi &cliente, const ConhecimentoConemb &k, const Corpo322 &c,
                   bool chave45 = false)
{
    // The "322-k" record has one field for the whole key, so the three pieces are joined again.
    // The toll is taken from the bill itself because c.pedagio now holds the end of the key.
    if (chave45)
        r.texto("Chave", c.campo141 + c.despacho + c.pedagio).texto("Pedagio", v(15, k.fretePedagio));
    else
        r.texto("Campo141", c.campo141).texto("Despacho", c.despacho).texto("Pedagio", c.pedagio);
    // A bill without a valid issue date takes the date of the file. The freight terms shrink to
    // their first letter, "CIF" to "C". Callers that need another value, such as a different
    // calculation base, set the same field again after this call.
    r.texto("FilialOrigem", k.filialOrigem)
        .texto("Serie", c.serie)
        .texto("Conhecimento", c.conhecimento)
        .data("Emissao", k.dataDeEmissao.isValid() ? k.dataDeEmissao : ctx.agora.date())
        .texto("CifFob", k.cifFob.left(1))
        .texto("Peso", v(7, k.peso))
        .texto("FreteTotal", v(15, k.freteTotal))
        // the calculation base is the total freight
        .texto("BaseDeCalculo", v(15, k.freteTotal))
        .texto("AliquotaIcms", v(4, k.freteAliquotaIcms))
        .texto("Icms", v(15, k.freteIcms))
        .texto("FretePeso", v(15, k.fretePeso))
        .texto("FreteValor", v(15, k.freteValor))
        .texto("FreteCat", v(15, k.freteCat))
        .texto("Gris", v(15, k.freteGris))
        .texto("Tributacao", c.tributacao)
        .texto("Cfop3", c.cfop3)
        .texto("CnpjTransportadora", shell::DesformataDocumento(ctx.transportadora.cnpj))
        .texto("CnpjCliente", shell::DesformataDocumento(cliente.cnpj));
    // 4.0 lays its invoices in a record of their own
    if (!c.notas.isNull())
        r.texto("Notas", c.notas);
}

}  // namespace

namespace {

// The invoice slots of the family: series of 3 and the number zero-filled to 8, an empty slot or
// a number that is not whole "   00000000"; 4.0's slots add the loading list of 15.
QString slotsDasNotas(const QList<NotaDoConhecimento> &notas, int quantos, bool comRomaneio,
                      const std::function<QString(const NotaDoConhecimento &)> &serie, const QString &dono)
{
    // Three blanks for the series and eight zeros for the number make the 11 positions of a slot.
    const QString vazia = QStringLiteral("   00000000");
    QString texto;
    // A slot takes at most 26 characters: 11 for the invoice and 15 for the loading list.
    texto.reserve(quantos * 26);
    // The loop runs over slots, not invoices, which gives the text a fixed width: 40 slots of 11
    // make 440 characters, and 10 slots of 26 make 260. Invoices past the last slot are not
    // written.
    for (int i = 0; i < quantos; ++i) {
        if (i >= notas.size()) {
            texto += vazia;
            if (comRomaneio)
                texto += QString(15, u' ');
            continue;
        }
        const NotaDoConhecimento &n = notas[i];
        // The loading list is cut or padded to exactly 15, so it cannot shift the next slot.
        const QString romaneio = comRomaneio ? n.romaneio.left(15).leftJustified(15, u' ') : QString();
        QString numero;
        try {
            numero = shell::IncrementaComZeros(n.notaFiscal.trimmed(), 0, 8);
        } catch (const shell::ErroDeConversao &) {
            // An invoice number that is not whole does not stop the file: its slot is written
            // empty but keeps the position and its loading list.
            texto += vazia + romaneio;
            continue;
        }
        // The series is asked for after the number has been accepted, so the callback is not run
        // for slots that stay empty.
        const QString s = serie(n);
        // A longer series or number would push the following slots out of place, so the file is
        // refused instead of the text being cut. The two sizes are tested before padding, which
        // can only lengthen a short text.
        if (s.size() > 3 || numero.size() > 8)
            recusa(dono, u8("a nota fiscal %1-%2 não cabe nas 11 posições da sua nota (série 3, número 8)")
                             .arg(n.serieDaNota.trimmed(), n.notaFiscal.trimmed()));
        // Series "1" and invoice 4567 give "1  00004567".
        texto += s.leftJustified(3, u' ') + numero + romaneio;
    }
    return texto;
}

}  // namespace

// The 3.x bill records and the manifest share this form: 40 slots without a loading list.
QString slotsDeNotas(const QList<NotaDoConhecimento> &notas, const std::function<QString(const NotaDoConhecimento &)> &serie,
                     const QString &dono)
{
    return slotsDasNotas(notas, 40, false, serie, dono);
}

// The conditions repeat those under which escreveConemb31 writes the bill's dacte: in positions
// 141 to 185 for V, T and U, and in the last field for the other letters. A change to the letters
// there has to be made here too.
bool conemb31PrecisaDaChave(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    const auto eh = [&](char l) { return ctx.particulares.eh(QLatin1Char(l), cliente.cnpj); };
    return eh('V') || (instalacao::lonverde(ctx.instalacao) && (eh('T') || eh('U') || eh('W') || eh('X') || eh('L') || eh('E') || eh('F') ||
                                                                 eh('Y') || eh('M')));
}


QString nomePropostoConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    // This installation numbers its files by the client's doccob counter. On day 07 with next
    // number 12 the name is CONZANQ07012. The conversion to a number drops leading zeros before
    // the padding to three; a longer number is kept whole.
    if (instalacao::zanquesa(ctx.instalacao))
        return QStringLiteral("CONZANQ") + ctx.agora.toString(QStringLiteral("dd")) + QString::number(proximoNumero(cliente.doccob).toLongLong()).rightJustified(3, u'0');
    // On 5 March at 14:30 with number 0042 the name is CON31050314300042. A selection by bills 100
    // to 120 adds _FATURA_100_120.
    QString nome = QStringLiteral("CON31") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
    if (ctx.porFatura)
        nome += QStringLiteral("_FATURA_") + ctx.faturaInicial.trimmed() + u'_' + ctx.faturaFinal.trimmed();
    return nome;
}

namespace {

// The three header records of the CONEMB 3.1 family under its interchange identifier.
void cabecalhosConemb31(ArquivoEdi &a, const text::FileLayout &l, const ContextoConemb &ctx, const ClienteEdi &cliente, const QString &intercambio,
                        const QString &cab)
{
    // The bill file and the manifest share these headers and differ in the identifier passed in,
    // which goes into both the 000 and the 320 record.
    a.linhas << RegistroEdi(l, "000", cab)
                    .texto("CaixaPostalDaTransportadora", cliente.caixaPostalDaTransportadora)
                    .texto("CaixaPostalDoCliente", cliente.caixaPostalDoCliente)
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", intercambio)
                    .linha();
    a.linhas << RegistroEdi(l, "320", cab).texto("Intercambio", intercambio).linha();
    a.linhas << RegistroEdi(l, "321", cab)
                    .texto("Cnpj", shell::DesformataDocumento(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
}

// The identifier is the prefix, day and month, and a three-digit sequence taken from the context's
// number.
QString intercambioDaFamilia(const char *prefixo, const ContextoConemb &ctx)
{
    try {
        // Characters 2 to 4 of the number are raised by one: on 5 March, 0042 yields 042, then
        // 043, and the identifier CON310503043.
        return QLatin1String(prefixo) + ctx.agora.toString(QStringLiteral("ddMM")) + shell::IncrementaComZeros(ctx.numero.mid(1, 3), 1, 3);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(u8("O contador do cliente não é um número: \"%1\"").arg(ctx.numero));
    }
}

}  // namespace

QString intercambioManemb31(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    // the client's stored counter: nothing of this file advances it
    ContextoConemb doCliente = ctx;
    // The number is changed on a copy, so the caller's context keeps its own and the file name
    // built from it is unaffected.
    doCliente.numero = cliente.conemb;
    return intercambioDaFamilia("MAN31", doCliente);
}
QString intercambioConemb31(const ContextoConemb &ctx) { return intercambioDaFamilia("CON31", ctx); }

QString nomePropostoManemb31(const ContextoConemb &ctx)
{
    return QStringLiteral("MAN31") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
}

// Writes three records per bill: the bill in its short form, the recipient, and a 329 with a blank
// code. Unlike the bill writers, it leaves the result's chaves unfilled.
ArquivoEdi escreveManemb31(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<LinhaDoManemb> &linhas)
{
    const text::FileLayout &l = layoutConemb31();
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", manifesto");
    ArquivoEdi a;
    cabecalhosConemb31(a, l, ctx, cliente, intercambioManemb31(ctx, cliente), cab);
    text::FixedPoint4 soma;
    int quantos = 0;
    for (const LinhaDoManemb &x : linhas) {
        const ConhecimentoConemb &k = x.conhecimento;
        const QString dono = donoDoConhecimento(cliente, k);
        Corpo322 c = corpoPadrao(k, dono);
        // The value is "1" when both conditions hold: origin branch 03 and a zero ICMS rate.
        // Branch 03 with a rate of 12 gives "2".
        c.tributacao = k.filialOrigem.trimmed() == QLatin1String("03") && k.freteAliquotaIcms == 0 ? QStringLiteral("1") : QStringLiteral("2");
        // The invoices keep their own series here; no variant table is applied.
        c.notas = slotsDeNotas(k.notas, [](const NotaDoConhecimento &n) { return n.serieDaNota.trimmed(); }, dono);
        RegistroEdi r(l, "322-curto", dono);
        // The shared fields go in first because the calculation base is set again just below, and
        // the later value must be the one that stays. The body's cfop3 is null in this file; the
        // CFOP goes whole into Cfop5.
        preencheCorpo(r, ctx, cliente, k, c);
        // the manifest's file declares the bill's own calculation base
        r.texto("BaseDeCalculo", v(15, k.freteBaseDeCalculo))
            .texto("Composicao", k.notas.size() > 40 ? QStringLiteral("C") : QStringLiteral("U"))
            .texto("Cfop5", k.classeCfop + k.cfop);
        a.linhas << r.linha();
        const DestinatarioManemb &d = x.destinatario;
        // The cut to nine characters comes before the punctuation is removed, so it has room for a
        // code written with its hyphen: "12345-678" becomes "12345678", then "012345678" after the
        // zero-fill.
        QString cep = d.cep.left(9);
        for (const QChar ch : QStringLiteral("-+,./* ?~"))
            cep.remove(ch);
        try {
            cep = shell::IncrementaComZeros(cep, 0, 9);
        } catch (const shell::ErroDeConversao &) {
            // A postal code that is not numeric refuses the whole file, whereas the recipient's
            // other texts are merely cut to their widths.
            recusa(dono, u8("o CEP do destinatário não é um número (\"%1\")").arg(d.cep.trimmed()));
        }
        // The bare document also decides TipoDeDocumento: 14 characters give "1", and other
        // lengths, an empty document included, give "2".
        const QString documento = shell::DesformataDocumento(d.cnpj);
        a.linhas << RegistroEdi(l, "312", dono)
                        .texto("RazaoSocial", d.razaoSocial.trimmed().left(40))
                        .texto("Cnpj", documento)
                        .texto("Inscricao", d.inscricao.left(15))
                        // the composition reaches 41 characters for its 40 positions: cut, so a long address is written
                        .texto("Endereco", (d.tipoDeEndereco.trimmed().left(5) + u' ' + d.endereco.trimmed().left(28) + QStringLiteral(", ") +
                                            d.numero.trimmed().left(5))
                                               .left(40))
                        .texto("Bairro", d.bairro.trimmed().left(20))
                        .texto("Cidade", d.cidade.trimmed().left(35))
                        .texto("Cep", cep)
                        .texto("Uf", d.uf.trimmed().left(9))
                        .texto("Contato", d.contato.trimmed().left(35))
                        .texto("TipoDeDocumento", documento.size() == 14 ? QStringLiteral("1") : QStringLiteral("2"))
                        .linha();
        a.linhas << RegistroEdi(l, "329", dono).texto("Codigo", QString()).linha();
        // The sum is kept in FixedPoint4 and turned into text once, in the closing record, so the
        // total is not built from already formatted amounts.
        soma.add(k.freteTotal);
        ++quantos;
    }
    // Quantidade counts bills, not lines: 12 bills give "0012". With no bills the file still has
    // its headers and this closing record.
    a.linhas << RegistroEdi(l, "323", cab)
                    .texto("Quantidade", shell::InteiroComZeros(quantos, 4))
                    .texto("Total", v(15, soma.value()))
                    .linha();
    return a;
}

// The bill's body starts from the defaults and is changed in steps before the record is filled.
// Besides the lines, the result collects the key of each bill written, in file order.
ArquivoEdi escreveConemb31(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb> &conhecimentos)
{
    const text::FileLayout &l = layoutConemb31();
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    // The identifier is built before the first record, so a counter that is not numeric ends the
    // work before any bill is looked at.
    const QString intercambio = intercambioConemb31(ctx);
    ArquivoEdi a;
    cabecalhosConemb31(a, l, ctx, cliente, intercambio, cab);
    const QString nome = ctx.instalacao.trimmed();
    const bool lonverde = instalacao::lonverde(nome);
    const auto eh = [&](char letra) { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); };
    const bool m = eh('M');
    text::FixedPoint4 soma;
    int quantos = 0;
    for (const ConhecimentoConemb &k : conhecimentos) {
        const QString dono = donoDoConhecimento(cliente, k);
        const Caso caso{ctx, cliente, k};
        Corpo322 c = corpoPadrao(k, dono);
        // The bill's own series is the starting value; the table replaces it for the installations
        // and shippers listed there.
        c.serie = daTabela(k.serieDoConhecimento, kSerie31, caso);
        // Shipper M gets the number without its leading zeros, "000123" as "123", in place of the
        // 12 digits set by corpoPadrao.
        if (m)
            c.conhecimento = shell::TiraZerosIniciais(k.conhecimento.trimmed());
        // rule R2
        if ((lonverde && (eh('T') || eh('U'))) || eh('V'))
            chaveEm141(c, k.dacte, dono);
        c.tributacao = k.filialOrigem.trimmed() == QLatin1String("03") && k.freteAliquotaIcms == 0 ? QStringLiteral("1") : QStringLiteral("2");
        // The CFOP stands in one of two places. With class 5 and code 353, the unrevised file
        // writes "535" here and leaves Cfop5 blank; the revised one leaves this blank and writes
        // "5353" there.
        c.cfop3 = ctx.revisada ? QString() : k.classeCfop.leftJustified(1, u' ') + k.cfop.left(2);
        // rule R3
        QString serieDaInstalacao;
        // A null string means that the installation has no series of its own. Three blanks are not
        // null, so they count as a deliberate value and suppress the invoice's series.
        if (instalacao::semSerieDaNota(nome))
            serieDaInstalacao = QStringLiteral("   ");
        else if (instalacao::zanquesa(nome))
            serieDaInstalacao = QStringLiteral("01 ");
        c.notas = slotsDeNotas(
            k.notas,
            [&](const NotaDoConhecimento &n) {
                // The shipper's rows still have the last word: shipper K gets "16 " even where the
                // installation writes blanks or "01 ", unless M's later row applies too.
                return daTabela(serieDaInstalacao.isNull() ? n.serieDaNota.trimmed() : serieDaInstalacao, kSerieDaNota31, caso);
            },
            dono);
        // rule R4: the key is the bill's, read only when it has invoices
        const QString chave = k.notas.isEmpty() ? QString() : k.dacte.trimmed();
        // Three record forms are possible: the normal one with a last field Chave, which may be
        // blank, the long one, and the short one, for which Chave is not set.
        const char *registro = "322";
        bool semUltimo = false;
        QString ultimo;
        // The order of the tests matters, because the last branch repeats letters of the first
        // two. Shipper L at lonverde gets the normal record with the key; at another installation
        // it falls through to the short record. Shipper M at lonverde gets the long record, with a
        // blank before the key.
        if (lonverde && m) {
            registro = "322-longo";
            ultimo = u' ' + chave;
        } else if (lonverde && (eh('W') || eh('X') || eh('L') || eh('E') || eh('F') || eh('Y'))) {
            ultimo = chave;
        } else if (m || eh('L') || eh('E') || eh('F') || eh('Y')) {
            registro = "322-curto";
            semUltimo = true;
        }
        RegistroEdi r(l, registro, dono);
        preencheCorpo(r, ctx, cliente, k, c);
        // The limit matches the 40 slots: a bill with exactly 40 invoices is still "U", and the
        // 41st makes it "C".
        r.texto("Composicao", k.notas.size() > 40 ? QStringLiteral("C") : QStringLiteral("U"))
            .texto("Cfop5", ctx.revisada ? k.classeCfop + k.cfop : QString());
        if (!semUltimo)
            r.texto("Chave", ultimo);
        a.linhas << r.linha();
        // The 329 record follows the bill at every installation; its code is blank except at
        // zanquesa.
        a.linhas << RegistroEdi(l, "329", dono).texto("Codigo", instalacao::zanquesa(nome) ? QStringLiteral("07") : QString()).linha();
        soma.add(k.freteTotal);
        ++quantos;
        a.chaves << k.chave();
    }
    a.linhas << RegistroEdi(l, "323", cab)
                    .texto("Quantidade", shell::InteiroComZeros(quantos, 4))
                    .texto("Total", v(15, soma.value()))
                    .linha();
    return a;
}


// CONEMB 3.0A -----------------------------------------------------------------------------------

namespace {

const text::FileLayout &layoutConemb30()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/conemb30a.layout"));
    return *l;
}

// The bill's series in CONEMB 3.0A.
const Variante kSerie30[] = {
    {[](const Caso &c) {
         const QString s = c.k.serieDoConhecimento.trimmed();
         return instalacao::zanquesa(c.ctx.instalacao) && (s == QLatin1String("UNI") || s == QLatin1String("NFST"));
     },
     "01   "},
    {[](const Caso &c) { return instalacao::uzmaMatrizSp(c.nome()); }, "2    "},
    {[](const Caso &c) { return instalacao::lonverde(c.nome()); }, "0    "},
    {[](const Caso &c) { return instalacao::yru(c.nome()); }, "1    "},
    {[](const Caso &c) { return instalacao::yru(c.nome()) && c.eh('H'); }, "3    "},
    {[](const Caso &c) { return instalacao::yru(c.nome()) && c.eh('I'); }, "2    "},
    {[](const Caso &c) { return instalacao::stevira(c.nome()); }, "1    "},
    {[](const Caso &c) { return instalacao::kzwTransportes(c.nome()); }, "UNI  "},
    {[](const Caso &c) { return c.eh('A') || c.eh('N') || c.eh('K') || c.eh('D') || c.eh('J') || c.eh('R'); }, "1    "},
    {[](const Caso &c) { return c.eh('P'); }, "016  "},
};

// The invoice slots' series in CONEMB 3.0A, after the installation's or the shipper's own.
const Variante kSerieDaNota30[] = {
    {[](const Caso &c) { return instalacao::uzmaMatrizSp(c.nome()); }, "2  "},
    {[](const Caso &c) { return instalacao::stevira(c.nome()); }, "1  "},
    {[](const Caso &c) { return instalacao::yru(c.nome()); }, "16 "},
    {[](const Caso &c) { return instalacao::yru(c.nome()) && c.eh('H'); }, "3  "},
    {[](const Caso &c) { return instalacao::yru(c.nome()) && c.eh('I'); }, "2  "},
    {[](const Caso &c) { return instalacao::kzwTransportes(c.nome()); }, "UNI"},
    {[](const Caso &c) { return c.eh('A') || c.eh('N'); }, "91 "},
    {[](const Caso &c) { return c.eh('K'); }, "2  "},
    {[](const Caso &c) { return c.eh('D'); }, "1  "},
};

// Shipper S's invoice series: the number without its zeros, "1" when there is none.
QString serieDoEmbarcadorS(const QString &serie)
{
    // The conversion removes the zeros: "007" gives "7" and "000" gives "0". An empty series or
    // one with letters, such as "UNI", gives "1".
    bool ok = false;
    const qlonglong n = serie.trimmed().toLongLong(&ok);
    return ok && !serie.trimmed().isEmpty() ? QString::number(n) : QStringLiteral("1");
}

// 674: the service's letter on the installations that write it.
QString letraDoServico(const Caso &c)
{
    // Outside the installations that write blank invoice series, the bill's service is not looked
    // at and the letter is N.
    if (!instalacao::semSerieDaNota(c.nome()))
        return QStringLiteral("N");
    // The map is built once, on first use. A blank or unlisted service code falls back to N, so
    // "02" gives R and "09" gives N.
    static const QHash<QString, QString> letras{{QStringLiteral("01"), QStringLiteral("N")}, {QStringLiteral("02"), QStringLiteral("R")},
                                                {QStringLiteral("03"), QStringLiteral("D")}, {QStringLiteral("05"), QStringLiteral("C")}};
    return letras.value(c.k.servico.trimmed(), QStringLiteral("N"));
}

// The bill record's tail from 673: each later variant replaces the last field and may add one.
QString caudaConemb30(const Caso &c)
{
    // The blocks below run in order and a later one overrides an earlier one, so a shipper under
    // both K and P ends with P's fields. With no variant, service N and CFOP 5353, the tail is
    // "IN5353".
    const QString cfop = c.k.classeCfop + c.k.cfop;
    // The key is cut or padded to 44 so that whatever follows it starts at a fixed place, even
    // when the bill has no key.
    const QString chave = c.k.dacte.left(44).leftJustified(44, u' ');
    QString ultimo = cfop, acrescido;
    if (instalacao::kzwTransportes(c.nome())) {
        ultimo = QStringLiteral("U");
        acrescido = cfop;
    }
    // The added field is cleared as well as the last one replaced, so nothing from an earlier
    // block remains behind this fixed text.
    if (instalacao::cabrunel(c.nome()) && c.eh('C')) {
        ultimo = QStringLiteral("090502N");
        acrescido.clear();
    }
    // For L, E and F two blanks stand between the CFOP and the key; for M the key follows
    // directly.
    if (c.eh('M') || c.eh('L') || c.eh('E') || c.eh('F')) {
        ultimo = cfop;
        acrescido = (c.eh('M') ? QString() : QStringLiteral("  ")) + chave;
    }
    // The CFOP is enclosed by a "U" and a blank, and the key comes after that blank.
    if (c.eh('K') || c.eh('D')) {
        ultimo = u'U' + cfop + u' ';
        acrescido = chave;
    }
    if (c.eh('P')) {
        ultimo = cfop;
        acrescido = chave + c.k.numeroDoProtocolo.left(15);
    }
    // The leading blanks depend on K by itself, so they remain even if P has replaced the fields
    // after the service's letter.
    return (c.eh('K') ? QStringLiteral("       I") : QStringLiteral("I")) + letraDoServico(c) + ultimo + acrescido;
}

}  // namespace

// These are the letters for which caudaConemb30 or escreveConemb30 writes the dacte: the first
// group in the tail, and lonverde's T, U and V in positions 141 to 185. The three places must
// change together.
bool conemb30PrecisaDaChave(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    const auto eh = [&](char l) { return ctx.particulares.eh(QLatin1Char(l), cliente.cnpj); };
    return eh('M') || eh('L') || eh('E') || eh('F') || eh('K') || eh('D') || eh('P') ||
           (instalacao::lonverde(ctx.instalacao) && (eh('T') || eh('U') || eh('V')));
}

// Each condition that applies replaces the whole name, so the order is the priority and shipper R,
// tested last, wins at any installation.
QString nomePropostoConemb30(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    const auto eh = [&](char l) { return ctx.particulares.eh(QLatin1Char(l), cliente.cnpj); };
    const QString &inst = ctx.instalacao;
    QString nome;
    // Unlike in 3.1, the number here is the one in the context, not the client's doccob counter.
    if (instalacao::zanquesa(inst))
        nome = QStringLiteral("CONZANQ") + ctx.agora.toString(QStringLiteral("dd")) + QString::number(ctx.numero.toLongLong()).rightJustified(3, u'0');
    else {
        nome = QStringLiteral("CON") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
        if (ctx.porFatura)
            nome += QStringLiteral("_FATURA_") + ctx.faturaInicial.trimmed() + u'_' + ctx.faturaFinal.trimmed();
    }
    // This name has no date or counter, so it is the same for each file proposed here.
    if (instalacao::stevira(inst))
        nome = QStringLiteral("CON_SCJ");
    if (instalacao::yru(inst) && eh('G'))
        nome = QStringLiteral("CONYRU") + QString::number(proximoNumero(cliente.doccob).toLongLong());
    // The name rests on the first bill's number alone, so with a blank faturaInicial it is just
    // "CONEMB_".
    if (instalacao::lonverde(inst) && (eh('T') || eh('U') || eh('V')))
        nome = QStringLiteral("CONEMB_") + ctx.faturaInicial.trimmed();
    if (instalacao::kzwTransportes(inst))
        nome = QStringLiteral("CON") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + proximoNumero(cliente.doccob);
    if (eh('R'))
        nome = inst.trimmed() + ctx.agora.toString(QStringLiteral("ddMMyyyyhhmm"));
    return nome;
}

// The ending is compared without regard to case: "a.txt" stays as it is, while "a.dat" becomes
// "a.dat.TXT".
QString completaNomeConemb30(const QString &escolhido)
{
    return escolhido.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive) ? escolhido : escolhido + QStringLiteral(".TXT");
}

// Follows the same path as the 3.1 writer, with one difference in shape: the end of the bill line
// is composed apart from the layout and appended to the finished record.
ArquivoEdi escreveConemb30(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb> &conhecimentos)
{
    const text::FileLayout &l = layoutConemb30();
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    const QString ddmmhhmm = ctx.agora.toString(QStringLiteral("ddMMhhmm"));
    QString intercambio, documento;
    try {
        // The prefix and the eight digits of date and time take 11 characters, which leaves three
        // for the counter. The document identifier below has 13 before its single digit, taken
        // from the counter's fifth character.
        intercambio = QStringLiteral("CON") + ddmmhhmm + shell::IncrementaComZeros(cliente.conemb.trimmed(), 3, 3);
        documento = QStringLiteral("CONHE") + ddmmhhmm + shell::IncrementaComZeros(cliente.conemb.trimmed().mid(4, 1), 1, 1);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(u8("O contador do cliente não é um número: \"%1\"").arg(cliente.conemb));
    }
    ArquivoEdi a;
    // A counter result wider than its place makes the identifier exceed 14 characters; the
    // "-longo" forms of 000 and 320 are chosen for that case, each by its own length.
    a.linhas << RegistroEdi(l, intercambio.size() > 14 ? "000-longo" : "000", cab)
                    .texto("Transportadora", ctx.razaoSocialDaEmpresa.left(35))
                    .texto("Cliente", cliente.razaoSocial.left(35))
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", intercambio)
                    .linha();
    a.linhas << RegistroEdi(l, documento.size() > 14 ? "320-longo" : "320", cab).texto("Documento", documento).linha();
    a.linhas << RegistroEdi(l, "321", cab)
                    .texto("Cnpj", shell::DesformataDocumento(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    const QString nome = ctx.instalacao.trimmed();
    const auto eh = [&](char letra) { return ctx.particulares.eh(QLatin1Char(letra), cliente.cnpj); };
    text::FixedPoint4 soma;
    int quantos = 0;
    for (const ConhecimentoConemb &k : conhecimentos) {
        const QString dono = donoDoConhecimento(cliente, k);
        const Caso caso{ctx, cliente, k};
        Corpo322 c = corpoPadrao(k, dono);
        c.serie = daTabela(k.serieDoConhecimento, kSerie30, caso);
        if (eh('D')) {
            try {
                // Six digits and six blanks keep the field at 12 characters: "1234" becomes
                // "001234      ".
                c.conhecimento = shell::IncrementaComZeros(k.conhecimento.trimmed(), 0, 6) + QStringLiteral("      ");
            } catch (const shell::ErroDeConversao &) {
                recusa(dono, u8("o número do conhecimento não é um número (\"%1\")").arg(k.conhecimento.trimmed()));
            }
        }
        // The key is cut to 44 before the call, so a longer text is shortened here, whereas the
        // 3.1 writer refuses it. Letter V also depends on lonverde in this version.
        if (instalacao::lonverde(nome) && (eh('T') || eh('U') || eh('V')))
            chaveEm141(c, k.dacte.left(44), dono);
        // At fendral the value depends on the freight terms and the origin branch: CIF from branch
        // 03 gives "1". Elsewhere the ICMS rate decides, and a rate other than zero gives "2".
        if (instalacao::fendral(nome))
            c.tributacao = k.cifFob.trimmed() == QLatin1String("CIF") && k.filialOrigem.trimmed() == QLatin1String("03") ? QStringLiteral("1")
                                                                                                                          : QStringLiteral("2");
        else
            c.tributacao = k.freteAliquotaIcms != 0 ? QStringLiteral("2") : QStringLiteral("1");
        c.cfop3 = k.cfop.left(3);
        QString serieDaInstalacao;
        // Shipper S is tested first so that an installation's fixed series does not hide the one
        // derived from each invoice.
        if (eh('S'))
            serieDaInstalacao = QString();   // per invoice below
        else if (instalacao::semSerieDaNota(nome))
            serieDaInstalacao = QStringLiteral("   ");
        else if (instalacao::zanquesa(ctx.instalacao))
            serieDaInstalacao = QStringLiteral("01 ");
        const bool s = eh('S');
        c.notas = slotsDeNotas(
            k.notas,
            [&](const NotaDoConhecimento &n) {
                const QString propria = s ? serieDoEmbarcadorS(n.serieDaNota)
                                          : (serieDaInstalacao.isNull() ? n.serieDaNota.trimmed() : serieDaInstalacao);
                // The table comes after both sources, so its rows can still replace the series
                // derived for shipper S.
                return daTabela(propria, kSerieDaNota30, caso);
            },
            dono);
        const bool k45 = eh('K');
        // Shipper K's key has to be in the body before the record is filled, because preencheCorpo
        // joins the three pieces into the record's single key field.
        if (k45)
            chaveEm141(c, k.dacte.left(44), dono);
        RegistroEdi r(l, k45 ? "322-k" : "322", dono);
        preencheCorpo(r, ctx, cliente, k, c, k45);
        // The tail's length varies with the shipper, and it is joined after linha() has finished,
        // so the layout's widths do not apply to it. A change to the tail must keep the positions
        // by itself.
        a.linhas << r.linha() + caudaConemb30(caso);
        // In this version most bills have no 329. Zanquesa is tested first, so shipper S there
        // gets the plain record, without the CNPJ responsible for the freight.
        if (instalacao::zanquesa(ctx.instalacao))
            a.linhas << RegistroEdi(l, "329", dono).linha();
        else if (s)
            a.linhas << RegistroEdi(l, "329-s", dono).texto("Cnpj", shell::DesformataDocumento(k.cnpjResponsavelPeloFrete)).linha();
        soma.add(k.freteTotal);
        ++quantos;
        a.chaves << k.chave();
    }
    a.linhas << RegistroEdi(l, "323", cab)
                    .texto("Quantidade", shell::InteiroComZeros(quantos, 4))
                    .texto("Total", v(15, soma.value()))
                    .linha();
    return a;
}


// Chooses the query text and its fixed parameters without running anything. The installation is
// tested before the kind of selection, so porFatura has no effect at zanquesa or fendral.
SelecaoConemb30 selecaoConemb30(const QString &instalacao, bool porFatura, bool porDestinatario, const QString &cifFob)
{
    SelecaoConemb30 s;
    const QString semCnpj = QStringLiteral("00.000.000/0000-00"), impresso = QStringLiteral("DOCUMENTO IMPRESSO");
    const QString ordem = QStringLiteral(" order by FilialLancamento, Controle");
    if (instalacao::zanquesa(instalacao)) {
        s.sql = QLatin1String(consulta::Conemb31Zanquesa);
        s.fixos = {{"P2", QStringLiteral("CIF")}, {"CodigoDoProduto", QStringLiteral("00001")}};
    } else if (instalacao::fendral(instalacao)) {
        // the freight terms are a parameter; no choice adds no condition
        s.sql = QLatin1String(consulta::Conemb30Fendral);
        // Both choices bind the same value "CIF" and differ in the condition appended. Any other
        // text, an empty one included, leaves the query without the condition and without the
        // parameter.
        if (cifFob == QLatin1String("CIF") || cifFob == QLatin1String("FOB")) {
            s.sql += QLatin1String(cifFob == QLatin1String("CIF") ? consulta::Conemb30SoCif : consulta::Conemb30SemCif);
            s.fixos.append({"CifFob", QStringLiteral("CIF")});
        }
        // The ordering has to come after the optional condition, or the SQL would not be valid.
        s.sql += ordem;
        // These are appended, not assigned, so that a CifFob parameter added above is kept.
        s.fixos += {{"CnpjDestinatario", semCnpj}, {"Cancelado", QStringLiteral("CANCELADO")}};
    } else if (porFatura) {
        s.porFatura = true;
        // Anything other than exactly "CIF" selects by the recipient. The same flag picks the
        // condition and the name of the parameter that takes the client, so the two agree.
        const bool remetente = cifFob == QLatin1String("CIF");
        s.sql = QLatin1String(consulta::Conemb30Fatura) +
                QLatin1String(remetente ? consulta::Conemb30PeloRemetente : consulta::Conemb30PeloDestinatario) +
                QStringLiteral(" order by C.FilialLancamento, C.Controle");
        s.parametroDoCliente = remetente ? "CnpjRemetente" : "CnpjDestinatario";
        s.fixos = {{"SituacaoDaImpressaoDoCtrc", impresso}};
    } else {
        s.sql = QLatin1String(porDestinatario ? consulta::Conemb30Destinatario : consulta::Conemb30Remetente) + ordem;
        // The party that was not chosen gets the all-zero CNPJ: a selection by recipient fixes
        // CnpjRemetente, and one by sender fixes CnpjDestinatario.
        s.fixos = {{porDestinatario ? "CnpjRemetente" : "CnpjDestinatario", semCnpj}, {"SituacaoDaImpressaoDoCtrc", impresso}};
    }
    return s;
}


// CONEMB 4.0 -------------------------------------------------------------------------------------

namespace {

const text::FileLayout &layoutConemb40()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/conemb40.layout"));
    return *l;
}

// The invoice slots' series in CONEMB 4.0, after the installation's own.
const Variante kSerieDaNota40[] = {
    {[](const Caso &c) { return instalacao::stevira(c.nome()); }, "1  "},
    {[](const Caso &c) { return c.eh('Z'); }, "2  "},
};

}  // namespace

QString nomePropostoConemb40(const ContextoConemb &ctx, const ClienteEdi &cliente)
{
    // The counter here is the client's conemb, whereas the 3.1 name uses doccob.
    if (instalacao::zanquesa(ctx.instalacao))
        return QStringLiteral("CONZANQ") + ctx.agora.toString(QStringLiteral("dd")) +
               QString::number(proximoNumero(cliente.conemb).toLongLong()).rightJustified(3, u'0');
    QString nome = QStringLiteral("CON4") + ctx.agora.toString(QStringLiteral("ddMMhhmm")) + ctx.numero;
    if (ctx.porFatura)
        nome += QStringLiteral("_FATURA_") + ctx.faturaInicial.trimmed() + u'_' + ctx.faturaFinal.trimmed();
    return nome;
}

// Writes four records per bill: the bill, its invoices, the consignee and a 426 with no field set.
// The invoices have their own record, so the body's notas stays null and preencheCorpo skips it.
ArquivoEdi escreveConemb40(const ContextoConemb &ctx, const ClienteEdi &cliente, const QList<ConhecimentoConemb40> &conhecimentos)
{
    const text::FileLayout &l = layoutConemb40();
    const QString cab = QStringLiteral("Cliente ") + cliente.cnpj.trimmed() + QStringLiteral(", cabeçalho do arquivo ") + ctx.numero;
    const QString ddmm = ctx.agora.toString(QStringLiteral("ddMM"));
    ArquivoEdi a;
    // the identifiers do not follow the counter: two files of a day carry the same ones
    a.linhas << RegistroEdi(l, "000", cab)
                    .texto("CaixaPostalDaTransportadora", cliente.caixaPostalDaTransportadora)
                    .texto("CaixaPostalDoCliente", cliente.caixaPostalDoCliente)
                    .data("Data", ctx.agora.date())
                    .texto("Hora", ctx.agora.toString(QStringLiteral("hhmm")))
                    .texto("Intercambio", QStringLiteral("CON4") + ddmm + QStringLiteral("0001"))
                    .linha();
    a.linhas << RegistroEdi(l, "420", cab).texto("Documento", QStringLiteral("CONEMB4") + ddmm + QStringLiteral("001")).linha();
    a.linhas << RegistroEdi(l, "421", cab)
                    .texto("Cnpj", shell::DesformataDocumento(ctx.transportadora.cnpj))
                    .texto("RazaoSocial", ctx.transportadora.razaoSocial.left(40))
                    .linha();
    const QString nome = ctx.instalacao.trimmed();
    const QString zeros15(15, u'0');
    text::FixedPoint4 soma;
    int quantos = 0;
    for (const ConhecimentoConemb40 &x : conhecimentos) {
        const ConhecimentoConemb &k = x.conhecimento;
        const QString dono = donoDoConhecimento(cliente, k);
        const Caso caso{ctx, cliente, k};
        Corpo322 c = corpoPadrao(k, dono);
        // This is the one replacement of the bill's series in 4.0; elsewhere the bill keeps its
        // own.
        if (instalacao::zanquesa(nome))
            c.serie = QStringLiteral("01   ");
        c.tributacao = x.substituicaoTributaria ? QStringLiteral("1") : QStringLiteral("2");
        RegistroEdi r(l, "422", dono);
        preencheCorpo(r, ctx, cliente, k, c);
        r.texto("Cfop5", k.classeCfop + k.cfop);
        // under tax substitution the shipper is told the freight and its weight and value parts only
        if (x.substituicaoTributaria) {
            // These fields were filled by preencheCorpo, so the zeros must be set after it.
            // FreteTotal, FretePeso and FreteValor are left with the bill's amounts. The rate is
            // set apart because it has four positions, not fifteen.
            for (const char *campo : {"BaseDeCalculo", "Icms", "FreteCat", "Despacho", "Pedagio", "Gris"})
                r.texto(campo, zeros15);
            r.texto("AliquotaIcms", QStringLiteral("0000"));
        }
        a.linhas << r.linha();

        const QString serieDaInstalacao = instalacao::semSerieDaNota(nome) ? QStringLiteral("   ") : QString();
        // One record carries ten slots of 26 characters. The series starts from the installation's
        // blanks or the invoice's own, and the table then has the last word.
        a.linhas << RegistroEdi(l, "423", dono)
                        .texto("Notas", slotsDasNotas(
                                            k.notas, 10, true,
                                            [&](const NotaDoConhecimento &n) {
                                                return daTabela(serieDaInstalacao.isNull() ? n.serieDaNota.trimmed() : serieDaInstalacao,
                                                                kSerieDaNota40, caso);
                                            },
                                            dono))
                        .linha();

        RegistroEdi consignatario(l, "425", dono);
        // The address parts add up to 5 + 1 + 29 + 1 + 4 = 40 characters at most, so the composed
        // text needs no further cut.
        if (const std::optional<DestinatarioManemb> &d = x.consignatario) {
            consignatario.texto("RazaoSocial", d->razaoSocial.trimmed().left(40))
                .texto("Cnpj", shell::DesformataDocumento(d->cnpj))
                .texto("Inscricao", d->inscricao.trimmed().left(15))
                .texto("Endereco", d->tipoDeEndereco.trimmed().left(5) + u' ' + d->endereco.trimmed().left(29) + u' ' +
                                       d->numero.trimmed().left(4))
                .texto("Bairro", d->bairro.trimmed().left(20))
                .texto("Cidade", d->cidade.trimmed().left(35))
                .texto("Cep", d->cep.trimmed().left(9))
                .texto("Uf", d->uf.trimmed().left(9))
                .texto("Contato", d->contato.trimmed().left(35));
        } else {
            // Without a consignee the record is still written, with a zero CNPJ and the other
            // fields blank, so the bill's group keeps its four records.
            consignatario.texto("Cnpj", QStringLiteral("00000000000000"));
            for (const char *campo : {"RazaoSocial", "Inscricao", "Endereco", "Bairro", "Cidade", "Cep", "Uf", "Contato"})
                consignatario.texto(campo, QString());
        }
        a.linhas << consignatario.linha();
        a.linhas << RegistroEdi(l, "426", dono).linha();
        // The full freight enters the total under tax substitution too, in agreement with the
        // FreteTotal left in the bill's record.
        soma.add(k.freteTotal);
        ++quantos;
        a.chaves << k.chave();
    }
    a.linhas << RegistroEdi(l, "429", cab)
                    .texto("Quantidade", shell::InteiroComZeros(quantos, 4))
                    .texto("Total", v(15, soma.value()))
                    .linha();
    return a;
}

}  // namespace cv::edi::exporta
