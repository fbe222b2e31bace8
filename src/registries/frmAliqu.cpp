/*
 * Shows the company's five VAT rates in five boxes and writes them back together on F4. Loading
 * and saving both address the row of vlm_ditt with the lowest rowid, so what is shown is what gets
 * replaced. Every box is checked before the database is opened for writing, and Esc closes the
 * window without saving or asking.
 */
#include "registries/frmAliqu.h"

#include "platform/context.h"
#include "platform/casella_numerica.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "registries/archivio.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"

#include "ui_frmAliqu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::registries {

frmAliqu::frmAliqu(QWidget* parent) : Form(QStringLiteral("frmAliqu"), parent) {
    Ui::frmAliqu ui;
    ui.setupUi(this);
    // The order here is the order of the columns: box k holds iva(k+1) on loading, and the save
    // binds its values in the same sequence.
    txtiva = {ui.txtiva1, ui.txtiva2, ui.txtiva3, ui.txtiva4, ui.txtiva5};
    // Only Esc (0) and F4 have a command in this window, so the other keys are switched off.
    for (int k = 1; k <= 11; ++k)
        if (k != 4)
            keyButton(k)->setEnabled(false);
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::proprio(0, [this] { ESEGUEtastoESC(); }),
                                                                      forms::Tasto::proprio(4, [this] { ESEGUEtastoF4(); })});
    setTastiera(tasti_.get());
    // A full stop typed in a rate is its decimal comma.
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        caselle::dichiara(e, caselle::Regola::percentuale());
        campi_->dichiara({.campo = e, .alTasto = {util::battituraCifre(e, util::Virgola::Libera, util::Inizio::Inserisce)},
                          .soloTasti = true});
        util::proponeEntrando(e);
    }
}

void frmAliqu::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("aliquote"));
    db::Recordset rs =
        archivioDitta().openRecordset(QStringLiteral("SELECT iva1, iva2, iva3, iva4, iva5 FROM vlm_ditt ORDER BY rowid LIMIT 1"));
    // Without a company row the boxes show 0. The 'g' format drops trailing zeros, so 22.5 appears
    // as "22,5" and 4.0 as "4".
    for (int k = 0; k < 5; ++k) {
        const double v = rs.EOF_() ? 0 : rs[QStringLiteral("iva%1").arg(k + 1)].toDouble();
        txtiva[size_t(k)]->setText(QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    txtiva[0]->setFocus();
}

void frmAliqu::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("aliquote")); }

void frmAliqu::ESEGUEtastoESC() { Unload(); }

bool frmAliqu::ESEGUEtastoF4() {
    QVariantList valori;
    for (QLineEdit* e : txtiva) {
        const QString t = e->text().trimmed();
        // A blank box counts as 0, so clearing a rate saves zero.
        const double v = t.isEmpty() ? 0 : vb::CDbl(t);
        // The upper bound is exclusive: 99,99 passes and 100 is refused. The first wrong box ends
        // the check and is selected, ready to be retyped.
        if ((!t.isEmpty() && !vb::IsNumeric(t)) || v < 0 || v >= 100) {
            MsgBox(QStringLiteral("Attenzione: aliquota iva errata (un numero da 0 a 99,99)."), dialogs::vbOKOnly);
            e->setFocus();
            e->selectAll();
            return false;
        }
        valori << v;
    }
    db::Database& db = archivioDitta();
    db::Transaction tr(db);
    // On an empty table the UPDATE would match no row and the success message would still appear,
    // so the row is looked for first.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_ditt LIMIT 1")).isValid()) {
        MsgBox(QStringLiteral("Attenzione: anagrafica della ditta non trovata."), dialogs::vbOKOnly);
        return false;
    }
    // The subquery limits the write to the row that was loaded; any further rows keep their rates.
    db.execute(QStringLiteral("UPDATE vlm_ditt SET iva1 = ?, iva2 = ?, iva3 = ?, iva4 = ?, iva5 = ? "
                              "WHERE rowid = (SELECT rowid FROM vlm_ditt ORDER BY rowid LIMIT 1)"),
               valori);
    tr.commit();
    MsgBox(QStringLiteral("Aliquote iva salvate."), dialogs::vbOKOnly | dialogs::vbInformation);
    return true;
}

} // namespace velmo::registries
