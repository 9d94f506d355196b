#pragma once
// TForm_LancamentoDeCaixaDinheiro, "Lançamento no Caixa - Dinheiro": the movements of the session
// branch's box of paper money (DataSetProvider_ControleDeCaixaDinheiro of the commercial server,
// sent with ApplyUpdates(0)), started by a double click on a user kind of "CAIXA DINHEIRO"; the
// server numbers each movement and keeps its running balance. Also the box's text print,
// ImprimeCaixaDinheiro, which the movement screen shares. Menu right Form_LancamentoDeCaixaDinheiro.

#include "finance/cash/RelatorioCaixaDinheiro.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::finance::caixa {

// The movements of `filial` entered from `inicio` to `fim` as the print lists them (read through
// DataSetProvider_Geral of the general data server), none when the period has no movement.
QList<LinhaDoCaixaDinheiro> CarregaCaixaDinheiro(cv::remote::ConnectionBroker *licenca, const QString &filial, const QDate &inicio,
                                                 const QDate &fim);
// "Movimento não Encontrado!" without movements; otherwise the list, previewed or printed.
// True when a list was made.
bool ImprimeCaixaDinheiro(bool previa, const QString &filial, const QDate &inicio, const QDate &fim,
                          cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *acesso = nullptr);
// The branch's current balance (SaldoAtualCaixaDinheiro on the commercial server).
double SaldoAtualCaixaDinheiro(cv::remote::ConnectionBroker *comercial, const QString &filial);
// The balance as "Saldo Atual R$" shows it.
QString textoDoSaldoDoCaixaDinheiro(double saldo);

class TForm_LancamentoDeCaixaDinheiro : public QWidget {
    Q_OBJECT
public:
    explicit TForm_LancamentoDeCaixaDinheiro(cv::remote::ConnectionBroker *comercial = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                             cv::remote::ConnectionBroker *acesso = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Lancamentos = nullptr, *ClientDataSet_Tipos = nullptr;
    QTreeWidget *TreeView_Tipos = nullptr;
    QDoubleSpinBox *Edit_Valor = nullptr;
    cv::ui::DBEdit *DBEdit_Observacao = nullptr;
    QLabel *Label_Saldo = nullptr;
    QPushButton *Button_Novo = nullptr, *Button_Confirmar = nullptr, *Button_Fechar = nullptr, *Button_Imprimir = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QComboBox *ComboBox_Filial = nullptr;

    // A new movement of the kind (the double click on the tree); false while not browsing.
    bool NovoLancamento(const QString &codigo);
    // The confirm steps; true when the movement reached the server.
    bool Confirmar();
    // Leaving "Valor": the first two steps alone.
    void SaiDoValor();
    void Imprimir();
    double SaldoAtual();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_naObservacao = false;
    enum class Passo { Segue, Abandona, Para };
    Passo conferenciaDoValor();
    void abreLista();
    void habilita();
    QDate m_hoje;
    cv::remote::ConnectionBroker *m_comercial, *m_licenca, *m_acesso;
};

} // namespace cv::finance::caixa
