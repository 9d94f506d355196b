#pragma once
// The levels of the chart of accounts and of the cost centres, from the tree's code mask (its
// Configuracao): only "." means something, separating levels; every other character is one digit
// position. No configuration (or an empty one) is one level without an edit mask.

#include <QString>

namespace cv::finance::contas {

// Only the first 30 characters of a mask count (the column's size).
int niveisDaMascara(const QString &mascara);
// The mask with every digit position as "0", points kept ("0.00.000").
QString modeloDeZeros(const QString &mascara);
// The edit-mask pattern of a code of `nivel`: its digit positions as required digits and the
// points below that level ("0.00" for level 2 of "0.00.000"); empty without a configuration.
QString mascaraDoNivel(const QString &mascara, int nivel);
// The same pattern as the platform's edit masks take it, points kept in the value.
QString mascaraDeEdicao(const QString &mascara, int nivel);
// The code up to, not including, its last "."; empty for a level-1 code (its parent is the root).
QString contaPai(const QString &conta);
// A code's level: its points plus one.
int nivelDaConta(const QString &conta);

// The reduced code a row of `nivel` is saved with: "000000" on the last level, empty elsewhere.
QString contaReduzidaDoNivel(const QString &mascara, int nivel);

} // namespace cv::finance::contas
