// The bills from warehouse entry invoices over the wire on the demo database, on each back end:
// the factor applied to the branch's unbilled invoices of one sender in one call, and the bill
// of a group re-read by the server, made once, with its refusals answered and nothing written.
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace cv;

namespace {

data::Param pgc(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

constexpr auto Depositante = "61.234.567/0001-17";
constexpr auto Loja = "33.445.566/0001-86";
constexpr auto NotaDe200Kg = "000000008803";
// The invoice weighs 85.5 kg, as the 0.4275 worked out below and the group's 285.5 kg show.
constexpr auto NotaDe85Kg = "000000008804";

// Calls go through the broker as a client would make them, while `c` reads and writes the same
// database directly to prepare rows and check results.
class GerarConhecimentoDeEntrada : public ::testing::Test {
protected:
    GerarConhecimentoDeEntrada() : banco{"cvgcnfe_"} {}
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<cv::test::ServerFixture>(banco.opcoes);
        // The fixed server date is what the bill's issue date is compared with; the call itself
        // sends another date.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        c = f->connection();
    }
    void TearDown() override
    {
        // The connection handle is let go before the fixture it came from is destroyed.
        c = {};
        f.reset();
    }
    // The identity chooses which server object answers: Logistica for the cubage factor,
    // Promocional for the bill.
    QVariant chama(const remote::ServerIdentity &id, const char *metodo, const remote::Args &args)
    {
        return f->broker(id).appServer().call(QLatin1String(metodo), args);
    }
    double numero(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toDouble(); }
    // Trimmed, so that a column padded with blanks compares by its content on either back end.
    QString texto(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    // The control also serves as the invoice number. The weight is always 90 kg and the cubed
    // weight is not set, so an invoice the factor wrongly reached would show a cubage of its own.
    void novaNota(const char *filial, const char *controle, const char *destinatario, double cubagem)
    {
        c->exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, NotaFiscal, SerieDaNotaFiscal, Remetente, "
                               "Destinatario, QuantidadeDeVolumes, PesoBruto, Cubagem, TotalDaNota) values (:F, :C, :C, '1', :R, :D, 1, "
                               "90, :Cub, 100)"),
                {pgc("F", QLatin1String(filial)), pgc("C", QLatin1String(controle)), pgc("R", QLatin1String(Depositante)),
                 pgc("D", QLatin1String(destinatario)), data::Param{QStringLiteral("Cub"), cubagem, data::FieldType::Float}});
    }

    // The screen's 56 arguments for a group led by its first invoice; the freight as a
    // calculation would answer it. `motivo` receives the refusal.
    struct Chamada {
        // The branch goes into the branch arguments and into the rows of the group alike, so
        // changing it moves the whole call to another branch.
        QString filial = QStringLiteral("01");
        QStringList grupo{QLatin1String(NotaDe200Kg), QLatin1String(NotaDe85Kg)};
        QString destinatario = QLatin1String(Loja);
        // A QVariant rather than a double, so that a refusal case can send text where the number
        // belongs.
        QVariant fretePeso = 120.0;
        QString motivo;
    };
    // Arguments are matched by position, so their order and their count of 56 are part of the
    // contract. The values passed by reference need named variables that outlive the call; of what
    // comes back in them, the tests look at `motivo`.
    bool gera(Chamada &k)
    {
        QString pagador = QLatin1String(Depositante), cif = QStringLiteral("CIF"), classe = QStringLiteral("5"),
                classificacao = QStringLiteral("CONTRIB"), cep = QStringLiteral("01001000"), empresa = QStringLiteral("01"),
                paletizado = QStringLiteral("SIM"), setor;
        // A code taken from CIDADE itself, so the test does not depend on which codes the demo
        // database holds.
        QString origem = texto(QStringLiteral("Select Min(CodigoDaCidade) From CIDADE where Uf='SP'"));
        QString destino = origem, filial = k.filial;
        // The 999s are wrong on purpose of the check: were the server to copy them, the sums read
        // back from the bill would be 999 instead of 6, 285.5 and 4600.4.
        double volumes = 999, peso = 999, pesoCubado = 300, cubagem = 1.0, valor = 999;
        // Element 0 is unused. Element i travels at index 16 + i, so comp[20], the total, lands at
        // index 36, where the calculation's test also reads it.
        double comp[21] = {};
        comp[1] = 9.5;                    // FreteValor
        comp[16] = 12;                    // AliquotaIcms
        comp[20] = 150.0;                 // Total
        data::DataPacket grupo;
        // The group carries just the keys of its invoices; weights and values are not in it.
        grupo.fields = {data::FieldDef{QStringLiteral("FilialLancamento")}, data::FieldDef{QStringLiteral("Controle")}};
        for (const QString &g : k.grupo)
            grupo.rows.append({k.filial, g});
        const QDate hoje(2020, 1, 1);   // the workstation's date, which the server does not take
        // value(0) gives an empty string for an empty group, which lets the "grupo vazio" case
        // reach the server instead of failing here.
        remote::Args a{k.filial, k.grupo.value(0), k.filial, hoje, hoje, hoje, Depositante, k.destinatario,
                       remote::Arg::ref(pagador), remote::Arg::ref(cif), "ESPECIE", remote::Arg::ref(volumes),
                       remote::Arg::ref(peso), remote::Arg::ref(pesoCubado), remote::Arg::ref(cubagem), remote::Arg::ref(valor)};
        // Index 16, or position 17 counted from one, which is the number the refusal of a
        // non-numeric freight names.
        a.append(remote::Arg(k.fretePeso));
        for (int i = 1; i < 21; ++i)
            a.append(remote::Arg(comp[i]));
        // These last 19 arguments complete 17 + 20 + 19 = 56. The table is the CNPJ of 18
        // characters padded with blanks to 20.
        a += remote::Args{remote::Arg::ref(classe), remote::Arg::ref(classificacao), "FRETE CALCULADO",
                          QStringLiteral("%1").arg(QLatin1String(Depositante), -20), "001", "00001", "00001", k.grupo.value(0),
                          "1", remote::Arg::ref(cep), remote::Arg::ref(origem), remote::Arg::ref(destino), remote::Arg::ref(k.motivo),
                          remote::Arg::ref(filial), remote::Arg::ref(empresa), "MASTER", remote::Arg::ref(paletizado),
                          remote::Arg::ref(setor), QVariant::fromValue(grupo)};
        EXPECT_EQ(a.size(), 56);
        return chama(remote::identity::Promocional, "GerarConhecimento", a).toBool();
    }
    qint64 conhecimentos() { return c->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO")).toLongLong(); }

    cv::test::BancoDoTeste banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
};

// The factor has to reach the unbilled invoices of this sender at the session's branch and nothing
// else, so the test adds one invoice that fails on the branch and one that is already billed.
TEST_F(GerarConhecimentoDeEntrada, oFatorCubaSoAsNotasListadasDoRemetenteNaFilial)
{
    novaNota("02", "000000008890", Loja, 0);   // the same sender at another branch
    novaNota("01", "000000008893", Loja, 0.2);   // already billed: not listed, so not cubed
    // The link row alone marks the invoice as billed; no bill is inserted for it here.
    c->exec(QStringLiteral("Insert into NotaFiscalEntradaConhecimento (NfeFilialLancamento, NfeControle, CnhFilialLancamento, "
                           "CnhControle) values ('01', '000000008893', '01', '000000008893')"));
    const QString cubagem = QStringLiteral("Select Cubagem From NotaFiscalDeEntrada where FilialLancamento=:F and Controle=:C");
    const QString pesoCubado = QStringLiteral("Select PesoCubado From NotaFiscalDeEntrada where FilialLancamento='01' and Controle=:C");

    // Counted before the call by the same rule the server should follow, so the expected number
    // does not depend on how many invoices the demo database has.
    const qint64 listadas = c->scalar(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada n where FilialLancamento='01' and "
                                                     "Remetente=:R and not exists (Select 1 From NotaFiscalEntradaConhecimento k "
                                                     "where k.NfeFilialLancamento='01' and k.NfeControle=n.Controle)"),
                                      {pgc("R", Depositante)})
                              .toLongLong();
    // With fewer than the two known invoices, the equality below could hold without proving
    // anything.
    ASSERT_GE(listadas, 2);
    const QVariant n = chama(remote::identity::Logistica, "AplicaFatorDeCubagem", {Depositante, 1.5});

    EXPECT_EQ(n.toLongLong(), listadas);
    // 200 kg × 1.5 = 300 of cubed weight, and 300 / 300 = 1.0 of cubage.
    EXPECT_DOUBLE_EQ(numero(cubagem, {pgc("F", "01"), pgc("C", NotaDe200Kg)}), 1.0);
    EXPECT_DOUBLE_EQ(numero(pesoCubado, {pgc("C", NotaDe200Kg)}), 300.0);
    // 1.5 × 85.5 / 300 = 0.4275, kept to three decimals
    EXPECT_NEAR(numero(cubagem, {pgc("F", "01"), pgc("C", NotaDe85Kg)}), 0.428, 0.0011);
    // Had the factor reached these two invoices of 90 kg, both would show 1.5 × 90 / 300 = 0.45
    // instead of the cubage they were inserted with.
    EXPECT_DOUBLE_EQ(numero(cubagem, {pgc("F", "02"), pgc("C", "000000008890")}), 0.0);
    EXPECT_DOUBLE_EQ(numero(cubagem, {pgc("F", "01"), pgc("C", "000000008893")}), 0.2);
    // The factor is also kept in the client's own record.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select FatorDeCubagem From Cliente where Cnpj=:C"), {pgc("C", Depositante)}), 1.5);

    // Text and a negative number both raise an error at the caller, and the read after the loop
    // shows the earlier cubage still in place.
    for (const QVariant &fator : {QVariant(QStringLiteral("abc")), QVariant(-1.0)})
        EXPECT_THROW(chama(remote::identity::Logistica, "AplicaFatorDeCubagem", {Depositante, fator}), data::RemoteError)
            << fator.toString().toStdString();
    EXPECT_DOUBLE_EQ(numero(cubagem, {pgc("F", "01"), pgc("C", NotaDe200Kg)}), 1.0);
}

TEST_F(GerarConhecimentoDeEntrada, umConhecimentoLigaAsNotasDoGrupoUmaVezSo)
{
    // Gives the two invoices cubages of 1.0 and about 0.428, whose sum is the 1.428 expected in
    // the bill.
    chama(remote::identity::Logistica, "AplicaFatorDeCubagem", {Depositante, 1.5});
    const qint64 antes = conhecimentos();
    Chamada k;
    ASSERT_TRUE(gera(k)) << k.motivo.toStdString();
    EXPECT_EQ(conhecimentos(), antes + 1);

    const auto ligadas = c->query(QStringLiteral("Select NfeControle, CnhFilialLancamento, CnhControle From NotaFiscalEntradaConhecimento "
                                                 "where NfeFilialLancamento='01' and NfeControle in (:A, :B) Order by NfeControle"),
                                  {pgc("A", NotaDe200Kg), pgc("B", NotaDe85Kg)});
    ASSERT_EQ(ligadas.rows.size(), 2);
    // Both links carry the same control: one bill for the group, not one per invoice.
    EXPECT_EQ(ligadas.rows[0].value(2), ligadas.rows[1].value(2));
    const data::Params bill{pgc("F", ligadas.rows[0].value(1)), pgc("C", ligadas.rows[0].value(2))};
    const auto r = c->query(QStringLiteral("Select Volumes, Peso, ValorDaNota, MetragemCubica, FreteTotal, FretePeso, FreteValor, "
                                           "CnpjResponsavelPeloFrete, CifFob, SituacaoDoCalculoDoFrete, DataDeEmissao, ClasseCfop From "
                                           "CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
                            bill);
    ASSERT_EQ(r.rows.size(), 1);
    const data::Row &b = r.rows.first();
    // the sums are the server's own over the re-read invoices, not the 999 sent
    EXPECT_EQ(b.value(0).toLongLong(), 6);
    EXPECT_DOUBLE_EQ(b.value(1).toDouble(), 285.5);
    EXPECT_NEAR(b.value(2).toDouble(), 4600.4, 1e-6);
    EXPECT_NEAR(b.value(3).toDouble(), 1.428, 0.0011);
    // The freight amounts, unlike the sums above, are stored as the call sent them: 150 total, 120
    // by weight and 9.5 by value.
    EXPECT_DOUBLE_EQ(b.value(4).toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(b.value(5).toDouble(), 120.0);
    EXPECT_DOUBLE_EQ(b.value(6).toDouble(), 9.5);
    EXPECT_EQ(b.value(7).toString().trimmed(), QLatin1String(Depositante));
    EXPECT_EQ(b.value(8).toString().trimmed(), QStringLiteral("CIF"));
    EXPECT_EQ(b.value(9).toString().trimmed(), QStringLiteral("FRETE CALCULADO"));
    // The server's date, not the 2020 date in the arguments.
    EXPECT_EQ(b.value(10).toDateTime().date(), QDate(2026, 6, 15));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From ConhecimentoNotaFiscal where FilialLancamento=:F and Controle=:C"), bill),
              QStringLiteral("2"));

    // A fresh call, so its reason starts empty and the text found in it can only come from this
    // second attempt.
    Chamada deNovo;
    EXPECT_FALSE(gera(deNovo));
    EXPECT_TRUE(deNovo.motivo.contains(QStringLiteral("já tem conhecimento"))) << deNovo.motivo.toStdString();
    EXPECT_EQ(conhecimentos(), antes + 1);
}

// Each case starts from a call that would be accepted and spoils one thing in it, so the reason
// returned belongs to that one change.
TEST_F(GerarConhecimentoDeEntrada, asRecusasDizemOMotivoENadaGravam)
{
    novaNota("01", "000000008891", "73.444.555/0002-87", 0.5);   // another recipient
    novaNota("02", "000000008892", Loja, 0.5);                   // another branch
    struct Caso {
        const char *nome;
        std::function<void(Chamada &)> muda;
        const char *motivo;
    };
    // The reasons are compared by fragment. "não pertence a" speaks of one stray invoice and "não
    // pertencem a" of the whole group, and neither fragment is contained in the other.
    const Caso casos[] = {
        {"outro destinatário", [](Chamada &k) { k.grupo.append(QStringLiteral("000000008891")); }, "nao podem ser agrupadas"},
        {"nota de outra filial", [](Chamada &k) { k.grupo.append(QStringLiteral("000000008892")); }, "não pertence a esta Filial"},
        {"filial da sessão trocada", [](Chamada &k) { k.filial = QStringLiteral("02"); }, "não pertencem a esta Filial"},
        {"frete que não é número", [](Chamada &k) { k.fretePeso = QStringLiteral("1; drop table CONHECIMENTO"); }, "posição 17"},
        {"grupo vazio", [](Chamada &k) { k.grupo.clear(); }, "Nenhuma nota fiscal"},
    };
    const qint64 antes = conhecimentos();
    for (const Caso &caso : casos) {
        Chamada k;
        caso.muda(k);
        EXPECT_FALSE(gera(k)) << caso.nome;
        EXPECT_TRUE(k.motivo.contains(QString::fromUtf8(caso.motivo))) << caso.nome << ": " << k.motivo.toStdString();
    }
    // One count after the whole loop covers all the cases, since a bill made by any of them would
    // raise it.
    EXPECT_EQ(conhecimentos(), antes);
    // No link may remain either: a linked invoice would count as billed and could not enter a
    // later group.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalEntradaConhecimento where NfeControle in (:A, :B)"),
                    {pgc("A", NotaDe200Kg), pgc("B", NotaDe85Kg)}),
              QStringLiteral("0"));
}

} // namespace
