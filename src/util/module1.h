#pragma once
// Shared utilities of the main module: quoting for SQL, saved window positions, combo codes,
// the key filter of numeric boxes, print columns, date periods, Code 39 and sale prices.
#include "platform/vb.h"

class QKeyEvent;

#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace velmo::db {
class Recordset;
}

namespace velmo::util {

// `text` as one SQLite string literal: in single quotes, every single quote inside doubled.
// Only for SQL that cannot take a bound parameter; values from outside are bound.
QString RACCHIUDEvirgolette(const QString& text);

// Saved window positions per window identifier and user, in sys_Form of the system
// database, in twips. Both are silent: any error leaves the window or the table as it was.
//
// Restores nothing while no company archive is open.
void CARICAposizioneform(QWidget& window, const QString& identifier);
// An empty identifier is saved as "gen" (and the caller's variable becomes "gen").
void SALVAposizioneform(QWidget& window, QString& identifier);
void SALVAposizioneform(QWidget& window, const QString& identifier);

// Twips per pixel on the screens the program runs on (96 dots per inch).
constexpr int TWIPS_PER_PIXEL = 15;

// --- combo entries, keys, print columns (module1_utilita.cpp) -------------------------------

// The code of a combo entry "DESCRIZIONE --(COD)" (at most 14 characters), or with
// `descrizione` the text before " --(". The caller's entry is upper-cased in place; an entry
// without the marker is emptied and gives "".
QString ESTRAEcodicelista(QString& voce, bool descrizione);
// The code of a combo entry, the caller's entry left as it is ("" when it has none).
QString codiceVoce(const QString& voce);

// Key filter of numeric boxes, on the Windows key code of the key pressed (48..57 digits,
// 96..105 keypad digits, 112..123 F1..F12 ...). False: the key is accepted. Digits, the
// decimal and minus keys, editing keys, navigation and modifier keys, function keys and
// Ctrl+C/V pass silently; any other key shows "Inserire valore numerico" and answers true.
bool CONTROLLAtastonumerico(int codiceTasto);

// The Windows key code of a key event: 48..57 digits, 96..105 keypad digits, 65..90 letters,
// 112..123 F1..F12, 13 Enter and so on; 255 for another printable key, 0 for a key that
// types nothing.
int codiceTasto(const QKeyEvent* e);

// A text of exactly `larghezza` characters for fixed-column prints, decided on the text
// without its outer blanks: a text as long as the column or longer is cut to it (the reduced
// edition does not cut), a shorter one is padded with blanks after it, or before it when
// right-aligned.
QString FORMATTAcolonna(const QString& testo, int larghezza, bool allineaDestra);

// The piece of a description printed on line `riga` ("1" or "2") of a column of
// `larghezza` characters. With STAMPApiurighe on, a description longer than the column goes
// on two lines, broken at a blank (a word is cut only where line 1 has no blank in its second
// half, the line then ending with "_" to show that it goes on), so no character is lost; a
// description that fits stays on line 1. With it off, line 1 holds the first `larghezza`
// characters and line 2 is empty. Decided on the text without its outer blanks.
QString DIVIDEdescrizione(const QString& testo, int larghezza, const QString& ignorato, const QString& riga);

// The empty text of a date box with the mask "##/##/####".
inline const QString MASCHERAdatavuota = QStringLiteral("  /  /    ");

// True when the period is acceptable: the start is the empty mask or a valid date (else
// false), and the end is empty, the empty mask or not before the start. An empty start with
// an end date is an open period (true).
bool CONTROLLAperiododate(const QVariant& inizio, const QString& fine);

// Left offset that centres a text `larghezzaTesto` wide in `larghezza`.
float CALCOLAcentratura(vb::Currency larghezza, const QString& ignorato, double larghezzaTesto);

// The 44 Code 39 patterns (digits, A..Z, "-", ".", blank, "$", "/", "+", "%", "*"), nine
// "0"/"1" elements each (bar, space, bar, ...; "1" wide): empty until CARICAcodice39 fills it.
QStringList& BARREcodice39();
void CARICAcodice39();

// --- archive routines (module1_archivio.cpp) ------------------------------------------------

// What an accounting row (vlm_01m, current row of `riga`) paid: its importodoc when TIPORIGA
// is "P" and TIPOautomatismo is empty, "RA", "CT", "CO" or "CU" (any case); otherwise 0.
vb::Currency VEDEimportopagamento(const db::Recordset& riga);

// Writes the five sale prices of an article of the open archive: each price text that is a
// number (Italian form, "12,50") is written, an empty or non-numeric text leaves that price
// as it was. One statement; an article code without a row changes nothing. Database errors
// reach the caller.
void AGGIORNAprezzivendita(const QString& codice, const QString& prezzo1, const QString& prezzo2,
                           const QString& prezzo3, const QString& prezzo4, const QString& prezzo5);

} // namespace velmo::util
