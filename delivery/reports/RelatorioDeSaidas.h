#pragma once
// TForm_RelatorioDeSaidas ("Relatório de Saída - RE") lists the printed and written-off delivery
// lists of a period; configured as TForm_RelatorioQtdeSaidaVeiculo ("Relatório de Quantidade de
// Saída de Veículo no Período - Entregas (RE)") it counts the printed ones per vehicle and can
// save the count as "Relatório de Saídas.TXT" instead. DataSetProvider_Geral on
// ConnectionBroker_Operacional. Menu rows Form_RelatorioDeSaidas and Form_RelatorioQtdeSaidaVeiculo.

#include "delivery/reports/Saidas.h"
#include "delivery/reports/TelaDeResumo.h"

namespace cv::delivery {

class TForm_RelatorioDeSaidas : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeSaidas(saidas::Relatorio relatorio = saidas::Relatorio::PorRelacao,
                                     remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                     QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QComboBox *ComboBox_Ordem = nullptr, *ComboBox_Tipo = nullptr, *ComboBox_Ativo = nullptr;
    QCheckBox *CheckBox_SalvarTxt = nullptr;

    void Imprimir() override;

private:
    saidas::Relatorio m_relatorio;
};

void registraTelasDeSaidas();

} // namespace cv::delivery
