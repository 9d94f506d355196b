// Every named provider of every identity, opened on SQLite and on PostgreSQL over the same demo,
// serves the same field names (exact case) and types: a client that looks a field up by its
// written name works on either engine.
#include "appserver/db/Providers.h"
#include "appserver/db/SqlText.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The providers that serve only the query a method set for the session: the method that sets
// it, with arguments that give a list (or an empty one) on the demo.
struct MetodoDaConsulta {
    const char *provider;
    const char *metodo;
    remote::Args argumentos;
};

const QList<MetodoDaConsulta> &metodosDasConsultas()
{
    static const QList<MetodoDaConsulta> t = {
        {"DataSetProvider_RENova", "ConsultaRelacaoDeEntregaNova", {"", "", "", "RE"}},
        {"DataSetProvider_ConsultaVeiculo", "ConsultaVeiculo", {"ABC1234"}},
        {"DataSetProvider_ConsultaTabPagAut", "ConsultaTabPagtoAut", {"01", "TRK"}},
    };
    return t;
}

// name:type of every field, nested levels as "Nested.Field".
void descreve(const QList<data::FieldDef> &fields, const QString &prefixo, QStringList &out)
{
    for (const auto &f : fields) {
        out.append(prefixo + f.name + u':' + data::fieldTypeName(f.type));
        if (f.type == data::FieldType::Nested && f.nestedFields)
            descreve(*f.nestedFields, prefixo + f.name + u'.', out);
    }
}

struct Servidos {
    QMap<QString, QStringList> campos;   // "identity/provider" -> fields
    QMap<QString, QString> falhas;       // "identity/provider" -> error
    QStringList semConsulta;             // method-set providers with no method in the table
};

Servidos abreTodos(test::ServerFixture &f)
{
    Servidos s;
    for (const remote::ServerIdentity &id : remote::serverIdentities()) {
        const db::ProviderRegistry &registro = f.providers(id);
        remote::ConnectionBroker &broker = f.broker(id);
        for (const QString &nome : registro.names()) {
            const db::ProviderDef *def = registro.find(nome);
            if (nome.compare(QLatin1String(db::GenericProvider), Qt::CaseInsensitive) == 0)
                continue;   // client SQL: its names are the client's own statement's
            const QString chave = QString::fromLatin1(id.progId) + u'/' + nome;
            data::OpenRequest pedido{nome, {}, {}, -1};
            try {
                if (def->sql.trimmed().isEmpty()) {
                    const MetodoDaConsulta *m = nullptr;
                    for (const auto &c : metodosDasConsultas())
                        if (nome.compare(QLatin1String(c.provider), Qt::CaseInsensitive) == 0)
                            m = &c;
                    if (!m) {
                        s.semConsulta.append(chave);
                        continue;
                    }
                    remote::AppServer(broker.connection()).call(QString::fromLatin1(m->metodo), m->argumentos);
                } else {
                    // a statement with parameters opens with every parameter null
                    for (const QString &p : db::sql::prepare(def->sql, db::Backend::SQLite).paramNames)
                        pedido.params.append(data::Param{p, QVariant()});
                }
                QStringList campos;
                descreve(broker.open(pedido).packet.fields, {}, campos);
                s.campos.insert(chave, campos);
            } catch (const data::RemoteError &e) {
                s.falhas.insert(chave, e.code() + u' ' + e.message());
            }
        }
    }
    return s;
}

} // namespace

TEST(ProvidersNosDoisBancos, everyNamedProviderServesTheSameFieldNamesAndTypesOnBothEngines)
{
    CV_REQUIRE_POSTGRES();
    const QDateTime relogio(QDate(2026, 6, 15), QTime(9, 30));
    Servidos sqlite, postgres;
    {
        test::ServerFixture f;
        f.setClock(relogio);
        sqlite = abreTodos(f);
    }
    const QString nome = test::bancoPostgresDoServidor(QStringLiteral("provnomes"));
    struct Apaga {
        QString nome;
        ~Apaga() { test::apagaBancoPostgres(nome); }
    } apaga{nome};
    {
        test::ServerFixture f({.databaseUrl = test::urlNoCluster(nome), .databasePrepared = true});
        f.setClock(relogio);
        postgres = abreTodos(f);
    }

    auto texto = [](const QMap<QString, QString> &m) {
        QString out;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            out += it.key() + QStringLiteral(": ") + it.value() + u'\n';
        return out.toStdString();
    };
    EXPECT_EQ(texto(sqlite.falhas), texto(postgres.falhas)) << "a provider that fails on one engine only";
    EXPECT_EQ(sqlite.semConsulta.join(u' ').toStdString(), postgres.semConsulta.join(u' ').toStdString());
    ASSERT_TRUE(sqlite.campos.contains(QStringLiteral("ServidorCarrovelox30.ServidorOperacional/DataSetProvider_RENova")));
    // the skipped ones are those whose query only a method sets and that the table above lacks
    std::cout << "providers opened: " << sqlite.campos.size() << ", failing on both: " << sqlite.falhas.size()
              << ", skipped (query set by a method): " << sqlite.semConsulta.size() << std::endl;
    for (auto it = sqlite.falhas.cbegin(); it != sqlite.falhas.cend(); ++it)
        std::cout << "  fails: " << it.key().toStdString() << ": " << it.value().toStdString() << std::endl;
    for (const QString &p : sqlite.semConsulta)
        std::cout << "  skipped: " << p.toStdString() << std::endl;
    EXPECT_GT(sqlite.campos.size(), 20);
    for (auto it = sqlite.campos.cbegin(); it != sqlite.campos.cend(); ++it) {
        if (!postgres.campos.contains(it.key()))
            continue;   // its failure is reported above
        EXPECT_EQ(it.value().join(QStringLiteral(", ")).toStdString(),
                  postgres.campos.value(it.key()).join(QStringLiteral(", ")).toStdString())
            << it.key().toStdString();
    }
}
