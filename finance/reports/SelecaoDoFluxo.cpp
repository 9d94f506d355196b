/*
 * Builds the SQL text and parameters of the cash-flow reports from a SelecaoDoFluxo.
 * consultaDoFluxo binds the cost centre and the period, takes the account filter from
 * filtroDaConta, then joins column lists, from/where blocks and group by clauses according to the
 * model. The fixed texts write the group account as five characters, and comOGrupo rewrites that
 * length from the chart's mask. mascaraDoPlano is the one function here that reads from the
 * server; its result counts only when the caller stores it in the selection's mascara.
 */
#include "finance/reports/SelecaoDoFluxo.h"

#include "platform/data/ClientDataSet.h"

#include <QDateTime>

namespace cv::finance::relatorios {

namespace {

// Codes travel as text by default; the two ends of the period ask for DateTime explicitly.
data::Param parametroDoFluxo(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}

// The receivables part and the payables part share their shape; %1 the columns, %2 the group by.
constexpr auto PartesDeReceber =
    " from ContaReceber CR left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and "
    "CR.SerieDaFatura=CRD.SerieDaFatura) left join PlanoDeContas PC on (CR.Conta=PC.Id) left join CentroDeCusto CC on (CR.Custo=CC.Id) "
    "left join ContaBancaria CB on (CRD.Portador=CB.CodigoDaConta) left join PlanoDeContas G on (G.Conta=substr(PC.Conta,1,5)) "
    "where CR.Custo like :Custo and CR.Custo<>'' and CRD.Vencimento>=:Inicio and CRD.Vencimento<=:Fim and CRD.SituacaoDaDuplicata='ABERTA'";
// The conditions on CPD make its left join act as an inner one: a bill without an open instalment
// in the period gives no row. The text ends inside the where clause, so a filter that begins with
// " and " can be appended directly.
constexpr auto PartesDePagar =
    " from ContaPagar CP left join ContaPagarDuplicata CPD on (CP.FilialLancamento=CPD.FilialLancamento and CP.Controle=CPD.Controle) "
    "left join PlanoDeContas PC on (CP.Conta=PC.Id) left join CentroDeCusto CC on (CP.Custo=CC.Id) left join PlanoDeContas G on "
    "(G.Conta=substr(PC.Conta,1,5)) where CP.Custo like :Custo and CP.Custo<>'' and CPD.Vencimento>=:Inicio and CPD.Vencimento<=:Fim and "
    "CPD.SituacaoDaDuplicata='ABERTA'";

// A union all pairs columns by position and takes their names from this first select, so this list
// and DetalheDePagar must keep the same columns in the same order; a side without a value puts ''.
// Min(CL.RazaoSocial) holds the subquery to one value when a CNPJ has several client rows.
constexpr auto DetalheDeReceber =
    "Select distinct CR.Empresa as FilialTransacao, CR.Fatura as ChaveAcesso, CR.SerieDaFatura as SerieDaFatura, CRD.Ordem as Ordem, '' as TipoDeConta, '' as Chave, "
    "CR.Cadastro as DataVendaCompra, CR.Cnpj as Cnpj, (Select Min(CL.RazaoSocial) from CLIENTE CL where CL.Cnpj=CR.Cnpj) as ClienteFornecedor, "
    "CRD.ValorDaDuplicata as ValorDaDuplicata, CR.Conta as Conta, CR.Custo as Custo, CRD.Vencimento as Vencimento, PC.Parent as ParentConta, PC.Conta as ContaConta, PC.Descricao as "
    "DescricaoConta, CC.Parent as ParentCusto, CC.Conta as ContaCusto, CC.Descricao as DescricaoCussto, CRD.Saldo as Saldo, CRD.Portador as Portador, "
    "CB.Descricao as DescricaPortador, G.Id as Id, G.Descricao as DescricaoSecundaria";
// The distinct acts within this part alone. Ordem is among the columns, so two instalments of one
// bill with equal value and due date stay two rows as long as their Ordem differs.
constexpr auto DetalheDePagar =
    "Select distinct CP.Filial as FilialTransacao, CPD.Controle as ChaveAcesso, '' as SerieDaFatura, CPD.Ordem as Ordem, CP.TipoDeConta as TipoDeConta, CP.Chave as Chave, "
    "CP.DataDaCompra as DataVendaCompra, CP.Fornecedor as Cnpj, CP.Diversos as ClienteFornecedor, CPD.Valor as ValorDaDuplicata, CP.Conta as Conta, "
    "CP.Custo as Custo, CPD.Vencimento as Vencimento, PC.Parent as ParentConta, PC.Conta as ContaConta, PC.Descricao as DescricaoConta, CC.Parent as ParentCusto, "
    "CC.Conta as ContaCusto, CC.Descricao as DescricaoCussto, CPD.Saldo as Saldo, '' as Portador, '' as DescricaPortador, G.Id as Id, G.Descricao as "
    "DescricaoSecundaria";

// A column outside the Sum must also stand in grupoDoFuturo for the same model. With "CP" and
// "CPD.Saldo" the text selects CP.Custo as Custo and Sum(CPD.Saldo) as TotalPorConta.
QString agrupadoDoFuturo(const char *alias, const char *saldo, ModeloDoFluxo m)
{
    const QString custo = QLatin1String(alias) + QStringLiteral(".Custo");
    switch (m) {
    case ModeloDoFluxo::SemiSintetico:
        return QStringLiteral("Select CC.Conta as ContaCusto, %1 as Custo, CC.Descricao as DescricaCusto, PC.Id as Id, PC.Conta as Conta, PC.Descricao as Descricao, PC.Tipo as Tipo, "
                              "Sum(%2) as TotalPorConta, G.Id as IdSecundaria, G.Descricao as DescricaoSecundaria")
            .arg(custo, QLatin1String(saldo));
    case ModeloDoFluxo::Sintetico:
        return QStringLiteral("Select CC.Conta as ContaCusto, %1 as Custo, CC.Descricao as DescricaCusto, PC.Tipo as Tipo, Sum(%2) as TotalPorConta, "
                              "G.Id as IdSecundaria, G.Descricao as DescricaoSecundaria")
            .arg(custo, QLatin1String(saldo));
    // Serves SuperSintetico, since consultaDoFluxo sends the two analytical models to the detail
    // lists. The cost centre's Id is not selected here, so %1 is the balance.
    default:
        return QStringLiteral("Select CC.Conta as ContaCusto, CC.Descricao as Descricao, PC.Tipo as Tipo, Sum(%1) as TotalPorConta").arg(QLatin1String(saldo));
    }
}

QString grupoDoFuturo(const char *alias, ModeloDoFluxo m)
{
    const QString custo = QLatin1String(alias) + QStringLiteral(".Custo");
    switch (m) {
    case ModeloDoFluxo::SemiSintetico:
        return QStringLiteral(" group by CC.Conta, %1, CC.Descricao, PC.Id, PC.Conta, PC.Descricao, PC.Tipo, G.Id, G.Descricao").arg(custo);
    case ModeloDoFluxo::Sintetico:
        return QStringLiteral(" group by CC.Conta, %1, CC.Descricao, PC.Tipo, G.Id, G.Descricao").arg(custo);
    default:
        return QStringLiteral(" group by CC.Conta, CC.Descricao, PC.Tipo");
    }
}

// The order by follows a union, so it names output columns such as Custo, not CR.Custo.
// SuperSintetico has no Custo column and sorts by ContaCusto instead.
QString ordemDoFuturo(ModeloDoFluxo m)
{
    switch (m) {
    case ModeloDoFluxo::Analitico:
    case ModeloDoFluxo::SuperAnalitico: return QStringLiteral(" order by Custo, Id, Conta, ClienteFornecedor");
    case ModeloDoFluxo::SemiSintetico: return QStringLiteral(" order by Custo, IdSecundaria");
    case ModeloDoFluxo::Sintetico: return QStringLiteral(" order by Custo");
    case ModeloDoFluxo::SuperSintetico: return QStringLiteral(" order by ContaCusto");
    }
    return {};
}

// The left joins keep a cash row whose account is not in the chart, but an account filter drops
// it, because PC.Conta is then NULL.
constexpr auto BaseDoConsolidado =
    " from Caixa C left join CentroDeCusto CC on (C.CentroDeCusto=CC.Id) left join PlanoDeContas PC on (C.Conta=PC.Id) left join "
    "PlanoDeContas G on (G.Conta=substr(PC.Conta,1,5)) where C.CentroDeCusto like :Custo and C.CentroDeCusto<>'' and C.Data>=:Inicio and "
    "C.Data<=:Fim and C.OrdemDeLancamento<>'9999999999'";

} // namespace

// Matches the exact spelling, so a substr written with other spacing would keep its five
// characters. With the mask "0.00.000", substr(PC.Conta,1,5) becomes substr(PC.Conta,1,4) in the
// join, the select and the group by alike.
QString comOGrupo(const QString &sql, const QString &mascara)
{
    const QString n = QString::number(tamanhoDoGrupo(mascara));
    return QString(sql)
        .replace(QStringLiteral("substr(PC.Conta,1,5)"), QStringLiteral("substr(PC.Conta,1,") + n + u')')
        .replace(QStringLiteral("substr(G.Conta,1,5)"), QStringLiteral("substr(G.Conta,1,") + n + u')');
}

QString mascaraDoPlano(cv::remote::ConnectionBroker *financeiro)
{
    data::ClientDataSet mascara;
    mascara.setRemoteServer(financeiro);
    mascara.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    mascara.setCommandText(QStringLiteral("Select Configuracao from PlanoDeContasConfiguracao"));
    mascara.open();
    // Reads the first row only; an empty result makes tamanhoDoGrupo fall back to five.
    return mascara.isEmpty() ? QString() : mascara.fieldByName(QStringLiteral("Configuracao"))->asString().trimmed();
}

int tamanhoDoGrupo(const QString &mascara)
{
    const QString m = mascara.left(30).trimmed();
    if (m.isEmpty())
        return 5;
    // The zero-based index of the second dot equals the count of characters before it:
    // "00.00.00.0000" has dots at 2 and 5 and gives 5. "0.00" has no second dot and gives its
    // whole size, 4.
    const qsizetype primeiro = m.indexOf(u'.');
    const qsizetype segundo = primeiro < 0 ? -1 : m.indexOf(u'.', primeiro + 1);
    return int(segundo < 0 ? m.size() : segundo);
}

FiltroDaConta filtroDaConta(const QString &numero, const QString &reduzida, const QString &coluna)
{
    const QString n = numero.trimmed();
    // The reduced code only selects this branch; the value bound is still the full number.
    if (!reduzida.trimmed().isEmpty())
        return {QStringLiteral(" and %1=:ContaFiltro").arg(coluna), {parametroDoFluxo("ContaFiltro", n)}};
    // The ranges compare as text, which works because the levels are zero-padded to fixed widths:
    // "01.02" runs from "01.02.00.0000" to "01.02.99.9999" and so takes in "01.02.15.0300".
    switch (n.size()) {
    case 2: return {QStringLiteral(" and substr(%1,1,2)=:ContaFiltro").arg(coluna), {parametroDoFluxo("ContaFiltro", n)}};
    case 5:
        return {QStringLiteral(" and %1>=:ContaDe and %1<=:ContaAte").arg(coluna),
                {parametroDoFluxo("ContaDe", n + QStringLiteral(".00.0000")), parametroDoFluxo("ContaAte", n + QStringLiteral(".99.9999"))}};
    case 8:
        return {QStringLiteral(" and %1>=:ContaDe and %1<=:ContaAte").arg(coluna),
                {parametroDoFluxo("ContaDe", n + QStringLiteral(".0000")), parametroDoFluxo("ContaAte", n + QStringLiteral(".9999"))}};
    case 13: return {QStringLiteral(" and %1=:ContaFiltro").arg(coluna), {parametroDoFluxo("ContaFiltro", n)}};
    // A four-character number such as "1.01" ends here with no text and no parameters, so the
    // report covers the whole chart.
    default: return {};
    }
}

std::optional<ConsultaDoFluxo> consultaDoFluxo(const SelecaoDoFluxo &s)
{
    ConsultaDoFluxo q;
    // A plain code holds no wildcard, so like behaves as equality. An empty choice finds nothing,
    // because the statements also demand a cost centre other than ''.
    const QString centro = s.centro.trimmed().left(4);
    // "0001" is every cost centre; a row without one (NULL, or an empty text stored before) never
    // matches the pattern
    q.params << parametroDoFluxo("Custo", centro == QLatin1String("0001") ? QStringLiteral("%") : centro)
             << parametroDoFluxo("Inicio", QDateTime(s.inicio, QTime(0, 0)), data::FieldType::DateTime)
             << parametroDoFluxo("Fim", QDateTime(s.fim, QTime(0, 0)), data::FieldType::DateTime);
    // Stays empty when every account is wanted, so appending conta.sql below adds nothing. Both
    // halves of a union use the same placeholder names, so the values are listed once although the
    // filter text appears twice.
    FiltroDaConta conta;
    if (!s.todasAsContas) {
        conta = filtroDaConta(s.numero, s.reduzida, QStringLiteral("PC.Conta"));
        q.params << conta.params;
    }
    // The future models do not look at receitaDespesa; receivables and payables are both included.
    if (s.futuro) {
        if (s.modelo == ModeloDoFluxo::Analitico || s.modelo == ModeloDoFluxo::SuperAnalitico) {
            q.sql = QLatin1String(DetalheDeReceber) + QLatin1String(PartesDeReceber) + conta.sql + QStringLiteral(" union all ")
                    + QLatin1String(DetalheDePagar) + QLatin1String(PartesDePagar) + conta.sql;
        } else {
            // Each half is grouped on its own: a centre with 500.00 to receive and 200.00 to pay
            // comes back as separate rows, not as 300.00. A plain union would also merge two rows
            // that happen to be equal and lose one amount.
            q.sql = agrupadoDoFuturo("CR", "CRD.Saldo", s.modelo) + QLatin1String(PartesDeReceber) + conta.sql + grupoDoFuturo("CR", s.modelo)
                    + QStringLiteral(" union all ") + agrupadoDoFuturo("CP", "CPD.Saldo", s.modelo) + QLatin1String(PartesDePagar) + conta.sql
                    + grupoDoFuturo("CP", s.modelo);
        }
        // Runs on the finished text so that both halves get the same group length.
        q.sql = comOGrupo(q.sql + ordemDoFuturo(s.modelo), s.mascara);
        return q;
    }
    switch (s.modelo) {
    case ModeloDoFluxo::SuperAnalitico: return std::nullopt;
    case ModeloDoFluxo::Analitico:
        q.sql = QStringLiteral("Select C.*, CC.Conta as ContaCC, CC.Descricao as DescricaoCC, PC.Conta as ContaPC, PC.Descricao as DescricaoPC, "
                               "substr(PC.Conta,1,5) as ContaPrincipal, G.Descricao as DescricaoContaPrincipal")
                + QLatin1String(BaseDoConsolidado) + conta.sql;
        // Ambas adds no condition, so cash rows linked to neither a receivable nor a payable
        // remain.
        if (s.receitaDespesa == ReceitaDespesa::Receita)
            q.sql += QStringLiteral(" and C.CREmpresa is not null and C.CREmpresa<>''");
        else if (s.receitaDespesa == ReceitaDespesa::Despesa)
            q.sql += QStringLiteral(" and C.CPFilial is not null and C.CPFilial<>''");
        q.sql = comOGrupo(q.sql + QStringLiteral(" order by C.CentroDeCusto, ContaPrincipal, C.Conta, C.Data"), s.mascara);
        return q;
    case ModeloDoFluxo::SemiSintetico:
        // The group expression stands in both the select and the group by, and the two must stay
        // identical; comOGrupo changes them together.
        q.sql = QStringLiteral("Select C.CentroDeCusto, CC.Descricao as DescricaoCC, Sum(C.Debito) as Despesa, Sum(C.Credito) as Receita, "
                               "substr(PC.Conta,1,5) as ContaPrincipal, G.Descricao as DescricaoContaPrincipal, PC.Conta as ContaPC, PC.Descricao "
                               "as DescricaoPC, PC.Tipo")
                + QLatin1String(BaseDoConsolidado) + conta.sql
                + QStringLiteral(" group by C.CentroDeCusto, CC.Descricao, substr(PC.Conta,1,5), G.Descricao, PC.Conta, PC.Descricao, PC.Tipo "
                                 "order by C.CentroDeCusto, ContaPrincipal, ContaPC");
        q.sql = comOGrupo(q.sql, s.mascara);
        return q;
    case ModeloDoFluxo::Sintetico:
        q.sql = QStringLiteral("Select C.CentroDeCusto, CC.Descricao as DescricaoCC, Sum(C.Debito) as Despesa, Sum(C.Credito) as Receita, "
                               "substr(PC.Conta,1,5) as ContaPrincipal, G.Descricao as DescricaoContaPrincipal")
                + QLatin1String(BaseDoConsolidado) + conta.sql
                + QStringLiteral(" group by C.CentroDeCusto, CC.Descricao, substr(PC.Conta,1,5), G.Descricao order by C.CentroDeCusto, ContaPrincipal");
        q.sql = comOGrupo(q.sql, s.mascara);
        return q;
    case ModeloDoFluxo::SuperSintetico:
        // No column of the group account is selected or grouped here, and the text is returned
        // without passing through comOGrupo.
        q.sql = QStringLiteral("Select C.CentroDeCusto, CC.Descricao as DescricaoCC, Sum(C.Debito) as Despesa, Sum(C.Credito) as Receita")
                + QLatin1String(BaseDoConsolidado) + conta.sql + QStringLiteral(" group by C.CentroDeCusto, CC.Descricao order by C.CentroDeCusto");
        return q;
    }
    // Reached only by a value outside the enumeration.
    return std::nullopt;
}

} // namespace cv::finance::relatorios
