#include "fiscaldocs/cte_mdfe/XmlRecebido.h"

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/xml/XmlDocument.h"

namespace cv::fiscal {

namespace {

[[noreturn]] void recusaDoXmlRecebido(const QString &motivo)
{
    throw data::RemoteError(QStringLiteral("refused"), motivo);
}

void exigeTamanho(qsizetype bytes, qsizetype limite)
{
    if (bytes > limite)
        recusaDoXmlRecebido(QString::fromUtf8("XML recusado: %1 bytes, acima do limite de %2 bytes.").arg(bytes).arg(limite));
}

} // namespace

void exigeXmlRecebido(const QString &xml, qsizetype limite)
{
    // a UTF-8 text is never shorter than its UTF-16 units: too many units refuse before converting
    exigeTamanho(xml.size(), limite);
    const QByteArray bytes = xml.toUtf8();
    exigeTamanho(bytes.size(), limite);
    // a text that opens no element is no XML: each method says what it makes of it
    QStringView t = QStringView(xml).trimmed();
    if (t.startsWith(QChar(0xFEFF)))
        t = t.mid(1);
    if (!t.startsWith(u'<'))
        return;
    try {
        xml::Document::parse(xml);
    } catch (const xml::XmlError &e) {
        recusaDoXmlRecebido(QString::fromUtf8("XML recusado: %1").arg(e.reason()));
    }
}

void exigeXmlNoArgumento(const QVariant &valor, qsizetype limite)
{
    if (valor.metaType() != QMetaType::fromType<data::DataPacket>()) {
        exigeXmlRecebido(valor.toString(), limite);
        return;
    }
    const data::DataPacket pacote = valor.value<data::DataPacket>();
    qsizetype total = 0;
    for (const data::Row &linha : pacote.rows)
        for (const QVariant &v : linha)
            if (v.metaType() == QMetaType::fromType<QString>())
                exigeTamanho(total += v.toString().size(), limite);
    for (const data::Row &linha : pacote.rows)
        for (const QVariant &v : linha)
            if (v.metaType() == QMetaType::fromType<QString>())
                exigeXmlRecebido(v.toString(), limite);
}

} // namespace cv::fiscal
