#pragma once
// TForm_RelatorioDeEficienciaDeEntrega ("Relatório de Eficiência de Entregas") and its twin on
// the altered emission dates, TForm_RelatorioDeEficienciaDeEntregaManipulada: one screen class
// configured by the variant. A client's or the branches' bills of a period counted into the
// five delivery states with the days table, after the bill listing unless "Sintetico".
// Selections through DataSetProvider_Geral (bills on ConnectionBroker_Operacional, a client's
// series and the clock on ConnectionBroker_Licenca).

#include "delivery/reports/EficienciaDeEntrega.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_RelatorioDeEficienciaDeEntrega : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeEficienciaDeEntrega(eficiencia::Variante variante = eficiencia::Variante::Emissao,
                                                  remote::ConnectionBroker *licenca = nullptr,
                                                  remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente = nullptr;
    QComboBox *ComboBox_TipoRelatorio = nullptr, *ComboBox_Tipo = nullptr, *ComboBox_FilialTipo = nullptr;
    QComboBox *ComboBox_FilialOrigem = nullptr, *ComboBox_FilialDestino = nullptr;
    QWidget *Panel_Cliente = nullptr, *Panel_Filial = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr;
    QLineEdit *DBEdit_Cnpj = nullptr, *DBEdit_RazaoSocial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;
    QPushButton *Button_Serie = nullptr;
    QListWidget *CheckListBox_Serie = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr, *BitBtn_Fechar = nullptr, *BitBtn_Ajuda = nullptr;
    QPushButton *BitBtn_Configurar = nullptr, *BitBtn_Preview = nullptr;

    // The client by its CNPJ (the look-up's answer): its header fields and its series.
    void escolheCliente(const QString &cnpj);
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mudaTipoDeConsulta();
    QStringList seriesMarcadas() const;

    eficiencia::Variante m_variante;
    remote::ConnectionBroker *m_licenca, *m_operacional;
    bool m_administrador = false;
};

class TForm_RelatorioDeEficienciaDeEntregaManipulada : public TForm_RelatorioDeEficienciaDeEntrega {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeEficienciaDeEntregaManipulada(remote::ConnectionBroker *licenca = nullptr,
                                                            remote::ConnectionBroker *operacional = nullptr,
                                                            QWidget *parent = nullptr);
};

void registraTelasDoRelatorioDeEficiencia();

} // namespace cv::delivery
