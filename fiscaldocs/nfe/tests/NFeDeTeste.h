/*
 * Builds its test XML by string edits on a single layout 2.00 text, from which the other two
 * layouts are derived. The key chosen for a layout goes into the Id attribute, and the signing
 * helper works out the same Id again so that the signature points at the element carrying it. The
 * functions hold no state of their own; the signing one also depends on the test PKI and on the
 * CV_XML_OUT environment variable.
 */
#pragma once
// Hand-written NF-e of the layouts 1.10, 2.00 and 3.10 (one item, homologation), each valid
// against its layout's nfe schema once signed, and their signing with the test PKI's
// certificate. A signed document is also written into the folder CV_XML_OUT names, when set.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace cv::test {

// Keys of the same document: the layout before manual 4.0 (nine-digit cNF) and the later one.
inline const QString kChaveNFe110 = QStringLiteral("35140512345678000195550010000001230000045676");
// The parts are 35, 1405, the CNPJ, 55, 001, 000000123, then tpEmis 1, cNF 00004567 and the check
// digit 4. With a nine-digit cNF a 0 stands where tpEmis is, which lowers the modulo 11 sum from
// 557 to 555 and turns the digit from 4 into 6.
inline const QString kChaveNFe = QStringLiteral("35140512345678000195550010000001231000045674");

// Text other than exactly "1.10" gets the later key.
inline QString chaveDaNFeDeTeste(const QString &versao)
{
    return versao == QLatin1String("1.10") ? kChaveNFe110 : kChaveNFe;
}

// `chave` replaces the document's key (its cNF and cDV stay those of the test key).
inline QString nfeDeTeste(const QString &versao, const QString &chave = {})
{
    // The amounts agree with each other: 12.00 per cent of 150.00 is 18.00, 1.65 per cent is
    // 2.475, rounded to 2.48, and 7.60 per cent is 11.40. A changed value has to be carried to
    // both the item and ICMSTot.
    QString x = QStringLiteral(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe35140512345678000195550010000001231000045674" versao="2.00"><ide><cUF>35</cUF><cNF>00004567</cNF><natOp>VENDA</natOp><indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>123</nNF><dEmi>2014-05-20</dEmi><tpNF>1</tpNF><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>4</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi><verProc>Carrovelox 3.0</verProc></ide><emit><CNPJ>12345678000195</CNPJ><xNome>TRANSPORTES DE TESTE LTDA</xNome><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit><IE>111111111111</IE><CRT>3</CRT></emit><dest><CNPJ>11222333000181</CNPJ><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome><enderDest><xLgr>AVENIDA BRASIL</xLgr><nro>200</nro><xBairro>JARDIM</xBairro><cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF></enderDest><IE>ISENTO</IE></dest><det nItem="1"><prod><cProd>001</cProd><cEAN/><xProd>PECA DE REPOSICAO</xProd><NCM>87089990</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>150.00</vUnCom><vProd>150.00</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>150.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>150.00</vBC><pICMS>12.00</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>150.00</vBC><pPIS>1.65</pPIS><vPIS>2.48</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>150.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>11.40</vCOFINS></COFINSAliq></COFINS></imposto></det><total><ICMSTot><vBC>150.00</vBC><vICMS>18.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>150.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vPIS>2.48</vPIS><vCOFINS>11.40</vCOFINS><vOutro>0.00</vOutro><vNF>150.00</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe>)");
    const QString id = chave.isEmpty() ? chaveDaNFeDeTeste(versao) : chave;
    if (versao == QLatin1String("1.10")) {
        // A replace whose pattern is not found changes nothing and reports nothing, so an edit of
        // the text above must be repeated in these patterns.
        x.replace(QStringLiteral("<cNF>00004567</cNF>"), QStringLiteral("<cNF>000004567</cNF>"));
        x.replace(QStringLiteral("<cDV>4</cDV>"), QStringLiteral("<cDV>6</cDV>"));
        x.remove(QStringLiteral("<CRT>3</CRT>"));
        x.remove(QStringLiteral("<indTot>1</indTot>"));
        x.replace(QStringLiteral("<vUnCom>150.00</vUnCom>"), QStringLiteral("<vUnCom>150.0000</vUnCom>"));
        x.replace(QStringLiteral("<vUnTrib>150.00</vUnTrib>"), QStringLiteral("<vUnTrib>150.0000</vUnTrib>"));
    } else if (versao == QLatin1String("3.10")) {
        x.replace(QStringLiteral("<dEmi>2014-05-20</dEmi>"), QStringLiteral("<dhEmi>2014-05-20T10:00:00-03:00</dhEmi>"));
        x.replace(QStringLiteral("<tpNF>1</tpNF>"), QStringLiteral("<tpNF>1</tpNF><idDest>2</idDest>"));
        x.replace(QStringLiteral("<procEmi>"), QStringLiteral("<indFinal>0</indFinal><indPres>9</indPres><procEmi>"));
        x.replace(QStringLiteral("<IE>ISENTO</IE></dest>"), QStringLiteral("<indIEDest>2</indIEDest></dest>"));
        // The vBCST that follows selects the vICMS of the total; the item's, also 18.00, is
        // followed by the end of ICMS00 and stays as it is.
        x.replace(QStringLiteral("<vICMS>18.00</vICMS><vBCST>"),
                  QStringLiteral("<vICMS>18.00</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>"));
    }
    x.replace(QStringLiteral("versao=\"2.00\""), QStringLiteral("versao=\"%1\"").arg(versao));
    x.replace(QStringLiteral("NFe35140512345678000195550010000001231000045674"), QStringLiteral("NFe") + id);
    return x;
}

// Signs the infNFe with the test PKI's valid certificate.
inline QString nfeAssinadaDeTeste(const QString &versao, const QString &chave = {})
{
    cv::fiscal::Assinador assinador;
    assinador.signerSettings().nomeCertificado = testPki().validP12;
    assinador.signerSettings().pin = testPki().password;
    assinador.signerSettings().elementoAssinar = QStringLiteral("infNFe");
    // Must equal the Id that nfeDeTeste writes, hence the same choice between the given key and
    // the layout's own.
    const QString id = QStringLiteral("NFe") + (chave.isEmpty() ? chaveDaNFeDeTeste(versao) : chave);
    const QString assinada = assinador.Sign(nfeDeTeste(versao, chave), id);
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        // The name joins layout and Id, so a later call with the same pair overwrites the file.
        // When the file cannot be opened the signed text is still returned.
        QFile f(QDir(pasta).filePath(QStringLiteral("nfe_%1-%2.xml").arg(versao, id)));
        if (f.open(QIODevice::WriteOnly))
            f.write(assinada.toUtf8());
    }
    return assinada;
}

}  // namespace cv::test
