/*
 * Checks what the user entered in the load dialog and turns it into a request to open the purchase
 * window: new load, recall or search. The commands share the two document options, OPTfat and
 * OPTddt, and leave the opening itself to the inherited dialog. A refused check returns early,
 * before anything is opened. Registration at the end makes this dialog and the return dialog
 * available by name.
 */
#include "purchases/frmAcqMaster.h"

#include "platform/dialogs.h"
#include "purchases/frmAcquisti.h"
#include "purchases/frmResoMaster.h"
#include "util/commands.h"
#include "util/module1.h"


namespace velmo::purchases {

namespace {
// Static, so the string handed to the base class outlives each dialog instance.
QString& codiceCarico() {
    static QString c;
    return c;
}
} // namespace

frmAcqMaster::frmAcqMaster() : DialogoIngresso(QStringLiteral("frmAcqMaster"), Programma::Carico, codiceCarico()) {
    setupUi(this);
    setObjectName(QStringLiteral("frmAcqMaster"));
    collega();
    tastiIngresso({forms::Tasto::proprio(1, [this] { RICHIAMAultimo(QStringLiteral("FT")); }),
                   forms::Tasto::proprio(5, [this] { RICHIAMAoperazione(); }),
                   forms::Tasto::proprio(7, [this] { RICHIAMAultimo(QStringLiteral("DDT")); })});
    connect(cmdvai, &QPushButton::clicked, this, [this] { APREmenuricerca(); });
}

void frmAcqMaster::INSERISCEoperazione() {
    QString codice = codiceDaCombo();
    // This entry is a request to create a supplier, not a code. An empty result ends the command
    // before CODICEfornitore() is changed.
    if (codice == QLatin1String("NUOVO FORNITOR")) {
        codice = nuovoFornitore(QStringLiteral("NUOVOFORNIT"));
        if (codice.isEmpty())
            return;
    }
    CODICEfornitore() = codice;
    if (rifiutaGenerico())
        return;
    if (const auto r = controllaCarico(voci())) {
        rifiuta(*r);
        return;
    }
    if (!fornitoreCodificato())
        return;
    const bool ddt = OPTddt->isChecked();
    const QString numero = ddt ? txtNddt->text().trimmed() : txtNfat->text().trimmed();
    const QString domanda = domandaDuplicatoCarico(ddt, numero, CODICEfornitore());
    // An empty question means there is nothing to confirm. No is the default button, and it puts
    // the focus back on the number just tested.
    if (!domanda.isEmpty() &&
        MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) == dialogs::vbNo) {
        (ddt ? txtNddt : txtNfat)->setFocus();
        return;
    }
    // Captured by value, so the callback writes the supplier checked above whatever
    // CODICEfornitore() holds when it runs.
    const QString fornitore = CODICEfornitore();
    apri(Apertura::Nuova, ddt, true, QString(), [this, fornitore] { return scriveSelezione(fornitore); },
         [this](frmAcquisti& f) { copiaDocumento(f); });
}

void frmAcqMaster::RICHIAMAoperazione() {
    const QString codice = fornitoreDaRichiamare();
    if (codice.isEmpty())
        return;
    if (!OPTfat->isChecked() && !OPTddt->isChecked()) {
        rifiuta({QStringLiteral("Selezionare il tipo movimento da richiamare."), QStringLiteral("OPTfat")});
        return;
    }
    // One option is on by now, so false means invoice, and the second entry is then an empty
    // string instead of DF.
    const bool ddt = OPTddt->isChecked();
    richiamaDelFornitore(codice, ddt,
                         {QStringLiteral("OPE-CAR"), ddt ? QStringLiteral("DF") : QString(), QStringLiteral("H-ACQ"),
                          QStringLiteral("AM")});
}

void frmAcqMaster::RICHIAMAultimo(const QString& tipo) { richiamaUltima(tipo); }

void frmAcqMaster::APREmenuricerca() {
    if (!OPTfat->isChecked() && !OPTddt->isChecked()) {
        MsgBox(QStringLiteral("Selezionare tipo: Fattura o DDT."), dialogs::vbOKOnly);
        return;
    }
    apri(Apertura::Ricerca, OPTddt->isChecked(), true, QString());
}

void registraAcquisti(util::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmAcqMaster"), [] { return new frmAcqMaster; });
    forms::registerForm(QStringLiteral("frmResoMaster"), [] { return new frmResoMaster; });
    r.addForm(QStringLiteral("frmAcqMaster"));
    r.addForm(QStringLiteral("frmResoMaster"));
}

} // namespace velmo::purchases
