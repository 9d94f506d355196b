#pragma once
// TForm_ManutencoaDeFatura, "Manutenção de Fatura": the invoice found and shown by the shared
// look-up, its history lines typed by the user (DataSetProvider_CR numbers each line under the
// locked invoice and refuses system lines), the interest fill of the satellite screen and the
// footer of "Dados Fatura" where the maintenance operations go. Menu row
// Form_ManutencoaDeFatura, whose right the provider asks again for every history line.

#include "billing/RegrasDoRecebimento.h"
#include "billing/manutencao/ConsultaDeFaturaBase.h"

namespace cv::billing {

// What the interest screen holds for the fill, as Qt properties of its window: it reads
// "DataDoCalculo" (QDate) and "Despesas" (double), and receives the figures back in
// "DataDoCalculo", "Despesas", "DiasDeAtraso" (text), "Juros", "JurosMaisDespesas" and
// "ValorAPagar" (doubles).
inline constexpr auto TelaDeCalculoDeJuros = "TForm_CalculoDeJuros";

class TForm_ManutencoaDeFatura : public ConsultaDeFaturaBase {
    Q_OBJECT
public:
    explicit TForm_ManutencoaDeFatura(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);

    QToolButton *BitBtn_CalcularJuros;
    QPushButton *Button_NovaObs, *Button_SalvarObs, *Button_ApagarObs;
    QWidget *TabSheet_PreFatura = nullptr;   // only where the installation turns pre-invoices into invoices

    void NovaObs();
    void SalvarObs();
    void ApagarObs();
    void CalcularJuros();
    // The fill of the open interest screen from the current instalment; the figures.
    juros::CalculoDosJuros PreencheCalculoDeJuros();
    // The finance server the interest screen posts through.
    remote::ConnectionBroker *brokerDoFaturamento() const { return m_faturamento; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void fechaTela() override;

private:
    void estadoDoHistorico();
    void aplicaHistorico();
};

} // namespace cv::billing
