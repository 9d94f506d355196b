#include "finance/server/Manutencao.h"

#include "appserver/db/Numbering.h"
#include "finance/Consultas.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Parametros.h"
#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::finance::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

using namespace parametros;

namespace {

Param semData(const char *nome) { return pp(nome, QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime); }
QString dinheiroTexto(double v) { return text::formatFloat(QStringLiteral("###,##0.00"), v); }

Params daConta(const QString &fl, const QString &ct) { return {pp("FilialLancamento", fl.trimmed()), pp("Controle", ct.trimmed())}; }
Params daParcela(const ChaveDaParcela &k) { return daConta(k.filialLancamento, k.controle) << pp("Ordem", k.ordem.trimmed()); }
QString nomeDa(const ChaveDaParcela &k) { return k.ordem.trimmed(); }

// The instalment as the rules read it, under the payable's lock.
struct Parcela {
    QString situacao, realOuEstimativa, sistema, conta, custo, tipoDeConta, chave, diversos, contaBancaria;
    QDate vencimento, compra;
    bool aberta() const { return situacao == QLatin1String(situacao::Aberta); }
    bool liquidada() const { return situacao == QLatin1String(situacao::Liquidada); }
    bool doSistema() const { return sistema == QLatin1String("SIM"); }
};

void trava(db::Connection &c, const QString &fl, const QString &ct)
{
    // a payment or another correction of the same payable waits here, then reads what it left
    db::lockRow(c, QStringLiteral("ContaPagarDuplicata"), daConta(fl, ct));
}

Parcela parcela(db::Connection &c, const ChaveDaParcela &k)
{
    trava(c, k.filialLancamento, k.controle);
    const data::DataPacket p = c.query(texto(sql::ParcelaDaManutencao), daParcela(k));
    if (p.rows.isEmpty())
        recusa(QString::fromUtf8("Parcela %1 não encontrada").arg(nomeDa(k)));
    const data::Row &r = p.rows.first();
    Parcela d;
    d.situacao = r.value(0).toString().trimmed();
    d.realOuEstimativa = r.value(1).toString().trimmed();
    d.vencimento = r.value(2).toDateTime().date();
    d.compra = r.value(3).toDateTime().date();
    d.sistema = r.value(4).toString().trimmed();
    d.conta = r.value(6).toString().trimmed();
    d.custo = r.value(7).toString().trimmed();
    d.tipoDeConta = r.value(8).toString().trimmed();
    d.chave = r.value(9).toString().trimmed();
    d.diversos = r.value(10).toString().trimmed();
    d.contaBancaria = r.value(11).toString().trimmed();
    return d;
}

void exigeAberta(const Parcela &d, const ChaveDaParcela &k)
{
    if (!d.aberta())
        recusa(QString::fromUtf8("Duplicata nao pode mais ser Alterada, a mesma ja foi Liquidada ou Cancelada... (parcela %1 %2)").arg(nomeDa(k), d.situacao));
}

void semContaDoSistema(const Parcela &d)
{
    if (d.doSistema())
        recusa(QString::fromUtf8("Lançamento Efetuado pelo sistema não pode ser alterado...."));
}

// "DESCONTO DE R$ 10,00 NA PARCELA 001/001 POR MARIA EM 18/12/2026 09:00:00"
void historico(db::Connection &c, const Correcao &q, const QString &fl, const QString &ct, const QString &operacao)
{
    Params conta = daConta(fl, ct);
    const QString linha = db::nextInGroup(c, QStringLiteral("ContaPagarObservacao"), QStringLiteral("Linha"), 3, conta);
    const QString texto_ = QStringLiteral("%1 POR %2 EM %3").arg(operacao, q.usuario.trimmed(), q.agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    c.exec(texto(sql::NovaLinhaDoHistorico), conta + Params{pp("Linha", linha), pp("Observacao", texto_.left(150))});
}

struct Somas {
    double saldo = 0, descontos = 0, pagos = 0;
    int sequencia = 0;
};
Somas somas(db::Connection &c, const ChaveDaParcela &k)
{
    const data::Row r = c.query(texto(sql::SomasDaParcela), daParcela(k)).rows.value(0);
    return {text::roundMoney(r.value(0).toDouble()), text::roundMoney(r.value(1).toDouble()), text::roundMoney(r.value(2).toDouble()),
            r.value(3).toString().trimmed().toInt()};
}

QString proximaSequencia(int &sequencia) { return QStringLiteral("%1").arg(++sequencia, 3, 10, QLatin1Char('0')); }

// Balance, discount and amount paid follow the postings; an instalment with nothing left is
// settled on the server's day, one with a balance open again (its settlement date cleared).
void recalcula(db::Connection &c, const Correcao &q, const ChaveDaParcela &k)
{
    const Somas s = somas(c, k);
    const bool liquidada = s.saldo < 0.005;
    c.exec(texto(sql::DuplicataRecalculada),
           daParcela(k) + Params{pp("Situacao", QLatin1String(liquidada ? situacao::Liquidada : situacao::Aberta)),
                                 liquidada ? dia("Liquidacao", q.agora.date()) : semData("Liquidacao"),
                                 dinheiro("Saldo", liquidada ? 0 : s.saldo), dinheiro("Adiantamento", s.pagos),
                                 dinheiro("Desconto", s.descontos)});
}

// A reversed payment gives back what left the account that paid: the opposite movement on the
// account of the payment's own cash-book row (the instalment's bank account, else the session
// branch's cash account, when that row cannot be found).
void devolveAoCaixa(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const Parcela &d, double valor)
{
    MovimentoDeCaixa m;
    m.credito = valor;
    m.data = q.agora.date();
    m.tipoDeConta = d.tipoDeConta;
    m.documento = d.chave;
    m.conta = d.conta;
    m.centroDeCusto = d.custo;
    m.historico = d.diversos;
    bool achou = false;
    for (const data::Row &r : c.query(texto(sql::CaixaDoPagamento), daParcela(k) << pp("TipoDeTransacao", QLatin1String(TransacaoPagamento))).rows) {
        if (!zero(r.value(7).toDouble() - valor))
            continue;
        m.contaCaixa = r.value(0).toString().trimmed();
        m.filial = r.value(1).toString().trimmed();
        m.conta = r.value(2).toString().trimmed();
        m.centroDeCusto = r.value(3).toString().trimmed();
        m.historico = r.value(6).toString().trimmed();
        achou = true;
        break;
    }
    if (!achou) {
        m.filial = q.filial.trimmed();
        m.contaCaixa = d.contaBancaria.isEmpty()
                           ? c.scalar(texto(sql::ContaCaixaDaFilial), {pp("Filial", m.filial)}).toString().trimmed()
                           : d.contaBancaria;
        if (m.contaCaixa.isEmpty())
            recusa(QString::fromUtf8("Conta do pagamento da parcela %1 não encontrada para o estorno").arg(nomeDa(k)));
    }
    m.historico1 = QStringLiteral("ESTORNO PAGAMENTO PARCELA %1").arg(k.ordem.trimmed());
    m.tipoDeTransacao = QStringLiteral("ESTORNO DE CONTA A PAGAR");
    m.usuario = q.usuario;
    m.cpFilial = k.filialLancamento.trimmed();
    m.cpControle = k.controle.trimmed();
    m.cpOrdem = k.ordem.trimmed();
    for (const data::Row &r : c.query(texto(sql::RateioDaConta), daConta(k.filialLancamento, k.controle)).rows)
        if (r.value(0).toString().trimmed() == k.ordem.trimmed())
            m.rateio << MovimentoDeCaixa::Rateio{r.value(1).toString().trimmed(), r.value(2).toString().trimmed(), r.value(3).toDouble()};
    lancaNoCaixa(c, m);
}

// Marks one posting reversed and balances it with a "005" of the opposite side; a payment also
// goes back to the cash book. The caller recomputes the instalment.
void estornaUm(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const Parcela &d, const QString &sequencia, int &proxima)
{
    const data::DataPacket p = c.query(texto(sql::LancamentoParaEstornar), daParcela(k) << pp("Sequencia", sequencia));
    if (p.rows.isEmpty())
        recusa(QString::fromUtf8("Lançamento %1 não encontrado na parcela %2").arg(sequencia, nomeDa(k)));
    const data::Row &r = p.rows.first();
    const QString codigo = r.value(0).toString().trimmed();
    if (r.value(4).toString().trimmed() != QLatin1String("SIM"))
        recusa(QString::fromUtf8("Lançamento %1 (%2) não pode ser estornado").arg(sequencia, codigo));
    if (r.value(3).toString().trimmed() == QLatin1String("SIM"))
        recusa(QString::fromUtf8("Lançamento %1 já foi estornado").arg(sequencia));
    const double debito = text::roundMoney(r.value(1).toDouble()), credito = text::roundMoney(r.value(2).toDouble());
    c.exec(texto(sql::LancamentoEstornado), daParcela(k) << pp("Sequencia", sequencia));
    c.exec(texto(sql::NovoLancamento), daParcela(k) + Params{pp("Sequencia", proximaSequencia(proxima)), pp("Codigo", QLatin1String(lancamento::Estorno)),
                                                             pp("Data", q.agora, FieldType::DateTime), dinheiro("Debito", credito),
                                                             dinheiro("Credito", debito)});
    if (codigo == QLatin1String(lancamento::Pagamento) && credito > 0.005)
        devolveAoCaixa(c, q, k, d, credito);
}

QString ordemEmTexto(const ChaveDaParcela &k) { return QStringLiteral(" NA PARCELA ") + k.ordem.trimmed(); }

} // namespace

// A "REAL" open instalment, 0 < value <= its balance (in cents): a "004" credit on the server's
// day; Desconto and Saldo follow, and a discount of the whole balance settles it.
void descontoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, double valor)
{
    const Parcela d = parcela(c, k);
    const double v = text::roundMoney(valor);
    if (d.realOuEstimativa == QLatin1String("ESTIMATIVA"))
        recusa(QString::fromUtf8("Não é permitido o lançamento de desconto para Duplicatas com valor Estimado!"));
    if (v < 0.005)
        recusa(QStringLiteral("Valor Invalido para Desconto"));
    exigeAberta(d, k);
    Somas s = somas(c, k);
    if (v - s.saldo > 0.005)
        recusa(QStringLiteral("Desconto Maior que Valor da Duplicata..."));
    c.exec(texto(sql::NovoLancamento), daParcela(k) + Params{pp("Sequencia", proximaSequencia(s.sequencia)), pp("Codigo", QLatin1String(lancamento::Desconto)),
                                                             pp("Data", q.agora, FieldType::DateTime), dinheiro("Debito", 0), dinheiro("Credito", v)});
    recalcula(c, q, k);
    historico(c, q, k.filialLancamento, k.controle, QStringLiteral("DESCONTO DE R$ %1%2").arg(dinheiroTexto(v), ordemEmTexto(k)));
}

// An open instalment; the new due date after the purchase date (a day equal to it is refused).
void alterarVencimentoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QDate &novo)
{
    const Parcela d = parcela(c, k);
    exigeAberta(d, k);
    if (!novo.isValid() || !(d.compra < novo))
        recusa(QStringLiteral("Data Invalida para o Novo Vencimento desta Duplicata..."));
    c.exec(texto(sql::NovoVencimento), daParcela(k) << dia("Vencimento", novo));
    historico(c, q, k.filialLancamento, k.controle,
              QStringLiteral("VENCIMENTO DE %1 PARA %2%3").arg(d.vencimento.toString(QStringLiteral("dd/MM/yyyy")), novo.toString(QStringLiteral("dd/MM/yyyy")),
                                                                ordemEmTexto(k)));
}

// Not a system payable, an open instalment, and the new document date not after its due date
// (equal is accepted).
void alterarEmissaoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QDate &nova)
{
    const Parcela d = parcela(c, k);
    if (d.doSistema())
        recusa(QString::fromUtf8("Lançamento automático não pode ser alterado...."));
    exigeAberta(d, k);
    if (!nova.isValid() || d.vencimento < nova)
        recusa(QString::fromUtf8("Data Invalida para o Nova Emissão desta Duplicata..."));
    c.exec(texto(sql::NovaEmissao), daConta(k.filialLancamento, k.controle) << dia("DataDaCompra", nova));
    historico(c, q, k.filialLancamento, k.controle,
              QString::fromUtf8("EMISSÃO DE %1 PARA %2").arg(d.compra.toString(QStringLiteral("dd/MM/yyyy")), nova.toString(QStringLiteral("dd/MM/yyyy"))));
}

// The screen's form: an open instalment and one posting of a reversible kind (Estorno "SIM")
// not yet reversed, by its Sequencia. The cheque form: the unreversed postings of the code it
// names (the cheque's payments) on an open or settled instalment, at least one; only the one
// of `lancamentoDoCheque` when the cheque's link names it, every one of the code otherwise. Each reversed
// posting is marked Estornado "SIM" and balanced by a "005" of the opposite side; a payment also
// writes the opposite cash-book movement. The instalment's balance and status then follow its
// postings (a settled one reopens).
void estornoLancamentoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QString &sequencia, bool cancelarCheque,
                         const QString &lancamentoDoCheque)
{
    const Parcela d = parcela(c, k);
    if (cancelarCheque ? !(d.aberta() || d.liquidada()) : !d.aberta())
        recusa(QString::fromUtf8("Duplicata nao esta Diponível para Lançamentos..."));
    Somas s = somas(c, k);
    QStringList sequencias;
    if (cancelarCheque) {
        // a cheque's link names its own posting: the instalment's other payments (money, another
        // cheque) are not the cheque's to reverse
        for (const data::Row &r : c.query(texto(sql::LancamentosDoCodigo), daParcela(k) << pp("CodigoDeLancamento", sequencia.trimmed())).rows)
            if (lancamentoDoCheque.trimmed().isEmpty() || r.value(0).toString().trimmed() == lancamentoDoCheque.trimmed())
                sequencias << r.value(0).toString().trimmed();
        if (sequencias.isEmpty() && !lancamentoDoCheque.trimmed().isEmpty())
            recusa(QString::fromUtf8("Lançamento %1 da parcela %2 não é um pagamento %3 a estornar")
                       .arg(lancamentoDoCheque.trimmed(), nomeDa(k), sequencia.trimmed()));
        if (sequencias.isEmpty())
            recusa(QString::fromUtf8("Parcela %1 sem lançamento %2 a estornar").arg(nomeDa(k), sequencia.trimmed()));
    } else {
        sequencias << sequencia.trimmed();
    }
    for (const QString &seq : sequencias)
        estornaUm(c, q, k, d, seq, s.sequencia);
    recalcula(c, q, k);
    historico(c, q, k.filialLancamento, k.controle,
              QStringLiteral("ESTORNO DO LANCAMENTO %1%2").arg(sequencias.join(QLatin1Char(',')), ordemEmTexto(k)));
}

// Refused for a system payable, one with a settled instalment or with any payment posting
// (reversed ones too: the money moved); otherwise the payable and every nested row go. Nothing
// is left to carry a history line.
void deletarContaAPagar(db::Connection &c, const QString &fl, const QString &ct)
{
    trava(c, fl, ct);
    Params conta = daConta(fl, ct);
    const data::DataPacket p = c.query(texto(sql::ContaDaManutencao), conta);
    if (p.rows.isEmpty())
        recusa(QString::fromUtf8("Conta não encontrada"));
    if (p.rows.first().value(0).toString().trimmed() == QLatin1String("SIM"))
        recusa(QString::fromUtf8("Lançamento Efetuado pelo sistema não pode ser alterado...."));
    if (!apagaContaSemPagamento(c, fl, ct))
        recusa(QString::fromUtf8("Já houve pagamentos efetuados..não é mais possível cancelar este pagamento...."));
}

bool apagaContaSemPagamento(db::Connection &c, const QString &fl, const QString &ct)
{
    trava(c, fl, ct);
    Params conta = daConta(fl, ct);
    if (c.scalar(texto(sql::ParcelasNaSituacao), Params(conta) << pp("SituacaoDaDuplicata", QLatin1String(situacao::Liquidada))).toInt() != 0
        || c.scalar(texto(sql::PagamentosDaConta), conta).toInt() != 0)
        return false;
    for (const char *s : {sql::ApagaLancamentosDaConta, sql::ApagaRateioDaConta, sql::ApagaContabilDaConta, sql::ApagaObservacoesDaConta,
                          sql::ApagaParcelasDaConta, sql::ApagaConta})
        c.exec(texto(s), conta);
    return true;
}

// Refused for a system payable, a settled instalment or one with a payment posting; otherwise
// the instalment goes with its postings and apportionment rows. The payable's ValorDaCompra
// and Parcelas stay as entered: they say what the document was, not what is still owed.
void deletarApenasUmaPrestacaoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k)
{
    const Parcela d = parcela(c, k);
    semContaDoSistema(d);
    if (d.liquidada())
        recusa(QString::fromUtf8("Não é possível Cancelar uma Duplicata LIQUIDADA...."));
    if (c.scalar(texto(sql::PagamentosDaParcela), daParcela(k)).toInt() != 0)
        recusa(QString::fromUtf8("Já houve pagamentos efetuados..não é mais possível cancelar este pagamento...."));
    for (const char *s : {sql::ApagaLancamentosDaParcela, sql::ApagaRateioDaParcela, sql::ApagaParcela})
        c.exec(texto(s), daParcela(k));
    historico(c, q, k.filialLancamento, k.controle, QStringLiteral("PARCELA %1 REMOVIDA").arg(k.ordem.trimmed()));
}

// A settled instalment (for ReAtivarConta the payable's only one) is reopened by reversing its
// unreversed payment postings as the reversal does; one settled without any payment (a whole
// discount) is refused: reverse that discount instead. The value the screen sends is not used.
void reAtivarParcela(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, bool somenteParcela)
{
    const Parcela d = parcela(c, k);
    if (!d.liquidada())
        recusa(somenteParcela ? QString::fromUtf8("Esta Parcela não esta Liquidada...")
                              : QString::fromUtf8("Impossível! Esta conta ainda esta ABERTA ou foi CANCELADA..."));
    if (!somenteParcela && c.scalar(texto(sql::ParcelasDaConta), daConta(k.filialLancamento, k.controle)).toInt() != 1)
        recusa(QString::fromUtf8("Este pagamento tem mais de uma parcela, impossível reativa-lo...."));
    QStringList sequencias;
    for (const data::Row &r : c.query(texto(sql::LancamentosDoCodigo), daParcela(k) << pp("CodigoDeLancamento", QLatin1String(lancamento::Pagamento))).rows)
        sequencias << r.value(0).toString().trimmed();
    if (sequencias.isEmpty())
        recusa(QString::fromUtf8("Parcela %1 sem pagamento a estornar").arg(nomeDa(k)));
    Somas s = somas(c, k);
    for (const QString &seq : sequencias)
        estornaUm(c, q, k, d, seq, s.sequencia);
    recalcula(c, q, k);
    historico(c, q, k.filialLancamento, k.controle,
              (somenteParcela ? QStringLiteral("PARCELA %1 RE-ATIVADA") : QStringLiteral("CONTA RE-ATIVADA NA PARCELA %1")).arg(k.ordem.trimmed()));
}

// Every open instalment of the payable becomes "CANCELADA" with Saldo 0; none open is refused.
int desativarContaCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k)
{
    trava(c, k.filialLancamento, k.controle);
    Params conta = daConta(k.filialLancamento, k.controle);
    const int n = int(c.exec(texto(sql::ParcelasDesativadas), conta));
    if (n < 1)
        recusa(QString::fromUtf8("Esta Conta não existe parcelas para serem desativada!"));
    historico(c, q, k.filialLancamento, k.controle, QStringLiteral("CONTA DESATIVADA: %1 PARCELA(S) CANCELADA(S)").arg(n));
    return n;
}

void cancelaContaPagar(db::Connection &c, const Correcao &q, const QString &filialLancamento, const QString &controle)
{
    trava(c, filialLancamento, controle);
    const Params conta = daConta(filialLancamento, controle);
    const data::DataPacket p = c.query(QStringLiteral("Select SituacaoDaDuplicata from CONTAPAGARDUPLICATA where "
                                                      "FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                       conta);
    if (p.rows.isEmpty())
        recusa(QString::fromUtf8("Conta a pagar %1-%2 não encontrada").arg(filialLancamento.trimmed(), controle.trimmed()));
    for (const data::Row &r : p.rows)
        if (r.value(0).toString().trimmed() != QLatin1String(situacao::Aberta))
            recusa(QString::fromUtf8("Conta a pagar %1-%2 já tem parcela %3").arg(filialLancamento.trimmed(), controle.trimmed(),
                                                                                 r.value(0).toString().trimmed()));
    c.exec(texto(sql::ParcelasDesativadas), conta);
    historico(c, q, filialLancamento, controle, QStringLiteral("CONTA CANCELADA COM O DOCUMENTO DE ORIGEM"));
}

namespace {

// The account or cost centre must be a last-level row (a ContaReduzida); the payable and its
// apportionment rows take it.
void alteraArvore(db::Connection &c, const Correcao &q, const QString &fl, const QString &ct, const QString &id, bool plano)
{
    trava(c, fl, ct);
    Params conta = daConta(fl, ct);
    if (c.query(texto(sql::ContaDaManutencao), conta).rows.isEmpty())
        recusa(QString::fromUtf8("Conta não encontrada"));
    const data::DataPacket folha = c.query(texto(plano ? sql::FolhaDoPlano : sql::FolhaDoCentro), {pp("Id", id.trimmed())});
    if (folha.rows.isEmpty() || folha.rows.first().value(0).toString().trimmed().isEmpty())
        recusa(plano ? QString::fromUtf8("Conta não pode ser Utilizada...") : QString::fromUtf8("Centro não pode ser Utilizada..."));
    c.exec(texto(plano ? sql::NovoPlanoDaConta : sql::NovoCentroDaConta), conta << pp("Id", id.trimmed()));
    c.exec(texto(plano ? sql::NovoPlanoDoRateio : sql::NovoCentroDoRateio), conta << pp("Id", id.trimmed()));
    historico(c, q, fl, ct,
              QStringLiteral("%1 ALTERADO PARA %2 %3")
                  .arg(plano ? QStringLiteral("PLANO DE CONTAS") : QStringLiteral("CENTRO DE CUSTO"), id.trimmed(),
                       folha.rows.first().value(1).toString().trimmed()));
}

} // namespace

void alterarPlanoDeContas(db::Connection &c, const Correcao &q, const QString &fl, const QString &ct, const QString &id)
{
    alteraArvore(c, q, fl, ct, id, true);
}

void alterarCentroDeCusto(db::Connection &c, const Correcao &q, const QString &fl, const QString &ct, const QString &id)
{
    alteraArvore(c, q, fl, ct, id, false);
}

} // namespace cv::finance::server
