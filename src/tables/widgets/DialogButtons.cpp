/*
 * Builds the button box of OK, Cancel and, for a non-empty topic, Help, and appends it to the
 * caller's layout. Only Cancel and Help are wired here. The caller must connect the returned OK
 * button itself, since no accept is connected to the box.
 */
#include "tables/widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

#include "core/widgets/QtText.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

QPushButton* AddDialogButtons(QDialog& dialog, QLayout& layout, std::string_view helpTopic) {
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (!helpTopic.empty()) {
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HelpBtn"));
    const QString topic = ToQt(helpTopic);
    // The topic is copied into the lambda, so it does not depend on the string_view's storage
    // after this call returns.
    QObject::connect(help, &QPushButton::clicked, &dialog, [topic] { ShowHelpTopic(topic); });
  }
  layout.addWidget(buttons);
  return ok;
}

}  // namespace quillet
