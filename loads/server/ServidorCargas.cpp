/*
 * Guards the writes to loads and their items, and turns a stored load into a delivery list or a
 * travel manifest. registraServidorCargas binds remote method names to thin wrappers, which take
 * the connection and the writer from the call context and hand over to the functions that do the
 * work. Rows saved through the provider take another path: recusaColunasDoServidor checks the
 * delta, and regraDaCarga sends each row to segueCarga or segueItem. The state they share is the
 * Situacao column of Carga, which decides whether a load may still be changed or generated. Both
 * generating functions first call leCargaParaGerar, which locks the row, then itensQueSeguem, and
 * write CargaGerada as their last statement.
 */
#include "loads/server/ServidorCargas.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/SementeDaDemo.h"
#include "delivery/server/InclusaoNaRelacao.h"
#include "freight/server/ContaDeEmail.h"
#include "loads/assembly/ArquivoRetorno.h"
#include "loads/docks/ServidorDocas.h"
#include "loads/docks/ServidorMapaDeCarga.h"
#include "manifests/server/ManifestoPorGrupo.h"
#include "platform/net/Smtp.h"
#include "platform/remote/ServerIdentities.h"

#include <QRegularExpression>

namespace cv::loads::server {

namespace {

using data::Param;
using data::Params;
using data::UpdateKind;

// Accented messages go through here because QLatin1String would read each UTF-8 byte as a
// character of its own.
QString u8(const char *t) { return QString::fromUtf8(t); }
// The type of the parameter stays at Param's default, so date and time values are built with Param
// directly and an explicit DateTime type.
Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
// Throws and never returns, so the code after a guard can rely on the tested condition being ruled
// out. The text is shown in the user's language.
[[noreturn]] void recusa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("denied"), mensagem); }

// A null value and a blank one both come back as empty text, so callers need a single isEmpty
// test.
QString texto(const Params &v, const char *coluna) { return data::paramValue(v, QLatin1String(coluna)).toString().trimmed(); }
// Replaces the value of the first parameter with this name, in any letter case, and appends a new
// one only when none matches. The type given is used just for the appended one; an existing
// parameter keeps its own.
void define(Params &v, const char *coluna, const QVariant &valor, data::FieldType tipo = data::FieldType::String)
{
    for (Param &p : v)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = valor;
            return;
        }
    v << Param{QLatin1String(coluna), valor, tipo};
}
bool eh(const QString &tabela, const char *nome) { return tabela.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }

// Stands for the missing serial of an invoice typed by hand. OutraCargaDoDocumento repeats the
// same literal inside its SQL, so the two must change together.
constexpr auto ControleDoConhecimentoDigitado = "000000000000";

// The callers read these columns by position: 2 is the situation and 6 the moment of the shipment
// notice. A column added anywhere but at the end shifts them.
constexpr auto LeCarga =
    "Select FilialLancamento, NumeroDaCarga, Situacao, Tipo, PlacaDoVeiculo, CnpjParceiro, AvisoDeEmbarqueEm from Carga where "
    "FilialLancamento=:FilialLancamento and NumeroDaCarga=:NumeroDaCarga";
// The document's other load in the branch: a typed bill's invoices share the zero serial and
// are told apart by their bill.
constexpr auto OutraCargaDoDocumento =
    "Select Min(NumeroDaCarga) from CargaItem where FilialLancamento=:FilialLancamento and TipoDeDocumento=:TipoDeDocumento and "
    "Filial=:Filial and Controle=:Controle and Numero=:Numero and Serie=:Serie and NumeroDaCarga<>:NumeroDaCarga and "
    "(Controle<>'000000000000' or COALESCE(ControleCNH, '')=:ControleCNH)";
// Each item with its bill's waiting state and its chain orders' situation.
constexpr auto ItensParaARelacao =
    "Select ci.TipoDeDocumento, ci.Filial, ci.Controle, ci.Numero, ci.Serie, ci.ControleCNH, cnh.Conhecimento, "
    "COALESCE(emb.Situacao, 'INDISPONIVEL PARA ENTREGA') SituacaoEmbarque, emb.FilialAtual, cnh.FilialLancamento from CargaItem ci "
    "left join Conhecimento cnh on (cnh.FilialLancamento=COALESCE(NULLIF(ci.FilialLancamentoCNH, ''), ci.FilialLancamento) and "
    "cnh.Controle=ci.ControleCNH) left join ConhecimentoAEmbarcar emb on (emb.FilialLancamento=cnh.FilialLancamento and "
    "emb.Controle=cnh.Controle) where "
    "ci.FilialLancamento=:FilialLancamento and ci.NumeroDaCarga=:NumeroDaCarga Order by ci.ControleCNH, ci.Numero";
// The inner joins go from item to invoice entry to order, so an item with no chain order gives no
// row and nothing to check. conferePedidos reads the columns by position.
constexpr auto PedidosDaCarga =
    "Select ped.Pedido, COALESCE(ped.Situacao, ''), COALESCE(ped.Status, ''), ci.Numero from CargaItem ci inner join "
    "PedidoNotaFiscalDeEntrada pnf on (pnf.FilialLancamento=ci.Filial and pnf.ControleNotaFiscal=ci.Controle) inner join "
    "Pedido ped on (ped.FilialLancamento=pnf.FilialLancamento and ped.Controle=pnf.ControlePedido) where "
    "ci.FilialLancamento=:FilialLancamento and ci.NumeroDaCarga=:NumeroDaCarga Order by ci.Numero, ped.Pedido";
// Min always gives one row, null when the branch has no series of this kind; criaRelacaoDaCarga
// sees that null as empty text.
constexpr auto SerieDaRelacaoDaFilial =
    "Select Min(Serie) from FormularioSerieFilial where Filial=:Filial and TipoDeFormulario='RELACAO DE ENTREGA'";

// Tests the beginning only, so each situation that starts with this word counts as waiting, while
// the 'INDISPONIVEL PARA ENTREGA' that ItensParaARelacao puts in for a missing row does not.
bool aguardando(const QString &situacao) { return situacao.trimmed().startsWith(QLatin1String("AGUARDANDO")); }
bool semPlaca(const QString &placa)
{
    QString p = placa;
    // An unfilled input mask still holds its punctuation: "[   -    ]" is left empty and counts as
    // no plate, while "ABC-1234" leaves "ABC1234" and counts as one.
    p.remove(QRegularExpression(QStringLiteral("[ \\-/\\[\\]]")));
    return p.isEmpty();
}

// The columns only the methods write: the status (a new load starts awaiting), the shipment
// notice and what was made from the load.
void recusaColunasDoServidor(const data::Delta &delta, const db::ProviderWriter &)
{
    const QString tabela = QStringLiteral("Carga");
    const auto situacao = db::writtenRows(delta, tabela, QStringLiteral("Situacao"));
    for (const db::WrittenRow &r : situacao) {
        // A new load may leave the situation out, send it blank or send CargaAguardando.
        // segueCarga sets that same value on insert.
        if (r.kind == UpdateKind::Insert && r.carried && !r.after.toString().trimmed().isEmpty()
            && r.after.toString().trimmed() != QLatin1String(CargaAguardando))
            recusa(u8("Uma carga nova fica AGUARDANDO EXPORTACAO"));
        // Both sides are trimmed, so a difference in padding alone is not taken for a change of
        // situation.
        if (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed())
            recusa(u8("A situação da carga muda somente pela geração da Relação de Entrega ou do Manifesto"));
    }
    // The generating functions and the shipment notice fill these columns with SQL updates of
    // their own, which do not come through this delta check.
    for (const char *coluna : {"AvisoDeEmbarque", "AvisoDeEmbarqueEm", "FilialDaRelacao", "SerieDaRelacao", "RelacaoDeEntrega",
                               "FilialDoManifesto", "Manifesto", "Viagem"})
        for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QLatin1String(coluna))) {
            // On insert a non-blank value counts as a change, on modify a value different from the
            // one before. A deletion never counts, so a load with these columns filled is judged
            // by recusaDaCargaGravada instead.
            const bool muda = r.kind == UpdateKind::Insert ? !r.after.toString().trimmed().isEmpty()
                                                            : r.kind == UpdateKind::Modify && r.before != r.after;
            if (r.carried && muda)
                recusa(u8("O campo %1 da carga é gravado somente pelo servidor").arg(QLatin1String(coluna)));
        }
}

// Gives back the refusal as text, with empty meaning allowed, because the table rule that calls it
// answers by text and not by exception. The exclusao flag only picks the wording.
QString recusaDaCargaGravada(db::Connection &c, const QString &filial, const QString &numero, const db::ProviderWriter &w,
                             bool exclusao)
{
    if (filial != w.branch.trimmed())
        return u8("Carga de outra Filial não pode ser alterada");
    const data::DataPacket carga = c.query(u8(LeCarga), {pc("FilialLancamento", filial), pc("NumeroDaCarga", numero)});
    // With no stored row there is no generated state to protect, so this check lets the write
    // through.
    if (carga.rows.isEmpty())
        return {};
    // CargaGerada is the one situation that blocks here. Changing the load after that would leave
    // it different from the list or manifest made from it.
    if (carga.rows.first().value(2).toString().trimmed() == QLatin1String(CargaGerada))
        return exclusao ? u8("Essa carga não pode ser excluída pois já foi gerado Manifesto ou Relação de Entrega!")
                        : u8("A carga não pode mais ser alterada! Ela já foi TRANSFORMADA EM RE/MANIFESTO");
    return {};
}

// An insert is checked against the writer's branch alone, since no stored row exists yet. Changes
// and deletions are judged by the row in the database, not by what the workstation sent.
QString segueCarga(db::Connection &c, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    const QString filial = texto(v, "FilialLancamento");
    if (kind == UpdateKind::Insert) {
        if (filial != w.branch.trimmed())
            return u8("A carga deve ser da Filial %1").arg(w.branch.trimmed());
        // Written over whatever came in, so a blank or absent situation also ends as
        // CargaAguardando.
        define(v, "Situacao", QLatin1String(CargaAguardando));
        return {};
    }
    return recusaDaCargaGravada(c, filial, texto(v, "NumeroDaCarga"), w, kind == UpdateKind::Delete);
}

// Items follow the state of their load: inserting, changing or deleting one is refused once the
// load is generated. Since v is a reference, the defaults set here go back to the caller with the
// row.
QString segueItem(db::Connection &c, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    const QString filial = texto(v, "FilialLancamento"), numero = texto(v, "NumeroDaCarga");
    // The flag is false even when an item is being deleted, because for the load itself that is an
    // alteration.
    const QString recusaDaCarga = recusaDaCargaGravada(c, filial, numero, w, false);
    if (!recusaDaCarga.isEmpty())
        return recusaDaCarga;
    // The defaults and the search for another load matter only when a document enters the load.
    if (kind != UpdateKind::Insert)
        return {};
    // Must come before the query below, which compares Controle with the twelve zeros; with a
    // blank serial a typed invoice would not match its stored twin.
    if (texto(v, "Controle").isEmpty())
        define(v, "Controle", QLatin1String(ControleDoConhecimentoDigitado));
    if (texto(v, "Exportado").isEmpty())
        define(v, "Exportado", QStringLiteral("NAO"));
    // If invoice 123 is in load 7 and is now added to load 9, the query answers 7 and the insert
    // is refused. With the zero serial the ControleCNH must match too, so number 123 typed under
    // another bill passes. The load being written is left out of the search.
    const QVariant outra = c.scalar(u8(OutraCargaDoDocumento),
                                    {pc("FilialLancamento", filial), pc("TipoDeDocumento", texto(v, "TipoDeDocumento")),
                                     pc("Filial", texto(v, "Filial")), pc("Controle", texto(v, "Controle")),
                                     pc("Numero", texto(v, "Numero")), pc("Serie", texto(v, "Serie")), pc("NumeroDaCarga", numero),
                                     pc("ControleCNH", texto(v, "ControleCNH"))});
    // Min over no rows gives null, which means that no other load holds the document.
    if (!outra.isNull() && !outra.toString().trimmed().isEmpty())
        return u8("O documento %1 já está na Carga %2").arg(texto(v, "Numero"), outra.toString().trimmed());
    return {};
}

// The texts are trimmed when read, so they can be compared directly with the situation and type
// constants.
struct CargaLida {
    QString filial, numero, situacao, tipo, placa, parceiro;
    bool avisada = false;
};

// The load as the methods act on it: of the session's branch, locked against a second list
// made at the same moment, not yet generated.
CargaLida leCargaParaGerar(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &numero)
{
    // Tested before the lock, so a call for another branch never holds that branch's row.
    if (filial.trimmed() != w.branch.trimmed())
        recusa(u8("Carga de outra Filial não pode ser gerada"));
    const Params chave{pc("FilialLancamento", filial.trimmed()), pc("NumeroDaCarga", numero.trimmed())};
    // A count of zero rows locked means that the load does not exist.
    if (db::lockRow(c, QStringLiteral("Carga"), chave) == 0)
        recusa(u8("Carga não cadastrada!"));
    // The read must follow the lock. Read earlier, the situation could be out of date by the time
    // the lock is granted, and the tests below would pass on a load generated meanwhile.
    const data::DataPacket p = c.query(u8(LeCarga), chave);
    if (p.rows.isEmpty())
        recusa(u8("Carga não cadastrada!"));
    const data::Row &r = p.rows.first();
    // Aggregate initialisation in the column order of LeCarga; the fields of CargaLida and the
    // select must keep the same order. The seventh value only records whether a notice time is
    // present.
    CargaLida carga{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                    r.value(3).toString().trimmed(),  r.value(4).toString().trimmed(), r.value(5).toString().trimmed(),
                    !r.value(6).isNull()};
    if (carga.situacao == QLatin1String(CargaGerada))
        recusa(u8("Esta Carga já foi gerada!"));
    // an exported load has left already; a second list or manifest would send it twice
    if (carga.situacao == QLatin1String(CargaExportada))
        recusa(u8("Esta Carga já foi exportada!"));
    // Either one is enough here, so a load with a partner and an empty plate passes.
    // criaManifestoDaCarga is stricter and asks for the plate afterwards.
    if (semPlaca(carga.placa) && carga.parceiro.isEmpty())
        recusa(u8("É necessário informar a placa do veiculo ou um parceiro que fará o transporte dessa carga."));
    return carga;
}

// The fields from conhecimento on come from joined tables. An item whose bill is not found has
// conhecimento and filialCNH empty, which is how disponivel recognises it.
struct ItemDaCarga {
    QString tipo, filial, controle, numero, serie, controleCNH, conhecimento, situacao, filialAtual, filialCNH;
};

QList<ItemDaCarga> itensDaCarga(db::Connection &c, const CargaLida &carga)
{
    const data::DataPacket p =
        c.query(u8(ItensParaARelacao), {pc("FilialLancamento", carga.filial), pc("NumeroDaCarga", carga.numero)});
    QList<ItemDaCarga> itens;
    for (const data::Row &r : p.rows) {
        ItemDaCarga i;
        // The pointers stand in the column order of ItensParaARelacao, and the loop copies column
        // k into field k. A new column needs a pointer here and a higher limit in the loop.
        QString *campos[] = {&i.tipo,         &i.filial,   &i.controle,    &i.numero,   &i.serie,
                             &i.controleCNH, &i.conhecimento, &i.situacao, &i.filialAtual, &i.filialCNH};
        for (int k = 0; k < 10; ++k)
            *campos[k] = r.value(k).toString().trimmed();
        itens << i;
    }
    // The callers can therefore count on at least one item.
    if (itens.isEmpty())
        recusa(u8("Não há notas fiscais nesta carga!"));
    return itens;
}

// Three conditions together: the item has a bill, the bill is waiting, and it is in this branch. A
// blank current branch counts as here, so for a load of branch 01 a bill with "" or "01" passes
// and one with "02" does not.
bool disponivel(const ItemDaCarga &i, const QString &filial)
{
    return !i.conhecimento.isEmpty() && aguardando(i.situacao) && (i.filialAtual.isEmpty() || i.filialAtual == filial);
}

// The chain's orders of a load: none cancelled or already received by the chain.
void conferePedidos(db::Connection &c, const CargaLida &carga)
{
    // Stops at the first order that situacaoParaORE marks, so the message names one invoice and
    // one order, even when others have the same problem.
    const data::DataPacket p = c.query(u8(PedidosDaCarga), {pc("FilialLancamento", carga.filial), pc("NumeroDaCarga", carga.numero)});
    for (const data::Row &r : p.rows) {
        const QString situacao = r.value(1).toString().trimmed();
        if (situacaoParaORE(situacao))
            recusa(u8("Não foi possível continuar....\rNota Fiscal:") + r.value(3).toString().trimmed() + u8("/Pedido :")
                   + r.value(0).toString().trimmed() + u8(" '") + situacao + u8("' Vefifique."));
    }
}

// The items a list or manifest takes: on the assembly screen's loads every bill must still be
// there to take; the older screen's loads give up, as its warning announces, what cannot go
// (orders, bills no longer waiting), and keep the rest.
QList<ItemDaCarga> itensQueSeguem(db::Connection &c, const CargaLida &carga)
{
    // Take an older load with a PEDIDO item, a waiting bill and a bill already out: the first and
    // third rows are deleted and one item is returned. The same rows in a TipoZervo load delete
    // nothing and end in a refusal.
    QList<ItemDaCarga> itens = itensDaCarga(c, carga);
    const bool zervo = carga.tipo == QLatin1String(TipoZervo);
    QList<ItemDaCarga> seguem;
    QStringList indisponiveis;
    for (const ItemDaCarga &i : itens) {
        // In a TipoZervo load a PEDIDO item is not dropped here; it goes on to the availability
        // test like the others.
        if (i.tipo == QLatin1String("PEDIDO") && !zervo) {
            // The key has all seven columns because a load can hold several documents of the same
            // type and number, told apart by branch, serial or series.
            c.exec(QStringLiteral("Delete from CargaItem where FilialLancamento=:F and NumeroDaCarga=:N and TipoDeDocumento=:T and "
                                  "Filial=:Fi and Controle=:C and Numero=:Nu and Serie=:S"),
                   {pc("F", carga.filial), pc("N", carga.numero), pc("T", i.tipo), pc("Fi", i.filial), pc("C", i.controle),
                    pc("Nu", i.numero), pc("S", i.serie)});
            continue;
        }
        if (disponivel(i, carga.filial)) {
            seguem << i;
            continue;
        }
        if (zervo) {
            // Gathered instead of refused at once, so the user sees the whole list in one message.
            // An item without a bill is named by its invoice, as in "NF 123"; the others by bill
            // and situation.
            indisponiveis << (i.conhecimento.isEmpty() ? u8("NF ") + i.numero : i.conhecimento + u8(" - ") + i.situacao);
            continue;
        }
        c.exec(QStringLiteral("Delete from CargaItem where FilialLancamento=:F and NumeroDaCarga=:N and TipoDeDocumento=:T and "
                              "Filial=:Fi and Controle=:C and Numero=:Nu and Serie=:S"),
               {pc("F", carga.filial), pc("N", carga.numero), pc("T", i.tipo), pc("Fi", i.filial), pc("C", i.controle),
                pc("Nu", i.numero), pc("S", i.serie)});
    }
    if (!indisponiveis.isEmpty())
        recusa(u8("O PROCESSO NÃO FOI CONCLUÍDO!\r\rOs documentos abaixo não estão disponiveis para entrega:\r")
               + indisponiveis.join(u'\r'));
    // Reached by older loads from which every item was taken out above.
    if (seguem.isEmpty())
        recusa(u8("Não há conhecimentos disponíveis para entrega nesta carga!"));
    // The orders are checked last, once every bill of the load is known to be available.
    if (zervo)
        conferePedidos(c, carga);
    return seguem;
}

// The bills of the items, each once: (FilialLancamento, Controle).
QList<std::pair<QString, QString>> conhecimentosDosItens(const QList<ItemDaCarga> &itens)
{
    // A bill with three invoices appears in three items but gives one pair; without this the
    // callers would try to put the same bill on the list three times. The order of first
    // appearance is kept.
    QList<std::pair<QString, QString>> out;
    for (const ItemDaCarga &i : itens)
        if (!out.contains(std::pair{i.filialCNH, i.controleCNH}))
            out << std::pair{i.filialCNH, i.controleCNH};
    return out;
}

QVariant criarRE(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The list's number is not sent back. A failure leaves as an exception, so reaching the return
    // already means success.
    criaRelacaoDaCarga(ctx.db(), appserver::providerWriter(ctx), a.text(0), a.text(1));
    return true;
}

QVariant criarManifestoPelaCarga(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The four texts are branch, load, series of the manifest and destination branch, in that
    // order.
    return criaManifestoDaCarga(ctx.db(), appserver::providerWriter(ctx), a.text(0), a.text(1), a.text(2), a.text(3));
}

// CargaGerarArquivoRetorno(branch, loads, CNPJ, file name): the file's name is the workstation's;
// the server opens no path.
QVariant cargaGerarArquivoRetorno(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Without a sender's CNPJ the answer is a text and not a data packet, so the caller must tell
    // the two apart.
    if (a.text(2).trimmed().isEmpty())
        return QStringLiteral("ERRO");
    return QVariant::fromValue(pedidosDoArquivoRetorno(ctx.readDb(), appserver::providerWriter(ctx), a.text(0), a.text(1), a.text(2)));
}

QVariant marcaCargasExportadasPeloFio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The answer is the number of loads updated.
    return marcaCargasExportadas(ctx.db(), appserver::providerWriter(ctx), a.text(0), a.text(1));
}

QVariant reprogramaPedidos(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Arguments 0 to 3 are the new day, the order's branch, its serial and the kind; the reason is
    // argument 5, and argument 4 is not read.
    const QString situacao = reprogramaPedido(ctx.db(), appserver::providerWriter(ctx), a.value(0).toDateTime(), a.text(1),
                                              a.text(2), a.text(3), a.text(5));
    // The situation travels as a packet of one row and one column, RSituacao, instead of as plain
    // text.
    data::DataPacket p;
    p.fields << data::FieldDef{QStringLiteral("RSituacao"), data::FieldType::String, 30};
    p.rows << data::Row{situacao};
    return QVariant::fromValue(p);
}

// Consulta_NFsConhecimento(FilialLancamento, Controle): the bill's invoices as the load takes
// them in, one item each, with the branch that entered the bill.
QVariant consultaNFsConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The inner join means that a bill with no invoices gives an empty packet. The aliases
    // ControleCNH and FilialLancamentoCNH are the names of the CargaItem columns that later lead
    // back to the bill.
    data::DataPacket p = ctx.readDb().query(
        QStringLiteral("Select C.Conhecimento, C.SerieDoConhecimento, C.FilialOrigem, N.NotaFiscal, N.SerieDaNota, "
                       "C.CnpjDestinatario, N.Peso, N.ValorDaNota, N.Cnpj, C.DataDeEmissao Emissao, C.Controle ControleCNH, "
                       "C.FilialLancamento FilialLancamentoCNH, "
                       "N.Volumes, C.FreteValor from Conhecimento C inner join ConhecimentoNotaFiscal N on "
                       "(N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle) where C.FilialLancamento=:F and "
                       "C.Controle=:C Order by N.NotaFiscal"),
        {pc("F", a.text(0).trimmed()), pc("C", a.text(1).trimmed())});
    return QVariant::fromValue(p);
}

// One entry makes one message. An entry with no addresses is counted in the summary and sends
// nothing.
struct AvisoDaLoja {
    QString cnpj, nome;
    QStringList enderecos;
    QStringList notas;
};

// AvisoEmbarque_Email(FilialLancamento, NumeroDaCarga, login): one message to each store of the
// load, from the branch's "AVISO DE EMBARQUE" account, listing its invoices. The login the
// workstation sends is ignored (the session's user sends). A load already notified is notified
// again only by a level "9" user, as the resend command allows. The talk with the mail server
// holds no transaction; what reached the stores is recorded on the load afterwards.
QVariant avisoEmbarqueEmail(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    const QString filial = a.text(0).trimmed(), numero = a.text(1).trimmed();
    if (filial != u.branch.trimmed())
        recusa(u8("Carga de outra Filial"));
    db::Connection &c = ctx.readDb();
    const data::DataPacket carga = c.query(u8(LeCarga), {pc("FilialLancamento", filial), pc("NumeroDaCarga", numero)});
    if (carga.rows.isEmpty())
        recusa(u8("Carga não cadastrada!"));
    if (!carga.rows.first().value(6).isNull() && u.level.trimmed() != QLatin1String("9"))
        recusa(u8("Somente é permitido reenviar emails para CARGAS GERADAS."));
    // Asked for before the stores are gathered, so a branch without a sending account stops before
    // any message goes out.
    const auto conta = freight::server::leContaDeEmail(c, filial, QLatin1String(ContaDoAvisoDeEmbarque));
    if (!conta)
        recusa(u8("Você precisa configurar o email que o Carrovelox 3.0 vai utilizar como remetente destas informações."));

    QList<AvisoDaLoja> lojas;
    const data::DataPacket itens = c.query(
        QStringLiteral("Select ci.CnpjDestinatario, COALESCE(NULLIF(cli.Fantasia, ''), cli.RazaoSocial, ''), ci.Numero, ci.Serie, ci.DataEntrega from CargaItem ci "
                       "left join Cliente cli on (cli.Cnpj=ci.CnpjDestinatario) where ci.FilialLancamento=:F and ci.NumeroDaCarga=:N "
                       "Order by ci.CnpjDestinatario, ci.Numero"),
        {pc("F", filial), pc("N", numero)});
    for (const data::Row &r : itens.rows) {
        const QString cnpj = r.value(0).toString().trimmed();
        // Relies on the query being sorted by CNPJ, as only the last entry is compared. Rows A, A,
        // B give two stores with two and one invoices; in the order A, B, A, store A would get two
        // messages.
        if (lojas.isEmpty() || lojas.last().cnpj != cnpj)
            lojas << AvisoDaLoja{cnpj, r.value(1).toString().trimmed(), {}, {}};
        // A null delivery date becomes an invalid QDate, and the line then ends after the invoice
        // number and series.
        const QDate entrega = r.value(4).toDateTime().date();
        lojas.last().notas << u8("Nota Fiscal ") + r.value(2).toString().trimmed() + u'/' + r.value(3).toString().trimmed()
                                  + (entrega.isValid() ? u8(" - entrega em ") + entrega.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    for (AvisoDaLoja &l : lojas) {
        const data::DataPacket contatos = c.query(
            QStringLiteral("Select Contato from ClienteContato where Cnpj=:C and TipoDeContato='E-MAIL' Order by Contato"),
            {pc("C", l.cnpj)});
        for (const data::Row &r : contatos.rows) {
            // Addresses that differ only in letter case are kept once, so a store does not get the
            // same message twice.
            const QString e = r.value(0).toString().trimmed();
            // an address that could carry mail commands never reaches the protocol
            if (!e.isEmpty() && net::mailAddressProblem(e).isEmpty() && !l.enderecos.contains(e, Qt::CaseInsensitive))
                l.enderecos << e;
        }
    }
    net::SmtpAccount smtp;
    smtp.host = conta->ServidorSmtp.trimmed();
    // A port of zero or below counts as not configured and falls back to 25, the standard SMTP
    // port.
    smtp.port = conta->Porta > 0 ? conta->Porta : 25;
    smtp.user = conta->Usuario.trimmed();
    smtp.password = conta->Senha.trimmed();
    smtp.tls = conta->ExigeConexaoSegura.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    // Taken once, so the date in every message and the time recorded on the load are the same.
    const QDateTime agora = ctx.clock().now();
    // The queries that feed the messages have all run by now, and the loop below works on lojas,
    // conta and smtp alone. A query added to that loop would open database work again during the
    // sending.
    ctx.commitNow();

    int avisadas = 0, semEndereco = 0;
    QStringList falhas;
    for (const AvisoDaLoja &l : lojas) {
        if (l.enderecos.isEmpty()) {
            ++semEndereco;
            continue;
        }
        net::MailMessage m;
        m.fromAddress = conta->EmailDeEnvio.trimmed();
        m.fromName = conta->Nome.trimmed();
        m.to = l.enderecos;
        m.date = agora;
        m.subject = u8("Aviso de Embarque - Carga ") + numero;
        // A store with no registered name is addressed by its CNPJ.
        m.bodyLines << u8("Prezado(a) ") + (l.nome.isEmpty() ? l.cnpj : l.nome) + u8(",")
                    << u8("As mercadorias abaixo foram embarcadas na carga ") + numero + u8(":");
        m.bodyLines += l.notas;
        // Caught inside the loop, so one store's mail failure does not keep the remaining stores
        // from being notified.
        try {
            net::sendMail(smtp, m);
            ++avisadas;
        } catch (const net::SmtpError &e) {
            falhas << (l.nome.isEmpty() ? l.cnpj : l.nome) + u8(" (") + e.message() + u')';
        }
    }
    // With three stores, one reached, one without an address and one failed, the text reads "1
    // loja(s) avisada(s), 1 sem e-mail cadastrado, 1 falha(s)", followed by the failed store and
    // its error.
    QString resumo = u8("%1 loja(s) avisada(s), %2 sem e-mail cadastrado, %3 falha(s)").arg(avisadas).arg(semEndereco).arg(falhas.size());
    if (!falhas.isEmpty())
        resumo += u8(": ") + falhas.join(QStringLiteral("; "));
    // One store reached is enough to mark the load, and from then on a resend needs level "9".
    // With none reached the load stays unmarked and anyone allowed to call the method can try
    // again. The text is cut to 50 characters; for two stores it takes 36.
    if (avisadas > 0)
        ctx.db().exec(QStringLiteral("Update Carga set AvisoDeEmbarque=:A, AvisoDeEmbarqueEm=:Em where FilialLancamento=:F and "
                                     "NumeroDaCarga=:N"),
                      {pc("A", (u8("ENVIADO ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + u8(" - %1 LOJA(S)").arg(avisadas)).left(50)),
                       Param{QStringLiteral("Em"), agora, data::FieldType::DateTime}, pc("F", filial), pc("N", numero)});
    return resumo;
}

// A null database still leaves the remote methods registered; only the provider and the table rule
// are left out.
void registraServidorCargas(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    // This right is tied to the screens of telasDaCarga, so a screen added there also gains the
    // methods registered with it.
    const MethodRight direito = MethodRight::menu(telasDaCarga());
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QString promocional = QLatin1String(remote::identity::Promocional.progId);
    // the load map makes a load's list too
    server.methods().add(operacional, QStringLiteral("CriarRE"),
                         MethodRight::menu(telasDaCarga() << QLatin1String(mapa::TelaDoMapa)), criarRE);
    server.methods().add(operacional, QStringLiteral("CriarManifestoPelaCarga"), direito, criarManifestoPelaCarga);
    server.methods().add(operacional, QStringLiteral("Consulta_NFsConhecimento"), direito, consultaNFsConhecimento);
    // These two methods are tied to Form_Carga alone, not to the newer screen.
    const MethodRight daTelaAntiga = MethodRight::menu({QStringLiteral("Form_Carga")});
    server.methods().add(operacional, QStringLiteral("CargaGerarArquivoRetorno"), daTelaAntiga, cargaGerarArquivoRetorno);
    server.methods().add(operacional, QStringLiteral("MarcaCargasExportadas"), daTelaAntiga, marcaCargasExportadasPeloFio);
    server.methods().add(promocional, QStringLiteral("Reprograma_Pedidos"), direito, reprogramaPedidos);
    server.methods().add(promocional, QStringLiteral("AvisoEmbarque_Email"), direito, avisoEmbarqueEmail);
    docas::registraServidorDocas(server, database);
    mapa::registraServidorMapaDeCarga(server, database);
    if (!database)
        return;
    database->providers(operacional).add(providerDaCarga());
    // Added together with the provider, because the rule names that provider as the writer of the
    // two tables.
    database->addTableRule(regraDaCarga());
}

} // namespace

namespace {

// The loads of the list as parameters of an "in" whose placeholders are ours; the branch must
// be the session's.
std::pair<QString, Params> cargasComoParametros(const db::ProviderWriter &w, const QString &filial, const QString &cargas)
{
    if (filial.trimmed() != w.branch.trimmed())
        recusa(u8("Carga de outra Filial"));
    // No value means that the text could not be read as a list of loads, and the call is refused
    // instead of running on part of it.
    const std::optional<QStringList> numeros = loads::cargasDaLista(cargas);
    if (!numeros)
        recusa(u8("Lista de cargas inválida"));
    QStringList marcas;
    Params params{pc("Filial", filial.trimmed())};
    // Two loads give the text ":C0,:C1" and the parameters Filial, C0 and C1. Only the markers
    // enter the SQL; the numbers travel as values.
    for (qsizetype i = 0; i < numeros->size(); ++i) {
        marcas << QStringLiteral(":C%1").arg(i);
        params << Param{QStringLiteral("C%1").arg(i), numeros->at(i)};
    }
    return {marcas.join(u','), params};
}

} // namespace

data::DataPacket pedidosDoArquivoRetorno(db::Connection &c, const db::ProviderWriter &w, const QString &filial,
                                         const QString &cargas, const QString &cnpjRemetente)
{
    // The caller's SQL must use :Filial, since that parameter is already in the set.
    auto [marcas, params] = cargasComoParametros(w, filial, cargas);
    // Names added here must not clash with Filial or with the numbered C0, C1 and so on.
    params << pc("Tipo", QStringLiteral("PEDIDO")) << pc("Cliente", cnpjRemetente.trimmed());
    // The left join keeps an order's row even when its Carga row is not found; the plate is then
    // null.
    return c.query(QStringLiteral("Select cg.PlacaDoVeiculo, ci.NumeroDaCarga, ci.Numero from CargaItem ci left join Carga cg on "
                                  "(cg.FilialLancamento=ci.FilialLancamento and cg.NumeroDaCarga=ci.NumeroDaCarga) where "
                                  "ci.FilialLancamento=:Filial and ci.NumeroDaCarga in (")
                       + marcas
                       + QStringLiteral(") and ci.TipoDeDocumento=:Tipo and ci.CnpjRemetente=:Cliente Order by ci.NumeroDaCarga, ci.Numero"),
                   params);
}

int marcaCargasExportadas(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &cargas)
{
    auto [marcas, params] = cargasComoParametros(w, filial, cargas);
    params << pc("S", QLatin1String(CargaExportada));
    // The count can be lower than the number of loads listed, since a number that does not exist
    // in the branch updates nothing. Once marked, a load is refused by leCargaParaGerar.
    return int(c.exec(QStringLiteral("Update Carga set Situacao=:S where FilialLancamento=:Filial and NumeroDaCarga in (") + marcas
                          + QStringLiteral(")"),
                      params));
}

// Used for the rights of the methods and for the provider's writeMenu, so a change here affects
// both calling and saving.
QStringList telasDaCarga() { return {QStringLiteral("Form_CargaNova"), QStringLiteral("Form_Carga")}; }

db::ProviderDef providerDaCarga()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCarga);
    // the screens send the load's select with its joins; the items come nested
    def.allowCommandText = true;
    // The name pairs tie each item to its load by branch and number, the same two parameters that
    // the detail's select expects.
    def.details = {db::DetailDef{QLatin1String(DetalheItens),
                                 QStringLiteral("Select * from CargaItem where FilialLancamento=:FilialLancamento and "
                                                "NumeroDaCarga=:NumeroDaCarga Order by Numero"),
                                 {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                  {QStringLiteral("NumeroDaCarga"), QStringLiteral("NumeroDaCarga")}},
                                 {}}};
    // the branch's next number whatever the workstation sent ("NOVA CARGA" never stays)
    def.numbered = {db::NumberedField{QStringLiteral("NumeroDaCarga"), QStringLiteral("Carga"), QStringLiteral("FilialLancamento"),
                                      false, true}};
    // The branch and the day come from the server's side; segueCarga still compares the branch on
    // insert.
    def.stamped = {db::StampedField{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch},
                   db::StampedField{QStringLiteral("Data"), db::StampedField::From::Today}};
    def.checkWrite = recusaColunasDoServidor;
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    def.writeMenu = telasDaCarga();
    return def;
}

// Joins the provider to the two follow functions. An empty text from them accepts the row, any
// other text is the refusal.
db::TableRule regraDaCarga()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Carga"), QStringLiteral("CargaItem")};
    regra.writers = {QLatin1String(ProviderCarga)};
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        if (eh(tabela, "Carga"))
            return segueCarga(c, kind, v, w);
        // With two tables in the rule, whatever is not Carga is CargaItem. A third table would
        // land here too and be treated as an item.
        return segueItem(c, kind, v, w);
    };
    return regra;
}

// The list of a load: the load's checks again (the screens' own may be stale or skipped), a new
// list through the delivery lists' routines, each bill "EM ENTREGA" on it, and the load
// generated naming the list, all in the caller's transaction.
delivery::server::RelacaoCriada criaRelacaoDaCarga(db::Connection &c, const db::ProviderWriter &w, const QString &filial,
                                                   const QString &numeroDaCarga)
{
    // a list is a delivery list whoever makes it: its writer's right, not only the load screen's
    delivery::server::exigeDireitoDeGravarRE(c, w);
    // Comes before the items are read, so that the lock is already held when itensQueSeguem reads
    // or deletes them.
    const CargaLida carga = leCargaParaGerar(c, w, filial, numeroDaCarga);
    const QList<ItemDaCarga> itens = itensQueSeguem(c, carga);
    const QString serie = c.scalar(u8(SerieDaRelacaoDaFilial), {pc("Filial", carga.filial)}).toString().trimmed();
    // Asked before the list is created, as the list takes its series from here.
    if (serie.isEmpty())
        recusa(u8("Não há série de Relação de Entrega cadastrada para essa filial"));
    // A plate that holds only mask characters is passed on as an empty text, so the punctuation
    // does not end up on the list. The partner is passed in both cases.
    const bool parceiro = semPlaca(carga.placa);
    const delivery::server::RelacaoCriada re =
        delivery::server::criaRelacaoDeEntrega(c, w, serie, parceiro ? QString() : carga.placa, carga.parceiro);
    for (const auto &[filialDoConhecimento, controle] : conhecimentosDosItens(itens)) {
        // One refused bill stops the whole operation with its own message, so a load is never
        // marked as generated with a list that lacks some of its bills.
        const QString erro = delivery::server::incluiConhecimentoNaRelacao(c, w, re, filialDoConhecimento, controle);
        if (!erro.isEmpty())
            recusa(erro);
    }
    // Comes last because CargaGerada closes the load to changes and to a second generation; by now
    // every bill is on the list whose key is stored here.
    c.exec(QStringLiteral("Update Carga set Situacao=:S, FilialDaRelacao=:Fi, SerieDaRelacao=:Se, RelacaoDeEntrega=:Re where "
                          "FilialLancamento=:F and NumeroDaCarga=:N"),
           {pc("S", QLatin1String(CargaGerada)), pc("Fi", re.filial), pc("Se", re.serie), pc("Re", re.numero),
            pc("F", carga.filial), pc("N", carga.numero)});
    return re;
}

// Works like criaRelacaoDaCarga but needs a vehicle, takes its series from the caller and accepts
// that some bills stay behind.
QString criaManifestoDaCarga(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &numeroDaCarga,
                             const QString &serie, const QString &filialDestino)
{
    // the manifest routines' own right, as their methods ask it
    if (w.menuRight && !w.menuRight(c, {QLatin1String(manifests::server::TelaDoManifestoPorGrupo)}))
        throw data::RemoteError(QStringLiteral("denied"), u8("O usuário atual não tem autorização para gerar manifestos."));
    const CargaLida carga = leCargaParaGerar(c, w, filial, numeroDaCarga);
    if (semPlaca(carga.placa))
        recusa(u8("Um manifesto precisa de um veículo: a carga de parceiro não gera manifesto"));
    // The series must be registered for this branch as a manifest series; a blank one is refused
    // without asking the database.
    const QString s = serie.trimmed();
    if (s.isEmpty()
        || c.scalar(QStringLiteral("Select Count(*) from FormularioSerieFilial where Filial=:F and Serie=:S and "
                                   "TipoDeFormulario='MANIFESTO DE VIAGEM'"),
                    {pc("F", carga.filial), pc("S", s)})
                   .toInt()
               == 0)
        recusa(u8("Não há série de manifesto cadastrada para essa filial"));
    // Runs after the checks on plate and series, because for older loads it deletes items.
    const QList<ItemDaCarga> itens = itensQueSeguem(c, carga);
    const QDateTime agora = w.now.isValid() ? w.now : QDateTime::currentDateTime();
    const QString manifesto = manifests::server::novoManifestoGrupo(c, carga.filial, carga.placa, filialDestino, w.login, agora, s);
    // The trip is looked up by the manifest's number, so this can only run once the manifest
    // exists. With no row found the trip is empty text.
    const QString viagem = c.scalar(QStringLiteral("Select NumeroDaViagem from ViagemManifesto where Filial=:F and Manifesto=:M"),
                                    {pc("F", carga.filial), pc("M", manifesto)})
                               .toString()
                               .trimmed();
    int embarcados = 0;
    // A false answer leaves that bill out and goes on. If three of five bills are taken, the
    // manifest stands with three; if none is, the refusal below stops the operation before the
    // load is marked.
    for (const auto &[filialDoConhecimento, controle] : conhecimentosDosItens(itens))
        if (manifests::server::incluirCnhManifesto(c, carga.filial, manifesto, controle, filialDoConhecimento, w.login))
            ++embarcados;
    if (embarcados == 0)
        recusa(u8("Nenhum conhecimento da carga está aguardando embarque para a filial %1").arg(filialDestino.trimmed()));
    c.exec(QStringLiteral("Update Carga set Situacao=:S, FilialDoManifesto=:Fi, Manifesto=:M, Viagem=:V where "
                          "FilialLancamento=:F and NumeroDaCarga=:N"),
           {pc("S", QLatin1String(CargaGerada)), pc("Fi", carga.filial), pc("M", manifesto), pc("V", viagem),
            pc("F", carga.filial), pc("N", carga.numero)});
    // Branch 01, series 1, manifest 000123 and trip 000045 give "[01 1 000123] 000045".
    return u8("[") + carga.filial + u' ' + s + u' ' + manifesto + u8("] ") + viagem;
}

// "P" asks for the automatic reprogramming to the day given, "AUTOMÁTICA" is its reason; any
// other kind only answers the situation. A cancelled or received order is never reprogrammed.
QString reprogramaPedido(db::Connection &c, const db::ProviderWriter &w, const QDateTime &data, const QString &filial,
                         const QString &controle, const QString &tipo, const QString &motivo)
{
    // Serves the query and is also the start of the insert's parameters, so both statements use :F
    // and :C for the same order.
    const Params chave{pc("F", filial.trimmed()), pc("C", controle.trimmed())};
    const data::DataPacket p =
        c.query(QStringLiteral("Select COALESCE(Situacao, '') from Pedido where FilialLancamento=:F and Controle=:C"), chave);
    // An unknown order is answered with a text in place of the situation, not with an exception.
    if (p.rows.isEmpty())
        return u8("PEDIDO NAO CADASTRADO");
    const QString situacao = p.rows.first().value(0).toString().trimmed();
    // The kind is compared in upper case exactly, after trimming; "p" only gets the situation
    // back.
    if (situacaoParaORE(situacao) || tipo.trimmed() != QLatin1String("P"))
        return situacao;
    Params linha = chave;
    // D is the moment of the request and R the new day asked for. The reason is cut to 30
    // characters, and S keeps the situation the order had at that moment.
    linha << Param{QStringLiteral("D"), w.now.isValid() ? w.now : QDateTime::currentDateTime(), data::FieldType::DateTime}
          << pc("T", QStringLiteral("REPROGRAMACAO")) << pc("M", motivo.trimmed().left(30)) << pc("U", w.login)
          << pc("S", situacao) << Param{QStringLiteral("R"), data, data::FieldType::DateTime};
    // Only a history row is added. The order itself is not updated, so the situation returned is
    // the one read above.
    c.exec(QStringLiteral("Insert into PedidoHistorico (FilialLancamento, Controle, DataHora, Tipo, Motivo, Usuario, Situacao, "
                          "DataReprogramada) Values (:F, :C, :D, :T, :M, :U, :S, :R)"),
           linha);
    return situacao;
}

} // namespace cv::loads::server

// The function lives in an unnamed namespace, so this name can be reached only from this same
// source; the macro has to stay here.
CV_SERVER_MODULE(loads_cargas, cv::loads::server::registraServidorCargas)
