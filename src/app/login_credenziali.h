#pragma once
// The rules of the sign-in that need no window: the user code and the company parts taken from
// the login window's texts, the company list's items, the one-line files of the workstation,
// the company folder and the last sign-in.
#include <QDate>
#include <QString>

namespace velmo::app {

// The user code in the text of the user list: a list item ("U01 --(BANCO)") gives the
// characters before the first "-" without the last of them, trimmed; a bare code gives itself,
// trimmed. A user code never contains "-".
QString codiceUtente(const QString& testo);

// The code part and the year part of a company text (an item of the company list or the last
// company of a user): the code is the text before the first "-", trimmed (empty without "-");
// the year the four characters that begin seven characters before the first "--" (empty
// without "--", or when that "--" stands within the first seven characters). With short items
// the year is what follows the last "- ".
struct PartiAzienda {
    QString codice;
    QString anno;
};
PartiAzienda partiAzienda(const QString& testo);

// An item of the company list: code, "  - ", year, "   ---", the first 38 characters of the name;
// in an edition with short items: code, "  - ", the first 38 characters of the name, "  - ", year.
QString voceAzienda(const QString& codice, const QString& anno, const QString& ragsoc);

// An item of the short user list: the code padded to three characters, "  - ", the first 30
// characters of the description in capitals.
QString voceUtenteBreve(const QString& codice, const QString& descrizione);

// The last-user file in the root of drive C.
QString fileUltimoUtente(bool rete);

// Whether the sign-in records the user's last sign-in: always, unless the company is the one
// last used (`ultimaAzienda`, the text of the window's last company) and the working date lies
// in a later year than the archive.
bool registraUltimoAccesso(const QString& ultimaAzienda, const QString& azienda, const QString& anno,
                           const QDate& dataLavoro);

// The question asked when the working date lies in another year than the archive.
QString domandaAnno(const QDate& dataLavoro, const QString& anno);

// The refusal of a user code that names no user.
QString messaggioUtenteInesistente(const QString& codice);

} // namespace velmo::app
