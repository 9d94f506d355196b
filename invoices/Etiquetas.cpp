/*
 * Prints parcel labels for bills of lading and provides the screen that finds the bills to print.
 * The configuration selects one label form, and the form decides how a quantity is met: either one
 * report printed in several copies, or one report per label, each with its own running number. In
 * both cases the label's data is fetched afresh from the server by branch, control number and
 * invoice, wrapped in a row source and laid out in a single title band. On the screen, EscolheTipo
 * picks the search panel, Pesquisa fills the grid, and ImprimeEtiquetas reads the grid's rows and
 * hands their keys to the printing functions. The invoice entry reaches the same numbered labels
 * through ImprimeEtiquetasDaEntrada, without the screen.
 */
#include "invoices/Etiquetas.h"
#include "platform/ui/DateEdit.h"

#include "invoices/Consultas.h"
#include "invoices/EtiquetasDoConhecimento.h"
#include "invoices/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QDateEdit>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace cv::invoices {

namespace {

using print::FontSpec;
using print::ReportItem;

namespace sqlEtq = consulta::etiquetas;

const QString kDigiteNumeros = QStringLiteral("Atenção! Digite apenas núemros para este campo...");

// One placed item of a numbered label: a caption, a field or the running number.
struct ItemNumerado {
    const char *nome;       // caption text, field name, or "NumeroDaEtiqueta"
    enum { Rotulo, Campo, Numero } tipo;
    // Millimetres. The height is not given here: etiquetaNumerada takes it from the label's
    // caption height or value height, according to the font used.
    double x, y, w;
    bool direita = false;
    // Display format of a field; null leaves it empty. Captions and the running number ignore it.
    const char *formato = nullptr;
    bool fonteDeValor = false;   // a caption in the values' font (FELQUIRO's "/")
};

// Builds the report for one label, with the number fixed at build time, so a run of labels needs
// one report for each. The report is given the address of linha, which therefore has to live until
// the printing is done.
std::unique_ptr<print::Report> etiquetaNumerada(print::RowSource &linha, int numero, const print::PageSetup &setup,
                                                double alturaDaBanda, const FontSpec &rotulo, const FontSpec &valor, double alturaRotulo,
                                                double alturaValor, std::initializer_list<ItemNumerado> itens)
{
    auto rep = std::make_unique<print::Report>();
    rep->setup = setup;
    rep->setup.title = QStringLiteral("Etiqueta ZNQ");
    rep->setData(&linha);
    print::Band titulo(print::BandType::Title, alturaDaBanda);
    for (const ItemNumerado &i : itens) {
        // Fields and the number take the value font and height, captions the caption ones, unless
        // fonteDeValor is set. The "/" of the 100 x 60 mm label is such a caption: it gets 16
        // points and 6.6 mm instead of 12 points and 5.6 mm, and so lines up with the numbers on
        // both sides.
        const bool comoValor = i.tipo != ItemNumerado::Rotulo || i.fonteDeValor;
        const QRectF r(i.x, i.y, i.w, comoValor ? alturaValor : alturaRotulo);
        const QString nome = QString::fromUtf8(i.nome);
        ReportItem item;
        if (i.tipo == ItemNumerado::Rotulo) {
            item = ReportItem::label(nome, r, nome, comoValor ? valor : rotulo);
        } else if (i.tipo == ItemNumerado::Campo) {
            item = ReportItem::dataField(nome, r, nome, i.formato ? QString::fromLatin1(i.formato) : QString(), valor);
        } else {
            item.kind = ReportItem::Kind::Expression;
            item.name = nome;
            item.rectMm = r;
            item.font = valor;
            // The text is worked out now and captured by value, because the expression runs later,
            // when this function's locals are gone.
            const QString texto = NumeroDaEtiqueta(numero);
            item.expression = [texto](const print::RowSource *) { return texto; };
        }
        item.align = (i.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        titulo.items << item;
    }
    rep->titles << titulo;
    // everything is in the title: a detail per row would only push a second page
    rep->detail.enabled = false;
    return rep;
}

// The one row of a label form (none found: a label of empty fields); nothing when the server
// refused, which has been shown.
std::optional<data::DataPacket> linhaDaEtiqueta(const QString &sql, const QString &filial, const QString &controle, const QString &nota)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&BrokerDasEtiquetas());
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The three keys are bound by name, so each label query has to use these same parameter names.
    if (!shell::AbreConsulta(ds, sql,
                             {data::Param{QStringLiteral("FilialLancamento"), filial}, data::Param{QStringLiteral("Controle"), controle},
                              data::Param{QStringLiteral("NotaFiscal"), nota}}))
        return std::nullopt;
    // Returned by value, since the data set ends with this function while the callers go on to
    // wrap the packet in a row source. An empty packet still counts as a result; only a refusal
    // gives nullopt.
    return ds.data();
}

// One query and one report, whatever the quantity: the number of labels travels as the page
// setup's copy count, so the labels of a run are identical.
void imprimePorCopias(const QString &filial, const QString &controle, const QString &nota, int copias)
{
    const auto linha = linhaDaEtiqueta(QString::fromUtf8(sqlEtq::PorCopias), filial, controle, nota);
    if (!linha)
        return;
    print::PacketRowSource fonte(*linha);
    RelatorioEtiquetaPorCopias(fonte, copias)->print();
}

// The platform's input box: the typed text, or the default when cancelled.
QString caixaDeEntrada(QWidget *parent, const QString &titulo, const QString &pergunta, const QString &padrao)
{
    QInputDialog caixa(parent);
    caixa.setObjectName(QStringLiteral("InputBox"));
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(pergunta);
    caixa.setTextValue(padrao);
    // A cancel and an accepted default give the same text, so a caller cannot tell them apart:
    // perguntaEImprimeZnq goes on with the volume count in both cases.
    return ui::runModal(caixa) == QDialog::Accepted ? caixa.textValue() : padrao;
}

// Asks the number and prints that number plus one ZNQ labels; a text that is no whole number stops.
void perguntaEImprimeZnq(QWidget *parent, const QString &titulo, int volumes, const QString &filial, const QString &controle,
                         const QString &nota)
{
    const QString texto = caixaDeEntrada(parent, titulo, QStringLiteral("Etiquetas"), QString::number(volumes));
    bool ok = false;
    // Blank text, letters, decimals and numbers too large for an int all leave ok false and end in
    // the message.
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) {
        ui::showMessage(kDigiteNumeros);
        return;
    }
    // With "3" typed, 4 is passed on and the labels run from 00001 to 00004. With "-1" the count
    // is 0 and ImprimeEtiquetasNumeradas prints nothing.
    ImprimeEtiquetasNumeradas(FormaDeEtiqueta::Znq, filial, controle, nota, n + 1);
}

// The one column the user types into stands out.
class ColunaDestacada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call goes first because it fills the option from the model, background
        // included, and would overwrite a colour set before it.
        QStyledItemDelegate::initStyleOption(o, i);
        o->backgroundBrush = QColor(255, 244, 176);
    }
};

void mostraErro(const std::exception &e)
{
    ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
}

} // namespace

// The tests run in this order and the first match wins, so the order matters if a configuration
// satisfies more than one. With no match the result is Nenhuma, for which the screen prints
// nothing.
FormaDeEtiqueta FormaDeEtiquetaDa(const shell::TConfig &c)
{
    if (instalacao::etiquetaLonverde(c))
        return FormaDeEtiqueta::Lonverde;
    if (instalacao::etiquetaNobrisca(c))
        return FormaDeEtiqueta::Nobrisca;
    if (instalacao::etiquetaFelquiro(c))
        return FormaDeEtiqueta::Felquiro;
    if (instalacao::etiquetaZnq(c))
        return FormaDeEtiqueta::Znq;
    return FormaDeEtiqueta::Nenhuma;
}

QString NumeroDaEtiqueta(int numero)
{
    // The increment is 0, so only the filling is used: 7 becomes "00007". Cutting the digits to
    // five beforehand keeps the text within the five places that the labels allow for it.
    return shell::IncrementaComZeros(QString::number(numero).left(5), 0, 5);
}

std::unique_ptr<print::Report> RelatorioEtiquetaZnq(print::RowSource &linha, int numero)
{
    print::PageSetup s;
    s.paperMm = QSizeF(100, 50);
    s.marginsMm = QMarginsF(3, 10, 2, 10);
    using I = ItemNumerado;
    // Each line of the label starts with its caption at 0.8 mm and its value at 19.6 mm. The
    // volume line joins the running number, the "/" and the bill's total: label 2 of a bill with
    // 12 volumes reads 00002 / 00012.
    return etiquetaNumerada(linha, numero, s, 36.8, FontSpec{QStringLiteral("Arial Narrow"), 10, true},
                            FontSpec{QStringLiteral("Arial"), 10, false}, 4.5, 4.5,
                            {
                                {"Remetente", I::Rotulo, 0.8, 2.4, 18},
                                {"RazaoSocialRem", I::Campo, 19.6, 2.4, 49.2},
                                {"Destinatário", I::Rotulo, 0.8, 7.9, 18},
                                {"RazaoSocialDes", I::Campo, 19.6, 7.9, 49.2},
                                {"Cidade ", I::Rotulo, 0.8, 13.2, 18},
                                {"Cidade", I::Campo, 19.6, 13.2, 38.1},
                                {"Uf", I::Campo, 59.3, 13.2, 9.8, true},
                                {"NF-e", I::Rotulo, 0.8, 18.8, 18},
                                {"NotaFiscal", I::Campo, 19.6, 18.8, 19.3},
                                {"Peso", I::Rotulo, 42.9, 18.8, 8.5},
                                {"Peso", I::Campo, 51.6, 18.8, 17.5, true, "0.000"},
                                {"Volume", I::Rotulo, 0.8, 24.3, 18},
                                {"NumeroDaEtiqueta", I::Numero, 19.6, 24.3, 9.5},
                                {"/", I::Rotulo, 30.2, 24.3, 2},
                                {"Volumes", I::Campo, 32.3, 24.3, 12.4, false, "00000"},
                                {"Entr", I::Rotulo, 45.2, 24.3, 6.5},
                                {"DataDeCadastro", I::Campo, 51.9, 24.3, 17.2},
                                {"Controle", I::Rotulo, 0.8, 30.4, 18},
                                {"FilialLancamento", I::Campo, 19.6, 30.2, 6.6},
                                {"Sigla", I::Campo, 28.0, 30.2, 10.6},
                                {"Controle", I::Campo, 40.7, 30.2, 28.0, true},
                            });
}

std::unique_ptr<print::Report> RelatorioEtiquetaFelquiro(print::RowSource &linha, int numero)
{
    print::PageSetup s;
    s.paperMm = QSizeF(100, 60);
    // Without margins the positions below count from the edge of the paper, and the 59.5 mm band
    // still fits the 60 mm height, so a label stays on one page.
    s.marginsMm = QMarginsF(0, 0, 0, 0);
    using I = ItemNumerado;
    // The entries are filled by position, which is why the "/" spells out its alignment and null
    // format: fonteDeValor comes after them.
    return etiquetaNumerada(linha, numero, s, 59.5, FontSpec{QStringLiteral("Arial Narrow"), 12, true},
                            FontSpec{QStringLiteral("Arial"), 16, false}, 5.6, 6.6,
                            {
                                {"FELQUIRO", I::Rotulo, 37.3, 1.9, 30},
                                {"Remetente", I::Rotulo, 1.9, 8.2, 20},
                                {"RazaoSocialRem", I::Campo, 22.0, 8.2, 76.2},
                                {"Destinatário", I::Rotulo, 1.9, 17.2, 20},
                                {"RazaoSocialDes", I::Campo, 22.0, 17.2, 75.9},
                                {"Cidade ", I::Rotulo, 1.9, 24.6, 20},
                                {"Cidade", I::Campo, 22.0, 24.6, 64.3},
                                {"Uf", I::Campo, 89.4, 24.6, 8.5, true},
                                {"NF-e", I::Rotulo, 1.9, 31.8, 20},
                                {"NotaFiscal", I::Campo, 22.0, 31.8, 26.5},
                                {"Peso", I::Rotulo, 51.1, 31.8, 10},
                                {"Peso", I::Campo, 61.6, 31.8, 36.2, true, "0.000"},
                                {"Volume", I::Rotulo, 1.9, 38.9, 20},
                                {"NumeroDaEtiqueta", I::Numero, 22.0, 38.9, 16.1},
                                {"/", I::Rotulo, 41.0, 38.9, 3.5, false, nullptr, true},
                                {"Volumes", I::Campo, 44.7, 38.9, 18.3, false, "00000"},
                                {"CT-e", I::Rotulo, 1.9, 47.1, 20},
                                {"FilialLancamento", I::Campo, 22.0, 46.8, 6.6},
                                {"Sigla", I::Campo, 30.4, 46.8, 10.6},
                                {"Conhecimento", I::Campo, 43.1, 46.8, 26.7, true},
                            });
}

// The label for identical copies: it shows the bill's total volumes but no running number, so one
// report serves the whole quantity. As with the numbered labels, linha has to outlive the report.
std::unique_ptr<print::Report> RelatorioEtiquetaPorCopias(print::RowSource &linha, int copias)
{
    auto rep = std::make_unique<print::Report>();
    rep->setup.paperMm = QSizeF(100, 70);
    rep->setup.marginsMm = QMarginsF(3, 3, 3, 3);
    // Zero or a negative quantity becomes one copy here, so a caller who wants nothing printed for
    // such a row must stop before this point, as ImprimeEtiquetas does.
    rep->setup.copies = std::max(copias, 1);
    rep->setup.title = QStringLiteral("Impressão de Etiquetas");
    rep->setData(&linha);
    const FontSpec rotulo{QStringLiteral("Arial"), 7, true};
    // The item's height follows its font: 0.45 mm per point, a little more than a point's real
    // size of about 0.35 mm, so 12 points get 5.4 mm.
    auto campo = [](const char *nome, double x, double y, double w, double pt, bool negrito = false, bool direita = false) {
        ReportItem i = ReportItem::dataField(QLatin1String(nome), QRectF(x, y, w, pt * 0.45), QLatin1String(nome), QString(),
                                             FontSpec{QStringLiteral("Arial"), pt, negrito});
        i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        return i;
    };
    // Captions are unnamed and share one height, 3.5 mm for their 7 points; the matching value is
    // placed by hand just below or beside them.
    auto texto = [&rotulo](const QString &t, double x, double y, double w) { return ReportItem::label({}, QRectF(x, y, w, 3.5), t, rotulo); };
    // 64 mm is what the 70 mm paper leaves between its 3 mm top and bottom margins, so the frame
    // encloses the whole printable height.
    print::Band b(print::BandType::Title, 64);
    b.frame = true;
    b.items << campo("Empresa", 1, 1, 92, 11, true)
            << texto(QStringLiteral("Remetente"), 1, 7.5, 30) << campo("Remetente", 1, 11, 92, 9)
            << texto(QStringLiteral("Destinatário"), 1, 16.5, 30) << campo("Destinatario", 1, 20, 92, 11, true)
            << campo("Cidade", 1, 26, 78, 11, true) << campo("Uf", 80, 26, 12, 11, true, true)
            << texto(QStringLiteral("Origem"), 1, 33, 20) << campo("FilialDeOrigem", 1, 36.5, 25, 12, true)
            << texto(QStringLiteral("Destino"), 30, 33, 20) << campo("FilialDeDestino", 30, 36.5, 25, 12, true)
            << texto(QStringLiteral("Volumes"), 62, 33, 30) << campo("Volumes", 62, 36.5, 30, 12, true, true)
            << texto(QStringLiteral("Conhecimento"), 1, 45, 30) << campo("Conhecimento", 1, 48.5, 40, 12, true)
            << texto(QStringLiteral("Nota Fiscal"), 48, 45, 30) << campo("NotaFiscal", 48, 48.5, 44, 12, true, true)
            << texto(QStringLiteral("Emissão"), 1, 56, 20) << campo("DataDeEmissao", 16, 55.6, 40, 8);
    // This reaches the issue date only because DataDeEmissao is the last item added. An item
    // appended after it would take the format instead. It also has to come before the band is
    // copied into the report on the next line.
    b.items.last().displayFormat = QStringLiteral("dd/mm/yyyy");
    rep->titles << b;
    // Everything sits in the title band, so a detail band would add nothing but length.
    rep->detail.enabled = false;
    return rep;
}

// Takes the same path as ImprimeEtiquetasNobrisca: query, layout and copy handling are shared in
// imprimePorCopias, so a change there reaches both forms.
void ImprimeEtiquetasLonverde(const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal, int Copias)
{
    imprimePorCopias(FilialLancamento, Controle, NotaFiscal, Copias);
}

void ImprimeEtiquetasNobrisca(const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal, int Copias)
{
    imprimePorCopias(FilialLancamento, Controle, NotaFiscal, Copias);
}

void ImprimeEtiquetasNumeradas(FormaDeEtiqueta forma, const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal,
                               int quantas)
{
    // Only the two numbered forms are served here; other forms and counts below 1 return before
    // the server is asked.
    if (quantas <= 0 || (forma != FormaDeEtiqueta::Znq && forma != FormaDeEtiqueta::Felquiro))
        return;
    const bool znq = forma == FormaDeEtiqueta::Znq;
    // Queried once, before the loop: the labels of a run share the same data and differ only in
    // their number.
    const auto linha = linhaDaEtiqueta(QString::fromUtf8(znq ? sqlEtq::Znq : sqlEtq::Felquiro), FilialLancamento, Controle, NotaFiscal);
    if (!linha)
        return;
    // The number starts at 1, so a count of 3 prints 00001, 00002 and 00003. The source is
    // declared before the report that points to it and so is destroyed after it.
    for (int k = 1; k <= quantas; ++k) {
        print::PacketRowSource fonte(*linha);
        auto rep = znq ? RelatorioEtiquetaZnq(fonte, k) : RelatorioEtiquetaFelquiro(fonte, k);
        // A print that returns false ends the run, and the remaining numbers are not attempted.
        if (!rep->print())
            return;
    }
}

void ImprimeEtiquetasDaEntrada(bool dadosPorSalvar, const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal,
                               int volumes, QWidget *parent)
{
    // The label is read back from the server by the bill's keys, not from the entry's fields, so
    // changes not yet saved would be absent from it.
    if (dadosPorSalvar) {
        ui::showMessage(QStringLiteral("Atenção! Você precisa Salvar os Dados antes de imprimir a Etiqueta..."));
        return;
    }
    // The entry prints the numbered 100 x 50 mm form directly, without asking FormaDeEtiquetaDa.
    perguntaEImprimeZnq(parent, QStringLiteral("Quantidade de Etiqueta"), volumes, FilialLancamento, Controle, NotaFiscal);
}

// ---- the screen -------------------------------------------------------------------------

TForm_Etiquetas::TForm_Etiquetas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Etiquetas"));
    setWindowTitle(QStringLiteral("Impressão de Etiquetas"));
    // Closing the window deletes it together with its child widgets and data set, so a pointer to
    // the screen must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Ctrc = new data::ClientDataSet(this);
    ClientDataSet_Ctrc->setObjectName(QStringLiteral("ClientDataSet_Ctrc"));
    ClientDataSet_Ctrc->setRemoteServer(&BrokerDasEtiquetas());
    ClientDataSet_Ctrc->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Set on opening because the fields are those of the query's result. Qtde alone stays
    // writable, whatever the case of its name; the other columns are locked so that the grid can
    // be editable as a whole.
    ClientDataSet_Ctrc->afterOpen = [](data::ClientDataSet &ds) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            ds.field(i)->setReadOnly(ds.field(i)->fieldName().compare(QLatin1String("Qtde"), Qt::CaseInsensitive) != 0);
    };

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("dxBarManager"));
    auto botao = [barra](const char *nome, const QString &texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    dxBarButton_Etiquetas = botao("dxBarButton_Etiquetas", QStringLiteral("   Etiquetas"));
    dxBarButton_Configuracao = botao("dxBarButton_Configuracao", QStringLiteral("Configuração Impressora"));
    barra->addWidget(new QLabel(QStringLiteral(" Impressão "), barra));
    dxBarCombo_Imp = new QComboBox(barra);
    dxBarCombo_Imp->setObjectName(QStringLiteral("dxBarCombo_Imp"));
    dxBarCombo_Imp->addItems({QStringLiteral("Um CTRC"), QStringLiteral("Todos")});
    dxBarCombo_Imp->setPlaceholderText(QStringLiteral("Um CTRC"));
    // Nothing is selected at first and the placeholder shows "Um CTRC", which is also how
    // ImprimeEtiquetas treats an untouched combo.
    dxBarCombo_Imp->setCurrentIndex(-1);
    barra->addWidget(dxBarCombo_Imp);
    dxBarButton_Ajuda = botao("dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    dxBarButton_Fechar = botao("dxBarButton_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(barra);

    DBGrid_Ctrc = shell::CriaGradeConsulta(this, ClientDataSet_Ctrc,
                                           {{QStringLiteral("Remetente"), QStringLiteral("Remetente"), 220},
                                            {QStringLiteral("Destinatario"), QStringLiteral("Destinatário"), 220},
                                            {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 90},
                                            {QStringLiteral("DataDeEmissao"), QStringLiteral("Emissao"), 80, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("NotaFiscal"), QStringLiteral("NotaFiscal"), 90},
                                            {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60},
                                            {QStringLiteral("Qtde"), QStringLiteral("Qtde Etiq."), 70},
                                            {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("Situação do CTRC"), 160}},
                                           QStringLiteral("DBGrid_Ctrc"));
    // Typing a quantity needs three things together: a writable model, an editable grid and a
    // field that is not read-only. The first two open every column, and the afterOpen handler
    // narrows that to Qtde.
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Ctrc->model()))
        m->setReadOnly(false);
    ui::makeGridEditable(DBGrid_Ctrc);
    // 6 is the position of Qtde in the column list above, counted from zero; it has to follow if
    // columns are added or moved before it.
    DBGrid_Ctrc->setItemDelegateForColumn(6, new ColunaDestacada(DBGrid_Ctrc));
    raiz->addWidget(DBGrid_Ctrc, 1);

    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Panel_Rodape"));
    auto *linha = new QHBoxLayout(rodape);
    linha->addWidget(new QLabel(QStringLiteral("Tipo de Pesquisa"), rodape));
    ComboBox_Tipo = new QComboBox(rodape);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->addItems({QStringLiteral("Conhecimento"), QStringLiteral("Período de Emissão"), QStringLiteral("Controle"), QStringLiteral("NF-e")});
    linha->addWidget(ComboBox_Tipo);
    auto pesquisar = [](QWidget *pai, const char *nome) {
        auto *b = new QPushButton(QStringLiteral("Pesquisar"), pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QStringLiteral("Efetua a Pesquisa"));
        return b;
    };
    // The three search panels are laid side by side in the footer; EscolheTipo keeps one visible,
    // so they appear to share one place.
    auto painel = [rodape, linha](const char *nome) {
        auto *p = new QWidget(rodape);
        p->setObjectName(QLatin1String(nome));
        auto *l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(p);
        return std::pair{p, l};
    };
    {
        auto [p, l] = painel("Panel_Conhecimento");
        Panel_Conhecimento = p;
        Edit_ConhecimentoInicio = new QLineEdit(p);
        Edit_ConhecimentoInicio->setObjectName(QStringLiteral("Edit_ConhecimentoInicio"));
        Edit_ConhecimentoFim = new QLineEdit(p);
        Edit_ConhecimentoFim->setObjectName(QStringLiteral("Edit_ConhecimentoFim"));
        Button_PesquisaConhecimento = pesquisar(p, "Button_PesquisaConhecimento");
        l->addWidget(Edit_ConhecimentoInicio);
        l->addWidget(new QLabel(QStringLiteral("a"), p));
        l->addWidget(Edit_ConhecimentoFim);
        l->addWidget(Button_PesquisaConhecimento);
    }
    {
        auto [p, l] = painel("Panel_Periodo");
        Panel_Periodo = p;
        const QDate hoje = QDate::currentDate();
        DateEdit_Inicio = new cv::ui::DateEdit(hoje, p);
        DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
        DateEdit_Fim = new cv::ui::DateEdit(hoje, p);
        DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
        for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        Button_PesquisaPeriodo = pesquisar(p, "Button_PesquisaPeriodo");
        l->addWidget(DateEdit_Inicio);
        l->addWidget(new QLabel(QStringLiteral("a"), p));
        l->addWidget(DateEdit_Fim);
        l->addWidget(Button_PesquisaPeriodo);
    }
    {
        auto [p, l] = painel("Panel_Documento");
        Panel_Documento = p;
        Edit_Documento = new QLineEdit(p);
        Edit_Documento->setObjectName(QStringLiteral("Edit_Documento"));
        Button_PesquisaDocumento = pesquisar(p, "Button_PesquisaDocumento");
        l->addWidget(Edit_Documento);
        l->addWidget(Button_PesquisaDocumento);
    }
    linha->addStretch(1);
    raiz->addWidget(rodape);
    setMinimumSize(980, 420);

    // activated fires only for a choice made by the user, so the setCurrentIndex inside
    // EscolheTipo does not call it again.
    connect(ComboBox_Tipo, &QComboBox::activated, this, &TForm_Etiquetas::EscolheTipo);
    // Leaving the first number also copies it to the end of the range, so a search for a single
    // bill needs one number typed. A wider range is made by changing the second field afterwards.
    connect(Edit_ConhecimentoInicio, &QLineEdit::editingFinished, this,
            [this] { saiDoNumero(Edit_ConhecimentoInicio, 8, nullptr, Edit_ConhecimentoFim); });
    connect(Edit_ConhecimentoFim, &QLineEdit::editingFinished, this,
            [this] { saiDoNumero(Edit_ConhecimentoFim, 8, Button_PesquisaConhecimento, nullptr); });
    // The width is decided on leaving the field, since one edit serves two searches: 12 places for
    // the control number at index 2, 8 for the NF-e.
    connect(Edit_Documento, &QLineEdit::editingFinished, this,
            [this] { saiDoNumero(Edit_Documento, ComboBox_Tipo->currentIndex() == 2 ? 12 : 8, Button_PesquisaDocumento, nullptr); });
    connect(DateEdit_Fim, &QDateEdit::editingFinished, this, [this] { Button_PesquisaPeriodo->setFocus(); });
    for (QPushButton *b : {Button_PesquisaConhecimento, Button_PesquisaPeriodo, Button_PesquisaDocumento})
        connect(b, &QPushButton::clicked, this, [this] { Pesquisa(); });
    connect(dxBarCombo_Imp, &QComboBox::activated, this, [this] { m_impressaoEscolhida = true; });
    connect(dxBarButton_Etiquetas, &QToolButton::clicked, this, &TForm_Etiquetas::ImprimeEtiquetas);
    connect(dxBarButton_Configuracao, &QToolButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(dxBarButton_Fechar, &QToolButton::clicked, this, &QWidget::close);

    // Comes last because it touches the combo, the panels and the buttons created above; it leaves
    // only the bill-number panel visible.
    EscolheTipo(0);
}

// Brings combo, panels and focus into line with one search type. Types 2 and 3 share the document
// panel and put the focus in its edit, while the first two put it on their search button.
void TForm_Etiquetas::EscolheTipo(int tipo)
{
    ComboBox_Tipo->setCurrentIndex(tipo);
    Panel_Conhecimento->setVisible(tipo == 0);
    Panel_Periodo->setVisible(tipo == 1);
    Panel_Documento->setVisible(tipo == 2 || tipo == 3);
    if (tipo == 0)
        Button_PesquisaConhecimento->setFocus();
    else if (tipo == 1)
        Button_PesquisaPeriodo->setFocus();
    else
        Edit_Documento->setFocus();
}

// Rewrites the number at its full width when the field is left: with a width of 8, "123" becomes
// "00000123". Text that cannot be converted stays as typed, the focus returns to it, and neither
// copia nor proximo is touched.
void TForm_Etiquetas::saiDoNumero(QLineEdit *edit, int largura, QWidget *proximo, QLineEdit *copia)
{
    QString preenchido;
    try {
        preenchido = shell::IncrementaComZeros(edit->text(), 0, largura);
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Digite apenas números para este campo!"));
        edit->setFocus();
        return;
    }
    edit->setText(preenchido);
    if (copia)
        copia->setText(preenchido);
    if (proximo)
        proximo->setFocus();
}

bool TForm_Etiquetas::Pesquisa()
{
    using data::FieldType;
    using data::Param;
    const int tipo = ComboBox_Tipo->currentIndex();
    // Used by the first three searches; the one by NF-e leaves it out and is not limited to the
    // session's branch by a parameter.
    const Param filial{QStringLiteral("FilialLancamento"), shell::Config().Filial};
    QString condicao;
    QList<Param> params;
    switch (tipo) {
    case 0:
        condicao = QString::fromUtf8(sqlEtq::PorConhecimento);
        params = {filial, Param{QStringLiteral("Conhecimento1"), Edit_ConhecimentoInicio->text()},
                  Param{QStringLiteral("Conhecimento2"), Edit_ConhecimentoFim->text()}};
        break;
    case 1:
        condicao = QString::fromUtf8(sqlEtq::PorPeriodo);
        params = {filial, Param{QStringLiteral("DataDeEmissaoInicio"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)), FieldType::DateTime},
                  Param{QStringLiteral("DataDeEmissaoFim"), QDateTime(DateEdit_Fim->date(), QTime(0, 0)), FieldType::DateTime}};
        break;
    case 2:
        condicao = QString::fromUtf8(sqlEtq::PorControle);
        params = {filial, Param{QStringLiteral("Controle"), Edit_Documento->text()}};
        break;
    default:
        condicao = QString::fromUtf8(sqlEtq::PorNotaFiscal);
        params = {Param{QStringLiteral("NotaFiscal"), Edit_Documento->text()}};
        break;
    }
    // Only the fixed query pieces are joined, in the order list, condition, sorting; what the user
    // typed travels as parameters. A refusal returns false without the "not found" message below.
    if (!shell::AbreConsulta(*ClientDataSet_Ctrc, QString::fromUtf8(sqlEtq::Lista) + condicao + QString::fromUtf8(sqlEtq::OrdemDaLista), params))
        return false;
    if (ClientDataSet_Ctrc->isEmpty()) {
        // Types 0 and 1 look for bills and the other two for a document, hence the two wordings.
        // The result set stays open but empty, so a later print request does nothing.
        ui::showMessage(tipo < 2 ? QStringLiteral("Conhecimento não Cadastrado!") : QStringLiteral("Documento não Cadastrado!"));
        return false;
    }
    return true;
}

void TForm_Etiquetas::ImprimeEtiquetas()
{
    data::ClientDataSet &ds = *ClientDataSet_Ctrc;
    if (!ds.active() || ds.isEmpty())
        return;
    try {
        // Settles a row still being edited, such as a quantity just typed, before values are read
        // and the cursor moves.
        ds.checkBrowseMode();
        // Both helpers read the row that is current when they are called, so the same imprime
        // serves the single row and the loop over all rows.
        auto txt = [&ds](const char *c) { return ds.fieldByName(QLatin1String(c))->asString(); };
        auto inteiro = [&ds](const char *c) { return ds.fieldByName(QLatin1String(c))->asInteger(); };
        const FormaDeEtiqueta forma = FormaDeEtiquetaDa(shell::Config());
        switch (forma) {
        case FormaDeEtiqueta::Lonverde:
        case FormaDeEtiqueta::Nobrisca: {
            auto imprime = [&] {
                // Rows without a positive quantity are skipped here, because the copies report
                // would turn 0 into one label.
                if (inteiro("Qtde") <= 0)
                    return;
                if (forma == FormaDeEtiqueta::Lonverde)
                    ImprimeEtiquetasLonverde(txt("FilialLancamento"), txt("Controle"), txt("NotaFiscal"), inteiro("Qtde"));
                else
                    ImprimeEtiquetasNobrisca(txt("FilialLancamento"), txt("Controle"), txt("NotaFiscal"), inteiro("Qtde"));
            };
            // "Todos" prints every row; "Um CTRC", picked or not, the current one
            if (m_impressaoEscolhida && dxBarCombo_Imp->currentIndex() == 1) {
                // The loop moves the grid's own cursor, so the user's row is remembered and
                // selected again afterwards.
                const int volta = ds.recNo();
                for (ds.first(); !ds.eof(); ds.next())
                    imprime();
                ds.setRecNo(volta);
            } else {
                imprime();
            }
            break;
        }
        case FormaDeEtiqueta::Felquiro:
            // Prints the current row only, whatever the combo says, numbered from 1 to its Qtde; a
            // quantity of 0 is turned away by ImprimeEtiquetasNumeradas.
            ImprimeEtiquetasNumeradas(forma, txt("FilialLancamento"), txt("Controle"), txt("NotaFiscal"), inteiro("Qtde"));
            break;
        case FormaDeEtiqueta::Znq:
            // Also the current row only, but the count comes from the input box, which offers the
            // bill's volumes; Qtde is not read for this form.
            perguntaEImprimeZnq(this, QStringLiteral("A Partir da Etiqueta"), inteiro("Volumes"), txt("FilialLancamento"), txt("Controle"),
                                txt("NotaFiscal"));
            break;
        case FormaDeEtiqueta::Nenhuma:
            break;
        }
    } catch (const std::exception &e) {
        // Errors from reading or printing are shown here, so no standard exception leaves this
        // slot and enters Qt's event loop.
        mostraErro(e);
    }
}

// Makes the screen available under its class name. Each call of the factory creates a new window
// without a parent, which deletes itself when closed.
void registraTelaDeEtiquetas()
{
    ui::registerScreen(QStringLiteral("TForm_Etiquetas"), [] { return new TForm_Etiquetas; });
}

} // namespace cv::invoices
