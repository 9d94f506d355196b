// The loads on each engine: the provider's numbering and guards, the delivery list and the
// manifest made from a load, and the orders' reprogramming.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "loads/server/ServidorCargas.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::data::ClientDataSet;
using cv::db::test::P;
namespace sv = cv::loads::server;

namespace {

// Twelve digits, zero-padded: 7 becomes 000000000007, and its last eight, 00000007, serve as the
// bill's printed number throughout the tests.
QString controle(int i) { return QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')); }

// The left joins keep a load whose vehicle, driver or partner is missing; with inner joins a
// partner load with a blank plate could not be opened.
constexpr auto SelectDaCarga =
    "Select carga.*, mot.Nome NomeDoMotorista, vei.Motorista, vt.Descricao, par.RazaoSocial RazaoSocialParceiro from Carga carga "
    "left join Veiculo vei on (vei.Placa=carga.PlacaDoVeiculo) left join MotoristaProprietario mot on (mot.CnpjCpf=vei.Motorista) "
    "left join VeiculoTipo vt on (vt.Tipo=vei.Tipo) left join Cliente par on (par.Cnpj=carga.CnpjParceiro) where "
    "carga.FilialLancamento=:Filial and carga.NumeroDaCarga=:Numero";

// Each test starts from three bills waiting at branch 01 and drives the provider as a client
// would: abre opens a load, item and aplica change and send it, and what was refused gathers in
// recusas. linha and conta then read the tables directly, past the provider.
class CargasNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // code below would go on with no usable connection.
        if (IsSkipped())
            return;
        // The provider and the table rule go into the registry that the sessions share, before any
        // session is made.
        registry->add(sv::providerDaCarga());
        registry->addTableRule(sv::regraDaCarga());
        exec("INSERT INTO EMPRESA (Empresa) SELECT '01' WHERE NOT EXISTS (SELECT 1 FROM EMPRESA WHERE Empresa='01')");
        // A branch that is already there is left as it is. QuantidadeDeRE is the number of open
        // delivery lists a vehicle may have; relacaoDeEntregaDaCarga sets it anew for each case.
        for (const char *f : {"01", "02"})
            conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla, QuantidadeDeRE) SELECT :F, '01', :F, 2 WHERE NOT "
                                      "EXISTS (SELECT 1 FROM FILIAL WHERE Filial=:F)"),
                       {P("F", QLatin1String(f))});
        // These rows decide the series: the lists made by the tests are expected under REC, and
        // UNI is the series the manifest test asks for.
        exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario) VALUES ('01', 'REC', 'RELACAO DE ENTREGA'), "
             "('01', 'UNI', 'MANIFESTO DE VIAGEM')");
        // One person is driver, owner and RPA holder of the vehicle, so a list made for BRA2E19 is
        // expected to show 111 as its driver.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, ProprietarioMotoristaAmbos) VALUES ('111', 'JOSE MOTORISTA', "
             "'AMBOS')");
        exec("INSERT INTO Veiculo (Placa, Tipo, Motorista, Proprietario, TitularRPA, VeiculoAtivo) VALUES ('BRA2E19', 'TRU', "
             "'111', '111', '111', 'SIM')");
        for (int i = 1; i <= 3; ++i)
            conhecimento(i);
    }
    void exec(const char *sql) { conn->exec(QString::fromUtf8(sql)); }
    void conhecimento(int i, const char *situacao = "AGUARDANDO ENTREGA")
    {
        // The bill comes from branch 02 and ends at 01, where it waits for delivery. Weight 10 and
        // value 100 are the sum of its two invoices of 5 and 50 each.
        conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, Peso, ValorDaNota, Volumes) VALUES ('01', :C, '01', '02', '01', "
                                  "'UNI', :N, 10, 100, 1)"),
                   {P("C", controle(i)), P("N", controle(i).right(8))});
        // This row holds the status that the list routine judges the bill by; passing another one,
        // such as EM VIAGEM, makes a bill that can no longer be taken.
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                  "FilialDestino, Situacao) VALUES ('01', '01', :C, '02', '01', :S)"),
                   {P("C", controle(i)), P("S", QLatin1String(situacao))});
        // Invoices are numbered by bill and position, so bill 2 has 21 and 22; novaCarga builds
        // the same numbers for its items.
        for (int n = 1; n <= 2; ++n)
            conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                      "Servico, Peso, ValorDaNota, Volumes) VALUES ('01', :C, '61.234.567/0001-17', :N, '1', '01', 5, "
                                      "50, 1)"),
                       {P("C", controle(i)), P("N", QStringLiteral("%1%2").arg(i).arg(n))});
    }

    // Sessions share the one connection and registry and differ only in the writer, whose branch
    // decides what may be changed.
    std::unique_ptr<db::ProviderSession> sessao(const char *filial = "01")
    {
        auto s = std::make_unique<db::ProviderSession>(*conn, registry);
        s->setWriter(escritor(filial));
        return s;
    }
    db::ProviderWriter escritor(const char *filial = "01") const
    {
        // The rights callback answers true to whatever it is asked, so no refusal in these tests
        // comes from a missing right. The fixed clock, 18/12/2026 10:30, is what the expected
        // dates rest on.
        return {QStringLiteral("ANA"), QStringLiteral("1"), QLatin1String(filial), [](db::Connection &, const QStringList &) { return true; },
                QDateTime(QDate(2026, 12, 18), QTime(10, 30))};
    }
    // The default number "x" matches no load, which opens an empty dataset ready for append. The
    // filial given here only selects the row; the branch that writes is the session's.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &numero = QStringLiteral("x"), const char *filial = "01")
    {
        // Closing first drops a refused change still pending, so one dataset can serve several
        // attempts in a test.
        ds.close();
        ds.setRemoteServer(&s);
        ds.setProviderName(QLatin1String(sv::ProviderCarga));
        ds.setCommandText(QString::fromUtf8(SelectDaCarga));
        ds.setParam(QStringLiteral("Filial"), QLatin1String(filial));
        ds.setParam(QStringLiteral("Numero"), numero);
        // A row refused by the server arrives here; its text is kept for the assertions and the
        // change is cancelled instead of retried.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.open();
    }
    ClientDataSet *itens(ClientDataSet &ds)
    {
        ClientDataSet *n = ds.fieldByName(sv::DetalheItens)->nestedDataSet();
        // The items are a dataset nested in a field of the load's current row, so the load must be
        // posted or positioned before they are touched.
        if (!n->active())
            n->open();
        return n;
    }
    // A bill's invoice as the assembly screen appends it: `controle` the document's serial (the
    // zero one for a typed bill).
    void item(ClientDataSet &ds, int conhecimento, const QString &numero, const QString &ctl = QStringLiteral("000000000000"))
    {
        // Odd bills carry their FilialLancamentoCNH and even ones leave it blank, so a load of
        // bills 1 and 2 sends both forms. The load number is the same placeholder as the header's,
        // to be replaced by the server.
        ClientDataSet *i = itens(ds);
        i->append();
        const std::pair<const char *, QVariant> campos[] = {
            {"FilialLancamento", "01"}, {"NumeroDaCarga", sv::CargaNova}, {"TipoDeDocumento", "NF/CNH"}, {"Filial", "02"},
            {"Controle", ctl}, {"FilialLancamentoCNH", conhecimento % 2 ? "01" : ""}, {"Numero", numero}, {"Serie", "1"}, {"ControleCNH", controle(conhecimento)},
            {"Conhecimento", controle(conhecimento).right(8)}, {"SerieDoConhecimento", "UNI"}, {"CnpjDestinatario", "11.111.111/0001-91"},
            {"DataEntrega", QDateTime(QDate(2026, 12, 19), QTime(0, 0))}};
        for (const auto &[c, v] : campos)
            i->fieldByName(c)->setValue(v);
        i->post();
    }
    // Zero means everything was saved. A refusal may come as a row error, counted by applyUpdates,
    // or as an exception for the whole call; both end here as a non-zero result with the text in
    // recusas.
    int aplica(ClientDataSet &ds)
    {
        try {
            return ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            recusas.append(e.message());
            return 1;
        }
    }
    // A new load saved with the bills given (each with its two invoices); its number.
    QString novaCarga(db::ProviderSession &s, std::initializer_list<int> conhecimentos, const char *placa = "BRA2E19",
                      const char *parceiro = "")
    {
        ClientDataSet ds;
        abre(ds, s);
        ds.append();
        ds.fieldByName("FilialLancamento")->setValue("01");
        // The placeholder stands until the save; the server gives the number, which is why it is
        // read back from the dataset at the end and not chosen here.
        ds.fieldByName("NumeroDaCarga")->setValue(sv::CargaNova);
        ds.fieldByName("Situacao")->setValue(sv::CargaAguardando);
        ds.fieldByName("Tipo")->setValue(sv::TipoZervo);
        ds.fieldByName("PlacaDoVeiculo")->setValue(QLatin1String(placa));
        ds.fieldByName("CnpjParceiro")->setValue(QLatin1String(parceiro));
        ds.fieldByName("Pallets")->setValue(2);
        ds.post();
        // Two items for each bill, so a load of {1, 2} has four items but only two distinct bills;
        // the list and manifest counts depend on that difference.
        for (int c : conhecimentos)
            for (int n = 1; n <= 2; ++n)
                item(ds, c, QStringLiteral("%1%2").arg(c).arg(n));
        // An empty number tells the caller that the save was refused; the reason is in recusas.
        if (aplica(ds) != 0)
            return {};
        return ds.fieldByName("NumeroDaCarga")->asString().trimmed();
    }
    // Only the first row is returned, its trimmed values joined by "|", a null showing as nothing
    // between the bars. The marker for no row keeps a missing record from looking like an empty
    // value.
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
    int conta(const char *sql) { return conn->scalar(QString::fromUtf8(sql)).toInt(); }
    // The list as CriarRE makes it, in a transaction of its own; the refusal's text, or empty.
    QString geraRE(const QString &numero, const char *filial = "01")
    {
        try {
            // On a refusal the exception leaves this block before commit, so the transaction ends
            // uncommitted and the tests can check that nothing remained. The load is looked up in
            // branch 01 whatever branch the writer has.
            db::Transaction tx(*conn);
            sv::criaRelacaoDaCarga(*conn, escritor(filial), QStringLiteral("01"), numero);
            tx.commit();
            return {};
        } catch (const data::RemoteError &e) {
            return e.message();
        }
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Texts pile up over a whole test, so it is cleared before a step whose own refusal is
    // examined.
    QStringList recusas;
};

} // namespace

TEST_F(CargasNoBanco, numeroDoServidorPorFilialEGuardasDaCarga)
{
    // Two sessions, as two workstations would have: the second load must continue the numbering of
    // the first and not restart it.
    auto a = sessao(), b = sessao();
    const QString primeira = novaCarga(*a, {1});
    const QString segunda = novaCarga(*b, {2});
    ASSERT_TRUE(recusas.isEmpty()) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(primeira, QStringLiteral("000000000001"));
    EXPECT_EQ(segunda, QStringLiteral("000000000002"));
    // The placeholder must vanish from header and items alike; an item left with it would belong
    // to no load.
    EXPECT_EQ(conta("Select Count(*) from Carga where NumeroDaCarga='NOVA CARGA'"), 0);
    EXPECT_EQ(conta("Select Count(*) from CargaItem where NumeroDaCarga='NOVA CARGA'"), 0);
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from Carga where NumeroDaCarga=:N"), {P("N", primeira)}),
              QStringLiteral("AGUARDANDO EXPORTACAO"));
    // novaCarga sends no date: the server fills in the writer's day with the time cut off, so
    // 10:30 becomes 00:00.
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Data from Carga where NumeroDaCarga=:N"), {P("N", primeira)}).toDateTime(),
              QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    // two invoices of one typed bill: the zero serial, told apart by the invoice number
    EXPECT_EQ(conta("Select Count(*) from CargaItem where NumeroDaCarga='000000000001' and Controle='000000000000'"), 2);

    // the same document in another load of the branch, refused naming the load it is in
    ClientDataSet ds;
    abre(ds, *a, segunda);
    // Bill 1 with invoice 11 is already in the first load. Its serial is all zeros, as for the
    // other typed items, so it is the invoice number that gives the duplicate away.
    item(ds, 1, QStringLiteral("11"));
    EXPECT_NE(aplica(ds), 0);
    ASSERT_FALSE(recusas.isEmpty());
    EXPECT_TRUE(recusas.last().contains(QStringLiteral("Carga 000000000001"))) << recusas.last().toStdString();

    // the status and the made list are the server's
    recusas.clear();
    abre(ds, *a, primeira);
    ds.edit();
    ds.fieldByName("Situacao")->setValue(sv::CargaGerada);
    ds.post();
    // The change is refused outright and not quietly dropped, and the stored status is read again
    // to show it did not move.
    EXPECT_NE(aplica(ds), 0);
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from Carga where NumeroDaCarga=:N"), {P("N", primeira)}),
              QStringLiteral("AGUARDANDO EXPORTACAO"));

    // another branch's load is not this session's to change
    recusas.clear();
    auto outra = sessao("02");
    // The row is read with branch 01, so it opens normally; what is refused is the write, because
    // the session belongs to 02.
    abre(ds, *outra, primeira);
    ds.edit();
    ds.fieldByName("Observacao")->setValue("DE OUTRA FILIAL");
    ds.post();
    EXPECT_NE(aplica(ds), 0);

    // a generated load refuses an edit and its deletion, sent straight to the provider
    exec("Update Carga set Situacao='CARGA GERADA' where NumeroDaCarga='000000000001'");
    recusas.clear();
    abre(ds, *a, primeira);
    ds.edit();
    ds.fieldByName("Observacao")->setValue("MUDOU");
    ds.post();
    EXPECT_NE(aplica(ds), 0);
    ASSERT_FALSE(recusas.isEmpty());
    EXPECT_TRUE(recusas.last().contains(QStringLiteral("TRANSFORMADA EM RE/MANIFESTO"))) << recusas.last().toStdString();
    recusas.clear();
    // Reopening discards the refused edit, so the deletion is tested by itself; it has its own
    // message, apart from the one for an edit.
    abre(ds, *a, primeira);
    ds.remove();
    EXPECT_NE(aplica(ds), 0);
    ASSERT_FALSE(recusas.isEmpty());
    EXPECT_TRUE(recusas.last().contains(QStringLiteral("não pode ser excluída"))) << recusas.last().toStdString();
    EXPECT_EQ(conta("Select Count(*) from Carga where NumeroDaCarga='000000000001'"), 1);
}

TEST_F(CargasNoBanco, relacaoDeEntregaDaCarga)
{
    auto s = sessao();
    // Each case prepares its load on cleaned tables, with limite stored as the branch's
    // QuantidadeDeRE, and either names part of the expected refusal or leaves it null for a list
    // that must be made.
    struct Caso {
        const char *nome;
        std::function<QString()> prepara;   // the load's number
        int limite;
        const char *recusa;                 // part of the refusal, or nullptr for a list made
    };
    exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('22.222.222/0001-91', 'PARCEIRO TRANSPORTES')");
    // Open lists for the load's own plate. They use series OUT so as not to mix with the REC lists
    // under test, and n stays below ten because the number has room for one digit: 90000000,
    // 90000001.
    const auto listasAbertas = [&](int n) {
        for (int i = 0; i < n; ++i)
            conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao) VALUES ('01', "
                                      "'OUT', :N, 'BRA2E19', 'AGUARDANDO IMPRESSAO')"),
                       {P("N", QStringLiteral("9000000%1").arg(i))});
    };
    // The limit is reached when the open lists equal it: 2 open with limit 2 is refused, 1 open
    // passes, and 0 open with limit 0 is refused as well. The partner case passes even with limit
    // 0, as its load has no plate to count by.
    const Caso casos[] = {
        {"limit reached: 2 open lists, limit 2", [&] { listasAbertas(2); return novaCarga(*s, {1}); }, 2, "Limite de 2"},
        {"limit 0 refuses every list", [&] { return novaCarga(*s, {1}); }, 0, "Limite de 0"},
        {"a partner load is not counted against the empty plate",
         [&] {
             // An open list with a blank plate: a count by plate alone would take it as one more
             // list of this partner load, whose plate is blank too.
             conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao) VALUES "
                                       "('01', 'OUT', '90000009', '', 'AGUARDANDO IMPRESSAO')"));
             return novaCarga(*s, {1}, "", "22.222.222/0001-91");
         },
         0, nullptr},
        {"neither plate nor partner", [&] { return novaCarga(*s, {1}, ""); }, 2, "placa do veiculo ou um parceiro"},
        {"a bill no longer waiting", [&] { conhecimento(7, "EM VIAGEM"); return novaCarga(*s, {1, 7}); }, 2, "00000007 - EM VIAGEM"},
        {"own vehicle under the limit (1 open, limit 2)", [&] { listasAbertas(1); return novaCarga(*s, {1, 2}); }, 2, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Items go before their loads and list lines before their lists. Loads of the earlier case
        // have to go, or bill 1 would be refused as already being in another load.
        exec("Delete from CargaItem");
        exec("Delete from Carga");
        exec("Delete from RelacaoDeEntregaConhecimento");
        exec("Delete from RelacaoDeEntrega");
        // A case that made a list left its bills EM ENTREGA; they are put back to waiting and
        // detached from the deleted list, so the next case can use them. Bill 7, EM VIAGEM, is not
        // touched.
        exec("Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', Filial=null, Serie=null, Numero=null where "
             "Situacao='EM ENTREGA'");
        conn->exec(QStringLiteral("Update FILIAL set QuantidadeDeRE=:Q"), {P("Q", caso.limite)});
        const QString numero = caso.prepara();
        ASSERT_FALSE(numero.isEmpty()) << recusas.join(u'\n').toStdString();
        // Counted after prepara, which may insert lists of its own: in the first case a refusal
        // must leave the count at 2, not at 0.
        const int listas = conta("Select Count(*) from RelacaoDeEntrega");
        const QString recusa = geraRE(numero);
        if (caso.recusa) {
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(caso.recusa))) << recusa.toStdString();
            EXPECT_EQ(conta("Select Count(*) from RelacaoDeEntrega"), listas);
            EXPECT_EQ(linha(QStringLiteral("Select Situacao from Carga where NumeroDaCarga=:N"), {P("N", numero)}),
                      QStringLiteral("AGUARDANDO EXPORTACAO"));
            continue;
        }
        ASSERT_TRUE(recusa.isEmpty()) << recusa.toStdString();
        const QString re = linha(QStringLiteral("Select Situacao, FilialDaRelacao, SerieDaRelacao, RelacaoDeEntrega from Carga where "
                                                "NumeroDaCarga=:N"),
                                 {P("N", numero)});
        EXPECT_TRUE(re.startsWith(QStringLiteral("CARGA GERADA|01|REC|"))) << re.toStdString();
        // Everything from the fourth field on, which is the list number: for CARGA
        // GERADA|01|REC|00000001 this gives 00000001.
        const QString lista = re.section(u'|', 3);
        // Bills are compared, not items: the load of {1, 2} has four items and must put exactly
        // two bills out for delivery.
        EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) from ConhecimentoAEmbarcar where Situacao='EM ENTREGA' and "
                                              "Numero=:N and Serie='REC'"),
                               {P("N", lista)})
                      .toInt(),
                  conn->scalar(QStringLiteral("Select Count(Distinct ControleCNH) from CargaItem where NumeroDaCarga=:N"), {P("N", numero)})
                      .toInt());
        // The list likewise holds one line per bill, however many of its invoices the load
        // carries.
        EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) from RelacaoDeEntregaConhecimento where RelacaoDeEntrega=:N"),
                               {P("N", lista)})
                      .toInt(),
                  conn->scalar(QStringLiteral("Select Count(Distinct ControleCNH) from CargaItem where NumeroDaCarga=:N"), {P("N", numero)})
                      .toInt());
        const QString doParceiro = linha(QStringLiteral("Select Placa, CnpjParceiro, Motorista from RelacaoDeEntrega where "
                                                        "RelacaoDeEntrega=:N and Serie='REC'"),
                                         {P("N", lista)});
        // Of the cases that get this far only the partner one has limit 0, since the refused case
        // with that limit has already gone on. Its list has the partner and no plate or driver;
        // the other has the plate and driver 111.
        EXPECT_EQ(doParceiro, QString::fromUtf8(caso.limite == 0 ? "|22.222.222/0001-91|" : "BRA2E19||111"));
        // a second list of the same load is refused: the server closed it
        EXPECT_EQ(geraRE(numero), QString::fromUtf8("Esta Carga já foi gerada!"));
    }
}

// Two failures at different points: an order cancelled before the list is begun, then a bill
// refused once the list has been inserted. Both must leave the load as it was.
TEST_F(CargasNoBanco, pedidoCanceladoOuFalhaDepoisDaListaNaoDeixaNada)
{
    auto s = sessao();
    // a cancelled chain order behind an invoice of the load
    exec("INSERT INTO NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, NotaFiscal) VALUES ('02', '000000000011', '02', '11')");
    exec("INSERT INTO Pedido (FilialLancamento, Controle, Pedido, TipoDePedido, Situacao) VALUES ('02', 'P00000000001', '5001', "
         "'ZERVO', 'CANCELADO')");
    // This link completes the path from load to order: the item's Controle 000000000011 is the
    // entry invoice of branch 02, and the link leads from it to order P00000000001.
    exec("INSERT INTO PedidoNotaFiscalDeEntrada (FilialLancamento, ControlePedido, ControleNotaFiscal) VALUES ('02', "
         "'P00000000001', '000000000011')");
    // Built by hand because novaCarga gives its items the zero serial, which would lead to no
    // entry invoice and so to no order.
    ClientDataSet ds;
    abre(ds, *s);
    ds.append();
    ds.fieldByName("FilialLancamento")->setValue("01");
    ds.fieldByName("NumeroDaCarga")->setValue(sv::CargaNova);
    ds.fieldByName("Tipo")->setValue(sv::TipoZervo);
    ds.fieldByName("PlacaDoVeiculo")->setValue("BRA2E19");
    ds.post();
    item(ds, 1, QStringLiteral("11"), QStringLiteral("000000000011"));
    ASSERT_EQ(aplica(ds), 0) << recusas.join(u'\n').toStdString();
    const QString numero = ds.fieldByName("NumeroDaCarga")->asString().trimmed();
    const QString recusa = geraRE(numero);
    EXPECT_TRUE(recusa.contains(QStringLiteral("/Pedido :5001 'CANCELADO'"))) << recusa.toStdString();
    EXPECT_EQ(conta("Select Count(*) from RelacaoDeEntrega"), 0);

    // an order reopened; a bill held back by the list routine after the list's insert
    exec("Update Pedido set Situacao='ABERTO'");
    conn->exec(QStringLiteral("Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', FilialAtual='01'"));
    // a printed list keeps the bill out for delivery: the load's list cannot take it
    exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao) VALUES ('01', 'OUT', '90000001', "
         "'XYZ9999', 'DOCUMENTO IMPRESSO')");
    exec("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('01', "
         "'OUT', '90000001', '01', '000000000001')");
    // The bill still reads AGUARDANDO ENTREGA, so its status alone would let it through; what
    // holds it back is the printed list it now points to.
    exec("Update ConhecimentoAEmbarcar set Filial='01', Serie='OUT', Numero='90000001' where Controle='000000000001'");
    const QString falha = geraRE(numero);
    EXPECT_FALSE(falha.isEmpty());
    // Only series REC is counted, since the OUT list was inserted by the test itself and stays.
    EXPECT_EQ(conta("Select Count(*) from RelacaoDeEntrega where Serie='REC'"), 0);
    // The list's number is drawn in the same transaction, so the counter of branch 01 and series
    // REC must be gone too; otherwise a failed attempt would leave a gap in the numbering.
    EXPECT_EQ(conta("Select Count(*) from Numeracao where Nome like 'RelacaoDeEntrega.01.REC%'"), 0);
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from Carga where NumeroDaCarga=:N"), {P("N", numero)}),
              QStringLiteral("AGUARDANDO EXPORTACAO"));
}

TEST_F(CargasNoBanco, manifestoDaCargaEReprogramacao)
{
    auto s = sessao();
    // The bills are turned round to wait for boarding towards 02, the destination given to the
    // manifest below; SetUp leaves them waiting for delivery at 01.
    exec("Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO EMBARQUE', FilialDestino='02'");
    const QString numero = novaCarga(*s, {1, 2});
    ASSERT_FALSE(numero.isEmpty()) << recusas.join(u'\n').toStdString();
    QString texto;
    {
        db::Transaction tx(*conn);
        // The answer is a single text, the manifest in brackets followed by the trip, and the load
        // has both parts recorded in separate columns.
        texto = sv::criaManifestoDaCarga(*conn, escritor(), QStringLiteral("01"), numero, QStringLiteral("UNI"), QStringLiteral("02"));
        tx.commit();
    }
    // the caller cuts the manifest up to one past the first "]" and the trip after it
    const int fim = texto.indexOf(u']');
    // indexOf gives -1 when there is no bracket, and the cuts below would then be meaningless, so
    // the test stops here.
    ASSERT_GT(fim, 0) << texto.toStdString();
    // With "[01 UNI 00000001]" the prefix takes 8 characters and the closing bracket one: mid(8,
    // 17 - 9) is 00000001, the number compared with the load's Manifesto.
    const QString manifesto = texto.left(fim + 1).trimmed(), viagem = texto.mid(fim + 1).trimmed();
    EXPECT_TRUE(manifesto.startsWith(QStringLiteral("[01 UNI "))) << manifesto.toStdString();
    EXPECT_EQ(linha(QStringLiteral("Select Situacao, Manifesto, Viagem from Carga where NumeroDaCarga=:N"), {P("N", numero)}),
              QStringLiteral("CARGA GERADA|") + manifesto.mid(8, manifesto.size() - 9) + u'|' + viagem);
    // Two rows for bills 1 and 2, although the load has four invoice items.
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) from ViagemManifestoConhecimento where Manifesto=:M"),
                           {P("M", manifesto.mid(8, manifesto.size() - 9))})
                  .toInt(),
              2);

    // a partner load gets no manifest
    const QString doParceiro = novaCarga(*s, {3}, "", "22.222.222/0001-91");
    {
        db::Transaction tx(*conn);
        EXPECT_THROW(sv::criaManifestoDaCarga(*conn, escritor(), QStringLiteral("01"), doParceiro, QStringLiteral("UNI"),
                                              QStringLiteral("02")),
                     data::RemoteError);
    }

    // The two orders differ in status, which decides whether the reprogramming is recorded; both
    // calls below are otherwise alike.
    exec("INSERT INTO Pedido (FilialLancamento, Controle, Pedido, Situacao) VALUES ('02', 'P00000000001', '5001', 'ABERTO'), "
         "('02', 'P00000000002', '5002', 'PEDIDO RECEBIDO PELO ZERVO')");
    const QDateTime dia(QDate(2026, 12, 18), QTime(0, 0));
    EXPECT_EQ(sv::reprogramaPedido(*conn, escritor(), dia, QStringLiteral("02"), QStringLiteral("P00000000001"), QStringLiteral("P"),
                                   QString::fromUtf8("AUTOMÁTICA")),
              QStringLiteral("ABERTO"));
    // An order already received answers its status like the open one but writes no history, so the
    // caller learns the outcome from the returned status and not from an exception.
    EXPECT_EQ(sv::reprogramaPedido(*conn, escritor(), dia, QStringLiteral("02"), QStringLiteral("P00000000002"), QStringLiteral("P"),
                                   QString::fromUtf8("AUTOMÁTICA")),
              QStringLiteral("PEDIDO RECEBIDO PELO ZERVO"));
    // The trailing blank is deliberate: a status read from a padded column must still be
    // recognised.
    EXPECT_TRUE(sv::situacaoParaORE(QStringLiteral("PEDIDO RECEBIDO PELO ZERVO ")));
    EXPECT_EQ(linha(QStringLiteral("Select Controle, Motivo, Usuario from PedidoHistorico")),
              QString::fromUtf8("P00000000001|AUTOMÁTICA|ANA"));
    // linha above shows only the first row, so the count is what proves that the received order
    // added none. The user ANA in that row comes from the writer, not from an argument.
    EXPECT_EQ(conta("Select Count(*) from PedidoHistorico"), 1);
}

// Here the unusable documents are taken out of the load and the list is still made, whereas in
// relacaoDeEntregaDaCarga a bill EM VIAGEM refuses the whole load.
TEST_F(CargasNoBanco, cargaDaTelaAntigaDeixaPedidosEIndisponiveis)
{
    // the older screen's load: a bill no longer waiting and an order leave it, the rest goes on
    conhecimento(8, "EM VIAGEM");
    exec("INSERT INTO Carga (FilialLancamento, NumeroDaCarga, Situacao, Tipo, PlacaDoVeiculo) VALUES ('01', '000000000050', "
         "'AGUARDANDO EXPORTACAO', 'AMBOS', 'BRA2E19')");
    // These items stand for whole bills: Numero is the bill's number and Controle repeats
    // ControleCNH, where the newer load has one item per invoice. The order has no bill at all.
    exec("INSERT INTO CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, ControleCNH) VALUES "
         "('01', '000000000050', 'NF/CNH', '01', '000000000001', '00000001', 'UNI', '000000000001'), "
         "('01', '000000000050', 'NF/CNH', '01', '000000000008', '00000008', 'UNI', '000000000008'), "
         "('01', '000000000050', 'PEDIDO', '01', 'P00000000009', '5009', '1', '')");
    EXPECT_EQ(geraRE(QStringLiteral("000000000050")), QString());
    // Bill 8 and order 5009 are deleted from the load, leaving bill 1; with the count below this
    // shows that the remaining item is the right one.
    EXPECT_EQ(linha(QStringLiteral("Select Numero from CargaItem where NumeroDaCarga='000000000050'")), QStringLiteral("00000001"));
    EXPECT_EQ(conta("Select Count(*) from CargaItem where NumeroDaCarga='000000000050'"), 1);
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from ConhecimentoAEmbarcar where Controle='000000000001'")), QStringLiteral("EM ENTREGA"));
    // Leaving the load changes nothing for bill 8 itself: it keeps the status it had.
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from ConhecimentoAEmbarcar where Controle='000000000008'")), QStringLiteral("EM VIAGEM"));
    EXPECT_EQ(linha(QStringLiteral("Select Situacao from Carga where NumeroDaCarga='000000000050'")), QStringLiteral("CARGA GERADA"));
}

// The return file's rows: only the chosen shipper's orders on the listed loads of the branch, the
// list bound as parameters; then only the loads the file covers marked, all at once.
TEST_F(CargasNoBanco, arquivoRetornoLeOsPedidosEMarcaAsCargas)
{
    // Rows made to be left out, each for one reason: order 900 has another shipper, 901 is an
    // invoice, and 777 is on branch 02's load of the same number. Load 000000000013 has no items,
    // so it can be chosen without yielding a line.
    for (const char *sql : {
             "INSERT INTO Carga (FilialLancamento, NumeroDaCarga, Situacao, PlacaDoVeiculo) VALUES ('01', '000000012345', "
             "'AGUARDANDO EXPORTACAO', 'ABC-1234'), ('01', '000000000012', 'AGUARDANDO EXPORTACAO', 'BRA2E19'), ('01', "
             "'000000000013', 'AGUARDANDO EXPORTACAO', 'BRA2E19'), ('02', '000000012345', 'AGUARDANDO EXPORTACAO', 'XXX1111')",
             "INSERT INTO CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, CnpjRemetente) "
             "VALUES ('01', '000000012345', 'PEDIDO', '01', '000000000001', '123', '1', '61.234.567/0001-17'), "
             "('01', '000000012345', 'PEDIDO', '01', '000000000002', '123456789012', '1', '61.234.567/0001-17'), "
             "('01', '000000012345', 'PEDIDO', '01', '000000000003', '900', '1', '22.222.222/0001-22'), "
             "('01', '000000012345', 'NF/CNH', '01', '000000000004', '901', '1', '61.234.567/0001-17'), "
             "('01', '000000000012', 'PEDIDO', '01', '000000000005', '55', '1', '61.234.567/0001-17'), "
             "('02', '000000012345', 'PEDIDO', '01', '000000000006', '777', '1', '61.234.567/0001-17')"})
        exec(sql);
    const QString cnpj = QStringLiteral("61.234.567/0001-17");
    const QString lista = QStringLiteral("'000000012345','000000000012','000000000013'");
    const data::DataPacket p = sv::pedidosDoArquivoRetorno(*conn, escritor(), QStringLiteral("01"), lista, cnpj);
    QStringList lidas;
    for (const data::Row &r : p.rows)
        lidas << r.value(0).toString().trimmed() + u'|' + r.value(1).toString().trimmed() + u'|' + r.value(2).toString().trimmed();
    // The rows come by load number: load 12 is first though its item was inserted after those of
    // 12345. The twelve-digit order number must arrive whole.
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("BRA2E19|000000000012|55"), QStringLiteral("ABC-1234|000000012345|123"),
                                  QStringLiteral("ABC-1234|000000012345|123456789012")}));

    // another branch's list, or a list that carries anything but numbers, is refused unread
    const auto recusada = [&](const char *filial, const QString &l) {
        // Only the server's own refusal counts as true; any other exception passes on and fails
        // the test.
        try {
            sv::pedidosDoArquivoRetorno(*conn, escritor(), QLatin1String(filial), l, cnpj);
        } catch (const data::RemoteError &) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(recusada("02", lista));
    EXPECT_TRUE(recusada("01", QStringLiteral("'000000012345') or ('1'='1")));
    // A sound first number does not carry the rest: the second entry is examined too, and the
    // whole list is refused because of it.
    EXPECT_TRUE(recusada("01", QStringLiteral("'000000012345','1'';--'")));

    // the loads of the file, not the other chosen one nor the other branch's of the same number
    EXPECT_EQ(sv::marcaCargasExportadas(*conn, escritor(), QStringLiteral("01"), QStringLiteral("'000000012345','000000000012'")), 2);
    EXPECT_EQ(linha(QStringLiteral("Select Count(*) from Carga where Situacao='CARGA EXPORTADA' and FilialLancamento='01' and "
                                   "NumeroDaCarga in ('000000012345','000000000012')")),
              QStringLiteral("2"));
    // Counted over both branches: 2 here means that branch 02's load 000000012345 was not marked
    // along with its namesake, nor load 000000000013.
    EXPECT_EQ(conta("Select Count(*) from Carga where Situacao='CARGA EXPORTADA'"), 2);
    // The writer belongs to 01, so asking for 02 raises an error instead of answering that zero
    // loads were marked.
    EXPECT_THROW(sv::marcaCargasExportadas(*conn, escritor(), QStringLiteral("02"), QStringLiteral("'000000012345'")), data::RemoteError);

    // an exported load has left: no list is made from it
    EXPECT_EQ(geraRE(QStringLiteral("000000000012")), QStringLiteral("Esta Carga já foi exportada!"));
}
