/*
 * Builds address labels in code and prints them from rows read from the server. A reader object
 * queries one sender or one store into a packet, and printing lays the matching design over that
 * packet, so each read must come before its print. The window keeps the list of stores of the last
 * consulted campaign, shown row for row in its grid, and uses it to compute the total and to
 * choose what to print. For every store it prints, the address is read again from the server; the
 * grid supplies only the keys. Remote errors pass through the readers and are shown by the window.
 */
#include "sales/campaigns/EtiquetasDaCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::Param;
namespace sql = consultas;

namespace {

// The designs were drawn in inches on Letter paper.
constexpr double Polegada = 25.4;
constexpr double mm(double polegadas) { return polegadas * Polegada; }
// Takes all four values in inches and gives millimetres, which is why alturaDaLinha also answers
// in inches: a 16 point line is 16 * 1.2 / 72 = 0.267 in, converted here to about 6.8 mm.
QRectF emPolegadas(double x, double y, double w, double h) { return {mm(x), mm(y), mm(w), mm(h)}; }

// Box and rule are 3 points wide.
constexpr double TracoMm = 3 * Polegada / 72;

// A text item one line of its font high.
double alturaDaLinha(double pontos) { return pontos * 1.2 / 72; }

print::FontSpec fonteDosCampos()
{
    print::FontSpec f;
    f.family = u8("Courier New");
    f.pointSize = 16;
    f.bold = true;
    return f;
}

print::FontSpec fonteDoRotulo()
{
    print::FontSpec f;
    f.family = u8("Arial");
    f.pointSize = 9;
    return f;
}

// Fixed-width columns come padded: the blanks would push a right-aligned number off its edge.
data::DataPacket aparado(data::DataPacket p)
{
    // Works on its own copy of the packet, so the caller's rows stay as read. Values that are not
    // strings keep their type; only text is rewritten, with blanks removed at both ends.
    for (data::Row &r : p.rows)
        for (QVariant &v : r)
            if (v.typeId() == QMetaType::QString)
                v = v.toString().trimmed();
    return p;
}

} // namespace

std::unique_ptr<print::Report> desenhoDaEtiqueta(char tipo)
{
    // Any letter other than 'D' yields the sender design. The choice decides the caption and
    // whether the store number is added; everything else is common to both.
    const bool destino = tipo == 'D';
    auto rep = std::make_unique<print::Report>();
    rep->setup = print::PageSetup::letter();
    rep->setup.title = u8("Impressão de Etiquetas");
    // the region of the page that holds the band: left 1.51, top 0, 3.96 by 2.93
    constexpr double esquerda = 1.51, largura = 3.96, altura = 2.93;
    // The margins are what is left of 8.5 by 11 inches around the region: right 8.5 - 1.51 - 3.96
    // = 3.03 in, bottom 11 - 2.93 = 8.07 in. The region is 2.93 in high and the band 2.02, so a
    // second label does not fit under the first.
    rep->setup.marginsMm = QMarginsF(mm(esquerda), 0, mm(8.5 - esquerda - largura), mm(11 - altura));
    rep->printIfEmpty = false;
    // Replaces the whole band, so it has to come before any item is added; items put in earlier
    // would be lost with the old band.
    rep->detail = print::Band(print::BandType::Detail, mm(2.02));
    rep->detail.name = u8("DataBand_Etiqueta");
    QList<print::ReportItem> &itens = rep->detail.items;
    // Item positions are relative to the band. The box ends at 0.02 + 1.96 = 1.98 in, just inside
    // the band's 2.02.
    itens << print::ReportItem::box(emPolegadas(0.03, 0.02, 3.89, 1.96), TracoMm);
    // last() names the item just appended, so each name line must stay directly under its own
    // append.
    itens.last().name = u8("Rectangle_Etiqueta");
    // The rule at 0.47 in runs between the name, whose line ends at 0.19 + 0.267 = 0.457, and the
    // address row starting at 0.59. A larger field font would make the name touch it.
    itens << print::ReportItem::line(emPolegadas(0.04, 0.47, 3.88, 0), TracoMm);
    itens.last().name = u8("HLine_Etiqueta");
    itens << print::ReportItem::label(u8("Text_Tipo"), emPolegadas(0.08, 0.06, 1.25, alturaDaLinha(9)),
                                      destino ? u8("DESTINATÁRIO") : u8("REMETENTE"), fonteDoRotulo());
    struct Campo {
        const char *nome;
        double x, y, w;
        Qt::Alignment alinhamento;
    };
    // Positions and widths in inches. The right-aligned fields share one right edge with the
    // full-width ones: 3.11 + 0.71, 3.19 + 0.63 and 0.14 + 3.68 all give 3.82.
    QList<Campo> campos{{"RazaoSocial", 0.14, 0.19, 3.68, Qt::AlignLeft},   {"TipoDeEndereco", 0.14, 0.59, 0.71, Qt::AlignLeft},
                        {"Endereco", 0.86, 0.59, 2.11, Qt::AlignHCenter},   {"Numero", 3.11, 0.59, 0.71, Qt::AlignRight},
                        {"Bairro", 0.14, 0.90, 3.68, Qt::AlignLeft},        {"Cidade", 0.14, 1.24, 2.96, Qt::AlignLeft},
                        {"Uf", 3.19, 1.24, 0.63, Qt::AlignRight},           {"Cep", 0.14, 1.55, 1.13, Qt::AlignLeft}};
    if (destino) {
        itens << print::ReportItem::label(u8("Text_Loja"), emPolegadas(1.83, 1.62, 0.65, alturaDaLinha(9)), u8("LOJA Nº "), fonteDoRotulo());
        // Must be appended before the loop below, which turns the list into items. The field
        // starts under the caption's area, but being right-aligned to 3.82 it leaves a short
        // number clear of the caption.
        campos.append({"NumeroDaLoja", 2.04, 1.55, 1.78, Qt::AlignRight});
    }
    for (const Campo &c : campos) {
        // The same name serves as item name and as data column, so every entry of the list has to
        // match a column returned by the query behind the label.
        print::ReportItem i = print::ReportItem::dataField(QLatin1String(c.nome), emPolegadas(c.x, c.y, c.w, alturaDaLinha(16)),
                                                           QLatin1String(c.nome), QString(), fonteDosCampos());
        i.align = c.alinhamento | Qt::AlignTop;
        itens << i;
    }
    return rep;
}

TForm_ImpressaoDeEtiquetasVRK::TForm_ImpressaoDeEtiquetasVRK(remote::ConnectionBroker *operacional, QObject *parent)
    : QObject(parent), m_operacional(operacional)
{
    setObjectName(u8("Form_ImpressaoDeEtiquetasVRK"));
}

bool TForm_ImpressaoDeEtiquetasVRK::LeRemetente(const QString &filial)
{
    // Each read replaces the packet of the previous one, also when no row is found, so a later
    // print cannot use an older sender. If the query throws, the assignment does not happen and
    // the earlier packet remains.
    ClientDataSet_Remetente = aparado(registers::consulta(m_operacional, QLatin1String(sql::RemetenteDaEtiqueta), {Param{u8("Filial"), filial.trimmed()}}));
    return !ClientDataSet_Remetente.rows.isEmpty();
}

bool TForm_ImpressaoDeEtiquetasVRK::LeDestino(const QString &filial, const QString &campanha, const QString &cnpjDestinatario)
{
    ClientDataSet_Destino = aparado(registers::consulta(m_operacional, QLatin1String(sql::DestinoDaEtiqueta),
                                                        {Param{u8("Filial"), filial.trimmed()}, Param{u8("CodigoDaCampanha"), campanha.trimmed()},
                                                         Param{u8("CnpjDestinatario"), cnpjDestinatario.trimmed()}}));
    return !ClientDataSet_Destino.rows.isEmpty();
}

bool TForm_ImpressaoDeEtiquetasVRK::imprime(char tipo, const data::DataPacket &dados, int copias)
{
    // Guards both print methods: nothing read, or a count of zero or less, ends here with false
    // before a design is built.
    if (dados.rows.isEmpty() || copias <= 0)
        return false;
    const std::unique_ptr<print::Report> rep = desenhoDaEtiqueta(tipo);
    rep->setup.copies = copias;
    // The report is given a pointer to this local, so it must stay in scope until print() has
    // returned.
    print::PacketRowSource linhas(dados);
    rep->setData(&linhas);
    return rep->print();
}

bool TForm_ImpressaoDeEtiquetasVRK::ImprimeRemetente(int copias) { return imprime('R', ClientDataSet_Remetente, copias); }

bool TForm_ImpressaoDeEtiquetasVRK::ImprimeDestino(int copias) { return imprime('D', ClientDataSet_Destino, copias); }

bool ImprimeEtiquetaDeCampanha(remote::ConnectionBroker *operacional, const QString &Filial, const QString &CodigoDaCampanha,
                               const QString &CnpjDestinatario, int Copias, const QString &Tipo)
{
    // The reader lives only for this call. Printing is attempted only if the read found a row, and
    // a Tipo other than exactly "R" or "D" returns false without any query. A RemoteError is left
    // to the caller.
    TForm_ImpressaoDeEtiquetasVRK janela(operacional);
    if (Tipo == QLatin1String("R"))
        return janela.LeRemetente(Filial) && janela.ImprimeRemetente(Copias);
    if (Tipo == QLatin1String("D"))
        return janela.LeDestino(Filial, CodigoDaCampanha, CnpjDestinatario) && janela.ImprimeDestino(Copias);
    return false;
}

namespace {

QLineEdit *campoSoLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm_ImpressaoEtiquetaVrk::TForm_ImpressaoEtiquetaVrk(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    setObjectName(u8("Form_ImpressaoEtiquetaVrk"));
    setWindowTitle(u8("Impressão de Etiquetas"));
    // The window deletes itself when closed, so it must be created with new, and pointers to it or
    // its fields are invalid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Imprimir = botaoDaBarra(barra, "ToolButton_Imprimir", "   Imprimir Etiqueta", [this] { Imprimir(); });
    botaoDaBarra(barra, "ToolButton_Configurar", "Configurar Impressora", [this] { shell::ConfiguraImpressora(this); });
    botaoDaBarra(barra, "ToolButton_Ajuda", "Ajuda", [] {})->setEnabled(false);
    botaoDaBarra(barra, "ToolButton_Fechar", "Fechar", [this] { close(); });
    v->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u8("PageControl"));
    auto *remetente = new QWidget(PageControl);
    auto *f = new QFormLayout(remetente);
    Edit_NomeFantasia = campoSoLeitura(remetente, "Edit_NomeFantasia");
    Edit_Endereco = campoSoLeitura(remetente, "Edit_Endereco");
    Edit_Bairro = campoSoLeitura(remetente, "Edit_Bairro");
    Edit_Cidade = campoSoLeitura(remetente, "Edit_Cidade");
    Edit_Cep = campoSoLeitura(remetente, "Edit_Cep");
    Edit_Quantidade = new QLineEdit(u8("1"), remetente);
    Edit_Quantidade->setObjectName(u8("Edit_Quantidade"));
    Edit_Quantidade->setMaximumWidth(80);
    f->addRow(u8("Nome"), Edit_NomeFantasia);
    f->addRow(u8("Endereço"), Edit_Endereco);
    f->addRow(u8("Bairro"), Edit_Bairro);
    f->addRow(u8("Cidade"), Edit_Cidade);
    f->addRow(u8("Cep"), Edit_Cep);
    f->addRow(u8("Qauntidade Etiqueta"), Edit_Quantidade);
    PageControl->addTab(remetente, u8("Remetente"));

    auto *destino = new QWidget(PageControl);
    auto *d = new QVBoxLayout(destino);
    // Fills in Edit_CodigoDaCampanha and Button_Consultar, which are null until then; the connect
    // further down depends on this having run.
    d->addLayout(linhaDaConsulta(destino, "Código Campanha", Edit_CodigoDaCampanha, Button_Consultar));
    DBGrid_Lojas = new QTableWidget(0, 8, destino);
    DBGrid_Lojas->setObjectName(u8("DBGrid_Lojas"));
    DBGrid_Lojas->setHorizontalHeaderLabels({u8("R Social"), u8("Tipo"), u8("Endereço"), u8("Numero"), u8("Bairro"), u8("Cidade"), u8("Uf"), u8("Cep")});
    DBGrid_Lojas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Lojas->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Lojas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Lojas->verticalHeader()->hide();
    // The first element spells out std::pair so that the list's type can be deduced; the remaining
    // braces then convert to it.
    for (const auto &[coluna, largura] : {std::pair{0, 260}, {1, 60}, {2, 220}, {3, 60}, {4, 140}, {5, 140}, {6, 30}, {7, 80}})
        DBGrid_Lojas->setColumnWidth(coluna, largura);
    d->addWidget(DBGrid_Lojas, 1);
    auto *rodape = new QHBoxLayout;
    Edit_QtdePorLoja = new QLineEdit(u8("1"), destino);
    Edit_QtdePorLoja->setObjectName(u8("Edit_QtdePorLoja"));
    Edit_QtdePorLoja->setMaximumWidth(80);
    Edit_TotalEtiquetas = campoSoLeitura(destino, "Edit_TotalEtiquetas");
    Edit_TotalEtiquetas->setMaximumWidth(100);
    rodape->addWidget(new QLabel(u8("Qtde Etiq. p/Loja"), destino));
    rodape->addWidget(Edit_QtdePorLoja);
    rodape->addSpacing(24);
    rodape->addWidget(new QLabel(u8("Total Etiq."), destino));
    rodape->addWidget(Edit_TotalEtiquetas);
    rodape->addStretch(1);
    d->addLayout(rodape);
    PageControl->addTab(destino, u8("Destinatário"));
    v->addWidget(PageControl, 1);

    connect(Button_Consultar, &QPushButton::clicked, this, [this] { Consultar(); });
    ui::onFieldExit(Edit_QtdePorLoja, [this] { QtdePorLojaSaiu(); });
    teclasDaTela(this, nullptr);

    // The sender is read once, for display only; Imprimir reads it again. If the branch is not
    // found or the server fails, the fields stay blank and the window still opens, with the tab
    // keeping its plain title.
    try {
        TForm_ImpressaoDeEtiquetasVRK dados(m_operacional);
        if (dados.LeRemetente(shell::Config().Filial)) {
            const data::DataPacket &p = dados.ClientDataSet_Remetente;
            const auto campo = [&p](const char *nome) { return p.rows.first().value(p.indexOf(QLatin1String(nome))).toString(); };
            PageControl->setTabText(0, campo("NomeFantasia"));
            Edit_NomeFantasia->setText(campo("NomeFantasia"));
            // simplified() closes the gaps left by empty parts: "RUA", "" and "10" become "RUA 10"
            // with one blank.
            Edit_Endereco->setText(QStringList{campo("TipoDeEndereco"), campo("Endereco"), campo("Numero")}.join(u' ').simplified());
            Edit_Bairro->setText(campo("Bairro"));
            Edit_Cidade->setText(QStringList{campo("Cidade"), campo("Uf")}.join(u' ').simplified());
            Edit_Cep->setText(campo("Cep"));
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    setMinimumSize(900, 480);   // the stores grid with its eight columns
}

int TForm_ImpressaoEtiquetaVrk::quantidade(const QLineEdit *campo) const
{
    // Empty text, letters, decimals and numbers too large for an int all count as 0. A negative
    // number comes through unchanged, so code that prints has to test for <= 0, not just for 0.
    bool ok = false;
    const int n = campo->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

void TForm_ImpressaoEtiquetaVrk::Consultar()
{
    if (Edit_CodigoDaCampanha->text().trimmed().isEmpty() || !numeroDaCampanha(Edit_CodigoDaCampanha, u8("Digite somente Número...")))
        return;
    // Filled apart from m_lojas, so a failed query leaves the previous list and grid together as
    // they were.
    data::DataPacket p;
    try {
        p = registers::consulta(m_operacional, QLatin1String(sql::LojasDaEtiqueta),
                                {Param{u8("Filial"), shell::Config().Filial.trimmed()}, Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text()}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // the campaign's outer join gives one empty row when it has no store: nothing to label there
    const int cnpj = p.indexOf(u8("CnpjDestinatario"));
    // The test trims for itself because the rows are still padded here; a CNPJ made only of blanks
    // counts as missing.
    p.rows.removeIf([cnpj](const data::Row &r) { return r.value(cnpj).toString().trimmed().isEmpty(); });
    // Grid row n must stay row n of m_lojas, since Imprimir uses the grid's current row as an
    // index into it. Sorting or filtering the grid alone would print other stores.
    m_lojas = aparado(p);
    DBGrid_Lojas->setRowCount(0);
    // Same order and number as the grid's header labels; a column added here also needs the
    // header, the column count and the loop limit changed.
    const char *colunas[] = {"RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"};
    for (const data::Row &r : m_lojas.rows) {
        const int linha = DBGrid_Lojas->rowCount();
        DBGrid_Lojas->insertRow(linha);
        for (int c = 0; c < 8; ++c)
            DBGrid_Lojas->setItem(linha, c, new QTableWidgetItem(r.value(m_lojas.indexOf(QLatin1String(colunas[c]))).toString()));
    }
    if (m_lojas.rows.isEmpty())
        ui::showMessage(u8("Campanha não Cadsatrada!"));
    else
        DBGrid_Lojas->setCurrentCell(0, 0);
    // Recomputed after every successful query, so an empty result brings the total to 0.
    QtdePorLojaSaiu();
}

void TForm_ImpressaoEtiquetaVrk::QtdePorLojaSaiu()
{
    // Widened before multiplying, so a large quantity does not overflow int. With 3 copies and 12
    // stores it shows 36, counting the whole list wherever the cursor is.
    Edit_TotalEtiquetas->setText(QString::number(qsizetype(quantidade(Edit_QtdePorLoja)) * m_lojas.rows.size()));
}

int TForm_ImpressaoEtiquetaVrk::Imprimir()
{
    int impressas = 0;
    try {
        if (PageControl->currentIndex() == 0) {
            const int n = quantidade(Edit_Quantidade);
            if (n <= 0) {
                ui::showMessage(u8("Digite uma Quantidade de Etiqueta Correta..."));
                Edit_Quantidade->setText(u8("1"));
                Edit_Quantidade->setFocus();
                return 0;
            }
            // Counts jobs, not copies: five copies of the sender label still return 1.
            return ImprimeEtiquetaDeCampanha(m_operacional, shell::Config().Filial, QString(), QString(), n, u8("R")) ? 1 : 0;
        }
        if (m_lojas.rows.isEmpty()) {
            ui::showMessage(u8("Não há Etiqueta para ser Impressa..."));
            return 0;
        }
        const int copias = quantidade(Edit_QtdePorLoja);
        // One reader serves all stores; each LeDestino replaces the packet that the ImprimeDestino
        // right after it prints.
        TForm_ImpressaoDeEtiquetasVRK janela(m_operacional);
        const int filial = m_lojas.indexOf(u8("Filial")), campanha = m_lojas.indexOf(u8("CodigoDaCampanha")),
                  cnpj = m_lojas.indexOf(u8("CnpjDestinatario"));
        // currentRow() is -1 when no cell is current, which max turns into the first store. With
        // 12 stores and the cursor on index 4, rows 4 to 11 are printed, at most eight jobs. A
        // store that is not found or does not print is passed over and the loop goes on.
        for (qsizetype r = std::max(DBGrid_Lojas->currentRow(), 0); r < m_lojas.rows.size(); ++r) {
            const data::Row &l = m_lojas.rows.at(r);
            if (janela.LeDestino(l.value(filial).toString(), l.value(campanha).toString(), l.value(cnpj).toString()) &&
                janela.ImprimeDestino(copias))
                ++impressas;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Reached after a remote error too, so the result still counts the labels sent before the
    // failure.
    return impressas;
}

} // namespace cv::sales
