/*
 * Keeps the ledger of an invoice and its duplicatas, whose amounts and statuses are recomputed
 * from the entries. lanca and estorna add an entry, and grava then recomputes the duplicata, then
 * the invoice, and stores both through m_r. Reversing does not delete: the entry is flagged and a
 * mirror entry is added. The caller gets a Fatura from abre and passes it to the later calls,
 * which change it in place.
 */
#include "billing/Razao.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::billing {

namespace {

bool eh(const QString &codigo, const char *c) { return codigo.trimmed() == QLatin1String(c); }

} // namespace

double centavos(double valor)
{
    // amounts travel with four decimals: a sum of cents never lands on a stray half
    return text::roundMoney(valor);
}

// The rate is in percent: 2 on 150.00 gives 3.00.
double percentual(double taxa, double valor) { return centavos(taxa * valor / 100.0); }

// Debits raise what is owed and credits lower it: an opening of 100 and a payment of 30 leave 70.
// Once the payment is reversed, it and its mirror are both skipped and 100 is open again.
double emAberto(const Duplicata &d)
{
    double soma = 0;
    for (const Lancamento &l : d.lancamentos)
        if (!l.estornado)
            soma += l.debito - l.credito;
    return centavos(soma);
}

// The sign is opposite to emAberto, and reversed entries are counted. That changes no total,
// because a mirror swaps debit and credit and so cancels its entry.
double saldoDasTelas(const Duplicata &d)
{
    double soma = 0;
    for (const Lancamento &l : d.lancamentos)
        soma += l.credito - l.debito;
    return centavos(soma);
}

void recalculaDuplicata(Duplicata &d)
{
    double valor = 0, desconto = 0;
    const Lancamento *ultimo = nullptr;
    for (const Lancamento &l : d.lancamentos) {
        if (l.estornado)
            continue;
        // This is the last live entry in list order, not the one with the latest date.
        ultimo = &l;
        if (eh(l.codigo, lancamento::Abertura))
            valor += l.debito;
        if (eh(l.codigo, lancamento::DescontoNaFatura) || eh(l.codigo, lancamento::Desconto))
            desconto += l.credito;
    }
    d.valorDaDuplicata = centavos(valor);
    d.desconto = centavos(desconto);
    d.saldo = emAberto(d);
    // A cancelled duplicata gets fresh amounts but keeps its status and settlement date.
    if (d.situacao.trimmed() == QLatin1String(situacao::Cancelada))
        return;
    // Without entries the balance is also 0, so the second test keeps an empty duplicata open. One
    // already settled with a valid date keeps that date, so recomputing does not move it.
    if (d.saldo <= 0 && !d.lancamentos.isEmpty()) {
        if (d.situacao.trimmed() != QLatin1String(situacao::Liquidada) || !d.liquidacao.isValid())
            d.liquidacao = ultimo ? ultimo->data : QDateTime();
        d.situacao = QLatin1String(situacao::Liquidada);
    } else {
        d.situacao = QLatin1String(situacao::Aberta);
        d.liquidacao = QDateTime();
    }
}

// Reads the discount and status of the duplicatas, so recalculaDuplicata must have run first, as
// in grava. Cancelled ones still add to the sums but not to the count: with one cancelled and two
// settled, vivas and liquidadas are both 2 and the invoice is Baixada.
void recalculaFatura(Fatura &f)
{
    double desconto = 0, refaturado = 0;
    int vivas = 0, liquidadas = 0;
    for (const Duplicata &d : f.duplicatas) {
        desconto += d.desconto;
        for (const Lancamento &l : d.lancamentos)
            if (!l.estornado && eh(l.codigo, lancamento::Refaturamento))
                refaturado += l.credito;
        const QString s = d.situacao.trimmed();
        if (s == QLatin1String(situacao::Cancelada))
            continue;
        ++vivas;
        if (s == QLatin1String(situacao::Liquidada))
            ++liquidadas;
    }
    f.desconto = centavos(desconto);
    f.refaturado = centavos(refaturado);
    const QString s = f.situacao.trimmed();
    if (s == QLatin1String(situacao::Cancelada) || s == QLatin1String(situacao::Impagavel))
        return;
    f.situacao = QLatin1String(vivas > 0 && liquidadas == vivas ? situacao::Baixada : situacao::Ativa);
}

QString recusaDoCredito(const Duplicata &d, double valor)
{
    if (centavos(valor) <= 0)
        return QStringLiteral("Informe um valor maior que zero!");
    // A credit equal to the open balance is accepted. lanca does not make this check itself, so it
    // is up to the caller to ask first.
    if (centavos(valor) > emAberto(d))
        return QStringLiteral("O valor informado é maior que o saldo da duplicata %1!").arg(d.ordem.trimmed());
    return {};
}

QString proximaOrdemDeLancamento(const Duplicata &d)
{
    // Takes the highest number plus one, reversed entries included, so a number is not reused: 001
    // and 007 give 008, and an empty list gives 001.
    int maior = 0;
    for (const Lancamento &l : d.lancamentos)
        maior = std::max(maior, l.ordemDeLancamento.trimmed().toInt());
    return QStringLiteral("%1").arg(maior + 1, 3, 10, QLatin1Char('0'));
}

Fatura Razao::abre(const ChaveDaFatura &chave)
{
    Fatura f;
    if (!m_r.leFatura(chave, f))
        throw ErroDoRazao(QStringLiteral("Fatura %1/%2 não encontrada!").arg(chave.fatura.trimmed(), chave.serie.trimmed()));
    return f;
}

// The reference points into f.duplicatas, so it must not be kept once that list grows or shrinks.
Duplicata &Razao::duplicata(Fatura &f, const QString &ordem)
{
    for (Duplicata &d : f.duplicatas)
        if (d.ordem.trimmed() == ordem.trimmed())
            return d;
    throw ErroDoRazao(QStringLiteral("Duplicata %1 não encontrada na fatura %2!").arg(ordem.trimmed(), f.chave.fatura.trimmed()));
}

void Razao::grava(Fatura &f, Duplicata &d)
{
    recalculaDuplicata(d);
    recalculaFatura(f);
    m_r.gravaDuplicata(f.chave, d);
    m_r.gravaFatura(f);
}

Lancamento Razao::lanca(Fatura &f, const QString &ordem, const QString &codigo, const QDateTime &data, double debito,
                        double credito)
{
    Duplicata &d = duplicata(f, ordem);
    Lancamento l;
    l.ordemDeLancamento = proximaOrdemDeLancamento(d);
    l.codigo = codigo;
    l.processamento = m_r.agora();
    l.data = data;
    l.debito = centavos(debito);
    l.credito = centavos(credito);
    // The entry is stored before it joins the list, so a throw here leaves the duplicata in memory
    // as it was.
    m_r.insereLancamento(f.chave, d.ordem, l);
    d.lancamentos.append(l);
    grava(f, d);
    return l;
}

Lancamento Razao::estorna(Fatura &f, const QString &ordem, const QString &ordemDeLancamento, const QDateTime &data)
{
    Duplicata &d = duplicata(f, ordem);
    Lancamento *alvo = nullptr;
    for (Lancamento &l : d.lancamentos)
        if (l.ordemDeLancamento.trimmed() == ordemDeLancamento.trimmed())
            alvo = &l;
    if (!alvo)
        throw ErroDoRazao(QStringLiteral("Lançamento %1 não encontrado na duplicata %2!").arg(ordemDeLancamento.trimmed(), ordem.trimmed()));
    // The mirror is flagged as well, so a reversal cannot itself be reversed.
    if (alvo->estornado)
        throw ErroDoRazao(QStringLiteral("Este lançamento já foi estornado!"));
    alvo->estornado = true;
    Lancamento espelho;
    espelho.ordemDeLancamento = proximaOrdemDeLancamento(d);
    espelho.codigo = QLatin1String(lancamento::Estorno);
    espelho.processamento = m_r.agora();
    espelho.data = data;
    espelho.debito = alvo->credito;
    espelho.credito = alvo->debito;
    espelho.estornado = true;
    // alvo points into d.lancamentos, and the append below may move the list's storage, so its
    // last use has to come before that.
    m_r.marcaEstornado(f.chave, d.ordem, alvo->ordemDeLancamento);
    m_r.insereLancamento(f.chave, d.ordem, espelho);
    d.lancamentos.append(espelho);
    grava(f, d);
    return espelho;
}

bool Razao::instrucao(Fatura &f, const QString &ordem, const QString &descricao)
{
    Duplicata &d = duplicata(f, ordem);
    // A duplicata that has not gone out in a remittance file needs no instruction to the bank;
    // false tells the caller nothing was changed.
    if (d.arquivoRemessa.trimmed().isEmpty())
        return false;
    const QString codigo = m_r.codigoDaOcorrencia(d.banco, descricao);
    if (codigo.trimmed().isEmpty())
        throw ErroDoRazao(QStringLiteral("O banco %1 não tem a ocorrência de remessa \"%2\" cadastrada!").arg(d.banco.trimmed(), descricao));
    d.identificacaoDaOcorrencia = codigo.trimmed();
    d.geraRemessa = QStringLiteral("SIM");
    grava(f, d);
    return true;
}

QString Razao::historico(const ChaveDaFatura &chave, const QString &texto)
{
    // Lines are numbered from the last one stored: "004" gives "005", and blank text counts as 0
    // and gives "001".
    const QString linha = QStringLiteral("%1").arg(m_r.ultimaLinha(chave).trimmed().toInt() + 1, 3, 10, QLatin1Char('0'));
    m_r.insereHistorico(chave, linha, texto.left(150), m_usuario);
    return linha;
}

void Razao::fatura(const ChaveDaFatura &chave, const QString &filial, const QString &controle)
{
    if (!m_r.naFila(filial, controle) || m_r.faturadoPorOutra(filial, controle))
        throw ErroDoRazao(QStringLiteral("O conhecimento %1/%2 não está disponível para faturamento!").arg(filial.trimmed(), controle.trimmed()));
    m_r.tiraDaFila(filial, controle);
    m_r.gravaVinculo(chave, filial, controle, QLatin1String(situacao::Faturado));
}

// The link is kept with the status the caller gives. The queue is checked first, so returning the
// same document twice does not queue it twice.
void Razao::devolve(const ChaveDaFatura &chave, const QString &filial, const QString &controle, const QString &situacaoDoVinculo)
{
    m_r.gravaVinculo(chave, filial, controle, situacaoDoVinculo);
    if (!m_r.naFila(filial, controle))
        m_r.poeNaFila(filial, controle);
}

} // namespace cv::billing
