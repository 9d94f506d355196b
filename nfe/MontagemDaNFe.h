#pragma once
// A shipper's NF-e of layout 3.10 written from a handful of values (one product line, one kind
// of volume): the demonstration installation lays such NF-e into its "XML Recebidos", and the
// tests of the received store and the import build theirs the same way. Homologation unless
// told otherwise; never an NF-e this carrier issues.
#include "nfe/NFeRecebida.h"

#include <QDateTime>
#include <QString>

namespace cv::nfe {

struct DadosDaNFe {
    ParteDaNFe emitente, destinatario;
    QString numero, serie = QStringLiteral("1"), codigo = QStringLiteral("10000001");   // nNF, serie, cNF (8 digits)
    QDateTime emissao;
    QString tpAmb = QStringLiteral("2");
    QString modFrete = QStringLiteral("0");   // 0 the sender pays (CIF), 1 the recipient (FOB)
    QString produto = QStringLiteral("MERCADORIAS DIVERSAS");
    double valor = 0, peso = 0;
    int volumes = 1;
};

// The 44-digit key of the values (layout 3.10: tpEmis 1 and the eight-digit code).
QString chaveDaNFe(const DadosDaNFe &d);
// The NFe element, unsigned, valid against nfe_v3.10.xsd once signed.
QString montaNFe(const DadosDaNFe &d);
// The NFe signed over its infNFe with the PKCS#12 certificate `pfx` (its password `senha`).
QString assinaNFe(const QString &nfe, const QString &chave, const QString &pfx, const QString &senha);
// The nfeProc of version 3.10 of a signed NFe and the protNFe the authority answered for it.
QString nfeProc(const QString &nfeAssinada, const QString &protNFe);

}  // namespace cv::nfe
