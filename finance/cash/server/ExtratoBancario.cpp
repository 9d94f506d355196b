/*
 * Recomputes the daily balance rows of a bank account from its movements, in two ways.
 * acertoExtratoBancario first gathers the balance of each day in memory, then updates the rows
 * that exist and creates the missing ones; acertoDeSaldoExtrato works directly on the stored rows
 * and creates none. Both lock the account before reading anything, and both add up in integers so
 * that a long run of movements gathers no floating-point drift.
 */
#include "finance/cash/server/ExtratoBancario.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/cash/Dinheiro.h"
#include "finance/cash/server/FechamentoDoCaixa.h"
#include "finance/server/Parametros.h"

#include <QMap>
#include <QSet>

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
using data::Params;
namespace sql = cv::finance::caixa::consultas;

namespace {

// Gives back the trimmed code as well as taking the lock, and later queries must use that code. A
// lock that finds no row is how an unknown account shows.
QString contaDoExtrato(db::Connection &c, const QString &conta)
{
    const QString codigo = conta.trimmed();
    // the account's row queues two adjustments of one account
    if (codigo.isEmpty() || db::lockRow(c, QStringLiteral("ContaBancaria"), Params{pp("CodigoDaConta", codigo)}) == 0)
        recusa(QStringLiteral("Conta %1 não cadastrada.").arg(codigo));
    return codigo;
}

qint64 efeitoDoMovimento(const data::Row &r)
{
    // credit minus debit: the cash book stores the other side of a movement as zero, not null
    return emDezMilesimos(r.value(2).toDouble()) - emDezMilesimos(r.value(1).toDouble());
}

} // namespace

double acertoExtratoBancario(db::Connection &c, const QString &conta, const QDate &data, double saldoInicial, const QDate &hoje)
{
    const QString codigo = contaDoExtrato(c, conta);
    if (!data.isValid())
        recusa(QStringLiteral("Data do saldo inicial inválida."));
    // Fim is the day after hoje, so movements stamped with a time during hoje still fall before
    // it.
    const Params periodo{pp("ContaCaixa", codigo), dia("Inicio", data), dia("Fim", hoje.addDays(1))};
    // the running balance at the end of each day with movements, and the branch of its last one
    QMap<QDate, qint64> saldoDoDia;
    QMap<QDate, QString> filialDoDia;
    qint64 saldo = emDezMilesimos(saldoInicial);
    // Each movement overwrites its day's entry, so the last one of the day decides both balance
    // and branch. This relies on the query returning the movements in order.
    for (const data::Row &r : c.query(texto(sql::MovimentosDoExtrato), periodo).rows) {
        const QDate d = diaDoArgumento(r.value(0));
        saldo += efeitoDoMovimento(r);
        saldoDoDia[d] = saldo;
        filialDoDia[d] = r.value(3).toString().trimmed();
    }
    const auto grava = [&](const QString &filial, const QString &controle, qint64 valor) {
        c.exec(texto(sql::GravaSaldoDiario), Params{pp("ContaCaixa", codigo), pp("Filial", filial), pp("Controle", controle),
                                                    pp("Valor", deDezMilesimos(valor), data::FieldType::Float)});
    };
    QSet<QDate> comLinha;
    for (const data::Row &r : c.query(texto(sql::SaldosDiariosDoExtrato), periodo).rows) {
        const QDate d = diaDoArgumento(r.value(0));
        // a day whose movements are gone keeps the balance it ends with
        auto depois = saldoDoDia.upperBound(d);
        // upperBound finds the first later day with movements, and the entry before it is d itself
        // or the nearest earlier day. From an opening 100, with 150 at the end of day 3 and 120 at
        // the end of day 7, a row on day 5 gets 150 and one on day 2 gets 100. The begin test must
        // come first, since it also covers an empty map, where std::prev would be undefined.
        const qint64 valor = depois == saldoDoDia.begin() ? emDezMilesimos(saldoInicial) : *std::prev(depois);
        grava(r.value(1).toString().trimmed(), r.value(2).toString().trimmed(), valor);
        comLinha.insert(d);
    }
    for (auto i = saldoDoDia.cbegin(); i != saldoDoDia.cend(); ++i) {
        if (comLinha.contains(i.key()))
            continue;
        const QString filial = filialDoDia.value(i.key());
        const Params grupo{pp("ContaCaixa", codigo), pp("Filial", filial)};
        // The counter's name is built exactly as in fechaCaixa, so both draw from one sequence per
        // account and branch; a different name here could hand out a Controle twice.
        const QString controle = QStringLiteral("%1").arg(
            db::nextFreeNumber(c, QStringLiteral("Caixa.Controle.") + codigo + QLatin1Char('.') + filial,
                               db::NumberedColumn{QStringLiteral("Caixa"), QStringLiteral("Controle"), 12, grupo}),
            12, 10, QLatin1Char('0'));
        c.exec(texto(sql::NovoSaldoDiario), grupo + Params{pp("Controle", controle), dia("Data", i.key()),
                                                           pp("Valor", deDezMilesimos(i.value()), data::FieldType::Float)});
    }
    // With no movements in the period this is the opening balance unchanged.
    return deDezMilesimos(saldo);
}

double acertoDeSaldoExtrato(db::Connection &c, const QString &conta, const QDate &inicio, const QDate &fim, double saldoInicial)
{
    const QString codigo = contaDoExtrato(c, conta);
    if (!inicio.isValid() || !fim.isValid() || fim < inicio)
        recusa(QStringLiteral("Período inválido."));
    const Params daConta{pp("ContaCaixa", codigo)};
    const data::Param ate = dia("Fim", fim.addDays(1));
    // Clearing has to come before the loop: it leaves zero on the days ahead of the first
    // movement, and run later it would wipe the new balances.
    c.exec(texto(sql::ZeraSaldosDoPeriodo), daConta + Params{dia("Inicio", inicio), ate});
    qint64 saldo = emDezMilesimos(saldoInicial);
    // Each pass rewrites all balance rows from its movement's day to the end, and later passes
    // correct the later days. Starting at 100, +50 on day 3 writes 150 from there on, then -30 on
    // day 7 writes 120 from day 7. Out of order, an earlier movement would overwrite later days.
    for (const data::Row &r : c.query(texto(sql::MovimentosDoExtrato), daConta + Params{dia("Inicio", inicio), ate}).rows) {
        saldo += efeitoDoMovimento(r);
        c.exec(texto(sql::SaldoDesdeODia), daConta + Params{pp("Valor", deDezMilesimos(saldo), data::FieldType::Float),
                                                            dia("Inicio", diaDoArgumento(r.value(0))), ate});
    }
    return deDezMilesimos(saldo);
}

} // namespace cv::finance::caixa::server
