#pragma once
// The read-only trees of the warehouse screens (a client's product groups, its stock groups):
// rows with a code, a parent code and a text laid out as nodes under their parents, the code
// kept in each node's Qt::UserRole. A row whose parent is missing (or itself) is a top node.

#include "platform/data/DataPacket.h"

#include <QHash>
#include <QString>
#include <QTreeWidget>
#include <functional>

namespace cv::warehouse {

// `extra` is given each row's node to keep more of the row (more roles).
inline void preencheArvore(QTreeWidget *arvore, const data::DataPacket &linhas, const QString &codigo, const QString &parente,
                           const QString &texto, const std::function<void(QTreeWidgetItem *, const data::Row &)> &extra = {})
{
    arvore->clear();
    const int iCodigo = linhas.indexOf(codigo), iParente = linhas.indexOf(parente), iTexto = linhas.indexOf(texto);
    QHash<QString, QTreeWidgetItem *> porCodigo;
    for (const auto &r : linhas.rows) {
        auto *item = new QTreeWidgetItem(QStringList{r.value(iTexto).toString().trimmed()});
        item->setData(0, Qt::UserRole, r.value(iCodigo).toString().trimmed());
        if (extra)
            extra(item, r);
        porCodigo.insert(r.value(iCodigo).toString().trimmed(), item);
    }
    for (const auto &r : linhas.rows) {
        QTreeWidgetItem *item = porCodigo.value(r.value(iCodigo).toString().trimmed());
        QTreeWidgetItem *pai = porCodigo.value(r.value(iParente).toString().trimmed());
        if (pai && pai != item)
            pai->addChild(item);
        else
            arvore->addTopLevelItem(item);
    }
    arvore->expandAll();
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
}

} // namespace cv::warehouse
