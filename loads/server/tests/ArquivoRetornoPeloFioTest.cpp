// The return file's two methods over the wire on the demo database: the shipper's rows of the
// chosen loads, the list refused when it carries more than numbers, and the marking.
#include "appserver/db/Database.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

TEST(ArquivoRetornoPeloFio, pedidosDoEmbarcadorEMarcaDasCargas)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvretorno_"};
    test::ServerFixture f(banco.opcoes);
    // A connection straight to the server's database: the rows below are written without passing
    // the provider, and the marking is read back the same way.
    db::ConnectionHandle c = f.connection();
    c->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Situacao, Tipo, PlacaDoVeiculo) values ('01', "
                           "'000000006990', 'AGUARDANDO EXPORTACAO', 'PEDIDO', 'BRA2E19')"));
    // The item is typed PEDIDO and carries the shipper's CNPJ that the call asks for; a line of
    // another shipper or type would not be returned.
    c->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, "
                           "CnpjRemetente) values ('01', '000000006990', 'PEDIDO', '01', '000000000001', '6990', '1', '61.234.567/0001-17')"));
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    const QString lista = QStringLiteral("'000000006990'");
    // The answer is a variant: a packet of rows here, but the text "ERRO" in the call further
    // down, so a caller has to tell the two apart.
    const auto p = b.appServer()
                       .call(QStringLiteral("CargaGerarArquivoRetorno"),
                             {QStringLiteral("01"), lista, QStringLiteral("61.234.567/0001-17"), QStringLiteral("retorno")})
                       .value<data::DataPacket>();
    ASSERT_EQ(p.rows.size(), 1);
    // Column 0 is the vehicle's plate and column 2 the order number; the load number lies between
    // them.
    EXPECT_EQ(p.rows[0].value(0).toString().trimmed(), QStringLiteral("BRA2E19"));
    EXPECT_EQ(p.rows[0].value(2).toString().trimmed(), QStringLiteral("6990"));
    // With neither shipper nor file name the refusal is an ordinary return value, whereas a
    // malformed list is raised as an exception.
    EXPECT_EQ(b.appServer().call(QStringLiteral("CargaGerarArquivoRetorno"), {QStringLiteral("01"), lista, QString(), QString()}).toString(),
              QStringLiteral("ERRO"));
    EXPECT_THROW(b.appServer().call(QStringLiteral("CargaGerarArquivoRetorno"),
                                    {QStringLiteral("01"), QStringLiteral("'1' or '1'='1'"), QStringLiteral("x"), QString()}),
                 data::RemoteError);

    // The method answers how many loads it marked, so 1 shows that the quoted list matched the
    // single load inserted above.
    EXPECT_EQ(b.appServer().call(QStringLiteral("MarcaCargasExportadas"), {QStringLiteral("01"), lista}).toInt(), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("Select Situacao from Carga where NumeroDaCarga='000000006990'")).toString().trimmed(),
              QStringLiteral("CARGA EXPORTADA"));
}
