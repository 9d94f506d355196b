#pragma once
// "Encerramento de MDF-e": lists the authorised, still open MDF-e (status "100") of a vehicle,
// of this branch or of every branch, sends the closing event of the selected one and repairs
// the manifests of a vehicle whose protocol was lost. Nothing is written from here: the server
// methods RegistraEncerramentoMDFe (a registered closing event only) and
// CorrigeEncerramentoMDFe (the situation answer checked) store the results. Opened from the
// menu row whose Form is "Form_EncerraMDFe".

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::fiscal::mdfe { class TfdMDFe; }

namespace cv::manifests::mdfe {

class TForm_EncerraMDFe : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_EncerraMDFe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);
    ~TForm_EncerraMDFe() override;

    data::ClientDataSet *ClientDataSet_EncerrarMDFe, *ClientDataSet_Status, *ClientDataSet_PesquisaMDFeErro, *ClientDataSet_Geral;

    QToolBar *dxBarManager;
    QAction *dxBarButton_Enviar, *dxBarButton_VisualizarMDFe, *dxBarButton_Correcao, *dxBarButton_Fechar;
    QLineEdit *MaskEdit_Placa, *edtProtocolo;
    QPushButton *RzBitBtn_Enviar, *RzBitBtn1, *RzBitBtn2, *btnCapturaValor;
    QTableView *DBGrid_MDFe;
    QPlainTextEdit *mFmtOutput, *mmoLog, *DBMemo_XMLMDFe;
    QLabel *Label_Portal;

    // The handlers, as the buttons call them.
    void Pesquisar();             // by plate
    void ListarDestaFilial();
    void ListarTodasAsFiliais();
    void Encerrar();
    void Visualizar();
    void Corrigir();
    void CapturaValor();

    fiscal::mdfe::TfdMDFe &componente() { return *m_mdfe; }

    // Parts of the desktop, replaceable by tests.
    std::function<void(const QString &xml)> visualizaDamdfe;
    std::function<void(const QString &endereco)> abreEndereco;

private:
    enum class Lista { Nenhuma, Placa, Filial, Todas };
    void lista(Lista qual);
    QString campo(const char *nome) const;
    void poeNaLinha(const QString &codigo, const QString &descricao);
    void mostraXml(const QString &xml);

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<fiscal::mdfe::TfdMDFe> m_mdfe;
    bool m_noServidor = false;   // the branch's certificate is kept on the server, which closes
    std::unique_ptr<fiscal::TfdCTe> m_cte;
    Lista m_lista = Lista::Nenhuma;
};

// The portal page listing open MDF-e, kept as an installation setting (empty: no link).
QString enderecoDoPortalDeMDFe();

// Registers the screen for the menu dispatch.
void registraTelaDeEncerramentoDeMDFe();

} // namespace cv::manifests::mdfe
