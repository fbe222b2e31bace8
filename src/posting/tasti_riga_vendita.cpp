/*
 * Decides the captions and enabled states of the counter sale's function keys and runs the small
 * checks and registry updates behind them. The bar builders work on plain arrays and touch no
 * window, so the caller has to apply the result to its buttons. The checks show their own message
 * and return false, and the caller must then stop without writing. Nothing is remembered between
 * calls: each decision rests on the arguments, apart from the minimum stock, which is read from
 * the archive for the main store.
 */
#include "posting/tasti_riga_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// Anything but an explicit Yes counts as a refusal, and the second button is preselected, so a
// stray Enter declines.
bool domandaSiNo(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

} // namespace

// Every slot from 1 to 11 is filled, so nothing of a previously shown bar survives. The F7 slot is
// set twice: an article with variants replaces the enabled entry with a bare, disabled one, so
// that override must stay after the first assignment.
BarraTasti IMPOSTAtastiinputriga(bool ORDINIautomatici, const QString& TIPOarticolo, bool ARTICOLOavarianti) {
    BarraTasti b;
    b[1] = {QStringLiteral("F&1 Storno da altra vendita"), true};
    b[2] = {QStringLiteral("F&2 Modifica scorta minima"), true};
    b[3] = {QStringLiteral("F&3 Prenotazioni"), true};
    // F4 and F5 depend on the same flag. With automatic orders F4 is bare and disabled and F5
    // reads just "Prenota"; without them both keys work and their captions tell a booking without
    // an order from one with it.
    b[4] = {ORDINIautomatici ? QStringLiteral("F&4") : QStringLiteral("F&4 Prenota NO Ordine"), !ORDINIautomatici};
    b[5] = {ORDINIautomatici ? QStringLiteral("F&5 Prenota") : QStringLiteral("F&5 Prenota SI ordine"), true};
    b[6] = {QStringLiteral("F&6 Omaggio"), true};
    b[7] = {QStringLiteral("F&7 Gestione Usato"), true};
    b[8] = {QStringLiteral("F&8 Scheda articolo"), true};
    b[9] = {QStringLiteral("F&9 Consegna"), true};
    // The kind is compared in upper case, so "e" and "E" both give "Help uscite"; a kind outside
    // the four tested keeps the compatible-articles caption.
    const QString tipo = TIPOarticolo.toUpper();
    QString f10 = QStringLiteral("F1&0 Articoli compatibili");
    if (tipo == QLatin1String("A"))
        f10 = QStringLiteral("F1&0 Taglie/colori");
    else if (tipo == QLatin1String("E"))
        f10 = QStringLiteral("F1&0 Help uscite");
    else if (tipo == QLatin1String("V"))
        f10 = QStringLiteral("F1&0 Help varianti");
    else if (tipo == QLatin1String("L"))
        f10 = QStringLiteral("F1&0 Help lotti");
    b[10] = {f10, true};
    b[11] = {QStringLiteral("&F11 Info articolo"), true};
    if (ARTICOLOavarianti)
        b[7] = {QStringLiteral("F&7"), false};
    return b;
}

BarraTasti IMPOSTAtastiriga(const QString& tquaRiga) {
    BarraTasti b;
    // Blank and disable all the keys first: those not set again below must not keep the caption or
    // action they had while an article was being entered.
    for (int i = 1; i <= 11; ++i)
        b[i] = {QString(), false};
    b[1] = {QStringLiteral("F&1 Modifica"), true};
    b[3] = {QStringLiteral("F&3 Storna"), true};
    if (tquaRiga == QLatin1String("VP"))
        b[9] = {QStringLiteral("F&9 Consegna prenotato"), true};
    return b;
}

bool abilitatoModifiche(bool UTENTEabilitatomodifiche) {
    if (!UTENTEabilitatomodifiche)
        MsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."));
    return UTENTEabilitatomodifiche;
}

// On refusal the bar is left untouched, so the keys of the selected line stay usable. On success
// only F4 remains, which leaves saving as the one key action of the bar.
bool MODIFICAriga(bool UTENTEabilitatomodifiche, BarraTasti& barra) {
    if (!abilitatoModifiche(UTENTEabilitatomodifiche))
        return false;
    for (int i = 1; i <= 11; ++i)
        barra[i] = {QString(), false};
    barra[4] = {QStringLiteral("F&4 Salva Modifica"), true};
    return true;
}

bool AGGIORNAscortaminima(db::Database& db, const QString& codice, const QString& quantita) {
    // Tested before the archive is read, so a refused entry leaves the stored value alone.
    if (!vb::IsNumeric(quantita)) {
        MsgBox(QStringLiteral("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta minima."));
        return false;
    }
    const Currency attuale =
        Currency::fromVariant(db.scalar(QStringLiteral("SELECT SCORTA FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                        {codice, ctx().DEPOSITOprincipale}));
    // The new total is passed on, not the typed difference: a minimum of 5 with "-2" typed hands
    // over 3.
    posting::MODIFICAscorta(attuale + numero(quantita), codice, QStringLiteral("SCORTA"));
    return true;
}

// Only an empty box is refused here; whether the text is a number is not tested.
bool CONTROLLAprenotazione(const QString& TXTQUA) {
    if (TXTQUA.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Impossibile inserire prenotazione (quantità non inserita)."));
        return false;
    }
    return true;
}

bool CONTROLLAordine(const QString& TXTQUA, const QString& txtfor) {
    if (TXTQUA.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Impossibile inserire ordine (quantità non inserita)."));
        return false;
    }
    if (txtfor.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Impossibile inserire ordine (fornitore non definito)."));
        return false;
    }
    // Asked last, once quantity and supplier are both present, so the user is not questioned about
    // an order that would be refused anyway. A No returns false just like a failed check.
    if (txtfor.toUpper() == QLatin1String("GEN"))
        return domandaSiNo(QStringLiteral("Attenzione: Inserimento ordine per il ") +
                           QStringLiteral("fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"));
    return true;
}

bool confermaStornoPrecedente() {
    return domandaSiNo(QStringLiteral("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? "));
}

bool confermaStornoRiga() { return domandaSiNo(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? ")); }

// Picks the new value from the box belonging to the changed field. An unknown word returns before
// the registry is reached, so a new field name needs a branch here as well as in captionAggiorna.
void AGGIORNAcampoarticolo(const RigaBanco& riga, const QString& CAMPOmodificato, const QString& PROMOZIONEarticolo,
                           const QString& LIStino, const QString& txtcodint, const QString& txtpre) {
    QString valore;
    if (CAMPOmodificato == QLatin1String("CODCASA"))
        valore = riga.Txtcodcas;
    else if (CAMPOmodificato == QLatin1String("DESCRIZ"))
        valore = riga.txtdes;
    else if (CAMPOmodificato == QLatin1String("BARCODE"))
        valore = riga.txtbar;
    else if (CAMPOmodificato == QLatin1String("PREZZO"))
        valore = txtpre;
    else if (CAMPOmodificato == QLatin1String("ALTROCOD"))
        valore = txtcodint;
    else
        return;
    // TXTGEN1 and TXTGEN2 are joined without a separator: "12" and "3" arrive as "123".
    posting::AGGIORNAanagrafica(riga.TXTCODART, CAMPOmodificato, PROMOZIONEarticolo, riga.txtbar, riga.txtbar, valore,
                                QString(), riga.TXTGEN1 + riga.TXTGEN2, riga.TIPOarticolo, LIStino);
}

QString captionAggiorna(const QString& CAMPOmodificato) {
    if (CAMPOmodificato == QLatin1String("CODCASA"))
        return QStringLiteral("F1&0 Aggiorna codicecasa");
    if (CAMPOmodificato == QLatin1String("DESCRIZ"))
        return QStringLiteral("F1&0 Aggiorna descrizione");
    if (CAMPOmodificato == QLatin1String("BARCODE"))
        return QStringLiteral("F1&0 Aggiorna barcode");
    if (CAMPOmodificato == QLatin1String("ALTROCOD"))
        return QStringLiteral("F1&0 Aggiorna altro codice");
    if (CAMPOmodificato == QLatin1String("PREZZO"))
        return QStringLiteral("F1&0 Aggiorna prezzo");
    return {};
}

} // namespace velmo::posting
