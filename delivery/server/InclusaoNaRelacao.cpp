/*
 * Puts bills and pickups on delivery lists, takes them off again and cancels lists, and answers
 * the lookups the entry screens make while a list is being built. The remote handlers at the end
 * read the call's arguments, pass the session's branch to the database functions above them, and
 * turn the text these return into true (empty) or a logged refusal. The lookups mostly just set a
 * statement on a read-only provider, whose field list is defined here. An item that sits on
 * another open list moves in two steps: concordaComMudanca stores the user's agreement, and
 * recebeConhecimento or recebeColeta spends it while the new list is saved. Registration ties the
 * methods to their rights and fills the demo database.
 */
#include "delivery/server/InclusaoNaRelacao.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "delivery/server/ServidorRelacaoDeEntrega.h"
#include "platform/remote/ServerIdentities.h"

#include <QLoggingCategory>

namespace cv::delivery::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Reads the literal as UTF-8 because the refusals carry accented letters, each stored as two
// bytes; a Latin-1 reading would show two wrong characters for one.
QString u8i(const char *t) { return QString::fromUtf8(t); }
Param prm(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// The pair that identifies a bill and a pickup alike, under the bind names the statements use.
// Trimming matters because the values come from screens and from padded columns, and a trailing
// blank would otherwise travel into the comparison.
Params chaveDoItem(const QString &filialLancamento, const QString &controle)
{
    return {prm("FilialLancamento", filialLancamento.trimmed()), prm("Controle", controle.trimmed())};
}
// The list's number is bound as RelacaoDeEntrega here. Statements on the boarding table call it
// Numero and those on the partner lists NumeroRE, so their parameters are written out where they
// are used instead of coming from this helper.
Params chaveDaLista(const QString &filial, const QString &serie, const QString &numero)
{
    return {prm("Filial", filial.trimmed()), prm("Serie", serie.trimmed()), prm("RelacaoDeEntrega", numero.trimmed())};
}
// A row or column that does not exist, and a null, all read as empty text, so callers can index
// without checking sizes. Where null has a meaning of its own, the code reads the value from the
// row directly.
QString celula(const data::DataPacket &p, int linha, int coluna)
{
    return p.rows.value(linha).value(coluna).toString().trimmed();
}

// Leaves the definition without a statement: it fixes just the name, the read-only mark and the
// field list. The statement and its parameters come later, from the remote method that calls
// setQuery under the same name.
db::ProviderDef consultaDefinida(const char *nome, QList<data::FieldDef> forma)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    def.servedShape = std::move(forma);
    return def;
}

} // namespace

// ConsultaNota can place any of four statements behind this one provider, so the field list has to
// fit the four modes. ControleEmb is the field that differs between them, according to the
// boarding fragment chosen in sqlDaConsultaNota.
db::ProviderDef providerDeConsultaNota()
{
    return consultaDefinida(ProviderConsultaNota,
                            db::servedFields(nullptr,
                                             {{"FilialLancamento", 2}, {"Controle", 12}, {"NotaFiscal", 12}, {"Cnpj", 20},
                                              {"ControleEmb", 12}, {"FilialAtual", 2}},
                                             {{"Volumes", FieldType::Integer}, {"Peso", FieldType::Float},
                                              {"ValorDaNota", FieldType::Float}}));
}

db::ProviderDef providerDeConsultaCnh()
{
    return consultaDefinida(ProviderConsultaCnh,
                            db::servedFields(nullptr,
                                             {{"FilialOrigem", 2}, {"SerieDoConhecimento", 12}, {"Conhecimento", 12},
                                              {"FilialLancamento", 2}, {"Controle", 12}, {"PlacaDoVeiculo", 10}},
                                             {{"Volumes", FieldType::Integer}, {"Peso", FieldType::Float},
                                              {"ValorDANota", FieldType::Float}, {"FreteTotal", FieldType::Float}}));
}

db::ProviderDef providerDeConsultaRE()
{
    return consultaDefinida(ProviderConsultaRE,
                            db::servedFields(nullptr, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"Situacao", 30}}));
}

db::ProviderDef providerDeConsultaCnhAEmb()
{
    return consultaDefinida(ProviderConsultaCnhAEmb, db::servedFields(nullptr, {{"FilialAtual", 2}, {"FilialDestino", 2},
                                                                                {"Situacao", 30}, {"Historico", 200}}));
}

// Builds the statement from one template with two gaps: which boarding row is joined, and how the
// bills are found. N and F differ in the first gap only, N and C in the second only, and E has its
// own fragment for both.
QString sqlDaConsultaNota(const QString &modo)
{
    // Blanks and case are forgiven, so " n" works as N. ConsultaNota normalises the mode in the
    // same way to choose its parameters; the two must agree, or a statement would run with the
    // wrong binds.
    const QString m = modo.trimmed().toUpper();
    // Both fragments go in with one arg call, which fills %1 and %2 in a single pass. Two chained
    // calls would search the first fragment for place markers as well.
    const auto monta = [](const char *embarque, const char *onde) {
        return u8i(consulta::NotasDaInclusao).arg(QLatin1String(embarque), QLatin1String(onde));
    };
    if (m == QLatin1String("N"))
        return monta(consulta::EmbarqueOferecido, consulta::PelaNota);
    if (m == QLatin1String("F"))
        return monta(consulta::EmbarqueExplicado, consulta::PelaNota);
    if (m == QLatin1String("C"))
        return monta(consulta::EmbarqueOferecido, consulta::PeloConhecimento);
    if (m == QLatin1String("E"))
        return monta(consulta::EmbarqueDaFilial, consulta::PelaNotaNaFilial);
    // Empty means an unknown mode. ConsultaNota tests for it and raises an error before it touches
    // the provider.
    return {};
}

// The count is of lists that still hold the bill, so zero means free, and a bill that was never on
// a list is free too. It serves the remote ConsultaCnhEmbarque and also the save, in
// tiraDasOutrasListas, so both judge a bill by the same statement.
bool conhecimentoLiberadoDoEmbarque(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    return c.scalar(u8i(consulta::ListasEmEntrega), chaveDoItem(filialLancamento, controle)).toInt() == 0;
}

// A list of the session's branch, awaiting printing or printed, with no freight contract and in
// no RPA receipt, is cancelled; its bills wait for delivery again and its pickups are free (a
// cancelled list holds nothing back).
QString deletaRE(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                 const QString &numero)
{
    // The checks run from cheap to costly and nothing is written until the last has passed. The
    // answer is the reason for refusing, or empty text once the list is cancelled.
    const Params chave = chaveDaLista(filial, serie, numero);
    if (filial.trimmed() != filialDaSessao.trimmed())
        return u8i("Relação de Entrega de outra Filial não pode ser Cancelada");
    // Locked before its state is read, so that the state the checks below judge is still the state
    // when the update runs. Reading first would leave room for another user to print the list or
    // take a bill off it in between.
    db::lockRow(c, QStringLiteral("RelacaoDeEntrega"), chave);
    const data::DataPacket r = c.query(u8i(consulta::ContratoERecibo), chave);
    if (r.rows.isEmpty())
        return u8i("Relação de Entrega não Cadastrada");
    // Column 0 of the row is the list's situation; columns 1 and 2 are the contract and the
    // receipt tested further down. Changing the column order of the statement changes what these
    // checks mean.
    const auto situacao = situacaoDaRE(celula(r, 0, 0));
    if (situacao != SituacaoDaRE::AguardandoImpressao && situacao != SituacaoDaRE::DocumentoImpresso)
        return u8i("Relacao de Entrega não pode ser Cancelada");
    if (!celula(r, 0, 1).isEmpty() || !celula(r, 0, 2).isEmpty())
        return u8i("Impossivel! Relação de Entrega possui um Contrato de Frete!");
    // The payment check gives its own reason as text, which is passed on unchanged; empty text
    // lets the cancellation go on.
    if (const QString trava = travaDoPagamentoDaRE(c, filial, serie, numero, {}); !trava.isEmpty())
        return trava;
    // Two writes that belong together: the first cancels the list, the second frees the boarding
    // rows that point at it. With the first alone, its bills would still be marked as loaded on a
    // cancelled list. The second binds the number as Numero, the boarding table's name for it.
    c.exec(u8i(consulta::CancelaRE), chave);
    c.exec(u8i(consulta::DesembarcaARE), {prm("Filial", filial.trimmed()), prm("Serie", serie.trimmed()), prm("Numero", numero.trimmed())});
    return {};
}

// Only from a list of the session's branch that awaits printing; the bill waits for delivery
// at that branch again.
QString deletaConhecimentoDaRE(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &serie,
                               const QString &numero, const QString &filialLancamento, const QString &controle)
{
    // Same pattern as deletaRE, with a narrower state: a printed list can still be cancelled as a
    // whole, but a single bill can no longer be taken off it.
    const Params lista = chaveDaLista(filial, serie, numero);
    if (filial.trimmed() != filialDaSessao.trimmed())
        return u8i("Relação de Entrega de outra Filial não pode ser alterada");
    // The lock comes before the state is read, so the list cannot be printed between the check and
    // the removal.
    db::lockRow(c, QStringLiteral("RelacaoDeEntrega"), lista);
    const data::DataPacket r = c.query(u8i(consulta::EstadoDaRE), lista);
    if (r.rows.isEmpty())
        return u8i("Relação de Entrega não Cadastrada");
    if (situacaoDaRE(celula(r, 0, 0)) != SituacaoDaRE::AguardandoImpressao)
        return u8i("Relação de Entrega %1 não pode mais ser Alterada!").arg(celula(r, 0, 0));
    // The number of rows removed doubles as the membership test. Zero means the bill is not on
    // this list, and returning here keeps the boarding row of a bill that belongs to some other
    // list from being reset below.
    if (c.exec(u8i(consulta::TiraConhecimentoDaLista), lista + chaveDoItem(filialLancamento, controle)) == 0)
        return u8i("Conhecimento não está nesta Relação de Entrega");
    // The boarding row is matched on the list as well as on the bill, and on the branch under the
    // name Filial, so it needs its own set of parameters.
    c.exec(u8i(consulta::DesembarcaDaRE), {prm("Filial", filial.trimmed()), prm("FilialLancamento", filialLancamento.trimmed()),
                                          prm("Controle", controle.trimmed()), prm("Serie", serie.trimmed()),
                                          prm("Numero", numero.trimmed())});
    return {};
}

// From the list of the session's branch awaiting printing that holds the pickup.
QString deletaColetaDaRE(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                         const QString &controle)
{
    // The caller names the pickup and not the list, so the list is looked up first. The row found
    // gives branch, series and number in columns 0 to 2, and the lookup itself covers the
    // awaiting-printing condition: no row means there is nothing that may be changed.
    const data::DataPacket r = c.query(u8i(consulta::ListaAbertaDaColeta), chaveDoItem(filialLancamento, controle));
    if (r.rows.isEmpty())
        return u8i("Coleta não está em Relação de Entrega Aguardando Impressão");
    if (celula(r, 0, 0) != filialDaSessao.trimmed())
        return u8i("Relação de Entrega de outra Filial não pode ser alterada");
    // The key is rebuilt from the row just read, joined to the pickup's own key, so exactly that
    // list loses the pickup. Unlike a bill, a pickup has no boarding row to reset afterwards.
    c.exec(u8i(consulta::TiraColetaDaLista), chaveDaLista(celula(r, 0, 0), celula(r, 0, 1), celula(r, 0, 2))
                                                + chaveDoItem(filialLancamento, controle));
    return {};
}

// In place of the screen's own insert into the read-only boarding table: only a printed bill,
// not delivered nor cancelled, with no boarding row, waits for delivery at the session's branch.
QString disponibilizaConhecimento(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                  const QString &controle)
{
    const Params chave = chaveDoItem(filialLancamento, controle);
    // There is no boarding row to lock yet, so the bill's own row is used. Of two calls for one
    // bill, the second waits here, then finds the first one's boarding row in the count below and
    // refuses instead of adding another.
    db::lockRow(c, QStringLiteral("Conhecimento"), chave);
    const data::DataPacket r = c.query(u8i(consulta::ConhecimentoParaDisponibilizar), chave);
    if (r.rows.isEmpty())
        return u8i("Conhecimento não Cadastrado");
    if (celula(r, 0, 1) != QLatin1String("DOCUMENTO IMPRESSO"))
        return u8i("Conhecimento não foi Impresso e não pode ser Disponibilizado para Entrega");
    // Tested on the raw value because celula turns null into empty text; here null is what says
    // that the bill has not been delivered.
    if (!r.rows.first().value(2).isNull())
        return u8i("Conhecimento já foi Entregue");
    // Column 3 counts the boarding rows the bill already has; one is enough to refuse.
    if (r.rows.first().value(3).toInt() > 0)
        return u8i("Conhecimento já está Disponível para Embarque ou Entrega");
    // The session's branch is both the current and the destination branch, since the bill is to be
    // delivered from where it lies. The branch of origin is taken from the bill itself, column 0
    // of the row read above.
    c.exec(u8i(consulta::DisponibilizaConhecimento),
           chave + Params{prm("FilialAtual", filialDaSessao.trimmed()), prm("FilialOrigem", celula(r, 0, 0)),
                          prm("FilialDestino", filialDaSessao.trimmed()), prm("Situacao", QStringLiteral("AGUARDANDO ENTREGA"))});
    return {};
}

// Stores the user's consent to take an item off one given list; the list itself is not changed
// here. The item leaves it later, when tiraDasOutrasListas or tiraDaParceriaConcordada finds this
// consent during the save. Type C is a bill, L a pickup on a delivery list, and P a pickup on a
// partner list.
QString concordaComMudanca(db::Connection &c, const db::ProviderWriter &w, char tipo, const QString &filialLancamento,
                           const QString &controle, const QString &filial, const QString &serie, const QString &numero)
{
    // "P": a pickup leaving an open partner list (its number kept as the list's)
    if (tipo != 'C' && tipo != 'L' && tipo != 'P')
        return u8i("Tipo de item desconhecido");
    const Params lista = chaveDaLista(filial, serie, numero);
    // The branch is that of the list being left. An item on another branch's list therefore cannot
    // be agreed away from here.
    if (filial.trimmed() != w.branch.trimmed())
        return u8i("Relação de Entrega de outra Filial não pode ser alterada");
    if (tipo == 'P') {
        // A partner list that does not exist reads as empty text, which is not ABERTA, so it is
        // refused by the same test.
        if (c.scalar(u8i(consulta::EstadoDaParceria), lista).toString().trimmed() != QLatin1String("ABERTA"))
            return u8i("RE Parceria não está Aberta");
    } else {
        const data::DataPacket r = c.query(u8i(consulta::EstadoDaRE), lista);
        if (r.rows.isEmpty() || situacaoDaRE(celula(r, 0, 0)) != SituacaoDaRE::AguardandoImpressao)
            return u8i("Relação de Entrega não está Aguardando Impressão");
    }
    // The consent belongs to a login and a type, so one user's agreement does not let another
    // user's save move the item.
    const Params quem{prm("Login", w.login.trimmed()), prm("Tipo", QString(QLatin1Char(tipo)))};
    // Deleting before inserting keeps one consent per login, type and item, and the latest wins.
    // If a user agrees to take a bill off list 00000001 and then off list 00000005, only the
    // second agreement remains.
    c.exec(u8i(consulta::EsqueceMudanca), quem + chaveDoItem(filialLancamento, controle));
    c.exec(u8i(consulta::GuardaMudanca), quem + chaveDoItem(filialLancamento, controle) + lista
                                            + Params{Param{QStringLiteral("Momento"), w.now, FieldType::DateTime}});
    return {};
}

namespace {

// The other live lists of an item; one awaiting printing gives it up here, in the saving
// transaction, when this user agreed to that move.
QString tiraDasOutrasListas(db::Connection &c, const db::ProviderWriter &w, char tipo, const QString &filial, const QString &serie,
                            const QString &numero, const QString &filialLancamento, const QString &controle)
{
    // Works for bills ('C') and pickups ('L'), which differ in their statements and in the rule
    // for printed lists. Returns empty text when the item may go on the new list, otherwise the
    // first reason against it. Lists are handled one by one, so a refusal can come after an
    // earlier list has already given the item up; the caller must then undo the transaction.
    const Params item = chaveDoItem(filialLancamento, controle);
    // The new list's own key goes in with the item's, so that the list being saved can be told
    // apart from the others.
    const data::DataPacket outras = c.query(u8i(tipo == 'C' ? consulta::OutrasListasDoConhecimento : consulta::OutrasListasDaColeta),
                                            item + chaveDaLista(filial, serie, numero));
    const QString nome = tipo == 'C' ? u8i("Conhecimento") : u8i("Coleta");
    for (int i = 0; i < outras.rows.size(); ++i) {
        const Params lista = chaveDaLista(celula(outras, i, 0), celula(outras, i, 1), celula(outras, i, 2));
        const auto situacao = situacaoDaRE(celula(outras, i, 3));
        // A printed list is out with the vehicle, so consent cannot take an item off it. The item
        // is either released by its occurrences, and the loop goes on leaving that list untouched,
        // or the save is refused.
        if (situacao == SituacaoDaRE::DocumentoImpresso) {
            if (tipo == 'C' ? conhecimentoLiberadoDoEmbarque(c, filialLancamento, controle)
                            : [&] {
                                  // A pickup is released when the first count is zero and the
                                  // second is above zero. Counts of 0 and 2 release it, while 0
                                  // and 0 or 1 and 2 keep it held. A result without rows reads as
                                  // 0 and 0, so it holds the pickup.
                                  const data::DataPacket o = c.query(u8i(consulta::OcorrenciasDaColeta), item);
                                  return o.rows.value(0).value(0).toInt() == 0 && o.rows.value(0).value(1).toInt() > 0;
                              }())
                continue;
            return u8i("%1 %2-%3 já está EM ENTREGA na Filial %4 Relação de Entrega %5")
                .arg(nome, filialLancamento.trimmed(), controle.trimmed(), celula(outras, i, 0), celula(outras, i, 2));
        }
        const Params quem{prm("Login", w.login.trimmed()), prm("Tipo", QString(QLatin1Char(tipo)))};
        // The consent must match login, type, item and this exact list. If the item has moved to a
        // different list since the user agreed, the count is zero and the user is told where the
        // item is now.
        if (c.scalar(u8i(consulta::ConcordanciaDaMudanca), quem + item + lista).toInt() == 0)
            return u8i("%1 %2-%3 já está na Relação de Entrega %4 %5-%6")
                .arg(nome, filialLancamento.trimmed(), controle.trimmed(), celula(outras, i, 1), celula(outras, i, 0), celula(outras, i, 2));
        db::lockRow(c, QStringLiteral("RelacaoDeEntrega"), lista);
        // Only the line on the old list is removed. For a bill, the boarding row still names that
        // list at this point; recebeConhecimento points it at the new one in its last step.
        c.exec(u8i(tipo == 'C' ? consulta::TiraConhecimentoDaLista : consulta::TiraColetaDaLista), lista + item);
        // The consent is spent with the move. Left in place, it would silently allow the same move
        // again in a later save.
        c.exec(u8i(consulta::EsqueceMudanca), quem + item);
    }
    return {};
}

// An open partner list of the session's branch gives a pickup up here, in the saving
// transaction, when this user agreed to that move; without the agreement the pickup stays where
// it is, as it always did.
void tiraDaParceriaConcordada(db::Connection &c, const db::ProviderWriter &w, const QString &filialLancamento, const QString &controle)
{
    // Returns nothing because a partner list never blocks the save: a list that fails one of the
    // tests below is skipped.
    const Params item = chaveDoItem(filialLancamento, controle);
    const Params quem{prm("Login", w.login.trimmed()), prm("Tipo", QStringLiteral("P"))};
    const data::DataPacket l = c.query(u8i(consulta::ParceriaDaColeta), item);
    for (int i = 0; i < l.rows.size(); ++i) {
        // Columns 0 to 2 are the partner list's key and column 3 its situation. The consent is
        // queried last, so lists of another branch or no longer open cost no extra query. It was
        // stored by concordaComMudanca with chaveDaLista and has to be looked up with the same
        // names.
        if (celula(l, i, 0) != w.branch.trimmed() || celula(l, i, 3) != QLatin1String("ABERTA")
            || c.scalar(u8i(consulta::ConcordanciaDaMudanca), quem + item + chaveDaLista(celula(l, i, 0), celula(l, i, 1), celula(l, i, 2)))
                       .toInt()
                   == 0)
            continue;
        // The partner tables call the number NumeroRE, so this key is built separately from the
        // one used for the consent above.
        const Params parceria{prm("Filial", celula(l, i, 0)), prm("Serie", celula(l, i, 1)), prm("NumeroRE", celula(l, i, 2))};
        db::lockRow(c, QStringLiteral("REParceria"), parceria);
        c.exec(u8i(consulta::TiraColetaDaParceria), parceria + item);
    }
    // Outside the loop, so the consent is dropped even when no list gave the pickup up, and cannot
    // act on a later save.
    c.exec(u8i(consulta::EsqueceMudanca), quem + item);
}

} // namespace

// Decides whether one bill may go on the list being saved and, if so, links it. The order counts:
// lock the boarding row, check that the bill is here and not blocked, take it off other lists, and
// only then write the new link. A non-empty answer is the reason for the user, and the caller must
// not keep the save.
QString recebeConhecimento(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &serie,
                           const QString &numero, const QString &filialLancamento, const QString &controle)
{
    const Params item = chaveDoItem(filialLancamento, controle);
    const QString conhecimento = filialLancamento.trimmed() + u'-' + controle.trimmed();
    // two lists taking one bill at once: the second waits here and then finds it taken
    db::lockRow(c, QStringLiteral("ConhecimentoAEmbarcar"), item);
    const data::DataPacket emb = c.query(u8i(consulta::EmbarqueDoConhecimento), item);
    // A bill without a boarding row and one already written off get the same answer: neither is
    // waiting at a branch.
    if (emb.rows.isEmpty() || celula(emb, 0, 0) == QLatin1String("BAIXADO"))
        return u8i("Conhecimento %1 não esta Disponível para Entrega").arg(conhecimento);
    // Still on a manifest that has not been received, so the refusal tells the user which one. The
    // history is read only in this case, since no other branch of the code needs it.
    if (celula(emb, 0, 0) == QLatin1String("EM VIAGEM")) {
        const QString historico = c.scalar(QStringLiteral("Select Historico from ConhecimentoAEmbarcar where "
                                                          "FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                           item)
                                      .toString();
        // Skips the first ten characters of the history and keeps up to fifty. For "MANIFESTO
        // 02-VIA-00000021 PARA A FILIAL 01" the word and its blank are those ten, so the message
        // reads "Embarcou na 02-VIA-00000021 PARA A FILIAL 01". A history text that starts
        // differently would be cut in the wrong place.
        return u8i("Conhecimento ") + conhecimento + u8i(" Embarcou na ") + historico.mid(10, 50) + u'\n'
               + u8i("Este Manifesto deverá ser Recebido para que o Sistema Disponibilise as Notas para Entrega na sua Filial.")
               + u'\n' + u8i("Esta Nota Fiscal não poderá entrar nesta Relação de Entrega até que o Manifesto seja Recebido.");
    }
    // Gives the blocking occurrence, shown in the message, or null when there is none. Null is the
    // test, so an occurrence whose value is blank or zero still blocks.
    const QVariant bloqueio = c.scalar(u8i(consulta::OcorrenciaQueBloqueia), item);
    if (!bloqueio.isNull())
        return u8i("Conhecimento %1 com Ocorrência (%2) Aguardando Solução").arg(conhecimento, bloqueio.toString().trimmed());
    // Comes after the checks on the bill itself, because this step may already remove lines from
    // other lists.
    const QString recusa = tiraDasOutrasListas(c, w, 'C', filial, serie, numero, filialLancamento, controle);
    if (!recusa.isEmpty())
        return recusa;
    // Points the boarding row at this list. This is what deletaConhecimentoDaRE and deletaRE later
    // undo by the same branch, series and number.
    c.exec(u8i(consulta::EmbarcaNaRE), {prm("Filial", filial.trimmed()), prm("Serie", serie.trimmed()), prm("Numero", numero.trimmed()),
                                       item[0], item[1]});
    return {};
}

// The counterpart of recebeConhecimento for pickups. A pickup has no boarding row, so there is no
// link to write: it is enough that the other lists let it go.
QString recebeColeta(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &serie,
                     const QString &numero, const QString &filialLancamento, const QString &controle)
{
    // Two lists taking one pickup at the same time queue on the pickup's own row, as bills do on
    // their boarding row.
    db::lockRow(c, QStringLiteral("Coleta"), chaveDoItem(filialLancamento, controle));
    const QString recusa = tiraDasOutrasListas(c, w, 'L', filial, serie, numero, filialLancamento, controle);
    // Partner lists are touched only once the delivery lists have agreed, so a refused pickup
    // stays on its partner list with the consent unspent.
    if (recusa.isEmpty())
        tiraDaParceriaConcordada(c, w, filialLancamento, controle);
    return recusa;
}

// Makes sure the generic vehicle table, code 001, exists for the branch. Any other code is left
// alone: "002" returns at once, without a query and without a row being created.
void garanteTabelaGenerica(db::Connection &c, const QString &filial, const QString &codigo)
{
    if (codigo.trimmed() != QLatin1String("001"))
        return;
    const Params chave{prm("Filial", filial.trimmed()), prm("Codigo", QStringLiteral("001"))};
    // An existing row is kept as it is, whatever its description, so calling this repeatedly
    // changes nothing after the first time.
    if (!c.scalar(u8i(consulta::TabelaGenerica), chave).isNull())
        return;
    c.exec(u8i(consulta::CriaTabelaGenerica),
           chave + Params{prm("TipoDeVeiculo", QStringLiteral("000")), prm("Descricao", QStringLiteral("GENERICO"))});
}

// Returns quietly when the user may write and throws when not, unlike the functions above that
// answer with a reason. Two rights are accepted: an editable menu row for one of the three
// screens, or the login's own right to save lists.
void exigeDireitoDeGravarRE(db::Connection &c, const db::ProviderWriter &w)
{
    // the customer-service screen only prints copies of the lists: it writes none; the service
    // centre puts bills and pickups on open ones
    static const QStringList editaveis{QStringLiteral("Form_RelacaoDeEntregaNovo"), QStringLiteral("Form_RelacaoDeEntregaImpressao"),
                                       QStringLiteral("Form_CentralDeAtendimento")};
    // menuRight is a callback that may be unset; it is tested before the call, and without it the
    // decision falls to the login's own right below.
    if (w.menuRight && w.menuRight(c, editaveis))
        return;
    if (!c.scalar(u8i(consulta::DireitoDeGravarRE), {prm("Login", w.login.trimmed())}).isNull())
        return;
    throw data::RemoteError(QStringLiteral("denied"), u8i("O usuário atual não tem autorização para alterar Relações de Entrega."));
}

// Does nothing outside the demo database. Rows are inserted only where missing, so it can run at
// each start without doubling data or overwriting what someone changed while trying the program.
void semeiaInclusaoDeDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    // One transaction around the whole set, because the rows refer to each other: a bill without
    // its invoice or boarding row would be useless to the screens.
    db::Transaction tx(c);
    // Two short forms used throughout: l makes a column value, s a table or column name.
    const auto l = [](const char *t) { return QVariant(QLatin1String(t)); };
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    // two stores of one brand, the campaign that sends them material
    struct Loja { const char *cnpj, *numero, *fantasia; };
    // Both stores carry brand code 00001, the one the campaign is tied to below. The same two
    // stores are listed again for the campaign's destinations, so a change here must be made there
    // too.
    for (const Loja &j : {Loja{"73.444.555/0001-04", "0000000101", "LOJA SE"}, Loja{"73.444.555/0002-87", "0000000102", "LOJA NORTE"}})
        db::insertIfMissing(c, s("CLIENTE"), {s("Cnpj")},
                            {s("Cnpj"), s("RazaoSocial"), s("Fantasia"), s("Cidade"), s("Uf"), s("NumeroDaLoja"), s("CodigoDaBandeira")},
                            {l(j.cnpj), l("MAGAZINE DEMONSTRACAO LTDA"), l(j.fantasia), l("SAO PAULO"), l("SP"), l(j.numero), l("00001")});
    db::insertIfMissing(c, s("CampanhaVRK"), {s("Filial"), s("CodigoDaCampanha")}, {s("Filial"), s("CodigoDaCampanha"), s("DescricaoDaCampanha")},
                        {l("01"), l("0000000001"), l("CAMPANHA DE NATAL")});
    db::insertIfMissing(c, s("CampanhaBandeira"), {s("Filial"), s("CodigoDaCampanha"), s("CodigoDaBandeira")},
                        {s("Filial"), s("CodigoDaCampanha"), s("CodigoDaBandeira"), s("Descricao")},
                        {l("01"), l("0000000001"), l("00001"), l("MAGAZINE")});
    for (const Loja &j : {Loja{"73.444.555/0001-04", "0000000101", "LOJA SE"}, Loja{"73.444.555/0002-87", "0000000102", "LOJA NORTE"}})
        db::insertIfMissing(c, s("CampanhaDestino"), {s("Filial"), s("CodigoDaCampanha"), s("CodigoDaBandeira"), s("CnpjDestinatario")},
                            {s("Filial"), s("CodigoDaCampanha"), s("CodigoDaBandeira"), s("CnpjDestinatario"), s("Fantasia"),
                             s("RazaoSocial"), s("NumeroDaLoja")},
                            {l("01"), l("0000000001"), l("00001"), l(j.cnpj), l(j.fantasia), l("MAGAZINE DEMONSTRACAO LTDA"), l(j.numero)});
    // bills from branch 02 waiting for delivery at the demo branch: invoice 00005001 on two of
    // them, one on a manifest not yet received, one out on the printed list 00000002, two for
    // the campaign's stores
    struct Ctrc { const char *controle, *nota, *destinatario, *situacao, *campanha; };
    // The last eight digits of the control number become the bill's number: 000000009101 is bill
    // 00009101. A null campaign leaves both campaign columns null. The situation also decides the
    // current branch, the history and the link to a list further down.
    const Ctrc ctrcs[] = {
        {"000000009101", "00005001", "33.445.566/0001-86", "AGUARDANDO ENTREGA", nullptr},
        {"000000009102", "00005001", "33.445.566/0001-86", "AGUARDANDO ENTREGA", nullptr},
        {"000000009103", "00005003", "33.445.566/0001-86", "AGUARDANDO ENTREGA", nullptr},
        {"000000009104", "00005004", "33.445.566/0001-86", "EM VIAGEM", nullptr},
        {"000000009105", "00005005", "33.445.566/0001-86", "EM ENTREGA", nullptr},
        {"000000009106", "00005006", "73.444.555/0001-04", "AGUARDANDO ENTREGA", "0000000001"},
        {"000000009107", "00005007", "73.444.555/0002-87", "AGUARDANDO ENTREGA", "0000000001"},
    };
    // Set relative to the day of seeding, two days back at 08:00, so the bills look recent on a
    // new demo database. Rows that already exist keep their older date.
    const QDateTime emissao(QDate::currentDate().addDays(-2), QTime(8, 0));
    for (const Ctrc &k : ctrcs) {
        const Params chave{prm("FilialLancamento", QStringLiteral("02")), prm("Controle", QLatin1String(k.controle))};
        // The bill's row stands for the whole group: when it exists, its invoice, boarding row and
        // list line are skipped too.
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                              "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteTotal, Volumes, Usuario, "
                              "SituacaoDaImpressaoDoCtrc, PlacaDoVeiculo, TabelaDoVeiculo, FilialVRK, CodigoDaCampanhaVRK) values "
                              "(:FilialLancamento, :Controle, '01', '02', '01', 'UNI', :Numero, :Emissao, :Emissao, "
                              "'61.234.567/0001-17', :Destinatario, '61.234.567/0001-17', 'CIF', 35.5, 1250, 96.4, 3, 'MASTER', "
                              "'DOCUMENTO IMPRESSO', 'ABC-1234', '001', :FilialVRK, :Campanha)"),
               chave + Params{prm("Numero", QLatin1String(k.controle).right(8)),
                              Param{QStringLiteral("Emissao"), emissao, FieldType::DateTime},
                              prm("Destinatario", QLatin1String(k.destinatario)),
                              prm("FilialVRK", k.campanha ? QVariant(QStringLiteral("01")) : QVariant()),
                              prm("Campanha", k.campanha ? QVariant(QLatin1String(k.campanha)) : QVariant())});
        c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                              "Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, '61.234.567/0001-17', :Nota, '1', "
                              "'01', 3, 35.5, 1250)"),
               chave + Params{prm("Nota", QLatin1String(k.nota))});
        // Wrapped in QByteArray so that the text is compared; == between two plain character
        // pointers would compare addresses.
        const bool naLista = QByteArray(k.situacao) == "EM ENTREGA";
        // A bill in transit is still recorded at branch 02 with a manifest in its history, while
        // the others lie at branch 01. Only the one out for delivery gets a list's key; in the
        // others those columns stay null.
        c.exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, "
                              "Situacao, Historico, Filial, Serie, Numero) values (:Atual, :FilialLancamento, :Controle, '02', '01', "
                              ":Situacao, :Historico, :Filial, :Serie, :Lista)"),
               chave + Params{prm("Atual", QByteArray(k.situacao) == "EM VIAGEM" ? QStringLiteral("02") : QStringLiteral("01")),
                              prm("Situacao", QLatin1String(k.situacao)),
                              prm("Historico", QByteArray(k.situacao) == "EM VIAGEM"
                                                   ? QVariant(QStringLiteral("MANIFESTO 02-VIA-00000021 PARA A FILIAL 01"))
                                                   : QVariant()),
                              prm("Filial", naLista ? QVariant(QStringLiteral("01")) : QVariant()),
                              prm("Serie", naLista ? QVariant(QStringLiteral("REC")) : QVariant()),
                              prm("Lista", naLista ? QVariant(QStringLiteral("00000002")) : QVariant())});
        // The list line must match the link just written to the boarding row, list REC 00000002 of
        // branch 01. With one and not the other, the bill would look loaded from one side and free
        // from the other.
        if (naLista)
            db::insertIfMissing(c, s("RelacaoDeEntregaConhecimento"),
                                {s("Filial"), s("Serie"), s("RelacaoDeEntrega"), s("FilialLancamento"), s("Controle")},
                                {s("Filial"), s("Serie"), s("RelacaoDeEntrega"), s("FilialLancamento"), s("Controle"), s("FilialOrigem"),
                                 s("SerieDoConhecimento"), s("Conhecimento"), s("NotaFiscal"), s("Volumes"), s("Peso"), s("ValorDaNota")},
                                {l("01"), l("REC"), l("00000002"), l("02"), l(k.controle), l("02"), l("UNI"),
                                 QVariant(QLatin1String(k.controle).right(8)), l(k.nota), 3, 35.5, 1250.0});
    }
    // a pickup order of the demo branch waiting to be collected
    if (c.scalar(QStringLiteral("Select 1 from Coleta where FilialLancamento='01' and Controle='000000009201'")).isNull())
        c.exec(QStringLiteral("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, Pedido, "
                              "DataParaColeta, CadastroDestinatario, CnpjRemetente, Peso, Volumes, SituacaoDaColeta) values ('01', "
                              "'000000009201', '01', '01', '00009201', 'COLETA', :D, :D, 'CADASTRADO', '61.234.567/0001-17', 48, 6, "
                              "'AGUARDANDO COLETAR')"),
               {Param{QStringLiteral("D"), emissao, FieldType::DateTime}});
    tx.commit();
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::Param;
using cv::data::RemoteError;
namespace sv = cv::delivery::server;

Q_LOGGING_CATEGORY(lcInclusaoRemota, "cv.delivery.inclusao")

QString u8s(const char *t) { return QString::fromUtf8(t); }

// A refusal answered false, its reason in the by-reference slot after the arguments when the
// caller gave one, and in the server's log.
QVariant respostaDa(CallArgs &a, qsizetype slotDoMotivo, const QString &recusa, const char *metodo)
{
    // Shared end of the methods that change data. Empty text from the database function is
    // success, so such a function must never return an empty reason for a refusal.
    if (recusa.isEmpty())
        return true;
    qCInfo(lcInclusaoRemota()) << metodo << "refused:" << recusa;
    // The slot number equals the count of fixed arguments, since they are numbered from zero:
    // DeletaRE takes 0 to 2 and has its reason in 3. Callers that pass no such argument get just
    // the false.
    if (a.byRef(slotDoMotivo))
        a.set(slotDoMotivo, recusa);
    return false;
}

// ConsultaNota(first, second, mode, fourth): "N" the bills carrying invoice `first`, ControleEmb
// only on those that can be offered; "F" the same, ControleEmb also on those a list holds so that
// the checks say why; "C" the invoices of bill (`first`, `second`); "E" the bills of the invoice
// at branch `fourth`.
QVariant consultaNota(CallContext &ctx, CallArgs &a)
{
    // Resolved first, so an unknown mode raises an error and leaves whatever query the provider
    // had before.
    const QString sql = sv::sqlDaConsultaNota(a.text(2));
    if (sql.isEmpty())
        throw RemoteError(QStringLiteral("args"), u8s("Modo de Consulta de Nota desconhecido: %1").arg(a.text(2)));
    const QString modo = a.text(2).trimmed().toUpper();
    cv::data::Params p;
    // The binds must fit the fragment chosen for the mode. C looks up by the bill's key, the other
    // modes by the invoice number alone, with the second argument ignored.
    if (modo == QLatin1String("C"))
        p = {Param{QStringLiteral("FilialLancamento"), a.text(0).trimmed()}, Param{QStringLiteral("Controle"), a.text(1).trimmed()}};
    else
        p = {Param{QStringLiteral("NotaFiscal"), a.text(0).trimmed()}};
    // Only mode E restricts the search to a branch, so only its statement has this bind. The
    // branch is the caller's fourth argument, not the session's.
    if (modo == QLatin1String("E"))
        p.append(Param{QStringLiteral("FilialAtual"), a.text(3).trimmed()});
    // Only puts the statement in place. The true that follows says that the query was set, not
    // that an invoice was found; the caller learns that from the provider's rows.
    ctx.providers().setQuery(QLatin1String(sv::ProviderConsultaNota), sql, p);
    return true;
}

QVariant consultaCnh(CallContext &ctx, CallArgs &a)
{
    // The bill is found here by what is printed on it: branch of origin, series and number. The
    // rows give back FilialLancamento and Controle, the key the other methods ask for.
    ctx.providers().setQuery(QLatin1String(sv::ProviderConsultaCnh), u8s(cv::delivery::consulta::ConsultaCnh),
                             {Param{QStringLiteral("FilialOrigem"), a.text(0).trimmed()},
                              Param{QStringLiteral("Serie"), a.text(1).trimmed()},
                              Param{QStringLiteral("Conhecimento"), a.text(2).trimmed()}});
    return true;
}

// ConsultaRE(FilialLancamento, Controle): cancelled lists first, then by issue date and number,
// so the last row is the list that holds the bill now.
QVariant consultaRE(CallContext &ctx, CallArgs &a)
{
    // A bill that was never on a list still gets true, with no rows in the provider.
    ctx.providers().setQuery(QLatin1String(sv::ProviderConsultaRE), u8s(cv::delivery::consulta::ListasDoConhecimento),
                             {Param{QStringLiteral("FilialLancamento"), a.text(0).trimmed()},
                              Param{QStringLiteral("Controle"), a.text(1).trimmed()}});
    return true;
}

// ConsultaCnhAEmb(FilialLancamento, Controle): the boarding row unless written off ("BAIXADO").
QVariant consultaCnhAEmb(CallContext &ctx, CallArgs &a)
{
    ctx.providers().setQuery(QLatin1String(sv::ProviderConsultaCnhAEmb), u8s(cv::delivery::consulta::EmbarqueAEntregar),
                             {Param{QStringLiteral("FilialLancamento"), a.text(0).trimmed()},
                              Param{QStringLiteral("Controle"), a.text(1).trimmed()}});
    return true;
}

// ConsultaCnhEmbarque(FilialLancamento, Controle): true when no printed list holds the bill out
// for delivery: on each, an occurrence was posted through it that is solved or whose code does
// not hold loading back.
QVariant consultaCnhEmbarque(CallContext &ctx, CallArgs &a)
{
    // Answers from the database directly, without going through a provider, so here the returned
    // value is itself the result.
    return sv::conhecimentoLiberadoDoEmbarque(ctx.db(), a.text(0), a.text(1));
}

// DeletarRelacaoDeEntregaConhecimento(Filial, Serie, RelacaoDeEntrega, FilialLancamento,
// Controle [, var motivo]): only from a list of the session's branch awaiting printing.
QVariant deletarRelacaoDeEntregaConhecimento(CallContext &ctx, CallArgs &a)
{
    // The branch compared with the list's is the session's, so a caller cannot choose it through
    // an argument.
    return respostaDa(a, 5,
                      sv::deletaConhecimentoDaRE(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2), a.text(3),
                                                 a.text(4)),
                      "DeletarRelacaoDeEntregaConhecimento");
}

// DeletarRelacaoDeEntregaColeta(FilialLancamento, Controle [, var motivo]).
QVariant deletarRelacaoDeEntregaColeta(CallContext &ctx, CallArgs &a)
{
    return respostaDa(a, 2, sv::deletaColetaDaRE(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1)),
                      "DeletarRelacaoDeEntregaColeta");
}

// DisponibilizaConhecimentoParaEntrega(FilialLancamento, Controle [, var motivo]).
QVariant disponibilizaConhecimentoParaEntrega(CallContext &ctx, CallArgs &a)
{
    return respostaDa(a, 2, sv::disponibilizaConhecimento(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1)),
                      "DisponibilizaConhecimentoParaEntrega");
}

// ConcordaComMudancaDeRelacao(Tipo "C"/"L", FilialLancamento, Controle, Filial, Serie,
// RelacaoDeEntrega [, var motivo]): remembered for this login until its list is saved.
QVariant concordaComMudancaDeRelacao(CallContext &ctx, CallArgs &a)
{
    // Only the first letter counts, after trimming and raising the case, so " l" is L. Empty text
    // becomes '?', which concordaComMudanca refuses as an unknown type; taking the first character
    // of an empty string would be invalid.
    const QString tipo = a.text(0).trimmed().toUpper();
    return respostaDa(a, 6,
                      sv::concordaComMudanca(ctx.db(), cv::appserver::providerWriter(ctx), tipo.isEmpty() ? '?' : tipo.at(0).toLatin1(),
                                             a.text(1), a.text(2), a.text(3), a.text(4), a.text(5)),
                      "ConcordaComMudancaDeRelacao");
}

// DeletaRE(Filial, Serie, RelacaoDeEntrega [, var motivo]).
QVariant deletaRE(CallContext &ctx, CallArgs &a)
{
    return respostaDa(a, 3, sv::deletaRE(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2)), "DeletaRE");
}

// ExisteColeta(FilialOrigem, Coleta) on the general-data identity.
QVariant existeColeta(CallContext &ctx, CallArgs &a)
{
    // Answers whether at least one pickup has this branch of origin and number. These are the
    // visible numbers, not the FilialLancamento and Controle key used by the methods that change
    // lists.
    return ctx.db().scalar(u8s(cv::delivery::consulta::ExisteColeta),
                           {Param{QStringLiteral("FilialOrigem"), a.text(0).trimmed()}, Param{QStringLiteral("Coleta"), a.text(1).trimmed()}})
               .toInt()
           > 0;
}

void registraInclusaoNaRelacao(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    const QStringList telas = sv::telasQueMontamRE();
    // the occurrence screens and the customer-service centre read them too
    const QStringList leitores = telas + QStringList{QStringLiteral("Form_OcorrenciaCtrcVantorel"), QStringLiteral("Form_SAC"),
                                                      QStringLiteral("Form_OcorrenciaComNotaFiscalNovo"), QStringLiteral("Form_EstornoOcorrencia")};
    // the read-only menu row shares the screen's Form: writing asks an editable row
    const MethodRight grava = MethodRight::rule(QStringLiteral("delivery-list writer"), [telas](CallContext &ctx) {
        // Two tests in sequence: the user must have one of the screens that build lists, then the
        // right to write them. The screens are captured by copy, because the rule runs on each
        // call, long after this function has returned.
        if (!cv::appserver::hasMenuRight(ctx.db(), ctx.session().user().login, ctx.session().user().level, telas))
            throw RemoteError(QStringLiteral("denied"), u8s("O usuário atual não tem autorização para esta operação."));
        sv::exigeDireitoDeGravarRE(ctx.db(), cv::appserver::providerWriter(ctx));
    });
    auto &m = server.methods();
    // Lookups need no more than a menu row for one of the reading screens, so a user with
    // read-only access can still make them.
    m.add(operacional, QStringLiteral("ConsultaNota"), MethodRight::menu(leitores), consultaNota);
    m.add(operacional, QStringLiteral("ConsultaCnh"), MethodRight::menu(leitores), consultaCnh);
    m.add(operacional, QStringLiteral("ConsultaRE"), MethodRight::menu(leitores), consultaRE);
    m.add(operacional, QStringLiteral("ConsultaCnhAEmb"), MethodRight::menu(leitores), consultaCnhAEmb);
    m.add(operacional, QStringLiteral("ConsultaCnhEmbarque"), MethodRight::menu(leitores), consultaCnhEmbarque);
    // From here on the methods write, so they take the stricter rule. Agreeing to a move is among
    // them because it stores a row that a later save acts on.
    m.add(operacional, QStringLiteral("DeletarRelacaoDeEntregaConhecimento"), grava, deletarRelacaoDeEntregaConhecimento);
    m.add(operacional, QStringLiteral("DeletarRelacaoDeEntregaColeta"), grava, deletarRelacaoDeEntregaColeta);
    m.add(operacional, QStringLiteral("DisponibilizaConhecimentoParaEntrega"), grava, disponibilizaConhecimentoParaEntrega);
    m.add(operacional, QStringLiteral("ConcordaComMudancaDeRelacao"), grava, concordaComMudancaDeRelacao);
    m.add(operacional, QStringLiteral("DeletaRE"), grava, deletaRE);
    m.add(licenca, QStringLiteral("ExisteColeta"), MethodRight::menu(leitores), existeColeta);
    // Without a database service the methods are still registered, but there is nowhere to add the
    // providers and nothing to seed.
    if (!database)
        return;
    // Added under the same identity as the methods that set their queries; the names are shared
    // constants, so both sides refer to the same provider.
    for (const auto &def : {sv::providerDeConsultaNota(), sv::providerDeConsultaCnh(), sv::providerDeConsultaRE(),
                            sv::providerDeConsultaCnhAEmb()})
        database->providers(operacional).add(def);
    auto c = database->database().acquire();
    sv::semeiaInclusaoDeDemonstracao(*c);
}

} // namespace

CV_SERVER_MODULE(inclusao_na_relacao, registraInclusaoNaRelacao)
