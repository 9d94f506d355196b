/*
 * Supplies the SEFAZ screens with ready-made widgets, datasets and session lookups, as free
 * functions that keep no state of their own. A broker passed as null becomes the session's;
 * conjunto ties a dataset to it, and gradeDeLeitura or grade shows that dataset through a
 * DataSetModel. Selecting a grid row moves the dataset, so campo and alternaMarca work on the row
 * the user sees. The mark is plain text in the field Marcada, written through marcaComo and
 * painted by the delegate from marcaDaGrade. memo and data return widgets without a parent, which
 * the caller has to place.
 */
#include "cte/TelaDeSefaz.h"
#include "platform/ui/DateEdit.h"

#include "cte/ConfiguraCte.h"
#include "cte/LoteRegras.h"
#include "cte/PreparoSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"
#include "platform/ui/ModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte::tela {

namespace {

// "SIM" draws a ticked box, anything else an empty one.
class MarcaDaTelaDeSefaz : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        // Emptied so the style draws the cell's background and selection but not the word SIM or
        // NAO under the box.
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p);
        // A 12 by 12 box around the cell's centre. With the centre at (50, 10) it spans x 44 to 55
        // and y 4 to 15, and the tick runs from (46, 9) down to (48, 13) and up to (53, 6).
        const QRect caixa(o.rect.center().x() - 6, o.rect.center().y() - 6, 12, 12);
        // The painter is shared with the cells drawn after this one, so pen and brush are put back
        // by restore().
        p->save();
        p->setPen(QPen(Qt::darkGray, 1));
        p->setBrush(Qt::white);
        p->drawRect(caixa);
        if (indice.data().toString().trimmed() == QLatin1String("SIM")) {
            p->setPen(QPen(QColor(0, 128, 0), 2));
            p->drawLine(caixa.left() + 2, caixa.center().y(), caixa.center().x() - 1, caixa.bottom() - 2);
            p->drawLine(caixa.center().x() - 1, caixa.bottom() - 2, caixa.right() - 2, caixa.top() + 2);
        }
        p->restore();
    }
};

// The session's broker, its connection made when it has none.
remote::ConnectionBroker *brokerConectado(remote::ConnectionBroker &broker, remote::SocketConnection &conexao)
{
    // Covers both a broker with no connection object and one whose connection has dropped. The
    // broker is then returned without testing the connection again.
    if (!broker.connection() || !broker.connection()->connected())
        shell::dmConexao().conecta(conexao, true);
    return &broker;
}

// Writes the mark on the dataset's current row, so the caller positions the dataset first and
// makes sure there is a row.
void marcaComo(data::ClientDataSet &ds, const QString &valor)
{
    ds.edit();
    ds.fieldByName(QStringLiteral("Marcada"))->setAsString(valor);
    ds.post();
}

} // namespace

// A broker that was passed in comes back as it is, with no attempt to connect it. The session's
// own broker belongs to dmConexao, and callers only borrow it.
remote::ConnectionBroker *brokerOperacional(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    return brokerConectado(*dm.ConnectionBroker_Operacional, *dm.SocketConnection_Operacional);
}

remote::ConnectionBroker *brokerDaLicenca(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    return brokerConectado(*dm.ConnectionBroker_Licenca, *dm.SocketConnection_Licenca);
}

// The window frees itself on close, so `tela` must be created with new and not used after the
// close has been processed. The layout is installed on `tela` by its constructor, so the widget
// must not have one already.
QVBoxLayout *janelaDeSefaz(QWidget *tela, const char *nome, const QString &titulo, int largura, int altura)
{
    tela->setObjectName(QLatin1String(nome));
    tela->setWindowTitle(titulo);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->resize(largura, altura);
    shell::TeclaDeAjuda(tela);
    auto *raiz = new QVBoxLayout(tela);
    raiz->setContentsMargins(4, 4, 4, 4);
    return raiz;
}

// Returns a dataset that is still closed, with no query set; `pai` owns it. The packet size of -1
// follows the ClientDataSet convention of fetching all rows at once, which matters to code that
// walks the whole list, such as desmarcaTudo.
data::ClientDataSet *conjunto(QObject *pai, const char *nome, remote::ConnectionBroker *broker)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->setPacketRecords(-1);
    return ds;
}

QAction *acao(QToolBar *barra, const char *nome, const QString &texto)
{
    QAction *a = barra->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    return a;
}

// Has no parent until a layout, a tab or setParent adopts it, as memosDaSefaz and memoOculto do.
// Long XML lines are scrolled sideways instead of being wrapped.
QPlainTextEdit *memo(const char *nome)
{
    auto *m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// Starts at the workstation's date, not the server's. The function shares its name with the
// namespace cv::data; a name followed by :: is looked up among namespaces and types, so
// data::ClientDataSet still resolves inside this namespace.
QDateEdit *data(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QTableView *gradeDeLeitura(QWidget *pai, const char *nome, data::DataSetModel *modelo, data::ClientDataSet *ds,
                           const QList<data::DataSetModel::Column> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(20);
    modelo->setReadOnly(true);
    modelo->setDataSet(ds);
    modelo->setColumns(colunas);
    g->setModel(modelo);
    // Columns with a width of 0 or less keep the header's default. The widths are set now and
    // again after each model reset, because a reset makes the header rebuild its sections.
    auto larguras = [g, modelo] {
        const auto cs = modelo->columns();
        for (int i = 0; i < cs.size(); ++i)
            if (cs[i].width > 0)
                g->setColumnWidth(i, cs[i].width);
    };
    larguras();
    QObject::connect(modelo, &QAbstractItemModel::modelReset, g, larguras);
    // Connected after setModel, which is what creates the selection model. The row comparison
    // skips a move when the model is already on the selected row, so the two do not keep notifying
    // each other.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [modelo](const QModelIndex &atual) {
        if (atual.isValid() && modelo->currentRow() != atual.row())
            modelo->setCurrentRow(atual.row());
    });
    return g;
}

QTableView *grade(QWidget *pai, const char *nome, data::DataSetModel *modelo, data::ClientDataSet *ds,
                  const QList<data::DataSetModel::Column> &colunas)
{
    QTableView *g = gradeDeLeitura(pai, nome, modelo, ds, colunas);
    // The mark has to be the first entry of `colunas`. The view does not take ownership of a
    // delegate, so the grid is passed as its parent to have it freed.
    g->setItemDelegateForColumn(0, marcaDaGrade(g));
    g->horizontalHeader()->setSectionsClickable(true);
    // Sorting is skipped while the dataset is closed, since the titles can be clicked before the
    // first search.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionClicked, g, [ds, modelo](int coluna) {
        if (ds->active())
            modelo->sort(coluna);
    });
    return g;
}

// Appends to the end of `raiz`, so the grid is added before this call. The status memo is held to
// one line's height and the tabs take the stretch. The returned pointers belong to the widget
// tree, not to the struct.
MemosDaSefaz memosDaSefaz(QWidget *tela, QVBoxLayout *raiz, const QString &tituloDoEvento)
{
    MemosDaSefaz m;
    m.status = memo("mStatus");
    m.status->setMaximumHeight(28);
    raiz->addWidget(m.status);
    m.abas = new QTabWidget(tela);
    m.abas->setObjectName(QStringLiteral("PageControl_Xml"));
    m.evento = memo("mFmtOutput");
    m.cte = memo("DBMemo_XmlCTe");
    m.abas->addTab(m.evento, tituloDoEvento);
    m.abas->addTab(m.cte, QStringLiteral("XML do CT-e"));
    raiz->addWidget(m.abas, 2);
    return m;
}

// The explicit hide() keeps the memo out of sight when the screen is shown; a child that was never
// hidden explicitly would appear along with its parent.
QPlainTextEdit *memoOculto(QWidget *tela, const char *nome)
{
    QPlainTextEdit *m = memo(nome);
    m->setParent(tela);
    m->hide();
    return m;
}

void preparaDaSessao(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, remote::ConnectionBroker &operacional,
                     const DiferencasDoPreparo &diferencas)
{
    // The certificate's name and PIN both come from the object chosen below, so they stay a pair.
    // With noServidor() true and no PIN in the configuration, the object from certificadoDaEstacao
    // is used unchanged. The settings are passed by position and must follow the receiving type's
    // order.
    const shell::TConfig &c = shell::Config();
    CertificadoDaEstacao certificado = certificadoDaEstacao(operacional, c.CertificadoDigital);
    // the cancellation and the correction letter still sign and send from here: a certificate
    // this workstation was given with its own PIN is kept; the server's is neither asked for
    // nor opened
    if (certificado.noServidor() && !c.SenhaCertificado.isEmpty())
        certificado = CertificadoDaEstacao{c.CertificadoDigital, c.SenhaCertificado, {}};
    preparaComponenteParaSefaz(cte, dataSet, {certificado.nome, c.CnpjFilial, c.Uf, c.Ambiente, c.VersaoManualCTe, certificado.senha},
                               diferencas);
}

// The name is folder, separator, key and suffix: key 123 with "-can.xml" gives 123-can.xml inside
// the folder. IncluirBarraFinal is needed because the parts are simply joined.
QString arquivoDoEvento(fiscal::TfdCTe &cte, const QString &chave, const QString &sufixo)
{
    QString pasta = cte.DiretorioXmlTomadorServico().isEmpty() ? fiscal::DiretorioDaAplicacao()
                                                               : fiscal::TfdCTEUtils::ResolverCaminho(cte.DiretorioXmlTomadorServico());
    fiscal::IncluirBarraFinal(pasta);
    return fiscal::LerArquivoLiberado(pasta + chave + sufixo);
}

// A null, closed or empty dataset, a missing field and a blank value all give the same empty text,
// so callers cannot tell them apart but need no checks of their own.
QString campo(data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

void alternaMarca(data::ClientDataSet &ds)
{
    if (!ds.active() || ds.isEmpty())
        return;
    // Whatever is not SIM counts as unmarked: a blank mark becomes SIM, the next call makes it
    // NAO, and the one after that SIM again.
    marcaComo(ds, campo(&ds, "Marcada") == QLatin1String("SIM") ? QStringLiteral("NAO") : QStringLiteral("SIM"));
}

// Leaves the dataset on its first row, not on the row it was on before; tela::marcaTodas is the
// one that returns to the starting row.
void desmarcaTudo(data::ClientDataSet &ds)
{
    for (ds.first(); !ds.eof(); ds.next())
        marcaComo(ds, QStringLiteral("NAO"));
    ds.first();
}

void trocaElementosPermitidos()
{
    const QString destino = caminhoNaInstalacao(QStringLiteral("C:\\Carrovelox 3.0\\Templates\\elementospermitidos.bin"));
    // QFile::copy refuses to overwrite an existing file, so the old one has to go first.
    QFile::remove(destino);
    QFile::copy(caminhoNaInstalacao(QStringLiteral("C:\\Carrovelox 3.0\\Templates\\elementospermitidosCTe.bin")), destino);
}

// An accepted but empty box returns an empty string, which is different from the nullopt of a
// cancelled one. The text is returned untrimmed.
std::optional<QString> pedeTexto(const QString &titulo, const QString &rotulo, const QString &inicial)
{
    QInputDialog caixa;
    caixa.setObjectName(QStringLiteral("InputBox"));
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(rotulo);
    caixa.setTextValue(inicial);
    if (ui::runModal(caixa) != QDialog::Accepted)
        return std::nullopt;
    return caixa.textValue();
}

// The caller must stop handling the event when this returns true. Escape works with or without
// modifiers, while the capture needs Ctrl alone: Ctrl+Shift+K returns false and goes on to the
// normal handling.
bool teclaDaTela(QWidget *tela, QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (evento->key() == Qt::Key_K && evento->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(tela);
        return true;
    }
    return false;
}

QStyledItemDelegate *marcaDaGrade(QObject *pai) { return new MarcaDaTelaDeSefaz(pai); }

// Returns the period widget for the caller's layout, not the PainelDePesquisa that made it, and
// points the two references at that panel's date fields.
QWidget *painelDoPeriodo(QWidget *pai, QDateEdit *&inicial, QDateEdit *&final)
{
    auto *painel = new shell::PainelDePesquisa(pai);
    QWidget *periodo = painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", QString::fromUtf8("até"));
    inicial = painel->inicio;
    final = painel->fim;
    return periodo;
}

// Only creates the bar; the caller adds it to a layout, and its buttons appear in the order of the
// acao calls.
QToolBar *barra(QWidget *tela, const char *nome)
{
    auto *b = new QToolBar(tela);
    b->setObjectName(QLatin1String(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace cv::cte::tela
