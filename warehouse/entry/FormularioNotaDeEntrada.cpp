/*
 * Prints an entry invoice on a fixed-position text form, by line and column.
 * ImprimeFormularioNotaDeEntrada reads the invoice, its items, kit materials and notes through the
 * broker into a FormularioDaNota, and formularioDaNotaDeEntrada turns that into pages of
 * positioned cells without touching the database. The cells are then replayed into a second print
 * job, whose close() gives the result. usaFormularioDaNota is a separate test of whether a branch
 * and sender use this form.
 */
#include "warehouse/entry/FormularioNotaDeEntrada.h"

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "shell/Config.h"

namespace cv::warehouse {

namespace {

data::Param frmParametro(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v}; }
// An invalid date gives an empty text, so an invoice without an issue date leaves the field blank.
QString frmData(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// A number by its picture, blanks in front up to `largura` (never cut).
QString frmValor(const char *mascara, double v, int largura)
{
    // With a width of 14, a formatted text of 8 characters gets 6 blanks in front, which keeps the
    // right edges of the amounts aligned.
    const QString t = text::formatFloat(QString::fromLatin1(mascara), v);
    return t.size() < largura ? QString(largura - t.size(), u' ') + t : t;
}

// Both bounds are inclusive, so a page holds 70 - 24 + 1 = 47 item lines.
constexpr int PrimeiraLinhaDosItens = 24;
constexpr int UltimaLinhaDosItens = 70;

// The result is read by column position (0 to 13), so a change in the select list must be matched
// in ImprimeFormularioNotaDeEntrada. The left joins keep the invoice when its client or CFOP isn't
// registered; those fields then come out blank.
constexpr auto SqlFrmNota =
    "Select NFE.NotaFiscal, NFE.Emissao, NFE.Destinatario, NFE.Cfop, Cfop.Descricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, "
    "Cli.Numero, Cli.Bairro, Cli.Cep, Cli.Cidade, Cli.Uf, Cli.Inscricao From NOTAFISCALDEENTRADA NFE "
    "Left Join CLIENTE Cli on (NFE.Destinatario = Cli.Cnpj) Left Join CFOP Cfop on (NFE.Cfop = Cfop.Cfop and Cfop.TipoDeOperacao = 'ENTRADA') "
    "Where FilialLancamento = :P0 and Controle = :P1";
// The packaging content depends on product and unit together. The order by Sequencia also decides
// which kit item comes first, and therefore whose materials are loaded.
constexpr auto SqlFrmItens =
    "Select Nfe.Quantidade, Nfe.Unidade, Nfe.ValorUnitario, Nfe.TotalDoItem, Pro.Descricao, Pro.CodigoDoProdutoCliente, Nfe.CodigoDoProduto, "
    "PEmb.Conteudo, Pro.ImprimeKitNaNf From NOTAFISCALDEENTRADAITEM Nfe Left Join PRODUTO Pro on (Pro.CodigoDoProduto = Nfe.CodigoDoProduto) "
    "Left Join PRODUTOEMBALAGEM PEmb on (Nfe.CodigoDoProduto = PEmb.CodigoDoProduto and Nfe.Unidade = PEmb.Unidade) "
    "Where (Nfe.FilialLancamento = :P0 and Nfe.Controle = :P1) Order by Nfe.Sequencia";
// the materials of a kit, with each material's client code and value
constexpr auto SqlFrmKit =
    "Select Pro.CodigoDoProdutoCliente, Pro.ValorUnitario, Kit.Unidade, Kit.Quantidade From PRODUTOKIT Kit "
    "Left Join PRODUTO Pro on (Pro.CodigoDoProduto = Kit.CodigoDoProdutoUtilizado) Where Kit.CodigoDoProdutoKit = :P0 "
    "Order by Kit.CodigoDoProdutoUtilizado";
constexpr auto SqlFrmObs = "Select Observacao From NOTAFISCALDEENTRADAOBS Where FilialLancamento = :P0 and Controle = :P1 Order by Sequencia";

} // namespace

// Builds the pages in memory and returns them without closing the job. An invoice without items
// still gives one page, with its upper and lower parts and zero totals.
print::TextDocument formularioDaNotaDeEntrada(const FormularioDaNota &f)
{
    print::TextSettings s;
    // 72 lines at 6 per inch make a 12 inch page, and 120 columns at 12 per inch make 10 inches.
    s.lines = 72;
    s.columns = 120;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S12cpp;
    s.title = QStringLiteral("Nota de Entrada: ") + f.notaFiscal;
    s.preview.enabled = false;
    print::TextJob j(s);
    j.open();
    // Summed before printing because the lower part of the first page already shows the total of
    // the whole invoice.
    double total = 0;
    for (const FormularioDaNota::Item &i : f.itens)
        total += i.totalDoItem;
    const auto superior = [&] {
        j.print(3, 73, QStringLiteral("XX"));
        j.print(2, 88, f.notaFiscal);
        j.print(9, 3, f.descricaoCfop.left(35));
        // The digit in front tells an operation inside the state (1) from one with another state
        // (2): a cfop of 102 prints as 1102 or 2102.
        j.print(9, 32, (f.mesmaUf ? QStringLiteral("1") : QStringLiteral("2")) + f.cfop);
        j.print(13, 3, f.razaoSocial);
        j.print(13, 63, f.destinatario);
        j.print(13, 88, frmData(f.emissao));
        j.print(15, 3, f.tipoDeEndereco + u' ' + f.endereco + QStringLiteral(" N.") + f.numero);
        j.print(15, 50, f.bairro);
        j.print(15, 75, f.cep);
        j.print(17, 3, f.cidade);
        j.print(17, 56, f.uf);
        j.print(17, 63, f.inscricao);
    };
    // Running total, carried from page to page and not reset. The lambda below captures it by
    // reference and prints its value at the moment a page ends.
    double ateAqui = 0;
    const auto inferior = [&](bool primeira) {
        int linha = 42 - int(f.observacoes.size());
        for (const QString &o : f.observacoes)
            j.print(linha++, 3, o);
        j.print(45, 86, frmValor("###,###,##0.00", ateAqui, 14));
        j.print(47, 86, frmValor("###,###,##0.00", ateAqui, 14));
        j.print(50, 3, QStringLiteral("O MESMO"));
        j.print(57, 10, frmValor("###,###,##0.00", total, 14));
        if (primeira) {
            j.print(57, 29, f.notaFiscal.left(35));
            j.print(57, 40, frmData(f.emissao));
        }
        j.print(67, 88, f.notaFiscal);
    };
    superior();
    int linha = PrimeiraLinhaDosItens;
    bool primeiraPagina = true;
    // each line of an item's block asks for room; a full page gets its lower part and the next one
    const auto proximaLinha = [&]() -> int {
        if (linha > UltimaLinhaDosItens) {
            inferior(primeiraPagina);
            primeiraPagina = false;
            j.newPage();
            superior();
            linha = PrimeiraLinhaDosItens;
        }
        return linha++;
    };
    bool kitImpresso = false;
    for (const FormularioDaNota::Item &i : f.itens) {
        // The line is taken before the item's value is added, so a page that ends here shows a
        // running total without this item.
        const int l = proximaLinha();
        j.print(l, 3, i.codigoDoCliente);
        j.print(l, 14, i.descricao.left(49) + u' ' + i.conteudoEmbalagem);
        j.print(l, 44, QStringLiteral("051"));
        j.print(l, 48, i.unidade);
        j.print(l, 52, frmValor("##0.000", i.quantidade, 7));
        j.print(l, 63, frmValor("###,##0.0000", i.valorUnitario, 9));
        j.print(l, 75, frmValor("###,##0.0000", i.totalDoItem, 9));
        ateAqui += i.totalDoItem;
        // A kit item with 4 materials takes 7 lines if it is the first kit (item, heading, 4
        // materials, total) and 3 if it comes later. The block may split across pages.
        if (!i.imprimeKit)
            continue;
        j.print(proximaLinha(), 3, QStringLiteral("Material Utilizado"));
        // The list belongs to the first kit item alone, so later kits print just the heading and
        // their total. Quantities are scaled by the item: 10 kits using 2.5 each print 25.000.
        if (!kitImpresso)
            for (const FormularioDaNota::Material &m : f.materiais)
                j.print(proximaLinha(), 5,
                        m.codigoCliente + QStringLiteral(" - ") + m.unidadeNoKit.left(30) + QStringLiteral(" - ")
                            + text::formatFloat(u"###,##0.000", i.quantidade * m.quantidadeNoKit) + u' ' + i.unidade + QStringLiteral(" - R$ ")
                            + text::formatFloat(u"##0.0000", m.valor) + QStringLiteral(" - R$ ")
                            + text::formatFloat(u"##0.0000", i.quantidade * m.valor) + QStringLiteral(" - NF ") + f.notaFiscal.trimmed()
                            + QStringLiteral(" - ") + frmData(f.emissao));
        kitImpresso = true;
        // Kept in a variable because label and amount share one line; a second call would move the
        // amount to the next line or page.
        const int v = proximaLinha();
        j.print(v, 5, QStringLiteral("Valor Total: "));
        j.print(v, 18, QStringLiteral("R$ ") + text::formatFloat(u"##0.0000", i.quantidade * i.valorUnitario));
    }
    inferior(primeiraPagina);
    return j.document();
}

// A blank configured sender turns the form off; without that test, an invoice with a blank sender
// would match it.
bool usaFormularioDaNota(const QString &filialDaSessao, const QString &remetente, const QString &remetenteConfigurado)
{
    return filialDaSessao.trimmed() == QLatin1String(FilialDoFormulario) && !remetenteConfigurado.trimmed().isEmpty()
           && remetente.trimmed() == remetenteConfigurado.trimmed();
}

// Returns false without printing when the key finds no invoice, otherwise what closing the print
// job returns.
bool ImprimeFormularioNotaDeEntrada(remote::ConnectionBroker *logistica, const QString &filial, const QString &controle)
{
    const data::Params k{frmParametro("P0", filial.trimmed()), frmParametro("P1", controle.trimmed())};
    const data::DataPacket nota = registers::consulta(logistica, QLatin1String(SqlFrmNota), k);
    if (nota.rows.isEmpty())
        return false;
    const auto &n = nota.rows.first();
    // A null column becomes an empty text, which covers the fields of left joins that found
    // nothing.
    const auto t = [](const QVariant &v) { return v.toString().trimmed(); };
    FormularioDaNota f;
    f.notaFiscal = t(n.value(0));
    f.emissao = n.value(1).toDateTime().date();
    f.destinatario = t(n.value(2));
    f.cfop = t(n.value(3));
    f.descricaoCfop = t(n.value(4));
    f.razaoSocial = t(n.value(5));
    f.tipoDeEndereco = t(n.value(6));
    f.endereco = t(n.value(7));
    f.numero = t(n.value(8));
    f.bairro = t(n.value(9));
    f.cep = t(n.value(10));
    f.cidade = t(n.value(11));
    f.uf = t(n.value(12));
    f.inscricao = t(n.value(13));
    // The state comes from the session's branch in the configuration, not from the `filial`
    // argument. If that branch has no row the text is empty, and the invoice counts as from
    // another state.
    const QString ufDaFilial =
        t(registers::consulta(logistica, QStringLiteral("Select Uf From FILIAL Where Filial = :P0"), {frmParametro("P0", shell::Config().Filial.trimmed())})
              .rows.value(0)
              .value(0));
    f.mesmaUf = !f.uf.isEmpty() && f.uf == ufDaFilial;
    QString primeiroProduto;
    for (const auto &r : registers::consulta(logistica, QLatin1String(SqlFrmItens), k).rows) {
        FormularioDaNota::Item i;
        i.quantidade = r.value(0).toDouble();
        i.unidade = t(r.value(1));
        i.valorUnitario = r.value(2).toDouble();
        i.totalDoItem = r.value(3).toDouble();
        i.descricao = t(r.value(4));
        i.codigoDoCliente = t(r.value(5));
        i.conteudoEmbalagem = t(r.value(7));
        i.imprimeKit = t(r.value(8)) == u"SIM";
        // the materials are the kit's of the item that prints them (the first such item)
        if (i.imprimeKit && primeiroProduto.isEmpty())
            primeiroProduto = t(r.value(6));
        f.itens.append(i);
    }
    // The values are taken in the order 0, 2, 3, 1 because the query returns the material's value
    // before its unit and quantity.
    if (!primeiroProduto.isEmpty())
        for (const auto &r : registers::consulta(logistica, QLatin1String(SqlFrmKit), {frmParametro("P0", primeiroProduto)}).rows)
            f.materiais.append({t(r.value(0)), t(r.value(2)), r.value(3).toDouble(), r.value(1).toDouble()});
    for (const auto &r : registers::consulta(logistica, QLatin1String(SqlFrmObs), k).rows)
        f.observacoes << t(r.value(0));
    const print::TextDocument d = formularioDaNotaDeEntrada(f);
    print::TextJob j(d.settings);
    j.open();
    for (qsizetype p = 0; p < d.pages.size(); ++p) {
        // The opened job already has its first page, so three pages need two calls.
        if (p > 0)
            j.newPage();
        for (const print::TextCell &c : d.pages[p].cells)
            j.print(c.line, c.column, c.text, c.style);
    }
    return j.close();
}

} // namespace cv::warehouse
