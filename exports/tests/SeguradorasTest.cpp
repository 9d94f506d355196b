// The insurers' declaration files: each record golden from one bill with the layouts' edge cases
// as tables (values that do not fit, the redispatch party's state, the installation codes), and
// the five screens on the demo database on SQLite and PostgreSQL: SulAmérica's limit and its
// capital/interior sums, a bill with three invoices declared once, Porto Seguro (Novo) declaring a
// cancelled bill and not an awaiting one, and a branch without a formatted CNPJ stopping the run.
#include "exports/tests/LinhasDoArquivo.h"
#include "exports/insurers/Seguradoras.h"
#include "exports/Instalacao.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "shell/Validacao.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports::seguradoras;

namespace {

// Tests the insurers' files from the inside out: first the functions that turn one bill or invoice
// into text, then the screens that select the bills and write them. The record tests begin with
// this one printed bill and change a field at a time, so a difference in the text points to that
// field. The screen tests share a fixture that puts the session on branch 01 and builds each form
// through tela(), already set to the insured trip's day. They press the generate button and read
// the file back, comparing it with fixed texts or with counts taken from the database.
ConhecimentoSegurado conhecimentoSegurado()
{
    ConhecimentoSegurado b;
    b.serie = QStringLiteral("UNI");
    // Four trailing spaces fill the number to twelve positions. The formats differ in what they
    // keep: one takes the first eight characters, another all twelve, others the digits padded or
    // cut to their own width.
    b.conhecimento = QStringLiteral("00007601    ");
    b.placa = QStringLiteral("DEM-7601");
    b.ufColeta = QStringLiteral("SP");
    b.ufEntrega = QStringLiteral("RJ");
    b.cnpjRemetente = QStringLiteral("61.205.001/0001-67");
    b.ufDestinatario = QStringLiteral("RJ");
    b.emissao = QDate(2026, 12, 3);
    b.valorDaNota = 1234.5;
    return b;
}

TEST(SeguradorasRegistros, allianzAndMapfreAtTheirWidthsWithTheValueCases)
{
    const ConhecimentoSegurado b = conhecimentoSegurado();
    // 45 positions: 5 for the series, 8 for the number, 2 and 2 for the states, 7 for the plate,
    // 10 for the date, 10 for the value and the closing T. The plate has eight characters with its
    // hyphen and loses the last one.
    EXPECT_EQ(registroAllianz(b), QStringLiteral("UNI  " "00007601" "SP" "RJ" "DEM-760" "03/12/2026" "  1.234,50" "T"));
    // 59 positions: 5 for the first letter of the series, 12 for the number, 5 and 5 for the
    // states, 9 for the plate cut to seven characters, 10 for the date, 3 blank and 10 for the
    // value.
    EXPECT_EQ(registroMapfre(b), QStringLiteral("U    " "00007601    " "SP   " "RJ   " "DEM-760  " "03/12/2026" "   " "  1.234,50"));
    // The value has ten positions. 999.999,99 fills them exactly, and 9999999,99 is the largest
    // amount that fits once the points are dropped.
    const struct {
        double valor;
        const char *dez;
    } casos[] = {
        {0, "      0,00"},
        {0.5, "      0,50"},
        {999999.99, "999.999,99"},
        // a million takes twelve positions with its points: written without them instead of shifting the line
        {1000000, "1000000,00"},
        {9999999.99, "9999999,99"},
    };
    for (const auto &c : casos) {
        ConhecimentoSegurado x = b;
        x.valorDaNota = c.valor;
        EXPECT_EQ(valorEmDez(x), QLatin1String(c.dez)) << c.valor;
        // The width is checked for each amount, because one extra character in the value would
        // move what follows it.
        EXPECT_EQ(registroAllianz(x).size(), 45) << c.valor;
        EXPECT_EQ(registroMapfre(x).size(), 59) << c.valor;
    }
    // one that does not fit even so stops the run naming the bill
    ConhecimentoSegurado grande = b;
    // 10000000,00 takes eleven positions even without points. Cutting it would declare another
    // amount, so the run has to stop.
    grande.valorDaNota = 10000000;
    try {
        registroAllianz(grande);
        ADD_FAILURE() << "a value beyond ten positions was written";
    } catch (const exports::frame::ErroDaExportacao &e) {
        // The message must carry the bill's number, so that the user can find the one to correct.
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("00007601"))) << e.mensagem.toStdString();
    }
}

TEST(SeguradorasRegistros, portoSeguroWithThePointInTheValue)
{
    const QString r = registroPortoSeguro(conhecimentoSegurado(), QStringLiteral("61.205.000/0001-90"));
    ASSERT_EQ(r.size(), 80);
    // The CNPJ at the end is the one passed in, reduced to its digits, and not the sender's. The
    // bill's number keeps its last six digits and the plate loses its hyphen.
    EXPECT_EQ(r, QStringLiteral("1" "007601" "U  " "SP" "RJ" "1" "20261203" "1") + QString(12, u' ') + QStringLiteral("1234.50") +
                     QStringLiteral("DEM" "7601") + QString(13, u' ') + QStringLiteral("61205000000190") + QStringLiteral("   "));
    EXPECT_EQ(r.mid(24, 19), QStringLiteral("            1234.50")) << "1234.50 right-aligned in 19 positions";
}

TEST(SeguradorasRegistros, portoSeguroNovoLinesEAndA)
{
    // The session's state has a trailing space and its CNPJ is formatted, while the chosen
    // branch's CNPJ is plain digits. The line must come out with neither space nor punctuation.
    OrigemPortoSeguro o;
    o.cnpjDaFilialEscolhida = QStringLiteral("61205000000190");
    o.ufDaSessao = QStringLiteral("SP ");
    o.cnpjDaSessao = QStringLiteral("61.205.000/0001-90");
    ConhecimentoSegurado b = conhecimentoSegurado();
    const QString e = linhaEPortoSeguro(b, o);
    EXPECT_EQ(e, QStringLiteral("E" "61205000000190" "03/12/2026" "DEM7601") + QString(13, u' ') + QStringLiteral("1") + QString(9, u' ') +
                     QStringLiteral("20  " "SP") + QString(6, u' ') + QStringLiteral("N  " "61205000000190"));
    EXPECT_EQ(e.size(), 84);
    // The value takes thirteen positions padded with zeros, with a decimal comma, where the
    // 80-position record above uses a point.
    EXPECT_EQ(linhaAPortoSeguro(b, o), QStringLiteral("A" "RJ  " "1   " "0000007601" "0000001234,50"));
    // the flag reads the redispatch party's state first, the recipient's only without one
    const struct {
        const char *redespacho, *destinatario, *flag;
    } flags[] = {{"SP", "RJ", "S  "}, {"", "SP", "S  "}, {"  ", " SP", "S  "}, {"RJ", "SP", "N  "}, {"", "MG", "N  "}};
    // Position 67 is S when the state that decides is SP. A redispatch state of blanks counts as
    // none, so the recipient's is read, and spaces around a state are ignored. With RJ for
    // redispatch and SP for the recipient, redispatch wins and the flag is N.
    for (const auto &f : flags) {
        b.ufRedespacho = QLatin1String(f.redespacho);
        b.ufDestinatario = QLatin1String(f.destinatario);
        EXPECT_EQ(linhaEPortoSeguro(b, o).mid(67, 3), QLatin1String(f.flag)) << f.redespacho << "/" << f.destinatario;
    }
    // a series' installation code after "1   "; the one-centavo shippers, in any form of their CNPJ
    b = conhecimentoSegurado();
    // The loop left its states in the bill, so it was built afresh above. A code for UNI goes
    // between the fixed 1 and the number and makes the line nine characters longer.
    o.codigoUni = QStringLiteral("ZQ0000001");
    // The list has bare digits and the bill a formatted CNPJ. They must still match, which
    // replaces 1234,50 by 0,01.
    o.remetentesDeUmCentavo = {QStringLiteral("61205001000167")};
    EXPECT_EQ(linhaAPortoSeguro(b, o), QStringLiteral("A" "RJ  " "1   " "ZQ0000001" "0000007601" "0000000000,01"));
    b.serie = QStringLiteral("NF");
    // The UNI code must not spill over to series NF, whose own code is empty: the number then
    // starts at position 9, where the code would have been.
    EXPECT_EQ(linhaAPortoSeguro(b, o).mid(9, 10), QStringLiteral("0000007601")) << "no code for a series without one";
}

TEST(SeguradorasRegistros, theInstallationCodesSetAndMissing)
{
    namespace k = exports::instalacao::chave;
    QHash<QString, QString> dados;
    // Reads the table by reference, so entries added further down are seen by later calls.
    const auto dado = [&dados](const char *c) { return dados.value(QLatin1String(c)); };
    EXPECT_TRUE(codigosDaInstalacao(QStringLiteral("DEMONSTRACAO"), dado).codigoUni.isEmpty()) << "no firm, no code asked";
    // Returns the message of the error thrown, or a null string when nothing is thrown, which
    // fails the comparison with the expected text.
    const auto falta = [&](const QString &nome) {
        try {
            codigosDaInstalacao(nome, dado);
        } catch (const exports::frame::ErroDaExportacao &e) {
            return e.mensagem;
        }
        return QString();
    };
    // The spaces around the name must not matter. With nothing set, the UNI code is the first
    // reported missing; once it is there, the NFST one is.
    EXPECT_EQ(falta(QStringLiteral(" ZANQUESA ")), exports::instalacao::faltaDadoDaInstalacao(k::CodigoPortoSeguroUni));
    dados[QLatin1String(k::CodigoPortoSeguroUni)] = QStringLiteral("ZQ0000001");
    EXPECT_EQ(falta(QStringLiteral("ZANQUESA")), exports::instalacao::faltaDadoDaInstalacao(k::CodigoPortoSeguroNfst));
    dados[QLatin1String(k::CodigoPortoSeguroNfst)] = QStringLiteral("ZQ0000002");
    const OrigemPortoSeguro z = codigosDaInstalacao(QStringLiteral("ZANQUESA"), dado);
    // The separators show which code is empty: this firm has one for UNI and one for NFST, and
    // none for NF, which is not an error.
    EXPECT_EQ(z.codigoUni + u'|' + z.codigoNfst + u'|' + z.codigoNf, QStringLiteral("ZQ0000001|ZQ0000002|"));
    // This firm depends on a single code, which is also what series NF receives.
    EXPECT_EQ(falta(QStringLiteral("GORTESCA")), exports::instalacao::faltaDadoDaInstalacao(k::CodigoPortoSeguroUnico));
    dados[QLatin1String(k::CodigoPortoSeguroUnico)] = QStringLiteral("GT0000009");
    dados[QLatin1String(k::RemetentesDeUmCentavoPortoSeguro)] = QStringLiteral("61.205.001/0001-67; 61.205.002/0001-01;");
    const OrigemPortoSeguro g = codigosDaInstalacao(QStringLiteral("GORTESCA"), dado);
    EXPECT_EQ(g.codigoNf, QStringLiteral("GT0000009"));
    // The entries are split at the semicolons and trimmed, and the semicolon at the end adds no
    // empty entry. Their punctuation is kept here and matters no more when shippers are compared.
    EXPECT_EQ(g.remetentesDeUmCentavo, (QStringList{QStringLiteral("61.205.001/0001-67"), QStringLiteral("61.205.002/0001-01")}));
}

TEST(SeguradorasRegistros, sulamericaLineCapitalByTheExactCityAndTheTotals)
{
    NotaSulamerica n;
    n.notaFiscal = QStringLiteral("00760101    ");
    n.data = QDate(2026, 12, 3);
    n.cidadeDestino = QStringLiteral("CAMPINAS");
    n.ufDestino = QStringLiteral("SP");
    n.valor = 1234.5;
    n.tipoDeProduto = QStringLiteral("GRAOS");
    n.embalagem = QStringLiteral("SACARIA");
    const QString l = linhaSulamerica(n, QStringLiteral("SAO PAULO"), QStringLiteral("SP"));
    EXPECT_EQ(l, QStringLiteral("00760101  03/12/2026  SAO PAULO                     CAMPINAS                 SP  SP") + QString(16, u' ') +
                     QStringLiteral(" 1234,50 GRAOS                         SACARIA                       "));
    // Surrounding spaces are ignored on both sides, but case, accents and an added state make it
    // another city, and such an invoice counts as interior.
    const struct {
        const char *destino;
        bool capital;
    } cidades[] = {{"SAO PAULO", true}, {"  SAO PAULO ", true}, {"SÃO PAULO", false}, {"Sao Paulo", false}, {"SAO PAULO-SP", false}};
    for (const auto &c : cidades)
        EXPECT_EQ(naCapital(QString::fromUtf8(c.destino), QStringLiteral("SAO PAULO ")), c.capital) << c.destino;
    // Takes the capital's sum first and the interior's second, and works out the general one:
    // 100000 + 9200,50 = 109200,50.
    const QStringList r = rodapeSulamerica({100000, 9200.5});
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0], QString(168, u'-'));
    EXPECT_EQ(r[1], QStringLiteral("CAPITAL  =     100000,00"));
    EXPECT_EQ(r[2], QStringLiteral("INTERIOR =       9200,50"));
    EXPECT_EQ(r[3], QString());
    EXPECT_EQ(r[4], QStringLiteral("GERAL    =     109200,50"));
    // the column's title ends over the value's last digit
    EXPECT_EQ(cabecalhoSulamerica().indexOf(QStringLiteral("MERCADORIA")) + 10, l.indexOf(QStringLiteral("1234,50")) + 7);
}

// The screens on the demo database --------------------------------------------------------------

class TelasDasSeguradoras : public ::testing::Test {
protected:
    // The session is filled by hand because the screens and the records read the branch, its city,
    // state and CNPJ from it. The day and the city come from the database, so they agree with the
    // demo data.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        dia = exports::teste::diaDaViagemSegurada(*db);
        ASSERT_TRUE(dia.isValid()) << "the demo's insured trip";
        cidade = db->scalar(QStringLiteral("Select Cidade from FILIAL where Filial='01'")).toString();
        shell::TConfig &k = shell::Config();
        // k refers to the live configuration, so the copy has to be made before the first field is
        // set.
        salvo = k;
        k.Filial = QStringLiteral("01");
        k.Cidade = cidade;
        k.Uf = QStringLiteral("SP");
        k.CnpjEmpresa = QStringLiteral("61.205.000/0001-90");
        k.CnpjFilial = QStringLiteral("61.205.000/0001-90");
        // For this name codigosDaInstalacao asks for no codes, as the record test above shows.
        k.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    }
    void TearDown() override { shell::Config() = salvo; }
    // Works for a form that has this constructor and both date fields. The period is one day, the
    // insured trip's.
    template <class T>
    std::unique_ptr<T> tela()
    {
        auto t = std::make_unique<T>(&f->broker(remote::identity::Operacional), nullptr, dia);
        // The caller's unique_ptr owns the form, so closing must not delete it too.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->DateTimePicker_Inicio->setDate(dia);
        t->DateTimePicker_Fim->setDate(dia);
        return t;
    }
    // The screens show Windows paths such as C:\CARROVELOX; installationPath turns one into the
    // place under the test's folder where the file really is. The result is dereferenced, so the
    // path must be one it can resolve.
    static QStringList linhas(const QString &comoNaTela) { return exports::teste::linhasDoArquivo(*os::installationPath(comoNaTela)); }
    QString ultimaMensagem() const { return sink.messages.empty() ? QString() : sink.messages.back().text; }

    // The forms are locals of each test and are destroyed before these members. Among the members
    // the database goes after the server and the connection that use it, and the home folder last.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvsegur_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    QDate dia;
    QString cidade;
    shell::TConfig salvo;
};

TEST_F(TelasDasSeguradoras, sulamericaLeavesOutTheInvoiceAboveTheLimitAndWritesTheOneEqualToIt)
{
    auto t = tela<TForm_SeguroSulamerica>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Arquivo para Seguro (SulAmérica Seguros)"));
    EXPECT_EQ(t->CurrencyEdit_NaoAverbarMaior->value(), 100000);
    EXPECT_TRUE(t->ComboBox_Filial->isEditable());
    EXPECT_TRUE(t->ComboBox_Filial->currentText().isEmpty()) << "no branch until the user picks one";
    EXPECT_TRUE(t->edit("Edit_Arquivo")->isReadOnly());
    // no file chosen yet: the run stops before reading
    t->Gerar->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Escolha o arquivo a ser gerado"));
    // A run that was stopped leaves the button enabled for another try. After a successful one it
    // is disabled, as checked further down.
    EXPECT_TRUE(t->Gerar->isEnabled());

    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    // The field is read-only to the user but can be set from code, which stands for choosing the
    // file in a dialog.
    t->edit("Edit_Arquivo")->setText(QStringLiteral("C:\\CARROVELOX\\SULAMERICA.TXT"));
    t->Gerar->click();
    const QStringList l = linhas(t->edit("Edit_Arquivo")->text());
    ASSERT_FALSE(l.isEmpty()) << ultimaMensagem().toStdString();
    EXPECT_EQ(l[0], cabecalhoSulamerica());
    // the own-insurance sender's invoices of both manifests: 150000 above the limit left out, 100000 written
    QStringList notas;
    // Skips the two heading lines and the six lines that rodapeSulamerica returns. What remains is
    // one line per invoice, whose number is in the first ten positions.
    for (int i = 2; i < l.size() - 6; ++i)
        notas << l[i].left(10).trimmed();
    EXPECT_EQ(notas, (QStringList{QStringLiteral("00760101"), QStringLiteral("00760201"), QStringLiteral("00760202"), QStringLiteral("00760203")}));
    EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral(" 100000,00 GRAOS"))) << "the one equal to the limit";
    // CAPITAL: the recipients in the branch's own city
    const QString capital = text::format(u"%12.2f", {100000.0 + 2500.0 + 1200.5});
    // Counted from the end, so it holds for any number of invoices: the six closing lines start
    // with the rule, then come the capital and the interior.
    EXPECT_EQ(l[l.size() - 5], QStringLiteral("CAPITAL  =  ") + capital);
    EXPECT_EQ(l[l.size() - 4], QStringLiteral("INTERIOR =  ") + text::format(u"%12.2f", {40000.0}));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo Gerado com Sucesso!"));
    EXPECT_FALSE(t->Gerar->isEnabled());

    // the limit lowered below 100000: that invoice goes too
    auto menor = tela<TForm_SeguroSulamerica>();
    // A new form is needed because the first has its button disabled after a good run. The other
    // file name keeps the first result from being read again.
    menor->ComboBox_Filial->setCurrentIndex(menor->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    menor->edit("Edit_Arquivo")->setText(QStringLiteral("C:\\CARROVELOX\\SULAMERICA2.TXT"));
    // One centavo below the invoice of 100000, so that a limit compared with a margin would show.
    menor->CurrencyEdit_NaoAverbarMaior->setValue(99999.99);
    menor->Gerar->click();
    EXPECT_FALSE(linhas(menor->edit("Edit_Arquivo")->text()).join(u'\n').contains(QStringLiteral("00760201")));
}

TEST_F(TelasDasSeguradoras, allianzAndMapfreDeclareABillWithThreeInvoicesOnce)
{
    auto a = tela<TForm_SeguroAllianz>();
    EXPECT_EQ(a->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\CARROVELOX\\VRK_ALLIANZ.TXT"));
    EXPECT_EQ(a->ComboBox_Filial->currentIndex(), 0);
    a->Gerar->click();
    const QStringList l = linhas(a->edit("Edit_Arquivo")->text());
    ASSERT_FALSE(l.isEmpty()) << ultimaMensagem().toStdString();
    // Anchored at the start of the line, so the number is matched in its own place after the
    // series. Reading bills joined to their invoices would give three records.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^UNI  00007602"))).size(), 1) << "three invoices, one record";
    // The expected count is of bills, not invoices: printed, of series UNI, with a value above
    // zero and issued from the first to the last second of the day. It has no condition on the
    // branch, just as the box stays on its first entry.
    const int impressos = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' "
                                                    "and SerieDoConhecimento='UNI' and ValorDaNota>0 and DataDeEmissao>=:I and DataDeEmissao<=:F"),
                                     {data::Param{QStringLiteral("I"), QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime},
                                      data::Param{QStringLiteral("F"), QDateTime(dia, QTime(23, 59, 59)), data::FieldType::DateTime}})
                              .toInt();
    EXPECT_EQ(l.size(), impressos);
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 45) << r.toStdString();
    EXPECT_EQ(a->Edit_QtdeRegistros->text(), QString::number(impressos));

    auto m = tela<TForm_SeguroMapfre>();
    m->Gerar->click();
    const QStringList lm = linhas(m->edit("Edit_Arquivo")->text());
    // The second insurer takes the same bills, so the same count holds for it.
    EXPECT_EQ(lm.size(), impressos);
    EXPECT_EQ(lm.filter(QRegularExpression(QStringLiteral("^U    00007602    "))).size(), 1);
}

TEST_F(TelasDasSeguradoras, portoSeguroNovoDeclaresTheCancelledBillAndNotTheAwaitingOne)
{
    // The bills are changed before the form is built and run. Two different states are used so
    // that one run shows which of them is declared.
    db->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='CANCELADO' where FilialLancamento='01' and Controle='000000007603'"));
    db->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO' where FilialLancamento='01' and "
                            "Controle='000000007602'"));
    auto t = tela<TForm_PortoSeguroNovo>();
    EXPECT_EQ(t->inicio(), dia) << "today to today";
    EXPECT_FALSE(t->LinkLabel_Site->isVisibleTo(t.get())) << "no site set: no link";
    t->Gerar->click();
    // The digits come from the branch's record and serve twice: in the file's name and at the
    // start of each E line.
    const QString digitos = shell::DesformataDocumento(db->scalar(QStringLiteral("Select Cnpj from FILIAL where Filial='01'")).toString());
    ASSERT_EQ(digitos.size(), 14);
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\CARROVELOX 3.0\\PORTOSEGURO_") + digitos + QStringLiteral(".TXT"));
    const QStringList l = linhas(t->edit("Edit_Arquivo")->text());
    ASSERT_FALSE(l.isEmpty()) << ultimaMensagem().toStdString();
    // Bills are written as pairs, an E line followed by its A line, so an odd count would mean
    // half a pair.
    EXPECT_EQ(l.size() % 2, 0);
    // Ten digits, as the A line writes the number; the E line does not carry it, so one match is
    // one bill.
    EXPECT_EQ(l.filter(QStringLiteral("0000007603")).size(), 1) << "the cancelled one";
    EXPECT_TRUE(l.filter(QStringLiteral("0000007602")).isEmpty()) << "the awaiting one";
    for (int i = 0; i < l.size(); i += 2) {
        EXPECT_TRUE(l[i].startsWith(QStringLiteral("E") + digitos)) << l[i].toStdString();
        EXPECT_TRUE(l[i + 1].startsWith(u'A')) << l[i + 1].toStdString();
    }
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo Gerado com Sucesso na pasta ") + t->edit("Edit_Arquivo")->text());

    // a branch whose CNPJ is not formatted stops naming it, before any file
    db->exec(QStringLiteral("Update FILIAL set Cnpj='61205000000190' where Filial='01'"));
    auto s = tela<TForm_PortoSeguroNovo>();
    s->Gerar->click();
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("A Filial 01 "))) << ultimaMensagem().toStdString();
    // The name without digits shows that the run stopped before the branch's CNPJ was put into it.
    EXPECT_EQ(s->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\CARROVELOX 3.0\\PORTOSEGURO.TXT"));
    EXPECT_TRUE(s->Gerar->isEnabled());
}

TEST_F(TelasDasSeguradoras, portoSeguroTheBranchsPrintedBills)
{
    auto t = tela<TForm_PortoSeguro>();
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    t->Gerar->click();
    const QStringList l = linhas(t->edit("Edit_Arquivo")->text());
    ASSERT_FALSE(l.isEmpty()) << ultimaMensagem().toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 80) << r.toStdString();
    // The record starts with 1 and the last six digits of the number, so bill 00007602 is found as
    // 1007602.
    const QStringList b = l.filter(QRegularExpression(QStringLiteral("^1007602")));
    ASSERT_EQ(b.size(), 1);
    // The bill's value is the sum of its three invoices, 100000 + 2500 + 1200,50, written in 19
    // positions from 24. The padding is trimmed off here.
    EXPECT_EQ(b[0].mid(24, 19).trimmed(), QStringLiteral("103700.50")) << "the bill's goods, with a point";
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo Gerado com Sucesso na pasta ") + t->edit("Edit_Arquivo")->text());
}

}  // namespace
