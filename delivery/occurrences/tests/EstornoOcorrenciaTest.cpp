// The reversal screen against the real server on the demo database, on each engine: the demo
// branch's open occurrence on its printed bill found by its padded number and reversed, the
// question answered "No" keeping it, a bill without occurrences of the branch, an unknown
// bill, a list of another branch refused on the screen.
#include "appserver/db/Database.h"
#include "delivery/occurrences/EstornoOcorrencia.h"
#include "delivery/printouts/ImpressaoOcorrencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

class EstornoDeOcorrencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvest_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        shell::Config().Filial = QStringLiteral("01");
        tela = std::make_unique<TForm_EstornoOcorrencia>(&f->broker(remote::identity::Operacional));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
    }
    int ocorrencias() { return (*db)->scalar(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrencia WHERE Filial='01' AND "
                                                            "Lancamento='000000000903'")).toInt(); }
    void pesquisa(const char *numero)
    {
        tela->Edit_Conhecimento->setText(QLatin1String(numero));
        tela->Pesquisar();
    }

    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    std::unique_ptr<TForm_EstornoOcorrencia> tela;
    ui::RecordingMessageSink mensagens;
};

TEST_F(EstornoDeOcorrencia, ocorrenciaDaFilialEstornada)
{
    ASSERT_EQ(ocorrencias(), 1);
    pesquisa("99");
    EXPECT_EQ(tela->Edit_Conhecimento->text(), QStringLiteral("00000099"));
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    data::ClientDataSet *ds = tela->ClientDataSet_Ocorrencia;
    ASSERT_EQ(ds->recordCount(), 1);   // the branch's own; the other branch's ROCs are not listed
    EXPECT_TRUE(tela->ToolButton_Estorno->isEnabled());
    mensagens.answerNo();
    tela->Estornar();
    EXPECT_EQ(ocorrencias(), 1);
    mensagens.clear();
    mensagens.answerYes();
    tela->Estornar();
    EXPECT_EQ(mensagens.texts(), (QStringList{u8("Estorna esta Ocorrência?"), u8("Ocorrência Estornada com Sucesso...")}));
    EXPECT_EQ(ocorrencias(), 0);
    EXPECT_EQ((*db)->scalar(QStringLiteral("SELECT Count(*) FROM ConhecimentoOcorrenciaHst WHERE Lancamento='000000000903'")).toInt(), 0);
    EXPECT_EQ(ds->recordCount(), 0);
    EXPECT_FALSE(tela->ToolButton_Estorno->isEnabled());
    mensagens.clear();
    pesquisa("99");
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não Existe Ocorrência para este Conhecimento")});
}

TEST_F(EstornoDeOcorrencia, recusasDaTela)
{
    pesquisa("12345678");
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Conhecimento não Cadastrado")});
    mensagens.clear();
    // a typed text that is no number is searched as typed
    pesquisa("9A");
    EXPECT_EQ(mensagens.texts(), (QStringList{u8("Digite somente Número..."), u8("Conhecimento não Cadastrado")}));
    mensagens.clear();
    // a list link of another branch is refused before the question
    (*db)->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                               "FilialOcorrencia, Lancamento) VALUES ('01', '000000009006', '02', 'REC', '00000001', '01', "
                               "'000000000903')"));
    pesquisa("99");
    tela->Estornar();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Impossível Estornar....Esta Ocorrência esta em uma RE que não pertence a esta Filial")});
    EXPECT_EQ(ocorrencias(), 1);
}

} // namespace

namespace {

// The bulletin's data through PesquisaOcorrencia and DataSetProvider_ConhecOcorrencia: the demo
// occurrence with its parties, branch, covered invoice and history.
TEST_F(EstornoDeOcorrencia, dadosDoBoletimPeloServidor)
{
    TForm_ImpressaoOcorrencia janela(&f->broker(remote::identity::Licenca));
    ASSERT_TRUE(janela.Abre(QStringLiteral("01"), QStringLiteral("000000000903"))) << mensagens.texts().join(u'\n').toStdString();
    const DadosDoBoletim d = janela.Dados();
    EXPECT_EQ(d.lancamento, QStringLiteral("000000000903"));
    EXPECT_EQ(d.conhecimento, QStringLiteral("00000099"));
    EXPECT_EQ(d.remetente.razaoSocial.trimmed(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    EXPECT_FALSE(d.destinatario.razaoSocial.trimmed().isEmpty());
    EXPECT_FALSE(d.cnpj.isEmpty());
    ASSERT_EQ(d.notas.size(), 1);
    EXPECT_EQ(d.notas.first().notaFiscal, QStringLiteral("00009006"));
    EXPECT_EQ(d.historico, QStringList{QStringLiteral("NUMERO 2000 NAO EXISTE NA AVENIDA; CLIENTE AVISADO POR TELEFONE")});
    // another occurrence: nothing
    ASSERT_TRUE(janela.Abre(QStringLiteral("01"), QStringLiteral("999")));
    EXPECT_TRUE(janela.ClientDataSet_ConhecOcorrencia->isEmpty());
}

} // namespace
