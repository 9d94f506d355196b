#pragma once
// Composição da Localização: the branch's positions through DataSetProvider_Localizacao (each
// with its items, nested) on the logistics server; the generation and the removal of duplicates
// through GeraLocalizacoes and ExcluiLocalizacoes, which number, check and write on the server.
// Opened by the menu right Form_Localizacao.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_Localizacao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Localizacao(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Localizacao = nullptr;
    data::ClientDataSet *ClientDataSet_LocalizacaoItem = nullptr;
    data::ClientDataSet *ClientDataSet_Duplicidade = nullptr;

    void pesquisar();
    void refazNomes();
    void gerar();
    void novo();
    void confirmar();
    void cancelar();
    void deletar();
    void incluiItem();
    void excluiSelecionados();

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr, *ComboBox_Filtro = nullptr, *ComboBox_TipoItem = nullptr;
    QLineEdit *Edit_ConteudoItem = nullptr;
    QLabel *Label_Total = nullptr;
    QTableWidget *Grid_Geracao = nullptr;
    QTableView *DBGrid_Duplicidade = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void abreComPadrao(const QString &sql, const QString &descricao, const QString &area);
    void mostraTotal();
    void abreDuplicidade();
    remote::ConnectionBroker *m_logistica;
    data::ClientDataSet *m_tipos = nullptr;
    bool m_aberto = false;
};

} // namespace cv::warehouse
