/*
 * Checks a received pre-invoice against the bills in the database. preFaturas() reads the
 * pre-invoices of one key, and the other methods take one of them and query again with its values.
 * linhas() and figuras() share one join and condition, which match by invoice number, while
 * notasFaltantes() lists the invoices not found. preFaturaConfere() decides from the figures
 * alone, without a query. The queries go through m_consulta and only read.
 */
#include "edi/import/ConferenciaPreFatura.h"

#include <QSet>

#include <cmath>

namespace cv::edi {

namespace {

// The bills whose invoice is one of the pre-invoice's, of its supplier, printed.
constexpr char kJuncaoDaConferencia[] =
    " from Conhecimento C left join ConhecimentoNotaFiscal CNF on (C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle) "
    "left join EdiDHLReg003 EDI on (EDI.C06NumeroDaNofaFiscal=CNF.NotaFiscal) left join ContaReceberConhecimento CRC on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) ";
// daConferencia() binds these four parameters, so the text and that list must change together. The
// closing blank is needed because more SQL is appended straight after it.
constexpr char kCondicaoDaConferencia[] =
    "where EDI.Chave=:Chave and EDI.Sequencia001=:Sequencia001 and CNF.Servico=:Servico and "
    "C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc ";

// A null column reads as empty text, which figuras() relies on to recognise a bill not yet
// invoiced.
QString tx(const data::DataPacket &p, int r, const char *c) { return p.rows.at(r).value(p.indexOf(QLatin1String(c))).toString().trimmed(); }
double nu(const data::DataPacket &p, int r, const char *c) { return p.rows.at(r).value(p.indexOf(QLatin1String(c))).toDouble(); }
QDate dt(const data::DataPacket &p, int r, const char *c) { return p.rows.at(r).value(p.indexOf(QLatin1String(c))).toDateTime().date(); }

data::Params daConferencia(const PreFaturaDhl &p)
{
    return {data::Param{QStringLiteral("Chave"), p.chave}, data::Param{QStringLiteral("Sequencia001"), p.sequencia},
            data::Param{QStringLiteral("Servico"), QStringLiteral("01")},
            data::Param{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")}};
}

// Whole cents make sums and comparisons exact: 98.40 becomes 9840 even where the binary product
// falls just beside it.
qint64 centavos(double v) { return std::llround(v * 100.0); }

}  // namespace

QList<PreFaturaDhl> ConferenciaDaPreFatura::preFaturas(const QString &chave) const
{
    const data::DataPacket p = m_consulta(QStringLiteral("Select * from EdiDHLReg001 where Chave=:Chave order by Sequencia001"),
                                          {data::Param{QStringLiteral("Chave"), chave}});
    QList<PreFaturaDhl> out;
    for (int r = 0; r < p.rows.size(); ++r) {
        PreFaturaDhl f;
        f.chave = tx(p, r, "Chave");
        f.sequencia = tx(p, r, "Sequencia001");
        f.codigoDoDeposito = tx(p, r, "C02CodigoDoDeposito");
        f.nomeDoCliente = tx(p, r, "C03NomeDoCliente");
        f.codigoDaTransportadora = tx(p, r, "C04CodigoDaTransportadora");
        f.numero = tx(p, r, "C06NUmeroDaPreFatura");
        f.tipoDeFrete = tx(p, r, "C07TipoDeFrete");
        f.modalidadeDoFrete = tx(p, r, "C08ModalidadeDoFrete");
        f.tipoDeFreteUrbano = tx(p, r, "C09TipoDeFreteUrbano");
        // The due date is read as text in this one form, and any other text gives an invalid date.
        // The closing dates below come as date values.
        f.vencimento = QDate::fromString(tx(p, r, "C10DataDeVencimento"), QStringLiteral("dd/MM/yyyy"));
        f.valorDoFrete = nu(p, r, "C11ValorDoFrete");
        f.inicioDoFechamento = dt(p, r, "C12DataInicioFechamento");
        f.fimDoFechamento = dt(p, r, "C13DataFimFechamento");
        f.cnpjDoFornecedor = tx(p, r, "C14CnpjDoFornecedor");
        f.faturas = tx(p, r, "Faturas");
        out.append(f);
    }
    return out;
}

QList<LinhaDaConferencia> ConferenciaDaPreFatura::linhas(const PreFaturaDhl &f) const
{
    const data::DataPacket p = m_consulta(
        QStringLiteral("Select C.FilialLancamento,C.Controle,C.Conhecimento,C.DataDeEmissao,C.CnpjDestinatario,DES.RazaoSocial Destinatario, "
                       "CNF.NotaFiscal, EDI.C02NumeroDaPreFatura,CRC.Empresa,CRC.Fatura,CRC.SerieDaFatura") +
            QLatin1String(kJuncaoDaConferencia) + QStringLiteral("left join Cliente DES on (DES.Cnpj=C.CnpjDestinatario) ") +
            QLatin1String(kCondicaoDaConferencia) + QStringLiteral("Order by EDI.C02NumeroDaPreFatura, C.Conhecimento, CNF.NotaFiscal"),
        daConferencia(f));
    QList<LinhaDaConferencia> out;
    // Values are read by column name but stored by position, so their order must follow the fields
    // of LinhaDaConferencia, not the select. The three fatura columns are empty for a bill not yet
    // invoiced.
    for (int r = 0; r < p.rows.size(); ++r)
        out.append({tx(p, r, "FilialLancamento"), tx(p, r, "Controle"), tx(p, r, "Conhecimento"), tx(p, r, "Destinatario"), tx(p, r, "NotaFiscal"),
                    tx(p, r, "C02NumeroDaPreFatura"), tx(p, r, "Empresa"), tx(p, r, "SerieDaFatura"), tx(p, r, "Fatura"),
                    dt(p, r, "DataDeEmissao")});
    return out;
}

FigurasDaConferencia ConferenciaDaPreFatura::figuras(const PreFaturaDhl &f, QList<std::pair<QString, QString>> *aFaturar) const
{
    FigurasDaConferencia out;
    out.valorDaPreFatura = f.valorDoFrete;
    data::Params ps = daConferencia(f);
    // Goes with the condition added to base below, which counts only the bills of the
    // pre-invoice's supplier.
    ps.append(data::Param{QStringLiteral("CnpjRemetente"), f.cnpjDoFornecedor});
    const QString base = QLatin1String(kJuncaoDaConferencia) + QLatin1String(kCondicaoDaConferencia) + QStringLiteral("and C.CnpjRemetente=:CnpjRemetente ");
    // one reading of the matched rows: each row a (bill, invoice); the bills counted once
    const data::DataPacket p = m_consulta(QStringLiteral("Select C.FilialLancamento, C.Controle, C.FreteTotal, CRC.Empresa") + base +
                                              QStringLiteral("order by C.FilialLancamento, C.Controle"),
                                          ps);
    QSet<QString> faturados, pendentes;
    qint64 frete = 0;
    for (int r = 0; r < p.rows.size(); ++r) {
        // The separator keeps the pairs apart: without it, "1" with "23" and "12" with "3" would
        // give the same key.
        const QString chave = tx(p, r, "FilialLancamento") + u';' + tx(p, r, "Controle");
        // Empresa comes from the left join to ContaReceberConhecimento, so a value there means the
        // bill is already invoiced. Its invoices are counted, but its freight stays out of the
        // sum.
        if (!tx(p, r, "Empresa").isEmpty()) {
            ++out.notasFaturadas;
            faturados.insert(chave);
            continue;
        }
        ++out.notasAFaturar;
        // Invoices are counted per row, but a bill and its freight only once: a bill of 98.40 with
        // three invoices adds 3 to notasAFaturar, 9840 cents to the freight and one pair to the
        // list.
        if (pendentes.contains(chave))
            continue;
        pendentes.insert(chave);
        frete += centavos(nu(p, r, "FreteTotal"));
        // The list is optional and is not cleared first, so pairs already in it stay.
        if (aFaturar)
            aFaturar->append({tx(p, r, "FilialLancamento"), tx(p, r, "Controle")});
    }
    out.conhecimentosAFaturar = int(pendentes.size());
    out.conhecimentosFaturados = int(faturados.size());
    out.freteAFaturar = double(frete) / 100.0;
    // Counts the file's own invoices, matched or not. If no row comes back, the default values
    // give 0.
    out.notasNoArquivo = m_consulta(QStringLiteral("Select Count(*) from EdiDHLReg003 where Chave=:Chave and Sequencia001=:Sequencia001"),
                                    {data::Param{QStringLiteral("Chave"), f.chave}, data::Param{QStringLiteral("Sequencia001"), f.sequencia}})
                             .rows.value(0)
                             .value(0)
                             .toInt();
    return out;
}

QList<std::pair<QString, QString>> ConferenciaDaPreFatura::notasFaltantes(const PreFaturaDhl &f) const
{
    // Searches the supplier's invoices whether or not their bill is printed, so one with an
    // unprinted bill is not listed here, although figuras() leaves it out of its counts.
    const data::DataPacket p = m_consulta(
        QStringLiteral("Select C06NumeroDaNofaFiscal, C07SerieDaNotaFiscal from EdiDHLReg003 E where E.Chave=:Chave and E.Sequencia001=:Sequencia001 "
                       "and C06NumeroDaNofaFiscal not in (Select NotaFiscal from ConhecimentoNotaFiscal where Servico=:Servico and Cnpj=:Cnpj) "
                       "order by Sequencia003"),
        {data::Param{QStringLiteral("Chave"), f.chave}, data::Param{QStringLiteral("Sequencia001"), f.sequencia},
         data::Param{QStringLiteral("Servico"), QStringLiteral("01")}, data::Param{QStringLiteral("Cnpj"), f.cnpjDoFornecedor}});
    QList<std::pair<QString, QString>> out;
    for (int r = 0; r < p.rows.size(); ++r)
        out.append({tx(p, r, "C06NumeroDaNofaFiscal"), tx(p, r, "C07SerieDaNotaFiscal")});
    return out;
}

EnderecoDoFornecedor ConferenciaDaPreFatura::fornecedor(const PreFaturaDhl &f) const
{
    const data::DataPacket p = m_consulta(QStringLiteral("Select RazaoSocial, TipoDeEndereco, Endereco,Numero,Bairro,Cidade,Uf,Cep from Cliente where Cnpj=:Cnpj"),
                                          {data::Param{QStringLiteral("Cnpj"), f.cnpjDoFornecedor}});
    // A supplier that is not registered gives an empty address and no error.
    if (p.rows.isEmpty())
        return {};
    return {tx(p, 0, "RazaoSocial"), tx(p, 0, "TipoDeEndereco"), tx(p, 0, "Endereco"), tx(p, 0, "Numero"),
            tx(p, 0, "Bairro"),      tx(p, 0, "Cidade"),         tx(p, 0, "Uf"),       tx(p, 0, "Cep")};
}

bool preFaturaConfere(const FigurasDaConferencia &f)
{
    // Once some bill is already invoiced, the file's invoice count must also equal
    // notasEncontradas(). With none invoiced the amount alone decides: 98.40 against 98.40 is 9840
    // on both sides and agrees, while 98.41 does not.
    if (f.conhecimentosFaturados > 0 && f.notasNoArquivo != f.notasEncontradas())
        return false;
    return centavos(f.valorDaPreFatura) == centavos(f.freteAFaturar);
}

}  // namespace cv::edi
