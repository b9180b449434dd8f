/*
 * Compares title and icon exactly but searches the text for the rest; EXPECT checks let the later
 * ones run after a failure.
 */
#include "tests/support/message_checks.h"

#include <gtest/gtest.h>

void ExpectMessageAbout(const SeenMessage& message, const std::string& title,
                        const std::filesystem::path& file, const char* saying) {
    EXPECT_EQ(message.title, title);
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_NE(message.text.find(file.string()), std::string::npos) << message.text;
    if (saying != nullptr) {
        EXPECT_NE(message.text.find(saying), std::string::npos) << message.text;
    }
}
