/*
 * Turns a bill already worked out by its caller into database rows, and adds invoices to a bill
 * that is stored. A new bill goes through in a fixed order: its invoice numbers are checked, a
 * control number is drawn, the destination branch is looked up, and then the bill row is written,
 * followed by the rows that carry its key. The branch and control number tie these rows together.
 * Both entry points share the invoice normalising and row building, so an invoice gets the same
 * key whichever way it arrives. The zoning function is the one piece of process-wide state and may
 * be unset. Refusals leave as exceptions, and undoing rows already written is up to the caller's
 * transaction.
 */
#include "edi/server/ConhecimentoRecebido.h"

#include "appserver/db/Database.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/Provider.h"

#include <QSet>

namespace cv::edi::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Marked noreturn so that callers can treat the lines after a refusal as reached only by accepted
// data.
[[noreturn]] void recusaRecebido(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// Names the recipient in refusals, using the CNPJ when the name is blank so that the clerk can
// still tell which bill was refused.
QString quem(const QString &nome, const QString &cnpj)
{
    const QString n = nome.trimmed().isEmpty() ? cnpj.trimmed() : nome.trimmed();
    return QString::fromUtf8("Destinatário %1").arg(n);
}

Param texto(const char *nome, const QString &v) { return Param{QLatin1String(nome), v}; }
Param numero(const char *nome, double v) { return Param{QLatin1String(nome), v, FieldType::Float}; }

// Columns and markers come from the same list, so they cannot drift apart: Peso and Volumes give
// "(Peso,Volumes) VALUES (:Peso,:Volumes)". The table and parameter names enter the SQL text
// itself and must be fixed names from the code; only the values are bound.
void insere(db::Connection &c, const QString &tabela, const Params &valores)
{
    QStringList colunas, marcas;
    for (const Param &p : valores) {
        colunas.append(p.name);
        marcas.append(u':' + p.name);
    }
    c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), marcas.join(u',')), valores);
}

// The first six parameters identify the invoice and the last three are its amounts.
// acrescentaNotaAoConhecimento takes those six by position for its duplicate check, so a column
// added or moved here must keep them first.
Params linhaDaNota(const QString &filial, const QString &controle, const NotaRecebida &n, const QString &numeroDaNota,
                   const QString &servico)
{
    // The same default is applied in numerosDasNotas; the two must agree, or a blank series and an
    // explicit "UNI" would pass the repeat check and then be stored alike.
    const QString serie = n.serieDaNota.trimmed().isEmpty() ? QStringLiteral("UNI") : n.serieDaNota.trimmed();
    return {texto("FilialLancamento", filial),
            texto("Controle", controle),
            texto("Cnpj", n.cnpj.trimmed()),
            texto("NotaFiscal", numeroDaNota),
            texto("SerieDaNota", serie),
            texto("Servico", servico),
            Param{QStringLiteral("Volumes"), n.volumes, FieldType::Integer},
            numero("Peso", n.peso),
            numero("ValorDaNota", n.valorDaNota)};
}

// Every invoice's number checked before anything is written, so a refusal leaves no row.
QStringList numerosDasNotas(const ConhecimentoRecebido &k)
{
    const QString nome = quem(k.nomeDoDestinatario, k.cnpjDestinatario);
    if (k.notas.isEmpty())
        recusaRecebido(QString::fromUtf8("%1: não há nota fiscal para o conhecimento").arg(nome));
    QStringList out;
    QSet<QString> vistas;
    for (const NotaRecebida &n : k.notas) {
        const QString numero = numeroDaNotaRecebida(n.notaFiscal);
        if (numero.isEmpty())
            recusaRecebido(QString::fromUtf8("%1: o número da nota fiscal \"%2\" não é numérico").arg(nome, n.notaFiscal.trimmed()));
        const QString serie = n.serieDaNota.trimmed().isEmpty() ? QStringLiteral("UNI") : n.serieDaNota.trimmed();
        // Compared after normalising, so "123" with a blank series and "00000123" with series
        // "UNI" are the same invoice. The number holds digits only, so the first bar always marks
        // where the series starts.
        if (vistas.contains(numero + u'|' + serie))
            recusaRecebido(QString::fromUtf8("%1: a nota fiscal %2 série %3 está repetida").arg(nome, numero, serie));
        vistas.insert(numero + u'|' + serie);
        // One entry per invoice in the order of k.notas; the writer pairs the two lists by index.
        out.append(numero);
    }
    return out;
}

// A local static is built on first use, so a module may register its zoning during start-up
// whatever the initialisation order. It starts as an empty function, which callers must test
// before calling.
ZoneiaConhecimento &zoneamento()
{
    static ZoneiaConhecimento z;
    return z;
}

}  // namespace

// A later call replaces the earlier function, and an empty one switches zoning off.
void defineZoneamentoDoConhecimento(ZoneiaConhecimento zoneia) { zoneamento() = std::move(zoneia); }

QString numeroDaNotaRecebida(const QString &nota)
{
    const QString t = nota.trimmed();
    // The limit applies to the trimmed text, before padding.
    if (t.isEmpty() || t.size() > 12)
        return {};
    // Compared with the plain characters 0 to 9 because QChar's own digit test also accepts digits
    // of other scripts.
    for (QChar ch : t)
        if (ch < u'0' || ch > u'9')
            return {};
    // Pads but never cuts: "123" becomes "00000123", while the nine digits "123456789" stay as
    // they are.
    return t.rightJustified(8, u'0');
}

ConhecimentoGravado gravaConhecimentoRecebido(db::Connection &c, const ConhecimentoRecebido &k, const QDateTime &agora)
{
    // Runs before the counter is touched, so a refused document does not use up a control number.
    const QStringList numeros = numerosDasNotas(k);
    ConhecimentoGravado g;
    g.filialLancamento = k.filial.trimmed();
    // from the branch's counter: the workstation's highest-plus-one let two clerks share a number
    g.controle = invoices::server::proximoControleDoConhecimento(c, g.filialLancamento);
    // MIN settles on one branch when several serve the city. No match gives a null that becomes
    // empty text, the same result as a blank delivery city, which skips the query.
    const QString atendida =
        k.localDeEntrega.trimmed().isEmpty()
            ? QString()
            : c.scalar(QStringLiteral("SELECT MIN(Filial) FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade = :Cidade"),
                       {texto("Cidade", k.localDeEntrega.trimmed())})
                  .toString()
                  .trimmed();
    g.filialDestino = atendida.isEmpty() ? QStringLiteral("FR") : atendida;
    const QString cep = k.cepParaSetorizar.left(8);
    // Rates are percentages: a total of 200.00 at 12 gives 24.00. Nothing is rounded here.
    const double icms = k.freteTotal * k.aliquotaIcms / 100.0;
    const double iss = k.freteTotal * k.aliquotaIss / 100.0;
    // Conhecimento starts equal to Controle. Volumes, weight and value are taken from k as given,
    // not summed from its invoices, so the caller must have totalled them. An invalid issue date
    // is stored as null.
    Params bill{texto("FilialLancamento", g.filialLancamento),
                texto("Controle", g.controle),
                texto("Conhecimento", g.controle),
                texto("Servico", k.servico),
                texto("Empresa", k.empresa.trimmed()),
                texto("FilialOrigem", g.filialLancamento),
                texto("FilialDestino", g.filialDestino),
                texto("SerieDoConhecimento", k.serie),
                texto("TipoDeDocumento", k.tipoDeDocumento),
                texto("MeioDeTransporte", k.meioDeTransporte),
                // a road carrier's bill, as the invoice entry stores it: the CT-e's modal reads it
                texto("Modal", QString::fromUtf8("Rodoviário")),
                Param{QStringLiteral("DataDeCadastro"), QDateTime(agora.date(), QTime(0, 0)), FieldType::DateTime},
                Param{QStringLiteral("DataDeEmissao"),
                      k.dataDeEmissao.isValid() ? QVariant(QDateTime(k.dataDeEmissao, QTime(0, 0))) : QVariant(), FieldType::DateTime},
                texto("CnpjRemetente", k.cnpjRemetente.trimmed()),
                texto("CnpjDestinatario", k.cnpjDestinatario.trimmed()),
                texto("CnpjResponsavelPeloFrete", k.cnpjResponsavelPeloFrete.trimmed()),
                texto("CifFob", k.cifFob),
                texto("Natureza", k.natureza.trimmed()),
                texto("Especie", k.especie.trimmed()),
                Param{QStringLiteral("Volumes"), k.volumes, FieldType::Integer},
                numero("Peso", k.peso),
                numero("ValorDaNota", k.valorDaNota),
                numero("MetragemCubica", k.metragemCubica),
                numero("PesoCubado", k.pesoCubado),
                numero("FretePeso", k.fretePeso),
                numero("FreteValor", k.freteValor),
                numero("FreteTaxas", k.freteTaxas),
                numero("FreteTotal", k.freteTotal)};
    const ComponentesDoFrete &o = k.outrosComponentes;
    bill += Params{numero("FretePercentual", o.percentual), numero("FretePesoExcedente", o.pesoExcedente), numero("FreteCat", o.cat),
                   numero("FreteDespacho", o.despacho),     numero("FretePorNotaFiscal", o.porNotaFiscal), numero("FreteGris", o.gris),
                   numero("FretePedagio", o.pedagio),       numero("FreteSeguro", o.seguro),       numero("FreteColeta", o.coleta),
                   numero("FreteEntrega", o.entrega),       numero("FreteOutros", o.outros),       numero("FreteIcmsIss", o.icmsIss),
                   numero("FreteBaseDeCalculo", o.baseDeCalculo)};
    // The collection city fills three columns and the delivery city two, so the stored calculation
    // route and deadline origin begin equal to the bill's own places.
    bill += Params{numero("FreteAliquotaIcms", k.aliquotaIcms),
                   numero("FreteIcms", icms),
                   numero("FreteAliquotaIss", k.aliquotaIss),
                   numero("FreteIss", iss),
                   texto("LocalDeColeta", k.localDeColeta),
                   texto("CalculadoDe", k.localDeColeta),
                   texto("OrigemParaPrazoDeEntrega", k.localDeColeta),
                   texto("LocalDeEntrega", k.localDeEntrega),
                   texto("CalculadoAte", k.localDeEntrega),
                   texto("Cfop", k.cfop),
                   texto("ClasseCfop", k.classeCfop),
                   texto("Usuario", k.usuario.trimmed().left(15)),
                   texto("CepParaSetorizar", cep),
                   texto("RegistroTransferido", QStringLiteral("NAO")),
                   texto("PlacaDoVeiculo", k.placaDoVeiculo),
                   texto("SituacaoDoCalculoDoFrete", k.situacaoDoCalculoDoFrete),
                   texto("SituacaoDaImpressaoDoCtrc", k.situacaoDaImpressaoDoCtrc)};
    insere(c, QStringLiteral("CONHECIMENTO"), bill);
    // zoned for the bill's own branch once stored, with the older columns the re-zoning keeps
    if (zoneamento())
        g.chaveDoSetor = zoneamento()(c, g.filialLancamento, g.controle, k.localDeEntrega.trimmed(), k.cnpjDestinatario.trimmed(), cep);
    // Uses the numbers normalised at the start, not the raw text of the invoice.
    for (qsizetype i = 0; i < k.notas.size(); ++i)
        insere(c, QStringLiteral("ConhecimentoNotaFiscal"), linhaDaNota(g.filialLancamento, g.controle, k.notas[i], numeros[i], k.servico));
    if (!k.observacao.trimmed().isEmpty())
        insere(c, QStringLiteral("ConhecimentoObservacao"),
               {texto("FilialLancamento", g.filialLancamento), texto("Controle", g.controle), texto("Linha", QStringLiteral("001")),
                texto("Observacao", k.observacao.left(100))});
    // Both sides are trimmed, so padding cannot make a branch look like another one. From branch
    // "01", a destination "02" waits for loading; "01" itself or "FR" waits for delivery.
    const bool outraFilial = g.filialDestino != g.filialLancamento && g.filialDestino != u"FR";
    insere(c, QStringLiteral("ConhecimentoAEmbarcar"),
           {texto("FilialAtual", g.filialLancamento), texto("FilialLancamento", g.filialLancamento), texto("Controle", g.controle),
            texto("FilialOrigem", g.filialLancamento), texto("FilialDestino", g.filialDestino),
            texto("Situacao", outraFilial ? QStringLiteral("AGUARDANDO EMBARQUE") : QStringLiteral("AGUARDANDO ENTREGA"))});
    if (k.redespacho) {
        const RedespachoRecebido &r = *k.redespacho;
        Params linha{texto("FilialLancamento", g.filialLancamento), texto("Controle", g.controle), texto("Filial", g.filialLancamento),
                     texto("Empresa", r.empresa.trimmed().left(60)),   texto("Endereco", r.endereco.trimmed().left(60)),
                     texto("Bairro", r.bairro.trimmed().left(60)),     texto("Cidade", r.cidade.trimmed().left(60)),
                     texto("Uf", r.uf.trimmed().left(2)),              texto("Cep", r.cep.trimmed().left(9)),
                     texto("Fone", r.fone.trimmed().left(60))};
        // Without a code these three columns are left out of the insert altogether, rather than
        // written as empty text.
        if (!r.codigo.isEmpty())
            linha += Params{texto("Codigo", r.codigo), texto("Fantasia", r.fantasia.trimmed().left(30)), texto("Cnpj", r.cnpj.trimmed())};
        insere(c, QStringLiteral("ConhecimentoRedespacho"), linha);
    }
    invoices::server::RegistraHistoricoDoConhecimento(c, g.filialLancamento, g.controle, k.filial, k.usuario,
                                                      QString::fromUtf8("Conhecimento gerado do arquivo recebido do embarcador"), agora);
    return g;
}

// All refusals come before the insert and the update, so a refused invoice changes neither the
// rows nor the bill's totals.
void acrescentaNotaAoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                  const NotaRecebida &nota, const QString &servico, const QString &nomeDoDestinatario)
{
    const QString filial = filialLancamento.trimmed();
    const QString nome = quem(nomeDoDestinatario, QString());
    const QString nf = numeroDaNotaRecebida(nota.notaFiscal);
    if (nf.isEmpty())
        recusaRecebido(QString::fromUtf8("%1: o número da nota fiscal \"%2\" não é numérico").arg(nome, nota.notaFiscal.trimmed()));
    // the entry's own rules for a stored bill's invoices
    if (const QString m = invoices::server::recusaDoConhecimento(c, QStringLiteral("ConhecimentoNotaFiscal"), false, filial, controle);
        !m.isEmpty())
        recusaRecebido(QStringLiteral("%1: %2").arg(nome, m));
    // Built before the duplicate check so that the search and the insert use the very same
    // normalised key.
    const Params linha = linhaDaNota(filial, controle, nota, nf, servico);
    // Binds only the six identifying parameters, which match the six markers of the query; the
    // amounts play no part in whether an invoice is a duplicate.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE FilialLancamento = :FilialLancamento AND "
                                "Controle = :Controle AND Cnpj = :Cnpj AND NotaFiscal = :NotaFiscal AND SerieDaNota = :SerieDaNota AND "
                                "Servico = :Servico"),
                 linha.mid(0, 6))
            .toLongLong()
        > 0)
        recusaRecebido(QString::fromUtf8("%1: a nota fiscal %2 já está no conhecimento").arg(nome, nf));
    insere(c, QStringLiteral("ConhecimentoNotaFiscal"), linha);
    // COALESCE is needed because null plus a number is null in SQL, which would lose the added
    // amount. A bill with 10 volumes that gains an invoice of 3 ends with 13. Only these three
    // totals move; the freight and tax columns stay as stored.
    c.exec(QStringLiteral("UPDATE CONHECIMENTO SET Volumes = COALESCE(Volumes, 0) + :Volumes, Peso = COALESCE(Peso, 0) + :Peso, "
                          "ValorDaNota = COALESCE(ValorDaNota, 0) + :ValorDaNota WHERE FilialLancamento = :FilialLancamento AND "
                          "Controle = :Controle"),
           {Param{QStringLiteral("Volumes"), nota.volumes, FieldType::Integer}, numero("Peso", nota.peso),
            numero("ValorDaNota", nota.valorDaNota), texto("FilialLancamento", filial), texto("Controle", controle)});
}

}  // namespace cv::edi::server
