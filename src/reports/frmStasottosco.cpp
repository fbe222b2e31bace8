/*
 * Shows articles from a recordset prepared by the caller, with no filter panel. COSA_RICHIAMO and
 * RS_FILTRO must be set before the window loads: the first decides title, columns and print code,
 * the second supplies the rows. The columns are prepared before CARICAlista fills them, both from
 * the same OPZIONI.
 */
#include "reports/frmStasottosco.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmStasottosco");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmStasottosco::frmStasottosco() : FinestraElenco(kNome, {s("STA-SOTT"), QString(), QString(), {}, {}, true}) {
    setupUi(this);
    setObjectName(kNome);
    preparaCornice(nullptr, LIsta, AZIONI);
    LIsta->header()->setSectionsClickable(true);
    connect(LIsta->header(), &QHeaderView::sectionClicked, this,
            [this](int colonna) { ordinaLista(*LIsta, colonna, ORDINEinverso); });
}

frmStasottosco& stasottosco() { return *forms::instance<frmStasottosco>(kNome); }

void frmStasottosco::caricaFinestra() {
    LISTAcaricata = false;
    COSA_RICHIAMO = COSA_RICHIAMO.toUpper();
    OPZIONI.modo = COSA_RICHIAMO;
    const QString titolo = titoloArticoli(COSA_RICHIAMO);
    setWindowTitle(titolo.isEmpty() ? s("Articolo sottoscorta") : titolo);
    preparaLista(*LIsta, colonneLista(colonneArticoli(OPZIONI)));
    const QString codici[][2] = {{s("AA"), s("STAANART")}, {s("SC"), s("STASCOR")}, {s("LI"), s("STALIST")}};
    // The window is a single instance, so the code of an earlier opening is cleared first. "sc"
    // becomes "SC" and gives STASCOR; an unlisted value leaves the code empty, which tasto checks.
    impostaCodiceStampa(QString());
    for (const auto& [cosa, codice] : codici)
        if (COSA_RICHIAMO == cosa)
            impostaCodiceStampa(codice);
    keyBar()->button(0)->setText(s("&Esc per finire"));
    for (int k = 1; k <= 11; ++k) {
        keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("F1&1") : s("F&") + QString::number(k));
        keyBar()->button(k)->setEnabled(true);
    }
    CARICAlista();
}

void frmStasottosco::CARICAlista() {
    {
        qtapp::Clessidra clessidra;
        if (RS_FILTRO) {
            // The recordset may already have been read, so it is rewound. Without one no rows are
            // added, yet the list still counts as loaded.
            RS_FILTRO->MoveFirst();
            riempieLista(*LIsta, righeArticoli(*RS_FILTRO, OPZIONI));
        }
    }
    LISTAcaricata = true;
    forms::didascalieStampa(*this);
}

bool frmStasottosco::tasto(int k) {
    // Only F8 and F9 with no print code are stopped here: they show the message and return true,
    // while F5, or F8 with a code, returns false.
    if ((k != 8 && k != 9) || !codiceStampa().isEmpty())
        return false;
    MsgBox(s("FRMSTASOTTOSCO, COSA NON PREVISTO"), dialogs::vbOKOnly);
    LIsta->setFocus();
    return true;
}

} // namespace velmo::reports
