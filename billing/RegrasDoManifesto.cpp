/*
 * Supports billing by manifest in two ways: it builds the report statement from a kind and an
 * order column, and it flattens the chosen manifests into payer and bill lists without repeats.
 * One constant table feeds the order choices, their translation to columns and the check made
 * before a column enters the statement, so a new order is added in that table alone. The functions
 * only build texts and lists; running the statement and binding its parameters is left to the
 * caller.
 */
#include "billing/RegrasDoManifesto.h"

#include <QSet>

namespace cv::billing::manifesto {

namespace {

// One row of the order table: the UTF-8 text the user picks and the column it stands for. Row
// order is the order in which ordensDeSaida lists the choices.
struct Ordem { const char *escolha, *coluna; };
// what the report may order by: never a text from the screen
const Ordem Ordens[] = {
    {"Conhecimento", "C.Conhecimento"},
    {"Cnpj", "C.CnpjResponsavelPeloFrete"},
    {"Razão Social", "R.RazaoSocial"},
    {"Grupo de Faturamento", "FG.Descricao"},
    {"Condiçao de Faturamento", "R.Condicao"},
    {"Cif/Fob", "C.CifFob"},
};

} // namespace

bool escolheQualquerDestino(const QString &login, const QString &nivel)
{
    const QString l = login.trimmed();
    return l == QLatin1String("ADMINISTRADOR") || l == QLatin1String("MASTER") || nivel.trimmed() == QLatin1String("9");
}

// The match is case-sensitive after trimming, so "f" or a blank gives no kind rather than a
// default one.
std::optional<TipoDoRelatorio> tipoDoRelatorio(const QString &letra)
{
    const QString s = letra.trimmed();
    if (s == QLatin1String("F"))
        return TipoDoRelatorio::Faturados;
    if (s == QLatin1String("N"))
        return TipoDoRelatorio::NaoFaturados;
    if (s == QLatin1String("T"))
        return TipoDoRelatorio::Todos;
    return std::nullopt;
}

QString textoDoTipo(TipoDoRelatorio t)
{
    switch (t) {
    case TipoDoRelatorio::Faturados: return QStringLiteral("SOMENTE FATURADOS");
    case TipoDoRelatorio::NaoFaturados: return QStringLiteral("SOMENTE NAO FATURADOS");
    case TipoDoRelatorio::Todos: break;
    }
    return QStringLiteral("FATURADOS E NAO FATURADOS");
}

QStringList ordensDeSaida()
{
    QStringList out;
    for (const Ordem &o : Ordens)
        out << QString::fromUtf8(o.escolha);
    return out;
}

std::optional<QString> colunaDaOrdem(const QString &escolha)
{
    for (const Ordem &o : Ordens)
        if (escolha.trimmed() == QString::fromUtf8(o.escolha))
            return QString::fromLatin1(o.coluna);
    return std::nullopt;
}

// Compares exactly, without trimming, because an accepted text is pasted into the statement as it
// is; a column name cannot be bound as a parameter.
bool colunaConhecida(const QString &coluna)
{
    for (const Ordem &o : Ordens)
        if (coluna == QLatin1String(o.coluna))
            return true;
    return false;
}

QString instrucaoDoRelatorio(TipoDoRelatorio tipo, const QString &coluna)
{
    // the billing group is a left join: a payer without group is still one of the manifest's bills
    QString s = QStringLiteral(
        "Select C.Conhecimento,C.CnpjResponsavelPeloFrete,C.ValorDaNota,C.FreteTotal,C.CifFob, R.RazaoSocial, O.Sigla SiglaOrigem,"
        "D.Sigla SiglaDestino,R.Condicao,FG.Descricao,R.Prazo, CRC.Empresa,CRC.Fatura,CRC.SerieDaFatura, CR.Emissao "
        "from VIAGEMMANIFESTOCONHECIMENTO VMC "
        "left join VIAGEMMANIFESTO VM on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem and VMC.Serie=VM.Serie and "
        "VMC.Manifesto=VM.Manifesto) "
        "left join VIAGEM V on (VMC.Filial=V.Filial and VMC.NumeroDaViagem=V.NumeroDaViagem) "
        "left join CONHECIMENTO C on (VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle) "
        "left join CLIENTE R on (C.CnpjResponsavelPeloFrete=R.Cnpj) "
        "left join FILIAL O on (VMC.Filial=O.Filial) "
        "left join FILIAL D on (VM.FilialDestino=D.Filial) "
        "left join FATURAMENTOGRUPO FG on (R.FaturamentoGrupo=FG.Grupo) ");
    // For invoiced bills the inner join drops those without a "FATURADO" link; for the other kinds
    // the left join keeps them with null invoice columns. The state test belongs in the join
    // condition: in the where clause it would also drop bills whose links are all cancelled or
    // re-invoiced.
    const QString juncao = tipo == TipoDoRelatorio::Faturados ? QStringLiteral("inner") : QStringLiteral("left");
    s += juncao + QStringLiteral(" join CONTARECEBERCONHECIMENTO CRC on (CRC.FilialLancamento=C.FilialLancamento and "
                                 "CRC.Controle=C.Controle and CRC.Situacao='FATURADO') ");
    s += juncao + QStringLiteral(" join CONTARECEBER CR on (CR.Empresa=CRC.Empresa and CR.Fatura=CRC.Fatura and "
                                 "CR.SerieDaFatura=CRC.SerieDaFatura) ");
    // Testing VM.Situacao here removes rows whose manifest was not found, although that join is a
    // left one.
    s += QStringLiteral("where VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and "
                        "VMC.Manifesto=:Manifesto and (VM.Situacao=:Recebido or VM.Situacao=:Liberado) ");
    // A null key column shows that no invoice row was joined, which works only because this kind
    // uses left joins.
    if (tipo == TipoDoRelatorio::NaoFaturados)
        s += QStringLiteral(" and CR.Empresa is null ");
    // An unknown column falls back to the payer's name instead of failing. The posting branch
    // settles the order between equal bill numbers.
    s += QStringLiteral(" Order by ") + (colunaConhecida(coluna) ? coluna : QStringLiteral("R.RazaoSocial")) +
         QStringLiteral(", C.Conhecimento, C.FilialLancamento");
    return s;
}

// Any state other than these three, a blank one included, gives no refusal. The report statement
// still applies its own filter on the manifest's state.
QString recusaDaImpressao(const QString &situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("DOCUMENTO IMPRESSO"))
        return QString::fromUtf8("Manifesto já foi Impresso pela Filial de Origem, mas ainda não foi \rLiberado para Faturamento!");
    if (s == QLatin1String("AGUARDANDO IMPRESSAO"))
        return QString::fromUtf8("Manifesto ainda esta Aguardando Impressão na Filial de Origem e\rnão poderá ser impresso porque "
                                 "ainda não está Liberado para Faturamento!");
    if (s == QLatin1String("AGUARDANDO LIBERACAO"))
        return QString::fromUtf8("Manifesto ainda esta Aguardando Liberação na Filial de Origem e\rnão poderá ser impresso porque "
                                 "ainda não está Liberado para Faturamento!");
    return {};
}

QString manifestosNaoImpressos(const QStringList &manifestos)
{
    return QString::fromUtf8("Os Manifestos abaixo não foram impressos porque ainda não estão Liberados para Faturamento:\r") +
           manifestos.join(QStringLiteral("\r"));
}

// Makes one pass with a separate set of seen keys for each list. If one chosen manifest carries
// bills 1 and 2 and another 2 and 3, all of one payer, the result is one payer and bills 1, 2, 3.
// Manifests not chosen are skipped before their keys are recorded, so they cannot hide a bill that
// a chosen one also carries.
ListasDoManifesto listasDosManifestos(const QList<ManifestoEscolhido> &manifestos)
{
    ListasDoManifesto out;
    QSet<QString> pagadores, conhecimentos;
    for (const ManifestoEscolhido &m : manifestos) {
        if (!m.escolhido)
            continue;
        for (const ConhecimentoDoManifesto &k : m.conhecimentos) {
            const ConhecimentoDaGeracao &c = k.conhecimento;
            // one row per company and payer, the key the run sends each payer's bills by
            const QString pagador = c.empresa.trimmed() + u'|' + c.cnpjResponsavelPeloFrete.trimmed();
            if (!pagadores.contains(pagador)) {
                pagadores.insert(pagador);
                // The first bill met supplies the payer's terms and address; later bills of the
                // same payer do not change them. Company and CNPJ are taken from the bill so that
                // they match the key.
                PagadorDoManifesto p = k.pagador;
                p.empresa = c.empresa;
                p.cnpj = c.cnpjResponsavelPeloFrete;
                out.pagadores << p;
            }
            // a bill on two chosen manifests goes to its invoice once
            const QString chave = c.filialLancamento.trimmed() + u'|' + c.controle.trimmed();
            if (conhecimentos.contains(chave))
                continue;
            conhecimentos.insert(chave);
            out.conhecimentos << c;
        }
    }
    return out;
}

} // namespace cv::billing::manifesto
