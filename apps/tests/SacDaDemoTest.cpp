// The customer-service screen on a fresh demo database, opened from its menu row: the invoice
// screens' way in on a bill of the demo's CT-e, bill 9003's delivery-list copy and its mirror
// written as PDF, bill 9005's open DAE paid, and a history line added and read back in its tab.
#include "appserver/db/Database.h"
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/SAC.h"
#include "tests/support/ServerFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString campoDoSac(data::ClientDataSet *d, const char *nome) { return d->fieldByName(QLatin1String(nome))->asString().trimmed(); }

void procuraNoSac(service::TForm_SAC &t, const QString &controle)
{
    t.findChild<QRadioButton *>(QStringLiteral("RzRadioButton_Controle"))->setChecked(true);
    t.findChild<QLineEdit *>(QStringLiteral("RzMaskEdit_Dados"))->setText(controle);
    t.findChild<QPushButton *>(QStringLiteral("RzBitBtn_Enviar"))->click();
}

} // namespace

TEST(SacDaDemo, theDeskFindsTheDemoBillsCopiesThemPaysTheDaeAndAddsAHistoryLine)
{
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(10, 0)));
    ui::RecordingMessageSink sink;
    ui::ScopedModalRunner recusa([](QDialog &) { return int(QDialog::Rejected); });
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *tela = qobject_cast<service::TForm_SAC *>(test::abrePeloMenu(despacho, f, "Form_SAC"));
    ASSERT_NE(tela, nullptr);
    auto db = f.connection();

    // the invoice screens' path: a bill of the demo's invoice by its control number
    const auto faturado = db->query(QStringLiteral("Select Controle from ContaReceberConhecimento Order by Controle"));
    ASSERT_FALSE(faturado.rows.isEmpty());
    procuraNoSac(*tela, faturado.rows[0].value(0).toString().trimmed().right(4));
    ASSERT_FALSE(tela->ClientDataSet_SAC->isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(campoDoSac(tela->ClientDataSet_SAC, "Controle"), faturado.rows[0].value(0).toString().trimmed());
    EXPECT_FALSE(campoDoSac(tela->ClientDataSet_SAC, "Fatura").isEmpty());
    EXPECT_TRUE(tela->RzLabel_LocalFisico->text().startsWith(QStringLiteral("Mercadoria entrou em ")));

    // 9003 is on the printed list 00000002: its copy goes to the list's print routine
    QStringList copias;
    tela->imprimeRE = [&](const QString &fi, const QString &sr, const QString &re, bool, const QString &layout) {
        copias << fi + u' ' + sr + u' ' + re + u' ' + layout;
        return true;
    };
    procuraNoSac(*tela, QStringLiteral("9003"));
    ASSERT_FALSE(tela->RE->isEmpty());
    sink.clear();
    tela->CopiaDaRE(false);
    ASSERT_EQ(copias.size(), 1) << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(copias[0].contains(QStringLiteral("00000002"))) << copias[0].toStdString();
    // the mirror, written as PDF
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("espelho.pdf"));
    tela->mostraEspelho = [&](const print::PageDocument &d) { print::exportPdf(d, pdf); };
    tela->Espelho();
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));

    // 9005's open DAE, paid from the screen
    procuraNoSac(*tela, QStringLiteral("9005"));
    ASSERT_FALSE(tela->DAE->isEmpty());
    tela->DAE->first();
    ASSERT_EQ(campoDoSac(tela->DAE, "Situacao"), QStringLiteral("ABERTO"));
    const QString lancamento = campoDoSac(tela->DAE, "Lancamento");
    sink.clear();
    sink.answerYes();
    tela->Pagar();
    EXPECT_EQ(sink.texts().value(1), QStringLiteral("Pagamento efetuado com sucesso!")) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Situacao from DocArrecadacaoEstadual where Lancamento=:L"), {{QStringLiteral("L"), lancamento}})
                  .toString()
                  .trimmed(),
              QStringLiteral("PAGO"));

    // a history line, found in its tab after a new search
    tela->pedeHistorico = [] { return QStringLiteral("CLIENTE PEDIU O COMPROVANTE DE ENTREGA"); };
    sink.clear();
    tela->IncluirHistorico();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Histórico Incluido com Sucesso...")});
    procuraNoSac(*tela, QStringLiteral("9005"));
    QStringList linhas;
    for (tela->HistoricoNovo->first(); !tela->HistoricoNovo->eof(); tela->HistoricoNovo->next())
        linhas << campoDoSac(tela->HistoricoNovo, "Historico");
    EXPECT_TRUE(linhas.contains(QStringLiteral("CLIENTE PEDIU O COMPROVANTE DE ENTREGA"))) << linhas.join(u'|').toStdString();
}
