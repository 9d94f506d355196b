#pragma once
// Miscellaneous shared routines that need no window.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::shell {

// The amount in Portuguese words padded with "*" to 250 characters ("ZERO" for 0).
// From 0 to 999 999 999 999,99; a negative amount is spelled as its absolute value
// followed by " NEGATIVO"; larger amounts give an empty text.
QString ValorPorExtenso(double Valor);
// The same words without the filler, for fields that end where the words end.
QString ValorPorExtensoSemPreenchimento(double Valor);
// "Lei da Transparencia - Valor Aproximado dos Tributos deste Servico - R$ 12,34".
QString TextoLeiDaTransparencia(const QString &Regime, double ValorTotal, double ValorIcms,
                                double AliquotaIcms);
QString LetraDaColuna(int Indice);                             // 0 "A", 26 "AA", 52 "BA"
// "( '01', '02' )" from the checked items "01 - Matriz", "02 - Filial"; "(  )" for none.
QString ListaSqlDosMarcados(const QStringList &itensMarcados);
// False, after "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!", when the
// trimmed text has 2 characters or fewer.
bool ValidaTextoDePesquisa(const QString &Texto);
QVariant SeVariant(bool Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso);
// Deliberately does nothing: some screens hand it refusals they do not show.
void RotinaVazia(const QString &Texto, const QVariant &Valor);

}  // namespace cv::shell
