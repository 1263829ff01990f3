/*
 * Returns the bare name for a blank explanation, else rich text: the name in bold over the escaped
 * explanation, with line breaks kept as <br>.
 */
#include "dictionary/widgets/CodeToolTip.h"

namespace quillet {

QString CodeToolTip(const QString& name, const QString& explanation) {
  if (explanation.trimmed().isEmpty()) return name;
  QString lines = explanation.trimmed().toHtmlEscaped();
  lines.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<p style=\"white-space:pre-wrap\"><b>%1</b></p><p>%2</p>").arg(name.toHtmlEscaped(), lines);
}

}  // namespace quillet
