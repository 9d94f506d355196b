#pragma once
// The loading sheet's figures: a manifest's totals from its bills, the insurance, the carrier's
// share of the trip's contract freight and the sheet's PIS and margin. Plain values in and out,
// so the server's writes and the printout share one set of rules.

#include "platform/data/Provider.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace cv::manifests::planilha {

// One bill of a manifest as the sheet reads it.
struct CnhDaPlanilha {
    double valorDaNota = 0, peso = 0, pesoCubado = 0;
    QString cifFob;
    double freteTotal = 0, freteIcms = 0;
};

struct TotaisDoManifesto {
    double freteCif = 0, freteFob = 0, pesoCif = 0, pesoFob = 0, pesoCifCub = 0, pesoFobCub = 0;
    double icms = 0, valorNota = 0, pesoReal = 0, pesoCubado = 0;
    double seguroAcidente = 0, seguroRoubo = 0, aliquotaAcidente = 0, aliquotaRoubo = 0;
};

// "CIF" bills on the CIF side, every other value on the FOB side; a cubed weight of 0 counts
// with the real weight. The insurance is rate x goods value / 100 rounded to cents.
TotaisDoManifesto totaisDoManifesto(const QList<CnhDaPlanilha> &cnhs, double aliquotaAcidente, double aliquotaRoubo);

double seguroDaPlanilha(double aliquota, double valorNota);

// The carrier's share: contract freight / trip weight x the manifest's real weight, rounded to
// cents. `pesoCubadoDosContratos` is the manifest's cubed weight summed over the trip's
// contracts: 0 (no contract, or a manifest without weight) leaves the share at 0. A trip whose
// bills weigh nothing leaves no ratio to form: its manifests get 0 as well.
double carreteiroDoManifesto(double freteDoContrato, double pesoRealDoManifesto, double pesoDaViagem,
                             double pesoCubadoDosContratos);

// One sheet line's derived figures.
struct MargemDaLinha {
    double cifMaisFob = 0, pis = 0, liquido = 0;
    std::optional<double> percentual; // only when CIF + FOB is above 0
};
MargemDaLinha margem(double freteCif, double freteFob, double seguroRoubo, double carreteiro, double icms,
                     double aliquotaPis);

// The listing's branch condition from the two (trimmed) branch codes, blank meaning all.
struct CondicaoDasFiliais {
    QString sql;
    bool usaOrigem = false, usaDestino = false;
};
CondicaoDasFiliais condicaoDasFiliais(const QString &filialOrigem, const QString &filialDestino);

// The sheet's manifest list: the trips issued from `inicial` through the whole of `final` (the
// emission is a timestamp), by the branch fields (only their first two characters count).
struct ListaDaPlanilhaMontada {
    QString sql;
    data::Params params;
};
ListaDaPlanilhaMontada montaListaDaPlanilha(const QDate &inicial, const QDate &final, const QString &campoOrigem,
                                            const QString &campoDestino);
QString filialDoCampo(const QString &campo);

// --- statements --------------------------------------------------------------------------------
inline constexpr auto ListaDaPlanilha =
    "Select Via.Filial, Via.NumeroDaViagem, Via.Placa,Via.Motorista, Via.Emissao, Man.Serie, Man.Manifesto, "
    "Man.FilialDestino, Man.ValorNota, Man.PesoReal, Man.PesoCubado, Man.FreteCif, Man.FreteFob, Man.Carreteiro, "
    "Man.Icms, Man.SeguroRoubo, Mot.Nome From Viagem Via, ViagemManifesto Man, MotoristaProprietario Mot where "
    "Via.Emissao >= :EmissaoInicial and Via.Emissao <= :EmissaoFinal and Via.Filial=Man.Filial and "
    "Via.NumeroDaViagem = Man.NumeroDaViagem and Via.Motorista=Mot.CnpjCpf";
inline constexpr auto OrdemDaPlanilha = " Order By Via.Filial, Man.FilialDestino, Via.NumeroDaViagem, Man.Serie, Man.Manifesto";
inline constexpr auto UfDaFilialDaPlanilha = "Select Uf from Filial where Filial=:Filial";
inline constexpr auto AliquotasDaPlanilha =
    "Select AliquotaAcidente, AliquotaRoubo From Icms where UFOrigem=:Origem and UFDestino=:Destino";
inline constexpr auto CnhsDaPlanilha =
    "Select Cnh.ValorDaNota, Cnh.Peso, Cnh.PesoCubado, Cnh.CifFob,Cnh.FreteTotal, Cnh.FreteIcms from Conhecimento Cnh, "
    "ViagemManifestoConhecimento Mov where Mov.Filial=:Filial_Origem_Viagem and Mov.NumeroDaViagem =:Viagem and "
    "Mov.Serie =:Serie and Mov.Manifesto =:Manifesto and Cnh.FilialLancamento=Mov.FilialLancamento and "
    "Cnh.Controle=Mov.Controle";
inline constexpr auto GravaTotaisDaPlanilha =
    "Update ViagemManifesto set FreteCif=:FreteCif, FreteFob=:FreteFob, PesoCif=:PesoCif, PesoFob=:PesoFob, "
    "PesoCifCub=:PesoCifCub, PesoFobCub=:PesoFobCub,Icms=:Icms, Emissao=:Emissao, ValorNota=:ValorNota, "
    "PesoReal=:PesoReal, PesoCubado=:PesoCubado, SeguroAcidente=:SeguroAcidente, SeguroRoubo=:SeguroRoubo,"
    "AliquotaSeguroAcidente=:AliquotaSeguroAcidente, AliquotaSeguroRoubo=:AliquotaSeguroRoubo, Carreteiro=:Carreteiro "
    "where Filial=:Filial_Origem and NumeroDaViagem=:Viagem and Serie=:Serie and Manifesto=:Manifesto";
inline constexpr auto FreteDoContratoDaPlanilha =
    "Select CF.Filial,CF.Controle, CF.Placa, CF.Proprietario, CF.Motorista, CF.Serie, CF.Contrato, CF.Emissao  , "
    "CF.Situacao, CC.Credito as ValorFrete from ContratoDeFrete CF, ContratoDeFreteLancamento CC where "
    "CF.FilialViagem=:FilialViagem and CF.NumeroDaViagem=:NumeroDaViagem and CF.Filial=CC.Filial and "
    "CF.Controle=CC.Controle  and CC.CodigoDoLancamento = '001' Order By CF.Controle";
inline constexpr auto PesoDaViagemDaPlanilha =
    "Select sum(C.Peso) TotalDaViagemPeso ,Sum(C.PesoCubado) TotalDaViagemCubado  from ViagemManifestoConhecimento VMC "
    "left join Conhecimento C on (VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle) where "
    "VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem";
inline constexpr auto ContratosDoManifestoDaPlanilha =
    "Select Fm.Filial, Fm.Controle, Fm.NumeroDaViagem,Ma.Manifesto, Ma.PesoCubado, Ma.Carreteiro From ContratoDeFrete Fm, "
    "ViagemManifesto Ma Where Ma.Filial=:Filial and Ma.NumeroDaViagem=:NumeroDaViagem and Ma.Serie=:Serie and "
    "Ma.Manifesto=:Manifesto and Fm.Filial=Ma.Filial and Fm.NumeroDaViagem=Ma.NumeroDaViagem";
inline constexpr auto GravaCarreteiroDaPlanilha =
    "UpDate ViagemManifesto set Carreteiro=:Carreteiro where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Serie=:Serie and Manifesto=:Manifesto";

} // namespace cv::manifests::planilha
