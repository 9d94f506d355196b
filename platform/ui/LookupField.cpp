/*
 * Ties a code edit to a dataset field and shows the name belonging to that code beside it.
 * Finished typing, scrolling and dataset or record changes all lead to refreshName, which takes
 * the code from code() and its name from readName(). A search writes its result into the field,
 * not into the edit. Searching and opening a record run through callbacks, and do nothing while
 * these are unset.
 */
#include "platform/ui/LookupField.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace cv::ui {

using cv::data::ClientDataSet;

// Columns "Nome" and "Codigo" of table "Cliente" give "Select Nome from Cliente where Codigo =
// :Codigo"; readName binds the code to that parameter.
QString lookupNameSql(const LookupSpec &spec)
{
    // Table and columns come from the screen's declaration, never from what was typed.
    return QStringLiteral("Select %1 from %2 where %3 = :Codigo").arg(spec.nameColumn, spec.table, spec.codeColumn);
}

LookupField::LookupField(LookupSpec spec, QWidget *parent)
    : QWidget(parent), m_spec(std::move(spec))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_code = new DBEdit(this);
    m_code->setObjectName(QStringLiteral("Edit_Codigo"));
    if (!m_spec.codeMask.isEmpty())
        m_code->setEditMask(m_spec.codeMask);
    m_search = new QToolButton(this);
    m_search->setObjectName(QStringLiteral("Button_Pesquisa"));
    m_search->setText(QStringLiteral("..."));
    m_search->setToolTip(QStringLiteral("Pesquisar"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("Label_Nome"));
    m_name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_name->setMinimumWidth(200);
    m_open = new QToolButton(this);
    m_open->setObjectName(QStringLiteral("Button_Abrir"));
    m_open->setText(QStringLiteral("Abrir"));
    m_open->setEnabled(!m_spec.screen.isEmpty());
    l->addWidget(m_code);
    l->addWidget(m_search);
    l->addWidget(m_name, 1);
    l->addWidget(m_open);

    connect(m_search, &QToolButton::clicked, this, &LookupField::runSearch);
    connect(m_open, &QToolButton::clicked, this, &LookupField::openCurrent);
    connect(m_code, &QLineEdit::editingFinished, this, &LookupField::refreshName);
}

void LookupField::setDataField(ClientDataSet *dataSet, const QString &fieldName)
{
    m_code->setDataField(dataSet, fieldName);
    if (dataSet) {
        connect(dataSet, &ClientDataSet::scrolled, this, &LookupField::refreshName);
        connect(dataSet, &ClientDataSet::dataSetChanged, this, &LookupField::refreshName);
        connect(dataSet, &ClientDataSet::recordChanged, this, [this](cv::data::Field *f) {
            // A null field names no single column, so the name is read again; changes to other
            // fields are skipped to spare a query.
            if (!f || f->fieldName().compare(m_code->fieldName(), Qt::CaseInsensitive) == 0)
                refreshName();
        });
    }
    refreshName();
}

QString LookupField::code() const
{
    const cv::data::Field *f = m_code->field();
    // The bound field wins over the edit's text, which counts only when there is no field.
    // Trimming makes a blank code empty.
    return (f ? f->asString() : m_code->value()).trimmed();
}

QString LookupField::name() const
{
    return m_name->text();
}

// An empty code is answered without a lookup, then resolveName takes precedence over the query,
// which needs a connection.
QString LookupField::readName(const QString &code) const
{
    if (code.isEmpty())
        return {};
    if (resolveName)
        return resolveName(code);
    if (!m_connection)
        return {};
    ClientDataSet q;
    q.setRemoteServer(m_connection);
    q.setProviderName(m_spec.provider);
    q.setCommandText(lookupNameSql(m_spec));
    q.setParam(QStringLiteral("Codigo"), code);
    try {
        q.open();
        return q.isEmpty() ? QString() : q.field(0)->asString().trimmed();
    } catch (...) {
        // A failed query leaves the name blank, just as an unknown code does, and no exception
        // escapes into the signal that asked for the refresh.
        return {};
    }
}

void LookupField::refreshName()
{
    m_name->setText(readName(code()));
}

void LookupField::runSearch()
{
    if (!search)
        return;
    const QString chosen = search(code());
    // An empty result means nothing was chosen, so the present code stays.
    if (chosen.isEmpty())
        return;
    ClientDataSet *ds = m_code->dataSet();
    cv::data::Field *f = m_code->field();
    if (!ds || !f || f->readOnly())
        return;
    // The record must be in edit mode before the field is set; an edit already under way is kept.
    if (!ds->isEditing())
        ds->edit();
    f->setAsString(chosen);
    refreshName();
}

void LookupField::openCurrent()
{
    if (openRecord && !m_spec.screen.isEmpty())
        openRecord(m_spec.screen, code());
}

} // namespace cv::ui
