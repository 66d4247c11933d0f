/*
 * Builds the inputs two dialogs share and returns plain pointers, through which the caller reads
 * the values once its dialog is accepted. The widgets are left to Qt's parent ownership, and the
 * limits on what can be entered sit in the widgets themselves.
 */
#include "windows/shell/maker_fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>
#include <algorithm>

#include "lang/lang.h"
#include "model/generator.h"
#include "model/grade.h"

namespace murvel {

namespace {

// Never a wrapped or clamped number: what is typed is the seed used.
class SeedValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    std::uint64_t seed = 0;
    // Empty passes, so the field can be cleared and a caller must expect no seed. Invalid, not
    // Intermediate, makes the line edit refuse the keystroke.
    return input.isEmpty() || parseUnsigned64(input.toStdString(), seed) ? Acceptable : Invalid;
  }
};

QSpinBox* sideBox(int value, const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  // The range comes first: setValue clamps to it, and a new spin box stops at 99.
  box->setRange(kMinSide, kMaxSide);
  box->setValue(value);
  return box;
}

}  // namespace

MakerFields addMakerFields(QFormLayout* form, int columns, int rows, int level, const QString& seed) {
  QWidget* parent = form->parentWidget();
  // Follows the member order of MakerFields; swapped spin boxes would still compile.
  MakerFields f{sideBox(columns, "columns", parent), sideBox(rows, "rows", parent), new QComboBox(parent),
                new QLineEdit(seed, parent)};
  f.level->setObjectName(QStringLiteral("level"));
  for (int l = glEasy; l <= glTrial; ++l)
    f.level->addItem(
        QString::number(l) + QLatin1Char(' ') + QString::fromStdString(lang::message(levelName(l))), l);
  // Rests on glEasy being 1: level 3 then selects index 2, and anything below glEasy the first
  // item.
  f.level->setCurrentIndex(std::clamp(level, int(glEasy), int(glTrial)) - 1);
  f.seed->setObjectName(QStringLiteral("seed"));
  f.seed->setValidator(new SeedValidator(f.seed));
  form->addRow(QCoreApplication::translate("Maker", "Kolommen:"), f.columns);
  form->addRow(QCoreApplication::translate("Maker", "Rijen:"), f.rows);
  form->addRow(QCoreApplication::translate("Maker", "Niveau:"), f.level);
  form->addRow(QCoreApplication::translate("Maker", "Zaad:"), f.seed);
  return f;
}

QDialogButtonBox* makerButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // Only the text changes; the button keeps its role, so accepted still fires.
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Maker", "Maken"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Maker", "Annuleren"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace murvel
