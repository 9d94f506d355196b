#pragma once
// The demo's payables with a history, seeded once: bills of two branches over several accounts
// and cost centres, some instalments paid in cash through the pay routine (so the cash book holds
// their payments) and the others open, for the payables reports to print out of the box.

namespace cv::db { class Connection; }

namespace cv::finance::server {

inline constexpr auto ChaveDaDemoPaga = "10231";
void semeiaContasPagasDaDemo(db::Connection &c);

} // namespace cv::finance::server
