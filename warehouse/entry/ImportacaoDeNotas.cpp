/*
 * Turns the bytes of a shipper's fixed-width file into invoices with their items, and builds the
 * lines of a sample file. leImportacaoDeNotas goes line by line: registroDaLinha picks the record
 * layout from the first letters, then Leitor::linha puts the fields into the last invoice or its
 * last item. What a line means therefore depends on those before it: "01" opens an invoice, "IT"
 * an item, and "IJ" decides where a later "IN" tax amount goes. The first value that cannot be
 * read ends the reading with a message.
 */
#include "warehouse/entry/ImportacaoDeNotas.h"

#include "platform/text/FixedWidth.h"

#include <QByteArray>

#include <memory>
#include <string_view>
#include <unordered_map>

namespace cv::warehouse {

namespace {

constexpr int kLargura = 80;

// As TiraZerosAEsquerda strips them (one character always stays), but a code that starts with a
// letter is kept as it is instead of stopping the reading on a message box.
QString semZerosAEsquerda(QString v)
{
    // One less than the size keeps the last character: "007" gives "7" and "000" gives "0". For an
    // empty text the limit is -1, so the loop does not run.
    qsizetype k = 0;
    while (k < v.size() - 1 && v[k] == u'0')
        ++k;
    return k == 0 ? v : v.sliced(k);
}

// The table's records and the fields the reading asks for, looked up once.
struct Tabela {
    // Owns the records the raw pointers below point into, so it must be kept with them. The int
    // members are field indexes, each good only for the record it was looked up in.
    std::shared_ptr<const text::FileLayout> layout;
    const text::RecordLayout *r01, *ib, *ic, *ig, *ip, *it, *iw, *is, *iu, *in, *cnt, *ih, *ij;
    int remetente01, destinatario01, nota, serie, icQual, ano, mes, dia, igQual, referencia, pedido, cgc, ipQual, frete, ean, codigo,
        valorUnitario, quantidade, unidade, codigoFornecedor, inQual, inValor, cntQual, cntValor, ihQual, ihDestinatario, ijQual, imposto;
};

const Tabela &tabela()
{
    static const Tabela t = [] {
        Tabela x{};
        x.layout = text::FileLayout::load(QStringLiteral(":/warehouse/layouts/notas-de-entrada.layout"));
        const auto r = [&x](const char *nome) { return &x.layout->record(QString::fromLatin1(nome)); };
        x.r01 = r("01"), x.ib = r("IB"), x.ic = r("IC"), x.ig = r("IG"), x.ip = r("IP"), x.it = r("IT"), x.iw = r("IW");
        x.is = r("IS"), x.iu = r("IU"), x.in = r("IN"), x.cnt = r("CNT"), x.ih = r("IH"), x.ij = r("IJ");
        const auto f = [](const text::RecordLayout *rec, const char *nome) { return rec->field(QString::fromLatin1(nome)); };
        x.remetente01 = f(x.r01, "Remetente"), x.destinatario01 = f(x.r01, "Destinatario");
        x.nota = f(x.ib, "NotaFiscal"), x.serie = f(x.ib, "SerieDaNotaFiscal");
        x.icQual = f(x.ic, "Qualificador"), x.ano = f(x.ic, "Ano"), x.mes = f(x.ic, "Mes"), x.dia = f(x.ic, "Dia");
        x.igQual = f(x.ig, "Qualificador"), x.referencia = f(x.ig, "Referencia"), x.pedido = f(x.ig, "Pedido"), x.cgc = f(x.ig, "Cgc");
        x.ipQual = f(x.ip, "Qualificador"), x.frete = f(x.ip, "Frete");
        x.ean = f(x.it, "Ean13"), x.codigo = f(x.it, "CodigoDoProduto");
        x.valorUnitario = f(x.iw, "ValorUnitario");
        x.quantidade = f(x.is, "Quantidade"), x.unidade = f(x.is, "Unidade");
        x.codigoFornecedor = f(x.iu, "CodigoDoProdutoFornecedor");
        x.inQual = f(x.in, "Qualificador"), x.inValor = f(x.in, "Valor");
        x.cntQual = f(x.cnt, "Qualificador"), x.cntValor = f(x.cnt, "Valor");
        x.ihQual = f(x.ih, "Qualificador"), x.ihDestinatario = f(x.ih, "Destinatario");
        x.ijQual = f(x.ij, "Qualificador"), x.imposto = f(x.ij, "Imposto");
        return x;
    }();
    return t;
}

const text::RecordLayout *registroDaLinha(const Tabela &t, QByteArrayView l)
{
    // Tested before the two-letter keys, because this prefix has three letters and "CN" alone
    // matches no case.
    if (l.startsWith("CNT"))
        return t.cnt;
    if (l.size() < 2)
        return nullptr;
    // Two bytes are packed into one number for the switch: "IT" is 73 * 256 + 84 = 18772. No match
    // gives nullptr, and the caller skips the line.
    switch ((l[0] << 8) | l[1]) {
    case ('0' << 8) | '1': return t.r01;
    case ('I' << 8) | 'B': return t.ib;
    case ('I' << 8) | 'C': return t.ic;
    case ('I' << 8) | 'G': return t.ig;
    case ('I' << 8) | 'P': return t.ip;
    case ('I' << 8) | 'T': return t.it;
    case ('I' << 8) | 'W': return t.iw;
    case ('I' << 8) | 'S': return t.is;
    case ('I' << 8) | 'U': return t.iu;
    case ('I' << 8) | 'N': return t.in;
    case ('I' << 8) | 'H': return t.ih;
    case ('I' << 8) | 'J': return t.ij;
    default: return nullptr;
    }
}

// The reading's state between lines: the tax type of the last "IJ" line lasts for the file.
struct Leitor {
    const Tabela &t;
    LeituraDaImportacao &out;
    const QString &filial, &cliente;
    // Empty means that no tax type is in force, and a "176" amount is then left out.
    QByteArray imposto;
    // A shipper's file repeats its sender, series, CFOP, products and units invoice after
    // invoice: each distinct field text is made once and shared (the keys are the file's bytes).
    enum Repetido { RRemetente, RDestinatario, RSerie, RCfop, RCgc, RPedido, REan, RCodigo, RUnidade, RFornecedor, RRepetidos };
    // One map for each kind, because equal bytes can give different texts: "001" stays as it is
    // for a product code but becomes "1" for a bar code. The keys are views, so the file's bytes
    // must outlive the reader.
    std::unordered_map<std::string_view, QString> repetidos[RRepetidos];
    // faz runs only for a key not seen before, so its text may depend on nothing but the key and
    // the kind. The returned reference survives later insertions, as unordered_map does not move
    // its elements.
    template <class Faz>
    const QString &repetido(Repetido qual, QByteArrayView chave, Faz &&faz)
    {
        auto &m = repetidos[qual];
        const std::string_view k(chave.data(), size_t(chave.size()));
        auto it = m.find(k);
        if (it == m.end())
            it = m.emplace(k, faz()).first;
        return it->second;
    }
    const QString &texto(Repetido qual, const text::ParsedRecord &p, QByteArrayView l, int campo)
    {
        return repetido(qual, bytes(p, l, campo), [&] { return p.text(campo).trimmed(); });
    }

    // the items' ordinals "1", "2", ... repeat in every invoice
    std::vector<QString> ordinais;
    // k counts from 1. With "1" and "2" stored, k = 3 adds "3" and returns it. Growing the vector
    // can move its elements, so the caller copies the text at once.
    const QString &ordinal(qsizetype k)
    {
        while (qsizetype(ordinais.size()) < k)
            ordinais.push_back(QString::number(ordinais.size() + 1));
        return ordinais[size_t(k - 1)];
    }

    NotaImportada *nota() { return out.notas.isEmpty() ? nullptr : &out.notas.last(); }
    // Also nullptr while the current invoice has no "IT" line, so a price or quantity that comes
    // too early is dropped and not given to the invoice before.
    ItemImportado *item()
    {
        NotaImportada *n = nota();
        return n && !n->itens.isEmpty() ? &n->itens.last() : nullptr;
    }

    // A qualifier as the line's own bytes, blanks trimmed: compared without a text made for it.
    static QByteArrayView bytes(const text::ParsedRecord &p, QByteArrayView l, int campo)
    {
        const text::FieldSpec &f = p.record().fields()[size_t(campo)];
        if (f.start > l.size())
            return {};
        // Field positions count from 1, sliced from 0. A field at 6 of width 8 on a line of 10
        // bytes gives sliced(5, 5), the 10 - 6 + 1 bytes that exist.
        return l.sliced(f.start - 1, qMin<qsizetype>(f.width(), l.size() - f.start + 1)).trimmed();
    }

    void linha(const text::ParsedRecord &p, QByteArrayView l)
    {
        const text::RecordLayout *r = &p.record();
        const auto qual = [&](int campo) { return bytes(p, l, campo); };
        if (r == t.r01) {
            NotaImportada &n = out.notas.emplaceBack();
            n.filialLancamento = n.filial = filial;
            n.controle = QString::number(out.notas.size());
            n.cliente = cliente;
            n.remetente = texto(RRemetente, p, l, t.remetente01);
            n.destinatario = texto(RDestinatario, p, l, t.destinatario01);
            return;
        }
        NotaImportada *n = nota();
        // lines before the first invoice have nothing to fill
        if (!n)
            return;
        if (r == t.it) {
            ItemImportado &i = n->itens.emplaceBack();
            i.sequencia = ordinal(n->itens.size());
            i.ean13 = repetido(REan, bytes(p, l, t.ean), [&] { return semZerosAEsquerda(p.text(t.ean)); });
            i.codigoDoProduto = texto(RCodigo, p, l, t.codigo);
            ++out.itens;
            return;
        }
        if (r == t.ib) {
            n->serieDaNotaFiscal = texto(RSerie, p, l, t.serie);
            n->notaFiscal = p.text(t.nota);
        } else if (r == t.ic) {
            if (qual(t.icQual) == "137") {
                const QDate d(int(p.integer(t.ano)), int(p.integer(t.mes)), int(p.integer(t.dia)));
                // QDate makes an impossible day such as 30 February an invalid date without
                // raising an error, so it is tested here, before the date is taken for both issue
                // and entry.
                if (!d.isValid())
                    throw ErroDeData{p.lineNumber(), p.raw(t.ano) + p.raw(t.mes) + p.raw(t.dia)};
                n->emissao = n->entrada = d;
            }
        } else if (r == t.ig) {
            const QByteArrayView q = qual(t.igQual);
            if (q == "ON") {
                // The Referencia field has two uses: under "ON" the value "RA" leaves the order
                // out, while under "CNO" it holds the CFOP.
                if (qual(t.referencia) != "RA")
                    n->pedidos.append(texto(RPedido, p, l, t.pedido));
            } else if (q == "CNO") {
                n->cfop = texto(RCfop, p, l, t.referencia);
            } else if (q == "CGC") {
                // Replaces the sender that the "01" line gave; an "IH" line with "DP" does the
                // same to the addressee.
                n->remetente = repetido(RCgc, bytes(p, l, t.cgc), [&] { return cnpjDoCgc(p.text(t.cgc)); });
            }
        } else if (r == t.ip) {
            if (qual(t.ipQual) == "6" && qual(t.frete) == "FOB")
                n->freteCifFob = QStringLiteral("2");
        } else if (r == t.in) {
            const QByteArrayView q = qual(t.inQual);
            if (q == "39") {
                n->totalDaNota = n->valorTotalDosProdutos = n->baseDeCalculoDoIcms = p.amount(t.inValor);
            } else if (q == "176") {
                // The amount follows the last "IJ" line, which must therefore come first. With
                // another tax type, or none, it is left out.
                if (imposto == "IPI")
                    n->valorDoIpi = p.amount(t.inValor);
                else if (imposto == "ICM")
                    n->valorDoIcms = p.amount(t.inValor);
            }
        } else if (r == t.cnt) {
            const QByteArrayView q = qual(t.cntQual);
            if (q == "7")
                n->pesoBruto = p.amount(t.cntValor);
            else if (q == "11")
                n->quantidadeDeVolumes = p.amount(t.cntValor);
        } else if (r == t.ih) {
            if (qual(t.ihQual) == "DP")
                n->destinatario = p.text(t.ihDestinatario).trimmed();
        } else if (r == t.ij) {
            // Cleared before the test, so an "IJ" line with another qualifier ends the earlier tax
            // type.
            imposto.clear();
            if (qual(t.ijQual) == "7")
                imposto = qual(t.imposto).toByteArray();
        } else if (ItemImportado *i = item()) {
            if (r == t.iw)
                i->valorUnitario = p.amount(t.valorUnitario);
            else if (r == t.is) {
                i->quantidade = double(p.integer(t.quantidade));
                i->unidade = texto(RUnidade, p, l, t.unidade);
                i->totalDoItem = 0;
            } else if (r == t.iu)
                i->codigoDoProdutoFornecedor = texto(RFornecedor, p, l, t.codigoFornecedor);
        }
    }

    struct ErroDeData {
        int linha;
        QString texto;
    };
};

QString mensagemDaLinha(int linha, int inicio, int fim, const QString &texto)
{
    // The file's text goes in last: each arg() fills the lowest marker still present, so a "%2"
    // inside that text would be filled if it were inserted earlier.
    return QString::fromUtf8("Linha %1 do arquivo, posições %2-%3: \"%4\" não é um valor válido").arg(linha).arg(inicio).arg(fim).arg(texto);
}

} // namespace

QString cnpjDoCgc(QStringView d)
{
    QString cnpj;
    cnpj.reserve(19);
    // Pads each part with blanks to its width, so the punctuation keeps its place when digits are
    // missing: 15 characters and 4 signs make 19.
    const auto parte = [&](qsizetype de, qsizetype n) { cnpj += d.mid(de, n).toString().leftJustified(n, u' '); };
    parte(0, 3), cnpj += u'.', parte(3, 3), cnpj += u'.', parte(6, 3), cnpj += u'/', parte(9, 4), cnpj += u'-', parte(13, 2);
    // "033445566000186" gives "033.445.566/0001-86", and without its zero "33.445.566/0001-86".
    return d.startsWith(u'0') ? cnpj.sliced(1) : cnpj;
}

LeituraDaImportacao leImportacaoDeNotas(QByteArrayView arquivo, const QString &filial, const QString &cliente)
{
    const Tabela &t = tabela();
    LeituraDaImportacao out;
    Leitor leitor{t, out, filial, cliente, {}};
    int numero = 0;
    for (QByteArrayView l : text::splitLines(arquivo)) {
        // Lines that no record fits are counted too, so the number in a message is the line's
        // place in the file.
        ++numero;
        if (l.size() > kLargura)
            l = l.first(kLargura);
        const text::RecordLayout *r = registroDaLinha(t, l);
        if (!r)
            continue;
        try {
            text::ParsedRecord p(*r, l, numero, t.layout->name());
            // a short line reads as if blanks filled it: a text past its end is empty, a number an error
            p.setLenient(true);
            leitor.linha(p, l);
        } catch (const text::FixedWidthError &e) {
            out.erro = mensagemDaLinha(e.line, e.start, e.end, e.found.trimmed());
            break;
        } catch (const Leitor::ErroDeData &e) {
            // Positions 6 to 13 are the eight date digits after "IC137", the one place that throws
            // this error.
            out.erro = mensagemDaLinha(e.linha, 6, 13, e.texto);
            break;
        }
    }
    out.linhas = numero;
    return out;
}

QStringList amostraDaImportacaoDeNotas(QDate emissao)
{
    const QString dia = emissao.toString(QStringLiteral("yyyyMMdd"));
    struct Item { const char *ean, *codigo, *quantidade, *unidade, *valor, *codigoFornecedor; };
    // The digit strings have the widths the lines below need, and the totals agree with the items:
    // 2 x 3500 = 7000, and 1 x 3500 + 8 x 1990 = 19420.
    struct Nota { const char *numero, *total, *icms, *peso, *volumes; QList<Item> itens; };
    // the bar codes of the demo products' packaging (the single screw's, sent in boxes) and kits
    const QList<Nota> notas{
        {"009503", "0000000007000", "0000000000840", "0000000000620", "0000000000200",
         {{"07891234567895", "001", "000000000000002", "CX ", "000000000003500", "PAR-10-CX"}}},
        {"009504", "0000000019420", "0000000002330", "0000000000410", "0000000000100",
         {{"07891234567895", "001", "000000000000001", "CX ", "000000000003500", "PAR-10-CX"},
          {"07891234567901", "002", "000000000000008", "UN ", "000000000001990", "KIT-FIX"}}}};
    QStringList l;
    for (const Nota &n : notas) {
        // The reader depends on this order: "01" first, "IJ" before the "IN176" it qualifies, and
        // "IT" before the "IW", "IS" and "IU" of its item.
        l << QStringLiteral("01 3344556600018 6123456700011 ")
          << QStringLiteral("IB   %1UNI ").arg(QLatin1String(n.numero))
          << QStringLiteral("IC137%1").arg(dia)
          << QStringLiteral("IGCGC033445566000186")
          << QStringLiteral("IGON 009501  ")
          << QStringLiteral("IGCNO1949")
          << QStringLiteral("IP6  FOB")
          << QStringLiteral("IJ7  ICM")
          << QStringLiteral("IN39 %1").arg(QLatin1String(n.total))
          << QStringLiteral("IN176%1").arg(QLatin1String(n.icms))
          << QStringLiteral("CNT7  %1").arg(QLatin1String(n.peso))
          << QStringLiteral("CNT11 %1").arg(QLatin1String(n.volumes));
        for (const Item &i : n.itens)
            l << QStringLiteral("IT      %1%2").arg(QLatin1String(i.ean), QLatin1String(i.codigo))
              << QStringLiteral("IW   %1").arg(QLatin1String(i.valor))
              << QStringLiteral("IS   %1%2").arg(QLatin1String(i.quantidade), QLatin1String(i.unidade))
              << QStringLiteral("IU   %1").arg(QLatin1String(i.codigoFornecedor));
    }
    return l;
}

} // namespace cv::warehouse
