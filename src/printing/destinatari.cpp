// Party lines of prints: customers (recipient block), teachers and suppliers.
#include "printing/destinatari.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"

#include <QCheckBox>

namespace velmo::printing {

namespace {
const QString NonTrovata = QStringLiteral("ANAGRAFICA NON TROVATA");

db::Database& archive() { return archivioAzienda(); }

// The number typed as a VAT number (11 characters) or a tax code, as the documents print it.
QString documento(const db::FieldValue& v) {
    // A null number gives an empty text, so no label is left standing alone on the print.
    if (v.isNull()) return QString();
    const QString s = v.str();
    // The length alone decides: "01234567890" has 11 characters and prints as "Partita Iva :
    // 01234567890", while a 16-character code prints bare.
    return s.length() == 11 ? QStringLiteral("Partita Iva : ") + s : s;
}
} // namespace

QString capStampa(const QString& cap) {
    // "187" becomes "00187"; a code already longer than five characters passes unchanged. An empty
    // text is padded to "00000" and so comes back empty, the same as a stored "00000".
    QString c = cap.trimmed();
    while (c.length() < 5) c.prepend(QLatin1Char('0'));
    return c == QLatin1String("00000") ? QString() : c;
}

QString rigaCitta(const QString& cap, const QString& citta, const QString& prov) {
    // "00187", "Roma" and "RM" give "00187 Roma -RM". With an empty postcode the line starts with
    // a blank, which the teacher and supplier lines trim off.
    QString r = cap + QLatin1Char(' ') + citta;
    if (!prov.isEmpty()) r += QStringLiteral(" -") + prov;
    return r;
}

QStringList CARICAdestinatario(const QString& kind, const db::Recordset& rs) {
    // Thirteen empty texts let fields 1 to 12 be set by their own number, and a field that a
    // branch does not fill prints as empty.
    QStringList f(13, QString());
    const bool vendite = kind.toUpper() == QLatin1String("VENDITE");
    // The generic customer is filled from the document header alone, with no registry lookup.
    if (vendite && rs[QStringLiteral("CLIFOR")].str() == QLatin1String("CL-GE")) {
        f[1] = rs[QStringLiteral("nome")].str();
        f[3] = rs[QStringLiteral("VIA")].str();
        f[5] = rs[QStringLiteral("CITTA")].str();
        // Here postcode and town stay apart in fields 4 and 5. The registry branches below join
        // them in field 5 and leave field 4 empty, so a layout has to cope with both forms.
        f[4] = rs[QStringLiteral("CAP")].str();
        f[8] = rs[QStringLiteral("TELEFONO")].str();
        f[9] = rs[QStringLiteral("email")].str();
        f[6] = documento(rs[QStringLiteral("DOCUMENTO")]);
        return f;
    }
    if (kind.toUpper() == QLatin1String("SAGGI")) {
        // A sample-copy document goes to the teacher of its header, from the teachers' registry.
        db::Recordset ins = archive().openRecordset(QStringLiteral("SELECT * FROM vlm_ins WHERE codice = ?"),
                                                    {rs[QStringLiteral("CLIFOR")].str()});
        if (ins.EOF_()) {
            f[1] = NonTrovata;
            return f;
        }
        f[1] = ins[QStringLiteral("CO_NO")].str();
        f[3] = ins[QStringLiteral("VIA")].str();
        // A null postcode is turned into an empty text before the line is composed; a filled one
        // goes through the five-digit padding.
        const db::FieldValue cap = ins[QStringLiteral("cap")];
        f[5] = rigaCitta(cap.isNull() ? QString() : capStampa(cap.str()), ins[QStringLiteral("CITTA")].str(),
                         ins[QStringLiteral("provI")].str())
                   .trimmed();
        f[8] = ins[QStringLiteral("TELEFONO")].str();
        f[9] = ins[QStringLiteral("EMAIL")].str();
        return f;
    }
    // A sales header names its customer in CLIFOR, whereas a customer record carries its own code
    // in CODICE. The lookup below is the same for both.
    const QString code = rs[vendite ? QStringLiteral("CLIFOR") : QStringLiteral("CODICE")].str();
    db::Recordset cl = archive().openRecordset(QStringLiteral("SELECT * FROM vlm_cl WHERE codice = ?"), {code});
    if (cl.EOF_()) {
        f[1] = NonTrovata;
        return f;
    }
    f[1] = cl[QStringLiteral("ragsoc")].str();
    f[2] = cl[QStringLiteral("ragsocAGG")].str();
    f[3] = cl[QStringLiteral("VIA")].str();
    f[5] = rigaCitta(capStampa(cl[QStringLiteral("cap")].str()), cl[QStringLiteral("CITTA")].str(),
                     cl[QStringLiteral("prov")].str());
    const QString piva = cl[QStringLiteral("PIVA")].str();
    // The country code goes in front of a number that exists, as in "IT" + "01234567890". Without
    // this test a customer lacking a VAT number would print a bare "IT".
    if (!piva.isEmpty()) f[6] = cl[QStringLiteral("ISO")].str() + piva;
    f[7] = cl[QStringLiteral("CF")].str();
    f[8] = cl[QStringLiteral("TELEFONO")].str();
    cl.Close();
    return f;
}

void CARICAinsegnante(const db::Recordset& rs, const QString&, QStringList& righe, const QString&) {
    if (righe.size() < 16) righe.resize(16);
    for (int i = 1; i <= 15; ++i) righe[i].clear();
    const QString code = rs[QStringLiteral("CODICE")].str();
    db::Recordset ins = archive().openRecordset(QStringLiteral("SELECT * FROM vlm_ins WHERE codice = ?"), {code});
    if (ins.EOF_()) {
        righe[1] = NonTrovata;
        return;
    }
    righe[1] = ins[QStringLiteral("CO_NO")].str();
    righe[2] = ins[QStringLiteral("VIA")].str();
    const db::FieldValue cap = ins[QStringLiteral("cap")];
    righe[3] = rigaCitta(cap.isNull() ? QString() : capStampa(cap.str()), ins[QStringLiteral("CITTA")].str(),
                         ins[QStringLiteral("provI")].str())
                   .trimmed();
    ins.Close();
}

void CARICAfornitore(const db::Recordset* rs, const QString& kind, QStringList& righe, const QString& codice,
                     std::optional<bool> effettiva) {
    if (righe.size() < 16) righe.resize(16);
    for (int i = 1; i <= 15; ++i) righe[i].clear();
    const QString k = kind.toUpper();
    const bool ordini = k == QLatin1String("ORDINI");
    // Orders take the supplier from `codice` and may pass a null `rs`. The other kinds read the
    // record, so they stop here before it is dereferenced below.
    if (!ordini && !rs) throw JetError(91, QStringLiteral("Documento del fornitore non indicato"));

    // The generic supplier's lines have their own order: town in 3, postcode in 4, telephone in 5.
    // A registry supplier has postcode and town together in 3, VAT number in 4, tax code in 5 and
    // telephone in 6.
    if (k == QLatin1String("ACQUISTI") && (*rs)[QStringLiteral("CLIFOR")].str() == QLatin1String("GEN")) {
        righe[1] = (*rs)[QStringLiteral("nome")].str();
        righe[2] = (*rs)[QStringLiteral("VIA")].str();
        righe[3] = (*rs)[QStringLiteral("CITTA")].str();
        righe[4] = (*rs)[QStringLiteral("CAP")].str();
        righe[5] = (*rs)[QStringLiteral("TELEFONO")].str();
        righe[6] = (*rs)[QStringLiteral("email")].str();
        righe[7] = documento((*rs)[QStringLiteral("DOCUMENTO")]);
        return;
    }

    QString code;
    if (ordini)
        code = codice;
    else if (k == QLatin1String("ACQUISTI"))
        code = (*rs)[QStringLiteral("CLIFOR")].str();
    else
        code = (*rs)[QStringLiteral("CODICE")].str();

    // Stays false for kinds other than "ORDINI", even when `effettiva` is given as true, so those
    // prints do not touch the order counter.
    bool effective = false;
    if (ordini) {
        // A given value wins over the window, and that includes a given false. Without one, a
        // closed window or a missing check box counts as not effective.
        if (effettiva) {
            effective = *effettiva;
        } else if (Form* w = forms::existing(QStringLiteral("frmStaord"))) {
            auto* chk = w->findChild<QCheckBox*>(QStringLiteral("chkeffesi"));
            effective = chk && chk->isChecked();
        }
    }

    db::Database& db = archive();
    // An effective order takes the supplier's next order number: read and advance in one write.
    const QString select = QStringLiteral("SELECT * FROM vlm_fo WHERE codice = ?");
    db::Recordset fo;
    // The row is read after the update and inside the same transaction, so it carries the number
    // just taken: a null progord becomes 1, 41 becomes 42. Each effective call uses up one number,
    // so call this once per printed order.
    if (effective) {
        db::Transaction tr(db);
        db.execute(QStringLiteral("UPDATE vlm_fo SET progord = COALESCE(progord, 0) + 1 WHERE codice = ?"), {code});
        fo = db.openRecordset(select, {code});
        tr.commit();
    } else {
        fo = db.openRecordset(select, {code});
    }
    if (fo.EOF_()) {
        righe[1] = NonTrovata;
        righe[2] = QStringLiteral("Codice fornitore ") + codice;
        return;
    }
    righe[1] = fo[QStringLiteral("ragsoc")].str();
    righe[2] = fo[QStringLiteral("VIA")].str();
    if (righe[1].isEmpty()) {
        righe[1] = QStringLiteral("Dati anafrafici non inseriti");
        righe[2] = QStringLiteral("Codice fornitore ") + codice;
    }
    righe[3] = rigaCitta(capStampa(fo[QStringLiteral("cap")].str()), fo[QStringLiteral("CITTA")].str(),
                         fo[QStringLiteral("prov")].str())
                   .trimmed();
    const QString piva = fo[QStringLiteral("PIVA")].str();
    if (!piva.isEmpty()) righe[4] = fo[QStringLiteral("ISO")].str() + piva;
    righe[5] = fo[QStringLiteral("CF")].str();
    righe[6] = fo[QStringLiteral("TELEFONO")].str();
    if (ordini) {
        const QString fax = fo[QStringLiteral("FAX")].str();
        if (!fax.isEmpty()) righe[6] += QStringLiteral(" Fax ") + fax;
    }
    righe[7] = fo[QStringLiteral("NOSTROCODICE")].str();
    // The number taken above, or "0" when the print is not effective and none was taken.
    righe[8] = effective ? QString::number(fo[QStringLiteral("progord")].toLong()) : QStringLiteral("0");
    righe[9] = fo[QStringLiteral("email")].str();
    righe[10] = fo[QStringLiteral("tipoesp")].str();
    righe[11] = fo[QStringLiteral("usacodfor")].toBool() ? QStringLiteral("1") : QStringLiteral("0");
    fo.Close();
}

} // namespace velmo::printing
