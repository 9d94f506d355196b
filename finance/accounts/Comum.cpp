/*
 * Small helpers shared by the account screens: they create datasets and widgets with the object
 * names the screens give them, route keys and read fields. They keep no state. The two key
 * functions return true when they have used the key, so a caller can pass the others on.
 */
#include "finance/accounts/Comum.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataNavigator.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/DiversosTela.h"

#include <QDateEdit>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace cv::finance::contas::comum {

// The dataset belongs to dono and is deleted with it. It is returned closed, so parameters can be
// set before the first open.
data::ClientDataSet *novoConjunto(QObject *dono, remote::ConnectionBroker *conexao, const char *nome, const char *provider, const char *sql)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(conexao);
    ds->setProviderName(QLatin1String(provider));
    ds->setCommandText(u8(sql));
    return ds;
}

QPushButton *botaoDaBarra(QWidget *tela, QHBoxLayout *barra, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, tela);
    b->setObjectName(QLatin1String(nome));
    barra->addWidget(b);
    return b;
}

// Starts on the workstation's date, not the server's.
QDateEdit *seletorDeData(QWidget *pai, const char *nome)
{
    auto *e = new cv::ui::DateEdit(QDate::currentDate(), pai);
    e->setObjectName(QLatin1String(nome));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

// The two pointers are outputs: they are overwritten with the new editors. The layout comes back
// without a parent, for the caller to insert.
QHBoxLayout *linhaDoPeriodo(QWidget *pai, QDateEdit *&inicio, const char *nomeDoInicio, QDateEdit *&fim, const char *nomeDoFim)
{
    inicio = seletorDeData(pai, nomeDoInicio);
    fim = seletorDeData(pai, nomeDoFim);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(inicio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), pai));
    periodo->addWidget(fim);
    periodo->addStretch(1);
    return periodo;
}

// Escape closes the screen. Ctrl+K captures it; the modifier is tested as a bit, so Ctrl+Shift+K
// counts too.
bool teclaDaTela(QWidget *tela, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        protegido([tela] { shell::CapturaTela(tela); });
        return true;
    }
    return false;
}

// F5 to F8 go through the navigator's buttons, while F10 and F11 move the dataset directly. Both
// pointers are used unchecked and must not be null.
bool teclaDoNavegador(QKeyEvent *e, ui::DataNavigator *navegador, data::ClientDataSet *ds)
{
    switch (e->key()) {
    case Qt::Key_F5: navegador->click(ui::DataNavigator::Insert); return true;
    case Qt::Key_F6: navegador->click(ui::DataNavigator::Post); return true;
    case Qt::Key_F7: navegador->click(ui::DataNavigator::Cancel); return true;
    case Qt::Key_F8: navegador->click(ui::DataNavigator::Delete); return true;
    case Qt::Key_F10: protegido([ds] { ds->prior(); }); return true;
    case Qt::Key_F11: protegido([ds] { ds->next(); }); return true;
    default: return false;
    }
}

// Gives an empty text for a null, closed or empty dataset and for an unknown field, so callers
// need no checks. The order of the tests matters: the pointer is checked before it is used.
QString textoDoCampo(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace cv::finance::contas::comum
