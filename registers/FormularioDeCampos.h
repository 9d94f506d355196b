#pragma once
// Lays data-aware edits out in label/field columns on a page of a register with many fields,
// and remembers each control by its field name.

#include <QHash>
#include <QString>
#include <QStringList>

class QGridLayout;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class DBEdit; class DBComboBox; class DBMemo; }

namespace cv::registers {

class FormularioDeCampos {
public:
    // The grid becomes the page's layout when the page has none; else add grade() yourself.
    FormularioDeCampos(QWidget *pagina, cv::data::ClientDataSet *ds, int colunas, QHash<QString, QWidget *> *controles);

    // Upper-case text edit ("DBEdit_" + field).
    cv::ui::DBEdit *texto(const QString &campo, const QString &rotulo, bool maiusculas = true);
    // Drop-down list of fixed values ("DBComboBox_" + field).
    cv::ui::DBComboBox *lista(const QString &campo, const QString &rotulo, const QStringList &itens);
    cv::ui::DBMemo *memo(const QString &campo, const QString &rotulo);
    // Any widget on the next place, with its label.
    void poe(const QString &rotulo, QWidget *w, int largura = 1);
    void quebra();                       // the next control starts a new line
    QGridLayout *grade() const { return m_grade; }

private:
    QWidget *m_pagina;
    cv::data::ClientDataSet *m_ds;
    int m_colunas;
    QHash<QString, QWidget *> *m_controles;
    QGridLayout *m_grade;
    int m_linha = 0;
    int m_coluna = 0;
};

} // namespace cv::registers
