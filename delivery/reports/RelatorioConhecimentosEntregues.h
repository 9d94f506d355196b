#pragma once
// TForm_RelatorioConhecimentosEntregues ("Relatorio de Conhecimento Entregues por dia"): the
// bills delivered between two branches in a period, by delivery day with sub-totals, or only
// the days' totals. Selections through DataSetProvider_Geral on ConnectionBroker_Operacional,
// the server's clock on ConnectionBroker_Licenca. Menu row Form_RelatorioConhecimentosEntregues.

#include "delivery/reports/TelaDeComprovantes.h"

class QLineEdit;

namespace cv::delivery {

class TForm_RelatorioConhecimentosEntregues : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentosEntregues(remote::ConnectionBroker *licenca = nullptr,
                                                   remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Origem = nullptr, *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;

    void Imprimir() override;
};

void registraTelaDeConhecimentosEntregues();

} // namespace cv::delivery
