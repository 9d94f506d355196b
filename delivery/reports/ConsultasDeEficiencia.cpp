/*
 * Builds the selections of the efficiency report and of its simplified form as SQL text with a
 * parameter list, leaving execution to the caller. The main selection numbers its placeholders
 * from the current size of the list, so the value for the occurrence subquery must be registered
 * first. The simplified selections use named placeholders instead, share one base list of values
 * and, for occurrences, one fixed text that can be narrowed to a single bill.
 */
#include "delivery/reports/ConsultasDeEficiencia.h"

#include "shell/PainelDePesquisa.h"

namespace cv::delivery::eficiencia {

namespace {

// The role reaches the SQL only as one of these fixed column names. The default keeps the
// condition complete for any other value by using the sender.
QString colunaDoPapel(Papel p)
{
    switch (p) {
    case Papel::Destinatario:
        return QStringLiteral("Cnh.CnpjDestinatario");
    case Papel::ResponsavelPeloFrete:
        return QStringLiteral("Cnh.CnpjResponsavelPeloFrete");
    default:
        return QStringLiteral("Cnh.CnpjRemetente");
    }
}

// The first client-attributable occurrence of the bill: code and series at their widths, so
// the description always starts at the fourteenth character.
constexpr auto kOcorrencia =
    "(Select substr(O.CodigoDaOcorrencia || '          ', 1, 10) || substr(O.SerieDaOcorrencia || '   ', 1, 3)"
    " || COALESCE(O.Descricao, '') From OCORRENCIA O, CONHECIMENTOOCORRENCIA Co"
    " Where O.Responsavel = :P0 and Co.FilialLancamento = Cnh.FilialLancamento and Co.Controle = Cnh.Controle"
    " and Co.CodigoDaOcorrencia = O.CodigoDaOcorrencia and Co.SerieDaOcorrencia = O.SerieDaOcorrencia"
    " Order By Co.Filial, Co.Lancamento LIMIT 1) as Ocorrencia";

// Reads from `Rem` and `Des`, so it can be used only together with the two client joins. The
// trailing comma is needed because the occurrence subquery follows as the last column.
constexpr auto kColunasDaListagem =
    "Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.SerieDoConhecimento, Cnh.Conhecimento,"
    " Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota,"
    " Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Des.Uf, Des.Cidade, Cnh.DiasGastosNaEntrega,"
    " Cnh.RegiaoCliente, Cnh.CodigoDaRegiao, ";

// Names no client column, which lets the summary of one client run without the joins. It ends in a
// comma for the same reason as the listing's columns.
constexpr auto kColunasDoResumo =
    "Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.RegiaoCliente, Cnh.CodigoDaRegiao, Cnh.DiasGastosNaEntrega,"
    " Cnh.FilialDestino, Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, ";

} // namespace

// Compares exactly after trimming, so a text in lower case is also taken as the sender.
Papel papelDoMovimento(const QString &movimento)
{
    const QString m = movimento.trimmed();
    if (m == QLatin1String("DESTINATARIO"))
        return Papel::Destinatario;
    if (m == QLatin1String("RESPONSAVEL PELO FRETE"))
        return Papel::ResponsavelPeloFrete;
    return Papel::Remetente;
}

// The text grows from left to right: columns, joins, period, client, status, series, branches and
// sort. The variant decides which emission column is filtered and which day count is sorted, so
// the two stay consistent within a run.
Selecao selecaoDeEficiencia(const Filtro &f)
{
    const bool alterada = f.variante == Variante::EmissaoAlterada;
    // One flag governs both the column list and the joins, because columns of `Rem` or `Des`
    // without their joins would make the statement invalid.
    const bool comClientes = f.execucao == Execucao::Listagem || !f.porCliente;
    const QString primeiras = alterada ? QStringLiteral("Cnh.EmissaoAlterada, Cnh.DiasGastosNaEntregaAlterado, ")
                                       : QStringLiteral("Cnh.Agendamento, ");
    const QString emissao = alterada ? QStringLiteral("Cnh.EmissaoAlterada") : QStringLiteral("Cnh.DataDeEmissao");

    Selecao s;
    s.sql = QStringLiteral("Select ") + primeiras
          + QLatin1String(comClientes ? kColunasDaListagem : kColunasDoResumo) + QLatin1String(kOcorrencia)
          + QStringLiteral(" From CONHECIMENTO Cnh");
    if (comClientes)
        s.sql += QStringLiteral(" Inner Join CLIENTE Rem on Rem.Cnpj = Cnh.CnpjRemetente"
                                " Inner Join CLIENTE Des on Des.Cnpj = Cnh.CnpjDestinatario");
    // Registers a value and returns its placeholder. The name is taken before the append, so the
    // first call makes P0 and the second P1. A value can therefore never be bound under another
    // one's name.
    auto parametro = [&s](const QVariant &valor, data::FieldType tipo = data::FieldType::String) {
        const QString nome = QStringLiteral("P%1").arg(s.params.size());
        s.params.append({nome, valor, tipo});
        return QStringLiteral(":") + nome;
    };
    // The returned placeholder is not needed, as the occurrence subquery already spells `:P0`.
    // This has to remain the first call; any earlier one would shift the client mark to another
    // number.
    parametro(QStringLiteral("CLIENTE"));
    // Each call returns the very name it stored, so the two bounds stay matched whichever of the
    // calls is evaluated first.
    s.sql += QStringLiteral(" Where ") + emissao + QStringLiteral(" >= ")
           + parametro(shell::inicioDoDia(f.inicio), data::FieldType::DateTime) + QStringLiteral(" and ") + emissao
           + QStringLiteral(" <= ") + parametro(shell::fimDoDia(f.fim), data::FieldType::DateTime);
    // A client run adds this comparison even when no CNPJ was chosen, so it does not widen into a
    // run over all clients.
    if (f.porCliente)
        s.sql += QStringLiteral(" and (") + colunaDoPapel(f.papel) + QStringLiteral(" = ") + parametro(f.cnpj)
               + QStringLiteral(")");
    // A bill that was never stamped is not cancelled either.
    s.sql += QStringLiteral(" and COALESCE(Cnh.SituacaoDaImpressaoDoCtrc, '') <> ") + parametro(QStringLiteral("CANCELADO"));
    // Each series gets its own placeholder. In a client run P0 to P4 are taken by then, so two
    // series become "Cnh.SerieDoConhecimento = :P5 or Cnh.SerieDoConhecimento = :P6".
    QStringList series;
    for (const QString &serie : f.series)
        series.append(QStringLiteral("Cnh.SerieDoConhecimento = ") + parametro(serie.left(8).trimmed()));
    // The parentheses keep the `or` chain from swallowing the conditions before it. With no series
    // chosen, "1 = 0" returns no rows, where an empty pair of parentheses would be a syntax error.
    s.sql += QStringLiteral(" and (") + (series.isEmpty() ? QStringLiteral("1 = 0") : series.join(QStringLiteral(" or ")))
           + QStringLiteral(")");
    // Branches count only when the run is not for one client. An empty branch adds no condition
    // and so takes all of them.
    if (!f.porCliente) {
        if (!f.filialOrigem.isEmpty())
            s.sql += QStringLiteral(" and Cnh.FilialOrigem = ") + parametro(f.filialOrigem.left(2));
        if (!f.filialDestino.isEmpty())
            s.sql += QStringLiteral(" and Cnh.FilialDestino = ") + parametro(f.filialDestino.left(2));
    }
    // Empty days first as the original server sorted them, and the bill's key last, so both
    // engines return one order.
    if (f.execucao == Execucao::Listagem)
        s.sql += QStringLiteral(" Order By Cnh.FilialDestino, ") + emissao
               + QStringLiteral(", Cnh.CnpjRemetente, Cnh.FilialLancamento, Cnh.Controle");
    else
        s.sql += QStringLiteral(" Order By Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.RegiaoCliente, Cnh.CodigoDaRegiao, ")
               + (alterada ? QStringLiteral("Cnh.DiasGastosNaEntregaAlterado") : QStringLiteral("Cnh.DiasGastosNaEntrega"))
               + QStringLiteral(" NULLS FIRST, Cnh.FilialLancamento, Cnh.Controle");
    return s;
}

// There is no condition on period or status, so a series used only on old or cancelled bills is
// offered too.
Selecao seriesDoCliente(Papel papel, const QString &cnpj)
{
    return {QStringLiteral("Select Distinct Cnh.SerieDoConhecimento From CONHECIMENTO Cnh Where ") + colunaDoPapel(papel)
                + QStringLiteral(" = :cnpj Order By Cnh.SerieDoConhecimento"),
            {{QStringLiteral("cnpj"), cnpj}}};
}

namespace {

// The five values that both simplified texts name. The status is compared for equality, so a bill
// with a null status is left out here, unlike in the main selection.
data::Params parametrosDoSimplificado(const QString &filial, const QString &cnpj, const QDate &inicio, const QDate &fim)
{
    return data::Params{{QStringLiteral("FilialLancamento"), filial.left(2)}, {QStringLiteral("CnpjRemetente"), cnpj},
                        {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")}}
         + shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
}

// The conditions on `CO` discard bills without an occurrence, although the join is a left one.
// Distinct folds repeated occurrences with one description into a single row per bill. The text
// has no sort, so a caller can still append conditions.
constexpr auto kOcorrenciasDoSimplificado =
    "Select Distinct CO.FilialLancamento, CO.Controle, O.Descricao, C.Conhecimento, C.DiasGastosNaEntregaAlterado,"
    " C.DataDeEntrega From Conhecimento C Left Join ConhecimentoOcorrencia CO on (C.FilialLancamento = CO.FilialLancamento"
    " and C.Controle = CO.Controle) Left Join Ocorrencia O on (CO.SerieDaOcorrencia = O.SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia = O.CodigoDaOcorrencia) Where C.DataDeEmissao >= :Inicio and C.DataDeEmissao <= :Fim and"
    " C.FilialLancamento = :FilialLancamento and C.CnpjRemetente = :CnpjRemetente and"
    " C.SituacaoDaImpressaoDoCtrc = :SituacaoDaImpressaoDoCtrc and CO.SerieDaOcorrencia = :SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia <> :CodigoDaOcorrencia";

// Completes the base list for the occurrence text: the series must equal the first value and the
// code must differ from the second. The list is taken by value, so the caller's copy stays as it
// was.
data::Params comSerieNormal(data::Params p)
{
    p.append({QStringLiteral("SerieDaOcorrencia"), QStringLiteral("001")});
    p.append({QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("0000000001")});
    return p;
}

} // namespace

// A bill without a registered consignee is kept with a null name. The lowest invoice number stands
// for the bill, so several invoices do not repeat it.
Selecao conhecimentosDoSimplificado(const QString &filial, const QString &cnpjRemetente, const QDate &inicio,
                                    const QDate &fim, const QString &ordem)
{
    QString sql = QStringLiteral(
        "Select Cnh.EmissaoAlterada, Cnh.DiasGastosNaEntregaAlterado, Cnh.Conhecimento, Cnh.FilialLancamento, Cnh.Controle,"
        " Cnh.FilialOrigem, Cnh.RegiaoCliente, Cnh.CodigoDaRegiao, Cnh.DiasGastosNaEntrega, Cnh.FilialDestino,"
        " Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Des.RazaoSocial,"
        " (Select Cnf.NotaFiscal From CONHECIMENTONOTAFISCAL Cnf Where Cnh.FilialLancamento = Cnf.FilialLancamento and"
        " Cnh.Controle = Cnf.Controle Order By Cnf.NotaFiscal LIMIT 1) as Nota"
        " From CONHECIMENTO Cnh Left Join CLIENTE Des on (Cnh.CnpjDestinatario = Des.Cnpj)"
        " Where (Cnh.DataDeEmissao >= :Inicio and Cnh.DataDeEmissao <= :Fim) and (Cnh.CnpjRemetente = :CnpjRemetente) and"
        " (Cnh.SituacaoDaImpressaoDoCtrc = :SituacaoDaImpressaoDoCtrc) and Cnh.FilialLancamento = :FilialLancamento");
    // The order text only selects among fixed sorts and never enters the SQL. The consignee sort
    // has no comparison of its own and is also the result for an unknown text.
    const QString o = ordem.trimmed();
    if (o == QLatin1String("Conhecimento") || o == QLatin1String("Data Entrega"))
        sql += QStringLiteral(" Order By Cnh.Conhecimento");
    else if (o == QLatin1String("Dias Gastos na Entrega"))
        sql += QStringLiteral(" Order By Cnh.DiasGastosNaEntregaAlterado, Cnh.Conhecimento");
    else if (o == QLatin1String("Nota Fiscal"))
        sql += QStringLiteral(" Order By Nota, Cnh.Conhecimento");
    else
        sql += QStringLiteral(" Order By Des.RazaoSocial, Cnh.Conhecimento");
    return {sql, parametrosDoSimplificado(filial, cnpjRemetente, inicio, fim)};
}

// Covers all bills of the period at once; ocorrenciaDoConhecimentoNaoEntregue narrows the same
// text to one.
Selecao ocorrenciasDoSimplificado(const QString &filial, const QString &cnpjRemetente, const QDate &inicio, const QDate &fim)
{
    return {QString::fromUtf8(kOcorrenciasDoSimplificado),
            comSerieNormal(parametrosDoSimplificado(filial, cnpjRemetente, inicio, fim))};
}

// Of several occurrences the first by description is returned, not the earliest. No row comes back
// once the bill has a delivery date.
Selecao ocorrenciaDoConhecimentoNaoEntregue(const QString &filial, const QString &cnpjRemetente, const QDate &inicio,
                                            const QDate &fim, const QString &controle)
{
    data::Params p = comSerieNormal(parametrosDoSimplificado(filial, cnpjRemetente, inicio, fim));
    // The branch is already in the base list; together with this control number it identifies the
    // bill.
    p.append({QStringLiteral("Controle"), controle});
    return {QString::fromUtf8(kOcorrenciasDoSimplificado)
                + QStringLiteral(" and C.Controle = :Controle and C.DataDeEntrega is null Order By O.Descricao LIMIT 1"),
            p};
}

} // namespace cv::delivery::eficiencia
