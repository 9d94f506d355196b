#pragma once
// Changing who pays the freight of one bill still waiting for billing: reads through
// DataSetProvider_Geral of the finance server, the change through AlteraResponsavelPeloFrete of
// the same server (the new payer and the bill's history line in one transaction); menu right
// Form_ResponsavelPeloFrete.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

#include "platform/data/Provider.h"

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

// Why a loaded bill cannot change payer (empty when it can): its block code in the queue (null
// when it left the queue), its block's description and the invoice that holds it.
QString RecusaDoPagador(const QVariant &codigoDeBloqueio, const QString &descricao, const QString &empresa, const QString &fatura,
                        const QString &serie);

class TForm_ResponsavelPeloFrete : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ResponsavelPeloFrete(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cnh, *ClientDataSet_Geral;
    QRadioButton *RadioButton_Conhecimento, *RadioButton_Controle;
    QWidget *Panel_Conhecimento, *Panel_Controle;
    QLineEdit *Edit_Filial, *Edit_Serie, *Edit_Conhecimento, *Edit_FilialControle, *Edit_Controle;
    QPushButton *Button_OkConhecimento, *Button_OkControle, *Button_Cliente, *Button_Confirmar, *Button_Fechar;
    QLabel *Label_Remetente, *Label_Destinatario, *Label_Responsavel, *Label_NovoResponsavel;

    // The client look-up (kind, text, title) -> CNPJ and the register in inclusion mode (caption)
    // -> CNPJ; ConsultaClienteBasica and CadastraClienteBasico unless a caller puts others.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;
    std::function<QString(const QString &)> cadastraCliente;

    void Carrega(bool porControle);
    void EscolheCliente();
    void Confirmar();

    bool carregado() const { return !m_filial.isEmpty(); }
    QString novoCnpj() const { return m_novoCnpj; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void le(bool porControle, const QList<data::Param> &params);
    void descarrega();
    void descarregaPagador();
    void focaEntrada();

    remote::ConnectionBroker *m_faturamento;
    QString m_filial, m_controle;          // the loaded bill
    QString m_novoCnpj, m_novaRazao;
    QString m_fatura, m_serieDaFatura;     // the invoice that holds it, read with the payer
};

} // namespace cv::billing
