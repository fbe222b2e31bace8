// The end of the import: uninvoiced delivery notes and vouchers into the delivery-note archive,
// the fixed colours, and the run itself in its order.
#include "yearend/importa20.h"

#include "company/colori.h"
#include "platform/context.h"
#include "platform/log.h"
#include "posting/acquisiti.h"
#include "posting/differenza_documento.h"
#include "registries/servizi.h"
#include "util/parametri_gestionali.h"

#include <QSet>

#include <vector>

namespace velmo::yearend {

namespace {

// Runs the whole import in a fixed order and supplies the steps that close it. importa20 first
// reads the source tables through without writing, then inside one transaction copies them, runs
// the conversions and moves uninvoiced documents from vlm_01t and vlm_01c into vlm_01tb and
// vlm_01cb. The steps share the open archive and the values in ctx(), so each depends on what the
// earlier ones left there. Errors leave as ErroreImport, after another attempt to load the
// parameters from the archive. Window positions are cleared last, once the transaction is
// committed.
QString S(const char* s) { return QString::fromLatin1(s); }

// The fields two tables have in common, as the first spells them.
QString campiComuni(db::Database& db, const QString& da, const QString& a) {
    // Compared in upper case, so a field spelt differently in the two tables still matches. A
    // field found in one table alone drops out of the copy, and the column there takes its
    // default.
    QSet<QString> dest;
    for (const db::FieldInfo& f : db.fields(a))
        dest.insert(f.name.toUpper());
    QStringList out;
    for (const db::FieldInfo& f : db.fields(da))
        if (dest.contains(f.name.toUpper()))
            out << db::quoteId(f.name);
    return out.join(QLatin1String(", "));
}

// Headers of customers' uninvoiced documents: with a delivery-note number (delivery notes) or
// without (vouchers). A Null in CLIFOR, OPEFATDIF, FAT or BOLLA fails its condition.
QString condizione(bool bolle, bool soloFatturabili, const QString& alias) {
    // The alias goes before each column because the condition is used both in a plain SELECT and
    // inside an IN subquery. With alias h and bolle true, a header with BOLLA '12' passes, while
    // one with '' or '0' is left to the voucher form.
    const QString a = alias + QLatin1Char('.');
    QString c = a + QStringLiteral("CLIFOR <> 'CL-GE' AND ") + a + QStringLiteral("TCLIFOR = 'C' AND ") + a +
                QStringLiteral("TIPO = 'VF' AND ") + a + QStringLiteral("OPEFATDIF = 0 AND (") + a + QStringLiteral("FAT = '' OR ") +
                a + QStringLiteral("FAT = '0') AND ");
    c += bolle ? QStringLiteral("%1BOLLA <> '' AND %1BOLLA <> '0'").arg(a) : QStringLiteral("(%1BOLLA = '' OR %1BOLLA = '0')").arg(a);
    if (soloFatturabili)
        c += QStringLiteral(" AND ") + a + QStringLiteral("TESTFATT = 'S'");
    return c;
}

// Moves one kind of document in three steps: copy headers and rows, adjust the copies, delete the
// originals. The set of documents is never stored; each statement finds it again through a
// subquery on vlm_01t, so the headers must stay there until the last statement.
void sposta(db::Database& db, bool bolle, bool soloFatturabili) {
    const QString sel = condizione(bolle, soloFatturabili, S("h"));
    const QString chiavi = QStringLiteral("SELECT h.OPERAZIONE FROM vlm_01t AS h WHERE ") + sel;
    const QString testate = campiComuni(db, S("vlm_01t"), S("vlm_01tb"));
    const QString righe = campiComuni(db, S("vlm_01c"), S("vlm_01cb"));
    // Counted before the insert, because the archive may already hold notes from the earlier call:
    // the test further down needs the difference, not the total.
    const qint64 prima = db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01tb")).toLongLong();
    try {
        db.execute(QStringLiteral("INSERT INTO vlm_01tb (") + testate + QStringLiteral(") SELECT ") + testate +
                   QStringLiteral(" FROM vlm_01t AS h WHERE ") + sel +
                   (bolle ? QString() : QStringLiteral(" ORDER BY h.DATA, h.OPERAZIONE")));
        // Rows carry no customer or invoice data to test here, so they follow their header's
        // OPERAZIONE. TIPO = 'VF' is repeated since the subquery gives the operation number alone.
        db.execute(QStringLiteral("INSERT INTO vlm_01cb (") + righe + QStringLiteral(") SELECT ") + righe +
                   QStringLiteral(" FROM vlm_01c WHERE TIPO = 'VF' AND OPERAZIONE IN (") + chiavi +
                   QStringLiteral(") ORDER BY OPERAZIONE, NUMRIG"));
    } catch (const JetError& e) {
        // Just the two inserts are covered here. A failure in the later updates or deletes stays a
        // JetError and gets its wording in importa20.
        throw ErroreImport(QStringLiteral("Impossibile continuare: ") +
                           (bolle ? QStringLiteral("un documento di trasporto") : QStringLiteral("un buono di consegna")) +
                           QStringLiteral(" non può essere spostato nell'archivio bolle: ") + e.description() +
                           QStringLiteral("\r\nL'archivio attuale non è stato modificato."));
    }
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01tb")).toLongLong() == prima)
        return;
    // Only what was stored in the delivery-note archive leaves the operations.
    db.execute(QStringLiteral("UPDATE vlm_01tb SET CODIVACONAI = '' WHERE OPERAZIONE IN (") + chiavi + QStringLiteral(") AND TIPO = 'VF'"));
    db.execute(QStringLiteral("UPDATE vlm_01cb SET VARIAZ = 0 WHERE TIPO = 'VF' AND OPERAZIONE IN (") + chiavi + QStringLiteral(")"));
    // Rows go before headers: with the headers gone the subquery would come back empty and the
    // rows would stay behind. EXISTS matches operation, type and row number, so a row without its
    // copy in vlm_01cb is not deleted.
    db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE TIPO = 'VF' AND OPERAZIONE IN (") + chiavi +
               QStringLiteral(") AND EXISTS (SELECT 1 FROM vlm_01cb AS b WHERE b.OPERAZIONE = vlm_01c.OPERAZIONE "
                              "AND b.TIPO = vlm_01c.TIPO AND b.NUMRIG = vlm_01c.NUMRIG)"));
    db.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE IN (") + chiavi +
               QStringLiteral(") AND TIPO = 'VF' AND EXISTS (SELECT 1 FROM vlm_01tb AS b WHERE b.OPERAZIONE = vlm_01t.OPERAZIONE "
                              "AND b.TIPO = vlm_01t.TIPO)"));
}

// Loads the working parameters from the company record as the archive holds it now.
void ricaricaParametri(db::Database& db, bool) {
    // The parameters row the program reads at every sign-in.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_dittpara")).toLongLong() == 0)
        db.execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
    // Opened after the insert above, so that para has a row to offer even in an archive that had
    // none. Without a company record the parameters stay as they were.
    db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    db::Recordset para = db.openRecordset(QStringLiteral("SELECT * FROM vlm_dittpara"));
    if (!ditta.EOF_())
        util::PARAMETRIgestionali(ditta, para);
}

// What each document has left to collect, as its movements give it now that they are here.
void daIncassare(db::Database& archivio) {
    // Both tables are walked because spostaBolle has by now divided the documents between them;
    // the table name travels with each header.
    for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
        std::vector<posting::TestataBloccabile> testate;
        // The headers are gathered first and the recordset ends with this loop, so DIFFERENZAsegue
        // works on the archive with no reading of the same table still open.
        for (db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT OPERAZIONE, TIPO FROM %1").arg(S(tabella)));
             !rs.EOF_(); rs.MoveNext())
            testate.push_back({S(tabella), rs.field(0).toLong(), rs.field(1).str()});
        for (const posting::TestataBloccabile& t : testate)
            posting::DIFFERENZAsegue(archivio, t);
    }
}

} // namespace

// The two calls cannot take the same header, as their tests on BOLLA exclude each other. With
// soloFatturabili, documents whose TESTFATT is not 'S' remain among the operations.
void spostaBolle(db::Database& archivio, bool soloFatturabili) {
    sposta(archivio, true, soloFatturabili);
    sposta(archivio, false, soloFatturabili);
}

// The standard colours are assigned before the context is read. The twelve values are bound by
// position, so a column added to the statement needs its value at the same place in the list.
// There is no WHERE: each company record gets them.
void impostaColori(db::Database& archivio) {
    company::ASSEGNAcoloristandard();
    const Context& c = ctx();
    archivio.execute(QStringLiteral("UPDATE vlm_ditt SET COLOVO = ?, COLOIN = ?, COLOFI = ?, COLOSV = ?, COLOSD = ?, COLOvb = ?, "
                                    "COLOvp = ?, COLOdd = ?, COLOVF = ?, COLOrc = ?, COLOcm = ?, COLOrf = ?"),
                     {c.COLOREvoci, c.COLOREinput, c.COLOREvocifisse, c.COLOREstampavoci, c.COLOREstampadati, c.COLOREvenbanco,
                      c.COLOREvenprenot, c.COLOREddt, c.COLOREvendite, c.COLOREresocliente, c.COLOREcarico,
                      c.COLOREresofornitore});
}

void importa20(Archivio20& origine, db::Database& archivio, const std::vector<TabellaImport>& tabelle,
                      const OpzioniImport& opzioni, const AvanzamentoImport& avanzamento) {
    const bool completa = opzioni.completa;
    // Every table to copy is read whole before anything changes.
    auto illeggibile = [](const QString& tabella, const JetError& e) {
        return ErroreImport(QStringLiteral("Impossibile continuare: la tabella ") + tabella.toUpper() +
                            QStringLiteral(" dell'archivio da importare non è leggibile (") + e.description() +
                            QStringLiteral(").\r\nL'archivio attuale non è stato modificato."));
    };
    // Names are gathered by destination, the same name COPIAtabella uses later to read the source.
    QStringList daLeggere;
    for (const TabellaImport& t : tabelle)
        if (t.copia)
            daLeggere << t.destinazione;
    // These two are read from the source even when not chosen for copying: convertiConti reloads
    // vlm_alt, and dittaParticolare looks into vlm_ditt. An unreadable list is thus found now and
    // not halfway through the conversions.
    for (const char* t : {"vlm_alt", "vlm_ditt"})
        if (!origine.tabella(S(t)).isEmpty() && !daLeggere.contains(S(t), Qt::CaseInsensitive))
            daLeggere << S(t);
    for (const QString& t : daLeggere) {
        if (avanzamento.titolo)
            avanzamento.titolo(QStringLiteral("Lettura ") + t);
        try {
            qint64 n = 0;
            const int campi = int(origine.campi(t).size());
            // The callback stores nothing. It checks that each record has as many values as the
            // table has fields; n is raised after the check, so a short first record is reported
            // as record 1.
            origine.leggi(t, [&](const QVariantList& r) {
                if (r.size() != campi)
                    throw JetError(jet::Generic, QStringLiteral("record %1 incompleto").arg(n + 1));
                ++n;
                return true;
            });
        } catch (const JetError& e) {
            throw illeggibile(t, e);
        }
    }
    bool particolare = false;
    try {
        // Worked out before the transaction, since COPIAtabella needs the answer while it copies
        // the articles. A partial import does not ask and keeps false.
        particolare = completa && dittaParticolare(origine, opzioni.pivaParticolare);
    } catch (const JetError&) {
        particolare = false; // a company record that cannot be read counts as another firm's
    }

    try {
        db::Transaction tr(archivio);
        // Comes before the copy loop: it moves the VAT summaries already in the archive to the
        // temporary table, where the imported ones join them until collegaRiepiloghiIva writes
        // them back.
        apriSosta(archivio);
        for (const TabellaImport& t : tabelle) {
            const bool iva = t.destinazione.compare(QLatin1String("vlm_01i"), Qt::CaseInsensitive) == 0;
            if (avanzamento.titolo)
                avanzamento.titolo(QString());
            // For vlm_01i the emptying acts on the temporary table, because the rows are there by
            // now. A table can be emptied and then not copied, so this stands before the test on
            // copia.
            if (t.svuota)
                archivio.execute(QStringLiteral("DELETE FROM ") + (iva ? kSostaIva : db::quoteId(t.destinazione)));
            if (!t.copia)
                continue;
            if (avanzamento.titolo)
                avanzamento.titolo(QStringLiteral("Tabella ") + t.origine);
            try {
                // Fields are still taken from vlm_01i; the last argument changes just where the
                // rows are written. The temporary table has no key, so summaries not yet linked do
                // not collide.
                COPIAtabella(origine, archivio, t, completa, particolare, avanzamento, iva ? kSostaIva : QString());
            } catch (const JetError& e) {
                throw illeggibile(t.origine, e);
            }
        }
        // Checked before any conversion, as those that follow read or update vlm_ditt.
        richiedeDitta(archivio);
        if (completa) {
            convertiConti(origine, archivio);
            convertiModuli(archivio);
        }
        // Placed after the account and layout conversions, which rewrite the company record, and
        // before the ctx() values passed to the steps below.
        ricaricaParametri(archivio, completa);
        // Must precede spostaBolle, which fills these tables; run later, it would discard the
        // documents just moved out of the operations.
        svuotaArchivioBolle(archivio);
        if (!convertiArticoli(archivio, ctx().DEPOSITOprincipale, avanzamento))
            throw ErroreImport(QStringLiteral("Attenzione: l'archivio non contiene articoli: importazione annullata.\r\n"
                                              "L'archivio attuale non è stato modificato."));
        if (completa)
            convertiUsato(archivio, avanzamento);
        // Needs the headers still in vlm_01t: a summary finds its header there by operation and
        // type, and is deleted when there is none. After spostaBolle the moved documents could no
        // longer be matched.
        collegaRiepiloghiIva(archivio, ctx().AGGIORNAcontabilitaacquisti, avanzamento);
        spostaBolle(archivio, !completa);
        // Version 2.0 kept its takes in the rows' marks alone: each recorded, once the notes
        // stand where they will stay.
        posting::acquisiti::registraPreseDaiSegni(archivio);
        impostaColori(archivio);
        if (completa)
            registries::RICALCOLAcoge(QString(), QString(), QString(), true);
        // Last before the commit, so that it sees the documents in their final table and the
        // movements as the conversions left them.
        daIncassare(archivio);
        tr.commit();
    } catch (const ErroreImport&) {
        // The transaction object belongs to the try block and is already gone here, so the
        // parameters are read from the archive without it. A second error is swallowed to let the
        // first one reach the caller.
        try {
            ricaricaParametri(archivio, completa);
        } catch (const JetError&) {
        }
        throw;
    } catch (const JetError& e) {
        try {
            ricaricaParametri(archivio, completa);
        } catch (const JetError&) {
        }
        throw ErroreImport(QStringLiteral("Impossibile continuare: errore nell'archivio (") + QString::number(e.number()) +
                           QStringLiteral(") ") + e.description() + QStringLiteral("\r\nL'archivio attuale non è stato modificato."));
    }
    // Every window opens at its default place again (the system database, once the archive is stored).
    if (opzioni.sistema) {
        // Outside the transaction and on another database: the import already stands, so a failure
        // is logged and not raised.
        try {
            opzioni.sistema->execute(QStringLiteral("DELETE FROM sys_Form"));
        } catch (const JetError& e) {
            log::error(QStringLiteral("importazione 2.0: posizioni delle finestre non azzerate: ") + e.description());
        }
    }
}

} // namespace velmo::yearend
