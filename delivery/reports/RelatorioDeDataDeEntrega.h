#pragma once
// The filter screen of the printed bills awaiting delivery and of those delivered, and the two
// screens it serves with dot-matrix reports. The selection goes to DataSetProvider_Geral on
// ConnectionBroker_Licenca (named in AguardandoEntrega.h, every choice a parameter). Menu rows
// Form_RelatorioDeDataDeEntrega and Form_RelatorioCtrcEntregue; the page-report screen
// (RelatorioDeDataDeEntregaGrafico.h) stands on the same filter.

#include "delivery/reports/AguardandoEntrega.h"
#include "delivery/reports/TelaDeComprovantes.h"

class QLineEdit;
class QToolButton;

namespace cv::delivery {

class TelaDeDataDeEntrega : public TelaDeComprovantes {
    Q_OBJECT
public:
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Destino = nullptr, *ComboBox_Ordem = nullptr, *ComboBox_Cliente = nullptr;
    QCheckBox *CheckBox_Inicio = nullptr, *CheckBox_Fim = nullptr, *CheckBox_BaseCnpj = nullptr, *CheckBox_NaoEntregue = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QWidget *Panel_Cliente = nullptr;
    ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr;
    QPushButton *BitBtn_Configurar = nullptr;

    // Leaving the CNPJ: the client's name, empty when none.
    void MaskEdit_CnpjExit();
    // The choices as the selection takes them.
    aguardando::Filtro filtro() const;

protected:
    TelaDeDataDeEntrega(const char *nome, const QString &titulo, aguardando::Tela tela, remote::ConnectionBroker *licenca,
                        remote::ConnectionBroker *operacional, QWidget *parent);
    // The check, the selection (on the clipboard too) and its rows in the chosen order; false
    // when a message said why nothing follows.
    bool seleciona(data::DataPacket &linhas, const QDate &hoje = {});
    aguardando::Cabecalho cabecalho() const;
    // The selection printed by `layout` on the text report, after its set-up.
    void imprimeRelatorio(void (*layout)(print::TextJob &, const aguardando::Cabecalho &, const QList<aguardando::Conhecimento> &));

    aguardando::Tela m_tela;
};

class TForm_RelatorioDeDataDeEntrega : public TelaDeDataDeEntrega {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeDataDeEntrega(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                            QWidget *parent = nullptr);
    void Imprimir() override;
};

class TForm_RelatorioCtrcEntregue : public TelaDeDataDeEntrega {
    Q_OBJECT
public:
    explicit TForm_RelatorioCtrcEntregue(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                         QWidget *parent = nullptr);
    void Imprimir() override;
};

void registraTelasDeDataDeEntrega();

} // namespace cv::delivery
