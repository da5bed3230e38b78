#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace velmora {

/// Whether errors were logged since the last look, all of them containing `text`. They then no longer fail the test.
testing::AssertionResult loggedError(std::string_view text);

}  // namespace velmora
