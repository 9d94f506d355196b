/*
 * Registers or edits a client, with its contact and collection address, in a modal dialog and
 * gives the caller the client's CNPJ or CPF. CadastraClienteDaColeta fills the public fields, and
 * Ativa then starts a seeded row or reads an existing one according to Modo. From there
 * eventFilter drives the work: leaving a box commits it to its dataset and runs the check or
 * look-up of that box. BitBtn_GravarClick applies the rules, posts contact and address before the
 * client and sends the changes, and the key is returned through OK once nothing is pending. The
 * client, contact and address datasets are the state shared by all of this.
 */
#include "pickups/ClienteColeta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/CadastroDoClienteDaColeta.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "registers/ConjuntosDoCliente.h"
#include "registers/FormularioDeCampos.h"
#include "shell/CidadeCon.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaRua.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::pickups {

using data::ClientDataSet;
using data::DataSetState;
using data::Param;

namespace {

// Set by DefineBrokersDosClientesDaColeta and not owned here, so they must outlive the dialogs
// that use them. While they are null, the two Broker functions below go to the registers'
// connections.
remote::ConnectionBroker *g_coletaCli = nullptr;
remote::ConnectionBroker *g_licencaCli = nullptr;

// BitBtn_GravarClick copies each of these to the field of the same name with Cob in front: Cep
// goes to CobCep, Numero to CobNumero.
const char *const kCamposDoEndereco[] = {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"};

// The object name matters beyond looks: the constructor connects the buttons by it, and foco and
// ajustaBotoes find them by it. Auto-default is turned off because a dialog would otherwise press
// such a button when Enter is typed in a box.
QPushButton *botaoCli(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    if (texto == u"...")
        b->setMaximumWidth(32);
    return b;
}

QString campoDe(const ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString(); }

void poeEm(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }

// The house number is not part of this structure, so comparing or copying addresses never touches
// it; Edit_NumeroExit carries it separately. A closed or empty dataset gives an address with all
// its parts empty.
EnderecoDeCliente enderecoDe(const ClientDataSet *ds)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    return {campoDe(ds, "TipoDeEndereco"), campoDe(ds, "Endereco"), campoDe(ds, "Bairro"),
            campoDe(ds, "Cidade"), campoDe(ds, "Uf"), campoDe(ds, "Cep")};
}

// Writes all six parts, the empty ones included, so an old district or city does not survive
// beside a new street. The callers make sure that the dataset is being edited before they come
// here.
void poeEndereco(ClientDataSet *ds, const EnderecoDeCliente &e)
{
    poeEm(ds, "TipoDeEndereco", e.tipoDeEndereco);
    poeEm(ds, "Endereco", e.endereco);
    poeEm(ds, "Bairro", e.bairro);
    poeEm(ds, "Cidade", e.cidade);
    poeEm(ds, "Uf", e.uf);
    poeEm(ds, "Cep", e.cep);
}

} // namespace

void DefineBrokersDosClientesDaColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca)
{
    g_coletaCli = coleta;
    g_licencaCli = licenca;
}

remote::ConnectionBroker *BrokerDosClientesDaColeta() { return registers::conexaoDaColeta(g_coletaCli); }

remote::ConnectionBroker *BrokerGeralDosClientesDaColeta()
{
    return g_licencaCli ? g_licencaCli : registers::conexao(nullptr, registers::Servidor::Licenca);
}

// Returns an empty text when there is no connection or when the dialog closes without OK, so the
// caller has to test for it. A blank contact kind becomes TELEFONE COMERCIAL and a blank title the
// usual one.
QString CadastraClienteDaColeta(const QString &Modo, const QString &Valor, const QString &TipoDeContato, const QString &Titulo,
                                const QString &TipoDePesquisa)
{
    remote::ConnectionBroker *coleta = BrokerDosClientesDaColeta();
    if (!coleta)
        return {};
    TForm_ClienteColeta d(coleta, BrokerGeralDosClientesDaColeta());
    // Ativa reads these fields to decide which row to open, so all of them are set before it is
    // called.
    d.Modo = Modo;
    d.Valor = Valor;
    d.TipoDeContato = TipoDeContato.trimmed().isEmpty() ? QStringLiteral("TELEFONE COMERCIAL") : TipoDeContato;
    d.TipoDePesquisa = TipoDePesquisa;
    d.setWindowTitle(Titulo.trimmed().isEmpty() ? QStringLiteral("Cadastro de Clientes") : Titulo);
    d.Ativa();
    ui::runModal(d);
    return d.resultado;
}

TForm_ClienteColeta::TForm_ClienteColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QDialog(parent), m_coleta(coleta), m_licenca(licenca)
{
    setObjectName(QStringLiteral("Form_ClienteColeta"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    // The contact kind is passed as a function because the caller sets TipoDeContato after this
    // constructor has run; a copy taken here would still be the initial value.
    const registers::ConjuntosDoCliente conjuntos =
        registers::criaConjuntosDoCliente(this, coleta, QString::fromUtf8(SelecaoDoCadastroDeCliente), [this] { return TipoDeContato; });
    ClientDataSet_Cliente = conjuntos.cliente;
    ClientDataSet_Contato = conjuntos.contato;
    ClientDataSet_Endereco = conjuntos.endereco;

    // Runs for each new client row, before iniciaCliente writes the key or the seed into it.
    ClientDataSet_Cliente->onNewRecord = [this](ClientDataSet &) {
        registers::carimbaNovoCliente(*ClientDataSet_Cliente, m_licenca);
        poe("Ativo", QStringLiteral("SIM"));
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    for (auto [nome, texto] : {std::pair{"BitBtn_Novo", "&Novo F5 "}, {"BitBtn_Gravar", "&Gravar F6 "}, {"BitBtn_Cancelar", "&Cancelar F7 "},
                               {"BitBtn_Anterior", "F9"}, {"BitBtn_Proximo", "F10"}, {"BitBtn_Ajuda", "Ajuda"}})
        barra->addWidget(botaoCli(this, nome, QString::fromUtf8(texto)));
    auto *deletar = botaoCli(this, "BitBtn_Deletar", QStringLiteral("Deletar"));
    // Stays hidden but must exist, since F8 clicks it to reach its question and its handler.
    deletar->hide();
    barra->addStretch();
    v->addLayout(barra);

    auto *corpo = new QWidget(this);
    v->addWidget(corpo);
    registers::FormularioDeCampos f(corpo, ClientDataSet_Cliente, 2, nullptr);
    auto *cnpj = f.texto(QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF"));
    // This is the starting state; ajustaBotoes opens the box when the search kind allows it or
    // when a new row has no key yet.
    cnpj->setReadOnly(true);
    cnpj->setEditMask(QString::fromLatin1(registers::MascaraCnpj));
    // The boxes that receive this filter are the ones whose loss of focus eventFilter acts on, by
    // object name. A box without it is still saved, but runs no check on leaving.
    cnpj->installEventFilter(this);
    f.texto(QStringLiteral("Inscricao"), QStringLiteral("Inscrição"))->installEventFilter(this);
    f.texto(QStringLiteral("Fantasia"), QStringLiteral("Fantasia"));
    f.texto(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"));
    auto *cep = f.texto(QStringLiteral("Cep"), QStringLiteral("CEP"));
    cep->setMaxLength(8);
    cep->installEventFilter(this);
    auto *rua = botaoCli(corpo, "BitBtn_Rua", QStringLiteral("..."));
    rua->setToolTip(QStringLiteral("Consulta de Endereço"));
    f.poe(QString(), rua);
    f.texto(QStringLiteral("TipoDeEndereco"), QStringLiteral("Tipo"));
    f.texto(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    f.texto(QStringLiteral("Numero"), QStringLiteral("Num."))->installEventFilter(this);
    f.texto(QStringLiteral("Bairro"), QStringLiteral("Bairro"));
    f.texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"))->installEventFilter(this);
    auto *cidade = botaoCli(corpo, "BitBtn_Cidade", QStringLiteral("..."));
    cidade->setToolTip(QStringLiteral("Pesquisa Cidade por Nome da Cidade"));
    f.poe(QString(), cidade);
    registers::poeUfEClassificacao(f, corpo, m_licenca, this);
    auto *contato = new ui::DBEdit(corpo);
    contato->setObjectName(QStringLiteral("DBEdit_Contato"));
    contato->setEditMask(QStringLiteral("(99)9999-9999;1;_"));
    contato->setDataField(ClientDataSet_Contato, QStringLiteral("Contato"));
    f.poe(QStringLiteral("Telefone"), contato);
    // an e-mail or site contact shown through the telephone mask would look empty and be typed over
    const auto mascaraDoContato = [this, contato] {
        ClientDataSet *c = ClientDataSet_Contato;
        const QString tipo = c->active() && !c->isEmpty() ? campoDe(c, "TipoDeContato") : TipoDeContato;
        const QString mascara = registers::ContatoSemMascaraDeTelefone(tipo) ? QString() : QStringLiteral("(99)9999-9999;1;_");
        // Setting the mask only when it differs avoids redrawing the box at each signal, which
        // could disturb what is being typed.
        if (contato->editMask().source() != mascara) {
            contato->setEditMask(mascara);
            contato->refresh();
        }
    };
    connect(ClientDataSet_Contato, &ClientDataSet::scrolled, contato, mascaraDoContato);
    connect(ClientDataSet_Contato, &ClientDataSet::dataSetChanged, contato, mascaraDoContato);
    auto *nome = new ui::DBEdit(corpo);
    nome->setObjectName(QStringLiteral("DBEdit_ContatoNome"));
    nome->setUpperCase(true);
    nome->setDataField(ClientDataSet_Contato, QStringLiteral("Nome"));
    f.poe(QStringLiteral("Contato"), nome);

    auto *grupo = new QGroupBox(QStringLiteral("Endereço de Coleta"), this);
    grupo->setObjectName(QStringLiteral("GroupBox_EnderecoDeColeta"));
    v->addWidget(grupo);
    registers::FormularioDeCampos c(grupo, ClientDataSet_Endereco, 2, nullptr);
    // Both forms have boxes for fields of the same name, such as Cep. The prefix keeps them apart
    // for findChild and eventFilter: the collection one becomes DBEdit_ColetaCep. The field
    // ColetaComplemento therefore ends up as DBEdit_ColetaColetaComplemento, the name that
    // eventFilter tests.
    const auto daColeta = [this](ui::DBEdit *e, const char *campo) {
        e->setObjectName(QStringLiteral("DBEdit_Coleta") + QString::fromLatin1(campo));
        e->installEventFilter(this);
        return e;
    };
    daColeta(c.texto(QStringLiteral("Cep"), QStringLiteral("CEP")), "Cep")->setMaxLength(8);
    c.poe(QString(), botaoCli(grupo, "BitBtn_EnderecoColeta", QStringLiteral("Consulta de Endereço")));
    daColeta(c.texto(QStringLiteral("TipoDeEndereco"), QStringLiteral("Tipo")), "TipoDeEndereco");
    daColeta(c.texto(QStringLiteral("Endereco"), QStringLiteral("Endereço")), "Endereco");
    daColeta(c.texto(QStringLiteral("Numero"), QStringLiteral("Num.")), "Numero");
    daColeta(c.texto(QStringLiteral("Bairro"), QStringLiteral("Bairro")), "Bairro");
    daColeta(c.texto(QStringLiteral("Cidade"), QStringLiteral("Cidade")), "Cidade");
    daColeta(c.texto(QStringLiteral("Uf"), QStringLiteral("UF")), "Uf");
    daColeta(c.texto(QStringLiteral("ColetaComplemento"), QStringLiteral("Referëncia")), "ColetaComplemento");

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(botaoCli(this, "BitBtn_Ok", QStringLiteral("OK")));
    rodape->addWidget(botaoCli(this, "BitBtn_Fechar", QStringLiteral("Cancelar")));
    v->addLayout(rodape);

    // Looks the button up by name, so it can be used only after all the buttons have been created,
    // and a renamed button silently loses its action.
    const auto liga = [this](const char *n, auto slot) {
        connect(findChild<QPushButton *>(QString::fromLatin1(n)), &QPushButton::clicked, this, slot);
    };
    liga("BitBtn_Novo", [this] { BitBtn_NovoClick(); });
    liga("BitBtn_Gravar", [this] { BitBtn_GravarClick(); });
    liga("BitBtn_Cancelar", [this] { BitBtn_CancelarClick(); });
    liga("BitBtn_Anterior", [this] { ClientDataSet_Cliente->prior(); });
    liga("BitBtn_Proximo", [this] { ClientDataSet_Cliente->next(); });
    // The row is removed from the local dataset here; the server learns of it when
    // BitBtn_GravarClick applies the updates.
    liga("BitBtn_Deletar", [this] {
        if (!ClientDataSet_Cliente->isEmpty() && ui::askYesNo(QStringLiteral("Deseja excluir esse registro?")))
            ClientDataSet_Cliente->remove();
    });
    liga("BitBtn_Ok", [this] { BitBtn_OkClick(); });
    liga("BitBtn_Fechar", [this] { reject(); });
    liga("BitBtn_Rua", [this] { BitBtn_RuaClick(); });
    liga("BitBtn_Cidade", [this] { BitBtn_CidadeClick(); });
    liga("BitBtn_EnderecoColeta", [this] { BitBtn_EnderecoColetaClick(); });
    // after the controls, which take their read-only state from the field each time they refresh
    for (ClientDataSet *ds : {ClientDataSet_Cliente, ClientDataSet_Contato, ClientDataSet_Endereco}) {
        for (auto sinal : {&ClientDataSet::stateChanged, &ClientDataSet::scrolled, &ClientDataSet::dataSetChanged})
            connect(ds, sinal, this, [this] { ajustaBotoes(); });
        connect(ds, &ClientDataSet::recordChanged, this, [this] { ajustaBotoes(); });
    }

    // The texts come back through the references. Either a postal code or a street name counts as
    // a choice; with neither, the answer is false and the callers leave the address alone.
    consultaRua = [](QString &tipo, QString &r, QString &bairro, QString &cid, QString &uf, QString &cepRua) {
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, r, bairro, cid, uf, cepRua);
        return !cepRua.trimmed().isEmpty() || !r.trimmed().isEmpty();
    };
    consultaCidade = [](QString &cid, QString &uf) {
        shell::TForm_CidadeCon::SelecionaCidade(cid, uf);
        return !cid.trimmed().isEmpty();
    };
    ajustaBotoes();
}

QString TForm_ClienteColeta::valor(const char *campo) const { return campoDe(ClientDataSet_Cliente, campo); }

void TForm_ClienteColeta::poe(const char *campo, const QVariant &v) { poeEm(ClientDataSet_Cliente, campo, v); }

// A name that no widget has is ignored.
void TForm_ClienteColeta::foco(const QString &nome)
{
    if (auto *w = findChild<QWidget *>(nome))
        w->setFocus();
}

// Keeps the main address as it was before a change. Edit_CepExit compares the collection address
// with this copy to decide whether it should follow, so the copy must be taken before the new
// address is written, and renewed whenever another client is loaded or saved.
void TForm_ClienteColeta::lembraPrincipal() { m_principalAntes = enderecoDe(ClientDataSet_Cliente); }

void TForm_ClienteColeta::ajustaBotoes()
{
    // OK needs a row that is neither being edited nor waiting to be sent, the same condition that
    // BitBtn_OkClick tests again. The CNPJ box below opens for the search kinds that allow it, and
    // for an inserted row whose key is still blank.
    const bool editando = ClientDataSet_Cliente->isEditing();
    if (auto *ok = findChild<QPushButton *>(QStringLiteral("BitBtn_Ok")))
        ok->setEnabled(!editando && ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty()
                       && ClientDataSet_Cliente->changeCount() == 0);
    if (auto *c = findChild<QPushButton *>(QStringLiteral("BitBtn_Fechar")))
        c->setEnabled(!editando);
    // a new client seeded by name or telephone still needs its key typed
    if (auto *e = findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj")))
        e->setReadOnly(!cnpjEditavel(TipoDePesquisa)
                       && !(ClientDataSet_Cliente->state() == DataSetState::Insert && valor("Cnpj").trimmed().isEmpty()));
}

// Starts a new client. A key passed in wins over the seed; with an empty one, sementeDaInclusao
// tells from Valor and TipoDePesquisa which field receives Valor.
void TForm_ClienteColeta::iniciaCliente(const QString &cnpj)
{
    const SementeDaInclusao s = sementeDaInclusao(Valor, TipoDePesquisa);
    // The mask is set before the row exists, so the key is shown under the right one from the
    // start. A key of 14 characters gets the CPF mask, which is the length of a CPF with its
    // punctuation (000.000.000-00); another length gets the CNPJ one, unless the seed asks for
    // CPF.
    if (auto *e = findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj")))
        e->setEditMask(QString::fromLatin1(s.mascaraCpf || cnpj.size() == 14 ? registers::MascaraCpf : registers::MascaraCnpj));
    ClientDataSet_Cliente->append();
    if (!cnpj.isEmpty()) {
        poe("Cnpj", cnpj);
    } else if (s.campo == CampoDaSemente::Cnpj) {
        poe("Cnpj", Valor);
    } else if (s.campo == CampoDaSemente::Fantasia) {
        poe("Fantasia", Valor);
    } else if (s.campo == CampoDaSemente::RazaoSocial) {
        poe("RazaoSocial", Valor);
    } else if (s.campo == CampoDaSemente::Contato) {
        try {
            // The client row was appended above, so the contact has a client to belong to.
            ClientDataSet_Contato->append();
            poeEm(ClientDataSet_Contato, "Contato", Valor);
        } catch (const std::exception &) {
            // a telephone the field refuses is left for the user to type
        }
    }
    // Without this, the next postal code would be compared with the address of the client shown
    // before.
    lembraPrincipal();
}

// Inclusão starts a row seeded from Valor, and Alteração reads the client whose key is Valor. With
// another Modo no row is opened, and OK stays disabled until the user brings one in.
void TForm_ClienteColeta::Ativa()
{
    ajustaBotoes();
    if (Modo == u"Inclusão") {
        iniciaCliente({});
        ajustaBotoes();
        return;
    }
    if (Modo == u"Alteração") {
        leCliente(Valor);
        foco(QStringLiteral("DBEdit_Fantasia"));
    }
    ajustaBotoes();
}

// Replaces whatever the dialog holds with the registered client of this key. Anything typed and
// not saved is dropped, so callers use it only when that is meant.
void TForm_ClienteColeta::leCliente(const QString &cnpj)
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    ds->cancel();
    ds->close();
    // The condition is glued directly to the constant, which therefore has to end in a space or a
    // line break.
    ds->setCommandText(QString::fromUtf8(SelecaoDoCadastroDeCliente) + QStringLiteral("where Cnpj=:Cnpj"));
    ds->setParam(QStringLiteral("Cnpj"), cnpj);
    try {
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // The dataset stays closed here, and ajustaBotoes then keeps OK disabled.
        return;
    }
    // the caller's kind of contact is the one shown, when the client has one
    if (!ClientDataSet_Contato->isEmpty())
        ClientDataSet_Contato->locate(QStringLiteral("TipoDeContato"), TipoDeContato);
    if (auto *e = findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj")))
        e->setEditMask(QString::fromLatin1(cnpj.trimmed().size() == 14 ? registers::MascaraCpf : registers::MascaraCnpj));
    lembraPrincipal();
}

// Acts on focus events and then hands each event to QDialog, so the boxes still behave as usual.
// The order on leaving is fixed: read what is needed from before, commit the box, then run the
// handler of that box.
bool TForm_ClienteColeta::eventFilter(QObject *watched, QEvent *event)
{
    const QString n = watched->objectName();
    // The address has to be remembered on entry, because by the time the box is left the commit
    // has already put the new postal code in the row.
    if (event->type() == QEvent::FocusIn && n == u"DBEdit_Cep")
        lembraPrincipal();
    // a list opening its popup (the focus may move more than once while it stays open) or a message
    // box taking the window is not the user leaving the box
    const auto motivo = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent *>(event)->reason() : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusOut && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason
        && !QApplication::activePopupWidget()) {
        QString digitado;
        if (n == u"DBEdit_Cnpj")
            digitado = static_cast<ui::DBEdit *>(watched)->value();
        // Taken before the commit, which stores the box in the field. Afterwards it would no
        // longer be possible to tell a row that had no key from one that did.
        const QString antes = n == u"DBEdit_Cnpj" ? valor("Cnpj") : QString();
        // The handlers below read the fields and not the boxes, so without this they would check
        // the previous value.
        if (auto *c = ui::DataControl::of(qobject_cast<QWidget *>(watched)))
            c->commit();
        // Only a row that had no key looks the typed one up; passing through the box of a client
        // already loaded does not search again.
        if (n == u"DBEdit_Cnpj" && antes.trimmed().isEmpty())
            Edit_CnpjExit(digitado);
        else if (n == u"DBEdit_Inscricao")
            Edit_InscricaoExit();
        else if (n == u"DBEdit_Cep")
            Edit_CepExit();
        else if (n == u"DBEdit_ColetaCep")
            Edit_CepColetaExit();
        else if (n == u"DBEdit_Numero")
            Edit_NumeroExit();
        else if (n == u"DBEdit_ColetaNumero")
            Edit_NumeroColetaExit();
        else if (n == u"DBComboBox_ClassificacaoFiscal")
            Edit_ClassificacaoExit();
        else if (n == u"DBEdit_Cidade" || n == u"DBEdit_ColetaCidade") {
            // The city is searched together with the state. While the state is blank the check
            // waits, and leaving DBComboBox_Uf runs it.
            if (!valor("Cidade").trimmed().isEmpty() && !valor("Uf").trimmed().isEmpty())
                VerificaCidade();
        } else if (n == u"DBComboBox_Uf") {
            if (!VerificaCidade())
                foco(QStringLiteral("DBEdit_Cidade"));
        } else if ((n == u"DBEdit_ColetaUf" || n == u"DBEdit_ColetaColetaComplemento") && ClientDataSet_Cliente->isEditing()) {
            // These are the last boxes of the form, so leaving one of them while the client is
            // being edited saves it without the button.
            BitBtn_GravarClick();
            foco(QStringLiteral("BitBtn_Ok"));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_ClienteColeta::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: BitBtn_NovoClick(); return;
    case Qt::Key_F6: BitBtn_GravarClick(); return;
    case Qt::Key_F7: BitBtn_CancelarClick(); return;
    // Goes through the hidden button so that the key asks the same question as a click would.
    case Qt::Key_F8: findChild<QPushButton *>(QStringLiteral("BitBtn_Deletar"))->click(); return;
    case Qt::Key_F9: ClientDataSet_Cliente->prior(); return;
    case Qt::Key_F10: ClientDataSet_Cliente->next(); return;
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_K:
        // When the combination is not taken, K goes on to the dialog like any other key.
        if (registers::capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

// Decides what a typed key means. A registered one loads that client in place of the row being
// typed; a new one goes into the row being inserted or, when there is none, starts a row of its
// own.
void TForm_ClienteColeta::Edit_CnpjExit(const QString &digitado)
{
    // a box left empty keeps the row as it is
    if (shell::SoNumeros(digitado).isEmpty())
        return;
    const QString chave = shell::CpfDoTextoDoCnpj(digitado).trimmed();
    bool existe = false;
    try {
        existe = !registers::consulta(m_coleta, QString::fromUtf8(ClientePorCnpj), {Param{QStringLiteral("Cnpj"), chave}}).rows.isEmpty();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // With no answer from the server it is not known whether the key exists, so the row is
        // left as it is.
        return;
    }
    if (existe) {
        leCliente(chave);
        foco(QStringLiteral("DBEdit_Fantasia"));
        ajustaBotoes();
        return;
    }
    // a key not registered yet: the new row being typed takes it, otherwise a new row starts with it
    if (ClientDataSet_Cliente->state() == DataSetState::Insert) {
        // The mask changes before the value is written, so that a CPF is not shown through the
        // CNPJ mask.
        if (auto *e = findChild<ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj")))
            e->setEditMask(QString::fromLatin1(chave.size() == 14 ? registers::MascaraCpf : registers::MascaraCnpj));
        poe("Cnpj", chave);
    } else {
        ClientDataSet_Cliente->cancel();
        // The key goes in as an argument, so the seed in Valor is not used for this row.
        iniciaCliente(chave);
    }
    ajustaBotoes();
}

void TForm_ClienteColeta::Edit_InscricaoExit()
{
    registers::isentaInscricaoVazia(*ClientDataSet_Cliente);
}

void TForm_ClienteColeta::editaColeta()
{
    ClientDataSet *end = ClientDataSet_Endereco;
    registers::editaEndereco(*end);
}

// Fills the client's address from the postal code and, when the collection address was still
// following the main one, fills that too. BitBtn_RuaClick also ends here, after writing the
// address picked in the look-up.
void TForm_ClienteColeta::Edit_CepExit()
{
    if (!ClientDataSet_Cliente->isEditing() || valor("Cep").trimmed().isEmpty())
        return;
    data::Row logradouro;
    // Without a street for the code, both addresses stay as typed.
    if (!registers::logradouroDoCep(m_licenca, valor("Cep").trimmed(), logradouro))
        return;
    const EnderecoDeCliente rua = enderecoDoLogradouro(logradouro);
    // Compared with the remembered address and not with the current row, which already holds the
    // new postal code and would no longer match.
    const bool segue = coletaSegueOPrincipal(enderecoDe(ClientDataSet_Endereco), m_principalAntes);
    poeEndereco(ClientDataSet_Cliente, rua);
    if (segue) {
        // The collection row may be at rest while the client is being edited, so it is opened
        // before it is written.
        editaColeta();
        poeEndereco(ClientDataSet_Endereco, rua);
    }
    // The address just written becomes the base for the next change, so a second postal code is
    // again carried to a collection address that follows.
    lembraPrincipal();
    foco(QStringLiteral("DBEdit_Contato"));
}

// Touches the collection address alone; the client's own address does not follow it.
void TForm_ClienteColeta::Edit_CepColetaExit()
{
    ClientDataSet *end = ClientDataSet_Endereco;
    if (!end->isEditing() || campoDe(end, "Cep").trimmed().isEmpty())
        return;
    data::DataPacket r;
    try {
        r = registers::consulta(m_licenca, QString::fromUtf8(LogradouroPorCep), {Param{QStringLiteral("P0"), campoDe(end, "Cep").trimmed()}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (r.rows.isEmpty())
        return;
    EnderecoDeCliente rua = enderecoDoLogradouro(r.rows.first());
    // Keeps the code the user typed, since poeEndereco writes the postal code along with the
    // street and would replace it with what the look-up row carries.
    rua.cep = campoDe(end, "Cep");
    poeEndereco(end, rua);
}

// Asks for the number and returns the focus when it is missing. When it is present, it is also
// copied to the collection address, provided both rows are being edited.
bool TForm_ClienteColeta::Edit_NumeroExit()
{
    if (valor("Numero").trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Digite o Numero do Endereço do Cliente...!"));
        foco(QStringLiteral("DBEdit_Numero"));
        return false;
    }
    if (ClientDataSet_Cliente->isEditing() && ClientDataSet_Endereco->isEditing())
        poeEm(ClientDataSet_Endereco, "Numero", valor("Numero"));
    return true;
}

bool TForm_ClienteColeta::Edit_NumeroColetaExit()
{
    if (!campoDe(ClientDataSet_Endereco, "Numero").trimmed().isEmpty())
        return true;
    ui::showMessage(QStringLiteral("Digite o Numero do Endereço de Coleta...!"));
    foco(QStringLiteral("DBEdit_ColetaNumero"));
    return false;
}

bool TForm_ClienteColeta::Edit_ClassificacaoExit()
{
    if (!valor("ClassificacaoFiscal").trimmed().isEmpty())
        return true;
    ui::showMessage(QStringLiteral("Informe a Classificação Fiscal deste Cliente"));
    foco(QStringLiteral("DBComboBox_ClassificacaoFiscal"));
    return false;
}

// Looks the client's city up by state and name. An error from the server counts as not found and
// gives the same message, so a false answer does not prove that the city does not exist. Leaving
// the state box sends the focus back on false, while the save ignores the answer.
bool TForm_ClienteColeta::VerificaCidade()
{
    bool achou = false;
    try {
        achou = !registers::consulta(m_licenca, QString::fromUtf8(CidadePorUfENome),
                                     {Param{QStringLiteral("P0"), valor("Uf")}, Param{QStringLiteral("P1"), valor("Cidade")}})
                     .rows.isEmpty();
    } catch (const data::RemoteError &) {
    }
    if (!achou)
        ui::showMessage(QStringLiteral("Cidade não localizada"));
    return achou;
}

void TForm_ClienteColeta::BitBtn_RuaClick()
{
    if (!ClientDataSet_Cliente->isEditing())
        return;
    QString tipo, rua, bairro, cidade, uf, cep;
    // a cancelled look-up leaves the client's address as it was
    if (!consultaRua(tipo, rua, bairro, cidade, uf, cep))
        return;
    // Remembered before the write below, so that Edit_CepExit can still tell whether the
    // collection address matched the old one.
    lembraPrincipal();
    // This stands as the final address when the postal code is blank or unknown, because
    // Edit_CepExit then returns without writing.
    poeEndereco(ClientDataSet_Cliente, {tipo, rua, bairro, cidade, uf, cep});
    // the postal code's own street then fills both addresses, as when the box is left
    Edit_CepExit();
}

void TForm_ClienteColeta::BitBtn_EnderecoColetaClick()
{
    // Here a client row is enough; it need not be in edit, because the collection row is opened on
    // its own below.
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    QString tipo, rua, bairro, cidade, uf, cep;
    if (!consultaRua(tipo, rua, bairro, cidade, uf, cep))
        return;
    editaColeta();
    poeEndereco(ClientDataSet_Endereco, {tipo, rua, bairro, cidade, uf, cep});
    // If the postal code is known, its street replaces the one picked above; otherwise the picked
    // one stays.
    Edit_CepColetaExit();
    foco(QStringLiteral("DBEdit_ColetaNumero"));
}

void TForm_ClienteColeta::BitBtn_CidadeClick()
{
    // The focus moves on only when a city was really put in the row.
    if (registers::poeCidadeEscolhida(*ClientDataSet_Cliente, consultaCidade))
        foco(QStringLiteral("DBComboBox_ClassificacaoFiscal"));
}

void TForm_ClienteColeta::BitBtn_NovoClick()
{
    if (ClientDataSet_Cliente->isEditing())
        return;
    // The value the caller asked for belongs to the first client; left here, it would be seeded
    // into this one as well.
    Valor.clear();
    iniciaCliente({});
}

void TForm_ClienteColeta::BitBtn_CancelarClick()
{
    // The dependent rows are cancelled while the client row they belong to still exists.
    ClientDataSet_Contato->cancel();
    ClientDataSet_Endereco->cancel();
    ClientDataSet_Cliente->cancel();
    ajustaBotoes();
}

// Saves all three datasets in one go. Each refusal returns before anything is posted, so the rows
// stay open for the user to correct, and the focus goes to the box at fault.
void TForm_ClienteColeta::BitBtn_GravarClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    // what the focused box holds is stored first, so an empty registration becomes "ISENTO"
    ui::commitDataControls(this);
    Edit_InscricaoExit();
    const bool digitando = ds->isEditing() || ClientDataSet_Contato->isEditing() || ClientDataSet_Endereco->isEditing();
    // A row posted earlier that the server did not accept is no longer being edited but still
    // counts as a change. It does not stop here, and goes through the rules and the sending again.
    if (!digitando && (ds->changeCount() == 0 || ds->isEmpty())) {
        // nothing typed: only a deletion may still wait for the server
        if (ds->changeCount() > 0)
            try {
                ds->applyUpdates(0);
            } catch (const data::RemoteError &e) {
                ui::showMessage(e.message());
            }
        ajustaBotoes();
        return;
    }
    // A working copy for the rules, which may alter the registration and the tax classification;
    // both are compared with the row further down and written back when they differ.
    ClienteColetaGravacao g{valor("Cnpj"), valor("Inscricao"), valor("Uf"), valor("ClassificacaoFiscal")};
    const ResultadoDaGravacaoColeta r = regrasDaGravacaoColeta(g, ds->isEditing());
    if (!r.gravar) {
        ui::messageBox(r.mensagem, {}, ui::MessageButtons::Ok, r.erro ? ui::MessageIcon::Error : ui::MessageIcon::Information);
        foco(QStringLiteral("DBEdit_") + r.campo);
        return;
    }
    // When only the contact or the address was typed, the client row is at rest, and the writes
    // below need it in edit.
    if (!ds->isEditing())
        ds->edit();
    if (valor("Inscricao") != g.inscricao)
        poe("Inscricao", g.inscricao);
    if (valor("ClassificacaoFiscal") != g.classificacaoFiscal)
        poe("ClassificacaoFiscal", g.classificacaoFiscal);
    // Runs at each save, so the Cob fields always end up equal to the main address. The temporary
    // byte array lives until the call ends, which is as long as its pointer is needed.
    for (const char *c : kCamposDoEndereco)
        poe(QByteArray("Cob").append(c).constData(), ds->fieldByName(QString::fromLatin1(c))->value());
    VerificaCidade();   // a warning: the save goes on
    if (!cnpjAceito(valor("Cnpj"), shell::Config().AceitaCnpjErrado)) {
        ui::showMessage(QStringLiteral("Cnpj/Cpf do Remetente não é válido!"));
        foco(QStringLiteral("DBEdit_Cnpj"));
        return;
    }
    // a contact without a number has no key: it is dropped, not sent
    ClientDataSet *con = ClientDataSet_Contato;
    if (con->isEditing()) {
        if (shell::SoNumeros(campoDe(con, "Contato")).isEmpty())
            con->cancel();
        else {
            // The key may have been typed after the contact row was started, so it is copied at
            // this point, when it has passed the checks.
            poeEm(con, "Cnpj", valor("Cnpj"));
            con->post();
        }
    }
    if (ClientDataSet_Endereco->isEditing()) {
        // The same late copy of the key as for the contact. Both rows are posted before the client
        // so that the sending below carries them.
        poeEm(ClientDataSet_Endereco, "Cnpj", valor("Cnpj"));
        ClientDataSet_Endereco->post();
    }
    try {
        // A silent abort shows nothing; other errors show their message. If changes are still
        // pending after a failure, ajustaBotoes keeps OK disabled and the user can save again.
        ds->post();
        ds->applyUpdates(0);
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The saved address is the one that the next postal code is compared with.
    lembraPrincipal();
    ajustaBotoes();
}

void TForm_ClienteColeta::BitBtn_OkClick()
{
    // only a row the server holds goes back to the caller
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty() || ClientDataSet_Cliente->isEditing()
        || ClientDataSet_Cliente->changeCount() > 0)
        return;
    // The value that CadastraClienteDaColeta returns; it is set before accept ends the modal run.
    resultado = valor("Cnpj").trimmed();
    accept();
}

namespace {
// The freight quotation, in a room below the pickups, opens this register through the registers'
// hook. It is filled here, beside the routine, so every program and test that links the dialog
// has it without a call at start.
const bool clienteDaColetaNosCadastros = [] {
    // Runs while the program's static objects are being initialised, before main. It only stores
    // the function; the brokers are looked up when the dialog is opened, so they need not be
    // defined yet.
    registers::RegistraCadastroDoClienteDaColeta(
        [](const QString &Modo, const QString &Valor, const QString &TipoDeContato, const QString &Titulo,
           const QString &TipoDePesquisa) { return CadastraClienteDaColeta(Modo, Valor, TipoDeContato, Titulo, TipoDePesquisa); });
    return true;
}();
} // namespace

} // namespace cv::pickups
