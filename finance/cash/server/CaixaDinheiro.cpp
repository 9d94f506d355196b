/*
 * Guards and completes the writes to the paper-money box through three hooks that the provider and
 * the table rule plug in. One compares the delta's old and new values, one judges a row by its
 * kind of change, and one fills in a new movement before it is stored. Each new Saldo builds on
 * the last one of the same branch, so the hooks together keep stored rows fixed and make new ones
 * queue on the branch's counter. A hook refuses by throwing or by returning the user's message,
 * and an empty string lets the row pass.
 */
#include "finance/cash/server/CaixaDinheiro.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/cash/ConsultasDoCaixaDinheiro.h"
#include "finance/server/Parametros.h"

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
using data::Params;
using data::UpdateKind;
namespace sql = cv::finance::caixa::consultas;

namespace {

const QString kTabelaDinheiro = QStringLiteral("ControleDeCaixaDinheiro");

QString textoDoDinheiro(const Params &v, const char *coluna) { return data::paramValue(v, QLatin1String(coluna)).toString().trimmed(); }
double valorDoDinheiro(const Params &v, const char *coluna) { return data::paramValue(v, QLatin1String(coluna)).toDouble(); }

// Everything but the remark is the server's or fixed once stored: the running balances rest on it.
void recusaMudancaNoDinheiro(const data::Delta &delta, const db::ProviderWriter &)
{
    // A column that comes back with the value it already had passes; the throw needs a modified
    // row whose before and after differ. A new column of the table stays editable until it is
    // added to this list.
    for (const char *coluna : {"Filial", "Lancamento", "CodigoDoLancamento", "DataDeLancamento", "DataDoMovimento", "Debito", "Credito", "Saldo",
                               "Usuario"})
        for (const db::WrittenRow &r : db::writtenRows(delta, kTabelaDinheiro, QLatin1String(coluna)))
            if (r.kind == UpdateKind::Modify && r.carried && r.before != r.after)
                throw data::RemoteError(QStringLiteral("denied"),
                                        QString::fromUtf8("%1 de um lançamento do caixa não pode ser alterado").arg(QLatin1String(coluna)));
}

QString regraDaLinhaDoDinheiro(db::Connection &, const QString &, UpdateKind kind, const Params &valores)
{
    if (kind == UpdateKind::Delete)
        return QString::fromUtf8("Um lançamento do caixa não pode ser excluído");
    // Usuario is among the columns recusaMudancaNoDinheiro holds fixed, so an edit through this
    // provider cannot take the system mark off a row.
    if (kind == UpdateKind::Modify && textoDoDinheiro(valores, "Usuario") == QLatin1String(UsuarioSistema))
        return QString::fromUtf8("Lançamento efetuado pelo sistema não pode ser alterado");
    return {};
}

QString completaLancamentoDeDinheiro(db::Connection &c, const QString &, UpdateKind kind, Params &valores, const db::ProviderWriter &w)
{
    // Edits leave here untouched; going on would give a stored movement a new number and a new
    // balance.
    if (kind != UpdateKind::Insert)
        return {};
    // The side comes from the kind's own record, not from which column the workstation filled. A
    // code that yields neither D nor C is refused below.
    const QString lado = c.scalar(texto(sql::LadoDoTipoDoCaixaDinheiro), {pp("CodigoDoLancamento", textoDoDinheiro(valores, "CodigoDoLancamento"))})
                             .toString()
                             .trimmed();
    if (lado != QLatin1String("D") && lado != QLatin1String("C"))
        return QString::fromUtf8("Tipo de lançamento inválido para o caixa em dinheiro");
    // Rounding comes before the checks, so they judge the same amounts that are stored and added
    // to the balance.
    const double debito = text::roundMoney(valorDoDinheiro(valores, "Debito")), credito = text::roundMoney(valorDoDinheiro(valores, "Credito"));
    const double valor = lado == QLatin1String("D") ? debito : credito;
    // Written as !(valor > 0), the test also refuses a NaN. The opposite column must be empty or
    // zero: a "D" kind with Debito 50 and Credito 10 is turned back rather than netted.
    if (!(valor > 0) || zero(valor) || !zero(lado == QLatin1String("D") ? credito : debito))
        return QString::fromUtf8("Digite um valor válido para efetuar o lançamento!");
    const QString filial = w.branch.trimmed();
    // the counter's row lock comes first: a second session posting to this box waits here, then
    // reads the balance the first one left
    const qint64 numero = db::nextFreeNumber(c, QStringLiteral("ControleDeCaixaDinheiro.Lancamento.") + filial,
                                             db::NumberedColumn{kTabelaDinheiro, QStringLiteral("Lancamento"), 12, {pp("Filial", filial)}});
    // One of the two amounts is zero by now, so a single formula serves both sides: with 100 in
    // the box, a withdrawal of 30 leaves 70, and one of 130 gives -30 and is refused.
    const double saldo = text::roundMoney(saldoAtualCaixaDinheiro(c, filial) + credito - debito);
    if (saldo < 0 && !zero(saldo))
        return QString::fromUtf8(MensagemSemSaldo);
    const QDateTime hoje(w.now.isValid() ? w.now.date() : QDate::currentDate(), QTime(0, 0));
    data::setParamValue(valores, QLatin1String("Filial"), filial);
    // Padding to a fixed width makes text order agree with number order: 10 becomes 000000000010
    // and sorts after 000000000009. Finding the latest movement by its greatest Lancamento relies
    // on that.
    data::setParamValue(valores, QLatin1String("Lancamento"), QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0')));
    data::setParamValue(valores, QLatin1String("DataDeLancamento"), hoje);
    data::setParamValue(valores, QLatin1String("DataDoMovimento"), hoje);
    data::setParamValue(valores, QLatin1String("Debito"), lado == QLatin1String("D") ? debito : 0.0);
    data::setParamValue(valores, QLatin1String("Credito"), lado == QLatin1String("C") ? credito : 0.0);
    // A rounding residue that passed the test above is stored as a plain zero, so the next
    // movement does not inherit it.
    data::setParamValue(valores, QLatin1String("Saldo"), zero(saldo) ? 0.0 : saldo);
    data::setParamValue(valores, QLatin1String("Usuario"), w.login.trimmed().left(15));
    return {};
}

} // namespace

// Takes no lock of its own. Within an insert the counter's lock, taken just before, keeps the
// value current; for other callers it is a snapshot that a concurrent posting may overtake.
double saldoAtualCaixaDinheiro(db::Connection &c, const QString &filial)
{
    return c.scalar(texto(sql::UltimoSaldoDoCaixaDinheiro), {pp("Filial", filial.trimmed())}).toDouble();
}

db::ProviderDef provedorDoCaixaDinheiro()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCaixaDinheiro);
    def.sql = texto(sql::MovimentoDoCaixaDinheiro);
    def.allowCommandText = true;
    def.checkWrite = recusaMudancaNoDinheiro;
    def.servedRowsOnly = true;
    // Each movement's balance rests on the one before it, so a packet with a refused row must not
    // be stored in part.
    def.allOrNothing = true;
    def.writeMenu = {QLatin1String(TelaLancamentoDeCaixaDinheiro)};
    return def;
}

db::TableRule regraDoCaixaDinheiro()
{
    db::TableRule regra;
    regra.tables = {kTabelaDinheiro};
    regra.writers = {QLatin1String(ProviderCaixaDinheiro)};
    regra.checkStored = regraDaLinhaDoDinheiro;
    regra.follow = completaLancamentoDeDinheiro;
    return regra;
}

} // namespace cv::finance::caixa::server
