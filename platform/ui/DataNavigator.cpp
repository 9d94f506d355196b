/*
 * Builds a row of tool buttons from a table and sends each click through one function, which runs
 * either the screen's replacement action or the matching dataset call. Errors end in a message
 * there, and the enabled states are then worked out again from the dataset. Three dataset signals
 * lead to the same recalculation, so moves made elsewhere also show. The dataset is used from the
 * constructor on, so it must not be null.
 */
#include "platform/ui/DataNavigator.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/ui/MessageSink.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace cv::ui {

namespace {
struct BotaoDoNavegador {
    DataNavigator::Button button;
    const char *name;
    const char *text;
    const char *hint;
};
// The order here is the order on screen. Texts and hints are read as UTF-8, while the name ends up
// in the object name, as in "NavButton_Post".
const BotaoDoNavegador BotoesDoNavegador[] = {
    {DataNavigator::First, "First", "|<", "Primeiro"},  {DataNavigator::Prior, "Prior", "<", "Anterior"},
    {DataNavigator::Next, "Next", ">", "Próximo"},      {DataNavigator::Last, "Last", ">|", "Último"},
    {DataNavigator::Insert, "Insert", "+", "Incluir"},  {DataNavigator::Delete, "Delete", "-", "Excluir"},
    {DataNavigator::Post, "Post", "\u2713", "Gravar"}, {DataNavigator::Cancel, "Cancel", "x", "Cancelar"},
};
} // namespace

DataNavigator::DataNavigator(cv::data::ClientDataSet *dataSet, Buttons buttons, QWidget *parent)
    : QWidget(parent), m_dataSet(dataSet)
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    for (const auto &b : BotoesDoNavegador) {
        // A button not asked for is never created, so button() returns null for it.
        if (!buttons.testFlag(b.button))
            continue;
        auto *t = new QToolButton(this);
        t->setObjectName(QStringLiteral("NavButton_") + QLatin1String(b.name));
        t->setText(QString::fromUtf8(b.text));
        t->setToolTip(QString::fromUtf8(b.hint));
        // A click leaves the keyboard focus where it was.
        t->setFocusPolicy(Qt::NoFocus);
        m_buttons.insert(b.button, t);
        h->addWidget(t);
        const Button which = b.button;
        connect(t, &QToolButton::clicked, this, [this, which] { click(which); });
    }
    h->addStretch(1);
    for (auto signal : {&cv::data::ClientDataSet::stateChanged, &cv::data::ClientDataSet::dataSetChanged,
                        &cv::data::ClientDataSet::scrolled})
        connect(m_dataSet, signal, this, &DataNavigator::refresh);
    refresh();
}

void DataNavigator::click(Button b)
{
    try {
        // Looked up at each click, so an action may be set after construction; an empty function
        // falls back to the dataset call.
        if (auto it = m_actions.constFind(b); it != m_actions.cend() && *it) {
            (*it)();
        } else {
            switch (b) {
            case First: m_dataSet->first(); break;
            case Prior: m_dataSet->prior(); break;
            case Next: m_dataSet->next(); break;
            case Last: m_dataSet->last(); break;
            case Insert: m_dataSet->append(); break;
            case Delete: m_dataSet->remove(); break;
            case Post: m_dataSet->post(); break;
            case Cancel: m_dataSet->cancel(); break;
            }
        }
    } catch (const cv::data::SilentAbort &) {
    } catch (const cv::data::DataSetError &e) {
        showMessage(e.message());
    } catch (const cv::data::RemoteError &e) {
        showMessage(e.message());
    } catch (const std::exception &e) {
        showMessage(QString::fromUtf8(e.what()));
    }
    // Also reached after a caught error, and after a replacement action that made the dataset
    // signal nothing.
    refresh();
}

void DataNavigator::refresh()
{
    const bool ativo = m_dataSet->active();
    const bool editando = m_dataSet->isEditing();
    // An active dataset without rows still allows Insert, but neither moves nor Delete. While
    // editing, only Post and Cancel are enabled.
    const bool linhas = ativo && !m_dataSet->isEmpty();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        bool on = false;
        switch (it.key()) {
        case First: case Prior: on = linhas && !editando && !m_dataSet->bof(); break;
        case Next: case Last: on = linhas && !editando && !m_dataSet->eof(); break;
        case Insert: on = ativo && !editando; break;
        case Delete: on = linhas && !editando; break;
        case Post: case Cancel: on = editando; break;
        }
        it.value()->setEnabled(on);
    }
}

} // namespace cv::ui
