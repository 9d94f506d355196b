// The whole CT-e road in one test, on the in-process server over SQLite or a fresh PostgreSQL
// database, against the loopback fake tax authority: an invoice typed into the invoice entry
// with its freight calculated becomes a bill awaiting sending; the batch screen of a branch that
// sends through the server hands it over; the server's own sender builds, signs, sends it and
// stores the authorisation under the proof; the DACTE printing screen prints it to a PDF printer
// and records it printed; a correction letter is registered and printed; and it is cancelled
// through the server's sender.
#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "cte/CTe.h"
#include "cte/CartaDeCorrecaoCTe.h"
#include "cte/ChaveCCe.h"
#include "cte/ImprimeCartaDeCorrecao.h"
#include "cte/ImpressaoCTe.h"
#include "cte/LoteRegras.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/Consultas.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/print/Report.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/RespondeCaixa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"
#include "tests/support/TextoDoPdf.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The test's one fixed day. It sets the server clock, ends the date filters of both search
// screens, and appears written out as 2026-12-17 in the cancellation check at the end, so a change
// here needs that literal changed too.
const QDate kDiaDoCaminho(2026, 12, 17);
// Both numbers keep their punctuation because they are compared as text: the CLIENTE rows are
// deleted and inserted under this form, and the printed DACTE is searched for it.
constexpr auto PagadorDoCaminho = "61.234.567/0001-17";   // the demo's client table
constexpr auto DestinoDoCaminho = "22.333.444/0001-55";

// Builds a bound parameter, text unless a type is given; a caller binding another kind of value
// has to pass the third argument.
data::Param pc(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(n), v, t};
}

// Runs an external tool and returns its standard output. A tool that cannot start or takes over 60
// seconds fails the expectation without stopping the test, so the caller goes on with whatever was
// read, possibly nothing.
QString rodaNoCaminho(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Holds the server, the database, the fake authority and the open screens for the whole road.
// entraANota() must run before coluna(), because it fills `controle`, the number by which coluna()
// finds the bill.
class CaminhoDoCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Config() returns a shared object that the lines below overwrite; this copy is what
        // TearDown puts back for the tests that follow.
        salvo = shell::Config();
        const auto &pki = test::testPki();
        QDir casa(home.path());
        casa.mkpath(QStringLiteral("Certificados"));
        QFile::copy(pki.caPem, casa.filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        // One receipt query is answered as still pending, which forces the sender to ask again.
        // That gives the three requests counted later: the batch, the pending query and the final
        // one.
        sefaz.setPendingQueries(1);
        sefaz.writeCteServerList(casa.filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The clock is set before the bill is entered, so that the bill falls inside the date
        // range the screens search, 16 to 17 December.
        f->setClock(QDateTime(kDiaDoCaminho, QTime(9, 30)));

        const QString &d = pki.validCnpj;
        // Punctuates the 14 bare digits by position, cut as 2, 3, 3, 4 and 2: 11222333000181 would
        // become 11.222.333/0001-81. The branch takes the test certificate's own CNPJ, and the
        // authorisation proof is later checked against the same value.
        cnpj = d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.right(2);
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Empresa = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.ICMSLiberado = QStringLiteral("SIM");
        c.BaixaColetaAutomatico = QStringLiteral("NAO");
        c.OptanteCte = QStringLiteral("NAO");
        c.CnpjFilial = cnpj;
        c.Uf = QStringLiteral("SP");
        c.Cidade = QStringLiteral("CAMPINAS");
        c.Ambiente = QString::fromUtf8("Homologação");
        c.VersaoManualCTe = QStringLiteral("vm200");
        c.TipoDeImpressao = QStringLiteral("Retrato");
        c.Modulo = QStringLiteral("Operacional");
        // The workstation starts with no certificate, so the signature checked in step 3 has to
        // come from the one stored for the server. Step 5 fills this in when the workstation
        // itself must sign.
        c.CertificadoDigital.clear();
        c.EnvioRemotoCte = QStringLiteral("SIM");
        invoices::setBibliotecaNFeDisponivel({});

        // The links to invoices go before the bills they belong to. Emptying the bills also makes
        // the later counts exact: one row marked in the batch screen, one authorised and one
        // cancelled.
        exec("DELETE FROM ConhecimentoNotaFiscal");
        exec("DELETE FROM CONHECIMENTO");
        exec("DELETE FROM ConhecimentoHistoricoNova");
        // The branch's row repeats the choices made in Config above: CNPJ, state, environment,
        // layout version, print layout and remote sending. Change them in both places, or the
        // screens and the database will describe different branches.
        db->exec(QString::fromUtf8("UPDATE FILIAL SET Cnpj=:C, Uf='SP', Cidade='CAMPINAS', RNTRC='00000012345678', "
                                   "Inscricao='111.222.333.444', TipoDeEndereco='RUA', Endereco='DAS CARGAS', Numero='100', "
                                   "Bairro='CENTRO', Cep='13010-000', Fone='(19)3333-4444', Ambiente='Homologação', "
                                   "VersaoManualCTe='vm200', TipoDeImpressao='Retrato', OptanteSimplesNacional='NAO', "
                                   "RegimeDeApuracao='LUCRO REAL', TipoDeCobertura='Emitente do CT-e', EnvioRemotoCte='SIM', "
                                   "NomeDaSeguradora='SEGURADORA TESTE', NumeroDaApolice='778899' WHERE Filial='01'"),
                 {pc("C", cnpj)});
        // The company is found through the branch's row, so this works whatever company code the
        // seeded data gives branch 01.
        exec("UPDATE EMPRESA SET RazaoSocial='TRANSPORTES TESTE LTDA' WHERE Empresa=(SELECT Empresa FROM FILIAL WHERE Filial='01')");
        // These two cities are the bill's places of collection and delivery and also the cities of
        // the two clients below, so their IBGE codes have to be present before the CT-e is built.
        for (const auto &[codigo, ibge] : {std::pair{"000002", "35.095.02"}, {"000003", "35.485.00"}})
            db->exec(QStringLiteral("UPDATE CIDADE SET CodigoIBGE=:I WHERE CodigoDaCidade=:C"),
                     {pc("I", QLatin1String(ibge)), pc("C", QLatin1String(codigo))});
        // the parties with what the CT-e names of them; the freight is priced from Minas to Rio
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj IN (:A, :B)"),
                 {pc("A", QLatin1String(PagadorDoCaminho)), pc("B", QLatin1String(DestinoDoCaminho))});
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Inscricao, ClassificacaoFiscal, TipoDeEndereco, "
                                "Endereco, Numero, Bairro, Cidade, Uf, Cep, CodigoDaCidade, ClienteBloqueado) VALUES "
                                "(:A, 'GAMA LOGISTICA LTDA', 'GAMA', '244555666777', '353', 'AV', 'DA FABRICA', '2000', 'CENTRO', "
                                "'CAMPINAS', 'SP', '13010-000', '000002', 'NAO'), "
                                "(:B, 'DELTA ATACADO SA', 'DELTA', '633444555666', '353', 'RUA', 'DO PORTO', '50', 'PONTA DA PRAIA', "
                                "'SANTOS', 'SP', '11030-000', '000003', 'NAO')"),
                 {pc("A", QLatin1String(PagadorDoCaminho)), pc("B", QLatin1String(DestinoDoCaminho))});
        // Deleting first lets the insert succeed whether or not the seeded data already has
        // service 01; the cities and the ICMS rate below follow the same pattern.
        exec("DELETE FROM CONHECIMENTOSERVICO WHERE Servico='01'");
        exec("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) VALUES ('01', 'NORMAL')");
        exec("DELETE FROM CIDADE WHERE CodigoDaCidade IN ('990001','990002')");
        exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('990001','MG','BELO HORIZONTE'), ('990002','RJ','RIO DE JANEIRO')");
        exec("DELETE FROM ICMS WHERE UFOrigem='MG' AND UFDestino='RJ'");
        // Both rates are 12, so the tax rate is the same whether the client is treated as a
        // contributor or not.
        exec("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('MG','RJ',12,12)");

        QFile p12(pki.validP12);
        // A fatal failure here leaves SetUp at once and gtest then skips the test body, though
        // TearDown still runs.
        ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
        // The certificate and its password are written on one connection and become visible
        // together at the commit, before any sender looks for them.
        db::Transaction tx(*db);
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), pki.password, QString());
        tx.commit();

        leitor = std::make_unique<freight::LeitorRemoto>(f->broker(remote::identity::Operacional));
        // The freight code is given a plain pointer while `leitor` keeps the ownership, which is
        // why TearDown clears it.
        freight::setLeitorDoFrete(leitor.get());
        // Printing is diverted to a PDF file, and `pdf` records its path as proof that the hook
        // ran. Each print writes to the same dacte.pdf, so a second one would replace the first.
        // The hook captures this fixture and must not outlive it.
        m_impressao = print::setPagePrintHook([this](const print::PageDocument &doc, const QString &) {
            pdf = QDir(saida.path()).filePath(QStringLiteral("dacte.pdf"));
            return !print::exportPdf(doc, pdf).isEmpty();
        });
    }
    // The order matters. The hook and the freight reader are detached first, since they point into
    // this fixture; the screens go while the brokers they were given still exist; the database
    // handle is released before the server fixture that supplied it.
    void TearDown() override
    {
        print::setPagePrintHook(m_impressao);
        freight::setLeitorDoFrete(nullptr);
        telas.clear();
        shell::Config() = salvo;
        db = {};
        f.reset();
    }
    void exec(const char *sql) { db->exec(QString::fromUtf8(sql)); }
    // Reads one column of the entered bill straight from the database, so the checks see what was
    // stored and not a screen's copy. A column name cannot be a bound parameter and is spliced
    // into the SQL, so pass literals. Trimming removes the padding of fixed-width columns.
    QString coluna(const char *nome)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(nome)),
                          {pc("C", controle)})
            .toString()
            .trimmed();
    }
    static void poe(data::ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }
    // The dataset is closed before its query and parameter change, so that open() fetches rows for
    // the new value and no earlier result remains.
    static void abre(data::ClientDataSet *ds, const char *sql, const char *param, const QString &valor)
    {
        ds->close();
        ds->setCommandText(QString::fromUtf8(sql));
        ds->setParam(QLatin1String(param), valor);
        ds->open();
    }
    // Takes ownership of a screen, shows it and lets its pending events run before the test acts
    // on it. The returned pointer is valid until TearDown clears `telas`.
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        // With delete-on-close left on, a screen that closed itself would be deleted by Qt and
        // then again by its unique_ptr.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        t->resize(1200, 760);
        t->show();
        QApplication::processEvents();
        return t;
    }
    // The invoice entry: a bill from branch 01 to 02 paid by the demo table's client, one invoice
    // of 120 kg, the freight calculated (F12) and confirmed (F6).
    void entraANota()
    {
        auto *t = guarda(new invoices::TForm_NotaFiscalCadastro(&f->broker(remote::identity::Operacional),
                                                                &f->broker(remote::identity::Licenca),
                                                                &f->broker(remote::identity::Faturamento)));
        t->usaServidorDeCadastro(&f->broker(remote::identity::OperacionalCadastro));
        t->ModoCalculoDeFrete = true;
        t->NovoConhecimento();
        data::ClientDataSet *c = t->ClientDataSet_Conhecimento;
        // The sender is also the one who pays the freight, in keeping with the CIF terms set
        // below.
        poe(c, "CnpjRemetente", QLatin1String(PagadorDoCaminho));
        poe(c, "CnpjDestinatario", QLatin1String(DestinoDoCaminho));
        poe(c, "CnpjResponsavelPeloFrete", QLatin1String(PagadorDoCaminho));
        poe(c, "CifFob", "CIF");
        poe(c, "FilialOrigem", "01");
        poe(c, "FilialDestino", "02");
        poe(c, "ClasseCfop", "6");
        poe(c, "Cfop", "353");
        poe(c, "Natureza", "PECAS");
        poe(c, "Especie", "CAIXA");
        poe(c, "LocalDeColeta", "000002");
        poe(c, "LocalDeEntrega", "000003");
        // The freight is calculated between these two cities, Belo Horizonte and Rio de Janeiro,
        // while collection and delivery stay in Campinas and Santos. The MG to RJ rate inserted in
        // SetUp belongs to this pair.
        poe(c, "CalculadoDe", "990001");
        poe(c, "CalculadoAte", "990002");
        // The calls above fill only the bill's own fields. The rows of the two parties are loaded
        // here with the screen's own queries, under the same CNPJs, before the calculation.
        abre(t->ClientDataSet_Remetente, invoices::consulta::Remetente, "Cnpj", QLatin1String(PagadorDoCaminho));
        abre(t->ClientDataSet_Destinatario, invoices::consulta::Destinatario, "Cnpj", QLatin1String(DestinoDoCaminho));
        t->CnhCalcularDeAte();
        data::ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
        nf->append();
        poe(nf, "NotaFiscal", QStringLiteral("00000001"));
        poe(nf, "Volumes", 3);
        poe(nf, "Peso", 120.0);
        poe(nf, "ValorDaNota", 1000.0);
        // The invoice row is posted before the calculation is clicked, so that its 120 kg and
        // value of 1000 are no longer a pending edit.
        nf->post();
        t->BitBtn_F12Calcular->click();
        // A fatal assertion in a helper leaves the helper alone, not the test. `controle` then
        // stays empty, and the size check at the start of the test is what stops the run.
        ASSERT_TRUE(t->FreteCalculado) << mensagens.texts().join(u'\n').toStdString();
        ASSERT_TRUE(t->ConfirmarConhecimento()) << mensagens.texts().join(u'\n').toStdString();
        controle = t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    }

    // Members are built in this order and destroyed in reverse: the temporary home is there before
    // the rest and goes last, and the database options exist before the server fixture that uses
    // them.
    test::TemporaryHome home;
    QTemporaryDir saida;
    test::FakeSefaz sefaz;
    test::BancoDoTeste banco{"cvcaminho_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects the messages the screens give. A step clears it just before the action it judges,
    // so that earlier messages do not count.
    ui::RecordingMessageSink mensagens;
    shell::TConfig salvo;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::vector<std::unique_ptr<QWidget>> telas;
    QString cnpj, controle, pdf;

private:
    // The print hook that was in place before SetUp, put back by TearDown.
    print::PagePrintHook m_impressao;
};

} // namespace

// The steps form one chain, and each needs the state the previous one stored. The bill's
// CodigoDoErroCte shows the progress: 000 awaiting, ENV handed over, 100 authorised, CAN marked
// for cancellation, 101 cancelled. Assertions are fatal where a later step could not go on without
// the result.
TEST_F(CaminhoDoCTe, anInvoiceEnteredBecomesAnAuthorisedPrintedAndCancelledCTeThroughTheServersSender)
{
    // 1. the invoice entry: a bill awaiting sending, its freight calculated
    entraANota();
    ASSERT_EQ(controle.size(), 12);
    EXPECT_EQ(coluna("CodigoDoErroCte"), QStringLiteral("000"));
    EXPECT_EQ(coluna("SerieDoConhecimento"), QStringLiteral("UNI"));
    EXPECT_GT(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle=:C"), {pc("C", controle)}).toDouble(), 0.0);

    // 2. the batch screen of a branch that sends through the server: the bill is handed over
    {
        auto *t = guarda(new cte::TForm_CTe(&f->broker(remote::identity::Operacional)));
        // The enum's value is used directly as the list index, so the entries of the box must keep
        // the order of TipoDePesquisa.
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(kDiaDoCaminho.addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(kDiaDoCaminho);
        t->Button_Pesquisar->click();
        t->SelecionarTudo();
        ASSERT_EQ(t->marcadas, 1) << mensagens.texts().join(u'\n').toStdString();
        mensagens.clear();
        t->Action_Enviar->trigger();
        EXPECT_EQ(mensagens.texts(),
                  QStringList{QStringLiteral("CT-e(s) enviado para o servidor remoto...Aguarde a resposta na tela de impressão de CTe.")});
    }
    EXPECT_EQ(coluna("CodigoDoErroCte"), QStringLiteral("ENV"));
    EXPECT_EQ(coluna("UsuarioEnvioRemotoCte"), QStringLiteral("MASTER"));
    EXPECT_TRUE(sefaz.requests().isEmpty());   // the workstation sent nothing itself

    // 3. the server's sender: built, schema-valid, signed, sent, "105" queried again, authorised
    cte::server::OpcoesDoEnviador opcoes;
    // Without this the cycle would wait before asking for the receipt.
    opcoes.pausaAntesDaConsultaMs = 0;
    // The sender works on the server's own database and clock, so moving the fixture's clock later
    // also moves the time it writes. The same object is used again for the cancellation.
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    const cte::server::ResumoDoCiclo r = enviador.cicloAgora();
    EXPECT_EQ(r.autorizados, 1);
    ASSERT_EQ(coluna("CodigoDoErroCte"), QStringLiteral("100")) << coluna("DescricaoDoErroCte").toStdString();
    // The column named DACTE holds the 44-digit access key. The proof, the barcode, the correction
    // letter and the cancellation event are all checked against it.
    const QString chave = coluna("DACTE");
    ASSERT_EQ(chave.size(), 44);
    const QString xml = coluna("XML_CTe");
    // The proof is worked out again from the stored XML, the key and the branch's CNPJ, so it does
    // not rely on the status column; its protocol number must then match the one stored beside it.
    const cte::server::ProvaDoCTe prova = cte::server::provaDeAutorizacao(xml, chave, cnpj);
    EXPECT_TRUE(prova.valida) << prova.motivo.toStdString();
    EXPECT_EQ(prova.protocolo, coluna("NumeroDoProtocolo"));
    {
        // the CT-e as stored: the official schema, and a signature the independent tool accepts
        const xml::Document doc = xml::Document::parse(xml);
        // The elements are in the CT-e namespace, which a plain //CTe would not match;
        // local-name() finds the element at any depth, whatever its prefix.
        const QList<xml::Node> ctes = doc.select(QStringLiteral("//*[local-name()='CTe']"));
        ASSERT_EQ(ctes.size(), 1);
        const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("cte.xml"));
        QFile out(arquivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the CTe element is written, without the protocol around it, and its markup is left
        // as stored: reformatting the signed content would change its digest and the signature
        // would no longer verify.
        out.write(ctes.first().markup().toUtf8());
        out.close();
        // Parsed again by itself so that CTe is the root element, as the schema for a single CT-e
        // expects.
        const xml::Document so = xml::Document::parse(ctes.first().markup());
        const QString xsd = QDir(test::schemasDir()).filePath(QStringLiteral("CTe_2.00/cte_v2.00.xsd"));
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        const QList<xml::ValidationError> erros = xml::SchemaCache::instance().validate(so, xsd);
        EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? std::string() : erros.first().message.toStdString());
        QString verificacao;
        // The signature refers to infCte by its Id, and without the schema the tool has to be told
        // which element carries that attribute. The test authority's certificate is the trust
        // anchor.
        EXPECT_TRUE(test::xmlsecVerifies(arquivo, QStringLiteral("http://www.portalfiscal.inf.br/cte:infCte"), test::testPki().caPem,
                                         &verificacao))
            << verificacao.toStdString();
    }
    EXPECT_EQ(sefaz.requests().size(), 3);   // the batch and two receipt queries

    // 4. the DACTE printing screen prints it to a PDF printer and records it printed
    {
        auto *t = guarda(new cte::TForm_ImpressaoCTe(&f->broker(remote::identity::Operacional)));
        // The entry is looked up by its text; findText gives -1 when it is absent, which the next
        // line turns into a failure.
        const int i = t->ComboBox_TipoDePesquisa->findText(QString::fromUtf8("Por Período"));
        ASSERT_GE(i, 0);
        t->ComboBox_TipoDePesquisa->setCurrentIndex(i);
        t->DateTimePicker_Inicial->setDate(kDiaDoCaminho.addDays(-1));
        t->DateTimePicker_Final->setDate(kDiaDoCaminho);
        t->Pesquisar();
        ASSERT_TRUE(t->ClientDataSet_CTe->active());
        ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), controle));
        t->SelecionarTudo();
        mensagens.clear();
        // Answers the copies box with 1 for as long as this block lasts; it has to be in place
        // before Imprimir() opens the box.
        ui::ScopedModalRunner copias(test::respondeCaixa(QStringLiteral("1")));
        t->Imprimir();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    }
    ASSERT_FALSE(pdf.isEmpty());
    // The final "-" sends the text to standard output, and -layout keeps a label and its number on
    // the same line, which the searches for "CNPJ/CPF: ..." rely on.
    const QString texto = rodaNoCaminho(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // in homologation the parties' names give way to the environment's notice: their documents stay
    EXPECT_TRUE(texto.contains(QLatin1String("CNPJ/CPF: 61.234.567/0001-17"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("CNPJ/CPF: 22.333.444/0001-55"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(prova.protocolo)) << texto.toStdString();
    // The pages become images at 300 dpi, named pg and a page number, so that the barcode can be
    // read back as a scanner would.
    rodaNoCaminho(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), pdf,
                                               QDir(saida.path()).filePath(QStringLiteral("pg"))});
    // zbarimg prints one line per code as type, colon, content, for example CODE-128:3512..., and
    // section(':', 1) keeps what follows the first colon. The key needs only to be among the codes
    // found.
    QStringList codigos;
    for (const QString &png : QDir(saida.path()).entryList({QStringLiteral("pg*.png")}, QDir::Files, QDir::Name))
        for (const QString &linha : rodaNoCaminho(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QDir(saida.path()).filePath(png)})
                                        .split(u'\n', Qt::SkipEmptyParts))
            codigos << linha.section(u':', 1);
    EXPECT_TRUE(codigos.contains(chave)) << codigos.join(u'|').toStdString();
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO"));

    // 5. a correction letter (CC-e), signed at the workstation, registered by SEFAZ under the
    //    server's proof and printed; a cancelled CT-e takes none, so it comes before
    {
        shell::TConfig &c = shell::Config();
        c.CertificadoDigital = test::testPki().validP12;
        c.SenhaCertificado = test::testPki().password;
        c.RazaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
        c.Inscricao = QStringLiteral("111.222.333.444");
        auto *t = guarda(new cte::TForm_CartaDeCorrecaoCTe(&f->broker(remote::identity::Operacional),
                                                           &f->broker(remote::identity::Licenca)));
        {
            // Stands in for the user at the key dialog: it types the key and clicks OK, then
            // returns the dialog's own result, so a key the dialog does not accept is not reported
            // as accepted. The inner block removes it once Novo has run.
            ui::ScopedModalRunner chaveDaCarta([&chave](QDialog &d) {
                auto *dialogo = qobject_cast<cte::TForm_ChaveCCe *>(&d);
                if (!dialogo)
                    return int(QDialog::Rejected);
                dialogo->Edit_Chave->setText(chave);
                dialogo->BitBtn_Ok->click();
                return dialogo->result();
            });
            t->Action_Novo->trigger();
        }
        t->DBNavigator_Itens->click(ui::DataNavigator::Insert);
        const int i = t->DBLookupComboBox_Campo->findText(QString::fromUtf8("Observações Gerais"));
        ASSERT_GE(i, 0);
        t->DBLookupComboBox_Campo->setCurrentIndex(i);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted by hand; the same holds for setText and textEdited below.
        emit t->DBLookupComboBox_Campo->activated(i);
        t->DBEdit_NovoValor->setText(QStringLiteral("ENTREGA AGENDADA"));
        emit t->DBEdit_NovoValor->textEdited(QStringLiteral("ENTREGA AGENDADA"));
        // The typed value is committed to its field before the navigator posts the row.
        t->DBEdit_NovoValor->commit();
        t->DBNavigator_Itens->click(ui::DataNavigator::Post);
        // The letter is confirmed before it is sent. The messages are cleared between the two, so
        // any text found afterwards comes from the sending.
        t->Action_Confirmar->trigger();
        mensagens.clear();
        t->Action_Enviar->trigger();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    }
    const QString carta = db->scalar(QStringLiteral("SELECT CodigoDoErroCCe FROM ConhecimentoCartaDeCorrecao WHERE "
                                                    "FilialLancamento='01' AND Controle=:C AND Lote='001'"),
                                     {pc("C", controle)})
                              .toString();
    // 135 is the authority's code for an event registered and linked to its CT-e; the
    // cancellation's stored XML carries the same code.
    ASSERT_EQ(carta, QStringLiteral("135"));
    {
        QList<print::PageDocument> previas;
        // The "Video" destination goes to the preview hook, which here collects the document. The
        // hook refers to the local list, so the former one is put back right after the call.
        const print::PagePreviewHook anterior = print::setPagePreviewHook([&previas](const print::PageDocument &d) { previas << d; });
        cte::ImprimeCartaDeCorrecao(chave, QStringLiteral("Video"), QStringLiteral("01"), controle,
                                    &f->broker(remote::identity::Licenca));
        print::setPagePreviewHook(anterior);
        EXPECT_EQ(previas.size(), 1);
        // The caller takes over the print screen it is handed, and unique_ptr frees it at the end
        // of the block.
        std::unique_ptr<cte::TForm_ImpCartaDeCorrecao> impressa(cte::telaDeImpressaoDaCarta());
        ASSERT_NE(impressa, nullptr);
        const QString cartaPdf = impressa->relatorio()->exportPdf(QDir(saida.path()).filePath(QStringLiteral("carta.pdf")));
        ASSERT_FALSE(cartaPdf.isEmpty());
        const QString textoDaCarta = test::textoDoPdf(cartaPdf);
        for (const QString &esperado : {chave, QStringLiteral("ENTREGA AGENDADA"), QString::fromUtf8("CARTA DE CORREÇÃO ELETRÔNICA")})
            EXPECT_TRUE(textoDaCarta.contains(esperado)) << esperado.toStdString() << "\n" << textoDaCarta.toStdString();
    }

    // 6. marked for cancellation from the workstation and cancelled by the server's sender
    remote::ConnectionBroker &operacional = f->broker(remote::identity::Operacional);
    operacional.appServer().call(QStringLiteral("VerificaCancelamentoCTe"),
                                 {QStringLiteral("01"), controle, QStringLiteral("NAO"), QStringLiteral("NAO")});
    // Marking only records the request and its reason: the status stays at CAN until the sender's
    // next cycle carries it out.
    ASSERT_TRUE(operacional.appServer()
                    .call(QStringLiteral("MarcarParaCancelamento"),
                          {QStringLiteral("01"), controle, QStringLiteral("Frete emitido para o cliente errado"), QStringLiteral("MASTER")})
                    .toBool());
    EXPECT_EQ(coluna("CodigoDoErroCte"), QStringLiteral("CAN"));
    // The clock moves from 09:30 to 15:45:10, so the time found in the event below can only belong
    // to the cancellation and not to the issue.
    f->setClock(QDateTime(kDiaDoCaminho, QTime(15, 45, 10)));
    EXPECT_EQ(enviador.cicloAgora().cancelados, 1);
    EXPECT_EQ(coluna("CodigoDoErroCte"), QStringLiteral("101"));
    // Two codes describe the same success: the event's own answer holds 135, while the bill's
    // status becomes 101.
    EXPECT_TRUE(coluna("XML_CTeCancelada").contains(QLatin1String("<cStat>135</cStat>")));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc"), QStringLiteral("CANCELADO"));
    // The cancellation was the last thing sent, so the newest request is its event.
    const test::FakeSefaz::Request evento = sefaz.requests().last();
    EXPECT_TRUE(evento.document.contains(QLatin1String("2026-12-17T15:45:10")));
    EXPECT_TRUE(evento.document.contains(QStringLiteral("<chCTe>%1</chCTe>").arg(chave)));
}
