/*
 * Issues boleto numbers, records first prints and marks remittance files in the database, and
 * exposes these three operations as remote methods. They meet in shared rows:
 * proximoNossoNumeroConta records an issued number in NossoNumeroEmitido, and
 * gravaBloquetoImpresso writes a waiting duplicata only after claiming such a number for it.
 * gravaRemessaEnviada instead guards the account's row in RemessaBanco. These functions neither
 * open nor commit a transaction; they refuse by throwing, and rely on the caller's transaction to
 * undo what was already written. The remote wrappers below unpack the call's arguments and take
 * user and time from the server side.
 */
#include "collection/server/BoletosNoServidor.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "collection/NossoNumero.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::collection::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

[[noreturn]] void recusaBoleto(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

Param pb(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// First row's value as text. A missing column, an empty packet and a null all come back as an
// empty string, so use valorDe where null must stay distinct from blank.
QString textoDe(const data::DataPacket &d, const char *campo)
{
    const int i = d.indexOf(QLatin1String(campo));
    return i < 0 || d.rows.isEmpty() ? QString() : d.rows.first().value(i).toString();
}

QVariant valorDe(const data::DataPacket &d, const char *campo)
{
    const int i = d.indexOf(QLatin1String(campo));
    return i < 0 || d.rows.isEmpty() ? QVariant() : d.rows.first().value(i);
}

// The parameter names must match the placeholders in the statements below, which all identify a
// duplicata by these four columns. Each part is trimmed so that padding sent by the caller does
// not defeat the match.
Params chaveDoBoleto(const QString &e, const QString &f, const QString &s, const QString &o)
{
    return {pb("Empresa", e.trimmed()), pb("Fatura", f.trimmed()), pb("SerieDaFatura", s.trimmed()), pb("Ordem", o.trimmed())};
}

// A remittance number as text: empty is 0.
qint64 numeroDaRemessa(const QString &texto, bool &ok)
{
    const QString t = texto.trimmed();
    // Set here because empty text skips the conversion that would otherwise write it, and callers
    // reuse one flag across calls.
    ok = true;
    return t.isEmpty() ? 0 : t.toLongLong(&ok);
}

// The counter's number inside a printed nosso número: the boleto pads it to the bank's width and
// adds its check digit, except bank 341's eight characters, which are the number alone. Empty:
// no number of the counter.
QString numeroEmitido(const QString &banco, const QString &impresso)
{
    // The inner qMin keeps chopped within the text's length when the number is empty. Example:
    // "000000001235" loses its last character and becomes "00000000123"; for bank 341, "00000123"
    // stays whole.
    const QString n = banco == QLatin1String("341") ? impresso : impresso.chopped(qMin<qsizetype>(1, impresso.size()));
    if (n.isEmpty())
        return {};
    for (QChar ch : n)
        if (!ch.isDigit())
            return {};
    bool ok = false;
    // Going through an integer drops the zero padding, so "00000000123" becomes "123", the form in
    // which proximoNossoNumeroConta records issued numbers. Text too long for 64 bits clears ok
    // and counts as no number.
    const qint64 v = n.toLongLong(&ok);
    return ok ? QString::number(v) : QString();
}

} // namespace

QString proximoNossoNumeroConta(db::Connection &c, const QString &conta, const QString &usuario, const QDateTime &agora)
{
    const QString codigo = conta.trimmed();
    // The lock comes before the read: otherwise two stations could read the same counter and print
    // the same number.
    db::lockRow(c, QStringLiteral("CONTABANCARIA"), {pb("CodigoDaConta", codigo)});
    // An account may have several settings rows; the lowest Sequencia supplies the counter, while
    // the update below writes the new value to all rows of the account.
    const data::DataPacket d = c.query(
        QStringLiteral("Select NossoNumero From CONTABANCARIABLOQUETO where CodigoDaConta = :CodigoDaConta Order By Sequencia"),
        {pb("CodigoDaConta", codigo)});
    if (d.rows.isEmpty())
        recusaBoleto(QString::fromUtf8("Conta Corrente Bloqueto não Localizada!"));
    const QString lido = d.rows.first().value(0).toString().trimmed();
    // Digits are checked one by one because toLongLong would also accept a sign, as in "-5".
    bool ok = !lido.isEmpty();
    for (QChar ch : lido)
        ok = ok && ch.isDigit();
    const qint64 numero = ok ? lido.toLongLong(&ok) : 0;
    // Covers text that is blank, not numeric or too large, and also the largest 64-bit value,
    // since adding one to it would overflow.
    if (!ok || numero == std::numeric_limits<qint64>::max())
        recusaBoleto(QString::fromUtf8("O Nosso Número da conta %1 não é um número válido: %2").arg(codigo, lido));
    c.exec(QStringLiteral("Update CONTABANCARIABLOQUETO set NossoNumero = :NossoNumero where CodigoDaConta = :CodigoDaConta "),
           {pb("NossoNumero", QString::number(numero + 1)), pb("CodigoDaConta", codigo)});
    // a counter moved back by hand hands out a number again: it is issued once all the same
    if (c.scalar(QStringLiteral("Select NossoNumero from NossoNumeroEmitido where CodigoDaConta=:Conta and NossoNumero=:Numero"),
                 {pb("Conta", codigo), pb("Numero", QString::number(numero + 1))})
            .isNull())
        c.exec(QStringLiteral("Insert into NossoNumeroEmitido (CodigoDaConta, NossoNumero, Usuario, DataDeEmissao) values (:Conta, :Numero, "
                              ":Usuario, :Agora)"),
               {pb("Conta", codigo), pb("Numero", QString::number(numero + 1)), pb("Usuario", usuario.left(20)),
                agora.isValid() ? Param{QStringLiteral("Agora"), agora, FieldType::DateTime}
                                : Param{QStringLiteral("Agora"), QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime}});
    // The old value goes back exactly as read, leading zeros included, not the number just
    // recorded: for a stored "41" the caller gets "41" while "42" is what was issued.
    return lido;
}

int gravaBloquetoImpresso(db::Connection &c, const QString &conta, const QList<BoletoImpresso> &boletos)
{
    const QString codigo = conta.trimmed();
    const data::DataPacket cta = c.query(
        QStringLiteral("Select Cta.Banco, Blq.InstrucaoCodificada, Blq.InstrucaoLivre01, Blq.InstrucaoLivre02, BI.Complemento From "
                       "CONTABANCARIA Cta join CONTABANCARIABLOQUETO Blq on (Blq.CodigoDaConta=Cta.CodigoDaConta) left join "
                       "BANCOINSTRUCAO BI on (BI.Banco=Cta.Banco and BI.Codigo=Blq.InstrucaoCodificada) where "
                       "Cta.CodigoDaConta=:Conta Order By Blq.Sequencia"),
        {pb("Conta", codigo)});
    if (cta.rows.isEmpty())
        recusaBoleto(QString::fromUtf8("Conta Corrente Bloqueto não Localizada!"));
    const QString banco = textoDe(cta, "Banco").trimmed();
    // The statement is built once for the whole call, since the instruction columns depend on the
    // account alone; each boleto adds only its key and number. An instruction left blank in the
    // account is not put in the statement, so the duplicata keeps what it had.
    QString sql = QStringLiteral("Update CONTARECEBERDUPLICATA set   SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO', NossoNumero = :NossoNumero ");
    Params valores;
    const QString codificada = textoDe(cta, "InstrucaoCodificada").trimmed();
    if (!codificada.isEmpty()) {
        sql += QStringLiteral(", InstrucaoCodificada = :InstrucaoCodificada ");
        valores << pb("InstrucaoCodificada", codificada);
        // Null when the instruction has no BANCOINSTRUCAO row (left join) or no complement there.
        // Testing the raw value keeps that apart from a complement of 0, which is written.
        if (!valorDe(cta, "Complemento").isNull()) {
            sql += QStringLiteral(", ComplementoInstrucaoCodificada = :ComplementoInstrucaoCodificada ");
            valores << pb("ComplementoInstrucaoCodificada", valorDe(cta, "Complemento").toInt());
        }
    }
    for (const char *livre : {"InstrucaoLivre01", "InstrucaoLivre02"})
        if (const QString v = textoDe(cta, livre); !v.trimmed().isEmpty()) {
            // Both %1 markers are replaced by the same name, giving ", InstrucaoLivre01 =
            // :InstrucaoLivre01 ". The names come from the fixed list above, never from the call.
            sql += QStringLiteral(", %1 = :%1 ").arg(QLatin1String(livre));
            valores << pb(livre, v);
        }
    // Parameters are matched by name, not position: NossoNumero comes first in the text but last
    // in the list passed to exec.
    sql += QStringLiteral("where   Empresa = :Empresa and Fatura = :Fatura and SerieDaFatura = :SerieDaFatura  and Ordem = :Ordem and "
                          "SituacaoImpressaoBloqueto = 'AGUARDANDO IMPRESSAO' and Portador = :Portador ");
    int gravadas = 0;
    for (const BoletoImpresso &b : boletos) {
        const Params daDuplicata = chaveDoBoleto(b.empresa, b.fatura, b.serie, b.ordem);
        const QString numero = banco == QLatin1String("341") ? b.nossoNumero.trimmed().left(8) : b.nossoNumero.trimmed();
        // This check and the ownership check come before the test for a waiting print, so a blank
        // or foreign number refuses the call even for a duplicata that would have been skipped.
        if (numero.isEmpty())
            recusaBoleto(QString::fromUtf8("Nosso Número não informado para a duplicata %1-%2.").arg(b.fatura.trimmed(), b.ordem.trimmed()));
        // The bank's return settles by this number: two duplicatas of one account never share it.
        const data::DataPacket dono = c.query(
            QStringLiteral("Select Fatura, Ordem from CONTARECEBERDUPLICATA where NossoNumero = :NossoNumero and Portador = :Portador "
                           "and not (Empresa = :Empresa and Fatura = :Fatura and SerieDaFatura = :SerieDaFatura and Ordem = :Ordem)"),
            chaveDoBoleto(b.empresa, b.fatura, b.serie, b.ordem) + Params{pb("NossoNumero", numero), pb("Portador", codigo)});
        if (!dono.rows.isEmpty())
            recusaBoleto(QString::fromUtf8("O Nosso Número %1 já pertence à duplicata %2-%3 da conta %4.")
                             .arg(numero, dono.rows.first().value(0).toString().trimmed(), dono.rows.first().value(1).toString().trimmed(), codigo));
        // Must run before the number is claimed. On a reprint the number already belongs to the
        // duplicata, so the claim would fail and refuse the whole call; here the duplicata is just
        // skipped. The same happens to one listed twice, as its first pass has already changed the
        // state.
        if (c.scalar(QStringLiteral("Select Ordem from CONTARECEBERDUPLICATA where Empresa = :Empresa and Fatura = :Fatura and "
                                    "SerieDaFatura = :SerieDaFatura and Ordem = :Ordem and SituacaoImpressaoBloqueto = 'AGUARDANDO IMPRESSAO' "
                                    "and Portador = :Portador"),
                     daDuplicata + Params{pb("Portador", codigo)})
                .isNull())
            continue;
        // the number the counter issued, taken by this duplicata once
        const QString emitido = numeroEmitido(banco, numero);
        // "Empresa is null" marks a number nobody took, so test and claim are one statement and a
        // second claim updates no row. Any count but 1 means the number was not issued to this
        // account or is already taken.
        if (emitido.isEmpty()
            || c.exec(QStringLiteral("Update NossoNumeroEmitido set Empresa = :Empresa, Fatura = :Fatura, SerieDaFatura = :SerieDaFatura, "
                                     "Ordem = :Ordem where CodigoDaConta = :Conta and NossoNumero = :Emitido and Empresa is null"),
                      daDuplicata + Params{pb("Conta", codigo), pb("Emitido", emitido)})
                   != 1)
            recusaBoleto(QString::fromUtf8("O Nosso Número %1 não foi emitido pelo contador da conta %2 para esta impressão.").arg(numero, codigo));
        gravadas += int(c.exec(sql, valores + daDuplicata + Params{pb("NossoNumero", numero), pb("Portador", codigo)}));
    }
    return gravadas;
}

void gravaRemessaEnviada(db::Connection &c, const QString &conta, const QString &sequencia, const QString &arquivo,
                         const QDateTime &quando, const QList<DuplicataRemetida> &duplicatas)
{
    const QString codigo = conta.trimmed();
    bool ok = false;
    const qint64 numero = numeroDaRemessa(sequencia, ok);
    // A blank sequence reads as 0 and is refused here, so the first acceptable number is 1.
    if (!ok || numero < 1)
        recusaBoleto(QString::fromUtf8("Seqüência de arquivo de remessa inválida: %1").arg(sequencia));
    // Without this, an empty list would advance the account's number for a file that carries
    // nothing.
    if (duplicatas.isEmpty())
        recusaBoleto(QString::fromUtf8("Não há duplicatas no arquivo de remessa %1.").arg(arquivo));
    const Params daConta{pb("CodigoDaConta", codigo)};
    // Held before the number is read, so two stations sending the same sequence are compared one
    // after the other. A count of 0 means the account has no remittance row to advance.
    if (db::lockRow(c, QStringLiteral("RemessaBanco"), daConta) == 0)
        recusaBoleto(QString::fromUtf8("Erro em seqüência de arquivo de remessa. Problema na tabela remessa banco"));
    const QString atual = c.scalar(QStringLiteral("Select NumeroDaRemessa from remessabanco where CodigoDaConta = :CodigoDaConta and "
                                                  "TipoDeOperacao = 'REMESSA' "),
                                   daConta)
                              .toString();
    const qint64 anterior = numeroDaRemessa(atual, ok);
    // Example: with "12" stored, sequence 13 passes; a second station also sending 13 then finds
    // "13" stored and is refused. A null or blank stored number counts as 0, so the first file is
    // 1.
    if (!ok || anterior != numero - 1)
        recusaBoleto(QString::fromUtf8("A remessa número %1 da conta %2 já foi gerada por outra estação.")
                         .arg(sequencia.trimmed(), codigo));
    for (const DuplicataRemetida &d : duplicatas) {
        const qint64 n = c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set   GeraRemessa='NAO', ArquivoRemessa = :ArquivoRemessa , "
                                               "DataDaRemessa = :DataDaRemessa where   Empresa = :Empresa and Fatura = :Fatura and "
                                               "SerieDaFatura = :SerieDaFatura  and Ordem = :Ordem and Portador = :Portador and "
                                               "GeraRemessa = 'SIM' "),
                                chaveDoBoleto(d.empresa, d.fatura, d.serie, d.ordem)
                                    + Params{pb("ArquivoRemessa", arquivo), Param{QStringLiteral("DataDaRemessa"), quando, FieldType::DateTime},
                                             pb("Portador", codigo)});
        // The update also tests Portador and GeraRemessa = 'SIM', so a duplicata listed twice
        // fails on its second pass, when it already reads 'NAO', and the whole file is refused.
        if (n != 1)
            recusaBoleto(QString::fromUtf8("A duplicata %1 %2 %3 %4 não está mais marcada para remessa nesta conta.")
                             .arg(d.empresa.trimmed(), d.fatura.trimmed(), d.serie.trimmed(), d.ordem.trimmed()));
    }
    // Stored as the text received, so "0013" keeps its zeros; the next call compares it as 13.
    c.exec(QStringLiteral("Update remessabanco set NumeroDaRemessa = :NumeroDaRemessa where CodigoDaConta = :CodigoDaConta and "
                          "TipoDeOperacao = 'REMESSA' "),
           daConta + Params{pb("NumeroDaRemessa", sequencia.trimmed())});
}

} // namespace cv::collection::server

namespace {

using namespace cv;
namespace srvb = cv::collection::server;

QString argumentoDaConta(appserver::CallArgs &a) { return a.text(0).trimmed(); }

// The duplicatas of a call: a packet with Empresa, Fatura, SerieDaFatura, Ordem (and NossoNumero).
QList<QStringList> linhasDoArgumento(const QVariant &v, const QStringList &campos)
{
    const data::DataPacket d = v.value<data::DataPacket>();
    QList<int> indices;
    // Columns are located by name, so the packet may order them freely; each output row follows
    // the order of campos, which the wrappers index by position. A packet with the columns but no
    // rows gives an empty list.
    for (const QString &c : campos) {
        const int i = d.indexOf(c);
        if (i < 0)
            throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("coluna %1 ausente").arg(c));
        indices << i;
    }
    QList<QStringList> out;
    for (const data::Row &r : d.rows) {
        QStringList l;
        for (int i : indices)
            l << r.value(i).toString();
        out << l;
    }
    return out;
}

// The order matters: the wrappers read these as l[0] to l[3], with NossoNumero appended as l[4].
const QStringList kChaveDaDuplicata{QStringLiteral("Empresa"), QStringLiteral("Fatura"), QStringLiteral("SerieDaFatura"), QStringLiteral("Ordem")};

// ProximoNossoNumeroConta(CodigoDaConta): the counter before this print, advanced in the same step.
QVariant proximoNossoNumeroContaRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return srvb::proximoNossoNumeroConta(ctx.db(), argumentoDaConta(a), ctx.session().user().login, ctx.clock().now());
}

// GravaBloquetoImpresso(CodigoDaConta, Boletos: Empresa, Fatura, SerieDaFatura, Ordem, NossoNumero):
// the account's instruction columns are read here, not taken from the workstation.
QVariant gravaBloquetoImpressoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    QList<srvb::BoletoImpresso> boletos;
    for (const QStringList &l : linhasDoArgumento(a.value(1), kChaveDaDuplicata + QStringList{QStringLiteral("NossoNumero")}))
        boletos.append({l[0], l[1], l[2], l[3], l[4]});
    return srvb::gravaBloquetoImpresso(ctx.db(), argumentoDaConta(a), boletos);
}

// GravaRemessaEnviada(CodigoDaConta, Sequencia, Arquivo, Duplicatas: Empresa, Fatura, SerieDaFatura, Ordem):
// dated by the server's clock.
QVariant gravaRemessaEnviadaRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    QList<srvb::DuplicataRemetida> dups;
    for (const QStringList &l : linhasDoArgumento(a.value(3), kChaveDaDuplicata))
        dups.append({l[0], l[1], l[2], l[3]});
    srvb::gravaRemessaEnviada(ctx.db(), argumentoDaConta(a), a.text(1), a.text(2), ctx.clock().now(), dups);
    // Failures leave by exception, so a returned value means the file was recorded.
    return true;
}

void registraServidorDeBoletos(appserver::Server &server, appserver::DbService *)
{
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    // One right covers the three methods. Its form name is also the Form value of the menu row
    // seeded below, so the two strings must change together.
    const auto direito = appserver::MethodRight::menu({QStringLiteral("Form_ImpressaoDeBoletos")});
    server.methods().add(financeiro, QStringLiteral("ProximoNossoNumeroConta"), direito, proximoNossoNumeroContaRemoto);
    server.methods().add(financeiro, QStringLiteral("GravaBloquetoImpresso"), direito, gravaBloquetoImpressoRemoto);
    server.methods().add(financeiro, QStringLiteral("GravaRemessaEnviada"), direito, gravaRemessaEnviadaRemoto);
}

// The demo: the boleto component screen's menu row, and the kind of document of the boleto
// account's bank that its account list joins.
void semeiaBoletosDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    // Keeps the connection acquired until the function returns; c only refers to it.
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    // Tested before any write, so other databases receive neither row.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // Keyed by Id here, and by Banco plus Codigo below, so a row already present is not added
    // again on a later start.
    db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")},
                        {QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                         QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("Form")},
                        {QStringLiteral("0436"), QStringLiteral("0400"), QStringLiteral("Financeiro"), QString::fromUtf8("Impressão de Boletos"),
                         QString::fromUtf8("Impressão de Boletos"), QStringLiteral("001.036"), QStringLiteral("Form_ImpressaoDeBoletos")});
    db::insertIfMissing(c, QStringLiteral("BANCOESPECIE"), {QStringLiteral("Banco"), QStringLiteral("Codigo")},
                        {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")},
                        {QStringLiteral("237"), QStringLiteral("01"), QStringLiteral("DM - DUPLICATA MERCANTIL")});
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(collection_boletos, registraServidorDeBoletos)
CV_SERVER_MODULE(zz_collection_demo_boletos, semeiaBoletosDaDemo)
