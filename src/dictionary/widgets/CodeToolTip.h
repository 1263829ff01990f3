// The tool tip of a dictionary code in the dictionary panel and the Dictionary Browser: its
// display text, and below it the code's long explanation from the store when there is one.
#pragma once

#include <QString>

namespace quillet {

// The display text alone when the explanation is empty; else both as rich text (escaped), so
// that a long explanation wraps; line ends of the explanation are kept.
QString CodeToolTip(const QString& name, const QString& explanation);

}  // namespace quillet
