/*
 * Places labelled, data-bound controls on a page from left to right, wrapping to a new line when a
 * row is full. The typed methods create a control, bind it to the shared dataset, hand it to the
 * common placing method and record it in the caller's map if there is one. The row and column
 * counters carry the position from one call to the next, so the order of calls is the order on the
 * page.
 */
#include "registers/FormularioDeCampos.h"

#include "platform/ui/DataControls.h"

#include <QGridLayout>
#include <QLabel>

namespace cv::registers {

FormularioDeCampos::FormularioDeCampos(QWidget *pagina, cv::data::ClientDataSet *ds, int colunas, QHash<QString, QWidget *> *controles)
    : m_pagina(pagina), m_ds(ds), m_colunas(colunas), m_controles(controles), m_grade(new QGridLayout)
{
    m_grade->setContentsMargins(6, 6, 6, 6);
    m_grade->setHorizontalSpacing(8);
    m_grade->setVerticalSpacing(4);
    // Each logical column uses two grid columns, label then control, and only the controls
    // stretch: with 3 columns these are grid columns 1, 3 and 5.
    for (int c = 0; c < colunas; ++c)
        m_grade->setColumnStretch(c * 2 + 1, 1);
    if (!pagina->layout())
        pagina->setLayout(m_grade);
}

void FormularioDeCampos::poe(const QString &rotulo, QWidget *w, int largura)
{
    // With 3 columns, a control of width 2 arriving at column 2 would need 4, so it moves to the
    // next line.
    if (m_coluna + largura > m_colunas)
        quebra();
    auto *l = new QLabel(rotulo, m_pagina);
    l->setBuddy(w);
    m_grade->addWidget(l, m_linha, m_coluna * 2);
    // The span covers the label places it swallows: width 1 spans 1 grid column, width 3 spans 5.
    m_grade->addWidget(w, m_linha, m_coluna * 2 + 1, 1, largura * 2 - 1);
    m_coluna += largura;
    if (m_coluna >= m_colunas)
        quebra();
}

void FormularioDeCampos::quebra()
{
    // Breaking at the start of a line does nothing, so a break right after a full row leaves no
    // blank line.
    if (m_coluna == 0)
        return;
    ++m_linha;
    m_coluna = 0;
}

cv::ui::DBEdit *FormularioDeCampos::texto(const QString &campo, const QString &rotulo, bool maiusculas)
{
    auto *e = new cv::ui::DBEdit(m_pagina);
    e->setObjectName(QStringLiteral("DBEdit_") + campo);
    e->setUpperCase(maiusculas);
    e->setDataField(m_ds, campo);
    poe(rotulo, e);
    if (m_controles)
        m_controles->insert(campo.toLower(), e);
    return e;
}

cv::ui::DBComboBox *FormularioDeCampos::lista(const QString &campo, const QString &rotulo, const QStringList &itens)
{
    auto *e = new cv::ui::DBComboBox(m_pagina);
    e->setObjectName(QStringLiteral("DBComboBox_") + campo);
    e->addItems(itens);
    e->setDataField(m_ds, campo);
    poe(rotulo, e);
    if (m_controles)
        m_controles->insert(campo.toLower(), e);
    return e;
}

cv::ui::DBMemo *FormularioDeCampos::memo(const QString &campo, const QString &rotulo)
{
    auto *e = new cv::ui::DBMemo(m_pagina);
    e->setObjectName(QStringLiteral("DBMemo_") + campo);
    e->setDataField(m_ds, campo);
    e->setMaximumHeight(60);
    // A memo takes the full width, so it starts on a fresh line and the next control falls below
    // it.
    poe(rotulo, e, m_colunas);
    if (m_controles)
        m_controles->insert(campo.toLower(), e);
    return e;
}

} // namespace cv::registers
