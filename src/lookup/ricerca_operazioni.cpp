/*
 * Searches saved operations along two paths. A window's search key is matched against a fixed
 * table, and the definition word and list kind found there go to RICERCAanagrafiche. A supplier's
 * loads or returns skip that table: the function spells out table, columns and widths itself and
 * calls ESEGUEricerca directly. This second path also sets the detail table on the shared pick
 * list, which has to happen before the search starts.
 */
#include "lookup/ricerca_operazioni.h"

#include "lookup/helpanag.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_motore.h"
#include "platform/qtapp.h"

#include <QScopeGuard>
#include <QWidget>

namespace velmo::lookup {

namespace {

// One rule of the key mapping: the first three fields are compared with the request, the last
// three are copied into the result. Comparison is exact and the request is upper-cased, so group,
// table and key must be written in capitals here.
struct Riga {
    const char* gruppo;  // normalised program code (or group)
    const char* tabella; // "" = any table
    const char* tasto;
    const char* campo;
    const char* definizione;
    const char* tipo;
};

// The first matching row wins.
const Riga kMappa[] = {
    {"ACQUISTI", "VLM_01TB", "F5", "BOLLA", "01TCAR-D", "H-ACQ"},
    {"ACQUISTI", "VLM_01T", "F5", "FAT", "01TCAR-F", "H-ACQ"},
    {"ACQUISTI", "VLM_01TB", "F1", "NOME", "01TCAR-D", "H-ACQ"},
    {"ACQUISTI", "VLM_01T", "F1", "NOME", "01TCAR-F", "H-ACQ"},
    {"FO_NOTE", "VLM_01TB", "F5", "BOLLA", "01TCAR-D", "H-RES"},
    {"FO_NOTE", "VLM_01T", "F5", "FAT", "01TCAR-F", "H-RES"},
    {"FO_NOTE", "VLM_01TB", "F1", "NOME", "01TCAR-D", "H-RES"},
    {"FO_NOTE", "VLM_01T", "F1", "NOME", "01TCAR-F", "H-RES"},
    {"VENDITE", "VLM_01TB", "F5", "BOLLA", "01TVEN-D", "H-VEN"},
    {"VENDITE", "VLM_01T", "F5", "FAT", "01TVEN-F", "H-VEN"},
    {"VENDITE", "VLM_01TB", "F1", "NOME", "01TVEN-D", "H-VEN"},
    {"VENDITE", "VLM_01T", "F1", "NOME", "01TVEN-F", "H-VEN"},
    {"VENDITE", "VLM_01T", "F10", "NOME", "01TVEN-F10", "H-VEN"},
    {"VENDITE", "VLM_PR", "F1", "NOME", "PREVEN-F", "H-VEN"},
    {"PREN_VEN", "VLM_01T", "F1", "NOME", "01TVEN-PF1", "H-PREN"},
    {"PREN_VEN", "VLM_01T", "F7", "SCUOLA", "01TVEN-PF7", "H-PREN"},
    {"PREN_VEN", "VLM_01T", "F10", "NOME", "01TVEN-PF10", "H-PREN"},
    {"PREN_VEN", "VLM_01T", "F4", "NOME", "01TVEN-PF4", "H-PREN-AP"},
    {"SAGGI", "", "F1", "NOME", "01TSAG", "H-SAG"},
    {"CL_NOTE", "VLM_01T", "F1", "NOME", "01TNOTE", "H-VEN"},
    {"CL_NOTE", "VLM_01T", "F10", "NOME", "01TVEN-F10", "H-VEN"},
};

} // namespace

// Example: "F10", "VENDITE_B" and " vlm_01t " match the VENDITE/VLM_01T/F10 row and give NOME,
// "01TVEN-F10", "H-VEN", mode "TRACCIA" and window "VENDITE_B".
RicercaOperazione mappaRicercaOperazione(const QString& tasto, const QString& codiceMenu, const QString& tabella) {
    QString codice = codiceMenu.trimmed().toUpper();
    // These two codes also begin with "VEND", so they must be renamed before the prefix test
    // below, which would otherwise fold them into plain VENDITE.
    if (codice == QLatin1String("VENDITE_P"))
        codice = QStringLiteral("PREN_VEN");
    else if (codice == QLatin1String("VENDITE_M"))
        codice = QStringLiteral("MANU_VEN");
    // Taken before the prefix test overwrites the code; afterwards "VENDITE_B" can no longer be
    // told from the other sales codes.
    const bool bolle = codice == QLatin1String("VENDITE_B");
    if (codice.startsWith(QLatin1String("VEND")))
        codice = QStringLiteral("VENDITE");
    const QString t = tabella.trimmed().toUpper();
    const QString k = tasto.trimmed().toUpper();
    // The voucher-maintenance and quote windows search like the sales documents.
    const QString gruppo =
        (codice == QLatin1String("MANU_VEN") || codice == QLatin1String("PREVENTIVI")) ? QStringLiteral("VENDITE") : codice;

    // Without a matching row the field stays NOME, while definition and kind stay empty.
    RicercaOperazione r;
    r.campo = QStringLiteral("NOME");
    r.finestra = bolle ? QStringLiteral("VENDITE_B") : QString();
    for (const Riga& m : kMappa) {
        if (gruppo != QLatin1String(m.gruppo) || k != QLatin1String(m.tasto))
            continue;
        if (*m.tabella && t != QLatin1String(m.tabella))
            continue;
        r.campo = QLatin1String(m.campo);
        r.definizione = QLatin1String(m.definizione);
        r.tipo = QLatin1String(m.tipo);
        // The voucher-maintenance window lists vouchers only, whatever key found the row.
        if (codice == QLatin1String("MANU_VEN"))
            r.definizione = QStringLiteral("01TVEN-MAN");
        break;
    }
    // Depends on table and key alone, not on the row found, so a new F10 row for VLM_01T gets the
    // "TRACCIA" mode without further change.
    r.modo = (t == QLatin1String("VLM_01T") && k == QLatin1String("F10")) ? QStringLiteral("TRACCIA")
                                                                         : QStringLiteral("UGUALE");
    return r;
}

QString RICERCAmovimaga(QWidget* barraTasti, const QString& tasto, const QString& codiceMenu, const QString& valore,
                        const QString& tabella) {
    barraTasti->setEnabled(false);
    // Runs on return and on an exception alike. The bar is captured as a bare pointer, so it must
    // be non-null and outlive the search.
    const auto riabilita = qScopeGuard([barraTasti] { barraTasti->setEnabled(true); });
    qtapp::Clessidra c;
    return RICERCAmovimaga(tasto, codiceMenu, valore, tabella);
}

QString RICERCAmovimaga(const QString& tasto, const QString& codiceMenu, const QString& valore, const QString& tabella) {
    const RicercaOperazione r = mappaRicercaOperazione(tasto, codiceMenu, tabella);
    // Local copies take the in-place changes of the search, so the caller's value stays as it was.
    QString v = valore, definizione = r.definizione, sottotipo, tipo = r.tipo, ordine = QStringLiteral(" order by NOME"),
            modo = r.modo, finestra = r.finestra;
    int catalogo = 0, unifica = 0;
    return lookup::RICERCAanagrafiche(r.campo, v, definizione, sottotipo, tipo, ordine, catalogo, unifica, modo, finestra);
}

QVariant RICERCAcaricoreso(const QString& codiceFornitore, const QString& tipoIn, const QString& documento,
                           const QString& listaIdIn, const QString& ordineIn, const QString& tipoOperazione,
                           bool unificaCodice) {
    const QString tipo = tipoIn.toUpper();
    QString titolo, tabella, campi, intestazioni, sottotipo;
    QList<int> larghezze;
    if (tipo == QLatin1String("OPE-CAR")) {
        titolo = QStringLiteral("movimenti di carico");
        // A load treats any non-empty document as a delivery note, whereas a return goes to
        // vlm_01tb for "DF" alone.
        tabella = documento.isEmpty() ? QStringLiteral(" vlm_01t ") : QStringLiteral(" vlm_01tb ");
        campi = QStringLiteral("operazione, utente, data,nome,citta,fat,differenza");
        intestazioni = QStringLiteral("Oper.|Utente|Data|Fornit.|Città|Fattura|Saldo");
        // Columns, headings and widths run in parallel: seven of each here, eight for returns,
        // where the bolla column is added. Change all three together.
        larghezze = {6, 7, 10, 30, 20, 7, 7};
        sottotipo = tipoOperazione;
    } else if (tipo == QLatin1String("OPE-RES")) {
        titolo = QStringLiteral("movimenti di reso");
        tabella = documento.toUpper() == QLatin1String("DF") ? QStringLiteral(" vlm_01tb ") : QStringLiteral(" vlm_01t ");
        campi = QStringLiteral("operazione, utente, data,nome,citta,fat,bolla,differenza");
        intestazioni = QStringLiteral("Oper.|Utente|Data|Fornit.|Città|Fattura|Ddt|Saldo");
        larghezze = {6, 7, 10, 30, 20, 7, 7, 7};
        sottotipo = documento;
    } else {
        return QString();
    }
    // Header and detail tables go in pairs: vlm_01tb with vlm_01cb, vlm_01t with vlm_01c. The test
    // is case-sensitive and relies on the lower-case names set above. An unknown kind has already
    // returned, leaving the shared list untouched.
    lookup::helpanag().TABELLAdettaglio =
        tabella.contains(QLatin1String("01tb")) ? QStringLiteral("vlm_01cb") : QStringLiteral("vlm_01c");

    // The argument block holds pointers to these locals, so they must stay alive until
    // ESEGUEricerca returns. It is filled by position, so the order of the values must follow the
    // declaration of ArgomentiRicerca.
    QString listaId = listaIdIn, ordine = ordineIn, valore = codiceFornitore, modo = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = unificaCodice ? 1 : 0;
    lookup::ArgomentiRicerca a{&listaId, titolo,   QStringLiteral("CLIFOR"), campi,     intestazioni, &ordine,
                               tabella,  larghezze, &valore,                 QStringLiteral("OPERAZIONE"), {},
                               &catalogo, QString(), &unifica,               &sottotipo, &modo,        &finestra};
    const QVariant r = ESEGUEricerca(a);
    // A reported error, a null answer and the no-rows marker all become "", so callers cannot tell
    // them apart.
    if (!r.isValid() || r.isNull() || r.toString() == NESSUNA_RIGA)
        return QString();
    return r;
}

} // namespace velmo::lookup
