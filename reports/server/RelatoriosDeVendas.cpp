// The billing and sales reports' statements: the invoices of a period per day or month, each
// branch's freight month by month, and the client a report's CNPJ field names; their menu rows.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "registers/server/MenuDoModulo.h"

#include <algorithm>

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// The CNPJ pattern of the billing per period: the root (its first ten characters, eight digits
// with their dots) or the CNPJ itself, each followed by "%"; the text's own wildcards are not
// the user's to choose.
QString padraoDoCnpj(const Valores &v)
{
    // Example: with Agrupar marked, "12.345.678/0001-95" becomes "12.345.678%", which takes in the
    // whole root. Unmarked, it becomes "12.345.678/0001-95%", and a CNPJ typed in part matches by
    // its beginning.
    QString cnpj = v.texto(QStringLiteral("Cnpj")).trimmed();
    // The wildcards go before the cut to ten characters. In the other order a stray "%" would use
    // up one of the ten places and shorten the root.
    cnpj.remove(u'%').remove(u'_');
    return (v.marca(QStringLiteral("Agrupar")) ? cnpj.left(10) : cnpj) + u'%';
}

// One row comes back for each month, or each day, of the period that has invoices not cancelled.
// No client is in the grouping, so cliente and nomecliente are separate maxima over the group and
// name the client surely only where the group holds a single one. The result column is billed less
// discount and rebilled: 1250 with a discount of 50 and nothing rebilled gives 1200.
Consulta faturamentoPorPeriodo(const Valores &v)
{
    // Tipo is declared as free text, not as a choice, so whatever differs from ANALITICO gives the
    // monthly grouping. There the column dia holds the day of the month's last invoice.
    const bool porDia = v.texto(QStringLiteral("Tipo")) == QLatin1String("ANALITICO");
    const QString dia = porDia ? QStringLiteral(", day(CR.Emissao)") : QString();
    Consulta c;
    c.sql = QStringLiteral("Select Max(CR.Cnpj) as cliente, Max(Cli.RazaoSocial) as nomecliente, day(Max(CR.Emissao)) as dia, "
                           "month(Max(CR.Emissao)) as mes, year(Max(CR.Emissao)) as ano, Coalesce(Sum(CR.ValorDaFatura), 0) as valorfaturado, "
                           "Coalesce(Sum(CR.Desconto), 0) as desconto, Coalesce(Sum(CR.Refaturado), 0) as refaturado, "
                           "Coalesce(Sum(CR.ValorDaFatura), 0) - (Coalesce(Sum(CR.Desconto), 0) + Coalesce(Sum(CR.Refaturado), 0)) as resultado "
                           "from CONTARECEBER CR inner join CLIENTE Cli on (Cli.Cnpj=CR.Cnpj) where CR.SituacaoDaFatura<>'CANCELADA' "
                           "and CR.Emissao>=:PeriodoInicio and CR.Emissao<:PeriodoFim");
    // The condition and its bound value are added together. A placeholder left without its value,
    // or a value without its placeholder, would break the statement.
    if (v.tem(QStringLiteral("Cnpj"))) {
        c.sql += QStringLiteral(" and CR.Cnpj like :Cnpj");
        c.liga(QStringLiteral("Cnpj"), padraoDoCnpj(v));
    }
    // arg replaces both %1 marks with the same text, so grouping and order stay alike; for months
    // both vanish. It works on this literal alone, before the text is appended, and leaves the
    // rest of the SQL untouched.
    c.sql += QStringLiteral(" Group by year(CR.Emissao), month(CR.Emissao)%1 Order by year(CR.Emissao), month(CR.Emissao)%1").arg(dia);
    // The period is half open: an invoice exactly at the start counts, one exactly at the end does
    // not. The end bound therefore has to be the moment after the last day wanted.
    c.liga(QStringLiteral("PeriodoInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("PeriodoFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    return c;
}

// Each branch's freight month by month in a year, every bill by the branch that entered it, by its
// Sigla: one grouped pass of conditional sums, a month without bills null.
Consulta faturamentoMensalAno(const Valores &v)
{
    // toInt yields 0 and clears the flag for text that is no number, so both the flag and the
    // range are tested. The upper limit of 9998 keeps the following year, used as the end bound,
    // within four digits.
    bool numero = false;
    const int ano = v.texto(QStringLiteral("Ano")).trimmed().toInt(&numero);
    if (!numero || ano < 1 || ano > 9998)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Opção Ano do relatório: ano inválido"));
    // For m = 3 the first arg fills in the month number and the second the column name taken from
    // MesesDoAno. The Case has no else, so a month without bills sums nothing but nulls and stays
    // null instead of 0.
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QStringLiteral("Sum(Case when month(Cnh.DataDeEmissao)=%1 then Cnh.FreteTotal end) as %2").arg(m).arg(QLatin1String(MesesDoAno[m - 1]));
    Consulta c;
    // The inner join leaves out bills whose entering branch is not in FILIAL. Rows are grouped by
    // Sigla alone, so branches sharing one Sigla would be summed into one row.
    c.sql = QStringLiteral("Select Fil.Sigla, %1 from CONHECIMENTO Cnh inner join FILIAL Fil on (Fil.Filial=Cnh.FilialLancamento) "
                           "where Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim Group by Fil.Sigla Order by Fil.Sigla")
                .arg(meses.join(QLatin1String(", ")));
    // The month columns test the month number and not the year, so these two bounds are what keep
    // other years out. For 2024 they run from 1 January 2024 up to, and without, 1 January 2025.
    c.liga(QStringLiteral("Inicio"), QDateTime(QDate(ano, 1, 1), QTime(0, 0)), FieldType::DateTime);
    c.liga(QStringLiteral("Fim"), QDateTime(QDate(ano + 1, 1, 1), QTime(0, 0)), FieldType::DateTime);
    return c;
}

// The ranking's receivables of a period, cancelled ones never: every company ("%"), whatever
// branch the screen shows; the period's net result and each client's sums.
constexpr auto FiltroDoRanking = " from CONTARECEBER CR where CR.Emissao>=:DataInicial and CR.Emissao<:DataFinal and CR.Empresa like :Empresa "
                                 "and CR.SituacaoDaFatura<>'CANCELADA'";

// An aggregate without Group by returns one row even when no invoice matches, and Coalesce turns
// its nulls into 0, so an empty period gives a total of 0.
Consulta rankingTotal(const Valores &v)
{
    Consulta c{QStringLiteral("Select Coalesce(Sum(CR.ValorDaFatura), 0) - (Coalesce(Sum(CR.Desconto), 0) + Coalesce(Sum(CR.Refaturado), 0)) as total") +
                   QLatin1String(FiltroDoRanking),
               {}};
    // The three names bound here are the placeholders of FiltroDoRanking. rankingDosClientes takes
    // these values over unchanged, so a placeholder added to the filter has to be bound here to
    // serve both statements.
    c.liga(QStringLiteral("DataInicial"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("DataFinal"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    // The pattern "%" matches every Empresa that is not null, which keeps the condition in the
    // filter without narrowing it.
    c.liga(QStringLiteral("Empresa"), QStringLiteral("%"));
    return c;
}

// Calling rankingTotal first brings its bound values along; just the SQL is then replaced. Both
// statements so cover the same period and companies, and the client rows can be set against the
// total.
Consulta rankingDosClientes(const Valores &v)
{
    Consulta c = rankingTotal(v);
    // The client join is put in by replacing the text " CR where" in the shared filter. If that
    // text is reworded there, the replacement does nothing and Cli is unknown to the statement.
    // The having clause drops clients whose billed sum is not above 0, though their discounts
    // still count in rankingTotal. There is no Order by, so nothing may rely on the sequence of
    // the rows.
    c.sql = QStringLiteral("Select CR.Cnpj as cnpj, Cli.RazaoSocial as nomecliente, Coalesce(Sum(CR.ValorDaFatura), 0) as valorfaturado, "
                           "Coalesce(Sum(CR.Desconto), 0) as desconto, Coalesce(Sum(CR.Refaturado), 0) as refaturado, "
                           "Coalesce(Sum(CR.ValorDaFatura), 0) - (Coalesce(Sum(CR.Desconto), 0) + Coalesce(Sum(CR.Refaturado), 0)) as Resultado") +
            QString::fromLatin1(FiltroDoRanking).replace(QLatin1String(" CR where"), QLatin1String(" CR inner join CLIENTE Cli on (Cli.Cnpj=CR.Cnpj) where")) +
            QStringLiteral(" Group by CR.Cnpj, Cli.RazaoSocial having Coalesce(Sum(CR.ValorDaFatura), 0)>0");
    return c;
}

// The bills of the sales per seller: each bill's seller is its payer's link at the bill's branch,
// the seller matched by its code alone (at every branch); cancelled bills count.
constexpr auto JuncoesDasVendas = " from CONHECIMENTO C left join CLIENTE Tom on (C.CnpjResponsavelPeloFrete=Tom.Cnpj) "
                                  "inner join ClienteVendedor CV on (C.CnpjResponsavelPeloFrete=CV.Cnpj and C.FilialLancamento=CV.Filial) "
                                  "inner join VENDEDOR V on (V.Vendedor=CV.Vendedor) left join FILIAL F on (C.FilialLancamento=F.Filial) "
                                  "where C.DataDeEmissao>=:Inicio and C.DataDeEmissao<:Fim";

// Both forms of the report share the joins and the filter built here and differ in columns,
// grouping and where the series are tested. The inner join on ClienteVendedor leaves out a bill
// whose payer has no seller at the bill's branch.
Consulta vendasPorVendedor(const Valores &v)
{
    Consulta c;
    QString filtro = QLatin1String(JuncoesDasVendas);
    // Without a branch the bills of all branches are read, and the rows still stay apart by
    // FilialLancamento, which leads the order in both forms.
    if (v.tem(QStringLiteral("Filial"))) {
        filtro += QStringLiteral(" and C.FilialLancamento=:FilialLancamento");
        c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
    }
    if (v.tem(QStringLiteral("Vendedor"))) {
        filtro += QStringLiteral(" and V.Vendedor=:Vendedor");
        c.liga(QStringLiteral("Vendedor"), v.texto(QStringLiteral("Vendedor")).trimmed());
    }
    c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    // The returned text is put straight after "in" by whichever form is built below: in the where
    // clause of the detailed one, in the having clause of the summed one.
    const QString series = c.emLista(v.lista(QStringLiteral("Series")), QStringLiteral("Serie"));
    // The accented text must equal the choice declared for Tipo in declaraRelatoriosDeVendas; a
    // different spelling would fall through to the summed form. Example: one seller has a UNI bill
    // of 320 and a MINUTA bill of 80 at the same branch and moment, and just UNI is checked. The
    // detailed form lists the bill of 320; the summed form gives one row with QtdeCte 2 and
    // FreteTotal 400.
    if (v.texto(QStringLiteral("Tipo")) == QString::fromUtf8("Analítico")) {
        c.sql = QStringLiteral("Select C.FilialLancamento, V.Vendedor, C.DataDeEmissao, C.Controle, C.Conhecimento, C.SerieDoConhecimento, "
                               "C.CnpjResponsavelPeloFrete, Tom.RazaoSocial, Tom.Cidade, Tom.Uf, C.Volumes, C.Peso, C.PesoCubado, C.ValorDaNota, "
                               "C.FreteTotal, CV.Comissao, F.Sigla, V.Nome") +
                filtro + QStringLiteral(" and C.SerieDoConhecimento in %1 Order by C.FilialLancamento, V.Vendedor, C.DataDeEmissao, C.Controle").arg(series);
        return c;
    }
    // A seller's moment at a branch: every bill of his payers then, of any series, once one of
    // them is of a checked series.
    c.sql = QStringLiteral("Select C.FilialLancamento, Max(F.Sigla) as Sigla, V.Vendedor, Max(V.Nome) as Nome, C.DataDeEmissao, "
                           "Count(*) as QtdeCte, Sum(C.Volumes) as Volumes, Sum(C.Peso) as Peso, Sum(C.PesoCubado) as PesoCubado, "
                           "Sum(C.ValorDaNota) as ValorDaNota, Sum(C.FreteTotal) as FreteTotal") +
            filtro +
            QStringLiteral(" Group by C.FilialLancamento, V.Vendedor, C.DataDeEmissao "
                           "having Sum(Case when C.SerieDoConhecimento in %1 then 1 else 0 end)>0 "
                           "Order by C.FilialLancamento, V.Vendedor, C.DataDeEmissao")
                .arg(series);
    return c;
}

// The seller's clients of the maintenance map with the freight of every bill they paid in each
// month of the year, cancelled ones included; a month without bills null.
Consulta mapaDeManutencao(const Valores &v)
{
    // The length is tested along with the digits, so "24" and "20a4" are both refused before any
    // SQL is built.
    const QString ano = v.texto(QStringLiteral("Ano")).trimmed();
    if (ano.size() != 4 || !std::all_of(ano.begin(), ano.end(), [](QChar ch) { return ch.isDigit(); }))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Informe o ano com quatro dígitos."));
    // These become the column names of the result, "Marco" without its cedilla. Changing one
    // changes the field that a reader of the result has to ask for.
    static const char *const meses[] = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    QStringList colunas;
    for (int m = 1; m <= 12; ++m)
        colunas << QStringLiteral("Sum(Case when month(Cnh.DataDeEmissao)=%1 then Cnh.FreteTotal end) as %2").arg(m).arg(QLatin1String(meses[m - 1]));
    Consulta c;
    // The date limits stand in the left join's condition and not in the where clause, so a client
    // without bills in the year keeps its row with twelve nulls; in the where clause they would
    // remove it. The seller is matched by branch and code, but bills are joined by payer alone. A
    // payer with 400 at branch 01 and 150 at branch 02 in one month therefore shows 550, whichever
    // branch the seller belongs to.
    c.sql = QStringLiteral("Select Cli.RazaoSocial, Cli.Cnpj, Ven.Nome as Vendedor, %1 from CLIENTE Cli "
                           "inner join ClienteVendedor CliVen on (CliVen.Cnpj=Cli.Cnpj) "
                           "inner join VENDEDOR Ven on (Ven.Filial=CliVen.Filial and Ven.Vendedor=CliVen.Vendedor) "
                           "left join CONHECIMENTO Cnh on (Cnh.CnpjResponsavelPeloFrete=Cli.Cnpj and Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim) "
                           "where Ven.Filial=:Filial and Ven.Vendedor=:Vendedor "
                           "Group by Cli.Cnpj, Cli.RazaoSocial, Ven.Nome Order by Cli.RazaoSocial, Cli.Cnpj")
                .arg(colunas.join(QLatin1String(", ")));
    const int a = ano.toInt();
    c.liga(QStringLiteral("Inicio"), QDateTime(QDate(a, 1, 1), QTime(0, 0)), FieldType::DateTime);
    c.liga(QStringLiteral("Fim"), QDateTime(QDate(a + 1, 1, 1), QTime(0, 0)), FieldType::DateTime);
    c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
    c.liga(QStringLiteral("Vendedor"), v.texto(QStringLiteral("Vendedor")).trimmed());
    return c;
}

// The yearly sales analysis: each payer's printed bills of the year by issuing branch and series,
// month by month, in one grouped pass. A month cell and the total count every printed bill of the
// payer, branch and series in that month of the year whatever its freight type; the period's
// dates and the CIF/FOB choice only decide who is listed (a bill of the choice in the period).
Consulta analiseAnualVendas(const Valores &v)
{
    // The checked range also keeps ano + 1, used below as the end bound, a valid year.
    bool numero = false;
    const int ano = v.texto(QStringLiteral("Ano")).trimmed().toInt(&numero);
    if (!numero || ano < 1900 || ano > 3000)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Opção Ano do relatório: ano inválido"));
    const QString periodo = v.texto(QStringLiteral("Periodo"));
    // The whole year is the starting value and stays when the name is not found in
    // PeriodosDaAnalise. The declared choices come from the same table, so a period added there
    // reaches both the option and this loop.
    int primeiro = 1, ultimo = 12;
    for (const PeriodoDaAnalise &p : PeriodosDaAnalise)
        if (periodo == QLatin1String(p.nome)) {
            primeiro = p.primeiroMes;
            ultimo = p.ultimoMes;
        }
    // The seller layout is chosen by the period's name itself. It adds the seller's columns,
    // joins, grouping and order, and those pieces must be switched on together, since each of them
    // refers to CV or V.
    const bool porVendedor = periodo == QLatin1String("Vendedor");
    // The suffixes form the column names, such as VendasJan or VendasSep, and are kept exactly as
    // written. Just the months of the period become columns: with months 4 to 6 these are
    // VendasAbr, VendasMai and VendasJun.
    static const char *const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dez"};
    QStringList colunas{QStringLiteral("C.FilialLancamento as Filiallancamento"), QStringLiteral("F.Sigla"), QStringLiteral("C.CnpjResponsavelPeloFrete"),
                        QStringLiteral("Cli.RazaoSocial"), QStringLiteral("Cli.Cidade"), QStringLiteral("Cli.Uf")};
    if (porVendedor)
        colunas << QStringLiteral("CV.Vendedor") << QStringLiteral("CV.Comissao") << QStringLiteral("V.Nome");
    for (int m = primeiro; m <= ultimo; ++m)
        colunas << QStringLiteral("Sum(Case when month(C.DataDeEmissao)=%1 then C.FreteTotal end) as Vendas%2").arg(m).arg(QLatin1String(meses[m - 1]));
    // The total takes the same months as the cells, although the statement reads the whole year,
    // so it equals the sum of the cells shown. The contact is a subquery with Min and not a join:
    // a client with several business phones would otherwise have each bill counted once per phone.
    colunas << QStringLiteral("Sum(Case when month(C.DataDeEmissao)>=%1 and month(C.DataDeEmissao)<=%2 then C.FreteTotal end) as TotGeral").arg(primeiro).arg(ultimo)
            << QStringLiteral("(Select Min(CC.Contato) from CLIENTECONTATO CC where CC.Cnpj=Cli.Cnpj and CC.TipoDeContato='TELEFONE COMERCIAL') as Contato");
    Consulta c;
    c.sql = QStringLiteral("Select ") + colunas.join(QStringLiteral(", ")) +
            QStringLiteral(" from CONHECIMENTO C left join CLIENTE Cli on (C.CnpjResponsavelPeloFrete=Cli.Cnpj) left join FILIAL F on (C.FilialLancamento=F.Filial)");
    // The seller comes from the client's own branch, Cli.Filial, not from the branch of the bill
    // as in vendasPorVendedor. Left joins keep payers without a seller in the list, with the
    // seller's columns null.
    if (porVendedor)
        c.sql += QStringLiteral(" left join ClienteVendedor CV on (CV.Filial=Cli.Filial and CV.Cnpj=Cli.Cnpj) "
                                "left join VENDEDOR V on (V.Filial=CV.Filial and V.Vendedor=CV.Vendedor)");
    // Here stand just the conditions that may remove bills from the sums. The period and the
    // CIF/FOB choice must stay out of this clause, as bills outside the choice still count in the
    // cells; the having clause below applies them.
    c.sql += QStringLiteral(" where C.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and C.DataDeEmissao>=:AnoInicio and C.DataDeEmissao<:AnoFim");
    c.liga(QStringLiteral("AnoInicio"), QDateTime(QDate(ano, 1, 1), QTime(0, 0)), FieldType::DateTime);
    c.liga(QStringLiteral("AnoFim"), QDateTime(QDate(ano + 1, 1, 1), QTime(0, 0)), FieldType::DateTime);
    if (v.tem(QStringLiteral("Filial"))) {
        c.sql += QStringLiteral(" and C.FilialLancamento=:FilialLancamento");
        c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
    }
    // TODAS is the declared choice that stands for no filter. Even then the series stays in the
    // grouping.
    if (v.texto(QStringLiteral("Serie")) != QLatin1String("TODAS")) {
        c.sql += QStringLiteral(" and C.SerieDoConhecimento=:SerieDoConhecimento");
        c.liga(QStringLiteral("SerieDoConhecimento"), v.texto(QStringLiteral("Serie")));
    }
    // With Base marked, "12.345.678/0001-95" is searched as "12.345.678%" and finds every payer of
    // that root. Unmarked, the comparison is by equality: a CNPJ typed in part finds nothing, and
    // wildcards have no effect, so they need no removal.
    if (v.tem(QStringLiteral("Cnpj"))) {
        QString cnpj = v.texto(QStringLiteral("Cnpj")).trimmed();
        if (v.marca(QStringLiteral("Base"))) {
            // the root as the field stores it, its own wildcards not the user's
            cnpj = cnpj.remove(u'%').remove(u'_').left(10) + u'%';
            c.sql += QStringLiteral(" and C.CnpjResponsavelPeloFrete like :Cnpj");
        } else {
            c.sql += QStringLiteral(" and C.CnpjResponsavelPeloFrete=:Cnpj");
        }
        c.liga(QStringLiteral("Cnpj"), cnpj);
    }
    // The filter depends on the CV join, which exists just in the seller layout; a seller given
    // with another period is ignored. With the filter on, payers without a seller drop out despite
    // the left join.
    if (porVendedor && v.tem(QStringLiteral("Vendedor"))) {
        c.sql += QStringLiteral(" and CV.Vendedor=:Vendedor");
        c.liga(QStringLiteral("Vendedor"), v.texto(QStringLiteral("Vendedor")).trimmed());
    }
    // SerieDoConhecimento is grouped but not selected, so a payer with bills of two series at a
    // branch gets two rows with no column telling them apart. Cli.Cnpj is here for the contact
    // subquery, which refers to it.
    c.sql += QStringLiteral(" Group by C.FilialLancamento, F.Sigla, C.CnpjResponsavelPeloFrete, Cli.RazaoSocial, Cli.Cidade, Cli.Uf, Cli.Cnpj, C.SerieDoConhecimento");
    if (porVendedor)
        c.sql += QStringLiteral(", CV.Vendedor, CV.Comissao, V.Nome");
    // listed: a payer with a bill of the choice within the period's whole days
    QString listado = QStringLiteral("C.DataDeEmissao>=:Inicio and C.DataDeEmissao<:Fim");
    // Example with months 4 to 6 and FOB chosen: a payer has a CIF bill of 100 in April and a FOB
    // bill of 50 in May. The May bill gets the payer listed; the April cell still shows 100 and
    // the total 150. A payer with CIF bills alone is not listed.
    if (v.texto(QStringLiteral("CifFob")) != QLatin1String("TODOS")) {
        listado += QStringLiteral(" and C.CifFob=:CifFob");
        c.liga(QStringLiteral("CifFob"), v.texto(QStringLiteral("CifFob")));
    }
    c.sql += QStringLiteral(" having Sum(Case when %1 then 1 else 0 end)>0").arg(listado);
    c.sql += porVendedor ? QStringLiteral(" Order by CV.Vendedor, Cli.RazaoSocial, C.FilialLancamento, C.CnpjResponsavelPeloFrete")
                         : QStringLiteral(" Order by C.FilialLancamento, Cli.RazaoSocial, C.CnpjResponsavelPeloFrete");
    // These bounds serve the having clause, while AnoInicio and AnoFim serve the where clause.
    // They are bound after it, which is fine because values go by name and not by position.
    c.liga(QStringLiteral("Inicio"), QDateTime(QDate(ano, primeiro, 1), QTime(0, 0)), FieldType::DateTime);
    // Adding a month to the first of the last month carries over the year's end: ultimo 12 gives 1
    // January of the next year, where a month number of 13 would be an invalid date.
    c.liga(QStringLiteral("Fim"), QDateTime(QDate(ano, ultimo, 1).addMonths(1), QTime(0, 0)), FieldType::DateTime);
    return c;
}

} // namespace

// Each entry ties a report's name to the screens it belongs to, a provider, its options and the
// function that builds the statement. The builders read the options by these same texts, so an
// option renamed here must be renamed in its builder too.
void declaraRelatoriosDeVendas()
{
    const QStringList vendas{QLatin1String(TelaVendasPorVendedor)};
    // The two texts of Tipo are compared literally in vendasPorVendedor, which tests for the
    // detailed one and treats the other as the default.
    declaraRelatorio({QStringLiteral("VendasPorVendedor"), vendas, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Tipo"), T::Escolha, true, {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")}},
                       {QStringLiteral("Filial"), T::Filial, false, {}, true},
                       {QStringLiteral("Vendedor"), T::Texto, false},
                       {QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia},
                       {QStringLiteral("Series"), T::Lista}},
                      vendasPorVendedor});
    // every seller, the password never among what a list serves
    declaraRelatorio({QStringLiteral("VendedoresPorNome"), vendas, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          return Consulta{QStringLiteral("Select Filial, Vendedor, Nome from VENDEDOR Order By Nome, Vendedor"), {}};
                      }});
    // The names are taken from the table that analiseAnualVendas searches, so each period offered
    // has its months there.
    QStringList periodos;
    for (const PeriodoDaAnalise &p : PeriodosDaAnalise)
        periodos << QLatin1String(p.nome);
    const QStringList analise{QLatin1String(TelaAnaliseAnualVendas)};
    declaraRelatorio({QStringLiteral("AnaliseAnualVendas"), analise, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Periodo"), T::Escolha, true, periodos},
                       {QStringLiteral("Filial"), T::Filial, false, {}, true},
                       {QStringLiteral("Serie"), T::Escolha, true, {QStringLiteral("TODAS"), QStringLiteral("UNI"), QStringLiteral("MINUTA")}},
                       {QStringLiteral("Ano"), T::Texto},
                       {QStringLiteral("CifFob"), T::Escolha, true, {QStringLiteral("TODOS"), QStringLiteral("CIF"), QStringLiteral("FOB")}},
                       {QStringLiteral("Cnpj"), T::Texto, false},
                       {QStringLiteral("Base"), T::Marca},
                       {QStringLiteral("Vendedor"), T::Texto, false}},
                      analiseAnualVendas});
    declaraRelatorio({QStringLiteral("VendedoresDaAnalise"), analise, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          return Consulta{QStringLiteral("Select Vendedor, Nome from VENDEDOR Order By Vendedor"), {}};
                      }});
    const QStringList mapa{QLatin1String(TelaManutencaoClientes)};
    // The list is limited to one branch because the map's statement looks for the seller by branch
    // and code together; a seller of another branch would give an empty map.
    declaraRelatorio({QStringLiteral("VendedoresDaFilial"), mapa, QLatin1String(ProviderAuxiliar), {{QStringLiteral("Filial"), T::Filial, true, {}, true}},
                      [](const Valores &v) {
                          Consulta c{QStringLiteral("Select Filial, Vendedor, Nome from VENDEDOR where Filial=:Filial Order By Vendedor"), {}};
                          c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
                          return c;
                      }});
    declaraRelatorio({QStringLiteral("MapaDeManutencao"), mapa, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Filial"), T::Filial, true, {}, true}, {QStringLiteral("Vendedor"), T::Texto, false}, {QStringLiteral("Ano"), T::Texto}},
                      mapaDeManutencao});
    // Both ranking reports take this one list of options, so the total and the client rows are
    // asked for with the same period fields.
    const QList<Opcao> periodo{{QStringLiteral("Inicio"), T::Dia}, {QStringLiteral("Fim"), T::UltimoDia}};
    declaraRelatorio({QStringLiteral("RankingTotal"), {QLatin1String(TelaRankingFaturamento)}, QLatin1String(ProviderAuxiliar), periodo, rankingTotal});
    declaraRelatorio({QStringLiteral("RankingFaturamento"), {QLatin1String(TelaRankingFaturamento)}, QLatin1String(ProviderDasLinhas), periodo,
                      rankingDosClientes});
    declaraRelatorio({QStringLiteral("FaturamentoMensalAno"), {QLatin1String(TelaFaturamentoMensalAno)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Ano"), T::Texto}}, faturamentoMensalAno});
    const QStringList faturamento{QLatin1String(TelaFaturamentoPorPeriodo)};
    // Inicio and Fim reach the statement as PeriodoInicio and PeriodoFim; the builder does the
    // renaming.
    declaraRelatorio({QStringLiteral("FaturamentoPorPeriodo"), faturamento, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia},
                       {QStringLiteral("Cnpj"), T::Texto, false},
                       {QStringLiteral("Agrupar"), T::Marca},
                       {QStringLiteral("Tipo"), T::Texto}},
                      faturamentoPorPeriodo});
    // the client a report's CNPJ field names
    declaraRelatorio({QStringLiteral("ClienteDoRelatorio"), {QLatin1String(TelaFaturamentoPorPeriodo), QLatin1String(TelaClientePorCidade), QLatin1String(TelaAnaliseAnualVendas)},
                      QLatin1String(ProviderAuxiliar), {{QStringLiteral("Cnpj"), T::Texto}}, [](const Valores &v) {
                          // The CNPJ is compared by equality and as it was given, with no trimming
                          // and no root search, so it has to be complete and formatted as in the
                          // table.
                          Consulta c{QStringLiteral("Select Cnpj, RazaoSocial from CLIENTE where Cnpj=:Cnpj"), {}};
                          c.liga(QStringLiteral("Cnpj"), v.texto(QStringLiteral("Cnpj")));
                          return c;
                      }});
}

void semeiaMenuDeVendas(db::Connection &c)
{
    // The last value of each row is the same screen constant the reports above are declared for.
    // That is what joins a menu entry to its reports, so the two must change together.
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"2848", "0550", "Faturamento por Período", "001.048", TelaFaturamentoPorPeriodo},
        {"2849", "0550", "Rel Faturamento Mensal/Ano (Fatura)", "001.049", TelaFaturamentoMensalAno},
        {"2930", "0550", "Ranking - Faturamento por Cliente", "001.093", TelaRankingFaturamento},
        {"2931", "0550", "Vendas Diária por Vendedor", "001.094", TelaVendasPorVendedor},
        {"2932", "0550", "Mapa de Manuteção de Clientes", "001.095", TelaManutencaoClientes},
        {"2933", "0550", "Relatorio de Gerencimaneto de Venda Anual", "001.096", TelaAnaliseAnualVendas},
    });
}

} // namespace cv::reports::server

namespace {

using namespace cv;

// The sales reports out of the box: seller 001 of branch 01 with the demo payer (at both
// branches) and a client that ships nothing, printed bills of two series in three months of this
// year at both branches, one cancelled, and invoices of a second company for two clients, one
// cancelled. The invoices are the second company's and the bills' numbers lie below the demo's
// own, so no counter of the first company moves.
void semeiaDemoDasVendas(appserver::Server &, appserver::DbService *database)
{
    // Without a database service there is nothing to seed. The demo check that follows comes
    // before the transaction and the first write, so a database that is not a demo gets none of
    // these rows.
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    // All rows are written within this one transaction and committed at the end, so the reports do
    // not meet a half-seeded set.
    db::Transaction tx(*c);
    // No CLIENTE row is inserted here. The clients of these CNPJs, like the branches 01 and 02,
    // must already be there for the reports' joins to find them.
    const QString pagador = QStringLiteral("61.234.567/0001-17"), parado = QStringLiteral("45.678.901/0001-75"),
                  tecidos = QStringLiteral("33.445.566/0001-86"), distribuidora = QStringLiteral("45.789.123/0001-91");
    // The key is the code alone, without the branch, so a seller 001 at any branch counts as
    // present.
    db::insertIfMissing(*c, QStringLiteral("VENDEDOR"), {QStringLiteral("Vendedor")},
                        {QStringLiteral("Vendedor"), QStringLiteral("Filial"), QStringLiteral("Nome"), QStringLiteral("DeduzIcms"),
                         QStringLiteral("DeduzDesconto"), QStringLiteral("PagaAcrescimo")},
                        {QStringLiteral("001"), QStringLiteral("01"), QStringLiteral("ROBERTO DEMONSTRACAO VENDAS"), QStringLiteral("NAO"), QStringLiteral("NAO"),
                         QStringLiteral("NAO")});
    // The payer needs a link at branch 02 as well, because vendasPorVendedor joins the link at the
    // bill's branch; without it the bills of branch 02 would be missing there. The client that
    // ships nothing shows the map's row of twelve nulls.
    for (const auto &[filial, cnpj] : {std::pair{"01", pagador}, std::pair{"02", pagador}, std::pair{"01", parado}})
        db::insertIfMissing(*c, QStringLiteral("ClienteVendedor"), {QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Vendedor")},
                            {QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Vendedor"), QStringLiteral("Comissao")},
                            {QLatin1String(filial), cnpj, QStringLiteral("001"), 3.0});

    // three months of this year, two to four before the current one (the first three early in the
    // year), away from the recent weeks the other demo figures are read in
    const QDate hoje = QDate::currentDate();
    // In August this gives 4, so the bills fall in April, May and June; in May it gives 1. From
    // January to April it is 1 too, and the three months may then include the current one or later
    // ones. The largest value is 8, in December, so primeiro + 2 stays within the year.
    const int primeiro = hoje.month() >= 5 ? hoje.month() - 4 : 1;
    struct Conhecimento {
        const char *filial, *serie;
        // An offset of 0 to 2 from the first month, not a calendar month.
        int mes;
        double frete;
        bool cancelado;
    };
    // Rows with the same branch and offset share one moment of issue, which gives the summed sales
    // report groups with two series. The cancelled bill shows how the reports differ: the sales
    // per seller and the map count it, the yearly analysis does not.
    const Conhecimento conhecimentos[] = {
        {"01", "UNI", 0, 320.0, false},   {"01", "MINUTA", 0, 80.0, false}, {"02", "UNI", 0, 150.0, false},
        {"01", "UNI", 1, 410.5, false},   {"01", "MINUTA", 1, 95.0, false}, {"02", "UNI", 1, 175.0, false},
        {"02", "MINUTA", 1, 90.0, true},   {"01", "UNI", 2, 505.25, false},  {"02", "UNI", 2, 210.0, false},
        {"02", "MINUTA", 2, 60.0, false},
    };
    // The numbers follow the order of the array and are part of the key. A row put in the middle
    // would shift the later ones, and a database already seeded would keep its old bills under
    // those numbers; new rows belong at the end.
    int numero = 7301;
    for (const Conhecimento &k : conhecimentos) {
        // The first control is "000000007301", padded to twelve places; its last eight,
        // "00007301", serve as the bill's number.
        const QString controle = QStringLiteral("%1").arg(numero++, 12, 10, QLatin1Char('0'));
        // The day moves with the offset, from the 10th to the 12th, which exists in every month. A
        // bill already present is not inserted again, so a later start does not move its date.
        const QDateTime emissao(QDate(hoje.year(), primeiro + k.mes, 10 + k.mes), QTime(10, 0));
        db::insertIfMissing(*c, QStringLiteral("CONHECIMENTO"), {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                            {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Servico"), QStringLiteral("FilialOrigem"),
                             QStringLiteral("FilialDestino"), QStringLiteral("SerieDoConhecimento"), QStringLiteral("Conhecimento"),
                             QStringLiteral("DataDeCadastro"), QStringLiteral("DataDeEmissao"), QStringLiteral("CnpjRemetente"),
                             QStringLiteral("CnpjDestinatario"), QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("CifFob"),
                             QStringLiteral("Peso"), QStringLiteral("ValorDaNota"), QStringLiteral("FreteTotal"), QStringLiteral("Volumes"),
                             QStringLiteral("Usuario"), QStringLiteral("SituacaoDaImpressaoDoCtrc")},
                            {QLatin1String(k.filial), controle, QStringLiteral("01"), QLatin1String(k.filial), QStringLiteral("01"), QLatin1String(k.serie),
                             controle.right(8), emissao, emissao, pagador, tecidos,
                             pagador, QStringLiteral("CIF"), k.frete / 8, k.frete * 20, k.frete, 2, QStringLiteral("MASTER"),
                             k.cancelado ? QStringLiteral("CANCELADO") : QStringLiteral("DOCUMENTO IMPRESSO")});
        // as the billing demo leaves every printed bill of the demo branch: of its company and
        // released for billing (its seed runs before this one and would do it on a later start)
        if (QLatin1String(k.filial) == QLatin1String("01") && !k.cancelado) {
            // The condition on an empty Empresa keeps a company already set and makes repeating
            // the update on a later start harmless.
            c->exec(QStringLiteral("Update CONHECIMENTO set Empresa='01' where FilialLancamento='01' and Controle=:K and Coalesce(Empresa, '')=''"),
                    {data::Param{QStringLiteral("K"), controle}});
            db::insertIfMissing(*c, QStringLiteral("CONHECIMENTOAFATURAR"), {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                                {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDeBloqueio")},
                                {QStringLiteral("01"), controle, QStringLiteral("001")});
        }
    }

    struct Fatura {
        const char *numero;
        // A reference to one of the CNPJ strings declared at the top of the function. Those must
        // outlive the array, so a temporary cannot be used here.
        const QString &cnpj;
        // Days back from today, so an invoice may fall in the previous month or year.
        int dias;
        double valor, desconto;
        bool cancelada;
    };
    // For a period covering all three, these rows add 1250 - 50 = 1200 for the first client and
    // 640 for the second, 1840 to the ranking's total. The cancelled 5000 is far larger, so it
    // would stand out if a filter let it through.
    const Fatura faturas[] = {{"00007301", tecidos, 3, 1250.0, 50.0, false},
                              {"00007302", distribuidora, 10, 640.0, 0.0, false},
                              {"00007303", distribuidora, 12, 5000.0, 0.0, true}};
    // The billing address is counted by client and type before it is inserted, because the
    // insert's key includes the address itself: a client with a different address would otherwise
    // gain a second one. The second client comes up twice, and its second turn finds the address
    // already there.
    for (const Fatura &f : faturas) {
        const QDateTime emissao(hoje.addDays(-f.dias), QTime(10, 0));
        // The company is part of the key, so these numbers do not collide with invoices of the
        // same number and series in company 01. The rankings still include them, as their company
        // pattern is "%".
        db::insertIfMissing(*c, QStringLiteral("CONTARECEBER"), {QStringLiteral("Empresa"), QStringLiteral("Fatura"), QStringLiteral("SerieDaFatura")},
                            {QStringLiteral("Empresa"), QStringLiteral("Fatura"), QStringLiteral("SerieDaFatura"), QStringLiteral("Cnpj"),
                             QStringLiteral("Cadastro"), QStringLiteral("Emissao"), QStringLiteral("ValorDaFatura"), QStringLiteral("Desconto"),
                             QStringLiteral("Refaturado"), QStringLiteral("SituacaoImpressao"), QStringLiteral("SituacaoDaFatura")},
                            {QStringLiteral("02"), QLatin1String(f.numero), QStringLiteral("F01"), f.cnpj, emissao, emissao, f.valor, f.desconto, 0.0,
                             QStringLiteral("FATURA IMPRESSA"), f.cancelada ? QStringLiteral("CANCELADA") : QStringLiteral("ATIVA")});
        // every demo payer with an invoice has a billing address, as the billing demo gives them
        if (c->scalar(QStringLiteral("Select count(*) from ClienteContato where Cnpj=:C and TipoDeContato='E-MAIL FATURAMENTO'"),
                      {data::Param{QStringLiteral("C"), f.cnpj}})
                .toLongLong()
            == 0)
            db::insertIfMissing(*c, QStringLiteral("ClienteContato"), {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")},
                                {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")},
                                {f.cnpj, QStringLiteral("E-MAIL FATURAMENTO"), QStringLiteral("faturas@cliente-demonstracao.com.br"),
                                 QStringLiteral("faturas@cliente-demonstracao.com.br")});
    }
    // The commit must stay last, after the bills, their release for billing, the invoices and the
    // addresses, which belong together.
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_sales_demo, semeiaDemoDasVendas)
