#pragma once
// Invoices by e-mail on the server: the mark of a duplicata sent (AtualizaEnvioDeFaturaPorEmail)
// and the send itself (EnviaFaturaPorEmail), from the session branch's account of the calling
// screen's kind, to the payer's "E-MAIL FATURAMENTO" addresses the server reads; the account's
// password never leaves the server.

#include "appserver/db/Providers.h"
#include "platform/net/Smtp.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::billing::server {

inline constexpr auto ProviderFaturaEnvioEmail = "DataSetProvider_FaturaEnvioEmail";
inline constexpr auto TelaEnvioFaturaEmail = "Form_EnvioFaturaEmail";
inline constexpr auto TelaGerenciaXMLDaFatura = "Form_GerenciaXML";
inline constexpr auto ContaDoEnvioDeFatura = "ENVIO DE FATURA E BOLETO";
inline constexpr auto ContaDaGerenciaXML = "ENVIO DE XML E PDF DO CT-E";

// Marks "SIM" the duplicata `ordem` of the invoice, or with `ordem` empty every one not
// cancelled; answers how many.
qint64 marcaEnviadaPorEmail(db::Connection &c, const QString &empresa, const QString &serie, const QString &fatura,
                            const QString &ordem);

struct EnvioDaFatura {
    net::SmtpAccount conta;
    net::MailMessage mensagem;
};
// The message of one invoice: the account of `tipoDaConta` of the branch, the payer's billing
// addresses and `extra`, the subject and body, the files. RemoteError "not-found" for no such
// invoice or duplicata or account, "input" for no address or a bad one, or no file.
EnvioDaFatura montaEnvioDaFatura(db::Connection &c, const QString &filialDaSessao, const QString &tipoDaConta, const QString &empresa,
                                 const QString &serie, const QString &fatura, const QString &ordem, const QString &extra,
                                 const QList<net::MailAttachment> &anexos, const QDateTime &agora);

// The screen's search: the master statement (the screen adds its mode's condition), read only,
// with the invoice's CT-e nested (SQLDataSet_FaturaEnvioEmailCte).
db::ProviderDef providerDoEnvioPorEmail();

// The payer's new "E-MAIL FATURAMENTO" contact. RemoteError "input" for an address that is not
// one plain address, "not-found" for no such client.
void registraEmailDeFaturamento(db::Connection &c, const QString &cnpj, const QString &email);

} // namespace cv::billing::server
