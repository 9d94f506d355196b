// The cargo insurers' declarations on a fresh demo, from their menu rows: SulAmérica's file of
// branch 01's insured trip, named with the browse button, leaves out the invoice above the limit;
// Allianz writes the trip's bills once each; Porto Seguro (Novo) names its file by the branch's
// CNPJ, its site link hidden while the installation has none.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "exports/insurers/Seguradoras.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QStringList linhasDoSeguro(const QString &caminho)
{
    QFile a(caminho);
    if (!a.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

}  // namespace

TEST(SeguradorasDaDemo, aClerkDeclaresTheInsuredTripOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    const QDate dia = f.connection()->scalar(QStringLiteral("Select Emissao from VIAGEM where Filial='01' and NumeroDaViagem='00007601'")).toDateTime().date();
    ASSERT_TRUE(dia.isValid());
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *sul = qobject_cast<exports::seguradoras::TForm_SeguroSulamerica *>(test::abrePeloMenu(despacho, f, "Form_SeguroSulamerica"));
    ASSERT_NE(sul, nullptr);
    sul->ComboBox_Filial->setCurrentIndex(sul->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    sul->DateTimePicker_Inicio->setDate(dia);
    {
        ui::ScopedModalRunner escolhe([&](QDialog &d) {
            static_cast<QFileDialog &>(d).selectFile(home.path() + QStringLiteral("/SULAMERICA"));
            return int(QDialog::Accepted);
        });
        sul->browse("Edit_Arquivo");
    }
    ASSERT_TRUE(sul->edit("Edit_Arquivo")->text().endsWith(QStringLiteral("SULAMERICA.TXT"))) << sul->edit("Edit_Arquivo")->text().toStdString();
    sul->Gerar->click();
    const QStringList l = linhasDoSeguro(sul->caminho("Edit_Arquivo"));
    ASSERT_GT(l.size(), 8) << sink.texts().join(u'\n').toStdString();
    const QString todas = l.join(u'\n');
    EXPECT_TRUE(todas.contains(QStringLiteral("\n00760101  "))) << todas.toStdString();
    EXPECT_FALSE(todas.contains(QStringLiteral("00760102"))) << "150000 is above the limit";
    EXPECT_TRUE(todas.contains(QStringLiteral("\n00760201  "))) << "100000 equals it";
    EXPECT_FALSE(todas.contains(QStringLiteral("00760301"))) << "a sender without its own insurance";
    EXPECT_TRUE(l.last().startsWith(u'-'));
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), QStringLiteral("Arquivo Gerado com Sucesso!"));
    sul->close();

    auto *allianz = qobject_cast<exports::seguradoras::TForm_SeguroAllianz *>(test::abrePeloMenu(despacho, f, "Form_SeguroAllianz"));
    ASSERT_NE(allianz, nullptr);
    allianz->DateTimePicker_Inicio->setDate(dia);
    allianz->DateTimePicker_Fim->setDate(dia);
    allianz->Gerar->click();
    const QStringList a = linhasDoSeguro(allianz->caminho("Edit_Arquivo"));
    for (const char *n : {"UNI  00007601", "UNI  00007602", "UNI  00007603"})
        EXPECT_EQ(a.filter(QLatin1String(n)).size(), 1) << n;
    allianz->close();

    auto *porto = qobject_cast<exports::seguradoras::TForm_PortoSeguroNovo *>(test::abrePeloMenu(despacho, f, "Form_PortoSeguroNovo"));
    ASSERT_NE(porto, nullptr);
    EXPECT_FALSE(porto->LinkLabel_Site->isVisible());
    porto->DateTimePicker_Inicio->setDate(dia);
    porto->DateTimePicker_Fim->setDate(dia);
    porto->ComboBox_Filial->setCurrentIndex(porto->ComboBox_Filial->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    porto->Gerar->click();
    EXPECT_TRUE(porto->edit("Edit_Arquivo")->text().startsWith(QStringLiteral("C:\\CARROVELOX 3.0\\PORTOSEGURO_")));
    EXPECT_EQ(linhasDoSeguro(porto->caminho("Edit_Arquivo")).filter(QRegularExpression(QStringLiteral("^A.*0000760[123]"))).size(), 3)
        << sink.texts().join(u'\n').toStdString();
    porto->close();
}
