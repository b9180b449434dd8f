// The progress report as a PDF a parent can print or send: one A4 page with the title and the
// date, a line for the child's name, the sentence, the speed chart large, the keyboard of the
// keys that go wrong and a table of the last results, drawn with the same painting as the
// window. Qt's own PDF writer: nothing more to install.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "progress/keyboard_picture.h"
#include "progress/progress_report.h"
#include "progress/recent_results.h"

namespace progress {

// The most rows the table of last results has room for.
inline constexpr int kResultsOnThePage = 8;

struct PdfContents {
    const ProgressReport& report;
    const KeyboardPicture& keyboard;
    const std::map<int, double>& trouble;
    const std::string& problem;
    const std::vector<RecentResult>& recent;  // the newest first
    const std::string& childName;             // empty: a blank line to write it on
};

// False, with `problem` naming the file, when it cannot be written.
bool WriteProgressPdf(const std::string& path, const PdfContents& contents, std::string& problem);

}  // namespace progress
