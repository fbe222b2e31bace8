// The entry fields that follow events of their own: the row's packs, quantity, price and
// discounts (the row total recomputed as they are typed, scanned barcodes never taken for a
// number), and the header's school, class, voucher and coupon boxes (the voucher and coupons
// derived from the school and class). Such a field handles all its keys itself.
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"
#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/calcolo.h"
#include "posting/riga_vendita.h"
#include "posting/tasti_riga_vendita.h"
#include "registries/tabelle_codici.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace velmo::bookings {

using vb::Currency;
using namespace sales::campo;
namespace regole = sales::regole;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }


Currency numero(const QString& t) {
    // Text that is not a number counts as zero, so "abc" gives 0 while "-2" stays -2. The packs
    // box relies on this for its test of negative values.
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? c : Currency();
}

// An empty date with its separators, ten characters long like a full date and like the limit of
// the voucher's date box.
const QString kDataVuota = QStringLiteral("  /  /    ");
} // namespace

bool frmVenprenot::eventFilter(QObject* o, QEvent* e) {
    // A click into a field that empties it (or takes a difference over): entering and leaving are
    // the field table's (campi_), the click's own reaction runs after the field is entered.
    if (counter::clicProprio(alClic_, o, e))
        return true;
    return Form::eventFilter(o, e);
}

void frmVenprenot::campoProprio(QLineEdit* c, std::function<void()> entra, std::function<void()> esce,
                                std::function<bool(QKeyEvent*)> tasti, bool svuotaAlClic) {
    // An empty function adds no key entry at all, so the overload below leaves such a field out of
    // tastiPropri_.
    std::vector<forms::TastoCampo> propri;
    if (tasti)
        propri.push_back(forms::TastoCampo::evento(forms::TastoCampo::Ogni, std::move(tasti)));
    campoProprio(c, std::move(entra), std::move(esce), std::move(propri), svuotaAlClic);
}

void frmVenprenot::campoProprio(QLineEdit* c, std::function<void()> entra, std::function<void()> esce,
                                std::vector<forms::TastoCampo> tasti, bool svuotaAlClic) {
    // Entering a field first takes the keys away from the window and selects the text, then runs
    // the field's own step, which can therefore undo either. The keys, if there are any, go into a
    // second declaration for the same field.
    campi_->dichiara({c,
                      [this, c, entra] {
                          st.TASTIdafinestra = false;
                          c->selectAll();
                          if (entra)
                              entra();
                      },
                      [esce] {
                          if (esce)
                              esce();
                      }});
    if (svuotaAlClic) {
        // The map entry and the event filter belong together: eventFilter looks the field up in
        // alClic_, and without the installed filter the entry would never be reached. A disabled
        // or read-only box keeps its text when clicked.
        alClic_[c] = [c] {
            if (c->isEnabled() && !c->isReadOnly())
                c->clear();
        };
        c->installEventFilter(this);
    }
    if (!tasti.empty()) {
        tastiPropri_.insert(c);
        campi_->dichiara({.campo = c, .alTasto = std::move(tasti)});
    }
}

// --- the row total ------------------------------------------------------------------------------

void frmVenprenot::CALCOLAtotaleriga() {
    // ricalcolo_ goes along because the change handlers of the figure boxes test it: while it is
    // set they return at once, so a figure written during a calculation does not start another.
    counter::totaleRigaDigitato({txtqua, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4}, txttotrig,
                                 {Txttotpar, TXTTOTPARPRE}},
                                ricalcolo_);
}

void frmVenprenot::POSIZIONApannelloarticolo(bool) {
    // The article's data stay in their own frame beside the entry: nothing is drawn over the list.
}

// --- packs, quantity, price, discounts ----------------------------------------------------------

void frmVenprenot::collegaCampiRiga() {
    TXTQUACOLLI->setMaxLength(10);
    txtqua->setMaxLength(10);
    txtpre->setMaxLength(10);
    // Five places leave room for decimals in the first discount, as in 12,50. The other three take
    // two characters, so 99 is their highest figure.
    TXTSCO1->setMaxLength(5);
    for (QLineEdit* c : {TXTSCO2, TXTSCO3, TXTSCO4})
        c->setMaxLength(2);

    // The strict test: both texts must be numbers as they stand. It decides whether F10 may offer
    // the price, while the looser one below decides whether the total is worked out.
    auto calcolabile = [this] {
        return ANAart->isEnabled() && vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text()) &&
               !txtcodart->text().isEmpty();
    };
    // The total follows what the figures' rules take, also of a box emptied or refused.
    auto totaleCalcolabile = [this] {
        return ANAart->isEnabled() && counter::rigaCalcolabile(txtqua, txtpre) && !txtcodart->text().isEmpty();
    };
    // True means that the focus has gone to the article code. With the code box disabled the
    // answer is false even without an article, so that the user is not held in a field with no way
    // to fill the missing one.
    auto senzaCodice = [this] {
        if (txtcodart->text().isEmpty() && txtcodart->isEnabled()) {
            txtcodart->setFocus();
            return true;
        }
        return false;
    };

    // The row's figure boxes, one chain: Enter from the parcels to the quantity, the price, the
    // discounts and the price list; parcels of pieces give the quantity not typed yet; the quantity moves on to the price
    // once its decimals are typed.
    catena_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { focusNextField(w); });
    // The chain is a member because the handlers built from it outlive this function. It has to be
    // complete before the loop, which takes each box's Enter and typing entries from it.
    const util::CaselleRiga<posting::RigaBanco> riga = caselleRiga();
    catena_->riga(riga, [this] { return umArticolo_; },
                  [this, calcolabile] { return !ricalcolo_ && !st.LISTAadozioniaperta && calcolabile(); }, LIStino)
        .regole();
    for (const util::CasellaRiga<posting::RigaBanco>& b : riga) {
        QLineEdit* c = b.casella;
        // False passes the key on to the chain's entries, declared after this one: Enter first,
        // then typing. A disabled box is dealt with before everything else, so none of the later
        // steps acts on it.
        auto tasti = [this, c, senzaCodice](QKeyEvent* e) {
            if (forms::spento(c, e))
                return true;
            // Without an article the quantity is no place to type; price and packs go on.
            if (c == txtqua && senzaCodice())
                return true;
            // The result is left unused on purpose of the rule above: the focus moves to the code,
            // but the key is still handled.
            if (c == txtpre || c == TXTQUACOLLI)
                senzaCodice();
            if (tastoF(e)) {
                ESEGUEtasto(forms::Tasti::daEvento(e));
                return true;
            }
            // Esc is consumed in every figure box, but just the quantity passes it to the window,
            // as key 0.
            if (e->key() == Qt::Key_Escape) {
                if (c == txtqua)
                    ESEGUEtasto(0);
                return true;
            }
            return false;
        };
        std::function<void()> entra, esce;
        if (c == txtqua) {
            entra = [this] {
                if (!vb::IsNumeric(txtqua->text()))
                    txtqua->setText(s("1"));
                // setText drops the selection made on entry, so the text is selected once more and
                // the first digit typed replaces the 1.
                txtqua->selectAll();
                POSIZIONApannelloarticolo(true);
                st.CAMPOricerca.clear();
                // The present enabled state is passed back in, so this changes the caption without
                // lighting a greyed key.
                tasto(10, QString::fromUtf8("f1&0 Articoli compatibili"), CMD(10)->isEnabled());
                f10RigaSelezionata();
            };
            esce = [this] {
                // An empty or unreadable quantity becomes 1 before the total is worked out, so
                // leaving the box does not calculate on missing text.
                if (!vb::IsNumeric(txtqua->text()))
                    txtqua->setText(s("1"));
                CALCOLAtotaleriga();
                POSIZIONApannelloarticolo(false);
            };
        } else if (c == txtpre) {
            entra = [this] {
                if (txtcodart->text().isEmpty() && !txtcodart->isReadOnly() && txtcodart->isEnabled()) {
                    // The focus is still moving into the price at this point. The zero timer sends
                    // it to the code once the current event is finished, and the target as context
                    // drops the call if the box is gone by then.
                    QTimer::singleShot(0, txtcodart, [t = txtcodart] { t->setFocus(); });
                    return;
                }
                POSIZIONApannelloarticolo(true);
                entraCampoArticolo();
            };
            esce = [this] {
                // Quantity and price get their defaults, 1 and 0, before the calculation reads
                // them.
                if (txtqua->text().isEmpty())
                    txtqua->setText(s("1"));
                if (txtpre->text().isEmpty())
                    txtpre->setText(s("0"));
                CALCOLAtotaleriga();
                captionF10variante();
                POSIZIONApannelloarticolo(false);
            };
        } else if (c == TXTQUACOLLI) {
            entra = [this] {
                POSIZIONApannelloarticolo(true);
                st.CAMPOricerca.clear();
                f10RigaSelezionata();
            };
            esce = [this] {
                // The empty packs box is handed over before the 0 is written, since afterwards it
                // could not be told from a typed 0. If the quantity changes on the way, its own
                // change handler works out the total.
                if (TXTQUACOLLI->text().isEmpty()) {
                    util::riga::colliLasciatiVuoti(TXTQUACOLLI, txtqua);
                    TXTQUACOLLI->setText(s("0"));
                }
                if (txtpre->text().isEmpty())
                    txtpre->setText(s("0"));
                // A figure such as -2 brings the message and then the focus back, again by a timer
                // because the box is just being left. Unreadable text counts as 0 and passes.
                if (numero(TXTQUACOLLI->text()) < Currency()) {
                    MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
                    QTimer::singleShot(0, TXTQUACOLLI, [t = TXTQUACOLLI] { t->setFocus(); });
                    return;
                }
                POSIZIONApannelloarticolo(false);
            };
        } else {
            entra = [this, c] {
                POSIZIONApannelloarticolo(true);
                if (c == TXTSCO1) {
                    st.CAMPOricerca.clear();
                    f10RigaSelezionata();
                }
            };
            esce = [this] {
                CALCOLAtotaleriga();
                POSIZIONApannelloarticolo(false);
            };
        }
        // The order of the entries matters: the box's own handler sees each key first, so Esc, the
        // F-keys and the missing article are settled before Enter moves on or a figure is typed.
        // The last argument empties the box at a click.
        campoProprio(c, entra, esce,
                     {forms::TastoCampo::evento(forms::TastoCampo::Ogni, std::move(tasti)), catena_->invio(c),
                      catena_->battitura(c)},
                     true);
    }

    // textChanged also reports texts set by the program, so a quantity taken over from the variant
    // panel gets its total here too. The flags keep out changes made during a calculation or with
    // the adoption list open.
    connect(txtqua, &QLineEdit::textChanged, this, [this, totaleCalcolabile] {
        if (ricalcolo_ || st.LISTAadozioniaperta || !totaleCalcolabile())
            return;
        CALCOLAtotaleriga();
    });
    connect(txtpre, &QLineEdit::textChanged, this, [this, calcolabile, totaleCalcolabile] {
        if (ricalcolo_ || st.LISTAadozioniaperta || st.LISTAusatoaperta || st.INPUTusato || !totaleCalcolabile())
            return;
        CALCOLAtotaleriga();
        // An emptied price may still change the total, but there is no figure to offer to the
        // article, so the handler ends before F10 is touched.
        if (!calcolabile())
            return;
        // F10 now offers to write the price into the article.
        offreCampoArticolo(s("PREZZO"));
        // The panel's price follows the row's. The panel's own change handler asks for the focus
        // in txtprevar, so this copy does not come back as if it had been typed there.
        txtprevar->setText(txtpre->text());
    });
    // The article's codes and description typed over: F10 offers to write them into it. What
    // the window fills in itself (a load, a list entry) offers nothing.
    for (const auto& [c, campo] : {std::pair{Txtcodcas, "CODCASA"}, std::pair{txtbar, "BARCODE"},
                                   std::pair{txtcodint, "ALTROCOD"}, std::pair{Txtdes, "DESCRIZ"}}) {
        connect(c, &QLineEdit::textEdited, this, [this, campo = s(campo)] {
            if (campoArticoloOfferto())
                offreCampoArticolo(campo);
        });
        campi_->dichiara({c, [this, c] {
                              campoEntrato(c);
                              entraCampoArticolo();
                          }});
    }
    for (QLineEdit* c : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        connect(c, &QLineEdit::textChanged, this, [this, totaleCalcolabile] {
            if (!ricalcolo_ && totaleCalcolabile())
                CALCOLAtotaleriga();
        });
    // What is typed in the row, or cleared from it, lights free input's F8 and F9 or greys them.
    for (QLineEdit* c : {txtcodart, Txtcodcas, txtcodint, txtbar, Txtdes, txtpre, TXTQUACOLLI, txtqua, TXTSCO1, TXTSCO2,
                         TXTSCO3, TXTSCO4})
        connect(c, &QLineEdit::textChanged, this, [this] { accendeListe(); });
    collegaPannelloVarianti();
    collegaCampiPiede();
    // The rows list: one order for every column, flipped at each click.
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int colonna) {
        // One flag serves all columns. Starting from 0, the first click sets 1 and sorts
        // descending, the next sets 0 and sorts ascending, even when it falls on another column.
        st.ORDINEcolonne = st.ORDINEcolonne == 0 ? 1 : 0;
        COrpo->sortItems(colonna, st.ORDINEcolonne == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    tastiPropri_.insert(COrpo);
    using T = forms::TastoCampo;
    // The selected row's keys work from the list as from their buttons.
    const T funzioni = T::funzione([this](int k) {
        // The key counts as handled whatever ESEGUEtasto does with it, so the table does not react
        // to it as well.
        ESEGUEtasto(k);
        return true;
    });
    campi_->dichiara({.campo = COrpo,
                      .alTasto = {T::ferma(0, [this] { ESEGUEtasto(0); }),
                                  T::ferma(T::Invio,
                                           [this] {
                                               // Column 23 holds the row's type, and Enter leads to
                                               // the quantity just for VP. No selected row
                                               // (currentRow is -1) or an empty cell gives a null
                                               // pointer and nothing happens.
                                               const QTableWidgetItem* tipo =
                                                   COrpo->currentRow() >= 0 ? COrpo->item(COrpo->currentRow(), 23) : nullptr;
                                               if (tipo && tipo->text().toUpper() == QLatin1String("VP"))
                                                   txtqua->setFocus();
                                           }),
                                  funzioni},
                      .soloTasti = true});
    // The operation's note: Enter is a new line; Esc and the F-keys are the window's.
    FRMnote->hide();
    tastiPropri_.insert(txtnote);
    campi_->dichiara({.campo = txtnote, .alTasto = {T::ferma(0, [this] { ESEGUEtasto(0); }), funzioni}, .soloTasti = true});
}

bool frmVenprenot::campoArticoloOfferto() const {
    // The one condition for offering a change of the article: an article in hand, entry open in
    // free input or on a selected row, and no adoption list, used-book list or used-book entry
    // under way. The mode is compared in capitals, so its case does not matter.
    const QString modo = st.MODOfinestra.toUpper();
    return st.MODOriga && ANAart->isEnabled() && !txtcodart->text().isEmpty() && !st.LISTAadozioniaperta &&
           !st.LISTAusatoaperta && !st.INPUTusato &&
           (modo == QLatin1String("INPUTLIBERO") || modo == QLatin1String("CORPOSELEZIONATO"));
}

void frmVenprenot::offreCampoArticolo(const QString& campo) {
    // CAMPOricerca remembers which article field the offer is about and the caption names it, so
    // the two are set together. Typing in the barcode, for example, stores BARCODE.
    st.CAMPOricerca = campo;
    tasto(10, posting::captionAggiorna(campo), true);
}

void frmVenprenot::entraCampoArticolo() {
    // The offer ends as soon as another box is entered; otherwise F10 would still stand for the
    // field typed in before.
    st.CAMPOricerca.clear();
    // Without an article in hand F10 keeps the caption of what it does there.
    if (campoArticoloOfferto())
        tasto(10, s("F1&0"), CMD(10)->isEnabled());
    f10RigaSelezionata();
}

// --- the variant panel ----------------------------------------------------------------------------

void frmVenprenot::captionF10variante() {
    static const QHash<QString, QString> f10{{s("E"), s("F1&0 Help uscite")},
                                             {s("A"), s("F1&0 Taglie/Colori")},
                                             {s("V"), s("F1&0 Varianti")},
                                             {s("L"), s("F1&0 Lotti")}};
    // A type outside these four letters leaves the caption as it is.
    if (f10.contains(st.TIPOarticolo))
        CMD(10)->setText(f10.value(st.TIPOarticolo));
}

void frmVenprenot::collegaPannelloVarianti() {
    using T = forms::TastoCampo;
    txtgen1->setMaxLength(5);
    txtgen2->setMaxLength(5);
    txtnomecli->setMaxLength(15);
    txtquavar->setMaxLength(10);
    txtprevar->setMaxLength(10);
    // These start hidden. The handlers below test isHidden as well as isEnabled before moving to a
    // variant box, so a box not in use is passed over.
    for (QWidget* w : std::initializer_list<QWidget*>{lblvariante, txtgen1, txtgen2, LBLcliente, txtnomecli})
        w->hide();
    // Builds one handler for each box it is given. Enter goes to the next field and F-keys go to
    // the window, while Esc and Ctrl are consumed without effect; other keys reach the box as
    // usual.
    auto invioTab = [this](QLineEdit* c) {
        return [this, c](QKeyEvent* e) {
            if (invio(e)) {
                focusNextField(c);
                return true;
            }
            if (tastoF(e)) {
                ESEGUEtasto(forms::Tasti::daEvento(e));
                return true;
            }
            return e->key() == Qt::Key_Escape || e->key() == Qt::Key_Control;
        };
    };
    // The panel's figures: the function keys are the window's.
    const T funzioni = T::funzione([this](int k) {
        ESEGUEtasto(k);
        return true;
    });

    // First part of the variant: complete it, look the variant up, move on.
    campoProprio(
        txtgen1,
        [this] {
            if (txtqua->text().isEmpty())
                txtqua->setText(s("1"));
            st.CAMPOricerca.clear();
            // Leaving the box pads it with spaces, so they are taken off again for editing.
            txtgen1->setText(txtgen1->text().trimmed());
            CMD(10)->setEnabled(true);
            captionF10variante();
            f10RigaSelezionata();
            POSIZIONApannelloarticolo(true);
        },
        [this] {
            // The first part is filled with spaces on the left up to five characters: "42" has
            // two, so three spaces go in front. An empty box becomes five spaces, a value that the
            // second part checks for.
            if (txtgen1->text().size() != 5)
                txtgen1->setText(QString(5 - qMin(5, int(txtgen1->text().size())), QLatin1Char(' ')) + txtgen1->text());
            POSIZIONApannelloarticolo(false);
        },
        [this](QKeyEvent* e) {
            st.CAMPOricerca.clear();
            if (invio(e)) {
                VISUALIZZAgiacenzavariante();
                // isHidden looks at the box's own state, whereas isVisible would also be false
                // while a parent is not shown. With no second part, type L goes straight to the
                // quantity; for other types no focus is moved here.
                if (txtgen2->isEnabled() && !txtgen2->isHidden())
                    txtgen2->setFocus();
                else if (st.TIPOarticolo == QLatin1String("L"))
                    txtquavar->setFocus();
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                ESEGUEtasto(0);
                return true;
            }
            if (tastoF(e)) {
                ESEGUEtasto(forms::Tasti::daEvento(e));
                return true;
            }
            return false;
        });
    connect(txtgen1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!st.MODOriga || !ANAart->isEnabled())
            return;
        st.CAMPOricerca.clear();
        // The variant counts as complete at the article's own length. Blanks of the right length,
        // as padding an empty box produces, are no variant and start no lookup.
        if (t.size() != st.LUNGHEZZAvariante || t.trimmed().isEmpty())
            return;
        VISUALIZZAgiacenzavariante();
        st.CAMPOricerca.clear();
        if (!txtgen2->isHidden() && txtgen2->isEnabled())
            txtgen2->setFocus();
        else
            txtprevar->setFocus();
    });

    // Second part: the first comes first.
    campi_->dichiara({txtgen2,
                      [this] {
                          st.CAMPOricerca.clear();
                          // An empty first part sends the user back, by timer because this field
                          // is just being entered. A hidden first part is not asked for.
                          if (txtgen1->text().isEmpty() && !txtgen1->isHidden()) {
                              QTimer::singleShot(0, txtgen1, [t = txtgen1] { t->setFocus(); });
                              return;
                          }
                          txtgen2->setText(txtgen2->text().trimmed());
                          POSIZIONApannelloarticolo(true);
                      },
                      [this] { POSIZIONApannelloarticolo(false); }});
    tastiPropri_.insert(txtgen2);
    // F1, F2, F3, F7, F8 do nothing here.
    campi_->dichiara({.campo = txtgen2,
                      .alTasto = {forms::TastoCampo::ferma(0, [this] { ESEGUEtasto(0); }),
                                  forms::TastoCampo::ferma(forms::TastoCampo::Invio,
                                                           [this] {
                                                               if (!txtgen2->text().isEmpty())
                                                                   VISUALIZZAgiacenzavariante();
                                                               st.CAMPOricerca.clear();
                                                               focusNextField(txtgen2);
                                                           }),
                                  forms::TastoCampo::funzione([this](int k) {
                                      // Keys outside this list are still reported as handled, so
                                      // they reach neither the window nor the box.
                                      if (k == 4 || k == 5 || k == 6 || k == 9 || k == 10 || k == 11)
                                          ESEGUEtasto(k);
                                      return true;
                                  })}});
    connect(txtgen2, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Five characters complete the second part. Five spaces in the first are its padded empty
        // form, so there is no variant to look up yet.
        if (!ANAart->isEnabled() || t.size() != 5 || txtgen1->text() == QLatin1String("     "))
            return;
        VISUALIZZAgiacenzavariante();
        st.CAMPOricerca.clear();
        txtquavar->setFocus();
    });

    campoProprio(txtnomecli, [this] { txtnomecli->setText(txtnomecli->text().trimmed()); }, {}, invioTab(txtnomecli));
    for (QLineEdit* c : {TXTDATACONS, txtdatsca, txttimov})
        campoProprio(c, {}, {}, invioTab(c));

    // Quantity and price of the panel, mirrored into the row's own fields.
    using P = util::riga::Posto;
    // No entry or leave step for these boxes, just the rule for the figures they accept.
    campi_->dichiara({txtquaado, {}, {}, util::riga::regola(P::Colli)});
    campi_->dichiara({txtpreado, {}, {}, util::riga::regola(P::Prezzo)});
    campi_->dichiara({txtscoado, {}, {}, util::riga::regola(P::Sconto)});
    campi_->dichiara({txtscovar, {}, {}, util::riga::regola(P::Sconto)});
    campi_->dichiara({TXTPESOART, {}, {}, caselle::Regola::peso()}); // the article's weight
    auto senzaCodice = [this] {
        if (txtcodart->text().isEmpty() && txtcodart->isEnabled()) {
            txtcodart->setFocus();
            return true;
        }
        return false;
    };
    // The panel's quantity and price: Enter from one to the other and on; the quantity moves on to
    // the price once its decimals are typed. Its quantity may be none.
    catenaVarianti_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { focusNextField(w); });
    catenaVarianti_
        ->riga(util::CaselleRiga<>{{txtquavar, P::Quantita, {}, util::riga::regola(P::Colli)}, {txtprevar, P::Prezzo}},
               {},
               [this] {
                   return !st.LISTAadozioniaperta && ANAart->isEnabled() && vb::IsNumeric(txtquavar->text()) &&
                          vb::IsNumeric(txtpre->text()) && !txtcodart->text().isEmpty();
               })
        .regole();
    campoProprio(
        txtquavar,
        [this] {
            if (!vb::IsNumeric(txtquavar->text()))
                txtquavar->setText(s("1"));
            txtquavar->selectAll();
            POSIZIONApannelloarticolo(true);
            st.CAMPOricerca.clear();
            CMD(10)->setText(s("F1&0 Articoli compatibili"));
        },
        [this] {
            if (!vb::IsNumeric(txtquavar->text()))
                txtquavar->setText(s("1"));
            // Writing the quantity into the row is enough for the total: the change handler of
            // txtqua works it out. An unchanged quantity sends no signal and needs no new total.
            txtqua->setText(txtquavar->text());
        },
        {util::riga::primaDelTasto(txtquavar, senzaCodice), T::ferma(0, [this] { ESEGUEtasto(0); }),
         catenaVarianti_->invio(txtquavar), funzioni,
         catenaVarianti_->battitura(txtquavar)},
        true);
    campoProprio(
        txtprevar,
        [this] {
            if (txtcodart->text().isEmpty() && txtcodart->isEnabled() && !txtcodart->isReadOnly()) {
                QTimer::singleShot(0, txtcodart, [t = txtcodart] { t->setFocus(); });
                return;
            }
            CMD(10)->setText(s("F1&0"));
            st.CAMPOricerca.clear();
            POSIZIONApannelloarticolo(true);
        },
        [this] {
            if (txtqua->text().isEmpty())
                txtqua->setText(s("1"));
            if (txtprevar->text().isEmpty())
                txtprevar->setText(s("0"));
            // The row's price handler then works out the total and copies the price back here.
            // That text is the same, so no second change is signalled and the two boxes do not
            // chase each other.
            txtpre->setText(txtprevar->text());
            captionF10variante();
            POSIZIONApannelloarticolo(false);
        },
        {util::riga::primaDelTasto(txtprevar,
                                   [senzaCodice] {
                                       // The answer is dropped so that the key goes on to the next
                                       // entries even when the focus has moved to the code, as
                                       // with the row's price.
                                       senzaCodice();
                                       return false;
                                   }),
         catenaVarianti_->invio(txtprevar), funzioni,
         catenaVarianti_->battitura(txtprevar)},
        true);
    connect(txtprevar, &QLineEdit::textChanged, this, [this] {
        if (st.LISTAadozioniaperta || st.LISTAusatoaperta || st.INPUTusato || !ANAart->isEnabled() ||
            !vb::IsNumeric(txtquavar->text()) || !vb::IsNumeric(txtprevar->text()) || txtcodart->text().isEmpty() ||
            !txtprevar->hasFocus())
            return;
        CALCOLAtotaleriga();
        st.CAMPOricerca = s("PREZZO");
        tasto(10, s("F1&0 Aggiorna prezzo"), true);
    });
}

// --- school, class, voucher and coupons ---------------------------------------------------------

void frmVenprenot::CONTROLLAscuola() {
    QString tipo = s("SCUOLA");
    // The box takes whatever the check returns, which may be empty. The Enter handler therefore
    // tests the text again before it goes on to the class.
    TXTSCU->setText(registries::CONTROLLAcombobox(tipo, TXTSCU->text(), QString()));
}

void frmVenprenot::DERIVAbuonocedole() {
    // Runs each time the class is left. The school's record gives voucher and coupons per class,
    // and schools of a type other than M or E leave both boxes as they are.
    db::Database& db = *ctx().DBazienda;
    auto scuola = [&] {
        // The extraction works on a copy, so the box keeps its text.
        QString testo = TXTSCU->text();
        const QString codice = util::ESTRAEcodicelista(testo, false);
        return db.openRecordset(s("SELECT * FROM vlm_sc WHERE CODICEISTI = ?"), {codice});
    };
    const QString tipo = [&] {
        const db::Recordset sc = scuola();
        // A school without a record gives an empty type, which ends the procedure just below.
        return sc.EOF_() ? QString() : sc[s("tiposcuola")].str().toUpper();
    }();
    if (tipo != QLatin1String("M") && tipo != QLatin1String("E"))
        return;
    bool cambia = false;
    // A saved operation already has an amount, so the user is asked, with No as the default. A new
    // one goes on without a question.
    if (!st.OPERAZIONEnuova) {
        st.RISPOSTAutente = QString::number(MsgBox(s("SI VUOLE CAMBIARE L'IMPORTO DEL BUONO/CEDOLE LIBRO ? "),
                                                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
        if (st.RISPOSTAutente.toInt() == dialogs::vbNo) {
            // A change of class has already set the box to 0, so No has to fetch the stored amount
            // again. A missing row or a null amount shows 0.
            const db::Recordset t = db.openRecordset(
                s("SELECT TOTALEB FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
            TXTIMPBUO->setText(t.EOF_() || t[s("TOTALEB")].isNull() ? s("0") : posting::calcolo::testoImporto(t[s("TOTALEB")].cur()));
            return;
        }
        cambia = true;
    }
    // In a new operation an amount already entered is kept: just an empty box or exactly "0" is
    // filled in. After a Yes to the question the amount is replaced in any case.
    const bool vuoto = TXTIMPBUO->text().isEmpty() || TXTIMPBUO->text() == QLatin1String("0");
    if (TXTSCU->text().isEmpty() || txtcla->text().isEmpty() || (!vuoto && !cambia))
        return;
    const db::Recordset sc = scuola();
    if (sc.EOF_())
        return;
    const int classe = static_cast<int>(vb::Val(txtcla->text()));
    // The class becomes part of the column names, so it must be 1 to 5: class 3 reads buono3 and
    // CED3. With 7, or text without a leading number, the boxes stay as they are.
    if (classe < 1 || classe > 5)
        return;
    const QString buono = QStringLiteral("buono%1").arg(classe), cedole = QStringLiteral("CED%1").arg(classe);
    TXTIMPBUO->setText(sc[buono].isNull() ? s("0") : posting::calcolo::testoImporto(sc[buono].cur()));
    // Missing coupons show as 0, like a null voucher above.
    const QString n = sc[cedole].str().trimmed();
    txtnumced->setText(n.isEmpty() ? s("0") : n);
}

void frmVenprenot::collegaCampiTestata() {
    using T = forms::TastoCampo;
    TXTSCU->setMaxLength(50);
    txtcla->setMaxLength(1);
    txtsezione->setMaxLength(1);
    TXTIMPBUO->setMaxLength(8);
    txtnumbuo->setMaxLength(10);
    txtbuocon->setMaxLength(1);
    txtdatconsbuo->setMaxLength(10);
    // Two digits: a pupil may have ten coupons or more, and a count set by the window must not
    // be cut to its first digit.
    txtnumced->setMaxLength(2);
    txtcedcon->setMaxLength(2);
    txtdescedole->setMaxLength(30);
    // The coupons' value is the payment's, shown here: read only, out of the tab order.
    txtvalce->setReadOnly(true);
    txtvalce->setFocusPolicy(Qt::ClickFocus);

    // The school comes first: class and section belong to a school.
    auto serveScuola = [this] {
        // True tells the caller that the school is missing and that the focus is on its way back
        // there. The move waits for the timer because the callers run while a field is being
        // entered.
        if (TXTSCU->text().isEmpty()) {
            QTimer::singleShot(0, TXTSCU, [t = TXTSCU] { t->setFocus(); });
            return true;
        }
        return false;
    };
    // Of the function keys just F4 acts in the fields that use this. The others and Esc are
    // consumed, so they do not reach the window from here.
    auto f4 = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F4)
            ESEGUEtasto(4);
        return tastoF(e) || e->key() == Qt::Key_Escape;
    };
    // Typing with the caret at the start replaces the text.
    auto sovrascrive = [](QLineEdit* c, QKeyEvent* e) {
        // Class and section hold one character, so a full box would refuse the next one. With "2"
        // in the box and the caret before it, typing 3 clears the box first and leaves "3".
        // Selected text needs no help, as the line edit replaces it by itself.
        if (carattere(e) && c->cursorPosition() == 0 && c->isEnabled() && !c->isReadOnly() && !c->hasSelectedText())
            c->clear();
    };

    campoProprio(TXTSCU, [this] { tasto(2, s("F&2 Lista scuole"), true); },
                 [this] {
                     if (!TXTSCU->text().isEmpty())
                         CONTROLLAscuola();
                 },
                 [this](QKeyEvent* e) {
                     if (invio(e)) {
                         // Without a school there is no class or section to enter, so Enter skips
                         // both and goes to the voucher's amount.
                         if (TXTSCU->text().isEmpty()) {
                             TXTIMPBUO->setFocus();
                             return true;
                         }
                         // Checked before the move, because the next step depends on whether a
                         // school is left in the box.
                         CONTROLLAscuola();
                         if (!TXTSCU->text().isEmpty())
                             txtcla->setFocus();
                         return true;
                     }
                     if (e->key() == Qt::Key_F2)
                         ESEGUEtasto(2);
                     return tastoF(e) || e->key() == Qt::Key_Escape;
                 });

    campoProprio(txtcla, [serveScuola] { serveScuola(); }, [this] { DERIVAbuonocedole(); },
                 {T::evento(T::Ogni,
                            [this, f4](QKeyEvent* e) {
                                if (invio(e)) {
                                    txtsezione->setFocus();
                                    txtsezione->selectAll();
                                    return true;
                                }
                                return f4(e);
                            }),
                  util::filtroCifre(txtcla), T::evento(T::Ogni, [this, sovrascrive](QKeyEvent* e) {
                      // This step comes after the digit filter, so a key stopped there does not
                      // empty the box. False lets the digit itself be typed.
                      sovrascrive(txtcla, e);
                      return false;
                  })},
                 true);
    // Any change of the class, by hand or by the window, starts voucher and coupons afresh.
    connect(txtcla, &QLineEdit::textChanged, this, [this] {
        // The zeros also prepare DERIVAbuonocedole, which in a new operation fills the amount just
        // when it is empty or 0. Emptying the class by a click counts as a change too.
        TXTIMPBUO->setText(s("0"));
        txtnumced->setText(s("0"));
    });

    // The section keeps the window's keys: Enter moves on, the F-keys act.
    campi_->dichiara({txtsezione,
                      [this, serveScuola] {
                          // Declared directly and not through campoProprio, which would take the
                          // keys away from the window on entry. Without a school the flag is left
                          // alone, since the focus goes back at once.
                          if (serveScuola())
                              return;
                          st.TASTIdafinestra = true;
                      }});
    campi_->dichiara({.campo = txtsezione, .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [sovrascrive, this](QKeyEvent* e) {
                          sovrascrive(txtsezione, e);
                          return false;
                      })}});

    dichiaraTestata(); // the voucher's amount is a figure
    campoProprio(TXTIMPBUO, {}, [this] {
                     // The amount is never left empty: a cleared box goes back to 0.
                     if (TXTIMPBUO->text().isEmpty())
                         TXTIMPBUO->setText(s("0"));
                 },
                 {T::evento(T::Ogni,
                            [this, f4](QKeyEvent* e) {
                                if (invio(e)) {
                                    focusNextField(TXTIMPBUO);
                                    return true;
                                }
                                return f4(e);
                            }),
                  util::filtroCifre(TXTIMPBUO), util::battituraCifre(TXTIMPBUO)},
                 true);

    for (QLineEdit* c : {txtnumbuo, txtdatconsbuo, txtnumced, txtcedcon, txtdescedole}) {
        // The two coupon counts take digits only; the other three boxes hold free text.
        const bool numerico = c == txtnumced || c == txtcedcon;
        std::vector<T> tasti{T::evento(T::Ogni, [this, c, f4](QKeyEvent* e) {
            // Enter follows the tab order except after the coupons handed in, which lead to their
            // description, and after the description, which leads to txtfidelity1.
            if (invio(e)) {
                if (c == txtcedcon)
                    txtdescedole->setFocus();
                else if (c == txtdescedole)
                    txtfidelity1->setFocus();
                else
                    focusNextField(c);
                return true;
            }
            return f4(e);
        })};
        // Added after the general handler, so Enter, the F-keys and Esc are settled before the
        // filter looks at the key.
        if (numerico)
            tasti.push_back(util::filtroCifre(c));
        // Of these five boxes just txtcedcon is emptied by a click.
        campoProprio(c, {}, {}, std::move(tasti), c == txtcedcon);
    }

    // The voucher's handed-in flag and its date.
    campi_->dichiara({txtbuocon,
                      [this] { st.TASTIdafinestra = true; }});
    connect(txtbuocon, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Typing "s" sets "S", and that change calls this handler again, which then does the work
        // below. The return keeps the outer call from going on with the old small letter.
        if (t != t.toUpper()) {
            txtbuocon->setText(t.toUpper());
            return;
        }
        // "S" fills in the working date if no valid date is there, so a date already typed is
        // kept. "N" blanks the date, and any other text leaves it alone.
        if (t == QLatin1String("S") && !vb::parseDate(txtdatconsbuo->text()).isValid())
            txtdatconsbuo->setText(vb::dateText(ctx().DATAlavoro));
        else if (t == QLatin1String("N"))
            txtdatconsbuo->setText(kDataVuota);
    });
}

} // namespace velmo::bookings
