#pragma once
// The complaint and attendance register ("Cadastro de Atendimento e Reclamação de Cliente"):
// DataSetProvider_Reclamacao on the general data server, one statement per search mode
// (service/Consultas.h), the complaint's and the solution's lines nested; ConcluirReclamacao
// and CancelarReclamacao end a complaint on the server, after which the row is read again, so a
// save never undoes an ending. Menu row Form_RelatorioReclamacoesClientes.

#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"
#include "platform/ui/RegisterScreen.h"

#include <QDate>
#include <QDateTime>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::service {

class TForm_ReclamacaoDeClientePeriodo;
struct FichaDeAtendimento;

class TForm_RelatorioReclamacoesClientes : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_RelatorioReclamacoesClientes(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioReclamacoesClientes() override;

    cv::data::ClientDataSet *ClientDataSet_Reclamacao, *ClientDataSet_TipoDeReclamacao;
    QComboBox *ComboBox_Pesquisa, *ComboBox_FilialColeta, *ComboBox_FilialCtrc, *ComboBox_FilialDocumento, *ComboBox_FilialDestino;
    QLineEdit *Edit_Documento, *Edit_Cliente, *Edit_Coleta, *Edit_Ctrc, *Edit_DataDocumento;
    QWidget *Panel_Numero, *Panel_Cliente, *Panel_Coleta, *Panel_Ctrc;
    QPushButton *Button_PesquisaNumero, *Button_ConsultaCliente, *Button_PesquisaCliente, *Button_PesquisaColeta, *Button_PesquisaCtrc,
        *Button_ClienteManutencao, *Button_InsereLinhaR, *Button_ExcluiLinhaR, *Button_InsereLinhaS, *Button_ExcluiLinhaS;
    QLabel *Label_Documento, *Label_DataDocumento, *Label_TipoReclamacao;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Tipo;
    QTableView *DBGrid_LinhaR, *DBGrid_LinhaRSolucao, *DBGrid_LinhaS;
    TForm_ReclamacaoDeClientePeriodo *Form_ReclamacaoDeClientePeriodo;

    // The searches and the handlers of the screen's buttons.
    void ComboBox_PesquisaChange();
    void PesquisaAguardando();
    void PesquisaNumero();
    void PesquisaCliente(QDate de, QDate ate);
    void PesquisaDocumento(const QString &tipo);
    void PesquisaPeriodo(QDate de, QDate ate);
    void ClienteManutencao();          // the client look-up of "Manutenção"
    void TipoDeDocumento();            // kind and type list rules
    void DocumentoExit();              // the document check on leaving its number
    void Concluir();
    void CancelaReclamacao();          // "&Deletar  F8 "
    void Imprime();
    FichaDeAtendimento fichaAtual();

    // Replaceable for tests: the client look-up (a Cnpj or empty) and the sheet's preview.
    std::function<QString()> consultaCliente;
    std::function<void(const cv::print::PageDocument &)> mostraFicha;

private:
    void pesquisa(const char *statement, const cv::data::Params &params, const QString &vazio, QWidget *campo);
    void releLinha();
    void filiais(QComboBox *c);
    QString filialDe(const QComboBox *c) const;
    void ligaLinhas();
    void antesDeGravar(cv::data::ClientDataSet &ds);
    QDate dataDoServidor();
    QDateTime dataHoraDoServidor();
    cv::remote::ConnectionBroker *m_licenca;
    QString m_cnpjPesquisa;
};

// The sheet's values of the complaint `d` stands on, its type's description read through `licenca`.
FichaDeAtendimento fichaDaReclamacao(cv::data::ClientDataSet *d, cv::remote::ConnectionBroker *licenca, const QDateTime &impressoEm);
// Why the session's branch may not end or delete the complaint `d` stands on (addressed to another
// branch, solved, cancelled), in the screen's words; empty when it may.
QString recusaDaReclamacao(cv::data::ClientDataSet *d, const QString &outraFilial, const QString &solucionada, const QString &cancelada);
// The same in the conclusion's words, which name who ended it and when.
QString recusaDaConclusao(cv::data::ClientDataSet *d);
// Looks up the pickup or bill a complaint of kind `tipo` refers to (branch, zero-filled number)
// and writes its key and its dates or state into the row `d` stands on; false when there is none.
bool leDocumentoDaReclamacao(cv::remote::ConnectionBroker *licenca, cv::data::ClientDataSet *d, const QString &tipo, const QString &filial,
                             const QString &numero);
// A complaint's fields as the screens edit them: keys the server assigns and joined columns not
// required, the columns only the server writes read-only.
void preparaCamposDaReclamacao(cv::data::ClientDataSet &d);

} // namespace cv::service
