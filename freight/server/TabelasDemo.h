#pragma once
// Demo rows of the freight-table screens: a complete client table, a general table, the
// standard observation lines, a contact for the e-mail and the menu rows. Only on the demo
// company's database; rows already there stay as they are.

namespace cv::db { class Database; }

namespace cv::freight::server {

void semeiaTabelasDemo(cv::db::Database &database);

// The readjustment-group counter continues after the groups already stored.
void preparaNumeracaoDosGrupos(cv::db::Database &database);

} // namespace cv::freight::server
