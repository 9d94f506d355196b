// The accounting system's import files on a fresh demo database, with no register touched: from
// their menu rows a clerk writes the layout-82 file, whose "Erros" name the client of a city
// without IBGE code and whose two clients without a code get theirs in the register (a second
// run gives none), and the layout-36 file at its fixed widths.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "exports/fortes/ContabilFortes.h"
#include "platform/os/InstallFolder.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int semCodigo(test::ServerFixture &f)
{
    return f.connection()
        ->scalar(QStringLiteral("Select Count(*) from CLIENTE where Cnpj like '61.205.%' and Coalesce(CodigoDoCliente, '')=''"))
        .toInt();
}

} // namespace

TEST(ContabilidadeDaDemo, aClerkWritesTheAccountingFilesOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    auto db = f.connection();
    // the month of bills the demo seeded for the files
    const auto periodo = db->query(QStringLiteral("Select Min(DataDeEmissao), Max(DataDeEmissao) from CONHECIMENTO where "
                                                  "Conhecimento like '002050%'"));
    const QDate de = periodo.rows.value(0).value(0).toDateTime().date(), ate = periodo.rows.value(0).value(1).toDateTime().date();
    ASSERT_TRUE(de.isValid());
    EXPECT_EQ(semCodigo(f), 2);

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *t = qobject_cast<exports::fortes::TForm_ContabilFortes70 *>(abrePeloMenu(despacho, f, "Form_ContabilFortes70"));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01-")));
    t->DateTimePicker_Inicio->setDate(de);
    t->DateTimePicker_Fim->setDate(ate);
    const QString arquivo = *os::installationPath(t->edit("Edit_Saidas")->text());
    t->Gerar->click();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_TRUE(sink.messages.last().text.contains(QStringLiteral("foram Gerados com Sucesso..."))) << sink.messages.last().text.toStdString();
    EXPECT_TRUE(t->Memo_Erro->toPlainText().contains(QString::fromUtf8("DISTRITO DEMONSTRACAO-MS com código de IBGE inválido")));
    EXPECT_EQ(t->PageControl_Central->currentIndex(), 1);
    // the two clients without a code got theirs in the register
    EXPECT_EQ(semCodigo(f), 0);
    const QByteArray bytes = conteudo(arquivo);
    ASSERT_FALSE(bytes.isEmpty()) << arquivo.toStdString();
    EXPECT_TRUE(bytes.startsWith("CAB|82|Carrovelox 3.0|"));
    // printed and cancelled bills of the series; the one awaiting print is not in the file
    EXPECT_TRUE(bytes.contains("|205001|205001|"));
    EXPECT_FALSE(bytes.contains("|205006|205006|"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // a done toolbar screen: generate and inputs stay disabled, "&Fechar" enabled
    EXPECT_FALSE(t->Gerar->isEnabled());
    EXPECT_TRUE(t->dxBarButton_Fechar->isEnabled());
    t->close();

    // a second run gives no code
    const QString codigos = db->scalar(QStringLiteral("Select Max(CodigoDoCliente) from CLIENTE")).toString();
    auto *t2 = qobject_cast<exports::fortes::TForm_ContabilFortes70 *>(abrePeloMenu(despacho, f, "Form_ContabilFortes70"));
    ASSERT_NE(t2, nullptr);
    ASSERT_TRUE(t2->Gerar->isEnabled());
    t2->DateTimePicker_Inicio->setDate(de);
    t2->DateTimePicker_Fim->setDate(ate);
    t2->Gerar->click();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Max(CodigoDoCliente) from CLIENTE")).toString(), codigos);
    t2->close();

    // the layout-36 file, in the installation's "Carrovelox" folder it creates
    auto *t36 = qobject_cast<exports::fortes::TForm_ContabilFortes *>(abrePeloMenu(despacho, f, "Form_ContabilFortes"));
    ASSERT_NE(t36, nullptr);
    EXPECT_EQ(t36->ComboBox_Filial->currentIndex(), -1);
    t36->ComboBox_Filial->setCurrentIndex(0);
    t36->DateTimePicker_Inicio->setDate(de);
    t36->DateTimePicker_Fim->setDate(ate);
    t36->Gerar->click();
    const QByteArray b36 = conteudo(*os::installationPath(QStringLiteral("C:\\Carrovelox\\SAIDA.TXT")));
    ASSERT_FALSE(b36.isEmpty()) << sink.texts().join(u'\n').toStdString();
    const QList<QByteArray> linhas = b36.split('\n');
    const QHash<QByteArray, int> larguras{{"CAB", 158}, {"PAR", 336}, {"CTC", 511}, {"NCT", 83}, {"TRA", 13}};
    int vistas = 0;
    for (const QByteArray &l : linhas) {
        if (l.isEmpty())
            continue;
        ++vistas;
        ASSERT_TRUE(l.endsWith('\r'));
        // Windows-1252: the header's "Ç" and "É" are one byte each
        EXPECT_EQ(int(l.size()) - 1, larguras.value(l.left(3))) << l.left(20).toStdString();
    }
    EXPECT_GT(vistas, 8);
    EXPECT_TRUE(QDir(*os::installationPath(QStringLiteral("C:\\Carrovelox\\"))).exists());
    t36->close();

    // on the JLM installation the header needs the firm's code, which the demo's installation data
    // leaves empty: the run stops before writing, naming the key
    c.NomeFantasia = QStringLiteral("JLM");
    sink.clear();
    auto *jlm = qobject_cast<exports::fortes::TForm_ContabilFortes70 *>(abrePeloMenu(despacho, f, "Form_ContabilFortes70"));
    ASSERT_NE(jlm, nullptr);
    ASSERT_TRUE(jlm->Gerar->isEnabled());
    jlm->edit("Edit_Saidas")->setText(QStringLiteral("C:\\Carrovelox 3.0\\JLM.FS"));
    jlm->DateTimePicker_Inicio->setDate(de);
    jlm->DateTimePicker_Fim->setDate(ate);
    jlm->Gerar->click();
    EXPECT_TRUE(sink.texts().join(u'\n').contains(QStringLiteral("Fortes.CodigoDaEmpresaJLM"))) << sink.texts().join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(*os::installationPath(QStringLiteral("C:\\Carrovelox 3.0\\JLM.FS"))));
    EXPECT_TRUE(jlm->Gerar->isEnabled());
    jlm->close();
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
}
