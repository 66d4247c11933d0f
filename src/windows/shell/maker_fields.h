// The fields Nieuwe puzzel… and Boekje maken… both ask for: the size, the level and the seed, and their
// two buttons.
#pragma once

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QString;

namespace murvel {

struct MakerFields {
  QSpinBox* columns;
  QSpinBox* rows;
  QComboBox* level;
  QLineEdit* seed;
};

// Kolommen, Rijen, Niveau and Zaad as rows of the form, filled with the start values. The seed takes every
// seed murvel generate takes (digits up to 2^64 - 1) and nothing else.
MakerFields addMakerFields(QFormLayout* form, int columns, int rows, int level, const QString& seed);

// Maken and Annuleren, accepting and rejecting the dialog.
QDialogButtonBox* makerButtons(QDialog* dialog);

}  // namespace murvel
