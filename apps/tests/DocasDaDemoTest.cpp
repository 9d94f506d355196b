// The warehouse's dock road on a fresh demo, through the menu's screens: the agenda opening on
// the demo's first day, a week for the branch's two docks, one day of it, and two batch labels
// printed to the file the workstation's Host.Ini leaves by default.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/CaminhoNaDemo.h"
#include "loads/docks/Agenda.h"
#include "loads/docks/ImpressaoEtiquetas.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

class DocasDaDemo : public test::CaminhoNaDemo {
protected:
    DocasDaDemo() : CaminhoNaDemo(QDateTime(QDate(2026, 12, 10), QTime(9, 30))) {}
    QWidget *abre(const char *id, const char *form)
    {
        shell::LinhaDoMenu linha;
        linha.Id = QLatin1String(id);
        linha.Form = QLatin1String(form);
        QWidget *w = despacho->despacha(linha);
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            QApplication::processEvents();
        }
        return w;
    }

};

} // namespace

TEST_F(DocasDaDemo, aWeekOfSlotsOnBothDocksOneDayOfItAndTwoBatchLabels)
{
    area->resize(1366, 700);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    // both menu rows are the demo's
    EXPECT_EQ(texto(QStringLiteral("Select Form from Menu where Id='2760'")), QStringLiteral("Form_Agenda"));
    EXPECT_EQ(texto(QStringLiteral("Select Form from Menu where Id='2761'")), QStringLiteral("Form_ImpressaoEtiquetas"));

    // 1. the agenda opens on this month, whose first demo day has its slots on both docks
    auto *agenda = qobject_cast<loads::docas::TForm_Agenda *>(abre("2760", "Form_Agenda"));
    ASSERT_NE(agenda, nullptr) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(agenda->diasDoMes().size(), 1);
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from Agenda where Filial='01'")), QStringLiteral("42"));
    // "Nova Agenda" for both docks, Monday to Friday
    mensagens.clear();
    bool dialogo = false;
    ui::setModalRunner([&](QDialog &d) {
        auto *nova = qobject_cast<loads::docas::TForm_Agenda_Nova *>(&d);
        if (!nova)
            return int(QDialog::Rejected);
        dialogo = true;
        for (int i = 0; i < nova->CheckListBox_Docas->count(); ++i)
            nova->CheckListBox_Docas->item(i)->setCheckState(Qt::Checked);
        nova->DateTimePicker_DataInicial->setDate(QDate(2030, 12, 16));
        nova->DateTimePicker_DataFinal->setDate(QDate(2030, 12, 20));
        mensagens.answerYes();
        nova->Button_CriarAgenda->click();
        return nova->result();
    });
    agenda->ToolButton_NovaAgenda->click();
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Agenda Criada com sucesso!"))) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from Agenda where Filial='01'")), QStringLiteral("252"));
    // that month: the calendar spans the week
    agenda->mostraMes(12, 2030);
    EXPECT_EQ(agenda->rmCalendar->minimumDate(), QDate(2030, 12, 16));
    EXPECT_EQ(agenda->rmCalendar->maximumDate(), QDate(2030, 12, 20));

    // 2. Wednesday: 21 hours on two docks
    agenda->abreDia(QDate(2030, 12, 18));
    int itens = 0;
    for (int r = 0; r < agenda->rmDayView->rowCount(); ++r)
        for (int k = 0; k < agenda->rmDayView->columnCount(); ++k)
            itens += agenda->rmDayView->item(r, k) ? 1 : 0;
    EXPECT_EQ(itens, 42);
    EXPECT_EQ(agenda->windowTitle(), QString::fromUtf8("Agenda para: 18/12/2030"));

    // 3. two labels to the default file of the installation folder
    auto *etiquetas = qobject_cast<loads::docas::TForm_ImpressaoEtiquetas *>(abre("2761", "Form_ImpressaoEtiquetas"));
    ASSERT_NE(etiquetas, nullptr);
    etiquetas->Edit_Quantidade->setValue(2);
    mensagens.clear();
    mensagens.answerYes();
    etiquetas->Button_GerarEtiquetas->click();
    EXPECT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QFile escrito(QDir(home.path()).filePath(QStringLiteral("EtiquetasDeLote.prn")));
    QFile esperado(QDir(test::sourceDir()).filePath(QStringLiteral("loads/docks/tests/golden/duas-etiquetas-01.prn")));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), esperado.readAll());
}
