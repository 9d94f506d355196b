#pragma once
// "Importação de Arquivo para Alfa Fidc": the duplicatas of active invoices issued in a period and
// held by one bearer, through DataSetProvider_Geral of the finance server, as the workbook the
// receivables fund imports. The list is edited in memory only; nothing is written back. Menu
// right Form_AlfaFidc.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/office/Spreadsheet.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

// `portador` the code of the chosen item; the period on whole issue days.
Selecao selecaoDoFundo(const QString &portador, const QDate &inicio, const QDate &fim);
// The placeholder columns of each row: "1", "D/C", the document's digits, "1".
void preencheColunasDoFundo(data::DataPacket &linhas);
// The one sheet: the heading row and the fifteen columns in order and kind, rows as listed.
office::Sheet planilhaDoFundo(const data::DataPacket &linhas);

class TForm_AlfaFidc : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AlfaFidc(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Portador;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Fechar, *BitBtn_Excel, *BitBtn_Retirar, *BitBtn_Ajuda, *BitBtn_Etiquetas;
    QTableView *cxGrid_CNEn;
    QLineEdit *Edit_Total;
    data::ClientDataSet *ClientDataSet_Alfa, *ClientDataSet_Portador;

    void Pesquisar();
    void RetirarDuplicata();
    // false when nothing was written (dialog left, or the file could not be written)
    bool SalvarEmExcel();
    double total() const;
    // The save dialog; tests answer it. Returns the chosen file, empty when left.
    std::function<QString()> escolheArquivo;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraTotal();
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing::relatorios
