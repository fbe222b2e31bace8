#pragma once
// The routine of every kind of document that brings its totals, VAT summary and entry to its
// rows, handed to the posting core (which runs them as a window lets a marked document go and at
// the sign-in); the areas that own them are above it. Beside them, what the alignment of an
// older archive rebuilds once it made a table the archive lacked (the record of takes).
namespace velmo::app {

void installaRiallineatori();

} // namespace velmo::app
