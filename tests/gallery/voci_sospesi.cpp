// The gallery's open-operations consultation: the filters, the list of every open operation with
// its summary and the delivery vouchers after it, the delivery notes to invoice.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "reports/frmSTAsospesi.h"

#include <QComboBox>
#include <QPushButton>

using namespace velmo;
using namespace velmo::reports;

namespace {

// A few open sales and delivery documents in the sample company (once).
void sospesi() {
    // All the rows below go to the current company's database.
    db::Database& a = *ctx().DBazienda;
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('LSDANTE', 'Liceo Scientifico Dante')"));
    // The fixed operation numbers are deleted and inserted again at each call, so the rows come
    // out the same every time. A new row needs a number inside these ranges, or a wider range, to
    // be removed on the next run.
    a.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE BETWEEN 901 AND 905"));
    a.execute(QStringLiteral("DELETE FROM vlm_01tb WHERE OPERAZIONE BETWEEN 911 AND 913"));
    // One column list serves both tables, so the values of every row below must keep this order,
    // 24 to a row.
    const QString campi = QStringLiteral("(OPERAZIONE, TIPO, CLIFOR, NOME, CITTA, TELEFONO, SCUOLA, CLASSE, SEZIONE, "
                                         "DIFFERENZA, TOTALEB, BUONO, ARTICP, CED1, CED2, OPE_AP, FAT, DATAFAT, BOLLA, "
                                         "DATABOLLA, TESTFATT, TMOV, ARTICV, TOTALEL)");
    // The rows differ on purpose in what they fill in. In 902 the difference of -12.5 is 25 less
    // 37.5; 903 has a number in OPE_AP; 904 already has an invoice number and date; 905 has a zero
    // difference and a BUONO of 'S'.
    a.execute(QStringLiteral("INSERT INTO vlm_01t ") + campi + QStringLiteral(" VALUES "
        "(901, 'VF', 'C0001', 'Rossi Mario', 'Firenze', '055 123456', 'LSDANTE', '3', 'B', 85.4, 0, NULL, 3, 5, 2, 0, '', NULL, '', NULL, 'N', '', 3, 85.4), "
        "(902, 'VF', 'CL-GE', 'Passante', '', '', 'LSDANTE', '1', 'A', -12.5, 25, 'N', 2, NULL, NULL, 0, '', NULL, '', NULL, 'N', '', 2, 37.5), "
        "(903, 'VF', 'C0002', 'Bianchi Laura', 'Prato', '0574 98765', '', '', '', 1234.5, 0, NULL, 0, NULL, NULL, 812, '', NULL, '', NULL, 'N', '', 6, 1234.5), "
        "(904, 'VF', 'C0003', 'Scuola Media G. Verdi', 'Firenze', '055 777888', '', '', '', 310, 0, NULL, 0, NULL, NULL, 0, '45', '2024-02-28', '', NULL, 'S', '', 12, 310), "
        "(905, 'VF', 'C0001', 'Rossi Mario', 'Firenze', '055 123456', '', '', '', 0, 40, 'S', 1, NULL, NULL, 0, '', NULL, '', NULL, 'N', '', 1, 40)"));
    // Rows 912 and 913 have BC in TMOV and a numbered, dated BOLLA, while 911 has number 0 and no
    // date.
    a.execute(QStringLiteral("INSERT INTO vlm_01tb ") + campi + QStringLiteral(" VALUES "
        "(911, 'VF', 'C0003', 'Scuola Media G. Verdi', 'Firenze', '055 777888', '', '', '', 18, 0, NULL, 0, NULL, NULL, 0, '', NULL, '0', NULL, 'S', '', 2, 18), "
        "(912, 'VF', 'C0003', 'Scuola Media G. Verdi', 'Firenze', '055 777888', '', '', '', 0, 0, NULL, 0, NULL, NULL, 0, '', NULL, '27', '2024-03-04', 'S', 'BC', 14, 196.8), "
        "(913, 'VF', 'C0002', 'Bianchi Laura', 'Prato', '0574 98765', '', '', '', 0, 0, NULL, 0, NULL, NULL, 0, NULL, NULL, '29', '2024-03-11', 'S', 'BC', 3, 41.7)"));
}

// Writes the rows before the window opens, then picks the type and runs the list. An empty tipo
// keeps the choice the window opens with.
frmSTAsospesi* lista(const QString& tipo) {
    sospesi();
    auto* f = forms::instance<frmSTAsospesi>(QStringLiteral("frmSTAsospesi"));
    f->Show();
    // The type is recognised by the end of the item's text: "DD" matches an item ending in
    // "--(DD)". With no match the choice stays as it was.
    for (int i = 0; i < f->TIPOsospeso->count(); ++i)
        if (!tipo.isEmpty() && f->TIPOsospeso->itemText(i).endsWith(QStringLiteral("--(") + tipo + QLatin1Char(')')))
            f->TIPOsospeso->setCurrentIndex(i);
    // Goes through the button itself, so the list starts as from a user's click; a disabled button
    // would do nothing.
    f->keyButton(5)->click();
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmSTAsospesi"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         // Opens the window without calling sospesi, so this entry writes no rows.
         auto* f = forms::instance<frmSTAsospesi>(QStringLiteral("frmSTAsospesi"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmSTAsospesi"), QStringLiteral("lista"), [](galleria::Campione&) -> QWidget* { return lista(QString()); }},
    {QStringLiteral("frmSTAsospesi"), QStringLiteral("ddt"),
     [](galleria::Campione&) -> QWidget* { return lista(QStringLiteral("DD")); }},
});
