/*
 * Turns the uncounted rows of a sale into points movements of a card. FIDELITYaggiunge reads the
 * card, then takes one of two paths inside one transaction: with CONSENTI set, the net amounts are
 * summed and divided once by the rate of group F-C; otherwise the rows of each group are divided
 * one by one by that group's rate. Both paths write through scriveMovimento and then mark the rows
 * with segnaContate, so points and marks are committed together.
 */
#include "fidelity/punti.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace velmo::fidelity {

using vb::Currency;

namespace {

// The spend that earns one point: a decimal with the comma, an empty one counts 0.
Currency spesaPerPunto(const db::FieldValue& c1) {
    // Null, empty and unreadable texts all end as zero, which the callers take as a group that
    // earns nothing; they test for it before dividing.
    if (c1.isNull())
        return {};
    bool ok = false;
    const Currency c = Currency::parse(c1.str().trimmed(), &ok);
    return ok ? c : Currency();
}

Currency netto(const db::Recordset& r) {
    const Currency sconti[4] = {r[QStringLiteral("SCO1")].cur(), r[QStringLiteral("SCO2")].cur(),
                                r[QStringLiteral("SCO3")].cur(), r[QStringLiteral("SCO4")].cur()};
    return nettoRiga(r[QStringLiteral("PREZZO")].cur(), sconti, r[QStringLiteral("QUA")].cur());
}

// Whole points, rounded down, computed on the exact amounts: in binary 3,30 / 1,1 falls just
// short of 3.
qint64 punti(Currency importo, Currency spesa) {
    // The two raw values share one scale, so it cancels out of the quotient; `spesa` must not be
    // zero. C++ division cuts towards zero, so a negative amount needs the step below: -7 / 2
    // gives -3 and becomes -4, while 7 / 2 stays 3.
    const std::int64_t a = importo.raw(), b = spesa.raw();
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The sale row a movement is dated and numbered from: the first row it counts.
struct Origine {
    QVariant operazione, tipo, gruppo;
    QDate data;
};

Origine origine(const db::Recordset& r) {
    return {r[QStringLiteral("OPERAZIONE")].value(), r[QStringLiteral("TIPO")].value(),
            r[QStringLiteral("GRSCONTRINO")].value(), r[QStringLiteral("DATAOP")].date()};
}

void scriveMovimento(db::Database& db, const Origine& o, const QString& carta, const QString& gruppo, qint64 n) {
    // The points field holds 16-bit numbers: a larger sum is split over several movements,
    // so that the card keeps every point.
    const qint64 massimo = std::numeric_limits<qint16>::max();
    // 70000 points become movements of 32767, 32767 and 4466. The test comes last, so a sum of
    // zero still writes one movement with 0 points. The limit is used with both signs, so negative
    // sums split the same way.
    do {
        const qint64 parte = std::clamp<qint64>(n, -massimo, massimo);
        db.execute(QStringLiteral("INSERT INTO vlm_punti (OPERAZIONE, ANNO, TIPO, FIDELITY, GRUPPOMER, PUNTI, GRscontrino) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {o.operazione, o.data.isValid() ? QVariant(o.data.year()) : QVariant(), o.tipo, carta, gruppo, parte,
                    o.gruppo});
        n -= parte;
    } while (n != 0);
}

void segnaContate(db::Database& db, const QVariantList& righe) {
    for (const QVariant& id : righe)
        db.execute(QStringLiteral("UPDATE vlm_01c SET FIDELITYagg = 'S' WHERE rowid = ?"), {id});
}

} // namespace

Currency nettoRiga(Currency prezzo, const Currency sconti[4], Currency quantita) {
    // Each discount is taken on what the earlier ones left: 100 with 10 and 5 goes to 90 and then
    // to 85,50, not to 85.
    Currency importo = prezzo;
    for (int i = 0; i < 4; ++i)
        if (!sconti[i].isZero())
            importo -= (importo * sconti[i] / 100.0).round(4);
    return importo * quantita;
}

QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, qint64 operazione, const QString& carta) {
    const QString errore = QStringLiteral("ERRORE");
    db::Recordset card = db.openRecordset(QStringLiteral("SELECT CONSENTI FROM vlm_fidel WHERE FIDELITY = ?"), {carta});
    if (card.eof())
        return errore;
    const QString consenti = card[QStringLiteral("CONSENTI")].str().toUpper();
    const bool generica = consenti == QLatin1String("S") || consenti == QLatin1String("1");
    Currency spesaGenerica;
    if (generica) {
        db::Recordset g = db.openRecordset(QStringLiteral("SELECT c1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                           {QStringLiteral("F-C"), QStringLiteral("CM")});
        if (g.eof()) {
            MsgBox(QStringLiteral("Attenzione: Gruppo generico per raccolta punti fidelity card non inserito;\r\n\r\n"
                                  "Procedere con l'inserimento da Angrafiche\\Tabelle varie\\Gruppi Merceologici,\r\n"
                                  "Premere o cliccare  il tasto F7 ed inserire i valori per la raccolta punti."),
                   dialogs::vbOKOnly);
            return errore;
        }
        spesaGenerica = spesaPerPunto(g[QStringLiteral("c1")]);
    }
    QString sql = QStringLiteral(
        "SELECT vlm_01c.rowid AS riga, vlm_01c.OPERAZIONE, vlm_01c.TIPO, vlm_01c.GRSCONTRINO, vlm_01c.DATAOP, "
        "vlm_01c.PREZZO, vlm_01c.SCO1, vlm_01c.SCO2, vlm_01c.SCO3, vlm_01c.SCO4, vlm_01c.QUA, "
        "vlm_art.CODICE AS codart, vlm_art.codicegru FROM vlm_01c INNER JOIN vlm_art ON vlm_01c.CODICE = vlm_art.CODICE "
        "WHERE vlm_01c.OPERAZIONE = ? AND vlm_01c.TIPO = ? "
        "AND (vlm_01c.FIDELITYagg IS NULL OR vlm_01c.FIDELITYagg <> 'S')");
    QVariantList parametri{operazione, QStringLiteral("VF")};
    // The comparison is not true for a null group either, so rows without a group drop out here;
    // the generic path keeps them.
    if (!generica)
        sql += QStringLiteral(" AND vlm_art.codicegru <> ''");
    if (gruppoScontrino != 0) {
        sql += QStringLiteral(" AND vlm_01c.GRSCONTRINO = ?");
        parametri << gruppoScontrino;
    }
    // The order brings the rows of a group together, which the group loop below relies on to
    // gather them in one pass.
    sql += QStringLiteral(" ORDER BY vlm_art.codicegru, vlm_01c.NUMRIG");
    // The rows are read inside the write that counts and marks them, so two workstations never
    // count one sale twice.
    db::Transaction t(db);
    db::Recordset r = db.openRecordset(sql, parametri);
    if (r.eof())
        return errore;
    if (generica) {
        Currency totale;
        QVariantList contate;
        std::optional<Origine> o;
        for (; !r.eof(); r.MoveNext()) {
            if (!o && r[QStringLiteral("codart")].str().isEmpty())
                continue;
            if (!o)
                o = origine(r);
            totale += netto(r);
            contate << r[QStringLiteral("riga")].value();
        }
        // With a zero rate nothing is written or marked, so the rows can still be counted by a
        // later run.
        if (o && !spesaGenerica.isZero()) {
            scriveMovimento(db, *o, carta, QStringLiteral("F-C"), punti(totale, spesaGenerica));
            segnaContate(db, contate);
        }
        t.commit();
        return QString();
    }

    QString inMano; // the group in hand, upper-cased
    while (!r.eof()) {
        const QString gruppo = r[QStringLiteral("codicegru")].str();
        if (r[QStringLiteral("codart")].str().isEmpty() || gruppo.toUpper() == inMano) {
            r.MoveNext();
            continue;
        }
        db::Recordset g = db.openRecordset(QStringLiteral("SELECT c1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                           {gruppo, QStringLiteral("CM")});
        if (g.eof()) {
            r.MoveNext();
            continue;
        }
        // Set before the rate is tested: the remaining rows of a group with a zero rate are then
        // skipped above without another lookup.
        inMano = gruppo.toUpper();
        const Currency spesa = spesaPerPunto(g[QStringLiteral("c1")]);
        if (spesa.isZero()) {
            r.MoveNext();
            continue;
        }
        // Taken before the loop, which moves the recordset past this row.
        const Origine o = origine(r);
        qint64 n = 0;
        QVariantList contate;
        for (; !r.eof() && r[QStringLiteral("codicegru")].str().toUpper() == inMano; r.MoveNext()) {
            // Rounded row by row, unlike the generic path: two rows of 1,50 at 1,00 a point give 1
            // + 1 = 2 here and 3 there.
            n += punti(netto(r), spesa);
            contate << r[QStringLiteral("riga")].value();
        }
        scriveMovimento(db, o, carta, gruppo, n);
        segnaContate(db, contate);
    }
    t.commit();
    return QString();
}

} // namespace velmo::fidelity
