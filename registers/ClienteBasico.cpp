/*
 * Runs the modal dialog in which one client is created or completed together with a contact and a
 * pickup address. The entry routine builds the dialog, fills its public members, calls mostra,
 * which reads them, and then starts the modal loop. Leaving a box drives most checks: the event
 * filter commits the typed text and calls the matching exit routine, so key, postcode and city are
 * handled as the user moves on. Saving goes through one routine that applies the rules, fills the
 * billing address, posts the contact and then posts and applies the client. The OK path is the one
 * that leaves a key in the result.
 */
#include "registers/ClienteBasico.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "registers/ConjuntosDoCliente.h"
#include "registers/FormularioDeCampos.h"
#include "shell/CidadeCon.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/ConsultaRua.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::data::DataSetState;
using data::Param;

namespace {

// Both pointers are read anew at each call of CadastraClienteBasico, so a change takes effect with
// the next dialog. Nothing here deletes them: whoever sets them keeps the brokers alive until they
// are replaced or set to null.
remote::ConnectionBroker *g_coleta = nullptr;
remote::ConnectionBroker *g_licenca = nullptr;

// Ends with a blank so that leCliente can append its where clause directly. Columns are named one
// by one, so a field that a box, valor or poe uses has to be added here too.
const QString kColunas = QStringLiteral(
    "Select Filial, Cnpj, Inscricao, Cadastro, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep, ClassificacaoFiscal from CLIENTE ");

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons inside a QDialog are auto-default; without this, Enter in a text box could
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

void DefineBrokersDoCadastroBasico(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca)
{
    g_coleta = coleta;
    g_licenca = licenca;
}

QString CadastraClienteBasico(const QString &Modo, const QString &Cnpj, const QString &TipoDeContato, const QString &Titulo, bool ValidaCnpj)
{
    remote::ConnectionBroker *licenca = g_licenca ? g_licenca : conexao(nullptr, Servidor::Licenca);
    remote::ConnectionBroker *coleta = conexaoDaColeta(g_coleta);
    // Without a pickup connection there is nothing to read or write, and the caller gets the same
    // empty text as after a cancelled dialog.
    if (!coleta)
        return {};
    // The dialog lives on the stack and its sets are filled by mostra, so the members below must
    // be set before that call, and resultado is copied out before the dialog goes away.
    TForm_ClienteBasicoCadastro d(coleta, licenca);
    d.Modo = Modo;
    d.Cnpj = Cnpj;
    // Blank text counts as not given: "  " becomes "TELEFONE COMERCIAL". Other text is passed on
    // as it came, blanks at its ends included.
    d.TipoDeContato = TipoDeContato.trimmed().isEmpty() ? QStringLiteral("TELEFONE COMERCIAL") : TipoDeContato;
    d.ValidaCnpj = ValidaCnpj;
    d.setWindowTitle(Titulo.trimmed().isEmpty() ? QStringLiteral("Cadastro de Clientes") : Titulo);
    d.mostra();
    ui::runModal(d);
    return d.resultado;
}

TForm_ClienteBasicoCadastro::TForm_ClienteBasicoCadastro(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QDialog(parent), m_coleta(coleta), m_licenca(licenca)
{
    setObjectName(QStringLiteral("Form_ClienteBasicoCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    // The contact type is handed over as a function because TipoDeContato is still empty while the
    // constructor runs; it is read when it is needed, after CadastraClienteBasico has set it.
    const ConjuntosDoCliente conjuntos = criaConjuntosDoCliente(this, coleta, kColunas, [this] { return TipoDeContato; });
    ClientDataSet_Cliente = conjuntos.cliente;
    ClientDataSet_Contato = conjuntos.contato;
    ClientDataSet_Endereco = conjuntos.endereco;

    ClientDataSet *ds = ClientDataSet_Cliente;
    // Runs for every appended client row, whether it comes from mostra, from F5 or from the new
    // button, so the defaults need no second place.
    ds->onNewRecord = [this](ClientDataSet &) {
        carimbaNovoCliente(*ClientDataSet_Cliente, m_licenca);
        poe("Inscricao", QStringLiteral("ISENTO"));
    };

    auto *v = new QVBoxLayout(this);
    auto *corpo = new QWidget(this);
    v->addWidget(corpo);
    FormularioDeCampos f(corpo, ds, 2, nullptr);
    auto *cnpj = f.texto(QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF"));
    cnpj->setReadOnly(true);
    cnpj->setMaxLength(18);
    // The boxes that get this filter are those whose leaving eventFilter acts on, recognised there
    // by object name. A box without it is just committed in the usual way.
    cnpj->installEventFilter(this);
    f.texto(QStringLiteral("Inscricao"), QStringLiteral("Inscrição"))->installEventFilter(this);
    f.texto(QStringLiteral("Fantasia"), QStringLiteral("Fantasia"));
    f.texto(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"));
    auto *cep = f.texto(QStringLiteral("Cep"), QStringLiteral("Cep"));
    cep->setMaxLength(8);
    cep->installEventFilter(this);
    auto *rua = botao(corpo, "BitBtn_Rua", QStringLiteral("..."));
    f.poe(QString(), rua);
    f.texto(QStringLiteral("TipoDeEndereco"), QStringLiteral("Tipo"));
    f.texto(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    f.texto(QStringLiteral("Numero"), QStringLiteral("Número"))->installEventFilter(this);
    f.texto(QStringLiteral("Bairro"), QStringLiteral("Bairro"));
    f.texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"))->installEventFilter(this);
    auto *cidade = botao(corpo, "BitBtn_Cidade", QStringLiteral("..."));
    cidade->setToolTip(QStringLiteral("Pesquisa Cidade por Nome da Cidade"));
    f.poe(QString(), cidade);
    poeUfEClassificacao(f, corpo, m_licenca, this);
    auto *contatoNome = new cv::ui::DBEdit(corpo);
    contatoNome->setObjectName(QStringLiteral("DBEdit_ContatoNome"));
    contatoNome->setUpperCase(true);
    contatoNome->setDataField(ClientDataSet_Contato, QStringLiteral("Nome"));
    f.poe(QStringLiteral("Contato"), contatoNome);
    auto *contato = new cv::ui::DBEdit(corpo);
    contato->setObjectName(QStringLiteral("DBEdit_Contato"));
    contato->setEditMask(QStringLiteral("(99)9999-9999;1;_"));
    contato->setDataField(ClientDataSet_Contato, QStringLiteral("Contato"));
    f.poe(QStringLiteral("Fone"), contato);

    auto *barra = new QHBoxLayout;
    // The object names are what liga and ajustaBotoes search for, so a renamed button has to be
    // renamed there as well.
    for (auto [nome, texto] : {std::pair{"BitBtn_Anterior", "F9"}, {"BitBtn_Proximo", "F10"}, {"BitBtn_Ultimo", "Ultimo"},
                               {"BitBtn_Novo", "&Novo F5 "}, {"BitBtn_Deletar", "&Deletar  F8 "}, {"BitBtn_Gravar", "&Gravar F6 "},
                               {"BitBtn_Cancelar", "&Cancelar F7 "}, {"BitBtn_Ok", "OK"}, {"BitBtn_Fechar", "Cancelar"}})
        barra->addWidget(botao(this, nome, QString::fromUtf8(texto)));
    v->addLayout(barra);
    const auto liga = [this](const char *nome, auto slot) {
        connect(findChild<QPushButton *>(QString::fromLatin1(nome)), &QPushButton::clicked, this, slot);
    };
    liga("BitBtn_Anterior", [this] { ClientDataSet_Cliente->prior(); });
    liga("BitBtn_Proximo", [this] { ClientDataSet_Cliente->next(); });
    liga("BitBtn_Ultimo", [this] { ClientDataSet_Cliente->last(); });
    liga("BitBtn_Novo", [this] { ClientDataSet_Cliente->append(); });
    liga("BitBtn_Deletar", [this] {
        if (!ClientDataSet_Cliente->isEmpty() && ui::askYesNo(QStringLiteral("Deseja excluir esse registro?")))
            ClientDataSet_Cliente->remove();
    });
    liga("BitBtn_Gravar", [this] { BitBtn_GravarClick(); });
    liga("BitBtn_Cancelar", [this] { reject(); });
    liga("BitBtn_Ok", [this] { BitBtn_OkClick(); });
    liga("BitBtn_Fechar", [this] { reject(); });
    liga("BitBtn_Rua", [this] { BitBtn_RuaClick(); });
    liga("BitBtn_Cidade", [this] { BitBtn_CidadeClick(); });
    // ajustaBotoes looks at the client and at the contact, so a state change of either one has to
    // call it.
    connect(ds, &ClientDataSet::stateChanged, this, [this] { ajustaBotoes(); });
    connect(ClientDataSet_Contato, &ClientDataSet::stateChanged, this, [this] { ajustaBotoes(); });

    // A choice counts when the look-up filled the postcode or the street. A street without
    // postcode is accepted; with both blank the result is false and BitBtn_RuaClick changes
    // nothing.
    consultaRua = [](QString &tipo, QString &r, QString &bairro, QString &cidade, QString &uf, QString &cep) {
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, r, bairro, cidade, uf, cep);
        return !cep.trimmed().isEmpty() || !r.trimmed().isEmpty();
    };
    consultaCidade = [](QString &c, QString &uf) {
        shell::TForm_CidadeCon::SelecionaCidade(c, uf);
        return !c.trimmed().isEmpty();
    };
    ajustaBotoes();
}

QString TForm_ClienteBasicoCadastro::valor(const char *campo) const
{
    return ClientDataSet_Cliente->fieldByName(QString::fromLatin1(campo))->asString();
}

void TForm_ClienteBasicoCadastro::poe(const char *campo, const QVariant &v)
{
    ClientDataSet_Cliente->fieldByName(QString::fromLatin1(campo))->setValue(v);
}

void TForm_ClienteBasicoCadastro::ajustaBotoes()
{
    // An open edit in either set blocks OK and "Cancelar", so the dialog is not closed by them
    // with half-entered data. "&Cancelar F7 " stays available and drops the edit by rejecting the
    // dialog.
    const bool editando = ClientDataSet_Cliente->isEditing() || ClientDataSet_Contato->isEditing();
    if (auto *ok = findChild<QPushButton *>(QStringLiteral("BitBtn_Ok")))
        ok->setEnabled(!ClientDataSet_Cliente->isEmpty() && !editando);
    if (auto *c = findChild<QPushButton *>(QStringLiteral("BitBtn_Fechar")))
        c->setEnabled(!editando);
}

void TForm_ClienteBasicoCadastro::mostra()
{
    auto *e = findChild<cv::ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj"));
    // A CPF such as 123.456.789-01 has its dash at index 11, while a CNPJ such as
    // 12.345.678/0001-95 has a digit there. The size test comes first because at() needs a valid
    // index.
    if (e && Cnpj.size() >= 12 && Cnpj.at(11) == u'-')
        e->setEditMask(QString::fromLatin1(MascaraCpf));
    // Any other text in Modo takes the insert branch; there is no check for "Inclusão" itself.
    if (Modo == u"Alteração") {
        leCliente(Cnpj);
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Fantasia")))
            w->setFocus();
    } else {
        // This insert may be short-lived: when the given key is already on file, Edit_CnpjExit
        // drops the new row and loads the stored client. The key must be in the row before that
        // call, which reads it from there.
        ClientDataSet_Cliente->append();
        poe("Cnpj", Cnpj);
        ClientDataSet_Contato->append();
        // the key as given runs through the key rules, as when its field is left
        Edit_CnpjExit();
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Inscricao")))
            w->setFocus();
    }
    ajustaBotoes();
}

void TForm_ClienteBasicoCadastro::leCliente(const QString &cnpj)
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    // A pending insert or edit is dropped before the set is closed and given its new command. The
    // key is compared by equality, so it has to be written the way it is stored.
    ds->cancel();
    ds->close();
    ds->setCommandText(kColunas + QStringLiteral("where Cnpj=:Cnpj"));
    ds->setParam(QStringLiteral("Cnpj"), cnpj);
    ds->open();
    // a client without contact gets one when its name or number is typed; until then it is only shown
}

bool TForm_ClienteBasicoCadastro::eventFilter(QObject *watched, QEvent *event)
{
    // The mask is taken off while the key box has the focus; Edit_CnpjExit puts back the one that
    // fits the length of the key.
    if (event->type() == QEvent::FocusIn && watched->objectName() == u"DBEdit_Cnpj")
        static_cast<cv::ui::DBEdit *>(watched)->setEditMask(QString());
    // a list opening its popup (the focus may move more than once while it stays open) or a message
    // box taking the window is not the user leaving the box
    const auto motivo = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent *>(event)->reason() : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusOut && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason
        && !QApplication::activePopupWidget()) {
        const QString n = watched->objectName();
        // The exit routines read the field and not the box, so the typed text has to reach the
        // field first.
        if (auto *c = cv::ui::DataControl::of(qobject_cast<QWidget *>(watched)))
            c->commit();
        // City and state are checked together, and just when both are filled, so leaving the first
        // of them on a new row gives no message. Leaving the classification, the last box of the
        // address part, saves a row in edit.
        if (n == u"DBEdit_Cnpj")
            Edit_CnpjExit();
        else if (n == u"DBEdit_Inscricao")
            Edit_InscricaoExit();
        else if (n == u"DBEdit_Cep")
            Edit_CepExit();
        else if (n == u"DBEdit_Numero")
            Edit_NumeroExit();
        else if ((n == u"DBEdit_Cidade" || n == u"DBComboBox_Uf") && !valor("Cidade").trimmed().isEmpty() && !valor("Uf").trimmed().isEmpty())
            cidadeExiste();
        else if (n == u"DBComboBox_ClassificacaoFiscal" && ClientDataSet_Cliente->isEditing())
            BitBtn_GravarClick();
    }
    // The event is passed on in every case, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void TForm_ClienteBasicoCadastro::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: ClientDataSet_Cliente->append(); return;
    case Qt::Key_F6: BitBtn_GravarClick(); return;
    case Qt::Key_F7: reject(); return;
    case Qt::Key_F9: ClientDataSet_Cliente->prior(); return;
    case Qt::Key_F10: ClientDataSet_Cliente->next(); return;
    // Escape is swallowed while the client is in edit, because QDialog would close and lose the
    // entry. F7 has no such guard.
    case Qt::Key_Escape:
        if (!ClientDataSet_Cliente->isEditing())
            reject();
        return;
    case Qt::Key_K:
        if (capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

void TForm_ClienteBasicoCadastro::Edit_CnpjExit()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing())
        return;
    // From here on the normalised key is used for the mask, the check and the query, and it
    // replaces the typed one in the row. A length of 14 means a CPF with its punctuation; other
    // lengths get the CNPJ mask.
    const QString chave = ChaveDoCadastroBasico(valor("Cnpj"));
    if (auto *e = findChild<cv::ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj")))
        e->setEditMask(QString::fromLatin1(chave.size() == 14 ? MascaraCpf : MascaraCnpj));
    if (valor("Cnpj") != chave)
        poe("Cnpj", chave);
    // The digits are checked when the caller asked for it and the branch setting is exactly "NAO".
    // A refused key stays in the row for correction, and the search for an existing client is
    // skipped.
    if (ValidaCnpj && shell::Config().AceitaCnpjErrado.trimmed() == u"NAO" && !shell::ValidaCnpjCpf(chave)) {
        ui::showMessage(QStringLiteral("Cnpj/Cpf do Remetente não é válido!"));
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Cnpj")))
            w->setFocus();
        return;
    }
    // A row being edited would find itself in the query below, so the search is limited to
    // inserts.
    if (ds->state() != DataSetState::Insert)
        return;
    if (!consulta(m_coleta, QStringLiteral("Select Cnpj From CLIENTE where Cnpj = :Cnpj "), {Param{QStringLiteral("Cnpj"), chave}}).rows.isEmpty()) {
        leCliente(chave);
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Fantasia")))
            w->setFocus();
    }
}

void TForm_ClienteBasicoCadastro::Edit_InscricaoExit()
{
    isentaInscricaoVazia(*ClientDataSet_Cliente);
}

void TForm_ClienteBasicoCadastro::Edit_CepExit()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing() || valor("Cep").trimmed().isEmpty())
        return;
    data::Row row;
    // An unknown postcode leaves the typed address as it is.
    if (!logradouroDoCep(m_licenca, valor("Cep").trimmed(), row))
        return;
    // The look-up row holds state, city, district, street type, street and postcode in places 0 to
    // 5. The house number is not part of it and stays untouched.
    poe("TipoDeEndereco", row.value(3));
    poe("Endereco", row.value(4));
    poe("Bairro", row.value(2));
    poe("Cidade", row.value(1));
    poe("Uf", row.value(0));
    ClientDataSet *end = ClientDataSet_Endereco;
    // The pickup address receives the same values and is posted right here, because
    // BitBtn_GravarClick looks for open edits in the client and contact sets and not in this one.
    editaEndereco(*end);
    end->fieldByName(QStringLiteral("Cep"))->setValue(row.value(5));
    end->fieldByName(QStringLiteral("TipoDeEndereco"))->setValue(row.value(3));
    end->fieldByName(QStringLiteral("Endereco"))->setValue(row.value(4));
    end->fieldByName(QStringLiteral("Bairro"))->setValue(row.value(2));
    end->fieldByName(QStringLiteral("Cidade"))->setValue(row.value(1));
    end->fieldByName(QStringLiteral("Uf"))->setValue(row.value(0));
    end->post();
}

bool TForm_ClienteBasicoCadastro::Edit_NumeroExit()
{
    if (!valor("Numero").trimmed().isEmpty())
        return true;
    ui::showMessage(QStringLiteral("Digite o Numero do Endereço do Cliente...!"));
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Numero")))
        w->setFocus();
    return false;
}

bool TForm_ClienteBasicoCadastro::cidadeExiste()
{
    // Both values are matched exactly as they stand in the row, so a different spelling of the
    // city counts as not found.
    const bool achou = !consulta(m_licenca, QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1"),
                                 {Param{QStringLiteral("P0"), valor("Uf")}, Param{QStringLiteral("P1"), valor("Cidade")}})
                            .rows.isEmpty();
    if (!achou)
        ui::showMessage(QStringLiteral("Cidade não localizada"));
    return achou;
}

void TForm_ClienteBasicoCadastro::BitBtn_RuaClick()
{
    if (!ClientDataSet_Cliente->isEditing())
        return;
    QString tipo, rua, bairro, cidade, uf, cep;
    if (!consultaRua(tipo, rua, bairro, cidade, uf, cep))
        return;
    // All six values are written, also those the look-up left empty, so that the address is not a
    // mixture of two streets. The house number is kept.
    poe("Cep", cep);
    poe("TipoDeEndereco", tipo);
    poe("Endereco", rua);
    poe("Bairro", bairro);
    poe("Cidade", cidade);
    poe("Uf", uf);
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBComboBox_ClassificacaoFiscal")))
        w->setFocus();
}

void TForm_ClienteBasicoCadastro::BitBtn_CidadeClick()
{
    if (!poeCidadeEscolhida(*ClientDataSet_Cliente, consultaCidade))
        return;
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBComboBox_ClassificacaoFiscal")))
        w->setFocus();
}

void TForm_ClienteBasicoCadastro::BitBtn_GravarClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    // F6 saves without moving the focus, so the text of the current box would otherwise be missing
    // from the row.
    cv::ui::commitDataControls(this);
    // An open contact alone is reason enough to go on, as is a client change that was posted but
    // not yet applied.
    if (!ds->isEditing() && ds->changeCount() == 0 && !ClientDataSet_Contato->isEditing())
        return;
    // The empty places are payment condition, charging, billing group and route number, which this
    // dialog does not edit. The rules may change g, which is why the state registration is
    // compared with it afterwards.
    ClienteGravacao g{valor("Cnpj"), valor("Inscricao"), valor("Uf"), {}, {}, {}, valor("ClassificacaoFiscal"), {}};
    const ResultadoGravacao r = RegrasDeGravacaoBasica(g, ValidaCnpj, shell::Config().AceitaCnpjErrado);
    if (!r.gravar) {
        ui::showMessage(r.mensagem);
        const char *prefixo = r.campo == u"ClassificacaoFiscal" ? "DBComboBox_" : "DBEdit_";
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(prefixo) + r.campo))
            w->setFocus();
        return;
    }
    // The row may be at rest when just the contact was edited or a change is waiting to be
    // applied; the writes below need it in edit.
    if (!ds->isEditing())
        ds->edit();
    if (valor("Inscricao") != g.inscricao)
        poe("Inscricao", g.inscricao);
    // Builds the billing names from the address names, as in "Cob" + "Cep" = CobCep. Each save
    // overwrites the billing address with the main one.
    for (const char *c : {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        poe(QByteArray("Cob").append(c).constData(), ds->fieldByName(QString::fromLatin1(c))->value());
    // An unknown city stops the save before anything is posted, and the row remains in edit so
    // that the name can be corrected.
    if (!cidadeExiste())
        return;
    // a contact without a number is no contact: its key would be empty
    ClientDataSet *con = ClientDataSet_Contato;
    if (con->isEditing()) {
        if (shell::SoNumeros(con->fieldByName(QStringLiteral("Contato"))->asString()).isEmpty())
            con->cancel();
        else {
            // The key is set now because it may have been normalised or changed since the contact
            // row was appended.
            con->fieldByName(QStringLiteral("Cnpj"))->setValue(valor("Cnpj"));
            con->post();
        }
    }
    try {
        // The dialog closes just when post and applyUpdates both succeed. A positive error count
        // or an exception keeps it open, with the entry still there for another try.
        ds->post();
        if (ds->applyUpdates(0) > 0)
            return;
    } catch (const data::SilentAbort &) {
        return;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    resultado.clear();
    accept();
}

void TForm_ClienteBasicoCadastro::BitBtn_OkClick()
{
    // Repeats the condition of the button, so a direct call cannot return the key of a row that is
    // still being edited.
    if (ClientDataSet_Cliente->isEmpty() || ClientDataSet_Cliente->isEditing())
        return;
    resultado = valor("Cnpj").trimmed();
    accept();
}

} // namespace cv::registers
