#pragma once
// Menu rows shown as a read-only tree: node key Id, parent Parent, text DescricaoDoMenu (or
// a caller's text). The help page, the profile register and the menu register all show one.

#include <QString>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace cv::data { class ClientDataSet; }

namespace cv::launcher {

// Role of each item holding the row's Id; Qt::UserRole + 1 holds its Endereco, + 2 its Conta.
inline constexpr int PapelId = 0x0100;

// Fills `arvore` from every row of `ds` (rows whose parent is absent are top-level).
void preencheArvore(QTreeWidget *arvore, data::ClientDataSet &ds,
                    const std::function<QString(data::ClientDataSet &)> &texto = {});

} // namespace cv::launcher
