// The release screen on the in-process server with the demo database: padding, the contract
// refused before the list is shown, the two refusals with their spelling, and the release.
#include "appserver/db/Database.h"
#include "delivery/lists/RelacaoDeEntregaLiberar.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Drives the release screen and checks both what it displays and what ends up in the table. SetUp
// replaces the stored lists with three: one printed, one waiting, one printed with a contract. A
// test types a number and runs the exit handler, which pads it, looks the list up and enables or
// disables the button. The click asks for confirmation, so the answer has to be set on the message
// sink before it. Messages accumulate there until cleared.
class RelacaoDeEntregaLiberar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Session values are filled before a screen is built, because the screen takes its branch
        // field from them.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        db->exec(QStringLiteral("DELETE FROM RelacaoDeEntrega"));
        // Each row holds number, state and contract branch. A null pointer becomes an empty
        // QVariant, so 45 and 46 have no contract, while 47 gets "01" in both contract columns
        // through the shared :F.
        const char *listas[][3] = {{"00000045", "DOCUMENTO IMPRESSO", nullptr},
                                   {"00000046", "AGUARDANDO IMPRESSAO", nullptr},
                                   {"00000047", "DOCUMENTO IMPRESSO", "01"}};
        for (const auto &l : listas)
            db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Situacao, "
                                    "FilialContrato, ControleContrato) VALUES ('01', 'REC', :N, :E, 'ABC-1234', :S, :F, :F)"),
                     {data::Param{QStringLiteral("N"), QLatin1String(l[0])},
                      data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
                      data::Param{QStringLiteral("S"), QLatin1String(l[1])},
                      data::Param{QStringLiteral("F"), l[2] ? QVariant(QLatin1String(l[2])) : QVariant()}});
    }
    std::unique_ptr<TForm_RelacaoDeEntregaLiberar> tela()
    {
        auto t = std::make_unique<TForm_RelacaoDeEntregaLiberar>(operacional);
        // The unique_ptr owns the window; if closing deleted it too, it would be freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    static void digita(TForm_RelacaoDeEntregaLiberar &t, const char *numero)
    {
        // Setting the text moves no focus, so the exit handler that pads and searches is called by
        // hand.
        t.Edit_RE->setText(QLatin1String(numero));
        t.Edit_REExit();
    }
    QString situacao(const char *numero)
    {
        // Reads the table directly, so a test sees what was stored and not what the screen
        // believes.
        return db->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"),
                          {data::Param{QStringLiteral("N"), QLatin1String(numero)}})
            .toString()
            .trimmed();
    }

    // Declared before the connection and the broker pointer taken from it, and so destroyed after
    // them.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
};

TEST_F(RelacaoDeEntregaLiberar, numeroComZerosEListaImpressaLiberada)
{
    auto t = tela();
    EXPECT_EQ(t->Edit_Filial->text(), QStringLiteral("01"));
    EXPECT_EQ(t->Edit_Serie->text(), QStringLiteral("REC"));
    // Nothing has been looked up yet, so there is nothing to release.
    EXPECT_FALSE(t->dxBarButton_Liberar->isEnabled());
    digita(*t, "45");
    EXPECT_EQ(t->Edit_RE->text(), QStringLiteral("00000045"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(t->Edit_REO->text(), QStringLiteral("00000045"));
    EXPECT_EQ(t->Edit_Emissao->text(), QStringLiteral("17/12/2026"));
    EXPECT_EQ(t->Edit_Placa->text(), QStringLiteral("ABC-1234"));
    EXPECT_EQ(t->Edit_Situacao->text(), QStringLiteral("DOCUMENTO IMPRESSO"));
    ASSERT_TRUE(t->dxBarButton_Liberar->isEnabled());

    // No: nothing released, the found list cleared
    mensagens.answerNo();
    t->dxBarButton_Liberar->click();
    // Answering No leaves the row alone but empties the found list, which is why the number is
    // typed again below.
    EXPECT_EQ(situacao("00000045"), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_TRUE(t->Edit_REO->text().isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Confirma Liberação desta Relação de Entrega")});

    // Without this the first question would still be in the list and the later comparison would
    // find three texts.
    mensagens.clear();
    digita(*t, "45");
    mensagens.answerYes();
    t->dxBarButton_Liberar->click();
    EXPECT_EQ(situacao("00000045"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(t->Edit_Situacao->text(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(mensagens.texts(), QStringList({QString::fromUtf8("Confirma Liberação desta Relação de Entrega"),
                                              QString::fromUtf8("Relação de Entrega Liberada com Sucesso...!")}));
    // The released list is now waiting, so the button closes and a second release cannot start.
    EXPECT_FALSE(t->dxBarButton_Liberar->isEnabled());
}

TEST_F(RelacaoDeEntregaLiberar, recusasAntesDaLiberacao)
{
    // Only 46 is displayed despite its refusal; mostrada records that difference. The others are
    // turned away before the found fields are filled.
    const struct {
        const char *numero, *mensagem;
        bool mostrada;
    } casos[] = {
        {"47", "Relação de Entrega já possui Contrato de Frete!\nPara alterar o Motorista, favor cancelar o Contrato,\n"
               "alterar e Fazer um novo Contrato", false},
        {"46", "Impossível...Relação de Entrega já Liberada!", true},
        {"99", "Relação de Entrega não Cadastrtada!", false},
        {"4X", "Digite apenas Números para este Campo", false},
    };
    auto t = tela();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        mensagens.clear();
        // List 46 leaves its number in this field; uncleared, it could make the next case, 99,
        // look as if it had been found.
        t->Edit_REO->clear();
        digita(*t, c.numero);
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_FALSE(t->dxBarButton_Liberar->isEnabled());
        EXPECT_EQ(t->Edit_REO->text().isEmpty(), !c.mostrada);
    }
    EXPECT_EQ(situacao("00000047"), QStringLiteral("DOCUMENTO IMPRESSO"));
}

TEST_F(RelacaoDeEntregaLiberar, recusaDoServidorMostraOMotivo)
{
    auto t = tela();
    digita(*t, "45");
    // The button reflects the row as read at look-up; the contract is added only afterwards, so
    // the release itself must notice it.
    ASSERT_TRUE(t->dxBarButton_Liberar->isEnabled());
    // a contract made on another workstation after the list was shown
    db->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET FilialContrato='01' WHERE RelacaoDeEntrega='00000045'"));
    mensagens.answerYes();
    t->dxBarButton_Liberar->click();
    // Index 0 is the question, index 1 the refusal. value() gives an empty string if no second
    // message came, so the check fails without reading out of range.
    EXPECT_EQ(mensagens.texts().value(1), QString::fromUtf8("Relação de Entrega já possui Contrato de Frete!"));
    EXPECT_EQ(situacao("00000045"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // A refused release also empties the found list, so the user has to look it up again and sees
    // its current data.
    EXPECT_TRUE(t->Edit_Situacao->text().isEmpty());
}

} // namespace
