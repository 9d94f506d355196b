#pragma once
// Grid column titles are never cut: a column narrower than its title (as declared, or dragged)
// widens to it. Every horizontal header of a table view gets this once it is first shown,
// through one application-wide filter installed when the application starts.

class QHeaderView;

namespace cv::ui {

// The narrowest width that shows the title of `section` whole.
int titleWidth(const QHeaderView *header, int section);

// Widens every section of `header` narrower than its title, now and whenever it changes.
void keepTitlesWhole(QHeaderView *header);

} // namespace cv::ui
