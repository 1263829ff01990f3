// The parts that the pattern dialogs share: a group of keyword check boxes (an obligatory keyword
// warns "This field is obligatory." when the user unticks it, and stays unticked), a count box
// (an up-down with its read-only number text), and the two pattern frames built from them:
// TDataPatternFrm, the BIB, COMMON and DATA choices of a data subentry ("New EXFOR file" under its
// tabs, "New SUBENTRY"), and TFirstPatternFrm, the BIB and COMMON choices of subentry 001 ("New
// EXFOR file", "New SUBENTRY001"). Each "Active" box enables its group's counts and labels.
//
// The dialogs name the controls as their forms do, so a frame is given the object names of its
// COMMON and DATA controls and the captions of its groups.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "creation/new_subentry.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace quillet {

class Prompter;

// "This field is obligatory." with the caption "Warning" and the error icon, also when the
// prompter is the message dialogs' (whose error box is captioned "Error"); through the error of
// any other prompter (a scripted one records it).
void WarnObligatory(QWidget* parent, Prompter* prompter);

// A check box per keyword (object name keyword + "ChBx"), laid out in columns.
class TKeywordBoxes : public QGroupBox {
  Q_OBJECT

 public:
  TKeywordBoxes(const QString& caption, std::span<const std::string_view> keywords, int columns,
                QWidget* parent = nullptr);

  KeywordChoice Chosen() const;
  void SetChosen(const KeywordChoice& chosen);
  QCheckBox* Box(std::string_view keyword) const;
  // Where the obligatory warning goes (nullptr: the message box).
  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }

 private:
  std::vector<std::pair<std::string_view, QCheckBox*>> boxes_;
  Prompter* prompter_ = nullptr;
};

// An up-down (object name spinName) whose number shows in a read-only text (textName), with its
// label before it.
QSpinBox* MakeCountBox(const QString& spinName, const QString& textName, int minimum, int maximum);

struct CountNames {
  QString caption;  // "Column number :"
  QString spin;     // "CmUpDn"
  QString text;     // "CmnNmbedt"
};

// A group with an "Active" box and one or two counts; the counts and their labels are enabled
// while "Active" is ticked.
class TActiveGroup : public QGroupBox {
  Q_OBJECT

 public:
  TActiveGroup(const QString& caption, const QString& activeName, const std::vector<CountNames>& counts,
               const std::vector<int>& maxima, QWidget* parent = nullptr);

  bool Active() const;
  void SetActive(bool on);
  int Count(int index) const;
  void SetCount(int index, int value);
  QCheckBox* ActiveBox() const { return active_; }
  QSpinBox* CountBox(int index) const { return spins_[static_cast<std::size_t>(index)]; }
  // Enables the counts and labels by the "Active" box.
  void UpdateEnabling();

 private:
  QCheckBox* active_ = nullptr;
  std::vector<QSpinBox*> spins_;
  std::vector<QLabel*> labels_;
};

// The object names and captions of a data-subentry pattern frame.
struct DataPatternNames {
  std::span<const std::string_view> boxes;  // the keyword boxes in the order shown
  QString commonActive;                     // "CommChBx"
  CountNames commonCount;
};

class TDataPatternFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TDataPatternFrm(const DataPatternNames& names, QWidget* parent = nullptr);

  DataSubentryPattern Pattern() const;
  void SetPattern(const DataSubentryPattern& pattern);
  void SetPrompter(Prompter* prompter) { BibGrp->SetPrompter(prompter); }

  TKeywordBoxes* Keywords() const { return BibGrp; }
  TActiveGroup* CommonGroup() const { return CmnGrp; }
  TActiveGroup* DataGroup() const { return DtGrp; }

 private:
  TKeywordBoxes* BibGrp = nullptr;
  TActiveGroup* CmnGrp = nullptr;
  TActiveGroup* DtGrp = nullptr;
};

struct FirstPatternNames {
  QString bibCaption;     // "BIB section" / "BIB Section"
  QString commonCaption;  // "COMMON section" / "COMMON Section"
  CountNames commonCount;
};

class TFirstPatternFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TFirstPatternFrm(const FirstPatternNames& names, QWidget* parent = nullptr);

  FirstSubentryPattern Pattern() const;
  void SetPrompter(Prompter* prompter) { BibGrp->SetPrompter(prompter); }

  TKeywordBoxes* Keywords() const { return BibGrp; }
  TActiveGroup* CommonGroup() const { return CmnGrp; }

 private:
  TKeywordBoxes* BibGrp = nullptr;
  TActiveGroup* CmnGrp = nullptr;
};

// The boxes of the dialogs, in the order they are shown ("New EXFOR file", then "New SUBENTRY").
inline constexpr std::array<std::string_view, 12> kDataPatternBoxes = {
    "REACTION", "STATUS",     "ERR-ANALYS", "SAMPLE",   "DETECTOR", "FLAG",
    "CORRECTION", "COMMENT", "CRITIQUE",   "ADD-RES",  "PART-DET", "HALF-LIFE"};
inline constexpr std::array<std::string_view, 12> kNewSubentryBoxes = {
    "REACTION", "STATUS",    "ERR-ANALYS", "SAMPLE",  "DETECTOR", "FLAG",
    "ADD-RES",  "PART-DET",  "HALF-LIFE",  "CORRECTION", "COMMENT", "CRITIQUE"};
inline constexpr std::array<std::string_view, 16> kFirstPatternBoxes = {
    "TITLE",    "AUTHOR",   "INSTITUTE",  "REFERENCE",  "FACILITY", "SAMPLE",   "METHOD",  "MONITOR",
    "INC-SOURCE", "ANALYSIS", "ERR-ANALYS", "DETECTOR", "PART-DET", "HALF-LIFE", "COMMENT", "CRITIQUE"};

}  // namespace quillet
