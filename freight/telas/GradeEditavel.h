#pragma once
// An editable grid of the freight screens: typing in a cell edits it, and numbers are typed
// the Brazilian way ("2,5", "1.234,56") whatever the workstation's locale.

class QTableView;

namespace cv::freight {

void GradeEditavel(QTableView *grade);

} // namespace cv::freight
