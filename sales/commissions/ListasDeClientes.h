#pragma once
// The client lists of the sales side: every client by branch, state, state and city or postal
// code range ("Impressão de Relatório de Clientes"), the clients registered since a date, and
// the clients of one seller or of every seller of a branch with their rate, one seller a page.
// Page reports in millimetres, line n at n x 4 mm; every value of the criteria bound.

#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::sales {

inline constexpr auto MsgNenhumClienteNasOpcoes = "Nenhum Cliente Localizado para estas Opções";
inline constexpr auto MsgCidadeNaoLocalizada = "Cidade não localizada";
inline constexpr auto MsgSemClientesNaData = "Não há Clientes Localizados para esta Data de Cadastro";
inline constexpr auto MsgSemClientesParaImprimir = "Não há Clientes Localizados para os Dados Informado...";
inline constexpr auto MsgNenhumClienteDoVendedor = "Nenhum Cliente Localizado";

// One printed client line.
struct ClienteDaLista {
    QString filial, vendedor, cnpj, inscricao, razaoSocial, cidade, uf;
    double comissao = 0;
    QString nomeDoVendedor;   // the seller's page title
};

// 65 clients a page from line 6, each page with the title, the options line and the heading.
print::PageDocument paginasDaListaDeClientes(const QList<ClienteDaLista> &clientes, const QString &ativos, const QString &frete,
                                             const QString &ordem, bool novos);
// One seller a page (a new one also when 65 lines are full; both at once make one page).
print::PageDocument paginasDosClientesPorVendedor(const QList<ClienteDaLista> &clientes);

// The criteria of the two client lists shared: active, freight and order.
struct FiltrosDaLista {
    QComboBox *ativos = nullptr, *frete = nullptr, *ordem = nullptr;
};

class TForm_RelatorioDeClientes : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeClientes(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_EmitirPor, *ComboBox_Filial, *ComboBox_Estado, *ComboBox_EstadoCidade;
    QLineEdit *Edit_Cidade, *Edit_CepInicial, *Edit_CepFinal;
    QWidget *Panel_Filial, *Panel_Estado, *Panel_EstadoCidade, *Panel_Cep;
    FiltrosDaLista filtros;
    QLabel *Label_TotalDeRegistros;

    // The branch and state lists, once the window is up.
    void CarregaListas();
    void EmitirPorChange();
    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca;
    shell::PainelDePesquisa *m_painel;
};

class TForm_RelatorioDeClientesNovos : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeClientesNovos(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Clientes;
    QDateEdit *DateEdit_Cadastro;
    QComboBox *ComboBox_Filial;
    FiltrosDaLista filtros;
    QPushButton *BitBtn_Pesquisar;
    QLabel *Label_TotalDeRegistros;

    bool Pesquisar();
    // The rows "Pesquisar" read.
    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca;
    shell::PainelDePesquisa *m_painel;
};

class TForm_RelatorioDeClientesPorVendedor : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeClientesPorVendedor(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_Filial, *ComboBox_Vendedor;

    // "TODOS" and the branch's sellers, each time the branch is left.
    void CarregaVendedores();
    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_comercial;
    shell::PainelDePesquisa *m_painel;
};

} // namespace cv::sales
