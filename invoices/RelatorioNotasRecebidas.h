#pragma once
// "Relatorio de Notas Recebidas": a sender and recipient pair's invoices on "UNI" bills, still
// in the deposit or delivered, on a dot-matrix page and optionally e-mailed. Lines through the
// generic provider of the operational server, parties and addressees through that of the
// general data server. Opened from the menu (right: the menu row Form_RelatorioNotasRecebidas).

#include "invoices/PaineisDoRelatorio.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace cv::invoices {

class TForm_RelatorioNotasRecebidas : public TelaDeNotasRecebidas {
    Q_OBJECT
public:
    explicit TForm_RelatorioNotasRecebidas(remote::ConnectionBroker *operacional = nullptr,
                                           remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *RadioGroup_Tipo, *RadioGroup_TipoDeRelatorio, *RadioGroup_OrdemDeSaida;
    QCheckBox *CheckBox_Inicio, *CheckBox_Fim;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    PainelDaParte *Remetente, *Destinatario;

    EscolhasNotasRecebidas escolhas() const;
    // "Imprimir": false when nothing was listed, the set-up was cancelled or the e-mail failed.
    bool Imprimir();
};

} // namespace cv::invoices
