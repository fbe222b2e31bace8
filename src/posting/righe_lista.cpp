/*
 * Turns a stored document row into the texts a list shows, and works out a line's net unit price
 * and amount. lineaRiga is the main path: it reads the row, looks up its article in vlm_art, and
 * fills the cells through the small formatting functions here. unitarioRiga and importoRiga stand
 * apart from it and are meant to be chained, the first giving the unit price the second
 * multiplies. Nothing here writes to the database.
 */
#include "posting/righe_lista.h"

#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/tipi_movimento.h"


namespace velmo::posting {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
// As wide as a dd/MM/yyyy date, with blanks for the digits.
const QString kDataVuota = QStringLiteral("  /  /    ");

// The substitute stands in for a missing or null field only; a stored empty text comes back empty.
QString campo(const db::Recordset& r, const QString& n, const QString& vuoto = {}) {
    if (!r.hasField(n) || r[n].isNull())
        return vuoto;
    return r[n].str();
}
QString campo(const db::Recordset& r, const char* n, const QString& vuoto = {}) {
    return campo(r, QLatin1String(n), vuoto);
}

QString testoData(const db::Recordset& r, const char* nome) {
    const QString n = QLatin1String(nome);
    if (!r.hasField(n) || r[n].isNull())
        return kDataVuota;
    const QDate d = r[n].date();
    // A value that is no valid date is shown as its own text, so the user still sees what is
    // stored.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : r[n].str();
}
} // namespace

// A missing or null figure gives an empty cell, while a stored zero is formatted like any other
// number.
QString cifraRiga(const db::Recordset& r, const QString& campo, const QString& formato) {
    if (!r.hasField(campo) || r[campo].isNull())
        return {};
    return formato.isEmpty() ? calcolo::testoImporto(r[campo].cur()) : vb::Format(r[campo].cur(), formato);
}

bool rigaOmaggio(const QString& tqua, const QString& um) {
    return (tqua == QLatin1String("OF") || tqua == QLatin1String("OC")) && um.toUpper() == QLatin1String("SS");
}

// A zero price ends here, so a variation alone gives no unit price.
Currency unitarioRiga(const FigureRiga& f) {
    if (f.prezzo.isZero())
        return {};
    Currency s1 = f.sconti[0], s2 = f.sconti[1], s3 = f.sconti[2], s4 = f.sconti[3];
    if (f.codiceIva.isEmpty() && f.codiceIvaDocumento.isEmpty()) {
        // No code to take VAT out with: the discounted price.
        Currency p = f.prezzo;
        // Each discount applies to what the previous one left: 100 with 10 and 5 goes to 90, then
        // 85.50. A variation of 2 is added last, undiscounted, giving 87.50.
        for (Currency s : {s1, s2, s3, s4})
            p = p - calcolo::percento(p, s);
        return p + f.variazione;
    }
    Currency n = SCORPORAprezzo(f.prezzo, s1, s2, s3, s4, f.variazione, f.scontoDefiscalizzato, f.codiceIva,
                                f.codiceIvaDocumento, f.tipoDocumento, false, false);
    // "VU" adds the variation to the result of SCORPORAprezzo; other kinds take that result as it
    // comes.
    if (f.tqua == QLatin1String("VU"))
        n += f.variazione;
    return n;
}

// Rounding waits until after the product: 1.2345 by 3 is 3.7035, so 3.70, where a unit price
// rounded first would give 3.69.
Currency importoRiga(Currency unitario, Currency quantita) { return calcolo::prodotto(unitario, quantita).round(2); }

// Only reservation labels are refined. A "*" state wins over tipof, which counts only when the
// state is empty; any other state keeps the general label.
QString etichettaRiga(const QString& tqua, const QString& tipoDocumento, const QString& stato, const QString& tipof) {
    QString etichetta = VEDETIPOoperazione(tqua, tipoDocumento.isEmpty() ? tqua : tipoDocumento);
    const QString m = etichetta.toUpper();
    if (m == QLatin1String("PRENOTAZ.") || m == QLatin1String("PRENOTAZIONE")) {
        if (stato == QLatin1String("*"))
            etichetta = s("Pre.-Busta");
        else if (stato.isEmpty() && tipof.toUpper() == QLatin1String("F4"))
            etichetta = s("Prenot. (F4)");
        else if (stato.isEmpty() && tipof.toUpper() == QLatin1String("F5"))
            etichetta = s("Prenot. (F5)");
    }
    return etichetta;
}

// Gives "(F4)" or "(F5)", and nothing for a starred row whatever its tipof.
QString chiavePrenotazione(const QString& stato, const QString& tipof) {
    const QString chiave = stato.trimmed() == QLatin1String("*") ? QString() : tipof;
    return chiave == QLatin1String("F4") || chiave == QLatin1String("F5") ? QLatin1Char('(') + chiave + QLatin1Char(')')
                                                                            : QString();
}

// Without a time the text ends in the separating blank, as "05/03 ".
QString dataOraRiga(const db::FieldValue& dataop, const db::FieldValue& ora) {
    if (dataop.isNull() || !dataop.date().isValid())
        return dataop.str();
    return dataop.date().toString(s("dd/MM")) + QLatin1Char(' ') +
           (ora.isNull() ? QString() : ora.dateTime().toString(s("hh:mm")));
}

// The first discount arrives already formatted, and its number only decides whether it appears.
// Discounts 10, 0, 5, 0 give the first text, "+" and the third; with the first at zero the text
// starts with "+". No discount gives one blank.
QString riassuntoSconti(const std::array<Currency, 4>& sconti, const QString& primo) {
    QString r;
    if (!sconti[0].isZero())
        r += primo;
    // The later discounts are hidden columns of the list: the summary is all a person sees of them.
    for (int i = 1; i < 4; ++i)
        if (!sconti[i].isZero())
            r += QLatin1Char('+') + calcolo::testoImporto(sconti[i]);
    return r.isEmpty() ? s(" ") : r;
}

// A result with mostrata false has no cells filled: either the row has no TQUA, or its article was
// not found, which articoloMancante tells apart.
LineaRiga lineaRiga(db::Database& db, const db::Recordset& r, bool leggeTipo, const QString& tipoInMano,
                    qint64 operazione, const QString& tipoDocumento, const QString& FORMATOquantita,
                    const QString& FORMATOprezzo) {
    LineaRiga l;
    l.tipoArticolo = leggeTipo ? QString() : tipoInMano;
    const QString tqua = campo(r, "TQUA");
    if (tqua.isEmpty())
        return l;
    const QString stato = campo(r, "STATO"), tipof = campo(r, "TIPOF");
    QString etichetta = etichettaRiga(tqua, campo(r, "TIPO"), stato, tipof);
    l.codice = campo(r, "CODICE");
    // Rows with no code or with "RIGA DESCR." are plain text lines. They skip the lookup, so their
    // unit and the article's data stay empty.
    const bool articolo = !l.codice.isEmpty() && l.codice.toUpper() != QLatin1String("RIGA DESCR.");
    QString codicecasa, volume, altrocodice, bc, codivaArticolo, fornitore;
    if (articolo) {
        db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {l.codice});
        if (a.eof()) {
            l.articoloMancante = true;
            return l;
        }
        // The type is replaced only on request; otherwise tipoInMano stays.
        if (leggeTipo)
            l.tipoArticolo = campo(a, "TART").toUpper();
        l.um = campo(a, "UM").toUpper();
        if (l.um.isEmpty())
            l.um = s("NR");
        codicecasa = campo(a, "CODICECASA");
        volume = campo(a, "VOLUME");
        altrocodice = campo(a, "ALTROCODICE");
        bc = campo(a, "BC");
        codivaArticolo = campo(a, "CODIVA");
        fornitore = campo(a, "CODICEFO");
        l.conai = a.hasField(s("CONAI")) && a[s("CONAI")].toBool();
    }
    l.mostrata = true;
    l.numrig = r.hasField(s("NUMRIG")) ? r[s("NUMRIG")].toInt() : 0;
    auto& c = l.celle;
    const QString& t = l.tipoArticolo;
    c[colonna::Codice] = l.codice;
    const QString numper = campo(r, "NUMPER");
    // For types "A" and "E" the row's own NUMPER takes the place of the article's house code. It
    // also goes to the Variante cell for every type.
    c[colonna::CodiceCasa] = t == QLatin1String("A") || t == QLatin1String("E") ? numper : codicecasa;
    const QString descriz = campo(r, "DESCRIZ");
    const QString vol = volume.trimmed().toUpper();
    // A volume of "750" turns "Olio" into "Olio/750"; "U" adds nothing.
    c[colonna::Descrizione] = articolo && !volume.isEmpty() && vol != QLatin1String("U") ? descriz + QLatin1Char('/') + volume : descriz;
    // This needs l.um from the article, so it has to follow the lookup, and it overrides the
    // reservation labels too.
    if (rigaOmaggio(tqua, l.um))
        etichetta = s("Omaggio");
    c[colonna::TipoOperazione] = etichetta;
    c[colonna::Quantita] = cifraRiga(r, s("QUA"), FORMATOquantita);
    c[colonna::Prezzo] = cifraRiga(r, s("PREZZO"), FORMATOprezzo);
    std::array<Currency, 4> sconti;
    // SCO1 to SCO4 are read without a hasField check, as are VARIAZ, DATAOP and ORA, so the
    // caller's query has to include them.
    for (int i = 0; i < 4; ++i)
        sconti[i] = r[QStringLiteral("SCO%1").arg(i + 1)].cur();
    c[colonna::Sconti] = riassuntoSconti(sconti, calcolo::testoImporto(sconti[0]));
    c[colonna::DataOra] = dataOraRiga(r[s("DATAOP")], r[s("ORA")]);
    // Relies on the four discount columns being consecutive from Sconto1.
    for (int i = 0; i < 4; ++i)
        c[colonna::Sconto1 + i] = calcolo::testoImporto(sconti[i]);
    c[colonna::Variazione] = calcolo::testoImporto(r[s("VARIAZ")].cur());
    c[colonna::MarcaPrenotazione] = chiavePrenotazione(stato, tipof);
    // Padded to four digits: 7 gives "0007", and 12345 stays whole.
    c[colonna::NumeroRiga] = QStringLiteral("%1").arg(l.numrig, 4, 10, QLatin1Char('0'));
    c[colonna::AltroCodice] = altrocodice;
    c[colonna::Barcode] = bc;
    c[colonna::Colli] = cifraRiga(r, s("COLLI"), FORMATOquantita);
    c[colonna::TipoMovimento] = campo(r, "TIPOMOV");
    c[colonna::DataConsegna] = testoData(r, "DATACONSEGNA");
    c[colonna::Scadenza] = kDataVuota;
    // The table is looked for first, since an archive may lack it. With no matching record the
    // blank date set above remains.
    if (t == QLatin1String("S") && db.tableExists(s("vlm_scadenze"))) {
        db::Recordset sc = db.openRecordset(s("SELECT SCADENZA FROM vlm_scadenze WHERE OPERAZIONE = ? AND TIPO = ?"),
                                            {operazione, tipoDocumento});
        if (!sc.eof())
            c[colonna::Scadenza] = testoData(sc, "SCADENZA");
    }
    c[colonna::Variante] = numper;
    c[colonna::NomeCliente] = campo(r, "NOMECLIENTE");
    c[colonna::Tqua] = tqua;
    c[colonna::CodiceArticolo] = l.codice;
    c[colonna::TipoArticolo] = t;
    // The row's own code comes before the article's. A text line shows none, even if its row holds
    // one.
    c[colonna::CodiceIva] = articolo ? (campo(r, "CODIVA").isEmpty() ? codivaArticolo : campo(r, "CODIVA")) : QString();
    c[colonna::ProgressivoUsato] = campo(r, "PROGUSATO");
    c[colonna::Conai] = l.conai ? s("S") : s("N");
    c[colonnaVendite::FornitoreArticolo] = articolo ? fornitore : QString();
    // A null or absent mark counts as "1".
    c[colonnaVendite::DaStampare] = campo(r, "DASTAMP", s("1"));
    return l;
}

} // namespace velmo::posting
