// The sample-copy window's entry fields: the field table (the colour of the field in focus, the
// checks on leaving a box, the variant boxes), the numeric boxes (the first key replaces the
// value, a point is a comma), the row total, F10 offered for an edited article field, the
// teacher's conditions copied with a click, and the connections of lists and buttons.
#include "samples/frmSaggi.h"
#include "counter/finestre_vendita.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "sales/campi_regole.h"
#include "util/module1.h"

#include <QEvent>
#include <QKeyEvent>

#include <memory>
#include <utility>

namespace velmo::samples {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Entering and leaving are the field table's (campi_); the window's own filter is for clicks.
bool frmSaggi::eventFilter(QObject* o, QEvent* e) {
    if (counter::clicProprio(alClic_, o, e))
        return true;
    return Form::eventFilter(o, e);
}

void frmSaggi::numerico(QLineEdit* c) {
    alClic_[c] = [c] {
        if (c->isEnabled() && !c->isReadOnly())
            c->clear();
    };
    c->installEventFilter(this);
    // Enter and the function keys are the window's (invio); every other key is the figure typing's.
    campi_->dichiara({.campo = c, .alTasto = {catena_->battitura(c)}, .soloTasti = true});
}

void frmSaggi::dichiaraCampi() {
    // Esc, F1..F11 and Enter act from every field ahead of its own keys: Enter as each field
    // says (invio), the function keys as the page's table, but the search keys in the second
    // variant box.
    campi_->primaLaFinestra(*tasti_, [this](QWidget* campo) { return invio(campo); });
    campi_->tastiAllaFinestra(true);
    campi_->dichiara({.campo = txtgen2, .tasti = [](int k) { return k != 1 && k != 2 && k != 3 && k != 7 && k != 8; }});
    // Entered: the whole text selected, then the field's own step; left: the field's own step.
    auto entra = [](QLineEdit* c, std::function<void()> poi = {}) {
        return [c, poi] {
            c->selectAll();
            if (poi)
                poi();
        };
    };
    auto esce = [](QLineEdit*, std::function<void()> poi = {}) { return poi ? poi : [] {}; };
    auto alCodice = [this] {
        if (txtcodart->text().isEmpty() && txtcodart->isEnabled() && !txtcodart->isReadOnly()) {
            txtcodart->setFocus();
            return true;
        }
        return false;
    };
    // The parcels box entered while the row waits for its code, passed on to the code box.
    const auto colliSaltati = std::make_shared<bool>(false);
    auto captionVariante = [this] {
        const QString& k = st.TIPOarticolo;
        if (k == QLatin1String("E"))
            tasto(10, s("F1&0 Help uscite"), CMD(10)->isEnabled());
        else if (k == QLatin1String("A"))
            tasto(10, s("F1&0 Taglie/Colori"), CMD(10)->isEnabled());
        else if (k == QLatin1String("V"))
            tasto(10, s("F1&0 Varianti"), CMD(10)->isEnabled());
        else if (k == QLatin1String("L"))
            tasto(10, s("F1&0 Lotti"), CMD(10)->isEnabled());
    };
    // The article fields F10 can write back into the article wait for its code (but in a note).
    auto identificativo = [this, entra, esce, alCodice](QLineEdit* c) {
        return forms::Campo{c, entra(c, [this, alCodice] {
                                if (st.MODOcorpo != QLatin1String("NOTE") && alCodice())
                                    return;
                                tasto(10, s("F1&0"), CMD(10)->isEnabled());
                                st.CAMPOATTUALE.clear();
                            }),
                            esce(c)};
    };
    std::vector<forms::Campo> campi{
        {TXTTESTricerca, entra(TXTTESTricerca), esce(TXTTESTricerca)},
        {txtcodart,
         entra(txtcodart,
               [this] { st.MODOcorpo = st.MODOcorpo == QLatin1String("NOTE") ? st.MODOcorpo : s("INPUTLIBERO"); }),
         esce(txtcodart)},
        identificativo(txtbar),
        identificativo(Txtcodcas),
        identificativo(txtcodint),
        identificativo(Txtdes),
        // Variant and batch codes.
        {txtgen1, entra(txtgen1,
                        [this, captionVariante] {
                            if (txtqua->text().isEmpty())
                                txtqua->setText(s("1"));
                            st.CAMPOATTUALE.clear();
                            txtgen1->setText(txtgen1->text().trimmed());
                            CMD(10)->setEnabled(true);
                            captionVariante();
                            MOSTRAdatiarticolo(true);
                        }),
         esce(txtgen1,
              [this] {
                  // A short size is stored right-aligned in five characters; a batch code stays
                  // as typed.
                  if (st.TIPOarticolo != QLatin1String("L") && txtgen1->text().size() < 5)
                      txtgen1->setText(sales::regole::varianteRiempita(txtgen1->text()));
                  MOSTRAdatiarticolo(false);
              })},
        {txtgen2, entra(txtgen2,
                        [this] {
                            st.CAMPOATTUALE.clear();
                            if (txtgen1->text().isEmpty() && txtgen1->isVisible()) {
                                txtgen1->setFocus();
                                return;
                            }
                            txtgen2->setText(txtgen2->text().trimmed());
                            MOSTRAdatiarticolo(true);
                        }),
         esce(txtgen2, [this] { MOSTRAdatiarticolo(false); })},
        // The numeric boxes.
        {txtpre, entra(txtpre,
                       [this, alCodice] {
                           if (alCodice())
                               return;
                           tasto(10, s("F1&0"), CMD(10)->isEnabled());
                           st.CAMPOATTUALE.clear();
                           MOSTRAdatiarticolo(true);
                       }),
         esce(txtpre,
              [this, captionVariante] {
                  if (txtqua->text().isEmpty())
                      txtqua->setText(s("1"));
                  if (txtpre->text().isEmpty())
                      txtpre->setText(s("0"));
                  CALCOLAtotaleriga();
                  captionVariante();
                  MOSTRAdatiarticolo(false);
              })},
        {txtqua, entra(txtqua,
                       [this] {
                           st.CAMPOATTUALE.clear();
                           tasto(10, s("F1&0 Articoli compatibili"), CMD(10)->isEnabled());
                           MOSTRAdatiarticolo(true);
                       }),
         esce(txtqua,
              [this] {
                  if (txtqua->text().isEmpty())
                      txtqua->setText(s("0"));
                  if (!vb::IsNumeric(txtqua->text()) || posting::numero(txtqua->text()) < vb::Currency()) {
                      MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
                      txtqua->setFocus();
                      return;
                  }
                  CALCOLAtotaleriga();
                  MOSTRAdatiarticolo(false);
              })},
        {TXTQUACOLLI, entra(TXTQUACOLLI,
                            [this, alCodice, colliSaltati] {
                                // Set first: the code box taking the focus leaves this box at once.
                                *colliSaltati = true;
                                if (alCodice())
                                    return;
                                *colliSaltati = false;
                                st.CAMPOATTUALE.clear();
                                MOSTRAdatiarticolo(true);
                            }),
         esce(TXTQUACOLLI,
              [this, colliSaltati] {
                  // Passed on to the code box as it was entered, the box was never filled in:
                  // its emptiness zeroes no quantity typed.
                  if (std::exchange(*colliSaltati, false))
                      return;
                  if (TXTQUACOLLI->text().isEmpty()) {
                      util::riga::colliLasciatiVuoti(TXTQUACOLLI, txtqua);
                      TXTQUACOLLI->setText(s("0"));
                  } else if (!vb::IsNumeric(TXTQUACOLLI->text())) {
                      TXTQUACOLLI->setText(s("0"));
                  }
                  if (txtpre->text().isEmpty())
                      txtpre->setText(s("0"));
                  if (posting::numero(TXTQUACOLLI->text()) < vb::Currency()) {
                      MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
                      TXTQUACOLLI->setFocus();
                      return;
                  }
                  MOSTRAdatiarticolo(false);
              })},
    };
    for (QLineEdit* c : {txtgen3, TXTDATACONS, txtdatsca, txttimov})
        campi.push_back({c, entra(c), esce(c)});
    for (QLineEdit* c : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        campi.push_back({c, entra(c,
                                  [this, c] {
                                      if (c == TXTSCO1)
                                          st.CAMPOATTUALE.clear();
                                      MOSTRAdatiarticolo(true);
                                  }),
                         esce(c, [this] {
                             CALCOLAtotaleriga();
                             MOSTRAdatiarticolo(false);
                         })});
    // The teacher and school lists: Invia only with something chosen.
    for (QComboBox* l : {LISTAinseg, listascuole})
        campi.push_back({l, [this, l] { CMDIVIO->setEnabled(!l->currentText().isEmpty()); }, [] {}});
    for (const forms::Campo& c : campi)
        campi_->dichiara(c);
}

void frmSaggi::collegaCampi() {
    // The dates: read exactly or refused with a message; a lot's expiry any year.
    caselle::dichiara(TXTDATACONS, caselle::Regola::data());
    caselle::dichiara(txtdatsca, caselle::Regola::data().senzaAnnoDiLavoro());
    caselle::dichiara(TXTPESOART, caselle::Regola::peso());
    // The article fields F10 can write back into the article.
    struct Offerta {
        QLineEdit* c;
        const char* parola;
        const char* caption;
        bool senzaArticolo;
    };
    for (const Offerta& f : {Offerta{txtbar, "BARCODE", "F1&0 Aggiorna barcode", false},
                             Offerta{Txtcodcas, "CODCASA", "F1&0 Aggiorna codicecasa", false},
                             Offerta{txtcodint, "ALTROCOD", "F1&0 Aggiorna altro codice", true},
                             Offerta{Txtdes, "DESCRIZ", "F1&0 Aggiorna descrizione", false}})
        connect(f.c, &QLineEdit::textEdited, this, [this, f] {
            if ((f.senzaArticolo || st.ARTICOLOcaricato) && ANAart->isEnabled() && !txtcodart->text().isEmpty() &&
                st.MODOcorpo == QLatin1String("INPUTLIBERO")) {
                tasto(10, s(f.caption), true);
                st.CAMPOATTUALE = s(f.parola);
            }
        });
    // Variant and batch codes.
    connect(txtgen1, &QLineEdit::textEdited, this, [this] {
        st.CAMPOATTUALE.clear();
        if (st.ARTICOLOcaricato && ANAart->isEnabled() && txtgen1->text().size() == st.LUNGHEZZAvariante &&
            !txtgen1->text().trimmed().isEmpty()) {
            LEGGEvariante();
            if (txtgen2->isVisible() && txtgen2->isEnabled())
                txtgen2->setFocus();
        }
    });
    connect(txtgen2, &QLineEdit::textEdited, this, [this] {
        if (ANAart->isEnabled() && txtgen2->text().size() == 5 && txtgen1->text() != QLatin1String("     ")) {
            LEGGEvariante();
            st.CAMPOATTUALE.clear();
            txtqua->setFocus();
        }
    });

    // The row total follows what is typed, as the figures' rules take it.
    auto calcolabile = [this] {
        return ANAart->isEnabled() && vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text()) &&
               !txtcodart->text().isEmpty();
    };
    auto totaleCalcolabile = [this] {
        return ANAart->isEnabled() && counter::rigaCalcolabile(txtqua, txtpre) && !txtcodart->text().isEmpty();
    };
    // The row's figure boxes, one chain: Enter from the quantity to the parcels (the window's order),
    // the price, the discounts and on; parcels of pieces give the quantity not typed yet; the
    // quantity moves on to the price once its decimals are typed.
    catena_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { focusNextField(w); });
    const util::CaselleRiga<posting::RigaBanco> riga = caselleRiga();
    catena_->riga(riga, [this] { return Txtum->text(); }, calcolabile).regole();
    for (const util::CasellaRiga<posting::RigaBanco>& b : riga)
        numerico(b.casella);
    connect(txtpre, &QLineEdit::textEdited, this, [this, calcolabile, totaleCalcolabile] {
        if (!totaleCalcolabile())
            return;
        CALCOLAtotaleriga();
        if (!calcolabile())
            return;
        tasto(10, s("F1&0 Aggiorna prezzo"), true);
        st.CAMPOATTUALE = s("PREZZO");
    });
    connect(txtqua, &QLineEdit::textEdited, this, [this, totaleCalcolabile] {
        if (!totaleCalcolabile())
            return;
        CALCOLAtotaleriga();
    });
    for (QLineEdit* c : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        connect(c, &QLineEdit::textEdited, this, [this, totaleCalcolabile] {
            if (totaleCalcolabile())
                CALCOLAtotaleriga();
        });

    // The teacher's conditions.
    for (QLineEdit* c : {TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4}) {
        alClic_[c] = [this] { APPLICAprezzocliente(); };
        c->installEventFilter(this);
    }
    alClic_[Txtultpre] = [this] {
        txtpre->setText(Txtultpre->text());
        txtqua->setFocus();
    };
    Txtultpre->installEventFilter(this);
    for (QLineEdit* c : {txtdatcli, txtultqua, txttotreso}) {
        alClic_[c] = [this] { txtqua->setFocus(); };
        c->installEventFilter(this);
    }

    // Lists and buttons.
    for (QComboBox* l : {LISTAinseg, listascuole})
        connect(l, QOverload<int>::of(&QComboBox::activated), this, [this] { CMDIVIO->setEnabled(true); });
    connect(CMDIVIO, &QPushButton::clicked, this, [this] { CMDIVIO_Click(); });
    connect(LIStino, QOverload<int>::of(&QComboBox::activated), this, [this] { LIStino_Click(); });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { COrpo_ItemClick(r); });
    // The rows list by keyboard. The entry boxes send an empty row back to the code box, so Tab
    // from an empty code box goes to the list; the arrows move along it, Enter (see invio) or
    // the space bar selects the row for Modifica and Storna as a click does, Shift+Tab goes back.
    using T = forms::TastoCampo;
    campi_->dichiara({.campo = txtcodart,
                      .alTasto = {T::evento(Qt::Key_Tab, [this](QKeyEvent* e) {
                          if ((e->modifiers() & ~Qt::KeypadModifier) || !txtcodart->text().isEmpty() ||
                              COrpo->rowCount() == 0 || !COrpo->isVisibleTo(this) || !COrpo->isEnabled())
                              return false;
                          COrpo->setFocus(Qt::TabFocusReason);
                          if (COrpo->currentRow() < 0)
                              for (int c = 0; c < COrpo->columnCount(); ++c)
                                  if (!COrpo->isColumnHidden(c)) {
                                      COrpo->setCurrentCell(0, c);
                                      break;
                                  }
                          return true;
                      })},
                      .soloTasti = true});
    const auto indietro = [this] { txtcodart->setFocus(Qt::BacktabFocusReason); };
    campi_->dichiara({.campo = COrpo,
                      .alTasto = {T::ferma(Qt::Key_Space,
                                           [this] {
                                               if (COrpo->currentRow() >= 0)
                                                   COrpo_ItemClick(COrpo->currentRow());
                                           }),
                                  T::ferma(Qt::Key_Backtab, indietro), T::evento(Qt::Key_Tab, [indietro](QKeyEvent* e) {
                                      if (!(e->modifiers() & Qt::ShiftModifier))
                                          return false;
                                      indietro();
                                      return true;
                                  })},
                      .soloTasti = true});
    QPushButton* navigazione[] = {TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3};
    for (int i = 0; i < 4; ++i)
        connect(navigazione[i], &QPushButton::clicked, this, [this, i] { TECMDSPORTA_Click(i); });
    connect(Txtdes, &QLineEdit::textChanged, this, [this] { tastoAltreNote(); });
    connect(ANAgrafica, &QTabWidget::currentChanged, this, [this](int) {
        const int prima = tabCorrente_;
        tabCorrente_ = ANAgrafica->currentIndex();
        ANAgrafica_Click(prima);
        tabCorrente_ = ANAgrafica->currentIndex();
    });
}

} // namespace velmo::samples
