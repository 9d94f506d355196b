#pragma once
// The frame the write-off, cancellation and reversal screens share: the number of an order of
// the session's branch, its data on one read-only page with its observation lines, and one save
// button that asks the pickup server (BaixarColeta, CancelarColeta, EstornarColeta) to move it.
// Reads the order through DataSetProvider_Coleta (consulta::OrdemDaBaixaPorNumero) and the
// delivery lists through DataSetProvider_Geral, both on the pickup server; opened from the menu
// rows Form_ColetaBaixar, Form_ColetaCancelar and Form_ColetaEstornar, whose menu right the
// server checks again.

#include "pickups/ColetaBaixa.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::pickups {

class QuadroDeMovimentoDeColeta : public QWidget {
    Q_OBJECT
public:
    QLineEdit *Edit_Coleta = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *TabSheet_Dados = nullptr;
    QTableView *DBGrid_Observacao = nullptr;
    QPushButton *BitBtn_Gravar = nullptr;   // "&Salvar F6", "&Cancelar F6" or "&Estornar F6"
    cv::data::ClientDataSet *ClientDataSet_Coleta = nullptr;

    // Blank: back to the number; otherwise the order of the branch with that number.
    void pesquisar();
    // The save button's work; nothing unless an order is current.
    void gravar();
    // Whether an order row is current.
    bool temOrdem() const;

    // Replaceable in tests: the input box for the remark (empty when cancelled).
    std::function<QString(const QString &titulo, const QString &pergunta)> perguntaObservacao;

protected:
    QuadroDeMovimentoDeColeta(MovimentoDeColeta movimento, const char *nome, const QString &titulo, const QString &botao,
                              const QString &topicoDeAjuda, remote::ConnectionBroker *coleta, QWidget *parent);

    // The branch the search uses.
    virtual QString filialDaPesquisa() const;
    // The write-off's date field; null in the other screens.
    virtual cv::ui::MaskEdit *campoDeData() const { return nullptr; }
    QWidget *painelDePesquisa() const { return m_painel; }

    void atualizaBotao();

private:
    void completaNumero();
    OrdemParaMovimento ordemAtual() const;
    QString relacaoDeEntrega() const;
    QDateTime agoraNoServidor() const;
    void aposGravar();
    // Esc, F6 and Ctrl+K wherever the focus is inside the screen (an edit would take Ctrl+K).
    bool teclaDaTela(QObject *alvo, QEvent *e);
    friend class TeclasDoMovimento;

    MovimentoDeColeta m_movimento;
    QString m_topico;
    remote::ConnectionBroker *m_coleta;
    QWidget *m_painel = nullptr;
};

} // namespace cv::pickups
