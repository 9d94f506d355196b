#pragma once
// TForm_RelPrazoEntregas ("Relatorio P.de Entrega"): for a destination branch and a month,
// each emission day's bills within the deadline, late and not delivered, printed by the page
// report of TForm_RelPrazoEntregasImpressao ("Relatorio de Prazo de Entregas"). Selection through
// DataSetProvider_Geral on ConnectionBroker_Licenca; the day table stays on the workstation.
// Menu row Form_RelPrazoEntregas.

#include "delivery/reports/PrazoDeEntregas.h"
#include "delivery/reports/TelaDeComprovantes.h"

#include <memory>

class QLineEdit;

namespace cv::delivery {

// The print window: made for one run, freed after the preview.
class TForm_RelPrazoEntregasImpressao : public QWidget {
    Q_OBJECT
public:
    TForm_RelPrazoEntregasImpressao(const comprovantes::CabecalhoDoPrazo &c, const QList<comprovantes::DiaDoPrazo> &dias,
                                    QWidget *parent = nullptr);
    print::Report &QuickRep_Relatorio() { return m_relatorio.report(); }

private:
    comprovantes::RelatorioDePrazo m_relatorio;
};

class TForm_RelPrazoEntregas : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelPrazoEntregas(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                    QWidget *parent = nullptr);

    QComboBox *cxComboBox_Filiais = nullptr, *cxComboBox_Mes = nullptr;
    QLineEdit *cxMaskEdit_Ano = nullptr;

    void Imprimir() override;
    // The day table of the last run (tests read it).
    const QList<comprovantes::DiaDoPrazo> &dias() const { return m_dias; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QList<comprovantes::DiaDoPrazo> m_dias;
};

void registraTelaDePrazoDeEntregas();

} // namespace cv::delivery
