#pragma once
// The one-shot conversions of older catalogue files: each works on its own file at a fixed path,
// from the first row of its source to the last, in one transaction, and gives back what it would
// have shown ("ELABORAZIONE CONCLUSA" when it is done). On a failure the message names the file
// and what failed, and the file is as it was. No window or menu offers them.
#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::articles::conversioni {

// The files the conversions work on.
extern const char* const kCata2012MUL;   // "c:\cata2012MUL.mdb"
extern const char* const kCata2008;      // "c:\cata2008.mdb"
extern const char* const kCatalogo2012n; // "c:\dizoroze\catalogo2012n.mdb"

struct EsitoConversione {
    bool riuscita = false;
    QStringList messaggi; // in the order they are shown; the last is the closing one
    QString messaggio() const { return messaggi.isEmpty() ? QString() : messaggi.last(); }
};

// Every title of vlm_cat stored scrambled. For the catalogue of miscellaneous goods (`varia`)
// also the price from PREZZOX and the barcode from a numeric house code of 13 or 8 characters,
// then the internal codes renumbered (of the same file).
EsitoConversione CRIPTAtitoli(bool varia, const QString& file = QString::fromLatin1(kCata2012MUL));
// Every title of vlm_cat back in plain text.
EsitoConversione DECRIPTAtitoli(const QString& file = QString::fromLatin1(kCata2008));
// Every title of the list table `foggia` into a new row of vlm_cat08, taking school, volume and
// house code from the vlm_cat title of the same barcode, which is then deleted.
EsitoConversione IMPORTAelenco(const QString& file = QString::fromLatin1(kCata2008));
// The vlm_cat titles whose barcode vlm_cat08 lacks copied into it, marked with the year 2007.
EsitoConversione AGGIUNGEmancanti(const QString& file = QString::fromLatin1(kCata2008));
// "Barcode doppio <bc>" for every two neighbouring titles (in barcode order) sharing a barcode.
EsitoConversione CONTROLLAbarcode(const QString& file = QString::fromLatin1(kCata2008));
// The internal codes (CODICE_FORNITORE) numbered 1, 2, 3 ... in barcode order.
EsitoConversione NUMERAcodici(const QString& file = QString::fromLatin1(kCata2008));
// The open company's articles rebuilt from the titles of a catalogue: the last automatic article
// number back to 0, a generic supplier when there is none, one article per titled row. Refused
// while the archive holds stock movements, which would be left without their articles.
// `avanza` receives the progress line the window shows in its caption.
EsitoConversione CREAarticoli(const std::function<void(const QString&)>& avanza = {},
                              const QString& file = QString::fromLatin1(kCata2012MUL));
// vlm_cat emptied and filled again from the list table `sco2011` of the same file.
EsitoConversione CREAcatalogo(const QString& file = QString::fromLatin1(kCatalogo2012n));

} // namespace velmo::articles::conversioni
