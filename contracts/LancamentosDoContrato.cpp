/*
 * Keeps the entries of a freight contract consistent while they are posted, recalculated and
 * deleted through the EntradasDoContrato interface. lanca() is the main path: it refuses a closed
 * contract, replaces an earlier entry of certain codes, posts the new one and then refreshes the
 * deductions that depend on freight and toll voucher. New entries, typed or made by the system, go
 * through posta(), which numbers them and applies the balance rule. Totals are recomputed from the
 * stored entries at each call, so nothing cached has to be kept in step.
 */
#include "contracts/LancamentosDoContrato.h"

#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"

namespace cv::contracts {

namespace {
const QString kMsgSaldo = QStringLiteral("Este Lançamento não poderá ser Efetuado devido a Insuficiência de Saldo...");
const QString kMsgImposto = QStringLiteral("Você não pode Apagar um Lançamento de Imposto Calculado pelo Sistema...");
} // namespace

LancamentosDoContrato::LancamentosDoContrato(EntradasDoContrato &entradas, ContextoDoContrato contexto)
    : m_entradas(entradas), m_ctx(std::move(contexto))
{
}

QString LancamentosDoContrato::proximaSequencia() const
{
    const int n = m_entradas.quantidade();
    // Numbering follows the last entry, not the count: with 001 and 003 left after a deletion, the
    // next is 004.
    return shell::IncrementaComZeros(n ? m_entradas.lancamento(n - 1).sequencia : QString(), 1, 3);
}

QString mensagemDeContratoFechado(const QString &situacao)
{
    if (situacao == kSituacaoImpresso)
        return QStringLiteral("Não é mais possível Alterar esta Carta de Frete\r\rO Documento já foi Impresso e Lançado no Contas a Pagar");
    if (situacao == kSituacaoCancelado)
        return QStringLiteral("Não é mais possível Alterar esta Carta de Frete\r\rO Documento foi Cancelado");
    // Other states, an empty one included, count as open and give no message.
    return {};
}

QString LancamentosDoContrato::mensagemDeContratoFechado() const { return contracts::mensagemDeContratoFechado(m_ctx.situacao); }

int LancamentosDoContrato::primeiro(const QString &codigo) const
{
    for (int i = 0; i < m_entradas.quantidade(); ++i)
        if (m_entradas.lancamento(i).codigo == codigo)
            return i;
    return -1;
}

void LancamentosDoContrato::removePrimeiro(const QString &codigo)
{
    const int i = primeiro(codigo);
    if (i >= 0)
        m_entradas.remove(i);
}

double LancamentosDoContrato::totalDebito() const
{
    double t = 0;
    for (int i = 0; i < m_entradas.quantidade(); ++i)
        t += m_entradas.lancamento(i).debito.value_or(0);
    // An absent amount adds zero, and rounding is done once on the sum rather than on each entry.
    return text::roundMoney(t);
}

double LancamentosDoContrato::totalCredito() const
{
    double t = 0;
    for (int i = 0; i < m_entradas.quantidade(); ++i)
        t += m_entradas.lancamento(i).credito.value_or(0);
    return text::roundMoney(t);
}

double LancamentosDoContrato::saldo() const { return text::roundMoney(totalCredito() - totalDebito()); }

QStringList LancamentosDoContrato::posta(Lancamento l)
{
    l.sequencia = proximaSequencia();
    m_entradas.acrescenta(l);
    // The balance is tested after the entry is stored, because saldo() reads the stored entries.
    // With credits of 100.00 and debits of 80.00, a further debit of 30.00 gives -10.00, so the
    // entry just added at the end is taken out again and the message returned. A balance of
    // exactly zero passes.
    if (m_ctx.regraDoSaldo && saldo() < 0) {
        m_entradas.remove(m_entradas.quantidade() - 1);
        return {kMsgSaldo};
    }
    return {};
}

QStringList LancamentosDoContrato::postaSistema(const QString &codigo, const QString &descricao, double debito,
                                               const QString &historico)
{
    Lancamento l;
    l.codigo = codigo;
    l.descricao = descricao;
    l.dc = QStringLiteral("D");
    l.debito = debito;
    l.historico = historico;
    return posta(l);
}

QStringList LancamentosDoContrato::lanca(const QString &item, double valor)
{
    // Checked before anything is touched, so a closed contract keeps its entries as they are.
    if (const QString fechado = mensagemDeContratoFechado(); !fechado.isEmpty())
        return {fechado};
    const QString cod = item.left(3);
    bool numero = false;
    const int n = cod.toInt(&numero);
    // Codes 001, 002 and 005 replace their earlier entry. It goes before posting so that the
    // balance test does not count the old and the new amount together.
    if (numero && (n == 1 || n == 2 || n == 5))
        removePrimeiro(cod);

    Lancamento l;
    l.codigo = cod;
    // For "001-C-FRETE" the code is "001", the side "C" and the description "FRETE", cut at 30
    // characters. A side other than C or D leaves both amounts absent.
    l.dc = item.mid(4, 1);
    l.descricao = item.mid(6, 30);
    if (l.dc == QLatin1String("C"))
        l.credito = valor;
    else if (l.dc == QLatin1String("D"))
        l.debito = valor;
    QStringList mensagens = posta(l);

    // Amounts are read back from the stored entries, not taken from valor, so freight and toll are
    // right whichever code was just posted. A missing entry counts as zero.
    auto creditoDe = [&](const QString &c) {
        const int i = primeiro(c);
        return i < 0 ? 0.0 : m_entradas.lancamento(i).credito.value_or(0);
    };
    const double frete = creditoDe(codigo::Frete);
    const double pedagio = creditoDe(codigo::ValePedagio);
    // Without a toll voucher all deductions are rebuilt. Once there is one, INSS and IRRF stay as
    // they are, and just the toll discount is refreshed where the installation has it.
    if (primeiro(codigo::ValePedagio) < 0)
        mensagens += recalculaDeducoes(frete, pedagio);
    else if (m_ctx.fendral)
        mensagens += calculaDescontoDePedagio(frete, pedagio);
    return mensagens;
}

QStringList LancamentosDoContrato::calculaInssIrrf(double frete)
{
    const QString proprietario = m_ctx.proprietario.trimmed();
    // Returns before the removals below, so for such an owner this call neither deletes nor posts
    // a tax entry.
    if (ehCnpj(proprietario))
        return {};
    ContratoParaInss c;
    c.frete = frete;
    c.proprietario = proprietario;
    c.proprietarioDaViagem = m_ctx.proprietarioDaViagem;
    // The callback may be unset; the empty answer then also keeps the monthly query from running.
    c.inssRecolhe = m_ctx.inssRecolhe ? m_ctx.inssRecolhe(proprietario) : QString();
    // The month's sum is asked only when it can matter, as the query is a round trip.
    if (c.proprietarioDaViagem.trimmed().size() <= 17 && c.inssRecolhe.left(3) == QLatin1String("SIM") && m_ctx.inssNoMes)
        c.inssNoMes = m_ctx.inssNoMes(m_ctx.placa.trimmed(), proprietario);
    const double inss = inssDoContrato(c, m_ctx.inss);
    const double irrf = irrfDoContrato(frete, m_ctx.irrf);

    // Both taxes are already computed at this point. The old entries go before the new ones are
    // posted, so repeated calculation does not pile up deductions and the balance test does not
    // see them twice.
    removePrimeiro(codigo::Irrf);
    removePrimeiro(codigo::Inss);
    QStringList mensagens;
    // INSS is posted first, so when the balance covers just one of the two, INSS takes it and IRRF
    // is refused with a message.
    if (inss > 0)
        mensagens += postaSistema(codigo::Inss, QStringLiteral("INSS"), inss, QStringLiteral("DEDUCAO DE IMPOSTO (INSS)"));
    if (irrf > 0)
        mensagens += postaSistema(codigo::Irrf, QStringLiteral("IRRF"), irrf, QStringLiteral("DEDUCAO DE IMPOSTO (IRRF)"));
    return mensagens;
}

QStringList LancamentosDoContrato::calculaDescontoDePedagio(double frete, double pedagio)
{
    // Removed even when the new discount is zero, so an outdated one does not remain.
    removePrimeiro(codigo::DescontoPedagio);
    const double desconto = descontoDePedagio(frete, pedagio);
    if (desconto > 0)
        return postaSistema(codigo::DescontoPedagio, QStringLiteral("DESCONTO PERCENTUAL DO PEDAGIO"), desconto,
                            QStringLiteral("DESCONTO DE PEDAGIO (1% DO VALOR DO FRETE)"));
    return {};
}

QStringList LancamentosDoContrato::recalculaDeducoes(double frete, double pedagio)
{
    // The toll voucher entry goes too. The amounts arrive as parameters, so these removals do not
    // affect the calculation that follows.
    for (const QString &c : {codigo::ValePedagio, codigo::DescontoPedagio, codigo::Irrf, codigo::Inss})
        removePrimeiro(c);
    QStringList mensagens = calculaInssIrrf(frete);
    if (m_ctx.fendral)
        mensagens += calculaDescontoDePedagio(frete, pedagio);
    return mensagens;
}

QString LancamentosDoContrato::recusaExclusao(int indice) const
{
    const QString c = m_entradas.lancamento(indice).codigo;
    // Entries the system calculates are refused whatever the contract's state, and this message
    // takes precedence over the closed-contract one.
    if (c == codigo::Irrf || c == codigo::Inss || c == codigo::DescontoPedagio)
        return kMsgImposto;
    return mensagemDeContratoFechado();
}

void LancamentosDoContrato::exclui(int indice)
{
    // The code is read before the removal, since afterwards the same index would mean another
    // entry.
    const QString c = m_entradas.lancamento(indice).codigo;
    m_entradas.remove(indice);
    if (c == codigo::Frete) {
        // Dependents are searched by code again each time, because every removal shifts the
        // indices. One entry per code is removed, and a missing one is skipped.
        for (const QString &dep : {codigo::Irrf, codigo::Inss, codigo::Adiantamento, codigo::ValePedagio, codigo::DescontoPedagio})
            removePrimeiro(dep);
    } else if (c == codigo::ValePedagio) {
        removePrimeiro(codigo::DescontoPedagio);
    }
}

} // namespace cv::contracts
