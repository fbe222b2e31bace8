/*
 * Takes a document number typed for a purchase, checks it against the archive and stores it in the
 * operation's header. The typed fields are completed first, then the header is read, then the user
 * is asked about a changed or already registered number, and the writes come last. All questions
 * precede the function's own transaction, so it is not left open while a message box waits. Inside
 * that transaction the header, the ledger rows or payments that carry the number, and the company
 * counter move together.
 */
#include "purchases/numeri_acquisto.h"

#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/partite_documento.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"

namespace velmo::purchases {

using vb::Currency;

namespace {

// For plain ASCII literals: texts with accented letters go through QStringLiteral, because Latin-1
// decoding would split a UTF-8 accented letter into two characters.
QString s(const char* t) { return QString::fromLatin1(t); }

// Compares text, not value: " 0 " counts as no number, while "00" is taken as a number.
bool vuotoOZero(const QString& t) { return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("0"); }

// The second button is the default, so pressing Enter without reading answers No and nothing is
// forced.
bool domanda(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) == dialogs::vbYes;
}

// Text that is not a date becomes a null QVariant, which is bound as NULL.
QVariant data(const QString& testo) { return vb::IsDate(testo) ? QVariant(vb::parseDate(testo)) : QVariant(); }

} // namespace

bool ASSEGNAnumero(db::Database& db, const TabelleAcquisto& t, qint64 operazione, NumeroFornitore quale,
                   NumeriRiepilogo& n, const QDate& VDATAcar, bool OPERAZIONEnuova, const QString& fornitore,
                   bool* rifiutato) {
    const bool ddt = quale == NumeroFornitore::Ddt;
    const QString numero = (ddt ? n.txtPnumddt : n.txtPnumfat).trimmed();
    // Done before the number is looked at, so the caller gets section "1" back even when there is
    // no number to store.
    if (ddt && n.txtPddtsez.trimmed().isEmpty())
        n.txtPddtsez = s("1");
    if (vuotoOZero(numero))
        return false;
    // A reference into `n`: the date assigned below goes back to the caller and is also the one
    // written to the header.
    QString& dataTesto = ddt ? n.txtPdataddt : n.txtPdatafat;
    if (!vb::IsDate(dataTesto)) {
        MsgBox(QStringLiteral("Assegnazione automatica della data odierna."));
        dataTesto = VDATAcar.toString(s("dd/MM/yy"));
    }
    const QString testata = tabellaTestataAcquisto(t.testata);
    const QString campoNumero = ddt ? s("BOLLA") : s("FAT");
    const QString campoSezione = ddt ? s("SEZIONALEBOLLA") : s("SEZIONALE");
    const QString sezione = (ddt ? n.txtPddtsez : n.txtPfatsez).trimmed();
    try {
        db::Recordset h = db.openRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata), {operazione, t.tipo});
        if (h.EOF_())
            return false;
        const QString stored = h[campoNumero].str();
        // The flag is raised here and nowhere cleared, so the caller must start it at false. It
        // tells a No from the other false results: no number, no header, or an archive error.
        auto rifiuta = [&] {
            if (rifiutato)
                *rifiutato = true;
            return false;
        };
        // A first number, or the same one again, passes without a question. Replacing "120" with
        // "121" asks.
        if (!stored.isEmpty() && stored != numero &&
            !domanda(ddt ? QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di ddt ? ")
                         : QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di fattura ? ")))
            return rifiuta();
        // Written by itself, ahead of the transaction. A No to the question above leaves the old
        // section in place, while a No to the duplicate question below leaves the new one stored.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata, campoSezione),
                   {sezione, operazione, t.tipo});
        // A purchase begun in this window had its entry dialog's number checked there: a number
        // typed on its summary is checked here like any other.
        const bool daControllare = !OPERAZIONEnuova || stored != numero;
        // With a new operation storing "120", typing "120" again skips the search and typing "121"
        // runs it; on an older operation it runs in both cases. The query treats a blank section
        // as "0" on both sides, and its last parameter picks the supplier test: 1 wants the same
        // supplier, 0 a different one. The operation itself is excluded, so storing its own number
        // again finds no duplicate.
        if (daControllare && (!ddt || t.programma.trimmed().toUpper() != QLatin1String("ACQUISTI"))) {
            // Another operation with the number: of the same supplier for an invoice or credit
            // note, of another one for a delivery note.
            db::Recordset doppio = db.openRecordset(
                QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND TIPO = ? AND COALESCE(NULLIF(%3, ''), '0') = ? AND "
                               "OPERAZIONE <> ? AND (UPPER(COALESCE(CLIFOR, '')) = UPPER(?)) = ? ORDER BY OPERAZIONE LIMIT 1")
                    .arg(testata, campoNumero, campoSezione),
                {numero, t.tipo, sezione.isEmpty() ? s("0") : sezione, operazione, fornitore, ddt ? 0 : 1});
            if (!doppio.EOF_()) {
                const QString testo =
                    ddt ? s("ATTENZIONE:  Il ddt ") + numero + QStringLiteral(" è già stato registrato in data ") +
                              vb::Format(doppio[s("DATABOLLA")].value(), QString()) + s(" al fornitore ") +
                              doppio[s("CLIFOR")].str() + s(", VUOI FORZARE ?? ")
                        : (quale == NumeroFornitore::Fattura ? s("ATTENZIONE:  La fattura ")
                                                             : s("ATTENZIONE:  La nota credito ")) +
                              numero + QStringLiteral(" è già stata registrata in data ") +
                              vb::Format(doppio[s("DATAFAT")].value(), QString()) + s(", VUOI FORZARE ?? ");
                if (!domanda(testo))
                    return rifiuta();
            }
        }
        db::Transaction tr(db);
        // `campi` and `valori` grow in step: each "= ?" appended needs its value appended at the
        // same position, or later columns receive the wrong data.
        QStringList campi{campoNumero + s(" = ?"), campoSezione + s(" = ?"), (ddt ? s("DATABOLLA") : s("DATAFAT")) + s(" = ?")};
        QVariantList valori{numero, sezione, data(dataTesto)};
        // A weight that is not numeric leaves the column out of the statement, so the stored
        // weight stays. Parcels, transport date, transport time and order date below follow the
        // same rule.
        if (vb::IsNumeric(n.TXTPESO)) {
            campi << s("PESO = ?");
            valori << posting::numero(n.TXTPESO).toVariant();
        }
        if (vb::IsNumeric(n.TXTCOLLI)) {
            campi << s("TOTCOLLI = ?");
            valori << posting::numero(n.TXTCOLLI).toVariant();
        }
        if (ddt) {
            if (vb::IsDate(n.TXTDATAINITRA)) {
                campi << s("DATATRASPORTO = ?");
                valori << data(n.TXTDATAINITRA);
            }
            if (QTime::fromString(n.txtoraINITRA.trimmed(), s("hh:mm")).isValid()) {
                campi << s("ORATRASPORTO = ?");
                valori << n.txtoraINITRA.trimmed();
            }
            if (vb::IsDate(n.txtdataord)) {
                campi << s("DATAORD = ?");
                valori << data(n.txtdataord);
            }
            // Unlike the dates above, the order number is always written, so clearing the field
            // clears the column.
            campi << s("NUMORD = ?");
            valori << n.txtnumord;
        }
        // The two keys go last because the WHERE placeholders follow all those of the SET list.
        valori << operazione << t.tipo;
        db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata, campi.join(s(", "))),
                   valori);
        // An invoice number is passed on to the rows of the operation, and only for headers in
        // vlm_01t. A delivery note passes both the old and the new number, which is why `stored`
        // was read before the update.
        if (!ddt && testata == QLatin1String("vlm_01t"))
            posting::partite::numeraRighe(db, operazione, t.tipo, numero, data(dataTesto).toDate());
        else if (ddt)
            posting::partite::numeraIncassi(db, operazione, t.tipo, stored, numero);
        // A return's delivery note is the shop's own: its section's counter keeps the highest number.
        if (ddt && t.tipo == QLatin1String("BF")) {
            static const QStringList contatori{s("numbolla1"), s("numbolla2"), s("numbolla3"), s("numbolla4"),
                                               s("numbolla5")};
            // Section "2" with number "57" sets numbolla2 to 57 if it holds 57 or less, and leaves
            // a 60 alone. A number such as "57/A" is not an integer and moves no counter. The
            // range test also keeps `k - 1` inside the list.
            const int k = sezione.toInt();
            bool intero = false;
            const qint64 valore = numero.toLongLong(&intero);
            if (k >= 1 && k <= 5 && intero)
                db.execute(QStringLiteral("UPDATE vlm_ditt SET %1 = ? WHERE COALESCE(%1, 0) <= ?").arg(contatori.at(k - 1)),
                           {valore, valore});
        }
        tr.commit();
        return true;
    } catch (const JetError& e) {
        sales::erroreArchivio(e, s("numero documento"));
    }
    return false;
}

} // namespace velmo::purchases
