#pragma once
// The seller picker "Selecione um Vendedor": the sellers of any branch whose name holds the
// typed text, with their branch, code and name (never their password), chosen by OK. Reads
// DataSetProvider_Geral of the general data server; the text travels as a bound LIKE pattern.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::registers {

inline constexpr auto MsgVendedorNaoEncontrado = "Cliente não Encontrado";

class TForm_PesquisaVendedor : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PesquisaVendedor(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Vendedor;
    QLineEdit *Edit_Pesquisa;
    QTableView *DBGrid_Vendedor;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;
    QPushButton *SpeedButton_Anterior, *SpeedButton_Proximo, *SpeedButton_Ajuda, *SpeedButton_Fechar;

    // Leaving the search edit: an empty text closes the dialog as cancelled; otherwise the
    // sellers whose name holds it, the focus on OK for one, on the grid for several.
    void Pesquisar();

    // OK: the seller's name and its branch, "-" and code ("01-003"); otherwise both empty.
    static void SelecionaVendedor(QString &Nome, QString &Codigo);

protected:
    void showEvent(QShowEvent *e) override;
};

} // namespace cv::registers
