#pragma once
// The application server's own CT-e sender. A branch whose bills are handed to the server
// ("ENV", by PreparaCteParaEnvioRemoto) or marked for cancellation ("CAN", by
// MarcarParaCancelamento) gets them sent and cancelled here, without any workstation:
//
//     EnviadorDeCTe enviador(database, server.clock());
//     server.addBackgroundWork(...);        // the server module does this; start() runs cycles
//     const ResumoDoCiclo r = enviador.cicloAgora();   // one cycle in the caller's thread (tests)
//
// Each cycle works branch by branch in its own database connection, never inside a client's
// call. Bills are claimed in the database (the claim columns of CONHECIMENTO, taken with
// FOR UPDATE SKIP LOCKED on PostgreSQL), so several servers over one database never take the
// same bill; a claim older than the limit was left by a stopped server and is taken again.
// The batch is built, numbered, signed, sent, its receipt stored and queried with the same
// classes and server functions the batch screen uses. Failures leave the bills in the queue
// with the error as their status text and a growing pause before the next attempt.

#include "appserver/Server.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace cv::db { class Database; class Connection; }

namespace cv::cte::server {

struct OpcoesDoEnviador {
    QString dono;                          // the claim's owner; empty: host, process and a random part
    int maximoDoLote = 50;
    int validadeDaReservaSegundos = 15 * 60;
    int pausaAntesDaConsultaMs = 3000;     // before each receipt query (SEFAZ's tMed is seconds)
    int consultasPorCiclo = 5;             // receipt queries while "105"; later cycles go on
    int primeiraEsperaSegundos = 60;       // after a first failure; doubled at each further one
    int maiorEsperaSegundos = 60 * 60;
    int intervaloMs = 20000;               // between cycles of the running sender
};

struct ResumoDoCiclo {
    QStringList lotes;                     // batch numbers sent
    int enviados = 0, autorizados = 0, rejeitados = 0, emProcessamento = 0;
    int recusadosNaVerificacao = 0, falhas = 0;
    int cancelados = 0, cancelamentosRecusados = 0, cancelamentosImpedidos = 0;
    int cartasConfirmadas = 0, cartasRecusadas = 0;
};

// The status code of a bill that failed the pre-send checks (SpedErros, "ReEnvia" "SIM").
inline constexpr auto StatusRecusadoNaVerificacao = "996";

class EnviadorDeCTe : public appserver::BackgroundWork {
public:
    EnviadorDeCTe(db::Database &banco, const appserver::ServerClock &relogio, OpcoesDoEnviador opcoes = {});
    ~EnviadorDeCTe() override;
    EnviadorDeCTe(const EnviadorDeCTe &) = delete;
    EnviadorDeCTe &operator=(const EnviadorDeCTe &) = delete;

    void start() override;
    void stop() override;

    // One cycle over every branch with work, in the caller's thread.
    ResumoDoCiclo cicloAgora();
    // The receipt queries the branch owes (its bills waiting for SEFAZ's answer, the ones a
    // workstation reported among them) and the situation queries of the cancellations and
    // correction letters a workstation reported, now, in the caller's thread.
    ResumoDoCiclo confirmaAgora(const QString &filial);
    const QString &dono() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The queue per branch for the screens: bills to send ("ENV"), to cancel ("CAN") and in
// process (claimed by a sender now, or sent by one and awaiting SEFAZ's answer).
struct FilaDaFilial {
    QString filial;
    int enviar = 0, cancelar = 0, emProcesso = 0;
};
QList<FilaDaFilial> filaDoEnvio(db::Connection &c, const QDateTime &agora, int validadeDaReservaSegundos = 15 * 60);

} // namespace cv::cte::server
