/*
 * Reads, saves and deletes the adoptions of a class, and builds the article search used to pick
 * titles. An adoption row in vlm_rad holds one section per column, S1 to S19; reading joins them
 * into one text and saving splits that text again, so both sides must keep the same order. Saving
 * also updates the article itself in the same transaction. The search only prepares SQL,
 * parameters and column layout and runs nothing.
 */
#include "adoptions/elenchi.h"

#include "platform/vb.h"

namespace velmo::adoptions {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// For the prefix "r" this gives r.S1,r.S2 and so on to r.S19.
QString colonneSezioni(const QString& tabella) {
    QStringList c;
    for (int i = 1; i <= 19; ++i)
        c << tabella + s(".S%1").arg(i);
    return c.join(QLatin1Char(','));
}

} // namespace

// The order is that of the twelve list columns; the last is empty.
QStringList RigaElenco::colonne() const {
    return {codice, codicecasa, descriz, volume, sezioni, npc, priorita, materia, prezzo, produttore, autore, QString()};
}

// The recordset must carry columns named S1 to S19. Empty ones leave no gap: "A" in S1 and "C" in
// S3 read as "AC".
QString sezioniRiga(const db::Recordset& rs) {
    QString t;
    for (int i = 1; i <= 19; ++i)
        t += rs[s("S%1").arg(i)].str();
    return t;
}

Elenco CARICAelenco(db::Database& db, const QString& scuola, const QString& classe) {
    Elenco e;
    // Returning here leaves adozioni as it was built. Past this point it is true even if no row
    // follows, as when the adopted codes have no article.
    if (!db.scalar(s("SELECT 1 FROM vlm_rad WHERE scuola = ? AND classe = ? LIMIT 1"), {scuola, classe}).isValid())
        return e;
    e.adozioni = true;
    // The list reads a flag left empty as "N", and stores it so (a write only when one is).
    const QString vuoto = s("(%1 IS NULL OR %1 = '')");
    // The OR chain is put in brackets where it is used; without them AND would bind first and rows
    // of other classes would match.
    const QString qualcuno = vuoto.arg(s("NUOVAADO")) + s(" OR ") + vuoto.arg(s("INPOSSESSO")) + s(" OR ") + vuoto.arg(s("CONSIGLIAT"));
    if (db.scalar(s("SELECT 1 FROM vlm_rad WHERE scuola = ? AND classe = ? AND (") + qualcuno + s(") LIMIT 1"), {scuola, classe})
            .isValid()) {
        db::Transaction t(db);
        // Each flag has its own update, so a flag already set beside an empty one is kept.
        for (const char* campo : {"NUOVAADO", "INPOSSESSO", "CONSIGLIAT"})
            db.execute(s("UPDATE vlm_rad SET %1 = 'N' WHERE scuola = ? AND classe = ? AND ").arg(QLatin1String(campo)) +
                           vuoto.arg(QLatin1String(campo)),
                       {scuola, classe});
        t.commit();
    }
    // Subject and publisher are joined with LEFT JOIN, so a title without them stays in the list;
    // an adoption whose article is gone does not.
    db::Recordset rs = db.openRecordset(
        s("SELECT a.CODICE AS CODICE, a.CODICECASA AS CODICECASA, a.DESCRIZ AS DESCRIZ, a.VOLUME AS VOLUME, %1, "
          "r.NUOVAADO AS NUOVAADO, r.INPOSSESSO AS INPOSSESSO, r.CONSIGLIAT AS CONSIGLIAT, r.PRIORITA AS PRIORITA, "
          "a.PREZZO AS PREZZO, a.AUTORE AS AUTORE, m.COD AS MATCOD, m.DES AS MATDES, p.CODICE AS PROCOD, "
          "p.DESCRIZ AS PRODES "
          "FROM vlm_rad r INNER JOIN vlm_art a ON r.CODICELIB = a.CODICE "
          "LEFT JOIN vlm_alt m ON m.TIP = 'MA' AND m.COD = a.CODMAT AND IFNULL(a.CODMAT, '') <> '' "
          "LEFT JOIN vlm_pro p ON p.CODICE = a.CODICEPRO AND IFNULL(a.CODICEPRO, '') <> '' "
          "WHERE r.scuola = ? AND r.classe = ? ORDER BY r.PRIORITA, a.DESCRIZ")
            .arg(colonneSezioni(s("r"))),
        {scuola, classe});
    for (; !rs.EOF_(); rs.MoveNext()) {
        // Counted before the blank codes are skipped, so it can exceed the number of rows in
        // righe.
        ++e.numeroRighe;
        RigaElenco r;
        r.codice = rs[s("CODICE")].str();
        if (r.codice.trimmed().isEmpty())
            continue;
        r.codicecasa = rs[s("CODICECASA")].str();
        r.descriz = rs[s("DESCRIZ")].str();
        r.volume = rs[s("VOLUME")].str();
        r.sezioni = sezioniRiga(rs);
        // No section at all means the whole class, shown as "TUTTE".
        if (r.sezioni.isEmpty())
            r.sezioni = s("TUTTE");
        // The three flags become one text in a fixed order: N, S, N gives "NSN".
        r.npc = (rs[s("NUOVAADO")].str() + rs[s("INPOSSESSO")].str() + rs[s("CONSIGLIAT")].str()).toUpper();
        r.priorita = rs[s("PRIORITA")].str().toUpper();
        // A Null code means the join found no subject, and the text stays empty; otherwise it
        // reads like "Storia --(ST)".
        if (!rs[s("MATCOD")].isNull())
            r.materia = rs[s("MATDES")].str() + s(" --(") + rs[s("MATCOD")].str() + s(")");
        r.prezzo = rs[s("PREZZO")].isNull() ? s("0") : vb::Format(rs[s("PREZZO")].cur(), QString());
        if (!rs[s("PROCOD")].isNull())
            r.produttore = rs[s("PRODES")].str() + s(" --(") + rs[s("PROCOD")].str() + s(")");
        r.autore = rs[s("AUTORE")].str();
        e.righe.push_back(std::move(r));
    }
    return e;
}

// Unlike CARICAelenco this writes nothing, so it also works on an archive opened read-only; a Null
// flag is turned into "N" only in the text returned.
std::vector<QStringList> adozioniPrecedenti(db::Database& db, const QString& scuola, const QString& classe) {
    std::vector<QStringList> out;
    db::Recordset rs = db.openRecordset(
        s("SELECT a.CODICE AS CODICE, a.CODICECASA AS CODICECASA, a.DESCRIZ AS DESCRIZ, a.VOLUME AS VOLUME, %1, "
          "r.NUOVAADO AS NUOVAADO, r.INPOSSESSO AS INPOSSESSO, r.CONSIGLIAT AS CONSIGLIAT, r.PRIORITA AS PRIORITA "
          "FROM vlm_rad r INNER JOIN vlm_art a ON r.CODICELIB = a.CODICE WHERE r.scuola = ? AND r.classe = ? "
          "ORDER BY r.PRIORITA")
            .arg(colonneSezioni(s("r"))),
        {scuola, classe});
    auto flag = [&rs](const char* c) {
        const db::FieldValue v = rs[QLatin1String(c)];
        return v.isNull() ? s("N") : v.str();
    };
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("CODICE")].str();
        if (codice.trimmed().isEmpty())
            continue;
        QString sezioni = sezioniRiga(rs);
        if (sezioni.isEmpty())
            sezioni = s("TUTTE");
        // Eight texts per title, the last one empty.
        out.push_back({codice, rs[s("CODICECASA")].str(), rs[s("DESCRIZ")].str(), rs[s("VOLUME")].str(), sezioni,
                       flag("NUOVAADO") + flag("INPOSSESSO") + flag("CONSIGLIAT"), rs[s("PRIORITA")].str(), QString()});
    }
    return out;
}

int totaleSezioni(const QString& sezioni) {
    // "TUTTE" names no single sections, so its total is 0 and not the five its letters would give.
    if (sezioni.toUpper() == QLatin1String("TUTTE"))
        return 0;
    int n = 0;
    // A digit adds its value and any other character adds one: "AB3" gives 1 + 1 + 3 = 5. Only the
    // ASCII digits count as numbers.
    for (const QChar c : sezioni)
        n += c.isDigit() && c.unicode() < 128 ? c.digitValue() : 1;
    return n;
}

EsitoSalvataggio SALVAadozione(db::Database& db, const Salvataggio& v) {
    db::Transaction t(db);
    db::Recordset art = db.openRecordset(s("SELECT * FROM vlm_art WHERE codice = ? LIMIT 1"), {v.codice});
    // A missing article ends the save before anything is written, so no adoption is created for an
    // unknown code.
    if (art.EOF_())
        return EsitoSalvataggio::ArticoloMancante;
    bool cambiato = false;
    bool scrive = false;
    // An unset value leaves its column alone. A set one is always written, but counts as a change
    // only if the old value was not Null and differs beyond upper and lower case: "storia" to
    // "Storia" is stored without touching UMOD.
    auto campo = [&](const char* nome, const std::optional<QString>& nuovo) {
        if (!nuovo)
            return;
        const db::FieldValue vecchio = art[QLatin1String(nome)];
        if (!vecchio.isNull() && vecchio.str().toUpper() != nuovo->toUpper())
            cambiato = true;
        // The record is put into edit mode once, before the first field is set, whichever field
        // that is.
        if (!scrive)
            art.Edit();
        scrive = true;
        art.set(QLatin1String(nome), *nuovo);
    };
    campo("codicecasa", v.codicecasa);
    campo("descriz", v.descriz);
    campo("volume", v.volume);
    campo("autore", v.autore);
    // A price text that is not numeric is passed over and the stored price stays.
    if (v.prezzo && vb::IsNumeric(*v.prezzo)) {
        const vb::Currency prezzo = vb::Currency::parse(*v.prezzo);
        // A price that was never stored counts as changed once one is typed.
        if (art[s("prezzo")].isNull() || art[s("prezzo")].cur() != prezzo)
            cambiato = true;
        if (!scrive)
            art.Edit();
        scrive = true;
        art.set(s("prezzo"), prezzo.toVariant());
    }
    // A change is flagged only on paths that also open the edit, so the record is already in edit
    // mode here.
    if (cambiato)
        art.set(s("UMOD"), v.dataLavoro);
    if (scrive)
        art.Update();

    db::Recordset rad = db.openRecordset(s("SELECT * FROM vlm_rad WHERE scuola = ? AND classe = ? AND codicelib = ? LIMIT 1"),
                                         {v.scuola, v.classe, v.codice});
    // Only a new row gets the date of adoption; saving again keeps the first one.
    if (rad.EOF_()) {
        rad.AddNew();
        rad.set(s("ADOTTATODAL"), v.dataLavoro);
        rad.set(s("codicelib"), v.codice);
        rad.set(s("scuola"), v.scuola);
    } else {
        rad.Edit();
    }
    // Past the end of the text mid() gives an empty string, which clears the columns of removed
    // sections: "ABC" fills S1 to S3 and empties S4 to S19. "TUTTE" is split the same way, one
    // letter per column, and reads back whole.
    for (int i = 1; i <= 19; ++i)
        rad.set(s("S%1").arg(i), v.sezioni.mid(i - 1, 1).toUpper());
    rad.set(s("classe"), v.classe);
    rad.set(s("INPOSSESSO"), v.inpossesso);
    rad.set(s("CONSIGLIAT"), v.consigliat);
    rad.set(s("NUOVAADO"), v.nuovaado);
    rad.set(s("PRIORITA"), v.priorita);
    // The total follows the sections whichever key saved them; a total typed by hand stays.
    int totale = totaleSezioni(v.sezioni);
    bool ok = false;
    const int digitato = v.totaleDigitato.trimmed().toInt(&ok);
    // With sections "ABC" a typed 5 stores 5, while a blank, a 0 or a text that is no number
    // stores the computed 3. For "TUTTE" the typed total is ignored.
    if (ok && digitato != 0 && v.sezioni.toUpper() != QLatin1String("TUTTE"))
        totale = digitato;
    rad.set(s("TOTSEZ"), totale);
    rad.Update();
    // Article and adoption are committed together.
    t.commit();
    return EsitoSalvataggio::Salvato;
}

// The pupil counts of the class go in the same transaction, so none remain without their
// adoptions; the number returned counts adoption rows only.
int ELIMINAelenco(db::Database& db, const QString& scuola, const QString& classe) {
    db::Transaction t(db);
    const int n = db.execute(s("DELETE FROM vlm_rad WHERE scuola = ? AND classe = ?"), {scuola, classe});
    db.execute(s("DELETE FROM vlm_alu WHERE SCUOLA = ? AND CLASSE = ?"), {scuola, classe});
    t.commit();
    return n;
}

RicercaArticoli ricercaArticoli(const QString& criterio, const QString& valore, bool datiLibro) {
    RicercaArticoli r;
    const QString c = criterio.toUpper();
    // Any criterion not named below, F10 included, searches the description.
    QString colonna = s("DESCRIZ");
    QString ordine = s("DESCRIZ, VOLUME");
    // When set, the search lists everything from the value onwards instead of only what begins
    // with it; F8 and F10 do so.
    bool dopo = false;
    if (c == QLatin1String("F1"))
        colonna = s("CODICEPRO");
    else if (c == QLatin1String("F3"))
        colonna = s("AUTORE");
    else if (c == QLatin1String("F6")) {
        colonna = s("CODICECASA");
        ordine = s("CODICECASA, DESCRIZ, VOLUME");
    } else if (c == QLatin1String("F7"))
        colonna = s("CODICEFO");
    else if (c == QLatin1String("F8")) {
        colonna = s("ARGOME");
        dopo = true;
    } else if (c == QLatin1String("F10"))
        dopo = true;
    // F8 has its own columns whatever datiLibro says. In each layout fields, headings and widths
    // run in parallel, so a column added to one must be added to all three.
    if (c == QLatin1String("F8")) {
        r.campi = s(" codice|codicecasa|codicepro|descriz|argome|prezzo|GIACENZA");
        r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Utilizzato per|Prezzo|Giacenza");
        r.larghezze = {10, 15, 5, 40, 40, 7, 7};
        r.tipiColonne = false;
    } else if (datiLibro) {
        r.campi = s("Codice|codicecasa|codicepro|descriz|volume|AUTORE|PREZZO|GIACENZA");
        r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Vol|Autore|Prezzo|Giacenza");
        r.larghezze = {10, 13, 5, 30, 4, 15, 10, 8};
    } else {
        r.campi = s("Codice|codicecasa|codicepro|descriz|PREZZO|GIACENZA");
        r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Prezzo|Giac.");
        r.larghezze = {10, 13, 5, 50, 7, 7};
    }
    QStringList colonne;
    // The names are trimmed because a field list may begin with a blank, as the one for F8 does.
    for (const QString& n : r.campi.split(QLatin1Char('|')))
        colonne << n.trimmed();
    // The first n characters of the column against the value, n being its length without the
    // outer blanks; the collation compares without case, a Null column never matches.
    // A producer or supplier chosen from its list is matched exactly: its code may begin
    // another's.
    if (c == QLatin1String("F1") || c == QLatin1String("F7")) {
        r.sql = s("SELECT %1 FROM vlm_art WHERE %2 = ? ORDER BY %3").arg(colonne.join(QLatin1Char(',')), colonna, ordine);
        r.parametri = {valore};
        return r;
    }
    // The blanks around a typed value are no part of what is looked for.
    const QString cercato = valore.trimmed();
    // The value "sto" gives n = 3 and finds "Storia". With an empty value n is 0, both sides are
    // empty and every row whose column is not Null matches.
    const int n = int(cercato.size());
    r.sql = s("SELECT %1 FROM vlm_art WHERE %2 IS NOT NULL AND SUBSTR(%2, 1, ?) %3 ? COLLATE JETNOCASE ORDER BY %4")
                .arg(colonne.join(QLatin1Char(',')), colonna, dopo ? s(">=") : s("="), ordine);
    // The length comes first because its question mark, inside SUBSTR, precedes that of the value.
    r.parametri = {n, cercato};
    return r;
}

} // namespace velmo::adoptions
