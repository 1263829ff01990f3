/*
 * Builds the fixed-size modal message dialog that the confirm, inform and error dialogs share, and
 * paints its picture. The constructor lays out a message panel over a button panel and centres the
 * window on the primary screen. The message panel holds the picture on the left and a word-wrapped
 * plain-text label on the right. Subclasses then add buttons through AddButton, and callers set
 * the text with SetMessage before Run. Each button stores its answer in answer_ and ends the
 * dialog. Run returns answer_, which starts as the constructor's fallback answer. Escape, reject()
 * and the window's close request do nothing.
 */
#include "core/widgets/MessageDialogBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTransform>

#include <algorithm>

namespace quillet {

namespace {

// Arial 13 px; Liberation Sans has the same metrics where Arial is not installed.
QFont MessageFont() {
  QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(13);
  return font;
}

// The gradient runs diagonally across the path's bounding box, light at the top left and dark at
// the bottom right. Round caps and joins keep the outline's corners soft.
void FillAndOutline(QPainter& painter, const QPainterPath& path, const QColor& light, const QColor& dark,
                    const QColor& outline, qreal outlineWidth) {
  const QRectF box = path.boundingRect();
  QLinearGradient gradient(box.topLeft(), box.bottomRight());
  gradient.setColorAt(0.0, light);
  gradient.setColorAt(1.0, dark);
  painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(gradient);
  painter.drawPath(path);
}

// Scales a path drawn in its own units so that it fits maxSize and centres it in area.
QPainterPath FitInto(const QPainterPath& path, const QRectF& area, QSizeF maxSize) {
  const QRectF box = path.boundingRect();
  // The smaller ratio keeps the aspect. A 50 by 100 box fitted into 60 by 80 gets min(1.2, 0.8) =
  // 0.8 and becomes 40 by 80.
  const qreal scale = std::min(maxSize.width() / box.width(), maxSize.height() / box.height());
  QTransform transform;
  // QTransform applies the last call first. Each point is moved so that the box centre is at the
  // origin, then scaled, then moved to the area's centre.
  transform.translate(area.center().x(), area.center().y());
  transform.scale(scale, scale);
  transform.translate(-box.center().x(), -box.center().y());
  return transform.map(path);
}

QPainterPath QuestionMarkPath() {
  QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath path;
  // The text is placed on baseline 0, so the glyph lies mostly above y = 0; FitInto recentres it.
  path.addText(0, 0, font, QStringLiteral("?"));
  return path;
}

// A serif letter i: the dot over a stem with a flag at the top left and a foot.
QPainterPath LetterIPath() {
  QPainterPath path;
  path.addEllipse(QPointF(50, 14), 11, 11);
  QPainterPath body;
  body.moveTo(30, 38);
  body.lineTo(60, 36);
  body.lineTo(60, 86);
  body.lineTo(70, 88);
  body.lineTo(70, 96);
  body.lineTo(30, 96);
  body.lineTo(30, 88);
  body.lineTo(40, 86);
  body.lineTo(40, 46);
  body.lineTo(30, 45);
  body.closeSubpath();
  path.addPath(body);
  return path;
}

// A raised right hand, palm to the viewer: four fingers, the thumb to the side, the wrist below.
QPainterPath RaisedHandPath() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(28, 46, 44, 44), 12, 12);
  struct Finger {
    qreal left, top, bottom;
  };
  constexpr Finger fingers[] = {{28.0, 17.0, 56.0}, {39.5, 9.0, 56.0}, {51.0, 13.0, 56.0}, {62.5, 24.0, 58.0}};
  for (const Finger& finger : fingers) {
    QPainterPath path;
    path.addRoundedRect(QRectF(finger.left, finger.top, 9.5, finger.bottom - finger.top), 4.75, 4.75);
    // Uniting the shapes merges them into one outline, so no inner edges are stroked where the
    // fingers meet the palm.
    hand = hand.united(path);
  }
  QPainterPath thumb;
  // The thumb is drawn around the origin so that the rotation below turns it about its base before
  // it is moved onto the palm.
  thumb.addRoundedRect(QRectF(-5.5, -30, 11, 36), 5.5, 5.5);
  QTransform thumbPlace;
  thumbPlace.translate(31, 72);
  thumbPlace.rotate(-38);
  hand = hand.united(thumbPlace.map(thumb));
  QPainterPath wrist;
  wrist.addRect(QRectF(34, 84, 32, 16));
  hand = hand.united(wrist);
  // The gaps between the fingers, drawn as creases down to the palm.
  for (const Finger& finger : fingers) {
    // The first finger has no gap on its left, so only the other three get a crease just left of
    // their edge.
    if (finger.left > 28.0) {
      hand.moveTo(finger.left - 0.75, 40);
      hand.lineTo(finger.left - 0.75, 52);
    }
  }
  return hand;
}

}  // namespace

QPixmap PaintMessagePicture(MessagePicture kind, QSize size, qreal devicePixelRatio) {
  // The pixmap is allocated in device pixels; with a ratio of 2 a 60 by 60 picture gets 120 by 120
  // pixels, while painting still uses the logical size.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(0, 0, size.width(), size.height());
  // The picture fits within a square 8 less than the shorter side and is centred, leaving at least
  // 4 pixels on each side.
  const qreal side = std::min<qreal>(size.width(), size.height()) - 8;
  switch (kind) {
    case MessagePicture::Question:
      FillAndOutline(painter, FitInto(QuestionMarkPath(), area, QSizeF(side * 0.75, side)), QColor(0x4c, 0xc2, 0x4c),
                     QColor(0x1a, 0x80, 0x22), QColor(0x0e, 0x52, 0x14), 1.2);
      break;
    case MessagePicture::Information:
      FillAndOutline(painter, FitInto(LetterIPath(), area, QSizeF(side * 0.6, side * 0.9)), QColor(0x4a, 0x8c, 0xf0),
                     QColor(0x15, 0x45, 0xb0), QColor(0x0b, 0x2a, 0x78), 1.2);
      break;
    case MessagePicture::Stop: {
      const QPainterPath hand = FitInto(RaisedHandPath(), area, QSizeF(side, side));
      FillAndOutline(painter, hand, QColor(0xf0, 0x4a, 0x3a), QColor(0xb0, 0x14, 0x14), QColor(0x6a, 0x08, 0x08), 1.2);
      break;
    }
  }
  return pixmap;
}

MessageDialogBase::MessageDialogBase(const QString& caption, QSize clientSize, MessagePicture picture,
                                     DialogResult answerWhenEndedOtherwise)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      answer_(answerWhenEndedOtherwise) {
  setWindowTitle(caption);
  setModal(true);
  setFixedSize(clientSize);
  setSizeGripEnabled(false);
  setFont(MessageFont());
  QPalette blackText = palette();
  blackText.setColor(QPalette::WindowText, Qt::black);
  blackText.setColor(QPalette::ButtonText, Qt::black);
  setPalette(blackText);

  // The button panel takes kButtonPanelHeight at the bottom; the message panel takes the rest.
  const int panelHeight = clientSize.height() - kButtonPanelHeight;
  messagePanel_ = new QWidget(this);
  messagePanel_->setObjectName(QStringLiteral("MsgPnl"));
  messagePanel_->setGeometry(0, 0, clientSize.width(), panelHeight);

  picture_ = new QLabel(messagePanel_);
  picture_->setObjectName(QStringLiteral("PictureImg"));
  picture_->setGeometry(0, 0, kPictureWidth, panelHeight);
  picture_->setScaledContents(true);
  // The pixmap is painted at the label's size and the screen's pixel ratio, so the scaled contents
  // are shown at one to one.
  picture_->setPixmap(PaintMessagePicture(picture, picture_->size(), qApp->devicePixelRatio()));

  messageLabel_ = new QLabel(messagePanel_);
  messageLabel_->setObjectName(QStringLiteral("MsgLbl"));
  messageLabel_->setGeometry(kPictureWidth, 0, clientSize.width() - kPictureWidth, panelHeight);
  // PlainText keeps markup in a message from being read as rich text.
  messageLabel_->setTextFormat(Qt::PlainText);
  messageLabel_->setWordWrap(true);
  messageLabel_->setMargin(6);
  messageLabel_->setAlignment(Qt::AlignCenter);

  buttonPanel_ = new QWidget(this);
  buttonPanel_->setObjectName(QStringLiteral("BtnPnl"));
  buttonPanel_->setGeometry(0, panelHeight, clientSize.width(), kButtonPanelHeight);

  PlaceOnScreenCentre();
}

void MessageDialogBase::SetMessage(const QString& message) {
  messageLabel_->setText(message);
  // Alignment is set again after each new text, because whether the text fits depends on it.
  AlignMessage();
}

QString MessageDialogBase::Message() const { return messageLabel_->text(); }

// Centred both ways while the text fits; a longer text starts at the top and is cut at the bottom.
void MessageDialogBase::AlignMessage() {
  // heightForWidth gives the height the wrapped text needs at the label's width, which is then
  // compared with the label's fixed height.
  const bool fits = messageLabel_->heightForWidth(messageLabel_->width()) <= messageLabel_->height();
  messageLabel_->setAlignment(fits ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignTop));
}

DialogResult MessageDialogBase::Run() {
  // The exec result is not used: the answer is whatever the last pressed button stored, or the
  // constructor's fallback.
  exec();
  return answer_;
}

QPushButton* MessageDialogBase::AddButton(const QString& objectName, const QString& text, DialogResult answer,
                                          int left) {
  auto* button = new QPushButton(text, buttonPanel_);
  button->setObjectName(objectName);
  // No auto-default or default button: Enter is handled in keyPressEvent so that it presses the
  // focused button only.
  button->setAutoDefault(false);
  button->setDefault(false);
  // Vertically centred in the button panel.
  button->setGeometry(left, (kButtonPanelHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
  // The answer is stored before done() ends exec(), so Run reads it afterwards.
  connect(button, &QPushButton::clicked, this, [this, answer] {
    answer_ = answer;
    done(QDialog::Accepted);
  });
  // The first button added takes the focus, and Tab then moves through the buttons in the order
  // they were added.
  if (buttons_.empty()) {
    button->setFocus(Qt::OtherFocusReason);
  } else {
    setTabOrder(buttons_.back(), button);
  }
  buttons_.push_back(button);
  return button;
}

// An empty reject() means nothing that calls it ends the dialog.
void MessageDialogBase::reject() {}

void MessageDialogBase::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Escape is consumed so that it neither closes the dialog nor reaches the parent.
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter presses the focused button only if it is visible and one of this dialog's buttons;
      // otherwise the key is consumed and nothing happens.
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (focused != nullptr && focused->isVisible() &&
          std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end()) {
        focused->click();
      }
      event->accept();
      return;
    }
    default:
      QDialog::keyPressEvent(event);
  }
}

// The window's close request is ignored, so a button is the way out.
void MessageDialogBase::closeEvent(QCloseEvent* event) { event->ignore(); }

void MessageDialogBase::PlaceOnScreenCentre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the dialog stays where Qt puts it.
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  move(available.x() + (available.width() - width()) / 2, available.y() + (available.height() - height()) / 2);
}

}  // namespace quillet
