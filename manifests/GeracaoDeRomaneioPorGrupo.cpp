/*
 * Turns a search for waiting bills into a tree and appends the picked part of it to the romaneio
 * being edited. Procurar reads the rows, sorts them, derives a flat list of nodes and builds the
 * widget tree from that list. Mais goes the other way, from the selected item to its node and from
 * the node to its rows. The items carry only a node number, so the tree, m_nos and m_linhas have
 * to come from the same search. Nothing is appended until the romaneio's own dataset is open and
 * has a record.
 */
#include "manifests/GeracaoDeRomaneioPorGrupo.h"

#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RomaneioDeViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace cv::manifests {

using data::Param;

namespace {

constexpr auto ProvedorDoRomaneioPorGrupo = "DataSetProvider_RomaneioPorGrupo";
constexpr int PapelDoIndice = Qt::UserRole + 1;

// The headings over the right ends of the line's columns (each column and the blanks before it).
QString cabecalhoDoGrupo(int recuo)
{
    // After the indent the widths 30, 8, 8, 14, 14 and 14 make 88 characters. They have to stay
    // equal to the widths used in the node texts, or the headings drift off their columns.
    return QString(recuo, u' ') + cortaEPreenche(QStringLiteral("Grupo / Setor"), 30) + alinhaADireita(QStringLiteral("Notas"), 8)
         + alinhaADireita(QStringLiteral("Entregas"), 8) + alinhaADireita(QStringLiteral("Peso"), 14)
         + alinhaADireita(QStringLiteral("Valor"), 14) + alinhaADireita(QStringLiteral("Frete"), 14);
}

} // namespace

TForm_GeracaoDeRomaneioPorGrupo::TForm_GeracaoDeRomaneioPorGrupo(remote::ConnectionBroker *operacional, QWidget *parent)
    : BaseDoRomaneio(configuracaoDeViagem(QStringLiteral("Form_GeracaoDeRomaneioPorGrupo"),
                                         QString::fromUtf8("Geração de Romaneio de Viagem por Grupo/Setor")),
                     operacional, parent)
{
    // Panel_Pesquisa comes from the base class, which is built first. The widgets made here have
    // it as parent, so Qt deletes them along with it.
    auto *v = new QVBoxLayout(Panel_Pesquisa);
    v->setContentsMargins(0, 0, 0, 0);
    auto *h = new QHBoxLayout;
    v->addLayout(h);
    BitBtn_Procurar = new QPushButton(QStringLiteral("Procurar"), Panel_Pesquisa);
    BitBtn_Procurar->setObjectName(QStringLiteral("BitBtn_Procurar"));
    BitBtn_Mais = new QPushButton(QStringLiteral("+"), Panel_Pesquisa);
    BitBtn_Mais->setObjectName(QStringLiteral("BitBtn_Mais"));
    BitBtn_Mais->setMaximumWidth(40);
    h->addWidget(BitBtn_Procurar);
    h->addWidget(BitBtn_Mais);
    h->addStretch(1);
    TreeView_Grupos = new QTreeWidget(Panel_Pesquisa);
    TreeView_Grupos->setObjectName(QStringLiteral("TreeView_Grupos"));
    TreeView_Grupos->setColumnCount(1);
    // the line texts are columns of blanks: only a fixed-pitch font keeps them under the headings
    TreeView_Grupos->setFont(QFont(QStringLiteral("Monospace")));
    TreeView_Grupos->header()->setFont(TreeView_Grupos->font());
    // the sector lines sit one indentation and one picture to the right of the heading
    const QFontMetrics fm(TreeView_Grupos->font());
    const int icone = style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int espaco = fm.horizontalAdvance(u' ');
    // Pixels become blanks, rounded up by adding espaco - 1 before the division. With an
    // indentation of 20, icons of 16 and a blank of 8 pixels, 60 pixels give 67 / 8 = 8 blanks,
    // where plain division would give 7.
    const int recuo = (TreeView_Grupos->indentation() + 2 * icone + 8 + espaco - 1) / espaco;
    TreeView_Grupos->setHeaderLabel(cabecalhoDoGrupo(recuo));
    TreeView_Grupos->setMinimumHeight(160);
    v->addWidget(TreeView_Grupos);
    connect(BitBtn_Procurar, &QPushButton::clicked, this, &TForm_GeracaoDeRomaneioPorGrupo::Procurar);
    connect(BitBtn_Mais, &QPushButton::clicked, this, &TForm_GeracaoDeRomaneioPorGrupo::Mais);
    lendoSerieDeViagem();
}

// The lists and the tree are replaced only after the query has opened, so a failed search shows
// its message and leaves the previous result usable by Mais.
void TForm_GeracaoDeRomaneioPorGrupo::Procurar()
{
    const QString filial = shell::Config().Filial.trimmed();
    data::ClientDataSet ds;
    ds.setRemoteServer(operacional());
    ds.setProviderName(QLatin1String(ProvedorDoRomaneioPorGrupo));
    for (const char *p : {"P0", "P1", "P2"})
        ds.setParam(QLatin1String(p), filial);
    ds.setParam(QStringLiteral("P3"), QStringLiteral("AGUARDANDO EMBARQUE"));
    ds.setParam(QStringLiteral("P4"), QStringLiteral("FR"));
    try {
        shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Romaneio"));
        ds.open();
        shell::FechaProcessa();
    } catch (const std::exception &e) {
        // The wait notice is closed on this path too, and before the message is shown; otherwise
        // it would stay up after the error.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // every row, whatever an earlier "+" took
    m_linhas = leLinhasDoGrupo(ds);
    // Sorting comes before the tree is built. From here on the row order must not change, because
    // Mais applies the nodes to this same list.
    ordenaLinhasDoGrupo(m_linhas);
    m_nos = arvoreDoGrupo(m_linhas);
    TreeView_Grupos->clear();
    QList<QTreeWidgetItem *> itens;
    const QIcon setor = style()->standardIcon(QStyle::SP_FileIcon);
    for (const NoDoGrupo &n : m_nos) {
        auto *item = new QTreeWidgetItem(QStringList{n.texto});
        // Mais uses this number as a position in m_nos, so a node's indice has to be its place in
        // that list.
        item->setData(0, PapelDoIndice, n.indice);
        if (n.tipo == TipoDoNo::Grupo) {
            TreeView_Grupos->addTopLevelItem(item);
        } else {
            item->setIcon(0, setor);
            // itens gets one entry per node, which lets pai serve as an index into it. A group
            // must therefore come before its sectors in m_nos, or there would be no parent item to
            // attach to.
            itens.value(n.pai)->addChild(item);
        }
        itens.append(item);
    }
    TreeView_Grupos->expandAll();
}

void TForm_GeracaoDeRomaneioPorGrupo::Mais()
{
    QTreeWidgetItem *item = TreeView_Grupos->currentItem();
    if (!item)
        return;
    const int indice = item->data(0, PapelDoIndice).toInt();
    if (indice < 0 || indice >= m_nos.size())
        return;
    data::ClientDataSet *ds = ClientDataSet_Romaneio;
    if (!ds->active() || ds->isEmpty())
        return;
    for (int i : linhasDoNo(m_linhas, m_nos[indice])) {
        const LinhaDoGrupo &l = m_linhas[i];
        // a bill already here is not appended twice (the save would fail on its key)
        if (contem(l.filialLancamento, l.controle))
            continue;
        // Only the two key fields are set here; acrescenta is handed the record with its other
        // fields at their defaults.
        EmbarqueDoConhecimento c;
        c.filialLancamento = l.filialLancamento;
        c.controle = l.controle;
        acrescenta(c);
    }
    atualizaTotais();
    const QIcon tomado = style()->standardIcon(QStyle::SP_DialogApplyButton);
    // The mark is display only. Taking a group marks its sectors too, while taking a sector leaves
    // the group's icon alone. Pressing "+" again on a marked node just skips the bills already
    // present, and a new search clears the marks.
    item->setIcon(0, tomado);
    for (int k = 0; k < item->childCount(); ++k)
        item->child(k)->setIcon(0, tomado);
}

void TForm_GeracaoDeRomaneioPorGrupo::acrescenta(const EmbarqueDoConhecimento &c) { acrescentaNoRomaneioDeViagem(*this, c); }

void registraTelaDeRomaneioPorGrupo()
{
    // The screen is created when the registry calls the lambda, with the default null broker and
    // no parent.
    ui::registerScreen(QStringLiteral("TForm_GeracaoDeRomaneioPorGrupo"), [] { return new TForm_GeracaoDeRomaneioPorGrupo; });
}

} // namespace cv::manifests
