#pragma once
// The entries of the adoption list and of the used-book list of a pupil's class, without the
// window: which adopted titles are offered, what each entry shows and hides, the row of the open
// operation that already holds the title, and the one-line info text beside each entry.
#include "platform/db.h"
#include "platform/vb.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::bookings {

// A line of the rows list as the lists read it: article code, movement type, type label, price,
// quantity, row number, used-book progressive.
struct RigaTenuta {
    QString codice, tqua, etichetta, prezzo, quantita, progressivo;
    int numrig = 0;
};

struct ParametriListe {
    QString scuola;       // school code
    QString scuolaTesto;  // the school field as shown, for the missing-article message
    QString classe, sezione;
    QString TIPOvista = QStringLiteral("1"); // "1": stock, envelope, difference
    bool ORDINIsuggerimentoF8 = false;
    bool PREZZOusatoinlista = false;
};

// One line of a list: column 0 the text, column n sub-item n (20 columns). `chiave` is the
// adoption entry's key (house code or code) or the used-book line's tag (article code, "****"
// for a heading, "" for the blank line).
struct VoceLista {
    QStringList colonne;
    QString chiave, info;
    bool separatore = false;
};

// The school code of a school field "NAME --(CODE)", upper-cased; "" without the marker.
QString codiceScuola(const QString& campo);

// The adoption list of the class (sections matched, titles the operation sold or gave left
// out, one entry per title). Adopted titles without article record are told and skipped.
QList<VoceLista> VOCIadozioni(db::Database& db, const ParametriListe& p, const QList<RigaTenuta>& righe);

// The used-book list: heading, entries of the class, and when the class is above 1 the blank
// line, heading and entries of the class below (titles listed once). `codiciAnnoPrecedente`
// counts the titles read for the class below.
QList<VoceLista> VOCIusato(db::Database& db, const ParametriListe& p, const QList<RigaTenuta>& righe,
                           int& codiciAnnoPrecedente);

} // namespace velmo::bookings
