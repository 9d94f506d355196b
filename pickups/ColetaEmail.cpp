// The pickup order by e-mail from the register: the branch's "COLETA" account, the order as the
// PDF of layout 0011, one message to the address in the recipient box.
#include "pickups/ColetaCadastro.h"

#include "pickups/Col.h"
#include "pickups/Consultas.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/MinutaDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace cv::pickups {

namespace {

// The account lookup and the sending call both pass this key, so the account shown in the status
// line and the one used to send are chosen by the same type.
const char *const TipoDaContaDeColeta = "COLETA";

void avisoDoEmail(const QString &texto)
{
    ui::messageBox(texto, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Information);
}

void erroDoEmail(const QString &texto)
{
    ui::messageBox(texto, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
}

// Reads one field of the current row as text. A closed or empty dataset and an unknown field name
// all give an empty string, so callers test the text and not the dataset.
QString campoDoEmail(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

} // namespace

// Fetches the branch's sending account through reference arguments that the server call fills in;
// its boolean result says whether an account exists. Only that flag and the trimmed subject are
// kept in members, and EnviarEmail reads both, so this has to run before it.
void TForm_ColetaCadastro::LeContaDeEmail()
{
    QString email, nome, servidor, usuario, senha, assunto, seguro;
    int porta = 0;
    m_temContaDeEmail = false;
    try {
        // The arguments are positional. Of the eight values that come back by reference, only the
        // address and the subject are used here; the password and the server settings go out of
        // scope with the method.
        m_temContaDeEmail = m_licenca->appServer()
                                .call(QStringLiteral("ContaDeEmailDeEnvio"),
                                      {QString::fromLatin1(TipoDaContaDeColeta), remote::Arg::ref(email), remote::Arg::ref(nome),
                                       remote::Arg::ref(servidor), remote::Arg::ref(porta), remote::Arg::ref(usuario),
                                       remote::Arg::ref(senha), remote::Arg::ref(assunto), remote::Arg::ref(seguro)})
                                .toBool();
    } catch (const data::RemoteError &) {
        m_temContaDeEmail = false;   // the status line then says there is none; sending asks again
    }
    m_assuntoDoEmail = assunto.trimmed();
    StatusBar_Email->setText(m_temContaDeEmail ? QStringLiteral("email utilizado para envio de Coletas ") + email.trimmed()
                                               : QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE COLETA CONFIGURADO NA SUA FILIAL"));
}

// Offers the sender's pickup contacts as recipients and selects the first. The box is cleared
// before anything can return, so a missing order, a blank CNPJ or a failed query leaves no address
// of the previous order behind.
void TForm_ColetaCadastro::PreencheEmails()
{
    ComboBox_Email->clear();
    const QString cnpj = campoDoEmail(ClientDataSet_Coleta, "CnpjRemetente").trimmed();
    if (cnpj.isEmpty())
        return;
    data::ClientDataSet contatos;
    contatos.setRemoteServer(m_coleta);
    contatos.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    contatos.setPacketRecords(-1);
    contatos.setCommandText(QString::fromUtf8(consulta::EmailsDeColetaDoRemetente));
    contatos.setParam(QStringLiteral("Cnpj"), cnpj);
    contatos.setParam(QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL COLETA"));
    try {
        contatos.open();
    } catch (const std::exception &) {
        return;   // no list: the user may still type an address
    }
    for (contatos.first(); !contatos.eof(); contatos.next())
        ComboBox_Email->addItem(contatos.fieldByName(QStringLiteral("Contato"))->asString().trimmed());
    if (ComboBox_Email->count() > 0)
        ComboBox_Email->setCurrentIndex(0);
}

// Returns true only when the server reported the message as sent; each false return comes after a
// message to the user. The local checks come first, so no file is touched until there is an order,
// an account and a recipient.
bool TForm_ColetaCadastro::EnviarEmail()
{
    if (!temColeta()) {
        avisoDoEmail(QStringLiteral("Não há Cotação para ser enviada!"));
        return false;
    }
    if (!m_temContaDeEmail) {
        avisoDoEmail(QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL"));
        return false;
    }
    // The box's text is read, not its selected item, so a typed address counts as well; blanks
    // alone are refused as empty.
    const QString destino = ComboBox_Email->currentText().trimmed();
    if (destino.isEmpty()) {
        avisoDoEmail(QStringLiteral("Você precisa indicar um e-mail de destino da Cotação!"));
        ComboBox_Email->setFocus();
        return false;
    }
    const QString filial = campoDoEmail(ClientDataSet_Coleta, "FilialLancamento");
    const QString controle = campoDoEmail(ClientDataSet_Coleta, "Controle");
    // the order's earlier file goes first, so an export that fails cannot leave it to be sent
    const QString base = arquivoDaMinutaDeColeta(campoDoEmail(ClientDataSet_Coleta, "Coleta"));
    // The two spellings are separate files where the file system is case-sensitive; removing one
    // that does not exist does nothing.
    for (const char *extensao : {".pdf", ".PDF"})
        QFile::remove(base + QLatin1String(extensao));
    QString pdf;
    try {
        // The load comes before ColetaJLM, which works from Form_Col() and returns the path of the
        // PDF.
        if (!CarregaColetaParaImpressao(filial, controle)) {
            avisoDoEmail(QStringLiteral("Coleta não Encontrada"));
            return false;
        }
        pdf = ColetaJLM(Form_Col(), false);
    } catch (const std::exception &e) {
        erroDoEmail(QString::fromUtf8(e.what()));
        return false;
    }
    // The whole file is read into memory because the call carries its bytes and bare file name,
    // not a path on this machine.
    QByteArray conteudo;
    QFile arquivo(pdf);
    // The order of the tests matters: an empty path is never opened, and readAll runs only on an
    // open file. A zero-byte PDF counts as a failure too.
    if (pdf.isEmpty() || !arquivo.open(QIODevice::ReadOnly) || (conteudo = arquivo.readAll()).isEmpty()) {
        erroDoEmail(QStringLiteral("Não foi possível gerar o PDF da Coleta ") + (pdf.isEmpty() ? base : pdf)
                    + QStringLiteral(". O e-mail não foi enviado."));
        return false;
    }
    const shell::TConfig &cfg = shell::Config();
    const QStringList corpo{QStringLiteral("Olá, tudo bem? "), QStringLiteral("Segue Anexo a coleta solicitada."),
                            QStringLiteral("Qualquer dúvida, entre em contato conosco no "),
                            QStringLiteral("SAC - Serviço de Atendimento ao Cliente "), QStringLiteral("Fone ") + cfg.Fone};
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        // the server sends it from the account's address and name, with the account's password
        const bool enviado = m_licenca->appServer()
                                 .call(QStringLiteral("EnviarEmailDeEnvio"),
                                       {QString::fromLatin1(TipoDaContaDeColeta), destino, m_assuntoDoEmail, cfg.RazaoSocial.trimmed(),
                                        corpo.join(u'\n'), QFileInfo(pdf).fileName(), QVariant(conteudo)})
                                 .toBool();
        // A false reply is turned into the exception a failed call raises, so one handler closes
        // the waiting notice before showing the error.
        if (!enviado)
            throw data::RemoteError(QStringLiteral("not-found"),
                                    QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL"));
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        erroDoEmail(e.message());
        return false;
    }
    shell::FechaProcessa();
    avisoDoEmail(QStringLiteral("email envido com sucesso!"));
    return true;
}

} // namespace cv::pickups
