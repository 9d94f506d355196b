/*
 * Puts the open delivery lists and the partner lists on the centre's form, with their detail grids
 * and total labels. Double-clicking a list hands the work to m_adicao, which also reloads the
 * lists. Opening a list data set or moving its cursor recalculates the totals through totais().
 * The centre drives the panel through two hooks set in the constructor, one for a change of area
 * and one for loading a given branch. The constructor's order matters: data sets, then m_adicao,
 * then widgets, then the event handlers.
 */
#include "service/PainelDaRelacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "service/AdicaoNaRelacao.h"
#include "service/CentralDeAtendimento.h"
#include "service/Consultas.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::service {

namespace {

using data::ClientDataSet;
using Col = data::DataSetModel::Column;

// The literals hold accented UTF-8 such as "Série", which a Latin-1 conversion would garble.
QString tp(const char *t) { return QString::fromUtf8(t); }

// Read-only with whole-row selection, because a row is picked here and never typed into. Without
// dica the grid gets no tooltip.
QTableView *gradeDoPainel(QWidget *pai, const char *nome, ClientDataSet *ds, const QList<Col> &colunas, const char *dica = nullptr)
{
    QTableView *g = registers::novaGrade(pai, nome, ds, colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (dica)
        g->setToolTip(tp(dica));
    return g;
}

// A missing or closed data set counts as zero, so the labels can be filled before anything is
// loaded. The name must be one of the aggregates the constructor registers.
double soma(const ClientDataSet *ds, const char *nome)
{
    return ds && ds->active() ? ds->aggregateValue(QLatin1String(nome)).toDouble() : 0.0;
}

} // namespace

PainelDaRelacao::PainelDaRelacao(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *operacional,
                                 remote::ConnectionBroker *licenca, ServidorDaAdicao *servidor)
    : QObject(central), m_central(central)
{
    setObjectName(tp("PainelDaRelacao"));
    ClientDataSet_RelacaoDeEntrega = registers::novoDataSet(central, "ClientDataSet_RelacaoDeEntrega", operacional,
                                                            QLatin1String(consultas::ProviderListasAbertas));
    // The nested sets carry the lines of the list row under the cursor, so they need their master
    // created first.
    ClientDataSet_RelacaoDeEntregaCnh =
        data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RelacaoDeEntregaCnh", consultas::LinhasDeConhecimento);
    ClientDataSet_RelacaoDeEntregaCol =
        data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RelacaoDeEntregaCol", consultas::LinhasDeColeta);
    ClientDataSet_REParceria =
        registers::novoDataSet(central, "ClientDataSet_REParceria", operacional, QLatin1String(consultas::ProviderParcerias));
    ClientDataSet_REParceriaCnh = data::conjuntoAninhado(ClientDataSet_REParceria, "ClientDataSet_REParceriaCnh", consultas::LinhasDaParceria);
    // Each field gets a sum named "Soma" plus the field, so Peso becomes SomaPeso from Sum(Peso),
    // and each set gets a Quantidade count. totais() asks for these names literally, so a rename
    // has to be made in both places. The partner lines sum the weight alone.
    for (auto [ds, campos] : {std::pair{ClientDataSet_RelacaoDeEntregaCnh, QStringList{tp("Volumes"), tp("ValorDaNota"), tp("Peso")}},
                              std::pair{ClientDataSet_RelacaoDeEntregaCol, QStringList{tp("Peso"), tp("Volumes")}},
                              std::pair{ClientDataSet_REParceriaCnh, QStringList{tp("Peso")}}}) {
        for (const QString &c : campos)
            ds->addAggregate({tp("Soma") + c, tp("Sum(%1)").arg(c), {}});
        ds->addAggregate({tp("Quantidade"), tp("Count(*)"), {}});
    }

    // A server passed in stays the caller's and must outlive the panel's use of it. Without one,
    // the panel creates a remote server and keeps it in m_proprio; this has to happen before
    // m_adicao takes its reference.
    if (!servidor) {
        m_proprio = std::make_unique<ServidorDaAdicaoRemoto>(central, operacional, licenca);
        servidor = m_proprio.get();
    }
    TelaDaAdicao tela;
    tela.listas = ClientDataSet_RelacaoDeEntrega;
    tela.parcerias = ClientDataSet_REParceria;
    tela.conhecimentos = central->ClientDataSet_RE;
    tela.coletas = central->ClientDataSet_ColetaConsulta;
    // Read once, at construction, whereas recarrega() asks the configuration again on each call.
    tela.filialDaSessao = shell::Config().Filial.trimmed();
    tela.focaColetas = [central] { central->DBGrid_Coleta->setFocus(); };
    m_adicao = std::make_unique<AdicaoNaRelacao>(*servidor, std::move(tela));

    // The grids are bound to the data sets, so these must exist by now.
    montaPainel();
    montaParceria();

    // Set after both layouts are built, because totais() writes to the three labels without
    // testing them. Scrolling counts as well as opening: another current list means other detail
    // lines and other sums.
    for (ClientDataSet *ds : {ClientDataSet_RelacaoDeEntrega, ClientDataSet_REParceria}) {
        ds->afterOpen = [this](ClientDataSet &) { totais(); };
        ds->afterScroll = [this](ClientDataSet &) { totais(); };
    }
    // Both hooks capture the panel and are valid only while it lives.
    central->recarregaPainelDaRE = [this] { recarrega(); };
    // Loads the partner lists whatever the visible area, unlike recarrega(), and takes the branch
    // from the caller instead of the session.
    central->carregaListasDaFilial = [this](const QString &filial, const QString &relacaoDeEntrega) {
        m_adicao->recarregaListas(filial, relacaoDeEntrega.trimmed());
        m_adicao->recarregaParcerias();
    };
}

// Defaulted here rather than inline, since a unique_ptr can delete its object only where the full
// type is known.
PainelDaRelacao::~PainelDaRelacao() = default;

QObject *criaPainelDaRelacao(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *operacional,
                             remote::ConnectionBroker *licenca)
{
    // The centre becomes the QObject parent and deletes the panel along with itself. With no
    // server given, the panel makes the remote one.
    return new PainelDaRelacao(central, operacional, licenca);
}

void PainelDaRelacao::montaPainel()
{
    QWidget *painel = m_central->Panel_ReAdd;
    auto *h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    // Each Col gives the field, the caption, the width and the display mask. The lists take three
    // parts of the width and the details two.
    DBGrid_ReAdd = gradeDoPainel(painel, "DBGrid_ReAdd", ClientDataSet_RelacaoDeEntrega,
                                 {Col{tp("Filial"), {}, 40, {}}, Col{tp("Destino"), {}, 110, {}}, Col{tp("Serie"), tp("Série"), 45, {}},
                                  Col{tp("RelacaoDeEntrega"), tp("RE"), 75, {}}, Col{tp("Emissao"), tp("Emissão"), 80, {}},
                                  Col{tp("Placa"), {}, 75, {}}, Col{tp("nomedomotorista"), tp("Motorista"), 170, {}}},
                                 "Dê um duplo Click para adicionar a Coleta à Relação de Entrega");
    h->addWidget(DBGrid_ReAdd, 3);

    auto *direita = new QVBoxLayout;
    DBGrid_ReAddCTRC = gradeDoPainel(painel, "DBGrid_ReAddCTRC", ClientDataSet_RelacaoDeEntregaCnh,
                                     {Col{tp("Conhecimento"), {}, 80, {}}, Col{tp("SerieDoConhecimento"), tp("Série"), 45, {}},
                                      Col{tp("Peso"), {}, 70, tp("0.000")}, Col{tp("Volumes"), tp("Vol"), 45, tp("0")},
                                      Col{tp("Cidade"), {}, 160, {}}});
    DBGrid_ReAddCol = gradeDoPainel(painel, "DBGrid_ReAddCol", ClientDataSet_RelacaoDeEntregaCol,
                                    {Col{tp("Coleta"), {}, 80, {}}, Col{tp("Peso"), {}, 70, tp("0.000")},
                                     Col{tp("Volumes"), tp("Vol."), 45, tp("0")}, Col{tp("SituacaoDaColeta"), tp("Situação"), 160, {}}});
    Label_TotalCTRC = new QLabel(painel);
    Label_TotalCTRC->setObjectName(tp("Label_TotalCTRC"));
    Label_TotalCol = new QLabel(painel);
    Label_TotalCol->setObjectName(tp("Label_TotalCol"));
    direita->addWidget(DBGrid_ReAddCTRC, 1);
    direita->addWidget(Label_TotalCTRC);
    direita->addWidget(DBGrid_ReAddCol, 1);
    direita->addWidget(Label_TotalCol);
    h->addLayout(direita, 2);

    // The area is read at the moment of the click, so one connection serves both areas: true is
    // passed in the delivery area, false elsewhere.
    QObject::connect(DBGrid_ReAdd, &QAbstractItemView::doubleClicked, this,
                     [this] { m_adicao->AdicionaNaRelacaoDeEntrega(m_central->areaVisivel() == AreaDaCentral::Entrega); });
}

void PainelDaRelacao::montaParceria()
{
    QWidget *aba = m_central->TabSheet_REParceria;
    auto *h = new QHBoxLayout(aba);
    h->setContentsMargins(2, 2, 2, 2);
    DBGrid_REParceria = gradeDoPainel(aba, "DBGrid_REParceria", ClientDataSet_REParceria,
                                      {Col{tp("Filial"), {}, 40, {}}, Col{tp("NumeroRE"), tp("RE"), 75, {}},
                                       Col{tp("Serie"), tp("Série"), 45, {}}, Col{tp("DataEmissao"), tp("Emissão"), 80, {}},
                                       Col{tp("Placa"), {}, 75, {}}, Col{tp("Nome"), tp("Motorista"), 170, {}}},
                                      "Dê um duplo Click para adicionar a Coleta à RE Parceria");
    h->addWidget(DBGrid_REParceria, 3);
    auto *direita = new QVBoxLayout;
    DBGrid_REParceriaCnh = gradeDoPainel(aba, "DBGrid_REParceriaCnh", ClientDataSet_REParceriaCnh,
                                         {Col{tp("Coleta"), tp("Coleta/NF"), 80, {}}, Col{tp("Peso"), {}, 70, tp("0.000")},
                                          Col{tp("Volume"), tp("Vol."), 45, {}}, Col{tp("SituacaoDaColeta"), tp("Situação"), 160, {}}});
    Label_TotalParceria = new QLabel(aba);
    Label_TotalParceria->setObjectName(tp("Label_TotalParceria"));
    direita->addWidget(DBGrid_REParceriaCnh, 1);
    direita->addWidget(Label_TotalParceria);
    h->addLayout(direita, 2);
    // No area flag is needed, as partner lists take pickups alone.
    QObject::connect(DBGrid_REParceria, &QAbstractItemView::doubleClicked, this, [this] { m_adicao->AdicionaColetaNaREParceria(); });
}

// After the centre moved the panel: the open lists again, the area's detail grid, and in the
// pickup area the partner lists.
void PainelDaRelacao::recarrega()
{
    // The two detail grids share the right-hand column: bills with their totals in the delivery
    // area, pickups with theirs otherwise. Each grid and its label must switch together.
    const bool entregas = m_central->areaVisivel() == AreaDaCentral::Entrega;
    DBGrid_ReAddCTRC->setVisible(entregas);
    Label_TotalCTRC->setVisible(entregas);
    DBGrid_ReAddCol->setVisible(!entregas);
    Label_TotalCol->setVisible(!entregas);
    const QString filial = shell::Config().Filial.trimmed();
    m_adicao->recarregaListas(filial);
    if (!entregas)
        m_adicao->recarregaParcerias();
}

void PainelDaRelacao::totais()
{
    // the grids' own display, decimal comma
    const auto peso = [](double v) { return text::formatFloat(u"0.000", v); };
    // Aggregates arrive as double, so counts are rounded rather than truncated: 2.9999 shows as 3.
    const auto inteiro = [](double v) { return QString::number(qRound64(v)); };
    ClientDataSet *cnh = ClientDataSet_RelacaoDeEntregaCnh, *col = ClientDataSet_RelacaoDeEntregaCol, *par = ClientDataSet_REParceriaCnh;
    // Refreshes all the labels whichever list moved. Three bills with 12 volumes weighing 7.5 read
    // "CTRCs: 3   Volumes: 12   Peso: 7,500", followed by the value with two decimals.
    Label_TotalCTRC->setText(tp("CTRCs: %1   Volumes: %2   Peso: %3   Valor: %4")
                                 .arg(inteiro(soma(cnh, "Quantidade")), inteiro(soma(cnh, "SomaVolumes")), peso(soma(cnh, "SomaPeso")),
                                      text::formatFloat(u"0.00", soma(cnh, "SomaValorDaNota"))));
    Label_TotalCol->setText(tp("Coletas: %1   Volumes: %2   Peso: %3")
                                .arg(inteiro(soma(col, "Quantidade")), inteiro(soma(col, "SomaVolumes")), peso(soma(col, "SomaPeso"))));
    Label_TotalParceria->setText(tp("Coletas: %1   Peso: %2")
                                     .arg(inteiro(soma(par, "Quantidade")), peso(soma(par, "SomaPeso"))));
}

} // namespace cv::service
