// The quotation letter by e-mail: the branch's sender account from the server, the letter as
// PDF, one message to the address in the combo.
#include "freight/telas/CotacaoDeFrete.h"

#include "freight/telas/CotacaoImpressao.h"
#include "freight/telas/EmailDeEnvio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QFile>

#include "platform/net/Smtp.h"

namespace cv::freight {

namespace {
// Reads from the row the dataset is currently on, so the caller must have the wanted quotation
// selected.
QString campoDaCotacao(cv::data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }
void avisa(const QString &texto)
{
    cv::ui::messageBox(texto, cv::ui::applicationTitle(), cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Information);
}
} // namespace

// Returns true only once the send call has come back without a RemoteError; each refusal shows its
// own message and returns false. Account and recipient are checked before the PDF is produced, so
// a refusal there leaves the existing letter file untouched.
bool TForm_CotacaoDeFrete::enviarEmail()
{
    cv::data::ClientDataSet *c = ClientDataSet_Cotacao;
    // The empty test comes first so that no field is read without a row. A Controle made only of
    // spaces counts as blank, which also stops a quotation that has no number yet.
    if (c->isEmpty() || campoDaCotacao(c, "Controle").trimmed().isEmpty()) {
        avisa(QStringLiteral("Não há Cotação para ser enviada!"));
        return false;
    }
    // The account's public part comes from the server; the server itself sends the message.
    QString email, nome, servidor, usuario, senha, assunto, seguro;
    int porta = 0;
    bool existe = false;
    try {
        // The arguments are positional and the references are filled by the call. Only email, nome
        // and assunto are read afterwards; the others must still keep their places.
        existe = m_licenca->appServer()
                     .call(QStringLiteral("ContaDeEmailDeEnvio"),
                           {QStringLiteral("COTACAO"), remote::Arg::ref(email), remote::Arg::ref(nome), remote::Arg::ref(servidor),
                            remote::Arg::ref(porta), remote::Arg::ref(usuario), remote::Arg::ref(senha), remote::Arg::ref(assunto),
                            remote::Arg::ref(seguro)})
                     .toBool();
    } catch (const data::RemoteError &e) {
        cv::ui::messageBox(e.message(), cv::ui::applicationTitle(), cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Error);
        return false;
    }
    if (!existe) {
        avisa(QStringLiteral("NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL"));
        return false;
    }
    // The whole text becomes a single recipient entry: "a@x; b@y" would not be split in two.
    const QString destino = ComboBox_Email->currentText().trimmed();
    if (destino.isEmpty()) {
        avisa(QStringLiteral("Você precisa indicar um e-mail de destino da Cotação!"));
        return false;
    }
    const QString controle = campoDaCotacao(c, "Controle");
    const QString arquivo = arquivoDaCarta(controle);
    // Clears the letter of an earlier send of the same quotation, so that the existence check
    // below does not accept an old PDF when printing fails. On a first send there is nothing to
    // remove, and that is harmless.
    QFile::remove(arquivo);
    const QString pdf = ImprimeCotacao(false, campoDaCotacao(c, "FilialLancamento"), controle, m_licenca);
    const shell::TConfig &cfg = shell::Config();
    net::MailMessage m;
    m.fromName = nome.trimmed();
    m.fromAddress = email.trimmed();
    m.to = {destino};
    m.subject = assunto;
    m.organization = cfg.RazaoSocial.trimmed();
    m.date = QDateTime::currentDateTime();
    m.bodyLines = {QStringLiteral("Olá, tudo bem? "), QStringLiteral("Segue Anexo a cotação de frete solicitada."),
                   QStringLiteral("Qualquer dúvida, entre em contato conosco no "),
                   QStringLiteral("SAC - Serviço de Atendimento ao Cliente "), QStringLiteral("Fone ") + cfg.Fone};
    // A letter that could not be written is not announced as attached.
    const QString anexo = pdf.isEmpty() ? arquivo : pdf;
    // When printing returns no path, the expected one is tested instead, which also gives the
    // error message a file to name.
    if (!QFile::exists(anexo)) {
        cv::ui::messageBox(QStringLiteral("Não foi possível gerar o PDF da Cotação ") + anexo, cv::ui::applicationTitle(),
                           cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Error);
        return false;
    }
    m.attachments.append(net::MailAttachment::fromFile(anexo));
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        // Uses the same COTACAO key as the account look-up above, and no user or password is put
        // in the message.
        EnviaEmailDeEnvio(*m_licenca, QStringLiteral("COTACAO"), m);
    } catch (const data::RemoteError &e) {
        // The wait notice is closed before the error box opens, and again on the success path
        // below.
        shell::FechaProcessa();
        cv::ui::messageBox(e.message(), cv::ui::applicationTitle(), cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Error);
        return false;
    }
    shell::FechaProcessa();
    avisa(QStringLiteral("email envido com sucesso!"));
    return true;
}

} // namespace cv::freight
