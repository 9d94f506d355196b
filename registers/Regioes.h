#pragma once
// Regions of each client and their cities: the nested record REGIOES > REGIOESNOME >
// REGIOESNOMECIDADE through DataSetProvider_Regioes on the operational server, sent together
// when the client row is saved. New region codes come from the server's counter.

#include <QDateTime>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// The regions report over the rows of the report query (client, code, name, city code, city,
// UF, ordered by region name and city). Returns the pages printed.
int ListagemDeRegioes(cv::print::TextJob &job, const cv::data::DataPacket &linhas, const QDateTime &dataHoraDoServidor);
// Reads the report rows and prints them through the set-up dialog; the shared printout of
// the regions and the deadline screens. False when there was nothing to print or it failed.
bool ImprimeRelatorioDeRegioes(cv::remote::ConnectionBroker *operacional, cv::remote::ConnectionBroker *licenca);

class TForm_Regioes : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Regioes(cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                           QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Regioes;
    cv::data::ClientDataSet *ClientDataSet_RegioesNome;         // nested in the client row
    cv::data::ClientDataSet *ClientDataSet_RegioesNomeCidade;   // nested in the region row
    cv::data::ClientDataSet *ClientDataSet_Clientes;
    cv::data::ClientDataSet *ClientDataSet_Cidades;             // "Cidades Disponivel"

    QTabWidget *PageControl;
    QComboBox *ComboBox_Cliente, *ComboBox_Uf;
    QLabel *Label_RazaoSocial;
    QLineEdit *Edit_NomeDaRegiao, *Edit_Cidade;
    QListWidget *ListBox_CidadesDaRegiao;
    QTableView *DBGrid_Regioes, *DBGrid_Cidades;

    // The client look-up used by "Novo" (ConsultaClienteBasica by default): the chosen CNPJ.
    std::function<QString()> escolheCliente;

    void CarregaCliente(const QString &cliente);
    void Novo();
    bool Salvar();
    void Deletar();
    void Cancelar();
    void NovaRegiao();                  // a region with the server's next code
    void GravaNomeDaRegiao();           // the name field into the current region (navigator "OK")
    void ProcuraCidades();
    bool AdicionaCidade();              // the current "Cidades Disponivel" row to the current region
    void RemoveCidade();                // the current entry of the region's list
    void MostraCidadesDaRegiao();       // rebuilds the list when the region changed
    bool Imprimir();

private:
    void preencheClientes();
    void ligaCidades();
    cv::remote::ConnectionBroker *m_operacional;
    cv::remote::ConnectionBroker *m_licenca;
    QString m_regiaoMostrada;
};

} // namespace cv::registers
