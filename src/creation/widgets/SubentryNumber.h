// The number part of the data-subentry dialogs: the group "SUBENT Number" with SbntNmbEdt and the
// two placement options. The field shows the suggestion of the chosen option until the user types
// into it (any key released in the field); from then on switching the option keeps the typed text.
// The owner's OK asks NumberAccepted(), which refuses a text that is no number and a number that a
// subentry of the page holds already (the numbers in use are given with the suggestions), so that
// the dialog stays open with the compiler's choices.
#pragma once

#include <QGroupBox>

#include <string>
#include <vector>

#include "creation/subentry_placement.h"

class QLineEdit;
class QRadioButton;

namespace quillet {

class Prompter;

class TSubentNumberGrp : public QObject {
  Q_OBJECT

 public:
  // Builds the two groups: numberGroup ("SUBENT Number") and optionGroup (caption and the two
  // radio buttons' captions and object names given).
  TSubentNumberGrp(const QString& optionCaption, const QString& afterCaption, const QString& afterName,
                   const QString& endCaption, const QString& endName, QObject* parent);

  QGroupBox* NumberGroup() const { return numberGroup_; }
  QGroupBox* OptionGroup() const { return optionGroup_; }

  // The suggestions for the two options; "After" is offered only when afterEnabled (otherwise "End
  // of File" is selected). The field shows the chosen option's suggestion.
  void SetSuggestions(int afterCurrent, int endOfFile, bool afterEnabled);
  // The numbers of the page's subentries, which the field refuses.
  void SetNumbersInUse(std::vector<int> numbers) { inUse_ = std::move(numbers); }
  // Whether the field holds a free number; otherwise the error is shown and the field focused.
  bool NumberAccepted(Prompter& prompter);
  SubentryPlace Place() const;
  std::string NumberText() const;
  bool Typed() const { return typed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSuggestion();

  QGroupBox* numberGroup_ = nullptr;
  QGroupBox* optionGroup_ = nullptr;
  QLineEdit* SbntNmbEdt = nullptr;
  QRadioButton* after_ = nullptr;
  QRadioButton* end_ = nullptr;
  int afterSuggestion_ = 2;
  int endSuggestion_ = 2;
  bool typed_ = false;
  std::vector<int> inUse_;
};

}  // namespace quillet
