/*
 * Reads the sheet1.xml part of a zipped workbook into rows of cell texts, with a parallel grid of
 * the cells' type codes. Shared strings are collected before the rows, because a cell of type "s"
 * holds only an index into them. An archive that cannot be opened, or a sheet that cannot be
 * parsed, gives a result without rows.
 */
#include "tests/support/PlanilhaLida.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

namespace cv::test {

namespace {

QByteArray entradaDaPlanilha(zip_t *z, const char *nome)
{
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) != 0)
        return out;
    if (zip_file_t *f = zip_fopen(z, nome, 0)) {
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    return out;
}

QString textoDoNo(xmlNode *n)
{
    xmlChar *c = xmlNodeGetContent(n);
    const QString t = QString::fromUtf8(reinterpret_cast<const char *>(c));
    xmlFree(c);
    return t;
}

QString atributo(xmlNode *n, const char *nome)
{
    xmlChar *c = xmlGetProp(n, reinterpret_cast<const xmlChar *>(nome));
    const QString t = c ? QString::fromUtf8(reinterpret_cast<const char *>(c)) : QString();
    xmlFree(c);
    return t;
}

bool chamado(xmlNode *n, const char *nome) { return n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar *>(nome)) == 0; }

// Visits siblings and descendants in document order, but does not look inside a match for further
// ones.
template <class F> void percorre(xmlNode *n, const char *nome, F &&f)
{
    for (; n; n = n->next) {
        if (chamado(n, nome))
            f(n);
        else
            percorre(n->children, nome, f);
    }
}

int colunaDaReferencia(const QString &ref)
{
    int c = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter())
            break;
        // Letters count as base 26 digits from 1 to 26: "AB12" gives 1, then 1 * 26 + 2 = 28, and
        // returns 27, counted from zero.
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return c - 1;
}

} // namespace

PlanilhaLida lePlanilha(const QString &arquivo)
{
    PlanilhaLida p;
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &err);
    if (!z)
        return p;
    const QByteArray folha = entradaDaPlanilha(z, "xl/worksheets/sheet1.xml"), textos = entradaDaPlanilha(z, "xl/sharedStrings.xml");
    zip_close(z);
    QStringList compartilhados;
    // Without a shared strings entry the buffer is empty, nothing parses and the list stays empty.
    if (xmlDoc *d = xmlReadMemory(textos.constData(), int(textos.size()), "strings.xml", nullptr, XML_PARSE_NONET)) {
        percorre(xmlDocGetRootElement(d), "si", [&](xmlNode *si) { compartilhados << textoDoNo(si); });
        xmlFreeDoc(d);
    }
    xmlDoc *d = xmlReadMemory(folha.constData(), int(folha.size()), "sheet.xml", nullptr, XML_PARSE_NONET);
    if (!d)
        return p;
    percorre(xmlDocGetRootElement(d), "row", [&](xmlNode *row) {
        QStringList linha, tipos;
        percorre(row->children, "c", [&](xmlNode *c) {
            const int col = colunaDaReferencia(atributo(c, "r"));
            // A sheet may omit empty cells, so the gap is padded: a row holding only A and C still
            // puts C at index 2.
            while (linha.size() <= col) {
                linha << QString();
                tipos << QString();
            }
            const QString t = atributo(c, "t");
            QString v;
            percorre(c->children, "v", [&](xmlNode *vn) { v = textoDoNo(vn); });
            if (t == QLatin1String("inlineStr"))
                percorre(c->children, "is", [&](xmlNode *is) { v = textoDoNo(is); });
            linha[col] = t == QLatin1String("s") ? compartilhados.value(v.toInt()) : v;
            tipos[col] = t;
        });
        // The row's own number is not read, so a row absent from the sheet leaves no gap here.
        p.linhas << linha;
        p.tipos << tipos;
    });
    xmlFreeDoc(d);
    return p;
}

} // namespace cv::test
