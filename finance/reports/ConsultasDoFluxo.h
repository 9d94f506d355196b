#pragma once
// The named SQL of the yearly cash flow and its chart, in the common dialect (the shared `year`
// and `month` functions of both back ends); every value a parameter.

namespace cv::finance::relatorios::consultas {

// One row per account with movements in the year :Ano, entries accounts summing Credito and exits
// accounts Debito: month columns Janeiro..Dezembro (Marco for March), TotalGeral, the month totals
// TotalJaneiro..TotalDezembro and TotalGeralGeral of every row of the cash book, and the group
// account (Quebra, the first five characters of the number) with its description.
//   - The month and year totals leave out the balance rows ("000000", "999999", "9999999999"): they
//     are balances, not money that came in or went out, so "RESULTADO" is not inflated by every
//     closing. The account lines leave them out as well, and rows without an order value.
//   - DescricaoQuebra: the description of the chart row whose number equals the five characters,
//     else of the first row in number order that begins with them.
inline constexpr auto FluxoDeCaixaAnual =
    "Select C.Conta, PC.Conta as ContaContabil, PC.Descricao, PC.Tipo, substr(PC.Conta,1,5) as Quebra, Coalesce((Select G.D"
    "escricao from PlanoDeContas G where G.Conta=substr(PC.Conta,1,5)), (Select G.Descricao from PlanoDeContas G where subs"
    "tr(G.Conta,1,5)=substr(PC.Conta,1,5) order by G.Conta LIMIT 1)) as DescricaoQuebra, Sum(case when month(C.Data)=1 then"
    " C.Credito end) as Janeiro, Sum(case when month(C.Data)=2 then C.Credito end) as Fevereiro, Sum(case when month(C.Data"
    ")=3 then C.Credito end) as Marco, Sum(case when month(C.Data)=4 then C.Credito end) as Abril, Sum(case when month(C.Da"
    "ta)=5 then C.Credito end) as Maio, Sum(case when month(C.Data)=6 then C.Credito end) as Junho, Sum(case when month(C.D"
    "ata)=7 then C.Credito end) as Julho, Sum(case when month(C.Data)=8 then C.Credito end) as Agosto, Sum(case when month("
    "C.Data)=9 then C.Credito end) as Setembro, Sum(case when month(C.Data)=10 then C.Credito end) as Outubro, Sum(case whe"
    "n month(C.Data)=11 then C.Credito end) as Novembro, Sum(case when month(C.Data)=12 then C.Credito end) as Dezembro, (S"
    "elect Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=1 and Coalesce(X.OrdemDeLancamento,'') not"
    " in ('000000','999999','9999999999')) as TotalJaneiro, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and"
    " month(X.Data)=2 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalFevereiro, (Sel"
    "ect Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=3 and Coalesce(X.OrdemDeLancamento,'') not i"
    "n ('000000','999999','9999999999')) as TotalMarco, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and mon"
    "th(X.Data)=4 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalAbril, (Select Sum("
    "X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=5 and Coalesce(X.OrdemDeLancamento,'') not in ('0000"
    "00','999999','9999999999')) as TotalMaio, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data"
    ")=6 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalJunho, (Select Sum(X.Credito"
    ") from Caixa X where year(X.Data)=:Ano and month(X.Data)=7 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','9999"
    "99','9999999999')) as TotalJulho, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=8 and "
    "Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalAgosto, (Select Sum(X.Credito) from "
    "Caixa X where year(X.Data)=:Ano and month(X.Data)=9 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','99"
    "99999999')) as TotalSetembro, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=10 and Coa"
    "lesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalOutubro, (Select Sum(X.Credito) from Ca"
    "ixa X where year(X.Data)=:Ano and month(X.Data)=11 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','999"
    "9999999')) as TotalNovembro, (Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=12 and Coal"
    "esce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalDezembro, Sum(C.Credito) as TotalGeral, "
    "(Select Sum(X.Credito) from Caixa X where year(X.Data)=:Ano and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999"
    "999','9999999999')) as TotalGeralGeral from Caixa C inner join PlanoDeContas PC on (C.Conta=PC.Id) where year(C.Data)="
    ":Ano and PC.Tipo='ENTRADAS' and C.OrdemDeLancamento<'9999999999' and C.OrdemDeLancamento not in ('000000','999999') gr"
    "oup by C.Conta, PC.Conta, PC.Descricao, PC.Tipo Union Select C.Conta, PC.Conta as ContaContabil, PC.Descricao, PC.Tipo"
    ", substr(PC.Conta,1,5) as Quebra, Coalesce((Select G.Descricao from PlanoDeContas G where G.Conta=substr(PC.Conta,1,5)"
    "), (Select G.Descricao from PlanoDeContas G where substr(G.Conta,1,5)=substr(PC.Conta,1,5) order by G.Conta LIMIT 1)) "
    "as DescricaoQuebra, Sum(case when month(C.Data)=1 then C.Debito end) as Janeiro, Sum(case when month(C.Data)=2 then C."
    "Debito end) as Fevereiro, Sum(case when month(C.Data)=3 then C.Debito end) as Marco, Sum(case when month(C.Data)=4 the"
    "n C.Debito end) as Abril, Sum(case when month(C.Data)=5 then C.Debito end) as Maio, Sum(case when month(C.Data)=6 then"
    " C.Debito end) as Junho, Sum(case when month(C.Data)=7 then C.Debito end) as Julho, Sum(case when month(C.Data)=8 then"
    " C.Debito end) as Agosto, Sum(case when month(C.Data)=9 then C.Debito end) as Setembro, Sum(case when month(C.Data)=10"
    " then C.Debito end) as Outubro, Sum(case when month(C.Data)=11 then C.Debito end) as Novembro, Sum(case when month(C.D"
    "ata)=12 then C.Debito end) as Dezembro, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=1"
    " and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalJaneiro, (Select Sum(X.Debito) "
    "from Caixa X where year(X.Data)=:Ano and month(X.Data)=2 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999"
    "','9999999999')) as TotalFevereiro, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=3 and"
    " Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalMarco, (Select Sum(X.Debito) from C"
    "aixa X where year(X.Data)=:Ano and month(X.Data)=4 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','999"
    "9999999')) as TotalAbril, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=5 and Coalesce("
    "X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalMaio, (Select Sum(X.Debito) from Caixa X wher"
    "e year(X.Data)=:Ano and month(X.Data)=6 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) "
    "as TotalJunho, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=7 and Coalesce(X.OrdemDeLa"
    "ncamento,'') not in ('000000','999999','9999999999')) as TotalJulho, (Select Sum(X.Debito) from Caixa X where year(X.D"
    "ata)=:Ano and month(X.Data)=8 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalAg"
    "osto, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=9 and Coalesce(X.OrdemDeLancamento,"
    "'') not in ('000000','999999','9999999999')) as TotalSetembro, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:"
    "Ano and month(X.Data)=10 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalOutubro"
    ", (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and month(X.Data)=11 and Coalesce(X.OrdemDeLancamento,'')"
    " not in ('000000','999999','9999999999')) as TotalNovembro, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano"
    " and month(X.Data)=12 and Coalesce(X.OrdemDeLancamento,'') not in ('000000','999999','9999999999')) as TotalDezembro, "
    "Sum(C.Debito) as TotalGeral, (Select Sum(X.Debito) from Caixa X where year(X.Data)=:Ano and Coalesce(X.OrdemDeLancamen"
    "to,'') not in ('000000','999999','9999999999')) as TotalGeralGeral from Caixa C inner join PlanoDeContas PC on (C.Cont"
    "a=PC.Id) where year(C.Data)=:Ano and PC.Tipo='SAIDAS' and C.OrdemDeLancamento<'9999999999' and C.OrdemDeLancamento not"
    " in ('000000','999999') group by C.Conta, PC.Conta, PC.Descricao, PC.Tipo order by ContaContabil";

// The chart's figures of the year :Ano, one row per month with movements (balance rows left out).
inline constexpr auto GraficoDoFluxoAnual =
    "Select month(Data) as Mes, Sum(Credito) as Receita, Sum(Debito) as Despesa from Caixa where year(Data)=:Ano and "
    "Coalesce(OrdemDeLancamento,'') not in ('000000','999999','9999999999') group by month(Data)";

} // namespace cv::finance::relatorios::consultas
