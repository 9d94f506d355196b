// The ICMS report's screen against the in-process server, on SQLite or the test command's
// PostgreSQL: its selection (the period's last day whole, one series, a payer typed as a CPF,
// the destination state's order, the bills without their cities left out), the summary's pairs,
// the print through the set-up and the text engine, the empty period's message and the factor
// that only three installations and one order may show.
#include "tax/icms/RelatorioDeIcmsNovo.h"

#include "tax/icms/DemonstrativoDoCredito.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::icms;

namespace {

// Binds the value explicitly as a string, so codes such as 00088001 keep their leading zeros.
data::Param txtIcms(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

// One bill to insert. pagador must be written exactly as CLIENTE holds the Cnpj, punctuation
// included, and entrega is a city code that may deliberately match no row in CIDADE.
struct BillDoIcms {
    const char *controle, *numero, *serie, *situacao, *pagador, *entrega;
    double frete, aliquota;
    QDateTime emissao;
};

class TelaDoRelatorioDeIcms : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The branch's existing bills go first, invoice rows before the bills they belong to. The
        // totals and line counts in the tests hold only because the six bills below are then the
        // branch's only ones.
        db->exec(QStringLiteral("Delete from ConhecimentoNotaFiscal where FilialLancamento='01'"));
        db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialOrigem='01'"));
        // Deleting before inserting gives the same rows whether or not the database already had
        // these codes.
        for (const auto &[codigo, uf, cidade] : {std::tuple{"990001", "SP", "SAO PAULO"}, std::tuple{"990002", "RJ", "RIO DE JANEIRO"},
                                                 std::tuple{"990003", "MG", "BELO HORIZONTE"}}) {
            db->exec(QStringLiteral("Delete from CIDADE where CodigoDaCidade=:C"), {txtIcms("C", QLatin1String(codigo))});
            db->exec(QStringLiteral("Insert into CIDADE (CodigoDaCidade, Uf, Cidade) values (:C, :U, :N)"),
                     {txtIcms("C", QLatin1String(codigo)), txtIcms("U", QLatin1String(uf)), txtIcms("N", QLatin1String(cidade))});
        }
        for (const auto &[cnpj, nome] : {std::pair{"33.444.555/0001-81", "PAGADOR CNPJ LTDA"}, std::pair{"123.456.789-09", "PAGADOR PESSOA FISICA"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {txtIcms("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Uf) values (:C, '01', :N, 'SP')"),
                     {txtIcms("C", QLatin1String(cnpj)), txtIcms("N", QLatin1String(nome))});
        }
        // d12 lies 23 hours after the midnight that starts the period's last day, so a selection
        // that stopped at that midnight would lose bill 00088004.
        const QDateTime d10(QDate(2026, 11, 10), QTime(0, 0)), d12(QDate(2026, 11, 12), QTime(23, 10));
        const BillDoIcms bills[] = {
            {"000000088001", "00088001", "UNI", "DOCUMENTO IMPRESSO", "33.444.555/0001-81", "990002", 1000.00, 12, d10},
            {"000000088002", "00088002", "UNI", "DOCUMENTO IMPRESSO", "33.444.555/0001-81", "990001", 200.00, 12, d10},
            {"000000088003", "00088003", "UNI", "DOCUMENTO IMPRESSO", "123.456.789-09", "990003", 300.00, 7, d10},
            // stamped late on the period's last day
            {"000000088004", "00088004", "UNI", "CANCELADO", "33.444.555/0001-81", "990001", 400.00, 12, d12},
            {"000000088005", "00088005", "MINUTA", "DOCUMENTO IMPRESSO", "33.444.555/0001-81", "990001", 50.00, 12, d10},
            // a delivery city nobody has: not listed, yet its CFOP and rate pair is summarised (at zero)
            {"000000088006", "00088006", "UNI", "DOCUMENTO IMPRESSO", "33.444.555/0001-81", "999999", 60.00, 4, d10},
        };
        // The freight also serves as the base, since :F is bound to both columns, and the ICMS
        // follows from the rate: 1000 at 12 gives 120. The bills share CFOP 5.353 and the
        // collection city 990001, so they differ only in what the table shows.
        for (const BillDoIcms &b : bills)
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                    "Conhecimento, CnpjResponsavelPeloFrete, FreteTotal, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, "
                                    "ClasseCfop, Cfop, DataDeEmissao, SituacaoDaImpressaoDoCtrc, LocalDeColeta, LocalDeEntrega) values ('01', "
                                    ":K, '01', '01', '01', :Serie, :N, :Pag, :F, :F, :A, :I, '5', '353', :D, :Sit, '990001', :E)"),
                     {txtIcms("K", QLatin1String(b.controle)), txtIcms("Serie", QLatin1String(b.serie)), txtIcms("N", QLatin1String(b.numero)),
                      txtIcms("Pag", QLatin1String(b.pagador)), data::Param{QStringLiteral("F"), b.frete}, data::Param{QStringLiteral("A"), b.aliquota},
                      data::Param{QStringLiteral("I"), b.frete * b.aliquota / 100}, data::Param{QStringLiteral("D"), b.emissao, data::FieldType::DateTime},
                      txtIcms("Sit", QLatin1String(b.situacao)), txtIcms("E", QLatin1String(b.entrega))});
        // Set again before each test because the factor test changes NomeFantasia, and the screens
        // choose some of their controls by it.
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA DE TESTE LTDA");
        // Stands in for the set-up dialog: it counts the requests and answers with aceitaSetup,
        // where false means cancelled. The call returns the hook that was there before, which
        // TearDown puts back.
        setup = print::setTextSetupHook([this](print::TextSettings &) { ++setups; return aceitaSetup; });
        // Keeps the printed document as lines of text, so the tests can check exact columns. Each
        // print replaces the grid, and a test that expects no output must clear it first.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            grade = print::documentGrid(d);
            return true;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this fixture by pointer, so they have to be replaced before it is
        // destroyed; otherwise a later print would call into a dead object.
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
    }
    std::unique_ptr<TForm_RelatorioDeIcmsNovo> tela()
    {
        auto t = std::make_unique<TForm_RelatorioDeIcmsNovo>(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional));
        // The unique_ptr owns the screen. Left to delete itself on close, it would be freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // 10 to 12 November covers all six bills; tests of an empty period move both dates to
        // October.
        t->DateEdit_Inicial->setDate(QDate(2026, 11, 10));
        t->DateEdit_Final->setDate(QDate(2026, 11, 12));
        return t;
    }
    // Finds the lines of a bill by its number, which starts at column 11 or column 6 depending on
    // the order printed. A prefix such as 0008800 takes all the bills of the fixture, a full
    // number just one.
    QStringList linhasDe(const char *prefixo) const
    {
        QStringList r;
        for (const QString &l : grade)
            if (l.mid(11, 8).startsWith(QLatin1String(prefixo)) || l.mid(6, 8).startsWith(QLatin1String(prefixo)))
                r << l;
        return r;
    }
    // Gives the first line that contains the label, or an empty string when there is none, so a
    // missing total fails the comparison instead of reading out of range.
    QString total(const char *rotulo) const { return grade.filter(QLatin1String(rotulo)).value(0); }

    // Members are destroyed in reverse order: the connection goes first, then the server, and the
    // database they use last. Keep banco declared before f, and f before db.
    test::BancoDoTeste banco{"cvicms_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    QStringList grade;
    int setups = 0;
    // The hook reads this at each print, so a test can change the answer between two prints of the
    // same screen.
    bool aceitaSetup = true;
};

TEST_F(TelaDoRelatorioDeIcms, printsTheBranchsSeriesOfThePeriodWithItsLastDayWhole)
{
    auto t = tela();
    ASSERT_GE(t->ComboBox_Origem->count(), 2);
    EXPECT_EQ(t->ComboBox_Origem->itemText(0).left(3), QStringLiteral("01 "));
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(setups, 1);
    ASSERT_FALSE(grade.isEmpty()) << sink.messages.size();
    // The expected list is put together from the first line of each bill, so this checks the
    // number of lines and their order together: exactly four, from 00088001 to 00088004.
    EXPECT_EQ(linhasDe("0008800"), (QStringList{linhasDe("00088001").value(0), linhasDe("00088002").value(0), linhasDe("00088003").value(0),
                                                linhasDe("00088004").value(0)}));
    // A cancelled bill of the series is still listed, with its state at the end of the line.
    EXPECT_TRUE(linhasDe("00088004").value(0).endsWith(QStringLiteral("CANCELADO")));
    EXPECT_TRUE(linhasDe("00088005").isEmpty()) << "another series";
    EXPECT_TRUE(linhasDe("00088006").isEmpty()) << "no delivery city";
    // 1000 + 200 + 300 + 400 cancelled; ICMS 120 + 24 + 21 + 48; the base of the printed ones
    EXPECT_EQ(total("TOTAL GERAL").mid(74, 10), QStringLiteral("  1.900,00")) << total("TOTAL GERAL").toStdString();
    // The base leaves out the cancelled 400: 1000 + 200 + 300 = 1500. The freight before it and
    // the ICMS after it do include that bill.
    EXPECT_EQ(total("TOTAL GERAL").mid(87, 10), QStringLiteral("  1.500,00"));
    EXPECT_EQ(total("TOTAL GERAL").mid(98, 10), QStringLiteral("    213,00"));
    // the 4 % pair of the bill without its city stays at zero and is not printed
    EXPECT_TRUE(grade.filter(QRegularExpression(QStringLiteral("^ {33}5\\.353 +4 %"))).isEmpty());
    // Only bill 00088003 has the rate of 7 %, so its summary pair gives the one line with this
    // text.
    EXPECT_EQ(grade.filter(QStringLiteral(" 7 %")).size(), 1);
    EXPECT_TRUE(grade.value(0).contains(QStringLiteral("RELATORIO DE ICMS DA FILIAL 01 ")));
    EXPECT_EQ(grade.value(2).left(25), QStringLiteral("TRANSPORTADORA DE TESTE L"));

    // the destination state's order: RJ, SP for the 12 % CFOP's bills, one sub-total each
    grade.clear();
    // The value of the enum is used as the index in the combo box, so the entries of the box must
    // stay in the order of OrdemDoIcms.
    t->ComboBox_Relatorio->setCurrentIndex(int(OrdemDoIcms::PorCodigoDeOperacao));
    t->dxBarButton_ImprimirClick();
    const QStringList estados = grade.filter(QStringLiteral("SUB-TOTAL"));
    // Four bills make three groups: 00088003 goes to MG, 00088001 to RJ, and 00088002 with
    // 00088004 to SP.
    ASSERT_EQ(estados.size(), 3);
    EXPECT_EQ(estados[0].mid(37, 2), QStringLiteral("MG"));
    EXPECT_EQ(estados[1].mid(37, 2), QStringLiteral("RJ"));
    EXPECT_EQ(estados[2].mid(37, 2), QStringLiteral("SP"));
    EXPECT_TRUE(linhasDe("00088004").value(0).mid(62, 19) == QStringLiteral("12/11/2026 23:10:00")) << "the time of a bill stamped with one";

    // cancelling the set-up prints nothing
    grade.clear();
    aceitaSetup = false;
    t->dxBarButton_ImprimirClick();
    EXPECT_TRUE(grade.isEmpty());
}

TEST_F(TelaDoRelatorioDeIcms, onePayerTypedAsACpfAndAnEmptyPeriod)
{
    auto t = tela();
    t->CheckBox_Todos->setChecked(false);
    // The payer's field can be used only while the box for all payers is unchecked.
    EXPECT_TRUE(t->MaskEdit_Cliente->isEnabled());
    t->MaskEdit_Cliente->setFocus();
    // The eleven digits of a CPF as they fall into the CNPJ pattern, with the unfilled places left
    // blank.
    t->MaskEdit_Cliente->setValue(QStringLiteral("12.345.678/909 -  "));
    // Called directly, so the test does not depend on a focus event. It regroups the digits into
    // the CPF form, the form in which CLIENTE stores this payer, and so can fill in the name.
    t->MaskEdit_ClienteExit();
    EXPECT_EQ(t->MaskEdit_Cliente->text(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(t->Edit_RazaoSocial->text(), QStringLiteral("PAGADOR PESSOA FISICA"));
    t->dxBarButton_ImprimirClick();
    // Of the fixture's bills only 00088003 belongs to this payer; the one line shows that the
    // filter reached the selection.
    EXPECT_EQ(linhasDe("0008800").size(), 1);
    EXPECT_EQ(linhasDe("00088003").size(), 1);

    grade.clear();
    sink.messages.clear();
    t->CheckBox_Todos->setChecked(true);
    // No bill of the branch is dated in October, so both orders below find nothing.
    t->DateEdit_Inicial->setDate(QDate(2026, 10, 1));
    t->DateEdit_Final->setDate(QDate(2026, 10, 31));
    // The two texts differ only in their capitals, by order, and are compared exactly. They hold
    // an accented letter and must therefore be read as UTF-8.
    for (const auto &[ordem, texto] : {std::pair{OrdemDoIcms::PorDataDeEmissao, "Sem Movimento para este Período"},
                                       std::pair{OrdemDoIcms::PorConhecimento, "Sem movimento para este período"}}) {
        sink.messages.clear();
        t->ComboBox_Relatorio->setCurrentIndex(int(ordem));
        t->dxBarButton_ImprimirClick();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(texto));
    }
    EXPECT_TRUE(grade.isEmpty());
    // Still the one request from the first print: an empty period ends with its message before the
    // set-up is asked for.
    EXPECT_EQ(setups, 1);
}

TEST_F(TelaDoRelatorioDeIcms, theFactorShowsOnlyForItsInstallationsAndOrderAndTheColumnPanelOnlyForTheFirstOrder)
{
    struct Caso {
        const char *instalacao;
        OrdemDoIcms ordem;
        bool mostra;
    };
    for (const Caso &k : {Caso{"CALVENTO", OrdemDoIcms::PorDataEConhecimento, true}, Caso{"FELQUIRO", OrdemDoIcms::PorDataEConhecimento, true},
                          Caso{"CALVENTO", OrdemDoIcms::PorCodigoDeOperacao, false}, Caso{"DEMONSTRACAO", OrdemDoIcms::PorDataEConhecimento, false}}) {
        // Set before the screen is built, since the last checks of this test show that the name
        // already decides the initial choice of column.
        shell::Config().NomeFantasia = QString::fromLatin1(k.instalacao);
        auto t = tela();
        // isVisible is false for a child of a window that is not shown, so without this call the
        // checks for true could not pass.
        t->show();
        t->ComboBox_Relatorio->setCurrentIndex(int(k.ordem));
        // Ctrl+P is the key that brings up the factor; in the cases where it must not appear, the
        // key leaves it hidden.
        QTest::keyClick(t.get(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(t->CurrencyEdit_Fator->isVisible(), k.mostra) << k.instalacao;
        EXPECT_EQ(t->Label_Percentual->isVisible(), k.mostra) << k.instalacao;
        EXPECT_FALSE(t->Panel_CnpjOuDestino->isVisible());
        // Going back to the first order both shows the column panel and takes the factor away,
        // even after the key had revealed it.
        t->ComboBox_Relatorio->setCurrentIndex(0);
        EXPECT_TRUE(t->Panel_CnpjOuDestino->isVisible());
        EXPECT_FALSE(t->CurrencyEdit_Fator->isVisible()) << "hidden again on a change of order";
    }
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    // The screen is built only for this check and destroyed at the end of the statement; its radio
    // button must be right from construction, with no event in between.
    EXPECT_TRUE(tela()->RadioButton_Cnpj->isChecked());
    shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
    EXPECT_TRUE(tela()->RadioButton_CidadeDestino->isChecked());

    // the factor at 50 halves the order by date and bill
    auto t = tela();
    // The value is set directly on a screen that is never shown, so the factor applies whether or
    // not its field is visible: 1900 at 50 gives 950.
    t->CurrencyEdit_Fator->setValue(50);
    t->ComboBox_Relatorio->setCurrentIndex(int(OrdemDoIcms::PorDataEConhecimento));
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(total("TOTAL GERAL").mid(74, 10), QStringLiteral("    950,00"));
}

// The credit statement: the payer's bills whatever their cities, CFOP 351 never, a blank series
// every series, and the period's last day whole.
TEST_F(TelaDoRelatorioDeIcms, creditStatementListsEverySeriesWhenBlankAndNeverCfop351)
{
    // Turns one bill that would otherwise be listed into a 351, so its absence below can come only
    // from the CFOP.
    db->exec(QStringLiteral("Update CONHECIMENTO set Cfop='351' where Controle='000000088002'"));
    TForm_DemonstrativoDoCredito t(&f->broker(remote::identity::Operacional));
    // This screen lives on the stack, so it must never delete itself when closed.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.DateEdit_Inicial->setDate(QDate(2026, 11, 10));
    t.DateEdit_Final->setDate(QDate(2026, 11, 12));
    ASSERT_TRUE(t.ComboBox_Filial->currentText().startsWith(QStringLiteral("01 ")));
    // The statement prints the bill number at column 13, which linhasDe does not look at, so the
    // numbers are read here in printed order.
    const auto numeros = [this] {
        QStringList r;
        for (const QString &l : grade)
            if (l.mid(13, 5) == QLatin1String("00088"))
                r << l.mid(13, 8);
        return r;
    };
    t.dxBarButton_ImprimirClick();
    // Bill 00088006 is listed although its city is unknown, and 00088004 comes last because it is
    // dated the 12th. The MINUTA bill is absent: the screen starts with a series filled in.
    EXPECT_EQ(numeros(), (QStringList{"00088001", "00088003", "00088006", "00088004"}));
    // 1000 + 300 + 60 + 400 = 1760: here the cancelled bill counts in the total.
    EXPECT_EQ(grade.filter(QStringLiteral("Total Geral")).value(0).mid(122), QStringLiteral("1.760,00"));
    grade.clear();
    // With the series blank, the only change is the added MINUTA bill 00088005; the 351 bill stays
    // out.
    t.Edit_Serie->clear();
    t.dxBarButton_ImprimirClick();
    EXPECT_EQ(numeros(), (QStringList{"00088001", "00088003", "00088005", "00088006", "00088004"}));
    grade.clear();
    sink.messages.clear();
    t.DateEdit_Inicial->setDate(QDate(2026, 10, 1));
    t.DateEdit_Final->setDate(QDate(2026, 10, 31));
    t.dxBarButton_ImprimirClick();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Sem Movimento neste Período"));
    EXPECT_TRUE(grade.isEmpty());
}

// The value-band screen: four orders, no payer, the bands read from the register as it opens;
// the real-profit payer keeps its freight, the other payer's printed bills take their band.
TEST_F(TelaDoRelatorioDeIcms, valueBandScreenDeclaresByTheRegistersBands)
{
    // The bands are replaced before the screen is built, because it reads them as it opens.
    // Freight up to 500 is declared as 111, and from 500.01 to 5000 as 999.
    db->exec(QStringLiteral("Delete from IcmsCabrunel"));
    db->exec(QStringLiteral("Insert into IcmsCabrunel (Codigo, De, Ate, Valor) values ('001', 0, 500, 111), ('002', 500.01, 5000, 999)"));
    // This payer has just bill 00088003, whose 300 would otherwise fall in the first band and be
    // declared as 111.
    db->exec(QStringLiteral("Update CLIENTE set RegimeDeApuracao='LUCRO REAL' where Cnpj='123.456.789-09'"));
    TForm_RelatorioDeIcmsCabrunel t(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.objectName(), QStringLiteral("Form_RelatorioDeIcmsCabrunel"));
    EXPECT_EQ(t.ComboBox_Relatorio->count(), 4);
    // These controls are not created on this screen and their pointers stay null, so code that
    // handles it has to check them before use.
    EXPECT_EQ(t.CheckBox_Todos, nullptr);
    EXPECT_EQ(t.CurrencyEdit_Fator, nullptr);
    // The band data set is already open before a date is chosen or anything is printed.
    EXPECT_TRUE(t.ClientDataSet_Valores->active());
    t.DateEdit_Inicial->setDate(QDate(2026, 11, 10));
    t.DateEdit_Final->setDate(QDate(2026, 11, 12));
    t.dxBarButton_ImprimirClick();
    ASSERT_FALSE(grade.isEmpty());
    // 1000 -> 999 and 200 -> 111 by band; 300 of the real-profit payer as stored; the cancelled bill 0
    EXPECT_EQ(total("TOTAL GERAL").mid(74, 10), QStringLiteral("  1.410,00")) << total("TOTAL GERAL").toStdString();
    // In this layout the company name appears in full, all 28 characters of it.
    EXPECT_EQ(grade.value(2).left(28), QStringLiteral("TRANSPORTADORA DE TESTE LTDA"));
}

}  // namespace
