// The entry invoices a shipper's file brings, stored by the server one call per invoice.

#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/TextFile.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/entry/ImportacaoDeNotas.h"
#include "warehouse/server/ComumDoServidor.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <optional>

namespace cv::warehouse::server {

using namespace detail;
using data::FieldType;
using data::Param;

namespace {

// Amounts go to the database as Float parameters. The name must be the placeholder's name without
// its colon, so "VP" fills :VP.
Param neValor(const char *nome, double v) { return Param{QString::fromLatin1(nome), v, FieldType::Float}; }
Param neDia(const char *nome, const QDate &d)
{
    // An invalid date becomes a null DateTime parameter, so the column is stored empty instead of
    // with a made-up day. A valid one is stored at midnight.
    return Param{QString::fromLatin1(nome), d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(), FieldType::DateTime};
}

// What the screen reads of the answer: the verdict at 1, the message at 2-55, the Controle at 56-67.
QString neResposta(bool aceita, const QString &mensagem, const QString &controle = {})
{
    // The screen cuts the answer by position, so the widths must stay 1 + 54 + 12 = 67. The first
    // character reads the other way round from the bool: "0" is accepted and "1" refused. A
    // Controle from doze() has exactly 12 digits and fills the last field; a refusal leaves that
    // field blank.
    return QLatin1String(aceita ? "0" : "1") + text::padAndCut(mensagem, 54, true, u' ') + text::padAndCut(controle, 12, true, u' ');
}

// What an invoice item is stored with once its bar code is resolved. Both values come out trimmed.
struct ProdutoDoItem {
    QString codigo, unidade;
};

// The depositor's product at the branch whose packaging carries the bar code; the item's own
// unit when the product has that packaging, else the bar code's (the stock entry needs one).
std::optional<ProdutoDoItem> produtoDoEan(db::Connection &c, const QString &filial, const QString &cliente, const ItemEletronico &i)
{
    // The branch and the depositor are matched on PRODUTO, since the packaging row is found by the
    // bar code alone. When several packagings carry the same code, the ordering makes the first
    // row the one with the lowest CodigoDoProduto.
    const data::DataPacket p = c.query(
        QStringLiteral("Select E.CodigoDoProduto, E.Unidade From ProdutoEmbalagem E Join PRODUTO P on (P.CodigoDoProduto = E.CodigoDoProduto) "
                       "where P.Filial = :F and P.Cliente = :J and E.Ean13 = :E order by E.CodigoDoProduto"),
        {texto("F", filial), texto("J", cliente), texto("E", i.ean13.trimmed())});
    // A blank bar code is refused even when the query found rows, because packagings stored
    // without an Ean13 could match it and give the item an unrelated product.
    if (p.rows.isEmpty() || i.ean13.trimmed().isEmpty())
        return std::nullopt;
    ProdutoDoItem out{p.rows.first().value(0).toString().trimmed(), p.rows.first().value(1).toString().trimmed()};
    // The item's unit wins only if this product is packed in it. With a bar code registered on PC,
    // an item sent as CX keeps CX if the product has a CX packaging, and otherwise falls back to
    // PC.
    if (!i.unidade.trimmed().isEmpty()
        && existe(c, "Select Unidade From ProdutoEmbalagem where CodigoDoProduto = :P and Unidade = :U",
                  {texto("P", out.codigo), texto("U", i.unidade.trimmed())}))
        out.unidade = i.unidade.trimmed();
    return out;
}

QDate neDiaDoArgumento(const QVariant &v)
{
    // A plain date passes through as it came. Other values are read as a date and time, and there
    // a year of 1899 or earlier counts as no date, which neDia later stores as null.
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    const QDate d = v.toDateTime().date();
    return d.isValid() && d.year() > 1899 ? d : QDate();
}

double numeroDoPacote(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    // The column is looked up by name, so the packet's column order does not matter. An absent
    // column reads as 0 instead of failing.
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? 0.0 : r.value(i).toDouble();
}

QString textoDoPacote(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    // As in numeroDoPacote, an absent column is not an error: it reads as empty text.
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : r.value(i).toString().trimmed();
}

// The 29 arguments of the screen: the branch, the provisional Controle, the situation and the
// origin it sends are its own marks and are not used; the items come as a packet.
NotaEletronica notaDosArgumentos(const appserver::CallArgs &a)
{
    // Arguments are read by fixed position, so these indexes must follow the order in which the
    // screen sends them. Positions 0, 1, 2, 7, 10 and 26 are not read.
    NotaEletronica n;
    n.serieDaNotaFiscal = a.text(3).trimmed();
    n.notaFiscal = a.text(4).trimmed();
    n.emissao = neDiaDoArgumento(a.value(5));
    n.entrada = neDiaDoArgumento(a.value(6));
    n.remetente = a.text(8).trimmed();
    n.destinatario = a.text(9).trimmed();
    n.cfop = a.text(11).trimmed();
    const auto v = [&a](int i) { return a.value(i).toDouble(); };
    n.baseDeCalculoDoIcms = v(12), n.valorDoIcms = v(13), n.baseDeCalculoDoIcmsSubstituicao = v(14), n.valorDoIcmsSubstituicao = v(15);
    n.valorTotalDosProdutos = v(16), n.valorDoFrete = v(17), n.seguro = v(18), n.outrasDespesas = v(19), n.valorDoIpi = v(20);
    n.totalDaNota = v(21);
    n.freteCifFob = a.text(22).trimmed();
    n.quantidadeDeVolumes = v(23), n.pesoBruto = v(24), n.pesoCubado = v(25);
    // If argument 27 does not hold a packet, value() gives a default one, no item is added, and
    // NotaFiscalDeEntradaEletronica refuses the invoice as having no items.
    const data::DataPacket itens = a.value(27).value<data::DataPacket>();
    for (const data::Row &r : itens.rows) {
        ItemEletronico i;
        i.ean13 = textoDoPacote(itens, r, "Ean13");
        i.unidade = textoDoPacote(itens, r, "Unidade");
        i.loteDeOrigem = textoDoPacote(itens, r, "LoteDeOrigem");
        i.quantidade = numeroDoPacote(itens, r, "Quantidade");
        i.quantidadeCaixa = numeroDoPacote(itens, r, "QuantidadeCaixa");
        i.quantidadeUnidade = numeroDoPacote(itens, r, "QuantidadeUnidade");
        i.valorUnitario = numeroDoPacote(itens, r, "ValorUnitario");
        i.totalDoItem = numeroDoPacote(itens, r, "TotalDoItem");
        i.desconto = numeroDoPacote(itens, r, "Desconto");
        n.itens.append(i);
    }
    n.pedido = a.text(28).trimmed();
    return n;
}

} // namespace

QString NotaFiscalDeEntradaEletronica(db::Connection &c, const QString &filialDaSessao, const NotaEletronica &n, const QDateTime &agora)
{
    const QString filial = filialDaSessao.trimmed();
    // the depositor is the branch's setting: the workstation's copy of it is not trusted
    const QString cliente = configuracaoDaFilial(c, filial, QLatin1String(ConfiguracaoClienteDaImportacao));
    if (cliente.isEmpty())
        return neResposta(false, QString::fromUtf8("Cliente da importação não configurado na filial"));
    // The shared header rule asks for values by column name, so these keys must be spelled as that
    // rule spells them. A name not listed here reads as empty.
    const QHash<QString, QString> cabecalho{{QStringLiteral("SerieDaNotaFiscal"), n.serieDaNotaFiscal}, {QStringLiteral("Cliente"), cliente},
                                            {QStringLiteral("Remetente"), n.remetente}, {QStringLiteral("Destinatario"), n.destinatario},
                                            {QStringLiteral("NotaFiscal"), n.notaFiscal}};
    if (const QString falta = faltaNoCabecalhoDaNota([&](const char *col) { return cabecalho.value(QLatin1String(col)).trimmed(); });
        !falta.isEmpty())
        return neResposta(false, falta);
    if (n.itens.isEmpty())
        return neResposta(false, QStringLiteral("Nota fiscal %1 sem itens").arg(n.notaFiscal));

    // Every check before anything is written: a refused invoice leaves nothing behind.
    QString controlePedido, destinatario = n.destinatario;
    // The order is optional, but once given it must exist at this branch for this sender. If
    // several match, the one with the lowest Controle is used for both the link and the recipient.
    if (!n.pedido.isEmpty()) {
        const data::DataPacket p = c.query(QStringLiteral("Select Controle, Destinatario From Pedido where FilialLancamento = :F and Pedido = :P and "
                                                          "Remetente = :R order by Controle"),
                                           {texto("F", filial), texto("P", n.pedido), texto("R", n.remetente)});
        if (p.rows.isEmpty())
            return neResposta(false, QString::fromUtf8("Pedido %1 não encontrado para o remetente").arg(n.pedido));
        controlePedido = p.rows.first().value(0).toString().trimmed();
        // the file's recipient field holds only 13 characters: the order names the real one
        if (!existe(c, "Select Cnpj From CLIENTE where Cnpj = :J", {texto("J", destinatario)}) && !p.rows.first().value(1).toString().trimmed().isEmpty())
            destinatario = p.rows.first().value(1).toString().trimmed();
    }
    // When neither the file nor the order gives a registered recipient, the depositor takes its
    // place. This runs after the order lookup, so the order's recipient is checked against CLIENTE
    // as well.
    if (!existe(c, "Select Cnpj From CLIENTE where Cnpj = :J", {texto("J", destinatario)}))
        destinatario = cliente;
    // Filled in step with n.itens: produtos[k] belongs to item k, which the insert loop below
    // relies on. One unknown bar code refuses the whole invoice.
    QList<ProdutoDoItem> produtos;
    for (const ItemEletronico &i : n.itens) {
        const std::optional<ProdutoDoItem> p = produtoDoEan(c, filial, cliente, i);
        if (!p)
            return neResposta(false, QString::fromUtf8("Produto não cadastrado para o EAN %1").arg(i.ean13.trimmed()));
        produtos.append(*p);
    }
    // two imports of one file queue where the typed invoices do: the second books nothing twice
    travaNumeroDasNotasDeEntrada(c);
    // This check has to come after the lock. Made before it, two imports could both find nothing
    // and both insert. The key is sender, series and number without the branch, so an invoice
    // already stored at another branch is refused here too.
    if (existe(c, "Select Controle From NotaFiscalDeEntrada where Remetente = :R and SerieDaNotaFiscal = :S and NotaFiscal = :N",
               {texto("R", n.remetente), texto("S", n.serieDaNotaFiscal), texto("N", n.notaFiscal)}))
        return neResposta(false, QString::fromUtf8("Nota fiscal %1 série %2 já importada").arg(n.notaFiscal, n.serieDaNotaFiscal));

    // Controle is numbered per branch: both the counter's name and the filter on the stored rows
    // carry the branch. The number is padded to 12 digits, so 42 becomes 000000000042.
    const QString controle = doze(db::nextFreeNumber(c, QStringLiteral("NotaFiscalDeEntrada.") + filial,
                                                     {QStringLiteral("NotaFiscalDeEntrada"), QStringLiteral("Controle"), 12,
                                                      {texto("FilialLancamento", filial)}}));
    // The session's branch fills both FilialLancamento and Filial. The CFOP is cut to 10
    // characters, any freight code other than "2" is stored as "1", and the volume count is
    // rounded to a whole number, so 2.5 becomes 3.
    c.exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Emissao, Entrada, "
                          "Cadastro, Cliente, Remetente, Destinatario, Situacao, CFOP, BaseDeCalculoDoIcms, ValorDoIcms, "
                          "BaseDeCalculoDoIcmsSubstituicao, ValorDoIcmsSubstituicao, ValorTotalDosProdutos, ValorDoFrete, Seguro, OutrasDespesas, "
                          "ValorDoIpi, TotalDaNota, FreteCifFob, QuantidadeDeVolumes, PesoBruto, PesoCubado, OrigemDaNota) values (:F, :C, :F, :S, "
                          ":N, :Em, :En, :Ca, :J, :R, :D, :Sit, :Cfop, :B, :I, :BS, :IS, :VP, :VF, :Seg, :O, :IPI, :T, :Fob, :Vol, :PB, :PC, :Orig)"),
           {texto("F", filial), texto("C", controle), texto("S", n.serieDaNotaFiscal), texto("N", n.notaFiscal), neDia("Em", n.emissao),
            neDia("En", n.entrada), Param{QStringLiteral("Ca"), agora, FieldType::DateTime}, texto("J", cliente), texto("R", n.remetente),
            texto("D", destinatario), texto("Sit", QLatin1String(AguardandoRomaneio)), texto("Cfop", n.cfop.left(10)),
            neValor("B", n.baseDeCalculoDoIcms), neValor("I", n.valorDoIcms), neValor("BS", n.baseDeCalculoDoIcmsSubstituicao),
            neValor("IS", n.valorDoIcmsSubstituicao), neValor("VP", n.valorTotalDosProdutos), neValor("VF", n.valorDoFrete), neValor("Seg", n.seguro),
            neValor("O", n.outrasDespesas), neValor("IPI", n.valorDoIpi), neValor("T", n.totalDaNota),
            texto("Fob", n.freteCifFob == u"2" ? QStringLiteral("2") : QStringLiteral("1")),
            Param{QStringLiteral("Vol"), qRound64(n.quantidadeDeVolumes), FieldType::Integer}, neValor("PB", n.pesoBruto), neValor("PC", n.pesoCubado),
            texto("Orig", QLatin1String(OrigemEletronica))});
    // Sequencia starts at 1 and is padded to three digits: k = 0 gives 001 and k = 11 gives 012.
    for (qsizetype k = 0; k < n.itens.size(); ++k) {
        const ItemEletronico &i = n.itens[k];
        // Items start at location 000000 with PalletGerado NAO. The product and unit come from
        // produtos[k], not from the file, while the quantities and values are stored as sent.
        // ControlePedido stays null when the invoice names no order.
        c.exec(QStringLiteral("Insert into NotaFiscalDeEntradaItem (FilialLancamento, Controle, Sequencia, CodigoDoProduto, CodigoDeLocalizacao, "
                              "Quantidade, QuantidadeCaixa, QuantidadeUnidade, Unidade, ValorUnitario, TotalDoItem, Desconto, Ean13, LoteDeOrigem, "
                              "PalletGerado, ControlePedido) values (:F, :C, :S, :P, '000000', :Q, :QC, :QU, :U, :V, :T, :D, :E, :L, 'NAO', :Ped)"),
               {texto("F", filial), texto("C", controle), texto("S", QStringLiteral("%1").arg(k + 1, 3, 10, QLatin1Char('0'))),
                texto("P", produtos[k].codigo), neValor("Q", i.quantidade), neValor("QC", i.quantidadeCaixa), neValor("QU", i.quantidadeUnidade),
                texto("U", produtos[k].unidade), neValor("V", i.valorUnitario), neValor("T", i.totalDoItem), neValor("D", i.desconto),
                texto("E", i.ean13.trimmed().left(14)), texto("L", i.loteDeOrigem.left(30)),
                Param{QStringLiteral("Ped"), controlePedido.isEmpty() ? QVariant() : QVariant(controlePedido), FieldType::String}});
    }
    // The order is recorded twice, on the items above and in this link row, so a change to one
    // must keep the other in step.
    if (!controlePedido.isEmpty())
        c.exec(QStringLiteral("Insert into PedidoNotaFiscalDeEntrada (FilialLancamento, ControlePedido, ControleNotaFiscal) values (:F, :P, :C)"),
               {texto("F", filial), texto("P", controlePedido), texto("C", controle)});
    return neResposta(true, QString::fromUtf8("Nota fiscal %1 série %2 inserida").arg(n.notaFiscal, n.serieDaNotaFiscal), controle);
}

void gravaAmostraDaImportacao()
{
    // Without an install folder nothing is written, and no folder is created for the sample.
    if (!QDir(os::installFolder()).exists())
        return;
    // a file the clerk edited stays as it is
    const QString caminho = QDir(os::installSubFolder(QStringLiteral("Importacao"))).filePath(QStringLiteral("NotasDeEntrada.txt"));
    // The sample is built with today's date. The write's result is dropped on purpose: a failure
    // here must not stop the server from starting.
    if (!QFile::exists(caminho))
        (void)text::writeTextFile(caminho, amostraDaImportacaoDeNotas(QDate::currentDate()));
}

void registraNotasEletronicas(appserver::Server &server)
{
    // The call is open to users whose menu holds the scheduling screen.
    server.methods().add(kLogistica, QStringLiteral("NotaFiscalDeEntradaEletronica"),
                         appserver::MethodRight::menu({QString::fromLatin1(FormAgendamentoNotaFiscal)}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) {
                             // The branch comes from the session and the registration time from
                             // the server's clock, so neither can be set by the caller's
                             // arguments.
                             return QVariant(NotaFiscalDeEntradaEletronica(ctx.db(), filialDaSessao(ctx), notaDosArgumentos(a), ctx.clock().now()));
                         });
}

} // namespace cv::warehouse::server
