/*
 * Resolves a typed text to an article code by trying lookups in a fixed order: barcode, then
 * article code and other code, then the other code of a variant. RICERCACODICEarticolo drives the
 * search and the first lookup that answers wins; markers appended to the code tell the caller what
 * matched, and codiceDellaRisposta strips them again. The remaining functions describe the columns
 * of the article pick list, which opens when several articles share an other code. The book or
 * standard layout is read from the context at each call.
 */
#include "articles/codice_articolo.h"

#include "articles/lista.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/verifica_record.h"
#include "util/edition.h"

#include <optional>
#include <utility>

namespace velmo::articles {

namespace {

// The stored code of the article whose code is `codice` (compared without case), or "".
QString codiceEsistente(db::Database& db, const QString& codice) {
    if (codice.isEmpty())
        return {};
    const QVariant v = db.scalar(QStringLiteral("SELECT CODICE FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

bool libri() { return ctx().VISUALIZZAdatilibro; }

} // namespace

// Headings, widths, kinds and the fields of VEDElistino describe the same columns by position,
// eight with book data and six without. A column added, moved or removed in one of the four must
// change in the others too.
QString intestazioniArticoli() {
    return libri() ? QStringLiteral("Codice|Codicecasa|Prod.|Descrizione|Vol|Autore|Prezzo|Giacenza")
                   : QStringLiteral("Codice|Codicecasa|Prod.|Descrizione|Prezzo|Giac.");
}

QList<int> larghezzeArticoli() {
    return libri() ? QList<int>{10, 13, 5, 30, 4, 15, 10, 8} : QList<int>{10, 13, 5, 50, 7, 7};
}

QStringList tipiArticoli() {
    // Six or four text columns, then price and stock as figures, which matches the order of the
    // headings.
    QStringList t(libri() ? 6 : 4, QStringLiteral("C"));
    return t << QStringLiteral("N") << QStringLiteral("N");
}

QString VEDElistino(int listino) {
    QString prezzo;
    switch (listino) {
    case 0:
    case 1:
    case 9: prezzo = QStringLiteral("PREZZO"); break;
    case 2:
    case 3:
    case 4:
    // Price list 3 reads the column PREZZO3; the first list has no digit in its column name.
    case 5: prezzo = QStringLiteral("PREZZO%1").arg(listino); break;
    default: return {};
    }
    if (libri())
        return QStringLiteral("Codice|codicecasa|codicepro|descriz|volume|AUTORE|") + prezzo + QStringLiteral("|GIACENZA");
    return QStringLiteral("Codice|codicecasa|codicepro|descriz|") + prezzo + QStringLiteral("|GIACENZA");
}

QString AGGIUNGEzeribarcode(const QString& testo) {
    if (testo.isEmpty() || !vb::IsNumeric(testo))
        return {};
    // The length decides the padding: 12345678901 (11 digits) becomes 0012345678901, while 9 or 10
    // digits are refused.
    switch (testo.size()) {
    case 8:
    case 13: return testo;
    case 12: return QLatin1Char('0') + testo;
    case 11: return QStringLiteral("00") + testo;
    default: return {};
    }
}

// Headings and kinds are fixed here, while fields and widths come from the caller, so these must
// begin with the same columns in the same order. The value returned is taken from CODICE, which
// the query must therefore select.
QString listaArticoli(const QString& campi, const QList<int>& larghezze, const QString& sql,
                      const QVariantList& parametri, int righe) {
    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("HELP-ART");
    r.intestazioni = intestazioniArticoli();
    r.larghezze = larghezze;
    r.campi = campi;
    r.campoRitorno = QStringLiteral("CODICE");
    r.tipiCampi = tipiArticoli();
    r.titolo = QStringLiteral("Archivio articoli");
    r.sql = sql;
    r.parametri = parametri;
    r.righe = righe;
    return mostraLista(std::move(r));
}

QString RICERCAaltroarticoli(const QString& testo, const QString& tipo, int listino) {
    const QString k = tipo.toUpper();
    db::Database& db = archivio();
    if (k == QLatin1String("ALTROCOD")) {
        if (testo.isEmpty())
            return {};
        const QString campi = libri() ? VEDElistino(listino) + QStringLiteral("|ALTROCODICE")
                                      : VEDElistino(1) + QStringLiteral("|altrocodice");
        QList<int> larghezze = larghezzeArticoli();
        // The extra ALTROCODICE field at the end of campi needs a width of its own; 0 gives it no
        // room in the list.
        larghezze << 0;
        const QString sql = QStringLiteral(" select ") + elencoSelect(campi) +
                            QStringLiteral(" FROM  VLM_ART  where ALTROCODICE = ? order by altrocodice,Descriz,VOLUME");
        // Two rows are enough to tell a single match from several; the full query runs only when
        // the pick list is needed.
        db::Recordset primi = db.openRecordset(sql + QStringLiteral(" LIMIT 2"), {testo});
        if (primi.EOF_())
            return {};
        primi.MoveLast();
        if (primi.RecordCount() == 1) {
            primi.MoveFirst();
            // A Null code is answered with CAMPONULLO, because an empty text would mean that
            // nothing was found.
            const db::FieldValue c = primi[QStringLiteral("CODICE")];
            return c.isNull() ? CAMPONULLO : c.str();
        }
        return listaArticoli(campi, larghezze, sql, {testo});
    }
    if (k == QLatin1String("CODSPEC")) {
        if (testo.isEmpty())
            return {};
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01e WHERE ALTROCODICE = ? AND TIPOVARIANTE = 'AB'"), {testo});
        if (rs.EOF_())
            return {};
        if (rs[QStringLiteral("CODICE")].isNull()) {
            // A variant row left without its article: cleared away.
            rs.Delete();
            return {};
        }
        const QString codice = rs[QStringLiteral("CODICE")].str();
        const db::FieldValue numper = rs[QStringLiteral("NUMPER")];
        if (codice.isEmpty() || numper.isNull())
            return codice;
        // Article A12 with variant key 7 gives "A12(-SPEC_), Variante 7".
        return codice + MARCAalternativo + QStringLiteral(", Variante ") + numper.str();
    }
    return {};
}

QString codiceDellaRisposta(const QString& risposta) {
    QString codice = risposta;
    // Text without a marker comes back whole; "A12(-SPEC_), Variante 7" gives A12.
    for (const QString& marca : {MARCAbarcode, MARCAalternativo})
        if (const qsizetype p = codice.indexOf(marca); p >= 0)
            codice = codice.left(p);
    return codice;
}

QString RICERCACODICEarticolo(const QString& testo, int listino) {
    const QString t = testo.trimmed();
    db::Database& db = archivio();

    // Own barcode, then alternative barcode.
    if (vb::IsNumeric(t) && (t.size() == 8 || t.size() == 11 || t.size() == 12 || t.size() == 13)) {
        const QString bc = t.size() == 8 || t.size() == 13 ? t : AGGIUNGEzeribarcode(t);
        if (const std::optional<posting::ProprietarioBarcode> p = posting::proprietarioBarcode(db, bc); p && !p->codice.isEmpty()) {
            // The alternative marker is used only in the full edition; in others an alternative
            // barcode is answered with the marker of an own barcode.
            const bool alternativo = p->alternativo && util::currentEdition().isFull();
            return p->codice + (alternativo ? MARCAalternativo : MARCAbarcode) + bc;
        }
    }

    QString c;
    // The blanks are looked for in testo, since t has already lost them in the trim.
    if (testo.endsWith(QStringLiteral("  "))) {
        // Two trailing blanks ask for the other code first; the article chosen there is kept.
        c = RICERCAaltroarticoli(t, QStringLiteral("ALTROCOD"), listino);
        if (!c.isEmpty())
            c += MARCAbarcode + testo;
        else
            c = codiceEsistente(db, t);
    } else {
        // An exact article code wins over an other code, so the pick list cannot open for a text
        // that is itself a code.
        c = codiceEsistente(db, t);
        if (c.isEmpty())
            c = RICERCAaltroarticoli(t, QStringLiteral("ALTROCOD"), listino);
    }
    // Also reached when the pick list was left without a choice, as that too gives an empty text.
    if (c.isEmpty())
        c = RICERCAaltroarticoli(t, QStringLiteral("CODSPEC"), listino);
    return c;
}

} // namespace velmo::articles
