// Wednesday and Thursday: thirty Keyboard Practice targets, then ten Character Drill and ten
// Word Drill lines typed to their ends, with the rows and Use Shift changed along the way.
#include "tests/session/first_week.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/support/controls.h"

namespace session {

namespace {

// The last, empty entry is what splitting at '\n' leaves after a text that ends with a newline.
const QStringList kInstructions{"Let your fingers find the",      "keys while watching the screen.",
                                "to see where the keys are.",     "Make sure your hands are in",
                                "home position before starting.", ""};

// How long the child takes over a line, past the 750 ms allowance, and the speed then shown.
struct DrillLineRun {
    // Counted from the end of the allowance, so a negative value puts the Enter inside it, where
    // the speed shown is 0.
    int elapsedMs;  // for the Word Drill, per character of the line
    const char* speed;
};

}  // namespace

// Brings the boxes to the wanted state by clicking only those that differ, then records it in
// options_. Going from Home and Top to Top and Number, the first pass ticks chkRow(3), the second
// unticks chkRow(0), and chkRow(1) is left alone.
void FirstWeek::SetOptions(const Options& options) {
    Child& c = *child_;
    bool clicked = false;
    // Tick the new rows before unticking the old, as the last ticked row cannot be unticked.
    for (bool ticking : {true, false}) {
        for (LessonRow row : {kHomeRow, kTopRow, kBottomRow, kNumberRow}) {
            // Rows count from 1 but their boxes from 0, so the Home row is chkRow(0).
            const std::string box = "chkRow(" + std::to_string(row - 1) + ")";
            const bool wanted = options.rows.count(row) == 1;
            if (wanted != ticking || c.Ticked(box) == wanted) continue;
            c.ClickOn(box);
            clicked = true;
        }
    }
    if (c.Ticked("chkUC") != options.useShift) {
        c.ClickOn("chkUC");
        clicked = true;
    }
    for (LessonRow row : {kHomeRow, kTopRow, kBottomRow, kNumberRow}) {
        EXPECT_EQ(c.Ticked("chkRow(" + std::to_string(row - 1) + ")"),
                  options.rows.count(row) == 1);
    }
    EXPECT_EQ(c.Ticked("chkUC"), options.useShift);
    // With every box already right nothing was clicked, and the focus may rightly be elsewhere.
    if (clicked) {
        EXPECT_EQ(c.Focused(), c.Control("picDisplay")) << "the boxes give the focus back";
    }
    options_ = options;
}

void FirstWeek::CheckDrillInstructions(const char* caption) {
    Child& c = *child_;
    EXPECT_EQ(Caption(c.Control("fraDrill")), caption);
    EXPECT_EQ(c.DisplayLines(), kInstructions);
    // The home position is lit and pointed at whatever rows are ticked; the Word Drill comes here
    // with only Top ticked.
    EXPECT_EQ(c.LitButtons(), kHomeButtons);
    EXPECT_TRUE(c.ArrowSeen());
    EXPECT_EQ(c.ArrowTop(), c.RowTop(kHomeRow));
    EXPECT_TRUE(Seen(c.Control("cmdOK")));
    EXPECT_FALSE(Seen(c.Control("cmdOKPractice")));

    // Typing and the on-screen keys do nothing before OK.
    const std::size_t before = SoundsSoFar();
    // Both tries are the F key, first on the keyboard and then as button 79 on the screen.
    c.Press('f');
    Click(c.Control("cmdKey(79)"));
    c.Wait();
    Heard(before, {});
    EXPECT_EQ(c.DisplayLines(), kInstructions);
}

void FirstWeek::PractiseKeys() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(1)"));
    SetOptions({{kHomeRow}, false});
    CheckDrillInstructions("Practice Drill");
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdOK"));
    EXPECT_FALSE(Seen(c.Control("cmdOK")));

    // A target keeps the options it was drawn with. Target 15 is already on the screen when the
    // Top row and Use Shift are added, so it is still judged by Home alone, and target 16 is the
    // first judged by the new ones.
    Options drawnWith = options_;
    for (int target = 1; target <= 30; ++target) {
        SCOPED_TRACE("practice target " + std::to_string(target));
        if (target == 15) SetOptions({{kHomeRow, kTopRow}, true});  // from the next target on
        ASSERT_NO_FATAL_FAILURE(PractiseTarget(target, drawnWith));
        drawnWith = options_;
    }
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(1)"));
    CheckMenu();
}

// Reads the target off the display, checks the guidance against the lessons, then types the key
// three times. The lookup uses what is in taught_, so the row lessons must come earlier in the
// week.
void FirstWeek::PractiseTarget(int number, const Options& drawnWith) {
    Child& c = *child_;
    const QStringList lines = c.DisplayLines();
    ASSERT_EQ(lines.size(), 4) << c.Display().toStdString();
    const auto finger = QRegularExpression("^Use the (\\w+) finger of the$").match(lines[0]);
    const auto hand = QRegularExpression("^(\\w+) hand\\.$").match(lines[1]);
    const auto prompt = QRegularExpression("^Press (\\S+) three times: $").match(lines[3]);
    // The four lines read, for example, "Use the index finger of the", "left hand.", an empty line
    // and "Press f three times: ". The captures are used below, so a mismatch has to stop here.
    ASSERT_TRUE(finger.hasMatch() && hand.hasMatch() && prompt.hasMatch() && lines[2].isEmpty())
        << c.Display().toStdString();
    const int key = CodeOfName(prompt.captured(1));

    // The key lies in a ticked row, the arrow points at that row, and the key is the named
    // finger's first key there, as the lessons taught it.
    const LessonRow row = Child::RowOfButton(c.ButtonFor(key));
    EXPECT_EQ(drawnWith.rows.count(row), 1u) << "a row that is not ticked: " << kRowWord[row];
    EXPECT_TRUE(c.ArrowSeen());
    EXPECT_EQ(c.ArrowTop(), c.RowTop(row));
    if (!drawnWith.useShift) {
        EXPECT_FALSE(NeedsShift(key)) << char(key);
    }
    // The set is found by row, hand, finger and whether the key is shifted, since one finger has
    // separate first keys for each combination.
    const auto firstKey =
        taught_.firstKey.find({row, hand.captured(1), finger.captured(1), NeedsShift(key)});
    ASSERT_NE(firstKey, taught_.firstKey.end());
    EXPECT_EQ(firstKey->second, key) << "practice asks for " << char(key);
    std::set<int> lit{c.ButtonFor(key)};
    // A shifted key lights two buttons: its own and the Shift of the opposite hand.
    if (NeedsShift(key)) lit.insert(ShiftButtonFor(hand.captured(1)));
    EXPECT_EQ(c.LitButtons(), lit) << Describe(c.LitButtons());

    const std::size_t before = SoundsSoFar();
    c.Press(key);
    // Every fifth target gets a slip after the first right press. It sounds "uhoh" but is neither
    // echoed nor counted, so the next right press still makes two echoes and three right presses
    // still finish the target.
    if (number % 5 == 0) c.Press(SlipFor(key));
    c.Press(key);
    EXPECT_TRUE(ShowsEchoes(c.LastDisplayLine(), prompt.captured(0), key, 2));
    c.Press(key);
    Heard(before, number % 5 == 0 ? std::vector<std::string>{"ding", "uhoh", "ding", "ding"}
                                  : std::vector<std::string>{"ding", "ding", "ding"});
    EXPECT_TRUE(c.DisplayLines().first().startsWith("Use the ")) << "a new target follows";
}

// Clicks OK and returns the drill line then shown. ASSERT macros need a void function, so a bad
// layout is reported with ADD_FAILURE and an empty line is returned, which the callers' line
// checks refuse: its length is not 21, and it splits into one word instead of three.
QString FirstWeek::ShowNextLine() {
    Child& c = *child_;
    c.ClickOn("cmdOK");
    EXPECT_FALSE(Seen(c.Control("fraSpeed")));
    EXPECT_FALSE(Seen(c.Control("cmdOK")));
    EXPECT_EQ(c.Focused(), c.Control("picDisplay"));
    const QStringList lines = c.DisplayLines();
    if (lines.size() != 3 || !lines[0].isEmpty() || !lines[2].isEmpty()) {
        ADD_FAILURE() << "a drill line stands alone on the second line: "
                      << c.Display().toStdString();
        return {};
    }
    return lines[1];
}

void FirstWeek::CheckCharacterLine(const QString& line, const Options& options) {
    ASSERT_EQ(line.size(), 21) << line.toStdString();
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    const auto spaces = line.count(' ');
    EXPECT_GE(spaces, 1);
    EXPECT_LE(spaces, 6);
    for (const QChar ch : line) {
        if (ch == ' ') continue;
        const int code = ch.unicode();
        const int button = child_->ButtonFor(code);
        // This must come before RowOfButton, which would take a missing key's 0 for the Number
        // row.
        ASSERT_NE(button, 0) << "no key types " << char(code);
        EXPECT_EQ(options.rows.count(Child::RowOfButton(button)), 1u) << char(code);
        if (!options.useShift) {
            EXPECT_FALSE(NeedsShift(code)) << char(code);
        }
        // A single line may hold no shifted character by chance, so they are counted over the
        // whole drill and judged at its end.
        if (NeedsShift(code)) ++shiftedCharactersMet_;
    }
}

void FirstWeek::CheckWordLine(const QString& line, const Options& options) {
    // The split keeps empty parts, so a double, leading or trailing blank shows up as an empty
    // word or a wrong count.
    const QStringList words = line.split(' ');
    ASSERT_EQ(words.size(), 3) << line.toStdString();
    for (const QString& word : words) {
        ASSERT_FALSE(word.isEmpty()) << "words stand one blank apart: " << line.toStdString();
        EXPECT_LE(word.size(), 12) << word.toStdString();
        for (int i = 0; i < word.size(); ++i) {
            const int code = word[i].unicode();
            EXPECT_NE(child_->ButtonFor(code), 0) << "no key types " << char(code);
            // A capital is allowed at the start of a word, not required. With Use Shift on, "Top"
            // and "top" both pass, while "tOp" or a shifted symbol in first place fails.
            const bool capital = i == 0 && options.useShift && code >= 'A' && code <= 'Z';
            if (!capital) {
                EXPECT_FALSE(NeedsShift(code)) << word.toStdString();
            }
        }
    }
}

// Checks that the screen guides the child to exactly this key. Space lights its own panel and no
// button. Any other key lights its button, plus the opposite Shift when it needs one, with the
// hand looked up under the unshifted character: for 'A' the entry for 'a' decides.
void FirstWeek::CheckLitFor(int code) {
    Child& c = *child_;
    EXPECT_TRUE(c.ArrowSeen());
    if (code == kSpace) {
        EXPECT_TRUE(c.SpaceLit());
        EXPECT_EQ(c.LitButtons(), kNone) << Describe(c.LitButtons());
        EXPECT_EQ(c.ArrowTop(), c.RowTop(kSpaceRow));
        return;
    }
    EXPECT_FALSE(c.SpaceLit());
    const int button = c.ButtonFor(code);
    std::set<int> lit{button};
    if (NeedsShift(code)) {
        const auto hand = taught_.handOf.find(Unshifted(code));
        ASSERT_NE(hand, taught_.handOf.end()) << "no lesson taught " << char(code);
        lit.insert(ShiftButtonFor(hand->second));
    }
    EXPECT_EQ(c.LitButtons(), lit) << "for " << char(code) << ": " << Describe(c.LitButtons());
    EXPECT_TRUE(c.ButtonLit(button));
    // Enter is guided from the Home row, so its row is given outright instead of being worked out
    // from its button index.
    EXPECT_EQ(c.ArrowTop(), c.RowTop(code == kEnter ? kHomeRow : Child::RowOfButton(button)));
}

// Types the line and its Enter, with the line's clock reading `elapsedMs` past the allowance
// at the Enter.
void FirstWeek::TypeLine(const QString& line, int elapsedMs, const QString& speed, bool slip) {
    Child& c = *child_;
    QWidget* cell = c.Control("shpChar");
    // Holds the line still to be typed as well; the echoes are added after it.
    const QString head = c.Display();
    const int left = TwipProperty(cell, "twipLeft");
    const int width = TwipProperty(cell, "twipWidth");
    bool shiftHeld = false;
    // The extra round at i == line.size() is the Enter, for which the marker stands one cell past
    // the last character.
    for (int i = 0; i <= line.size(); ++i) {
        const int code = i < line.size() ? line[i].unicode() : kEnter;
        ASSERT_NO_FATAL_FAILURE(CheckLitFor(code));
        EXPECT_TRUE(Seen(cell));
        EXPECT_EQ(TwipProperty(cell, "twipLeft"), left + i * width) << "the marker frames the cell";
        // Taken before the slip, so the sounds compared below cover the wrong key as well as the
        // right one.
        const std::size_t before = SoundsSoFar();
        if (slip && i == 3) {  // a slip moves nothing
            c.Press(SlipFor(code));
            EXPECT_EQ(TwipProperty(cell, "twipLeft"), left + i * width);
            EXPECT_EQ(c.Display(), head + line.left(i));
            ASSERT_NO_FATAL_FAILURE(CheckLitFor(code));
        }
        // Shift is pressed alone once a line, before the first shifted character. Since the count
        // of sounds started earlier, any sound it made would break the comparison below.
        if (NeedsShift(code) && !shiftHeld) {  // Shift on its own is no key press
            c.PressShiftAlone();
            shiftHeld = true;
        }
        // The callers hold the clock still from before the line appears, so Now() is still the
        // line's start. An elapsedMs of 21'000 puts the Enter 21'750 ms after it, and -250 puts it
        // at 500 ms, inside the allowance.
        if (code == kEnter) HoldClockAt(clock_.Now() + 750 + elapsedMs);
        c.Press(code);
        // The Enter brings the fanfare as well as its ding, so CheckLineFinished judges those
        // sounds instead.
        if (code == kEnter) break;
        Heard(before, slip && i == 3 ? std::vector<std::string>{"uhoh", "ding"}
                                     : std::vector<std::string>{"ding"});
        EXPECT_EQ(c.Display(), head + line.left(i + 1)) << "each right key is echoed once";
    }
    // Only the length is compared, so the test does not depend on which character echoes the
    // Enter.
    EXPECT_EQ(c.Display().size(), head.size() + line.size() + 1) << "the Enter is echoed too";
    CheckLineFinished(speed);
}

void FirstWeek::CheckLineFinished(const QString& speed) {
    Child& c = *child_;
    // Two sounds are needed before the last but one can be read.
    ASSERT_GE(sounds_.played().size(), 2u);
    EXPECT_EQ(sounds_.played().back(), (PlayedSound{"tada", 0})) << "the fanfare plays to its end";
    EXPECT_EQ(sounds_.played()[sounds_.played().size() - 2], (PlayedSound{"ding", 1}));
    EXPECT_TRUE(Seen(c.Control("fraSpeed")));
    EXPECT_EQ(Caption(c.Control("lblSpeed")), speed + " words per minute");
    EXPECT_TRUE(Seen(c.Control("cmdOK")));
    EXPECT_EQ(c.Focused(), c.Control("cmdOK"));
    EXPECT_FALSE(Seen(c.Control("shpChar")));
    EXPECT_FALSE(c.ArrowSeen());
    EXPECT_EQ(c.LitButtons(), kNone) << Describe(c.LitButtons());
    const std::size_t before = SoundsSoFar();  // a finished line takes no more keys
    // The focus is now on cmdOK, so the key goes there and must stay silent.
    c.Type("a");
    Heard(before, {});
}

// Clicks an on-screen key in the middle of typing. Unlike the same kind of click before OK, which
// is ignored, it must bring one sound and one message. CheckNoWindowLeft expects two messages over
// the whole week, so another call means raising that number.
void FirstWeek::ClickAScreenKeyWhileTyping(const char* typingGoesTo) {
    Child& c = *child_;
    const std::size_t messagesBefore = answerer_.seen().size();
    const std::size_t before = SoundsSoFar();
    Click(c.Control("cmdKey(76)"));
    c.Wait();
    Heard(before, {"uhoh to its end"});
    ASSERT_EQ(answerer_.seen().size(), messagesBefore + 1) << "no message after the click";
    const SeenMessage& message = answerer_.seen().back();
    EXPECT_EQ(message.text, "Use your keyboard, not this one!");
    EXPECT_EQ(message.title, "Try Again!");
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(c.Focused(), c.Control(typingGoesTo)) << "the child can type on at once";
}

void FirstWeek::TypeCharacterDrillLines() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(2)"));
    SetOptions({{kHomeRow, kTopRow}, true});
    CheckDrillInstructions("Character Drill");
    // The speeds fit five characters to a word, rounded down. A line has 21 characters, or 4.2
    // words: 21'000 ms gives 12 a minute, and 30'000 ms gives 8.4, shown as 8.
    const DrillLineRun runs[] = {
        {60'000, "4"}, {21'000, "12"}, {10'500, "24"}, {2'520, "100"}, {-250, "0"},
        {63'000, "4"}, {30'000, "8"},  {14'000, "18"}, {9'000, "28"},  {0, "0"},
    };
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE("character line " + std::to_string(n + 1));
        // The change falls between two lines, so the very next line must follow it, without the
        // delay of one target seen in Keyboard Practice.
        if (n == 5) SetOptions({{kTopRow, kNumberRow}, false});
        // Lines start 100'000 ms apart, more than the longest run of 63'750 ms, so one line's
        // clock never reaches the start of the next.
        HoldClockAt(2'000'000 + 100'000 * n);
        const QString line = ShowNextLine();
        ASSERT_NO_FATAL_FAILURE(CheckCharacterLine(line, options_));
        if (n == 0) {  // the on-screen keys are no way to type, and say so
            ClickAScreenKeyWhileTyping("picDisplay");
            EXPECT_EQ(c.Display(), "\n" + line + "\n") << "the click typed nothing";
        }
        ASSERT_NO_FATAL_FAILURE(TypeLine(line, runs[n].elapsedMs, runs[n].speed, n % 2 == 0));
        // Pauses end only when the clock moves on, so it must not stay held after the line.
        ReleaseClock();
    }
    EXPECT_GT(shiftedCharactersMet_, 0) << "five lines with Use Shift held no shifted character";
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(1)"));
    CheckMenu();
}

void FirstWeek::TypeWordDrillLines() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(3)"));
    // The Number row has no words: its box closes, and the Top row, still ticked, stays.
    EXPECT_FALSE(c.Ticked("chkRow(3)"));
    EXPECT_FALSE(c.Control("chkRow(3)")->isEnabled());
    EXPECT_TRUE(c.Ticked("chkRow(1)"));
    EXPECT_FALSE(c.Ticked("chkRow(0)")) << "Home is ticked only when Number was the only row";
    // The program changed the boxes itself on entering this drill, so options_ is set directly to
    // match, with no clicks.
    options_ = {{kTopRow}, false};
    CheckDrillInstructions("Word Drill");
    c.ClickOn("chkRow(1)");  // the last ticked row cannot be unticked
    EXPECT_TRUE(c.Ticked("chkRow(1)"));

    // These are times per character, as word lines differ in length. At 600 ms a line of 17
    // characters takes 10'200 ms, and 3.4 words in that time make 20 a minute.
    const DrillLineRun runs[] = {
        {1'200, "10"}, {600, "20"}, {400, "30"}, {2'400, "5"}, {240, "50"}};
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE("word line " + std::to_string(n + 1));
        // These options are the ones CheckSettingsLeftBehind expects in plinkety.ini, so the two
        // must change together.
        if (n == 5) SetOptions({{kTopRow, kBottomRow}, true});
        HoldClockAt(3'000'000 + 100'000 * n);
        const QString line = ShowNextLine();
        ASSERT_NO_FATAL_FAILURE(CheckWordLine(line, options_));
        // The five runs are used twice, once under each set of options.
        const DrillLineRun& run = runs[n % 5];
        ASSERT_NO_FATAL_FAILURE(
            TypeLine(line, run.elapsedMs * static_cast<int>(line.size()), run.speed, n % 3 == 0));
        ReleaseClock();
    }
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(1)"));
    CheckMenu();
    EXPECT_TRUE(c.Control("chkRow(3)")->isEnabled()) << "Stop opens the Number row again";
    EXPECT_FALSE(c.Ticked("chkRow(3)"));
}

}  // namespace session
