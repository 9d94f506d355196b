// The partner manifest exchange between two installations, each an in-process server on its
// own database (SQLite here, PostgreSQL in the twin): a trip exported by one through
// DataSetProvider_VXML, written to the XML file and read back, is received by the other with
// ReceberManifestoXMLNovo over the wire.
#include "appserver/db/Database.h"
#include "manifests/ArquivoDeManifesto.h"
#include "manifests/ConsultasDaTroca.h"
#include "manifests/server/TrocaComParceiros.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

using namespace cv;

namespace {

using data::DataPacket;
using data::Param;

// Builds a parameterised INSERT from column and value pairs. The column name doubles as the
// parameter name, so a column may appear once per call.
void insere(db::Connection &c, const char *tabela, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    QStringList colunas, marcas;
    data::Params p;
    for (const auto &[coluna, valor] : valores) {
        colunas.append(QLatin1String(coluna));
        marcas.append(u':' + QLatin1String(coluna));
        data::FieldType t = data::FieldType::String;
        // The parameter type follows the C++ type of the value: 12000.0 goes as Float, 3 as
        // Integer, a QDateTime as DateTime, and whatever else as String. A decimal column
        // therefore needs a literal with a decimal point to be bound as Float.
        if (valor.metaType().id() == QMetaType::Double)
            t = data::FieldType::Float;
        else if (valor.metaType().id() == QMetaType::Int)
            t = data::FieldType::Integer;
        else if (valor.metaType().id() == QMetaType::QDateTime)
            t = data::FieldType::DateTime;
        p.append(Param{QLatin1String(coluna), valor, t});
    }
    c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tabela), colunas.join(u','), marcas.join(u',')), p);
}

// Gives a moment in December 2026 at half past the hour, in UTC: quando(16) is the 16th at 00:30
// and quando(15, 9) is the 15th at 09:30. The fixed zone keeps the value independent of the
// machine that runs the test.
QDateTime quando(int dia, int hora = 0) { return QDateTime(QDate(2026, 12, dia), QTime(hora, 30), Qt::UTC); }

// Stores one bill of branch 07 together with a row in each of its five child tables, so those
// levels of the exported trip have something to carry and compare.
void conhecimento(db::Connection &c, const char *controle, const char *remetente, const char *destinatario)
{
    // Conhecimento takes the last eight digits of the control: 990000000001 gives 00000001. The
    // user ANA differs from the receiving session's MASTER, which lets a test tell whose name was
    // kept.
    insere(c, "CONHECIMENTO",
           {{"FilialLancamento", "07"}, {"Controle", controle}, {"Servico", "01"}, {"FilialOrigem", "07"}, {"FilialDestino", "02"},
            {"SerieDoConhecimento", "UNI"}, {"Conhecimento", QString::fromLatin1(controle).right(8)},
            {"CnpjRemetente", remetente}, {"CnpjDestinatario", destinatario}, {"CnpjResponsavelPeloFrete", remetente},
            {"CifFob", "CIF"}, {"Natureza", "MOVEIS"}, {"Volumes", 4}, {"Peso", 120.5}, {"ValorDaNota", 3500.75},
            {"FreteTotal", 410.2}, {"DataDeEmissao", quando(15, 9)}, {"Usuario", "ANA"}});
    insere(c, "ConhecimentoNotaFiscal",
           {{"FilialLancamento", "07"}, {"Controle", controle}, {"Cnpj", remetente}, {"NotaFiscal", "000123"}, {"SerieDaNota", "1"},
            {"Servico", "01"}, {"Volumes", 4}, {"Peso", 120.5}, {"ValorDaNota", 3500.75}, {"Conteudo", "CADEIRAS"}});
    insere(c, "ConhecimentoLocalDeEntrega", {{"FilialLancamento", "07"}, {"Controle", controle}, {"Endereco", "RUA DO PORTO"},
                                             {"Cidade", "CAMPINAS"}, {"Uf", "SP"}});
    // The quotes and the ampersand have to survive the XML file, where they need escaping.
    insere(c, "ConhecimentoLocalDeSaida", {{"FilialLancamento", "07"}, {"Controle", controle}, {"Cnpj", remetente},
                                           {"Endereco", "AV. \"BRASIL\" & CIA"}, {"Uf", "SP"}});
    // Accented letters check the text encoding on the way out to the file and back.
    insere(c, "ConhecimentoObservacao",
           {{"FilialLancamento", "07"}, {"Controle", controle}, {"Linha", "001"}, {"Observacao", "FRÁGIL: NÃO EMPILHAR"}});
    // No Sequencia is given, as the two databases may number this row differently. semSequencia()
    // blanks that column before the trips are compared.
    insere(c, "ConhecimentoHistoricoNova", {{"FilialLancamento", "07"}, {"Controle", controle}, {"Historico", "EMITIDO"}});
}

// A trip of the partner's branch 07 with two manifests to branch 02, a bill on each, the parties, their
// cities, the vehicle, its owner and driver.
void semeiaViagem(db::Connection &c)
{
    // One city has a rate and the other has none, so both a filled and a null column make the
    // journey.
    insere(c, "CIDADE", {{"CodigoDaCidade", "T00001"}, {"Uf", "SP"}, {"Cidade", "CIDADE DE TESTE"}, {"AliquotaDeIss", 2.5}});
    insere(c, "CIDADE", {{"CodigoDaCidade", "T00002"}, {"Uf", "MG"}, {"Cidade", "OUTRA CIDADE"}});
    insere(c, "CLIENTE", {{"Cnpj", "11.111.111/0001-11"}, {"RazaoSocial", "REMETENTE DE TESTE"}, {"CodigoDaCidade", "T00001"},
                          {"Uf", "SP"}, {"Prazo", 30}});
    // The name says "NA ORIGEM" so that it cannot be confused with the local client of the same
    // Cnpj that another test stores at the destination.
    insere(c, "CLIENTE", {{"Cnpj", "22.222.222/0001-22"}, {"RazaoSocial", "DESTINATARIO NA ORIGEM"}, {"CodigoDaCidade", "T00002"}});
    // Dependentes is the column that the test of an altered file layout tampers with.
    insere(c, "MotoristaProprietario", {{"CnpjCpf", "123.456.789-00"}, {"Nome", "JOSE MOTORISTA"}, {"Dependentes", 2}});
    insere(c, "MotoristaProprietario", {{"CnpjCpf", "98.765.432/0001-00"}, {"Nome", "FROTA DONA"}});
    // SenhaWap is filled on purpose: a test searches the exported file for this value and must not
    // find it.
    insere(c, "Veiculo", {{"Placa", "TST1A23"}, {"Motorista", "123.456.789-00"}, {"Proprietario", "98.765.432/0001-00"},
                          {"SenhaWap", "SEGREDO"}, {"CapacidadeEmKg", 12000.0}, {"QuatidadeDeEixos", 3}});
    conhecimento(c, "990000000001", "11.111.111/0001-11", "22.222.222/0001-22");
    conhecimento(c, "990000000002", "11.111.111/0001-11", "22.222.222/0001-22");
    // The parties, the vehicle and the bills are stored before the trip whose rows refer to them.
    insere(c, "Viagem", {{"Filial", "07"}, {"NumeroDaViagem", "00000777"}, {"Placa", "TST1A23"}, {"Motorista", "123.456.789-00"},
                         {"Proprietario", "98.765.432/0001-00"}, {"Emissao", quando(16)}, {"Situacao", "VIAGEM LIBERADA"},
                         {"HoraSaida", "08:00"}, {"Lacre", "L-77"}});
    insere(c, "ViagemObservacao", {{"Filial", "07"}, {"NumeroDaViagem", "00000777"}, {"Linha", "001"}, {"Observacao", "ESCOLTA"}});
    const char *manifestos[] = {"00000888", "00000889"};
    // Pairs by position: manifest 00000888 holds bill 990000000001, and 00000889 holds
    // 990000000002. The tests rely on this pairing when they order by control or by manifest.
    for (int i = 0; i < 2; ++i) {
        // ManifestoExportado starts as NAO, the state from which the marking test and the filtered
        // export list begin.
        insere(c, "ViagemManifesto", {{"Filial", "07"}, {"NumeroDaViagem", "00000777"}, {"Serie", "MAN"}, {"Manifesto", manifestos[i]},
                                      {"FilialDestino", "02"}, {"Situacao", "MANIFESTO LIBERADO"}, {"Emissao", quando(16)},
                                      {"PesoReal", 120.5}, {"ManifestoExportado", "NAO"}});
        const char *controle = i == 0 ? "990000000001" : "990000000002";
        insere(c, "ViagemManifestoConhecimento", {{"Filial", "07"}, {"NumeroDaViagem", "00000777"}, {"Serie", "MAN"},
                                                  {"Manifesto", manifestos[i]}, {"FilialLancamento", "07"}, {"Controle", controle}});
        // At the origin the bill is already boarded on its manifest. The destination is expected
        // to show the same state and number once the trip is received.
        insere(c, "ConhecimentoAEmbarcar", {{"FilialAtual", "07"}, {"FilialLancamento", "07"}, {"Controle", controle},
                                            {"FilialOrigem", "07"}, {"FilialDestino", "02"}, {"Situacao", "EM VIAGEM"},
                                            {"Filial", "07"}, {"Serie", "MAN"}, {"Numero", manifestos[i]}});
    }
}

// The history's sequence is each installation's own number, and the trip's rows carry the user who
// stored them there.
void semSequencia(DataPacket &p)
{
    // Blanks these two columns in a packet and, by recursion, in the packets nested in its rows,
    // so that two trips can be compared for equality on everything else.
    for (int i = 0; i < p.fields.size(); ++i) {
        if (p.fields[i].type != data::FieldType::Nested) {
            // Names are compared without regard to case. Usuario is blanked at every level, bills
            // included, so a test that cares about it has to check it separately.
            if (p.fields[i].name.compare(QLatin1String("Sequencia"), Qt::CaseInsensitive) == 0
                || p.fields[i].name.compare(QLatin1String("Usuario"), Qt::CaseInsensitive) == 0)
                for (auto &r : p.rows)
                    r[i] = QVariant();
            continue;
        }
        if (p.fields[i].nestedFields) {
            DataPacket so{*p.fields[i].nestedFields, {}};
            semSequencia(so);
        }
        for (auto &r : p.rows) {
            // value() gives a copy of the nested packet, so the blanked copy must be written back
            // into the row or the change would be lost.
            DataPacket d = r[i].value<DataPacket>();
            semSequencia(d);
            r[i] = QVariant::fromValue(d);
        }
    }
}

// Holds two installations side by side. The origin lives for the whole test and carries the seeded
// trip, while the destination can be replaced by a fresh one. Data moves from viagemDe() through
// the XML in arquivo() to recebe(), and the tests inspect the destination's tables afterwards.
class TrocaComParceiros : public ::testing::Test {
protected:
    void SetUp() override
    {
        origem = std::make_unique<test::ServerFixture>(bancoOrigem.opcoes);
        novoDestino();
        // The trip goes into the origin alone, so whatever of it is found at the destination came
        // through the exchange or was put there by the test.
        semeiaViagem(*origem->connection());
    }

    void TearDown() override
    {
        // The server goes before the database it was opened on.
        destino.reset();
        bancoDestino.reset();
    }

    // Replaces the receiving installation with a newly created one, discarding what earlier steps
    // stored there. Rows a test needs beforehand, access rights included, have to be inserted
    // after this call.
    void novoDestino(const std::optional<appserver::UserIdentity> &usuario = {})
    {
        destino.reset();
        // Dropped before the next line because make_unique would otherwise build the new database,
        // under the same name, while the old one still existed.
        bancoDestino.reset();
        bancoDestino = std::make_unique<test::BancoDoTeste>("troca_destino");
        // The user has to be in the options before the server is built from them on the next line.
        if (usuario)
            bancoDestino->opcoes.user = *usuario;
        destino = std::make_unique<test::ServerFixture>(bancoDestino->opcoes);
    }

    // Reads a trip with its nested levels through the export provider. It accepts either server,
    // so the stored trip and the received one are read by the same path before being compared.
    static DataPacket viagemDe(test::ServerFixture &f, const char *filial = "07", const char *numero = "00000777")
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f.broker(remote::identity::OperacionalCadastro));
        ds.setProviderName(QLatin1String(manifests::server::ProviderVXML));
        // The defaults pick the seeded trip, 07-00000777. Branch and number are both part of the
        // filter.
        ds.setCommandText(QStringLiteral("Select * from VIAGEM where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem"));
        ds.setParam("Filial", QLatin1String(filial));
        ds.setParam("NumeroDaViagem", QLatin1String(numero));
        ds.open();
        return ds.data();
    }

    // The file as the partner loads it.
    DataPacket arquivo() { return data::readDataPacketXml(data::writeDataPacketXml(viagemDe(*origem))); }

    // Sends the trip to the destination as the client would, with branch 02, the manifests' own
    // destination, as the default receiver. Success is a true result and a refusal is thrown as a
    // RemoteError.
    QVariant recebe(const DataPacket &viagem, const char *filialQueRecebe = "02")
    {
        remote::Args args;
        // The argument list comes from the client-side function, so its order is tested together
        // with the server method that reads it.
        for (const QVariant &v : manifests::argumentosDoRecebimento(viagem, QStringLiteral("01"), QLatin1String(filialQueRecebe)))
            args.append(remote::Arg(v));
        return destino->broker(remote::identity::OperacionalCadastro).appServer().call(QStringLiteral("ReceberManifestoXMLNovo"), args);
    }

    int conta(test::ServerFixture &f, const QString &sql) { return f.connection()->scalar(sql).toInt(); }

    // Adds up the rows of the seeded trip over eight tables. On a fresh destination the sum is 0,
    // and a complete receipt gives 13: one trip, two each of manifests, manifest bills, bills,
    // invoices and boarding rows, one sender and one vehicle.
    int linhasDaViagemNoDestino()
    {
        int n = 0;
        // These filters follow the seeded keys. A bill stored under another branch would not be
        // counted, so tests that change the branch count those separately.
        for (const char *sql : {"Select Count(*) from Viagem where NumeroDaViagem='00000777'",
                                "Select Count(*) from ViagemManifesto where NumeroDaViagem='00000777'",
                                "Select Count(*) from ViagemManifestoConhecimento where NumeroDaViagem='00000777'",
                                "Select Count(*) from CONHECIMENTO where FilialLancamento='07'",
                                "Select Count(*) from ConhecimentoNotaFiscal where FilialLancamento='07'",
                                "Select Count(*) from ConhecimentoAEmbarcar where FilialLancamento='07'",
                                "Select Count(*) from CLIENTE where Cnpj like '11.111%'",
                                "Select Count(*) from Veiculo where Placa='TST1A23'"})
            n += conta(*destino, QLatin1String(sql));
        return n;
    }

    // Declared ahead of the servers, and members are destroyed in reverse order, so the origin's
    // server is gone before its database.
    test::BancoDoTeste bancoOrigem{"troca_origem"};
    std::unique_ptr<test::BancoDoTeste> bancoDestino;
    std::unique_ptr<test::ServerFixture> origem, destino;
};

} // namespace

TEST_F(TrocaComParceiros, theReceivedTripIsTheExportedOneAtEveryLevel)
{
    const DataPacket lido = arquivo();
    // An empty name means that no column is missing, so the file read back has the complete
    // layout.
    EXPECT_EQ(manifests::colunaQueFaltaNoArquivo(lido), QString());
    EXPECT_TRUE(recebe(lido).toBool());

    // Both trips are read through the export provider, and the user columns are checked straight
    // from the tables before the packets are blanked.
    DataPacket la = viagemDe(*origem), aqui = viagemDe(*destino);
    // the receiving session's user on the trip's rows, the origin's on the bills
    auto texto = [&](const char *sql) { return destino->connection()->scalar(QLatin1String(sql)).toString().trimmed(); };
    EXPECT_EQ(texto("Select Usuario from Viagem where NumeroDaViagem='00000777'"), QStringLiteral("MASTER"));
    EXPECT_EQ(texto("Select Usuario from ViagemManifesto where Manifesto='00000889'"), QStringLiteral("MASTER"));
    EXPECT_EQ(texto("Select Usuario from ViagemManifestoConhecimento where Manifesto='00000889'"), QStringLiteral("MASTER"));
    EXPECT_EQ(texto("Select Usuario from CONHECIMENTO where Controle='990000000001'"), QStringLiteral("ANA"));
    semSequencia(la);
    semSequencia(aqui);
    // Compares the whole packets, layout and rows at all depths. On failure the first 3000
    // characters of the received trip are printed.
    EXPECT_TRUE(la == aqui) << data::writeDataPacketXml(aqui).left(3000).toStdString();
    // Equality alone would also hold for two trips lacking the same rows, so these counts confirm
    // that the levels are filled.
    const DataPacket manifestos = manifests::linhasDoNivel(aqui, QStringLiteral("SQLDataSet_VMXML"));
    EXPECT_EQ(manifestos.rows.size(), 2);
    EXPECT_EQ(manifests::linhasDoNivel(aqui, QStringLiteral("SQLDataSet_CnhNotaFiscalXML")).rows.size(), 2);
    EXPECT_EQ(manifests::linhasDoNivel(aqui, QStringLiteral("SQLDataSet_CnhHstXML")).rows.size(), 2);
    // Both bills have the same sender and city, yet the level has two rows, because the city is
    // nested under each bill and not listed once for the trip.
    EXPECT_EQ(manifests::linhasDoNivel(aqui, QStringLiteral("SQLDataSet_CidadeRemXML")).rows.size(), 2);

    // each bill travels on its manifest at the partner
    const auto embarque = destino->connection()->query(
        QStringLiteral("Select Situacao, Filial, Serie, Numero from ConhecimentoAEmbarcar where FilialLancamento='07' Order By Controle"));
    // Ordering by control puts bill 990000000001 first, so the rows must show manifest 00000888
    // and then 00000889.
    ASSERT_EQ(embarque.rows.size(), 2);
    EXPECT_EQ(embarque.rows[0][0].toString(), QStringLiteral("EM VIAGEM"));
    EXPECT_EQ(embarque.rows[0][3].toString().trimmed(), QStringLiteral("00000888"));
    EXPECT_EQ(embarque.rows[1][3].toString().trimmed(), QStringLiteral("00000889"));
}

TEST_F(TrocaComParceiros, theVehiclesWapPasswordNeverTravels)
{
    const QByteArray xml = data::writeDataPacketXml(viagemDe(*origem));
    // The value must be absent while the column is still described in the file, so the password is
    // withheld without changing the layout the receiver expects.
    EXPECT_FALSE(xml.contains("SEGREDO"));
    EXPECT_TRUE(xml.contains("attrname=\"SenhaWap\""));
    EXPECT_TRUE(recebe(data::readDataPacketXml(xml)).toBool());
    // The vehicle itself is created at the destination, with a null password.
    EXPECT_TRUE(destino->connection()->scalar(QStringLiteral("Select SenhaWap from Veiculo where Placa='TST1A23'")).isNull());
}

TEST_F(TrocaComParceiros, localRegistersAreNeverOverwritten)
{
    // These two keys also exist in the file with other contents: the client as DESTINATARIO NA
    // ORIGEM and the city as CIDADE DE TESTE. The local names must still be there after the
    // receipt.
    insere(*destino->connection(), "CLIENTE", {{"Cnpj", "22.222.222/0001-22"}, {"RazaoSocial", "DESTINATARIO LOCAL"}});
    insere(*destino->connection(), "CIDADE", {{"CodigoDaCidade", "T00001"}, {"Uf", "SP"}, {"Cidade", "NOME LOCAL"}});
    EXPECT_TRUE(recebe(arquivo()).toBool());
    EXPECT_EQ(destino->connection()->scalar(QStringLiteral("Select RazaoSocial from CLIENTE where Cnpj='22.222.222/0001-22'")).toString(),
              QStringLiteral("DESTINATARIO LOCAL"));
    EXPECT_EQ(destino->connection()->scalar(QStringLiteral("Select Cidade from CIDADE where CodigoDaCidade='T00001'")).toString(),
              QStringLiteral("NOME LOCAL"));
    // the missing ones came
    EXPECT_EQ(destino->connection()->scalar(QStringLiteral("Select RazaoSocial from CLIENTE where Cnpj='11.111.111/0001-11'")).toString(),
              QStringLiteral("REMETENTE DE TESTE"));
}

TEST_F(TrocaComParceiros, receivingTwiceOrOverALocalKeyChangesNothingAndNamesTheKey)
{
    // `antes` prepares the conflict at the destination, and a null one means that the trip is
    // received once beforehand. `mensagem` is the part of the refusal that must identify the key.
    struct Caso {
        const char *nome;
        std::function<void(db::Connection &)> antes;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"received before", nullptr, "já foi recebida"},
        {"another local bill",
         [](db::Connection &c) {
             // The clash is with the second bill of the trip. The first bill and its manifest are
             // free, so storing them before noticing the conflict would show in the row count.
             insere(c, "CONHECIMENTO", {{"FilialLancamento", "07"}, {"Controle", "990000000002"}, {"Servico", "01"},
                                        {"FilialOrigem", "07"}, {"FilialDestino", "02"}, {"SerieDoConhecimento", "UNI"},
                                        {"Conhecimento", "LOCAL"}});
         },
         "Conhecimento 07-990000000002"},
        {"another local trip",
         [](db::Connection &c) { insere(c, "Viagem", {{"Filial", "07"}, {"NumeroDaViagem", "00000777"}, {"Placa", "LOC0001"}}); },
         "Viagem 07-00000777 já existe"},
        {"another local manifest",
         [](db::Connection &c) {
             // The manifest key is taken by a different trip, 00000100, so the incoming trip
             // number is free and the conflict lies in the manifest alone.
             insere(c, "Viagem", {{"Filial", "07"}, {"NumeroDaViagem", "00000100"}});
             insere(c, "ViagemManifesto", {{"Filial", "07"}, {"NumeroDaViagem", "00000100"}, {"Serie", "MAN"}, {"Manifesto", "00000889"}});
         },
         "Manifesto 07-00000889"},
    };
    // One file serves the four cases, as recebe() takes the packet by const reference.
    const DataPacket lido = arquivo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a new destination, so a conflict prepared for one cannot cause the
        // refusal of the next.
        novoDestino();
        if (c.antes)
            c.antes(*destino->connection());
        else
            ASSERT_TRUE(recebe(lido).toBool());
        // Counted after the conflict is in place, since the conflicting rows may match the
        // filters: 13 after a first receipt, 1 for the local bill or the local trip, and 0 for the
        // local manifest.
        const int antes = linhasDaViagemNoDestino();
        try {
            recebe(lido);
            ADD_FAILURE() << "received";
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mensagem))) << e.message().toStdString();
        }
        // An unchanged sum shows that the refused trip added no rows to the counted tables.
        EXPECT_EQ(linhasDaViagemNoDestino(), antes);
    }
}

TEST_F(TrocaComParceiros, aFileWithoutAColumnOfTheExchangeOrAnUnknownBranchIsRefusedWhole)
{
    DataPacket lido = arquivo();
    // The file is intact here and just the receiving branch is unknown, so the refusal comes from
    // that argument.
    EXPECT_THROW(recebe(lido, "99"), data::RemoteError);
    // the driver level without its small-integer column
    DataPacket semColuna = lido;
    // Walks down the layout from the trip to its vehicle level and then to the driver level, which
    // is taken to be the last field of the vehicle. A field added after it would break this
    // lookup.
    auto &veiculo = *semColuna.fields[semColuna.indexOf(QStringLiteral("SQLDataSet_VVXML"))].nestedFields;
    auto &motorista = *veiculo[int(veiculo.size()) - 1].nestedFields;
    // The column keeps its name and place, and its declared size alone is changed. The refusal
    // must still point to it by name.
    for (auto &f : motorista)
        if (f.name == QLatin1String("Dependentes"))
            f.size = 0;
    try {
        recebe(semColuna);
        ADD_FAILURE() << "received";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Dependentes"))) << e.message().toStdString();
    }
    // Checked once for both attempts: neither the unknown branch nor the altered layout may leave
    // a row.
    EXPECT_EQ(linhasDaViagemNoDestino(), 0);
}

namespace {

// `coluna` set to `valor` in every row of the level `nivel` ("" for the trip), at any depth.
void poeNoNivel(DataPacket &p, const QString &nivel, const char *coluna, const QVariant &valor, bool aqui)
{
    // `aqui` says whether this packet is the level to change. For the trip itself the caller
    // passes true, and deeper down it is set by comparing the nested field's name with `nivel`. A
    // column not found gives -1 and the level is left unchanged.
    const int c = p.indexOf(QLatin1String(coluna));
    for (auto &r : p.rows) {
        if (aqui && c >= 0)
            r[c] = valor;
        for (int i = 0; i < p.fields.size(); ++i)
            if (p.fields[i].type == data::FieldType::Nested) {
                // The nested packet is a copy, so it is stored back into the row after the
                // recursive call has changed it.
                DataPacket d = r[i].value<DataPacket>();
                poeNoNivel(d, nivel, coluna, valor, p.fields[i].name == nivel);
                r[i] = QVariant::fromValue(d);
            }
    }
}

} // namespace

// A partner's file carries the partner's documents: a trip, manifest or bill of one of this
// installation's branches would be ours, stored past our own numbering and checks.
TEST_F(TrocaComParceiros, aFileNamingABranchOfThisInstallationIsRefusedWhole)
{
    // A case names a level, the key column changed there and the start of the expected refusal.
    // The levels below keep branch 07, so it is the changed level that must be caught.
    struct Caso {
        const char *nivel, *coluna, *mensagem;
    };
    const Caso casos[] = {
        {"", "Filial", "A Viagem 02-00000777 é de uma filial desta base"},
        {"SQLDataSet_VMXML", "Filial", "O Manifesto 02-00000888 é de uma filial desta base"},
        {"SQLDataSet_ViagemCnhXML", "FilialLancamento", "O Conhecimento 02-990000000001 é de uma filial desta base"},
    };
    // the demo's own branch-02 bills, waiting for delivery here
    const int contasDoDemo = conta(*destino, QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='02'"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        // Read again for each case because poeNoNivel() changes the packet in place and the cases
        // must not add up.
        DataPacket lido = arquivo();
        // An empty level name means the trip, and `*c.nivel == 0` is true just for that one.
        poeNoNivel(lido, QLatin1String(c.nivel), c.coluna, QStringLiteral("02"), *c.nivel == 0);
        try {
            recebe(lido);
            ADD_FAILURE() << "received";
        } catch (const data::RemoteError &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.mensagem))) << e.message().toStdString();
        }
        EXPECT_EQ(linhasDaViagemNoDestino(), 0);
        // linhasDaViagemNoDestino() counts bills of branch 07, so a bill stored under the altered
        // branch 02 would show up here instead.
        EXPECT_EQ(conta(*destino, QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='02'")), contasDoDemo);
        EXPECT_EQ(conta(*destino, QStringLiteral("Select Count(*) from Viagem where NumeroDaViagem='00000777'")), 0);
    }
}

// The partner's CT-e and MDF-e statuses, protocols and XML are the partner's: none is stored as
// ours; the access key stays to find the partner's document.
TEST_F(TrocaComParceiros, thePartnersFiscalStatusesAreNeverStoredAsOurs)
{
    auto o = origem->connection();
    // The fiscal columns are filled at the origin before the export, so the file has partner
    // values that the receiver must leave out. Only the first bill and the first manifest get
    // them.
    o->exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='100', DescricaoDoErroCte='Autorizado o uso do CT-e', "
                           "NumeroDoProtocolo='135260000000001', XML_CTe='<cteProc/>', NumeroDoRecibo='351000000000001', "
                           "NumeroDoLote='000000001', DACTE='35261207000000000001570010000000011000000011' where Controle='990000000001'"));
    o->exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='100', NumeroDoProtocolo='935260000000001', XML_MDFe='<mdfeProc/>' "
                           "where Manifesto='00000888'"));
    ASSERT_TRUE(recebe(arquivo()).toBool());
    auto d = destino->connection();
    const auto cnh = d->query(QStringLiteral("Select CodigoDoErroCte, DescricaoDoErroCte, NumeroDoProtocolo, XML_CTe, NumeroDoRecibo, "
                                             "NumeroDoLote, DACTE from CONHECIMENTO where Controle='990000000001'"));
    ASSERT_EQ(cnh.rows.size(), 1);
    // a bill's status is the one this base gives any new bill, never the partner's "100"
    EXPECT_EQ(cnh.rows[0][0].toString(), QStringLiteral("000"));
    // Columns 1 to 5 are the description, protocol, XML, receipt and batch, which must be null.
    // Column 0 has a default of this base, and column 6 is the access key that is kept, so both
    // are checked apart.
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(cnh.rows[0][i].isNull()) << cnh.fields[i].name.toStdString();
    EXPECT_EQ(cnh.rows[0][6].toString(), QStringLiteral("35261207000000000001570010000000011000000011"));
    const auto man = d->query(QStringLiteral("Select CodigoDoErroMDFe, NumeroDoProtocolo, XML_MDFe from ViagemManifesto where Manifesto='00000888'"));
    ASSERT_EQ(man.rows.size(), 1);
    // Unlike the bill, the manifest has no default status, so its three fiscal columns must be
    // null.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(man.rows[0][i].isNull()) << man.fields[i].name.toStdString();
}

// The clients a file adds meet the client table's rule for the receiving user: one below the
// administrators adds clients of his own branch only.
TEST_F(TrocaComParceiros, theClientsAFileAddsMeetTheirTablesRule)
{
    // The user belongs to branch 01 and has level 1, unlike the default MASTER session of the
    // other tests.
    const appserver::UserIdentity joao{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    // Stores the access right to the receiving screen for this user's branch, so that the refusal
    // tested is the client rule's and not one for lack of access.
    const char *direito = "Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) "
                          "values ('01', '0001', '1561', '1220', 'Form_RecebimentoManisfesto')";
    // The sender's client record is put in branch 02, which is not JOAO's branch 01.
    origem->connection()->exec(QStringLiteral("Update CLIENTE set Filial='02' where Cnpj='11.111.111/0001-11'"));
    novoDestino(joao);
    destino->connection()->exec(QLatin1String(direito));
    try {
        recebe(arquivo());
        ADD_FAILURE() << "received";
    } catch (const data::RemoteError &e) {
        // The exact message identifies the client table's rule as the cause.
        EXPECT_EQ(e.message(), QStringLiteral("O usuário atual não pode mudar a filial deste cliente"));
    }
    // A refused client stops the trip as well: no bill, manifest or vehicle of the file is stored.
    EXPECT_EQ(linhasDaViagemNoDestino(), 0);

    // The same file content with the client in the user's own branch must now be accepted.
    origem->connection()->exec(QStringLiteral("Update CLIENTE set Filial='01' where Cnpj='11.111.111/0001-11'"));
    novoDestino(joao);
    // Inserted again because novoDestino() discarded the database that held the first one.
    destino->connection()->exec(QLatin1String(direito));
    EXPECT_TRUE(recebe(arquivo()).toBool());
    EXPECT_EQ(destino->connection()->scalar(QStringLiteral("Select Filial from CLIENTE where Cnpj='11.111.111/0001-11'")).toString().trimmed(),
              QStringLiteral("01"));
    // one without a branch takes the receiving user's, as his client register gives it
    EXPECT_EQ(destino->connection()->scalar(QStringLiteral("Select Filial from CLIENTE where Cnpj='22.222.222/0001-22'")).toString().trimmed(),
              QStringLiteral("01"));
}

TEST_F(TrocaComParceiros, theExportedMarkIsSetByItsManifestsFullKeyOnly)
{
    auto op = origem->broker(remote::identity::OperacionalCadastro).appServer();
    // The arguments are branch, trip, series and manifest, in that order.
    EXPECT_TRUE(op.call(QStringLiteral("MarcaManifestoExportado"), {"07", "00000777", "MAN", "00000889"}).toBool());
    // The same trip, series and manifest under branch 02 match no row, and the method reports this
    // as false instead of raising an error.
    EXPECT_FALSE(op.call(QStringLiteral("MarcaManifestoExportado"), {"02", "00000777", "MAN", "00000889"}).toBool());
    const auto marcas = origem->connection()->query(
        QStringLiteral("Select Manifesto, ManifestoExportado from ViagemManifesto where NumeroDaViagem='00000777' Order By Manifesto"));
    ASSERT_EQ(marcas.rows.size(), 2);
    // The neighbouring manifest 00000888 of the same trip keeps NAO, so the mark did not spread
    // over the trip.
    EXPECT_EQ(marcas.rows[0][1].toString().trimmed(), QStringLiteral("NAO"));
    EXPECT_EQ(marcas.rows[1][1].toString().trimmed(), QStringLiteral("SIM"));
}

TEST_F(TrocaComParceiros, everyStatementOfTheExchangeRuns)
{
    namespace q = manifests::consulta;
    // Joins the base query with its four filters and puts the ordering last, so the pieces are
    // tested as one statement, with every filter active at once.
    const QString lista = QString::fromUtf8(q::ManifestosParaExportar) + QString::fromUtf8(q::FiltroNaoExportados) +
                          QString::fromUtf8(q::FiltroDestino) + QString::fromUtf8(q::FiltroManifesto) + QString::fromUtf8(q::FiltroPeriodo) +
                          QString::fromUtf8(q::OrdemDosManifestos);
    const QString consultas[] = {lista,
                                 QString::fromUtf8(q::ParceiroDoManifesto),
                                 QString::fromUtf8(q::DestinosDaExportacao),
                                 QString::fromUtf8(q::PastaDeRecepcao),
                                 QString::fromUtf8(q::FilialQueRecebe),
                                 QString::fromUtf8(q::MarcaManifestoExportado),
                                 QString::fromUtf8(q::FilialExiste)};
    // A common pool from which each statement takes the names it uses. The dates are given an
    // explicit DateTime type, and the period from the 1st to the 31st contains the seeded emission
    // of the 16th.
    const data::Params valores{Param{QStringLiteral("Origem"), QStringLiteral("07")},
                               Param{QStringLiteral("Situacao"), QStringLiteral("CANCELADO")},
                               Param{QStringLiteral("ManifestoExportado"), QStringLiteral("NAO")},
                               Param{QStringLiteral("Destino"), QStringLiteral("02")},
                               Param{QStringLiteral("Manifesto"), QStringLiteral("00000888")},
                               Param{QStringLiteral("EmissaoDe"), quando(1), data::FieldType::DateTime},
                               Param{QStringLiteral("EmissaoAte"), quando(31), data::FieldType::DateTime},
                               Param{QStringLiteral("Filial"), QStringLiteral("07")},
                               Param{QStringLiteral("NumeroDaViagem"), QStringLiteral("00000777")},
                               Param{QStringLiteral("Serie"), QStringLiteral("MAN")},
                               Param{QStringLiteral("P0"), QStringLiteral("FR")},
                               Param{QStringLiteral("P1"), QStringLiteral("FR")},
                               Param{QStringLiteral("P2"), QStringLiteral("01")}};
    auto c = origem->connection();
    for (const QString &sql : consultas) {
        data::Params usados;
        // The word boundary matters here: without it :Manifesto would also match inside
        // :ManifestoExportado and bind a name the statement may not have.
        for (const Param &p : valores)
            if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // Undoes the statement that marks a manifest as exported. Its effect would otherwise
        // remove manifest 00000888 from the list of those not exported that is queried below.
        c->begin();
        EXPECT_NO_THROW(c->query(sql, usados)) << sql.toStdString();
        c->rollback();
    }
    // the whole filtered list finds the seeded manifest
    const auto linhas = c->query(lista, [&] {
        // Chooses the parameters of the list by the same rule as the loop above.
        data::Params u;
        for (const Param &p : valores)
            if (lista.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                u.append(p);
        return u;
    }());
    // The trip has two manifests, and the filter on 00000888 leaves one. Its driver's name shows
    // that the list reaches the driver's register from the trip.
    ASSERT_EQ(linhas.rows.size(), 1);
    EXPECT_EQ(linhas.rows[0][linhas.indexOf(QStringLiteral("Nome"))].toString().trimmed(), QStringLiteral("JOSE MOTORISTA"));
}
