#pragma once
// Loading a bill of lading onto the current manifest, shared by the manifest emission screen and
// the MDF-e emission screen: the checks in their order, the questions through the caller and the
// exact refusal texts, without a window. The screens give the look-ups, the manifest's rows and
// the post; the server refuses again what these checks let through by mistake.

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "manifests/RegrasDaViagem.h"

#include <QString>
#include <optional>

namespace cv::manifests {

// A bill as the look-up read it, with its boarding row (`situacao` empty optional: no row).
struct ConhecimentoLido {
    QString filialLancamento, controle, conhecimento;
    std::optional<QString> situacao;
    QString filialAtual, filialDestino;
    // Every column as read, by name (the MDF-e screen copies more of them onto the row).
    QList<std::pair<QString, QVariant>> colunas;
    QVariant valor(const char *coluna) const;
};

// Reads one look-up row (a data packet's first row) into a ConhecimentoLido by column name.
ConhecimentoLido conhecimentoDaLinha(const data::DataPacket &pacote, int linha = 0);

struct ManifestoAtual {
    QString filial, numeroDaViagem, serie, manifesto, filialDestino;
};

// What differs between the two screens.
struct OpcoesDaInclusao {
    QString filialDaSessao;
    double limiteSegurado = 0;
    // Bills lying at another branch may be loaded (installation predicate).
    bool aceitaOutraFilial = false;
    // The emission screen asks before making a bill without boarding row available; the MDF-e
    // screen makes it available at once.
    bool perguntaAntesDeDisponibilizar = true;
    // The destination is compared with the manifest's (the MDF-e screen's out-of-route box).
    bool confereRota = true;
    // The MDF-e screen speaks of "CT-e" in the off-route question.
    bool textosDoCTe = false;
};

// The screen's side of an addition.
class FonteDaInclusao {
public:
    virtual ~FonteDaInclusao() = default;
    // The insured total before this bill; empty when it cannot be read (the notice is skipped).
    virtual std::optional<double> totalSegurado() = 0;
    // The bill by the entry's mode; empty when none.
    virtual std::optional<ConhecimentoLido> procura() = 0;
    // A bill without boarding row made available at the session's branch for `filialDestino`.
    virtual void disponibiliza(const ConhecimentoLido &c, const QString &filialDestino) = 0;
    // Whether the manifest already lists the bill (by the six key columns).
    virtual bool estaNoManifesto(const ManifestoAtual &m, const ConhecimentoLido &c) = 0;
    virtual bool pergunta(const QString &texto) = 0;   // Yes/No
    virtual void informa(const QString &texto) = 0;    // OK
    // Appends, posts and applies the row; false when the server refused it (its reconcile
    // handling already showed why).
    virtual bool grava(const ManifestoAtual &m, const ConhecimentoLido &c) = 0;
    // The trip and manifest a bill "EM VIAGEM" is on, for the refusal to name them; empty when
    // they cannot be read (the refusal keeps its own words only).
    virtual std::optional<EmbarqueDaViagem> embarqueDaViagem(const QString &filialLancamento, const QString &controle)
    {
        (void)filialLancamento;
        (void)controle;
        return std::nullopt;
    }
};

enum class ResultadoDaInclusao {
    Incluido,
    NaoEncontrado,
    NaoDisponibilizado,   // "No" to making the bill available again
    Disponibilizado,      // made available, but the second look-up still found no boarding row
    SituacaoRecusada,
    OutraFilial,
    ForaDeRota,           // "No" to the off-route question: the focus stays where it is
    Duplicado,
    RecusadoPeloServidor,
};

struct DesfechoDaInclusao {
    ResultadoDaInclusao resultado;
    QString mensagem;   // the refusal shown (empty when none was shown here)
};

// The addition: insured-limit notice on the total before this bill; look-up; a bill without
// boarding row made available (after the question, when asked) and the whole addition run again;
// the boarding situation; the branch; the route; the duplicate; the row posted.
DesfechoDaInclusao IncluiConhecimentoNoManifesto(FonteDaInclusao &fonte, const ManifestoAtual &manifesto,
                                                 const OpcoesDaInclusao &opcoes);

// The bill look-up of each entry mode. The emission screen: "CT-E" by origin branch, series and
// the number normalised (empty optional: not a number), "CODIGO DE BARRAS" by the code's key,
// "DACTE" by the access key's digits. The MDF-e screen: a text of 44 characters or more by the
// access key's digits, else the session's branch, "UNI" and the number normalised.
enum class ModoDeAcesso { CTe, CodigoDeBarras, Dacte };
struct ConsultaDoConhecimento {
    QString sql;
    data::Params params;
};
std::optional<ConsultaDoConhecimento> consultaDoConhecimento(ModoDeAcesso modo, const QString &filialOrigem, const QString &serie,
                                                             const QString &texto);
std::optional<ConsultaDoConhecimento> consultaDoCTe(const QString &texto, const QString &filial);

// The texts of the checks, as shown.
QString avisoDeLimiteSegurado(double limite);
QString recusaDeSituacao(const QString &situacao);
// The same refusal with, for a bill "EM VIAGEM" whose manifest was read, where it is held.
QString recusaDeSituacao(const QString &situacao, const std::optional<EmbarqueDaViagem> &embarque);

// --- by invoice ------------------------------------------------------------------------------
// One row of the invoice look-up.
struct NotaAguardando {
    QString filialAtual, filialLancamento, controle, situacao, filialDestino;
};

class FonteDaNota {
public:
    virtual ~FonteDaNota() = default;
    // Invoices `numero` waiting for boarding or delivery: at `filial` when it is not empty,
    // anywhere otherwise; of issuer `cnpj` when it is not empty.
    virtual QList<NotaAguardando> notas(const QString &numero, const QString &cnpj, const QString &filial) = 0;
    // The bill of the invoice, read by its number (origin, series and number) as the by-number
    // look-up does.
    virtual std::optional<ConhecimentoLido> conhecimentoDaNota(const NotaAguardando &n) = 0;
};

enum class ResultadoDaNota { Incluido, ViagemFechada, PedeCnpj, Recusada, ForaDeRota, Duplicada, NaoEncontrado, RecusadoPeloServidor };

struct DesfechoDaNota {
    ResultadoDaNota resultado;
    QString mensagem;
};

// The invoice panel's "Pesquisar": the trip must wait for release; the invoice waiting at the
// session's branch, else anywhere; two or more rows ask for the issuer (`cnpj` empty) or are
// narrowed by it; the refusals; the route; the duplicate; the bill read and posted.
DesfechoDaNota IncluiNotaFiscalNoManifesto(FonteDaNota &notas, FonteDaInclusao &fonte, const ManifestoAtual &manifesto,
                                           const QString &situacaoDaViagem, const QString &numero, const QString &cnpj,
                                           const QString &filialDaSessao);

} // namespace cv::manifests
