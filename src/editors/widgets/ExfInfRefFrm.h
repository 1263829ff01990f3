// The information-reference frame of REL-REF and MONIT-REF: a reference field of two pages
// ("Standard Reference" with the reference base frame, "Data Library" with the library frame) and
// the subaccession and author fields with their "Add" buttons. Each action leaves its text in
// InfoText() and tells the owning editor with a signal.
#pragma once

#include <QWidget>

#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quillet {

class TDtLbrFrm;
class TDtMd;
class TRfrnBsFrm;
class TTtlFr;

class TInfRefFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TInfRefFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TInfRefFrm() override;

  // The frame whose prompter asks the questions of both pages.
  void SetMessageFrame(TTtlFr* frame);
  // Types loaded, fields cleared, "Standard Reference" shown, libraries filled.
  void InitInfoFrame();

  const std::string& InfoText() const { return infoText_; }
  TRfrnBsFrm* BaseFrame() const { return RfrnBsFrm; }
  TDtLbrFrm* LibraryFrame() const { return DtLbrFrm; }

 signals:
  // Subaccession or author "Add": InfoText() continues the record.
  void infoAdded();
  // A page's "New Record" acted; ok: InfoText() holds the record's information.
  void recordBuilt(bool ok);

 private:
  void SubAddClick();
  void AuthAddClick();
  void ReferenceNewRecord();
  void LibraryNewRecord();

  std::string infoText_;
  QGroupBox* RefGrp = nullptr;
  QTabWidget* PgCntrl = nullptr;
  TRfrnBsFrm* RfrnBsFrm = nullptr;
  TDtLbrFrm* DtLbrFrm = nullptr;
  QGroupBox* InfGrp = nullptr;
  QLineEdit* SbAcEdt = nullptr;
  QPushButton* SubAddBtn = nullptr;
  QLineEdit* AuthEdt = nullptr;
  QPushButton* AuthAddBtn = nullptr;
};

}  // namespace quillet
