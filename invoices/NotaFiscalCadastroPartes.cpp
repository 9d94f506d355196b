// The invoice entry's parties (sender, recipient, consignee and payer) and its invoice rows
// typed one after the other or read from the NF-e access key.
#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/RegrasDaNota.h"
#include "pickups/ClienteColeta.h"
#include "pickups/ConsultaClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteBasico.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::invoices {

using data::ClientDataSet;
namespace q = consulta;

namespace {

QString u8Partes(const char *t) { return QString::fromUtf8(t); }

// The current row's value, also of a row being inserted.
QString valorDaParte(const ClientDataSet *ds, const char *nome)
{
    if (!ds->active())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// Throughout this unit the dataset must already be in edit or insert when this is called. The
// field is dereferenced unchecked, so a misspelt name is not forgiven here as it is in
// valorDaParte, which reads a missing field as an empty string.
void poeNaParte(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QLatin1String(nome))->setValue(v); }

// Reopens a dataset on new text. The old parameters are dropped before the text changes, so one
// search cannot leave its parameter behind for the next. An empty parameter name means the
// condition takes none, and the value is then ignored.
void abreParte(ClientDataSet *ds, const QString &sql, const QString &parametro, const QString &valor)
{
    ds->close();
    ds->params().clear();
    ds->setCommandText(sql);
    if (!parametro.isEmpty())
        ds->setParam(parametro, valor);
    ds->open();
}

} // namespace

// The key is read by our own code (leChaveDeAcesso), linked into the program: nothing has to be
// installed beside it, so it is always there once registered.
void instalaLeitorDeChaveNFe()
{
    setBibliotecaNFeDisponivel([] { return true; });
}

// What differs between the two searches that share pesquisaDaParte. It is filled by position, so a
// field moved or added here must be moved or added in both Exit handlers too. It owns nothing: the
// widgets and datasets belong to the form.
struct TForm_NotaFiscalCadastro::TextosDaParte {
    bool remetente;
    ui::MaskEdit *edit;
    QComboBox *tipo;
    ClientDataSet *ds;
    // UTF-8 literals, converted with u8Partes when shown. ieInvalida is followed directly by the
    // state code, hence the space at the end of both its texts.
    const char *selecao, *invalido, *naoEncontrado, *inclusao, *ieInvalida, *consultando;
};

// --- the client windows, replaceable in tests ---------------------------------------------------

QString TForm_NotaFiscalCadastro::cadastra(const QString &modo, const QString &cnpj, const QString &titulo, const QString &tipo)
{
    const QString contato = QStringLiteral("TELEFONE DE COMERCIAL");
    // The replacement wins when one is set, otherwise the real window opens. Both receive the same
    // arguments and give back the client's Cnpj, which is what the searches are reopened with.
    return cadastraCliente ? cadastraCliente(modo, cnpj, contato, titulo, tipo)
                           : pickups::CadastraClienteDaColeta(modo, cnpj, contato, titulo, tipo);
}

QString TForm_NotaFiscalCadastro::altera(const QString &cnpj, const QString &titulo)
{
    return alteraCliente ? alteraCliente(cnpj, titulo)
                         : registers::CadastraClienteBasico(u8Partes("Alteração"), cnpj, QString(), titulo, false);
}

// --- sender and recipient ------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::MaskEdit_RemetenteExit()
{
    // The combo decides how the text in the edit is understood (Cnpj, client code and so on), so
    // both go along with the dataset the result is left in.
    pesquisaDaParte({true, MaskEdit_Remetente, ComboBox_Remetente, ClientDataSet_Remetente, q::SelecaoDoRemetente,
                     "Cnpj/Cpf do Remetente não é válido!", "Remetente não Encontrado, Incluir agora ?", "Inclusão de Remetente",
                     "Inscrição Estadual do Remetente é inválida para o Estado ", "Consultando Remetente"});
}

void TForm_NotaFiscalCadastro::MaskEdit_DestinatarioExit()
{
    pesquisaDaParte({false, MaskEdit_Destinatario, ComboBox_Destinatario, ClientDataSet_Destinatario, q::SelecaoDoDestinatario,
                     "Cnpj/Cpf do Destinatário não é válido!", "Destinatario não Encontrado, Incluir agora ?",
                     "Inclusão de Destinatário", "Inscrição Estadual do Destinatário é inválida para o Estado ",
                     "Consultando Destinatário"});
}

// Searches the typed text, lets the user add or pick a client, checks it, and only then writes it
// to the CT-e row. True means the party was accepted and the focus moved on. False covers both
// nothing to do and a refusal.
bool TForm_NotaFiscalCadastro::pesquisaDaParte(const TextosDaParte &p)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    const shell::TConfig &cfg = shell::Config();
    QString texto = p.edit->value();
    // A blank field or a row that is not being edited is no error: the focus is left alone, so the
    // typist can pass through.
    if (!c->isEditing() || shell::MascaraCnpjVazia(texto))
        return false;
    // Refusals go through here, so that the typist is put back on the field that has to be
    // corrected.
    auto volta = [&p] {
        p.edit->setFocus();
        return false;
    };
    if (!shell::ValidaTextoDePesquisa(texto))
        return volta();
    const TipoDeParte tipo = tipoDeParte(p.tipo->currentText());
    // The text may be rewritten for the kind of search chosen. The mask is changed before the
    // rewritten value is put in, and texto follows it, because the search, the windows and the
    // last-used value below all work from texto.
    const QString refeito = textoDaParte(tipo, texto);
    if (refeito != texto) {
        p.edit->setEditMask(QString::fromLatin1(ui::masks::Cpf));
        p.edit->setValue(refeito);
        texto = refeito;
    }
    // The check digits depend on both the kind of search and the setting, since a name or a code
    // has none to check.
    if (confereDigitosDaParte(tipo, cfg.AceitaCnpjErrado) && !shell::ValidaCnpjCpf(texto.trimmed())) {
        ui::showMessage(u8Partes(p.invalido));
        return volta();
    }

    // The condition is appended to this text, here and in porCnpj, so the selection must end
    // before its where clause.
    const QString selecao = QString::fromUtf8(p.selecao);
    const CondicaoDaParte condicao = condicaoDaParte(tipo, texto);
    // The client code reads every client: two rows are enough to know the chooser must open,
    // where the whole register is paged through.
    const bool todos = tipo == TipoDeParte::CodigoDoCliente;
    // These limits hold for this one opening. They are put back to -1 and true on success and on
    // failure alike, because the same dataset is reopened by Cnpj afterwards and must then fetch
    // normally.
    p.ds->setPacketRecords(todos ? 2 : -1);
    p.ds->setFetchOnDemand(!todos);
    try {
        abreParte(p.ds, selecao + condicao.condicao, condicao.parametro, condicao.valor);
    } catch (...) {
        p.ds->setPacketRecords(-1);
        p.ds->setFetchOnDemand(true);
        throw;
    }
    p.ds->setPacketRecords(-1);
    p.ds->setFetchOnDemand(true);
    // Narrows the dataset to one client. What a window returns is not tested for being empty: it
    // is searched like any other value, and the isEmpty tests further down deal with a search that
    // finds nothing.
    auto porCnpj = [&](const QString &cnpj) { abreParte(p.ds, selecao + QStringLiteral("where Cnpj=:Cnpj"), QStringLiteral("Cnpj"), cnpj); };

    if (p.ds->isEmpty()) {
        // Answering no leaves the dataset empty, which the sender and the recipient treat
        // differently below. The checks in the other branch are for clients that were already
        // registered.
        if (ui::askYesNo(u8Partes(p.naoEncontrado)))
            porCnpj(cadastra(u8Partes("Inclusão"), texto.trimmed(), u8Partes(p.inclusao), p.tipo->currentText().toUpper()));
    } else {
        // Several matches: the user picks one first, and the checks are made on that client.
        if (p.ds->recordCount() > 1 || p.ds->hasMoreRows())
            porCnpj(escolheCliente ? escolheCliente(p.tipo->currentText().toUpper(), texto.trimmed(), u8Partes(p.consultando))
                                   : pickups::PesquisaClienteDaColeta(p.tipo->currentText().toUpper(), texto.trimmed(),
                                                                      u8Partes(p.consultando), QStringLiteral("NAO"),
                                                                      QStringLiteral("NAO")));
        // Tested again because the chooser may have reopened the dataset without a match. The
        // registration, state and active flag must be read after that choice, not from the first
        // of several matches.
        if (!p.ds->isEmpty()) {
            const QString inscricao = valorDaParte(p.ds, "Inscricao");
            const QString uf = valorDaParte(p.ds, "Uf").trimmed();
            // Only the digits of the registration are compared with the state's rule, and a result
            // of 1 is the one taken as invalid.
            if (confereInscricaoDaParte(inscricao, cfg.AceitaIEErrada) &&
                shell::ConsisteInscricaoEstadual(shell::ExtraiDigitos(inscricao).trimmed(), uf) == 1) {
                ui::messageBox(u8Partes(p.ieInvalida) + uf, QString(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
                return volta();
            }
            // Anything but SIM refuses the client, a blank or null flag included. Like the refusal
            // above, this returns before the CT-e row is touched, so the earlier party stays in
            // it.
            if (valorDaParte(p.ds, "Ativo").trimmed() != QLatin1String("SIM")) {
                ui::showMessage(u8Partes("Este Cliente não esta Ativo no Sistema!"));
                return volta();
            }
        }
    }

    if (p.remetente) {
        // A sender is compulsory: without one nothing is written, the labels are redrawn from the
        // empty dataset and the typist stays on the field.
        if (p.ds->isEmpty()) {
            mostraPartes();
            return volta();
        }
        // Taken from the client found, not from the typed text, which may be a code or a name.
        const QString cnpj = valorDaParte(p.ds, "Cnpj");
        poeNaParte(c, "CnpjRemetente", cnpj);
        // An optional hook, called once the new CnpjRemetente is in the row.
        if (geraLocalDeColeta)
            geraLocalDeColeta();
        // The text as searched, not the Cnpj found, cut to 20 characters.
        UltimoRemetente = texto.left(20);
        MaskEdit_Destinatario->setFocus();
        ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
        // every invoice is the sender's; the last row stays in edit as the typist left it
        for (int i = 1; i <= nf->recordCount(); ++i) {
            nf->setRecNo(i);
            nf->edit();
            // Record numbers start at 1. With three invoices, rows 1 and 2 are edited and posted
            // and row 3 is edited but not posted; with none the loop does not run.
            poeNaParte(nf, "Cnpj", cnpj);
            if (i < nf->recordCount())
                nf->post();
        }
        mostraPartes();
        return true;
    }

    // The recipient is written whatever was found, as the delivery place is.
    poeNaParte(c, "CnpjDestinatario", p.ds->isEmpty() ? QVariant() : QVariant(valorDaParte(p.ds, "Cnpj")));
    if (geraLocalDeEntrega)
        geraLocalDeEntrega();
    UltimoDestinatario = texto.left(20);
    mostraPartes();
    // Asked only while the CT-e row is still in edit. By now the recipient is already written, so
    // answering no does not undo it: it only keeps the focus from moving on to the next button,
    // and returns it to the field when the search was by Cnpj.
    if (c->isEditing() && valorDaParte(ClientDataSet_Remetente, "Cnpj").trimmed() == valorDaParte(p.ds, "Cnpj").trimmed() &&
        !ui::askYesNo(u8Partes("CNPJ do Remetente é Identico ao do Destinatário, Deseja Continuar assim mesmo?"))) {
        if (tipo == TipoDeParte::Cnpj)
            p.edit->setFocus();
        return false;
    }
    BitBtn_Pagina->setFocus();
    return true;
}

void TForm_NotaFiscalCadastro::ComboBox_RemetenteExit() { MaskEdit_Remetente->setFocus(); }

void TForm_NotaFiscalCadastro::ComboBox_DestinatarioExit()
{
    // The recipient's text is cleared each time the combo is left, even if the kind of search was
    // not changed, so a text typed for one kind is not searched as another.
    MaskEdit_Destinatario->setValue(QString());
    MaskEdit_Destinatario->setFocus();
}

// Redraws the four labels from whatever the datasets hold now, so it has to run after each
// reopening. A closed or empty dataset gives a blank label.
void TForm_NotaFiscalCadastro::mostraPartes()
{
    auto parte = [this](ClientDataSet *ds) {
        if (!ds->active() || ds->isEmpty())
            return QString();
        // The six values go in with a single arg call, which substitutes them in one pass: a
        // percent sign followed by a digit in a client's name or address is kept as text. Chained
        // calls would replace it.
        return QStringLiteral("%1 - %2\n%3, %4 - %5/%6")
            .arg(valorDaParte(ds, "Cnpj").trimmed(), valorDaParte(ds, "RazaoSocial").trimmed(), valorDaParte(ds, "Endereco").trimmed(),
                 valorDaParte(ds, "Numero").trimmed(), valorDaParte(ds, "Cidade").trimmed(), valorDaParte(ds, "Uf").trimmed());
    };
    Label_RemetenteDados->setText(parte(ClientDataSet_Remetente));
    Label_DestinatarioDados->setText(parte(ClientDataSet_Destinatario));
    Label_PagadorNome->setText(valorDaParte(ClientDataSet_ResponsavelPeloFrete, "RazaoSocial").trimmed());
    Label_Consignatario->setText(valorDaParte(ClientDataSet_Consignatario, "RazaoSocial").trimmed());
}

// --- changing a party in the client register ------------------------------------------------------

void TForm_NotaFiscalCadastro::AlterarRemetente()
{
    if (ClientDataSet_Remetente->active() && !ClientDataSet_Remetente->isEmpty()) {
        const QString cnpj = altera(valorDaParte(ClientDataSet_Remetente, "Cnpj"), QStringLiteral("Consulta Remetente"));
        // An empty answer leaves the loaded sender as it is. Otherwise the dataset is read again
        // by the returned Cnpj, so that the labels show the changed register. The CT-e row itself
        // is not written here.
        if (!cnpj.isEmpty()) {
            reabre(ClientDataSet_Remetente, q::Remetente, {cnpj});
            mostraPartes();
        }
    }
    MaskEdit_Remetente->setFocus();
}

void TForm_NotaFiscalCadastro::AlterarDestinatario()
{
    if (ClientDataSet_Destinatario->active() && !ClientDataSet_Destinatario->isEmpty()) {
        const QString cnpj = altera(valorDaParte(ClientDataSet_Destinatario, "Cnpj"), u8Partes("Consulta Destinatário"));
        // As with the sender, only the dataset and the labels are refreshed, and only when a Cnpj
        // came back.
        if (!cnpj.isEmpty()) {
            reabre(ClientDataSet_Destinatario, q::Destinatario, {cnpj});
            mostraPartes();
        }
    }
    MaskEdit_Destinatario->setFocus();
}

void TForm_NotaFiscalCadastro::AlterarConsignatario()
{
    if (ClientDataSet_Destinatario->active() && !ClientDataSet_Destinatario->isEmpty()) {
        const QString cnpj =
            altera(valorDaParte(ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete"), u8Partes("Consulta Consignatário"));
        if (!cnpj.isEmpty()) {
            reabre(ClientDataSet_Consignatario, q::Consignatario, {cnpj});
            mostraPartes();
        }
    }
    MaskEdit_Destinatario->setFocus();
}

void TForm_NotaFiscalCadastro::BitBtn_ConsignatarioClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // With a consignee already in the CT-e the client window opens in consultation mode. Without
    // one, the chooser opens searching by FANTASIA, through the replacement if one is set.
    const QString cnpj = !valorDaParte(c, "CnpjConsignatario").trimmed().isEmpty()
                             ? cadastra(QStringLiteral("Consulta"), QString(), u8Partes("Consulta de Consignatário"), QStringLiteral("CNPJ"))
                         : consultaCliente ? consultaCliente(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consultando Consignatario"))
                                           : shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(),
                                                                          QStringLiteral("Consultando Consignatario"));
    // Nothing chosen: the consignee, the payer and the focus all stay as they were.
    if (cnpj.isEmpty())
        return;
    // The digits are checked only when the setting is exactly NAO. This comes before the datasets
    // are reopened, so a refused number changes nothing.
    if (shell::Config().AceitaCnpjErrado == QLatin1String("NAO") && !shell::ValidaCnpjCpf(cnpj.trimmed())) {
        ui::showMessage(u8Partes("Cnpj/Cpf do Consignatário não é válido!"));
        BitBtn_Consignatario->setFocus();
        return;
    }
    reabre(ClientDataSet_Consignatario, q::Consignatario, {cnpj});
    // A row merely being browsed is put in edit so that the choice can be stored. If the CT-e
    // dataset is closed or empty, the consignee is loaded and shown but not written.
    if (!c->isEditing() && c->active() && !c->isEmpty())
        c->edit();
    if (c->isEditing()) {
        poeNaParte(c, "CnpjConsignatario", cnpj);
        // The consignee also becomes the payer of the freight, and the payer's dataset is reopened
        // with the same Cnpj so that both labels agree with the row.
        poeNaParte(c, "CnpjResponsavelPeloFrete", cnpj);
        reabre(ClientDataSet_ResponsavelPeloFrete, q::ResponsavelPeloFrete, {cnpj});
    }
    mostraPartes();
    BitBtn_LocalDeSaida->setFocus();
}

// --- invoice rows ----------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::defaultsDaNota(ClientDataSet &nf)
{
    // A CT-e already sent stops here, before any default is written to the row.
    if (m_travado) {
        ui::showMessage(u8Partes("CT-e já enviado ao SEFAZ não pode mais ser alterado!"));
        return;
    }
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // NFST needs all three: manual numbering, an installation that uses it, and a pickup place
    // equal to the place the freight is calculated to. Failing any one, the series is UNI.
    const bool nfst = ModoNumeroManual && instalacao::notaNfstNaMesmaCidade(shell::Config()) &&
                      valorDaParte(c, "LocalDeColeta") == valorDaParte(c, "CalculadoAte");
    poeNaParte(&nf, "SerieDaNota", nfst ? QStringLiteral("NFST") : QStringLiteral("UNI"));
    poeNaParte(&nf, "Unidades", 0);
    poeNaParte(&nf, "QuantidadeDePalete", 0);
    poeNaParte(&nf, "MinutaGerada", QStringLiteral("NAO"));
    // Copied from the CT-e at this moment. Both values are also search keys in notaRepetida, and
    // pesquisaDaParte rewrites the Cnpj of the rows if the sender is changed later.
    poeNaParte(&nf, "Cnpj", valorDaParte(c, "CnpjRemetente"));
    poeNaParte(&nf, "Servico", valorDaParte(c, "Servico"));
}

void TForm_NotaFiscalCadastro::novaNota()
{
    try {
        // Text still pending in the controls is handed to the dataset before the new row is
        // opened. A silent abort ends the attempt without a word, while a dataset error is shown.
        ui::commitDataControls(DBEdit_NotaFiscal->parentWidget());
        ClientDataSet_CnhNotaFiscal->append();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_NotaFiscalCadastro::fimDasNotas()
{
    // Drops the changes to the current row, so the blank row that follows the last invoice is not
    // saved.
    ClientDataSet_CnhNotaFiscal->cancel();
    DBComboBox_CifFob->setFocus();
}

void TForm_NotaFiscalCadastro::DBEdit_NotaFiscalExit()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    try {
        // The checks below read the field, not the control, so the typed text has to reach it
        // first. A failure here is swallowed and the field is judged with what it holds.
        ui::commitDataControls(DBEdit_NotaFiscal);
    } catch (const std::exception &) {
    }
    if (!nf->isEditing())
        return;
    const QString texto = valorDaParte(nf, "NotaFiscal");
    // A blank number is how the typist says there are no more invoices.
    if (texto.trimmed().isEmpty()) {
        fimDasNotas();
        return;
    }
    try {
        // The number is stored back in the form numeroDaNota gives it. Text that cannot be
        // converted cancels the whole row, not just this field.
        poeNaParte(nf, "NotaFiscal", numeroDaNota(texto));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8Partes("Favor Utilizar somente Números para este Campo..."));
        nf->cancel();
        return;
    }
    if (!instalacao::semAvisoDeNotaRepetida(shell::Config()))
        notaRepetida();
}

void TForm_NotaFiscalCadastro::notaRepetida()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    ClientDataSet *existe = ClientDataSet_ExisteNf;
    existe->close();
    existe->setCommandText(QString::fromUtf8(q::ExisteNf));
    // The parameters carry the same names as the row's fields, so the query and the dataset must
    // keep these four names in step.
    for (const char *nome : {"Cnpj", "Servico", "NotaFiscal", "SerieDaNota"})
        existe->setParam(QLatin1String(nome), valorDaParte(nf, nome));
    existe->open();
    if (existe->isEmpty())
        return;
    // Only the first match is judged, even if the query returns several.
    existe->first();
    const AvisoDeNotaRepetida aviso =
        avisoDeNotaRepetida({valorDaParte(existe, "FilialLancamento"), valorDaParte(existe, "Controle"),
                             valorDaParte(existe, "Conhecimento"), valorDaParte(existe, "SerieDaNota"),
                             valorDaParte(existe, "Servico"), valorDaParte(existe, "SituacaoDaImpressaoDoCtrc")});
    // A match may still call for no warning, and the number then passes quietly. When there is
    // one, it only informs and moves the focus: the row keeps its number.
    if (aviso.mensagem.isEmpty())
        return;
    ui::showMessage(aviso.mensagem);
    if (aviso.foco == FocoDoAviso::Servico)
        DBLookupComboBox_Servico->setFocus();
    else
        DBEdit_NotaFiscal->setFocus();
}

void TForm_NotaFiscalCadastro::totalDaNota(const char *campoDoConhecimento, const char *agregado)
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    // Only a saved row being changed is posted here. A row being inserted is still incomplete and
    // stays open until DBEdit_ValorDaNotaExit posts it.
    if (nf->state() != data::DataSetState::Edit)
        return;
    // Posted before the total is read, so that the sum counts the new value: with rows of 10 and
    // 5, changing the 5 to 8 gives 18. Callers must expect the row to be out of edit afterwards.
    nf->post();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        c->edit();
    // A null aggregate is written to the CT-e as 0.
    const QVariant total = nf->aggregateValue(QLatin1String(agregado));
    poeNaParte(c, campoDoConhecimento, total.isNull() ? QVariant(0) : total);
}

void TForm_NotaFiscalCadastro::DBEdit_UnidadesExit()
{
    try {
        ui::commitDataControls(DBEdit_Unidades);
    } catch (const std::exception &) {
    }
    if (!ClientDataSet_CnhNotaFiscal->isEditing())
        return;
    // The control's text is tested, not the field, and the typist is held here until something is
    // typed; a 0 is accepted.
    if (DBEdit_Unidades->value().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Digite as Unidades!"));
        DBEdit_Unidades->setFocus();
        return;
    }
    DBEdit_Peso->setFocus();
}

void TForm_NotaFiscalCadastro::DBEdit_VolumesExit()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    try {
        ui::commitDataControls(DBEdit_Volumes);
    } catch (const std::exception &) {
    }
    if (!nf->isEditing())
        return;
    // With units in use the next stop is the units field, and the rounding and totalling below are
    // skipped.
    if (CheckBox_Unidades->isChecked()) {
        DBEdit_Unidades->setFocus();
        return;
    }
    const double volumes = quantiaDaNota(nf->fieldByName(QStringLiteral("Volumes"))->value());
    // The cast drops the fraction instead of rounding: 12.7 volumes become 12.
    poeNaParte(nf, "Volumes", qint64(volumes));
    totalDaNota("Volumes", "TotalVolumes");
}

// Chooses the next stop from the fields on show. isHidden asks whether the field itself was
// hidden, so it does not depend on the window being visible. The total is brought up to date
// whichever way is taken.
void TForm_NotaFiscalCadastro::DBEdit_PesoExit()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    try {
        ui::commitDataControls(DBEdit_Peso);
    } catch (const std::exception &) {
    }
    if (!nf->isEditing())
        return;
    // with the pallets or the orders shown the weight is left as typed
    if (!DBEdit_QuantidadeDePalete->isHidden())
        DBEdit_QuantidadeDePalete->setFocus();
    else if (!DBEdit_OrdemDeCompraAlternativo->isHidden())
        DBEdit_OrdemDeCompraAlternativo->setFocus();
    else
        poeNaParte(nf, "Peso", quantiaDaNota(nf->fieldByName(QStringLiteral("Peso"))->value()));
    totalDaNota("Peso", "TotalPeso");
}

void TForm_NotaFiscalCadastro::DBEdit_ValorDaNotaExit()
{
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    try {
        ui::commitDataControls(DBEdit_ValorDaNota);
    } catch (const std::exception &) {
    }
    if (!nf->isEditing())
        return;
    poeNaParte(nf, "ValorDaNota", quantiaDaNota(nf->fieldByName(QStringLiteral("ValorDaNota"))->value()));
    try {
        totalDaNota("ValorDaNota", "TotalDaNota");
        // A changed row was already posted by totalDaNota, whereas a new one is still open and is
        // posted here. Either way the next row is then started, which lets invoices be typed one
        // after the other.
        if (nf->isEditing())
            nf->post();
        nf->append();
        DBEdit_NotaFiscal->setFocus();
    } catch (const std::exception &) {
        // the typist goes on from where the row stopped
    }
}

void TForm_NotaFiscalCadastro::DBEdit_DANFEChange()
{
    const QString chave = DBEdit_DANFE->value();
    // Runs at each change of the text. Until a number can be read from the key there is no result
    // and nothing is touched, so a half-typed key does no harm.
    const std::optional<QString> numero = numeroDaChave(chave);
    if (!numero)
        return;
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    try {
        // A key may arrive while the row is only being browsed, and the row must be in edit before
        // its fields are written.
        if (!nf->isEditing())
            nf->edit();
        poeNaParte(nf, "DANFE", chave.trimmed());
        poeNaParte(nf, "NotaFiscal", *numero);
    } catch (const data::SilentAbort &) {
        return;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The key has supplied the number, so the typist goes straight to the volumes. After an error
    // the focus stays on the key.
    DBEdit_Volumes->setFocus();
}

void TForm_NotaFiscalCadastro::DBEdit_DANFEExit()
{
    if (!ClientDataSet_CnhNotaFiscal->isEditing())
        return;
    // A blank key ends the rows just as a blank number does.
    if (DBEdit_DANFE->value().trimmed().isEmpty())
        fimDasNotas();
}

} // namespace cv::invoices
