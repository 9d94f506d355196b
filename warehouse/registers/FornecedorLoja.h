#pragma once
// Cadastro de Cliente of the promotional logistics (DataSetProvider_ClienteCadastroProm on the
// promotional server, right Form_FornecedorLoja): the suppliers that send orders and the stores
// that receive the goods, with their contacts and contact history. `Modo` ("FORNECEDOR",
// "LOJA" or empty) is set by the menu row that opens it. The existence check, the postal-code
// directory and the server clock are the general server's.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; class DBEdit; class DBMemo; }

namespace cv::warehouse {

class TForm_FornecedorLoja : public cv::ui::RegisterScreen {
    Q_OBJECT
    Q_PROPERTY(QString Modo READ modo WRITE setModo)
public:
    explicit TForm_FornecedorLoja(remote::ConnectionBroker *promocional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);

    QString modo() const { return m_modo; }
    void setModo(const QString &modo);

    data::ClientDataSet *ClientDataSet_Contato = nullptr, *ClientDataSet_Andamento = nullptr, *ClientDataSet_Historico = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;
    cv::ui::MaskEdit *MaskEdit_Pesquisa = nullptr;
    QGroupBox *Panel_Fornecedor = nullptr, *Panel_Loja = nullptr;
    QTableView *DBGrid_Fornecedor = nullptr, *DBGrid_Loja = nullptr;
    QWidget *Panel_Contato = nullptr;
    QComboBox *ComboBox_TipoDeContato = nullptr;

    void opcaoDePesquisa();
    void pesquisar();
    // Leaving the CNPJ of a row being inserted: the CPF rebuild, the general register's check,
    // the promotional look-up and the number's validation.
    void saiDoCnpj();
    void saiDoCep(bool cobranca);
    void mesmo();
    void saiDoFornecedor();
    void novoContato();
    void salvaContato();
    void deletaContato();
    void novoAndamento();
    void arquivoDoAndamento();

    // The file dialog of the history's "Arquivo" (tests answer for it).
    std::function<QString()> escolheArquivo;
    // Whether a wrong CNPJ or CPF is accepted (TConfig.AceitaCnpjErrado unless a test says).
    std::function<bool()> aceitaCnpjErrado;

private:
    void aplicaModo();
    void abreCom(const char *sql, const QString &parametro = {}, const QVariant &valor = {});
    void salvou(bool ok);
    remote::ConnectionBroker *m_promocional, *m_licenca;
    QString m_modo;
};

} // namespace cv::warehouse
