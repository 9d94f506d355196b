// The toll route dialog: the route total as a table of cases, and the dialog against the
// in-process server reading routes and plazas, recomputing on every move and writing the current
// route's total into the opener on OK only.
#include "contracts/ManifestoViagemPedagios.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

using namespace cv;
using contracts::PracaDePedagio;
using contracts::TForm_Manifesto_Viagem_Pedagios;

namespace {

// Prices fill the categories from the first axle count upwards, so the list must not be longer
// than the categories array.
PracaDePedagio praca(int vezes, std::initializer_list<double> precos)
{
    PracaDePedagio p;
    p.vezes = vezes;
    int i = 0;
    for (double v : precos)
        p.categorias[i++] = v;
    return p;
}

TEST(TotalDaRota, peloEixoEPelasPassagens)
{
    // One plaza is passed once, one twice and one never; the prices of 100 would show at once if a
    // plaza with zero passes were counted.
    const QList<PracaDePedagio> rota{praca(1, {5.1, 10.2, 15.3, 20.4, 25.5, 30.6}), praca(2, {1, 2, 3, 4, 5, 6}),
                                     praca(0, {100, 100, 100, 100, 100, 100})};
    struct Caso {
        int eixos;
        double total;
    };
    // With two axles the sum is 1 x 10.2 + 2 x 2 + 0 x 100 = 14.2. Axle counts outside 1 to 6 have
    // no price category and give zero instead of reading past the array.
    const Caso casos[] = {{1, 7.1}, {2, 14.2}, {3, 21.3}, {4, 28.4}, {5, 35.5}, {6, 42.6}, {7, 0.0}, {9, 0.0}, {0, 0.0}, {-1, 0.0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.eixos);
        EXPECT_NEAR(contracts::totalDaRota(rota, c.eixos), c.total, 1e-9);
    }
    EXPECT_EQ(contracts::totalDaRota({}, 3), 0.0);
}

// Plays the screen that opens the dialog, travelling from branch 01 to branch 02. The optional
// tells a total of zero that was written from one that was never written.
class ContratoDeTeste : public contracts::ContratoDoPedagio {
public:
    QString Filial() const override { return QStringLiteral("01"); }
    QString FilialDestino() const override { return QStringLiteral("02"); }
    int EixosDoVeiculo() const override { return eixos; }
    void defineValorDoPedagio(double v) override { valor = v; }
    int eixos = 2;
    std::optional<double> valor;
};

class DialogoDePedagio : public ::testing::Test {
protected:
    // The rows must be in the database before a button makes the dialog read them. The dialog is
    // given the test's own contrato, so changing eixos later affects its next calculation.
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        // The link rows go before the routes and plazas they refer to. In PedagioRota the Sentido
        // number serves as the count of passes, so P0001 is paid twice on route 00001 and P0002
        // never on route 00002.
        for (const char *sql : {
                 // the demo database's own route and plazas give way to this test's
                 "DELETE FROM PedagioRota", "DELETE FROM Rota", "DELETE FROM Pedagio",
                 "INSERT INTO Rota (CodigoDaRota, Rota, FilialOrigem, FilialDestino) VALUES ('00001', 'A - PELA BR 116', '01', '02'), "
                 "('00002', 'B - PELO LITORAL', '01', '02'), ('00003', 'C - PARA O SUL', '01', '03'), ('00004', 'D - DE FORA', '05', '02')",
                 "INSERT INTO Pedagio (CodigoDoPedagio, Rodovia, Descricao, Cidade, Sentido, Categoria01, Categoria02, Categoria03, "
                 "Categoria04, Categoria05, Categoria06) VALUES ('P0001', 'BR 116', 'PRACA 1', 'REGISTRO', 'NORTE', 4, 8.5, 12, 16, 20, 24), "
                 "('P0002', 'BR 101', 'PRACA 2', 'PERUIBE', 'SUL', 3, 6, 9, 12, 15, 18)",
                 "INSERT INTO PedagioRota (CodigoDoPedagio, CodigoDaRota, Sentido) VALUES ('P0001', '00001', 2), ('P0002', '00001', 1), "
                 "('P0002', '00002', 0), ('P0001', '00003', 1)"})
            c->exec(QString::fromUtf8(sql));
        dialogo = std::make_unique<TForm_Manifesto_Viagem_Pedagios>(contrato, &f->broker(remote::identity::Operacional));
    }
    // The dialog works through the fixture's broker and the handle comes from its connection, so
    // both are let go before the fixture itself.
    void TearDown() override
    {
        dialogo.reset();
        c = {};
        f.reset();
    }
    // Rows are read by index and the cursor stays where it is, because moving it would recompute
    // the total under test.
    QStringList rotas()
    {
        QStringList r;
        data::ClientDataSet *ds = dialogo->ClientDataSet_Rota;
        for (int i = 0; i < ds->recordCount(); ++i)
            r << ds->valueAt(i, ds->fieldByName(QStringLiteral("CodigoDaRota"))).toString().trimmed();
        return r;
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    ContratoDeTeste contrato;
    std::unique_ptr<TForm_Manifesto_Viagem_Pedagios> dialogo;
};

TEST_F(DialogoDePedagio, osBotoesFiltramAsRotasEOTotalSegueARotaAtual)
{
    EXPECT_EQ(dialogo->windowTitle(), QString::fromUtf8(" Escolha a Rota a ser usada para o pagamento do Vale Pedágio"));
    dialogo->BitBtn_TodasAsRotas->click();
    EXPECT_EQ(rotas(), QStringList({"00001", "00002", "00003", "00004"}));
    dialogo->BitBtn_OrigemDaViagem->click();
    // Route 00004 starts at branch 05 and drops out here; the next filter also drops 00003, which
    // ends at branch 03.
    EXPECT_EQ(rotas(), QStringList({"00001", "00002", "00003"}));
    dialogo->BitBtn_OrigemDestino->click();
    EXPECT_EQ(rotas(), QStringList({"00001", "00002"}));
    EXPECT_TRUE(sink.messages.isEmpty());

    // two axles: 2 x 8.50 + 1 x 6.00 on the first route
    EXPECT_DOUBLE_EQ(dialogo->Total, 23.0);
    EXPECT_EQ(dialogo->Label_Total->text(), "Valor total a ser pago nesta rota : 23,00");
    EXPECT_EQ(dialogo->ClientDataSet_Pedagio->recordCount(), 2);
    // the second route's only plaza is never passed
    dialogo->ClientDataSet_Rota->next();
    EXPECT_DOUBLE_EQ(dialogo->Total, 0.0);
    EXPECT_EQ(dialogo->Label_Total->text(), "Valor total a ser pago nesta rota : 0,00");
    // OK writes the total of the current route, so the cursor goes back to the first one; left on
    // the second, it would write 0.00.
    dialogo->ClientDataSet_Rota->first();
    dialogo->BitBtn_Ok->click();
    ASSERT_TRUE(contrato.valor.has_value());
    EXPECT_DOUBLE_EQ(*contrato.valor, 23.0);
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
}

TEST_F(DialogoDePedagio, semRotaOTotalAnteriorFicaECancelarNaoEscreve)
{
    dialogo->BitBtn_OrigemDestino->click();
    ASSERT_DOUBLE_EQ(dialogo->Total, 23.0);
    const QString rotulo = dialogo->Label_Total->text();

    // no route from this branch to its destination: the previous total stays
    c->exec(QStringLiteral("DELETE FROM Rota WHERE FilialDestino='02'"));
    dialogo->BitBtn_OrigemDestino->click();
    // The sink was empty until now, so this single message comes from the search that found
    // nothing.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Nenhuma Rota foi Encontrada");
    EXPECT_DOUBLE_EQ(dialogo->Total, 23.0);
    EXPECT_EQ(dialogo->Label_Total->text(), rotulo);

    dialogo->BitBtn_Cancelar->click();
    // Total still holds 23.00 at this point, yet cancelling passes none of it to the opener.
    EXPECT_FALSE(contrato.valor.has_value());
    EXPECT_EQ(dialogo->result(), QDialog::Rejected);
}

TEST_F(DialogoDePedagio, eixosDesconhecidosOuDemaisNaoSomam)
{
    // An unknown axle count is reported and the plazas are not even opened.
    contrato.eixos = 0;
    dialogo->BitBtn_OrigemDestino->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(contracts::MsgSemEixos));
    EXPECT_DOUBLE_EQ(dialogo->Total, 0.0);
    EXPECT_FALSE(dialogo->ClientDataSet_Pedagio->active());

    // Seven axles is a known count without a price category: no second message appears, the total
    // is zero, and OK still writes that zero.
    contrato.eixos = 7;
    dialogo->BitBtn_OrigemDestino->click();
    EXPECT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(dialogo->Label_Total->text(), "Valor total a ser pago nesta rota : 0,00");
    dialogo->BitBtn_Ok->click();
    ASSERT_TRUE(contrato.valor.has_value());
    EXPECT_DOUBLE_EQ(*contrato.valor, 0.0);
}

} // namespace
