// The carriers' reports through the in-process server on each engine: two owners whose trips
// interleave by emission print as two INSS blocks, one owner chosen by a document holding a quote
// selects only his trips, and the IRRF report takes the carrier from the look-up, with the
// year's earlier tax as his previous balance.
#include "tax/carriers/TelasDosCarreteiros.h"

#include "appserver/db/Database.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/ConsultaMotoristaProprietario.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ImpressosDeTexto.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::carreteiros;

namespace {

// Binds the value as a parameter, which is how the quote in kAspas and in ZULMIRA D'OESTE gets
// into the statements without ending a literal early.
data::Param ctTexto(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

constexpr auto kAntonio = "111.444.777-35";
constexpr auto kAspas = "12.345.678/0001-9'";   // a document typed with a quote

// Each test starts from two owners and four trips written straight into the tables, then drives a
// screen through the in-process server. The member order at the end counts: members are destroyed
// in reverse, so the connection goes before the server it came from, and the server before its
// database.
class CarreteirosNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Entries go first, then contracts, then trips, so no row is left pointing at a deleted
        // parent. With the three tables empty, the totals in the tests come from the four calls of
        // viagem below and nothing else.
        for (const char *t : {"ContratoDeFreteLancamento", "ContratoDeFrete", "Viagem"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // Each owner is deleted by document before the insert, so a row already stored under that
        // document can't clash with the new one or bring another name into the report.
        for (const auto &[cnpj, nome] : {std::pair{kAntonio, "ANTONIO TRANSPORTES"}, std::pair{kAspas, "ZULMIRA D'OESTE FRETES"}}) {
            db->exec(QStringLiteral("Delete from MotoristaProprietario where CnpjCpf=:C"), {ctTexto("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("Insert into MotoristaProprietario (CnpjCpf, Nome, ProprietarioMotoristaAmbos, Cidade, Uf) values (:C, :N, "
                                    "'AMBOS', 'CURITIBA', 'PR')"),
                     {ctTexto("C", QLatin1String(cnpj)), ctTexto("N", QLatin1String(nome))});
        }
        // the owners' trips interleave by emission: Antonio on the 2nd and 4th, Zulmira on the 3rd
        viagem("00007101", kAntonio, 2, 1000, 110, 15.5);
        viagem("00007102", kAspas, 3, 400, 44, 6);
        viagem("00007103", kAntonio, 4, 500, 55, 7.25);
        // Its 100 of tax must show up in the IRRF report as the opening balance, while its freight
        // of 800 must stay out of the INSS totals of December.
        viagem("00007104", kAntonio, -40, 800, 88, 100);   // an earlier month of the year: IRRF's previous balance
        shell::Config().Login = QStringLiteral("MASTER");
    }
    // Writes one trip with its freight contract and the contract's three entries. The owner is
    // also the contract's driver, so :P is bound once and used twice. The contract's Controle is
    // the trip number with four zeros in front: 00007101 gives 000000007101.
    void viagem(const char *numero, const char *dono, int dia, double frete, double inss, double irrf)
    {
        // The day counts from 1 December 2026 and may be negative: 2 gives 2 December, and -40
        // steps back 41 days to 21 October, an earlier month of the same year.
        const QDateTime emissao(QDate(2026, 12, 1).addDays(dia - 1), QTime(10, 0));
        const QString controle = QStringLiteral("0000") + QLatin1String(numero);
        db->exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Proprietario, Emissao, Situacao) values ('01', :N, :P, :E, 'ENCERRADA')"),
                 {ctTexto("N", QLatin1String(numero)), ctTexto("P", QLatin1String(dono)), data::Param{QStringLiteral("E"), emissao, data::FieldType::DateTime}});
        db->exec(QStringLiteral("Insert into ContratoDeFrete (Filial, Controle, Emissao, Motorista, Proprietario, FilialViagem, NumeroDaViagem) "
                                "values ('01', :K, :E, :P, :P, '01', :N)"),
                 {ctTexto("K", controle), ctTexto("N", QLatin1String(numero)), ctTexto("P", QLatin1String(dono)),
                  data::Param{QStringLiteral("E"), emissao, data::FieldType::DateTime}});
        int sequencia = 0;
        // The freight is a credit and the two taxes are debits, each under its own entry code.
        // Swapping a code or a side would move the amount to another column or out of the report.
        for (const auto &[codigo, debito, credito] : {std::tuple{"001", 0.0, frete}, std::tuple{"006", inss, 0.0}, std::tuple{"004", irrf, 0.0}})
            db->exec(QStringLiteral("Insert into ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, Credito) values "
                                    "('01', :K, :S, :C, :D, :Cr)"),
                     {ctTexto("K", controle), ctTexto("S", QStringLiteral("%1").arg(++sequencia, 3, 10, QLatin1Char('0'))),
                      ctTexto("C", QLatin1String(codigo)), data::Param{QStringLiteral("D"), debito, data::FieldType::Float},
                      data::Param{QStringLiteral("Cr"), credito, data::FieldType::Float}});
    }
    // Runs the screen's print and returns the first page of the first document as text lines, or
    // an empty list when nothing was printed. Later pages are not looked at, so the data must fit
    // on one page.
    QStringList inss(TForm_Relatorio_Carreteiro_Inss &t)
    {
        // The collector has to exist before Imprimir runs, since the documents are read from it
        // afterwards.
        test::ImpressosDeTexto texto;
        t.Imprimir();
        const QList<print::TextDocument> &impressos = texto.documentos;
        return impressos.isEmpty() ? QStringList() : print::textGrid(impressos[0].pages.value(0), impressos[0].settings);
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcarret_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps the messages the screens show, so that a test can read the text of a refusal and a
    // failed assertion can print it.
    ui::RecordingMessageSink sink;
};

}  // namespace

TEST_F(CarreteirosNoServidor, interleavedOwnersPrintOneBlockEachAndAQuotedDocumentSelectsItsOwner)
{
    TForm_Relatorio_Carreteiro_Inss t(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional));
    // The form lives on the stack. With the attribute left on, closing it would make Qt delete an
    // object that was not allocated with new.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.cxComboBox_Filiais->itemText(0), QStringLiteral("TODAS"));
    // The period takes in the trips of the 2nd, 3rd and 4th and leaves out the one of October.
    t.painel->inicio->setDate(QDate(2026, 12, 1));
    t.painel->fim->setDate(QDate(2026, 12, 31));
    t.RadioButton_Analitico->setChecked(true);
    const QStringList g = inss(t);
    ASSERT_FALSE(g.isEmpty()) << sink.texts().join(u'|').toStdString();
    // One heading line per owner shows that the rows were grouped. Taken in emission order alone,
    // Antonio, Zulmira, Antonio would print his heading twice.
    EXPECT_EQ(g.filter(QStringLiteral("Proprietario: ANTONIO TRANSPORTES")).size(), 1) << g.join(u'\n').toStdString();
    EXPECT_EQ(g.filter(QStringLiteral("Proprietario: ZULMIRA D'OESTE FRETES")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("00007101")).size() + g.filter(QStringLiteral("00007103")).size(), 2);
    // 1.000 and 500 of Antonio plus 400 of Zulmira; October's 800 would make it 2.700,00.
    EXPECT_TRUE(g.filter(QStringLiteral("Totais")).value(0).contains(QStringLiteral("1.900,00"))) << "three trips of December";

    t.CheckBox_PorCarreteiro->setChecked(true);
    // The mask is removed before the text is set, so that the quote at the end of the document
    // stays in the field as typed.
    t.carreteiro.cxMaskEdit_Cnpj->setEditMask(QString());
    t.carreteiro.cxMaskEdit_Cnpj->setText(QLatin1String(kAspas));
    const QStringList um = inss(t);
    EXPECT_EQ(um.filter(QStringLiteral("Proprietario:")).size(), 1) << um.join(u'\n').toStdString();
    // Zulmira's single trip. Had the filter been ignored, the total would again be 1.900,00.
    EXPECT_TRUE(um.filter(QStringLiteral("Totais")).value(0).contains(QStringLiteral("400,00")));

    t.painel->inicio->setDate(QDate(2027, 1, 1));
    t.painel->fim->setDate(QDate(2027, 1, 31));
    // Messages of the earlier runs are dropped, so the first text read below belongs to the empty
    // January.
    sink.clear();
    EXPECT_TRUE(inss(t).isEmpty());
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Não há dados a serem exibidos"));
}

TEST_F(CarreteirosNoServidor, theIrrfOfTheCarrierChosenInTheLookUpWithTheYearsEarlierTax)
{
    TForm_RelCarreteiroIrrf t(&f->broker(remote::identity::Operacional));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.painel->inicio->setDate(QDate(2026, 12, 1));
    t.painel->fim->setDate(QDate(2026, 12, 31));
    {
        // Stands in for the user at the modal dialog: it types the start of the name, searches and
        // accepts. The cast is unchecked, so PesquisaCarreteiro must open exactly this look-up
        // while the runner is in place.
        ui::ScopedModalRunner escolhe([](QDialog &d) {
            auto &c = static_cast<registers::TForm_ConsultaMotoristaProprietario &>(d);
            c.Edit_Pesquisa->setValue(QStringLiteral("ANTONIO TRANSP"));
            c.BitBtn_PesquisarClick();
            return int(QDialog::Accepted);
        });
        // Called inside the block, because the runner answers dialogs only during its own
        // lifetime.
        t.PesquisaCarreteiro();
    }
    EXPECT_EQ(t.carreteiro.cxMaskEdit_Cnpj->text(), QLatin1String(kAntonio));
    EXPECT_EQ(t.carreteiro.cxTextEdit_Nome->text(), QStringLiteral("ANTONIO TRANSPORTES"));
    std::optional<print::PageDocument> d = t.MontaRelatorio();
    ASSERT_TRUE(d.has_value()) << sink.texts().join(u'|').toStdString();
    QStringList textos;
    // The texts of all pages are joined, so the checks don't depend on where a page ends.
    for (const print::Page &p : d->pages)
        textos << p.texts();
    // November's 100,00 before the period, then 15,50 and 7,25: the period's 22,75 closes at 122,75
    for (const char *e : {"Proprietario......: ANTONIO TRANSPORTES", "100,00", "115,50", "122,75", "22,75"})
        EXPECT_TRUE(textos.contains(QLatin1String(e))) << e << ": " << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.join(u'|').contains(QStringLiteral("ZULMIRA")));

    // every carrier, in name order
    t.CheckBox_Todos->setChecked(true);
    // The form is not shown here, so isVisible would be false for both widgets. isVisibleTo tells
    // whether they would appear along with the form.
    EXPECT_FALSE(t.carreteiro.painel->isVisibleTo(&t));
    EXPECT_TRUE(t.CheckBox_UmPorPagina->isVisibleTo(&t));
    d = t.MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    textos.clear();
    for (const print::Page &p : d->pages)
        textos << p.texts();
    const qsizetype antonio = textos.indexOf(QStringLiteral("Proprietario......: ANTONIO TRANSPORTES")),
                    zulmira = textos.indexOf(QStringLiteral("Proprietario......: ZULMIRA D'OESTE FRETES"));
    // indexOf gives -1 for a missing text. Once Antonio is known to be at 0 or later, a greater
    // index for Zulmira proves both that she was found and that she comes after him.
    EXPECT_GE(antonio, 0);
    EXPECT_GT(zulmira, antonio);
    // 15,50 and 7,25 of Antonio plus 6,00 of Zulmira; the earlier 100,00 is a balance and not part
    // of the period's tax.
    EXPECT_TRUE(textos.contains(QStringLiteral("28,75"))) << "the general total of December";

    // a look-up cancelled empties the carrier; no carrier, no movement
    t.CheckBox_Todos->setChecked(false);
    {
        // The dialog is turned down without a search, which must clear the carrier's fields
        // instead of keeping the previous choice.
        ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
        t.PesquisaCarreteiro();
    }
    EXPECT_TRUE(t.carreteiro.cxMaskEdit_Cnpj->text().trimmed().isEmpty());
    sink.clear();
    // Without a carrier the method returns no document and leaves its reason as a message, which
    // is why the sink was emptied just before.
    EXPECT_FALSE(t.MontaRelatorio().has_value());
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Sem Movimento para este Carreteiro! "));
}
