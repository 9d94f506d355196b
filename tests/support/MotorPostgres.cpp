// Linked into the test programs of the pg label: their tests run on the test command's cluster.
#include "tests/support/TestEnv.h"

bool cv::test::onPostgres()
{
    return true;
}
