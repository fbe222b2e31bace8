// The fields of the purchase window's entry row: the article search and the article's own
// codes and description (F10 writes a changed one back), the variant and lot codes, parcels,
// quantity, price and discounts with their numeric keys, the lot and recall dates, and the
// surcharge, mark-ups and sale prices.
#include "purchases/frmAcquisti.h"
#include "util/battitura_cifre.h"

#include "articles/codice_articolo.h"
#include "articles/ricerca_articoli.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/anagrafica_art.h"
#include "posting/calcolo.h"
#include "posting/riga_vendita.h"
#include "posting/tipi.h"
#include "purchases/campi_acquisto.h"
#include "purchases/riga_acquisto.h"
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"
#include "util/colori.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velmo::purchases {

using namespace sales::campo;
using util::Virgola;

namespace {
// The row is recomputed only for a loaded article whose quantity and price are figures the total
// follows (what their rules take).
bool ricalcolabile(const frmAcquisti& f) {
    return f.ANAart->isEnabled() && figureDellaRiga(f.txtqua, f.txtpre) && !f.txtcodart->text().isEmpty();
}
} // namespace

QString frmAcquisti::didascaliaVariante() const {
    const QString& k = st.TIPOVARIANTEart;
    if (k == QLatin1String("E"))
        return QStringLiteral("F1&0 Help uscite");
    if (k == QLatin1String("A"))
        return QStringLiteral("F1&0 Taglie/Colori");
    if (k == QLatin1String("V"))
        return QStringLiteral("F1&0 Varianti");
    if (k == QLatin1String("L"))
        return QStringLiteral("F1&0 Lotti");
    return QStringLiteral("F1&0");
}

void frmAcquisti::collegaCampiRiga() {
    using T = forms::TastoCampo;
    // --- article search and the article's codes ---
    campi_->dichiara({.campo = txtcodart, .alTasto = {T::ferma(T::Invio, [this] { txtcodart_Invio(); })}});
    connect(txtbar, &QLineEdit::textChanged, this,
            [this] { armaF10(QStringLiteral("BARCODE"), QStringLiteral("F1&0 Aggiorna barcode")); });
    connect(Txtcodcas, &QLineEdit::textChanged, this,
            [this] { armaF10(QStringLiteral("CODCASA"), QStringLiteral("F1&0 Aggiorna codicecasa")); });
    connect(txtcodint, &QLineEdit::textChanged, this,
            [this] { armaF10(QStringLiteral("ALTROCOD"), QStringLiteral("F1&0 Aggiorna altro codice"), true); });
    connect(Txtdes, &QLineEdit::textChanged, this,
            [this] { armaF10(QStringLiteral("DESCRIZ"), QStringLiteral("F1&0 Aggiorna descrizione")); });

    // --- lot fields: entered in the order lot code, production, expiry, description ---
    struct Catena {
        QLineEdit *campo, *poi;
    };
    for (const Catena& c : {Catena{txtdatapro, txtdatasca}, Catena{txtdatasca, TXTdesvar}, Catena{TXTdesvar, Txtcodcas}}) {
        QLineEdit *campo = c.campo, *poi = c.poi;
        // The function keys do nothing in the lot's description.
        campi_->dichiara({.campo = campo,
                          .alTasto = {T::ferma(T::Invio, [poi] { poi->setFocus(); }),
                                      campo == TXTdesvar ? T::nulla(T::Funzione) : tastiDellaBarra()}});
    }
    TXTDATArichi->setProperty("cursoreInizio", true);
    for (QLineEdit* c : {txtbar, Txtcodcas, txtcodint, Txtdes, TXTdesvar, txtgen2})
        c->setProperty("senzaSelezione", true);

    // --- variant and lot code ---
    campi_->dichiara({.campo = txtgen1,
                      .alTasto = {T::poi(T::Ogni, [this] { st.CAMPOdaaggiornare.clear(); }),
                                  T::ferma(T::Invio, [this] { txtgen1_Invio(); }), tastiDellaBarra(),
                                  // "+" steps to the next numbered variant.
                                  T::evento(T::Ogni, [this](QKeyEvent* e) {
                                      if (e->text() != QLatin1String("+") || !vb::IsNumeric(txtgen1->text()))
                                          return false;
                                      txtgen1->setText(varianteSuccessiva(txtgen1->text()));
                                      return true;
                                  })}});
    connect(txtgen1, &QLineEdit::textChanged, this, [this] { txtgen1_Change(); });
    campi_->dichiara({.campo = txtgen2,
                      .alTasto = {T::ferma(T::Invio,
                                           [this] {
                                               if (!txtgen2->text().isEmpty())
                                                   VISUALIZZAgiacenzavariante();
                                               st.CAMPOdaaggiornare.clear();
                                               txtqua->setFocus();
                                           }),
                                  // Only the keys that act on the row pass from here.
                                  T::funzione([this](int k) {
                                      if (k == 4 || k == 5 || k == 6 || k >= 9)
                                          ESEGUEtasto(k);
                                      return true;
                                  })}});
    connect(txtgen2, &QLineEdit::textChanged, this, [this] { txtgen2_Change(); });

    // --- figures of the row, surcharge, mark-ups and sale prices: the numeric keys ---
    // The row's figures are one chain: Enter from the parcels to the quantity, the price, the
    // discounts and on by the tab order; parcels of pieces give the quantity not typed yet; the
    // quantity moves on to the price once its decimals are typed.
    catena_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { focusNextField(w); });
    const util::CaselleRiga<RigaAcquisto> riga = caselleRiga();
    catena_->riga(riga, [this] { return Txtum->text(); },
                  [this] {
                      return ANAart->isEnabled() && vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text()) &&
                             !txtcodart->text().isEmpty();
                  });
    // `mancante`: with no article code the key first sends the cursor there (`ferma`: and
    // goes no further). `poi`: where Enter goes from a box outside the row's chain.
    auto numerico = [this](QLineEdit* c, Virgola v, QWidget* poi, bool mancante, bool ferma) {
        std::vector<T> tasti;
        if (mancante)
            tasti.push_back(util::riga::primaDelTasto(c, [this, ferma] {
                if (!txtcodart->text().isEmpty() || !txtcodart->isEnabled())
                    return false;
                txtcodart->setFocus();
                return ferma;
            }));
        if (catena_->contiene(c)) {
            tasti.insert(tasti.end(), {catena_->invio(c), tastiDellaBarra(), catena_->battitura(c)});
        } else {
            tasti.push_back(T::ferma(T::Invio, [poi] { poi->setFocus(); }));
            tasti.push_back(tastiDellaBarra());
            tasti.push_back(util::tastoCifre(c, v));
        }
        campi_->dichiara({.campo = c, .alTasto = std::move(tasti)});
        c->setProperty("svuotaAlClic", true);
    };
    // What each figure takes.
    catena_->regole();
    for (QLineEdit* c : {txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        campi_->dichiara({c, {}, {}, caselle::Regola::percentuale().conSegno()});
    for (QLineEdit* c : {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5})
        campi_->dichiara({c, {}, {}, caselle::Regola::prezzo()});
    // With no article code the discounts type on; the quantity's key goes no further.
    for (const util::CasellaRiga<RigaAcquisto>& b : riga) {
        const bool sconto = b.posto == util::riga::Posto::Sconto || b.posto == util::riga::Posto::ScontoIntero;
        numerico(b.casella, Virgola::Libera, nullptr, !sconto, b.posto == util::riga::Posto::Quantita);
    }
    const QList<QLineEdit*> prezzi{txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5,
                                   txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    for (int i = 0; i < prezzi.size(); ++i) {
        QLineEdit* c = prezzi[i];
        numerico(c, Virgola::Libera, i + 1 < prezzi.size() ? prezzi[i + 1] : Txtcodcas, true, false);
        c->setProperty("cursoreInizio", true);
    }
    for (QLineEdit* c : {TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        c->setProperty("svuotaAlClic", false); // a click keeps a mark-up
    connect(txtqua, &QLineEdit::textChanged, this, [this] { txtqua_Change(); });
    connect(txtpre, &QLineEdit::textChanged, this, [this] { txtpre_Change(); });
    for (QLineEdit* c : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        connect(c, &QLineEdit::textChanged, this, [this] {
            if (ricalcolabile(*this))
                CALCOLAtotaleriga();
        });
    // The supplier figures of the article are only read: a click sends the cursor to the
    // quantity, a click on the last price takes it as the row's price.
    for (QLineEdit* c : {txtdatcli, txttotres, txttotacq, txtultqua, txtultpre})
        c->installEventFilter(this);
}

// Clicks on the entry row's fields.
void frmAcquisti::filtroClicRiga(QObject* o, QEvent* e) {
    auto* c = qobject_cast<QLineEdit*>(o);
    if (!c || e->type() != QEvent::MouseButtonPress)
        return;
    if (c == txtultpre)
        txtpre->setText(txtultpre->text());
    if (c == txtdatcli || c == txttotres || c == txtultqua || c == txtultpre) {
        txtqua->setFocus();
        return;
    }
    if (c->property("svuotaAlClic").toBool() && c->isEnabled() && !c->isReadOnly())
        c->clear();
}

// Entering and leaving the entry row's fields (after them the window's colours and selection,
// see frmAcquisti::eventFilter).
void frmAcquisti::dichiaraCampiRiga() {
    campi_->dichiara({txttotacq, [this] { txtqua->setFocus(); }});
    campi_->dichiara({txtcodart, [this] { st.FASEcorrente = QStringLiteral("INPUTLIBERO"); }});
    for (QLineEdit* c : {txtbar, Txtcodcas, txtcodint, Txtdes})
        campi_->dichiara({c, [this, c] { identificativo_GotFocus(c); }});
    // The lot code comes first.
    for (QLineEdit* c : {txtdatapro, txtdatasca, TXTdesvar})
        campi_->dichiara({c, [this] {
                              if (st.TIPOVARIANTEart == QLatin1String("L") && txtgen1->text().trimmed().isEmpty())
                                  txtgen1->setFocus();
                          }});
    campi_->dichiara({txtgen1,
                      [this] {
                          if (txtqua->text().isEmpty())
                              txtqua->setText(QStringLiteral("1"));
                          txtgen1->setText(txtgen1->text().trimmed());
                          st.CAMPOdaaggiornare.clear();
                          tasto(10, true, didascaliaVariante());
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] {
                          txtgen1->setText(varianteCompleta(txtgen1->text()));
                          POSIZIONApannelloarticolo(false);
                      }});
    campi_->dichiara({txtgen2,
                      [this] {
                          st.CAMPOdaaggiornare.clear();
                          if (!txtgen1->isHidden() && txtgen1->text().isEmpty()) {
                              txtgen1->setFocus();
                              senzaConvenzione_ = txtgen2;
                              return;
                          }
                          txtgen2->setText(txtgen2->text().trimmed());
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] { POSIZIONApannelloarticolo(false); }});
    campi_->dichiara({TXTQUACOLLI,
                      [this] {
                          st.CAMPOdaaggiornare.clear();
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] {
                          if (!TXTQUACOLLI_LostFocus())
                              senzaConvenzione_ = TXTQUACOLLI;
                      }});
    campi_->dichiara({txtqua,
                      [this] {
                          if (!vb::IsNumeric(txtqua->text()))
                              txtqua->setText(QStringLiteral("1"));
                          st.CAMPOdaaggiornare.clear();
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] { txtqua_LostFocus(); }});
    campi_->dichiara({txtpre,
                      [this] {
                          if (txtcodart->text().isEmpty() && !txtcodart->isReadOnly() && txtcodart->isEnabled())
                              txtcodart->setFocus();
                          CMD(10)->setText(QStringLiteral("F1&0"));
                          st.CAMPOdaaggiornare.clear();
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] { txtpre_LostFocus(); }});
    for (QLineEdit* c : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        campi_->dichiara({c,
                          [this, c] {
                              if (c == TXTSCO1)
                                  st.CAMPOdaaggiornare.clear();
                              POSIZIONApannelloarticolo(true);
                          },
                          [this] {
                              CALCOLAtotaleriga();
                              POSIZIONApannelloarticolo(false);
                          }});
    // The sale prices: the article's frame while a list price is typed, the prices worked out
    // again on leaving the cost or a mark-up.
    for (QLineEdit* c : {txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5})
        campi_->dichiara({c, [this] { st.CAMPOdaaggiornare.clear(); },
                          [this] {
                              DATIarticolo->hide();
                              CALCOLAprezzivendita();
                          }});
    for (QLineEdit* c : {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5})
        campi_->dichiara({c, [this] { DATIarticolo->show(); }, [this] { DATIarticolo->hide(); }});
}

// --- article search ---------------------------------------------------------------------------

void frmAcquisti::txtcodart_Invio() {
    st.BARCODEspecifico.clear();
    const QString risultato = articles::RICERCACODICEarticolo(txtcodart->text(), 1);
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    if (risultato.isEmpty()) {
        CREAarticolo();
        return;
    }
    const ArticoloCercato a = divideRicerca(risultato);
    txtcodart->setText(a.codice);
    if (a.letto)
        st.BARCODEletto = a.barcodeLetto;
    if (a.specifico)
        st.BARCODEspecifico = a.barcodeSpecifico;
    CARICAarticolo();
}

void frmAcquisti::identificativo_GotFocus(QLineEdit* campo) {
    // No code, house code or description before an article code is given.
    if (txtcodart->text().isEmpty() && !txtcodart->isReadOnly() && txtcodart->isEnabled())
        txtcodart->setFocus();
    CMD(10)->setText(QStringLiteral("F1&0"));
    st.CAMPOdaaggiornare.clear();
    // A barcode changed and not written back: F10 still writes it from the description.
    if (campo == Txtdes && txtbar->text() != txtBCori->text()) {
        st.CAMPOdaaggiornare = QStringLiteral("BARCODE");
        st.BARCODEvariato = true;
        tasto(10, true, QStringLiteral("F1&0 Aggiorna barcode"));
    }
    accordaTasti();
}

void frmAcquisti::armaF10(const QString& campo, const QString& didascalia, bool senzaRiga) {
    if (!(senzaRiga || st.RIGAattiva) || !ANAart->isEnabled() || txtcodart->text().isEmpty())
        return;
    st.CAMPOdaaggiornare = campo;
    tasto(10, true, didascalia);
}

// --- variant and lot code ---------------------------------------------------------------------

void frmAcquisti::txtgen1_Change() {
    if (!st.RIGAattiva || !ANAart->isEnabled())
        return;
    st.CAMPOdaaggiornare.clear();
    const QString t = txtgen1->text();
    if (t.size() != st.LUNGHEZZAvariante || t.trimmed().isEmpty())
        return;
    VISUALIZZAgiacenzavariante();
    if (!txtgen2->isHidden() && txtgen2->isEnabled())
        txtgen2->setFocus();
    else
        txtqua->setFocus();
}

void frmAcquisti::txtgen1_Invio() {
    VISUALIZZAgiacenzavariante();
    if (txtgen2->isEnabled() && !txtgen2->isHidden()) {
        txtgen2->setFocus();
        return;
    }
    txtqua->setFocus();
    // A new lot goes on with its dates.
    if (st.TIPOVARIANTEart == QLatin1String("L") && txtdatapro->isEnabled())
        txtdatapro->setFocus();
}

void frmAcquisti::txtgen2_Change() {
    if (!ANAart->isEnabled())
        return;
    if (txtgen2->text().size() != 5 || txtgen1->text() == QLatin1String("     "))
        return;
    VISUALIZZAgiacenzavariante();
    st.CAMPOdaaggiornare.clear();
    txtqua->setFocus();
}

// --- parcels, quantity, price -----------------------------------------------------------------

// The article searches of the rows page in free input (list 1 prices the pick lists); F9 loads
// the article last inserted in the article editor.
void frmAcquisti::RICERCAarticolo(const QString& tasto) {
    const int n = tasto.mid(1).toInt();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString codice =
        n == 9 ? articles::ULTIMOarticoloinserito() : articles::RICERCAarticoloPerTasto(n, txtcodart->text(), 1);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    txtcodart->setText(codice);
    if (!codice.isEmpty()) {
        CARICAarticolo();
        return;
    }
    ANAgrafica->setCurrentIndex(1);
    st.RIGAattiva = false;
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
}

// The net unit price goes with the total; a zero total or quantity leaves the last one shown.
void frmAcquisti::CALCOLAtotaleriga() {
    zeroSeVuote({TXTTOTPARPRE, txttotrig});
    // The boxes left empty get what they are completed with while the quantity and the price read
    // as numbers, as the typing leaves them; the total is of what each box's rule takes.
    if (vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text())) {
        RigaAcquisto r = legameRiga_.leggi();
        totaleRigaDigitata({r.TXTQUA, r.TXTQUACOLLI, r.txtpre, {&r.TXTSCO1, &r.TXTSCO2, &r.TXTSCO3, &r.TXTSCO4}});
        legameRiga_.rimettiNeiVuoti(r);
    }
    const std::optional<vb::Currency> totale =
        sales::campo::totaleRigaPreso(txtqua, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4});
    if (!totale)
        return;
    txttotrig->setText(posting::calcolo::testoTotaleRiga(*totale));
    const vb::Currency quantita = caselle::presa(txtqua).value_or(vb::Currency());
    if (!totale->isZero() && !quantita.isZero())
        TXTPREUNITARIO->setText(vb::Format(*totale / quantita, ctx().FORMATOprezzo));
}


void frmAcquisti::txtqua_Change() {
    if (!ricalcolabile(*this))
        return;
    CALCOLAtotaleriga();
}

void frmAcquisti::txtpre_Change() {
    if (!ricalcolabile(*this))
        return;
    CALCOLAtotaleriga();
}

bool frmAcquisti::colliAccettati() const {
    const QString t = TXTQUACOLLI->text();
    return t.isEmpty() || (vb::IsNumeric(t) && vb::CDbl(t) >= 0);
}

bool frmAcquisti::TXTQUACOLLI_LostFocus() {
    util::riga::colliLasciatiVuoti(TXTQUACOLLI, txtqua);
    if (txtpre->text().isEmpty())
        txtpre->setText(QStringLiteral("0"));
    if (TXTQUACOLLI->text().isEmpty())
        TXTQUACOLLI->setText(QStringLiteral("0"));
    if (!colliAccettati()) {
        MsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOKOnly);
        TXTQUACOLLI->setFocus();
        return false;
    }
    POSIZIONApannelloarticolo(false);
    return true;
}

void frmAcquisti::txtqua_LostFocus() {
    if (txtqua->text().isEmpty())
        txtqua->setText(QStringLiteral("0"));
    if (!vb::IsNumeric(txtqua->text())) {
        MsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return;
    }
    CALCOLAtotaleriga();
    POSIZIONApannelloarticolo(false);
}

void frmAcquisti::txtpre_LostFocus() {
    if (txtqua->text().isEmpty())
        txtqua->setText(QStringLiteral("1"));
    if (txtpre->text().isEmpty())
        txtpre->setText(QStringLiteral("0"));
    // The VAT comes out of the price through "Scorpora iva" alone, once per row: leaving the
    // price again must not take it out a second time.
    CALCOLAtotaleriga();
    // F10 by the kind of the article in hand; once its row is written and the entry is back at
    // the article code (the price left for it as F9 wrote the row), the search's F10 stands.
    if (st.RIGAattiva)
        CMD(10)->setText(didascaliaVariante());
    POSIZIONApannelloarticolo(false);
}

// --- variant stock, information frames, sale prices -------------------------------------------

// The variant's list price is proposed as the purchase price; a lot found in the archive keeps
// its dates, a lot not found says so in its own text box.
void frmAcquisti::VISUALIZZAgiacenzavariante() {
    if (txtgen1->text().isEmpty() || !ctx().DBazienda)
        return;
    posting::RigaBanco riga;
    riga.TXTCODART = txtcodart->text().trimmed();
    riga.TXTGEN1 = txtgen1->text();
    riga.TXTGEN2 = txtgen2->text();
    riga.TIPOarticolo = op.TIPOarticolo;
    const std::optional<posting::GiacenzaVariante> g = posting::VISUALIZZAgiacenzavariante(*ctx().DBazienda, riga);
    if (!g)
        return;
    const bool lotto = op.TIPOarticolo.toUpper() == QLatin1String("L");
    auto sfondoLotto = [this](qint32 c) { forms::colori::colora(TXTdesvar, c); };
    if (!g->trovata) {
        if (lotto) {
            op.LOTTOtrovato = false;
            sfondoLotto(0x0000FF); // red
            TXTdesvar->setText(g->testoLotto);
            TXTdesvar->setToolTip(QString());
        }
        return;
    }
    txtgia->setText(posting::calcolo::testoImporto(g->giacenza));
    caselle::mostra(txtpre, g->listino); // a price as every price box shows one
    if (lotto) {
        // The lot's data are shown, not typed again: the text would otherwise go into the
        // lot's own description at the next load.
        txtdatasca->setEnabled(false);
        txtdatapro->setEnabled(false);
        op.LOTTOtrovato = true;
        op.DESCRIZIONElotto = g->descrizioneLotto;
        TXTdesvar->setReadOnly(true);
        TXTdesvar->setMaxLength(32767);
        sfondoLotto(ctx().COLOREvoci);
        TXTdesvar->setText(testoLottoAcquisto(g->produzione, g->scadenza, g->descrizioneLotto));
        TXTdesvar->setCursorPosition(0); // the dates first: the box is narrower than the text
        TXTdesvar->setToolTip(TXTdesvar->text());
    }
    if (txtqua->isEnabled())
        txtqua->setFocus();
}

// The supplier frame only for an article with a purchase history.
void frmAcquisti::POSIZIONApannelloarticolo(bool visibile) {
    DATIarticolo->setVisible(visibile);
    daticliart->setVisible(visibile && (op.ULTIMOacquisto || op.TOTALIfornitore));
}

void frmAcquisti::CALCOLAprezzivendita() {
    // Without an article's VAT code in the row there is no article to price.
    if (PRO_GRAMMAMMA != QLatin1String("ACQUISTI") || Txtiva->text().trimmed().isEmpty())
        return;
    QLineEdit* const sconti[] = {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4};
    QLineEdit* const ricarichi[] = {TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5};
    QLineEdit* const listini[] = {txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    PrezziVendita p;
    p.txtpre = txtpre->text();
    p.Txtiva = Txtiva->text();
    p.txtmag = txtmag->text();
    for (int i = 0; i < 4; ++i)
        p.sconti[i] = sconti[i]->text();
    for (int i = 0; i < 5; ++i) {
        p.ricarichi[i] = ricarichi[i]->text();
        p.listini[i] = listini[i]->text();
    }
    try {
        if (!purchases::CALCOLAprezzivendita(p))
            return;
    } catch (const posting::PostingRefused&) {
        return; // a VAT code the table lacks: already reported, nothing changed
    }
    txtmag->setText(p.txtmag);
    for (int i = 0; i < 4; ++i)
        sconti[i]->setText(p.sconti[i]);
    for (int i = 0; i < 5; ++i) {
        ricarichi[i]->setText(p.ricarichi[i]);
        listini[i]->setText(p.listini[i]);
    }
}

} // namespace velmo::purchases
