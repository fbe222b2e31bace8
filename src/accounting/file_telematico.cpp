/*
 * Composes a file of fixed-width records, one A, one B, one C for each written detail and one Z,
 * and writes it to disk as a separate step. COMPONEfile drives the order; each COMPONErecord
 * function except the Z one checks its data and then places the values in a RecordTelematico. That
 * class keeps the first error it meets and refuses further checked fields, so the message names
 * the first bad one. An error in any record leaves the result with a message and no bytes, while
 * warnings gather in avvisi without stopping the work. FontiDettaglio caches what the detail
 * records look up.
 */
#include "accounting/file_telematico.h"

#include "accounting/vendite_fiscali.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb.h"

#include <functional>
#include <utility>

namespace velmo::accounting {

namespace {
// Reads the literal as UTF-8, so the accented letters of the messages come out right.
QString S(const char* t) { return QString::fromUtf8(t); }

// The data part of a record. chiude() adds one letter, a carriage return and a line feed, which
// makes 1900 characters in all.
constexpr int kDati = 1897;

// Accepts only the characters 0 to 9, not the digits of other scripts that QChar::isDigit would
// take. Empty texts, signs, blanks and decimals fail: "-3" and "12.5" are refused.
bool cifre(const QString& v) {
    if (v.isEmpty())
        return false;
    for (QChar c : v)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A datum that must be there: the message when it is Null or empty (blanks count as there).
struct Controllo {
    QString valore;
    QString messaggio;
};
// Reports only the first gap, so the order of the list is the order in which the user is told
// about missing data.
std::optional<QString> primoMancante(std::initializer_list<Controllo> c) {
    for (const Controllo& k : c)
        if (k.valore.isEmpty())
            return k.messaggio;
    return std::nullopt;
}

// Builds a message, not a table name: it adds the ending used for data missing from the company's
// own record.
QString tabella(const char* t) {
    return S(t) + S(" non definito in anagrafica tabella.");
}
// The same for an intermediary, with the menu path where the datum is entered.
QString intermediari(const char* t) {
    return S(t) + S(" non definito in anagrafica (Anagrafiche/Tabelle varie/Intermediari).");
}

// A postcode, five digits: a stored number or a text of digits.
QString cap(const db::FieldValue& v) { return v.str().trimmed(); }

// A value stored as a date is used directly. Any other type is tried first with the field's own
// conversion and then as trimmed text; if both fail the date stays invalid and
// RecordTelematico::data refuses it.
QDate dataTesto(const db::FieldValue& v) {
    if (v.value().typeId() == QMetaType::QDate || v.value().typeId() == QMetaType::QDateTime)
        return v.date();
    const QDate d = v.date();
    return d.isValid() ? d : vb::parseDate(v.str().trimmed());
}

// Person block (39-215) and company block (216-439) of the sender record, empty.
void bloccoPersonaVuoto(RecordTelematico& r) {
    // Text fields of an unused block stay blank from the constructor, but its date (84-91) and
    // postcode (211-215) have to hold zeros.
    r.fisso(84, S("00000000"));
    r.fisso(211, S("00000"));
}
void bloccoSocietaVuoto(RecordTelematico& r) {
    // The two postcodes of the unused company block, 353-357 and 435-439.
    r.fisso(353, S("00000"));
    r.fisso(435, S("00000"));
}
// Positions 517 to 529 are zeros in every sender record, for a person and for a company alike.
void codaA(RecordTelematico& r) {
    r.fisso(517, S("00000"));
    r.fisso(522, S("00000000"));
}

// Gives either the error or the closed record, never both, so a record with a refused field cannot
// reach the file.
EsitoRecord esito(const RecordTelematico& r) {
    EsitoRecord e;
    if (!r.errore().isEmpty())
        e.errore = r.errore();
    else
        e.record = r.chiude();
    return e;
}
EsitoRecord fallito(const QString& messaggio) {
    EsitoRecord e;
    e.errore = messaggio;
    return e;
}
} // namespace

// --- the record ---------------------------------------------------------------------------------

RecordTelematico::RecordTelematico(QChar tipo) : tipo_(tipo), dati_(kDati, QLatin1Char(' ')) { dati_[0] = tipo; }

// Every checked field ends up here. `da` counts from 1, as the positions of the record do, hence
// da - 1 in the text. After a first error nothing more is written. A value too long is refused and
// not cut, so no datum is shortened unnoticed.
void RecordTelematico::metti(int da, int larghezza, const QString& campo, const QString& valore) {
    if (!errore_.isEmpty())
        return;
    // A line break or a tab inside a value would split the record or move the fields after it.
    for (const QChar c : valore)
        if (c.category() == QChar::Other_Control) {
            errore_ = S("Attenzione: record ") + tipo_ + S(", campo \"") + campo + S("\": il valore \"") + valore.trimmed() +
                      S("\" contiene un a capo o un carattere di controllo.");
            return;
        }
    if (valore.size() > larghezza) {
        errore_ = S("Attenzione: record ") + tipo_ + S(", campo \"") + campo + S("\": il valore \"") + valore +
                  S("\" supera i %1 caratteri del campo.").arg(larghezza);
        return;
    }
    // The padded value has exactly the width it replaces, so the record keeps its length and later
    // fields keep their positions. A province "RM" at 132 takes the indexes 131 and 132.
    dati_.replace(da - 1, larghezza, valore.leftJustified(larghezza, QLatin1Char(' ')));
}

// Capitals are made before metti measures the value, because they can lengthen it: "ß" becomes
// "SS". Fiscal codes passed with `maiuscolo` false are written as stored.
void RecordTelematico::testo(int da, int larghezza, const QString& campo, const QString& valore, bool maiuscolo) {
    metti(da, larghezza, campo, maiuscolo ? valore.toUpper() : valore);
}

// For fields where padding would hide a wrong value. An empty text is refused too, as its length
// is not `larghezza`.
void RecordTelematico::esatto(int da, int larghezza, const QString& campo, const QString& valore) {
    if (errore_.isEmpty() && valore.size() != larghezza) {
        errore_ = S("Attenzione: record ") + tipo_ + S(", campo \"") + campo + S("\": il valore \"") + valore +
                  S("\" deve essere di %1 caratteri.").arg(larghezza);
        return;
    }
    metti(da, larghezza, campo, valore);
}

// Writes digits aligned to the right and filled with zeros: a postcode stored as the number 187
// becomes "00187" in five places.
void RecordTelematico::numero(int da, int larghezza, const QString& campo, const QString& valore) {
    if (!errore_.isEmpty())
        return;
    if (!cifre(valore)) {
        errore_ = S("Attenzione: record ") + tipo_ + S(", campo \"") + campo + S("\": il valore \"") + valore +
                  S("\" non è un numero.");
        return;
    }
    QString v = valore;
    // Only surplus leading zeros are dropped. In a width of 5, "000123" becomes "00123", while
    // "123456" stays too long and is refused by metti.
    while (v.size() > larghezza && v.startsWith(QLatin1Char('0')))
        v.remove(0, 1);
    metti(da, larghezza, campo, v.rightJustified(larghezza, QLatin1Char('0')));
}

// Limiting the year to four digits keeps the text at eight characters: 5 March 2024 is written
// "05032024".
void RecordTelematico::data(int da, const QString& campo, const QDate& valore) {
    if (!errore_.isEmpty())
        return;
    if (!valore.isValid() || valore.year() < 1000 || valore.year() > 9999) {
        errore_ = S("Attenzione: record ") + tipo_ + S(", campo \"") + campo + S("\": data non valida.");
        return;
    }
    metti(da, 8, campo, valore.toString(S("ddMMyyyy")));
}

// Checks nothing and ignores an earlier error. The caller guarantees that the value is valid and
// has exactly the field's width, since its length decides how many characters are replaced.
void RecordTelematico::fisso(int da, const QString& valore) { dati_.replace(da - 1, valore.size(), valore); }

// The closing "A" falls at position 1898, whatever the record's type, and the line break follows
// it.
QString RecordTelematico::chiude() const { return dati_ + S("A\r\n"); }

// --- sender record ------------------------------------------------------------------------------

EsitoRecord COMPONErecordAazienda(const db::Recordset& d, const QString& codice) {
    auto v = [&](const char* f) { return d[S(f)].str(); };
    const QString invio = S(" che effettua l'invio");
    // Missing data are looked for before any field is written, so the user reads where to enter
    // the datum and not just which field failed.
    if (v("cfLEGALE").isEmpty())
        return fallito(S("Codice fiscale del soggetto che effettua l'invio non definito in anagrafica tabella."));
    if (v("TIPO").isEmpty())
        return fallito(S("Tipo soggetto che effettua l'invio non definito in anagrafica tabella."));
    const QString tipo = v("TIPO").toUpper();
    const bool persona = tipo == QLatin1String("D");
    // "D" is a person; "E" and "S" are companies. The type decides both which data are required
    // and which block of the record is filled.
    if (!persona && tipo != QLatin1String("E") && tipo != QLatin1String("S"))
        return fallito(S("Tipo soggetto che effettua l'invio definito in modo errato in anagrafica tabella."));
    if (persona) {
        // Presence is all that is tested here. Whether the birth date is a real date and the
        // postcode is numeric comes out later, when the fields are written.
        if (auto m = primoMancante({
                {v("legalerappr"), tabella("Cognome del soggetto che effettua l'invio")},
                {v("legalerapprnome"), tabella("Nome del soggetto che effettua l'invio")},
                {v("SESSO"), tabella("Sesso del soggetto che effettua l'invio")},
                {v("datanasc"), tabella("Data di nascita del soggetto che effettua l'invio")},
                {v("COMUNAS"), tabella("Comune di nascita del soggetto che effettua l'invio")},
                {v("comuprov"), tabella("Provincia del comune di nascita del soggetto che effettua l'invio")},
                {v("comures"), tabella("Comune di residenza del soggetto che effettua l'invio")},
                {v("resiprov"), tabella("Provincia di residenza del soggetto che effettua l'invio")},
                {v("resiINDI"), tabella("Indirizzo di residenza del soggetto che effettua l'invio")},
                {v("resicap"), tabella("Cap comune di residenza del soggetto che effettua l'invio")}}))
            return fallito(*m);
    } else {
        // The residence columns are required of a company too, because they supply its fiscal
        // domicile in the record.
        if (auto m = primoMancante({
                {v("DITTA"), tabella("Ragione sociale del soggetto che effettua l'invio")},
                {v("citta"), tabella("Comune della sede della società che effettua l'invio")},
                {v("prov"), tabella("Provincia della sede della società che effettua l'invio")},
                {v("via"), tabella("Indirizzo della sede della società che effettua l'invio")},
                {v("cap"), tabella("Cap del comune della società che effettua l'invio")},
                {v("comures"), S("Comune del domicilio fiscale del soggetto che effettua l'invio non definito in "
                                 "anagrafica tabella (comune di residenza).")},
                {v("resiprov"), tabella("Provincia del domicilio fiscale del soggetto che effettua l'invio")},
                {v("resiINDI"), tabella("Indirizzo del domicilio fiscale del soggetto che effettua l'invio")},
                {v("resicap"), tabella("Cap del domicilio fiscale del soggetto che effettua l'invio")}}))
            return fallito(*m);
    }
    Q_UNUSED(invio);
    RecordTelematico r(QLatin1Char('A'));
    r.fisso(16, S("FORDF"));
    // COMPONEfile calls this function only for A1 and A2, so "01" stands for A1.
    r.fisso(21, codice.toUpper() == QLatin1String("A2") ? S("02") : S("01"));
    r.testo(23, 16, S("codice fiscale"), v("cfLEGALE"), false);
    if (persona) {
        r.testo(39, 24, S("cognome"), v("legalerappr"));
        r.testo(63, 20, S("nome"), v("legalerapprnome"));
        r.testo(83, 1, S("sesso"), v("SESSO"));
        r.data(84, S("data di nascita"), d[S("datanasc")].date());
        r.testo(92, 40, S("comune di nascita"), v("COMUNAS"));
        r.testo(132, 2, S("provincia di nascita"), v("comuprov"));
        r.testo(134, 40, S("comune di residenza"), v("comures"));
        r.testo(174, 2, S("provincia di residenza"), v("resiprov"));
        r.testo(176, 35, S("indirizzo di residenza"), v("resiINDI"));
        r.numero(211, 5, S("cap di residenza"), cap(d[S("resicap")]));
        // The block not used still needs its zeros; the same holds for the person block in the
        // other branch.
        bloccoSocietaVuoto(r);
    } else {
        bloccoPersonaVuoto(r);
        r.testo(216, 60, S("ragione sociale"), v("DITTA"));
        r.testo(276, 40, S("comune della sede"), v("citta"));
        r.testo(316, 2, S("provincia della sede"), v("prov"));
        r.testo(318, 35, S("indirizzo della sede"), v("via"));
        r.numero(353, 5, S("cap della sede"), cap(d[S("cap")]));
        // The fiscal domicile comes from the residence columns, while the seat above comes from
        // citta, prov, via and cap.
        r.testo(358, 40, S("comune del domicilio fiscale"), v("comures"));
        r.testo(398, 2, S("provincia del domicilio fiscale"), v("resiprov"));
        r.testo(400, 35, S("indirizzo del domicilio fiscale"), v("resiINDI"));
        r.numero(435, 5, S("cap del domicilio fiscale"), cap(d[S("resicap")]));
    }
    codaA(r);
    return esito(r);
}

// Fills the same layout as the company's own sender record, but from the numbered columns of an
// intermediary's vlm_alt row. DES is the surname of a person or the name of a company, C2 the
// fiscal code, C11 the kind of subject and C12 the supplier type.
EsitoRecord COMPONErecordAintermediario(const db::Recordset& a) {
    auto v = [&](const char* f) { return a[S(f)].str(); };
    const QString tipoMsg = intermediari("Tipo soggetto dell'intermediario che effettua l'invio");
    if (v("C12").isEmpty())
        return fallito(tipoMsg);
    if (v("C2").isEmpty())
        return fallito(intermediari("Codice fiscale dell'intermediario"));
    const QString genere = v("C11");
    // The comparison is exact, so "pf" in small letters is refused. A wrong C11 gives the same
    // message as an empty C12.
    if (genere != QLatin1String("PF") && genere != QLatin1String("AS"))
        return fallito(tipoMsg);
    const bool persona = genere == QLatin1String("PF");
    if (persona) {
        // Sex, birth date and birthplace are not in this list: left empty, they do not stop the
        // record.
        if (auto m = primoMancante({{v("DES"), intermediari("Cognome dell'intermediario che effettua l'invio")},
                                    {v("C1"), intermediari("Nome dell'intermediario che effettua l'invio")},
                                    {v("C8"), intermediari("Provincia di residenza dell'intermediario che effettua l'invio")},
                                    {v("C9"), intermediari("Indirizzo di residenza dell'intermediario che effettua l'invio")},
                                    {v("C10"), intermediari("Cap comune di residenza dell'intermediario che effettua l'invio")}}))
            return fallito(*m);
    } else {
        if (auto m = primoMancante(
                {{v("DES"), S("Ragione sociale dell'intermediario non definito in anagrafica (Anagrafiche/Tabelle varie/Intermediari).")},
                 {v("C7"), intermediari("Comune della sede dell'intermediario")},
                 {v("C8"), intermediari("Provincia della sede dell'intermediario")},
                 {v("C9"), intermediari("Indirizzo della sede dell'intermediario")},
                 {v("C10"), intermediari("Cap del comune dell'intermediario")},
                 {v("C7"), S("Comune del domicilio fiscale dell'intermediario non definito in anagrafica tabella "
                             "(Anagrafiche/Tabelle varie/Intermediari).\"")},
                 {v("C8"), intermediari("Provincia del domicilio fiscale dell'intermediario")},
                 {v("C9"), intermediari("Indirizzo del domicilio fiscale dell'intermediario")},
                 {v("C13"), intermediari("Cap del domicilio fiscale dell'intermediario")}}))
            return fallito(*m);
    }
    RecordTelematico r(QLatin1Char('A'));
    r.fisso(16, S("FORDF"));
    // Written as stored and never padded: the value has to be two characters long, so "1" is
    // refused.
    r.esatto(21, 2, S("tipo fornitore"), v("C12"));
    r.testo(23, 16, S("codice fiscale"), v("C2"), false);
    if (persona) {
        r.testo(39, 24, S("cognome"), v("DES"));
        r.testo(63, 20, S("nome"), v("C1"));
        r.testo(83, 1, S("sesso"), v("C3"));
        // An empty birth date is allowed and becomes zeros. One that is present but unreadable
        // stops the record.
        if (v("C4").isEmpty())
            r.fisso(84, S("00000000"));
        else
            r.data(84, S("data di nascita"), dataTesto(a[S("C4")]));
        r.testo(92, 40, S("comune di nascita"), v("C5"));
        r.testo(132, 2, S("provincia di nascita"), v("C6"));
        r.testo(134, 40, S("comune di residenza"), v("C7"));
        r.testo(174, 2, S("provincia di residenza"), v("C8"));
        r.testo(176, 35, S("indirizzo di residenza"), v("C9"));
        // C10 is used as text, and numero refuses blanks, so they are trimmed off first.
        r.numero(211, 5, S("cap di residenza"), v("C10").trimmed());
        bloccoSocietaVuoto(r);
    } else {
        bloccoPersonaVuoto(r);
        r.testo(216, 60, S("ragione sociale"), v("DES"));
        r.testo(276, 40, S("comune della sede"), v("C7"));
        r.testo(316, 2, S("provincia della sede"), v("C8"));
        r.testo(318, 35, S("indirizzo della sede"), v("C9"));
        r.numero(353, 5, S("cap della sede"), v("C10").trimmed());
        // An intermediary has no separate domicile address: municipality, province and street
        // repeat those of the seat, and only the postcode has its own column, C13.
        r.testo(358, 40, S("comune del domicilio fiscale"), v("C7"));
        r.testo(398, 2, S("provincia del domicilio fiscale"), v("C8"));
        r.testo(400, 35, S("indirizzo del domicilio fiscale"), v("C9"));
        r.numero(435, 5, S("cap del domicilio fiscale"), v("C13").trimmed());
    }
    codaA(r);
    return esito(r);
}

// --- supplier record ----------------------------------------------------------------------------

EsitoRecord COMPONErecordB(const db::Recordset& d, const QString& anno, const QString& trimestre) {
    auto v = [&](const char* f) { return d[S(f)].str(); };
    if (v("cf").isEmpty())
        return fallito(S("Codice fiscale ditta non definito in anagrafica tabella."));
    // Applies to persons and companies alike: a code of 11 digits in cf is refused here.
    if (v("cf").size() != 16)
        return fallito(S("Codice fiscale del soggetto che effettua le forniture errato."));
    if (v("PIVA").isEmpty())
        return fallito(S("Partita iva non definita in anagrafica tabella."));
    // Only the length is tested at this point; a letter among the 11 characters is refused later
    // by numero.
    if (v("PIVA").size() != 11)
        return fallito(S("Partita iva azienda che effettua la fornitura non definita."));
    if (v("TIPO").isEmpty())
        return fallito(S("Tipo ditta (persona fisica o società) non definita in anagrafica tabella."));
    const QString tipo = v("TIPO").toUpper();
    const bool persona = tipo == QLatin1String("D");
    if (!persona && tipo != QLatin1String("E") && tipo != QLatin1String("S"))
        return fallito(S("Tipo ditta (persona fisica o società) definito in modo errato in anagrafica tabella."));
    if (persona) {
        if (auto m = primoMancante({{v("legalerappr"), tabella("Cognome")},
                                    {v("legalerapprnome"), tabella("Nome")},
                                    {v("COMUNAS"), tabella("Comune di nascita")},
                                    {v("COMUPROV"), tabella("Provincia di nascita")},
                                    {v("datanasc"), tabella("Data di nascita del soggetto che effettua l'invio")},
                                    {v("SESSO"), tabella("Sesso")},
                                    {v("comures"), tabella("Comune di residenza del soggetto che effettua l'invio")},
                                    {v("resiprov"), S("Provincia non definita in anagrafica tabella.")},
                                    {v("resiINDI"), tabella("Indirizzo")},
                                    {v("resicap"), tabella("Cap")}}))
            return fallito(*m);
    } else {
        // cflegale is required here only of a company. For a person COMPONEfile tests it
        // afterwards, because the detail records carry it in both cases.
        if (auto m = primoMancante(
                {{v("DITTA"), tabella("Ragione sociale del soggetto che effettua l'invio")},
                 {v("citta"), tabella("Comune della società")},
                 {v("prov"), tabella("Provincia della società")},
                 {v("via"), tabella("Indirizzo della società")},
                 {v("cap"), S("Cap società non definito in anagrafica tabella.")},
                 {v("cflegale"), tabella("Codice fiscale del legale rappresentante della società")},
                 {v("legalerappr"), tabella("Cognome del legale rappresentante società")},
                 {v("legalerapprnome"), tabella("Nome del legale rappresentante della società")}}))
            return fallito(*m);
    }
    // Required whatever the type of company, as these fields are written outside the two blocks.
    if (auto m = primoMancante(
            {{v("tiposogg"), tabella("Tipo soggetto che effettua la fornitura (Rivenditore o tipografia)")},
             {v("autvendsf"), S("Numero di autorizzazione alla vendita di stampati fiscali non definita in anagrafica tabella.")},
             {v("dataautor"), S("Data dell'autorizzazione alla vendita di stampati fiscali non definita in anagrafica tabella.")}}))
        return fallito(*m);

    RecordTelematico r(QLatin1Char('B'));
    r.testo(2, 16, S("codice fiscale"), v("cf"), false);
    // Constant in this record; the detail records carry their progressive number in these same
    // eight places.
    r.fisso(18, S("00000001"));
    r.numero(26, 11, S("partita iva"), v("PIVA"));
    if (persona) {
        r.testo(37, 24, S("cognome"), v("legalerappr"));
        r.testo(61, 20, S("nome"), v("legalerapprnome"));
        r.testo(201, 40, S("comune di nascita"), v("COMUNAS"));
        r.testo(241, 2, S("provincia di nascita"), v("COMUPROV"));
        r.data(243, S("data di nascita"), d[S("datanasc")].date());
        r.testo(251, 1, S("sesso"), v("SESSO"));
        r.testo(252, 40, S("comune di residenza"), v("comures"));
        r.testo(292, 2, S("provincia di residenza"), v("resiprov"));
        r.testo(294, 35, S("indirizzo di residenza"), v("resiINDI"));
        r.numero(329, 5, S("cap di residenza"), cap(d[S("resicap")]));
        // These are the postcodes of the two company addresses, 334 + 77 = 411 and 416 + 77 = 493,
        // left at zero for a person.
        r.fisso(411, S("00000"));
        r.fisso(493, S("00000"));
    } else {
        r.testo(81, 60, S("ragione sociale"), v("DITTA"));
        // The same name fills two adjacent fields of sixty characters, 81-140 and 141-200.
        r.testo(141, 60, S("ragione sociale"), v("DITTA"));
        // For a company the birth date (243-250) and the residence postcode (329-333) are zeros,
        // while the person's text fields stay blank.
        r.fisso(243, S("00000000"));
        r.fisso(329, S("00000"));
        // The seat is written twice with the same inner offsets. From 334 the municipality takes
        // 334-373, the province 374-375, the street 376-410 and the postcode 411-415; the second
        // copy starts right after, at 416.
        for (int da : {334, 416}) {
            r.testo(da, 40, S("comune della sede"), v("citta"));
            r.testo(da + 40, 2, S("provincia della sede"), v("prov"));
            r.testo(da + 42, 35, S("indirizzo della sede"), v("via"));
            r.numero(da + 77, 5, S("cap della sede"), cap(d[S("cap")]));
        }
        r.testo(498, 16, S("codice fiscale del legale rappresentante"), v("cflegale"));
        r.testo(514, 24, S("cognome del legale rappresentante"), v("legalerappr"));
        r.testo(538, 20, S("nome del legale rappresentante"), v("legalerapprnome"));
    }
    r.testo(558, 1, S("tipo soggetto"), v("tiposogg"));
    r.testo(559, 16, S("numero di autorizzazione"), v("autvendsf"));
    r.data(575, S("data di autorizzazione"), d[S("dataautor")].date());
    // The year is written as four digits and the quarter as one, so that nothing shifts.
    if (r.errore().isEmpty() && !(cifre(anno) && anno.size() == 4))
        return fallito(S("Attenzione: record B, campo \"anno di riferimento\": il valore \"") + anno +
                       S("\" deve essere un anno di quattro cifre."));
    r.fisso(583, anno);
    // An empty quarter is written as "0". With the length fixed at one character, comparing texts
    // works like comparing digits: "4" passes, "5" and "12" do not.
    const QString t = trimestre.isEmpty() ? S("0") : trimestre;
    if (r.errore().isEmpty() && !(t.size() == 1 && t >= QLatin1String("0") && t <= QLatin1String("4")))
        return fallito(S("Attenzione: record B, campo \"trimestre\": il valore \"") + trimestre +
                       S("\" non è un trimestre (1=Primo, 2=secondo, 3=Terzo, 4=Quarto)."));
    r.fisso(587, t);
    return esito(r);
}

// --- detail records -----------------------------------------------------------------------------

const QVariantMap* FontiDettaglio::legge(std::map<QString, std::optional<QVariantMap>>& memoria, const QString& sql,
                                         const QString& codice) {
    // The key is in capitals, so "ab1" and "AB1" share one entry, read with the spelling that was
    // asked for first.
    auto trovato = memoria.find(codice.toUpper());
    if (trovato == memoria.end()) {
        // Stays empty when the code does not exist, and is stored that way, so a missing code is
        // not queried again.
        std::optional<QVariantMap> riga;
        db::Recordset r = db_.openRecordset(sql, {codice});
        if (!r.EOF_()) {
            riga.emplace();
            // Column names are kept in capitals; a lookup in the map has to use capitals as well,
            // or it reads as an empty value.
            for (const QString& campo : r.fieldNames())
                riga->insert(campo.toUpper(), r[campo].value());
        }
        trovato = memoria.emplace(codice.toUpper(), std::move(riga)).first;
    }
    // Points into a std::map entry, so it stays valid while other codes are added and for as long
    // as this object lives. Null means the code was not found.
    return trovato->second ? &*trovato->second : nullptr;
}

// A customer column used by COMPONErecordC has to be listed in this SELECT: one left out would not
// fail but read as empty.
const QVariantMap* FontiDettaglio::cliente(const QString& codice) {
    return legge(clienti_,
                 S("SELECT TIPO, CF, PIVA, RAGSOC, COGRIC, NOMRIC, CFRIC, TIPOACQ FROM vlm_cl WHERE CODICE = ?"), codice);
}
// For a delegate C9 holds the fiscal code, DES the surname and C16 the first name.
const QVariantMap* FontiDettaglio::delegato(const QString& codice) {
    return legge(delegati_, S("SELECT C9, DES, C16 FROM vlm_alt WHERE COD = ? AND TIP = 'AD'"), codice);
}
const QVariantMap* FontiDettaglio::articolo(const QString& codice) {
    return legge(articoli_, S("SELECT CODSERIE FROM vlm_art WHERE CODICE = ?"), codice);
}
// C2 is the document type that goes into the detail record.
const QVariantMap* FontiDettaglio::serie(const QString& codice) {
    return legge(serie_, S("SELECT C2 FROM vlm_alt WHERE COD = ? AND TIP = 'SS'"), codice);
}

// Reads the form rows of all the fiscal sales in one pass, in place of a query for each list row.
// It runs at the first call of modulo, and changes made in the database after that are not seen by
// this object.
void FontiDettaglio::caricaModuli() {
    moduliLetti_ = true;
    // The rowid identifies a single form row, as an operation can have several. The ORDER BY
    // matters: it decides which row counts as the operation's first.
    db::Recordset r = db_.openRecordset(
        S("SELECT F.rowid AS RIGA, T.OPERAZIONE AS OPERAZIONE, T.DATA AS DATA, F.QUANTITA AS QUANTITA, "
          "F.PRECODICE AS PRECODICE, F.NUMINIZIO AS NUMINIZIO, F.NUMFINE AS NUMFINE, F.DELEGATO AS DELEGATO "
          "FROM vlm_01t T INNER JOIN vlm_01f F ON F.TIPO = T.TIPO AND F.OPERAZIONE = T.OPERAZIONE "
          "WHERE T.TIPO = 'VF' ORDER BY T.OPERAZIONE, F.NUMRIG, F.rowid"));
    for (; !r.EOF_(); r.MoveNext()) {
        Modulo m;
        m.operazione = r[S("OPERAZIONE")].toLong();
        m.data = r[S("DATA")].value();
        m.quantita = r[S("QUANTITA")].value();
        m.precodice = r[S("PRECODICE")].value();
        m.numinizio = r[S("NUMINIZIO")].value();
        m.numfine = r[S("NUMFINE")].value();
        m.delegato = r[S("DELEGATO")].value();
        const qint64 riga = r[S("RIGA")].toLong();
        // emplace does not overwrite, so the first row in query order stays: if operation 12 has
        // the rows 40 and 41, in that order, it keeps 40.
        primaRiga_.emplace(m.operazione, riga);
        perRiga_.emplace(riga, std::move(m));
    }
}

// Looks for the exact form row first. If the row is unknown or belongs to another operation, the
// operation's first row is used; null is returned only when the operation has no form rows.
const FontiDettaglio::Modulo* FontiDettaglio::modulo(qint64 operazione, qint64 riga) {
    if (!moduliLetti_)
        caricaModuli();
    auto m = perRiga_.find(riga);
    if (m != perRiga_.end() && m->second.operazione == operazione)
        return &m->second;
    const auto prima = primaRiga_.find(operazione);
    return prima == primaRiga_.end() ? nullptr : &perRiga_.at(prima->second);
}

// Turns one row of the list into a detail record by following its codes to the customer, the form
// row, the delegate, the article and the series. Missing essential data end it through fallito,
// whose result carries the message alone; gaps in the delegate or the buyer type only add a
// warning.
EsitoRecord COMPONErecordC(FontiDettaglio& fonti, const QString& cflegale, int progressivo, const RigaRaggruppata& riga) {
    EsitoRecord e;
    const QString operazione = riga.cella(cella_vendite::Operazione);
    const QString articolo = riga.cella(cella_vendite::Articolo);
    const QString cliente = riga.cella(cella_vendite::CodiceCliente);
    if (cliente.isEmpty())
        return fallito(S("Cliente non definito nell'operazione ") + operazione);
    const QVariantMap* c = fonti.cliente(cliente);
    if (!c)
        return fallito(S("Codice cliente non trovato in archivio (") + cliente + S(")."));
    // grezzo gives the stored text and v the same text trimmed. Both put the field name in
    // capitals, so the mixed spellings used below all find their column.
    auto grezzo = [&](const char* f) { return c->value(S(f).toUpper()).toString(); };
    auto v = [&](const char* f) { return grezzo(f).trimmed(); };
    const QString tipo = v("tipo").toUpper();
    if (tipo.isEmpty())
        return fallito(S("Tipo azienda non definito in anagrafica cliente (") + cliente + S(")."));
    QString cf = v("cf");
    // A person needs a fiscal code of 16 characters. A company is not held to a length, and
    // without a code its VAT number is used in its place.
    if (tipo == QLatin1String("D") && cf.size() != 16)
        return fallito(S("Codice fiscale del cliente non definito in anagrafica (") + cliente + S(")."));
    if (tipo == QLatin1String("S") && cf.isEmpty())
        cf = v("piva");
    const QString piva = v("piva");
    if (piva.isEmpty())
        return fallito(S("Partita iva del cliente non definita in anagrafica (") + cliente + S(")."));
    // Customers are only "S" or "D"; the "E" accepted for the company itself is refused here.
    if (tipo != QLatin1String("S") && tipo != QLatin1String("D"))
        return fallito(S("Tipo cliente (ditta individuale o società) definito in modo errato in anagrafica (") + cliente +
                       S(")."));
    const bool persona = tipo == QLatin1String("D");
    // The COGRIC, NOMRIC and CFRIC columns describe the person applying; for a company they are
    // read as its legal representative, whose fiscal code is then required too.
    if (persona) {
        if (v("COGRIC").isEmpty())
            return fallito(S("Cognome del cliente non definito nella sezione anagrafica richiedente ( ") + cliente + S(")."));
        if (v("NOMRIC").isEmpty())
            return fallito(S("Nome del cliente non definito nella sezione anagrafica richiedente (") + cliente + S(")."));
    } else {
        if (v("ragsoc").isEmpty())
            return fallito(S("Ragione sociale del cliente non definita in anagrafica (") + cliente + S(")."));
        if (v("cfRIC").isEmpty())
            return fallito(S("Codice fiscale del legale rappresentante della società non definito nella sezione "
                             "anagrafica richiedente (") + cliente + S(")."));
        if (v("COGRIC").isEmpty())
            return fallito(S("Cognome del legale rappresentante della società non definito nella sezione anagrafica "
                             "richiedente (") + cliente + S(")."));
        if (v("NOMRIC").isEmpty())
            return fallito(S("Nome del legale rappresentante della società non definito nella seione anagrafica "
                             "richiedente (") + cliente + S(")."));
    }
    // The sale's own fiscal-form row: the one this list row shows.
    const FontiDettaglio::Modulo* o =
        fonti.modulo(operazione.toLongLong(), riga.cella(cella_vendite::RigaModulo).toLongLong());
    // Needed before the record is begun, because the delegate, date, quantity and numbers below
    // all come from this row.
    if (!o)
        return fallito(S("OPERAZIONE DI VENDITA FISCALE ") + operazione + S(" NON TROVATA IN ARCHIVIO. "));

    RecordTelematico r(QLatin1Char('C'));
    r.esatto(2, 16, S("codice fiscale della ditta"), cflegale);
    // Zeros fill the eight places: 7 is written "00000007".
    r.numero(18, 8, S("numero progressivo"), QString::number(progressivo));
    r.testo(26, 16, S("codice fiscale dell'acquirente"), cf, false);
    // Digits only, so a VAT number stored with a country prefix such as "IT" stops the record.
    r.numero(42, 11, S("partita iva dell'acquirente"), piva);
    if (persona) {
        r.testo(53, 24, S("cognome del richiedente"), v("COGRIC"));
        r.testo(77, 20, S("nome del richiedente"), v("NOMRIC"));
        // Written untrimmed: leading blanks stay in the field, and trailing ones count towards its
        // 60 characters. The name is not required for a person, so it may be blank.
        r.testo(97, 60, S("ditta individuale"), grezzo("ragsoc"));
    } else {
        r.testo(157, 60, S("ragione sociale"), v("ragsoc"));
        r.testo(217, 16, S("codice fiscale del legale rappresentante"), v("cfRIC"));
        r.testo(233, 24, S("cognome del legale rappresentante"), v("COGRIC"));
        r.testo(257, 20, S("nome del legale rappresentante"), v("NOMRIC"));
    }
    const QString delegato = o->delegato.toString().toUpper();
    // A sale without a delegate is normal: positions 277 to 336 stay blank and no warning is
    // given.
    if (!delegato.isEmpty()) {
        const QVariantMap* dl = fonti.delegato(delegato);
        if (!dl) {
            e.avvisi << S("Delegato all'acquisto di stampati ficali non trovato in archivio (operazione") + operazione +
                            S(" ). ");
        } else {
            const QString coda = S("non definito in anagrafiche/tabelle varie/articoli fiscali/delegati (") + delegato + S(").");
            auto campo = [&](const char* f) { return dl->value(S(f)).toString().trimmed().toUpper(); };
            const QString cfd = campo("C9"), cog = campo("DES"), nom = campo("C16");
            if (cfd.isEmpty())
                e.avvisi << S("Codice fiscale del delegato ") + coda;
            if (cog.isEmpty())
                e.avvisi << S("Cognome del delegato ") + coda;
            if (nom.isEmpty())
                e.avvisi << S("Nome del delegato ") + coda;
            // The fields found are written even when others are missing, so an incomplete delegate
            // gives warnings and a partly filled block.
            r.testo(277, 16, S("codice fiscale del delegato"), cfd);
            r.testo(293, 24, S("cognome del delegato"), cog);
            r.testo(317, 20, S("nome del delegato"), nom);
        }
    }
    const QString acquirente = v("tipoacq").toUpper();
    if (acquirente.isEmpty())
        e.avvisi << S("Tipo soggetto acquirente non definito in anagrafica delegato (") + cliente + S(").");
    // "R" becomes "2" and "U" becomes "3"; any other value passes unchanged but has to fit one
    // character. An empty one leaves a blank, after the warning above.
    r.testo(337, 1, S("tipo acquirente"),
            acquirente == QLatin1String("R") ? S("2") : acquirente == QLatin1String("U") ? S("3") : acquirente);

    // The document type takes two steps: the article gives its series in CODSERIE, and the series
    // gives the type in C2. A gap in either step stops the composition.
    const QVariantMap* art = fonti.articolo(articolo);
    if (!art)
        return fallito(S("Codice articolo non trovato in archivio (") + articolo + S(")."));
    const QString serie = art->value(S("CODSERIE")).toString();
    if (serie.isEmpty())
        return fallito(S("Attenzione : Serie stampato non definito in anagrafica articoli (") + articolo + S(" - \"\")."));
    const QVariantMap* ss = fonti.serie(serie);
    if (!ss)
        return fallito(S("Serie stampato non definito in Anagrafiche/Tabelle varie/Articoli fiscali/Serie stampati (") +
                       articolo + S(" - ") + serie + S(")."));
    QString genere = ss->value(S("C2")).toString();
    if (genere.isEmpty())
        return fallito(S("Attenzione : Tipologia del documento non definito Anagrafiche/Tabelle varie/Articoli fiscali/"
                         "Serie stampati (articolo ") + articolo + S("   - serie ") + serie + S(")."));
    // A type stored as "1" is written "01". The test for "09" at the end relies on this form.
    if (genere.size() == 1)
        genere.prepend(QLatin1Char('0'));
    r.testo(338, 2, S("tipologia del documento"), genere);

    const QString opNum = QString::number(o->operazione);
    // Returns the failure with the operation number added, for each of the checks on the form row
    // that follow.
    auto manca = [&](const char* testo) { return fallito(S(testo) + opNum + S(").)")); };
    const QDate data = db::FieldValue(o->data).date();
    if (!data.isValid())
        return manca("Attenzione : Data della fornitura non definita nell'operazione (");
    // Only Null counts as missing here, so a quantity of zero passes this test.
    if (o->quantita.isNull())
        return manca("Attenzione : Quantità della fornitura non definita nell'operazione (");
    if (o->precodice.toString().isEmpty())
        return manca("Attenzione : Precodice/Identificativo fornitura fornitura non definito nell'operazione (");
    if (o->numinizio.isNull())
        return manca("Attenzione : Numero iniziale della fornitura non definito nell'operazione (");
    if (o->numfine.isNull())
        return manca("Attenzione : Numero finale della fornitura non definito nell'operazione (");
    r.data(340, S("data della fornitura"), data);
    const vb::Currency quantita = db::FieldValue(o->quantita).cur();
    // The raw value is in ten-thousandths: 50000 is written "5". A fraction such as 55000 is
    // formatted with decimals, which numero refuses, so a quantity that is not whole stops the
    // record with a message showing it.
    r.numero(348, 16, S("quantità"), quantita.raw() % 10000 == 0 ? QString::number(quantita.raw() / 10000)
                                                                  : vb::Format(quantita, S("0.00")));
    r.testo(364, 16, S("identificativo della fornitura"), o->precodice.toString());
    r.numero(380, 16, S("numero iniziale"), db::FieldValue(o->numinizio).str());
    r.numero(396, 16, S("numero finale"), db::FieldValue(o->numfine).str());
    // Fields refused while filling come out only here, after the checks above, whose messages
    // therefore take precedence.
    if (!r.errore().isEmpty())
        return fallito(r.errore());
    e.record = r.chiude();
    // A record of type "09" is composed and checked like the others but marked as not to be
    // written; COMPONEfile then leaves it out.
    e.scritto = genere != QLatin1String("09");
    return e;
}

// The count takes nine digits filled with zeros: 4 becomes "000000004". It is placed by fisso
// without a check, so it must not need more than nine.
QString COMPONErecordZ(int dettagli) {
    RecordTelematico r(QLatin1Char('Z'));
    r.fisso(16, S("000000001"));
    r.fisso(25, QString::number(dettagli).rightJustified(9, QLatin1Char('0')));
    return r.chiude();
}

// --- the file ------------------------------------------------------------------------------------

FileTelematico COMPONEfile(db::Database& db, const QString& codiceInvio, const QString& anno, const QString& trimestre,
                           const std::vector<RigaRaggruppata>& righe) {
    FileTelematico f;
    // The text grows apart from the result and is moved into it only at the end, so a stop halfway
    // cannot hand over part of a file.
    QByteArray testo;
    // Room for the detail rows plus the A, B and Z records.
    testo.reserve(static_cast<qsizetype>(righe.size() + 3) * kLunghezzaRecord);
    // Stops the composition: the data are emptied, while the warnings gathered from earlier rows
    // remain in the result.
    auto ferma = [&](const QString& messaggio) {
        f.errore = messaggio;
        f.dati.clear();
        return f;
    };
    // The query has no condition, and the first row is taken as the company for the records A and
    // B and for cflegale.
    db::Recordset ditta = db.openRecordset(S("SELECT * FROM vlm_ditt"));
    if (ditta.EOF_())
        return ferma(S("Codice fiscale del soggetto che effettua l'invio non definito in anagrafica tabella."));
    const QString codice = codiceInvio.toUpper();
    EsitoRecord a;
    // With A1 or A2, in any case, the company sends the file itself. Any other code is looked up
    // as an intermediary, in the spelling received.
    if (codice == QLatin1String("A1") || codice == QLatin1String("A2")) {
        a = COMPONErecordAazienda(ditta, codice);
    } else {
        db::Recordset it = db.openRecordset(S("SELECT * FROM vlm_alt WHERE TIP = 'IT' AND COD = ?"), {codiceInvio});
        if (it.EOF_())
            return ferma(S("Anomalia lettura intermediario."));
        a = COMPONErecordAintermediario(it);
    }
    if (!a.errore.isEmpty())
        return ferma(a.errore);
    // Windows-1252 uses one byte for a character, so positions counted in characters are also
    // positions in bytes.
    testo += vb::toWin1252(a.record);
    const EsitoRecord b = COMPONErecordB(ditta, anno, trimestre);
    if (!b.errore.isEmpty())
        return ferma(b.errore);
    testo += vb::toWin1252(b.record);
    // Goes into each detail record, so it is tested once here, before the loop.
    const QString cflegale = ditta[S("cflegale")].str();
    if (cflegale.isEmpty())
        return ferma(S("Codice fiscale ditta non definito in anagrafica tabella."));
    if (cflegale.size() != 16)
        return ferma(S("Codice fiscale ditta errato."));
    int progressivo = 1;
    // Lives only for this composition: codes repeated among the rows are read once, and the next
    // file reads the archive afresh.
    FontiDettaglio fonti(db);
    for (const RigaRaggruppata& riga : righe) {
        EsitoRecord c = COMPONErecordC(fonti, cflegale, progressivo, riga);
        // Added before the row may be skipped, so the warnings of a row left out of the file are
        // reported too.
        f.avvisi << c.avvisi;
        if (!c.errore.isEmpty())
            return ferma(c.errore);
        // A skipped row uses up no number. With three rows and the second of type "09", the
        // written records are numbered 1 and 2, dettagli is 2 and the closing record carries 3.
        if (!c.scritto)
            continue;
        testo += vb::toWin1252(c.record);
        ++progressivo;
        ++f.dettagli;
    }
    // The closing count is the detail pass's progressive: the records written plus one.
    testo += vb::toWin1252(COMPONErecordZ(progressivo));
    f.dati = std::move(testo);
    return f;
}

// Nullopt means the name is accepted. It has to come without extension, because
// SCRIVEfiletelematico adds ".txt".
std::optional<QString> CONTROLLAnomefile(const QString& nome) {
    // No name would make a file of the extension alone.
    if (nome.trimmed().isEmpty())
        return S("Attenzione: Nome file errato (indicare il nome del file).");
    // Refuses a dot anywhere, so "vendite.2024" fails as well as "vendite.txt".
    if (nome.contains(QLatin1Char('.')))
        return S("Attenzione: Nome file errato (omettere l'estensione del file).");
    // The name is tested with its extension, as it will be on disk. Blanks at either end are
    // refused and not removed, so the file always has the name that was typed.
    if (!files::isPlainName(nome + S(".txt")) || nome.trimmed() != nome)
        return S("Attenzione: Nome file errato (indicare solo il nome, senza cartelle né caratteri \\ / : * ? \" < > |).");
    return std::nullopt;
}

// Checks the name again itself, so a caller need not have done so. `errore` may be null, and it is
// left unchanged on success.
bool SCRIVEfiletelematico(const QString& cartella, const QString& nome, const QByteArray& dati, QString* errore) {
    if (const auto rifiuto = CONTROLLAnomefile(nome)) {
        if (errore)
            *errore = *rifiuto;
        return false;
    }
    const QString percorso = files::joinWin(cartella, nome + S(".txt"));
    // Tested apart from the writing so that a missing folder gets its own message; the folder is
    // not created here.
    if (!files::folderExists(cartella)) {
        if (errore)
            *errore = S("Errore nel nome del file (") + percorso.toUpper() + S(").");
        return false;
    }
    if (!files::writeBytes(percorso, dati)) {
        if (errore)
            *errore = S("Attenzione: Impossibile scrivere il file ") + percorso +
                      S(" (file in uso, di sola lettura o cartella protetta).");
        return false;
    }
    return true;
}

} // namespace velmo::accounting
