#pragma once
// TForm_RecalcularFrete ("Recalcular Frete"): re-prices the bills of lading one branch issued
// for one sender in a period as a percentage of their goods value, and writes the new
// percentage and total in one server call (GravarRecalculoDeFrete on the operational
// server). Rows through the generic provider of the operational server. Opened from the menu
// as Form_RecalcularFrete.

#include <QWidget>
#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

// The linked columns: the total of a percentage (2 decimals) and the percentage of a total
// (3 decimals), ties to even; no percentage of a bill without goods value.
double totalDoPercentual(double percentual, double valorDaNota);
std::optional<double> percentualDoTotal(double total, double valorDaNota);
// "Calcular": the total of the sender's percentage, kept to 4 decimals.
double totalCalculado(double percentual, double valorDaNota);
// The destination key of the sender's percentage table: state, a blank, the trimmed city.
QString chaveDoDestino(const QString &uf, const QString &cidade);

inline constexpr auto kConsultaRecalculo =
    "Select  Cnh.ValorDaNota,         COALESCE(Cnh.FretePercentual,(COALESCE(Cnh.FreteTotal,0)/NULLIF(COALESCE(Cnh.ValorDaNota,1),0))*100) "
    "FretePercentual,         Cnh.Conhecimento, Cnh.FilialLancamento,         Cnh.Controle, Cnh.FreteTotal, Cid.Uf, Cid.Cidade "
    "From CONHECIMENTO Cnh inner join CIDADE Cid on (Cid.CodigoDaCidade=Cnh.LocalDeEntrega) where (Cnh.FilialLancamento=:Filial)   "
    "and (Cnh.SerieDoConhecimento=:Serie)   and (Cnh.DataDeEmissao >= :DataIni and Cnh.DataDeEmissao <= :DataFim)   "
    "and (Cnh.CnpjRemetente = :Cliente) ";
inline constexpr auto kPercentualDoRemetente =
    "Select Tar.Valor From TABELADEFRETEROTA Rot, TABELADEFRETETARIFA Tar where (Rot.Tabela=:P0 and Rot.Vigencia='000' and  "
    "Rot.ChaveDestino=:P1) and (Rot.Tabela=Tar.Tabela and Rot.Vigencia=Tar.Vigencia and Rot.Rota=Tar.Rota) Order By Tar.Tarifa";

class TForm_RecalcularFrete : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RecalcularFrete(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Conhecimento;
    QLineEdit *Edit_Filial, *Edit_Serie, *Edit_Percentual;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLabel *Label_Cliente;
    QTableView *DBGrid_Conhecimento;
    QProgressBar *ProgressBar;

    void setCliente(const QString &cnpj);   // the sender chosen with its button
    bool localizar();                       // "OK": the bills of the filter
    void alterarTodos();
    void zerarFrete();
    void calcular();
    bool gravar();
    bool localizaConhecimento(const QString &inicio);   // Ctrl+L

    // Replaceable in tests: the client look-up (chosen CNPJ, empty when left).
    std::function<QString()> consultaCliente;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void porLinha(const std::function<void()> &passo);
    void liga();

    cv::remote::ConnectionBroker *m_operacional;
    QString m_cliente;
    bool m_ligando = false;
};

} // namespace cv::freight
