// The entry's places: pickup and delivery from the parties, the four place buttons, departure
// and delivery addresses, the forwarding carrier, the delivery sector, the destination branch
// with its embarkation row and automatic redispatch, the CFOP with its ICMS remark, and the route
// cubage factor. The rules are in invoices/RegrasDosLocais.h.
#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/LocaisDoLancamento.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/RegrasDosLocais.h"
#include "pickups/ConsultaClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Validacao.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace cv::invoices {

using data::ClientDataSet;
namespace q = consulta;

namespace {

// Decodes literals written in UTF-8, so that accented captions such as "Endereço de saida das
// mercadorias" show correctly whatever the system's 8-bit encoding is.
QString u8DosLocais(const char *t) { return QString::fromUtf8(t); }

// The box layout that holds `w`, searched from its parent's layout down.
QBoxLayout *caixaDe(QWidget *w)
{
    std::function<QBoxLayout *(QLayout *)> procura = [&](QLayout *l) -> QBoxLayout * {
        // An item that is a widget or a spacer has a null layout(), so the recursion ends here for
        // it.
        if (!l)
            return nullptr;
        // indexOf sees direct items, not those of nested layouts. If the holder is not a box
        // layout, such as a grid, the cast gives null; callers test for that and skip the
        // insertion.
        if (l->indexOf(w) >= 0)
            return qobject_cast<QBoxLayout *>(l);
        for (int i = 0; i < l->count(); ++i)
            if (QBoxLayout *b = procura(l->itemAt(i)->layout()))
                return b;
        return nullptr;
    };
    // Null also for a widget without a parent, so the result must be tested before use.
    return w->parentWidget() ? procura(w->parentWidget()->layout()) : nullptr;
}

// Creates a dataset owned by `dono`, which deletes it. Every dataset made here goes through the
// same general provider, and the SQL is supplied when it is opened.
ClientDataSet *dataSetDosLocais(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

// On the bill's dataset this is more than a store: a write to a place, CepParaSetorizar or
// FilialDestino sets off the recordChanged handler connected in montaLocais, so the order of such
// writes matters throughout.
void poeNoLocal(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

} // namespace

// Needs the page to be built already: the new buttons and labels take their parent and position
// from existing widgets, and events are attached to datasets that must exist by then.
void TForm_NotaFiscalCadastro::montaLocais()
{
    ClientDataSet_Transbordo = dataSetDosLocais(this, "ClientDataSet_Transbordo", m_operacional);
    ClientDataSet_NomeDoSetor = dataSetDosLocais(this, "ClientDataSet_NomeDoSetor", m_operacional);
    ClientDataSet_PossiveisFiliais = dataSetDosLocais(this, "ClientDataSet_PossiveisFiliais", m_operacional);
    ClientDataSet_Redespacho = dataSetDosLocais(this, "ClientDataSet_Redespacho", m_operacional);

    // the four place buttons: pickup and calculate-to were built with the page
    BitBtn_AlterarCidadeColeta->setToolTip(u8DosLocais("Alterar cidade de coleta"));
    BitBtn_DestinoDoCalculo->setToolTip(u8DosLocais("Destino do cálculo do frete"));
    BitBtn_CnhLocEntrega = new QPushButton(u8DosLocais("Alterar cidade de entrega"), BitBtn_AlterarCidadeColeta->parentWidget());
    BitBtn_CnhLocEntrega->setObjectName(QStringLiteral("BitBtn_CnhLocEntrega"));
    BitBtn_CnhLocEntrega->setToolTip(u8DosLocais("Alterar cidade de entrega"));
    BitBtn_CnhCalcularDe = new QPushButton(u8DosLocais("Origem do cálculo do frete"), BitBtn_AlterarCidadeColeta->parentWidget());
    BitBtn_CnhCalcularDe->setObjectName(QStringLiteral("BitBtn_CnhCalcularDe"));
    BitBtn_CnhCalcularDe->setToolTip(u8DosLocais("Origem do cálculo do frete"));
    // Both insertions use the same index, so the second pushes the first to the right. The row
    // ends as delivery, calculate-from, calculate-to, the order in which alteraLocal passes the
    // focus on.
    if (QBoxLayout *b = caixaDe(BitBtn_DestinoDoCalculo)) {
        const int i = b->indexOf(BitBtn_DestinoDoCalculo);
        b->insertWidget(i, BitBtn_CnhCalcularDe);
        b->insertWidget(i, BitBtn_CnhLocEntrega);
    }
    BitBtn_LocalDeSaida->setToolTip(u8DosLocais("Endereço de saida das mercadorias"));
    BitBtn_LocalDeEntrega->setToolTip(u8DosLocais("Informar local de entrega"));
    BitBtn_Redespacho->setToolTip(u8DosLocais("Informar Redespacho"));

    BitBtn_FilialDestino = new QPushButton(QStringLiteral("..."), DBEdit_FilialDestino->parentWidget());
    BitBtn_FilialDestino->setObjectName(QStringLiteral("BitBtn_FilialDestino"));
    BitBtn_FilialDestino->setToolTip(u8DosLocais("Informar filial destino"));
    BitBtn_FilialDestino->setMaximumWidth(30);
    Label_SiglaFilialDestino = new QLabel(DBEdit_FilialDestino->parentWidget());
    Label_SiglaFilialDestino->setObjectName(QStringLiteral("Label_SiglaFilialDestino"));
    Label_Setor = new QLabel(DBEdit_ChaveDoSetor->parentWidget());
    Label_Setor->setObjectName(QStringLiteral("Label_Setor"));
    // Same index twice again: the label goes in first and the button then takes its place, giving
    // field, button, abbreviation.
    if (QBoxLayout *b = caixaDe(DBEdit_FilialDestino)) {
        const int i = b->indexOf(DBEdit_FilialDestino);
        b->insertWidget(i + 1, Label_SiglaFilialDestino);
        b->insertWidget(i + 1, BitBtn_FilialDestino);
    }
    if (QBoxLayout *b = caixaDe(DBEdit_ChaveDoSetor))
        b->insertWidget(b->indexOf(DBEdit_ChaveDoSetor) + 1, Label_Setor);

    connect(BitBtn_AlterarCidadeColeta, &QPushButton::clicked, this, [this] { alteraLocal(Local::Coleta); });
    connect(BitBtn_CnhLocEntrega, &QPushButton::clicked, this, [this] { alteraLocal(Local::Entrega); });
    connect(BitBtn_CnhCalcularDe, &QPushButton::clicked, this, [this] { alteraLocal(Local::CalcularDe); });
    connect(BitBtn_DestinoDoCalculo, &QPushButton::clicked, this, [this] { alteraLocal(Local::CalcularAte); });
    connect(BitBtn_LocalDeSaida, &QPushButton::clicked, this, [this] { BitBtn_LocalDeSaidaClick(); });
    connect(BitBtn_LocalDeEntrega, &QPushButton::clicked, this, [this] { BitBtn_LocalDeEntregaClick(); });
    connect(BitBtn_Redespacho, &QPushButton::clicked, this, [this] { BitBtn_RedespachoClick(); });
    connect(BitBtn_FilialDestino, &QPushButton::clicked, this, [this] { BitBtn_FilialDestinoClick(); });
    ui::onFieldExit(DBEdit_FilialDestino, [this] { DBEdit_FilialDestinoExit(); });

    // Hooks through which the places can be regenerated without calling the methods by name. Both
    // methods do nothing unless the bill is being edited.
    geraLocalDeColeta = [this] { GeraLocalDeColeta(); };
    geraLocalDeEntrega = [this] { GeraLocalDeEntrega(); };

    // Keeps the delivery address to a single row. The message is shown before the throw because
    // SilentAbort carries no text to the user: the handlers in these methods swallow it.
    ClientDataSet_LocalDeEntrega->beforeInsert = [](ClientDataSet &ds) {
        if (ds.recordCount() >= 1) {
            ui::showMessage(u8DosLocais("Local de entrega já cadastradado"));
            throw data::SilentAbort();
        }
    };

    // every change of a place, the zoning postal code or the destination branch reruns what
    // depends on it, in the order the fields change
    connect(ClientDataSet_Conhecimento, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        // A notification that names no field, or that comes while the bill is closed, has no
        // dependents to rerun.
        if (!f || !ClientDataSet_Conhecimento->active())
            return;
        const QString nome = f->fieldName();
        // Errors are stopped here because Qt does not support exceptions leaving a slot.
        // RemoteError is caught as well since Setorizar calls the application server directly. A
        // failure therefore shows a message and the code that wrote the field carries on.
        try {
            if (nome == QLatin1String("LocalDeColeta") || nome == QLatin1String("LocalDeEntrega"))
                CnhLocalColetaEntrega();
            else if (nome == QLatin1String("CalculadoDe") || nome == QLatin1String("CalculadoAte"))
                CnhCalcularDeAte();
            else if (nome == QLatin1String("CepParaSetorizar"))
                Setorizar();
            else if (nome == QLatin1String("FilialDestino"))
                ClientDataSet_ConhecimentoFilialDestinoChange();
        } catch (const data::SilentAbort &) {
        } catch (const data::DataSetError &erro) {
            ui::showMessage(erro.message());
        } catch (const data::RemoteError &erro) {
            ui::showMessage(erro.message());
        }
    });
    // the abbreviation follows every reopening of the destination branch, a loaded bill's included
    ClientDataSet_FilialDestino->afterOpen = [this](ClientDataSet &ds) {
        Label_SiglaFilialDestino->setText(campo(&ds, "Sigla").trimmed());
    };
}

// Runs a query on the shared ClientDataSet_Geral and copies the rows out as plain values, one list
// per row with columns in field order. The copy is needed because the next call closes the dataset
// and replaces its contents. No rows gives an empty list.
QList<QVariantList> TForm_NotaFiscalCadastro::linhasDe(const QString &sql, const QList<std::pair<QString, QVariant>> &params)
{
    ClientDataSet *g = ClientDataSet_Geral;
    g->close();
    g->setCommandText(sql);
    // Parameters of the preceding query are dropped, otherwise they would stay beside the new
    // ones.
    g->params().clear();
    for (const auto &[nome, valor] : params)
        g->setParam(nome, valor);
    g->open();
    QList<QVariantList> linhas;
    for (g->first(); !g->eof(); g->next()) {
        QVariantList l;
        for (int i = 0; i < g->fieldCount(); ++i)
            l << g->field(i)->value();
        linhas << l;
    }
    return linhas;
}

// Both names are trimmed before the search. If several rows match, the first counts; if none does,
// the result is the unknown-city code and not an empty string, so a caller cannot detect a failed
// lookup by testing for empty.
QString TForm_NotaFiscalCadastro::CodigoDaCidade(const QString &uf, const QString &cidade)
{
    const auto linhas = linhasDe(QLatin1String(q::CodigoDaCidade),
                                 {{QStringLiteral("Cidade"), cidade.trimmed()}, {QStringLiteral("Uf"), uf.trimmed()}});
    return linhas.isEmpty() ? QLatin1String(CodigoDeCidadeDesconhecida) : linhas.first().value(0).toString();
}

// Chooses the pickup city from the sender, the origin branch and the session's branch, then starts
// the freight calculation from that same city. The choice itself is made by cidadeDaColeta; this
// method gathers its input and stores the code.
void TForm_NotaFiscalCadastro::GeraLocalDeColeta()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        return;
    const shell::TConfig &cfg = shell::Config();
    DadosDaColeta d;
    // Either condition is enough: the installation's rule, or a configuration value that is
    // exactly SIM once trimmed. Any other text, "sim" included, counts as no.
    d.coletaForaDoEstado =
        instalacao::coletaSempreDoRemetente(cfg) || cfg.EfetuaColetaForaDoEstado.trimmed() == QLatin1String("SIM");
    d.remetente = {campo(ClientDataSet_Remetente, "Uf").trimmed(), campo(ClientDataSet_Remetente, "Cidade")};
    d.ufDaFilialDeOrigem = campo(ClientDataSet_FilialOrigem, "UF").trimmed();
    d.filialDaSessao = {cfg.Uf, cfg.Cidade};
    const CidadeUf lugar = cidadeDaColeta(d);
    poeNoLocal(c, "LocalDeColeta", CodigoDaCidade(lugar.uf, lugar.cidade));
    // Read back from the field, so both places hold the same stored value. This write also
    // refreshes the calculate-from label through the change handler.
    poeNoLocal(c, "CalculadoDe", c->fieldByName(QStringLiteral("LocalDeColeta"))->value());
}

// Fills everything that follows from the consignee. The order is part of the result: Setorizar
// runs when CepParaSetorizar is written and reads CnpjDestinatario and LocalDeEntrega from the
// bill, so those two must already be in place.
void TForm_NotaFiscalCadastro::GeraLocalDeEntrega()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        return;
    ClientDataSet *d = ClientDataSet_Destinatario;
    const bool ha = d->active() && !d->isEmpty();
    // Without a consignee the field becomes null, so the number of an earlier consignee does not
    // stay behind for Setorizar and Cfop.
    poeNoLocal(c, "CnpjDestinatario", ha ? QVariant(campo(d, "Cnpj")) : QVariant());
    // Blanked first so that the next write is a change of value even when the new consignee lives
    // in the same city as the old one.
    poeNoLocal(c, "LocalDeEntrega", QString());
    poeNoLocal(c, "LocalDeEntrega", CodigoDaCidade(campo(d, "Uf"), campo(d, "Cidade")));
    poeNoLocal(c, "CalculadoAte", c->fieldByName(QStringLiteral("LocalDeEntrega"))->value());
    poeNoLocal(c, "CepParaSetorizar", cepParaSetorizar(campo(d, "Cep")));
    if (ha) {
        // findField is used because the column may be absent from the consignee's query. The
        // alternative route's branch is written after the postal code on purpose: it replaces
        // whatever branch Setorizar has just chosen.
        const data::Field *alternativa = d->findField(QStringLiteral("FilialRotaAlternativa"));
        if (alternativa && !alternativa->isNull())
            poeNoLocal(c, "FilialDestino", alternativa->value());
    }
}

// One query brings both cities, so a change of either place refreshes both labels. The dataset is
// more than display: Cfop takes the pickup and delivery states from it, and alteraLocal the
// current city it offers.
void TForm_NotaFiscalCadastro::CnhLocalColetaEntrega()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    reabre(ClientDataSet_CnhLocalColetaEntrega, q::LocalColetaEntrega, {campo(c, "LocalDeColeta"), campo(c, "LocalDeEntrega")});
    auto cidade = [this](const char *n, const char *u) {
        ClientDataSet *ds = ClientDataSet_CnhLocalColetaEntrega;
        // Gives "City - UF", or an empty label when the query found no row, so that no lone hyphen
        // is shown.
        return ds->isEmpty() ? QString() : campo(ds, n).trimmed() + QStringLiteral(" - ") + campo(ds, u).trimmed();
    };
    Label_LocalDeColeta->setText(cidade("CidadeCol", "UfCol"));
    Label_LocalDeEntrega->setText(cidade("CidadeEnt", "UfEnt"));
}

// Counterpart of CnhLocalColetaEntrega for the two ends of the freight calculation. alteraLocal
// reads the current city for its dialog from the dataset reopened here.
void TForm_NotaFiscalCadastro::CnhCalcularDeAte()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    reabre(ClientDataSet_CnhCalcularDeAte, q::CalcularDeAte, {campo(c, "CalculadoDe"), campo(c, "CalculadoAte")});
    auto cidade = [this](const char *n, const char *u) {
        ClientDataSet *ds = ClientDataSet_CnhCalcularDeAte;
        return ds->isEmpty() ? QString() : campo(ds, n).trimmed() + QStringLiteral(" - ") + campo(ds, u).trimmed();
    };
    Label_CalculadoDe->setText(cidade("CidadeDe", "UfDe"));
    Label_CalculadoAte->setText(cidade("CidadeAte", "UfAte"));
}

// Asks the server for the delivery sector, stores and shows it, and then settles the destination
// branch. It works from values already on the bill, so the caller must write the delivery city and
// the consignee's number before the postal code that triggers it.
void TForm_NotaFiscalCadastro::Setorizar()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    const shell::TConfig &cfg = shell::Config();
    // The server takes these arguments by position: session branch, delivery city, consignee's
    // number, postal code and an empty string. This goes through m_licenca, while the queries of
    // this unit's own datasets use m_operacional.
    const QString chave = m_licenca->appServer()
                              .call(QStringLiteral("Setorizar"), {remote::Arg(cfg.Filial), remote::Arg(campo(c, "LocalDeEntrega")),
                                                                   remote::Arg(campo(c, "CnpjDestinatario")),
                                                                   remote::Arg(campo(c, "CepParaSetorizar")), remote::Arg(QString())})
                              .toString();
    // The bill keeps at most the first 10 characters of the key, while the lookups below use the
    // whole trimmed key: a 12-character key is stored as 10 and searched as 12.
    if (c->isEditing())
        poeNoLocal(c, "ChaveDoSetor", chave.left(10));
    reabre(ClientDataSet_NomeDoSetor, q::NomeDoSetor, {chave.trimmed()});
    Label_Setor->setText(ClientDataSet_NomeDoSetor->isEmpty() ? QString()
                                                              : campo(ClientDataSet_NomeDoSetor, "CodigoDoSetor").trimmed()
                                                                    + QStringLiteral(" - ")
                                                                    + campo(ClientDataSet_NomeDoSetor, "Bairro").trimmed());
    // The sector label is refreshed for a bill that is merely being viewed, but its destination
    // branch is not touched.
    if (!c->isEditing())
        return;
    // Two ways to settle the branch. In most settings of this flag's kind the deciding data
    // differs: when it is off, the branch is the first one that serves the delivery city, and if
    // none does the present one stays; when it is on, the sector's candidates are used.
    if (!instalacao::filialDestinoPeloSetor(cfg)) {
        const auto filiais = linhasDe(QLatin1String(q::FilialQueAtendeACidade), {{QStringLiteral("P0"), campo(c, "LocalDeEntrega")}});
        if (!filiais.isEmpty())
            poeNoLocal(c, "FilialDestino", filiais.first().value(0));
        return;
    }
    reabre(ClientDataSet_PossiveisFiliais, q::PossiveisFiliais, {chave.trimmed()});
    // The user is asked from two candidates up.
    if (ClientDataSet_PossiveisFiliais->recordCount() <= 1)
        return;
    QString escolhida;
    // When the hook is set it answers in place of the dialog. In both cases an empty answer means
    // nothing was chosen, and the bill keeps its branch.
    if (escolheFilialDestino) {
        escolhida = escolheFilialDestino();
    } else {
        TForm_FilialDestino janela(ClientDataSet_PossiveisFiliais, this);
        if (ui::runModal(janela) == QDialog::Accepted)
            escolhida = janela.filial();
    }
    if (!escolhida.isEmpty())
        poeNoLocal(c, "FilialDestino", escolhida);
}

// Brings everything that hangs on the destination branch into line. Reopening
// ClientDataSet_FilialDestino also updates the abbreviation through its afterOpen, and the
// transshipment query must be reopened before the embarkation row, which copies from it.
void TForm_NotaFiscalCadastro::ClientDataSet_ConhecimentoFilialDestinoChange()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    const QString nova = campo(c, "FilialDestino");
    reabre(ClientDataSet_FilialDestino, q::FilialDestino, {nova});
    reabre(ClientDataSet_Transbordo, q::Transbordo, {campo(c, "FilialOrigem"), nova});
    ClientDataSet *e = ClientDataSet_CnhAEmbarcar;
    // Changes an embarkation row that exists; none is created. The row is left in edit, as this
    // method does not post it.
    if (e->active() && !e->isEmpty()) {
        if (!e->isEditing())
            e->edit();
        poeNoLocal(e, "FilialDestino", nova);
        if (!ClientDataSet_Transbordo->isEmpty())
            poeNoLocal(e, "Transbordo", campo(ClientDataSet_Transbordo, "FilialTransbordo"));
        // The situation depends on the row's current branch against the new destination. Both
        // codes are trimmed so that padding cannot make equal branches look different.
        poeNoLocal(e, "Situacao", situacaoDoEmbarque(campo(e, "FilialAtual").trimmed(), nova.trimmed()));
    }
    const shell::TConfig &cfg = shell::Config();
    // A bill that is not in edit stops here, so displaying one never rewrites its redispatch. The
    // remaining conditions, on configuration and branches, are judged by
    // procuraRedespachoAutomatico.
    if (!c->isEditing()
        || !procuraRedespachoAutomatico(cfg.RedespachoAutomatico, instalacao::redespachoSoParaOutraFilial(cfg), cfg.Filial, nova))
        return;
    const auto linhas = linhasDe(QLatin1String(q::RedespachoDaFilial),
                                 {{QStringLiteral("FilialOrigem"), cfg.Filial}, {QStringLiteral("FilialDestino"), nova}});
    if (linhas.isEmpty())
        return;
    // The first carrier registered for this pair of branches wins, and an automatic redispatch is
    // always entered as CIF. With no carrier registered, the method has already returned and the
    // bill's redispatch is unchanged.
    poeNoLocal(c, "CnpjRedespacho", linhas.first().value(0));
    poeNoLocal(c, "RedespachoCifFob", QStringLiteral("CIF"));
}

// Shared body of the four place buttons: checks whether the place may change, asks for a city,
// writes it with its dependents, marks the freight as not calculated and moves the focus on.
void TForm_NotaFiscalCadastro::alteraLocal(Local local)
{
    const shell::TConfig &cfg = shell::Config();
    if (instalacao::locaisFixos(cfg))
        return;
    // The focus runs through pickup, delivery, calculate-from and calculate-to, and then to the
    // vehicle plate. It moves on after a refusal or a cancelled dialog too, so the user is not
    // held at a button.
    QWidget *seguinte = local == Local::Coleta       ? static_cast<QWidget *>(BitBtn_CnhLocEntrega)
                        : local == Local::Entrega    ? static_cast<QWidget *>(BitBtn_CnhCalcularDe)
                        : local == Local::CalcularDe ? static_cast<QWidget *>(BitBtn_DestinoDoCalculo)
                                                     : static_cast<QWidget *>(DBEdit_PlacaDoVeiculo);
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (ModoNumeroManual || !c->active() || c->isEmpty()) {
        seguinte->setFocus();
        return;
    }
    // The refusal depends on the bill's printing situation; an empty optional means the change is
    // allowed.
    if (const auto recusa = recusaDosLocais(campo(c, "SituacaoDaImpressaoDoCtrc"))) {
        ui::showMessage(*recusa);
        seguinte->setFocus();
        return;
    }
    try {
        const bool calculo = local == Local::CalcularDe || local == Local::CalcularAte;
        // The two calculation places put the bill in edit before the dialog opens. Pickup and
        // delivery wait until a city is chosen, so cancelling those leaves a viewed bill as it
        // was.
        if (calculo && !c->isEditing())
            c->edit();
        ClientDataSet *nomes = calculo ? ClientDataSet_CnhCalcularDeAte : ClientDataSet_CnhLocalColetaEntrega;
        // One index, int(local), picks from all three tables, so their entries must stay in the
        // order of the Local values. Calculate-to, for example, needs UfAte, CidadeAte and its own
        // title at the same position.
        static const char *const uf[] = {"UfCol", "UfEnt", "UfDe", "UfAte"};
        static const char *const cidade[] = {"CidadeCol", "CidadeEnt", "CidadeDe", "CidadeAte"};
        static const char *const titulo[] = {" Alteração do Local de Coleta", " Alteração do Local de Entrega",
                                             " Alteração \"Calcular de\"", " Alteração \"Calcular até\""};
        const int i = int(local);
        const QString codigo = EscolheNovaCidade(campo(nomes, uf[i]), campo(nomes, cidade[i]), u8DosLocais(titulo[i])).trimmed();
        if (!codigo.isEmpty()) {
            if (!c->isEditing())
                c->edit();
            switch (local) {
            case Local::Coleta:
                // Cfop must come after the write: the change handler reopens
                // ClientDataSet_CnhLocalColetaEntrega, from which Cfop reads the states. Called
                // earlier, it would work with the old city's state.
                poeNoLocal(c, "LocalDeColeta", codigo);
                poeNoLocal(c, "CalculadoDe", codigo);
                Cfop();
                break;
            case Local::Entrega:
                poeNoLocal(c, "LocalDeEntrega", codigo);
                poeNoLocal(c, "CalculadoAte", codigo);
                Cfop();
                break;
            // The calculation places alter the freight route alone. Cfop does not read them, so it
            // is not called again.
            case Local::CalcularDe: poeNoLocal(c, "CalculadoDe", codigo); break;
            case Local::CalcularAte: poeNoLocal(c, "CalculadoAte", codigo); break;
            }
        }
        // For the calculation places the freight is marked as not calculated even if the dialog
        // was cancelled; for pickup and delivery, only after a city was chosen.
        if (calculo || !codigo.isEmpty())
            FreteCalculado = false;
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
    seguinte->setFocus();
}

// Returns the code of the chosen city, or an empty string if the dialog yields none. The hook,
// when set, replaces the dialog.
QString TForm_NotaFiscalCadastro::EscolheNovaCidade(const QString &ufAtual, const QString &cidadeAtual, const QString &titulo)
{
    if (escolheNovaCidade)
        return escolheNovaCidade(ufAtual, cidadeAtual, titulo);
    // The names and cities of sender and consignee are handed to the dialog along with the current
    // city.
    PartesDaCidade p{campo(ClientDataSet_Remetente, "RazaoSocial"),    campo(ClientDataSet_Remetente, "Cidade"),
                     campo(ClientDataSet_Remetente, "Uf"),             campo(ClientDataSet_Destinatario, "RazaoSocial"),
                     campo(ClientDataSet_Destinatario, "Cidade"),      campo(ClientDataSet_Destinatario, "Uf")};
    auto *janela = new TForm_NotaFiscalAlteraCidade(m_operacional, ufAtual, cidadeAtual, titulo, p, this);
    // The code is read after the dialog has closed, so it must not delete itself on closing. It is
    // deleted by hand below, and until then `this` is its parent and owner.
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    ui::runModal(*janela);
    const QString codigo = janela->codigo();
    delete janela;
    return codigo;
}

// Edits the departure address and, once accepted, makes its city both the pickup place and the
// start of the calculation.
void TForm_NotaFiscalCadastro::BitBtn_LocalDeSaidaClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    try {
        if (c->active() && !c->isEmpty() && !c->isEditing())
            c->edit();
        bool ok = false;
        if (editaLocalDeSaida) {
            ok = editaLocalDeSaida();
        } else if (c->isEditing()) {
            TForm_LocalDeSaida janela(ClientDataSet_LocalDeSaida, this);
            ok = ui::runModal(janela) == QDialog::Accepted;
        }
        // A cancelled dialog leaves the places alone. The edit state is tested again because the
        // hook, unlike the dialog, can run while the bill is not in edit.
        if (ok && c->isEditing()) {
            const QString codigo = CodigoDaCidade(campo(ClientDataSet_LocalDeSaida, "Uf"), campo(ClientDataSet_LocalDeSaida, "Cidade"));
            poeNoLocal(c, "LocalDeColeta", codigo);
            poeNoLocal(c, "CalculadoDe", codigo);
        }
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
    BitBtn_LocalDeEntrega->setFocus();
}

// Edits the delivery address in its own dataset. Unlike the departure address, the dialog's answer
// is not examined and the bill's delivery city is not rewritten here.
void TForm_NotaFiscalCadastro::BitBtn_LocalDeEntregaClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    try {
        if (c->active() && !c->isEmpty() && !c->isEditing())
            c->edit();
        if (c->isEditing()) {
            if (editaLocalDeEntrega) {
                editaLocalDeEntrega();
            } else {
                TForm_LocalDeEntrega janela(ClientDataSet_LocalDeEntrega, this);
                ui::runModal(janela);
            }
        }
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
    BitBtn_Redespacho->setFocus();
}

// Sets the redispatch carrier and whatever follows from it: the CFOP, the end of the calculation
// where the installation wants it, and the sector.
void TForm_NotaFiscalCadastro::BitBtn_RedespachoClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (c->active() && !c->isEmpty() && !c->isEditing())
        c->edit();
    if (!c->isEditing())
        return;
    const QString titulo = u8DosLocais("Consultando Redespacho");
    const QString campoDaBusca = u8DosLocais("RAZÃO SOCIAL");
    const QString cnpj = escolheCliente ? escolheCliente(campoDaBusca, QString(), titulo)
                                        : pickups::PesquisaClienteDaColeta(campoDaBusca, QString(), titulo, QStringLiteral("NAO"),
                                                                           QStringLiteral("SIM"));
    if (cnpj.trimmed().isEmpty())
        return;
    const shell::TConfig &cfg = shell::Config();
    // The number is checked only if the configuration holds exactly NAO. A refused number returns
    // before anything is written, so the previous carrier stays.
    if (cfg.AceitaCnpjErrado == QLatin1String("NAO") && !shell::ValidaCnpjCpf(cnpj)) {
        ui::showMessage(u8DosLocais("Cnpj/Cpf do Redespacho não é válido!"));
        return;
    }
    // Opened before the writes because state, city and postal code are read from it below.
    // CnpjRedespacho must in turn be on the bill before Cfop, which takes the carrier from there.
    reabre(ClientDataSet_Redespacho, q::RedespachoDoLocal, {cnpj.trimmed()});
    poeNoLocal(c, "CnpjRedespacho", cnpj);
    Cfop();
    if (instalacao::calculadoAteDoRedespacho(cfg))
        poeNoLocal(c, "CalculadoAte", CodigoDaCidade(campo(ClientDataSet_Redespacho, "Uf"), campo(ClientDataSet_Redespacho, "Cidade")));
    // the carrier's postal code is stored with its hyphen: zoned by its eight digits
    poeNoLocal(c, "CepParaSetorizar", cepParaSetorizar(campo(ClientDataSet_Redespacho, "Cep")));
    // The carrier may have changed the end of the calculation, the sector and, through the sector,
    // the destination branch.
    FreteCalculado = false;
}

// Reprices the cubed weight for the current route. A bill whose cubed weight is zero or less is
// left alone, and is not put in edit.
void TForm_NotaFiscalCadastro::recalculaPesoCubado()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->active() || c->isEmpty() || c->fieldByName(QStringLiteral("PesoCubado"))->asFloat() <= 0)
        return;
    FatorDeCubagem = CubagemDaRota();
    ClientDataSet *cub = ClientDataSet_Cubagem;
    // Stays invalid unless there are cubage rows to add up, which tells "no rows" apart from a sum
    // of zero.
    QVariant total;
    if (cub->active() && !cub->isEmpty() && cub->findField(QStringLiteral("MetragemCubica"))) {
        // The loop moves the dataset's current row, so the position is saved and put back
        // afterwards.
        const int aqui = cub->recNo();
        double soma = 0;
        for (cub->first(); !cub->eof(); cub->next())
            soma += cub->fieldByName(QStringLiteral("MetragemCubica"))->asFloat();
        cub->setRecNo(aqui);
        total = soma;
    }
    if (!c->isEditing())
        c->edit();
    // without cubage rows the typed cubage is kept: the factor only re-prices it
    if (total.isValid())
        poeNoLocal(c, "MetragemCubica", total);
    // Volume times factor, to three decimals: 1.25 with a factor of 300 gives 375. Exact halves go
    // to the even digit.
    poeNoLocal(c, "PesoCubado",
               text::roundHalfEven(c->fieldByName(QStringLiteral("MetragemCubica"))->asFloat() * FatorDeCubagem, 3));
}

// Lets the user pick the destination branch by hand. The dialog lists
// ClientDataSet_PossiveisFiliais, which Setorizar fills with the sector's candidates.
void TForm_NotaFiscalCadastro::BitBtn_FilialDestinoClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    QString escolhida;
    if (escolheFilialDestino) {
        escolhida = escolheFilialDestino();
    } else {
        TForm_FilialDestino janela(ClientDataSet_PossiveisFiliais, this);
        if (ui::runModal(janela) == QDialog::Accepted)
            escolhida = janela.filial();
    }
    if (escolhida.isEmpty() || !c->active() || c->isEmpty())
        return;
    try {
        if (!c->isEditing())
            c->edit();
        // Written before the weight is recalculated, because CubagemDaRota reads the destination
        // branch from the bill.
        poeNoLocal(c, "FilialDestino", escolhida);
        recalculaPesoCubado();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
}

// Runs whenever the field is left, whether or not its value changed, so a branch typed by hand
// gets the same repricing as one picked with the button.
void TForm_NotaFiscalCadastro::DBEdit_FilialDestinoExit()
{
    try {
        recalculaPesoCubado();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
    BitBtn_F12Calcular->setFocus();
}

// Gathers the parties, places and classifications, lets the rule in invoices::Cfop decide and
// stores the outcome. The call is qualified because this method bears the same name and would
// otherwise hide it.
void TForm_NotaFiscalCadastro::Cfop()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        return;
    const shell::TConfig &cfg = shell::Config();
    DadosDoCfop d;
    d.ufDaColeta = campo(ClientDataSet_CnhLocalColetaEntrega, "UfCol");
    d.ufDaEntrega = campo(ClientDataSet_CnhLocalColetaEntrega, "UfEnt");
    d.cnpjRedespacho = campo(c, "CnpjRedespacho");
    // Without a redispatch carrier its state stays empty. The query is reopened here so that the
    // state belongs to the carrier now on the bill, not to one looked up earlier.
    if (!d.cnpjRedespacho.trimmed().isEmpty()) {
        reabre(ClientDataSet_Redespacho, q::RedespachoDoLocal, {d.cnpjRedespacho.trimmed()});
        d.ufDoRedespacho = campo(ClientDataSet_Redespacho, "Uf");
    }
    d.ufDaSessao = cfg.Uf;
    d.cnpjRemetente = campo(c, "CnpjRemetente");
    d.cnpjDestinatario = campo(c, "CnpjDestinatario");
    d.cnpjResponsavelPeloFrete = campo(c, "CnpjResponsavelPeloFrete");
    d.ufDoRemetente = campo(ClientDataSet_Remetente, "Uf");
    d.classificacaoDoRemetente = campo(ClientDataSet_Remetente, "ClassificacaoFiscal");
    d.classificacaoDoDestinatario = campo(ClientDataSet_Destinatario, "ClassificacaoFiscal");
    d.classificacaoDoConsignatario = campo(ClientDataSet_Consignatario, "ClassificacaoFiscal");
    d.cifFob = campo(c, "CifFob");
    d.servico = campo(c, "Servico");
    // Looked up by the bill's city code, separately from the state shown with the labels. Both
    // value(0) calls fall back to a default, so an unknown code gives an empty state instead of an
    // access past the end.
    d.ufDoLocalDeColeta =
        linhasDe(QLatin1String(q::UfDaCidade), {{QStringLiteral("CodigoDaCidade"), campo(c, "LocalDeColeta")}}).value(0).value(0).toString();
    d.instalacaoKw3dan = instalacao::cfopDoEmbarcadorParticular(cfg);
    d.cnpjDoEmbarcadorKw3dan = instalacao::cnpjDoEmbarcadorParticular();
    // Called by the rule when it needs a party's fiscal classification. It shows the request,
    // switches to the second tab, opens that party for alteration and returns the classification
    // as read afterwards, which can still be empty.
    const ResultadoDoCfop r = invoices::Cfop(d, [this](ParteDoCfop parte) {
        ui::showMessage(pedidoDeClassificacao(parte));
        PageControl->setCurrentIndex(1);
        switch (parte) {
        case ParteDoCfop::Remetente: AlterarRemetente(); return campo(ClientDataSet_Remetente, "ClassificacaoFiscal");
        case ParteDoCfop::Destinatario: AlterarDestinatario(); return campo(ClientDataSet_Destinatario, "ClassificacaoFiscal");
        case ParteDoCfop::Consignatario: AlterarConsignatario(); return campo(ClientDataSet_Consignatario, "ClassificacaoFiscal");
        }
        return QString();
    });
    // Tested a second time because the callback may have opened a party for alteration in between,
    // and the bill must be in edit for the writes below.
    if (!c->isEditing())
        c->edit();
    poeNoLocal(c, "ClasseCfop", r.classeCfop);
    poeNoLocal(c, "Cfop", r.cfop);
    ClassificacaoDaOutraParte = r.classificacaoDaOutraParte;
}

// Replaces the ICMS remark among the bill's remarks. The lines are read in record order, so the
// positions returned by the rule can be used as record numbers.
void TForm_NotaFiscalCadastro::ObservacaoDoIcms(const QString &texto)
{
    ClientDataSet *o = ClientDataSet_Observacao;
    if (!o->active())
        return;
    QStringList linhas;
    for (o->first(); !o->eof(); o->next())
        linhas << o->fieldByName(QStringLiteral("Observacao"))->asString();
    const MudancaDoIcms m = invoices::ObservacaoDoIcms(linhas, texto);
    // Removal runs from the last position to the first, as each one shifts the rows after it. With
    // positions 1 and 3, records 4 and 2 are removed; going forwards, removing record 2 first
    // would turn record 4 into 3. The +1 turns list positions, from 0, into record numbers, from
    // 1.
    for (auto it = m.apaga.crbegin(); it != m.apaga.crend(); ++it) {
        o->setRecNo(*it + 1);
        o->remove();
    }
    if (m.acrescenta) {
        o->append();
        poeNoLocal(o, "Observacao", texto);
        o->post();
    }
}

// Returns the factor and also keeps it in FatorDeCubagem, so calling this changes the form's
// state.
int TForm_NotaFiscalCadastro::CubagemDaRota()
{
    // Set before the lookup so that, if a query throws, the member holds this default and not the
    // factor of the previous route.
    FatorDeCubagem = 300;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    DadosDaCubagem d;
    d.cnpjDoPagador = campo(c, "CnpjResponsavelPeloFrete");
    d.dataDeReferencia = DataDeReferencia;
    d.rota = campo(c, "Rota");
    d.filialOrigem = campo(c, "FilialOrigem");
    d.filialDestino = campo(c, "FilialDestino");
    d.calculadoAte = campo(c, "CalculadoAte");
    d.origemPelaFilial02 = instalacao::cubagemPelaFilial02(shell::Config());
    d.remetente = {campo(ClientDataSet_Remetente, "Uf"), campo(ClientDataSet_Remetente, "Cidade")};
    d.destinatario = {campo(ClientDataSet_Destinatario, "Uf"), campo(ClientDataSet_Destinatario, "Cidade")};
    // The rule chooses the SQL and runs it through linhasDe, so each query reuses
    // ClientDataSet_Geral. Its rows arrive as copies and remain valid when the rule asks for the
    // next ones.
    FatorDeCubagem = invoices::CubagemDaRota(d, [this](const QString &sql, const Parametros &p) { return linhasDe(sql, p); });
    return FatorDeCubagem;
}

} // namespace cv::invoices
