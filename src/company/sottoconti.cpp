/*
 * Fills combo boxes with the sub-accounts of vlm_con, one formatted text per account. Both loaders
 * end in leggi, which runs the query and adds the entries: one is handed its combo, the other
 * first looks it up by window and control name and leaves the caller's window name in capitals.
 */
#include "company/sottoconti.h"

#include "platform/context.h"
#include "platform/forms.h"

#include <QComboBox>

namespace velmo::company {

// Description "Cassa", classification "A1" and code "12" give "Cassa  A1   --(12)": the two blanks
// and the one before the dashes add up to three.
QString voceSottoconto(const QString& descrizione, const QString& classifica, const QString& codice) {
    return descrizione + QStringLiteral("  ") + classifica + QStringLiteral("  ") + QStringLiteral(" --(") + codice +
           QLatin1Char(')');
}

namespace {

void leggi(QComboBox* combo, const QString& classifica) {
    if (!ctx().DBazienda)
        return;
    QString sql = QStringLiteral("SELECT codice, descrizion, classifica FROM vlm_con");
    QVariantList parametri;
    if (!classifica.isEmpty()) {
        sql += QStringLiteral(" WHERE classifica = ?");
        parametri << classifica;
    }
    sql += QStringLiteral(" ORDER BY descrizion");
    db::Recordset rs = ctx().DBazienda->openRecordset(sql, parametri);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("codice")].str();
        if (codice.isEmpty() || !combo)
            continue;
        combo->addItem(voceSottoconto(rs[QStringLiteral("descrizion")].str(), rs[QStringLiteral("classifica")].str(), codice));
    }
}

} // namespace

void CARICAsottoconti(QComboBox& combo, const QString& classifica) { leggi(&combo, classifica); }

void CARICAsottoconti(QString& finestra, const QString& classifica) {
    finestra = finestra.toUpper();
    QComboBox* combo = nullptr;
    // A form without an instance, or without a combo of that name, leaves the pointer null, and
    // leggi then adds nothing.
    auto cerca = [&](const char* form, const char* nome) {
        if (Form* f = forms::instance(QString::fromLatin1(form)))
            for (QComboBox* c : f->findChildren<QComboBox*>())
                if (c->objectName() == QLatin1String(nome))
                    combo = c;
    };
    if (finestra == QLatin1String("FRMCAUSALICONT"))
        cerca("frmCausaliCont", "SOTTOconti");
    else if (finestra == QLatin1String("FRMSCHECON"))
        cerca("frmSchecon", "sottoconti");
    leggi(combo, classifica);
}

void NESSUNAazione(Form*) {}

} // namespace velmo::company
