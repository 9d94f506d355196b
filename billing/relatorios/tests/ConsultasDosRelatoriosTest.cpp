// Every fixed statement of the receivables reports opens on SQLite and on PostgreSQL through the
// finance server's generic provider (the composed selections run in each report's own tests).
#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"

using namespace cv;

namespace {

class ConsultasDosRelatorios : public test::LivroDeReceber {};

TEST_F(ConsultasDosRelatorios, CadaConsultaFixaAbreNosDoisBancos)
{
    for (const auto &[nome, sql] : billing::relatorios::consultas::simples) {
        SCOPED_TRACE(nome);
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QString::fromLatin1(sql));
        EXPECT_NO_THROW(ds.open());
    }
}

} // namespace
