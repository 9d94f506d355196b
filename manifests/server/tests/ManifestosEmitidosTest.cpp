// The issued-manifest listing prepared by the server on each engine: the period (a trip stamped
// late on the last day included, the next day's left out), the branch and series filters with
// "%" and the empty series, a trip's rows adjacent whatever the order they were stored in, and
// each manifest's nested bills.
#include "manifests/server/ManifestosEmitidos.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

data::Param emitidoP(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

struct ViagemEmitida {
    const char *filial, *numero;
    QDateTime emissao;
};
struct ManifestoEmitido {
    const char *filial, *numero, *serie, *manifesto, *destino;
};

class ManifestosEmitidosPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    ManifestosEmitidosPeloServidor() : ServidorDoTeste("cvemitidos_") {}
    void SetUp() override
    {
        abreServidor();
        if (IsSkipped())
            return;
        const QDate d(2026, 12, 1);
        for (const ViagemEmitida &v : std::initializer_list<ViagemEmitida>{
                 {"01", "00000002", QDateTime(d.addDays(9), QTime(23, 59, 30))},   // late on the last day
                 {"01", "00000001", QDateTime(d, QTime(0, 0))},
                 {"02", "00000001", QDateTime(d.addDays(4), QTime(10, 0))},
                 {"01", "00000003", QDateTime(d.addDays(10), QTime(0, 0))},        // the day after
                 {"01", "00000000", QDateTime(d.addDays(-1), QTime(23, 59, 59))},  // the day before
             })
            c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao) VALUES (:F, :N, 'EMT-0001', :E)"),
                    {emitidoP("F", QLatin1String(v.filial)), emitidoP("N", QLatin1String(v.numero)),
                     data::Param{QStringLiteral("E"), v.emissao, data::FieldType::DateTime}});
        // stored out of order: the listing still brings a trip's manifests together
        for (const ManifestoEmitido &m : std::initializer_list<ManifestoEmitido>{
                 {"01", "00000001", "VIA", "00000002", "03"},
                 {"01", "00000002", "VIA", "00000004", "02"},
                 {"02", "00000001", "VIA", "00000001", "01"},
                 {"01", "00000001", "MDFe", "00000003", "02"},
                 {"01", "00000001", "VIA", "00000001", "02"},
                 {"01", "00000003", "VIA", "00000005", "02"},
                 {"01", "00000000", "VIA", "00000006", "02"},
             })
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) "
                                   "VALUES (:F, :N, :S, :M, :D)"),
                    {emitidoP("F", QLatin1String(m.filial)), emitidoP("N", QLatin1String(m.numero)),
                     emitidoP("S", QLatin1String(m.serie)), emitidoP("M", QLatin1String(m.manifesto)),
                     emitidoP("D", QLatin1String(m.destino))});
        for (const char *controle : {"000000000009", "000000000003"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "FilialLancamento, Controle) VALUES ('01', '00000001', 'VIA', '00000001', '01', :C)"),
                    {emitidoP("C", QLatin1String(controle))});
    }
    void TearDown() override
    {
        fechaServidor();
    }

    // Each row as "branch/trip/series/manifest>destination", bills listed after a colon.
    QStringList lista(const QString &origem, const QString &serie, const QString &destino,
                      QDate inicio = QDate(2026, 12, 1), QDate fim = QDate(2026, 12, 10))
    {
        remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
        b.appServer().call(QLatin1String(manifests::server::MetodoManifestosEmitidos),
                           {origem, inicio, fim, serie, destino});
        data::ClientDataSet ds;
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(manifests::server::ProviderManifestosEmitidos));
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            const auto t = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
            QString linha = t("Filial") + u'/' + t("NumeroDaViagem").right(1) + u'/' + t("Serie") + u'/' +
                            t("Manifesto").right(1) + u'>' + t("FilialDestino");
            data::ClientDataSet *cnh = ds.fieldByName(QStringLiteral("SQLDataSet_ViaRelCnh"))->nestedDataSet();
            QStringList bills;
            for (cnh->first(); !cnh->eof(); cnh->next())
                bills << cnh->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() + u'-' +
                             cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(1);
            if (!bills.isEmpty())
                linha += u':' + bills.join(u',');
            out << linha;
        }
        return out;
    }
};

TEST_F(ManifestosEmitidosPeloServidor, FiltersByPeriodBranchesAndSeriesWithATripsRowsTogether)
{
    struct Caso {
        const char *origem, *serie, *destino;
        QStringList esperado;
    };
    const QString primeiro = QStringLiteral("01/1/VIA/1>02:01-3,01-9");
    for (const Caso &k : std::initializer_list<Caso>{
             {"%", "", "%", {primeiro, "01/1/VIA/2>03", "01/1/MDFe/3>02", "01/2/VIA/4>02", "02/1/VIA/1>01"}},
             {"01", "VIA", "%", {primeiro, "01/1/VIA/2>03", "01/2/VIA/4>02"}},
             {"%", "", "02", {primeiro, "01/1/MDFe/3>02", "01/2/VIA/4>02"}},
             {"02", "", "%", {"02/1/VIA/1>01"}},
             {"%", "MDFe", "%", {"01/1/MDFe/3>02"}},
             {"03", "", "%", {}},
             {"%", "VIA", "01", {"02/1/VIA/1>01"}},
         }) {
        SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(QLatin1String(k.origem), QLatin1String(k.serie), QLatin1String(k.destino))
                         .toStdString());
        EXPECT_EQ(lista(QLatin1String(k.origem), QLatin1String(k.serie), QLatin1String(k.destino)), k.esperado);
    }
}

TEST_F(ManifestosEmitidosPeloServidor, APeriodOfOneDayHoldsTheWholeDay)
{
    EXPECT_EQ(lista(QStringLiteral("%"), QString(), QStringLiteral("%"), QDate(2026, 12, 10), QDate(2026, 12, 10)),
              QStringList{QStringLiteral("01/2/VIA/4>02")});
    EXPECT_EQ(lista(QStringLiteral("%"), QString(), QStringLiteral("%"), QDate(2026, 11, 30), QDate(2026, 11, 30)),
              QStringList{QStringLiteral("01/0/VIA/6>02")});
}

TEST_F(ManifestosEmitidosPeloServidor, ATextCannotReachTheStatement)
{
    // a quote in a branch or series is a value like any other: nothing matches, nothing breaks
    EXPECT_TRUE(lista(QStringLiteral("01' or '1'='1"), QString(), QStringLiteral("%")).isEmpty());
    EXPECT_TRUE(lista(QStringLiteral("%"), QStringLiteral("VIA' or 1=1 --"), QStringLiteral("%")).isEmpty());
}

// Only a user holding one of the two listing screens may have the query prepared.
TEST(DireitoDosEmitidos, OnlyAUserOfEitherListingScreenPreparesIt)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvemitidosd_"};
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    const auto prepara = [&] {
        f.broker(remote::identity::Operacional)
            .appServer()
            .call(QLatin1String(manifests::server::MetodoManifestosEmitidos),
                  {QStringLiteral("%"), QDate(2026, 12, 1), QDate(2026, 12, 2), QString(), QStringLiteral("%")});
    };
    try {
        prepara();
        ADD_FAILURE() << "a user without the screens had the listing prepared";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied");
    }
    c->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0001', '1601', "
                           "'1220', 'Form_RelacaoDeManifestosEmitidosParaAFilial')"));
    EXPECT_NO_THROW(prepara());
}

} // namespace
