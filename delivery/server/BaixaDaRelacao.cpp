/*
 * Writes a delivery list off, takes a write-off back, and serves the queries, pickup occurrences
 * and menu entry that go with them. The remote calls near the end turn their arguments into plain
 * values and the session into an AutorDaBaixa, then call baixaRelacaoDeEntrega or
 * estornaRelacaoDeEntrega. Both lock the list before judging its situation, and neither begins or
 * commits a transaction, so the caller's must cover the whole call. The write-off marks on the
 * list's items the delivery and collection dates it stored itself, and the reversal reads those
 * marks to pick the dates to undo.
 */
#include "delivery/server/BaixaDaRelacao.h"
#include "delivery/server/LancamentoDeOcorrencias.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billoflading/server/ServidorOperacoesPorNumero.h"
#include "billoflading/server/ServidorPorNumero.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/ConsultasDaBaixa.h"
#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "invoices/server/ServidorLancamento.h"
#include "pickups/Coleta.h"
#include "pickups/server/BaixaDeColeta.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/DateFormat.h"
#include "registers/server/MenuDoModulo.h"

#include <QMap>
#include <QSet>

namespace cv::delivery::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

QString sqlB(const char *t) { return QString::fromUtf8(t); }
Param pb(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
// An invalid date is bound as a null that still carries the date type. The reversal relies on
// this: pd("Data", {}) empties a date column.
Param pd(const char *nome, const QDateTime &v)
{
    return Param{QLatin1String(nome), v.isValid() ? QVariant(v) : QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime};
}
// Keeps an invalid date invalid, so that pd binds null for it instead of some midnight.
QDateTime meiaNoite(QDate d) { return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(); }

// Refusals leave by exception, so code after a failed check never runs and callers need no return
// value to test. The noreturn mark tells the compiler the same.
[[noreturn]] void recusaBaixa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("refused"), mensagem); }

// Text columns are trimmed here so that blank-padded database values compare equal to plain
// literals such as "EM ABERTO". The row must exist.
QString campoB(const data::DataPacket &p, int linha, const char *nome)
{
    return p.rows.at(linha).value(p.indexOf(QLatin1String(nome))).toString().trimmed();
}
QVariant valorB(const data::DataPacket &p, int linha, const char *nome)
{
    return p.rows.at(linha).value(p.indexOf(QLatin1String(nome)));
}

// The order Filial, Serie, RelacaoDeEntrega is a contract: chaveDeEmbarque, listaTravada,
// lancaPagamento and the pay lookups read these entries by position, not by name.
Params chaveDaLista(const QString &filial, const QString &serie, const QString &numero)
{
    return {pb("Filial", filial.trimmed()), pb("Serie", serie.trimmed()), pb("RelacaoDeEntrega", numero.trimmed())};
}
Params chaveDoItem(const QString &filialLancamento, const QString &controle)
{
    return {pb("FilialLancamento", filialLancamento.trimmed()), pb("Controle", controle.trimmed())};
}
// DesembarcaDaRE and EmbarcaNaRE name the list's number Numero.
Params chaveDeEmbarque(const Params &lista)
{
    // Takes the entries by position and renames just the third, so it works on the result of
    // chaveDaLista and not on a key built in another order.
    return {lista[0], lista[1], Param{QStringLiteral("Numero"), lista[2].value}};
}

// Case and outer blanks do not count, and two empty texts are equal. A list stored without an RPA
// holder therefore agrees with a request that sends none.
bool iguais(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The list of the session's branch, locked and read again; refused when missing.
data::DataPacket listaTravada(db::Connection &c, const AutorDaBaixa &autor, const Params &chave)
{
    // The branch is compared before the lock, so a request for another branch's list does not hold
    // up that branch's work.
    if (!iguais(chave[0].value.toString(), autor.filial))
        recusaBaixa(QString::fromUtf8("Relação de Entrega de outra Filial não pode ser Baixada ou Estornada"));
    // The lock comes before the read. Read first, two calls at once could both find the list
    // printed and both write it off; this way the second one reads what the first one left.
    db::lockRow(c, QStringLiteral("RelacaoDeEntrega"), chave);
    const data::DataPacket lista = c.query(sqlB(consulta::ListaParaBaixa), chave);
    if (lista.rows.isEmpty())
        recusaBaixa(QString::fromUtf8("Relação de Entrega não Encontrada"));
    return lista;
}

// A list counted in at least one receipt has been settled with its RPA holder: the write-off then
// posts no pay and the reversal is refused.
bool naReciboDeRPA(db::Connection &c, const Params &chave) { return c.scalar(sqlB(consulta::ReciboDaRE), chave).toInt() > 0; }

// Serves as text for messages and as the key of the sets and maps in the write-off. Both parts are
// trimmed so that padded values meet: "01 " and "000000009101" give "01-000000009101".
QString descricaoDoCtrc(const QString &filialLancamento, const QString &controle)
{
    return filialLancamento.trimmed() + u'-' + controle.trimmed();
}

// The pay of a written-off list, posted as one open movement of its RPA holder.
void lancaPagamento(db::Connection &c, const AutorDaBaixa &autor, const Params &chave, const data::DataPacket &lista,
                    const PagamentoDaRE &pagamento, QDate dataDaBaixa)
{
    // A zero or negative amount posts nothing at all, so a written-off list may have no movement;
    // the reversal then finds no rows and has none to delete.
    const double valor = pagamento.valor();
    if (valor <= 0)
        return;
    const QString filial = chave[0].value.toString();
    // The counter is kept per branch, and the number is padded with zeros to 12 places: 57 becomes
    // "000000000057".
    const QString lancamento = QStringLiteral("%1").arg(
        db::nextFreeNumber(c, QStringLiteral("MovimentoDeAutonomo.") + filial,
                           db::NumberedColumn{QStringLiteral("MovimentoDeAutonomo"), QStringLiteral("Lancamento"), 12,
                                              {pb("FilialLancamento", filial)}}),
        12, 10, QLatin1Char('0'));
    const Params movimento{pb("FilialLancamento", filial), pb("Lancamento", lancamento)};
    // The movement goes in before its credit line, which refers to it by FilialLancamento and
    // Lancamento. It carries the list's key, and its period runs from the list's emission to the
    // write-off date.
    c.exec(sqlB(consulta::InsereMovimentoDaRE),
           movimento + chave
               + Params{pb("Veiculo", campoB(lista, 0, "Placa")), pb("Periodo", campoB(lista, 0, "CodigoDoPeriodo")),
                        pb("Titular", campoB(lista, 0, "TitularRPA")),
                        pd("InicioDoPeriodo", valorB(lista, 0, "Emissao").toDateTime()),
                        pd("FimDoPeriodo", meiaNoite(dataDaBaixa))});
    // The line is posted under CodigoDaBaixaNaContaCorrente, the code estornaRelacaoDeEntrega
    // passes when it looks for the movements to take back, so both places must use the same one.
    // The note reads, for instance, "RELACAO DE ENTREGA REC 01-00000012".
    c.exec(sqlB(consulta::InsereCreditoDaRE),
           movimento
               + Params{pb("Codigo", QLatin1String(CodigoDaBaixaNaContaCorrente)), pd("DataDoLancamento", autor.agora),
                        Param{QStringLiteral("Credito"), valor, FieldType::Float},
                        pb("Observacao", QStringLiteral("RELACAO DE ENTREGA %1 %2-%3")
                                             .arg(chave[1].value.toString(), filial, chave[2].value.toString()))});
}

// One bill of the list as read at the start of an operation. Two dates must be kept apart:
// entregue is the bill's own delivery date, invalid when it has none, while entregaDaBaixa is the
// mark a write-off of this list left on the item, null when that write-off stored no date.
struct ConhecimentoDaLista {
    QString filialLancamento, controle, destinatario, setor;
    QDate emissao, entregue;
    bool comOcorrencia = false, pagaEntrega = false;
    QVariant entregaDaBaixa;
};

// Both dates pass through dataDaBaixaInformada, so a stored zero date comes out as invalid and the
// bill counts as not yet delivered. The result is a snapshot; later updates do not show in it.
QList<ConhecimentoDaLista> conhecimentosDaLista(db::Connection &c, const Params &chave)
{
    const data::DataPacket p = c.query(sqlB(consulta::ConhecimentosParaBaixa), chave);
    QList<ConhecimentoDaLista> out;
    for (int i = 0; i < p.rows.size(); ++i)
        out.append({campoB(p, i, "FilialLancamento"), campoB(p, i, "Controle"), campoB(p, i, "CnpjDestinatario"),
                    campoB(p, i, "ChaveDoSetor"), dataDaBaixaInformada(valorB(p, i, "DataDeEmissao")),
                    dataDaBaixaInformada(valorB(p, i, "DataDeEntrega")), valorB(p, i, "Ocorrencias").toInt() > 0,
                    valorB(p, i, "PagaEntrega").toInt() > 0, valorB(p, i, "DataDeEntregaDaBaixa")});
    return out;
}

} // namespace

// This list guards the three remote methods and is part of the write right of the pickup
// occurrences, so a screen added here gains all of them.
QStringList telasDaBaixa() { return {QStringLiteral("Form_BaixaRelacaoDeEntregaNovo")}; }

// 30 December 1899 is day zero of OLE dates, which is how an empty date field can arrive. It is
// turned into an invalid QDate so that callers need to test isValid() and nothing else.
QDate dataDaBaixaInformada(const QVariant &v)
{
    const QDate d = billoflading::server::dataDoArgumento(v);
    return d == QDate(1899, 12, 30) ? QDate() : d;
}

// A packet without the bill's key or the delivery date column is refused even when it has no rows.
// Otherwise missing columns would look like dates left blank, and the bills would go back to the
// deposit undelivered.
QList<NotaDaBaixa> notasDoPacote(const data::DataPacket &pacote)
{
    QList<NotaDaBaixa> notas;
    const int fl = pacote.indexOf(QStringLiteral("FilialLancamento")), ct = pacote.indexOf(QStringLiteral("Controle"));
    // NotaFiscal may be missing, in which case the invoice number is left empty; DataDeEntrega may
    // not.
    const int nf = pacote.indexOf(QStringLiteral("NotaFiscal")), de = pacote.indexOf(QStringLiteral("DataDeEntrega"));
    if (fl < 0 || ct < 0 || de < 0)
        recusaBaixa(QString::fromUtf8("Notas da Relação de Entrega incompletas"));
    for (const data::Row &r : pacote.rows)
        notas.append({r.value(fl).toString().trimmed(), r.value(ct).toString().trimmed(),
                      nf < 0 ? QString() : r.value(nf).toString().trimmed(), dataDaBaixaInformada(r.value(de))});
    return notas;
}

// The rules chosen for the write-off:
// - the list of the session's branch, locked and read again, must be "DOCUMENTO IMPRESSO", and
//   the vehicle, pay table, driver, owner and RPA holder sent must be the stored ones;
// - the date is present and not after the server's date;
// - a bill with an occurrence through the list is not delivered and waits at the list's branch
//   again; one delivered earlier keeps its date; otherwise the latest date of its invoices,
//   between the bill's emission and today, is stored through gravaDataDeEntrega and the bill
//   leaves the deposit ("BAIXADO"); a bill without a date waits at the branch again;
// - the pickups without an occurrence through the list that are still open are collected on
//   the write-off date;
// - the list is "BAIXADA" with the date, the session's user and its totals;
// - the RPA holder of a list with a pay table, no freight contract and in no receipt gets one
//   open movement with the list's pay (nothing for a zero value).
void baixaRelacaoDeEntrega(db::Connection &c, const AutorDaBaixa &autor, const PedidoDeBaixa &p)
{
    // The key is trimmed once here, and the statements below that touch the list reuse it.
    const Params chave = chaveDaLista(p.filial, p.serie, p.numero);
    const data::DataPacket lista = listaTravada(c, autor, chave);
    const QString situacao = campoB(lista, 0, "Situacao");
    // A list already written off gets its own message; the next test refuses every situation other
    // than DocumentoImpresso and names it.
    if (situacaoDaRE(situacao) == SituacaoDaRE::Baixada)
        recusaBaixa(QString::fromUtf8("Relação de Entrega já foi Baixada!"));
    if (situacaoDaRE(situacao) != SituacaoDaRE::DocumentoImpresso)
        recusaBaixa(QString::fromUtf8("Relação de Entrega %1 não pode ser Baixada").arg(situacao));
    // Compares what the screen showed with what is stored now, as the list may have been changed
    // since it was searched. The pay depends on the table and the holder, so going on with stale
    // values could pay on terms the user did not see. The first difference stops the write-off.
    const struct { const char *coluna; QString enviado; const char *nome; } conferidos[] = {
        {"Placa", p.placa, "Placa"}, {"CodigoTabelaPagto", p.tabela, "Tabela de Pagamento"}, {"Motorista", p.motorista, "Motorista"},
        {"Proprietario", p.proprietario, "Proprietário"}, {"TitularRPA", p.titular, "Titular do RPA"}};
    for (const auto &k : conferidos)
        if (!iguais(campoB(lista, 0, k.coluna), k.enviado))
            recusaBaixa(QString::fromUtf8("%1 da Relação de Entrega foi alterado(a); pesquise a Relação de Entrega novamente")
                            .arg(QString::fromUtf8(k.nome)));
    // Today is taken from the instant held in autor, not from a fresh clock reading, so a call
    // that runs past midnight judges its dates by a single day.
    const QDate hoje = autor.agora.date();
    if (!p.data.isValid())
        recusaBaixa(QString::fromUtf8("Informe a Data da Baixa"));
    // The write-off date may be today or earlier. It is also the date given to the pickups below
    // and the end of the pay period.
    if (p.data > hoje)
        recusaBaixa(QString::fromUtf8("Você esta Tentando Lançar uma Data Entrega que é Maior que a Data de Hoje"));

    // the latest date typed for each bill; rows of bills not on the list are refused
    const QList<ConhecimentoDaLista> conhecimentos = conhecimentosDaLista(c, chave);
    // Holds the bills by the same text key the typed rows are turned into, so membership is one
    // lookup for each row.
    QSet<QString> daLista;
    for (const ConhecimentoDaLista &k : conhecimentos)
        daLista.insert(descricaoDoCtrc(k.filialLancamento, k.controle));
    // datas keeps the latest valid date of a bill, and primeiraNota the invoice number of the
    // bill's first row. A bill whose rows are all blank has no entry in datas, and that is how the
    // loop below tells it was not delivered.
    QMap<QString, QDate> datas;
    QMap<QString, QString> primeiraNota;
    for (const NotaDaBaixa &n : p.notas) {
        const QString ctrc = descricaoDoCtrc(n.filialLancamento, n.controle);
        if (!daLista.contains(ctrc))
            recusaBaixa(QString::fromUtf8("Conhecimento %1 não está nesta Relação de Entrega").arg(ctrc));
        if (!primeiraNota.contains(ctrc))
            primeiraNota.insert(ctrc, n.notaFiscal);
        // Rows may come in any order: invoices dated the 3rd, blank and the 5th leave the 5th, and
        // so do the 5th, blank and the 3rd.
        if (n.dataDeEntrega.isValid() && (!datas.contains(ctrc) || datas.value(ctrc) < n.dataDeEntrega))
            datas.insert(ctrc, n.dataDeEntrega);
    }

    // The same list under the parameter names of the boarding statements; chave itself stays in
    // use for the statements on the list and its items.
    const Params embarque = chaveDeEmbarque(chave);
    PagamentoDaRE pagamento;
    QSet<QString> consignatarios;
    // Settles the bills one by one and gathers on the way what the pay needs. A bill refused
    // midway throws after earlier bills were already written, so the whole call has to be undone
    // together.
    for (const ConhecimentoDaLista &k : conhecimentos) {
        const QString ctrc = descricaoDoCtrc(k.filialLancamento, k.controle);
        const Params item = chaveDoItem(k.filialLancamento, k.controle);
        bool entregue = false;
        // The order of these cases decides. An occurrence comes first, so a date typed for such a
        // bill is not stored, and an earlier delivery comes before a typed date, so it is not
        // overwritten.
        if (k.comOcorrencia) {
            c.exec(sqlB(consulta::DesembarcaDaRE), embarque + item);
        } else if (k.entregue.isValid()) {
            // No mark is written on the item here: the date was not set by this write-off, and
            // without a mark the reversal leaves it in place.
            entregue = true;
            c.exec(sqlB(consulta::EmbarqueBaixado), embarque + item);
        } else if (datas.contains(ctrc)) {
            const QDate data = datas.value(ctrc);
            // Both ends are allowed: with emission on the 10th and today the 13th, the 10th to the
            // 13th pass. A bill without an emission date has just the upper limit.
            if (data > hoje || (k.emissao.isValid() && data < k.emissao))
                recusaBaixa(QString::fromUtf8("Data de Entrega %1 do Conhecimento %2 deve estar entre a Emissão (%3) e a Data de Hoje (%4)")
                                .arg(text::dateToStr(data), ctrc, text::dateToStr(k.emissao), text::dateToStr(hoje)));
            // a stored zero date is no delivery
            c.exec(QStringLiteral("Update CONHECIMENTO set DataDeEntrega=NULL where FilialLancamento=:FilialLancamento and "
                                  "Controle=:Controle and DataDeEntrega<:Limite"),
                   item + Params{pd("Limite", QDateTime(QDate(1900, 1, 1), QTime(0, 0)))});
            // The date goes through the bill's own operation, with the session's user and branch,
            // so that estornaDataDeEntrega can take it back later.
            billoflading::server::gravaDataDeEntrega(
                c, {k.filialLancamento, k.controle, data, primeiraNota.value(ctrc), autor.login, autor.filial, autor.agora});
            c.exec(sqlB(consulta::EmbarqueBaixado), embarque + item);
            // This mark tells the reversal that the date came from this write-off. Without it the
            // list would reopen while the bill stayed delivered.
            c.exec(sqlB(consulta::EntregaDaBaixaNoItem), chave + item + Params{pd("Data", meiaNoite(data))});
            entregue = true;
        } else {
            c.exec(sqlB(consulta::DesembarcaDaRE), embarque + item);
        }
        // Pay covers delivered bills and also those flagged pagaEntrega, which count even when
        // nothing was delivered.
        if (entregue || k.pagaEntrega) {
            // Pay counts consignees, not bills: two bills for the same CNPJ are one entry in the
            // set. A bill without a CNPJ adds none.
            if (!k.destinatario.isEmpty())
                consignatarios.insert(k.destinatario);
            // The highest sector supplement wins and they are not added up: sectors at 10 and 25
            // leave 25. The lookup uses the list's branch, not the branch that posted the bill.
            if (!k.setor.isEmpty())
                pagamento.maiorAdicional = std::max(
                    pagamento.maiorAdicional,
                    c.scalar(sqlB(consulta::AdicionalDoSetor), {chave[0], pb("ChaveDoSetor", k.setor)}).toDouble());
        }
    }
    pagamento.consignatarios = int(consignatarios.size());

    const data::DataPacket coletas = c.query(sqlB(consulta::ColetasParaBaixa), chave);
    const pickups::server::AutorDoMovimento autorDaColeta{autor.filial, autor.login, autor.agora};
    for (int i = 0; i < coletas.rows.size(); ++i) {
        // The pickup was not made on this trip, so it stays as it is and gets no mark.
        if (valorB(coletas, i, "Ocorrencias").toInt() > 0)
            continue;
        // A situation text that is not recognised is skipped just like one that may not be
        // collected, so neither stops the write-off. A pickup collected earlier is thus left alone
        // and unmarked.
        const auto s = pickups::situacaoDaColeta(campoB(coletas, i, "SituacaoDaColeta"));
        if (!s || !pickups::podeBaixar(*s))
            continue;
        const QString fl = campoB(coletas, i, "FilialLancamento"), ct = campoB(coletas, i, "Controle");
        // Collecting goes first and the mark on the list's item follows. Both use the write-off
        // date, since no separate date is sent for pickups.
        pickups::server::movimentaColeta(c, autorDaColeta, fl, ct, {pickups::MovimentoDeColeta::Baixa, p.data, {}});
        c.exec(sqlB(consulta::ColetaDaBaixaNoItem), chave + chaveDoItem(fl, ct) + Params{pd("Data", meiaNoite(p.data))});
    }

    // Read on the same connection after the bills and pickups were settled, so the query sees
    // their new state. It has to return a row, as row 0 is read directly.
    const data::DataPacket totais = c.query(sqlB(consulta::TotaisDaBaixa), chave);
    const auto total = [&](const char *n) { return valorB(totais, 0, n); };
    // Closing the list comes after the bills and pickups, so a list marked written off has had its
    // items settled. Totals that come back null are stored as 0 by the conversions.
    c.exec(sqlB(consulta::FechaABaixa),
           chave + Params{pd("DataDaBaixa", meiaNoite(p.data)), pb("Usuario", autor.login.trimmed()),
                          Param{QStringLiteral("CtrcNotas"), total("CtrcNotas").toInt(), FieldType::Integer},
                          Param{QStringLiteral("Entregas"), total("Entregas").toInt(), FieldType::Integer},
                          Param{QStringLiteral("Volumes"), total("Volumes").toInt(), FieldType::Integer},
                          Param{QStringLiteral("Peso"), total("Peso").toDouble(), FieldType::Float},
                          Param{QStringLiteral("ValorDaNota"), total("ValorDaNota").toDouble(), FieldType::Float},
                          Param{QStringLiteral("Frete"), total("Frete").toDouble(), FieldType::Float}});

    // a contracted list is paid by its contract, a list in a receipt was paid already
    if (campoB(lista, 0, "TitularRPA").isEmpty() || campoB(lista, 0, "CodigoTabelaPagto").isEmpty()
        || !campoB(lista, 0, "FilialContrato").isEmpty() || naReciboDeRPA(c, chave))
        return;
    // The pay table is looked up under the list's own branch, as the same code may exist in
    // several branches.
    const data::DataPacket tabela =
        c.query(sqlB(consulta::TabelaDaBaixa), {chave[0], pb("Codigo", campoB(lista, 0, "CodigoTabelaPagto"))});
    // A pay table that no longer exists does not undo the write-off: the list stays closed and no
    // pay is posted.
    if (tabela.rows.isEmpty())
        return;
    // The table's rates join the consignee count and the supplement gathered in the loop over the
    // bills; valor() turns them into one amount in lancaPagamento.
    pagamento.diaria = valorB(tabela, 0, "Diaria").toDouble();
    pagamento.ajudantes = valorB(tabela, 0, "Ajudantes").toDouble();
    pagamento.valorPorEntrega = valorB(tabela, 0, "ValorPorEntrega").toDouble();
    lancaPagamento(c, autor, chave, lista, pagamento, p.data);
}

// The rules chosen for the reversal: the list of the session's branch must be "BAIXADA"; its
// pay movement still open and the list in no receipt; none of its bills gone since onto another
// list or a manifest. Then the delivery dates and the collections this write-off wrote are taken
// back through the bills' and pickups' own operations, the bills it delivered or left without a
// date are "EM ENTREGA" on it again (those with an occurrence through it keep their state), the
// pay movement goes and the list is "DOCUMENTO IMPRESSO" again without its totals.
void estornaRelacaoDeEntrega(db::Connection &c, const AutorDaBaixa &autor, const QString &filial, const QString &serie,
                             const QString &numero)
{
    const Params chave = chaveDaLista(filial, serie, numero);
    const data::DataPacket lista = listaTravada(c, autor, chave);
    // The situation is judged on the row read under the lock, so a second reversal of the same
    // list finds it reopened and is refused.
    if (situacaoDaRE(campoB(lista, 0, "Situacao")) != SituacaoDaRE::Baixada)
        recusaBaixa(QString::fromUtf8("Esta Relação de Entrega ainda não foi Baixada!"));
    // Once a receipt includes the list, its pay has been handed over, and deleting the movement
    // would leave the receipt without its basis.
    if (naReciboDeRPA(c, chave))
        recusaBaixa(QString::fromUtf8("Relação de Entrega já consta em Recibo de RPA!"));
    // Read now and kept: the rows are checked here, before anything is changed, and used again at
    // the end to delete the movements.
    const data::DataPacket movimentos =
        c.query(sqlB(consulta::MovimentosDaBaixa), chave + Params{pb("Codigo", QLatin1String(CodigoDaBaixaNaContaCorrente))});
    // One movement in another state than "EM ABERTO" is enough to stop the reversal, and the
    // message names it.
    for (int i = 0; i < movimentos.rows.size(); ++i)
        if (campoB(movimentos, i, "Situacao") != QLatin1String("EM ABERTO"))
            recusaBaixa(QString::fromUtf8("O Lançamento %1 da Conta Corrente desta Relação de Entrega está %2 e não pode ser estornado")
                            .arg(campoB(movimentos, i, "Lancamento"), campoB(movimentos, i, "Situacao")));

    // Taken before anything is undone, so entregaDaBaixa still holds the marks when the second
    // loop needs them.
    const QList<ConhecimentoDaLista> conhecimentos = conhecimentosDaLista(c, chave);
    // This pass just checks and the next one writes, so a bill that has moved on is found before
    // the first bill is changed.
    for (const ConhecimentoDaLista &k : conhecimentos) {
        // A bill with an occurrence went back to the deposit at the write-off and may rightly be
        // on a later list, so it does not block the reversal.
        if (k.comOcorrencia)
            continue;
        const Params item = chaveDoItem(k.filialLancamento, k.controle);
        const QString ctrc = descricaoDoCtrc(k.filialLancamento, k.controle);
        const data::DataPacket outra = c.query(sqlB(consulta::OutrasListasDoConhecimento), item + chave);
        if (!outra.rows.isEmpty())
            recusaBaixa(QString::fromUtf8("Conhecimento %1 já está na Relação de Entrega %2 %3-%4")
                            .arg(ctrc, campoB(outra, 0, "Serie"), campoB(outra, 0, "Filial"), campoB(outra, 0, "RelacaoDeEntrega")));
        // A bill without a boarding row has no place to be compared with, so it passes the check.
        const data::DataPacket emb = c.query(sqlB(consulta::EmbarqueDoConhecimento), item);
        if (emb.rows.isEmpty())
            continue;
        const QString situacao = campoB(emb, 0, "Situacao");
        // An empty number means the bill stands on no list or manifest. Otherwise branch, series
        // and number must all match: a bill standing on REC 01-00000015 blocks the reversal of REC
        // 01-00000012.
        const bool outraLista = !campoB(emb, 0, "Numero").isEmpty()
            && !(iguais(campoB(emb, 0, "Filial"), filial) && iguais(campoB(emb, 0, "Serie"), serie)
                 && iguais(campoB(emb, 0, "Numero"), numero));
        // The two situations refuse the reversal even when the row has no number, or still bears
        // this list's number. In the message, the part naming the document is left out when the
        // number is empty.
        if (situacao == QLatin1String("EM VIAGEM") || situacao == QLatin1String("AGUARDANDO EMBARQUE") || outraLista)
            recusaBaixa(QString::fromUtf8("Conhecimento %1 está %2%3 e a Relação de Entrega não pode ser estornada")
                            .arg(ctrc, situacao,
                                 campoB(emb, 0, "Numero").isEmpty()
                                     ? QString()
                                     : QStringLiteral(" em %1 %2-%3").arg(campoB(emb, 0, "Serie"), campoB(emb, 0, "Filial"),
                                                                            campoB(emb, 0, "Numero"))));
    }

    // The user, branch and instant are the same for all the bills of one reversal.
    const billoflading::server::QuemAltera quem{autor.login, autor.filial, autor.agora};
    const Params embarque = chaveDeEmbarque(chave);
    // The writing pass. It skips the same bills as the check above, and the two conditions must
    // stay alike, or a bill could be changed without having been checked.
    for (const ConhecimentoDaLista &k : conhecimentos) {
        if (k.comOcorrencia)
            continue;
        const Params item = chaveDoItem(k.filialLancamento, k.controle);
        // A bill delivered before this list was written off has no mark: its delivery date stays,
        // yet it is put back on the list below like the others.
        if (!k.entregaDaBaixa.isNull()) {
            billoflading::server::estornaDataDeEntrega(c, k.filialLancamento, k.controle, quem);
            // The mark is emptied along with the date. Left behind, it would make a later reversal
            // take back a date that the next write-off had merely found.
            c.exec(sqlB(consulta::EntregaDaBaixaNoItem), chave + item + Params{pd("Data", {})});
        }
        // Runs for delivered and undelivered bills alike, as the write-off took both off the
        // list's boarding.
        c.exec(sqlB(consulta::EmbarcaNaRE), embarque + item);
    }

    const data::DataPacket coletas = c.query(sqlB(consulta::ColetasParaBaixa), chave);
    const pickups::server::AutorDoMovimento autorDaColeta{autor.filial, autor.login, autor.agora};
    for (int i = 0; i < coletas.rows.size(); ++i) {
        // The mark alone decides here: pickups that the write-off skipped, because of an
        // occurrence or their situation, have none and are not touched.
        if (valorB(coletas, i, "DataDaColetaDaBaixa").isNull())
            continue;
        const QString fl = campoB(coletas, i, "FilialLancamento"), ct = campoB(coletas, i, "Controle");
        // The reversal sends no date. The mark on the item is emptied right after, for the same
        // reason as with the bills.
        pickups::server::movimentaColeta(c, autorDaColeta, fl, ct, {pickups::MovimentoDeColeta::Estorno, {}, {}});
        c.exec(sqlB(consulta::ColetaDaBaixaNoItem), chave + chaveDoItem(fl, ct) + Params{pd("Data", {})});
    }

    // Uses the rows read and checked at the start. The loop copes with no movement, as when the
    // pay was zero or the list was contracted.
    for (int i = 0; i < movimentos.rows.size(); ++i) {
        const Params movimento{pb("FilialLancamento", campoB(movimentos, i, "FilialLancamento")),
                               pb("Lancamento", campoB(movimentos, i, "Lancamento"))};
        // Lines first, then the movement, so that no line is left pointing at a deleted one.
        c.exec(sqlB(consulta::ApagaItensDoMovimento), movimento);
        c.exec(sqlB(consulta::ApagaMovimento), movimento);
    }
    // Reopening the list is the last step, after its items and pay have been taken back.
    c.exec(sqlB(consulta::ReabreARE), chave);
}

// Serves lists with their invoices and pickups. The definition sets no statement for the list
// itself: consultaREBaixa gives the session one first, so that call has to come before the data is
// fetched.
db::ProviderDef providerDeConsultaREBaixa()
{
    // Ties the invoice and pickup rows to their list by the whole key. By number alone, lists of
    // different branches or series would share rows.
    const QList<db::DetailDef::Link> ligacao{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                             {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                             {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RelacaoDeEntrega")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaREBaixa);
    def.readOnly = true;
    // The two names are used both to define the details and to label their fields below, so a
    // constant keeps them from drifting apart.
    constexpr auto NF = "SQLDataSet_ConsultaREBaixaNF";
    constexpr auto Col = "SQLDataSet_ConsultaREBaixaCol";
    def.details = {db::DetailDef{QLatin1String(NF), sqlB(consulta::NotasDaREBaixa), ligacao, {}},
                   db::DetailDef{QLatin1String(Col), sqlB(consulta::ColetasDaREBaixa), ligacao, {}}};
    using T = FieldType;
    // Fields declared with nullptr belong to the list itself, the others to the detail whose name
    // is passed. Texts are given with a width and other fields with a type, so a column added to
    // one of the queries has to be added here too.
    def.servedShape =
        db::servedFields(nullptr, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}}, {{"Emissao", T::DateTime}})
        + db::servedFields(nullptr,
                           {{"Placa", 10}, {"Situacao", 30}, {"Nome", 60}, {"Motorista", 20}, {"Proprietario", 20},
                            {"CodigoTabelaPagto", 3}, {"TitularRPA", 20}})
        + db::servedFields(NF, {}, {{"DataDeEntrega", T::DateTime}, {"DataDaOcorrencia", T::DateTime}})
        + db::servedFields(NF, {{"SituacaoDaOcorrencia", 25}, {"Descricao", 100}, {"NotaFiscal", 12}, {"SerieDaNota", 12}},
                           {{"Volumes", T::Integer}, {"Peso", T::Float}, {"ValorDaNota", T::Float}})
        + db::servedFields(NF, {{"RazaoSocial", 60}}, {{"DataDeEmissao", T::DateTime}, {"DataDeEntregaApoio", T::DateTime}})
        + db::servedFields(NF, {{"FilialLancamento", 2}, {"Controle", 12}, {"SituacaoDaImpressaoDoCtrc", 20}})
        + db::servedFields(Col,
                           {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"FilialLancamento", 2}, {"Controle", 12},
                            {"FilialOrigem", 2}, {"Coleta", 8}, {"CnpjRemetente", 20}},
                           {{"Peso", T::Float}, {"Volumes", T::Float}})
        + db::servedFields(Col, {{"SituacaoImpressao", 20}, {"SituacaoDaColeta", 60}, {"Remetente", 60}, {"Solucionada", 3},
                                 {"Descricao", 100}});
    return def;
}

// Pickup occurrences as the screens append them: Lancamento from the posting branch's counter
// and each history line's Linha under its occurrence, whatever the workstation sent; the branch
// and the user are the session's. An occurrence posted through a list ties the pickup to it in
// COLETAOCORRENCIARE, so the list's printouts and write-off leave the pickup out.
db::ProviderDef providerDeColOco()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderColOco);
    def.sql = sqlB(consulta::OcorrenciasDeColeta);
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_ColOcoHst"), sqlB(consulta::HistoricoDaOcorrenciaDeColeta),
                                 {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")}},
                                 {}}};
    // Lancamento draws on a counter for each Filial, while Linha names no counter, as it is
    // numbered under its occurrence.
    def.numbered = {
        {QStringLiteral("Lancamento"), QStringLiteral("ColetaOcorrencia.Lancamento"), QStringLiteral("Filial"), false, true},
        {QStringLiteral("Linha"), {}, {}, true},
    };
    def.stamped = {{QStringLiteral("Filial"), db::StampedField::From::Branch},
                   {QStringLiteral("Usuario"), db::StampedField::From::Login}};
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    // Both the write-off screen and the occurrence screen may post through this provider; the
    // rules in regraDaOcorrenciaDeColeta apply whichever of them sends the row.
    def.writeMenu = telasDaBaixa() + QStringList{QLatin1String(TelaDeLancamento)};
    return def;
}

// Checks the rows written through the pickup occurrence provider and ties them to a list. The hook
// returns an empty text to let a row pass and a message to refuse it.
db::TableRule regraDaOcorrenciaDeColeta()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ColetaOcorrencia"), QStringLiteral("ColetaOcorrenciaHst")};
    regra.writers = {QLatin1String(ProviderColOco)};
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v,
                      const db::ProviderWriter &w) -> QString {
        // solving and reversing occurrences have their own operations
        if (kind != UpdateKind::Insert)
            return QString::fromUtf8("Ocorrência de Coleta lançada não pode ser alterada ou excluída aqui");
        // History lines need no more than the insert test above; the checks that follow read
        // columns of the occurrence itself.
        if (tabela.compare(QLatin1String("ColetaOcorrencia"), Qt::CaseInsensitive) != 0)
            return {};
        // Finds a value by column name whatever its case. A column that was not sent gives an
        // empty text, the same as a blank one, so the checks below treat both alike.
        const auto valor = [&](const char *n) {
            for (const Param &p : v)
                if (p.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                    return p.value.toString().trimmed();
            return QString();
        };
        // The pickup's key, checked for existence here and reused for the list test and the link.
        const Params coleta = chaveDoItem(valor("FilialLancamento"), valor("Controle"));
        if (c.scalar(QStringLiteral("Select Count(*) from Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                     coleta).toInt() == 0)
            return QString::fromUtf8("Coleta não encontrada");
        if (c.scalar(QStringLiteral("Select Count(*) from Ocorrencia where SerieDaOcorrencia=:S and CodigoDaOcorrencia=:C"),
                     {pb("S", valor("SerieDaOcorrencia")), pb("C", valor("CodigoDaOcorrencia"))}).toInt() == 0)
            return QString::fromUtf8("Ocorrência %1-%2 não Cadastrada").arg(valor("SerieDaOcorrencia"), valor("CodigoDaOcorrencia"));
        // Without a list number the occurrence belongs to no list: the rest is handed to another
        // function, whose answer becomes the answer of this rule. The pickup and the code have
        // been checked by then.
        if (valor("RelacaoDeEntrega").isEmpty())
            return lancaOcorrenciaDeColetaSemLista(c, v, w);
        // The list's branch comes from FilialRE, because Filial is the branch that posts the
        // occurrence.
        const Params lista = chaveDaLista(valor("FilialRE"), valor("Serie"), valor("RelacaoDeEntrega"));
        // Stops the user of one branch from taking a pickup off another branch's list by posting
        // an occurrence on it.
        if (!iguais(valor("FilialRE"), w.branch))
            return QString::fromUtf8("Relação de Entrega de outra Filial");
        if (c.scalar(sqlB(consulta::ColetaDaRE), lista + coleta).toInt() == 0)
            return QString::fromUtf8("Coleta %1 não está na Relação de Entrega %2").arg(descricaoDoCtrc(valor("FilialLancamento"), valor("Controle")),
                                                                                       valor("RelacaoDeEntrega"));
        // Reached after the pickup was found on the list, so no link is made to a list that does
        // not hold it.
        c.exec(sqlB(consulta::LigacaoDaColetaNaRE), coleta + lista);
        return {};
    };
    return regra;
}

// Adds the menu entry to every database and sample data to a demo one. It may run at each start:
// the sample list is added once, guarded by its first bill.
void semeiaBaixaDeDemonstracao(db::Connection &c)
{
    // One transaction covers the menu and the sample rows, so the early exits below must commit
    // before they return or the menu entry would be lost.
    db::Transaction tx(c);
    registers::server::SemeiaMenuOperacional(c, {
        {"1788", "1780", "Baixar/Estornar Relação de Entrega", "178.008", "Form_BaixaRelacaoDeEntregaNovo"},
    });
    // A real database gets the menu entry and nothing else.
    if (!db::isDemoDatabase(c)) {
        tx.commit();
        return;
    }
    // the re-scheduling code the screen posts
    db::insertIfMissing(c, QStringLiteral("Ocorrencia"), {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia")},
                        {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("Descricao"),
                         QStringLiteral("Ambiente"), QStringLiteral("PagarEntrega"), QStringLiteral("RestringirCarregamento")},
                        {QStringLiteral("001"), QStringLiteral("20"), QStringLiteral("COLETA REAGENDADA"), QStringLiteral("COLETA"),
                         QStringLiteral("NAO"), QStringLiteral("NAO")});
    // the truck's pay table: daily rate, helpers and value per delivery
    db::insertIfMissing(c, QStringLiteral("TabelaPagamentoAutonomos"), {QStringLiteral("Filial"), QStringLiteral("Codigo")},
                        {QStringLiteral("Filial"), QStringLiteral("Codigo"), QStringLiteral("TipoDeVeiculo"), QStringLiteral("Descricao"),
                         QStringLiteral("Diaria"), QStringLiteral("Ajudantes"), QStringLiteral("ValorPorEntrega")},
                        {QStringLiteral("01"), QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("DIARIA CAMINHAO TRUCK"),
                         180.0, 40.0, 12.5});
    const auto l = [](const char *t) { return QLatin1String(t); };
    const QString remetente = QStringLiteral("61.234.567/0001-17"), destinatario = QStringLiteral("33.445.566/0001-86");
    // a printed list of two printed bills and an open pickup, once
    if (c.scalar(QStringLiteral("Select Count(*) from RelacaoDeEntregaConhecimento where FilialLancamento='01' and "
                                "Controle='000000009101'")).toInt() > 0) {
        // The sample list is there already, but the menu, the occurrence code and the pay table
        // above may just have been added, so the work is still committed.
        tx.commit();
        return;
    }
    const QDate hoje = QDate::currentDate();
    // The number comes from the counter of branch 01 and series REC, padded to 8 places: 7 becomes
    // "00000007".
    const QString numero = QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("RelacaoDeEntrega.01.REC")), 8, 10, QLatin1Char('0'));
    // Emitted yesterday and already "DOCUMENTO IMPRESSO", the situation the write-off asks for. It
    // names an RPA holder and pay table 002 and sets no contract, so writing it off can post pay.
    c.exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, "
                          "TitularRPA, CodigoTabelaPagto, TipoDeVeiculo, Situacao, Usuario, Descricao, NomeDoMotorista) values ('01', "
                          "'REC', :N, :E, 'BRA2E19', '123.456.789-09', '11.444.777/0001-61', '123.456.789-09', '002', '003', "
                          "'DOCUMENTO IMPRESSO', 'MASTER', 'CAMINHAO TRUCK', 'ANTONIO PEREIRA')"),
           {pb("N", numero), pd("E", meiaNoite(hoje.addDays(-1)))});
    // A bill's control number, how many invoices it has and its total value.
    struct Demo { const char *controle; int notas; double valor; };
    // Both bills go to the same consignee, so delivering both counts as one delivery in the pay.
    for (const Demo &d : {Demo{"000000009101", 2, 1250.0}, Demo{"000000009102", 1, 830.4}}) {
        const Params k = chaveDoItem(l("01"), l(d.controle));
        // Emitted three days ago, which leaves room for delivery dates from then until today.
        // Volumes are two for each invoice: 4 for the first bill and 2 for the second.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                              "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteTotal, Volumes, Usuario, "
                              "SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, '01', '01', "
                              "'01', 'MINUTA', :Numero, :Emissao, :Emissao, :Remetente, :Destinatario, :Remetente, 'CIF', 80, :Valor, "
                              "95.3, :Volumes, 'MASTER', 'FRETE CALCULADO', 'DOCUMENTO IMPRESSO')"),
               k + Params{pb("Numero", l(d.controle).right(8)), pd("Emissao", QDateTime(hoje.addDays(-3), QTime(9, 0))),
                          pb("Remetente", remetente), pb("Destinatario", destinatario),
                          Param{QStringLiteral("Valor"), d.valor, FieldType::Float}, pb("Volumes", d.notas * 2)});
        // Invoice numbers join the last four digits of the control number and a two-digit count:
        // 910101 and 910102 for the first bill, 910201 for the second. The bill's value is split
        // evenly, 1250 into two of 625.
        for (int i = 1; i <= d.notas; ++i)
            c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                  "Servico, Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, :Cnpj, :Nota, '1', '01', "
                                  "2, 40, :Valor)"),
                   k + Params{pb("Cnpj", remetente), pb("Nota", QStringLiteral("%1%2").arg(l(d.controle).right(4)).arg(i, 2, 10, QLatin1Char('0'))),
                              Param{QStringLiteral("Valor"), d.valor / d.notas, FieldType::Float}});
        // The boarding row must name the same list as the item row added next, since the write-off
        // and the reversal work on both.
        c.exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, "
                              "Situacao, Filial, Serie, Numero) values ('01', :FilialLancamento, :Controle, '01', '01', 'EM ENTREGA', "
                              "'01', 'REC', :Numero)"),
               k + Params{pb("Numero", numero)});
        c.exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, "
                              "FilialOrigem, SerieDoConhecimento, Conhecimento) values ('01', 'REC', :N, :FilialLancamento, :Controle, "
                              "'01', 'MINUTA', :Numero)"),
               k + Params{pb("N", numero), pb("Numero", l(d.controle).right(8))});
        invoices::server::avancaControleDoConhecimento(c, QStringLiteral("01"), QLatin1String(d.controle));
    }
    // in the series the occurrence screen proposes for pickups
    c.exec(QStringLiteral("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, Pedido, "
                          "DataParaColeta, CadastroDestinatario, CnpjRemetente, Volumes, Peso, SituacaoDaColeta, SituacaoImpressao) "
                          "values ('01', '000000009101', '01', '01', '00009101', 'COLETA', :Pedido, :Pedido, 'CADASTRADO', :Remetente, "
                          "3, 45, 'AGUARDANDO COLETAR', 'IMPRESSAO EFETUADA')"),
           {pd("Pedido", meiaNoite(hoje.addDays(-2))), pb("Remetente", remetente)});
    // Puts the open pickup on the list. It has the same control number as the first bill, which
    // does not clash because pickups are kept in a table of their own.
    c.exec(QStringLiteral("Insert into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, FilialOrigem, "
                          "Coleta, CnpjRemetente, Peso, Volumes) values ('01', 'REC', :N, '01', '000000009101', '01', '00009101', "
                          ":Remetente, 45, 3)"),
           {pb("N", numero), pb("Remetente", remetente)});
    // The sample rows become visible together, so the guard on the first bill cannot find a
    // half-made list.
    tx.commit();
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::RemoteError;

// User and branch come from the session and the time from the server's clock, so nothing the
// workstation sends decides who wrote a list off or what today is.
cv::delivery::server::AutorDaBaixa autorDaBaixa(CallContext &ctx)
{
    const cv::appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// ConsultaREBaixa(Filial, Serie, RelacaoDeEntrega, mode): the lists the session's
// DataSetProvider_ConsultaREBaixa serves next. "R": the list by number, printed or written off;
// "T": every printed list of the branch and series. Only the session's branch is read.
QVariant consultaREBaixa(CallContext &ctx, CallArgs &a)
{
    namespace cs = cv::delivery::consulta;
    using cv::data::Param;
    // The mode is read without regard to case or blanks; the error message shows it as it was
    // sent.
    const QString modo = a.text(3).trimmed().toUpper();
    if (modo != QLatin1String("R") && modo != QLatin1String("T"))
        throw RemoteError(QStringLiteral("args"), QString::fromUtf8("Consulta de Relação de Entrega desconhecida: %1").arg(a.text(3)));
    if (a.text(0).trimmed() != ctx.session().user().branch.trimmed())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Relação de Entrega de outra Filial"));
    cv::data::Params p{Param{QStringLiteral("Filial"), a.text(0).trimmed()}, Param{QStringLiteral("Serie"), a.text(1).trimmed()}};
    // Mode "T" ignores the number argument, and its query gets just the branch and the series.
    if (modo == QLatin1String("R"))
        p.append(Param{QStringLiteral("RelacaoDeEntrega"), a.text(2).trimmed()});
    // No rows travel in the answer. The statement and its values are set on the session's
    // providers, and the screen then fetches from the provider.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConsultaREBaixa),
                             QString::fromUtf8(modo == QLatin1String("R") ? cs::REBaixaPorNumero : cs::REBaixaTodas), p);
    return true;
}

// BaixarRelacaoDeEntrega(Filial, Serie, RelacaoDeEntrega, date, Placa, CodigoTabelaPagto,
// Motorista, Proprietario, TitularRPA, login, packet of invoices): the login is not read (the
// session's user is recorded). True once written off; a refusal travels as an error with its
// reason and nothing of the call is kept.
QVariant baixarRelacaoDeEntrega(CallContext &ctx, CallArgs &a)
{
    using namespace cv::delivery::server;
    // PedidoDeBaixa is filled by position and most of its fields are texts, so changing the order
    // on one side would swap values without a compile error. Argument 9, the login, is left out.
    // An argument 10 that is not a packet becomes an empty one, which notasDoPacote refuses.
    PedidoDeBaixa p{a.text(0), a.text(1), a.text(2), dataDaBaixaInformada(a.value(3)), a.text(4), a.text(5), a.text(6), a.text(7),
                    a.text(8), notasDoPacote(a.value(10).value<cv::data::DataPacket>())};
    baixaRelacaoDeEntrega(ctx.db(), autorDaBaixa(ctx), p);
    return true;
}

// EstornoDeRE(packet of the list rows, of its invoices, of its pickups): the list of the first
// packet's single row; the server reads the invoices and pickups itself. True once reversed.
QVariant estornoDeRE(CallContext &ctx, CallArgs &a)
{
    const cv::data::DataPacket listas = a.value(0).value<cv::data::DataPacket>();
    // An argument that is no packet converts to one without rows and is refused here too, so the
    // first row read below exists.
    if (listas.rows.size() != 1)
        throw RemoteError(QStringLiteral("refused"), QString::fromUtf8("Selecione apenas uma Relação de Entrega para esta Operação"));
    // Texts are passed on as sent; the trimming is done in chaveDaLista and iguais.
    const auto campo = [&](const char *n) { return listas.rows.first().value(listas.indexOf(QLatin1String(n))).toString(); };
    cv::delivery::server::estornaRelacaoDeEntrega(ctx.db(), autorDaBaixa(ctx), campo("Filial"), campo("Serie"),
                                                  campo("RelacaoDeEntrega"));
    return true;
}

// Adds the three methods, then the providers, the table rule and the seeds. The methods share one
// menu right, so whoever may write off may also reverse.
void registraBaixaDaRelacao(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::delivery::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("ConsultaREBaixa"), MethodRight::menu(telasDaBaixa()), consultaREBaixa);
    server.methods().add(operacional, QStringLiteral("BaixarRelacaoDeEntrega"), MethodRight::menu(telasDaBaixa()),
                         baixarRelacaoDeEntrega);
    server.methods().add(operacional, QStringLiteral("EstornoDeRE"), MethodRight::menu(telasDaBaixa()), estornoDeRE);
    // Without a database service the methods stay registered, but there is nothing to attach
    // providers and rules to and nothing to seed.
    if (!database)
        return;
    database->providers(operacional).add(providerDeConsultaREBaixa());
    database->providers(operacional).add(providerDeColOco());
    database->addTableRule(regraDaOcorrenciaDeColeta());
    // The connection is borrowed for the seeding alone, and the variable holds it until the
    // function ends.
    auto c = database->database().acquire();
    semeiaBaixaDeDemonstracao(*c);
}

} // namespace

// Named to run after the lists' and their printouts' seeds.
CV_SERVER_MODULE(relacao_de_entrega_para_baixa, registraBaixaDaRelacao)
