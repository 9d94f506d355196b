// A DataSul remittance over the wire, on SQLite and on the test command's PostgreSQL: stored whole
// as a batch, corrected through its provider, released line by line and made bills (one per
// recipient and day) by the one bill builder, all or nothing.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

using data::Param;

// Documents travel in the file as bare digits and are stored punctuated, so 93300222000100 is
// looked up later as 93.300.222/0001-00.
const QString kRemetenteDataSul = QStringLiteral("77889900000166");   // the demo's shipper (Campinas)
const QString kLoja = QStringLiteral("93300222000100");               // in no register
const QString kOutraLoja = QStringLiteral("93300333000117");          // in no register

// A fixed-width line of 372 blanks to be written over. Fields that are not set stay blank, as they
// would in a real file.
struct Campos {
    QString l = QString(372, u' ');
    // Positions count from 1, as in a record layout, so em(3, ...) writes from index 2. The text
    // replaces as many characters as it has, which keeps later columns in place; a text longer
    // than its field would run over the next one.
    Campos &em(int inicio, const QString &t)
    {
        l.replace(inicio - 1, t.size(), t);
        return *this;
    }
};

// The sender's document is a parameter so that a test can send a remittance from an unregistered
// shipper. The header is cut to 94 characters, far shorter than a recipient line.
QString cabecalho(const QString &cnpj = kRemetenteDataSul)
{
    return Campos{}.em(1, "01").em(3, "15062026").em(11, "080000").em(17, cnpj).em(36, "CEM POR CENTO ALGODAO").l.left(94);
}

// Numbers are zero-filled digits with implied decimals. Weight and value have two, so 00000010000
// is 100.00 kg and 00000050000 is 500.00. The cubage has four, so 00000010000 is 1 m³. The
// defaults describe a valid line; tests change only the fields they are about.
struct Nota {
    QString documento = kLoja, nome = QStringLiteral("ARMARINHOS DO CENTRO LTDA"), cidade = QStringLiteral("SAO PAULO"),
            uf = QStringLiteral("SP"), numero = QStringLiteral("9321"), volumes = QStringLiteral("000010"),
            peso = QStringLiteral("00000010000"), valor = QStringLiteral("00000050000"), cubagem = QStringLiteral("00000010000"),
            redespacho = QStringLiteral("CARROVELOX");
};

// The carrier's address is fixed in Rio de Janeiro, whatever the recipient's city, so a bill's
// redispatch city does not follow the recipient. The last field fills columns 371 and 372 and ends
// the line exactly.
QString linha(const Nota &n)
{
    return Campos{}.em(1, "02").em(3, n.documento).em(22, "ISENTO").em(41, n.nome).em(81, "RUA DIREITA 15").em(121, "SE")
        .em(151, n.cidade).em(176, n.uf).em(180, "01002000").em(200, n.numero).em(224, n.volumes).em(237, n.peso).em(248, n.valor)
        .em(259, "CARROVELOX").em(283, n.cubagem).em(294, n.redespacho).em(306, "AVENIDA DO PORTO 80").em(346, "RIO DE JANEIRO")
        .em(371, "RJ").l;
}

class DataSulNoBanco : public ::testing::Test {
protected:
    // Sets up what the tests count on: a server over the test database, a fixed clock, and known
    // rows for the served cities and tax rates.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The frozen clock decides the batch key, the import and registration dates and the issue
        // date. Tests compare these literally, so moving it means changing their expectations.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 0)));
        // São Paulo is served by the session's branch 01, Rio by none; the rates are the test's
        db->exec(QStringLiteral("DELETE FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade IN ('000001', '000010')"));
        db->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('01', '000001')"));
        // Whatever rates are there already go first; otherwise the inserts could clash with them
        // or leave two rows for one pair of states.
        db->exec(QStringLiteral("DELETE FROM ICMS WHERE UFOrigem = 'SP' AND UFDestino IN ('SP', 'RJ')"));
        // Both rate columns hold the same figure, so the expected rate does not depend on whether
        // the recipient counts as a taxpayer.
        db->exec(QStringLiteral("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('SP', 'SP', 12, 12)"));
        db->exec(QStringLiteral("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('SP', 'RJ', 7, 7)"));
    }
    // The connection handle came from the fixture, so it is let go before the fixture is
    // destroyed.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &edi() { return f->broker(remote::identity::Edi); }
    // Sends the lines as one text, each ended by a line feed, and returns the batch key that
    // release, generation, correction and deletion take.
    QString importa(const QStringList &linhas, const QString &nome = QStringLiteral("C:\\EDI\\REMESSA.TXT"))
    {
        return edi().appServer().call(QStringLiteral("ImportarRemessaDataSul"), {nome, linhas.join(u'\n') + u'\n'}).toString();
    }
    // Returns the server's message, empty when the batch was released. The number of the line that
    // stopped it comes back through the reference argument, and is passed on only if the caller
    // asked for it.
    QString libera(const QString &chave, QString *sequencia = nullptr)
    {
        QString seq;
        const QString m = edi().appServer().call(QStringLiteral("LiberarLoteDataSul"), {chave, remote::Arg::ref(seq)}).toString();
        if (sequencia)
            *sequencia = seq;
        return m;
    }
    // Returns the number of new bills; acrescentadas receives the number of invoices that joined a
    // bill already there. Three invoices, two of them for one recipient, give 2 and 1.
    int gera(const QString &chave, int *acrescentadas = nullptr)
    {
        int mais = 0;
        const int n = edi().appServer().call(QStringLiteral("GerarConhecimentosDataSul"), {chave, remote::Arg::ref(mais)}).toInt();
        if (acrescentadas)
            *acrescentadas = mais;
        return n;
    }
    // Turns a server refusal into its message; an empty result means the call went through. Other
    // exceptions are not caught and fail the test. The parameter f hides the fixture member of
    // that name here.
    QString recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    // Trimming makes the comparison independent of blank padding, which fixed-length columns may
    // return on one engine and not on the other.
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    qint64 conta(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toLongLong(); }
    // The column name is put into the text because an identifier cannot be bound as a parameter;
    // the key and the line number are bound. COALESCE makes a null read the same as an empty
    // value.
    QString acerto(const QString &chave, const char *seq, const char *coluna)
    {
        return texto(QStringLiteral("SELECT COALESCE(%1, '') FROM EDIDATASULARQUIVOACERTO WHERE Chave = :C AND SequenciaLinha = :S")
                         .arg(QLatin1String(coluna)),
                     {Param{QStringLiteral("C"), chave}, Param{QStringLiteral("S"), QLatin1String(seq)}});
    }
    // One correction row changed through the batch's provider; true when the server stored it.
    bool corrige(const QString &chave, const char *seq, const char *coluna, const QString &valor)
    {
        // Three levels of nested data sets: the batch, its lines, and the corrections under each
        // line. Only the outermost talks to the server; the inner two read from its fields, so it
        // must be open before they are attached.
        data::ClientDataSet lote, linhas, acertos;
        lote.setRemoteServer(&edi());
        lote.setProviderName(QStringLiteral("DataSetProvider_EdiDataSul"));
        lote.setCommandText(QStringLiteral("Select * From EDIDATASULARQUIVO where Chave=:Chave"));
        lote.setParam(QStringLiteral("Chave"), chave);
        lote.open();
        linhas.setDataSetField(&lote, QStringLiteral("SQLDataSet_EdiDataSulMovimento"));
        acertos.setDataSetField(&linhas, QStringLiteral("SQLDataSet_EdiDataSulAcerto"));
        // Placing the cursor on the line decides which correction row the edit below reaches.
        // EXPECT is used since ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(linhas.locate(QStringLiteral("SequenciaLinha"), QLatin1String(seq))) << seq;
        acertos.edit();
        acertos.fieldByName(QLatin1String(coluna))->setValue(valor);
        acertos.post();
        try {
            // No errors are tolerated, and the change log must be empty afterwards. A refusal can
            // show up as a count here or as a RemoteError, and both become false.
            return lote.applyUpdates(0) == 0 && lote.changeCount() == 0;
        } catch (const data::RemoteError &) {
            return false;
        }
    }

    // Members are destroyed in reverse order, so the server fixture goes before the database it
    // was opened on, and the temporary home goes last.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvdatasul_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

}  // namespace

TEST_F(DataSulNoBanco, theRemittanceIsStoredWholeWithACorrectionRowUnderEachRecipientLine)
{
    // One recipient for each document length: 13 digits, 11 and 14. The third also has a misspelt
    // city, to show what the import does with it.
    Nota treze, cpf, cnpj;
    treze.documento = QStringLiteral("9330022200010");   // 13 digits: neither CNPJ nor CPF
    cpf.documento = QStringLiteral("12345678909");
    cnpj.cidade = QStringLiteral("SAO PAOLO");
    const QStringList arquivo{cabecalho(), linha(treze), linha(cpf), linha(cnpj)};
    const QString chave = importa(arquivo);
    // The key is the server's clock at import, not the date and time written in the file's header,
    // which says 08:00:00.
    EXPECT_EQ(chave, QStringLiteral("15/06/2026 09:30:00"));
    const data::DataPacket lote = db->query(QStringLiteral("SELECT NomeDoArquivo, DataImportacao, ImportadoPor, GeradoCtrc, LoteLiberado "
                                                           "FROM EDIDATASULARQUIVO WHERE Chave = :C"),
                                            {Param{QStringLiteral("C"), chave}});
    ASSERT_EQ(lote.rows.size(), 1);
    EXPECT_EQ(lote.rows[0].value(0).toString(), QStringLiteral("C:\\EDI\\REMESSA.TXT"));
    EXPECT_EQ(lote.rows[0].value(1).toDateTime().date(), QDate(2026, 6, 15));
    EXPECT_EQ(lote.rows[0].value(2).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(lote.rows[0].value(3).toString().trimmed(), QStringLiteral("NAO"));
    EXPECT_EQ(lote.rows[0].value(4).toString().trimmed(), QStringLiteral("NAO"));

    // every line in its two halves, numbered from 00001
    const data::DataPacket linhas = db->query(QStringLiteral("SELECT SequenciaLinha, Linha1, Linha2 FROM EDIDATASULARQUIVOMOVIMENTO "
                                                             "WHERE Chave = :C ORDER BY SequenciaLinha"),
                                              {Param{QStringLiteral("C"), chave}});
    // The header is stored as a line too, so the first recipient is 00002. The sequence numbers
    // used with the corrections count from there.
    ASSERT_EQ(linhas.rows.size(), 4);
    EXPECT_EQ(linhas.rows[0].value(0).toString(), QStringLiteral("00001"));
    EXPECT_EQ(linhas.rows[3].value(0).toString(), QStringLiteral("00004"));
    // The line is divided after character 206. The sides are compared trimmed, so trailing blanks
    // lost in storage do not matter.
    EXPECT_EQ(linhas.rows[3].value(1).toString().trimmed(), arquivo[3].left(206).trimmed());
    EXPECT_EQ(linhas.rows[3].value(2).toString().trimmed(), arquivo[3].mid(206).trimmed());

    // the header has no correction row; the documents formatted by their length
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIDATASULARQUIVOACERTO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}), 3);
    // Thirteen digits fit neither format, so the correction starts empty instead of holding a
    // half-formatted number.
    EXPECT_EQ(acerto(chave, "00002", "Cnpj"), QString());
    EXPECT_EQ(acerto(chave, "00003", "Cnpj"), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(acerto(chave, "00004", "Cnpj"), QStringLiteral("93.300.222/0001-00"));
    // The import takes the city as written; an unknown one is only caught at release.
    EXPECT_EQ(acerto(chave, "00004", "Cidade"), QStringLiteral("SAO PAOLO"));
    EXPECT_EQ(acerto(chave, "00004", "RazaoSocial"), QStringLiteral("ARMARINHOS DO CENTRO LTDA"));
    EXPECT_EQ(acerto(chave, "00004", "Cep"), QStringLiteral("01002000"));

    // a second file in the same second takes the next one; the first stays
    EXPECT_EQ(importa({cabecalho(), linha(cnpj)}), QStringLiteral("15/06/2026 09:30:01"));
    // The second import had two lines. The first batch still has its four, so the later key did
    // not overwrite or add to it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIDATASULARQUIVOMOVIMENTO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}), 4);
}

TEST_F(DataSulNoBanco, theReleaseStopsAtItsFirstFailingLineAndTheCorrectionsEndWithIt)
{
    Nota treze, errada, certa;
    treze.documento = QStringLiteral("9330022200010");
    errada.cidade = QStringLiteral("SAO PAOLO");
    // The order of the lines matters: the good one is 00002, the wrong document 00003 and the
    // wrong city 00004. Release must report 00003 first, and 00004 only once that is corrected.
    const QString chave = importa({cabecalho(), linha(certa), linha(treze), linha(errada)});

    // the company refuses a wrong document: the 13 digits stop it at their line
    QString seq;
    EXPECT_TRUE(libera(chave, &seq).startsWith(QStringLiteral("O Carrovelox esta Configurado para não permitir CNPJ(s)")));
    EXPECT_EQ(seq, QStringLiteral("00003"));
    // typed on the corrections: the next failure is the misspelt city
    ASSERT_TRUE(corrige(chave, "00003", "Cnpj", QStringLiteral("93.300.333/0001-17")));
    // The text is compared exactly, including the carriage return in the middle and its spelling.
    EXPECT_EQ(libera(chave, &seq), QString::fromUtf8("O Sistema Detectou uma Cidade-UF não cadastrada, \rvocÊ precisa Corriguir este Erro para Prosseguir..."));
    EXPECT_EQ(seq, QStringLiteral("00004"));
    // A failed release leaves the batch as it was, so the clerk can go on correcting it.
    EXPECT_EQ(texto(QStringLiteral("SELECT LoteLiberado FROM EDIDATASULARQUIVO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}),
              QStringLiteral("NAO"));

    // the shipper's name, the line and the batch flags are not the clerk's
    EXPECT_FALSE(corrige(chave, "00004", "RazaoSocial", QStringLiteral("OUTRO NOME")));
    // Read back from the database, since a false result alone would not prove that the stored name
    // stayed.
    EXPECT_EQ(acerto(chave, "00004", "RazaoSocial"), QStringLiteral("ARMARINHOS DO CENTRO LTDA"));
    ASSERT_TRUE(corrige(chave, "00004", "Cidade", QStringLiteral("SAO PAULO")));
    EXPECT_EQ(libera(chave, &seq), QString());
    // With the release successful there is no line to point at.
    EXPECT_EQ(seq, QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT LoteLiberado FROM EDIDATASULARQUIVO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}),
              QStringLiteral("SIM"));
    // released: what the bills will be made of changes no more
    EXPECT_FALSE(corrige(chave, "00004", "Cidade", QStringLiteral("CAMPINAS")));
    // The corrected city survives the attempt to change it, so the bills are made from what the
    // release checked.
    EXPECT_EQ(acerto(chave, "00004", "Cidade"), QStringLiteral("SAO PAULO"));

    // a company that accepts wrong documents lets the 13 digits through
    const QString outra = importa({cabecalho(), linha(treze)});
    // The setting changes after the batch was imported and still takes effect, so it is read at
    // release rather than at import.
    db->exec(QStringLiteral("UPDATE EMPRESA SET AceitaCnpjErrado = 'SIM'"));
    EXPECT_EQ(libera(outra), QString());
}

TEST_F(DataSulNoBanco, oneBillPerRecipientAndDayWithTheRecipientsAndCarriersRegistered)
{
    // a1 and a2 share a recipient and differ in their quantities, so the sums on their common bill
    // show that both were counted. rio has another recipient, state and carrier.
    Nota a1, a2, rio;
    a2.numero = QStringLiteral("9322");
    a2.volumes = QStringLiteral("000005");
    a2.peso = QStringLiteral("00000002550");
    a2.valor = QStringLiteral("00000012345");
    a2.cubagem = QStringLiteral("00000025000");   // 2.5 m³
    rio.documento = kOutraLoja;
    rio.nome = QStringLiteral("BAZAR CARIOCA LTDA");
    rio.cidade = QStringLiteral("RIO DE JANEIRO");
    rio.uf = QStringLiteral("RJ");
    rio.numero = QStringLiteral("9323");
    rio.cubagem = QStringLiteral("00000025000");
    rio.redespacho = QStringLiteral("RAPIDO RIO");
    // Counted beforehand because the database already holds clients; the test then looks at the
    // increase.
    const qint64 clientes = conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE"));
    const QString chave = importa({cabecalho(), linha(a1), linha(a2), linha(rio)});

    // not released yet
    EXPECT_EQ(recusa([&] { gera(chave); }),
              QStringLiteral("Este Lote C:\\EDI\\REMESSA.TXT") + QString::fromUtf8("ainda não esta Liberado para Geração de Conhecimento"));
    ASSERT_EQ(libera(chave), QString());
    int acrescentadas = -1;
    // a1 opens a bill, a2 joins it and rio opens another: two bills, one invoice added.
    EXPECT_EQ(gera(chave, &acrescentadas), 2);
    EXPECT_EQ(acrescentadas, 1);

    // the recipients registered with the defaults and their pickup address
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")), clientes + 2);
    const data::DataPacket cli = db->query(QStringLiteral("SELECT Filial, Fantasia, Cidade, CobCidade, Condicao, Prazo, Ativo, TipoDeCadastro, "
                                                          "Cadastro FROM CLIENTE WHERE Cnpj = '93.300.222/0001-00'"));
    ASSERT_EQ(cli.rows.size(), 1);
    EXPECT_EQ(cli.rows[0].value(0).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(cli.rows[0].value(1).toString().trimmed(), QStringLiteral("ARMARINHOS DO CENTRO LTDA"));
    EXPECT_EQ(cli.rows[0].value(2).toString().trimmed(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(cli.rows[0].value(3).toString().trimmed(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(cli.rows[0].value(4).toString().trimmed(), QStringLiteral("FATURADO"));
    EXPECT_EQ(cli.rows[0].value(5).toInt(), 30);
    EXPECT_EQ(cli.rows[0].value(6).toString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(cli.rows[0].value(7).toString().trimmed(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(cli.rows[0].value(8).toDateTime().date(), QDate(2026, 6, 15));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ClienteColeta WHERE Cnpj = '93.300.222/0001-00'")), 1);

    // the two invoices of one recipient: one bill, quantities summed, cubage times 300
    const data::DataPacket k = db->query(
        QStringLiteral("SELECT Controle, Conhecimento, Volumes, Peso, ValorDaNota, MetragemCubica, PesoCubado, SerieDoConhecimento, Servico, "
                       "CifFob, Natureza, Especie, CnpjRemetente, CnpjResponsavelPeloFrete, FilialDestino, SituacaoDaImpressaoDoCtrc, "
                       "SituacaoDoCalculoDoFrete, ClasseCfop, FreteAliquotaIcms, FreteTotal, LocalDeColeta, LocalDeEntrega, Cfop "
                       "FROM CONHECIMENTO WHERE CnpjDestinatario = '93.300.222/0001-00'"));
    ASSERT_EQ(k.rows.size(), 1);
    const data::Row &b = k.rows[0];
    // The bill's number repeats its 12-character control number.
    EXPECT_EQ(b.value(0).toString().size(), 12);
    EXPECT_EQ(b.value(1).toString(), b.value(0).toString());
    EXPECT_EQ(b.value(2).toInt(), 15);
    // 100.00 + 25.50 in weight, then 500.00 + 123.45 in value.
    EXPECT_DOUBLE_EQ(b.value(3).toDouble(), 125.5);
    EXPECT_DOUBLE_EQ(b.value(4).toDouble(), 623.45);
    // 1 m³ + 2.5 m³ = 3.5 m³, and 3.5 × 300 = 1050 for the cubed weight below.
    EXPECT_DOUBLE_EQ(b.value(5).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(b.value(6).toDouble(), 1050);
    // These stand in the order of the SELECT above, from SerieDoConhecimento to ClasseCfop, and
    // the loop matches them by position from column 7. A column added or moved in the query must
    // be added or moved here.
    const QStringList fixos{QStringLiteral("UNI"), QStringLiteral("01"), QStringLiteral("CIF"), QStringLiteral("CONF NF"), QStringLiteral("VOLUMES"),
                            QStringLiteral("77.889.900/0001-66"), QStringLiteral("77.889.900/0001-66"), QStringLiteral("01"),
                            QStringLiteral("AGUARDANDO IMPRESSAO"), QStringLiteral("AGUARDANDO CALCULO"), QStringLiteral("5")};
    for (int i = 0; i < fixos.size(); ++i)
        EXPECT_EQ(b.value(7 + i).toString().trimmed(), fixos[i]) << "column " << 7 + i;
    EXPECT_DOUBLE_EQ(b.value(18).toDouble(), 12);
    // The remittance brings no freight, which is why the bill awaits calculation although its tax
    // rate is already set.
    EXPECT_DOUBLE_EQ(b.value(19).toDouble(), 0);
    EXPECT_EQ(b.value(20).toString().trimmed(), QStringLiteral("000002"));
    EXPECT_EQ(b.value(21).toString().trimmed(), QStringLiteral("000001"));
    // The code itself is left open; only its presence is checked.
    EXPECT_FALSE(b.value(22).toString().trimmed().isEmpty());
    const data::Params doCt{Param{QStringLiteral("C"), b.value(0).toString()}};
    const data::DataPacket nfs = db->query(QStringLiteral("SELECT NotaFiscal, SerieDaNota, Cnpj FROM ConhecimentoNotaFiscal WHERE "
                                                          "FilialLancamento = '01' AND Controle = :C ORDER BY NotaFiscal"),
                                           doCt);
    ASSERT_EQ(nfs.rows.size(), 2);
    // Invoice numbers are stored zero-filled to eight digits: 9321 becomes 00009321.
    EXPECT_EQ(nfs.rows[0].value(0).toString().trimmed(), QStringLiteral("00009321"));
    EXPECT_EQ(nfs.rows[1].value(0).toString().trimmed(), QStringLiteral("00009322"));
    EXPECT_EQ(nfs.rows[0].value(1).toString().trimmed(), QStringLiteral("UNI"));
    EXPECT_EQ(nfs.rows[0].value(2).toString().trimmed(), QStringLiteral("77.889.900/0001-66"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento = '01' AND Controle = :C"), doCt),
              QStringLiteral("AGUARDANDO ENTREGA"));

    // Rio, served by no branch: "FR", waiting for delivery, its own rate and class; the carrier
    // registered by the register's counter and named on the bill
    const data::DataPacket rj = db->query(QStringLiteral("SELECT Controle, FilialDestino, MetragemCubica, PesoCubado, ClasseCfop, FreteAliquotaIcms "
                                                         "FROM CONHECIMENTO WHERE CnpjDestinatario = '93.300.333/0001-17'"));
    ASSERT_EQ(rj.rows.size(), 1);
    EXPECT_EQ(rj.rows[0].value(1).toString().trimmed(), QStringLiteral("FR"));
    EXPECT_DOUBLE_EQ(rj.rows[0].value(2).toDouble(), 2.5);
    // Only this bill's own cubage counts: 2.5 × 300 = 750.
    EXPECT_DOUBLE_EQ(rj.rows[0].value(3).toDouble(), 750);
    // From SP to RJ the class is 6 and the rate 7, against 5 and 12 for the bill that stays in the
    // state.
    EXPECT_EQ(rj.rows[0].value(4).toString().trimmed(), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(rj.rows[0].value(5).toDouble(), 7);
    const data::Params doRio{Param{QStringLiteral("C"), rj.rows[0].value(0).toString()}};
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento = '01' AND Controle = :C"), doRio),
              QStringLiteral("AGUARDANDO ENTREGA"));
    const QString codigo = texto(QStringLiteral("SELECT Codigo FROM REDESPACHO WHERE FilialLancamento = '01' AND Fantasia = 'RAPIDO RIO'"));
    EXPECT_EQ(codigo.size(), 6);
    // The bill must point at the very carrier row that the generation registered.
    EXPECT_EQ(texto(QStringLiteral("SELECT Codigo FROM ConhecimentoRedespacho WHERE FilialLancamento = '01' AND Controle = :C"), doRio), codigo);
    EXPECT_EQ(texto(QStringLiteral("SELECT Cidade FROM ConhecimentoRedespacho WHERE FilialLancamento = '01' AND Controle = :C"), doRio),
              QStringLiteral("RIO DE JANEIRO"));

    // generated: neither generated nor released again, nor deleted
    EXPECT_EQ(texto(QStringLiteral("SELECT GeradoCtrc FROM EDIDATASULARQUIVO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}),
              QStringLiteral("SIM"));
    // Generating again raises an error, whereas releasing again returns its refusal as an ordinary
    // message; the two calls are checked differently for that reason.
    EXPECT_EQ(recusa([&] { gera(chave); }), QStringLiteral("Este Lote C:\\EDI\\REMESSA.TXT") + QString::fromUtf8("já foi Gerado os Conhecimentos"));
    EXPECT_EQ(libera(chave), QString::fromUtf8("Não é possível alterar mais este Lote, o mesmo já foi Gerado Conhecimento..."));
    EXPECT_FALSE(recusa([&] { edi().appServer().call(QStringLiteral("ExcluirLoteDataSul"), {chave}); }).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE CnpjDestinatario IN ('93.300.222/0001-00', '93.300.333/0001-17')")),
              2);

    // a second remittance of the same day: its invoice joins the bill still awaiting print; the
    // carrier found again by its short name
    Nota a3 = a1;
    // The copy keeps the recipient and quantities of a1. Only the invoice number changes, so this
    // is a new invoice for the same bill.
    a3.numero = QStringLiteral("9324");
    rio.numero = QStringLiteral("9325");
    const QString segunda = importa({cabecalho(), linha(a3), linha(rio)}, QStringLiteral("SEGUNDA.TXT"));
    ASSERT_EQ(libera(segunda), QString());
    // No new bill this time: both invoices join the ones made earlier, so the count is 0 with 2
    // added.
    EXPECT_EQ(gera(segunda, &acrescentadas), 0);
    EXPECT_EQ(acrescentadas, 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE FilialLancamento = '01' AND Controle = :C"), doCt), 3);
    // The totals are brought up to date as well: 15 + 10 = 25 volumes.
    EXPECT_EQ(conta(QStringLiteral("SELECT Volumes FROM CONHECIMENTO WHERE FilialLancamento = '01' AND Controle = :C"), doCt), 25);
    // The cubage is now 3.5 + 1 = 4.5 m³, and 4.5 × 300 = 1350.
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT PesoCubado FROM CONHECIMENTO WHERE FilialLancamento = '01' AND Controle = :C"), doCt).toDouble(),
                     1350);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REDESPACHO WHERE Fantasia = 'RAPIDO RIO'")), 1);
}

TEST_F(DataSulNoBanco, aRefusalLeavesNoClientCarrierNorBill)
{
    // Row counts of clients, carriers, bills and bill invoices, compared as one list so that a row
    // left behind in any of them fails the test.
    const auto conta3 = [&] {
        return QList<qint64>{conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")), conta(QStringLiteral("SELECT COUNT(*) FROM REDESPACHO")),
                             conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")),
                             conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal"))};
    };
    const QList<qint64> antes = conta3();
    // The good line comes first and names a new carrier. By the time the bad one is reached there
    // is work to undo, which is what this test is about.
    Nota nova, ruim;
    nova.redespacho = QStringLiteral("RAPIDO RIO");
    ruim.documento = kOutraLoja;
    ruim.nome = QStringLiteral("BAZAR CARIOCA LTDA");
    ruim.numero = QStringLiteral("93A5");   // the last line's invoice is no number
    const QString chave = importa({cabecalho(), linha(nova), linha(ruim)});
    // Release lets the unusable invoice number through; it is generation that refuses it.
    ASSERT_EQ(libera(chave), QString());
    const QString m = recusa([&] { gera(chave); });
    // The message has to name the recipient and the invoice, so that the clerk can find the line.
    EXPECT_TRUE(m.contains(QStringLiteral("BAZAR CARIOCA LTDA")) && m.contains(QStringLiteral("93A5"))) << m.toStdString();
    EXPECT_EQ(conta3(), antes);
    // The batch also stays marked as not generated, which is what allows it to be deleted further
    // down.
    EXPECT_EQ(texto(QStringLiteral("SELECT GeradoCtrc FROM EDIDATASULARQUIVO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}),
              QStringLiteral("NAO"));

    // a sender the register lacks stops it as well, the recipients it met not registered
    const QString semRemetente = importa({cabecalho(QStringLiteral("93300111000102")), linha(nova)}, QStringLiteral("OUTRA.TXT"));
    // An unregistered sender does not stop the release either; it is found when the bills are
    // made.
    ASSERT_EQ(libera(semRemetente), QString());
    EXPECT_EQ(recusa([&] { gera(semRemetente); }), QString::fromUtf8("O Remetente das Notas Fiscais não esta Cadastrado no Carrovelox..."));
    EXPECT_EQ(conta3(), antes);

    // a batch not generated goes whole, lines and corrections with it
    EXPECT_TRUE(edi().appServer().call(QStringLiteral("ExcluirLoteDataSul"), {chave}).toBool());
    // Lines and corrections are counted separately, since either could be left without its batch.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIDATASULARQUIVOMOVIMENTO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIDATASULARQUIVOACERTO WHERE Chave = :C"), {Param{QStringLiteral("C"), chave}}), 0);
    // Deleting a batch that is no longer there returns false and raises nothing, unlike deleting
    // one whose bills were generated.
    EXPECT_FALSE(edi().appServer().call(QStringLiteral("ExcluirLoteDataSul"), {chave}).toBool());
}

// The installation that groups its bills later and a branch in Bahia: each invoice its own bill
// (none waits for print to join), issued on the server's day, with the state's observation.
TEST_F(DataSulNoBanco, anInstallationThatGroupsLaterAndABranchInBahia)
{
    // The trade name belongs to the company, so the update reaches it through branch 01. Both
    // settings are made before the import, so every later step sees them.
    db->exec(QStringLiteral("UPDATE EMPRESA SET NomeFantasia = 'ZEMBA' WHERE Empresa = (SELECT Empresa FROM FILIAL WHERE Filial = '01')"));
    db->exec(QStringLiteral("UPDATE FILIAL SET Uf = 'BA' WHERE Filial = '01'"));
    Nota a1, a2;
    a2.numero = QStringLiteral("9322");
    const QString chave = importa({cabecalho(), linha(a1), linha(a2)});
    ASSERT_EQ(libera(chave), QString());
    int acrescentadas = -1;
    // The same pair of invoices, with one recipient and one day, would share a bill in the
    // ordinary installation. Here they give two bills and none added.
    EXPECT_EQ(gera(chave, &acrescentadas), 2);
    EXPECT_EQ(acrescentadas, 0);
    const data::DataPacket k = db->query(QStringLiteral("SELECT Controle, SituacaoDaImpressaoDoCtrc, DataDeEmissao FROM CONHECIMENTO "
                                                        "WHERE CnpjDestinatario = '93.300.222/0001-00' ORDER BY Controle"));
    ASSERT_EQ(k.rows.size(), 2);
    for (const data::Row &r : k.rows) {
        // This situation differs from AGUARDANDO IMPRESSAO, the one in which a bill still takes
        // further invoices.
        EXPECT_EQ(r.value(1).toString().trimmed(), QStringLiteral("AGUARDANDO AGRUPAR"));
        EXPECT_EQ(r.value(2).toDateTime().date(), QDate(2026, 6, 15));
        // The remark is stored apart from the bill, as numbered lines, and is expected on the
        // first line of both bills.
        EXPECT_EQ(texto(QStringLiteral("SELECT Observacao FROM ConhecimentoObservacao WHERE FilialLancamento = '01' AND Controle = :C AND "
                                       "Linha = '001'"),
                        {Param{QStringLiteral("C"), r.value(0).toString()}}),
                  QStringLiteral("SUBSTITUICAO TRIBUTARIA - RICMS-BA, ART. 382"));
    }
}
