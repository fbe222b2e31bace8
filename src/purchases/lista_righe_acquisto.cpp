/*
 * Works out one line of the purchase rows list from a stored row and the article it names, and
 * supplies the headers and widths laid out over the same columns. The article kind and unit in
 * hand come in through the context and go back in the result, so a caller walking the rows can
 * pass them on from line to line. Fields read through campo and numero fall back to a default text
 * when Null or missing. Building a line is not a pure read: it can put a question to the user and
 * write the row's VAT code.
 */
#include "purchases/lista_righe_acquisto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/iva_data.h"
#include "posting/righe_lista.h"

namespace velmo::purchases {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Null or a missing column gives empty text, which keeps "nothing stored" apart from a stored
// zero, since a zero still goes through the format.
QString numero(const db::Recordset& r, const char* n, const QString& formato) {
    const QString nome = QLatin1String(n);
    if (!r.hasField(nome) || r[nome].isNull())
        return {};
    return vb::Format(r[nome].cur().toDouble(), formato);
}

QString dataBreve(const QDate& d) {
    // The blank mask has the same eight characters as a real date such as 05/03/24, so the cell
    // keeps its shape without a date.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : s("  /  /  ");
}

} // namespace

QString campo(const db::Recordset& r, const char* n, const QString& vuoto) {
    const QString nome = QLatin1String(n);
    // Only Null or a missing column gives `vuoto`: a stored empty string comes back empty, so a
    // default such as "0" or "NR" does not replace it.
    if (!r.hasField(nome) || r[nome].isNull())
        return vuoto;
    return r[nome].str();
}

const std::array<QString, COLONNE_LISTA_ACQUISTI>& intestazioniListaAcquisti() {
    static const std::array<QString, COLONNE_LISTA_ACQUISTI> h = [] {
        std::array<QString, COLONNE_LISTA_ACQUISTI> a;
        const char* visibili[] = {"Codice", "CodiceCasa", "Descrizione", "Tipo oper.",
                                  "Q.tà",   "Prezzo",     "Sconti",      "Data e ora"};
        for (int i = 0; i < 8; ++i)
            a[i] = QString::fromUtf8(visibili[i]);
        // Index 26 is column 27, colonna::CodiceIva, the one titled column beyond the first eight.
        // The index is written by hand here and in the widths, so a change in the enum's order
        // must be carried to both.
        a[26] = s("Iva");
        return a;
    }();
    return h;
}

const std::array<int, COLONNE_LISTA_ACQUISTI>& larghezzeListaAcquisti() {
    static const std::array<int, COLONNE_LISTA_ACQUISTI> w = [] {
        // The braces set every width to 0, which is what keeps the columns not named below out of
        // sight.
        std::array<int, COLONNE_LISTA_ACQUISTI> a{};
        const int visibili[] = {1200, 1400, 3200, 900, 1000, 1100, 700, 1100};
        for (int i = 0; i < 8; ++i)
            a[i] = visibili[i];
        a[26] = 440;
        return a;
    }();
    return w;
}

LineaAcquisto lineaAcquisto(db::Database& db, const db::Recordset& r, const ContestoLinea& c) {
    LineaAcquisto l;
    // Kind and unit are copied before any test, so a row without a movement type hands them back
    // unchanged to the caller.
    l.tipoArticolo = c.tipoInMano;
    l.um = c.um;
    const QString tqua = campo(r, "TQUA");
    if (tqua.isEmpty())
        return l;
    const QString stato = campo(r, "STATO"), tipof = campo(r, "TIPOF");
    const QString etichetta = posting::etichettaRiga(tqua, campo(r, "TIPO"), stato, tipof);
    // Cleared before the article is looked up: with leggeTipo set, a text row or a missing article
    // leaves no kind in hand instead of the previous line's.
    if (c.leggeTipo)
        l.tipoArticolo.clear();
    const QString codice = campo(r, "CODICE");
    db::Recordset art;
    if (!codice.isEmpty()) {
        art = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
        if (art.EOF_()) {
            MsgBox(QStringLiteral("Attenzione : L'articolo codice ") + codice +
                       QStringLiteral(" non è stato trovato in anagrafica articoli.\nImpossibile continuare a "
                                      "caricare la riga di carico."),
                   dialogs::vbOKOnly);
            // mostrata is still false and the cells are empty here; the unit is the one that came
            // in with the context.
            return l;
        }
        if (c.leggeTipo)
            l.tipoArticolo = campo(art, "TART").toUpper();
        l.um = campo(art, "UM", s("NR")).toUpper();
    }
    const bool articolo = !codice.isEmpty();
    l.mostrata = true;
    l.numrig = r[s("NUMRIG")].toInt();
    // Takes the 1-based column of the enum to the 0-based cell: Descrizione, 3, is celle[2].
    const auto k = [&l](int colonna) -> QString& { return l.celle[size_t(colonna - 1)]; };
    const Context& x = ctx();
    k(colonna::Codice) = codice;
    const bool varianti = l.tipoArticolo == QLatin1String("A") || l.tipoArticolo == QLatin1String("E");
    // Kinds A and E show the row's own NUMPER here; other articles show the code from the archive,
    // and a text row shows nothing.
    k(colonna::CodiceCasa) = varianti ? campo(r, "NUMPER") : articolo ? campo(art, "CODICECASA") : QString();
    k(colonna::Descrizione) = campo(r, "DESCRIZ");
    if (articolo && !campo(art, "VOLUME").isEmpty())
        k(colonna::Descrizione) += QLatin1Char('/') + campo(art, "VOLUME");
    // A gift needs both conditions: an "OF" row whose unit is not "SS" keeps the label worked out
    // from its movement type.
    k(colonna::Movimento) = tqua == QLatin1String("OF") && l.um == QLatin1String("SS") ? s("Omaggio") : etichetta;
    k(colonna::Quantita) = numero(r, "QUA", x.FORMATOquantita);
    k(colonna::Prezzo) = numero(r, "PREZZO", x.FORMATOprezzo);
    std::array<Currency, 4> sconti;
    const char* campiSconto[] = {"SCO1", "SCO2", "SCO3", "SCO4"};
    for (int i = 0; i < 4; ++i)
        sconti[i] = r[QLatin1String(campiSconto[i])].cur();
    k(colonna::Sconti) = posting::riassuntoSconti(sconti, campo(r, "SCO1"));
    const db::FieldValue dataop = r[s("DATAOP")];
    if (!dataop.isNull() && dataop.date().isValid()) {
        const db::FieldValue ora = r[s("ORA")];
        // A valid date gives for example "05/03 14:20", or "05/03 " when the hour is Null;
        // otherwise the stored text is shown as it is.
        k(colonna::DataOra) = dataop.date().toString(s("dd/MM")) + QLatin1Char(' ') +
               (ora.isNull() ? QString() : ora.dateTime().toString(s("hh:mm")));
    } else {
        k(colonna::DataOra) = dataop.str();
    }
    for (int i = 0; i < 4; ++i)
        k(colonna::Sconto1 + i) = campo(r, campiSconto[i], s("0"));
    k(colonna::Variazione) = campo(r, "VARIAZ", s("0"));
    k(colonna::Prenotazione) = posting::chiavePrenotazione(stato, tipof);
    // Padded to four digits, so row 7 reads "0007".
    k(colonna::NumeroRiga) = vb::Format(static_cast<double>(l.numrig), s("0000"));
    k(colonna::AltroCodice) = articolo ? campo(art, "ALTROCODICE") : QString();
    k(colonna::Barcode) = articolo ? campo(art, "BC") : QString();
    k(colonna::Colli) = numero(r, "COLLI", x.FORMATOquantita);
    k(colonna::TipoMovimento) = campo(r, "TIPOMOV");
    k(colonna::DataConsegna) = r.hasField(s("DATACONSEGNA")) ? dataBreve(r[s("DATACONSEGNA")].date()) : s("  /  /  ");
    k(colonna::Scadenza) = s("  /  /  ");
    // The due date is looked up by operation and document type, not by row, so the lines of kind S
    // in one document share it. The table test comes first because the query would fail without
    // the table.
    if (l.tipoArticolo == QLatin1String("S") && db.tableExists(s("vlm_scadenze")))
        k(colonna::Scadenza) = dataBreve(db::FieldValue(db.scalar(s("SELECT SCADENZA FROM vlm_scadenze WHERE OPERAZIONE = ? AND "
                                                     "TIPO = ? LIMIT 1"),
                                                   {c.operazione, c.tipoDocumento}))
                              .date());
    k(colonna::Variante) = campo(r, "NUMPER");
    k(colonna::NomeCliente) = campo(r, "NOMECLIENTE");
    k(colonna::Tqua) = tqua;
    k(colonna::CodiceArticolo) = codice;
    k(colonna::TipoArticolo) = l.tipoArticolo;
    if (articolo) {
        const QString memorizzato = campo(r, "CODIVA");
        // The article's code is first brought to the one in force at the operation's date. A row
        // with no stored code just shows that one, with no question and no write. If the row holds
        // "20" and "22" is in force, the user is asked; any answer but Yes keeps "20" in both list
        // and table.
        const QString inVigore = posting::CONTROLLAdataiva(campo(art, "CODIVA"), c.dataOperazione);
        k(colonna::CodiceIva) = memorizzato.isEmpty() ? inVigore : memorizzato;
        if (!memorizzato.isEmpty() && memorizzato != inVigore &&
            MsgBox(QStringLiteral("Attenzione: Incongruenza nel codice iva dell'articolo ") + codice +
                       QStringLiteral("\n\nCodice iva nell'anagrafica articolo: ") + inVigore +
                       QStringLiteral("\nCodice iva memorizzato nel movimento di carico: ") + memorizzato +
                       QStringLiteral("\n\nApplicare il codice iva dell'anagrafica articolo ? "),
                   dialogs::vbYesNo + dialogs::vbInformation) == dialogs::vbYes) {
            // Operation, type and row number together pick out the single row to change; the cell
            // is then set to match what was stored.
            db.execute(QStringLiteral("UPDATE %1 SET CODIVA = ? WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                           .arg(c.righe),
                       {inVigore, r[s("OPERAZIONE")].value(), r[s("TIPO")].value(), l.numrig});
            k(colonna::CodiceIva) = inVigore;
        }
    }
    k(colonna::ProgressivoUsato) = campo(r, "PROGUSATO");
    k(colonna::Conai) = c.conai ? s("S") : s("N");
    const char* prezzi[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    // Prices come from the article, not from the row, and a text row gets "0" in all five so that
    // the columns never read back empty.
    for (int i = 0; i < 5; ++i)
        k(colonna::Listino1 + i) = articolo ? campo(art, prezzi[i], s("0")) : s("0");
    return l;
}

} // namespace velmo::purchases
