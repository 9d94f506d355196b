#pragma once
// The branch's CT-e settings on the server: the provider DataSetProvider_FilialCTe (the branch
// row with its company's names; only FILIAL is written), the rule that only MASTER changes a
// branch's CT-e environment whoever writes the row, and the branch's CT-e secrets (certificate
// password, SMTP password, certificate file) kept encrypted in FilialSegredoCTe. The certificate
// password leaves the server only to the signing screens of its own branch, and only while that
// branch keeps no certificate on the server (SegredosDoCTe); a branch whose certificate is there
// signs on the server (AssinaXmlNoServidor).

#include "appserver/db/Providers.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cv::db { class Connection; }

namespace cv::cte::server {

inline constexpr auto ProviderFilialCTe = "DataSetProvider_FilialCTe";
inline constexpr auto TelaConfiguraCte = "Form_ConfiguraCte";

db::ProviderDef providerDeFilialCTe();
// Refuses a change of FILIAL.Ambiente by any login but MASTER, and a password written into the
// branch row in the clear (they go through GravaSegredosDoCTe).
db::TableRule regraDaFilialCTe();

struct SegredosDoCTe {
    QString senhaCertificado, senhaSmtp, nomeDoCertificado;
    QByteArray certificado;   // the PKCS#12 file
};

// In the clear; empty values when the branch has none.
SegredosDoCTe leSegredosDoCTe(db::Connection &c, const QString &filial);
// An empty password (or an empty file) keeps the stored one.
void gravaSenhasDoCTe(db::Connection &c, const QString &filial, const QString &senhaCertificado, const QString &senhaSmtp);
void gravaCertificadoDoCTe(db::Connection &c, const QString &filial, const QString &nome, const QByteArray &arquivo);

// Passwords left in the clear in FILIAL by older versions move, encrypted, into FilialSegredoCTe.
void cifraSenhasAntigasDaFilial(db::Connection &c);

} // namespace cv::cte::server
