// The four analyses' statements: the manifested bills per branch and city, one client's bills per
// city, each manifest's result and the branches' CIF and FOB figures of two periods; their menu
// rows.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "registers/server/MenuDoModulo.h"

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;
using data::Param;

// Names the first day of a period. The statements compare it with `>=`, so the bound moment itself
// belongs to the period.
Opcao dia(const char *nome) { return {QLatin1String(nome), T::Dia}; }
// Names the last day of a period, kept apart from `dia` because the statements compare this end
// with a strict `<`: the moment bound for it is itself outside the period. An option given the
// wrong one of the two types would shift the period's edge.
Opcao ultimoDia(const char *nome) { return {QLatin1String(nome), T::UltimoDia}; }

// Binds both ends of one period. Each name serves twice, as the option read from `v` and as the
// statement's parameter, so the text of the SQL and the declared options must use the same
// spelling. One call is enough for a statement that repeats `:Inicio` and `:Fim` in several
// places.
void periodo(Consulta &c, const Valores &v, const char *inicio, const char *fim)
{
    c.liga(QLatin1String(inicio), v.quando(QLatin1String(inicio)), FieldType::DateTime);
    c.liga(QLatin1String(fim), v.quando(QLatin1String(fim)), FieldType::DateTime);
}

// One side of the branch performance: the bills a manifest carried that its own branch issued
// (expedited, counted for the manifest's branch at the destination's city) or that another branch
// issued (received, counted for the destination at the city of the manifest's branch).
QString ladoDoDesempenho(bool expedida, bool filtra)
{
    // An aggregate that gives 0.00 instead of null when the bills of a group carry no freight. It
    // lands in one of pro_exp and pro_rec and again in pro_total, so that pro_total is the sum of
    // the other two after the outer query adds the sides.
    const QString frete = QStringLiteral("Coalesce(Sum(Cnh.FreteTotal), 0.00)");
    // %1 is at once the branch shown, the group key and the column the filter tests, while %6
    // picks the branch at the other end for the city. For a manifest from 01 to 02, a bill issued
    // by 01 counts as expedited for 01 at 02's city. If that bill goes on by a manifest from 02 to
    // 03, it also counts as received for 03 at 02's city. A bill therefore counts once per
    // manifest that carried it.
    return QStringLiteral("Select %1 as filial, Fil.Uf as uf, Fil.Cidade as cidade, %2 as pro_exp, %3 as pro_rec, %4 as pro_total, "
                          "Coalesce(Sum(Cnh.Volumes), 0) as tot_vol, Coalesce(Sum(Cnh.Peso), 0.00) as tot_peso, Count(Cnh.Controle) as qtd_ctrc "
                          "from VIAGEMMANIFESTO VM inner join VIAGEMMANIFESTOCONHECIMENTO VMC on (VMC.Filial=VM.Filial and "
                          "VMC.NumeroDaViagem=VM.NumeroDaViagem and VMC.Serie=VM.Serie and VMC.Manifesto=VM.Manifesto) "
                          "inner join CONHECIMENTO Cnh on (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle "
                          "and Cnh.FilialLancamento%5VM.Filial) left join FILIAL Fil on (Fil.Filial=%6) "
                          "where Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim%7 Group by %1, Fil.Uf, Fil.Cidade")
        .arg(expedida ? QStringLiteral("VM.Filial") : QStringLiteral("VM.FilialDestino"), expedida ? frete : QStringLiteral("0.00"),
             expedida ? QStringLiteral("0.00") : frete, frete, expedida ? QStringLiteral("=") : QStringLiteral("<>"),
             expedida ? QStringLiteral("VM.FilialDestino") : QStringLiteral("VM.Filial"),
             !filtra ? QString() : expedida ? QStringLiteral(" and VM.Filial=:Filial") : QStringLiteral(" and VM.FilialDestino=:Filial"));
}

// Stacks the two sides of `ladoDoDesempenho` and sums them again, so a branch with both expedited
// and received bills for one city comes out as a single row. A branch at 500.00 expedited and
// 200.00 received there shows pro_total 700.00.
Consulta desempenhoPorFilial(const Valores &v)
{
    // Decided once and used for the text of both sides and for the binding below, so `:Filial` is
    // bound exactly when the statement mentions it.
    const bool filtra = v.tem(QStringLiteral("Filial"));
    Consulta c;
    // `union all` matters: a plain union would drop one of two identical rows, which the sides can
    // give when the freight is zero and the volumes, weight and count agree, and the outer sums
    // would then fall short.
    c.sql = QStringLiteral("Select filial, uf, cidade, Sum(pro_exp) as pro_exp, Sum(pro_rec) as pro_rec, Sum(pro_total) as pro_total, "
                           "Sum(tot_vol) as tot_vol, Sum(tot_peso) as tot_peso, Sum(qtd_ctrc) as qtd_ctrc from (")
            + ladoDoDesempenho(true, filtra) + QStringLiteral(" union all ") + ladoDoDesempenho(false, filtra)
            + QStringLiteral(") L Group by filial, uf, cidade Order by filial, uf, cidade");
    periodo(c, v, "Inicio", "Fim");
    if (filtra)
        c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
    return c;
}

// One side of the client by city: the client as sender (per the recipient's city) or as recipient
// (per the sender's city); the other side's columns are zero.
QString ladoDoCliente(bool expedida)
{
    // Twelve columns come out of the loops, the six measures for exp and then the six for rec, in
    // the same order for either value of `expedida`. `union all` pairs columns by position, so the
    // two sides must keep this order in common.
    QStringList colunas;
    // A null column marks the measure that is counted rather than summed. The names are repeated
    // in `clientePorCidade`, so a measure added here needs its name there too.
    const std::pair<const char *, const char *> medidas[] = {{"pro", "Cnh.FreteTotal"},        {"vol", "Cnh.Volumes"},
                                                             {"pesocubado", "Cnh.PesoCubado"}, {"peso", "Cnh.Peso"},
                                                             {"ctrc", nullptr},                {"merc", "Cnh.ValorDaNota"}};
    for (const char *lado : {"exp", "rec"})
        for (const auto &[m, coluna] : medidas) {
            // True when the column belongs to the side being built. With `expedida` true, pro_exp
            // becomes `Coalesce(Sum(Cnh.FreteTotal), 0.00)` and pro_rec becomes `0`; with it
            // false, the two change places.
            const bool deste = (QLatin1String(lado) == QLatin1String("exp")) == expedida;
            const QString valor = !deste ? QStringLiteral("0") : coluna ? QStringLiteral("Coalesce(Sum(%1), 0.00)").arg(QLatin1String(coluna))
                                                                         : QStringLiteral("Count(Cnh.Controle)");
            colunas << valor + QStringLiteral(" as %1_%2").arg(QLatin1String(m), QLatin1String(lado));
        }
    // The client is fixed by one CNPJ column and the city comes from the party in the other. The
    // left join keeps bills whose other party has no CLIENTE row: they gather in a group with null
    // state and city. A bill on which the client is both sender and recipient enters both sides.
    return QStringLiteral("Select Cli.Uf as uf, Cli.Cidade as cidade, %1, Coalesce(Sum(Cnh.FreteTotal), 0.00) as pro_total, "
                          "Coalesce(Sum(Cnh.ValorDaNota), 0.00) as merc_total from CONHECIMENTO Cnh left join CLIENTE Cli on "
                          "(Cli.Cnpj=Cnh.%2) where Cnh.%3=:Cnpj and Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim "
                          "Group by Cli.Uf, Cli.Cidade")
        .arg(colunas.join(QLatin1String(", ")), expedida ? QStringLiteral("CnpjDestinatario") : QStringLiteral("CnpjRemetente"),
             expedida ? QStringLiteral("CnpjRemetente") : QStringLiteral("CnpjDestinatario"));
}

Consulta clientePorCidade(const Valores &v)
{
    // Builds the outer sums over the names `ladoDoCliente` gives its columns, for example
    // `Sum(pro_exp) as pro_exp`. The order here, measure first and then side, may differ from the
    // inner one because these columns are found by name.
    QStringList somas;
    for (const char *m : {"pro", "vol", "pesocubado", "peso", "ctrc", "merc"})
        for (const char *lado : {"exp", "rec"})
            somas << QStringLiteral("Sum(%1_%2) as %1_%2").arg(QLatin1String(m), QLatin1String(lado));
    Consulta c;
    c.sql = QStringLiteral("Select uf, cidade, %1, Sum(pro_total) as pro_total, Sum(merc_total) as merc_total from (")
                .arg(somas.join(QLatin1String(", ")))
            + ladoDoCliente(true) + QStringLiteral(" union all ") + ladoDoCliente(false)
            + QStringLiteral(") L Group by uf, cidade Order by uf, cidade");
    // One binding serves both sides: the first compares `:Cnpj` with the sender and the second
    // with the recipient.
    c.liga(QStringLiteral("Cnpj"), v.texto(QStringLiteral("Cnpj")));
    periodo(c, v, "Inicio", "Fim");
    return c;
}

// The bills of the row's manifest (`T`) or of its whole trip, by the bills' key.
constexpr auto BillsDoManifesto = "from VIAGEMMANIFESTOCONHECIMENTO T inner join %1 on (%2.FilialLancamento=T.FilialLancamento and "
                                  "%2.Controle=T.Controle) where T.Filial=VM.Filial and T.NumeroDaViagem=VM.NumeroDaViagem";
// Appended to `BillsDoManifesto`, which ends inside its where clause, to narrow the bills from the
// whole trip to the row's manifest. Without it a subselect gives a figure of the trip, the same on
// each manifest of that trip.
constexpr auto DoMesmoManifesto = " and T.Serie=VM.Serie and T.Manifesto=VM.Manifesto";

// The weight a manifest's share of the carrier's freight goes by: the cubed weight where there is one.
constexpr auto PesoDoRateio = "Case when %1.PesoCubado > 0 then %1.PesoCubado else Coalesce(%1.Peso, 0) end";

// Gives one row per manifest with its own sums beside the trip's, enough to split the carrier's
// freight: with tot_peso 250 and tot_peso_viagem 1000, the manifest stands for a quarter of
// frt_motorista_via. The trip's figures repeat on each of its manifests and must not be added up
// over the rows.
Consulta demonstrativo(const Valores &v)
{
    const auto doManifesto = [](const char *tabela, const char *alias) {
        return QString::fromLatin1(BillsDoManifesto).arg(QLatin1String(tabela), QLatin1String(alias));
    };
    Consulta c;
    // Subselects keep contracts, discounts and commissions out of the main join, where several
    // rows for one bill would repeat its freight in tot_prest. The weight expression falls to Peso
    // when PesoCubado is zero or null, and to 0 when both are null. The date test on Cnh sits in
    // the where clause, so a manifest without a bill in the period gives no row despite the left
    // joins; the trip's totals have no date test.
    c.sql = QStringLiteral("Select VM.Filial as filial, VM.NumeroDaViagem as numerodaviagem, VM.Serie as serie, VM.Manifesto as manifesto, "
                           "VM.FilialDestino as filialdestino, Fil.Sigla as siglafilialdestino, Coalesce(Sum(Cnh.FreteTotal), 0.00) as tot_prest, "
                           "Coalesce(Sum(%1), 0.00) as tot_peso, ")
                .arg(QString::fromLatin1(PesoDoRateio).arg(QStringLiteral("Cnh")))
            + QStringLiteral("(Select Coalesce(Sum(K.FreteTotal), 0.00) %1) as tot_prest_viagem, ").arg(doManifesto("CONHECIMENTO K", "K"))
            + QStringLiteral("(Select Coalesce(Sum(%1), 0.00) %2) as tot_peso_viagem, ")
                  .arg(QString::fromLatin1(PesoDoRateio).arg(QStringLiteral("K")), doManifesto("CONHECIMENTO K", "K"))
            + QStringLiteral("(Select Coalesce(Sum(L.Credito), 0.00) - Coalesce(Sum(L.Debito), 0.00) from CONTRATODEFRETE CF inner join "
                             "CONTRATODEFRETELANCAMENTO L on (L.Filial=CF.Filial and L.Controle=CF.Controle) where CF.FilialViagem=VM.Filial "
                             "and CF.NumeroDaViagem=VM.NumeroDaViagem) as frt_motorista_via, "
                             "Coalesce(Sum(Cnh.FreteIcmsIss), 0.00) as vlr_imposto, ")
            + QStringLiteral("(Select Coalesce(Sum(D.ValorDoDesconto), 0.00) %1%2) as desconto, ")
                  .arg(doManifesto("DESCONTO D", "D"), QLatin1String(DoMesmoManifesto))
            // the commission of the same bills the row sums, without letting its rows multiply them
            + QStringLiteral("(Select Coalesce(Sum(F.ValorDoFrete), 0.00) %1%2 and exists (Select 1 from CONHECIMENTO K where "
                             "K.FilialLancamento=T.FilialLancamento and K.Controle=T.Controle and K.DataDeEmissao>=:Inicio and "
                             "K.DataDeEmissao<:Fim)) as comissao ")
                  .arg(doManifesto("CONHECIMENTOFRETE F", "F"), QLatin1String(DoMesmoManifesto))
            + QStringLiteral("from VIAGEMMANIFESTO VM left join FILIAL Fil on (Fil.Filial=VM.FilialDestino) "
                             "left join VIAGEMMANIFESTOCONHECIMENTO VMC on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem "
                             "and VMC.Serie=VM.Serie and VMC.Manifesto=VM.Manifesto) left join CONHECIMENTO Cnh on "
                             "(Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle) "
                             "where VM.Filial=:Filial and Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim");
    // Has to come before the grouping is appended, since the condition extends the where clause.
    if (v.tem(QStringLiteral("FilialDestino"))) {
        c.sql += QStringLiteral(" and VM.FilialDestino=:FilialDestino");
        c.liga(QStringLiteral("FilialDestino"), v.texto(QStringLiteral("FilialDestino")));
    }
    c.sql += QStringLiteral(" Group by VM.Filial, VM.NumeroDaViagem, VM.Serie, VM.Manifesto, VM.FilialDestino, Fil.Sigla");
    c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
    periodo(c, v, "Inicio", "Fim");
    return c;
}

// One part of the gross margin: the bills of the branch as their origin ("EXP") or their
// destination ("REC"), each measure summed for the bills of its kind and period in one pass.
QString parteDaMargem(bool expedida, bool filtra)
{
    // The branch column that decides everything on this side: it is selected, grouped, tested for
    // null and, when asked, filtered.
    const QString filial = expedida ? QStringLiteral("Cnh.FilialOrigem") : QStringLiteral("Cnh.FilialDestino");
    QStringList colunas;
    const std::pair<const char *, const char *> medidas[] = {{"frete", "Cnh.FreteTotal"}, {"vol", "Cnh.Volumes"}, {"peso", "Cnh.Peso"},
                                                             {"ctrc", "1"}};
    // Four measures, two freight kinds and two periods make sixteen columns, such as frete_cif_ant
    // or ctrc_fob_atu. The ctrc measure sums the constant 1, which counts the bills that meet the
    // condition. A bill whose CifFob is neither CIF nor FOB adds to none of them.
    for (const auto &[m, coluna] : medidas)
        for (const char *tipo : {"cif", "fob"})
            for (const auto &[p, inicio, fim] : {std::tuple{"ant", "PeriodoAnteriorInicio", "PeriodoAnteriorFim"},
                                                 std::tuple{"atu", "PeriodoAtualInicio", "PeriodoAtualFim"}})
                colunas << QStringLiteral("Coalesce(Sum(Case when Cnh.CifFob='%1' and Cnh.DataDeEmissao>=:%2 and Cnh.DataDeEmissao<:%3 "
                                          "then %4 else 0 end), 0) as %5_%6_%7")
                               .arg(QString::fromLatin1(tipo).toUpper(), QLatin1String(inicio), QLatin1String(fim), QLatin1String(coluna),
                                    QLatin1String(m), QLatin1String(tipo), QLatin1String(p));
    // The where clause only narrows the bills read; the conditions inside the sums assign them to
    // a period. If the periods overlap, a bill in both is read once and counted in the ant and the
    // atu columns alike.
    return QStringLiteral("Select %1 as filial, '%2' as tipo, %3 from CONHECIMENTO Cnh where %1 is not null and "
                          "((Cnh.DataDeEmissao>=:PeriodoAnteriorInicio and Cnh.DataDeEmissao<:PeriodoAnteriorFim) or "
                          "(Cnh.DataDeEmissao>=:PeriodoAtualInicio and Cnh.DataDeEmissao<:PeriodoAtualFim))%4 Group by %1")
        .arg(filial, expedida ? QStringLiteral("EXP") : QStringLiteral("REC"), colunas.join(QLatin1String(", ")),
             filtra ? QStringLiteral(" and %1=:Filial").arg(filial) : QString());
}

Consulta margemBruta(const Valores &v)
{
    const bool filtra = v.tem(QStringLiteral("Filial"));
    Consulta c;
    // No outer sum is needed here, as the constant tipo keeps the two parts' rows apart. The order
    // goes by column position, branch and then kind, which puts a branch's EXP row before its REC
    // row.
    c.sql = parteDaMargem(true, filtra) + QStringLiteral(" union all ") + parteDaMargem(false, filtra) + QStringLiteral(" Order by 1, 2");
    periodo(c, v, "PeriodoAnteriorInicio", "PeriodoAnteriorFim");
    periodo(c, v, "PeriodoAtualInicio", "PeriodoAtualFim");
    if (filtra)
        c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
    return c;
}

} // namespace

void declaraRelatoriosDasAnalises()
{
    // Shared by the two reports that may run over all branches. The `false` goes with the `v.tem`
    // test in their builders; the financial statement declares its own with `true` because its
    // builder binds the branch without a test.
    const Opcao filial{QStringLiteral("Filial"), T::Filial, false, {}, true};
    declaraRelatorio({QStringLiteral("AnaliseDesempenhoFilial"), {QLatin1String(TelaDesempenhoFilial)}, QLatin1String(ProviderDasLinhas),
                      {filial, dia("Inicio"), ultimoDia("Fim")}, desempenhoPorFilial});
    declaraRelatorio({QStringLiteral("AnaliseDeClientePorCidade"), {QLatin1String(TelaClientePorCidade)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Cnpj"), T::Texto}, dia("Inicio"), ultimoDia("Fim")}, clientePorCidade});
    declaraRelatorio({QStringLiteral("DemonstrativoFinanceiro"), {QLatin1String(TelaDemonstrativoFinanceiro)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Filial"), T::Filial, true, {}, true}, dia("Inicio"), ultimoDia("Fim"),
                       {QStringLiteral("FilialDestino"), T::Filial, false}},
                      demonstrativo});
    declaraRelatorio({QStringLiteral("MargemBrutaDesempenho"), {QLatin1String(TelaMargemBruta)}, QLatin1String(ProviderDasLinhas),
                      {filial, dia("PeriodoAnteriorInicio"), ultimoDia("PeriodoAnteriorFim"), dia("PeriodoAtualInicio"),
                       ultimoDia("PeriodoAtualFim")},
                      margemBruta});
}

// The last value of each row is the same screen constant the declarations above use, which ties a
// menu entry to the reports its screen reads.
void semeiaMenuDasAnalises(db::Connection &c)
{
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"2844", "0550", "Análise de desempenho por filial", "001.044", TelaDesempenhoFilial},
        {"2845", "0550", "Demonstrativo Financeiro", "001.045", TelaDemonstrativoFinanceiro},
        {"2846", "0550", "Análise de Cliente por Cidade", "001.046", TelaClientePorCidade},
        {"2847", "0550", "Margem Bruta - Análise de Desempenho", "001.047", TelaMargemBruta},
    });
}

} // namespace cv::reports::server
