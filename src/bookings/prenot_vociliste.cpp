/*
 * Builds the entries of two adoption lists, new and used books, for a school and class. Both walk
 * the class's adoptions in priority order, then drop titles by pupil section, by repetition and by
 * what the operation already sold, before prices, stock and order figures become text columns. The
 * column order is fixed, since entries are also searched by position. The adoption total runs
 * along as titles are added, so each entry shows the sum up to itself, and the used list can go on
 * to the class below.
 */
#include "bookings/prenot_vociliste.h"

#include "bookings/somme_ordini.h"

#include "articles/contabili.h"
#include "lookup/sezioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/vendita_aperta.h"

#include <QApplication>

namespace velmo::bookings {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }
QString txt(const db::Recordset& r, const char* n) { return r[QLatin1String(n)].str(); }
// Null becomes 0, as happens to the stock columns of a title without a stock row.
Currency cur(const db::Recordset& r, const char* n) {
    const db::FieldValue v = r[QLatin1String(n)];
    return v.isNull() ? Currency() : v.cur();
}
QString quantita(Currency c) {
    const QString f = ctx().FORMATOquantita;
    return vb::Format(c, f.isEmpty() ? s("0") : f);
}

// One row per adoption and stock row, in the order of the list; codes only as parameters.
db::Recordset adozioni(db::Database& db, const QString& scuola, const QString& classe) {
    // Both joins are outer, so an adopted code without an article still comes back, with a null
    // `codice` that the lists test for. Priorities sort as numbers first, so 9 comes before 10,
    // and as text only among equal numbers. A title with several stock rows appears once per row.
    return db.openRecordset(
        s("SELECT r.CODICELIB, r.ADOTTATODAL, a.CODICE AS codice, a.CODICECASA, a.DESCRIZ, a.VOLUME, a.CODICEPRO, "
          "a.CODMAT, a.GIACENZA AS giacenza, a.PREZZO, a.PREZZOU, a.CODICEFO, a.CODIVA, a.BC, a.UMOD, "
          "s.PRENOTATO AS prenotato, s.GIACENZAU FROM vlm_rad r LEFT JOIN vlm_art a ON a.CODICE = r.CODICELIB "
          "LEFT JOIN vlm_01s s ON s.CODICE = r.CODICELIB WHERE r.scuola = ? AND r.classe = ? "
          "ORDER BY CAST(r.PRIORITA AS INTEGER), r.PRIORITA"),
        {scuola, classe});
}

struct Sezioni {
    QString sezioni, npc;
    bool obbligatorio = true; // neither recommended only nor owned
};

// Splits the marked text. For "AB-_1S-_2--_3N" the sections are AB and `npc` is "NS-", as the
// flags are joined in the order 3, 1, 2; the S in second place makes the title not obligatory.
// Without a "-_1" marker the whole text counts as sections.
Sezioni sezioniDi(const QString& scuola, const QString& classe, const QString& codice) {
    QString modo;
    const QString t = lookup::LEGGEsezioni(scuola, classe, codice, modo).toUpper();
    auto flag = [&t](const char* marca) {
        const int p = t.indexOf(QLatin1String(marca));
        const QString c = p < 0 ? QString() : t.mid(p + 3, 1);
        return c.isEmpty() || c == QLatin1String("-") ? s("-") : c;
    };
    Sezioni r;
    r.sezioni = t.section(s("-_1"), 0, 0);
    r.npc = flag("-_3") + flag("-_1") + flag("-_2");
    // A flag slot holding the next marker reads as "-" too.
    r.obbligatorio = r.npc.at(1) != QLatin1Char('S') && r.npc.at(2) != QLatin1Char('S');
    return r;
}

// A title is dropped only when both sides name a section and they don't match. The match is by
// substring: pupil B fits "ABC", pupil D doesn't.
bool sezioneVoluta(const QString& sezionePupillo, const QString& sezioni) {
    const QString mia = sezionePupillo.trimmed().toUpper();
    return mia.isEmpty() || sezioni.isEmpty() || sezioni == QLatin1String("TUTTE") || sezioni.contains(mia);
}

// The held row of a title among the operation's rows; false when a row sold or gave it and no
// held row came after.
bool tenuta(const QList<RigaTenuta>& righe, const QString& codice, const RigaTenuta*& presa) {
    // Stays true with `presa` null when no row has the title, so a title not yet in the operation
    // is listed. A sold row only clears the flag and the search goes on: VU followed by VP still
    // returns the VP row. The pointer refers into `righe`, which must outlive its use.
    bool voluta = true;
    presa = nullptr;
    for (const RigaTenuta& r : righe) {
        if (r.codice.compare(codice, Qt::CaseInsensitive) != 0)
            continue;
        const QString t = r.tqua.toUpper();
        if (t == QLatin1String("VP") || t == QLatin1String("AU") || t == QLatin1String("DU") || t == QLatin1String("PU") ||
            t == QLatin1String("RE")) {
            presa = &r;
            return true;
        }
        voluta = false;
    }
    return voluta;
}

QString descrizione(const db::Recordset& r) {
    const QString d = txt(r, "DESCRIZ"), vol = txt(r, "VOLUME");
    return vol.isEmpty() ? d.left(29) : d.left(25) + s("  /") + vol.left(3);
}

QString materia(db::Database& db, const QString& codice) {
    if (codice.isEmpty())
        return {};
    const QVariant d = db.scalar(s("SELECT DES FROM vlm_alt WHERE TIP = 'MA' AND COD = ?"), {codice});
    return d.isValid() && !d.isNull() ? d.toString().left(10) : codice;
}

QString intero(Currency c) { return vb::Format(c, s("0")); }
// A null or invalid date gives "", which the lists use to leave the whole label out.
QString data(const db::Recordset& r, const char* n) {
    const db::FieldValue v = r[QLatin1String(n)];
    return v.isNull() || !v.date().isValid() ? QString() : v.date().toString(s("dd/MM/yy"));
}

void mancante(const ParametriListe& p, const QString& codice) {
    MsgBox(s("Attenzione : Il codice ") + codice + s(" risulta adottato (") + p.scuolaTesto + QLatin1Char(' ') + p.classe +
               s("), ma il record in anagrafica articoli non esiste."),
           dialogs::vbOKOnly);
    QApplication::processEvents();
}

// The rows of one class that become entries, each once (the first stock row of a title).
template <typename F>
void perTitolo(db::Database& db, const QString& scuola, const QString& classe, F&& f) {
    // Only the title just before is compared, which catches stock rows that follow one another. A
    // title that turns up again further down gets through, and the callers look for it among their
    // own entries.
    db::Recordset rs = adozioni(db, scuola, classe);
    QString ultimo;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = txt(rs, "CODICELIB");
        if (codice.isEmpty() || codice.compare(ultimo, Qt::CaseInsensitive) == 0)
            continue;
        ultimo = codice;
        f(rs, codice);
    }
}

} // namespace

QString codiceScuola(const QString& campo) {
    // The last marker counts, so an earlier " --(" in the name does no harm: "Liceo --(ab12)"
    // gives AB12. Without a closing bracket the rest of the text is used.
    const int p = campo.lastIndexOf(s(" --("));
    if (p < 0)
        return {};
    QString c = campo.mid(p + 4);
    const int f = c.indexOf(QLatin1Char(')'));
    return (f >= 0 ? c.left(f) : c).trimmed().toUpper();
}

QList<VoceLista> VOCIadozioni(db::Database& db, const ParametriListe& p, const QList<RigaTenuta>& righe) {
    QList<VoceLista> voci;
    Currency totale;
    if (p.scuola.isEmpty() || p.classe.isEmpty())
        return voci;
    perTitolo(db, p.scuola, p.classe, [&](const db::Recordset& rs, const QString& codice) {
        const Sezioni sz = sezioniDi(p.scuola, p.classe, codice);
        if (!sezioneVoluta(p.sezione, sz.sezioni))
            return;
        // Column 13 holds the article code. `chiave` can't serve here, because it's the CODICECASA
        // when there is one.
        for (const VoceLista& v : voci)
            if (v.colonne.at(13).compare(codice, Qt::CaseInsensitive) == 0)
                return;
        const RigaTenuta* t = nullptr;
        if (!tenuta(righe, codice, t))
            return;
        // Checked after the filters, so the message comes up only for a title that would have been
        // listed.
        if (rs[s("codice")].isNull()) {
            mancante(p, codice);
            return;
        }
        const Currency prezzoArt = cur(rs, "PREZZO");
        // Only obligatory titles count. With two of them at 20.00 and 15.00, the first entry shows
        // 20.00 and the second 35.00.
        if (sz.obbligatorio)
            totale += prezzoArt;
        const Currency giacenza = cur(rs, "giacenza");
        QString colGiacenza = quantita(giacenza);
        if (p.TIPOvista == QLatin1String("1")) {
            // With 12 in stock and `b` at 5 the column reads "012   005   007"; the last figure is
            // the difference.
            const Currency b = CALCOLAbusta(db, codice);
            colGiacenza = vb::Format(giacenza, s("000")) + s("   ") + vb::Format(b, s("000")) + s("   ") +
                          vb::Format(giacenza - b, s("000"));
        }
        const TotaliOrdine o = totaliOrdine(db, codice, p.ORDINIsuggerimentoF8);
        const Currency prezzoTenuta = t ? posting::numero(t->prezzo) : Currency();
        const Currency disponibile = articles::CALCOLAdisponibilita(rs);
        const QString casa = txt(rs, "CODICECASA").isEmpty() ? txt(rs, "codice") : txt(rs, "CODICECASA");
        VoceLista v;
        v.chiave = casa;
        v.colonne = QStringList{
            casa,
            descrizione(rs),
            txt(rs, "CODICEPRO"),
            materia(db, txt(rs, "CODMAT")),
            sz.npc,
            colGiacenza,
            intero(cur(rs, "prenotato")),
            intero(o.primo),
            vb::Format(prezzoTenuta.isZero() ? prezzoArt : prezzoTenuta, s("0.00")),
            t ? t->etichetta : QString(),
            t ? QString::number(t->numrig) : s("0"),
            t ? intero(posting::numero(t->quantita)) : s("0"),
            txt(rs, "CODICEFO").isEmpty() ? s("GEN") : txt(rs, "CODICEFO"),
            txt(rs, "codice"),
            txt(rs, "CODIVA"),
            posting::testoNumero(prezzoArt),
            vb::Format(o.secondo, s("0.00")),
            txt(rs, "BC"),
            vb::Format(disponibile, s("0.00")),
            vb::Format(giacenza, s("0.00")),
        };
        v.info = s(" Cod.int: ") + codice + s(" ;Tot.Adoz. ") + vb::Format(totale, s("0.00")) + s(" ;Sezioni: ") +
                 (sz.sezioni.isEmpty() ? s("TUTTE") : sz.sezioni) + s(" ;Giac.usato ") + quantita(cur(rs, "GIACENZAU")) +
                 s(" - Prezzo usato ") + quantita(cur(rs, "PREZZOU")) + QString(8, QLatin1Char(' ')) + s(" ;Dispon. ") +
                 quantita(disponibile) + QString(8, QLatin1Char(' '));
        if (!data(rs, "UMOD").isEmpty())
            v.info += s(" ;Ultima mod ") + data(rs, "UMOD");
        if (!data(rs, "ADOTTATODAL").isEmpty())
            v.info += s(" ;Adott.dal ") + data(rs, "ADOTTATODAL");
        voci << v;
    });
    return voci;
}

QList<VoceLista> VOCIusato(db::Database& db, const ParametriListe& p, const QList<RigaTenuta>& righe,
                           int& codiciAnnoPrecedente) {
    QList<VoceLista> voci;
    codiciAnnoPrecedente = 0;
    Currency totale;
    // Separators are padded to 18 columns, as many as a title entry of this list has, so reading
    // by position works on both.
    auto separatore = [&voci](const QString& chiave, const QString& titolo) {
        VoceLista v;
        v.separatore = true;
        v.chiave = chiave;
        v.colonne = QStringList{s("****"), titolo, chiave.isEmpty() ? QString() : s("****")};
        while (v.colonne.size() < 18)
            v.colonne << QString();
        voci << v;
    };
    auto esamina = [&](const QString& classe, bool precedente) {
        // The inner function keeps its own copies of `classe` and `precedente`, because the outer
        // call has ended by the time `perTitolo` runs it.
        return [&, classe, precedente](const db::Recordset& rs, const QString& codice) {
            // Counted before the filters, so titles left out of the list are included.
            if (precedente)
                ++codiciAnnoPrecedente;
            const Sezioni sz = sezioniDi(p.scuola, classe, codice);
            const QString sezioni = p.sezione.trimmed().isEmpty() ? QString() : sz.sezioni;
            if (!sezioneVoluta(p.sezione, sezioni))
                return;
            // `chiave` is the article code here. As the current year is read first, a title
            // adopted in both years stays under the current one.
            for (const VoceLista& v : voci)
                if (!v.separatore && v.chiave.compare(codice, Qt::CaseInsensitive) == 0)
                    return;
            const RigaTenuta* t = nullptr;
            if (!tenuta(righe, codice, t))
                return;
            if (rs[s("codice")].isNull()) {
                mancante(p, codice);
                return;
            }
            const Currency prezzoArt = cur(rs, "PREZZO"), prezzoUsato = cur(rs, "PREZZOU");
            // With the option on, the used price replaces even a held row's price; if it is 0 the
            // new price is shown. Held at 8, used 0 and new 20 give 20, or 8 with the option off.
            Currency prezzo = t ? posting::numero(t->prezzo) : Currency();
            if (p.PREZZOusatoinlista)
                prezzo = prezzoUsato;
            if (prezzo.isZero())
                prezzo = prezzoArt;
            if (sz.obbligatorio)
                totale += p.PREZZOusatoinlista ? prezzoUsato : prezzoArt;
            const TotaliOrdine o = totaliOrdine(db, codice, p.ORDINIsuggerimentoF8);
            // A held row without label and number counts as not held in the columns. An eliminated
            // booking keeps its number and quantity but shows no label.
            const bool conTenuta = t && (!t->etichetta.isEmpty() || t->numrig != 0);
            const bool eliminata = t && t->tqua.toUpper() == QLatin1String("RE");
            const QString casa = txt(rs, "CODICECASA").isEmpty() ? txt(rs, "codice") : txt(rs, "CODICECASA");
            VoceLista v;
            v.chiave = txt(rs, "codice");
            v.colonne = QStringList{
                casa,
                descrizione(rs),
                txt(rs, "CODICEPRO"),
                materia(db, txt(rs, "CODMAT")),
                sz.npc,
                vb::Format(cur(rs, "GIACENZAU"), s("000")),
                intero(cur(rs, "prenotato")),
                intero(o.primo),
                vb::Format(prezzo, s("0.00")),
                conTenuta && !eliminata ? t->etichetta : QString(),
                conTenuta ? QString::number(t->numrig) : s("0"),
                conTenuta ? intero(posting::numero(t->quantita)) : s("0"),
                txt(rs, "CODICEFO").isEmpty() ? s("GEN") : txt(rs, "CODICEFO"),
                txt(rs, "codice"),
                txt(rs, "CODIVA"),
                posting::testoNumero(prezzoArt),
                vb::Format(o.secondo, s("0.00")),
                t && !t->progressivo.isEmpty() ? t->progressivo : s("0"),
            };
            v.info = s(" isbn: ") + txt(rs, "CODICECASA") + s(" ;Tot.Adoz. ") + vb::Format(totale, s("0.00")) +
                     s(" ;Sezioni: ") + (sezioni.isEmpty() ? s("TUTTE") : sezioni) + s(" ;Giac.nuovo ") +
                     quantita(cur(rs, "giacenza")) +
                     (p.PREZZOusatoinlista ? s(" - Prezzo nuovo ") + vb::Format(prezzoArt, s("0.00"))
                                           : s(" - Prezzo usato ") + vb::Format(prezzoUsato, s("0.00"))) +
                     QString(5, QLatin1Char(' ')) + s(" ;Dispon. ") + quantita(articles::CALCOLAdisponibilita(rs)) +
                     QString(5, QLatin1Char(' '));
            if (!data(rs, "UMOD").isEmpty())
                v.info += s(" ;Ultima mod ") + data(rs, "UMOD");
            if (!data(rs, "ADOTTATODAL").isEmpty())
                v.info += s(" ;Adott.dal ") + data(rs, "ADOTTATODAL");
            voci << v;
        };
    };
    if (p.scuola.isEmpty() || p.classe.isEmpty())
        return voci;
    separatore(s("****"), s("ADOZIONI ANNO ATTUALE"));
    perTitolo(db, p.scuola, p.classe, esamina(p.classe, false));
    const int classe = vb::Val(p.classe);
    // The year before is the class number less one, and only the leading digits are used: "3A"
    // gives 2. Class 1, or text without a leading number, has none.
    if (classe > 1) {
        const QString sotto = QString::number(classe - 1);
        // Asked first, so that the heading appears only when the lower class has adoptions.
        // `totale` isn't reset, so its sums continue from the current year's.
        if (!adozioni(db, p.scuola, sotto).EOF_()) {
            separatore(QString(), QString());
            separatore(s("****"), s("ADOZIONI ANNO PRECEDENTE"));
            perTitolo(db, p.scuola, sotto, esamina(sotto, true));
        }
    }
    return voci;
}

} // namespace velmo::bookings
