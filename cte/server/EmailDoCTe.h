#pragma once
// One CT-e by e-mail on the server: the row of the e-mail screen (DataSetProvider_CTeEmail, its
// parties' CT-e addresses from their contacts of kind "E-MAIL CTE") and the sending through the
// session branch's SMTP account (EnviaCTePorEmail), whose password never leaves the server.

#include "appserver/db/Providers.h"
#include "platform/net/Smtp.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::cte::server {

inline constexpr auto ProviderCTeEmail = "DataSetProvider_CTeEmail";

db::ProviderDef providerDeCTeEmail();

// What the screen hands the server to send.
struct EmailDoCTe {
    QString filialLancamento, controle;
    QString para;          // addresses separated by ";"
    QString assunto, corpo;   // the body's lines separated by "\n"
    bool anexaXml = false;
    QByteArray pdf;        // the DACTE's PDF; empty: none attached
};

// The account and the message as they go out: from the branch's address with the company's name
// as sender and organisation, PDF ("CT-e_<number>.pdf") then XML (key + "-cte.xml": the stored
// XML and a line break). RemoteError "input" without recipients or attachment, "not-found" for
// no such bill.
struct EnvioDoCTe {
    net::SmtpAccount conta;
    net::MailMessage mensagem;
};
EnvioDoCTe montaEmailDoCTe(db::Connection &c, const QString &filialDaSessao, const EmailDoCTe &email, const QDateTime &agora);

// The session branch's SMTP account (its FILIAL row, TLS by ExigeConexaoSegura, the password of
// FilialSegredoCTe) and sender (the branch's address, the company's name) into `envio`: the one
// read of that secret, for every server that sends through the branch's account. RemoteError
// "not-found" for a branch that does not exist.
void contaDaFilialDoEmail(db::Connection &c, const QString &filialDaSessao, EnvioDoCTe &envio, const QDateTime &agora);

// Files already made by a screen (XMLs, PDFs, a zip) e-mailed to the accountant of a branch or
// to a service taker. The recipient is never the caller's free text: the accountant's address
// is the branch's EmailContador, the taker's must be one of its "E-MAIL CTE" contacts.
struct ArquivosDoCTe {
    QString assunto, corpo;   // the body's lines separated by "\n"
    QList<net::MailAttachment> anexos;
};
// The files of a screen's packet (Arquivo: the name the recipient sees, its path dropped;
// Conteudo: its bytes). RemoteError "input" for anything but a packet with those two columns.
ArquivosDoCTe arquivosDoPacote(const QVariant &pacote, const QString &assunto, const QString &corpo);
// RemoteError "input" for no attachment or an empty address (the accountant's message).
EnvioDoCTe montaEmailAoContador(db::Connection &c, const QString &filialDaSessao, const QString &filialDoContador,
                                const ArquivosDoCTe &arquivos, const QDateTime &agora);
// RemoteError "input" for no attachment, "denied" for an address that is not the taker's.
EnvioDoCTe montaEmailAoTomador(db::Connection &c, const QString &filialDaSessao, const QString &cnpjDoTomador,
                               const QString &para, const ArquivosDoCTe &arquivos, const QDateTime &agora);

} // namespace cv::cte::server
