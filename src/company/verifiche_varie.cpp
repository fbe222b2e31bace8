/*
 * Repairs company data in two independent passes, picked by a code in ESEGUEverifica. One pass
 * copies the number of the invoicing operation from document headers to their rows and then, on
 * purchase rows, from one column to another. The other counts the surplus stock rows and the
 * articles without a code, asks, and deletes them. Both write inside a transaction within
 * eseguiPasso, whose result decides whether the closing message appears, and both show their
 * progress in the main window's caption.
 */
#include "company/verifiche_varie.h"

#include "company/finestre_gestione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/finestra_principale.h"

#include <QApplication>
#include <QWidget>

namespace velmo::company::VERIFICHEvarie {

namespace {

// With `eventi` the pending events are handled at once, so the new caption can be painted while a
// long loop holds the thread. An empty text clears the caption.
void avanzamento(const QString& testo, bool eventi) {
    if (QWidget* m = util::finestraPrincipale())
        m->setWindowTitle(testo);
    if (eventi)
        QApplication::processEvents();
}

QString spazi() { return QStringLiteral("     "); }

} // namespace

void VERIFICAoperazionifatturate() {
    db::Database& db = *ctx().DBazienda;
    const bool fatto = eseguiPasso([&] {
        db::Transaction t(db);
        // Each header table goes with its own row table, so the marks never cross from one pair to
        // the other.
        const std::pair<const char*, const char*> coppie[] = {{"vlm_01t", "vlm_01c"}, {"vlm_01tb", "vlm_01cb"}};
        for (const auto& [testate, righe] : coppie) {
            const QString etichetta = QLatin1String(righe) == QLatin1String("vlm_01c") ? QStringLiteral("01C")
                                                                                        : QStringLiteral("01CB");
            // A Null OPEFATDIF fails both comparisons in SQL, so only headers that name another
            // operation come through. Header 120 with OPEFATDIF 345 sends 345 to the rows of
            // operation 120, as OPE_ACQU and as OPEFATDIF.
            db::Recordset h = db.openRecordset(
                QStringLiteral("SELECT OPERAZIONE, OPEFATDIF FROM %1 WHERE TIPO = 'VF' AND OPEFATDIF <> 0 AND "
                               "OPEFATDIF <> OPERAZIONE ORDER BY OPEFATDIF DESC")
                    .arg(QString::fromLatin1(testate)));
            const int totale = h.RecordCount();
            for (int i = 0; !h.EOF_(); h.MoveNext(), ++i) {
                const qint64 op = h[QStringLiteral("OPERAZIONE")].toLong();
                const qint64 fat = h[QStringLiteral("OPEFATDIF")].toLong();
                avanzamento(QStringLiteral("Record %1/%2").arg(i).arg(totale) + spazi() + etichetta + spazi() +
                                QStringLiteral("Op. ") + QString::number(op),
                            true);
                // The copies an invoice made by invoicing keep their mark when it is invoiced in
                // turn: their sources stand for the goods. A voucher's row another invoice holds
                // (its copy taken before the voucher was invoiced again) stays that one's: its
                // mark is all that links them.
                db.execute(QStringLiteral("UPDATE %1 SET TEST_ACQU = 'S', OPE_ACQU = ?1, OPEFATDIF = ?1 "
                                          "WHERE OPERAZIONE = ?2 AND TIPO = 'VF' AND IFNULL(OPEFATDIF, 0) <> OPERAZIONE%3")
                               .arg(QString::fromLatin1(righe),
                                    QLatin1String(righe) == QLatin1String("vlm_01c")
                                        ? QStringLiteral(" AND NOT (UPPER(IFNULL(TEST_ACQU, '')) = 'S' AND "
                                                         "IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE, ?1))")
                                        : QString()),
                           {fat, op});
            }
        }
        // Second pass, on purchase rows: here the link is already in the row's own OPE_ACQU and no
        // header is read.
        for (const char* righe : {"vlm_01c", "vlm_01cb"}) {
            const QString etichetta = QLatin1String(righe) == QLatin1String("vlm_01c") ? QStringLiteral("01C")
                                                                                        : QStringLiteral("01CB");
            // The rowid is selected because OPERAZIONE is shared by the rows of a document, while
            // the update below must reach just the row being read.
            db::Recordset r = db.openRecordset(
                QStringLiteral("SELECT rowid AS riga, OPERAZIONE, OPE_ACQU FROM %1 WHERE OPE_ACQU <> 0 AND "
                               "TEST_ACQU = 'S' AND TIPO IN ('AM', 'BF') ORDER BY OPE_ACQU DESC")
                    .arg(QString::fromLatin1(righe)));
            const int totale = r.RecordCount();
            for (int i = 0; !r.EOF_(); r.MoveNext(), ++i) {
                const qint64 op = r[QStringLiteral("OPERAZIONE")].toLong();
                const qint64 acq = r[QStringLiteral("OPE_ACQU")].toLong();
                avanzamento(QStringLiteral("Record %1/%2").arg(i).arg(totale) + spazi() + etichetta + spazi() +
                                QStringLiteral("Op. ") + QString::number(op),
                            true);
                // A row of operation 120 with OPE_ACQU 345 gets OPEFATDIF 345; one whose OPE_ACQU
                // is 120 as well points to itself and is left alone.
                if (op != acq)
                    db.execute(QStringLiteral("UPDATE %1 SET OPEFATDIF = ? WHERE rowid = ?").arg(QString::fromLatin1(righe)),
                               {acq, r[QStringLiteral("riga")].toLong()});
            }
        }
        t.commit();
    });
    // Runs after a failed pass too, so no "Record n/m" text stays in the caption.
    avanzamento(QString(), false);
    if (fatto)
        MsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOKOnly);
}

void VERIFICAarticolidoppi() {
    db::Database& db = *ctx().DBazienda;
    // In capitals because the queries compare it with UPPER(MAGA); a store name in mixed case
    // would otherwise match no row.
    const QString principale = ctx().DEPOSITOprincipale.toUpper();
    // Surplus rows: the main store's rows of an article beyond its last one.
    const QString doppie = QStringLiteral(
        "FROM vlm_01s s WHERE UPPER(COALESCE(s.MAGA, '')) = ?1 AND EXISTS (SELECT 1 FROM vlm_01s d WHERE "
        "d.CODICE = s.CODICE AND UPPER(COALESCE(d.MAGA, '')) = ?1 AND d.rowid > s.rowid)");
    int articoli = 0, righe = 0;
    // The counts are taken before anything is deleted, for the question below; if they fail, the
    // repair ends here.
    if (!eseguiPasso([&] {
            articoli = db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toInt();
            righe = db.scalar(QStringLiteral("SELECT COUNT(*) ") + doppie, {principale}).toInt();
        }))
        return;
    // With no articles at all the repair stops, and surplus stock rows are not deleted either.
    if (articoli == 0) {
        MsgBox(QStringLiteral("Archivio articoli vuoto."), dialogs::vbOKOnly);
        return;
    }
    int senzaCodice = 0;
    eseguiPasso([&] {
        senzaCodice = db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE TRIM(COALESCE(CODICE, '')) = ''")).toInt();
    });
    // The preselected button is the second one, No, so a hasty Enter deletes nothing. With both
    // counts at zero no question is asked and the pass still runs.
    if (righe + senzaCodice > 0 &&
        MsgBox(QStringLiteral("Saranno eliminati %1 articoli senza codice e %2 record doppi di giacenza del deposito "
                              "principale. Procedere ?")
                   .arg(senzaCodice)
                   .arg(righe),
               dialogs::vbYesNo | dialogs::vbQuestion | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    const bool fatto = eseguiPasso([&] {
        db::Transaction t(db);
        // This walk through the articles only feeds the progress text; the two statements after it
        // do the deleting.
        db::Recordset a = db.openRecordset(QStringLiteral("SELECT CODICE FROM vlm_art ORDER BY CODICE"));
        const int totale = a.RecordCount();
        for (int i = 0; !a.EOF_(); a.MoveNext(), ++i)
            avanzamento(QStringLiteral("Record %1/%2").arg(i).arg(totale) + spazi() + QStringLiteral("Codice ") +
                            a[QStringLiteral("CODICE")].str().toUpper(),
                        false);
        // Null, empty and blank codes all count as missing, the same test as in the count shown to
        // the user.
        db.execute(QStringLiteral("DELETE FROM vlm_art WHERE TRIM(COALESCE(CODICE, '')) = ''"));
        // Uses the same condition as the count. If an article has main store rows with rowid 4, 9
        // and 15, then 4 and 9 go and 15 stays, because no later row exists for it.
        db.execute(QStringLiteral("DELETE FROM vlm_01s WHERE rowid IN (SELECT s.rowid ") + doppie + QLatin1Char(')'),
                   {principale});
        t.commit();
    });
    avanzamento(QString(), false);
    if (fatto)
        MsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOKOnly);
}

// The caption keeper is created before the choice and lives until the return, so it spans the
// whole repair, including the point where the repair clears the caption.
void ESEGUEverifica(const QString& codice) {
    const QString c = codice.toUpper();
    util::CaptionKeeper caption;
    if (c == QLatin1String("OPER"))
        VERIFICAoperazionifatturate();
    else if (c == QLatin1String("ARTDOPPI"))
        VERIFICAarticolidoppi();
}

} // namespace velmo::company::VERIFICHEvarie
