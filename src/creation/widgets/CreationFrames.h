// The keyword frames that the creation dialogs embed, made the same way for each of them: a
// free-text frame with its label, a code frame on a dictionary dataset, the COMMON frame, each
// with the dialog's prompter and an object name of its own; the error-analysis filter of the
// ERR-ANALYS list, on while its frame fills its list; and the characters an accession number typed
// into a creation dialog may hold (it becomes the name of the new file).
#pragma once

#include <QRegularExpression>

namespace quillet {

class Prompter;
class TCodFrm;
class TComnFrm;
class TDtMd;
class TTtlFr;

// Letters, digits and the punctuation of file names, no folder separator and no character that
// a file name cannot hold: the new file stays in the folder it is created in.
QRegularExpression AccessionPattern();

class CreationFrames {
 public:
  CreationFrames(TDtMd& module, Prompter* prompter) : module_(module), prompter_(prompter) {}

  TTtlFr* Text(const char* label, const char* name) const;
  // A code frame labelled keyword, on the dataset, its list filled.
  TCodFrm* Coded(const char* keyword, const char* dataset, const char* name) const;
  TComnFrm* Common(const char* name) const;
  // The ERR-ANALYS headings dataset filtered to the error-analysis codes (on) or not (off).
  void ErrAnalysFilter(bool on) const;

 private:
  TDtMd& module_;
  Prompter* prompter_;
};

}  // namespace quillet
