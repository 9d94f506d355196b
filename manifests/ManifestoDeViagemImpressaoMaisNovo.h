#pragma once
// "Impressao de Manifesto de Viagem": the manifests issued, by origin, destination and period or
// by trip number, printed or previewed through ImprimeManifestoNovo (the internal manifest page
// reports). The list and the branches come through DataSetProvider_Geral of
// ConnectionBroker_Operacional; a manifest waiting for print is marked by the server method
// AtualizaSituacaoManifesto once the preview printed it. Opened from the menu row whose Form is
// "Form_ManifestoDeViagemImpressaoMaisNovo" (the server checks the same right).

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class PesquisaDeManifestos;

class TForm_ManifestoDeViagemImpressaoMaisNovo : public QWidget {
    Q_OBJECT
public:
    // A null broker: the module's own (dmConexao).
    explicit TForm_ManifestoDeViagemImpressaoMaisNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_ManifestoDeViagemImpressaoMaisNovo() override;

    data::ClientDataSet *ClientDataSet_Manifesto, *ClientDataSet_Filial;
    QToolButton *BitBtn_Fechar, *BitBtn_Imprimir, *BitBtn_Visualizar, *BitBtn_Configurar, *BitBtn_Ajuda;
    QComboBox *ComboBox_Origem, *ComboBox_Destino;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QCheckBox *CheckBox_Viagem, *CheckBox_ValorDoFrete;
    QLineEdit *Edit_Viagem;
    QPushButton *BitBtn_Pesquisar, *BitBtn_PesquisarViagem;
    QTableView *DBGrid_Manifesto;

    void OrigemChange();      // the user picked another origin: no destination until he leaves it
    void OrigemExit();        // leaving the origin: the destinations his rights allow
    void Pesquisar();         // origin, destination and period
    void ViagemClick();       // the "Viagem" box switches between the two searches
    void ViagemExit();
    void PesquisarViagem();
    void Imprimir();
    void Visualizar();

    // ImprimeManifestoNovo(Filial, NumeroDaViagem, Serie, Manifesto, Visualizar, CodigoDoFormulario,
    // CodigoDoContrato, ComValorDoFrete, CopiasDoManifesto, CopiasDoContrato): whether the
    // manifest report was printed. The print routine unless a test replaces it; it may throw.
    std::function<bool(const QString &, const QString &, const QString &, const QString &, bool, const QString &, const QString &,
                       bool, int, int)>
        imprimeManifesto;

private:
    bool destinoEscolhido();
    // Prints the current row; whether the report printed. A failure is shown here.
    bool imprimeAtual(bool visualizar);
    QString campo(const char *nome) const;

    remote::ConnectionBroker *m_operacional;
    PesquisaDeManifestos *m_pesquisa;
};

void registraTelaDeImpressaoDeManifesto();

} // namespace cv::manifests
