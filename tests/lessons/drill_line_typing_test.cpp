// Character and Word Drill lines typed key by key: the echo cell and the arrow follow each
// right key, a wrong key moves nothing, and the final Enter closes the line with its speed
// and the fanfare. What a line holds: tests/drills/drill_line_rules_test; how it is put on
// the screen: tests/drills/drill_screen_test.
#include <QCoreApplication>
#include <QImage>
#include <vector>

#include "platform/vocabulary.h"
#include "tests/lessons/lesson_window.h"
#include "tests/support/controls.h"

namespace {

constexpr int kCharacterDrill = ModeOfActivity(Activity::kCharacterDrill);
constexpr int kWordDrill = ModeOfActivity(Activity::kWordDrill);

class DrillLineTyping : public LessonWindow {
  protected:
    void StartDrill(int mode) {
        ClickControl("cmdMenu(" + std::to_string(mode) + ")");
        ClickControl("cmdOK");
        ASSERT_EQ(w().drill.drillPos, 0);
        ASSERT_GT(w().drill.drillLength, 1);
        sounds_.Clear();
    }

    int CellLeft() const { return TwipProperty(Control("shpChar"), "twipLeft"); }
    int CellWidth() { return w().picDisplay->TextWidth("0"); }
    bool Lit(int key) {
        if (key == 32) return SpaceLit();
        if (key == 13) return ButtonLit(kEnterButton);
        return KeyLit(key);
    }
    bool ExpectedKeyLit() { return Lit(w().input.expectedKey); }
    int WrongKey() const { return w().input.expectedKey == 'q' ? 'w' : 'q'; }

    // The text of the line, without its Enter, as the drill wrote it into the tables.
    QString LineText() { return QString::fromStdString(DrillLineText(w())); }
    void TypeAllButTheEnter() {
        while (w().drill.drillPos < w().drill.drillLength - 1) PressExpected();
    }
};

TEST_F(DrillLineTyping, AWrongKeyMovesNothingAndARightKeyMovesOneCell) {
    StartDrill(kCharacterDrill);
    const int left = CellLeft();
    const int arrow = ArrowTop();
    const int key = w().input.expectedKey;
    const QString shown = Display();

    Press(WrongKey());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"uhoh"});
    EXPECT_EQ(w().drill.drillPos, 0);
    EXPECT_EQ(CellLeft(), left);
    EXPECT_EQ(ArrowTop(), arrow);
    EXPECT_EQ(Display(), shown);
    EXPECT_EQ(w().input.expectedKey, key);
    EXPECT_TRUE(ExpectedKeyLit());

    Press(key);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"uhoh", "ding"}));
    EXPECT_EQ(w().drill.drillPos, 1);
    EXPECT_EQ(CellLeft(), left + CellWidth());
    EXPECT_EQ(Display(), shown + QChar(key));
    EXPECT_EQ(w().input.expectedKey, w().drill.drillKeys(1));
    EXPECT_EQ(ArrowTop(), w().keys.rowTop(w().drill.drillRows(1)));
    EXPECT_TRUE(ArrowSeen());
    EXPECT_TRUE(ExpectedKeyLit());
    if (key != w().input.expectedKey) {
        EXPECT_FALSE(Lit(key)) << "the typed key stayed lit";
    }
}

// Counts the passes in which a top-level window paints, and the paints a control receives.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget& window, QWidget& display) : window_(&window), display_(&display) {
        window.installEventFilter(this);
        display.installEventFilter(this);
    }
    int passes = 0;
    int displayPaints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::UpdateRequest) ++passes;
        if (watched == display_ && event->type() == QEvent::Paint) ++displayPaints;
        return false;
    }

  private:
    QObject* window_;
    QObject* display_;
};

// Everything a right key changes (the echo, the cell, the key let go and the next one lit)
// is on the screen when the key has been handled, painted in one pass of the window.
TEST_F(DrillLineTyping, ARightKeyIsPaintedWholeInOnePassBeforeItsHandlingEnds) {
    StartDrill(kCharacterDrill);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int key = w().input.expectedKey;
        const QString shown = Display();
        PaintWatch watch(*w().frmType, *w().picDisplay);
        Press(key);
        EXPECT_EQ(watch.passes, 1);
        EXPECT_GE(watch.displayPaints, 1) << "the echo waits for the event loop";
        const QImage handled = w().frmType->grab().toImage();
        QCoreApplication::processEvents();
        EXPECT_EQ(watch.passes, 1) << "something was left for the event loop to paint";
        EXPECT_EQ(w().frmType->grab().toImage(), handled);
        EXPECT_EQ(Display(), shown + QChar(key));
        EXPECT_TRUE(ExpectedKeyLit());
    }
}

// Columns of the display that hold ink between `top` and `top + height` (pixels), left of
// `right`.
std::vector<bool> InkColumns(const QImage& image, int top, int height, int right) {
    std::vector<bool> ink(static_cast<std::size_t>(right), false);
    for (int x = 0; x < right && x < image.width(); ++x) {
        for (int y = top; y < top + height && y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) ink[static_cast<std::size_t>(x)] = true;
        }
    }
    return ink;
}

TEST_F(DrillLineTyping, TheEchoStandsUnderTheTextCellByCell) {
    StartDrill(kCharacterDrill);
    TypeAllButTheEnter();
    const QImage image = w().picDisplay->grab().toImage();
    const int lineHeight = w().picDisplay->TextHeight("0") / 15;
    const int right = CellLeft() / 15;  // the marker's cell, after the last character
    const auto text = InkColumns(image, lineHeight, lineHeight, right);
    const auto echo = InkColumns(image, w().drill.drillY / 15, lineHeight, right);
    int differing = 0;
    for (std::size_t x = 0; x < text.size(); ++x) differing += text[x] != echo[x] ? 1 : 0;
    // A column or two may differ by anti-aliasing; a drifting echo differs in dozens.
    EXPECT_LE(differing, 3) << "the echo does not stand under the line "
                            << LineText().toStdString();
}

class WholeLine : public DrillLineTyping, public testing::WithParamInterface<int> {};

TEST_P(WholeLine, EchoesEveryCharacterAndEndsWithTheFanfare) {
    StartDrill(GetParam());
    const int firstCell = CellLeft();
    const QString line = LineText();
    while (w().drill.drillPos < w().drill.drillLength - 1) {
        const int pos = w().drill.drillPos;
        PressExpected();
        ASSERT_EQ(w().drill.drillPos, pos + 1);
        EXPECT_EQ(CellLeft(), firstCell + (pos + 1) * CellWidth());
        EXPECT_EQ(ArrowTop(), w().keys.rowTop(w().drill.drillRows(pos + 1)));
        EXPECT_TRUE(ExpectedKeyLit()) << "at " << pos + 1;
        EXPECT_EQ(TwipProperty(Control("picDisplay"), "currentX"), CellLeft())
            << "the next echo would miss its cell";
    }
    EXPECT_EQ(w().input.expectedKey, 13);

    Press(13);
    EXPECT_TRUE(Display().endsWith(line + "\u00B6")) << Display().toStdString();
    EXPECT_FALSE(Display().contains('\r'));
    EXPECT_EQ(LastSound(), (PlayedSound{"tada", 0}));
    EXPECT_TRUE(Seen(Control("fraSpeed")));
    EXPECT_TRUE(Caption(Control("lblSpeed")).endsWith(" words per minute"));
    EXPECT_TRUE(Seen(Control("cmdOK")));
    EXPECT_EQ(Focused(), Control("cmdOK"));
    EXPECT_FALSE(Seen(Control("shpChar")));
    EXPECT_FALSE(ArrowSeen());
    EXPECT_FALSE(ButtonLit(kEnterButton));
    EXPECT_EQ(w().input.typingEnabled, 0);

    sounds_.Clear();
    PressInto(Control("picDisplay"), 13);
    PressInto(Control("picDisplay"), 'a');
    EXPECT_TRUE(Sounds().empty()) << "a key was judged after the line was finished";
}

INSTANTIATE_TEST_SUITE_P(BothDrills, WholeLine, testing::Values(kCharacterDrill, kWordDrill),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kCharacterDrill ? "Character"
                                                                              : "Word");
                         });

TEST_F(DrillLineTyping, TheSpeedOfALineCountsItsCharactersAfterTheAllowance) {
    struct Case {
        const char* name;
        std::uint32_t msAfterShown;
        const char* caption;
    } const cases[] = {
        {"21 characters in 60.75 s", 60750, "4 words per minute"},
        {"21 characters in 9.75 s", 9750, "28 words per minute"},
        {"finished within the allowance", 300, "0 words per minute"},
    };
    StartDrill(kCharacterDrill);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w().drill.drillLength, 22);
        TypeAllButTheEnter();
        clock_.Set(static_cast<std::uint32_t>(w().drill.startTick) + c.msAfterShown);
        Press(13);
        EXPECT_EQ(Caption(Control("lblSpeed")).toStdString(), c.caption);
        EXPECT_EQ(w().drill.startTick, static_cast<std::int32_t>(c.msAfterShown) - 750);
        ClickControl("cmdOK");
    }
}

}  // namespace
