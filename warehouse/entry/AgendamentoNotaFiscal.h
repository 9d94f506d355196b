#pragma once
// Agendamento de Notas Fiscais: a supplier's entry invoices waiting for a receiving list whose
// orders arrive from today on, grouped by arrival date, each group offered the dock slots up to
// its date; the marked invoices are booked by the server (AgendaNotasFiscaisDeEntrada), which
// checks every slot again. Opened by the menu right Form_Agendamento_Nota_Fiscal.

#include "warehouse/entry/ImportarNotaFiscalEntrada.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_Agendamento_Nota_Fiscal : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Agendamento_Nota_Fiscal(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    ~TForm_Agendamento_Nota_Fiscal() override;

    // One listed invoice of an order.
    struct Linha {
        QString filialLancamento, controleNotaFiscal, notaFiscal, pedido, destinatario, nomeDestinatario;
        QDate emissao, chegada, entrada, entregar, saida;
        double totalDaNota = 0;
        bool selecao = false;
        QDateTime agendadoPara;
        int grupo = 0;
    };

    void carregaFornecedores();
    void listar();
    void confirmar();
    // The grid's current row: "Agendar para:" shows its group's offer.
    void linhaAtual(int linha);
    // A click on the check column of `linha`.
    void marca(int linha);
    // A slot chosen in "Agendar para:" for the current row.
    void escolheHorario(int indice);
    // "Importar NF-e": the shipper's file, in a window modal to this one; the suppliers are read
    // again when it closes, since the imported invoices wait to be booked here.
    void importar();
    TForm_ImportarNotaFiscalEntrada *importacao() const { return m_importacao; }

    const QList<Linha> &linhas() const { return m_linhas; }
    QList<QDateTime> ofertaDoGrupo(int grupo) const { return m_ofertas.value(grupo); }

    QComboBox *ComboBox_Fornecedor = nullptr, *ComboBox_AgendarPara = nullptr;
    QPushButton *Button_Listar = nullptr;
    QTableView *DBGrid_Notas = nullptr;
    QToolButton *ToolButton_Confirmar = nullptr, *ToolButton_Importar = nullptr;

private:
    void mostraLinha(int linha);
    remote::ConnectionBroker *m_logistica;
    QStandardItemModel *m_modelo = nullptr;
    QString m_fornecedor;                  // the supplier of the last listing
    QList<Linha> m_linhas;
    QList<QList<QDateTime>> m_ofertas;     // per arrival-date group
    QList<int> m_escolhidos;               // the index chosen last per group
    int m_atual = -1;
    QPointer<TForm_ImportarNotaFiscalEntrada> m_importacao;
};

} // namespace cv::warehouse
