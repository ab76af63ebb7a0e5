#include <gtest/gtest.h>
#include "app/form.h"
TEST(Form, Placeholder) { ps::Form f("x"); EXPECT_EQ(f.name(), "x"); }
