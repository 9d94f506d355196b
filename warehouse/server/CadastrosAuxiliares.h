#pragma once
// The warehouse's auxiliary registers on the logistics identity: DataSetProvider_TabArmazenagem
// (a tariff with its items, coded by the numbering), DataSetProvider_Transportadora,
// DataSetProvider_Campanha (Controle per branch, six digits) and DataSetProvider_Funcionario
// (Codigo per branch, four digits, given on insert and kept on edits; the password never
// served). Each writes only for its screen's menu right and the session's branch.

#include <QString>

namespace cv::db { class Connection; }

namespace cv::warehouse::server {

// Stores the typed password, upper case, as a salted hash bound to the employee's login; false
// for an employee not of `filial`, one without a login, or an empty password.
bool GravaSenhaDoFuncionario(db::Connection &c, const QString &filial, const QString &codigo, const QString &senha);
// Whether the employee of `filial` holds that password.
bool ConfereSenhaDoFuncionario(db::Connection &c, const QString &filial, const QString &codigo, const QString &senha);

} // namespace cv::warehouse::server
