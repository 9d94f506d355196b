#pragma once
// What the register screen tests share: the server in process, a connection of the test's own,
// the messages the screens showed and the screens a test opened (kept until it ends).

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cv::registers::teste {

// What the user does: keys typed into a field, a key pressed, leaving a field, a click on a cell.
inline void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &e);
    }
}
inline void tecla(QWidget *w, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void sai(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}
inline void clicaNaCelula(QTableView *grade, int linha, int coluna)
{
    const QPoint p = grade->visualRect(grade->model()->index(linha, coluna)).center();
    for (const auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, p, grade->viewport()->mapToGlobal(p), Qt::LeftButton, tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(grade->viewport(), &e);
    }
}

class TelasComServidor : public ::testing::Test {
protected:
    explicit TelasComServidor(QSize tamanho) : m_tamanho(tamanho) {}

    // The module's own brokers lead to the test server, as the screens open them without one.
    void conectaModulo()
    {
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f.socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f.socket(remote::identity::OperacionalCadastro));
        m.ConnectionBroker_Licenca->setConnection(&f.socket(remote::identity::Licenca));
        m.ConnectionBroker_Coleta->setConnection(&f.socket(remote::identity::Coleta));
        m.ConnectionBroker_Comercial->setConnection(&f.socket(remote::identity::Comercial));
    }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Shown and kept: closing a screen must not delete what the test still reads.
    template <class T> T *mostra(T *tela)
    {
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(tela);
        tela->resize(m_tamanho);
        tela->show();
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    static void set(data::ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    static QString get(data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;

private:
    QSize m_tamanho;
};

} // namespace cv::registers::teste
