#pragma once
// The menu commands that exchange adoption lists with other shops.
namespace velmo::adoptions {

// "&Esporta adozioni": up to three schools to leave out, then the program folder's
// "EXPado.txt" written from the company archive.
void ESPORTAadozioni();
// "&Importa adozioni": a file chosen by the user appended to the adoptions database (made when
// missing), in one transaction.
void IMPORTAadozioni();

} // namespace velmo::adoptions
