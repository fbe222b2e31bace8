/*
 * Fills the row entry of a sales document from the article's record, and the two panels beside it.
 * CARICAarticolo settles the VAT code first and can refuse the article there; then it takes price
 * and descriptions, sets up the variant kinds, and calls PANNELLOarticolo and PANNELLOcliente for
 * the panels. The printed-form series is checked last, so that refusal comes with the fields
 * already filled. The panel functions also work alone for a selected row. Values are returned as
 * display text, with Null turned into a chosen default.
 */
#include "sales/articolo_vendita.h"

#include "platform/lettura_cifre.h"
#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/giacenza_deposito.h"
#include "posting/iva.h"
#include "posting/iva_data.h"

namespace velmo::sales {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// A column the table lacks reads as Null, so the helpers below give it the same default as an
// empty field.
db::FieldValue f(const db::Recordset& r, const char* nome) {
    const QString n = QLatin1String(nome);
    return r.hasField(n) ? r[n] : db::FieldValue();
}
// The default replaces Null only; an empty string in the archive stays empty.
QString t(const db::Recordset& r, const char* nome, const QString& seNull = {}) {
    const db::FieldValue v = f(r, nome);
    return v.isNull() ? seNull : v.str();
}
QString numero(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = f(r, nome);
    return v.isNull() ? seNull : posting::calcolo::testoImporto(v.cur());
}
// A price as every box shows one: with the decimals of the company's prices.
QString prezzo(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = f(r, nome);
    return v.isNull() ? seNull : caselle::testoCifra(v.cur(), caselle::Regola::prezzo());
}
QString data(const db::Recordset& r, const char* nome) {
    const db::FieldValue v = f(r, nome);
    return v.isNull() ? QString() : vb::dateText(v.date());
}
} // namespace

// The article row is required, the store row is not: without it depositoTrovato stays false and
// the store fields stay empty.
std::optional<PannelloArticolo> PANNELLOarticolo(db::Database& db, const QString& codice, GiacenzaPannello giacenza) {
    db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (a.eof())
        return std::nullopt;
    PannelloArticolo p;
    p.TXTUM = t(a, "UM");
    p.Txtvol = t(a, "VOLUME");
    p.TXTAUT = t(a, "AUTORE");
    p.TXTFOR = t(a, "CODICEFO", s("GEN"));
    p.TXTEDI = t(a, "CODICEPRO");
    p.txtubi = t(a, "UBICAZIONE");
    p.txtgru = t(a, "CODICEGRU");
    p.txtcat = t(a, "CATMER");
    p.txtgia = numero(a, "GIACENZA", s("0"));
    p.TXTultPREACQ = prezzo(a, "PREZZOA", s("0"));
    p.TXTPESOART = numero(a, "PESO", s("0"));
    db::Recordset m = db.openRecordset(s("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                       {codice, ctx().DEPOSITOprincipale});
    if (!m.eof()) {
        p.depositoTrovato = true;
        p.txtgiacolli = numero(m, "PRENOTATO", s("0"));
        // Null gives an empty box here, not "0", so an unset figure can be told from a zero.
        p.txtott = numero(m, "GIACENZAO", QString());
        p.txtDATULT = data(m, "DTULACQ");
        p.txtscorta = numero(m, "SCORTA", QString());
        p.numper = t(m, "NUMPER");
    }
    // This figure is both shown and held against the minimum below; the Deposito branch replaces
    // both together, so panel and warning cannot disagree.
    Currency mostrata = f(a, "GIACENZA").cur();
    if (giacenza == GiacenzaPannello::Deposito) {
        // The stock the postings move, never the store row's own figure; 0 without a store row.
        mostrata = posting::GIACENZAdeposito(db, codice, ctx().DEPOSITOprincipale);
        p.txtgia = posting::calcolo::testoImporto(mostrata);
    }
    if (p.depositoTrovato) {
        const Currency scorta = f(m, "SCORTA").cur();
        // With a minimum of 10, a stock of 10 warns and 11 does not. A minimum of 0 or Null gives
        // no warning, even with negative stock.
        p.sottoscorta = !f(m, "SCORTA").isNull() && !scorta.isZero() && mostrata <= scorta;
    }
    return p;
}

// The price record and the progressives are looked up separately, and either can be missing. The
// two flags tell the caller which group of fields was filled.
PannelloCliente PANNELLOcliente(db::Database& db, const QString& codice, const QString& cliente, const QString& codiva,
                                const QString& parte) {
    PannelloCliente v;
    db::Recordset pc = db.openRecordset(
        s("SELECT * FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = ?"), {codice, cliente, parte});
    if (!pc.eof()) {
        v.ULTIMOPREZZOcliente = true;
        v.TXTPRECLI = f(pc, "PREZZO").isNull() ? QString() : vb::Format(f(pc, "PREZZO").cur(), ctx().FORMATOprezzo);
        v.txtscocli1 = numero(pc, "SCO1", QString());
        v.txtscocli2 = numero(pc, "SCO2", QString());
        v.txtscocli3 = numero(pc, "SCO3", QString());
        v.txtscocli4 = numero(pc, "SCO4", QString());
        const db::FieldValue udata = f(pc, "UDATA");
        v.txtdatcli = udata.isNull() ? QString() : vb::Format(udata.date(), s("DD/MM/YY"));
        v.txtultqua = caselle::testoCifra(f(pc, "UQUA").cur(), caselle::Regola::quantita());
        Currency ultimo = f(pc, "UPREZZO").cur();
        // Where prices are kept without VAT, the last price is reduced to its net: 122 at a rate
        // of 22 becomes 100. A zero price skips the step, and any other setting shows the stored
        // price as it is.
        if (!ultimo.isZero() && ctx().PREZZIivacompresa == QLatin1String("N")) {
            // The last price without its VAT, at the row's rate.
            const Currency aliquota = posting::aliquotaIva(codiva);
            ultimo = posting::calcolo::aCurrency(posting::calcolo::scorporo(ultimo, aliquota));
        }
        v.Txtultpre = caselle::testoCifra(ultimo, caselle::Regola::prezzo());
        const db::FieldValue listino = f(pc, "DATALIST");
        v.tooltipPrezzoCliente =
            s("Inserito il ") + (listino.isNull() ? s("  /  /    ") : vb::dateText(listino.date()));
    }
    db::Recordset p = db.openRecordset(
        s("SELECT * FROM vlm_01p WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = ?"), {codice, cliente, parte});
    if (!p.eof()) {
        v.PROGRESSIVIcliente = true;
        v.txttotven = caselle::testoCifra(f(p, "TOTACVE").cur(), caselle::Regola::quantita());
        // The second total depends on the party: TOTPREN for "I", TOTRESO for any other value.
        const char* secondo = parte == QLatin1String("I") ? "TOTPREN" : "TOTRESO";
        v.txttotreso = caselle::testoCifra(f(p, secondo).cur(), caselle::Regola::quantita());
    }
    return v;
}

// Each early return leaves an outcome that the caller must test before using the fields. An
// unknown article returns the default, NonTrovato, with no message.
ArticoloVendita CARICAarticolo(db::Database& db, const RichiestaArticoloVendita& r) {
    ArticoloVendita v;
    db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {r.codice});
    if (a.eof())
        return v;
    const QString codiva = t(a, "CODIVA");
    if (codiva.isEmpty()) {
        v.esito = EsitoArticoloVendita::SenzaIva;
        v.messaggio = s("Impossibile continuare: Codice iva non definito in anagrafica articoli.");
        return v;
    }
    // The article's own code is turned into the one in force at the document's date, and that one
    // must exist in vlm_alt. The message below names the code stored on the article, not the
    // converted one.
    v.Txtiva = posting::CONTROLLAdataiva(codiva, r.dataDocumento);
    if (db.scalar(s("SELECT COD FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {v.Txtiva}).isNull()) {
        v.esito = EsitoArticoloVendita::IvaIgnota;
        v.messaggio = s("Attenzione: Codice iva (") + codiva + s(") inserito in anagrafica articoli inesistente.");
        return v;
    }
    // The header's code replaces the article's only after the article's has passed its check, so a
    // header code does not rescue an article without a valid one.
    if (!r.codivaTestata.isEmpty())
        v.Txtiva = posting::CONTROLLAdataiva(r.codivaTestata, r.dataDocumento);
    for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        if (!t(a, d).isEmpty())
            v.DESCRIZIONIaggiuntive = true;
    // Only the last character counts: a text ending in 3 reads PREZZO3 and one ending in 9 reads
    // PREZZOA. An empty text, or an ending not listed, falls back to PREZZO.
    const QChar lista = r.listino.isEmpty() ? QLatin1Char('1') : r.listino.back();
    const char* campoPrezzo = lista == QLatin1Char('2')   ? "PREZZO2"
                              : lista == QLatin1Char('3') ? "PREZZO3"
                              : lista == QLatin1Char('4') ? "PREZZO4"
                              : lista == QLatin1Char('5') ? "PREZZO5"
                              : lista == QLatin1Char('9') ? "PREZZOA"
                                                          : "PREZZO";
    v.txtpre = prezzo(a, campoPrezzo, s("0"));
    v.CODICEpromozione = t(a, "PROMOZIONE");
    v.Txtdes = t(a, "DESCRIZ");
    v.Txtcodcas = t(a, "CODICECASA");
    v.txtcodint = t(a, "ALTROCODICE");
    v.txtprecod = t(a, "PRECODICE");
    v.txtanno = t(a, "ANNOARTFISC");
    v.txtnumfogli = t(a, "CODSERIE");
    // The form after the last one sold; a stored 1 proposes 2.
    const db::FieldValue progressivo = f(a, "PROGVENFISCALE");
    v.txtnumini = progressivo.isNull() ? s("1") : QString::number(progressivo.toLong() + 1);
    v.BARCODEletto = r.barcodeLetto;
    // A barcode equal to the one on show before the load, whatever its case, is emptied.
    // r.barcodeMostrato must therefore be taken before txtbar is overwritten.
    if (!v.BARCODEletto.isEmpty() && v.BARCODEletto.compare(r.barcodeMostrato, Qt::CaseInsensitive) == 0)
        v.BARCODEletto.clear();
    v.txtbar = t(a, "BC");
    v.ARTICOLOconai = f(a, "CONAI").toBool();
    v.TIPOarticolo = t(a, "TART").toUpper();
    // k is a reference, not a copy: clearing TIPOarticolo for "D" empties k as well. The later
    // tests still hold because they look for A, E, V and L, which are not cleared.
    const QString& k = v.TIPOarticolo;
    v.ARTICOLOconvarianti = k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V") ||
                            k == QLatin1String("L");
    if (k == QLatin1String("D"))
        v.TIPOarticolo.clear();
    if (v.ARTICOLOconvarianti) {
        // The list price read above is dropped for an article with variants, so the price box
        // starts empty.
        v.txtpre.clear();
        v.LUNGHEZZAvariante = k == QLatin1String("L") ? 20 : 5;
        v.lblvariante = k == QLatin1String("A")   ? s("Taglia e Colore")
                        : k == QLatin1String("E") ? s("Numero di Uscita")
                        : k == QLatin1String("V") ? s("Variante : 1 e 2")
                                                  : s("Lotto di produzione");
    }
    // The dereference rests on the article having been found above under the same code. The
    // default mode applies, so the stock shown is the article's own figure.
    v.pannello = *PANNELLOarticolo(db, r.codice);
    if (k == QLatin1String("E") && v.pannello.depositoTrovato) {
        const QString& numper = v.pannello.numper;
        // The key is cut into two parts of five characters: "0001200034" gives "00012" and
        // "00034". A shorter key leaves the second part short or empty.
        v.txtgen1 = numper.mid(0, 5);
        v.txtgen2 = numper.mid(5, 5);
    }
    // This call must follow the choice of Txtiva, because that code's rate takes the VAT out of
    // the customer's last price.
    v.cliente = PANNELLOcliente(db, r.codice, r.cliente, v.Txtiva);
    // The series of printed forms: its number of sheets, or nothing when it is not in the list.
    if (v.TIPOarticolo != QLatin1String("F") || !v.txtnumfogli.isEmpty()) {
        // The series code is swapped for the C1 of its entry, so from here txtnumfogli holds the
        // looked-up value. A kind "F" article with no code skips the lookup and stays empty.
        db::Recordset ss = db.openRecordset(s("SELECT C1 FROM vlm_alt WHERE TIP = 'SS' AND COD = ?"), {v.txtnumfogli});
        v.txtnumfogli = ss.eof() ? QString() : t(ss, "C1");
    }
    // Three cases end here for kind "F": no series code, a code not in the list, or an entry whose
    // C1 is empty.
    if (v.TIPOarticolo == QLatin1String("F") && v.txtnumfogli.isEmpty()) {
        v.esito = EsitoArticoloVendita::SenzaSerie;
        v.messaggio = s("Attenzione: Serie stampato fiscale non definito in anagrafica articoli.");
        return v;
    }
    v.esito = EsitoArticoloVendita::Caricato;
    return v;
}

} // namespace velmo::sales
