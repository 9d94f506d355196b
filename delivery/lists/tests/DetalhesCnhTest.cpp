// The invoices of a bill on a delivery list: caption, totals, paging through the opener's bills.
#include "appserver/db/Database.h"
#include "delivery/lists/DetalhesCnh.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Checks the caption first, then the invoices and totals of two bills while the window pages
// between them. The bills come from a local dataset like the opener's, the invoices from the
// server.
TEST(DetalhesCnh, tituloEPaginacaoComTotais)
{
    EXPECT_EQ(tituloDosDetalhes("01", "REC", "00000007", "02", "00000123"),
              QStringLiteral("R.E. [01] REC-00000007 => Conhecimento [02] 00000123"));

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    // The invoices inserted below refer to this client by its Cnpj.
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('66.111.222/0001-30', 'LOJAS DO TESTE', "
                            "'SAO PAULO', 'SP')"));
    // The bill number is the last eight digits of the control number: 000000900001 gives 00900001.
    for (const char *c : {"000000900001", "000000900002"})
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento) VALUES ('01', :C, '01', '01', '02', 'UNI', :N)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(c)}, data::Param{QStringLiteral("N"), QLatin1String(c).right(8)}});
    // The first bill adds up to 2 + 3 = 5 volumes, 1000.5 + 234 = 1234.5 of weight and 1500.25 +
    // 99.75 = 1600 of value; the second has a single invoice, so its totals are that row's own
    // values.
    const char *notas[][5] = {{"000000900001", "00001001", "2", "1000.5", "1500.25"},
                              {"000000900001", "00001002", "3", "234", "99.75"},
                              {"000000900002", "00002001", "7", "10", "20"}};
    // QByteArray reads the numbers with a decimal point whatever the machine's locale is.
    for (const auto &n : notas)
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "Volumes, Peso, ValorDaNota) VALUES ('01', :C, '66.111.222/0001-30', :N, '1', '01', :V, :P, :Val)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(n[0])}, data::Param{QStringLiteral("N"), QLatin1String(n[1])},
                  data::Param{QStringLiteral("V"), QByteArray(n[2]).toInt()},
                  data::Param{QStringLiteral("P"), QByteArray(n[3]).toDouble(), data::FieldType::Float},
                  data::Param{QStringLiteral("Val"), QByteArray(n[4]).toDouble(), data::FieldType::Float}});

    // the entry screen's bills
    data::ClientDataSet conhecimentos;
    // Twelve characters hold a whole control number; a shorter field could not carry the key that
    // the window searches by.
    for (const char *c : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(c);
        d.type = data::FieldType::String;
        d.size = 12;
        conhecimentos.fieldDefs().append(d);
    }
    // The fields have to be defined before the dataset is created, and rows can be appended only
    // after that.
    conhecimentos.createDataSet();
    for (const char *c : {"000000900001", "000000900002"}) {
        conhecimentos.append();
        conhecimentos.fieldByName("FilialLancamento")->setValue("01");
        conhecimentos.fieldByName("Controle")->setValue(QLatin1String(c));
        conhecimentos.post();
    }
    // Appending leaves the cursor on the last bill, while the window must open on the first.
    conhecimentos.first();

    // The window works on the address of this dataset, which is declared earlier and so outlives
    // it.
    TForm_DetalhesCnh t(&conhecimentos, &f.broker(remote::identity::Licenca));
    t.abre();
    EXPECT_EQ(t.ClientDataSet_CnhNotaFiscal->recordCount(), 2);
    // Weight is shown with three decimals and value with two, both with a point for thousands and
    // a comma for decimals.
    EXPECT_EQ(QStringList({t.Label_TotalVolumes->text(), t.Label_TotalPeso->text(), t.Label_TotalValorDaNota->text()}),
              QStringList({"5", "1.234,500", "1.600,00"}));
    // Paging moves the cursor of the opener's own dataset, not of a copy. With two bills, 2 leads
    // to the second and 0 back to the first.
    t.pagina(2);
    EXPECT_EQ(conhecimentos.fieldByName("Controle")->asString(), QStringLiteral("000000900002"));
    EXPECT_EQ(t.ClientDataSet_CnhNotaFiscal->recordCount(), 1);
    EXPECT_EQ(QStringList({t.Label_TotalVolumes->text(), t.Label_TotalPeso->text(), t.Label_TotalValorDaNota->text()}),
              QStringList({"7", "10,000", "20,00"}));
    t.pagina(0);
    EXPECT_EQ(t.ClientDataSet_CnhNotaFiscal->recordCount(), 2);
}

} // namespace
