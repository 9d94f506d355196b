/*
 * Carries out what a screen does to the cheque in its register: photo, history lines and changes
 * of state. Cancelling is done by the server's CancelarCheque and drops the register's pending
 * edits, while the other accepted actions edit the register and save through grava. The m_emissao
 * flag picks the wording and one of the checks for the screen in use. Clock, login, number prompt
 * and saving are replaceable functions set in the constructor.
 */
#include "finance/cheques/OperacoesDoCheque.h"

#include "finance/accounts/Comum.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>

namespace cv::finance::cheques {

using data::ClientDataSet;

namespace {
QString u8o(const char *s) { return QString::fromUtf8(s); }
}

QByteArray fotoDoCheque(const QString &arquivo, QString *erro)
{
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    // Both JPEG extensions name the format outright; for the rest an empty format lets the reader
    // detect it.
    QImageReader leitor(arquivo, sufixo == QLatin1String("jpg") || sufixo == QLatin1String("jpeg") ? QByteArray("JPEG") : QByteArray());
    const QImage lida = leitor.read();
    if (lida.isNull()) {
        if (erro)
            *erro = leitor.errorString();
        return {};
    }
    // one bit per pixel, monochrome, as the scanned cheques are kept
    const QImage mono = lida.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    // The BMP is written to memory, ready to be stored as the field's bytes. An empty result
    // stands for failure, which is how AdicionaImagem tells it apart.
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    mono.save(&b, "BMP");
    return bmp;
}

OperacoesDoCheque::OperacoesDoCheque(ClientDataSet *registro, remote::ConnectionBroker *faturamento, bool emissao)
    : m_registro(registro), m_faturamento(faturamento), m_emissao(emissao)
{
    // The time comes from the server, so history lines don't depend on the workstation's clock.
    agora = [this] { return m_faturamento->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime(); };
    login = [] { return shell::Config().Login.trimmed(); };
    pedeNumero = []() -> std::optional<QString> {
        QInputDialog d(QApplication::activeWindow());
        d.setWindowTitle(QStringLiteral("Carrovelox"));
        d.setLabelText(u8o("Digite o número do novo cheque:"));
        d.setTextValue(QStringLiteral("0"));
        if (ui::runModal(d) != QDialog::Accepted)
            return std::nullopt;
        // The text is handed back as typed; only leaving the dialog gives no value, so an empty
        // entry and a cancel remain distinct.
        return d.textValue();
    };
    grava = [this] {
        if (m_registro->isEditing())
            m_registro->post();
        // With 0 errors tolerated, the save counts as done only when the server rejected no
        // change.
        return m_registro->applyUpdates(0) == 0;
    };
}

QString OperacoesDoCheque::campo(const char *nome) const
{
    // A closed register, a missing column and a blank value all come back as an empty text, so
    // callers need no test of their own.
    const data::Field *f = m_registro->active() ? m_registro->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

QString OperacoesDoCheque::banco() const { return textoDoBanco(campo("Banco"), campo("DigitoDoBanco"), campo("Descricao")); }
QString OperacoesDoCheque::agencia() const { return textoComDigito(campo("Agencia"), campo("DigitoDaAgencia")); }
QString OperacoesDoCheque::conta() const { return textoComDigito(campo("ContaCorrente"), campo("DigitoDaContaCorrente")); }

void OperacoesDoCheque::AdicionaImagem(const QString &arquivo)
{
    if (!m_registro->active() || m_registro->isEmpty())
        return;
    QString erro;
    const QByteArray bmp = fotoDoCheque(arquivo, &erro);
    if (bmp.isEmpty())
        return ui::showMessage(erro);
    contas::comum::protegido([&] {
        if (!m_registro->isEditing())
            m_registro->edit();
        // Only changes the record in memory; the photo reaches the server when the register is
        // next saved.
        m_registro->fieldByName(QStringLiteral("Foto"))->setValue(bmp);
    });
}

void OperacoesDoCheque::RemoveImagem()
{
    if (!m_registro->active() || m_registro->isEmpty())
        return;
    contas::comum::protegido([&] {
        if (!m_registro->isEditing())
            m_registro->edit();
        m_registro->fieldByName(QStringLiteral("Foto"))->clear();
    });
}

QImage OperacoesDoCheque::imagem() const
{
    // Without an open register, a current cheque or a photo, the result is a null QImage, which
    // callers can test with isNull.
    const data::Field *f = m_registro->active() && !m_registro->isEmpty() ? m_registro->findField(QStringLiteral("Foto")) : nullptr;
    QImage i;
    if (f && !f->isNull())
        i.loadFromData(f->asBytes());
    return i;
}

void OperacoesDoCheque::IncluiHistoricoDoCheque(const QString &observacao, const QString &tipo)
{
    ClientDataSet *h = m_registro->fieldByName(QStringLiteral("SQLDataSet_ChequeObservacao"))->nestedDataSet();
    QString ultima;
    data::Field *linha = h->fieldByName(QStringLiteral("Linha"));
    for (int i = 0; i < h->recordCount(); ++i) {
        const QString l = h->valueAt(i, linha).toString().trimmed();
        // Compared as text, so the greatest is right only while Linha has a fixed width: "010" is
        // above "009", but "9" would be above "10". With no lines yet, ultima stays empty and
        // proximaLinha starts from that.
        if (l > ultima)
            ultima = l;
    }
    // The history is nested in the cheque's record, so the cheque has to be in edit before a line
    // is added.
    if (!m_registro->isEditing())
        m_registro->edit();
    h->append();
    // a new cheque's placeholder: the server carries the IDCheque it assigns
    h->fieldByName(QStringLiteral("IdCheque"))->setValue(m_registro->fieldByName(QStringLiteral("IDCheque"))->isNull()
                                                              ? QVariant(0)
                                                              : m_registro->fieldByName(QStringLiteral("IDCheque"))->value());
    linha->setAsString(proximaLinha(ultima));
    // Anything past 150 characters is cut without notice, including the end of a long reason.
    h->fieldByName(QStringLiteral("Observacao"))->setAsString(observacao.left(150));
    h->fieldByName(QStringLiteral("Tipo"))->setAsString(tipo);
    h->fieldByName(QStringLiteral("Usuario"))->setAsString(login());
    h->post();
}

bool OperacoesDoCheque::AlteraSituacaoDoCheque(Acao acao, const QString &motivo)
{
    const QString situacao = campo("Situacao");
    const qint64 id = m_registro->fieldByName(QStringLiteral("IDCheque"))->value().toLongLong();
    if (acao == Acao::Cancelar) {
        if (motivo.trimmed().isEmpty()) {
            ui::showMessage(u8o(m_emissao ? "Informe o motivo/observação!" : "Informe a observação!"));
            return false;
        }
        // Judged by the register's copy, which may be behind the database; the server's answer
        // below has the last word.
        if (situacao == QLatin1String(situacao::Compensado)) {
            ui::showMessage(u8o(mensagem::JaCompensado));
            return false;
        }
        // Only outside the issue screen; there, a cheque already cancelled goes on to the
        // questions and the server decides.
        if (!m_emissao && situacao == QLatin1String(situacao::Cancelado)) {
            ui::showMessage(u8o(mensagem::JaCancelado));
            return false;
        }
        if (!ui::askYesNo(u8o("Deseja realmente cancelar esse cheque?")))
            return false;
        const bool reemite = ui::askYesNo(
            u8o("Deseja incluir outro cheque com esses dados para impressão? Caso contrário será estornado o pagamento do título."));
        // One argument carries both choices: this word asks for the payment to be reversed, a
        // number asks for a new cheque in place of the old. So the text must stay as the server
        // expects it.
        QString numero = QStringLiteral("ESTORNAR");
        if (reemite) {
            const std::optional<QString> n = pedeNumero();
            if (!n)
                return false;
            // A blank entry is sent as "0", the same value the prompt opens with.
            numero = n->trimmed().isEmpty() ? QStringLiteral("0") : n->trimmed();
        }
        // Read before the edit is cancelled and the server called, as it decides the closing
        // message. It looks at payable links only, so a cheque with none is cancelled without a
        // final notice.
        const bool comPagamentos = !m_registro->fieldByName(QStringLiteral("SQLDataSet_ChequeConta"))->nestedDataSet()->isEmpty();
        // Throws away unsaved edits, so that a later save can't write them over what the server is
        // about to change. The register is not reloaded here and shows the old state until the
        // caller refreshes it.
        if (m_registro->isEditing())
            m_registro->cancel();
        QString motivoDaRecusa;
        const bool ok = m_faturamento->appServer()
                            .call(QStringLiteral("CancelarCheque"), {remote::Arg(id), remote::Arg(motivo.trimmed()), remote::Arg(numero),
                                                                     remote::Arg::ref(motivoDaRecusa)})
                            .toBool();
        if (reemite) {
            if (ok)
                ui::showMessage(u8o(m_emissao ? "Cheque incluido com sucesso!" : "Cheque incluído com sucesso!"));
            else
                ui::showMessage(u8o(mensagem::ErroNovoCheque) + (motivoDaRecusa.isEmpty() ? QString() : QLatin1Char('\r') + motivoDaRecusa));
            return ok;
        }
        if (!ok) {
            // The window's title depends on how the server's text begins, so rewording that
            // message also changes the title.
            ui::messageBox(motivoDaRecusa, motivoDaRecusa.startsWith(u8o(mensagem::ErroEstornoFatura)) ? QStringLiteral("Carrovelox")
                                                                                                          : QStringLiteral("Resultado do Estorno"));
            return false;
        }
        if (comPagamentos)
            ui::messageBox(u8o(m_emissao ? "Lançamento Estornado com Sucesso" : "Estorno dos títulos concluído."), QStringLiteral("Resultado do Estorno"));
        return true;
    }
    // These two are not handled here: the caller gets false, with no message and nothing changed.
    if (acao == Acao::Baixar || acao == Acao::Excluir)
        return false;
    // History line, date and state are all set before the single save, so they go to the server
    // together. The state is set last, but nothing is stored until grava runs.
    IncluiHistoricoDoCheque(historicoDaAcao(textoDaAcao(acao), agora(), login(), motivo), QLatin1String(tipo::Usuario));
    // Undoing the compensation has to empty the date too, or the cheque would still fail the
    // "DataDeCompensacao is null" filters.
    if (acao == Acao::EstornarBaixa)
        m_registro->fieldByName(QStringLiteral("DataDeCompensacao"))->clear();
    m_registro->fieldByName(QStringLiteral("Situacao"))->setAsString(situacaoDaAcao(acao));
    // After a failed save the edits are not undone here; they stay in the register, history line
    // included, so calling again adds a second line.
    if (!grava())
        return false;
    ui::showMessage(u8o("Alteração efetuada com sucesso!"));
    return true;
}

} // namespace cv::finance::cheques
