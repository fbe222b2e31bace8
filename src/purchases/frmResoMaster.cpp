#include "purchases/frmResoMaster.h"

#include "company/numeratori.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "purchases/frmAcquisti.h"

#include <QKeyEvent>

namespace velmo::purchases {

namespace {
QString& codiceReso() {
    static QString c;
    return c;
}
bool chiede(const QString& domanda) {
    return domanda.isEmpty() ||
           MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbNo;
}
} // namespace

frmResoMaster::frmResoMaster() : DialogoIngresso(QStringLiteral("frmResoMaster"), Programma::Reso, codiceReso()) {
    setupUi(this);
    setObjectName(QStringLiteral("frmResoMaster"));
    collega();
    // The options run IMPOSTAtipo (the delivery-note number key follows the delivery-note option).
    disconnect(OPTfat, &QRadioButton::clicked, this, nullptr);
    disconnect(OPTddt, &QRadioButton::clicked, this, nullptr);
    connect(OPTfat, &QRadioButton::clicked, this, [this] { IMPOSTAtipo(OPTfat); });
    connect(OPTddt, &QRadioButton::clicked, this, [this] { IMPOSTAtipo(OPTddt); });
    // F8 numbers the delivery note while its button is on (the delivery-note option).
    tastiIngresso({forms::Tasto::proprio(1, [this] { RICHIAMAultima(QStringLiteral("FT")); }),
                   forms::Tasto::proprio(5, [this] { RICHIAMAoperazione(); }),
                   forms::Tasto::proprio(8, [this] { ESEGUEtastoF8(); })});
    connect(cmdf7, &QPushButton::clicked, this, [this] { RICHIAMAultima(QStringLiteral("DDT")); });
    connect(cmdf11, &QPushButton::clicked, this, [this] { CONTROLLAnuovaoperazione(); });
    connect(cmdvai, &QPushButton::clicked, this, [this] { APREmenuricerca(); });
}

void frmResoMaster::Form_Load() {
    DialogoIngresso::Form_Load();
    CMDF8->setEnabled(true);
}

void frmResoMaster::IMPOSTAtipo(QRadioButton* cliccato) {
    if (cliccato == OPTddt) {
        CMDF8->setEnabled(false);
        if (OPTddt->isChecked()) {
            OPTfat->setChecked(false);
            CMDF8->setEnabled(true);
        }
    } else if (cliccato == OPTfat && OPTfat->isChecked()) {
        OPTddt->setChecked(false);
    }
    ABILITAtipodocumento(nullptr);
}

void frmResoMaster::CONTROLLAnuovaoperazione() {
    CODICEfornitore() = codiceDaCombo();
    if (CODICEfornitore() == QLatin1String("NUOVO FORNITOR")) {
        CODICEfornitore() = nuovoFornitore(QStringLiteral("NUOVOFORNIT"));
        if (CODICEfornitore().isEmpty())
            return;
    }
    if (rifiutaGenerico())
        return;
    if (const auto r = controllaReso(voci())) {
        rifiuta(*r);
        return;
    }
    if (!fornitoreCodificato())
        return;
    const bool ddt = OPTddt->isChecked();
    if (!ddt && !chiede(domandaNotaCreditoReso(txtNfat->text().trimmed(), CODICEfornitore()))) {
        txtNfat->setFocus();
        return;
    }
    if (ddt && (!chiede(domandaDdtReso(txtNddt->text().trimmed())) ||
                !chiede(domandaDdtPrecedente(txtNddt->text().trimmed())))) {
        txtNddt->setFocus();
        return;
    }
    const QString fornitore = CODICEfornitore();
    const QString numeroDdt = txtNddt->text().trimmed();
    apri(
        Apertura::Nuova, ddt, true, QString(),
        [this, fornitore, ddt, numeroDdt] {
            if (!scriveSelezione(fornitore))
                return false;
            if (ddt)
                aggiornaNumeroBolla(numeroDdt);
            return true;
        },
        [this](frmAcquisti& f) { copiaDocumento(f); });
}

void frmResoMaster::RICHIAMAoperazione() {
    const QString codice = fornitoreDaRichiamare();
    if (codice.isEmpty())
        return;
    const bool ddt = OPTddt->isChecked();
    richiamaDelFornitore(codice, ddt,
                         {QStringLiteral("OPE-RES"), ddt ? QStringLiteral("DF") : QStringLiteral("FN"),
                          QStringLiteral("H-RES"), QStringLiteral("BF")});
}

void frmResoMaster::RICHIAMAultima(const QString& tipo) { richiamaUltima(tipo); }

void frmResoMaster::ESEGUEtastoF8() {
    QString sezione = QStringLiteral("1");
    txtNddt->setText(company::VERIFICAnumeroddt(sezione, QStringLiteral("NO")));
    if (!txtNddt->text().isEmpty())
        txtDddt->setText(ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yyyy")));
}

void frmResoMaster::APREmenuricerca() {
    if (!OPTfat->isChecked() && !OPTddt->isChecked()) {
        MsgBox(QStringLiteral("Selezionare tipo: Nota credito o DDT."), dialogs::vbOKOnly);
        return;
    }
    apri(Apertura::Ricerca, OPTddt->isChecked(), true, QString());
}

} // namespace velmo::purchases
