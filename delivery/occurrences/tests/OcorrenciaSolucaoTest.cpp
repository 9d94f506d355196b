// The solution screen against the real server on the demo database, on each engine: the demo
// branch's open occurrence found by its padded invoice, refused without a typed history line,
// solved with the server's date and the login in its first line; the search refusals; a
// pickup occurrence solved, marked on the screen and refused again.
#include "appserver/db/Database.h"
#include "delivery/occurrences/OcorrenciaSolucao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// The tests work on one form that SetUp opens for branch 01 and user MASTER, with the server clock
// fixed at 18/12/2026. A bill occurrence is searched first and then solved with Solucionar(),
// while pickups are loaded on the second page and solved with SolucionarColeta(). The outcome is
// checked in three places: the messages recorded by the sink, the form's fields and datasets, and
// the Solucionada column read directly from the database.
QString u8sol(const char *t) { return QString::fromUtf8(t); }

class SolucaoDeOcorrencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvsol_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // Branch and login are set before the form is built, so they are in place for whatever it
        // reads while opening.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        // This form takes the operational broker first and the licence broker second, the reverse
        // of the occurrence posting form. Both have the same type, so the compiler would not
        // notice a swap.
        tela = std::make_unique<TForm_OcorrenciaSolucao>(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        // The fixture owns the form through tela, so closing must not delete it too.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
    }
    // Serves bill and pickup occurrences alike, as both tables have the same key and flag columns.
    // The table name is put into the text because SQL cannot bind an identifier; the number is
    // bound.
    QString situacao(const char *tabela, const char *lancamento)
    {
        return (*db)->scalar(QStringLiteral("SELECT Solucionada FROM %1 WHERE Filial='01' AND Lancamento=:L").arg(QLatin1String(tabela)),
                             {data::Param{QStringLiteral("L"), QLatin1String(lancamento)}}).toString().trimmed();
    }

    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    // Declared after f because the form keeps using the server's brokers; this way it is destroyed
    // before them.
    std::unique_ptr<TForm_OcorrenciaSolucao> tela;
    ui::RecordingMessageSink mensagens;
};

TEST_F(SolucaoDeOcorrencia, conhecimentoSolucionado)
{
    tela->Edit_Pesquisa->setText(QStringLiteral("9006"));
    tela->Pesquisar();
    EXPECT_EQ(tela->Edit_Pesquisa->text(), QStringLiteral("00009006"));
    // On failure the recorded messages are printed, since a refused search explains itself there.
    ASSERT_EQ(tela->ClientDataSet_Ocorrencia->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(tela->ComboBox_Opcao->currentText(), QStringLiteral("DISPONIBILIZAR P/ RE-ENTREGA"));
    // refused by the screen without a typed line
    mensagens.answerYes();
    tela->Solucionar();
    // The form fills the first history line itself, and that line does not count as typed. The
    // confirming answer prepared above therefore does not get the solution through.
    EXPECT_EQ(mensagens.texts().last(), u8sol("Informe o histórico da resolução da ocorrência"));
    EXPECT_EQ(tela->Edit_Historico[0]->text(), QStringLiteral("SOLUCIONADO EM: 18/12/2026 POR: MASTER"));
    EXPECT_EQ(situacao("ConhecimentoOcorrencia", "000000000903"), QStringLiteral("NAO"));
    mensagens.clear();
    // The third line is filled and the second left blank, so any line after the first satisfies
    // the rule without being the next in order.
    tela->Edit_Historico[2]->setText(QStringLiteral("CLIENTE CONFIRMOU O ENDERECO"));
    mensagens.answerYes();
    tela->Solucionar();
    EXPECT_EQ(mensagens.texts(), (QStringList{u8sol("Deseja Solucionar a Ocorrência da Nota Fiscal 00000099\rcom a opcao DISPONIBILIZAR P/ RE-ENTREGA"),
                                              u8sol("OK - Ocorrência Solucionada com Sucesso...")}));
    EXPECT_EQ(situacao("ConhecimentoOcorrencia", "000000000903"), QStringLiteral("SIM"));
    // Both the automatic first line and the typed one must be stored under the occurrence, hence
    // 2.
    EXPECT_EQ((*db)->scalar(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrenciaHst WHERE Filial='01' AND Lancamento='000000000903' AND "
                                           "Historico IN ('SOLUCIONADO EM: 18/12/2026 POR: MASTER', 'CLIENTE CONFIRMOU O ENDERECO')")).toInt(),
              2);
    // After a success the search result is closed, so the same row cannot be solved again without
    // a new search.
    EXPECT_FALSE(tela->ClientDataSet_Ocorrencia->active());
}

TEST_F(SolucaoDeOcorrencia, pesquisasRecusadas)
{
    // a name typed with a wildcard is matched literally
    tela->ComboBox_Pesquisa->setCurrentIndex(2);
    // Taken as a wildcard, "%" would match every name and return the open occurrence that the next
    // search finds.
    tela->Edit_Pesquisa->setText(QStringLiteral("%"));
    tela->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{u8sol("Não foi Encontrado nenhum Nota Fiscal Aquardando Solução de Ocorrências...")});
    mensagens.clear();
    // The same kind of search with a real part of a name finds one row, which proves that the
    // empty result above came from the "%" and not from a lack of open occurrences.
    tela->Edit_Pesquisa->setText(QStringLiteral("METALURGICA"));
    tela->Pesquisar();
    EXPECT_EQ(tela->ClientDataSet_Ocorrencia->recordCount(), 1);
    mensagens.clear();
    tela->ComboBox_Pesquisa->setCurrentIndex(1);
    // This search option accepts digits only, so one letter is enough for the refusal.
    tela->Edit_Pesquisa->setText(QStringLiteral("12A"));
    tela->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{u8sol("Digite somente Número...")});
}

TEST_F(SolucaoDeOcorrencia, coletaMarcadaNaTela)
{
    // Ordered so that the same waiting pickup is chosen on every engine.
    const QString coleta = (*db)->scalar(QStringLiteral("SELECT Controle FROM Coleta WHERE FilialLancamento='01' AND "
                                                        "SituacaoDaColeta='AGUARDANDO COLETAR' ORDER BY Controle")).toString();
    ASSERT_FALSE(coleta.isEmpty());
    // the test's own occurrence, in place of the demo's
    (*db)->exec(QStringLiteral("DELETE FROM ColetaOcorrencia"));
    (*db)->exec(QStringLiteral("INSERT INTO ColetaOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                               "SerieDaOcorrencia, CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada) VALUES ('01', '000000000077', "
                               "'01', :C, :D, '001', '0000000006', 'AGUARDANDO SOLUCAO', 'NAO')"),
                {data::Param{QStringLiteral("C"), coleta}, data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 18), QTime(0, 0))}});
    // The form has been open since SetUp, so the occurrence must be inserted before this page
    // change, which brings the pickups onto the screen.
    tela->PageControl->setCurrentIndex(1);
    data::ClientDataSet *ds = tela->ClientDataSet_Coleta;
    ASSERT_TRUE(ds->active());
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(tela->ComboBox_OpcaoColeta->currentText(), QStringLiteral("DISPONIBILIZAR PARA COLETAR"));
    mensagens.answerYes();
    tela->SolucionarColeta();
    EXPECT_EQ(situacao("ColetaOcorrencia", "000000000077"), QStringLiteral("SIM"));
    // The row stays in the open dataset and is marked there, unlike the bill search, which closes
    // after a solution.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("SituacaoDaOcorrencia"))->asString().trimmed(), QStringLiteral("OCORRENCIA SOLUCIONADA"));
    mensagens.clear();
    // The second attempt is stopped by the mark on the row before any question is asked: the
    // refusal is the only message.
    tela->SolucionarColeta();
    EXPECT_EQ(mensagens.texts(), QStringList{u8sol("Ocorrência já foi Solucionada...")});
}

} // namespace
