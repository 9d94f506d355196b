// The MDF-e content read from the database on each engine: the sending search row of a trip, its
// manifest, the route states in their order, the CT-e keys, totals and every observation line;
// and every statement of the sending screen runs.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "manifests/mdfe/ConsultasDoMDFe.h"
#include "manifests/mdfe/ConteudoMDFe.h"
#include "manifests/server/ServidorViagem.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Config.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// The fixture stores one complete trip of branch 77 with manifest 00000123 and three bills, then
// opens a session for that branch. The tests reach the data in two ways: client data sets go
// through daFilial and its providers, as a screen would, while conn runs SQL directly to seed
// rows, try statements and check what was really stored.
class ConteudoMDFeNoBanco : public manifests::test::ProvedoresNoBanco {
protected:
    void SetUp() override
    {
        ProvedoresNoBanco::SetUp();
        // The return keeps a skipped test from registering providers and seeding rows.
        if (IsSkipped())
            return;
        // pesquisa opens its data set by this provider's name, so it has to be in the registry.
        registry->add(manifests::server::providerDeViagem());
        daFilial = sessao(*conn, "77");

        // Several rows are there to catch a wrong join or order. The branch and the manifest give
        // their cities by name and state, not by CodigoDaCidade, so the IBGE codes can be found
        // only through those. The route orders are 2, 10 and 1: sorted as numbers they give PR,
        // GO, DF, but sorted as text DF would come before GO. The SP to RJ row must stay out of a
        // trip to MG.
        const char *const linhas[] = {
            "INSERT INTO EMPRESA (Empresa, Cnpj) VALUES ('77', '11.222.333/0001-81')",
            "INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf, RNTRC) VALUES ('77', '77', 'ORI', 'ORIGEM DO TESTE', 'SP', '123')",
            "INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade, CodigoIBGE) VALUES ('990001', 'SP', 'ORIGEM DO TESTE', '35.503.08')",
            "INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade, CodigoIBGE) VALUES ('990002', 'MG', 'DESTINO DO TESTE', '31.062.00')",
            "INSERT INTO MotoristaProprietario (CnpjCpf, Nome, IE, Uf) VALUES ('123.456.789-09', 'JOSÉ MOTORISTA', '', 'SP')",
            "INSERT INTO MotoristaProprietario (CnpjCpf, Nome, IE, Uf) VALUES ('44.555.666/0001-72', 'DONA DO CAMINHÃO', "
            "'222.333.444.555', 'PR')",
            "INSERT INTO Veiculo (Placa, Proprietario, Motorista, Uf, CapacidadeEmKg, Tara, RNTRC) VALUES ('ABC-1234', "
            "'44.555.666/0001-72', '123.456.789-09', 'SP', 12000, 7000, '99')",
            "INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, CidadeDestino, UfDestino, "
            "CodigoDoErroMDFe) VALUES ('77', '00000010', 'MDFe', '00000123', '78', 'DESTINO DO TESTE', 'MG', '000')",
            // lines stored out of their order
            "INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('77', '00000010', '002', 'SEGUNDA')",
            "INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('77', '00000010', '001', 'PRIMEIRA')",
            "INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('77', '00000010', '010', 'DÉCIMA')",
            "INSERT INTO FilialPercursoMDFe (UfOrigem, UfDestino, Ordem, UfPercurso) VALUES ('SP', 'MG', 2, 'GO')",
            "INSERT INTO FilialPercursoMDFe (UfOrigem, UfDestino, Ordem, UfPercurso) VALUES ('SP', 'MG', 10, 'DF')",
            "INSERT INTO FilialPercursoMDFe (UfOrigem, UfDestino, Ordem, UfPercurso) VALUES ('SP', 'MG', 1, 'PR')",
            "INSERT INTO FilialPercursoMDFe (UfOrigem, UfDestino, Ordem, UfPercurso) VALUES ('SP', 'RJ', 1, 'XX')",
        };
        // The issue date is bound as a parameter, which avoids depending on how each engine reads
        // a date literal. The second plate is an empty input mask, blanks around a hyphen, and so
        // not an empty string.
        conn->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, SegundaPlaca, Motorista, Proprietario, "
                                  "Emissao, Lacre) VALUES ('77', '00000010', 'ABC-1234', '   -    ', '123.456.789-09', "
                                  "'44.555.666/0001-72', :E, 'L-9')"),
                   {P("E", QDateTime(QDate(2026, 12, 17), QTime(0, 0)))});
        for (const char *sql : linhas)
            conn->exec(QString::fromUtf8(sql));
        // Weights are 100.25, 200.5 and 300.75, which add up to 601.5; values are 1000.5, 2001 and
        // 3001.5, which add up to 6003.
        for (int i = 1; i <= 3; ++i) {
            const QString controle = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
            // The single value :C fills both Controle and Conhecimento. The key is a 25-digit
            // prefix plus the counter padded to 19 digits, 44 in all.
            conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes, "
                                      "DACTE) VALUES ('77', :C, '01', '77', '78', 'UNI', :C, :P, :V, 10, 1, :D)"),
                       {P("C", controle), P("P", 100.25 * i), P("V", 1000.5 * i),
                        P("D", QStringLiteral("3514031122233300018157001%1").arg(i, 19, 10, QLatin1Char('0')))});
            // Weight and value are 1 on each link row, so totals wrongly taken from this table
            // would come to 3 and be noticed.
            conn->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                      "FilialLancamento, Controle, Peso, ValorDaNota, Volumes) VALUES ('77', '00000010', "
                                      "'MDFe', '00000123', '77', :C, 1, 1, 1)"),
                       {P("C", controle)});
        }
    }

    // The search row of manifest 00000123, as the sending screen opens it.
    void pesquisa(ClientDataSet &viagem)
    {
        // EnvioMDFe is the shared part of the search and EnvioPorManifesto the condition added to
        // its end, so the parameters must cover both pieces. Everything is set before open, which
        // runs the statement.
        viagem.setRemoteServer(daFilial.get());
        viagem.setProviderName(QLatin1String(manifests::server::ProviderViagem));
        viagem.setCommandText(QString::fromUtf8(manifests::consulta::EnvioMDFe) +
                              QString::fromUtf8(manifests::consulta::EnvioPorManifesto));
        for (const auto &[nome, valor] : {std::pair{"Sped1", "Ambos"}, {"Sped2", "MDF-e"}, {"Filial", "77"}, {"Serie", "MDFe"},
                                          {"Manifesto", "00000123"}})
            viagem.setParam(QLatin1String(nome), QLatin1String(valor));
        viagem.open();
    }

    // Owned by the fixture and lent to the data sets as a plain pointer. Those are locals of the
    // tests, so they are gone before the session is.
    std::unique_ptr<db::ProviderSession> daFilial;
};

TEST_F(ConteudoMDFeNoBanco, theRecordComesFromTheSearchRowAndTheManifestsReads)
{
    ClientDataSet viagem;
    pesquisa(viagem);
    ASSERT_EQ(viagem.recordCount(), 1);
    // The manifests arrive nested in a field of the trip row, so the trip must be open and on its
    // row before they can be reached.
    ClientDataSet *manifesto = viagem.fieldByName(QStringLiteral("SQLDataSet_ViagemManifesto"))->nestedDataSet();
    // The nested set may already be open, and it is opened here only if it is not.
    if (!manifesto->active())
        manifesto->open();
    ASSERT_EQ(manifesto->recordCount(), 1);

    // The company name has to come from this configuration, as the seeded EMPRESA row holds none.
    shell::TConfig config;
    config.Uf = QStringLiteral("SP");
    config.RazaoSocial = QStringLiteral("TRANSPORTES DO TESTE");
    // The date is handed in rather than read from a clock, so DataDoServidor can be compared
    // exactly.
    const QDateTime hoje(QDate(2026, 12, 18), QTime(0, 0));
    const manifests::mdfe::DadosDoMDFe d = manifests::mdfe::leDadosDoMDFe(daFilial.get(), viagem, *manifesto, config, hoje);

    EXPECT_EQ(d.RazaoSocial, QStringLiteral("TRANSPORTES DO TESTE"));
    // Text fields are trimmed because fixed-width columns may come back padded with blanks.
    EXPECT_EQ(d.Manifesto.trimmed(), QStringLiteral("00000123"));
    EXPECT_EQ(d.NumeroDaViagem.trimmed(), QStringLiteral("00000010"));
    // The city codes keep the dots they are stored with; this read does not reduce them to digits.
    EXPECT_EQ(d.CodigoIBGE.trimmed(), QStringLiteral("35.503.08"));
    EXPECT_EQ(d.IBGEDestino.trimmed(), QStringLiteral("31.062.00"));
    EXPECT_EQ(d.CidadeDestino.trimmed(), QStringLiteral("DESTINO DO TESTE"));
    EXPECT_EQ(d.UfDestino.trimmed(), QStringLiteral("MG"));
    EXPECT_EQ(d.NomeDoMotorista.trimmed(), QString::fromUtf8("JOSÉ MOTORISTA"));
    EXPECT_EQ(d.NomeDoProprietario.trimmed(), QString::fromUtf8("DONA DO CAMINHÃO"));
    EXPECT_EQ(d.IEProprietario.trimmed(), QStringLiteral("222.333.444.555"));
    EXPECT_EQ(d.UfProprietario.trimmed(), QStringLiteral("PR"));
    EXPECT_EQ(d.UfVeiculo.trimmed(), QStringLiteral("SP"));
    EXPECT_DOUBLE_EQ(d.CapacidadeEmKg, 12000);
    // The copy is needed because remove changes the string in place and d is const. Without the
    // hyphen the stored mask is just blanks, which counts as no second plate.
    EXPECT_TRUE(QString(d.SegundaPlaca).remove(QLatin1Char('-')).trimmed().isEmpty());
    EXPECT_EQ(d.Lacre.trimmed(), QStringLiteral("L-9"));
    EXPECT_EQ(d.Percurso, (QStringList{QStringLiteral("PR"), QStringLiteral("GO"), QStringLiteral("DF")}));
    // The count is asserted first because at(2) needs three keys. The third key ends in 3, so the
    // keys must follow the order of the bills.
    ASSERT_EQ(d.ChavesCTe.size(), 3);
    EXPECT_EQ(d.ChavesCTe.at(2).trimmed(), QStringLiteral("35140311222333000181570010000000000000000003"));
    EXPECT_EQ(d.QuantidadeDeCTe, 3);
    // These are the sums of the bills' own figures, not of the 1s stored on the link rows.
    EXPECT_DOUBLE_EQ(d.ValorDaNota, 6003);
    EXPECT_DOUBLE_EQ(d.Peso, 601.5);
    QStringList linhas;
    for (const QString &l : d.Observacoes)
        linhas << l.trimmed();
    // Stored as 002, 001, 010, the lines must come back by line number; the zero padding makes
    // text order and numeric order agree.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA"), QString::fromUtf8("DÉCIMA")}));
    EXPECT_EQ(d.DataDoServidor, hoje);

    // A pair of states with no route rows sends none.
    manifesto->edit();
    // The change stays in the client's row, since no update is applied and the database still says
    // MG. An empty route therefore shows that the destination state is taken from the data set
    // passed in.
    manifesto->fieldByName(QStringLiteral("UfDestino"))->setValue(QStringLiteral("BA"));
    manifesto->post();
    EXPECT_TRUE(manifests::mdfe::leDadosDoMDFe(daFilial.get(), viagem, *manifesto, config, hoje).Percurso.isEmpty());
}

TEST_F(ConteudoMDFeNoBanco, everySendingStatementRuns)
{
    namespace q = manifests::consulta;
    const QString busca = QString::fromUtf8(q::EnvioMDFe);
    const QString consultas[] = {
        busca + QString::fromUtf8(q::EnvioPorManifesto), busca + QString::fromUtf8(q::EnvioAguardando),
        busca + QString::fromUtf8(q::EnvioPorEmissao), busca + QString::fromUtf8(q::EnvioRejeitados),
        busca + QString::fromUtf8(q::EnvioPorViagem), QString::fromUtf8(q::TotalGeralDoManifesto),
        QString::fromUtf8(q::ChavesDosCTeDoManifesto), QString::fromUtf8(q::QuantidadeDeCTeDoManifesto),
        QString::fromUtf8(q::ObservacoesDoMDFe), QString::fromUtf8(q::PercursoDoMDFe), QString::fromUtf8(q::StatusDoMDFe)};
    // One pool of values serves all the statements. The trip's issue date, 17 December, lies
    // between Inicio and Fim, and the manifest's stored error code is the 000 bound here.
    const data::Params valores{
        P("Sped1", "Ambos"), P("Sped2", "MDF-e"), P("Filial", "77"), P("Serie", "MDFe"), P("Manifesto", "00000123"),
        P("NumeroDaViagem", "00000010"), P("CodigoDoErroMDFe", "000"), P("Inicio", QDateTime(QDate(2026, 12, 1), QTime(0, 0))),
        P("Fim", QDateTime(QDate(2026, 12, 31), QTime(23, 59))), P("Rejeicao1", "200"), P("Rejeicao2", "700"),
        P("UfOrigem", "SP"), P("UfDestino", "MG"), P("CodigoDoErro", "100"), P("Sped", "MDF-e")};
    for (const QString &texto : consultas) {
        data::Params usados;
        // Each statement gets just the parameters it names. The word boundary matters because some
        // names begin others: without it CodigoDoErro would also be picked for a text that has
        // only :CodigoDoErroMDFe.
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // Declared outside the macro so the rows can be counted afterwards. The search with the
        // Rejeicao parameters is left out of that count, as the seeded code is 000 while 200 and
        // 700 are bound; it just has to run.
        data::DataPacket pk;
        EXPECT_NO_THROW(pk = conn->query(texto, usados)) << texto.toStdString();
        // Every search mode finds the one manifest waiting in December.
        if (texto.startsWith(busca) && !texto.contains(QStringLiteral("Rejeicao")))
            EXPECT_EQ(pk.rows.size(), 1) << texto.toStdString();
    }
}

// The route states are installation data: clients read them, no delta of theirs writes them.
TEST_F(ConteudoMDFeNoBanco, clientsReadTheRouteButNeverWriteIt)
{
    ClientDataSet g;
    manifests::test::abrePeloGenerico(g, daFilial.get(),
                                      QStringLiteral("Select * from FilialPercursoMDFe where UfOrigem='SP' order by UfDestino, Ordem"),
                                      recusas);
    // Three routes to MG and one to RJ. The count relies on the schema bringing no SP routes of
    // its own.
    ASSERT_EQ(g.recordCount(), 4);
    // Two pending changes are built, an update of an existing row and an insert of a new one, so
    // that both kinds of write are tried.
    g.edit();
    g.fieldByName(QStringLiteral("UfPercurso"))->setValue(QStringLiteral("AM"));
    g.post();
    g.append();
    for (const auto &[campo, valor] : {std::pair{"UfOrigem", "SP"}, {"UfDestino", "BA"}, {"Ordem", "1"}, {"UfPercurso", "MG"}})
        g.fieldByName(QLatin1String(campo))->setValue(QLatin1String(valor));
    g.post();
    // With -1 the first refusal does not end the run: both changes are tried and both are counted
    // as errors. Stopping at the first would give 1.
    EXPECT_EQ(g.applyUpdates(-1), 2);
    EXPECT_EQ(recusas.size(), 2);
    // Read straight from the database, since the client's copy still holds its edits. AM would
    // reveal the update and BA the insert.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM FilialPercursoMDFe WHERE UfPercurso='AM' OR UfDestino='BA'")).toInt(), 0);
}

} // namespace
