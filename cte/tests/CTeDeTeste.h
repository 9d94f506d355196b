#pragma once
// The authorised CT-e the screens' tests put in their rows: the fixture CT-e (cte_v2.00.xml)
// wrapped in a cteProc with SEFAZ's authorisation of its key.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace cv::cte::teste {

inline const QString kChaveDeTeste = QStringLiteral("35120511222333000181570010000001231000004563");

// The protocol as the DACTE and XML screens' rows hold it: `verAplic` names the application
// ("SP", "SP-CTE"); an empty one gives the short protocol of the e-mail screens' rows (no
// application, digest or reason). `versao` and `tpImp` change the layout version and print kind.
inline QString cteAutorizadoDeTeste(const QString &verAplic = QStringLiteral("SP"), const QString &versao = QStringLiteral("2.00"),
                                    const QString &tpImp = QStringLiteral("1"))
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString cte = QString::fromUtf8(f.readAll());
    cte = cte.mid(cte.indexOf(QStringLiteral("<CTe")));
    cte.replace(QStringLiteral("versao=\"2.00\""), QStringLiteral("versao=\"%1\"").arg(versao));
    cte.replace(QStringLiteral("<tpImp>1</tpImp>"), QStringLiteral("<tpImp>%1</tpImp>").arg(tpImp));
    const QString protocolo =
        verAplic.isEmpty()
            ? QStringLiteral("<protCTe versao=\"%1\"><infProt><tpAmb>2</tpAmb><chCTe>%2</chCTe><dhRecbto>2012-05-10T10:31:12</dhRecbto>"
                             "<nProt>135120000012345</nProt><cStat>100</cStat></infProt></protCTe>")
                  .arg(versao, kChaveDeTeste)
            : QStringLiteral("<protCTe versao=\"%1\"><infProt><tpAmb>2</tpAmb><verAplic>%3</verAplic><chCTe>%2</chCTe>"
                             "<dhRecbto>2012-05-10T10:31:12</dhRecbto><nProt>135120000012345</nProt>"
                             "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                             "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>")
                  .arg(versao, kChaveDeTeste, verAplic);
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\">").arg(versao) + cte + protocolo
           + QStringLiteral("</cteProc>");
}

} // namespace cv::cte::teste
