#pragma once
// TForm_AlterarSerie, "Alterar Série da Nota Fsical": gives a bill not yet printed or grouped
// another series. Reads the bill and its invoices through the generic provider of the
// operational server and changes the series through its AlteraSerieDaNota; opened from the menu
// row Form_AlterarSerie.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

// The three sums under a bill's invoices.
struct TotaisDasNotas {
    qint64 volumes = 0;
    double peso = 0, valor = 0;
};
TotaisDasNotas somaDasNotas(data::ClientDataSet &notas);

class TForm_AlterarSerie : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AlterarSerie(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr;
    data::ClientDataSet *ClientDataSet_NotaFiscal = nullptr;
    QLineEdit *Edit_Filial = nullptr;
    QLineEdit *Edit_Controle = nullptr;
    QPushButton *BitBtn_Nota = nullptr;
    QTableView *DBGrid_Conhecimento = nullptr;
    QTableView *DBGrid_NotaFiscal = nullptr;
    QLabel *Label_TVolumes = nullptr;
    QLabel *Label_TPeso = nullptr;
    QLabel *Label_TValorDaNota = nullptr;
    QLabel *Label_Situacao = nullptr;
    QComboBox *dxBarCombo_Serie = nullptr;
    QPushButton *dxBarButton_Alterar = nullptr;

    bool completaControle();
    void Pesquisar();
    void AlterarSerie();

private:
    void mostraTotais();
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
