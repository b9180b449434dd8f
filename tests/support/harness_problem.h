// Where a problem the harness meets goes (the program refused to start, a control is missing):
// defined once by each program that links the harness. The tests make it a failure of the
// running test, the benchmark and the screenshot tour print it.
#pragma once

#include <string>

void ReportHarnessProblem(const std::string& problem);
