// The bills made from a depositor's warehouse entry invoices: the cubage factor applied to the
// sender's listed invoices, and the bill of a group of invoices of one sender and recipient.
//
// The workstation gathers the freight; the server trusts none of the rest. It re-reads the
// group's invoices (the session's branch, no bill yet, one sender and recipient), sums them
// itself, takes the fiscal and status columns from its own rules and dates the bill with its own
// clock. Each invoice is linked to the bill in NotaFiscalEntradaConhecimento in the same
// transaction, so a group is billed once however often the call is repeated.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "edi/server/ConhecimentoRecebido.h"
#include "loads/orders/ServidorGerarConhecimento.h"
#include "loads/orders/Consultas.h"
#include "platform/remote/ServerIdentities.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cv::loads::orders::entrada {

namespace {

using data::Param;
using data::Params;

QString u8(const char *t) { return QString::fromUtf8(t); }
// A null column and a blank one both come out as the empty string, so the isEmpty tests below
// cover the two cases together. The trim lets padded column text compare equal to the trimmed
// arguments.
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
Param pg(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Numbers by argument position of GerarConhecimento, as the screen sends them.
enum Arg : qsizetype {
    // Positions count from zero. The components fill 16 to 36, which is 21 places and must stay
    // equal to QuantosComponentes, because the array in gerarConhecimento is indexed by position
    // minus 16. ArgGrupo is the last position, so TotalDeArgumentos is 55 + 1 = 56.
    ArgFilial = 0, ArgControle = 1, ArgRemetente = 6, ArgDestinatario = 7, ArgPagador = 8, ArgCifFob = 9, ArgEspecie = 10,
    ArgPesoCubado = 13, ArgCubagem = 14, ArgPrimeiroComponente = 16, ArgUltimoComponente = 36,
    ArgTabela = 40, ArgVigencia = 41, ArgRota = 42, ArgTarifa = 43,
    ArgCidadeOrigem = 47, ArgCidadeDestino = 48, ArgMotivo = 49, ArgGrupo = 55, TotalDeArgumentos = 56
};

// The freight components in the order of arguments 17 to 37.
enum Componente {
    // The value of each name is its offset from ArgPrimeiroComponente: Peso is argument 16 and
    // Total, at 20, is argument 36. A name inserted in the middle shifts all those after it away
    // from what the screen sends.
    Peso, Valor, Percentual, PesoExcedente, Cat, Despacho, PorNotaFiscal, Taxas, Gris, Pedagio, Seguro, Coleta, Entrega, Outros,
    IcmsIss, BaseDeCalculo, AliquotaIcms, Icms, AliquotaIss, Iss, Total, QuantosComponentes
};

// A refusal the screen shows after "Conhecimento nao foi incluido"; nothing is written before it.
struct Recusa {
    // Thrown by the helpers and caught by type in gerarConhecimento, which turns it into a false
    // result with a message. Any other exception, such as one from the database, is not caught
    // there and leaves the call as an error.
    QString motivo;
};

// A null argument counts as zero. Text that does not convert, an infinity, a NaN or a negative
// number ends the call. The message counts positions from one, so index 16 is reported as 17.
double numeroDoArgumento(const appserver::CallArgs &a, qsizetype i)
{
    const QVariant v = a.value(i);
    bool ok = false;
    const double d = v.isNull() ? 0.0 : v.toDouble(&ok);
    if ((!v.isNull() && !ok) || !std::isfinite(d) || d < 0)
        throw Recusa{u8("O valor do frete enviado na posição %1 não é um número válido").arg(i + 1)};
    return d;
}

// The group as the screen sent it: the data packet of its grouping, of which only the invoice
// controls are taken; everything else is read again from the invoices.
QStringList controlesDoGrupo(const QVariant &grupo)
{
    QStringList out;
    // A value of another type, or a packet without the Controle column, gives an empty list
    // instead of an error. releOGrupo then refuses the empty list with its own message.
    if (grupo.metaType() != QMetaType::fromType<data::DataPacket>())
        return out;
    const data::DataPacket p = grupo.value<data::DataPacket>();
    const int coluna = p.indexOf(QStringLiteral("Controle"));
    if (coluna < 0)
        return out;
    for (const data::Row &r : p.rows) {
        const QString controle = txt(r.value(coluna));
        // A control sent twice is taken once. A second copy would add its weight and value to the
        // bill again and link the same invoice twice.
        if (!controle.isEmpty() && !out.contains(controle))
            out.append(controle);
    }
    return out;
}

// Apart from controle, which came from the screen and found the row, the fields hold what the
// database returned for the invoice.
struct NotaDoGrupo {
    QString controle, nota, serie, remetente, destinatario;
    qint64 volumes = 0;
    double peso = 0, cubagem = 0, valor = 0;
};

// Reads the invoices one by one and throws at the first that does not fit, so a returned list is
// complete: each one is of this branch, has the given sender and recipient and had no bill when
// read. The caller can add them up without further tests.
QList<NotaDoGrupo> releOGrupo(db::Connection &c, const QString &filial, const QStringList &controles, const QString &lider,
                              const QString &remetente, const QString &destinatario)
{
    if (controles.isEmpty())
        throw Recusa{u8("Nenhuma nota fiscal foi enviada para o conhecimento")};
    // The partition at the end moves this invoice to the front. If it were not in the group, the
    // bill would silently be headed by whichever invoice came first.
    if (!controles.contains(lider))
        throw Recusa{u8("A nota fiscal principal não está entre as notas agrupadas")};
    QList<NotaDoGrupo> notas;
    for (const QString &controle : controles) {
        const auto r = c.query(QStringLiteral("Select NotaFiscal, SerieDaNotaFiscal, Remetente, Destinatario, QuantidadeDeVolumes, PesoBruto, "
                                              "Cubagem, TotalDaNota From NotaFiscalDeEntrada where FilialLancamento=:F and Controle=:C"),
                               {pg("F", filial), pg("C", controle)});
        // The branch is part of the search, so a control number that exists only at another branch
        // finds no row and is refused here.
        if (r.rows.isEmpty())
            throw Recusa{u8("A nota fiscal de controle %1 não pertence a esta Filial").arg(controle)};
        const auto &l = r.rows.first();
        NotaDoGrupo n{controle, txt(l.value(0)), txt(l.value(1)), txt(l.value(2)), txt(l.value(3)), l.value(4).toLongLong(),
                      l.value(5).toDouble(), l.value(6).toDouble(), l.value(7).toDouble()};
        // The comparison is on trimmed text, so the sender and recipient must arrive punctuated as
        // they are stored.
        if (n.remetente != remetente || n.destinatario != destinatario)
            throw Recusa{u8("Estas notas nao podem ser agrupadas: a nota fiscal %1 é de outro remetente ou destinatário").arg(n.nota)};
        // This is what stops a repeated call: the first one leaves a link row for each invoice,
        // and the second finds it and refuses before a new bill is written.
        if (!c.scalar(QStringLiteral("Select 1 From NotaFiscalEntradaConhecimento where NfeFilialLancamento=:F and NfeControle=:C"),
                      {pg("F", filial), pg("C", controle)})
                 .isNull())
            throw Recusa{u8("A nota fiscal %1 já tem conhecimento").arg(n.nota)};
        notas.append(n);
    }
    // the leading invoice first, as the bill names it
    std::stable_partition(notas.begin(), notas.end(), [&](const NotaDoGrupo &n) { return n.controle == lider; });
    return notas;
}

// Gives back the code as the table holds it, or an empty string when it is blank or unknown; the
// caller needs to test only for emptiness.
QString codigoDaCidade(db::Connection &c, const QString &codigo)
{
    if (codigo.isEmpty())
        return {};
    return txt(c.scalar(QStringLiteral("Select CodigoDaCidade From CIDADE where CodigoDaCidade=:C"), {pg("C", codigo)}));
}

// Used for the postal code: "13010-000" becomes "13010000", which then fits the eight characters
// the caller keeps.
QString soDigitos(const QString &t)
{
    QString out;
    for (QChar ch : t)
        if (ch.isDigit())
            out.append(ch);
    return out;
}

// The checks come first and the writes last, so a Recusa leaves no bill and no link behind. The
// result is true with an empty ArgMotivo, or false with the message in it.
bool gerarConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    db::Connection &c = ctx.db();
    const QString filial = ctx.session().user().branch.trimmed();
    try {
        // Tested before any position is read. A longer list is accepted, since the test sets a
        // minimum of 56.
        if (a.size() < TotalDeArgumentos)
            throw Recusa{u8("Faltam argumentos para o conhecimento")};
        if (txt(a.value(ArgFilial)) != filial)
            throw Recusa{u8("As notas fiscais não pertencem a esta Filial!")};
        const QString remetente = txt(a.value(ArgRemetente));
        const QString destinatario = txt(a.value(ArgDestinatario));
        const QList<NotaDoGrupo> notas =
            releOGrupo(c, filial, controlesDoGrupo(a.value(ArgGrupo)), txt(a.value(ArgControle)), remetente, destinatario);

        double componentes[QuantosComponentes];
        for (qsizetype i = ArgPrimeiroComponente; i <= ArgUltimoComponente; ++i)
            componentes[i - ArgPrimeiroComponente] = numeroDoArgumento(a, i);
        const double pesoCubado = numeroDoArgumento(a, ArgPesoCubado);
        // A null total was read as zero above, so a screen that sends no freight is stopped here
        // as well.
        if (componentes[Total] <= 0)
            throw Recusa{u8("O frete do conhecimento não foi calculado")};

        // Just the exact text FOB makes the recipient pay; anything else, an empty argument
        // included, leaves the freight with the sender. The payer is derived from this and not
        // read from the arguments.
        const bool fob = txt(a.value(ArgCifFob)) == u"FOB";
        const QString pagador = fob ? destinatario : remetente;
        // Columns are taken by position further down: 0 is Uf, 1 ClassificacaoFiscal and 2 Cep. An
        // unregistered customer gives an empty list.
        const auto leCliente = [&](const QString &cnpj) {
            const auto r = c.query(QStringLiteral("Select Uf, ClassificacaoFiscal, Cep From CLIENTE where Cnpj=:C"), {pg("C", cnpj)});
            return r.rows.isEmpty() ? QVariantList{} : r.rows.first();
        };
        const QVariantList rem = leCliente(remetente), des = leCliente(destinatario), pag = leCliente(pagador);
        if (rem.isEmpty() || des.isEmpty())
            throw Recusa{u8("Remetente ou destinatário não cadastrado")};
        // pag needs no test of its own, because the payer is either the sender or the recipient
        // and both were found just above.
        const QString classificacao = txt(pag.value(1));
        if (classificacao.isEmpty())
            throw Recusa{u8("Classificação fiscal não definida, cálculo não será processado.")};
        const QString origem = codigoDaCidade(c, txt(a.value(ArgCidadeOrigem)));
        const QString destino = codigoDaCidade(c, txt(a.value(ArgCidadeDestino)));
        if (origem.isEmpty() || destino.isEmpty())
            throw Recusa{u8("Cidade de origem ou de destino não cadastrada")};

        edi::server::ConhecimentoRecebido k;
        k.filial = filial;
        k.empresa = txt(c.scalar(QStringLiteral("Select Empresa From FILIAL Where Filial=:F"), {pg("F", filial)}));
        k.usuario = ctx.session().user().login;
        k.serie = QStringLiteral("UNI");
        k.servico = QStringLiteral("01");
        k.tipoDeDocumento = QStringLiteral("ICMS");
        k.cnpjRemetente = remetente;
        k.cnpjDestinatario = destinatario;
        k.cnpjResponsavelPeloFrete = pagador;
        k.cifFob = fob ? QStringLiteral("FOB") : QStringLiteral("CIF");
        k.localDeColeta = origem;
        k.localDeEntrega = destino;
        k.cepParaSetorizar = soDigitos(txt(des.value(2))).left(8);
        k.especie = txt(a.value(ArgEspecie)).left(20);
        // The sums come from the invoices read again. The order of the list is kept, so the
        // leading invoice is also the first in k.notas.
        for (const NotaDoGrupo &n : notas) {
            k.volumes += n.volumes;
            k.peso += n.peso;
            k.valorDaNota += n.valor;
            k.metragemCubica += n.cubagem;
            k.notas.append(edi::server::NotaRecebida{remetente, n.nota, n.serie, n.volumes, n.peso, n.valor});
        }
        // When no invoice has a cubage, it is estimated at 300 kg per cubic metre: invoices of 200
        // and 85.5 kg give 285.5 / 300, about 0.952. If just some have one, their sum stands.
        if (k.metragemCubica <= 0)
            k.metragemCubica = k.peso / 300.0;
        k.pesoCubado = pesoCubado;
        k.fretePeso = componentes[Peso];
        k.freteValor = componentes[Valor];
        k.freteTaxas = componentes[Taxas];
        k.freteTotal = componentes[Total];
        // The values go in by position, so their order must follow the members of
        // ComponentesDoFrete. It is not quite that of the enum: Taxas is skipped between
        // PorNotaFiscal and Gris because it has its own field above.
        k.outrosComponentes = edi::server::ComponentesDoFrete{componentes[Percentual], componentes[PesoExcedente], componentes[Cat],
                                                              componentes[Despacho],   componentes[PorNotaFiscal], componentes[Gris],
                                                              componentes[Pedagio],    componentes[Seguro],        componentes[Coleta],
                                                              componentes[Entrega],    componentes[Outros],        componentes[IcmsIss],
                                                              componentes[BaseDeCalculo]};
        k.aliquotaIcms = componentes[AliquotaIcms];
        k.aliquotaIss = componentes[AliquotaIss];
        k.cfop = classificacao.left(4);
        // 5 is for a bill within one state and 6 for one between two states, decided by the
        // registered addresses of the sender and the recipient.
        k.classeCfop = txt(rem.value(0)) == txt(des.value(0)) ? QStringLiteral("5") : QStringLiteral("6");
        k.situacaoDoCalculoDoFrete = QStringLiteral("FRETE CALCULADO");
        k.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO IMPRESSAO");
        // The clock is read once, so the issue date and the moment passed to the store cannot fall
        // on different days around midnight.
        const QDateTime agora = ctx.clock().now();
        k.dataDeEmissao = agora.date();
        k.nomeDoDestinatario = destinatario;
        const edi::server::ConhecimentoGravado g = edi::server::gravaConhecimentoRecebido(c, k, agora);
        // The bill has to be stored first, because its branch and control number are known only
        // from the result g. These rows are what later calls look for.
        for (const NotaDoGrupo &n : notas)
            c.exec(QStringLiteral("Insert into NotaFiscalEntradaConhecimento (NfeFilialLancamento, NfeControle, CnhFilialLancamento, "
                                  "CnhControle) values (:F, :C, :KF, :KC)"),
                   {pg("F", filial), pg("C", n.controle), pg("KF", g.filialLancamento), pg("KC", g.controle)});
        a.set(ArgMotivo, QString());
        return true;
    } catch (const Recusa &r) {
        a.set(ArgMotivo, r.motivo);
        return false;
    }
}

// cubage = factor × gross weight / 300, to three decimals with halves to even (the default
// rounding mode), and the cubed weight 300 kg per cubic metre of it.
double cubagemPeloFator(double fator, double pesoBruto) { return std::nearbyint(fator * pesoBruto / 300.0 * 1000.0) / 1000.0; }

// The cubage is worked out from the gross weight each time, not from the earlier cubage, so
// applying a second factor replaces the first instead of compounding it. Refusals here are thrown
// as call errors, unlike those of gerarConhecimento.
QVariant aplicaFatorDeCubagem(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    db::Connection &c = ctx.db();
    const QString filial = ctx.session().user().branch.trimmed();
    const QString remetente = a.text(0).trimmed();
    bool ok = false;
    const double fator = a.value(1).toDouble(&ok);
    if (remetente.isEmpty())
        throw data::RemoteError(QStringLiteral("denied"), u8("Informe o Cnpj do cliente"));
    // Zero is accepted: it sets the cubage back to zero, and the bill then falls back to weight /
    // 300.
    if (!ok || !std::isfinite(fator) || fator < 0)
        throw data::RemoteError(QStringLiteral("denied"), u8("Fator para Cubagem inválido"));
    // the listed invoices only: those of the branch without a bill
    const auto r = c.query(QStringLiteral("Select nfe.Controle, nfe.PesoBruto From NotaFiscalDeEntrada nfe where nfe.FilialLancamento=:F "
                                          "and nfe.Remetente=:R and not exists (Select 1 From NotaFiscalEntradaConhecimento k where "
                                          "k.NfeFilialLancamento=nfe.FilialLancamento and k.NfeControle=nfe.Controle)"),
                           {pg("F", filial), pg("R", remetente)});
    for (const auto &l : r.rows) {
        const double cubagem = cubagemPeloFator(fator, l.value(1).toDouble());
        // The cubed weight comes from the rounded cubage, so the two columns agree with each
        // other: factor 1 on 200 kg gives 0.667 and then 200.1 kg, not 200.
        c.exec(QStringLiteral("Update NotaFiscalDeEntrada Set PesoCubado=:P, Cubagem=:Cub where FilialLancamento=:F and Controle=:C"),
               {Param{QStringLiteral("P"), cubagem * 300.0, data::FieldType::Float},
                Param{QStringLiteral("Cub"), cubagem, data::FieldType::Float}, pg("F", filial), pg("C", txt(l.value(0)))});
    }
    // The factor is kept on the customer even when no invoice was waiting for it.
    c.exec(QStringLiteral("Update Cliente set FatorDeCubagem=:Fator where Cnpj=:C"),
           {Param{QStringLiteral("Fator"), fator, data::FieldType::Float}, pg("C", remetente)});
    // The count of invoices changed, zero when the sender had none without a bill.
    return static_cast<qint64>(r.rows.size());
}

} // namespace

void semeiaNotasDeEntradaDaDemo(db::Connection &c, const QDate &hoje)
{
    // the demo depositor's invoices to a Campinas customer (its table routes 01 to 02), to apply a
    // factor to, group and bill; not stored yet, so the load screens do not offer them
    for (const auto &[controle, nota, volumes, peso, valor] :
         {std::tuple{"000000008803", "00008803", 4, 200.0, 3180.0}, std::tuple{"000000008804", "00008804", 2, 85.5, 1420.4}}) {
        // Tested for each invoice, so running the seed again adds just the one that is missing and
        // leaves an invoice already worked on as it is.
        if (!c.scalar(QStringLiteral("Select 1 from NotaFiscalDeEntrada where FilialLancamento='01' and Controle=:C"),
                      {pg("C", QLatin1String(controle))})
                 .isNull())
            continue;
        // PesoCubado and Cubagem start at zero so that the factor has something to fill in. The
        // issue date is the day before hoje, at midnight.
        c.exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, NotaFiscal, SerieDaNotaFiscal, "
                              "SerieDaNota, Emissao, Cliente, Remetente, Destinatario, FreteCifFob, Situacao, SituacaoTransporte, "
                              "QuantidadeDeVolumes, PesoBruto, PesoCubado, Cubagem, ClasseCFOP, CFOP, TotalDaNota) values ('01', :C, "
                              "'01', :N, '1', '1', :E, '61.234.567/0001-17', '61.234.567/0001-17', '33.445.566/0001-86', '1', "
                              "null, 'LIBERADO', :V, :P, 0, 0, '5', '5949', :T)"),
               {pg("C", QLatin1String(controle)), pg("N", QLatin1String(nota)),
                Param{QStringLiteral("E"), QDateTime(hoje.addDays(-1), QTime(0, 0)), data::FieldType::DateTime},
                Param{QStringLiteral("V"), volumes, data::FieldType::Integer}, Param{QStringLiteral("P"), peso, data::FieldType::Float},
                Param{QStringLiteral("T"), valor, data::FieldType::Float}});
    }
}

void registraGerarConhecimento(appserver::Server &server)
{
    using appserver::MethodRight;
    // Both methods ask for the same menu right, although they are registered under two different
    // server identities.
    const MethodRight direito = MethodRight::menu({QLatin1String(consulta::TelaGerarConhecimento)});
    server.methods().add(QLatin1String(remote::identity::Logistica.progId), QStringLiteral("AplicaFatorDeCubagem"), direito,
                         aplicaFatorDeCubagem);
    // The lambda turns the bool of gerarConhecimento into the QVariant a method returns;
    // aplicaFatorDeCubagem returns one already and is passed as it is.
    server.methods().add(QLatin1String(remote::identity::Promocional.progId), QStringLiteral("GerarConhecimento"), direito,
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant { return gerarConhecimento(ctx, a); });
}

} // namespace cv::loads::orders::entrada
