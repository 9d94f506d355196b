/*
 * Builds one scenario in the test database and gives the tests short calls that act as the
 * delivery screen would. SetUp registers the provider and its table rule, then inserts the rows
 * that the tests rely on. From there a test takes a session from sessao, opens a ClientDataSet on
 * it, appends a list and its nested rows, and applies them. Row refusals gather in the shared
 * recusas, while linha and embarque read the stored result straight from the connection. Sessions
 * hold a reference to their connection and call back into the fixture for rights, so neither may
 * go away before the session does.
 */
#pragma once
// The delivery-list packet's test bed on each engine: a branch with its limit, a vehicle with
// driver and owner, four bills waiting for delivery and two pickups; sessions of the list
// provider, new lists and their items as the screen posts them.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "delivery/lists/Consultas.h"
#include "delivery/server/ServidorRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"

#include <functional>
#include <gtest/gtest.h>

namespace cv::delivery::test {

using cv::db::test::P;
using cv::data::ClientDataSet;
namespace sv = cv::delivery::server;

// These three names select the nested levels of the packet: notes, bills and pickups. They must
// match the nested dataset fields that the provider's packet carries, because nivel looks them up
// by name.
inline constexpr auto Obs = "SQLDataSet_REObs";
inline constexpr auto Cnh = "SQLDataSet_RECNova";
inline constexpr auto Col = "SQLDataSet_RECLNova";

// The nested dataset is opened only when it is still closed, so rows already appended through an
// earlier call stay in place. The outer dataset must be open and must have a field of that name.
inline ClientDataSet *nivel(ClientDataSet &ds, const char *nome)
{
    ClientDataSet *n = ds.fieldByName(nome)->nestedDataSet();
    if (!n->active())
        n->open();
    return n;
}

// Pads with zeros to twelve digits: controle(1) gives "000000000001". Its last eight digits,
// "00000001", serve as the number of the bill or pickup, so one small integer identifies a row in
// both forms.
inline QString controle(int i) { return QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

class RelacaoDeEntregaNoBanco : public cv::db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the connection.
        if (IsSkipped())
            return;
        // Provider and table rule go in together. The provider serves the list packet, and the
        // rule is tied to the table, which matters when another provider tries to write to it.
        registry->add(sv::providerDeRENova());
        registry->addTableRule(sv::regraDaRelacaoDeEntrega());
        // Company and branches are inserted only when absent, so a database that already holds
        // them does not end in a duplicate key.
        conn->exec(QStringLiteral("INSERT INTO EMPRESA (Empresa) SELECT '01' WHERE NOT EXISTS (SELECT 1 FROM EMPRESA WHERE Empresa='01')"));
        for (const char *f : {"01", "02"})
            conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla) SELECT :F, '01', :F WHERE NOT EXISTS "
                                      "(SELECT 1 FROM FILIAL WHERE Filial=:F)"),
                       {P("F", QLatin1String(f))});
        instalacao("TESTE");
        // Five leaves room for tests that store several lists on the same vehicle; the numbering
        // test, for instance, puts four on ABC-1234.
        limite(5);
        pessoa("111", "JOSE MOTORISTA", "MOTORISTA");
        pessoa("222", "MARIA DONA", "PROPRIETARIO");
        veiculo("ABC-1234", "MOTORISTA");
        for (int i = 1; i <= 4; ++i)
            conhecimento(i);
        for (int i = 1; i <= 2; ++i)
            coleta(i);
    }

    void instalacao(const char *nome)
    {
        conn->exec(QStringLiteral("UPDATE EMPRESA SET NomeFantasia=:N WHERE Empresa='01'"), {P("N", QLatin1String(nome))});
    }
    // Without a WHERE clause every branch gets the same limit, so a test need not care which
    // branch the server reads.
    void limite(int n) { conn->exec(QStringLiteral("UPDATE FILIAL SET QuantidadeDeRE=:Q"), {P("Q", n)}); }
    void pessoa(const char *cpf, const char *nome, const char *tipo)
    {
        conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, ProprietarioMotoristaAmbos) VALUES (:C, :N, :T)"),
                   {P("C", QLatin1String(cpf)), P("N", QLatin1String(nome)), P("T", QLatin1String(tipo))});
    }
    // The owner is fixed at 222 while the driver can be replaced, which lets a test name a driver
    // who is not registered. The titular is a word such as MOTORISTA or PROPRIETARIO, not a
    // document number; the server turns it into one when a list is stored.
    void veiculo(const char *placa, const char *titular, const char *ativo = "SIM", const char *motorista = "111")
    {
        conn->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, Motorista, Proprietario, TitularRPA, VeiculoAtivo) "
                                  "VALUES (:P, 'TRU', :M, '222', :T, :A)"),
                   {P("P", QLatin1String(placa)), P("M", QLatin1String(motorista)), P("T", QLatin1String(titular)),
                    P("A", QLatin1String(ativo))});
    }
    // Each bill needs two rows: the bill itself and its boarding record. The boarding row starts
    // at branch 01 as AGUARDANDO ENTREGA with no list key, which is the state a bill must return
    // to when it leaves a list.
    void conhecimento(int i)
    {
        conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento) VALUES ('01', :C, '01', '02', '01', 'UNI', :N)"),
                   {P("C", controle(i)), P("N", controle(i).right(8))});
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                  "FilialDestino, Situacao) VALUES ('01', '01', :C, '02', '01', 'AGUARDANDO ENTREGA')"),
                   {P("C", controle(i))});
    }
    // The weight of 7 is the starting value that the weight test compares against. The same date
    // parameter fills both the order date and the pickup date.
    void coleta(int i)
    {
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, "
                                  "DataParaColeta, CadastroDestinatario, CnpjRemetente, Peso) VALUES ('01', :C, '01', '01', :N, :D, :D, 'CADASTRADO', "
                                  "'61.234.567/0001-17', 7)"),
                   {P("C", controle(i)), P("N", controle(i).right(8)),
                    data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}});
    }
    // A list stored as earlier screens left it, outside the provider.
    void listaGravada(const char *numero, const char *situacao, const char *placa = "ABC-1234", const char *contrato = nullptr)
    {
        // The series is fixed as REC and the people as those of ABC-1234, whatever plate is
        // passed. A null contrato stores NULL in FilialContrato, meaning a list without a
        // contract.
        conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao, FilialContrato, "
                                  "Emissao, Motorista, Proprietario, TitularRPA) VALUES ('01', 'REC', :N, :P, :S, :F, :E, '111', "
                                  "'222', '111')"),
                   {P("N", QLatin1String(numero)), P("P", QLatin1String(placa)), P("S", QLatin1String(situacao)),
                    P("F", contrato ? QVariant(QLatin1String(contrato)) : QVariant()),
                    data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}});
    }

    // The writer's login and branch are what the server compares and stores, whatever the client
    // posts. The clock is fixed at 18/12/2026 10:30 so that expected dates do not depend on the
    // day of the run.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *login = "ANA", const char *filial = "01")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QLatin1String(login), QStringLiteral("1"), QLatin1String(filial),
                      [this](db::Connection &, const QStringList &telas) { return temDireito(telas); },
                      QDateTime(QDate(2026, 12, 18), QTime(10, 30))});
        return s;
    }

    // What ConsultaRelacaoDeEntregaNova sets, then the screen's open.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &numero = {}, const char *serie = "REC")
    {
        // An empty number sends three empty keys, which match no list, so the dataset opens empty
        // and ready for an append. Otherwise the branch is taken as 01.
        s.setQuery(QLatin1String(sv::ProviderRENova), QString::fromUtf8(delivery::consulta::RelacaoDeEntregaNova),
                   {P("Filial", numero.isEmpty() ? QString() : QStringLiteral("01")),
                    P("Serie", numero.isEmpty() ? QString() : QLatin1String(serie)), P("RelacaoDeEntrega", numero)});
        // Closing first lets a test call this again on the same dataset to load what the server
        // has stored.
        ds.close();
        ds.setRemoteServer(&s);
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderRENova));
        ds.open();
    }

    // An empty packet to insert into, on a session of its own thread; each refused row's
    // message to `recusa` (which must be safe across threads).
    static void abreParaNova(ClientDataSet &ds, db::ProviderSession &s, const std::function<void(const QString &)> &recusa)
    {
        // It is static and leaves recusas alone, since that list belongs to the fixture and has no
        // lock.
        s.setQuery(QLatin1String(sv::ProviderRENova), QString::fromUtf8(delivery::consulta::RelacaoDeEntregaNova),
                   {P("Filial", QString()), P("Serie", QString()), P("RelacaoDeEntrega", QString())});
        ds.setRemoteServer(&s);
        ds.onReconcileError = [recusa](data::ReconcileEvent &e) {
            recusa(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderRENova));
        ds.open();
    }

    // A new list as the screen posts it: the tick counter as its number, "Nada" as its people.
    static void novaLista(ClientDataSet &ds, const char *serie = "REC", const char *placa = "ABC-1234", const char *filial = "01")
    {
        ds.append();
        // The user INTRUSO and the time 10:31:07 are values the server must not keep: the stored
        // list shows the session's login and an issue date at midnight.
        const std::pair<const char *, QVariant> campos[] = {
            {"Filial", filial}, {"Serie", serie}, {"RelacaoDeEntrega", "81234567"}, {"Placa", placa},
            {"Emissao", QDateTime(QDate(2026, 12, 18), QTime(10, 31, 7))}, {"Situacao", "AGUARDANDO IMPRESSAO"},
            {"TipoDeVeiculo", "Nada"}, {"Motorista", "Nada"}, {"Proprietario", "Nada"}, {"Usuario", "INTRUSO"},
            {"CodigoTabelaPagto", "001"}};
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(campo)->setValue(valor);
        ds.post();
    }
    static void observacao(ClientDataSet &ds, const char *texto)
    {
        ClientDataSet *o = nivel(ds, Obs);
        // The line number is left for the server to fill, so the field must not be required when
        // the row is posted.
        o->fieldByName("Linha")->setRequired(false);
        o->append();
        o->fieldByName("Observacao")->setValue(QLatin1String(texto));
        o->post();
    }
    static void poeConhecimento(ClientDataSet &ds, int i)
    {
        ClientDataSet *c = nivel(ds, Cnh);
        c->append();
        c->fieldByName("FilialLancamento")->setValue("01");
        c->fieldByName("Controle")->setValue(controle(i));
        c->fieldByName("Conhecimento")->setValue(controle(i).right(8));
        c->fieldByName("NotaFiscal")->setValue("..");
        c->post();
    }
    static void poeColeta(ClientDataSet &ds, int i)
    {
        ClientDataSet *c = nivel(ds, Col);
        c->append();
        c->fieldByName("FilialLancamento")->setValue("01");
        c->fieldByName("Controle")->setValue(controle(i));
        c->fieldByName("Coleta")->setValue(controle(i).right(8));
        c->post();
    }
    // ApplyUpdates as the screen runs it: a refusal of the whole packet (a state guard) noted as
    // a row's would be; the number of refusals.
    int aplica(ClientDataSet &ds)
    {
        // A return of 0 means stored. Callers of plain applyUpdates get a RemoteError as an
        // exception instead, so use this where a guard may refuse the packet.
        try {
            return ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            recusas.append(e.message());
            return 1;
        }
    }
    // Stores a new list with the bills given; its number, or empty when refused.
    QString criaLista(db::ProviderSession &s, std::initializer_list<int> conhecimentos = {}, const char *serie = "REC",
                      const char *placa = "ABC-1234")
    {
        ClientDataSet ds;
        abre(ds, s);
        novaLista(ds, serie, placa);
        for (int i : conhecimentos)
            poeConhecimento(ds, i);
        // The number is read after the apply, when the dataset holds the one given by the server.
        // Row refusals are found in recusas, but a RemoteError is not caught here and goes on to
        // the test.
        if (ds.applyUpdates(0) != 0)
            return {};
        return ds.fieldByName("RelacaoDeEntrega")->asString().trimmed();
    }
    // Only the first row is read, its values trimmed and joined with a bar, and a null becomes an
    // empty piece. The text <nenhuma> keeps a missing row apart from a row of empty values.
    QString linha(const QString &sql, const data::Params &p = {})
    {
        const auto r = conn->query(sql, p);
        if (r.rows.isEmpty())
            return QStringLiteral("<nenhuma>");
        QStringList out;
        for (const auto &v : r.rows.first())
            out << v.toString().trimmed();
        return out.join(u'|');
    }
    // The result reads state, current branch, then the list's branch, series and number. A waiting
    // bill gives "AGUARDANDO ENTREGA|01|||", the last three being empty.
    QString embarque(int i)
    {
        return linha(QStringLiteral("SELECT Situacao, FilialAtual, Filial, Serie, Numero FROM ConhecimentoAEmbarcar WHERE Controle=:C"),
                     {P("C", controle(i))});
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Refusals add up over the whole test, so clear this before a step whose exact messages are
    // compared.
    QStringList recusas;
    // the menu Forms of the writer's profile; empty: every screen
    QStringList telasDoUsuario;
    // One matching screen is enough. The list is read at the time of the call, so a change to
    // telasDoUsuario also affects sessions already made.
    bool temDireito(const QStringList &telas) const
    {
        if (telasDoUsuario.isEmpty())
            return true;
        for (const QString &t : telas)
            if (telasDoUsuario.contains(t))
                return true;
        return false;
    }
};

} // namespace cv::delivery::test
