#pragma once
// A tree view as the load trees' path routine sees it: a node's data reference in PapelDaLinha
// (the working set's row of a document), its state icon index (level + 1) in PapelDoIcone.

#include "loads/assembly/CaminhoNaArvore.h"

#include <QTreeWidget>

#include <functional>

namespace cv::loads {

inline constexpr int PapelDaLinha = Qt::UserRole;
inline constexpr int PapelDoIcone = Qt::UserRole + 1;

class ArvoreDoTreeWidget : public ArvoreDeCaminhos {
public:
    explicit ArvoreDoTreeWidget(QTreeWidget *t) : m_t(t) {}
    QList<No> filhos(No pai) const override
    {
        QList<No> out;
        auto *p = static_cast<QTreeWidgetItem *>(pai);
        const int n = p ? p->childCount() : m_t->topLevelItemCount();
        for (int i = 0; i < n; ++i)
            out << (p ? p->child(i) : m_t->topLevelItem(i));
        return out;
    }
    QString texto(No no) const override { return static_cast<QTreeWidgetItem *>(no)->text(0); }
    No adiciona(No pai, const QString &texto, const QVariant &dado, int icone) override
    {
        auto *item = new QTreeWidgetItem(QStringList{texto});
        item->setData(0, PapelDaLinha, dado);
        item->setData(0, PapelDoIcone, icone);
        if (auto *p = static_cast<QTreeWidgetItem *>(pai))
            p->addChild(item);
        else
            m_t->addTopLevelItem(item);
        if (m_aoAdicionar)
            m_aoAdicionar(item);
        return item;
    }
    void ordenaFilhos(No pai) override { static_cast<QTreeWidgetItem *>(pai)->sortChildren(0, Qt::AscendingOrder); }
    std::function<void(QTreeWidgetItem *)> m_aoAdicionar;

private:
    QTreeWidget *m_t;
};

} // namespace cv::loads
