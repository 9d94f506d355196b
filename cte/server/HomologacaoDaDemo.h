#pragma once
// The demonstration database's branches use the homologation authority this machine runs
// (carrovelox-sefaz lays its certificate into the installation's "Homologacao" folder): at the
// server's start each demo branch whose certificate is missing or older than the one laid out
// gets it, stored the way the CT-e settings screen stores one (file and password encrypted in
// FilialSegredoCTe, the file's path in the branch row), and its CT-e in homologation. A branch
// set to production is left alone; so is every database that is not the demonstration's. The
// demo's bills keep their seeded statuses: nothing is sent to the authority without a clerk.

#include <QString>

namespace cv::db { class Connection; }

namespace cv::cte::server {

// Returns the branches it set up (none without the laid-out certificate).
QStringList preparaDemoParaHomologacao(db::Connection &c, const QString &instalacao);

} // namespace cv::cte::server
