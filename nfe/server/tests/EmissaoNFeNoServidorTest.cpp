// The carrier's own NF-e through the in-process server and the real wire, on both engines, with
// the loopback tax authority: the server numbers, builds, signs and sends, and stores each
// situation only as the authority answered; the NF-e columns refused to every provider; the
// numbering of two workstations; the situation query, the events, the voiding and the
// accountant's zip.
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "fiscaldocs/nfe/envio/EmissaoNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"
#include "nfe/server/EmissaoNFeNoServidor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RecusaDaGravacao.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <thread>

using namespace cv;

namespace {

// Gives each test its own database, server and loopback authority, with branch 01 ready to issue.
// The tests act through the server's remote methods and then read the rows straight from the
// database, so what is checked is what was stored, not only what was answered.
class EmissaoNFeNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // A fixed clock keeps the run in December 2026, the month the searches and the
        // accountant's period below ask for.
        f->setClock(QDateTime(QDate(2026, 12, 29), QTime(10, 0)));
        const QDir instalacao(os::installFolder());
        // The address list covers SP only, which is why the branch is moved to that state further
        // down.
        sefaz.writeNfeServerList(instalacao.filePath(QStringLiteral("nfeServidoresHom.ini")), {QStringLiteral("SP")});
        instalacao.mkpath(QStringLiteral("Certificados"));
        // QFile::copy does not overwrite, so a trust file left from an earlier test would make the
        // copy fail.
        QFile::remove(instalacao.filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        ASSERT_TRUE(QFile::copy(test::testPki().caPem, instalacao.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        // the branch is the test certificate's company, in São Paulo, with its certificate on the server
        db->exec(QStringLiteral("Update FILIAL set Cnpj='11.222.333/0001-81', Uf='SP', Cidade='SAO PAULO', "
                                "Ambiente=:A where Filial='01'"),
                 {data::Param{QStringLiteral("A"), QString::fromUtf8("Homologação")}});
        QFile pfx(test::testPki().validP12);
        ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
        // Password and certificate are stored through the CT-e configuration's own functions, the
        // same place the NF-e methods take them from.
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), test::testPki().password, {});
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("valido.pfx"), pfx.readAll());
        // The order by Controle keeps demo[0] and demo[1] the same invoices in every run.
        const data::DataPacket p = db->query(QStringLiteral("Select Controle from NOTAFISCALDESAIDA where Observacao='Material de campanha em comodato' "
                                                            "order by Controle"));
        for (const data::Row &r : p.rows)
            demo << r.value(0).toString().trimmed();
        // A fatal failure here keeps the test body from running, so the tests may use demo[0] and
        // demo[1] without checking.
        ASSERT_EQ(demo.size(), 2) << "the demo's two invoices waiting for NF-e";
    }

    // Calls a server method on the given broker, or on one the fixture hands out for Logistica.
    // Pass a broker when a later step must share the session or when threads must not share a
    // connection.
    QVariant chama(const char *metodo, const remote::Args &args, remote::ConnectionBroker *broker = nullptr)
    {
        return (broker ? *broker : f->broker(remote::identity::Logistica)).appServer().call(QLatin1String(metodo), args);
    }
    // An answer that is not a packet converts to an empty one, so the row checks fail rather than
    // the call.
    data::DataPacket pacote(const char *metodo, const remote::Args &args, remote::ConnectionBroker *broker = nullptr)
    {
        return chama(metodo, args, broker).value<data::DataPacket>();
    }
    // A row beyond the end reads as empty text, so a missing row shows up as a failed comparison
    // and not as a crash.
    static QString campo(const data::DataPacket &p, int linha, const char *nome)
    {
        return p.rows.value(linha).value(p.indexOf(QLatin1String(nome))).toString();
    }
    // Reads the stored column past the server. The column name is spliced in because SQL cannot
    // bind one, so pass literals only. Null and empty both compare equal to QString(), which the
    // tests use for "nothing stored".
    QString coluna(const QString &controle, const char *nome)
    {
        return db->scalar(QStringLiteral("Select %1 from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C").arg(QLatin1String(nome)),
                          {data::Param{QStringLiteral("C"), controle}})
            .toString()
            .trimmed();
    }
    // An invoice like the demo's first, under another control.
    QString copia(int n)
    {
        // Twelve digits padded with zeros: copia(1) gives "000000880001". Each test must use a
        // different n for each copy.
        const QString controle = QStringLiteral("%1").arg(880000 + n, 12, 10, QLatin1Char('0'));
        // NotaFiscal and the NF-e columns are left out of the list, so the copy starts without
        // number, key or situation.
        db->exec(QStringLiteral("Insert into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, Emissao, Cliente, "
                                "Destinatario, Situacao, CifFob) Select FilialLancamento, :N, Filial, SerieDaNotaFiscal, Emissao, Cliente, "
                                "Destinatario, Situacao, CifFob from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C"),
                 {data::Param{QStringLiteral("N"), controle}, data::Param{QStringLiteral("C"), demo.first()}});
        // The items follow under the new control; the invoice's products and totals come from
        // them.
        db->exec(QStringLiteral("Insert into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, "
                                "ValorUnitario, TotalDoItem, AliquotaDeIcms, Icms, Unidade) Select FilialLancamento, :N, Sequencia, "
                                "CodigoDoProduto, Quantidade, ValorUnitario, TotalDoItem, AliquotaDeIcms, Icms, Unidade from "
                                "NOTAFISCALDESAIDAITEM where FilialLancamento='01' and Controle=:C"),
                 {data::Param{QStringLiteral("N"), controle}, data::Param{QStringLiteral("C"), demo.first()}});
        return controle;
    }
    // Sent and its receipt queried until processed; the receipt's last answer.
    data::DataPacket autoriza(const QStringList &controles, int *consultas = nullptr)
    {
        // The method takes the controls as one comma-separated argument, so the list goes in a
        // single batch.
        const data::DataPacket envio = pacote("EnviaLoteNFe", {controles.join(QLatin1Char(','))});
        // The first row's receipt is enough, since the invoices of one batch share it.
        const QString recibo = campo(envio, 0, "ReciboNFe");
        EXPECT_EQ(recibo.size(), 15) << campo(envio, 0, "Mensagem").toStdString() << campo(envio, 0, "ErroNFe").toStdString();
        data::DataPacket r;
        int n = 0;
        do {
            // Repeats while the first row still says 105, in process, and stops after five queries
            // so that a stuck batch fails the test instead of hanging it.
            r = pacote("ConsultaReciboNFe", {recibo});
            ++n;
        } while (campo(r, 0, "CodigoSituacaoNFe") == QLatin1String("105") && n < 5);
        if (consultas)
            *consultas = n;
        return r;
    }

    // Members are destroyed in reverse order: the connection handle goes before the server, and
    // the database and the authority outlive both.
    test::BancoDoTeste banco{"cvnfeemi_"};
    test::FakeSefaz sefaz;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QStringList demo;
};

// Both demo invoices in one batch: numbered once each, "in process" stored as the authority
// said it, then authorised with the nfeProc that validates, verifies and carries its key.
TEST_F(EmissaoNFeNoServidor, loteAutorizadoGuardadoComoAAutoridadeRespondeu)
{
    const data::DataPacket envio = pacote("EnviaLoteNFe", {demo.join(QLatin1Char(','))});
    ASSERT_EQ(envio.rows.size(), 2);
    // 103 only says the batch was received; authorisation comes later through the receipt.
    EXPECT_EQ(campo(envio, 0, "CodigoSituacaoNFe"), QStringLiteral("103")) << campo(envio, 0, "Mensagem").toStdString() << campo(envio, 0, "ErroNFe").toStdString();
    const QString recibo = campo(envio, 0, "ReciboNFe");
    const data::DataPacket primeira = pacote("ConsultaReciboNFe", {recibo});
    // With its default setting the loopback authority answers the first query as still in process
    // and the second with the result.
    EXPECT_EQ(campo(primeira, 0, "CodigoSituacaoNFe"), QStringLiteral("105"));
    // The intermediate answer must reach the row too, not just the packet.
    EXPECT_EQ(coluna(demo[0], "CodigoSituacaoNFe"), QStringLiteral("105"));
    const data::DataPacket segunda = pacote("ConsultaReciboNFe", {recibo});
    QSet<QString> numeros;
    for (const QString &controle : demo) {
        EXPECT_EQ(coluna(controle, "CodigoSituacaoNFe"), QStringLiteral("100")) << coluna(controle, "ErroNFe").toStdString();
        EXPECT_EQ(coluna(controle, "ProtocoloNFe").size(), 15);
        const QString xml = coluna(controle, "TextoXML");
        const QString chave = coluna(controle, "ChaveNFe");
        EXPECT_EQ(fiscal::nfe::chaveDosCampos(xml), chave);
        // The number takes nine digits of the 44-digit key, after state (2), year and month (4),
        // CNPJ (14), model (2) and series (3), hence offset 25. Comparing as integers ignores the
        // leading zeros.
        EXPECT_EQ(chave.mid(25, 9).toLongLong(), coluna(controle, "NotaFiscal").toLongLong());
        EXPECT_EQ(test::errosDeEsquemaNFe(xml, QStringLiteral("NFe_3.10/procNFe_v3.10.xsd")), QString());
        // The signature check works on a file, so the stored text is written out first and closed
        // to flush it.
        const QString arquivo = QDir(os::installFolder()).filePath(chave + QStringLiteral("-procNFe.xml"));
        QFile out(arquivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml.toUtf8());
        out.close();
        QString saida;
        EXPECT_TRUE(test::nfeVerificaNoArquivo(arquivo, &saida)) << saida.toStdString();
        test::copiarParaXmlOut(arquivo);
        numeros << coluna(controle, "NotaFiscal");
        EXPECT_FALSE(coluna(controle, "NumeroDoLote").isEmpty());
    }
    // A set drops repeats, so two entries prove two different numbers.
    EXPECT_EQ(numeros.size(), 2);
    // an authorised invoice is not sent again
    const data::DataPacket outra = pacote("EnviaLoteNFe", {demo.first()});
    // The refusal arrives as the row's message, not as an exception.
    EXPECT_EQ(campo(outra, 0, "Mensagem"), QString::fromUtf8("Nota Fiscal não está aguardando NF-e."));
}

// Denied and duplicate answers are stored as they came; the duplicate's invoice waits again.
TEST_F(EmissaoNFeNoServidor, denegadaEDuplicadaComoResponderam)
{
    const data::DataPacket envio = pacote("EnviaLoteNFe", {demo.join(QLatin1Char(','))});
    // The authority is prepared after the send because the keys it is told about exist only once
    // the server has built the documents.
    sefaz.setPendingQueries(0);
    sefaz.setNfeDenial(coluna(demo[0], "ChaveNFe"), 110);
    // The key is already authorised under another protocol, so the authority answers this invoice
    // as a duplicate.
    sefaz.addAuthorisedNfe(coluna(demo[1], "ChaveNFe"), QStringLiteral("135260000000001"));
    pacote("ConsultaReciboNFe", {campo(envio, 0, "ReciboNFe")});
    pacote("ConsultaReciboNFe", {campo(envio, 0, "ReciboNFe")});
    EXPECT_EQ(coluna(demo[0], "CodigoSituacaoNFe"), QStringLiteral("110"));
    EXPECT_EQ(coluna(demo[0], "ProtocoloNFe").size(), 15);
    EXPECT_EQ(coluna(demo[1], "CodigoSituacaoNFe"), QStringLiteral("204"));
    EXPECT_TRUE(coluna(demo[1], "SituacaoNFe").contains(QStringLiteral("Duplicidade")));
    // The protocol known to the authority for that key must not be copied to the rejected row.
    EXPECT_TRUE(coluna(demo[1], "ProtocoloNFe").isEmpty());
    // the search is the session's: the list opens on the same connection
    remote::ConnectionBroker &estacao = f->broker(remote::identity::Logistica);
    chama("PesquisaEmissaoNFe", {QDate(2026, 12, 1), QDate(2026, 12, 31)}, &estacao);
    data::ClientDataSet lista;
    lista.setRemoteServer(&estacao);
    lista.setProviderName(QLatin1String(nfe::server::ProviderEmissaoNFe));
    lista.open();
    QStringList aguardando;
    for (lista.first(); !lista.eof(); lista.next())
        aguardando << lista.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    // A duplicate, 204, puts the invoice back on the waiting list, while a denial, 110, takes it
    // off.
    EXPECT_TRUE(aguardando.contains(demo[1]));
    EXPECT_FALSE(aguardando.contains(demo[0]));
    // the rejected invoice stays the clerk's to correct; the denied one is the authority's document
    for (const QString &controle : demo) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Logistica));
        ds.setProviderName(QStringLiteral("DataSetProvider_NotaFiscal"));
        ds.setCommandText(QStringLiteral("Select * from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C"));
        ds.setParam(QStringLiteral("C"), controle);
        ds.open();
        ds.edit();
        // Observacao is not one of the authority's columns, so a refusal here comes from the row's
        // situation and not from the column.
        ds.fieldByName(QStringLiteral("Observacao"))->setAsString(QStringLiteral("Corrigida pelo faturista"));
        ds.post();
        const QString recusa = test::recusaDaGravacao(ds);
        // Both sides must agree: demo[1] is saved with no refusal, and demo[0] is refused with a
        // message.
        EXPECT_EQ(recusa.isEmpty(), controle == demo[1]) << recusa.toStdString();
        EXPECT_EQ(coluna(controle, "Observacao") == QLatin1String("Corrigida pelo faturista"), controle == demo[1]);
    }
}

// A workstation's typed situation never reaches the row: not through the printing screen's
// provider, not through the generic one.
TEST_F(EmissaoNFeNoServidor, colunasDaNFeRecusadasATodoProvider)
{
    struct Caso {
        const char *provider, *sql, *coluna, *valor;
    };
    // Each provider is tried with two columns, so neither the situation code, the protocol nor the
    // XML can be typed in from a workstation.
    const Caso casos[] = {
        {"DataSetProvider_NotaFiscal", "Select * from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C", "CodigoSituacaoNFe", "100"},
        {"DataSetProvider_NotaFiscal", "Select * from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C", "ProtocoloNFe", "135260000000009"},
        {"DataSetProvider_Geral", "Select FilialLancamento, Controle, CodigoSituacaoNFe from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C",
         "CodigoSituacaoNFe", "101"},
        {"DataSetProvider_Geral", "Select FilialLancamento, Controle, TextoXML from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C",
         "TextoXML", "<nfeProc/>"},
    };
    for (const Caso &c : casos) {
        data::ClientDataSet ds;
        // The two providers are reached through different identities: the generic one on
        // Operacional, the invoice one on Logistica.
        ds.setRemoteServer(&f->broker(QLatin1String(c.provider) == QLatin1String("DataSetProvider_Geral") ? remote::identity::Operacional
                                                                                                         : remote::identity::Logistica));
        ds.setProviderName(QLatin1String(c.provider));
        ds.setCommandText(QLatin1String(c.sql));
        ds.setParam(QStringLiteral("C"), demo.first());
        ds.open();
        // Without a row to edit, the refusal checked below would prove nothing.
        ASSERT_EQ(ds.recordCount(), 1) << c.provider;
        ds.edit();
        ds.fieldByName(QLatin1String(c.coluna))->setAsString(QLatin1String(c.valor));
        ds.post();
        EXPECT_FALSE(test::recusaDaGravacao(ds).isEmpty()) << c.provider << " " << c.coluna;
        // The invoice was never sent in this test, so the column must still be empty; a message
        // alone would not show that the write was stopped.
        EXPECT_EQ(coluna(demo.first(), c.coluna), QString()) << c.provider << " " << c.coluna;
    }
    // nor through a client statement
    data::OpenRequest r{QStringLiteral("DataSetProvider_Geral"),
                        QStringLiteral("Update NOTAFISCALDESAIDA set CodigoSituacaoNFe='100' where Controle='%1'").arg(demo.first()), {}, -1};
    // An Update passed as the command text must raise an error, and the next check confirms that
    // the row did not change.
    EXPECT_THROW(f->broker(remote::identity::Operacional).open(r), data::RemoteError);
    EXPECT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QString());
}

// Two workstations sending at once: every invoice gets its own number, one after another.
TEST_F(EmissaoNFeNoServidor, numeracaoDeDuasEstacoesSemRepeticaoNemBuraco)
{
    // Three invoices for each workstation, none in both lists, so six numbers are expected.
    QStringList a{demo[0], copia(1), copia(2)}, b{demo[1], copia(3), copia(4)};
    // Both brokers are obtained before the threads start, and each thread then uses only its own.
    remote::ConnectionBroker &ea = f->broker(remote::identity::Logistica);
    remote::ConnectionBroker &eb = f->broker(remote::identity::Logistica);
    std::thread ta([&] {
        // One invoice per call gives the two workstations more chances to interleave than a single
        // batch would.
        for (const QString &c : a)
            chama("EnviaLoteNFe", {c}, &ea);
    });
    std::thread tb([&] {
        for (const QString &c : b)
            chama("EnviaLoteNFe", {c}, &eb);
    });
    // Both threads must finish before the numbers are read.
    ta.join();
    tb.join();
    QList<qint64> numeros;
    for (const QString &c : a + b)
        numeros << coluna(c, "NotaFiscal").toLongLong();
    // Which workstation got which number does not matter. Sorted, each must be one above the last:
    // 7, 8, 9 passes, while 7, 7, 8 (a repeat) or 7, 9 (a gap) fails.
    std::sort(numeros.begin(), numeros.end());
    ASSERT_EQ(numeros.size(), 6);
    for (int i = 1; i < numeros.size(); ++i)
        EXPECT_EQ(numeros[i], numeros[i - 1] + 1) << i;
    // An invoice left without a number reads as 0 and would sort first, so this rules it out.
    EXPECT_GT(numeros.first(), 0);
}

// A branch with no certificate file on the server is stopped before anything is sent, and the
// error tells the user where to store one.
TEST_F(EmissaoNFeNoServidor, filialSemCertificadoNoServidorRecusada)
{
    // Only the certificate is removed; the rest of the set-up stays, so the refusal can be tied to
    // it.
    db->exec(QStringLiteral("Update FilialSegredoCTe set CertificadoArquivo=Null where Filial='01'"));
    try {
        chama("EnviaLoteNFe", {demo.first()});
        ADD_FAILURE() << "sent";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("grave-o na Configuração do CT-e"))) << e.message().toStdString();
    }
    // The failed call must leave no situation behind.
    EXPECT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QString());
}

// The maintenance: situation query, correction letter and cancellation by event, each stored
// from the authority's answer; the justification's length checked first.
TEST_F(EmissaoNFeNoServidor, manutencaoSituacaoCartaECancelamento)
{
    // With no pending queries the first receipt query already brings the final answer.
    sefaz.setPendingQueries(0);
    autoriza({demo.first()});
    ASSERT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QStringLiteral("100"));
    EXPECT_EQ(campo(pacote("ConsultaSituacaoNFe", {"01", demo.first()}), 0, "CodigoSituacaoNFe"), QStringLiteral("100"));

    // "curta" has 5 characters and the NF-e rules ask for at least 15, so the call fails before
    // any event is stored.
    EXPECT_THROW(chama("CartaCorrecaoNFeSaida", {"01", demo.first(), "curta"}), data::RemoteError);
    pacote("CartaCorrecaoNFeSaida", {"01", demo.first(), QStringLiteral("Natureza da operacao corrigida para remessa")});
    // The accepted letter is number 1, which shows that the refused attempt did not use up a
    // sequence.
    EXPECT_EQ(coluna(demo.first(), "SequenciaCartaCorrecaoNFe"), QStringLiteral("1"));
    EXPECT_EQ(coluna(demo.first(), "ProtocoloCartaCorrecaoNFe").size(), 15);
    // A correction letter leaves the NF-e authorised, so the situation code stays as it was.
    EXPECT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QStringLiteral("100"));

    // "curta demais" has 12 characters, still under 15; the invoice must remain authorised
    // afterwards.
    EXPECT_THROW(chama("CancelaNFeSaida", {"01", demo.first(), "curta demais"}), data::RemoteError);
    EXPECT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QStringLiteral("100"));
    const data::DataPacket canc = pacote("CancelaNFeSaida", {"01", demo.first(), QStringLiteral("Pedido cancelado pelo cliente")});
    // 135 is the answer to the event, registered and linked to the NF-e; the NF-e's own cancelled
    // code, 101, comes only with the situation query below.
    EXPECT_EQ(campo(canc, 0, "CodigoSituacaoNFe"), QStringLiteral("135"));
    EXPECT_EQ(coluna(demo.first(), "ProtocoloCancelamentoNFe").size(), 15);
    // The event is kept as a whole procEvento document, since the accountant receives it as a
    // file.
    EXPECT_EQ(test::errosDeEsquemaNFe(coluna(demo.first(), "XmlCancelamentoNFe"),
                                      QStringLiteral("NFe_Evento_Canc_1.00/procEventoCancNFe_v1.00.xsd")),
              QString());
    // the authority now says 101: the query stores it, differing from what was kept
    pacote("ConsultaSituacaoNFe", {"01", demo.first()});
    EXPECT_EQ(coluna(demo.first(), "CodigoSituacaoNFe"), QStringLiteral("101"));
    // a cancelled NF-e is not cancelled twice
    EXPECT_THROW(chama("CancelaNFeSaida", {"01", demo.first(), QStringLiteral("Pedido cancelado pelo cliente")}), data::RemoteError);
}

// An invoice stopped by a rule keeps its number; voided at the authority, the number leaves it.
TEST_F(EmissaoNFeNoServidor, erroDeRegraParaSoASuaNotaEInutilizacaoDoNumero)
{
    // the second invoice's recipient lives in a city whose code fails its check digit
    db->exec(QStringLiteral("Insert into CIDADE (CodigoDaCidade, Uf, Cidade, CodigoIBGE) values ('999990', 'SP', 'CIDADE ERRADA', '3550300')"));
    // The check digit for 355030 is 8, as in São Paulo's 3550308, so the city's 3550300 breaks the
    // rule. The client points to that city by name and state.
    db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Endereco, Numero, Bairro, Cidade, Uf, Cep) values "
                            "('99.888.777/0001-66', 'CLIENTE DA CIDADE ERRADA', 'RUA UM', '1', 'CENTRO', 'CIDADE ERRADA', 'SP', '01001-000')"));
    db->exec(QStringLiteral("Update NOTAFISCALDESAIDA set Destinatario='99.888.777/0001-66' where FilialLancamento='01' and Controle=:C"),
             {data::Param{QStringLiteral("C"), demo[1]}});
    sefaz.setPendingQueries(0);
    const data::DataPacket envio = pacote("EnviaLoteNFe", {demo.join(QLatin1Char(','))});
    // The stopped invoice still gets its row in the answer, beside the one that was sent.
    ASSERT_EQ(envio.rows.size(), 2);
    EXPECT_TRUE(coluna(demo[1], "ErroNFe").startsWith(QLatin1Char('['))) << coluna(demo[1], "ErroNFe").toStdString();
    // No code is stored because the authority never saw this invoice; the reason is in ErroNFe
    // alone.
    EXPECT_EQ(coluna(demo[1], "CodigoSituacaoNFe"), QString());
    // One invoice's error must not hold back the rest of the batch.
    EXPECT_EQ(coluna(demo[0], "CodigoSituacaoNFe"), QStringLiteral("103"));
    // Read before the voiding, which clears it from the invoice; the checks below need the old
    // value.
    const QString numero = coluna(demo[1], "NotaFiscal");
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_THROW(chama("InutilizaNFeSaida", {"01", demo[1], "curta"}), data::RemoteError);
    const data::DataPacket inut = pacote("InutilizaNFeSaida", {"01", demo[1], QStringLiteral("Numero pulado por erro no cadastro")});
    // The message opens with the authority's code, and 102 means the voiding was accepted.
    EXPECT_TRUE(campo(inut, 0, "Mensagem").startsWith(QStringLiteral("102"))) << campo(inut, 0, "Mensagem").toStdString();
    EXPECT_EQ(coluna(demo[1], "NotaFiscal"), QString());
    // The invoice loses the number, so the protocol is kept in NFeInutilizada under branch and
    // number.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Protocolo from NFeInutilizada where Filial='01' and NotaFiscal=:N"),
                         {data::Param{QStringLiteral("N"), numero}})
                  .toString()
                  .size(),
              15);
    // The authority must have received exactly this one number; toLongLong drops any leading zeros
    // before the comparison.
    EXPECT_EQ(sefaz.voidedNfeNumbers(), QStringList{QStringLiteral("1/%1").arg(numero.toLongLong())});
}

// The accountant's zip holds exactly the period's authorised and cancelled NF-e of the branch.
TEST_F(EmissaoNFeNoServidor, zipDoContadorComAsAutorizadasECanceladasDoPeriodo)
{
    sefaz.setPendingQueries(0);
    const QString fora = copia(9);
    // Moved to November before it is sent, so it is authorised like the others and only its date
    // keeps it out of the zip.
    db->exec(QStringLiteral("Update NOTAFISCALDESAIDA set Emissao=:E where Controle=:C"),
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 11, 10), QTime(8, 0))}, data::Param{QStringLiteral("C"), fora}});
    const QString pendente = copia(10);
    // All three are authorised in one batch, which leaves the period as the only difference
    // between fora and demo[0].
    autoriza({demo[0], demo[1], fora});
    pacote("CancelaNFeSaida", {"01", demo[1], QStringLiteral("Pedido cancelado pelo cliente")});
    pacote("EnviaLoteNFe", {pendente});   // in process: not the accountant's yet
    // Called directly on the connection to see the names and counts; the remote method is compared
    // with this result at the end.
    const nfe::server::XmlsDoContador x = nfe::server::xmlsDoContador(*db, QStringLiteral("01"), QDate(2026, 12, 1), QDate(2026, 12, 31));
    const QString a = coluna(demo[0], "ChaveNFe"), b = coluna(demo[1], "ChaveNFe");
    // Two invoices give three files, because the cancelled one brings both its authorised document
    // and its cancellation event.
    QStringList esperados{a + QStringLiteral("-procNFe.xml"), b + QStringLiteral("-procNFe.xml"), b + QStringLiteral("-procEventoNFe.xml")};
    QStringList nomes = x.nomes;
    esperados.sort();
    nomes.sort();
    EXPECT_EQ(nomes, esperados);
    // The cancelled invoice counts only as cancelled, although its authorised XML is in the zip
    // too.
    EXPECT_EQ(x.autorizadas, 1);
    EXPECT_EQ(x.canceladas, 1);
    const QString zip = QDir(os::installFolder()).filePath(QStringLiteral("contador.zip"));
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(x.zip);
    z.close();
    // Reading the entries back from the archive checks the zip itself, not just the list of names
    // that came with it.
    QStringList entradas = office::entradasDoZip(zip);
    entradas.sort();
    EXPECT_EQ(entradas, esperados);
    int quantidade = 0;
    qint64 tamanho = 0;
    // The call names no branch. The two by-reference arguments are filled in by the server's
    // answer.
    EXPECT_TRUE(chama("ResumoXmlNFeContador", {QDate(2026, 12, 1), QDate(2026, 12, 31), remote::Arg::ref(quantidade), remote::Arg::ref(tamanho)})
                    .toBool());
    // Counts files, not invoices: three here, against one authorised and one cancelled.
    EXPECT_EQ(quantidade, 3);
    // The summary must give the size in bytes of the same zip that the direct call built.
    EXPECT_EQ(tamanho, x.zip.size());
}

} // namespace
