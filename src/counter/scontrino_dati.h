#pragma once
// The receipt data file of a counter sale: one file per receipt group in the company's
// receipts folder, listing the group's sale and gift rows and the totals of the collection
// (Windows-1252, CR LF). The cash-register drivers read it back; the window shows a group again
// from it.
#include "posting/vendita_aperta.h"

#include <QString>

namespace velmo::counter {

// <company folder>\SCONTRINI\<user><operation>-<group>: user 01, operation 125, group 2 give
// "...\SCONTRINI\01125-2".
QString percorsoScontrino(const QString& PERCORSOazienda, const QString& utente, qint64 operazione, int gruppo);

// The next free receipt group of the operation (CALCOLAgrupposcontrino): 1 without rows or when
// the highest group is Null, else the highest group + 1. Register type "0", "00" or "" keeps
// `attuale`.
int CALCOLAgrupposcontrino(db::Database& db, const QString& REGCASSAtipo, qint64 operazione, const QString& TI_PO,
                           int attuale);

// Starts the group's file empty (APREfilescontrino): a file of that name left from before is
// removed and none is made until the group is written; nothing for register types "0", "00",
// "-9" and "". False (reported) when the old file cannot be removed.
bool APREfilescontrino(const QString& REGCASSAtipo, const QString& PERCORSOazienda, const QString& utente,
                       qint64 operazione, int gruppo);

// The collection fields the totals lines are written from (texts as the window shows them).
struct CampiIncasso {
    QString txtvepa, txtstorno, txtdaincass, txtpagato, txtresto;
};

// Writes the group's file (SCRIVEfilescontrino): nothing for register types "0", "00", "-1",
// "-9", ""; nothing either when the group has no rows (no file then).
// An empty txtvepa becomes "0", an empty txtpagato the sale total, and txtpagato is reformatted
// "0.00" as the window shows it. False (reported) when the file cannot be written: no stale
// file of an earlier group is left to be sent.
bool SCRIVEfilescontrino(db::Database& db, const QString& REGCASSAtipo, const QString& PERCORSOazienda,
                         const QString& utente, const posting::VenditaAperta& v, CampiIncasso& campi);

// The text shown for a group typed in TXTGRUSCO ("125-2") (VISUALIZZAscontrino);
// "DATI VENDITA NON TROVATI." for a missing or empty file. Shows it in a message box.
QString VISUALIZZAscontrino(const QString& PERCORSOazienda, const QString& utente, const QString& TXTGRUSCO);

// The emission of a group's receipt (EMETTEscontrino) as far as it needs no window: writes the
// data file, and when the register type asks for a receipt hands it to the register driver.
// Asks "Si vuole emettere lo scontrino ? " as the register settings say; returns the next receipt group.
struct Emissione {
    QString REGCASSAtipo;
    bool REGCASSAcollegato = false;
    bool chkemetti = false;
    QString PERCORSOazienda;
    QString utente;
    QString NUMEROcassa = QStringLiteral("1");
};
int EMETTEscontrino(db::Database& db, const Emissione& e, const posting::VenditaAperta& v, CampiIncasso& campi);

} // namespace velmo::counter
