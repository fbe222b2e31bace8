/*
 * Brings five system tables from a version 2.0 database into the open system database in one
 * transaction, then gives the companies listed in sys_azi their archive files by copying the empty
 * template. One function maps the program's folder to three fixed paths, which the import uses as
 * its source, as the parent of the company folders and as the template. The tables are committed
 * before any file is touched, since the file step reads sys_azi as the copy left it. An error
 * among the tables ends the run, while failed file copies are collected and reported together at
 * the end.
 */
#include "yearend/importa_sistema20.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "util/installation_settings.h"
#include "yearend/archivio20.h"
#include "yearend/importa20.h"

namespace velmo::yearend {

namespace {
QString S(const char* s) { return QString::fromLatin1(s); }
} // namespace

PosizioniSistema20 posizioniSistema20(const QString& cartellaProgramma) {
    // Only the argument is put in capitals, so "c:\dizoroze" matches too. Any other folder, even
    // this one with a final backslash, gets the second set of paths without an error.
    if (cartellaProgramma.toUpper() == QLatin1String("C:\\DIZOROZE"))
        return {S("c:\\DIZORoze\\SYS\\VELMO_SYS.MDB"), S("C:\\DIZOROZE\\DATI\\"), S("C:\\DIZOROZE\\SYS\\VELMOMAX_ARK.MDB")};
    return {S("c:\\RURIVUDUV\\SYS\\VELMO_SYS.MDB"), S("C:\\RURIVUDUV\\DATI\\"), S("C:\\RURIVUDUV\\SYS\\VELMOMAX_ARK.MDB")};
}

void IMPORTAsistema20() {
    Context& c = ctx();
    const PosizioniSistema20 p = posizioniSistema20(files::appPathWin());
    // Used only in the message below; the import itself writes through the connection already open
    // in DBsistema.
    const QString sysPath = c.PERCORSOdati + QStringLiteral("\\Sys\\") + c.NOMEdbsistema;
    std::unique_ptr<Archivio20> vecchio;
    try {
        vecchio = apriArchivio20(files::hostPath(p.sistema), util::installationSettings().passwordSistema);
    } catch (const JetError&) {
        MsgBox(QStringLiteral("Attenzione: il database ") + sysPath +
               QStringLiteral(" non contiene i dati dell'installazione e il database di sistema della versione 2.0 (") +
               p.sistema + QStringLiteral(") non si può aprire."));
        return;
    }
    db::Database& sys = *c.DBsistema;
    try {
        db::Transaction tr(sys);
        for (const char* tabella : {"sys_dati_inst", "sys_azi", "sys_ute", "sys_Form", "INFO"}) {
            TabellaImport t;
            t.destinazione = S(tabella);
            t.origine = vecchio->tabella(t.destinazione);
            t.copia = true;
            t.ignoraRifiutati = true; // a row the new table refuses (a code already there) is not added
            // A table absent on either side is skipped without a message, and the remaining ones
            // are still copied.
            if (t.origine.isEmpty() || !sys.tableExists(t.destinazione))
                continue;
            COPIAtabella(*vecchio, sys, t, false, false, {});
        }
        // The first user without a code is the built-in supervisor.
        sys.execute(S("UPDATE OR IGNORE sys_ute SET codice = 'DIZOVU' WHERE rowid = (SELECT MIN(rowid) FROM sys_ute WHERE codice IS NULL)"));
        // Both catch blocks below leave before the file step, so no company folder is created
        // unless the tables went in.
        tr.commit();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Impossibile continuare: errore nell'importazione dei file di sistema da velmo ver 2.0 (") +
                   e.description() + QStringLiteral(")."),
               dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    } catch (const ErroreImport& e) {
        MsgBox(e.messaggio(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }

    // Every company its archive: the empty template where there is none, over an existing one
    // only after two confirmations.
    const int domanda = dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2;
    const QString crlf = S("\r\n");
    QStringList mancanti;
    // Reads whatever sys_azi holds after the commit, so companies that were there before the
    // import are visited as well.
    db::Recordset aziende = sys.openRecordset(S("SELECT codice, anno FROM sys_azi ORDER BY rowid"));
    for (; !aziende.EOF_(); aziende.MoveNext()) {
        // Code "AB" and year "2003" give "AB_2003", hence the archive AB_2003\VelmomaxARC.mdb
        // under the company folder.
        const QString nome = aziende[S("codice")].str() + S("_") + aziende[S("anno")].str();
        if (!files::isPlainName(nome))
            continue; // a code that would name another folder
        const QString cartella = p.cartelle + nome;
        files::makeFolder(cartella);
        const QString archivio = cartella + S("\\VelmomaxARC.mdb");
        if (!files::fileExists(archivio)) {
            // A failed copy does not stop the loop: the name is kept for the closing warning and
            // the next company is handled.
            if (!files::copyFile(p.modello, archivio, false))
                mancanti << nome;
            continue;
        }
        // Both questions have No as the default button, so pressing Enter keeps the existing
        // archive.
        if (MsgBox(S("Attenzione: Nella cartella ") + cartella + crlf + QStringLiteral("è gia presente un archivio dati.") + crlf +
                       crlf + S("Operazioni possibili:") + crlf + crlf + QStringLiteral("Mantenere l'archivio già esistente") +
                       crlf + S("Copiare la struttura dei dati AZZERANDO I DATI ESISTENTI") + crlf + crlf +
                       S("Si vuole procedere con la L'AZZERAMENTO DEI DATI ESISTENTI ?"),
                   domanda) != dialogs::vbYes)
            continue;
        if (MsgBox(S("Azzeramento dei dati attuali presenti nella cartella ") + cartella + crlf + crlf + S("Procedere ?"),
                   domanda) != dialogs::vbYes)
            continue;
        if (!files::copyFile(p.modello, archivio, true))
            mancanti << nome;
    }
    // The system tables stay imported even when templates are missing; this warning then replaces
    // the success message.
    if (!mancanti.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: file di sistema importati, ma il modello ") + p.modello +
                   QStringLiteral(" non si è potuto copiare negli archivi di: ") + mancanti.join(S(", ")) + S("."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return;
    }
    MsgBox(S("Fase di importazione file di sistema da velmo ver 2.0 eseguita correttamente."), dialogs::vbOKOnly);
}

} // namespace velmo::yearend
