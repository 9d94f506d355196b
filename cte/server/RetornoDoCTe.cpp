#include "cte/server/RetornoDoCTe.h"

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "cte/server/ServidorCTe.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

#include <QLoggingCategory>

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
    return QString::number(proximo).rightJustified(9, u'0');
}

// Rules of the receipt:
// - only rows marked "SIM" of the session's branch; the user argument is not read (the history
//   names the session's user), nor the layout version (the build stored it with the number);
// - the stored bill must hold an access key (the build numbered it), the row's key when it
//   carries one, and a status an answer may still change: a bill SEFAZ already holds keeps it;
// - the server's own sender stores it only on bills in "ENV" (its queue), and a workstation never
//   on those;
// - the bill gets the receipt, the batch (the argument, else the one it holds) and "103", so
//   a crash before the answer leaves it where "Obter Resultado do Lote" finds it and a new
//   send never numbers it again.
int atualizaReciboCTe(db::Connection &c, const data::DataPacket &linhas, const QString &recibo, const QString &lote,
                      const Autor &autor, bool doEnviador)
{
    const LeitorDoPacote col{linhas};
    const QString numeroDoRecibo = recibo.trimmed();
    if (numeroDoRecibo.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Recibo do lote não informado."));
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

// Rules of the answer:
// - rows of another branch are skipped;
// - a row without status (the answer did not name its CT-e) keeps what the bill holds; the
//   receipt is never written here;
// - "100" is stored only through the proof of authorisation (the row's XML_CTe, else XMLFisco);
// - any other status is stored with its text, protocol and XML as the row carries them, except
//   on a bill SEFAZ already holds (authorised, cancelled, voided) or the server's sender has:
//   a late rejection such as a duplicate never takes its authorisation away.
int atualizaRetornoXML(db::Connection &c, const data::DataPacket &linhas, const Autor &autor)
{
    const LeitorDoPacote col{linhas};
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
        if (status == QLatin1String("100")) {
            gravaCTeAutorizado(c, filial, controle, xml, texto, autor.filial, autor.login, autor.agora);
            ++gravados;
            continue;
        }
        const Params chave = chaveDoRetorno(filial, controle);
        db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
        const QVariant atual = c.scalar(QStringLiteral("Select CodigoDoErroCte from CONHECIMENTO "
                                                       "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                        chave);
        if (!atual.isValid() || atual.isNull() || statusFinal(atual.toString().trimmed()))
            continue;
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

// AtualizaRetornoXML(user, rows): the user argument is not read; every row or none is stored.
QVariant atualizaRetornoXMLRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int n = cte::server::atualizaRetornoXML(ctx.db(), pacoteDoArgumento(a.value(1)), autorDoRetorno(ctx));
    ctx.commitNow();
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
// Only a bill in "105" and only with the proof of authorisation; answers true.
QVariant autorizaXmlLocalCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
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
    cte::server::gravaCTeAutorizado(ctx.db(), a.text(0), a.text(1), a.text(2), QString(), autor.filial, autor.login, autor.agora);
    ctx.commitNow();
    return true;
}

// ImportaXmlAutorizadoCTe(FilialLancamento, Controle, XML): the MASTER repair of the DACTE
// printing screen, whatever the bill's status; "100" only with the proof of authorisation.
QVariant importaXmlAutorizadoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDoRetorno(ctx);
    cte::server::gravaCTeAutorizado(ctx.db(), a.text(0), a.text(1), a.text(2), QString(), autor.filial, autor.login, autor.agora);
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

void registraRetornoDoCTe(appserver::Server &server, appserver::DbService *)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QStringList telas = cte::server::telasDoCTe();
    server.methods().add(operacional, QStringLiteral("PegaLoteCTe"), MethodRight::menu(telas), pegaLoteCTeRemoto);
    server.methods().add(operacional, QStringLiteral("AtualizaReciboCTe"), MethodRight::menu(telas), atualizaReciboCTeRemoto);
    server.methods().add(operacional, QStringLiteral("AtualizaRetornoXML"), MethodRight::menu(telas), atualizaRetornoXMLRemoto);
    server.methods().add(operacional, QStringLiteral("AtualizaFalhaNoSchema"), MethodRight::menu(telas), atualizaFalhaNoSchemaRemoto);
    server.methods().add(operacional, QStringLiteral("PreparaCteParaEnvioRemoto"), MethodRight::menu(telas),
                         preparaCteParaEnvioRemotoRemoto);
    server.methods().add(operacional, QStringLiteral("AutorizaXmlLocalCTe"), MethodRight::menu(telas), autorizaXmlLocalCTe);
    server.methods().add(operacional, QStringLiteral("ImportaXmlAutorizadoCTe"), MethodRight::logins({QStringLiteral("MASTER")}),
                         importaXmlAutorizadoCTe);
    server.methods().add(operacional, QStringLiteral("AlteraXmlCTe"), MethodRight::logins({QStringLiteral("MASTER")}), alteraXmlCTe);
}

} // namespace

CV_SERVER_MODULE(cte_retorno, registraRetornoDoCTe)
