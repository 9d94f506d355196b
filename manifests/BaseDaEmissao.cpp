/*
 * Gives the screens that issue trips their common base: the bound controls, the defaults of a new
 * trip, the check of the plate, and the moving of conhecimentos into and out of a manifest. The
 * methods work on shared member datasets for the trip, its manifests and their conhecimentos,
 * which the constructor does not create, so these must be in place before controls are built on
 * them. Changes are sent to the server through aplica, which goes by way of the trip's dataset.
 * Totals come in two kinds, summed from the current manifest's rows or queried for the trip.
 */
#include "manifests/BaseDaEmissao.h"

#include "manifests/Consultas.h"
#include "manifests/ContratoDaViagem.h"
#include "manifests/FonteDoManifesto.h"
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QLabel>
#include <QTableView>

namespace cv::manifests {

using data::ClientDataSet;

BaseDaEmissao::BaseDaEmissao(const char *nome, const QString &titulo, remote::ConnectionBroker *operacional,
                             remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Closing the window deletes it, so it has to be created with new and pointers to it are dead
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
}

BaseDaEmissao::~BaseDaEmissao() = default;

// The screen is the parent and so frees the dataset. It is returned closed, and the caller opens
// it.
ClientDataSet *BaseDaEmissao::novoConjunto(const char *nome, remote::ConnectionBroker *broker, const QString &provider)
{
    auto *ds = new ClientDataSet(this);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(provider);
    return ds;
}

QString BaseDaEmissao::numeroProvisorio(int largura)
{
    // Shared by the screens of the running program, so two of them do not draw the same value.
    static qint64 ultimo = 0;
    // Rises by at least one per call, even twice within a millisecond or after the clock is set
    // back.
    ultimo = std::max(ultimo + 1, QDateTime::currentMSecsSinceEpoch());
    // Keeps the last digits: 1700000012345 at width 8 gives "00012345". Eight digits come round
    // again after 100,000,000 ms, about 27.8 hours.
    return QString::number(ultimo).right(largura);
}

// A trip counts as open if the dataset is both active and holds a row; the first test shields the
// second from a closed dataset.
bool BaseDaEmissao::viagemAberta() const { return ClientDataSet_Viagem->active() && !ClientDataSet_Viagem->isEmpty(); }

bool BaseDaEmissao::viagemEmEdicao() const { return ClientDataSet_Viagem->isEditing(); }

bool BaseDaEmissao::aplica()
{
    // The trip's dataset is the one applied, also when the change was made to a manifest or a
    // conhecimento.
    const int erros = ClientDataSet_Viagem->applyUpdates(0);
    // Runs after a failed apply too, so aplicado must not take success for granted; the outcome is
    // in the return value.
    aplicado();
    return erros == 0;
}

void BaseDaEmissao::iniciaViagem(const QString &filial, const QDate &hoje, const QList<std::pair<const char *, QVariant>> &proprios)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    // The new row must exist before the values below are set, since they go into the current row.
    v->append();
    const QDateTime emissao(hoje, QTime(0, 0));
    // Departure is today at 12:00 and arrival the next day at 12:00. The number is a provisional
    // one of 8 digits.
    QList<std::pair<const char *, QVariant>> valores{{"Filial", filial},
                                                     {"Emissao", emissao},
                                                     {"Situacao", texto(SituacaoDaViagem::AguardandoLiberacao)},
                                                     {"NumeroDaViagem", numeroProvisorio(8)},
                                                     {"DataSaida", emissao},
                                                     {"HoraSaida", QStringLiteral("12:00")},
                                                     {"DataPrevisaoChegada", emissao.addDays(1)},
                                                     {"HoraPrevisaoChegada", QStringLiteral("12:00")}};
    // Appended last so that the screen's own values win: a pair for HoraSaida is set after the
    // "12:00" above and replaces it. A field the dataset lacks is skipped.
    valores += proprios;
    for (const auto &[campo, valor] : valores)
        if (data::Field *f = v->findField(QLatin1String(campo)))
            f->setValue(valor);
}

// Checks the plate, carries the outcome into the trip's row and returns it, so the caller can
// still react to the case.
PlacaDaViagem BaseDaEmissao::conferePlaca(const QString &placa, const char *campoDoNome)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    PessoasDoVeiculo pessoas;
    const PlacaDaViagem r = confereAPlacaDaViagem(m_operacional, placa, pessoas);
    switch (r) {
    case PlacaDaViagem::Volta:
        // Sends the user back to the plate and leaves the trip's row as it is.
        DBEdit_Placa->setFocus();
        break;
    // Accepts the plate without writing names, so what the trip already holds in those fields
    // remains.
    case PlacaDaViagem::SemNomes:
        break;
    case PlacaDaViagem::Recusada:
        // Gives up the pending edit of the whole trip row, not just the plate.
        v->cancel();
        break;
    case PlacaDaViagem::Aceita:
        // The screen chooses which field takes the driver's name. These three fields are used
        // without a test, unlike in iniciaViagem, so the trip's dataset must have them.
        v->fieldByName(QLatin1String(campoDoNome))->setValue(pessoas.nomeMotorista);
        v->fieldByName(QStringLiteral("Proprietario"))->setValue(pessoas.proprietario);
        v->fieldByName(QStringLiteral("Motorista"))->setValue(pessoas.motorista);
        break;
    }
    return r;
}

double BaseDaEmissao::leLimiteSegurado(const QString &filial)
{
    // a failure here leaves no limit, unreported
    try {
        const data::DataPacket lim = registers::consulta(m_operacional, QString::fromUtf8(consulta::LimiteDeEmbarque),
                                                         {data::Param{QStringLiteral("Filial"), filial}});
        // The limit is the first column of the first row. No row gives 0, the same value as a
        // failed query, so a caller cannot tell the two apart.
        return lim.rows.isEmpty() ? 0 : lim.rows.first().value(0).toDouble();
    } catch (const std::exception &) {
        return 0;
    }
}

void BaseDaEmissao::montaBotoesDaViagem(QHBoxLayout *barra, const std::array<QString, 8> &textos)
{
    // Addresses of the members, so that the loop can store the buttons it creates. Members, names
    // and textos are matched by position and must keep the same order.
    QToolButton **botoes[] = {&BitBtn_Primeiro, &BitBtn_Anterior, &BitBtn_Proximo, &BitBtn_Ultimo,
                              &BitBtn_Novo,     &BitBtn_Deletar,  &BitBtn_Confirmar, &BitBtn_Cancelar};
    const char *nomes[] = {"BitBtn_Primeiro", "BitBtn_Anterior", "BitBtn_Proximo", "BitBtn_Ultimo",
                           "BitBtn_Novo",     "BitBtn_Deletar",  "BitBtn_Confirmar", "BitBtn_Cancelar"};
    for (int i = 0; i < 8; ++i)
        *botoes[i] = botaoDaBarra(barra, nomes[i], textos[i]);
}

// The stretch pushes these two buttons to the far end, so this is called after the other buttons
// have been added to the bar.
void BaseDaEmissao::montaFimDaBarra(QHBoxLayout *barra)
{
    barra->addStretch();
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
}

// Creates the controls bound to the trip but puts them in no layout; placing them is left to the
// screen. Both hours share one mask.
void BaseDaEmissao::montaSaidaEEquipe(QWidget *pai, const QString &mascaraDaHora)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    DBDateEdit_DataSaida = dataDe(pai, "DBDateEdit_DataSaida", v, "DataSaida");
    DBEdit_HoraSaida = editDe(pai, "DBEdit_HoraSaida", v, "HoraSaida", mascaraDaHora);
    DBDateEdit_DataPrevisaoChegada = dataDe(pai, "DBDateEdit_DataPrevisaoChegada", v, "DataPrevisaoChegada");
    DBEdit_HoraPrevisaoChegada = editDe(pai, "DBEdit_HoraPrevisaoChegada", v, "HoraPrevisaoChegada", mascaraDaHora);
    DBEdit_Conferente = editDe(pai, "DBEdit_Conferente", v, "Conferente");
    DBEdit_Arrumador = editDe(pai, "DBEdit_Arrumador", v, "Arrumador");
    DBEdit_Lacre = editDe(pai, "DBEdit_Lacre", v, "Lacre");
}

// Creates the labels that mostraTotaisDoManifesto fills, so it has to run before the first
// refresh.
void BaseDaEmissao::montaTotaisDoManifesto(QFormLayout *totais, const QString &rotuloDosConhecimentos)
{
    Label_TotalDeCtrc = rotuloDeTotal("Label_TotalDeCtrc");
    Label_TotalVolumes = rotuloDeTotal("Label_TotalVolumes");
    Label_TotalPeso = rotuloDeTotal("Label_TotalPeso");
    Label_TotalValorDaNota = rotuloDeTotal("Label_TotalValorDaNota");
    Label_TotalFreteTotal = rotuloDeTotal("Label_TotalFreteTotal");
    totais->addRow(rotuloDosConhecimentos, Label_TotalDeCtrc);
    totais->addRow(QStringLiteral("Volumes"), Label_TotalVolumes);
    totais->addRow(QStringLiteral("Peso"), Label_TotalPeso);
    totais->addRow(QStringLiteral("Valor NF"), Label_TotalValorDaNota);
    totais->addRow(QStringLiteral("Frete"), Label_TotalFreteTotal);
}

ui::DBLookupComboBox *BaseDaEmissao::novaFilialDestino(QWidget *pai)
{
    // Works with two datasets: the choices come from the branches, the chosen value belongs to the
    // current manifest.
    DBLookupComboBox_FilialDestino = nomeado(new ui::DBLookupComboBox(pai), "DBLookupComboBox_FilialDestino");
    DBLookupComboBox_FilialDestino->setListSource(ClientDataSet_Filial, QStringLiteral("Filial"), QStringLiteral("Sigla"));
    DBLookupComboBox_FilialDestino->setDataField(ClientDataSet_ViagemManifesto, QStringLiteral("FilialDestino"));
    return DBLookupComboBox_FilialDestino;
}

ui::DataNavigator *BaseDaEmissao::novoNavegadorDosManifestos(QWidget *pai, ui::DataNavigator::Buttons botoes, bool gravaOsCampos,
                                                             std::function<void()> novoManifesto)
{
    DBNavigator_Manifesto = nomeado(new ui::DataNavigator(ClientDataSet_ViagemManifesto, botoes, pai), "DBNavigator_Manifesto");
    DBNavigator_Manifesto->setAction(ui::DataNavigator::Insert, std::move(novoManifesto));
    // The order matters: what is typed in the controls goes to the fields first, then the manifest
    // row is posted, then the changes are sent. With no edit under way the post is skipped but
    // aplica still runs.
    DBNavigator_Manifesto->setAction(ui::DataNavigator::Post, [this, gravaOsCampos] {
        if (gravaOsCampos)
            ui::commitDataControls(this);
        if (ClientDataSet_ViagemManifesto->isEditing())
            ClientDataSet_ViagemManifesto->post();
        aplica();
    });
    return DBNavigator_Manifesto;
}

QTableView *BaseDaEmissao::novaGradeDosConhecimentos(QWidget *pai, const char *nome, const QList<data::DataSetModel::Column> &colunas)
{
    QTableView *g = registers::novaGrade(pai, nome, m_conhecimentos, colunas, registers::LinhaAtual::PelaSelecao);
    // Lets the screen's eventFilter see the grid's events, such as key presses, before the grid
    // does.
    g->installEventFilter(this);
    return g;
}

void BaseDaEmissao::acompanhaOsConhecimentos(const std::function<void()> &atualiza)
{
    // Changes, insertions and removals lead to the same refresh, so atualiza may run several times
    // for one action and should be cheap to repeat. With this as context the connections end with
    // the screen.
    connect(m_conhecimentos, &ClientDataSet::dataSetChanged, this, atualiza);
    connect(m_conhecimentos, &ClientDataSet::rowsInserted, this, atualiza);
    connect(m_conhecimentos, &ClientDataSet::rowsRemoved, this, atualiza);
}

void BaseDaEmissao::mostraTotaisDoManifesto()
{
    // Works from the manifest's own conhecimentos, whereas leTotaisDaViagem asks the server about
    // the trip.
    mostraTotais(somaDoManifesto(m_conhecimentos), Label_TotalDeCtrc, Label_TotalVolumes, Label_TotalPeso, Label_TotalValorDaNota,
                 Label_TotalFreteTotal);
}

BaseDaEmissao::TotaisDaViagem BaseDaEmissao::leTotaisDaViagem(const QString &serie)
{
    ClientDataSet *t = ClientDataSet_TotalGeral;
    // Closed first so that the reopening runs the query with the present trip and series instead
    // of keeping an earlier result.
    t->close();
    t->setCommandText(QString::fromUtf8(consulta::TotalDaViagem));
    t->setParam(QStringLiteral("Filial"), textoDaLinha(ClientDataSet_Viagem, "Filial"));
    t->setParam(QStringLiteral("NumeroDaViagem"), textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem"));
    t->setParam(QStringLiteral("Serie"), serie);
    t->open();
    // An empty result counts as zero, without reading fields of a row that is not there.
    auto valor = [t](const char *campo) { return t->isEmpty() ? 0.0 : t->fieldByName(QLatin1String(campo))->asFloat(); };
    // Matched by position with the members of TotaisDaViagem, and not in the order of the labels
    // on screen.
    return {valor("FreteTotal"), valor("ValorDaNota"), valor("Volumes"), valor("Peso")};
}

// A copy of the manifest's keys as they stand now; it does not follow a later move to another row.
ManifestoAtual BaseDaEmissao::manifestoAtual() const
{
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    return {textoDaLinha(m, "Filial"), textoDaLinha(m, "NumeroDaViagem"), textoDaLinha(m, "Serie"), textoDaLinha(m, "Manifesto"),
            textoDaLinha(m, "FilialDestino")};
}

// Collected afresh at each call, so a new LimiteSegurado or a changed setting takes effect at the
// next inclusion. The caller may adjust the result before passing it to incluiNoManifesto.
OpcoesDaInclusao BaseDaEmissao::opcoesDaInclusao() const
{
    const shell::TConfig &c = shell::Config();
    OpcoesDaInclusao opcoes;
    opcoes.filialDaSessao = c.Filial;
    opcoes.limiteSegurado = LimiteSegurado;
    opcoes.aceitaOutraFilial = instalacao::embarcaConhecimentoDeOutraFilial(c);
    return opcoes;
}

DesfechoDaInclusao BaseDaEmissao::incluiNoManifesto(FonteDoManifesto &fonte, const OpcoesDaInclusao &opcoes)
{
    // The source gets this screen's way of saving. The function keeps a pointer to the screen, so
    // fonte must not call it once the screen is gone.
    fonte.aplica = [this] { return aplica(); };
    // The outcome reported when an exception cuts the inclusion short: the user sees the message
    // and the caller gets NaoEncontrado, not the exception.
    DesfechoDaInclusao d{ResultadoDaInclusao::NaoEncontrado, {}};
    try {
        d = IncluiConhecimentoNoManifesto(fonte, manifestoAtual(), opcoes);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    return d;
}

void BaseDaEmissao::retiraDoManifesto(const QString &historico)
{
    ClientDataSet *c = m_conhecimentos;
    const shell::TConfig &cfg = shell::Config();
    // Comes before the removal because it reads FilialLancamento and Controle from the current
    // row, which is gone afterwards. If the call throws, the conhecimento stays in the manifest.
    m_operacional->appServer().call(QStringLiteral("GerarHistoricoCTeNovo"),
                                    {textoDaLinha(c, "FilialLancamento"), textoDaLinha(c, "Controle"), cfg.Filial, cfg.Login, historico,
                                     QString(), QString(), QString(), QString()});
    c->remove();
    // The removal reaches the server with this call; its result is not passed on to the caller.
    aplica();
}

void BaseDaEmissao::abreContratoDaViagemAtual()
{
    // With no trip on screen there is no number to pass, so nothing opens.
    if (viagemAberta())
        abreContratoDaViagem(this, textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem"));
}

} // namespace cv::manifests
