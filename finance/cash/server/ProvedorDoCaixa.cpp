/*
 * Builds the cash book's provider and its table rule, hanging this unit's private functions on
 * them as callbacks. One callback reads a whole delta and refuses by throwing a "denied" error;
 * the other two work on a single row and refuse by returning the user's message, an empty string
 * meaning no objection. A new row's values are rewritten in place, so what the workstation sent
 * for the server's columns is lost there. Both tables share the same two row callbacks, which tell
 * them apart by the table's name.
 */
#include "finance/cash/server/ProvedorDoCaixa.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Parametros.h"

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
using data::Params;
using data::UpdateKind;
namespace sql = cv::finance::caixa::consultas;

namespace {

// A null column reads as empty text, and trimming lets a padded "SIM" match the plain one.
QString textoDoCaixa(const Params &v, const char *coluna) { return data::paramValue(v, QLatin1String(coluna)).toString().trimmed(); }
// Null or text that is no number reads as 0, so a missing amount counts as no amount.
double valorDoCaixa(const Params &v, const char *coluna) { return data::paramValue(v, QLatin1String(coluna)).toDouble(); }

// Only days are compared, so an entry late on the server's own day passes. A null Data is not
// refused here, and without a valid server time there is no day to compare with.
void recusaFuturos(const data::Delta &delta, const db::ProviderWriter &w)
{
    if (!w.now.isValid())
        return;
    // A change is checked whenever it carries Data, even if the date stays the same; deletes and
    // changes that leave Data out are skipped.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("Caixa"), QStringLiteral("Data"))) {
        if (r.kind != UpdateKind::Insert && !(r.kind == UpdateKind::Modify && r.carried))
            continue;
        if (!r.after.isNull() && r.after.toDateTime().date() > w.now.date())
            throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(MensagemFuturo));
    }
}

// What marks a row as the system's, orders it among the balance rows or names its writer is the
// server's: a change never moves it.
void recusaColunasDoServidor(const data::Delta &delta)
{
    // Only a change that really alters one of these is refused, so a delta that sends the same
    // value back passes. Inserts are not looked at: completaMovimentoNovo overwrites Sistema,
    // Fechamento, OrdemDeLancamento and Usuario on a new row.
    for (const char *coluna : {"Sistema", "Fechamento", "OrdemDeLancamento", "Usuario", "CPFilial", "CPControle", "CPOrdem", "CREmpresa",
                               "CRFatura", "CRSerieDaFatura", "CROrdem", "TipoDeTransacao"})
        for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("Caixa"), QLatin1String(coluna)))
            if (r.kind == UpdateKind::Modify && r.carried && r.before != r.after)
                throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("%1 do Caixa é gravado pelo servidor").arg(QLatin1String(coluna)));
}

// The balance histories are the closing's: a movement typed or renamed to one would pass for it.
void recusaHistoricosDoFechamento(const data::Delta &delta)
{
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("Caixa"), QStringLiteral("Historico1"))) {
        // A change counts only when the text differs. A closing's row sent back with its own
        // history is therefore not stopped here but by its Fechamento mark in regraDaLinhaDoCaixa.
        if (!r.carried || (r.kind != UpdateKind::Insert && !(r.kind == UpdateKind::Modify && r.before != r.after)))
            continue;
        // The whole text must match, whatever its case or outer spaces: " saldo " is refused,
        // "SALDO DEVEDOR" is not.
        const QString historico = r.after.toString().trimmed();
        for (const char *doFechamento : {sql::HistoricoSaldo, sql::HistoricoSaldoAnterior})
            if (historico.compare(QLatin1String(doFechamento), Qt::CaseInsensitive) == 0)
                throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(MensagemHistorico));
    }
}

// Each check throws at its first offending row, so a delta that breaks several rules shows the
// user only the message of the earliest check in this order.
void regrasDaEscritaDoCaixa(const data::Delta &delta, const db::ProviderWriter &w)
{
    recusaColunasDoServidor(delta);
    recusaHistoricosDoFechamento(delta);
    recusaFuturos(delta, w);
}

// The comparison is exact and case-sensitive; callers pass trimmed text.
bool doSistemaOuDoFechamento(const QString &sistema, const QString &fechamento)
{
    return sistema == QLatin1String("SIM") || fechamento == QLatin1String("SIM");
}

QString regraDaLinhaDoCaixa(db::Connection &c, const QString &tabela, UpdateKind kind, const Params &valores)
{
    // An apportionment row bears no mark of its own, so its movement is looked up by account,
    // branch and Controle. The kind is not consulted: inserts, changes and deletes are all held to
    // the movement's marks.
    if (tabela.compare(QLatin1String("CaixaCentroDeCusto"), Qt::CaseInsensitive) == 0) {
        const data::DataPacket mov = c.query(texto(sql::SistemaDoMovimento), {pp("ContaCaixa", textoDoCaixa(valores, "ContaCaixa")),
                                                                            pp("Filial", textoDoCaixa(valores, "Filial")),
                                                                            pp("Controle", textoDoCaixa(valores, "Controle"))});
        // The empty test must come first, since first() needs a row. When no movement is found the
        // apportionment row is not blocked.
        const bool travado = !mov.rows.isEmpty()
                             && doSistemaOuDoFechamento(mov.rows.first().value(0).toString().trimmed(), mov.rows.first().value(1).toString().trimmed());
        return travado ? QString::fromUtf8(MensagemSistema) : QString();
    }
    // values as stored for a change or a delete; a change is checked again with its new values
    if (kind != UpdateKind::Insert)
        return doSistemaOuDoFechamento(textoDoCaixa(valores, "Sistema"), textoDoCaixa(valores, "Fechamento")) ? QString::fromUtf8(MensagemSistema)
                                                                                                          : QString();
    // Equal answers mean both amounts or neither: 50/50 and 0/0 are refused, 50/0 passes. The
    // half-cent threshold keeps rounding residue such as 0.004 from counting as an amount.
    if ((valorDoCaixa(valores, "Debito") > 0.005) == (valorDoCaixa(valores, "Credito") > 0.005))
        return QString::fromUtf8(MensagemValor);
    return {};
}

QString completaMovimentoNovo(db::Connection &c, const QString &tabela, UpdateKind kind, Params &valores, const db::ProviderWriter &w)
{
    if (kind != UpdateKind::Insert || tabela.compare(QLatin1String("Caixa"), Qt::CaseInsensitive) != 0)
        return {};
    // The branch is the session's, not the row's, and serves both the counter and the stored
    // Filial, so number and row cannot belong to different branches.
    const QString conta = textoDoCaixa(valores, "ContaCaixa"), filial = w.branch.trimmed();
    if (conta.isEmpty())
        return QStringLiteral("Informe a Conta Caixa ou Bancária");
    const Params grupo{pp("ContaCaixa", conta), pp("Filial", filial)};
    // The counter's name joins account and branch, as in "Caixa.Controle.091.01", and grupo names
    // the same pair. A serial of 1234 becomes "000000001234" in Controle and "0000001234" in
    // OrdemDeLancamento.
    const QString controle = QStringLiteral("%1").arg(
        db::nextFreeNumber(c, QStringLiteral("Caixa.Controle.") + conta + QLatin1Char('.') + filial,
                           db::NumberedColumn{QStringLiteral("Caixa"), QStringLiteral("Controle"), 12, grupo}),
        12, 10, QLatin1Char('0'));
    data::setParamValue(valores, QLatin1String("Filial"), filial);
    data::setParamValue(valores, QLatin1String("Controle"), controle);
    // ten digits of the serial, as the system rows take them: never a balance row's marker
    data::setParamValue(valores, QLatin1String("OrdemDeLancamento"), controle.right(10));
    data::setParamValue(valores, QLatin1String("Sistema"), QStringLiteral("NAO"));
    // A null that keeps its text type; read back it is empty, so the row is not taken for a
    // closing's.
    data::setParamValue(valores, QLatin1String("Fechamento"), QVariant(QMetaType(QMetaType::QString)));
    data::setParamValue(valores, QLatin1String("Usuario"), w.login.trimmed().left(15));
    const QString tipo = textoDoCaixa(valores, "TipoDeConta");
    // The kind is queried only when the document is empty and a kind is given, and a "RECIBO"
    // number is drawn only after that, so a typed document uses none up.
    if (textoDoCaixa(valores, "Documento").isEmpty() && !tipo.isEmpty()
        && c.scalar(texto(sql::AutoNumeracaoDoTipo), {pp("TipoDeConta", tipo)}).toString().trimmed() == QLatin1String("SIM"))
        data::setParamValue(valores, QLatin1String("Documento"), finance::server::proximoDocumento(c, QStringLiteral("RECIBO"), filial));
    return {};
}

} // namespace

db::ProviderDef provedorDoCaixa()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCaixa);
    def.sql = texto(sql::MovimentoDoCaixa) + texto(sql::MovimentoVazio);
    def.allowCommandText = true;
    // All three columns are needed to link the rows: Controle is counted per account and branch,
    // so the same number can occur under another account.
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_CaixaCentroDeCusto"), texto(sql::RateioDoCaixa),
                                 {{QStringLiteral("ContaCaixa"), QStringLiteral("ContaCaixa")},
                                  {QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("Controle"), QStringLiteral("Controle")}},
                                 {}}};
    def.checkWrite = regrasDaEscritaDoCaixa;
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    def.writeMenu = {QLatin1String(sql::TelaCaixa)};
    return def;
}

db::TableRule regraDoCaixa()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Caixa"), QStringLiteral("CaixaCentroDeCusto")};
    regra.writers = {QLatin1String(sql::ProviderCaixa)};
    regra.checkStored = regraDaLinhaDoCaixa;
    regra.follow = completaMovimentoNovo;
    return regra;
}

} // namespace cv::finance::caixa::server
