// The ruler under the page: " 1", "12", "23", ... marking the 11-column table fields, lined up
// with the editor's columns at its font.
#pragma once

#include <QWidget>

namespace quillet {

class TColumnRuler : public QWidget {
  Q_OBJECT

 public:
  explicit TColumnRuler(QWidget* parent = nullptr);

  // Pixels of one column and of the editor's text start, from the ruler's left edge.
  void Align(int columnWidth, int textStart);
  // Left edge of a section (0-6), in pixels from the ruler's left edge.
  int SectionLeft(int section) const;

  static const QStringList& Captions();

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override;

 private:
  int columnWidth_ = 8;
  int textStart_ = 0;
};

}  // namespace quillet
