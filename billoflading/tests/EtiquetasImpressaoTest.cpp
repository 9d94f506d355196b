// The volume-label reprint screen on the in-process server with the demo database: the three
// searches, the typed-number rules and what reaches the label routine.
#include "appserver/db/Database.h"
#include "billoflading/EtiquetasImpressao.h"
#include "invoices/EtiquetasDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// One call to the label routine, its five arguments in the order they are passed.
struct ChamadaDeEtiqueta {
    QString filial, inicio, fim, serie, layout;
    // Memberwise equality, which lets whole vectors of calls be compared in one check.
    bool operator==(const ChamadaDeEtiqueta &) const = default;
};

// gtest finds this by argument lookup because it shares the struct's namespace; a failed
// comparison then prints the fields joined by bars instead of raw bytes.
void PrintTo(const ChamadaDeEtiqueta &c, std::ostream *os)
{
    *os << (QStringList{c.filial, c.inicio, c.fim, c.serie, c.layout}.join(QLatin1Char('|'))).toStdString();
}

class EtiquetasImpressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the server's clock to a fixed moment, a week after the emission date of the bills
        // below, so the run does not depend on today's date.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        // The demo database's own label layouts are removed, otherwise one of them could have a
        // lower code. The insert then puts "0003" before "0002", so taking the first row inserted
        // would give the wrong layout.
        db->exec(QStringLiteral("DELETE FROM FORMULARIOCODIGO WHERE TipoDeFormulario='ETIQUETAS DE VOLUMES'"));
        // two label layouts: the lowest code is the one printed
        db->exec(QStringLiteral("INSERT INTO FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao) VALUES "
                                "('ETIQUETAS DE VOLUMES', '0003', 'TRES POR FOLHA'), ('ETIQUETAS DE VOLUMES', '0002', 'MATRICIAL')"));
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj='77.777.777/0001-77'"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('77.777.777/0001-77', 'REMETENTE DAS ETIQUETAS', "
                                "'CAMPINAS', 'SP')"));
        struct Ctrc {
            const char *filial, *controle, *origem, *serie, *numero, *situacao;
            int volumes;
        };
        // 41 is entered at branch 02 for origin 01; 43 waits for printing; 44 is of origin 02;
        // 45 another series; 46 and 47 share invoice 00009999
        const Ctrc ctrcs[] = {
            {"01", "000000000041", "01", "UNI", "00000501", "DOCUMENTO IMPRESSO", 2},
            {"02", "000000000042", "01", "UNI", "00000502", "DOCUMENTO IMPRESSO", 1},
            {"01", "000000000043", "01", "UNI", "00000503", "AGUARDANDO IMPRESSAO", 1},
            {"01", "000000000044", "02", "UNI", "00000504", "DOCUMENTO IMPRESSO", 1},
            {"01", "000000000045", "01", "A", "00000505", "DOCUMENTO IMPRESSO", 1},
            {"01", "000000000046", "01", "UNI", "00000506", "DOCUMENTO IMPRESSO", 3},
            {"02", "000000000047", "02", "UNI", "00000507", "DOCUMENTO IMPRESSO", 1},
        };
        const auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        for (const Ctrc &t : ctrcs) {
            // :F and :O are separate so that the branch of entry and the branch of origin can
            // differ, as in bills 42 and 44. The range search goes by origin, while the label call
            // carries the branch of entry.
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, DataDeEmissao, "
                                    "SituacaoDaImpressaoDoCtrc, Volumes) VALUES (:F, :C, '01', :O, '02', :S, :N, '77.777.777/0001-77', "
                                    "'77.777.777/0001-77', '2026-12-10 00:00:00', :Sit, :V)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("O", QLatin1String(t.origem)),
                      p("S", QLatin1String(t.serie)), p("N", QLatin1String(t.numero)), p("Sit", QLatin1String(t.situacao)),
                      p("V", t.volumes)});
            // Apart from the shared invoice, the invoice number equals the bill number: "00000505"
            // gives "0000" plus its last four digits, "0505".
            const QString nota = QLatin1String(t.controle).endsWith(QLatin1String("46")) || QLatin1String(t.controle).endsWith(QLatin1String("47"))
                                     ? QStringLiteral("00009999")
                                     : QStringLiteral("0000") + QLatin1String(t.numero).right(4);
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                    "Volumes, Peso, ValorDaNota) VALUES (:F, :C, '77.777.777/0001-77', :N, '1', '01', :V, 1, 1)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("N", nota), p("V", t.volumes)});
        }
    }
    // With gravaChamadas true, the label routine is replaced by one that just records its
    // arguments; with false, the form keeps its own routine and real print jobs are made.
    std::unique_ptr<TForm_EtiquetasImpressao> tela(bool gravaChamadas = true)
    {
        auto t = std::make_unique<TForm_EtiquetasImpressao>(licenca, operacional);
        // The unique_ptr is the owner, so the window must not delete itself when closed.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        if (gravaChamadas)
            t->imprimeEtiquetas = [this](const QString &fi, const QString &in, const QString &fim, const QString &s, const QString &l) {
                chamadas.push_back({fi, in, fim, s, l});
            };
        t->show();
        // A widget reports hasFocus() only inside the active window, so the focus checks depend on
        // this.
        QApplication::setActiveWindow(t.get());
        return t;
    }
    // As a user types: the field takes the focus first, so the one left runs its own rule.
    static void digita(QLineEdit *campo, const char *texto)
    {
        campo->setFocus();
        // Filling the field does not run its leave rule; the tests call the SaiDo method
        // themselves afterwards.
        campo->setText(QLatin1String(texto));
    }
    // Gives an empty list while no search has opened the dataset. Otherwise it leaves the cursor
    // at the end, unlike a plain read: a test that needs a particular row must set it afterwards,
    // though a list of one row can still be printed.
    static QStringList controles(const TForm_EtiquetasImpressao &t)
    {
        QStringList out;
        data::ClientDataSet &ds = *t.ClientDataSet_Etiquetas;
        if (!ds.active())
            return out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return out;
    }

    // f comes first because the connection and both brokers are taken from it during construction.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
    std::vector<ChamadaDeEtiqueta> chamadas;
};

TEST_F(EtiquetasImpressao, opensOnTheRangeWithItsDefaultsAndTheLowestLayoutCode)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Impressão de Etiquetas"));
    EXPECT_EQ(t->ComboBox_Acesso->currentText(), "Conhecimento");
    EXPECT_TRUE(t->Panel_Conhecimento->isVisible());
    EXPECT_FALSE(t->Panel_Controle->isVisible());
    EXPECT_FALSE(t->Panel_NotaFiscal->isVisible());
    EXPECT_EQ(t->Edit_Filial->text(), "01");
    EXPECT_EQ(t->Edit_Serie->text(), "UNI");
    EXPECT_EQ(t->layout(), "0002");
    EXPECT_TRUE(t->Edit_Inicial->hasFocus());

    // Changing the index from code is enough to swap the panels, fill in the branch and move the
    // focus.
    t->ComboBox_Acesso->setCurrentIndex(AcessoPorControle);
    EXPECT_TRUE(t->Panel_Controle->isVisible());
    EXPECT_EQ(t->Edit_FilialControle->text(), "01");
    EXPECT_TRUE(t->Edit_Controle->hasFocus());
    t->ComboBox_Acesso->setCurrentIndex(AcessoPorNotaFiscal);
    // focusWidget() asks the form for its own focus child, a weaker condition than hasFocus(),
    // which also needs the active window.
    EXPECT_EQ(t->focusWidget(), t->Edit_NotaFiscal);
}

TEST_F(EtiquetasImpressao, leavingTheLastNumberListsOnlyPrintedBillsOfTheOrigin)
{
    auto t = tela();
    // The leading blank is part of the case: the text is trimmed before it is padded to eight
    // digits.
    digita(t->Edit_Inicial, " 501");
    ASSERT_TRUE(t->SaiDoInicial());
    EXPECT_EQ(t->Edit_Inicial->text(), "00000501");
    EXPECT_EQ(t->Edit_Final->text(), "00000501");   // copied: a single bill unless the user widens it
    // Leaving the first number prepares the range but does not search; that happens on leaving the
    // last one.
    EXPECT_FALSE(t->ClientDataSet_Etiquetas->active());

    digita(t->Edit_Final, "507");
    ASSERT_TRUE(t->SaiDoFinal());
    EXPECT_EQ(t->Edit_Final->text(), "00000507");
    // 43 awaits printing, 44 and 47 are of origin 02, 45 of series A; 42 is of origin 01
    // although entered at branch 02
    EXPECT_EQ(controles(*t), (QStringList{"000000000041", "000000000042", "000000000046"}));
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // No bill is numbered 600 or above, so the range is empty whether the last number is still 507
    // or has been replaced by a copy of the first.
    digita(t->Edit_Inicial, "600");
    t->SaiDoInicial();
    t->SaiDoFinal();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Conhecimento não Encontrado")});
}

TEST_F(EtiquetasImpressao, aTypedTextThatIsNotANumberIsRefusedInEachNumberField)
{
    auto t = tela();
    // Pairs each field with the method that applies its rule, so the loop can treat the three
    // alike.
    struct Caso {
        QLineEdit *campo;
        std::function<bool()> sai;
    };
    // each field cleared after its case, so leaving it for the next one refuses nothing more
    const Caso casos[] = {{t->Edit_Controle, [&] { return t->SaiDoControle(); }},
                          {t->Edit_Inicial, [&] { return t->SaiDoInicial(); }},
                          {t->Edit_Final, [&] { return t->SaiDoFinal(); }}};
    for (const Caso &c : casos) {
        // Cleared for each case, so the comparison below sees exactly the one message of the
        // current field.
        mensagens.clear();
        c.campo->setFocus();
        c.campo->setText(QStringLiteral("5O1"));
        EXPECT_FALSE(c.sai()) << c.campo->objectName().toStdString();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Digite apenas Números para este Item...")});
        // The refused text stays as typed, for the user to correct.
        EXPECT_EQ(c.campo->text(), "5O1");
        c.campo->clear();
    }
    EXPECT_FALSE(t->ClientDataSet_Etiquetas->active());   // the refused last number searched nothing
    digita(t->Edit_Controle, "41");
    ASSERT_TRUE(t->SaiDoControle());
    // Control numbers are padded to twelve digits, where bill numbers take eight.
    EXPECT_EQ(t->Edit_Controle->text(), "000000000041");
}

TEST_F(EtiquetasImpressao, printingARangePrintsEachListedBillOnItsOwnNumber)
{
    auto t = tela();
    // Nothing has been searched yet, so printing has to report that and make no call to the label
    // routine.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Etiquetas para serem Impressa...")});
    EXPECT_TRUE(chamadas.empty());

    digita(t->Edit_Inicial, "501");
    t->SaiDoInicial();
    digita(t->Edit_Final, "507");
    t->SaiDoFinal();
    // Placed in the middle on purpose: the range must print from the first row despite the cursor,
    // and the cursor must be back on row 2 afterwards.
    t->ClientDataSet_Etiquetas->setRecNo(2);
    t->Imprimir();
    // Each bill is sent as a range of one, first number equal to last. The branch changes from row
    // to row, "02" for 502, so a single call from 501 to 507 could not describe the list. The
    // series also comes with each call.
    const std::vector<ChamadaDeEtiqueta> esperadas = {{"01", "00000501", "00000501", "UNI", "0002"},
                                                      {"02", "00000502", "00000502", "UNI", "0002"},
                                                      {"01", "00000506", "00000506", "UNI", "0002"}};
    EXPECT_EQ(chamadas, esperadas);
    EXPECT_EQ(t->ClientDataSet_Etiquetas->recNo(), 2);
}

TEST_F(EtiquetasImpressao, controlAndInvoicePrintTheBillUnderTheCursor)
{
    auto t = tela();
    t->ComboBox_Acesso->setCurrentIndex(AcessoPorControle);
    // No bill has this control number, so the search must end in the message.
    digita(t->Edit_Controle, "99");
    t->SaiDoControle();
    // For a control number, leaving the field just pads it; the search is a separate step.
    t->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Controle não Encontrado")});
    // Bill 42 was entered at branch 02, and the branch field still holds the session's "01".
    digita(t->Edit_FilialControle, "02");
    digita(t->Edit_Controle, "42");
    t->SaiDoControle();
    t->Pesquisar();
    ASSERT_EQ(controles(*t), QStringList{"000000000042"});
    t->Imprimir();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0], (ChamadaDeEtiqueta{"02", "00000502", "00000502", "UNI", "0002"}));

    // one bill for the invoice: loaded without the chooser
    chamadas.clear();
    int escolhas = 0;
    // Two empty strings stand for a cancelled chooser. The lambda holds this variable by
    // reference, so assigning it later changes the next answer.
    std::pair<QString, QString> resposta;
    t->escolheConhecimento = [&](const QString &nota) {
        ++escolhas;
        EXPECT_EQ(nota, "00009999");
        return resposta;
    };
    t->ComboBox_Acesso->setCurrentIndex(AcessoPorNotaFiscal);
    // Typed with all eight digits because no leave method is called for this field here.
    digita(t->Edit_NotaFiscal, "00000505");
    t->Pesquisar();
    EXPECT_EQ(escolhas, 0);
    ASSERT_EQ(controles(*t), QStringList{"000000000045"});
    t->Imprimir();
    ASSERT_EQ(chamadas.size(), 1u);
    // The series "A" is taken from the bill found, not from the "UNI" that the range panel starts
    // with.
    EXPECT_EQ(chamadas[0], (ChamadaDeEtiqueta{"01", "00000505", "00000505", "A", "0002"}));

    // two bills and the chooser cancelled: the list stays, the focus returns to the invoice
    digita(t->Edit_NotaFiscal, "00009999");
    // Moves the focus away from the invoice field; without this, finding it there afterwards would
    // prove nothing.
    t->BitBtn_Pesquisar->setFocus();
    t->Pesquisar();
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(controles(*t), QStringList{"000000000045"});
    EXPECT_EQ(t->focusWidget(), t->Edit_NotaFiscal);

    // The chooser answers with the branch first and then the control number, which together
    // identify the bill.
    resposta = {QStringLiteral("02"), QStringLiteral("000000000047")};
    t->Pesquisar();
    EXPECT_EQ(controles(*t), QStringList{"000000000047"});

    // The message about the control number from the start of the test is still recorded and would
    // spoil the comparison.
    mensagens.clear();
    digita(t->Edit_NotaFiscal, "00001234");
    t->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Nota Fiscal não Cadastrada")});
}

// The real label routine: one dot-matrix job per volume in layout "0002", nothing at all when
// the catalogue has no label row.
TEST_F(EtiquetasImpressao, theCatalogueDecidesWhetherLabelsArePrinted)
{
    // The real routine fetches its data through this broker, which belongs to the fixture's
    // server. It is set back to nullptr at the end so that no later test meets a pointer to a
    // broker that is gone.
    invoices::DefineBrokerDasEtiquetas(operacional);
    QList<print::TextDocument> trabalhos;
    // Captures the local list by reference, so the earlier hook has to be restored before the list
    // goes out of scope. Returning true tells the routine that the job was accepted.
    const print::TextOutputHook anterior = print::setTextOutputHook([&](const print::TextDocument &d) {
        trabalhos << d;
        return true;
    });
    // The pass with layouts must come first, since the second one deletes them from the database.
    for (const bool vazio : {false, true}) {
        trabalhos.clear();
        if (vazio)
            db->exec(QStringLiteral("DELETE FROM FORMULARIOCODIGO WHERE TipoDeFormulario='ETIQUETAS DE VOLUMES'"));
        // A new form for each pass, opened after the delete, because the layout code has to
        // reflect the catalogue as it now stands.
        auto t = tela(false);
        EXPECT_EQ(t->layout().isEmpty(), vazio);
        t->ComboBox_Acesso->setCurrentIndex(AcessoPorControle);
        digita(t->Edit_Controle, "46");
        t->SaiDoControle();
        t->Pesquisar();
        ASSERT_EQ(controles(*t), QStringList{"000000000046"});
        t->Imprimir();
        // Bill 46 has three volumes and so gives three jobs. With the catalogue empty the bill is
        // still found and listed, but printing it produces no job.
        EXPECT_EQ(trabalhos.size(), vazio ? 0 : 3) << vazio;
    }
    print::setTextOutputHook(anterior);
    invoices::DefineBrokerDasEtiquetas(nullptr);
}

} // namespace
