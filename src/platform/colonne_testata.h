#pragma once
// What a document's save writes into its header row: the columns of its data, each once with the
// member it comes from and the form it is stored in (`D::colonneDati()`), and the boxes a window
// declared with a column and no member (`D::altre`, filled by the window's `LegameDocumento`).
// One routine writes them all into the row being edited, so the column a declaration names is
// the one stored, through the row's one bound UPDATE; the column names are the code's, never
// typed text.
#include "platform/db.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace velmo::forms {

// How a save stores a box's value in its column.
enum class Forma {
    testo,    // the text as it stands
    cifra,    // a figure (a text that is none: 0)
    data,     // a date, only where the text is one: otherwise the column keeps what it holds
    codice,   // the code of a list's entry "DESCRIPTION --(CODE)"
    iniziale, // the first letter of that code
    sn,       // a check box, as S or N
};

// A member of a save's data and the header column the save writes it to; `altrove` is its
// column in the other kind of document the save tells apart (a quote), empty where that kind
// stores it nowhere.
template <class D>
struct ColonnaDati {
    const char* colonna;
    Forma forma;
    QString D::* testo = nullptr;
    bool D::* spunta = nullptr;
    const char* altrove = nullptr;

    QString nome(bool altroGenere) const { return QString::fromLatin1(altroGenere && altrove ? altrove : colonna); }
};

// A box declared with its column and no member: what it held when the window read it.
struct ValoreColonna {
    QString colonna;
    Forma forma;
    QString testo;
    bool spunta = false;
};

// How one save turns a value of each form into what its column holds (none: the column keeps
// what it holds).
using Conversione = std::optional<QVariant> (*)(Forma, const QString& testo, bool spunta);

// Every column of `d` into the header row `h` being edited.
template <class D>
void scriviColonne(db::Recordset& h, const D& d, bool altroGenere, Conversione converti) {
    for (const ColonnaDati<D>& c : D::colonneDati()) {
        const QString nome = c.nome(altroGenere);
        if (nome.isEmpty())
            continue;
        if (const std::optional<QVariant> v = converti(c.forma, c.testo ? d.*(c.testo) : QString(), c.spunta && d.*(c.spunta)))
            h.set(nome, *v);
    }
    for (const ValoreColonna& a : d.altre)
        if (const std::optional<QVariant> v = converti(a.forma, a.testo, a.spunta))
            h.set(a.colonna, *v);
}

} // namespace velmo::forms
