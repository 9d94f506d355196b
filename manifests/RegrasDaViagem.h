#pragma once
// The trip and manifest rules that need no window: situation texts, the typed bill number, the
// bill's bar code, the blank second plate, the MDF-e states that bind a manifest, the history
// texts of the removals and the trip search by mode.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>
#include <optional>

namespace cv::manifests {

enum class SituacaoDaViagem { AguardandoLiberacao, ViagemLiberada, ViagemRecebida, Cancelado };
enum class SituacaoDoManifesto { AguardandoImpressao, ManifestoLiberado, ManifestoRecebido, DocumentoImpresso, Cancelado };
enum class SituacaoDeEmbarque { AguardandoEmbarque, AguardandoEntrega, Baixado, EmViagem, EmEntrega };

QString texto(SituacaoDaViagem s);
QString texto(SituacaoDoManifesto s);
QString texto(SituacaoDeEmbarque s);
// The stored text, trimmed; empty for a text of no situation.
std::optional<SituacaoDaViagem> situacaoDaViagem(const QString &texto);
std::optional<SituacaoDeEmbarque> situacaoDeEmbarque(const QString &texto);

inline constexpr auto SerieOrdinaria = "VIA";
inline constexpr auto SerieParceiro = "PAR";
inline constexpr auto SerieEC = "E/C";
inline constexpr auto SerieMDFe = "MDFe";
inline constexpr auto SiglaForaDeRota = "F/ROTA";

// Where a bill "EM VIAGEM" is held: the manifest its boarding row names and that manifest's trip
// (empty when the manifest is not found).
struct EmbarqueDaViagem {
    QString filial, numeroDaViagem, serie, manifesto;
};
// What a refusal of such a bill says after its own words, so the clerk knows where to look: the
// trip and the manifest and, for a manifest of series "MDFe", the screen that sends its MDF-e.
QString ondeEstaEmViagem(const EmbarqueDaViagem &e);
// That last line alone (empty for another series).
QString ondeSeEnviaOMDFe(const QString &serie);

// A typed bill number as the look-up wants it: trimmed and padded with zeros to eight digits,
// except series "ZURA", whose numbers stay as typed (trimmed); empty when it is not a number.
std::optional<QString> numeroDoConhecimento(const QString &numero, const QString &serie);

// A bill's bar code: characters 1-2 the FilialLancamento, 3-14 the Controle; a short code
// gives what it has.
struct ChaveDoConhecimento {
    QString filialLancamento, controle;
};
ChaveDoConhecimento chaveDoCodigoDeBarras(const QString &codigo);

// No second plate: nothing typed, or the mask's blank text "   -    ".
bool semSegundaPlaca(const QString &placa);

// An MDF-e that SEFAZ authorised, holds or closed ("100" to "105", "135"): its manifest and the
// stored trip must not part, so the manifest is not deleted and its bills do not change.
bool mdfeVinculaOManifesto(const QString &codigoDoErroMDFe);
// An MDF-e authorised or still being processed, neither cancelled nor closed: the trip cannot
// be cancelled while one is held.
bool mdfeEmVigor(const QString &codigoDoErroMDFe);

// The MDF-e screen's guards by the manifest's status code, compared as text: no CT-e added while
// SEFAZ holds, authorised, closed or cancelled it, nor once cancelled here ("997" and above); none
// removed while SEFAZ holds it; cancelled before sending only from "000" (or no code yet) and the
// rejection codes "200" to "700".
bool mdfeRecusaInclusao(const QString &codigoDoErroMDFe);
bool mdfeRecusaRetirada(const QString &codigoDoErroMDFe);
bool mdfePodeCancelarAntesDoEnvio(const QString &codigoDoErroMDFe);

// A boarding situation that lets a bill be loaded, as the bill entry tests it: the trimmed text,
// not empty, contained in "AGUARDANDO EMBARQUE/AGUARDANDO ENTREGA".
bool situacaoPermiteEmbarque(const QString &situacao);

// The history texts of the removals; each part as the screen has it (empty when there is none).
QString historicoRetiradaDoConhecimento(const QString &filial, const QString &viagem, const QString &manifesto);
QString historicoExclusaoDoManifesto(const QString &filial, const QString &viagem, const QString &manifesto);
QString historicoExclusaoDaViagem(const QString &filial, const QString &viagem);

// The refusal of a trip that has a freight contract.
QString recusaViagemComContrato(const QString &filialContrato, const QString &controleContrato);

// The trip search.
enum class ModoDePesquisa { NumeroDaViagem, AguardandoLiberacao, Motorista, Placa, Periodo };
struct PesquisaDeViagem {
    QString sql;
    cv::data::Params params;
};
// `texto`: the trip number, the driver's CPF or the plate, as the mode needs; the dates bound
// the emission (a trip's Emissao is the server's date, at midnight). Throws
// shell::ErroDeConversao for a trip number that is not a number.
// The emission screen searches the session's branch; the search screen every branch ("%%").
enum class AlcanceDaPesquisa { FilialDaSessao, TodasAsFiliais };
PesquisaDeViagem pesquisaDeViagem(ModoDePesquisa modo, const QString &filial, const QString &texto, const QDate &inicio,
                                  const QDate &fim, AlcanceDaPesquisa alcance = AlcanceDaPesquisa::FilialDaSessao);
PesquisaDeViagem viagensAbertas(const QString &filial);

// A manifest list's search of a period by origin and destination branch, as every manifest list
// screen narrows it: `sql` ends where the conditions go; `:P0`/`:P1` bound the period from its
// first day's start to its last day's end (a trip stamped with a time on it is found too), then
// `outros`; the origin and destination (the first two characters of a list entry; an empty text
// for "all") add their condition as `:P2` (and `:P3`), each condition after `juncao`.
PesquisaDeViagem periodoDeOrigemEDestino(QString sql, const QString &origem, const QString &destino, const QDate &inicio,
                                         const QDate &fim, const cv::data::Params &outros = {}, QStringView juncao = {});
// The printing screen's manifests of a period, by origin and destination branch.
PesquisaDeViagem pesquisaDeManifestos(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim);
// The manifests of one trip of the branch.
PesquisaDeViagem manifestosDaViagem(const QString &numeroDaViagem, const QString &filial);

// A LIKE pattern that finds the typed text literally anywhere ("%" and "_" escaped with "\").
QString contemLiteral(const QString &texto);

} // namespace cv::manifests
