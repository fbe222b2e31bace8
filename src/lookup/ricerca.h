#pragma once
// RICERCAanagrafiche: the lookup over a registry, a coded list or an archive of operations
// named by a kind word. The kind gives the lookup definition; the search engine of the main
// module builds the query, fills the pick list and returns the chosen code.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace velmo::lookup {

// What a kind word looks up (built afresh on every call).
struct DefinizioneRicerca {
    QString titolo;
    QString campi;          // field list, "|" between names
    QList<int> larghezze;   // one per heading at least
    QString intestazioni;   // headings, "|" between them
    QString tabella;        // FROM text
    QString ritorno;        // field whose value is returned
    std::optional<QString> ordine;    // the kind's own order (overwrites the caller's)
    std::optional<QString> filtro;    // the kind's filter marker (overwrites the caller's)
    std::optional<QString> listaId;   // the kind's own list identifier
    // Rows table of the operations listed, for the sale detail of the pick list.
    QString tabellaRighe = QStringLiteral("vlm_01c");
};

// The definition of a kind word (as the caller wrote it, in capitals); nullopt for a word
// that is not a kind. `listaId` picks the supplier-returns variant ("H-RES"); the customer
// layout follows the working context's RIGHEtabellaclienti.
std::optional<DefinizioneRicerca> definizioneRicerca(const QString& tipo, const QString& listaId);

// The search engine's arguments in its order; the texts marked "in place" are the caller's
// own variables, which the engine may change.
struct ArgomentiRicerca {
    QString* listaId;          // in place: upper-cased, may become "H-BOL"
    QString titolo;
    QString campoRicerca;
    QString campi;
    QString intestazioni;
    QString* ordine;           // in place
    QString tabella;
    QList<int> larghezze;
    QString* valore;           // in place
    QString ritorno;
    QStringList tipiCampi;     // always empty here
    int* catalogo;             // in place
    QString filtroExtra;       // always empty here
    int* unificaCodice;        // in place
    QString* filtro;           // in place: may be cleared
    QString* modoConfronto;    // in place: may be cleared
    QString* codiceFinestra;   // in place
};
// The engine answers the chosen value, "" after Esc, "_.:.:.:_" when nothing was found,
// "CAMPONULLO" for a single row without code, an invalid QVariant after an error.
using MotoreRicerca = std::function<QVariant(ArgomentiRicerca&)>;
// The main module installs its search engine at start-up (tests install their own).
void impostaMotoreRicerca(MotoreRicerca motore);
bool haMotoreRicerca();

// The lookup of a kind word: the chosen code, or "" when nothing was chosen or found
// ("CAMPONULLO" for a single row whose code is Null). An unknown kind says
// "Tipo ricerca non definito." and returns "". The arguments passed by reference are the
// caller's variables: the kind's order, filter and list identifier overwrite them, and the
// engine upper-cases and may clear them. The two unused positions of the original are gone.
QString RICERCAanagrafiche(const QString& campoRicerca, QString& valore, QString& tipo, QString& filtro,
                           QString& listaId, QString& ordine, int& catalogo, int& unificaCodice,
                           QString& modoConfronto, QString& codiceFinestra);

} // namespace velmo::lookup
