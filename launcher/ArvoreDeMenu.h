#pragma once
// Menu rows shown on the platform's data tree view: node key Id, parent Parent, text
// DescricaoDoMenu (or a caller's text), Endereco and Conta kept on each node. The help page, the
// profile register and the menu register all show one.

#include "platform/ui/DataTreeView.h"

#include <QString>
#include <functional>

namespace cv::data { class ClientDataSet; }

namespace cv::launcher {

// Role of each item holding the row's Id; Qt::UserRole + 1 holds its Endereco, + 2 its Conta.
inline constexpr int PapelId = cv::ui::DataTreeView::KeyRole;

// Fills `arvore` once from every row of `ds` (rows whose parent is absent are top-level).
void preencheArvore(cv::ui::DataTreeView *arvore, data::ClientDataSet &ds,
                    const std::function<QString(data::ClientDataSet &)> &texto = {});

} // namespace cv::launcher
