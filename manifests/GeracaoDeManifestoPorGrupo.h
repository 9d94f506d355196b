#pragma once
// "Geração de Manifesto de Viagem por Grupo/Setor": the server makes a trip with one manifest for
// a vehicle and destination (NovoManifestoGrupo); the bills of one shipper (an installation
// setting) waiting at the branch are shown one node per client sector, and a sector taken puts
// each of its bills on the manifest through IncluirCnhManifesto. Only the bills the server took
// count in the totals; the refused ones are listed at the end. "Imprimir" prints through
// ImprimeManifesto in the layout of the branch's series and marks the manifest printed only once
// pages were printed. Opened from the menu row whose Form is "Form_GeracaoDeManifestoPorGrupo".

#include "manifests/ArvoreDeSetores.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::manifests {

class TForm_GeracaoDeManifestoPorGrupo : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own operational and licence connections.
    explicit TForm_GeracaoDeManifestoPorGrupo(remote::ConnectionBroker *operacional = nullptr,
                                              remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Busca;
    QToolButton *BitBtn_Novo, *BitBtn_Salvar, *BitBtn_Cancelar, *BitBtn_Imprimir, *BitBtn_Ajuda, *BitBtn_Fechar;
    QLineEdit *Edit_Manifesto, *Edit_Data;
    QComboBox *ComboBox_Destino, *ComboBox_Serie;
    ui::MaskEdit *MaskEdit_Placa;
    QLabel *Label_Motorista;
    QPushButton *BitBtn_Veiculo, *BitBtn_Pesquisar, *BitBtn_Incluir;
    QTreeWidget *TreeView_Setores;
    QLabel *Label_Notas, *Label_Peso, *Label_Valor, *Label_Frete;
    QCheckBox *CheckBox_ValorDoFrete, *CheckBox_ImpressaoHP;

    void Novo();
    void Salvar();
    void Cancelar();
    void PlacaExit();
    void Pesquisar();
    void Incluir();       // the add button and Enter in the tree
    void Imprimir();

    const TotaisPorSetor &totais() const { return m_totais; }
    QString destino() const;   // the destination's two characters

    // ImprimeManifesto(Filial, NumeroDaViagem, Serie, Manifesto, Visualizar, CodigoDoFormulario,
    // ComValorDoFrete) unless a test replaces it; answers whether pages were printed.
    std::function<bool(const QString &, const QString &, const QString &, const QString &, const QString &, const QString &, bool)>
        imprimeManifesto;
    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void mostraTotais();
    void editando(bool sim);
    remote::ConnectionBroker *m_operacional, *m_licenca;
    QList<LinhaDoSetor> m_linhas;
    QList<NoDoSetor> m_nos;
    TotaisPorSetor m_totais;
};

void registraTelaDeManifestoPorGrupo();

} // namespace cv::manifests
