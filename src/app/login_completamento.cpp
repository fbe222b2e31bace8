// The sign-in's second half: company name, copy reminder, parameters, generic records,
// previous years, printer, caption, version record and the main window.
#include "app/login_completamento.h"

#include "app/frmLogin.h"
#include "app/login_anniprecedenti.h"
#include "app/login_copia.h"
#include "app/login_credenziali.h"
#include "app/main_window_entry.h"
#include "app/riallineatori.h"
#include "app/sessione.h"
#include "counter/banco_ripristino.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/archivio_adozioni.h"
#include "platform/log.h"
#include "platform/printer.h"
#include "posting/blocchi.h"
#include "posting/verifica_anagrafiche.h"
#include "util/edition.h"
#include "util/parametri_gestionali.h"
#include "util/password_hash.h"
#include "util/valori_costanti.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace velmo::app {

using namespace util;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Both ends at once mean no rows; one alone can also be true of a recordset that has rows.
bool vuoto(const db::Recordset& rs) { return rs.BOF() && rs.EOF_(); }


// The system's default printer: the last installed one that follows the system default.
QString stampantePredefinita() {
    QString out;
    for (const dialogs::PrinterInfo& p : dialogs::provider().printers())
        if (p.isDefault && !p.deviceName.isEmpty())
            out = p.deviceName;
    return out;
}

} // namespace

// With company Libreria, code AB, year 2024, user U1 and printer P1 the text after the product
// name is " - Azienda: Libreria (AB) Anno 2024 - Utente: U1 - Stampante: P1".
QString captionPrincipale(const QString& nomeAzienda, const QString& azienda, const QString& anno,
                          const QString& utente, const QString& stampante) {
    return currentEdition().mainCaptionProduct + QStringLiteral(" - Azienda: ") + nomeAzienda + QStringLiteral(" (") + azienda +
           QStringLiteral(") Anno ") + anno + QStringLiteral(" - Utente: ") + utente + QStringLiteral(" - Stampante: ") +
           stampante;
}

void ripristinaOperazioniInterrotte() {
    if (const db::DatabasePtr db = ctx().DBazienda; db && db->isOpen()) {
        // Caught here so that a failure over the blocks is only logged and the two steps below
        // still run. A JetError from those steps goes on to the caller, which logs it.
        try {
            posting::dimenticaBlocchiOrfani(*db);
        } catch (const JetError& e) {
            log::error(QStringLiteral("blocchi di operazioni eliminate: ") + e.description());
        }
    }
    installaRiallineatori();
    counter::RIPRISTINAvenditeinterrotte();
}

void CONTROLLAiva21() {
    const Context& c = ctx();
    // An ANNOcorrente that is no number converts to 0, so the check is skipped for it as for the
    // years up to 2010.
    if (c.ANNOcorrente.toInt() < 2011)
        return;
    db::Recordset rs = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_alt  WHERE cod= ? AND TIP = ?"),
                                                  {QStringLiteral("21"), QStringLiteral("CI")});
    if (vuoto(rs))
        MsgBox(QStringLiteral("Attenzione inserire: ") + CRLF +
               QStringLiteral("1: Aliquota iva al 21% (Anagrafiche-Tabelle Varie-Aliquote iva)") + CRLF +
               QStringLiteral("2: Codice iva 21 (Anagrafiche-Tabelle Varie-Codici iva)"));
}

// The generic customer and supplier that an edition without the generic-records routine
// makes at sign-in, in one transaction.
static void anagraficheGeneriche() {
    db::Database& d = archivioAzienda();
    struct Generico { const char* tabella; const char* codice; const char* ragsoc; };
    static const Generico generici[] = {{"vlm_cl", "CL-GE", "Cliente generico"}, {"vlm_fo", "GEN", "Fornitore generico"}};
    db::Transaction t(d);
    for (const Generico& g : generici) {
        // The table name has to be joined into the text, since a query parameter can stand only
        // for a value; it comes from the fixed array above. The code is bound as a parameter.
        db::Recordset rs = d.openRecordset(QStringLiteral(" SELECT * FROM ") + QString::fromLatin1(g.tabella) +
                                               QStringLiteral(" WHERE CODICE = ?"),
                                           {QString::fromLatin1(g.codice)});
        // An existing row is left as it is, so repeating this at each sign-in adds nothing and
        // keeps any changes made to the generic records.
        if (vuoto(rs)) {
            rs.AddNew();
            rs.set(QStringLiteral("CODICE"), QString::fromLatin1(g.codice));
            rs.set(QStringLiteral("RAGSOC"), QString::fromLatin1(g.ragsoc));
            rs.Update();
        }
        rs.Close();
    }
    t.commit();
}

// Needs the company archive and the system database open. It returns false only when the archive
// is not open after the copy; a JetError that is not caught here goes to the caller, and the
// records of the sign-in below are then not written.
bool frmLogin::accessoCompletamento(const Accesso& a) {
    Context& c = ctx();
    const Edition& e = currentEdition();

    // These defaults stand when the company record has no row: a null date, 0 days and empty
    // texts.
    QDate ultimaCopia;
    int giorni = 0;
    QString nome;
    QString cartellaCopie;
    {
        // The recordset lives only in this block, so it is gone before the copy below, which may
        // close and reopen the archive. The values needed later are taken out first.
        db::Recordset ditta = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM VLM_DITT"));
        if (!vuoto(ditta)) {
            ultimaCopia = ditta[QStringLiteral("UDATACOPIE")].date();
            giorni = ditta[QStringLiteral("giornicopie")].toInt();
            nome = ditta[QStringLiteral("DITTA")].str();
            cartellaCopie = ditta[QStringLiteral("CARTCOPIE")].str();
        }
    }

    // The company list follows the company record's name, unless the record has none.
    if (e.companyNameToList && !nome.trimmed().isEmpty()) {
        // Edit changes the current row, so RSaziende must stand on the company being signed into.
        // The name is cut to 40 characters.
        c.RSaziende.Edit();
        c.RSaziende.set(QStringLiteral("RAGSOC"), nome.left(40));
        c.RSaziende.Update();
    }

    // An empty text means that no reminder is due, and the message box is then not shown.
    const QString domanda = domandaCopia(today(), c.ANNOcorrente, ultimaCopia, giorni, codiceUtente(CMBUTENTI->currentText()));
    if (!domanda.isEmpty() && MsgBox(domanda, dialogs::vbYesNo + dialogs::vbInformation) == dialogs::vbYes) {
        const bool copiato = EFFETTUAcopia(cartellaCopie, c.PERCORSOazienda);
        if (!c.DBazienda || !c.DBazienda->isOpen())
            return false; // the archive could not be opened again: already reported
        // Only a copy that was made counts as the last one.
        if (copiato) {
            db::Recordset ditta = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM VLM_DITT"));
            if (!vuoto(ditta)) {
                ditta.Edit();
                ditta.set(QStringLiteral("UDATACOPIE"), today());
                ditta.Update();
            }
        }
    }

    {
        // Read again after the copy, because the archive may have been reopened and UDATACOPIE may
        // have changed. para stays an unopened recordset in an edition without the parameters
        // record.
        db::Recordset ditta = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        db::Recordset para;
        if (e.parametersRecord)
            para = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM VLM_DITTpara"));
        if (!vuoto(ditta))
            ditta.MoveFirst();
        passoCaricamento([&] { PARAMETRIgestionali(ditta, para); });
        passoCaricamento([&] { LEGGEVALORIcostanti(ditta); });
        // As the archive opening did: a store code stored empty is the main store.
        if (c.DEPOSITOprincipale.isEmpty())
            c.DEPOSITOprincipale = QStringLiteral("DP");
    }

    if (e.fullSignInChecks)
        posting::VERIFICAanagrafichegenerali();
    else
        anagraficheGeneriche();
    if (e.previousYears)
        CONTROLLAarkprec();
    // What this workstation left unfinished when the program ended abruptly.
    try {
        // A failed recovery is logged and does not keep the user from signing in.
        ripristinaOperazioniInterrotte();
    } catch (const JetError& err) {
        log::error(QStringLiteral("ripristino delle operazioni interrotte: ") + err.description());
    }

    const QString stampante = CMBSTAMPANTE->currentText();
    if (e.fullSignInChecks) {
        c.ADOZIONIpresenti = files::fileExists(PERCORSOadozioni());
        QString trovata;
        // The match ignores case and the installed spelling is the one kept: "front desk" finds
        // "Front Desk". Without a match the system default is used, and with no default either
        // STAMPANTEcorrente is left as it was.
        for (const QString& nomeStampante : print::installedPrinters())
            if (nomeStampante.compare(stampante, Qt::CaseInsensitive) == 0) {
                trovata = nomeStampante;
                break;
            }
        if (trovata.isEmpty())
            trovata = stampantePredefinita();
        if (!trovata.isEmpty())
            c.STAMPANTEcorrente = trovata;
    }

    const QString caption = captionPrincipale(c.NOMEazienda, c.AZIENDAcorrente, c.ANNOcorrente, c.UTENTEcorrente, stampante);

    if (e.fullSignInChecks) {
        CONTROLLAiva21();
        // The info table is used as a single record: the first sign-in adds the row and later ones
        // overwrite it.
        db::Recordset info = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM info"));
        if (vuoto(info))
            info.AddNew();
        else
            info.Edit();
        info.set(QStringLiteral("DATAaggPROG"), c.DATAversione);
        info.set(QStringLiteral("VERSIONEprog"), c.VERSIONEprogramma);
        info.Update();
    }

    // What the workstation and the user keep of a sign-in is written once it has succeeded.
    if (a.registraUltimo) {
        // The row is looked up by code in its own recordset, so the position of the shared
        // RSutenti list does not move.
        db::Recordset u = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"),
                                                     {a.codiceUtente});
        if (!vuoto(u)) {
            u.Edit();
            u.set(QStringLiteral("ultimaazienda"), a.ultimaAzienda);
            u.set(QStringLiteral("ULTIMOLOG"), a.ultimoLog);
            u.set(QStringLiteral("UORA"), now().time().toString(QStringLiteral("hh:mm:ss")));
            u.Update();
        }
    }
    // An empty rehash text means that the stored password stays. Otherwise the text is hashed
    // here, and only the hash reaches the table; the company's password below is handled the same
    // way, by code and year.
    if (!a.rehashUtente.isEmpty())
        c.DBsistema->execute(QStringLiteral("UPDATE sys_ute SET password = ? WHERE codice = ?"),
                             {hashPassword(a.rehashUtente), c.UTENTEcorrente});
    if (!a.rehashAzienda.isEmpty())
        c.DBsistema->execute(QStringLiteral("UPDATE sys_azi SET password = ? WHERE codice = ? AND anno = ?"),
                             {hashPassword(a.rehashAzienda), c.AZIENDAcorrente, c.ANNOcorrente.toInt()});
    const QString fileCartella = currentEdition().userFolderFile;
    // There are three cases: a folder in the box is written in upper case, an empty box with
    // dimenticaCartella_ set removes the file, and an empty box without it leaves the remembered
    // folder alone.
    if (!fileCartella.isEmpty()) {
        if (!cmbpercorso->currentText().isEmpty())
            files::writeLine(fileCartella, cmbpercorso->currentText().toUpper());
        else if (dimenticaCartella_ && files::fileExists(fileCartella))
            files::removeFile(fileCartella);
    }

    // Shown before the sign-in window is unloaded, so the application is not left without a window
    // in between.
    showMainWindow(caption);
    // Nothing after this uses the form: the timer is tied to qApp and its lambda captures nothing,
    // so it can run once the form is gone. The zero delay makes it wait for the event loop.
    Unload();
    // What the session's first list and print would pay at their first key is paid now, once the
    // main window is drawn, while the user reaches for a menu.
    QTimer::singleShot(0, qApp, [] { preparaSessione(); });
    return true;
}

} // namespace velmo::app
