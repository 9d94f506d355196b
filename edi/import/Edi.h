#pragma once
// TForm_Edi, "Recebimento de Movimento por (EDI)": the reception of the shippers' EDI files. The
// file tree through DataSetProvider_Edi and the day's imports through the generic provider, both
// on the EDI server (Consultas.h); ImportarArquivoEdi and ExcluirArquivoEdi there (right Form_Edi).
// The record pages are laid from the reading tables (LeituraEdi.h), one read-only edit per column.
#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class DBEdit; }

#include "edi/import/ConferenciaPreFatura.h"

namespace cv::edi {

class TForm_Edi : public QWidget {
    Q_OBJECT
public:
    // `edi`: a test's broker; otherwise the data module's EDI connection, connected on opening.
    explicit TForm_Edi(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);
    ~TForm_Edi() override;

    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_Modo = nullptr;
    QLineEdit *Edit_Arquivo = nullptr;
    QPushButton *Button_Importar = nullptr;
    ui::DateEdit *DateEdit_Consulta = nullptr;
    QPushButton *Button_Ok = nullptr;
    QTableView *DBGrid_Arquivo = nullptr, *DBGrid_Linhas = nullptr, *DBGrid_Consulta = nullptr;
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr;    // the current file's tree
    data::ClientDataSet *ClientDataSet_Consulta = nullptr;   // the files of a day
    // "Pre-Fatura DHL": the pre-invoice tree (DataSetProvider_DHLReg000) and its children
    QLineEdit *Edit_ArquivoDHL = nullptr;
    QPushButton *Button_ImportarDHL = nullptr, *Button_GerarFatura = nullptr;
    data::ClientDataSet *ClientDataSet_DHL = nullptr, *ClientDataSet_DHL001 = nullptr, *ClientDataSet_DHL002 = nullptr,
                        *ClientDataSet_DHL003 = nullptr;

    // "Validação de Registros", "Correção dos Registros" and "Gerar Conhecimentos": the file's
    // parties checked by ValidarRegistrosNotfis, corrected by CorrigeRegistroNotfis and its
    // recipients made bills one call each by GerarConhecimentoNotfis.
    QPushButton *Button_IniciarValidacao = nullptr, *Button_GerarConhecimento = nullptr;
    QProgressBar *ProgressBar_Validacao = nullptr, *ProgressBar_Geracao = nullptr;
    QLabel *Label_Validacao = nullptr;   // the last validation's counts
    QTabWidget *PageControl_Correcao = nullptr;
    struct PainelDeCorrecao {
        QString registro;
        data::ClientDataSet *lista = nullptr;   // the record's rows left "CADASTRAR CLIENTE"
        QTableView *grade = nullptr;
        QLineEdit *cidade = nullptr, *uf = nullptr;
        QPushButton *corrigir = nullptr;
    };
    QList<PainelDeCorrecao> Paineis;
    QLineEdit *Edit_UfColeta = nullptr, *Edit_CidadeColeta = nullptr;
    QCheckBox *CheckBox_Redespacho = nullptr;
    data::ClientDataSet *ClientDataSet_Destinatarios = nullptr;
    void IniciarValidacao();
    // Reads the five pending lists (or takes them as shown, after a correction emptied one);
    // false (and the first list's panel in front, its text told) while any has rows. It
    // enables "Gerar Conhecimento"; the server still refuses a recipient not validated again.
    bool VerificaPendencias(bool releia = true);
    void Corrigir(int painel);
    void GerarConhecimento();

    void Importar();
    void Consultar();
    void Deletar();
    void ImportarPreFatura();
    // "Gerar Fatura": the conference of the file's first pre-invoice printed, then, when it
    // agrees, the server's invoicing of the file (which confers again).
    void GerarFaturaDaPreFatura();
    FigurasDaConferencia m_figurasDaPreFatura;   // the last conference's
    // Reads the tree of the consult list's current file again (every page change does).
    void LeArquivoAtual();
    // The dataset of a record code under the current file, or null.
    data::ClientDataSet *registro(const QString &codigo) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void montaPaginasDeRegistros();
    void montaPaginaDhl();
    void montaPaginasDaValidacao();
    void entraNaPagina(QWidget *pagina);
    QString chaveAtual() const;
    QWidget *m_paginaGerar = nullptr, *m_paginaCorrecao = nullptr;
    void ligaRegistros();
    void mostraModo();
    remote::ConnectionBroker *m_edi = nullptr;
    bool m_proprio = false;   // the data module's connection: disconnected on closing
    QStackedWidget *m_modos = nullptr;
    struct Ligacao {
        QString codigo, conjunto, pai;   // the record's nested dataset and its parent's code
        QList<ui::DBEdit *> edits;
    };
    QList<Ligacao> m_ligacoes;
    QHash<QString, data::ClientDataSet *> m_registros;
    QList<QMetaObject::Connection> m_cursores;
};

}  // namespace cv::edi
