// The product and packaging registers and the courtesy-freight screen on the in-process server:
// upper-case descriptions, server-given codes, the delete questions and the system's product,
// and the confirmed batch with its messages.
#include "appserver/db/Database.h"
#include "billoflading/ConhecimentoProduto.h"
#include "billoflading/FreteCortesia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Records every message and answers questions from a queue (Yes when it runs out).
class MensagensEmLote : public ui::MessageSink {
public:
    MensagensEmLote() { ui::setMessageSink(this); }
    ~MensagensEmLote() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        if (m.buttons == ui::MessageButtons::YesNo) {
            ++perguntas;
            const bool sim = respostas.isEmpty() ? true : respostas.takeFirst();
            return sim ? ui::MessageResult::Yes : ui::MessageResult::No;
        }
        return ui::MessageResult::Ok;
    }
    QStringList textos;
    QList<bool> respostas;
    int perguntas = 0;
};

class TelasEmLote : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        db->exec(QStringLiteral("DELETE FROM ConhecimentoProduto WHERE CodigoDoProduto<>'00000'"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoEmbalagem"));
    }
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }

    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    MensagensEmLote sink;
};

TEST_F(TelasEmLote, productRegisterStoresUpperCaseWithServerCodesAndKeepsTheSystemProduct)
{
    auto *tela = new TForm_ConhecimentoProduto(&f.broker(remote::identity::OperacionalCadastro));
    QPointer<QWidget> guarda(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Produtos"));
    data::ClientDataSet *ds = tela->ClientDataSet_Catalogo;
    ASSERT_TRUE(ds->active());
    EXPECT_EQ(tela->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Codigo"));

    tela->novo();
    ds->fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("pecas automotivas"));
    tela->confirmar();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Descricao FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")).toString(),
              QStringLiteral("PECAS AUTOMOTIVAS"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed(), QStringLiteral("00001"));

    // No keeps the row; Yes deletes it with the product's own question
    sink.respostas = {false};
    tela->deletar();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja deletar o produto PECAS AUTOMOTIVAS?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")), 1);
    tela->deletar();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00001'")), 0);

    // the system's product: refused without a question, its pending edit undone
    ASSERT_TRUE(ds->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("00000")));
    ds->edit();
    ds->fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("OUTRA"));
    const int perguntas = sink.perguntas;
    tela->deletar();
    EXPECT_EQ(sink.perguntas, perguntas);
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Este Produto foi Cadastrado pelo Sistema e não pode ser Excluido.."));
    EXPECT_FALSE(ds->isEditing());
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Descricao"))->asString().trimmed(), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoProduto WHERE CodigoDoProduto='00000'")), 1);
    tela->close();
}

TEST_F(TelasEmLote, packagingRegisterProtectsNoCode)
{
    db->exec(QStringLiteral("INSERT INTO ConhecimentoEmbalagem (CodigoDaEmbalagem, Descricao) VALUES ('00000', 'CAIXA')"));
    auto *tela = new TForm_ConhecimentoEmbalagem(&f.broker(remote::identity::OperacionalCadastro));
    QPointer<QWidget> guarda(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Embalagens"));
    ASSERT_TRUE(tela->ClientDataSet_Catalogo->locate(QStringLiteral("CodigoDaEmbalagem"), QStringLiteral("00000")));
    tela->deletar();
    EXPECT_EQ(sink.textos.last(), QStringLiteral("Deseja deletar a embalagem CAIXA?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoEmbalagem")), 0);
    tela->close();
}

TEST_F(TelasEmLote, courtesyFreightRunsOnlyWhenConfirmed)
{
    auto *tela = new TForm_FreteCortesia(&f.broker(remote::identity::Faturamento));
    QPointer<QWidget> guarda(tela);
    EXPECT_EQ(tela->Memo1->toPlainText().split(u'\n').size(), 4);
    EXPECT_TRUE(tela->Memo1->isReadOnly());

    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES ('01', "
                            "'000000000001', '01', '01', '02', 'UNI', '1', 'DOCUMENTO IMPRESSO', 0.05)"));
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES "
                            "('01', '000000000001', '001')"));
    const auto bloqueio = [&] {
        return db->scalar(QStringLiteral("SELECT CodigoDeBloqueio FROM ConhecimentoAFaturar WHERE Controle='000000000001'"))
            .toString()
            .trimmed();
    };

    sink.respostas = {false};
    tela->BitBtn_Alterar->click();
    EXPECT_EQ(sink.textos, QStringList{QString::fromUtf8("Confirma este Lançamentoo?")});
    EXPECT_EQ(bloqueio(), QStringLiteral("001")) << "No calls nothing";

    tela->BitBtn_Alterar->click();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Lançamento Conluído com Sucesso..."));
    EXPECT_EQ(bloqueio(), QStringLiteral("010"));
    tela->BitBtn_Alterar->click();
    EXPECT_EQ(sink.textos.last(), QString::fromUtf8("Lançamento Conluído com Sucesso...")) << "runs again at once";
    tela->close();
}

} // namespace
