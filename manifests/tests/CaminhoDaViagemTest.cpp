// The whole trip road in one test, on the in-process server over SQLite or a fresh PostgreSQL
// database, against the loopback fake tax authority: two authorised CT-e go on a new trip typed
// into the MDF-e emission screen; the sending screen has its MDF-e authorised; the three-document
// dialog prints the internal manifest and the DAMDFE to PDF; the closing screen closes it; the
// trip's contract button opens the contract, whose freight brings INSS and IRRF, and printing it
// makes the one payable of its balance.
#include "manifests/tests/EnvioDeMDFeFixture.h"

#include "contracts/ContratoDeFrete.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "appserver/db/Database.h"
#include "contracts/printouts/Cfv.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "manifests/mdfe/EncerraMDFe.h"
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/Signature.h"
#include "shell/Conexao.h"
#include "tests/support/TextoDoPdf.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using manifests::mdfe::TForm_EmissaoDeMDFe;
using manifests::mdfe::TForm_EncerraMDFe;
using manifests::mdfe::TForm_ImpressaoMDFe;
using manifests::mdfe::TForm_ImprimeManifestoMDFeCartaFrete;

namespace {

// The owner's CPF as the tables keep it, with its punctuation. The MDF-e must carry the same
// number as bare digits, 40450560602, and step 2 compares it in that form.
constexpr auto kDonoDoCaminho = "404.505.606-02";

// The name goes in without the colon that the SQL text puts before it: pv("D", ...) fills :D.
data::Param pv(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Text taken from a PDF can split a long number with blanks or line breaks, so a 44-digit key is
// looked for only after this. The fragment searched for is not stripped, so it must hold no
// whitespace itself.
QString semEspacos(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The fiscal fixtures' CT-e under `chave`, signed by the test issuer, with SEFAZ's authorisation.
QString cteAutorizado(const QString &chave, const QString &protocolo)
{
    QFile modelo(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    EXPECT_TRUE(modelo.open(QIODevice::ReadOnly));
    QString cte = QString::fromUtf8(modelo.readAll());
    // Whatever comes before the root element is cut, because the result ends up nested in cteProc,
    // where a second XML declaration would be ill-formed.
    cte = cte.mid(cte.indexOf(QStringLiteral("<CTe")));
    // The Id must be the new key before signing, since the signature refers to the element by
    // "CTe" plus the key and covers its content.
    cte.replace(QRegularExpression(QStringLiteral("Id=\"CTe\\d{44}\"")), QStringLiteral("Id=\"CTe%1\"").arg(chave));
    // Blanks between tags also go before signing: taking them out later would change the digested
    // content and break the signature.
    cte.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    xml::Document assinado = xml::Document::parse(cte.trimmed());
    const auto &pki = test::testPki();
    xml::signEnveloped(assinado, QStringLiteral("CTe") + chave, xml::Certificate::openPkcs12(pki.validP12, pki.password));
    QString corpo = assinado.toString();
    // The serialised document may begin with a declaration again, so the same cut is made once
    // more before the wrapper is put round it.
    corpo = corpo.mid(corpo.indexOf(QStringLiteral("<CTe")));
    // The arg call binds to the last literal alone, so a percent sign inside the signed body is
    // never read as a placeholder. Both values are filled in one pass, the key as %1 and the
    // protocol number as %2.
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">") + corpo +
           QStringLiteral("<protCTe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>%1</chCTe>"
                          "<dhRecbto>2026-12-16T16:20:00</dhRecbto><nProt>%2</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal>"
                          "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
               .arg(chave, protocolo);
}

// Adds to the sending fixture what the rest of the road needs: a vehicle owner, authorised bills,
// withholding tables, the global connections and two hooks that turn printing into PDF files.
// SetUp changes process-wide state, and TearDown has to put it back before the base fixture goes.
class CaminhoDaViagem : public EnvioDeMDFe {
protected:
    // The test types its own trip, so the base must not seed one. The flag is set in the
    // constructor to be in place before SetUp calls the base.
    CaminhoDaViagem() { semeiaAViagem = false; }

    void SetUp() override
    {
        EnvioDeMDFe::SetUp();
        // A skip raised in the base's SetUp returns only from that function, so it has to be asked
        // for here. TearDown still runs afterwards and makes its own check of f.
        if (IsSkipped() || !f)
            return;
        // This configuration is global and the screens read it, so the values are fixed here
        // instead of relying on what an earlier test left.
        shell::TConfig &c = shell::Config();
        c.Nivel = QStringLiteral("9");
        c.VariosContratoPorViagem = QStringLiteral("NAO");
        c.RegimePagtoAutonomo = QString();
        shell::TdmConexao &m = shell::dmConexao();
        // The contract screen is opened by a button and not built here with brokers of its own, so
        // the shared connection module is pointed at this fixture's sockets. TearDown sets these
        // four back to null.
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));

        // the vehicle's owner is a person: the MDF-e names him by CPF and his contract withholds
        b->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Uf, IE, INSSRecolhe, IRRFRecolhe) VALUES "
                               "(:D, 'PEDRO DONO', 'SP', '', 'SIM', 'SIM')"),
                {pv("D", QLatin1String(kDonoDoCaminho))});
        // This must come before the trip is typed: step 1 expects the trip to take its owner from
        // the vehicle when the plate is entered.
        b->exec(QStringLiteral("UPDATE Veiculo SET Proprietario=:D WHERE Placa='MDF-1001'"), {pv("D", QLatin1String(kDonoDoCaminho))});
        // both bills authorised: their signed CT-e and SEFAZ's protocol stored through the server's proof
        {
            db::Transaction tx(*b);
            // The two protocol numbers differ in their last digits, 101 and 102, so a later check
            // can tell whose XML the screen loaded.
            cte::server::gravaCTeAutorizado(*b, QStringLiteral("01"), QStringLiteral("000000000001"),
                                            cteAutorizado(kChaveCTe1, QStringLiteral("135260000000101")), {}, QStringLiteral("01"),
                                            QStringLiteral("MASTER"), QDateTime(QDate(2026, 12, 16), QTime(16, 20)));
            cte::server::gravaCTeAutorizado(*b, QStringLiteral("01"), QStringLiteral("000000000002"),
                                            cteAutorizado(kChaveCTe2, QStringLiteral("135260000000102")), {}, QStringLiteral("01"),
                                            QStringLiteral("MASTER"), QDateTime(QDate(2026, 12, 16), QTime(16, 20)));
            tx.commit();
        }
        // A fatal failure in SetUp keeps the test body from running, so the long road never starts
        // with bills that are not authorised.
        ASSERT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE CodigoDoErroCte='100'")), "2");
        // the contract's series and the withholding tables
        exec("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='CONTRATO DE FRETE'");
        // The old rows of this form type were deleted first, which leaves CF as the one series
        // branch 01 can use for a contract.
        exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
             "('01', 'CF', 'CONTRATO DE FRETE', '0001')");
        exec("DELETE FROM INSS");
        exec("DELETE FROM IRRFFaixa");
        exec("DELETE FROM IRRF");
        // A freight of 5000 gives a base of 1000 at 20 %, and 11 % of that is 110.00, well under
        // the 1000 in LimiteMaximo.
        exec("INSERT INTO INSS (Codigo, BaseDeCalculo, Aliquota, LimiteMaximo) VALUES ('001', 20, 11, 1000)");
        exec("INSERT INTO IRRF (Codigo, ValorMinimoRetencao) VALUES ('001', 0)");
        // Ate is the upper end of each bracket, so a base of 2000 passes the first, which ends at
        // 1000, and stops in the second, which ends at 3000.
        exec("INSERT INTO IRRFFaixa (Codigo, Ate, Aliquota, Deduzir) VALUES ('001', 1000, 0, 0), ('001', 3000, 7.5, 142.80), "
             "('001', 1000000000, 27.5, 869.36)");
        // The last step counts and reads these tables without a WHERE clause, which is only
        // meaningful when they start empty.
        exec("DELETE FROM ContaPagarDuplicata");
        exec("DELETE FROM ContaPagar");
        exec("DELETE FROM ContratoDeFrete");

        contracts::registraTelasDeContratoDeFrete();
        // Stands in for the printer: each document becomes impresso-0.pdf, impresso-1.pdf and so
        // on, numbered by the list's length before the append. An empty path from the export is
        // reported as a failed print. The hook that was there before is kept for TearDown.
        m_impressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressos << print::exportPdf(d, QDir(saida.path()).filePath(QStringLiteral("impresso-%1.pdf").arg(impressos.size())));
            return !impressos.last().isEmpty();
        });
        // Documents shown in a preview go to a list of their own, so the direct prints of step 3
        // and the contract of step 6 are counted apart.
        m_escolha = print::setPagePreviewChoiceHook([this](const print::PageDocument &d) {
            previas << print::exportPdf(d, QDir(saida.path()).filePath(QStringLiteral("previa-%1.pdf").arg(previas.size())));
            return true;   // printed from the preview
        });
    }
    void TearDown() override
    {
        // Without f, SetUp returned before it installed the hooks and connections, so there is
        // nothing of that kind to undo.
        if (f) {
            // The pointer turns null by itself if the window was already destroyed, and deleting
            // null does nothing. The two plain pointers below start as null for the same reason,
            // as a failed assertion can end the test before they are created.
            delete emissao.data();
            delete impressao;
            delete encerra;
            // The contract window was opened by the application and not by this fixture, so it is
            // found by class among the open windows.
            test::fechaJanelas([](QWidget *w) { return w->inherits("cv::contracts::TForm_ContratoDeFrete"); });
            area.reset();
            manifests::printouts::LiberaForm_ImpressaoViagem();
            contracts::printouts::LiberaForm_Cfv();
            // Both hooks are lambdas that capture this fixture. Left installed, they would be
            // called on a destroyed object by the next test that prints.
            print::setPagePrintHook(m_impressao);
            print::setPagePreviewChoiceHook(m_escolha);
            shell::TdmConexao &m = shell::dmConexao();
            // The sockets belong to f, so the global brokers let go of them before the base's
            // TearDown, which comes last.
            for (remote::ConnectionBroker *c : {m.ConnectionBroker_Operacional, m.ConnectionBroker_OperacionalCadastro,
                                                m.ConnectionBroker_Licenca, m.ConnectionBroker_Comercial})
                c->setConnection(nullptr);
        }
        // made with the fixture, skipped set-up or not: gone before the base closes every window
        area.reset();
        EnvioDeMDFe::TearDown();
    }
    // Values are trimmed so that fixed-width columns padded with blanks compare equal on both
    // databases. A null value reads as an empty string.
    QString texto(const QString &sql, const data::Params &p = {}) { return b->scalar(sql, p).toString().trimmed(); }
    // Reads the stored row and not the screen's dataset, so it shows what the server really wrote.
    // A column name cannot be a bound parameter and is put into the SQL text, so pass literals
    // only. The member manifesto must have been set by step 1.
    QString doManifesto(const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M").arg(QLatin1String(coluna)),
                     {pv("M", manifesto)});
    }
    // Finds a printed document by its content, so the checks do not depend on printing order. It
    // compares without whitespace but returns the text with its spacing, or an empty string when
    // no document matches.
    QString textoDoImpressoCom(const QString &trecho)
    {
        for (const QString &pdf : impressos)
            if (const QString t = test::textoDoPdf(pdf); semEspacos(t).contains(trecho))
                return t;
        return {};
    }
    // Enters one line as a user would: choose the entry whose text starts with the code, type the
    // value, press the button. If no entry starts with the code, the selection stays as it was.
    static void lanca(contracts::TForm_ContratoDeFrete *t, const char *codigo, double v)
    {
        for (int i = 0; i < t->ComboBox_Lancamentos->count(); ++i)
            if (t->ComboBox_Lancamentos->itemText(i).startsWith(QLatin1String(codigo)))
                t->ComboBox_Lancamentos->setCurrentIndex(i);
        t->CurrencyEdit_Valor->setValue(v);
        t->BitBtn_Lancar->click();
    }
    // Lists the codes in row order, including the lines the screen added by itself, which is how
    // the withholdings are checked.
    static QStringList codigosDoContrato(contracts::TForm_ContratoDeFrete *t)
    {
        QStringList r;
        data::ClientDataSet *l = t->ClientDataSet_ContaCorrente;
        for (int i = 0; i < l->recordCount(); ++i)
            r << l->valueAt(i, l->fieldByName(QStringLiteral("CodigoDoLancamento"))).toString().trimmed();
        return r;
    }

    // The folder and its PDFs are removed with the fixture, so anything to be kept has to be
    // copied out before the test ends.
    QTemporaryDir saida;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    QPointer<TForm_EmissaoDeMDFe> emissao;
    TForm_ImpressaoMDFe *impressao = nullptr;
    TForm_EncerraMDFe *encerra = nullptr;
    QString viagem, manifesto;
    QStringList impressos, previas;

private:
    print::PagePrintHook m_impressao;
    print::PagePreviewChoiceHook m_escolha;
};

// Each step feeds the next: the trip and manifest numbers from step 1, the access key from step 2,
// the still open emission screen again in step 5. ASSERT guards the values later steps need, and
// EXPECT the ones they can do without.
TEST_F(CaminhoDaViagem, twoCTeBecomeAnAuthorisedPrintedAndClosedMDFeAndTheTripsContractItsPayable)
{
    // 1. the emission screen, as the menu opens it: a new trip on the vehicle, its manifest to
    //    branch 02, both CT-e by access key
    emissao = new TForm_EmissaoDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    ui::openInMdi(area.get(), emissao);
    emissao->Novo();
    emissao->ClientDataSet_Viagem->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("MDF-1001"));
    // Setting the field in code does not leave the edit box, so the exit handler is called by
    // hand. FilialDestinoExit below is called for the same reason.
    emissao->PlacaExit();
    emissao->Confirmar();
    viagem = emissao->ClientDataSet_Viagem->fieldByName(QStringLiteral("NumeroDaViagem"))->asString().trimmed();
    ASSERT_EQ(viagem.size(), 8) << mensagens.texts().join(u'\n').toStdString();
    // Neither value was typed: driver and owner both came from the vehicle through its plate.
    EXPECT_EQ(texto(QStringLiteral("SELECT Motorista || '|' || Proprietario FROM Viagem WHERE NumeroDaViagem=:V"), {pv("V", viagem)}),
              QStringLiteral("101.202.303-01|") + QLatin1String(kDonoDoCaminho));
    emissao->NovoManifesto();
    emissao->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("FilialDestino"))->setValue(QStringLiteral("02"));
    emissao->FilialDestinoExit();
    manifesto = emissao->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("Manifesto"))->asString().trimmed();
    ASSERT_FALSE(manifesto.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    for (const QString &chave : {kChaveCTe1, kChaveCTe2}) {
        emissao->RzMaskEdit_Dado->setText(chave);
        emissao->IncluirCTe();
    }
    // The screen's own rows are counted first, then the stored ones, so a row that was shown but
    // not saved would be noticed.
    EXPECT_EQ(emissao->ClientDataSet_ViagemManifestoCTe->recordCount(), 2) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Manifesto=:M"), {pv("M", manifesto)}), "2");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Situacao='EM VIAGEM'")), "2");
    // the CT-e's tab shows the authorised XML stored for the selected bill
    emissao->ClientDataSet_ViagemManifestoCTe->locate(QStringLiteral("Controle"), QStringLiteral("000000000002"));
    emissao->CarregaXMLDoCTe();
    EXPECT_TRUE(emissao->Memo_XMLCTe->toPlainText().contains(QStringLiteral("<nProt>135260000000102</nProt>")));
    EXPECT_TRUE(emissao->Memo_XMLCTe->toPlainText().contains(QStringLiteral("Id=\"CTe%1\"").arg(kChaveCTe2)));
    EXPECT_EQ(doManifesto("Serie"), "MDFe");
    // The starting point of the code that the later steps move to 100 when authorised and to 135
    // when closed.
    EXPECT_EQ(doManifesto("CodigoDoErroMDFe"), "000");

    // 2. the sending screen: sent, authorised, stored with key, protocol and file
    sefaz.setPendingQueries(0);
    tela = new TForm_EnvioDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    tela->ComboBox_TipoDePesquisa->setCurrentIndex(0);
    // With search type 0 this box takes the manifest number, in spite of its name.
    tela->Edit_CTe->setText(manifesto);
    tela->Pesquisar();
    ASSERT_FALSE(tela->ClientDataSet_Viagem->isEmpty());
    tela->Enviar();
    ASSERT_EQ(doManifesto("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
    // The column DAMDFE holds the 44-digit access key. It must equal the key in the batch that was
    // received, or printing and closing would refer to another document.
    const QString chave = doManifesto("DAMDFE");
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(chave, chaveDoLoteRecebido());
    EXPECT_FALSE(doManifesto("NumeroDoProtocolo").isEmpty());
    EXPECT_TRUE(doManifesto("XML_MDFe").contains(QStringLiteral("<chMDFe>%1</chMDFe>").arg(chave)));
    // the server signed and sent it with the branch's kept certificate: the authorised MDF-e is in
    // the row, with the authority's protocol, and nothing of it on the workstation
    EXPECT_TRUE(doManifesto("XML_MDFe").contains(QStringLiteral("protMDFe")));
    EXPECT_FALSE(QFile::exists(QDir(home.path()).filePath(QStringLiteral("xmldestinatario/") + chave + QStringLiteral("-mdfe.xml"))));
    {
        // the batch the authority received: the official schema, a signature the independent
        // tool accepts, both CT-e and the owner by CPF
        QString lote;
        // There is no break, so the last batch received is the one examined.
        for (const FakeSefaz::Request &r : sefaz.requests())
            if (r.path == FakeSefaz::pathOf(FakeSefaz::Service::MdfeRecepcao))
                lote = r.document;
        ASSERT_FALSE(lote.isEmpty());
        const xml::Document recebido = xml::Document::parse(lote);
        // Matching by local-name() finds the element whatever namespace or prefix it has, inside
        // whatever envelope the request wraps round it.
        const QList<xml::Node> envio = recebido.select(QStringLiteral("//*[local-name()='enviMDFe']"));
        ASSERT_EQ(envio.size(), 1);
        // Parsed again by itself so that enviMDFe becomes the document element, which is what the
        // schema describes.
        const xml::Document so = xml::Document::parse(envio.first().markup());
        const QString xsd = QDir(test::schemasDir()).filePath(QStringLiteral("MDFe_1.00/enviMDFe_v1.00.xsd"));
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        const QList<xml::ValidationError> erros = xml::SchemaCache::instance().validate(so, xsd);
        EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? std::string() : erros.first().message.toStdString());
        const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("lote.xml"));
        QFile out(arquivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The markup is written exactly as received, since reformatting would change the digest.
        // The file is closed before the tool reads it, so nothing is left in the write buffer.
        out.write(envio.first().markup().toUtf8());
        out.close();
        QString verificacao;
        EXPECT_TRUE(test::xmlsecVerifies(arquivo, QStringLiteral("infMDFe"), test::testPki().caPem, &verificacao))
            << verificacao.toStdString();
        auto valores = [&so](const char *caminho) {
            QStringList r;
            for (const xml::Node &n : so.select(QString::fromUtf8(caminho)))
                r << n.text().trimmed();
            return r;
        };
        EXPECT_EQ(valores("//*[local-name()='infCTe']/*[local-name()='chCTe']"), QStringList({kChaveCTe1, kChaveCTe2}));
        EXPECT_EQ(valores("//*[local-name()='prop']/*[local-name()='CPF']"), QStringList{QStringLiteral("40450560602")});
    }

    // 3. the three-document dialog prints the internal manifest and the DAMDFE on a printer
    impressao = new TForm_ImpressaoMDFe(&f->broker(remote::identity::Operacional));
    impressao->DateTimePicker_Inicio->setDate(QDate(2026, 12, 17));
    impressao->DateTimePicker_Fim->setDate(QDate(2026, 12, 17));
    impressao->Pesquisar();
    ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    {
        // Emptied so that the check after printing sees only what this step said.
        mensagens.clear();
        // The dialog is modal and would wait for a user. The runner answers it, and rejects any
        // dialog of another class instead of hanging.
        ui::ScopedModalRunner dialogo([](QDialog &d) {
            auto *tres = qobject_cast<TForm_ImprimeManifestoMDFeCartaFrete *>(&d);
            if (!tres)
                return int(QDialog::Rejected);
            // Choosing the printer sends the pages to the print hook. One copy each of two
            // documents and none of the contract explain the two files expected below.
            tres->RadioButton_Impressora->setChecked(true);
            EXPECT_EQ(tres->RzSpinner_CopiasDoManifesto->value(), 1);
            EXPECT_EQ(tres->RzSpinner_CopiasMDFe->value(), 1);
            EXPECT_EQ(tres->RzSpinner_CopiasContrato->value(), 0);   // no contract yet
            tres->Imprimir();
            return int(QDialog::Accepted);
        });
        impressao->Imprimir();
        EXPECT_EQ(dialogo.calls(), 1);
    }
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(impressos.size(), 2);
    const QString damdfe = textoDoImpressoCom(chave);
    ASSERT_FALSE(damdfe.isEmpty()) << test::textoDoPdf(impressos.value(0)).toStdString();
    for (const QString &cte : {kChaveCTe1, kChaveCTe2})
        EXPECT_TRUE(semEspacos(damdfe).contains(cte)) << cte.toStdString() << "\n" << damdfe.toStdString();
    // The internal manifest is recognised as the printout that does not carry the access key.
    QString interno;
    for (const QString &pdf : impressos)
        if (const QString t = test::textoDoPdf(pdf); !semEspacos(t).contains(chave))
            interno = t;
    ASSERT_FALSE(interno.isEmpty());
    for (const char *numero : {"000000000001", "000000000002"})
        EXPECT_TRUE(interno.contains(QLatin1String(numero))) << numero << "\n" << interno.toStdString();
    EXPECT_TRUE(interno.contains(QStringLiteral("MDF-1001"))) << interno.toStdString();

    // 4. the closing screen closes it: "135" on the authority's registered event
    encerra = new TForm_EncerraMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    encerra->MaskEdit_Placa->setText(QStringLiteral("MDF-1001"));
    encerra->Pesquisar();
    ASSERT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    // Drops the requests of the sending step, so the single request counted below can only be the
    // closing event.
    sefaz.clearRequests();
    mensagens.clear();
    encerra->Encerrar();
    EXPECT_EQ(doManifesto("CodigoDoErroMDFe"), "135") << mensagens.texts().join(u'\n').toStdString();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, "Manifesto Encerrado com Sucesso.!");
    // the server sent the closing event itself and stored "135" as the authority answered it
    ASSERT_EQ(sefaz.requests().size(), 1);
    EXPECT_TRUE(sefaz.requests().first().document.contains(QStringLiteral("<chMDFe>%1</chMDFe>").arg(chave)));

    // 5. the trip's contract from the emission screen's button: the freight brings INSS and IRRF
    mensagens.clear();
    emissao->BitBtn_ContratoDeFrete->click();
    // The window is looked up under its registered class name but used through its base type. The
    // guarded pointer is there because this test does not own the window.
    QPointer<contracts::TForm_ContratoDeFrete> contrato =
        qobject_cast<contracts::TForm_ContratoDeFrete *>(ui::findOpenScreen(area.get(), QStringLiteral("TForm_ContratoDeFreteVRK")));
    ASSERT_FALSE(contrato.isNull()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(contrato->ClientDataSet_ContratoDeFrete->fieldByName(QStringLiteral("NumeroDaViagem"))->asString().trimmed(), viagem);
    contrato->defineFilialDestino(QStringLiteral("02"));   // where the manifest goes
    lanca(contrato, "001", 5000);
    lanca(contrato, "002", 1000);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // 5000 x 20 % x 11 % = 110.00; the IRRF base 2000 falls in the 7.5 % bracket: 150.00 - 142.80
    EXPECT_EQ(codigosDoContrato(contrato), QStringList({"001", "002", "006", "009"}));
    // 5000.00 freight less 1000.00 advance, 110.00 INSS and 7.20 IRRF leaves 3882.80.
    EXPECT_EQ(contrato->Label_Saldo->text(), "3.882,80");

    // 6. printed: the contract stored and printed, the one payable of its balance
    contrato->BitBtn_Impressao->click();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // Printing the contract goes through the preview, so its PDF is in previas and not in
    // impressos.
    ASSERT_EQ(previas.size(), 1);
    const QString impresso = test::textoDoPdf(previas.first());
    for (const char *linha : {"001-FRETE - R$ 5000,00", "002-ADIANTAMENTO - R$ 1000,00", "006-INSS - R$ 110,00", "009-IRRF - R$ 7,20",
                              "SUBCONTRATADO   PEDRO DONO"})
        EXPECT_TRUE(impresso.contains(QLatin1String(linha))) << linha << "\n" << impresso.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFrete")), "1");
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM ContratoDeFrete")), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDaViagem FROM ContratoDeFrete")), viagem);
    // The branch was set on the contract itself, while plate, driver and owner were never typed
    // there and must have come from the trip.
    EXPECT_EQ(texto(QStringLiteral("SELECT FilialDestino || '|' || Placa || '|' || Motorista || '|' || Proprietario FROM ContratoDeFrete")),
              QStringLiteral("02|MDF-1001|101.202.303-01|") + QLatin1String(kDonoDoCaminho));
    EXPECT_EQ(texto(QStringLiteral("SELECT ControleContrato FROM Viagem WHERE NumeroDaViagem=:V"), {pv("V", viagem)}),
              texto(QStringLiteral("SELECT Controle FROM ContratoDeFrete")));
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), "1");
    // The payable is for the balance and not for the freight of 5000, and its single open
    // instalment carries the whole of it.
    EXPECT_DOUBLE_EQ(b->scalar(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar")).toDouble(), 3882.80);
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE SituacaoDaDuplicata='ABERTA'")), "1");
    EXPECT_DOUBLE_EQ(b->scalar(QStringLiteral("SELECT SUM(Valor) FROM ContaPagarDuplicata")).toDouble(), 3882.80);
    EXPECT_EQ(texto(QStringLiteral("SELECT ControleCF FROM ContratoDeFrete")), texto(QStringLiteral("SELECT Controle FROM ContaPagar")));

    // for a look at the printed documents outside the test
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty())
        for (const QString &pdf : impressos + previas)
            QFile::copy(pdf, QDir(pasta).filePath(QStringLiteral("caminho-") + QFileInfo(pdf).fileName()));
}

} // namespace
