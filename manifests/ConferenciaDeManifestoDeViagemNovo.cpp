/*
 * Adds delivery and series filters to the shared check screen and shows each manifest's listing as
 * a graphic report in a preview. The base class does the search and picks the rows; imprime then
 * queries the bills of one manifest, sums their weight, has montaRelatorioDaConferencia lay out
 * the bands and opens the preview. The layout holds expressions that are worked out against the
 * row source, so the bill data set has to stay open until the preview call returns. Screens are
 * made through the factories registered at the end.
 */
#include "manifests/ConferenciaDeManifestoDeViagemNovo.h"

#include "manifests/ControlesDaViagem.h"
#include "manifests/ListagemDeConferencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace cv::manifests {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

// Runs after the base constructor, so the row returned by linhaDeEscolhas already has its place in
// the window and just needs filling.
TForm_ConferenciaDeManifestoDeViagemNovo::TForm_ConferenciaDeManifestoDeViagemNovo(remote::ConnectionBroker *operacional,
                                                                                   QWidget *parent)
    : BaseDaConferenciaDeManifesto("Form_ConferenciaDeManifestoDeViagemNovo", operacional, parent)
{
    QHBoxLayout *l = linhaDeEscolhas();
    l->addWidget(new QLabel(QStringLiteral("Data de Entrega"), this));
    ComboBox_Entregues = nomeado(new QComboBox(this), "ComboBox_Entregues");
    // The order matters: imprime goes by index, with 1 for delivered, 2 for not delivered and
    // anything else for all.
    ComboBox_Entregues->addItems({QStringLiteral("TODOS"), QStringLiteral("ENTREGUES"), QString::fromUtf8("NÃO ENTREGUES")});
    l->addWidget(ComboBox_Entregues);
    l->addWidget(new QLabel(QString::fromUtf8("Série"), this));
    CheckListBox_Serie = nomeado(new QListWidget(this), "CheckListBox_Serie");
    CheckListBox_Serie->setFlow(QListView::LeftToRight);
    CheckListBox_Serie->setWrapping(true);
    CheckListBox_Serie->setGridSize(QSize(90, 20));  // four columns
    CheckListBox_Serie->setMaximumSize(380, 48);
    l->addWidget(CheckListBox_Serie);
    CheckBox_Todos = nomeado(new QCheckBox(QStringLiteral("Todas"), this), "CheckBox_Todos");
    l->addWidget(CheckBox_Todos);
    l->addStretch();
    // The item's text is the series value itself, since seriesMarcadas hands the captions to the
    // query. It starts checked so that printing works without touching the list.
    auto *via = new QListWidgetItem(QStringLiteral("VIA"), CheckListBox_Serie);
    via->setFlags(via->flags() | Qt::ItemIsUserCheckable);
    via->setCheckState(Qt::Checked);
    CheckBox_Todos->setChecked(true);
    // Tied to clicked, which Qt emits for the user's click but not for setChecked; a change made
    // by code leaves the series as they are.
    connect(CheckBox_Todos, &QCheckBox::clicked, this, [this](bool marcado) {
        for (int i = 0; i < CheckListBox_Serie->count(); ++i)
            CheckListBox_Serie->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    });
}

// The column is hidden in the view alone, so campo still reads the trip number for the query and
// the messages. Columns count from 0, so 1 is the second one, and a new column placed before it
// would shift what gets hidden. The name test is case-sensitive.
void TForm_ConferenciaDeManifestoDeViagemNovo::showEvent(QShowEvent *e)
{
    BaseDaConferenciaDeManifesto::showEvent(e);
    if (shell::Config().NomeFantasia.contains(QLatin1String("PORVENDIL")))
        DBGrid_Manifesto->setColumnHidden(1, true);  // "Viagem"
}

// Gives the captions of the checked items in list order, or an empty list when none is checked,
// which imprime refuses.
QStringList TForm_ConferenciaDeManifestoDeViagemNovo::seriesMarcadas() const
{
    QStringList s;
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            s.append(CheckListBox_Serie->item(i)->text());
    return s;
}

// Lays out the whole report without touching the screen or a data set: the heading and the total
// come in as values, and the detail cells are expressions evaluated later for each row. The bands
// share a width of 190: the last column ends at 165 + 25, and the page number at 150 + 40.
void montaRelatorioDaConferencia(print::Report &r, const CabecalhoDaConferencia &cab, double totalDoPeso)
{
    r.setup = print::PageSetup::a4(false);
    r.setup.title = QStringLiteral("Listagem de Conferencia do Manifesto");
    const FontSpec normal{QStringLiteral("Arial"), 9};
    // Each font is a copy of an earlier one with one change, so the order counts: the title and
    // column heading fonts are bold because they are copied after bold is set.
    FontSpec negrito = normal;
    negrito.bold = true;
    FontSpec titulo = negrito;
    titulo.pointSize = 14;
    FontSpec cabecalho = negrito;
    cabecalho.underline = true;
    const FontSpec pequena{QStringLiteral("Arial"), 7};

    Band t(BandType::Title, 37);
    ReportItem moldura = ReportItem::box(QRectF(0, 0, 190, 8));
    t.items.append(moldura);
    ReportItem nome = ReportItem::label(QStringLiteral("Titulo"), QRectF(0, 1, 190, 7),
                                        QStringLiteral("Listagem de Conferencia do Manifesto"), titulo);
    nome.align = Qt::AlignHCenter | Qt::AlignTop;
    t.items.append(nome);
    // Adds a bold label 40 wide and its value 55 wide. A pair at x = 0 thus ends at 95, exactly
    // where the right-hand pair begins, and that one ends at 190. The last line, at y = 30 and 5
    // high, ends at 35, inside the band's 37.
    auto par = [&t, &negrito, &normal](const QString &rotulo, const QString &valor, double x, double y) {
        t.items.append(ReportItem::label(rotulo, QRectF(x, y, 40, 5), rotulo, negrito));
        t.items.append(ReportItem::label(rotulo + QStringLiteral("Valor"), QRectF(x + 40, y, 55, 5), valor, normal));
    };
    par(QStringLiteral("Empresa:"), cab.razaoSocial.trimmed() + QStringLiteral(" - ") + cab.sigla.trimmed(), 0, 10);
    par(QStringLiteral("Manifesto:"), cab.manifesto, 0, 15);
    par(QStringLiteral("Origem:"), cab.siglaOrigem, 0, 20);
    par(QStringLiteral("Destino:"), cab.siglaDestino, 95, 20);
    par(QString::fromUtf8("Emissão do Manifesto:"), cab.emissao, 0, 25);
    par(QString::fromUtf8("Previsão de Chegada:"), cab.previsaoDeChegada, 95, 25);
    par(QStringLiteral("Motorista:"), cab.motorista, 0, 30);
    par(QString::fromUtf8("Veículo:"), cab.placa, 95, 30);
    // The band is copied into the report here, so pairs added to t after this point would not be
    // printed.
    r.titles = {t};

    struct Coluna {
        const char *titulo;
        double x, largura;
    };
    // One table places both the headings and the detail cells, which pick their column by index; a
    // column inserted in the middle shifts every index after it. Weight ends at 134 + 16 = 150 and
    // the invoice starts at 153, a gap that keeps the right-aligned figures off the invoice
    // number.
    const Coluna colunas[] = {{"Conhecimento", 0, 28},   {"Remetente", 28, 30},   {"Destinatario", 58, 30},
                              {"Cidade", 88, 28},        {"Data De Entrega", 116, 18}, {"Peso", 134, 16},
                              {"Nota", 153, 12},         {"Ocorrencia", 165, 25}};
    r.columnHeader = Band(BandType::ColumnHeader, 6);
    for (const Coluna &c : colunas) {
        ReportItem i = ReportItem::label(QString::fromUtf8(c.titulo), QRectF(c.x, 0, c.largura, 5), QString::fromUtf8(c.titulo), cabecalho);
        // The weight column is recognised by its position, so moving it in the table means
        // changing this number too.
        if (c.x == 134)
            i.align = Qt::AlignRight | Qt::AlignTop;
        r.columnHeader.items.append(i);
    }

    // Starts from an empty label and turns it into a cell whose text comes from f for the row
    // being printed. f outlives this function, which is why the cells below capture texto by
    // value; a reference would dangle by the time the report is drawn.
    auto expressao = [&pequena](const QString &nome, const Coluna &c, std::function<QString(const print::RowSource *)> f) {
        ReportItem i = ReportItem::label(nome, QRectF(c.x, 0, c.largura, 4), QString(), pequena);
        i.kind = ReportItem::Kind::Expression;
        i.expression = std::move(f);
        return i;
    };
    auto texto = [](const print::RowSource *s, const char *campo) { return s->value(QLatin1String(campo)).toString().trimmed(); };
    r.detail = Band(BandType::Detail, 4);
    r.detail.items = {
        expressao(QStringLiteral("Conhecimento"), colunas[0],
                  [texto](const print::RowSource *s) {
                      return texto(s, "filialconhecimento") + QStringLiteral(" - ") + texto(s, "conhecimento") + QLatin1Char(' ') +
                             texto(s, "ciffob");
                  }),
        expressao(QStringLiteral("Remetente"), colunas[1], [texto](const print::RowSource *s) { return texto(s, "remetente"); }),
        expressao(QStringLiteral("Destinatario"), colunas[2], [texto](const print::RowSource *s) { return texto(s, "destinatario"); }),
        expressao(QStringLiteral("Cidade"), colunas[3],
                  [texto](const print::RowSource *s) { return texto(s, "cidade") + QStringLiteral(" - ") + texto(s, "uf"); }),
        expressao(QStringLiteral("Entrega"), colunas[4],
                  [](const print::RowSource *s) {
                      const QVariant v = s->value(QStringLiteral("datadeentrega"));
                      // A null or invalid delivery date prints a dash, so an undelivered bill does
                      // not show an empty cell or a false date.
                      return v.isNull() || !v.toDateTime().isValid() ? QStringLiteral(" - ") : print::displayText(v, QStringLiteral("dd/mm/yyyy"));
                  }),
        expressao(QStringLiteral("Peso"), colunas[5],
                  [](const print::RowSource *s) { return print::displayText(s->value(QStringLiteral("peso")).toDouble(), QStringLiteral("#,##0.00")); }),
        expressao(QStringLiteral("Nota"), colunas[6], [texto](const print::RowSource *s) { return texto(s, "notafiscal"); }),
        expressao(QStringLiteral("Ocorrencia"), colunas[7],
                  [texto](const print::RowSource *s) {
                      return ocorrenciaDaConferencia(s->value(QStringLiteral("datadaocorrencia")), texto(s, "ocorrencia"));
                  }),
    };
    // Index 5 is the weight cell in the list above and must follow it if the order changes.
    r.detail.items[5].align = Qt::AlignRight | Qt::AlignTop;

    r.summary = Band(BandType::Summary, 6);
    r.summary.items.append(ReportItem::label(QStringLiteral("TotalGeral"), QRectF(100, 1, 30, 5), QStringLiteral("Total Geral:"), negrito));
    // Ends at 130 + 20 = 150, the same right edge as the weight column, so the total lines up
    // under the figures it sums. Its text is fixed now, from the sum the caller made beforehand.
    ReportItem total = ReportItem::label(QStringLiteral("SomaDoPeso"), QRectF(130, 1, 20, 5), QString(), negrito);
    total.align = Qt::AlignRight | Qt::AlignTop;
    total.text = print::displayText(totalDoPeso, QStringLiteral("#,##0.00"));
    r.summary.items.append(total);

    r.pageFooter = Band(BandType::PageFooter, 6);
    r.pageFooter.items.append(ReportItem::systemData(QStringLiteral("Data"), QRectF(0, 1, 40, 5), print::SystemData::Date,
                                                     QStringLiteral("Data: ")));
    r.pageFooter.items.append(ReportItem::systemData(QStringLiteral("Hora"), QRectF(45, 1, 40, 5), print::SystemData::Time,
                                                     QStringLiteral("Hora: ")));
    ReportItem paginas =
        ReportItem::systemData(QStringLiteral("Paginas"), QRectF(150, 1, 40, 5), print::SystemData::PageOfPages);
    paginas.align = Qt::AlignRight | Qt::AlignTop;
    r.pageFooter.items.append(paginas);
    // Sets the font on what is already in the footer, so it has to stay after the last append.
    for (ReportItem &i : r.pageFooter.items)
        i.font = normal;
}

// Opens one preview for each manifest, in the order of the rows. The series are checked first, so
// nothing is queried when none is marked.
void TForm_ConferenciaDeManifestoDeViagemNovo::imprime(const QList<int> &linhas, bool visualizar)
{
    Q_UNUSED(visualizar);  // both buttons open the preview, printed from there
    const QStringList series = seriesMarcadas();
    if (series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma série!"));
        return;
    }
    const auto entrega = ComboBox_Entregues->currentIndex() == 1   ? EntregaDaConferencia::Entregues
                         : ComboBox_Entregues->currentIndex() == 2 ? EntregaDaConferencia::NaoEntregues
                                                                   : EntregaDaConferencia::Todos;
    data::ClientDataSet *m = ClientDataSet_ViagemManifesto;
    data::ClientDataSet *r = ClientDataSet_Relatorio;
    for (int linha : linhas) {
        // The query's keys and the heading both come from the current row, so the move has to be
        // made first.
        m->setRecNo(linha);
        const PesquisaDeViagem p =
            listagemPorSerie(campo("Filial"), campo("NumeroDaViagem"), campo("Manifesto"), campo("Serie"), series, entrega);
        r->close();
        r->setCommandText(p.sql);
        r->params() = p.params;
        r->open();
        // A manifest with no bill for the chosen series and delivery state is reported and
        // skipped, and the loop goes on: if row 2 of 3 is empty, rows 1 and 3 still get their
        // previews.
        if (r->isEmpty()) {
            ui::showMessage(QStringLiteral("Não tem conhecimento na Viagem: ") + campo("NumeroDaViagem").trimmed() +
                            QStringLiteral(" para as condições informadas!"));
            continue;
        }
        // Summed in a separate pass because the layout takes the finished total. It starts again
        // at zero for each manifest, so the total never spans several of them.
        double peso = 0;
        for (r->first(); !r->eof(); r->next())
            peso += r->fieldByName(QStringLiteral("peso"))->asFloat();
        print::Report relatorio;
        montaRelatorioDaConferencia(relatorio, cabecalhoDaLinha(), peso);
        // The source is built on r, so r is closed only after the preview call; closing it earlier
        // would leave the detail cells without rows.
        print::DataSetRowSource fonte(r);
        relatorio.setData(&fonte);
        relatorio.setClock(QDateTime::currentDateTime());  // the footer shows the workstation's clock
        relatorio.preview();
        r->close();
    }
}

// Makes both screens available by name. Each factory returns a new window with no parent and a
// null broker; the window deletes itself on closing, so a factory must not hand out the same
// instance twice.
void registraTelasDeConferenciaDeManifesto()
{
    ui::registerScreen(QStringLiteral("TForm_ConferenciaDeManifestoDeViagem"), [] { return new TForm_ConferenciaDeManifestoDeViagem; });
    ui::registerScreen(QStringLiteral("TForm_ConferenciaDeManifestoDeViagemNovo"),
                       [] { return new TForm_ConferenciaDeManifestoDeViagemNovo; });
}

} // namespace cv::manifests
