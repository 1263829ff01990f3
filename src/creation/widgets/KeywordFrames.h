// The keyword frames of the subentry wizards, made from the keyword editors' own frames: the code
// frame on the keyword's dictionary (INSTITUTE, METHOD, DETECTOR, ANALYSIS, INC-SOURCE), the
// FACILITY, ERR-ANALYS, STATUS, AUTHOR and REFERENCE frames, and a free-text frame for TITLE
// (label "TITLE :") and SAMPLE. Each comes with the text frame whose lines the wizard writes.
#pragma once

#include <string_view>

class QWidget;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;
class TTtlFr;
struct TSettings;

struct KeywordFrame {
  QWidget* frame = nullptr;
  TTtlFr* text = nullptr;
};

// settings: the program's settings (the AUTHOR frame's "Use spaces between Authors"); needed for
// AUTHOR only. An unknown keyword gives a free-text frame.
KeywordFrame MakeKeywordFrame(TDtMd& module, std::string_view keyword, Prompter* prompter, TSettings* settings = nullptr);

// The uncertainty headings of the ERR-ANALYS frame: a wizard that shows the frame switches their
// filter on while it is open, as the ERR-ANALYS editor does.
Dataset& ErrAnalysHeadings(TDtMd& module);

}  // namespace quillet
