/*
 * Turns codes into the combo entries "description --(code)" and looks after the codes of the lists
 * in vlm_alt, where TIP tells one list from another. A field kind is mapped to a table and its
 * columns by fixed tables, and a single query built from them checks the code and rebuilds the
 * entry. Other functions fill the carrier combo, propose a free code for a list and count the
 * records that still use one. All of them read the company archive and none writes to it.
 */
#include "registries/tabelle_codici.h"

#include "platform/context.h"
#include "platform/db.h"
#include "registries/archivio.h"
#include "registries/servizi.h"

#include <QComboBox>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace velmo::registries {

namespace {

// Where a field kind finds its code: the typed code is compared with `chiave`, and the entry is
// made from `descrizione` and `codice`. These names go into the SQL text as they are, so they must
// stay constants of this file.
struct Registro {
    const char* tabella;
    const char* chiave;
    const char* descrizione;
    const char* codice;
    const char* lista = nullptr; // the list kind a coded-list field means when none is passed
};

// The table of a field kind; nullptr for an unlisted kind.
const Registro* registroDi(const QString& tipoCampo) {
    // Static because the function returns pointers into these tables, which callers may keep. The
    // comparison is case-sensitive: the kind must arrive in upper case.
    static const struct {
        const char* tipo;
        Registro r;
    } kRegistri[] = {
        {"SOTTOC", {"vlm_con", "CODICE", "DESCRIZION", "CODICE"}},
        {"INSEGN", {"vlm_ins", "CODICE", "CO_NO", "CODICE"}},
        {"SCUOLA", {"vlm_sc", "CODICEISTI", "ISTITUTO", "CODICEISTI"}},
        {"FORNIT", {"vlm_fo", "CODICE", "RAGSOC", "CODICE"}},
        {"CLIENT", {"vlm_cl", "CODICE", "RAGSOC", "CODICE"}},
        {"PRODUT", {"vlm_pro", "CODICE", "DESCRIZ", "CODICE"}},
    };
    static const struct {
        const char* tipo;
        Registro r;
    } kListe[] = {
        {"CODIVA", {"vlm_alt", "COD", "DES", "COD", "CI"}},   {"CODZONA", {"vlm_alt", "COD", "DES", "COD", "CZ"}},
        {"CODVETT", {"vlm_alt", "COD", "DES", "COD", "CV"}},  {"CODPAGA", {"vlm_alt", "COD", "DES", "COD", "PA"}},
        {"CODDEST", {"vlm_alt", "COD", "DES", "COD", "CD"}},  {"CODBANCA", {"vlm_alt", "COD", "DES", "COD", "CB"}},
        {"CODAGE", {"vlm_alt", "COD", "DES", "COD", "AG"}},   {"CODCORR", {"vlm_alt", "COD", "DES", "COD", "TI"}},
        {"CODGRUP", {"vlm_alt", "COD", "DES", "COD", "CM"}},  {"CODCATE", {"vlm_alt", "COD", "DES", "COD", "CA"}},
        {"CODMATE", {"vlm_alt", "COD", "DES", "COD", "MA"}},  {"CODDEPO", {"vlm_alt", "COD", "DES", "COD", "DE"}},
    };
    for (const auto& r : kRegistri)
        if (tipoCampo == QLatin1String(r.tipo))
            return &r.r;
    for (const auto& l : kListe)
        if (tipoCampo == QLatin1String(l.tipo))
            return &l.r;
    return nullptr;
}

// Looks the code up and returns the entry with the code as the archive holds it, or an empty text
// when there is no row or its code is blank. For CODPAGA with no `tip`, code "001" is searched
// with TIP = 'PA'; a `tip` that is passed wins over the field's own. The plain registries ignore
// `tip`.
QString TROVAcodice(const Registro& r, const QString& codice, const QString& tip) {
    const bool lista = QLatin1String(r.tabella) == QLatin1String("vlm_alt");
    // Some report windows pass a coded-list field without its kind: the field's own list is meant.
    const QString tipLista = lista && tip.isEmpty() ? QString::fromLatin1(r.lista) : tip;
    // Names cannot be bound, so they are put into the text; the code, which may come from the
    // user, is always a bound value.
    QString sql = QStringLiteral("SELECT %1 AS des, %2 AS cod FROM %3 WHERE %4 = ?")
                      .arg(QLatin1String(r.descrizione), QLatin1String(r.codice), QLatin1String(r.tabella),
                           QLatin1String(r.chiave));
    QVariantList par{codice};
    if (lista) {
        // The same code can exist in several lists, so without the kind the row of another list
        // could be found.
        sql += QStringLiteral(" AND TIP = ?");
        par << tipLista;
    }
    db::Recordset rs = archivioDitta().openRecordset(sql + QStringLiteral(" LIMIT 1"), par);
    if (rs.EOF_())
        return {};
    const QString cod = rs[QStringLiteral("cod")].str();
    if (cod.isEmpty())
        return {};
    return rs[QStringLiteral("des")].str() + QStringLiteral(" --(") + cod + QLatin1Char(')');
}

} // namespace

// Checks what stands in a combo and gives back the full entry, or an empty text when the code is
// not found. A kind missing from the tables is not checked at all: its code comes back as it is.
// So an empty result means "not found" just for the listed kinds, or that there was nothing to
// check.
QString CONTROLLAcombobox(QString& tipoCampo, const QString& testo, const QString& tip) {
    if (tipoCampo.isEmpty())
        return {};
    // Written back to the caller's variable, which is in upper case from here on.
    tipoCampo = tipoCampo.toUpper();
    QString codice = util::codiceVoce(testo);
    // Text without a code in entry form is taken as the code itself, so a code typed by hand works
    // like a chosen entry.
    if (codice.isEmpty())
        codice = testo;
    const Registro* r = registroDi(tipoCampo);
    if (!r)
        return codice;
    if (codice.isEmpty())
        return {};
    return TROVAcodice(*r, codice, tip);
}

// Adds the carriers by description to the "vettore" combo of the customer or supplier window; for
// another window nothing is added. The combo is not emptied first.
void CARICAvettore(QWidget& finestra, const QString& nome) {
    const QString n = nome.toUpper();
    QComboBox* box = nullptr;
    if (n == QLatin1String("FRMCLIENTI") || n == QLatin1String("FRMFORNITORI"))
        for (QComboBox* c : finestra.findChildren<QComboBox*>())
            if (c->objectName().compare(QLatin1String("vettore"), Qt::CaseInsensitive) == 0)
                box = c;
    db::Recordset rs = archivioDitta().openRecordset(
        QStringLiteral("SELECT DES, COD FROM vlm_alt WHERE TIP = 'CV' ORDER BY DES"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QStringLiteral("COD")].str();
        if (cod.isEmpty() || !box)
            continue;
        // The heading comes with the first valid carrier and just in an empty combo, so a list
        // without carriers stays empty.
        if (box->count() == 0)
            box->addItem(QStringLiteral("NESSUN VETTORE"));
        box->addItem(rs[QStringLiteral("DES")].str() + QStringLiteral(" --(") + cod + QLatin1Char(')'));
    }
}

// Proposes the lowest free number of the list, filling gaps: with 001, 002 and 004 taken it gives
// 003. Nothing is stored or reserved, so the code stays free until the caller saves it. An empty
// result means that no number is left.
QString ASSEGNAAUTOcodiceALT(const QString& tip) {
    db::Database& db = archivioDitta();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = ? LIMIT 1"), {tip}).isValid())
        return QStringLiteral("001");
    // Codes compare as text: "5" or "05" typed by hand do not take "005". A code has at most
    // three characters: past 999 the list is full and nothing is proposed.
    for (int n = 1; n <= 999; ++n) {
        // Padded to three digits, so 7 becomes "007" and 45 becomes "045"; from 100 on the number
        // is already that long.
        const QString candidato = n < 100 ? QString::number(n).rightJustified(3, QLatin1Char('0')) : QString::number(n);
        if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = ? AND COD = ? LIMIT 1"), {tip, candidato})
                 .isValid())
            return candidato;
    }
    return {};
}

// Tells where a list code is still in use, as text such as "clienti (3), documenti (12)"; empty
// when no use is found. A new field that holds a list code must be added to the table below, or
// its uses are not counted.
QString USIcodice(const QString& tip, const QString& cod) {
    struct Uso {
        const char* tip;
        const char* tabella;
        const char* campo;
        // The place shown to the user. Rows with the same text are added up into one count.
        const char* dove;
    };
    // The fields that hold a list code; places named once, however many fields they have.
    static const Uso kUsi[] = {
        {"AG", "vlm_cl", "CODAGE", "clienti"},
        {"AG", "vlm_fo", "CODAGE", "fornitori"},
        {"AG", "vlm_art", "CODAGE", "articoli"},
        {"CB", "vlm_cl", "CODBANC", "clienti"},
        {"CB", "vlm_fo", "CODBANC", "fornitori"},
        {"CB", "vlm_01t", "CODBANC", "documenti"},
        {"CB", "vlm_01tb", "CODBANC", "documenti di trasporto"},
        {"CV", "vlm_cl", "CODVETT", "clienti"},
        {"CV", "vlm_fo", "CODVETT", "fornitori"},
        {"CV", "vlm_01t", "CODVETT", "documenti"},
        {"CV", "vlm_01tb", "CODVETT", "documenti di trasporto"},
        {"CD", "vlm_cl", "CODDEST", "clienti"},
        {"CD", "vlm_fo", "CODDEST", "fornitori"},
        {"CD", "vlm_01t", "CODDEST", "documenti"},
        {"CD", "vlm_01tb", "CODDEST", "documenti di trasporto"},
        {"CA", "vlm_art", "CATMER", "articoli"},
        {"CM", "vlm_art", "CODICEGRU", "articoli"},
        {"PA", "vlm_cl", "CODPAGA", "clienti"},
        {"PA", "vlm_fo", "CODPAGA", "fornitori"},
        {"PA", "vlm_01t", "CODPAGA", "documenti"},
        {"PA", "vlm_01tb", "CODPAGA", "documenti di trasporto"},
        {"PA", "vlm_pr", "CODPAGA", "preventivi"},
        {"PA", "vlm_ditt", "PAGASTANDARD", "anagrafica azienda"},
        {"CI", "vlm_cl", "CODIVA", "clienti"},
        {"CI", "vlm_art", "CODIVA", "articoli"},
        {"CI", "vlm_01t", "CODIVA", "documenti"},
        {"CI", "vlm_01tb", "CODIVA", "documenti di trasporto"},
        {"CI", "vlm_01c", "CODIVA", "righe dei documenti"},
        {"CI", "vlm_01cb", "CODIVA", "righe dei documenti"},
        {"CI", "vlm_ditt", "IVASTANDARD", "anagrafica azienda"},
        {"CI", "vlm_ditt", "IVAESENTE", "anagrafica azienda"},
        {"CI", "vlm_ditt", "IVASPTRASP", "anagrafica azienda"},
        {"CI", "vlm_ditt", "IVACONAI", "anagrafica azienda"},
    };
    db::Database& db = archivioDitta();
    const QString t = tip.trimmed().toUpper();
    const QString c = cod.trimmed();
    // Keeps the places in the order of the table, which the hash of the counts does not preserve.
    QStringList ordine;
    QHash<QString, qint64> quanti;
    // A blank code would otherwise match the records whose field is blank and count them as uses.
    if (c.isEmpty())
        return {};
    for (const Uso& u : kUsi) {
        if (t != QLatin1String(u.tip))
            continue;
        const QString tabella = QString::fromLatin1(u.tabella);
        const QString campo = QString::fromLatin1(u.campo);
        // An archive without the table or the field has no use to count there; the query would
        // fail on it.
        if (!db.tableExists(tabella) || !db.fieldExists(tabella, campo))
            continue;
        // Codes compare without case and outer blanks, as the lists find them.
        const qint64 n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPPER(TRIM(%2)) = UPPER(?)")
                                       .arg(tabella, campo),
                                   {c})
                             .toLongLong();
        if (n == 0)
            continue;
        const QString dove = QString::fromUtf8(u.dove);
        if (!quanti.contains(dove))
            ordine << dove;
        // A new place starts from 0. For "CI", 4 rows in vlm_01c and 2 in vlm_01cb give "righe dei
        // documenti (6)". A company record with the code in two of its fields counts 2, since
        // fields are counted and not records.
        quanti[dove] += n;
    }
    QStringList parti;
    for (const QString& dove : ordine)
        parti << QStringLiteral("%1 (%2)").arg(dove).arg(quanti.value(dove));
    return parti.join(QStringLiteral(", "));
}

} // namespace velmo::registries
