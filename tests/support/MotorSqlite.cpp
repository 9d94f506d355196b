// Linked into every test program but those of the pg label.
#include "tests/support/TestEnv.h"

bool cv::test::onPostgres()
{
    return false;
}
