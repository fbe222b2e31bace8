// The gallery's bulk price-list variation window, empty and with its lists set for a run.
#include "galleria.h"

#include "articles/frmVarList.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmVarList"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         articles::frmVarList& f = articles::varlist();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmVarList"), QStringLiteral("listini"),
     [](galleria::Campione&) -> QWidget* {
         articles::frmVarList& f = articles::varlist();
         f.Show();
         f.chklist1->setChecked(true);
         f.txtvar1->setText(QStringLiteral("30"));
         f.CHKLIST4->setChecked(true);
         f.PARTENZA4->setEditText(QStringLiteral("Listino 1"));
         f.TXTVAR4->setText(QStringLiteral("-10,5"));
         f.arrotondamento->setEditText(QStringLiteral("Escludi i centesimi"));
         f.ARTicolo->setText(QStringLiteral("9788804668237 I PROMESSI SPOSI - EDIZIONE SCOLASTICA"));
         return &f;
     }},
});
