/*
 * Collects instalments due for payment in a local table, tracks which are marked and for how much,
 * and sends the table to the server to be paid. Queries open into ClientDataSet_DP, and rows are
 * copied from there into ClientDataSet_DPPagar, where marks and amounts are then changed. Marking,
 * deleting and editing act on the current row of that list, so the cursor must be placed before
 * the call. m_totalSelecionado is kept by hand beside the rows, so code that changes marks has to
 * keep it in step. m_geral is shared by the short lookups, which read one result and close it
 * again.
 */
#include "finance/payables/ListaDePagamento.h"

#include "finance/accounts/Comum.h"
#include "finance/payables/ConsultasDoPagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QObject>

#include <cmath>

namespace cv::finance::pagamento {

using data::ClientDataSet;
using data::FieldType;
using contas::comum::u8;

namespace {

// The helpers below use the returned field at once, so the name must exist in the data set.
data::Field *f(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome)); }
QString texto(ClientDataSet *ds, const char *nome) { return f(ds, nome)->asString().trimmed(); }
double valor(ClientDataSet *ds, const char *nome) { return f(ds, nome)->asFloat(); }
// Callers here put the data set into append or edit first and post afterwards.
void poe(ClientDataSet *ds, const char *nome, const QVariant &v) { f(ds, nome)->setValue(v); }
void avisaVazia() { ui::showMessage(u8("Não há Registro Selecionado...")); }

// The data set belongs to `dono` and is released with it, so callers keep plain pointers and don't
// delete them.
ClientDataSet *conjunto(QObject *dono, remote::ConnectionBroker *c, const char *nome)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(c);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

} // namespace

// ClientDataSet_DPPagar gets no server or provider: its rows exist only in memory until paga sends
// them. It must be created before defineLista, which adds the columns to it.
ListaDePagamento::ListaDePagamento(remote::ConnectionBroker *faturamento) : m_faturamento(faturamento)
{
    m_dono = new QObject;
    ClientDataSet_DPPagar = new ClientDataSet(m_dono);
    ClientDataSet_DPPagar->setObjectName(QStringLiteral("ClientDataSet_DPPagar"));
    ClientDataSet_DP = conjunto(m_dono, faturamento, "ClientDataSet_DP");
    ClientDataSet_Bancos = conjunto(m_dono, faturamento, "ClientDataSet_Bancos");
    m_geral = conjunto(m_dono, faturamento, "ClientDataSet_Geral");
    defineLista();
}

// The four data sets are children of m_dono, so deleting it frees them as well.
ListaDePagamento::~ListaDePagamento() { delete m_dono; }

// Column names matter beyond this method: incluiAtual and incluiDoCheque copy query fields into
// list fields of the same name, so a renamed column must be renamed there too.
void ListaDePagamento::defineLista()
{
    QList<data::FieldDef> &d = ClientDataSet_DPPagar->fieldDefs();
    const auto col = [&](const char *nome, FieldType t, int tamanho = 0) {
        data::FieldDef x;
        x.name = QLatin1String(nome);
        x.type = t;
        x.size = tamanho;
        d << x;
    };
    col("FilialLancamento", FieldType::FixedChar, 2);
    col("Controle", FieldType::FixedChar, 12);
    col("Ordem", FieldType::FixedChar, 7);
    col("Vencimento", FieldType::DateTime);
    col("Valor", FieldType::Float);
    col("DataDaLiquidacao", FieldType::DateTime);
    col("SituacaoDaDuplicata", FieldType::String, 20);
    col("Saldo", FieldType::Float);
    col("Adiantamento", FieldType::Float);
    col("Desconto", FieldType::Float);
    col("RealOuEstimativa", FieldType::String, 10);
    col("TipoDeConta", FieldType::String, 20);
    col("Chave", FieldType::String, 20);
    col("Filial", FieldType::FixedChar, 2);
    col("Fornecedor", FieldType::String, 20);
    col("DataDaCompra", FieldType::DateTime);
    col("Parcelas", FieldType::Integer);
    col("MultaPorAtraso", FieldType::Float);
    col("JurosAoDia", FieldType::Float);
    col("Diversos", FieldType::String, 60);
    col("ID", FieldType::FixedChar, 4);
    col("Conta", FieldType::String, 30);
    col("Descricao", FieldType::String, 60);
    col("ValorDaCompra", FieldType::Currency);
    // The amount to be paid on this row. It feeds totalPago and the marked total, and goes out as
    // XValorPrincipal.
    col("ValorInformado", FieldType::Float);
    col("NomeFornecedor", FieldType::String, 40);
    for (const char *n : {"SaldoAnterior", "Descontos", "Juros", "ValorAPagar"})
        col(n, FieldType::Currency);
    // These stay empty until paga copies the row's amounts into them, just before sending and for
    // marked rows only.
    for (const char *n : {"XSaldoAnterior", "XValorPrincipal", "XDescontos", "XJuros", "XTotalAPagar"})
        col(n, FieldType::Float);
    // Holds "SIM" or "NAO" in a wider fixed column, which is why it is compared through the
    // trimming helper texto.
    col("Marcada", FieldType::FixedChar, 12);
    // The definitions have to be complete at this point, and the display formats come after it
    // because they are set on the created fields.
    ClientDataSet_DPPagar->createDataSet();
    for (const char *n : {"Valor", "Saldo", "Adiantamento", "Desconto", "ValorDaCompra", "ValorInformado", "SaldoAnterior", "Descontos",
                          "Juros", "ValorAPagar"})
        f(ClientDataSet_DPPagar, n)->setDisplayFormat(QStringLiteral("###,##0.00"));
    f(ClientDataSet_DPPagar, "Vencimento")->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

// Adds ValorInformado over the rows whether marked or not. Reading through valueAt leaves the
// cursor where it is, and rounding once at the end removes binary residue from the sum.
double ListaDePagamento::totalPago() const
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    const data::Field *v = f(l, "ValorInformado");
    double soma = 0;
    for (int i = 0; i < l->recordCount(); ++i)
        soma += l->valueAt(i, v).toDouble();
    return text::roundMoney(soma);
}

// Cancels an unfinished edit and drops the filter before emptying the table. It leaves
// m_totalSelecionado alone, so pesquisa and limpa zero it themselves.
void ListaDePagamento::esvazia()
{
    if (ClientDataSet_DPPagar->isEditing())
        ClientDataSet_DPPagar->cancel();
    ClientDataSet_DPPagar->setFiltered(false);
    ClientDataSet_DPPagar->emptyDataSet();
}

// Looks up the discounts recorded for the whole account, by branch and Controle without Ordem.
// Returns -1 when there is no row or the value is null, so that "no discount" stays distinct from
// a discount of 0.
double ListaDePagamento::descontosDaConta(const QString &filial, const QString &controle)
{
    m_geral->close();
    m_geral->setCommandText(QLatin1String(consultas::Descontos));
    m_geral->setParam(QStringLiteral("FilialLancamento"), filial);
    m_geral->setParam(QStringLiteral("Controle"), controle);
    m_geral->setParam(QStringLiteral("CodigoDeLancamento"), QStringLiteral("004"));
    m_geral->open();
    // The value is taken before the close, since the result row is gone afterwards.
    const QVariant v = m_geral->isEmpty() ? QVariant() : m_geral->field(0)->asVariant();
    m_geral->close();
    return v.isNull() ? -1 : v.toDouble();
}

// Appends a copy of the current ClientDataSet_DP row without looking for duplicates. `somaJuros`
// affects only ValorAPagar; the Juros column is copied either way. With Valor 1000, discounts 50
// and Juros 12, ValorAPagar is 962 with interest and 950 without.
void ListaDePagamento::incluiAtual(bool marcada, bool somaJuros)
{
    ClientDataSet *r = ClientDataSet_DP, *l = ClientDataSet_DPPagar;
    const double descontos = descontosDaConta(texto(r, "FilialLancamento"), texto(r, "Controle"));
    l->append();
    for (const char *n : {"FilialLancamento", "Controle", "Ordem", "Vencimento", "Valor", "TipoDeConta", "Chave", "MultaPorAtraso",
                          "JurosAoDia", "ID", "Fornecedor", "DataDaCompra", "Diversos", "RealOuEstimativa", "SituacaoDaDuplicata",
                          "Saldo", "Adiantamento", "Juros", "Desconto", "Filial", "Parcelas", "Conta", "Descricao", "DataDaLiquidacao"})
        poe(l, n, f(r, n)->asVariant());
    poe(l, "NomeFornecedor", f(r, "Diversos")->asVariant());
    poe(l, "ValorDaCompra", f(r, "Valor")->asVariant());
    // The proposed payment starts from the open balance rather than the full Valor. Callers
    // wanting another amount overwrite it after this method returns.
    poe(l, "ValorInformado", f(r, "Saldo")->asVariant());
    poe(l, "SaldoAnterior", f(r, "Valor")->asVariant());
    // With -1 the column stays null, and the clamp to zero below keeps the marker out of the sum:
    // without it, a Valor of 1000 would become 1001.
    if (descontos >= 0)
        poe(l, "Descontos", descontos);
    poe(l, "ValorAPagar", valor(r, "Valor") - std::max(descontos, 0.0) + (somaJuros ? valor(r, "Juros") : 0.0));
    // This writes the mark without adding to m_totalSelecionado. The callers here therefore pass
    // false and, where a mark is wanted, call marca afterwards.
    poe(l, "Marcada", marcada ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    l->post();
}

// Balance of one instalment as debit minus credit, so 500 against 200 gives 300. No entries give
// 0, which can't be told from a settled balance.
double ListaDePagamento::saldoPelosLancamentos(const QString &filial, const QString &controle, const QString &ordem)
{
    m_geral->close();
    m_geral->setCommandText(QLatin1String(consultas::SaldoAnterior));
    m_geral->setParam(QStringLiteral("P0"), filial);
    m_geral->setParam(QStringLiteral("P1"), controle);
    m_geral->setParam(QStringLiteral("P2"), ordem);
    m_geral->open();
    const double saldo = m_geral->isEmpty() ? 0.0
                                            : m_geral->fieldByName(QStringLiteral("Debito"))->asFloat()
                                                  - m_geral->fieldByName(QStringLiteral("Credito"))->asFloat();
    m_geral->close();
    return text::roundMoney(saldo);
}

// Takes the current row of an already opened ClientDataSet_DP and adds it unmarked to the existing
// list. Returns false if there is no row or its key is already listed.
bool ListaDePagamento::incluiDaPesquisa()
{
    ClientDataSet *r = ClientDataSet_DP, *l = ClientDataSet_DPPagar;
    if (!r->active() || r->isEmpty())
        return false;
    const QString fl = texto(r, "FilialLancamento"), ct = texto(r, "Controle"), ord = texto(r, "Ordem");
    if (temNaLista(fl, ct, ord)) {
        ui::showMessage(u8("Conta já selecionada para Pagamento!"));
        return false;
    }
    const double saldo = saldoPelosLancamentos(fl, ct, ord);
    // The rest of the row as the marked rows' include fills it, so the amount rules and the
    // payment find the purchase value, advance and balance they read; the interest is not added.
    incluiAtual(false, false);
    // Edits the row just appended, which is still the current one, to replace the amounts copied
    // from the query with the balance computed from the entries.
    l->edit();
    poe(l, "SaldoAnterior", saldo);
    poe(l, "ValorInformado", saldo);   // "Lançar Valor Principal após Pesquisa", on and hidden
    l->post();
    return true;
}

// Replaces the list with the open instalments of one branch and returns how many were added. An
// invalid date leaves that end of the period open. The old list is gone even when nothing is
// found.
int ListaDePagamento::pesquisa(const QString &filial, const QDate &de, const QDate &ate)
{
    m_totalSelecionado = 0;
    esvazia();
    ClientDataSet *r = ClientDataSet_DP;
    r->close();
    // The date clauses and their parameters are added under the same isValid conditions. Keep the
    // pairs together, or the statement and its parameters no longer match.
    QString sql = QLatin1String(consultas::Base) + QLatin1String(consultas::PorFilial);
    if (de.isValid())
        sql += QLatin1String(consultas::VencimentoInicial);
    if (ate.isValid())
        sql += QLatin1String(consultas::VencimentoFinal);
    sql += QLatin1String(consultas::PorSituacao);
    // An earlier search may have left date parameters that this statement doesn't contain.
    r->params().clear();
    r->setCommandText(sql);
    // Only the two-character branch code is sent, so a longer text that begins with the code also
    // works.
    r->setParam(QStringLiteral("FilialLancamento"), filial.left(2));
    if (de.isValid())
        r->setParam(QStringLiteral("VencimentoInicia"), QDateTime(de, QTime(0, 0)));
    // The end date runs to 23:59:59, so an instalment due at 15:00 on the last day is still
    // included.
    if (ate.isValid())
        r->setParam(QStringLiteral("VencimentoFinal"), QDateTime(ate, QTime(23, 59, 59)));
    r->setParam(QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("ABERTA"));
    r->open();
    if (r->isEmpty()) {
        ui::showMessage(u8("Conta não Localizada..."));
        return 0;
    }
    // Each row costs one more server call, because incluiAtual looks up its discounts: 200
    // instalments mean 200 lookups. They run on m_geral, so this loop's cursor isn't disturbed.
    for (r->first(); !r->eof(); r->next())
        incluiAtual(false, true);
    ClientDataSet_DPPagar->first();
    return ClientDataSet_DPPagar->recordCount();
}

// Branch, Controle and Ordem together identify an instalment. Both sides are trimmed so that
// padding can't hide a match, and the cursor doesn't move.
bool ListaDePagamento::temNaLista(const QString &filial, const QString &controle, const QString &ordem) const
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    const data::Field *a = f(l, "FilialLancamento"), *b = f(l, "Controle"), *c = f(l, "Ordem");
    for (int i = 0; i < l->recordCount(); ++i)
        if (l->valueAt(i, a).toString().trimmed() == filial.trimmed() && l->valueAt(i, b).toString().trimmed() == controle.trimmed()
            && l->valueAt(i, c).toString().trimmed() == ordem.trimmed())
            return true;
    return false;
}

// Walks the list with its cursor and stops at the first match, so the current row changes even
// when nothing is found. Unlike deleta, it asks nothing and leaves m_totalSelecionado to the
// caller.
bool ListaDePagamento::retiraDaLista(const QString &filial, const QString &controle, const QString &ordem)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    for (l->first(); !l->eof(); l->next())
        if (texto(l, "FilialLancamento") == filial.trimmed() && texto(l, "Controle") == controle.trimmed() && texto(l, "Ordem") == ordem.trimmed()) {
            l->remove();
            return true;
        }
    return false;
}

// Adds one instalment by key and marks it, keeping the rows already listed; keeping keys unique is
// up to the caller. Fewer columns are copied than in incluiAtual, so Saldo, Adiantamento, Juros
// and Desconto stay null. Valor 1000 with discounts of 50 gives 950 in both ValorAPagar and
// ValorInformado.
bool ListaDePagamento::incluiDoCheque(const QString &filial, const QString &controle, const QString &ordem)
{
    const double descontos = descontosDaConta(filial.trimmed(), controle.trimmed());
    ClientDataSet *r = ClientDataSet_DP;
    r->close();
    r->params().clear();
    r->setCommandText(QLatin1String(consultas::Base) + QLatin1String(consultas::PorChave));
    r->setParam(QStringLiteral("FilialLancamento"), filial.trimmed());
    r->setParam(QStringLiteral("Controle"), controle.trimmed());
    r->setParam(QStringLiteral("Ordem"), ordem.trimmed());
    r->open();
    if (r->isEmpty()) {
        ui::showMessage(u8("Conta não Localizada..."));
        return false;
    }
    ClientDataSet *l = ClientDataSet_DPPagar;
    l->append();
    for (const char *n : {"FilialLancamento", "Controle", "Ordem", "Vencimento", "Valor", "TipoDeConta", "Chave", "MultaPorAtraso",
                          "JurosAoDia", "ID", "Fornecedor", "DataDaCompra", "Diversos", "RealOuEstimativa", "SituacaoDaDuplicata"})
        poe(l, n, f(r, n)->asVariant());
    poe(l, "NomeFornecedor", f(r, "Diversos")->asVariant());
    if (descontos >= 0)
        poe(l, "Descontos", descontos);
    poe(l, "SaldoAnterior", f(r, "Valor")->asVariant());
    poe(l, "ValorAPagar", valor(r, "Valor") - std::max(descontos, 0.0));
    poe(l, "ValorInformado", valor(r, "Valor") - std::max(descontos, 0.0));
    poe(l, "Marcada", QStringLiteral("NAO"));
    l->post();
    // The row goes in as "NAO" first because marca ignores a row that already has the wanted mark,
    // and its amount would then be missing from the total.
    marca(true);
    return true;
}

// Takes the key returned by a search. An empty key means nothing was chosen: the list stays, and
// the total becomes the sum of its rows. A new key replaces the whole list with that single
// instalment, marked.
bool ListaDePagamento::aceita(const QString &chave)
{
    if (chave.isEmpty()) {
        m_totalSelecionado = totalPago();
        return false;
    }
    // The key is cut by position: 2 characters of branch, 12 of Controle and 7 of Ordem, 21 in
    // all. Each part must keep its padding, or the following ones shift.
    const QString fl = chave.mid(0, 2), ct = chave.mid(2, 12), ord = chave.mid(14, 7);
    // An instalment already listed counts as accepted; its mark, the cursor and the other rows
    // stay as they are.
    if (temNaLista(fl, ct, ord))
        return true;
    esvazia();
    ClientDataSet *r = ClientDataSet_DP;
    r->close();
    r->params().clear();
    r->setCommandText(QLatin1String(consultas::Base) + QLatin1String(consultas::PorChave));
    r->setParam(QStringLiteral("FilialLancamento"), fl);
    r->setParam(QStringLiteral("Controle"), ct);
    r->setParam(QStringLiteral("Ordem"), ord);
    r->open();
    if (r->isEmpty()) {
        ui::showMessage(u8("Conta não Localizada..."));
        return false;
    }
    // the accepted instalment goes in marked; its interest is not added
    incluiAtual(false, false);
    ClientDataSet_DPPagar->first();
    marca(true);
    // Overwrites what marca has just added, because esvazia left the old total in place. With 300
    // left over and a new row of 120, marca arrives at 420 and this line sets 120.
    m_totalSelecionado = valor(ClientDataSet_DPPagar, "ValorInformado");
    return true;
}

// Sets the mark of the current row and moves its amount into or out of the total. A row already in
// the wanted state is left alone, so repeated calls don't count it twice.
void ListaDePagamento::marca(bool sim)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    if (l->isEmpty())
        return;
    const bool era = texto(l, "Marcada") == QLatin1String("SIM");
    if (era == sim)
        return;
    l->edit();
    poe(l, "Marcada", sim ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    l->post();
    // When unmarking, a total under half a cent counts as zero and nothing is subtracted.
    // Unmarking a row of 80 at total 0 therefore leaves 0, not -80.
    const double v = valor(l, "ValorInformado");
    if (sim)
        m_totalSelecionado = text::roundMoney(m_totalSelecionado + v);
    else if (std::abs(m_totalSelecionado) > 0.004)
        m_totalSelecionado = text::roundMoney(m_totalSelecionado - v);
}

void ListaDePagamento::alternaMarca() { marca(texto(ClientDataSet_DPPagar, "Marcada") != QLatin1String("SIM")); }

// Walks the list by cursor because marca works on the current row, then returns to the row the
// user was on.
bool ListaDePagamento::marcaTodas(bool sim)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    if (l->isEmpty()) {
        avisaVazia();
        return false;
    }
    const int atual = l->recNo();
    for (l->first(); !l->eof(); l->next())
        marca(sim);
    l->setRecNo(atual);
    // Replaces the step-by-step changes made by marca with a fresh figure. Once all rows are
    // marked, the sum over the whole list is the marked total.
    m_totalSelecionado = sim ? totalPago() : 0;
    return true;
}

bool ListaDePagamento::selecionaTudo() { return marcaTodas(true); }
bool ListaDePagamento::tiraSelecao() { return marcaTodas(false); }

bool ListaDePagamento::deleta(bool avisaSeVazia)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    if (l->isEmpty()) {
        if (avisaSeVazia)
            avisaVazia();
        return false;
    }
    if (!ui::askYesNo(u8("Confirma a Exclusão desta Conta da lista de pagamentos ? ")))
        return false;
    // Has to run before the removal, while the amount can still be read from the current row.
    if (texto(l, "Marcada") == QLatin1String("SIM"))
        m_totalSelecionado = text::roundMoney(m_totalSelecionado - valor(l, "ValorInformado"));
    l->remove();
    return true;
}

bool ListaDePagamento::limpa()
{
    if (ClientDataSet_DPPagar->isEmpty()) {
        avisaVazia();
        return false;
    }
    esvazia();
    m_totalSelecionado = 0;
    return true;
}

// Applies the amount entered for the current row. With purchase 1000, advance 200 and 750 entered,
// 50 is missing: a "REAL" row with Desconto 10 goes to 60 if the user confirms a discount. Paying
// the exact amount or more only stores the figure.
void ListaDePagamento::saiDoValorInformado(double informado)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    if (l->isEmpty())
        return;
    // The row may already be in edit when this is called, and those pending changes are posted
    // together with the new amount.
    if (!l->isEditing())
        l->edit();
    poe(l, "ValorInformado", informado);
    const double compra = valor(l, "ValorDaCompra"), adiantamento = valor(l, "Adiantamento");
    const double falta = text::roundMoney(compra - adiantamento - informado);
    if (falta > 0.004) {
        const QString tipo = texto(l, "RealOuEstimativa");
        if (tipo == QLatin1String("REAL")) {
            // the discount is the shortfall after the partial payment: the same difference that
            // made the question come
            if (ui::askYesNo(u8("O valor informado é menor que o valor a pagar. Houve Desconto nesta compra?")))
                poe(l, "Desconto", text::roundMoney(valor(l, "Desconto") + falta));
        } else if (tipo == QLatin1String("ESTIMATIVA")) {
            // For an estimate there is no question: the entered amount becomes both value and
            // balance, so an estimate of 1000 paid with 750 is now 750.
            poe(l, "Valor", informado);
            poe(l, "Saldo", informado);
        }
    }
    l->post();
}

// Sends the list to the server and returns whether the payment was recorded. On failure the rows
// stay, so the user can try again. `motivo` may be null; otherwise it is emptied when the server
// answers false and holds the error text when the call throws.
bool ListaDePagamento::paga(const QDate &dataPagamento, const QString &conta, double valorPago, QString *motivo)
{
    ClientDataSet *l = ClientDataSet_DPPagar;
    // Settles an edit still open in the grid before the cursor moves and the packet is taken.
    l->checkBrowseMode();
    for (l->first(); !l->eof(); l->next()) {
        if (texto(l, "Marcada") != QLatin1String("SIM"))
            continue;
        l->edit();
        poe(l, "XSaldoAnterior", f(l, "SaldoAnterior")->asVariant());
        poe(l, "XValorPrincipal", f(l, "ValorInformado")->asVariant());
        poe(l, "XDescontos", f(l, "Desconto")->asVariant());
        poe(l, "XJuros", f(l, "Juros")->asVariant());
        poe(l, "XTotalAPagar", f(l, "ValorAPagar")->asVariant());
        l->post();
    }
    l->first();
    // the whole packet goes, marked or not: the filter only limits what is shown
    const bool filtrada = l->filtered();
    l->setFiltered(false);
    const data::DataPacket pacote = l->data();
    l->setFiltered(filtrada);
    try {
        // The arguments go by position, so the empty strings, the 0 and the empty packet must keep
        // their places.
        const QVariant r = m_faturamento->appServer().call(
            QStringLiteral("ContaPagar"),
            {QString(), QString(), dataPagamento, QVariant::fromValue(pacote), shell::Config().Filial, QString(), QString(), conta, 0,
             QVariant::fromValue(data::DataPacket{}), valorPago});
        if (!r.toBool()) {
            if (motivo)
                motivo->clear();
            return false;
        }
    } catch (const std::exception &e) {
        if (motivo)
            *motivo = QString::fromUtf8(e.what());
        return false;
    }
    // Only reached after success. The search result is closed too, because it still shows the
    // instalments as they were before the payment.
    esvazia();
    ClientDataSet_DP->close();
    return true;
}

// Unlike the lookups on m_geral, this result stays open so that the accounts can be browsed.
// `padrao` is sent as the branch.
void ListaDePagamento::carregaContasBancarias(const QString &padrao)
{
    ClientDataSet *b = ClientDataSet_Bancos;
    b->close();
    b->setCommandText(QLatin1String(consultas::ContasBancarias));
    b->setParam(QStringLiteral("Filial"), padrao);
    b->open();
}

// Returns the forecast of receipts from active invoices up to the end of the day `ate`, or 0 when
// the query gives no row.
double ListaDePagamento::previsaoDeRecebimento(const QDate &ate)
{
    m_geral->close();
    // m_geral still carries the parameters of whichever lookup ran before, and their names differ
    // from the two set here.
    m_geral->params().clear();
    m_geral->setCommandText(QLatin1String(consultas::PrevisaoDeRecebimento));
    m_geral->setParam(QStringLiteral("SituacaoDaFatura"), QStringLiteral("ATIVA"));
    m_geral->setParam(QStringLiteral("Vencimento"), QDateTime(ate, QTime(23, 59, 59)));
    m_geral->open();
    const double v = m_geral->isEmpty() ? 0 : m_geral->field(0)->asFloat();
    m_geral->close();
    return v;
}

} // namespace cv::finance::pagamento
