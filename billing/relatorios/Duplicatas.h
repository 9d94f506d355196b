#pragma once
// "Relatório de Duplicatas a Receber" through DataSetProvider_Geral of the finance server (the
// chosen client through the licence server), the server's date from DataDeHoje. Menu right
// Form_Duplicatas.

#include "billing/relatorios/DuplicatasAReceber.h"
#include "platform/ui/ReloadingComboBox.h"
#include "shell/MolduraDosRelatorios.h"

#include <QComboBox>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

// A list filled again, on its first entry, each time it drops down.
using ListaRecarregada = ui::ReloadingComboBox;

// A date picker with its check box: the date takes part only while checked.
class ClienteDoReceber;

class DataMarcada : public QWidget {
    Q_OBJECT
public:
    DataMarcada(const char *nome, QWidget *parent);
    QCheckBox *caixa;
    QDateEdit *data;
    bool marcada() const;
    void marca(bool m);
    QDate valor() const;   // invalid when unchecked
};

class TForm_Duplicatas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_Duplicatas(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                              QWidget *parent = nullptr);

    QCheckBox *CheckBox_Cliente, *CheckBox_Base, *CheckBox_Excel;
    ui::MaskEdit *MaskEdit_CnpjRem;
    QLineEdit *Edit_DescricaoCCusto;
    QPushButton *BitBtn_ClienteRem;
    ListaRecarregada *ComboBox_Empresa, *ComboBox_Filial, *ComboBox_Portador, *ComboBox_Serie;
    QComboBox *ComboBox_Filtro, *ComboBox_Situacao, *ComboBox_Quebra;
    DataMarcada *DateTimePicker_EmissaoIni, *DateTimePicker_EmissaoFim, *DateTimePicker_VencimentoIni, *DateTimePicker_VencimentoFim,
        *DateTimePicker_LiquidacaoIni, *DateTimePicker_LiquidacaoFim;
    QProgressBar *ProgressBar;
    data::ClientDataSet *ClientDataSet_Temp, *ClientDataSet_PreFatura, *ClientDataSet_PortadorImp, *ClientDataSet_Geral,
        *ClientDataSet_Cliente;
    QDate dataDoServidor;

    void Imprimir() override;
    CriteriosDoReceber criterios_() const;
    void filtra(int item);
    // After the preview: the question and the file; false when nothing was written.
    bool geraPlanilha();

    ClienteDoReceber *Cliente;

private:
    remote::ConnectionBroker *m_faturamento, *m_licenca;
};

} // namespace cv::billing::relatorios
