#pragma once
// The authorised CT-e the screens' tests put in their rows: the fixture CT-e (cte_v2.00.xml)
// wrapped in a cteProc with SEFAZ's authorisation of its key; and the DACTE print's copies box.

#include "platform/ui/ModalRunner.h"

#include <QFile>
#include <QInputDialog>
#include <QString>
#include <gtest/gtest.h>

#include <functional>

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

// The refusal of a DACTE for a CT-e the operational sector has not printed yet.
inline const QString kAindaNaoImpresso =
    QString::fromUtf8("Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional...");

// The copies box ("Quantidade Cópias do CT-e") answered with `texto`, counted in `perguntas` and
// looked at by `confere` before the answer; every other dialog refused.
inline ui::ModalRunner copiasDoDacte(const QString &texto, int *perguntas, std::function<void(QInputDialog &)> confere)
{
    return [texto, perguntas, confere](QDialog &d) {
        auto *caixa = qobject_cast<QInputDialog *>(&d);
        if (!caixa)
            return int(QDialog::Rejected);
        ++*perguntas;
        EXPECT_EQ(caixa->windowTitle(), QString::fromUtf8("Quantidade Cópias do CT-e"));
        confere(*caixa);
        caixa->setTextValue(texto);
        return int(QDialog::Accepted);
    };
}

} // namespace cv::cte::teste
