#pragma once
// The attendance record of the service centre: the "Cadastro" tab bound to the centre's
// ClientDataSet_Atend (the area's search result) with its two line tabs, and what the toolbar's
// "Novo F5", "Salvar F6", "Cancel F7" and "Excluir F8" do while the attendance area is shown.
// Everything is written through DataSetProvider_Reclamacao, whose rules on the server number the
// attendance and its lines and find the referred document's key; "Concluir" ends it on the server
// (ConcluirReclamacao) and then reads the row again, so no pending edit can undo the conclusion.

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::print { struct PageDocument; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBComboBox; class DBEdit; class DBLookupComboBox; }

namespace cv::service {

class TForm_CentralDeAtendimento;

class AtendimentoDaCentral : public QObject {
    Q_OBJECT
public:
    AtendimentoDaCentral(TForm_CentralDeAtendimento &central, remote::ConnectionBroker *licenca);
    ~AtendimentoDaCentral() override;

    data::ClientDataSet *ClientDataSet_Atend, *ClientDataSet_AtendRec, *ClientDataSet_AtendSol;
    ui::DBEdit *DBEdit_Controle, *DBEdit_Situacao, *DBEdit_DataHora, *DBEdit_FilialLancamento, *DBEdit_RazaoSocial, *DBEdit_Contato,
        *DBEdit_Telefone, *DBEdit_Documento, *DBEdit_Data, *DBEdit_AssComercial, *DBEdit_AssComercialUnidade, *DBEdit_ResponsavelGeral,
        *DBEdit_ResponsavelConclusao, *DBEdit_DataHoraDaConclusao;
    ui::DBComboBox *DBComboBox_Tipo, *DBComboBox_InfOuRec, *DBComboBox_Procede;
    QComboBox *DBComboBox_Filial, *DBComboBox_FilialDestino;
    ui::DBLookupComboBox *DBLookupComboBox_TipoReclamacao;
    QLabel *Label_Documento, *Label_Data, *Label_ResponsavelConclusao, *Label_Conclusao;
    QPushButton *Button_Cliente, *Button_Concluir, *Button_Imprimir, *Button_NovaLinhaRec, *Button_NovaLinhaSol;
    QTableView *DBGrid_AtendRec, *DBGrid_AtendSol;

    void Novo();
    void Salvar();
    void Cancelar();
    void Excluir();     // after the centre's question
    void Concluir();
    void Imprimir();
    void EscolheCliente();
    void AjustaTipoDoAtendimento();
    void ConfereDocumento();   // on leaving "Coleta/Ctrc"
    void NovaLinha(bool solucao);

    // Replaceable for tests: the client look-up (a Cnpj or empty) and the sheet's output.
    std::function<QString()> consultaCliente;
    std::function<void(const print::PageDocument &)> mostraFicha;

private:
    void montaCadastro();
    void montaLinhas(QWidget *aba, QTableView *&grade, QPushButton *&botao, const char *nome, const char *titulo, const char *dica,
                     bool solucao);
    void aoMudarEstado();
    void mostraFilial(QComboBox *c, const char *campo);
    void ligaData(const char *rotulo, const char *campo);
    void releAtendimento(const QString &filial, const QString &controle);
    void abreCom(const QString &sql, const QString &p0 = {}, const QString &p1 = {});

    TForm_CentralDeAtendimento &m_central;
    remote::ConnectionBroker *m_licenca;
    QWidget *m_tipoReclamacao = nullptr;   // holds the look-up: disabled for "OUTROS" whatever the field says
};

} // namespace cv::service
