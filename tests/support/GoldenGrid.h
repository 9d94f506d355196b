#pragma once
// Golden files of printed forms: the page grid of a layout rendered from a fixture record,
// one file per layout code under the subsystem's tests/golden/, compared line by line.
//
// To rewrite them after a deliberate change, run the tests with CARROVELOX_UPDATE_GOLDEN=1 in
// the environment: every compared file is written anew (the test passes) and the change shows
// in the diff for review.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace cv::test {

// `relativePath` is from the repository root ("pickups/tests/golden/0001.txt").
::testing::AssertionResult matchesGolden(const QStringList &lines, const QString &relativePath);

} // namespace cv::test
