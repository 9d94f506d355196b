#pragma once
// The server's side of CT-e number voiding and CT-e cancellation: the skipped numbers prepared
// as "997" rows, the voiding and the cancellation recorded only with SEFAZ's answer as proof,
// the cancellation's pre-check (status, invoice, right or supervisor's consent, the links the
// user agreed to drop) and the mark for the server's sender.

#include "fiscaldocs/cte_mdfe/CTe.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace cv::db { class Connection; }

namespace cv::cte::server {

inline constexpr auto TelaInutilizacao = "Form_Initulizacao";
inline constexpr auto TelaCancelamento = "Form_CancelaCTe";
inline constexpr auto TituloDaAutorizacao = "Autorização de Cancelamento de CTe";
inline constexpr auto DireitoDeCancelar = "Cancela";

// Who acts, as the server knows him: the session's login, branch and connection.
struct Operador {
    QString login, filial, sessao;
    QDateTime agora;
};

// Prepares the skipped CT-e numbers of `filial` (which must be the operator's) between
// `menor` and `maior`, handed out up to the end of `ate`. Returns how many rows it created.
int preparaInutilizacao(db::Connection &c, const QString &filial, const QString &menor, const QString &maior,
                        const QDate &ate, const Operador &op);

// Records a voiding SEFAZ accepted ("INUTILIZACAO") or a cancellation event SEFAZ registered
// ("CANCELAMENTO"). Throws data::RemoteError("refused") with the reason otherwise.
// `autorizadoACancelar`: the operator holds the right "Cancela" himself. `respostaDoServidor`:
// `xml` is what SEFAZ answered the server itself; a cancellation a workstation reports leaves the
// bill at "100" with TextoAguardandoConfirmacao until the server's situation query confirms it
// (refused for a branch without its certificate on the server).
void registraRespostaDaSefaz(db::Connection &c, const QString &filialLancamento, const QString &controle,
                             const QString &protocolo, const QString &tipo, const QString &justificativa,
                             const QString &xml, bool autorizadoACancelar, const Operador &op, bool respostaDoServidor = false);

// A SEFAZ rejection of a voiding stored on its "997" row. Throws on anything else.
void registraRejeicaoDaInutilizacao(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const QString &codigo, const Operador &op);

// The cancellation's pre-check: the bill of the operator's branch at "100", not invoiced, the
// right held (`autorizadoACancelar`) or a supervisor's consent (`consentimento` tells whether
// one was given, and by whom in `supervisor`); a bill on a manifest or delivery list needs the
// user's agreement to drop it. Records the clearance for this bill and session. Throws
// data::RemoteError("refused") with the screen's message.
void verificaCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                          bool retiraDoManifesto, bool retiraDaRelacao, bool autorizadoACancelar,
                          const QString &supervisor, const Operador &op);

// Marks the bill for cancellation by the server's sender. False, with the reason in `motivo`,
// when the bill or the operator's clearance does not allow it.
bool marcaParaCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                           const QString &justificativa, bool autorizadoACancelar, const Operador &op, QString *motivo);

// The server's own CT-e component for SEFAZ requests of `filial`: the branch row's CNPJ, state,
// environment and layout version, and its stored certificate written into `pasta` (a folder
// the caller removes). Throws data::RemoteError("refused") when the branch has no certificate.
void preparaComponenteDoServidor(fiscal::TfdCTe &cte, db::Connection &c, const QString &filial, const QString &pasta);
// The same component in a work folder of its own, "<uso>-XXXXXX" under the installation's
// "ServidorCTe" (the component works inside the installation folder only), removed with it.
struct ComponenteDoServidor {
    fiscal::TfdCTe cte;
    std::unique_ptr<QTemporaryDir> pasta;
};
std::unique_ptr<ComponenteDoServidor> componenteDoServidor(db::Connection &c, const QString &filial, const QString &uso);

inline constexpr auto JustificativaAvulsa = "CT-e Emitido em duplicitade";

// The answer of a cancellation MASTER sent by key and protocol, recorded: as the cancellation
// of the bill holding that key when SEFAZ registered it (the same proof as InutilizarCTe), else
// in CTeEventoAvulso. Answers whether a bill was recorded.
bool registraCancelamentoAvulso(db::Connection &c, const QString &chave, const QString &protocolo, const QString &resposta,
                                const Operador &op);

// Why an invoiced bill may not be cancelled, in the screen's words; empty when no invoice holds it.
QString faturaQueImpedeOCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle);

// Whether the user's own row holds the right "Cancela".
bool usuarioPodeCancelar(db::Connection &c, const QString &login);

} // namespace cv::cte::server
