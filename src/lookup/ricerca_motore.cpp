/*
 * Builds and runs the query behind a lookup and returns the chosen value. COSTRUISCEricerca
 * normalises the arguments, picks one condition from the field and comparison mode, adds those of
 * the list kind and produces a select and a count that share the same parameters. ESEGUEricerca
 * chooses the archive, runs the query and either answers directly or fills the pick list and waits
 * for the choice. Both work on the caller's variables through the pointers in ArgomentiRicerca, so
 * a changed list identifier, value or filter is visible to later steps and to the caller.
 */
#include "lookup/ricerca_motore.h"
#include "platform/qtapp.h"

#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/installation_settings.h"
#include "util/pwdcripta.h"

#include <QApplication>
#include <QRegularExpression>

namespace velmo::lookup {

namespace {

bool is(const QString& s, const char* t) { return s == QLatin1String(t); }

// Names of fields as the definitions write them ("CODICE", "VLM_ART.CODICE").
void controllaNome(const QString& nome) {
    // Field names cannot be bound as parameters and are pasted into the SQL, so only capitals,
    // digits, underscores and one table prefix pass. The name must be upper-cased beforehand:
    // "codice" would be refused.
    static const QRegularExpression kNome(QStringLiteral("^[A-Z_][A-Z0-9_]*(\\.[A-Z_][A-Z0-9_]*)?$"));
    if (!kNome.match(nome).hasMatch())
        throw JetError(jet::TooFewParameters, QStringLiteral("Campo di ricerca non valido: %1").arg(nome));
}

// The first n characters of a text column, compared as the archive compares texts.
QString sinistra(const QString& campo, qsizetype n) {
    // With "NOME" and 3 this gives substr(NOME, 1, 3) COLLATE JETNOCASE, which is compared with a
    // typed text of three characters.
    return QStringLiteral("substr(%1, 1, %2) COLLATE JETNOCASE").arg(campo).arg(n);
}

// Has to follow a LIKE whose pattern comes from modelloContiene; without it the backslashes would
// count as ordinary characters.
const QString kEscape = QStringLiteral(" ESCAPE '\\'");

// Conditions with their parameters.
struct Condizioni {
    // The placeholders are positional, so texts and parameters must be added together and in the
    // same order.
    QStringList testo;
    QVariantList parametri;
    void add(const QString& t, const QVariantList& p = {}) {
        testo << t;
        parametri << p;
    }
    // The column begins with v: the exact test, and a range on the column that an index serves.
    void inizia(const QString& campo, const QString& v) {
        // For "AB" the range runs from "AB" up to "AB" followed by U+FFFF, which takes in "AB1"
        // and "ABZ". The three placeholders need three values, hence the repeated v.
        add(QStringLiteral("%1 = ? AND %2 >= ? AND %2 < ?").arg(sinistra(campo, v.size()), campo),
            {v, v, v + QChar(0xFFFF)});
    }
};

// On these fields the mode UGUALE means "begins with", not a match of the whole code.
const QStringList kCodici = {QStringLiteral("CODICEFO"),   QStringLiteral("CODICEPRO"), QStringLiteral("BOLLA"),
                             QStringLiteral("CODICE"),     QStringLiteral("VLM_ART.CODICE"),
                             QStringLiteral("CODICEISTI"), QStringLiteral("ALTROCODICE")};
// Lists in which a search by NOME keeps the names beginning with the typed text, instead of
// listing from that name onwards.
const QStringList kOperazioni = {QStringLiteral("H-ACQ"), QStringLiteral("H-VEN"), QStringLiteral("H-PREN"),
                                 QStringLiteral("H-PREN-AP"), QStringLiteral("H-RES")};

// Stops a non-numeric amount before the query is run; ESEGUEricerca shows the error as a message.
vb::Currency importo(const QString& v) {
    if (!vb::IsNumeric(v))
        throw JetError(vb::err::TypeMismatch, QStringLiteral("L'importo cercato non è un numero: %1").arg(v));
    return vb::Currency::fromVariant(v);
}

// Results up to this size are read in the same pass that counts them.
constexpr int kRigheInMemoria = 2000;

// Both the flag and a path are required, since the path is what the search opens.
bool annoPrecedenteAperto() { return ctx().ANNOPREC1aperto && !ctx().PERCORSOannoprec1.isEmpty(); }

} // namespace

QueryRicerca COSTRUISCEricerca(lookup::ArgomentiRicerca& a) {
    // These four are references to the caller's variables, so the assignments below also change
    // them outside.
    QString& tipo = *a.listaId;
    QString& valore = *a.valore;
    QString& sottotipo = *a.filtro;
    QString& modo = *a.modoConfronto;
    tipo = tipo.toUpper();
    a.titolo = a.titolo.toUpper();
    a.campoRicerca = a.campoRicerca.trimmed().toUpper();
    a.campi = a.campi.toUpper();
    a.intestazioni = a.intestazioni.toUpper();
    *a.ordine = a.ordine->toUpper();
    valore = valore.toUpper().trimmed();
    a.ritorno = a.ritorno.toUpper();
    a.filtroExtra = a.filtroExtra.toUpper();
    modo = modo.trimmed().toUpper();
    const QString campo = a.campoRicerca;
    // Comes after the trimming and upper-casing, which the pattern expects, and before the name
    // enters a condition.
    controllaNome(campo);

    QueryRicerca q;
    q.catalogo = *a.catalogo != 0;
    Condizioni c;

    // "Producer-description": the articles of that producer whose description holds the rest.
    bool produttore = false;
    qsizetype trattino = -1;
    if (campo == QLatin1String("DESCRIZ") && valore.contains(QLatin1Char('-'))) {
        // With "P0012-STORIA" the code tested is "P0012". If no producer has it, the hyphen is
        // treated as part of an ordinary description.
        trattino = valore.indexOf(QLatin1Char('-'));
        const QString codice = valore.left(trattino).trimmed();
        if (!codice.isEmpty() && ctx().DBazienda)
            produttore = ctx().DBazienda->scalar(QStringLiteral("SELECT count(*) FROM vlm_pro WHERE CODICE = ?"), {codice})
                             .toInt() > 0;
    }

    const bool uguale = modo == QLatin1String("UGUALE");
    const bool traccia = modo == QLatin1String("TRACCIA");
    // The tests below run from the particular to the general and the first match wins, so moving a
    // branch changes which searches reach it. An empty value lists the rows whose field is filled.
    if (valore.isEmpty()) {
        modo.clear();
        c.add(campo + QStringLiteral(" IS NOT NULL"));
    } else if (uguale && (kCodici.contains(campo) || (campo == QLatin1String("CONTO") && !is(tipo, "H-COGE")))) {
        // CONTO is treated as a code here, except in H-COGE, where the next branch wants the whole
        // account.
        c.inizia(campo, valore);                                                    // A
    } else if (uguale && campo == QLatin1String("CONTO")) {
        c.add(QStringLiteral("CONTO = ?"), {valore});                               // B
    } else if (modo == QLatin1String(">=") && is(tipo, "H-COGE")) {
        // The amount is bound as a number so that it is not compared as text.
        if (campo == QLatin1String("IMPORTODOC"))                                   // C
            c.add(QStringLiteral("IMPORTODOC >= ?"), {QVariant::fromValue(importo(valore))});
        else
            c.add(campo + QStringLiteral(" >= ?"), {valore});
    } else if (uguale && campo == QLatin1String("DESCRIZ") && produttore) {
        // The code must be taken out before valore is cut. The caller's variable then holds only
        // the description: "P0012-STORIA" becomes "STORIA".
        const QString codice = valore.left(trattino).trimmed();                    // D
        valore = valore.mid(trattino + 1).trimmed();
        c.add(QStringLiteral("(CODICEPRO = ? AND DESCRIZ LIKE ?") + kEscape + QLatin1Char(')'),
              {codice, modelloContiene(valore)});
    } else if (uguale && campo == QLatin1String("CLIFOR") && (is(tipo, "H-ACQ") || is(tipo, "H-RES"))) {
        // E: the operations of one supplier, by its code.
        QString t = QStringLiteral("(CLIFOR = ? AND TCLIFOR = 'F'");
        QVariantList p{valore};
        // Returns have the fixed type 'BF'; for H-ACQ the caller's filter is the type, and an
        // empty one adds no test.
        const QString tipoOperazione = is(tipo, "H-RES") ? QStringLiteral("BF") : sottotipo;
        if (!tipoOperazione.isEmpty()) {
            t += QStringLiteral(" AND TIPO = ?");
            p << tipoOperazione;
        }
        c.add(t + QLatin1Char(')'), p);
        // Cleared because it has been used: a filter still filled at the end would be tested again
        // as TIP.
        sottotipo.clear();
    } else if (uguale && (campo == QLatin1String("NOME") || campo == QLatin1String("FAT")) && is(tipo, "H-ACQ")) {
        // Compares as many leading characters as were typed, so "ROS" finds "ROSSI", among the
        // operations of suppliers only.
        c.add(QStringLiteral("(%1 = ? AND TCLIFOR = 'F')").arg(sinistra(campo, valore.size())), {valore}); // F, G
    } else if (uguale && campo == QLatin1String("FAT") && is(tipo, "H-VEN")) {
        // Not a match but a starting point: the list begins at that number and goes on with the
        // higher ones.
        c.add(QStringLiteral("(FAT >= ?)"), {valore});                              // H
    } else if (uguale && campo == QLatin1String("NOME") && is(tipo, "H-RES")) {
        c.add(QStringLiteral("(%1 = ? AND TCLIFOR = 'F')").arg(sinistra(campo, valore.size())), {valore}); // I
        sottotipo.clear();
    } else if (uguale && campo == QLatin1String("SCUOLA") && is(tipo, "H-PREN")) {
        QString classe;                                                             // J
        // The value may carry a class after "-_-": "S0012-_-3" searches school "S0012" and class
        // 3. Only the first character after the mark is read.
        const qsizetype p = valore.indexOf(QLatin1String("-_-"));
        if (p >= 0) {
            classe = valore.mid(p + 3, 1);
            // Must come before the condition is built, because the length of the shortened value
            // sets how many characters are compared.
            valore = valore.left(p).trimmed();
        }
        QString t = QStringLiteral("(%1 = ?").arg(sinistra(campo, valore.size()));
        QVariantList par{valore};
        if (!classe.isEmpty()) {
            bool numero = false;
            const int n = classe.toInt(&numero);
            t += QStringLiteral(" AND CLASSE = ?");
            // A digit is bound as a number and a letter as text, so the comparison with CLASSE
            // uses the matching type.
            par << (numero ? QVariant(n) : QVariant(classe));
        }
        c.add(t + QLatin1Char(')'), par);
        sottotipo.clear();
    } else if ((uguale && campo != QLatin1String("CODICECASA")) || (modo.isEmpty() && campo == QLatin1String("CODICECASA")) ||
               (q.catalogo && uguale && campo == QLatin1String("CODICECASA"))) {
        // General case of UGUALE. Apart from the BC and NOME cases it lists from the typed value
        // onwards, so nearby entries show even without an exact match. Texts of 26 characters or
        // more are compared with the whole column instead of its beginning.
        const qsizetype l = valore.size();                                          // K
        const QString colonna = l >= 26 ? campo : sinistra(campo, l);
        // In the catalogue a BC search finds the typed text at any position.
        if (campo == QLatin1String("BC") && q.catalogo)
            c.add(QStringLiteral("BC LIKE ?") + kEscape, {modelloContiene(valore)});
        else if (campo == QLatin1String("NOME") && kOperazioni.contains(tipo))
            c.add(colonna + QStringLiteral(" = ?"), {valore});
        else if (l >= 26)
            c.add(colonna + QStringLiteral(" >= ?"), {valore});
        else
            c.add(QStringLiteral("%1 >= ? AND %2 >= ?").arg(colonna, campo), {valore, valore});
    } else if (uguale && campo == QLatin1String("CODICECASA")) {
        // Outside the catalogue the whole code must match; an empty mode went to the branch above
        // instead.
        c.add(QStringLiteral("CODICECASA = ?"), {valore});                          // L
    } else if (traccia && (campo == QLatin1String("ARGOME") || campo == QLatin1String("NOME") ||
                           (campo == QLatin1String("RAGSOC") && !is(tipo, "H-CLI")))) {
        c.add(campo + QStringLiteral(" LIKE ?") + kEscape, {modelloContiene(valore)}); // M, N, P
    } else if (traccia && campo == QLatin1String("RAGSOC")) {
        // Customers are also searched by RAGSOCAGG. The pattern is passed twice because each LIKE
        // has its own placeholder.
        c.add(QStringLiteral("(RAGSOC LIKE ?%1 OR RAGSOCAGG LIKE ?%1)").arg(kEscape),  // O
              {modelloContiene(valore), modelloContiene(valore)});
    } else if (traccia) {
        // For the remaining fields TRACCIA ignores the field asked for and searches the title or
        // description.
        if (q.catalogo) {                                                           // Q
            // The catalogue keeps its titles scrambled: the typed text is scrambled alike.
            c.add(QStringLiteral("TITOLO LIKE ?") + kEscape,
                  {modelloContiene(util::PWDcripta(valore, ctx().CHIAVEcatalogo, true))});
        } else {
            c.add(QStringLiteral("DESCRIZ LIKE ?") + kEscape, {modelloContiene(valore)});
        }
    } else {
        // Remaining modes, an empty one included, become a plain "from this value onwards". The
        // mode is cleared for the caller as well.
        modo.clear();                                                               // R
        c.add(campo + QStringLiteral(" >= ?"), {valore});
    }

    // Conditions of the list kind.
    if (is(tipo, "H-COGE") && modo != QLatin1String(">=")) {
        // From here on the filter means something different for each kind of list. A branch that
        // uses it also clears it, otherwise the TIP test further down would apply it a second
        // time.
        c.add(QStringLiteral("TCLIFOR = ?"), {sottotipo});
        sottotipo.clear();
    } else if (is(tipo, "H-ACQ")) {
        c.add(QStringLiteral("TIPO = 'AM'"));
        sottotipo.clear();
    } else if (is(tipo, "H-VEN") || is(tipo, "H-PREN") || is(tipo, "H-PREN-AP")) {
        const QString s = sottotipo.toUpper();
        // An unknown or empty filter falls under sales, 'VF'.
        c.add(s == QLatin1String("01TNOTE") ? QStringLiteral("TIPO = 'NC'") : QStringLiteral("TIPO = 'VF'"));
        // "01TVEN-F" keeps operations with no OPEFATDIF and those that carry their own number
        // there; "01TVEN-MAN" keeps those with neither OPEFATDIF nor FAT.
        if (s == QLatin1String("01TVEN-F"))
            c.add(QStringLiteral("(OPEFATDIF = 0 OR OPEFATDIF IS NULL OR OPEFATDIF = OPERAZIONE)"));
        else if (s == QLatin1String("01TVEN-MAN"))
            c.add(QStringLiteral("(OPEFATDIF = 0 OR OPEFATDIF IS NULL) AND (FAT = '' OR FAT IS NULL)"));
        // Makes the list open even for a single row, where other searches would return it at once.
        q.scorciatoia = false;
        // Written through the reference, so the pick list and its caption also see "H-BOL". It has
        // to stay after the tests on the kind, which need the old value.
        if (campo == QLatin1String("BOLLA") || a.codiceFinestra->toUpper() == QLatin1String("VENDITE_B"))
            tipo = QStringLiteral("H-BOL");
        sottotipo.clear();
    } else if (is(tipo, "H-SAG")) {
        c.add(QStringLiteral("TIPO = 'SS'"));
        sottotipo.clear();
    } else if (is(tipo, "H-RES")) {
        // The supplier-return lists hold supplier returns only.
        c.add(QStringLiteral("TIPO = 'BF' AND TCLIFOR = 'F'"));
        sottotipo.clear();
    } else if (is(tipo, "H-INS")) {
        // Left filled on purpose: the TIP test below turns it into TIP = 'MA'. H-INS-NOMA clears
        // it and so gets no such test.
        sottotipo = QStringLiteral("MA");
    } else if (is(tipo, "H-INS-NOMA")) {
        sottotipo.clear();
    } else if (is(tipo, "HELP-CONTI-MASTRO") && !sottotipo.isEmpty()) {
        // The filter is a ledger here; an empty one leaves the accounts of all ledgers in the
        // list.
        c.add(QStringLiteral("MASTRO = ?"), {sottotipo});
        sottotipo.clear();
    }
    // Covers "H-BOL" whether it came from the caller or was set just above.
    if (is(tipo, "H-BOL") || is(tipo, "H-PREN") || is(tipo, "H-PREN-AP"))
        q.scorciatoia = false;
    // A filter that no branch has used is the kind of the row; this is how coded lists are
    // restricted.
    if (!sottotipo.isEmpty())
        c.add(QStringLiteral("TIP = ?"), {sottotipo});
    // Layout: "V", a letter, then three characters of code. "VG012" asks for CODICEGRU '012',
    // "VC012" for CATMER '012'; other letters add nothing.
    if (a.filtroExtra.startsWith(QLatin1Char('V'))) {
        const QString codice = a.filtroExtra.mid(2, 3);
        if (a.filtroExtra.mid(1, 1) == QLatin1String("G"))
            c.add(QStringLiteral("CODICEGRU = ?"), {codice});
        else if (a.filtroExtra.mid(1, 1) == QLatin1String("C"))
            c.add(QStringLiteral("CATMER = ?"), {codice});
    }

    // A part that itself contains commas stays whole, so it can bring several columns.
    QStringList colonne = a.campi.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Shared by the select and the count, so one parameter list serves both. The branches above
    // have added at least one condition, so WHERE is never left empty.
    const QString da = QStringLiteral(" FROM ") + a.tabella + QStringLiteral(" WHERE ") + c.testo.join(QStringLiteral(" AND "));
    q.sql = QStringLiteral("SELECT ") + colonne.join(QLatin1Char(',')) + da + QLatin1Char(' ') + *a.ordine;
    // An order does not change the count: counting without it spares the sort (and lets an
    // index alone answer).
    static const QRegularExpression kSoloOrdine(QStringLiteral("^\\s*(ORDER\\s+BY\\s[^;]*)?$"));
    // " ORDER BY FAT " can be dropped from the count. A text such as " AND TIP = 'X' ORDER BY DES"
    // changes the rows, so the complete query is counted as a subquery.
    q.conteggio = kSoloOrdine.match(*a.ordine).hasMatch() ? QStringLiteral("SELECT count(*)") + da
                                                          : QStringLiteral("SELECT count(*) FROM (") + q.sql + QLatin1Char(')');
    q.parametri = c.parametri;
    // Decided last, since the kind may have become "H-BOL" in the meantime.
    q.annoPrecedente = !q.catalogo && is(tipo, "H-PREN-AP") && annoPrecedenteAperto();
    return q;
}

QString modelloContiene(const QString& testo) {
    QString e = testo;
    // The backslash goes first; done later, it would double the ones added for % and _. "50%_A"
    // becomes "%50\%\_A%", where only the outer signs are wildcards.
    e.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    e.replace(QLatin1Char('%'), QLatin1String("\\%"));
    e.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + e + QLatin1Char('%');
}

// The singular is for exactly one row; zero takes the plural, as in "(0 record selezionati)".
QString didascaliaArchivio(const QString& titolo, qint64 righe) {
    return QStringLiteral("Archivio ") + titolo + QStringLiteral(" (") + QString::number(righe) +
           (righe == 1 ? QStringLiteral(" record selezionato") : QStringLiteral(" record selezionati")) +
           QLatin1Char(')');
}

QString captionRicerca(const QString& tipo, const QString& titolo, qint64 righe) {
    // While the previous year is open these two kinds replace the whole caption, leaving out title
    // and row count. With it closed they fall through to the ordinary one.
    if (annoPrecedenteAperto()) {
        if (is(tipo, "H-PREN"))
            return QStringLiteral("Archivio operazioni di vendita") + QString(35, QLatin1Char(' ')) +
                   QStringLiteral("* Chiudere la finestra per continuare la ricerca nell'anno precedente *") +
                   QString(15, QLatin1Char(' '));
        if (is(tipo, "H-PREN-AP"))
            return QString(80, QLatin1Char(' ')) + QStringLiteral("Archivio operazioni di vendita anno precedente ");
    }
    QString caption = didascaliaArchivio(titolo, righe);
    if (is(tipo, "H-VEN"))
        caption += QString(8, QLatin1Char(' ')) +
                   QStringLiteral("Click sulla riga e poi tasto destro del mouse per dettaglio vendita");
    return caption;
}

// Answers with the value of a single row, the choice made in the list, NESSUNA_RIGA, or an invalid
// QVariant after a JetError. Building the query is inside the try, so a bad field name or amount
// also ends in the message below.
QVariant ESEGUEricerca(lookup::ArgomentiRicerca& a) {
    qtapp::Clessidra clessidra;
    try {
        const QueryRicerca q = COSTRUISCEricerca(a);
        db::DatabasePtr d;
        if (q.catalogo) {
            // The catalogue and the company archive must already be open in the context; they are
            // not opened here.
            d = ctx().DBcatalogo;
            if (!d)
                throw JetError(jet::ObjectInvalid, QStringLiteral("Il catalogo non è aperto."));
        } else if (q.annoPrecedente) {
            // The previous year's archive is opened for this search alone, following the context's
            // setting for exclusive use.
            db::OpenOptions o;
            o.password = util::installationSettings().passwordArchivi;
            o.exclusive = ctx().APERTURAesclusiva;
            d = db::Database::open(ctx().PERCORSOannoprec1, o);
        } else {
            d = ctx().DBazienda;
            if (!d)
                throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
        }

        // One pass reads a result of ordinary size whole, and the list takes it from memory;
        // only a longer one is counted apart and read by the list a batch at a time.
        db::Recordset rs = d->openRecordset(q.sql + QStringLiteral(" LIMIT %1").arg(kRigheInMemoria + 1), q.parametri);
        // The query asks for 2001 rows: up to 2000 means that the result is complete, while the
        // extra row shows there are more and makes the separate count necessary.
        const bool intera = rs.RecordCount() <= kRigheInMemoria;
        const qint64 righe =
            intera ? rs.RecordCount()
                   : d->scalar(q.conteggio, q.parametri).toLongLong();
        // Leaves before the pick list is touched; the message, if one is wanted, is up to the
        // caller.
        if (righe == 0)
            return NESSUNA_RIGA;

        // The result's fields are searched without a table name, so "VLM_ART.CODICE" is cut to
        // "CODICE".
        QString ritorno = a.ritorno;
        if (const qsizetype punto = ritorno.lastIndexOf(QLatin1Char('.')); punto >= 0)
            ritorno = ritorno.mid(punto + 1);
        // Whole name, in any case, position counted from 0: "OPERAZIONE" in
        // "UTENTE|OPERAZIONE|DATA" gives 1. With a repeated name the first column counts.
        const int posizione = int(rs.fieldNames().indexOf(QRegularExpression(
            QStringLiteral("^%1$").arg(QRegularExpression::escape(ritorno)), QRegularExpression::CaseInsensitiveOption)));
        if (posizione < 0)
            throw JetError(jet::ItemNotFound, QStringLiteral("Elemento non trovato: %1").arg(a.ritorno));
        // The only row is the answer and no window opens. A Null code gets its own mark, so it is
        // not confused with an empty answer.
        if (righe == 1 && q.scorciatoia) {
            const db::FieldValue v = rs.field(posizione);
            return v.isNull() ? QVariant(CAMPO_NULLO) : v.value();
        }

        lookup::frmHelpanag& lista = lookup::helpanag();
        // Read after the query was built, so a change to "H-BOL" is included. The list's fields
        // have to be filled before Show.
        lista.NOMEFORM = *a.listaId;
        lista.Intestazionetabella = a.intestazioni;
        lista.cata_LOGO = q.catalogo;
        if (intera) {
            // The rows already read pass to the list; rs must not be used after this.
            lista.MIORS = std::move(rs);
        } else {
            // The partial result is dropped and the list reads again from the start, using the
            // same query without the limit.
            rs.Close();
            lista.impostaQuery(d, q.sql, q.parametri);
        }
        lista.LUNcampo = a.larghezze;
        lista.RITcampo = posizione;
        lista.TIPcampi = a.tipiCampi;
        lista.NOMcampi = a.campi;
        lista.UNIFICA_codice = *a.unificaCodice != 0;
        // Uses the full count, not the number of rows read so far.
        lista.setWindowTitle(captionRicerca(*a.listaId, a.titolo, righe));
        // Ended before the list opens, because from there on the program waits for the user; the
        // error path does the same before its message.
        clessidra.fine();
        lista.Show(true);
        // Read after Show returns, when the list has been closed.
        return lista.CAMPORITORNO;
    } catch (const JetError& e) {
        clessidra.fine();
        MsgBox(QStringLiteral("Attenzione: la ricerca non è riuscita (") + e.description() + QStringLiteral(")."),
               dialogs::vbExclamation);
        // An invalid QVariant, which RICERCAanagrafiche turns into an empty text.
        return {};
    }
}

void installaMotoreRicerca() {
    // Has to run before the first lookup, otherwise RICERCAanagrafiche reports that the search is
    // not available.
    lookup::impostaMotoreRicerca([](lookup::ArgomentiRicerca& a) { return ESEGUEricerca(a); });
}

} // namespace velmo::lookup
