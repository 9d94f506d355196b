/*
 * Composes the one commission selection as SQL and, on top of it, issues, marks and cancels
 * sellers' receipts. A receipt is never built from the figures the screen sends: geraRecibo runs
 * montaSelecao again for each invoice, computes the commission afresh and compares the total with
 * the one shown. It then writes the receipt, its invoice lines and the payable, and links the
 * payable back to the receipt. cancelaRecibo goes the other way, payable first, then the lines,
 * whose removal lets the invoices be selected as unpaid again. No state is kept here between
 * calls; everything passes through the connection and the caller's transaction.
 */
#include "sales/server/Comissoes.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Manutencao.h"
#include "platform/data/Provider.h"
#include "sales/commissions/Consultas.h"

#include <cmath>

namespace cv::sales::server {

namespace {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

QString s(const char *t) { return QString::fromUtf8(t); }
// Null and blank columns both come out as an empty string, so the callers test only isEmpty().
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
// The type defaults to String; dates and amounts have to name theirs, as the inserts below do.
Param pr(const char *n, const QVariant &v, FieldType t = FieldType::String) { return Param{QString::fromLatin1(n), v, t}; }
// Being noreturn, it lets the callers go straight on after a failed check without an else or a
// return value.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }

// "123" at width 8 becomes "00000123" and an empty text becomes all zeros. A text longer than the
// width is cut to its first characters, since the last argument of rightJustified asks for
// truncation.
QString comZeros(const QString &t, int largura)
{
    const QString limpo = t.trimmed();
    return limpo.rightJustified(largura, QLatin1Char('0'), true);
}

// Needs the alias fatcnh in the text before it, and brings in cnh. The COALESCE keeps bills whose
// print status is null: a bare null<>'CANCELADO' is unknown in SQL and would drop them.
const char *const kConhecimentosVivos =
    "join Conhecimento cnh on (cnh.FilialLancamento=fatcnh.FilialLancamento and cnh.Controle=fatcnh.Controle and "
    "COALESCE(cnh.SituacaoDaImpressaoDoCtrc,'')<>'CANCELADO')";

// Ends with a comma, so another column, the ICMS, has to follow it directly.
const char *const kValores =
    "COALESCE(fat.ValorDaFatura,0) ValorOriginal, fat.SituacaoDaFatura, fat.Emissao, ";
// Differences up to half a cent count as none. An invoice of 1000 with 950 credited gives Desconto
// 50 and Acrescimo 0; with 1010 credited it gives Acrescimo 10 and Desconto 0. The list ends
// without a comma, so the optional columns added after it start with one.
const char *const kDiferencas =
    "COALESCE(dup.Credito,0) ValorLiquidado, "
    "case when COALESCE(dup.Credito,0) > COALESCE(fat.ValorDaFatura,0) + 0.005 then COALESCE(dup.Credito,0) - COALESCE(fat.ValorDaFatura,0) "
    "else 0 end Acrescimo, "
    "case when COALESCE(dup.Credito,0) < COALESCE(fat.ValorDaFatura,0) - 0.005 then COALESCE(fat.ValorDaFatura,0) - COALESCE(dup.Credito,0) "
    "else 0 end Desconto, dup.Liquidacao, dup.Saldo, vend.DeduzIcms, vend.DeduzDesconto, vend.PagaAcrescimo, clivend.Comissao";

// The number is padded to ten digits because geraRecibo stores it so; a shorter text typed by the
// user would match no row. podeImprimir takes an empty answer as no such receipt.
QString situacaoDoRecibo(db::Connection &c, const QString &filial, const QString &numero)
{
    return txt(c.scalar(s("Select Situacao from ReciboDeVendedor where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo"),
                        {pr("Filial", filial.trimmed()), pr("NumeroDoRecibo", comZeros(numero, 10))}));
}

// A column missing from the packet reads as 0 just like a null one, so a misspelt name raises no
// error.
double valor(const data::Row &r, const data::DataPacket &p, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? 0.0 : r.value(i).toDouble();
}
// A packet without the column answers empty. geraRecibo relies on this: rows with no
// CodigoDoVendedor column are taken as not yet paid.
QString texto(const data::Row &r, const data::DataPacket &p, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : txt(r.value(i));
}

} // namespace

// The statement is glued together in SQL order, and each condition adds its own named parameters
// as it is appended, so text and values stay in step. The aliases are shared by all the pieces:
// fat is the invoice, dup its instalments, cnh the bill, clivend the client's seller, vend the
// seller and RVF the receipt line.
SelecaoMontada montaSelecao(const QString &variante, const OpcoesDaSelecao &o, const QString &filialDaSessao, const ChaveDaFatura *so)
{
    const bool porConhecimento = variante.trimmed() == QLatin1String(variante::PorConhecimento);
    // the report lists invoices whoever was paid for them: no receipt joined, grouped by client
    const bool relatorio = variante.trimmed() == QLatin1String(variante::RelatorioPorFatura);
    // An unknown variant is refused here; further down it would silently be treated as the one by
    // invoice.
    if (!porConhecimento && !relatorio && variante.trimmed() != QLatin1String(variante::PorFatura))
        recusa(s("Tipo de consulta de comissões desconhecido: %1").arg(variante));
    SelecaoMontada m;
    // geraRecibo reads these columns by name through valor() and texto(), so renaming one here
    // turns its figure there into 0 or an empty text.
    QString q = s("select vend.Vendedor, vend.Nome NomeVendedor, vend.Filial FilialVendedor, fat.Empresa, fat.Fatura, fat.SerieDaFatura, "
                  "fat.Cnpj, cli.RazaoSocial, ");
    q += s(kValores);
    // By bill, the ICMS is that of the single bill; otherwise it is the sum over the invoice's
    // bills, from the subquery bil joined below.
    q += porConhecimento ? s("COALESCE(cnh.FreteIcms,0) Icms, ") : s("COALESCE(bil.Icms,0) Icms, ");
    q += s(kDiferencas);
    // Only the selection by invoice carries RVF.CodigoDoVendedor: filled, it says that a receipt
    // already pays this invoice to this seller.
    if (porConhecimento)
        q += s(", cnh.FilialLancamento, cnh.Controle, cnh.Conhecimento, cnh.DataDeEmissao, cnh.DataDeEntrega, COALESCE(cnh.FreteIcms,0) FreteIcms, "
               "COALESCE(cnh.FreteTotal,0) FreteTotal");
    else if (!relatorio)
        q += s(", RVF.CodigoDoVendedor");
    q += s(" from ContaReceber fat join ");
    // The text placed here must supply the alias dup, with the credit, the balance and the
    // settlement date used above. It is an inner join, so an invoice with no row in it is left
    // out.
    q += s(sql::ParcelasDaFatura);
    q += s(" on (dup.Empresa=fat.Empresa and dup.Fatura=fat.Fatura and dup.SerieDaFatura=fat.SerieDaFatura) ");
    // One row per bill: the invoice's own value, discount and increase repeat on each of them and
    // must not be summed over the rows.
    if (porConhecimento) {
        q += s("join ContaReceberConhecimento fatcnh on (fatcnh.Empresa=fat.Empresa and fatcnh.Fatura=fat.Fatura and "
               "fatcnh.SerieDaFatura=fat.SerieDaFatura) ");
        q += s(kConhecimentosVivos);
    } else {
        // The bills are summed before the join so the invoice stays a single row: three bills with
        // ICMS 10, 20 and 30 give one row with 60. An invoice whose bills are all cancelled has no
        // group and drops out.
        q += s("join (select fatcnh.Empresa, fatcnh.Fatura, fatcnh.SerieDaFatura, sum(COALESCE(cnh.FreteIcms,0)) Icms from "
               "ContaReceberConhecimento fatcnh ");
        q += s(kConhecimentosVivos);
        q += s(" group by fatcnh.Empresa, fatcnh.Fatura, fatcnh.SerieDaFatura) bil on (bil.Empresa=fat.Empresa and bil.Fatura=fat.Fatura "
               "and bil.SerieDaFatura=fat.SerieDaFatura)");
    }
    // A client with two sellers yields a row for each. The client's own record is a left join, so
    // an invoice whose client is missing there still appears, without a name.
    q += s(" join ClienteVendedor clivend on (clivend.Cnpj=fat.Cnpj) join Vendedor vend on (vend.Filial=clivend.Filial and "
           "vend.Vendedor=clivend.Vendedor) left join Cliente cli on (cli.Cnpj=fat.Cnpj) ");
    // The seller is part of the match, so an invoice already paid to one seller still shows as
    // unpaid for another. A left join keeps the unpaid ones, with nulls.
    if (!porConhecimento && !relatorio)
        q += s("left join ReciboDeVendedorFatura RVF on (RVF.Empresa=fat.Empresa and RVF.Fatura=fat.Fatura and "
               "RVF.SerieDaFatura=fat.SerieDaFatura and RVF.FilialVendedor=vend.Filial and RVF.CodigoDoVendedor=vend.Vendedor) ");
    // This condition is always present, which lets every later piece start with "and".
    q += s("where (fat.SituacaoDaFatura<>'CANCELADA') ");

    // A single invoice replaces only the period. The seller conditions below still apply to it,
    // and so does the status chosen, which is how geraRecibo learns that an invoice no longer
    // qualifies.
    if (so) {
        q += s("and fat.Empresa=:Empresa and fat.Fatura=:Fatura and fat.SerieDaFatura=:SerieDaFatura ");
        m.params << pr("Empresa", so->empresa.trimmed()) << pr("Fatura", so->fatura.trimmed()) << pr("SerieDaFatura", so->serie.trimmed());
    } else {
        if (!o.dataInicial.isValid() || !o.dataFinal.isValid())
            recusa(s("Informe o período da pesquisa"));
        // the last day counts whole, whatever time of it a date holds
        m.params << pr("DataInicial", QDateTime(o.dataInicial, QTime(0, 0)), FieldType::DateTime)
                 << pr("DataFinal", QDateTime(o.dataFinal.addDays(1), QTime(0, 0)), FieldType::DateTime);
        const QString p = o.periodo.trimmed();
        // An exists, not a join, so an invoice with several instalments in the period is listed
        // once. One arg() call fills both %1 marks with the column name, which comes from the
        // literals below and not from the user's options.
        const auto algumaParcela = [](const char *coluna) {
            return s("and exists (select 1 from ContaReceberDuplicata v where v.Empresa=fat.Empresa and v.Fatura=fat.Fatura and "
                     "v.SerieDaFatura=fat.SerieDaFatura and v.SituacaoDaDuplicata<>'CANCELADA' and v.%1 >= :DataInicial and "
                     "v.%1 < :DataFinal) ").arg(QLatin1String(coluna));
        };
        // A search from day 1 to day 31 compares with the first midnight and with the one that
        // ends day 31, so an invoice issued at 18:00 on the last day is included.
        if (p == s(periodo::Emissao))
            q += s("and fat.Emissao >= :DataInicial and fat.Emissao < :DataFinal ");
        else if (p == s(periodo::Vencimento))
            q += algumaParcela("Vencimento");
        else if (p == s(periodo::Liquidacao)) {
            // A settlement date makes no sense for open invoices, so that status is refused; the
            // partly settled one is refused too.
            const QString f = o.situacao.trimmed();
            if (f != s(faturas::Liquidadas) && f != s(faturas::LiquidadasTotal) && f != s(faturas::Todas))
                recusa(s("O período por Liquidação só vale para faturas liquidadas ou todas"));
            q += algumaParcela("Liquidacao");
        } else
            recusa(s("Período da pesquisa desconhecido: %1").arg(p));
    }

    // Required with a single invoice as well, since the check stands outside the period block.
    if (o.filialDoVendedor.trimmed().isEmpty())
        recusa(s("Informe a filial do vendedor"));
    q += s("and (clivend.Filial = :FilialVendedor) ");
    m.params << pr("FilialVendedor", o.filialDoVendedor.trimmed());
    // The text goes to LIKE as it came, so it matches one code unless the caller put wildcards in
    // it.
    if (!o.vendedorParecido.trimmed().isEmpty()) {
        q += s("and (clivend.Vendedor like :Vendedor) ");
        m.params << pr("Vendedor", o.vendedorParecido.trimmed());
    } else {
        // Both limits are bound even when blank. geraRecibo sets them to the same code, which
        // narrows the range to one seller.
        q += s("and (clivend.Vendedor between :VendedorIni and :VendedorFim) ");
        m.params << pr("VendedorIni", o.vendedorInicial.trimmed()) << pr("VendedorFim", o.vendedorFinal.trimmed());
    }
    // Invoice numbers are compared as text, so both limits are padded to eight digits: unpadded,
    // "9" would sort after "10". Blank limits become 00000001 and 99999999.
    q += s("and (fat.Fatura between :FaturaInicial and :FaturaFinal) ");
    m.params << pr("FaturaInicial", comZeros(o.faturaInicial.trimmed().isEmpty() ? s("1") : o.faturaInicial, 8))
             << pr("FaturaFinal", comZeros(o.faturaFinal.trimmed().isEmpty() ? s("99999999") : o.faturaFinal, 8));

    if (!o.todasAsSeries) {
        QStringList series;
        for (const QString &x : o.series)
            if (!x.trimmed().isEmpty())
                series << x.trimmed();
        // When only blank entries were given, branch 01 falls back to series F01; an empty list
        // would otherwise produce "in ()", which is not valid SQL.
        if (series.isEmpty())
            series << s("F") + filialDaSessao.trimmed();
        QStringList marcas;
        // Two series give ":Serie0,:Serie1" with one bound value each, so the texts never become
        // part of the statement.
        for (int i = 0; i < series.size(); ++i) {
            const QString nome = s("Serie%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            m.params << Param{nome, series[i]};
        }
        q += s("and (fat.SerieDaFatura in (%1)) ").arg(marcas.join(QLatin1Char(',')));
    }

    // The choice is matched exactly and an unknown one is refused, so a mistyped status cannot
    // quietly widen the list. Partly settled means still ATIVA, with some credit and more than
    // half a cent of balance.
    const QString f = o.situacao.trimmed();
    if (f == s(faturas::EmAberto))
        q += s("and fat.SituacaoDaFatura in ('ATIVA') and dup.ComCredito = 0 ");
    else if (f == s(faturas::Liquidadas))
        q += s("and fat.SituacaoDaFatura in ('ATIVA','BAIXADA') and dup.ComCredito > 0 ");
    else if (f == s(faturas::LiquidadasTotal))
        q += s("and fat.SituacaoDaFatura in ('BAIXADA') ");
    else if (f == s(faturas::LiquidadasParcial))
        q += s("and fat.SituacaoDaFatura in ('ATIVA') and dup.ComCredito > 0 and dup.Saldo > 0.005 ");
    else if (f != s(faturas::Todas))
        recusa(s("Situação das faturas desconhecida: %1").arg(f));

    if (!o.cnpjDoCliente.trimmed().isEmpty()) {
        q += s("and fat.Cnpj = :Cnpj ");
        m.params << pr("Cnpj", o.cnpjDoCliente.trimmed());
    }
    // The report sorts by client within the seller so that each client's invoices come together
    // for its grouping.
    q += relatorio ? s("order by vend.Vendedor, vend.Nome, fat.Cnpj, cli.RazaoSocial, fat.Empresa, fat.SerieDaFatura, fat.Fatura")
                   : s("order by vend.Vendedor, fat.Empresa, fat.SerieDaFatura, fat.Fatura");
    // This extends the second order list above, as the report and the selection by bill are
    // different variants.
    if (porConhecimento)
        q += s(", cnh.Conhecimento");
    m.sql = q;
    return m;
}

// All the checks come before the number is taken and the first row is written. The writes then
// depend on each other in order: the number, the receipt, its lines, the payable, and at last the
// payable's key on the receipt.
QString geraRecibo(db::Connection &c, const PedidoDeRecibo &p, const QuemEmite &quem)
{
    const QString filial = quem.filial.trimmed();
    const data::DataPacket v = c.query(s("Select Filial, Vendedor, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo from Vendedor "
                                         "where Filial=:Filial and Vendedor=:Vendedor"),
                                       {pr("Filial", p.filialDoVendedor.trimmed()), pr("Vendedor", p.vendedor.trimmed())});
    if (v.rows.isEmpty())
        recusa(s("Vendedor %1-%2 não cadastrado").arg(p.filialDoVendedor.trimmed(), p.vendedor.trimmed()));
    // The values are read by position, in the order of the select list above; a column added there
    // in the middle shifts these indexes.
    const data::Row &vr = v.rows.first();
    const QString filialVendedor = txt(vr.value(0)), vendedor = txt(vr.value(1)), cnpjCpf = txt(vr.value(3));
    // The seller is the supplier of the payable created below, identified by this CNPJ or CPF.
    if (cnpjCpf.isEmpty())
        recusa(s("O Vendedor %1 não possui nenhum CNPJ ou CPF cadastrado!").arg(txt(vr.value(2))));
    const RegrasDoVendedor regras{txt(vr.value(4)), txt(vr.value(5))};

    // The options for selecting each invoice again: fully settled and of this one seller, both
    // codes as stored. The invoice limits stay blank, which montaSelecao widens to the full range.
    OpcoesDaSelecao o;
    o.situacao = s(faturas::LiquidadasTotal);
    o.filialDoVendedor = filialVendedor;
    o.vendedorInicial = o.vendedorFinal = vendedor;

    // Holds one invoice's fresh figures until every row has passed; only then are they inserted.
    struct Linha {
        ChaveDaFatura chave;
        QString cnpj;
        double percentual = 0, valor = 0, desconto = 0, acrescimo = 0, icms = 0, recebido = 0, comissao = 0;
    };
    QList<Linha> linhas;
    double total = 0;
    const data::DataPacket &pk = p.faturas;
    // Only the invoice's key and the paid mark are taken from the screen's row; the amounts it
    // carries are ignored.
    for (const data::Row &r : pk.rows) {
        // the rows the screen hid: a receipt of this seller already pays them
        if (!texto(r, pk, "CodigoDoVendedor").isEmpty())
            continue;
        const ChaveDaFatura k{texto(r, pk, "Empresa"), texto(r, pk, "Fatura"), texto(r, pk, "SerieDaFatura")};
        if (k.fatura.isEmpty())
            continue;
        // The paid check below reads stored receipts and would not see a repetition inside this
        // same list, so without this loop the invoice would be paid twice.
        for (const Linha &j : linhas)
            if (j.chave.empresa == k.empresa && j.chave.fatura == k.fatura && j.chave.serie == k.serie)
                recusa(s("A fatura %1 está repetida na lista").arg(k.fatura));
        const SelecaoMontada m = montaSelecao(s(variante::PorFatura), o, filial, &k);
        const data::DataPacket a = c.query(m.sql, m.params);
        const QString nome = s("%1/%2").arg(k.fatura, k.serie);
        // No row means the invoice no longer meets the conditions for this seller, for instance
        // because it was reopened or cancelled after the search.
        if (a.rows.isEmpty())
            recusa(s("A fatura %1 não está liquidada para este vendedor: pesquise novamente").arg(nome));
        const data::Row &ar = a.rows.first();
        // The receipt may have been issued after the screen searched, when its own row still had
        // no mark.
        if (!texto(ar, a, "CodigoDoVendedor").isEmpty())
            recusa(s("A fatura %1 já foi paga a este vendedor por outro recibo: pesquise novamente").arg(nome));
        Linha l;
        l.chave = k;
        l.cnpj = texto(ar, a, "Cnpj");
        l.percentual = valor(ar, a, "Comissao");
        l.valor = valor(ar, a, "ValorOriginal");
        l.desconto = valor(ar, a, "Desconto");
        l.acrescimo = valor(ar, a, "Acrescimo");
        l.icms = valor(ar, a, "Icms");
        l.recebido = valor(ar, a, "ValorLiquidado");
        // Only the value, the ICMS, the discount, the percentage and the seller's two deduction
        // rules enter the calculation; the increase and the amount received are just stored on the
        // line.
        l.comissao = comissaoDaFatura({l.valor, l.icms, l.desconto}, regras, l.percentual);
        total += l.comissao;
        linhas << l;
    }
    if (linhas.isEmpty())
        recusa(s("Não há Registros para geração de Recibo!"));
    total = arredondaComissao(total);
    // One cent of difference is accepted: with 120.00 shown, 120.01 passes and 120.02 is refused.
    // The 1e-9 absorbs the binary error that can make an exact cent come out slightly above 0.01.
    if (std::fabs(total - p.comissaoMostrada) > 0.01 + 1e-9)
        recusa(s("A comissão devida mudou desde a pesquisa (R$ %1 agora): pesquise novamente").arg(total, 0, 'f', 2));
    if (total <= 0.005)
        recusa(s("Não há comissão devida para geração de Recibo!"));

    // Each branch has its own counter. Number 57 becomes "0000000057", the same ten-digit form
    // that the print and cancel routines look up.
    const QString numero = QStringLiteral("%1").arg(db::nextNumber(c, s("ReciboDeVendedor.NumeroDoRecibo.") + filial), 10, 10, QLatin1Char('0'));
    const Params chave{pr("Filial", filial), pr("NumeroDoRecibo", numero)};
    // The seller's rules are copied into the receipt, so changing the seller later does not alter
    // what this one says. The login is cut to 15 characters.
    c.exec(s("Insert into ReciboDeVendedor (Filial, NumeroDoRecibo, FilialVendedor, CodigoDoVendedor, CnpjCpf, DataDeEmissao, ValorDaComissao, "
             "Usuario, DeduzIcms, DeduzDesconto, PagaAcrescimo, Situacao) values (:Filial, :NumeroDoRecibo, :FilialVendedor, :CodigoDoVendedor, "
             ":CnpjCpf, :DataDeEmissao, :ValorDaComissao, :Usuario, :DeduzIcms, :DeduzDesconto, :PagaAcrescimo, :Situacao)"),
           chave + Params{pr("FilialVendedor", filialVendedor), pr("CodigoDoVendedor", vendedor), pr("CnpjCpf", cnpjCpf),
                          pr("DataDeEmissao", quem.agora, FieldType::DateTime), pr("ValorDaComissao", total, FieldType::Float),
                          pr("Usuario", quem.login.trimmed().left(15)), pr("DeduzIcms", regras.deduzIcms), pr("DeduzDesconto", regras.deduzDesconto),
                          pr("PagaAcrescimo", txt(vr.value(6))), pr("Situacao", s(sql::AguardandoImpressao))});
    // These rows are what montaSelecao finds through RVF: from here on each invoice counts as paid
    // to this seller.
    for (const Linha &l : linhas)
        c.exec(s("Insert into ReciboDeVendedorFatura (Filial, NumeroDoRecibo, Empresa, Fatura, SerieDaFatura, FilialVendedor, CodigoDoVendedor, "
                 "CnpjSacado, PercentualComissao, ValorDaFatura, Desconto, Acrescimo, Icms, ValorRecebido, ComissaoDevida) values (:Filial, "
                 ":NumeroDoRecibo, :Empresa, :Fatura, :SerieDaFatura, :FilialVendedor, :CodigoDoVendedor, :CnpjSacado, :PercentualComissao, "
                 ":ValorDaFatura, :Desconto, :Acrescimo, :Icms, :ValorRecebido, :ComissaoDevida)"),
               chave + Params{pr("Empresa", l.chave.empresa), pr("Fatura", l.chave.fatura), pr("SerieDaFatura", l.chave.serie),
                              pr("FilialVendedor", filialVendedor), pr("CodigoDoVendedor", vendedor), pr("CnpjSacado", l.cnpj),
                              pr("PercentualComissao", l.percentual, FieldType::Float), pr("ValorDaFatura", l.valor, FieldType::Float),
                              pr("Desconto", l.desconto, FieldType::Float), pr("Acrescimo", l.acrescimo, FieldType::Float),
                              pr("Icms", l.icms, FieldType::Float), pr("ValorRecebido", l.recebido, FieldType::Float),
                              pr("ComissaoDevida", l.comissao, FieldType::Float)});

    // A single instalment, due on the day of issue. The key joins branch and number, so receipt 57
    // of branch 01 gives "010000000057".
    finance::server::NovaContaPagar n;
    n.filialLancamento = n.filial = filial;
    n.tipoDeConta = s(sql::TipoDeContaDoRecibo);
    n.chave = filial + numero;
    n.fornecedor = cnpjCpf;
    n.diversos = s("COMISSAO DE VENDEDOR RECIBO %1-%2").arg(filial, numero);
    n.valor = total;
    n.parcelas = 1;
    n.primeiroVencimento = quem.agora.date();
    n.dataDaCompra = quem.agora;
    n.tipoDeLancamentoAutomatico = s(sql::LancamentoDeComissao);
    QString controle;
    // The finance error is turned into this module's own refusal, so callers have a single
    // exception type to handle and the user still reads the finance message.
    try {
        controle = finance::server::geraContaPagar(c, n, quem.agora);
    } catch (const finance::server::ErroDoFinanceiro &e) {
        recusa(e.mensagem());
    }
    // The control is known only after the payable exists, hence an update and not a column of the
    // insert. cancelaRecibo finds the payable through these two columns.
    c.exec(s("Update ReciboDeVendedor set ContaPagarFilialLancamento=:FL, ContaPagarControle=:CT where Filial=:Filial and "
             "NumeroDoRecibo=:NumeroDoRecibo"),
           chave + Params{pr("FL", n.filialLancamento), pr("CT", controle)});
    return numero;
}

// Answers false for another branch's receipt where cancelaRecibo throws. A receipt already printed
// may be printed again.
bool podeImprimir(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        return false;
    const QString sit = situacaoDoRecibo(c, filial, numero);
    return !sit.isEmpty() && sit != s(sql::Cancelado);
}

bool marcaImpresso(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero)
{
    if (!podeImprimir(c, filialDaSessao, filial, numero))
        return false;
    // The old status in the condition makes a repeated call harmless: a receipt already printed
    // matches no row and keeps its status.
    c.exec(s("Update ReciboDeVendedor set Situacao=:Novo where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo and Situacao=:Velho"),
           {pr("Novo", s(sql::Impresso)), pr("Velho", s(sql::AguardandoImpressao)), pr("Filial", filial.trimmed()),
            pr("NumeroDoRecibo", comZeros(numero, 10))});
    // True means that printing is allowed, not that the status changed in this call.
    return true;
}

// Refusals come as exceptions, so the return value is never false.
bool cancelaRecibo(db::Connection &c, const QuemEmite &quem, const QString &filial, const QString &numero)
{
    if (filial.trimmed() != quem.filial.trimmed())
        recusa(s("Recibo não Cadastrado para esta Filial"));
    const Params chave{pr("Filial", filial.trimmed()), pr("NumeroDoRecibo", comZeros(numero, 10))};
    // Locked before its status is read, so that of two cancellations at once the second waits and
    // then finds the receipt already cancelled.
    db::lockRow(c, s("ReciboDeVendedor"), chave);
    const data::DataPacket r = c.query(s("Select Situacao, ContaPagarFilialLancamento, ContaPagarControle from ReciboDeVendedor where "
                                         "Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo"),
                                       chave);
    if (r.rows.isEmpty())
        recusa(s("Recibo não Cadastrado para esta Filial"));
    const QString sit = txt(r.rows.first().value(0));
    if (sit == s(sql::Cancelado))
        recusa(s("Recibo já esta Cancelado!"));
    // With this check and the one before it, a receipt waiting for its print or already cancelled
    // goes no further.
    if (sit == s(sql::AguardandoImpressao))
        recusa(s("Recibo ainda não foi impresso!"));
    const QString fl = txt(r.rows.first().value(1)), ct = txt(r.rows.first().value(2));
    const QString pago = s("Atenção...Não é mais possível Cancelar este Recibo de Vendedor!\rMotivo -> Já foi efetuado o pagamento do Recibo.");
    // Without the payable's key there is nothing to cancel on the finance side, so the receipt
    // stays as it is.
    if (fl.isEmpty() || ct.isEmpty())
        recusa(pago);
    // The payable goes first because finance may refuse it; at that point the receipt and its
    // lines are still untouched.
    try {
        finance::server::cancelaContaPagar(c, {quem.login, quem.filial, quem.agora}, fl, ct);
    } catch (const finance::server::ErroDoFinanceiro &) {
        recusa(pago);
    }
    // Deleting the lines is what frees the invoices: the RVF join no longer finds them and a new
    // receipt can include them. The receipt's own row stays, marked as cancelled, so its number
    // remains on record.
    c.exec(s("Delete from ReciboDeVendedorFatura where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo"), chave);
    c.exec(s("Update ReciboDeVendedor set Situacao=:Situacao where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo"),
           chave + Params{pr("Situacao", s(sql::Cancelado))});
    return true;
}

} // namespace cv::sales::server
