#pragma once
// TForm_DetalhesCnh, the invoices of one bill on a delivery list, and its store version
// TForm_DetalhesLoja: read-only through DataSetProvider_Geral (the general-data server for the
// bill, the operational one for the store), with their three totals; the navigator moves the
// opener's bills and the window follows.

#include <QDialog>

class QLabel;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_DetalhesCnh : public QDialog {
    Q_OBJECT
public:
    // `conhecimentos`: the opener's bills, whose current row the window shows.
    TForm_DetalhesCnh(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CnhNotaFiscal = nullptr;
    QTableView *DBGrid_NotaFiscal = nullptr;
    QLabel *Label_TotalVolumes = nullptr;
    QLabel *Label_TotalPeso = nullptr;
    QLabel *Label_TotalValorDaNota = nullptr;

    // Opens the invoices of the opener's current bill.
    void abre();
    // The navigator: 0 first, 1 prior, 2 next, 3 last.
    void pagina(int movimento);

protected:
    TForm_DetalhesCnh(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, bool loja, QWidget *parent);

private:
    void mostraTotais();
    data::ClientDataSet *m_conhecimentos;
};

class TForm_DetalhesLoja : public TForm_DetalhesCnh {
    Q_OBJECT
public:
    TForm_DetalhesLoja(data::ClientDataSet *conhecimentos, remote::ConnectionBroker *broker, QWidget *parent = nullptr);
};

// The caption of both: "R.E. [01] REC-00000001 => Conhecimento [01] 00000123".
QString tituloDosDetalhes(const QString &filial, const QString &serie, const QString &numero, const QString &filialLancamento,
                          const QString &conhecimento);

} // namespace cv::delivery
