#pragma once
// The pickup order edited in the service centre's four pickup tabs ("Rementente", "Destinatário",
// "Dados da Coleta", "Observações"): loaded on every move of the pickup result, taken anew with
// "Novo F5", saved with "Salvar F6" in one GravaColeta call (the order, its lines and the sender's
// pickup telephone), reverted with "Cancel F7" and printed with "Imprimir Coleta" (the print
// recorded on the server only once it printed). The rules without widgets are EdicaoDeColeta.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBComboBox; class DBDateEdit; class DBEdit; class DBLookupComboBox; class MaskEdit; }
namespace cv::pickups { class GravacaoDaColeta; }

namespace cv::service {

class TForm_CentralDeAtendimento;

class ColetaDaCentral : public QObject {
    Q_OBJECT
public:
    ColetaDaCentral(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *coleta, remote::ConnectionBroker *operacional,
                    remote::ConnectionBroker *licenca, remote::ConnectionBroker *faturamento);
    ~ColetaDaCentral() override;

    data::ClientDataSet *ClientDataSet_Coleta, *ClientDataSet_ColetaObservacao;
    data::ClientDataSet *ClientDataSet_Remetente, *ClientDataSet_RemetenteContato, *ClientDataSet_RemetenteEndereco;
    data::ClientDataSet *ClientDataSet_Destinatario, *ClientDataSet_DestinatarioContato, *ClientDataSet_Transportadora;
    data::ClientDataSet *ClientDataSet_PesquisaMotorista, *ClientDataSet_TabelaDoVeiculo, *ClientDataSet_FilialOrigem;

    // "Rementente"
    QComboBox *ComboBox_PesquisaRemetente;
    ui::MaskEdit *MaskEdit_Remetente;
    ui::DBEdit *DBEdit_FantasiaRemetente, *DBEdit_RazaoSocialRemetente, *DBEdit_TelefoneRemetente, *DBEdit_Pessoa;
    QWidget *GroupBox_Transportadora;
    ui::DBLookupComboBox *DBLookupComboBox_Transportadora;
    // "Destinatário"
    QComboBox *ComboBox_Destino, *ComboBox_PesquisaDestinatario;
    QWidget *Panel_Destinatario, *Panel_Cidade;
    ui::MaskEdit *MaskEdit_Destinatario;
    ui::DBEdit *DBEdit_FantasiaDestinatario, *DBEdit_Cidade, *DBEdit_Uf;
    // "Dados da Coleta"
    ui::DBEdit *DBEdit_Coleta, *DBEdit_Peso, *DBEdit_Volumes, *DBEdit_PlacaDoVeiculo, *DBEdit_Motorista, *DBEdit_RetirarAte;
    ui::DBDateEdit *DBDateEdit_DataParaColeta;
    ui::DBComboBox *DBComboBox_CifFob;
    ui::DBLookupComboBox *DBLookupComboBox_TabelaDoVeiculo, *DBLookupComboBox_FilialOrigem;
    QLineEdit *Edit_NomeDoMotorista;
    QPushButton *BitBtn_Motorista;
    // "Observações"
    QLineEdit *Edit_Regua;
    QTableView *DBGrid_Observacao;
    // the arrow buttons of the tabs, in their order
    QPushButton *SpeedButton_Remetente, *SpeedButton_Destinatario, *SpeedButton_Dados, *SpeedButton_Observacoes;
    QPushButton *Button_ImprimirColeta;

    // Loads the pickup result's current row into the tabs.
    void carrega();
    void Novo();
    bool Salvar();
    void Cancelar();
    bool Imprimir();

    void saiDoRemetente();
    void saiDoDestinatario();
    void escolheDestino(int item);
    void saiDaUf();
    void AlteraCadastroDoRemetente();
    void AlteraCadastroDoDestinatario();
    void saiDoPeso();
    void saiDaPlaca();
    void saiDoMotorista();
    void ConsultaMotoristas();
    // Observation lines: a new one numbered after the last; the Delete key's question and save.
    void novaObservacao();
    bool excluiObservacao();
    // The warning of an order already collected or cancelled; true when it may still change.
    bool ColetaPodeSerAlterada();
    bool editando() const;

    // The dialogs outside the centre; tests put fakes.
    std::function<QString(const QString &modo, const QString &texto, const QString &tipoDeContato, const QString &titulo,
                          const QString &tipo)>
        cadastraClienteDaColeta;
    std::function<QString(const QString &campo, const QString &texto, const QString &titulo)> pesquisaClienteDaColeta;
    std::function<QString(const QString &modo, const QString &cnpj, const QString &tipoDeContato, const QString &titulo)>
        cadastraClienteBasico;
    std::function<QString(const QString &tipo, const QString &titulo)> pesquisaMotorista;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montaRemetente();
    void montaDestinatario();
    void montaDados();
    void montaObservacoes();
    void abreColeta(const QString &filial, const QString &controle);
    void mostraColeta(const QString &filial, const QString &controle, const QString &relacaoDeEntrega);
    void preparaColeta();
    bool abre(data::ClientDataSet *ds, const char *sql, const QList<std::pair<QString, QVariant>> &parametros);
    bool buscaParte(bool destinatario);
    bool bloqueado(const QString &cnpj);
    void copiaRemetente();
    void mostraDestino();
    void editaSeNavegando();
    void poe(const char *campo, const QVariant &v);
    QString campo(const char *nome) const;
    void leMotorista(const QString &cnpjCpf);
    void vaiPara(int aba);

    TForm_CentralDeAtendimento *m_central;
    remote::ConnectionBroker *m_coleta, *m_operacional, *m_licenca, *m_faturamento;
    std::unique_ptr<pickups::GravacaoDaColeta> m_gravacao;
    QString m_filial, m_controle;
    bool m_carregando = false;
    bool m_aberta = false;
    QMetaObject::Connection m_mudancaDoRemetente;
};

} // namespace cv::service
