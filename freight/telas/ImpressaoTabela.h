#pragma once
// Freight-table prints: the one-bracket price letter, the whole table, its main columns and the
// cover letter, as page reports (preview or PDF in the installation's "Tabela" folder), and the
// print-type screen TForm_TipoDeImpressaoTF that previews them or e-mails the PDF through the
// branch's "TABELA DE FRETE" account (method ContaDeEmailDeEnvio). Rows through the generic
// provider of the licence server.

#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace cv::data { struct DataPacket; class ProviderConnection; class ClientDataSet; }
namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }
namespace cv::net { struct SmtpAccount; struct MailMessage; }

namespace cv::freight {

enum class LayoutDaTabela { TarifaSelecionada, TabelaInteira, PrincipaisTarifas };

// The rows a layout prints (validity "001") and the standard "CORPO" lines marked to print.
struct DadosDaTabela {
    std::shared_ptr<data::DataPacket> linhas;
    std::shared_ptr<print::PacketRowSource> fonte;   // over `linhas`, for the report
    QStringList observacoesGerais;
};
DadosDaTabela LeDadosDaTabela(data::ProviderConnection &c, LayoutDaTabela layout, const QString &tabela, const QString &rota,
                              const QString &tarifa);

// The report of a layout over `dados` (which must outlive it).
std::unique_ptr<print::Report> RelatorioDaTabela(LayoutDaTabela layout, const DadosDaTabela &dados, const shell::TConfig &empresa,
                                                 const QDateTime &agora);
std::unique_ptr<print::Report> RelatorioDaCapa(const QString &cliente, const QString &pessoa, const QString &contato,
                                               const shell::TConfig &empresa, const QDateTime &agora);

// "<instalação>/Tabela/Tabela_" + the key's digits (none for a general table's name), no extension.
QString ArquivoDaTabela(const QString &tabela);

class TForm_TipoDeImpressaoTF : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TipoDeImpressaoTF(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     QWidget *parent = nullptr);
    ~TForm_TipoDeImpressaoTF() override;

    // Keeps the table, route, bracket and name, and refreshes the labels, divisions, contacts and
    // the e-mail list for this table.
    void Define(const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome);

    LayoutDaTabela layout() const;
    void setLayout(LayoutDaTabela l);
    void ImprimeTabela();          // preview
    void ImprimeCapa();            // preview of the cover letter
    QString GeraPdf();             // the PDF path written, or empty
    bool EnviarEmail();

    QComboBox *ComboBox_TipoDeImpressao, *ComboBox_Email;
    QCheckBox *CheckBox_Capa;
    QTabWidget *PageControl_Capa;
    QComboBox *ComboBox_Divisao, *ComboBox_Contato;
    QLineEdit *Edit_Nome, *Edit_Telefone;
    QLabel *Label_Tabela, *Label_Nome;

    // Replaceable in tests: how the message leaves (by default the server sends it through the
    // branch's account).
    std::function<void(const net::MailMessage &)> envia;

private:
    remote::ConnectionBroker *m_comercial, *m_licenca;
    QString m_tabela, m_rota, m_tarifa, m_nome;
    QGroupBox *m_grupoCapa = nullptr;
    QPushButton *m_botaoCapa = nullptr;
};

// Shows the print-type screen for a table (one screen, reused while open).
void ImprimeTabelaDeFrete(const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome);

} // namespace cv::freight
