// The simplified efficiency screen against the real server on the demo database: the demo
// shipper's bills of today counted by days, the bills with occurrences, the detailed list with
// a pending bill's occurrence, no client, and a cancelled set-up.
#include "delivery/reports/Eficiencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// The hooks stand in for the set-up dialog and the printer: one answers with confirma and counts
// its calls, the other keeps the document. A test changes confirma before Imprimir to play a user
// who cancels.
class Eficiencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the screen is built, so that anything it reads from the clock on creation
        // already sees this day; the printed "Impresso em 18/12/2026" depends on it.
        f.setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        // The setter returns the hook that was in place, which TearDown needs in order to put it
        // back.
        setup = print::setTextSetupHook([this](print::TextSettings &) {
            ++configuracoes;
            return confirma;
        });
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
        tela = std::make_unique<TForm_Eficiencia>(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
        // The unique_ptr owns the screen. If closing it also deleted it, the pointer would delete
        // it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        // Both lambdas capture this fixture, so they must be gone before it is destroyed; a hook
        // left behind would write into a dead object in the next test that prints.
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
    }
    // Takes the first document only. value(0) gives an empty one when nothing was printed, so the
    // list comes back empty and the size assertion fails instead of an index running out of range.
    QList<QStringList> paginas() const
    {
        QList<QStringList> p;
        for (const print::TextPage &page : impressos.value(0).pages)
            p.append(print::textGrid(page, impressos.value(0).settings));
        return p;
    }

    test::ServerFixture f;
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    int configuracoes = 0;
    bool confirma = true;
    QList<print::TextDocument> impressos;
    // Declared last and therefore destroyed first: the screen was given references to brokers that
    // belong to f, which has to outlive it.
    std::unique_ptr<TForm_Eficiencia> tela;
};

TEST_F(Eficiencia, ResumoDoRemetenteDeDemonstracao)
{
    EXPECT_TRUE(tela->ComboBox_Filial->currentText().startsWith(QStringLiteral("01-")));
    // Checks that no entry of the branch list starts with "FR"; findText returns -1 when nothing
    // matches.
    EXPECT_EQ(tela->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    // the demo shipper's bills are the other branch's
    tela->Imprimir();
    // The same message appears for a period without bills and, in the last test, without a client,
    // so it is cleared here before the run that should print.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Movimento não Encontrado para este Período Informado")});
    mensagens.clear();
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    tela->escolheCliente(QStringLiteral("52.468.913/0001-30"));
    EXPECT_EQ(tela->DBEdit_RazaoSocial->text(), QStringLiteral("EFICIENCIA DEMONSTRACAO LTDA"));
    tela->Imprimir();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].settings.columns, 132);
    const auto p = paginas();
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p[0];
    EXPECT_TRUE(g[0].startsWith(QStringLiteral(" TRANSPORTES DEMONSTRACAO LTDA")));
    EXPECT_EQ(g[0].mid(109), QStringLiteral("Pagina            :001"));
    EXPECT_EQ(g[1].mid(109), QStringLiteral("Impresso em 18/12/2026"));
    EXPECT_EQ(g[4], QStringLiteral(" EFICIENCIA DEMONSTRACAO LTDA"));
    // The line numbers count from 1 and are reduced by one on access. The shares are taken over
    // the 6 bills of the period: 1 / 6 = 16,67 and 2 / 6 = 33,33, and the counts 1 + 2 + 1 + 1 + 1
    // add up to that 6.
    const struct {
        int linha;
        const char *inicio, *percentual;
    } linhas[] = {
        {18, " Zero dia                -> 1", "16,67"}, {19, " Hum dia                 -> 2", "33,33"},
        {21, " Treis dias              -> 1", "16,67"}, {25, " Mais que Seis dias      -> 1", "16,67"},
        {26, " Notas nao Entregue      -> 1", "16,67"},
    };
    for (const auto &l : linhas) {
        EXPECT_TRUE(g[l.linha - 1].startsWith(QLatin1String(l.inicio))) << l.linha << qPrintable(g[l.linha - 1]);
        EXPECT_EQ(g[l.linha - 1].mid(44, 5), QLatin1String(l.percentual)) << l.linha;
    }
    EXPECT_EQ(g[28], QStringLiteral(" Total  Notas no Periodo -> 6"));
    // the pending bill's damaged-goods occurrence is the one bill of the second block
    EXPECT_TRUE(g[40].startsWith(QStringLiteral(" Notas nao Entregue      -> 1"))) << qPrintable(g[40]);
    // Read one column further left than the shares above because "100,00" has six characters and
    // the figures are aligned on the right.
    EXPECT_EQ(g[40].mid(43, 6), QStringLiteral("100,00"));
    EXPECT_EQ(g[43], QStringLiteral(" Total Notas no Periodo  -> 1"));
}

TEST_F(Eficiencia, DetalhadoPorDataDeEntregaListaPeloNumero)
{
    tela->escolheCliente(QStringLiteral("52.468.913/0001-30"));
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    tela->CheckBox_Sintetico->setChecked(false);
    tela->ComboBox_Ordem->setCurrentText(QStringLiteral("Data Entrega"));
    tela->Imprimir();
    const auto p = paginas();
    ASSERT_EQ(p.size(), 2);
    QStringList numeros;
    for (int l = 13; l <= 18; ++l)
        numeros << p[0][l - 1].mid(4, 8).trimmed();
    EXPECT_TRUE(p[0][12].startsWith(QStringLiteral(" 02 ")));
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("00008801"), QStringLiteral("00008802"), QStringLiteral("00008803"),
                                    QStringLiteral("00008804"), QStringLiteral("00008805"), QStringLiteral("00008806")}));
    EXPECT_EQ(p[0][17].mid(101), QStringLiteral("MERCADORIA AVARIADA"));
    EXPECT_TRUE(p[0][12].mid(101).isEmpty());
    EXPECT_EQ(p[1][0].mid(109), QStringLiteral("Pagina            :002"));
}

// The order of the checks matters: with nothing to print the message comes first and the set-up is
// never asked, so the counter stays 0. With bills found it is asked once, and a refusal must leave
// no document behind.
TEST_F(Eficiencia, SemClienteOuSemConfiguracaoNadaImprime)
{
    tela->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Movimento não Encontrado para este Período Informado")});
    EXPECT_EQ(configuracoes, 0);
    tela->escolheCliente(QStringLiteral("52.468.913/0001-30"));
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    confirma = false;
    tela->Imprimir();
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(impressos.isEmpty());
}

} // namespace
