#include "cte/server/RetornoDoCTe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/InutilizacaoNoServidor.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "cte/server/ServidorCTe.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/cte_mdfe/XmlRecebido.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/xml/XmlDocument.h"
#include "platform/remote/ServerIdentities.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRetornoDoCTe, "cv.cte.retorno")

namespace cv::cte::server {

namespace {

using data::Param;
using data::Params;

Param parametroDoRetorno(const char *nome, const QVariant &v, data::FieldType tipo = data::FieldType::String)
{
    return Param{QLatin1String(nome), v, tipo};
}

// A packet row's column by name; empty when the packet has no such column.
struct LeitorDoPacote {
    const data::DataPacket &p;
    QString operator()(const data::Row &linha, const char *coluna) const
    {
        const int i = p.indexOf(QLatin1String(coluna));
        return i < 0 ? QString() : linha.value(i).toString().trimmed();
    }
};

Params chaveDoRetorno(const QString &filial, const QString &controle)
{
    return {parametroDoRetorno("FilialLancamento", filial), parametroDoRetorno("Controle", controle)};
}

// Statuses no later answer may change: SEFAZ holds the document, or the server's sender has it.
bool statusFinal(const QString &status)
{
    for (const char *s : {"100", "101", "102", "135", "ENV", "CAN"})
        if (status.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant textoOuNulo(const QString &t, int tamanho)
{
    return t.isEmpty() ? QVariant() : QVariant(t.left(tamanho));
}

} // namespace

// The counter is per branch: "LOTE-CTE.<branch>", never a name a workstation sends (the pickup
// and bill counters live in the same table). The first use continues from the greatest
// batch number of the branch (batch numbers are nine zero-padded digits, so the text order is
// the numbers' order); DO NOTHING keeps a concurrent first use from setting it back.
QString pegaLoteCTe(db::Connection &c, const QString &filial)
{
    const QString nome = QStringLiteral("LOTE-CTE.") + filial.trimmed();
    if (c.scalar(QStringLiteral("Select Ultimo from Numeracao where Nome=:Nome"), {parametroDoRetorno("Nome", nome)}).isNull()) {
        const QString maior = c.scalar(QStringLiteral("Select Max(NumeroDoLote) from CONHECIMENTO where FilialLancamento=:F"),
                                       {parametroDoRetorno("F", filial.trimmed())})
                                  .toString()
                                  .trimmed();
        bool ok = false;
        const qint64 ultimo = maior.toLongLong(&ok);
        c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, :Valor) ON CONFLICT (Nome) DO NOTHING"),
               {parametroDoRetorno("Nome", nome), parametroDoRetorno("Valor", ok ? ultimo : 0, data::FieldType::LargeInt)});
    }
    const qint64 proximo = db::nextNumber(c, nome);
    if (proximo > 999999999)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Numeração de lotes de CT-e esgotada."));
    const QString lote = QString::number(proximo).rightJustified(9, u'0');
    registraLoteEmitido(c, filial, lote);
    return lote;
}

void registraLoteEmitido(db::Connection &c, const QString &filial, const QString &lote)
{
    c.exec(QStringLiteral("INSERT INTO LoteCTeEmitido (Filial, NumeroDoLote) VALUES (:F, :L) ON CONFLICT (Filial, NumeroDoLote) DO NOTHING"),
           {parametroDoRetorno("F", filial.trimmed()), parametroDoRetorno("L", lote.trimmed())});
}

namespace {
bool loteEmitido(db::Connection &c, const QString &filial, const QString &lote)
{
    return !c.scalar(QStringLiteral("Select 1 from LoteCTeEmitido where Filial=:F and NumeroDoLote=:L"),
                     {parametroDoRetorno("F", filial.trimmed()), parametroDoRetorno("L", lote.trimmed())})
                .isNull();
}
} // namespace

// Rules of the receipt:
// - only rows marked "SIM" of the session's branch; the user argument is not read (the history
//   names the session's user), nor the layout version (the build stored it with the number);
// - the stored bill must hold an access key (the build numbered it), the row's key when it
//   carries one, and a status an answer may still change: a bill SEFAZ already holds keeps it;
// - the server's own sender stores it only on bills in "ENV" (its queue), and a workstation never
//   on those;
// - the bill gets the receipt, the batch (the argument, else the one it holds) and "103", so
//   a crash before the answer leaves it where "Obter Resultado do Lote" finds it and a new
//   send never numbers it again;
// - a batch argument must be one the server issued to the session's branch (LoteCTeEmitido):
//   any other refuses the call before a bill is touched.
int atualizaReciboCTe(db::Connection &c, const data::DataPacket &linhas, const QString &recibo, const QString &lote,
                      const Autor &autor, bool doEnviador)
{
    const LeitorDoPacote col{linhas};
    const QString numeroDoRecibo = recibo.trimmed();
    if (numeroDoRecibo.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Recibo do lote não informado."));
    if (!lote.trimmed().isEmpty() && !loteEmitido(c, autor.filial, lote))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("O lote %1 não foi emitido pelo servidor para a filial %2.")
                                                               .arg(lote.trimmed(), autor.filial.trimmed()));
    int gravados = 0;
    for (const data::Row &linha : linhas.rows) {
        if (col(linha, "Marcada").compare(QLatin1String("SIM"), Qt::CaseInsensitive) != 0)
            continue;
        const QString filial = col(linha, "FilialLancamento"), controle = col(linha, "Controle");
        if (filial != autor.filial.trimmed() || controle.isEmpty())
            continue;
        const Params chave = chaveDoRetorno(filial, controle);
        db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
        const data::DataPacket lido = c.query(QStringLiteral("Select CodigoDoErroCte, DACTE, NumeroDoLote from CONHECIMENTO "
                                                             "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                              chave);
        if (lido.rows.isEmpty())
            continue;
        const QString status = lido.rows.first().value(0).toString().trimmed();
        const QString dacte = lido.rows.first().value(1).toString().trimmed();
        const QString dacteDaLinha = col(linha, "DACTE");
        const bool naFila = status == QLatin1String("ENV");
        if (dacte.isEmpty() || (!dacteDaLinha.isEmpty() && dacteDaLinha != dacte) || (doEnviador ? !naFila : statusFinal(status)))
            continue;
        const QString numeroDoLote = lote.trimmed().isEmpty() ? lido.rows.first().value(2).toString().trimmed() : lote.trimmed();
        c.exec(QStringLiteral("Update CONHECIMENTO set NumeroDoRecibo=:Recibo, NumeroDoLote=:Lote, CodigoDoErroCte='103', "
                              "DescricaoDoErroCte='Lote recebido com sucesso' "
                              "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chave + Params{parametroDoRetorno("Recibo", numeroDoRecibo.left(50)), parametroDoRetorno("Lote", numeroDoLote.left(50))});
        invoices::server::RegistraHistoricoDoConhecimento(
            c, filial, controle, autor.filial, autor.login,
            QStringLiteral("CT-e Enviado ao SEFAZ - Lote %1 Recibo %2").arg(numeroDoLote, numeroDoRecibo), autor.agora);
        ++gravados;
    }
    return gravados;
}

QString cteComProtocolo(const QString &cte, const QString &resposta, const QString &chave)
{
    const QString k = chave.trimmed();
    if (cte.trimmed().isEmpty() || resposta.trimmed().isEmpty() || k.size() != 44
        || !std::all_of(k.begin(), k.end(), [](QChar ch) { return ch.isDigit(); }))
        return {};
    try {
        const xml::Document doCTe = xml::Document::parse(cte);
        const xml::Document daResposta = xml::Document::parse(resposta);
        const xml::Namespaces ns{{QStringLiteral("c"), QStringLiteral("http://www.portalfiscal.inf.br/cte")}};
        const QList<xml::Node> ctes = doCTe.select(QStringLiteral("//c:CTe"), ns);
        // the key holds only digits: safe inside the expression
        const QList<xml::Node> prots = daResposta.select(QStringLiteral("//c:protCTe[c:infProt[normalize-space(c:chCTe)='%1']]").arg(k), ns);
        if (ctes.size() != 1 || prots.isEmpty())
            return {};
        const QString versao = doCTe.evaluateString(QStringLiteral("string(//c:infCte/@versao)"), ns);
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\">")
                   .arg(versao.toHtmlEscaped())
               + ctes.first().markup() + prots.first().markup() + QStringLiteral("</cteProc>");
    } catch (const xml::XmlError &) {
        return {};
    }
}

namespace {

// A batch answer's own states and SEFAZ's rejections: what a workstation may report. The
// statuses of a document SEFAZ holds (authorised, denied, cancelled, voided, an event) and the
// sender's queues never come from a workstation.
bool statusDeRespostaDoLote(const QString &status)
{
    if (status == QLatin1String("103") || status == QLatin1String("104") || status == QLatin1String("105"))
        return true;
    bool ok = false;
    const int n = status.toInt(&ok);
    return ok && status.size() == 3 && n >= 200 && n <= 999 && n != 301 && n != 302;
}

// Authorised ("100", "150" out of time) or denied ("110", "301", "302"): the server confirms.
bool statusQueOServidorConfirma(const QString &status)
{
    for (const char *s : {"100", "110", "150", "301", "302"})
        if (status == QLatin1String(s))
            return true;
    return false;
}

[[noreturn]] void recusaDoRetorno(const QString &texto) { throw data::RemoteError(QStringLiteral("refused"), texto); }

} // namespace

void exigeCertificadoNoServidor(db::Connection &c, const QString &filial, const QString &status, const QString &nome)
{
    if (c.scalar(QStringLiteral("Select CertificadoArquivo from FilialSegredoCTe where Filial=:F"), {parametroDoRetorno("F", filial.trimmed())})
            .toString()
            .trimmed()
            .isEmpty())
        recusaDoRetorno(QString::fromUtf8("O status %1 do Conhecimento %2 só é gravado depois que o servidor o confirma com o SEFAZ, "
                                          "e a filial %3 não tem certificado digital guardado no servidor: grave-o na "
                                          "Configuração do CT-e.")
                            .arg(status, nome, filial.trimmed()));
}

// DataEnvioRemotoCte marks the bill as the server's own: the sender queries receipts only of those.
void aguardaConfirmacaoDaSefaz(db::Connection &c, const QString &filial, const QString &controle, const QString &xml,
                               const QString &status, const Autor &autor)
{
    const Params chave = chaveDoRetorno(filial, controle);
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido =
        c.query(QStringLiteral("Select C.DACTE, C.NumeroDoRecibo, F.Cnpj from CONHECIMENTO C "
                               "left join FILIAL F on (F.Filial=C.FilialLancamento) "
                               "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
                chave);
    const QString nome = QStringLiteral("%1-%2").arg(filial, controle);
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento %1 não cadastrado nesta filial.").arg(nome));
    const data::Row &l = lido.rows.first();
    exigeCertificadoNoServidor(c, filial, status, nome);
    const QString recibo = l.value(1).toString().trimmed();
    if (recibo.isEmpty())
        recusaDoRetorno(QString::fromUtf8("O Conhecimento %1 não tem recibo de lote: o servidor não tem como confirmar o status %2 "
                                          "com o SEFAZ.")
                            .arg(nome, status));
    if (const QString recusa = fiscal::recusaDoDocumentoAssinado(xml, l.value(0).toString(), l.value(2).toString(), fiscal::modeloDoCTe());
        !recusa.isEmpty())
        recusaDoRetorno(QString::fromUtf8("O XML do Conhecimento %1 não traz o CT-e assinado pela filial: %2").arg(nome, recusa));
    // the protocol the workstation sent is not kept: SEFAZ's own comes with the confirmation
    const xml::Namespaces ns{{QStringLiteral("c"), QStringLiteral("http://www.portalfiscal.inf.br/cte")}};
    const QString cte = xml::Document::parse(xml).select(QStringLiteral("//c:CTe"), ns).first().markup();
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='105', DescricaoDoErroCte=:Texto, XML_CTe=:Xml, "
                          "DataEnvioRemotoCte=:D, UsuarioEnvioRemotoCte=:U, EnvioTentativas=Null, EnvioProximaTentativa=Null "
                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{parametroDoRetorno("Texto", QString::fromUtf8(TextoAguardandoConfirmacao)),
                          parametroDoRetorno("Xml", cte, data::FieldType::Memo),
                          parametroDoRetorno("D", autor.agora, data::FieldType::DateTime),
                          parametroDoRetorno("U", autor.login.left(15))});
    invoices::server::RegistraHistoricoDoConhecimento(
        c, filial, controle, autor.filial, autor.login,
        QString::fromUtf8("Retorno do SEFAZ informado pela estação: %1 - aguardando confirmação do servidor (recibo %2)").arg(status, recibo),
        autor.agora);
}

// Rules of the answer:
// - rows of another branch are skipped;
// - a row without status (the answer did not name its CT-e) keeps what the bill holds; the
//   receipt is never written here;
// - from a workstation (`respostaDoServidor` false) only a batch answer's statuses are stored
//   (103, 104, 105, rejections); an authorised or denied status makes the bill wait for the
//   server's own confirmation (aguardaConfirmacaoDaSefaz); any other status refuses the whole call;
// - from the answer the server itself received, "100" is stored only through the proof of
//   authorisation (the row's XML_CTe, else XMLFisco);
// - any other status is stored with its text, protocol and XML as the row carries them, except
//   on a bill SEFAZ already holds (authorised, cancelled, voided) or the server's sender has:
//   a late rejection such as a duplicate never takes its authorisation away.
int atualizaRetornoXML(db::Connection &c, const data::DataPacket &linhas, const Autor &autor, bool respostaDoServidor)
{
    const LeitorDoPacote col{linhas};
    if (!respostaDoServidor)
        for (const data::Row &linha : linhas.rows)
            if (const QString status = col(linha, "CodigoDoErroCte");
                !status.isEmpty() && !statusDeRespostaDoLote(status) && !statusQueOServidorConfirma(status))
                recusaDoRetorno(QString::fromUtf8("O status %1 não é de uma resposta de lote: nada foi gravado.").arg(status));
    int gravados = 0;
    for (const data::Row &linha : linhas.rows) {
        const QString filial = col(linha, "FilialLancamento"), controle = col(linha, "Controle");
        const QString status = col(linha, "CodigoDoErroCte");
        if (filial != autor.filial.trimmed() || controle.isEmpty() || status.isEmpty())
            continue;
        const QString texto = col(linha, "DescricaoDoErro");
        const int iXml = linhas.indexOf(QStringLiteral("XML_CTe")), iFisco = linhas.indexOf(QStringLiteral("XMLFisco"));
        QString xml = iXml < 0 ? QString() : linha.value(iXml).toString();
        if (xml.trimmed().isEmpty() && iFisco >= 0)
            xml = linha.value(iFisco).toString();
        if (respostaDoServidor && status == QLatin1String("100")) {
            gravaCTeAutorizado(c, filial, controle, xml, texto, autor.filial, autor.login, autor.agora);
            ++gravados;
            continue;
        }
        const Params chave = chaveDoRetorno(filial, controle);
        db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
        const data::DataPacket atual = c.query(QStringLiteral("Select CodigoDoErroCte, DescricaoDoErroCte from CONHECIMENTO "
                                                              "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                               chave);
        if (atual.rows.isEmpty() || atual.rows.first().value(0).isNull() || statusFinal(atual.rows.first().value(0).toString().trimmed()))
            continue;
        // still in process: a bill waiting for the server's confirmation keeps its signed CT-e and its text
        if (status == QLatin1String("105")
            && atual.rows.first().value(1).toString().trimmed() == QString::fromUtf8(TextoAguardandoConfirmacao))
            continue;
        if (!respostaDoServidor && statusQueOServidorConfirma(status)) {
            aguardaConfirmacaoDaSefaz(c, filial, controle, xml, status, autor);
            ++gravados;
            continue;
        }
        c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:Status, DescricaoDoErroCte=:Texto, "
                              "NumeroDoProtocolo=:Protocolo, XML_CTe=:Xml, XMLFisco=:Xml "
                              "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chave + Params{parametroDoRetorno("Status", status.left(3)), parametroDoRetorno("Texto", textoOuNulo(texto, 250)),
                              parametroDoRetorno("Protocolo", textoOuNulo(col(linha, "NumeroDoProtocolo"), 50)),
                              parametroDoRetorno("Xml", xml.trimmed().isEmpty() ? QVariant() : QVariant(xml), data::FieldType::Memo)});
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, autor.filial, autor.login,
                                                          QStringLiteral("Retorno do SEFAZ: %1 - %2").arg(status, texto), autor.agora);
        ++gravados;
    }
    return gravados;
}

// Only the session's branch; Ordem is the next of the batch, drawn from the server's numbering
// inside the transaction (continuing after the rows already there), so two recordings of one
// batch never collide.
int atualizaFalhaNoSchema(db::Connection &c, const QString &filial, const QString &lote, const QString &xml,
                          const QString &status, const Autor &autor)
{
    const QString f = filial.trimmed(), l = lote.trimmed();
    if (f != autor.filial.trimmed())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("O lote %1 não é da filial %2.").arg(l, autor.filial.trimmed()));
    if (l.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Número do lote não informado."));
    const QString contador = QStringLiteral("FalhaNoSchemaCTe.%1.%2").arg(f, l);
    const Params lotePar{parametroDoRetorno("F", f), parametroDoRetorno("L", l)};
    if (c.scalar(QStringLiteral("Select Ultimo from Numeracao where Nome=:Nome"), {parametroDoRetorno("Nome", contador)}).isNull())
        c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, :Valor) ON CONFLICT (Nome) DO NOTHING"),
               {parametroDoRetorno("Nome", contador),
                parametroDoRetorno("Valor",
                                   c.scalar(QStringLiteral("Select Coalesce(Max(Ordem), 0) from LoteComFalhaNoSchemaCTe "
                                                           "where FilialLancamento=:F and NumeroDoLote=:L"),
                                            lotePar)
                                       .toLongLong(),
                                   data::FieldType::LargeInt)});
    const int ordem = int(db::nextNumber(c, contador));
    c.exec(QStringLiteral("Insert into LoteComFalhaNoSchemaCTe (FilialLancamento, NumeroDoLote, Ordem, CodigoDoErroCte, "
                          "DataHoraDeEnvio, XMLComFalha) values (:F, :L, :O, :S, :D, :X)"),
           lotePar + Params{parametroDoRetorno("O", ordem, data::FieldType::Integer), parametroDoRetorno("S", status.trimmed().left(3)),
                            parametroDoRetorno("D", autor.agora, data::FieldType::DateTime),
                            parametroDoRetorno("X", xml, data::FieldType::Memo)});
    return ordem;
}

// Rules of the hand-over: the session's branch only; a bill in "000" or in a status whose
// ReEnvia is "SIM" becomes "ENV" with the handing user and the server's time; any other bill
// is left as it is and counted. More than 50 bills already queued refuses the whole hand-over,
// as the screen does.
Entrega preparaCteParaEnvioRemoto(db::Connection &c, const data::DataPacket &linhas, const Autor &autor)
{
    const int naFila = c.scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento=:F and CodigoDoErroCte='ENV'"),
                                {parametroDoRetorno("F", autor.filial.trimmed())})
                           .toInt();
    if (naFila > 50)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("Existe mais de 50 documentos para serem enviados pelo servidor!\r"
                                                  "Aguarde o servidor enviar estes documentos para que você possa enviar mais"));
    const LeitorDoPacote col{linhas};
    Entrega e;
    for (const data::Row &linha : linhas.rows) {
        const QString filial = col(linha, "FilialLancamento"), controle = col(linha, "Controle");
        if (filial != autor.filial.trimmed() || controle.isEmpty()) {
            ++e.deixados;
            continue;
        }
        const Params chave = chaveDoRetorno(filial, controle);
        db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
        const data::DataPacket lido = c.query(
            QStringLiteral("Select C.CodigoDoErroCte, E.ReEnvia from CONHECIMENTO C left join SpedErros E on "
                           "(E.CodigoDoErro=C.CodigoDoErroCte and E.Sped='CT-e') "
                           "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
            chave);
        if (lido.rows.isEmpty()) {
            ++e.deixados;
            continue;
        }
        const QString status = lido.rows.first().value(0).toString().trimmed();
        const bool envia = status == QLatin1String("000") ||
                           lido.rows.first().value(1).toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
        if (!envia) {
            ++e.deixados;
            continue;
        }
        c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='ENV', DescricaoDoErroCte=Null, UsuarioEnvioRemotoCte=:U, "
                              "DataEnvioRemotoCte=:D where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chave + Params{parametroDoRetorno("U", autor.login.trimmed().left(15)),
                              parametroDoRetorno("D", autor.agora, data::FieldType::DateTime)});
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, autor.filial, autor.login,
                                                          QStringLiteral("CT-e Entregue ao Servidor para Envio."), autor.agora);
        ++e.entregues;
    }
    qCInfo(lcRetornoDoCTe).noquote() << "envio remoto de CT-e:" << e.entregues << "entregue(s)," << e.deixados
                                     << "deixado(s) pelo status ou filial, por" << autor.login;
    return e;
}

} // namespace cv::cte::server

namespace {

using namespace cv;
using cte::server::Autor;

Autor autorDoRetorno(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return Autor{u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

data::DataPacket pacoteDoArgumento(const QVariant &v)
{
    if (v.metaType() != QMetaType::fromType<data::DataPacket>())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Pacote de dados esperado."));
    return v.value<data::DataPacket>();
}

// PegaLoteCTe(branch, counter name): only the session's branch draws its numbers, and only
// from the CT-e batch counter whatever name is sent.
QVariant pegaLoteCTeRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDoRetorno(ctx);
    if (a.text(0).trimmed() != autor.filial)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("A filial %1 não é a da sessão.").arg(a.text(0).trimmed()));
    const QString lote = cte::server::pegaLoteCTe(ctx.db(), autor.filial);
    ctx.commitNow();
    return lote;
}

// AtualizaReciboCTe(rows, receipt, user, layout version[, batch number]): answers how many
// bills received it.
QVariant atualizaReciboCTeRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int n = cte::server::atualizaReciboCTe(ctx.db(), pacoteDoArgumento(a.value(0)), a.text(1), a.text(4), autorDoRetorno(ctx));
    ctx.commitNow();
    return n;
}

// A bill a workstation reported authorised is confirmed at once: the server queries the receipt
// itself, outside the call's transaction, and stores SEFAZ's answer. When SEFAZ cannot be
// reached the bill keeps waiting and the background sender asks again.
void confirmaComASefaz(appserver::CallContext &ctx, appserver::DbService *banco, const Autor &autor)
{
    if (!banco)
        return;
    const QVariant aguardando =
        ctx.readDb().scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:F and CodigoDoErroCte='105' "
                                           "and DescricaoDoErroCte=:T LIMIT 1"),
                            {data::Param{QStringLiteral("F"), autor.filial},
                             data::Param{QStringLiteral("T"), QString::fromUtf8(cte::server::TextoAguardandoConfirmacao)}});
    ctx.commitNow();
    if (aguardando.isNull())
        return;
    cte::server::OpcoesDoEnviador opcoes;
    // SEFAZ already answered the workstation: no pause, one query
    opcoes.pausaAntesDaConsultaMs = 0;
    opcoes.consultasPorCiclo = 1;
    cte::server::EnviadorDeCTe(banco->database(), ctx.clock(), opcoes).confirmaAgora(autor.filial);
}

// AtualizaRetornoXML(user, rows): the user argument is not read; every row or none is stored.
QVariant atualizaRetornoXMLRemoto(appserver::CallContext &ctx, appserver::CallArgs &a, appserver::DbService *banco)
{
    const Autor autor = autorDoRetorno(ctx);
    const int n = cte::server::atualizaRetornoXML(ctx.db(), pacoteDoArgumento(a.value(1)), autor);
    ctx.commitNow();
    confirmaComASefaz(ctx, banco, autor);
    return n;
}

QVariant atualizaFalhaNoSchemaRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int ordem = cte::server::atualizaFalhaNoSchema(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3), autorDoRetorno(ctx));
    ctx.commitNow();
    return ordem;
}

// PreparaCteParaEnvioRemoto(rows): answers how many bills were handed over.
QVariant preparaCteParaEnvioRemotoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const cte::server::Entrega e = cte::server::preparaCteParaEnvioRemoto(ctx.db(), pacoteDoArgumento(a.value(0)), autorDoRetorno(ctx));
    ctx.commitNow();
    return e.entregues;
}

// AutorizaXmlLocalCTe(FilialLancamento, Controle, XML): the batch screen's "Obter XML Local".
// Only a bill in "105" of the session's branch, whose XML holds the CT-e the branch signed: the
// bill waits for the server's own confirmation with SEFAZ (aguardaConfirmacaoDaSefaz); answers true.
QVariant autorizaXmlLocalCTe(appserver::CallContext &ctx, appserver::CallArgs &a, appserver::DbService *banco)
{
    const Autor autor = autorDoRetorno(ctx);
    const QString status = ctx.db()
                               .scalar(QStringLiteral("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
                                       {data::Param{QStringLiteral("F"), a.text(0).trimmed()},
                                        data::Param{QStringLiteral("C"), a.text(1).trimmed()}})
                               .toString()
                               .trimmed();
    if (status != QLatin1String("105"))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("O Status do CT-e não permite esta operação"));
    const QString filial = a.text(0).trimmed(), controle = a.text(1).trimmed();
    if (filial != autor.filial)
        throw data::RemoteError(QStringLiteral("not-found"),
                                QString::fromUtf8("Conhecimento %1-%2 não cadastrado nesta filial.").arg(filial, controle));
    cte::server::aguardaConfirmacaoDaSefaz(ctx.db(), filial, controle, a.text(2), QStringLiteral("100"), autor);
    ctx.commitNow();
    confirmaComASefaz(ctx, banco, autor);
    return true;
}

// ImportaXmlAutorizadoCTe(FilialLancamento, Controle, XML): the MASTER repair of the DACTE
// printing screen, whatever the bill's status. The server asks SEFAZ the situation of the bill's
// key with the branch's certificate (outside any transaction) and stores "100" only when SEFAZ
// holds it authorised: the CT-e of the file (which must be the one the branch signed, under the
// trusted chain) with the protocol SEFAZ answered, never the one in the file. SEFAZ unreachable
// or not holding it authorised refuses the call and nothing is stored: the repair is
// interactive, MASTER tries again.
QVariant importaXmlAutorizadoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDoRetorno(ctx);
    const QString filial = a.text(0).trimmed(), controle = a.text(1).trimmed(), xml = a.text(2);
    const QString nome = QStringLiteral("%1-%2").arg(filial, controle);
    const QString chave = ctx.readDb()
                              .scalar(QStringLiteral("Select DACTE from CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
                                      {data::Param{QStringLiteral("F"), filial}, data::Param{QStringLiteral("C"), controle}})
                              .toString()
                              .trimmed();
    if (filial != autor.filial || chave.size() != 44)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento %1 não cadastrado nesta filial.").arg(nome));
    cte::server::exigeCertificadoNoServidor(ctx.readDb(), filial, QStringLiteral("100"), nome);
    const auto componente = cte::server::componenteDoServidor(ctx.readDb(), filial, QStringLiteral("importacao"));
    ctx.commitNow();   // SEFAZ is not waited for inside a transaction
    QString retorno;
    try {
        componente->cte.ConsultarCTe(chave, retorno);
    } catch (const std::exception &e) {
        throw data::RemoteError(QStringLiteral("unavailable"),
                                QString::fromUtf8("O SEFAZ não pôde ser consultado sobre o Conhecimento %1: nada foi gravado. %2")
                                    .arg(nome, QString::fromUtf8(e.what())));
    }
    const cte::SituacaoDoCTe situacao = cte::situacaoDoCTe(retorno);
    const xml::Namespaces ns{{QStringLiteral("c"), QStringLiteral("http://www.portalfiscal.inf.br/cte")}};
    QString cte;
    try {
        const xml::Document doArquivo = xml::Document::parse(xml);
        const QList<xml::Node> ctes = doArquivo.select(QStringLiteral("//c:CTe"), ns);
        if (ctes.size() == 1)
            cte = ctes.first().markup();
    } catch (const xml::XmlError &) {
    }
    // the CT-e the branch signed with SEFAZ's own protocol; the proof (chain, branch, key) below
    const QString comProtocolo = cte::server::cteComProtocolo(cte, retorno, chave);
    if (situacao.cStat != QLatin1String("100") || situacao.chave != chave || comProtocolo.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O SEFAZ não tem o Conhecimento %1 autorizado (%2 - %3): nada foi gravado.")
                                    .arg(nome, situacao.cStat, situacao.xMotivo));
    cte::server::gravaCTeAutorizado(ctx.db(), filial, controle, comProtocolo, situacao.xMotivo, autor.filial, autor.login, autor.agora);
    ctx.commitNow();
    return true;
}

// AlteraXmlCTe(FilialLancamento, Controle, XML): MASTER's edit of the stored XML, kept only
// while the edited text still proves that bill's authorisation.
QVariant alteraXmlCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDoRetorno(ctx);
    cte::server::gravaXmlDoCTe(ctx.db(), a.text(0), a.text(1), a.text(2), autor.filial);
    ctx.commitNow();
    return true;
}

void registraRetornoDoCTe(appserver::Server &server, appserver::DbService *banco)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QStringList telas = cte::server::telasDoCTe();
    server.methods().add(operacional, QStringLiteral("PegaLoteCTe"), MethodRight::menu(telas), pegaLoteCTeRemoto);
    server.methods().add(operacional, QStringLiteral("AtualizaReciboCTe"), MethodRight::menu(telas), atualizaReciboCTeRemoto);
    server.methods().add(operacional, QStringLiteral("AtualizaRetornoXML"), MethodRight::menu(telas),
                         [banco](appserver::CallContext &ctx, appserver::CallArgs &a) { return atualizaRetornoXMLRemoto(ctx, a, banco); },
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{1, fiscal::kXmlDeLote}}));
    server.methods().add(operacional, QStringLiteral("AtualizaFalhaNoSchema"), MethodRight::menu(telas), atualizaFalhaNoSchemaRemoto,
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{2, fiscal::kXmlDeLote}}));
    server.methods().add(operacional, QStringLiteral("PreparaCteParaEnvioRemoto"), MethodRight::menu(telas),
                         preparaCteParaEnvioRemotoRemoto);
    server.methods().add(operacional, QStringLiteral("AutorizaXmlLocalCTe"), MethodRight::menu(telas),
                         [banco](appserver::CallContext &ctx, appserver::CallArgs &a) { return autorizaXmlLocalCTe(ctx, a, banco); },
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{2, fiscal::kXmlDeDocumento}}));
    server.methods().add(operacional, QStringLiteral("ImportaXmlAutorizadoCTe"), MethodRight::logins({QStringLiteral("MASTER")}),
                         importaXmlAutorizadoCTe, fiscal::xmlNosArgumentos<appserver::CallArgs>({{2, fiscal::kXmlDeDocumento}}));
    server.methods().add(operacional, QStringLiteral("AlteraXmlCTe"), MethodRight::logins({QStringLiteral("MASTER")}), alteraXmlCTe,
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{2, fiscal::kXmlDeDocumento}}));
}

} // namespace

CV_SERVER_MODULE(cte_retorno, registraRetornoDoCTe)
