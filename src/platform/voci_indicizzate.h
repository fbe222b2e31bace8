#pragma once
// A pick box of thousands of entries (customers, suppliers) that finds an entry by its whole
// text at once. An editable box looks the typed text up among all its entries whenever it
// loses the focus; with a plain list that reads every entry.
class QComboBox;

namespace velmo::forms {

// Gives `box` a list of entries that keeps an index of their texts. Call it before the box is
// filled: the entries it holds are dropped.
void vociIndicizzate(QComboBox& box);

} // namespace velmo::forms
