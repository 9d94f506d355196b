#pragma once
// The state collection documents on the financial server:
//   - DataSetProvider_DAE: the DAE with its CT-e and, nested, the CT-e's invoices (read only);
//     Lancamento numbered per branch (12 digits), "ABERTO" on insert, one open DAE per CT-e;
//     Filial, Lancamento, Situacao and DataDepagto only the methods below write;
//   - DataSetProvider_DAEConsulta: the register's look-ups (branches, CT-e, invoices, the open
//     DAE of a CT-e);
//   - DataSetProvider_CodigoDaReceita: the revenue codes, six digits whatever the delta sends;
//   - pagar / estornar / cancelar: the three state changes, each on the locked row.
#include "appserver/db/Providers.h"

#include <QDateTime>
#include <QString>

namespace cv::tax::server {

db::ProviderDef provedorDae();
db::ProviderDef provedorConsultaDae();
db::ProviderDef provedorCodigoDaReceita();
db::TableRule regraDosDae();
db::TableRule regraDosCodigosDaReceita();

// What a state change answered: done, or the refusal the screen shows.
struct MudancaDoDae {
    bool feita = false;
    QString recusa;
};
MudancaDoDae pagarDae(db::Connection &c, const QString &filial, const QString &lancamento, const QDateTime &data);
MudancaDoDae estornarDae(db::Connection &c, const QString &filial, const QString &lancamento);
MudancaDoDae cancelarDae(db::Connection &c, const QString &filial, const QString &lancamento);

// The code as stored: its whole number with leading zeros to six digits; empty when the text is
// not a number.
QString codigoDaReceitaGravado(const QString &digitado);

}  // namespace cv::tax::server
