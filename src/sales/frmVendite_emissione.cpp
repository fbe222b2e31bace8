// The key bars of the sales window's finishing steps: the foot page at rest (numbers, printing),
// the fiscal-form request print, the other-data page and the fiscal-article panel.
#include "sales/frmVendite.h"

#include <QApplication>

namespace velmo::sales {

namespace {
bool assegnato(const QString& numero) { return !numero.isEmpty() && numero != QLatin1String("0"); }
} // namespace

bool frmVendite::numeroInArchivio() const {
    // What the header holds, never what the boxes show: a number proposed into them is no number
    // until it is confirmed.
    const bool ddt = PRO_GRAMMAMMA == QLatin1String("VENDITE_B");
    const QString numero = ddt ? QStringLiteral("bolla") : QStringLiteral("fat");
    const QString data = ddt ? QStringLiteral("databolla") : QStringLiteral("datafat");
    if (!RStesta || RStesta->eof() || !RStesta->hasField(numero) || !RStesta->hasField(data))
        return false;
    return assegnato((*RStesta)[numero].str().trimmed()) && !(*RStesta)[data].isNull();
}

void frmVendite::IMPOSTAtastiemissione() {
    campi_->tastiAllaFinestra(true);
    CMD(0)->setText(QStringLiteral("&Esc per finire"));
    // Every program: F4 prints the address label until a change asks for a save.
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
        tasto(1, QStringLiteral("F&1"), false);
        tasto(2, QStringLiteral("F&2 Oggetto"), true);
        tasto(3, QStringLiteral("F&3"), false);
        tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
        tasto(5, QStringLiteral("F&5"), false);
        tasto(6, QStringLiteral("F&6"), false);
        tasto(7, QStringLiteral("F&7 Stampa come ricevuta"), true);
        tasto(8, QStringLiteral("F&8 Anteprima preventivo"), true);
        tasto(9, QStringLiteral("F&9 Stampa preventivo"), true);
        tasto(10, QStringLiteral("F1&0"), false);
        tasto(11, QStringLiteral("&F11"), false);
        CMD(0)->setFocus();
        return;
    }
    if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F")) {
        const bool numero = numeroInArchivio();
        const bool buoni = manutenzioneBuoni();
        tasto(1, QStringLiteral("F&1 Inserisce pagamenti"), true);
        if (numero || buoni)
            tasto(2, QStringLiteral("F&2"), false);
        else
            tasto(2, QStringLiteral("F&2 Trasforma in buono"), true);
        tasto(3, QStringLiteral("F&3 Cambia modulo di stampa o stampante"), true);
        tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
        tasto(5, numero ? QStringLiteral("F&5") : QStringLiteral("F&5 Emette fattura"), !numero && !buoni);
        tasto(6, QStringLiteral("F&6 Anteprima ricevuta"), true);
        tasto(7, QStringLiteral("F&7 Stampa ricevuta"), true);
        // Without a number there is no accounting card to preview or print: both keys off.
        tasto(8, numero ? QStringLiteral("F&8 Anteprima fattura") : QStringLiteral("F&8 Anteprima scheda contabile"), numero);
        tasto(9, numero ? QStringLiteral("F&9 Stampa fattura") : QStringLiteral("F&9 Stampa scheda contabile"), numero);
        tasto(10, st.DATIfiscali ? QStringLiteral("F1&0 Stampa richiesta prestampato") : QStringLiteral("F1&0"),
              st.DATIfiscali);
        tasto(11, st.DATIfiscali ? QStringLiteral("F1&1 Numero richiesta prestampato") : QStringLiteral("F1&1"),
              st.DATIfiscali);
        if (fraTasti->isEnabled() && isEnabled())
            CMD(1)->setFocus();
        QApplication::restoreOverrideCursor();
        return;
    }
    // Credit notes and delivery notes: F5 emits the document until it has a number, F8 and F9
    // preview and print it once it has one. A key off reads its bare key, as in the invoicing
    // bar: never what the rows page or an earlier step captioned it.
    const bool nota = PRO_GRAMMAMMA == QLatin1String("CL_NOTE");
    const bool numero = numeroInArchivio();
    const auto spento = [this](int k) { tasto(k, QStringLiteral("F&%1").arg(k), false); };
    tasto(1, QStringLiteral("F&1 Inserisce pagamenti"), true);
    if (nota)
        spento(2);
    else
        tasto(2, QStringLiteral("F&2 Esporta DDT su file"), true);
    tasto(3, QStringLiteral("F&3"), false);
    tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
    if (numero)
        spento(5);
    else
        tasto(5, nota ? QStringLiteral("F&5 Emette Nota credito") : QStringLiteral("F&5 Emette ddt"), true);
    tasto(6, nota ? QStringLiteral("F&6") : QStringLiteral("F&6 Anteprima ricevuta"), !nota);
    tasto(7, nota ? QStringLiteral("F&7") : QStringLiteral("F&7 Stampa ricevuta"), !nota);
    if (numero) {
        tasto(8, nota ? QStringLiteral("F&8 Anteprima Nota Credito") : QStringLiteral("F&8 Anteprima ddt"), true);
        tasto(9, nota ? QStringLiteral("F&9 Stampa Nota Credito") : QStringLiteral("F&9 Stampa ddt"), true);
    } else {
        spento(8);
        spento(9);
    }
    tasto(10, QStringLiteral("F1&0"), false);
    tasto(11, QStringLiteral("&F11"), false);
    CMD(0)->setFocus();
}

void frmVendite::IMPOSTAtastimodulofiscale() {
    campi_->tastiAllaFinestra(true);
    barra(Barra::ModuloFiscale);
    FRMALTRIDATIFATTDDT->hide();
    ARTICfisc->hide();
    chkIVADIFFERITA->hide();
    // The state first: the page change that follows keeps this bar.
    st.STATOfinestra = QStringLiteral("MODULOFISCALE");
    scheda(3);
    grpModulo->show();
    MODULOricevuta->setFocus();
}

void frmVendite::IMPOSTAtastialtridati() {
    barra(Barra::AltriDati);
    CMD(0)->setFocus();
}

void frmVendite::IMPOSTAtastiarticolofiscale() {
    barra(Barra::ArticoloFiscale);
    CMD(0)->setFocus();
    QApplication::processEvents();
}

} // namespace velmo::sales
