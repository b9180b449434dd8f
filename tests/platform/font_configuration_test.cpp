// The program's own fontconfig configuration against the system's: the same font for each
// face and style the program uses, rendered the same way, and a font for every character the
// system has one for. Each test puts the configuration it found back.
#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

// Holds two configurations for each test: the one in force before it, to be put back, and a fresh
// load of the system's, to compare with.
class FontConfigurationTest : public testing::Test {
  protected:
    void SetUp() override {
        // Takes a reference of its own, so the configuration outlives being replaced as the
        // current one during a test.
        before_ = FcConfigReference(nullptr);
        // Loads the system's configuration without making it current, so the tests pass it by hand
        // to each call.
        system_ = FcInitLoadConfigAndFonts();
        ASSERT_NE(system_, nullptr);
    }
    void TearDown() override {
        // Put back before the references are given up, so it is current again while this fixture
        // still holds it.
        FcConfigSetCurrent(before_);
        FcConfigDestroy(before_);
        FcConfigDestroy(system_);
    }

    FcConfig* before_ = nullptr;
    FcConfig* system_ = nullptr;
};

// Builds the request as fontconfig wants it before a match: the configuration's rules first, then
// the defaults for what is still unset. The rules come from the configuration given, not the
// current one. The caller destroys the pattern.
FcPattern* Wanted(FcConfig* config, const char* family, int weight, int slant) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, slant);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// An empty file means that no font was found; a hint style of -1 means that the font found doesn't
// state one.
struct Matched {
    std::string file;
    int hintStyle = -1;
    FcBool antialias = FcFalse;
};

Matched Match(FcConfig* config, const char* family, int weight, int slant) {
    FcPattern* pattern = Wanted(config, family, weight, slant);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    Matched matched;
    FcChar8* file = nullptr;
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        // The name belongs to the font pattern, so it is copied before the pattern is destroyed
        // below.
        matched.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_HINT_STYLE, 0, &matched.hintStyle);
        FcPatternGetBool(font, FC_ANTIALIAS, 0, &matched.antialias);
    }
    if (font != nullptr) FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return matched;
}

// Whether any font in the family's fallback list has the character.
bool SomeFallbackHas(FcConfig* config, const char* family, FcChar32 character) {
    FcPattern* pattern = Wanted(config, family, FC_WEIGHT_REGULAR, FC_SLANT_ROMAN);
    FcResult result = FcResultNoMatch;
    // FcFalse leaves the list untrimmed, so fonts that add no new characters stay in it.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    bool has = false;
    for (int i = 0; sorted != nullptr && i < sorted->nfont && !has; ++i) {
        // Borrowed from the font in the list, so it is not destroyed here.
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch) {
            has = FcCharSetHasChar(characters, character) == FcTrue;
        }
    }
    if (sorted != nullptr) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return has;
}

// The first four are the installed families that the layout's faces resolve to; the others are
// general names that the configuration has to turn into a font.
constexpr const char* kFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                                     "Comic Neue",      "Sans Serif",       "serif",
                                     "monospace"};

TEST_F(FontConfigurationTest, EachFaceAndStyleGetsTheSameFontRenderedAlike) {
    // Without its own configuration in force, the current one would be whatever was there before,
    // and the comparison would say nothing.
    ASSERT_TRUE(platform::UseOwnFontConfiguration());
    FcConfig* own = FcConfigGetCurrent();
    struct Style {
        const char* name;
        int weight;
        int slant;
    };
    const Style styles[] = {{"regular", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN},
                            {"bold", FC_WEIGHT_BOLD, FC_SLANT_ROMAN},
                            {"italic", FC_WEIGHT_REGULAR, FC_SLANT_ITALIC},
                            {"bold italic", FC_WEIGHT_BOLD, FC_SLANT_ITALIC}};
    for (const char* family : kFamilies) {
        for (const Style& style : styles) {
            SCOPED_TRACE(std::string(family) + ", " + style.name);
            const Matched theirs = Match(system_, family, style.weight, style.slant);
            const Matched ours = Match(own, family, style.weight, style.slant);
            // Two failed matches would be equal, so the system must have found a font.
            ASSERT_FALSE(theirs.file.empty());
            EXPECT_EQ(ours.file, theirs.file);
            EXPECT_EQ(ours.hintStyle, theirs.hintStyle);
            EXPECT_EQ(ours.antialias, theirs.antialias);
        }
    }
}

TEST_F(FontConfigurationTest, EveryCharacterTheSystemCanShowStillFindsAFont) {
    ASSERT_TRUE(platform::UseOwnFontConfiguration());
    FcConfig* own = FcConfigGetCurrent();
    // Every character a key code can stand for, the echoed Enter, and some that the help
    // text might hold and the layout's faces lack.
    std::vector<FcChar32> characters;
    for (FcChar32 c = 0x20; c <= 0xFF; ++c) {
        // Leaves out 0x7F to 0x9F, which are control characters with nothing to draw.
        if (c < 0x7F || c >= 0xA0) characters.push_back(c);
    }
    // All but the first lie beyond Latin-1, and 0x1F600 is too large for 16 bits.
    for (FcChar32 c : {0x00B6u, 0x2192u, 0x0416u, 0x20ACu, 0x2605u, 0x4E00u, 0x1F600u}) {
        characters.push_back(c);
    }
    for (const char* family : kFamilies) {
        for (FcChar32 c : characters) {
            SCOPED_TRACE(std::string(family) + ", U+" + std::to_string(c));
            // Compares the two answers and doesn't ask for a yes, so a character that no installed
            // font has may be missing from both.
            EXPECT_EQ(SomeFallbackHas(own, family, c), SomeFallbackHas(system_, family, c));
        }
    }
}

TEST_F(FontConfigurationTest, AConfigurationChosenByTheUserStays) {
    FcConfig* current = FcConfigGetCurrent();
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
        SCOPED_TRACE(variable);
        // Set only around the call, so the second variable is tried without the first and neither
        // reaches a later test.
        setenv(variable, "/etc/fonts", 1);
        EXPECT_FALSE(platform::UseOwnFontConfiguration());
        unsetenv(variable);
        // The same object, not just an equal one: a refusal must leave the current configuration
        // untouched.
        EXPECT_EQ(FcConfigGetCurrent(), current);
    }
}

}  // namespace
