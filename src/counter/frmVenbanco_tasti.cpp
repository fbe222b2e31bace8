// The counter-sale window's keys: key bars, the action of each key on each tab and in
// each state, the end of a sale, and the clicks on the rows list.
#include "counter/frmVenbanco.h"

#include "articles/compatibili.h"
#include "articles/ricerca_articoli.h"
#include "lookup/memoria.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/totali.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace velmo::counter {

void frmVenbanco::prossimoCampo(QWidget* da) {
    if (da)
        focusNextField(da);
}

// --- key bars -------------------------------------------------------------------------------

void frmVenbanco::collegaTasti() {
    using B = Barra;
    const int n = int(B::Numero);
    const auto t = [n](int k, std::function<void()> a, std::initializer_list<forms::Tasto::InStato> passi) {
        return forms::Tasto::perStati(k, std::move(a), n, passi);
    };
    const auto i = [](B b) { return int(b); };
    const auto q = [](const char* c) { return QString::fromUtf8(c); };
    // Per key, the steps of the window that set it: searching, an article to enter, a sale
    // opened, the payment tab, the occasional customer, the rows again after the payment, the
    // collection prepared, the card's summary, the sale closed, the card shown (where only Esc
    // acts), the card closed (the receipt keys back, F8 left off), Esc back. F1 "Ricerca" of a
    // closed sale and F9 "Gestione usato" of the article search name no action of theirs there:
    // greyed, with their captions; so are the sale's own keys once it is closed. The collection
    // empties the captions of F1, F3 to F5 and F9 to F11: each shows its key alone. It lights F1,
    // F5 and F9, the amount's own keys (suspended sale, automatic collection, merge), which act
    // from their buttons too, F5 only while something is left to collect, none while the keyboard
    // is in the receipt group; the payment page reached otherwise leaves them grey. F3, F4, F10
    // and F11 have no action on the payment page nor on the card it opens: grey, never lit by the
    // bar before it. The rows tab clicked while the card
    // is open acts on Esc alone.
    std::vector<forms::Tasto> tasti{
        t(0, [this] { ESEGUEtastoESC(); }, {{i(B::Articolo), true, q("&Esc per finire")}, {i(B::EscAttivo), true}}),
        t(1, [this] { ESEGUEtastoF1(); },
          {{i(B::Ricerca), false, q("F&1")}, {i(B::Articolo), true, q("F&1 Produttore")}, {i(B::Operazione), false},
           {i(B::Pagina2), false}, {i(B::Cliente), false}, {i(B::Incasso), true, q("F&1")},
           {i(B::Chiusa), false, q("F&1 Ricerca")}, {i(B::EscAttivo), false}}),
        t(2, [this] { ESEGUEtastoF2(); },
          {{i(B::Ricerca), false, q("F&2")}, {i(B::Articolo), true, q("F&2 Descrizione")},
           {i(B::Operazione), true, q("F&2 Ricalcola")}, {i(B::Pagina2), false}, {i(B::Cliente), false},
           {i(B::Incasso), true, q("F&2 Ricalcola")}, {i(B::Chiusa), false}, {i(B::SchedaAperta), false},
           {i(B::SchedaChiusa), true}, {i(B::EscAttivo), false}}),
        t(3, [this] { ESEGUEtastoF3(); },
          {{i(B::Ricerca), false, q("F&3")}, {i(B::Articolo), true, q("F&3 Autore")},
           {i(B::Operazione), true, q("F&3 Elimina")}, {i(B::Pagina2), false}, {i(B::Cliente), false},
           {i(B::Incasso), false, q("F&3")}, {i(B::Chiusa), false}, {i(B::EscAttivo), false}}),
        t(4, [this] { ESEGUEtastoF4(); },
          {{i(B::Ricerca), false, q("F&4")}, {i(B::Articolo), true, q("F&4 Ultimo articolo venduto")},
           {i(B::Operazione), false}, {i(B::Pagina2), false}, {i(B::Cliente), true, q("F&4 Salva")},
           {i(B::Incasso), false, q("F&4")}, {i(B::Chiusa), false}, {i(B::EscAttivo), false}}),
        t(5, [this] { ESEGUEtastoF5(); },
          {{i(B::Ricerca), false, q("F&5")}, {i(B::Articolo), false, q("F&5 ")}, {i(B::Operazione), false},
           {i(B::Pagina2), false}, {i(B::Cliente), false},
           {i(B::RigheRiaperte), true, q("F&5 Riepilogo contabile scheda")}, {i(B::Incasso), true, q("F&5")},
           {i(B::Riepilogo), true, q("F&5 Riepilogo contabile scheda")}, {i(B::Chiusa), false},
           {i(B::EscAttivo), false}}),
        t(6, [this] { ESEGUEtastoF6(); },
          {{i(B::Ricerca), false, q("F&6")}, {i(B::Articolo), true, q("F&6 Codicecasa")}, {i(B::Operazione), false},
           {i(B::Pagina2), true, q("F&6 Anteprima ricevuta")}, {i(B::Cliente), false},
           {i(B::Incasso), true, q("F&6 Anteprima ricevuta")}, {i(B::Chiusa), false}, {i(B::SchedaAperta), false},
           {i(B::SchedaChiusa), true}, {i(B::EscAttivo), false}}),
        t(7, [this] { ESEGUEtastoF7(); },
          {{i(B::Ricerca), false, q("F&7")}, {i(B::Articolo), true, q("F&7 Fornitore")},
           {i(B::Operazione), true, q("F&7 Stampa ricevuta")}, {i(B::Pagina2), true, q("F&7 Stampa ricevuta")},
           {i(B::Cliente), false}, {i(B::Incasso), true, q("F&7 Stampa ricevuta")}, {i(B::Chiusa), false},
           {i(B::SchedaAperta), false}, {i(B::SchedaChiusa), true}, {i(B::EscAttivo), false}}),
        t(8, [this] { ESEGUEtastoF8(); },
          {{i(B::Ricerca), false, q("F&8")}, {i(B::Articolo), true, q("F&8 Argomento")}, {i(B::Operazione), false},
           {i(B::Pagina2), true, q("F&8 Scheda contabile")}, {i(B::Cliente), false},
           {i(B::Incasso), true, q("F&8 Scheda contabile")}, {i(B::Chiusa), false}, {i(B::SchedaAperta), false},
           {i(B::EscAttivo), false}}),
        t(9, [this] { ESEGUEtastoF9(); },
          {{i(B::Ricerca), false, q("F&9")}, {i(B::Articolo), false, q("F&9 Gestione usato")},
           {i(B::Operazione), false}, {i(B::Pagina2), false}, {i(B::Cliente), false},
           {i(B::Incasso), true, q("F&9")}, {i(B::Chiusa), false}, {i(B::EscAttivo), false}}),
        t(10, [this] { ESEGUEtastoF10(); },
          {{i(B::Ricerca), false, q("F1&0")}, {i(B::Articolo), true, q("F1&0 Ricerca su traccia")},
           {i(B::Operazione), false}, {i(B::Pagina2), false}, {i(B::Cliente), false},
           {i(B::Incasso), false, q("F1&0")}, {i(B::Chiusa), false}, {i(B::EscAttivo), false}}),
        t(11, [this] { ESEGUEtastoF11(); },
          {{i(B::Ricerca), true, q("&F11 Nuova vendita")}, {i(B::Articolo), true, q("&F11 Chiusura vendita / Incasso")},
           {i(B::Operazione), false}, {i(B::Pagina2), false}, {i(B::Cliente), false}, {i(B::RigheRiaperte), false},
           {i(B::Incasso), false, q("&F11")}, {i(B::Chiusa), true}, {i(B::EscAttivo), false}}),
    };
    // F10 is lit by these steps, by the row bars and by the offers to write a value back: the
    // steps' word is kept with the others' for its grey to follow the row.
    for (forms::Tasto& k : tasti) {
        if (k.tasto == 10) {
            k.agisce = [this] { return agisceF10(); };
            f10Passi_ = k.attivo;
        }
        if (k.tasto == 5)
            k.agisce = [this] { return agisceF5(); };
        if (k.tasto == 1 || k.tasto == 9)
            k.agisce = [this] { return agisceIncasso(); };
        if (k.tasto == 11)
            k.agisce = [this] { return agisceF11(); };
    }
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return int(barra_); }, std::move(tasti));
    // The receipt group keeps the function keys to itself: entering and leaving it turns the
    // amount's keys grey and back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
        if (barra_ == Barra::Incasso && (prima == TXTGRUSCO || ora == TXTGRUSCO))
            tasti_->aggiorna();
    });
    // F4's button has a step of its own after the key's action (the article bar back after the
    // occasional customer's save); the save itself leaves the sale at the article code, for the
    // key as for the button, so the step finds nothing left to do once that focus has come.
    connect(CMD(4), &QPushButton::clicked, this, [this] { CMDF4_Click(); });
}

void frmVenbanco::barra(Barra b) {
    barra_ = b;
    if (const std::optional<bool> f10 = f10Passi_[size_t(b)])
        f10Acceso_ = *f10;
    tasti_->aggiorna();
    f9Acceso_ = !CMD(9)->testAttribute(Qt::WA_ForceDisabled);
    if (b == Barra::Ricerca || b == Barra::Articolo || b == Barra::Incasso)
        AZIONI->setEnabled(true);
}

void frmVenbanco::IMPOSTAtastiarticolo() { barra(Barra::Articolo); }

void frmVenbanco::accendeF10(bool acceso) {
    f10Acceso_ = acceso;
    rinnovaF10();
}

// F9 confirms the article in the row; its code emptied (it had left the registry), F9 finds
// nothing to confirm until another code is given.
void frmVenbanco::accendeF9(bool acceso) {
    f9Acceso_ = acceso;
    CMD(9)->setEnabled(acceso);
    rinnovaF9();
}

void frmVenbanco::rinnovaF9() {
    const QString stato = st.STATOfinestra.toUpper();
    if (!st.RIGAattiva || st.MODOusato || !(stato.isEmpty() || stato == QLatin1String("INPUTLIBERO")))
        return;
    CMD(9)->setEnabled(f9Acceso_ && !txtcodart->text().isEmpty());
}

// The collection's F1, F5 and F9 are the amount's own keys (its buttons act as they do); the
// receipt group gives its function keys to nothing, so with the keyboard there they do nothing.
bool frmVenbanco::agisceIncasso() const { return barra_ != Barra::Incasso || window()->focusWidget() != TXTGRUSCO; }

// The collection's F5 registers what the sale still has to collect: with nothing left, it has
// nothing to register.
bool frmVenbanco::agisceF5() const { return agisceIncasso() && (barra_ != Barra::Incasso || !parzialeNullo()); }

// The rows' F11 closes the sale: one with no row of its own (the list shows none, the archive
// holds none) has nothing to close but copies taken back from an earlier sale with money to hand
// back for them, and the key shows it.
bool frmVenbanco::agisceF11() const {
    if (barra_ != Barra::Articolo || st.RIGAattiva || COrpo->rowCount() > 0)
        return true;
    return st.OPERAZIONEaperta && (haRighe() || daRiscuotere());
}

void frmVenbanco::rinnovaF10() { CMD(10)->setEnabled(f10Acceso_ && agisceF10()); }

bool frmVenbanco::f10Varianti() const {
    const QString tipo = st.TIPOartcorrente.toUpper();
    return tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("V") ||
           tipo == QLatin1String("L");
}

bool frmVenbanco::agisceF10() const {
    // Without an article in the row F10 searches; with one it offers its variants or writes
    // back the field offered, in the free entry only (a selected line's modification only
    // saves); only the compatible articles may have nothing to show.
    const QString codice = txtcodart->text();
    if (!st.RIGAattiva)
        return true;
    if (st.STATOfinestra.toUpper() != QLatin1String("INPUTLIBERO"))
        return false;
    if (!st.CAMPOmodifica.isEmpty() || f10Varianti() || codice.isEmpty())
        return true;
    try {
        return !articles::CERCAcodicecompatibile(codice).isEmpty();
    } catch (const std::exception&) {
        return true; // the action itself tells what went wrong
    }
}

void frmVenbanco::IMPOSTAtastioperazione() { barra(Barra::Operazione); }

// --- the article searches of tab 1 ------------------------------------------------------------

void frmVenbanco::ricercaArticolo(int n) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int listino = numeroListino();
    QString codice;
    try {
        if (n == 1 || n == 7) {
            const QString chiave = n == 1 ? QStringLiteral("F1") : QStringLiteral("F7");
            const QString parte = articles::RICercatuttiform(chiave, txtcodart->text(), 1);
            if (!parte.isEmpty())
                codice = articles::RICercatuttiform(chiave + (n == 1 ? QStringLiteral("-PRO") : QStringLiteral("-FOR")),
                                                    parte, listino);
        } else {
            codice = articles::RICercatuttiform(QStringLiteral("F%1").arg(n), txtcodart->text(), listino);
        }
    } catch (...) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    // The window made active again as the search closes goes where its activation takes it
    // first (the payment tab of a collection begun), then on to the article picked or the code:
    // never the activation in the middle of those steps, leaving them on a page no longer shown.
    Activate();
    txtcodart->setText(codice);
    if (!codice.isEmpty()) {
        CARICAarticolo();
        return;
    }
    scheda(1);
    st.RIGAattiva = false;
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
}

// --- key actions ------------------------------------------------------------------------------

void frmVenbanco::ESEGUEtastoESC() {
    const int tab = ANAgrafica->currentIndex();
    if (tab == 0) {
        if (!st.OPERAZIONEaperta) {
            Unload(UnloadMode::FormCode);
            return;
        }
        // A row selected and let go since the last row written leaves no end of sale that
        // posts the entry: the sale goes with its entry as its rows are.
        if (st.CONTABILITAindietro)
            REGISTRAcontabilita();
        SBLOCCAoperazione();
        CHIUDEoperazione(false);
        TXTTESTricerca->setFocus();
        return;
    }
    if (tab == 1 && st.RIGAattiva) {
        st.STATOfinestra = QStringLiteral("XXX");
        AZZERAinputriga();
        alCodiceArticolo();
        return;
    }
    if (tab == 1) {
        // End of sale.
        REGISTRAcontabilita();
        // Asked while the sale as stored has something unpaid, whatever the partial box shows
        // after a visit to the payment tab or a collection of part of it.
        if (posting::daIncassare(*ctx().DBazienda, venditaAperta()) > vb::Currency()) {
            if (MsgBox(QStringLiteral("ATTENZIONE: Terminare la vendita senza registrare l'incasso ? "),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
                PREPARAincasso(false);
                return;
            }
            if (MsgBox(QStringLiteral("ATTENZIONE: Registrare una operazione sospesa ? "),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton1) == dialogs::vbYes) {
                PREPARAincasso(false);
                return;
            }
        }
        terminaVendita();
        return;
    }
    if (tab == 2) {
        for (QLineEdit* e : {txtTOTqua, txtstorno, txtdaincass, TXTNUOCLI})
            e->setText(QStringLiteral("0"));
        // The partial is what the sale still has to collect: nothing was collected here.
        AGGIORNAsaldo();
        Bancomat->setChecked(false);
        txtpagato->clear();
        scheda(1);
        txtcodart->setFocus();
        return;
    }
    if (tab == 3 && st.STATOfinestra == QLatin1String("SCHECON")) {
        MOVImenti->hide();
        st.STATOfinestra = QStringLiteral("SCHECON-FINE");
        scheda(2);
    }
}

// The sale ends as posted, without a collection: the rows tab's last step of the Esc and of the
// F11 that finds nothing to collect.
void frmVenbanco::terminaVendita() {
    AZZERAinputriga();
    SBLOCCAoperazione();
    CHIUDEoperazione(false);
    IMPOSTAtastiricerca();
    scheda(0);
    TXTTESTricerca->setFocus();
}

void frmVenbanco::ESEGUEtastoF1() {
    // Lit on the payment page by the collection alone: the amount's F1, the suspended sale.
    if (ANAgrafica->currentIndex() == 2) {
        txtopesos_DblClick();
        return;
    }
    if (ANAgrafica->currentIndex() != 1)
        return;
    if (st.RIGAattiva)
        ESEGUEtastoF1articoli();
    else
        ricercaArticolo(1);
}

void frmVenbanco::ESEGUEtastoF2() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEaperta)
            return;
        // Recompute and reopen.
        CONTROLLArighe();
        if (RStesta && RScorpo && RSiva)
            posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), *RStesta, *RScorpo, *RSiva);
        RStesta.reset();
        RSiva.reset();
        RScorpo.reset();
        CARICAoperazione();
        TXTTESTricerca->setFocus();
        return;
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoF2articoli();
        else
            ricercaArticolo(2);
        return;
    case 2:
        CALCOLAincassato(true);
        txtpagato->setFocus();
        return;
    default: return;
    }
}

void frmVenbanco::ESEGUEtastoF3() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEaperta)
            return;
        if (eliminaOperazione()) {
            SBLOCCAoperazione();
            CHIUDEoperazione(false);
        }
        TXTTESTricerca->setFocus();
        return;
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoF3articoli();
        else
            ricercaArticolo(3);
        return;
    default: return;
    }
}

void frmVenbanco::ESEGUEtastoF4() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta && st.STATOfinestra == QLatin1String("INSERISCEGENERICO"))
            SALVAclienteoccasionale();
        return;
    case 1: {
        if (st.RIGAattiva) {
            ESEGUEtastoF4articoli(QStringLiteral("F4"));
            return;
        }
        // The last article sold by this user.
        QString finestra = QStringLiteral("VENDITA"), tipo = QStringLiteral("INS"), modo = QStringLiteral("LEGGE");
        const QString riga =
            lookup::ULTIMOinseritomodificato(finestra, tipo, modo, txtcodart->text(), {}, {}, {}, true);
        const int m1 = riga.indexOf(QLatin1String("-_*1"));
        if (m1 < 0) {
            txtcodart->setFocus();
            return;
        }
        auto tra = [&riga](const QString& da, const QString& a) {
            const int i = riga.indexOf(da);
            if (i < 0)
                return QString();
            const int inizio = i + da.size();
            const int fine = a.isEmpty() ? -1 : riga.indexOf(a, inizio);
            return fine < 0 ? riga.mid(inizio) : riga.mid(inizio, fine - inizio);
        };
        // Figures typed into the empty row give way to the stored ones: the user is told which.
        struct Digitata {
            QLineEdit* casella;
            const char* nome;
            QString testo;
            std::optional<vb::Currency> valore;
        };
        std::vector<Digitata> digitate;
        for (auto [e, nome] : {std::pair<QLineEdit*, const char*>{txtpre, "Prezzo"}, {TXTSCO1, "Sconti"}, {txtqua, "Q.tà"}})
            if (caselle::digitata(e) && !e->text().trimmed().isEmpty())
                digitate.push_back({e, nome, e->text().trimmed(), caselle::valore(e)});
        txtcodart->setText(riga.left(m1));
        CARICAarticolo();
        if (!st.RIGAattiva)
            return;
        txtpre->setText(tra(QStringLiteral("-_*1"), QStringLiteral("-_*2")));
        TXTSCO1->setText(tra(QStringLiteral("-_*2"), QStringLiteral("-_*3")));
        txtqua->setText(tra(QStringLiteral("-_*3"), QStringLiteral("-_*4")));
        QStringList sostituite;
        for (const Digitata& d : digitate)
            if (caselle::valore(d.casella) != d.valore)
                sostituite << QStringLiteral("\"%1\" %2 al posto di %3")
                                  .arg(QString::fromUtf8(d.nome), d.casella->text(), d.testo);
        if (!sostituite.isEmpty())
            MsgBox(QStringLiteral("Attenzione: l'ultimo articolo venduto porta i suoi valori nelle caselle digitate: ") +
                       sostituite.join(QStringLiteral(", ")) + QLatin1Char('.'),
                   dialogs::vbExclamation | dialogs::vbOKOnly);
        const QString t = st.TIPOartcorrente;
        if (!t.isEmpty() && t != QLatin1String("C") && t != QLatin1String("F") && t != QLatin1String("S")) {
            const QString v = tra(QStringLiteral("-_*4"), {}).left(20);
            txtgen1->setText(v.left(5));
            txtgen2->setText(v.mid(5, 5));
            txtgen1->setFocus();
        } else {
            txtqua->setFocus();
        }
        return;
    }
    default: return;
    }
}

void frmVenbanco::CMDF4_Click() {
    if (st.STATOfinestra == QLatin1String("FINERISCEGENERICO")) {
        st.STATOfinestra = QStringLiteral("XXXO");
        IMPOSTAtastiarticolo();
        txtcodart->setFocus();
        QApplication::processEvents();
    }
}

void frmVenbanco::ESEGUEtastoF5() {
    // The amount's F5 on the payment page: the automatic collection.
    if (ANAgrafica->currentIndex() == 2) {
        txtincauto_DblClick();
        st.FASEincasso = false;
        return;
    }
    if (ANAgrafica->currentIndex() != 1)
        return;
    if (st.RIGAattiva) {
        ESEGUEtastoF5articoli();
        return;
    }
    Txttotpar->setText(TXTTOTOPE->text());
    st.INCASSOpreparato = true;
    PREPARAincasso(true);
    scheda(2);
    txtpagato->setFocus();
}

void frmVenbanco::ESEGUEtastoF6() {
    switch (ANAgrafica->currentIndex()) {
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoF6articoli();
        else
            ricercaArticolo(6);
        return;
    case 2:
        setEnabled(false);
        st.STATOfinestra = QStringLiteral("STAMPA");
        STAMPAricevutavendita(QStringLiteral("V"));
        setEnabled(true);
        CMD(0)->setFocus();
        return;
    default: return;
    }
}

void frmVenbanco::ESEGUEtastoF7() {
    const int tab = ANAgrafica->currentIndex();
    if (tab == 1) {
        if (st.RIGAattiva)
            ESEGUEtastoF7articoli();
        else
            ricercaArticolo(7);
        return;
    }
    if ((tab == 0 && st.OPERAZIONEaperta) || tab == 2) {
        setEnabled(false);
        st.STATOfinestra = QStringLiteral("STAMPA");
        STAMPAricevutavendita(QStringLiteral("S"));
        setEnabled(true);
        (tab == 0 ? CMD(7) : CMD(0))->setFocus();
    }
}

void frmVenbanco::ESEGUEtastoF8() {
    switch (ANAgrafica->currentIndex()) {
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoF8articoli();
        else
            ricercaArticolo(8);
        return;
    case 2:
        if (RScoge)
            RScoge->Requery();
        if (!RScoge || (RScoge->BOF() && RScoge->EOF_())) {
            MsgBox(QStringLiteral("Nessun movimento contabile."));
            return;
        }
        st.STATOfinestra = QStringLiteral("SCHECON");
        CARICAmovimenti(true);
        barra(Barra::SchedaAperta);
        MOVImenti->show();
        scheda(3);
        return;
    default: return;
    }
}

void frmVenbanco::ESEGUEtastoF9() {
    // The amount's F9 on the payment page: the sale added to another operation.
    if (ANAgrafica->currentIndex() == 2) {
        ACCORPAvendita();
        st.FASEincasso = false;
        return;
    }
    if (ANAgrafica->currentIndex() == 1 && st.RIGAattiva)
        ESEGUEtastoF9articoli();
}

void frmVenbanco::ESEGUEtastoF10() {
    if (ANAgrafica->currentIndex() != 1)
        return;
    if (st.RIGAattiva)
        ESEGUEtastoF10articoli();
    else
        ricercaArticolo(10);
}

void frmVenbanco::ESEGUEtastoF11() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta)
            return;
        CHIUDEoperazione(false);
        NUOVAoperazione();
        return;
    case 1:
        if (st.RIGAattiva) {
            ESEGUEtastoF11articoli();
            return;
        }
        if (!vb::IsNumeric(Txttotpar->text()))
            Txttotpar->setText(QStringLiteral("0"));
        REGISTRAcontabilita();
        if (daRiscuotere()) {
            PREPARAincasso(false);
            txtpagato->setFocus();
        } else if (haRighe() || haCopieStornate()) {
            // A sale whose stored rows owe nothing here (a booking only, gifts, paid already) has
            // no collection to go to: the key closes it, as Esc does with nothing unpaid. Read from
            // the archive at the press, for a row another workstation wrote counts too.
            st.FASEincasso = false;
            terminaVendita();
        } else {
            // Nothing to collect begins no collection: the window made active again (after a
            // search, say) goes on with the rows, not to the payment page.
            st.FASEincasso = false;
            txtcodart->setFocus();
        }
        return;
    default: return;
    }
}

// --- rows list --------------------------------------------------------------------------------

void frmVenbanco::COrpo_ColumnClick(int colonna) {
    st.ORDINEcolonna = st.ORDINEcolonna == 0 ? 1 : 0;
    COrpo->setSortingEnabled(false);
    COrpo->sortItems(colonna, st.ORDINEcolonna == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmVenbanco::COrpo_ItemClick(int riga) {
    QApplication::processEvents();
    if (riga < 1 || riga > COrpo->rowCount())
        return;
    const QTableWidgetItem* it = COrpo->item(riga - 1, 0);
    const QString tag = it ? it->data(Qt::UserRole).toString() : QString();
    if (tag.isEmpty())
        return;
    // A description line has no code of its own.
    if (it->text().trimmed().isEmpty() || it->text() == QLatin1String("Riga descr.")) {
        txtcodart->clear();
        return;
    }
    st.RIGAselezionata = riga;
    IMPOSTAtastiriga();
    VISUALIZZAdatiarticolo();
    DATIarticolo->show();
}

} // namespace velmo::counter
