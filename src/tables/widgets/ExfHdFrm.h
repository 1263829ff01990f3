// The heading and units picker THdFrm, shared by the column title dialog of the data table editor
// and the COMMON editor. "Heading :" lists the headings of Dictionary 024 (HdTbl, "EN - Energy"),
// with "Search" finding a heading by a piece of its expansion; "Units :" lists the units of
// Dictionary 025. Leaving the heading box or entering the units box with a known heading that
// differs from the last one handled refills the units list with that heading's unit family (all
// units for a heading without one) and clears the typed units.
//
// Set-up by the owner: construct it over the data module (its HdTbl dataset must be open, as it
// is from the start of the program), SetPrompter when messages are scripted. The owner enables its
// accept button while BothFilled() (re-evaluated on textsChanged) and on the button calls Accept(),
// which reports an unknown code ("Code " + code + " does not exist") and gives the two upper-case
// codes when both are valid; Clear() empties both boxes afterwards.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "tables/column_title.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;

class THdFrm : public QWidget {
  Q_OBJECT

 public:
  explicit THdFrm(TDtMd& module, QWidget* parent = nullptr);
  ~THdFrm() override;

  // Errors and the search dialog's questions; nullptr: the message dialogs.
  void SetPrompter(Prompter* prompter);

  // The texts of the two boxes, as typed or chosen (Windows-1251).
  std::string HeadingText() const;
  std::string UnitsText() const;
  // Both boxes hold text: the owner's accept button may be enabled.
  bool BothFilled() const;

  // The heading and units codes when both name known codes; otherwise the message of the first
  // unknown one (none for a chosen line that names no code) and nothing.
  std::optional<ColumnTitle> Accept();
  // Empties both boxes; the units list stays that of the last heading handled.
  void Clear();

  // The units list refilled now for the heading box's text, as leaving the heading box does.
  void RefreshUnits();

  QComboBox* HeadingBox() const { return HdCmbBx; }
  QComboBox* UnitsBox() const { return UntCmbBx; }

 signals:
  // The text of either box changed.
  void textsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillUnits(const std::optional<std::string>& family);
  void SearchClick();
  Prompter& DialogPrompter();
  CodeExists HeadingExists();
  CodeExists UnitsExist();

  TDtMd& module_;
  Dataset& headings_;
  Dataset& units_;
  UnitListRefresh refresh_;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;

  QLabel* HdLbl = nullptr;
  QComboBox* HdCmbBx = nullptr;
  QPushButton* SrchBtn = nullptr;
  QLabel* UntLbl = nullptr;
  QComboBox* UntCmbBx = nullptr;
};

}  // namespace quillet
