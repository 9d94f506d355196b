#pragma once
// TForm_ManutencoaDeFatura, "Manutenção de Fatura": the invoice found and shown by the shared
// look-up, its history lines typed by the user (DataSetProvider_CR numbers each line under the
// locked invoice and refuses system lines), the interest fill of the satellite screen and the
// footer of "Dados Fatura" where the maintenance operations go. Menu row
// Form_ManutencoaDeFatura, whose right the provider asks again for every history line.

#include "billing/RegrasDoRecebimento.h"
#include "billing/manutencao/ConsultaDeFaturaBase.h"

class QDoubleSpinBox;
class QStackedWidget;

namespace cv::remote { class Arg; }

namespace cv::billing {

// What the interest screen holds for the fill, as Qt properties of its window: it reads
// "DataDoCalculo" (QDate) and "Despesas" (double), and receives the figures back in
// "DataDoCalculo", "Despesas", "DiasDeAtraso" (text), "Juros", "JurosMaisDespesas" and
// "ValorAPagar" (doubles).
inline constexpr auto TelaDeCalculoDeJuros = "TForm_CalculoDeJuros";

class TForm_ManutencoaDeFatura : public ConsultaDeFaturaBase {
    Q_OBJECT
public:
    explicit TForm_ManutencoaDeFatura(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);

    QToolButton *BitBtn_CalcularJuros;
    QPushButton *Button_NovaObs, *Button_SalvarObs, *Button_ApagarObs;
    QWidget *TabSheet_PreFatura = nullptr;   // only where the installation turns pre-invoices into invoices

    void NovaObs();
    void SalvarObs();
    void ApagarObs();
    void CalcularJuros();
    // The fill of the open interest screen from the current instalment; the figures.
    juros::CalculoDosJuros PreencheCalculoDeJuros();
    // The finance server the interest screen posts through.
    remote::ConnectionBroker *brokerDoFaturamento() const { return m_faturamento; }

    // --- the maintenance operations of the "Dados Fatura" footer (OperacoesDaManutencao.cpp):
    // each checks, asks, calls its finance-server method and mirrors or searches again.
    QComboBox *ComboBox_Manutencao;   // "Tipo de Manutenção"
    QStackedWidget *Paineis;          // one panel per operation, only the chosen one shown
    QPushButton *Button_Cancelar, *Button_Lancar, *Button_Estornar, *Button_Instrucao, *Button_AlterarPortador,
        *Button_AlterarVencimento, *Button_Refaturar, *Button_Reativar, *Button_AlterarTaxa, *Button_Adicionar,
        *Button_AlterarMulta, *Button_ConsultaCliente, *Button_Reverter;
    QDoubleSpinBox *CurrencyEdit_Desconto, *Edit_TaxaDeJuros, *Edit_Multa;
    QComboBox *ComboBox_Lancamento, *ComboBox_Instrucao, *ComboBox_NovoPortador, *ComboBox_Conhecimento;
    QDateEdit *DateTimePicker_Vencimento;
    QLineEdit *Edit_FilialAdicionar, *Edit_SerieAdicionar, *Edit_ConhecimentoAdicionar, *MaskEdit_Cnpj;
    data::ClientDataSet *ClientDataSet_Cliente;
    void TipoDeManutencaoMudou();
    bool Cancelar();
    bool Desconto();
    bool AlterarVencimento();
    bool Instrucao();
    bool Refaturar();
    bool Estornar();
    bool MudarPortador();
    bool Reativar();
    bool AlterarTaxaDeJuros();
    bool AdicionarConhecimento();
    bool AlterarMulta();
    bool ReverterSacado();
    void MaskEdit_CnpjExit();
    void ConsultaClienteDoSacado();

    // --- the pre-invoice tab, where the installation has it (PreFaturaParaFatura.cpp)
    QTabWidget *PageControl_PreFatura = nullptr;
    QWidget *TabSheet_Lancamentos = nullptr, *TabSheet_ListaPreFatura = nullptr;
    QLabel *Label_PreFatura = nullptr;
    QPushButton *Button_TransformarEmFatura = nullptr, *Button_ImprimirPreFatura = nullptr;
    data::ClientDataSet *ClientDataSet_PreFatura = nullptr, *ClientDataSet_Pagador = nullptr;
    // Steps 1 to 9 of the conversion; true when the server made the invoice.
    bool TransformarEmFatura();
    void ImprimirPreFatura();
    void AbreListaDePreFaturas();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void fechaTela() override;

private:
    void estadoDoHistorico();
    void aplicaHistorico();
    void montaOperacoes();
    void montaPreFatura();
    void mostraPreFatura();
    void aposCarregar() override;
    bool disponivel();
    // The server's refusal shown; false.
    bool chamaMetodo(const char *metodo, const QList<remote::Arg> &argumentos);
    void espelhaLancamento(const char *codigo, double debito, double credito);
    void mudaDuplicata(const char *campo, const QVariant &valor);
    void repeteBusca();
    QDate m_dataDoServidor;
};

} // namespace cv::billing
