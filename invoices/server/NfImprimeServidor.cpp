/*
 * Serves the outgoing invoice printing screen: numbers an invoice, marks it printed, creates a
 * bill of lading from it, cancels, releases or deletes it. Each of these operations starts in
 * notaTravada, which locks the invoice row and checks the user's branch, and then decides by the
 * stored status and number rather than by what the workstation believes. The status moves from
 * AguardandoImpressao to NotaFiscalImpressa and back on cancellation. The rest defines the
 * screen's data providers, which refuse edits to the columns these methods own, seeds a demo
 * database and registers everything with the server.
 */
#include "invoices/server/NfImprimeServidor.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "invoices/Consultas.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <algorithm>

namespace cv::invoices::server {

namespace {

namespace sqlImprime = cv::invoices::consulta::nfimprime;
using cv::data::Param;
using cv::data::Params;

QString textoImprime(const char *t) { return QString::fromUtf8(t); }
// The name is taken as Latin-1 and must match the placeholder in the SQL text without its colon.
Param parImprime(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Items that fit on one page of the form; paginasDoFormulario0003 divides by it, and so decides
// how many numbers an invoice uses up.
constexpr int ItensPorPagina0003 = 23;

// What notaTravada read under the lock, trimmed. An empty numero means not numbered yet, an empty
// controleConhecimento no bill yet, an empty controlePedido no order behind the invoice.
struct NotaDoMetodo {
    // notaTravada fills these by position, so reordering them silently swaps values.
    QString filial, serie, numero, situacao, controleConhecimento, transportadora, filialPedido, controlePedido;
};

// The order is relied on: other functions read chave[0] as the branch and chave[1] as the control
// number.
Params chaveDaNota(const QString &filialLancamento, const QString &controle)
{
    return {parImprime("FilialLancamento", filialLancamento.trimmed()), parImprime("Controle", controle.trimmed())};
}

// The invoice locked for the rest of the call; another branch's invoice is not there.
NotaDoMetodo notaTravada(db::Connection &c, const AutorDaNota &autor, const Params &chave)
{
    // One error serves a missing row and another branch's row, so the caller cannot tell them
    // apart.
    const auto naoEncontrada = [&] {
        return data::RemoteError(QStringLiteral("not-found"),
                                 QStringLiteral("Nota Fiscal %1/%2 não encontrada").arg(chave[0].value.toString(), chave[1].value.toString()));
    };
    // The lock comes before the read, so the status and number returned cannot be changed by
    // another session before this transaction ends.
    if (db::lockRow(c, QStringLiteral("NOTAFISCALDESAIDA"), chave) == 0)
        throw naoEncontrada();
    const data::DataPacket p = c.query(textoImprime(sqlImprime::NotaDoMetodo), chave);
    if (p.rows.isEmpty())
        throw naoEncontrada();
    const data::Row &r = p.rows.first();
    // Positions follow the column order of the NotaDoMetodo query; column 4 is passed over.
    NotaDoMetodo n{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                   r.value(3).toString().trimmed(), r.value(5).toString().trimmed(), r.value(6).toString().trimmed(),
                   r.value(7).toString().trimmed(), r.value(8).toString().trimmed()};
    // An invoice stored without a branch is taken to belong to the branch in its key; without this
    // the comparison below would refuse it.
    if (n.filial.isEmpty())
        n.filial = chave[0].value.toString();
    if (n.filial != autor.filial.trimmed())
        throw naoEncontrada();
    return n;
}

// Turns a stored number text into an integer: "00000123" gives 123, while null, blank or
// non-numeric text gives 0. Callers add 1, so an empty series starts at 1.
qint64 numeroGuardado(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Pads with zeros to eight digits, 105 becoming "00000105"; a longer number is not cut.
QString oitoDigitos(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

double real(const data::Row &r, int i) { return r.value(i).toDouble(); }

} // namespace

// Each branch has a counter of its own, since the branch is part of the counter's name and of the
// filter on the table. The result is padded to twelve digits, 123 becoming "000000000123".
QString proximoControleDaNota(db::Connection &c, const QString &filialLancamento)
{
    const QString filial = filialLancamento.trimmed();
    const qint64 n = db::nextFreeNumber(c, QStringLiteral("NOTAFISCALDESAIDA.Controle.") + filial,
                                        {QStringLiteral("NOTAFISCALDESAIDA"), QStringLiteral("Controle"), 12,
                                         {parImprime("FilialLancamento", filial)}});
    return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

// Always at least 1, also for zero or negative counts. With 23 items to a page, 22 items give 1,
// 23 give 2, 45 give 2 and 46 give 3.
int paginasDoFormulario0003(int itens) { return qMax(0, itens) / ItensPorPagina0003 + 1; }

// Gives the invoice its number and returns it as text. The choice rests on three sources, the
// counter, the greatest number in the series and the greatest cancelled one, with the user's
// proposal accepted only if it is not below them.
QString atualizaNota(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle,
                     const QString &proposto, const QString &serie)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    const NotaDoMetodo nota = notaTravada(c, autor, chave);
    // Calling again for a numbered invoice returns the same number and leaves the counter alone,
    // so a repeated request does not burn a number.
    if (!nota.numero.isEmpty())
        return nota.numero;
    // A blank series from the screen falls back to the stored one; the result selects both the
    // counter and the rows searched for the greatest number.
    const QString daSerie = serie.trimmed().isEmpty() ? nota.serie : serie.trimmed();
    const Params grupo{parImprime("Filial", nota.filial), parImprime("SerieDaNotaFiscal", daSerie)};
    const QString contador = QStringLiteral("NotaFiscalDeSaida.%1.%2").arg(nota.filial, daSerie);
    // the counter's row lock queues every other session numbering this series until we commit
    const qint64 doContador = db::nextNumber(c, contador);
    // The counter alone may lag behind numbers that arrived another way, so the highest candidate
    // wins. With the counter giving 101, a greatest number of 104 and a greatest cancelled one of
    // 99, the candidates are 101, 105 and 100, and the floor is 105.
    const qint64 piso = std::max({doContador, numeroGuardado(c.scalar(textoImprime(sqlImprime::MaiorNumeroDaSerie), grupo)) + 1,
                              numeroGuardado(c.scalar(textoImprime(sqlImprime::MaiorNumeroCancelado), grupo)) + 1});
    bool ok = false;
    const qint64 pedido = proposto.trimmed().toLongLong(&ok);
    // With a floor of 105, a proposal of 110 is taken, leaving a gap, while 103 or an unreadable
    // text yields 105.
    const qint64 numero = ok && pedido >= piso ? pedido : piso;
    const int paginas = paginasDoFormulario0003(c.scalar(textoImprime(sqlImprime::QuantidadeDeItens), chave).toInt());
    // An invoice uses one number per page, but only the first is stored on it. Number 105 with 30
    // items takes 2 pages, so the counter is left at 106; without this the second page's number
    // could be handed out again.
    db::setLastNumber(c, contador, numero + paginas - 1);
    const QString texto = oitoDigitos(numero);
    c.exec(textoImprime(sqlImprime::GravaNumero), Params{parImprime("NotaFiscal", texto)} + chave);
    return texto;
}

// Stores the printed status, which is the state cancelaNF asks for. Marking an already printed
// invoice again just writes the same value.
void marcaNotaImpressa(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    const NotaDoMetodo nota = notaTravada(c, autor, chave);
    // Without a number the invoice could not be cancelled later, as cancelaNF compares it.
    if (nota.numero.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Nota Fiscal sem número não pode ser marcada como impressa"));
    c.exec(textoImprime(sqlImprime::GravaSituacao), Params{parImprime("Situacao", QLatin1String(NotaFiscalImpressa))} + chave);
}

// Creates a bill of lading from the invoice and returns its new control number. An empty result is
// not an error: it means no bill is due, because one is already linked, there is no carrier, or
// the carrier is not flagged for it.
QString gerarCtrc(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    const NotaDoMetodo nota = notaTravada(c, autor, chave);
    // The link written at the end makes a second call stop here, so one invoice does not produce
    // two bills.
    if (!nota.controleConhecimento.isEmpty() || nota.transportadora.isEmpty())
        return {};
    // An unregistered carrier gives a null value, which reads as an empty string and so counts as
    // not flagged.
    if (c.scalar(textoImprime(sqlImprime::TransportadoraGeraCtrc), {parImprime("Cnpj", nota.transportadora)}).toString().trimmed()
        != QLatin1String("SIM"))
        return {};
    // Tested only after the exits above, so an unnumbered invoice that needs no bill gives an
    // empty result and no error.
    if (nota.numero.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Nota Fiscal sem número não gera Conhecimento"));
    // The values below are taken by column position, up to 35, so any change to the query's column
    // list has to be followed here.
    const data::DataPacket p = c.query(textoImprime(sqlImprime::NotaParaConhecimento), chave);
    const data::Row &n = p.rows.first();
    const QString filial = chave[0].value.toString();
    const QString novo = proximoControleDoConhecimento(c, filial);
    const QString cliente = n.value(3).toString().trimmed();
    // When the invoice names no sender, the client stands in as sender of the bill.
    const QString remetente = n.value(4).toString().trimmed().isEmpty() ? cliente : n.value(4).toString().trimmed();
    const QString destinatario = n.value(5).toString().trimmed();
    const QString cifFob = n.value(6).toString().trimmed();
    const double totalDaNota = real(n, 35);
    const double frete = real(n, 8);
    const QVariant volumes = n.value(10);
    // The bill is charged on the heavier of the two weights: 12.5 and 18 give 18. Column 13 is
    // also stored by itself as PesoCubado further down.
    const double peso = qMax(real(n, 12), real(n, 13));
    const QString servico = QStringLiteral("01");
    // The payer depends on the freight terms: exactly "FOB" makes it the recipient, and any other
    // value, blank included, the sender.
    Params conhecimento{
        parImprime("FilialLancamento", filial), parImprime("Controle", novo), parImprime("Servico", servico),
        parImprime("FilialOrigem", filial), parImprime("FilialDestino", filial), parImprime("SerieDoConhecimento", QStringLiteral("UNI")),
        // as a new entry does: the number stays the key until the CT-e issue numbers the bill
        parImprime("Conhecimento", novo), parImprime("DataDeCadastro", autor.agora), parImprime("DataDeEmissao", autor.agora),
        parImprime("CnpjRemetente", remetente), parImprime("CnpjDestinatario", destinatario),
        parImprime("CnpjResponsavelPeloFrete", cifFob == QLatin1String("FOB") ? destinatario : remetente),
        parImprime("CifFob", cifFob), parImprime("Especie", n.value(11)), parImprime("Peso", peso),
        parImprime("ValorDaNota", totalDaNota)};
    // The order mirrors columns 15 to 34 of the query: FretePeso is column 15 and FreteIss column
    // 34. Inserting a name in the middle shifts every amount after it.
    static const char *const componentes[] = {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat",
                                              "FreteDespacho", "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio",
                                              "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteOutros", "FreteIcmsIss",
                                              "FreteBaseDeCalculo", "FreteAliquotaIcms", "FreteIcms", "FreteAliquotaIss", "FreteIss"};
    // The bound equals the length of componentes; column 35, just after the last one read, is the
    // invoice total.
    for (int i = 0; i < 20; ++i)
        conhecimento.append(parImprime(componentes[i], real(n, 15 + i)));
    // FreteTotal is the invoice's own freight from column 8, not a sum of the components copied
    // above.
    conhecimento += Params{parImprime("FreteTotal", frete), parImprime("Volumes", volumes), parImprime("Usuario", autor.login),
                           parImprime("PesoCubado", real(n, 13)), parImprime("MetragemCubica", real(n, 14)),
                           parImprime("SituacaoDoCalculoDoFrete", QStringLiteral("INFORMADO")),
                           parImprime("SituacaoDaImpressaoDoCtrc", QLatin1String(AguardandoImpressao)),
                           parImprime("PlacaDoVeiculo", n.value(9)), parImprime("Modal", n.value(7)),
                           parImprime("CodigoDoProduto", QStringLiteral("00000"))};
    c.exec(textoImprime(sqlImprime::InsereConhecimento), conhecimento);
    // The bill's single invoice row repeats the volumes, weight and value given to the bill, so
    // the bill's totals agree with its rows. A blank series is stored as "NF".
    c.exec(textoImprime(sqlImprime::InsereNotaDoConhecimento),
           {parImprime("FilialLancamento", filial), parImprime("Controle", novo), parImprime("Cnpj", remetente),
            parImprime("NotaFiscal", nota.numero), parImprime("SerieDaNota", nota.serie.isEmpty() ? QStringLiteral("NF") : nota.serie),
            parImprime("Servico", servico), parImprime("Volumes", volumes), parImprime("Peso", peso),
            parImprime("ValorDaNota", totalDaNota)});
    // Written last, once the bill exists; the invoice then carries the key that the first check of
    // this function looks for.
    c.exec(textoImprime(sqlImprime::LigaConhecimento),
           Params{parImprime("FilialConhecimento", filial), parImprime("ControleConhecimento", novo)} + chave);
    return novo;
}

// Cancels a printed invoice's number and sends the invoice back to wait for printing. False means
// nothing was changed.
bool cancelaNF(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle,
               const QString &notaFiscal)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    const NotaDoMetodo nota = notaTravada(c, autor, chave);
    // The number must be the one the user saw, so a stale screen cannot cancel a number given
    // since. The comparison is between texts: "123" does not match a stored "00000123".
    if (nota.situacao != QLatin1String(NotaFiscalImpressa) || nota.numero.isEmpty() || nota.numero != notaFiscal.trimmed())
        return false;
    // Keeps the cancelled number with who cancelled it and when; the values come from the row read
    // under the lock, before its status changes.
    c.exec(textoImprime(sqlImprime::RegistraCancelada),
           {parImprime("Filial", nota.filial), parImprime("SerieDaNotaFiscal", nota.serie), parImprime("NotaFiscal", nota.numero),
            parImprime("FilialLancamento", chave[0].value), parImprime("Controle", chave[1].value),
            parImprime("DataDoCancelamento", autor.agora), parImprime("Usuario", autor.login)});
    c.exec(textoImprime(sqlImprime::VoltaParaImpressao), Params{parImprime("Situacao", QLatin1String(AguardandoImpressao))} + chave);
    return true;
}

// Releases an invoice for loading without printing it. It applies only while the invoice awaits
// printing; in any other state it returns false and writes nothing.
bool atualizaNotaNaoImpressa(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    if (notaTravada(c, autor, chave).situacao != QLatin1String(AguardandoImpressao))
        return false;
    c.exec(textoImprime(sqlImprime::Libera), Params{parImprime("LiberadaParaCarregamento", QStringLiteral("SIM"))} + chave);
    return true;
}

void excluiNotaFiscalDeSaida(db::Connection &c, const AutorDaNota &autor, const QString &filialLancamento, const QString &controle)
{
    const Params chave = chaveDaNota(filialLancamento, controle);
    const NotaDoMetodo nota = notaTravada(c, autor, chave);
    // Unlike the cancel and release methods, which answer false, a deletion in the wrong state is
    // an error with a message for the user.
    if (nota.situacao != QLatin1String(AguardandoImpressao))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8(MensagemNaoPodeSerDeletada));
    // The order behind the invoice is opened again before the invoice goes, since otherwise it
    // would stay closed with no invoice to show for it. An invoice without an order skips this.
    if (!nota.controlePedido.isEmpty())
        c.exec(textoImprime(sqlImprime::ReabrePedido),
               {parImprime("Situacao", QStringLiteral("ABERTO")), parImprime("FilialLancamento", nota.filialPedido),
                parImprime("Controle", nota.controlePedido)});
    c.exec(textoImprime(sqlImprime::ExcluiNota), chave);
}

namespace {

// The number, the status, the bill link and the release are written by the methods only; the
// list itself neither adds nor removes invoices.
void recusaColunasDosMetodos(const data::Delta &delta, const db::ProviderWriter &)
{
    // Only changes to the invoice table itself are examined, so edits to the item rows pass this
    // check.
    const QString tabela = QStringLiteral("NOTAFISCALDESAIDA");
    for (const char *coluna : {"NotaFiscal", "Situacao", "FilialConhecimento", "ControleConhecimento", "LiberadaParaCarregamento",
                               "FilialLancamento", "Controle"})
        for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QLatin1String(coluna))) {
            // The column plays no part in this test: adding or removing an invoice through the
            // list is refused whatever it contains.
            if (r.kind == data::UpdateKind::Insert || r.kind == data::UpdateKind::Delete)
                throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Notas Fiscais são incluídas e excluídas pelo servidor"));
            // A column sent back with its old value passes, so the screen may return whole rows;
            // only a real change is refused.
            if (r.kind == data::UpdateKind::Modify && r.carried && r.before != r.after)
                throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("%1 é gravado pelo servidor").arg(QLatin1String(coluna)));
        }
}

// The common base of the screen's providers, so that they share the same write right and the same
// limits; callers add details, checks or numbering on top.
db::ProviderDef providerDaTela(const char *nome)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.allowCommandText = true;   // the screen's statements differ by search
    def.servedRowsOnly = true;
    def.writeMenu = {QStringLiteral("Form_NfImprime")};
    return def;
}

} // namespace

db::ProviderDef providerDeNotaFiscal()
{
    using Link = db::DetailDef::Link;
    // Both item sets hang on the invoice by its whole key; linking by Controle alone would mix
    // branches that use the same number.
    const QList<Link> daNota{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                             {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    db::ProviderDef def = providerDaTela(ProviderNotaFiscal);
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_NotaFiscalItem"), textoImprime(sqlImprime::ItensDaNota), daNota, {}},
                   db::DetailDef{QStringLiteral("SQLDataSet_ItensVRK"), textoImprime(sqlImprime::ItensDaCampanha), daNota, {}}};
    // Set after the base definition, and on this provider alone, since it is the one that serves
    // the invoice rows with the method-owned columns.
    def.checkWrite = recusaColunasDosMetodos;
    return def;
}

db::ProviderDef providerDeCfopDaNota() { return providerDaTela(ProviderNFSaidaCfop); }
// An invoice's origin rows and observations are numbered under it by the server: the screen's
// proposal (the greatest it read plus one) is only a placeholder two workstations could share.
db::ProviderDef providerDeLinhasDaNota(const char *nome)
{
    db::ProviderDef def = providerDaTela(nome);
    def.numbered = {{QStringLiteral("Sequencia"), {}, {}, false, true, {},
                     {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")}, QStringLiteral("NOTAFISCALDESAIDA")}};
    return def;
}

// Pairs the five invoice tables with the four providers defined in this namespace; it is
// registered together with them.
db::TableRule regraDasNotasDeSaida()
{
    return {{QStringLiteral("NOTAFISCALDESAIDA"), QStringLiteral("NOTAFISCALDESAIDAITEM"), QStringLiteral("NOTAFISCALDESAIDACFOP"),
             QStringLiteral("NotaFiscalDeSaidaNfEntrada"), QStringLiteral("NotaFiscalDeSaidaObs")},
            {},
            {},
            {QLatin1String(ProviderNotaFiscal), QLatin1String(ProviderNFSaidaCfop), QLatin1String(ProviderNFSaidaNfEntrada),
             QLatin1String(ProviderNFSaidaObs)}};
}

db::ProviderDef providerDeNotasDeOrigem() { return providerDeLinhasDaNota(ProviderNFSaidaNfEntrada); }
db::ProviderDef providerDeObservacoesDaNota() { return providerDeLinhasDaNota(ProviderNFSaidaObs); }

// Puts sample data for the printing screen into a demo database and leaves any other database
// untouched. Menu, campaign, invoices and items share one transaction.
void semeiaNfImprime(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // The form name on the second entry is the same text used for the method rights and for
    // writeMenu, so renaming it in one place would cut the screen off from its methods.
    registers::server::SemeiaMenuOperacional(c, {
        {"0990", "0000", "Notas Fiscais de Saída", "099", ""},
        {"0991", "0990", "Impressão de Nota Fiscal", "099.001", "Form_NfImprime"},
    });
    auto ins = [&](const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores) {
        db::insertIfMissing(c, QLatin1String(tabela), chaves, colunas, valores);
    };
    // The campaign goes in first because both invoices below refer to it by this branch and code.
    ins("CampanhaVRK", {QStringLiteral("Filial"), QStringLiteral("CodigoDaCampanha")},
        {QStringLiteral("Filial"), QStringLiteral("CodigoDaCampanha")}, {QStringLiteral("01"), QStringLiteral("0000000501")});
    // Values are matched to these names by position, so the list and the row built in the loop
    // must keep the same order and length. The invoice number is left out, which leaves it for
    // atualizaNota to give.
    const QStringList nota{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Filial"),
                           QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("Emissao"), QStringLiteral("Cliente"),
                           QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("Situacao"),
                           QStringLiteral("Transportadora"), QStringLiteral("CifFob"), QStringLiteral("Volumes"),
                           QStringLiteral("Especie"), QStringLiteral("PesoBruto"), QStringLiteral("PesoLiquido"),
                           QStringLiteral("AliquotaDeIcms"), QStringLiteral("ValorDoIcms"), QStringLiteral("AliquotaDeIss"),
                           QStringLiteral("ValorDoIss"), QStringLiteral("FilialVRK"), QStringLiteral("CodigoDaCampanhaVRK"),
                           QStringLiteral("ModalDeTransporte"), QStringLiteral("ValorDoFrete")};
    const QStringList chave{QStringLiteral("FilialLancamento"), QStringLiteral("Controle")};
    const QDateTime emissao(QDate(2026, 12, 15), QTime(0, 0));
    // the demo's own clients: a recipient each, the first invoice carried by a third one
    const char *destinos[] = {"45.789.123/0001-91", "10.203.040/0001-94"};
    // Gives the control numbers 000000990501 and 000000990502. Only the first has a carrier, so
    // for the second gerarCtrc returns an empty result.
    for (int i = 0; i < 2; ++i) {
        const QString controle = QStringLiteral("%1").arg(990501 + i, 12, 10, QLatin1Char('0'));
        ins("NOTAFISCALDESAIDA", chave, nota,
            {QStringLiteral("01"), controle, QStringLiteral("01"), QStringLiteral("NF"), emissao, QStringLiteral("61.234.567/0001-17"),
             QStringLiteral("61.234.567/0001-17"), QLatin1String(destinos[i]), QLatin1String(AguardandoImpressao),
             i == 0 ? QStringLiteral("33.445.566/0001-86") : QString(), QStringLiteral("CIF"), 2, QStringLiteral("CAIXA"), 12.5, 11.0,
             0.0, 0.0, 0.0, 0.0, QStringLiteral("01"), QStringLiteral("0000000501"), QStringLiteral("RODOVIARIO"), 0.0});
        // One item per invoice, with figures that agree: 2 units at 45.5 make 91.0.
        ins("NOTAFISCALDESAIDAITEM", {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia")},
            {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia"), QStringLiteral("CodigoDoProduto"),
             QStringLiteral("Quantidade"), QStringLiteral("ValorUnitario"), QStringLiteral("TotalDoItem"), QStringLiteral("AliquotaDeIcms"),
             QStringLiteral("Icms"), QStringLiteral("Unidade")},
            {QStringLiteral("01"), controle, QStringLiteral("001"), QStringLiteral("DISP01"), 2.0, 45.5, 91.0, 0.0, 0.0, QStringLiteral("UN")});
    }
    tx.commit();
}

} // namespace cv::invoices::server

namespace {

using namespace cv;

// Login and branch come from the session and the time from the server's clock, so no argument of a
// call can alter them. The branch is what notaTravada compares with the invoice's.
invoices::server::AutorDaNota autorDaNota(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login, u.branch, ctx.clock().now()};
}

// AtualizaNota(FilialLancamento, Controle, var Numero, SerieDaNotaFiscal)
QVariant atualizaNotaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString numero = invoices::server::atualizaNota(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1), a.text(2), a.text(3));
    // The number goes back twice, in the var argument and as the result, so a caller may read
    // either.
    a.set(2, numero);
    return numero;
}

QVariant marcaNotaImpressaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::marcaNotaImpressa(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1));
    return {};
}

// GerarCtrc(FilialLancamento, Controle, Login): the bill is the session user's, whatever login
// the workstation sends.
QVariant gerarCtrcRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return invoices::server::gerarCtrc(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1));
}

QVariant cancelaNFRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Argument 2 is the number shown to the user, which must equal the stored one for the
    // cancellation to happen.
    return invoices::server::cancelaNF(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1), a.text(2));
}

QVariant atualizaNotaNaoImpressaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return invoices::server::atualizaNotaNaoImpressa(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1));
}

QVariant excluiNotaFiscalDeSaidaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::excluiNotaFiscalDeSaida(ctx.db(), autorDaNota(ctx), a.text(0), a.text(1));
    return {};
}

// Methods are registered in every case; providers, the table rule and the demo data need a
// database service and are skipped without one.
void registraServidorNfImprime(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString logistica = QLatin1String(remote::identity::Logistica.progId);
    const auto direito = [] { return MethodRight::menu({QStringLiteral("Form_NfImprime")}); };
    server.methods().add(logistica, QStringLiteral("AtualizaNota"), direito(), atualizaNotaRemota);
    server.methods().add(logistica, QStringLiteral("MarcaNotaImpressa"), direito(), marcaNotaImpressaRemota);
    server.methods().add(logistica, QStringLiteral("GerarCtrc"), direito(), gerarCtrcRemoto);
    server.methods().add(logistica, QStringLiteral("CancelaNF"), direito(), cancelaNFRemota);
    server.methods().add(logistica, QStringLiteral("AtualizaNotaNaoImpressa"), direito(), atualizaNotaNaoImpressaRemota);
    server.methods().add(logistica, QStringLiteral("ExcluiNotaFiscalDeSaida"), direito(), excluiNotaFiscalDeSaidaRemota);
    if (!database)
        return;
    // The providers go under the same identity as the methods, so the screen reaches both through
    // one server object.
    auto &providers = database->providers(logistica);
    providers.add(invoices::server::providerDeNotaFiscal());
    providers.add(invoices::server::providerDeCfopDaNota());
    providers.add(invoices::server::providerDeNotasDeOrigem());
    providers.add(invoices::server::providerDeObservacoesDaNota());
    database->addTableRule(invoices::server::regraDasNotasDeSaida());
    // Seeding runs at registration, outside any remote call, so it takes a connection of its own
    // instead of a call's ctx.db().
    auto c = database->database().acquire();
    invoices::server::semeiaNfImprime(*c);
}

} // namespace

CV_SERVER_MODULE(invoices_nfimprime, registraServidorNfImprime)
