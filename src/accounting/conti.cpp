/*
 * Reads accounts and causals from the company archive. The kind number 1..3 ties the functions
 * together: it selects caption, table and name field, so customers, suppliers and sub-accounts go
 * through the same code. LEGGEcausale turns each stored slot into a kind and then asks nomeConto
 * for the account's name. Nothing is cached here, so each call queries the archive again.
 */
#include "accounting/conti.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/jeterror.h"
#include "registries/archivio.h"

#include <QComboBox>
#include <QWidget>

namespace velmo::accounting {

namespace {

using registries::archivioDitta;

// Any kind other than 3 gets RAGSOC, even an unknown one, so the caller has to rule out unknown
// kinds first, as nomeConto does through tabellaTipo.
QString nomeCampo(int tipo) { return tipo == 3 ? QStringLiteral("DESCRIZION") : QStringLiteral("RAGSOC"); }

// Ignores case, so "clienti" and "CLIenti" find the same combo. The first match wins, and the
// result is null when there is none.
QComboBox* lista(QWidget& finestra, const QString& nome) {
    for (QComboBox* c : finestra.findChildren<QComboBox*>())
        if (c->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

bool perCausali(const QString& nome) { return nome.compare(QLatin1String("FRMCAUSALICONT"), Qt::CaseInsensitive) == 0; }

} // namespace

// Numbers and letters both pass through the trimmed text: " 2 " and "2.0" give 2, while Null, "c",
// "4" and "abc" give 0.
int tipoRigaCausale(const QVariant& valore) {
    if (valore.isNull() || !valore.isValid())
        return 0;
    const QString t = valore.toString().trimmed();
    // The letters of an accounting row's TCLIFOR stand for the same kinds (capitals only).
    if (t == QLatin1String("C"))
        return 1;
    if (t == QLatin1String("F"))
        return 2;
    if (t == QLatin1String("O"))
        return 3;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok)
        return 0;
    const int k = int(n);
    // Comparing back with n refuses fractions: 2.7 truncates to k = 2, but 2.0 differs from 2.7,
    // so the result is 0.
    return (k >= 1 && k <= 3 && double(k) == n) ? k : 0;
}

QString captionTipo(int tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("Cliente");
    case 2: return QStringLiteral("Fornitore");
    case 3: return QStringLiteral("Sottoconto");
    default: return {};
    }
}

QString tabellaTipo(int tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("vlm_cl");
    case 2: return QStringLiteral("vlm_fo");
    case 3: return QStringLiteral("vlm_con");
    default: return {};
    }
}

// The whole caption has to match: "fornitore" gives 2, "Forn" gives 0.
int tipoDaCaption(const QString& caption) {
    for (int t = 1; t <= 3; ++t)
        if (caption.compare(captionTipo(t), Qt::CaseInsensitive) == 0)
            return t;
    return 0;
}

std::optional<QString> nomeConto(int tipo, const QString& codice) {
    const QString tabella = tabellaTipo(tipo);
    // Checked before the query is built, because the table name goes into the SQL text and an
    // empty one would leave FROM without a table.
    if (tabella.isEmpty() || codice.isEmpty())
        return std::nullopt;
    // Table and column names cannot be bound as parameters, so they are inserted from the fixed
    // names above; the code itself is bound.
    db::Recordset rs = archivioDitta().openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE CODICE = ?").arg(nomeCampo(tipo), tabella), {codice});
    if (rs.EOF_())
        return std::nullopt;
    return rs[nomeCampo(tipo)].str();
}

std::optional<std::vector<RigaCausale>> LEGGEcausale(const QString& codice, const QString& tip) {
    db::Recordset rs =
        archivioDitta().openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, tip});
    // No such causal gives nullopt, while a causal with all its slots empty gives an empty vector.
    if (rs.EOF_())
        return std::nullopt;
    std::vector<RigaCausale> righe;
    // Slot i owns the columns Ni, C(2i-1) for the account and C(2i) for the side: slot 3 reads N3,
    // C5 and C6, slot 7 reads N7, C13 and C14.
    for (int i = 1; i <= kRigheCausale; ++i) {
        const int tipo = tipoRigaCausale(rs[QStringLiteral("N%1").arg(i)].value());
        // Skipping a hole means an index in the result is not a slot number: with only N1 and N3
        // filled, righe[1] is slot 3.
        if (tipo == 0)
            continue;
        RigaCausale r;
        r.tipo = tipo;
        r.caption = captionTipo(tipo);
        r.tabella = tabellaTipo(tipo);
        r.conto = rs[QStringLiteral("C%1").arg(2 * i - 1)].str();
        // An account that is not found does not fail the reading; the row is kept and its
        // description says so, for example "ANAGRAFICA CLIENTE NON TROVATA".
        if (r.conto.isEmpty()) {
            r.descrizione = QStringLiteral("Da inserire");
        } else if (const auto nome = nomeConto(tipo, r.conto)) {
            r.descrizione = *nome;
        } else {
            r.descrizione = QStringLiteral("ANAGRAFICA %1 NON TROVATA").arg(r.caption.toUpper());
        }
        // Only the first letter counts, in any case: "D" and "dare" give "Dare", and anything
        // else, empty included, gives "Avere".
        r.sezione = rs[QStringLiteral("C%1").arg(2 * i)].str().left(1).toUpper() == QLatin1String("D")
                        ? QStringLiteral("Dare")
                        : QStringLiteral("Avere");
        righe.push_back(r);
    }
    return righe;
}

// The query selects the constant 1, so the scalar is valid exactly when a row exists; LIMIT 1
// stops at the first one.
bool MASTROconSottoconti(const QString& mastro) {
    return archivioDitta().scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE MASTRO = ? LIMIT 1"), {mastro}).isValid();
}

// The TCLIFOR test keeps out rows of customers or suppliers that carry the same code in CONTO.
bool SOTTOCONTOmovimentato(const QString& codice) {
    return archivioDitta()
        .scalar(QStringLiteral("SELECT 1 FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'O' LIMIT 1"), {codice})
        .isValid();
}

// Does nothing when no company archive is open, the name is not one of the two known ones or the
// combo is missing. Items are appended without clearing the combo first.
void CARICAclienti(QWidget& finestra, const QString& nome) {
    if (!ctx().DBazienda)
        return;
    // The account card lists every customer with its VAT number.
    if (nome.compare(QLatin1String("FRMSCHECON"), Qt::CaseInsensitive) == 0) {
        QComboBox* c = lista(finestra, QStringLiteral("clienti"));
        if (!c)
            return;
        // The widths are fixed, 33 + 2 + 16 + 2, so the code part starts at offset 53 of every
        // item. Longer names and VAT numbers are cut to keep that offset.
        db::Recordset rs = archivioDitta().openRecordset(QStringLiteral("SELECT CODICE, RAGSOC, PIVA FROM vlm_cl ORDER BY RAGSOC"));
        for (; !rs.EOF_(); rs.MoveNext())
            c->addItem(rs[QStringLiteral("RAGSOC")].str().left(33).leftJustified(33) + QStringLiteral("  ") +
                       rs[QStringLiteral("PIVA")].str().left(16).leftJustified(16) + QStringLiteral("  ") +
                       lookup::CODICExlista(rs[QStringLiteral("CODICE")].str()));
        return;
    }
    if (!perCausali(nome))
        return;
    QComboBox* c = lista(finestra, QStringLiteral("CLIenti"));
    if (!c)
        return;
    db::Recordset rs = archivioDitta().openRecordset(QStringLiteral("SELECT CODICE, RAGSOC FROM vlm_cl ORDER BY RAGSOC"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("CODICE")].str();
        const QString ragsoc = rs[QStringLiteral("RAGSOC")].str();
        // CL-GE stays in the list even with no name; its item then begins with 33 blanks.
        if (ragsoc.isEmpty() && codice.compare(QLatin1String("CL-GE"), Qt::CaseInsensitive) != 0)
            continue;
        // No blanks separate the parts here, so the code part starts at offset 33, unlike in the
        // account card's list.
        c->addItem(ragsoc.left(33).leftJustified(33) + lookup::CODICExlista(codice));
    }
}

} // namespace velmo::accounting
