/*
 * Lets a person enter, change or delete an invoice that no freight bill stands behind, and refuses
 * whatever would leave it inconsistent. regraDoLancamentoManual judges a delta by its own
 * contents, exclusaoCompleta sets the delta against the stored rows, and the rule built by
 * regraDasFaturasManuais checks each row and fills in the columns the server decides. A refusal
 * travels either as an exception thrown by recusa or as a returned text, where empty means
 * accepted. No state is kept between calls, but the invoice row has to be stored before completa
 * can fill in its instalment, because the amounts are read back from it.
 */
#include "billing/server/LancamentoManual.h"

#include "appserver/db/Database.h"
#include "billing/Razao.h"

#include <cmath>

namespace cv::billing::server {

using data::Delta;
using data::DeltaRow;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace faturamanual {

// linhaDaFaturaManual writes this prefix and ehLinhaDeAberturaManual recognises a line by it, so
// after a change of wording the lines already stored under the old one would no longer be
// recognised.
constexpr auto PrefixoDaLinha = "DUPLICATA EMITIDA MANUALMENTE PELO USUARIO ";
constexpr auto SufixoDaLinha = " (NAO POSSUI CONHECIMENTO RELACIONADO)";
// These two texts are also spelled out in the SQL of faturaImpressa, which turns the waiting state
// into the printed one; a spelling changed on one side only would break the check in
// recusaDaFaturaGuardada or leave new invoices impossible to mark as printed.
constexpr auto Impressa = "FATURA IMPRESSA";
constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";

// Never returns, and callers rely on that: confereNovaFatura, for example, dereferences the
// instalment right after the check that refuses a missing one.
[[noreturn]] void recusa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("denied"), mensagem); }

// The position found here indexes fields, oldValues, newValues and changed alike. Names match
// without regard to case, and a column the delta does not carry gives -1.
int campo(const Delta &d, const char *nome)
{
    for (int i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Reads the value that speaks for the row: the old one for a deletion and the new one otherwise.
// An absent column yields an invalid QVariant, which becomes an empty text or a zero in the
// callers' conversions.
QVariant valor(const Delta &d, const DeltaRow &r, const char *nome)
{
    const int i = campo(d, nome);
    if (i < 0)
        return {};
    return r.kind == UpdateKind::Delete ? r.oldValues.value(i) : r.newValues.value(i);
}
QString texto(const Delta &d, const DeltaRow &r, const char *nome) { return valor(d, r, nome).toString().trimmed(); }

// Nested deltas are filed under the index of their field, so the name is resolved first. Null
// means the row carries no such detail; otherwise the pointer leads into the row itself and must
// not outlive it.
const Delta *detalhe(const Delta &d, const DeltaRow &r, const char *nome)
{
    const int i = campo(d, nome);
    for (const auto &[indice, delta] : r.details)
        if (indice == i)
            return &delta;
    return nullptr;
}

// Both amounts pass through centavos before the comparison, and the tolerance of half a cent
// absorbs binary rounding: 0.1 + 0.2 equals 0.3 here, while 10.00 and 10.01 differ.
bool iguais(double a, double b) { return std::abs(centavos(a) - centavos(b)) < 0.005; }

// The columns a hand-entered invoice's screen may change afterwards, by level.
bool soColunas(const Delta &d, const DeltaRow &r, std::initializer_list<const char *> permitidas)
{
    // A nested field is skipped because its rows are judged by the caller at their own level,
    // against a different list of columns.
    for (int i = 0; i < d.fields.size() && i < r.changed.size(); ++i) {
        if (!r.changed.testBit(i) || d.fields[i].type == FieldType::Nested)
            continue;
        // A column flagged as changed but holding the same value is no change, so a screen that
        // sends a field back untouched is not refused for it.
        if (r.oldValues.value(i) == r.newValues.value(i))
            continue;
        bool ok = false;
        for (const char *p : permitidas)
            ok = ok || d.fields[i].name.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
        if (!ok)
            return false;
    }
    return true;
}

QString naoAlteravel() { return QString::fromUtf8("Somente faturas lançadas manualmente, sem baixa e não impressas, podem ser alteradas"); }

// The pre-invoice's columns: only the invoicing of an imported pre-invoice writes them, so the
// collection files can trust them as the logistics firm sent them.
constexpr const char *kColunasDaPreFatura[] = {"NumeroDoRoteiro",   "NumeroDoProtocolo", "NumeroDaPreFatura",    "TipoDeFrete",
                                              "ModalidadeDoFrete", "TipoDeFreteUrbano", "NomeDoCliente",        "CidadeDestino",
                                              "DataInicioFechamento", "DataFimFechamento", "CodigoDoDeposito", "CodigoDaTransportadora"};

// Judges a new invoice from the delta alone, without reading the database. The accepted shape is
// one invoice row, one inserted instalment and one inserted opening entry, all for the same
// amount, with no freight bill linked.
void confereNovaFatura(const Delta &delta, const DeltaRow &r, const db::ProviderWriter &writer)
{
    // A blank or null value passes, so the screen may send these columns as long as they are
    // empty.
    for (const char *c : kColunasDaPreFatura)
        if (const QVariant v = valor(delta, r, c); v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty())
            recusa(QString::fromUtf8("A coluna %1 da fatura é gravada somente pela geração da pré-fatura").arg(QLatin1String(c)));
    // After the first letter the series must be exactly the writer's branch: for branch 01, M01
    // and P01 pass while M02 is refused.
    const QString serie = texto(delta, r, "SerieDaFatura");
    if (!serieManual(serie) || serie.mid(1) != writer.branch.trimmed())
        recusa(QString::fromUtf8("Uma fatura lançada manualmente é da série M ou P da filial %1").arg(writer.branch.trimmed()));
    const double valorDaFatura = valor(delta, r, "ValorDaFatura").toDouble();
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // amounts.
    if (!(centavos(valorDaFatura) > 0))
        recusa(QString::fromUtf8("Valor da Fatura inválido."));
    if (const Delta *links = detalhe(delta, r, "SQLDataSet_CRConhecimento"); links && !links->rows.isEmpty())
        recusa(QString::fromUtf8("Uma fatura lançada manualmente não possui conhecimento relacionado"));
    const Delta *dups = detalhe(delta, r, "SQLDataSet_CRDuplicata");
    // The row must also be an insert, since a new invoice cannot bring a change or deletion of an
    // instalment with it.
    if (!dups || dups->rows.size() != 1 || dups->rows[0].kind != UpdateKind::Insert)
        recusa(QString::fromUtf8("Uma fatura lançada manualmente tem uma única duplicata"));
    const DeltaRow &dup = dups->rows[0];
    if (texto(*dups, dup, "Ordem") != QLatin1String("001/001"))
        recusa(QString::fromUtf8("A duplicata de uma fatura lançada manualmente é a 001/001"));
    if (!iguais(valor(*dups, dup, "ValorDaDuplicata").toDouble(), valorDaFatura))
        recusa(QString::fromUtf8("Ocorreu inconcistência entre o Valor da Fatura e o Valor da Duplicataq"));
    // Blank is accepted because completa writes the open state itself when the instalment is
    // stored.
    const QString situacaoDaDuplicata = texto(*dups, dup, "SituacaoDaDuplicata");
    if (!situacaoDaDuplicata.isEmpty() && situacaoDaDuplicata != QLatin1String(situacao::Aberta))
        recusa(QString::fromUtf8("A duplicata de uma fatura lançada manualmente entra ABERTA"));
    // Only presence is tested here; whether the Portador is registered needs the database and is
    // checked in confereGuardada.
    if (texto(*dups, dup, "Portador").isEmpty())
        recusa(QString::fromUtf8("Deve ser informado um portador para este Título"));
    // The opening entry must debit the full value and credit nothing. An invoice of 150.00
    // therefore needs a debit of 150.00, and a Credito that was not sent reads as zero and passes.
    const Delta *cc = detalhe(*dups, dup, "SQLDataSet_CRDuplicataCC");
    if (!cc || cc->rows.size() != 1 || cc->rows[0].kind != UpdateKind::Insert
        || texto(*cc, cc->rows[0], "CodigoDeLancamento") != QLatin1String(lancamento::Abertura)
        || !iguais(valor(*cc, cc->rows[0], "Debito").toDouble(), valorDaFatura) || !iguais(valor(*cc, cc->rows[0], "Credito").toDouble(), 0))
        recusa(QString::fromUtf8("A duplicata de uma fatura lançada manualmente tem só o lançamento de abertura (001) do valor da fatura"));
    const Delta *hist = detalhe(delta, r, "SQLDataSet_CRHistorico");
    // Only inserted lines count, so an empty history detail is treated like a missing one.
    bool temLinha = false;
    if (hist)
        for (const DeltaRow &h : hist->rows)
            temLinha = temLinha || h.kind == UpdateKind::Insert;
    // a manual invoice opens its history with the line naming its user; a pre-invoice's lines are typed
    if (!temLinha && serie.startsWith(u'M'))
        recusa(QString::fromUtf8("Uma fatura lançada manualmente leva linhas de histórico"));
}

// Judges a change or deletion of an existing invoice by its delta, level by level: the invoice,
// its links, its instalments and their entries. The state of the stored invoice, such as printed
// or settled, is left to recusaDaFaturaGuardada.
void confereAlteracao(const Delta &delta, const DeltaRow &r)
{
    // The old value decides, because it names the series the invoice already has; a new value in
    // the delta cannot make another kind of invoice pass as a manual one.
    const int iSerie = campo(delta, "SerieDaFatura");
    if (iSerie < 0 || !serieManual(r.oldValues.value(iSerie).toString().trimmed()))
        recusa(QStringLiteral("Os registros de CONTARECEBER são gravados pelo servidor"));
    // The key, the series and the state columns are not on the list, so changing any of them is
    // refused. A deletion has no new values to compare and skips this test.
    if (r.kind == UpdateKind::Modify
        && !soColunas(delta, r, {"Cnpj", "ValorDaFatura", "TaxaDeJurosAoDia", "MultaPorAtraso", "Conta", "Custo"}))
        recusa(naoAlteravel());
    if (const Delta *links = detalhe(delta, r, "SQLDataSet_CRConhecimento"); links && !links->rows.isEmpty())
        recusa(QStringLiteral("Os registros de CONTARECEBERCONHECIMENTO são gravados pelo servidor"));
    if (const Delta *dups = detalhe(delta, r, "SQLDataSet_CRDuplicata"))
        for (const DeltaRow &dup : dups->rows) {
            // An instalment may disappear only together with its invoice, and none may be added,
            // which keeps the single 001/001 instalment demanded at entry.
            if (dup.kind == UpdateKind::Insert || (dup.kind == UpdateKind::Delete && r.kind != UpdateKind::Delete))
                recusa(naoAlteravel());
            if (dup.kind == UpdateKind::Modify
                && !soColunas(*dups, dup, {"Vencimento", "Portador", "Bloqueto", "ValorDaDuplicata", "Saldo", "ValorJurosAoDia", "ValorDaMulta"}))
                recusa(naoAlteravel());
            // Entries follow the same pattern: no additions, deletion only with the invoice, and
            // Debito as the one column that may change, since it has to follow a corrected invoice
            // value.
            if (const Delta *cc = detalhe(*dups, dup, "SQLDataSet_CRDuplicataCC"))
                for (const DeltaRow &l : cc->rows)
                    if (l.kind == UpdateKind::Insert || (l.kind == UpdateKind::Delete && r.kind != UpdateKind::Delete)
                        || (l.kind == UpdateKind::Modify && !soColunas(*cc, l, {"Debito"})))
                        recusa(naoAlteravel());
        }
}

QString t(const QVariant &v) { return v.toString().trimmed(); }
QVariant de(const Params &valores, const char *coluna) { return data::paramValue(valores, QLatin1String(coluna)); }
// The three columns that identify an invoice, under the parameter names that the queries of this
// code expect.
Params chave(const Params &valores)
{
    return {Param{QStringLiteral("Empresa"), de(valores, "Empresa")}, Param{QStringLiteral("Fatura"), de(valores, "Fatura")},
            Param{QStringLiteral("SerieDaFatura"), de(valores, "SerieDaFatura")}};
}

// Replaces the parameter if the column is already present, whatever its case, and appends it
// otherwise. Appending blindly would leave two values for one column, and the server's value has
// to win over the one that was sent.
void poe(Params &valores, const char *coluna, const QVariant &v, FieldType tipo = FieldType::String)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            p.type = tipo;
            return;
        }
    valores.append(Param{QLatin1String(coluna), v, tipo});
}

// Whether a stored invoice may still be changed by the hand-entry screen: entered by hand, not
// printed, active, and no entry on it beyond the opening one.
QString recusaDaFaturaGuardada(db::Connection &c, const Params &k)
{
    const data::DataPacket f = c.query(QStringLiteral("Select SerieDaFatura, SituacaoImpressao, SituacaoDaFatura From CONTARECEBER "
                                                      "where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura"),
                                       k);
    // An invoice that is not stored is refused too, so an empty answer also tells the caller that
    // it exists.
    if (f.rows.isEmpty())
        return QString::fromUtf8("Fatura não encontrada.");
    const data::Row &r = f.rows[0];
    if (!serieManual(t(r.value(0))))
        return QStringLiteral("Os registros de CONTARECEBER são gravados pelo servidor");
    // A cancelled invoice is caught by the second half of the test: anything other than the active
    // state refuses the change.
    if (t(r.value(1)) == QLatin1String(Impressa) || t(r.value(2)) != QLatin1String(situacao::Ativa))
        return naoAlteravel();
    // An entry counts as foreign when either its order or its code differs from 001, so a second
    // entry is found even if it repeats the opening code.
    const int outros = c.scalar(QStringLiteral("Select count(*) From CONTARECEBERDUPLICATACC where Empresa=:Empresa and Fatura=:Fatura "
                                               "and SerieDaFatura=:SerieDaFatura and (OrdemDeLancamento <> '001' or "
                                               "CodigoDeLancamento <> '001')"),
                                k).toInt();
    if (outros > 0)
        return naoAlteravel();
    return {};
}

// Decides row by row with the database at hand. Rows arriving as Insert are judged by their own
// values; for the other kinds the stored invoice they belong to must still be open to change,
// whichever of the three tables the row is in.
QString confereGuardada(db::Connection &c, const QString &tabela, UpdateKind kind, const Params &valores)
{
    const QString tb = tabela.toUpper();
    if (kind == UpdateKind::Insert) {
        // a new row, or a changed row as it will be stored
        if (tb == QLatin1String("CONTARECEBER") && !serieManual(t(de(valores, "SerieDaFatura"))))
            return QStringLiteral("Os registros de CONTARECEBER são gravados pelo servidor");
        if (tb == QLatin1String("CONTARECEBERDUPLICATA")) {
            // The code must exist in CONTABANCARIA. This also covers a Portador replaced later,
            // because a changed row passes through here in its final form.
            const int portadores = c.scalar(QStringLiteral("Select count(*) From CONTABANCARIA where CodigoDaConta=:P"),
                                            {Param{QStringLiteral("P"), t(de(valores, "Portador"))}})
                                       .toInt();
            if (portadores == 0)
                return QString::fromUtf8("Portador %1 não cadastrado").arg(t(de(valores, "Portador")));
        }
        if (tb == QLatin1String("CONTARECEBERDUPLICATACC") && t(de(valores, "CodigoDeLancamento")) != QLatin1String(lancamento::Abertura))
            return QString::fromUtf8("Lançamentos em faturas só pelo servidor");
        return {};
    }
    return recusaDaFaturaGuardada(c, chave(valores));
}

// Drops the time of day, so that 14:35 becomes midnight of the same date.
QDateTime dia(const QDateTime &agora) { return QDateTime(agora.date(), QTime(0, 0)); }

// Overwrites what was sent with the values the server decides, on inserts only; changes and
// deletions keep their values. An empty return means the row can be stored, and a text refuses it.
QString completa(db::Connection &c, const QString &tabela, UpdateKind kind, Params &valores, const db::ProviderWriter &w)
{
    const QString tb = tabela.toUpper();
    if (kind != UpdateKind::Insert)
        return {};
    if (tb == QLatin1String("CONTARECEBER")) {
        poe(valores, "SituacaoDaFatura", QLatin1String(situacao::Ativa));
        poe(valores, "SituacaoImpressao", QLatin1String(AguardandoImpressao));
        poe(valores, "Cadastro", dia(w.now), FieldType::DateTime);
        poe(valores, "Emissao", dia(w.now), FieldType::DateTime);
        poe(valores, "CondicaoDeFaturamento", QStringLiteral("001"));
        poe(valores, "Desconto", 0.0, FieldType::Float);
        poe(valores, "Refaturado", 0.0, FieldType::Float);
        poe(valores, "ValorDaFatura", centavos(de(valores, "ValorDaFatura").toDouble()), FieldType::Float);
        return {};
    }
    if (tb == QLatin1String("CONTARECEBERDUPLICATA")) {
        // The amounts come from the stored invoice and not from the delta, so value, balance, fine
        // and daily interest all rest on the same rounded figure. If the instalment were handled
        // before its invoice, this would find nothing and refuse.
        const data::DataPacket f = c.query(QStringLiteral("Select ValorDaFatura, TaxaDeJurosAoDia, MultaPorAtraso From CONTARECEBER "
                                                          "where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura"),
                                           chave(valores));
        if (f.rows.isEmpty())
            return QString::fromUtf8("Fatura não encontrada.");
        const double valorDaFatura = f.rows[0].value(0).toDouble();
        poe(valores, "ValorDaDuplicata", valorDaFatura, FieldType::Float);
        poe(valores, "Saldo", valorDaFatura, FieldType::Float);
        poe(valores, "Desconto", 0.0, FieldType::Float);
        poe(valores, "ValorJurosAoDia", percentual(f.rows[0].value(1).toDouble(), valorDaFatura), FieldType::Float);
        poe(valores, "ValorDaMulta", percentual(f.rows[0].value(2).toDouble(), valorDaFatura), FieldType::Float);
        poe(valores, "SituacaoDaDuplicata", QLatin1String(situacao::Aberta));
        poe(valores, "SituacaoImpressaoBloqueto", QLatin1String(AguardandoImpressao));
        // A new instalment is unpaid, so a settlement date that was sent is replaced by null.
        poe(valores, "Liquidacao", QVariant(), FieldType::DateTime);
        return {};
    }
    if (tb == QLatin1String("CONTARECEBERDUPLICATACC")) {
        poe(valores, "OrdemDeLancamento", QStringLiteral("001"));
        poe(valores, "DataDoProcessamento", w.now, FieldType::DateTime);
        // The posting date is the one date a user may choose here; today's date is used only when
        // none was sent. The processing time above is always the server's.
        if (!de(valores, "DataDoLancamento").isValid() || de(valores, "DataDoLancamento").isNull())
            poe(valores, "DataDoLancamento", dia(w.now), FieldType::DateTime);
        poe(valores, "Credito", 0.0, FieldType::Float);
        poe(valores, "Debito", centavos(de(valores, "Debito").toDouble()), FieldType::Float);
        poe(valores, "Estornado", QStringLiteral("NAO"));
        return {};
    }
    return {};
}

// Counts the deleted rows of a detail; a null detail counts as zero, so it matches only a table
// that holds nothing for the invoice.
int apagadas(const Delta *d)
{
    int n = 0;
    if (d)
        for (const DeltaRow &r : d->rows)
            n += r.kind == UpdateKind::Delete ? 1 : 0;
    return n;
}

// A deleted invoice leaves nothing behind: the delta deletes each of its stored rows.
void apagaTudo(db::Connection &c, const Delta &delta, const db::ProviderWriter &)
{
    // This has to run while the rows are still stored: it compares the deletions in the delta with
    // what the tables hold, and an invoice already gone would be refused as not found.
    for (const DeltaRow &r : delta.rows) {
        if (r.kind != UpdateKind::Delete)
            continue;
        const Params k{Param{QStringLiteral("Empresa"), r.oldValues.value(campo(delta, "Empresa"))},
                       Param{QStringLiteral("Fatura"), r.oldValues.value(campo(delta, "Fatura"))},
                       Param{QStringLiteral("SerieDaFatura"), r.oldValues.value(campo(delta, "SerieDaFatura"))}};
        // Deleting follows the same conditions as changing: a printed, inactive or already settled
        // invoice stays.
        if (const QString r = recusaDaFaturaGuardada(c, k); !r.isEmpty())
            recusa(r);
        const auto guardadas = [&](const char *tabela) {
            return c.scalar(QStringLiteral("Select count(*) From %1 where Empresa=:Empresa and Fatura=:Fatura and "
                                           "SerieDaFatura=:SerieDaFatura").arg(QLatin1String(tabela)),
                            k)
                .toInt();
        };
        // Entries hang below their instalments in the delta, while the stored count covers the
        // whole invoice, so they are summed over all instalments before comparing.
        const Delta *dups = detalhe(delta, r, "SQLDataSet_CRDuplicata");
        int lancamentos = 0;
        if (dups)
            for (const DeltaRow &d : dups->rows)
                lancamentos += apagadas(detalhe(*dups, d, "SQLDataSet_CRDuplicataCC"));
        // Each table must match by count. An invoice with one instalment, one opening entry and
        // two history lines needs 1, 1 and 2 deletions; with only one history line deleted, the
        // whole deletion is refused instead of leaving an orphan.
        if (apagadas(dups) != guardadas("CONTARECEBERDUPLICATA") || lancamentos != guardadas("CONTARECEBERDUPLICATACC")
            || apagadas(detalhe(delta, r, "SQLDataSet_CRHistorico")) != guardadas("ContaReceberHistorico"))
            recusa(QString::fromUtf8("A fatura é excluída com todas as suas duplicatas, lançamentos e histórico"));
    }
}

} // namespace faturamanual

using namespace faturamanual;

// Gives other code the same verdict without a delta. The values must carry Empresa, Fatura and
// SerieDaFatura; the series is tested first, so an invoice of another series is refused without a
// query.
QString recusaDaFaturaManual(db::Connection &c, const Params &valores)
{
    if (!serieManual(faturamanual::t(faturamanual::de(valores, "SerieDaFatura"))))
        return QStringLiteral("Os registros de CONTARECEBER são gravados pelo servidor");
    return faturamanual::recusaDaFaturaGuardada(c, faturamanual::chave(valores));
}

// At least one character must follow the letter, so a bare M is not a manual series. The
// comparison is case-sensitive.
bool serieManual(const QString &serie)
{
    const QString s = serie.trimmed();
    return s.size() >= 2 && (s.startsWith(u'M') || s.startsWith(u'P'));
}

// For the login ANA the line reads "DUPLICATA EMITIDA MANUALMENTE PELO USUARIO ANA (NAO POSSUI
// CONHECIMENTO RELACIONADO)".
QString linhaDaFaturaManual(const QString &login)
{
    return QLatin1String(PrefixoDaLinha) + login.trimmed() + QLatin1String(SufixoDaLinha);
}

// Compares the beginning only, because the login that follows varies from line to line.
bool ehLinhaDeAberturaManual(const QString &texto) { return texto.startsWith(QLatin1String(PrefixoDaLinha)); }

// After a change, a hand-entered invoice still holds together: its instalment's value and balance
// and its opening debit are the invoice's value, the fine and daily interest its percentages.
namespace faturamanual {

// Works out the figures as they will stand by laying the delta's changed columns over the stored
// ones, then tests them together. A column-by-column check could not see that one amount moved and
// another stayed behind.
void confereAlteracaoGuardada(db::Connection &c, const Delta &delta)
{
    // Takes the new value only if the row is a modification and the column is flagged as changed;
    // otherwise the stored value passed in stands.
    const auto depois = [](const Delta &d, const DeltaRow &r, const char *nome, const QVariant &guardado) {
        const int i = campo(d, nome);
        return i >= 0 && r.kind == UpdateKind::Modify && i < r.changed.size() && r.changed.testBit(i) ? r.newValues.value(i) : guardado;
    };
    for (const DeltaRow &r : delta.rows) {
        // Unmodified rows are included because the invoice row may be untouched while its
        // instalment or entry changed.
        if (r.kind != UpdateKind::Modify && r.kind != UpdateKind::Unmodified)
            continue;
        const int iSerie = campo(delta, "SerieDaFatura");
        if (iSerie < 0 || !serieManual(r.oldValues.value(iSerie).toString()))
            continue;
        const Params k{Param{QStringLiteral("Empresa"), r.oldValues.value(campo(delta, "Empresa"))},
                       Param{QStringLiteral("Fatura"), r.oldValues.value(campo(delta, "Fatura"))},
                       Param{QStringLiteral("SerieDaFatura"), r.oldValues.value(iSerie)}};
        // The left join keeps an instalment that has no opening entry; its debit then reads as
        // zero and fails the comparison with a positive invoice value.
        const data::DataPacket f = c.query(QStringLiteral("Select F.ValorDaFatura, F.TaxaDeJurosAoDia, F.MultaPorAtraso, D.ValorDaDuplicata, "
                                                          "D.Saldo, D.ValorJurosAoDia, D.ValorDaMulta, L.Debito From (CONTARECEBER F "
                                                          "Join CONTARECEBERDUPLICATA D on (D.Empresa=F.Empresa and D.Fatura=F.Fatura and "
                                                          "D.SerieDaFatura=F.SerieDaFatura)) Left Join CONTARECEBERDUPLICATACC L on "
                                                          "(L.Empresa=D.Empresa and L.Fatura=D.Fatura and L.SerieDaFatura=D.SerieDaFatura and "
                                                          "L.Ordem=D.Ordem and L.OrdemDeLancamento='001') where F.Empresa=:Empresa and "
                                                          "F.Fatura=:Fatura and F.SerieDaFatura=:SerieDaFatura"),
                                           k);
        if (f.rows.size() != 1)
            continue;   // the row checks refuse what is not a hand entry
        const data::Row &g = f.rows[0];
        const double valor = depois(delta, r, "ValorDaFatura", g.value(0)).toDouble();
        const double taxa = depois(delta, r, "TaxaDeJurosAoDia", g.value(1)).toDouble();
        const double multa = depois(delta, r, "MultaPorAtraso", g.value(2)).toDouble();
        double valorDaDuplicata = g.value(3).toDouble(), saldo = g.value(4).toDouble(), juros = g.value(5).toDouble(),
               valorDaMulta = g.value(6).toDouble(), debito = g.value(7).toDouble();
        // Starts from the stored figures and replaces only what the delta touches, so a detail
        // that was not sent keeps its stored value.
        if (const Delta *dups = detalhe(delta, r, "SQLDataSet_CRDuplicata"))
            for (const DeltaRow &d : dups->rows) {
                valorDaDuplicata = depois(*dups, d, "ValorDaDuplicata", valorDaDuplicata).toDouble();
                saldo = depois(*dups, d, "Saldo", saldo).toDouble();
                juros = depois(*dups, d, "ValorJurosAoDia", juros).toDouble();
                valorDaMulta = depois(*dups, d, "ValorDaMulta", valorDaMulta).toDouble();
                if (const Delta *cc = detalhe(*dups, d, "SQLDataSet_CRDuplicataCC"))
                    for (const DeltaRow &l : cc->rows)
                        debito = depois(*cc, l, "Debito", debito).toDouble();
            }
        if (!(centavos(valor) > 0))
            recusa(QString::fromUtf8("Valor da Fatura inválido."));
        // Correcting the value means correcting all of them in one delta: raising the invoice from
        // 100.00 to 120.00 while Saldo stays at 100.00 is refused.
        if (!iguais(valorDaDuplicata, valor) || !iguais(saldo, valor) || !iguais(debito, valor))
            recusa(QString::fromUtf8("Ocorreu inconcistência entre o Valor da Fatura e o Valor da Duplicataq"));
        // The expected amounts are computed from the rates and the value as they will be after the
        // change, so a corrected value also needs its fine and interest sent again when those
        // rates are set.
        if ((multa > 0 && !iguais(valorDaMulta, percentual(multa, valor))) || (taxa > 0 && !iguais(juros, percentual(taxa, valor))))
            recusa(QString::fromUtf8("A multa e os juros ao dia da duplicata são os percentuais do valor da fatura"));
    }
}

} // namespace faturamanual

// Besides complete deletions, this settles who may write. The menu right is tested first, so a
// user without it is turned away before any invoice is looked up.
void exclusaoCompleta(db::Connection &c, const Delta &delta, const db::ProviderWriter &writer)
{
    // an invoice entered, changed or deleted by hand is the register's: the maintenance
    // screen's users write history lines only
    bool alemDoHistorico = false;
    for (const DeltaRow &r : delta.rows) {
        if (r.kind != UpdateKind::Unmodified)
            alemDoHistorico = true;
        // An unmodified invoice can still carry changes in its details, so those are examined too;
        // a detail without rows does not count.
        for (const auto &[i, d] : r.details)
            if (!d.rows.isEmpty() && delta.fields.value(i).name.compare(QLatin1String("SQLDataSet_CRHistorico"), Qt::CaseInsensitive) != 0)
                alemDoHistorico = true;
    }
    // If the writer supplies no way to ask for rights, the answer is taken as no and the change is
    // refused.
    if (alemDoHistorico && !(writer.menuRight && writer.menuRight(c, {QStringLiteral("Form_CadastroDeContasAReceber")})))
        faturamanual::recusa(QString::fromUtf8("Lançar ou alterar uma fatura manual exige o acesso ao Cadastro de Contas a Receber"));
    faturamanual::apagaTudo(c, delta, writer);
    faturamanual::confereAlteracaoGuardada(c, delta);
}

// Sends each invoice row to the check for its kind and then applies the history rules to every
// kind. It has no connection, so whatever depends on stored data is decided elsewhere.
void regraDoLancamentoManual(const Delta &delta, const db::ProviderWriter &writer)
{
    for (const DeltaRow &r : delta.rows) {
        if (r.kind == UpdateKind::Insert)
            confereNovaFatura(delta, r, writer);
        else if (r.kind == UpdateKind::Unmodified) {
            // history lines only, or changes of a hand-entered invoice's details
            bool soHistorico = true;
            for (const auto &[i, d] : r.details) {
                const QString nome = delta.fields.value(i).name;
                if (nome.compare(QLatin1String("SQLDataSet_CRHistorico"), Qt::CaseInsensitive) != 0 && !d.rows.isEmpty())
                    soHistorico = false;
            }
            // With history lines alone the check is skipped, which lets users add notes to
            // invoices of any series, including those generated from freight bills;
            // confereAlteracao would refuse them by their series.
            if (!soHistorico)
                confereAlteracao(delta, r);
        } else
            confereAlteracao(delta, r);
        if (const Delta *hist = detalhe(delta, r, "SQLDataSet_CRHistorico"))
            for (const DeltaRow &h : hist->rows) {
                if (h.kind == UpdateKind::Modify)
                    faturamanual::recusa(QStringLiteral("As linhas do histórico da fatura não podem ser alteradas"));
                // a system line goes only with its invoice
                if (h.kind == UpdateKind::Delete && r.kind != UpdateKind::Delete && texto(*hist, h, "Sistema") != QLatin1String("NAO"))
                    faturamanual::recusa(QStringLiteral("As linhas do sistema não podem ser apagadas"));
            }
    }
}

// Ties confereGuardada and completa to the three tables when DataSetProvider_CR writes them. The
// history table is not listed, so its lines are governed by regraDoLancamentoManual and the count
// in apagaTudo.
db::TableRule regraDasFaturasManuais()
{
    db::TableRule r;
    r.tables = {QStringLiteral("CONTARECEBER"), QStringLiteral("CONTARECEBERDUPLICATA"), QStringLiteral("CONTARECEBERDUPLICATACC")};
    r.writers = {QStringLiteral("DataSetProvider_CR")};
    r.checkStored = confereGuardada;
    r.follow = completa;
    return r;
}

} // namespace cv::billing::server
