// The payable of a freight contract on the server.

#include "contracts/server/ContaPagarDoContrato.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "contracts/Consultas.h"
#include "contracts/LancamentosDoContrato.h"
#include "platform/text/NumberFormat.h"

namespace cv::contracts::server {

namespace {

using data::Param;
using data::Params;

QString sqlDoPagar(const char *t) { return QString::fromUtf8(t); }
Param pp(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return Param{QLatin1String(nome), v, t};
}

inline constexpr auto kOrdemUnica = "001/001";
inline constexpr auto kSituacaoAberta = "ABERTA";
inline constexpr auto kSituacaoLiquidada = "LIQUIDADA";
inline constexpr auto kSituacaoCancelada = "CANCELADA";
inline constexpr auto kSemConta = "0000";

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
    if (totais.rows.isEmpty() || totais.rows.first().value(0).toInt() == 0)
        return false;
    const double saldo = text::roundMoney(totais.rows.first().value(1).toDouble() - totais.rows.first().value(2).toDouble());
    if (saldo < 0)
        return false;
    const QString filialLancamento = pedido.filialLancamento.trimmed();
    if (filialLancamento.isEmpty())
        return false;

    QDateTime emissao = comoDataHora(linha.value(2));
    if (!emissao.isValid())
        emissao = agora;
    const QDateTime vencimento(emissao.date().addDays(DiasParaPagarOContrato), QTime(0, 0));
    const QString controleCP =
        QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("ContaPagar.Controle.") + filialLancamento), 12, 10, QLatin1Char('0'));
    const QString proprietario = linha.value(3).toString().trimmed();

    c.exec(sqlDoPagar(consulta::NovaContaPagar),
           {pp("FilialLancamento", filialLancamento), pp("Controle", controleCP), pp("TipoDeConta", QLatin1String(TipoDeContaDoContrato)),
            pp("Chave", pedido.filial.trimmed() + QLatin1Char(' ') + linha.value(4).toString().trimmed()),
            pp("Fornecedor", proprietario), pp("Diversos", linha.value(7).toString().trimmed()), pp("Conta", QLatin1String(kSemConta)),
            pp("Custo", QLatin1String(kSemConta)), pp("Filial", pedido.filial.trimmed()),
            pp("DataDaCompra", emissao, data::FieldType::DateTime), pp("ValorDaCompra", saldo, data::FieldType::Float),
            pp("DataDoCadastro", agora, data::FieldType::DateTime)});
    const Param fl = pp("FilialLancamento", filialLancamento);
    const Param ct = pp("Controle", controleCP);
    const Param ordem = pp("Ordem", QLatin1String(kOrdemUnica));
    c.exec(sqlDoPagar(consulta::NovaDuplicataDoContrato),
           {fl, ct, ordem, pp("Vencimento", vencimento, data::FieldType::DateTime), pp("Valor", saldo, data::FieldType::Float),
            pp("Situacao", QLatin1String(kSituacaoAberta)), pp("RealOuEstimativa", QStringLiteral("REAL"))});
    c.exec(sqlDoPagar(consulta::NovoLancamentoDaDuplicata),
           {fl, ct, ordem, pp("Sequencia", QStringLiteral("001")), pp("Codigo", QStringLiteral("001")),
            pp("Data", agora, data::FieldType::DateTime), pp("Debito", saldo, data::FieldType::Float)});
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
    const bool temPagar = !fl.value.toString().isEmpty() && !ct.value.toString().isEmpty();
    if (temPagar && c.scalar(sqlDoPagar(consulta::DuplicatasLiquidadas), {fl, ct, pp("Situacao", QLatin1String(kSituacaoLiquidada))}).toInt() > 0)
        return false;
    if (temPagar)
        c.exec(sqlDoPagar(consulta::CancelaDuplicatas), {pp("Situacao", QLatin1String(kSituacaoCancelada)), fl, ct});
    Params cancela = chave;
    cancela << pp("Situacao", kSituacaoCancelado);
    c.exec(sqlDoPagar(consulta::CancelaContrato), cancela);
    return true;
}

db::TableRule regraDoContasAPagar()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ContaPagar"), QStringLiteral("ContaPagarDuplicata"), QStringLiteral("ContaPagarDuplicataCC")};
    regra.writers = {QLatin1String(ProviderDoContasAPagar)};
    return regra;
}

} // namespace cv::contracts::server
