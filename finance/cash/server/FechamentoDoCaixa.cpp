/*
 * Closes a branch's cash account up to a given day by adding up the movements since the last
 * closing and storing the result twice, as that day's closing balance and as the next day's
 * opening one. The opening row is how a balance reaches the following closing, which starts its
 * sum at zero and meets that row among the movements. fechaCaixa commits nothing itself, so its
 * rows must stand or fall with the caller's transaction.
 */
#include "finance/cash/server/FechamentoDoCaixa.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/cash/Dinheiro.h"
#include "finance/server/Parametros.h"

#include <cmath>

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
using data::Params;
namespace sql = cv::finance::caixa::consultas;

// Accepts a date, a date with time or ISO text, and gives an invalid QDate for null or unreadable
// input, which callers must test with isValid. Cutting the text at 19 characters drops whatever
// follows the seconds, and the last attempt reads just the ten of the date.
QDate diaDoArgumento(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    const QDateTime d = v.toDateTime();
    if (d.isValid())
        return d.date();
    const QString s = v.toString().trimmed();
    const QDateTime t = QDateTime::fromString(s.left(19), Qt::ISODate);
    return t.isValid() ? t.date() : QDate::fromString(s.left(10), Qt::ISODate);
}

namespace {

// A null that still carries the Double type, for the side of a balance row that holds no amount.
QVariant nulo() { return QVariant(QMetaType(QMetaType::Double)); }

} // namespace

void fechaCaixa(db::Connection &c, const Fechamento &f)
{
    const QString conta = f.conta.trimmed(), filial = f.filial.trimmed();
    if (!f.data.isValid())
        recusa(QStringLiteral("Data de fechamento inválida."));
    // The levels are compared as text, so an empty level also counts as below "3" and is held to
    // the session's own branch.
    if (f.nivel.trimmed() < QLatin1String("3") && filial != f.filialDaSessao.trimmed())
        recusa(QStringLiteral("Somente o caixa da filial %1 pode ser fechado por este usuário.").arg(f.filialDaSessao.trimmed()));
    const Params chave{pp("Filial", filial), pp("Conta", conta), pp("Sistema", QStringLiteral("CAIXA"))};
    // the account's row is the closing's lock: a second closing waits and then sees this one
    if (db::lockRow(c, QStringLiteral("ContaPagarConta"), chave) == 0)
        recusa(QStringLiteral("Conta %1 não é uma conta CAIXA da filial %2.").arg(conta, filial));
    const Params daConta{pp("ContaCaixa", conta)};
    const auto ultimo = [&] { return diaDoArgumento(c.scalar(texto(sql::UltimoFechamento), daConta + Params{pp("Ordem", texto(sql::OrdemSaldo))})); };
    const QString contador = QStringLiteral("Caixa.Controle.") + conta + QLatin1Char('.') + filial;
    const Params grupo{pp("ContaCaixa", conta), pp("Filial", filial)};
    // A negative balance goes to Debito with its sign kept, anything else to Credito: -250 is
    // stored as Debito -250 with Credito null, and zero as Credito 0. The summing loop below
    // depends on this form.
    const auto insere = [&](const char *historico, const QDate &dia_, const char *ordem, qint64 valor) {
        const QString controle = QStringLiteral("%1").arg(
            db::nextFreeNumber(c, contador, db::NumberedColumn{QStringLiteral("Caixa"), QStringLiteral("Controle"), 12, grupo}), 12, 10,
            QLatin1Char('0'));
        const double v = deDezMilesimos(valor);
        c.exec(texto(sql::NovoSaldo), grupo + Params{pp("Controle", controle), pp("Historico1", texto(historico)), dia("Data", dia_),
                                                     pp("Debito", valor < 0 ? QVariant(v) : nulo(), data::FieldType::Float),
                                                     pp("Credito", valor < 0 ? nulo() : QVariant(v), data::FieldType::Float),
                                                     pp("OrdemDeLancamento", texto(ordem))});
    };
    QDate ultimoFechamento = ultimo();
    // An account never closed gets a zero closing on the day before its first movement and a zero
    // opening on that day, so the first real closing runs like any other. Without movements, today
    // stands in for the first day.
    if (!ultimoFechamento.isValid()) {
        QDate primeiro = diaDoArgumento(c.scalar(texto(sql::PrimeiroMovimento), daConta));
        if (!primeiro.isValid())
            primeiro = f.hoje;
        insere(sql::HistoricoSaldo, primeiro.addDays(-1), sql::OrdemSaldo, 0);
        insere(sql::HistoricoSaldoAnterior, primeiro, sql::OrdemSaldoAnterior, 0);
        ultimoFechamento = ultimo();
    }
    // A day already closed is refused too: after a closing on the 10th, the 11th is the earliest
    // accepted.
    if (f.data <= ultimoFechamento)
        recusa(QStringLiteral("Data de fechamento deve ser posterior ao último fechamento (%1).")
                   .arg(ultimoFechamento.toString(QStringLiteral("dd/MM/yyyy"))));
    qint64 saldo = 0;
    // The period starts the day after the last closing, where the opening row lies. An opening of
    // 500, credits of 200 and debits of 50 give 650.
    for (const data::Row &r : c.query(texto(sql::MovimentoDoFechamento), grupo + Params{dia("Inicio", ultimoFechamento.addDays(1)), dia("Fim", f.data)}).rows) {
        const QVariant credito = r.value(0), debito = r.value(1);
        const qint64 cr = credito.isNull() ? 0 : emDezMilesimos(credito.toDouble());
        const qint64 db_ = debito.isNull() ? 0 : emDezMilesimos(debito.toDouble());
        // An opening row marked "SIM" already has its sign in Debito, so it is added as it stands:
        // -250 counts as -250. The ordinary credit minus debit would turn it into +250.
        if (r.value(2).toString().trimmed() == QLatin1String(sql::OrdemSaldoAnterior) && r.value(3).toString().trimmed() == QLatin1String("SIM"))
            saldo += !debito.isNull() && db_ != 0 ? db_ : cr;
        else
            saldo += cr - db_;
    }
    insere(sql::HistoricoSaldo, f.data, sql::OrdemSaldo, saldo);
    // Must carry the same amount as the closing row above; without it the next closing would start
    // from nothing.
    insere(sql::HistoricoSaldoAnterior, f.data.addDays(1), sql::OrdemSaldoAnterior, saldo);
}

} // namespace cv::finance::caixa::server
