/*
 * Runs one invoicing batch: it checks the due date, has a batch number confirmed and opened, then
 * makes one server call for each distinct pair of company and payer that has bills and passes the
 * value band. Server and screen are reached through two interfaces, so this code knows neither
 * brokers nor widgets. Each call carries the payer's bills as a data packet and a fixed-position
 * options text. A refusal is put to the user, who may go on or stop; either way the batch is
 * closed with a summary read back from the server.
 */
#include "billing/GeracaoDeFaturas.h"

#include "billing/RegrasDaGeracao.h"
#include "platform/data/DataPacket.h"

#include <QSet>

namespace cv::billing {

// The order is a contract: pacote pairs these twelve names by position with its list of types and
// with the values of each row. A field added or moved here has to be added or moved in both of
// those too.
QStringList camposDoPacote()
{
    return {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Empresa"), QStringLiteral("FilialOrigem"),
            QStringLiteral("Conhecimento"), QStringLiteral("DataDeEmissao"), QStringLiteral("FreteTotal"),
            QStringLiteral("CnpjRemetente"), QStringLiteral("CnpjDestinatario"), QStringLiteral("Servico"),
            QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("Desconto")};
}

QString codigoDoProduto(const QString &escolha)
{
    const QString e = escolha.trimmed();
    return e.isEmpty() || e == QLatin1String("TODOS") ? QLatin1String(geracao::ProdutoPadrao) : e.left(5);
}

// The login is padded to 15 characters so that the product code starts at a fixed place. Login
// "ANA" without consolidation gives "NAO", "ANA" with 12 blanks, then the five-character code: 23
// characters, the code at offset 18. When consolidating, no product is sent.
QString opcoesDaFatura(bool consolida, const QString &login, const QString &produto)
{
    const QString l = login.trimmed().leftJustified(15);
    return consolida ? QStringLiteral("SIM") + l : QStringLiteral("NAO") + l + codigoDoProduto(produto);
}

namespace {

// An empty list still gives a packet with its twelve field definitions and no rows.
data::DataPacket pacote(const QList<ConhecimentoDaGeracao> &ks)
{
    using data::FieldType;
    data::DataPacket p;
    // Type and size by position, matching camposDoPacote; the zero stands where the type has no
    // length of its own.
    const QList<std::pair<FieldType, int>> tipos{{FieldType::String, 2},  {FieldType::String, 12}, {FieldType::String, 2},
                                                 {FieldType::String, 2},  {FieldType::String, 12}, {FieldType::DateTime, 0},
                                                 {FieldType::Currency, 0}, {FieldType::String, 20}, {FieldType::String, 20},
                                                 {FieldType::String, 2},  {FieldType::String, 20}, {FieldType::Currency, 0}};
    const QStringList campos = camposDoPacote();
    for (qsizetype i = 0; i < campos.size(); ++i) {
        data::FieldDef f;
        f.name = campos[i];
        f.type = tipos[i].first;
        f.size = tipos[i].second;
        p.fields << f;
    }
    for (const ConhecimentoDaGeracao &k : ks)
        p.rows << data::Row{k.filialLancamento, k.controle, k.empresa, k.filialOrigem, k.conhecimento, k.dataDeEmissao,
                            k.freteTotal, k.cnpjRemetente, k.cnpjDestinatario, k.servico, k.cnpjResponsavelPeloFrete, k.desconto};
    return p;
}

} // namespace

// Returns the batch number even when no invoice came out of it; an empty result means that no
// batch was opened. Calls outside gerarLote and gerarFatura may throw, and then the wait window
// and the disabled selection are left to the caller.
QString GeracaoDeFaturas::executa(const QList<PagadorDaGeracao> &pagadores, const QList<ConhecimentoDaGeracao> &conhecimentos,
                                  const OpcoesDaGeracao &o)
{
    // 1. never due before the server's today
    if (o.vencimento < m_s.dataDoServidor()) {
        m_t.mensagem(QString::fromUtf8("A Data escolhida para Vencimento das Faturas é menor que a data de Hoje!"));
        m_t.focaVencimento();
        return {};
    }
    // 2.-3. the proposed batch number, which the server may move to keep batches apart
    QString lote = geracao::numeroDoLote(m_s.dataHoraDoServidor());
    if (!m_t.confirma(QStringLiteral("Confirma o Geração do Faturamento Lote Número ") + lote + u'?'))
        return {};
    // From here on each normal way out has to enable the selection again: the failed opening just
    // below and the end of the method.
    m_t.habilitaSelecao(false);
    // `lote` goes in as the proposal and may come back changed. The question above showed the
    // proposed number, while the calls and messages that follow use the server's.
    if (!m_s.gerarLote(lote)) {
        m_t.mensagem(QString::fromUtf8("Não foi possível abrir o Lote de Faturamento ") + lote + u'!');
        m_t.habilitaSelecao(true);
        return {};
    }
    m_t.abreEspera(QStringLiteral("Aguarde! Gerando o Lote ") + lote + QStringLiteral("..."), int(pagadores.size()));
    // one call per company and payer: the payer filter lists all its bills under every row of it
    QSet<QString> feitos;
    for (const PagadorDaGeracao &pg : pagadores) {
        // Company and payer together make the key, since one payer may owe invoices to two
        // companies: "01|A" and "02|A" are two calls, a second "01|A" is skipped.
        const QString chave = pg.empresa.trimmed() + u'|' + pg.cnpj.trimmed();
        if (feitos.contains(chave)) {
            m_t.avancaEspera();
            continue;
        }
        feitos.insert(chave);
        QList<ConhecimentoDaGeracao> dele;
        QList<geracao::ConhecimentoAFaturar> paraReferencia;
        double total = 0;
        for (const ConhecimentoDaGeracao &k : conhecimentos)
            if (k.cnpjResponsavelPeloFrete.trimmed() == pg.cnpj.trimmed() && k.empresa.trimmed() == pg.empresa.trimmed()) {
                dele << k;
                paraReferencia << geracao::ConhecimentoAFaturar{k.filialLancamento, k.controle, k.filialOrigem, k.conhecimento, {},
                                                                k.dataDeEmissao, k.freteTotal};
                total += k.freteTotal;
            }
        // Rounded after adding, so that binary fractions left by the sum cannot push a total
        // across a band limit or into the invoice.
        total = centavos(total);
        // A negative index means that no reference bill was found; the server then gets a null
        // date.
        const int ref = geracao::referencia(paraReferencia, pg.dataMeiorMenor);
        const QDateTime referencia = ref >= 0 ? paraReferencia[ref].emissao : QDateTime();
        // The band counts in general mode only, and a limit of zero is open. With de = 100 and ate
        // = 0, a total of 99.99 is skipped and 100.00 is invoiced.
        if (o.geral && ((o.de != 0 && total < o.de) || (o.ate != 0 && total > o.ate))) {
            m_t.avancaEspera();
            continue;
        }
        QString resultado;
        // A listed payer whose bills were all taken out causes no call. `resultado` stays empty,
        // which the test below treats like success.
        if (!dele.isEmpty()) {
            // The first ten characters of a formatted CNPJ are its base: "12.345.678/0001-90"
            // gives "12.345.678".
            const auto [base, aFaturar] = m_s.redirecao(pg.cnpj.trimmed().left(10));
            // The server reads these 23 arguments by position. The total goes in twice, as the
            // fifth and the eleventh.
            resultado = m_s.gerarFatura(
                {pg.empresa, o.filial, pg.cnpj, o.emissao, total, lote, o.juros, o.multa, o.portador, o.sequencia, total,
                 o.vencimento, QVariant::fromValue(pacote(dele)), o.limite, o.taxa, o.tipoDeBloqueto.trimmed(),
                 o.tipoImpressao.trimmed(), base, aFaturar, pg.agruparPor.trimmed(), o.modo.trimmed(), referencia,
                 opcoesDaFatura(o.consolida, o.login, o.produto)});
        }
        // Answering No ends the loop but undoes nothing: invoices already made stay in the batch
        // and appear in the summary.
        if (!resultado.isEmpty() && !m_t.confirmaAviso(resultado + QStringLiteral("\r\rDeseja gerar as demais faturas?")))
            break;
        m_t.avancaEspera();
    }
    m_t.fechaEspera();
    // Read back from the server instead of counted from the replies, so the summary tells what was
    // recorded even after refusals or an early stop.
    QStringList numeros = m_s.faturasDoLote(lote);
    if (numeros.isEmpty()) {
        m_t.mensagem(QString::fromUtf8("Nenhuma Fatura Gerada! Corrija os possíveis erros e tente novamente!"));
    } else {
        // The sort is by text, which agrees with numeric order while the numbers have equal width.
        // The message names just the first and the last.
        numeros.sort();
        m_t.mensagem(QStringLiteral("Faturamento Gerado com Sucesso.\rLote Número [") + lote +
                     QString::fromUtf8("]\r\robs.: Esse lote contém as Faturas de número ") + numeros.first().trimmed() +
                     QString::fromUtf8(" até ") + numeros.last().trimmed());
    }
    m_t.habilitaSelecao(true);
    m_t.limpaListas();
    return lote;
}

} // namespace cv::billing
