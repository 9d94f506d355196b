/*
 * Holds the rules for searching, entering and splitting payables as functions that work on plain
 * values and leave running statements and storing results to their caller. A new payable starts
 * from contaNova, passes verificaAntesDeGravar, and is then divided by geraParcelas, with
 * faltaNoRateio and regeracaoRecusada giving the reasons not to generate. listaDoPagamentoImediato
 * turns an instalment that is already paid into a one-row packet. The account code "0000" runs
 * through several of these as the mark for no account chosen. Nothing is kept between calls;
 * verificaAntesDeGravar is the function that alters its argument.
 */
#include "finance/payables/RegrasDoLancamento.h"

#include "finance/Parcelas.h"
#include "finance/payables/ConsultasDoLancamento.h"
#include "shell/ConsultaComum.h"
#include "shell/Datas.h"
#include "shell/Formatacao.h"

namespace cv::finance::lancamento {

namespace {
data::Param pp(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}
} // namespace

Consulta consultaDeLocalizar(const Pesquisa &p)
{
    Consulta r;
    // The branch arrives as the text of the choice built by filiaisDaPesquisa, so "01 MTZ" is cut
    // to "01".
    r.params << pp("FilialLancamento", p.filial.left(2).trimmed());
    // This flag selects the statement and, at the end, decides whether Inicio and Fim are added.
    // The two must agree, so that the parameters match the statement chosen.
    const bool periodo = p.usarPeriodo;
    switch (p.tipo) {
    case TipoDePesquisa::Documento: {
        const QString doc = p.documento.trimmed();
        if (p.identico) {
            r.sql = QLatin1String(periodo ? consultas::PorDocumentoIdentico : consultas::PorDocumentoIdenticoSemPeriodo);
            r.params << pp("Chave", doc);
        } else {
            r.sql = QLatin1String(periodo ? consultas::PorDocumentoContendo : consultas::PorDocumentoContendoSemPeriodo);
            // Escaping comes before the outer wildcards are added; the other way round, those
            // would be escaped too and the search would no longer find text in the middle of a
            // document.
            r.params << pp("Chave", QLatin1Char('%') + shell::EscapaLike(doc) + QLatin1Char('%'));
        }
        break;
    }
    case TipoDePesquisa::Fornecedor:
        r.sql = QLatin1String(periodo ? consultas::PorFornecedor : consultas::PorFornecedorSemPeriodo);
        r.params << pp("Fornecedor", p.fornecedor.trimmed());
        break;
    case TipoDePesquisa::Conta:
        r.sql = QLatin1String(periodo ? consultas::PorConta : consultas::PorContaSemPeriodo);
        r.params << pp("Conta", p.conta.trimmed());
        break;
    }
    // The period runs from midnight to the last millisecond of the final day, so a purchase
    // stamped 15:30 on that day is still found.
    if (periodo)
        r.params << pp("Inicio", QDateTime(p.inicio, QTime(0, 0)), data::FieldType::DateTime)
                 << pp("Fim", QDateTime(p.fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime);
    return r;
}

QStringList filiaisDaPesquisa(const QList<Filial> &filiais, const QString &nivel, const QString &filialDoUsuario)
{
    QStringList r;
    const bool todas = nivel.trimmed() == QLatin1String("3");
    for (const Filial &f : filiais) {
        const QString codigo = f.codigo.trimmed();
        // "FR" is dropped first and for everyone, even when it is the user's own branch. Below
        // level "3" the list therefore has the user's branch or, if that is absent, nothing.
        if (codigo == QLatin1String("FR") || (!todas && codigo != filialDoUsuario.trimmed()))
            continue;
        r << codigo + QLatin1Char(' ') + f.sigla.trimmed();
    }
    return r;
}

// Two clocks are used: the purchase date comes from the workstation and the first due date from
// the server. The values not set here, such as one instalment and a purchase value of 1.00, come
// from the struct's defaults.
ContaNova contaNova(const QString &filialDoUsuario, const QDate &hojeDaEstacao, const QDate &dataDoServidor)
{
    ContaNova c;
    c.filialLancamento = c.filial = filialDoUsuario.trimmed();
    c.dataDaCompra = hojeDaEstacao;
    c.primeiroVencimento = dataDoServidor;
    c.conta = c.custo = QStringLiteral("0000");
    return c;
}

// Stops at the first problem and names the field it belongs to. Because `c` is changed on the way,
// an empty account may already be "0000" when a later check refuses; a missing supplier returns
// before that.
std::optional<Recusa> verificaAntesDeGravar(ContaParaGravar &c)
{
    if (c.fornecedor.trimmed().isEmpty())
        return Recusa{QString::fromUtf8("Você precisa informar um Fornecedor para esta Compra!"), CampoDaVerificacao::Fornecedor};
    if (c.conta.trimmed().isEmpty())
        c.conta = QStringLiteral("0000");
    if (c.filial.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a Filial"), CampoDaVerificacao::Filial};
    // Types that number themselves may be saved with no document number.
    if (!c.tipoAutoNumerado && c.chave.trimmed().isEmpty())
        return Recusa{QString::fromUtf8("Informe o Número da Nota Fiscal/Documento"), CampoDaVerificacao::Documento};
    if (!(c.valorDaCompra > 0))
        return Recusa{QString::fromUtf8("Informe um valor válido para o campo (Valor da Prestação)!"), CampoDaVerificacao::ValorDaCompra};
    if (c.parcelas <= 0)
        return Recusa{QStringLiteral("Informe a quantidade de parcelas"), CampoDaVerificacao::Parcelas};
    return std::nullopt;
}

QString proximaLinha(const QString &ultimaLinha) { return shell::IncrementaComZeros(ultimaLinha.trimmed(), 1, 3); }

QString perguntaDaGeracao(const QString &parcelasDigitadas, const QDate &primeiroVencimento)
{
    // The typed text is compared, not a number. With "3" and a first due date of 15 March, the
    // question speaks of 3 instalments due every day 15.
    if (parcelasDigitadas.trimmed() == QLatin1String("1"))
        return {};
    return QString::fromUtf8("Deseja Lançar este registro com ") + parcelasDigitadas.trimmed() +
           QStringLiteral(" Parcelas com vencimento todos os dias ") + primeiroVencimento.toString(QStringLiteral("dd")) + QLatin1Char('?');
}

Geracao geraParcelas(double valorDaCompra, int parcelas, const QDate &primeiroVencimento, const QString &realOuEstimativa,
                     const QDate &dataDoServidor)
{
    Geracao g;
    const int n = parcelas < 1 ? 1 : parcelas;
    // The day is taken once from the first due date and passed for every month. Using the previous
    // due date's day instead would let a short month pull down all later ones: a series starting
    // on the 31st would stay on the 28th after February.
    const int dia = primeiroVencimento.day();
    const QList<double> valores = valoresDasParcelas(valorDaCompra, n);
    QDate vencimento = primeiroVencimento;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            vencimento = shell::DiaDoProximoMes(dia, vencimento);
        // Anything other than ESTIMATIVA, including an empty text, is generated as REAL.
        g.parcelas << ParcelaGerada{ordemDaParcela(i + 1, n), vencimento, valores[i],
                                    realOuEstimativa.trimmed() == QLatin1String("ESTIMATIVA") ? QStringLiteral("ESTIMATIVA")
                                                                                              : QStringLiteral("REAL")};
    }
    g.dataDoLancamento = dataDoServidor;
    g.ultimoVencimento = vencimento;
    return g;
}

bool regeracaoRecusada(const QList<ParcelaExistente> &parcelas)
{
    // One instalment is enough to refuse. Amounts count from above half a cent, so a discount of
    // 0.01 blocks and rounding residue does not; an empty state is taken as open, and an empty
    // list allows generation.
    for (const ParcelaExistente &p : parcelas)
        if (p.temPagamento || p.desconto > 0.005 || p.adiantamento > 0.005 ||
            (!p.situacao.trimmed().isEmpty() && p.situacao.trimmed() != QLatin1String("ABERTA")))
            return true;
    return false;
}

data::DataPacket listaDoPagamentoImediato(const PagamentoImediato &p)
{
    using data::FieldType;
    data::DataPacket l;
    data::Row r;
    // Adds the column and its value together, which keeps the field list and the row in the same
    // order and of the same length.
    const auto coluna = [&](const char *nome, FieldType tipo, int tamanho, const QVariant &v) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        l.fields << f;
        r << v;
    };
    const auto dia = [](const QDate &d) { return QDateTime(d, QTime(0, 0)); };
    coluna("FilialLancamento", FieldType::FixedChar, 2, p.filialLancamento.trimmed());
    coluna("Controle", FieldType::FixedChar, 12, p.controle.trimmed());
    coluna("Ordem", FieldType::FixedChar, 7, p.ordem.trimmed());
    coluna("TipoDeConta", FieldType::String, 20, p.tipoDeConta.trimmed());
    coluna("Chave", FieldType::String, 20, p.chave.trimmed());
    coluna("Conta", FieldType::FixedChar, 4, p.conta.trimmed());
    // The account goes out twice, under Conta and under ID.
    coluna("ID", FieldType::FixedChar, 4, p.conta.trimmed());
    coluna("Fornecedor", FieldType::String, 20, p.fornecedor.trimmed());
    coluna("Vencimento", FieldType::DateTime, 0, dia(p.vencimento));
    coluna("Valor", FieldType::Float, 0, p.valorDaCompra);
    coluna("DataDaLiquidacao", FieldType::DateTime, 0, dia(p.liquidacao));
    // The bill is paid in full, so informed, previous and payable amounts all equal the purchase
    // value: for 250.00 each of these six columns holds 250.00, while discounts and interest stay
    // at zero.
    for (const char *n : {"ValorInformado", "SaldoAnterior", "ValorAPagar", "XSaldoAnterior", "XValorPrincipal", "XTotalAPagar"})
        coluna(n, FieldType::Float, 0, p.valorDaCompra);
    coluna("XDescontos", FieldType::Float, 0, 0.0);
    coluna("XJuros", FieldType::Float, 0, 0.0);
    coluna("RealOuEstimativa", FieldType::FixedChar, 10, QStringLiteral("REAL"));
    coluna("Marcada", FieldType::FixedChar, 3, QStringLiteral("SIM"));
    // The row is copied into the packet, so it is added after the last column; a value appended
    // later would be missing from it.
    l.rows << r;
    return l;
}

QString faltaNoRateio(bool comPlano, const QString &conta, bool contaNoPlano, const QString &custo, bool centroNoPlano)
{
    if (!comPlano)
        return {};
    // "0000" counts as no choice even if the caller reports the code as present in the chart.
    const auto nenhum = [](const QString &id) { return id.trimmed().isEmpty() || id.trimmed() == QLatin1String("0000"); };
    // The account is tested before the cost centre, so with both missing the user is asked for the
    // account first.
    if (nenhum(conta) || !contaNoPlano)
        return QString::fromUtf8("Informe a Conta do Plano de Contas antes de lançar as parcelas!");
    if (nenhum(custo) || !centroNoPlano)
        return QString::fromUtf8("Informe o Centro de Custo antes de lançar as parcelas!");
    return {};
}

} // namespace cv::finance::lancamento
