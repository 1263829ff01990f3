/*
 * Builds the "Scale of Axes" dialog from two AxisSettings. NewGroup makes one form group per axis
 * and fills its fields, and the Y group gets an extra "Exponential" box appended to its form. The
 * fields hold text as typed; XEntry and YEntry read them back through EntryOf as raw strings and
 * leave parsing to the caller. OK and Cancel only close the dialog, so the getters are read after
 * exec returns.
 */
#include "charts/widgets/ExfAxScl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

TAxSclDlg::TAxSclDlg(const AxisSettings& x, const AxisSettings& y, bool exponential, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AxSclDlg"));
  setWindowTitle(QStringLiteral("Scale of Axes"));
  auto* groups = new QHBoxLayout;
  groups->addWidget(NewGroup(QStringLiteral("X Axis"), QStringLiteral("X"), x, x_));
  QWidget* yGroup = NewGroup(QStringLiteral("Y Axis"), QStringLiteral("Y"), y, y_);
  // Parented to the Y group and added as a full-width row of its form. The cast relies on NewGroup
  // having given the group a QFormLayout.
  ExpChkBx = new QCheckBox(QStringLiteral("Exponential"), yGroup);
  ExpChkBx->setObjectName(QStringLiteral("ExpChkBx"));
  ExpChkBx->setChecked(exponential);
  static_cast<QFormLayout*>(yGroup->layout())->addRow(ExpChkBx);
  groups->addWidget(yGroup);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CnclBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(buttons);
}

QWidget* TAxSclDlg::NewGroup(const QString& title, const QString& prefix, const AxisSettings& axis, Fields& fields) {
  auto* group = new QGroupBox(title, this);
  group->setObjectName(prefix + QStringLiteral("GrpBx"));
  auto* form = new QFormLayout(group);
  // Numbers start as text with 5 significant digits: 0.000123456 shows as "0.00012346" and 1234567
  // shows as "1.2346e+06".
  auto number = [&](const char* name, double value) {
    auto* edit = new QLineEdit(QString::number(value, 'g', 5), group);
    edit->setObjectName(prefix + QString::fromLatin1(name));
    return edit;
  };
  fields.minimum = number("MinEdt", axis.range.minimum);
  fields.maximum = number("MaxEdt", axis.range.maximum);
  fields.increment = number("IncEdt", axis.style.increment);
  fields.minorTicks = new QSpinBox(group);
  fields.minorTicks->setObjectName(prefix + QStringLiteral("MinTckEdt"));
  // Minor ticks are limited to 0..100, and the spin box clamps a larger value from the style.
  fields.minorTicks->setRange(0, 100);
  fields.minorTicks->setValue(axis.style.minorTicks);
  fields.format = new QComboBox(group);
  fields.format->setObjectName(prefix + QStringLiteral("FrmtCmbBx"));
  // Editable, so any format string can be typed; the preset list only offers the
  // kAxisValueFormats.
  fields.format->setEditable(true);
  for (const std::string& format : kAxisValueFormats) fields.format->addItem(ToQt(format));
  // Set as the edit text, so the current format shows even when it is not one of the presets.
  fields.format->setEditText(ToQt(axis.style.valueFormat));
  fields.title = new QLineEdit(ToQt(axis.title), group);
  fields.title->setObjectName(prefix + QStringLiteral("TtlEdt"));
  fields.title->setMinimumWidth(180);
  form->addRow(QStringLiteral("Title"), fields.title);
  form->addRow(QStringLiteral("Minimum"), fields.minimum);
  form->addRow(QStringLiteral("Maximum"), fields.maximum);
  form->addRow(QStringLiteral("Increment"), fields.increment);
  form->addRow(QStringLiteral("Minor Tick Count"), fields.minorTicks);
  // The value format sits in its own nested "Labels" group inside the axis form.
  auto* labels = new QGroupBox(QStringLiteral("Labels"), group);
  auto* labelsForm = new QFormLayout(labels);
  labelsForm->addRow(QStringLiteral("Value Format"), fields.format);
  form->addRow(labels);
  return group;
}

// Reads one axis's fields into an AxisScaleEntry in the order minimum, maximum, increment, minor
// ticks, format. The title is read separately by XTitle and YTitle.
AxisScaleEntry TAxSclDlg::EntryOf(const Fields& fields) {
  return {FromQt(fields.minimum->text()), FromQt(fields.maximum->text()), FromQt(fields.increment->text()),
          fields.minorTicks->value(), FromQt(fields.format->currentText())};
}

AxisScaleEntry TAxSclDlg::XEntry() const { return EntryOf(x_); }
AxisScaleEntry TAxSclDlg::YEntry() const { return EntryOf(y_); }
std::string TAxSclDlg::XTitle() const { return FromQt(x_.title->text()); }
std::string TAxSclDlg::YTitle() const { return FromQt(y_.title->text()); }
// Reports the box as it stood when the dialog closed; the caller compares it with its current
// logarithmic setting.
bool TAxSclDlg::Exponential() const { return ExpChkBx->isChecked(); }

}  // namespace quillet
