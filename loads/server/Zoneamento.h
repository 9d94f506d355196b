#pragma once
// The zoning of stored bills, the Geomapas sector generation and the sectors' demo rows, on the
// operational server. CONHECIMENTO is written only by its provider and server methods, so the
// re-zoning screens' statements are the methods here:
//   SetorizaConhecimento(FilialLancamento, Controle, Variante) and
//   AtribuiSetorAoConhecimento(FilialLancamento, Controle, ChaveDoSetor, Variante), with the
//   menu right of Form_RoteirizarNovamente or Form_SetorizarNotas;
//   RenomeiaMunicipioGeomapas(Antigo, Novo) and GerarSetoresGeomapas(PrimeiroCep, Quantidade),
//   with the menu right of Form_GeomapasSetor.

#include "platform/data/Provider.h"

#include <QString>
#include <functional>

namespace cv::appserver { class Server; class DbService; }
namespace cv::db { class Connection; struct TableRule; }

namespace cv::loads::server {

inline constexpr auto TelaRoteirizarNovamente = "Form_RoteirizarNovamente";
inline constexpr auto TelaSetorizarNotas = "Form_SetorizarNotas";
inline constexpr auto TelaGeomapasSetor = "Form_GeomapasSetor";
// DadoDaInstalacao key: the shippers (CNPJs as stored, separated by ";") whose own sector code
// of the recipient is never sent to the zoning.
inline constexpr auto RegraZoneamentoSemSetorDoCliente = "ZONEAMENTO SEM SETOR DO CLIENTE";

// The two generations of "Notas sem setor": the older sends the shipper's code "000000" as it
// is and records the recipient's sector without SetorEspecial; the newer sends it empty and
// records it as learned ("NAO").
enum class VarianteDoZoneamento { Antiga = 0, Nova = 1 };

// The shipper's sector code as the zoning takes it: the trimmed text as six zero-padded digits,
// empty when it is not a number (or "000000" in the newer variant).
QString codigoDoSetorDoCliente(const QString &setorDoCliente, VarianteDoZoneamento variante);
// The postal code a stored bill is zoned with: its CepParaSetorizar when it holds exactly 8
// characters, else the first 8 digits of the recipient's registered code.
QString cepParaZonear(const QString &cepParaSetorizar, const QString &cepDoDestinatario);

struct SetorDoConhecimento {
    QString chave, bairro;
    bool gravado = false;   // the bill took the key (the answer was not "SETOR NAO DEFINIDO")
};
// Zones the bill again (filialDaSessao: the bill's FilialLancamento or the branch it waits at
// must be it) and stores the key unless the answer is "SETOR NAO DEFINIDO". Throws
// data::RemoteError for another branch's, a cancelled or a missing bill.
SetorDoConhecimento setorizaConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                         const QString &controle, VarianteDoZoneamento variante);
// The bill's key, the recipient's former fixed sectors deleted and the chosen one recorded, in
// the caller's transaction. `depoisDaExclusao` runs between the deletion and the insert (tests).
void atribuiSetorAoConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                const QString &controle, const QString &chaveDoSetor, VarianteDoZoneamento variante,
                                const std::function<void()> &depoisDaExclusao = {});

// The Geomapas sector number of a map reference: its first 3 characters, trimmed, as six
// zero-padded digits, else its first 2; empty when neither is a number.
QString numeroDoSetorGeomapas(const QString &refGeo);
struct GeracaoGeomapas {
    QString proximoCep;   // where the next chunk starts; empty when the file is done
    int processados = 0, setores = 0, faixas = 0;
};
// One chunk of the generation: up to `quantidade` streets from `primeiroCep` on, in postal-code
// order, each making its "GEO" sector and one-code range when absent. Throws data::RemoteError
// ("Erro na geração do numero do setor", "Cidade não Cadastrada: ") on a street it cannot place.
GeracaoGeomapas gerarSetoresGeomapas(db::Connection &c, const QString &primeiroCep, int quantidade);
// The streets of city `antigo` renamed to the registered SP city `novo`; rows changed.
qint64 renomeiaMunicipioGeomapas(db::Connection &c, const QString &antigo, const QString &novo);

// For a bill a provider inserts: the older zoning columns completed from its ChaveDoSetor.
void completaSetorDoConhecimento(db::Connection &c, data::Params &valores);

// The sectors, groups, fixed sector and streets of the demo; "SETOR NAO DEFINIDO" everywhere.
void semeiaSetores(db::Connection &c);

void registraZoneamento(appserver::Server &server, appserver::DbService *database);

} // namespace cv::loads::server
