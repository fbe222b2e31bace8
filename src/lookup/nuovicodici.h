#pragma once
// Codes proposed for new registry records and the duplicate check before an insertion.
#include <QString>

namespace velmo::lookup {

// A free progressive code for a new record of the kind ("CLIENTI", "FORNITORI",
// "PRODUTTORI", "SCUOLA", "INSEGNANTE": letter and number, C0001 on an empty registry;
// "CONTI": the sub-account number under the ledger `mastro`, without the ledger code).
// An unknown kind gives the empty text.
QString ASSEGNAcodiceclfopro(const QString& tipo, const QString& mastro);

// A free mnemonic code made of the letters of `nome` for a customer, supplier or publisher
// ("CLIENTI", "FORNITORI", "PRODUTTORI", "SCUOLA"; upper-cased in place). When none is free the
// window keeps its own proposal, `codiceFinestra`, which is returned.
QString RIASSEGNAautocodiceCLFOPRO(QString& tipo, const QString& nome, const QString& codiceFinestra);

// Before a new customer, supplier or publisher (vlm_cl, vlm_fo, vlm_pro; upper-cased in
// place): asks for the VAT number or tax code. Empty when cancelled or not 11 or 16 long;
// the typed text when no record has it; ".:.:.:" + code of the record that has it, after
// telling the user.
QString RICHIESTAinserimento(QString& tabella);

} // namespace velmo::lookup
