/*
 * Builds the checker results panel and turns clicks in it into recorded places. A group box holds
 * a two-page stack: page 0 has the count labels and a five-column grid, and page 1 has the
 * read-only report text. The Show methods set the box title, store what later clicks and the close
 * button need (the report lines or the report path) and switch the page; FillCheckerGrid redraws
 * page 0 from a report. An event filter on both viewports sends mouse releases in the text and
 * presses in the grid to the click handlers. Those handlers store the place and emit a signal,
 * after which the owner reads the Clicked getters.
 */
#include "external/widgets/ExfErrFrm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "external/program_runs.h"
#include "external/truv_report.h"

namespace quillet {

namespace {

// Number of grid columns. The header labels, the widths and each row's cells all list exactly this
// many, and column 4 holds the line number read on a click.
constexpr int kGridColumns = 5;
// Background of rows whose kind is EXCEPTION; every other row uses the palette's tooltip colour.
const QColor kExceptionColour(255, 166, 166);

}  // namespace

TErrFrm::TErrFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ErrFrm"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  box_ = new QGroupBox;
  box_->setObjectName(QStringLiteral("ErrBx"));
  layout->addWidget(box_, 1);
  closeButton_ = new QToolButton;
  closeButton_->setObjectName(QStringLiteral("ClsBtn"));
  closeButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeButton_->setToolTip(QStringLiteral("Close TRUV Results"));
  closeButton_->setAutoRaise(true);
  layout->addWidget(closeButton_, 0, Qt::AlignTop);
  connect(closeButton_, &QToolButton::clicked, this, &TErrFrm::ClsBtnClick);

  auto* boxLayout = new QVBoxLayout(box_);
  boxLayout->setContentsMargins(4, 4, 4, 4);
  pages_ = new QStackedWidget;
  pages_->setObjectName(QStringLiteral("PgCntrl"));
  boxLayout->addWidget(pages_);

  auto* tableSheet = new QWidget;
  tableSheet->setObjectName(QStringLiteral("TblSht"));
  auto* tableLayout = new QVBoxLayout(tableSheet);
  tableLayout->setContentsMargins(0, 0, 0, 0);
  auto* statistics = new QGroupBox(QStringLiteral("Statistics"));
  auto* statisticsLayout = new QHBoxLayout(statistics);
  statisticsLayout->addWidget(new QLabel(QStringLiteral("ERRORS: ")));
  errors_ = new QLabel(QStringLiteral("0"));
  errors_->setObjectName(QStringLiteral("ErrLbl"));
  statisticsLayout->addWidget(errors_);
  statisticsLayout->addSpacing(24);
  statisticsLayout->addWidget(new QLabel(QStringLiteral("WARNINGS:")));
  warnings_ = new QLabel(QStringLiteral("0"));
  warnings_->setObjectName(QStringLiteral("WrnLbl"));
  statisticsLayout->addWidget(warnings_);
  statisticsLayout->addSpacing(24);
  ok_ = new QLabel(QStringLiteral("It's OK!"));
  ok_->setObjectName(QStringLiteral("OKLbl"));
  ok_->hide();
  statisticsLayout->addWidget(ok_);
  unreadable_ = new QLabel;
  unreadable_->setObjectName(QStringLiteral("UnrdLbl"));
  unreadable_->hide();
  statisticsLayout->addWidget(unreadable_);
  statisticsLayout->addStretch();
  tableLayout->addWidget(statistics);
  grid_ = new QTableWidget(0, kGridColumns);
  grid_->setObjectName(QStringLiteral("XGrd"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Error Type"), QStringLiteral("SUBENTRY "),
                                    QStringLiteral("Error Message"), QStringLiteral("Details"), QStringLiteral("Line")});
  const int widths[kGridColumns] = {82, 64, 293, 198, 134};
  for (int c = 0; c < kGridColumns; ++c) grid_->setColumnWidth(c, widths[c]);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(30);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setWordWrap(true);
  // The filter goes on the viewport, which is what receives the mouse events. At this point text_
  // is still null, and eventFilter guards against that.
  grid_->viewport()->installEventFilter(this);
  tableLayout->addWidget(grid_, 1);
  pages_->addWidget(tableSheet);

  auto* memoSheet = new QWidget;
  memoSheet->setObjectName(QStringLiteral("MemSht"));
  auto* memoLayout = new QVBoxLayout(memoSheet);
  memoLayout->setContentsMargins(0, 0, 0, 0);
  text_ = new QPlainTextEdit;
  text_->setObjectName(QStringLiteral("ErrMem"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(QFont(QStringLiteral("Courier New"), 9));
  text_->viewport()->installEventFilter(this);
  memoLayout->addWidget(text_);
  pages_->addWidget(memoSheet);
  // Starts hidden; the owner shows it after filling in a report.
  hide();
}

int TErrFrm::ActivePageIndex() const { return pages_->currentIndex(); }

void TErrFrm::ShowTruvReport(const QString& file, const std::vector<std::string>& lines) {
  box_->setTitle(QStringLiteral("Errors for ") + file);
  // Kept so that a click can map the caret's block back to a report line. The lines are joined
  // with '\n', so each line is one block.
  reportLines_ = lines;
  QStringList text;
  for (const std::string& line : lines) text.append(ToQt(line));
  text_->setPlainText(text.join(QLatin1Char('\n')));
  pages_->setCurrentIndex(1);
}

void TErrFrm::ShowCheckerReport(const QString& file, const CheckerReport& report, const std::string& reportPath) {
  box_->setTitle(QStringLiteral("Errors for ") + file);
  // Stored so that ClsBtnClick can delete this file when page 0 is closed.
  checkerReport_ = reportPath;
  pages_->setCurrentIndex(0);
  FillCheckerGrid(report);
}

void TErrFrm::ShowUnreadableReport(const QString& file, const std::string& reportPath) {
  // Goes through ShowCheckerReport with an empty report so the grid is cleared and the labels are
  // reset. unreadable_ must be shown afterwards, because FillCheckerGrid hides it.
  ShowCheckerReport(file, CheckerReport{}, reportPath);
  unreadable_->setText(QStringLiteral("The report cannot be read: ") + ToQt(reportPath));
  unreadable_->show();
}

void TErrFrm::FillCheckerGrid(const CheckerReport& report) {
  // The row count is set first so setItem has rows to fill; a shorter report drops the extra rows
  // left from the previous one.
  grid_->setRowCount(static_cast<int>(report.rows.size()));
  const QColor tip = palette().color(QPalette::ToolTipBase);
  for (int r = 0; r < static_cast<int>(report.rows.size()); ++r) {
    const CheckerRow& row = report.rows[static_cast<std::size_t>(r)];
    const std::string cells[kGridColumns] = {row.kind, row.subent, row.message, row.details, row.line};
    // A row of kind "EXCEPTION" gets the light red background; a row of kind "ERROR" or any other
    // kind gets the tooltip colour.
    const QColor colour = row.kind == "EXCEPTION" ? kExceptionColour : tip;
    for (int c = 0; c < kGridColumns; ++c) {
      auto* item = new QTableWidgetItem(ToQt(cells[c]));
      item->setBackground(colour);
      grid_->setItem(r, c, item);
    }
  }
  errors_->setText(ToQt(CheckerCountText(report, report.errors)));
  warnings_->setText(ToQt(CheckerCountText(report, report.warnings)));
  // The grid is shown only when the report has at least one error or warning; an empty report
  // leaves only the labels.
  const bool any = report.errors > 0 || report.warnings > 0;
  ok_->setVisible(CheckerReportOk(report));
  unreadable_->hide();
  grid_->setVisible(any);
}

void TErrFrm::ClsBtnClick() {
  // Only the checker's page owns a report file, so closing the panel over the TRUV text leaves
  // files alone.
  if (pages_->currentIndex() == 0) {
    RemoveReport(checkerReport_);
    checkerReport_.clear();
  }
  hide();
}

bool TErrFrm::eventFilter(QObject* watched, QEvent* event) {
  // The viewport filters are installed during construction, before text_ exists, so events can
  // arrive while either pointer is still null.
  if (text_ == nullptr || grid_ == nullptr) return QWidget::eventFilter(watched, event);
  if (watched == text_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    // The caret has moved to the click by now.
    ErrMemClick();
  } else if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // rowAt gives -1 for a press below the last row, and XGrdMouseDown treats that as no line.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    XGrdMouseDown(grid_->rowAt(mouse->position().toPoint().y()));
  }
  // Events are always passed on, so the caret still moves and rows still get selected.
  return QWidget::eventFilter(watched, event);
}

std::string TErrFrm::ClickedReportLine() const {
  // clickedIndex_ stays -1 until a text click, and it may be out of range if a shorter report has
  // been loaded since.
  if (clickedIndex_ < 0 || clickedIndex_ >= static_cast<int>(reportLines_.size())) return {};
  return reportLines_[static_cast<std::size_t>(clickedIndex_)];
}

void TErrFrm::ErrMemClick() {
  // blockNumber is the caret's line in the text, which matches the index into reportLines_.
  clickedIndex_ = ReportPlaceIndex(reportLines_, text_->textCursor().blockNumber());
  const ReportPlace place = ReadReportPlace(reportLines_, text_->textCursor().blockNumber());
  clickedSubent_ = place.subent;
  clickedLine_ = place.line;
  emit ReportLineClicked();
}

void TErrFrm::XGrdMouseDown(int row) {
  // Reset first, so a click on no row or on an empty cell reports -1.
  clickedGridLine_ = -1;
  if (row >= 0) {
    // Column 4 is the Line column.
    const QTableWidgetItem* cell = grid_->item(row, 4);
    if (cell != nullptr) clickedGridLine_ = ReadGridLine(FromQt(cell->text()));
  }
  emit GridRowClicked();
}

}  // namespace quillet
