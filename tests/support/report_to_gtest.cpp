// In the tests, a problem the harness meets is a failure of the test that is running.
#include <gtest/gtest.h>

#include "tests/support/harness_problem.h"

void ReportHarnessProblem(const std::string& problem) {
    ADD_FAILURE() << problem;
}
