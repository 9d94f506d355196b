#pragma once
// "Romaneio de Viagem": the branch's trip romaneios in its "ROMANEIO DE VIAGEM" series (the
// screen closes at opening when the branch has none), the bills found by CT-e, invoice,
// control or bar code at the session's branch and on the romaneio's route. Rows keep the
// bill's key only; what they show is read anew with them. DataSetProvider_Romaneio and
// DataSetProvider_Geral of ConnectionBroker_Operacional. Opened from the menu row whose Form is
// "Form_RomaneioDeViagem".

#include "manifests/BaseDoRomaneio.h"

namespace cv::ui { class MaskEdit; }

namespace cv::manifests {

class TForm_RomaneioDeViagem : public BaseDoRomaneio {
    Q_OBJECT
public:
    explicit TForm_RomaneioDeViagem(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Acesso;
    QWidget *Panel_Conhecimento, *Panel_NotaFiscal, *Panel_Controle, *Panel_CodigoDeBarras;
    QLineEdit *Edit_FilialOrigem, *Edit_Serie, *Edit_Numero;
    QLineEdit *Edit_NotaFiscal;
    ui::MaskEdit *MaskEdit_Cnpj;
    QPushButton *BitBtn_PesquisarNota;
    QLineEdit *Edit_FilialLancamento, *Edit_Controle;
    QLineEdit *Edit_CodigoDeBarras;

    void AcessoChange(int indice);
    void PesquisaConhecimento();
    void PesquisaControle();
    void PesquisaCodigoDeBarras();
    void PesquisaNotaFiscal();

    // RomaneioEmEdicao
    void acrescenta(const EmbarqueDoConhecimento &c) override;
    void limpaPesquisa() override;
};

// The trip romaneio's configuration under the screen's name and title (the group screen is a
// trip romaneio too).
ConfiguracaoDoRomaneio configuracaoDeViagem(const QString &nome, const QString &titulo);
// A trip romaneio's row: the bill's key, and what it shows read now.
void acrescentaNoRomaneioDeViagem(BaseDoRomaneio &tela, const EmbarqueDoConhecimento &c);

void registraTelasDeRomaneio();

} // namespace cv::manifests
