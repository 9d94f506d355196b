/*
 * Records the voiding of CT-e numbers and the cancellation of bills by moving CodigoDoErroCte
 * between states: "997" becomes "102" or a rejection code, "100" becomes "CAN" or "101". The
 * remote calls near the end take the operator from the session, check rights and pass the work to
 * the functions above them, which lock the bill, test its state and then write the row and its
 * history line. CTeCancelamentoPedido carries a clearance from the pre-check to the later request.
 * Calls that talk to SEFAZ read what they need, commit, and wait for the answer before storing
 * anything.
 */
#include "cte/server/InutilizacaoNoServidor.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "fiscaldocs/cte_mdfe/XmlRecebido.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/RetornoDoCTe.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtDebug>

namespace cv::cte::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

Param parametroDaInutilizacao(const char *nome, const QVariant &v, FieldType t = FieldType::String)
{
    return Param{QLatin1String(nome), v, t};
}

// The order matters: the recording functions read the control back as chave.at(1). The names are
// those of the columns, because the same list also serves as the row key for lockRow.
Params chaveDaInutilizacao(const QString &filialLancamento, const QString &controle)
{
    return {parametroDaInutilizacao("FilialLancamento", filialLancamento.trimmed()),
            parametroDaInutilizacao("Controle", controle.trimmed())};
}

// Marked noreturn, so callers can use it as a guard and go on without an else branch. The text is
// what the user gets to read.
[[noreturn]] void recusaNaInutilizacao(const QString &mensagem)
{
    throw data::RemoteError(QStringLiteral("refused"), mensagem);
}

// A CT-e number as a value: "00000123", "123" and "000000123" are one number; -1 when none.
qint64 valorDoNumero(const QString &texto)
{
    // Empty text, letters and values too large for 64 bits leave ok false, and zero or a negative
    // number is treated the same way. Two unreadable texts therefore both give -1 and would
    // compare equal, so callers have to test for a negative value themselves.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : -1;
}

// Reduces a formatted registration to its digits so that it can be compared with SEFAZ's plain
// form: "12.345/0001" becomes "123450001".
QString digitosDaInutilizacao(const QString &texto)
{
    QString d;
    for (const QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    return d;
}

// A trimmed snapshot of the locked bill. The status is its CodigoDoErroCte, and dacte is the key
// that a cancellation answer has to name.
struct CTeLido {
    QString filial, conhecimento, status, dacte;
};

// The bill, locked for the rest of the transaction; of the operator's branch only.
CTeLido leCTeDaFilial(db::Connection &c, const QString &filialLancamento, const QString &controle, const Operador &op)
{
    const Params chave = chaveDaInutilizacao(filialLancamento, controle);
    // The lock comes before the read, so the status the callers test cannot change until the
    // transaction ends. In the opposite order two calls could both see "997" or "100" and both
    // record a result.
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(
        QStringLiteral("Select FilialLancamento, Conhecimento, CodigoDoErroCte, DACTE from CONHECIMENTO "
                       "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
        chave);
    // A bill of another branch gets the same error as a missing one, so the answer does not tell
    // the two cases apart.
    if (lido.rows.isEmpty() || filialLancamento.trimmed() != op.filial.trimmed())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const auto &l = lido.rows.first();
    return {l.value(0).toString().trimmed(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
            l.value(3).toString().trimmed()};
}

// The invoice holding the bill, in the screen's words; empty when none.
QString faturaDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    // A link whose Situacao is null counts as invoiced and blocks the cancellation. If several
    // links qualify, the message names the first one returned.
    const data::DataPacket f = c.query(QStringLiteral("Select Empresa, Fatura, SerieDaFatura from ContaReceberConhecimento "
                                                      "where FilialLancamento=:FilialLancamento and Controle=:Controle and "
                                                      "COALESCE(Situacao, 'FATURADO')='FATURADO'"),
                                       chaveDaInutilizacao(filialLancamento, controle));
    if (f.rows.isEmpty())
        return {};
    const auto &l = f.rows.first();
    return QString::fromUtf8("CT-e não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie ") +
           l.value(0).toString().trimmed() + u'-' + l.value(1).toString().trimmed() + u'-' + l.value(2).toString().trimmed();
}

// The query selects a constant, so a null result can mean only that no row matched. estaNaRelacao
// relies on the same rule.
bool estaNoManifesto(db::Connection &c, const Params &chave)
{
    return !c.scalar(QStringLiteral("Select 1 from ViagemManifestoConhecimento where FilialLancamento=:FilialLancamento "
                                    "and Controle=:Controle"),
                     chave)
                .isNull();
}

bool estaNaRelacao(db::Connection &c, const Params &chave)
{
    return !c.scalar(QStringLiteral("Select 1 from RelacaoDeEntregaConhecimento where FilialLancamento=:FilialLancamento "
                                    "and Controle=:Controle"),
                     chave)
                .isNull();
}

// The field existe tells a missing clearance from one that agreed to drop nothing. The defaults
// are the strictest case: no clearance and no link to be removed.
struct Liberacao {
    bool existe = false;
    bool retiraDoManifesto = false, retiraDaRelacao = false;
};

// The clearance the pre-check recorded for this bill, this login and this connection.
Liberacao liberacaoDaSessao(db::Connection &c, const Params &chave, const Operador &op)
{
    // The login is cut to 15 characters here just as it is when the row is written; without the
    // cut a longer login would not find its own clearance. The session number keeps a clearance
    // from serving the same user on another connection.
    const data::DataPacket l = c.query(
        QStringLiteral("Select RetiraDoManifesto, RetiraDaRelacao from CTeCancelamentoPedido where FilialLancamento=:FilialLancamento "
                       "and Controle=:Controle and Login=:Login and Sessao=:Sessao"),
        chave + Params{parametroDaInutilizacao("Login", op.login.trimmed().left(15)), parametroDaInutilizacao("Sessao", op.sessao)});
    Liberacao lib;
    if (l.rows.isEmpty())
        return lib;
    lib.existe = true;
    // Any value other than "SIM", null included, counts as no agreement.
    lib.retiraDoManifesto = l.rows.first().value(0).toString().trimmed() == QLatin1String("SIM");
    lib.retiraDaRelacao = l.rows.first().value(1).toString().trimmed() == QLatin1String("SIM");
    return lib;
}

// A cancellation needs the right or the clearance; a bill still on a manifest or delivery
// list needs the user's agreement to drop it.
QString recusaDaLiberacao(db::Connection &c, const Params &chave, const Liberacao &lib, bool autorizadoACancelar)
{
    // Either the user's own right or a recorded clearance is enough to pass this first test. The
    // links are then looked up again, because the bill may have been put on a manifest after the
    // pre-check. In that case the clearance says "NAO" for the manifest and the request is
    // refused.
    if (!autorizadoACancelar && !lib.existe)
        return QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e");
    if (estaNoManifesto(c, chave) && !lib.retiraDoManifesto)
        return QString::fromUtf8("CT-e não pode ser Cancelado porque esta no Manifesto !");
    if (estaNaRelacao(c, chave) && !lib.retiraDaRelacao)
        return QString::fromUtf8("CT-e não pode ser Cancelado porque esta na Relação de Entrega !");
    return {};
}

QString cnpjDaFilial(db::Connection &c, const QString &filial)
{
    return digitosDaInutilizacao(
        c.scalar(QStringLiteral("Select Cnpj from FILIAL where Filial=:F"), {parametroDaInutilizacao("F", filial.trimmed())}).toString());
}

// Three gates stand before the first write: the bill must still be prepared, the answer must be
// the voiding of exactly this number, and it must have reached the server directly. A second
// report of the same voiding stops at the first gate, since the status is then "102".
void registraInutilizacao(db::Connection &c, const Params &chave, const CTeLido &cte, const QString &protocolo,
                          const QString &justificativa, const QString &xml, const Operador &op, bool respostaDoServidor)
{
    if (cte.status != QLatin1String("997"))
        recusaNaInutilizacao(QString::fromUtf8("Status do CT-e não permite a Inutilização...Status atual ") + cte.status);
    const RespostaDaSefaz r = respostaDaInutilizacao(xml);
    // The bill stores its number with leading zeros, so it is compared as a value. For "00000123"
    // an answer covering 123 to 123 passes, while one covering 123 to 125 is refused because its
    // last number differs. The negative test is needed because unreadable numbers on both sides
    // would otherwise match as -1. The protocol given must equal the one in the answer, so a blank
    // one is refused.
    const qint64 numero = valorDoNumero(cte.conhecimento);
    if (!r.lida || r.cStat != QLatin1String("102") || r.nProt.isEmpty() || r.nProt != protocolo.trimmed()
        || r.cnpj != cnpjDaFilial(c, cte.filial) || numero < 0 || valorDoNumero(r.numeroInicial) != numero
        || valorDoNumero(r.numeroFinal) != numero)
        recusaNaInutilizacao(QString::fromUtf8("A resposta do SEFAZ não é a inutilização homologada do CT-e nº %1 desta filial.")
                                 .arg(cte.conhecimento));
    // no query of a voided number exists: only the answer SEFAZ gave the server itself counts
    if (!respostaDoServidor)
        recusaNaInutilizacao(QString::fromUtf8("O status 102 do CT-e nº %1 só é gravado com a resposta que o servidor recebe do SEFAZ: "
                                               "a inutilização é enviada pelo servidor, com o certificado da filial.")
                                 .arg(cte.conhecimento));
    // The protocol stored is the one read from the answer. The justification is cut to 255
    // characters, while the XML travels whole as a memo.
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='102', NumeroDoProtocolo=:Protocolo, JustificativaDoCTe=:J, "
                          "XML_CTeInutilizada=:X where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("Protocolo", r.nProt), parametroDaInutilizacao("J", justificativa.trimmed().left(255)),
                          parametroDaInutilizacao("X", xml, FieldType::Memo)});
    invoices::server::RegistraHistoricoDoConhecimento(c, cte.filial, chave.at(1).value.toString(), op.filial, op.login,
                                                      QStringLiteral("CT-e Inutilizado. Protocolo ") + r.nProt, op.agora);
}

// The cancellation a workstation reports leaves the bill authorised, saying it waits, with the
// request kept (justification and the links the user agreed to drop) for the server's own
// situation query, which stores SEFAZ's answer (EnviadorDeCTe).
void aguardaConfirmacaoDoCancelamento(db::Connection &c, const Params &chave, const CTeLido &cte, const RespostaDaSefaz &r,
                                      const QString &justificativa, const Liberacao &lib, const Operador &op)
{
    // Asked before any write, so a refusal here leaves both the bill and its request as they were.
    exigeCertificadoNoServidor(c, cte.filial, QStringLiteral("101"), cte.filial + u'-' + chave.at(1).value.toString());
    const QString just = justificativa.trimmed().left(255);
    const Params daSessao{parametroDaInutilizacao("Login", op.login.trimmed().left(15)), parametroDaInutilizacao("Sessao", op.sessao),
                          parametroDaInutilizacao("J", just), parametroDaInutilizacao("Data", op.agora, FieldType::DateTime)};
    // An existing clearance is updated and not replaced, so the links the user agreed to drop stay
    // on record for the moment the cancellation is confirmed. Marcado "NAO" sets this row apart
    // from the ones marcaParaCancelamento marks "SIM".
    if (lib.existe)
        c.exec(QStringLiteral("Update CTeCancelamentoPedido set Justificativa=:J, Marcado='NAO', DataDaMarcacao=:Data "
                              "where FilialLancamento=:FilialLancamento and Controle=:Controle and Login=:Login and Sessao=:Sessao"),
               chave + daSessao);
    else {
        // Requests left by another login or connection are removed first, so the bill keeps a
        // single one. Nobody recorded an agreement to drop links in this case, hence "NAO" for
        // both.
        c.exec(QStringLiteral("Delete from CTeCancelamentoPedido where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave);
        c.exec(QStringLiteral("Insert into CTeCancelamentoPedido (FilialLancamento, Controle, Login, Sessao, Data, Justificativa, "
                              "RetiraDoManifesto, RetiraDaRelacao, Marcado) values (:FilialLancamento, :Controle, :Login, :Sessao, :Data, "
                              ":J, 'NAO', 'NAO', 'NAO')"),
               chave + daSessao);
    }
    // The status is written as "100" even when the bill came in as "CAN", so it counts as
    // authorised until the server has its own answer. The attempt count and the next attempt time
    // are cleared, so no values from an earlier failure carry over to the query.
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='100', DescricaoDoErroCte=:Texto, JustificativaDoCTe=:J, "
                          "EnvioTentativas=Null, EnvioProximaTentativa=Null "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("Texto", QString::fromUtf8(TextoAguardandoConfirmacao)), parametroDaInutilizacao("J", just)});
    invoices::server::RegistraHistoricoDoConhecimento(
        c, cte.filial, chave.at(1).value.toString(), op.filial, op.login,
        QString::fromUtf8("Cancelamento informado pela estação (protocolo %1) - aguardando confirmação do servidor com o SEFAZ").arg(r.nProt),
        op.agora);
}

// Serves both a workstation's report and the server's own answer. Both pass the same checks of
// state, right and proof; they part only afterwards, where the report leads to a waiting state and
// the server's answer to the final "101".
void registraCancelamento(db::Connection &c, const Params &chave, const CTeLido &cte, const QString &protocolo,
                          const QString &justificativa, const QString &xml, bool autorizadoACancelar, const Operador &op,
                          bool respostaDoServidor)
{
    // "CAN": marked for the server's sender, which records its own answer the same way
    if (cte.status != QLatin1String("100") && cte.status != QLatin1String("CAN"))
        recusaNaInutilizacao(QString::fromUtf8("Status do CT-e não permite o Cancelamento..."));
    // The clearance is read before the right is judged, because it can stand in for the right and
    // also says which links to remove later. It is looked up by the operator's login and session,
    // so an operator with the right but no clearance row cancels without dropping any link.
    const Liberacao lib = liberacaoDaSessao(c, chave, op);
    if (!autorizadoACancelar && !lib.existe)
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e"));
    // The answer must carry status 135, event type 110111 and the bill's own key. A bill without a
    // key is refused outright, since an empty key could equal an empty one in the answer. A blank
    // protocol argument is accepted, unlike in a voiding, and the answer's protocol is then used;
    // registraCancelamentoAvulso depends on this.
    const RespostaDaSefaz r = respostaDoEvento(xml);
    if (!r.lida || r.cStat != QLatin1String("135") || r.tipoDoEvento != QLatin1String("110111") || r.nProt.isEmpty()
        || cte.dacte.isEmpty() || r.chave != cte.dacte || (!protocolo.trimmed().isEmpty() && r.nProt != protocolo.trimmed()))
        recusaNaInutilizacao(QString::fromUtf8("A resposta do SEFAZ não é o cancelamento registrado do CT-e de chave %1.").arg(cte.dacte));
    // A report from a workstation ends here. The links, the status "101" and the removal of the
    // request below are left to the call that brings the server's own answer.
    if (!respostaDoServidor) {
        aguardaConfirmacaoDoCancelamento(c, chave, cte, r, justificativa, lib, op);
        return;
    }
    // SEFAZ holds it cancelled: the links the user agreed to drop go with the record
    if (lib.retiraDoManifesto)
        c.exec(QStringLiteral("Delete from ViagemManifestoConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chave);
    if (lib.retiraDaRelacao)
        c.exec(QStringLiteral("Delete from RelacaoDeEntregaConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chave);
    // Status, protocol, event XML and the print situation change in one statement, so the bill
    // does not show "101" without the proof that belongs to it.
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='101', ProtocoloDeCancelamento=:Protocolo, XML_CTeCancelada=:X, "
                          "JustificativaDoCTe=:J, SituacaoDaImpressaoDoCtrc='CANCELADO' "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("Protocolo", r.nProt), parametroDaInutilizacao("X", xml, FieldType::Memo),
                          parametroDaInutilizacao("J", justificativa.trimmed().left(255))});
    // Deletes the request whatever login or session made it. A leftover clearance would otherwise
    // still be found by liberacaoDaSessao.
    c.exec(QStringLiteral("Delete from CTeCancelamentoPedido where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave);
    invoices::server::RegistraHistoricoDoConhecimento(c, cte.filial, chave.at(1).value.toString(), op.filial, op.login,
                                                      QStringLiteral("CT-e Cancelado. Protocolo ") + r.nProt, op.agora);
}

} // namespace

// Loads the component with the branch's certificate and settings. The component gets the
// certificate as a file path, so the folder must exist for as long as the component is used;
// componenteDoServidor keeps the two together for that reason. A missing branch row or an empty
// certificate is refused before anything is written to the folder.
void preparaComponenteDoServidor(fiscal::TfdCTe &cte, db::Connection &c, const QString &filial, const QString &pasta)
{
    const data::DataPacket f = c.query(QStringLiteral("Select Cnpj, Uf, Ambiente, VersaoManualCTe from FILIAL where Filial=:F"),
                                       {parametroDaInutilizacao("F", filial.trimmed())});
    const SegredosDoCTe segredos = leSegredosDoCTe(c, filial);
    if (f.rows.isEmpty() || segredos.certificado.isEmpty())
        recusaNaInutilizacao(QString::fromUtf8("A filial %1 não tem certificado digital guardado no servidor.").arg(filial.trimmed()));
    const auto &linha = f.rows.first();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("certificado.pfx"));
    QFile saida(arquivo);
    // Comparing the number of bytes written catches a partial write, for instance on a full disk,
    // which would leave a certificate file that cannot be read.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(segredos.certificado) != segredos.certificado.size())
        recusaNaInutilizacao(QString::fromUtf8("Não foi possível preparar o certificado da filial."));
    // Closing flushes the buffered bytes, so the file is complete before its path is given to the
    // component.
    saida.close();
    cte.SetPinCode(segredos.senhaCertificado);
    cte.NomeCertificado().SetText(arquivo);
    cte.SetCNPJ(digitosDaInutilizacao(linha.value(0).toString()));
    // A blank Uf is not passed on, which leaves the component with the value it already has.
    if (!linha.value(1).toString().trimmed().isEmpty())
        cte.SetUF(linha.value(1).toString().trimmed());
    // Only the exact word "Produção" selects production. A blank, null or differently spelled
    // value selects homologation, so a branch that was not set up does not issue real documents by
    // accident.
    const QString ambiente = linha.value(2).toString().trimmed();
    cte.SetAmbiente(ambiente == QString::fromUtf8("Produção") ? fiscal::TAmbienteKind::akProducao : fiscal::TAmbienteKind::akHomologacao);
    cte.SetArquivoServidoresHom(QStringLiteral("cteServidoresHom.ini"));
    cte.SetArquivoServidoresProd(QStringLiteral("cteServidoresProd.ini"));
    cte.SetTipoCertificado(fiscal::TCertificadoKind::ckFile);
    cte.SetIgnoreInvalidCertificates(true);
    cte.SetValidarEsquemaAntesEnvio(false);
    cte.SetDiretorioTemplates(QStringLiteral("Templates\\"));
    cte.SetDiretorioEsquemas(QStringLiteral("C:\\Carrovelox 3.0\\Esquemas\\"));
    // "vm103" and "vm104" are matched exactly; a blank or unknown value falls back to vm200.
    const QString versao = linha.value(3).toString().trimmed();
    cte.SetVersaoManual(versao == QLatin1String("vm103")   ? fiscal::TVersaoManualCTe::vm103
                        : versao == QLatin1String("vm104") ? fiscal::TVersaoManualCTe::vm104
                                                           : fiscal::TVersaoManualCTe::vm200);
    // the recipient files stay with the server's temporary folder
    cte.SetDiretorioXmlTomadorServico(pasta);
}

// Returns the component together with the temporary folder that holds its certificate file. The
// caller has to keep the returned object until SEFAZ has answered, because QTemporaryDir deletes
// the folder and its contents when it is destroyed.
std::unique_ptr<ComponenteDoServidor> componenteDoServidor(db::Connection &c, const QString &filial, const QString &uso)
{
    auto k = std::make_unique<ComponenteDoServidor>();
    const QString trabalho = QDir(os::installFolder()).filePath(QStringLiteral("ServidorCTe"));
    // QTemporaryDir does not create missing parent folders, so the working folder is made first.
    QDir().mkpath(trabalho);
    // The X letters are replaced with random characters, so two calls running at once get separate
    // folders and do not overwrite each other's certificate. The prefix shows which operation a
    // folder belongs to.
    k->pasta = std::make_unique<QTemporaryDir>(QDir(trabalho).filePath(uso + QStringLiteral("-XXXXXX")));
    if (!k->pasta->isValid())
        recusaNaInutilizacao(QString::fromUtf8("Não foi possível criar a pasta de trabalho do CT-e no servidor."));
    preparaComponenteDoServidor(k->cte, c, filial, k->pasta->path());
    return k;
}

// Answers true when the event was recorded on a bill of this database, and false when it went to
// the audit table. The second happens for an unknown key, for an answer other than 135 and for a
// bill whose state refuses the cancellation.
bool registraCancelamentoAvulso(db::Connection &c, const QString &chave, const QString &protocolo, const QString &resposta,
                                const Operador &op)
{
    const RespostaDaSefaz r = respostaDoEvento(resposta);
    const data::DataPacket bill = c.query(QStringLiteral("Select FilialLancamento, Controle from CONHECIMENTO where DACTE=:K"),
                                          {parametroDaInutilizacao("K", chave.trimmed())});
    if (!bill.rows.isEmpty() && r.cStat == QLatin1String("135")) {
        // leCTeDaFilial accepts bills of the operator's own branch, so a copy of the operator
        // takes on the bill's branch. The login is left unchanged, and the history line still
        // names the person who asked.
        Operador doConhecimento = op;
        doConhecimento.filial = bill.rows.first().value(0).toString().trimmed();
        const QString controle = bill.rows.first().value(1).toString().trimmed();
        try {
            // The protocol is passed blank because the argument of this call belongs to the
            // authorisation and not to the event; registraCancelamento then takes the event's
            // protocol from the answer.
            registraRespostaDaSefaz(c, doConhecimento.filial, controle, QString(), QStringLiteral("CANCELAMENTO"),
                                    QLatin1String(JustificativaAvulsa), resposta, true, doConhecimento, true);
            return true;
        } catch (const data::RemoteError &) {
            // a bill no longer authorised keeps its state; the event goes to the audit table
        }
    }
    // Refusals from SEFAZ are kept as well, with their code. The branch is that of the operator,
    // since there may be no bill to take one from. Texts are cut to fixed lengths, but the raw
    // answer is stored whole.
    c.exec(QStringLiteral("Insert into CTeEventoAvulso (Filial, DACTE, Protocolo, Justificativa, CodigoDoErro, ProtocoloDoEvento, "
                          "Resposta, Usuario, Data) values (:F, :K, :P, :J, :S, :N, :R, :U, :D)"),
           {parametroDaInutilizacao("F", op.filial.trimmed()), parametroDaInutilizacao("K", chave.trimmed().left(50)),
            parametroDaInutilizacao("P", protocolo.trimmed().left(50)), parametroDaInutilizacao("J", QLatin1String(JustificativaAvulsa)),
            parametroDaInutilizacao("S", r.cStat.left(3)), parametroDaInutilizacao("N", r.nProt.left(50)),
            parametroDaInutilizacao("R", resposta, FieldType::Memo), parametroDaInutilizacao("U", op.login.trimmed().left(15)),
            parametroDaInutilizacao("D", op.agora, FieldType::DateTime)});
    return false;
}

QString faturaQueImpedeOCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    return faturaDoConhecimento(c, filialLancamento, controle);
}

// An unknown login or a null right gives empty text and so answers false.
bool usuarioPodeCancelar(db::Connection &c, const QString &login)
{
    return c.scalar(QStringLiteral("Select Cancela from USUARIO where Login=:L"), {parametroDaInutilizacao("L", login.trimmed())})
               .toString()
               .trimmed() == QLatin1String("SIM");
}

// Which numbers count as skipped: numbers the server handed out (CTeNumeroGerado) to the
// branch's series "UNI", between the lowest and the highest number given, handed out before
// the end of the period's last day (a number handed out later may still be on its way to
// SEFAZ), that no bill of the branch's series holds as authorised ("100"), cancelled ("101"),
// voided ("102") or prepared ("997"), and that were never prepared before (a prepared number
// SEFAZ refused to void keeps its refusal and is not prepared twice). Each becomes a
// placeholder bill of the branch: a control from the server's numbering, series "UNI", the
// number, registered on the date it was handed out, status "997", the session's user.
int preparaInutilizacao(db::Connection &c, const QString &filial, const QString &menor, const QString &maior,
                        const QDate &ate, const Operador &op)
{
    const QString f = filial.trimmed();
    // Numbers are prepared for the session's branch alone. A differing argument is refused, not
    // silently replaced, so the user learns that nothing was prepared for the branch asked for.
    if (f != op.filial.trimmed())
        recusaNaInutilizacao(QString::fromUtf8("A filial %1 não é a da sessão.").arg(f));
    // Limits are compared as values, so "00000100" and "100" mean the same. An unreadable upper
    // limit becomes -1 and falls under the second test, because the lower one is already known to
    // be positive. Bad limits or an invalid date give 0 without touching the database.
    const qint64 de = valorDoNumero(menor), ateNumero = valorDoNumero(maior);
    if (de < 0 || ateNumero < de || !ate.isValid())
        return 0;
    // two workstations preparing the same branch queue here
    db::lockRow(c, QStringLiteral("FILIAL"), {parametroDaInutilizacao("Filial", f)});
    // F and S are reused by the statements below, which append their own parameters to this list.
    const Params daSerie{parametroDaInutilizacao("F", f), parametroDaInutilizacao("S", QStringLiteral("UNI"))};
    // Both queries feed one set of numeric values. The bills hold eight-digit texts and the
    // prepared numbers nine-digit ones, so "00000123" and "000000123" have to meet as 123;
    // compared as text they would count as two numbers.
    QSet<qint64> ocupados;
    for (const auto &l : c.query(QStringLiteral("Select Conhecimento from CONHECIMENTO where FilialLancamento=:F and "
                                                "SerieDoConhecimento=:S and CodigoDoErroCte in ('100','101','102','997')"),
                                 daSerie)
                             .rows)
        ocupados.insert(valorDoNumero(l.value(0).toString()));
    // Covers prepared numbers whose bill has since left "997" for a rejection code. The query
    // above no longer finds those, and without this one they would get a second placeholder.
    for (const auto &l : c.query(QStringLiteral("Select Numero from CTeInutilizacaoPreparada where Filial=:F and Serie=:S"), daSerie).rows)
        ocupados.insert(valorDoNumero(l.value(0).toString()));
    // The limit is midnight after the last day, with a strict comparison. For 31 March it is 1
    // April at 00:00, so a number handed out at 23:59:59 on the 31st is included.
    const data::DataPacket gerados = c.query(
        QStringLiteral("Select Numero, Data from CTeNumeroGerado where Filial=:F and Serie=:S and Data<:Fim order by Numero"),
        daSerie + Params{parametroDaInutilizacao("Fim", QDateTime(ate.addDays(1), QTime(0, 0)), FieldType::DateTime)});
    int criados = 0;
    for (const auto &l : gerados.rows) {
        const qint64 n = valorDoNumero(l.value(0).toString());
        // With limits 100 to 105, all six numbers handed out and 100, 101 and 103 occupied,
        // placeholders are made for 102, 104 and 105. An unreadable number is -1, which lies below
        // any accepted lower limit and is skipped.
        if (n < de || n > ateNumero || ocupados.contains(n))
            continue;
        // Added at once, so a number listed twice among those handed out gets one placeholder.
        ocupados.insert(n);
        const QString controle = invoices::server::proximoControleDoConhecimento(c, f);
        // Pads 123 to "00000123". A number with more than eight digits is kept whole, since
        // rightJustified does not cut unless told to.
        const QString numero = QString::number(n).rightJustified(8, u'0');
        // The registration date is the date the number was handed out, while the preparation
        // record and the history line below carry the current time.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, CodigoDoErroCte, Usuario) "
                              "values (:F, :C, '01', :F, :F, :S, :N, :D, '997', :U)"),
               daSerie + Params{parametroDaInutilizacao("C", controle), parametroDaInutilizacao("N", numero),
                                parametroDaInutilizacao("D", l.value(1), FieldType::DateTime),
                                parametroDaInutilizacao("U", op.login.trimmed().left(15))});
        c.exec(QStringLiteral("Insert into CTeInutilizacaoPreparada (Filial, Serie, Numero, FilialLancamento, Controle, Usuario, Data) "
                              "values (:F, :S, :N, :F, :C, :U, :Agora)"),
               daSerie + Params{parametroDaInutilizacao("N", QString::number(n).rightJustified(9, u'0')),
                                parametroDaInutilizacao("C", controle), parametroDaInutilizacao("U", op.login.trimmed().left(15)),
                                parametroDaInutilizacao("Agora", op.agora, FieldType::DateTime)});
        invoices::server::RegistraHistoricoDoConhecimento(c, f, controle, op.filial, op.login,
                                                          QStringLiteral("Número de CT-e preparado para Inutilização."), op.agora);
        ++criados;
    }
    // Adds the description of "997" if the table lacks it; an existing row is left as it is.
    if (c.scalar(QStringLiteral("Select 1 from SpedErros where Sped='CT-e' and CodigoDoErro='997'")).isNull())
        c.exec(QString::fromUtf8("Insert into SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Descricao, Status, ReEnvia) values "
                                 "('997', 'CT-e', 'Número preparado para Inutilização', 'Número preparado para Inutilização', "
                                 "'INUTILIZACAO', 'NAO')"));
    return criados;
}

// Common entry for both kinds of record. The kind is checked before the bill is read, so an
// unknown one takes no lock. leCTeDaFilial then locks the row, and the chosen function does its
// checks and writes under that lock.
void registraRespostaDaSefaz(db::Connection &c, const QString &filialLancamento, const QString &controle,
                             const QString &protocolo, const QString &tipo, const QString &justificativa,
                             const QString &xml, bool autorizadoACancelar, const Operador &op, bool respostaDoServidor)
{
    const QString t = tipo.trimmed().toUpper();
    if (t != QLatin1String("INUTILIZACAO") && t != QLatin1String("CANCELAMENTO"))
        recusaNaInutilizacao(QStringLiteral("Tipo de registro desconhecido: %1").arg(tipo.trimmed()));
    const CTeLido cte = leCTeDaFilial(c, filialLancamento, controle, op);
    const Params chave = chaveDaInutilizacao(filialLancamento, controle);
    if (t == QLatin1String("INUTILIZACAO"))
        registraInutilizacao(c, chave, cte, protocolo, justificativa, xml, op, respostaDoServidor);
    else
        registraCancelamento(c, chave, cte, protocolo, justificativa, xml, autorizadoACancelar, op, respostaDoServidor);
}

void registraRejeicaoDaInutilizacao(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const QString &codigo, const Operador &op)
{
    const CTeLido cte = leCTeDaFilial(c, filialLancamento, controle, op);
    // Since a rejection replaces the "997", reporting it a second time is refused here and adds no
    // further history line.
    if (cte.status != QLatin1String("997"))
        recusaNaInutilizacao(QString::fromUtf8("Status do CT-e não permite a Inutilização...Status atual ") + cte.status);
    // SEFAZ's rejections are three digits; the codes this system gives meaning to are not one
    const QString cod = codigo.trimmed();
    static const QSet<QString> proprios{QStringLiteral("000"), QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"),
                                        QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("135"),
                                        QStringLiteral("997")};
    // The code is written into the same column that holds the bill's state, so accepting "100"
    // would turn a rejected number into an authorised bill. "563" passes, while "56", "5A3" and
    // "997" are refused.
    if (cod.size() != 3 || digitosDaInutilizacao(cod) != cod || proprios.contains(cod))
        recusaNaInutilizacao(QString::fromUtf8("Código de rejeição inválido: %1").arg(cod));
    const Params chave = chaveDaInutilizacao(filialLancamento, controle);
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:Codigo, NumeroDoLote='000000000' "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("Codigo", cod)});
    invoices::server::RegistraHistoricoDoConhecimento(c, cte.filial, controle, op.filial, op.login,
                                                      QString::fromUtf8("Inutilização rejeitada pelo SEFAZ: ") + cod, op.agora);
}

// The tests run in the order state, invoice, right and links, and the first failure decides the
// message. The bill itself is not changed: what remains of a successful check is the clearance
// row, which the marking and the recording look up later by login and session.
void verificaCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                          bool retiraDoManifesto, bool retiraDaRelacao, bool autorizadoACancelar,
                          const QString &supervisor, const Operador &op)
{
    const CTeLido cte = leCTeDaFilial(c, filialLancamento, controle, op);
    if (cte.status != QLatin1String("100"))
        recusaNaInutilizacao(QString::fromUtf8("Status do CT-e não permite o Cancelamento..."));
    if (const QString fatura = faturaDoConhecimento(c, filialLancamento, controle); !fatura.isEmpty())
        recusaNaInutilizacao(fatura);
    if (!autorizadoACancelar)
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e"));
    const Params chave = chaveDaInutilizacao(filialLancamento, controle);
    // Looked up under the bill's lock and kept in variables, because the result serves twice: for
    // the refusals below and for the flags stored with the clearance.
    const bool noManifesto = estaNoManifesto(c, chave), naRelacao = estaNaRelacao(c, chave);
    if (noManifesto && !retiraDoManifesto)
        recusaNaInutilizacao(QString::fromUtf8("CT-e não pode ser Cancelado porque esta no Manifesto !"));
    if (naRelacao && !retiraDaRelacao)
        recusaNaInutilizacao(QString::fromUtf8("CT-e não pode ser Cancelado porque esta na Relação de Entrega !"));
    // The latest check replaces any earlier clearance for the bill, including one from another
    // login or connection, so the earlier user has to run the check again.
    c.exec(QStringLiteral("Delete from CTeCancelamentoPedido where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave);
    // The flags record the links that exist now, not what the user offered to drop; past the
    // refusals above, an existing link implies agreement. If the user agrees to drop a manifest
    // but the bill is on none, "NAO" is stored, and a manifest added later still blocks the
    // cancellation. An empty supervisor, meaning the user's own right was used, is stored as null.
    c.exec(QStringLiteral("Insert into CTeCancelamentoPedido (FilialLancamento, Controle, Login, Sessao, Supervisor, Data, "
                          "RetiraDoManifesto, RetiraDaRelacao, Marcado) values (:FilialLancamento, :Controle, :Login, :Sessao, "
                          ":Supervisor, :Data, :M, :R, 'NAO')"),
           chave + Params{parametroDaInutilizacao("Login", op.login.trimmed().left(15)), parametroDaInutilizacao("Sessao", op.sessao),
                          parametroDaInutilizacao("Supervisor", supervisor.isEmpty() ? QVariant() : QVariant(supervisor.left(15))),
                          parametroDaInutilizacao("Data", op.agora, FieldType::DateTime),
                          parametroDaInutilizacao("M", noManifesto ? QStringLiteral("SIM") : QStringLiteral("NAO")),
                          parametroDaInutilizacao("R", naRelacao ? QStringLiteral("SIM") : QStringLiteral("NAO"))});
}

// Queues the cancellation and leaves the sending to the server's sender. Refusals come back as
// false with a reason, not as an error. The checks of state and invoice are repeated from
// verificaCancelamento because time may have passed since then.
bool marcaParaCancelamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                           const QString &justificativa, bool autorizadoACancelar, const Operador &op, QString *motivo)
{
    // The reason is optional, so a null pointer is allowed. Returning false from here lets each
    // check below refuse in a single statement.
    const auto nao = [motivo](const QString &m) {
        if (motivo)
            *motivo = m;
        return false;
    };
    CTeLido cte;
    // A missing bill or one of another branch arrives as a RemoteError and becomes an ordinary
    // refusal. Other exceptions still reach the caller.
    try {
        cte = leCTeDaFilial(c, filialLancamento, controle, op);
    } catch (const data::RemoteError &e) {
        return nao(e.message());
    }
    if (cte.status != QLatin1String("100"))
        return nao(QString::fromUtf8("Status do CT-e não permite o Cancelamento..."));
    if (const QString fatura = faturaDoConhecimento(c, filialLancamento, controle); !fatura.isEmpty())
        return nao(fatura);
    const QString just = justificativa.trimmed();
    // Counted after trimming, so blanks at either end do not help to reach the 15 characters.
    if (just.size() < 15)
        return nao(QString::fromUtf8("O Campo Justificativa deve ter no mínimo 15 caracteres..."));
    const Params chave = chaveDaInutilizacao(filialLancamento, controle);
    const Liberacao lib = liberacaoDaSessao(c, chave, op);
    if (const QString recusa = recusaDaLiberacao(c, chave, lib, autorizadoACancelar); !recusa.isEmpty())
        return nao(recusa);
    // Without a clearance this point is reached only by a user with the right, and with the bill
    // on no manifest or delivery list, so the new request has no links to drop.
    if (!lib.existe)
        c.exec(QStringLiteral("Insert into CTeCancelamentoPedido (FilialLancamento, Controle, Login, Sessao, Data, RetiraDoManifesto, "
                              "RetiraDaRelacao) values (:FilialLancamento, :Controle, :Login, :Sessao, :Data, 'NAO', 'NAO')"),
               chave + Params{parametroDaInutilizacao("Login", op.login.trimmed().left(15)), parametroDaInutilizacao("Sessao", op.sessao),
                              parametroDaInutilizacao("Data", op.agora, FieldType::DateTime)});
    c.exec(QStringLiteral("Update CTeCancelamentoPedido set Justificativa=:J, Marcado='SIM', DataDaMarcacao=:Data "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("J", just.left(255)), parametroDaInutilizacao("Data", op.agora, FieldType::DateTime)});
    // "CAN" puts the bill in the sender's queue, and registraCancelamento accepts it beside "100".
    // It also stops a second marking, since the test above asks for "100".
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='CAN', JustificativaDoCTe=:J "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDaInutilizacao("J", just.left(255))});
    invoices::server::RegistraHistoricoDoConhecimento(c, cte.filial, controle, op.filial, op.login,
                                                      QString::fromUtf8("Solicitação de Cancelamento de CTe"), op.agora);
    return true;
}

} // namespace cv::cte::server

namespace {

using namespace cv;
using cte::server::Operador;

// The session number ties a clearance to this connection. The clock is read once, so the rows and
// history lines written by one call carry the same time.
Operador operadorDaSessao(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return Operador{u.login.trimmed(), u.branch.trimmed(), QString::number(ctx.session().id()), ctx.clock().now()};
}

// Used in two ways: to reduce a CNPJ to its digits, and as a test, since a text equal to its own
// digits contains nothing else.
QString digitosDaChaveAvulsa(const QString &t)
{
    QString d;
    for (const QChar ch : t)
        if (ch.isDigit())
            d += ch;
    return d;
}

// Ignores case and surrounding blanks. Empty or unknown text counts as no, so a missing argument
// is not taken as agreement to drop a link.
bool simNaoDaInutilizacao(const QString &t) { return t.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0; }

// InutilizarCTeNovo(branch, lowest number, highest number, login, end date): the login argument
// is not read (the session's user is recorded); the date travels as a date or the old clients'
// day count. Answers nothing. The rule of the skipped numbers is at preparaInutilizacao.
QVariant inutilizarCTeNovo(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    QDate ate;
    // A day count starts at 30 December 1899, so 45000 gives 15 March 2023; a fraction, which
    // would be the time of day, is cut off. Anything else leaves the date invalid, and
    // preparaInutilizacao then prepares nothing.
    const QVariant v = a.value(4);
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        ate = v.toDate();
    else if (v.canConvert<double>() && !v.toString().trimmed().isEmpty())
        ate = QDate(1899, 12, 30).addDays(static_cast<qint64>(v.toDouble()));
    cte::server::preparaInutilizacao(ctx.db(), a.text(0), a.text(1), a.text(2), ate, operadorDaSessao(ctx));
    return {};
}

// InutilizarCTe(FilialLancamento, Controle, status, protocol, kind, justification, raw answer,
// login): records a voiding or a cancellation only with SEFAZ's answer as proof; the status and
// login arguments are not trusted (the server sets "102"/"101" and records the session's user).
// A cancellation needs the session's right "Cancela" or the clearance its pre-check recorded.
QVariant inutilizarCTe(appserver::CallContext &ctx, appserver::CallArgs &a, appserver::DbService *banco)
{
    const Operador op = operadorDaSessao(ctx);
    // The method is open to holders of either screen, so the right is checked again for the kind
    // actually requested. Without this, access to the voiding screen alone would be enough to
    // report a cancellation. An unknown kind is tested against the voiding screen and refused
    // later by registraRespostaDaSefaz.
    const QString tipo = a.text(4).trimmed().toUpper();
    const QStringList tela{QLatin1String(tipo == QLatin1String("CANCELAMENTO") ? cte::server::TelaCancelamento
                                                                                 : cte::server::TelaInutilizacao)};
    const appserver::UserIdentity u = ctx.session().user();
    if (!appserver::hasMenuRight(ctx.db(), u.login, u.level, tela))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Usuário sem acesso a esta operação."));
    cte::server::registraRespostaDaSefaz(ctx.db(), a.text(0), a.text(1), a.text(3), tipo, a.text(5), a.text(6),
                                         cte::server::usuarioPodeCancelar(ctx.db(), op.login), op);
    // The sender works in its own connection, so the waiting request becomes visible to it, and
    // the lock on the bill is released, only once this transaction is committed.
    ctx.commitNow();
    // the reported cancellation is confirmed at once, outside the call's transaction; when SEFAZ
    // cannot be reached the bill keeps waiting and the background sender asks again
    if (banco && tipo == QLatin1String("CANCELAMENTO")) {
        // The user is waiting for this call, so it makes a single receipt query without the pause
        // before it. The outcome is not read: true means that the report was recorded, not that
        // SEFAZ has confirmed the cancellation.
        cte::server::OpcoesDoEnviador opcoes;
        opcoes.pausaAntesDaConsultaMs = 0;
        opcoes.consultasPorCiclo = 1;
        cte::server::EnviadorDeCTe(banco->database(), ctx.clock(), opcoes).confirmaAgora(op.filial);
    }
    return true;
}

// InutilizaCTeNoServidor(FilialLancamento, Controle, year, justification): the voiding screen's
// request for one prepared ("997") number of the session's branch. The server sends it to SEFAZ
// itself with the branch's certificate (outside any transaction) and stores the answer it received:
// "102" with its protocol and XML, or the rejection as the row's code. Refused to a branch without
// its certificate on the server. Answers SEFAZ's raw answer for the screen to show.
QVariant inutilizaCTeNoServidor(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Operador op = operadorDaSessao(ctx);
    const QString filial = a.text(0).trimmed(), controle = a.text(1).trimmed(), justificativa = a.text(3).trimmed();
    const QString ano = a.text(2).trimmed();
    QString numero, cnpj;
    {
        // This read takes no lock and serves to refuse early, before SEFAZ is contacted. The state
        // may change during the wait, so the recording functions test it again under the bill's
        // lock.
        db::Connection &c = ctx.readDb();
        const data::DataPacket p = c.query(QStringLiteral("Select C.Conhecimento, C.CodigoDoErroCte, F.Cnpj from CONHECIMENTO C left join "
                                                          "FILIAL F on (F.Filial=C.FilialLancamento) where C.FilialLancamento=:F and C.Controle=:C"),
                                           {data::Param{QStringLiteral("F"), filial}, data::Param{QStringLiteral("C"), controle}});
        if (p.rows.isEmpty() || filial != op.filial)
            throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
        const QString status = p.rows.first().value(1).toString().trimmed();
        if (status != QLatin1String("997"))
            throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Status do CT-e não permite a Inutilização...Status atual ") + status);
        cte::server::exigeCertificadoNoServidor(c, filial, QStringLiteral("102"), filial + u'-' + controle);
        // Drops the leading zeros, so "00000123" is sent as "123". Text that is not a number
        // becomes "0", which the check below refuses.
        numero = QString::number(p.rows.first().value(0).toString().trimmed().toLongLong());
        cnpj = digitosDaChaveAvulsa(p.rows.first().value(2).toString());
    }
    // The year is two digits, such as "24"; a four-digit year is refused before anything is sent.
    if (ano.size() != 2 || digitosDaChaveAvulsa(ano) != ano || numero == QLatin1String("0"))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Ano ou número da inutilização inválido."));
    // Has to stay alive until the request below has returned, because it owns the folder with the
    // certificate file.
    const auto k = cte::server::componenteDoServidor(ctx.readDb(), filial, QStringLiteral("inutilizacao"));
    ctx.commitNow();   // SEFAZ is not waited for inside a transaction
    QString retorno;
    // The same number is given as first and last, so each request voids one number.
    // registraInutilizacao insists on this when it checks the answer.
    k->cte.InutilizarCTe(ano, cnpj, QStringLiteral("57"), QStringLiteral("1"), numero, numero, justificativa, retorno);
    // Three outcomes are possible: "102" stores the voiding with the answer as proof, another
    // readable three-digit code is stored as the rejection, and an unreadable answer raises an
    // error. In the last case the bill stays at "997" and can be requested again.
    const cte::RespostaDaSefaz r = cte::respostaDaInutilizacao(retorno);
    if (r.cStat == QLatin1String("102"))
        cte::server::registraRespostaDaSefaz(ctx.db(), filial, controle, r.nProt, QStringLiteral("INUTILIZACAO"), justificativa, retorno,
                                             false, op, true);
    else if (r.lida && r.cStat.size() == 3)
        cte::server::registraRejeicaoDaInutilizacao(ctx.db(), filial, controle, r.cStat, op);
    else
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Resposta do SEFAZ ilegível à inutilização: nada foi gravado."));
    ctx.commitNow();
    return retorno;
}

// RegistraRejeicaoDaInutilizacao(FilialLancamento, Controle, code): a SEFAZ rejection on a
// "997" row, with NumeroDoLote "000000000".
QVariant registraRejeicaoDaInutilizacao(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    cte::server::registraRejeicaoDaInutilizacao(ctx.db(), a.text(0), a.text(1), a.text(2), operadorDaSessao(ctx));
    return true;
}

// Whether the session may cancel: its own right, else a supervisor's consent given for this
// operation (spent here). `supervisor` gets the consenting login.
bool podeCancelar(appserver::CallContext &ctx, QString *supervisor)
{
    // The user's own right is tested first, so a supervisor's consent is spent only when it is
    // needed. In that first case the supervisor stays empty and is later stored as null. The text
    // passed to consume joins the right and the title, so a consent given under another title does
    // not match.
    if (cte::server::usuarioPodeCancelar(ctx.db(), ctx.session().user().login))
        return true;
    return ctx.session().ticket()->consume(QLatin1String(cte::server::DireitoDeCancelar) + QLatin1Char('|') +
                                               QString::fromUtf8(cte::server::TituloDaAutorizacao),
                                           supervisor);
}

// VerificaCancelamentoCTe(FilialLancamento, Controle, drop from manifest "SIM"/"NAO", drop from
// delivery list "SIM"/"NAO"): the checks of the cancellation before anything is sent to SEFAZ,
// and the clearance kept for this bill and connection. A refusal travels as an error with the
// screen's message; answers true.
QVariant verificaCancelamentoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    QString supervisor;
    // A consent spent here lives on as the clearance row. The later calls look at the user's own
    // right or that row, so the supervisor is not asked twice for one cancellation.
    const bool pode = podeCancelar(ctx, &supervisor);
    cte::server::verificaCancelamento(ctx.db(), a.text(0), a.text(1), simNaoDaInutilizacao(a.text(2)),
                                      simNaoDaInutilizacao(a.text(3)), pode, supervisor, operadorDaSessao(ctx));
    return true;
}

// MarcarParaCancelamento(FilialLancamento, Controle, justification, login): the login argument is
// not trusted. False (with the reason in the server's log) when the bill or the session's
// clearance does not allow it.
QVariant marcarParaCancelamento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    QString motivo;
    // Tests the user's own right and not podeCancelar, because any supervisor's consent was
    // already spent by the pre-check and is represented by its clearance.
    const bool ok = cte::server::marcaParaCancelamento(ctx.db(), a.text(0), a.text(1), a.text(2),
                                                       cte::server::usuarioPodeCancelar(ctx.db(), ctx.session().user().login),
                                                       operadorDaSessao(ctx), &motivo);
    if (!ok)
        qInfo().noquote() << "MarcarParaCancelamento" << a.text(0).trimmed() << a.text(1).trimmed() << "recusado:" << motivo;
    return ok;
}

// CancelamentoAvulsoCTe(key, protocol): MASTER only. The cancellation event goes to SEFAZ through
// the server's own component, with the branch's stored certificate and the server's clock; the
// answer is recorded (registraCancelamentoAvulso) and returned raw.
QVariant cancelamentoAvulsoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Operador op = operadorDaSessao(ctx);
    const QString chave = a.text(0).trimmed(), protocolo = a.text(1).trimmed();
    // Checked before the component is built, so a mistyped key costs no certificate file and no
    // request to SEFAZ.
    if (chave.size() != 44 || digitosDaChaveAvulsa(chave) != chave)
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("A chave do CT-e deve ter 44 números."));
    // The certificate is that of the session's branch, whichever branch the key belongs to; the
    // bill's own branch matters later, when the answer is recorded.
    const auto k = cte::server::componenteDoServidor(ctx.readDb(), op.filial, QStringLiteral("avulso"));
    ctx.commitNow();   // SEFAZ is not waited for inside a transaction
    QString retorno;
    k->cte.CancelarCTe(chave, protocolo, QLatin1String(cte::server::JustificativaAvulsa),
                    op.agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), QStringLiteral("1"), retorno);
    // Called for refusals too, so that every answer received here leaves a trace on the bill or in
    // the audit table.
    cte::server::registraCancelamentoAvulso(ctx.db(), chave, protocolo, retorno, op);
    return retorno;
}

// StatusDoServicoNoServidor(): SEFAZ's status-of-service answer, as it came, to the server's own
// request for the session's branch with the certificate the server keeps (the screens of a
// branch whose certificate is there open none). Refused to a branch without one; stores nothing.
QVariant statusDoServicoNoServidor(appserver::CallContext &ctx, appserver::CallArgs &)
{
    const auto k = cte::server::componenteDoServidor(ctx.readDb(), ctx.session().user().branch.trimmed(), QStringLiteral("status"));
    ctx.commitNow();   // SEFAZ is not waited for inside a transaction
    QString retorno;
    // Failures of the component are turned into an error of kind "failed" that includes their
    // text, so the screen can tell the user why no answer came.
    try {
        k->cte.StatusDoServico(retorno);
    } catch (const std::exception &e) {
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("O SEFAZ não respondeu ao servidor: %1").arg(QString::fromUtf8(e.what())));
    }
    return retorno;
}

void registraInutilizacaoNoServidor(appserver::Server &server, appserver::DbService *database)
{
    server.methods().add(QLatin1String(appserver::MethodRegistry::AnyIdentity), QStringLiteral("StatusDoServicoNoServidor"),
                         appserver::MethodRight::menu({QStringLiteral("Form_StatusServico"), QLatin1String(cte::server::TelaConfiguraCte)}),
                         statusDoServicoNoServidor);
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QStringList inutilizacao{QLatin1String(cte::server::TelaInutilizacao)};
    const QStringList cancelamento{QLatin1String(cte::server::TelaCancelamento)};
    // The menu right given here is checked against the screens listed. InutilizarCTe lists both
    // screens and narrows the choice itself, and its lambda hands on the database pointer, which
    // may be null; the immediate confirmation is then skipped.
    server.methods().add(operacional, QStringLiteral("InutilizarCTeNovo"), MethodRight::menu(inutilizacao), inutilizarCTeNovo);
    server.methods().add(operacional, QStringLiteral("InutilizarCTe"), MethodRight::menu(inutilizacao + cancelamento),
                         [database](appserver::CallContext &ctx, appserver::CallArgs &a) { return inutilizarCTe(ctx, a, database); },
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{6, fiscal::kXmlDeEvento}}));
    server.methods().add(operacional, QStringLiteral("RegistraRejeicaoDaInutilizacao"), MethodRight::menu(inutilizacao),
                         registraRejeicaoDaInutilizacao);
    server.methods().add(operacional, QStringLiteral("InutilizaCTeNoServidor"), MethodRight::menu(inutilizacao), inutilizaCTeNoServidor);
    server.methods().add(operacional, QStringLiteral("VerificaCancelamentoCTe"), MethodRight::menu(cancelamento),
                         verificaCancelamentoCTe);
    server.methods().add(operacional, QStringLiteral("MarcarParaCancelamento"), MethodRight::menu(cancelamento), marcarParaCancelamento);
    server.methods().add(operacional, QStringLiteral("CancelamentoAvulsoCTe"), MethodRight::logins({QStringLiteral("MASTER")}),
                         cancelamentoAvulsoCTe);
    // The methods stay registered without a database; just the menu entries below depend on one.
    if (!database)
        return;
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1430", "1210", "Inutilização de Numero de CT-e", "121.430", "Form_Initulizacao"},
        {"1431", "1210", "Cancelamento de CT-e", "121.431", "Form_CancelaCTe"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(cte_inutilizacao, registraInutilizacaoNoServidor)
