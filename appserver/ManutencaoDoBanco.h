#pragma once
// The embedded database's upkeep as the server runs it (statistics at start and every hour, the
// write-ahead log four times a second): its jobs over `database`, not yet started; none on
// PostgreSQL, which keeps its own. The server's module starts them with its background work;
// the load test runs them beside its workstations.

#include <memory>
#include <vector>

namespace cv::db { class Database; }

namespace cv::appserver {

class BackgroundWork;

std::vector<std::shared_ptr<BackgroundWork>> manutencaoDoBanco(db::Database &database);

} // namespace cv::appserver
