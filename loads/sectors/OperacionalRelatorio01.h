#pragma once
// "Relatório de Setores" (menu Form_OperacionalRelatorio01): the sectors by delivering branch,
// city or kind, two to a line, on the text printer at 17 cpi with its preview and set-up.
// Reads through DataSetProvider_Geral of ConnectionBroker_Operacional.

#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads::sectors {

class TForm_OperacionalRelatorio01 : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_OperacionalRelatorio01(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_ImprimirPor, *ComboBox_Filial, *ComboBox_TipoDeSetor;
    QWidget *Panel_Filial, *Panel_Cidade, *Panel_TipoDeSetor;
    QLineEdit *Edit_Uf, *Edit_Cidade, *Edit_UfDoTipo;
    QPushButton *Button_OK;
    data::ClientDataSet *ClientDataSet_Setores;

    void Imprimir() override;
    void Button_OKClick();

private:
    void mostraPainel();
    shell::PainelDePesquisa *m_painel;
    remote::ConnectionBroker *m_operacional;
    QString m_cidade;   // the code "OK" found
};

} // namespace cv::loads::sectors
