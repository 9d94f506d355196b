#pragma once
// An editable grid of the freight screens: typing in a cell starts editing it. Numbers are
// typed the Brazilian way in every grid: the data-set model hands decimals to editors as text.

class QTableView;

namespace cv::freight {

void GradeEditavel(QTableView *grade);

} // namespace cv::freight
