// The common form of the three message dialogs: a fixed-size frame without close box or system
// menu, a picture strip at the left, the word-wrapped message in the middle and a row of 75 x 25
// buttons below. Enter presses the focused button; Escape and the window manager's close do nothing,
// so the dialog ends only through one of its buttons.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

#include "core/prompter.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace quillet {

// The kind of message, told by the picture at the left.
enum class MessagePicture { Question, Information, Stop };

// The picture of a kind painted into a strip of the given size (logical pixels).
QPixmap PaintMessagePicture(MessagePicture kind, QSize size, qreal devicePixelRatio = 1.0);

class MessageDialogBase : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 75;
  static constexpr int kButtonHeight = 25;
  static constexpr int kPictureWidth = 50;
  static constexpr int kButtonPanelHeight = 41;

  // The message exactly as shown, plain text.
  void SetMessage(const QString& message);
  QString Message() const;

  // The answer of the button that ended the dialog; Cancel for a confirmation ended otherwise,
  // OK for the information and the error.
  DialogResult Answer() const { return answer_; }

  // Shows the dialog modally and returns the answer.
  DialogResult Run();

 public slots:
  // Escape and close requests land here; the dialog stays open.
  void reject() override;

 protected:
  MessageDialogBase(const QString& caption, QSize clientSize, MessagePicture picture,
                    DialogResult answerWhenEndedOtherwise);

  // A 75 x 25 button in the lower panel at the given left edge; pressing it ends the dialog
  // with the answer. The first button added gets the focus.
  QPushButton* AddButton(const QString& objectName, const QString& text, DialogResult answer, int left);

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceOnScreenCentre();
  void AlignMessage();

  QWidget* messagePanel_ = nullptr;
  QWidget* buttonPanel_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  std::vector<QPushButton*> buttons_;
  DialogResult answer_;
};

}  // namespace quillet
