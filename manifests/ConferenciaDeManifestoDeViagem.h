#pragma once
// "Listagem para Conferência de Manifesto de Viagem": the manifests of a period by origin and
// destination, and the check listing of the selected one or of all. The base holds what both
// check screens share (lists by the user's rights, search, grid, toolbar, keys); the text
// screen prints the 160-column listing. Opened from the menu rows whose Forms are
// "Form_ConferenciaDeManifestoDeViagem" and "Form_ConferenciaDeManifestoDeViagemNovo".

#include <QWidget>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

struct CabecalhoDaConferencia;
class PesquisaDeManifestos;

class BaseDaConferenciaDeManifesto : public QWidget {
    Q_OBJECT
public:
    ~BaseDaConferenciaDeManifesto() override;

    data::ClientDataSet *ClientDataSet_ViagemManifesto, *ClientDataSet_Relatorio, *ClientDataSet_Filial;
    QToolButton *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Visualizar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QComboBox *ComboBox_TipoDeImpressao;  // "SELECIONADA" or "TODAS"
    QComboBox *ComboBox_Origem, *ComboBox_Destino;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QPushButton *BitBtn_Pesquisar;
    QTableView *DBGrid_Manifesto;
    QLabel *StatusBar;

    void OrigemChange();  // no destination until the origin is left
    void OrigemExit();    // the destinations the user's rights allow
    void Pesquisar();
    // Both buttons: checks the choices, then prints (with preview or not).
    void ImprimeListagemDeConferencia(bool Visualizar);

protected:
    BaseDaConferenciaDeManifesto(const char *nome, remote::ConnectionBroker *operacional, QWidget *parent);
    // The row above the grid, for the screen's own choices.
    QHBoxLayout *linhaDeEscolhas() const { return m_escolhas; }
    // Prints the manifests in `linhas` (grid rows, 1-based) once the choices are checked.
    virtual void imprime(const QList<int> &linhas, bool visualizar) = 0;
    QString campo(const char *nome) const;
    CabecalhoDaConferencia cabecalhoDaLinha() const;

    remote::ConnectionBroker *m_operacional;

private:
    PesquisaDeManifestos *m_pesquisa;
    QHBoxLayout *m_escolhas;
};

class TForm_ConferenciaDeManifestoDeViagem : public BaseDaConferenciaDeManifesto {
    Q_OBJECT
public:
    // A null broker: the module's own.
    explicit TForm_ConferenciaDeManifestoDeViagem(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

protected:
    void imprime(const QList<int> &linhas, bool visualizar) override;
};

void registraTelasDeConferenciaDeManifesto();

} // namespace cv::manifests
