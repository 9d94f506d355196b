// The EDI road on a fresh demo, on both engines, through the clerk's screens where a screen does
// the step: the shipper's NOTFIS 3.1 imported, validated with its misspelt city corrected and
// made bills; the demo branch issues CT-e, so the bills are authorised by the homologation
// authority and their DACTE printed (to PDF: the machine has no printer); the delivery date of one
// recorded, which queues its occurrence for the shipper; OCOREN 3.0A and CONEMB 3.0A written;
// the bills invoiced as the generation screen asks; DOCCOB 3.0A and CONCOB 1.0 of that invoice
// written. Each file is compared with its golden file, the dates and times of the run masked.
// Before it the logistics firm's pre-invoice is imported, conferred on its printed report and
// invoiced once.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "billing/SelecaoDeFaturamento.h"
#include "billoflading/BaixaCtrcVantorel.h"
#include "cte/CTe.h"
#include "cte/ImpressaoCTe.h"
#include "cte/server/EnviadorDeCTe.h"
#include "edi/export/EdiExportar.h"
#include "edi/export/Ocoren.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/Edi.h"
#include "freight/LeitorRemoto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/RespondeCaixa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The punctuation is part of the value: it is bound into the queries and compared as text with the
// Cnpj columns, so a digits-only form would match nothing here.
constexpr char kEmbarcadorDoCaminho[] = "77.889.900/0001-66";

// The name goes without the colon the statement writes: parDoCaminho("C", x) fills :C.
data::Param parDoCaminho(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Reads the written files and the golden files alike, so both sides of a comparison are cut into
// lines by the same rule. A file that cannot be opened gives an empty list, not a failure of its
// own, and so shows up as a difference from a file that has lines.
QStringList linhasDoArquivoDoCaminho(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character, so the columns of the fixed-width records stay
    // where they are. Only CR LF ends a line; a lone LF stays inside its line and shows in the
    // comparison.
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // A file ending in CR LF splits into one empty string too many: "A\r\nB\r\n" gives A, B and
    // "". Just that one is dropped, so a further blank line at the end still counts.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The run's day and the workstation's time of writing masked: the header states the time after
// its date, and the file's identifier (header and first record) joins the day and month to it; the
// instalment's due date, 30 days on, masked apart.
QStringList mascaraODia(QStringList l, const QDate &dia)
{
    // On 5 March 2024 this is 050324. Where the first line does not hold it, d is -1, hora stays
    // empty and the loop over the first two lines does not run; value(0) also copes with an empty
    // list.
    const QString curto = dia.toString(QStringLiteral("ddMMyy"));
    const int d = l.value(0).indexOf(curto);
    // The time has to be copied before the loop overwrites it in the header, since the identifier
    // of both lines is rebuilt from it.
    const QString hora = d >= 0 ? l[0].mid(d + 6, 4) : QString();
    for (int i = 0; i < qMin(2, int(l.size())) && !hora.isEmpty(); ++i) {
        if (i == 0)
            l[0].replace(d + 6, 4, QStringLiteral("hhmm"));
        // Written at 14:07 on 5 March, the identifier is 05031407. It is masked before the plain
        // dates because it can begin like one: at 23:15 on 5 March 2023 it reads 05032315, whose
        // first six digits are that day's ddMMyy, and the date mask would leave the minutes
        // showing.
        const QString identificador = dia.toString(QStringLiteral("ddMM")) + hora;
        // The mask has the eight characters of what it replaces, so the columns do not shift and
        // the search can go on from k + 8.
        for (int k = l[i].indexOf(identificador); k >= 0; k = l[i].indexOf(identificador, k + 8))
            l[i].replace(k, 8, QStringLiteral("DDMMhhmm"));
        // DOCCOB's header identifier keeps twelve characters: its minute's last digit is cut
        l[i].replace(QStringLiteral("COBRA") + identificador.left(7), QStringLiteral("COBRADDMMhhm"));
    }
    for (QString &x : l) {
        // From 5 March 2024 the due date is 04042024. The eight-digit dates go before the
        // six-digit one because the short form can be the start of the long one: on 5 March 2020,
        // 050320 begins 05032020, and masking it first would leave a stray 20 behind.
        x.replace(dia.addDays(30).toString(QStringLiteral("ddMMyyyy")), QStringLiteral("VVVVVVVV"));
        x.replace(dia.toString(QStringLiteral("ddMMyyyy")), QStringLiteral("DDMMAAAA"));
        x.replace(curto, QStringLiteral("DDMMAA"));
    }
    return l;
}

// The golden files are found from the source tree, not the working directory. They must hold the
// masks themselves (DDMMAAAA, hhmm, VVVVVVVV), because only the written side passes through
// mascaraODia.
QStringList golden(const char *nome)
{

    return linhasDoArquivoDoCaminho(QDir(test::sourceDir()).filePath(QStringLiteral("apps/tests/golden/caminho-do-edi/") + QLatin1String(nome)));
}

// Holds one demo session: the authority, the database, the server over it, the dispatcher that
// opens screens, and recorders for messages, PDFs and text reports. SetUp builds these in order of
// dependence and TearDown undoes them explicitly, because the screens, the connection and the
// global hooks must go before what they lean on.
class CaminhoDoEdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        autoridade = test::autoridadeDaDemo();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
        // A fatal assertion in a helper returns from the helper alone, so SetUp has to look for it
        // before building on a session that did not open.
        if (HasFatalFailure())
            return;
        // Config() is shared by the whole process. It is filled before the Despacho is constructed
        // from it, and TearDown puts a blank one back so that the next test does not inherit this
        // company.
        shell::Config().Empresa = QStringLiteral("01");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Each set…Hook call hands back the hook it replaces; the three are kept so that TearDown
        // can put them back.
        m_escolha = print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });
        // Stands in for the choice of a PDF's name. The number is the list's size before the new
        // path is added, so the first is impresso-0.pdf and the second impresso-1.pdf, and no
        // print overwrites another.
        m_pdf = print::setPdfPathHook([this](const QString &) {
            const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("impresso-%1.pdf").arg(pdfs.size()));
            pdfs << arquivo;
            return arquivo;
        });
        // Text reports are collected here instead of reaching a printer, which is how the
        // conference report of step 0 can be read back.
        m_texto = print::setTextOutputHook([this](const print::TextDocument &d) {
            textos.append(d);
            return true;
        });
        area.resize(1366, 900);
        area.show();
        // The work area is passed as a function, so the Despacho gets the viewport's rectangle as
        // it is at the moment of asking; the area was sized and shown just before.
        despacho = std::make_unique<shell::Despacho>(&area, [this] { return area.viewport()->rect(); }, shell::Config());
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so pointers may still be empty
    // here; reset() on an empty unique_ptr does nothing.
    void TearDown() override
    {
        // The PDF and text hooks capture this fixture, so they must be withdrawn before it is
        // destroyed.
        print::setPagePreviewChoiceHook(m_escolha);
        print::setPdfPathHook(m_pdf);
        print::setTextOutputHook(m_texto);
        // The freight code keeps a global pointer to the reader; it is cleared while the reader, a
        // member of this fixture, still exists.
        freight::setLeitorDoFrete(nullptr);
        despacho.reset();
        area.closeAllSubWindows();
        // Widgets released with deleteLater go only when their event is delivered, and no event
        // loop runs after the test. Delivering it here destroys the screens while the server and
        // its connection still stand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        telas.clear();
        // The handle came from the server fixture, so it is let go before the fixture is.
        db = {};
        f.reset();
        autoridade.reset();
        shell::Config() = shell::TConfig{};
    }
    // A null value becomes an empty string, which is why callers test with isEmpty(). Trimming
    // keeps a column's padding out of the comparisons.
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    // A column name cannot be a bound parameter, so it is put into the text with arg(); it must be
    // a literal from the test, not data. The branch is fixed at 01, so the branch 02 bill of step
    // 0 cannot be read through here.
    QString doConhecimento(const QString &controle, const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                     {parDoCaminho("C", controle)});
    }
    // The shipper's running number for one kind of file, returned as text because proximoNumero
    // takes and gives text. Read it before an export to know what the export should leave.
    QString contador(const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM OCORRENCIACLIENTE WHERE Cnpj=:C").arg(QLatin1String(coluna)),
                     {parDoCaminho("C", QLatin1String(kEmbarcadorDoCaminho))});
    }
    QString ditas() const { return mensagens.texts().join(u'\n'); }
    template <class Tela>
    Tela *abre(const char *form)
    {
        // The cast gives null when the menu opened nothing or a screen of another class. EXPECT
        // records that but does not return, so each caller follows with its own ASSERT_NE before
        // using the pointer.
        auto *t = qobject_cast<Tela *>(test::abrePeloMenu(*despacho, *f, form));
        EXPECT_NE(t, nullptr) << form << " " << ditas().toStdString();
        // Closing must not destroy the screen: the tests go on holding the raw pointer, and
        // deletion is left to the teardown.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        return test::guardaTela(telas, t);
    }
    // The bills of branch 01 the generation screen's statements list for the shipper.
    QSet<QString> selecionados()
    {
        billing::EscolhasDaSelecao e;
        e.modo = billing::ModoDeFaturamento::Cliente;
        e.ate = QDate::currentDate();
        e.cnpj = QLatin1String(kEmbarcadorDoCaminho);
        e.empresa = QStringLiteral("01");
        // The statement is built by the billing code and run through the billing broker, so the
        // test sees the list that code selects and not a query of its own.
        remote::ConnectionBroker &b = f->broker(remote::identity::Faturamento);
        const billing::InstrucaoDaSelecao k = billing::instrucaoDosConhecimentos(e, QLatin1String(kEmbarcadorDoCaminho));
        const data::DataPacket r = registers::consulta(&b, k.sql, k.params);
        QSet<QString> out;
        // Columns are found by name, so their order in the statement does not matter.
        const int fl = r.indexOf(QStringLiteral("FilialLancamento")), ct = r.indexOf(QStringLiteral("Controle"));
        // The set holds control numbers alone, without their branch, so rows of other branches
        // have to be left out or an equal number there would pass for one of the shipper's bills
        // here.
        for (const data::Row &l : r.rows)
            if (l.value(fl).toString().trimmed() == QLatin1String("01"))
                out.insert(l.value(ct).toString().trimmed());
        return out;
    }
    // GerarFatura as the generation screen calls it for the shipper's bills `controles`, in one
    // instalment on the demo's Bradesco account 002; the server's refusal, empty when invoiced.
    QString fatura(const QStringList &controles)
    {
        // Passed by reference to the first call and then handed to the second, so the invoice is
        // made under whatever batch value the server leaves in it.
        QString lote = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        remote::ConnectionBroker &b = f->broker(remote::identity::Faturamento);
        // Any non-empty text counts as a refusal to the caller, so a batch that was not opened
        // fails the same comparison as a refused invoice.
        if (!b.appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)}).toBool())
            return QStringLiteral("no batch");
        return test::geraFaturaDoDemo(b, QString::fromLatin1(kEmbarcadorDoCaminho), lote, controles);
    }

    // Members are built in this order and destroyed in reverse, so the temporary home is in place
    // before the database and the server and outlasts them.
    test::TemporaryHome home;
    std::unique_ptr<sefaz::FakeSefaz> autoridade;
    test::BancoDoTeste banco{"cvedicaminho_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    QMdiArea area;
    std::unique_ptr<shell::Despacho> despacho;
    std::vector<std::unique_ptr<QWidget>> telas;
    QTemporaryDir saida;
    QStringList pdfs;
    QList<print::TextDocument> textos;

private:
    print::PagePreviewChoiceHook m_escolha;
    print::PdfPathHook m_pdf;
    print::TextOutputHook m_texto;
};

}  // namespace

TEST_F(CaminhoDoEdi, aNotfisFileBecomesBillsOccurrencesAnInvoiceAndTheirFilesAndThePreInvoiceIsInvoicedOnce)
{
    // Read once, so the screens' date filters, the delivery date and the masks below all speak of
    // the same day.
    const QDate hoje = QDate::currentDate();
    const QDir pastaEdi(os::installSubFolder(QStringLiteral("EDI")));

    // 0. the logistics firm's pre-invoice of the demo's printed bill: imported, conferred on its
    //    printed report, invoiced once. First, as the NOTFIS below carries the same shipper
    //    invoices, and a pre-invoice confers every bill that carries its invoices.
    {
        auto *recepcao = abre<edi::TForm_Edi>("Form_Edi");
        ASSERT_NE(recepcao, nullptr);
        // Answers the dialogs that would otherwise wait for a user: the report's printer setup is
        // accepted, any other is rejected. It holds until the end of this block.
        ui::ScopedModalRunner configuracao([](QDialog &d) {
            return d.objectName() == QLatin1String("ConfiguraImpressora_PreFatura") ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        recepcao->Edit_ArquivoDHL->setText(pastaEdi.filePath(edi::amostrasDaDemo().at(5).arquivo));
        recepcao->Button_ImportarDHL->click();
        ASSERT_TRUE(recepcao->Button_GerarFatura->isEnabled()) << ditas().toStdString();
        // Cleared before the click so that the count and the last message below belong to this
        // invoicing. The yes is given beforehand because the question is asked inside click().
        textos.clear();
        mensagens.clear();
        mensagens.answerYes();
        recepcao->Button_GerarFatura->click();
        ASSERT_EQ(textos.size(), 1) << ditas().toStdString();
        EXPECT_TRUE(print::documentGrid(textos[0]).join(u'\n').contains(QStringLiteral("RELATORIO DE CONFERENCIA DE PRE-FATURA")));
        // The invoice number the import's own row now carries; the success message must end with
        // the same number.
        const QString feitas = texto(QStringLiteral("SELECT Faturas FROM EdiDHLReg001"));
        ASSERT_FALSE(feitas.isEmpty()) << ditas().toStdString();
        EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Ok - Fatura Gerada com Sucesso! ") + feitas);
        // Once invoiced, the button stays off, so the same pre-invoice cannot be sent again from
        // this screen.
        EXPECT_FALSE(recepcao->Button_GerarFatura->isEnabled());
        recepcao->close();
    }
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento='02' AND Controle='000000009420'")),
              QStringLiteral("1"));

    // 1. the shipper's NOTFIS 3.1 imported, validated with its misspelt city corrected, made bills
    QStringList controles;
    {
        auto *recepcao = abre<edi::TForm_Edi>("Form_Edi");
        ASSERT_NE(recepcao, nullptr);
        recepcao->Edit_Arquivo->setText(pastaEdi.filePath(edi::amostrasDaDemo().at(0).arquivo));
        recepcao->Button_Importar->click();
        ASSERT_EQ(recepcao->ClientDataSet_Arquivo->recordCount(), 1) << ditas().toStdString();
        // The key of the imported file, kept because it is what links the generated bills back to
        // this file in the query below.
        const QString chave = recepcao->ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
        recepcao->Button_IniciarValidacao->click();
        // Guards the index that follows: the recipients' panel is the second one.
        ASSERT_GE(recepcao->Paineis.size(), 2);
        edi::TForm_Edi::PainelDeCorrecao &destinatarios = recepcao->Paineis[1];
        ASSERT_EQ(destinatarios.lista->recordCount(), 1) << "the recipient whose city is misspelt";
        destinatarios.cidade->setText(QStringLiteral("SAO PAULO"));
        destinatarios.corrigir->click();
        // Only the second validation's messages should remain, so that the exact comparison proves
        // it raised no other complaint.
        mensagens.clear();
        recepcao->Button_IniciarValidacao->click();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Validação concluída com Sucesso!")});
        // The tab is found by its label, so its position may change without breaking the step.
        for (int i = 0; i < recepcao->PageControl->count(); ++i)
            if (recepcao->PageControl->tabText(i) == QStringLiteral("Gerar Conhecimentos"))
                recepcao->PageControl->setCurrentIndex(i);
        // Lets work queued by the change of page run before the button on it is pressed.
        QApplication::processEvents();
        mensagens.clear();
        recepcao->Button_GerarConhecimento->click();
        ASSERT_TRUE(mensagens.texts().value(0).startsWith(QStringLiteral("Conhecimentos Gerados com Sucesso!"))) << ditas().toStdString();
        // DISTINCT because a bill may carry several invoice rows: the one with 45,20 and 20,80
        // would come twice. The order fixes which bill is controles[0], [1] and [2], on which the
        // freight checks and every later step rely.
        const data::DataPacket gerados =
            db->query(QStringLiteral("SELECT DISTINCT C.Controle FROM CONHECIMENTO C, EDINOTFIS30AREG312 R WHERE R.Chave = :K AND "
                                     "C.FilialLancamento = R.FilialLancamentoGerado AND C.Controle = R.ControleGerado ORDER BY C.Controle"),
                      {parDoCaminho("K", chave)});
        for (const data::Row &r : gerados.rows)
            controles << r.value(0).toString().trimmed();
        recepcao->close();
    }
    // Fatal on purpose, as the list is indexed up to [2] from here on.
    ASSERT_EQ(controles.size(), 3) << "one bill per recipient";
    for (const QString &k : controles) {
        EXPECT_EQ(doConhecimento(k, "SituacaoDoCalculoDoFrete"), QStringLiteral("FRETE CALCULADO")) << k.toStdString();
        EXPECT_EQ(doConhecimento(k, "CnpjResponsavelPeloFrete"), QLatin1String(kEmbarcadorDoCaminho));
        EXPECT_FALSE(doConhecimento(k, "ChaveDoSetor").isEmpty()) << "zoned " << k.toStdString();
    }
    // the freight the shipper stated on its invoices (45,20 + 20,80, 31,50 and 18,90)
    EXPECT_EQ(doConhecimento(controles[0], "FreteTotal").toDouble(), 66.0);
    EXPECT_EQ(doConhecimento(controles[1], "FreteTotal").toDouble(), 31.5);
    EXPECT_EQ(doConhecimento(controles[2], "FreteTotal").toDouble(), 18.9);

    // 2. the CT-e batch screen hands the three to the server, whose sender has them authorised
    {
        auto *t = abre<cte::TForm_CTe>("Form_CTe");
        ASSERT_NE(t, nullptr);
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(hoje.addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(hoje);
        t->Button_Pesquisar->click();
        for (const QString &c : controles) {
            // locate() makes the bill the current record, and the grid click then acts on that
            // record; marcadas afterwards proves that the three clicks each left a mark.
            ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), c)) << c.toStdString() << ditas().toStdString();
            t->clicaNaGrade(0);
        }
        ASSERT_EQ(t->marcadas, 3);
        mensagens.clear();
        t->Action_Enviar->trigger();
        t->close();
    }
    cte::server::OpcoesDoEnviador opcoes;
    // No wait before the sender asks for the result, so the cycles can be run back to back.
    opcoes.pausaAntesDaConsultaMs = 0;
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    // Runs the sender by hand, at most five cycles, and stops once the last bill has status 100,
    // authorised. The loop watches that bill alone, so the check after it goes over all three.
    for (int i = 0; i < 5 && doConhecimento(controles.last(), "CodigoDoErroCte") != QLatin1String("100"); ++i)
        enviador.cicloAgora();
    for (const QString &c : controles)
        ASSERT_EQ(doConhecimento(c, "CodigoDoErroCte"), QStringLiteral("100")) << doConhecimento(c, "DescricaoDoErroCte").toStdString();

    // 3. their DACTE printed: the preview, and from it a PDF; each marked printed
    {
        auto *t = abre<cte::TForm_ImpressaoCTe>("Form_ImpressaoCTe");
        ASSERT_NE(t, nullptr);
        t->ComboBox_TipoDePesquisa->setCurrentIndex(t->ComboBox_TipoDePesquisa->findText(QString::fromUtf8("Por Período")));
        t->DateTimePicker_Inicial->setDate(hoje.addDays(-1));
        t->DateTimePicker_Final->setDate(hoje);
        t->Pesquisar();
        ASSERT_TRUE(t->ClientDataSet_CTe->active()) << ditas().toStdString();
        // Starts from no marks, so that only the three bills marked in the loop are printed.
        t->TirarSelecao();
        for (const QString &c : controles) {
            ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), c));
            t->ClientDataSet_CTe->edit();
            t->ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("SIM"));
            t->ClientDataSet_CTe->post();
        }
        mensagens.clear();
        // Answers the box that asks for the number of copies. Imprimir() then passes through the
        // preview and PDF hooks of SetUp, which fill pdfs.
        ui::ScopedModalRunner copias(test::respondeCaixa(QStringLiteral("1")));
        t->Imprimir();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << ditas().toStdString();
        t->close();
    }
    EXPECT_FALSE(pdfs.isEmpty());
    for (const QString &c : controles)
        EXPECT_EQ(doConhecimento(c, "SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")) << c.toStdString();

    // 4. the first bill delivered today on "Lançamento de Data de Entrega por Número": its
    //    delivery occurrence waits for the shipper's OCOREN
    const auto naFilaEdi = [&] {
        // Counts only rows not yet sent, so the same query shows the occurrence entering the queue
        // (0 to 2) and, after the OCOREN, leaving it (back to 0).
        return texto(QStringLiteral("SELECT Count(*) FROM CONHECIMENTOOCORRENCIAEDI WHERE Cnpj=:C AND FilialLancamento='01' AND Controle=:K AND "
                                    "Transferido='N'"),
                     {parDoCaminho("C", QLatin1String(kEmbarcadorDoCaminho)), parDoCaminho("K", controles[0])});
    };
    ASSERT_EQ(naFilaEdi(), QStringLiteral("0"));
    {
        auto *t = abre<billoflading::TForm_BaixaCtrcVantorel>("Form_BaixaCtrcVantorel");
        ASSERT_NE(t, nullptr);
        t->AtivaGrupo(billoflading::GrupoControle);
        t->Edit_Controle->setText(controles[0]);
        // The Return key makes the screen take the typed number, as the clerk would; setText alone
        // does not press it.
        ui::pressKey(t->Edit_Controle, Qt::Key_Return);
        t->DateTimePicker_DataDeEntrega->setDate(hoje);
        mensagens.clear();
        mensagens.answerYes();
        t->Baixar();
        t->close();
    }
    // Both sides are cut to the ten characters of yyyy-MM-dd, so a time stored after the date does
    // not matter.
    ASSERT_EQ(doConhecimento(controles[0], "DataDeEntrega").left(10), hoje.toString(Qt::ISODate).left(10)) << ditas().toStdString();
    EXPECT_EQ(naFilaEdi(), QStringLiteral("2")) << "one row per invoice of the bill";

    // 5. the export screen on the shipper
    auto *exportar = abre<edi::TForm_EdiExportar>("Form_EdiExportar");
    ASSERT_NE(exportar, nullptr);
    data::ClientDataSet &clientes = *exportar->ClientDataSet_Cliente;
    // Leaves the dataset's cursor on the shipper, which MostraCliente() then shows; reaching eof
    // means the shipper is not in the list.
    for (clientes.first(); !clientes.eof(); clientes.next())
        if (clientes.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() == QLatin1String(kEmbarcadorDoCaminho))
            break;
    ASSERT_FALSE(clientes.eof());
    exportar->MostraCliente();
    QTemporaryDir pasta;
    QString nome;
    // Plays the save dialog for all four exports. It holds nome by reference, so each step sets
    // nome before it exports; the name goes without extension, while the messages are expected to
    // show it with .TXT.
    ui::ScopedModalRunner salvar([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd)
            return int(QDialog::Rejected);
        fd->selectFile(pasta.filePath(nome));
        return int(QDialog::Accepted);
    });
    const auto escrito = [&](const QString &arquivo) { return QDir::toNativeSeparators(pasta.filePath(arquivo)); };

    // OCOREN 3.0A: the bill's delivery (and the demo's two older ones of branch 02), each flagged sent
    const QString ocoren = contador("Ocoren");
    nome = QStringLiteral("OCOREN30A");
    mensagens.clear();
    exportar->ExecutaOcoren(false);
    // Compared as a whole list, so any additional message, such as a warning, fails the step too.
    ASSERT_EQ(mensagens.texts(), QStringList{QStringLiteral("OCOREN 3.0A gerado! (") + escrito(QStringLiteral("OCOREN30A.TXT")) + u')'});
    EXPECT_EQ(naFilaEdi(), QStringLiteral("0")) << "flagged sent";
    EXPECT_EQ(contador("Ocoren"), edi::exporta::proximoNumero(ocoren));
    EXPECT_EQ(mascaraODia(linhasDoArquivoDoCaminho(pasta.filePath(QStringLiteral("OCOREN30A.TXT"))), hoje),
              golden("OCOREN30A.TXT"));

    // CONEMB 3.0A of the day's bills as sender: the three, each marked sent
    exportar->RadioButton_Periodo30->setChecked(true);
    exportar->RadioButton_Remetente->setChecked(true);
    exportar->DateEdit_Inicial30->setDate(hoje);
    exportar->DateEdit_Final30->setDate(hoje);
    const QString conemb = contador("Conemb");
    nome = QStringLiteral("CONEMB30A");
    mensagens.clear();
    exportar->ExecutaConemb30();
    ASSERT_EQ(mensagens.texts(), QStringList{QStringLiteral("CONEMB 3.0A gerado! (") + escrito(QStringLiteral("CONEMB30A.TXT")) + u')'});
    for (const QString &c : controles)
        EXPECT_EQ(doConhecimento(c, "RegistroTransferido"), QStringLiteral("OK")) << c.toStdString();
    EXPECT_EQ(contador("Conemb"), edi::exporta::proximoNumero(conemb));
    EXPECT_EQ(mascaraODia(linhasDoArquivoDoCaminho(pasta.filePath(QStringLiteral("CONEMB30A.TXT"))), hoje),
              golden("CONEMB30A.TXT"));

    // 6. invoiced: the generation screen lists the three for the shipper, the server invoices them
    const QSet<QString> listados = selecionados();
    for (const QString &c : controles)
        ASSERT_TRUE(listados.contains(c)) << c.toStdString();
    ASSERT_EQ(fatura(controles), QString()) << ditas().toStdString();
    const QString numero = texto(QStringLiteral("SELECT Fatura FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C AND "
                                                "Situacao='FATURADO'"),
                                 {parDoCaminho("C", controles[0])});
    ASSERT_FALSE(numero.isEmpty());
    // A second distinct number would mean the bills were split over invoices, and the files below,
    // made from the first bill's invoice, would then lack some of them.
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(DISTINCT Fatura) FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento='01' AND Controle IN "
                                   "(:A, :B, :C)"),
                    {parDoCaminho("A", controles[0]), parDoCaminho("B", controles[1]), parDoCaminho("C", controles[2])}),
              QStringLiteral("1"));

    // 7. DOCCOB 3.0A and CONCOB 1.0 of that invoice, each under its own counter
    const QString doccob = contador("Doccob"), concob = contador("Concob");
    exportar->Edit_FaturaInicial->setText(numero);
    // QLineEdit does not emit editingFinished on setText, so the signal the screen gets when the
    // clerk leaves the field is sent by hand.
    emit exportar->Edit_FaturaInicial->editingFinished();
    exportar->LocalizaFaturas();
    ASSERT_EQ(exportar->DBGrid_Fatura->rowCount(), 1) << ditas().toStdString();
    nome = QStringLiteral("DOCCOB30A");
    mensagens.clear();
    exportar->ExecutaDoccob30();
    ASSERT_EQ(mensagens.texts(), QStringList{QStringLiteral("DOCCOB gerado! (") + escrito(QStringLiteral("DOCCOB30A.TXT")) + u')'});
    EXPECT_EQ(contador("Doccob"), edi::exporta::proximoNumero(doccob));
    EXPECT_EQ(mascaraODia(linhasDoArquivoDoCaminho(pasta.filePath(QStringLiteral("DOCCOB30A.TXT"))), hoje),
              golden("DOCCOB30A.TXT"));

    using C = edi::TForm_EdiExportar::Cobranca;
    nome = QStringLiteral("CONCOB10");
    mensagens.clear();
    exportar->ExecutaCobranca(C::Concob10);
    ASSERT_EQ(mensagens.texts(), QStringList{QStringLiteral("CONCOB gerado! (") + escrito(QStringLiteral("CONCOB10.TXT")) + u')'});
    EXPECT_EQ(contador("Concob"), edi::exporta::proximoNumero(concob));
    EXPECT_EQ(contador("Doccob"), edi::exporta::proximoNumero(doccob)) << "CONCOB keeps the DOCCOB counter";
    EXPECT_EQ(mascaraODia(linhasDoArquivoDoCaminho(pasta.filePath(QStringLiteral("CONCOB10.TXT"))), hoje),
              golden("CONCOB10.TXT"));
    exportar->close();

}
