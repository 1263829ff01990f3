// THtmRsltDlg, "Tavex Conversion": tells that the conversion is done. "View" (OKBtn) and "EXIT"
// (CancelBtn) both close it; the main window starts the viewer after it closes either way.
// "Save as PDF" (PDFBtn) has no action.
#pragma once

#include <QDialog>

namespace quillet {

class THtmRsltDlg : public QDialog {
  Q_OBJECT

 public:
  explicit THtmRsltDlg(QWidget* parent = nullptr);
};

}  // namespace quillet
