#pragma once
// A person's steps in the conformance run: keys to the field that has the focus, menu commands,
// the sign-in into a company year, a new shop as the program makes one, and what a document or
// year window must hold to be usable (on the screen, its keys alive).
#include "guardiano.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velmo {
class Form;
namespace accounting {
class frmInscoge;
}
namespace purchases {
class frmAcquisti;
}
namespace sales {
class frmVendite;
}
namespace db {
class Database;
}
namespace posting::verifica {
struct Riferimento;
}
} // namespace velmo

namespace conformita::passi {

// The steps are made of the run's waits and answers.
using conformita::attendi;
using conformita::calma;
using conformita::quiete;
using conformita::Guardiano;

// A text of the run, from its UTF-8.
QString s(const char* t);
// The archive of the company year the program works on.
velmo::db::Database& archivio();

// A key or a text to the control that has the focus of the active window.
void premi(int tasto, Qt::KeyboardModifiers m = Qt::NoModifier);
void scrive(const QString& testo);
// The same at a person's pace: `passo` milliseconds a key.
void batte(const QString& testo, int passo = 4);
// The control with the focus ("(nessuno)" when none).
QString fuoco();
// The focus put in `campo`, its text selected: the next text replaces it.
void inCampo(QWidget* campo);

// A menu command of the main window by its name ("cama", "gear"...), as a click on it.
bool comando(const char* nome);

// The program window of that name shown (the one that has come in front for a numbered kind).
velmo::Form* finestra(const QString& nome);

// Every window of the program closed, its questions answered Yes.
void chiudeTutto(Guardiano& g);
// The sample company posts sales and purchases: the accounts of its interface, in the archive and
// in memory, and a VAT code on every article.
void preparaCampione();
// The sales document `apri` opens (an invoice, a delivery note) for customer C0001, chosen from
// its selector as a person does with F11; the window, or null.
velmo::Form* apreVendita(Guardiano& g, void (*apri)());

// The exercise book typed at that pace where the keyboard is, taken into the row and the row
// written with F9, the questions answered Sì.
void rigaDiQuaderni(Guardiano& g, int passo = 4);
// A new sales document of customer C0001 (`apri` opens its window) with one row: the exercise
// book, two copies, F9. The window with the keyboard back in the article code, or null.
velmo::sales::frmVendite* documentoConUnaRiga(Guardiano& g, void (*apri)());

// The user signed in may modify what is posted while it lives (the journal entries ask it), as
// before after.
class ConModifiche {
public:
    ConModifiche();
    ~ConModifiche();
    ConModifiche(const ConModifiche&) = delete;
    ConModifiche& operator=(const ConModifiche&) = delete;

private:
    bool prima_;
};

// The window `apri` opens, named `nome`, a new operation begun in it with F11 (a counter sale, a
// booking), the program settled after each step: the window, or null.
velmo::Form* nuovaOperazione(Guardiano& g, void (*apri)(), const char* nome, void (*calmo)(Guardiano&) = nullptr);
// The journal entry window opened from the menu and a new entry begun with F11 from its search:
// the window with the keyboard in its causal, or null.
velmo::accounting::frmInscoge* nuovaRegistrazione(Guardiano& g);

// The messages the run's boxes showed since the last call, one text.
QString visti();

// Signs into the company year with the working date, on the sign-in window shown: the
// supervisor, the company's year, the date typed, "Entra" (a date of another year is confirmed
// at the sign-in's question). True when the main window then works on that year.
bool accedi(Guardiano& g, const QString& codice, int anno, const QDate& data);

// A menu command that shows the sign-in ("gaap", "pas", or the sign-in already shown when `voce`
// is null), then `accedi`, and the program settled.
bool cambiaAnno(Guardiano& g, const char* voce, const QString& codice, int anno, const QDate& data);

// In a purchase entry dialog: the supplier picked from its list and Enter, the kind of document
// ticked, then its date and number typed when given (the focus left on the number).
bool documentoFornitore(velmo::Form* dialogo, const QString& codice, bool ddt, const QString& data = {},
                        const QString& numero = {});
// The entry dialog of a menu command, once it is the active window.
velmo::Form* dialogoIngresso(const char* voce, const QString& nome);
// The purchase window shown, if any.
velmo::purchases::frmAcquisti* finestraAcquisti();
// A new document of the supplier from the entry dialog of the menu command `voce` (`dialogo` its
// name), dated and numbered, opened with F11: the purchase window with the keyboard in its
// article box, or null.
velmo::purchases::frmAcquisti* nuovoAcquisto(Guardiano& g, const char* voce, const QString& dialogo,
                                            const QString& fornitore, bool ddt, const QString& data,
                                            const QString& numero);
// A row of the purchase window: the article's code and Enter, the quantity, F9. True when the row
// is written.
bool rigaAcquisto(Guardiano& g, velmo::purchases::frmAcquisti* f, const QString& codice, const QString& quantita);

// Esc from the purchase's rows: its foot page in front, the program settled. False when it is not.
bool alPiede(Guardiano& g, velmo::purchases::frmAcquisti* f);

// A new shop as the program creates it (its archive from the program's template: the chart of
// accounts, the interface, the VAT codes), named in the company list; its first sign-in makes
// the generic customer and supplier.
void creaNegozio(const QString& codice, int anno, const QString& ragsoc);
// The open archive of a company year (read by the checks, closed by the caller).
QString archivioDi(const QString& codice, int anno);

// The window lies wholly on the screen and inside the main window's area when it is one of its
// windows: "" or what is out.
QString fuoriSchermo(QWidget* w);

// What the archive check finds (posting/verifica_archivio), one line each; against a starting
// point when given.
QString difettiArchivio(velmo::db::Database& db, const velmo::posting::verifica::Riferimento* base = nullptr);

} // namespace conformita::passi
