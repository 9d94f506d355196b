/*
 * Holds decisions and texts of the contract screen as plain functions, which take values and
 * return a result or a message without touching a widget or running a query. The search functions
 * pair each mode with its SQL condition and its not-found text. The recusa functions return an
 * empty string when the value is acceptable, so callers test for emptiness. decideImpressao()
 * combines state, entry count and destination into one printing decision.
 */
#include "contracts/RegrasDaTelaDoContrato.h"

#include "contracts/Consultas.h"
#include "contracts/LancamentosDoContrato.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

#include <QTime>

namespace cv::contracts {

const QList<ModoDePesquisa> &modosDePesquisa()
{
    // Built once, on first use. A mode's position is the number sqlDaPesquisa() takes, so
    // reordering the list changes what a given number searches for.
    static const QList<ModoDePesquisa> m{
        {QString::fromUtf8("Número CFV"), consulta::PesquisaPorNumero, QString::fromUtf8("Contrato não Cadastrado")},
        {QString::fromUtf8("Placa Veículo (Motorista)"), consulta::PesquisaPorPlaca, QString::fromUtf8("Não existe Contrato para esta Placa")},
        {QString::fromUtf8("Número da Viagem"), consulta::PesquisaPorViagem, QString::fromUtf8("Contrato não Cadastrado")},
        {QString::fromUtf8("Período"), consulta::PesquisaPorPeriodo, QString::fromUtf8("Não existe Contrato para este Período!")},
        {QString::fromUtf8("Placa + Período"), consulta::PesquisaPorPlacaEPeriodo,
         QString::fromUtf8("Este Veículo não tem Movimento neste Período!")},
    };
    return m;
}

QString sqlDaPesquisa(int modo)
{
    // A mode outside 0 to 4 falls back to PesquisaVazia instead of reading past the list. The
    // condition is appended directly to the common query text.
    const char *condicao = modo >= 0 && modo < modosDePesquisa().size() ? modosDePesquisa()[modo].condicao : consulta::PesquisaVazia;
    return QString::fromUtf8(consulta::PesquisaDeContratos) + QString::fromUtf8(condicao);
}

QString numeroComZeros(const QString &texto, int largura, bool *ok)
{
    if (ok)
        *ok = true;
    const QString t = texto.trimmed();
    // Blank input is valid and comes back empty, with ok left true.
    if (t.isEmpty())
        return t;
    bool numero = false;
    t.toLongLong(&numero);
    // toLongLong() accepts a leading sign, so signs are refused separately. "12a" or "-5" comes
    // back exactly as typed, with ok false; "123" at width 6 becomes "000123".
    if (!numero || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        if (ok)
            *ok = false;
        return texto;
    }
    return shell::IncrementaComZeros(t, 0, largura);
}

QString digitosDaHora(const QTime &hora) { return shell::SoNumeros(hora.toString(QStringLiteral("HH:mm:ss"))).left(12); }

QString avisoDeViagemCancelada(const QString &numero, bool criando)
{
    return QStringLiteral("A viagem ") + numero.trimmed() +
           (criando ? QString::fromUtf8(" foi cancelada. O contrato de frete não poderá ser criado.")
                    : QString::fromUtf8(" foi cancelada. O contrato de frete não poderá ser alterado."));
}

QString mensagemDoReciboDoContrato(const QString &recibo)
{
    return QString::fromUtf8("Impossivel! Contrato de Frete já incluso para Pagamento no Recibo de Pagamento Autônomo nº ") +
           recibo.trimmed();
}

QString mensagemDoReciboPago(const QString &recibo)
{
    return QString::fromUtf8("Impossivel! Documento não esta mais Disponível para Cancelamento...\rEste Contraro já faz parte do "
                             "RPA nº ") +
           recibo.trimmed() + QStringLiteral("\r") + QString::fromUtf8("e o mesmo já foi lançado e pago no contas a pagar");
}

DecisaoDeImpressao decideImpressao(const QString &situacao, int lancamentos, bool destinoVazio, bool exigeDestino, bool reimprime)
{
    const QString s = situacao.trimmed();
    // The order of the tests decides which message is shown. A missing entry or a cancelled
    // contract stops a reprint too.
    if (lancamentos == 0)
        return {false, false, QString::fromUtf8(MsgSemLancamentos)};
    if (s == kSituacaoCancelado)
        return {false, false, QString::fromUtf8(MsgImpressoCancelado)};
    // A reprint skips the already-printed and destination tests below; the second flag is set when
    // the state is not the awaiting one.
    if (reimprime)
        return {true, s != kSituacaoAguardando, {}};
    if (s == kSituacaoImpresso)
        return {false, false, QString::fromUtf8(MsgJaImpresso)};
    if (exigeDestino && destinoVazio)
        return {false, false, QString::fromUtf8(MsgSemDestino)};
    // A state other than the awaiting one ends here with a false first flag and no message.
    return {s == kSituacaoAguardando, false, {}};
}

QString recusaDoValor(double valor)
{
    // Both limits are included: 0.01 passes and 0.00 is refused. A NaN fails the comparisons and
    // is refused as well.
    if (valor >= 0.01 && valor <= 999999999.0)
        return {};
    return QString::fromUtf8("O valor %1 está fora da faixa de 0,01 a 999.999.999,00").arg(text::formatFloat(u"#,##0.00", valor));
}

QString recusaDoCaixa(double debitos, double saldoDoCaixa)
{
    // Debits equal to the cash balance pass: 500.00 against 500.00 is accepted, 500.01 is not.
    if (debitos <= saldoDoCaixa)
        return {};
    return QString::fromUtf8("Seu Saldo de Caixa não é suficiente para esta operação, Saldo Atual é de R$ ") +
           text::floatToStr(saldoDoCaixa);
}

} // namespace cv::contracts
