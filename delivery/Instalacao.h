#pragma once
// Installation-specific rules of the delivery lists, one named predicate each. The server reads
// the installation's name from the branch's company; the screens from the session.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::delivery::instalacao {

// The base entry screen keeps printed lists open: bills and pickups added and removed, the list
// cancelled (name compared as stored).
bool impressaAbertaNaTelaBase(const QString &nomeFantasia);
bool impressaAbertaNaTelaBase(const shell::TConfig &c);
// The same on the customer screen (name compared as stored).
bool impressaAbertaNaTelaDoCliente(const QString &nomeFantasia);
bool impressaAbertaNaTelaDoCliente(const shell::TConfig &c);
// Either screen's: what the server accepts, since it does not know which screen sends.
bool impressaAberta(const QString &nomeFantasia);
// Bill rows may be removed from a printed list (name compared as stored).
bool excluiConhecimentoDeImpressa(const QString &nomeFantasia);
bool excluiConhecimentoDeImpressa(const shell::TConfig &c);

// The bills grid of the entry screens shows the invoice typed in place of the bill number
// (names compared as stored).
bool gradeMostraNotaFiscal(const QString &nomeFantasia);
bool gradeMostraNotaFiscal(const shell::TConfig &c);
// An invoice held at another branch may go on a list (names compared as stored).
bool notaDeOutraFilialNaRelacao(const QString &nomeFantasia);
// The customer screen: the store-and-campaign panel first, with its two radio buttons, and the
// pay-table code cleared when the vehicle's type has none (name compared as stored).
bool lojaNaRelacao(const QString &nomeFantasia);
// The customer screen: the focus on the issue date before an insert, the date editable whatever
// the state (names compared as stored).
bool emissaoEditavelNaRelacao(const QString &nomeFantasia);
// The delivery-list printouts' variants.
// Item order by recipient, the recipient's address line and the daily rate (name trimmed).
bool enderecoNaRelacaoImpressa(const QString &nomeFantasia);
// The company line "FILIAL xx-SIGLA" without the branch's address (names trimmed).
bool filialNoCabecalhoDaRelacao(const QString &nomeFantasia);
// Conference and helper heading, body one line lower (name as stored).
bool conferenteNaRelacaoImpressa(const QString &nomeFantasia);
// The printer set-up before a direct print of a list (name as stored).
bool configuraImpressoraDaRelacao(const QString &nomeFantasia);
// The campaign installation: its own company line and no layout choice on the print screen
// (name trimmed).
bool campanhasNaRelacaoImpressa(const QString &nomeFantasia);
// The print screen starts with the freight column ticked (name trimmed).
bool freteMarcadoNaImpressaoDaRelacao(const QString &nomeFantasia);
// The legal name layout "0007" prints for branch "02" of the campaign installation: the group's
// other company, the customer's own, so the installation's data
// (shell::chave::RazaoSocialDaFilial02NaRelacao), empty until set.
QString razaoSocialDaFilial02NaRelacao();

// Occurrences: the pending-goods notice in place of the bulletin (name as stored).
bool avisoDePendenciaNaOcorrencia(const QString &nomeFantasia);
// The posting screen's code series "002" in place of "001" (name as stored).
bool serie002NaOcorrencia(const QString &nomeFantasia);
// The pickup series "B-1" at branch "02" in place of "COLETA" (name trimmed).
bool serieB1NaColetaDaOcorrencia(const QString &nomeFantasia, const QString &filial);

// The deposit screens' variants.
// The bills waiting at a branch listed in the order they were entered, every series and print
// state, and those without a recipient document left out (name as stored).
bool ordemDeCadastroNoDeposito(const QString &nomeFantasia);
// The deposit list's columns with the registration date, the delivery city and the bill number
// at the end (name as stored).
bool cidadeDeEntregaNoDeposito(const QString &nomeFantasia);
// The carriers' depot lists (names trimmed). Branch "01" of the Cabrunel installation prints
// layout A, without the choice of weights; "Peso Cubado" starts ticked at the Quendora
// installation and at branch "02" of Cabrunel; the ZNQ installation leaves out the bills on a
// manifest from origins "01" and "02" and those with a delivery place from the others.
bool layoutCabrunelNoDeposito(const QString &nomeFantasia, const QString &filial);
bool pesoCubadoMarcadoNoDeposito(const QString &nomeFantasia, const QString &filial);
bool depositoDaZNQ(const QString &nomeFantasia);
// The delivery-list summaries and occurrence reports.
// The summary's freight column shows the carrier's freight of the tariffs (name trimmed).
bool freteCarreteiroNoResumoDeRelacoes(const QString &nomeFantasia);
// The paying client whose re-deliveries are priced at 6.5 % of the invoice value, by its CNPJ: a
// setting of the installation, `[Ocorrencias] ClienteComFretePelaNota` in Host.Ini (`caminhoDoIni`,
// or the installation's), empty (nobody) until set.
QString clienteComFretePelaNota(const QString &caminhoDoIni = {});

} // namespace cv::delivery::instalacao
