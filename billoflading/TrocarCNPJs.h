#pragma once
// TForm_TrocarCNPJs, "Substituir CNPJs no Conhecimento": lists a branch's active, calculated,
// not invoiced bills of a period that hold a client as sender, recipient or consignee, and has
// the operational server replace it by another client (SubstituiCnpjConhecimentos). Reads the
// clients on the general data server and the bills on the financial server through the generic
// provider; opened from the menu row Form_TrocarCNPJs.

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billoflading {

// The roles, in their fixed order, by the name the check boxes and columns are made from.
const QStringList &papeisDaTroca();
// The bill list's condition for the checked roles ("(cnh.cnpjremetente=:cnpjanterior) or ...").
QString condicaoDosPapeis(const QStringList &marcados);

struct BrokersDaTroca {
    remote::ConnectionBroker *licenca = nullptr, *faturamento = nullptr, *operacional = nullptr;
};

class TForm_TrocarCNPJs : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TrocarCNPJs(BrokersDaTroca brokers = {}, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    ui::MaskEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QCheckBox *CheckBox_Remetente = nullptr, *CheckBox_Destinatario = nullptr, *CheckBox_Consignatario = nullptr;
    QPushButton *BitBtn_PesquisarAnterior = nullptr, *BitBtn_PesquisarNovo = nullptr, *Button_Detalhes = nullptr,
                *Button2 = nullptr;
    QLabel *Label_CnpjAnterior = nullptr, *Label_RazaoAnterior = nullptr, *Label_CnpjNovo = nullptr, *Label_RazaoNovo = nullptr;
    QTableView *DBGrid1 = nullptr;
    data::ClientDataSet *ClientDataSet_ClienteAnterior = nullptr, *ClientDataSet_ClienteNovo = nullptr,
                        *ClientDataSet_Conhecimento = nullptr, *ClientDataSet_Atualiza = nullptr;

    // The client look-up and the client register (tests put their own).
    std::function<QString()> consultaCliente;
    std::function<QString()> cadastraCliente;

    void escolheCliente(bool anterior);
    void localizar();
    void substituir();
    // The names drawn in bold: the checked role holds the old client.
    bool nomeEmNegrito(int linha, const QString &papel) const;

private:
    QCheckBox *caixaDoPapel(const QString &papel) const;
    QStringList papeisMarcados() const;
    QString filial() const;
    QDate data(ui::MaskEdit *e) const;
    BrokersDaTroca m_brokers;
};

} // namespace cv::billoflading
