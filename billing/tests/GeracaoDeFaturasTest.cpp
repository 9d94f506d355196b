// The generation run over a fake finance server, and the rules of the batch number and of the
// spreading of a discount.
#include "billing/GeracaoDeFaturas.h"
#include "billing/RegrasDaGeracao.h"
#include "platform/data/DataPacket.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;

namespace {

// Keeps every argument list it receives and answers from plain fields, so a test can set a refusal
// beforehand and inspect the calls afterwards.
struct ServidorFalso : ServidorDaGeracao {
    QDate hoje{2026, 12, 19};
    QDateTime agora{QDate(2026, 12, 19), QTime(10, 30, 5)};
    bool abre = true;
    // One second later than agora, from which the run proposes its batch. The difference shows
    // whether a text or an argument uses the proposed number or the one the server gave back.
    QString loteDoServidor = QStringLiteral("2026/12/19 10:30:06");
    QMap<QString, QString> recusas;        // payer -> message
    QList<QVariantList> chamadas;
    QStringList numeros;
    QDate dataDoServidor() override { return hoje; }
    QDateTime dataHoraDoServidor() override { return agora; }
    // Overwrites the caller's proposal even when it returns false, which is why the failure
    // message also carries 10:30:06.
    bool gerarLote(QString &lote) override
    {
        lote = loteDoServidor;
        return abre;
    }
    // The key is the first ten characters of the CNPJ, not the whole number. Other payers get a
    // pair of empty texts, meaning no redirection.
    std::pair<QString, QString> redirecao(const QString &base) override
    {
        return base == QLatin1String("33.333.333") ? std::pair{base, QStringLiteral("44.444.444/0001-44")} : std::pair<QString, QString>{};
    }
    // An empty result means the invoice was made. Numbers follow the count of calls, refused ones
    // included: if the second of three calls is refused, the invoices are 00000041 and 00000043.
    QString gerarFatura(const QVariantList &a) override
    {
        chamadas << a;
        const QString r = recusas.value(a[2].toString());
        if (r.isEmpty())
            numeros << QStringLiteral("%1").arg(40 + chamadas.size(), 8, 10, QLatin1Char('0'));
        return r;
    }
    // Answers just for the batch it handed out, so a run that asked with its own proposed number
    // would find no invoices.
    QStringList faturasDoLote(const QString &lote) override { return lote == loteDoServidor ? numeros : QStringList{}; }
};

// Both kinds of question are recorded in perguntas in the order asked, but each has its own
// answer: sim for starting the run, simNoAviso for going on after a refusal.
struct TelaFalsa : TelaDaGeracao {
    QStringList mensagens, perguntas;
    bool sim = true, simNoAviso = true;
    bool selecao = true;
    void mensagem(const QString &t) override { mensagens << t; }
    bool confirma(const QString &p) override
    {
        perguntas << p;
        return sim;
    }
    bool confirmaAviso(const QString &p) override
    {
        perguntas << p;
        return simNoAviso;
    }
    void habilitaSelecao(bool h) override { selecao = h; }
};

// Builds a bill with the fields these tests need. The control number is the bill number with four
// more zeros in front, and the day falls in December 2026 at midnight.
ConhecimentoDaGeracao conhecimento(const char *pagador, const char *numero, double frete, int dia)
{
    ConhecimentoDaGeracao k;
    k.filialLancamento = QStringLiteral("01");
    k.controle = QStringLiteral("0000") + QLatin1String(numero);
    k.empresa = QStringLiteral("01");
    k.filialOrigem = QStringLiteral("01");
    k.conhecimento = QLatin1String(numero);
    k.dataDeEmissao = QDateTime(QDate(2026, 12, dia), QTime(0, 0));
    k.freteTotal = frete;
    k.cnpjResponsavelPeloFrete = QLatin1String(pagador);
    return k;
}

class Execucao : public ::testing::Test {
protected:
    // The last value is the payer's total and matches the bills below: 300 + 300 = 600, 1000 + 500
    // = 1500, and 90. Keep the two lists in step when changing either.
    QList<PagadorDaGeracao> pagadores{{QStringLiteral("01"), QStringLiteral("11.111.111/0001-11"), {}, 600},
                                      {QStringLiteral("01"), QStringLiteral("22.222.222/0001-22"), QStringLiteral("MENOR"), 1500},
                                      {QStringLiteral("01"), QStringLiteral("33.333.333/0001-33"), {}, 90}};
    // The first two payers have their higher number listed first, so picking a reference bill by
    // number gives a different result from picking it by list position.
    QList<ConhecimentoDaGeracao> conhecimentos{conhecimento("11.111.111/0001-11", "00000003", 300, 3),
                                               conhecimento("11.111.111/0001-11", "00000001", 300, 1),
                                               conhecimento("22.222.222/0001-22", "00000005", 1000, 5),
                                               conhecimento("22.222.222/0001-22", "00000004", 500, 4),
                                               conhecimento("33.333.333/0001-33", "00000007", 90, 7)};
    OpcoesDaGeracao opcoes;
    ServidorFalso servidor;
    TelaFalsa tela;
    // The due date lies after the server's today, so a run gets past the date check unless a test
    // changes it.
    void SetUp() override
    {
        opcoes.filial = QStringLiteral("01");
        opcoes.login = QStringLiteral("ANA");
        opcoes.emissao = QDate(2026, 12, 19);
        opcoes.vencimento = QDate(2027, 1, 18);
        opcoes.portador = QStringLiteral("002");
        opcoes.sequencia = QStringLiteral("001");
        opcoes.modo = QStringLiteral("Faturamento por Cliente TODAS");
    }
    // Builds a new run object for each call over the same fakes, so what the fakes recorded stays
    // until a test clears it.
    QString executa() { return GeracaoDeFaturas(servidor, tela).executa(pagadores, conhecimentos, opcoes); }
    // Position 2 of the arguments is the payer, so this gives the payers in the order they were
    // called, refused ones included.
    QStringList chamados() const
    {
        QStringList out;
        for (const QVariantList &a : servidor.chamadas)
            out << a[2].toString();
        return out;
    }
};

TEST_F(Execucao, yesOnEveryRefusalGoesThroughAllPayersAndTheSummaryUsesTheServersBatch)
{
    // The blanks are there to be trimmed: argument 19 must arrive as plain "CONHECIMENTO".
    pagadores[0].agruparPor = QStringLiteral(" CONHECIMENTO ");
    servidor.recusas[QStringLiteral("22.222.222/0001-22")] = QStringLiteral("Conhecimento 01-00000005 já esta Faturado na Fatura 01-F01-00000045");
    EXPECT_EQ(executa(), QStringLiteral("2026/12/19 10:30:06"));
    EXPECT_EQ(chamados(), (QStringList{"11.111.111/0001-11", "22.222.222/0001-22", "33.333.333/0001-33"}));
    // The question comes before the batch is opened, so it shows the proposed 10:30:05, while the
    // summary shows 10:30:06.
    EXPECT_EQ(tela.perguntas.first(), QStringLiteral("Confirma o Geração do Faturamento Lote Número 2026/12/19 10:30:05?"));
    EXPECT_EQ(tela.perguntas.last(),
              QStringLiteral("Conhecimento 01-00000005 já esta Faturado na Fatura 01-F01-00000045\r\rDeseja gerar as demais faturas?"));
    EXPECT_EQ(tela.mensagens.last(), QString::fromUtf8("Faturamento Gerado com Sucesso.\rLote Número [2026/12/19 10:30:06]\r\robs.: "
                                                       "Esse lote contém as Faturas de número 00000041 até 00000043"));
    EXPECT_TRUE(tela.selecao);
    // the arguments of the first payer: the batch the server returned, the listed total, the
    // reference bill (the last by number), the packet of its bills and the options text
    const QVariantList &a = servidor.chamadas.first();
    // Positions count from zero, so the last argument is a[22]. The list is passed by position,
    // and a change in its order would break the checks that follow.
    ASSERT_EQ(a.size(), 23);
    EXPECT_EQ(a[5].toString(), QStringLiteral("2026/12/19 10:30:06"));
    EXPECT_DOUBLE_EQ(a[4].toDouble(), 600);
    // This payer has bills 00000001 of day 1 and 00000003 of day 3; the higher number wins, giving
    // day 3.
    EXPECT_EQ(a[21].toDateTime().date(), QDate(2026, 12, 3));
    const data::DataPacket p = a[12].value<data::DataPacket>();
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.fields.size(), 12);
    EXPECT_EQ(a[19].toString(), QStringLiteral("CONHECIMENTO"));
    // Fixed-width text: three characters for the yes or no, the login padded to fifteen, and five
    // for the product code, 23 in all. "ANA" therefore needs twelve blanks.
    EXPECT_EQ(a[22].toString(), QStringLiteral("NAO") + QStringLiteral("ANA") + QString(12, u' ') + QStringLiteral("00000"));
    // "MENOR" takes the first bill by number; the redirection travels in 18 and 19
    EXPECT_EQ(servidor.chamadas[1][21].toDateTime().date(), QDate(2026, 12, 4));
    // Counted from zero, the redirection sits in positions 17 and 18: the CNPJ root first, then
    // the payer it leads to.
    EXPECT_EQ(servidor.chamadas[2][17].toString(), QStringLiteral("33.333.333"));
    EXPECT_EQ(servidor.chamadas[2][18].toString(), QStringLiteral("44.444.444/0001-44"));
}

TEST_F(Execucao, noAfterARefusalStopsTheRunAndTheSummaryCountsWhatWasMade)
{
    servidor.recusas[QStringLiteral("11.111.111/0001-11")] = QStringLiteral("Portador 777 não cadastrado!");
    // The run is still confirmed, since sim stays true; it is the question after the refusal that
    // gets a no. The first payer is refused, so the others are not called and no invoice exists.
    tela.simNoAviso = false;
    executa();
    EXPECT_EQ(chamados(), QStringList{"11.111.111/0001-11"});
    EXPECT_EQ(tela.mensagens.last(), QString::fromUtf8("Nenhuma Fatura Gerada! Corrija os possíveis erros e tente novamente!"));
}

TEST_F(Execucao, theGeneralModeSkipsPayersOutsideTheValueBandSilently)
{
    struct Caso { double de, ate; QStringList chamados; };
    // An upper value of 0 means no limit, so 1500 passes the first case. The limits are inclusive,
    // as 600 passes a band that ends at 600, while the last band drops both 90 and 1500.
    const Caso casos[] = {{1000, 0, {"22.222.222/0001-22"}},
                          {0, 600, {"11.111.111/0001-11", "33.333.333/0001-33"}},
                          {100, 1000, {"11.111.111/0001-11"}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.de);
        // The fakes outlive each case, so calls, numbers and messages are emptied or they would
        // add up across the bands.
        servidor.chamadas.clear();
        servidor.numeros.clear();
        tela.mensagens.clear();
        opcoes.geral = true;
        opcoes.de = c.de;
        opcoes.ate = c.ate;
        executa();
        EXPECT_EQ(chamados(), c.chamados);
        EXPECT_EQ(tela.mensagens.size(), 1);   // the summary only
    }
}

TEST_F(Execucao, aPayerUnderTwoSeriesIsCalledOnceWithAllItsBills)
{
    // The copy has the same company and payer. It must not cause a second call, and the packet
    // must hold the payer's two bills, not four.
    pagadores.insert(1, pagadores[0]);
    executa();
    EXPECT_EQ(chamados(), (QStringList{"11.111.111/0001-11", "22.222.222/0001-22", "33.333.333/0001-33"}));
    EXPECT_EQ(servidor.chamadas[0][12].value<data::DataPacket>().rows.size(), 2);
}

TEST_F(Execucao, aBatchTheServerDidNotOpenIsToldAndTheSelectionComesBack)
{
    // Without an open batch no invoice may be requested, and the selection must be enabled again
    // so the user can retry.
    servidor.abre = false;
    executa();
    EXPECT_TRUE(servidor.chamadas.isEmpty());
    EXPECT_EQ(tela.mensagens, QStringList{QString::fromUtf8("Não foi possível abrir o Lote de Faturamento 2026/12/19 10:30:06!")});
    EXPECT_TRUE(tela.selecao);
    // a due date before the server's today stops before anything is asked
    tela.mensagens.clear();
    servidor.abre = true;
    // One day before the fake server's today, 2026-12-19. The batch would open this time, so the
    // stop comes from the date alone.
    opcoes.vencimento = QDate(2026, 12, 18);
    executa();
    EXPECT_EQ(tela.mensagens, QStringList{QString::fromUtf8("A Data escolhida para Vencimento das Faturas é menor que a data de Hoje!")});
    EXPECT_TRUE(servidor.chamadas.isEmpty());
}

TEST(RegrasDaGeracao, theBatchNumberIsTheProposedTimeOnlyWhenItIsLaterThanTheNewest)
{
    const QDateTime agora(QDate(2026, 12, 19), QTime(10, 30, 0));
    struct Caso { const char *proposto, *maisNovo, *usado; };
    // A proposal equal to the newest batch is not later, so the newest plus one second is used,
    // which may cross into a new year. An unreadable proposal gives way to agora, and in the fifth
    // case that equals the newest, hence 10:30:01.
    const Caso casos[] = {{"2026/12/19 10:30:00", "", "2026/12/19 10:30:00"},
                          {"2026/12/19 10:30:00", "2026/12/19 10:29:59", "2026/12/19 10:30:00"},
                          {"2026/12/19 10:30:00", "2026/12/19 10:30:00", "2026/12/19 10:30:01"},
                          {"2026/12/19 10:30:00", "2026/12/31 23:59:59", "2027/01/01 00:00:00"},
                          {"19/12/2026 10:30", "2026/12/19 10:30:00", "2026/12/19 10:30:01"},
                          {"", "", "2026/12/19 10:30:00"}};
    for (const Caso &c : casos)
        EXPECT_EQ(geracao::loteAUsar(QLatin1String(c.proposto), QLatin1String(c.maisNovo), agora), QLatin1String(c.usado)) << c.proposto;
}

TEST(RegrasDaGeracao, theInstalmentsOfAConditionAddUpToTheInvoiceWhateverItsTerms)
{
    const QDate base(2026, 12, 19);
    struct Caso {
        QList<int> prazos;
        double valor;
        QList<double> valores;
    };
    // Each share is rounded to cents and the last takes the rest: 100.00 in three gives 33.33
    // twice and 33.34, while 100.01 gives 33.34 twice and leaves 33.33.
    const Caso casos[] = {
        {{0}, 100.00, {100.00}},
        {{0}, 100.01, {100.01}},
        {{0, 30}, 100.00, {50.00, 50.00}},
        {{0, 30}, 100.01, {50.00, 50.01}},
        {{0, 30, 60}, 100.00, {33.33, 33.33, 33.34}},
        {{0, 30, 60}, 100.01, {33.34, 33.34, 33.33}},
        {{30, 60, 90}, 100.00, {33.33, 33.33, 33.34}},
        {{30, 60, 90}, 100.01, {33.34, 33.34, 33.33}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " em " << c.prazos.size() << " prazos, o primeiro " << c.prazos.first());
        // The null date at the end means that no due date is imposed, so each instalment falls on
        // the base day plus its term.
        const QList<Parcela> ps = geracao::parcelas(c.valor, c.prazos, 0, base, QDate());
        ASSERT_EQ(ps.size(), c.prazos.size());
        double soma = 0;
        for (qsizetype i = 0; i < ps.size(); ++i) {
            EXPECT_DOUBLE_EQ(ps[i].valor, c.valores[i]) << i;
            EXPECT_EQ(ps[i].vencimento, base.addDays(c.prazos[i])) << i;   // the share at sight is due on the base day
            soma += ps[i].valor;
        }
        // The sum is rounded to cents before it is compared, because adding binary fractions can
        // leave a tiny remainder.
        EXPECT_DOUBLE_EQ(centavos(soma), c.valor);
    }
    // a due date given still holds the early terms back
    const QList<Parcela> tarde = geracao::parcelas(100.00, {0, 30}, 0, base, base.addDays(10));
    // The given date is 12-29. The term at sight would fall on 12-19 and is pushed to it; the
    // thirty-day term falls on 2027-01-18, already later, and stays.
    EXPECT_EQ(tarde.value(0).vencimento, base.addDays(10));
    EXPECT_EQ(tarde.value(1).vencimento, base.addDays(30));
}

TEST(RegrasDaGeracao, aDiscountIsSpreadLikeTheValueAndNeverAboveAnInstalment)
{
    // The second list holds the shares and the third the most each instalment can take. Here no
    // limit is reached, so the discount follows the shares exactly.
    EXPECT_EQ(geracao::espalha(100, {33.33, 33.33, 33.34}, {50, 50, 50}), (QList<double>{33.33, 33.33, 33.34}));
    // what does not fit moves on to the next instalment
    EXPECT_EQ(geracao::espalha(90, {30, 30, 30}, {10, 50, 50}), (QList<double>{10, 50, 30}));
    // With the first option on, the text ends after the padded login and the product is left out.
    // With it off, the five-digit code taken from the start of the product text is added.
    EXPECT_EQ(opcoesDaFatura(true, QStringLiteral("ANA"), QStringLiteral("00042 PRODUTO")), QStringLiteral("SIMANA            "));
    EXPECT_EQ(opcoesDaFatura(false, QStringLiteral("ANA"), QStringLiteral("00042 PRODUTO")),
              QStringLiteral("NAOANA            00042"));
    EXPECT_EQ(codigoDoProduto(QStringLiteral("TODOS")), QStringLiteral("00000"));
}

} // namespace
