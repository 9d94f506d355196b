// The shippers' NF-e on a fresh demo, on SQLite and on PostgreSQL: the demo's XML laid into the
// installation's "XML Recebidos" (signed under the homologation authority's root, two with its
// protocol) are imported by "Importação de NF-e (XML)" from its menu row into three bills that
// equal the bill a clerk types by hand for the same invoice; a key already billed and a file
// altered after signing are refused alone; the bills' CT-e are authorised by the authority and
// their DACTE printed. The entry's access-key window and the customer-service window read the
// same store.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "shell/NavegadorDeTeclas.h"
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "billoflading/ConhecimentoConsulta.h"
#include "cte/CTe.h"
#include "cte/ImpressaoCTe.h"
#include "cte/LoteRegras.h"
#include "cte/server/EnviadorDeCTe.h"
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "nfe/ChaveDeAcessoNFe.h"
#include "pickups/ClienteColeta.h"
#include "nfe/ChaveDeAcessoNFeAVulsa.h"
#include "nfe/ImportaXML.h"
#include "nfe/server/NFeDaDemo.h"
#include "nfe/server/ServidorNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Sessao.h"
#include "shell/Validacao.h"
#include "invoices/RegrasDaNota.h"
#include "platform/text/NumberFormat.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/RespondeCaixa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Follows received NF-e from signed XML files to authorised and printed CT-e, with client, server
// and fake authority all in the test process. SetUp starts the authority, then the server, then
// the demo session, and gathers the XML files; TearDown removes hooks, global pointers and screens
// before the server they use. The helpers read bills back as comparable text, or store an NF-e by
// a direct remote call. The first test imports the files and takes their bills through to the
// CT-e; the other two store one NF-e and look up its key, by method calls and by keyboard.
data::Param par(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Text extracted from a PDF can have blanks or line breaks inside a long number, so a key is
// searched for with all white space removed: "3526 0112\n34" becomes "3526011234". The argument is
// a copy, so the caller's text stays as it was.
QString semEspacos(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Holds what a test needs to run both sides in one process. Member order matters: banco supplies
// the options the fixture is built from and is declared before it, and home comes first so that it
// is destroyed last.
class NFeRecebidaDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // the authority as its program starts: its root, the demo's certificate, the address lists
        autoridade = test::autoridadeDaDemo();

        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // A fatal assertion inside a helper returns only from that helper, so SetUp asks
        // HasFatalFailure() afterwards and leaves rather than go on with a half-open session.
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
        if (HasFatalFailure())
            return;
        // the entry's client window on the fixture's pickup server
        pickups::DefineBrokersDosClientesDaColeta(&f->broker(remote::identity::Coleta), &f->broker(remote::identity::Licenca));
        // the server's first start on a fresh demo lays the files; a database cloned from a seeded
        // model did not start here, so the same seed lays them into this installation
        pasta = nfe::pastaDosXmlRecebidos();
        if (nfe::arquivosXmlDaPasta(pasta).isEmpty())
            nfe::server::semeiaNFeDaDemo(*db, QDateTime::currentDateTime());
        // Listed again because the seed may have just written the files.
        xmls = nfe::arquivosXmlDaPasta(pasta);
        // This hook and the next work together: the first answers the preview with true, the
        // second names the PDF to write.
        m_escolha = print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });
        // The path is recorded when it is asked for, before the PDF is written, so an entry in
        // impressos does not by itself prove that the file exists. Names count up from
        // impresso-0.pdf.
        m_pdf = print::setPdfPathHook([this](const QString &) {
            const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("impresso-%1.pdf").arg(impressos.size()));
            impressos << arquivo;
            return arquivo;
        });
    }
    // The order is from users to what they use. The hooks capture this and go first; the global
    // freight reader and pickup brokers are cleared while their targets still exist; the screens
    // hold broker pointers, so they are deleted before the fixture. The database handle is dropped
    // before f, and the global configuration is reset so that the next test starts from defaults.
    void TearDown() override
    {
        print::setPagePreviewChoiceHook(m_escolha);
        print::setPdfPathHook(m_pdf);
        freight::setLeitorDoFrete(nullptr);
        pickups::DefineBrokersDosClientesDaColeta(nullptr, nullptr);
        telas.clear();
        area.reset();
        db = {};
        f.reset();
        autoridade.reset();
        shell::Config() = shell::TConfig{};
    }
    // For queries that give one value. Trimming removes column padding, and a null value comes
    // back as an empty string, so callers can compare with plain literals.
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    // The bill's row and its details as the comparison reads them.
    QStringList doConhecimento(const QString &controle)
    {
        QStringList out;
        // The selected columns are those that must agree between two bills of the same goods. The
        // bill's own Controle and the invoice number are left out, because they differ between the
        // typed bill and the imported one.
        const data::DataPacket c = db->query(
            QStringLiteral("SELECT CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, FilialOrigem, FilialDestino, Cfop, "
                           "Natureza, Peso, ValorDaNota, Volumes, LocalDeColeta, LocalDeEntrega, CalculadoDe, CalculadoAte, Tabela, Rota, "
                           "Tarifa, FretePeso, FreteValor, FreteDespacho, FreteTaxas, FreteGris, FreteSeguro, FreteColeta, FreteEntrega, "
                           "FretePedagio, FreteOutros, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, FreteTotal, ChaveDoSetor, "
                           "SerieDoConhecimento, Servico, CodigoDoErroCte FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"),
            {par("C", controle)});
        // An unknown Controle gives an empty list. Two empty lists would compare equal, so a
        // caller has to check that at least one of them has content.
        if (c.rows.isEmpty())
            return out;
        // Entries are written as "Column=value", for example "CifFob=CIF", so that a failed
        // comparison names the column that differs.
        for (int i = 0; i < c.fields.size(); ++i)
            out << c.fields[i].name + u'=' + c.rows.first().value(i).toString().trimmed();
        // Place rows become one entry with the table's name and the address parts joined by "|",
        // such as "ConhecimentoLocalDeSaida=street|number|district|city|state|postcode". A table
        // without a row adds nothing, so a place present on just one of the bills makes the lists
        // differ.
        for (const char *tabela : {"ConhecimentoLocalDeEntrega", "ConhecimentoLocalDeSaida"}) {
            const data::DataPacket l = db->query(QStringLiteral("SELECT Endereco, Numero, Bairro, Cidade, Uf, Cep FROM %1 WHERE "
                                                                "FilialLancamento='01' AND Controle=:C").arg(QLatin1String(tabela)),
                                                 {par("C", controle)});
            for (const data::Row &r : l.rows) {
                QStringList t;
                for (const QVariant &v : r)
                    t << v.toString().trimmed();
                out << QLatin1String(tabela) + u'=' + t.join(u'|');
            }
        }
        // Sorted by text so that two bills with the same remarks give the same list, whatever
        // order the remarks were written in.
        const data::DataPacket o = db->query(QStringLiteral("SELECT Observacao FROM ConhecimentoObservacao WHERE FilialLancamento='01' "
                                                            "AND Controle=:C ORDER BY Observacao"),
                                             {par("C", controle)});
        for (const data::Row &r : o.rows)
            out << QStringLiteral("Observacao=") + r.value(0).toString().trimmed();
        return out;
    }
    QString mensagensDitas() const { return mensagens.texts().join(u'\n'); }
    // Hands the screen to telas, which TearDown clears before the server goes away. The returned
    // pointer is for use during the test and must not be deleted by it.
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        return test::guardaTela(telas, t);
    }
    // Gives a fresh entry window wired to the fixture's brokers. The registration server is set
    // separately after construction, and freight calculation mode is switched on, before the test
    // touches a field.
    invoices::TForm_NotaFiscalCadastro *novaEntrada()
    {
        auto *nota = guarda(new invoices::TForm_NotaFiscalCadastro(&f->broker(remote::identity::Operacional),
                                                                   &f->broker(remote::identity::Licenca),
                                                                   &f->broker(remote::identity::Faturamento)));
        nota->usaServidorDeCadastro(&f->broker(remote::identity::OperacionalCadastro));
        nota->ModoCalculoDeFrete = true;
        return nota;
    }
    // Stores an NF-e by calling the server method directly for branch 01, without a screen and
    // without making a bill. The result is the situation text, to be compared with
    // SituacaoGravada; the by-reference message is required by the call but not passed on.
    QString grava(const QString &xml)
    {
        QString mensagem;
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QLatin1String(nfe::server::MetodoGravaNFeRecebida), {xml, QStringLiteral("01"), remote::Arg::ref(mensagem)})
            .toString();
    }
    // A file that can't be opened gives an empty string instead of a failure here, so the problem
    // surfaces in the check the caller makes on the content.
    static QString le(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    test::TemporaryHome home;
    std::unique_ptr<sefaz::FakeSefaz> autoridade;
    test::BancoDoTeste banco{"cvnfedemo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    // The freight module keeps a global pointer to its reader, which TearDown clears while this
    // object is still alive.
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    // Owns the screens created through guarda; declared after area, so that even without TearDown
    // they would be destroyed before it.
    std::vector<std::unique_ptr<QWidget>> telas;
    QString pasta;
    QStringList xmls, impressos;
    QTemporaryDir saida;

private:
    // The hooks that were in place before SetUp, kept so that TearDown can put them back for other
    // tests.
    print::PagePreviewChoiceHook m_escolha;
    print::PdfPathHook m_pdf;
};

} // namespace

// One long scenario whose steps depend on those before: notas is filled in step 0 and used to the
// end, aMao from step 1 is compared in step 4, and feitos from step 2 selects the bills sent in
// step 6. Fatal assertions guard the values that later steps rely on.
TEST_F(NFeRecebidaDaDemo, theDemoXmlBecomeTheBillsAClerkTypesAndTheirCTeAreIssuedAndPrinted)
{
    // 0. the demo's three NF-e: valid for homologation, two with the authority's protocol
    ASSERT_EQ(xmls.size(), 3) << pasta.toStdString();
    QList<nfe::NFeRecebida> notas;
    for (const QString &x : xmls) {
        const nfe::ConferenciaDaNFe c = nfe::confereNFeRecebida(le(x), QStringLiteral("2"));
        ASSERT_TRUE(c.aceita()) << x.toStdString() << ": " << c.recusa.toStdString();
        notas << c.nfe;
    }
    // Sorting fixes the roles: the first note is the one also typed by hand, the last is the one
    // with the unknown recipient. The numbers are strings and compare as text, so "10" would come
    // before "9"; the order is numeric only for numbers of equal length.
    std::sort(notas.begin(), notas.end(), [](const auto &a, const auto &b) { return a.numero < b.numero; });
    EXPECT_EQ(std::count_if(notas.begin(), notas.end(), [](const auto &n) { return !n.protocolo.isEmpty(); }), 2);
    // The XML carries the CNPJ as bare digits while CLIENTE is searched by the formatted text. The
    // count must be 0 at this point, or finding the client after the import would not prove that
    // the import registered it.
    const QString desconhecido = shell::FormataDocumento(notas.last().destinatario.cnpj);
    ASSERT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CLIENTE WHERE Cnpj=:C"), {par("C", desconhecido)}), QStringLiteral("0"))
        << "the third recipient is one the demo does not have";

    // 1. the first invoice typed by hand at the entry, under another number: the bill to compare with
    QString aMao;
    {
        const nfe::NFeRecebida &n = notas.first();
        invoices::TForm_NotaFiscalCadastro *nota = novaEntrada();
        // With the reader box ticked, a new bill opens the access-key window; it is turned off
        // here because this bill is typed field by field.
        nota->CheckBox_Leitor->setChecked(false);
        nota->ToolButton_Novo->click();
        // Setting a value from code does not move the focus, so the field's exit handler has to be
        // called by hand after it. The same pattern repeats for the fields below.
        nota->MaskEdit_Remetente->setValue(shell::FormataDocumento(n.emitente.cnpj));
        nota->MaskEdit_RemetenteExit();
        nota->MaskEdit_Destinatario->setValue(shell::FormataDocumento(n.destinatario.cnpj));
        nota->MaskEdit_DestinatarioExit();
        const int cif = nota->DBComboBox_CifFob->findText(QStringLiteral("CIF"));
        nota->DBComboBox_CifFob->setCurrentIndex(cif);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent explicitly to run what a real selection would.
        emit nota->DBComboBox_CifFob->activated(cif);
        nota->DBComboBox_CifFobExit();
        test::digitaNoCampo(nota->DBEdit_Natureza, n.produtos);
        // A new invoice row is started only if none is being edited already; otherwise the click
        // would begin a second row.
        if (!nota->ClientDataSet_CnhNotaFiscal->isEditing())
            nota->Navegador_Novo->click();
        // A number of its own keeps this bill apart from the one the import will make for the same
        // invoice. It is not among the compared columns.
        test::digitaNoCampo(nota->DBEdit_NotaFiscal, QStringLiteral("99990001"));
        nota->DBEdit_NotaFiscalExit();
        test::digitaNoCampo(nota->DBEdit_SerieDaNota, n.serie);
        test::digitaNoCampo(nota->DBEdit_Volumes, QString::number(n.volumes));
        nota->DBEdit_VolumesExit();
        test::digitaNoCampo(nota->DBEdit_Peso, text::formatFloat(u"0.000", n.peso));
        nota->DBEdit_PesoExit();
        test::digitaNoCampo(nota->DBEdit_ValorDaNota, text::formatFloat(u"0.00", n.valorTotal));
        nota->DBEdit_ValorDaNotaExit();
        nota->DBEdit_NotaFiscalExit();
        nota->BitBtn_F12Calcular->click();
        // Freight must be calculated before the bill is confirmed. Checking the two steps
        // separately shows which of them failed, with the messages the screen gave.
        ASSERT_TRUE(nota->FreteCalculado) << mensagensDitas().toStdString();
        ASSERT_TRUE(nota->ConfirmarConhecimento()) << mensagensDitas().toStdString();
        // Read after the confirmation; the bill's Controle is a 12-character text and is the key
        // for the comparison in step 4.
        aMao = nota->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        ASSERT_EQ(aMao.size(), 12);
    }

    // 2. the import screen from its demo menu row: the three files listed with their check
    area->resize(1366, 700);
    // The area has to be shown, since a child of a hidden window reports itself as not visible and
    // the scroll bar check below would then pass whatever the layout.
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("0290");
    linha.Form = QStringLiteral("Form_ImportaXML");
    // The row passed to the dispatcher is built by hand, so this confirms that the demo's Menu
    // table really has this form under the same Id.
    ASSERT_EQ(texto(QStringLiteral("SELECT Form FROM Menu WHERE Id='0290'")), QStringLiteral("Form_ImportaXML"));
    auto *tela = qobject_cast<nfe::TForm_ImportaXML *>(despacho.despacha(linha));
    ASSERT_NE(tela, nullptr) << mensagensDitas().toStdString();
    ASSERT_EQ(tela->arquivos().size(), 3);
    {
        // opened at a size to work in: every column in sight, the result with room, and the
        // whole window beside the main window's menu at 1366x768 (a 1128-pixel wide area)
        auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
        // The dispatcher's window frame is the screen's direct parent, and the size limits apply
        // to that frame, not to the screen inside it.
        ASSERT_NE(sub, nullptr);
        EXPECT_LE(sub->width(), 1128);
        EXPECT_GE(sub->height(), 500);
        QHeaderView *colunas = tela->Grid_Arquivos->horizontalHeader();
        const int resultado = colunas->count() - 1;
        // The room for the result is the viewport's width less the left edge of the last column:
        // with a viewport of 1000 and a column starting at 850 there are 150 pixels and the check
        // passes, while a start at 950 leaves 50 and fails.
        EXPECT_GE(tela->Grid_Arquivos->viewport()->width() - colunas->sectionViewportPosition(resultado), 100)
            << "columns end at " << colunas->sectionViewportPosition(resultado) << " of " << tela->Grid_Arquivos->viewport()->width();
        // from the key to the volumes every cell whole, with its margins; no sideways scrolling
        EXPECT_FALSE(tela->Grid_Arquivos->horizontalScrollBar()->isVisible());
        const QFontMetrics letras = tela->Grid_Arquivos->fontMetrics();
        // Columns 1 up to the one before the result are measured with the grid's own font. A text
        // 60 pixels wide needs a section of at least 68.
        for (int l = 0; l < tela->Grid_Arquivos->rowCount(); ++l)
            for (int c = 1; c < resultado; ++c) {
                const QString t = tela->Grid_Arquivos->item(l, c)->text();
                EXPECT_GE(colunas->sectionSize(c), letras.horizontalAdvance(t) + 8) << "row " << l << ": " << t.toStdString();
            }
    }
    for (const nfe::ArquivoDeNFe &a : tela->arquivos())
        EXPECT_EQ(a.resultado, QString::fromUtf8("NF-e válida")) << a.arquivo.toStdString();
    // a copy of the first whose value was changed after signing: refused alone
    {
        // The signature covers the invoice's total, so a changed vNF no longer matches the signed
        // digest. The change goes into a new file, which leaves the original importable, and the
        // end of the block closes that file so its content is on disk before the folder is listed.
        QString x = le(xmls.first());
        x.replace(QRegularExpression(QStringLiteral("<vNF>([0-9]+)\\.([0-9]{2})</vNF>")), QStringLiteral("<vNF>1.00</vNF>"));
        QFile alterado(QDir(pasta).filePath(QStringLiteral("0-alterada.xml")));
        ASSERT_TRUE(alterado.open(QIODevice::WriteOnly));
        alterado.write(x.toUtf8());
    }
    tela->listaPasta(pasta);
    ASSERT_EQ(tela->arquivos().size(), 4);
    mensagens.clear();
    // One click handles the whole list; the refused file must not stop the other three.
    tela->BitBtn_Importar->click();
    QStringList feitos;
    for (const nfe::ArquivoDeNFe &a : tela->arquivos()) {
        if (a.arquivo.endsWith(QLatin1String("0-alterada.xml"))) {
            EXPECT_FALSE(a.importado);
            EXPECT_TRUE(a.resultado.contains(QStringLiteral("assinatura"))) << a.resultado.toStdString();
        } else {
            EXPECT_TRUE(a.importado) << a.arquivo.toStdString() << ": " << a.resultado.toStdString();
            // The bill is given as branch, hyphen and Controle, so dropping three characters
            // leaves the key used in the queries: "01-000000000123" becomes "000000000123".
            feitos << a.conhecimento.mid(3);
        }
    }
    ASSERT_EQ(feitos.size(), 3) << mensagensDitas().toStdString();
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Importação concluída: 3 conhecimento(s) gerado(s), 1 arquivo(s) não importado(s).")))
        << mensagensDitas().toStdString();
    // Progress counts refused files too: 3 imported and 1 refused make 4.
    EXPECT_EQ(tela->ProgressBar_Importacao->value(), 4);

    // 3. each bill carries its NF-e's key and the store keeps the NF-e once, with its protocol
    for (const nfe::NFeRecebida &n : notas) {
        SCOPED_TRACE(n.numero.toStdString());
        EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM ConhecimentoNotaFiscal WHERE DANFE=:K"), {par("K", n.chave)}), QStringLiteral("1"));
        // One of the notes has no protocol. Coalesce turns a null into an empty text, which is
        // what n.protocolo holds for that note.
        EXPECT_EQ(texto(QStringLiteral("SELECT Coalesce(Protocolo, '') FROM NFeRecebida WHERE Chave=:K"), {par("K", n.chave)}), n.protocolo);
    }
    // the recipient the demo did not have was registered as the entry registers a party
    EXPECT_EQ(texto(QStringLiteral("SELECT Cidade || '/' || Uf FROM CLIENTE WHERE Cnpj=:C"), {par("C", desconhecido)}),
              QStringLiteral("CAMPINAS/SP"));

    // the bill-of-lading search: its NF-e row opens the customer-service window on that key
    {
        billoflading::TForm_ConhecimentoConsulta *consulta = guarda(new billoflading::TForm_ConhecimentoConsulta(&f->broker(remote::identity::Operacional)));
        // In a 44-digit access key the invoice number takes the nine digits from index 25.
        // Starting at 26 for eight digits drops the first of them, so 000012345 is searched as
        // 00012345, the eight-digit form kept on the bill.
        consulta->MaskEdit_NotaFiscal->setText(notas.first().chave.mid(26, 8));
        ASSERT_TRUE(consulta->pesquisaNotaFiscal()) << mensagensDitas().toStdString();
        consulta->PageControl_Conhecimento->setCurrentWidget(consulta->TabSheet_Conhecimento);   // the bill's tab lists its NF-e
        QApplication::processEvents();
        auto *janela = qobject_cast<nfe::TForm_ChaveDeAcessoNFeAVulsa *>(consulta->AbreChaveDeAcessoDaNota());
        ASSERT_NE(janela, nullptr) << mensagensDitas().toStdString();
        // The box's value carries dots between groups of digits, which are removed to compare with
        // the bare key.
        EXPECT_EQ(janela->RzEdit_Chave->value().remove(u'.'), notas.first().chave);
        EXPECT_TRUE(janela->Label_Resumo->text().contains(QStringLiteral("NF-e %1").arg(notas.first().numero)))
            << janela->Label_Resumo->text().toStdString();
        janela->close();
    }

    // 4. the bill of the first NF-e is the bill typed by hand: parties, places, CFOP, freight, remarks
    const QString controleDaPrimeira = texto(QStringLiteral("SELECT Controle FROM ConhecimentoNotaFiscal WHERE DANFE=:K"),
                                             {par("K", notas.first().chave)});
    const QStringList importado = doConhecimento(controleDaPrimeira), digitado = doConhecimento(aMao);
    ASSERT_FALSE(digitado.isEmpty());
    EXPECT_EQ(importado, digitado);
    // Equality alone would also hold if both bills had no freight at all, so the total must be
    // above zero.
    EXPECT_GT(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"),
                         {par("C", controleDaPrimeira)})
                  .toDouble(),
              0.0);

    // 5. the same files again: each key is already on a bill, named; no bill more
    const QString antes = texto(QStringLiteral("SELECT Count(*) FROM CONHECIMENTO"));
    // Listing again replaces the results of the first import, so the checks below read what this
    // second run said.
    tela->listaPasta(pasta);
    tela->Importar();
    for (const nfe::ArquivoDeNFe &a : tela->arquivos()) {
        EXPECT_FALSE(a.importado);
        // The altered file is refused for its signature and not for a key already billed, so its
        // message is left out of this check.
        if (!a.arquivo.endsWith(QLatin1String("0-alterada.xml")))
            EXPECT_TRUE(a.resultado.contains(QString::fromUtf8("já está no conhecimento 01-"))) << a.resultado.toStdString();
    }
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CONHECIMENTO")), antes);
    // the result list saved as a spreadsheet and as a page
    EXPECT_TRUE(tela->Salvar(QDir(saida.path()).filePath(QStringLiteral("resultado.html"))));
    {
        QFile html(QDir(saida.path()).filePath(QStringLiteral("resultado.html")));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        // The texts searched for are plain ASCII, so decoding as Latin-1 finds them whatever the
        // page does with accents.
        const QString pagina = QString::fromLatin1(html.readAll());
        EXPECT_TRUE(pagina.contains(QStringLiteral("conhecimento 01-")) && pagina.contains(notas.first().chave)) << pagina.toStdString();
    }

    // 6. the CT-e of the three bills, sent from the batch screen and authorised by the authority
    {
        auto *t = guarda(new cte::TForm_CTe(&f->broker(remote::identity::Operacional)));
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        // Starting a day back still finds the bills if the test runs across midnight.
        t->DateTimePicker_AguardandoInicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(QDate::currentDate());
        t->Button_Pesquisar->click();
        for (const QString &c : feitos) {
            // The click acts on the current row, so the bill must be located first. The count of
            // marked rows then confirms that the three clicks marked three different bills.
            ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), c)) << c.toStdString();
            t->clicaNaGrade(0);
        }
        ASSERT_EQ(t->marcadas, 3) << mensagensDitas().toStdString();
        mensagens.clear();
        t->Action_Enviar->trigger();
    }
    // No pause before asking for the result, so the test does not spend time waiting.
    cte::server::OpcoesDoEnviador opcoes;
    opcoes.pausaAntesDaConsultaMs = 0;
    // The sender works on the fixture's own database and clock, and the test runs its cycles by
    // hand instead of waiting for a background one.
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    const auto situacao = [&](const QString &c) {
        return texto(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"), {par("C", c)});
    };
    // Cycles run until the three bills have code 100, authorised, and at most six times. If all
    // have it after two cycles, the loop stops there; the limit keeps a refused bill from holding
    // the test forever.
    for (int i = 0; i < 6 && std::any_of(feitos.begin(), feitos.end(), [&](const QString &c) { return situacao(c) != QLatin1String("100"); }); ++i)
        enviador.cicloAgora();
    for (const QString &c : feitos)
        ASSERT_EQ(situacao(c), QStringLiteral("100"))
            << c.toStdString() << " "
            << texto(QStringLiteral("SELECT DescricaoDoErroCte FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"), {par("C", c)})
                   .toStdString();

    // 7. their DACTE: no printer, so the preview, and from it a PDF that names the NF-e's key
    {
        auto *t = guarda(new cte::TForm_ImpressaoCTe(&f->broker(remote::identity::Operacional)));
        const int i = t->ComboBox_TipoDePesquisa->findText(QString::fromUtf8("Por Período"));
        ASSERT_GE(i, 0);
        t->ComboBox_TipoDePesquisa->setCurrentIndex(i);
        t->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_Final->setDate(QDate::currentDate());
        t->Pesquisar();
        ASSERT_TRUE(t->ClientDataSet_CTe->active()) << mensagensDitas().toStdString();
        // The selection is cleared and then one bill is marked by writing "SIM" to its row, so
        // that just the first NF-e's bill is printed.
        t->TirarSelecao();
        ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), controleDaPrimeira));
        t->ClientDataSet_CTe->edit();
        t->ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("SIM"));
        t->ClientDataSet_CTe->post();
        mensagens.clear();
        // Answers the dialog that Imprimir opens, so it must exist before that call and stay alive
        // until it returns.
        ui::ScopedModalRunner copias(test::respondeCaixa(QStringLiteral("1")));
        t->Imprimir();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagensDitas().toStdString();
    }
    // An empty text stands for "nothing was printed": calling last() on an empty list is not
    // allowed, and this way the checks below fail with a message.
    const QString dacte = impressos.isEmpty() ? QString() : test::textoDoPdf(impressos.last());
    EXPECT_TRUE(semEspacos(dacte).contains(notas.first().chave) || semEspacos(dacte).contains(notas.first().numero)) << dacte.toStdString();
    EXPECT_TRUE(dacte.contains(QStringLiteral("SEM VALOR FISCAL"))) << dacte.toStdString();
}

// One NF-e is put straight into the store with no bill made from it, so its key is known to the
// server and still free to be entered.
TEST_F(NFeRecebidaDaDemo, theAccessKeyWindowsReadTheReceivedStore)
{
    ASSERT_EQ(xmls.size(), 3);
    const nfe::NFeRecebida n = nfe::leNFeRecebida(le(xmls.first()));
    ASSERT_EQ(grava(le(xmls.first())), QLatin1String(nfe::server::SituacaoGravada));
    // A well-formed key that was never received: 30 digits of the real key plus 13 nines make 43,
    // and the computed check digit completes the 44. It passes the digit check and fails only at
    // the look-up.
    QString outra = n.chave.left(30) + QStringLiteral("9999999999999");
    outra += invoices::digitoDaChaveDeAcesso(outra);
    QString digitoErrado = n.chave;
    // The last digit goes up by one modulo 10, so 4 becomes 5 and 9 becomes 0; the result always
    // differs from the right check digit.
    digitoErrado[43] = QChar(u'0' + (n.chave.at(43).digitValue() + 1) % 10);

    // the entry's reader box opens the window for a new bill
    invoices::TForm_NotaFiscalCadastro *nota = novaEntrada();
    ASSERT_TRUE(nota->CheckBox_Leitor->isChecked()) << mensagensDitas().toStdString();
    nota->ToolButton_Novo->click();
    QApplication::processEvents();
    auto *janela = nota->findChild<nfe::TForm_ChaveDeAcessoNFe *>();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->Edit_Captcha->isEnabled());
    EXPECT_TRUE(janela->Edit_Captcha->toolTip().contains(QStringLiteral("XML recebidos")));
    data::ClientDataSet *c = nota->ClientDataSet_Conhecimento;
    // A lambda and not a stored text, because the field is read again after each attempt.
    const auto remetente = [&] { return c->fieldByName(QStringLiteral("CnpjRemetente"))->asString().trimmed(); };

    struct Caso {
        const char *nome;
        QString chave;
        const char *mensagem;
    };
    // The refused keys are tried before the good one, while the bill is still empty, so an empty
    // sender and no invoice rows show that a refusal leaves nothing behind.
    for (const Caso &k : {Caso{"wrong digit", digitoErrado, "dígito verificador"}, Caso{"not received", outra, nfe::kNFeNaoEncontrada}}) {
        SCOPED_TRACE(k.nome);
        mensagens.clear();
        janela->MaskEdit_Chave->setValue(k.chave);
        EXPECT_FALSE(janela->BitBtn_ConfirmarClick());
        EXPECT_TRUE(mensagensDitas().contains(QString::fromUtf8(k.mensagem))) << mensagensDitas().toStdString();
        EXPECT_EQ(remetente(), QString()) << "nothing is filled";
        EXPECT_EQ(nota->ClientDataSet_CnhNotaFiscal->recordCount(), 0);
    }
    mensagens.clear();
    janela->MaskEdit_Chave->setValue(n.chave);
    ASSERT_TRUE(janela->BitBtn_ConfirmarClick()) << janela->Label_Situacao->text().toStdString() << mensagensDitas().toStdString();
    EXPECT_EQ(remetente(), shell::FormataDocumento(n.emitente.cnpj));
    EXPECT_EQ(c->fieldByName(QStringLiteral("CnpjDestinatario"))->asString().trimmed(), shell::FormataDocumento(n.destinatario.cnpj));
    EXPECT_FALSE(nota->ClientDataSet_Remetente->isEmpty());
    EXPECT_FALSE(nota->ClientDataSet_Destinatario->isEmpty());
    EXPECT_FALSE(nota->MaskEdit_Destinatario->value().trimmed().isEmpty());
    data::ClientDataSet *nf = nota->ClientDataSet_CnhNotaFiscal;
    ASSERT_EQ(nf->recordCount(), 1);
    nf->first();
    EXPECT_EQ(nf->fieldByName(QStringLiteral("DANFE"))->asString().trimmed(), n.chave);
    // The same eight digits of the key as in the search by invoice number: index 26 onwards,
    // without the number's first digit.
    EXPECT_EQ(nf->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed(), n.chave.mid(26, 8));
    EXPECT_EQ(nf->fieldByName(QStringLiteral("Volumes"))->asInteger(), n.volumes);
    EXPECT_DOUBLE_EQ(nf->fieldByName(QStringLiteral("Peso"))->asFloat(), n.peso);
    EXPECT_DOUBLE_EQ(nf->fieldByName(QStringLiteral("ValorDaNota"))->asFloat(), n.valorTotal);
    // The product text may be longer than the column, so the expected value is cut to the field's
    // size: for a size of 30, the first 30 characters.
    EXPECT_EQ(c->fieldByName(QStringLiteral("Natureza"))->asString().trimmed(), n.produtos.left(c->fieldByName(QStringLiteral("Natureza"))->size()));
    // the places the entry generated: the recipient's city as the delivery place
    const QString entrega = c->fieldByName(QStringLiteral("LocalDeEntrega"))->asString().trimmed();
    // Besides an empty text, a code of all zeros is not accepted as a delivery place. The code is
    // then resolved through CIDADE to prove that it belongs to the recipient's city.
    EXPECT_FALSE(entrega.isEmpty() || entrega == QLatin1String("000000")) << entrega.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Cidade FROM CIDADE WHERE CodigoDaCidade=:C"), {par("C", entrega)}), n.destinatario.municipio);
    EXPECT_TRUE(nota->Label_LocalDeEntrega->text().contains(n.destinatario.municipio, Qt::CaseInsensitive))
        << nota->Label_LocalDeEntrega->text().toStdString();

    // the customer-service window: the summary, and the stored NF-e's DANFE in the preview
    nfe::TForm_ChaveDeAcessoNFeAVulsa *avulsa = guarda(new nfe::TForm_ChaveDeAcessoNFeAVulsa(&f->broker(remote::identity::Operacional)));
    mensagens.clear();
    // The unknown key goes first, so that the disabled DANFE button is checked before any key has
    // been found in this window.
    avulsa->RzEdit_Chave->setValue(outra);
    EXPECT_FALSE(avulsa->Consultar());
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8(nfe::kNFeNaoEncontrada)));
    EXPECT_FALSE(avulsa->BitBtn_Danfe->isEnabled());
    avulsa->RzEdit_Chave->setValue(n.chave);
    ASSERT_TRUE(avulsa->Consultar());
    EXPECT_TRUE(avulsa->Label_Resumo->text().contains(QStringLiteral("NF-e %1").arg(n.numero)));
    EXPECT_TRUE(avulsa->Label_Resumo->text().contains(n.protocolo));
    // The stored XML must equal the file's text exactly, since any change to the signed part would
    // break its signature.
    EXPECT_EQ(avulsa->xml(), le(xmls.first()));
    mensagens.clear();
    QString danfe;
    const print::PagePreviewHook previa = print::setPagePreviewHook([&](const print::PageDocument &doc) {
        danfe = test::textoDoPdf(print::exportPdf(doc, QDir(saida.path()).filePath(QStringLiteral("danfe.pdf"))));
    });
    // click() does nothing on a disabled button, so a filled danfe also shows that the successful
    // look-up enabled it. The hook writes to a local variable and is therefore put back straight
    // afterwards.
    avulsa->BitBtn_Danfe->click();
    print::setPagePreviewHook(previa);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // White space is removed before searching, which is why the homologation notice is looked for
    // as one joined word.
    danfe.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(danfe.contains(n.chave)) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(n.protocolo));
    EXPECT_TRUE(danfe.contains(QStringLiteral("SEMVALORFISCAL")));
}

// A scanner types the key's digits and ends with Enter; under the main window's Enter-as-Tab the
// key box still takes that Enter as the look-up, in both windows, and a wrong digit is said.
TEST_F(NFeRecebidaDaDemo, enterAfterTheKeysDigitsLooksTheKeyUpInBothWindows)
{
    ASSERT_EQ(xmls.size(), 3);
    const nfe::NFeRecebida n = nfe::leNFeRecebida(le(xmls.first()));
    ASSERT_EQ(grava(le(xmls.first())), QLatin1String(nfe::server::SituacaoGravada));
    QString digitoErrado = n.chave;
    digitoErrado[43] = QChar(u'0' + (n.chave.at(43).digitValue() + 1) % 10);
    // The filter is active for the rest of the test, so the Enter keys sent below pass through the
    // same handling as under the main window.
    shell::NavegadorDeTeclas enterComoTab;
    enterComoTab.listasDoMenu();
    enterComoTab.setActive(true);

    invoices::TForm_NotaFiscalCadastro *nota = novaEntrada();
    ASSERT_TRUE(nota->CheckBox_Leitor->isChecked()) << mensagensDitas().toStdString();
    // Unlike the test that calls the handlers, this one needs a shown and active window, because
    // the key presses depend on real focus.
    nota->show();
    nota->ToolButton_Novo->click();
    QApplication::processEvents();
    auto *janela = nota->findChild<nfe::TForm_ChaveDeAcessoNFe *>();
    ASSERT_NE(janela, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    ASSERT_TRUE(janela->MaskEdit_Chave->hasFocus());
    data::ClientDataSet *c = nota->ClientDataSet_Conhecimento;
    const auto remetente = [&] { return c->fieldByName(QStringLiteral("CnpjRemetente"))->asString().trimmed(); };

    mensagens.clear();
    QTest::keyClicks(janela->MaskEdit_Chave, digitoErrado);
    QTest::keyClick(janela->MaskEdit_Chave, Qt::Key_Return);
    EXPECT_TRUE(mensagensDitas().contains(QStringLiteral("dígito verificador"))) << mensagensDitas().toStdString();
    EXPECT_EQ(remetente(), QString());
    EXPECT_TRUE(janela->MaskEdit_Chave->hasFocus()) << "the key stays to be corrected";

    mensagens.clear();
    // The rejected key is cleared and the cursor put back at the start; otherwise the 44 new
    // digits would be typed from where the last attempt left it.
    janela->MaskEdit_Chave->setValue(QString());
    janela->MaskEdit_Chave->setFocus();
    janela->MaskEdit_Chave->setCursorPosition(0);
    QTest::keyClicks(janela->MaskEdit_Chave, n.chave);
    // Typing the last digit must not move the focus on, or the Enter that follows would go to
    // another control.
    ASSERT_TRUE(janela->MaskEdit_Chave->hasFocus());
    QTest::keyClick(janela->MaskEdit_Chave, Qt::Key_Return);
    EXPECT_EQ(remetente(), shell::FormataDocumento(n.emitente.cnpj)) << mensagensDitas().toStdString();
    // Exactly one row: the Enter has to be taken once as a look-up, not handled a second time.
    ASSERT_EQ(nota->ClientDataSet_CnhNotaFiscal->recordCount(), 1);
    EXPECT_EQ(nota->ClientDataSet_CnhNotaFiscal->fieldByName(QStringLiteral("DANFE"))->asString().trimmed(), n.chave);
    EXPECT_TRUE(janela->Label_Situacao->text().contains(QStringLiteral("lançada"))) << janela->Label_Situacao->text().toStdString();
    EXPECT_TRUE(janela->MaskEdit_Chave->hasFocus()) << "ready for the next key";
    // Closed so that it does not compete for activation with the next window.
    janela->close();

    // the customer-service window
    nfe::TForm_ChaveDeAcessoNFeAVulsa *avulsa = guarda(new nfe::TForm_ChaveDeAcessoNFeAVulsa(&f->broker(remote::identity::Operacional)));
    avulsa->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(avulsa));
    avulsa->RzEdit_Chave->setFocus();
    ASSERT_TRUE(avulsa->RzEdit_Chave->hasFocus());
    mensagens.clear();
    QTest::keyClicks(avulsa->RzEdit_Chave, digitoErrado);
    QTest::keyClick(avulsa->RzEdit_Chave, Qt::Key_Return);
    EXPECT_TRUE(mensagensDitas().contains(QStringLiteral("dígito verificador"))) << mensagensDitas().toStdString();
    // The wrong digit must leave the window without a document, so there is no DANFE to ask for
    // yet.
    EXPECT_FALSE(avulsa->BitBtn_Danfe->isEnabled());
    avulsa->RzEdit_Chave->setValue(QString());
    avulsa->RzEdit_Chave->setFocus();
    avulsa->RzEdit_Chave->setCursorPosition(0);
    QTest::keyClicks(avulsa->RzEdit_Chave, n.chave);
    ASSERT_TRUE(avulsa->RzEdit_Chave->hasFocus());
    // This Enter replaces the call to Consultar: the summary, the enabled button and the XML below
    // can come only from the look-up it starts.
    QTest::keyClick(avulsa->RzEdit_Chave, Qt::Key_Return);
    EXPECT_TRUE(avulsa->Label_Resumo->text().contains(QStringLiteral("NF-e %1").arg(n.numero))) << mensagensDitas().toStdString();
    EXPECT_TRUE(avulsa->BitBtn_Danfe->isEnabled());
    EXPECT_EQ(avulsa->xml(), le(xmls.first()));
}
