#pragma once
// What a document's save writes into its header row: the columns of its data, each once with the
// member it comes from and the form it is stored in (`D::colonneDati()`), and the boxes a window
// declared with a column and no member (`D::altre`, filled by the window's `LegameDocumento`).
// One routine gives them all, for the row being edited or for one UPDATE of the header, so the
// column a declaration names is the one stored, its value bound; the column names are the
// code's, never typed text.
#include "platform/db.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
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
// stores it nowhere; `propria` the member's own form where the save stores it in none of the
// shared ones (none: the column keeps what it holds).
template <class D>
struct ColonnaDati {
    const char* colonna;
    Forma forma;
    QString D::* testo = nullptr;
    bool D::* spunta = nullptr;
    const char* altrove = nullptr;
    std::optional<QVariant> (*propria)(const QString&) = nullptr;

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

// Every column of `d` with what it stores, the data's in the order listed, then the boxes'.
template <class D>
std::vector<std::pair<QString, QVariant>> valoriColonne(const D& d, bool altroGenere, Conversione converti) {
    std::vector<std::pair<QString, QVariant>> v;
    for (const ColonnaDati<D>& c : D::colonneDati()) {
        const QString nome = c.nome(altroGenere);
        if (nome.isEmpty())
            continue;
        const QString testo = c.testo ? d.*(c.testo) : QString();
        if (const std::optional<QVariant> x = c.propria ? c.propria(testo) : converti(c.forma, testo, c.spunta && d.*(c.spunta)))
            v.emplace_back(nome, *x);
    }
    for (const ValoreColonna& a : d.altre)
        if (const std::optional<QVariant> x = converti(a.forma, a.testo, a.spunta))
            v.emplace_back(a.colonna, *x);
    return v;
}

// Every column of `d` into the header row `h` being edited.
template <class D>
void scriviColonne(db::Recordset& h, const D& d, bool altroGenere, Conversione converti) {
    for (const auto& [colonna, valore] : valoriColonne(d, altroGenere, converti))
        h.set(colonna, valore);
}

// The SET piece of one UPDATE of the header that writes every column of `d` ("NOME = ?, VIA =
// ?"), and its values in the same order, for the statement the save completes.
struct Assegnazioni {
    QStringList set;
    QVariantList valori;
};
template <class D>
Assegnazioni assegnazioni(const D& d, bool altroGenere, Conversione converti) {
    Assegnazioni a;
    for (auto& [colonna, valore] : valoriColonne(d, altroGenere, converti)) {
        a.set << colonna + QStringLiteral(" = ?");
        a.valori << std::move(valore);
    }
    return a;
}

} // namespace velmo::forms
