#pragma once
// "Detalhes do Nota Fiscal": the invoices carried under one bill of a manifest (read through
// DataSetProvider_Geral of ConnectionBroker_Operacional, joined to Cliente), their totals, and a
// pager over the bill list of the screen that opened it. Opened by the manifest screens with a
// double click on a bill; no menu row of its own.

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; }

namespace cv::manifests {

class TForm_DetalhesNF : public QDialog {
    Q_OBJECT
public:
    // `contasDoChamador`: the opener's bill list the pager follows (null: the pager stays inactive).
    TForm_DetalhesNF(data::ClientDataSet *contasDoChamador, remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    QString Titulo;   // the caption when not empty
    data::ClientDataSet *ClientDataSet_Notas;
    QTableView *DBGrid_Notas;
    ui::DataNavigator *DBNavigator_Paginar;
    QLabel *Label_TotalPeso, *Label_TotalVolumes, *Label_TotalValorDaNota;
    QPushButton *BitBtn_Fechar;

    void AbreNotas(const QString &filialLancamento, const QString &controle);
    void AtualizaTotais();
    int mostra();                      // the title, then modal through the modal runner

    // Odd record numbers (1-based) are painted light grey, the others in the window colour.
    static QColor corDaLinha(int numeroDoRegistro, const QColor &janela);

private:
    void segueOChamador();
    data::ClientDataSet *m_chamador;
};

} // namespace cv::manifests
