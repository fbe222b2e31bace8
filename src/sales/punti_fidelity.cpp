/*
 * Turns the rows of a sale into fidelity points and inserts them into vlm_punti. FIDELITYaggiunge
 * checks the card, joins the sale rows to their articles and takes one of two paths: a single
 * total at the rate of group "F-C", or a movement for each product group at that group's own rate.
 * The two paths round differently, so the same rows can earn different points. FIDELITYagg is read
 * here but not written, so marking rows as counted is left to the caller.
 */
#include "sales/punti_fidelity.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace velmo::sales {

namespace {

// The spend that earns one point: a decimal with the comma, an empty one counts 0.
vb::Currency spesaPerPunto(const db::FieldValue& c1) {
    if (c1.isNull())
        return {};
    // Text that does not parse counts as zero too. Both paths of FIDELITYaggiunge test for zero
    // before they divide by this value.
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(c1.str().trimmed(), &ok);
    return ok ? c : vb::Currency();
}

// The row's price after its four cascading discounts, times its quantity.
vb::Currency nettoRiga(const db::Recordset& r) {
    // Each discount works on what the previous one left, rounded to four decimals: 100 with
    // discounts 10 and 5 goes to 90, then 85.50, and a quantity of 2 gives 171.
    vb::Currency importo = r[QStringLiteral("PREZZO")].cur();
    for (const char* sconto : {"SCO1", "SCO2", "SCO3", "SCO4"}) {
        const vb::Currency p = r[QLatin1String(sconto)].cur();
        if (!p.isZero())
            importo -= (importo * p / 100.0).round(4);
    }
    return importo * r[QStringLiteral("QUA")].cur();
}

// `spesa` must not be zero. Rounding goes down, also below zero: at 10 a point, 25 gives 2 and -25
// gives -3.
qint64 punti(vb::Currency importo, vb::Currency spesa) {
    return static_cast<qint64>(std::floor(importo.toDouble() / spesa.toDouble()));
}

// Reads `righe` at its current row without moving it. An invalid DATAOP leaves ANNO null.
void scriveMovimento(db::Database& db, const db::Recordset& righe, const QString& carta, const QString& gruppo,
                     qint64 n) {
    // The points field holds 16-bit numbers: a larger run is kept at its limit, never wrapped.
    n = std::clamp<qint64>(n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    const QDate data = righe[QStringLiteral("DATAOP")].date();
    db.execute(QStringLiteral("INSERT INTO vlm_punti (OPERAZIONE, ANNO, TIPO, FIDELITY, GRUPPOMER, PUNTI, GRscontrino) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {righe[QStringLiteral("OPERAZIONE")].value(), data.isValid() ? QVariant(data.year()) : QVariant(),
                righe[QStringLiteral("TIPO")].value(), carta, gruppo, n, righe[QStringLiteral("GRSCONTRINO")].value()});
}

} // namespace

QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, const db::Recordset& righe, qint64 operazione,
                         const QString& carta, bool soloNonContate) {
    const QString errore = QStringLiteral("ERRORE");
    db::Recordset card = db.openRecordset(QStringLiteral("SELECT CONSENTI FROM vlm_fidel WHERE FIDELITY = ?"), {carta});
    if (card.eof())
        return errore;
    const QString consenti = card[QStringLiteral("CONSENTI")].str().toUpper();
    const bool generica = consenti == QLatin1String("S") || consenti == QLatin1String("1");
    vb::Currency spesaGenerica;
    if (generica) {
        // Looked up before the sale rows, so a missing generic group ends the call even when there
        // would be nothing to count.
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
        "SELECT vlm_01c.PREZZO, vlm_01c.SCO1, vlm_01c.SCO2, vlm_01c.SCO3, vlm_01c.SCO4, vlm_01c.QUA, "
        "vlm_art.CODICE AS codart, vlm_art.codicegru FROM vlm_01c INNER JOIN vlm_art ON vlm_01c.CODICE = vlm_art.CODICE "
        "WHERE vlm_01c.OPERAZIONE = ? AND vlm_01c.TIPO = ?");
    QVariantList parametri{operazione, QStringLiteral("VF")};
    // Articles without a group have no rate of their own. They count only for a card that earns on
    // everything.
    if (!generica)
        sql += QStringLiteral(" AND vlm_art.codicegru <> ''");
    if (gruppoScontrino != 0) {
        sql += QStringLiteral(" AND vlm_01c.GRSCONTRINO = ?");
        parametri << gruppoScontrino;
    }
    if (soloNonContate)
        sql += QStringLiteral(" AND (vlm_01c.FIDELITYagg IS NULL OR vlm_01c.FIDELITYagg <> 'S')");
    // The group loop below relies on this order, because it closes a group as soon as the next row
    // has another one.
    sql += QStringLiteral(" ORDER BY vlm_art.codicegru");
    db::Recordset r = db.openRecordset(sql, parametri);
    if (r.eof())
        return errore;

    if (generica) {
        vb::Currency totale;
        bool iniziato = false;
        for (; !r.eof(); r.MoveNext()) {
            // Rows ahead of the first one with an article code are left out; from that one on
            // every row is added.
            iniziato = iniziato || !r[QStringLiteral("codart")].str().isEmpty();
            if (iniziato)
                totale += nettoRiga(r);
        }
        // Rounded once, on the whole sale: three rows of 4.00 at 10 a point make 12.00 and earn 1
        // point. A zero rate writes no movement, yet the result is still "".
        if (!spesaGenerica.isZero())
            scriveMovimento(db, righe, carta, QStringLiteral("F-C"), punti(totale, spesaGenerica));
        return QString();
    }

    QString inMano; // the group in hand, upper-cased
    while (!r.eof()) {
        const QString gruppo = r[QStringLiteral("codicegru")].str();
        // Also passes over the remaining rows of a group whose rate turned out to be zero, since
        // `inMano` is set before the rate is tested.
        if (r[QStringLiteral("codart")].str().isEmpty() || gruppo.toUpper() == inMano) {
            r.MoveNext();
            continue;
        }
        db::Recordset g = db.openRecordset(QStringLiteral("SELECT c1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                           {gruppo, QStringLiteral("CM")});
        // `inMano` is not set here, so the next row of a group missing from the table is looked up
        // again.
        if (g.eof()) {
            r.MoveNext();
            continue;
        }
        inMano = gruppo.toUpper();
        const vb::Currency spesa = spesaPerPunto(g[QStringLiteral("c1")]);
        if (spesa.isZero()) {
            r.MoveNext();
            continue;
        }
        qint64 n = 0;
        // Rounded row by row, unlike the generic path: three rows of 4.00 at 10 a point earn
        // nothing. Groups that differ only in case are counted together.
        for (; !r.eof() && r[QStringLiteral("codicegru")].str().toUpper() == inMano; r.MoveNext())
            n += punti(nettoRiga(r), spesa);
        // Written even when the points come to 0, under the group's spelling in its first row.
        scriveMovimento(db, righe, carta, gruppo, n);
    }
    return QString();
}

} // namespace velmo::sales
