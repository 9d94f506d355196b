/*
 * Turns one XML fixture into MDF-e texts whose road data, CT-e list, emission type, modal and free
 * text vary with a few plain fields. Callers set the fields first and then ask for a text; mdfe()
 * does the rewriting, and the authorised and batch forms wrap what it returns, so a change there
 * reaches all three. The fixture is read again on each call. The edits work by text search, not
 * XML parsing, so they depend on the fixture's exact spelling of the tags.
 */
#pragma once
// MDF-e documents for the DAMDFE tests, made from the fixture: a road modal with vehicle,
// drivers, trailer and CIOT, a chosen number of CT-e keys, emission type and free text.

#include <QFile>
#include <QString>

#include <stdexcept>

namespace cv::fiscal::test {

inline const QString kChaveMDFeDeTeste = QStringLiteral("35120511222333000181580010000000101000007899");
inline const QString kProtocoloMDFeDeTeste = QStringLiteral("935120000054321");

struct MDFeDeTeste
{
    // Drives both the infCTe entries and qCTe, so they agree; 0 removes the entries and writes a
    // count of 0.
    int ctes = 1;
    QString tpEmis = QStringLiteral("1");
    // Changes the modal tag only. The block with the transport data follows comRodo, so a test of
    // another modal sets both.
    QString modal = QStringLiteral("1");
    QString infCpl;
    bool comRodo = true;

    // The CT-e keys in the order they are written.
    static QString chaveCTe(int i)
    {
        // For i = 1 the 25-digit prefix is followed by 000000001 and 1000000001, which makes 44
        // digits.
        return QStringLiteral("3512051122233300018157001%1%2").arg(i, 9, 10, QLatin1Char('0')).arg(1000000000 + i);
    }

    // The MDFe element alone, as the manifest screens build it.
    QString mdfe() const
    {
        QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/mdfe_v1.00.xml"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing fixture");
        QString xml = QString::fromUtf8(f.readAll());
        // Drops the XML declaration, which could not stand inside the elements that autorizado()
        // and lote() put around this text.
        xml = xml.mid(xml.indexOf(QStringLiteral("<MDFe")));
        xml.replace(QStringLiteral("<tpEmis>1</tpEmis>"), QStringLiteral("<tpEmis>%1</tpEmis>").arg(tpEmis));
        xml.replace(QStringLiteral("<modal>1</modal>"), QStringLiteral("<modal>%1</modal>").arg(modal));
        // The 7 is the length of the end tag, so the whole rodo element is replaced.
        const qsizetype a = xml.indexOf(QStringLiteral("<rodo>")), b = xml.indexOf(QStringLiteral("</rodo>")) + 7;
        xml.replace(a, b - a,
                    comRodo ? QStringLiteral("<rodo><RNTRC>12345678</RNTRC><CIOT>123456789012</CIOT><veicTracao><cInt>1</cInt>"
                                             "<placa>ABC1234</placa><tara>8000</tara><capKG>20000</capKG>"
                                             "<condutor><xNome>JOSE DA SILVA</xNome><CPF>12345678909</CPF></condutor>"
                                             "<condutor><xNome>MARIA SOUZA</xNome><CPF>98765432100</CPF></condutor>"
                                             "<tpRod>02</tpRod><tpCar>02</tpCar><UF>SP</UF></veicTracao>"
                                             "<veicReboque><placa>XYZ9876</placa><tara>5000</tara><capKG>25000</capKG>"
                                             "<tpCar>02</tpCar><UF>SP</UF></veicReboque></rodo>")
                            : QStringLiteral("<aereo><nac>1</nac></aereo>"));
        QString chaves;
        for (int i = 1; i <= ctes; ++i)
            chaves += QStringLiteral("<infCTe><chCTe>%1</chCTe></infCTe>").arg(chaveCTe(i));
        // First start tag to last end tag (9 characters): the fixture's whole run of entries is
        // replaced at once.
        const qsizetype c = xml.indexOf(QStringLiteral("<infCTe>")), d = xml.lastIndexOf(QStringLiteral("</infCTe>")) + 9;
        xml.replace(c, d - c, chaves);
        xml.replace(QStringLiteral("<qCTe>1</qCTe>"), QStringLiteral("<qCTe>%1</qCTe>").arg(ctes));
        // The text goes in as markup, so the caller escapes & and < beforehand.
        if (!infCpl.isEmpty())
            xml.replace(QStringLiteral("</tot>"), QStringLiteral("</tot><infAdic><infCpl>%1</infCpl></infAdic>").arg(infCpl));
        return xml.trimmed();
    }

    // With the authority's protocol, as the recipient file holds it.
    QString autorizado() const
    {
        // arg() applies to the last literal only, so a % in the manifest's free text is left
        // alone.
        return QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"1.00\">") + mdfe()
               + QStringLiteral("<protMDFe versao=\"1.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-MDFE</verAplic>"
                                "<chMDFe>%1</chMDFe><dhRecbto>2012-05-10T16:05:00</dhRecbto><nProt>%2</nProt>"
                                "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                                "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>")
                     .arg(kChaveMDFeDeTeste, kProtocoloMDFeDeTeste);
    }

    // A signed batch as the component sends it: no protocol.
    QString lote() const
    {
        return QStringLiteral("<enviMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"1.00\"><idLote>1</idLote>")
               + mdfe() + QStringLiteral("</enviMDFe>");
    }
};

}  // namespace cv::fiscal::test
