/*
 * Builds and runs the EDI screen, which sends a station's text file to the server, lists the files
 * imported on a day and shows the chosen one as a tree of nested records, with a separate page for
 * DHL pre-invoices. The day list (ClientDataSet_Consulta) supplies the key; LeArquivoAtual loads
 * the tree of that key into ClientDataSet_Arquivo, and ligaRegistros then ties the record edits to
 * the nested datasets. The pages must be built before the first load, because the binding walks
 * the list of edits the build leaves in m_ligacoes. The DHL page has datasets of its own and a
 * path from import through conference and report to invoicing by the server.
 */
#include "edi/import/Edi.h"

#include "edi/Consultas.h"
#include "edi/export/EdiExportar.h"
#include "edi/import/GradeEdi.h"
#include "edi/import/RelatorioPreFatura.h"
#include "edi/import/LeituraEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::edi {

namespace {

// Decodes UTF-8, which accented captions need; the QLatin1String used for object names would turn
// each accented letter into two wrong characters.
QString texto(const char *s) { return QString::fromUtf8(s); }

// Gives a closed dataset owned by `dono`: the caller sets the statement's parameter and opens it
// later. The statement passes through QLatin1String, so its text has to stay within Latin-1.
data::ClientDataSet *novoConjunto(QObject *dono, const char *nome, remote::ConnectionBroker *b, const QString &provider, const char *sql)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(provider);
    ds->setCommandText(QLatin1String(sql));
    return ds;
}


}  // namespace

// Appends the file's text to `linhas`, which it doesn't clear, so callers pass an empty string. On
// failure it returns false with a reason that starts with a carriage return, since callers glue it
// behind their own heading in the message.
bool leArquivoDaEstacao(const QString &nome, QString &linhas, QString &erro)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("\r") + QString::fromUtf8("O arquivo %1 não pôde ser aberto").arg(nome);
        return false;
    }
    // Read as raw bytes and decoded line by line: Windows-1252 has one byte per character, so the
    // column positions of a fixed-width line survive the decoding.
    const QByteArray bytes = f.readAll();
    for (QByteArrayView l : text::splitLines(bytes)) {
        linhas += text::fromWindows1252(l);
        // Each line ends in a single line feed whatever ended it in the file, the last one too:
        // lines AB and CD give "AB\nCD\n".
        linhas += u'\n';
    }
    return true;
}

namespace {

// Shared by the import grid and the consult grid, whose datasets must therefore both have these
// five fields. Being static, the list is built once, on the first call.
const QList<data::DataSetModel::Column> &colunasDoArquivo()
{
    static const QList<data::DataSetModel::Column> c{{QStringLiteral("Chave"), QStringLiteral("Chave"), 140, {}},
                                                     {QStringLiteral("TipoDeArquivo"), QStringLiteral("Tipo de Arquivo"), 100, {}},
                                                     {QStringLiteral("NomeDoArquivo"), QStringLiteral("Nome do Arquivo"), 330, {}},
                                                     {QStringLiteral("DataImportacao"), texto("Data da Importação"), 110, QStringLiteral("dd/mm/yyyy")},
                                                     {QStringLiteral("ImportadoPor"), texto("Usuário"), 100, {}}};
    return c;
}

// The record pages of each kind, as the screen groups its records.
struct Pagina {
    const char *titulo;
    std::initializer_list<const char *> codigos;
};
// `tipo` selects the records through registrosDoTipo and is also the first half of the keys of
// m_registros; `titulo` is only the caption, blanks included.
struct Aba {
    const char *titulo, *tipo;
    std::initializer_list<Pagina> paginas;
};
// The order here is a contract: montaPaginasDeRegistros creates the edits in it and ligaRegistros
// counts through it again to find them. A code added here needs a record of the same code in
// registrosDoTipo, or the two walks fall out of step.
const Aba kAbas[] = {
    {"  NotFis  ", "NOTFIS",
     {{" Registro 000/310  ", {"000", "310"}}, {"   Registro311   ", {"311"}}, {" Registro312 ", {"312"}}, {" Registro313 ", {"313"}},
      {"  Registro314  ", {"314"}}, {" Registro315 ", {"315"}}, {"Registro316", {"316"}}, {"Registro317", {"317"}},
      {" Registro318  ", {"318"}}}},
    {"  RelPen  ", "RELPEN", {{"  Registro 000/370 ", {"000", "370"}}, {"Registro 371/372", {"371", "372"}}}},
    {"  PreFat  ", "PREFAT",
     {{"Registro 000/390/395", {"000", "390", "395"}}, {"Registro 391/392", {"391", "392"}}, {"  Registro 393  ", {"393"}},
      {"Registro 394", {"394"}}}},
    {"  RelCon  ", "RELCON",
     {{"Registro 000/380", {"000", "380"}}, {"Registro 381/382", {"381", "382"}}, {"Registro 383/384", {"383", "384"}},
      {"Registro 385/386", {"385", "386", "387", "388"}}}},
};

}  // namespace

// Makes a read-only grid over `ds` in which choosing a row also moves the dataset, so code that
// reads the dataset's current record gets the row the user sees selected.
QTableView *novaGrade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    auto *m = new data::DataSetModel(g);
    m->setReadOnly(true);
    m->setColumns(colunas);
    m->setDataSet(ds);
    // The selection model connected below exists only once the model is set, so this has to come
    // first.
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setWordWrap(false);
    g->horizontalHeader()->setStretchLastSection(true);
    // A width of 0 leaves the column at the header's default, for a caller that sizes it
    // afterwards.
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].width > 0)
            g->setColumnWidth(i, colunas[i].width);
    // Grid rows count from 0 and records from 1, so row 4 is record 5. The comparison skips the
    // move when the dataset already stands on that record.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [ds](const QModelIndex &cur) {
        if (cur.isValid() && ds->active() && ds->recNo() != cur.row() + 1)
            ds->setRecNo(cur.row() + 1);
    });
    return g;
}

// With a null `edi` the screen takes the data module's broker and connects it if needed; a broker
// passed in is used as it comes, with no attempt to connect. A failed connection doesn't stop the
// construction, so the calls further down have to cope with a dead server.
TForm_Edi::TForm_Edi(remote::ConnectionBroker *edi, QWidget *parent) : QWidget(parent), m_edi(edi)
{
    setObjectName(QStringLiteral("Form_Edi"));
    setWindowTitle(QStringLiteral("Recebimento de Movimento por (EDI)"));
    // Closing deletes the window, so it must be created with new and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!m_edi) {
        shell::TdmConexao &dm = shell::dmConexao();
        m_edi = dm.ConnectionBroker_Edi;
        // Remembered for closeEvent, which closes the socket only for a screen that took the
        // broker itself.
        m_proprio = true;
        remote::SocketConnection *socket = m_edi->connection() ? m_edi->connection() : dm.SocketConnection_Edi;
        if (!socket->connected()) {
            try {
                shell::MostraProcessa(texto("Estabelecendo a conexão com o Data Center Carrovelox 3.0!"));
                dm.conecta(*socket, true);
                shell::FechaProcessa();
            } catch (const std::exception &) {
                // The wait window has to go on the failure path as well, and before the question,
                // or it would stay up behind it.
                shell::FechaProcessa();
                // A yes only queues the exit: the constructor still runs to its end, and the
                // application leaves when the event loop next turns.
                if (ui::askYesNo(texto("O Carrovelox 3.0 não pode mais alcançar o Data Center, \rprovavelmente por uma queda de sinal da "
                                   "internet. \rDeseja abandonar o sistema e tentar mais tarde? ")))
                    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            }
        }
    }

    // The tree and the list are kept apart: ClientDataSet_Arquivo holds one file with its nested
    // records, ClientDataSet_Consulta the files of a day. Both take their parameter as P0, set
    // just before each opening.
    ClientDataSet_Arquivo = novoConjunto(this, "ClientDataSet_Arquivo", m_edi, QStringLiteral("DataSetProvider_Edi"), consulta::ArquivoEdi);
    ClientDataSet_Consulta = novoConjunto(this, "ClientDataSet_Consulta", m_edi, QStringLiteral("DataSetProvider_Geral"), consulta::ArquivosDoDia);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    // The action's text is only a caption; no shortcut is set, so the F8, F10 and F11 written on
    // the buttons work through keyPressEvent.
    const auto botao = [&](const char *nome, const QString &texto, auto acao) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, acao);
    };
    botao("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), [this] { Deletar(); });
    // The four movement buttons move the day list and don't reload the tree themselves; that
    // happens in LeArquivoAtual, on a double click, Enter or a change of page.
    botao("ToolButton_Anterior", QStringLiteral("F10"), [this] { if (ClientDataSet_Consulta->active()) ClientDataSet_Consulta->prior(); });
    botao("ToolButton_Proximo", QStringLiteral("F11"), [this] { if (ClientDataSet_Consulta->active()) ClientDataSet_Consulta->next(); });
    botao("ToolButton_Primeiro", QStringLiteral("Primeiro"), [this] { if (ClientDataSet_Consulta->active()) ClientDataSet_Consulta->first(); });
    botao("ToolButton_Ultimo", QStringLiteral("Ultimo"), [this] { if (ClientDataSet_Consulta->active()) ClientDataSet_Consulta->last(); });
    botao("ToolButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
    raiz->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    // " Arquivo ": import or consult
    auto *arquivo = new QWidget(PageControl);
    arquivo->setObjectName(QStringLiteral("TabSheet_Arquivo"));
    auto *va = new QVBoxLayout(arquivo);
    ComboBox_Modo = new QComboBox(arquivo);
    ComboBox_Modo->setObjectName(QStringLiteral("ComboBox_Modo"));
    // The positions matter: mostraModo uses the combo's index as the page number, so 0 must be the
    // import page and 1 the consult page, in the order they are added to m_modos below.
    ComboBox_Modo->addItems({QStringLiteral("Importar"), QStringLiteral("Consultar")});
    va->addWidget(ComboBox_Modo, 0, Qt::AlignLeft);
    m_modos = new QStackedWidget(arquivo);
    va->addWidget(m_modos, 2);

    auto *importa = new QWidget(m_modos);
    auto *vi = new QVBoxLayout(importa);
    auto *hi = new QHBoxLayout;
    Edit_Arquivo = new QLineEdit(importa);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    auto *procura = new QPushButton(QStringLiteral("..."), importa);
    procura->setObjectName(QStringLiteral("Button_Procura"));
    procura->setMaximumWidth(30);
    Button_Importar = new QPushButton(QStringLiteral("Importar"), importa);
    Button_Importar->setObjectName(QStringLiteral("Button_Importar"));
    hi->addWidget(new QLabel(QStringLiteral("Arquivo"), importa));
    hi->addWidget(Edit_Arquivo, 1);
    hi->addWidget(procura);
    hi->addWidget(Button_Importar);
    vi->addLayout(hi);
    DBGrid_Arquivo = novaGrade(importa, "DBGrid_Arquivo", ClientDataSet_Arquivo, colunasDoArquivo());
    DBGrid_Arquivo->setMaximumHeight(90);
    vi->addWidget(DBGrid_Arquivo);
    m_modos->addWidget(importa);

    auto *consultaPagina = new QWidget(m_modos);
    auto *vc = new QVBoxLayout(consultaPagina);
    auto *hc = new QHBoxLayout;
    DateEdit_Consulta = new ui::DateEdit(QDate::currentDate(), consultaPagina);
    DateEdit_Consulta->setObjectName(QStringLiteral("DateEdit_Consulta"));
    Button_Ok = new QPushButton(QStringLiteral("OK"), consultaPagina);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    hc->addWidget(new QLabel(texto("Data da Importação"), consultaPagina));
    hc->addWidget(DateEdit_Consulta);
    hc->addWidget(Button_Ok);
    hc->addStretch(1);
    vc->addLayout(hc);
    DBGrid_Consulta = novaGrade(consultaPagina, "DBGrid_Consulta", ClientDataSet_Consulta, colunasDoArquivo());
    vc->addWidget(DBGrid_Consulta, 1);
    m_modos->addWidget(consultaPagina);

    auto *linhasDoArquivo = new data::ClientDataSet(this);
    linhasDoArquivo->setObjectName(QStringLiteral("ClientDataSet_Linhas"));
    // A nested dataset has no provider or statement: its rows come from this field of the current
    // file record, so it fills and empties with ClientDataSet_Arquivo.
    linhasDoArquivo->setDataSetField(ClientDataSet_Arquivo, QStringLiteral("SQLDataSet_EdiArquivoMovimento"));
    DBGrid_Linhas = novaGrade(arquivo, "DBGrid_Linhas", linhasDoArquivo,
                              {{QStringLiteral("SequenciaLinha"), QStringLiteral("Ordem"), 60, {}}, {QStringLiteral("Linha"), QStringLiteral("Linha"), 0, {}}});
    DBGrid_Linhas->setFont(QFont(QStringLiteral("Courier New"), 9));
    // a whole line of the file in its column, scrolled sideways rather than cut
    DBGrid_Linhas->horizontalHeader()->setStretchLastSection(false);
    // Room for 240 characters plus a margin: at 7 pixels a digit, 240 x 7 + 12 = 1692 pixels. The
    // font must be set before this, because the width is measured with it.
    DBGrid_Linhas->setColumnWidth(1, DBGrid_Linhas->fontMetrics().horizontalAdvance(QString(240, u'0')) + 12);
    va->addWidget(DBGrid_Linhas, 3);
    PageControl->addTab(arquivo, QStringLiteral(" Arquivo "));

    montaPaginasDeRegistros();
    montaPaginasDaValidacao();
    montaPaginaDhl();

    connect(ComboBox_Modo, &QComboBox::currentIndexChanged, this, [this] { mostraModo(); });
    connect(procura, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Arquivo EDI"), Edit_Arquivo->text());
        d.setFileMode(QFileDialog::ExistingFile);
        // The dialog only fills in the path; nothing is read until the import button is pressed.
        if (ui::runModal(d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
            Edit_Arquivo->setText(QDir::toNativeSeparators(d.selectedFiles().first()));
    });
    connect(Button_Importar, &QPushButton::clicked, this, &TForm_Edi::Importar);
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_Edi::Consultar);
    connect(DBGrid_Consulta, &QTableView::doubleClicked, this, [this] { LeArquivoAtual(); });
    // Connected after the pages are added, because a QTabWidget emits currentChanged for its first
    // tab and that would start a read during construction. From here on each change of page reads
    // the file's tree again.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { LeArquivoAtual(); });

    try {
        DateEdit_Consulta->setDate(m_edi->appServer().call(QStringLiteral("DataDoServidor")).toDate());
    } catch (const std::exception &) {
        // the workstation's day stays as the default of the consult
    }
    // Opens on the import with an empty tree, once the window is painted.
    QTimer::singleShot(0, this, [this] {
        // An exception must not escape from a timer's slot into the event loop, so a failed
        // opening ends in a message and the screen stays usable.
        try {
            // A day long before any import: the list becomes active with its fields but no rows,
            // which is what the navigation and LeArquivoAtual test for.
            ClientDataSet_Consulta->setParam(QStringLiteral("P0"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            ClientDataSet_Consulta->open();
            LeArquivoAtual();
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    mostraModo();
    // room for a record's four columns of edits beside the main window's menu
    setMinimumSize(1000, 600);
}

TForm_Edi::~TForm_Edi() = default;

// Creates one box of read-only edits per record, without data: the edits are left in m_ligacoes,
// in the order of kAbas, and ligaRegistros gives them their datasets after each read.
void TForm_Edi::montaPaginasDeRegistros()
{
    for (const Aba &aba : kAbas) {
        auto *sub = new QTabWidget(PageControl);
        for (const Pagina &p : aba.paginas) {
            auto *rolavel = new QScrollArea(sub);
            rolavel->setWidgetResizable(true);
            auto *conteudo = new QWidget(rolavel);
            auto *vp = new QVBoxLayout(conteudo);
            for (const char *codigo : p.codigos) {
                // The pointer is used after the search loop ends, so registrosDoTipo has to return
                // a list that stays alive, not a temporary.
                const RegistroEdi *r = nullptr;
                for (const RegistroEdi &x : registrosDoTipo(QLatin1String(aba.tipo)))
                    if (x.codigo == QLatin1String(codigo))
                        r = &x;
                if (!r)
                    continue;
                auto *caixa = new QGroupBox(QStringLiteral("Registro %1").arg(r->codigo), conteudo);
                caixa->setObjectName(QStringLiteral("GroupBox_%1_%2").arg(QLatin1String(aba.tipo), r->codigo));
                auto *g = new QGridLayout(caixa);
                Ligacao lig{r->codigo, r->conjunto, r->pai, {}};
                // two-button navigator over the record
                auto *anterior = new QPushButton(QStringLiteral("<"), caixa);
                anterior->setObjectName(QStringLiteral("Button_Anterior_%1_%2").arg(QLatin1String(aba.tipo), r->codigo));
                auto *proximo = new QPushButton(QStringLiteral(">"), caixa);
                proximo->setObjectName(QStringLiteral("Button_Proximo_%1_%2").arg(QLatin1String(aba.tipo), r->codigo));
                for (QPushButton *b : {anterior, proximo})
                    b->setMaximumWidth(28);
                // The type is part of the key because a code can repeat between types:
                // "NOTFIS.000" and "RELCON.000" are different records.
                const QString chave = r->tipo + u'.' + r->codigo;
                // The dataset is looked up at the click and not captured, because each read of a
                // file replaces the entries of m_registros; it may be null or closed when the
                // current file has no such record.
                connect(anterior, &QPushButton::clicked, this, [this, chave] {
                    if (data::ClientDataSet *ds = m_registros.value(chave); ds && ds->active())
                        ds->prior();
                });
                connect(proximo, &QPushButton::clicked, this, [this, chave] {
                    if (data::ClientDataSet *ds = m_registros.value(chave); ds && ds->active())
                        ds->next();
                });
                auto *nav = new QHBoxLayout;
                nav->addWidget(anterior);
                nav->addWidget(proximo);
                nav->addStretch(1);
                // Spans eight columns, the four pairs of label and edit in a row below it.
                g->addLayout(nav, 0, 0, 1, 8);
                int i = 0;
                // The sequence fields come first and then the fields of the line's layout, so the
                // edits show the keys of the record before its contents.
                QStringList colunas = r->sequencias;
                for (const text::FieldSpec &f : r->layout->fields())
                    colunas.append(f.name);
                for (const QString &c : colunas) {
                    auto *e = new ui::DBEdit(caixa);
                    // The name is more than a label: ligaRegistros cuts the field name out of it,
                    // so this pattern and the one there must change together.
                    e->setObjectName(QStringLiteral("DBEdit_%1_%2").arg(r->codigo, c));
                    e->setReadOnly(true);
                    // Four pairs to a row, under the navigator in row 0. For i = 5 the row is 1 +
                    // 5 / 4 = 2, the label goes in column (5 % 4) * 2 = 2 and the edit in column
                    // 3.
                    g->addWidget(new QLabel(c, caixa), 1 + i / 4, (i % 4) * 2);
                    g->addWidget(e, 1 + i / 4, (i % 4) * 2 + 1);
                    lig.edits.append(e);
                    ++i;
                }
                // Stored once the edits are in, since the list keeps a copy of `lig`.
                m_ligacoes.append(lig);
                vp->addWidget(caixa);
            }
            vp->addStretch(1);
            rolavel->setWidget(conteudo);
            sub->addTab(rolavel, QLatin1String(p.titulo));
        }
        PageControl->addTab(sub, QLatin1String(aba.titulo));
    }
}

void TForm_Edi::montaPaginaDhl()
{
    ClientDataSet_DHL = novoConjunto(this, "ClientDataSet_DHL", m_edi, QStringLiteral("DataSetProvider_DHLReg000"),
                                     "Select * from EdiDHLReg000 where Chave=:Chave");
    const auto filho = [this](const char *nome, data::ClientDataSet *pai, const char *campo) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setDataSetField(pai, QLatin1String(campo));
        return ds;
    };
    // Three levels: 001 hangs on 000, while 002 and 003 both hang on 001. Moving in 000 or 001
    // therefore changes what the grids below show, and only 000 is opened by itself.
    ClientDataSet_DHL001 = filho("ClientDataSet_DHL001", ClientDataSet_DHL, "SQLDataSet_DHLReg001");
    ClientDataSet_DHL002 = filho("ClientDataSet_DHL002", ClientDataSet_DHL001, "SQLDataSet_DHLReg002");
    ClientDataSet_DHL003 = filho("ClientDataSet_DHL003", ClientDataSet_DHL001, "SQLDataSet_DHLReg003");

    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_PreFaturaDHL"));
    auto *v = new QVBoxLayout(pagina);
    auto *h = new QHBoxLayout;
    Edit_ArquivoDHL = new QLineEdit(pagina);
    Edit_ArquivoDHL->setObjectName(QStringLiteral("Edit_ArquivoDHL"));
    Button_ImportarDHL = new QPushButton(QStringLiteral("Importar"), pagina);
    Button_ImportarDHL->setObjectName(QStringLiteral("Button_ImportarDHL"));
    h->addWidget(new QLabel(QStringLiteral("Arquivo"), pagina));
    h->addWidget(Edit_ArquivoDHL, 1);
    h->addWidget(Button_ImportarDHL);
    // The caption doubles as the command the click handler compares, so a changed caption must be
    // changed there too; a text it doesn't know ends in last().
    for (const auto &[nome, rotulo] : {std::pair{"Button_PrimeiroDHL", "Primeiro"}, std::pair{"Button_AnteriorDHL", "Anterior"},
                                      std::pair{"Button_ProximoDHL", "Proximo"}, std::pair{"Button_UltimoDHL", "Ultimo"}}) {
        auto *b = new QPushButton(QLatin1String(rotulo), pagina);
        b->setObjectName(QLatin1String(nome));
        const QString qual = QLatin1String(rotulo);
        connect(b, &QPushButton::clicked, this, [this, qual] {
            data::ClientDataSet *ds = ClientDataSet_DHL;
            if (!ds->active())
                return;
            if (qual == u"Primeiro")
                ds->first();
            else if (qual == u"Anterior")
                ds->prior();
            else if (qual == u"Proximo")
                ds->next();
            else
                ds->last();
        });
        h->addWidget(b);
    }
    // Its invoicing belongs to the conference of the pre-invoice; the button waits for it.
    Button_GerarFatura = new QPushButton(QStringLiteral("Gerar Fatura"), pagina);
    Button_GerarFatura->setObjectName(QStringLiteral("Button_GerarFatura"));
    Button_GerarFatura->setEnabled(false);
    h->addWidget(Button_GerarFatura);
    v->addLayout(h);
    const struct {
        const char *nome;
        data::ClientDataSet *ds;
    } grades[] = {{"DBGrid_DHL000", ClientDataSet_DHL}, {"DBGrid_DHL001", ClientDataSet_DHL001},
                  {"DBGrid_DHL002", ClientDataSet_DHL002}, {"DBGrid_DHL003", ClientDataSet_DHL003}};
    for (const auto &g : grades)
        v->addWidget(novaGrade(pagina, g.nome, g.ds, {}), 1);
    PageControl->addTab(pagina, QStringLiteral("Pre-Fatura DHL"));

    // Listens to both signals, since opening or closing changes the state and the arrival or
    // removal of rows changes the data. Either way the button follows whether there is a
    // pre-invoice loaded.
    const auto habilita = [this] { Button_GerarFatura->setEnabled(ClientDataSet_DHL->active() && !ClientDataSet_DHL->isEmpty()); };
    connect(ClientDataSet_DHL, &data::ClientDataSet::stateChanged, this, habilita);
    connect(ClientDataSet_DHL, &data::ClientDataSet::dataSetChanged, this, habilita);
    connect(Button_ImportarDHL, &QPushButton::clicked, this, &TForm_Edi::ImportarPreFatura);
    connect(Button_GerarFatura, &QPushButton::clicked, this, &TForm_Edi::GerarFaturaDaPreFatura);
}

// Runs in a fixed order: confer, offer the report, test the figures, ask the user and only then
// call the server. A failure or refusal at a step ends the method before anything is invoiced.
void TForm_Edi::GerarFaturaDaPreFatura()
{
    if (!ClientDataSet_DHL->active() || ClientDataSet_DHL->isEmpty())
        return;
    // Cleared so that the figures of an earlier conference can't decide this one.
    m_figurasDaPreFatura = {};
    ClientDataSet_DHL->first();
    // The key identifies the whole imported file, and the same value goes to the conference and to
    // the server.
    const QString chave = ClientDataSet_DHL->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    try {
        // The conference knows nothing of the connection; this function runs its statements
        // through the screen's broker.
        const ConferenciaDaPreFatura conferencia(
            [this](const QString &sql, const data::Params &ps) { return linhasDaConsultaPorParametros(m_edi, sql, ps); });
        const QList<PreFaturaDhl> preFaturas = conferencia.preFaturas(chave);
        if (preFaturas.isEmpty())
            return;
        // A reference into the local list, which is const and lives to the end of the try block.
        // Only the file's first pre-invoice is conferred here.
        const PreFaturaDhl &p = preFaturas.first();
        // Filled before the search for bills, because with no matched bill the figures aren't
        // computed: a pre-invoice of 1500.00 then stands against a freight to invoice of 0 and
        // doesn't agree.
        m_figurasDaPreFatura.valorDaPreFatura = p.valorDoFrete;
        RelatorioDaPreFatura r;
        r.linhas = conferencia.linhas(p);
        if (!r.linhas.isEmpty()) {
            shell::MostraProcessa(QStringLiteral("Aguarde...Gerando Relatório para Conferência!"));
            r.razaoSocial = shell::Config().RazaoSocial;
            r.impressoEm = m_edi->appServer().call(QStringLiteral("DataDoServidor")).toDate();
            r.fornecedor = conferencia.fornecedor(p);
            // One result serves both the report and the test below, so the printed figures are the
            // ones that decide.
            r.figuras = m_figurasDaPreFatura = conferencia.figuras(p);
            // The list of missing invoices costs another query, run only when the counts differ:
            // with 10 invoices in the file and 4 to invoice plus 3 invoiced, 7 were found and 3
            // are missing.
            if (r.figuras.notasNoArquivo != r.figuras.notasEncontradas()) {
                r.faltantes = conferencia.notasFaltantes(p);
                if (!r.faltantes.isEmpty())
                    shell::MostraProcessa(QStringLiteral("Aguarde...Listando Notas Faltantes!"));
            }
            shell::FechaProcessa();
            // the set-up first: cancelled, nothing is printed, and the conference stands
            print::TextJob job(configuracaoDaConferencia());
            if (shell::ConfiguraImpressora(this, QStringLiteral("ConfiguraImpressora_PreFatura"))) {
                job.open();
                imprimeConferenciaDaPreFatura(job, r);
                job.close();
            }
        }
    } catch (const data::RemoteError &e) {
        // The error may come while the wait window is up, so it is closed before the message.
        // Returning here keeps an incomplete conference from reaching the invoicing.
        shell::FechaProcessa();
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // Tested whether or not the report was printed. A freight to invoice of 1250.40 agrees with a
    // pre-invoice of 1250.40 but not with one of 1250.41.
    if (!preFaturaConfere(m_figurasDaPreFatura)) {
        // Stays off until the dataset next signals a change, when `habilita` decides again by its
        // rows.
        Button_GerarFatura->setEnabled(false);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma a Geração das Faturas Apartir da Pre-Fatura Importada?")))
        return;
    const shell::TConfig &cfg = shell::Config();
    QString feitas;
    try {
        // Only the company, branch, login and key are sent, none of the screen's figures.
        feitas = m_edi->appServer()
                     .call(QStringLiteral("GerarFaturaApartirDaPreFatura"), {cfg.Empresa.trimmed(), cfg.Filial.trimmed(), cfg.Login.trimmed(), chave})
                     .toString()
                     .trimmed();
    } catch (const data::RemoteError &e) {
        // the server confers again and says why it would not invoice
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // An empty answer names no invoice, so no success is announced and the page stays as it is.
    if (feitas.isEmpty())
        return;
    ui::showMessage(QStringLiteral("Ok - Fatura Gerada com Sucesso! ") + feitas);
    // Nothing on this screen enables the edit and the import button again, so after an invoicing
    // another pre-invoice needs the screen reopened.
    Edit_ArquivoDHL->setEnabled(false);
    Button_ImportarDHL->setEnabled(false);
    Button_GerarFatura->setEnabled(false);
}

void TForm_Edi::ImportarPreFatura()
{
    // A path pasted with quotation marks around it would not open as a file; the cleaned text goes
    // back into the edit so the user sees what is used.
    Edit_ArquivoDHL->setText(shell::RemoveCaracteres(Edit_ArquivoDHL->text(), QStringLiteral("\"")));
    const QString nome = Edit_ArquivoDHL->text().trimmed();
    if (nome.isEmpty()) {
        ui::showMessage(QStringLiteral("Informe qual é o arquivo que voce quer importar"));
        return;
    }
    QString linhas, erro;
    // The file is opened here, on the station, and its text travels in the call; the server gets
    // the name along with it.
    if (!leArquivoDaEstacao(nome, linhas, erro)) {
        ui::showMessage(texto("Arquivo com inconsistência") + erro);
        return;
    }
    QString chave;
    shell::MostraProcessa(QStringLiteral("Aguarde...Importando a Pre-Fatura!"));
    try {
        chave = m_edi->appServer().call(QStringLiteral("ImportarPreFaturaDHL"), {nome, linhas}).toString();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(texto("Arquivo com inconsistência") + QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    try {
        // Closed first so that the opening fetches the new key instead of keeping the rows of the
        // former pre-invoice.
        ClientDataSet_DHL->close();
        ClientDataSet_DHL->setParam(QStringLiteral("Chave"), chave);
        ClientDataSet_DHL->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    ui::showMessage(texto("A Importação da Pré-Fatura está Ok"));
}

void TForm_Edi::ligaRegistros()
{
    // The nested datasets of the tree read last: each record's under its parent's current row.
    m_registros.clear();
    // These connections belong to the former tree. Left in place they would pile up with each
    // read, and the same edits would be reset several times per movement.
    for (const QMetaObject::Connection &c : std::as_const(m_cursores))
        disconnect(c);
    m_cursores.clear();
    for (const char *tipo : {"NOTFIS", "RELPEN", "PREFAT", "RELCON"})
        for (const RegistroEdi &r : registrosDoTipo(QLatin1String(tipo))) {
            // A record without a parent hangs on the file itself. The others find their parent in
            // m_registros, so registrosDoTipo must list a parent before its children; otherwise
            // the lookup gives null and the child stays unbound.
            data::ClientDataSet *pai = r.pai.isEmpty() ? ClientDataSet_Arquivo : m_registros.value(r.tipo + u'.' + r.pai);
            data::ClientDataSet *ds = nullptr;
            if (pai && pai->active())
                if (data::Field *f = pai->findField(r.conjunto))
                    ds = f->nestedDataSet();
            // Inserted even when null: the file has records of its own type, and the edits of the
            // other types have to be bound to nothing.
            m_registros.insert(r.tipo + u'.' + r.codigo, ds);
            // amounts as the screens show amounts
            if (ds)
                for (int i = 0; i < ds->fieldCount(); ++i)
                    if (ds->field(i)->dataType() == data::FieldType::Float)
                        ds->field(i)->setDisplayFormat(QStringLiteral("###,##0.00"));
        }
    // Counts through m_ligacoes in step with the loops, which must visit types, pages and codes in
    // the order of montaPaginasDeRegistros. The list of types here therefore repeats the order of
    // kAbas.
    int k = 0;
    for (const char *tipo : {"NOTFIS", "RELPEN", "PREFAT", "RELCON"})
        for (const Aba &aba : kAbas)
            if (QLatin1String(aba.tipo) == QLatin1String(tipo))
                for (const Pagina &p : aba.paginas)
                    for (const char *codigo : p.codigos) {
                        (void)codigo;
                        if (k >= m_ligacoes.size())
                            break;
                        Ligacao &lig = m_ligacoes[k++];
                        data::ClientDataSet *ds = m_registros.value(QLatin1String(tipo) + u'.' + lig.codigo);
                        // Cuts the prefix off the name: in "DBEdit_311_Chave" the prefix
                        // "DBEdit_311_" has 11 characters, which leaves the field Chave. It also
                        // runs with a null `ds`, so no edit keeps the dataset of the former tree.
                        for (ui::DBEdit *e : lig.edits)
                            e->setDataField(ds, e->objectName().mid(QStringLiteral("DBEdit_%1_").arg(lig.codigo).size()));
                        // a text field's first characters in sight, not its trailing blanks
                        if (ds) {
                            // Holds its own copy of the list of edits, because it runs later, when
                            // the loop's reference is gone.
                            const auto inicio = [edits = lig.edits] {
                                for (ui::DBEdit *e : edits)
                                    e->setCursorPosition(0);
                            };
                            // Queued so the cursor moves after the edits have taken the new
                            // record's text; setting the text would put it at the end again.
                            m_cursores << connect(ds, &data::ClientDataSet::scrolled, this, inicio, Qt::QueuedConnection)
                                       << connect(ds, &data::ClientDataSet::dataSetChanged, this, inicio, Qt::QueuedConnection);
                            // The tree was opened before these connections were made, so the first
                            // record needs its own call.
                            QTimer::singleShot(0, this, inicio);
                        }
                    }
}

// Searches by code alone, without the type. As "000" exists in several types, the first pass
// prefers the dataset that has rows, which is the loaded file's; the second accepts any match, so
// the result can be empty, closed or null. The dot in the suffix makes the whole code match.
data::ClientDataSet *TForm_Edi::registro(const QString &codigo) const
{
    for (auto it = m_registros.constBegin(); it != m_registros.constEnd(); ++it)
        if (it.key().endsWith(u'.' + codigo) && it.value() && it.value()->active() && !it.value()->isEmpty())
            return it.value();
    for (auto it = m_registros.constBegin(); it != m_registros.constEnd(); ++it)
        if (it.key().endsWith(u'.' + codigo))
            return it.value();
    return nullptr;
}

void TForm_Edi::mostraModo()
{
    m_modos->setCurrentIndex(ComboBox_Modo->currentIndex());
}

// Reloads the tree for the list's current row and binds the edits again. Whoever wants a certain
// file shown must position ClientDataSet_Consulta first.
void TForm_Edi::LeArquivoAtual()
{
    // Stays empty when the list is closed or has no row, and the read goes on with it so that a
    // tree shown earlier doesn't remain on screen.
    QString chave;
    if (ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty())
        chave = ClientDataSet_Consulta->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    try {
        ClientDataSet_Arquivo->close();
        ClientDataSet_Arquivo->setParam(QStringLiteral("P0"), chave);
        ClientDataSet_Arquivo->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Runs after a failed read too: the close has already taken the former nested datasets out of
    // use, and the edits must not stay tied to them.
    ligaRegistros();
}

void TForm_Edi::Importar()
{
    const QString nome = Edit_Arquivo->text().trimmed();
    if (nome.isEmpty()) {
        ui::showMessage(QStringLiteral("Informe qual é o arquivo que voce quer importar"));
        return;
    }
    QString linhas, erro;
    if (!leArquivoDaEstacao(nome, linhas, erro)) {
        ui::showMessage(texto("Arquivo com inconsistência") + erro);
        return;
    }
    QString chave, tipo, observacoes;
    shell::MostraProcessa(QStringLiteral("Aguarde...Importando o arquivo!"));
    try {
        // The two ref arguments are filled by the server during the call; `observacoes` brings
        // remarks on a file that was accepted, while a rejected one arrives as an exception.
        chave = m_edi->appServer()
                    .call(QStringLiteral("ImportarArquivoEdi"), {nome, linhas, remote::Arg::ref(tipo), remote::Arg::ref(observacoes)})
                    .toString();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(texto("Arquivo com inconsistência") + QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    // Cleared only after success, so a rejected file leaves its path in the edit for another
    // attempt.
    Edit_Arquivo->clear();
    ui::showMessage(texto("Gravação do Arquivo txt está Ok"));
    // The remarks come separated by line feeds, and the message window is given carriage returns,
    // as in the screen's other messages.
    if (!observacoes.isEmpty())
        ui::showMessage(observacoes.split(u'\n').join(u'\r'));
    // The new file becomes the current one: the list holds its day, positioned on it.
    try {
        ClientDataSet_Consulta->close();
        // The key starts with the day of the import: one starting with 05/03/2024 opens the list
        // of 5 March 2024 at midnight. The first ten characters must keep this form or the date is
        // invalid.
        ClientDataSet_Consulta->setParam(QStringLiteral("P0"), QDateTime(QDate::fromString(chave.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0)));
        ClientDataSet_Consulta->open();
        // Must come before LeArquivoAtual, which reads the key of the list's current row.
        ClientDataSet_Consulta->locate(QStringLiteral("Chave"), chave);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    LeArquivoAtual();
}

void TForm_Edi::Consultar()
{
    try {
        ClientDataSet_Consulta->close();
        // the day as the import stamps it: its midnight
        ClientDataSet_Consulta->setParam(QStringLiteral("P0"), QDateTime(DateEdit_Consulta->date(), QTime(0, 0)));
        ClientDataSet_Consulta->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        // Leaves the tree as it was, since without a list there is no row to choose a file from.
        return;
    }
    // An empty day is no error: after the message the read below still runs and replaces the tree
    // of the file shown before.
    if (ClientDataSet_Consulta->isEmpty())
        ui::showMessage(QStringLiteral("Não tem movimento nesta data"));
    LeArquivoAtual();
}

void TForm_Edi::Deletar()
{
    if (!ClientDataSet_Arquivo->active() || ClientDataSet_Arquivo->isEmpty())
        return;
    // Deletes the file whose tree is loaded, not the row selected in the list, which may have
    // moved on since. The key is copied because the dataset is closed before the method ends.
    const QString chave = ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    try {
        m_edi->appServer().call(QStringLiteral("ExcluirArquivoEdi"), {chave});
        // The list is refreshed only if it holds the deleted file; a list of another day has
        // nothing to update. The row it stands on afterwards is the file LeArquivoAtual shows
        // next.
        if (ClientDataSet_Consulta->active() && ClientDataSet_Consulta->locate(QStringLiteral("Chave"), chave))
            ClientDataSet_Consulta->refresh();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Also after a refusal, so the screen shows what the server has now.
    LeArquivoAtual();
}

// Receives the keys the focused control leaves unhandled. Anything not listed goes to QWidget, so
// its usual treatment isn't lost.
void TForm_Edi::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
    } else if (e->key() == Qt::Key_F8) {
        Deletar();
    } else if (e->key() == Qt::Key_F10) {
        if (ClientDataSet_Consulta->active())
            ClientDataSet_Consulta->prior();
    } else if (e->key() == Qt::Key_F11) {
        if (ClientDataSet_Consulta->active())
            ClientDataSet_Consulta->next();
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && DBGrid_Consulta->hasFocus()) {
        // Enter opens the file only with the focus on the day list; elsewhere the key passes on to
        // QWidget.
        LeArquivoAtual();
    } else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        // The hook may be unset, and then Ctrl+K does nothing.
        if (const auto &capture = ui::screenHooks().capture)
            capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
    } else {
        QWidget::keyPressEvent(e);
    }
}

void TForm_Edi::closeEvent(QCloseEvent *e)
{
    // The data module's EDI socket, which opening connected; a broker lent to the screen keeps its own.
    if (m_proprio && m_edi->connection() == shell::dmConexao().SocketConnection_Edi)
        try {
            m_edi->connection()->close();
        } catch (const std::exception &) {
            // a connection already gone closes as well
        }
    QWidget::closeEvent(e);
}

}  // namespace cv::edi
