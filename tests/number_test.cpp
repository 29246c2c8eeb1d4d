#include <gtest/gtest.h>
#include "number.h"
TEST(Placeholder, Builds) {}
