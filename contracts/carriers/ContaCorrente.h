#pragma once
// The carriers' current account: the rules the screen and the server's provider share, and the
// schedule of an automatic posting. No widgets, no database.

#include <QDate>
#include <QList>
#include <QString>

namespace cv::contracts::carriers {

inline constexpr auto SituacaoEmAberto = "EM ABERTO";
inline constexpr auto SituacaoNoRecibo = "CONSTA NO RECIBO";
inline constexpr auto TipoContratoDeViagem = "CONTRATO DE VIAGEM";
inline constexpr auto TipoCaixaDinheiro = "CAIXA DINHEIRO";
inline constexpr auto SistemaUsuario = "USUARIO";
inline constexpr auto UltimoCodigoDoSistema = "050";
inline constexpr auto PrimeiroCodigoDoUsuario = "051";

// A typed code padded with zeros to three digits ("51" -> "051"); other text stays as typed.
QString codigoDoLancamento(const QString &digitado);
// Codes "001" to "050" (compared as three-character texts, as the table keeps them) are the
// server operations'; an empty code counts as one, since no user code is empty.
bool codigoDoSistema(const QString &codigo);

// An item's amounts after the rule of its code's kind: the column of the kind keeps a value
// above zero or becomes 1.00, the other is cleared. Kind "D" is a debit, anything else a credit.
struct ValoresDoItem {
    double debito = 0, credito = 0;
};
ValoresDoItem valoresDoItem(const QString &debitoCredito, double debito, double credito);

// What an item entry on the screen and the provider answer for a reserved or unknown code.
inline constexpr auto MsgReservado = "Reservado para Lançamentos de uso Exclusivo do Sistema!";
inline constexpr auto MsgNaoCadastrado = "Lançamento não Cadastrado!";

// An automatic posting as the financial server spreads it: `parcelas` instalments of `valor`
// from the first month, one a month on the 1st, or two (the 1st and the 15th).
struct ParcelaAutomatica {
    int numero = 0;
    QDate vencimento;
};
// Empty when the month text is not "mm/yyyy", the count below 1 or the per-month not 1 or 2.
QList<ParcelaAutomatica> parcelasAutomaticas(const QString &mesAno, int parcelas, int porMes);

} // namespace cv::contracts::carriers
