#pragma once
// The archive check of what a delivery note and what took from it tell of each other:
// - a take its rows' marks tell is on record (acquisiti::preseDaiSegni): a row marked taken whole
//   by another document that holds a row of its article and quantity (an archive imported from
//   version 2.0, or written before the record) would otherwise stand for the goods with it, and
//   neither a row given back nor the taking document deleted would give the note its row;
// - a note's row taken by the dialog keeps its own figures: what its take took off the note's
//   totals is its part at its own price and discounts, whatever the taking row was written at;
// - a row taken with its whole note is the note's row: its price and discounts, a gift a gift;
// - what was collected on a note is on the invoice that took its last goods exactly while none of
//   its goods waits to be invoiced and no invoice holds it whole.
// - a note's row an invoice's copy still holds, the note held whole by none, names that invoice.
#include "posting/verifica_archivio_letto.h"

namespace velmo::posting::verifica {

// What the notes and their takers do not tell alike, over the check's reading; part of
// verificaArchivio.
void verificaNote(const ArchivioLetto& letto, Raccolta& r);

} // namespace velmo::posting::verifica
