#pragma once
// Sector register with the clients of a sector (Form_SetorCliente_Novo): the sector and its
// clients through DataSetProvider_SetorCliente_Novo, the search list and the groups of the
// sector through DataSetProvider_Geral, all on the operational server. Deleting a sector is the
// server method ExcluirSetor, for level "9" and MASTER.

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_SetorCliente_Novo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SetorCliente_Novo(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Lista;
    cv::data::ClientDataSet *ClientDataSet_Setor;
    cv::data::ClientDataSet *ClientDataSet_SetorCliente;
    cv::data::ClientDataSet *ClientDataSet_Grupos;
    QComboBox *ComboBox_TipoPesquisa;
    QLineEdit *Edit_Nome;
    QComboBox *ComboBox_Uf;
    QLineEdit *Edit_Cidade;
    QComboBox *ComboBox_Tipo;
    QTabWidget *PageControl;

    void BitBtn_PesquisarClick();
    void abreSetor();                 // the list's current sector on the "Setores" page
    void novo();
    void confirmar();
    void cancelar();
    void deletar();
    void ComboBox_TipoExit();         // a city or a client for the kind chosen
    void excluiCliente();
    void BitBtn_CidadeClick();
    void Edit_CodigoDaCidadeEnter();  // Enter in the city code

    // Replaceable in tests: the city look-up (code and name) and the client look-up (key).
    std::function<bool(QString &codigo, QString &cidade)> consultaCidade;
    std::function<QString()> consultaCliente;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leGrupos();
    void vaiPara(int passo);          // F10 / F11: previous and next sector of the list
    void ajustaTipo();                // the kind box for the sector's state
    QString nomeDoCliente(const QString &cnpj) const;
    cv::remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
