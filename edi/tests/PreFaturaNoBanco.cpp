// A DHL pre-invoice conferred and invoiced on the EDI server, on SQLite and PostgreSQL: the
// figures of the supplier's printed bills, the invoice made once through the invoice generation
// with the pre-invoice's columns on it, and a pre-invoice that disagrees, a second invoicing or
// another branch's call refused with nothing written.
#include "appserver/db/Database.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/ConferenciaPreFatura.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The tests set bills in the database against a pre-invoice text imported through the EDI server,
// then read back the comparison, the invoice or the refusal. bill() writes the bills and importa()
// the file; importa() returns the key that gera() and conferencia() work from, so the bills come
// first, then the import, then the invoicing. Remote calls go through the fixture's EDI broker,
// while setup and checks use db directly on the same server's database. The last test needs no
// database: it gives plain figures to preFaturaConfere.
constexpr char kFornecedorDhl[] = "77.889.900/0001-66";   // the demo's EDI shipper, payer of its bills

// SetUp inserts the same three Controle values for each test, so a test needs a database that does
// not hold them yet. GoogleTest builds a new object for each TEST_F, and banco and the server are
// made anew with it.
class PreFaturaNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 0)));
        db->exec(QStringLiteral("UPDATE CLIENTE SET Portador = '002' WHERE Cnpj = :C"), {fornecedor()});
        // two printed bills of the supplier awaiting invoice, 98.40 of freight, and one not printed
        bill("000000007801", "00077801", 60.25, true);
        bill("000000007802", "00077802", 38.15, true);
        // Were this bill counted, the freight to invoice would be 109.40 instead of 60.25 + 38.15
        // = 98.40, and three bills would show instead of two.
        bill("000000007803", "00077803", 11.00, false);
    }
    void TearDown() override
    {
        // The handle was taken from the server fixture, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    static data::Param fornecedor() { return data::Param{QStringLiteral("C"), QLatin1String(kFornecedorDhl)}; }
    // Writes three rows tied by branch '01' and controle: the bill, its entry among the bills to
    // invoice, and the invoice it carries. The supplier is sender, recipient and payer at once, so
    // one CNPJ serves all three columns. impresso only changes the printing status.
    void bill(const char *controle, const char *nota, double frete, bool impresso)
    {
        const data::Param k{QStringLiteral("K"), QLatin1String(controle)};
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, FreteTotal, "
                                "SituacaoDaImpressaoDoCtrc) VALUES ('01', :K, '01', '01', '01', '02', 'UNI', :K, :D, :C, :C, :C, 'CIF', :V, :S)"),
                 {k, fornecedor(), data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 6, 10), QTime(8, 0)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("V"), frete},
                  data::Param{QStringLiteral("S"), impresso ? QStringLiteral("DOCUMENTO IMPRESSO") : QStringLiteral("AGUARDANDO IMPRESSAO")}});
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :K, '001')"), {k});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                "VALUES ('01', :K, :C, :N, '1', '01')"),
                 {k, fornecedor(), data::Param{QStringLiteral("N"), QLatin1String(nota)}});
    }
    // The demo's sample pre-invoice for the supplier with `frete` and these invoices.
    QString importa(const QString &frete, const QStringList &notas)
    {
        // Sample 5 is the pre-invoice. The list is a copy, so the edits below do not reach the
        // demo's own sample.
        QStringList l = edi::amostrasDaDemo().at(5).linhas;
        // Columns count from zero and the CNPJ goes in without punctuation, 14 digits for 14.
        // replace() takes text of any length, so a shorter value would shift the fields after it;
        // the same holds for the 12 characters of frete and the 8 of an invoice number.
        l[1].replace(85, 14, QStringLiteral("77889900000166"));
        // The freight is in cents with zeros on the left: 000000009840 is 98.40.
        l[1].replace(57, 12, frete);
        const QString modelo = l[3];
        l.removeLast();
        // The model line is copied before replace(), which changes the string in place; only
        // columns 13 to 20 differ between the invoice lines.
        for (const QString &n : notas)
            l << QString(modelo).replace(13, 8, n);
        return remote().appServer().call(QStringLiteral("ImportarPreFaturaDHL"), {QStringLiteral("DHL.TXT"), l.join(u'\n') + u'\n'}).toString();
    }
    remote::ConnectionBroker &remote() { return f->broker(remote::identity::Edi); }
    // Returns the server's text naming the invoice made, such as company-series-number. filial is
    // a parameter so that a test can ask for a branch other than the session's; a refusal comes
    // out as a RemoteError for recusa() to catch.
    QString gera(const QString &chave, const QString &filial = QStringLiteral("01"))
    {
        return remote()
            .appServer()
            .call(QStringLiteral("GerarFaturaApartirDaPreFatura"), {QStringLiteral("01"), filial, QStringLiteral("QUALQUER"), chave})
            .toString();
    }
    // The comparison runs its SQL through the function given here, on the test's own connection.
    // The lambda keeps this, so the result must not outlive the test object.
    edi::ConferenciaDaPreFatura conferencia()
    {
        return edi::ConferenciaDaPreFatura([this](const QString &sql, const data::Params &ps) { return db->query(sql, ps); });
    }
    qint64 contagem(const char *sql) { return db->scalar(QLatin1String(sql)).toLongLong(); }
    // Gives the server's message when the action is refused and an empty text when it goes
    // through, so a contains() check on the result fails if nothing was refused. Other exceptions
    // pass on to the test.
    QString recusa(const std::function<void()> &acao)
    {
        try {
            acao();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }

    // Members are destroyed in reverse order, so the temporary home and the database outlast the
    // server that uses them.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvedipf_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(PreFaturaNoBanco, theFiguresCountThePrintedBillsOfTheSupplierAndTheFreightToTheCent)
{
    // Four invoices: two on printed bills, one on the unprinted bill and 00099999 on no bill at
    // all.
    const QString chave = importa(QStringLiteral("000000009840"), {QStringLiteral("00077801"), QStringLiteral("00077802"),
                                                                    QStringLiteral("00077803"), QStringLiteral("00099999")});
    const edi::ConferenciaDaPreFatura c = conferencia();
    const QList<edi::PreFaturaDhl> p = c.preFaturas(chave);
    // An assertion that stops the test, because p[0] is read from here on.
    ASSERT_EQ(p.size(), 1);
    EXPECT_DOUBLE_EQ(p[0].valorDoFrete, 98.40);
    QList<std::pair<QString, QString>> aFaturar;
    // The second argument receives the branch and controle of the bills counted as to be invoiced.
    const edi::FigurasDaConferencia fig = c.figuras(p[0], &aFaturar);
    EXPECT_EQ(fig.conhecimentosAFaturar, 2) << "the bill not printed is not counted";
    EXPECT_EQ(fig.notasAFaturar, 2);
    EXPECT_EQ(fig.notasNoArquivo, 4);
    // 4 in the file less 2 to invoice. The list checked further down has one invoice only, since
    // 00077803 does sit on a bill, though an unprinted one.
    EXPECT_EQ(fig.notasFaltantes(), 2);
    EXPECT_DOUBLE_EQ(fig.freteAFaturar, 98.40);
    EXPECT_EQ(aFaturar, (QList<std::pair<QString, QString>>{{QStringLiteral("01"), QStringLiteral("000000007801")},
                                                            {QStringLiteral("01"), QStringLiteral("000000007802")}}));
    EXPECT_TRUE(edi::preFaturaConfere(fig)) << "nothing invoiced yet: the missing invoices do not stop it";
    // the invoice no bill of the supplier carries (the unprinted bill's invoice is carried)
    EXPECT_EQ(c.notasFaltantes(p[0]), (QList<std::pair<QString, QString>>{{QStringLiteral("00099999"), QStringLiteral("1")}}));
    EXPECT_EQ(c.linhas(p[0]).size(), 2);
    EXPECT_EQ(c.fornecedor(p[0]).razaoSocial, QStringLiteral("CEM POR CENTO ALGODAO CONFECCOES LTDA"));
}

TEST_F(PreFaturaNoBanco, anAgreeingPreInvoiceIsInvoicedOnceWithItsColumns)
{
    const QString chave = importa(QStringLiteral("000000009840"), {QStringLiteral("00077801"), QStringLiteral("00077802")});
    const QString feitas = gera(chave);
    ASSERT_FALSE(feitas.isEmpty());
    // One invoice gives three parts. More or fewer would make the lookups below read the wrong
    // keys, so the test stops here.
    const QStringList partes = feitas.split(u'-');
    ASSERT_EQ(partes.size(), 3) << feitas.toStdString();
    const data::Params daFatura{data::Param{QStringLiteral("E"), partes[0]}, data::Param{QStringLiteral("S"), partes[1]},
                                data::Param{QStringLiteral("F"), partes[2]}};
    const data::DataPacket fat = db->query(QStringLiteral("SELECT Cnpj, ValorDaFatura, NumeroDaPreFatura, CodigoDoDeposito, NumeroDoRoteiro, "
                                                          "CidadeDestino, TipoDeFrete FROM CONTARECEBER WHERE Empresa=:E AND SerieDaFatura=:S AND Fatura=:F"),
                                           daFatura);
    ASSERT_EQ(fat.rows.size(), 1);
    EXPECT_EQ(fat.rows[0].value(0).toString().trimmed(), QLatin1String(kFornecedorDhl));
    // The tolerance is a tenth of a cent: it absorbs the rounding of a double but would still
    // catch 98.39.
    EXPECT_NEAR(fat.rows[0].value(1).toDouble(), 98.40, 0.001);
    // gera() sends no deposit, route or city, so these values can only have come from the imported
    // pre-invoice, found by its key. The trim drops blanks that pad a column.
    EXPECT_EQ(fat.rows[0].value(2).toString().trimmed(), QStringLiteral("0000123"));
    EXPECT_EQ(fat.rows[0].value(3).toString().trimmed(), QStringLiteral("DP001"));
    EXPECT_EQ(fat.rows[0].value(4).toString().trimmed(), QStringLiteral("ROT0000001"));
    EXPECT_EQ(fat.rows[0].value(5).toString().trimmed(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(fat.rows[0].value(6).toString().trimmed(), QStringLiteral("F"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONTARECEBERCONHECIMENTO WHERE Empresa=:E AND SerieDaFatura=:S AND Fatura=:F"), daFatura)
                  .toInt(),
              2);
    // The pre-invoice's own row keeps the same text the call returned.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Faturas FROM EdiDHLReg001 WHERE Chave=:C"), {data::Param{QStringLiteral("C"), chave}})
                  .toString()
                  .trimmed(),
              feitas);

    // once invoiced, never again, whatever the screen still shows
    const qint64 faturas = contagem("SELECT COUNT(*) FROM CONTARECEBER");
    // The count was taken after the first invoicing, so an equal count now means the second call
    // added no invoice.
    EXPECT_TRUE(recusa([&] { gera(chave); }).contains(QString::fromUtf8("já foi faturada")));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CONTARECEBER"), faturas);
}

TEST_F(PreFaturaNoBanco, aPreInvoiceThatDisagreesOrAnotherBranchsCallWritesNothing)
{
    // Counted once for the three cases: a row left behind by one refusal would fail the cases
    // after it too.
    const qint64 faturas = contagem("SELECT COUNT(*) FROM CONTARECEBER"), lotes = contagem("SELECT COUNT(*) FROM FATURAMENTOLOTE");
    // Each case has one thing wrong. The first asks 98.41 against 98.40. The second asks exactly
    // the 11.00 of the unprinted bill, so it would agree if that bill were counted. The third
    // agrees to the cent, which leaves the branch as the only ground for refusal.
    const struct {
        const char *caso;
        QString frete, filial;
        QStringList notas;
        const char *motivo;
    } casos[] = {
        {"a cent more than the bills", QStringLiteral("000000009841"), QStringLiteral("01"), {QStringLiteral("00077801"), QStringLiteral("00077802")},
         "não confere"},
        {"only the unprinted bill", QStringLiteral("000000001100"), QStringLiteral("01"), {QStringLiteral("00077803")}, "não confere"},
        {"another branch", QStringLiteral("000000009840"), QStringLiteral("02"), {QStringLiteral("00077801"), QStringLiteral("00077802")},
         "não é a desta sessão"},
    };
    QDateTime agora(QDate(2026, 6, 15), QTime(9, 30, 0));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        f->setClock(agora = agora.addSecs(1));   // each file its own key
        const QString chave = importa(c.frete, c.notas);
        const QString m = recusa([&] { gera(chave, c.filial); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << m.toStdString();
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM CONTARECEBER"), faturas);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM FATURAMENTOLOTE"), lotes) << "the batch opened for it is rolled back too";
        // A null and a blank column both read as empty here, so either one means not invoiced.
        EXPECT_TRUE(db->scalar(QStringLiteral("SELECT Faturas FROM EdiDHLReg001 WHERE Chave=:C"), {data::Param{QStringLiteral("C"), chave}})
                        .toString()
                        .trimmed()
                        .isEmpty());
    }
}

TEST(PreFaturaConfere, theTwoRulesOfTheConference)
{
    // Two rules are told apart. The freight must match to the cent, and missing invoices refuse
    // the pre-invoice only when some bill was already invoiced. Missing is the file's count less
    // the two others: 3 - 1 - 1 = 1 is refused with one bill invoiced, while 3 - 2 - 0 = 1 passes
    // with none. As doubles 0.1 + 0.2 and 0.3 are not equal, so a plain comparison would fail the
    // third case.
    const struct {
        const char *caso;
        int faturados, noArquivo, aFaturar, notasFaturadas;
        double valor, frete;
        bool confere;
    } casos[] = {
        {"freight equal to the cent", 0, 2, 2, 0, 98.40, 98.40, true},
        {"a cent apart", 0, 2, 2, 0, 98.40, 98.39, false},
        {"sums that differ only below the cent", 0, 2, 2, 0, 0.1 + 0.2, 0.3, true},
        {"no rows and a freight above zero", 0, 2, 0, 0, 450.00, 0, false},
        {"invoiced bills and invoices missing", 1, 3, 1, 1, 98.40, 98.40, false},
        {"invoiced bills and every invoice found", 1, 2, 1, 1, 98.40, 98.40, true},
        {"nothing invoiced and invoices missing", 0, 3, 2, 0, 98.40, 98.40, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        edi::FigurasDaConferencia f;
        f.conhecimentosFaturados = c.faturados;
        f.notasNoArquivo = c.noArquivo;
        f.notasAFaturar = c.aFaturar;
        f.notasFaturadas = c.notasFaturadas;
        f.valorDaPreFatura = c.valor;
        f.freteAFaturar = c.frete;
        EXPECT_EQ(edi::preFaturaConfere(f), c.confere);
    }
}

}  // namespace
