// The program built for a second keyboard, the tests' UK-shaped one with its own key file: it
// starts, draws that keyboard's keys and lights them with the Shift each character needs.
#include <gtest/gtest.h>

#include <QVariant>
#include <memory>
#include <set>
#include <string>

#include "drills/program_chance.h"
#include "keyboard/onscreen_keyboard.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"
#include "tests/support/main_window_screen.h"
#include "tests/support/message_answerer.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"
#include "tests/support/uk_keyboard.h"

namespace {

class SecondKeyboard : public testing::Test {
  protected:
    void SetUp() override {
        // The UK layout goes in under the usual name, key.dat, and must be there before StartIn.
        // It has to match the description set in the options, since a layout that does not fit the
        // keyboard is refused.
        folder.Write("key.dat", FixtureFile("uk_key.dat"));
        folder.Write("plinkety.ini", "0,0,1,0,1\r\n");  // the Bottom row, with Shift
        StartOptions options;
        options.keyboard = &UkKeyboard();
        program = StartIn(folder.path(), options);
        // The && keeps PassAboutBox from following an empty pointer when the program did not
        // start.
        ASSERT_TRUE(program && PassAboutBox(*program));
    }

    MainWindow& w() { return *program->main; }
    QWidget* window() { return w().frmType.get(); }
    QWidget* Key(int index) { return Find(window(), "cmdKey(" + std::to_string(index) + ")"); }

    // Declared before program, so the program is destroyed first and the folder outlasts it.
    ProgramFolder folder;
    std::unique_ptr<Program> program;
};

// The buttons a character lights, from the description alone: its key, and the Shift key of
// the other hand when it is the shifted character.
std::set<int> ButtonsOf(int code) {
    const CharacterKey* typing = KeyTyping(UkKeyboard(), code);
    std::set<int> buttons;
    for (const KeyButton& button : KeyButtons(UkKeyboard())) {
        // Compares addresses, not characters: both pointers lead to the same entry of the UK
        // description.
        if (button.character == typing) buttons.insert(button.index);
    }
    if (typing && typing->shifted == code) {
        buttons.insert(WideKeyButton(UkKeyboard(), HandOfFinger(typing->finger) == 1
                                                       ? WideKeyRole::kRightShift
                                                       : WideKeyRole::kLeftShift));
    }
    return buttons;
}

}  // namespace

TEST_F(SecondKeyboard, DrawsEveryKeyWhereItsDescriptionPlacesIt) {
    for (const KeyButton& button : KeyButtons(UkKeyboard())) {
        SCOPED_TRACE(button.index);
        QWidget* key = Key(button.index);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->property("caption").toString().toStdString(), button.caption);
        EXPECT_EQ(TwipProperty(key, "twipLeft"), button.place.left);
        EXPECT_EQ(TwipProperty(key, "twipTop"), button.place.top);
        EXPECT_EQ(TwipProperty(key, "twipWidth"), button.place.width);
    }
    EXPECT_EQ(Caption(Key(89)).toStdString(), "\\") << "the one more key, left of Z";
    EXPECT_EQ(Caption(Key(100)).toStdString(), "Shift");
    // The 49 buttons run from 52 to 100, so there must be no button after the right Shift.
    EXPECT_EQ(window()->findChild<QWidget*>("cmdKey(101)"), nullptr);
}

TEST_F(SecondKeyboard, LightsItsKeysWithTheShiftEachNeeds) {
    // The extra key takes 89, so what follows it is numbered one higher than on the US keyboard: Z
    // is 90, the slash 99 and the right Shift 100.
    struct Case {
        const char* name;
        int code;
        std::set<int> lit;
    } cases[] = {
        {"double quote on the 2 key", '"', {53, 100}},
        {"at sign on the apostrophe key", '@', {86, 88}},
        {"backslash on the key of its own", '\\', {89}},
        {"bar with the right Shift", '|', {89, 100}},
        {"Z one place further right", 'Z', {90, 100}},
        {"slash the last of the bottom row", '/', {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeyboard(w());
        HighlightKey(w(), c.code);
        EXPECT_EQ(LitKeysOn(window()), c.lit);
        UnhighlightKey(w(), c.code);
        EXPECT_EQ(LitKeysOn(window()), std::set<int>{});
    }
}

TEST_F(SecondKeyboard, TheHomeKeysLightAndResetReachesTheLastKey) {
    ResetKeyboard(w());
    HighlightHomeKeys(w());
    EXPECT_EQ(LitKeysOn(window()), (std::set<int>{76, 77, 78, 79, 82, 83, 84, 85}));
    // These two light 89 with the right Shift and 99 with the left one. Button 100 lies past the
    // last US button, so a reset that stopped at 99 would leave it lit.
    HighlightKey(w(), '|');
    HighlightKey(w(), '?');
    ResetKeyboard(w());
    EXPECT_EQ(LitKeysOn(window()), std::set<int>{});
    EXPECT_EQ(Key(99)->property("captionFontSize").toDouble(), 14.0) << "the slash key";
    EXPECT_EQ(Key(100)->property("captionFontSize").toDouble(), 12.0) << "the right Shift";
}

TEST_F(SecondKeyboard, AChildTypesACharacterDrillOfItsBottomRow) {
    MessageAnswerer answerer;
    Click(Find(window(), "cmdMenu(2)"));
    // Seeded just before the click that starts the drill, so the line drawn is the same on each
    // run.
    SeedRandom(1);
    Click(Find(window(), "cmdOK"));
    const std::string line = DrillLineText(w());
    ASSERT_FALSE(line.empty());
    for (const char c : line) {
        // Goes through unsigned char so that a character above 127 would not become a negative
        // code.
        const int code = static_cast<unsigned char>(c);
        SCOPED_TRACE(std::string(1, c));
        ASSERT_EQ(w().input.expectedKey, code);
        // The space bar is not one of the numbered keys, so a space has no lit button to compare.
        if (code != ' ') {
            EXPECT_EQ(LitKeysOn(window()), ButtonsOf(code));
        }
        // The lights are checked before this press, because it moves the drill on to its next
        // character.
        PressKey(FocusedIn(window()), code);
    }
    EXPECT_EQ(w().input.expectedKey, 13) << "the whole line but its Enter was typed";
    EXPECT_NE(line.find_first_of("\\|"), std::string::npos)
        << "seed 1 gives a line with the one more key; another seed may be needed";
}
