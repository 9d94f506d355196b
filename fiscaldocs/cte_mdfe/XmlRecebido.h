#pragma once
// An XML that a workstation or the tax authority hands the server: capped at a size fit for
// its kind and parsed (a document type refused) before the call opens its transaction, so a
// swollen document never costs memory nor holds the write lock.

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace cv::fiscal {

// One event (correction letter, cancellation, closing) with the authority's answer is a few
// KB; one CT-e or MDF-e with its protocol some tens of KB (an MDF-e may list thousands of
// keys); the rows of a batch answer a few MB.
inline constexpr qsizetype kXmlDeEvento = 256 * 1024;
inline constexpr qsizetype kXmlDeDocumento = 2 * 1024 * 1024;
inline constexpr qsizetype kXmlDeLote = 8 * 1024 * 1024;

// Throws data::RemoteError("refused") when the text is over `limite` bytes in UTF-8, or opens an
// element and is not XML without a document type. A text that opens no element (empty, a plain
// message) passes: each method says what it makes of it.
void exigeXmlRecebido(const QString &xml, qsizetype limite);
// The same for a call argument: a text, or a data packet whose texts together stay under
// `limite` characters, each checked as above.
void exigeXmlNoArgumento(const QVariant &valor, qsizetype limite);

struct XmlNoArgumento {
    int indice;
    qsizetype limite;
};
// The check a server method registers for its XML arguments (`Args` is the server's call
// arguments, read through value(i)).
template <class Args>
auto xmlNosArgumentos(std::initializer_list<XmlNoArgumento> argumentos)
{
    return [lista = QList<XmlNoArgumento>(argumentos)](const Args &a) {
        for (const XmlNoArgumento &x : lista)
            exigeXmlNoArgumento(a.value(x.indice), x.limite);
    };
}

} // namespace cv::fiscal
