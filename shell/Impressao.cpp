/*
 * Draws text, lines and images on a canvas, turning line and column numbers into page units
 * through two adjustable steps. The current font is kept in m_fonte and sent to the canvas again
 * before text and lines are drawn. DefineSistema has to come before any drawing: without a canvas
 * the drawing calls do nothing, though font and step settings are still remembered and take effect
 * once one is bound. The canvas is used through a plain pointer and never deleted here, so it must
 * outlive its use.
 */
#include "shell/Impressao.h"

#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"

#include <QImage>

#include <cmath>

namespace cv::shell {

namespace {
cv::print::FontSpec fontePadrao()
{
    cv::print::FontSpec f;
    f.family = QStringLiteral("Courier New");
    f.pointSize = 10;
    f.color = Qt::black;
    return f;
}
} // namespace

TImpressao::TImpressao() : m_fonte(fontePadrao()) {}

void TImpressao::aplicaFonte()
{
    if (m_sistema)
        m_sistema->setFont(m_fonte);
}

// Measures with the font the canvas has at that moment, which is why the callers run aplicaFonte
// first. Without a canvas the previous height stays.
void TImpressao::mede()
{
    if (m_sistema)
        m_alturaDoTexto = m_sistema->fontHeightMm();
}

void TImpressao::DefineSistema(cv::print::Canvas *sistema)
{
    m_sistema = sistema;
    aplicaFonte();
    mede();
}

void TImpressao::Imprime(const QString &Texto, double Linha, double Coluna)
{
    if (!m_sistema)
        return;
    // The font is sent on every call because the canvas keeps its own, which other code drawing on
    // it may have changed.
    aplicaFonte();
    m_sistema->textAt(Coluna * m_passoColuna, Linha * m_passoLinha, Texto);
}

void TImpressao::ImprimeNegrito(const QString &Texto, double Linha, double Coluna)
{
    Negrito(true);
    Imprime(Texto, Linha, Coluna);
    // Bold is off afterwards, even when it was on before the call.
    Negrito(false);
}

void TImpressao::ImprimeValor(const QString &Mascara, int Largura, double Linha, double Coluna, double Valor)
{
    QString texto = cv::text::formatFloat(Mascara, Valor);
    // The blanks align the value on the right when the font is monospaced, as the default is: 8
    // characters at Largura 10 get two blanks.
    if (texto.size() < Largura)
        texto.prepend(QString(Largura - texto.size(), u' '));
    Imprime(texto, Linha, Coluna);
}

void TImpressao::ImprimeComFonte(const QString &Texto, const QString &Fonte, double Linha, double Coluna, int Tamanho)
{
    // These settings are stored before the canvas check, so they hold for later calls even when
    // nothing is drawn.
    m_fonte.italic = false;
    m_fonte.bold = false;
    m_fonte.family = Fonte;
    m_fonte.pointSize = Tamanho;
    if (!m_sistema)
        return;
    aplicaFonte();
    m_sistema->textAt(Coluna, Linha * 4, Texto);
}

void TImpressao::Negrito(bool Ligado)
{
    m_fonte.bold = Ligado;
    aplicaFonte();
}

void TImpressao::Italico(bool Ligado)
{
    m_fonte.italic = Ligado;
    aplicaFonte();
}

void TImpressao::DefineFonte(const QString &Nome)
{
    m_fonte.family = Nome;
    aplicaFonte();
}

void TImpressao::DefineTamanhoDaFonte(int Tamanho)
{
    m_fonte.pointSize = Tamanho;
    aplicaFonte();
    // A new size changes the height of the text, so it is measured again; the line step is
    // separate and stays as set.
    mede();
}

void TImpressao::DefineCorDaFonte(const QColor &Cor)
{
    m_fonte.color = Cor;
    aplicaFonte();
}

void TImpressao::DefineAlturaDaLinha(double Valor)
{
    m_passoLinha = Valor;
}

void TImpressao::DefineLarguraDaColuna(double Valor)
{
    m_passoColuna = Valor;
}

void TImpressao::LinhaHorizontal(bool NaGrade, double Linha, double ColunaInicial, double ColunaFinal)
{
    if (!m_sistema)
        return;
    aplicaFonte();
    if (NaGrade) {
        // a little above the text of that line
        const double y = Linha * m_passoLinha - m_passoLinha / 3.6;
        m_sistema->line(ColunaInicial * m_passoColuna, y, ColunaFinal * m_passoColuna, y);
    } else {
        m_sistema->line(ColunaInicial, Linha, ColunaFinal, Linha);
    }
}

void TImpressao::LinhaVertical(bool NaGrade, double Coluna, double LinhaInicial, double LinhaFinal)
{
    if (!m_sistema)
        return;
    aplicaFonte();
    if (NaGrade) {
        // between two columns
        const double x = Coluna * m_passoColuna + m_passoColuna / 2;
        m_sistema->line(x, LinhaInicial * m_passoLinha, x, LinhaFinal * m_passoLinha);
    } else {
        m_sistema->line(Coluna, LinhaInicial, Coluna, LinhaFinal);
    }
}

void TImpressao::Linha(bool NaGrade, double Coluna1, double Linha1, double Coluna2, double Linha2)
{
    if (!m_sistema)
        return;
    aplicaFonte();
    if (NaGrade)
        m_sistema->line(Coluna1 * m_passoColuna, Linha1 * m_passoLinha, Coluna2 * m_passoColuna, Linha2 * m_passoLinha);
    else
        m_sistema->line(Coluna1, Linha1, Coluna2, Linha2);
}

// Each corner is given as line then column, the reverse of Linha, which takes the column first.
void TImpressao::ImprimeImagem(const QImage &Grafico, bool NaGrade, double Linha1, double Coluna1, double Linha2,
                               double Coluna2)
{
    if (!m_sistema)
        return;
    // Off the grid the values are page units already; on it, columns scale x and lines scale y
    // before the truncation below.
    double x1 = Coluna1, y1 = Linha1, x2 = Coluna2, y2 = Linha2;
    if (NaGrade) {
        x1 *= m_passoColuna;
        x2 *= m_passoColuna;
        y1 *= m_passoLinha;
        y2 *= m_passoLinha;
    }
    // whole units first, device pixels truncated again when drawn
    const QRectF r(QPointF(std::trunc(x1), std::trunc(y1)), QPointF(std::trunc(x2), std::trunc(y2)));
    m_sistema->image(r, Grafico, cv::print::ImageFit::Stretch, true);
}

void TImpressao::NovaPagina()
{
    if (m_sistema)
        m_sistema->newPage();
}

void TImpressao::RestauraPadrao()
{
    // Both steps repeat the initial values in the class, so a change to one place needs the other.
    // Font and measurement follow, leaving alturaDaLinha in step with the restored font.
    m_passoLinha = 4.0;
    m_passoColuna = 1.0;
    m_fonte = fontePadrao();
    aplicaFonte();
    mede();
}

} // namespace cv::shell
