#pragma once
// Client register (Form_ClienteCadastro): the client with its contacts, pickup address and
// credit-bureau rows through DataSetProvider_ClienteCadastro (nested, one ApplyUpdates), the
// sellers through DataSetProvider_CliVenCadastro and the information addresses through
// DataSetProvider__CliContatoSistema, all on the commercial server. Opened by every user; the
// seller links change for MASTER, ADMINISTRADOR and level "9" only.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::registers {

class TForm_ClienteCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ClienteCadastro(cv::remote::ConnectionBroker *comercial = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Cliente;
    cv::data::ClientDataSet *ClientDataSet_CliVen;
    cv::data::ClientDataSet *ClientDataSet_Vendedor;
    cv::data::ClientDataSet *ClientDataSet_ContatoSistema;
    cv::data::ClientDataSet *contatos() const;
    cv::data::ClientDataSet *coleta() const;
    cv::data::ClientDataSet *serasa() const;

    // Search page.
    QComboBox *ComboBox_TipoDePesquisa;
    QComboBox *ComboBox_Filial;
    QLineEdit *Edit_Pesquisa;
    QCheckBox *CheckBox_Incremental;
    void BitBtn_OkClick();

    // Field reactions, as the screen runs them on entering and leaving the edits.
    void Edit_CnpjEnter();
    void Edit_CnpjExit();
    void Edit_InscricaoExit();
    void Edit_CepExit(const QString &prefixo);   // "", "Cob" or the pickup address ("Coleta")
    void ComboBox_UfExit(bool cobranca);
    void BitBtn_MesmoClick();
    void BitBtn_FilialBrancoClick();
    void BitBtn_ExcluirEnderecoClick();
    void BitBtn_ExcluirBandeiraClick();
    void BitBtn_AjudaClick();
    void mostraMapa();
    void vendedoresTodos(const QString &valor);   // "Tudos SIM" / "Tudos NAO"
    void vendedoresBasico();                      // "Config. Básica"
    void novoContato();
    void novoSerasa();
    void pesquisaVendedor(const QString &texto);   // "Pesquisa Vendedor"
    void novoVendedor();
    void gravaVendedor();
    void BitBtn_DeletarVendedorClick();
    void novaInformacao();
    void excluiLinhaDaGrade(bool contato);   // Delete in the contact or the information grid

    // Replaceable in tests: the similar-cities dialog, the street look-up and the browser.
    std::function<QString(const QString &cidade, const QString &uf)> consultaCidade;
    std::function<bool(QString &tipo, QString &rua, QString &bairro, QString &cidade, QString &uf, QString &cep)> consultaRua;
    std::function<void(const QString &url)> abreUrl;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaPesquisa();
    void montaPaginas();
    void valoresDeNovo();
    void antesDeGravar();
    void mostraCliente(const QString &cnpj);
    void recarregaDetalhes();
    void ajustaCobranca();
    void recarregaInstrucoes();
    QString valor(const char *campo) const;
    void poe(const char *campo, const QVariant &v);

    cv::remote::ConnectionBroker *m_comercial;
    cv::remote::ConnectionBroker *m_licenca;
    QString m_chaveProposta;
    QString m_chaveAoEntrar;
    QWidget *m_paginaMapa = nullptr;
    QWidget *m_paginaCobranca = nullptr;
};

} // namespace cv::registers
