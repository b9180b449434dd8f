#include "drills/drill_content.h"

#include <cmath>

#include "app/operations/results.h"
#include "drills/drill_lines.h"
#include "drills/finger_guidance.h"
#include "drills/program_chance.h"
#include "keyboard/onscreen_keyboard.h"
#include "platform/control.h"
#include "platform/ticks.h"

namespace {

RowOptions CurrentRowOptions(const MainWindow& w) {
    RowOptions options;
    for (int index = 0; index < 4; ++index) {
        const auto* box = w.chkRow(index);
        options.ticked[index] = box != nullptr && box->IsTicked();
    }
    options.checkedRowCount = w.drill.checkedRowCount;
    options.useShift = w.settings.useShift == 1;
    return options;
}

void StoreLine(MainWindow& w, const DrillText& line) {
    w.drill.drillKeys = line.keys;
    w.drill.drillRows = line.rows;
    w.drill.drillLength = static_cast<int16_t>(line.length);
    w.target.currentRow = static_cast<int16_t>(line.lastRow);
    for (int row = 0; row < 4; ++row) w.drill.madeWithRows[row] = w.settings.rowSettings(row);
    w.drill.madeWithShift = w.settings.useShift;
}

int Rounded(double twips) {
    return static_cast<int>(std::lround(twips));
}

// Each character in a cell of its own, a whole number of twips wide: the echo below steps by
// that same cell, whereas the font's advance over a whole line is a fraction wider or
// narrower per character, and the echo would drift away from the text above it.
void PrintInCells(platform::DrawingArea& display, const std::string& text, int left, int cell) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        display.SetCurrentX(left + cell * static_cast<int>(i));
        display.PrintPiece(std::string(1, text[i]));
    }
    display.Print("");
}

// The text centred on the second line of the display, the echo cell half a line below it,
// the first key lit, and the clock started once everything is ready to type.
void ShowLine(MainWindow& w, const std::string& text) {
    platform::DrawingArea& display = *w.picDisplay;
    display.Print("");
    const int cellWidth = display.TextWidth("0");
    const int cellHeight = display.TextHeight("0");
    const int displayWidth = platform::Placement(display).width;
    w.drill.drillX = static_cast<int16_t>(Rounded((displayWidth - display.TextWidth(text)) / 2.0));
    PrintInCells(display, text, w.drill.drillX, cellWidth);
    w.drill.drillY = static_cast<int16_t>(display.currentY() + Rounded(cellHeight / 2.0));

    const int enterAt = w.drill.drillLength;
    w.drill.drillLength += 1;
    w.drill.drillKeys(enterAt) = key::kEnter;
    w.drill.drillRows(enterAt) = 1;  // Enter sits at the end of the Home row

    w.drill.drillPos = 0;
    w.input.expectedKey = w.drill.drillKeys(0);
    PointArrowAtRow(w, w.drill.drillRows(0));
    platform::Show(*w.imgArrow);
    HighlightKeyToType(w, w.input.expectedKey);  // a damaged word list may start with a space

    platform::Place(*w.shpChar, {w.drill.drillX, w.drill.drillY, cellWidth, cellHeight});
    platform::Show(*w.shpChar);
    display.SetCurrentX(w.drill.drillX);
    display.SetCurrentY(w.drill.drillY);
    platform::Focus(display);
    w.drill.startTick = static_cast<std::int32_t>(platform::TickCount());
}

}  // namespace

void PickRandomRow(MainWindow& w) {
    w.target.currentRow =
        static_cast<int16_t>(DrawTickedRow(CurrentRowOptions(w), ProgramChance()));
}

void PickPracticeTarget(MainWindow& w) {
    PickRandomRow(w);
    PointArrowAtRow(w, w.target.currentRow);
    w.target.currentHand = static_cast<int16_t>(WholeNumber(2));
    w.target.currentFinger = static_cast<int16_t>(WholeNumber(4));
    w.target.shiftOffset =
        w.settings.useShift == 1 ? static_cast<int16_t>(4 * static_cast<int>(NextRandom() * 2)) : 0;
}

void MakeDrillLine(MainWindow& w) {
    const ActivityRow* row = w.modes.row();
    if (row == nullptr || !TypesDrillLines(row->mode)) return;
    const RowOptions options = CurrentRowOptions(w);
    const KeyNeeds needs = row->weighsKeys ? CurrentKeyNeeds(w) : KeyNeeds{};
    const DrillText line = row->lineMaker({w.keys, options, ProgramChance(), needs});
    StoreLine(w, line);
    ShowLine(w, line.text);
}

void RowBoxClicked(MainWindow& w, int index) {
    if (w.startup.settingsLoading == 1) return;
    auto* box = w.chkRow(index);
    if (box == nullptr) return;
    w.settings.rowSettings(index) = box->IsTicked() ? 1 : 0;
    int ticked = 0;
    for (int row = 0; row < 4; ++row) ticked += w.settings.rowSettings(row) == 1 ? 1 : 0;
    w.drill.checkedRowCount = static_cast<int16_t>(ticked);
    if (ticked == 0) {
        // The last ticked row stays ticked. Ticking it runs this handler again, which counts
        // it back; the values are set here as well so they hold whatever the box reports.
        box->SetTicked(true);
        w.settings.rowSettings(index) = 1;
        w.drill.checkedRowCount = 1;
    }
    platform::Focus(*w.picDisplay);
}

void UseShiftClicked(MainWindow& w) {
    if (w.startup.settingsLoading == 1) return;
    w.settings.useShift = w.chkUC->IsTicked() ? 1 : 0;
    platform::Focus(*w.picDisplay);
}

void OkPracticeClicked(MainWindow& w) {
    platform::Hide(*w.cmdOKPractice);
    platform::Focus(*w.picDisplay);
    ShowFingerKeys(w);
}
