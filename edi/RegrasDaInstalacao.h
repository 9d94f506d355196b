#pragma once
// The CNPJs the installation's rules name (table CnpjDaRegra, kept by TForm_CnpjDaRegra): a rule
// reads its values by name, and a rule with no value applies to nobody. A value is a whole CNPJ
// or the root of one (its first digits), compared digits with digits.
#include <QString>
#include <QStringList>

namespace cv::edi {

// The rule names this subsystem reads, as the register's combo offers them.
QStringList nomesDasRegras();

// Whether `cnpj` is one of `valores` or starts with one of them, compared as digits only.
bool cnpjNaRegra(const QStringList &valores, const QString &cnpj);

}  // namespace cv::edi
