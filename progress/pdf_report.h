// The progress report as a PDF a parent can print or send: one A4 page with the title, the
// date, the sentence, the speed chart, the keyboard and the figures of each drill, drawn with
// the same painting as the window. Qt's own PDF writer: nothing more to install.
#pragma once

#include <map>
#include <string>

#include "progress/keyboard_picture.h"
#include "progress/progress_report.h"

namespace progress {

struct PdfContents {
    const ProgressReport& report;
    const KeyboardPicture& keyboard;
    const std::map<int, double>& trouble;
    const std::string& problem;
};

// False, with `problem` naming the file, when it cannot be written.
bool WriteProgressPdf(const std::string& path, const PdfContents& contents, std::string& problem);

}  // namespace progress
