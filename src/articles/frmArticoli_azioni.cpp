// The article editor's key actions, showing an article and searching.
#include "articles/articolo_record.h"
#include "articles/barcode.h"
#include "articles/codice_articolo.h"
#include "articles/frmArticoli.h"
#include "articles/liste_articolo.h"
#include "articles/ricalcolo_prenotazioni.h"
#include "articles/ricerca_articoli.h"
#include "articles/ultima_ricerca.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>

namespace velmo::articles {

// Serves the editor's keys: ESEGUEtasto sends keys 0 to 11 to their actions, and in the F-key
// actions ARTICOLOvisualizzato decides whether the key searches for an article or works on the one
// shown. A search leaves the code it found in TXTCODICE and hands over to VISUALIZZAarticolo,
// which reads the article, fills the card, switches the key bar and shows the counters. The
// counters follow DEPOSITOcorrente, TIPOarticolocorrente and the two variant boxes. ESC and F3
// drop an unsaved new article through lasciaNuovo while its code is still on the card, and clear
// the card afterwards.
void frmArticoli::ESEGUEtasto(int k) {
    using Azione = void (frmArticoli::*)();
    // The position in the table is the key number, with ESC at 0, so key 7 runs ESEGUEtastoF7. The
    // order must stay, and the bound of 11 below must match the last index. ESC alone skips the
    // test for an enabled button.
    static const Azione azioni[] = {&frmArticoli::ESEGUEtastoESC, &frmArticoli::ESEGUEtastoF1, &frmArticoli::ESEGUEtastoF2,
                                    &frmArticoli::ESEGUEtastoF3,  &frmArticoli::ESEGUEtastoF4, &frmArticoli::ESEGUEtastoF5,
                                    &frmArticoli::ESEGUEtastoF6,  &frmArticoli::ESEGUEtastoF7, &frmArticoli::ESEGUEtastoF8,
                                    &frmArticoli::ESEGUEtastoF9,  &frmArticoli::ESEGUEtastoF10, &frmArticoli::ESEGUEtastoF11};
    // A function key acts while its button is on, whichever field has the keyboard.
    if (k < 0 || k > 11 || (k > 0 && !attivo(k)))
        return;
    // Only JetError is caught here; any other exception passes on to whoever sent the key.
    try {
        (this->*azioni[k])();
    } catch (const JetError& e) {
        // A database error leaves the card as it is.
        MsgBox(QStringLiteral("Attenzione: Errore ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

// The key is positional: TXTlista_Click splits it back into characters 0-4 and 5-9. A short first
// part must therefore be padded to five before joining: "42" and "RED" give "42   RED", not
// "42RED". VISUALIZZAgiacenze does this padding for type A.
QString frmArticoli::chiaveVariante() const { return Txtnumper1->text() + Txtnumper2->text(); }

// Builds only the WHERE clause, with a leading blank so that it can follow a table name. Code and
// store are always in it; the variant is added when the caller asks for it, the type has variants
// and the first box is filled.
QString frmArticoli::VEDEgiacenzavariante(bool variante) const {
    QString c = QStringLiteral(" WHERE Codice = ") + util::RACCHIUDEvirgolette(TXTCODICE->text()) +
                QStringLiteral(" AND MAGA = ") + util::RACCHIUDEvirgolette(DEPOSITOcorrente);
    if (variante && tipoConVarianti(TIPOarticolocorrente) && !Txtnumper1->text().isEmpty()) {
        c += QStringLiteral(" AND NUMPER = ") + util::RACCHIUDEvirgolette(chiaveVariante());
        // Type A rows are narrowed further by TIPOVARIANTE "AB"; the other types with variants are
        // matched by NUMPER alone.
        if (TIPOarticolocorrente == QLatin1String("A"))
            c += QStringLiteral(" AND TIPOVARIANTE = ") + util::RACCHIUDEvirgolette(QStringLiteral("AB"));
    }
    return c;
}

// Enter resolves the typed code and shows the article. An empty box and a code without an answer
// both go to F5 through ESEGUEtasto, so a new article is started only while the F5 button is on.
void frmArticoli::TXTCODICE_Invio() {
    const QString t = TXTCODICE->text();
    if (t.isEmpty()) {
        ESEGUEtasto(5);
        return;
    }
    const QString r = RICERCACODICEarticolo(t, 1);
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
    if (r.isEmpty()) {
        ESEGUEtasto(5);
        return;
    }
    TXTCODICE->setText(codiceDellaRisposta(r));
    VISUALIZZAarticolo();
}

// Expects the code in TXTCODICE and replaces what the card shows with the stored article. If there
// is no such article the card is cleared and the search goes on, with ARTICOLOvisualizzato not set
// here.
void frmArticoli::VISUALIZZAarticolo() {
    const QString codice = TXTCODICE->text();
    const bool provvisorio =
        ctx().GENERAZIONEcodicearticolo.toUpper() == QLatin1String("P") && CODICEautomatico;
    QString titolo = (provvisorio ? QStringLiteral("Dati relativi al codice articolo (temporaneo) ")
                                  : QStringLiteral("Dati relativi al codice articolo ")) +
                     codice;
    TABELLAgiacenze = QStringLiteral("vlm_art");
    const auto s = LEGGEarticolo(codice);
    if (!s) {
        MsgBox(QStringLiteral("Attenzione: Articolo non trovato."));
        AZZERAscheda();
        TXTCODICE->setFocus();
        return;
    }
    ARTICOLOvisualizzato = true;
    if (s->barcodeAlternativi)
        frmcodici->setTitle(QStringLiteral("CODICI A BARRE ALTERNATIVI INSERITI"));
    // The type is kept before the fields are filled because the counters, the variant key and
    // VEDEgiacenzavariante all read it from here, not from the combo.
    TIPOarticolocorrente = s->tipo;
    VARIanti->setVisible(true);
    VARIanti->setEnabled(tipoConVarianti(s->tipo));
    if (s->tipo == QLatin1String("L")) {
        Txtnumper1->setMaxLength(10);
        Txtnumper1->setVisible(true);
        Txtnumper2->setVisible(false);
        for (const char* n : {"TXTdesvar", "txtdatapro", "txtdatasca"})
            testo(QString::fromLatin1(n))->setVisible(true);
    }
    if (s->tipo == QLatin1String("F")) {
        FISCALE->setVisible(true);
        FISCALE->setEnabled(true);
    }
    for (auto it = s->testi.begin(); it != s->testi.end(); ++it) {
        // The type is set apart from the other fields: an empty stored type leaves the combo's
        // text as it is, where imposta would be given the empty text.
        if (it.key() == QLatin1String("TIPOART")) {
            if (!it.value().isEmpty())
                TIPOART->setEditText(it.value());
            continue;
        }
        imposta(it.key(), it.value());
    }
    for (auto it = s->spunte.begin(); it != s->spunte.end(); ++it)
        if (auto* k = spunta(it.key()))
            k->setChecked(it.value());
    if (!Txtdes->text().isEmpty()) {
        titolo += QStringLiteral("   ") + Txtdes->text().trimmed();
        if (!valore(QStringLiteral("txtvolume")).isEmpty())
            titolo += QStringLiteral(" /") + valore(QStringLiteral("txtvolume"));
    }
    setWindowTitle(titolo);
    combo(QStringLiteral("FISCALE"))->setVisible(true);
    if (s->produttoreMancante)
        MsgBox(QStringLiteral("Attenzione: Il codice produttore ") + s->codicepro.toUpper() +
               QStringLiteral(" non esiste in anagrafica, procedere con l'inserimento da anagrafica produttori."));
    if (s->fornitoreMancante)
        MsgBox(QStringLiteral("Attenzione: Il codice fornitore ") + s->codicefo.toUpper() +
               QStringLiteral(" non esiste in anagrafica, procedere con l'inserimento da anagrafica fornitori."));
    FORNordine->setEditText(Fornitore->currentText());
    imposta(QStringLiteral("TXTORD"), QStringLiteral("0"));
    imposta(QStringLiteral("TXTDAORD"), QStringLiteral("0"));
    // The label and length of the order variant box follow the type: 16 characters for V, 5 for
    // the others in this group.
    if (tipoConVariantiOrdini(s->tipo)) {
        static const QMap<QString, QString> etichette{{QStringLiteral("A"), QStringLiteral("Taglia/Colore")},
                                                      {QStringLiteral("E"), QStringLiteral("Num.uscita")},
                                                      {QStringLiteral("V"), QStringLiteral("Varianti 1/2")}};
        lblcodicecasa->setText(etichette.value(s->tipo));
        testo(QStringLiteral("TXTvariante"))->setMaxLength(s->tipo == QLatin1String("V") ? 16 : 5);
    }
    if (s->tipo == QLatin1String("C"))
        cmdcomposizione->setEnabled(true);
    // Formatting skips a box that has the focus, so it runs before the focus is moved at the end.
    formattaMascherati();
    CARICAordini();
    TXTCODICE->setEnabled(false);
    IMPOSTAtastiarticolo();
    VISUALIZZAgiacenze();
    ANAGRAFICA->setCurrentIndex(0);
    Txtbc->setFocus();
    // campoFocus sets this flag only when the focus filter reports a field entered. If the barcode
    // box already had the focus no such event comes, hence the explicit assignment.
    TASTIfinestra = true; // the barcode field serves the window's keys
}

void frmArticoli::VISUALIZZAgiacenze() {
    // Recomputed counters on the card stay until the card is cleared or the stock changed.
    if (GIACENZAmodificata)
        return;
    if (!vb::IsNumeric(txtgia->text()))
        txtgia->setText(QStringLiteral("0"));
    // Pads the first part to the five characters the variant key needs; this has to happen before
    // the counters are read with that key.
    if (TIPOarticolocorrente == QLatin1String("A") && !Txtnumper1->text().isEmpty())
        Txtnumper1->setText(Txtnumper1->text().leftJustified(5, u' '));
    mostraContatori();
    if (ctx().DEPOSITOprincipale.isEmpty())
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
    if (DEPOSITOcorrente.isEmpty())
        DEPOSITOcorrente = ctx().DEPOSITOprincipale;
    TXTCODICE->setEnabled(false);
}

void frmArticoli::mostraContatori() {
    // Counters are shown as stored; nothing is written to show them.
    const bool variante = tipoConVariantiOrdini(TIPOarticolocorrente) && !chiaveVariante().trimmed().isEmpty();
    // TABELLAgiacenze records which table the figures belong to: vlm_01e for a single variant,
    // vlm_01s for the whole article. A key made only of blanks counts as no variant.
    TABELLAgiacenze = variante ? QStringLiteral("vlm_01e") : QStringLiteral("vlm_01s");
    const ContatoriArticolo c =
        LEGGEcontatori(TXTCODICE->text(), DEPOSITOcorrente, TIPOarticolocorrente, chiaveVariante());
    for (auto it = c.testi.begin(); it != c.testi.end(); ++it)
        imposta(it.key(), it.value());
    if (c.trovato) {
        // The stock of the store shown (the article's total is the sum over its stores).
        txtgia->setText(c.giacenza);
        if (TIPOarticolocorrente == QLatin1String("E") && !Txtnumper1->text().isEmpty())
            imposta(QStringLiteral("TXTPREACQ"), c.ultimoPrezzo);
    } else {
        // Without a row the boxes must be emptied explicitly, or the figures of the store or
        // variant shown before would remain.
        for (const char* n : {"txtgiaott", "txtgiaini", "TXTGIAUSA", "TXTACQ", "TXTOMAFOR", "TXTRESCLI", "TXTVEN",
                              "TXTOMACLI", "TXTRESFO", "TXTSAG", "TXTCONCLI", "TXTCONFOR", "TXTPRE"})
            imposta(QString::fromLatin1(n), QStringLiteral("0"));
        for (const char* n : {"txtdatultven", "txtdataric", "txtdatultacq"})
            imposta(QString::fromLatin1(n), QString());
        // A store or variant without a row holds nothing; the main store without one shows the
        // article's total as it was read.
        if (variante || DEPOSITOcorrente != ctx().DEPOSITOprincipale)
            txtgia->setText(QStringLiteral("0"));
    }
}

// Reads the code from TXTCODICE, so it must run before the card is cleared. For an article already
// saved it removes nothing.
void frmArticoli::lasciaNuovo() {
    // A new article left unsaved takes its provisional rows with it.
    if (ARTICOLOnuovo && ctx().DBazienda && !TXTCODICE->text().isEmpty())
        RIMUOVEprovvisorio(TXTCODICE->text());
    ARTICOLOnuovo = false;
}

QString frmArticoli::RICERCAarticolo(const QString& tasto) {
    const QString testo = TXTCODICE->text();
    QString r = RICercatuttiform(tasto, testo, 1);
    // F1 and F7 search in two steps: the first answer becomes the search text of the second,
    // "F1-PRO" or "F7-FOR". An empty first answer ends the search.
    if (!r.isEmpty() && (tasto == QLatin1String("F1") || tasto == QLatin1String("F7")))
        r = RICercatuttiform(tasto == QLatin1String("F1") ? QStringLiteral("F1-PRO") : QStringLiteral("F7-FOR"), r, 1);
    // A search repeated with F4 is not stored again, so the remembered one stays as it was.
    if (!RICERCAripetuta && RICERCAdamemorizzare)
        MEMORIZZAricerca(tasto, testo, false);
    if (!r.isEmpty())
        ARTICOLOvisualizzato = true;
    return r == CAMPONULLO ? QString() : r;
}

void frmArticoli::ESEGUEtastoESC() {
    if (!ARTICOLOvisualizzato) {
        Unload();
        return;
    }
    // isHidden() tells whether the panel itself was hidden, so notes left open behind another page
    // still count as open. ESC then closes only the notes and keeps the article.
    if (!note->isHidden()) {
        note->setVisible(false);
        IMPOSTAtastiarticolo();
        return;
    }
    // When purchases or sales opened the editor, ESC closes the window instead of returning to the
    // search state.
    if (DAdove == QLatin1String("ACQUISTI") || DAdove == QLatin1String("VENDITE")) {
        Unload();
        return;
    }
    if (MODOingresso.toUpper() == QLatin1String("DUPLICA")) {
        for (int k = 3; k <= 9; ++k)
            keyBar()->button(k)->setEnabled(true);
        return;
    }
    AZIONI->setEnabled(true);
    lasciaNuovo();
    AZZERAscheda();
    TXTCODICE->setFocus();
}

namespace {
// Indexed by key number. The empty entries are keys that do not search by criterion, and the last
// index is 10, so cercaPerTasto must be called only with 1, 2, 3, 6, 7, 8 or 10.
const char* const kCriteri[] = {"", "F1", "F2", "F3", "", "", "F6", "F7", "F8", "", "F10"};
}

static void cercaPerTasto(frmArticoli& w, int k) {
    const QString r = w.RICERCAarticolo(QString::fromLatin1(kCriteri[k]));
    w.TXTCODICE->setText(r);
    if (r.isEmpty()) {
        if (k == 1 || k == 7)
            w.AZIONI->setEnabled(true);
        // RICERCAarticolo raises this flag for any non-empty answer, even CAMPONULLO, which it
        // returns as empty. Lowering it keeps the keys in their search meaning.
        w.ARTICOLOvisualizzato = false;
        w.TXTCODICE->setEnabled(true);
        w.TXTCODICE->setFocus();
        return;
    }
    w.VISUALIZZAarticolo();
}

void frmArticoli::ESEGUEtastoF1() {
    if (!ARTICOLOvisualizzato) {
        cercaPerTasto(*this, 1);
        return;
    }
    setEnabled(false);
    ANALISIprezzi(TXTCODICE->text());
    setEnabled(true);
    Txtbc->setFocus();
}

void frmArticoli::ESEGUEtastoF2() {
    if (!ARTICOLOvisualizzato)
        cercaPerTasto(*this, 2);
    else
        ANAGRAFICA->setCurrentIndex(1);
}

void frmArticoli::ESEGUEtastoF3() {
    if (!ARTICOLOvisualizzato) {
        cercaPerTasto(*this, 3);
        return;
    }
    if (ARTICOLOnuovo) {
        // The unsaved new article is what F3 removes.
        lasciaNuovo();
    } else {
        ELIMINAarticolo();
    }
    AZZERAscheda();
}

void frmArticoli::ESEGUEtastoF4() {
    if (ARTICOLOvisualizzato) {
        if (!note->isHidden()) {
            // With the notes open F4 writes just the NOTE column; the other fields of the card
            // stay unsaved and the panel stays open.
            ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_art SET NOTE = ? WHERE CODICE = ?"),
                                     {txtnote->text(), TXTCODICE->text()});
            return;
        }
        SALVAarticolo();
        return;
    }
    QString riga = RIPETEricerca(false);
    TXTCODICE->setText(riga);
    if (riga.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Nessuna ricerca da ripetere."), dialogs::vbOKOnly);
        TXTCODICE->setEnabled(true);
        TXTCODICE->setFocus();
        return;
    }
    // The remembered search is criterion, "-_", text: "F1-_ROSSI" has the mark at 2, giving
    // criterion "F1" and "ROSSI" for the box. Without the mark the whole string is the criterion
    // and the box is emptied.
    const int i = riga.indexOf(QStringLiteral("-_"));
    const QString criterio = i >= 0 ? riga.left(i) : riga;
    TXTCODICE->setText(i >= 0 ? riga.mid(i + 2, 50) : QString());
    RICERCAripetuta = true;
    RICERCAdamemorizzare = false;
    static const QStringList criteri{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
                                     QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8"),
                                     QStringLiteral("F10")};
    // With a criterion outside the list no search is run, and the text in the box is taken as an
    // article code.
    if (criteri.contains(criterio))
        TXTCODICE->setText(RICERCAarticolo(criterio));
    if (!TXTCODICE->text().isEmpty())
        VISUALIZZAarticolo();
    RICERCAripetuta = false;
    RICERCAdamemorizzare = true;
}

void frmArticoli::ESEGUEtastoF5() {
    if (!ARTICOLOvisualizzato) {
        NUOVOarticolo();
        return;
    }
    VEDEprenotazioni(TXTCODICE->text(), QString(), false);
    ANAGRAFICA->setCurrentIndex(0);
}

void frmArticoli::ESEGUEtastoF6() {
    if (!ARTICOLOvisualizzato) {
        cercaPerTasto(*this, 6);
        return;
    }
    if (!note->isHidden() && ANAGRAFICA->currentIndex() == 3) {
        note->setVisible(false);
        ANAGRAFICA->setCurrentIndex(0);
        IMPOSTAtastiarticolo();
        return;
    }
    // Only a new article still without a barcode is offered the catalogue; otherwise F6 shows the
    // adoptions.
    if (Txtbc->text().isEmpty() && ARTICOLOnuovo && ctx().CATALOGOVARIApresente) {
        importaCatalogo(true);
        return;
    }
    VEDEadozioni(TXTCODICE->text(), Txtbc->text(), false);
}

void frmArticoli::ESEGUEtastoF7() {
    if (!ARTICOLOvisualizzato) {
        setEnabled(false);
        cercaPerTasto(*this, 7);
        setEnabled(true);
        return;
    }
    ANAGRAFICA->setCurrentIndex(1);
    RICALCOLAgiacenzaarticolo();
    // The focus goes to F4, the save key, once the stock is recomputed.
    CMD(4)->setFocus();
}

void frmArticoli::ESEGUEtastoF8() {
    if (!ARTICOLOvisualizzato) {
        cercaPerTasto(*this, 8);
        return;
    }
    APREnote();
}

void frmArticoli::ESEGUEtastoF9() {
    if (ARTICOLOvisualizzato) {
        DUPLICAarticolo();
        return;
    }
    QString f = QStringLiteral("ARTICO"), t = QStringLiteral("MOD"), m = QStringLiteral("LEGGE");
    // F9 recalls the last modified article ("MOD"); F11 does the same with the last inserted one
    // ("INS").
    TXTCODICE->setText(lookup::ULTIMOinseritomodificato(f, t, m, QString()));
    if (!TXTCODICE->text().isEmpty())
        VISUALIZZAarticolo();
    else {
        ARTICOLOvisualizzato = false;
        TXTCODICE->setFocus();
    }
}

void frmArticoli::ESEGUEtastoF10() {
    if (!ARTICOLOvisualizzato) {
        cercaPerTasto(*this, 10);
        return;
    }
    if (ANAGRAFICA->currentIndex() == 0) {
        // Yes is the default, so an empty box gets its barcode without a question.
        int risposta = dialogs::vbYes;
        if (!Txtbc->text().isEmpty())
            risposta = MsgBox(QStringLiteral("Si vuole veramente sostituire l'attuale codice a barre ? "),
                              dialogs::vbYesNo | dialogs::vbInformation);
        Txtbc->setFocus();
        if (risposta == dialogs::vbNo)
            return;
        Txtbc->setText(CREAbarcode());
        // Filling the box does not turn F10 on again, since Txtbc_Change returns at once on a
        // non-empty text; emptying it does.
        keyBar()->button(10)->setEnabled(false);
        keyBar()->button(11)->setEnabled(true);
        keyBar()->button(11)->setText(QStringLiteral("F11 Stampa barcode"));
        focusNextField(Txtbc);
    } else if (ANAGRAFICA->currentIndex() == 1) {
        // The booked quantity of the store in the box, recounted from the open bookings (every
        // store of the article when the box names none).
        RICALCOLAprenotazioni(*ctx().DBazienda, TXTCODICE->text(), codiceVoce(deposito->currentText()), false);
        // The card is read again to show the recounted quantity. VISUALIZZAarticolo ends on the
        // first page, so the stock page is selected afterwards.
        VISUALIZZAarticolo();
        ANAGRAFICA->setCurrentIndex(1);
    }
}

void frmArticoli::ESEGUEtastoF11() {
    if (!ARTICOLOvisualizzato) {
        QString f = QStringLiteral("ARTICO"), t = QStringLiteral("INS"), m = QStringLiteral("LEGGE");
        TXTCODICE->setText(lookup::ULTIMOinseritomodificato(f, t, m, QString()));
        if (!TXTCODICE->text().isEmpty())
            VISUALIZZAarticolo();
        else {
            ARTICOLOvisualizzato = false;
            TXTCODICE->setFocus();
        }
        return;
    }
    const QString bc = Txtbc->text();
    if (bc.isEmpty() && ARTICOLOnuovo) {
        importaCatalogo(false);
        return;
    }
    if (bc.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Codice a barre non inserito."));
    } else {
        bool cifre = !bc.isEmpty();
        for (QChar ch : bc)
            cifre = cifre && ch.isDigit();
        // Checks only digits and length, 13 or 8, not the check digit. It warns and leaves the
        // code in the box.
        if (!cifre || (bc.size() != 13 && bc.size() != 8))
            MsgBox(QStringLiteral("Attenzione: Codice a barre inserito non valido."));
    }
    // The barcode takes the keyboard, its page shown with it.
    if (!Txtbc->isVisible())
        ANAGRAFICA->setCurrentIndex(0);
    Txtbc->setFocus();
}

} // namespace velmo::articles
