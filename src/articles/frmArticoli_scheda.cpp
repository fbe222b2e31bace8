// The article editor: checking and saving the card, new and copied articles, deleting, and the
// stock changes made by hand.
#include "articles/articolo_record.h"
#include "articles/codice_articolo.h"
#include "articles/codici_automatici.h"
#include "articles/frmArticoli.h"
#include "articles/liste_articolo.h"
#include "articles/progressivi.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/verifica_record.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace velmo::articles {

namespace {
// Precondition for every method that uses this helper: the company database is already open,
// because the pointer is dereferenced on each call.
db::Database& arc() { return *ctx().DBazienda; }
// True when another window opened the editor. It decides two things: NUOVOarticolo() then takes
// the values already on the card into the new record, and scrive() closes the editor instead of
// clearing it. The comparison is case-sensitive.
bool chiamante(const QString& d) {
    return d == QLatin1String("VENDITE") || d == QLatin1String("ACQUISTI") || d == QLatin1String("ELENCHI");
}
bool soloCifre(const QString& s) {
    // Without this test an empty text would pass the loop and count as digits. Signs and decimal
    // separators are refused too, which a general numeric test would let through.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}
} // namespace

// Besides checking, this prepares the card for scrive(): it refreshes TIPOarticolocorrente, may
// move the barcode to the internal code, puts the article code in capitals and fills the
// department from the VAT code. A false return means the user has been told or has declined, and
// nothing may be written.
bool frmArticoli::controllaPrimaDelSalvataggio() {
    TIPOarticolocorrente = codiceVoce(TIPOART->currentText()).toUpper();
    // A number with neither 8 nor 13 characters is taken as an internal code, provided that box is
    // free. For example "12345" moves to txtcodint and leaves the barcode empty; with txtcodint
    // already filled it stays and is refused just below. Text that is not numeric passes both
    // tests.
    if (!Txtbc->text().isEmpty() && txtcodint->text().isEmpty() && vb::IsNumeric(Txtbc->text()) &&
        Txtbc->text().size() != 8 && Txtbc->text().size() != 13) {
        txtcodint->setText(Txtbc->text());
        Txtbc->clear();
    }
    if (vb::IsNumeric(Txtbc->text()) && Txtbc->text().size() != 8 && Txtbc->text().size() != 13) {
        MsgBox(QStringLiteral("Attenzione: Barcode non valido."));
        Txtbc->setFocus();
        return false;
    }
    TXTCODICE->setText(TXTCODICE->text().toUpper());
    const QString proprietario =
        posting::VERIFICArecord(QStringLiteral("bc"), Txtbc->text(), QStringLiteral("vlm_art"), QString()).toUpper();
    // The owner found may be this very article, so only a different code blocks the save. Both
    // sides are in capitals by now, otherwise "ab1" and "AB1" would look like two articles.
    if (!proprietario.isEmpty() && proprietario != TXTCODICE->text()) {
        MsgBox(QStringLiteral("Attenzione: Barcode già inserito (codice articolo ") + proprietario + QStringLiteral(")."));
        // The new article is given up first, while TXTCODICE still holds its own code. Only then
        // does the box take the owner's code and the card show that article.
        if (ARTICOLOnuovo) {
            lasciaNuovo();
            CODICEautomatico = false;
        }
        TXTCODICE->setText(proprietario);
        VISUALIZZAarticolo();
        return false;
    }
    // A repeated codicecasa is only a warning, and only for new articles: answering No returns to
    // the field, any other answer lets the save go on.
    if (ARTICOLOnuovo && !Txtcod->text().isEmpty()) {
        const QString titolare =
            posting::VERIFICArecord(QStringLiteral("codicecasa"), Txtcod->text(), QStringLiteral("vlm_art"), QString());
        if (!titolare.isEmpty() && titolare.toUpper() != TXTCODICE->text() &&
            MsgBox(QStringLiteral("Attenzione: Codicecasa già inserito (codice articolo ") + titolare + QStringLiteral(")") +
                       QStringLiteral(", CONTINUARE COMUNQUE ? "),
                   dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbNo) {
            Txtcod->setFocus();
            return false;
        }
    }
    if (Txtiva->text().isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Non è stato inserito il codice iva."));
        ANAGRAFICA->setCurrentIndex(0);
        Txtiva->setFocus();
        return false;
    }
    // The code must exist among the rows of type 'CI', and the same row supplies the department.
    // When its C4 is empty the department already on the card is kept.
    auto rs = arc().openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'CI'"), {Txtiva->text()});
    if (rs.eof()) {
        MsgBox(QStringLiteral("Attenzione: Codice iva non inserito in anagrafiche/tabelle varie/codici iva."));
        ANAGRAFICA->setCurrentIndex(0);
        Txtiva->setFocus();
        return false;
    }
    if (!rs[QStringLiteral("C4")].str().isEmpty())
        txtreparto->setText(rs[QStringLiteral("C4")].str());
    // Type "F" cannot be saved without an entry in FISCALE, so the tab holding that box is brought
    // forward before it gets the focus.
    if (TIPOarticolocorrente == QLatin1String("F") && codiceVoce(FISCALE->currentText()).isEmpty()) {
        MsgBox(QStringLiteral("Impossibile salvare: I dati della serie stampato non sono stati inseriti."));
        ANAGRAFICA->setCurrentIndex(3);
        FISCALE->setFocus();
        return false;
    }
    return true;
}

// The check comes first because scrive() relies on the type and the codes it has put in order; a
// failed check leaves the archive as it was.
void frmArticoli::SALVAarticolo() {
    if (!controllaPrimaDelSalvataggio())
        return;
    scrive();
}

// Writes the card without checking it again. The steps are ordered: settle the final code, fill in
// the defaults, gather the widgets into one record, store it, and only then drop the state of a
// new article.
void frmArticoli::scrive() {
    NOTEavvisate = false;
    // Decides whether the code may be regenerated from the producer. The lists allow it and sales
    // do not; purchases allow it only with a numeric barcode of 8 or 13 characters, which is why
    // that test must follow the one that clears the flag. For other origins the flag keeps the
    // value it had.
    if (DAdove.toUpper() == QLatin1String("ELENCHI"))
        CODICEautomatico = true;
    if (DAdove == QLatin1String("VENDITE") || DAdove == QLatin1String("ACQUISTI"))
        CODICEautomatico = false;
    if (DAdove == QLatin1String("ACQUISTI") && vb::IsNumeric(Txtbc->text()) &&
        (Txtbc->text().size() == 8 || Txtbc->text().size() == 13))
        CODICEautomatico = true;

    // A code made from the producer replaces the provisional one of a new article.
    if (ctx().GENERAZIONEcodicearticolo.toUpper() == QLatin1String("P") && CODICEautomatico && ARTICOLOnuovo &&
        !Produttore->currentText().isEmpty()) {
        QString voce = Produttore->currentText();
        // An empty result, or one equal to the present code, leaves the provisional code in place.
        const QString nuovo = RIASSEGNAAUTOcodicearticolo(voce).toUpper();
        if (!nuovo.isEmpty() && nuovo != TXTCODICE->text().toUpper()) {
            // The provisional article already has rows under its old code, so the four tables are
            // renamed in one transaction and stay in step. TXTCODICE changes only after the
            // commit, because the updates still search by its old text.
            db::Transaction tr(arc());
            for (const char* t : {"vlm_art", "vlm_01s", "vlm_01e", "vlm_ord"})
                arc().execute(QStringLiteral("UPDATE %1 SET CODICE = ? WHERE CODICE = ?").arg(QString::fromLatin1(t)),
                              {nuovo, TXTCODICE->text()});
            tr.commit();
            TXTCODICE->setText(nuovo);
        }
    }
    // The permission holds for one save; left set, it could let a later new article be recoded.
    CODICEautomatico = false;

    if (Fornitore->currentText().isEmpty())
        Fornitore->setEditText(QStringLiteral("GEN"));
    // The five list prices must be numeric when the record is built, so an empty or unreadable one
    // becomes "0".
    for (int i = 1; i <= 5; ++i) {
        const QString n = QStringLiteral("txtlist%1").arg(i);
        if (!vb::IsNumeric(valore(n)))
            imposta(n, QStringLiteral("0"));
    }
    // Mark-ups of a new article from its goods group, where none was typed.
    const QString gruppo = codiceVoce(Gruppo->currentText());
    // Existing articles keep their mark-ups, even those at zero. For a new one the group's N1 to
    // N5 go into TXTRIC1 to TXTRIC5, each box judged on its own.
    if (ARTICOLOnuovo && !gruppo.isEmpty()) {
        auto g = arc().openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'CM'"), {gruppo});
        if (!g.eof())
            for (int i = 1; i <= 5; ++i) {
                const QString n = QStringLiteral("TXTRIC%1").arg(i);
                const QString v = valore(n).trimmed();
                // Val() stops at a comma, so the comma becomes a point first. "0,5" then reads as
                // 0.5 and is kept; without the replacement it would read as 0 and be overwritten.
                // "0,00" still counts as not typed.
                if (v.isEmpty() || v == QLatin1String("0") || vb::Val(QString(v).replace(u',', u'.')) == 0)
                    imposta(n, posting::calcolo::testoImporto(
                                   vb::Currency::fromDouble(g[QStringLiteral("N%1").arg(i)].toDouble())));
            }
    }
    TXTUMOD->setText(vb::dateText(ctx().DATAlavoro));

    ArticoloDaSalvare a;
    a.codice = TXTCODICE->text();
    a.tipo = TIPOarticolocorrente;
    a.deposito = DEPOSITOcorrente;
    a.numper1 = Txtnumper1->text();
    a.numper2 = Txtnumper2->text();
    // Text boxes and combos share one map keyed by widget name, while check boxes have their own.
    // The names are therefore part of the contract with SCRIVEarticolo(): renaming a widget
    // changes the key under which its value arrives.
    for (auto it = testi_.begin(); it != testi_.end(); ++it)
        a.testi[it.value()->objectName()] = it.value()->text();
    for (auto it = combo_.begin(); it != combo_.end(); ++it)
        a.testi[it.value()->objectName()] = it.value()->currentText();
    for (auto it = spunte_.begin(); it != spunte_.end(); ++it)
        a.spunte[it.value()->objectName()] = it.value()->isChecked();
    a.nuovo = ARTICOLOnuovo;
    a.data = ctx().DATAlavoro;
    a.anno = ctx().ANNOcorrente.toInt();
    a.giacenzaModificata = GIACENZAmodificata;
    SCRIVEarticolo(a);

    // INS or MOD must be chosen before ARTICOLOnuovo is cleared below, or each new article would
    // be reported as a change.
    QString f = QStringLiteral("ARTICO"), t = ARTICOLOnuovo ? QStringLiteral("INS") : QStringLiteral("MOD"),
            m = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(f, t, m, a.codice);
    ARTICOLOnuovo = false; // saved: no longer provisional
    if (!chiamante(DAdove)) {
        AZZERAscheda();
        ANAGRAFICA->setCurrentIndex(0);
        TXTCODICE->setFocus();
    } else {
        Unload();
    }
}

// Settles the code, writes a provisional record at once and then shows it, so the user completes
// an article that is already in the archive. ARTICOLOnuovo marks that state until scrive() clears
// it.
void frmArticoli::NUOVOarticolo() {
    CODICEautomatico = false;
    // A copy of what the user typed: the catalogue import and the steps below may change the box,
    // but the sorting by length works on this text.
    const QString T = TXTCODICE->text();
    // Only an editor opened on its own asks for confirmation. The question quotes the code when it
    // has 1 to 10 characters; a longer text is not going to be the article code, so it is left
    // out.
    if (DAdove.isEmpty()) {
        const QString domanda =
            (T.size() >= 1 && T.size() <= 10)
                ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo articolo (codice ") +
                      T.trimmed() + QStringLiteral(")")
                : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo articolo.");
        if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            if (ctx().ADOZIONIpresenti && T.size() == 13 && soloCifre(T) &&
                MsgBox(QStringLiteral("Si vogliono consultare le adozioni di altre zone ?"),
                       dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes)
                CONSULTAaltreadozioni(T);
            TXTCODICE->selectAll();
            TXTCODICE->setFocus();
            return;
        }
    }
    if (DAdove == QLatin1String("ELENCHI"))
        importaCatalogo(false);
    if (chiamante(DAdove)) {
        CODICEautomatico = true;
        // The catalogue window leaves this mark in the editor when it closes without handing over
        // a title. The import for the lists therefore has to run before this test.
        if (DA_elenco == QLatin1String("NONSELEZIONATO")) {
            // No title chosen in the catalogue: the adoption lists are told that no article came.
            if (Form* elenchi = forms::existing(QStringLiteral("frmElenchi")))
                util::impostaMembro(*elenchi, QStringLiteral("A_RTinserito"), QStringLiteral("NO"));
            Unload();
            return;
        }
    }
    // Sorts the typed text by its form: 13 digits are a barcode, anything else above 10 characters
    // is an internal code, and up to 10 characters stays as the article code. In the first two
    // cases the code box is emptied, which makes the step below assign an automatic code.
    if (T.size() == 13 && soloCifre(T)) {
        Txtbc->setText(T);
        TXTCODICE->clear();
    } else if (T.size() > 10) {
        txtcodint->setText(T);
        TXTCODICE->clear();
    }
    // A code of blanks is none: it would write an article no search can find.
    if (TXTCODICE->text().trimmed().isEmpty()) {
        TXTCODICE->setText(ASSEGNAAUTOcodice());
        CODICEautomatico = true;
    }
    const QString iva = DAdove == QLatin1String("ELENCHI") ? IVAese : IVAstd;
    auto rs = arc().openRecordset(QStringLiteral("SELECT C4 FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {IVAstd});
    if (!rs.eof())
        txtreparto->setText(rs[QStringLiteral("C4")].str());
    // Tested once the code is final, whether typed or assigned. An existing article is shown and
    // no provisional record is written over it.
    if (esisteArticolo(TXTCODICE->text())) {
        MsgBox(QStringLiteral("Attenzione: Codice articolo già inserito."));
        VISUALIZZAarticolo();
        return;
    }
    ArticoloProvvisorio p;
    p.codice = TXTCODICE->text();
    p.bc = Txtbc->text();
    // A calling window has already filled the card, so its unit is kept; otherwise the standard
    // unit applies.
    p.um = chiamante(DAdove) ? valore(QStringLiteral("TXTUM")) : UNITAstd;
    p.tart = codiceVoce(ARTICOLOstd);
    p.altrocodice = txtcodint->text();
    p.codiva = iva;
    Txtiva->setText(iva);
    p.reparto = txtreparto->text();
    p.data = ctx().DATAlavoro;
    p.daChiamante = chiamante(DAdove);
    if (p.daChiamante) {
        p.codicefo = codiceVoce(Fornitore->currentText());
        // The list's own entries ("NESSUN FORNITORE", "AGGIORNA LISTA") are no supplier.
        const QString voce = Fornitore->currentText().trimmed().toUpper();
        // A supplier typed without a recognisable code is stored by its first five characters:
        // "ABCDEFG" gives "ABCDE".
        if (p.codicefo.isEmpty() && !voce.startsWith(QLatin1String("NESSUN")) && voce != QLatin1String("AGGIORNA LISTA"))
            p.codicefo = Fornitore->currentText().left(5);
        p.codicepro = codiceVoce(Produttore->currentText());
        p.codicecasa = Txtcod->text();
        p.descriz = Txtdes->text();
        p.volume = valore(QStringLiteral("txtvolume"));
        p.autore = valore(QStringLiteral("txtcom"));
        p.prezzo = valore(QStringLiteral("txtlist1"));
    }
    SCRIVEprovvisorio(p);
    // Set after the provisional record is written and before the card is shown, so the display
    // already runs with the article marked as new.
    ARTICOLOnuovo = true;
    VISUALIZZAarticolo();
    // While the article is provisional these keys stay off and key 3 is enabled. For the lists key
    // 11 goes off too and the method ends at the subject box, so the catalogue captions below are
    // not set.
    for (int k : {1, 2, 5, 6, 7, 8, 9})
        keyBar()->button(k)->setEnabled(false);
    keyBar()->button(3)->setEnabled(true);
    keyBar()->button(10)->setEnabled(false);
    if (DAdove == QLatin1String("ELENCHI")) {
        for (int k : {6, 10, 11})
            keyBar()->button(k)->setEnabled(false);
        combo(QStringLiteral("Materie"))->setFocus();
        return;
    }
    keyBar()->button(11)->setEnabled(true);
    keyBar()->button(11)->setText(QStringLiteral("&F11 Importa da catalogo"));
    if (ctx().CATALOGOVARIApresente) {
        keyBar()->button(6)->setText(QStringLiteral("F&6 Importa da catalogo di varia"));
        keyBar()->button(6)->setEnabled(true);
    }
}

// Keeps asking until a usable code is given or the user leaves; cancelling and an empty answer
// both end it with nothing written.
void frmArticoli::DUPLICAarticolo() {
    for (;;) {
        const auto r = InputBox(QStringLiteral("Inserire il codice del nuovo articolo") + QStringLiteral("\r\n\r\n") +
                                    QStringLiteral("Digitare 'AUTO' per l'assegnazione automatica ") +
                                    QStringLiteral("del nuovo codice"),
                                QStringLiteral("Duplica articolo"), QStringLiteral("AUTO"));
        QString codice = r.value_or(QString());
        if (codice.isEmpty())
            return;
        // "auto" works in either case. An assigned code goes through the same length and existence
        // checks as a typed one.
        if (codice.toUpper() == QLatin1String("AUTO")) {
            codice = ASSEGNAAUTOcodice();
            CODICEautomatico = true;
        }
        if (codice.size() > 10) {
            MsgBox(QStringLiteral("Attenzione: Il codice dell'articolo non può  superare i dieci caratteri."));
            continue;
        }
        MODOingresso = QStringLiteral("DUPLICA");
        if (esisteArticolo(codice)) {
            MsgBox(QStringLiteral("Attenzione: Codice articolo già presente in archivio (") + codice + QStringLiteral(")."));
            continue;
        }
        // The copy is taken from the widgets and not from the stored record, so edits not yet
        // saved on the original go into the new article.
        QMap<QString, QString> testi;
        for (auto* e : testi_)
            testi[e->objectName()] = e->text();
        for (auto* c : combo_)
            testi[c->objectName()] = c->currentText();
        SCRIVEduplicato(codice, DEPOSITOcorrente, testi);
        ANAGRAFICA->setCurrentIndex(0);
        TXTCODICE->setEnabled(true);
        TXTCODICE->setText(codice);
        CODICEautomatico = false;
        ARTICOLOnuovo = false;
        MODOingresso.clear();
        QString f = QStringLiteral("ARTICO"), t = QStringLiteral("INS"), m = QStringLiteral("SCRIVE");
        lookup::ULTIMOinseritomodificato(f, t, m, codice);
        VISUALIZZAarticolo();
        return;
    }
}

// Works through the reasons to refuse before it asks anything, then deletes in one transaction.
// Counters, adoptions, movements and estimates block the deletion outright, whereas reversed sales
// only need a confirmation.
void frmArticoli::ELIMINAarticolo() {
    const QString codice = TXTCODICE->text();
    // A table that does not exist counts as zero rows, so its check simply passes. The condition
    // must hold exactly one placeholder, which receives the article code.
    auto conta = [&](const QString& tab, const QString& cond) {
        if (!arc().tableExists(tab))
            return 0;
        return arc().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tab + QStringLiteral(" WHERE ") + cond, {codice})
            .toInt();
    };
    auto rs = arc().openRecordset(QStringLiteral("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                  {codice, DEPOSITOcorrente});
    // Without a counter row for the store shown there is nothing to judge the stock by, and the
    // deletion stops here.
    if (rs.eof()) {
        ANAGRAFICA->setCurrentIndex(0);
        return;
    }
    vb::Currency somma;
    for (const char* c : {"saggi", "omafor", "omaggio", "resoa", "venduto", "prenotato", "acquisto", "giacenza"})
        somma += rs[QString::fromLatin1(c)].cur();
    rs.Close();
    if (somma != vb::Currency()) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, progressivi diversi da zero."));
        ANAGRAFICA->setCurrentIndex(0);
        return;
    }
    if (conta(QStringLiteral("vlm_rad"), QStringLiteral("codicelib = ?")) > 0) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, articolo con adozioni inserite."));
        ANAGRAFICA->setCurrentIndex(0);
        return;
    }
    // In SQL a comparison with NULL is not true, so "TQUA <> 'RE'" alone would miss movements with
    // no TQUA and let their article be deleted.
    const QString nonRE = QStringLiteral("CODICE = ? AND (TQUA IS NULL OR TQUA <> 'RE')");
    if (conta(QStringLiteral("vlm_01c"), nonRE) > 0) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, articolo con movimenti di magazzino."));
        return;
    }
    if (conta(QStringLiteral("vlm_prc"), QStringLiteral("CODICE = ?")) > 0) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, articolo movimentato in preventivi."));
        return;
    }
    if (conta(QStringLiteral("vlm_01cb"), nonRE) > 0) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, articolo con movimenti di magazzino."));
        return;
    }
    // By now the only movements left in vlm_01c can be those marked 'RE', so the user may choose
    // to go on.
    if (conta(QStringLiteral("vlm_01c"), QStringLiteral("CODICE = ? AND TQUA = 'RE'")) > 0 &&
        MsgBox(QStringLiteral("Attenzione: Sono presenti delle vendite stornate, procedere comunque alla eliminzazione "
                              "dell'articolo ?"),
               dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbNo)
        return;
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice ") + codice,
               dialogs::vbYesNo | dialogs::vbDefaultButton2 | dialogs::vbInformation) != dialogs::vbYes) {
        ANAGRAFICA->setCurrentIndex(0);
        return;
    }
    {
        db::Transaction tr(arc());
        arc().execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE = ?"), {codice});
        arc().execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {codice, DEPOSITOcorrente});
        arc().execute(QStringLiteral("DELETE FROM vlm_ord WHERE CODICE = ?"), {codice});
        arc().execute(QStringLiteral("DELETE FROM vlm_bca WHERE CODICE = ?"), {codice});
        if (!TIPOarticolocorrente.isEmpty()) {
            QString cond = QStringLiteral(" WHERE CODICE = ? AND MAGA = ?");
            QVariantList p{codice, DEPOSITOcorrente};
            // A filled variant number adds a third parameter, and the number of parameters then
            // picks the table: two mean the store row in vlm_01s, three the single row in vlm_01e.
            // A further parameter added here would upset that choice.
            if (tipoConVarianti(TIPOarticolocorrente) && !Txtnumper1->text().isEmpty()) {
                cond += QStringLiteral(" AND NUMPER = ?");
                p << chiaveVariante();
                if (TIPOarticolocorrente == QLatin1String("A"))
                    cond += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
            }
            // A variant, issue or lot shown goes with its own row; otherwise the store row.
            const QString tab = p.size() > 2 ? QStringLiteral("vlm_01e") : QStringLiteral("vlm_01s");
            arc().execute(QStringLiteral("DELETE FROM ") + tab + cond, p);
        }
        tr.commit();
    }
    if (TIPOarticolocorrente.isEmpty())
        return;
    MsgBox(QStringLiteral("Eliminazione conclusa."));
    ANAGRAFICA->setCurrentIndex(0);
}

void frmArticoli::RICALCOLAgiacenzaarticolo() {
    // The counters of the store shown rebuilt from its movements and stored at once, as every
    // recalculation of the program stores them; the save never writes counters.
    const QString codice = TXTCODICE->text();
    bool scritto = true;
    // The type alone is not enough: an article of a type with variants but no variant rows in this
    // store is recalculated through its store counters.
    if (tipoConVarianti(TIPOarticolocorrente) &&
        arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01e WHERE CODICE = ? AND MAGA = ?"),
                     {codice, DEPOSITOcorrente})
                .toInt() > 0) {
        RICALCOLAvarianti(codice, DEPOSITOcorrente);
    } else {
        QString c = codice, maga = DEPOSITOcorrente, tipo, chiave, modo = QStringLiteral("RICALCOLA"), errori;
        // On failure the reason is shown and the counters on screen are not refreshed.
        if (!RICALCOLAprogressivi(c, maga, tipo, chiave, modo, false, errori)) {
            MsgBox(QStringLiteral("Attenzione: ") + errori.trimmed(), dialogs::vbOKOnly | dialogs::vbCritical);
            scritto = false;
        }
    }
    if (scritto)
        mostraContatori();
    GIACENZAmodificata = true;
}

// The user types a difference, not the new stock: with 10 in stock, "-3" gives 7. A zero is the
// exception and means emptying the stock, so "0" books -10. Either way nothing is booked before a
// confirmation.
void frmArticoli::MODIFICAgiacenzaarticolo() {
    const QString attuale = txtgia->text();
    const auto r = InputBox(QStringLiteral("Digitare la variazione da apportare alla giacenza attuale ") +
                                QStringLiteral("\r\n\r\n\r\n") + QStringLiteral("Giacenza attuale ") + attuale,
                            QStringLiteral("Modifica giacenza di magazzino "));
    const QString risposta = r.value_or(QString());
    if (risposta.trimmed().isEmpty())
        return;
    const vb::Currency giacenza = vb::Currency::parse(attuale.trimmed());
    vb::Currency variazione;
    if (numeroIniziale(risposta) == 0 && vb::Currency::parse(risposta.trimmed()) == vb::Currency()) {
        if (MsgBox(QStringLiteral("Confermi l'azzeramento della giacenza ? "), dialogs::vbYesNo | dialogs::vbInformation) !=
            dialogs::vbYes) {
            CMD(0)->setFocus();
            return;
        }
        // Zeroing books the variation that brings the stock to 0.
        variazione = vb::Currency() - giacenza;
    } else {
        bool ok = false;
        variazione = vb::Currency::parse(risposta.trimmed(), &ok);
        if (!ok) {
            MsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbCritical, QStringLiteral("Avviso"));
            return;
        }
        if (MsgBox(QStringLiteral("Confermi la modifica della giacenza") + QStringLiteral("\r\n\r\n") +
                       QStringLiteral("Giacenza attuale ") + attuale + QStringLiteral("\r\n") +
                       QStringLiteral("Giacenza dopo la variazione ") +
                       posting::calcolo::testoImporto(giacenza + variazione),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            CMD(0)->setFocus();
            return;
        }
    }
    // The command area is off while the stock is being booked, so the same variation cannot be
    // started twice from it. Both the normal end and the error path must switch it on again.
    AZIONI->setEnabled(false);
    // The key stays empty for articles without a type and for type "D". Other types use the
    // variant on the card, or the fixed key "MODGIMODGI" when no number is given.
    QString chiave;
    if (!TIPOarticolocorrente.isEmpty() && TIPOarticolocorrente != QLatin1String("D")) {
        if (!Txtnumper1->text().isEmpty()) {
            // A lot number is one box of ten characters, taken as typed.
            if (TIPOarticolocorrente != QLatin1String("L")) {
                // The first part is made exactly five characters, padded or cut: "12" becomes "12"
                // plus three blanks, "1234567" becomes "12345". This has to happen before the key
                // is built.
                Txtnumper1->setText(Txtnumper1->text().leftJustified(5, u' ', true));
                Txtnumper2->setText(Txtnumper2->text().left(5).trimmed());
            }
            chiave = chiaveVariante();
        } else {
            chiave = QStringLiteral("MODGIMODGI");
        }
    }
    try {
        // Only the stock: the card's other fields are written when it is saved.
        MODIFICAgiacenza(variazione, TXTCODICE->text(), kPrezzoInvariato, kPrezzoInvariato, chiave, TIPOarticolocorrente,
                         kTestoInvariato, kTestoInvariato, kTestoInvariato, 0, 0, QString(), DEPOSITOcorrente);
    } catch (...) {
        AZIONI->setEnabled(true);
        throw;
    }
    // The variation is already booked, so a later save must not report the stock as changed by
    // hand.
    GIACENZAmodificata = false;
    VISUALIZZAgiacenze();
    AZIONI->setEnabled(true);
    CMD(0)->setFocus();
}

} // namespace velmo::articles
