/*
 * Lists NF-e XML files with the result of their check and turns the accepted ones into bills, one
 * after another. A folder or a choice of files ends in listaArquivos, which rebuilds m_arquivos;
 * the grid, the print and the saved file are all produced from that list through linhaDe, so they
 * show the same text. Importar walks the list, hands each pending file to m_importacao and
 * repaints after each one. The column table fixes the order of the cells, and code that treats
 * columns by index depends on it.
 */
#include "nfe/ImportaXML.h"

#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Padrao.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace cv::nfe {

namespace {

// One row describes a column for three outputs, each with its own width. Adding or moving a column
// means changing linhaDe too, as well as the index tests for right alignment in mostra and
// Imprimir.
struct Coluna {
    const char *titulo;
    int largura;      // pixels in the saved spreadsheet or page
    int naTela;       // pixels in the list: all of them fit the screen's minimum width
    // The nine widths add up to 277, which leaves 20 mm of the 297 mm page for the margins.
    double mm;        // on the printed page (landscape A4)
};
// The file name mostly repeats the key, so on the screen it gives its room to the result.
const Coluna kColunas[] = {
    {"Arquivo", 170, 85, 40}, {"Chave de Acesso", 340, 345, 62}, {"Remetente", 125, 140, 27}, {"Destinatário", 125, 140, 27},
    {"Número", 60, 50, 14}, {"Valor", 85, 75, 18}, {"Peso", 80, 70, 16}, {"Volumes", 60, 55, 12}, {"Resultado", 420, 100, 61},
};
// Wide enough for every column and some of the result beside the main window's menu at
// 1366x768; the dispatcher sizes a screen to its hint, so a resize() alone would be lost.
constexpr QSize kTamanhoMinimo(1110, 520);

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Gives the cells in the order of kColunas, one for each column. The result is always present,
// even for a file that could not be read.
QStringList linhaDe(const ArquivoDeNFe &a)
{
    const NFeRecebida &n = a.conferencia.nfe;
    // An empty key means no NF-e was read from the file. Its value, weight and volumes then stay
    // blank instead of showing as zeros that look like real data.
    const bool lida = !n.chave.isEmpty();
    return {QFileInfo(a.arquivo).fileName(),
            n.chave,
            lida ? shell::FormataDocumento(n.emitente.cnpj) : QString(),
            lida ? shell::FormataDocumento(n.destinatario.cnpj) : QString(),
            n.numero,
            lida ? text::formatFloat(u"###,##0.00", n.valorTotal) : QString(),
            lida ? text::formatFloat(u"###,##0.000", n.peso) : QString(),
            lida ? text::formatFloat(u"0", n.volumes) : QString(),
            a.resultado};
}

}  // namespace

// Null brokers are passed on as they are; m_importacao replaces them with the session's.
TForm_ImportaXML::TForm_ImportaXML(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                   remote::ConnectionBroker *faturamento, remote::ConnectionBroker *cadastro, QWidget *parent)
    : QWidget(parent), m_importacao(operacional, licenca, faturamento, cadastro)
{
    setObjectName(QStringLiteral("Form_ImportaXML"));
    setWindowTitle(QStringLiteral("Importação de NF-e (XML)"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *pasta = new QHBoxLayout;
    pasta->addWidget(new QLabel(QStringLiteral("Pasta dos XML:"), this));
    Edit_Pasta = new QLineEdit(pastaDosXmlRecebidos(), this);
    Edit_Pasta->setObjectName(QStringLiteral("Edit_Pasta"));
    pasta->addWidget(Edit_Pasta, 1);
    BitBtn_Pasta = botao(this, "BitBtn_Pasta", QStringLiteral("Escolher Pasta..."));
    BitBtn_Arquivos = botao(this, "BitBtn_Arquivos", QStringLiteral("Escolher Arquivos..."));
    pasta->addWidget(BitBtn_Pasta);
    pasta->addWidget(BitBtn_Arquivos);
    raiz->addLayout(pasta);

    Grid_Arquivos = new QTableWidget(0, int(std::size(kColunas)), this);
    Grid_Arquivos->setObjectName(QStringLiteral("Grid_Arquivos"));
    Grid_Arquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Arquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList titulos;
    for (const Coluna &c : kColunas)
        titulos << QString::fromUtf8(c.titulo);
    Grid_Arquivos->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        Grid_Arquivos->setColumnWidth(i, kColunas[i].naTela);
    Grid_Arquivos->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(Grid_Arquivos, 1);

    ProgressBar_Importacao = new QProgressBar(this);
    ProgressBar_Importacao->setObjectName(QStringLiteral("ProgressBar_Importacao"));
    ProgressBar_Importacao->setValue(0);
    raiz->addWidget(ProgressBar_Importacao);

    auto *barra = new QHBoxLayout;
    BitBtn_Importar = botao(this, "BitBtn_Importar", QStringLiteral("Importar"));
    BitBtn_Imprimir = botao(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Salvar = botao(this, "BitBtn_Salvar", QStringLiteral("Salvar"));
    BitBtn_Fechar = botao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addWidget(BitBtn_Importar);
    barra->addStretch(1);
    barra->addWidget(BitBtn_Imprimir);
    barra->addWidget(BitBtn_Salvar);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    setMinimumSize(kTamanhoMinimo);

    // The three choosers are stored as functions so that a caller can replace them. A cancelled
    // dialog gives an empty result, which the click handlers below take as nothing to do, so the
    // current list stays.
    escolhePasta = [this] {
        QFileDialog d(this, QStringLiteral("Pasta dos XML de NF-e"), os::dialogStartPath(Edit_Pasta->text()));
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        return ui::runModal(d) == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    escolheArquivos = [this] {
        QFileDialog d(this, QStringLiteral("Arquivos XML de NF-e"), os::dialogStartPath(Edit_Pasta->text()),
                      QStringLiteral("XML de NF-e (*.xml *.XML)"));
        d.setFileMode(QFileDialog::ExistingFiles);
        return ui::runModal(d) == QDialog::Accepted ? d.selectedFiles() : QStringList();
    };
    escolheArquivoParaSalvar = [this] {
        // The dialog comes as a pointer that this lambda owns and deletes once the name has been
        // read.
        std::unique_ptr<QFileDialog> d(shell::dmConexao().SaveDialog_Excel(this));
        return ui::runModal(*d) == QDialog::Accepted && !d->selectedFiles().isEmpty() ? d->selectedFiles().first() : QString();
    };

    connect(BitBtn_Pasta, &QPushButton::clicked, this, [this] {
        if (const QString p = escolhePasta(); !p.isEmpty())
            listaPasta(p);
    });
    connect(BitBtn_Arquivos, &QPushButton::clicked, this, [this] {
        if (const QStringList a = escolheArquivos(); !a.isEmpty())
            listaArquivos(a);
    });
    connect(Edit_Pasta, &QLineEdit::returnPressed, this, [this] { listaPasta(Edit_Pasta->text()); });
    connect(BitBtn_Importar, &QPushButton::clicked, this, &TForm_ImportaXML::Importar);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImportaXML::Imprimir);
    connect(BitBtn_Salvar, &QPushButton::clicked, this, [this] {
        if (const QString a = escolheArquivoParaSalvar(); !a.isEmpty())
            Salvar(a);
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // The starting folder is listed at once, so opening the screen already reads and checks each
    // XML file in it.
    listaPasta(Edit_Pasta->text());
}

TForm_ImportaXML::~TForm_ImportaXML() = default;

// Writes the folder back to the edit, so that the choosers start from the folder being shown.
void TForm_ImportaXML::listaPasta(const QString &pasta)
{
    Edit_Pasta->setText(pasta);
    listaArquivos(arquivosXmlDaPasta(pasta));
}

// Replaces the whole list, and with it the importado marks. A file imported earlier and listed
// again is pending once more; importa then refuses it because its key is already on a bill.
void TForm_ImportaXML::listaArquivos(const QStringList &arquivos)
{
    // The environment is taken once, so all the files of a listing are checked against the same
    // one.
    const QString tpAmb = tpAmbDoAmbiente(shell::Config().Ambiente);
    m_arquivos.clear();
    for (const QString &a : arquivos)
        m_arquivos << leArquivoDeNFe(a, tpAmb);
    ProgressBar_Importacao->setValue(0);
    mostra();
}

// Rebuilds each cell from m_arquivos. The table owns its items, and setItem deletes the one it
// replaces, so calling this repeatedly does not pile up items.
void TForm_ImportaXML::mostra()
{
    Grid_Arquivos->setRowCount(int(m_arquivos.size()));
    for (int l = 0; l < m_arquivos.size(); ++l) {
        const QStringList t = linhaDe(m_arquivos[l]);
        for (int c = 0; c < t.size(); ++c) {
            auto *item = new QTableWidgetItem(t[c]);
            // Columns 5 to 7 are value, weight and volumes, aligned right so that their digits
            // line up.
            if (c >= 5 && c <= 7)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // a long refusal reads whole over its narrow cell
            if (c == t.size() - 1 || c == 0)
                item->setToolTip(t[c]);
            Grid_Arquivos->setItem(l, c, item);
        }
    }
}

// Files already imported are skipped, so a second click retries just the ones that failed. The two
// totals cover this run alone: with five files of which two were imported before, two new
// successes and one failure report 2 and 1, while the bar still reaches 5.
void TForm_ImportaXML::Importar()
{
    // Returning here also keeps the progress bar from getting the range 0 to 0, which Qt draws as
    // a busy indicator.
    if (m_arquivos.isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum arquivo XML de NF-e na lista."));
        return;
    }
    ProgressBar_Importacao->setRange(0, int(m_arquivos.size()));
    ProgressBar_Importacao->setValue(0);
    // processEvents in the loop lets clicks through, so the button is disabled to keep a second
    // run from starting inside this one.
    BitBtn_Importar->setEnabled(false);
    int feitas = 0, falhas = 0;
    for (int i = 0; i < m_arquivos.size(); ++i) {
        ArquivoDeNFe &a = m_arquivos[i];
        if (!a.importado) {
            if (m_importacao.importa(a))
                ++feitas;
            else
                ++falhas;
        }
        ProgressBar_Importacao->setValue(i + 1);
        // Shown after each file, so the user sees each result as it comes; the event pass that
        // follows lets the window paint it.
        mostra();
        QApplication::processEvents();
    }
    BitBtn_Importar->setEnabled(true);
    ui::showMessage(QStringLiteral("Importação concluída: %1 conhecimento(s) gerado(s), %2 arquivo(s) não importado(s).")
                        .arg(text::formatFloat(u"0", feitas), text::formatFloat(u"0", falhas)));
}

// Builds the export from m_arquivos and not from the grid's cells, with the largura widths instead
// of those on the screen.
shell::GradeExportada TForm_ImportaXML::grade() const
{
    shell::GradeExportada g;
    g.titulo = windowTitle();
    for (const Coluna &c : kColunas)
        g.colunas << shell::GradeExportada::Coluna{QString::fromUtf8(c.titulo), c.largura};
    for (const ArquivoDeNFe &a : m_arquivos)
        g.linhas << linhaDe(a);
    return g;
}

// The extension picks the format, in either case: "lista.XLSX" becomes a spreadsheet and
// "lista.htm" an HTML page. The HTML writer returns its error as text, empty on success, while
// exceptions from either writer are caught below; both kinds are shown and give false.
bool TForm_ImportaXML::Salvar(const QString &arquivo)
{
    try {
        if (arquivo.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
            shell::GravaPlanilhaDaGrade(arquivo, grade());
        } else if (const QString erro = shell::GravaHtmlDaGrade(arquivo, grade(), QDate::currentDate(), shell::Config().Login);
                   !erro.isEmpty()) {
            ui::showMessage(erro);
            return false;
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TForm_ImportaXML::Imprimir()
{
    const shell::GradeExportada g = grade();
    data::DataPacket linhas;
    // The fields are named C0 to C8 after the column index, and the detail band further down binds
    // to them by the same names.
    for (int c = 0; c < int(std::size(kColunas)); ++c)
        linhas.fields << data::FieldDef{QStringLiteral("C%1").arg(c), data::FieldType::String, 250};
    for (const QStringList &l : g.linhas) {
        data::Row r;
        for (const QString &t : l)
            r << t;
        // a file name has no blanks to wrap at: it breaks where its column ends
        QString nome = l.value(0);
        // A break goes in after each 30 characters; the step is 31 because the inserted break
        // takes a position itself. A name of 70 characters breaks at 30 and 61 and prints as lines
        // of 30, 30 and 10, while one of exactly 30 is left whole.
        for (qsizetype i = 30; i < nome.size(); i += 31)
            nome.insert(i, u'\n');
        r[0] = nome;
        linhas.rows << r;
    }
    print::PacketRowSource fonte(linhas);
    print::Report r;
    r.setup = print::PageSetup::a4(true);
    r.setup.title = g.titulo;
    // The report receives the address of a local, so fonte must stay alive until preview returns.
    r.setData(&fonte);
    r.setClock(QDateTime::currentDateTime());
    print::FontSpec titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    print::FontSpec pequena;
    pequena.pointSize = 7;
    print::FontSpec cabecalho = pequena;
    cabecalho.bold = true;
    r.pageHeader = print::Band(print::BandType::PageHeader, 12);
    // Title and company start at the left edge; page number and date sit at 250 with a width of
    // 27, ending at 277 where the last column ends.
    r.pageHeader.items = {print::ReportItem::label(QString(), QRectF(0, 0, 200, 6), g.titulo, titulo),
                          print::ReportItem::label(QString(), QRectF(0, 6, 200, 5), shell::Config().RazaoSocial, pequena),
                          print::ReportItem::systemData(QStringLiteral("Pagina"), QRectF(250, 0, 27, 5), print::SystemData::PageNumber,
                                                        QStringLiteral("Página ")),
                          print::ReportItem::systemData(QStringLiteral("Data"), QRectF(250, 5, 27, 5), print::SystemData::Date)};
    r.columnHeader = print::Band(print::BandType::ColumnHeader, 6);
    // Each row has the same height, 11, with fields of 10 in which long text wraps.
    r.detail = print::Band(print::BandType::Detail, 11);
    double x = 0;
    // x holds the left edge of the current column. Each field is 1 mm narrower than its column,
    // which keeps neighbours apart: column 0 covers 0 to 39 and column 1 starts at 40.
    for (int c = 0; c < int(std::size(kColunas)); ++c) {
        r.columnHeader.items << print::ReportItem::label(QString(), QRectF(x, 1, kColunas[c].mm - 1, 4), QString::fromUtf8(kColunas[c].titulo),
                                                         cabecalho);
        print::ReportItem campo = print::ReportItem::dataField(QStringLiteral("C%1").arg(c), QRectF(x, 0.5, kColunas[c].mm - 1, 10),
                                                               QStringLiteral("C%1").arg(c), QString(), pequena);
        campo.wordWrap = true;
        if (c >= 5 && c <= 7)
            campo.align = Qt::AlignRight | Qt::AlignTop;
        r.detail.items << campo;
        x += kColunas[c].mm;
    }
    // After the loop x is the sum of all the widths, so the rule runs under the whole header.
    r.columnHeader.items << print::ReportItem::line(QRectF(0, 5.5, x, 0));
    r.preview();
}

// The factory passes no brokers, so a screen opened from the registry works with the session's.
void registraTelaDeImportacao()
{
    ui::registerScreen(QStringLiteral("TForm_ImportaXML"), [] { return new TForm_ImportaXML; });
}

}  // namespace cv::nfe
