/*
 * Checks that changes to controls made while a PaintBatch is alive are painted together when it
 * ends, and at once when there is none. PaintCounter counts the paints of one control and
 * PassCounter those of the whole window, so the tests can tell one shared pass from several. A
 * batch ends by End or by its destructor, whichever comes first, and a nested batch leaves the
 * painting to the outermost.
 */
#include "platform/paint_batch.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/drawing_area.h"
#include "tests/platform/widget_host.h"

namespace {

using platform::Button3D;
using platform::PaintBatch;

constexpr platform::FontSpec kKeyFont{"Arial", 14.25, true, false};

// Counts the passes in which a top-level window paints (each one copy to the window system).
class PassCounter : public QObject {
  public:
    // Works as an event filter so that the window needs no subclass. The counter has to be created
    // after the window's first paints, or it would count those too.
    explicit PassCounter(QWidget& window) { window.installEventFilter(this); }
    int passes = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++passes;
        // Returning false passes the event on; returning true would swallow it and the window
        // would not paint.
        return false;
    }
};

struct PaintBatchTest : testing::Test {
    PaintBatchTest() {
        for (int i = 0; i < 2; ++i) {
            keys[i] = new Button3D(&host.window, {i == 0 ? "A" : "S", 4, kKeyFont, ""});
            // The keys stand side by side without overlapping: the first spans 960 to 1575 and the
            // second starts at 1620. A repaint of one therefore does not force a repaint of the
            // other.
            platform::Place(*keys[i], {960 + i * 660, 120, 615, 615});
            keys[i]->show();
        }
        // Lets the paints caused by showing the window and keys finish, so the counters start from
        // a quiet window.
        QTest::qWait(20);
    }
    HostWindow host;
    Button3D* keys[2] = {};
};

TEST_F(PaintBatchTest, PaintsTheMarkedChangesInOnePassWhenItEnds) {
    PaintCounter first(*keys[0]), second(*keys[1]);
    PassCounter window(host.window);
    {
        PaintBatch batch;
        keys[0]->SetCaptionLook(platform::colours::kBlack, 12);
        keys[1]->SetCaptionLook(platform::colours::kYellow, 18);
        EXPECT_EQ(first.paints + second.paints, 0) << "painted before the batch ended";
    }
    EXPECT_EQ(first.paints, 1);
    EXPECT_EQ(second.paints, 1);
    EXPECT_EQ(window.passes, 1);

    // The same looks as when each key repaints at once.
    const QImage batched = host.window.grab().toImage();
    // Both keys are first set to another look, so that the two calls after this really change
    // something and repaint each key on its own.
    keys[0]->SetCaptionLook(platform::colours::kBlack, 14.25);
    keys[1]->SetCaptionLook(platform::colours::kBlack, 14.25);
    keys[0]->SetCaptionLook(platform::colours::kBlack, 12);
    keys[1]->SetCaptionLook(platform::colours::kYellow, 18);
    EXPECT_EQ(host.window.grab().toImage(), batched);
}

TEST_F(PaintBatchTest, AfterEndAndOutsideABatchControlsRepaintAtOnce) {
    PaintCounter first(*keys[0]), second(*keys[1]);
    PaintBatch batch;
    keys[0]->SetCaptionLook(platform::colours::kYellow, 18);
    batch.End();
    EXPECT_EQ(first.paints, 1);
    keys[1]->SetCaptionLook(platform::colours::kYellow, 18);
    EXPECT_EQ(second.paints, 1) << "a pause may follow End, and it would show nothing";
    batch.End();  // a second End, and the destructor's, paint nothing more
    EXPECT_EQ(first.paints + second.paints, 2);
}

TEST_F(PaintBatchTest, AnInnerBatchLeavesThePaintingToTheOuterOne) {
    PaintCounter first(*keys[0]);
    {
        PaintBatch outer;
        {
            PaintBatch inner;
            keys[0]->SetCaptionLook(platform::colours::kYellow, 18);
        }
        EXPECT_EQ(first.paints, 0);
    }
    EXPECT_EQ(first.paints, 1);
}

TEST(PaintBatch, AWindowClosedDuringTheBatchIsLeftAlone) {
    // Held by pointer so that the window can be destroyed in the middle of the test, while the
    // batch still has a change marked for its child.
    auto host = std::make_unique<HostWindow>();
    auto* area = new platform::DrawingArea(&host->window, {});
    area->setGeometry(0, 0, 200, 100);
    area->show();
    QTest::qWait(20);
    PaintBatch batch;
    area->Print("x");
    area->Refresh();
    host.reset();
    batch.End();  // must not touch the deleted window
    SUCCEED();
}

}  // namespace
