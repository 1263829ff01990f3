// "Spell Checker": the replacement dialog of the speller, and the glue that runs a check over the
// free-text frame of a keyword editor.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "spelling/hunspell_speller.h"
#include "spelling/speller.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quillet {

class Prompter;
class TDtMd;
class TTtlFr;

class TSplDlg : public QDialog, public SpellAsker {
  Q_OBJECT

 public:
  // The result codes of exec() besides Accepted (Replace) and Rejected (Cancel).
  static constexpr int IgnoreResult = 2;

  explicit TSplDlg(QWidget* owner = nullptr);

  // Fills the dialog: "NOT in Dictionary" = word, "Choices" = choices in their order, the first
  // selected and copied into "Replace with"; shows it modally.
  SpellChoice Ask(const std::string& word, const std::vector<std::string>& choices,
                  std::string& replaceWith) override;
  void Fill(const std::string& word, const std::vector<std::string>& choices);
  std::string ReplaceWith() const;

 private:
  void ChsLstClick(QListWidgetItem* item);

  QLineEdit* ErrEdt = nullptr;
  QLineEdit* RplcEdt = nullptr;
  QListWidget* ChsLst = nullptr;
  QPushButton* RplBtn = nullptr;
  QPushButton* IgnrBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

// The Hunspell dictionary files the checks of this program use (tests point them elsewhere).
HunspellDictionary& SpellingDictionary();

// The EXFOR codes of the loaded dictionaries (empty without a connected data module).
std::unordered_set<std::string> SpellingCodes(const TDtMd* dataModule);

// A Hunspell speller that asks with a TSplDlg owned by owner.
class DialogSpeller : public Speller {
 public:
  DialogSpeller(QWidget* owner, Prompter& prompter, const TDtMd* dataModule);
  ~DialogSpeller() override;
  bool SpellerStart() override;
  int SpellerCheck(const std::string& word, std::string& replacement) override;
  void SpellerFinish() override;
  void SpellerClose() override;

 private:
  QWidget* owner_;
  Prompter& prompter_;
  const TDtMd* dataModule_;
  std::unique_ptr<TSplDlg> dialog_;
  std::unique_ptr<HunspellSpeller> speller_;
};

// "Spell Checking" of the free-text frame: walks its words, selecting each and replacing it in
// the text area when the user chose a replacement.
void SpellCheckFrame(TTtlFr& frame, Speller& speller);
// The same with the dialog speller; messages go to the frame's prompter.
void SpellCheckFrame(TTtlFr& frame, const TDtMd* dataModule);

}  // namespace quillet
