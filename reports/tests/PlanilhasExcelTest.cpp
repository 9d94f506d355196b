// The spreadsheet screens against the in-process server on SQLite or PostgreSQL: each statement's
// rules from one seeded fixture, the branch a restricted user is held to, and the files written
// and read back with their captions, the open-file message and names made of typed data.
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/planilhas/PlanilhasExcel.h"
#include "tests/support/PlanilhaLida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// A day of March 2026 at a full hour, 10:00 unless given: marco(11, 23) is 2026-03-11 23:00. The
// seeds choose hours near midnight to probe where a period starts and ends.
QDateTime marco(int dia, int h = 10) { return QDateTime(QDate(2026, 3, dia), QTime(h, 0)); }

class PlanilhasExcel : public ::testing::Test {
protected:
    // The default start is the unrestricted MASTER session. A test that needs another server user
    // tears this fixture down and builds its own, as aRestrictedUserIsHeldToHisBranch does.
    void SetUp() override { inicia(banco.opcoes); }
    // Builds the server, then the session, then the seed, in that order, because the deletes and
    // inserts run over the connection the fixture hands out. No bill is added here: a test seeds
    // what it counts.
    void inicia(test::ServerFixtureOptions o)
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        // The session settings are process-wide and outlive a test, so they are set again at every
        // start. Branch "01" is the one model 1 later searches on the screen.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        // Rows that name a bill, a trip or a manifest go before the rows they name, with
        // CONHECIMENTO last. Leftovers here would break the exact lists the tests compare.
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "ViagemManifestoConhecimento", "ViagemManifesto", "Viagem",
                              "ConhecimentoNotaFiscal", "CONHECIMENTOOCORRENCIA",
                              "RELACAODEENTREGA", "VEICULO", "MOTORISTAPROPRIETARIO", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // The first two clients share the root 11.111.111 and differ in the branch part, which the
        // root search needs. The third is the usual consignee, and its city BAURU tells it apart
        // from the sender in CAMPINAS.
        cliente("11.111.111/0001-11", "ALFA PECAS LTDA", "CAMPINAS");
        cliente("11.111.111/0002-22", "ALFA PECAS FILIAL", "SANTOS");
        cliente("22.222.222/0001-22", "BETA MOVEIS S/A", "BAURU");
        // The row is added only when missing, so a database that already holds "FR" neither fails
        // nor gets it twice.
        db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select 'FR', 'FRT', '01' where not exists "
                                "(Select 1 from FILIAL where Filial='FR')"));
        // Exports hand their file to this opener, which only notes the path and reports success,
        // so no spreadsheet program starts. The call returns the former opener, kept for TearDown.
        opener = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
    }
    // The test opener captures this object and must be replaced before the object dies. The
    // connection handle is let go before the fixture it came from. A second run, as in the
    // restricted user's test, finds both already empty and does no harm.
    void TearDown() override
    {
        office::setFileOpener(opener);
        db = {};
        f.reset();
    }
    // Deletes the CNPJ before inserting it, since CLIENTE is not among the tables emptied in
    // inicia. The one name serves as both RazaoSocial and Fantasia.
    void cliente(const char *cnpj, const char *razao, const char *cidade)
    {
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) values (:C, :R, :R, '01', :Ci, 'SP')"),
                 {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)},
                  Param{QStringLiteral("Ci"), QLatin1String(cidade)}});
    }
    // One bill for the seed, filled by position. The first three fields must be given; the rest
    // default to a printed "UNI" bill on plate ABC-1234 from ALFA to BETA, paid by ALFA. To change
    // a late field the earlier ones must be written out, which is why some calls pass an empty
    // plate on the way to the sender.
    struct Cte {
        const char *filial, *numero;
        QDateTime emissao;
        const char *serie = "UNI", *situacao = "DOCUMENTO IMPRESSO", *placa = "ABC-1234";
        const char *remetente = "11.111.111/0001-11", *destinatario = "22.222.222/0001-22", *pagador = "11.111.111/0001-11";
    };
    // Controle is the number with four zeros in front, so bill 00000001 has control 000000000001,
    // the key that invoices, manifests and occurrences use below. The issue time also fills the
    // registration date. The fixed weight 12.5 and freight 150.25 are values later checks rely on.
    void conhecimento(const Cte &k)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, DataDeCadastro, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, SituacaoDaImpressaoDoCtrc, PlacaDoVeiculo) values "
                                "(:F, :C, '01', :F, '02', :S, :N, :E, :E, :R, :D, :P, 'CIF', 12.5, 0, 1000, 150.25, 2, :Si, :Pl)"),
                 {Param{QStringLiteral("F"), QLatin1String(k.filial)}, Param{QStringLiteral("C"), QStringLiteral("0000") + QLatin1String(k.numero)},
                  Param{QStringLiteral("S"), QLatin1String(k.serie)}, Param{QStringLiteral("N"), QLatin1String(k.numero)},
                  Param{QStringLiteral("E"), k.emissao, FieldType::DateTime}, Param{QStringLiteral("R"), QLatin1String(k.remetente)},
                  Param{QStringLiteral("D"), QLatin1String(k.destinatario)}, Param{QStringLiteral("P"), QLatin1String(k.pagador)},
                  Param{QStringLiteral("Si"), QLatin1String(k.situacao)}, Param{QStringLiteral("Pl"), QLatin1String(k.placa)}});
    }
    // Opens a named statement through the broker, as a screen would, and returns its rows by
    // value, so they outlive the local source. A refusal by the server comes out as an exception,
    // which the restricted user's test expects.
    data::DataPacket roda(const QString &nome, const QVariantMap &opcoes)
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Planilha");
        return fonte.abre(nome, opcoes, QStringLiteral("Aguarde")).data();
    }
    // One column as text, in row order, so comparing it with a list checks the order and the
    // number of rows as well as the values. Trimming keeps padded text columns from failing the
    // comparison.
    static QStringList coluna(const data::DataPacket &p, const char *nome)
    {
        QStringList r;
        for (const data::Row &row : p.rows)
            r << textoDaLinha(p, row, nome).trimmed();
        return r;
    }
    // Options for models 2 to 4 over the fixed period of 10 to 11 March, given as dates without a
    // time. A branch or series that is not passed is left out of the map altogether, which asks
    // for all of them.
    static QVariantMap modelo(int m, const char *filial = nullptr, const char *serie = nullptr)
    {
        QVariantMap o{{QStringLiteral("Modelo"), QString::number(m)}, {QStringLiteral("Inicio"), QDate(2026, 3, 10)},
                      {QStringLiteral("Fim"), QDate(2026, 3, 11)}};
        if (filial)
            o.insert(QStringLiteral("Filial"), QLatin1String(filial));
        if (serie)
            o.insert(QStringLiteral("Serie"), QLatin1String(serie));
        return o;
    }
    // The seven bills of the branch and series cases.
    void conhecimentosDoPeriodo()
    {
        conhecimento({"01", "00000001", marco(10, 9)});
        // Issued at 23:00 on the last day: it is lost if the period ends at that day's midnight.
        // It is also the only "NF" bill.
        conhecimento({"01", "00000002", marco(11, 23), "NF"});
        // The only bill of branch "02", and so the only one the restricted user may get.
        conhecimento({"02", "00000003", marco(11, 8)});
        // Not printed yet: models 2 to 4 leave it out, while the plate search and the client's
        // movement keep it.
        conhecimento({"01", "00000004", marco(10, 9), "UNI", "AGUARDANDO IMPRESSAO"});
        // Midnight of the 12th, the first moment after the period.
        conhecimento({"01", "00000005", marco(12, 0)});
        // One hour before the period begins.
        conhecimento({"01", "00000006", marco(9, 23)});
        // Branch "FR" is not offered in the screen's branch list, yet its bills belong to the
        // search over all branches.
        conhecimento({"FR", "00000007", marco(10, 11)});
    }

    test::BancoDoTeste banco{"cvpla_"};
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records the messages shown and holds the answer to the next question, so answerYes or
    // answerNo must be called before the export that asks.
    ui::RecordingMessageSink mensagens;
    office::FileOpener opener;
    QStringList abertos;
    // Owner passed to the report sources that roda creates.
    QObject dono;
};

// Models 2 to 4: only printed bills of the period, its last day whole; "TODAS" in both lists
// takes every branch and series; the branch and the series narrow it; model 3's first invoice is
// the lowest, model 4's joins keep a bill without tariff or redispatch party.
TEST_F(PlanilhasExcel, theBillsModelsKeepToTheirPeriodBranchAndSeries)
{
    conhecimentosDoPeriodo();
    // The higher invoice goes in first, so getting 000200 back cannot come from insertion order.
    for (const char *n : {"000300", "000200"})
        db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) values "
                                "('01', '000000000001', '11.111.111/0001-11', :N, '1', '01')"),
                 {Param{QStringLiteral("N"), QLatin1String(n)}});
    struct Caso {
        QVariantMap opcoes;
        QStringList numeros;
    };
    // Without a branch, bills 1, 2, 3 and 7 remain: 4 is unprinted, 5 and 6 fall outside the days.
    // Branch "01" drops 3 and 7, series "UNI" then drops 2, and "NF" alone leaves only 2.
    const QList<Caso> casos{
        {modelo(2), {"00000001", "00000002", "00000003", "00000007"}},
        {modelo(2, "01"), {"00000001", "00000002"}},
        {modelo(3, "01", "UNI"), {"00000001"}},
        {modelo(4, nullptr, "NF"), {"00000002"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.opcoes.value(QStringLiteral("Modelo")).toString().toStdString());
        EXPECT_EQ(coluna(roda(QStringLiteral("PlanilhaDosConhecimentos"), c.opcoes), "Conhecimento"), c.numeros);
    }
    const data::DataPacket m3 = roda(QStringLiteral("PlanilhaDosConhecimentos"), modelo(3, "01", "UNI"));
    // A list of one also proves that the bill's two invoices do not double its row.
    EXPECT_EQ(coluna(m3, "NotaFiscal"), QStringList{QStringLiteral("000200")});
    // The city is the consignee's; the sender's would be CAMPINAS.
    EXPECT_EQ(coluna(m3, "Cidade"), QStringList{QStringLiteral("BAURU")});
    const data::DataPacket m4 = roda(QStringLiteral("PlanilhaDosConhecimentos"), modelo(4, "01", "UNI"));
    // Only the presence of the column is checked, as this bill has no carrier freight to show.
    EXPECT_GE(m4.indexOf(QStringLiteral("FreteCarreteiro")), 0);
    // One row with an empty name: the bill has no redispatch party and must still come out. Qt
    // compares a null and an empty string as equal.
    EXPECT_EQ(coluna(m4, "Fantasia"), QStringList{QString()});
}

// Model 1, the manifest, the vehicles and the client's movement, each with the rule that matters.
TEST_F(PlanilhasExcel, thePlateManifestVehicleAndClientStatementsKeepTheirRules)
{
    conhecimentosDoPeriodo();
    // Same branch and period but another plate, so it must be missing from the plate search.
    conhecimento({"01", "00000008", marco(10, 12), "UNI", "DOCUMENTO IMPRESSO", "XYZ-9876"});
    // the plate and the pickers' time: a bill after the end picker's hour is out
    const data::DataPacket placa = roda(QStringLiteral("PlanilhaDaPlaca"), {{QStringLiteral("Filial"), QStringLiteral("01")},
                                                                             {QStringLiteral("Placa"), QStringLiteral("ABC-1234")},
                                                                             {QStringLiteral("Inicio"), marco(9, 0)},
                                                                             {QStringLiteral("Fim"), marco(11, 22)}});
    // Bill 2, at 23:00 on the 11th, is past the 22:00 end, while 6, at 23:00 on the 9th, is
    // inside. The unprinted bill 4 counts here, and 3 and 7 belong to other branches.
    EXPECT_EQ(coluna(placa, "Conhecimento"), (QStringList{"00000001", "00000004", "00000006"}));
    EXPECT_EQ(coluna(placa, "RazaoSocial").value(0), QStringLiteral("BETA MOVEIS S/A"));

    db->exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Emissao, Situacao) values ('01', '00000001', :E, 'VIAGEM LIBERADA')"),
             {Param{QStringLiteral("E"), marco(10), FieldType::DateTime}});
    db->exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) values "
                            "('01', '00000001', 'VIA', '00000010', '02', 'MANIFESTO LIBERADO')"));
    // Puts bills 1 and 2 on the manifest with weight 7.5, unlike the bill's own 12.5. The last
    // eight digits of the control give back the bill number.
    for (const char *c : {"000000000001", "000000000002"})
        db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle, "
                                "Conhecimento, Peso) values ('01', '00000001', 'VIA', '00000010', '01', :C, :N, 7.5)"),
                 {Param{QStringLiteral("C"), QLatin1String(c)}, Param{QStringLiteral("N"), QString::fromLatin1(c).right(8)}});
    // Swaps the parties of bill 2 so the two orders differ: by sender ALFA (1) comes before BETA
    // (2), by consignee ALFA (2) comes before BETA (1).
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjRemetente='22.222.222/0001-22', CnpjDestinatario='11.111.111/0001-11' "
                            "where Controle='000000000002'"));
    QVariantMap manifesto{{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Manifesto"), QStringLiteral("00000010")},
                          {QStringLiteral("Ordem"), QString::fromUtf8("Razão Socail Remetente")}};
    EXPECT_EQ(coluna(roda(QStringLiteral("PlanilhaDoManifesto"), manifesto), "Conhecimento"), (QStringList{"00000001", "00000002"}));
    manifesto[QStringLiteral("Ordem")] = QString::fromUtf8("Razão Socail Destinatário");
    const data::DataPacket porDestinatario = roda(QStringLiteral("PlanilhaDoManifesto"), manifesto);
    EXPECT_EQ(coluna(porDestinatario, "Conhecimento"), (QStringList{"00000002", "00000001"}));
    EXPECT_EQ(coluna(porDestinatario, "NumeroDaViagem").value(0), QStringLiteral("00000001"));
    // the manifest's weight, not the bill's
    EXPECT_EQ(porDestinatario.rows[0].value(porDestinatario.indexOf(QStringLiteral("Peso"))).toDouble(), 7.5);
    EXPECT_EQ(coluna(porDestinatario, "RazaoSocialDes").value(0), QStringLiteral("ALFA PECAS LTDA"));

    // The registration dates, the 1st for this driver and the 2nd for the next, feed the sheet's
    // last loading column when a vehicle has no list.
    db->exec(QStringLiteral("Insert into MOTORISTAPROPRIETARIO (CnpjCpf, Nome, Ativo, Cadastro) values ('111.222.333-96', 'JOSE ATIVO', 'SIM', :D)"),
             {Param{QStringLiteral("D"), marco(1), FieldType::DateTime}});
    db->exec(QStringLiteral("Insert into MOTORISTAPROPRIETARIO (CnpjCpf, Nome, Ativo, Cadastro) values ('222.333.444-05', 'ANA INATIVA', 'NAO', :D)"),
             {Param{QStringLiteral("D"), marco(2), FieldType::DateTime}});
    // The third vehicle has no driver and must still be listed, so the driver cannot be a
    // condition for the row.
    for (const auto &[placa, motorista] : {std::pair{"ABC-1234", "111.222.333-96"}, std::pair{"DEF-5678", "222.333.444-05"},
                                           std::pair{"GHI-9012", ""}})
        db->exec(QStringLiteral("Insert into VEICULO (Placa, Motorista) values (:P, :M)"),
                 {Param{QStringLiteral("P"), QLatin1String(placa)}, Param{QStringLiteral("M"), QLatin1String(motorista)}});
    // two lists on the latest day: still one row for the vehicle
    for (const auto &[numero, dia] : {std::pair{"00000001", 5}, std::pair{"00000002", 7}, std::pair{"00000003", 7}})
        db->exec(QStringLiteral("Insert into RELACAODEENTREGA (Filial, Serie, RelacaoDeEntrega, Emissao, Placa) values ('01', 'REL', :N, :E, "
                                "'ABC-1234')"),
                 {Param{QStringLiteral("N"), QLatin1String(numero)}, Param{QStringLiteral("E"), marco(dia), FieldType::DateTime}});
    QVariantMap veiculos{{QStringLiteral("Situacao"), QStringLiteral("TODOS")}, {QStringLiteral("Ordem"), QStringLiteral("Nome do Motorista")}};
    const data::DataPacket todos = roda(QStringLiteral("PlanilhaDosVeiculos"), veiculos);
    // Three rows for three vehicles: neither the two lists of the 7th nor the missing driver
    // changes the count.
    ASSERT_EQ(todos.rows.size(), 3);
    QMap<QString, QDate> ultimaRelacao;
    // Keyed by plate, so the dates can be checked without depending on the row order.
    for (const data::Row &r : todos.rows)
        ultimaRelacao[textoDaLinha(todos, r, "Placa").trimmed()] = r.value(todos.indexOf(QStringLiteral("UltimaRelacao"))).toDateTime().date();
    EXPECT_EQ(ultimaRelacao.value(QStringLiteral("ABC-1234")), QDate(2026, 3, 7));   // the latest list
    // The statement itself leaves the date empty for a vehicle never on a list; the driver's date
    // appears only in the sheet.
    EXPECT_FALSE(ultimaRelacao.value(QStringLiteral("DEF-5678")).isValid());
    // on the screen's sheet the driver's registration stands for a vehicle never on a list
    TForm_ExcelVeiculo tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela.ComboBox_Ordem->currentText(), QString::fromUtf8("Marca de Veículo"));
    tela.BitBtn_Pesquisar->click();
    ASSERT_EQ(tela.linhas(0), 3);
    mensagens.answerYes();
    const test::PlanilhaLida folha = test::lePlanilha(tela.GerarPlanilha());
    // The caption row and three vehicles.
    ASSERT_EQ(folha.linhas.size(), 4);
    EXPECT_EQ(folha.celula(0, 10), QString::fromUtf8("Último Carregamento"));
    QMap<QString, QString> ultimo;
    // Starts at 1 to skip the captions. Column 4 holds the plate and column 10 the last loading.
    for (int l = 1; l < folha.linhas.size(); ++l)
        ultimo[folha.celula(l, 4)] = folha.celula(l, 10);
    // the sheet's day serials: 2026-03-07 and 2026-03-02 at 10:00
    EXPECT_NEAR(ultimo.value(QStringLiteral("ABC-1234")).toDouble(), 46088 + 10.0 / 24, 1e-6);
    // 2026-03-02 is day 46083 and 10:00 adds 10/24, about 0.4167. The tolerance of 1e-6 of a day
    // is under a tenth of a second.
    EXPECT_NEAR(ultimo.value(QStringLiteral("DEF-5678")).toDouble(), 46083 + 10.0 / 24, 1e-6);
    EXPECT_TRUE(ultimo.value(QStringLiteral("GHI-9012")).isEmpty());   // no driver, no date
    // The filter goes by the driver's Ativo: the vehicle of the inactive driver and the one
    // without a driver are both left out.
    veiculos[QStringLiteral("Situacao")] = QStringLiteral("ATIVOS");
    EXPECT_EQ(coluna(roda(QStringLiteral("PlanilhaDosVeiculos"), veiculos), "Placa"), QStringList{QStringLiteral("ABC-1234")});

    // the client's movement: the CNPJ root takes the other branch of the company; a cancelled
    // bill and one whose payer is no registered client are out; the last occurrence's code
    conhecimento({"01", "00000020", marco(10, 9), "UNI", "DOCUMENTO IMPRESSO", "", "11.111.111/0002-22"});
    conhecimento({"01", "00000021", marco(10, 9), "UNI", "CANCELADO"});
    conhecimento({"01", "00000022", marco(10, 9), "UNI", "DOCUMENTO IMPRESSO", "", "11.111.111/0001-11", "22.222.222/0001-22", "99.999.999/0001-99"});
    // All three occurrences belong to bill 1. The one of branch "02" has the highest Lancamento
    // but must not win: the expected code is 003, the latest of branch "01".
    for (const auto &[filial, lancamento, codigo] : {std::tuple{"01", "000000000001", "001"}, std::tuple{"01", "000000000002", "003"},
                                                     std::tuple{"02", "000000000009", "099"}})
        db->exec(QStringLiteral("Insert into CONHECIMENTOOCORRENCIA (Filial, Lancamento, FilialLancamento, Controle, CodigoDaOcorrencia) "
                                "values (:F, :L, '01', '000000000001', :C)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("L"), QLatin1String(lancamento)},
                  Param{QStringLiteral("C"), QLatin1String(codigo)}});
    // Start and end are the same day, which must count whole: the expected bills run from 09:00 to
    // 12:00. Raiz is false, so the sender's CNPJ must match in full.
    QVariantMap movimento{{QStringLiteral("Cnpj"), QStringLiteral("11.111.111/0001-11")}, {QStringLiteral("Raiz"), false},
                          {QStringLiteral("Movimento"), QStringLiteral("REMETENTE")}, {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")},
                          {QStringLiteral("Inicio"), QDate(2026, 3, 10)}, {QStringLiteral("Fim"), QDate(2026, 3, 10)},
                          {QStringLiteral("Series"), QStringList{QStringLiteral("UNI"), QStringLiteral("MINUTA")}},
                          {QStringLiteral("Ordem"), QStringLiteral("CT-e")}};
    const data::DataPacket proprio = roda(QStringLiteral("MovimentoDoCliente"), movimento);
    // Sent by the client on the 10th from any branch, the unprinted bill 4 included. Bill 3 is of
    // the 11th, and so is 2, which BETA now sends.
    EXPECT_EQ(coluna(proprio, "Conhecimento"), (QStringList{"00000001", "00000004", "00000007", "00000008"}));
    EXPECT_EQ(coluna(proprio, "CodigoDaOcorrencia").value(0), QStringLiteral("003"));
    // With the root only 11.111.111 counts, which adds bill 20 of the client's other branch.
    movimento[QStringLiteral("Raiz")] = true;
    EXPECT_EQ(coluna(roda(QStringLiteral("MovimentoDoCliente"), movimento), "Conhecimento"),
              (QStringList{"00000001", "00000004", "00000007", "00000008", "00000020"}));
    // An empty CNPJ with the root search still on must give no rows, not the movement of every
    // client.
    movimento[QStringLiteral("Cnpj")] = QString();
    EXPECT_TRUE(roda(QStringLiteral("MovimentoDoCliente"), movimento).rows.isEmpty());
}

// A user of branch "02" who may not see others gets his branch's bills whatever branch or
// "TODAS" he asks for, and his branch only in the screens' lists.
TEST_F(PlanilhasExcel, aRestrictedUserIsHeldToHisBranch)
{
    // SetUp has already started a server for MASTER; it is dropped here so that another can be
    // built with a restricted identity. This also puts the former file opener back, which is fine
    // as nothing is exported below.
    TearDown();
    test::ServerFixtureOptions o = banco.opcoes;
    // The server's own idea of the user: JOAO, level 1, branch "02". The limit must hold on this
    // side, whatever the request asks for.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    f = std::make_unique<test::ServerFixture>(o);
    db = f->connection();
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    cliente("11.111.111/0001-11", "ALFA PECAS LTDA", "CAMPINAS");
    cliente("22.222.222/0001-22", "BETA MOVEIS S/A", "BAURU");
    conhecimentosDoPeriodo();
    // Gives the profile the menu row of the bills screen and no other, so the bills statement is
    // allowed and the manifest one is refused.
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'PLAN', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M "
                            "where M.Form='Form_ExcelCTe'"));
    // Ties JOAO to the profile. It relies on a USUARIO row with that login; without one it would
    // insert nothing.
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'PLAN' from USUARIO U "
                            "where U.Login='JOAO'"));
    // The client session still says MASTER from SetUp and has to name the same user as the server.
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Filial = QStringLiteral("02");
    // Asking for all branches and asking for "01" must both end in bill 3, the only one of branch
    // "02".
    for (const QVariantMap &opcoes : {modelo(2), modelo(2, "01")})
        EXPECT_EQ(coluna(roda(QStringLiteral("PlanilhaDosConhecimentos"), opcoes), "Conhecimento"), QStringList{QStringLiteral("00000003")});
    // the manifest's screen is not among his rows
    EXPECT_THROW(roda(QStringLiteral("PlanilhaDoManifesto"), {{QStringLiteral("Filial"), QStringLiteral("02")},
                                                              {QStringLiteral("Manifesto"), QStringLiteral("00000001")},
                                                              {QStringLiteral("Ordem"), QString::fromUtf8("Número do CT-e")}}),
                 data::RemoteError);
    TForm_ExcelCTe tela(&f->broker(remote::identity::Licenca));
    // A single entry means that "TODAS" is not offered either.
    ASSERT_EQ(tela.ComboBox_Filial[0]->count(), 1);
    EXPECT_EQ(tela.ComboBox_Filial[0]->itemText(0).left(3), QStringLiteral("02-"));
}

// Model 2 on the screen: the empty grid's message before the question, the branch list without
// "FR" and "TODAS" last, the file read back with the captions, the open-file message when the
// file cannot be written, and no file after a No.
TEST_F(PlanilhasExcel, theBillsScreenWritesTheModelAsASpreadsheet)
{
    conhecimentosDoPeriodo();
    TForm_ExcelCTe tela(&f->broker(remote::identity::Licenca));
    // The page decides which model is searched and exported. Pickers, search buttons and row
    // counts are indexed by page, but the branch and series lists start at the second page, so
    // index 0 of those goes with index 1 of the others.
    tela.PageControl->setCurrentIndex(1);
    QComboBox *filial = tela.ComboBox_Filial[0];
    EXPECT_EQ(filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    EXPECT_EQ(filial->itemText(filial->count() - 1), QStringLiteral("TODAS"));
    EXPECT_EQ(filial->currentIndex(), 0);
    // No answer is prepared because the empty grid is reported before any question is asked.
    EXPECT_TRUE(tela.GerarPlanilha().isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não dados pesquisado para geração de Planilha."));

    // "TODAS" is the last entry; it also brings in "FR", which cannot be picked by itself.
    filial->setCurrentIndex(filial->count() - 1);
    tela.ComboBox_Serie[0]->setCurrentIndex(tela.ComboBox_Serie[0]->findText(QStringLiteral("TODAS")));
    tela.DateTimePicker_Inicio[1]->setDate(QDate(2026, 3, 10));
    tela.DateTimePicker_Fim[1]->setDate(QDate(2026, 3, 11));
    tela.BitBtn_Pesquisar[1]->click();
    // The same bills as the statement gives for modelo(2): 1, 2, 3 and 7.
    ASSERT_EQ(tela.linhas(1), 4);
    mensagens.answerNo();
    EXPECT_TRUE(tela.GerarPlanilha().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(tela.pasta()).filePath(QStringLiteral("Conhecimento.xlsx"))));
    mensagens.answerYes();
    const QString arquivo = tela.GerarPlanilha();
    EXPECT_EQ(arquivo, QDir(tela.pasta()).filePath(QStringLiteral("Conhecimento.xlsx")));
    EXPECT_TRUE(tela.pasta().endsWith(QStringLiteral("Planilhas/CT-e")));
    // Exactly one path: the refused and the empty export opened nothing, and the written file was
    // opened once.
    EXPECT_EQ(abertos, QStringList{arquivo});
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    // The caption row and the four bills.
    ASSERT_EQ(lida.linhas.size(), 5);
    EXPECT_EQ(lida.linhas[0].mid(0, 5), (QStringList{"Filial", QString::fromUtf8("Série"), "CT-e", "Cif/Fob", QString::fromUtf8("Emissão")}));
    EXPECT_EQ(lida.celula(0, 20), QString::fromUtf8("Situação do CT-e"));
    EXPECT_EQ(lida.celula(1, 2), QStringLiteral("00000001"));
    EXPECT_EQ(lida.celula(1, 7), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(lida.celula(1, 19).toDouble(), 150.25);
    // The last row is bill 7, so the export carries the "FR" branch as well.
    EXPECT_EQ(lida.celula(4, 0), QStringLiteral("FR"));

    // model 1: the session branch's bills of the typed plate, named by the plate; a second
    // export of the same plate writes the same file again
    tela.PageControl->setCurrentIndex(0);
    tela.MaskEdit_Placa->setValue(QStringLiteral("ABC-1234"));
    // Setting the date leaves the picker's time of day as it was. Starting on the 8th keeps bill
    // 6, at 23:00 on the 9th, inside at whatever hour the test runs.
    tela.DateTimePicker_Inicio[0]->setDate(QDate(2026, 3, 8));
    tela.DateTimePicker_Fim[0]->setDate(QDate(2026, 3, 11));
    tela.BitBtn_Pesquisar[0]->click();
    ASSERT_GE(tela.linhas(0), 3);   // 01, 04 and 06; 02 too when the screen opened after 23:00
    const QString daPlaca = QDir(tela.pasta()).filePath(QStringLiteral("ABC-1234.xlsx"));
    for (int vez = 0; vez < 2; ++vez) {
        // An answer serves one question, so it is prepared again for the second export.
        mensagens.answerYes();
        EXPECT_EQ(tela.GerarPlanilha(), daPlaca) << vez;
    }
    // Compared with the grid and not with a fixed number, since the row count depends on the hour.
    EXPECT_EQ(test::lePlanilha(daPlaca).linhas.size(), tela.linhas(0) + 1);
    EXPECT_EQ(test::lePlanilha(daPlaca).celula(0, 4), QString::fromUtf8("Tipo de Veículo"));
    // Conhecimento.xlsx and ABC-1234.xlsx: the repeated export left no third file.
    EXPECT_EQ(QDir(tela.pasta()).entryList(QDir::Files).size(), 2);
    // Reduced to one known entry, so the count at the end shows whether the failed export opened
    // anything.
    abertos.clear();
    abertos << arquivo;
    // Back to the bills page, whose grid still holds its earlier search and so gets past the empty
    // grid check.
    tela.PageControl->setCurrentIndex(1);

    // the spreadsheet program holds the file: its message, nothing opened
    QFile::remove(arquivo);
    // A folder with a subfolder takes the file's name. A file cannot be written over it, which
    // makes the export fail without a real program holding a lock.
    QDir().mkpath(arquivo + QStringLiteral("/trava"));
    mensagens.answerYes();
    EXPECT_TRUE(tela.GerarPlanilha().isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, shell::mensagemDaPlanilhaAberta(arquivo));
    EXPECT_TRUE(mensagens.messages.last().text.contains(QStringLiteral("pode esta aberta!\r")));
    EXPECT_EQ(abertos.size(), 1);
}

// The other screens: the manifest number padded or refused; an empty search's message and focus;
// a client name with "/" gives a file that stays in the client folder.
TEST_F(PlanilhasExcel, theManifestAndClientScreensNameTheirFilesFromTheirData)
{
    conhecimentosDoPeriodo();
    TForm_ExcelManifesto manifesto(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(manifesto.ComboBox_Ordem->currentText(), QString::fromUtf8("Número do CT-e"));
    manifesto.Edit_Manifesto->setText(QStringLiteral("12a"));
    EXPECT_FALSE(manifesto.Edit_ManifestoExit());
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Utilize apenas números para este campo!"));
    // The typed 10 is padded to eight digits, the form in which manifest numbers are stored.
    manifesto.Edit_Manifesto->setText(QStringLiteral("10"));
    EXPECT_TRUE(manifesto.Edit_ManifestoExit());
    EXPECT_EQ(manifesto.Edit_Manifesto->text(), QStringLiteral("00000010"));
    // No manifest exists in this test, as inicia emptied the tables, so a valid number finds
    // nothing.
    manifesto.BitBtn_Pesquisar->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento para os Dados Informados..."));
    mensagens.answerYes();
    EXPECT_TRUE(manifesto.GerarPlanilha().isEmpty());   // an empty grid exports nothing after the question
    // The folder is there even though no file was written to it.
    EXPECT_TRUE(QDir(manifesto.pasta()).exists());

    TForm_ExcelMovCliente movimento(&f->broker(remote::identity::Licenca));
    // Stands in for the client search window: it returns the chosen CNPJ, from which the click
    // fills in the name.
    movimento.pesquisaCliente = [] { return QStringLiteral("22.222.222/0001-22"); };
    movimento.SpeedButton_ClienteClick();
    EXPECT_EQ(movimento.Edit_RazaoSocial->text(), QStringLiteral("BETA MOVEIS S/A"));
    // No series is checked yet, so the search is refused with a message.
    movimento.BitBtn_Pesquisar->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("É necessário escolher pelo menos uma serie"));
    // The loop below would check nothing on an empty list, so the test stops here if the series
    // were not loaded.
    ASSERT_GE(movimento.CheckListBox_Serie->count(), 2);
    for (int i = 0; i < movimento.CheckListBox_Serie->count(); ++i)
        movimento.CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    movimento.ComboBox_Movimento->setCurrentIndex(1);   // DESTINATARIO: the list is read again, unchecked
    EXPECT_TRUE(movimento.series().isEmpty());
    // Changing the movement cleared the checks; without checking again the search would be refused
    // as before.
    for (int i = 0; i < movimento.CheckListBox_Serie->count(); ++i)
        movimento.CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    movimento.DateEdit_Inicio->setDate(QDate(2026, 3, 10));
    movimento.DateEdit_Fim->setDate(QDate(2026, 3, 11));
    movimento.BitBtn_Pesquisar->click();
    // Bills 1, 2, 3, 4 and 7 go to BETA on the 10th and 11th, from all branches; 5 and 6 fall
    // outside the days.
    ASSERT_EQ(movimento.linhas(0), 5);   // not cancelled: the bill awaiting print is in
    mensagens.answerYes();
    const QString arquivo = movimento.GerarPlanilha();
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("MovimentoDoCliente_BETA MOVEIS S_A.xlsx"));
    // Had the "/" been kept, the name would have pointed to a file "A.xlsx" in a subfolder.
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(movimento.pasta()).absoluteFilePath());
    EXPECT_EQ(test::lePlanilha(arquivo).celula(0, 4), QString::fromUtf8("Série"));
    // Only the file name is altered; the cell keeps the client's name with its "/".
    EXPECT_EQ(test::lePlanilha(arquivo).celula(1, 1), QStringLiteral("BETA MOVEIS S/A"));
}

} // namespace
