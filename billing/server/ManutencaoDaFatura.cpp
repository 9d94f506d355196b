/*
 * Carries out the changes a user asks for on a stored invoice: discounts, due dates, bank
 * instructions, bearer, rates, reversals, added bills, cancellation and the turning of a
 * pre-invoice into an invoice. A registered remote method turns its positional arguments into
 * keys, takes the user and the time from the call context, and hands both to one operation. The
 * operation loads the invoice through the ledger, checks it, writes, and ends with a history line.
 * A refusal is thrown as ErroDoRazao and leaves as a "denied" remote error, so the several writes
 * of an operation rely on the call's transaction to stand or fall together. Some columns are
 * updated by SQL past the loaded Fatura, whose copy then keeps the old value.
 */
#include "billing/server/ManutencaoDaFatura.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/SituacaoDoDesconto.h"
#include "billing/server/GeracaoDeFaturas.h"
#include "billing/server/Parametros.h"
#include "billing/server/RazaoNoBanco.h"
#include "billing/server/ServidorFaturamento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::billing::server {

using data::Params;

// named, not anonymous: the unity build joins this file with the other billing methods
namespace manutencao {

using namespace parametro;

// These two texts are passed to the ledger's instrucao() to name the instruction, so they are data
// and not messages for the user.
constexpr auto Abatimento = "CONCESSAO DE ABATIMENTO";
constexpr auto NovoVencimento = "ALTERACAO DE VENCIMENTO";
// Selects the discount requests to credit and, later, the same requests to close; both statements
// must use this one state or the amount credited and the rows closed would differ.
constexpr auto DescontoAFaturar = cv::billing::desconto::AguardandoFaturamento;

// For history lines and refusals only; amounts that go to the database are bound as numbers and
// never pass through this text.
QString reais(double v) { return text::formatFloat(u"###,##0.00", v); }

// Returns a reference into f itself, so a change made through it is a change of the loaded
// invoice. It never returns an empty result: an unknown number throws. Hold the reference only
// while the list is left alone; after a posting the callers here look the instalment up again to
// see its new state.
Duplicata &daChave(Fatura &f, const QString &ordem)
{
    // Both sides are trimmed, so padding in the stored column or in the caller's text does not
    // hide a match.
    for (Duplicata &d : f.duplicatas)
        if (d.ordem.trimmed() == ordem.trimmed())
            return d;
    throw ErroDoRazao(QStringLiteral("Duplicata %1 não encontrada na fatura %2!").arg(ordem.trimmed(), f.chave.fatura.trimmed()));
}

// The screen's availability test, again on the server.
void disponivel(const Fatura &f, const Duplicata &d)
{
    // The invoice is tested before the instalment, so when neither is available the user is told
    // about the invoice.
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Fatura não esta mais Diponível para Lançamentos..."));
    // A settled or cancelled instalment is refused here even when its invoice is still active
    // because of the other instalments.
    if (d.situacao.trimmed() != QLatin1String(situacao::Aberta))
        throw ErroDoRazao(QString::fromUtf8("Duplicata não esta mais Diponível para Lançamentos..."));
}

// The invoice opened through the ledger, its row locked until the call's transaction ends.
struct Aberta {
    // The ledger is built over the repository and the invoice is then opened by the ledger, which
    // works only because the members are declared in that same order; C++ initialises them by
    // declaration, whatever the order of this list.
    Aberta(db::Connection &c, const QuemMantem &quem, const ChaveDaFatura &k)
        : repositorio(c, quem.agora), razao(repositorio, quem.login), fatura(razao.abre(k))
    {
    }
    // The declaration order also fixes the names in the "auto &&[repositorio, razao, f]" of the
    // operations, since a structured binding goes by position. Moving a member here silently gives
    // those names to the wrong objects or stops the build.
    RazaoNoBanco repositorio;
    Razao razao;
    Fatura fatura;
};

// Binds :Empresa, :Fatura, :SerieDaFatura and :Ordem, so a statement using it must name the four
// of them; further values are appended with +.
Params daDuplicata(const DaDuplicata &k) { return daFatura(k.chave) + Params{p("Ordem", k.ordem)}; }

// The date of the server's clock at midnight, marked UTC so that no zone conversion can move it to
// a neighbouring day: a call at 17:45 on 5 March posts with 5 March 00:00.
QDateTime hoje(const QuemMantem &q) { return QDateTime(q.agora.date(), QTime(0, 0), Qt::UTC); }

// Starts with a space because it is appended directly to the history text.
QString pelo(const QuemMantem &q) { return QStringLiteral(" PELO USUARIO ") + q.login; }

// A bill's freight and payer, or a refusal naming it.
struct DoConhecimento {
    // The order of these fields matters: leConhecimento fills them by position, with the four
    // texts first and the freight last.
    QString conhecimento, situacaoDaImpressao, pagador, serie;
    double frete = 0;
};
// The key is the branch and control number, not the printed bill number, which is among the values
// returned for use in history lines.
DoConhecimento leConhecimento(db::Connection &c, const QString &filial, const QString &controle)
{
    const data::DataPacket r = c.query(QStringLiteral("Select Conhecimento, SituacaoDaImpressaoDoCtrc, CnpjResponsavelPeloFrete, "
                                                      "FreteTotal, SerieDoConhecimento from CONHECIMENTO where "
                                                      "FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                       doConhecimento(filial, controle));
    if (r.rows.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Conhecimento não Cadastrado!"));
    // The columns are not taken in the order of the Select: SerieDoConhecimento (4) comes before
    // FreteTotal (3) to match the fields of DoConhecimento. Adding a column or a field means
    // checking both orders.
    return {t(r.rows[0].value(0)), t(r.rows[0].value(1)), t(r.rows[0].value(2)), t(r.rows[0].value(4)), r.rows[0].value(3).toDouble()};
}

// Reads the client from the invoice row each time, so a caller that is about to change it must
// call this before its Update.
QString cnpjDaFatura(db::Connection &c, const ChaveDaFatura &k)
{
    return t(c.scalar(QStringLiteral("Select Cnpj from CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and "
                                     "SerieDaFatura=:SerieDaFatura"),
                      daFatura(k)));
}

} // namespace manutencao

using namespace manutencao;
using namespace parametro;

// A "002" credit above 0 and at most the open amount (equal settles); the ledger follows the
// instalment's and the invoice's discounts; a boleto at the bank queues the rebate instruction.
void descontoEmFatura(db::Connection &c, const DaDuplicata &k, double valor, const QuemMantem &quem)
{
    // The temporary Aberta lives as long as the reference bound to it, that is to the end of the
    // function; the three names are its members and not copies.
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    disponivel(f, daChave(f, k.ordem));
    // The ledger's rule answers with a text, and an empty text means the credit is acceptable. It
    // runs before the posting, so a refused amount leaves nothing written.
    const QString recusa = recusaDoCredito(daChave(f, k.ordem), valor);
    if (!recusa.isEmpty())
        throw ErroDoRazao(recusa);
    // The last two arguments are debit and credit, here 0 and the discount.
    razao.lanca(f, k.ordem, QLatin1String(lancamento::DescontoNaFatura), hoje(quem), 0, valor);
    // The instalment is looked up again because the posting may have settled it. With 100.00 open,
    // a credit of 30.00 leaves it open and the rebate is instructed; a credit of 100.00 settles it
    // and there is no rebate left to ask for.
    if (daChave(f, k.ordem).situacao.trimmed() == QLatin1String(situacao::Aberta))
        razao.instrucao(f, k.ordem, QLatin1String(Abatimento));
    razao.historico(k.chave, QStringLiteral("DESCONTO DE R$ %1 NA DUPLICATA %2").arg(reais(centavos(valor)), k.ordem.trimmed()) + pelo(quem));
}

// The batch's cancellation routine: refused while a receipt is not reversed, the bills back in
// the queue, discount requests waiting again, a boleto at the bank asked to be written off.
// Who may cancel is decided by the method's right before this runs.
void cancelarFatura(db::Connection &c, const ChaveDaFatura &k, const QuemMantem &quem)
{
    // Only the invoice's state is tested here, since the cancellation concerns the whole invoice
    // and not one instalment; the receipts are examined in cancelaFatura, the routine shared with
    // the batch.
    auto &&[repositorio, razao, f] = Aberta(c, quem, k);
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Fatura não esta mais Diponível para Lançamentos..."));
    cancelaFatura(c, razao, f, QStringLiteral("FATURA CANCELADA") + pelo(quem));
}

// Not before the invoice's issue date (the issue date itself is accepted).
void alteracaoDeVencimento(db::Connection &c, const DaDuplicata &k, const QDate &vencimento, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    Duplicata &d = daChave(f, k.ordem);
    disponivel(f, d);
    // The time of day is dropped so that the comparison below is between days: an invoice issued
    // on 10 March at 14:30 accepts a due date of 10 March.
    const QDate emissao = c.scalar(QStringLiteral("Select Emissao from CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and "
                                                  "SerieDaFatura=:SerieDaFatura"),
                                   daFatura(k.chave))
                              .toDateTime()
                              .date();
    // An invalid date is refused first, as it has no meaningful order against the issue date. An
    // invoice without an issue date sets no lower limit, and then any valid date passes.
    if (!vencimento.isValid() || (emissao.isValid() && vencimento < emissao))
        throw ErroDoRazao(QString::fromUtf8("Vencimento é menor que a Data da Emissão da Fatura"));
    // Kept for the history line; an instalment that had no due date leaves this place in the text
    // empty.
    const QString antes = d.vencimento.isValid() ? text::dateToStr(d.vencimento.date()) : QString();
    // Only this instalment's row is changed, and the other instalments keep their due dates. The
    // day is stored as midnight UTC, the same form hoje() gives to posting dates.
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Vencimento=:V where Empresa=:Empresa and Fatura=:Fatura and "
                          "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
           daDuplicata(k) + Params{quando("V", QDateTime(vencimento, QTime(0, 0), Qt::UTC))});
    // Called whether or not the date moved later or earlier; the text names the kind of change and
    // the new date itself is in the row updated above.
    razao.instrucao(f, k.ordem, QLatin1String(NovoVencimento));
    razao.historico(k.chave, QStringLiteral("VENCIMENTO DA DUPLICATA %1 ALTERADO DE %2 PARA %3")
                                 .arg(k.ordem.trimmed(), antes, text::dateToStr(vencimento)) + pelo(quem));
}

// The code must be in the bearer's bank's remittance occurrences. A boleto already at the bank
// takes it as the occurrence of the next remittance; one not sent yet carries it as its coded
// instruction into its first remittance.
void instrucao(db::Connection &c, const DaDuplicata &k, const QString &codigo, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    Duplicata &d = daChave(f, k.ordem);
    disponivel(f, d);
    // The occurrence is looked up for the instalment's own bank, so a code known to another bank
    // does not pass.
    const data::DataPacket oc = c.query(QStringLiteral("Select Codigo, Descricao from BANCOOCORRENCIAREMESSA where Banco=:B and Codigo=:C"),
                                        {p("B", d.banco.trimmed()), p("C", codigo.trimmed())});
    // An empty code is refused on its own, even if the table held a row with a blank code for this
    // bank.
    if (codigo.trimmed().isEmpty() || oc.rows.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Instrução %1 não cadastrada para o banco %2!").arg(codigo.trimmed(), d.banco.trimmed()));
    // A remittance file name on the instalment is what tells that the boleto has gone to the bank,
    // and it decides which of two columns carries the code. Writing the coded instruction for a
    // boleto already sent would miss the next remittance, as that takes the occurrence.
    if (!d.arquivoRemessa.trimmed().isEmpty()) {
        d.identificacaoDaOcorrencia = t(oc.rows[0].value(0));
        // Without this flag the occurrence would be stored but the instalment would not be picked
        // for a new remittance.
        d.geraRemessa = QStringLiteral("SIM");
        repositorio.gravaDuplicata(k.chave, d);
    } else {
        // GeraRemessa is left as it stands: the code waits for the first remittance and does not
        // by itself ask for one.
        c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set InstrucaoCodificada=:C where Empresa=:Empresa and Fatura=:Fatura and "
                              "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
               daDuplicata(k) + Params{p("C", t(oc.rows[0].value(0)))});
    }
    razao.historico(k.chave, QString::fromUtf8("INSTRUÇÃO %1-%2 NA DUPLICATA %3")
                                 .arg(t(oc.rows[0].value(0)), t(oc.rows[0].value(1)), k.ordem.trimmed()) + pelo(quem));
}

// The bill on a "FATURADO" link of this invoice, its freight at most the instalment's open
// amount: an "008" credit of the freight, the link "REFATURADO", the bill back in the queue.
void reFaturarConhecimento(db::Connection &c, const DaDuplicata &k, const QString &filial, const QString &controle,
                           const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    disponivel(f, daChave(f, k.ordem));
    // The link must be on this invoice and still "FATURADO". A bill already released from it has
    // another state, so repeating the call is refused here instead of crediting the freight twice.
    if (c.query(QStringLiteral("Select 1 from CONTARECEBERCONHECIMENTO where Empresa=:Empresa and Fatura=:Fatura and "
                               "SerieDaFatura=:SerieDaFatura and FilialLancamento=:FilialLancamento and Controle=:Controle and "
                               "Situacao='FATURADO'"),
                daFatura(k.chave) + doConhecimento(filial.trimmed(), controle.trimmed()))
            .rows.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("O Conhecimento %1/%2 não está faturado nesta Fatura!").arg(filial.trimmed(), controle.trimmed()));
    const DoConhecimento kc = leConhecimento(c, filial.trimmed(), controle.trimmed());
    // The freight must fit in this one instalment, as it is not spread over the others. With
    // 350.00 open, a freight of 350.00 passes and settles the instalment, while 350.01 is refused.
    if (centavos(kc.frete) > emAberto(daChave(f, k.ordem)))
        throw ErroDoRazao(QString::fromUtf8("O frete do Conhecimento (R$ %1) é maior que o saldo da duplicata %2!")
                              .arg(reais(kc.frete), k.ordem.trimmed()));
    // A bill without freight gets no entry, since a credit of zero would say nothing, but its link
    // is still released below.
    if (centavos(kc.frete) > 0)
        razao.lanca(f, k.ordem, QLatin1String(lancamento::Refaturamento), hoje(quem), 0, kc.frete);
    // The link takes the state "REFATURADO" instead of being deleted, so the invoice still shows
    // that the bill was once on it.
    razao.devolve(k.chave, filial.trimmed(), controle.trimmed(), QLatin1String(situacao::Refaturado));
    // The event is recorded twice, on the bill with the invoice's name and on the invoice with the
    // bill's number, so that it can be followed from either side.
    invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, quem.filial, quem.login,
                                                      QStringLiteral("REFATURADO DA FATURA ") + geracao::nomeDaFatura(k.chave), quem.agora);
    razao.historico(k.chave, QStringLiteral("CONHECIMENTO %1-%2 REFATURADO R$ %3")
                                 .arg(filial.trimmed(), kc.conhecimento, reais(kc.frete)) + pelo(quem));
}

// An entry of that number and code, of a reversible type, not reversed, on an invoice neither
// cancelled nor unpayable: the ledger's reversal reopens a settled instalment and invoice.
void estornoLancamentoFatura(db::Connection &c, const DaDuplicata &k, const QString &ordemDeLancamento, const QString &codigo,
                             const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    const QString s = f.situacao.trimmed();
    // A settled invoice is let through on purpose, because reversing its receipt is how it is
    // reopened; for that reason disponivel() is not used here.
    if (s == QLatin1String(situacao::Cancelada) || s == QLatin1String(situacao::Impagavel))
        throw ErroDoRazao(QString::fromUtf8("Fatura %1 não permite estorno!").arg(s));
    // Points into the loaded invoice's own entries, so it may be used only until the ledger
    // changes them; everything needed from it is read before the reversal.
    const Lancamento *alvo = nullptr;
    for (const Lancamento &l : daChave(f, k.ordem).lancamentos)
        if (l.ordemDeLancamento.trimmed() == ordemDeLancamento.trimmed())
            alvo = &l;
    // The entry number alone would find the row. Requiring the code as well refuses a request
    // whose number and type do not belong together, for example when the screen shows other data
    // than is stored.
    if (!alvo || alvo->codigo.trimmed() != codigo.trimmed())
        throw ErroDoRazao(QString::fromUtf8("Lançamento %1-%2 não encontrado na duplicata %3!")
                              .arg(ordemDeLancamento.trimmed(), codigo.trimmed(), k.ordem.trimmed()));
    // Whether a type can be reversed is a setting in the table and not a list in the code; a type
    // whose setting is anything but "SIM" is refused.
    if (t(c.scalar(QStringLiteral("Select Estorno from CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento=:C"), {p("C", alvo->codigo)}))
        != QLatin1String("SIM"))
        throw ErroDoRazao(QString::fromUtf8("Lançamento do tipo %1 não pode ser estornado!").arg(alvo->codigo.trimmed()));
    // Signed from the side of the credit: a receipt of 30.00 gives 30.00 and a debit of 5.00 gives
    // -5.00 in the history. It is computed before the reversal because alvo may not survive it.
    const double valor = alvo->credito - alvo->debito;
    razao.estorna(f, k.ordem, ordemDeLancamento, hoje(quem));
    razao.historico(k.chave, QStringLiteral("ESTORNO DO LANCAMENTO %1-%2 R$ %3 NA DUPLICATA %4")
                                 .arg(ordemDeLancamento.trimmed(), codigo.trimmed(), reais(valor), k.ordem.trimmed()) + pelo(quem));
}

// Another registered account; an instalment already sent to the bank stays with its bearer until
// the bank writes it off. The bank and boleto settings follow the new account, the nosso número
// is cleared and the boleto waits to be printed again.
void mudarPortador(db::Connection &c, const DaDuplicata &k, const QString &conta, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    Duplicata &d = daChave(f, k.ordem);
    disponivel(f, d);
    // Account codes are cut to three characters before the lookup, and the cut value is the one
    // stored: "0012" is searched for and saved as "001".
    const QString nova = conta.trimmed().left(3);
    const data::DataPacket ct = c.query(QStringLiteral("Select Tipo, Banco from CONTABANCARIA where CodigoDaConta=:C"), {p("C", nova)});
    if (nova.isEmpty() || ct.rows.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Portador %1 não cadastrado!").arg(nova));
    // Keeping the same bearer is refused instead of ignored, since the Update below would clear
    // the bank's number and send the boleto back to printing for no change.
    if (nova == d.portador.trimmed())
        throw ErroDoRazao(QString::fromUtf8("A duplicata já está no portador %1!").arg(nova));
    if (!d.arquivoRemessa.trimmed().isEmpty())
        throw ErroDoRazao(QString::fromUtf8("A duplicata %1 já foi enviada ao banco na remessa %2: peça a baixa antes de mudar o portador!")
                              .arg(k.ordem.trimmed(), d.arquivoRemessa.trimmed()));
    // An account may have several boleto settings; the one with the lowest Sequencia is taken.
    const data::DataPacket bl = c.query(QStringLiteral("Select Sequencia, Banco, InstrucaoCodificada from CONTABANCARIABLOQUETO where "
                                                       "CodigoDaConta=:C Order By Sequencia LIMIT 1"),
                                        {p("C", nova)});
    const bool boleto = !bl.rows.isEmpty();
    // The boleto setting's bank goes first and the account's own bank is used when there is no
    // setting or its bank is blank. If both are blank the column becomes null.
    const QString banco = boleto && !t(bl.rows[0].value(1)).isEmpty() ? t(bl.rows[0].value(1)) : t(ct.rows[0].value(1));
    // A null typed as text, so the column is stored as NULL and not as an empty string; used when
    // the new account has nothing to put there and the old bearer's value must not remain.
    const auto nulo = [](const char *n) { return data::Param{QLatin1String(n), QVariant(QMetaType(QMetaType::QString))}; };
    // The bearer and what depends on it change in one statement, so the row cannot keep the new
    // account with the former account's bank or instruction. GeraRemessa becomes "SIM" only when
    // the account has a boleto setting and its Tipo is "BANCO"; in the other cases there is no
    // remittance to make.
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Portador=:P, Banco=:B, Bloqueto=:Bl, InstrucaoCodificada=:I, "
                          "NossoNumero=null, SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO', GeraRemessa=:G where "
                          "Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
           daDuplicata(k) + Params{p("P", nova), banco.isEmpty() ? nulo("B") : p("B", banco),
                                   boleto ? p("Bl", t(bl.rows[0].value(0))) : nulo("Bl"),
                                   boleto ? p("I", t(bl.rows[0].value(2))) : nulo("I"),
                                   p("G", QLatin1String(boleto && t(ct.rows[0].value(0)) == QLatin1String("BANCO") ? "SIM" : "NAO"))});
    // d still holds the former bearer, because the Update went straight to the table and not
    // through the loaded instalment.
    razao.historico(k.chave, QStringLiteral("PORTADOR DA DUPLICATA %1 ALTERADO DE %2 PARA %3")
                                 .arg(k.ordem.trimmed(), d.portador.trimmed(), nova) + pelo(quem));
}

// Only a "BAIXADA" invoice and an instalment of value above 0: the instalment's receipt entries
// not yet reversed are reversed, which reopens it and the invoice.
void reAtivarFatura(db::Connection &c, const DaDuplicata &k, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    const Duplicata &d = daChave(f, k.ordem);
    // Comes before the state test, so an instalment of value zero gets this message whatever the
    // invoice's state.
    if (centavos(d.valorDaDuplicata) <= 0)
        throw ErroDoRazao(QString::fromUtf8("Não é Possível Reativar Duplicata com Valor igual a Zero..."));
    // disponivel() cannot serve here, as it demands the opposite: an active invoice with an open
    // instalment.
    if (f.situacao.trimmed() != QLatin1String(situacao::Baixada))
        throw ErroDoRazao(QString::fromUtf8("Duplicata não esta Disponível para ser Reativada!\rA mesma ainda esta Ativa ou foi Cancelada..."));
    // The entry numbers are copied first and reversed in a second loop, because estorna() receives
    // the whole invoice and may change the list that this loop is walking.
    QStringList recebimentos;
    double acrescimo = 0;
    for (const Lancamento &l : d.lancamentos) {
        const QString cod = l.codigo.trimmed();
        // These four codes are the ones undone: receipt, settlement, discount and interest. The
        // opening debit and the invoice discount (DescontoNaFatura) stay, so the instalment
        // returns to what was owed before it was paid.
        if (!l.estornado && (cod == QLatin1String(lancamento::Recebimento) || cod == QLatin1String(lancamento::Liquidacao)
                             || cod == QLatin1String(lancamento::Desconto) || cod == QLatin1String(lancamento::Juros))) {
            recebimentos << l.ordemDeLancamento;
            // Interest is posted as a debit, and its total is needed below: entries of 3.50 and
            // 1.25 give 4.75.
            if (cod == QLatin1String(lancamento::Juros))
                acrescimo += l.debito;
        }
    }
    // An invoice can be settled without a receipt on this instalment, for example by a discount
    // equal to its balance; there is then nothing to reverse.
    if (recebimentos.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("A duplicata %1 não tem recebimento a estornar!").arg(k.ordem.trimmed()));
    for (const QString &ol : recebimentos)
        razao.estorna(f, k.ordem, ol, hoje(quem));
    // The surcharge column is lowered by the interest just reversed, in SQL and relative to its
    // present value: 10.00 with 4.75 reversed becomes 5.25. Without this the reopened instalment
    // would still show interest from a payment that no longer counts.
    if (acrescimo > 0)
        c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Acrescimo=Coalesce(Acrescimo, 0)-:X where Empresa=:Empresa and "
                              "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
               daDuplicata(k) + Params{p("X", centavos(acrescimo))});
    razao.historico(k.chave, QStringLiteral("FATURA REATIVADA NA DUPLICATA %1").arg(k.ordem.trimmed()) + pelo(quem));
}

namespace manutencao {

// A rate of the invoice and the amount it gives on the instalment, from the instalment's own value
// by the ledger's rounding (whatever value the screen sent).
struct Percentual {
    // Filled by position from the two callers below. The column names go into the SQL text itself,
    // so they must remain literals of this code. The refusal is read as UTF-8 and may have
    // accents; the history text and the mask are read as Latin-1 and should stay plain ASCII.
    const char *colunaDaFatura, *colunaDaDuplicata, *recusa, *historico, *mascara;
    // True for the fine, which has a "SIM"/"NAO" column on the instalment besides its amount; the
    // daily interest has no such column here.
    bool marcaMulta;
};

// Writes the rate on the invoice and the resulting amount on one instalment. The other instalments
// of the invoice keep the amounts they had, so applying a rate to all of them takes one call for
// each.
void alteraPercentual(db::Connection &c, const DaDuplicata &k, double taxa, const QuemMantem &quem, const Percentual &qual)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k.chave);
    const Duplicata &d = daChave(f, k.ordem);
    disponivel(f, d);
    // Zero is accepted, and is the way to remove a fine or interest.
    if (taxa < 0)
        throw ErroDoRazao(QString::fromUtf8(qual.recusa));
    // the column names are this file's constants, never the caller's text
    c.exec(QStringLiteral("Update CONTARECEBER set %1=:T where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura")
               .arg(QLatin1String(qual.colunaDaFatura)),
           daFatura(k.chave) + Params{p("T", taxa)});
    // The base is the instalment's full value and not its open balance: 2% on an instalment of
    // 500.00 gives 10.00 even when part of it has been paid.
    const double valor = percentual(taxa, d.valorDaDuplicata);
    // The second placeholder adds the Multa column only for the fine, and the parameter :S is
    // added under the same condition, so the statement and its values stay in step.
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set %1=:V%2 where Empresa=:Empresa and Fatura=:Fatura and "
                          "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem")
               .arg(QLatin1String(qual.colunaDaDuplicata), qual.marcaMulta ? QStringLiteral(", Multa=:S") : QString()),
           daDuplicata(k) + Params{p("V", valor)} + (qual.marcaMulta ? Params{p("S", QLatin1String(taxa > 0 ? "SIM" : "NAO"))} : Params{}));
    razao.historico(k.chave, QStringLiteral("%1 %2% (R$ %3) NA DUPLICATA %4")
                                 .arg(QLatin1String(qual.historico), text::formatFloat(QString::fromLatin1(qual.mascara), taxa), reais(valor),
                                      k.ordem.trimmed()) + pelo(quem));
}

} // namespace manutencao

// The rate (not negative) on the invoice; the instalment's daily interest from its own value.
void alterarTaxaDeJurosAoDia(db::Connection &c, const DaDuplicata &k, double taxa, const QuemMantem &quem)
{
    // The rate is shown with three decimals in the history, as a daily rate is often a small
    // fraction; a two-decimal mask would print 0.033 as 0.03.
    alteraPercentual(c, k, taxa, quem, {"TaxaDeJurosAoDia", "ValorJurosAoDia", "Taxa de Juros não pode ser negativa!",
                                        "TAXA DE JUROS AO DIA", "0.000", false});
}

// The fine (not negative) on the invoice; the instalment's fine amount from its own value.
void alteraMulta(db::Connection &c, const DaDuplicata &k, double multa, const QuemMantem &quem)
{
    // The last value turns on the Multa flag: a fine above zero stores "SIM", and a fine of zero
    // stores "NAO" with an amount of zero.
    alteraPercentual(c, k, multa, quem, {"MultaPorAtraso", "ValorDaMulta", "Multa por Atraso não pode ser negativa!", "MULTA POR ATRASO",
                                         "0.00", true});
}

// The screen's checks again (an active invoice, not a pre-invoice; a printed bill in the queue on
// no "FATURADO" link, of the same company and payer): the bill is linked and leaves the queue, the
// invoice's value and its last open instalment grow by its freight ("001"), and its waiting
// discounts are credited ("002") as the generation does.
void adicionarConhecimentoNaFatura(db::Connection &c, const ChaveDaFatura &k, const QString &filial, const QString &controle,
                                   const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k);
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Não é mais possível Adcionar Conhecimento nesta Fatura, a mesma não esta mais ATIVA!"));
    // The series tells a pre-invoice, whichever case the letter was typed in.
    if (k.serie.trimmed().startsWith(u'P', Qt::CaseInsensitive))
        throw ErroDoRazao(QString::fromUtf8("Não é possível efetuar lançamento em pré-fatura!"));
    const DoConhecimento kc = leConhecimento(c, filial.trimmed(), controle.trimmed());
    if (kc.situacaoDaImpressao != QLatin1String("DOCUMENTO IMPRESSO"))
        throw ErroDoRazao(QStringLiteral("Impossível, este Conhecimento esta ") + kc.situacaoDaImpressao);
    // Looks for a link on any invoice, this one included, so adding the same bill twice is refused
    // with the number of the invoice that holds it.
    const QString outra = t(c.scalar(QStringLiteral("Select SerieDaFatura || '-' || Fatura from CONTARECEBERCONHECIMENTO where "
                                                    "FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='FATURADO'"),
                                     doConhecimento(filial.trimmed(), controle.trimmed())));
    if (!outra.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Impossível, este Conhecimento já esta na Fatura nº ") + outra);
    const QString empresa = t(c.scalar(QStringLiteral("Select Empresa from CONHECIMENTO where FilialLancamento=:FilialLancamento and "
                                                      "Controle=:Controle"),
                                       doConhecimento(filial.trimmed(), controle.trimmed())));
    // A bill with no company recorded is let through; only a company that differs from the
    // invoice's is refused.
    if (!empresa.isEmpty() && empresa != k.empresa.trimmed())
        throw ErroDoRazao(QString::fromUtf8("Impossível, este Conhecimento é da empresa %1!").arg(empresa));
    if (kc.pagador != cnpjDaFatura(c, k))
        throw ErroDoRazao(QString::fromUtf8("Impossível, o pagador deste frete é  ") + kc.pagador);
    // The last open instalment in the loaded order takes the freight. If the first is settled and
    // the second and third are open, the third is chosen; -1 stands for none.
    int ultima = -1;
    for (int i = 0; i < f.duplicatas.size(); ++i)
        if (f.duplicatas[i].situacao.trimmed() == QLatin1String(situacao::Aberta))
            ultima = i;
    if (ultima < 0)
        throw ErroDoRazao(QString::fromUtf8("A Fatura não tem duplicata em aberto!"));
    razao.fatura(k, filial.trimmed(), controle.trimmed());   // refuses a bill not waiting in the queue
    // A copy and not a reference, because the postings below may change the list it is read from.
    const QString ordem = f.duplicatas[ultima].ordem;
    // The opening code is used again with the freight as a debit, so the added bill counts as part
    // of the original charge and not as interest.
    razao.lanca(f, ordem, QLatin1String(lancamento::Abertura), hoje(quem), kc.frete, 0);
    // The invoice's value is raised in SQL by the same freight that was posted. If one is changed
    // without the other, the invoice no longer equals the sum of its instalments.
    c.exec(QStringLiteral("Update CONTARECEBER set ValorDaFatura=Coalesce(ValorDaFatura, 0)+:V where Empresa=:Empresa and "
                          "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura"),
           daFatura(k) + Params{p("V", centavos(kc.frete))});
    const Params doK = doConhecimento(filial.trimmed(), controle.trimmed());
    // Computed after the freight was posted, so the new freight counts in the open amount that
    // limits the discount. With 200.00 open and a freight of 150.00, requests of 80.00 are
    // credited whole, while requests of 400.00 are held to 350.00; the balance can reach zero but
    // not go below it.
    const double desconto = centavos(std::min(c.scalar(QStringLiteral("Select Sum(Saldo) from Desconto where "
                                                                      "FilialLancamento=:FilialLancamento and Controle=:Controle and "
                                                                      "Situacao=:S"),
                                                       doK + Params{p("S", QLatin1String(DescontoAFaturar))})
                                                  .toDouble(),
                                              emAberto(daChave(f, ordem))));
    if (desconto > 0) {
        razao.lanca(f, ordem, QLatin1String(lancamento::DescontoNaFatura), hoje(quem), 0, desconto);
        // :S is the state the requests are in now and :Usado the one they receive. The requests
        // are tied to this invoice and leave the waiting state, so they cannot be credited a
        // second time.
        c.exec(QStringLiteral("Update Desconto set Empresa=:Empresa, Fatura=:Fatura, SerieDaFatura=:SerieDaFatura, Saldo=0, "
                              "Situacao=:Usado where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao=:S"),
               daFatura(k) + doK + Params{p("S", QLatin1String(DescontoAFaturar)), p("Usado", QLatin1String(cv::billing::desconto::Efetuado))});
    }
    invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, quem.filial, quem.login,
                                                      QStringLiteral("FATURADO NA FATURA ") + geracao::nomeDaFatura(k), quem.agora);
    razao.historico(k, QStringLiteral("CONHECIMENTO %1-%2 ADICIONADO R$ %3 NA DUPLICATA %4")
                           .arg(filial.trimmed(), kc.conhecimento, reais(kc.frete), ordem.trimmed()) + pelo(quem));
}

// An active invoice moves to another registered client; never to an empty CNPJ.
void reverterSacado(db::Connection &c, const ChaveDaFatura &k, const QString &cnpj, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k);
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Impossível- esta Fatura não esta mais ATIVA..."));
    const QString novo = cnpj.trimmed();
    // An empty CNPJ is refused before the lookup, so a client row with a blank key could not be
    // chosen.
    if (novo.isEmpty() || c.query(QStringLiteral("Select 1 from CLIENTE where Cnpj=:C"), {p("C", novo)}).rows.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Cliente não Encontrado..."));
    // Must be read before the Update, or the history would name the new client on both sides.
    const QString antigo = cnpjDaFatura(c, k);
    c.exec(QStringLiteral("Update CONTARECEBER set Cnpj=:C where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura"),
           daFatura(k) + Params{p("C", novo)});
    razao.historico(k, QStringLiteral("SACADO ALTERADO DE %1 PARA %2").arg(antigo, novo) + pelo(quem));
}

// An active invoice becomes "IMPAGAVEL"; its instalments keep their balances (still owed,
// reported as unpayable). The open amount recorded is the server's own.
void faturaImpagavel(db::Connection &c, const ChaveDaFatura &k, const QuemMantem &quem)
{
    auto &&[repositorio, razao, f] = Aberta(c, quem, k);
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Fatura não Encontrada ou já esta Liquidada..."));
    // The total counts open instalments only: with 100.00 open and 50.00 already settled, the
    // history records 100.00.
    double aberto = 0;
    for (const Duplicata &d : f.duplicatas)
        if (d.situacao.trimmed() == QLatin1String(situacao::Aberta))
            aberto += emAberto(d);
    // Changed on the loaded invoice and saved through the repository. The state is no longer
    // "ATIVA", so the operations that demand an active invoice refuse it from here on, as does the
    // reversal of entries.
    f.situacao = QLatin1String(situacao::Impagavel);
    repositorio.gravaFatura(f);
    razao.historico(k, QStringLiteral("FATURA IMPAGAVEL EM ABERTO R$ %1").arg(reais(centavos(aberto))) + pelo(quem));
}

// The pre-invoice ("P" + branch, active) and the service invoice ("NFST", printed, in the queue,
// on no "FATURADO" link, paid by the pre-invoice's client), checked again; a new invoice of
// series "F" + branch from the server's counter, of the service invoice's freight, with the
// pre-invoice's due dates, rates and bearer; the NFST linked; the pre-invoice cancelled.
QString preFaturaParaFatura(db::Connection &c, const QString &filial, const QString &empresa, const QString &preFatura,
                            const QString &controleDaNfst, const QuemMantem &quem)
{
    // The first two characters of the branch form the series of both invoices and are also the
    // branch under which the service invoice is searched.
    const QString ramo = filial.trimmed().left(2);
    // A number typed short is filled with zeros to the stored width: "46" for branch "01" becomes
    // "00000046" in series "P01".
    const ChaveDaFatura pk{empresa.trimmed(), preFatura.trimmed().rightJustified(8, u'0'), QStringLiteral("P") + ramo};
    // Built directly instead of through Aberta, so that a pre-invoice not found gets its own
    // message and the same ledger can open the new invoice further down.
    RazaoNoBanco repositorio(c, quem.agora);
    Razao razao(repositorio, quem.login);
    Fatura pf;
    if (!repositorio.leFatura(pk, pf))
        throw ErroDoRazao(QString::fromUtf8("Pré-Fatura %1-%2 não encontrada!").arg(pk.serie, pk.fatura));
    if (pf.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QString::fromUtf8("Pré-Fatura %1-%2 não está ATIVA!").arg(pk.serie, pk.fatura));
    const QString controle = controleDaNfst.trimmed();
    const DoConhecimento nf = leConhecimento(c, ramo, controle);
    if (nf.serie != QLatin1String("NFST"))
        throw ErroDoRazao(QString::fromUtf8("Nota Fiscal de Serviço não Cadastrada!"));
    if (nf.situacaoDaImpressao != QLatin1String("DOCUMENTO IMPRESSO"))
        throw ErroDoRazao(QStringLiteral("Impossível, este Conhecimento esta ") + nf.situacaoDaImpressao);
    const QString ja = t(c.scalar(QStringLiteral("Select Fatura || '-' || SerieDaFatura from CONTARECEBERCONHECIMENTO where "
                                                 "FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='FATURADO'"),
                                  doConhecimento(ramo, controle)));
    if (!ja.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Nota Fiscal de Serviço já esta faturado na Fatura nº ") + ja);
    const QString cnpj = cnpjDaFatura(c, pk);
    // The new invoice copies its client from the pre-invoice, so a service invoice owed by someone
    // else would be charged to the wrong client.
    if (nf.pagador != cnpj)
        throw ErroDoRazao(QString::fromUtf8("Nota Fiscal de Serviço é referente ao CNPJ nº %1 não será possível devido ao CNPJ da "
                                            "Pré-Fatura %2 ser diferente!").arg(nf.pagador, cnpj));
    if (centavos(nf.frete) <= 0)
        throw ErroDoRazao(QString::fromUtf8("Nota Fiscal de Serviço sem valor de frete!"));
    // Cancelled instalments are left out, so the freight is divided among the remaining ones only;
    // with none left there would be no due date to copy.
    QList<Duplicata> vivas;
    for (const Duplicata &d : pf.duplicatas)
        if (d.situacao.trimmed() != QLatin1String(situacao::Cancelada))
            vivas << d;
    if (vivas.isEmpty())
        throw ErroDoRazao(QString::fromUtf8("Pré-Fatura sem duplicatas!"));

    const QString serie = QStringLiteral("F") + ramo;
    // The number is taken after the checks above, so a request they refuse does not reach the
    // counter.
    const ChaveDaFatura nk{pk.empresa, proximoNumeroDeFatura(c, pk.empresa, serie), serie};
    // Copied from the pre-invoice's row so that payment terms, rates, lot and accounts carry over.
    // :Empresa, :Fatura and :SerieDaFatura select the source row, while :NE, :NF and :NS are the
    // new key; exchanging them would look for an invoice that does not exist and insert nothing.
    c.exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, CondicaoDeFaturamento, "
                          "ValorDaFatura, Desconto, Refaturado, TaxaDeJurosAoDia, MultaPorAtraso, NumeroDoLote, SituacaoImpressao, "
                          "SituacaoDaFatura, Conta, Custo) Select :NE, :NF, :NS, Cnpj, :Agora, :Hoje, CondicaoDeFaturamento, :V, 0, 0, "
                          "TaxaDeJurosAoDia, MultaPorAtraso, NumeroDoLote, 'AGUARDANDO IMPRESSAO', 'ATIVA', Conta, Custo from "
                          "CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura"),
           daFatura(pk) + Params{p("NE", nk.empresa), p("NF", nk.fatura), p("NS", nk.serie), quando("Agora", quem.agora),
                                 quando("Hoje", hoje(quem)), p("V", centavos(nf.frete))});
    // The rates are needed as numbers too, because the fine and the daily interest of each new
    // instalment are worked out again from its new value and not copied.
    const double taxa = c.scalar(QStringLiteral("Select TaxaDeJurosAoDia from CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and "
                                                "SerieDaFatura=:SerieDaFatura"), daFatura(pk)).toDouble();
    const double multa = c.scalar(QStringLiteral("Select MultaPorAtraso from CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and "
                                                 "SerieDaFatura=:SerieDaFatura"), daFatura(pk)).toDouble();
    // Divides the service invoice's freight, which may differ from the pre-invoice's total, into
    // as many parts as there are live instalments. Only the values are used; the due dates come
    // from the pre-invoice's rows.
    const QList<Parcela> partes = desdobraDuplicatas(nf.frete, int(vivas.size()), QList<int>(vivas.size(), 1), hoje(quem).date());
    for (qsizetype i = 0; i < vivas.size(); ++i) {
        const double v = partes.value(i).valor;
        // The value and balance are inserted as zero because the opening entry posted below brings
        // them; filling them here as well would count the amount twice. Instalments are numbered
        // anew by position: if the second of three was cancelled, the third becomes the second of
        // two.
        c.exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, "
                              "Saldo, Desconto, ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria, ValorDoJuros, Acrescimo, Multa, Portador, "
                              "SituacaoDaDuplicata, CodigoDoProduto, Bloqueto, SituacaoImpressaoBloqueto, Banco, EnviadaPorEmail, "
                              "GeraRemessa, InstrucaoCodificada, InstrucaoLivre01, InstrucaoLivre02, InstrucaoLivre03, InstrucaoLivre04, "
                              "InstrucaoLivre05) Select :NE, :NF, :NS, :NO, Vencimento, 0, 0, 0, :J, :M, ValorTaxaBancaria, 0, 0, Multa, "
                              "Portador, 'ABERTA', CodigoDoProduto, Bloqueto, 'AGUARDANDO IMPRESSAO', Banco, 'NAO', GeraRemessa, "
                              "InstrucaoCodificada, InstrucaoLivre01, InstrucaoLivre02, InstrucaoLivre03, InstrucaoLivre04, "
                              "InstrucaoLivre05 from CONTARECEBERDUPLICATA where Empresa=:Empresa and Fatura=:Fatura and "
                              "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
               daFatura(pk) + Params{p("Ordem", vivas[i].ordem), p("NE", nk.empresa), p("NF", nk.fatura), p("NS", nk.serie),
                                     p("NO", geracao::ordem(int(i), int(vivas.size()))), p("J", percentual(taxa, v)),
                                     p("M", percentual(multa, v))});
    }
    // Opened only after the instalments were inserted, since the postings work on the rows as
    // loaded here.
    Fatura novo = razao.abre(nk);
    // Instalments and parts are paired by index, so the loaded order must be the order of
    // insertion. Otherwise an instalment would be opened with another's value while its fine and
    // interest were computed from its own.
    for (qsizetype i = 0; i < novo.duplicatas.size(); ++i)
        razao.lanca(novo, novo.duplicatas[i].ordem, QLatin1String(lancamento::Abertura), hoje(quem), partes.value(i).valor, 0);
    razao.fatura(nk, ramo, controle);   // refuses an NFST not waiting in the queue
    invoices::server::RegistraHistoricoDoConhecimento(c, ramo, controle, quem.filial, quem.login,
                                                      QStringLiteral("FATURADO NA FATURA ") + geracao::nomeDaFatura(nk), quem.agora);

    // Covers every instalment of the pre-invoice, without a condition on its state, so none stays
    // open beside the invoice that replaces it.
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='CANCELADA' where Empresa=:Empresa and Fatura=:Fatura "
                          "and SerieDaFatura=:SerieDaFatura"),
           daFatura(pk));
    pf.situacao = QLatin1String(situacao::Cancelada);
    repositorio.gravaFatura(pf);
    // Each invoice's history names the other, which keeps the path from the charge back to its
    // pre-invoice.
    razao.historico(pk, QStringLiteral("PRE-FATURA TRANSFORMADA NA FATURA %1-%2").arg(nk.serie, nk.fatura) + pelo(quem));
    razao.historico(nk, QStringLiteral("GERADA DA PRE-FATURA %1-%2 COM A NFST %3").arg(pk.serie, pk.fatura, nf.conhecimento) + pelo(quem));
    return nk.serie + u'-' + nk.fatura;
}

} // namespace cv::billing::server

namespace metodos_da_manutencao {

using namespace cv;
using billing::server::DaDuplicata;
using billing::server::QuemMantem;
using billing::server::parametro::t;

// Names the right to be consented to. Together with the title below it forms the key under which
// the supervisor's consent is consumed, so both texts must match the consent exactly, accents
// included.
constexpr auto DireitoDeCancelar = "Cancela";
constexpr auto TituloDoCancelamento = "Autorização de Cancelamento de Fatura";

// The login sent among a method's arguments is not used; the one recorded comes from the session.
// The clock is read once, so entries and history of a call carry the same instant.
QuemMantem quem(appserver::CallContext &ctx)
{
    const auto u = ctx.session().user();
    return {u.login, u.branch, ctx.clock().now()};
}

// Expects company, number and series in this order, starting at de. A method that receives them in
// another order must build the key itself.
billing::ChaveDaFatura fatura(const appserver::CallArgs &a, int de = 0)
{
    return {a.text(de).trimmed(), a.text(de + 1).trimmed(), a.text(de + 2).trimmed()};
}
// The instalment takes positions 0 to 3, so the method's own arguments start at 4.
DaDuplicata duplicata(const appserver::CallArgs &a) { return {fatura(a), a.text(3).trimmed()}; }

// A refusal of the ledger reaches the screen as the server's message; the call rolls back.
template <typename F>
QVariant executa(F &&f)
{
    // Only the ledger's refusals are translated; other exceptions pass through unchanged, so a
    // database failure is not shown as a denied request.
    try {
        f();
    } catch (const billing::ErroDoRazao &e) {
        throw data::RemoteError(QStringLiteral("denied"), e.mensagem());
    }
    // The operation has no result of its own and the caller receives true on success; failure is
    // told by the exception alone.
    return true;
}

// The session user's cancel right (the built-in logins and level 9 hold every right), or else a
// supervisor's consent for this operation, spent by this call.
void podeCancelar(appserver::CallContext &ctx)
{
    // The sources of the right are tried from the cheapest to the one that is used up: session,
    // then the user's row, then the supervisor's consent. Returning means allowed and refusal
    // throws.
    const auto u = ctx.session().user();
    const QString login = u.login.trimmed().toUpper();
    if (login == QLatin1String("MASTER") || login == QLatin1String("ADMINISTRADOR") || u.level.trimmed() == QLatin1String("9"))
        return;
    if (t(ctx.db().scalar(QStringLiteral("Select Cancela from USUARIO where Login=:L"), {billing::server::parametro::p("L", u.login)}))
        == QLatin1String("SIM"))
        return;
    // Tried last so that a user who holds the right does not spend a consent; a consumed consent
    // serves this call only, and another cancellation needs a new one.
    if (!ctx.session().ticket()->consume(QLatin1String(DireitoDeCancelar) + u'|' + QString::fromUtf8(TituloDoCancelamento)))
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e"));
}

void registraManutencaoDaFatura(appserver::Server &server, appserver::DbService *database)
{
    // Each of these methods works on the database, so without one none is registered.
    if (!database)
        return;
    using appserver::CallArgs;
    using appserver::CallContext;
    using appserver::MethodRight;
    namespace bs = billing::server;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    // The methods below share the right to the maintenance screen, with the exception of
    // FaturaImpagavel, which belongs to another one.
    const MethodRight manutencao = MethodRight::menu({QLatin1String(bs::TelaManutencaoDeFatura)});
    // Captures by reference, which is fine because it is used only while this function runs; the
    // handlers it stores capture nothing and get their context with each call.
    const auto add = [&](const char *nome, const MethodRight &direito, appserver::MethodHandler h) {
        server.methods().add(financeiro, QLatin1String(nome), direito, std::move(h));
    };
    // (key, discount by reference, bank, login, "")
    add("DescontoEmFatura", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::descontoEmFatura(ctx.db(), duplicata(a), bs::parametro::valorDoArgumento(a.value(4)), quem(ctx)); });
    });
    // (Empresa, Fatura, SerieDaFatura, login)
    add("CancelarFatura", manutencao, [](CallContext &ctx, CallArgs &a) {
        // Runs before the invoice is opened and outside executa(), since it already throws a
        // remote error of its own.
        podeCancelar(ctx);
        return executa([&] { bs::cancelarFatura(ctx.db(), fatura(a), quem(ctx)); });
    });
    // (key, bank, due date as a day number, login)
    add("AlteracaoDeVencimento", manutencao, [](CallContext &ctx, CallArgs &a) {
        // The due date is argument 5 because the bank stands at 4; only its day is passed on.
        return executa([&] { bs::alteracaoDeVencimento(ctx.db(), duplicata(a), bs::parametro::dataDoArgumento(a.value(5)).date(), quem(ctx)); });
    });
    // (key, code, login, the chosen item)
    add("Instrucao", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::instrucao(ctx.db(), duplicata(a), a.text(4), quem(ctx)); });
    });
    // (key, FilialLancamento, Controle, bank, login)
    add("ReFaturarConhecimento", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::reFaturarConhecimento(ctx.db(), duplicata(a), a.text(4), a.text(5), quem(ctx)); });
    });
    // (key, OrdemDeLancamento, login, account, branch, client, CodigoDeLancamento)
    add("EstornoLancamentoFatura", manutencao, [](CallContext &ctx, CallArgs &a) {
        // The code is the last argument, 9, with the login, account, branch and client in between
        // unused.
        return executa([&] { bs::estornoLancamentoFatura(ctx.db(), duplicata(a), a.text(4), a.text(9), quem(ctx)); });
    });
    // (key, CodigoDaConta, login)
    add("MudarPortador", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::mudarPortador(ctx.db(), duplicata(a), a.text(4), quem(ctx)); });
    });
    // (Empresa, Fatura, SerieDaFatura, ValorDaDuplicata, Ordem, login, bank, account, branch, client)
    add("ReAtivarFatura", manutencao, [](CallContext &ctx, CallArgs &a) {
        // duplicata(a) would be wrong here: argument 3 is the value and the instalment number is
        // at 4.
        return executa([&] { bs::reAtivarFatura(ctx.db(), DaDuplicata{fatura(a), a.text(4).trimmed()}, quem(ctx)); });
    });
    // (key, rate, ValorDaFatura): the value is the server's own
    add("AlterarTaxaDeJurosAoDia", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::alterarTaxaDeJurosAoDia(ctx.db(), duplicata(a), bs::parametro::valorDoArgumento(a.value(4)), quem(ctx)); });
    });
    // Same arguments as the interest method above, with the fine at 4.
    add("AlteraMulta", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::alteraMulta(ctx.db(), duplicata(a), bs::parametro::valorDoArgumento(a.value(4)), quem(ctx)); });
    });
    // (FilialLancamento, Controle, Empresa, SerieDaFatura, Fatura, login): series before number
    add("AdicionarConhecimentoNaFatura", manutencao, [](CallContext &ctx, CallArgs &a) {
        // Arguments 4 and 3 are exchanged on purpose to bring the number before the series;
        // fatura(a, 2) would swap them in the key.
        const billing::ChaveDaFatura k{a.text(2).trimmed(), a.text(4).trimmed(), a.text(3).trimmed()};
        return executa([&] { bs::adicionarConhecimentoNaFatura(ctx.db(), k, a.text(0), a.text(1), quem(ctx)); });
    });
    // (Empresa, Fatura, SerieDaFatura, Cnpj)
    add("ReverterSacado", manutencao, [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::reverterSacado(ctx.db(), fatura(a), a.text(3), quem(ctx)); });
    });
    // (Empresa, Fatura, SerieDaFatura, login, value): the value listed is not used
    add("FaturaImpagavel", MethodRight::menu({QStringLiteral("Form_Impagaveis")}), [](CallContext &ctx, CallArgs &a) {
        return executa([&] { bs::faturaImpagavel(ctx.db(), fatura(a), quem(ctx)); });
    });
    // (branch, company, pre-invoice number, login, NFST control) -> "F01-00000046"
    add("PreFaturaParaFatura", manutencao, [](CallContext &ctx, CallArgs &a) -> QVariant {
        // Written out instead of using executa(), which would answer true and lose the new
        // invoice's number that the caller needs.
        try {
            return bs::preFaturaParaFatura(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(4), quem(ctx));
        } catch (const billing::ErroDoRazao &e) {
            throw data::RemoteError(QStringLiteral("denied"), e.mensagem());
        }
    });
}

} // namespace metodos_da_manutencao

// Hands the registration function to the server's module mechanism; nothing in this code calls it
// directly.
CV_SERVER_MODULE(billing_manutencao, metodos_da_manutencao::registraManutencaoDaFatura)
