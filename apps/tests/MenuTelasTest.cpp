#include "appserver/db/Database.h"
#include "billing/BoletoEmPdf.h"
#include "freight/telas/Telas.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Telas.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"
#include "shell/Padrao.h"
#include "shell/PaginaWeb.h"
#include "apps/tests/SessaoDoDemo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHash>

#include <gtest/gtest.h>

using namespace cv;

// Every row of the demo menu as the main program dispatches it: a row whose screen is built
// opens on the demo database without a message; any other answers that it is not configured.
TEST(MenuTelas, everyDemoMenuRowOpensItsScreenOrSaysItIsNotConfigured)
{
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::No;

    const auto linhas = f.connection()->query(QStringLiteral(
        "Select Id, Parent, DescricaoDoMenu, Comentario, Conta, Form from Menu where Form is not null order by Id"));
    const QString shots = qEnvironmentVariable("CV_SHOTS");
    int abertas = 0;
    for (const auto &r : linhas.rows) {
        const shell::LinhaDoMenu linha{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                       r.value(3).toString(), r.value(4).toString(), r.value(5).toString()};
        const QString nome = linha.Form.trimmed();
        if (nome.isEmpty())
            continue;
        const std::string onde = (linha.Id + u' ' + nome).toStdString();
        const bool construida = ui::isScreenRegistered(u'T' + nome);
        sink.clear();
        QWidget *tela = despacho.despacha(linha);
        QApplication::processEvents();
        if (construida) {
            EXPECT_NE(tela, nullptr) << onde;
            const QStringList textos = sink.texts();
            // a screen opened from other screens with a key has none from the menu: its one
            // message says so, as its users know it
            static const QHash<QString, QStringList> semChave{
                {QStringLiteral("Form_ConsultaNFEntrada"), {QStringLiteral("Não foi possível localizar o detalhamento da nota fiscal para consulta.")}}};
            EXPECT_EQ(textos, semChave.value(nome)) << onde << ": " << textos.join(u'|').toStdString();
            ++abertas;
            if (tela && !shots.isEmpty())
                (tela->window() == tela ? tela : area.viewport())->grab().save(shots + u'/' + linha.Id + u'_' + nome + ".png");
        } else if (tela == nullptr) {
            // the main program's own windows (a few names in the dispatch table) open elsewhere
            ASSERT_EQ(sink.messages.size(), 1) << onde;
            EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(shell::kMensagemNaoConfigurado)) << onde;
        }
        for (QMdiSubWindow *w : area.subWindowList())
            w->close();
        area.closeAllSubWindows();
        QApplication::processEvents();
    }
    // the registers and freight screens are most of what is built: well over a hundred rows
    // the registers, freight and shell screens of the demo menu: a floor, so a group whose
    // registration is lost shows here
    EXPECT_GE(abertas, 70);
    // once every row of the demo menu is built, a row of a screen that is not answers as the
    // main program's own windows do
    sink.clear();
    EXPECT_EQ(despacho.despacha({QStringLiteral("9999"), QStringLiteral("0000"), QStringLiteral("Tela sem programa"), QString(), QString(),
                                 QStringLiteral("Form_TelaQueNaoFoiConstruida")}),
              nullptr);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(shell::kMensagemNaoConfigurado));
}

// The main program hands the invoice e-mail collection's boleto: on a fresh demo the demo
// invoice's duplicata comes out as a PDF of its bank's boleto.
TEST(MenuTelas, theInvoiceEmailGetsTheDemoInvoicesBoletoAsAPdf)
{
    test::ServerFixture f;
    test::abreSessaoDoDemo(f);
    ASSERT_TRUE(billing::temBoletoEmPdf());
    const data::DataPacket d = f.connection()->query(QStringLiteral(
        "Select D.Empresa, D.SerieDaFatura, D.Fatura, D.Ordem from CONTARECEBERDUPLICATA D Order by D.Fatura, D.Ordem LIMIT 1"));
    ASSERT_EQ(d.rows.size(), 1) << "the demo invoice";
    const auto campo = [&](int i) { return d.rows[0].value(i).toString().trimmed(); };
    const QString arquivo = billing::GeraBoletoEmPdf(campo(0), campo(1), campo(2), campo(3), QString());
    ASSERT_FALSE(arquivo.isEmpty());
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QString texto = test::textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("237-2"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(campo(2))) << "the invoice's number";
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty())
        QFile::copy(arquivo, shots + QStringLiteral("/boleto-do-demo.pdf"));
}
