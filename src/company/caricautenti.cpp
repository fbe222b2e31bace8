/*
 * Fills a user combo by walking the shared recordset RSutenti. The overload that takes a window
 * name finds that window's combo and passes it to the other one. Both move the recordset's own
 * cursor and put it back on the first row at the end.
 */
#include "company/caricautenti.h"

#include "platform/context.h"
#include "platform/forms.h"

#include <QComboBox>

namespace velmo::company {

QString voceUtente(const QString& codice, const QString& descrizione) {
    return codice + QStringLiteral(" --(") + descrizione + QLatin1Char(')');
}

void CARICAutenti(QComboBox& combo, bool editor) {
    db::Recordset& rs = ctx().RSutenti;
    const QString corrente = ctx().UTENTEcorrente.toUpper();
    // BOF and EOF together mean a recordset without rows, which has no first row to move to.
    if (!(rs.BOF() && rs.EOF_()))
        rs.MoveFirst();
    combo.clear();
    // Adding entries leaves the combo's text alone: it stays empty, or shows the signed-in
    // user in the user editor.
    QString testo;
    int scelta = -1;
    while (!rs.EOF_()) {
        const QString codice = rs[QStringLiteral("codice")].str();
        const QString descrizione = rs[QStringLiteral("DESCRIZIONE")].str();
        if (!codice.isEmpty()) {
            const QString voce = voceUtente(codice, descrizione);
            combo.addItem(voce);
            // The entry has just been added, so its position is count() - 1. Users skipped for an
            // empty code do not shift it, as the rows read are not what is counted.
            if (editor && codice.toUpper() == corrente) {
                testo = voce;
                scelta = combo.count() - 1;
            }
        }
        rs.MoveNext();
    }
    // Set after the loop, because Qt selects the first entry added to an empty combo by itself.
    // The text follows the index, as a change of index rewrites it.
    combo.setCurrentIndex(scelta);
    if (combo.isEditable())
        combo.setEditText(testo);
    if (!(rs.BOF() && rs.EOF_()))
        rs.MoveFirst();
}

void CARICAutenti(const QString& finestra) {
    const QString nome = finestra.toUpper();
    QString form;
    QString controllo;
    bool editor = false;
    if (nome == QLatin1String("FRMLOGIN")) {
        form = QStringLiteral("frmLogin");
        controllo = QStringLiteral("CMBUTENTI");
    } else if (nome == QLatin1String("FRMUTENT")) {
        form = QStringLiteral("frmUtent");
        controllo = QStringLiteral("cmbUTE");
        editor = true;
    } else if (nome == QLatin1String("FRMSCHEGIORN") || nome == QLatin1String("SCHEGIORN")) {
        form = QStringLiteral("frmSchegiorn");
        controllo = QStringLiteral("cmbUTE");
    }
    QComboBox* combo = nullptr;
    if (!form.isEmpty())
        if (Form* f = forms::instance(form))
            combo = f->findChild<QComboBox*>(controllo);
    // The combo is null for an unknown name, a window not made yet or a control not found.
    if (combo) {
        CARICAutenti(*combo, editor);
        return;
    }
    // No list to fill: the users are still read and RSutenti ends on its first row.
    db::Recordset& rs = ctx().RSutenti;
    if (!(rs.BOF() && rs.EOF_()))
        rs.MoveFirst();
}

} // namespace velmo::company
