#pragma once
// The older received-invoices report: one client as recipient, a period by emission or entry
// date and the freight total unless "Sem Frete". Lines and freight through the generic provider
// of the operational server; the client and addressees through that of the general data server.
// Opened from the menu (right: the menu row Form_RelatorioNotasRecebidasAntigo).

#include "invoices/PaineisDoRelatorio.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace cv::invoices {

class TForm_RelatorioNotasRecebidasAntigo : public TelaDeNotasRecebidas {
    Q_OBJECT
public:
    explicit TForm_RelatorioNotasRecebidasAntigo(remote::ConnectionBroker *operacional = nullptr,
                                                 remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    PainelDaParte *Cliente;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QComboBox *RadioGroup_Data;
    QCheckBox *CheckBox_SemFrete;

    EscolhasNotasRecebidasAntigo escolhas() const;
    bool Imprimir();
};

} // namespace cv::invoices
