/*
 * Turns stored rows of vlm_01c into the text columns of the list. CARICAlistarighe walks the rows
 * of an operation and hands the current one to AGGIUNGErigalista, which picks a label, reads the
 * article and then fills the columns; unit, kind and VAT code found on the way feed the later
 * steps. Loading is not purely reading: a row without VAT code is updated in the archive when its
 * article has one. A row that gives no line is skipped and the walk goes on.
 */
#include "bookings/prenot_lista.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/righe_lista.h"
#include "posting/tipi_movimento.h"

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
// The blank date mask, put in the date columns instead of empty text when there is no date.
const QString kDataVuota = QStringLiteral("  /  /    ");

// A field the archive may lack (older archives): Null then.
db::FieldValue valore(const db::Recordset& r, const char* n) {
    const QString k = QLatin1String(n);
    return r.hasField(k) ? r[k] : db::FieldValue();
}
QString testo(const db::Recordset& r, const char* n) { return valore(r, n).str(); }
bool nonZero(const db::FieldValue& v) { return !v.isNull() && !v.cur().isZero(); }
// Null stays blank while a stored zero is formatted, so the list tells "no value" from "nought".
QString numero(const db::FieldValue& v, const QString& formato) {
    if (v.isNull())
        return {};
    return formato.isEmpty() ? vb::Format(v.cur(), s("0.00")) : vb::Format(v.cur(), formato);
}
} // namespace

// Discounts of 10, 5, 0 and 0 give "10+5". The plus belongs to each later discount, not to the gap
// between two, so 0 followed by 5 gives "+5".
QString riassuntoSconti(const db::Recordset& riga) {
    QString r;
    if (nonZero(valore(riga, "SCO1")))
        r += valore(riga, "SCO1").str();
    for (const char* n : {"SCO2", "SCO3", "SCO4"})
        if (nonZero(riga[QLatin1String(n)]))
            r += QLatin1Char('+') + posting::calcolo::testoImporto(riga[QLatin1String(n)].cur());
    return r.isEmpty() ? s(" ") : r;
}

std::optional<LineaRiga> AGGIUNGErigalista(db::Database& db, const db::Recordset& riga, const ContestoLista& c) {
    // Tested before anything else, so a row without movement type costs no article query and shows
    // no message.
    const QString tqua = testo(riga, "TQUA");
    if (tqua.isEmpty())
        return std::nullopt;
    LineaRiga l;
    l.tipoArticolo = c.tipoArticolo;
    const QString stato = testo(riga, "STATO").trimmed();
    QString etichetta = posting::VEDETIPOoperazione(tqua, testo(riga, "TIPO"));
    // The state "*" marks a booking in the envelope. Only the two booking labels change and set
    // inBusta; another movement with the same state keeps its label and does not count as being in
    // the envelope.
    if (stato == QLatin1String("*")) {
        if (etichetta.toUpper() == QLatin1String("PRE. USATO")) {
            etichetta = s("Pre.Usat.Bust");
            l.inBusta = true;
        } else if (etichetta.toUpper() == QLatin1String("PRENOTAZ.")) {
            etichetta = s("Pre.-Busta");
            l.inBusta = true;
        }
    }
    const QString tipof = testo(riga, "TIPOF").toUpper();
    // Needs an empty state, so an envelope booking keeps its own label even when TIPOF holds F4 or
    // F5.
    if (etichetta.toUpper() == QLatin1String("PRENOTAZ.") && stato.isEmpty()) {
        if (tipof == QLatin1String("F4"))
            etichetta = s("Prenot. (F4)");
        else if (tipof == QLatin1String("F5"))
            etichetta = s("Prenot. (F5)");
    }
    // A null code becomes the descriptive marker here, and an empty one is accepted as descriptive
    // below. Both skip the article lookup, so such rows are listed without the missing-article
    // message.
    const QString codice = valore(riga, "CODICE").isNull() ? s("Riga descr.") : testo(riga, "CODICE");
    // With an empty origine the kind passed in is dropped and read from the article below; a
    // descriptive row then has no kind. With any other origine the caller's kind stands for the
    // line.
    if (c.origine.isEmpty())
        l.tipoArticolo.clear();
    const bool descrittiva = codice.isEmpty() || codice.toUpper() == QLatin1String("RIGA DESCR.");
    std::optional<db::Recordset> art;
    if (!descrittiva) {
        art.emplace(db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice}));
        if (art->EOF_()) {
            MsgBox(s("Attenzione: Articolo codice ") + codice + QString::fromUtf8(" non è stato trovato in anagrafica articoli."),
                   dialogs::vbOKOnly);
            return std::nullopt;
        }
        if (c.origine.isEmpty())
            l.tipoArticolo = testo(*art, "TART").toUpper();
        // A null unit reads as NR; an empty text stays empty.
        l.um = (*art)[s("UM")].isNull() ? s("NR") : testo(*art, "UM").toUpper();
        l.codiva = testo(*art, "CODIVA").toUpper();
        if (testo(riga, "CODIVA").trimmed().isEmpty() && !l.codiva.isEmpty())
            db.execute(s("UPDATE vlm_01c SET CODIVA = ? WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                       {l.codiva, valore(riga, "OPERAZIONE").value(), valore(riga, "TIPO").value(),
                        valore(riga, "NUMRIG").value()});
    }
    l.numrig = valore(riga, "NUMRIG").isNull() ? 0 : valore(riga, "NUMRIG").toInt();
    // Must follow the article lookup, which supplies the unit, and replaces whatever label was
    // chosen above. A descriptive row has no unit and so keeps its label.
    if ((tqua == QLatin1String("OF") || tqua == QLatin1String("OC")) && l.um == QLatin1String("SS"))
        etichetta = s("Omaggio");

    const QString fq = ctx().FORMATOquantita, fp = ctx().FORMATOprezzo;
    auto campoArt = [&](const char* n) { return art ? testo(*art, n) : QString(); };
    const QString dataOra = posting::dataOraRiga(valore(riga, "DATAOP"), valore(riga, "ORA"));
    QString scadenza = kDataVuota;
    // The expiry is looked up by the operation and type in the context, not by the row, so lines
    // of kind S loaded with one context show the same date. The table may be absent from the
    // archive, hence the check before the query.
    if (l.tipoArticolo == QLatin1String("S")) {
        if (db.tableExists(s("vlm_scadenze"))) {
            const QVariant v = db.scalar(s("SELECT SCADENZA FROM vlm_scadenze WHERE OPERAZIONE = ? AND TIPO = ?"),
                                         {c.operazione.toLongLong(), c.TI_PO});
            if (v.isValid() && !v.isNull())
                scadenza = vb::dateText(v.toDate());
        }
    }
    // These three are filled only when the article has a row in the main store. The columns Volume
    // and CodiceFornitore are therefore blank without it, while CodiceFornitoreArticolo takes the
    // supplier code from the article in either case.
    QString prenotato, volume, codiceFo;
    if (art) {
        const db::Recordset sc = db.openRecordset(s("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                                  {codice, ctx().DEPOSITOprincipale});
        if (!sc.EOF_()) {
            prenotato = sc[s("PRENOTATO")].isNull() ? s("0") : sc[s("PRENOTATO")].str();
            volume = campoArt("VOLUME");
            codiceFo = campoArt("CODICEFO");
        }
    }
    const QString numper = testo(riga, "NUMPER");
    const QString codiceRiga = testo(riga, "CODICE");
    // Created at full length so that columns can be set by index; those not assigned below, such
    // as Riserva1 and Riserva2, stay empty texts.
    l.colonne = QStringList(kColonneLista);
    QStringList& k = l.colonne;
    k[colonna::Codice] = codiceRiga;
    // For kinds A and E this column shows the row's own NUMPER; for the others it shows the
    // article's CODICECASA.
    k[colonna::CodiceCasa] = (l.tipoArticolo == QLatin1String("A") || l.tipoArticolo == QLatin1String("E")) ? numper : campoArt("CODICECASA");
    k[colonna::Descrizione] = testo(riga, "DESCRIZ");
    k[colonna::TipoOperazione] = etichetta;
    k[colonna::Quantita] = numero(valore(riga, "QUA"), fq);
    k[colonna::Prezzo] = numero(valore(riga, "PREZZO"), fp);
    k[colonna::Sconti] = riassuntoSconti(riga);
    k[colonna::DataOra] = dataOra;
    k[colonna::Sconto1] = valore(riga, "SCO1").isNull() ? s("0") : testo(riga, "SCO1");
    k[colonna::Sconto2] = valore(riga, "SCO2").isNull() ? s("0") : testo(riga, "SCO2");
    k[colonna::Sconto3] = valore(riga, "SCO3").isNull() ? s("0") : testo(riga, "SCO3");
    k[colonna::Sconto4] = valore(riga, "SCO4").isNull() ? s("0") : testo(riga, "SCO4");
    k[colonna::Variazione] = valore(riga, "VARIAZ").isNull() ? s("0") : testo(riga, "VARIAZ");
    const QString tipoF = testo(riga, "TIPOF");
    // Looser than the label above: any state but "*" gets the mark, whatever the movement. TIPOF
    // is compared as stored here, so a lower-case f4 gives no mark.
    if (stato != QLatin1String("*") && (tipoF == QLatin1String("F4") || tipoF == QLatin1String("F5")))
        k[colonna::MarcaPrenotazione] = QLatin1Char('(') + tipoF + QLatin1Char(')');
    // Padded to four digits, 7 becoming "0007", so that text order equals number order up to 9999.
    k[colonna::NumeroRiga] = QStringLiteral("%1").arg(l.numrig, 4, 10, QLatin1Char('0'));
    k[colonna::AltroCodice] = campoArt("ALTROCODICE");
    k[colonna::Barcode] = campoArt("BC");
    k[colonna::Colli] = numero(valore(riga, "COLLI"), fq);
    k[colonna::TipoMovimento] = testo(riga, "TIPOMOV");
    k[colonna::DataConsegna] =
        valore(riga, "DATACONSEGNA").isNull() ? kDataVuota : vb::dateText(valore(riga, "DATACONSEGNA").date());
    k[colonna::Scadenza] = scadenza;
    k[colonna::Variante] = numper;
    k[colonna::NomeCliente] = testo(riga, "NOMECLIENTE");
    k[colonna::Tqua] = tqua;
    k[colonna::CodiceArticolo] = codiceRiga;
    k[colonna::TipoArticolo] = l.tipoArticolo;
    // The recordset was read before the UPDATE above and may still show a blank code, so the
    // article's is used directly.
    k[colonna::CodiceIva] = testo(riga, "CODIVA").trimmed().isEmpty() ? l.codiva : testo(riga, "CODIVA");
    k[colonna::ProgressivoUsato] = valore(riga, "PROGUSATO").isNull() ? s("0") : testo(riga, "PROGUSATO");
    k[colonna::Conai] = c.conai ? s("S") : s("N");
    k[colonna::CodiceFornitoreArticolo] = campoArt("CODICEFO");
    k[colonna::Giacenza] = art ? ((*art)[s("GIACENZA")].isNull() ? s("0") : testo(*art, "GIACENZA")) : QString();
    k[colonna::Autore] = campoArt("AUTORE");
    k[colonna::Disponibilita] = c.disponibilita;
    k[colonna::Prenotato] = prenotato;
    k[colonna::Volume] = volume;
    k[colonna::CodiceFornitore] = codiceFo;
    k[colonna::DaStampare] = valore(riga, "DASTAMP").isNull() ? s("1") : testo(riga, "DASTAMP");
    return l;
}

// ULTIMAriga and ARTICOLIinbusta are only raised here, never reset, so the caller sets their
// starting values: 5 stays 5 when the highest line is 3. The operation number also travels as text
// inside the context, where the expiry lookup uses it, so both must name the same operation. The
// query tests for NULL separately because NULL <> 0 is not true in SQL and unnumbered rows would
// drop out.
QList<LineaRiga> CARICAlistarighe(db::Database& db, qint64 operazione, ContestoLista c, int& ULTIMAriga,
                                  bool& ARTICOLIinbusta) {
    QList<LineaRiga> linee;
    // A row numbered 0 cannot be selected in the list, but it is still a row of the operation:
    // showing the list leaves it in the archive.
    db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? "
                                          "AND (NUMRIG IS NULL OR NUMRIG <> 0) ORDER BY NUMRIG DESC"),
                                        {operazione, c.TI_PO});
    for (; !rs.EOF_(); rs.MoveNext()) {
        std::optional<LineaRiga> l = AGGIUNGErigalista(db, rs, c);
        if (!l)
            continue;
        ULTIMAriga = std::max(ULTIMAriga, l->numrig);
        ARTICOLIinbusta = ARTICOLIinbusta || l->inBusta;
        linee.push_back(std::move(*l));
    }
    return linee;
}

} // namespace velmo::bookings
