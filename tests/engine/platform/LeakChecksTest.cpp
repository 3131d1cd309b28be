/*
 * Checks that a program built with the address sanitizer has the expected setting, and skips
 * otherwise.
 */
#include "engine/platform/LeakChecks.h"

#include <gtest/gtest.h>

#include "support/engine/AsanSettings.h"

namespace {

TEST(AsanSettings, AreTheEnginesInEveryProgram) {
    if (!support::hasAddressSanitizer()) GTEST_SKIP() << "built without the address sanitizer";
    EXPECT_EQ(support::asanSetting("intercept_tls_get_addr"), "false");
}

}  // namespace
