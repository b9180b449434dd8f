// The keys a parent is told to practise, after drill lines typed at the real program: a key
// with many wrong presses is named over one that slipped twice in a few presses (which the
// rate alone put first), the keys named are the darkest on the keyboard, and a capital typed
// without Shift is said to be a forgotten Shift on that key.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <map>

#include "drills/program_chance.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "progress/report_painting.h"
#include "tests/progress/child_session.h"
#include "tests/support/controls.h"

namespace {

constexpr int kCharacterDrill = 2;

bool NearlySame(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

struct Tally {
    int presses = 0;
    int wrong = 0;
};

class TroubleKeys : public testing::Test {
  protected:
    void SetUp() override {
        folder_.Remove("tada.wav");  // silent: each line's fanfare would wait 1.15 s
        child_ = std::make_unique<ChildAtTheKeyboard>(folder_);
        ASSERT_TRUE(child_->Started());
        SeedRandom(18);
    }

    // Types the line on the screen, pressing `wrongFor(expected)` first whenever it gives a key.
    template <typename Mistake>
    void TypeLine(Mistake wrongFor) {
        MainWindow& w = child_->w();
        while (w.drill.drillPos < w.drill.drillLength && w.input.typingEnabled == 1) {
            const int expected = w.input.expectedKey;
            if (const int wrong = wrongFor(expected, asked_[expected]++); wrong != 0) {
                child_->Press(wrong);
                ++seen_[expected].presses;
                ++seen_[expected].wrong;
            }
            child_->Press(expected);
            ++seen_[expected].presses;
        }
    }

    progress::ProgressWindow& Progress() {
        OpenProgressWindow(child_->w());
        return *ProgressWindowOf(child_->w());
    }

    // The colour painted on a key's face in the window's heat map.
    QColor FaceColour(progress::ProgressWindow& window, int button) {
        QWidget* heatMap = Find(window.window(), "keyHeatMap");
        const QImage image = heatMap->grab().toImage();
        for (const progress::KeyFace& face : window.keyboard().faces) {
            if (face.button != button) continue;
            const QRectF rect = progress::FaceRect(heatMap->rect(), window.keyboard(), face);
            return image.pixelColor(
                (rect.topLeft() + QPointF(rect.width() * 0.2, rect.height() * 0.2)).toPoint());
        }
        return {};
    }

    ProgramFolder folder_;
    std::unique_ptr<ChildAtTheKeyboard> child_;
    std::map<int, Tally> seen_;
    std::map<int, int> asked_;
};

TEST_F(TroubleKeys, ManyWrongPressesOutrankTwoSlipsInAFewPresses) {
    child_->Choose(kCharacterDrill);
    for (int line = 0; line < 3; ++line) {
        if (line > 0) child_->Ok();
        TypeLine([line](int expected, int asked) -> int {
            if (expected == 'h' && asked % 2 == 0) return 'j';
            if (expected == key::kEnter && line < 2) return 'k';
            return 0;
        });
    }
    child_->Stop(1);

    // By the rate alone Enter comes first: the old rule named it.
    auto rate = [&](int code) { return double(seen_[code].wrong) / seen_[code].presses; };
    ASSERT_EQ(seen_[key::kEnter].wrong, 2);
    ASSERT_GE(seen_['h'].wrong, 3) << "the lines held too few h";
    ASSERT_GT(rate(key::kEnter), rate('h'));

    progress::ProgressWindow& window = Progress();
    const progress::ProgressReport& report = window.report();
    ASSERT_FALSE(report.practise.empty());
    EXPECT_EQ(report.practise[0].code, 'h');
    EXPECT_EQ(report.practise[0].typedInstead, 'j');
    for (const progress::KeyTrouble& key : report.practise) {
        EXPECT_NE(key.code, key::kEnter) << "two slips are not a habit";
    }
    EXPECT_EQ(report.sentence.rfind("The key to practise most is \"h\". You often typed \"j\" "
                                    "instead of \"h\".",
                                    0),
              0u)
        << report.sentence;
    EXPECT_EQ(static_cast<QLabel*>(Find(window.window(), "practiseSentence"))->text().toStdString(),
              report.sentence);

    // The key named is the darkest key on the keyboard; Enter is drawn as hardly ever wrong.
    const int h = progress::KeyOf(child_->w().keys, 'h');
    const auto& trouble = window.trouble();
    for (const auto& [button, score] : trouble) {
        if (button != h) {
            EXPECT_LT(score, trouble.at(h)) << "key " << button;
        }
    }
    EXPECT_TRUE(NearlySame(FaceColour(window, h), progress::TroubleColour(trouble.at(h))));
    EXPECT_TRUE(NearlySame(FaceColour(window, key::kEnterButton), progress::TroubleColour(0)));
}

TEST_F(TroubleKeys, ACapitalTypedWithoutShiftIsAForgottenShift) {
    Click(child_->Control("chkUC"));
    ASSERT_TRUE(child_->Control("chkUC")->property("checked").toBool());
    child_->Choose(kCharacterDrill);
    auto forgetShift = [](int expected, int) -> int {
        return expected >= 'A' && expected <= 'Z' ? expected - 'A' + 'a' : 0;
    };
    for (int line = 0; line < 6; ++line) {
        if (line > 0) child_->Ok();
        TypeLine(forgetShift);
    }
    child_->Stop(1);

    const progress::ProgressReport& report = Progress().report();
    ASSERT_FALSE(report.practise.empty()) << "no capital was asked for three times";
    const std::size_t said = report.sentence.find("You often forgot Shift for ");
    ASSERT_NE(said, std::string::npos) << report.sentence;
    for (const progress::KeyTrouble& key : report.practise) {
        SCOPED_TRACE(char(key.code));
        EXPECT_TRUE(key.code >= 'a' && key.code <= 'z') << "a key is named by its own letter";
        EXPECT_EQ(key.forgotShiftFor, key.code - 'a' + 'A');
        EXPECT_EQ(key.typedInstead, 0) << "its own small letter is no other key";
        const int capital = key.code - 'a' + 'A';
        EXPECT_EQ(key.presses, seen_[key.code].presses + seen_[capital].presses)
            << "the small letter and the capital are one key";
        const std::string quoted = std::string("\"") + char(capital) + "\"";
        EXPECT_NE(report.sentence.find(quoted, said), std::string::npos) << report.sentence;
    }
}

}  // namespace
