#pragma once
// The print screens of receipts list the ones not printed yet or, to print them again, a range of
// numbers: the choice's toggle, the typed numbers' padding and the statement's condition, once.
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

// A typed receipt number as stored: zero-padded to `digitos`; zero when it is not a positive number.
QString numeroDoRecibo(const QString &texto, int digitos);

struct SelecaoDeRecibos {
    QComboBox *selecionar = nullptr;   // index 0 the receipts awaiting print, 1 a range to print again
    QWidget *intervalo = nullptr;
    QLineEdit *inicial = nullptr, *final = nullptr;
    QWidget *pesquisar = nullptr;
    int digitos = 8;                   // the receipts' numbers as stored

    QString numero(const QString &texto) const { return numeroDoRecibo(texto, digitos); }
    // A reprint shows the range and goes to its first number; the other choice goes to the search.
    void escolhe() const;
    // Leaving the first number pads it and starts the range there.
    void saiuDoInicial() const;
    // The row of a print screen: "Selecionar" with its two choices, the hidden range
    // "Intervalo de Recibo de" ... "a" ... (numbers of `digitos` zeros) and "Pesquisar", laid into
    // `linha` on `tela`; the search button comes back in `botao`.
    static SelecaoDeRecibos monta(QWidget *tela, QHBoxLayout *linha, int digitos, QPushButton **botao);
    // Opens `ds` on `sql` (the branch's receipts, with `:Filial`) and the choice's condition on the
    // receipts' table `alias`, ordered by number. False when it found none.
    bool abre(data::ClientDataSet &ds, const QString &sql, const QString &alias, const QString &filial) const;
};

} // namespace cv::shell
