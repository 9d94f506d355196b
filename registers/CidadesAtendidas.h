#pragma once
// Cities each branch serves (CidadeAtendidaPelaFilial) through DataSetProvider_CidadeAtendida on
// the operational server; the search page and the printout read through the general data
// server. Opened from the menu.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QLabel;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// The served-cities listing: 66 lines of 80 columns, one city a line from line 5.
// Returns the pages printed.
int ListagemCidadesAtendidas(cv::print::TextJob &job, const cv::data::DataPacket &linhas, const QString &razaoSocial);

class TForm_CidadesAtendidas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CidadesAtendidas(cv::remote::ConnectionBroker *operacional = nullptr,
                                    cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_CidadeAtendida;   // served rows of one branch
    cv::data::ClientDataSet *ClientDataSet_Cidades;          // found cities, kept in memory
    cv::data::ClientDataSet *ClientDataSet_Consulta;
    cv::data::ClientDataSet *ClientDataSet_Regiao;

    QTabWidget *PageControl;
    QComboBox *ComboBox_TipoConsulta, *ComboBox_UfConsulta, *ComboBox_FilialConsulta;
    QLineEdit *Edit_CidadeConsulta;
    QComboBox *ComboBox_Filial, *ComboBox_TipoBusca, *ComboBox_Uf;
    QLineEdit *Edit_Busca;
    QComboBox *ComboBox_FilialRegiao;
    QLineEdit *Edit_Localizar;
    QLabel *Label_Regiao;
    QTableView *DBGrid_Consulta, *DBGrid_Atendidas, *DBGrid_Cidades, *DBGrid_Regioes;

    void Pesquisar();                              // "Consulta" page
    void CarregaFilial(const QString &filial);     // served rows of a branch
    void ProcuraCidades();                         // cities to add
    // One found city; `peloBotao` false for a double click. True when the city was added.
    bool AdicionaCidade(bool peloBotao = true);
    void AdicionaTodas();
    void RemoveCidade();                           // back to the found list, sent at once
    void ExcluiCidade();                           // Delete key on the served grid, with a question
    void RemoveTodas();
    void AtribuiRegiao();                          // current region to the current served city
    void LocalizaCidade(const QString &texto);
    bool Gravar();
    void Fechar();                                 // asks about pending changes first
    int Imprimir();

    QString filialEscolhida(const QComboBox *c) const;   // the first two characters

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preencheFiliais();
    void descartaEncontradasJaAtendidas();
    void atualizaBotoes();
    void anexaAtendida(const QString &filial, const QString &sigla);
    void devolveParaEncontradas();
    void confirmaLote(const QString &filial, const QString &pergunta);
    cv::remote::ConnectionBroker *m_operacional;
    cv::remote::ConnectionBroker *m_licenca;
    QPushButton *m_adiciona = nullptr, *m_adicionaTodas = nullptr, *m_remove = nullptr, *m_removeTodas = nullptr;
};

} // namespace cv::registers
