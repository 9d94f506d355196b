// The batch screen's sending against the fake tax authority, on the in-process server over
// SQLite or a fresh PostgreSQL database: bills marked, checked, numbered, built, signed, sent,
// the receipt stored and queried, and the answer back in the grid and the database; a batch
// still in processing queried again; an HTTP fault; the hand-over to the server's sender.
#include "appserver/db/Database.h"
#include "cte/CTe.h"
#include "cte/LoteRegras.h"
#include "cte/tests/SefazDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The date ties the fixture together: the server's clock stands at 10:00 on it, the bills are
// registered at 09:00, and the search for waiting bills ends on it. Moving only one of these would
// take the bills out of the searched period.
const QDate kDiaDoEnvio(2026, 12, 17);
// Joined with ":infCte" this gives the qualified element name that the signature check needs.
const QString kNsDoCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// Stands in for the dialogs: it keeps the text of each message and answers at once, so a test runs
// on without a user. The texts pile up until a test clears them, which is why longer tests clear
// the list before the step they measure.
class MensagensDoEnvio : public ui::MessageSink {
public:
    MensagensDoEnvio() { ui::setMessageSink(this); }
    // The sink is registered as a bare pointer to this object, so it is withdrawn before the
    // object goes.
    ~MensagensDoEnvio() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        // A yes/no question gets Yes, so the flow continues past it. The question's text is
        // recorded as well, so an empty list proves that neither an error nor a question appeared.
        return m.buttons == ui::MessageButtons::YesNo ? ui::MessageResult::Yes : ui::MessageResult::Ok;
    }
    QStringList textos;
};

// Each test gets a new temporary home, database, fake authority and server from this fixture. A
// test adds its bills with conhecimento(), opens the screen with abre(), marks the rows with
// marcaOsAguardando(), triggers an action, and then reads the outcome through colunas(), pedidos()
// and the recorded messages.
class EnvioNaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        const auto &pki = test::testPki();
        QDir casa(home.path());
        // QFile::copy creates no folders, so this one has to exist before the authority's
        // certificate is copied into it. The certificate and the server list are both in place
        // before the server fixture is built.
        casa.mkpath(QStringLiteral("Certificados"));
        QFile::copy(pki.caPem, casa.filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        sefaz.writeCteServerList(casa.filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(kDiaDoEnvio, QTime(10, 0)));
        // the server confirms with SEFAZ, with this certificate, what the screen reports
        cte::teste::certificadoNoServidor(*db);
        // This is a reference to the session's shared settings, which outlive a single test. Some
        // tests switch EnvioRemotoCte to SIM or empty Inscricao, and the assignments here put
        // those values back for the next test.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Ambiente = QString::fromUtf8("Homologação");
        c.VersaoManualCTe = QStringLiteral("vm200");
        // the session holds it formatted, as the registers write it
        const QString &d = pki.validCnpj;
        // Cuts the 14 digits into groups of 2, 3, 3, 4 and 2: 11222333000181 becomes
        // 11.222.333/0001-81. The same text is written to the branch's row below, so session and
        // database agree on the issuer.
        c.CnpjFilial = d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.right(2);
        c.Uf = QStringLiteral("SP");
        c.Cidade = QStringLiteral("CAMPINAS");
        c.Inscricao = QStringLiteral("111.222.333.444");
        c.RazaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
        c.TipoDeEndereco = QStringLiteral("RUA");
        c.Endereco = QStringLiteral("DAS CARGAS");
        c.Numero = QStringLiteral("100");
        c.Bairro = QStringLiteral("CENTRO");
        c.Cep = QStringLiteral("13010-000");
        c.Fone = QStringLiteral("(19)3333-4444");
        c.NomeFantasia = QStringLiteral("TESTE");
        c.TipoDeImpressao = QStringLiteral("Retrato");
        c.OptanteSimplesNacional = QStringLiteral("NAO");
        c.RegimeDeApuracao = QStringLiteral("LUCRO REAL");
        c.TipoDeCobertura = QStringLiteral("Emitente do CT-e");
        c.NomeDaSeguradora = QStringLiteral("SEGURADORA TESTE");
        c.NumeroDaApolice = QStringLiteral("778899");
        // The session starts without a certificate; abre() gives it straight to the screen's
        // component. The test of the certificate kept on the server fills this field itself.
        c.CertificadoDigital.clear();
        // NAO makes the screen do the sending itself. The tests of the hand-over change it to SIM
        // before they open the screen.
        c.EnvioRemotoCte = QStringLiteral("NAO");
        // With both tables emptied, the bills a test inserts are the only ones a search can find,
        // so exact counts such as three marked rows hold.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The endorsement folder is a temporary directory of the fixture, where the tests look for
        // the copies of authorised documents, or for their absence.
        db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj=:C, Uf='SP', Cidade='CAMPINAS', RNTRC='00000012345678', PastaDeAverbacao=:P "
                                "WHERE Filial='01'"),
                 {data::Param{QStringLiteral("C"), c.CnpjFilial}, data::Param{QStringLiteral("P"), averbacao.path()}});
        // Deleting before inserting gives the same single row whether or not the database already
        // came with service 01.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTOSERVICO WHERE Servico='01'"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) VALUES ('01', 'NORMAL')"));
        // the codes as the bills' build reads them: formatted, nine characters
        for (const auto &[codigo, ibge] : {std::pair{"000002", "35.095.02"}, {"000003", "35.485.00"}})
            db->exec(QStringLiteral("UPDATE CIDADE SET CodigoIBGE=:I WHERE CodigoDaCidade=:C"),
                     {data::Param{QStringLiteral("I"), QLatin1String(ibge)}, data::Param{QStringLiteral("C"), QLatin1String(codigo)}});
        // The sender and the recipient of every bill that conhecimento() creates. The bills refer
        // to them by the formatted Cnpj, so these two values must stay equal, punctuation
        // included, to those in that method. Their city codes are the two that have just received
        // an IBGE code.
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, "
                                "Cidade, Uf, Cep, CodigoDaCidade) VALUES ('44.555.666/0001-72', 'INDUSTRIA REMETENTE SA', 'REMETENTE', "
                                "'244555666777', 'AV', 'DA FABRICA', '2000', 'CENTRO', 'CAMPINAS', 'SP', '13010-000', '000002'), "
                                "('55.666.777/0001-53', 'COMERCIO DESTINATARIO LTDA', 'DESTINO', '633444555666', 'RUA', 'DO PORTO', "
                                "'50', 'PONTA DA PRAIA', 'SANTOS', 'SP', '11030-000', '000003')"));
    }
    void TearDown() override
    {
        // The connection handle came from the server fixture, so it is released before the server
        // is destroyed.
        db = {};
        f.reset();
    }
    // Inserts one bill with its freight already calculated, and one invoice for it. The default
    // status 000 is what the search for waiting bills finds; passing another, such as 105, starts
    // a test in the middle of the process without sending first.
    void conhecimento(const char *controle, const char *status = "000")
    {
        // C serves as both the control and the bill number, and D as both the registration and the
        // issue date. The date is typed explicitly as a date and time.
        const data::Params k{data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("S"), QLatin1String(status)},
                             data::Param{QStringLiteral("D"), QDateTime(kDiaDoEnvio, QTime(9, 0)), data::FieldType::DateTime},
                             data::Param{QStringLiteral("M"), QString::fromUtf8("Rodoviário")}};
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "DataDeCadastro, DataDeEmissao, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                "Modal, ClasseCfop, Cfop, Natureza, Especie, FretePeso, FreteTotal, ValorDaNota, Peso, Volumes, LocalDeColeta, "
                                "LocalDeEntrega) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, '44.555.666/0001-72', "
                                "'55.666.777/0001-53', '44.555.666/0001-72', 'CIF', :D, :D, 'FRETE CALCULADO', 'AGUARDANDO IMPRESSAO', "
                                ":S, :M, '5', '353', 'PECAS', 'CAIXA', 100, 150.25, 5000, 120.5, 10, '000002', '000003')"),
                 k);
        // The invoice number is the last six digits of the control: 000000000002 gives 000002, so
        // the three bills carry different invoices. Volumes, weight and value repeat the bill's
        // own 10, 120.5 and 5000.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "Volumes, Peso, ValorDaNota, Conteudo) VALUES ('01', :C, '44.555.666/0001-72', :N, '1', '01', 10, 120.5, "
                                "5000, 'PECAS')"),
                 {data::Param{QStringLiteral("C"), QLatin1String(controle)},
                  data::Param{QStringLiteral("N"), QLatin1String(controle).right(6)}});
    }
    // Opens the screen and hands over its ownership. The PIN and the certificate file are set on
    // the component after the screen is shown, since the session holds none; a test about a
    // workstation without a PIN must therefore build the screen itself.
    std::unique_ptr<TForm_CTe> abre()
    {
        auto t = std::make_unique<TForm_CTe>(&f->broker(remote::identity::Operacional));
        // The unique_ptr owns the window. If closing it deleted it too, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        t->zazCTe1->SetPinCode(test::testPki().password);
        t->zazCTe1->NomeCertificado().SetText(test::testPki().validP12);
        return t;
    }
    // Searches the waiting bills registered from the day before up to the sending day and marks
    // every row found. It does not check how many there were; where the count matters, the caller
    // looks at marcadas.
    void marcaOsAguardando(TForm_CTe &t)
    {
        t.ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::AguardandoEnvio));
        t.DateTimePicker_AguardandoInicial->setDate(kDiaDoEnvio.addDays(-1));
        t.DateTimePicker_AguardandoFinal->setDate(kDiaDoEnvio);
        t.Button_Pesquisar->click();
        t.SelecionarTudo();
    }
    // Reads the given columns of one bill of branch 01 as trimmed text, in the order asked for.
    // The list goes directly into the SQL, so it must be literal column names. A NULL comes back
    // as an empty string and a missing bill as an empty list, which is why callers use value() or
    // check the size before indexing.
    QStringList colunas(const char *controle, const char *lista)
    {
        const data::DataPacket p = db->query(
            QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(lista)),
            {data::Param{QStringLiteral("C"), QLatin1String(controle)}});
        QStringList out;
        if (!p.rows.isEmpty())
            for (const QVariant &v : p.rows.first())
                out << v.toString().trimmed();
        return out;
    }
    // The lines of every fiscal exception log of the installation.
    QStringList registrosDeExcecao() const
    {
        // Subfolders are searched as well, and blank lines are dropped. Since the result covers
        // the whole installation, a test that wants only the new lines takes a list beforehand and
        // compares.
        QStringList linhas;
        QDirIterator it(home.path(), {QStringLiteral("*exception.log")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile log(it.next());
            if (log.open(QIODevice::ReadOnly))
                linhas << QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return linhas;
    }
    // Picks the requests by the end of their path. "CteRecepcao" does not match a path ending in
    // "CteRetRecepcao", so batches sent and result queries are counted apart.
    QList<test::FakeSefaz::Request> pedidos(const char *acao)
    {
        QList<test::FakeSefaz::Request> out;
        for (const auto &r : sefaz.requests())
            if (r.path.endsWith(QLatin1String(acao)))
                out << r;
        return out;
    }

    // Members are destroyed in the reverse of this order: the message sink goes first, and the
    // database and the temporary folders outlast the server that uses them. Keep the order when
    // adding a member.
    test::TemporaryHome home;
    QTemporaryDir averbacao;
    test::FakeSefaz sefaz;
    test::BancoDoTeste banco{"cvenv_"};
    // Held by pointer because it can only be built in SetUp, once the certificate and the server
    // list are in the home, and must be taken down in TearDown before the database goes.
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    MensagensDoEnvio mensagens;
};

const char *const kTres[] = {"000000000001", "000000000002", "000000000003"};

} // namespace

TEST_F(EnvioNaTela, threeBillsAreSentSignedAuthorisedAndEndorsed)
{
    // With no pending queries the fake answers the first result query with the final outcome, so
    // one trigger carries the bills from waiting to authorised.
    sefaz.setPendingQueries(0);
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    ASSERT_EQ(t->marcadas, 3);
    t->Action_Enviar->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();

    // what the fake received: the official batch schema (else it answers 225) and signatures the
    // independent tool accepts
    const auto envio = pedidos("CteRecepcao");
    // One request for three bills: they travel together in a single batch.
    ASSERT_EQ(envio.size(), 1);
    const xml::Document lote = xml::Document::parse(envio.first().document);
    // The elements are in the CT-e namespace, so a plain name test in XPath would find none;
    // local-name() ignores the namespace.
    const QList<xml::Node> ctes = lote.select(QStringLiteral("//*[local-name()='CTe']"));
    ASSERT_EQ(ctes.size(), 3);
    QTemporaryDir pasta;
    for (const xml::Node &n : ctes) {
        const QString arquivo = pasta.filePath(QStringLiteral("cte.xml"));
        QFile out(arquivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each CT-e is cut out of the batch and checked as a document of its own, as its signature
        // must hold outside the envelope too. The same file name is reused, and truncating removes
        // the previous one.
        out.write(n.markup().toUtf8());
        out.close();
        QString saida;
        // The signature points to infCte by its Id, and without a DTD an XML tool does not know
        // which attribute is an identifier. The qualified name tells it; otherwise the reference
        // could not be resolved.
        EXPECT_TRUE(test::xmlsecVerifies(arquivo, kNsDoCTe + QStringLiteral(":infCte"), test::testPki().caPem, &saida))
            << saida.toStdString();
    }

    for (const char *c : kTres) {
        SCOPED_TRACE(c);
        const QStringList b = colunas(c, "CodigoDoErroCte, NumeroDoLote, NumeroDoRecibo, NumeroDoProtocolo, DACTE");
        // The lines below index directly, and colunas() returns an empty list if the bill is
        // missing, so the size is settled first.
        ASSERT_EQ(b.size(), 5);
        EXPECT_EQ(b[0], QStringLiteral("100"));
        EXPECT_EQ(b[1], QStringLiteral("000000001"));
        EXPECT_EQ(b[2].size(), 15);
        EXPECT_EQ(b[3].size(), 15);
        EXPECT_EQ(b[4].size(), 44);
        // Read with scalar() and not colunas() because the copy on disk is compared exactly, and
        // trimming could hide a difference at the ends.
        const QString xml = db->scalar(QStringLiteral("SELECT XML_CTe FROM CONHECIMENTO WHERE Controle=:C"),
                                       {data::Param{QStringLiteral("C"), QLatin1String(c)}})
                                .toString();
        EXPECT_TRUE(xml.contains(QStringLiteral("CTe") + b[4]));
        EXPECT_EQ(colunas(c, "XMLFisco").value(0), xml.trimmed());
        // the endorsement copy of each authorised CT-e
        QFile copia(QDir(averbacao.path()).filePath(b[4] + QStringLiteral("-cte.xml")));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        // The copy is the stored XML plus one CR LF.
        EXPECT_EQ(QString::fromUtf8(copia.readAll()), xml + QStringLiteral("\r\n"));
    }
    // the grid shows the batch, each row with its answer
    EXPECT_TRUE(t->ClientDataSet_CTe->filtered());
    for (t->ClientDataSet_CTe->first(); !t->ClientDataSet_CTe->eof(); t->ClientDataSet_CTe->next())
        EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->asString().trimmed(), QStringLiteral("100"));
    // The test had chosen the search for waiting bills; the sending itself filled in the batch
    // number and switched the search to it.
    EXPECT_EQ(t->Edit_Lote->text(), QStringLiteral("000000001"));
    EXPECT_EQ(t->ComboBox_TipoDePesquisa->currentIndex(), int(TipoDePesquisa::PorLote));
    // the batch's build asks whether its groups exist without leaving a failure on record
    for (const QString &l : registrosDeExcecao())
        EXPECT_FALSE(l.contains(QStringLiteral("dataset CTe"))) << l.toStdString();
}

TEST_F(EnvioNaTela, aBatchStillInProcessingIsAuthorisedThroughTheResultQuery)
{
    // One pending query: the query made during the sending is answered 105, still in processing,
    // and the next one brings the outcome.
    sefaz.setPendingQueries(1);
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    for (const char *c : kTres)
        EXPECT_EQ(colunas(c, "CodigoDoErroCte, NumeroDoProtocolo"), (QStringList{QStringLiteral("105"), QString()})) << c;
    // What the actions allow depends on the current row, so a row in 105 is made current before
    // they are checked. The query then made from this one row settles all three bills of the
    // batch.
    ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), QStringLiteral("000000000002")));
    EXPECT_TRUE(t->Action_ObterResultado->isEnabled());
    EXPECT_TRUE(t->Action_ObterXmlLocal->isEnabled());
    EXPECT_FALSE(t->Action_Enviar->isEnabled());

    t->Action_ObterResultado->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    for (const char *c : kTres)
        EXPECT_EQ(colunas(c, "CodigoDoErroCte").value(0), QStringLiteral("100")) << c;
    // the screen's two queries, and the server's own that confirmed what the screen reported
    EXPECT_EQ(pedidos("CteRetRecepcao").size(), 3);
}

TEST_F(EnvioNaTela, anHttpFaultEndsTheSendingAndNothingIsMarkedReceived)
{
    sefaz.setFault(QStringLiteral("Servico indisponivel"));
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    // The text is read with first() below, which requires a list that is not empty.
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().contains(QStringLiteral("Servico indisponivel"))) << mensagens.textos.first().toStdString();
    for (const char *c : kTres) {
        // The batch number and the key are stored before transmission, so they survive the fault,
        // while the receipt, which only an answer can bring, stays empty. Status 000 leaves the
        // bills waiting to be sent.
        const QStringList b = colunas(c, "CodigoDoErroCte, NumeroDoRecibo, DACTE, NumeroDoLote");
        EXPECT_EQ(b.value(0), QStringLiteral("000")) << c;
        EXPECT_TRUE(b.value(1).isEmpty()) << c;
        EXPECT_EQ(b.value(2).size(), 44) << c;   // numbered by the build: kept
        EXPECT_EQ(b.value(3), QStringLiteral("000000001")) << c;
    }
}

TEST_F(EnvioNaTela, aPreSendErrorStopsEverythingAndListsItsLines)
{
    conhecimento("000000000001");
    conhecimento("000000000002");
    // Only the second bill is wrong. The first is valid, yet it must not go out either, since one
    // error holds back the whole batch.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET Peso=0 WHERE Controle='000000000002'"));
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Lote de CT-e Rejeitado...")});
    EXPECT_EQ(t->RzMemo_Erros->toPlainText(), QStringLiteral("Filial-Controle 01-000000000002 - PESO DA MERCADORIA CO VALOR (0) ZERO"));
    EXPECT_EQ(t->RzPanel_Erros->text(), QStringLiteral("ERROS ENCONTRADOS 1"));
    EXPECT_TRUE(sefaz.requests().isEmpty());
    // The check comes before the numbering, so a refused batch uses up no number.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")).toInt(), 0);
}

TEST_F(EnvioNaTela, aRemoteSendingBranchHandsTheMarkedBillsOver)
{
    shell::Config().EnvioRemotoCte = QStringLiteral("SIM");
    conhecimento("000000000001");
    conhecimento("000000000002");
    conhecimento("000000000003");
    auto t = abre();
    marcaOsAguardando(*t);
    // Unmarks the first row through the dataset, leaving two of three marked. That row is bill
    // 000000000001, which must stay at 000 while the other two become ENV.
    t->ClientDataSet_CTe->first();
    t->ClientDataSet_CTe->edit();
    t->ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("NAO"));
    t->ClientDataSet_CTe->post();
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.textos,
              QStringList{QStringLiteral("CT-e(s) enviado para o servidor remoto...Aguarde a resposta na tela de impressão de CTe.")});
    // After the hand-over the screen closes its data, so the same rows cannot be handed over again
    // without a new search.
    EXPECT_FALSE(t->ClientDataSet_CTe->active());
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte").value(0), QStringLiteral("000"));
    // The user recorded with the hand-over is the session's login.
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte, UsuarioEnvioRemotoCte"), (QStringList{QStringLiteral("ENV"), QStringLiteral("MASTER")}));
    EXPECT_EQ(colunas("000000000003", "CodigoDoErroCte").value(0), QStringLiteral("ENV"));
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST_F(EnvioNaTela, aBranchWhoseCertificateIsOnTheServerIsNotAskedForItAtTheWorkstation)
{
    // the workstation has the branch's certificate file but no PIN: the server keeps both
    shell::TConfig &c = shell::Config();
    c.EnvioRemotoCte = QStringLiteral("SIM");
    c.CertificadoDigital = test::testPki().validP12;
    c.SenhaCertificado.clear();
    conhecimento("000000000001");
    // Reads the expiry date directly from the certificate file, so the expected label does not
    // come from the screen under test.
    fiscal::TfdCTe leitor;
    leitor.SetPinCode(test::testPki().password);
    leitor.NomeCertificado().SetText(test::testPki().validP12);
    const QDate validade = leitor.ValidadeCertificado().date();
    ASSERT_TRUE(validade.isValid());
    // Taken after the reader above has used the certificate and before the screen opens, so a line
    // added later can only come from the screen's own work.
    const QStringList antes = registrosDeExcecao();

    // Built here without abre(), which would supply the certificate and PIN that this workstation
    // must lack.
    auto t = std::make_unique<TForm_CTe>(&f->broker(remote::identity::Operacional));
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    t->show();
    // the expiry shown is the server's certificate's
    EXPECT_EQ(t->Label_Certificado->text(), QString::fromUtf8("Certificado Válido até ") + validade.toString(QStringLiteral("dd/MM/yyyy")));
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.textos,
              QStringList{QStringLiteral("CT-e(s) enviado para o servidor remoto...Aguarde a resposta na tela de impressão de CTe.")});
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte").value(0), QStringLiteral("ENV"));
    // nothing was opened at the workstation: no failure of its own on record
    EXPECT_EQ(registrosDeExcecao(), antes) << registrosDeExcecao().join(u'\n').toStdString();
    // The PIN kept by the server was not copied into the session.
    EXPECT_TRUE(c.SenhaCertificado.isEmpty());
}

TEST_F(EnvioNaTela, protocolsWithTheirIdAuthoriseEachCTeAsItsOwnProtocolSays)
{
    sefaz.setPendingQueries(0);
    sefaz.setCteProtocolIds(true);
    // Positions count from zero, so 1 rejects the second CT-e of the batch and leaves the first
    // and third authorised.
    sefaz.setCteRejection(1, 539);
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    // Confirms the premise: the answer really carried protocols with an Id. Without it the test
    // could pass on the ordinary form of the answer.
    ASSERT_TRUE(t->mOutput->toPlainText().contains(QStringLiteral("<infProt Id=\"CTe")));
    // the batch's order is the keys' order: the second key is the rejected one
    QStringList chaves;
    for (const char *c : kTres)
        chaves << colunas(c, "DACTE").value(0);
    QStringList ordenadas = chaves;
    ordenadas.sort();
    for (int i = 0; i < 3; ++i) {
        // Goes from a key's place in the batch back to its bill. If the second sorted key is the
        // one at index 2 of chaves, the rejected bill is kTres[2], 000000000003.
        const char *c = kTres[chaves.indexOf(ordenadas[i])];
        SCOPED_TRACE(c);
        const QStringList b = colunas(c, "CodigoDoErroCte, DescricaoDoErroCte, NumeroDoProtocolo");
        if (i == 1) {
            EXPECT_EQ(b.value(0), QStringLiteral("539"));
            EXPECT_EQ(b.value(1), QString::fromUtf8("Rejeição: CT-e rejeitado (539)"));
            // A rejected CT-e leaves no XML on the bill, so it cannot be taken for an authorised
            // one.
            EXPECT_TRUE(colunas(c, "XML_CTe").value(0).isEmpty());
        } else {
            EXPECT_EQ(b.value(0), QStringLiteral("100"));
            EXPECT_EQ(b.value(1), QStringLiteral("Autorizado o uso do CT-e"));
            EXPECT_EQ(b.value(2).size(), 15);
        }
    }
}

TEST_F(EnvioNaTela, moreThanFiftyMarkedStopBeforeAnythingElse)
{
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    // The counter is set by hand with three bills on the grid, as the limit is checked against
    // marcadas. 50 are allowed, so 51 is the first value refused.
    t->marcadas = 51;
    t->Action_Enviar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Você pode enviar para o SEFAZ até 50 documentos de uma vez...")});
    // The refusal leaves the action enabled, so the user can unmark some rows and try again.
    EXPECT_TRUE(t->Action_Enviar->isEnabled());
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST_F(EnvioNaTela, aCertificateExpiredBeforeTheServersDateStopsAndTheExpiryDayItselfPasses)
{
    fiscal::TfdCTe leitor;
    leitor.SetPinCode(test::testPki().password);
    leitor.NomeCertificado().SetText(test::testPki().validP12);
    const QDate validade = leitor.ValidadeCertificado().date();
    ASSERT_TRUE(validade.isValid());
    for (const char *c : kTres)
        conhecimento(c);
    // The bills move to the certificate's expiry date so that the search period, one day either
    // side of it, finds them. No WHERE is needed, as the table holds only these three.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeCadastro=:D"),
             {data::Param{QStringLiteral("D"), QDateTime(validade, QTime(7, 0)), data::FieldType::DateTime}});
    // Opens a new screen on each call, because the date compared with the expiry is taken at
    // opening. Messages shown while opening are cleared, so the list afterwards holds only what
    // searching and sending said.
    const auto envia = [&] {
        auto t = abre();
        mensagens.textos.clear();
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(validade.addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(validade.addDays(1));
        t->Button_Pesquisar->click();
        t->SelecionarTudo();
        EXPECT_EQ(t->marcadas, 3) << mensagens.textos.join(u'|').toStdString();
        t->Action_Enviar->trigger();
    };
    // the session opens on the later day: the server's date is read when the screen opens
    f->setClock(QDateTime(validade.addDays(1), QTime(8, 0)));
    envia();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_EQ(mensagens.textos.first(),
              QStringLiteral("Seu Certificado Digital Venceu em ") + validade.toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(" e não \rpoderá mais ser utilizado para envio de CT-e para o SEFAZ/SP"));
    // The refusal comes before numbering and transmission, so the same three bills are still
    // waiting for the second attempt.
    EXPECT_TRUE(sefaz.requests().isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")).toInt(), 0);

    // the start of the expiry day: the certificate ends at the time of day the test PKI was made
    f->setClock(QDateTime(validade, QTime(0, 0)));
    sefaz.setPendingQueries(0);
    envia();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte").value(0), QStringLiteral("100"));
}

TEST_F(EnvioNaTela, aBatchRefusedForItsSchemaIsRecordedEveryTimeItIsSent)
{
    // an issuer without state registration: the batch breaks the official schema
    shell::Config().Inscricao.clear();
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    // A refused batch brings no receipt, so the result query that would follow stops with this
    // message.
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Favor informar um recibo antes de prosseguir")});
    const QString motivo = QString::fromUtf8("Rejeição: Falha no Schema XML do lote de CT-e");
    // The refusal concerns the batch as a whole, so every bill in it receives the same code and
    // reason.
    for (const char *c : kTres)
        EXPECT_EQ(colunas(c, "CodigoDoErroCte, DescricaoDoErroCte, NumeroDoLote"),
                  (QStringList{QStringLiteral("225"), motivo, QStringLiteral("000000001")}))
            << c;
    // Reads the failures recorded for this batch in order. Ordem counts from 1 within the batch,
    // so two refusals give 1 and 2.
    const auto falhas = [&] {
        return db->query(QStringLiteral("SELECT Ordem, CodigoDoErroCte, XMLComFalha FROM LoteComFalhaNoSchemaCTe "
                                        "WHERE FilialLancamento='01' AND NumeroDoLote='000000001' ORDER BY Ordem"));
    };
    data::DataPacket p = falhas();
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0].value(0).toInt(), 1);
    EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), QStringLiteral("225"));
    EXPECT_EQ(p.rows[0].value(2).toString(), t->Memo_LoteFalhaNoSchema->toPlainText());
    EXPECT_TRUE(p.rows[0].value(2).toString().contains(QStringLiteral("<idLote>000000001</idLote>")));

    // sent again from the batch search, under the same number: the second record
    mensagens.textos.clear();
    t->Edit_Lote->setText(QStringLiteral("000000001"));
    t->ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
    t->Button_Pesquisar->click();
    t->SelecionarTudo();
    ASSERT_EQ(t->marcadas, 3);
    t->Action_Enviar->trigger();
    p = falhas();
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.rows[1].value(0).toInt(), 2);
    // Two sendings of three bills, but still three numbers: sending again reuses those already
    // generated.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")).toInt(), 3);
}

TEST_F(EnvioNaTela, oneCTeIsQueriedAloneAndALocalFileAuthorisesOnlyWhenItProvesIt)
{
    // The query during the sending uses up the one pending answer, so the single query made later
    // from the menu receives the outcome.
    sefaz.setPendingQueries(1);
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    ASSERT_EQ(colunas("000000000002", "CodigoDoErroCte").value(0), QStringLiteral("105"));
    // the batch from the server: the grid now shows receipts and keys
    t->Edit_Lote->setText(QStringLiteral("000000001"));
    t->ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
    t->Button_Pesquisar->click();
    ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), QStringLiteral("000000000002")));
    mensagens.textos.clear();
    t->MenuItem_ObterXmlDoCTe->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(colunas("000000000002", "CodigoDoErroCte").value(0), QStringLiteral("100"));
    // the answer's other protocols are not this query's: logged, not stored
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte").value(0), QStringLiteral("105"));
    EXPECT_EQ(colunas("000000000003", "CodigoDoErroCte").value(0), QStringLiteral("105"));
    // The answer covers the whole batch of three. One protocol belongs to the bill queried, and
    // the other two are logged.
    EXPECT_EQ(t->mmoLog->toPlainText().count(QStringLiteral("sem CT-e neste lote")), 2);

    // the component wrote every file of that answer: a changed one proves nothing
    t->Button_Pesquisar->click();
    const QString pasta = t->zazCTe1->DiretorioXmlTomadorServico();
    const QString chave3 = colunas("000000000003", "DACTE").value(0);
    QFile arquivo3(QDir(pasta).filePath(chave3 + QStringLiteral("-cte.xml")));
    ASSERT_TRUE(arquivo3.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(arquivo3.readAll());
    arquivo3.close();
    // A replacement that finds nothing changes nothing and reports nothing, so the value must be
    // present or the file would remain intact.
    ASSERT_TRUE(texto.contains(QStringLiteral("<vTPrest>150.25</vTPrest>")));
    // One cent more keeps the XML well formed but no longer matches the digest that was signed.
    texto.replace(QStringLiteral("<vTPrest>150.25</vTPrest>"), QStringLiteral("<vTPrest>150.26</vTPrest>"));
    ASSERT_TRUE(arquivo3.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo3.write(texto.toUtf8());
    arquivo3.close();
    ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), QStringLiteral("000000000003")));
    ASSERT_TRUE(t->Action_ObterXmlLocal->isEnabled());
    mensagens.textos.clear();
    t->Action_ObterXmlLocal->trigger();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().contains(QStringLiteral("01-000000000003"))) << mensagens.textos.first().toStdString();
    EXPECT_EQ(colunas("000000000003", "CodigoDoErroCte").value(0), QStringLiteral("105"));

    // This bill's file came from the same answer and was not touched, so the same action now
    // authorises it.
    ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), QStringLiteral("000000000001")));
    mensagens.textos.clear();
    t->Action_ObterXmlLocal->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(colunas("000000000001", "CodigoDoErroCte, NumeroDoProtocolo").value(0), QStringLiteral("100"));
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->asString().trimmed(), QStringLiteral("100"));
    // a row not in "105"
    mensagens.textos.clear();
    // The row has just become 100, so repeating the action on it meets the status check.
    t->Action_ObterXmlLocal->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("O Status do CT-e não permite esta operação")});
}

TEST_F(EnvioNaTela, aMissingCTeFileEndsTheProcessingAndNothingOfTheAnswerIsStored)
{
    sefaz.setPendingQueries(0);
    for (const char *c : kTres)
        conhecimento(c);
    auto t = abre();
    // the second file the component writes is gone before the answer is read
    int escritos = 0;
    // Called once for each file the component writes, with its path in the platform's own
    // separators, hence the conversion before removing it. Only the second file disappears.
    t->zazCTe1->OnGenerateXMLTomadorServico = [&escritos](const QString &arquivo, const QString &) {
        if (++escritos == 2)
            QFile::remove(QDir::fromNativeSeparators(arquivo));
    };
    marcaOsAguardando(*t);
    t->Action_Enviar->trigger();
    EXPECT_EQ(escritos, 3);
    ASSERT_EQ(mensagens.textos.size(), 1);
    // The first and third files were intact, yet their bills also stay at 103 without a protocol:
    // the answer is stored as a whole or not at all.
    for (const char *c : kTres)
        EXPECT_EQ(colunas(c, "CodigoDoErroCte, NumeroDoProtocolo"), (QStringList{QStringLiteral("103"), QString()})) << c;
    EXPECT_TRUE(QDir(averbacao.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EnvioNaTela, theResultQueryStopsWhenTheServiceIsDown)
{
    // The bill is inserted already in processing, and the line below gives it a batch and a
    // receipt, so the result query can be tested without a sending.
    conhecimento("000000000001", "105");
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET NumeroDoLote='000000009', NumeroDoRecibo='351000000000009'"));
    struct Caso {
        int status;
        const char *mensagem;
    };
    for (const Caso &c : {Caso{108, "Serviço paralisado momentaneamente (curto prazo)."}, Caso{109, "Serviço paralisado em previsão."}}) {
        sefaz.setServiceStatus(c.status);
        // Each round must count only its own requests, so those of the previous one are dropped.
        sefaz.clearRequests();
        auto t = abre();
        t->Edit_Lote->setText(QStringLiteral("000000009"));
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::PorLote));
        t->Button_Pesquisar->click();
        ASSERT_TRUE(t->Action_ObterResultado->isEnabled());
        mensagens.textos.clear();
        t->Action_ObterResultado->trigger();
        EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8(c.mensagem)});
        // The service's status is asked first, and with 108 or 109 the result query is not made at
        // all.
        EXPECT_TRUE(pedidos("CteRetRecepcao").isEmpty());
    }
}
