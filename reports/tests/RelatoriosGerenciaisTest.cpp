// The management reports against the in-process server on SQLite or PostgreSQL: the registry's
// checks (unknown report, option outside its list, missing option, the branch a user may see,
// the menu right), the whole last day, and the bills-issued and weight screens laid out as text
// pages from one seeded fixture.
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/OpcoesDoRelatorio.h"
#include "reports/clientes/FrequenciaDeCarregamento.h"
#include "reports/conhecimentos/ConhecimentosEmitidos.h"
#include "reports/conhecimentos/ConhecimentosEmitidosCifFob.h"
#include "reports/conhecimentos/ConhecimentosEmitidosFilial.h"
#include "reports/conhecimentos/EmbarquesEfetuados.h"
#include "reports/conhecimentos/PesoPorDestino.h"
#include "reports/server/RegistroDeRelatorios.h"
#include "tests/support/GoldenGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// Shared ground for the tests: an in-process server over one database, helpers that insert the
// rows a report reads, and recorders for what comes back. Screens print into texto and speak into
// mensagens, so a test fills tables, clicks, then compares pages or messages. Options can also go
// straight to the server through roda, with no screen between.
class RelatoriosGerenciais : public ::testing::Test {
protected:
    void SetUp() override { inicia(banco.opcoes); }
    // Takes the options by value and builds the server from them, then brings the database and the
    // session to a known state. The golden pages depend on this state, so changing a value here
    // can change several expected files at once.
    void inicia(test::ServerFixtureOptions o)
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        // The clock is pinned because the printed pages carry the server's date and time; with the
        // real clock no golden file could match twice.
        f->setClock(QDateTime(QDate(2026, 3, 20), QTime(14, 5, 30)));
        // The session the screens read. Filial 01 is also what the freight payment screen
        // preselects as its origin and uses for its heading.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Rows that refer to others go first: links to receivables, manifest contents, manifests,
        // trips, invoices, and the bills last. In this order no step leaves a row pointing at a
        // bill or trip that is already gone.
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "ViagemManifestoConhecimento", "ViagemManifesto", "Viagem", "ConhecimentoNotaFiscal",
                              "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        cliente(QStringLiteral("11.111.111/0001-11"), QStringLiteral("ALFA PECAS E ACESSORIOS LTDA"));
        cliente(QStringLiteral("22.222.222/0001-22"), QStringLiteral("BETA MOVEIS S/A"));
        // conhecimento() gives each bill the destination 03, so that branch must exist. The
        // condition lets the insert run on a database that has it already.
        db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select '03', 'RJO', '01' where not exists "
                                "(Select 1 from FILIAL where Filial='03')"));
        // A fixed address for branch 01, so that a heading built from this row reads the same on
        // SQLite and on PostgreSQL.
        db->exec(QStringLiteral("Update FILIAL set Empresa='01', TipoDeEndereco='RUA', Endereco='DAS ACACIAS', Numero='10', Bairro='CENTRO', "
                                "Cidade='SAO PAULO', Uf='SP', Cep='01000-000', Inscricao='111.222.333.444' where Filial='01'"));
    }
    // The connection handle is let go before the server it came from. One test calls this by hand
    // and the framework calls it again afterwards; the second pass finds empty members, or the
    // replacement server, and works for both.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // Replaces the client with this CNPJ, so calling it again for the same one is fine and leaves
    // a single row. The name is stored as both RazaoSocial and Fantasia, and the branch is 01.
    void cliente(const QString &cnpj, const QString &razao)
    {
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), cnpj}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial) values (:C, :R, :R, '01')"),
                 {Param{QStringLiteral("C"), cnpj}, Param{QStringLiteral("R"), razao}});
    }
    // One bill to insert. The tests fill it by position, so a member added or moved in the middle
    // would silently shift their numbers: in "..., 80, 10, 0, 500, 1" the freight is 80, the
    // weight 10, the cubed weight 0, the invoice value 500 and the volumes 1. New members belong
    // at the end, with a default.
    struct Ctrc {
        const char *filial, *numero;
        QDateTime emissao;
        // The defaults describe a bill the issued statement accepts: code 100, series UNI, already
        // printed. A test then states just the member that should make its bill different.
        const char *codigo = "100", *cifFob = "CIF", *serie = "UNI", *situacao = "DOCUMENTO IMPRESSO";
        double frete = 100, peso = 50, cubado = 0, valor = 1000;
        int volumes = 2;
        // Receivable numbers separated by commas, or null for a bill that has not been invoiced.
        const char *fatura = nullptr;
    };
    void conhecimento(const Ctrc &k)
    {
        // The control key is the bill number with four zeros in front, so 00000001 becomes
        // 000000000001. Tests write that twelve-digit form by hand when they call manifesto() and
        // nota(), which find the bill by it.
        const QString controle = QStringLiteral("0000%1").arg(QLatin1String(k.numero));
        // Origin 02, destination 03, sender, consignee and payer are the same for each bill;
        // k.filial sets only the branch that entered it. A test that needs another payer or
        // consignee updates the row afterwards.
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                                "PesoCubado, ValorDaNota, FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte) values "
                                "(:F, :C, '01', '02', '03', :S, :N, :E, '11.111.111/0001-11', '22.222.222/0001-22', '11.111.111/0001-11', :CF, "
                                ":P, :PC, :V, :Fr, :Vo, :Si, :Co)"),
                 {Param{QStringLiteral("F"), QLatin1String(k.filial)}, Param{QStringLiteral("C"), controle},
                  Param{QStringLiteral("S"), QLatin1String(k.serie)}, Param{QStringLiteral("N"), QLatin1String(k.numero)},
                  Param{QStringLiteral("E"), k.emissao, FieldType::DateTime}, Param{QStringLiteral("CF"), QLatin1String(k.cifFob)},
                  Param{QStringLiteral("P"), k.peso}, Param{QStringLiteral("PC"), k.cubado}, Param{QStringLiteral("V"), k.valor},
                  Param{QStringLiteral("Fr"), k.frete}, Param{QStringLiteral("Vo"), k.volumes}, Param{QStringLiteral("Si"), QLatin1String(k.situacao)},
                  Param{QStringLiteral("Co"), QLatin1String(k.codigo)}});
        // One link row per number in the list: "00000077,00000044" ties the same bill to two
        // receivables, the case in which a plain join would return the bill twice.
        if (k.fatura)
            for (const QString &fat : QString::fromLatin1(k.fatura).split(u','))
                db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle) "
                                        "values ('01', :Fa, 'F01', :F, :C)"),
                         {Param{QStringLiteral("Fa"), fat}, Param{QStringLiteral("F"), QLatin1String(k.filial)},
                          Param{QStringLiteral("C"), controle}});
    }
    // A trip of branch 01. The reports on manifested bills take their period from this issue date
    // and not from the dates of the bills on board.
    void viagem(const char *numero, const char *situacao, const QDateTime &emissao, const char *placa = "ABC1D23")
    {
        db->exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Emissao, Situacao, Placa) values ('01', :N, :E, :S, :P)"),
                 {Param{QStringLiteral("N"), QLatin1String(numero)}, Param{QStringLiteral("E"), emissao, FieldType::DateTime},
                  Param{QStringLiteral("S"), QLatin1String(situacao)}, Param{QStringLiteral("P"), QLatin1String(placa)}});
    }
    // Puts one bill on a manifest and creates the manifest if needed. Calls with the same trip,
    // series and number add bills to one manifest, so the destination and the state of the first
    // call stand and those of later calls are ignored.
    void manifesto(const char *viagem, const char *serie, const char *controle, const char *numero = "00000001", const char *destino = "02",
                   const char *situacao = "MANIFESTO LIBERADO")
    {
        // Trip, series and number together identify the manifest of the branch. The check covers
        // the series too, so number 00000001 can exist once as VIA and once as VIB on the same
        // trip.
        db->exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) "
                                "Select '01', :V, :S, :M, :D, :Si where not exists (Select 1 from ViagemManifesto where Filial='01' "
                                "and NumeroDaViagem=:V and Serie=:S and Manifesto=:M)"),
                 {Param{QStringLiteral("V"), QLatin1String(viagem)}, Param{QStringLiteral("S"), QLatin1String(serie)},
                  Param{QStringLiteral("M"), QLatin1String(numero)}, Param{QStringLiteral("D"), QLatin1String(destino)},
                  Param{QStringLiteral("Si"), QLatin1String(situacao)}});
        // A null control key asks for a manifest with nothing on it, used where just its number or
        // its state matters.
        if (!controle)
            return;
        // The bill's entering branch is written as 01, so a bill entered by another branch cannot
        // be loaded through this helper.
        db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                                "values ('01', :V, :S, :M, '01', :C)"),
                 {Param{QStringLiteral("V"), QLatin1String(viagem)}, Param{QStringLiteral("S"), QLatin1String(serie)},
                  Param{QStringLiteral("M"), QLatin1String(numero)}, Param{QStringLiteral("C"), QLatin1String(controle)}});
    }
    // Adds one invoice to a bill entered by branch 01, found by its twelve-digit control key.
    // Several calls with different numbers give one bill several invoices.
    void nota(const char *controle, const char *numero, int volumes, double peso, double valor)
    {
        db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                                "Peso, ValorDaNota) values ('01', :C, '11.111.111/0001-11', :N, '1', '01', :Vo, :P, :V)"),
                 {Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("N"), QLatin1String(numero)},
                  Param{QStringLiteral("Vo"), volumes}, Param{QStringLiteral("P"), peso}, Param{QStringLiteral("V"), valor}});
    }
    // A moment in March 2026, the month of the pinned clock, so a test states just the day and the
    // hour.
    static QDateTime quando(int dia, int h, int m = 0) { return QDateTime(QDate(2026, 3, dia), QTime(h, m)); }
    // Every report option, sent as the screens send them.
    data::DataPacket roda(remote::ConnectionBroker &b, const QString &nome, const QVariantMap &opcoes)
    {
        // The source lives for this one call, so nothing is reused between two calls and each one
        // reaches the server. The packet is returned by value and outlives it. A refusal by the
        // server leaves here as data::RemoteError, which the tests catch.
        FonteDoRelatorio fonte(&dono, &b, "ClientDataSet_Teste");
        return fonte.abre(nome, opcoes, QStringLiteral("Aguarde")).data();
    }
    QVariantMap emitidos(const QString &filial = QStringLiteral("01")) const
    {
        // A complete, valid set of options for the issued statement: branch, period filter, 10 to
        // 11 March, series UNI. Tests copy it and alter one entry, so whatever changes in the
        // result comes from that entry.
        return {{QStringLiteral("Filial"), filial}, {QStringLiteral("Filtro"), QString::fromUtf8("Período")},
                {QStringLiteral("Inicio"), QDate(2026, 3, 10)}, {QStringLiteral("Fim"), QDate(2026, 3, 11)},
                {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}}};
    }
    // The bill numbers in row order, so comparing the list checks the sorting as well as the
    // selection. Trimming removes the padding a fixed-width column may add.
    static QStringList numeros(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows)
            r << row.value(p.indexOf(QLatin1String("Conhecimento"))).toString().trimmed();
        return r;
    }
    // Page n of the document printed last, as text lines. At least one document must have been
    // printed, so tests assert the count first or print just before.
    QStringList pagina(int n = 0) const { return print::textGrid(texto.documentos.last().pages[n], texto.documentos.last().settings); }

    // Members are destroyed in reverse order: the handle goes before the server, and the server
    // before the database it runs on. Keep banco first and db after f.
    test::BancoDoTeste banco{"cvger_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps the messages the screens would show, so a test can read the last one instead of facing
    // a dialog.
    ui::RecordingMessageSink mensagens;
    // Collects each printed document in order; a count that stays the same proves that a click
    // printed nothing.
    test::ImpressosDeTexto texto;
    QObject dono;
};

// The statement: only code "100", the entering branch, the checked series; the last day whole
// (a bill at 23:10 of the 11th is in, one at 00:00 of the 12th is not); the lowest invoice.
TEST_F(RelatoriosGerenciais, theBillsIssuedStatementKeepsToItsRules)
{
    // The first two bills belong in the result. Each of the other four breaks a single rule: the
    // day after the period, code 539, entering branch 02, and series NF.
    conhecimento({"01", "00000001", quando(10, 9)});
    conhecimento({"01", "00000002", quando(11, 23, 10), "100", "FOB", "UNI", "DOCUMENTO IMPRESSO", 80, 10, 0, 500, 1, "00000077,00000044"});
    conhecimento({"01", "00000003", quando(12, 0)});
    conhecimento({"01", "00000004", quando(10, 10), "539"});
    conhecimento({"02", "00000005", quando(10, 10)});
    conhecimento({"01", "00000006", quando(10, 11), "100", "CIF", "NF"});
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    const data::DataPacket p = roda(b, QStringLiteral("ConhecimentosEmitidos"), emitidos());
    // Bill 2 appears once although it has two receivables, and the order of the list is part of
    // the check.
    EXPECT_EQ(numeros(p), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    ASSERT_EQ(p.rows.size(), 2);
    // Of receivables 77 and 44 the lower is shown, although 77 was inserted first.
    EXPECT_EQ(p.rows[1].value(p.indexOf(QLatin1String("Fatura"))).toString().trimmed(), QStringLiteral("00000044"));
    // With NF added, bill 6 joins bills 1 and 2, which makes three.
    QVariantMap duas = emitidos();
    duas[QStringLiteral("Series")] = QStringList{QStringLiteral("UNI"), QStringLiteral("NF")};
    EXPECT_EQ(numeros(roda(b, QStringLiteral("ConhecimentosEmitidos"), duas)).size(), 3);
    // the number range, compared as text
    QVariantMap faixa = emitidos();
    // The text has to equal the value in the registry's list letter for letter, because a filter
    // outside that list is refused.
    faixa[QStringLiteral("Filtro")] = QStringLiteral("Faixa de Conheimento");
    faixa[QStringLiteral("CTRC1")] = QStringLiteral("00000002");
    faixa[QStringLiteral("CTRC2")] = QStringLiteral("00000003");
    // Both ends of the range are included. Bill 3 dates from the 12th while the map still carries
    // a period ending on the 11th, so its presence shows that this filter leaves the period aside.
    // Numbers padded to eight digits sort the same as text and as numbers.
    EXPECT_EQ(numeros(roda(b, QStringLiteral("ConhecimentosEmitidos"), faixa)),
              (QStringList{QStringLiteral("00000002"), QStringLiteral("00000003")}));
}

TEST_F(RelatoriosGerenciais, theRegistryRefusesWhatItDoesNotDeclare)
{
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    // One request that must fail, with the error code expected and a piece of text the message has
    // to contain, so that the refusal names the culprit.
    struct Caso {
        const char *relatorio;
        QVariantMap opcoes;
        const char *codigo, *trecho;
    };
    // Four copies of a valid request, each spoilt in one place, so the refusal can have no other
    // cause.
    QVariantMap foraDaLista = emitidos(), semSerie = emitidos(), estranha = emitidos(), semFilial = emitidos();
    foraDaLista[QStringLiteral("Filtro")] = QStringLiteral("Por Cliente");
    // An empty list is refused as if the option were missing; it does not mean every series.
    semSerie[QStringLiteral("Series")] = QStringList{};
    // Ordem is no option of this report, and its value is SQL text. The request has to stop at the
    // option's name, and the count after the loop confirms that the client table still has its
    // rows.
    estranha[QStringLiteral("Ordem")] = QStringLiteral("1; drop table CLIENTE");
    semFilial.remove(QStringLiteral("Filial"));
    // An unknown report answers "denied", while a known report with bad options answers "refused".
    // The last case gives a destination without a period and expects the missing Inicio to be
    // named.
    const QList<Caso> casos{
        {"NaoExiste", {}, "denied", "NaoExiste"},
        {"ConhecimentosEmitidos", foraDaLista, "refused", "Filtro"},
        {"ConhecimentosEmitidos", semSerie, "refused", "Series"},
        {"ConhecimentosEmitidos", estranha, "refused", "Ordem"},
        {"ConhecimentosEmitidos", semFilial, "refused", "Filial"},
        {"PesoPorDestino", {{QStringLiteral("FilialDestino"), QStringLiteral("02")}}, "refused", "Inicio"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.relatorio);
        try {
            // Goes to the application server directly with encoded options, without
            // FonteDoRelatorio, so the checks proven here are the server's own and do not rest on
            // what a screen would send.
            b.appServer().call(QStringLiteral("PreparaRelatorio"), {QVariant(QLatin1String(c.relatorio)), QVariant(codificaOpcoes(c.opcoes))});
            // Reached when the call returns normally. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QLatin1String(c.codigo));
            EXPECT_TRUE(e.message().contains(QLatin1String(c.trecho))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CLIENTE")).toInt() > 0, true);
}

// Every declared statement runs on the engine as its options compose it.
TEST_F(RelatoriosGerenciais, everyDeclaredStatementRuns)
{
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    // Options by report name, one valid set for each report the registry declares. The loop at the
    // end looks each name up here and gets an empty map for one that is absent, so a new report
    // with required options needs an entry.
    QMap<QString, QVariantMap> opcoes{
        {QStringLiteral("CabecalhoDaFilial"), {{QStringLiteral("Filial"), QStringLiteral("01")}}},
        {QStringLiteral("CabecalhoDaFilialCliente"), {{QStringLiteral("Filial"), QStringLiteral("01")}}},
        {QStringLiteral("CabecalhoDaEmpresa"), {{QStringLiteral("Filial"), QStringLiteral("01")}}},
        {QStringLiteral("ConhecimentosEmitidosCifFob"),
         {{QStringLiteral("FilialOrigem"), QStringLiteral("02")}, {QStringLiteral("FilialDestino"), QStringLiteral("03")},
          {QStringLiteral("CifFob"), QStringLiteral("CIF")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)}}},
        {QStringLiteral("ResumoCifFob"),
         {{QStringLiteral("FilialOrigem"), QStringLiteral("01")}, {QStringLiteral("FilialDestino"), QStringLiteral("02")},
          {QStringLiteral("Serie"), QStringLiteral("UNI")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)}}},
        {QStringLiteral("ConhecimentosEmitidos"), emitidos()},
        {QStringLiteral("PesoPorDestino"),
         {{QStringLiteral("FilialDestino"), QStringLiteral("02")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
          {QStringLiteral("Fim"), QDate(2026, 3, 31)}}},
        {QStringLiteral("ConhecimentosEmitidosFilial"),
         {{QStringLiteral("Origem"), QStringLiteral("02")}, {QStringLiteral("Destino"), QStringLiteral("03")},
          {QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)},
          {QStringLiteral("Tipo"), QString::fromUtf8("Quebra por Data de Emissão")}}},
        {QStringLiteral("EmbarquesEfetuados"),
         {{QStringLiteral("FilialDestino"), QStringLiteral("02")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
          {QStringLiteral("Fim"), QDate(2026, 3, 31)}}},
        {QStringLiteral("FreteFilial"), {{QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)}}},
        {QStringLiteral("ClientesAciduo"),
         {{QStringLiteral("Inicio"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))}, {QStringLiteral("Fim"), QDateTime(QDate(2026, 3, 31), QTime(0, 0))},
          {QStringLiteral("TipoDeContato"), QStringLiteral("EMAIL")}, {QStringLiteral("Vendedor"), QStringLiteral("001")},
          {QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Ordem"), QStringLiteral("Frete")}}},
    };
    opcoes.insert(QStringLiteral("PlanilhaDaPlaca"), {{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Placa"), QStringLiteral("ABC-1234")},
                                                      {QStringLiteral("Inicio"), QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
                                                      {QStringLiteral("Fim"), QDateTime(QDate(2026, 3, 31), QTime(8, 0))}});
    // The report exists in three models that share all options but Modelo. The digit at the end of
    // the key just keeps the three sets apart in this map.
    for (const char *m : {"2", "3", "4"})
        opcoes.insert(QStringLiteral("PlanilhaDosConhecimentos%1").arg(QLatin1String(m)),
                      {{QStringLiteral("Modelo"), QLatin1String(m)}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                       {QStringLiteral("Fim"), QDate(2026, 3, 31)}, {QStringLiteral("Filial"), QStringLiteral("01")},
                       {QStringLiteral("Serie"), QStringLiteral("UNI")}});
    // Model 4 goes under the report's own name, where the final loop finds it. The copy has to
    // come after the loop above, since value() on a key not yet inserted gives an empty map.
    opcoes.insert(QStringLiteral("PlanilhaDosConhecimentos"), opcoes.value(QStringLiteral("PlanilhaDosConhecimentos4")));
    opcoes.insert(QStringLiteral("PlanilhaDoManifesto"), {{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Manifesto"), QStringLiteral("00000001")},
                                                          {QStringLiteral("Ordem"), QString::fromUtf8("Razão Socail Remetente")}});
    opcoes.insert(QStringLiteral("PlanilhaDosVeiculos"), {{QStringLiteral("Situacao"), QStringLiteral("INATIVOS")}, {QStringLiteral("Ordem"), QStringLiteral("Cadastro")}});
    opcoes.insert(QStringLiteral("ClienteDoMovimento"), {{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}});
    opcoes.insert(QStringLiteral("MovimentoDoCliente"),
                  {{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}, {QStringLiteral("Raiz"), true},
                   {QStringLiteral("Movimento"), QStringLiteral("DESTINATARIO")}, {QStringLiteral("Referencia"), QStringLiteral("Cadastro")},
                   {QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                   {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}}, {QStringLiteral("Ordem"), QStringLiteral("Cidade")}});
    // The invoices of the movement take the same options as the movement itself. The same copying
    // is used further down, each time after the entry copied from has been inserted.
    opcoes.insert(QStringLiteral("NotasDoMovimento"), opcoes.value(QStringLiteral("MovimentoDoCliente")));
    // This report gets its period as date and time, so the end is written as 23:59:59 to take in
    // the last day; the movement above gets plain dates.
    opcoes.insert(QStringLiteral("MovimentoDoClienteNovo"),
                  {{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/%")}, {QStringLiteral("Inicio"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
                   {QStringLiteral("Fim"), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))}, {QStringLiteral("Ordem"), QStringLiteral("CIDADE")},
                   {QStringLiteral("Filial"), QStringLiteral("01")},
                   {QStringLiteral("Filtro"), QString::fromUtf8("CTRC COM OCORRÊNCIAS SOLUCIONADAS")},
                   {QStringLiteral("Referencia"), QStringLiteral("Cadastro")}, {QStringLiteral("Movimento"), QStringLiteral("DESTINATARIO")},
                   {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}}, {QStringLiteral("Colunas"), QStringLiteral("COM OCORRENCIA")}});
    opcoes.insert(QStringLiteral("NotasDoMovimentoNovo"), opcoes.value(QStringLiteral("MovimentoDoClienteNovo")));
    opcoes.insert(QStringLiteral("SeriesDoClienteNovo"),
                  {{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}, {QStringLiteral("Movimento"), QStringLiteral("REMETENTE")}});
    opcoes.insert(QStringLiteral("PlanilhaDoMovimento"), opcoes.value(QStringLiteral("MovimentoDoCliente")));
    // Four reports built on one selection, so one set of options serves the detail and its totals.
    for (const char *n : {"MovimentoDaFilial", "NotasDaFilial", "TotaisDaFilial", "TotaisGeraisDaFilial"})
        opcoes.insert(QLatin1String(n), {{QStringLiteral("Origem"), QStringLiteral("01")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                                         {QStringLiteral("Fim"), QDate(2026, 3, 31)}, {QStringLiteral("Referencia"), QStringLiteral("Cadastro")},
                                         {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}},
                                         {QStringLiteral("Agrupar"), QStringLiteral("DESTINATARIO")}, {QStringLiteral("Ordem"), QStringLiteral("FRETE")}});
    for (const char *n : {"OrigemDestino", "TotaisOrigemDestino", "OrigemDestino02", "OrigemDestinoZemba"})
        opcoes.insert(QLatin1String(n), {{QStringLiteral("Origem"), QStringLiteral("01")}, {QStringLiteral("Destino"), QStringLiteral("02")},
                                         {QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                                         {QStringLiteral("Serie"), QStringLiteral("UNI")}, {QStringLiteral("SemConsignatarioAnonimo"), true}});
    const QVariantMap marco{{QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)}};
    // Adds the March period to a map. It works on its own copy, and a period already in the map
    // would be replaced by the one from marco.
    const auto com = [&marco](QVariantMap m) {
        m.insert(marco);
        return m;
    };
    opcoes.insert(QStringLiteral("AnaliseDesempenhoFilial"), com({{QStringLiteral("Filial"), QStringLiteral("01")}}));
    opcoes.insert(QStringLiteral("AnaliseDeClientePorCidade"), com({{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}}));
    opcoes.insert(QStringLiteral("ClienteDoRelatorio"), {{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}});
    opcoes.insert(QStringLiteral("DemonstrativoFinanceiro"),
                  com({{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("FilialDestino"), QStringLiteral("02")}}));
    // Two periods side by side, each with its own option names, so the common March period does
    // not fit here.
    opcoes.insert(QStringLiteral("MargemBrutaDesempenho"),
                  {{QStringLiteral("PeriodoAnteriorInicio"), QDate(2026, 2, 1)}, {QStringLiteral("PeriodoAnteriorFim"), QDate(2026, 2, 28)},
                   {QStringLiteral("PeriodoAtualInicio"), QDate(2026, 3, 1)}, {QStringLiteral("PeriodoAtualFim"), QDate(2026, 3, 31)}});
    opcoes.insert(QStringLiteral("FaturamentoPorPeriodo"), com({{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")},
                                                               {QStringLiteral("Agrupar"), true}, {QStringLiteral("Tipo"), QStringLiteral("ANALITICO")}}));
    // The year goes as a number here, while the maintenance map and the yearly sales analysis
    // further down take it as text.
    opcoes.insert(QStringLiteral("FaturamentoMensalAno"), {{QStringLiteral("Ano"), 2026}});
    opcoes.insert(QStringLiteral("RankingTotal"), marco);
    opcoes.insert(QStringLiteral("RankingFaturamento"), marco);
    // Both forms of the sales report are stored under keys that end in the form's name. The
    // analytic one is then copied to the real name for the final loop, and the synthetic one is
    // run separately just below.
    for (const char *tipo : {"Sintético", "Analítico"})
        opcoes.insert(QStringLiteral("VendasPorVendedor%1").arg(QString::fromUtf8(tipo)),
                      com({{QStringLiteral("Tipo"), QString::fromUtf8(tipo)}, {QStringLiteral("Filial"), QStringLiteral("01")},
                           {QStringLiteral("Vendedor"), QStringLiteral("001")}, {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}}}));
    opcoes.insert(QStringLiteral("VendasPorVendedor"), opcoes.value(QString::fromUtf8("VendasPorVendedorAnalítico")));
    opcoes.insert(QStringLiteral("VendedoresDaFilial"), {{QStringLiteral("Filial"), QStringLiteral("01")}});
    opcoes.insert(QStringLiteral("MapaDeManutencao"), {{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Vendedor"), QStringLiteral("001")},
                                                       {QStringLiteral("Ano"), QStringLiteral("2026")}});
    // The final loop runs one set of options per report, so the synthetic form has to be tried
    // here or its statement would go untested.
    EXPECT_NO_THROW(roda(b, QStringLiteral("VendasPorVendedor"), opcoes.value(QString::fromUtf8("VendasPorVendedorSintético"))));
    opcoes.insert(QStringLiteral("AnaliseAnualVendas"), {{QStringLiteral("Periodo"), QStringLiteral("Vendedor")}, {QStringLiteral("Filial"), QStringLiteral("01")},
                                                         {QStringLiteral("Serie"), QStringLiteral("UNI")}, {QStringLiteral("Ano"), QStringLiteral("2026")},
                                                         {QStringLiteral("CifFob"), QStringLiteral("CIF")}, {QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")},
                                                         {QStringLiteral("Base"), true}, {QStringLiteral("Vendedor"), QStringLiteral("001")}});
    // models 2 and 3 compose other statements than model 4, the one run below
    for (const char *m : {"2", "3"}) {
        SCOPED_TRACE(m);
        EXPECT_NO_THROW(roda(b, QStringLiteral("PlanilhaDosConhecimentos"), opcoes.value(QStringLiteral("PlanilhaDosConhecimentos%1").arg(QLatin1String(m)))));
    }
    const QStringList nomes = server::nomesDosRelatorios();
    // With an empty registry the loop would have nothing to do and the test would pass; this floor
    // prevents that.
    ASSERT_GE(nomes.size(), 5);
    for (const QString &n : nomes) {
        SCOPED_TRACE(n.toStdString());
        // Few tables hold rows here, so this proves that the engine accepts each composed
        // statement, not that its figures are right. The trace names the report that failed.
        EXPECT_NO_THROW(roda(b, n, opcoes.value(n)));
    }
}

// A user who may not see every branch is served his own, whatever branch he asks for; a user
// without the report's menu row gets nothing.
TEST_F(RelatoriosGerenciais, theBranchAndTheMenuRightAreTheServersToCheck)
{
    // The server from SetUp runs with the default user, and the user is fixed when the server is
    // built. It is therefore taken down and built again for a user of level 1 in branch 02. The
    // options are copied first, so banco keeps its own.
    TearDown();
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    f = std::make_unique<test::ServerFixture>(o);
    db = f->connection();
    // The new server gets just the rows this test needs: two clients and one bill in each of two
    // branches, so the number returned tells which branch was served.
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    cliente(QStringLiteral("11.111.111/0001-11"), QStringLiteral("ALFA PECAS E ACESSORIOS LTDA"));
    cliente(QStringLiteral("22.222.222/0001-22"), QStringLiteral("BETA MOVEIS S/A"));
    conhecimento({"01", "00000001", quando(10, 9)});
    conhecimento({"02", "00000005", quando(10, 10)});
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    // First without any menu right: the request is well formed, yet the answer has to be "denied".
    try {
        roda(b, QStringLiteral("ConhecimentosEmitidos"), emitidos(QStringLiteral("01")));
        ADD_FAILURE() << "a user without the menu row was served";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    // Gives profile RELG of branch 02 the menu row of this report by copying it from Menu. The row
    // is found by its form name, so the right hangs on that name and not on a number that may
    // differ between databases.
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'RELG', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M "
                            "where M.Form='Form_RelatorioConhecimentosEmitidos'"));
    // Ties the user to the profile. The identifier is looked up by login, so no fixed number is
    // assumed.
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'RELG' from USUARIO U "
                            "where U.Login='JOAO'"));
    ASSERT_FALSE(db->scalar(QStringLiteral("Select count(*) from USUARIO where Login='JOAO'")).isNull());
    // The request still asks for branch 01, but the answer is bill 5 of branch 02: the branch is
    // replaced by the user's own without an error. The same broker is served now, with no new
    // connection after the right was granted.
    EXPECT_EQ(numeros(roda(b, QStringLiteral("ConhecimentosEmitidos"), emitidos(QStringLiteral("01")))),
              QStringList{QStringLiteral("00000005")});
}

// The pages: a day over a page boundary keeps one subtotal and its heading again; "CANCELAD" counts
// in every sum; the taxable weight adds the real weight of a bill without cubed weight; a freight
// neither CIF nor FOB counts only in the total; the server's date and time on every page.
TEST_F(RelatoriosGerenciais, theBillsIssuedPagesMatchTheirGoldenGrid)
{
    // The 10th has two bills. Freight adds up to 100 CIF plus 40 CON, 140 in total, of which the
    // CON part appears under neither CIF nor FOB. The first is cancelled and has a cubed weight,
    // the second has none.
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "CANCELADO", 100, 50, 70, 1000, 2});
    conhecimento({"01", "00000002", quando(10, 23, 10), "100", "CON", "UNI", "DOCUMENTO IMPRESSO", 40, 20, 0, 300, 1, "00000044"});
    // Forty-four bills on the 11th, one per minute from 08:00 to 08:43, are enough to carry that
    // day over to a second page. They are numbered 00000100 to 00000143.
    for (int i = 0; i < 44; ++i) {
        // The bill holds a plain pointer to its number, so the bytes need an owner that outlives
        // the call.
        static QByteArray n[44];
        n[i] = QStringLiteral("%1").arg(100 + i, 8, 10, QLatin1Char('0')).toLatin1();
        conhecimento({"01", n[i].constData(), quando(11, 8, i), "100", "FOB", "UNI", "DOCUMENTO IMPRESSO", 10, 5, 0, 100, 1});
    }
    auto *tela = new TForm_RelatorioConhecimentosEmitidos(&f->broker(remote::identity::Licenca));
    ASSERT_GE(tela->ComboBox_Filial->count(), 2);
    EXPECT_EQ(tela->ComboBox_Filial->itemText(0).left(3), QStringLiteral("01 "));
    // No series is ticked yet, so the screen has to stop with a message. The single document
    // asserted further down shows that this click printed nothing.
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("É necessário escolher pelo menos uma serie"));
    // The series is found by its text, because its position in the list depends on what the
    // database holds.
    for (int i = 0; i < tela->CheckListBox_Serie->count(); ++i)
        if (tela->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            tela->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 10));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 11));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    const print::TextDocument &d = texto.documentos[0];
    EXPECT_EQ(d.settings.columns, 133);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Grafico);
    ASSERT_EQ(d.pages.size(), 2);
    QStringList linhas;
    // The marker follows each page, the last one included, so a line that moves to the other page
    // shows up as a difference from the golden file.
    for (int p = 0; p < d.pages.size(); ++p)
        linhas << print::textGrid(d.pages[p], d.settings) << QStringLiteral("==== page break ====");
    EXPECT_TRUE(test::matchesGolden(linhas, QStringLiteral("reports/tests/golden/ConhecimentosEmitidos.txt")));
    // printed again with the same choices: the rows are reused, the server not asked
    const int antes = tela->fonte().preparacoes();
    tela->BitBtn_Imprimir->click();
    // The counter of requests prepared by the source stands still while a second document is
    // added: printing again costs a layout but no query.
    EXPECT_EQ(tela->fonte().preparacoes(), antes);
    EXPECT_EQ(texto.documentos.size(), 2);
    // "Sintético": one line a day with its values
    tela->CheckBox_Sintetico->setChecked(true);
    tela->BitBtn_Imprimir->click();
    const QStringList s = pagina();
    EXPECT_TRUE(s.value(11).startsWith(QStringLiteral("CONHECIMENTOS EMITIDOS EM: 10/03/2026")));
    EXPECT_EQ(s.value(11).mid(46, 7).trimmed(), QStringLiteral("2"));
    EXPECT_TRUE(s.value(13).startsWith(QStringLiteral("CONHECIMENTOS EMITIDOS EM: 11/03/2026")));
    EXPECT_EQ(s.value(13).mid(46, 7).trimmed(), QStringLiteral("44"));
    // a cancelled set-up prints nothing
    const auto anterior = print::setTextSetupHook([](print::TextSettings &) { return false; });
    tela->CheckBox_Sintetico->setChecked(false);
    tela->BitBtn_Imprimir->click();
    print::setTextSetupHook(anterior);
    // The count stays at three: the statement twice and the summary once.
    EXPECT_EQ(texto.documentos.size(), 3);
    // nothing in the period
    tela->DateEdit_Inicial->setDate(QDate(2025, 1, 1));
    tela->DateEdit_Final->setDate(QDate(2025, 1, 2));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Sem Movimento neste Período"));
    // a number field left: zero-padded, or refused
    tela->Edit_CTRC1->setText(QStringLiteral("12"));
    // The return value tells whether the field may be left. "12" becomes 00000012 and an empty
    // field becomes eight zeros, both accepted; "12A" is refused with a message.
    EXPECT_TRUE(tela->numeroDeixado(tela->Edit_CTRC1));
    EXPECT_EQ(tela->Edit_CTRC1->text(), QStringLiteral("00000012"));
    tela->Edit_CTRC1->clear();
    EXPECT_TRUE(tela->numeroDeixado(tela->Edit_CTRC1));
    EXPECT_EQ(tela->Edit_CTRC1->text(), QStringLiteral("00000000"));
    tela->Edit_CTRC1->setText(QStringLiteral("12A"));
    EXPECT_FALSE(tela->numeroDeixado(tela->Edit_CTRC1));
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Escolha apenas números para este campo!"));
    // both number fields wrong: leaving one for the other says it once and gives the focus back,
    // rather than the two fields taking the focus from each other for ever
    tela->show();
    // Focus moves only between visible widgets of an active window, so the window is shown,
    // activated and given a turn of the event loop before the focus checks.
    tela->activateWindow();
    QApplication::setActiveWindow(tela);
    QApplication::processEvents();
    tela->Edit_CTRC1->setText(QStringLiteral("1"));
    tela->ComboBox_Filtro->setCurrentIndex(1);
    tela->Edit_CTRC2->setText(QStringLiteral("B"));
    tela->Edit_CTRC2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), tela->Edit_CTRC2);
    // Leaving the first field by focus runs the same padding that was called directly above: "1"
    // has become 00000001.
    EXPECT_EQ(tela->Edit_CTRC1->text(), QStringLiteral("00000001"));
    tela->Edit_CTRC1->setText(QStringLiteral("C"));
    // The count before the move, so that exactly one new message can be demanded.
    const qsizetype ditas = mensagens.messages.size();
    // The second field holds "B" and is being left for the first, which holds "C". The second
    // complains and takes the focus back; the first then loses it with wrong contents of its own
    // but must stay silent.
    tela->Edit_CTRC1->setFocus();
    EXPECT_EQ(mensagens.messages.size(), ditas + 1);
    EXPECT_EQ(QApplication::focusWidget(), tela->Edit_CTRC2);
    // The screen holds the broker of this test's server, so it is deleted here, before TearDown
    // removes that server.
    delete tela;
}

// The weight per destination: manifests of one number in two series count their own bills once;
// a cancelled trip counts nothing; an empty period says so.
TEST_F(RelatoriosGerenciais, theWeightPerDestinationCountsEachManifestsOwnBills)
{
    // Weights of 120.5 and 30, chosen so that a bill counted twice or left out gives a total that
    // can be told from 150.5.
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100, 120.5});
    conhecimento({"01", "00000002", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100, 30});
    viagem("00000001", "ENCERRADA", quando(15, 22, 30));
    // Two manifests with the same number 00000001 on one trip, in series VIA and VIB, with one
    // bill each. Joining by number without the series would give both bills to both manifests, and
    // 301 instead of 150.5.
    manifesto("00000001", "VIA", "000000000001");
    manifesto("00000001", "VIB", "000000000002");
    // A cancelled trip carries the first bill again. If it counted, the total would rise by 120.5
    // to 271.
    viagem("00000002", "CANCELADO", quando(15, 10));
    manifesto("00000002", "VIA", "000000000001");
    auto *tela = new TForm_PesoPorDestino(&f->broker(remote::identity::Licenca));
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    // The period is a single day and the trip left at 22:30, so the last day has to be taken whole
    // here too.
    tela->DateEdit_Inicio->setDate(QDate(2026, 3, 15));
    tela->DateEdit_Fim->setDate(QDate(2026, 3, 15));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->Edit_PesoTotal->text(), QStringLiteral("150,5"));
    tela->DateEdit_Inicio->setDate(QDate(2026, 3, 16));
    tela->DateEdit_Fim->setDate(QDate(2026, 3, 17));
    tela->BitBtn_Imprimir->click();
    // The total of the previous search has to disappear when nothing is found, or the old 150,5
    // would seem to belong to the new period.
    EXPECT_TRUE(tela->Edit_PesoTotal->text().isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há carregamento para a filia/período informado"));
    delete tela;
}

// Per origin and destination: the series given or every series; the listing by day leaves out
// the bills awaiting print, the flat ones keep them; a cancelled bill counts only its cubed weight;
// "FOB" holds every freight that is not CIF ("CON" too); no origin chosen prints nothing.
TEST_F(RelatoriosGerenciais, theBillsPerOriginAndDestinationFollowTheirType)
{
    // Bill 1 is the plain case. Bill 2 is CON, late in the evening and cancelled, so it counts
    // with its cubed 35 and not its 20. Bill 3 awaits printing, and bill 4 has another series.
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100, 50, 0, 1000, 2});
    conhecimento({"01", "00000002", quando(10, 23, 30), "100", "CON", "UNI", "CANCELADO", 40, 20, 35, 300, 1, "00000044"});
    conhecimento({"01", "00000003", quando(11, 8), "100", "FOB", "UNI", "AGUARDANDO IMPRESSAO", 10, 5, 0, 100, 1});
    conhecimento({"01", "00000004", quando(11, 9), "100", "FOB", "NF", "DOCUMENTO IMPRESSO", 7, 5, 0, 100, 1});
    auto *tela = new TForm_RelatorioConhecimentosEmitidosFilial(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela->ComboBox_Tipo->currentIndex(), 0);
    EXPECT_EQ(tela->ComboBox_Origem->currentIndex(), -1);
    // With no origin chosen the answer is the message for an empty period, and no document is
    // made.
    tela->BitBtn_Imprimir->click();
    EXPECT_TRUE(texto.documentos.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Sem Movimento neste Período"));
    // The helper writes origin 02 and destination 03 into each bill, so these are the two branches
    // to choose.
    tela->ComboBox_Origem->setCurrentIndex(tela->ComboBox_Origem->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    const int destino = tela->ComboBox_Filial->findText(QStringLiteral("03"), Qt::MatchStartsWith);
    ASSERT_GE(destino, 0) << "the demo has a branch 03";
    tela->ComboBox_Filial->setCurrentIndex(destino);
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 10));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 11));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    // This report asks for another printer model than the issued statement, which expects Grafico.
    EXPECT_EQ(texto.documentos[0].settings.printer, print::PrinterModel::Epson);
    QStringList linhas = pagina();
    EXPECT_TRUE(test::matchesGolden(linhas, QStringLiteral("reports/tests/golden/ConhecimentosEmitidosFilialPorData.txt")));
    // the flat listing by number, every series
    tela->ComboBox_Tipo->setCurrentIndex(1);
    // An empty series field stands for every series, so bill 4 of series NF comes in; the listing
    // by number also keeps bill 3, which awaits printing.
    tela->Edit_Serie->clear();
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 2);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/ConhecimentosEmitidosFilialPorCtrc.txt")));
    // the flat types go straight to the layout: a set-up that would be cancelled is not shown
    const auto anterior = print::setTextSetupHook([](print::TextSettings &) { return false; });
    // With the hook refusing, the listing by number still prints, which makes three documents.
    // Back on the first type, by day, the same hook stops the print and the count stays at three.
    tela->CheckBox_Sintetico->setChecked(true);
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(texto.documentos.size(), 3);
    tela->ComboBox_Tipo->setCurrentIndex(0);
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(texto.documentos.size(), 3);
    print::setTextSetupHook(anterior);
    delete tela;
}

// The loading frequency: a payer with two contacts of the kind on two lines with the same freight;
// a payer without a contact still listed; ordered by freight, smallest first; the asterisk of a
// CNPJ that fails its check digits.
TEST_F(RelatoriosGerenciais, theLoadingFrequencyListsEveryPayerWithItsWholeFreight)
{
    // GAMA's CNPJ is a valid one; the fixture's others fail their check digits
    cliente(QStringLiteral("11.222.333/0001-81"), QStringLiteral("GAMA LTDA"));
    // Contacts already in the database would add lines to the report, so the two inserted below
    // are the only ones.
    db->exec(QStringLiteral("Delete from CLIENTECONTATO"));
    // Two contacts of one kind for the payer of bills 1 and 3. Its freight is 100 plus 25, and
    // both lines have to show 125; summing after a join with the contacts would give 250.
    for (const char *c : {"compras@alfa.com.br", "fiscal@alfa.com.br"})
        db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values ('11.111.111/0001-11', 'E-MAIL', :C, "
                                "'MARIA DA SILVA SANTOS')"),
                 {Param{QStringLiteral("C"), QLatin1String(c)}});
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100});
    // Entered by branch 02 and moved to the payer with the valid CNPJ, who has no contact. It
    // shows that the report spans branches and still lists a payer with nobody to call.
    conhecimento({"02", "00000002", quando(11, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 50});
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjResponsavelPeloFrete='11.222.333/0001-81' where Conhecimento='00000002'"));
    conhecimento({"01", "00000003", quando(11, 10), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 25});
    auto *tela = new TForm_RelatorioClientesAciduo(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    tela->ComboBox_Contato->setCurrentIndex(tela->ComboBox_Contato->findText(QStringLiteral("E-MAIL")));
    ASSERT_GE(tela->ComboBox_Contato->currentIndex(), 0);
    // Ordered by freight, the payer with 50 comes before the one with 125.
    tela->ComboBox_Ordem->setCurrentIndex(tela->ComboBox_Ordem->findText(QStringLiteral("Frete")));
    tela->CheckBox_CnpjErrado->setChecked(true);
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 3, 10));
    // The picker's end is 00:00 of the chosen day, so the 12th is needed to cover the bills of the
    // 11th.
    tela->DateTimePicker_Fim->setDate(QDate(2026, 3, 12));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    EXPECT_EQ(texto.documentos[0].settings.columns, 156);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/FrequenciaDeCarregamento.txt")));
    // the end picker at 00:00 leaves its own day out, as the screen always did
    tela->DateTimePicker_Fim->setDate(QDate(2026, 3, 11));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(texto.documentos.size(), 2);
    // With the end moved to the 11th, the bill of that day at 09:00 falls outside, and it was the
    // only one of this payer.
    EXPECT_FALSE(pagina().join(u'\n').contains(QStringLiteral("GAMA LTDA")));
    tela->DateTimePicker_Inicio->setDate(QDate(2025, 3, 10));
    tela->DateTimePicker_Fim->setDate(QDate(2025, 3, 12));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento para o Período Informado"));
    delete tela;
}

// Shipments: a bill with three invoices on three lines, its columns once and counted once; a bill
// without invoices on one line with empty invoice columns; the trip's issue date, not the bill's.
TEST_F(RelatoriosGerenciais, theShipmentsListEveryInvoiceOfTheManifestedBills)
{
    conhecimento({"01", "00000001", quando(1, 9)});
    conhecimento({"01", "00000002", quando(1, 9)});
    // A different consignee on the second bill, so the golden page shows whether the consignee
    // column follows its own bill.
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjDestinatario='11.111.111/0001-11' where Conhecimento='00000002'"));
    // Three invoices with volumes 1, 2 and 3, weights 10, 20 and 30, and values 100.5, 201 and
    // 301.5: together 6 volumes, 60 and 603. The distinct figures show which invoice stands on
    // which line.
    for (const auto &[n, v] : {std::pair{"000101", 1}, std::pair{"000102", 2}, std::pair{"000103", 3}})
        nota("000000000001", n, v, 10.0 * v, 100.5 * v);
    viagem("00000001", "ENCERRADA", quando(15, 22, 30));
    manifesto("00000001", "VIA", "000000000001");
    // The manifest exists since the call before, so this one just adds the second bill to it.
    manifesto("00000001", "VIA", "000000000002");
    auto *tela = new TForm_RelatoriodeEmbarquesEfetuados(&f->broker(remote::identity::Licenca));
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 15));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 15));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    EXPECT_EQ(texto.documentos[0].settings.columns, 130);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/EmbarquesEfetuados.txt")));
    // The 1st is the day the bills were issued, but no trip left then. A report that filtered by
    // the bills' date would find both here.
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 1));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Sem Movimento"));
    delete tela;
}

// Freight per the payer's branch: a payer served by two branches counts under both; the bases
// of the shares hold only the printed bills, so a cancelled bill's freight can push a branch past
// 100%; a payer whose city no branch serves is left out.
TEST_F(RelatoriosGerenciais, theFreightIsSharedAmongTheBranchesThatServeThePayers)
{
    // The whole table of served cities is emptied, so the three rows inserted below alone decide
    // which branch serves whom.
    db->exec(QStringLiteral("Delete from CidadeAtendidaPelaFilial"));
    // Removes the test's own city codes first, so the inserts cannot collide with rows left by an
    // earlier run.
    db->exec(QStringLiteral("Delete from CIDADE where CodigoDaCidade in ('T00001', 'T00002', 'T00003')"));
    for (const auto &[cod, cidade] : {std::pair{"T00001", "CAMPINAS"}, std::pair{"T00002", "SANTOS"}, std::pair{"T00003", "BAURU"}})
        db->exec(QStringLiteral("Insert into CIDADE (CodigoDaCidade, Uf, Cidade) values (:C, 'SP', :N)"),
                 {Param{QStringLiteral("C"), QLatin1String(cod)}, Param{QStringLiteral("N"), QLatin1String(cidade)}});
    // The first city is served by branches 01 and 02, the second by 02 alone and the third by
    // none, which covers the three cases the report has to tell apart.
    for (const auto &[filial, cod] : {std::pair{"01", "T00001"}, std::pair{"02", "T00001"}, std::pair{"02", "T00002"}})
        db->exec(QStringLiteral("Insert into CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) values (:F, :C)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QLatin1String(cod)}});
    cliente(QStringLiteral("33.333.333/0001-33"), QStringLiteral("DELTA LTDA"));
    cliente(QStringLiteral("44.444.444/0001-44"), QStringLiteral("EPSILON LTDA"));
    // The payer's city is given by state and name while the served cities go by code, so the
    // CIDADE rows above are what connects the two.
    db->exec(QStringLiteral("Update CLIENTE set Uf='SP', Cidade='CAMPINAS' where Cnpj='11.111.111/0001-11'"));
    db->exec(QStringLiteral("Update CLIENTE set Uf='SP', Cidade='SANTOS' where Cnpj='33.333.333/0001-33'"));
    db->exec(QStringLiteral("Update CLIENTE set Uf='SP', Cidade='BAURU' where Cnpj='44.444.444/0001-44'"));
    // The five bills cover the cases: 100 for a payer two branches serve, 300 printed and 50
    // cancelled for the payer of branch 02, 999 awaiting print, and 70 for a payer no branch
    // serves. Branch 02 thus gathers 100, 300 and 50, which is 450, while its printed bills make
    // 400. The 999 belongs in no base and would stand out at once.
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100, 10});
    conhecimento({"01", "00000002", quando(10, 10), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 300, 30});
    conhecimento({"01", "00000003", quando(10, 11), "100", "CIF", "UNI", "CANCELADO", 50, 5});
    conhecimento({"01", "00000004", quando(10, 12), "100", "CIF", "UNI", "AGUARDANDO IMPRESSAO", 999, 99});
    conhecimento({"01", "00000005", quando(10, 13), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 70, 7});
    // The helper gives each bill the same payer, so bills 2, 3 and 5 are moved to theirs
    // afterwards.
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjResponsavelPeloFrete='33.333.333/0001-33' where Conhecimento in ('00000002', '00000003')"));
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjResponsavelPeloFrete='44.444.444/0001-44' where Conhecimento='00000005'"));
    auto *tela = new TForm_RelatorioFreteFilial(&f->broker(remote::identity::Licenca));
    tela->DateTimePicker_Inicial->setDate(QDate(2026, 3, 10));
    tela->DateTimePicker_Final->setDate(QDate(2026, 3, 10));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    EXPECT_EQ(texto.documentos[0].settings.columns, 97);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/FreteFilial.txt")));
    delete tela;
}

// By freight payment: every series and print state; a cancelled bill counted with "CANCELADO";
// column 112 holds CIF plus FOB ("CON" left out), 123 the whole freight; the session's branch
// heads the report whatever origin is chosen; the summary per origin and destination.
TEST_F(RelatoriosGerenciais, theBillsByFreightPaymentAndTheirRouteSummary)
{
    cliente(QStringLiteral("11.222.333/0001-81"), QStringLiteral("TRANSP DEMONSTRACAO MATRIZ"));
    // Branch 01 gets the CNPJ of the client just added, so a heading that goes from the branch to
    // its client record finds one.
    db->exec(QStringLiteral("Update FILIAL set Cnpj='11.222.333/0001-81' where Filial='01'"));
    // Freight of 100 CIF, 40 CON and 10 FOB: CIF plus FOB makes 110 and the whole 150, so the two
    // columns cannot be mistaken for each other. Code 539, series NF, the unprinted state and the
    // cancelled one are all in the list, because this report filters by none of them.
    conhecimento({"01", "00000001", quando(10, 9), "100", "CIF", "UNI", "DOCUMENTO IMPRESSO", 100, 50, 0, 1000, 2});
    conhecimento({"01", "00000002", quando(10, 23, 10), "539", "CON", "NF", "AGUARDANDO IMPRESSAO", 40, 20, 0, 300, 1});
    conhecimento({"01", "00000003", quando(11, 8), "100", "FOB", "UNI", "CANCELADO", 10, 5, 0, 100, 1});
    auto *tela = new TForm_RelatorioConhecimentosEmitidosCifFob(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela->ComboBox_FilialOrigem->currentText().left(2), QStringLiteral("01"));
    EXPECT_EQ(tela->ComboBox_FilialDestino->currentText(), QStringLiteral("TODAS"));
    // The screen starts on the session's branch 01, but the bills have origin 02, so the origin is
    // opened to all branches before printing.
    tela->ComboBox_FilialOrigem->setCurrentIndex(0);
    ASSERT_EQ(tela->ComboBox_FilialOrigem->currentText(), QStringLiteral("TODAS"));
    // The start lies after the end on purpose. The single document asserted after the valid period
    // shows that this attempt printed nothing.
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 11));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 10));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Período inválido! Corrija antes de prosseguir com o relatório"));
    tela->DateEdit_Inicial->setDate(QDate(2026, 3, 10));
    tela->DateEdit_Final->setDate(QDate(2026, 3, 11));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/ConhecimentosEmitidosCifFob.txt")));
    // the interlock: "Resumido" takes "Sintético" off and the freight choice away
    tela->CheckBox_Sintetico->click();
    // click() acts as the user does and sends the clicked signal as well, which setChecked() would
    // not.
    tela->CheckBox_Resumido->click();
    EXPECT_FALSE(tela->CheckBox_Sintetico->isChecked());
    EXPECT_FALSE(tela->ComboBox_CifFob->isEnabled());
    tela->CheckBox_Sintetico->click();
    EXPECT_FALSE(tela->CheckBox_Resumido->isChecked());
    EXPECT_TRUE(tela->ComboBox_CifFob->isEnabled());
    tela->CheckBox_Resumido->click();
    tela->BitBtn_Imprimir->click();
    // The bills exist, but no manifest does yet, and the summary is built on manifests. So the
    // period that filled the listing above is empty here.
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há movimento com os parâmetros informados"));
    // the summary: origin 01 to 02 on two trips of two plates, to 03 on one; a cancelled manifest
    // and its bills never count; the last manifest may lie outside the period
    viagem("00000001", "VIAGEM LIBERADA", quando(10, 10), "AAA1A11");
    viagem("00000002", "VIAGEM LIBERADA", quando(11, 10), "BBB2B22");
    viagem("00000003", "VIAGEM LIBERADA", quando(1, 10), "CCC3C33");
    // Destination 02 gets manifests 10 and 11 on two trips with different plates. For 03 there is
    // 12 inside the period and 90 on the trip of the 1st, outside it. Manifest 99 to 02 has the
    // highest number but is cancelled, so the last one for 02 stays 11, while for 03 it is 90.
    manifesto("00000001", "UNI", "000000000001", "00000010", "02");
    manifesto("00000002", "UNI", "000000000003", "00000011", "02");
    // Created empty because its bill is inserted further down; the link is then written by hand.
    manifesto("00000002", "UNI", nullptr, "00000012", "03");
    manifesto("00000003", "UNI", nullptr, "00000090", "03");
    manifesto("00000003", "UNI", nullptr, "00000099", "02", "CANCELADO");
    conhecimento({"01", "00000004", quando(11, 9), "100", nullptr, "UNI", "DOCUMENTO IMPRESSO", 25, 12, 0, 500, 1});
    // The freight kind is set to NULL in SQL, so the case does not depend on how a null text
    // parameter is bound.
    db->exec(QStringLiteral("Update CONHECIMENTO set CifFob=null where Conhecimento='00000004'"));
    // Loads bill 4, known by its control key 000000000004, onto manifest 12, which gives the route
    // to 03 a bill with no freight kind.
    db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                            "values ('01', '00000002', 'UNI', '00000012', '01', '000000000004')"));
    tela->Edit_Serie->clear();
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 2);
    EXPECT_EQ(texto.documentos[1].settings.columns, 80);
    EXPECT_TRUE(test::matchesGolden(pagina(), QStringLiteral("reports/tests/golden/ResumoCifFob.txt")));
    // The summary has a source of its own beside the listing's, and it too keeps its rows: a
    // second print with the same choices prepares nothing new.
    const int antes = tela->resumo().preparacoes();
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->resumo().preparacoes(), antes);
    delete tela;
}

} // namespace
