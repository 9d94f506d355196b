#pragma once
// The screens over the bills lying in a branch's deposit. Each reads DataSetProvider_NotasNoDeposito
// on ConnectionBroker_Operacional after ConsultaNotasNoDeposito set it (the server keeps a
// restricted user to his branch), the server's clock on ConnectionBroker_Licenca. Menu rows of
// the same Form names; the server asks each screen's menu right.
//
// TForm_ManutencaoNotasAguardandoEntrega ("Indisponibilizar Notas para Entrega"): a branch's
// bills waiting for delivery or shipment, one taken off the waiting lists by
// IndisponibilizaNotaParaEntrega.
// TForm_RelacaoDeNotasNoDeposito ("Relação de Notas no Depósito"): an origin's bills by
// destination, removal through LimparNotasNoDeposito and the printed list.
// TForm_RelacaoDeNotasComDestinoAEstaFilial, TForm_RelacaoDePesoPorDestino and
// TForm_RelatorioConhecimentoAguardandoEntrega: the printed lists of bills to one branch, of the
// weight per destination and of the bills awaiting delivery.

#include "delivery/reports/Deposito.h"
#include "delivery/reports/TelaDeComprovantes.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace cv::delivery {

// Asks the server for the selection, then opens `ds` on its provider under the wait window;
// a refusal or failure is shown. True when it opened (with rows or none).
bool abreNotasDoDeposito(data::ClientDataSet &ds, remote::ConnectionBroker *operacional, const deposito::Pedido &p,
                         const QString &espera);

class TForm_ManutencaoNotasAguardandoEntrega : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_ManutencaoNotasAguardandoEntrega(remote::ConnectionBroker *licenca = nullptr,
                                                    remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Situacao = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Notas = nullptr;
    QLineEdit *Edit_Quantidade = nullptr;
    data::ClientDataSet *ClientDataSet_Notas = nullptr;

    void Pesquisar();
    // The Delete key on the grid: the current bill made unavailable.
    void Indisponibilizar();
    void Imprimir() override {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void contaNotas();
};

class TForm_RelacaoDeNotasNoDeposito : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeNotasNoDeposito(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                            QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_FilialOrigem = nullptr;
    QLineEdit *Edit_FilialOrigem = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Notas = nullptr;
    data::ClientDataSet *ClientDataSet_Notas = nullptr;

    void Pesquisar();
    // The Delete key on the grid: the current bill out of the deposit.
    void Retirar();
    void Imprimir() override;

protected:
    // The carriers' variants: their menu name, caption and selection.
    TForm_RelacaoDeNotasNoDeposito(const char *nome, const QString &legenda, deposito::Relatorio relatorio,
                                   remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent);
    bool eventFilter(QObject *o, QEvent *e) override;
    // What "Pesquisar" asks the server for.
    virtual deposito::Pedido pedido() const;
    QString origemEscolhida() const;    // the origin's code, the session's for a user kept to it
    QString destinoEscolhido() const;   // the destination's code or "TODAS"
    QString textoDaOrigem() const;

    deposito::Relatorio m_relatorio;
    bool m_restrito = false;
};

// "Relação de Mercadorias no Depósito" of the Cabrunel installation (menu
// Form_RelacaoDeNotasNoDepositoCabrunel): origin and destination, "TODAS" in both, the shipment
// type; printed on the dot-matrix printer in layout A or B.
class TForm_RelacaoDeNotasNoDepositoCabrunel : public TForm_RelacaoDeNotasNoDeposito {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeNotasNoDepositoCabrunel(remote::ConnectionBroker *licenca = nullptr,
                                                    remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_TipoDeEmbarque = nullptr;
    QWidget *Panel_Imprime = nullptr;
    QRadioButton *RadioButton_Peso = nullptr, *RadioButton_PesoCubado = nullptr;

    void Imprimir() override;

protected:
    deposito::Pedido pedido() const override;
};

// "Relação de Mercadorias no Depósito" of the ZNQ installation (menu
// Form_RelacaoDeNotasNoDepositoZNQ): the bills held at an origin, "Imprimir" searching and
// previewing the page report, and the spreadsheet in the installation's "Planilhas/CT-e".
class TForm_RelacaoDeNotasNoDepositoZNQ : public TForm_RelacaoDeNotasNoDeposito {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeNotasNoDepositoZNQ(remote::ConnectionBroker *licenca = nullptr,
                                               remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QRadioButton *RadioButton_AguardandoCalculo = nullptr, *RadioButton_Todos = nullptr;
    QCheckBox *CheckBox_GerarPlanilha = nullptr;

    void Imprimir() override;
    // The folder the spreadsheet goes to.
    static QString pastaDaPlanilha();

protected:
    deposito::Pedido pedido() const override;
};

class TForm_RelacaoDeNotasComDestinoAEstaFilial : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeNotasComDestinoAEstaFilial(remote::ConnectionBroker *licenca = nullptr,
                                                       remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_FilialOrigem = nullptr;
    QLineEdit *Edit_FilialDestino = nullptr;

    void Imprimir() override;

private:
    bool m_restrito = false;
};

class TForm_RelacaoDePesoPorDestino : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelacaoDePesoPorDestino(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                           QWidget *parent = nullptr);
    void Imprimir() override;
};

class TForm_RelatorioConhecimentoAguardandoEntrega : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentoAguardandoEntrega(remote::ConnectionBroker *licenca = nullptr,
                                                          remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;

    void Imprimir() override;
};

// The deposit screens and the awaiting-delivery reports, for the menu.
void registraTelasDoDeposito();

} // namespace cv::delivery
