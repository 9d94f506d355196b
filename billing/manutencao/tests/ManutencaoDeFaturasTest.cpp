// The invoice screens offscreen against the in-process server.
#include <gtest/gtest.h>
