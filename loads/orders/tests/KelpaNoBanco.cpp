// The Kelpa firm's file over the wire, on SQLite and on the test command's PostgreSQL: the import
// with its series rule, refused invoices and "PV" lines, a re-sent order replacing the earlier
// one, the states of validation, the freight stored, the bills made once and the file deleted.
#include "appserver/db/Database.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

using data::Param;

// The file writes a CNPJ as 14 bare digits while the tables hold it punctuated, so the checks
// below look for 61.234.567/0001-17.
constexpr auto KelpaRemetente = "61234567000117";      // the demo depositor, registered
constexpr auto KelpaLoja = "73444555000104";           // registered, in São Paulo
constexpr auto KelpaSemCadastro = "11222333000181";    // in no register

// One line of the fixed-width file. The defaults make an invoice that can be stored and validated;
// a test changes just the fields its case is about.
struct LinhaDoArquivoKelpa {
    QString destinatario = QLatin1String(KelpaLoja), cidade = QStringLiteral("SAO PAULO"), uf = QStringLiteral("SP");
    QString nota = QStringLiteral("0012345"), serie = QStringLiteral("UNI"), pedido = QStringLiteral("PED01"), tipo = QStringLiteral("NF");
    QString remetente = QLatin1String(KelpaRemetente);
    QString texto() const
    {
        // 347 blanks: the last field starts at column 346 and is two characters long.
        QString l(347, u' ');
        // Columns count from one. The replaced stretch is as long as the text, so nothing after it
        // shifts, but nothing is cut either: a value longer than its field would overwrite the
        // next one. The invoice number has seven places, 240 to 246, before the series at 247.
        const auto em = [&](int inicio, const QString &t) { l.replace(inicio - 1, t.size(), t); };
        em(7, remetente);
        em(27, destinatario);
        em(56, QStringLiteral("LOJA DO TESTE"));
        em(96, QStringLiteral("RUA DIREITA 15"));
        em(179, cidade);
        em(209, uf);
        em(212, QStringLiteral("01002000"));
        em(240, nota);
        em(247, serie);
        // Amounts have no decimal point in the file: these digits are stored as a value of 123.45,
        // with two implied decimals, and the ones at column 271 as a weight of 12.5, with three.
        em(250, QStringLiteral("00000000012345"));
        em(264, QStringLiteral("0000003"));
        em(271, QStringLiteral("000000000012500"));
        // The sender stands at column 7 and again here, and both follow the same field, so a
        // changed sender is consistent within the line.
        em(292, remetente);
        em(306, pedido);
        // Neither date is the server's 15/06/2026, which lets the import test tell that the stored
        // issue date was not taken from the line.
        em(316, QStringLiteral("14/06/2026"));
        em(326, QStringLiteral("13/06/2026"));
        em(346, tipo);
        return l;
    }
};

struct ResultadoKelpa {
    QString chave;
    int lidos = 0, incluidos = 0, mapeados = 0, pedidos = 0;
};

// Each test imports its own file through the server and then checks the tables directly through
// `db`. The key returned by the import ties every later call and query to that file.
class KelpaNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(agora);
        // Leaves city 000001 served by branch 01 alone and 000010 by none. The validation test
        // relies on it when it expects delivery place 000001 and destination branch 01.
        db->exec(QStringLiteral("DELETE FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade IN ('000001', '000010')"));
        db->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('01', '000001')"));
        // The sender's settings name branch 02 while the session is at 01, so a stored row shows
        // which of the two its branch was taken from.
        db->exec(QStringLiteral("DELETE FROM EDIKELPAQUIBCLIENTE"));
        db->exec(QStringLiteral("INSERT INTO EDIKELPAQUIBCLIENTE (Cnpj, Serie, FilialOrigem, Proprietario) "
                                "VALUES ('61.234.567/0001-17', 'QUIB', '02', '02')"));
    }
    void TearDown() override
    {
        // The handle goes before the fixture that supplied it.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &edi() { return f->broker(remote::identity::Edi); }
    // The counters come back through the reference arguments straight into the result; the file
    // type and the invoice flag are received and dropped. A refused import throws out of here.
    ResultadoKelpa importa(const QList<LinhaDoArquivoKelpa> &linhas)
    {
        QStringList t;
        for (const LinhaDoArquivoKelpa &l : linhas)
            t << l.texto();
        ResultadoKelpa r;
        QString tipo;
        bool notas = false;
        r.chave = edi().appServer()
                      .call(QStringLiteral("ImportarArquivoKelpa"),
                            {QStringLiteral("C:\\EDI\\KELPA.TXT"), t.join(u'\n') + u'\n', false, remote::Arg::ref(r.lidos),
                             remote::Arg::ref(r.incluidos), remote::Arg::ref(r.mapeados), remote::Arg::ref(tipo),
                             remote::Arg::ref(notas), remote::Arg::ref(r.pedidos)})
                      .toString();
        // Moves the server's clock on by a second, so that two files imported in one test do not
        // carry the same time. A refused import leaves the clock where it was.
        agora = agora.addSecs(1);
        f->setClock(agora);
        return r;
    }
    // Gives the message of the server's refusal, or an empty string when the call went through.
    // Other exceptions are not caught and fail the test.
    QString recusa(const std::function<void()> &fn)
    {
        try {
            fn();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    qint64 conta(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toLongLong(); }
    // A null state reads as an empty string, so it can be compared like the others.
    QString situacao(const QString &chave, const char *seq)
    {
        return texto(QStringLiteral("SELECT COALESCE(SituacaoDoRegistro, '') FROM EdiKelpaQuib WHERE Chave = :C AND Sequencia = :S"),
                     {Param{QStringLiteral("C"), chave}, Param{QStringLiteral("S"), QLatin1String(seq)}});
    }
    QString call(const char *metodo, const remote::Args &args) { return edi().appServer().call(QLatin1String(metodo), args).toString(); }
    // Builds the 26 arguments of a stored freight: the row's key, 22 amounts, the tax name and the
    // tariff key. Amount i stands at index i + 2, so the weight freight is at index 2 and the
    // total at index 20.
    remote::Args frete(const QString &chave, const char *seq, double total)
    {
        remote::Args a{chave, QString::fromLatin1(seq)};
        for (int i = 0; i < 22; ++i)
            a << (i == 0 ? 80.0 : i == 18 ? total : i == 21 ? 15.0 : 0.0);   // FPeso, FTotal, FPesoCubado
        // The key is cut by position: 20 characters of table, 3 of validity, 5 of route and 5 of
        // tariff. The two blanks fill the 18-character CNPJ up to 20; without them the later parts
        // would be read two places off.
        a << QStringLiteral("ICMS") << QStringLiteral("61.234.567/0001-17  001000010000100002");
        return a;
    }

    QDateTime agora{QDate(2026, 6, 15), QTime(9, 30, 0)};
    // Members are destroyed in reverse order, so the connection and the server go before the
    // database and the home directory they were set up on.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvkelpa_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(KelpaNoBanco, aImportacaoGuardaAsLinhasPelaRegraDaSerie)
{
    LinhaDoArquivoKelpa semSerie;   // the blank series reuses the previous line's
    semSerie.serie = QStringLiteral("   ");
    semSerie.nota = QStringLiteral("0012346");
    LinhaDoArquivoKelpa propria = semSerie;
    propria.serie = QStringLiteral("A1");
    propria.nota = QStringLiteral("00A1234");
    LinhaDoArquivoKelpa depois = semSerie;
    // Blank again, but now after a line with a series of its own, "A1".
    depois.nota = QStringLiteral("0012347");
    LinhaDoArquivoKelpa pv;
    pv.nota = QStringLiteral("0000000");
    pv.tipo = QStringLiteral("PV");
    pv.pedido = QStringLiteral("PED02");
    LinhaDoArquivoKelpa pedido = pv;
    pedido.tipo = QStringLiteral("PE");
    pedido.pedido = QStringLiteral("PED03");
    const ResultadoKelpa r = importa({LinhaDoArquivoKelpa{}, semSerie, propria, depois, pv, pedido});
    EXPECT_EQ(r.lidos, 6);
    EXPECT_EQ(r.incluidos, 6) << "the PV line is counted";
    EXPECT_EQ(r.mapeados, 5) << "but stored neither as a line nor as a row";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVOMOVIMENTO WHERE Chave = :C"), {Param{QStringLiteral("C"), r.chave}}), 5);
    // Ordered by sequence, the rows follow the lines of the file, with the PV line absent between
    // 12347 and 0.
    const data::DataPacket p = db->query(QStringLiteral("SELECT NotaFiscal, SerieDaNotaFiscal, ValorDaNota, Peso, FilialOrigem, Proprietario, "
                                                        "DataDeEmissao FROM EdiKelpaQuib WHERE Chave = :C ORDER BY Sequencia"),
                                         {Param{QStringLiteral("C"), r.chave}});
    ASSERT_EQ(p.rows.size(), 5);
    // Leading zeros are dropped from a number made of digits, down to "0" for all zeros; "00A1234"
    // has a letter in it and is kept whole.
    const char *notas[] = {"12345", "12346", "00A1234", "12347", "0"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.rows[i].value(0).toString().trimmed(), QLatin1String(notas[i]));
    // mapped by each line's own field: a blank one is "NF" there
    EXPECT_EQ(p.rows[2].value(1).toString().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(p.rows[3].value(1).toString().trimmed(), QStringLiteral("NF"));
    EXPECT_DOUBLE_EQ(p.rows[0].value(2).toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(p.rows[0].value(3).toDouble(), 12.5);
    EXPECT_EQ(p.rows[0].value(4).toString().trimmed(), QStringLiteral("02")) << "the firm's settings";
    EXPECT_EQ(p.rows[0].value(6).toDateTime().date(), QDate(2026, 6, 15)) << "the server's date";
    EXPECT_EQ(r.pedidos, 1) << "the order line made an order";
    // The order is filed under the session's branch 01, although the settings give the invoice
    // rows branch 02.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LogisticaPedido WHERE Remetente = '61.234.567/0001-17' AND Pedido = 'PED03' "
                                   "AND FilialLancamento = '01'")),
              1);
}

TEST_F(KelpaNoBanco, aFirmaSemConfiguracaoNaoGuardaNadaEAsRaizesTomamAFilialDaSessao)
{
    // This sender has no row in the settings table, which is enough to refuse the file.
    LinhaDoArquivoKelpa outra;
    outra.remetente = QLatin1String(KelpaSemCadastro);
    // Counted before and after the refusal, to show that not even the file's own record was left
    // behind.
    const qint64 antes = conta(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO"));
    EXPECT_EQ(recusa([&] { importa({outra}); }),
              QString::fromUtf8("Cliente não cadastrado para efetuar recebimento\rO arquivo que voce esta usando não é o correto"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")), antes);

    // The rule holds just the beginning of a CNPJ, and 61.234.567/0001-17 starts with it. The
    // session's branch then overrides the settings, so the row gets 01/01 where the import test
    // got 02.
    db->exec(QStringLiteral("INSERT INTO CnpjDaRegra (Regra, Sequencia, Cnpj) VALUES ('KELPA FILIAL DA SESSAO', '099901', '61.234.567/0')"));
    const ResultadoKelpa r = importa({LinhaDoArquivoKelpa{}});
    EXPECT_EQ(texto(QStringLiteral("SELECT FilialOrigem || '/' || Proprietario FROM EdiKelpaQuib WHERE Chave = :C"),
                    {Param{QStringLiteral("C"), r.chave}}),
              QStringLiteral("01/01"));
}

TEST_F(KelpaNoBanco, umPedidoReenviadoSubstituiOAnteriorEAsNotasJaFaturadasFicamFora)
{
    const ResultadoKelpa primeiro = importa({LinhaDoArquivoKelpa{}});
    ASSERT_EQ(primeiro.mapeados, 1);
    // a re-sent order replaces the earlier row: the same order again, in a new file
    LinhaDoArquivoKelpa outraNota;
    // The invoice number changes and the order PED01 stays, so it is the sender and the order that
    // identify the row to replace.
    outraNota.nota = QStringLiteral("0012399");
    const ResultadoKelpa segundo = importa({outraNota});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EdiKelpaQuib WHERE Pedido = 'PED01' AND CnpjRemetente = '61.234.567/0001-17'")), 1);
    // Together with the count above: one row is left for the order, and it belongs to the second
    // file.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EdiKelpaQuib WHERE Chave = :C"), {Param{QStringLiteral("C"), segundo.chave}}), 1);

    // its bill made, the invoice is carried: a later file brings it no more
    call("GravaFreteEdiKelpa", frete(segundo.chave, "000001", 95.5));
    QString origem = QStringLiteral("ORIGEM");
    // An assertion, because the rest of the test has no meaning unless the bill exists.
    ASSERT_TRUE(edi().appServer().call(QStringLiteral("GerarCtrcEdiKelpa"),
                                       {segundo.chave, QStringLiteral("000001"), QStringLiteral("000001"), QStringLiteral("000001"),
                                        remote::Arg::ref(origem)}).toBool());
    // The server's own answer to whether the invoice may still come in: false, once it is billed.
    EXPECT_FALSE(edi().appServer().call(QStringLiteral("IncluirNotaFiscal"),
                                        {QStringLiteral("61.234.567/0001-17"), QStringLiteral("01"), QStringLiteral("UNI"),
                                         QStringLiteral("0012399")}).toBool());
    LinhaDoArquivoKelpa outroPedido = outraNota;
    // Another order number, so what keeps the invoice out is its bill and not the replacement of
    // an order. Of the two lines, the default one with invoice 0012345 is taken, hence the counts
    // of 1.
    outroPedido.pedido = QStringLiteral("PED09");
    const ResultadoKelpa terceiro = importa({outroPedido, LinhaDoArquivoKelpa{}});
    EXPECT_EQ(terceiro.incluidos, 1) << "the billed invoice is neither stored nor counted";
    EXPECT_EQ(terceiro.mapeados, 1);
}

// Four lines, one for each way a row can come out of the import, and then the steps that carry a
// row from waiting for its freight to valid.
TEST_F(KelpaNoBanco, osEstadosDaValidacaoEOFreteGravado)
{
    LinhaDoArquivoKelpa semCadastro;
    semCadastro.destinatario = QLatin1String(KelpaSemCadastro);
    semCadastro.nota = QStringLiteral("0000201");
    LinhaDoArquivoKelpa rio;
    rio.cidade = QStringLiteral("RIO DE JANEIRO");
    rio.uf = QStringLiteral("RJ");
    rio.nota = QStringLiteral("0000202");
    LinhaDoArquivoKelpa inexistente = rio;
    inexistente.cidade = QStringLiteral("SAO PAOLO");
    inexistente.uf = QStringLiteral("SP");
    inexistente.nota = QStringLiteral("0000203");
    // Sequences are numbered from 000001 in the order of the lines, so the states below are read
    // by the position in this list.
    const ResultadoKelpa r = importa({semCadastro, rio, inexistente, LinhaDoArquivoKelpa{}});
    EXPECT_EQ(situacao(r.chave, "000001"), QStringLiteral("CADASTRAR DESTINATARIO"));
    EXPECT_EQ(situacao(r.chave, "000002"), QStringLiteral("FORA DE ROTA")) << "a city served by no branch";
    EXPECT_EQ(situacao(r.chave, "000003"), QStringLiteral("FORA DE ROTA")) << "a city not in CIDADE";
    EXPECT_EQ(situacao(r.chave, "000004"), QStringLiteral("CALCULAR FRETE"));
    // The valid row has also received its delivery city and the branch that serves it.
    EXPECT_EQ(texto(QStringLiteral("SELECT LocalDeEntrega || '/' || FilialDestino FROM EdiKelpaQuib WHERE Chave = :C AND Sequencia = '000004'"),
                    {Param{QStringLiteral("C"), r.chave}}),
              QStringLiteral("000001/01"));
    EXPECT_FALSE(texto(QStringLiteral("SELECT ChaveDoSetor FROM EdiKelpaQuib WHERE Chave = :C AND Sequencia = '000004'"),
                       {Param{QStringLiteral("C"), r.chave}}).isEmpty()) << "zoned by Setorizar";

    // the correction re-validates: the misspelt city corrected, the row waits for its freight
    EXPECT_EQ(call("CorrigirEdiKelpa", {r.chave, QStringLiteral("000003"), QStringLiteral("sao paulo"), QStringLiteral("sp")}),
              QStringLiteral("CALCULAR FRETE"));
    // a freight on a row not waiting for one is refused; a stored one makes the row valid
    EXPECT_FALSE(recusa([&] { call("GravaFreteEdiKelpa", frete(r.chave, "000001", 50)); }).isEmpty());
    // Row 000004 is waiting for its freight, so the refusal can only be about the amount; index 2
    // is the weight freight. The refused call leaves the row waiting, as the accepted one right
    // after it shows.
    remote::Args negativo = frete(r.chave, "000004", 50);
    negativo[2] = remote::Arg(-1.0);
    EXPECT_FALSE(recusa([&] { call("GravaFreteEdiKelpa", negativo); }).isEmpty());
    EXPECT_EQ(call("GravaFreteEdiKelpa", frete(r.chave, "000004", 95.5)), QStringLiteral("REGISTRO OK"));
    // The parts cut from the tariff key by position, with the padding of the table removed.
    EXPECT_EQ(texto(QStringLiteral("SELECT Tabela || '|' || Vigencia || '|' || Rota || '|' || Tarifa FROM EdiKelpaQuib WHERE Chave = :C "
                                   "AND Sequencia = '000004'"),
                    {Param{QStringLiteral("C"), r.chave}}),
              QStringLiteral("61.234.567/0001-17|001|00001|00001"));
    // Validating again must not send the row back to waiting for a freight it already has.
    EXPECT_EQ(call("ValidarEdiKelpa", {r.chave, QStringLiteral("000004"), QStringLiteral("000004")}), QStringLiteral("REGISTRO OK"))
        << "a row carrying its freight stays valid";
}

TEST_F(KelpaNoBanco, aGeracaoFazUmConhecimentoPorNotaValidaUmaVezSo)
{
    LinhaDoArquivoKelpa segunda;
    segunda.nota = QStringLiteral("0000302");
    LinhaDoArquivoKelpa semCadastro;
    semCadastro.destinatario = QLatin1String(KelpaSemCadastro);
    semCadastro.nota = QStringLiteral("0000303");
    LinhaDoArquivoKelpa primeira;
    primeira.nota = QStringLiteral("0000301");
    const ResultadoKelpa r = importa({primeira, segunda, semCadastro});
    // The first two rows get a freight; the third has an unregistered recipient and gets none, so
    // it has no way to reach a bill.
    call("GravaFreteEdiKelpa", frete(r.chave, "000001", 95.5));
    call("GravaFreteEdiKelpa", frete(r.chave, "000002", 60));
    // Runs the generation for a single sequence, given as both ends of the range, and tells
    // whether a bill was made. The origin is passed by reference, so it starts afresh on each
    // call.
    const auto gera = [&](const char *seq) {
        QString origem = QStringLiteral("ORIGEM");
        return edi().appServer().call(QStringLiteral("GerarCtrcEdiKelpa"), {r.chave, QString::fromLatin1(seq), QString::fromLatin1(seq),
                                                                            QStringLiteral("000001"), remote::Arg::ref(origem)}).toBool();
    };
    const qint64 antes = conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO"));
    EXPECT_TRUE(gera("000001"));
    EXPECT_TRUE(gera("000002"));
    EXPECT_FALSE(gera("000003")) << "a recipient to register";
    // The refused third row added nothing: two bills for three rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")), antes + 2);
    EXPECT_FALSE(gera("000001")) << "a second run makes none";
    EXPECT_FALSE(gera("000002"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")), antes + 2);
    EXPECT_EQ(situacao(r.chave, "000001"), QStringLiteral("CONHECIMENTO GERADO"));
    // The bill keeps the invoice number with eight digits, "00000301", while the file has seven
    // and the imported row drops the zeros. Finding exactly one row also proves that the second
    // run made no other bill for it.
    const data::DataPacket k = db->query(
        QStringLiteral("SELECT K.FreteTotal, K.FretePeso, K.Tabela, K.CnpjDestinatario FROM CONHECIMENTO K JOIN ConhecimentoNotaFiscal N "
                       "ON N.FilialLancamento = K.FilialLancamento AND N.Controle = K.Controle WHERE N.NotaFiscal = '00000301' "
                       "AND N.Cnpj = '61.234.567/0001-17'"));
    ASSERT_EQ(k.rows.size(), 1);
    // The stored freight reaches the bill unchanged: 95.5 is the total given for this row and 80
    // the fixed weight freight in frete().
    EXPECT_DOUBLE_EQ(k.rows[0].value(0).toDouble(), 95.5);
    EXPECT_DOUBLE_EQ(k.rows[0].value(1).toDouble(), 80);
    EXPECT_EQ(k.rows[0].value(2).toString().trimmed(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(k.rows[0].value(3).toString().trimmed(), QStringLiteral("73.444.555/0001-04"));
    EXPECT_FALSE(recusa([&] { call("GravaFreteEdiKelpa", frete(r.chave, "000001", 10)); }).isEmpty())
        << "a billed row's freight is final";
}

TEST_F(KelpaNoBanco, excluirOArquivoLevaLinhasERegistrosEOutraFilialNaoAlcanca)
{
    const ResultadoKelpa r = importa({LinhaDoArquivoKelpa{}});
    const Param c{QStringLiteral("C"), r.chave};
    // a file of another branch is not reached by key
    db->exec(QStringLiteral("UPDATE EDIARQUIVO SET FilialImportacao = '02' WHERE Chave = :C"), {c});
    EXPECT_EQ(recusa([&] { call("ValidarEdiKelpa", {r.chave, QStringLiteral("000001"), QStringLiteral("000001")}); }),
              QString::fromUtf8("Este arquivo não foi recebido nesta Filial!"));
    // The refused deletion must leave the file whole; the accepted one below, after the branch is
    // put back, finds it still there.
    EXPECT_FALSE(recusa([&] { call("KelpaDeletarArquivoEdi", {r.chave}); }).isEmpty());
    db->exec(QStringLiteral("UPDATE EDIARQUIVO SET FilialImportacao = '01' WHERE Chave = :C"), {c});
    EXPECT_TRUE(edi().appServer().call(QStringLiteral("KelpaDeletarArquivoEdi"), {r.chave}).toBool());
    // The table name is put into the SQL from this fixed list, since a parameter can stand for a
    // value but not for a table.
    for (const char *tabela : {"EDIARQUIVO", "EDIARQUIVOMOVIMENTO", "EdiKelpaQuib"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chave = :C").arg(QLatin1String(tabela)), {c}), 0) << tabela;
    // A file that no longer exists answers false, whereas a file of another branch raises an
    // error.
    EXPECT_FALSE(edi().appServer().call(QStringLiteral("KelpaDeletarArquivoEdi"), {r.chave}).toBool());
}

}  // namespace
