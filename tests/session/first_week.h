// The first week of a child with Plinkety, as one story told in days: what the child does on
// each day and what the child should see and hear. The days live in their own files; the
// story is told in order by Live, inside the program's event loop.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/startup.h"
#include "tests/session/child.h"
#include "tests/support/fake_clock.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace session {

// Every reading moves the clock this far, so each half-second pause ends at its second look
// and waits once in between, which is when a pause that handled events would judge keys early.
constexpr std::uint32_t kQuickPause = 250;

inline const char* const kRowWord[] = {"", "home", "top", "bottom", "number"};
inline const char* const kFingers[] = {"little", "ring", "middle", "index"};
inline const std::set<int> kHomeButtons{76, 77, 78, 79, 82, 83, 84, 85};  // A S D F J K L ;
inline const std::set<int> kBothShifts{kLeftShiftButton, kRightShiftButton};
inline const std::set<int> kNone;

// The options of the Practice frame as the child sets them.
struct Options {
    std::set<LessonRow> rows;
    bool useShift;
};

// One finger's key set as a row lesson shows it.
struct KeySet {
    QString finger;
    QString hand;
    QStringList names;      // as listed, a Shift included
    std::vector<int> keys;  // the ones asked for: the list up to a Shift
};

// What the row lessons taught, so later activities can be held to it.
struct Taught {
    std::map<int, QString> handOf;  // by the unshifted character
    // The first key of each finger's set: by row, hand, finger and whether shifted.
    std::map<std::tuple<int, QString, QString, bool>, int> firstKey;
};

int CodeOfName(const QString& name);  // a key's name as the guidance prints it
// The Shift key a shifted character takes: the one under the other hand's little finger.
int ShiftButtonFor(const QString& hand);
std::string Describe(const std::set<int>& buttons);
// The rest of a prompt line after "Press X three times: ": one blank and the echo per press.
bool ShowsEchoes(const QString& line, const QString& prompt, int code, int presses);
int SlipFor(int code);  // a wrong key for any expected one

class FirstWeek {
  public:
    // The whole week, ending with Exit; run inside the program's event loop.
    void Live();
    bool exited() const { return exited_; }
    void CheckSettingsLeftBehind() const;
    void CheckNoWindowLeft() const;

  private:
    using Day = std::pair<const char*, std::function<void()>>;

    void MeetTheAboutBox();
    void TakeKeyboardLayoutLesson();
    void StopARowLessonHalfWay();
    void TakeRowLessons();
    void PractiseKeys();
    void TypeCharacterDrillLines();
    void TypeWordDrillLines();
    void MakeTimedAttempts();
    void ReadHelpAndInfo();
    void LeaveWithExit();

    // Lessons.
    void CheckLayoutPage(int page);
    void TryEnterAndSpace(int page);
    void CheckRowLessonIntro(LessonRow row);
    void TakeRowLesson(LessonRow row);
    void CheckShiftMessage(const QString& hand);
    KeySet ReadKeySet();
    void TypeKeySet(const KeySet& set, LessonRow row);
    void TypeKeyStep(const KeySet& set, std::size_t index, int carried, bool busyAtTheEnd);
    void CheckLessonOver();

    // Practice and drills.
    void SetOptions(const Options& options);
    void CheckDrillInstructions(const char* caption);
    void PractiseTarget(int number, const Options& drawnWith);
    QString ShowNextLine();
    void CheckCharacterLine(const QString& line, const Options& options);
    void CheckWordLine(const QString& line, const Options& options);
    void TypeLine(const QString& line, int elapsedMs, const QString& speed, bool slip);
    void CheckLitFor(int code);
    void ClickAScreenKeyWhileTyping(const char* typingGoesTo);
    void CheckLineFinished(const QString& speed);

    // Timed attempts.
    void TimedAttempt(const std::string& text, int elapsedMs, bool endWithEnter,
                      const QString& speed);
    void CheckMenu();

    // The sounds played since the first `since`, named "ding", "uhoh" or "tada", with " to its
    // end" for one the program waited for.
    void Heard(std::size_t since, const std::vector<std::string>& expected) const;
    std::size_t SoundsSoFar() const { return sounds_.played().size(); }
    void HoldClockAt(std::uint32_t ms);  // the clock stands there until released
    void ReleaseClock() { clock_.SetStep(kQuickPause); }
    QWidget* HelpWindow() const;  // the one help window, or nullptr

    FakeClock clock_{1'000'000, kQuickPause};
    SoundLog sounds_;
    MessageAnswerer answerer_;
    // Started at the About box, which the child meets on Monday.
    RunningProgram run_{"", RunningProgram::StopAt::kAboutBox};
    std::optional<Child> child_;
    Taught taught_;
    Options options_{};
    int shiftedCharactersMet_ = 0;
    bool exited_ = false;
};

}  // namespace session
