/*
 * Checks that Markdown becomes HTML within a time allowance, and that a result which misses it can
 * be collected afterwards, once. Render returns the HTML, or nothing when its wait runs out;
 * Pending then stays true until a poll of TakeFinished hands the HTML over. A newer Render takes
 * the place of the one still under way.
 */
#include "platform/help_rendering.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/help_viewer.h"

using namespace std::chrono_literals;

namespace {

// A paragraph of emphasis marks up to the help file's limit: Qt's Markdown reader works on it
// for seconds, far beyond any wait of the window.
QString SlowToFormat() {
    QString text;
    // Adding 3 before comparing keeps the last group from passing the limit: with a limit of 10
    // the text would stop at 9 characters, three whole groups.
    while (static_cast<std::uintmax_t>(text.size()) + 3 <= platform::kLargestHelpFile)
        text += "*a*";
    return text;
}

std::optional<QString> WaitForFinished(platform::MarkdownRendering& rendering) {
    // The deadline turns a rendering that hangs into an empty result, so the test fails instead of
    // blocking for good.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto html = rendering.TakeFinished()) return html;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

}  // namespace

TEST(MarkdownRendering, GivesTheHtmlWhenItIsReadyInTime) {
    platform::MarkdownRendering rendering;
    const auto html = rendering.Render("# Help\n\nPress **Enter**.\n", 30s);
    ASSERT_TRUE(html.has_value());
    EXPECT_TRUE(html->contains("<h1")) << html->toStdString();
    EXPECT_TRUE(html->contains("font-weight")) << "the bold word is bold";
    EXPECT_FALSE(rendering.Pending());
    EXPECT_FALSE(rendering.TakeFinished().has_value()) << "given already";
}

TEST(MarkdownRendering, ATextNotReadyInTimeComesLaterOnce) {
    platform::MarkdownRendering rendering;
    const QString text = SlowToFormat();
    EXPECT_FALSE(rendering.Render(text, 0ms).has_value());
    EXPECT_TRUE(rendering.Pending());
    const auto html = WaitForFinished(rendering);
    ASSERT_TRUE(html.has_value()) << "the rendering never finished";
    EXPECT_TRUE(html->contains("<span style=\" font-style:italic;\">a</span>"));
    EXPECT_FALSE(rendering.Pending());
    EXPECT_FALSE(rendering.TakeFinished().has_value());
    // The same text again is not formatted again.
    const auto again = rendering.Render(text, 0ms);
    // With no time to wait, HTML can come back here only if the earlier result was kept.
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *html);
}

TEST(MarkdownRendering, ANewTextReplacesOneUnderWay) {
    platform::MarkdownRendering rendering;
    EXPECT_FALSE(rendering.Render(SlowToFormat(), 0ms).has_value());
    const auto html = rendering.Render("Second text", 120s);
    ASSERT_TRUE(html.has_value());
    EXPECT_TRUE(html->contains("Second text"));
    EXPECT_FALSE(rendering.TakeFinished().has_value()) << "the first text's HTML never comes";
}
