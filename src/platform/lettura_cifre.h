#pragma once
// How a figure or a date typed into a box is read: one rule for every box of the program.
//
// A box declares its rule once (platform/casella_numerica.h): its kind, decimals, range and
// sign. The rule reads what a person types or pastes in Italian, "1.234,50" (dots grouping
// thousands in threes before a decimal comma; one dot alone is the keypad's decimal point, so
// "1.000" is one with three decimals) and a date as "15/03/2024", "15/03/24", "15032024" or "150324" (a two-digit year in the
// century window 1930-2029). What it cannot read exactly is refused, with a message naming the
// box and the value: never rounded, cut or replaced in silence.
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::caselle {

// Only the digits 0 to 9, at least one.
bool soloCifre(QStringView t);

enum class Genere {
    Quantita,    // decimals of the company's quantities (FORMATOquantita)
    Prezzo,      // decimals of the company's prices (FORMATOprezzo)
    Importo,     // money: two decimals
    Sconto,      // a discount in percent: 0 to 100, two decimals
    Percentuale, // a rate or mark-up in percent: two decimals
    Numero,      // a count (copies, points, days): whole
    Data,
};

struct Regola {
    Genere genere = Genere::Importo;
    int decimali = -1;                    // -1: the kind's
    std::optional<vb::Currency> massimo;  // either way; unset: the kind's
    bool negativo = false;                // a leading minus is allowed
    bool zero = true;                     // zero is a value the box takes
    QString nome;                         // the box as the message names it; empty: its label
    QString messaggio;                    // a message of the box's own for a value refused, shown as it stands
    // Dates.
    bool annoCorto = false;    // shown with a two-digit year ("15/03/24")
    bool annoDiLavoro = true;  // a year far from the working year is asked about
    bool soloAnnoDiLavoro = false; // any other year is asked about (a document's own date)
    int primoAnno = 1900, ultimoAnno = 2099;

    static Regola quantita() { return di(Genere::Quantita); }
    static Regola prezzo() { return di(Genere::Prezzo); }
    static Regola importo() { return di(Genere::Importo); }
    static Regola sconto() { return di(Genere::Sconto); }
    static Regola percentuale() { return di(Genere::Percentuale); }
    static Regola numero() { return di(Genere::Numero); }
    static Regola data() { return di(Genere::Data); }
    // An article's weight: to the ten-thousandth, whatever the company's quantities.
    static Regola peso() { return di(Genere::Quantita).conDecimali(4); }

    Regola conSegno() const { Regola r = *this; r.negativo = true; return r; }
    Regola senzaZero() const { Regola r = *this; r.zero = false; return r; }
    Regola conDecimali(int n) const { Regola r = *this; r.decimali = n; return r; }
    Regola conMassimo(vb::Currency m) const { Regola r = *this; r.massimo = m; return r; }
    Regola conNome(const QString& n) const { Regola r = *this; r.nome = n; return r; }
    Regola conMessaggio(const QString& m) const { Regola r = *this; r.messaggio = m; return r; }
    Regola conAnnoCorto() const { Regola r = *this; r.annoCorto = true; return r; }
    // A date of any year of the calendar's range (a birth date): no question about the working year.
    Regola senzaAnnoDiLavoro() const { Regola r = *this; r.annoDiLavoro = false; return r; }
    // The date a document is numbered on: a date of any year but the working one is asked about.
    Regola delDocumento() const { Regola r = *this; r.annoDiLavoro = r.soloAnnoDiLavoro = true; return r; }

    bool data_() const { return genere == Genere::Data; }

private:
    static Regola di(Genere g) { Regola r; r.genere = g; return r; }
};

// The decimals a box of this rule keeps.
int decimali(const Regola& r);
// The largest figure, either way.
vb::Currency massimo(const Regola& r);
// The decimals a format such as "0.00" keeps (0 for "0" or an empty format).
int decimaliFormato(const QString& formato);

// The digits of the shortest code a scanner reads (EAN-8).
constexpr int CIFRE_CODICE = 8;
// A scanned code rather than a figure: a run of CIFRE_CODICE digits or more, a minus before it
// at most, no separator. The one test of a code, for what is typed, pasted or read from a box.
bool codice(const QString& testo);

// Where a box's text comes from. What a person typed or pasted is read exactly as written: every
// decimal digit counts ("1,000" has three), a figure begins with a digit (",5" and ".5" are no
// figures), one dot alone is the decimal point. What the window itself put into the box (a
// stored figure shown, "1.500" grouped, "2,5000") is read as it reads it.
enum class Fonte { Digitata, Finestra };

struct Lettura {
    std::optional<vb::Currency> valore; // nothing when refused or empty
    bool vuota = false;                 // nothing typed (blanks only)
    bool codice = false;                // a scanned code (eight digits or more in one run)
    QString motivo;                     // why it is refused, without the box's name
};
// `testo` read as a figure of rule `r`.
Lettura leggeCifra(const QString& testo, const Regola& r, Fonte fonte = Fonte::Digitata);

struct LetturaData {
    QDate data;           // invalid when refused or empty
    bool vuota = false;   // nothing typed (the mask's separators only)
    bool lontana = false; // taken, but far from the working year: to be confirmed
    QString motivo;
};
// `testo` read as a date of rule `r`.
LetturaData leggeData(const QString& testo, const Regola& r);
// The year of a two-digit year in the century window.
int annoIntero(int dueCifre);

// The text a figure or a date shows in a box of rule `r`: money and prices with their
// decimals, quantities, discounts and counts without the zeros after the comma, no grouping
// (every reader of a box reads it alike); a date with the year the rule says.
QString testoCifra(vb::Currency v, const Regola& r);
QString testoData(const QDate& d, const Regola& r);

// The message of a refusal: the box and the value named ("Attenzione: il valore "12a" di Prezzo
// non è un numero."). A box with words of its own for a refusal ("Attenzione: Valore errato.")
// shows them first, and the box and value below them.
QString messaggioRifiuto(const QString& box, const QString& valore, const QString& motivo);
QString messaggioRifiuto(const QString& proprio, const QString& box, const QString& valore, const QString& motivo);
// The question for a date far from the working year.
QString domandaDataLontana(const QDate& d);

} // namespace velmo::caselle
