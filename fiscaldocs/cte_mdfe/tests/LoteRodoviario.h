/*
 * Describes a road CT-e as a list of text lines and plays such a list into a TfdCTeDataSet.
 * rodoviario builds the lines from a few varying values, and campoACampo turns each one into a
 * call on the dataset, in list order. The order carries meaning: INCLUIR opens the document,
 * IncluirParte and SalvarParte enclose the fields of a repeated part, and SALVAR closes it. Fields
 * are addressed by XPath and resolved to names at run time, so the lines don't depend on the
 * numbered names of a layout version.
 */
#pragma once
// Road CT-e as the issuing screens fill the layout dataset: lines of commands and values.
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/data/ClientDataSet.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace cv::fiscal::test {

// A CT-e as lines: a command (INCLUIR, SALVAR, IncluirParte=x, SalvarParte=x) or
// xpath=value, the XPath given from below the batch or modal root.
inline QStringList rodoviario(const QString &nCT, const QString &cCT, const QString &ieRemetente,
                              const QString &ieDestinatario, const QString &versao = QStringLiteral("2.00"))
{
    // Several values have to agree when one is edited. The tax is 12.00% of the 150.00 base, which
    // gives 18.00, and that base equals vTPrest and vRec. versao goes into both infCte/@versao and
    // infModal/@versaoModal, so the body and the modal part state the same layout. infQ is opened
    // and saved twice, giving two quantity entries; without the SalvarParte between them the
    // second set of values would have no entry of its own. RNTRC is 12345 followed by nCT, so nCT
    // 678 gives 12345678 and its length follows the number's.
    QStringList l{QStringLiteral("INCLUIR"),
                  QStringLiteral("infCte/@versao=") + versao,
                  QStringLiteral("infCte/ide/cUF=35"),
                  QStringLiteral("infCte/ide/cCT=") + cCT,
                  QStringLiteral("infCte/ide/CFOP=5353"),
                  QStringLiteral("infCte/ide/natOp=PRESTACAO DE SERVICO DE TRANSPORTE"),
                  QStringLiteral("infCte/ide/forPag=0"),
                  QStringLiteral("infCte/ide/mod=57"),
                  QStringLiteral("infCte/ide/serie=1"),
                  QStringLiteral("infCte/ide/nCT=") + nCT,
                  QStringLiteral("infCte/ide/dhEmi=2012-05-10T10:30:00"),
                  QStringLiteral("infCte/ide/tpImp=1"),
                  QStringLiteral("infCte/ide/tpEmis=1"),
                  QStringLiteral("infCte/ide/tpAmb=2"),
                  QStringLiteral("infCte/ide/tpCTe=0"),
                  QStringLiteral("infCte/ide/procEmi=0"),
                  QStringLiteral("infCte/ide/verProc=3.0"),
                  QStringLiteral("infCte/ide/cMunEnv=3550308"),
                  QStringLiteral("infCte/ide/xMunEnv=SAO PAULO"),
                  QStringLiteral("infCte/ide/UFEnv=SP"),
                  QStringLiteral("infCte/ide/modal=01"),
                  QStringLiteral("infCte/ide/tpServ=0"),
                  QStringLiteral("infCte/ide/cMunIni=3550308"),
                  QStringLiteral("infCte/ide/xMunIni=SAO PAULO"),
                  QStringLiteral("infCte/ide/UFIni=SP"),
                  QStringLiteral("infCte/ide/cMunFim=3509502"),
                  QStringLiteral("infCte/ide/xMunFim=CAMPINAS"),
                  QStringLiteral("infCte/ide/UFFim=SP"),
                  QStringLiteral("infCte/ide/retira=1"),
                  QStringLiteral("infCte/ide/toma03/toma=0"),
                  QStringLiteral("infCte/emit/CNPJ=11222333000181"),
                  QStringLiteral("infCte/emit/IE=111222333444"),
                  QStringLiteral("infCte/emit/xNome=TRANSPORTES TESTE LTDA"),
                  QStringLiteral("infCte/emit/enderEmit/xLgr=RUA DAS CARGAS"),
                  QStringLiteral("infCte/emit/enderEmit/nro=100"),
                  QStringLiteral("infCte/emit/enderEmit/xBairro=CENTRO"),
                  QStringLiteral("infCte/emit/enderEmit/cMun=3550308"),
                  QStringLiteral("infCte/emit/enderEmit/xMun=SAO PAULO"),
                  QStringLiteral("infCte/emit/enderEmit/CEP=01001000"),
                  QStringLiteral("infCte/emit/enderEmit/UF=SP"),
                  QStringLiteral("infCte/rem/CNPJ=44555666000172"),
                  QStringLiteral("infCte/rem/IE=") + ieRemetente,
                  QStringLiteral("infCte/rem/xNome=INDUSTRIA REMETENTE SA"),
                  QStringLiteral("infCte/rem/enderReme/xLgr=AVENIDA DA FABRICA"),
                  QStringLiteral("infCte/rem/enderReme/nro=2000"),
                  QStringLiteral("infCte/rem/enderReme/xBairro=DISTRITO INDUSTRIAL"),
                  QStringLiteral("infCte/rem/enderReme/cMun=3550308"),
                  QStringLiteral("infCte/rem/enderReme/xMun=SAO PAULO"),
                  QStringLiteral("infCte/rem/enderReme/UF=SP"),
                  QStringLiteral("infCte/dest/CNPJ=55666777000153"),
                  QStringLiteral("infCte/dest/IE=") + ieDestinatario,
                  QStringLiteral("infCte/dest/xNome=COMERCIO DESTINATARIO LTDA"),
                  QStringLiteral("infCte/dest/enderDest/xLgr=RUA DO COMERCIO"),
                  QStringLiteral("infCte/dest/enderDest/nro=50"),
                  QStringLiteral("infCte/dest/enderDest/xBairro=CENTRO"),
                  QStringLiteral("infCte/dest/enderDest/cMun=3509502"),
                  QStringLiteral("infCte/dest/enderDest/xMun=CAMPINAS"),
                  QStringLiteral("infCte/dest/enderDest/UF=SP"),
                  QStringLiteral("infCte/vPrest/vTPrest=150.00"),
                  QStringLiteral("infCte/vPrest/vRec=150.00"),
                  QStringLiteral("infCte/imp/ICMS/ICMS00/CST=00"),
                  QStringLiteral("infCte/imp/ICMS/ICMS00/vBC=150.00"),
                  QStringLiteral("infCte/imp/ICMS/ICMS00/pICMS=12.00"),
                  QStringLiteral("infCte/imp/ICMS/ICMS00/vICMS=18.00"),
                  QStringLiteral("infCarga/vCarga=5000.00"),
                  QStringLiteral("infCarga/proPred=PECAS"),
                  QStringLiteral("IncluirParte=infQ"),
                  QStringLiteral("infQ/cUnid=01"),
                  QStringLiteral("infQ/tpMed=PESO BRUTO"),
                  QStringLiteral("infQ/qCarga=120.0000"),
                  QStringLiteral("SalvarParte=infQ"),
                  QStringLiteral("IncluirParte=infQ"),
                  QStringLiteral("infQ/cUnid=03"),
                  QStringLiteral("infQ/tpMed=UNIDADES"),
                  QStringLiteral("infQ/qCarga=10.0000"),
                  QStringLiteral("SalvarParte=infQ"),
                  QStringLiteral("infModal/@versaoModal=") + versao,
                  QStringLiteral("rodo/RNTRC=12345") + nCT,
                  QStringLiteral("rodo/dPrev=2012-05-11"),
                  QStringLiteral("rodo/lota=0"),
                  QStringLiteral("SALVAR")};
    // Each call builds its own list, so a test may add, change or remove lines before playing them
    // without affecting another.
    return l;
}

// Through the component's operations, one call per line.
inline void campoACampo(TfdCTeDataSet &lote, const QStringList &linhas)
{
    // Lines act on the dataset's current state and can't be reordered freely. The two part
    // commands also contain an equals sign, so they must be tested before the last branch, which
    // would otherwise look up a field called IncluirParte.
    for (const QString &l : linhas) {
        if (l == QLatin1String("INCLUIR"))
            lote.Incluir();
        else if (l == QLatin1String("SALVAR"))
            lote.Salvar();
        else if (l.startsWith(QLatin1String("IncluirParte=")))
            lote.IncluirParte(l.section(QLatin1Char('='), 1));
        else if (l.startsWith(QLatin1String("SalvarParte=")))
            lote.SalvarParte(l.section(QLatin1Char('='), 1));
        else {
            // Takes the text before the first equals sign: infCte/ide/cUF=35 asks for the name of
            // infCte/ide/cUF.
            const QString nome = lote.NomeDoCampo(l.section(QLatin1Char('='), 0, 0));
            // An XPath the layout doesn't know stops the run with the offending line in the
            // message, instead of leaving a value silently unset. Lines already played stay
            // applied.
            if (nome.isEmpty())
                throw std::runtime_error(("no field for " + l).toStdString());
            // Takes everything after the first equals sign, so a value may itself contain one:
            // x=a=b sets a=b. A line that ends at the sign, such as the IE line when its argument
            // is empty, sets an empty text. Values are passed as written in the XML, with a
            // decimal point and ISO dates.
            lote.Campo(nome)->setText(l.section(QLatin1Char('='), 1));
        }
    }
}

}  // namespace cv::fiscal::test
