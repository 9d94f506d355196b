// The report screens' frame offscreen: the bar's buttons (the inert ones named and disabled),
// "Imprimir" running the screen's selection, its empty-result message, F1 doing nothing, Escape
// closing and freeing the screen.
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/MolduraDosRelatorios.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// This screen replaces Imprimir() itself, so a click on the print button can be counted without
// any pages being built. TelaDePaginas below leaves Imprimir() to the frame and supplies the pages
// instead.
class TelaDeTeste : public shell::TelaDeRelatorio {
public:
    // The list in the last argument names the inert buttons: "Ajuda" becomes a disabled
    // BitBtn_Ajuda, while Preview, which is not listed, gets no button.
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
    // The QPointer turns null when the screen is destroyed, which is how the test sees that
    // closing also frees it. Nothing here deletes the screen by hand.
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
    // An ASSERT, because last() below needs at least one message in the list.
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Nada encontrado"));
    // F1 has to be tried before Escape, while there is still a screen to receive it.
    QTest::keyClick(tela.data(), Qt::Key_F1);
    EXPECT_TRUE(tela->isVisible());
    QTest::keyClick(tela.data(), Qt::Key_Escape);
    // Deletion on close is deferred to the event loop, and none is running here, so the pending
    // deletes are delivered by hand before the pointer is checked.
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

// A screen of the payables reports' look: the bar on top, its pages previewed by the frame.
class TelaDePaginas : public shell::TelaDeRelatorio {
public:
    enum Resposta { Paginas, Nada, Falha };
    TelaDePaginas()
        : shell::TelaDeRelatorio(QStringLiteral("Form_Paginas"), QStringLiteral("Páginas"),
                                 shell::BarraDoRelatorio::doTopo(QStringLiteral("&Imprimir"), true, QString::fromUtf8("Imprimir Relatório")))
    {
    }
    Resposta resposta = Paginas;
    // Plays the three outcomes of building a report: a document for the frame to preview, nullopt
    // after reporting the empty result itself, or an exception whose text the frame must show.
    std::optional<print::PageDocument> MontaRelatorio() override
    {
        if (resposta == Falha)
            throw std::runtime_error("Sem conexão");
        if (resposta == Nada) {
            semResultado(QStringLiteral("Nada encontrado"));
            return std::nullopt;
        }
        print::PageDocument doc;
        // Blank pages are enough, since the preview hook in the test looks at the page count
        // alone.
        doc.pages.resize(2);
        return doc;
    }
};

TEST(MolduraDosRelatorios, ABarraNoTopoMostraAsPaginasOuDizPorQueNao)
{
    ui::RecordingMessageSink mensagens;
    QPointer<TelaDePaginas> tela = new TelaDePaginas;
    tela->show();
    // Imprimir, Ajuda and Fechar from the left, above the criteria
    auto *barra = qobject_cast<QHBoxLayout *>(tela->layout()->itemAt(0)->layout());
    ASSERT_NE(barra, nullptr);
    QStringList nomes;
    // A layout item that holds no widget, such as a stretch, is written as "|". The one expected
    // at the end shows that the buttons are packed to the left.
    for (int i = 0; i < barra->count(); ++i)
        nomes << (barra->itemAt(i)->widget() ? barra->itemAt(i)->widget()->objectName() : QStringLiteral("|"));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("ToolButton_Imprimir"), QStringLiteral("ToolButton_Ajuda"),
                                  QStringLiteral("ToolButton_Fechar"), QStringLiteral("|")}));
    EXPECT_EQ(tela->BitBtn_Imprimir->toolTip(), QString::fromUtf8("Imprimir Relatório"));
    ASSERT_NE(tela->BitBtn_Ajuda, nullptr);
    EXPECT_TRUE(tela->BitBtn_Ajuda->isEnabled());
    // In the top bar the object names start with ToolButton_, although the members keep their
    // BitBtn_ names.
    EXPECT_EQ(tela->BitBtn_Fechar->objectName(), QStringLiteral("ToolButton_Fechar"));

    // One entry per preview, holding its page count: {2} is a single preview of two pages, {} is
    // no preview.
    QList<qsizetype> vistas;
    // The hook captures vistas by reference, so it must be put back before this function ends.
    // That is why the checks up to the restore are EXPECTs: a failed ASSERT would return with the
    // hook still installed.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d.pages.size(); });
    const struct {
        TelaDePaginas::Resposta resposta;
        QList<qsizetype> vistas;
        QString mensagem;
    } casos[] = {
        {TelaDePaginas::Paginas, {2}, {}},
        {TelaDePaginas::Nada, {}, QStringLiteral("Nada encontrado")},
        {TelaDePaginas::Falha, {}, QString::fromUtf8("Sem conexão")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.resposta));
        vistas.clear();
        mensagens.messages.clear();
        tela->resposta = c.resposta;
        tela->BitBtn_Imprimir->click();
        EXPECT_EQ(vistas, c.vistas);
        // An empty mensagem in the table means that the case must stay silent.
        EXPECT_EQ(mensagens.messages.size(), c.mensagem.isEmpty() ? 0 : 1);
        if (!c.mensagem.isEmpty() && !mensagens.messages.isEmpty())
            EXPECT_EQ(mensagens.messages.last().text, c.mensagem);
        // Even a failed report leaves the screen open, so one instance can serve the three cases.
        EXPECT_TRUE(tela->isVisible());
    }
    print::setPagePreviewHook(antes);
    tela->BitBtn_Fechar->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

} // namespace
