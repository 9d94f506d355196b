#pragma once
// Fixed-width fields and text clean-up of the shared routines. Texts are the 8-bit
// (Windows-1252) texts of the files and layouts held in QString, positions 1-based.
// No routine cuts a value longer than the width asked: the caller's layout decides.
#include <QString>
#include <stdexcept>

namespace cv::shell {

// The text-to-integer conversion failed ("abc" where a number was expected).
struct ErroDeConversao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Texto as a 64-bit integer (empty = 0, leading blanks allowed) plus Incremento, with
// "0" in front up to Largura ("-5" becomes "000-5"). Throws ErroDeConversao.
QString IncrementaComZeros(const QString &Texto, qint64 Incremento, int Largura);
QString ZerosAEsquerda(const QString &Texto, int Largura);   // empty becomes "0" first
QString InteiroComZeros(qint64 Numero, int Largura);
QString EspacosADireita(const QString &Texto, int Largura);
QString EspacosAEsquerda(const QString &Texto, int Largura);
QString EspacosAntes(const QString &Texto, int N);           // exactly N blanks in front
// Implied-decimal field: 12.5 (9, 2) -> "000001250"; -12.5 -> "0000-1250".
QString ValorSemPonto(int Largura, int Decimais, double Valor);
// Right-aligned amount with its decimal comma: 1234.5 (9, 2) -> "  1234,50".
QString ValorComEspacos(int Largura, int Decimais, double Valor);

QString SoNumeros(const QString &Texto);
QString ApenasDigitos(const QString &Texto);
QString ExtraiDigitos(const QString &Texto);
void AcrescentaDigitos(const QString &Texto, QString &Resultado);
QString RemoveCaracteres(const QString &Texto, const QString &Caracteres);
QString TiraEspacosAEsquerda(const QString &Texto);   // only code 32
QString TiraEspacosADireita(const QString &Texto);    // only code 32
QString TiraZerosIniciais(const QString &Texto);      // "000" -> ""
// "000123" -> "123", "0000" -> "0"; a non-digit stops it with the message
// "Não foi possível extrair os zeros do campo recebido ..." ("00A1" -> "A1").
QString TiraZerosAEsquerda(const QString &Texto);
QString RemoveAcentos(const QString &Texto);
// Letters a to z in capitals, every other character as it is ("Destinatário" -> "DESTINATáRIO").
QString MaiusculasAZ(const QString &Texto);
// From Posicao (1-based) up to, not including, the first Delimitador.
QString CopiaAteDelimitador(const QString &Texto, int Posicao, QChar Delimitador);

// The original runtime's Trim: drops characters up to and including the blank at both ends.
QString Trim(const QString &Texto);

}  // namespace cv::shell
