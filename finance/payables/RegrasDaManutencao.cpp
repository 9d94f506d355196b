/*
 * Decides, from values already loaded, whether a correction of a payable may go ahead, and words
 * the questions and messages around it. Each recusa function tests its conditions in a fixed order
 * and returns the first message that applies, or an empty string when nothing stands in the way.
 * They keep no state and change nothing, so the caller has to pass current instalment data and
 * counts. The order of the tests matters to the user, since it settles which reason is shown when
 * several hold.
 */
#include "finance/payables/RegrasDaManutencao.h"

#include "platform/text/NumberFormat.h"

namespace cv::finance::manutencao {

namespace {

// The accented literals are UTF-8 bytes and go through here; QStringLiteral or QLatin1String
// serves the plain ones.
QString utf(const char *s) { return QString::fromUtf8(s); }
// States are compared after trimming, so padding does not matter, but upper and lower case do. A
// state that is neither ABERTA nor LIQUIDADA makes both this and liquidada false.
bool aberta(const ParcelaEmManutencao &p) { return p.situacao.trimmed() == QLatin1String("ABERTA"); }
bool liquidada(const ParcelaEmManutencao &p) { return p.situacao.trimmed() == QLatin1String("LIQUIDADA"); }
bool doSistema(const ParcelaEmManutencao &p) { return p.lancadoPeloSistema.trimmed() == QLatin1String("SIM"); }
QString naoAlteravel() { return utf("Duplicata nao pode mais ser Alterada, a mesma ja foi Liquidada ou Cancelada..."); }

} // namespace

// The order is tied to the enum Operacao, because operacaoDoTexto casts an index of this list to
// it. A new item needs the same position in both.
QStringList itensDasOperacoes()
{
    return {QStringLiteral("Desconto"), QStringLiteral("Remover uma Conta"), QStringLiteral("Alterar Vencimento"), QStringLiteral("Re-Ativar Conta"),
            utf("Alterar Emissão"), QStringLiteral("Remover uma Parcela"), QStringLiteral("Re-Ativar uma Parcela"), QStringLiteral("Desativar Conta")};
}

Operacao operacaoDoTexto(const QString &texto)
{
    // The reversal is not in the list, so it is matched by its text before the lookup. For listed
    // items the index is the value: "Alterar Emissão" is at index 4, which is
    // Operacao::AlterarEmissao.
    if (texto == QLatin1String("Estornar Lancamento"))
        return Operacao::Estornar;
    const int i = int(itensDasOperacoes().indexOf(texto));
    return i < 0 ? Operacao::Desconto : Operacao(i);
}

QString recusaDoDesconto(const ParcelaEmManutencao &p, double valor)
{
    if (p.realOuEstimativa.trimmed() == QLatin1String("ESTIMATIVA"))
        return utf("Não é permitido o lançamento de desconto para Duplicatas com valor Estimado!");
    // The amount is rounded before the test, so 0.004 becomes zero and is refused like a negative
    // one.
    if (!(text::roundMoney(valor) > 0))
        return QStringLiteral("Valor Invalido para Desconto");
    // Half a cent of tolerance absorbs floating-point noise. On a balance of 100.00, a discount of
    // 100.00 passes and 100.01 is refused.
    if (!aberta(p))
        return naoAlteravel();
    // in cents: a discount of the whole balance is accepted
    if (text::roundMoney(valor) - text::roundMoney(p.saldo) > 0.005)
        return QStringLiteral("Desconto Maior que Valor da Duplicata...");
    return {};
}

// `liquidadas` is the number of settled instalments counted by the caller; a single one blocks
// removing the whole payable.
QString recusaDaRemocaoDaConta(const ParcelaEmManutencao &p, int liquidadas)
{
    if (doSistema(p))
        return utf("Lançamento Efetuado pelo sistema não pode ser alterado....");
    if (liquidadas != 0)
        return utf("Já houve pagamentos efetuados..não é mais possível cancelar este pagamento....");
    return {};
}

QString recusaDoVencimento(const ParcelaEmManutencao &p, const QDate &novo)
{
    if (!aberta(p))
        return naoAlteravel();
    // The new due date must fall after the purchase date; the same day is refused.
    if (!(p.dataDaCompra < novo))
        return QStringLiteral("Data Invalida para o Novo Vencimento desta Duplicata...");
    return {};
}

QString recusaDaReativacaoDaConta(const ParcelaEmManutencao &p, int parcelas)
{
    if (!liquidada(p))
        return utf("Impossível! Esta conta ainda esta ABERTA ou foi CANCELADA...");
    // Reactivating the whole payable is for those with exactly one instalment;
    // recusaDaReativacaoDaParcela has no such limit.
    if (parcelas != 1)
        return utf("Este pagamento tem mais de uma parcela, impossível reativa-lo....");
    return {};
}

QString recusaDaEmissao(const ParcelaEmManutencao &p, const QDate &nova)
{
    if (doSistema(p))
        return utf("Lançamento automático não pode ser alterado....");
    if (!aberta(p))
        return naoAlteravel();
    // Here equality is allowed: with a due date of 10 May, an issue date of 10 May passes and 11
    // May is refused.
    if (p.vencimento < nova)
        return utf("Data Invalida para o Nova Emissão desta Duplicata...");
    return {};
}

QString recusaDaRemocaoDaParcela(const ParcelaEmManutencao &p)
{
    if (doSistema(p))
        return utf("Lançamento Efetuado pelo sistema não pode ser alterado....");
    // Unlike the date changes, this does not require ABERTA: any state other than LIQUIDADA
    // passes.
    if (liquidada(p))
        return utf("Não é possível Cancelar uma Duplicata LIQUIDADA....");
    return {};
}

QString recusaDaReativacaoDaParcela(const ParcelaEmManutencao &p)
{
    return liquidada(p) ? QString() : utf("Esta Parcela não esta Liquidada...");
}

QString recusaDaDesativacao(int abertas)
{
    return abertas < 1 ? utf("Esta Conta não existe parcelas para serem desativada!") : QString();
}

QString recusaDoEstorno(const ParcelaEmManutencao &p, const QString &escolhido)
{
    if (!aberta(p))
        return utf("Duplicata nao esta Diponível para Lançamentos...");
    if (escolhido.trimmed().isEmpty())
        return utf("Escolha o Item que deverá ser Estornado...");
    return {};
}

QString perguntaDoDesconto(double valor) { return QStringLiteral("Confirma o Desconto de R$ ") + text::floatToStr(valor); }

QString perguntaDaDesativacao(int abertas)
{
    return utf("Atenção...Existe ") + text::formatFloat(QStringLiteral("0"), abertas) + utf(" parcelas em aberto, Deseja Desativar todas?") + QLatin1Char('\r')
           + utf("OBS: O desativamento de uma conta significa que você não dará continuidade aos pagamento.");
}

// The sequence and code are trimmed and come first, the description is cut to 30 characters and
// the credit gets two decimals. Sequence 002, code 005 and a credit of 12.5 start the item with
// "002-005-".
QString itemDoEstorno(const QString &sequencia, const QString &codigo, const QString &descricao, double credito)
{
    return sequencia.trimmed() + QLatin1Char('-') + codigo.trimmed() + QLatin1Char('-') + descricao.left(30) + QStringLiteral(" - R$ ")
           + text::formatFloat(QStringLiteral("0.00"), credito);
}

// A blank reason leaves the general sentence alone, without an empty second line after it.
QString operacaoNaoEfetuada(const QString &motivo)
{
    return motivo.trimmed().isEmpty() ? utf("Operação não efetuada.") : utf("Operação não efetuada.") + QLatin1Char('\r') + motivo.trimmed();
}

} // namespace cv::finance::manutencao
