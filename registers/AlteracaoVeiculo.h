#pragma once
// Vehicle departures in a period and the last changes of vehicles and drivers, on the text
// printer, optionally saved as a text file (DataSetProvider_Geral on ConnectionBroker_Operacional).

#include <QWidget>

class QCheckBox;
class QComboBox;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::registers {

class TForm_AlteracaoVeiculo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AlteracaoVeiculo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    ui::MaskEdit *Edit_Inicio;
    ui::MaskEdit *Edit_Fim;
    QComboBox *ComboBox_Ordem;
    QComboBox *ComboBox_Tipo;
    QComboBox *ComboBox_Ativo;
    QCheckBox *CheckBox_SalvarTxt;
    QProgressBar *ProgressBar;

    void ImprimirClick();
    // Where the text file goes.
    static QString ArquivoTxt();
    // Writes it anew and says so; a failure is told as one.
    static bool GravaTxt(const QByteArray &conteudo);

private:
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
