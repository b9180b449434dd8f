// The four row options (Home, Top, Bottom, Number Row) as four characters, '1' for each one
// ticked, so a test compares them with one string: "1000" is Home only.
#pragma once

#include <string>

#include "app/state/main_window.h"

std::string RowBoxesTicked(const MainWindow& w);                 // the chkRow boxes shown
std::string RowSettingsTicked(const ProgramSettings& settings);  // the values Exit writes
