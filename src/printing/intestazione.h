#pragma once
// The company heading every print receives: the company fields and the heading lines built
// from the single row of the company record.
#include <QString>
#include <QStringList>

namespace velmo::db {
class Recordset;
}

namespace velmo::printing {

// The company fields as the heading and the address label read them.
struct DatiDitta {
    QString nome, indirizzo, cap, citta;
    QString partitaIva;      // "IT" + number, or empty
    QString codiceFiscale;
    QString rigaPivaCf;      // VAT and tax-code line
    QString telefono, fax, rigaTelefono;
    QString email, web, rigaEmailWeb;
    QString intestazione;    // "SI" or "NO"
    QString rigaCciaa, rigaCapitale, rigaVersato, rigaRegistro;
    QString messaggio1, messaggio2;
    QString rigaAnnoScolastico;
    QString datiDitta;       // "0" print the company data at the foot of documents, "1" do not
};

// Builds the company fields and the heading lines 1..21 (element 0 unused) from the current
// row of the company record. Reads only; a column missing from an older archive is JetError 3265.
DatiDitta CARICAintestazione(const db::Recordset& ditta, QStringList& RIGHEintestazione);

} // namespace velmo::printing
