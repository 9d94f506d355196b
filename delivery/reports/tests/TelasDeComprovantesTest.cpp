// The proof-of-delivery report screens against the real server on the demo database: the
// demo shipper's bills delivered today, its emission day in the deadline table, its proof
// list, its open documents, and the memo that marks what it printed and nothing else.
#include "appserver/db/Database.h"
#include "delivery/reports/RelComprovanteAberto.h"
#include "delivery/reports/RelComprovanteDeEntrega.h"
#include "delivery/reports/RelPrazoEntregas.h"
#include "delivery/reports/RelacaoMemorando.h"
#include "delivery/reports/RelatorioConhecimentosEntregues.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// The shipper whose bills these tests count; it is also used directly in SQL, so it must match the
// stored CnpjRemetente character for character.
const QString kRemetenteDaDemonstracao = QStringLiteral("47.318.295/0001-02");

// Runs each screen against the demo database with the print dialogs replaced by hooks. Unlike the
// efficiency fixture, it also answers the choice made in the text preview, on which the memo's
// marking depends.
class TelasDeComprovantes : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate::currentDate(), QTime(15, 0)));
        // The company name is printed in the receipt text of the proof list, where a test looks
        // for it.
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        setup = print::setTextSetupHook([this](print::TextSettings &) { return confirma; });
        // Receives the document even when the preview is then closed without printing, so an entry
        // in impressos does not mean that it was printed.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
        // Answers whether the user prints from the preview; imprimeDaPrevia is read at each call,
        // so a test can change it midway.
        escolha = print::setTextPreviewChoiceHook([this](const print::TextDocument &) { return imprimeDaPrevia; });
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { paginas.append(d); });
    }
    void TearDown() override
    {
        // Each hook captures this fixture, so the earlier ones must return before it goes away.
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
        print::setTextPreviewChoiceHook(escolha);
        print::setPagePreviewHook(previa);
    }
    // Builds any of these screens, which share the same two-broker constructor. Deletion on close
    // is turned off because the unique_ptr is the owner.
    template <typename T> std::unique_ptr<T> tela()
    {
        auto t = std::make_unique<T>(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    QStringList grade(int documento = 0, int pagina = 0) const
    {
        return print::textGrid(impressos.value(documento).pages.value(pagina), impressos.value(documento).settings);
    }
    // Counts rows holding the text, not occurrences: twice in one row still counts as one.
    static int conta(const QStringList &g, const QString &t)
    {
        int n = 0;
        for (const QString &l : g)
            n += l.contains(t);
        return n;
    }
    // Reads the mark straight from the table, past the screens. A null or blank column comes back
    // empty, which compares equal to QString().
    QString memorando(const char *controle)
    {
        return f.connection()
            ->scalar(QStringLiteral("Select Memorando From CONHECIMENTO Where FilialLancamento='01' and Controle=:c"),
                     {data::Param{QStringLiteral("c"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    print::TextPreviewChoiceHook escolha;
    print::PagePreviewHook previa;
    bool confirma = true, imprimeDaPrevia = true;
    QList<print::TextDocument> impressos;
    QList<print::PageDocument> paginas;
};

TEST_F(TelasDeComprovantes, EntreguesPorDiaDaFilialDeDemonstracao)
{
    auto t = tela<TForm_RelatorioConhecimentosEntregues>();
    // No origin is chosen on opening, and printing like that finds nothing.
    EXPECT_EQ(t->ComboBox_Origem->currentIndex(), -1);
    EXPECT_EQ(t->Edit_Serie->text(), QStringLiteral("UNI"));
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
    EXPECT_TRUE(impressos.isEmpty());
    mensagens.clear();
    // findText gives -1 when no item starts with the code, which would clear the choice and end in
    // the no-movement message.
    t->ComboBox_Origem->setCurrentIndex(t->ComboBox_Origem->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    t->CheckBox_Sintetico->setChecked(true);
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(impressos[0].settings.columns, 133);
    const QStringList g = grade();
    EXPECT_TRUE(g.value(0).contains(QStringLiteral("PELA FILIAL 02")));
    // The label takes 17 characters and the date 10, hence the 27.
    EXPECT_EQ(g.value(7).left(27), QStringLiteral("ENTREGAS DO DIA: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Four bills delivered today, right-aligned in seven characters from column 46.
    EXPECT_EQ(g.value(7).mid(46, 7), QStringLiteral("      4"));
    EXPECT_TRUE(g.value(10).contains(QStringLiteral("Total Geral")));
}

TEST_F(TelasDeComprovantes, PrazoDoDiaDeEmissaoDeDemonstracao)
{
    auto t = tela<TForm_RelPrazoEntregas>();
    // The year is still empty, so the screen must refuse before it queries or prints.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Informe o Ano com quatro dígitos.")});
    EXPECT_TRUE(paginas.isEmpty());
    mensagens.clear();
    // Month and year below are taken from this date, so the test also works in the first days of a
    // month or year.
    const QDate emissao = QDate::currentDate().addDays(-3);
    // only the demo shipper's bills go to branch 02 here, whatever else the demo emitted that day
    f.connection()->exec(QStringLiteral("UpDate CONHECIMENTO set FilialDestino='01' where FilialDestino='02' and"
                                        " CnpjRemetente<>:r"),
                         {data::Param{QStringLiteral("r"), kRemetenteDaDemonstracao}});
    t->cxComboBox_Filiais->setCurrentIndex(t->cxComboBox_Filiais->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    // The month list starts at January with index 0, while QDate counts months from 1.
    t->cxComboBox_Mes->setCurrentIndex(emissao.month() - 1);
    t->cxMaskEdit_Ano->setText(QString::number(emissao.year()));
    t->Imprimir();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(paginas.size(), 1);
    // The screen keeps a row for each emission day of the month, so the demo day has to be
    // searched for; rows are stamped at midnight.
    const auto dia = std::find_if(t->dias().begin(), t->dias().end(),
                                  [&](const comprovantes::DiaDoPrazo &d) { return d.emissao == QDateTime(emissao, QTime(0, 0)); });
    ASSERT_NE(dia, t->dias().end());
    // the late bill with an occurrence is excused, the one without is late
    EXPECT_EQ(dia->quant, 6);
    EXPECT_EQ(dia->noPrazo, 3);
    EXPECT_EQ(dia->foraPrazo, 1);
    EXPECT_EQ(dia->nentregues, 2);
    EXPECT_TRUE(paginas[0].pages.value(0).texts().contains(emissao.toString(QStringLiteral("dd/MM/yyyy"))));
}

TEST_F(TelasDeComprovantes, ComprovantesDoRemetenteDeDemonstracao)
{
    auto t = tela<TForm_RelComprovanteDeEntrega>();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
    mensagens.clear();
    t->MaskEdit_Cnpj->setValue(kRemetenteDaDemonstracao);
    // There is movement now, so only the cancelled set-up can be what keeps the list from
    // printing.
    confirma = false;
    t->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    confirma = true;
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = grade();
    EXPECT_EQ(g.value(4), QStringLiteral("CLIENTE :COMPROVANTES DEMONSTRACAO LTDA"));
    // eight invoices: three lines
    EXPECT_TRUE(g.value(13).startsWith(QStringLiteral("960302")));
    EXPECT_TRUE(g.value(14).startsWith(QStringLiteral("960403")));
    // An empty row here shows that the invoices end on the line above.
    EXPECT_TRUE(g.value(15).isEmpty());
    EXPECT_EQ(conta(g, QStringLiteral("Recebemos da TRANSPORTES DEMONSTRACAO LTDA")), 1);
}

TEST_F(TelasDeComprovantes, DocumentosAbertosDaPropriaFilial)
{
    auto t = tela<TForm_RelComprovanteAberto>();
    EXPECT_EQ(t->ComboBox_Filial->itemText(t->ComboBox_Filial->count() - 1), QStringLiteral("TODAS"));
    // one client chosen from no look-up finds nothing
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
    mensagens.clear();
    // The look-up also fills in the client's name, which the next check reads.
    t->escolheCliente(kRemetenteDaDemonstracao);
    EXPECT_EQ(t->DBEdit_RazaoSocial->text(), QStringLiteral("COMPROVANTES DEMONSTRACAO LTDA"));
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList g = grade();
    // No branch was picked, so this heading shows that the screen starts on the user's own, 01.
    EXPECT_TRUE(g.value(10).startsWith(QStringLiteral("Filial Destino: 01")));
    EXPECT_EQ(g.value(12).left(4), QStringLiteral("B.O."));
    EXPECT_EQ(g.value(12).mid(122, 5), QStringLiteral("    2"));
    // The figure is signed: a negative value keeps its minus within the same five characters.
    EXPECT_EQ(g.value(14).mid(122, 5), QStringLiteral("   -3"));
    EXPECT_TRUE(g.value(18).startsWith(QStringLiteral("Total Geral :    2  Despachos")));
    // The name comes from the login set in SetUp.
    EXPECT_EQ(g.value(20), QStringLiteral("Emitido por :    MASTER"));
}

TEST_F(TelasDeComprovantes, MemorandoMarcaSoDepoisDeImpresso)
{
    auto t = tela<TForm_RelacaoMemorando>();
    t->MaskEdit_Cnpj->setValue(kRemetenteDaDemonstracao);
    t->ComboBox_CtrcNf->setCurrentIndex(t->ComboBox_CtrcNf->findText(QStringLiteral("CTRC")));
    confirma = false;
    t->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    // Cancelling the set-up must leave the bill unmarked, or it would never appear in a later
    // memo.
    EXPECT_EQ(memorando("000000009601"), QString());
    // closed from the preview without printing: nothing is marked either
    confirma = true;
    imprimeDaPrevia = false;
    t->Imprimir();
    // The document was produced and shown, yet the check after this one finds no mark: marking
    // waits for the answer of the preview.
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(memorando("000000009601"), QString());
    const QStringList g = grade();
    EXPECT_TRUE(g.value(0).contains(QStringLiteral("MEMORANDO")));
    EXPECT_TRUE(g.value(9).startsWith(QStringLiteral("CTRC     SV")));
    EXPECT_TRUE(g.value(11).startsWith(QStringLiteral("00009601/01")));
    EXPECT_EQ(g.value(30), QStringLiteral("PROTOCOLO: FAVOR DEVOLVER A SEGUNDA VIA ASSINADA."));
    imprimeDaPrevia = true;
    // Third run on the same screen; the bills are still there because neither of the first two
    // marked them.
    t->Imprimir();
    for (const char *c : {"000000009601", "000000009602", "000000009603", "000000009604"})
        EXPECT_EQ(memorando(c), QStringLiteral("SIM")) << c;
    // This bill was not on the memo, so the update must not reach it.
    EXPECT_EQ(memorando("000000009605"), QString());
    mensagens.clear();
    // Marked bills are left out of the next selection, so printing again finds nothing.
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
}

} // namespace
