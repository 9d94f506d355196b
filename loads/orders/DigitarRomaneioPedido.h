#pragma once
// Digitação de Romaneio/Pedido: DataSetProvider_LogisticaPedido on the cadastre server, searched
// by its named statements (every branch's orders); clients and sectors checked through the
// generic provider of the same server. Opened by the menu right Form_DigitarRomaneioPedido, which
// the provider checks again on every apply.

#include "platform/ui/RegisterScreen.h"

#include <QDate>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class DBEdit; class MaskEdit; }

namespace cv::loads::orders {

// The search kinds the screen offers; only these are searched.
QStringList tiposDePesquisaDePedidos();
// The statement of a kind, or null for a kind typed by hand that is none of them.
const char *pesquisaDePedidos(const QString &tipo);
// The kinds that search a party by its CNPJ get the CNPJ mask.
bool pesquisaPorCnpj(const QString &tipo);

// A sector typed in the order: more than six characters a key padded to 10, else a code padded
// to 6; the statement that finds it. `valor` is empty for a text that is not a number.
struct SetorDigitado {
    const char *sql = nullptr;
    QString valor;
};
SetorDigitado setorDigitado(const QString &texto);

class TForm_DigitarRomaneioPedido : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_DigitarRomaneioPedido(remote::ConnectionBroker *operacionalCadastro = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Pedido = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;
    cv::ui::MaskEdit *MaskEdit_Pesquisa = nullptr;
    cv::ui::DateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QLabel *Label_A = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    cv::ui::DBEdit *DBEdit_Cliente = nullptr, *DBEdit_Remetente = nullptr, *DBEdit_Destinatario = nullptr, *DBEdit_Setor = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr, *SpeedButton_Remetente = nullptr, *SpeedButton_Destinatario = nullptr,
                *SpeedButton_Setor = nullptr;

    void Pesquisar();
    void tipoMudou();
    // A look-up button of a party: the chosen client's CNPJ into its box, its trade name as hint.
    void localizaCliente(cv::ui::DBEdit *caixa);
    // Leaving a party's box: a typed CNPJ must be a registered client.
    void saiuDoCliente(cv::ui::DBEdit *caixa);
    void localizaSetor();
    // Leaving the sector box; false when the typed sector was not found (the box keeps the focus).
    bool saiuDoSetor();

    // Tests: the client and sector look-ups (ConsultaClienteBasica, SelecionaSetor by default).
    std::function<QString()> consultaCliente;
    std::function<QString()> selecionaSetor;

private:
    bool editando();
    void mostraSetor(const QString &chave, const QString &bairro, const QString &codigo);
    remote::ConnectionBroker *m_broker;
    QDate m_hoje;
};

} // namespace cv::loads::orders
