#pragma once
// "Emissão de Romaneio de Carga": the branch's load romaneios (series "ROMCARGA"), the bills
// found by CT-e, bar code or DACTE wherever they stand, each row keeping the bill's values;
// "Gerar Viagem" saves what is pending and has the server make the trip and its manifest
// (GerarViagemManifesto). DataSetProvider_Romaneio and DataSetProvider_Geral of
// ConnectionBroker_Operacional. Opened from the menu row whose Form is "Form_RomaneioDeEntrega".

#include "manifests/BaseDoRomaneio.h"

class QToolButton;

namespace cv::manifests {

class TForm_RomaneioDeEntrega : public BaseDoRomaneio {
    Q_OBJECT
public:
    explicit TForm_RomaneioDeEntrega(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Acesso;
    QWidget *Panel_CTe, *Panel_CodigoDeBarras, *Panel_Dacte;
    QLineEdit *Edit_FilialOrigem, *Edit_Serie, *Edit_Numero, *Edit_CodigoDeBarras, *Edit_Dacte;
    QPushButton *BitBtn_PesquisarCTe, *BitBtn_PesquisarCodigo, *BitBtn_PesquisarDacte;
    QToolButton *BitBtn_GerarViagem;

    void AcessoChange(int indice);
    void PesquisaCTe();
    void PesquisaCodigoDeBarras();
    void PesquisaDacte();
    // "Gerar Viagem": true when the server made the trip.
    bool GerarViagem();

    // RomaneioEmEdicao
    void acrescenta(const EmbarqueDoConhecimento &c) override;
    void limpaPesquisa() override;

private:
    void procura(const char *sql, const data::Params &params);
};

// Both romaneio screens, by class name.
void registraTelasDeRomaneio();

} // namespace cv::manifests
