#pragma once
// The romaneio rules that need no window: where a found bill stands and whether it goes on the
// romaneio being edited (with the screen's messages and question), and the romaneio searches
// of both screens with their texts.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>

namespace cv::manifests {

// The trip romaneio is numbered in the branch's "ROMANEIO DE VIAGEM" series and checks the
// route; the load romaneio ("ROMCARGA") keeps every column of its rows and generates a trip.
enum class TipoDeRomaneio { Viagem, Carga };

inline constexpr auto SerieRomaneioDeCarga = "ROMCARGA";
inline constexpr auto SituacaoRomaneioAberto = "ABERTO";
inline constexpr auto DestinoForaDeRota = "FR";

// A bill's boarding row as the bill searches return it. Filial + Numero + Serie name the
// document that holds it now.
struct EmbarqueDoConhecimento {
    QString filialLancamento, controle, filialDestino, transbordo, filial, serie, numero, situacao;
};
EmbarqueDoConhecimento embarqueDaLinha(const cv::data::DataPacket &p, int linha = 0);

// The romaneio being edited, as the adding rule sees it.
class RomaneioEmEdicao {
public:
    virtual ~RomaneioEmEdicao() = default;
    virtual bool contem(const QString &filialLancamento, const QString &controle) const = 0;
    virtual QString filialDestino() const = 0;
    virtual void mostra(const QString &mensagem) = 0;
    virtual bool pergunta(const QString &questao) = 0;
    // Appends the bill's row (the load romaneio reads the bill's detail for it).
    virtual void acrescenta(const EmbarqueDoConhecimento &conhecimento) = 0;
    // Clears and focuses the number field of the current search mode.
    virtual void limpaPesquisa() = 0;
};

enum class InclusaoNoRomaneio { JaNoRomaneio, EmViagem, EmEntrega, ForaDaRota, MudancaRecusada, Movido, Incluido };

// Adds a found bill, in the screens' order: already here; on a trip manifest; on a delivery
// list; off the trip romaneio's route ("FR" passes anywhere); on another romaneio (asked: the
// move itself happens when the romaneio is saved, on the server); otherwise appended. The
// search field is cleared after a question or an append, whatever the answer.
InclusaoNoRomaneio incluiNoRomaneio(RomaneioEmEdicao &romaneio, TipoDeRomaneio tipo, const EmbarqueDoConhecimento &c);

QString mensagemJaNoRomaneio();
QString mensagemEmViagem(const EmbarqueDoConhecimento &c);
QString mensagemEmEntrega(const EmbarqueDoConhecimento &c);
QString mensagemForaDaRota();
QString perguntaDeMudanca(const EmbarqueDoConhecimento &c);

// The searches of the "Consulta" tab, limited to the session's branch and the screen's series.
enum class ModoDeRomaneio { Numero, Periodo, Abertos };
struct PesquisaDeRomaneio {
    QString sql;
    cv::data::Params params;
    QString semLinhas;   // the message when nothing comes back
};
// `numero` already padded; the period takes the whole final day.
PesquisaDeRomaneio pesquisaDeRomaneio(TipoDeRomaneio tipo, ModoDeRomaneio modo, const QString &filial, const QString &serie,
                                      const QString &numero, const QDate &inicio, const QDate &fim);
// The empty packet a screen opens with.
QString romaneioVazio(TipoDeRomaneio tipo);

// A typed romaneio number padded with zeros to eight digits; empty when it is not a number.
QString numeroDoRomaneio(const QString &typed);

} // namespace cv::manifests
