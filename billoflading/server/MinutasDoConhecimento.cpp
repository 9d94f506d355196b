/*
 * Turns invoices already on bills into a minuta, a row of CONHECIMENTO with the series "MINUTA",
 * and later turns that minuta into a bill, either as a new "UNI" row or by rewriting the same row.
 * Each route checks first, under row locks, and throws a refusal before it takes a number or
 * writes anything. The two routes from a minuta share one gate, which stops a minuta from making a
 * second bill. The SQL constants carry much of the rules, and their column order is read by
 * position. No transaction is opened here, so the caller must hold one around each call for the
 * locks to last and for a failure midway to leave nothing behind.
 */
#include "billoflading/server/MinutasDoConhecimento.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billoflading/server/NumeracaoDoConhecimento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/Provider.h"

#include <QSet>

namespace cv::billoflading::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using data::RemoteError;

// The result is read by index, 0 (MinutaGerada) to 10 (ValorDaNota), in geraMinuta, so a column
// added in the middle shifts those reads. The join returns no row when either the bill or the
// invoice is absent.
constexpr auto NotaParaMinuta =
    "Select CNF.MinutaGerada, CNF.FilialMinuta, Cnh.CnpjRemetente, Cnh.SerieDoConhecimento, Cnh.Servico, Cnh.FilialDestino, "
    "Cnh.CnpjResponsavelPeloFrete, Cnh.CifFob, CNF.Volumes, CNF.Peso, CNF.ValorDaNota "
    "From ConhecimentoNotaFiscal CNF, CONHECIMENTO Cnh where CNF.FilialLancamento=Cnh.FilialLancamento and "
    "CNF.Controle=Cnh.Controle and CNF.FilialLancamento=:FilialLancamento and CNF.Controle=:Controle and "
    "CNF.NotaFiscal=:NotaFiscal and CNF.SerieDaNota=:SerieDaNota";
constexpr auto ClienteExiste = "Select count(*) From CLIENTE where Cnpj=:Cnpj";
// FilialLancamento is bound once and also fills FilialOrigem, so a minuta starts at the branch
// that makes it. Freight calculation and printing both begin as pending, while the number is
// marked as already given.
constexpr auto InsereMinuta =
    "Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
    "Conhecimento, NumeradoNaImpressao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, DataDeCadastro, "
    "DataDeEmissao, PrevisaoDeEntrega, Volumes, Peso, ValorDaNota, SituacaoDaImpressaoDoCtrc, SituacaoDoCalculoDoFrete, Usuario) "
    "values (:FilialLancamento, :Controle, :Servico, :FilialLancamento, :FilialDestino, 'MINUTA', :Conhecimento, 'SIM', "
    ":CnpjRemetente, :CnpjDestinatario, :CnpjResponsavelPeloFrete, :CifFob, :Agora, :Agora, :Entrega, :Volumes, :Peso, "
    ":ValorDaNota, 'AGUARDANDO IMPRESSAO', 'AGUARDANDO CALCULO', :Usuario)";
// Put in place of both %1 of each copy statement, the insert list and the select list, so the two
// always match by position. A column added here is carried from bill to minuta and from minuta to
// bill alike.
constexpr auto ColunasDaNota =
    "Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, Unidades, QuantidadeDePalete, "
    "OrdemDeCompraAlternativo, PedidoDeCompra, DANFE";
// The copy on the minuta points back to the bill the invoice came from.
constexpr auto CopiaNotaParaMinuta =
    "Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, %1, MinutaGerada, FilialMinuta, ControleMinuta) "
    "Select :Para, :ParaControle, %1, 'SIM', FilialLancamento, Controle From ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle and NotaFiscal=:NotaFiscal and SerieDaNota=:SerieDaNota";
// The other half of the link: the original invoice points to the minuta while its copy points to
// the original bill. A filled MinutaGerada or FilialMinuta is what later makes geraMinuta refuse
// the invoice.
constexpr auto MarcaNotaNaMinuta =
    "Update ConhecimentoNotaFiscal set MinutaGerada='SIM', FilialMinuta=:Para, ControleMinuta=:ParaControle "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle and NotaFiscal=:NotaFiscal and SerieDaNota=:SerieDaNota";
constexpr auto InsereObservacao =
    "Insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) values (:FilialLancamento, :Controle, "
    ":Linha, :Observacao)";
constexpr auto MinutaLida =
    "Select SerieDoConhecimento, CtrcGerado, Conhecimento From CONHECIMENTO where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
// Looks for a bill by the minuta's printed number, which InsereCtrcDaMinuta stores in the column
// Minuta, and not by the minuta's Controle.
constexpr auto CtrcDaMinuta = "Select count(*) From CONHECIMENTO where FilialLancamento=:FilialLancamento and Minuta=:Minuta";
// The new bill's Conhecimento is its own Controle (:Novo in both), and the minuta's number moves
// to Minuta. Parties, totals and delivery forecast come from the minuta's row; dates, states and
// user are set anew.
constexpr auto InsereCtrcDaMinuta =
    "Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
    "Minuta, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CnpjConsignatario, CifFob, Natureza, Especie, "
    "DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, Volumes, Peso, ValorDaNota, SituacaoDaImpressaoDoCtrc, "
    "SituacaoDoCalculoDoFrete, CodigoDoErroCte, Usuario) "
    "Select FilialLancamento, :Novo, Servico, FilialOrigem, FilialDestino, 'UNI', :Novo, Conhecimento, CnpjRemetente, "
    "CnpjDestinatario, CnpjResponsavelPeloFrete, CnpjConsignatario, CifFob, Natureza, Especie, :Agora, :Emissao, "
    "PrevisaoDeEntrega, Volumes, Peso, ValorDaNota, 'AGUARDANDO IMPRESSAO', 'AGUARDANDO CALCULO', :CodigoDoErroCte, :Usuario "
    "From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The bill's invoices stay marked as taken, so no minuta takes them again.
constexpr auto CopiaNotasDaMinuta =
    "Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, %1, MinutaGerada, FilialMinuta, ControleMinuta) "
    "Select FilialLancamento, :Novo, %1, 'SIM', FilialLancamento, Controle From ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto CopiaObservacoes =
    "Insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) Select FilialLancamento, :Novo, Linha, "
    "Observacao From ConhecimentoObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto MarcaCtrcGerado =
    "Update CONHECIMENTO set CtrcGerado='SIM' where FilialLancamento=:FilialLancamento and Controle=:Controle";
constexpr auto FilialEmiteCte = "Select OptanteCte From FILIAL where Filial=:Filial";
// Keeps the row and its Controle, so invoices, remarks and history stay attached without copying.
// Conhecimento is overwritten by Controle, so the minuta's number no longer stands in that column.
constexpr auto ConverteMinuta =
    "Update CONHECIMENTO set SerieDoConhecimento='UNI', SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO', Conhecimento=Controle, "
    "NumeradoNaImpressao=NULL, DataDeCadastro=:Agora where FilialLancamento=:FilialLancamento and Controle=:Controle";

QString sqlMin(const char *t) { return QString::fromUtf8(t); }
// Text is trimmed on its way into every statement, so keys compare alike whether or not the
// caller's value has spaces around it.
Param tx(const char *nome, const QString &v) { return Param{QLatin1String(nome), v.trimmed(), FieldType::String}; }
Param quandoMin(const char *nome, const QDateTime &v) { return Param{QLatin1String(nome), v, FieldType::DateTime}; }
// Leaves by exception, so the code after a refusal can rely on the condition it tested.
[[noreturn]] void recusa(const QString &texto) { throw RemoteError(QStringLiteral("refused"), texto); }

Params chaveMin(const QString &filial, const QString &controle) { return {tx("FilialLancamento", filial), tx("Controle", controle)}; }

// The minuta of the session's branch that may still make its bill; its printed number.
QString minutaLivre(db::Connection &c, const QString &filial, const QString &controle, const QuemGravaMinuta &q)
{
    const Params k = chaveMin(filial, controle);
    // The lock comes before the read, so two calls for the same minuta run one after the other and
    // the second sees what the first wrote. A count of zero means there is no such row, which is
    // also why first() below has a row to take.
    if (db::lockRow(c, QStringLiteral("CONHECIMENTO"), k) == 0)
        recusa(QString::fromUtf8("Minuta não Localizada!"));
    const auto m = c.query(sqlMin(MinutaLida), k).rows.first();
    if (filial.trimmed() != q.filial.trimmed())
        recusa(QString::fromUtf8("Esta Minuta não foi lançada nesta Filial!"));
    if (m.value(0).toString().trimmed() != QLatin1String("MINUTA"))
        recusa(QString::fromUtf8("Este documento não é uma Minuta!"));
    const QString numero = m.value(2).toString().trimmed();
    // Either sign is enough to refuse: the CtrcGerado mark on the minuta, or a bill of the branch
    // that carries its number in Minuta. A minuta converted in place is already stopped above,
    // since its series has become "UNI".
    if (!m.value(1).toString().trimmed().isEmpty() ||
        c.scalar(sqlMin(CtrcDaMinuta), {tx("FilialLancamento", filial), tx("Minuta", numero)}).toLongLong() > 0)
        recusa(QString::fromUtf8("Esta Minuta já foi transformada em Conhecimento!"));
    return numero;
}

} // namespace

// Works in two passes over the invoices: the first locks, checks and sums them, the second copies
// and marks them once the minuta has its key. A refusal on the last invoice therefore comes before
// any row is written.
DocumentoGerado geraMinuta(db::Connection &c, const PedidoDeMinuta &p, const QuemGravaMinuta &q)
{
    if (p.notas.isEmpty())
        recusa(QString::fromUtf8("Não há notas na Minuta!"));
    // A blank CNPJ is refused without a query; any other must exist in CLIENTE.
    if (p.cnpjDestinatario.trimmed().isEmpty() || c.scalar(sqlMin(ClienteExiste), {tx("Cnpj", p.cnpjDestinatario)}).toLongLong() == 0)
        recusa(QString::fromUtf8("Destinatário não Localizado!"));

    QString remetente, servico, destino, pagador, cifFob;
    qint64 volumes = 0;
    double peso = 0, valor = 0;
    // Catches an invoice listed twice in one request. The database check can't, because the marks
    // are only written after this loop ends.
    QSet<QString> vistas;
    for (const NotaDaMinuta &n : p.notas) {
        const QString nota = n.notaFiscal.trimmed();
        if (n.filialLancamento.trimmed() != q.filial.trimmed())
            recusa(QString::fromUtf8("A Nota Fiscal %1 não é desta Filial!").arg(nota));
        if (n.serieDaNota.trimmed() != QLatin1String("UNI"))
            recusa(QString::fromUtf8("Nota Fiscal não Localizada!"));
        // The separator keeps neighbouring parts from running together: controle "12" with invoice
        // "3" gives "12|3", and "1" with "23" gives "1|23".
        const QString chave = n.filialLancamento.trimmed() + u'|' + n.controle.trimmed() + u'|' + nota + u'|' + n.serieDaNota.trimmed();
        if (vistas.contains(chave))
            recusa(QString::fromUtf8("Esta Nota Fiscal já esta na Minuta!"));
        vistas.insert(chave);
        // two minutas taking one invoice at once queue here; the second sees it taken
        db::lockRow(c, QStringLiteral("CONHECIMENTO"), chaveMin(n.filialLancamento, n.controle));
        const Params k = chaveMin(n.filialLancamento, n.controle) + Params{tx("NotaFiscal", n.notaFiscal), tx("SerieDaNota", n.serieDaNota)};
        const auto lida = c.query(sqlMin(NotaParaMinuta), k);
        if (lida.rows.isEmpty())
            recusa(QString::fromUtf8("Nota Fiscal não Localizada!"));
        const auto &r = lida.rows.first();
        // The copies that sit on a minuta are stored with 'SIM' too, so they are refused here as
        // well as the originals already taken.
        if (r.value(0).toString().trimmed() == QLatin1String("SIM") || !r.value(1).toString().trimmed().isEmpty())
            recusa(QString::fromUtf8("A Nota Fiscal %1 já está em outra Minuta!").arg(nota));
        if (r.value(3).toString().trimmed() == QLatin1String("MINUTA"))
            recusa(QString::fromUtf8("Nota Fiscal não Localizada!"));
        // The first invoice's bill gives the sender, service, destination, payer and CIF/FOB of
        // the whole minuta. Later invoices are compared by sender only.
        if (remetente.isEmpty()) {
            remetente = r.value(2).toString().trimmed();
            servico = r.value(4).toString();
            destino = r.value(5).toString();
            pagador = r.value(6).toString();
            cifFob = r.value(7).toString();
        } else if (r.value(2).toString().trimmed() != remetente) {
            recusa(QString::fromUtf8("Esta Nota Fiscal não pertence ao mesmo Grupo desta Minuta!"));
        }
        // Totals come from the invoice rows and not from their bills: invoices of 2 and 3 volumes
        // make a minuta of 5, even if a bill holds further invoices.
        volumes += r.value(8).toLongLong();
        peso += r.value(9).toDouble();
        valor += r.value(10).toDouble();
    }

    // The Controle and the printed number come from two different sequences, and both are taken
    // only after every check has passed.
    DocumentoGerado g{q.filial.trimmed(), invoices::server::proximoControleDoConhecimento(c, q.filial), {}};
    g.numero = tomaProximoNumeroDeCnh(c, g.filialLancamento, QStringLiteral("MINUTA"));
    c.exec(sqlMin(InsereMinuta),
           {tx("FilialLancamento", g.filialLancamento), tx("Controle", g.controle), tx("Servico", servico), tx("FilialDestino", destino),
            tx("Conhecimento", g.numero), tx("CnpjRemetente", remetente), tx("CnpjDestinatario", p.cnpjDestinatario),
            tx("CnpjResponsavelPeloFrete", pagador), tx("CifFob", cifFob), quandoMin("Agora", q.agora),
            quandoMin("Entrega", p.entrega.isValid() ? QDateTime(p.entrega, QTime(0, 0)) : QDateTime()),
            Param{QStringLiteral("Volumes"), volumes, FieldType::Integer}, Param{QStringLiteral("Peso"), peso, FieldType::Float},
            Param{QStringLiteral("ValorDaNota"), valor, FieldType::Float}, tx("Usuario", q.usuario.left(15))});
    for (const NotaDaMinuta &n : p.notas) {
        // One parameter set serves both statements: the first four values find the original
        // invoice, and Para and ParaControle name the new minuta.
        const Params k = chaveMin(n.filialLancamento, n.controle) +
                         Params{tx("NotaFiscal", n.notaFiscal), tx("SerieDaNota", n.serieDaNota), tx("Para", g.filialLancamento),
                                tx("ParaControle", g.controle)};
        c.exec(sqlMin(CopiaNotaParaMinuta).arg(QLatin1String(ColunasDaNota)), k);
        c.exec(sqlMin(MarcaNotaNaMinuta), k);
    }
    // Only the first three remarks are considered, and blank ones among them use no line number:
    // "A", "", "B", "C" stores A as 001 and B as 002, and C is left out. Each is trimmed, then cut
    // to 100 characters.
    int linha = 0;
    for (const QString &o : p.observacoes.mid(0, 3))
        if (!o.trimmed().isEmpty())
            c.exec(sqlMin(InsereObservacao), chaveMin(g.filialLancamento, g.controle) +
                                                 Params{tx("Linha", QStringLiteral("%1").arg(++linha, 3, 10, QLatin1Char('0'))),
                                                        Param{QStringLiteral("Observacao"), o.trimmed().left(100)}});
    invoices::server::RegistraHistoricoDoConhecimento(c, g.filialLancamento, g.controle, q.filial, q.usuario,
                                                      QString::fromUtf8("Minuta nº %1 gerada com %2 nota(s)").arg(g.numero).arg(p.notas.size()),
                                                      q.agora);
    return g;
}

// Makes a separate bill and keeps the minuta as a row of its own, marked as used. An invalid
// emission date falls back to the session's moment, and a valid one is stored at midnight.
DocumentoGerado geraConhecimentoDaMinuta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                         const QDate &emissao, const QuemGravaMinuta &q)
{
    // Must run first: it holds the lock on the minuta until the caller's transaction ends, and it
    // refuses before a new Controle is taken.
    const QString numero = minutaLivre(c, filialLancamento, controle, q);
    DocumentoGerado g{filialLancamento.trimmed(), invoices::server::proximoControleDoConhecimento(c, filialLancamento), {}};
    g.numero = g.controle;
    // A branch with OptanteCte "SIM" gives the bill the code "000", with which it enters the CT-e
    // road; for other branches the column is left null.
    const bool cte = c.scalar(sqlMin(FilialEmiteCte), {tx("Filial", g.filialLancamento)}).toString().trimmed() == QLatin1String("SIM");
    const Params k = chaveMin(filialLancamento, controle) + Params{tx("Novo", g.controle)};
    c.exec(sqlMin(InsereCtrcDaMinuta),
           k + Params{quandoMin("Agora", q.agora), quandoMin("Emissao", emissao.isValid() ? QDateTime(emissao, QTime(0, 0)) : q.agora),
                      Param{QStringLiteral("CodigoDoErroCte"), cte ? QVariant(QStringLiteral("000")) : QVariant(), FieldType::String},
                      tx("Usuario", q.usuario.left(15))});
    // Here the copied links name the minuta, so an invoice can be followed from the bill to the
    // minuta and from there to the bill it first came from.
    c.exec(sqlMin(CopiaNotasDaMinuta).arg(QLatin1String(ColunasDaNota)), k);
    c.exec(sqlMin(CopiaObservacoes), k);
    // From here on minutaLivre refuses this minuta, for a new bill and for conversion alike.
    c.exec(sqlMin(MarcaCtrcGerado), chaveMin(filialLancamento, controle));
    invoices::server::RegistraHistoricoDoConhecimento(c, g.filialLancamento, g.controle, q.filial, q.usuario,
                                                      QString::fromUtf8("Conhecimento gerado da Minuta nº %1").arg(numero), q.agora);
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, q.filial, q.usuario,
                                                      QString::fromUtf8("Minuta transformada no Conhecimento de controle %1").arg(g.controle),
                                                      q.agora);
    return g;
}

void converteMinutaEmConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemGravaMinuta &q)
{
    // Called for its lock and its refusals; the number it returns isn't needed, as the row keeps
    // its Controle.
    minutaLivre(c, filialLancamento, controle, q);
    c.exec(sqlMin(ConverteMinuta), chaveMin(filialLancamento, controle) + Params{quandoMin("Agora", q.agora)});
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, q.filial, q.usuario,
                                                      QString::fromUtf8("Minuta alterada para Conhecimento"), q.agora);
}

} // namespace cv::billoflading::server
