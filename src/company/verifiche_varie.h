#pragma once
// Two repairs of the company archive from the utilities menu: the take-over marks of invoiced
// documents ("OPER") and the duplicate stock rows of articles ("ARTDOPPI").
#include <QString>

namespace velmo::company::VERIFICHEvarie {

// Runs the check of the code (any case); any other code does nothing. Progress goes to the
// main window's caption, which is put back at the end.
void ESEGUEverifica(const QString& codice);

// Sets TEST_ACQU, OPE_ACQU and opefatdif on the rows of sales documents invoiced later, and
// opefatdif on purchase rows taken over by another operation. One transaction.
void VERIFICAoperazionifatturate();
// Removes articles with an empty code and reduces several stock rows of an article in the
// main store to one; rows of other stores stay. Asks before deleting anything.
void VERIFICAarticolidoppi();

} // namespace velmo::company::VERIFICHEvarie
