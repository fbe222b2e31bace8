/*
 * Matches the copies that arrive with a load to customers' open bookings, and writes to the
 * customers whose copies were set aside. The two steps are linked by the booking row: the first
 * marks STATO with "*", and the second looks for rows carrying that mark, so assignment has to
 * come before the e-mails. Assignment is one transaction that also depends on its log file being
 * written. Sending has no transaction, because a message that has left cannot be taken back; a
 * flag on the load's header makes a second run ask first.
 */
#include "purchases/prenotazioni_carico.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/mail.h"
#include "posting/vendita_aperta.h"
#include "sales/documento_vendita.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace velmo::purchases {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// Each header table has its own row table: vlm_01t goes with vlm_01c, vlm_01tb with vlm_01cb. Any
// other name throws in the check.
QString righeDi(const TabelleAcquisto& t) {
    return tabellaTestataAcquisto(t.testata) == QLatin1String("vlm_01t") ? s("vlm_01c") : s("vlm_01cb");
}

// The copies of a booking that did not arrive stay booked on a row of their own, after the
// booking operation's last row: the booking's quantity is only split, so no counter moves.
void restoPrenotato(db::Database& db, const db::Recordset& prenotazione, Currency quantita) {
    const qint64 operazione = prenotazione[s("OPERAZIONE")].toLong();
    const QString tipo = prenotazione[s("TIPO")].str();
    // One past the highest row number of the booking's operation: with rows up to 4, the remainder
    // becomes row 5.
    const int numrig =
        db.scalar(s("SELECT COALESCE(MAX(NUMRIG), 0) + 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"), {operazione, tipo})
            .toInt();
    QStringList campi;
    QVariantList valori;
    // Copies by field name, so article, booking date and the other columns carry over without
    // being listed here. The remainder thus keeps its place in date order for the next load.
    for (const QString& campo : prenotazione.fieldNames()) {
        const QString k = campo.toUpper();
        // The caller's query selects rowid explicitly. Copying it would clash with the original
        // row, so the database assigns a new one.
        if (k == QLatin1String("ROWID"))
            continue;
        campi << campo;
        if (k == QLatin1String("NUMRIG"))
            valori << numrig;
        else if (k == QLatin1String("QUA"))
            valori << quantita.toVariant();
        else if (k == QLatin1String("COLLI") || k == QLatin1String("QUAF"))
            valori << Currency().toVariant();
        else if (k == QLatin1String("STATO") || k == QLatin1String("DATABUSTA") || k == QLatin1String("OPEBUSTA"))
            valori << QVariant();
        else
            valori << prenotazione[campo].value();
    }
    db.execute(QStringLiteral("INSERT INTO vlm_01c (%1) VALUES (%2)")
                   .arg(campi.join(u','), QStringList(campi.size(), s("?")).join(u',')),
               valori);
}

} // namespace

EsitoBuste ASSEGNAprenotazioni(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QDate& data,
                               const QString& log) {
    EsitoBuste e;
    QStringList righeLog;
    try {
        db::Transaction tr(db);
        // Part of the same transaction as the bookings: if the run is abandoned, the load is not
        // left flagged as assigned.
        db.execute(QStringLiteral("UPDATE %1 SET ASSBUSTA = 1 WHERE OPERAZIONE = ? AND TIPO = ?")
                       .arg(tabellaTestataAcquisto(t.testata)),
                   {operazione, t.tipo});
        db::Recordset carico = db.openRecordset(
            QStringLiteral("SELECT CODICE, QUA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righeDi(t)),
            {operazione, t.tipo});
        for (; !carico.EOF_(); carico.MoveNext()) {
            const QString codice = carico[s("CODICE")].str();
            // What is left of this load row to hand out; it shrinks with each booking served, and
            // the inner loop ends when it reaches zero.
            Currency resto = carico[s("QUA")].cur();
            // Only copies that arrived go in the envelope: a row without a positive quantity serves nothing.
            if (codice.isEmpty() || resto <= Currency())
                continue;
            // Through the index of open bookings (its condition word for word), in booking order:
            // not every row of a title sold all year.
            db::Recordset buste = db.openRecordset(
                s("SELECT rowid, * FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VP' AND COALESCE(STATO, '') = '' "
                  "ORDER BY DATAP"),
                {codice});
            for (; !buste.EOF_() && resto > Currency(); buste.MoveNext()) {
                const Currency prenotata = buste[s("QUA")].cur();
                if (prenotata <= Currency())
                    continue;
                // With 5 copies and bookings of 3 and 4, the first is served 3 and leaves 2; the
                // second is served 2 and its other 2 go to a new row. The UPDATE repeats the
                // open-booking condition, and a result of 0 rows skips the booking before `resto`
                // is touched, so those copies remain for the next one.
                const Currency servita = std::min(prenotata, resto);
                // Served meanwhile (another workstation): passed over.
                if (db.execute(s("UPDATE vlm_01c SET STATO = '*', DATABUSTA = ?, OPEBUSTA = ?, QUA = ? WHERE rowid = ? "
                                 "AND COALESCE(STATO, '') = ''"),
                               {data, QString::number(operazione), servita.toVariant(), buste[s("rowid")].value()}) == 0)
                    continue;
                // A booking is split just when it takes all that is left, so `resto` becomes zero
                // and the loop ends before it could meet the new row. A later load row with the
                // same code opens a new query and can serve it.
                if (servita < prenotata)
                    restoPrenotato(db, buste, prenotata - servita);
                resto -= servita;
                e.totale += servita.toDouble();
                // One line for each booking served: the operation padded to six digits (42 becomes
                // 000042), "-_-1" and the article code, "-_-2" and the quantity. A booking without
                // an operation starts directly with the first separator.
                righeLog << (buste[s("OPERAZIONE")].isNull()
                                 ? QString()
                                 : QStringLiteral("%1").arg(buste[s("OPERAZIONE")].toLong(), 6, 10, QLatin1Char('0'))) +
                                s("-_-1") + buste[s("CODICE")].str() + s("-_-2") + posting::testoNumero(servita);
            }
        }
        // The file is written before the commit, so a log that cannot be written stops the
        // assignment too. The empty write comes first so that a run serving no booking leaves an
        // empty log instead of the lines of an earlier run.
        if (!files::writeBytes(log, QByteArray()) || (!righeLog.isEmpty() && !files::writeLines(log, righeLog))) {
            MsgBox(QStringLiteral("Attenzione: impossibile scrivere il file ") + log +
                   QStringLiteral(": nessuna prenotazione assegnata."));
            // A fresh result rather than `e`, whose total already counts bookings that are not
            // being committed.
            return {};
        }
        tr.commit();
        e.eseguito = true;
    } catch (const JetError& err) {
        sales::erroreArchivio(err, s("prenotazioni"), s("registrate"));
        // Empty for the same reason: `e` may hold a partial total.
        return {};
    }
    return e;
}

QString testoDisponibilita(const QString& descrizione, const QDate& dataPrenotazione) {
    return QStringLiteral("Con la presente comunichiamo che in data odierna è disponibile, presso") +
           QStringLiteral(" il nostro punto vendita, il seguente articolo da Lei prenotato:") + s("\r\n") +
           descrizione.toLower() + s(" ") + s(" (prenotato in data ") + vb::dateText(dataPrenotazione) + s(")");
}

int INVIAemaildisponibilita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& emailAzienda) {
    int inviati = 0;
    // The customers of a load are told once: a second run asks first.
    const QString testata = tabellaTestataAcquisto(t.testata);
    const bool giaInviate =
        db.scalar(QStringLiteral("SELECT COALESCE(EMAILBUSTA, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                  {operazione, t.tipo})
            .toBool();
    if (giaInviate && MsgBox(QStringLiteral("Attenzione: E-mail ai clienti con articoli in busta già inviate per questo "
                                            "carico.\r\n\r\nSi vuole inviarle di nuovo ? "),
                             dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return 0;
    // Marks the load just when at least one message left, so a run that reached nobody can be
    // repeated without the question.
    const auto segna = [&] {
        if (inviati > 0)
            db.execute(QStringLiteral("UPDATE %1 SET EMAILBUSTA = 1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                       {operazione, t.tipo});
    };
    // Codes already handled, in upper case: a title on several rows of the load is looked up once.
    QSet<QString> articoli;
    QSet<qint64> avvisate; // one message per booking
    QStringList inviate;   // what the closing message lists
    int inBusta = 0, senzaIndirizzo = 0;
    db::Recordset carico = db.openRecordset(
        QStringLiteral("SELECT CODICE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righeDi(t)),
        {operazione, t.tipo});
    for (; !carico.EOF_(); carico.MoveNext()) {
        const QString codice = carico[s("CODICE")].str();
        if (codice.isEmpty() || articoli.contains(codice.toUpper()))
            continue;
        articoli.insert(codice.toUpper());
        // Through the envelope's index (its condition stated), in booking order.
        db::Recordset buste = db.openRecordset(
            s("SELECT c.rowid AS riga, c.DESCRIZ, c.DATAP, h.EMAIL FROM vlm_01c c LEFT JOIN vlm_01t h ON c.TIPO = h.TIPO "
              "AND c.OPERAZIONE = h.OPERAZIONE WHERE c.CODICE = ? AND c.TQUA = 'VP' AND c.STATO = '*' ORDER BY c.DATAP"),
            {codice});
        if (buste.EOF_())
            continue;
        // Tested here rather than at the start, so a load with nothing in the envelope gets its
        // own closing message instead of this one. The address does not change during the run, so
        // this exit happens before any message has left.
        if (emailAzienda.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo mittente non specificato in anagrafica azienda."));
            return inviati;
        }
        // The left join keeps a booking whose header is missing; its address reads as empty and it
        // is counted below among those not told.
        for (; !buste.EOF_(); buste.MoveNext()) {
            const qint64 riga = buste[s("riga")].toLong();
            const QString cliente = buste[s("EMAIL")].str().trimmed();
            if (avvisate.contains(riga))
                continue;
            // Recorded before the address is tested, so a booking without a valid address is also
            // counted once.
            avvisate.insert(riga);
            ++inBusta;
            if (!mail::indirizzoValido(cliente)) {
                ++senzaIndirizzo;
                continue;
            }
            // A message that did not leave is said by the mail service, and the others wait: the
            // shop does not go on as if the customers had been told.
            if (!mail::INVIAemail(emailAzienda.trimmed(), cliente, QStringLiteral("Disponibilità articoli"),
                                  testoDisponibilita(buste[s("DESCRIZ")].str(), buste[s("DATAP")].date()))) {
                MsgBox(QStringLiteral("Attenzione: invio interrotto; messaggi inviati: ") + QString::number(inviati) +
                       QStringLiteral("."));
                // A partial run is marked as well: some customers have been told, and the next run
                // must ask before writing to them again.
                segna();
                return inviati;
            }
            ++inviati;
            inviate << cliente + s(": ") + buste[s("DESCRIZ")].str().toLower();
        }
    }
    segna();
    // The shop is told what left and who was not told, so that nobody is left waiting unawares.
    const QString a_capo = s("\r\n");
    // On reaching this point every booking counted was either sent or lacked an address, so 3 in
    // the envelope may be 2 sent and 1 not told. The last branch below therefore always has a
    // count to show: there were bookings, none was sent, and so all lacked an address.
    const QString senza = senzaIndirizzo == 0 ? QString()
                                              : QString::number(senzaIndirizzo) +
                                                    s(" prenotazioni in busta senza un indirizzo e-mail valido del cliente.");
    if (inviati > 0)
        MsgBox(s("E-mail inviate ai clienti con articoli in busta: ") + QString::number(inviati) + a_capo + a_capo +
                   inviate.join(a_capo) + (senza.isEmpty() ? QString() : a_capo + a_capo + s("Non avvisate: ") + senza),
               dialogs::vbOKOnly | dialogs::vbInformation);
    else if (inBusta == 0)
        MsgBox(QStringLiteral("Nessuna e-mail inviata: nessun articolo di questo carico è in busta per un cliente."),
               dialogs::vbOKOnly | dialogs::vbInformation);
    else
        MsgBox(s("Nessuna e-mail inviata: ") + senza, dialogs::vbOKOnly | dialogs::vbInformation);
    return inviati;
}

} // namespace velmo::purchases
