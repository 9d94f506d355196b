#include "warehouse/entry/ImportacaoDeNotas.h"

#include "platform/text/FixedWidth.h"
#include "shell/Formatacao.h"

#include <QByteArray>

#include <memory>

namespace cv::warehouse {

namespace {

constexpr int kLargura = 80;

// The table's records and the fields the reading asks for, looked up once.
struct Tabela {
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
    if (l.startsWith("CNT"))
        return t.cnt;
    if (l.size() < 2)
        return nullptr;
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
    QString imposto;

    NotaImportada *nota() { return out.notas.isEmpty() ? nullptr : &out.notas.last(); }
    ItemImportado *item()
    {
        NotaImportada *n = nota();
        return n && !n->itens.isEmpty() ? &n->itens.last() : nullptr;
    }

    void linha(const text::ParsedRecord &p)
    {
        const text::RecordLayout *r = &p.record();
        if (r == t.r01) {
            NotaImportada n;
            n.filialLancamento = n.filial = filial;
            n.controle = QString::number(out.notas.size() + 1);
            n.cliente = cliente;
            n.remetente = p.text(t.remetente01).trimmed();
            n.destinatario = p.text(t.destinatario01).trimmed();
            out.notas.append(n);
            return;
        }
        NotaImportada *n = nota();
        // lines before the first invoice have nothing to fill
        if (!n)
            return;
        if (r == t.it) {
            ItemImportado i;
            i.sequencia = QString::number(n->itens.size() + 1);
            i.ean13 = shell::TiraZerosAEsquerda(p.text(t.ean));
            i.codigoDoProduto = p.text(t.codigo);
            n->itens.append(i);
            ++out.itens;
            return;
        }
        const QString q = r == t.cnt ? p.text(t.cntQual) : QString();
        if (r == t.ib) {
            n->serieDaNotaFiscal = p.text(t.serie);
            n->notaFiscal = p.text(t.nota);
        } else if (r == t.ic) {
            if (p.text(t.icQual) == u"137") {
                const QDate d(int(p.integer(t.ano)), int(p.integer(t.mes)), int(p.integer(t.dia)));
                if (!d.isValid())
                    throw ErroDeData{p.lineNumber(), p.raw(t.ano) + p.raw(t.mes) + p.raw(t.dia)};
                n->emissao = n->entrada = d;
            }
        } else if (r == t.ig) {
            const QString qual = p.text(t.igQual);
            if (qual == u"ON") {
                if (p.text(t.referencia) != u"RA")
                    n->pedidos.append(p.text(t.pedido));
            } else if (qual == u"CNO") {
                n->cfop = p.text(t.referencia);
            } else if (qual == u"CGC") {
                n->remetente = cnpjDoCgc(p.text(t.cgc));
            }
        } else if (r == t.ip) {
            if (p.text(t.ipQual) == u"6" && p.text(t.frete) == u"FOB")
                n->freteCifFob = QStringLiteral("2");
        } else if (r == t.in) {
            const QString qual = p.text(t.inQual);
            if (qual == u"39") {
                n->totalDaNota = n->valorTotalDosProdutos = n->baseDeCalculoDoIcms = p.amount(t.inValor);
            } else if (qual == u"176") {
                if (imposto == u"IPI")
                    n->valorDoIpi = p.amount(t.inValor);
                else if (imposto == u"ICM")
                    n->valorDoIcms = p.amount(t.inValor);
            }
        } else if (r == t.cnt) {
            if (q == u"7")
                n->pesoBruto = p.amount(t.cntValor);
            else if (q == u"11")
                n->quantidadeDeVolumes = p.amount(t.cntValor);
        } else if (r == t.ih) {
            if (p.text(t.ihQual) == u"DP")
                n->destinatario = p.text(t.ihDestinatario).trimmed();
        } else if (r == t.ij) {
            imposto.clear();
            if (p.text(t.ijQual) == u"7")
                imposto = p.text(t.imposto);
        } else if (ItemImportado *i = item()) {
            if (r == t.iw)
                i->valorUnitario = p.amount(t.valorUnitario);
            else if (r == t.is) {
                i->quantidade = double(p.integer(t.quantidade));
                i->unidade = p.text(t.unidade);
                i->totalDoItem = 0;
            } else if (r == t.iu)
                i->codigoDoProdutoFornecedor = p.text(t.codigoFornecedor);
        }
    }

    struct ErroDeData {
        int linha;
        QString texto;
    };
};

QString mensagemDaLinha(int linha, int inicio, int fim, const QString &texto)
{
    return QString::fromUtf8("Linha %1 do arquivo, posições %2-%3: \"%4\" não é um valor válido").arg(linha).arg(inicio).arg(fim).arg(texto);
}

} // namespace

QString cnpjDoCgc(QStringView d)
{
    const QString s = d.left(15).toString().leftJustified(15, u' ');
    const QString cnpj = s.mid(0, 3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'/' + s.mid(9, 4) + u'-' + s.mid(13, 2);
    return s.startsWith(u'0') ? cnpj.mid(1) : cnpj;
}

LeituraDaImportacao leImportacaoDeNotas(QByteArrayView arquivo, const QString &filial, const QString &cliente)
{
    const Tabela &t = tabela();
    LeituraDaImportacao out;
    Leitor leitor{t, out, filial, cliente, {}};
    QByteArray curta;
    int numero = 0;
    for (QByteArrayView l : text::splitLines(arquivo)) {
        ++numero;
        if (l.size() > kLargura)
            l = l.first(kLargura);
        const text::RecordLayout *r = registroDaLinha(t, l);
        if (!r)
            continue;
        // a short line reads blanks where it ends: a field past it is empty, not an error
        if (l.size() < kLargura) {
            curta = l.toByteArray();
            curta.resize(kLargura, ' ');
            l = curta;
        }
        try {
            leitor.linha(text::ParsedRecord(*r, l, numero, t.layout->name()));
        } catch (const text::FixedWidthError &e) {
            out.erro = mensagemDaLinha(e.line, e.start, e.end, e.found.trimmed());
            break;
        } catch (const Leitor::ErroDeData &e) {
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
    struct Nota { const char *numero, *total, *icms, *peso, *volumes; QList<Item> itens; };
    // the bar codes of the demo products' packaging (the screws by the piece's, sent in boxes) and kits
    const QList<Nota> notas{
        {"009503", "0000000007000", "0000000000840", "0000000000620", "0000000000200",
         {{"07891234567895", "001", "000000000000002", "CX ", "000000000003500", "PAR-10-CX"}}},
        {"009504", "0000000019420", "0000000002330", "0000000000410", "0000000000100",
         {{"07891234567895", "001", "000000000000001", "CX ", "000000000003500", "PAR-10-CX"},
          {"07891234567901", "002", "000000000000008", "UN ", "000000000001990", "KIT-FIX"}}}};
    QStringList l;
    for (const Nota &n : notas) {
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
