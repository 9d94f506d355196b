// The dispatcher's load map on a fresh demo, through the menu's screen: the busy truck's driver
// moved to the free list, the demo's load without vehicle linked to his truck and given its
// dock and hour, each change confirmed by the server.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/CaminhoNaDemo.h"
#include "loads/docks/MapaDeCarga.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The lookup lowers the column name first, so callers can write it as in the SQL, "Placa" for the
// key "placa". Trimming drops any padding, and the values then compare equal to plain literals.
QString doMapa(const cv::loads::mapa::LinhaDoMapa &l, const char *c) { return l.value(QString::fromLatin1(c).toLower()).toString().trimmed(); }

class MapaDaDemo : public test::CaminhoNaDemo {
protected:
    // The fixture gets a fixed moment, 10 December 2026 at 9:30, instead of today's date. The
    // loading date given to the load further down, 11 December, is the day after it and has to be
    // kept in step with it.
    MapaDaDemo() : CaminhoNaDemo(QDateTime(QDate(2026, 12, 10), QTime(9, 30))) {}
};

} // namespace

TEST_F(MapaDaDemo, oDespachanteLiberaOMotoristaVinculaACargaEDaADoca)
{
    namespace mp = cv::loads::mapa;
    area->resize(1366, 760);
    area->show();
    despacho = std::make_unique<shell::Despacho>(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    // The menu row below is filled by hand with this same id and form name. This check ties the
    // two to the database, so a change in the demo menu shows here.
    EXPECT_EQ(texto(QStringLiteral("Select Form from Menu where Id='2762'")), QStringLiteral("Form_MapaDeCarga"));
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("2762");
    linha.Form = QStringLiteral("Form_MapaDeCarga");
    auto *mapa = qobject_cast<mp::TForm_MapaDeCarga *>(despacho->despacha(linha));
    ASSERT_NE(mapa, nullptr) << mensagens.texts().join(u'\n').toStdString();
    // The test goes on using the raw pointer, so closing the form must not delete it.
    mapa->setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::processEvents();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();

    // the truck's driver is busy; a double click frees him
    int linhaDoCaminhao = -1;
    // The index in ativos() serves as the grid's row number too, so both must keep the same order.
    // Without a match it stays -1 and the assertion stops the test before the grid is touched.
    for (int i = 0; i < mapa->ativos().size(); ++i)
        if (doMapa(mapa->ativos()[i].dados, "Placa") == QLatin1String("BRA2E19"))
            linhaDoCaminhao = i;
    ASSERT_GE(linhaDoCaminhao, 0);
    // Emitting the signal by hand does not move the current cell as a real double click would, so
    // the row is made current first.
    mapa->DBGrid_Ativos->setCurrentCell(linhaDoCaminhao, 0);
    emit mapa->DBGrid_Ativos->cellDoubleClicked(linhaDoCaminhao, 0);
    ASSERT_TRUE(mapa->naListaDisponiveis());
    EXPECT_EQ(mapa->DBText_Placa->text(), QStringLiteral("BRA2E19"));
    EXPECT_EQ(texto(QStringLiteral("Select Disponivel from Veiculo where Placa='BRA2E19'")), QStringLiteral("SIM"));

    // the open load without vehicle goes to his truck
    ui::setModalRunner([](QDialog &d) {
        // Any other dialog is rejected, so an unexpected one cannot hold up the test; the load
        // would then stay without vehicle and the query on its plate would fail.
        auto *v = qobject_cast<mp::TForm_VincularCargaAoMotorista *>(&d);
        if (!v)
            return int(QDialog::Rejected);
        for (int i = 0; i < v->disponiveis().size(); ++i)
            if (doMapa(v->disponiveis()[i], "NumeroDaCarga") == QLatin1String("000000009610"))
                v->DBGrid_Disponiveis->setCurrentCell(i, 0);
        v->SpeedButton_Adiciona->click();
        v->BitBtn_Aceitar->click();
        return v->result();
    });
    mapa->MenuItem_Vincular->trigger();
    EXPECT_EQ(texto(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='000000009610'")), QStringLiteral("BRA2E19"));
    int linhaDaCarga = -1;
    // The row is looked up afresh among the current driver's loads, since it was in another list
    // until the link was made.
    for (int i = 0; i < mapa->motoristaAtual()->cargas.size(); ++i)
        if (doMapa(mapa->motoristaAtual()->cargas[i], "NumeroDaCarga") == QLatin1String("000000009610"))
            linhaDaCarga = i;
    ASSERT_GE(linhaDaCarga, 0);

    // a double click on it: dock 2 at 14:00
    ui::setModalRunner([](QDialog &d) {
        // This runner takes the place of the one before it, which would reject the load editor
        // because its cast looks for the linking dialog.
        auto *e = qobject_cast<mp::TForm_EditaCarga *>(&d);
        if (!e)
            return int(QDialog::Rejected);
        e->DBEdit_Doca->setText(QStringLiteral("2"));
        e->DBEdit_Hora->setText(QStringLiteral("14:00"));
        e->CheckBox_SemData->setChecked(false);
        e->DBDateEdit_Carregamento->setDate(QDate(2026, 12, 11));
        e->BitBtn_Aceitar->click();
        return e->result();
    });
    mapa->DBGrid_Cargas->setCurrentCell(linhaDaCarga, 0);
    emit mapa->DBGrid_Cargas->cellDoubleClicked(linhaDaCarga, 0);
    // The recorded messages are not cleared at any point in this test body, so this covers the
    // freeing, the linking and the edit together.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("Select Doca from Carga where NumeroDaCarga='000000009610'")), QStringLiteral("2"));
    EXPECT_EQ(texto(QStringLiteral("Select HorarioDeCarregamento from Carga where NumeroDaCarga='000000009610'")), QStringLiteral("14:00"));
    // the load is on dock 2's map now
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from MapaDeCarga where Filial='01' and Doca='2' and NumeroDaCarga='000000009610'")),
              QStringLiteral("1"));
}
