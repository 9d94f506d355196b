// The report screens' frame offscreen: the bar's buttons (the inert ones named and disabled),
// "Imprimir" running the screen's selection, its empty-result message, F1 doing nothing, Escape
// closing and freeing the screen.
#include "platform/ui/MessageSink.h"
#include "shell/MolduraDosRelatorios.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;

namespace {

class TelaDeTeste : public shell::TelaDeRelatorio {
public:
    TelaDeTeste() : shell::TelaDeRelatorio(QStringLiteral("Form_Teste"), QStringLiteral("Relatório de Teste"), nullptr, {QStringLiteral("Ajuda")}) {}
    int impressoes = 0;
    void Imprimir() override
    {
        ++impressoes;
        semResultado(QStringLiteral("Nada encontrado"));
    }
};

TEST(MolduraDosRelatorios, ABarraImprimeEEscapeFechaELiberaATela)
{
    ui::RecordingMessageSink mensagens;
    QPointer<TelaDeTeste> tela = new TelaDeTeste;
    tela->show();
    EXPECT_EQ(tela->objectName(), QStringLiteral("Form_Teste"));
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de Teste"));
    auto *ajuda = tela->findChild<QPushButton *>(QStringLiteral("BitBtn_Ajuda"));
    ASSERT_NE(ajuda, nullptr);
    EXPECT_FALSE(ajuda->isEnabled());
    EXPECT_EQ(tela->findChild<QPushButton *>(QStringLiteral("BitBtn_Preview")), nullptr);
    EXPECT_EQ(tela->BitBtn_Fechar->text(), QStringLiteral("&Fechar"));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->impressoes, 1);
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Nada encontrado"));
    QTest::keyClick(tela.data(), Qt::Key_F1);
    EXPECT_TRUE(tela->isVisible());
    QTest::keyClick(tela.data(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

TEST(MolduraDosRelatorios, FecharFechaATela)
{
    QPointer<TelaDeTeste> tela = new TelaDeTeste;
    tela->show();
    tela->BitBtn_Fechar->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

} // namespace
