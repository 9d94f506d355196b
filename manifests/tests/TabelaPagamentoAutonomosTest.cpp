// The pay-table register against the in-process server on the demo database: a user other than
// the administrator sees only the own branch's listed rows and no branch list, a new row gets the
// server's code and zeros for the amounts left empty, and "Imprimir" lists the rows with the
// server's date.
#include "manifests/TabelaPagamentoAutonomos.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using manifests::TForm_TabelaPagamentoAutonomos;

namespace {

// Opens the session, seeds the pay table, replaces the two print hooks and shows the screen, so
// each test starts with the list already loaded. What "Imprimir" would send out lands in impresso.
class TelaDaTabelaDePagamento : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 5)));
        exec("DELETE FROM TabelaPagamentoAutonomos");
        exec("INSERT INTO VeiculoTipo (Tipo, Descricao) SELECT 'TRU', 'TRUCK' WHERE NOT EXISTS (SELECT 1 FROM VeiculoTipo WHERE Tipo='TRU')");
        // Four rows, of which one may be listed: 01/001. Code '000' is reserved, 02/001 belongs to
        // another branch, and 'ZZZ' has no row in VeiculoTipo.
        exec("INSERT INTO TabelaPagamentoAutonomos (Filial, Codigo, TipoDeVeiculo, Descricao, Diaria) VALUES "
             "('01', '000', 'TRU', 'RESERVADA', 1), ('01', '001', 'TRU', 'TRUCK', 150), ('02', '001', 'TRU', 'TRUCK', 170), "
             "('01', '002', 'ZZZ', 'SEM TIPO', 90)");
        // Both setters hand back the hook that was in force, kept for TearDown. Answering true
        // here accepts the settings unchanged, so printing goes on without a dialog.
        m_setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impresso = d;
            return true;
        });
        tela = new TForm_TabelaPagamentoAutonomos;
        tela->show();
        tela->abre();
    }
    void TearDown() override
    {
        delete tela;
        // The output hook captures this fixture, so the earlier hooks must be back before the
        // fixture goes away.
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
        fechaSessao();
    }

    TForm_TabelaPagamentoAutonomos *tela = nullptr;
    print::TextDocument impresso;
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
};

TEST_F(TelaDaTabelaDePagamento, somenteAsLinhasListadasDaPropriaFilial)
{
    EXPECT_FALSE(tela->ComboBox_Filial->isVisibleTo(tela));
    ClientDataSet *ds = tela->ClientDataSet_TabelaPagamentoAutonomos;
    // Stops the test here when the count is wrong, because the checks below read the current row.
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName("Codigo")->asString().trimmed(), "001");
    EXPECT_EQ(ds->fieldByName("DesTipoVeiculo")->asString().trimmed(), "TRUCK");
    EXPECT_EQ(ds->fieldByName("Diaria")->displayText(), "150,00");
    EXPECT_EQ(tela->pageControl()->tabText(1), QString::fromUtf8("Manutenção"));
}

TEST_F(TelaDaTabelaDePagamento, linhaNovaComCodigoDoServidorEValoresZerados)
{
    tela->novo();
    ClientDataSet *ds = tela->ClientDataSet_TabelaPagamentoAutonomos;
    EXPECT_EQ(ds->fieldByName("Filial")->asString(), "01");
    const int tru = tela->DBLookupComboBox_TipoDeVeiculo->findText(QStringLiteral("TRUCK"));
    ASSERT_GE(tru, 0);
    tela->DBLookupComboBox_TipoDeVeiculo->setCurrentIndex(tru);
    // The test calls the handler itself after setting the index; it copies the type's description
    // into Descricao.
    tela->TipoEscolhido();
    EXPECT_EQ(ds->fieldByName("Descricao")->asString(), "TRUCK");
    ds->fieldByName("Diaria")->setValue(200.0);
    tela->confirmar();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'\n').toStdString();
    // 200 is no seeded daily rate (1, 150, 170, 90), so the condition finds the new row alone.
    const data::DataPacket pk = c->query(QStringLiteral(
        "SELECT Codigo, Diaria, Ajudantes, ValorPorEntrega, ValorPorColeta, ValorPorKilo, ValorMinimo, ValorPorKm "
        "FROM TabelaPagamentoAutonomos WHERE Filial='01' AND Diaria=200"));
    ASSERT_EQ(pk.rows.size(), 1);
    // Branch 01 already holds 000, 001 and 002, so the next code is 003: the rows hidden from the
    // list still count.
    EXPECT_EQ(pk.rows[0].value(0).toString().trimmed(), "003");
    // Columns 2 to 7 are the amounts left empty. The null test is needed because a null also
    // converts to 0.0.
    for (int i = 2; i < 8; ++i) {
        EXPECT_FALSE(pk.rows[0].value(i).isNull()) << i;
        EXPECT_EQ(pk.rows[0].value(i).toDouble(), 0.0) << i;
    }
}

TEST_F(TelaDaTabelaDePagamento, valoresAcimaDeUmMilhaoRecusadosExcetoPorKm)
{
    tela->novo();
    ClientDataSet *ds = tela->ClientDataSet_TabelaPagamentoAutonomos;
    // The limit itself is accepted: 1000000.00 passes and one cent more throws.
    for (const char *campo : {"Diaria", "Ajudantes", "ValorPorEntrega", "ValorPorColeta", "ValorPorKilo", "ValorMinimo"}) {
        EXPECT_NO_THROW(ds->fieldByName(QLatin1String(campo))->setValue(1000000.0)) << campo;
        EXPECT_THROW(ds->fieldByName(QLatin1String(campo))->setValue(1000000.01), data::DataSetError) << campo;
    }
    EXPECT_NO_THROW(ds->fieldByName("ValorPorKm")->setValue(5000000.0));
    // Drops the unfinished row instead of posting it.
    tela->cancelar();
}

TEST_F(TelaDaTabelaDePagamento, imprimirListaAsLinhasComADataDoServidor)
{
    tela->Imprimir();
    ASSERT_EQ(impresso.pages.size(), 1);
    const QStringList g = print::textGrid(impresso.pages[0], impresso.settings);
    EXPECT_TRUE(g[1].startsWith("15/06/2026 09:30:05"));
    EXPECT_EQ(g[4], "FILIAL: 01");
    // Columns 9 to 11 hold the code; the amount ends at column 44, the last of the ten taken from
    // 35. The empty line after it shows that no second row was printed.
    EXPECT_EQ(g[8].mid(9, 3), "001");
    EXPECT_TRUE(g[8].mid(35, 10).endsWith("150,00"));
    EXPECT_TRUE(g[9].isEmpty());
}

} // namespace
