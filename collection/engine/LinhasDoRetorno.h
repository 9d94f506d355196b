#pragma once
// The lines of a bank's return as the file holds them: its Windows-1252 bytes, read once, never
// decoded whole nor copied line by line. A driver cuts the fields it reads from these bytes
// (text::ParsedRecord over a line) and decodes only those; returns of 100,000 titles pass here.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace cv::collection {

class LinhasDoRetorno {
public:
    LinhasDoRetorno() = default;
    // The bytes of a file, cut at CR LF, at a lone LF or at a lone CR (the end of the last line
    // adds no line).
    explicit LinhasDoRetorno(QByteArray bytes);
    // Lines already made as texts (a test, the homologation bank): held in the file's code
    // page, as a file would bring them.
    LinhasDoRetorno(const QStringList &linhas);
    LinhasDoRetorno(std::initializer_list<QString> linhas);

    qsizetype size() const { return qsizetype(m_linhas.size()); }
    bool isEmpty() const { return m_linhas.empty(); }
    QByteArrayView operator[](qsizetype i) const
    {
        const Trecho &t = m_linhas[size_t(i)];
        return QByteArrayView(m_bytes.constData() + t.inicio, t.tamanho);
    }
    QByteArrayView first() const { return (*this)[0]; }
    // One line decoded, for what a driver reads as a whole line.
    QString texto(qsizetype i) const;
    // Every line decoded: the drivers written over texts.
    operator QStringList() const;

private:
    struct Trecho {
        qsizetype inicio, tamanho;
    };
    void acrescenta(const QString &linha);
    QByteArray m_bytes;
    std::vector<Trecho> m_linhas;   // offsets, so a copy shares the bytes and stays whole
};

}  // namespace cv::collection
