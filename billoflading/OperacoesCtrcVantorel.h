#pragma once
// The seven by-number operation screens: each finds one bill by number, invoice or control on
// TForm_CtrcPorNumero, opens Panel_Baixa when its gate lets the bill through, and makes its one
// change through a method of the server (which checks the gate again and answers a refusal
// with its text). Opened from the menu rows Form_EstornoCtrcVantorel, Form_CancelarCtrcVantorel,
// Form_AlterarNumeroDeCtrcVantorel, Form_AlterarDataEmissaoDeCtrcVantorel,
// Form_GeracaoDeNovoDocumento, Form_AlterarSituacaoFaturamentoDoCtrcVantorel and
// Form_AlteraResponsavelPeloFreteVantorel.

#include "billoflading/CtrcPorNumero.h"
#include "billoflading/OperacoesPorNumero.h"
#include "platform/remote/RemoteCall.h"
#include "shell/Conexao.h"

#include <QVariant>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QRadioButton;

namespace cv::billoflading {

ConfiguracaoPorNumero configuracaoDoEstorno();
ConfiguracaoPorNumero configuracaoDoCancelamento();
ConfiguracaoPorNumero configuracaoDaRenumeracao();
ConfiguracaoPorNumero configuracaoDaEmissao();
ConfiguracaoPorNumero configuracaoDoNovoDocumento();
ConfiguracaoPorNumero configuracaoDaSituacaoDeFaturamento();
ConfiguracaoPorNumero configuracaoDoResponsavelPeloFrete();

// What the operation screens share: the bill's state for the gates, the call of a method with
// its refusal shown, and the usual end of an operation.
class TForm_OperacaoPorNumero : public TForm_CtrcPorNumero {
    Q_OBJECT
public:
    using TForm_CtrcPorNumero::TForm_CtrcPorNumero;

protected:
    bool temConhecimento() const;
    EstadoDoCtrc estadoDoCtrc() const;
    // Runs `op` and shows the gate's refusal; true when the panel may open.
    bool liberaOuRecusa(OperacaoPorNumero op);
    // The method's answer; nothing after showing the server's refusal or error.
    std::optional<QVariant> chama(remote::ConnectionBroker *broker, const QString &metodo, const remote::Args &args);
    void terminaOperacao();
    // Writes `valor` into the bill shown, as the server stored it (no change to send).
    void gravaNaTela(const char *campo, const QVariant &valor);
};

class TForm_EstornoCtrcVantorel : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    explicit TForm_EstornoCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                       QWidget *parent = nullptr);
    void Estornar();

protected:
    void LiberaOperacao() override;
};

class TForm_CancelarCtrcVantorel : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    explicit TForm_CancelarCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                        QWidget *parent = nullptr);
    QRadioButton *RadioButton_Cancelar = nullptr;
    QRadioButton *RadioButton_ReImprimir = nullptr;
    void Cancelar();

protected:
    void LiberaOperacao() override;
};

class TForm_AlterarNumeroDeCtrcVantorel : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    explicit TForm_AlterarNumeroDeCtrcVantorel(remote::ConnectionBroker *licenca = nullptr,
                                               remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    QLineEdit *RzEdit_NovoNumero = nullptr;
    void Alterar();

protected:
    void LiberaOperacao() override;
};

class TForm_AlterarDataEmissaoDeCtrcVantorel : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    explicit TForm_AlterarDataEmissaoDeCtrcVantorel(remote::ConnectionBroker *licenca = nullptr,
                                                    remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateTimePicker_NovaData = nullptr;
    void Alterar();

protected:
    void LiberaOperacao() override;
};

class TForm_GeracaoDeNovoDocumento : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    explicit TForm_GeracaoDeNovoDocumento(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                          QWidget *parent = nullptr);
    QComboBox *ComboBox_Servico = nullptr;
    void Gerar();

protected:
    void LiberaOperacao() override;
};

// The two billing screens: the red situation panel and the gate of a bill waiting to be invoiced.
class TForm_FaturamentoPorNumero : public TForm_OperacaoPorNumero {
    Q_OBJECT
public:
    TForm_FaturamentoPorNumero(ConfiguracaoPorNumero c, remote::ConnectionBroker *licenca, QWidget *parent);
    QLabel *RzPanel_SitucaoDeFaturamento = nullptr;

protected:
    void LiberaOperacao() override;
    void AntesDaPesquisa() override;
    virtual QWidget *focoDaOperacao() const;
};

class TForm_AlterarSituacaoFaturamentoDoCtrcVantorel : public TForm_FaturamentoPorNumero {
    Q_OBJECT
public:
    explicit TForm_AlterarSituacaoFaturamentoDoCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Bloqueio = nullptr;
    QComboBox *ComboBox_Codigo = nullptr;
    void Alterar();
};

class TForm_AlteraResponsavelPeloFreteVantorel : public TForm_FaturamentoPorNumero {
    Q_OBJECT
public:
    explicit TForm_AlteraResponsavelPeloFreteVantorel(remote::ConnectionBroker *licenca = nullptr,
                                                      remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    QPushButton *RzBitBtn_NovoPagador = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QString NovoCnpj, NovaRazaoSocial;

    // The client look-up (kind, text, title) -> CNPJ and the register in inclusion mode (caption)
    // -> CNPJ; ConsultaClienteBasica and CadastraClienteBasico unless a caller puts others.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;
    std::function<QString(const QString &)> cadastraCliente;

    void NovoPagador();
    void Alterar();

protected:
    QWidget *focoDaOperacao() const override;

private:
    remote::ConnectionBroker *m_faturamento;
};

using shell::brokerDaTela;

// Start-up: the seven screens and the three correction screens in the screen registry.
void registraOperacoesPorNumero();

} // namespace cv::billoflading
