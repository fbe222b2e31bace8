#pragma once
// The town and province a postal code proposes, put into their boxes as a proposal: selected, so
// that what the person types next replaces it, and selected again whenever the box is entered
// (by a click too) while it still holds it. What is stored is then what was typed, never the
// proposal with the typing after it.
class QLineEdit;
class QString;

namespace velmo::registries {

void proponi(QLineEdit* box, const QString& valore);

} // namespace velmo::registries
