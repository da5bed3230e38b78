/*
 * Matches each logged error against the text, so one unrelated error fails the check even when the
 * expected one is also there.
 */
#include "support/errors.h"

#include "engine/core/log.h"

namespace velmora {

testing::AssertionResult loggedError(std::string_view text) {
    const auto errors = takeLoggedErrors();
    if (errors.empty()) return testing::AssertionFailure() << "no error was logged about " << text;
    for (const std::string& error : errors) {
        if (error.find(text) == std::string::npos) return testing::AssertionFailure() << "another error: " << error;
    }
    return testing::AssertionSuccess();
}

}  // namespace velmora
