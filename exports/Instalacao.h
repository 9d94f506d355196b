#pragma once
// Installation-specific rules of the accounting and insurance exports, one named predicate per
// firm over the installation name (NomeFantasia), compared trimmed and exact; and the keys of
// the installation's data (DadoDaInstalacao) these exports read, empty until the installation
// sets them. A run that needs a value not set stops before writing, naming its key.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::exports::instalacao {

QString nome(const shell::TConfig &c);   // NomeFantasia, trimmed

// The Fortes 82 file works its value and ICMS out, and offers "Usar Tabela" over IcmsCabrunel.
bool fortesComTabelaDeValores(const QString &nome);
// JLM: the Fortes 82 file writes the book "SAIDAS (CTE)", the Simples Nacional payers' fields and
// the four fields after each bill; the Contmatic 1.0 file keeps its own name, the series' first
// character and its own cancelled-bill block.
bool daJlm(const QString &nome);
// The default files of the Fortes 36 and ProSoft screens end in ".042".
bool arquivosContabeisEm042(const QString &nome);
// The G5 screen's percentage mode (Ctrl+P in the grid): the freight share at its ICMS rate.
bool g5ComModoPercentual(const QString &nome);
// The newer Porto Seguro file's line "A" carries the firm's code with the insurer: ZANQUESA one per
// series ("UNI", "NFST"), GORTESCA one for every bill, whose listed shippers declare one centavo.
bool portoSeguroComCodigoPorSerie(const QString &nome);
bool portoSeguroComCodigoUnico(const QString &nome);
// FELQUIRO leaves the bills of three payers out of the Itaú CITNET file.
bool citnetSemPagadoresDaInstalacao(const QString &nome);

namespace chave {
// The firm's four-digit code in the accounting system, in the header of the Fortes 82 file.
inline constexpr auto CodigoFortesCabrunel = "Fortes.CodigoDaEmpresaCabrunel";
inline constexpr auto CodigoFortesJlm = "Fortes.CodigoDaEmpresaJLM";
// The firm's e-mail and web-site addresses the ProSoft 2 client line carries; blank while not set.
inline constexpr auto EmailProSoft = "ProSoft.EmailDaEmpresa";
inline constexpr auto SiteProSoft = "ProSoft.SiteDaEmpresa";
// The installation's own establishment of the SPED file's record 0140; the municipal
// registration may stay blank.
inline constexpr auto CnpjDoEstabelecimentoSped = "Sped.CnpjDoEstabelecimento";
inline constexpr auto NomeDoEstabelecimentoSped = "Sped.NomeDoEstabelecimento";
inline constexpr auto UfDoEstabelecimentoSped = "Sped.UfDoEstabelecimento";
inline constexpr auto InscricaoDoEstabelecimentoSped = "Sped.InscricaoDoEstabelecimento";
inline constexpr auto MunicipioDoEstabelecimentoSped = "Sped.MunicipioDoEstabelecimento";
inline constexpr auto InscricaoMunicipalDoEstabelecimentoSped = "Sped.InscricaoMunicipalDoEstabelecimento";
// The Porto Seguro codes above (nine characters each) and the shippers' CNPJs, separated by ";".
inline constexpr auto CodigoPortoSeguroUni = "PortoSeguro.CodigoSerieUNI";
inline constexpr auto CodigoPortoSeguroNfst = "PortoSeguro.CodigoSerieNFST";
inline constexpr auto CodigoPortoSeguroUnico = "PortoSeguro.CodigoDaEmpresa";
inline constexpr auto RemetentesDeUmCentavoPortoSeguro = "PortoSeguro.RemetentesDeUmCentavo";
// The insurer's upload sites the two Porto Seguro screens link to; hidden while not set.
inline constexpr auto SitePortoSeguro = "PortoSeguro.Site";
inline constexpr auto SitePortoSeguroNovo = "PortoSeguro.SiteNovo";
// Those payers' CNPJs, separated by ";".
inline constexpr auto PagadoresForaDoCitnet = "Itau.PagadoresForaDoCitnet";
} // namespace chave

// "É necessário informar <chave> nos Dados da Instalação": the message of a run stopped for it.
QString faltaDadoDaInstalacao(const char *chave);

} // namespace cv::exports::instalacao
