#pragma once
// The two cash movement reports over one frame: TForm_RelatorioDeCaixa ("Relatório de Caixa") and
// TForm_RelatorioCaixaCentroDeCustos ("Relatório de Caixa pôr Centro de Custos"). Both read the
// cash book through DataSetProvider_Geral of the financial server with parameters, open from the
// last carried balance of the account (or, answered Yes, from nothing) and preview their pages.
// Menu rights Form_RelatorioDeCaixa and Form_RelatorioCaixaCentroDeCustos.

#include "finance/cash/LayoutsDoCaixa.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::caixa {

class TFrame_RelatorioDeCaixa : public QWidget {
    Q_OBJECT
public:
    QComboBox *ComboBox_Caixa = nullptr, *ComboBox_CentroDeCusto = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Fechar = nullptr, *Button_Configurar = nullptr, *Button_Ajuda = nullptr;

    // The pages of the chosen account and period; nothing when the user declined or the period
    // has no movement (each said by its message).
    std::optional<cv::print::PageDocument> MontaRelatorio();
    void Imprimir();

protected:
    enum class Tipo { PorConta, PorCentro };
    TFrame_RelatorioDeCaixa(Tipo tipo, cv::remote::ConnectionBroker *financeiro, cv::remote::ConnectionBroker *licenca, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;

private:
    Tipo m_tipo;
    cv::remote::ConnectionBroker *m_financeiro, *m_licenca;
};

class TForm_RelatorioDeCaixa : public TFrame_RelatorioDeCaixa {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeCaixa(cv::remote::ConnectionBroker *financeiro = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                    QWidget *parent = nullptr);
};

class TForm_RelatorioCaixaCentroDeCustos : public TFrame_RelatorioDeCaixa {
    Q_OBJECT
public:
    explicit TForm_RelatorioCaixaCentroDeCustos(cv::remote::ConnectionBroker *financeiro = nullptr,
                                                cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::finance::caixa
