#pragma once
// TForm_RelatorioDeTabela ("Impressao de Tabela de Frete"): finds a client's freight table or a
// general table and hands it to the print-type screen. Reads through the generic provider of
// the commercial server.

#include <QWidget>
#include <functional>

class QComboBox;
class QRadioButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::freight {

class TForm_RelatorioDeTabela : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeTabela(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    void Consultar(bool tabelaGeral);
    void Pesquisar(const QString &pesquisarPor, const QString &texto);   // "FANTASIA", "RAZÃO SOCIAL", "CNPJ/CPF"
    void Imprimir();

    data::ClientDataSet *ClientDataSet_Clientes, *ClientDataSet_TabelaGeral;
    // Replaceable in tests: the print-type screen.
    std::function<void(const QString &, const QString &, const QString &, const QString &)> imprimeTabela;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    remote::ConnectionBroker *m_comercial;
    bool m_geral = false;
    QRadioButton *m_cliente = nullptr, *m_tabelaGeral = nullptr;
    QWidget *m_painel = nullptr;
    QComboBox *m_por = nullptr;
    ui::MaskEdit *m_texto = nullptr;
    QTableView *m_gradeClientes = nullptr, *m_gradeGeral = nullptr;
};

} // namespace cv::freight
