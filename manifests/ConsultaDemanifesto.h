#pragma once
// "Consulta Manifesto de Viagem": the read-only twin of the emission screen. Trips of every
// branch with all their levels, through the same datasets (DataSetProvider_ViagemNovo and
// DataSetProvider_Geral of ConnectionBroker_Operacional), each refusing changes; a manifest is
// printed through ImprimeManifesto in its branch's layout. Opened from the menu row whose Form
// is "Form_ConsultaDemanifesto" and from the main window's manifest picture.

#include "manifests/EmissaoDemanifesto.h"

namespace cv::manifests {

class TForm_ConsultaDemanifesto : public TForm_EmissaoDemanifesto {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao), connected first when it is not.
    explicit TForm_ConsultaDemanifesto(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                       QWidget *parent = nullptr);

    void MostraAba(int indice) override;
    void SituacaoDaPesquisa() override;
    void Imprimir() override;
    // The actions behind the hidden buttons and the Delete keys.
    void Deletar() override;
    void CancelarViagem() override;
    void ContratoDeFrete() override;
    void ExcluiManifesto() override;
    void RetiraConhecimento() override;
};

void registraTelaDeConsultaDeManifesto();

} // namespace cv::manifests
