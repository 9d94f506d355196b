#pragma once
// TForm_DespesasBancaria, "Relatório de Remessa, Retorno e Despesas Bancária": for one bank
// account, the remittance and return occurrences recorded against the session company's
// duplicatas, with the bank's expenses and their totals, in a page report. Reads only, through
// DataSetProvider_Geral of the finance server. Menu row Form_DespesasBancaria.

#include "collection/screens/RelatorioDeDespesas.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

class TForm_DespesasBancaria : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DespesasBancaria(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QTableView *DBGrid1, *DBGrid_Ocorrencias;
    QLabel *Label_Pesquisa;
    QLineEdit *Edit_Pesquisa, *Edit_FaturaInicio, *Edit_FaturaFim;
    QCheckBox *CheckBox_Todas, *CheckBox_Despesas;
    QComboBox *ComboBox_Tipo;
    QWidget *Panel_Periodo, *Panel_Fatura;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    data::ClientDataSet *ClientDataSet_Bancos, *ClientDataSet_OcorrenciaRemessaRetorno, *ClientDataSet_RelatorioSintetico;

    void Imprimir() override;
    // Leaving an invoice edit: the number with zeros to eight digits; a text that is not a
    // number gives the numbers-only message, keeps the focus there and answers false.
    bool saiDaFatura(QLineEdit *edit);

private:
    void abreOcorrencias();
    void mostraOcorrencias();
    void mudaTipo();
    void pesquisa(const QString &texto);
    CriteriosDasDespesas criteriosDaTela() const;

    remote::ConnectionBroker *m_faturamento;
    QString m_bancoDasOcorrencias;
};

void registraTelaDeDespesasBancaria();

} // namespace cv::collection::screens
