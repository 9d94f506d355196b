#pragma once
// The server part of the screens that find one bill of lading by its number: the search that
// sets the session's DataSetProvider_CtrcVantorel, the delivery date and the altered emission of
// a bill, and the occurrence rows the delivery-date screen posts (DataSetProvider_CnhOcoNova).

#include "appserver/db/Providers.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

// The screens whose menu right lets a user search bills by number.
const QStringList &telasPorNumero();

// The statement and parameters of one form of ConsultaCtrcVantorel (kind, value 1..3, special).
struct PesquisaPorNumero {
    QString sql;
    cv::data::Params params;
};
PesquisaPorNumero pesquisaPorNumero(const QString &tipo, const QVariant &valor1, const QVariant &valor2,
                                    const QVariant &valor3, bool especial);

// A date argument as the screens send it: a date, a date-time, or the day count of the old
// clients' date-time (days since 30/12/1899). Null when there is none.
QDate dataDoArgumento(const QVariant &v);

// A LIKE pattern for text meant literally.
QString textoLiteralParaLike(const QString &texto);

db::ProviderDef providerDeCtrcVantorel();
db::ProviderDef providerDeCnhOcoNova();
// The occurrence rows' writer and their Lancamento, from the posting branch's counter; runs
// before the rules registered after it, which read the number.
db::TableRule regraDaOcorrenciaPorNumero();

// What AtualizaDataDeEntregaCnh stores, once the bill passed its checks; the reason it refused
// otherwise (the bill untouched).
struct EntregaDoCtrc {
    QString filialLancamento, controle;
    QDate dataDeEntrega;
    QString notaFiscal;
    QString login, filial;     // the session's, never the client's
    QDateTime agora;           // the server clock
};
void gravaDataDeEntrega(db::Connection &c, const EntregaDoCtrc &entrega);
void gravaEmissaoAlterada(db::Connection &c, const QString &filialLancamento, const QString &controle, QDate emissao,
                          QDate entrega);

// An occurrence of series "001" posted on one bill by the occurrence screen, in the caller's
// transaction; the user and branch are the session's, never the client's.
struct OcorrenciaDoCtrc {
    QString filialLancamento, controle;
    QDateTime dataDaOcorrencia;
    QString codigo;             // series "001"
    QString userIdDes;          // the ROC recipient
    QString notaFiscal;         // the invoice on the screen ("Nfs"; every invoice counts)
    QDate agendamento;          // the delivery schedule, for a code that registers one
    QString userIdRem;          // the session's
};
// Set to "SIM" among the values of an occurrence row posted by number, for the occurrence table's
// rules: that road lets a delivered bill take an occurrence. No column bears the name, so no
// provider's row carries it.
inline constexpr auto MarcaDoLancamentoPorNumero = "cv_LancamentoPorNumero";
// Refuses (RemoteError "refused"/"not-found", nothing written) the reserved normal-delivery code,
// a code not registered, a ROC recipient who is not an active user the screen offers, a bill not
// found or cancelled, a bill whose last delivery list awaits printing, and a code that registers
// a schedule with a date before the forecast plus one day. Names the latest list of the writer's
// branch when it is printed or written off, then runs the occurrence table's insert rules
// (`regras`, as the provider's resolver does: the number, the state, the list link, the bill
// taken out of that list's delivery, the covered invoices) and stores the row with them, and for
// such a code the schedule in Agendamento and PrevisaoDeEntrega. Answers the new Lancamento.
QString lancaOcorrenciaDoCtrc(db::Connection &c, const OcorrenciaDoCtrc &o, const QList<db::TableRule> &regras,
                              const db::ProviderWriter &w);
// A history line "branch-login-> text" under an occurrence (cut to the column's 100), numbered
// after its last line; an empty text stores nothing (false). Refused for an unknown occurrence.
bool gravaObservacaoDaOcorrencia(db::Connection &c, const QString &filial, const QString &lancamento, const QString &texto,
                                 const QString &filialDaSessao, const QString &login);

void semeiaMenuPorNumero(db::Connection &c);

} // namespace cv::billoflading::server
