/*
 * Builds the texts the sample-copy window lists: teachers, schools, stores, the operation's rows
 * and the query for the bookings list. Entries carry their code at the end after " --(", and the
 * checks on typed teachers and schools take it back out of that form. AGGIUNGErigalista turns one
 * stored row into the cells of a list line, and uses a context passed by the caller that it also
 * updates, so rows must be given to it one after the other with the same context. The archive is
 * only read here.
 */
#include "samples/saggi_liste.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_aperta.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

namespace velmo::samples {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The empty date mask, shown in the delivery and expiry cells when there is no date.
const QString kMascheraData = QStringLiteral("  /  /    ");

QString col(const QString& v, int larghezza) { return util::FORMATTAcolonna(v, larghezza, false); }

// Settles a typed text into a code and the text to show. The form returned by the registry wins
// when there is one. Without it, a text that already has the " --(" form is kept as typed as long
// as a code can be taken from it, and becomes empty otherwise.
Controllo controlla(const char* tipo, const QString& testo) {
    QString kind = QString::fromLatin1(tipo);
    const QString canonica = registries::CONTROLLAcombobox(kind, testo, QString());
    Controllo c;
    QString t = canonica.isEmpty() ? testo : canonica;
    QString copia = t;
    c.codice = util::ESTRAEcodicelista(copia, false);
    if (!canonica.isEmpty()) {
        c.testo = canonica;
    } else if (!testo.contains(s(" --("))) {
        // A code typed alone names the record when it exists; otherwise nothing.
        c.codice.clear();
        c.testo.clear();
    } else {
        c.testo = c.codice.isEmpty() ? QString() : testo;
    }
    return c;
}

// The discounts in short: the first one when it is not 0, then "+" and each further one (they are
// hidden columns of the list).
QString sconti(const db::Recordset& r) {
    // A missing first discount leaves the sign in front: with only SCO2 set the text starts with
    // "+". With no discounts the result is one blank and not an empty text.
    QString t;
    const db::FieldValue s1 = r[s("SCO1")];
    if (!s1.isNull() && !s1.cur().isZero())
        t += posting::testoNumero(s1.cur());
    for (const char* f : {"SCO2", "SCO3", "SCO4"}) {
        const db::FieldValue v = r[QLatin1String(f)];
        if (!v.isNull() && !v.cur().isZero())
            t += QLatin1Char('+') + posting::testoNumero(v.cur());
    }
    return t.isEmpty() ? s(" ") : t;
}

} // namespace

// Lists the teachers by name, each as fixed columns followed by the code.
QStringList CARICA_insegnanti(db::Database& db) {
    QStringList voci;
    db::Recordset rs = db.openRecordset(s("SELECT * FROM vlm_ins ORDER BY CO_NO"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("CODICE")].str();
        // A record without a code could not be found again from its entry, so it is left out.
        if (codice.isEmpty())
            continue;
        // The entry for a new teacher is added with the first usable record, so it heads the list,
        // and an archive without teachers gives an empty list.
        if (voci.isEmpty())
            voci << s("NUOVO INSEGNANTE --(NUOVO INSEGNANTE)");
        QStringList colonne{col(rs[s("CO_NO")].str(), 20)};
        // The five school fields, SCUOLA1 to SCUOLA5, always take their columns, even when empty,
        // to keep the city and the telephone aligned.
        for (int i = 1; i <= 5; ++i)
            colonne << col(rs[QStringLiteral("SCUOLA%1").arg(i)].str(), 7);
        colonne << col(rs[s("CITTA")].str(), 15) << col(rs[s("TELEFONO")].str(), 9);
        voci << colonne.join(QLatin1Char(' ')) + s("  --(") + codice + QLatin1Char(')');
    }
    return voci;
}

QString voceScuola(const QString& istituto, const QString& citta, const QString& codice) {
    QString t = istituto;
    // The town is written only beside a name: "Liceo" and "Roma" give "Liceo     Roma" and then
    // the code, while an empty name gives the code alone.
    if (!istituto.isEmpty())
        t += s("     ") + citta;
    return t + lookup::CODICExlista(codice);
}

// Gives one entry for each code, in the order received. A school gone from the registry still gets
// an entry with its code, so the count matches the codes; the window decides by that count whether
// a choice is needed.
QStringList scuoleInsegnante(db::Database& db, const QStringList& codici) {
    QStringList voci;
    for (const QString& codice : codici) {
        const db::Recordset sc = db.openRecordset(s("SELECT ISTITUTO, CITTA FROM vlm_sc WHERE CODICEISTI = ?"), {codice});
        voci << (sc.EOF_() ? lookup::CODICExlista(codice)
                           : voceScuola(sc[s("ISTITUTO")].str(), sc[s("CITTA")].str(), codice));
    }
    return voci;
}

QStringList CARICAdepositi(db::Database& db) {
    // The refresh entry comes first and is there even when no store exists.
    QStringList voci{s("Aggiorna lista ")};
    db::Recordset rs = db.openRecordset(s("SELECT COD, DES FROM vlm_alt WHERE TIP = 'DE' ORDER BY DES"));
    for (; !rs.EOF_(); rs.MoveNext())
        voci << rs[s("DES")].str() + lookup::CODICExlista(rs[s("COD")].str());
    return voci;
}

Controllo CONTROLLAinsegnante(const QString& testo) { return controlla("INSEGN", testo); }
Controllo CONTROLLAscuola(const QString& testo) { return controlla("SCUOLA", testo); }

// Returns nothing for a row without TQUA, before the context is touched. Otherwise it settles the
// label, reads the article and then fills the cells; the article must come before the cells
// because its kind decides several of them.
std::optional<LineaSaggio> AGGIUNGErigalista(db::Database& db, const db::Recordset& r, ContestoLinea& c) {
    const QString tqua = r[s("TQUA")].str();
    if (tqua.isEmpty())
        return std::nullopt;
    const QString tipo = r[s("TIPO")].str();
    const QString codice = r[s("CODICE")].str();
    const QString stato = r[s("STATO")].str();
    const QString tipof = r[s("TIPOF")].str();
    QString etichetta = posting::VEDETIPOoperazione(tqua, tipo);
    const QString maiuscola = etichetta.toUpper();
    // A booking's label is refined by its state: "*" gives "Pre.-Busta", and an empty state with
    // TIPOF F4 or F5 names the key. Any other state keeps the general label.
    if (maiuscola == QLatin1String("PRENOTAZ.") || maiuscola == QLatin1String("PRENOTAZIONE")) {
        if (!r[s("STATO")].isNull() && stato == QLatin1String("*"))
            etichetta = s("Pre.-Busta");
        else if (stato.isEmpty() && tipof.toUpper() == QLatin1String("F4"))
            etichetta = s("Prenot. (F4)");
        else if (stato.isEmpty() && tipof.toUpper() == QLatin1String("F5"))
            etichetta = s("Prenot. (F5)");
    }
    // Without this a row with no article, or with one missing from the registry, would take the
    // kind of the row before. When composto is set the kind given by the caller stands for the
    // whole row.
    if (!c.composto)
        c.TIPOarticolo.clear();
    QString casa, volume, altro, barcode, codiva;
    const bool articolo = !codice.isEmpty();
    if (articolo) {
        const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
        if (!a.EOF_()) {
            if (!c.composto)
                c.TIPOarticolo = a[s("TART")].str().toUpper();
            c.Txtum = a[s("UM")].isNull() ? s("NR") : a[s("UM")].str().toUpper();
            casa = a[s("CODICECASA")].str();
            volume = a[s("VOLUME")].str();
            altro = a[s("ALTROCODICE")].str();
            barcode = a[s("BC")].str();
            codiva = a[s("CODIVA")].str();
        }
    }
    // Placed after the article is read, because the unit may come from it; this label replaces
    // whichever was chosen above.
    if ((tqua == QLatin1String("OF") || tqua == QLatin1String("OC")) && c.Txtum.toUpper() == QLatin1String("SS"))
        etichetta = s("Omaggio");

    LineaSaggio l;
    l.tag = r[s("NUMRIG")].toInt();
    auto& x = l.celle;
    // A company without its own formats gets whole quantities and prices with two decimals.
    const QString formatoQ = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    const QString formatoP = ctx().FORMATOprezzo.isEmpty() ? s("0.00") : ctx().FORMATOprezzo;
    const QString variante = r[s("NUMPER")].str();
    x[colonna::Codice] = codice;
    // For kinds A and E this column shows the row's variant instead of the house code; a row
    // without an article stays empty.
    x[colonna::CodiceCasa] = (c.TIPOarticolo == QLatin1String("A") || c.TIPOarticolo == QLatin1String("E")) ? variante
           : articolo                                                                     ? casa
                                                                                          : QString();
    // An article's volume follows the description after a slash: "Storia" with volume "2" becomes
    // "Storia/2".
    x[colonna::Descrizione] = r[s("DESCRIZ")].str() + (articolo && !volume.isEmpty() ? s("/") + volume : QString());
    x[colonna::TipoOperazione] = etichetta;
    x[colonna::Quantita] = vb::Format(r[s("QUA")].cur(), formatoQ);
    x[colonna::Prezzo] = vb::Format(r[s("PREZZO")].cur(), formatoP);
    x[colonna::Sconti] = sconti(r);
    const QDate data = r[s("DATAOP")].date();
    // Without a valid date the cell is not written at all. With a date but no time, the day and
    // month are followed by a blank.
    if (data.isValid()) {
        const QTime ora = r[s("ORA")].isNull() ? QTime() : r[s("ORA")].dateTime().time();
        x[colonna::DataOra] = vb::Format(data, s("DD/MM")) + QLatin1Char(' ') + (ora.isValid() ? ora.toString(s("hh:mm")) : QString());
    }
    // Fills four cells counted from Sconto1, so the discount columns must stay next to each other
    // and in order.
    for (int i = 0; i < 4; ++i)
        x[colonna::Sconto1 + i] = posting::testoNumero(r[QStringLiteral("SCO%1").arg(i + 1)].cur());
    x[colonna::Variazione] = posting::testoNumero(r[s("VARIAZ")].cur());
    // The mark needs just a state other than "*", whereas the label above asks for an empty one.
    x[colonna::MarcaPrenotazione] = ((tipof == QLatin1String("F4") || tipof == QLatin1String("F5")) && stato.trimmed() != QLatin1String("*"))
                ? s("(") + tipof + s(")")
                : QString();
    // Padded to four digits, 12 becoming "0012", so that up to 9999 the text sorts like the
    // number. The tag keeps the plain number.
    x[colonna::NumeroRiga] = QStringLiteral("%1").arg(l.tag, 4, 10, QLatin1Char('0'));
    x[colonna::AltroCodice] = articolo ? altro : QString();
    x[colonna::Barcode] = articolo ? barcode : QString();
    x[colonna::Colli] = vb::Format(r[s("COLLI")].cur(), formatoQ);
    x[colonna::TipoMovimento] = r[s("TMOV")].str();
    // The field is looked for before it is read, since a row's recordset may come without it.
    x[colonna::DataConsegna] = !r.hasField(s("DATACONSEGNA")) || r[s("DATACONSEGNA")].isNull() ? kMascheraData
                                                                            : vb::dateText(r[s("DATACONSEGNA")].date());
    x[colonna::Scadenza] = kMascheraData;
    // The expiry is looked up by operation and type, for articles of kind S, and the table is
    // tested first because an archive may not have it.
    if (c.TIPOarticolo == QLatin1String("S") && db.tableExists(s("vlm_scadenze"))) {
        try {
            const db::Recordset sc = db.openRecordset(
                s("SELECT SCADENZA FROM vlm_scadenze WHERE OPERAZIONE = ? AND TIPO = ? LIMIT 1"), {c.operazione, c.TI_PO});
            if (!sc.EOF_() && !sc[s("SCADENZA")].isNull())
                x[colonna::Scadenza] = sc[s("SCADENZA")].str();
        } catch (const JetError&) {
            // An archive whose expiry table keeps no dates: the empty mask.
        }
    }
    x[colonna::Variante] = variante;
    x[colonna::NomeCliente] = r[s("NOMECLIENTE")].str();
    x[colonna::Tqua] = tqua;
    x[colonna::CodiceArticolo] = codice;
    // The kind is the registry's own in upper case: "D" stays "D" here, while CARICAarticolo
    // blanks it.
    x[colonna::TipoArticolo] = c.TIPOarticolo;
    x[colonna::CodiceIva] = articolo ? codiva : QString();
    x[colonna::ProgressivoUsato] = r[s("PROGUSATO")].str();
    x[colonna::Conai] = c.conai ? s("S") : s("N");
    return l;
}

// Describes the bookings list for the shared list window; no query is run here.
articles::RichiestaLista listaPrenotazioni() {
    articles::RichiestaLista r;
    r.NOMEFORM = s("CONS-SAGGI");
    r.intestazioni = s("Insegnante|Scuola|Codicecasa|Descrizione|Data|Q.tà|Stato");
    // One width for each of the eleven fields. The last four have width 0 and no heading: they
    // carry the operation, type, row number and article code along with the line.
    r.larghezze = {30, 7, 15, 35, 10, 5, 8, 0, 0, 0, 0};
    r.campi = s("VLM_01T.NOME|vlm_01t.scuola|Vlm_01c.numper|vlm_01c.descriz|vlm_01c.dataP|VLM_01C.QUA|VLM_01C.STATO|"
                "vlm_01t.operazione|vlm_01c.tipo|vlm_01c.numrig|VLM_01c.codice");
    r.campoRitorno = s("operazione");
    r.titolo = s("Lista prenotazioni saggi");
    // The select list is built from r.campi, which must therefore be set first. The left join
    // starts from the rows, so a booking whose header is missing still appears, with no name or
    // school.
    r.sql = s(" select ") + articles::elencoSelect(r.campi) +
            s(" FROM VLM_01C LEFT JOIN VLM_01T ON (VLM_01C.TIPO = VLM_01T.TIPO) AND (VLM_01C.OPERAZIONE = "
              "VLM_01T.OPERAZIONE) WHERE VLM_01C.TQUA = 'SP' ORDER BY VLM_01C.DATAP");
    return r;
}

} // namespace velmo::samples
