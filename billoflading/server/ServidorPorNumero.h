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

void semeiaMenuPorNumero(db::Connection &c);

} // namespace cv::billoflading::server
