#include "collection/engine/LinhasDoRetorno.h"

#include "platform/text/FixedWidth.h"
#include "platform/text/Windows1252.h"

namespace cv::collection {

LinhasDoRetorno::LinhasDoRetorno(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const std::vector<QByteArrayView> linhas = text::splitLines(m_bytes);
    m_linhas.reserve(linhas.size());
    for (const QByteArrayView l : linhas)
        m_linhas.push_back({l.data() - m_bytes.constData(), l.size()});
}

LinhasDoRetorno::LinhasDoRetorno(const QStringList &linhas)
{
    m_linhas.reserve(size_t(linhas.size()));
    for (const QString &l : linhas)
        acrescenta(l);
}

LinhasDoRetorno::LinhasDoRetorno(std::initializer_list<QString> linhas)
{
    m_linhas.reserve(linhas.size());
    for (const QString &l : linhas)
        acrescenta(l);
}

void LinhasDoRetorno::acrescenta(const QString &linha)
{
    const qsizetype inicio = m_bytes.size();
    m_bytes += text::toWindows1252(linha);
    m_linhas.push_back({inicio, m_bytes.size() - inicio});
}

QString LinhasDoRetorno::texto(qsizetype i) const
{
    return text::fromWindows1252((*this)[i]);
}

LinhasDoRetorno::operator QStringList() const
{
    QStringList r;
    r.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        r.append(texto(i));
    return r;
}

}  // namespace cv::collection
