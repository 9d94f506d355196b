/*
 * Builds a modal window over two data sets that belong to the caller: a list of manifests and the
 * bills nested under its current row. The window copies no rows, so both sets must outlive it, and
 * its navigation buttons move the caller's own cursor. After each move MostraManifesto rereads the
 * caption, the labels and the freight total from the sets. Imprimir passes the current row, or
 * each row in turn, to the shared options object, which answers with an error text that is empty
 * on success.
 */
#include "billing/FaturamentoManifesto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

namespace {

// Trimming here lets callers join column values into captions without padding showing up between
// them. An open set with a current row is needed.
QString campo(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }

// Takes the print request from the row under the cursor at the moment of the call, so the loop in
// Imprimir has to call it again after each move. The fifth member stays empty. The set must be
// open and not empty, which Imprimir checks first.
ManifestoAImprimir atual(data::ClientDataSet *m)
{
    return {campo(m, "Filial"), campo(m, "Manifesto"), campo(m, "Serie"), campo(m, "NumeroDaViagem"), {},
            m->fieldByName(QStringLiteral("Emissao"))->asDateTime()};
}

} // namespace

// The two sets are kept as plain pointers and are never deleted here. A null broker falls back to
// the licence broker of the connection module, which must exist by then.
TForm_FaturamentoManifesto::TForm_FaturamentoManifesto(data::ClientDataSet *manifestos, data::ClientDataSet *conhecimentos,
                                                       remote::ConnectionBroker *geral, QWidget *parent)
    : QDialog(parent), m_manifestos(manifestos), m_conhecimentos(conhecimentos),
      m_geral(geral ? geral : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_FaturamentoManifesto"));
    // on top, without border icons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Imprimir = registers::novoBotao(this, "dxBarButton_Imprimir", QStringLiteral("Imprimir"));
    dxBarButton_Impressoras = registers::novoBotao(this, "dxBarButton_Impressoras", QStringLiteral("Impressoras"));
    dxBarButton_Fechar = registers::novoBotao(this, "dxBarButton_Fechar", QStringLiteral("&Fechar"));
    dxBarButton_Ajuda = registers::novoBotao(this, "dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    // Has to come before the layout code: the combos, radio buttons and check boxes placed further
    // down are widgets that this object creates.
    opcoes = std::make_unique<OpcoesDoManifesto>(
        this, QStringList{QStringLiteral("Somente Faturados"), t("Somente não Faturados"), QStringLiteral("Todos os CTRC's")},
        QStringLiteral("SELECIONADO"));
    for (QWidget *w : std::initializer_list<QWidget *>{dxBarButton_Imprimir, dxBarButton_Impressoras, dxBarButton_Fechar, dxBarButton_Ajuda})
        barra->addWidget(w);
    barra->addStretch(1);
    v->addLayout(barra);
    auto *combos = new QHBoxLayout;
    combos->addWidget(new QLabel(QStringLiteral("Imp o Manifesto ->"), this));
    combos->addWidget(opcoes->ComboBox_ImpManifesto);
    combos->addWidget(new QLabel(t("Ordem de Saída"), this));
    combos->addWidget(opcoes->ComboBox_OrdemDeSaida);
    combos->addStretch(1);
    v->addLayout(combos);

    auto *dados = new QGridLayout;
    Label_SaidaEm = new QLabel(this);
    Label_SaidaEm->setObjectName(QStringLiteral("Label_SaidaEm"));
    Label_Destino = new QLabel(this);
    Label_Destino->setObjectName(QStringLiteral("Label_Destino"));
    Label_Motorista = new QLabel(this);
    Label_Motorista->setObjectName(QStringLiteral("Label_Motorista"));
    dados->addWidget(new QLabel(QStringLiteral("Saida em"), this), 0, 0);
    dados->addWidget(Label_SaidaEm, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Destino"), this), 0, 2);
    dados->addWidget(Label_Destino, 0, 3);
    dados->addWidget(new QLabel(QStringLiteral("Motorista"), this), 1, 0);
    dados->addWidget(Label_Motorista, 1, 1, 1, 3);
    v->addLayout(dados);

    // The grid is bound to the nested bills, so it follows the manifest cursor by itself;
    // MostraManifesto refreshes the caption and labels only.
    DBGrid_Conhecimentos = registers::novaGrade(this, "DBGrid_Conhecimentos", m_conhecimentos,
                                                {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                                 {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 85, {}},
                                                 {QStringLiteral("CifFob"), QStringLiteral("Cif/Fob"), 50, {}},
                                                 {QStringLiteral("DataDeEmissao"), t("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                                 {QStringLiteral("RazaoSocial"), t("Razão Social (Pagador)"), 230, {}},
                                                 {QStringLiteral("Condicao"), t("Condição"), 80, {}},
                                                 {QStringLiteral("FreteTotal"), QStringLiteral("Frete Total"), 90, QStringLiteral("###,##0.00")}});
    registers::ordenaPeloTitulo(DBGrid_Conhecimentos);
    v->addWidget(DBGrid_Conhecimentos, 1);

    auto *pe = new QHBoxLayout;
    SpeedButton_Primeiro = registers::novoBotao(this, "SpeedButton_Primeiro", QStringLiteral("|<"));
    SpeedButton_Anterior = registers::novoBotao(this, "SpeedButton_Anterior", QStringLiteral("<"));
    SpeedButton_Proximo = registers::novoBotao(this, "SpeedButton_Proximo", QStringLiteral(">"));
    SpeedButton_Ultimo = registers::novoBotao(this, "SpeedButton_Ultimo", QStringLiteral(">|"));
    for (QPushButton *b : {SpeedButton_Primeiro, SpeedButton_Anterior, SpeedButton_Proximo, SpeedButton_Ultimo})
        pe->addWidget(b);
    auto *tipos = new QGroupBox(this);
    auto *ht = new QHBoxLayout(tipos);
    // Qt makes radio buttons exclusive among siblings of one parent. Giving the three the group
    // box as parent keeps them one set of choices, apart from any other button of the window.
    for (QWidget *w : std::initializer_list<QWidget *>{opcoes->RadioButton_Faturados, opcoes->RadioButton_NaoFaturados, opcoes->RadioButton_Todos}) {
        w->setParent(tipos);
        ht->addWidget(w);
    }
    pe->addStretch(1);
    pe->addWidget(new QLabel(QStringLiteral("Frete Total"), this));
    Label_FreteTotal = new QLabel(this);
    Label_FreteTotal->setObjectName(QStringLiteral("Label_FreteTotal"));
    Label_FreteTotal->setMinimumWidth(90);
    Label_FreteTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pe->addWidget(Label_FreteTotal);
    v->addLayout(pe);
    auto *escolhas = new QHBoxLayout;
    escolhas->addWidget(opcoes->CheckBox_ValorFrete);
    escolhas->addWidget(opcoes->CheckBox_VisualizarTela);
    escolhas->addWidget(tipos);
    escolhas->addStretch(1);
    v->addLayout(escolhas);

    // The step arrives as a pointer to a member function, so one lambda serves the four buttons. A
    // closed or empty list is not moved, but the labels are still refreshed and then come out
    // blank.
    const auto anda = [this](void (data::ClientDataSet::*passo)()) {
        if (m_manifestos->active() && !m_manifestos->isEmpty())
            (m_manifestos->*passo)();
        MostraManifesto();
    };
    // `anda` is captured by value because it is a local of the constructor; a reference to it
    // would dangle by the time a button is clicked.
    connect(SpeedButton_Primeiro, &QPushButton::clicked, this, [anda] { anda(&data::ClientDataSet::first); });
    connect(SpeedButton_Anterior, &QPushButton::clicked, this, [anda] { anda(&data::ClientDataSet::prior); });
    connect(SpeedButton_Proximo, &QPushButton::clicked, this, [anda] { anda(&data::ClientDataSet::next); });
    connect(SpeedButton_Ultimo, &QPushButton::clicked, this, [anda] { anda(&data::ClientDataSet::last); });
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, &TForm_FaturamentoManifesto::Imprimir);
    // A double click on any bill prints the whole current manifest: the clicked index is dropped,
    // as Imprimir takes no argument.
    connect(DBGrid_Conhecimentos, &QTableView::doubleClicked, this, &TForm_FaturamentoManifesto::Imprimir);
    connect(dxBarButton_Impressoras, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0343")); };
    connect(dxBarButton_Ajuda, &QPushButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    resize(760, 520);
    // Stays at the end because it writes to labels that are created above.
    MostraManifesto();
}

TForm_FaturamentoManifesto::~TForm_FaturamentoManifesto() = default;

// Works on an open, an empty and a closed list. For branch 01 and manifest 00001234 the caption
// ends in "01-00001234"; with no row it ends after "nº " and the three row labels are blank.
void TForm_FaturamentoManifesto::MostraManifesto()
{
    const bool tem = m_manifestos->active() && !m_manifestos->isEmpty();
    setWindowTitle(QString::fromUtf8("Manifesto de Carga nº ") + (tem ? campo(m_manifestos, "Filial") + u'-' + campo(m_manifestos, "Manifesto") : QString()));
    // A default QDateTime is invalid, so a missing row and a manifest without departure date both
    // give an empty label instead of a wrong date.
    const QDateTime saida = tem ? m_manifestos->fieldByName(QStringLiteral("DataSaida"))->asDateTime() : QDateTime();
    Label_SaidaEm->setText(saida.isValid() ? text::formatDate(u"dd/mm/yyyy", saida.date()) : QString());
    Label_Destino->setText(tem ? campo(m_manifestos, "SiglaDestino") : QString());
    Label_Motorista->setText(tem ? campo(m_manifestos, "Nome") : QString());
    // Depends on the bill set alone. The caller must have added the aggregate TotalFrete to that
    // set, as the generation screen does in its constructor.
    Label_FreteTotal->setText(m_conhecimentos->active() ? text::formatFloat(u"###,##0.00", m_conhecimentos->aggregateValue(QStringLiteral("TotalFrete")).toDouble())
                                                        : QString());
}

void TForm_FaturamentoManifesto::Imprimir()
{
    data::ClientDataSet *m = m_manifestos;
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Manifesto para ser Impresso"));
        return;
    }
    // In this branch the cursor does not move and the user's preview choice is respected; the
    // branch below switches the preview off and leaves it off.
    if (!opcoes->todos()) {
        if (const QString erro = opcoes->imprime(atual(m), m_geral); !erro.isEmpty())
            ui::showMessage(erro);
        return;
    }
    // every listed manifest, without preview
    opcoes->CheckBox_VisualizarTela->setChecked(false);
    // The loop drives the shared cursor to the end, so the row the user was on is remembered here.
    const int volta = m->recNo();
    for (m->first(); !m->eof(); m->next())
        if (const QString erro = opcoes->imprime(atual(m), m_geral); !erro.isEmpty()) {
            // The first failure ends the run. With five manifests and an error on the third, the
            // first two are already printed and the last two are not tried.
            ui::showMessage(erro);
            break;
        }
    // Reached after a full run and after a break alike, so the user returns to the starting
    // manifest, not to the one that failed. The labels are then redrawn to match.
    m->setRecNo(volta);
    MostraManifesto();
}

// Keys that fechaOuCaptura reports as handled stop here. The others go on to QDialog, which has
// its own handling of Escape and Return.
void TForm_FaturamentoManifesto::keyPressEvent(QKeyEvent *e)
{
    if (!registers::fechaOuCaptura(this, e, dxBarButton_Fechar))
        QDialog::keyPressEvent(e);
}

} // namespace cv::billing
