#pragma once
// TForm_ConsultaCtrcVantorel, "Consulta de Conhecimento por Número do Conhecimento": finds a bill
// of lading by number, invoice, control, sender or recipient and shows its printed-form
// picture; while a bill is shown it prints the picture (group 5), mails it (group 6) and shows the freight table
// applied, the history, the invoice and the occurrences (group 7); MASTER deletes the bill shown
// (Ctrl+D, the access server's ExcluiConhecimento). Reads
// DataSetProvider_CtrcVantorel (ConsultaCtrcVantorel), the detail providers set by
// TabelaPraticada, ConhecimentoHistorico, Fatura and ConhecimentoOcorrencia, and the generic
// provider; opened from the menu row Form_ConsultaCtrcVantorel.

#include "billoflading/CtrcPorNumero.h"

#include <functional>

class QStackedWidget;

namespace cv::billoflading {

ConfiguracaoPorNumero configuracaoDaConsulta();

class TForm_ConsultaCtrcVantorel : public TForm_CtrcPorNumero {
    Q_OBJECT
public:
    // `acesso`: the access server, where the deletion runs; null: the program's, when first needed.
    explicit TForm_ConsultaCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr,
                                        remote::ConnectionBroker *acesso = nullptr);

    void AtivaGrupo(int indice) override;

    data::ClientDataSet *ClientDataSet_TabelaPraticada = nullptr;
    data::ClientDataSet *ClientDataSet_ConhecimentoHistorico = nullptr;
    data::ClientDataSet *ClientDataSet_CRVantorel = nullptr;
    data::ClientDataSet *ClientDataSet_CtrcOcorVantorel = nullptr;
    data::ClientDataSet *ClientDataSet_CtrcOcorenciaHst = nullptr;

    // group 5
    QFrame *Panel_Impressao = nullptr;
    QPushButton *BitBtn_Configurar = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr;
    QString impressoraEscolhida;   // empty: the default printer

    // group 6
    QFrame *Panel_Email = nullptr;
    QLineEdit *Edit_Email = nullptr;
    QPushButton *BitBtn_Enviar = nullptr;

    // group 7
    QFrame *Panel_OutrasConsultas = nullptr;
    QPushButton *BitBtn_TabelaPraticada = nullptr;
    QPushButton *BitBtn_Historico = nullptr;
    QPushButton *BitBtn_Fatura = nullptr;
    QPushButton *BitBtn_Ocorrencias = nullptr;
    QPushButton *BitBtn_RelacaoDeEntrega = nullptr;
    QPushButton *BitBtn_ManifestoViagem = nullptr;
    QFrame *Panel_Detalhes = nullptr;   // the header labels over the view shown
    QLabel *Label_TituloDetalhe = nullptr;
    QLabel *Label_SiglaDetalhe = nullptr;
    QLabel *Label_EmpresaDetalhe = nullptr;
    QLabel *Label_NumeroDetalhe = nullptr;
    QLabel *Label_EntregueDetalhe = nullptr;
    QLabel *Label_CifFobDetalhe = nullptr;
    QWidget *Panel_TabelaPraticada = nullptr;
    QWidget *Panel_TabelaDeFrete = nullptr;
    QLabel *RzPanel_FreteInformado = nullptr;
    QWidget *Panel_Historico = nullptr;
    QWidget *Panel_Fatura = nullptr;
    QWidget *Panel_DadosDaFatura = nullptr;
    QLabel *RzPanel_SituacaoDeFaturamento = nullptr;
    QWidget *Panel_Ocorrencia = nullptr;

    // F11 (purchase order) and F12 (order code), for the installations that record them.
    void PesquisaPorPedido(bool ordemDeCompra);
    // The input box of F11 and F12; tests answer it.
    std::function<QString(const QString &titulo, const QString &pergunta)> perguntaTexto;

    // The field's text in the tariff or invoice view ("Valor" -> its label's text).
    QString textoDoDetalhe(const QString &campo) const;

    void Imprimir();
    // The picture to the typed addresses through the branch's "CONHECIMENTO" sender account,
    // which the server holds with its password.
    void EnviaCopiaPorEmail();
    // Appends the bill shown and `texto` to "<nome>.txt" in the installation folder.
    void GravaLogDeErro(const QString &nome, const QString &texto);
    void Voltar();
    void MostraDetalhe(QWidget *painel);

protected:
    void RecarregaOutrasConsultas() override;
    void ExcluiConhecimento() override;
    bool eventFilter(QObject *alvo, QEvent *e) override;
    void AntesDaPesquisa() override;

private:
    void montaImpressao();
    void montaEmail();
    void montaOutrasConsultas();
    void montaDetalhes();
    void escondePaineisDosGrupos();
    void mostraCabecalhoDoDetalhe(const QString &titulo);
    void preencheCampos(QWidget *painel, data::ClientDataSet *ds);
    data::ClientDataSet *aninhadoDaFatura(const char *campo) const;
    void religaGradesDaFatura();

    QList<QTableView *> m_gradesDaFatura;   // bills, entries, instalments' observations
    remote::ConnectionBroker *acesso();

    remote::ConnectionBroker *m_acesso = nullptr;
};

// Start-up: the by-number screens in the screen registry.
void registraTelasPorNumero();

} // namespace cv::billoflading
