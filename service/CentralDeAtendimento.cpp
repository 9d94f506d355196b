/*
 * Runs a customer-service window with four areas (pickups, deliveries, customer contacts and
 * quotes), each with its own filters and coloured result grid. A search packs the filters into a
 * CBOR map, hands it to the area's server by a remote call and then opens the area's data set to
 * fetch the rows. Moving through the deliveries reloads the full bill into the detail tabs. m_area
 * says which area the toolbar and the keys act on, and its number indexes the lists of panels,
 * grids, data sets, pictures and actions, so these must keep one order. Data sets are built before
 * the widgets bound to them, and the opening searches for lists wait for the first showing.
 */
#include "service/CentralDeAtendimento.h"

#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "freight/telas/CotacaoDeFrete.h"
#include "pickups/ColetaCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "service/Consultas.h"
#include "service/ExportacaoDaGrade.h"
#include "service/RelatorioReclamacoesClientes.h"
#include "service/Textos.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QButtonGroup>
#include <QCborMap>
#include <QCborValue>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::service {

using data::ClientDataSet;
namespace sql = consultas;

namespace {

// The code below counts on the punctuation being part of the box's text: a full CNPJ is then 18
// characters long and a full CPF 14.
constexpr auto kMascaraCnpj = "99.999.999/9999-99;1;_";
constexpr auto kMascaraCpf = "999.999.999-99;1;_";

// Gives the area's name as the server method expects it in its first argument. The switch has no
// default, so a compiler that warns on unhandled enum values will point here when an area is
// added.
const char *nomeDaArea(AreaDaCentral a)
{
    switch (a) {
    case AreaDaCentral::Coleta: return sql::AreaColeta;
    case AreaDaCentral::Entrega: return sql::AreaEntrega;
    case AreaDaCentral::Atendimento: return sql::AreaAtendimento;
    case AreaDaCentral::Cotacao: return sql::AreaCotacao;
    }
    return "";
}

// Paints the row in its status colour, the selected one bold on light blue.
class CorDaLinha : public QStyledItemDelegate {
public:
    CorDaLinha(AreaDaCentral area, QObject *pai) : QStyledItemDelegate(pai), m_area(area) {}
    // Runs for each cell painted, so the whole row takes one colour because every cell of it asks
    // about the same record.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call fills the option from the model first; done later, it would overwrite the
        // colours and the font set below.
        QStyledItemDelegate::initStyleOption(o, i);
        const auto *m = qobject_cast<const data::DataSetModel *>(i.model());
        // Without this model or its data set there is no record to judge, so the cell keeps its
        // standard look.
        if (!m || !m->dataSet())
            return;
        const ClientDataSet *ds = m->dataSet();
        // Values are read by row number, not by moving the data set to the row: a move in the
        // deliveries would set off a reload of the bill while painting. A field missing from the
        // result counts as empty.
        const QColor cor = corDaLinhaDaCentral(m_area, [&](const char *campo) {
            const data::Field *f = ds->findField(QLatin1String(campo));
            return f ? ds->valueAt(i.row(), f).toString().trimmed() : QString();
        });
        // An invalid colour means that no status matched, and the palette's own text colour stays.
        if (cor.isValid())
            o->palette.setColor(QPalette::Text, cor);
        // The data set's current row is tested besides the selection, so the record that the
        // toolbar acts on stays marked even when the view's selection is elsewhere or has been
        // cleared.
        if ((o->state & QStyle::State_Selected) || m->currentRow() == i.row()) {
            o->font.setBold(true);
            o->backgroundBrush = kCorDaLinhaSelecionada;
            o->palette.setColor(QPalette::Highlight, kCorDaLinhaSelecionada);
            // Selected cells are drawn with HighlightedText instead of Text, so the status colour
            // has to be set a second time here or it would vanish on selection.
            o->palette.setColor(QPalette::HighlightedText, cor.isValid() ? cor : QColor(Qt::black));
        }
    }

private:
    AreaDaCentral m_area;
};

// A coloured picture for an area's button in the left bar; the grey copy is made from it.
QPixmap figura(const QColor &cor, const QString &letra)
{
    // The rounded square spans 3 to 53 in a 56-pixel picture, which leaves room on each side for
    // the outline and its smoothing.
    QPixmap p(56, 56);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(cor);
    g.setPen(cor.darker(150));
    g.drawRoundedRect(QRectF(3, 3, 50, 50), 10, 10);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(26);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 56, 56), Qt::AlignCenter, letra);
    return p;
}

// Makes a narrow box for a number filter. It accepts whatever is typed; pesquisa checks the text
// before sending it.
QLineEdit *numero(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(90);
    return e;
}

// Returns the caption of the chosen radio button, or an empty text when none is chosen. The
// caption itself goes to the server as the situation, so rewording a radio button changes the
// value searched for.
QString marcado(const QButtonGroup *g)
{
    return g->checkedButton() ? g->checkedButton()->text() : QString();
}

} // namespace

// Goes through the area's tests from first to last without stopping, so a later match replaces an
// earlier one and the order of the lists is their priority. With no match the returned colour is
// invalid and the row is painted normally. Comparisons are exact, in capitals and without accents;
// the caller trims the values.
QColor corDaLinhaDaCentral(AreaDaCentral area, const std::function<QString(const char *)> &valor)
{
    struct Teste { const char *campo, *igual; QColor cor; };   // igual null: the field is not empty
    // A pickup in "AGUARDANDO COLETAR" starts maroon, turns green once it has a RelacaoDeEntrega,
    // and would still end red or blue if its situation were cancelled or collected, since those
    // tests come last.
    static const QList<Teste> coletas{{"SituacaoDaColeta", "AGUARDANDO COLETAR", QColor(128, 0, 0)},
                                      {"RelacaoDeEntrega", nullptr, QColor(0, 128, 0)},
                                      {"SituacaoDaColeta", "CANCELADA", QColor(255, 0, 0)},
                                      {"SituacaoDaColeta", "COLETA EFETUADA", QColor(0, 0, 255)}};
    // A delivery in "EM ENTREGA" with DataDeEntrega filled ends in teal, not blue, and a cancelled
    // print turns it red whatever the rest says.
    static const QList<Teste> entregas{{"Situacao", "EM VIAGEM", QColor(128, 0, 0)},
                                       {"Situacao", "EM ENTREGA", QColor(0, 0, 255)},
                                       {"Situacao", "AGUARDANDO EMBARQUE", QColor(0, 128, 0)},
                                       {"Situacao", "AGUARDANDO ENTREGA", QColor(128, 128, 0)},
                                       {"DataDeEntrega", nullptr, QColor(0, 128, 128)},
                                       {"SituacaoDaImpressaoDoCTRC", "CANCELADO", QColor(255, 0, 0)}};
    static const QList<Teste> atendimentos{{"Situacao", "SOLUCIONADA", QColor(0, 0, 255)},
                                           {"Situacao", "AGUARDANDO SOLUCAO", QColor(255, 0, 0)},
                                           {"Situacao", "CANCELADA", QColor(0, 0, 0)}};
    // Two fields take part: an "ABERTA" quote begins maroon and is recoloured by its
    // StatusCotacao, so open and "LIBERADA" gives green. "BAIXADA" stands last and wins over any
    // status.
    static const QList<Teste> cotacoes{{"Situacao", "ABERTA", QColor(128, 0, 0)},
                                       {"StatusCotacao", "AGUARDANDO LIBERACAO", QColor(0, 0, 255)},
                                       {"StatusCotacao", "LIBERADA", QColor(0, 128, 0)},
                                       {"StatusCotacao", "BLOQUEADA", QColor(255, 0, 0)},
                                       {"Situacao", "BAIXADA", QColor(128, 128, 0)}};
    const QList<Teste> &testes = area == AreaDaCentral::Coleta        ? coletas
                                 : area == AreaDaCentral::Entrega     ? entregas
                                 : area == AreaDaCentral::Atendimento ? atendimentos
                                                                      : cotacoes;
    QColor cor;
    for (const Teste &t : testes) {
        const QString v = valor(t.campo);
        // A null text to compare asks whether the field holds anything at all.
        if (t.igual ? v == QLatin1String(t.igual) : !v.isEmpty())
            cor = t.cor;
    }
    return cor;
}

// Accepts digits with blanks around them. An empty box passes as well, because it means that the
// filter is not used; "12a", "-5" and "1.000" are refused.
bool numeroDaCentralValido(const QString &texto)
{
    for (QChar c : texto.trimmed())
        if (!c.isDigit())
            return false;
    return true;
}

// Builds the window in a fixed order: hooks, data sets, widgets, then the panels and editors that
// work on those widgets, and the timer last. No search is made here; the first showing does that.
TForm_CentralDeAtendimento::TForm_CentralDeAtendimento(remote::ConnectionBroker *coleta, remote::ConnectionBroker *operacional,
                                                       remote::ConnectionBroker *licenca, remote::ConnectionBroker *faturamento,
                                                       QWidget *parent)
    : QWidget(parent), m_coleta(shell::brokerDaTela(coleta, u8("Coleta"))),
      m_operacional(shell::brokerDaTela(operacional, u8("Operacional"))), m_licenca(shell::brokerDaTela(licenca, u8("Licenca"))),
      m_faturamento(shell::brokerDaTela(faturamento, u8("Faturamento")))
{
    setObjectName(u8("Form_CentralDeAtendimento"));
    setWindowTitle(u8("Central de Atendimento"));
    // The window frees itself when closed, so it has to be created with new and must not be used
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);

    // The functions from here on are members that can be exchanged, so a caller can put another
    // dialog or register in their place without touching the methods that use them.
    criaCadastro = [this](AreaDaCentral a, QWidget *dono) -> QWidget * {
        switch (a) {
        case AreaDaCentral::Coleta: return new pickups::TForm_ColetaCadastro(m_coleta, m_licenca, dono);
        case AreaDaCentral::Entrega: return new delivery::TForm_RelacaoDeEntregaNovo(m_operacional, m_licenca, dono);
        case AreaDaCentral::Atendimento: return new TForm_RelatorioReclamacoesClientes(m_licenca, dono);
        case AreaDaCentral::Cotacao: return new freight::TForm_CotacaoDeFrete(m_licenca, nullptr, m_operacional, dono);
        }
        return nullptr;
    };
    escolheCliente = [] { return shell::ConsultaClienteBasica(u8("FANTASIA"), QString(), u8("Consulta")); };
    escolheVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    // Anything other than "xlsx" or "ods" is exported as HTML.
    exporta = [](QWidget *pai, const QTableView &grade, const QString &tipo) {
        const ExportacaoDaCentral e;
        if (tipo == QLatin1String("xlsx"))
            e.excel(pai, grade);
        else if (tipo == QLatin1String("ods"))
            e.ods(pai, grade);
        else
            e.html(pai, grade);
    };

    // Each of the four result sets is bound to the server that brokerDa returns for its area. The
    // two choices must agree, because pesquisa sends the filters through brokerDa and then reads
    // the rows through the data set.
    ClientDataSet_ColetaConsulta = registers::novoDataSet(this, "ClientDataSet_ColetaConsulta", m_coleta, QLatin1String(sql::ProviderCentralColeta));
    ClientDataSet_RE = registers::novoDataSet(this, "ClientDataSet_RE", m_operacional, QLatin1String(sql::ProviderCentralRE));
    ClientDataSet_Atend = registers::novoDataSet(this, "ClientDataSet_Atend", m_licenca, QLatin1String(sql::ProviderReclamacao));
    ClientDataSet_Cotacao = registers::novoDataSet(this, "ClientDataSet_Cotacao", m_operacional, QLatin1String(sql::ProviderCentralCotacao));
    ClientDataSet_TipoDeReclamacao = registers::novoDataSet(this, "ClientDataSet_TipoDeReclamacao", m_licenca,
                                                            QLatin1String(sql::ProviderTipoReclamacao), QLatin1String(sql::Tipos));
    // P0 is the session's branch, filled in by aoMostrar just before the set is opened.
    ClientDataSet_Formulario = registers::novoDataSet(this, "ClientDataSet_Formulario", m_coleta, u8("DataSetProvider_Geral"),
                                                      u8("Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:P0 "
                                                         "and TipoDeFormulario='COLETA'"));
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_coleta, u8("DataSetProvider_Geral"),
                                                  u8("Select Empresa, Filial, Sigla From FILIAL Order by Filial"));
    ClientDataSet_TransportadoraCnh =
        registers::novoDataSet(this, "ClientDataSet_TransportadoraCnh", m_faturamento, u8("DataSetProvider_Geral"),
                               u8("select Cnpj, Coalesce(Fantasia,RazaoSocial) as Transportadora from Cliente where Parceria > 0 "
                                  "Order by Transportadora"));

    // The bill comes as one row with its lists nested inside it, so opening this set in
    // carregaCtrc brings the invoices, history, trips and occurrences along.
    ClientDataSet_Ctrc = registers::novoDataSet(this, "ClientDataSet_Ctrc", m_licenca, u8("DataSetProvider_Ctrc"));
    CtrcNf = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcNf", "SQLDataSet_CtrcNf");
    CtrcObs = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcObs", "SQLDataSet_CtrcObs");
    CtrcHistorico = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcHistorico", "SQLDataSet_CtrcHistorico");
    CtrcViagem = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcViagem", "SQLDataSet_CtrcViagem");
    CtrcRelacao = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcRelacao", "SQLDataSet_CtrcRelacao");
    CtrcOcorrencia = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcOcorrencia", "SQLDataSet_CtrcOcorrencia");
    // Nested in the occurrences and not in the bill, so its lines belong to the current
    // occurrence. CtrcOcorrencia must therefore exist first.
    CtrcOcorrenciaHst = data::conjuntoAninhado(CtrcOcorrencia, "CtrcOcorrenciaHst", "SQLDataSet_CtrcOcorrenciaHst");
    CtrcTabela = data::conjuntoAninhado(ClientDataSet_Ctrc, "CtrcTabela", "SQLDataSet_CtrcTabela");

    // Needs all the data sets above, since the grids and the bill's boxes are tied to them as they
    // are made. The calls that follow receive this window and come after it, when the tabs, boxes
    // and buttons are in place.
    montaTela();
    criaPainelDaRelacao(this, m_operacional, m_licenca);
    Atendimento = montaAtendimentoDaCentral(*this, m_licenca);
    criaEdicaoDaColeta(this, m_coleta, m_operacional, m_licenca, m_faturamento);
    // Both events are needed: a scroll covers a move to another delivery, an open covers a new
    // search.
    ClientDataSet_RE->afterScroll = [this](ClientDataSet &) { carregaCtrc(); };
    ClientDataSet_RE->afterOpen = [this](ClientDataSet &) { carregaCtrc(); };

    Timer = new QTimer(this);
    Timer->setObjectName(u8("Timer"));
    // Goes through the button instead of calling Atualizar, because a click on a disabled button
    // does nothing: while a record is being edited the timer cannot replace the rows under the
    // user. It is started by the check box, not here.
    connect(Timer, &QTimer::timeout, this, [this] { Button_Atualizar->click(); });
}

TForm_CentralDeAtendimento::~TForm_CentralDeAtendimento() = default;

// Lays out the toolbar, the picture bar and the four area panels. Timer does not exist yet while
// this runs, so starting values are set before their signals are connected; a signal reaching
// AjustaIntervalo now would use an unset pointer.
void TForm_CentralDeAtendimento::montaTela()
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    // the toolbar
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const char *texto, const char *dica = nullptr) {
        auto *b = new QPushButton(u8(texto), this);
        b->setObjectName(QLatin1String(nome));
        if (dica)
            b->setToolTip(u8(dica));
        // A click on the toolbar leaves the keyboard focus where it was, so it does not by itself
        // trigger the focus-out handling of the client boxes.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
        return b;
    };
    Button_BrOffice = botao("Button_BrOffice", "BrOffice");
    Button_Excel = botao("Button_Excel", "Excel");
    Button_HTML = botao("Button_HTML", "HTML");
    Button_Novo = botao("Button_Novo", "Novo F5");
    Button_Salvar = botao("Button_Salvar", "Salvar F6");
    Button_Cancelar = botao("Button_Cancelar", "Cancel F7");
    Button_Excluir = botao("Button_Excluir", "Excluir F8");
    Button_Anterior = botao("Button_Anterior", "F9");
    Button_Proximo = botao("Button_Proximo", "F11");
    Button_Detalhe = botao("Button_Detalhe", "Detalhe", "Detalhes - F12");
    Button_Atualizar = botao("Button_Atualizar", "Atualizar");
    CheckBox_Atualiza = new QCheckBox(u8("Atualizar a cada "), this);
    CheckBox_Atualiza->setObjectName(u8("CheckBox_Atualiza"));
    barra->addWidget(CheckBox_Atualiza);
    Edit_Atualiza = new QLineEdit(u8("30"), this);
    Edit_Atualiza->setObjectName(u8("Edit_Atualiza"));
    Edit_Atualiza->setMaximumWidth(36);
    barra->addWidget(Edit_Atualiza);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(u8("UpDown1"));
    UpDown1->setRange(1, 60);
    // Set before valueChanged is connected further down, so this does not call AjustaIntervalo.
    UpDown1->setValue(30);
    UpDown1->setMaximumWidth(18);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    barra->addWidget(UpDown1);
    barra->addWidget(new QLabel(u8("minuto(s)."), this));
    barra->addStretch();
    Button_Sair = botao("Button_Sair", "Sair Esc", "Sair - Esc");
    v->addLayout(barra);

    // The grid is looked up at the time of the click, so the export takes the area then on view.
    connect(Button_Excel, &QPushButton::clicked, this, [this] { exporta(this, *gradeVisivel(), u8("xlsx")); });
    connect(Button_BrOffice, &QPushButton::clicked, this, [this] { exporta(this, *gradeVisivel(), u8("ods")); });
    connect(Button_HTML, &QPushButton::clicked, this, [this] { exporta(this, *gradeVisivel(), u8("html")); });
    // the grid's selection follows, so one row shows as the current one
    const auto anda = [this](bool proximo) {
        // An area not yet searched has a closed data set, and there the buttons do nothing.
        if (ClientDataSet *d = resultadoVisivel(); d && d->active()) {
            proximo ? d->next() : d->prior();
            // recNo counts from 1 and grid rows from 0: record 3 is row 2.
            gradeVisivel()->selectRow(d->recNo() - 1);
        }
    };
    connect(Button_Anterior, &QPushButton::clicked, this, [anda] { anda(false); });
    connect(Button_Proximo, &QPushButton::clicked, this, [anda] { anda(true); });
    connect(Button_Detalhe, &QPushButton::clicked, this, &TForm_CentralDeAtendimento::Detalhe);
    connect(Button_Atualizar, &QPushButton::clicked, this, &TForm_CentralDeAtendimento::Atualizar);
    connect(Button_Sair, &QPushButton::clicked, this, &QWidget::close);
    // The interval is set before the start, so the first wait already has the length shown in the
    // box.
    connect(CheckBox_Atualiza, &QCheckBox::toggled, this, [this](bool ligado) {
        AjustaIntervalo();
        if (ligado)
            Timer->start();
        else
            Timer->stop();
    });
    connect(Edit_Atualiza, &QLineEdit::editingFinished, this, &TForm_CentralDeAtendimento::AjustaIntervalo);
    // the arrows apply the value shown before the click, then show the new one
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int n) {
        AjustaIntervalo();
        Edit_Atualiza->setText(QString::number(n));
    });

    // the left bar and the four areas
    auto *corpo = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    // Each entry carries the address of the member that will hold its label. The entries stand in
    // the order of the area numbers, because m_coloridas and m_cinzas are filled in this order and
    // read by area number.
    struct Fig { QLabel **rotulo; const char *nome, *legenda, *letra; QColor cor; AreaDaCentral area; };
    const Fig figs[] = {{&Image_Coleta, "Image_Coleta", "Coletas", "C", QColor(30, 110, 200), AreaDaCentral::Coleta},
                        {&Image_RE, "Image_RE", "Entregas", "E", QColor(40, 150, 70), AreaDaCentral::Entrega},
                        {&Image_Atend, "Image_Atend", "Atendimento", "A", QColor(200, 90, 30), AreaDaCentral::Atendimento},
                        {&Image_Cotacao, "Image_Cotacao", "Cotação", "$", QColor(140, 60, 160), AreaDaCentral::Cotacao}};
    for (const Fig &f : figs) {
        auto *rotulo = new QLabel(this);
        rotulo->setObjectName(QLatin1String(f.nome));
        rotulo->setPixmap(figura(f.cor, u8(f.letra)));
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setCursor(Qt::PointingHandCursor);
        // eventFilter reads this number back to know which area a clicked picture stands for.
        rotulo->setProperty("area", int(f.area));
        rotulo->installEventFilter(this);
        *f.rotulo = rotulo;
        esquerda->addWidget(rotulo);
        auto *legenda = new QLabel(u8(f.legenda), this);
        legenda->setAlignment(Qt::AlignCenter);
        esquerda->addWidget(legenda);
        // Two hidden labels per area only store pictures, one coloured and one to be greyed by
        // aoMostrar. mostraArea copies one of them into the visible label, so neither is put in a
        // layout.
        auto *colorida = new QLabel(this);
        colorida->setPixmap(figura(f.cor, u8(f.letra)));
        colorida->hide();
        auto *cinza = new QLabel(this);
        cinza->setPixmap(figura(f.cor, u8(f.letra)));
        cinza->hide();
        m_coloridas << colorida;
        m_cinzas << cinza;
    }
    esquerda->addStretch();
    corpo->addLayout(esquerda);
    // Each call also fills the area's member pointers for boxes, grid and tabs, which the code
    // below and the searches rely on.
    Panel_Coleta = montaArea(AreaDaCentral::Coleta);
    Panel_RE = montaArea(AreaDaCentral::Entrega);
    Panel_Atend = montaArea(AreaDaCentral::Atendimento);
    Panel_Cotacao = montaArea(AreaDaCentral::Cotacao);
    for (QWidget *p : {Panel_Coleta, Panel_RE, Panel_Atend, Panel_Cotacao})
        corpo->addWidget(p, 1);
    v->addLayout(corpo, 1);
    // The pickup panel stays visible, matching the area that aoMostrar selects.
    Panel_RE->hide();
    Panel_Atend->hide();
    Panel_Cotacao->hide();

    // the delivery boxes borrow the pickup boxes' handlers, which act on the pickup boxes only
    for (ui::MaskEdit *m : {MaskEdit_ColetaRemetente, MaskEdit_ColetaDestinatario, MaskEdit_CnhRemetente, MaskEdit_CnhDestinatario})
        m->installEventFilter(this);
    // A single panel serves both the pickup and the delivery tabs; mostraArea moves it between
    // them. The layout used here was given to the tab by montaArea for the pickups.
    Panel_ReAdd = new QWidget(TabSheet_ColetaRE);
    Panel_ReAdd->setObjectName(u8("Panel_ReAdd"));
    TabSheet_ColetaRE->layout()->addWidget(Panel_ReAdd);

    // Takes the action as a pointer to member and looks it up in the current area's entry at click
    // time, so one connection per button serves all four areas.
    const auto age = [this](std::function<void()> AcoesDaArea::*acao) {
        // An area that has no such action leaves the function empty, and calling an empty
        // std::function would throw.
        if (const auto &f = acoes[int(m_area)].*acao)
            f();
    };
    connect(Button_Novo, &QPushButton::clicked, this, [age] { age(&AcoesDaArea::novo); });
    connect(Button_Salvar, &QPushButton::clicked, this, [age] { age(&AcoesDaArea::salvar); });
    connect(Button_Cancelar, &QPushButton::clicked, this, [age] { age(&AcoesDaArea::cancelar); });
    // the question comes in whichever area is shown; only an area with a deletion goes on
    connect(Button_Excluir, &QPushButton::clicked, this, [this, age] {
        if (ui::askYesNo(u8("Deseja excluir esse registro?")))
            age(&AcoesDaArea::excluir);
    });
    // Starts in browsing state, with the save and cancel buttons off.
    HabilitaBotoes(true);
    resize(1320, 860);
}

// Fills the tabs under the deliveries with read-only views of ClientDataSet_Ctrc and its nested
// lists. Everything is bound here once; carregaCtrc later changes the content by reopening the
// bill. The position of the tabs matters, since carregaCtrc hides the last one by its index.
void TForm_CentralDeAtendimento::montaDetalheDoCtrc(QTabWidget *abas)
{
    using Col = data::DataSetModel::Column;
    // read-only boxes of the bill's row, in rows of a form
    const auto campos = [this](QWidget *pai, std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> linhas) {
        // Each entry is a caption with one or more field names, whose boxes share the row. The box
        // is named after its field, so "Peso" would give DBEdit_Peso.
        auto *f = new QFormLayout;
        for (const auto &[rotulo, nomes] : linhas) {
            auto *h = new QHBoxLayout;
            for (const char *n : nomes) {
                auto *e = new ui::DBEdit(pai);
                e->setObjectName(u8("DBEdit_") + QLatin1String(n));
                e->setDataField(ClientDataSet_Ctrc, QLatin1String(n));
                e->setReadOnly(true);
                h->addWidget(e);
            }
            f->addRow(u8(rotulo), h);
        }
        return f;
    };
    const auto aba = [abas](const char *titulo) {
        auto *w = new QWidget(abas);
        abas->addTab(w, u8(titulo));
        return w;
    };
    // Rows can be selected but not edited, as these lists only show what the server returned.
    const auto grade = [](QWidget *pai, const char *nome, ClientDataSet *ds, const QList<Col> &colunas) {
        QTableView *g = registers::novaGrade(pai, nome, ds, colunas);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };

    QWidget *partes = aba("Remetente/Destinatário");
    auto *hp = new QHBoxLayout(partes);
    // The sender and the recipient have the same set of fields, so one loop builds both groups,
    // with "Rem" or "Des" as the ending of the field names.
    for (const char *p : {"Rem", "Des"}) {
        auto *g = new QGroupBox(u8(QByteArray(p) == "Rem" ? "Remetente" : "Destinatário"), partes);
        const QString a = QLatin1String(p);
        auto *f = new QFormLayout(g);
        for (auto [rotulo, campo] : {std::pair{"Cnpj/Cpf", QByteArray(p) == "Rem" ? "CnpjRemetente" : "CnpjDestinatario"},
                                     std::pair{"Razão Social", "RazaoSocial"}, std::pair{"Endereço", "Endereco"}, std::pair{"Número", "Numero"},
                                     std::pair{"Bairro", "Bairro"}, std::pair{"Cidade", "Cidade"}, std::pair{"UF", "Uf"},
                                     std::pair{"CEP", "Cep"}, std::pair{"Inscrição", "Inscricao"}}) {
            // The two CNPJ fields carry the full word and are used as they are; the others take
            // the ending, so "Cidade" becomes CidadeRem in the first group and CidadeDes in the
            // second.
            const QString nome = QByteArray(campo).startsWith("Cnpj") ? QLatin1String(campo) : QLatin1String(campo) + a;
            auto *e = new ui::DBEdit(g);
            e->setObjectName(u8("DBEdit_") + nome);
            e->setDataField(ClientDataSet_Ctrc, nome);
            e->setReadOnly(true);
            f->addRow(u8(rotulo), e);
        }
        auto *contato = new QHBoxLayout;
        for (const char *c : {"NomeCC", "ContatoCC"}) {
            auto *e = new ui::DBEdit(g);
            e->setObjectName(u8("DBEdit_") + QLatin1String(c) + a);
            e->setDataField(ClientDataSet_Ctrc, QLatin1String(c) + a);
            e->setReadOnly(true);
            contato->addWidget(e);
        }
        f->addRow(u8("Contato Comercial... Sr(a)"), contato);
        hp->addWidget(g);
    }

    QWidget *resp = aba("Resp. Frete/Redespacho");
    auto *vr = new QVBoxLayout(resp);
    vr->addLayout(campos(resp, {{"Resp. Frete", {"CnpjResponsavelPeloFrete", "CifFob"}},
                                {"Razão Social", {"RazaoSocialRespFrete", "InscricaoRF"}},
                                {"End. Cobrança", {"CobTipoDeEnderecoRF", "CobEnderecoRF", "CobNumeroRF", "CobBairroRF"}},
                                {"Cidade", {"CobCidadeRF", "CobUfRF", "CobCepRF"}},
                                {"Contato Cobrança... Sr(a)", {"NomeCCRes", "ContatoCCRes"}},
                                {"Consignatário", {"CnpjConsignatario", "RazaoSocialCon"}},
                                {"Redespacho", {"EmpresaRed", "FoneRedespacho"}},
                                {"Endereço Red.", {"TipoDeEnderecoRed", "EnderecoRed", "NumeroRed", "BairroRed"}},
                                {"Cidade Red.", {"CidadeRed", "UfRed", "CepRed"}}}));
    vr->addStretch();

    QWidget *notas = aba("Notas Fiscais");
    auto *hn = new QHBoxLayout(notas);
    auto *vn = new QVBoxLayout;
    vn->addWidget(grade(notas, "DBGrid_CtrcNf", CtrcNf,
                        {Col{u8("NotaFiscal"), u8("Nota Fiscal"), 80, {}}, Col{u8("SerieDaNota"), u8("Série da NF"), 60, {}},
                         Col{u8("Volumes"), {}, 60, {}}, Col{u8("Peso"), {}, 70, {}}, Col{u8("ValorDaNota"), u8("Valor Nota"), 90, {}}}));
    vn->addLayout(campos(notas, {{"Origem/Destino", {"SiglaOrigem", "SiglaDestino", "CifFob"}},
                                 {"Natureza/Espécie", {"Natureza", "Especie"}},
                                 {"Situação", {"SituacaoDaImpressaoDoCtrc"}},
                                 {"Peso Cubado", {"PesoCubado"}},
                                 {"Previsão/Entrega", {"PrevisaoDeEntrega", "DataDeEntrega"}}}));
    hn->addLayout(vn, 1);
    auto *gh = new QGroupBox(u8("Histórico do CTRC"), notas);
    GroupBox_HistoricoCtrc = gh;
    gh->setObjectName(u8("GroupBox_HistoricoCtrc"));
    auto *vh = new QVBoxLayout(gh);
    auto *radios = new QHBoxLayout;
    auto *grupo = new QButtonGroup(gh);
    const auto radio = [&](const char *nome, const char *texto) {
        auto *r = new QRadioButton(u8(texto), gh);
        r->setObjectName(QLatin1String(nome));
        grupo->addButton(r);
        radios->addWidget(r);
        return r;
    };
    RadioButton_Historico = radio("RadioButton_Historico", "Histórico do CTRC");
    RadioButton_Obs = radio("RadioButton_Obs", "Obs. do CTRC");
    RadioButton_Alteracoes = radio("RadioButton_Alteracoes", "Alterações");
    // Checked before the signals are connected. The grid is created just below with the history's
    // own set and column, so nothing has to be switched at the start.
    RadioButton_Historico->setChecked(true);
    vh->addLayout(radios);
    DBGrid_CtrcHistorico = grade(gh, "DBGrid_CtrcHistorico", CtrcHistorico, {Col{u8("Historico"), u8("Histórico"), 420, {}}});
    vh->addWidget(DBGrid_CtrcHistorico);
    hn->addWidget(gh, 1);
    // one grid, three lists: every history line, the observations, and the lines the server
    // wrote on each change (the history's second origin)
    const auto mostra = [this, gh](ClientDataSet *ds, const char *campo, const char *titulo) {
        // The choice is derived from the title, so a caption that no longer begins with "Altera"
        // would show the unfiltered history. The full history and the changes share one data set,
        // which is why the filter is also taken off again on every other choice.
        const bool alteracoes = QByteArray(titulo).startsWith("Altera");
        CtrcHistorico->setFilter(alteracoes ? u8("Origem = 1") : QString());
        CtrcHistorico->setFiltered(alteracoes);
        // The same model is pointed at another data set, and its columns are replaced because the
        // observations have a different field name.
        auto *m = qobject_cast<data::DataSetModel *>(DBGrid_CtrcHistorico->model());
        m->setDataSet(ds);
        m->setColumns({Col{QLatin1String(campo), {}, 420, {}}});
        gh->setTitle(u8(titulo));
    };
    // toggled fires for the button being released as well as for the one being pressed; the test
    // lets just the pressed one switch the list.
    connect(RadioButton_Historico, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            mostra(CtrcHistorico, "Historico", "Histórico do CTRC");
    });
    connect(RadioButton_Obs, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            mostra(CtrcObs, "Observacao", "Observação do CTRC");
    });
    connect(RadioButton_Alteracoes, &QRadioButton::toggled, this, [=](bool on) {
        if (on)
            mostra(CtrcHistorico, "Historico", "Alterações no CTRC");
    });

    QWidget *frete = aba("Dados do Frete");
    auto *vf = new QVBoxLayout(frete);
    vf->addLayout(campos(frete, {{"Peso/Valor", {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente"}},
                                 {"Cat/Despacho", {"FreteCat", "FreteDespacho", "FretePedagio", "FreteSeguro"}},
                                 {"Taxas/Gris", {"FreteTaxas", "FreteGris", "FreteOutros", "FretePorNotaFiscal"}},
                                 {"Coleta/Entrega", {"FreteColeta", "FreteEntrega"}},
                                 {"ICMS/ISS", {"FreteIcmsIss", "FreteAliquotaIcms", "FreteIcms"}},
                                 {"Total", {"FreteTotal"}}}));
    vf->addStretch();

    // the bill's table keys, then the tariff and route it was calculated from (a nested set), one
    // captioned box each, four across
    QWidget *tabela = aba("Tabela Praticada");
    auto *gt = new QGridLayout(tabela);
    static const std::pair<const char *, const char *> daTabela[] = {
        {"Tabela", "Tabela"}, {"Vigência", "Vigencia"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"},
        {"Unidade", "UnidadeDeMedida"}, {"De", "De"}, {"Até", "Ate"}, {"Operador", "Operador"},
        {"Valor", "Valor"}, {"Valor Mínimo", "ValorMinimo"}, {"Valor Excedente", "ValorExcedente"}, {"Peso Excedente", "PesoExcedente"},
        {"Frete Valor Até", "FreteValorAte"}, {"Valor da Nota", "ValorDaNotaTFT"}, {"Frete Valor Acima", "FreteValorAcima"},
        {"Frete Valor Mínimo", "FreteValorMinimo"}, {"Pedágio Até", "PedagioAte"}, {"Pedágio Peso", "PedagioPeso"},
        {"Pedágio Acima", "PedagioAcima"}, {"Valor por NF", "ValorPorNotaFiscal"}, {"Gris", "Gris"}, {"Gris Mínimo", "GrisMinimo"},
        {"Seguro", "Seguro"}, {"Cat", "Cat"}, {"Despacho", "Despacho"}, {"Taxa de Entrega", "TaxaDeEntrega"},
        {"Taxa de Coleta", "TaxaDeColeta"}, {"Outros", "Outros"}, {"Tabela + ICMS", "TabelaMaisIcms"},
        {"Mínimo do Frete", "ValorMinimoDoFrete"}, {"Acessar Origem", "AcessarOrigem"}, {"Chave Origem", "ChaveOrigem"},
        {"Acessar Destino", "AcessarDestino"}, {"Produto", "Produto"}, {"Própria/FOB Dir.", "PropriaOuFobDirigido"},
        {"Divisão", "DivisaoDaTabela"}, {"Cubagem", "Cubagem"}, {"Observação", "Observacao"}, {"Vigência de", "PeriodoInicial"},
        {"até", "PeriodoFinal"}};
    // Counts the boxes and so decides both their source and their place in the grid.
    int n = 0;
    for (const auto &[rotulo, campo] : daTabela) {
        auto *e = new ui::DBEdit(tabela);
        e->setObjectName(u8("DBEdit_") + QLatin1String(campo));
        // The first four fields (Tabela, Vigencia, Rota, Tarifa) are read from the bill and the
        // rest from the nested tariff row. Moving entries across that border in the list would
        // bind them to the wrong set.
        e->setDataField(n < 4 ? ClientDataSet_Ctrc : CtrcTabela,
                        QLatin1String(campo));
        e->setReadOnly(true);
        // A caption and its box take two grid columns, four pairs to a row. The sixth entry, "De",
        // has n = 5 and goes to row 1, with its caption in column 2 and its box in column 3.
        gt->addWidget(new QLabel(u8(rotulo), tabela), n / 4, (n % 4) * 2);
        gt->addWidget(e, n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    // An empty row below the last boxes takes the spare height, so the boxes stay together at the
    // top.
    gt->setRowStretch(n / 4 + 1, 1);

    QWidget *viagem = aba("Viagem/Manifesto");
    (new QVBoxLayout(viagem))
        ->addWidget(grade(viagem, "DBGrid_CtrcViagem", CtrcViagem,
                          {Col{u8("Origem"), {}, 50, {}}, Col{u8("Destino"), {}, 50, {}}, Col{u8("Viagem"), {}, 80, {}},
                           Col{u8("Serie"), u8("Série"), 50, {}}, Col{u8("Manifesto"), {}, 80, {}}, Col{u8("Veiculo"), u8("Veículo"), 80, {}},
                           Col{u8("Emissao"), u8("Emissão"), 110, {}}, Col{u8("Motorista"), {}, 120, {}},
                           Col{u8("SituacaoDaViagem"), u8("Situação da Viagem"), 130, {}}}));

    QWidget *listas = aba("Rel. Entrega");
    (new QVBoxLayout(listas))
        ->addWidget(grade(listas, "DBGrid_CtrcRelacao", CtrcRelacao,
                          {Col{u8("Filial"), {}, 40, {}}, Col{u8("Serie"), {}, 50, {}}, Col{u8("RelacaoDeEntrega"), u8("RE"), 80, {}},
                           Col{u8("Emissao"), u8("Emissão"), 110, {}}, Col{u8("Veiculo"), u8("Placa"), 80, {}},
                           Col{u8("Motorista"), {}, 120, {}}, Col{u8("Situacao"), u8("Situação"), 120, {}}}));

    QWidget *ocorrencias = aba("Ocorrências");
    auto *vo = new QVBoxLayout(ocorrencias);
    vo->addWidget(grade(ocorrencias, "DBGrid_CtrcOcorrencia", CtrcOcorrencia,
                        {Col{u8("Filial"), u8("Fil."), 40, {}}, Col{u8("DataDaOcorrencia"), u8("Data"), 110, {}},
                         Col{u8("Descricao"), u8("Descrição"), 220, {}}, Col{u8("SituacaoDaOcorrencia"), u8("Situação Ocorrência"), 140, {}}}));
    auto *ghst = new QGroupBox(u8("Histórico da Ocorrência"), ocorrencias);
    (new QVBoxLayout(ghst))->addWidget(grade(ghst, "DBGrid_CtrcOcorrenciaHst", CtrcOcorrenciaHst, {Col{u8("Historico"), u8("Histórico"), 420, {}}}));
    vo->addWidget(ghst);

    // the delivery-list panel moves in here while the delivery area is shown
    TabSheet_CnhRE = aba("Relação de Entrega");
    // This is the ninth tab, index 8, the one carregaCtrc shows or hides. Its layout below is
    // needed too: mostraArea adds the shared panel to it.
    TabSheet_CnhRE->setObjectName(u8("TabSheet_CnhRE"));
    (new QVBoxLayout(TabSheet_CnhRE))->setContentsMargins(2, 2, 2, 2);
}

// Brings the detail tabs in line with the current delivery. It runs on every move through the
// deliveries, so each step costs one remote call and one fetch.
void TForm_CentralDeAtendimento::carregaCtrc()
{
    // Closed first, so that with no delivery to show the tabs do not go on displaying the previous
    // bill.
    ClientDataSet_Ctrc->close();
    const bool linha = ClientDataSet_RE->active() && !ClientDataSet_RE->isEmpty();
    // Without a row the situation is empty, which also hides the tab below.
    const QString situacao = linha ? ClientDataSet_RE->fieldByName(u8("Situacao"))->asString().trimmed() : QString();
    // The delivery-list tab is offered just in these three situations; a bill in "EM VIAGEM", for
    // example, does not have it.
    PageControl_Cnh->setTabVisible(8, situacao == QLatin1String("EM ENTREGA") || situacao == QLatin1String("AGUARDANDO EMBARQUE")
                                          || situacao == QLatin1String("AGUARDANDO ENTREGA"));
    if (!linha)
        return;
    // The call selects the bill by the branch that entered it and its control number; its result
    // is not used here. The row arrives with the open that follows, so the two must stay in this
    // order and on the same server as ClientDataSet_Ctrc.
    m_licenca->appServer().call(u8("ConsultaCtrcNovo"), {ClientDataSet_RE->fieldByName(u8("FilialLancamento"))->asString().trimmed(),
                                                         ClientDataSet_RE->fieldByName(u8("Controle"))->asString().trimmed(), QString(),
                                                         QString(), QString(), u8("NCC")});
    ClientDataSet_Ctrc->open();
}

// Builds one area: filters on top, the result grid below and the detail tabs under that. The
// lambdas make the parts common to all areas, the switch adds what is particular and leaves its
// widgets in local pointers, and the code after the switch places and connects them. So each case
// has to set filial, tipo, ini, fim, sit and grade.
QWidget *TForm_CentralDeAtendimento::montaArea(AreaDaCentral area)
{
    auto *painel = new QWidget(this);
    auto *v = new QVBoxLayout(painel);
    v->setContentsMargins(10, 0, 0, 0);
    auto *filtros = new QGroupBox(painel);
    filtros->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *g = new QGridLayout(filtros);
    v->addWidget(filtros);

    // branch, period, situation: in every area
    const auto combo = [&](const char *nome, const QStringList &itens = {}) {
        auto *c = new QComboBox(filtros);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    // The name hides the namespace for ordinary use, yet data::DataSetModel further down still
    // works, because a name before :: is looked up among namespaces and types only.
    const auto data = [&](const char *nome) {
        auto *d = new ui::DateEdit(filtros);
        d->setObjectName(QLatin1String(nome));
        return d;
    };
    const auto rotulo = [&](const char *t) { return new QLabel(u8(t), filtros); };
    // Makes a client filter on one row: masked number, search button and read-only name. The last
    // two parameters are references to the members, which are filled here.
    const auto cliente = [&](int linha, const char *titulo, const char *mascara, const char *descricao, ui::MaskEdit *&m, QLineEdit *&d) {
        g->addWidget(rotulo(titulo), linha, 0);
        m = new ui::MaskEdit(filtros);
        m->setObjectName(QLatin1String(mascara));
        m->setEditMask(QLatin1String(kMascaraCnpj));
        d = new QLineEdit(filtros);
        d->setObjectName(QLatin1String(descricao));
        d->setReadOnly(true);
        auto *b = new QPushButton(u8("..."), filtros);
        // The button takes its name from the box: MaskEdit_CotCliente gives BitBtn_CotCliente.
        b->setObjectName(QString::fromLatin1(mascara).replace(u8("MaskEdit_"), u8("BitBtn_")));
        b->setMaximumWidth(28);
        // m and d are copied into the handler as pointer values, so both widgets must already have
        // been created at this point.
        connect(b, &QPushButton::clicked, this, [this, m, d] { consultaCliente(m, d); });
        auto *h = new QHBoxLayout;
        h->addWidget(m);
        h->addWidget(b);
        h->addWidget(d, 1);
        g->addLayout(h, linha, 1, 1, 5);
    };
    // Places a "from ... to" pair in one layout that spans three grid columns, so two of them fit
    // side by side in a row.
    const auto faixa = [&](int linha, int coluna, const char *titulo, QLineEdit *de, QLineEdit *ate) {
        auto *h = new QHBoxLayout;
        h->addWidget(rotulo(titulo));
        h->addWidget(de);
        h->addWidget(rotulo("até"));
        h->addWidget(ate);
        h->addStretch();
        g->addLayout(h, linha, coluna, 1, 3);
    };
    // the radio group with its colour keys below it
    const auto situacoes = [&](const char *titulo, const QStringList &itens, const QString &padrao, QButtonGroup *&grupo,
                               std::initializer_list<std::pair<const char *, QColor>> chaves) {
        // The button group belongs to the box, and the radio buttons make the choice exclusive
        // within the area.
        auto *caixa = new QGroupBox(u8(titulo), filtros);
        caixa->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *v = new QVBoxLayout(caixa);
        auto *h = new QHBoxLayout;
        grupo = new QButtonGroup(caixa);
        for (int i = 0; i < itens.size(); ++i) {
            // The default is matched by its text, so it has to be spelled exactly like one of the
            // items; otherwise nothing starts checked.
            auto *r = new QRadioButton(itens[i], caixa);
            r->setChecked(itens[i] == padrao);
            grupo->addButton(r, i);
            h->addWidget(r);
        }
        h->addStretch();
        v->addLayout(h);
        auto *k = new QHBoxLayout;
        for (const auto &[legenda, cor] : chaves) {
            auto *l = new QLabel(u8(legenda), caixa);
            l->setAutoFillBackground(true);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(110);
            // White on the same colours that corDaLinhaDaCentral gives the rows. The two are
            // written separately, so a changed row colour has to be changed here as well.
            l->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; padding: 1px 6px; }").arg(cor.name()));
            k->addWidget(l);
        }
        k->addStretch();
        v->addLayout(k);
        return caixa;
    };
    const QColor marrom(128, 0, 0), verde(0, 128, 0), vermelho(255, 0, 0), azul(0, 0, 255), oliva(128, 128, 0), petroleo(0, 128, 128);

    // Created before the switch because every area has it; each case then stores it in its own
    // member and names it.
    QCheckBox *usar = new QCheckBox(u8("Período"), filtros);
    usar->setChecked(true);
    ui::DateEdit *ini = nullptr, *fim = nullptr;
    QComboBox *tipo = nullptr;
    QComboBox *filial = nullptr;
    QGroupBox *sit = nullptr;
    QTableView *grade = nullptr;
    QTabWidget *abas = new QTabWidget(painel);
    using Col = data::DataSetModel::Column;

    // The chosen texts of the combos and radio buttons are sent to the server as they stand, so
    // the captions below are part of the search and not just labels.
    switch (area) {
    case AreaDaCentral::Coleta:
        filial = ComboBox_ColetaFilial = combo("ComboBox_ColetaFilial");
        tipo = ComboBox_ColetaPeriodo = combo("ComboBox_ColetaPeriodo", {u8("Para Coleta"), u8("Da Coleta"), u8("Impressão")});
        ini = Date_ColetaInicial = data("Date_ColetaInicial");
        fim = Date_ColetaFinal = data("Date_ColetaFinal");
        CheckBox_ColetaUsarPeriodo = usar;
        usar->setObjectName(u8("CheckBox_ColetaUsarPeriodo"));
        sit = situacoes(" Situação ", {u8("Pendente"), u8("Alocado"), u8("Coletado"), u8("Cancelado"), u8("Todos")}, u8("Todos"), RadioGroup_Coleta,
                        {{"Pendente", marrom}, {"Alocado", verde}, {"Coletado", azul}, {"Cancelado", vermelho}});
        cliente(2, "Remetente", "MaskEdit_ColetaRemetente", "Edit_ColetaRemetente", MaskEdit_ColetaRemetente, Edit_ColetaRemetente);
        cliente(3, "Destinatário", "MaskEdit_ColetaDestinatario", "Edit_ColetaDestinatario", MaskEdit_ColetaDestinatario, Edit_ColetaDestinatario);
        g->addWidget(rotulo("Transportadora"), 4, 0);
        ComboBox_ColetaTransportadora = combo("ComboBox_ColetaTransportadora");
        g->addWidget(ComboBox_ColetaTransportadora, 4, 1, 1, 2);
        Edit_ColetaDe = numero(filtros, "Edit_ColetaDe");
        Edit_ColetaAte = numero(filtros, "Edit_ColetaAte");
        faixa(4, 3, "Coleta", Edit_ColetaDe, Edit_ColetaAte);
        DBGrid_Coleta = grade = registers::novaGrade(painel, "DBGrid_Coleta", ClientDataSet_ColetaConsulta,
                                                     {Col{u8("FilialLancamento"), u8("Filial"), 40, {}}, Col{u8("Coleta"), {}, 85, {}},
                                                      Col{u8("PedidoDataHora"), u8("Emissão"), 120, {}}, Col{u8("Cliente"), u8("Remetente"), 220, {}},
                                                      Col{u8("Destinatario"), u8("Destinatário"), 220, {}}, Col{u8("Volumes"), {}, 60, {}},
                                                      Col{u8("Peso"), {}, 70, {}}, Col{u8("RelacaoDeEntrega"), u8("RE"), 70, {}}});
        PageControl_Coleta = abas;
        abas->setObjectName(u8("PageControl_Coleta"));
        for (auto [aba, nome, titulo] : {std::tuple{&TabSheet_Remetente, "TabSheet_Remetente", "Rementente"},
                                         std::tuple{&TabSheet_Destinatario, "TabSheet_Destinatario", "Destinatário"},
                                         std::tuple{&TabSheet_DadosDaColeta, "TabSheet_DadosDaColeta", "Dados da Coleta"},
                                         std::tuple{&TabSheet_Observacoes, "TabSheet_Observacoes", "Observações"},
                                         std::tuple{&TabSheet_ColetaRE, "TabSheet_ColetaRE", "Relação de Entrega"},
                                         std::tuple{&TabSheet_REParceria, "TabSheet_REParceria", "RE Parceria"}}) {
            *aba = new QWidget(abas);
            (*aba)->setObjectName(QLatin1String(nome));
            // These tabs are created empty; their content is put in after the window has been laid
            // out.
            abas->addTab(*aba, u8(titulo));
        }
        (new QVBoxLayout(TabSheet_ColetaRE))->setContentsMargins(2, 2, 2, 2);
        break;
    case AreaDaCentral::Entrega:
        filial = ComboBox_REFilial = combo("ComboBox_REFilial");
        tipo = ComboBox_REPeriodo = combo("ComboBox_REPeriodo", {u8("Emissão"), u8("Cadastro"), u8("Previsão"), u8("Baixa")});
        // The deliveries start on the second kind, "Cadastro", while the other areas start on
        // their first.
        tipo->setCurrentIndex(1);
        ini = Date_REInicial = data("Date_REInicial");
        fim = Date_REFinal = data("Date_REFinal");
        CheckBox_REUsarPeriodo = usar;
        usar->setObjectName(u8("CheckBox_REUsarPeriodo"));
        sit = situacoes(" Situação ",
                        {u8("EM VIAGEM"), u8("EM ENTREGA"), u8("AGUARDANDO EMBARQUE"), u8("AGUARDANDO ENTREGA"), u8("BAIXADO"), u8("CANCELADO"), u8("Todos")},
                        u8("Todos"), RadioGroup_RE,
                        {{"Em Viagem", marrom}, {"Em Entrega", azul}, {"Aguardando Embarque", verde}, {"Aguardando Entrega", oliva},
                         {"Baixado", petroleo}, {"Cancelado", vermelho}});
        cliente(2, "Remetente", "MaskEdit_CnhRemetente", "Edit_CnhRemetente", MaskEdit_CnhRemetente, Edit_CnhRemetente);
        cliente(3, "Destinatário", "MaskEdit_CnhDestinatario", "Edit_CnhDestinatario", MaskEdit_CnhDestinatario, Edit_CnhDestinatario);
        {
            auto *h = new QHBoxLayout;
            auto *bm = new QPushButton(u8("Motorista"), filtros);
            bm->setObjectName(u8("BitBtn_REMotorista"));
            MaskEdit_REMotorista = new ui::MaskEdit(filtros);
            MaskEdit_REMotorista->setObjectName(u8("MaskEdit_REMotorista"));
            MaskEdit_REMotorista->setReadOnly(true);
            Edit_REMotorista = new QLineEdit(filtros);
            Edit_REMotorista->setObjectName(u8("Edit_REMotorista"));
            Edit_REMotorista->setReadOnly(true);
            auto *bv = new QPushButton(u8("Veículo"), filtros);
            bv->setObjectName(u8("BitBtn_REVeiculo"));
            MaskEdit_REVeiculo = new ui::MaskEdit(filtros);
            MaskEdit_REVeiculo->setObjectName(u8("MaskEdit_REVeiculo"));
            MaskEdit_REVeiculo->setEditMask(u8("aaa-9999;1;_"));
            for (QWidget *w : std::initializer_list<QWidget *>{bm, MaskEdit_REMotorista, Edit_REMotorista, bv, MaskEdit_REVeiculo})
                h->addWidget(w);
            g->addLayout(h, 4, 0, 1, 6);
            // The strings begin empty, so a look-up that leaves them untouched clears both boxes
            // and with them the driver filter.
            connect(bm, &QPushButton::clicked, this, [this] {
                QString nome, cpf;
                registers::PesquisaVeiculoPorMotoristaCpf(nome, cpf);
                MaskEdit_REMotorista->setText(cpf);
                Edit_REMotorista->setText(nome);
            });
            // The look-up returns a name as well, but only the plate is kept for the filter.
            connect(bv, &QPushButton::clicked, this, [this] {
                QString nome, placa;
                escolheVeiculo(nome, placa);
                MaskEdit_REVeiculo->setValue(placa);
            });
        }
        Edit_REDe = numero(filtros, "Edit_REDe");
        Edit_REAte = numero(filtros, "Edit_REAte");
        faixa(5, 0, "RE", Edit_REDe, Edit_REAte);
        Edit_CtrcDe = numero(filtros, "Edit_CtrcDe");
        Edit_CtrcAte = numero(filtros, "Edit_CtrcAte");
        faixa(5, 3, "CTRC", Edit_CtrcDe, Edit_CtrcAte);
        // The column named by a single blank is a narrow spacer with no field behind it; the
        // title-click handler skips it.
        DBGrid_RE = grade = registers::novaGrade(painel, "DBGrid_RE", ClientDataSet_RE,
                                                 {Col{u8("FilialOrigem"), u8("Orig."), 40, {}}, Col{u8("FilialAtual"), u8("Atual"), 40, {}},
                                                  Col{u8("FilialDestino"), u8("Dest."), 40, {}}, Col{u8("Conhecimento"), u8("CTRC"), 80, {}},
                                                  Col{u8("DataDeEmissao"), u8("Emissão"), 110, {}},
                                                  Col{u8("PrevisaoDeEntrega"), u8("Previsão"), 110, {}}, Col{u8("Remetente"), {}, 200, {}},
                                                  Col{u8(" "), QString(), 12, {}}, Col{u8("Destinatario"), u8("Destinatário"), 200, {}},
                                                  Col{u8("FreteTotal"), {}, 80, {}}});
        PageControl_Cnh = abas;
        abas->setObjectName(u8("PageControl_Cnh"));
        montaDetalheDoCtrc(abas);
        break;
    case AreaDaCentral::Atendimento:
        filial = ComboBox_AtendFilial = combo("ComboBox_AtendFilial");
        tipo = ComboBox_AtendPeriodo = combo("ComboBox_AtendPeriodo", {u8("Emissão"), u8("Conclusão")});
        ini = Date_AtendInicial = data("Date_AtendInicial");
        fim = Date_AtendFinal = data("Date_AtendFinal");
        CheckBox_AtendUsarPeriodo = usar;
        usar->setObjectName(u8("CheckBox_AtendUsarPeriodo"));
        sit = situacoes(" Solucionada ", {u8("Sim"), u8("Não"), u8("Cancelada"), u8("Todas")}, u8("Todas"), RadioGroup_Atend,
                        {{"Sim", azul}, {"Não", vermelho}});
        cliente(2, "Cliente", "MaskEdit_AtendCliente", "Edit_AtendCliente", MaskEdit_AtendCliente, Edit_AtendCliente);
        Edit_AtendDe = numero(filtros, "Edit_AtendDe");
        Edit_AtendAte = numero(filtros, "Edit_AtendAte");
        faixa(3, 0, "Número", Edit_AtendDe, Edit_AtendAte);
        {
            auto *h = new QHBoxLayout;
            Edit_AtendColeta = numero(filtros, "Edit_AtendColeta");
            Edit_AtendCtrc = numero(filtros, "Edit_AtendCtrc");
            h->addWidget(rotulo("Coleta"));
            h->addWidget(Edit_AtendColeta);
            h->addWidget(rotulo("Ctrc"));
            h->addWidget(Edit_AtendCtrc);
            h->addStretch();
            g->addLayout(h, 3, 3, 1, 3);
        }
        DBGrid_Atend = grade = registers::novaGrade(painel, "DBGrid_Atend", ClientDataSet_Atend,
                                                    {Col{u8("FilialLancamento"), u8("Filial"), 40, {}}, Col{u8("InfomacaoOuReclamacao"), u8("Tipo"), 110, {}},
                                                     Col{u8("Controle"), {}, 120, {}}, Col{u8("RazaoSocial"), u8("Cliente"), 240, {}},
                                                     Col{u8("Telefone"), {}, 110, {}}, Col{u8("DataHora"), u8("Emissão"), 130, {}},
                                                     Col{u8("DataHoraDaConclusao"), u8("Conclusão"), 130, {}}});
        PageControl_Atend = abas;
        abas->setObjectName(u8("PageControl_Atend"));
        for (auto [aba, nome, titulo] : {std::tuple{&TabSheet_AtendCadastro, "TabSheet_AtendCadastro", "Cadastro"},
                                         std::tuple{&TabSheet_AtendRec, "TabSheet_AtendRec", "Informação/Reclamação"},
                                         std::tuple{&TabSheet_AtendSol, "TabSheet_AtendSol", "Solução"}}) {
            *aba = new QWidget(abas);
            (*aba)->setObjectName(QLatin1String(nome));
            abas->addTab(*aba, u8(titulo));
        }
        break;
    case AreaDaCentral::Cotacao:
        filial = ComboBox_CotFilialInicial = combo("ComboBox_CotFilialInicial");
        // The second branch filter exists for quotes only and is placed in the first row after the
        // switch.
        ComboBox_CotFilialFinal = combo("ComboBox_CotFilialFinal");
        tipo = ComboBox_CotPeriodo = combo("ComboBox_CotPeriodo", {u8("Emissão"), u8("Validade")});
        ini = Date_CotInicial = data("Date_CotInicial");
        fim = Date_CotFinal = data("Date_CotFinal");
        CheckBox_CotUsarPeriodo = usar;
        usar->setObjectName(u8("CheckBox_CotUsarPeriodo"));
        sit = situacoes(" Situação ", {u8("ABERTA"), u8("AGUARDANDO LIBERACAO"), u8("LIBERADA"), u8("BLOQUEADA"), u8("BAIXADA"), u8("Todos")},
                        u8("Todos"), RadioGroup_Cotacao,
                        {{"Abertas", marrom}, {"Aguardando Liberação", azul}, {"Liberadas", verde}, {"Bloqueada", vermelho}, {"Baixada", oliva}});
        cliente(2, "Cliente", "MaskEdit_CotCliente", "Edit_CotCliente", MaskEdit_CotCliente, Edit_CotCliente);
        Edit_CotDe = numero(filtros, "Edit_CotDe");
        Edit_CotAte = numero(filtros, "Edit_CotAte");
        faixa(3, 0, "Cotação", Edit_CotDe, Edit_CotAte);
        DBGrid_Cotacao = grade = registers::novaGrade(painel, "DBGrid_Cotacao", ClientDataSet_Cotacao,
                                                      {Col{u8("FilialLancamento"), u8("Filial"), 40, {}}, Col{u8("Controle"), {}, 120, {}},
                                                       Col{u8("Data"), {}, 110, {}}, Col{u8("Hora"), {}, 70, {}},
                                                       Col{u8("RazaoSocial"), u8("Razão Social"), 260, {}},
                                                       Col{u8("PessoaCliente"), u8("Pessoa"), 150, {}}, Col{u8("Fone"), {}, 110, {}}});
        // Quotes have no detail tabs, so the tab widget made before the switch is removed. The
        // null pointer keeps it out of the splitter below.
        delete abas;
        abas = nullptr;
        break;
    }

    // the first row: branch(es), period with its kind, the search button
    auto *h = new QHBoxLayout;
    h->addWidget(rotulo(area == AreaDaCentral::Cotacao ? "Filial Origem" : "Filial"));
    h->addWidget(filial);
    if (area == AreaDaCentral::Cotacao) {
        h->addWidget(rotulo("Filial Destino"));
        h->addWidget(ComboBox_CotFilialFinal);
    }
    h->addWidget(usar);
    h->addWidget(tipo);
    h->addWidget(ini);
    h->addWidget(rotulo("a"));
    h->addWidget(fim);
    auto *pesquisar = new QPushButton(u8("&Pesquisar"), filtros);
    // The area number ends the name, so the pickups' button is BitBtn_Pesquisar0.
    pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar%1").arg(int(area)));
    connect(pesquisar, &QPushButton::clicked, this, [this, area] { pesquisa(area); });
    h->addStretch();
    h->addWidget(pesquisar);
    g->addLayout(h, 0, 0, 1, 6);
    g->addWidget(sit, 1, 0, 1, 6);
    // Switching the period off greys its three boxes; pesquisa then leaves the period out by
    // testing the check box itself.
    connect(usar, &QCheckBox::toggled, this, [tipo, ini, fim](bool on) {
        for (QWidget *w : std::initializer_list<QWidget *>{tipo, ini, fim})
            w->setEnabled(on);
    });

    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // deleted together with the grid.
    grade->setItemDelegate(new CorDaLinha(area, grade));
    // Mouse events of an item view arrive at its viewport, so the filter is set there; on the grid
    // itself the double click would not be seen.
    grade->viewport()->installEventFilter(this);
    grade->setProperty("area", int(area));
    // a title click orders by that field (deliveries then by emission date); a field the result
    // cannot be ordered by leaves the order as it was
    connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [grade, area](int coluna) {
        auto *m = qobject_cast<data::DataSetModel *>(grade->model());
        if (!m || !m->dataSet() || !m->dataSet()->active())
            return;
        // Gives an empty text for the blank spacer column and for an index outside the list, and
        // the handler then stops.
        const QString campo = m->columns().value(coluna).fieldName.trimmed();
        if (campo.isEmpty() || !m->dataSet()->findField(campo))
            return;
        try {
            // Field names are joined by a semicolon: a click on the deliveries' "CTRC" title gives
            // "Conhecimento;DataDeEmissao", so bills with the same number follow their date.
            m->dataSet()->setIndexFieldNames(area == AreaDaCentral::Entrega ? campo + u8(";DataDeEmissao") : campo);
        } catch (const std::exception &) {
        }
    });

    auto *divisor = new QSplitter(Qt::Vertical, painel);
    divisor->addWidget(grade);
    if (abas)
        divisor->addWidget(abas);
    // Of the spare height the grid takes three parts and the tabs two. With quotes there is no
    // second widget, and Qt ignores the factor set for it.
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    v->addWidget(divisor, 1);
    return painel;
}

// A window can be shown many times, for instance after being minimised. The flag lets the
// preparation run on the first one only, so the dates and branches the user has chosen are kept.
void TForm_CentralDeAtendimento::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_mostrado) {
        m_mostrado = true;
        aoMostrar();
    }
}

// Prepares the screen with data: grey pictures, default dates, the first area, then the lists for
// the combos. It opens data sets and so needs the servers, which is why it is kept out of the
// constructor.
void TForm_CentralDeAtendimento::aoMostrar()
{
    // Must come before mostraArea, which copies these pictures into the bar; otherwise the areas
    // not on view would appear in colour.
    for (QLabel *c : m_cinzas)
        shell::ImagemEmCinza(c);
    const QDate hoje = QDate::currentDate();
    // Every area starts with yesterday and today: opened on the 10th, the period runs from the 9th
    // to the 10th.
    for (auto [ini, fim] : {std::pair{Date_ColetaInicial, Date_ColetaFinal}, std::pair{Date_REInicial, Date_REFinal},
                            std::pair{Date_AtendInicial, Date_AtendFinal}, std::pair{Date_CotInicial, Date_CotFinal}}) {
        ini->setDate(hoje.addDays(-1));
        fim->setDate(hoje);
    }
    mostraArea(AreaDaCentral::Coleta);
    ClientDataSet_TipoDeReclamacao->open();
    ClientDataSet_Formulario->setParam(u8("P0"), shell::Config().Filial);
    ClientDataSet_Formulario->open();
    // A branch without a pickup form is reported, and the window goes on working. The empty set is
    // closed again, so an open set means that there is a form.
    if (ClientDataSet_Formulario->isEmpty()) {
        ui::showMessage(u8("Não há um formulário e série de coleta cadastrado para esta Filial"));
        ClientDataSet_Formulario->close();
    }
    preencheFiliais();
    for (QTabWidget *t : {PageControl_Coleta, PageControl_Atend, PageControl_Cnh})
        t->setCurrentIndex(0);
    ComboBox_ColetaTransportadora->clear();
    // The leading empty entry stands for no carrier filter.
    ComboBox_ColetaTransportadora->addItem(QString());
    ClientDataSet_TransportadoraCnh->open();
    // The entries have the form "number name". pesquisa takes everything up to the first blank as
    // the number, so the number must stay in front and contain no blank.
    for (ClientDataSet_TransportadoraCnh->first(); !ClientDataSet_TransportadoraCnh->eof(); ClientDataSet_TransportadoraCnh->next())
        ComboBox_ColetaTransportadora->addItem(ClientDataSet_TransportadoraCnh->fieldByName(u8("Cnpj"))->asString().trimmed() + u8(" ")
                                               + ClientDataSet_TransportadoraCnh->fieldByName(u8("Transportadora"))->asString().trimmed());
}

// Gives all five branch combos the same list and the session's branch as the starting choice, and
// locks them for users whose level may not choose.
void TForm_CentralDeAtendimento::preencheFiliais()
{
    // "TODAS" must stay at index 0, because pesquisa reads index 0 as no branch filter.
    QStringList itens{u8("TODAS")};
    ClientDataSet_Filial->open();
    for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
        itens << ClientDataSet_Filial->fieldByName(u8("Filial"))->asString().trimmed() + u8("-")
                     + ClientDataSet_Filial->fieldByName(u8("Sigla"))->asString().trimmed();
    const QList<QComboBox *> combos{ComboBox_ColetaFilial, ComboBox_REFilial, ComboBox_AtendFilial, ComboBox_CotFilialInicial,
                                    ComboBox_CotFilialFinal};
    for (QComboBox *c : combos) {
        c->clear();
        c->addItems(itens);
    }
    // from the last item down, stopping on the session's branch; none ends on "TODAS"
    int i = itens.size() - 1;
    // With "TODAS", "01-AAA", "02-BBB" and session branch 01, the search starts at index 2, finds
    // "02" different and stops at 1. The comparison takes two characters, the same two that
    // pesquisa sends.
    while (i > 0 && itens[i].left(2) != shell::Config().Filial.trimmed())
        --i;
    const QString nivel = shell::Config().Nivel.trimmed();
    // Levels 3, 8 and 9 may change the branch; for the others the combos stay on the one found
    // above.
    const bool escolhe = nivel == QLatin1String("3") || nivel == QLatin1String("8") || nivel == QLatin1String("9");
    for (QComboBox *c : combos) {
        c->setCurrentIndex(i);
        c->setEnabled(escolhe);
    }
}

// Makes an area the current one: its panel, its coloured picture and the buttons it allows. From
// here on the toolbar, the keys and the export refer to it.
void TForm_CentralDeAtendimento::mostraArea(AreaDaCentral area)
{
    m_area = area;
    const QList<QWidget *> paineis{Panel_Coleta, Panel_RE, Panel_Atend, Panel_Cotacao};
    const QList<QLabel *> figuras{Image_Coleta, Image_RE, Image_Atend, Image_Cotacao};
    for (int i = 0; i < 4; ++i) {
        paineis[i]->setVisible(i == int(area));
        // The pictures are copied from the hidden labels, so the visible ones can change back and
        // forth without being drawn again.
        figuras[i]->setPixmap((i == int(area) ? m_coloridas : m_cinzas)[i]->pixmap());
    }
    const bool entregas = area == AreaDaCentral::Entrega;
    // Deliveries cannot be created or deleted here. HabilitaBotoes repeats the rule, as it would
    // otherwise turn both buttons on again after an edit.
    Button_Novo->setEnabled(!entregas);
    Button_Excluir->setEnabled(!entregas);
    if (area == AreaDaCentral::Coleta || entregas) {
        QWidget *aba = entregas ? TabSheet_CnhRE : TabSheet_ColetaRE;
        // The shared panel is moved only when it sits in the other area's tab. Changing the parent
        // hides a widget in Qt, hence the show() after it.
        if (Panel_ReAdd->parentWidget() != aba) {
            Panel_ReAdd->setParent(aba);
            aba->layout()->addWidget(Panel_ReAdd);
            Panel_ReAdd->show();
        }
        // Called even when the panel did not move, so its content follows the area now on view.
        if (recarregaPainelDaRE)
            recarregaPainelDaRE();
    }
}

// Names the server whose data set holds the area's result; deliveries and quotes both fall under
// the default.
remote::ConnectionBroker *TForm_CentralDeAtendimento::brokerDa(AreaDaCentral area) const
{
    switch (area) {
    case AreaDaCentral::Coleta: return m_coleta;
    case AreaDaCentral::Atendimento: return m_licenca;
    default: return m_operacional;
    }
}

// Collects the area's filters, has them checked, sends them and opens the result. It returns false
// when a number box holds something else; the data set is not touched before that point, so the
// earlier result stays on the screen. Errors from the server pass through to the caller.
bool TForm_CentralDeAtendimento::pesquisa(AreaDaCentral area)
{
    QCborMap op;
    // Empty filters are left out of the map altogether, so the server gets a key just for what the
    // user filled in.
    const auto poe = [&](const char *nome, const QString &valor) {
        if (!valor.trimmed().isEmpty())
            op.insert(QLatin1String(nome), valor.trimmed());
    };
    // "02-BBB" is sent as "02", while "TODAS" at index 0, like an empty combo, sends nothing.
    const auto filial = [](QComboBox *c) { return c->currentIndex() > 0 ? c->currentText().left(2) : QString(); };
    // a client box takes part only while its description shows a name
    const auto cliente = [](ui::MaskEdit *m, QLineEdit *d) { return d->text().trimmed().isEmpty() ? QString() : m->text().trimmed(); };
    QList<QLineEdit *> numeros;
    QCheckBox *usar = nullptr;
    QComboBox *tipo = nullptr;
    ui::DateEdit *ini = nullptr, *fim = nullptr;
    ClientDataSet *ds = nullptr;
    QTableView *grade = nullptr;
    switch (area) {
    case AreaDaCentral::Coleta:
        poe("Filial", filial(ComboBox_ColetaFilial));
        poe("Situacao", marcado(RadioGroup_Coleta));
        poe("Remetente", cliente(MaskEdit_ColetaRemetente, Edit_ColetaRemetente));
        poe("Destinatario", cliente(MaskEdit_ColetaDestinatario, Edit_ColetaDestinatario));
        // Takes the part before the first blank, which is the carrier's number; the empty entry
        // yields nothing and is left out.
        poe("Transportadora", ComboBox_ColetaTransportadora->currentText().section(u' ', 0, 0));
        numeros = {Edit_ColetaDe, Edit_ColetaAte};
        usar = CheckBox_ColetaUsarPeriodo, tipo = ComboBox_ColetaPeriodo, ini = Date_ColetaInicial, fim = Date_ColetaFinal;
        ds = ClientDataSet_ColetaConsulta, grade = DBGrid_Coleta;
        break;
    case AreaDaCentral::Entrega:
        poe("Filial", filial(ComboBox_REFilial));
        poe("Situacao", marcado(RadioGroup_RE));
        // The driver's number counts only while the name beside it is filled, the same rule as for
        // the clients.
        if (!Edit_REMotorista->text().trimmed().isEmpty())
            poe("Motorista", MaskEdit_REMotorista->text());
        poe("Placa", MaskEdit_REVeiculo->text());
        poe("Remetente", cliente(MaskEdit_CnhRemetente, Edit_CnhRemetente));
        poe("Destinatario", cliente(MaskEdit_CnhDestinatario, Edit_CnhDestinatario));
        // The order has to match the row of names in nomes below, which is read by position: here
        // the bill numbers come first and the delivery-list numbers after them.
        numeros = {Edit_CtrcDe, Edit_CtrcAte, Edit_REDe, Edit_REAte};
        usar = CheckBox_REUsarPeriodo, tipo = ComboBox_REPeriodo, ini = Date_REInicial, fim = Date_REFinal;
        ds = ClientDataSet_RE, grade = DBGrid_RE;
        break;
    case AreaDaCentral::Atendimento:
        poe("Filial", filial(ComboBox_AtendFilial));
        poe("Situacao", marcado(RadioGroup_Atend));
        poe("Cliente", cliente(MaskEdit_AtendCliente, Edit_AtendCliente));
        numeros = {Edit_AtendDe, Edit_AtendAte, Edit_AtendColeta, Edit_AtendCtrc};
        usar = CheckBox_AtendUsarPeriodo, tipo = ComboBox_AtendPeriodo, ini = Date_AtendInicial, fim = Date_AtendFinal;
        ds = ClientDataSet_Atend, grade = DBGrid_Atend;
        break;
    case AreaDaCentral::Cotacao:
        poe("Filial", filial(ComboBox_CotFilialInicial));
        poe("FilialDestino", filial(ComboBox_CotFilialFinal));
        poe("Situacao", marcado(RadioGroup_Cotacao));
        poe("Cliente", cliente(MaskEdit_CotCliente, Edit_CotCliente));
        numeros = {Edit_CotDe, Edit_CotAte};
        usar = CheckBox_CotUsarPeriodo, tipo = ComboBox_CotPeriodo, ini = Date_CotInicial, fim = Date_CotFinal;
        ds = ClientDataSet_Cotacao, grade = DBGrid_Cotacao;
        break;
    }
    // numbers travel as values, so a typed text is refused here, before the server sees it
    static const char *const nomes[4][4] = {{"De", "Ate"}, {"De", "Ate", "REDe", "REAte"}, {"De", "Ate", "Coleta", "Ctrc"}, {"De", "Ate"}};
    // Box i is sent under the i-th name of the area's row. For the deliveries, i = 2 is Edit_REDe
    // and goes out as "REDe". A box added to one list needs its name in the other.
    for (int i = 0; i < numeros.size(); ++i) {
        if (!numeroDaCentralValido(numeros[i]->text())) {
            ui::showMessage(u8("Digite apenas número para este campo!"));
            numeros[i]->setFocus();
            return false;
        }
        poe(nomes[int(area)][i], numeros[i]->text());
    }
    if (usar->isChecked()) {
        // The caption of the combo tells the server which date the period applies to.
        op.insert(QLatin1String("Periodo"), tipo->currentText());
        // The period covers whole days: from the 9th to the 10th means 00:00:00 on the 9th to
        // 23:59:59 on the 10th.
        op.insert(QLatin1String("Inicio"), QCborValue(QDateTime(ini->date(), QTime(0, 0, 0))));
        op.insert(QLatin1String("Fim"), QCborValue(QDateTime(fim->date(), QTime(23, 59, 59))));
    }
    // The set must be closed for the open below to fetch afresh; the call in between hands over
    // the filters, and its result is not used here.
    ds->close();
    brokerDa(area)->appServer().call(QLatin1String(sql::MetodoPesquisaDaCentral),
                                     {QString::fromLatin1(nomeDaArea(area)), QVariant(QCborValue(op).toCbor())});
    ds->open();
    // Atualizar searches the hidden areas too, and their grids must not draw the focus away from
    // the one on view.
    if (grade->isVisible())
        grade->setFocus();
    return true;
}

// Searches all four areas with the filters they now hold, not just the one on view. A mistyped
// number in one area shows its message and the others are still searched, since the return value
// is not looked at.
void TForm_CentralDeAtendimento::Atualizar()
{
    shell::MostraProcessa(u8("Atualizando informações..."));
    try {
        for (AreaDaCentral a : {AreaDaCentral::Coleta, AreaDaCentral::Entrega, AreaDaCentral::Atendimento, AreaDaCentral::Cotacao})
            pesquisa(a);
    } catch (...) {
        // The progress notice has to go on the error path as well, or it would stay on the screen;
        // the error is then passed on unchanged.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// Reads the minutes from the box: "30" gives 1,800,000 milliseconds. Text that is not a whole
// number leaves the interval as it was. On a running QTimer a new interval also starts the wait
// again.
void TForm_CentralDeAtendimento::AjustaIntervalo()
{
    bool ok = false;
    const int minutos = Edit_Atualiza->text().trimmed().toInt(&ok);
    if (ok)
        Timer->setInterval(minutos * 60000);
}

QWidget *TForm_CentralDeAtendimento::cadastroDocado(AreaDaCentral area) const { return m_docado[int(area)]; }

// Opens the current area's full register docked over its panel. Each area keeps one docked screen,
// so a previous one is closed and deleted before the new one is made.
void TForm_CentralDeAtendimento::Detalhe()
{
    const int i = int(m_area);
    QWidget *painel = QList<QWidget *>{Panel_Coleta, Panel_RE, Panel_Atend, Panel_Cotacao}[i];
    // Painting is held back while one screen replaces the other, to avoid showing the steps in
    // between.
    setUpdatesEnabled(false);
    if (m_docado[i]) {
        try {
            m_docado[i]->close();
            // The screen asks to be deleted on close, which Qt does later from the event loop;
            // deleting it here removes it at once, before its successor appears.
            delete m_docado[i].data();
        } catch (...) {
        }
    }
    QWidget *tela = criaCadastro(m_area, this);
    m_docado[i] = tela;
    if (tela) {
        // The register is made as a child of this window and then moved into the panel as a plain
        // widget, without a window frame. The change of parent hides it, so it is shown again
        // below.
        tela->setParent(painel, Qt::Widget);
        tela->setAttribute(Qt::WA_DeleteOnClose, true);
        tela->setWindowState(Qt::WindowNoState);
        // a docked screen paints its whole rectangle: the area's filters stay behind it
        tela->setAutoFillBackground(true);
        // Placed by coordinates, ten pixels inside the panel as large as it is now; it is not part
        // of the panel's layout.
        tela->setGeometry(painel->contentsRect().adjusted(10, 10, -10, -10));
        tela->show();
        tela->raise();
    }
    setUpdatesEnabled(true);
}

// Switches the toolbar between browsing (true) and editing (false): saving and cancelling are
// possible exactly when the rest is not. With the exit button disabled, Esc does not close the
// window in the middle of an edit, and the timer's refresh is held back too.
void TForm_CentralDeAtendimento::HabilitaBotoes(bool naoEditando)
{
    for (QPushButton *b : {Button_BrOffice, Button_Excel, Button_HTML, Button_Novo, Button_Excluir, Button_Anterior, Button_Proximo,
                           Button_Detalhe, Button_Atualizar, Button_Sair})
        b->setEnabled(naoEditando);
    Button_Salvar->setEnabled(!naoEditando);
    Button_Cancelar->setEnabled(!naoEditando);
    // The loop above has just enabled both buttons, so for the deliveries they are turned off
    // again.
    if (naoEditando && m_area == AreaDaCentral::Entrega) {
        Button_Novo->setEnabled(false);
        Button_Excluir->setEnabled(false);
    }
}

// Looks up the client's trade name, or the company name where there is none. An unknown number
// gives an empty text, and pesquisa then leaves that client out of the filters.
QString TForm_CentralDeAtendimento::descricaoDoCliente(const QString &cnpj)
{
    // A data set of its own for each look-up, so none of the form's open results is disturbed.
    ClientDataSet d;
    d.setRemoteServer(m_faturamento);
    d.setProviderName(u8("DataSetProvider_Geral"));
    d.setCommandText(u8("Select Coalesce(Fantasia,RazaoSocial) as Descricao from Cliente where Cnpj = :cnpj"));
    d.setParam(u8("cnpj"), cnpj.trimmed());
    d.open();
    return d.isEmpty() ? QString() : d.fieldByName(u8("Descricao"))->asString().trimmed();
}

// Fills a client filter from the look-up dialog. A cancelled choice clears the name, which is
// enough to switch the filter off even though the number stays in its box.
void TForm_CentralDeAtendimento::consultaCliente(ui::MaskEdit *mascara, QLineEdit *descricao)
{
    const QString cnpj = escolheCliente().left(20);
    if (cnpj.trimmed().isEmpty()) {
        descricao->clear();
        return;
    }
    // a formatted CPF has 14 characters; the mask changes before the text is put in
    mascara->setEditMask(QLatin1String(cnpj.trimmed().length() == 14 ? kMascaraCpf : kMascaraCnpj));
    // The number comes with its punctuation, so it fits the mask just chosen: "123.456.789-01" has
    // 14 characters and takes the CPF mask, the 18 of a CNPJ the other.
    mascara->setText(cnpj);
    descricao->setText(descricaoDoCliente(cnpj));
}

// Handles leaving a client box: an empty one clears the name, a CPF is put into its own mask, the
// number is checked if the configuration asks for it, and the name is looked up last.
void TForm_CentralDeAtendimento::saiDoCnpjDaColeta(ui::MaskEdit *mascara, QLineEdit *descricao, bool remetente)
{
    const QString texto = mascara->text();
    // An untouched box returns its mask with blanks between the signs, so both blank masks have to
    // be recognised besides a truly empty text.
    if (texto == u8("  .   .   /    -  ") || texto == u8("   .   .   -  ") || texto.trimmed().isEmpty()) {
        descricao->clear();
        return;
    }
    QString t = texto;
    // Position 14 is the twelfth digit of a CNPJ; a blank there means that no more than eleven
    // digits were typed. A text already in the CPF mask has 14 characters and fails the length
    // test, so it is not rebuilt a second time.
    if (t.size() >= 15 && t[14] == u' ') {
        // a CPF typed into the CNPJ mask: its eleven digits rebuilt in the CPF mask
        const QString c = t.left(20);
        mascara->setEditMask(QLatin1String(kMascaraCpf));
        // The digits are picked from around the CNPJ signs: "12.345.678/901 -  " gives 12+3, 45+6,
        // 78+9 and 01, which makes "123.456.789-01".
        t = c.mid(0, 2) + c.mid(3, 1) + u8(".") + c.mid(4, 2) + c.mid(7, 1) + u8(".") + c.mid(8, 2) + c.mid(11, 1) + u8("-") + c.mid(12, 2);
        mascara->setText(t);
    }
    // The check is made when the setting is exactly "NAO"; with any other value the number goes
    // straight to the look-up.
    if (shell::Config().AceitaCnpjErrado.trimmed() == QLatin1String("NAO") && !shell::ValidaCnpjCpf(mascara->text().trimmed())) {
        ui::showMessage(remetente ? u8("Cnpj/Cpf do Remetente não é válido!") : u8("Cnpj/Cpf do Destinatário não é válido!"));
        mascara->setFocus();
        return;
    }
    descricao->setText(descricaoDoCliente(mascara->text()));
}

// Gathers the events of widgets that have no class of their own here: clicks on the pictures,
// double clicks in the grids and focus changes in the client boxes.
bool TForm_CentralDeAtendimento::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (QLabel *f : {Image_Coleta, Image_RE, Image_Atend, Image_Cotacao})
            if (o == f)
                mostraArea(AreaDaCentral(f->property("area").toInt()));
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        // A double click in a result opens its register, the same as the detail button.
        for (QTableView *g : {DBGrid_Coleta, DBGrid_RE, DBGrid_Atend, DBGrid_Cotacao})
            if (o == g->viewport())
                Detalhe();
    } else if (e->type() == QEvent::FocusIn) {
        // Puts the CNPJ mask back on entry. A CPF left there earlier has narrowed the box to
        // eleven digits, too few for a CNPJ.
        if (o == MaskEdit_ColetaRemetente || o == MaskEdit_CnhRemetente)
            MaskEdit_ColetaRemetente->setEditMask(QLatin1String(kMascaraCnpj));
        else if (o == MaskEdit_ColetaDestinatario || o == MaskEdit_CnhDestinatario)
            MaskEdit_ColetaDestinatario->setEditMask(QLatin1String(kMascaraCnpj));
    } else if (e->type() == QEvent::FocusOut) {
        if (o == MaskEdit_ColetaRemetente || o == MaskEdit_CnhRemetente)
            saiDoCnpjDaColeta(MaskEdit_ColetaRemetente, Edit_ColetaRemetente, true);
        else if (o == MaskEdit_ColetaDestinatario)
            saiDoCnpjDaColeta(MaskEdit_ColetaDestinatario, Edit_ColetaDestinatario, false);
    }
    // Nothing is held back: the widgets still receive the events, so selection, cursor and focus
    // behave as usual.
    return QWidget::eventFilter(o, e);
}

void TForm_CentralDeAtendimento::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Repaints the buttons that belong to the window directly, such as those of the toolbar, when
    // the window becomes active; those inside the filter boxes are not reached.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        for (QPushButton *b : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            b->update();
}

// The list is in area order, so the current area's number picks its grid. resultadoVisivel does
// the same for the data sets, and the two must agree.
QTableView *TForm_CentralDeAtendimento::gradeVisivel() const
{
    return QList<QTableView *>{DBGrid_Coleta, DBGrid_RE, DBGrid_Atend, DBGrid_Cotacao}[int(m_area)];
}

ClientDataSet *TForm_CentralDeAtendimento::resultadoVisivel() const
{
    return QList<ClientDataSet *>{ClientDataSet_ColetaConsulta, ClientDataSet_RE, ClientDataSet_Atend, ClientDataSet_Cotacao}[int(m_area)];
}

// The keys press the toolbar buttons instead of calling their methods, so a disabled button also
// disables its key: F5 does nothing while a record is being edited.
void TForm_CentralDeAtendimento::keyPressEvent(QKeyEvent *e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: Button_Sair->click(); return;
    case Qt::Key_F2:
        // F2 and F3 run functions that may not be set; the key is taken either way.
        if (aoF2)
            aoF2();
        return;
    case Qt::Key_F3:
        if (aoF3)
            aoF3();
        return;
    case Qt::Key_F5: Button_Novo->click(); return;
    case Qt::Key_F6: Button_Salvar->click(); return;
    case Qt::Key_F7: Button_Cancelar->click(); return;
    case Qt::Key_F8: Button_Excluir->click(); return;
    case Qt::Key_F9: Button_Anterior->click(); return;
    // Swallowed on purpose of the return: F10 does nothing here and is not passed on to the base
    // class.
    case Qt::Key_F10: return;
    case Qt::Key_F11: Button_Proximo->click(); return;
    case Qt::Key_F12: Button_Detalhe->click(); return;
    case Qt::Key_K:
        // Ctrl+K captures the screen; a plain K goes on to the base class like any other key.
        if (ctrl) {
            shell::CapturaTela(this);
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

// Makes the screen available under its class name. The factory gives no servers, so the
// constructor obtains them by name through brokerDaTela; the new window deletes itself when
// closed.
void registraTelaDaCentral()
{
    ui::registerScreen(u8("TForm_CentralDeAtendimento"), [] { return new TForm_CentralDeAtendimento; });
}

} // namespace cv::service
