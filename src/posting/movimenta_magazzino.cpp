/*
 * Carries a document row into the stock archive: its combined code selects a table entry that says
 * which counters move, by which measure and with which sign. MOVIMENTAmagazzino does the full
 * posting, with party dates, prices and orders; MUOVEcontatoririportati applies the counters
 * alone. Both gather changes for the article, store and variant rows in three Modifiche and write
 * them at the end. Neither opens a transaction here, so the caller must hold one for a failure to
 * undo the earlier writes.
 */
#include "posting/movimenta_magazzino.h"

#include "platform/context.h"
#include "posting/aggiorna_pc.h"
#include "posting/iva.h"
#include "posting/magazzino_comune.h"
#include "posting/filtri_movimenti.h"
#include "posting/ordini.h"

namespace velmo::posting {

using vb::Currency;

namespace magazzino {

namespace {

constexpr bool Q = false; // by the quantity
constexpr bool P = true;  // by the packages

// Each entry starts with the code, the sign for GIACENZA (0 leaves it alone) and the counters.
// VEVF with quantity 10 in 2 packages gives GIACENZA -10, GIAColli -2 and VENDUTO +10. CDAM and
// later AMDCAM of 10 raise GIACENZA by 10 once, while the 10 moves from VIFOR to ACQUISTO. VPNC
// and PUVF move nothing but are listed, so they raise no notice for a missing entry.
const EffettoCodice effetti[] = {
    {"VEVF", -1, {{"GIAColli", P, -1}, {"VENDUTO", Q, +1}}, true, false},
    {"VENC", +1, {{"GIAColli", P, +1}, {"RECLI", Q, +1}}, true, false},
    {"OCVF", -1, {{"GIAColli", P, -1}, {"OMAGGIO", Q, +1}}, true, false},
    {"OCNC", +1, {{"GIAColli", P, +1}, {"OMAGGIO", Q, -1}}, true, false},
    {"VPVF", 0, {{"PRENOTATO", Q, +1}}, false, true},
    {"VPNC", 0, {}, false, false},
    {"DUVF", 0, {{"GIACENZAU", Q, +1}}, false, false},
    {"AUVF", 0, {{"GIACENZAU", Q, +1}}, false, false},
    {"PUVF", 0, {}, false, false},
    {"VUVF", 0, {{"GIACENZAU", Q, -1}}, false, false},
    {"SSSS", -1, {{"GIAColli", P, -1}, {"SAGGI", Q, +1}}, true, false},
    {"SOSS", -1, {{"GIAColli", P, -1}, {"OMAGGIO", Q, +1}}, true, false},
    {"SPSS", 0, {{"PRENOTATO", Q, +1}}, true, true},
    {"AMAM", +1, {{"GIAColli", P, +1}, {"ACQUISTO", Q, +1}}, true, false},
    {"OFAM", +1, {{"GIAColli", P, +1}, {"OMAFOR", Q, +1}}, true, false},
    {"CDAM", +1, {{"GIAColli", P, +1}, {"VIFOR", Q, +1}}, true, false},
    {"AMBF", -1, {{"GIAColli", P, -1}, {"RESOA", Q, +1}}, true, false},
    {"OFBF", -1, {{"GIAColli", P, -1}, {"OMAFOR", Q, -1}}, true, false},
    {"CDBF", -1, {{"GIAColli", P, -1}, {"VIFOR", Q, -1}}, true, false},
    {"AMDCAM", 0, {{"VIFOR", Q, -1}, {"ACQUISTO", Q, +1}}, true, false},
    {"DCAM", +1, {{"GIAColli", P, +1}, {"ACQUISTO", Q, +1}}, true, false},
    // A consignment row kept as the supplier's gift: it leaves the consignment, the stock stays.
    {"OFDCAM", 0, {{"VIFOR", Q, -1}, {"OMAFOR", Q, +1}}, true, false},
};

} // namespace

// Stops a row without a combined code when its document kind is one of those below; with another
// kind it returns and the posting goes on.
void verificaTipo(const QString& tipoCombinato, const QString& tipo) {
    if (!tipoCombinato.isEmpty())
        return;
    if (tipo == QLatin1String("VF") || tipo == QLatin1String("NC"))
        anomalia(QStringLiteral("Anomalia verifica tipo vendita."));
    if (tipo == QLatin1String("AM"))
        anomalia(QStringLiteral("Anomalia verifica tipo acquisto."));
    if (tipo == QLatin1String("BF"))
        anomalia(QStringLiteral("Anomalia verifica tipo reso fornitore."));
    if (tipo == QLatin1String("SS"))
        anomalia(QStringLiteral("Anomalia verifica tipo scarico saggi."));
}

// The whole code must match, case included. The pointer is into the static table and stays valid;
// nullptr means an unlisted code, which callers must handle.
const EffettoCodice* effettoDi(const QString& codice) {
    for (const EffettoCodice& e : effetti)
        if (codice == QLatin1String(e.codice))
            return &e;
    return nullptr;
}

} // namespace magazzino

namespace {

using magazzino::Modifiche;

QString nonAggiornato(const QString& codice) {
    return QStringLiteral("AGGIORNA 01 ") + codice + QStringLiteral(" NON AGGIORNATO ARCHIVIO 01");
}

// Party letter of the document part of a combined code (its third and fourth letters).
QString letteraCodice(const QString& codice) {
    // VEVF gives "VF" and so "C"; the six-letter AMDCAM gives "DC", which is why that pair is
    // tested too.
    const QString parte = codice.mid(2, 2);
    if (parte == QLatin1String("VF") || parte == QLatin1String("NC"))
        return QStringLiteral("C");
    if (parte == QLatin1String("AM") || parte == QLatin1String("BF") || parte == QLatin1String("DC"))
        return QStringLiteral("F");
    if (parte == QLatin1String("SS"))
        return QStringLiteral("I");
    return QString();
}

QString testoNumero(double v) {
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// A load's discount on the variant's list price, compared with the last one.
void controlloSconto(db::Database& db, qint64 variante, Currency netto, const QString& listino, Modifiche& m) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT LISTINO, ULTIMOSCONTO FROM vlm_01e WHERE rowid = ?"), {variante});
    // This is the list price still in the archive; a new one waits in `m` until the caller writes
    // it. List 20 and net 15 give 100 - 75 = 25 percent. Zero is skipped because the formula
    // divides by it.
    const Currency prima = rs[QStringLiteral("LISTINO")].cur();
    if (!prima.isZero()) {
        double attuale = 100.0 - (100.0 * netto.toDouble() / prima.toDouble());
        const db::FieldValue ultimo = rs[QStringLiteral("ULTIMOSCONTO")];
        if (!ultimo.isNull() && ultimo.toDouble() != attuale) {
            const QString testo = vb::Format(attuale, QStringLiteral("0.00"));
            magazzino::avviso(
                QStringLiteral("Attenzione sconto attuale diverso da quello apllicato nell'ultimo acquisto.") +
                QStringLiteral("\r\n\r\nSconto attuale: ") + testo + QStringLiteral("\r\nSconto precedente: ") +
                testoNumero(ultimo.toDouble()));
            attuale = vb::CDbl(testo);
        }
        m.imposta("ULTIMOSCONTO", attuale);
    }
    // A typed "0" sets LISTINO to 0, while an empty or non-numeric text leaves it as it was.
    if (!listino.isEmpty() && magazzino::numerico(listino))
        m.imposta("LISTINO", magazzino::valore(listino).toVariant());
}

} // namespace

void MUOVEcontatoririportati(db::Database& db, const RigaRiportata& r) {
    const QString tqua = r.tqua.trimmed().toUpper();
    // A row whose opeAp is not 0 goes on only when its kind is VP or CD.
    if (r.codice.isEmpty() || (r.opeAp != 0 && tqua != QLatin1String("VP") && tqua != QLatin1String("CD")) ||
        rigaDescrizione(r.codice, r.legatoa))
        return;
    // An unlisted code is passed over in silence here, while MOVIMENTAmagazzino gives a notice.
    const magazzino::EffettoCodice* e = magazzino::effettoDi(RIASSEGNAtipo(tqua, r.tipo.trimmed().toUpper()));
    if (!e)
        return;
    QString maga = r.maga;
    if (maga.isEmpty())
        maga = ctx().DEPOSITOprincipale.isEmpty() ? QStringLiteral("DP") : ctx().DEPOSITOprincipale;
    const QString tart =
        db.scalar(QStringLiteral("SELECT TART FROM vlm_art WHERE CODICE = ? LIMIT 1"), {r.codice}).toString().trimmed().toUpper();
    // The kind comes from the article's TART, not from the row; without "A", "E" or "L" there, no
    // vlm_01e row is touched.
    const QString variante = magazzino::varianteInEffetto(tart);
    Modifiche art, dep, var;
    if (e->giacenza != 0) {
        art.somma("GIACENZA", e->giacenza > 0 ? r.qua : -r.qua);
        var.somma("GIACENZA", e->giacenza > 0 ? r.qua : -r.qua);
    }
    for (const magazzino::Contatore& c : e->contatori) {
        const Currency base = c.perColli ? r.colli : r.qua;
        dep.somma(c.campo, c.segno > 0 ? base : -base);
        var.somma(c.campo, c.segno > 0 ? base : -base);
    }
    if (!art.vuota()) {
        const qint64 a = magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {r.codice});
        if (a >= 0)
            art.scrivi(db, QStringLiteral("vlm_art"), a);
    }
    // Tested before the call, because rigaDeposito would insert a missing row even with nothing to
    // write; the same holds for rigaVariante below.
    if (!dep.vuota())
        dep.scrivi(db, QStringLiteral("vlm_01s"), magazzino::rigaDeposito(db, r.codice, maga, true));
    if (!variante.isEmpty() && !var.vuota())
        var.scrivi(db, QStringLiteral("vlm_01e"), magazzino::rigaVariante(db, r.codice, r.numper, variante, maga, true));
}

// Rows are looked up or created first, then the code's effects are gathered, and the three records
// are written last. prezzoNetto (for AM and BF) and listino are changed in `r` itself, so the
// caller sees the new values.
void MOVIMENTAmagazzino(RigaMagazzino& r) {
    const QString variante = magazzino::varianteInEffetto(r.tipoVariante);
    if (r.codice.isEmpty() || r.salta || r.programma == QLatin1String("PREVENTIVI"))
        return;
    const QString& codice = r.tipoCombinato;
    magazzino::verificaTipo(codice, r.tipo);

    db::Database& db = magazzino::archivio();
    const bool carico = r.tipo == QLatin1String("AM") || r.tipo == QLatin1String("BF");
    if (carico) {
        // The call works on copies, so r.sco1 to r.sco4 reach AGGIORNApc as given. For other
        // document kinds prezzoNetto is used as it came in.
        Currency s1 = r.sco1, s2 = r.sco2, s3 = r.sco3, s4 = r.sco4;
        r.prezzoNetto = SCORPORAprezzo(r.prezzoLordo, s1, s2, s3, s4, Currency(), r.scontoDefiscalizzato != 0,
                                       r.codiva, r.codivaTestata, r.tipo, false, true);
    }

    // The party's first and last stock movement (not for a teacher's sample copies).
    if (r.tipo != QLatin1String("SS") && !r.parte.isEmpty()) {
        const QString tabella = carico ? QStringLiteral("vlm_fo") : QStringLiteral("vlm_cl");
        // COALESCE keeps a first date already set. The count of updated rows doubles as the check
        // that the party exists.
        const int n = db.execute(QStringLiteral("UPDATE %1 SET ULTMOVIMENTOMAGA = ?, DATAINIZIO = COALESCE(DATAINIZIO, ?) "
                                                "WHERE CODICE = ?")
                                     .arg(tabella),
                                 {r.data, r.data, r.parte});
        if (n == 0)
            magazzino::anomalia(QStringLiteral("ANAGRAFICA    ") + (carico ? QStringLiteral("F") : QStringLiteral("C")) +
                                QStringLiteral("   ") + r.parte + QStringLiteral("  NON TROVATA."));
    }

    const qint64 articolo =
        magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {r.codice});
    if (articolo < 0)
        magazzino::anomalia(QStringLiteral("Anomalia lettura codice articolo contabile ") + r.codice);
    // Store and variant rows are created even for a code that moves no counter, unlike in
    // MUOVEcontatoririportati.
    const qint64 deposito = magazzino::rigaDeposito(db, r.codice, r.maga, true);
    const qint64 rigaVar =
        variante.isEmpty() ? -1 : magazzino::rigaVariante(db, r.codice, r.numper, variante, r.maga, true);

    // An unknown letter skips the price row and leaves a notice; the posting goes on.
    const QString lettera = letteraCodice(codice);
    if (lettera.isEmpty())
        magazzino::avviso(nonAggiornato(codice));
    else
        magazzino::assicuraPrezzo(db, r.parte, lettera, r.codice);

    // `var` is filled even without a variant and then simply not written, as rigaVar is -1.
    Modifiche art, dep, var;
    const magazzino::EffettoCodice* effetto = magazzino::effettoDi(codice);
    if (effetto) {
        const Currency giacenza = effetto->giacenza > 0 ? r.quantita : -r.quantita;
        if (effetto->giacenza != 0) {
            art.somma("GIACENZA", giacenza);
            var.somma("GIACENZA", giacenza);
        }
        for (const magazzino::Contatore& c : effetto->contatori) {
            const Currency base = c.perColli ? r.colli : r.quantita;
            dep.somma(c.campo, c.segno > 0 ? base : -base);
            var.somma(c.campo, c.segno > 0 ? base : -base);
        }

        // What the row records beside its counters.
        if (codice == QLatin1String("VEVF")) {
            dep.imposta("DTULVEN", r.data);
            var.imposta("DTULVEN", r.data);
        }
        const bool acquisto = codice == QLatin1String("AMAM");
        if (acquisto || codice == QLatin1String("CDAM")) {
            dep.imposta("NUMPER", r.numper);
            if (acquisto) {
                dep.imposta("DTULACQ", r.data);
                // A zero net price keeps the last price on record.
                if (!r.prezzoNetto.isZero())
                    dep.imposta("ULTIMOPREZZO", r.prezzoNetto.toVariant());
            }
            if (rigaVar >= 0) {
                if (!r.prezzoNetto.isZero())
                    var.imposta("ULTIMOPREZZO", r.prezzoNetto.toVariant());
                var.imposta("DTULACQ", r.data);
                // Dates that are missing or not after 1900 do not overwrite those on record.
                if (magazzino::dataPresente(r.dataRichiamo))
                    var.imposta("DATARICHI", r.dataRichiamo);
                if (magazzino::dataPresente(r.dataProduzione))
                    var.imposta("DATAPROD", r.dataProduzione);
                if (magazzino::dataPresente(r.dataScadenza))
                    var.imposta("DATASCAD", r.dataScadenza);
                var.imposta(variante == QLatin1String("A") ? "ALTROCODICE" : "DESCRIZ", r.descrizVariante);
                // Must run before `var` is written, since it reads the old LISTINO and
                // ULTIMOSCONTO, and before an empty r.listino becomes "0" below, which would set
                // the variant's LISTINO to 0.
                controlloSconto(db, rigaVar, r.prezzoNetto, r.listino, var);
            }
        }

        if (effetto->ordini)
            AGGIUNGEordine(r.codice, r.tipoVariante, r.fornit, r.quaOrdine, r.codiceBase);
        // Codes in the table have a document part that letteraCodice knows, so lettera is not
        // empty here; a code added to the table must keep to that.
        if (effetto->prezzoParte) {
            DatiPrezzoParte d;
            d.articolo = r.codice;
            d.tipoVariante = r.tipoVariante;
            d.fornitore = r.fornit;
            d.quantita = r.quantita;
            d.prezzo = r.prezzoNetto;
            d.sco1 = r.sco1;
            d.sco2 = r.sco2;
            d.sco3 = r.sco3;
            d.sco4 = r.sco4;
            d.tipoCombinato = codice;
            d.prezzoLordo = r.prezzoLordo.toVariant();
            d.tipo = r.tipo;
            d.parte = r.parte;
            d.data = r.data;
            AGGIORNApc(lettera, d);
        }
        if (acquisto || codice == QLatin1String("CDAM") || codice == QLatin1String("OFAM") ||
            codice == QLatin1String("OFBF"))
            art.imposta("ULTFORN", r.parte);
    } else {
        // No counter moves, but the steps below still run: an AM row still sets PREZZOA.
        magazzino::avviso(nonAggiornato(codice));
    }

    // Common end: the purchase and sale price of a load.
    if (r.tipo == QLatin1String("AM") && codice != QLatin1String("OFAM"))
        art.imposta("PREZZOA", r.prezzoNetto.toVariant());
    if (!magazzino::numerico(r.listino))
        r.listino = QStringLiteral("0");
    const Currency listino = magazzino::valore(r.listino);
    // Zero stands for no list price here, so PREZZO keeps its value.
    if (r.tipo == QLatin1String("AM") && !listino.isZero())
        art.imposta("PREZZO", listino.toVariant());
    dep.scrivi(db, QStringLiteral("vlm_01s"), deposito);
    art.scrivi(db, QStringLiteral("vlm_art"), articolo);
    if (rigaVar >= 0)
        var.scrivi(db, QStringLiteral("vlm_01e"), rigaVar);
    // The raw kind is tested, so one that varianteInEffetto drops also enters. The letter now
    // comes from the document kind, which can add the price row when the combined code gave no
    // letter.
    if (!r.tipoVariante.isEmpty() && r.tipoVariante != QLatin1String("D")) {
        const QString l = magazzino::letteraDocumento(r.tipo);
        if (!l.isEmpty())
            magazzino::assicuraPrezzo(db, r.parte, l, r.codice);
    }
}

} // namespace velmo::posting
