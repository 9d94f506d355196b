#pragma once
// TImpressao: the helper that lets print routines think in lines and columns while they
// draw on a page report. Page units are millimetres; grid to page: X = Coluna x column
// step, Y = Linha x line step (Y is the text's baseline).

#include "platform/print/PageModel.h"

#include <QColor>
#include <QString>

class QImage;

namespace cv::print {
class Canvas;
}

namespace cv::shell {

class TImpressao {
public:
    TImpressao();

    // Binds to the canvas's current page, applies the font, measures the line height.
    void DefineSistema(cv::print::Canvas *sistema);

    void Imprime(const QString &Texto, double Linha, double Coluna);
    void ImprimeNegrito(const QString &Texto, double Linha, double Coluna);
    // Valor by the number mask, blanks in front up to Largura characters (never cut).
    void ImprimeValor(const QString &Mascara, int Largura, double Linha, double Coluna, double Valor);
    // Italic and bold off, font Fonte at Tamanho (kept afterwards); X = Coluna in page units,
    // Y = Linha x 4, whatever the steps.
    void ImprimeComFonte(const QString &Texto, const QString &Fonte, double Linha, double Coluna, int Tamanho);

    void Negrito(bool Ligado);
    void Italico(bool Ligado);
    void DefineFonte(const QString &Nome);
    void DefineTamanhoDaFonte(int Tamanho);
    void DefineCorDaFonte(const QColor &Cor);
    void DefineAlturaDaLinha(double Valor);
    void DefineLarguraDaColuna(double Valor);

    void LinhaHorizontal(bool NaGrade, double Linha, double ColunaInicial, double ColunaFinal);
    void LinhaVertical(bool NaGrade, double Coluna, double LinhaInicial, double LinhaFinal);
    void Linha(bool NaGrade, double Coluna1, double Linha1, double Coluna2, double Linha2);
    void ImprimeImagem(const QImage &Grafico, bool NaGrade, double Linha1, double Coluna1, double Linha2, double Coluna2);

    void NovaPagina();
    void RestauraPadrao();

    double alturaDaLinha() const { return m_alturaDoTexto; }   // height of "W", measured
    double passoDaLinha() const { return m_passoLinha; }
    double passoDaColuna() const { return m_passoColuna; }
    const cv::print::FontSpec &fonte() const { return m_fonte; }

private:
    void aplicaFonte();
    void mede();

    cv::print::Canvas *m_sistema = nullptr;
    double m_passoLinha = 4.0;
    double m_passoColuna = 1.0;
    cv::print::FontSpec m_fonte;
    double m_alturaDoTexto = 0;
};

} // namespace cv::shell
