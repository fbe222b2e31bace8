// The counter-sale window's entry fields: key ownership, the row-entry fields
// (article code, codes, description, quantity, price, discounts, price list, variants, dates),
// the clearing of the row and the row total.
#include "counter/frmVenbanco.h"
#include "counter/finestre_vendita.h"

#include "articles/codice_articolo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/calcolo.h"
#include "posting/incasso_vendita.h"
#include "posting/riga_magazzino.h"
#include "posting/riga_vendita.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>


namespace velmo::counter {

using posting::CALCOLAtotaleriga;
using posting::RigaBanco;
using posting::VISUALIZZAgiacenzavariante;

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

QString numeroSemplice(Currency c) { return posting::calcolo::testoImporto(c); }

bool frmVenbanco::campoRiga(QWidget* w) const {
    for (const util::CasellaRiga<RigaBanco>& b : caselleRiga())
        if (w && b.casella == w)
            return true;
    return false;
}

int frmVenbanco::numeroListino() const {
    const QString t = LIStino->currentText();
    const QChar c = t.isEmpty() ? QChar() : t.back();
    return c >= QLatin1Char('1') && c <= QLatin1Char('5') ? c.digitValue() : 1;
}

void frmVenbanco::dichiaraRiga() {
    // The figures the row total completes go back to their boxes, selected to be typed over.
    legameRiga_.selezionaRitorno()
        .cifreCon(posting::cifraCampo, posting::testoNumero)
        .testo(txtcodart, &RigaBanco::TXTCODART);
    util::riga::lega(legameRiga_, caselleRiga(), txtcodart);
    legameRiga_.testo(Txtiva, &RigaBanco::Txtiva)
        .cifra(txtgia, &RigaBanco::giacenza)
        .cifra(TXTultPREACQ, &RigaBanco::ultimoAcquisto)
        .testo(txtgen1, &RigaBanco::TXTGEN1)
        .testo(txtgen2, &RigaBanco::TXTGEN2)
        .testo(Txtdes, &RigaBanco::txtdes)
        .testo(txtCODcli, &RigaBanco::txtCODcli)
        .testo(Txtcodcas, &RigaBanco::Txtcodcas)
        .voce(CMBdeposito, &RigaBanco::CMBdeposito)
        .cifra(TXTPESOART, &RigaBanco::peso)
        .testo(txtbar, &RigaBanco::txtbar)
        .valore<QString>(&RigaBanco::BARCODEalternativo, [this] { return st.BARCODEalternativo; })
        .spunta(CHKFUO, &RigaBanco::CHKFUO)
        .valore<QString>(&RigaBanco::TIPOarticolo, [this] { return st.TIPOartcorrente; });
}

util::CaselleRiga<RigaBanco> frmVenbanco::caselleRiga() const {
    using C = util::CasellaRiga<RigaBanco>;
    using P = util::riga::Posto;
    constexpr auto torna = forms::LegameRiga<RigaBanco>::Ritorno::torna;
    return {
        {TXTQUACOLLI, P::Colli, C::cifra(&RigaBanco::colli, torna)},
        {txtqua, P::Quantita, C::cifra(&RigaBanco::quantita, torna)},
        {txtpre, P::Prezzo, C::cifra(&RigaBanco::prezzo, torna)},
        {TXTSCO1, P::Sconto, C::cifra(&RigaBanco::sconto1, torna)},
        {TXTSCO2, P::ScontoIntero, C::cifra(&RigaBanco::sconto2, torna)},
        {TXTSCO3, P::ScontoIntero, C::cifra(&RigaBanco::sconto3, torna)},
        {TXTSCO4, P::ScontoIntero, C::cifra(&RigaBanco::sconto4, torna)},
    };
}

RigaBanco frmVenbanco::rigaDaiCampi() const { return legameRiga_.leggi(); }

std::optional<RigaBanco> frmVenbanco::rigaDaScrivere() const {
    if (!legameRiga_.controlla())
        return std::nullopt;
    return legameRiga_.leggi();
}

// --- focus ------------------------------------------------------------------------------------

void frmVenbanco::dichiaraCampi() {
    campi_ = std::make_unique<forms::Campi>(*this);
    for (QWidget* w : findChildren<QWidget*>())
        campi_->segui(w);
    // Esc anywhere (in the amount paid then its own second step), and Enter and F1..F11 where
    // the field entered last gives them to the window, act ahead of the field's own keys.
    campi_->primaLaFinestra(*tasti_, [this](QWidget* campo) {
        prossimoCampo(campo);
        return true;
    });
    // The page switch's own focus moves and the window's silent ones are no field's.
    campi_->sospendi([this] { return cambioPagina_ || silenzioFocus_; });
    // A customer field entered lets the keys act (but the name, which is typed freely).
    campi_->comune([this](QWidget* w, bool entra) {
        if (entra && qobject_cast<QLineEdit*>(w) && ANAGRAFICI->isAncestorOf(w)) {
            clienteDetto_ = nullptr;
            campi_->tastiAllaFinestra(w != Txtdescriz);
            if (w == TXTCAP)
                TXTCAP->selectAll();
        }
    });
    const auto fuoriPannello = [this] { POSIZIONApannelloarticolo(false); };
    // Entered: the keys left to the field, the whole text selected.
    const auto digitato = [this](QLineEdit* e, bool seleziona) {
        return [this, e, seleziona] {
            campi_->tastiAllaFinestra(false);
            if (seleziona)
                e->selectAll();
        };
    };
    // The article's other identifiers wait for its code.
    const auto identificativo = [this](QLineEdit*) {
        return [this] {
            if (codiceAtteso())
                txtcodart->setFocus();
            CMD(10)->setText(s("F1&0"));
            st.CAMPOmodifica.clear();
            rinnovaF10();
            campi_->tastiAllaFinestra(false);
        };
    };
    // Parcels, quantity, price and discounts: a number typed over the whole text, the article
    // panel shown; the price waits for the article's code.
    const auto numerico = [this](QLineEdit* e) {
        return [this, e] {
            if (e == txtpre && codiceAtteso()) {
                txtcodart->setFocus();
                return;
            }
            campi_->tastiAllaFinestra(false);
            e->selectAll();
            POSIZIONApannelloarticolo(true);
            if (e == txtqua) {
                st.CAMPOmodifica.clear();
                CMD(10)->setText(s("F1&0 Articoli compatibili"));
            } else if (e == txtpre) {
                CMD(10)->setText(s("F1&0"));
                st.CAMPOmodifica.clear();
            } else if (e == TXTQUACOLLI || e == TXTSCO1) {
                st.CAMPOmodifica.clear();
            }
            rinnovaF10();
        };
    };
    const auto nessuna = [] {};
    std::vector<forms::Campo> campi{
        // The rows list has no keys of its own: a selected line is worked on with F1..F11.
        {.campo = COrpo, .allaFinestra = true},
        {.campo = TXTTESTricerca,
         .entra =
             [this] {
             IMPOSTAcolori();
             if (!st.OPERAZIONEaperta)
                 IMPOSTAtastiricerca();
         },
         .allaFinestra = false},
        {.campo = txtcodart,
         .entra =
             [this] {
             st.STATOfinestra = s("INPUTLIBERO");
             txtcodart->selectAll();
             QApplication::restoreOverrideCursor();
         },
         .allaFinestra = false},
        {Txtcodcas, identificativo(Txtcodcas)},
        {txtcodint, identificativo(txtcodint)},
        {txtbar, identificativo(txtbar)},
        {Txtdes, identificativo(Txtdes)},
        {.campo = LIStino, .entra = nessuna, .lascia = nessuna, .allaFinestra = false},
        {.campo = txtdasta, .entra = nessuna, .lascia = nessuna, .allaFinestra = false},
        {.campo = CHKFUO, .entra = nessuna, .lascia = nessuna, .allaFinestra = false},
        // The third variant box ignores every function key: they are grey while it has the cursor.
        {.campo = txtgen3,
         .entra = [this] { spentiNelCampo_.spegne({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); },
         .lascia = [this] { spentiNelCampo_.riaccende(); },
         .allaFinestra = false},
        {TXTDATACONS, digitato(TXTDATACONS, true)},
        {txtdatsca, digitato(txtdatsca, true)},
        {txtdatapaG, digitato(txtdatapaG, true)},
        {txttimov, digitato(txttimov, false)},
        {.campo = txtnomecli,
         .entra =
             [this] {
             txtnomecli->setText(txtnomecli->text().trimmed());
         },
         .allaFinestra = false},
        {txtgen1,
         [this] {
             if (txtqua->text().isEmpty())
                 txtqua->setText(s("1"));
             st.CAMPOmodifica.clear();
             campi_->tastiAllaFinestra(false);
             txtgen1->setText(txtgen1->text().trimmed());
             captionF10variante();
             accendeF10(true);
             POSIZIONApannelloarticolo(true);
         },
         [this, fuoriPannello] {
             if (txtgen1->text().size() < 5)
                 txtgen1->setText(txtgen1->text().leftJustified(5, QLatin1Char(' ')));
             fuoriPannello();
         }},
        {txtgen2,
         [this] {
             st.CAMPOmodifica.clear();
             if (txtgen1->isVisible() && txtgen1->text().isEmpty()) {
                 txtgen1->setFocus();
                 return;
             }
             campi_->tastiAllaFinestra(false);
             txtgen2->setText(txtgen2->text().trimmed());
             POSIZIONApannelloarticolo(true);
         },
         fuoriPannello},
        {txtqua, numerico(txtqua),
         [this, fuoriPannello] {
             if (!vb::IsNumeric(txtqua->text()))
                 txtqua->setText(s("1"));
             CALCOLAtotaleriga();
             fuoriPannello();
         }},
        {txtpre, numerico(txtpre),
         [this, fuoriPannello] {
             if (txtqua->text().isEmpty())
                 txtqua->setText(s("1"));
             if (txtpre->text().isEmpty())
                 txtpre->setText(s("0"));
             CALCOLAtotaleriga();
             captionF10variante();
             fuoriPannello();
         }},
        {TXTQUACOLLI, numerico(TXTQUACOLLI),
         [this, fuoriPannello] {
             util::riga::colliLasciatiVuoti(TXTQUACOLLI, txtqua);
             if (txtpre->text().isEmpty())
                 txtpre->setText(s("0"));
             if (!vb::IsNumeric(TXTQUACOLLI->text()))
                 TXTQUACOLLI->setText(s("0"));
             if (Currency::parse(TXTQUACOLLI->text()) < Currency()) {
                 MsgBox(s("Attenzione: Valore errato."));
                 TXTQUACOLLI->setFocus();
                 return;
             }
             fuoriPannello();
         }},
        {.campo = txtpagato,
         .entra = [this] { txtpagato_GotFocus(); },
         .lascia =
             [this] {
                 bool ok = false;
                 const Currency c = Currency::parse(txtpagato->text(), &ok);
                 if (ok && vb::IsNumeric(txtpagato->text()))
                     txtpagato->setText(vb::Format(c, s("0.00")));
             },
         .esc = [this] { txtpagato_Esc(); }},
        {TXTGRUSCO, digitato(TXTGRUSCO, false), {}},
        {TXTCAP, {}, [this] { TXTCAP_cerca(); }},
    };
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        campi.push_back({e, numerico(e), [this, fuoriPannello] {
                             CALCOLAtotaleriga();
                             fuoriPannello();
                         }});
    for (const forms::Campo& c : campi)
        campi_->dichiara(c);
}

bool frmVenbanco::codiceAtteso() const {
    return txtcodart->text().isEmpty() && txtcodart->isEnabled() && !txtcodart->isReadOnly();
}

bool frmVenbanco::parzialeNullo() const {
    return !st.OPERAZIONEaperta || posting::daIncassare(*ctx().DBazienda, venditaAperta()).isZero();
}

bool frmVenbanco::daRiscuotere() const { return !parzialeNullo() && (haRighe() || haCopieStornate()); }

bool frmVenbanco::haRighe() const {
    return ctx().DBazienda->scalar(s("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? LIMIT 1"),
                                   {TXTNUMOPE->text().toLongLong(), TI_PO}).isValid();
}

bool frmVenbanco::haCopieStornate() const {
    // The record's rows: operation -<number>, kind "SV".
    return ctx().DBazienda->scalar(s("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV' LIMIT 1"),
                                   {-TXTNUMOPE->text().toLongLong()}).isValid();
}

void frmVenbanco::captionF10variante() {
    const QString& t = st.TIPOartcorrente;
    if (t == QLatin1String("E"))
        CMD(10)->setText(s("F1&0 Help uscite"));
    else if (t == QLatin1String("A"))
        CMD(10)->setText(s("F1&0 Taglie/Colori"));
    else if (t == QLatin1String("V"))
        CMD(10)->setText(s("F1&0 Varianti"));
    else if (t == QLatin1String("L"))
        CMD(10)->setText(s("F1&0 Lotti"));
}

void frmVenbanco::POSIZIONApannelloarticolo(bool visibile) {
    // The panel has its own place below the entry fields: never drawn over them.
    DATIarticolo->setVisible(visibile);
}

void frmVenbanco::offertaF10(const QString& campo, const QString& caption) {
    st.CAMPOmodifica = campo;
    tasto(10, caption, true);
}

// --- keys and changes of the fields -----------------------------------------------------------

void frmVenbanco::collegaCampi() {
    using T = forms::TastoCampo;
    // A function key pressed in a field that passes them runs the window's action.
    const T funzioni = T::funzione([this](int k) {
        tasti_->esegui(k);
        return true;
    });
    // The search box passes its function keys; Enter opens the typed number.
    campi_->dichiara({.campo = TXTTESTricerca, .alTasto = {T::ferma(T::Invio, [this] { TXTTESTricerca_Invio(); }), funzioni}});
    txtschegio->installEventFilter(this);
    Frame1->installEventFilter(this);
    TXTTOTOPE->installEventFilter(this);

    campi_->dichiara({.campo = txtcodart, .alTasto = {funzioni, T::ferma(T::Invio, [this] {
                          if (txtcodart->text().isEmpty())
                              tasti_->esegui(5);
                          else
                              txtcodart_Invio();
                      })}});

    // The dates: a booking's delivery near the working year; the collection's, the date of its
    // entry in the books, in another year asked about; a lot's expiry any year.
    caselle::dichiara(TXTDATACONS, caselle::Regola::data());
    caselle::dichiara(txtdatapaG, caselle::Regola::data().delDocumento());
    caselle::dichiara(txtdatsca, caselle::Regola::data().senzaAnnoDiLavoro());
    caselle::dichiara(TXTPESOART, caselle::Regola::peso());
    // Fields whose Enter moves on and whose function keys run the window's actions.
    for (QWidget* w : std::initializer_list<QWidget*>{Txtcodcas, txtcodint, txtbar, Txtdes, TXTDATACONS, txtdatsca,
                                                      txtdasta, CHKFUO, txttimov, txtnomecli, LIStino, txtgen3,
                                                      txtdatapaG}) {
        std::vector<T> tasti;
        if (w == txtnomecli)
            tasti = {T::nulla(Qt::Key_Control), T::nulla(0)};
        tasti.push_back(T::ferma(T::Invio, [this, w] {
            if (w == txtdatapaG)
                dataIncassoInvio();
            else if (w == LIStino)
                txtqua->setFocus();
            else if (w == CHKFUO && st.TIPOartcorrente.isEmpty())
                Txtcodcas->setFocus();
            else
                prossimoCampo(w);
        }));
        tasti.push_back(w == txtgen3 ? T::nulla(T::Funzione) : funzioni);
        campi_->dichiara({.campo = w, .alTasto = tasti});
    }
    // What a click, Tab or a shared access letter leaves the keyboard in without a field's keys
    // of its own (the pages' tabs, a key's button, a record button, the sheet and till boxes, the
    // card and receipt ticks) passes the function keys the bar shows to the window.
    std::vector<QWidget*> passano{ANAgrafica->tabBar(), txtschegio, TXTCASSA, Bancomat, chkemetti};
    for (int k = 0; k <= 11; ++k)
        passano.push_back(CMD(k));
    passano.insert(passano.end(), TECMDSPORTA.begin(), TECMDSPORTA.end());
    for (QWidget* w : passano)
        if (w)
            campi_->dichiara({.campo = w, .alTasto = {funzioni}});
    connect(LIStino, qOverload<int>(&QComboBox::activated), this, [this](int) { LIStino_Click(); });

    // Offers to write a corrected value back into the article.
    auto offerta = [this](QLineEdit* campo, const char* nome, const char* caption, bool richiedeArticolo) {
        connect(campo, &QLineEdit::textChanged, this, [=, this] {
            if (caricamentoArticolo_ || !ANAart->isEnabled() || txtcodart->text().isEmpty())
                return;
            if (richiedeArticolo && !st.RIGAattiva)
                return;
            offertaF10(QLatin1String(nome), QString::fromUtf8(caption));
        });
    };
    offerta(Txtcodcas, "CODCASA", "F1&0 Aggiorna codicecasa", true);
    offerta(txtbar, "BARCODE", "F1&0 Aggiorna barcode", true);
    offerta(Txtdes, "DESCRIZ", "F1&0 Aggiorna descrizione", true);
    offerta(txtcodint, "ALTROCOD", "F1&0 Aggiorna altro codice", false);
    // A code typed over the article in the row is the one F10 looks up.
    connect(txtcodart, &QLineEdit::textChanged, this, [this] {
        rinnovaF10();
        rinnovaF9();
    });

    // Variants.
    campi_->dichiara({.campo = txtgen1,
                      .alTasto = {T::poi(T::Ogni, [this] { st.CAMPOmodifica.clear(); }), funzioni,
                                  T::ferma(T::Invio, [this] {
                                      VISUALIZZAgiacenzavariante();
                                      if (txtgen2->isVisible() && txtgen2->isEnabled())
                                          txtgen2->setFocus();
                                      else if (st.TIPOartcorrente == QLatin1String("L"))
                                          txtqua->setFocus();
                                  })}});
    connect(txtgen1, &QLineEdit::textChanged, this, [this] {
        if (!st.RIGAattiva || !ANAart->isEnabled() || caricamentoArticolo_)
            return;
        st.CAMPOmodifica.clear();
        const QString t = txtgen1->text();
        if (t.size() == st.LUNGHEZZAvariante && !t.trimmed().isEmpty()) {
            VISUALIZZAgiacenzavariante();
            st.CAMPOmodifica.clear();
            if (txtgen2->isVisible() && txtgen2->isEnabled())
                txtgen2->setFocus();
            else
                txtpre->setFocus();
        }
    });
    // The variant's second part: only F4, F5, F6, F9, F10 and F11 act from it.
    campi_->dichiara({.campo = txtgen2, .alTasto = {T::funzione([this](int k) {
                                                        if (k == 4 || k == 5 || k == 6 || k == 9 || k == 10 || k == 11)
                                                            tasti_->esegui(k);
                                                        return true;
                                                    }),
                                                    T::ferma(T::Invio, [this] {
                                                        if (!txtgen2->text().isEmpty())
                                                            VISUALIZZAgiacenzavariante();
                                                        st.CAMPOmodifica.clear();
                                                        txtqua->setFocus();
                                                        QApplication::processEvents();
                                                    })}});
    connect(txtgen2, &QLineEdit::textChanged, this, [this] {
        if (!ANAart->isEnabled() || caricamentoArticolo_)
            return;
        if (txtgen2->text().size() == 5 && txtgen1->text() != s("     ")) {
            VISUALIZZAgiacenzavariante();
            st.CAMPOmodifica.clear();
            txtqua->setFocus();
        }
    });

    // The row's figure boxes: one chain. Enter goes from each to the next and from the fourth
    // discount to the price list; parcels of an article counted in pieces give the
    // quantity not typed yet; the quantity moves on to the price once its decimals are typed.
    catena_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { prossimoCampo(w); });
    const util::CaselleRiga<RigaBanco> riga = caselleRiga();
    catena_->riga(riga, [this] { return Txtum->text(); },
                  [this] { return ANAart->isEnabled() && !ricalcolo_ && quantitaEPrezzoNumerici(); }, LIStino)
        .regole();
    for (const util::CasellaRiga<RigaBanco>& b : riga) {
        QLineEdit* c = b.casella;
        std::vector<T> tasti;
        // The price and the parcels wait for the article's code; the key goes on.
        if (c == txtpre || c == TXTQUACOLLI)
            tasti.push_back(util::riga::primaDelTasto(c, [this] {
                if (txtcodart->text().isEmpty() && txtcodart->isEnabled())
                    txtcodart->setFocus();
                return false;
            }));
        tasti.insert(tasti.end(), {catena_->invio(c), funzioni, catena_->battitura(c)});
        campi_->dichiara({.campo = c, .alTasto = std::move(tasti)});
        c->installEventFilter(this); // a click empties it
    }
    connect(txtqua, &QLineEdit::textChanged, this, [this] { txtqua_Change(); });
    connect(txtpre, &QLineEdit::textChanged, this, [this] {
        if (txtcodart->text().isEmpty() || !ANAart->isEnabled() || ricalcolo_ || !rigaCalcolabile(txtqua, txtpre))
            return;
        CALCOLAtotaleriga();
        if (!caricamentoArticolo_ && quantitaEPrezzoNumerici())
            offertaF10(s("PREZZO"), s("F1&0 Aggiorna prezzo"));
    });
    for (QLineEdit* sc : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        connect(sc, &QLineEdit::textChanged, this, [this] {
            if (!txtcodart->text().isEmpty() && ANAart->isEnabled() && !ricalcolo_ && rigaCalcolabile(txtqua, txtpre))
                CALCOLAtotaleriga();
        });
}

bool frmVenbanco::quantitaEPrezzoNumerici() const {
    return vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text());
}

void frmVenbanco::txtqua_Change() {
    if (!ANAart->isEnabled() || ricalcolo_ || !rigaCalcolabile(txtqua, txtpre))
        return;
    // A comma in whole quantities stays, refused by the quantity's rule when it is left.
    CALCOLAtotaleriga();
}

void frmVenbanco::CALCOLAtotaleriga() {
    totaleRigaDigitato({txtqua, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4}, txttotrig,
                         {Txttotpar, TXTTOTPARPRE}},
                        ricalcolo_);
}

void frmVenbanco::rinnovaTestata() {
    if (!testataDaRileggere_)
        return;
    for (auto* rs : {RStesta.get(), RSiva.get()})
        if (rs)
            rs->Requery();
    testataDaRileggere_ = false;
}

void frmVenbanco::AZZERAinputriga() {
    if (st.STATOfinestra.isEmpty())
        return;
    caricamentoArticolo_ = true;
    txtcodart->clear();
    txtcodart->setEnabled(true);
    txtcodart->setReadOnly(false);
    for (QLineEdit* e : {Txtcodcas, txtcodint, txtbar, Txtdes, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4,
                         TXTQUACOLLI, txttimov, txtgen1, txtgen2, txtgen3, txtnomecli, txttotrig, txtgia, Txtum,
                         Txtiva})
        e->clear();
    txtqua->setText(s("1"));
    TXTQTAXCOL->setText(s("1"));
    txtdasta->setChecked(true);
    CHKFUO->setChecked(false);
    TXTDATACONS->setText(QString());
    txtdatsca->setText(QString());
    txtdatsca->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtgen1, txtgen2, txtnomecli, lblvariante, LBLcliente})
        w->hide();
    lblquantita->setText(QString::fromUtf8("Q.tà"));
    POSIZIONApannelloarticolo(false);
    ANAart->setEnabled(true);
    ANAart->setTitle(QString());
    txtpagato->clear();
    txtresto->clear();
    Bancomat->setChecked(false);
    LBLincassoto->setText(s("Da incassare"));
    LBLincassoto->setStyleSheet(QString());
    // The shown totals came from what the row wrote; the header and summary are read again
    // where their totals are used, the rows where they are listed or counted.
    testataDaRileggere_ = true;
    for (const char* nome : {"Txtvol", "TXTAUT", "txtfor", "Txtedi", "TXTUBI", "txtott", "txtDATULT"})
        if (QLineEdit* e = testo(QLatin1String(nome)))
            e->clear();
    // A modification of a line without article left the fields locked.
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre, Txtdes})
        e->setReadOnly(false);
    st.USATOselezionato = Currency();
    st.DESCRIZIONIaggiuntive = false;
    st.CONAIarticolo = Currency();
    st.RIGAattiva = false;
    st.RIGHEinserite = false;
    st.TROVATObarcode = false;
    st.MODOusato = false;
    st.RIGAselezionata = 0;
    st.CAMPOmodifica.clear();
    st.TIPOartcorrente.clear();
    st.BARCODEalternativo.clear();
    st.CODICEvariante.clear();
    COrpo->setEnabled(true);
    COrpo->show();
    if (COrpo->rowCount() > 0)
        ORDINAlistarighe();
    IMPOSTAtastiarticolo();
    caricamentoArticolo_ = false;
    st.STATOfinestra.clear();
}

void frmVenbanco::alCodiceArticolo() {
    // A row ended with the keyboard in the code box gets no new entering of it, and without its
    // free input every row key would find the next article deaf. So too when a message box is
    // over the window still: the code box comes back with it, as it was, entered already.
    if (QApplication::focusWidget() == txtcodart || (!isActiveWindow() && window()->focusWidget() == txtcodart)) {
        st.STATOfinestra = s("INPUTLIBERO");
        txtcodart->selectAll();
        return;
    }
    txtcodart->setFocus();
}

// --- article code -----------------------------------------------------------------------------

void frmVenbanco::txtcodart_Invio() {
    st.TROVATObarcode = false;
    st.NOvenditaveloce = false;
    QString t = txtcodart->text();
    const int coppia = t.indexOf(s("?*"));
    if (coppia >= 0) {
        t = t.mid(coppia + 2).left(30);
        txtcodart->setText(t);
        st.NOvenditaveloce = true;
    }
    st.BARCODEtrovato.clear();
    st.BARCODEalternativo.clear();
    st.CODICEvariante.clear();
    const int stella = t.indexOf(QLatin1Char('*'));
    if (stella >= 0) {
        const QString quantita = t.left(stella);
        const QString resto = t.mid(stella + 1);
        const QString bc = resto.trimmed();
        bool numerico = !bc.isEmpty();
        for (QChar c : bc)
            numerico = numerico && c.isDigit();
        if (numerico && (bc.size() == 8 || bc.size() == 13)) {
            // The quantity typed before the code is the person's: read by the quantity's rule
            // ("0*" is no sale, "1000*" no more than the box takes), the scan stopped when refused.
            if (!caselle::daDigitato(txtqua, quantita)) {
                txtcodart->setFocus();
                txtcodart->selectAll();
                return;
            }
            txtcodart->setText(resto);
            st.TROVATObarcode = true;
        }
    }
    st.BARCODEtrovato.clear();
    st.BARCODEalternativo.clear();
    st.CODICEvariante.clear();
    const QString risultato = articles::RICERCACODICEarticolo(txtcodart->text(), numeroListino());
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    if (risultato.isEmpty()) {
        MsgBox(s("Attenzione: Codice insesistente."));
        txtcodart->setFocus();
        return;
    }
    QString codice = risultato;
    int m = risultato.indexOf(articles::MARCAbarcode);
    if (m >= 0) {
        codice = risultato.left(m);
        st.BARCODEtrovato = risultato.mid(m + articles::MARCAbarcode.size()).left(30);
    } else if ((m = risultato.indexOf(articles::MARCAalternativo)) >= 0) {
        codice = risultato.left(m);
        st.BARCODEalternativo = risultato.mid(m + articles::MARCAalternativo.size()).left(30);
    }
    txtcodart->setText(codice);
    if (!st.BARCODEtrovato.isEmpty() || !st.BARCODEalternativo.isEmpty())
        st.TROVATObarcode = true;
    CARICAarticolo();
}

void frmVenbanco::LIStino_Click() {
    if (txtcodart->text().isEmpty()) {
        txtcodart->setFocus();
        return;
    }
    db::Recordset a = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_art WHERE codice = ?"), {txtcodart->text()});
    if (a.eof())
        return;
    const QString t = LIStino->currentText();
    const QChar c = t.isEmpty() ? QChar() : t.back();
    QString campo = s("PREZZO");
    if (c >= QLatin1Char('2') && c <= QLatin1Char('5'))
        campo += c;
    caselle::mostra(txtpre, a[campo].cur());
}

} // namespace velmo::counter
