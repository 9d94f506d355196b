/*
 * Drawing helpers that place text, rectangles, images and bar codes on the canvas's current page,
 * in millimetres. Labelled boxes, section bands and the issuer's box draw their frame first and
 * then send their text through texto(). The issuer's box reads its values through the virtual v(),
 * whose default dereferences m_f and m_r, so both must be set, or v() overridden, before it is
 * drawn. m_x0 and m_w start at zero and must hold the left edge and width before a band is drawn.
 */
#include "fiscaldocs/cte_mdfe/DesenhoDocumento.h"

#include "platform/office/Barcode.h"

#include <QImage>

namespace cv::fiscal {

using cv::print::CodeKind;
using cv::print::FontSpec;
using cv::print::PageItem;

QString mascaraDoDocumento(const QString &mascara, const QString &valor)
{
    QString r;
    int i = 0;
    // Only a '0' consumes a character of the value; any other mask character is copied.
    // "00000-000" with "1234567" gives "12345-67" and one blank, and characters beyond the last
    // '0' are dropped.
    for (QChar c : mascara)
        r += c == QLatin1Char('0') ? (i < valor.size() ? valor[i++] : QLatin1Char(' ')) : c;
    return r;
}

QString documentoFormatado(const QString &cnpj, const QString &cpf)
{
    if (!cnpj.isEmpty())
        return mascaraDoDocumento(QStringLiteral("00.000.000/0000-00"), cnpj);
    if (!cpf.isEmpty())
        return mascaraDoDocumento(QStringLiteral("000.000.000-00"), cpf);
    return {};
}

void DesenhoDocumento::texto(const QRectF &mm, const QString &t, double pontos, bool negrito, Qt::Alignment al, bool quebra,
                             const QString &nome)
{
    PageItem i;
    i.kind = PageItem::Kind::Text;
    i.rectMm = mm;
    i.text = t;
    i.font = FontSpec{QStringLiteral("Arial"), pontos, negrito};
    i.align = al;
    i.wordWrap = quebra;
    i.clip = true;
    i.name = nome;
    m_c.page().items.append(i);
}

void DesenhoDocumento::caixa(double x, double y, double w, double h, const QString &rotulo, const QString &valor,
                             Qt::Alignment al, double pontos)
{
    m_c.rect(QRectF(x, y, w, h), 0.2);
    texto(QRectF(x + 0.8, y + 0.4, w - 1.6, 2.6), rotulo, 5);
    // The value starts below the caption and ends 0.2 mm above the bottom border, so h must exceed
    // 3.2. Top alignment is added here; al should carry only the horizontal part.
    texto(QRectF(x + 0.8, y + 3.0, w - 1.6, h - 3.2), valor, pontos, false, al | Qt::AlignTop, true);
}

double DesenhoDocumento::titulo(double y, const QString &t)
{
    m_c.rect(QRectF(m_x0, y, m_w, 4), 0.2, QColor(225, 225, 225));
    texto(QRectF(m_x0, y + 0.3, m_w, 3.6), t, 6.5, true, Qt::AlignHCenter | Qt::AlignTop);
    return y + 4;
}

void DesenhoDocumento::codigoDeBarras(double x, double y, double w, double h, const QString &dados)
{
    // Encoded here just to learn the width in modules. Data that Code 128 cannot hold leaves the
    // space blank and the rest of the page still prints.
    double modulos = 0;
    try {
        modulos = cv::office::encodeBarcode(cv::office::BarcodeKind::Code128, dados).size.width();
    } catch (const cv::office::BarcodeError &) {
        return;
    }
    // 0.28 mm per module, capped to leave 5.6 mm of w free. With w = 80, 200 modules take 56 mm;
    // 300 would need 84 and are squeezed into 74.4.
    const double largura = qMin(modulos * 0.28, w - 20 * 0.28);
    m_c.code(QRectF(x + (w - largura) / 2, y, largura, h), CodeKind::Code128, dados);
}

void DesenhoDocumento::marcaDagua(const QString &frase, const QRectF &area)
{
    PageItem i;
    i.kind = PageItem::Kind::Text;
    const QRectF a = area.isEmpty() ? m_c.setup().printableMm() : area;
    i.rectMm = QRectF(a.left(), a.center().y() - 20, a.width(), 40);
    i.text = frase;
    i.font = FontSpec{QStringLiteral("Arial"), 48, true};
    i.font.color = QColor(200, 200, 200);
    i.align = Qt::AlignCenter;
    i.name = QStringLiteral("MarcaDagua");
    m_c.page().items.append(i);
}

void DesenhoDocumento::emitente(double y, double largura, double altura)
{
    m_c.rect(QRectF(m_x0, y, largura, altura), 0.3);
    // Text starts 2 mm inside the box, and moves to 32 mm only once a logo has really loaded; an
    // unreadable logo file leaves the layout without one.
    double xt = m_x0 + 2;
    if (!m_s.logotipo.isEmpty()) {
        const QImage logo(m_s.logotipo);
        if (!logo.isNull()) {
            m_c.image(QRectF(m_x0 + 2, y + 2, 28, altura - 4), logo, cv::print::ImageFit::Zoom);
            xt = m_x0 + 32;
        }
    }
    // Ends 1 mm before the right border: a 90 mm box gives 87 mm of text, or 57 beside a logo.
    const double wt = m_x0 + largura - xt - 1;
    texto(QRectF(xt, y + 2, wt, 8), v(QStringLiteral("emit/xNome")), 9, true, Qt::AlignLeft | Qt::AlignTop, true);
    QString endereco = v(QStringLiteral("enderEmit/xLgr")) + QStringLiteral(", ") + v(QStringLiteral("enderEmit/nro"));
    if (const QString c = v(QStringLiteral("enderEmit/xCpl")); !c.isEmpty())
        endereco += QStringLiteral(" - ") + c;
    endereco += QLatin1Char('\n') + v(QStringLiteral("enderEmit/xBairro")) + QStringLiteral(" - CEP ")
                + mascaraDoDocumento(QStringLiteral("00000-000"), v(QStringLiteral("enderEmit/CEP"))) + QLatin1Char('\n')
                + v(QStringLiteral("enderEmit/xMun")) + QStringLiteral(" - ") + v(QStringLiteral("enderEmit/UF"));
    if (const QString f = v(QStringLiteral("enderEmit/fone")); !f.isEmpty())
        endereco += QStringLiteral("  FONE: ") + f;
    endereco += QStringLiteral("\nCNPJ: ") + documentoFormatado(v(QStringLiteral("emit/CNPJ")), v(QStringLiteral("emit/CPF")))
                + QStringLiteral("   IE: ") + v(QStringLiteral("emit/IE"));
    texto(QRectF(xt, y + 11, wt, altura - 12), endereco, 7, false, Qt::AlignLeft | Qt::AlignTop, true);
}

} // namespace cv::fiscal
