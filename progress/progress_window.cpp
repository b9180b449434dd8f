/*
 * Builds the window once, then fills it from the history at each showing. StartReading reads the
 * file on a worker thread; ShowRead takes the result on the UI thread and Draw works out the
 * report and hands it to the labels. The chart and keyboard views hold references to report_,
 * trouble_ and keyboard_, so Draw changes those members in place and asks for a repaint. reading_
 * is valid from the start of a read until it is drawn, and this keeps two reads from overlapping.
 * Saving a PDF uses the same members, so it matches what was last drawn.
 */
#include "progress/progress_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <chrono>

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/side_window.h"
#include "progress/account_name.h"
#include "progress/grown_ups_part.h"
#include "progress/heat_map_scale.h"
#include "progress/history_clock.h"
#include "progress/pdf_report.h"
#include "progress/pdf_save_question.h"
#include "progress/practice_credit.h"
#include "progress/report_painting.h"

namespace progress {

namespace {

constexpr const char* kTitle = "Your progress";
constexpr const char* kReading = "Reading the history...";
// Long enough for the usual read to be drawn before the window opens; short enough that a
// slow disk never holds the program still.
constexpr auto kPatience = std::chrono::milliseconds(300);

// The chart and the keyboard paint at the program's scale: their drawing is laid out at
// scale 1 and the painter grows it, so the PDF draws the same pictures unscaled.
constexpr QSize kChartAtOne(720, 250);
constexpr QSize kHeatMapAtOne(720, 230);

// Subclasses draw in scale 1 units in Paint; the painter is already scaled when it is called.
class ScaledPicture : public QWidget {
  public:
    ScaledPicture(QWidget* parent, const char* name, QSize atOne) : QWidget(parent), atOne_(atOne) {
        setObjectName(name);
        setMinimumSize(atOne / 2);  // so the window fits a small work area at a large scale
    }
    QSize sizeHint() const override { return atOne_ * platform::SideWindowScale(*this); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double scale = platform::PaintScale(*this, atOne_);
        painter.scale(scale, scale);
        // Divided by the scale so the scaled area fills the widget: at scale 2, 1440 by 500 pixels
        // become an area of 720 by 250.
        Paint(painter, QRectF(QPointF(), QSizeF(size()) / scale));
    }
    virtual void Paint(QPainter& painter, const QRectF& area) = 0;

  private:
    QSize atOne_;
};

class SpeedChartView : public ScaledPicture {
  public:
    // Keeps a reference, so the report must outlive the view and later changes show at the next
    // repaint.
    SpeedChartView(QWidget* parent, const ProgressReport& report)
        : ScaledPicture(parent, "speedChart", kChartAtOne), report_(report) {}

  protected:
    void Paint(QPainter& painter, const QRectF& area) override {
        PaintSpeedChart(painter, area, report_);
    }

  private:
    const ProgressReport& report_;
};

class KeyHeatMapView : public ScaledPicture {
  public:
    KeyHeatMapView(QWidget* parent, const KeyboardPicture& picture,
                   const std::map<int, double>& trouble, const ProgressReport& report)
        : ScaledPicture(parent, "keyHeatMap", kHeatMapAtOne),
          picture_(picture),
          trouble_(trouble),
          report_(report) {}

  protected:
    void Paint(QPainter& painter, const QRectF& area) override {
        PaintKeyHeatMap(painter, area, picture_, trouble_, WrongByKey(report_));
    }

  private:
    const KeyboardPicture& picture_;
    const std::map<int, double>& trouble_;
    const ProgressReport& report_;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const platform::FontSpec& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(platform::MakeFont(font));
    return label;
}

QString SuggestedPdfName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder + "/Plinkety progress " + QString::fromStdString(LocalDay(NowMs())) + ".pdf";
}

}  // namespace

// Keeps references into w, which must outlive this window. The keyboard picture is taken once,
// here.
ProgressWindow::ProgressWindow(HistoryKeeper& history, const MainWindow& w)
    : history_(history),
      keys_(w.keys),
      preferences_(w.settings.preferences),
      over_(w.frmType.get()),
      keyboard_(TakeKeyboardPicture(w)) {
    Build();
}

ProgressWindow::~ProgressWindow() {
    // Destroying a joinable std::thread ends the program. The worker also posts to window_, so it
    // has to finish while that still exists; a ShowRead still queued then goes with the window.
    if (worker_.joinable()) worker_.join();
}

void ProgressWindow::Build() {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("progressWindow");
    window_->setWindowTitle(kTitle);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(window_.get());
    auto* heading = MakeLabel(window_.get(), "progressTitle", {"Comic Sans MS", 20, true, false});
    heading->setText(kTitle);
    layout->addWidget(heading);
    problemLabel_ = MakeLabel(window_.get(), "progressProblem", {"MS Sans Serif", 9, false, false});
    problemLabel_->setStyleSheet("color: rgb(150, 0, 0);");
    layout->addWidget(problemLabel_);
    chart_ = new SpeedChartView(window_.get(), report_);
    platform::Describe(*chart_, "Speed chart", "Words per minute of the three drills, day by day");
    // The heights serve as stretch factors, so spare height is shared 250 to 230.
    layout->addWidget(chart_, kChartAtOne.height());
    auto* keysHeading = MakeLabel(window_.get(), "keysTitle", {"Comic Sans MS", 14, true, false});
    keysHeading->setText("The keys that go wrong");
    layout->addWidget(keysHeading);
    heatMap_ = new KeyHeatMapView(window_.get(), keyboard_, trouble_, report_);
    platform::Describe(*heatMap_, "Keyboard of the keys that go wrong");
    layout->addWidget(heatMap_, kHeatMapAtOne.height());
    BuildPractiseRow(layout);
    layout->addWidget(MakeGrownUpsPart(window_.get(), preferences_));

    auto* buttons = new QHBoxLayout;
    savedLabel_ = MakeLabel(window_.get(), "pdfSaved", {"MS Sans Serif", 9, false, false});
    savedLabel_->setTextFormat(Qt::PlainText);  // a folder may be named like markup
    savedLabel_->hide();
    buttons->addWidget(savedLabel_, 3);
    buttons->addStretch(1);
    auto* save = new QPushButton("Save as PDF...", window_.get());
    save->setObjectName("savePdf");
    QObject::connect(save, &QPushButton::clicked, window_.get(), [this] { SaveClicked(); });
    buttons->addWidget(save);
    layout->addLayout(buttons);
    // Both size hints depend on the scale, so the layout is told to ask for them again.
    platform::MakeSideWindow(*window_, {QSize(), over_, [this] {
                                            chart_->updateGeometry();
                                            heatMap_->updateGeometry();
                                        }});
}

// The sentence naming the keys with the button that practises them beside it, and below it
// the keys the drill has brought out of trouble.
void ProgressWindow::BuildPractiseRow(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    sentenceLabel_ =
        MakeLabel(window_.get(), "practiseSentence", {"Comic Sans MS", 13, false, false});
    row->addWidget(sentenceLabel_, 1);
    auto* practise = new QPushButton("Practise these keys", window_.get());
    practise->setObjectName("practiseKeys");
    practise->setToolTip("Ctrl+T");
    practise->hide();
    // practise_ is looked up at the click, so SetPractise may come after the window is built.
    QObject::connect(practise, &QPushButton::clicked, window_.get(), [this] {
        if (practise_) practise_();
    });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), window_.get());
    // Goes through the button, so the shortcut does nothing while no keys are named or no action
    // is set.
    QObject::connect(shortcut, &QShortcut::activated, window_.get(), [practise] {
        if (practise->isVisible()) practise->click();
    });
    practiseButton_ = practise;
    row->addWidget(practise, 0, Qt::AlignTop);
    layout->addLayout(row);
    creditLabel_ = MakeLabel(window_.get(), "practiseCredit", {"Comic Sans MS", 13, true, false});
    creditLabel_->setStyleSheet("color: rgb(0, 110, 0);");
    creditLabel_->hide();
    layout->addWidget(creditLabel_);
}

// Only once the Trouble Keys drill has run does the window ask for the keys' needs, so
// before that it reads the history exactly as it always did.
void ProgressWindow::CreditMastered() {
    // Cleared first so that an early return leaves no old credit showing.
    credit_.clear();
    if (!history_.HasRecord()) return;
    const KeyNeeds needs = history_.Needs();
    auto mastered = [this, &needs](int code) {
        // Codes outside 0 to 122 are not looked up and count as having no shifted character.
        const int shifted = code >= 0 && code <= 122 ? keys_.shiftedChar(code) : 0;
        // Both characters of a key count: if "d" was needy and now needs 0 but "D" still needs 2,
        // the key is not mastered.
        bool needy = history_.WasNeedy(code) || history_.WasNeedy(shifted);
        bool stillNeeded = needs[code & 0xFF] > 0 || (shifted > 0 && needs[shifted & 0xFF] > 0);
        return needy && !stillNeeded;
    };
    credit_ = CreditMasteredKeys(report_, mastered);
}

void ProgressWindow::StartReading() {
    if (reading_.valid()) return;  // a read is under way: its end fills the window
    // The last worker has delivered its read but is still joinable, and assigning over a joinable
    // std::thread ends the program.
    if (worker_.joinable()) worker_.join();
    std::promise<HistoryKeeper::FileRead> read;
    reading_ = read.get_future();
    QWidget* target = window_.get();
    // The worker is handed the file when it starts and does not touch history_. The read is set
    // before the call is posted, so that call finds its result waiting.
    worker_ = std::thread([this, target, file = history_.file(), read = std::move(read)]() mutable {
        read.set_value(HistoryKeeper::ReadFile(file));
        // Queued to the window's thread because drawing touches widgets.
        QMetaObject::invokeMethod(
            target, [this] { ShowRead(); }, Qt::QueuedConnection);
    });
}

// Runs twice for a read that Show or Refresh draws itself; the first run empties reading_ through
// get, and the queued one stops at the check.
void ProgressWindow::ShowRead() {
    if (!reading_.valid()) return;  // already drawn from this read
    HistoryKeeper::FileRead read = reading_.get();
    Draw(history_.Joined(std::move(read), problem_));
}

void ProgressWindow::Draw(const HistoryContents& contents) {
    // Comes first: the credit, the trouble scores and the described counts are worked out from
    // report_.
    report_ = BuildReport(contents, keys_);
    recent_ = LastResults(contents.results, kResultsOnThePage);
    CreditMastered();
    trouble_ = TroubleByKey(report_);
    platform::Describe(*heatMap_, "", WrongPressWords(report_));
    problemLabel_->setText(QString::fromStdString(problem_));
    problemLabel_->setVisible(!problem_.empty());
    sentenceLabel_->setText(QString::fromStdString(report_.sentence));
    practiseButton_->setVisible(practise_ && !report_.practise.empty());
    creditLabel_->setText(QString::fromStdString(credit_));
    creditLabel_->setVisible(!credit_.empty());
    // The views already refer to the members changed above, so a repaint is enough.
    chart_->update();
    heatMap_->update();
}

// Blocks the calling thread until the read ends and draws directly, since the queued ShowRead
// cannot run while the event loop is held up here.
void ProgressWindow::Refresh() {
    StartReading();
    reading_.wait();
    ShowRead();
}

void ProgressWindow::Show() {
    StartReading();
    if (reading_.wait_for(kPatience) == std::future_status::ready) {
        ShowRead();
    } else {
        // Draw later replaces this text with the problem or hides it, once the queued ShowRead
        // runs.
        problemLabel_->setText(kReading);
        problemLabel_->setVisible(true);
    }
    platform::OpenSideWindow(*window_);
}

bool ProgressWindow::SavePdf(const std::string& path, std::string& problem,
                             const std::string& childName) const {
    return WriteProgressPdf(path, {report_, keyboard_, trouble_, problem_, recent_, childName},
                            problem);
}

// The name asked for starts as the one given last in this run, else the account's full name;
// it is kept nowhere else.
void ProgressWindow::SaveClicked() {
    // The flag, not an empty name, tells whether one was given, so a name cleared on purpose stays
    // empty. Cancelling leaves the flag alone.
    if (!childNameAsked_) childName_ = QString::fromStdString(AccountFullName());
    const auto answer = AskWhereToSavePdf(window_.get(), SuggestedPdfName(), childName_);
    if (!answer) return;
    // Kept before the save is tried, so a failed save does not lose the name.
    childName_ = answer->childName;
    childNameAsked_ = true;
    std::string problem;
    if (!SavePdf(answer->path.toStdString(), problem, childName_.toStdString())) {
        // An earlier save's message would read as success for this one.
        savedLabel_->hide();
        platform::ShowMessage(window_.get(), problem, kTitle);
        return;
    }
    savedLabel_->setText(SavedWords(answer->path));
    savedLabel_->show();
    platform::Announce(*savedLabel_, SavedWords(answer->path).toStdString());
}

}  // namespace progress
