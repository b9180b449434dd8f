/*
 * Checks how the layout's font names reach installed families: the font made keeps the name it was
 * asked for, while Qt finds the twin through the registered substitutes. The results depend on the
 * fonts installed and on the substitutes being registered before the tests run.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

namespace {

TEST(Fonts, LayoutFacesResolveToTheirInstalledTwins) {
    struct Case {
        const char* face;
        const char* installed;
        bool fixedPitch;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans", false}, {"Arial", "Liberation Sans", false},
        {"Courier New", "Liberation Mono", true},    {"Times New Roman", "Liberation Serif", false},
        {"Comic Sans MS", "Comic Neue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont font = platform::MakeFont({c.face, 12, false, false});
        // Tells which font was really matched; the QFont itself would only repeat the name asked
        // for.
        const QFontInfo resolved(font);
        EXPECT_EQ(resolved.family(), c.installed);
        EXPECT_EQ(resolved.fixedPitch(), c.fixedPitch);
    }
}

TEST(Fonts, MakeFontKeepsTheLayoutsNameSizeAndStyle) {
    const QFont font = platform::MakeFont({"Comic Sans MS", 14.25, false, true});
    EXPECT_EQ(font.family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(platform::MakeFont({"Arial", 12, true, false}).bold());
}

TEST(Fonts, RegisteringTwiceAddsNoSecondSubstitute) {
    // The test program registered them once already at start.
    platform::RegisterFontSubstitutions();
    const QStringList twins = QFont::substitutes("Courier New");
    // Stops here on an empty list, which has no front to read.
    ASSERT_EQ(twins.size(), 1);
    // Lower case on both sides, so the case in which Qt keeps the name doesn't matter.
    EXPECT_EQ(twins.front().toLower(), "liberation mono");
}

}  // namespace
