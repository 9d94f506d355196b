// The EDI export on a fresh demo, on both engines, from its menu row: the clerk writes the demo
// shipper's CONEMB 3.1 of the month (its bills marked sent, the counter advanced), its CONEMB 4.0
// again with the resend box (the bill made of the shipper's NOTFIS carrying the file's loading
// list, its consignee from the register), then "Executar Todos Clientes" on "Ocoren 3.0A" writes
// the shipper's occurrence file into the installation's EDI folder and sums up what it did.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "edi/export/EdiExportar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

constexpr char kEmbarcador[] = "77.889.900/0001-66";

QStringList linhasDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

}  // namespace

TEST(EdiDaDemo, aClerkWritesTheShippersConembFilesAndTheBatchItsOccurrences)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvedidemo_"};
    test::ServerFixture f(banco.opcoes);
    // the demo seeds its EDI bills in the month it starts in
    const QDate hoje = QDate::currentDate();
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(hoje, QTime(18, 0)));
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    auto db = f.connection();
    const data::Params doEmbarcador{data::Param{QStringLiteral("C"), QLatin1String(kEmbarcador)}};
    const auto contador = [&] {
        return db->scalar(QStringLiteral("Select Conemb from OCORRENCIACLIENTE where Cnpj=:C"), doEmbarcador).toString().trimmed();
    };
    const QString aEnviar = QStringLiteral("Select Count(*) from CONHECIMENTO where CnpjRemetente=:C and RegistroTransferido='NAO'");
    const int bills = db->scalar(aEnviar, doEmbarcador).toInt();
    ASSERT_GE(bills, 4) << "the demo's CONEMB bills";
    ASSERT_EQ(contador(), QStringLiteral("0"));

    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
    QString escolhido;
    ui::ScopedModalRunner salvar([&](QDialog &d) {
        static_cast<QFileDialog &>(d).selectFile(escolhido);
        return int(QDialog::Accepted);
    });
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *t = qobject_cast<edi::TForm_EdiExportar *>(test::abrePeloMenu(despacho, f, "Form_EdiExportar"));
    ASSERT_NE(t, nullptr);
    data::ClientDataSet &clientes = *t->ClientDataSet_Cliente;
    for (clientes.first(); !clientes.eof(); clientes.next())
        if (clientes.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() == QLatin1String(kEmbarcador))
            break;
    ASSERT_FALSE(clientes.eof());
    const auto pagina = [&](const char *nome) { t->PageControl->setCurrentWidget(t->PageControl->findChild<QWidget *>(QLatin1String(nome))); };

    // CONEMB 3.1 of the month
    pagina("TabSheet_Conemb31");
    t->DateEdit_DataIni31->setDate(QDate(hoje.year(), hoje.month(), 1));
    t->DateEdit_DataFim31->setDate(hoje);
    escolhido = dir.filePath(QStringLiteral("CONEMB31"));
    t->BitBtn_Conemb31->click();
    ASSERT_EQ(sink.texts(), QStringList{QStringLiteral("CONEMB 3.1 gerado! (") + QDir::toNativeSeparators(escolhido + QStringLiteral(".TXT")) + u')'});
    const QStringList c31 = linhasDoArquivo(escolhido + QStringLiteral(".TXT"));
    EXPECT_EQ(c31.filter(QRegularExpression(QStringLiteral("^322"))).size(), bills);
    EXPECT_EQ(db->scalar(aEnviar, doEmbarcador).toInt(), 0) << "every bill of the file marked sent";
    EXPECT_EQ(contador(), QStringLiteral("00001"));

    // CONEMB 4.0 of the same bills, sent again
    pagina("TabSheet_Conemb40");
    t->DateEdit_IniConemb40->setDate(QDate(hoje.year(), hoje.month(), 1));
    t->DateEdit_FimConemb40->setDate(hoje);
    t->CheckBox_ReenviarDocumentos->setChecked(true);
    escolhido = dir.filePath(QStringLiteral("CONEMB40"));
    sink.clear();
    t->BitBtn_Conemb40->click();
    ASSERT_EQ(sink.texts(), QStringList{QStringLiteral("CONEMB 4.0 gerado! (") + QDir::toNativeSeparators(escolhido + QStringLiteral(".TXT")) + u')'});
    const QStringList c40 = linhasDoArquivo(escolhido + QStringLiteral(".TXT"));
    ASSERT_EQ(c40.size(), 3 + 4 * bills + 1);
    const int i9420 = int(c40.indexOf(QRegularExpression(QStringLiteral("422.{15}000000009420.*"))));
    ASSERT_GT(i9420, 0);
    EXPECT_EQ(c40[i9420 + 1].mid(3, 52), QStringLiteral("1  00012001ROM0001        1  00012002ROM0001        "))
        << "the loading list of the shipper's NOTFIS";
    EXPECT_EQ(c40[i9420 + 2].mid(3, 54), QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO S/A").leftJustified(40, u' ') + QStringLiteral("45789123000191"));
    EXPECT_EQ(c40.last().left(7), QStringLiteral("429%1").arg(bills, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(contador(), QStringLiteral("00002"));
    t->CheckBox_ReenviarDocumentos->setChecked(false);

    // every client's OCOREN 3.0A into its folder, the shipper's into the installation's EDI folder
    pagina("TabSheet_Ocoren");
    const QDir edi(os::installSubFolder(QStringLiteral("EDI")));
    const QStringList antes = edi.entryList({QStringLiteral("FDRLOCO*")}, QDir::Files);
    sink.clear();
    sink.answerYes();
    t->Button_ExecutarTodos->click();
    const QStringList novos = edi.entryList({QStringLiteral("FDRLOCO*")}, QDir::Files);
    ASSERT_EQ(novos.size(), antes.size() + 1) << sink.texts().join(u'\n').toStdString();
    ASSERT_FALSE(sink.messages.empty());
    const QString resumo = sink.messages.back().text;
    EXPECT_TRUE(resumo.startsWith(QString::fromUtf8("Execução em lote concluída."))) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(QLatin1String(kEmbarcador) + QStringLiteral(": OCOREN 3.0A gerado! ("))) << resumo.toStdString();
    const QStringList oco = linhasDoArquivo(edi.filePath(novos.last()));
    EXPECT_FALSE(oco.filter(QRegularExpression(QStringLiteral("^342"))).isEmpty()) << "the demo's delivered bills reported";
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTOOCORRENCIAEDI where Cnpj=:C and Transferido='N'"), doEmbarcador).toInt(), 0);
    t->close();
}
