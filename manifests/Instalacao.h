#pragma once
// Installation-specific rules of the trip and manifest screens, one named predicate each over
// the session record; names compared trimmed and exact.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::manifests::instalacao {

// The manifest screens' weight correction of a bill.
bool alteraPesoDoConhecimento(const shell::TConfig &c);
// The invoice-line manifest with freight heads each bill with its destination state and city
// (the installation name's first five characters; not trimmed).
bool notasComDestinoNaColuna1(const shell::TConfig &c);
// The emission screen prints the current manifest with layout "9998" instead of "9999".
bool manifestoNoLayout9998(const shell::TConfig &c);
// Bills lying at another branch may be loaded onto this branch's manifests.
bool embarcaConhecimentoDeOutraFilial(const shell::TConfig &c);
// The MDF-e screen always compares a CT-e's destination with the manifest's (box checked, hidden).
bool sempreConfereRotaDoCTe(const shell::TConfig &c);
// The printing screen's internal manifest report: "9998" at ZNQ, "9997" at DOVELMARINO, else "9999".
QString relatorioDoManifestoInterno(const shell::TConfig &c);
// The printing screen's "Impressão com Valor de Frete" starts checked.
bool impressaoComValorDoFrete(const shell::TConfig &c);
// The manifest search prints every manifest in layout "0008", previewed, whatever its series.
bool consultaImprimeNoLayout0008(const shell::TConfig &c);
// The issued-manifest listing proposes the series "MDFe" instead of "VIA" at CALVENTO.
bool emitidosNaSerieMDFe(const shell::TConfig &c);
// The legal name an MDF-e's emitter carries instead of the session's at the installations
// (NomeFantasia) and branches that issue for another firm; empty when none applies. The texts
// are installation data: settings CARROVELOX_MDFE_RAZAO_<key> (keys VRK_02, VRK_03, VRK_04,
// FELQUIRO_01_02, FELQUIRO_03_04, FELQUIRO_05, CALVENTO_33 = "VELMARDO", CABRUNEL,
// CABRUNEL_13_14, TZ4000_03_04, GORTESCA_03), empty by default; an empty one replaces nothing.
QString razaoSocialDoEmitenteMDFe(const QString &nomeFantasia, const QString &filial);
void defineRazaoSocialDoEmitenteMDFe(const QString &chave, const QString &razaoSocial);

// Layout "0001": the cubed weight falls back to the real weight, and the CUB total adds both.
bool cubadoCaiNoPesoReal(const shell::TConfig &c);
// Layout "0001": freight printed net of ICMS, with the ICMS line and the freight per kilo.
bool freteLiquidoDeIcms(const shell::TConfig &c);
// Layout "0001": the freight total alone, without the CIF and FOB lines.
bool semLinhasCifFob(const shell::TConfig &c);
// Layout "0001": the driver-responsibility notice in the observation block.
bool avisoDeResponsabilidadeDoMotorista(const shell::TConfig &c);

} // namespace cv::manifests::instalacao

namespace cv::manifests::instalacao {

// The one shipper whose bills the manifest by sector gathers: setting
// CARROVELOX_MANIFESTO_GRUPO_CNPJ, empty by default (the search then finds nothing).
QString cnpjDoRemetenteDoManifestoPorGrupo();
void defineCnpjDoRemetenteDoManifestoPorGrupo(const QString &cnpj);

} // namespace cv::manifests::instalacao
