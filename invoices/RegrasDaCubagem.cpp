/*
 * Works out cubic metres from measures or from a cubic weight, and the next line's number, with no
 * state kept between calls.
 */
#include "invoices/RegrasDaCubagem.h"

#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

namespace cv::invoices {

double metragemDaLinha(double largura, double altura, double comprimento, double quantidade)
{
    return text::roundHalfEven(largura * altura * comprimento * quantidade, 3);
}

// With 500 kg and a factor of 300 the answer is 1.667.
std::optional<double> metragemDoPesoCubado(double pesoCubado, int fatorDeCubagem)
{
    if (fatorDeCubagem == 0)
        return std::nullopt;
    return text::roundHalfEven(pesoCubado / fatorDeCubagem, 3);
}

QString proximaOrdemDaCubagem(const QString &ultima)
{
    // After "009" comes "010".
    return shell::IncrementaComZeros(ultima.trimmed(), 1, 3);
}

} // namespace cv::invoices
