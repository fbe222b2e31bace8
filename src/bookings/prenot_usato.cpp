/*
 * Handles used copies from intake to sale, with the history and the reversal check that depend on
 * both. Intake writes a row and reads back its progressive; that number, with the article code,
 * later finds the copy again. A sale looks up the unsold intake row, writes the VU row and marks
 * the intake as sold in one transaction, and the reversal check reads that mark. Totals and last
 * row number are the caller's variables, which a rollback can't restore, so the sale saves and
 * restores them itself.
 */
#include "bookings/prenot_usato.h"

#include "bookings/prenot_operazione.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/scrittura_riga.h"
#include "posting/usato.h"

namespace velmo::bookings {

using vb::Currency;

namespace {

const QString kAnomalia = QStringLiteral("ANOMALIA NEL PROGRESSIVO USATO: ARTICOLO NON TROVATO.");

// The second button is the default, so pressing Enter answers No and the sale stops.
bool domandaSiNo(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

} // namespace

EsitoIngressoUsato PRENDEusato(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                               const QString& tasto, Currency scontoPredefinito, int& ULTIMAriga,
                               posting::TotaliBanco& totali) {
    EsitoIngressoUsato e;
    const QString k = tasto.toUpper();
    const QString tqua = k == QLatin1String("F1")   ? QStringLiteral("DU")
                         : k == QLatin1String("F2") ? QStringLiteral("AU")
                         : k == QLatin1String("F5") ? QStringLiteral("PU")
                                                    : QString();
    if (tqua.isEmpty())
        return e;
    if (riga.sconto1.isZero())
        riga.sconto1 = scontoPredefinito;
    // An intake has no origin operation, so a value left by an earlier sale mustn't reach the
    // write.
    riga.USATOselezionato = {};
    const posting::EsitoRiga r = bookings::SCRIVEriga(db, v, riga, k, tqua, {}, 0, ULTIMAriga, totali);
    if (!r.scritta)
        return e;
    e.scritta = true;
    e.numrig = r.numrig;
    // The progressive is read back from the saved row, found by the row number the write returned.
    // A null value turns into 0.
    e.progressivo = static_cast<qint32>(
        db.scalar(QStringLiteral("SELECT PROGUSATO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                  {v.operazione, v.TI_PO, r.numrig})
            .toLongLong());
    return e;
}

// Any key other than 1 or 2 takes the sale discount, so booking and sale share one. With
// USCONEditta 0 and USACQditta 40, key 1 gives 40.
Currency scontoPredefinitoUsato(const ValoriDitta& ditta, int tasto) {
    if (tasto == 1)
        return ditta.USCONEditta.isZero() ? ditta.USACQditta : ditta.USCONEditta;
    return tasto == 2 ? ditta.USACQditta : ditta.USVENditta;
}

void scontoUsato(CaselleScontoUsato& c, int tasto, Currency predefinito, bool inserimento) {
    const QString zero = QStringLiteral("0");
    // A sale turns each box that isn't numeric into "0". The other keys replace only a blank first
    // discount, and key 1 also a price that isn't numeric.
    if (tasto == 9) {
        for (QString* t : {&c.txtscoado, &c.TXTSCO1, &c.txtpreado})
            if (!vb::IsNumeric(*t))
                *t = zero;
    } else {
        if (tasto == 1 && !vb::IsNumeric(c.txtpreado))
            c.txtpreado = zero;
        if (c.TXTSCO1.trimmed().isEmpty())
            c.TXTSCO1 = zero;
    }
    if (predefinito.isZero())
        return;
    const QString sconto = posting::testoNumero(predefinito);
    // With a company discount of 30, a list box of "0" and a first discount of 10, both become 30.
    // With 20 in the list box and 0 in the first, only the first becomes 30, and only in used-book
    // entry.
    if (c.txtscoado.isEmpty() || c.txtscoado == zero)
        c.txtscoado = c.TXTSCO1 = sconto;
    if (inserimento && posting::numero(c.TXTSCO1).isZero())
        c.TXTSCO1 = sconto;
}

IngressoUsato cercaIngressoUsato(db::Database& db, const QString& codice, qint32 progressivo) {
    IngressoUsato i;
    if (progressivo == 0)
        return i;
    // By the index of used copies by number (its condition named), not every row of the article.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT OPERAZIONE, NUMRIG, PREZZO FROM vlm_01c WHERE CODICE = ? AND PROGUSATO = ? AND "
                       "PROGUSATO IS NOT NULL AND "
                       "TIPOUSATOINGR IN ('AU', 'DU') AND TQUA IN ('AU', 'DU') AND "
                       "COALESCE(TESTUSATOCONS, '') <> 'S' ORDER BY OPERAZIONE"),
        {codice, progressivo});
    // A null sold mark counts as unsold in the query. If several rows match, the one with the
    // lowest operation is taken.
    if (rs.EOF_())
        return i;
    i.trovato = true;
    i.operazione = rs[QStringLiteral("OPERAZIONE")].toLong();
    i.numrig = rs[QStringLiteral("NUMRIG")].toInt();
    i.prezzo = rs[QStringLiteral("PREZZO")].cur();
    return i;
}

EsitoVenditaUsato VENDEusato(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                             qint32 progressivo, bool AVVISOprezzozero, int& ULTIMAriga,
                             posting::TotaliBanco& totali, const std::function<bool(int numrig)>& insieme) {
    EsitoVenditaUsato e;
    if (riga.prezzo.isZero() && AVVISOprezzozero &&
        !domandaSiNo(QStringLiteral("Attenzione: Vendita usato con prezzo 0, si vuole comunque continuare ?")))
        return e;
    if (!posting::venditaUsatoConsentita(progressivo))
        return e;
    const posting::TotaliBanco totaliPrima = totali;
    const int ultimaPrima = ULTIMAriga;
    try {
        db::Transaction t(db);
        // Looked up inside the write: a copy sold meanwhile from another workstation is not found.
        IngressoUsato origine;
        // With progressive 0 both the lookup and the sold mark are skipped, and the origin stays
        // 0.
        if (progressivo != 0) {
            origine = cercaIngressoUsato(db, riga.TXTCODART, progressivo);
            if (!origine.trovato) {
                MsgBox(kAnomalia);
                return e;
            }
            if (origine.operazione == v.operazione) {
                MsgBox(QStringLiteral("Attenzione: Tipo di operazione incompatibile (venditore ed acquirente non "
                                      "possono essere gli stessi)."));
                return e;
            }
        }
        // Set before the write, which gets the origin operation only through `riga`; it's cleared
        // once the sale is committed so that the next row doesn't inherit it.
        riga.USATOselezionato = Currency::fromInt(origine.operazione);
        const posting::EsitoRiga r =
            posting::SCRIVEriga(db, v, riga, QStringLiteral("F9"), QStringLiteral("VU"), {}, progressivo, ULTIMAriga, totali);
        if (!r.scritta) {
            totali = totaliPrima;
            ULTIMAriga = ultimaPrima;
            return e;
        }
        // Records the sale against the copy. If this returns false the function leaves without a
        // commit, so the VU row goes too.
        if (progressivo != 0 &&
            !posting::AGGIORNAprogressivousato(db, riga.TXTCODART, progressivo, v.operazione, v.TI_PO,
                                               riga.quantita, riga.prezzo)) {
            totali = totaliPrima;
            ULTIMAriga = ultimaPrima;
            return e;
        }
        // `insieme` runs first, so the entry is brought in step with whatever it changed. If it
        // returns false, `entrataInPasso` isn't called at all.
        if ((insieme && !insieme(r.numrig)) || !entrataInPasso(db, v)) {
            totali = totaliPrima;
            ULTIMAriga = ultimaPrima;
            return e;
        }
        t.commit();
        e.scritta = true;
        e.numrig = r.numrig;
        e.origine = origine.operazione;
    } catch (const JetError& err) {
        totali = totaliPrima;
        ULTIMAriga = ultimaPrima;
        posting::rigaNonRegistrata(err);
        return EsitoVenditaUsato{};
    }
    riga.USATOselezionato = {};
    return e;
}

QString STORIAusato(db::Database& db, const QString& codice, qint32 progressivo) {
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT c.TQUA, c.DATAOP, c.PREZZO, c.SCO1, c.SCO2, t.OPERAZIONE AS OPE, t.NOME FROM vlm_01c c "
                       "JOIN vlm_01t t ON t.OPERAZIONE = c.OPERAZIONE AND t.TIPO = c.TIPO "
                       "WHERE c.CODICE = ? AND c.PROGUSATO = ? AND c.PROGUSATO IS NOT NULL "
                       "ORDER BY c.TQUA, c.OPERAZIONE"),
        {codice, progressivo});
    if (rs.EOF_()) {
        MsgBox(kAnomalia);
        return {};
    }
    QString testo = QStringLiteral("Progressivo usato ") + QString::number(progressivo) + QStringLiteral("\r\n\r\n");
    // The query sorts by TQUA, so purchases (AU) and consignments (DU) come before sales (VU).
    // Rows of another type are skipped, and if nothing else is found the text is just the heading.
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString tqua = rs[QStringLiteral("TQUA")].str().toUpper();
        QString etichetta, prezzo;
        if (tqua == QLatin1String("AU")) {
            etichetta = QStringLiteral("Acquistato il ");
            prezzo = QStringLiteral("Prezzo di acquisto ");
        } else if (tqua == QLatin1String("DU")) {
            etichetta = QStringLiteral("Conto vendita il ");
            prezzo = QStringLiteral("Prezzo conto vendita ");
        } else if (tqua == QLatin1String("VU")) {
            etichetta = QStringLiteral("Venduto il ");
            prezzo = QStringLiteral("Prezzo di vendita ");
        } else {
            continue;
        }
        Currency netto = rs[QStringLiteral("PREZZO")].cur();
        // Discounts apply one after the other, rounded to cents each time: 20.00 with 10 and 5
        // gives 18.00, then 17.10, not the 17.00 of a single 15% cut.
        for (const char* s : {"SCO1", "SCO2"}) {
            const Currency sconto = rs[QString::fromLatin1(s)].cur();
            if (!sconto.isZero())
                netto = (netto - posting::calcolo::prodotto(netto, sconto) / Currency::fromInt(100)).round(2);
        }
        const QDate data = rs[QStringLiteral("DATAOP")].date();
        testo += etichetta + (data.isValid() ? vb::dateText(data) : QString()) + QStringLiteral(", Operazione ") +
                 rs[QStringLiteral("OPE")].str() + QStringLiteral("  ") + rs[QStringLiteral("NOME")].str() +
                 QStringLiteral("\r\n") + prezzo + vb::Format(netto, QStringLiteral("0.00")) +
                 QStringLiteral("\r\n\r\n");
    }
    return testo;
}

QString rifiutoStornoUsato(db::Database& db, const posting::VenditaAperta& v, int numrig) {
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT TIPOUSATOINGR, TESTUSATOCONS, OPEUSATOCONS FROM vlm_01c WHERE OPERAZIONE = ? AND "
                       "TIPO = ? AND NUMRIG = ?"),
        {v.operazione, v.TI_PO, numrig});
    // A row that doesn't exist gives no refusal either, so the caller must check for it; the
    // reversal does so before calling here.
    if (rs.EOF_())
        return {};
    const QString ingresso = rs[QStringLiteral("TIPOUSATOINGR")].str().toUpper();
    // Refused only when the row is an intake and its sold mark is S, so an intake still unsold can
    // be reversed.
    if ((ingresso != QLatin1String("AU") && ingresso != QLatin1String("DU")) ||
        rs[QStringLiteral("TESTUSATOCONS")].str().toUpper() != QLatin1String("S"))
        return {};
    return QStringLiteral("Attenzione: Copia usata già venduta (operazione ") +
           QString::number(static_cast<qint64>(rs[QStringLiteral("OPEUSATOCONS")].cur().toDouble())) +
           QStringLiteral("), impossibile stornare la riga.");
}

} // namespace velmo::bookings
