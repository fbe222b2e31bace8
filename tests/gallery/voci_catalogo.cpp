// The gallery's bulk price-list variation window, empty and with its lists set for a run; the
// catalogue window with a title's card; the customer price lists of an article.
#include "galleria.h"

#include "articles/frmCatalogo.h"
#include "articles/frmListini.h"
#include "articles/frmVarList.h"
#include "platform/forms.h"

using namespace velmo;

// Opens the price-list variation, catalogue and customer price-list windows, and fills them by
// setting their widgets or properties directly. The builders write no database rows and send no
// keys, so the texts shown are literal samples.
static galleria::Voci voci({
    {QStringLiteral("frmVarList"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         articles::frmVarList& f = articles::varlist();
         f.Show();
         // varlist() hands out a reference, so its address is returned and the builder does not
         // own the window.
         return &f;
     }},
    {QStringLiteral("frmVarList"), QStringLiteral("listini"),
     [](galleria::Campione&) -> QWidget* {
         articles::frmVarList& f = articles::varlist();
         f.Show();
         // Two lists are set up differently: the first gets only a percentage field, while the
         // fourth also names the list it starts from. The texts use a decimal comma, as in -10,5.
         f.chklist1->setChecked(true);
         f.txtvar1->setText(QStringLiteral("30"));
         f.CHKLIST4->setChecked(true);
         f.PARTENZA4->setEditText(QStringLiteral("Listino 1"));
         f.TXTVAR4->setText(QStringLiteral("-10,5"));
         f.arrotondamento->setEditText(QStringLiteral("Escludi i centesimi"));
         f.ARTicolo->setText(QStringLiteral("9788804668237 I PROMESSI SPOSI - EDIZIONE SCOLASTICA"));
         return &f;
     }},
    {QStringLiteral("frmCatalogo"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<articles::frmCatalogo>(QStringLiteral("frmCatalogo"));
         f->Show();
         // The card is filled field by field after Show, not by looking up a title, so the values
         // need not exist in any table.
         f->TXTCODICE->setText(QStringLiteral("11"));
         f->txtTITOLO->setText(QStringLiteral("I PROMESSI SPOSI - EDIZIONE INTEGRALE CON NOTE E COMMENTO"));
         f->txtAUTORE->setText(QStringLiteral("MANZONI ALESSANDRO"));
         f->txtEDITORE->setText(QStringLiteral("ZANETTI EDITORE"));
         f->txtCODEDIT->setText(QStringLiteral("ZAN"));
         f->txtVOLUME->setText(QStringLiteral("UNICO"));
         f->txtPREZZO->setText(QStringLiteral("24,50"));
         f->txtCODICECASA->setText(QStringLiteral("4455"));
         f->txtBC->setText(QStringLiteral("9788800000011"));
         f->txtMATERIA->setText(QStringLiteral("ITALIANO"));
         f->txtSCUOLA->setText(QStringLiteral("MEDIA"));
         return f;
     }},
    {QStringLiteral("frmListini"), QStringLiteral("articolo"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<articles::frmListini>(QStringLiteral("frmListini"));
         // Unlike the catalogue card, the article code and the origin are passed before Show, so
         // the window has them when it opens.
         f->setCodice(QStringLiteral("1"));
         f->setDA_DOVE(QStringLiteral("ARTICOLI"));
         f->Show();
         return f;
     }},
});
