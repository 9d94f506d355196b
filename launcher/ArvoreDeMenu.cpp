#include "launcher/ArvoreDeMenu.h"

#include "platform/data/ClientDataSet.h"

#include <QHash>
#include <QTreeWidget>

namespace cv::launcher {

void preencheArvore(QTreeWidget *arvore, data::ClientDataSet &ds, const std::function<QString(data::ClientDataSet &)> &texto)
{
    arvore->clear();
    if (!ds.active())
        return;
    const auto campo = [&ds](const char *nome) {
        data::Field *f = ds.findField(QString::fromLatin1(nome));
        return f ? f->asString().trimmed() : QString();
    };
    QHash<QString, QTreeWidgetItem *> porId;
    QList<std::pair<QString, QTreeWidgetItem *>> pais;
    for (ds.first(); !ds.eof(); ds.next()) {
        auto *it = new QTreeWidgetItem({texto ? texto(ds) : campo("DescricaoDoMenu")});
        it->setData(0, PapelId, campo("Id"));
        it->setData(0, PapelId + 1, campo("Endereco"));
        it->setData(0, PapelId + 2, campo("Conta"));
        porId.insert(campo("Id"), it);
        pais.append({campo("Parent"), it});
    }
    for (const auto &[pai, it] : pais) {
        QTreeWidgetItem *p = porId.value(pai);
        // a row that names itself or a descendant as parent still shows, at the top
        bool ciclo = p == it;
        for (QTreeWidgetItem *q = p; q && !ciclo; q = q->parent())
            ciclo = q == it;
        if (p && !ciclo)
            p->addChild(it);
        else
            arvore->addTopLevelItem(it);
    }
    arvore->expandAll();
}

} // namespace cv::launcher
