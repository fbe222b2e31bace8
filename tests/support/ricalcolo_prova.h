#pragma once
// The stock-counter rebuild as a test assertion: the counters the postings keep (every
// article's stock, every store's counters) rebuilt from the movement rows by the rebuild of
// every article come out as the postings left them, and the archive check still finds nothing.
//
//   const auto base = posting::verifica::riferimento(db());
//   ... the postings ...
//   EXPECT_TRUE(ricalcoloInvariato(db(), &base));
//
// The store row's own GIACENZA and GIAINI are the rebuild's alone (the postings keep the stock
// on the article), so they are not compared. Needs the articles area.
#include "articles/progressivi.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/verifica_archivio.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace velmo::testing {

// "vlm_art CODE GIACENZA", "vlm_01s CODE/STORE FIELD" -> value; a row the rebuild adds holds 0.
inline QMap<QString, vb::Currency> contatoriMagazzino(db::Database& db) {
    QMap<QString, vb::Currency> out;
    db::Recordset a = db.openRecordset(QStringLiteral("SELECT CODICE, GIACENZA FROM vlm_art"));
    for (; !a.EOF_(); a.MoveNext())
        out[QStringLiteral("vlm_art ") + a[QStringLiteral("CODICE")].str() + QStringLiteral(" GIACENZA")] =
            a[QStringLiteral("GIACENZA")].cur();
    static const char* const kCampi[] = {"GIACENZAU", "ACQUISTO", "OMAFOR", "RECLI", "VENDUTO",
                                         "OMAGGIO",   "RESOA",    "SAGGI",  "VIFOR", "PRENOTATO"};
    db::Recordset s = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01s"));
    for (; !s.EOF_(); s.MoveNext())
        for (const char* c : kCampi)
            out[QStringLiteral("vlm_01s ") + s[QStringLiteral("CODICE")].str() + QLatin1Char('/') +
                s[QStringLiteral("MAGA")].str() + QLatin1Char(' ') + QLatin1String(c)] += s[QLatin1String(c)].cur();
    return out;
}

// What the rebuild changed or reported, one line each; empty when nothing. The rebuild's
// messages go to the dialogs provider in force.
inline QStringList differenzeRicalcolo(db::Database& db, const posting::verifica::Riferimento* base) {
    const QMap<QString, vb::Currency> prima = contatoriMagazzino(db);
    QString errori;
    QStringList out;
    if (!articles::RICALCOLAtuttiprogressivi(errori) || !errori.isEmpty())
        out << QStringLiteral("errori: ") + errori;
    const QMap<QString, vb::Currency> dopo = contatoriMagazzino(db);
    QStringList chiavi = prima.keys() + dopo.keys();
    chiavi.removeDuplicates();
    chiavi.sort();
    for (const QString& k : chiavi)
        if (prima.value(k) != dopo.value(k))
            out << k + QStringLiteral(": ") + posting::calcolo::testoImporto(prima.value(k)) + QStringLiteral(" -> ") +
                       posting::calcolo::testoImporto(dopo.value(k));
    const std::vector<posting::verifica::Violazione> v =
        base ? posting::verifica::verificaArchivio(db, *base) : posting::verifica::verificaArchivio(db);
    if (!v.empty())
        out << QStringLiteral("verifica dopo il ricalcolo: ") + posting::verifica::elenco(v);
    return out;
}

inline ::testing::AssertionResult ricalcoloInvariato(db::Database& db,
                                                     const posting::verifica::Riferimento* base = nullptr) {
    const QStringList d = differenzeRicalcolo(db, base);
    if (d.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "il ricalcolo dei progressivi cambia:\n" << d.join(QLatin1Char('\n')).toStdString();
}

} // namespace velmo::testing
