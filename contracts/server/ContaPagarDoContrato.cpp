// The payable of a freight contract on the server.

#include "contracts/server/ContaPagarDoContrato.h"

#include "appserver/ContaPagarDoSistema.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "contracts/Consultas.h"
#include "contracts/LancamentosDoContrato.h"
#include "platform/text/NumberFormat.h"

namespace cv::contracts::server {

namespace {

using data::Param;
using data::Params;

// Turns a waiting contract into one payable and cancels a contract together with its instalments.
// Both functions take the contract's row lock, read the contract by column position from the same
// query, run through the refusals and write after the last of them, so a false return leaves the
// tables as they were. Neither begins nor commits a transaction: the caller must hold one around
// the call, or the payable and the mark on the contract could part.
QString sqlDoPagar(const char *t) { return QString::fromUtf8(t); }
Param pp(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return Param{QLatin1String(nome), v, t};
}

inline constexpr auto kSituacaoLiquidada = "LIQUIDADA";
inline constexpr auto kSituacaoCancelada = "CANCELADA";

// A value that does not convert directly is trimmed and read as ISO text. Null or unreadable text
// ends as an invalid date, which the caller has to test.
QDateTime comoDataHora(const QVariant &v)
{
    QDateTime d = v.toDateTime();
    if (!d.isValid())
        d = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
    return d;
}

Params chaveDoContrato(const QString &filial, const QString &controle)
{
    return {pp("Filial", filial.trimmed()), pp("Controle", controle.trimmed())};
}

} // namespace

bool geraContaPagarDoContrato(db::Connection &c, const PedidoDeContaPagar &pedido, const QDateTime &agora)
{
    const Params chave = chaveDoContrato(pedido.filial, pedido.controle);
    // two prints of one contract queue here, and the second finds it printed
    if (db::lockRow(c, QStringLiteral("ContratoDeFrete"), chave) == 0)
        return false;
    const data::DataPacket contrato = c.query(sqlDoPagar(consulta::ContratoParaOPagar), chave);
    if (contrato.rows.isEmpty())
        return false;
    const auto &linha = contrato.rows.first();
    if (linha.value(0).toString().trimmed() != kSituacaoAguardando)
        return false;
    if (pedido.exigeDestino && linha.value(1).toString().trimmed().isEmpty())
        return false;
    const data::DataPacket totais = c.query(sqlDoPagar(consulta::TotaisDoContrato), chave);
    // Column 0 counts the entries. Without this test a contract with no entries would look like
    // one whose balance is zero, which is accepted.
    if (totais.rows.isEmpty() || totais.rows.first().value(0).toInt() == 0)
        return false;
    // Credits less debits: 1000 against 22.5 and 100 gives 877.5. Rounding comes before the sign
    // test, so a floating-point residue far below a cent does not refuse a balanced contract.
    const double saldo = text::roundMoney(totais.rows.first().value(1).toDouble() - totais.rows.first().value(2).toDouble());
    if (saldo < 0)
        return false;
    const QString filialLancamento = pedido.filialLancamento.trimmed();
    if (filialLancamento.isEmpty())
        return false;

    QDateTime emissao = comoDataHora(linha.value(2));
    if (!emissao.isValid())
        emissao = agora;
    // the contract's payable is one the system entered: one instalment due 30 days after issue,
    // no account or cost centre
    appserver::NovaContaPagar nova;
    nova.filialLancamento = filialLancamento;
    nova.filial = pedido.filial.trimmed();
    nova.tipoDeConta = QLatin1String(TipoDeContaDoContrato);
    nova.chave = pedido.filial.trimmed() + QLatin1Char(' ') + linha.value(4).toString().trimmed();
    nova.fornecedor = linha.value(3).toString().trimmed();
    nova.diversos = linha.value(7).toString().trimmed();
    nova.valor = saldo;
    nova.parcelas = 1;
    // The term runs from the issue date, not from the print: issued 17 December 2026, due 16
    // January 2027.
    nova.primeiroVencimento = emissao.date().addDays(DiasParaPagarOContrato);
    nova.dataDaCompra = emissao;
    // The payable comes first because its number is what the contract row then stores;
    // cancelaContratoDeFrete finds the payable again through that pair.
    const QString controleCP = appserver::geraContaPagarDoSistema(c, nova, agora);
    Params marca = chave;
    marca << pp("Situacao", kSituacaoImpresso) << pp("FilialCF", filialLancamento) << pp("ControleCF", controleCP);
    c.exec(sqlDoPagar(consulta::ContratoImpresso), marca);
    return true;
}

bool cancelaContratoDeFrete(db::Connection &c, const QString &filial, const QString &controle)
{
    const Params chave = chaveDoContrato(filial, controle);
    if (db::lockRow(c, QStringLiteral("ContratoDeFrete"), chave) == 0)
        return false;
    const data::DataPacket contrato = c.query(sqlDoPagar(consulta::ContratoParaOPagar), chave);
    if (contrato.rows.isEmpty())
        return false;
    const auto &linha = contrato.rows.first();
    if (linha.value(0).toString().trimmed() == kSituacaoCancelado)
        return false;
    // the payable is the one the contract points to, whatever the caller names
    const Param fl = pp("FilialLancamento", linha.value(5).toString().trimmed());
    const Param ct = pp("Controle", linha.value(6).toString().trimmed());
    // A contract that was never printed has both pointers empty. It skips the instalment steps and
    // has just its own status changed.
    const bool temPagar = !fl.value.toString().isEmpty() && !ct.value.toString().isEmpty();
    // One settled instalment stops the whole cancellation, so this count must stay ahead of the
    // first update.
    if (temPagar && c.scalar(sqlDoPagar(consulta::DuplicatasLiquidadas), {fl, ct, pp("Situacao", QLatin1String(kSituacaoLiquidada))}).toInt() > 0)
        return false;
    if (temPagar)
        c.exec(sqlDoPagar(consulta::CancelaDuplicatas), {pp("Situacao", QLatin1String(kSituacaoCancelada)), fl, ct});
    Params cancela = chave;
    cancela << pp("Situacao", kSituacaoCancelado);
    c.exec(sqlDoPagar(consulta::CancelaContrato), cancela);
    return true;
}

} // namespace cv::contracts::server
