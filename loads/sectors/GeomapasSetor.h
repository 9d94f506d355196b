#pragma once
// "Gerar Setor do Geomapas" (menu Form_GeomapasSetor): the Geomapas street file turned into
// "GEO" sectors with one-code ranges by the operational server's GerarSetoresGeomapas, chunk by
// chunk, after every city name of the file was matched to a registered SP city
// (RenomeiaMunicipioGeomapas). Reads through DataSetProvider_Geral of ConnectionBroker_Operacional.

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::sectors {

class TForm_GeomapasSetor : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GeomapasSetor(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Logra;
    QTableView *DBGrid_Logra;
    QLabel *Label_Registros, *Label_Processados;
    QProgressBar *ProgressBar;
    QPushButton *Button_GerarSetores;

    void abreRuas();
    // True when every street was generated.
    bool Button_GerarSetoresClick();

    // The input box "Informe a Cidade corretamente " / "Cidade"; false when cancelled.
    std::function<bool(QString &cidade)> pedeCidade;
    // Streets a call of the server generates.
    int ruasPorChamada = 200;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool conferemAsCidades();
    remote::ConnectionBroker *m_operacional;
    bool m_aberta = false;
};

} // namespace cv::loads::sectors
