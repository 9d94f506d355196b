/*
 * Turns one transfer into two opposite cash book entries on the caller's connection.
 * transfereValores runs all its own checks before the first write and opens no transaction, so the
 * caller must hold one for both entries to stand or fall together.
 */
#include "finance/cash/server/Transferencia.h"

#include "appserver/db/Database.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/cash/server/FechamentoDoCaixa.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Parametros.h"

#include <cmath>

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
namespace sql = cv::finance::caixa::consultas;
namespace fs = cv::finance::server;

QDate diaDaTransferencia(const QVariant &v)
{
    const int tipo = v.metaType().id();
    // The type is tested first because diaDoArgumento handles dates and text, not day numbers. The
    // floor drops the time of day: 46127.75 gives 15/04/2026.
    if (tipo == QMetaType::Double || tipo == QMetaType::Float || tipo == QMetaType::Int || tipo == QMetaType::LongLong)
        return QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble())));
    return diaDoArgumento(v);
}

void transfereValores(db::Connection &c, const Transferencia &t)
{
    const QString origem = t.origem.trimmed(), destino = t.destino.trimmed(), filial = t.filial.trimmed();
    if (origem == destino)
        recusa(QString::fromUtf8("A conta de origem e a de destino são a mesma."));
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(t.valor > 0) || zero(t.valor))
        recusa(QString::fromUtf8("O valor da transferência deve ser maior que zero."));
    // An invalid QDate sorts before any valid one, so the later-than-today test alone would let it
    // through.
    if (!t.data.isValid())
        recusa(QString::fromUtf8("Data da transferência inválida."));
    if (t.data > t.hoje)
        recusa(QString::fromUtf8("Data da transferência posterior à data do servidor."));
    if (filial.isEmpty())
        recusa(QString::fromUtf8("Filial da transferência não informada."));
    // the branch came from the workstation: as the closing, a user below level 3 moves only his own
    if (t.nivel.trimmed() < QLatin1String("3") && filial != t.filialDaSessao.trimmed())
        recusa(QString::fromUtf8("Somente contas da filial %1 podem ser movimentadas por este usuário.").arg(t.filialDaSessao.trimmed()));
    // Both accounts are looked up before either entry, so an unknown destination is refused with
    // no debit written.
    for (const QString &conta : {origem, destino})
        if (c.scalar(texto(sql::ContaBancariaExiste), {pp("CodigoDaConta", conta)}).toInt() == 0)
            recusa(QString::fromUtf8("Conta %1 não cadastrada.").arg(conta));
    const auto lanca = [&](const QString &conta, double debito, double credito, const QString &historico) {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = conta;
        m.filial = filial;
        m.data = t.data;
        m.debito = debito;
        m.credito = credito;
        m.tipoDeConta = t.tipoDeConta.trimmed();
        m.historico = historico;
        m.historico1 = historico;
        m.tipoDeTransacao = t.tipoDeTransacao.trimmed();
        m.usuario = t.usuario.trimmed();
        fs::lancaNoCaixa(c, m);
    };
    // The entries share date, branch and kinds; only account, side and history differ, each
    // history naming the other account.
    lanca(origem, t.valor, 0, QString::fromUtf8("TRANSFERENCIA PARA A CONTA %1").arg(destino));
    lanca(destino, 0, t.valor, QString::fromUtf8("TRANSFERENCIA DA CONTA %1").arg(origem));
}

} // namespace cv::finance::caixa::server
