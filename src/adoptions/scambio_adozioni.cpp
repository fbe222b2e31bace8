/*
 * Turns the adoption archive into fixed-column text lines, and gathers such lines into the tables
 * vlm_RADRIE and vlm_ANAG. Going out, esportaAdozioni fills a Libreria and one RigaScambio per
 * adoption, the two line writers lay them out and testoFile encodes them. Coming in,
 * difettoFileScambio judges the bytes, righeFile cuts them into lines and importaAdozioni reads
 * them with the two line readers. The column numbers are written out separately in writer, reader
 * and check, so a change of layout has to be made in all three.
 */
#include "adoptions/scambio_adozioni.h"

#include "lookup/sezioni.h"

#include <QHash>

#include <algorithm>

namespace velmo::adoptions {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Exactly `larghezza` columns: cut, or blanks after.
QString colonna(const QString& v, int larghezza) { return v.left(larghezza).leftJustified(larghezza, QLatin1Char(' ')); }

// Columns from `da` to `a` (1-based, inclusive), blanks where the line is shorter.
QString colonne(const QString& riga, int da, int a) { return riga.mid(da - 1, a - da + 1).leftJustified(a - da + 1); }

// Leading blanks are left alone, because they hold the columns of empty fields at the start of a
// line.
QString senzaFinali(QString t) {
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// Gives exactly one character, a blank for an empty value, so the flags after it keep their
// columns.
QString flag(const QString& v) { return v.isEmpty() ? s(" ") : v.left(1); }

} // namespace

QString rigaIntestazione(const Libreria& l) {
    // The usual layout of the shops' files: the province's two letters take four columns, so the
    // phone begins at 125 and the year at 140. A value is cut to its columns, never moves the
    // next; the leading blanks of an empty name stay, so the other values stay where they are.
    return senzaFinali(colonna(l.ditta, 40) + colonna(l.via, 40) + colonna(l.citta, 40) + colonna(l.prov, 4) +
                       colonna(l.telefono, 15) + colonna(l.anno, 4));
}

QString rigaAdozione(const RigaScambio& r) {
    // The price fills its 11 columns with zeros on the left: 12.50 has five characters and gets
    // six zeros. A missing price is 11 blanks, which keeps it apart from a price of zero.
    const QString prezzo = r.prezzo ? vb::Format(*r.prezzo, s("0.00")).rightJustified(11, QLatin1Char('0'))
                                    : QString(11, QLatin1Char(' '));
    const QString data = r.adottatodal.isValid() ? r.adottatodal.toString(s("dd/MM/yy")) : QString();
    // The widths put the price at 114-124, the subject at 125, the school at 155, the class at
    // 185, the sections at 186, the flags at 211-213 and the date at 214. Changing one width moves
    // all that follows.
    return senzaFinali(colonna(r.barcode, 13) + colonna(r.titolo, 50) + colonna(r.autore, 20) + colonna(r.editore, 30) +
                       colonna(prezzo, 11) + colonna(r.materia, 30) + colonna(r.scuola, 30) + colonna(r.classe, 1) +
                       colonna(r.sezioni, 25) + flag(r.nuovaado) + flag(r.inpossesso) + flag(r.consigliat) + colonna(data, 15));
}

Libreria leggeIntestazione(const QString& riga) {
    Libreria l;
    l.ditta = colonne(riga, 1, 40).trimmed();
    l.via = colonne(riga, 41, 80).trimmed();
    l.citta = colonne(riga, 81, 120).trimmed();
    // The province has four columns in the file, of which the first two are read.
    l.prov = colonne(riga, 121, 122).trimmed();
    l.telefono = colonne(riga, 125, 139).trimmed();
    l.anno = colonne(riga, 140, 143).trimmed();
    return l;
}

RigaScambio leggeAdozione(const QString& riga) {
    RigaScambio r;
    // Not trimmed, unlike the texts after it: importaAdozioni compares and stores the code with
    // its 13 columns.
    r.barcode = colonne(riga, 1, 13);
    r.titolo = colonne(riga, 14, 63).trimmed();
    r.autore = colonne(riga, 64, 83).trimmed();
    r.editore = colonne(riga, 84, 113).trimmed();
    const QString prezzo = colonne(riga, 114, 124);
    // A price that is not numeric leaves the field unset, and the import then stores Null.
    if (vb::IsNumeric(prezzo))
        r.prezzo = vb::Currency::parse(prezzo.trimmed());
    r.materia = colonne(riga, 125, 144).trimmed();
    r.scuola = colonne(riga, 155, 184).trimmed();
    r.classe = colonne(riga, 185, 185).trimmed();
    r.sezioni = colonne(riga, 186, 205).trimmed();
    // The flags are not trimmed either, so one that is not given stays a single blank.
    r.nuovaado = colonne(riga, 211, 211);
    r.inpossesso = colonne(riga, 212, 212);
    r.consigliat = colonne(riga, 213, 213);
    const QString data = colonne(riga, 214, 228).trimmed();
    if (vb::IsDate(data))
        r.adottatodal = vb::parseDate(data);
    return r;
}

QByteArray testoFile(const QStringList& righe) {
    QByteArray out;
    // The last line gets its line break too; difettoFileScambio takes a file without it for a cut
    // one.
    for (const QString& r : righe)
        out += vb::toWin1252(r) + "\r\n";
    return out;
}

QStringList righeFile(const QByteArray& byte) {
    QStringList righe = vb::fromWin1252(byte).split(QLatin1Char('\n'));
    for (QString& r : righe)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    // The final line break leaves one empty piece after the split, which is dropped: "a", "b" and
    // an empty text become two lines. Blank lines elsewhere stay, so line numbers still match the
    // file.
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

// The tests go from the bytes to the lines, and the first defect found is returned. The byte order
// marks come before the control characters, because the zero bytes usual in UTF-16 would otherwise
// give the vaguer message.
std::optional<QString> difettoFileScambio(const QByteArray& byte) {
    if (byte.isEmpty())
        return s("il file è vuoto");
    if (byte.startsWith("\xFF\xFE") || byte.startsWith("\xFE\xFF"))
        return s("il file è scritto in UTF-16");
    if (byte.startsWith("\xEF\xBB\xBF"))
        return s("il file è scritto in UTF-8");
    for (const char c : byte) {
        // Where char is signed, an accented letter is negative and would pass for a control
        // character without this conversion.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\r' && u != '\n' && u != '\t')
            return s("il file non è un file di testo");
    }
    if (!byte.endsWith('\n'))
        return s("il file è incompleto: l'ultima riga è interrotta");
    const QStringList righe = righeFile(byte);
    const QString intestazione = senzaFinali(righe.value(0));
    const QString anno = intestazione.right(4);
    // The four digits must stand alone or follow a blank: a line ending in " 2024" passes, one
    // ending in "12024" does not.
    const bool annoLetto = anno.size() == 4 && std::all_of(anno.begin(), anno.end(), [](QChar c) { return c.isDigit(); }) &&
                           (intestazione.size() == 4 || intestazione.at(intestazione.size() - 5) == QLatin1Char(' '));
    if (!annoLetto)
        return s("la prima riga non è l'intestazione di una libreria (manca l'anno in fondo)");
    for (int i = 1; i < righe.size(); ++i) {
        const QString& riga = righe.at(i);
        const QString prezzo = colonne(riga, 114, 124).trimmed();
        const QString data = colonne(riga, 214, 228).trimmed();
        if (colonne(riga, 1, 13).trimmed().isEmpty() || riga.size() < 124 || (!prezzo.isEmpty() && !vb::IsNumeric(prezzo)) ||
            (!data.isEmpty() && !vb::IsDate(data)))
            return s("la riga %1 non è una riga di adozione").arg(i + 1);
    }
    return std::nullopt;
}

Esportazione esportaAdozioni(db::Database& db, const QStringList& escluse, const std::function<void(int, int)>& avanzamento) {
    Esportazione e;
    QStringList righe;
    {
        db::Recordset d = db.openRecordset(s("SELECT ditta, via, citta, prov, telefono, anno FROM vlm_ditt LIMIT 1"));
        Libreria l;
        if (!d.EOF_()) {
            l.ditta = d[s("ditta")].str();
            l.via = d[s("via")].str();
            l.citta = d[s("citta")].str();
            l.prov = d[s("prov")].str();
            l.telefono = d[s("telefono")].str();
            l.anno = d[s("anno")].str();
        }
        // The header is written even when vlm_ditt has no row, so adoptions start from the second
        // line in any case.
        righe << rigaIntestazione(l);
    }
    QStringList fuori;
    // Both sides of the comparison are upper-cased, here and in the loop.
    for (const QString& c : escluse)
        fuori << c.toUpper();
    QStringList sezioni;
    for (int i = 1; i <= 19; ++i)
        sezioni << s("r.S%1 AS S%1").arg(i);
    // The inner join drops adoptions whose article is missing, while the left joins keep those
    // without publisher, subject or school and leave the text empty. The tests on empty codes stop
    // an empty code from pairing with a lookup row whose code is empty too.
    db::Recordset rs = db.openRecordset(
        s("SELECT a.CODICE AS CODICE, a.BC AS BC, a.DESCRIZ AS DESCRIZ, a.AUTORE AS AUTORE, a.PREZZO AS PREZZO, "
          "p.DESCRIZ AS EDITORE, m.DES AS MATERIA, sc.ISTITUTO AS ISTITUTO, r.SCUOLA AS SCUOLA, r.CLASSE AS CLASSE, %1, "
          "r.NUOVAADO AS NUOVAADO, r.INPOSSESSO AS INPOSSESSO, r.CONSIGLIAT AS CONSIGLIAT, r.ADOTTATODAL AS ADOTTATODAL "
          "FROM vlm_rad r INNER JOIN vlm_art a ON r.CODICELIB = a.CODICE "
          "LEFT JOIN vlm_pro p ON p.CODICE = a.CODICEPRO AND IFNULL(a.CODICEPRO, '') <> '' "
          "LEFT JOIN vlm_alt m ON m.TIP = 'MA' AND m.COD = a.CODMAT AND IFNULL(a.CODMAT, '') <> '' "
          "LEFT JOIN vlm_sc sc ON sc.CODICEISTI = r.SCUOLA AND IFNULL(r.SCUOLA, '') <> '' "
          "WHERE IFNULL(a.BC, '') <> '' ORDER BY a.CODICE")
            .arg(sezioni.join(QLatin1Char(','))));
    int n = 0;
    if (!rs.EOF_()) {
        // Moving to the last row first follows the DAO habit, where the count is complete once the
        // end has been reached.
        rs.MoveLast();
        n = rs.RecordCount();
        rs.MoveFirst();
    }
    for (int i = 0; n > 0 && !rs.EOF_(); rs.MoveNext(), ++i) {
        // Progress and righeLette come before the exclusion test, so the count reaches n even when
        // schools are left out.
        if (avanzamento)
            avanzamento(i, n);
        ++e.righeLette;
        if (fuori.contains(rs[s("SCUOLA")].str().toUpper()))
            continue;
        RigaScambio r;
        r.barcode = rs[s("BC")].str();
        r.titolo = rs[s("DESCRIZ")].str();
        r.autore = rs[s("AUTORE")].str();
        r.editore = rs[s("EDITORE")].str();
        if (!rs[s("PREZZO")].isNull())
            r.prezzo = rs[s("PREZZO")].cur();
        r.materia = rs[s("MATERIA")].str();
        r.scuola = rs[s("ISTITUTO")].str();
        r.classe = rs[s("CLASSE")].str();
        QString t;
        // The section texts are joined without gaps: S1 "A", S2 empty and S3 "C" give "AC".
        for (int k = 1; k <= 19; ++k)
            t += rs[s("S%1").arg(k)].str();
        r.sezioni = t;
        r.nuovaado = rs[s("NUOVAADO")].str();
        r.inpossesso = rs[s("INPOSSESSO")].str();
        r.consigliat = rs[s("CONSIGLIAT")].str();
        r.adottatodal = rs[s("ADOTTATODAL")].date();
        righe << rigaAdozione(r);
        ++e.righeScritte;
    }
    e.file = testoFile(righe);
    return e;
}

// An empty list returns before the transaction opens. The lines are not judged here: that is the
// work of difettoFileScambio.
Importazione importaAdozioni(db::Database& db, const QStringList& righe, const std::function<void(int)>& avanzamento) {
    Importazione imp;
    if (righe.isEmpty())
        return imp;
    const Libreria l = leggeIntestazione(righe.first());
    db::Transaction t(db);
    QString precedente;
    bool prima = true;
    for (int i = 1; i < righe.size(); ++i) {
        if (avanzamento)
            avanzamento(i);
        const QString& riga = righe.at(i);
        const RigaScambio r = leggeAdozione(riga);
        // Neighbouring lines with the same barcode skip the title lookup, which suits a file
        // ordered by article. For the codes A, A, B, A the lookup runs on lines one, three and
        // four, and the last finds the row already there.
        const bool nuovo = prima || r.barcode != precedente;
        prima = false;
        precedente = r.barcode;
        // The shop's data is repeated on each row, and no earlier row is looked for, so importing
        // a file again adds its adoptions again.
        db.execute(s("INSERT INTO vlm_RADRIE (libreria, via, citta, prov, telefono, anno, codice, scuola, classe, sezioni, "
                     "nuovaado, inpossesso, consigliat, adottatodal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {l.ditta, l.via, l.citta, l.prov, l.telefono, l.anno, r.barcode, r.scuola, r.classe, r.sezioni, r.nuovaado,
                    r.inpossesso, r.consigliat, r.adottatodal.isValid() ? QVariant(r.adottatodal) : QVariant()});
        ++imp.adozioni;
        // A title already gathered by an earlier import or an earlier line keeps its row.
        if (nuovo && !db.scalar(s("SELECT 1 FROM vlm_ANAG WHERE codice = ? LIMIT 1"), {r.barcode}).isValid()) {
            db.execute(s("INSERT INTO vlm_ANAG (codice, titolo, autore, editore, prezzo, materia) VALUES (?, ?, ?, ?, ?, ?)"),
                       {r.barcode, r.titolo, r.autore, r.editore, r.prezzo ? r.prezzo->toVariant() : QVariant(), r.materia});
            ++imp.titoliNuovi;
        }
    }
    // One commit after the loop, so the adoptions and their titles are stored together.
    t.commit();
    return imp;
}

} // namespace velmo::adoptions
