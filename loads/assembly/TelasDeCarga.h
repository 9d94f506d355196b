#pragma once
// What both load screens do alike: the search of loads by status and kind with its number
// corrections, the document trees that take a drop from each other, the copy and pruning of a
// moved subtree, the item a moved document becomes, and the locate key.

#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QVariant>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class DateEdit; class MaskEdit; }

namespace cv::loads {
class ArvoreDoTreeWidget;
}

namespace cv::loads::telas {

template <class W> W *comNome(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// 0 for a top-level node.
int nivelDoNo(const QTreeWidgetItem *no);

// The wait window, closed however the work ends.
struct Aguarde {
    explicit Aguarde(const QString &texto);
    ~Aguarde();
};

// A field of the current row, trimmed; empty when the data set has no such field.
QString valorDe(const data::ClientDataSet *ds, const char *nome);

// A tree that takes drops only from another tree; the screen decides what a drop does.
class ArvoreDeDocumentos : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(QTreeWidgetItem *)> aoSoltar;

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
};

// A document tree of a load screen: monospaced texts, drag and drop between the two trees, its
// keys seen by `filtro`, Enter left to it.
ArvoreDeDocumentos *novaArvore(QWidget *dono, const char *nome, QObject *filtro, std::function<void(QTreeWidgetItem *)> aoSoltar);

// What a key on a tree with nodes asks: Enter moves the focused node, Ctrl+Enter shows its
// details, Ctrl+L locates a document.
enum class PedidoDaTecla { Nenhum, Move, Detalhes, Localiza };
PedidoDaTecla pedidoDaTecla(QTreeWidget *arvore, QEvent *evento);

// The search panel of the list of loads.
struct PainelDeCargas {
    QCheckBox *abertas, *geradas, *exportadas;
    QComboBox *tipo;
    QLineEdit *inicial, *final;
    ui::MaskEdit *motorista, *veiculo;
    ui::DateEdit *dataInicial, *dataFinal;
};
using Parametros = QList<std::pair<QString, QVariant>>;

// The condition the panel asks for (statuses as parameters, none ticked ticks the open ones; an
// empty driver or plate adds nothing), appended to the screen's select.
std::pair<QString, Parametros> condicaoDasCargas(const PainelDeCargas &p);
// Leaving "Carga inicial": a number padded to 12 ("1" when not one), the final taken when empty
// or below it.
void saiuDaCargaInicial(QLineEdit *inicial, QLineEdit *final);
// Leaving "Carga final": the same correction, the initial taken when empty, "Intervalo inválido!"
// when the final is below it.
void saiuDaCargaFinal(QLineEdit *inicial, QLineEdit *final);

// The branch's loads of `select` + `condicao`, ordered by number, with their items open; the
// nested items' data set.
data::ClientDataSet *abreCargasDaFilial(data::ClientDataSet &cargas, const char *select, const QString &condicao,
                                        const Parametros &parametros);
// Before a save: the load in editing, an empty branch, number or status given the new load's.
void completaChaveDaCarga(data::ClientDataSet &carga);
// Every unapplied change of the loads and their items undone.
void desfazAlteracoes(data::ClientDataSet &carga, data::ClientDataSet *itens);

// The children of `de`, with their texts and rows, under `para`, merged into nodes that match.
void copiaFilhos(ArvoreDoTreeWidget &alvo, QTreeWidgetItem *de, QTreeWidgetItem *para);
// `pai` and each ancestor left without children go.
void podaVazios(QTreeWidgetItem *pai);

// An item of `itens` from the row `linha` of `documentos` (every item column the row has, then
// the load's key), and the row's own load columns set to the load. A failure is shown and
// leaves no item.
void incluiItemDaLinha(data::ClientDataSet &itens, data::ClientDataSet &documentos, int linha, const QString &filial,
                       const QString &numero, const char *colunaDaFilial);

// Ctrl+L: the first document of the tree (as `ehDocumento` says) whose text holds the number
// typed (12 characters kept, upper case); "Pedido/NF não encontrada!" when none.
void localizaDocumento(QTreeWidget *arvore, const QString &numero, const std::function<bool(const QTreeWidgetItem *)> &ehDocumento);

} // namespace cv::loads::telas
