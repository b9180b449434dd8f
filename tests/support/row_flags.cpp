/*
 * Asks the same yes-or-no question of rows 0 to 3 in order and joins the answers, so character n
 * belongs to row n.
 */
#include "tests/support/row_flags.h"

namespace {

template <typename Ticked>
std::string RowFlags(Ticked ticked) {
    std::string flags;
    for (int row = 0; row < 4; ++row) flags += ticked(row) ? '1' : '0';
    return flags;
}

}  // namespace

std::string RowBoxesTicked(const MainWindow& w) {
    return RowFlags([&](int row) { return w.chkRow(row)->IsTicked(); });
}

std::string RowSettingsTicked(const ProgramSettings& settings) {
    return RowFlags([&](int row) { return settings.rowSettings(row) == 1; });
}
