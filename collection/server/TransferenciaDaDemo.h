#pragma once
// The demo's road of the bank movement transfer: the screen's menu row, a factoring bearer of
// bank 237 whose e-mail goes through the demo branch's loopback SMTP account, and two of its
// invoices (the first in three duplicatas) whose bills carry an authorised CT-e XML in
// homologation. Also the XML text those bills hold, which the tests use as well.
#include <QDateTime>
#include <QString>

namespace cv::collection::server {

struct CTeDaDemo {
    QString numero;          // nCT
    QString cnpjEmitente = QStringLiteral("11222333000181"), emitente = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    QString remetente, destinatario;
    double valor = 0;
    QDateTime emissao;
};

// The 44 digits of the access key of a road CT-e of series 1 issued in São Paulo.
QString chaveDoCTeDaDemo(const CTeDaDemo &cte);
// The authorised CT-e 2.00 (cteProc with its protocol) as the branch stores it.
QString xmlDoCTeDaDemo(const CTeDaDemo &cte);

} // namespace cv::collection::server
