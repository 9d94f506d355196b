#pragma once
// "Relatório de INSS Carreteiro Geral" and "Relatório de IRRF para Carreteiro": the period, the
// branch or every one, one carrier through the drivers and owners look-up or all of them. Menu
// rows Form_Relatorio_Carreteiro_Inss and Form_RelCarreteiroIrrf; they only read.
#include "shell/MolduraDosRelatorios.h"
#include "tax/carriers/Carreteiros.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QToolButton;

namespace cv::registers { class TForm_ConsultaMotoristaProprietario; }
namespace cv::shell { class PainelDePesquisa; }
namespace cv::ui { class MaskEdit; }

namespace cv::tax::carreteiros {

// The carrier's panel of both screens: the document, the look-up and the name.
struct PainelDoCarreteiro {
    QWidget *painel = nullptr;
    ui::MaskEdit *cxMaskEdit_Cnpj = nullptr;
    QToolButton *botao = nullptr;
    QLineEdit *cxTextEdit_Nome = nullptr;
};

class TForm_Relatorio_Carreteiro_Inss : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_Relatorio_Carreteiro_Inss(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *operacional = nullptr,
                                             QWidget *parent = nullptr);
    cv::shell::PainelDePesquisa *painel;
    QComboBox *cxComboBox_Filiais;
    QCheckBox *CheckBox_PorCarreteiro;
    PainelDoCarreteiro carreteiro;
    QRadioButton *RadioButton_Sintetico, *RadioButton_Analitico;
    QProgressBar *RzProgressBar;

    void Imprimir() override;
    // The look-up: the chosen owner's document and name, or nothing when cancelled.
    void PesquisaCarreteiro();

protected:
    void showEvent(QShowEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_licenca, *m_operacional;
    cv::registers::TForm_ConsultaMotoristaProprietario *m_consulta = nullptr;
};

class TForm_RelCarreteiroIrrf : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelCarreteiroIrrf(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    QCheckBox *CheckBox_Todos, *CheckBox_UmPorPagina;
    PainelDoCarreteiro carreteiro;
    cv::shell::PainelDePesquisa *painel;

    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    void PesquisaCarreteiro();

protected:
    void showEvent(QShowEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_operacional;
    cv::registers::TForm_ConsultaMotoristaProprietario *m_consulta = nullptr;
};

void registraTelasDosCarreteiros();

}  // namespace cv::tax::carreteiros
