/*
 * Works out amounts, instalments, refusals and query arguments for service invoices from the
 * values passed in. No function here keeps state or calls another, so they can be used in any
 * order. Money goes through text::roundMoney, and a refusal returns its text to the caller instead
 * of displaying it.
 */
#include "invoices/NotaServicoRegras.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::invoices::notaservico {

double issDaNota(double totalDaNota) { return text::roundMoney(totalDaNota * 2 / 100); }

std::optional<double> valorDaNovaParcela(double totalDosItens, std::optional<double> somaGravada)
{
    const double soma = somaGravada.value_or(0);
    // compared in cents: a stored sum of floats may miss the total by a hair
    if (text::roundMoney(soma) >= text::roundMoney(totalDosItens))
        return std::nullopt;
    return somaGravada ? text::roundMoney(totalDosItens - soma) : totalDosItens;
}

QList<Parcela> desdobraDuplicatas(double total, int parcelas, const QList<int> &prazos, const QDate &base)
{
    int comPrazo = 0;
    for (int p : prazos)
        if (p > 0)
            ++comPrazo;
    // a condition without a count of its own is divided by its terms rather than by zero
    const int divisor = parcelas > 0 ? parcelas : comPrazo;
    const double cada = divisor > 0 ? text::roundMoney(total / divisor) : total;
    // Rounding can leave a difference of either sign: 100.00 in three gives 33.33 each and 0.01
    // over, 200.00 gives 66.67 each and -0.01. The last positive term absorbs it, so those end in
    // 33.34 and 66.66.
    const double sobra = text::roundMoney(total - cada * divisor);
    QList<Parcela> r;
    int vistos = 0;
    for (int prazo : prazos) {
        Parcela p;
        p.vencimento = base.addDays(prazo);
        if (prazo > 0) {
            ++vistos;
            p.valor = vistos == comPrazo ? text::roundMoney(cada + sobra) : cada;
        } else {
            p.valor = total;
        }
        r.append(p);
    }
    return r;
}

// An empty result means accepted. The time of day counts in the comparison, equal moments pass,
// and an invalid emissao skips it.
QString recusaDaParcela(const QDateTime &vencimento, const QDateTime &emissao)
{
    if (!vencimento.isValid())
        return QStringLiteral("Favor escolher o vencimento!");
    if (emissao.isValid() && emissao > vencimento)
        return QStringLiteral("O vencimento não pode ser melhor que a emissão!");
    return {};
}

QString recusaDoItem(double quantidade)
{
    return quantidade > 0 ? QString() : QStringLiteral("Quantidade Inválida");
}

RecusaDoServico recusaDoServico(const QString &descricao, const QString &unidade, const QVariant &preco)
{
    if (descricao.isNull() || descricao.trimmed().isEmpty())
        return {QStringLiteral("Descrição do Serviço não pode ser branco"), true};
    // This refusal carries no text, so a caller can't rely on the message alone to detect it.
    if (unidade.trimmed().isEmpty())
        return {QString(), true};
    if (!preco.isNull() && preco.toDouble() < 0)
        return {QStringLiteral("Valor deverá ser maior que zero"), true};
    return {};
}

QStringList tiposDeConsulta()
{
    return {QStringLiteral("Não Emitidas"), QStringLiteral("Numero da Nota"), QStringLiteral("Período"),
            QStringLiteral("Por Cliente+Período")};
}

QStringList argumentosDaConsulta(TipoDeConsulta tipo, const QString &texto, const QDate &inicio, const QDate &fim)
{
    const auto dia = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    // Positions are fixed: text at 2, dates at 3 and 4. Those a query doesn't use stay null, as
    // does an invalid date.
    QStringList a{QString::number(int(tipo)), QStringLiteral("NOTA FISCAL"), QString(), QString(), QString(), QString(),
                  QString(), QString()};
    switch (tipo) {
    case TipoDeConsulta::NaoEmitidas:
        break;
    case TipoDeConsulta::Numero:
        a[2] = texto.trimmed();
        break;
    case TipoDeConsulta::ClientePeriodo:
        a[2] = texto.trimmed();
        [[fallthrough]];
    case TipoDeConsulta::Periodo:
        a[3] = dia(inicio);
        a[4] = dia(fim);
        break;
    }
    return a;
}

QString proximaSequencia(const QStringList &sequencias)
{
    // Starting at -1 makes an empty list yield "0". Text that isn't an integer is skipped and gaps
    // aren't refilled: "1", "x", "7" gives "8".
    int maior = -1;
    for (const QString &s : sequencias) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        if (ok && n > maior)
            maior = n;
    }
    return QString::number(maior + 1);
}

} // namespace cv::invoices::notaservico
