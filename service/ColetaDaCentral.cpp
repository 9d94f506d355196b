/*
 * Edits pickup orders inside the service desk's tabs. One object, parented to the centre, creates
 * the data sets and controls and fills the centre's hooks for new, save, cancel, F2 and F3. Moving
 * in the result grid runs carrega and mostraColeta, which open the order by its key and then its
 * sender, carrier, recipient and driver. Leaving a search, plate or driver box runs look-ups that
 * write into the order while it is in edit. Salvar applies the order with its observation lines
 * and rereads it; Cancelar goes back to the key abreColeta remembered.
 */
#include "service/ColetaDaCentral.h"

#include "pickups/ClienteColeta.h"
#include "pickups/Coleta.h"
#include "pickups/ColetaCadastro.h"
#include "pickups/ColetaCadastroRegras.h"
#include "pickups/ConsultaClienteColeta.h"
#include "pickups/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteBasico.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "service/CentralDeAtendimento.h"
#include "service/EdicaoDeColeta.h"
#include "shell/Config.h"
#include "shell/Erro.h"
#include "shell/PecasDaTela.h"

#include <QApplication>
#include <QCborMap>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace cv::service {

namespace edc = edicao;
using data::ClientDataSet;
using ParametrosDaColeta = QList<std::pair<QString, QVariant>>;

namespace {

// Decodes as UTF-8 because captions such as "Observação" carry accents, which QLatin1String would
// garble. Plain ASCII names may go either way.
QString qsCol(const char *t) { return QString::fromUtf8(t); }

// Accepts a null, closed or empty set and a missing field, and answers with an empty text in each
// case. A missing column therefore looks the same as a blank one. The text is not trimmed; callers
// do that where blanks matter.
QString lidoDaCentral(const ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

ui::DBEdit *caixaDaColeta(QGridLayout *g, int linha, int coluna, const char *rotulo, const char *nome, ClientDataSet *ds, const char *campo,
                          bool soLeitura = false)
{
    return pickups::campoDoCadastro(g, linha, coluna, QString::fromUtf8(rotulo), nome, ds, campo, soLeitura);
}

// The items must stay in the order of BuscaDaCentral: buscaDe casts the index back to that enum,
// and buscaParte uses the enum as an index into the same list.
QComboBox *escolhaDaBusca(const char *nome)
{
    auto *cb = new QComboBox;
    cb->setObjectName(QLatin1String(nome));
    for (const char *item : edc::ItensDaBusca)
        cb->addItem(qsCol(item));
    cb->setCurrentIndex(int(edc::BuscaDaCentral::Cnpj));
    return cb;
}

QPushButton *setaDaAba(const char *nome)
{
    auto *b = new QPushButton(qsCol(">>"));
    b->setObjectName(QLatin1String(nome));
    b->setFixedWidth(40);
    return b;
}

edc::BuscaDaCentral buscaDe(const QComboBox *cb)
{
    // A combo with nothing selected has index -1, which becomes 0, the first kind. An index beyond
    // Cnpj becomes Cnpj, so the cast stays inside the enum.
    return edc::BuscaDaCentral(std::clamp(cb->currentIndex(), 0, int(edc::BuscaDaCentral::Cnpj)));
}

// The keys of the observation grid ask first whether the order may still change.
class TeclasDaObservacao : public QObject {
public:
    // The edited object is also the parent, so the filter lives as long as the pointer it keeps.
    explicit TeclasDaObservacao(ColetaDaCentral *c) : QObject(c), m_c(c) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        // Asked before the key is looked at: while the order may not change, each key press on the
        // grid brings the warning and is swallowed, arrows included.
        if (!m_c->ColetaPodeSerAlterada())
            return true;
        auto *k = static_cast<QKeyEvent *>(e);
        ClientDataSet *obs = m_c->ClientDataSet_ColetaObservacao;
        switch (k->key()) {
        case Qt::Key_Delete:
            // With no line to remove, the key goes on to the grid.
            if (!obs->active() || obs->isEmpty())
                return false;
            m_c->excluiObservacao();
            return true;
        case Qt::Key_Insert: m_c->novaObservacao(); return true;
        case Qt::Key_Down:
            if (obs->active() && !obs->isEditing() && (obs->isEmpty() || obs->recNo() == obs->recordCount())) {
                m_c->novaObservacao();
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    ColetaDaCentral *m_c;
};

} // namespace

// The order of the steps matters. The data sets come first because the tabs bind their controls to
// them, and the tabs come before the connections and hooks that use those controls. The centre
// must already have built its tab pages, its branch and carrier sets and its result set, since all
// of them are used here.
ColetaDaCentral::ColetaDaCentral(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *coleta,
                                 remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                 remote::ConnectionBroker *faturamento)
    : QObject(central), m_central(central), m_coleta(coleta), m_operacional(operacional), m_licenca(licenca),
      m_faturamento(faturamento), m_gravacao(std::make_unique<pickups::GravacaoDaColeta>(coleta))
{
    setObjectName(qsCol("ColetaDaCentral"));
    // the server gives the order's telephone to the sender's pickup contact in the same call
    m_gravacao->complemento = [] {
        QCborMap m;
        m.insert(QLatin1String("ContatoDaCentral"), true);
        return m;
    };
    // The set is given m_gravacao where other sets get a broker, so the order's traffic passes
    // through the object that carries the complement set above.
    ClientDataSet_Coleta = shell::conjuntoDaTela(central, "ClientDataSet_Coleta", m_gravacao.get(), "DataSetProvider_Coleta",
                                                 pickups::consulta::ColetaVazia);
    ClientDataSet_Coleta->setPacketRecords(5);
    ClientDataSet_Coleta->onReconcileError = &shell::TrataErroDeAtualizacao;
    // Nested in the order's set, so the lines arrive with the order and Salvar can store both in
    // one go.
    ClientDataSet_ColetaObservacao = data::conjuntoAninhado(ClientDataSet_Coleta, "ClientDataSet_ColetaObservacao", "SQLDataSet_Observacao");
    ClientDataSet_Remetente = registers::novoDataSet(central, "ClientDataSet_Remetente", coleta, qsCol("DataSetProvider_ClienteCol"));
    ClientDataSet_RemetenteContato = data::conjuntoAninhado(ClientDataSet_Remetente, "ClientDataSet_RemetenteContato", "SQLDataSet_ClienteColContato");
    ClientDataSet_RemetenteEndereco =
        data::conjuntoAninhado(ClientDataSet_Remetente, "ClientDataSet_RemetenteEndereco", "SQLDataSet_ClienteColEndereco");
    // Senders are read from the pickup server and recipients from the general data server,
    // although buscaParte treats both alike. The set, not the SQL text, decides which server
    // answers.
    ClientDataSet_Destinatario = registers::novoDataSet(central, "ClientDataSet_Destinatario", licenca, qsCol("DataSetProvider_ClienteLicenca"));
    ClientDataSet_DestinatarioContato = data::conjuntoAninhado(ClientDataSet_Destinatario, "ClientDataSet_DestinatarioContato", "SQLDataSet_Contato");
    ClientDataSet_Transportadora = registers::novoDataSet(central, "ClientDataSet_Transportadora", coleta, qsCol("DataSetProvider_Geral"));
    ClientDataSet_PesquisaMotorista =
        registers::novoDataSet(central, "ClientDataSet_PesquisaMotorista", operacional, qsCol("DataSetProvider_Geral"), qsCol(edc::sql::Motorista));
    ClientDataSet_TabelaDoVeiculo = registers::novoDataSet(central, "ClientDataSet_TabelaDoVeiculo", operacional, qsCol("DataSetProvider_Geral"),
                                                           qsCol(edc::sql::TabelasDoVeiculo));
    // An alias of the centre's branch list, not a second set: moving its current row here moves it
    // for the centre too.
    ClientDataSet_FilialOrigem = central->ClientDataSet_Filial;

    // The dialogs are reached through function members, so they can be replaced without touching
    // the search logic that calls them.
    cadastraClienteDaColeta = [](const QString &modo, const QString &t, const QString &contato, const QString &titulo, const QString &tipo) {
        return pickups::CadastraClienteDaColeta(modo, t, contato, titulo, tipo);
    };
    pesquisaClienteDaColeta = [](const QString &campo, const QString &t, const QString &titulo) {
        return pickups::PesquisaClienteDaColeta(campo, t, titulo);
    };
    cadastraClienteBasico = [](const QString &modo, const QString &cnpj, const QString &contato, const QString &titulo) {
        return registers::CadastraClienteBasico(modo, cnpj, contato, titulo, true);
    };
    pesquisaMotorista = [](const QString &tipo, const QString &titulo) { return registers::PesquisaMotoristaProprietario(tipo, titulo); };

    // an order no longer awaiting collection keeps its lines
    const auto linhaPodeMudar = [this](ClientDataSet &) {
        // The message is shown first and SilentAbort then stops the data set. Callers catch
        // SilentAbort apart from other exceptions, so the user is not told twice.
        if (!edc::observacaoPodeMudar(campo("SituacaoDaColeta"))) {
            ui::messageBox(qsCol(edc::MensagemColetaBaixada), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            throw data::SilentAbort();
        }
    };
    // Edits and deletions are hooked, insertions are not. For a new line the grid's key filter
    // asks ColetaPodeSerAlterada, and Salvar can still append its own line after a printing.
    ClientDataSet_ColetaObservacao->beforeEdit = linhaPodeMudar;
    ClientDataSet_ColetaObservacao->beforeDelete = linhaPodeMudar;

    montaRemetente();
    montaDestinatario();
    montaDados();
    montaObservacoes();

    Button_ImprimirColeta = new QPushButton(qsCol("Imprimir Coleta"), central->Panel_Coleta);
    Button_ImprimirColeta->setObjectName(qsCol("Button_ImprimirColeta"));
    // The button joins the box layout around the tabs when there is one, and otherwise sits in the
    // corner of the tab widget.
    if (auto *l = qobject_cast<QBoxLayout *>(central->PageControl_Coleta->parentWidget()->layout()))
        l->addWidget(Button_ImprimirColeta, 0, Qt::AlignRight);
    else
        central->PageControl_Coleta->setCornerWidget(Button_ImprimirColeta);
    connect(Button_ImprimirColeta, &QPushButton::clicked, this, [this] { Imprimir(); });

    // The arrows walk the tabs in a circle: sender 0, recipient 1, order data 2, observations 3,
    // then back to 0.
    const auto proxima = [this](QPushButton *b, int aba) { connect(b, &QPushButton::clicked, this, [this, aba] { vaiPara(aba); }); };
    proxima(SpeedButton_Remetente, 1);
    proxima(SpeedButton_Destinatario, 2);
    proxima(SpeedButton_Dados, 3);
    proxima(SpeedButton_Observacoes, 0);

    // HabilitaBotoes expects "not editing", hence the negation. Because it follows stateChanged,
    // an edit started by a bound control updates the buttons as well.
    connect(ClientDataSet_Coleta, &ClientDataSet::stateChanged, this, [this] { m_central->HabilitaBotoes(!ClientDataSet_Coleta->isEditing()); });
    // The driver's document may be a CPF or a CNPJ, so the mask is chosen again for the row the
    // set has moved to.
    connect(ClientDataSet_Coleta, &ClientDataSet::scrolled, this, [this] {
        DBEdit_Motorista->setEditMask(edc::mascaraDoMotorista(campo("MotoristaCnpjCpf")));
    });
    // Opening and scrolling both load the order. carrega drops calls that arrive while a load is
    // running or when the result is empty.
    central->ClientDataSet_ColetaConsulta->afterScroll = [this](ClientDataSet &) { carrega(); };
    central->ClientDataSet_ColetaConsulta->afterOpen = [this](ClientDataSet &) { carrega(); };

    // No excluir is given for pickups here; the centre treats an empty action as nothing to do.
    auto &acoes = central->acoes[int(AreaDaCentral::Coleta)];
    acoes.novo = [this] { Novo(); };
    acoes.salvar = [this] { Salvar(); };
    acoes.cancelar = [this] { Cancelar(); };
    // Acts on the sender tab. From another tab the box is not visible and the index is not 0, so
    // the key has no effect. The focus moves first, so the register opens with the cursor already
    // out of the box being typed in.
    central->aoF2 = [this] {
        if (MaskEdit_Remetente->isVisible() && MaskEdit_Remetente->isEnabled())
            MaskEdit_Remetente->setFocus();
        if (m_central->PageControl_Coleta->currentIndex() == 0)
            AlteraCadastroDoRemetente();
    };
    // Besides the recipient tab, this needs the combo on Destinatario: with a city or nothing
    // chosen there is no recipient whose register could be changed.
    central->aoF3 = [this] {
        if (MaskEdit_Destinatario->isVisible() && MaskEdit_Destinatario->isEnabled())
            MaskEdit_Destinatario->setFocus();
        if (m_central->PageControl_Coleta->currentIndex() == 1 && ComboBox_Destino->currentIndex() == int(pickups::cadastro::ModoDoDestino::Destinatario))
            AlteraCadastroDoDestinatario();
    };
    // Lets eventFilter see the centre's first Show.
    central->installEventFilter(this);
}

// Defined in this file because the unique_ptr needs the complete GravacaoDaColeta type to delete
// it.
ColetaDaCentral::~ColetaDaCentral() = default;

// Serves two kinds of object, the party search boxes and the centre itself. The event is passed on
// in both cases, so their normal handling still takes place.
bool ColetaDaCentral::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && (o == MaskEdit_Remetente || o == MaskEdit_Destinatario)) {
        auto *caixaDaBusca = static_cast<ui::MaskEdit *>(o);
        const QString mascara = edc::mascaraDaBusca(buscaDe(o == MaskEdit_Remetente ? ComboBox_PesquisaRemetente : ComboBox_PesquisaDestinatario));
        // Only the presence of a mask is compared, not its text. An order whose sender has a CPF
        // puts the CPF mask on the box while the combo still says CNPJ; comparing the texts would
        // replace that mask as soon as the box got the focus.
        if (caixaDaBusca->inputMask().isEmpty() != mascara.isEmpty())
            caixaDaBusca->setEditMask(mascara);
    }
    if (o == m_central && e->type() == QEvent::Show && !m_aberta) {
        // Set before the timer is started, so hiding and showing the centre again does not repeat
        // the opening.
        m_aberta = true;
        // after the centre's own first show, which opens the branch and carrier lists
        QTimer::singleShot(0, this, [this] {
            try {
                // A result row may have loaded its order already; opening the empty one would wipe
                // it.
                if (!ClientDataSet_Coleta->active())
                    abreColeta({}, {});
                ClientDataSet_TabelaDoVeiculo->close();
                // The vehicle tables offered are those of the branch this workstation is
                // configured for.
                ClientDataSet_TabelaDoVeiculo->setParam(qsCol("P0"), shell::Config().Filial);
                ClientDataSet_TabelaDoVeiculo->open();
                // The combos were bound while their lists were still closed, so they are told to
                // read them again.
                for (ui::DBLookupComboBox *l : {DBLookupComboBox_TabelaDoVeiculo, DBLookupComboBox_FilialOrigem, DBLookupComboBox_Transportadora})
                    l->reloadList();
            } catch (const std::exception &x) {
                ui::showMessage(QString::fromUtf8(x.what()));
            }
        });
    }
    return QObject::eventFilter(o, e);
}

// --- the tabs -----------------------------------------------------------------------------------

void ColetaDaCentral::montaRemetente()
{
    // Builds the sender tab. The search box finds a party, and what is found is shown partly from
    // the sender's register and partly from the order's own copy.
    QWidget *aba = m_central->TabSheet_Remetente;
    auto *v = new QVBoxLayout(aba);
    auto *g = new QGridLayout;
    v->addLayout(g);
    ClientDataSet *c = ClientDataSet_Coleta;
    ComboBox_PesquisaRemetente = escolhaDaBusca("ComboBox_PesquisaRemetente");
    MaskEdit_Remetente = new ui::MaskEdit;
    MaskEdit_Remetente->setObjectName(qsCol("MaskEdit_Remetente"));
    MaskEdit_Remetente->setToolTip(qsCol("Tecle F2 para alteração do Remetente"));
    g->addWidget(new QLabel(qsCol("Pesquisar por:")), 0, 0);
    g->addWidget(ComboBox_PesquisaRemetente, 0, 1);
    g->addWidget(MaskEdit_Remetente, 0, 2, 1, 2);
    // These two boxes show the sender's register and are read-only. The address and telephone
    // below belong to the order: copiaRemetente fills them and the user may correct them for this
    // pickup without touching the register.
    DBEdit_FantasiaRemetente = caixaDaColeta(g, 1, 0, "Fantasia", "DBEdit_FantasiaRemetente", ClientDataSet_Remetente, "Fantasia", true);
    DBEdit_RazaoSocialRemetente = caixaDaColeta(g, 1, 1, "Razão Social", "DBEdit_RazaoSocialRemetente", ClientDataSet_Remetente, "RazaoSocial", true);
    caixaDaColeta(g, 2, 0, "Tipo", "DBEdit_TipoDeEnderecoRemetente", c, "TipoDeEnderecoRemetente");
    caixaDaColeta(g, 2, 1, "Endereço", "DBEdit_EnderecoRemetente", c, "EnderecoRemetente");
    caixaDaColeta(g, 3, 0, "Número", "DBEdit_NumeroRemetente", c, "NumeroRemetente");
    caixaDaColeta(g, 3, 1, "Bairro", "DBEdit_BairroRemetente", c, "BairroRemetente");
    caixaDaColeta(g, 4, 0, "Cidade", "DBEdit_CidadeRemetente", c, "CidadeRemetente");
    caixaDaColeta(g, 4, 1, "UF", "DBEdit_UfRemetente", c, "UfRemetente");
    caixaDaColeta(g, 5, 0, "CEP", "DBEdit_CepRemetente", c, "CepRemetente");
    DBEdit_TelefoneRemetente = caixaDaColeta(g, 5, 1, "Telefone", "DBEdit_TelefoneRemetente", c, "TelefoneRemetente");

    auto *grupo = new QGroupBox(qsCol("Transportadora"));
    GroupBox_Transportadora = grupo;
    grupo->setObjectName(qsCol("GroupBox_Transportadora"));
    auto *h = new QHBoxLayout(grupo);
    DBLookupComboBox_Transportadora = new ui::DBLookupComboBox;
    DBLookupComboBox_Transportadora->setObjectName(qsCol("DBLookupComboBox_Transportadora"));
    DBLookupComboBox_Transportadora->setDataField(c, qsCol("CnpjTransportadora"));
    // The order stores the carrier's Cnpj while the list shows its name. The list is the centre's
    // own, and reloadList reads it after the first show.
    DBLookupComboBox_Transportadora->setListSource(m_central->ClientDataSet_TransportadoraCnh, qsCol("Cnpj"), qsCol("Transportadora"));
    h->addWidget(DBLookupComboBox_Transportadora, 1);
    // entering the group is entering its look-up
    grupo->setFocusPolicy(Qt::TabFocus);
    grupo->setFocusProxy(DBLookupComboBox_Transportadora);
    v->addWidget(grupo);
    v->addStretch(1);
    SpeedButton_Remetente = setaDaAba("SpeedButton_Remetente");
    v->addWidget(SpeedButton_Remetente, 0, Qt::AlignRight);

    // activated comes from the user's choice, not from setCurrentIndex, so the box is not wiped
    // when code moves the combo.
    connect(ComboBox_PesquisaRemetente, &QComboBox::activated, this, [this] {
        MaskEdit_Remetente->setEditMask(edc::mascaraDaBusca(buscaDe(ComboBox_PesquisaRemetente)));
        MaskEdit_Remetente->clear();
        MaskEdit_Remetente->setFocus();
    });
    // until the first load the box puts the order into edit as the user types
    m_mudancaDoRemetente = connect(MaskEdit_Remetente, &QLineEdit::textEdited, this, [this] { editaSeNavegando(); });
    // The filter corrects the mask when the focus enters; the search itself runs when the focus
    // leaves.
    MaskEdit_Remetente->installEventFilter(this);
    ui::onFieldExit(MaskEdit_Remetente, [this] { saiDoRemetente(); });
}

void ColetaDaCentral::montaDestinatario()
{
    QWidget *aba = m_central->TabSheet_Destinatario;
    auto *v = new QVBoxLayout(aba);
    auto *h = new QHBoxLayout;
    ComboBox_Destino = new QComboBox;
    ComboBox_Destino->setObjectName(qsCol("ComboBox_Destino"));
    // The position of an item is cast to ModoDoDestino by escolheDestino, and mostraDestino sets
    // the index from the same enum, so the items must keep the enum's order.
    for (const char *item : edc::ItensDoDestino)
        ComboBox_Destino->addItem(qsCol(item));
    h->addWidget(new QLabel(qsCol("Destino")));
    h->addWidget(ComboBox_Destino, 1);
    v->addLayout(h);

    auto *pd = new QGroupBox(qsCol("F3  Destinatário"));
    Panel_Destinatario = pd;
    pd->setObjectName(qsCol("Panel_Destinatario"));
    auto *g = new QGridLayout(pd);
    ComboBox_PesquisaDestinatario = escolhaDaBusca("ComboBox_PesquisaDestinatario");
    MaskEdit_Destinatario = new ui::MaskEdit;
    MaskEdit_Destinatario->setObjectName(qsCol("MaskEdit_Destinatario"));
    g->addWidget(new QLabel(qsCol("Pesquisar por:")), 0, 0);
    g->addWidget(ComboBox_PesquisaDestinatario, 0, 1);
    g->addWidget(MaskEdit_Destinatario, 0, 2, 1, 2);
    ClientDataSet *d = ClientDataSet_Destinatario;
    // All boxes of this panel are read-only because the order keeps just the recipient's CNPJ;
    // name, address and contact come from the register each time.
    DBEdit_FantasiaDestinatario = caixaDaColeta(g, 1, 0, "Fantasia", "DBEdit_FantasiaDestinatario", d, "Fantasia", true);
    caixaDaColeta(g, 1, 1, "Razão Social", "DBEdit_RazaoSocialDestinatario", d, "RazaoSocial", true);
    caixaDaColeta(g, 2, 0, "Endereço", "DBEdit_EnderecoDestinatario", d, "Endereco", true);
    caixaDaColeta(g, 2, 1, "Bairro", "DBEdit_BairroDestinatario", d, "Bairro", true);
    caixaDaColeta(g, 3, 0, "Cidade", "DBEdit_CidadeDestinatario", d, "Cidade", true);
    caixaDaColeta(g, 3, 1, "UF", "DBEdit_UfDestinatario", d, "Uf", true);
    caixaDaColeta(g, 4, 0, "Contato", "DBEdit_FoneDestinatario", ClientDataSet_DestinatarioContato, "Contato", true);
    v->addWidget(pd);

    auto *pc = new QGroupBox(qsCol("Cidade Destino"));
    Panel_Cidade = pc;
    pc->setObjectName(qsCol("Panel_Cidade"));
    auto *gc = new QGridLayout(pc);
    // In city mode there is no register behind the boxes, so city and state are typed straight
    // into the order.
    DBEdit_Cidade = caixaDaColeta(gc, 0, 0, "Cidade", "DBEdit_Cidade", ClientDataSet_Coleta, "Cidade");
    DBEdit_Uf = caixaDaColeta(gc, 0, 1, "UF", "DBEdit_Uf", ClientDataSet_Coleta, "Uf");
    v->addWidget(pc);
    v->addStretch(1);
    SpeedButton_Destinatario = setaDaAba("SpeedButton_Destinatario");
    v->addWidget(SpeedButton_Destinatario, 0, Qt::AlignRight);

    connect(ComboBox_PesquisaDestinatario, &QComboBox::activated, this, [this] {
        MaskEdit_Destinatario->setEditMask(edc::mascaraDaBusca(buscaDe(ComboBox_PesquisaDestinatario)));
        MaskEdit_Destinatario->clear();
        MaskEdit_Destinatario->setFocus();
    });
    connect(ComboBox_Destino, &QComboBox::activated, this, &ColetaDaCentral::escolheDestino);
    MaskEdit_Destinatario->installEventFilter(this);
    ui::onFieldExit(MaskEdit_Destinatario, [this] { saiDoDestinatario(); });
    // Checked on leaving the state because it is the second box of the pair, when both values
    // should be there.
    ui::onFieldExit(DBEdit_Uf, [this] { saiDaUf(); });
    // Comes last because it needs the combo and both panels. While no order is open it hides the
    // two panels.
    mostraDestino();
}

void ColetaDaCentral::montaDados()
{
    QWidget *aba = m_central->TabSheet_DadosDaColeta;
    auto *v = new QVBoxLayout(aba);
    auto *g = new QGridLayout;
    v->addLayout(g);
    ClientDataSet *c = ClientDataSet_Coleta;
    // Read-only because the server gives the number; the box stays blank for a new order until it
    // has been saved and reread.
    DBEdit_Coleta = caixaDaColeta(g, 0, 0, "Coleta", "DBEdit_Coleta", c, "Coleta", true);
    DBLookupComboBox_FilialOrigem = new ui::DBLookupComboBox;
    DBLookupComboBox_FilialOrigem->setObjectName(qsCol("DBLookupComboBox_FilialOrigem"));
    DBLookupComboBox_FilialOrigem->setDataField(c, qsCol("FilialOrigem"));
    DBLookupComboBox_FilialOrigem->setListSource(ClientDataSet_FilialOrigem, qsCol("Filial"), qsCol("Sigla"));
    g->addWidget(new QLabel(qsCol("Filial Origem")), 0, 2);
    g->addWidget(DBLookupComboBox_FilialOrigem, 0, 3);
    caixaDaColeta(g, 1, 0, "Pedido", "DBEdit_PedidoDataHora", c, "PedidoDataHora", true);
    DBDateEdit_DataParaColeta = new ui::DBDateEdit;
    DBDateEdit_DataParaColeta->setObjectName(qsCol("DBDateEdit_DataParaColeta"));
    DBDateEdit_DataParaColeta->setDataField(c, qsCol("DataParaColeta"));
    g->addWidget(new QLabel(qsCol("Data p/ Coleta")), 1, 2);
    g->addWidget(DBDateEdit_DataParaColeta, 1, 3);
    DBEdit_RetirarAte = caixaDaColeta(g, 2, 0, "Retirar até", "DBEdit_RetirarAte", c, "RetirarAte");
    DBComboBox_CifFob = new ui::DBComboBox;
    DBComboBox_CifFob->setObjectName(qsCol("DBComboBox_CifFob"));
    DBComboBox_CifFob->addItems({qsCol("CIF"), qsCol("FOB")});
    DBComboBox_CifFob->setDataField(c, qsCol("CifFob"));
    g->addWidget(new QLabel(qsCol("CIF/FOB")), 2, 2);
    g->addWidget(DBComboBox_CifFob, 2, 3);
    DBEdit_Pessoa = caixaDaColeta(g, 3, 0, "Solicit.", "DBEdit_Pessoa", c, "Pessoa");
    caixaDaColeta(g, 3, 1, "Nota Fiscal", "DBEdit_NotaFiscal", c, "NotaFiscal");
    caixaDaColeta(g, 4, 0, "Natureza", "DBEdit_Natureza", c, "Natureza");
    caixaDaColeta(g, 4, 1, "Espécie", "DBEdit_Especie", c, "Especie");
    DBEdit_Volumes = caixaDaColeta(g, 5, 0, "Volumes", "DBEdit_Volumes", c, "Volumes");
    DBEdit_Peso = caixaDaColeta(g, 5, 1, "Peso", "DBEdit_Peso", c, "Peso");
    DBEdit_PlacaDoVeiculo = caixaDaColeta(g, 6, 0, "Placa", "DBEdit_PlacaDoVeiculo", c, "PlacaDoVeiculo");
    DBLookupComboBox_TabelaDoVeiculo = new ui::DBLookupComboBox;
    DBLookupComboBox_TabelaDoVeiculo->setObjectName(qsCol("DBLookupComboBox_TabelaDoVeiculo"));
    DBLookupComboBox_TabelaDoVeiculo->setDataField(c, qsCol("TabelaDoVeiculo"));
    // The list is still closed at this point. It is opened for the configured branch after the
    // centre's first show.
    DBLookupComboBox_TabelaDoVeiculo->setListSource(ClientDataSet_TabelaDoVeiculo, qsCol("Codigo"), qsCol("Descricao"));
    g->addWidget(new QLabel(qsCol("Tabela do Veículo")), 6, 2);
    g->addWidget(DBLookupComboBox_TabelaDoVeiculo, 6, 3);
    DBEdit_Motorista = caixaDaColeta(g, 7, 0, "Motorista", "DBEdit_Motorista", c, "MotoristaCnpjCpf");
    // Not bound to the order: leMotorista writes the name it has just read. The order's own
    // Motorista column is filled separately by the methods that accept a driver.
    Edit_NomeDoMotorista = new QLineEdit;
    Edit_NomeDoMotorista->setObjectName(qsCol("Edit_NomeDoMotorista"));
    Edit_NomeDoMotorista->setReadOnly(true);
    // Keeps the box out of the Tab order while a click can still select the name for copying.
    Edit_NomeDoMotorista->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(Edit_NomeDoMotorista, 7, 2, 1, 2);
    BitBtn_Motorista = new QPushButton(qsCol("Consulta de Motoristas"));
    BitBtn_Motorista->setObjectName(qsCol("BitBtn_Motorista"));
    g->addWidget(BitBtn_Motorista, 8, 3);
    v->addStretch(1);
    SpeedButton_Dados = setaDaAba("SpeedButton_Dados");
    v->addWidget(SpeedButton_Dados, 0, Qt::AlignRight);

    ui::onFieldExit(DBEdit_Peso, [this] { saiDoPeso(); });
    ui::onFieldExit(DBEdit_PlacaDoVeiculo, [this] { saiDaPlaca(); });
    ui::onFieldExit(DBEdit_Motorista, [this] { saiDoMotorista(); }, {BitBtn_Motorista});
    connect(BitBtn_Motorista, &QPushButton::clicked, this, [this] { ConsultaMotoristas(); });
}

void ColetaDaCentral::montaObservacoes()
{
    QWidget *aba = m_central->TabSheet_Observacoes;
    auto *v = new QVBoxLayout(aba);
    Edit_Regua = new QLineEdit(qsCol("1........10........20........30........40........50........60"));
    Edit_Regua->setObjectName(qsCol("Edit_Regua"));
    Edit_Regua->setReadOnly(true);
    Edit_Regua->setFocusPolicy(Qt::NoFocus);
    Edit_Regua->setToolTip(qsCol(edc::DicaDaRegua));
    // The ruler and the grid share one fixed-width font, so a character takes the same width in
    // both.
    QFont fixa(qsCol("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    Edit_Regua->setFont(fixa);
    v->addWidget(Edit_Regua);
    DBGrid_Observacao = registers::novaGrade(aba, "DBGrid_Observacao", ClientDataSet_ColetaObservacao,
                                             {{qsCol("Linha"), qsCol("Linha"), 50, {}}, {qsCol("Observacao"), qsCol("Observação"), 480, {}}},
                                             registers::LinhaAtual::PeloClique, true);
    DBGrid_Observacao->setFont(fixa);
    // The filter gets the keys while the grid itself has the focus. An open cell editor is a
    // widget of its own, so Delete and Insert there still act on its text.
    DBGrid_Observacao->installEventFilter(new TeclasDaObservacao(this));
    v->addWidget(DBGrid_Observacao, 1);
    SpeedButton_Observacoes = setaDaAba("SpeedButton_Observacoes");
    v->addWidget(SpeedButton_Observacoes, 0, Qt::AlignRight);
}

// Used by the arrow buttons. The page is changed before the focus is set, because a control on a
// hidden page cannot take the focus.
void ColetaDaCentral::vaiPara(int aba)
{
    m_central->PageControl_Coleta->setCurrentIndex(aba);
    // The recipient tab starts on its arrow and not on the search box, so walking through the tabs
    // does not pass the box and start a search. The casts give the branches one common pointer
    // type.
    QWidget *alvo = aba == 0 ? static_cast<QWidget *>(MaskEdit_Remetente)
                  : aba == 1 ? static_cast<QWidget *>(SpeedButton_Destinatario)
                  : aba == 2 ? static_cast<QWidget *>(DBEdit_Pessoa)
                             : static_cast<QWidget *>(DBGrid_Observacao);
    alvo->setFocus();
}

// --- the order ------------------------------------------------------------------------------------

QString ColetaDaCentral::campo(const char *nome) const { return lidoDaCentral(ClientDataSet_Coleta, nome); }

// The writing partner of campo. Callers keep it inside a try block, whereas campo answers a
// missing field with an empty text.
void ColetaDaCentral::poe(const char *nome, const QVariant &v) { ClientDataSet_Coleta->fieldByName(QLatin1String(nome))->setValue(v); }

bool ColetaDaCentral::editando() const { return ClientDataSet_Coleta->isEditing(); }

// Puts a shown order into edit. A closed or empty set is left alone, since there is no row to
// edit, and an order already in edit or insert stays in that state.
void ColetaDaCentral::editaSeNavegando()
{
    if (ClientDataSet_Coleta->active() && !ClientDataSet_Coleta->isEditing() && !ClientDataSet_Coleta->isEmpty())
        ClientDataSet_Coleta->edit();
}

// Runs another statement on a set that is used for several, and tells whether it brought rows. The
// old parameters are cleared so that those of the previous statement do not stay beside the new
// ones. Errors pass to the caller.
bool ColetaDaCentral::abre(ClientDataSet *ds, const char *sql, const ParametrosDaColeta &parametros)
{
    ds->close();
    ds->params().clear();
    ds->setCommandText(qsCol(sql));
    for (const auto &[nome, valor] : parametros)
        ds->setParam(nome, valor);
    ds->open();
    return !ds->isEmpty();
}

void ColetaDaCentral::abreColeta(const QString &filial, const QString &controle)
{
    // The key is remembered before the opening, so Cancelar still knows where to return if the
    // opening fails. Cancelar passes these very members back in, and assigning a string to itself
    // leaves it unchanged.
    m_filial = filial;
    m_controle = controle;
    // An empty branch stands for "no order": the set opens on the statement without rows, so the
    // controls have their fields but nothing to show.
    if (filial.isEmpty())
        abre(ClientDataSet_Coleta, pickups::consulta::ColetaVazia, {});
    else
        abre(ClientDataSet_Coleta, edc::sql::ColetaPorChave, {{qsCol("P0"), filial}, {qsCol("P1"), controle}});
    // Field settings are made again after each opening, because the set has just been closed and
    // opened with another statement.
    preparaColeta();
}

void ColetaDaCentral::preparaColeta()
{
    // the server numbers the order and its lines and carries the key into them
    ClientDataSet *obs = ClientDataSet_ColetaObservacao;
    if (!obs->active())
        obs->open();
    // Sorted by line number so that last() lands on the highest one. novaObservacao and Salvar
    // derive the next number from that line.
    obs->setIndexFieldNames(qsCol("Linha"));
    // The key columns stay blank until the server fills them; if they were required, a new line
    // could not be posted.
    for (const char *k : {"FilialLancamento", "Controle"})
        if (data::Field *f = obs->findField(QLatin1String(k)))
            f->setRequired(false);
    // The same holds for the order's control and pickup numbers.
    for (const char *k : {"Controle", "Coleta"})
        if (data::Field *f = ClientDataSet_Coleta->findField(QLatin1String(k)))
            f->setRequired(false);
    // The 1 in the middle part keeps the literal characters in the stored value: half past eight
    // is held as "08:30" with its colon. An untouched plate is then blanks around a hyphen, which
    // saiDaPlaca recognises as "-" after trimming.
    const std::pair<const char *, const char *> mascaras[] = {{"RetirarAte", "99:99;1;_"}, {"PlacaDoVeiculo", "aaa-9999;1;_"}};
    for (const auto &[nome, mascara] : mascaras)
        if (data::Field *f = ClientDataSet_Coleta->findField(QLatin1String(nome)))
            f->setEditMask(QLatin1String(mascara));
    // In this notation mm is the month and nn the minutes.
    if (data::Field *f = ClientDataSet_Coleta->findField(qsCol("PedidoDataHora")))
        f->setDisplayFormat(qsCol("dd/mm/yyyy hh:nn:ss"));
    DBEdit_Motorista->setEditMask(edc::mascaraDoMotorista(campo("MotoristaCnpjCpf")));
}

void ColetaDaCentral::carrega()
{
    ClientDataSet *linha = m_central->ClientDataSet_ColetaConsulta;
    // Loading an order may bring further notifications from the result set; the flag keeps them
    // from starting a second load inside the first.
    if (m_carregando || !linha->active() || linha->isEmpty())
        return;
    // The delivery list column is optional in the result. Without it an empty text goes on, and
    // mostraColeta uses the list written in the order.
    const data::Field *re = linha->findField(qsCol("RelacaoDeEntrega"));
    mostraColeta(lidoDaCentral(linha, "FilialLancamento").trimmed(), lidoDaCentral(linha, "Controle").trimmed(), re ? re->asString().trimmed() : QString());
}

// Loads everything the tabs show for one order, the order first because the keys of the other
// reads come from its columns. Errors are reported here and do not reach the caller, so the
// loading flag is lowered and the buttons are set after a failed load too.
void ColetaDaCentral::mostraColeta(const QString &filial, const QString &controle, const QString &relacaoDeEntrega)
{
    m_carregando = true;
    try {
        abreColeta(filial, controle);
        // the box no longer puts the order into edit once an order was loaded (as the desk knows it)
        disconnect(m_mudancaDoRemetente);
        const QString remetente = campo("CnpjRemetente").trimmed();
        abre(ClientDataSet_Remetente, edc::sql::RemetenteDaColeta, {{qsCol("Cnpj"), remetente}});
        // The documents are held with their punctuation: a CPF in the form ddd.ddd.ddd-dd has 14
        // characters, a punctuated CNPJ 18. Any other length, an empty one included, gets the CNPJ
        // mask. The mask goes on before the value so that the value is laid out by the right one.
        MaskEdit_Remetente->setEditMask(QLatin1String(remetente.length() == 14 ? ui::masks::Cpf : ui::masks::Cnpj));
        MaskEdit_Remetente->setValue(remetente);
        abre(ClientDataSet_Transportadora, edc::sql::TransportadoraDaColeta, {{qsCol("Cnpj"), campo("CnpjTransportadora").trimmed()}});
        // Emptied before the mode is tested, so an order that goes to a city does not keep showing
        // the recipient of the order before it.
        ClientDataSet_Destinatario->close();
        MaskEdit_Destinatario->clear();
        if (pickups::cadastro::modoDoDestino(campo("CadastroDestinatario")) == pickups::cadastro::ModoDoDestino::Destinatario) {
            const QString destinatario = campo("CnpjDestinatario").trimmed();
            // The statement is the same as the sender's; this set's own connection takes it to the
            // server with the recipients.
            abre(ClientDataSet_Destinatario, edc::sql::RemetenteDaColeta, {{qsCol("Cnpj"), destinatario}});
            MaskEdit_Destinatario->setEditMask(QLatin1String(destinatario.length() == 14 ? ui::masks::Cpf : ui::masks::Cnpj));
            MaskEdit_Destinatario->setValue(destinatario);
        }
        mostraDestino();
        // After the recipient, the driver's name is read from the fleet data by the document
        // stored in the order.
        leMotorista(campo("MotoristaCnpjCpf").trimmed());
        // The hook is empty until the delivery-list panel fills it. The list named by the result
        // row is preferred, and the order's own column is used when that is blank.
        if (m_central->carregaListasDaFilial)
            m_central->carregaListasDaFilial(campo("FilialOrigem").trimmed(),
                                              relacaoDeEntrega.isEmpty() ? campo("RelacaoDeEntregaColeta").trimmed() : relacaoDeEntrega);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    m_carregando = false;
    m_central->HabilitaBotoes(!editando());
}

// Reopens the driver look-up and shows the name. An unknown document leaves the set empty and
// clears the name, so callers test the set's isEmpty() to learn whether the driver exists.
void ColetaDaCentral::leMotorista(const QString &cnpjCpf)
{
    abre(ClientDataSet_PesquisaMotorista, edc::sql::Motorista, {{qsCol("CnpjCpf"), cnpjCpf}});
    Edit_NomeDoMotorista->setText(lidoDaCentral(ClientDataSet_PesquisaMotorista, "Nome").trimmed());
}

// Starts a new order in the tabs. All that can fail is done first: on an error the method returns
// before the combo, the panels and the search boxes are changed.
void ColetaDaCentral::Novo()
{
    try {
        const shell::TConfig &cfg = shell::Config();
        pickups::cadastro::OrigemDaNovaColeta o;
        ClientDataSet *filiais = m_central->ClientDataSet_Filial;
        // If the configured branch is not in the list, company and origin branch stay empty in the
        // defaults. The posting branch is taken from the configuration in either case.
        if (filiais->active() && filiais->locate(qsCol("Filial"), cfg.Filial)) {
            o.empresa = lidoDaCentral(filiais, "Empresa");
            o.filialOrigem = lidoDaCentral(filiais, "Filial");
        }
        o.filialLancamento = cfg.Filial;
        o.usuario = cfg.Login;
        o.serie = lidoDaCentral(m_central->ClientDataSet_Formulario, "Serie");
        // Date and time come from the server, so a wrong clock on the workstation does not reach
        // the order.
        o.dataDoServidor = m_licenca->appServer().call(qsCol("DataDoServidor")).toDate();
        o.dataHoraDoServidor = m_licenca->appServer().call(qsCol("DataHoraDoServidor")).toDateTime();
        // the order shown stays the one Cancel returns to
        abre(ClientDataSet_Coleta, pickups::consulta::ColetaVazia, {});
        // Called here by hand because abreColeta is passed over: it would overwrite the remembered
        // key. It must come before the append so that the fields are set up for the new row.
        preparaColeta();
        ClientDataSet_Coleta->append();
        for (const auto &[nome, valor] : edc::valoresDaNovaColeta(o))
            ClientDataSet_Coleta->fieldByName(nome)->setValue(valor);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // the combo says nothing was told yet, the column keeps the order's default
    {
        const QSignalBlocker calado(ComboBox_Destino);
        ComboBox_Destino->setCurrentIndex(int(pickups::cadastro::ModoDoDestino::NaoInformado));
    }
    // Hidden directly and not through mostraDestino, which would read the default just written to
    // the column and put the combo on that mode.
    Panel_Destinatario->hide();
    Panel_Cidade->hide();
    m_central->PageControl_Coleta->setCurrentIndex(0);
    MaskEdit_Remetente->setFocus();
    MaskEdit_Remetente->clear();
    // With both register sets closed the read-only boxes go blank, and lidoDaCentral gives empty
    // texts instead of the previous order's parties.
    ClientDataSet_Remetente->close();
    MaskEdit_Destinatario->clear();
    ClientDataSet_Destinatario->close();
    Edit_NomeDoMotorista->clear();
}

// Stores the order and its lines. A false result means that there was no order, that a box or the
// server refused a value, or that the rereading failed.
bool ColetaDaCentral::Salvar()
{
    if (!ClientDataSet_Coleta->active() || ClientDataSet_Coleta->isEmpty())
        return false;
    // A shortcut key or a toolbar button does not have to take the focus, so the box being typed
    // in may still hold text its field has not received. A refused value stops the save with the
    // box's own report.
    if (auto *dc = ui::DataControl::of(QApplication::focusWidget()))
        if (!dc->commitOrReport())
            return false;
    ClientDataSet *obs = ClientDataSet_ColetaObservacao;
    bool linhaAposImpressao = false;
    try {
        // A line still being typed is posted first; otherwise its text would not be part of what
        // is applied.
        if (obs->isEditing())
            obs->post();
        // An order in insert state does not count as changed. One that was posted but is still
        // waiting, for instance after a refused save, does, through changeCount.
        const bool alterada = ClientDataSet_Coleta->state() == data::DataSetState::Edit
            || (!ClientDataSet_Coleta->isEditing() && ClientDataSet_Coleta->changeCount() > 0);
        // An order altered after its printing gets a line with the server's time and the user's
        // login, so the paper and the record can be told apart.
        if (alterada && pickups::situacaoImpressao(campo("SituacaoImpressao")) == pickups::SituacaoImpressao::ImpressaoEfetuada) {
            const QDateTime agora = m_licenca->appServer().call(qsCol("DataHoraDoServidor")).toDateTime();
            // The lines are sorted by number, so the last one gives the base for the next. An
            // empty text stands for an order without lines.
            obs->last();
            const QString ultima = obs->isEmpty() ? QString() : lidoDaCentral(obs, "Linha");
            obs->append();
            obs->fieldByName(qsCol("Linha"))->setValue(edc::proximaLinhaDeObservacao(ultima));
            obs->fieldByName(qsCol("Observacao"))->setValue(edc::linhaAposImpressao(agora, shell::Config().Login));
            obs->post();
            // Raised after the post has succeeded, so the undo below touches a line that really
            // was added.
            linhaAposImpressao = true;
        }
    } catch (const data::SilentAbort &) {
        return false;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // Kept apart from the result: when the call succeeds but gravada stays false, the rereading is
    // skipped.
    bool gravada = false;
    if (!pickups::aplicaAColeta(ClientDataSet_Coleta, {obs}, gravada)) {
        // the next save writes its own line: this one was never stored
        if (linhaAposImpressao && obs->active() && !obs->isEmpty()) {
            // Lines are sorted by number, so the one added above is the last and is the one
            // reverted; lines the user typed stay.
            obs->last();
            obs->revertRecord();
        }
        // what was refused is still pending: Save and Cancel stay at hand
        m_central->HabilitaBotoes(ClientDataSet_Coleta->changeCount() == 0 && !editando());
        return false;
    }
    if (gravada) {
        // The key is copied into temporary strings before abreColeta closes the set it was read
        // from. abreColeta also remembers it, so a later Cancelar returns to the order just saved.
        try {
            // what is stored, with the numbers the server gave
            abreColeta(campo("FilialLancamento").trimmed(), campo("Controle").trimmed());
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
            return false;
        }
    }
    m_central->HabilitaBotoes(true);
    return true;
}

void ColetaDaCentral::Cancelar()
{
    try {
        // Two layers are undone: cancel drops the row being edited, and cancelUpdates drops
        // changes already posted but not yet applied.
        if (ClientDataSet_Coleta->isEditing())
            ClientDataSet_Coleta->cancel();
        ClientDataSet_Coleta->cancelUpdates();
        // back to the order as stored: the one shown before, or the one just saved
        if (m_filial.isEmpty())
            abreColeta({}, {});
        else
            mostraColeta(m_filial, m_controle, QString());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // mostraColeta does this itself, but abreColeta does not, so without this line the combo and
    // panels could stay on the abandoned choice.
    mostraDestino();
    m_central->HabilitaBotoes(true);
}

bool ColetaDaCentral::Imprimir()
{
    if (!ClientDataSet_Coleta->active() || ClientDataSet_Coleta->isEmpty())
        return false;
    // Printing works from the key and not from the boxes, so unsaved changes would be missing on
    // paper; they have to be saved or cancelled first.
    if (editando() || ClientDataSet_Coleta->changeCount() > 0) {
        ui::showMessage(qsCol(pickups::cadastro::MensagemConfirmeAntes));
        return false;
    }
    const QString filial = campo("FilialLancamento").trimmed(), controle = campo("Controle").trimmed();
    if (!pickups::ImprimeERegistraAColeta(m_coleta, m_licenca, filial, controle, lidoDaCentral(m_central->ClientDataSet_Formulario, "CodigoDoFormulario"),
                                          true, campo("SituacaoImpressao")))
        return false;
    try {
        // Rereads the order after the printing was registered. Salvar looks at SituacaoImpressao
        // to decide whether a change needs its extra line, so the old value must not stay in the
        // set.
        abreColeta(filial, controle);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// --- sender and recipient -------------------------------------------------------------------------

bool ColetaDaCentral::bloqueado(const QString &cnpj)
{
    // A temporary set on the billing server, gone at the end of the call. A customer without a row
    // there reads as an empty text and counts as not blocked; the word must be exactly SIM once
    // trimmed.
    ClientDataSet d;
    d.setRemoteServer(m_faturamento);
    d.setProviderName(qsCol("DataSetProvider_Geral"));
    abre(&d, edc::sql::Bloqueio, {{qsCol("P0"), cnpj}});
    return lidoDaCentral(&d, "ClienteBloqueado").trimmed() == u"SIM";
}

// The steps both parties share: the read by kind, the register of one not found, the choice among
// several and the blocked check. False when the search stops before the party is taken.
bool ColetaDaCentral::buscaParte(bool destinatario)
{
    ui::MaskEdit *caixaDaBusca = destinatario ? MaskEdit_Destinatario : MaskEdit_Remetente;
    ClientDataSet *ds = destinatario ? ClientDataSet_Destinatario : ClientDataSet_Remetente;
    const edc::BuscaDaCentral busca = buscaDe(destinatario ? ComboBox_PesquisaDestinatario : ComboBox_PesquisaRemetente);
    const QString digitado = caixaDaBusca->value();
    // Leaving an empty box, or one with no order behind it, is not a search.
    if (edc::semTextoDeBusca(digitado) || !ClientDataSet_Coleta->active())
        return false;
    // The two parties differ here. Leaving the recipient box puts the order into edit by itself,
    // while the sender is searched only when the order is in edit already, so passing through the
    // sender box of a stored order changes nothing.
    if (destinatario)
        editaSeNavegando();
    else if (!editando())
        return false;
    try {
        // The kind chosen and the text typed decide the statement, its parameters and the text
        // used from here on, which may differ from what was typed.
        const edc::LeituraDaParte l = edc::leituraDaParte(busca, digitado);
        // What was typed turned out to be a CPF, so the box is laid out again with that mask and
        // the adjusted text.
        if (l.mascaraDeCpf) {
            caixaDaBusca->setEditMask(QLatin1String(ui::masks::Cpf));
            caixaDaBusca->setValue(l.texto);
        }
        abre(ds, l.sql, l.parametros);
        const QString tipo = qsCol(edc::ItensDaBusca[int(busca)]);
        const QString textoDaBusca = l.texto.trimmed();
        // Reads the party again by the CNPJ a dialog gave back. The set is closed first, so a
        // dialog left without a choice leaves no earlier result in it.
        const auto reabre = [&](const QString &cnpj) {
            ds->close();
            if (!cnpj.trimmed().isEmpty())
                abre(ds, pickups::consulta::RemetenteDoCadastro, {{qsCol("Cnpj"), cnpj.trimmed()}});
        };
        // Three outcomes follow: no row offers the register, several rows offer a choice, and a
        // single row is taken as it is.
        if (ds->isEmpty()) {
            if (!ui::askYesNo(qsCol(destinatario ? edc::PerguntaIncluiDestinatario : edc::PerguntaIncluiRemetente))) {
                (destinatario ? DBEdit_FantasiaDestinatario : DBEdit_FantasiaRemetente)->setFocus();
                return false;
            }
            // A new recipient goes to the basic register. A new sender goes to the pickup
            // customers' register, which is also told the kind of search so that the text can be
            // placed.
            const QString cnpj = destinatario
                ? cadastraClienteBasico(qsCol("Inclusão"), textoDaBusca, qsCol(edc::TelefoneDeColeta), qsCol(edc::TituloIncluiDestinatario))
                : cadastraClienteDaColeta(qsCol("Inclusão"), textoDaBusca, qsCol(edc::TelefoneDeColeta), qsCol(edc::TituloIncluiRemetente), tipo);
            reabre(cnpj);
            if (cnpj.trimmed().isEmpty())
                caixaDaBusca->setFocus();
        } else if (ds->recordCount() > 1) {
            reabre(pesquisaClienteDaColeta(tipo, textoDaBusca, qsCol(destinatario ? edc::TituloPesquisaDestinatario : edc::TituloPesquisaRemetente)));
        }
        // Tested on the CNPJ that was read, since the search may have been by name. A blocked
        // party ends the search with false, so its data is not copied into the order.
        const QString cnpj = lidoDaCentral(ds, "Cnpj").trimmed();
        if (!cnpj.isEmpty() && bloqueado(cnpj)) {
            ui::showMessage(qsCol(edc::MensagemBloqueado));
            caixaDaBusca->setFocus();
            return false;
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The order takes the sender found: its CNPJ, its pickup address or else its main one, and its
// pickup telephone (the first by text, the one the save corrects).
void ColetaDaCentral::copiaRemetente()
{
    pickups::copiaEnderecoDoRemetente(ClientDataSet_Coleta, ClientDataSet_Remetente, ClientDataSet_RemetenteEndereco);
    QString telefone, primeiro;
    ClientDataSet *contatos = ClientDataSet_RemetenteContato;
    // The nested contacts are of use only while their parent holds a row; otherwise both texts
    // stay empty and the order's telephone is cleared.
    if (ClientDataSet_Remetente->active() && !ClientDataSet_Remetente->isEmpty() && contatos->active()) {
        for (int i = 0; i < contatos->recordCount(); ++i) {
            // valueAt reads by position without moving the current row, so the contact shown on
            // screen does not change.
            const QString tipo = contatos->valueAt(i, contatos->fieldByName(qsCol("TipoDeContato"))).toString().trimmed();
            const QString c = contatos->valueAt(i, contatos->fieldByName(qsCol("Contato"))).toString().trimmed();
            if (i == 0)
                primeiro = c;
            // Keeps the smallest pickup telephone in text order, where "10000" comes before "9000"
            // because characters are compared and not amounts.
            if (tipo == QLatin1String(edc::TelefoneDeColeta) && (telefone.isEmpty() || c < telefone))
                telefone = c;
        }
    }
    // Without a pickup telephone the first contact in the list is taken, whatever its type.
    poe("TelefoneRemetente", telefone.isEmpty() ? primeiro : telefone);
}

void ColetaDaCentral::saiDoRemetente()
{
    if (!buscaParte(false))
        return;
    try {
        // Writing is possible here because buscaParte gives up on the sender when the order is not
        // in edit.
        copiaRemetente();
        const QVariant setor = pickups::ChaveDoSetorDaColeta(m_coleta, lidoDaCentral(ClientDataSet_Remetente, "Cep"));
        if (!setor.isNull())
            poe("ChaveDoSetor", setor);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void ColetaDaCentral::saiDoDestinatario()
{
    if (!buscaParte(true))
        return;
    try {
        // Just the CNPJ goes into the order; the boxes of the panel read the rest from the
        // register set.
        poe("CnpjDestinatario", lidoDaCentral(ClientDataSet_Destinatario, "Cnpj"));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Moves on to the arrow, ready for the next tab. After an error the method has already
    // returned and the focus is not moved.
    SpeedButton_Destinatario->setFocus();
}

void ColetaDaCentral::escolheDestino(int item)
{
    if (!ClientDataSet_Coleta->active() || ClientDataSet_Coleta->isEmpty() || item < 0)
        return;
    try {
        editaSeNavegando();
        // Each mode brings its own column value and the list of columns that have no meaning in
        // it. Blanking those keeps an order from holding, say, a recipient and a destination city
        // at once.
        const pickups::cadastro::ColunasDoDestino colunas = pickups::cadastro::colunasDoDestino(pickups::cadastro::ModoDoDestino(item));
        poe("CadastroDestinatario", colunas.cadastroDestinatario);
        for (const QString &limpa : colunas.limpas)
            ClientDataSet_Coleta->fieldByName(limpa)->setValue(QVariant());
        // When the recipient's CNPJ is among the blanked columns, the panel's set and search box
        // are emptied too, so they agree with the order.
        if (colunas.limpas.contains(u"CnpjDestinatario")) {
            ClientDataSet_Destinatario->close();
            MaskEdit_Destinatario->clear();
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Reads the mode back from the order and does not trust the item chosen: if the write failed,
    // the combo returns to what the order really holds.
    mostraDestino();
    // An order that did not go into edit has nothing to type into, so the focus stays where it is.
    if (!editando())
        return;
    if (item == int(pickups::cadastro::ModoDoDestino::Destinatario)) MaskEdit_Destinatario->setFocus();
    else if (item == int(pickups::cadastro::ModoDoDestino::Cidade)) DBEdit_Cidade->setFocus();
    else SpeedButton_Destinatario->setFocus();
}

void ColetaDaCentral::mostraDestino()
{
    // With no order, the mode is NaoInformado and both panels are hidden.
    const bool tem = ClientDataSet_Coleta->active() && !ClientDataSet_Coleta->isEmpty();
    const auto m = tem ? pickups::cadastro::modoDoDestino(campo("CadastroDestinatario")) : pickups::cadastro::ModoDoDestino::NaoInformado;
    {
        // The index is set by code here, so the combo's signals are held back to keep this from
        // looking like a user's choice.
        const QSignalBlocker calado(ComboBox_Destino);
        ComboBox_Destino->setCurrentIndex(int(m));
    }
    Panel_Destinatario->setVisible(m == pickups::cadastro::ModoDoDestino::Destinatario);
    Panel_Cidade->setVisible(m == pickups::cadastro::ModoDoDestino::Cidade);
}

void ColetaDaCentral::saiDaUf()
{
    // Reads the boxes and not the fields, so the text just typed is checked whether or not it has
    // reached the order.
    const QString uf = DBEdit_Uf->text().trimmed(), cidade = DBEdit_Cidade->text().trimmed();
    if (uf.isEmpty() || cidade.isEmpty()) {
        ui::messageBox(qsCol(edc::MensagemInformeACidade), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    try {
        ClientDataSet d;
        d.setRemoteServer(m_faturamento);
        d.setProviderName(qsCol("DataSetProvider_Geral"));
        // An unknown city brings a warning and nothing more; the typed city and state stay in the
        // order.
        if (!abre(&d, edc::sql::CidadeDoDestino, {{qsCol("Uf"), uf}, {qsCol("Cidade"), cidade}}))
            ui::messageBox(qsCol(edc::MensagemCidadeNaoEncontrada), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void ColetaDaCentral::AlteraCadastroDoRemetente()
{
    // The CNPJ is looked for in the order, then in the register shown, then in the search box, so
    // the key also works before the party has been stored in the order.
    QString cnpj = campo("CnpjRemetente").trimmed();
    if (cnpj.isEmpty())
        cnpj = lidoDaCentral(ClientDataSet_Remetente, "Cnpj").trimmed();
    if (cnpj.isEmpty())
        cnpj = MaskEdit_Remetente->value().trimmed();
    const QString volta = cadastraClienteBasico(qsCol("Alteração"), cnpj, QString(), qsCol(edc::TituloAlteraParte)).trimmed();
    try {
        // An empty answer means there is nothing to read again, and the sender shown stays.
        if (!volta.isEmpty())
            abre(ClientDataSet_Remetente, edc::sql::RemetenteAlterado, {{qsCol("Cnpj"), volta}});
        // The order is put into edit because buscaParte searches the sender only in that state.
        // Leaving the box then copies the altered register into the order. With no order on screen
        // a row is appended.
        if (ClientDataSet_Coleta->active() && !editando())
            ClientDataSet_Coleta->isEmpty() ? ClientDataSet_Coleta->append() : ClientDataSet_Coleta->edit();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    MaskEdit_Remetente->setFocus();
}

void ColetaDaCentral::AlteraCadastroDoDestinatario()
{
    // The same three sources as for the sender, with the recipient's column, set and box.
    QString cnpj = campo("CnpjDestinatario").trimmed();
    if (cnpj.isEmpty())
        cnpj = lidoDaCentral(ClientDataSet_Destinatario, "Cnpj").trimmed();
    if (cnpj.isEmpty())
        cnpj = MaskEdit_Destinatario->value().trimmed();
    // the caption is the sender's for both, as the desk has always seen it
    const QString volta = cadastraClienteBasico(qsCol("Alteração"), cnpj, QString(), qsCol(edc::TituloAlteraParte)).trimmed();
    try {
        if (!volta.isEmpty())
            abre(ClientDataSet_Destinatario, edc::sql::DestinatarioAlterado, {{qsCol("Cnpj"), volta}});
        // Here too a missing order gets a new row and a shown one goes into edit, so the recipient
        // can be written when the box is left.
        if (ClientDataSet_Coleta->active() && !editando())
            ClientDataSet_Coleta->isEmpty() ? ClientDataSet_Coleta->append() : ClientDataSet_Coleta->edit();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    MaskEdit_Destinatario->setFocus();
}

// --- goods, vehicle and driver ---------------------------------------------------------------------

void ColetaDaCentral::saiDoPeso()
{
    if (!editando())
        return;
    // A weight left blank gets the default. A typed zero is a value and is kept.
    data::Field *peso = ClientDataSet_Coleta->fieldByName(qsCol("Peso"));
    if (peso->isNull() || peso->asString().trimmed().isEmpty())
        peso->setValue(pickups::cadastro::PesoPadrao);
}

void ColetaDaCentral::saiDaPlaca()
{
    // An untouched plate mask trims down to "-", which counts as no plate.
    const QString placa = campo("PlacaDoVeiculo").trimmed();
    if (!editando() || placa.isEmpty() || placa == u"-")
        return;
    try {
        ClientDataSet d;
        d.setRemoteServer(m_operacional);
        d.setProviderName(qsCol("DataSetProvider_Geral"));
        // A vehicle that is not found, or has no driver, leaves the order's driver as it was and
        // gives no message, because the plate alone is a valid entry.
        if (!abre(&d, edc::sql::MotoristaDoVeiculo, {{qsCol("Placa"), placa}}))
            return;
        const QString motorista = lidoDaCentral(&d, "Motorista").trimmed();
        if (motorista.isEmpty())
            return;
        leMotorista(motorista);
        if (ClientDataSet_PesquisaMotorista->isEmpty())
            return;
        poe("MotoristaCnpjCpf", lidoDaCentral(ClientDataSet_PesquisaMotorista, "CnpjCpf").trimmed());
        // The name is cut to 60 characters before it goes into the order.
        poe("Motorista", lidoDaCentral(ClientDataSet_PesquisaMotorista, "Nome").trimmed().left(60));
        // Chosen after the document is written, because the mask depends on the document now in
        // the order.
        DBEdit_Motorista->setEditMask(edc::mascaraDoMotorista(campo("MotoristaCnpjCpf")));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void ColetaDaCentral::saiDoMotorista()
{
    // The literals of a mask survive trimming, so an untouched CPF box still returns its dots and
    // hyphen. Both blank forms are therefore compared as they stand, next to the test for an empty
    // text.
    const QString doc = DBEdit_Motorista->value();
    if (!editando() || doc.trimmed().isEmpty() || doc == u"   .   .   -  " || doc == QLatin1String(pickups::cadastro::MascaraVaziaDeCnpj))
        return;
    try {
        leMotorista(doc.trimmed());
        if (ClientDataSet_PesquisaMotorista->isEmpty()) {
            // The question leads to the same search as the button, so the driver picked there is
            // checked and written by ConsultaMotoristas.
            if (ui::askYesNo(qsCol(edc::PerguntaPesquisaMotorista)))
                BitBtn_Motorista->click();
            return;
        }
        // The box is bound to the document column, so just the name has to be added.
        poe("Motorista", lidoDaCentral(ClientDataSet_PesquisaMotorista, "Nome").trimmed().left(60));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void ColetaDaCentral::ConsultaMotoristas()
{
    const QString escolhido = pesquisaMotorista(qsCol("Motorista"), qsCol(edc::TituloPesquisaMotorista)).left(20);
    if (escolhido.trimmed().isEmpty())
        return;
    // recusaDoMotorista gives a text when the chosen driver may not be used; the order and the
    // name on screen are then left untouched.
    if (const auto recusa = edc::recusaDoMotorista(escolhido)) {
        ui::showMessage(*recusa);
        return;
    }
    try {
        leMotorista(escolhido.trimmed());
        // Outside edit the driver's name is shown, but the order is not changed.
        if (!editando() || ClientDataSet_PesquisaMotorista->isEmpty())
            return;
        const QString cnpjCpf = lidoDaCentral(ClientDataSet_PesquisaMotorista, "CnpjCpf").trimmed();
        DBEdit_Motorista->setEditMask(edc::mascaraDoMotorista(cnpjCpf));
        poe("MotoristaCnpjCpf", cnpjCpf);
        poe("Motorista", lidoDaCentral(ClientDataSet_PesquisaMotorista, "Nome").trimmed().left(60));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// --- observation lines -----------------------------------------------------------------------------

bool ColetaDaCentral::ColetaPodeSerAlterada()
{
    // The rule gives the warning itself, and an empty text means the order may change. The grid's
    // key filter asks this before it handles a key.
    const QString aviso = edc::coletaPodeSerAlterada(campo("SituacaoDaColeta"));
    if (aviso.isEmpty())
        return true;
    ui::messageBox(aviso, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    return false;
}

void ColetaDaCentral::novaObservacao()
{
    ClientDataSet *obs = ClientDataSet_ColetaObservacao;
    if (!ClientDataSet_Coleta->active() || ClientDataSet_Coleta->isEmpty() || !obs->active())
        return;
    try {
        // The line being typed is posted first, so that it takes its place in the sorted list and
        // is counted for the next number.
        if (obs->isEditing())
            obs->post();
        // Stays empty when the order has no lines, and the numbering then starts from that.
        QString ultima;
        if (!obs->isEmpty()) {
            obs->last();
            ultima = lidoDaCentral(obs, "Linha");
        }
        // The new line is left open with its number filled in, ready for the user's text. Leaving
        // it or saving the order posts it.
        obs->append();
        obs->fieldByName(qsCol("Linha"))->setValue(edc::proximaLinhaDeObservacao(ultima));
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

bool ColetaDaCentral::excluiObservacao()
{
    ClientDataSet *obs = ClientDataSet_ColetaObservacao;
    if (!obs->active() || obs->isEmpty() || !ui::askYesNo(qsCol(edc::PerguntaExcluiObservacao)))
        return false;
    try {
        // When retiraLinhaDaColeta answers false, the method ends here as done and nothing is
        // sent.
        if (!pickups::retiraLinhaDaColeta(obs))
            return true;
        // a stored order loses the line at once; a new one keeps it for its own save
        if (ClientDataSet_Coleta->state() == data::DataSetState::Insert)
            return true;
        // The order's own edit is posted first, because applyUpdates sends posted changes. Other
        // changes waiting in this order are therefore stored together with the removal.
        if (ClientDataSet_Coleta->isEditing())
            ClientDataSet_Coleta->post();
        // With 0 no error is tolerated, and the call returns the number of errors, so 0 means
        // everything was stored.
        return ClientDataSet_Coleta->applyUpdates(0) == 0;
    } catch (const data::SilentAbort &) {
        return false;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Returned as a plain QObject, so the centre's header does not need to know the class. The centre
// is its parent and deletes it.
QObject *criaEdicaoDaColeta(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *coleta, remote::ConnectionBroker *operacional,
                            remote::ConnectionBroker *licenca, remote::ConnectionBroker *faturamento)
{
    return new ColetaDaCentral(central, coleta, operacional, licenca, faturamento);
}

} // namespace cv::service
