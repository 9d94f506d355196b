#pragma once
// The "Caixa" list the closing and the cash movement reports share: the cash accounts of every
// branch for a user of level "3" or above (compared as text), of the session's branch below it.
// Each item: branch, a blank, chart Id, a blank, account number, a blank, description; readers
// take the branch from characters 1-2 and the chart Id from characters 4-7.

#include <QString>

class QComboBox;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::caixa {

// Fills `lista` from DataSetProvider_Geral of `financeiro`; the first item is chosen.
void encheListaDeCaixas(QComboBox *lista, cv::remote::ConnectionBroker *financeiro, const QString &nivel, const QString &filial);

inline QString filialDoItem(const QString &item) { return item.left(2); }
inline QString contaDoItem(const QString &item) { return item.mid(3, 4); }

} // namespace cv::finance::caixa
