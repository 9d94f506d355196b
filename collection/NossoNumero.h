#pragma once
// The nosso número a duplicata receives by its account's bank and print kind, shared by the
// bloqueto screen (before it prints) and the server (when a remittance numbers the duplicatas
// that still have none), and the number edit's digit by bank. Every digit is the bank
// driver's (collection/banks), asked through the bank registry, so the screen shows and
// records the digit the boleto prints; the screen keeps only which number it takes. The
// routines throw the shell's conversion error on a text that is not a number.
#include <QString>

namespace cv::collection {

inline constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto BloquetoImpresso = "BLOQUETO IMPRESSO";
inline constexpr auto PreImpresso = "PRE-IMPRESSO";
inline constexpr auto ImpressoLaser = "IMPRESSO (LASER)";

struct ContaDoNossoNumero {
    QString banco;           // three digits
    QString tipoImpressao;   // "PRE-IMPRESSO", "IMPRESSO (LASER)" or another kind
    QString agencia, contaCorrente, carteira;
};

struct DuplicataDoNossoNumero {
    QString fatura;
    QString situacao;        // SituacaoImpressaoBloqueto
    QString numeroDigitado;  // the screen's next-number edit (pre-printed forms, 353, 399)
    QString digitoDigitado;
};

struct NossoNumeroDaDuplicata {
    QString numero;          // empty: nothing is recorded
    QString numeroDaConta;   // bank 748: the account's stored number becomes this (empty: unchanged)
};

NossoNumeroDaDuplicata nossoNumeroDaDuplicata(const ContaDoNossoNumero &conta, const DuplicataDoNossoNumero &dup);

// Leaving the next-number edit: the edit and its digit as the bank writes them (041, 341, 389,
// 422 zero-fill the number and compute the digit; other banks keep what was typed).
struct NumeroDigitado {
    QString numero, digito;
};
NumeroDigitado conferenciaDoNumeroDigitado(const ContaDoNossoNumero &conta, const QString &numero, const QString &digito);

// After a boleto printed: the next number the edit shows for banks 041, 389 and 422; false for
// the others, whose edit stays as it was.
bool proximoNossoNumero(const ContaDoNossoNumero &conta, const QString &fatura, NumeroDigitado &proximo);

} // namespace cv::collection
