/*
 * Builds the two manifest searches of the print screen and decides which documents its dialog may
 * offer. Both searches start from one column list and differ in their joins and filters, so the
 * grid and the dialog can read either result in the same way. The block functions need only a
 * field's text from the chosen row and touch no database.
 */
#include "manifests/mdfe/ImpressaoMDFeRegras.h"

#include <QDateTime>

namespace cv::manifests::mdfe {

namespace {

// Both statements append their own from clause, so each must define the aliases Via, ViaMan,
// FilOri, FilDes, SE and MP. The trailing space keeps the last column apart from "from".
constexpr auto kColunasDaImpressaoMDFe =
    "Select Via.Placa, Via.Emissao,ViaMan.*, FilOri.Sigla SiglaOrigem, FilDes.Sigla SiglaDestino , ViaMan.XML_MDFe, "
    "SE.DescricaoDoErro, ViaMan.CodigoDoErroMDFe, MP.Nome, Via.FilialContrato, Via.ControleContrato ";

} // namespace

// The subquery picks one status text per code: "MDF-e" sorts after "Ambos", so Max prefers it and
// falls back on "Ambos" when it is the only one. P0 and P1 are not among the parameters listed
// here; the dates go to periodoDeOrigemEDestino along with the statement.
PesquisaDeViagem pesquisaDeMDFeParaImpressao(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim)
{
    using data::Param;
    // A code kept both for MDF-e and for both documents gives one row, with the MDF-e text.
    return periodoDeOrigemEDestino(
        QLatin1String(kColunasDaImpressaoMDFe)
            + QStringLiteral(
                "from VIAGEMMANIFESTO ViaMan, VIAGEM Via, FILIAL FilOri, FILIAL FilDes, SpedErros SE, MotoristaProprietario MP "
                "where ViaMan.Filial=FilOri.Filial and ViaMan.FilialDestino=FilDes.Filial and Via.Filial=ViaMan.Filial and "
                "SE.CodigoDoErro=ViaMan.CodigoDoErroMDFe and MP.CnpjCpf=Via.Motorista and (Via.NumeroDaViagem=ViaMan.NumeroDaViagem "
                "and Via.Emissao>=:P0 and Via.Emissao<=:P1) and SE.Sped=(Select Max(S2.Sped) from SpedErros S2 where "
                "S2.CodigoDoErro=ViaMan.CodigoDoErroMDFe and (S2.Sped=:Sped1 or S2.Sped=:Sped2))"),
        origem, destino, inicio, fim,
        {Param{QStringLiteral("Sped1"), QStringLiteral("MDF-e")}, Param{QStringLiteral("Sped2"), QStringLiteral("Ambos")}}, u" ");
}

// For a code with no SpedErros row the subquery yields null, the join matches nothing, and the
// manifest still appears with an empty description. The trip and both branches remain inner joins
// and must exist.
PesquisaDeViagem mdfeDaViagemParaImpressao(const QString &numeroDaViagem, const QString &filial)
{
    using data::Param;
    // left joins: the trip search found its manifests without these rows before it gave their columns
    return {QLatin1String(kColunasDaImpressaoMDFe)
                + QStringLiteral(
                    "from VIAGEMMANIFESTO ViaMan join VIAGEM Via on (Via.Filial=ViaMan.Filial and "
                    "Via.NumeroDaViagem=ViaMan.NumeroDaViagem) join FILIAL FilOri on (ViaMan.Filial=FilOri.Filial) join FILIAL "
                    "FilDes on (ViaMan.FilialDestino=FilDes.Filial) left join SpedErros SE on "
                    "(SE.CodigoDoErro=ViaMan.CodigoDoErroMDFe and SE.Sped=(Select Max(S2.Sped) from SpedErros S2 where "
                    "S2.CodigoDoErro=ViaMan.CodigoDoErroMDFe and (S2.Sped=:Sped1 or S2.Sped=:Sped2))) left join "
                    "MotoristaProprietario MP on (MP.CnpjCpf=Via.Motorista) where Via.NumeroDaViagem=:NumeroDaViagem and "
                    "Via.Filial=:Filial"),
            {Param{QStringLiteral("Sped1"), QStringLiteral("MDF-e")}, Param{QStringLiteral("Sped2"), QStringLiteral("Ambos")},
             Param{QStringLiteral("NumeroDaViagem"), numeroDaViagem}, Param{QStringLiteral("Filial"), filial}}};
}

QString BlocoDeImpressao::status() const
{
    return disponivel ? QString::fromUtf8("- Status do Documento - Disponível")
                      : QString::fromUtf8("- Status do Documento - Não Disponível");
}

// Text made only of spaces counts as no contract. "01" gives an available block with 1 copy, and "
// " gives an unavailable one with 0.
BlocoDeImpressao blocoDoContrato(const QString &filialContrato)
{
    const bool ha = !filialContrato.trimmed().isEmpty();
    return {ha, ha ? 1 : 0};
}

// The code is compared as text after trimming, so " 100 " is accepted, while "0100" or an empty
// code leaves the block unavailable.
BlocoDeImpressao blocoDoMDFe(const QString &codigoDoErroMDFe)
{
    const QString c = codigoDoErroMDFe.trimmed();
    const bool ha = c == QLatin1String("100") || c == QLatin1String("135");
    return {ha, ha ? 1 : 0};
}

} // namespace cv::manifests::mdfe
