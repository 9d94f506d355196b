#pragma once
// The autonomous drivers' pay table of a branch (TabelaPagamentoAutonomos) through
// DataSetProvider_TabelaPagtoAutonomo on the operational server; opened from its menu row
// (Form_TabelaPagamentoAutonomos). Only "ADMINISTRADOR" chooses the branch; the server refuses
// anyone else's writes to another branch and gives the codes.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::manifests {

class TForm_TabelaPagamentoAutonomos : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TabelaPagamentoAutonomos(cv::remote::ConnectionBroker *operacional = nullptr,
                                            cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_TabelaPagamentoAutonomos;
    cv::data::ClientDataSet *ClientDataSet_VeiculoTipo;
    QComboBox *ComboBox_Filial;
    QPushButton *Button_Pesquisar;
    cv::ui::DBLookupComboBox *DBLookupComboBox_TipoDeVeiculo;

    void Pesquisar();
    void Imprimir();
    // Leaving the vehicle type while inserting: its description into Descricao.
    void TipoEscolhido();

private:
    QString filialEscolhida() const;
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
};

void registraTelaTabelaPagamentoAutonomos();

} // namespace cv::manifests
