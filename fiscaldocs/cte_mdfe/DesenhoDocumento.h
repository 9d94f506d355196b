#pragma once
// What the DACTE, the DAMDFE and the DANFE draw alike: texts, labelled boxes, section titles,
// bar codes, the homologation mark and the issuer's box with its logo. The DACTE and the
// DAMDFE read their values from one record of their report data; a document read from its
// XML alone answers v() itself.
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"

#include "platform/print/Report.h"

namespace cv::fiscal {

// "00.000.000/0000-00"-style masks filled with the value's characters in order, blanks past its end.
QString mascaraDoDocumento(const QString &mascara, const QString &valor);
// A CNPJ, else a CPF, in its mask; empty when neither is given.
QString documentoFormatado(const QString &cnpj, const QString &cpf);

class DesenhoDocumento
{
public:
    virtual ~DesenhoDocumento() = default;

protected:
    DesenhoDocumento(cv::print::Canvas &c, const PrintSettings &s, const CamposDoRelatorio &campos)
        : m_c(c), m_s(s), m_f(&campos)
    {
    }
    DesenhoDocumento(cv::print::Canvas &c, const PrintSettings &s) : m_c(c), m_s(s) {}

    // The trimmed value of the field whose node's path ends with `sufixo` ("emit/xNome").
    virtual QString v(const QString &sufixo) const { return m_f->valor(*m_r, sufixo); }
    void texto(const QRectF &mm, const QString &t, double pontos, bool negrito = false,
               Qt::Alignment al = Qt::AlignLeft | Qt::AlignTop, bool quebra = false, const QString &nome = {});
    // A labelled box: the caption small at the top, the value below.
    void caixa(double x, double y, double w, double h, const QString &rotulo, const QString &valor,
               Qt::Alignment al = Qt::AlignLeft, double pontos = 7.5);
    // A grey band across the page with the title; answers the y below it.
    double titulo(double y, const QString &t);
    // Fixed module width, centred, with its quiet zone kept free of lines: a stretched or
    // crowded code does not read.
    void codigoDeBarras(double x, double y, double w, double h, const QString &dados);
    // The phrase large and grey across the middle of `area` (the printable area when empty).
    void marcaDagua(const QString &frase, const QRectF &area = {});
    // The issuer's box at the left margin, `largura` wide and `altura` high: the logo, the name,
    // the address with its postal code, telephone, CNPJ (or CPF) and IE.
    void emitente(double y, double largura, double altura);

    cv::print::Canvas &m_c;
    const PrintSettings &m_s;
    const CamposDoRelatorio *m_f = nullptr;
    const RegistroRelatorio *m_r = nullptr;
    double m_x0 = 0, m_w = 0;
};

} // namespace cv::fiscal
