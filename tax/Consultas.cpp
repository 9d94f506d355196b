/*
 * Builds the SQL text of the tax files from shared pieces, so that a bill query and its invoice
 * query select by the same conditions. Nothing is executed here: callers get a statement with
 * named parameters and bind them. The boolean arguments add conditions that bring an extra
 * parameter, so the caller's bindings must follow the same flags. The pieces are joined as plain
 * text, which makes their leading spaces and table aliases part of the contract.
 */
#include "tax/Consultas.h"

namespace cv::tax::consulta {

namespace {

// The operation's filter: fixed texts, nothing the user types.
const char *filtroDaOperacao(Operacao o)
{
    // Each fragment starts with " and" and names alias C, so it fits only after an existing where
    // clause over Conhecimento C. A null rate counts as 0, while a null ClasseCfop fails the <>
    // comparison and drops the bill.
    switch (o) {
    case Operacao::Totalidade: return "";
    case Operacao::SubstituicaoTributaria: return " and (C.ClasseCfop<>'5') and (Coalesce(C.FreteAliquotaIcms, 0)=0)";
    case Operacao::Interestaduais: return " and (C.ClasseCfop<>'5')";
    }
    return "";
}

// Shared by conhecimentosSintegra and notasSintegra; a condition added to just one of them would
// leave invoices without their bill, or bills without their invoices.
QString condicoes(Operacao o, bool semRemetente)
{
    QString s = QStringLiteral(
        " where (C.DataDeEmissao>=:DataInicial and C.DataDeEmissao<=:DataFinal) and (C.FilialLancamento=:FilialLancamento)"
        " and not (C.SerieDoConhecimento in (:SerieNfst, :SerieMinuta)) and (C.Conhecimento<>C.Controle)"
        " and (C.SituacaoDaImpressaoDoCtrc in (:Cancelado, :Impresso))");
    // Coalesce keeps bills with no sender: a null compared with <> would be unknown and the row
    // would vanish. RemetenteExcluido exists in the statement only on this path.
    if (semRemetente)
        s += QStringLiteral(" and (Coalesce(C.CnpjRemetente, '')<>:RemetenteExcluido) and not (C.Servico in ('04', '98'))");
    return s + QLatin1String(filtroDaOperacao(o));
}

}  // namespace

// Looser than condicoes: series, status and number are not tested, so the count can exceed the
// rows conhecimentosSintegra returns. Treat it as an upper bound.
QString contagemSintegra(Operacao o)
{
    return QStringLiteral("Select count(C.Controle) Registros from Conhecimento C"
                          " where (C.DataDeEmissao>=:DataInicial and C.DataDeEmissao<=:DataFinal) and (C.FilialLancamento=:FilialLancamento)")
           + QLatin1String(filtroDaOperacao(o));
}

// Left joins keep a bill whose client is not registered; its registration and state then come back
// null. The order by starts with the same two keys as notasSintegra, so both results can be walked
// side by side.
QString conhecimentosSintegra(Operacao o, bool semRemetente)
{
    return QStringLiteral(
               "Select C.FilialLancamento, C.Controle, C.Conhecimento, C.DataDeEmissao, C.CnpjResponsavelPeloFrete, C.CnpjRemetente,"
               " C.CnpjDestinatario, C.ClasseCfop, C.Cfop, C.FreteTotal, C.FreteBaseDeCalculo, C.FreteIcms, C.FreteOutros, C.CifFob,"
               " C.SituacaoDaImpressaoDoCtrc, R.Inscricao InscricaoRemetente, R.Uf UfRemetente, D.Inscricao InscricaoDestinatario,"
               " D.Uf UfDestinatario, RF.Inscricao InscricaoRFrete, RF.Uf UfRFrete from Conhecimento C"
               " left join Cliente R on (R.Cnpj=C.CnpjRemetente) left join Cliente D on (D.Cnpj=C.CnpjDestinatario)"
               " left join Cliente RF on (RF.Cnpj=C.CnpjResponsavelPeloFrete)"
               " left join Filial FO on (FO.Filial=C.FilialOrigem) left join Filial FD on (FD.Filial=C.FilialDestino)")
           + condicoes(o, semRemetente) + QStringLiteral(" order by C.FilialLancamento, C.Controle");
}

QString notasSintegra(Operacao o, bool semRemetente)
{
    return QStringLiteral("Select Cnf.FilialLancamento, Cnf.Controle, Cnf.NotaFiscal, Cnf.ValorDaNota from ConhecimentoNotaFiscal Cnf"
                          " join Conhecimento C on (C.FilialLancamento=Cnf.FilialLancamento and C.Controle=Cnf.Controle)")
           + condicoes(o, semRemetente)
           + QStringLiteral(" order by Cnf.FilialLancamento, Cnf.Controle, Cnf.NotaFiscal, Cnf.SerieDaNota");
}

namespace {

// Begins at " from", so the caller supplies the select list. The inner joins drop a bill whose
// collection city, delivery city or payer is not found.
QString selecaoDoIcms(bool umPagador)
{
    QString s = QStringLiteral(
        " from Conhecimento Cnh inner join Cidade CidReme on (CidReme.CodigoDaCidade=Cnh.LocalDeColeta)"
        " inner join Cidade CidDest on (CidDest.CodigoDaCidade=Cnh.LocalDeEntrega)"
        " inner join Cliente Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete)"
        " where Cnh.FilialOrigem=:Filial and Cnh.DataDeEmissao >= :Inicio and Cnh.DataDeEmissao <= :Fim and Cnh.SerieDoConhecimento=:Serie");
    if (umPagador)
        s += QStringLiteral(" and Cnh.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete");
    return s;
}

}  // namespace

// `ordem` is pasted in unchanged right after a parameter name, so it must be empty or start with a
// space; otherwise its first word would fuse with that name.
QString conhecimentosDoIcms(bool umPagador, const QString &ordem)
{
    return QStringLiteral(
               "Select Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.ClasseCfop, Cnh.Cfop, Cnh.SituacaoDaImpressaoDoCtrc,"
               " Cnh.SerieDoConhecimento, Cnh.FilialLancamento, Cnh.Controle, Cnh.CnpjResponsavelPeloFrete, Cnh.FreteTotal,"
               " Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cli.RazaoSocial, Cli.RegimeDeApuracao, CidReme.Uf UfReme,"
               " CidReme.Cidade CidadeReme, CidDest.Uf UfDest, CidDest.Cidade CidadeDest, Cnh.FretePeso, Cnh.FreteValor,"
               " Cnh.FretePercentual, Cnh.FretePesoExcedente, Cnh.FreteCat, Cnh.FreteDespacho, Cnh.FretePorNotaFiscal,"
               " Cnh.FreteTaxas, Cnh.FreteGris, Cnh.FretePedagio, Cnh.FreteSeguro, Cnh.FreteColeta, Cnh.FreteEntrega, Cnh.FreteOutros")
           + selecaoDoIcms(umPagador) + ordem;
}

// One row per bill with its invoices summed: values 100 and 50 give 150, and a bill without
// invoices gives no row. Exists only tests whether the bill is selected, so the joins inside
// cannot multiply the sum. The outer bill is Cnh2 because selecaoDoIcms already uses Cnh; the tail
// ties the two together and closes the parenthesis.
QString notasDoIcms(bool umPagador)
{
    return QStringLiteral("Select Nf.FilialLancamento, Nf.Controle, Sum(Nf.ValorDaNota) ValorDaNota from ConhecimentoNotaFiscal Nf"
                          " inner join Conhecimento Cnh2 on (Cnh2.FilialLancamento=Nf.FilialLancamento and Cnh2.Controle=Nf.Controle)"
                          " where Exists (Select 1")
           + selecaoDoIcms(umPagador)
           + QStringLiteral(" and Cnh.FilialLancamento=Cnh2.FilialLancamento and Cnh.Controle=Cnh2.Controle)"
                            " group by Nf.FilialLancamento, Nf.Controle");
}

// Without `umaSerie` every series is taken and the statement has no Serie parameter to bind. A
// null Cfop is left out along with '351', since <> is not true for null.
QString conhecimentosDoCredito(bool umaSerie)
{
    return QStringLiteral("Select Cnh.CifFob, Cnh.DataDeEmissao, Cnh.Conhecimento, Cnh.SerieDoConhecimento, Cnh.ClasseCfop, Cnh.Cfop,"
                          " Cnh.SituacaoDaImpressaoDoCtrc, Cli.RazaoSocial, Cli.Inscricao, Cnh.FreteTotal from Conhecimento Cnh"
                          " inner join Cliente Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) where Cnh.FilialOrigem=:Filial")
           + (umaSerie ? QStringLiteral(" and Cnh.SerieDoConhecimento=:Serie") : QString())
           + QStringLiteral(" and Cnh.DataDeEmissao >= :Inicio and Cnh.DataDeEmissao <= :Fim and Cnh.Cfop <> '351'"
                            " order by Cnh.DataDeEmissao, Cnh.Conhecimento");
}

}  // namespace cv::tax::consulta
