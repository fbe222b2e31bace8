// The sales-document window's keys: the key table, the search key bar, Esc and the F1..F11 actions.
#include "sales/frmVendite.h"

#include "articles/ricerca_articoli.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmo::sales {

void frmVendite::collegaTasti() {
    // One action per key, from the key and from its button, one at a time (a key pressed again
    // behind its own message box does nothing). The bars of the steps below are data; the bars
    // whose captions carry the document's figures (the working date, the number given, the
    // fiscal data) and its kind are set where the step starts (IMPOSTAtastiricerca,
    // IMPOSTAtastioperazione, IMPOSTAtastiemissione).
    using B = Barra;
    const int n = int(B::Numero);
    const auto i = [](B b) { return int(b); };
    const auto q = [](const char* c) { return QString::fromUtf8(c); };
    const std::function<void()> azioni[] = {
        [this] { ESEGUEtastoESC(); }, [this] { ESEGUEtastoF1(); }, [this] { ESEGUEtastoF2(); },
        [this] { ESEGUEtastoF3(); },  [this] { ESEGUEtastoF4(); }, [this] { ESEGUEtastoF5(); },
        [this] { ESEGUEtastoF6(); },  [this] { ESEGUEtastoF7(); }, [this] { ESEGUEtastoF8(); },
        [this] { ESEGUEtastoF9(); },  [this] { ESEGUEtastoF10(); }, [this] { ESEGUEtastoF11(); }};
    // The article searches, the same in every program but for F11 (the acquisitions).
    static const char* const articolo[] = {"",         "F&1 Produttore", "F&2 Descrizione",       "F&3 Autore",
                                           "F&4",      "F&5 Note",       "F&6 Codicecasa",        "F&7 Fornitore",
                                           "F&8 Argomento", "F&9 Archivio Note Corpo", "F1&0 Ricerca su traccia"};
    // The other data and the fiscal article: only F4 saves.
    static const char* const altri[] = {"", "F&1", "F&2", "F&3", "F&4 Salva", "F&5",
                                        "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    std::vector<forms::Tasto> tasti;
    for (int k = 0; k <= 11; ++k) {
        std::vector<forms::Tasto::InStato> passi;
        if (k == 0) {
            for (B b : {B::AltriDati, B::ArticoloFiscale})
                passi.push_back({i(b), std::nullopt, q("&Esc per finire")});
        } else {
            // The search's bare F4 searches nothing: shown disabled.
            for (B b : {B::Articolo, B::ArticoloDdt, B::ArticoloPreventivo})
                passi.push_back(k < 11 ? forms::Tasto::InStato{i(b), k != 4, q(articolo[k])}
                                       : forms::Tasto::InStato{i(b), b == B::Articolo,
                                                               q(b == B::ArticoloPreventivo ? "&F11" : "&F11 Acquisizioni")});
            passi.push_back({i(B::AltriDati), false, q(altri[k])});
            passi.push_back({i(B::ArticoloFiscale), k == 4,
                             k == 4 ? q("F&4 Salva dati articolo fiscale") : q(altri[k])});
            static const char* const modulo[] = {"", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 "F6 Anteprima richiesta prestampato", nullptr,
                                                 "F&8 Anteprima fattura", "F&9 Stampa fattura",
                                                 "F1&0 Stampa richiesta prestampato", nullptr};
            passi.push_back({i(B::ModuloFiscale), modulo[k] != nullptr, modulo[k] ? q(modulo[k]) : QString()});
        }
        tasti.push_back(forms::Tasto::perStati(k, azioni[k], n, passi));
        // The fiscal-form request's preview and print of the invoice need its number.
        if (k == 8 || k == 9)
            tasti.back().agisce = [this] { return barra_ != Barra::ModuloFiscale || documentoNumerato(); };
    }
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return int(barra_); }, std::move(tasti));
}

void frmVendite::barra(Barra b) {
    barra_ = b;
    if (b != Barra::Nessuna && b != Barra::ModuloFiscale)
        piedeF4_ = PiedeF4::Salva; // these bars caption F4 themselves
    tasti_->aggiorna();
}

void frmVendite::IMPOSTAtastiricerca() {
    if (!INTESTA_form.isEmpty())
        setWindowTitle(INTESTA_form);
    for (int k : {1, 5, 8, 10, 11})
        CMD(k)->setEnabled(true);
    for (int k : {2, 3, 4, 6, 7, 9})
        tasto(k, QStringLiteral("F&%1").arg(k), false);
    tasto(1, QStringLiteral("F&1 Ricerca cliente"), true);
    tasto(8,
          QStringLiteral("F&8 Cambia data di lavoro (") + st.DATAlavorofinestra.toString(shortDateFormat()) + QLatin1Char(')'),
          true);
    tasto(10, QStringLiteral("F1&0 Ricerca cliente      su traccia"), true);
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI"))
        CMD(5)->setEnabled(false);
    else if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F"))
        tasto(5, QStringLiteral("F&5 Ricerca N. fattura"), true);
    else if (PRO_GRAMMAMMA == QLatin1String("VENDITE_B"))
        tasto(5, QStringLiteral("F&5 Ricerca N. Ddt"), true);
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI"))
        tasto(11, QStringLiteral("&F11 Nuovo preventivo"), true);
    else if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE"))
        tasto(11, QStringLiteral("&F11 Nuovo reso"), true);
    else
        tasto(11, QStringLiteral("&F11 Nuova vendita"), true);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void frmVendite::tastiDopoChiusura() {
    IMPOSTAtastiricerca();
    tasto(1, QStringLiteral("F&1 Ricerca"), true);
}

// --- Esc ----------------------------------------------------------------------------------------

void frmVendite::escChiusura(bool tastiRicerca) {
    CHIUDEoperazione(false);
    if (tastiRicerca)
        IMPOSTAtastiricerca();
    scheda(0);
    TXTTESTricerca->setFocus();
}

void frmVendite::ESEGUEtastoESC() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.DOCUMENTOaperto) {
            Unload(UnloadMode::FormCode);
            return;
        }
        if (st.STATOfinestra == QLatin1String("TEST_NOTE")) {
            FRMnote->hide();
            st.STATOfinestra.clear();
            IMPOSTAtastioperazione();
        } else {
            // Numbered on the way out, the note went to its foot: the search comes back on the header.
            if (lasciaDocumento())
                escChiusura(true);
            return;
        }
        TXTTESTricerca->setFocus();
        return;
    case 1:
        if (st.RIGAattiva) {
            st.STATOfinestra = QStringLiteral("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
            return;
        }
        st.STATOfinestra = QStringLiteral("xx");
        AZZERAinputriga();
        scheda(2);
        setEnabled(true);
        return;
    case 2:
        if (manutenzioneBuoni())
            escChiusura(true);
        else if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F"))
            escPiedeFatturazione();
        else if (lasciaDocumento())
            // Every way back to the search state shows the search key bar.
            escChiusura(true);
        return;
    case 3: {
        if (!vb::IsNumeric(TXTpIMP->text()))
            TXTpIMP->setText(QStringLiteral("0"));
        if (st.STATOfinestra == QLatin1String("ACQUISIZIONI")) {
            FRMacqusizioni->hide();
            st.STATOfinestra.clear();
            scheda(1);
            st.STATOfinestra = QStringLiteral("xx");
            AZZERAinputriga();
            txtcodart->setFocus();
            return;
        }
        if (st.STATOfinestra == QLatin1String("FISCALE")) {
            st.STATOfinestra = QStringLiteral("SALVA_FISCALE");
            scheda(2);
            IMPOSTAtastiemissione();
            CMD(0)->setFocus();
            return;
        }
        if (vb::Val(TXTpIMP->text()) != 0 && CMD(4)->isEnabled()) {
            if (MsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "),
                       dialogs::vbYesNo + dialogs::vbDefaultButton2) != dialogs::vbYes) {
                CMD(4)->setFocus();
                return;
            }
        }
        if (st.STATOpagamento == QLatin1String("PAGAMENTO"))
            lasciaPagamento();
        st.STATOpagamento.clear();
        // The quote's object left unsaved: the foot comes back with its own keys.
        if (st.STATOfinestra == QLatin1String("OGGETTO"))
            st.STATOfinestra.clear();
        frmpagamenti->setEnabled(true);
        if (st.STATOfinestra == QLatin1String("MODULOFISCALE")) {
            st.STATOfinestra.clear();
            campi_->tastiAllaFinestra(false);
            scheda(2);
            return;
        }
        auto vuoto = [](const QString& t) { return t.isEmpty() || t == QLatin1String("0"); };
        if (vuoto(txtPnumfat->text()) && vuoto(txtPnumddt->text())) {
            scheda(2);
        } else {
            scheda(0);
            TXTTESTricerca->setFocus();
        }
        return;
    }
    default:
        return;
    }
}

void frmVendite::escPiedeFatturazione() {
    const QString numero = txtPnumfat->text();
    const bool numerata = !numero.isEmpty() && numero != QLatin1String("0");
    if (numerata || COrpo->rowCount() == 0) {
        bool salvato = st.DOCUMENTOsalvato;
        if (!salvato && RStesta && !RStesta->eof()) {
            const db::FieldValue fat = (*RStesta)[QStringLiteral("fat")];
            salvato = !fat.isNull() && fat.str() == numero;
        }
        if (salvato) {
            if (st.NUMEROconfermato && !RIREGISTRAcontabile())
                return; // refused and reported: the document stays on screen
            escChiusura(true);
            return;
        }
        if (MsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "),
                   dialogs::vbYesNo + dialogs::vbDefaultButton2) != dialogs::vbYes) {
            CMD(4)->setFocus();
            return;
        }
        escChiusura(true);
        return;
    }
    const qint64 differita = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("OPEFATDIF")].toLong() : 0;
    if (differita == 0 &&
        MsgBox(QStringLiteral("SI VUOLE TRASFORMARE LA VENDITA IN UN BUONO DI CONSEGNA ? "),
               dialogs::vbYesNo + dialogs::vbDefaultButton2) == dialogs::vbYes)
        TRASFORMAinbuono();
    escChiusura(true);
}

// --- F1..F11 ------------------------------------------------------------------------------------

void frmVendite::ricercaArticolo(int n) {
    setEnabled(false);
    txtcodart->setText(articles::RICERCAarticoloPerTasto(n, txtcodart->text(), numeroListino()));
    setEnabled(true);
    txtcodart->setFocus();
    if (!txtcodart->text().isEmpty())
        CARICAarticolo();
}

void frmVendite::ESEGUEtastoF1() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.DOCUMENTOaperto)
            CERCAoperazione(QStringLiteral("F1"));
        else
            MODIFICAtestata();
        return;
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoFarticoli(1);
        else
            ricercaArticolo(1);
        return;
    case 2:
    case 3:
        if (st.DDTfatturato || st.OPERAZIONEfatturata) {
            const QString fattura = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("opefatdif")].str() : QString();
            MsgBox((st.DDTfatturato ? QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, ddt già "
                                                     "fatturato (operazione di magazzino ")
                                    : QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, operazione "
                                                     "già fatturata (operazione di magazzino ")) +
                   fattura + QStringLiteral(")."));
            CMD(0)->setFocus();
            return;
        }
        // A document already settled or in the customer's favour takes a payment only when asked.
        if (posting::numero(txtPdiff->text()) < vb::Currency() &&
            MsgBox(QStringLiteral("Attenzione: Operazione già chiusa o comunque a credito del cliente. Inserire comunque "
                                  "un pagamento ? "),
                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
            return;
        PREPARApagamento();
        return;
    default:
        return;
    }
}

void frmVendite::ESEGUEtastoF2() {
    const int p = ANAgrafica->currentIndex();
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(2) : ricercaArticolo(2);
        return;
    }
    if (p == 0 && st.DOCUMENTOaperto)
        txtCODcli_F2();
    else if (p == 2 && PRO_GRAMMAMMA == QLatin1String("VENDITE_F"))
        F2trasformazione();
    else if (p == 2 && PRO_GRAMMAMMA == QLatin1String("VENDITE_B"))
        ESPORTAddt();
    else if (p == 2 && PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
        // The quote's object, saved with the coded data by F4.
        FRMOGGETTO->show();
        st.STATOfinestra = QStringLiteral("OGGETTO");
        scheda(3);
        if (ANAgrafica->currentIndex() != 3) {
            // The foot kept (changes to save first): no object is being entered.
            st.STATOfinestra.clear();
            FRMOGGETTO->hide();
            return;
        }
        // The receipt print acts on the header and the foot, not on the object.
        for (int k : {2, 7, 8, 9})
            CMD(k)->setEnabled(false);
        tasto(4, QStringLiteral("F&4 Salva oggetto"), true);
        txtoggetto->setFocus();
    }
}

void frmVendite::ESEGUEtastoF3() {
    const int p = ANAgrafica->currentIndex();
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(3) : ricercaArticolo(3);
        return;
    }
    if (p == 0 && st.DOCUMENTOaperto)
        ELIMINAdocumento();
    else if (p == 2)
        SCELTAstampante();
}

void frmVendite::ESEGUEtastoF4() {
    const int p = ANAgrafica->currentIndex();
    // Another page shown while the acquisitions are open keeps their bar, whose F4 a change of the
    // other data lit: it saves that change, then is off again as their bar has it.
    if (p != 3 && st.STATOfinestra == QLatin1String("ACQUISIZIONI")) {
        SALVAdocumento(false);
        if (st.DOCUMENTOsalvato)
            tasto(4, QStringLiteral("F&4 Salva"), false);
        return;
    }
    if (p == 1) {
        if (st.RIGAattiva) {
            ESEGUEtastoFarticoli(4);
        } else if (st.STATOfinestra == QLatin1String("NOTE")) {
            SALVAnota();
            st.STATOfinestra = QStringLiteral("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
        }
        return;
    }
    if (p == 3 && st.STATOfinestra == QLatin1String("ACQUISIZIONI")) {
        st.STATOfinestra = QStringLiteral("FINEACQ");
        ESEGUEtastoESC();
        return;
    }
    if (p == 0 && st.STATOfinestra == QLatin1String("TEMODIFICA"))
        return; // the header edit ends with the customer code, not with F4
    if (p == 3 && PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
        SALVAdatidocumento();
        return;
    }
    if (p == 3 && st.STATOfinestra == QLatin1String("FISCALE")) {
        st.STATOfinestra = QStringLiteral("SALVA_FISCALE");
        SALVAarticolofiscale();
        return;
    }
    if (p == 0 && st.DOCUMENTOaperto) {
        if (st.STATOfinestra == QLatin1String("TEST_NOTE")) {
            if (RStesta && !RStesta->eof() && RStesta->hasField(QStringLiteral("note"))) {
                RStesta->Edit();
                RStesta->set(QStringLiteral("note"), txtnote->toPlainText());
                RStesta->Update();
            }
            st.STATOfinestra.clear();
            FRMnote->hide();
            IMPOSTAtastioperazione();
            TXTTESTricerca->setFocus();
        } else {
            STAMPAetichetta();
        }
        return;
    }
    if (p == 0)
        return;
    if (p == 2 && piedeF4_ == PiedeF4::Etichetta) {
        STAMPAetichetta();
        return;
    }
    if (p == 2 && PRO_GRAMMAMMA == QLatin1String("CL_NOTE")) {
        // No number typed: the foot is saved, a note already saved keeps the keyboard on its
        // number. A number given is refused or numbered with its date, never saved without it.
        const QString numero = txtPnumfat->text().trimmed();
        if (numero.isEmpty() || numero == QLatin1String("0")) {
            if (st.DOCUMENTOsalvato) {
                txtPnumfat->setFocus();
                return;
            }
            SALVAdocumento(false);
            // Saved, the foot is at rest: F4 prints the label again, as after a save from a foot box.
            if (st.DOCUMENTOsalvato)
                tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
            return;
        }
        if (ASSEGNAnumeronotacredito(QStringLiteral("FT"))) {
            IMPOSTAtastiemissione();
            SALVAdocumento(false);
            st.NUMEROconfermato = true;
        }
        return;
    }
    if (p == 3 && st.STATOpagamento == QLatin1String("PAGAMENTO")) {
        REGISTRApagamento();
        return;
    }
    if (p == 2 || p == 3) {
        // A number being given: check and store it, then save; otherwise the save alone.
        const bool numera = piedeF4_ == PiedeF4::Numera;
        if (p == 2 && PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
            if (!st.DOCUMENTOsalvato) {
                SALVAdocumento(false);
                // Saved, the foot is at rest again: F4 prints the label.
                if (st.DOCUMENTOsalvato)
                    IMPOSTAtastiemissione();
            }
            return;
        }
        if (p == 2 && numera) {
            const bool ok = PRO_GRAMMAMMA == QLatin1String("VENDITE_B") ? ASSEGNAnumeroddt(QStringLiteral("FT"))
                                                                          : ASSEGNAnumerofattura(QStringLiteral("FT"));
            // A number refused (none typed, a question answered No, its date missing) keeps the
            // document open on its number: it is never saved without its number and date.
            if (ok) {
                IMPOSTAtastiemissione();
                SALVAdocumento(false);
                st.NUMEROconfermato = true;
            }
            return;
        }
        // A list code refused keeps the keyboard in its box.
        if (!SALVAdocumento(false) && FRMALTRIDATIFATTDDT->isAncestorOf(focusWidget()))
            return;
        // Saved from the other data, the foot comes to the front: its bar is the foot's.
        if (p == 3)
            scheda(2);
        IMPOSTAtastiemissione();
        return;
    }
    azioneNonDisponibile(QStringLiteral("Salvataggio"));
}

void frmVendite::ESEGUEtastoF5() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.DOCUMENTOaperto)
            CERCAoperazione(QStringLiteral("F5"));
        else
            PREPARApagamento();
        return;
    case 1:
        if (st.RIGAattiva) {
            ESEGUEtastoFarticoli(5);
            return;
        }
        // In the note entry F5 writes the note typed and opens the next one.
        if (st.STATOfinestra == QLatin1String("NOTE")) {
            SALVAnota();
            Txtdes->clear();
        }
        APREnote();
        return;
    case 2: {
        // The number fields of the document's kind open, the other kind's close; F4 stores.
        const bool ddt = PRO_GRAMMAMMA == QLatin1String("VENDITE_B");
        for (QLineEdit* e : {txtPfatsez, txtPnumfat, txtPdatafat})
            e->setEnabled(!ddt);
        for (QLineEdit* e : {txtPddtsez, txtPnumddt, txtPdataddt})
            e->setEnabled(ddt);
        for (int k = 1; k <= 11; ++k)
            CMD(k)->setEnabled(false);
        tastoF4(ddt                                         ? QStringLiteral("F&4 Salva ddt")
                : PRO_GRAMMAMMA == QLatin1String("CL_NOTE") ? QStringLiteral("F&4 Salva Nota credito")
                                                            : QStringLiteral("F&4 Salva fattura"),
                PiedeF4::Numera);
        // The invoice is proposed on the window's working date, the one F8 may have changed; the
        // credit note on the date its numbering gives one without, the program's working date.
        if (PRO_GRAMMAMMA == QLatin1String("VENDITE_F") && !vb::IsDate(txtPdatafat->text()))
            txtPdatafat->setText(st.DATAlavorofinestra.toString(QStringLiteral("dd/MM/yy")));
        else if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE") && !vb::IsDate(txtPdatafat->text()))
            txtPdatafat->setText(ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yy")));
        (ddt ? txtPddtsez : txtPfatsez)->setFocus();
        return;
    }
    default:
        return;
    }
}

void frmVendite::ESEGUEtastoF6() {
    const int p = ANAgrafica->currentIndex();
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(6) : ricercaArticolo(6);
        return;
    }
    if (p == 0 && st.DOCUMENTOaperto) {
        st.STATOfinestra = QStringLiteral("TEST_NOTE");
        FRMnote->show();
        for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
            CMD(k)->setEnabled(false);
        tasto(4, QStringLiteral("F&4 Salva note"), true);
        txtnote->setFocus();
    }
    else if (p == 2)
        STAMPAricevutavendita(QStringLiteral("V"));
    else if (p == 3)
        STAMPArichiestaprestampato(QStringLiteral("V"));
}

void frmVendite::ESEGUEtastoF7() {
    const int p = ANAgrafica->currentIndex();
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(7) : ricercaArticolo(7);
        return;
    }
    if ((p == 0 && st.DOCUMENTOaperto) || p == 2)
        STAMPAricevutavendita(QStringLiteral("S"));
}

void frmVendite::ESEGUEtastoF8() {
    const int p = ANAgrafica->currentIndex();
    if (p == 0 && !st.DOCUMENTOaperto) {
        CAMBIAdatalavoro();
        return;
    }
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(8) : ricercaArticolo(8);
        return;
    }
    if ((p == 2 || p == 3) && documentoNumerato()) {
        STAMPAdocumento(QStringLiteral("V"),
                        PRO_GRAMMAMMA == QLatin1String("CL_NOTE") ? QStringLiteral("CL_NOTE") : QStringLiteral("FATTURA"),
                        1, QStringLiteral("V"), true);
    } else if (p == 2 && PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")) {
        STAMPAdocumento(QStringLiteral("V"), QStringLiteral("PREVENT"), 1, QStringLiteral("V"), true);
    } else if (p == 2 && PRO_GRAMMAMMA == QLatin1String("VENDITE_B")) {
        STAMPAdocumento(QStringLiteral("V"), QStringLiteral("DDT"), 1, QStringLiteral("V"), true);
    }
}

void frmVendite::CAMBIAdatalavoro() {
    const auto risposta = InputBox(QStringLiteral("Digitare la data nuova di lavoro \r\nnel formato GG/MM/YYYY o GG-MM-YYYY"),
                                   QStringLiteral("VELMO: cambio data"), st.DATAlavorofinestra.toString(shortDateFormat()));
    if (risposta && vb::IsDate(*risposta))
        st.DATAlavorofinestra = vb::parseDate(*risposta);
    IMPOSTAtastiricerca();
}

void frmVendite::ESEGUEtastoF9() {
    const bool nota = PRO_GRAMMAMMA == QLatin1String("CL_NOTE");
    const bool preventivo = PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    const bool ddt = PRO_GRAMMAMMA == QLatin1String("VENDITE_B");
    const float copieFattura = st.COPIEfattura > 0 ? float(st.COPIEfattura) : 1.0F;
    const float copieDdt = st.COPIEddt > 0 ? float(st.COPIEddt) : 1.0F;
    const QString S = QStringLiteral("S"), V = QStringLiteral("V");
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.DOCUMENTOaperto)
            return;
        if (documentoNumerato())
            STAMPAdocumento(S, nota ? QStringLiteral("CL_NOTE") : QStringLiteral("FATTURA"), 1, V, true);
        else if (preventivo)
            STAMPAdocumento(S, QStringLiteral("PREVENT"), 1, S, true);
        else if (ddt)
            STAMPAdocumento(V, QStringLiteral("DDT"), 1, V, true);
        return;
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoFarticoli(9);
        else
            INSERISCEnotacorpo();
        return;
    case 2:
        if (!documentoNumerato()) {
            if (preventivo)
                STAMPAdocumento(S, QStringLiteral("PREVENT"), 1, V, true);
            else if (ddt)
                STAMPAdocumento(S, QStringLiteral("DDT"), copieDdt, V, true);
        } else if (nota) {
            STAMPAdocumento(V, QStringLiteral("CL_NOTE"), 1, V, true);
        } else {
            STAMPAdocumento(S, QStringLiteral("FATTURA"), copieFattura, V, true);
        }
        return;
    case 3:
        // A credit note goes out as a credit note from every page.
        if (documentoNumerato())
            STAMPAdocumento(S, nota ? QStringLiteral("CL_NOTE") : QStringLiteral("FATTURA"),
                            nota ? (st.COPIEnotacredito > 0 ? float(st.COPIEnotacredito) : 1.0F) : copieFattura, V, false);
        return;
    default:
        return;
    }
}

void frmVendite::ESEGUEtastoF10() {
    const int p = ANAgrafica->currentIndex();
    if (p == 0 && !st.DOCUMENTOaperto) {
        CERCAoperazione(QStringLiteral("F10"));
        return;
    }
    if (p == 1) {
        st.RIGAattiva ? ESEGUEtastoFarticoli(10) : ricercaArticolo(10);
        return;
    }
    if (p == 0) {
        // The document's own number: the search box may hold what was typed into it since.
        const QString numero = RStesta && !RStesta->eof() && RStesta->hasField(QStringLiteral("OPERAZIONE"))
                                   ? (*RStesta)[QStringLiteral("OPERAZIONE")].str()
                                   : TXTTESTricerca->text();
        st.OPERAZIONEvariata = true;
        RICALCOLAoperazione(true);
        RICALCOLAiva();
        // Shown again as the archive now holds it.
        CHIUDEoperazione(false);
        TXTTESTricerca->setText(numero);
        TXTTESTricerca_Invio();
        if (!st.DOCUMENTOaperto)
            IMPOSTAtastiricerca();
    } else if (p == 2) {
        IMPOSTAtastimodulofiscale();
    } else if (p == 3) {
        STAMPArichiestaprestampato(QStringLiteral("S"));
    }
}

void frmVendite::ESEGUEtastoF11() {
    const int p = ANAgrafica->currentIndex();
    if (p == 0 && !st.DOCUMENTOaperto) {
        NUOVAoperazione();
        return;
    }
    if (p == 1) {
        if (st.RIGAattiva)
            ESEGUEtastoFarticoli(11);
        else
            APREacquisizioni();
        return;
    }
    if (p == 2)
        APREarticolofiscale();
}

} // namespace velmo::sales
