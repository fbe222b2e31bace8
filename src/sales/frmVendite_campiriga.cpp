// The sales-document window's row fields once an article is in the row: the variant codes,
// quantity, parcels, price and the four discounts, and the customer's last price. They keep
// their own keys (the window leaves Enter and F1..F11 to them), refuse what is not a number,
// complete variant codes, never take a scanned barcode for a quantity or a price, and have the
// row amount recomputed as the user types.
#include "sales/frmVendite.h"
#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QApplication>
#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

void frmVendite::collegaCampiRiga() {
    // The caption of F10 by the article's type: what F10 helps with in the variant codes.
    auto captionF10 = [this] {
        static const QHash<QString, QString> caption{
            {QStringLiteral("E"), QStringLiteral("F1&0 Help uscite")},
            {QStringLiteral("A"), QStringLiteral("F1&0 Taglie/Colori")},
            {QStringLiteral("V"), QStringLiteral("F1&0 Varianti")},
            {QStringLiteral("L"), QStringLiteral("F1&0 Lotti")},
        };
        if (caption.contains(st.TIPOarticolo))
            tasto(10, caption.value(st.TIPOarticolo), CMD(10)->isEnabled());
    };
    auto entra = [this](QLineEdit*) { campi_->tastiAllaFinestra(false); };
    // No article yet: the row starts from its code.
    auto senzaArticolo = [this](bool ancheBloccato) {
        if (txtcodart->text().isEmpty() && txtcodart->isEnabled() && (!ancheBloccato || !txtcodart->isReadOnly())) {
            txtcodart->setFocus();
            return true;
        }
        return false;
    };
    // The total follows what the figures' rules take, also of a box emptied or refused.
    auto rigaCalcolabile = [this] {
        return ANAart->isEnabled() && campo::figureDellaRiga(txtqua, txtpre) && !txtcodart->text().isEmpty();
    };
    // A click empties a field that can be changed: a new value, not an edit of the old one.
    auto svuotaAlClic = [this](QLineEdit* c) {
        alClic_[c] = [c] {
            if (c->isEnabled() && !c->isReadOnly())
                c->clear();
        };
    };
    // The row's figure boxes, one chain: Enter from the quantity to the parcels (the window's tab
    // order), then the price, the discounts and on to the next field; parcels of pieces give the
    // quantity not typed yet; the quantity moves on to the price once its decimals are typed.
    catena_ = std::make_unique<util::CatenaRiga>([this](QWidget* w) { focusNextField(w); });
    catena_->riga(caselleRiga(), [this] { return TXTUM->text().trimmed(); }, [this] {
        return ANAart->isEnabled() && vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text()) &&
               !txtcodart->text().isEmpty();
    });
    // The keys of a figure box of the row: what it does first, Enter along the chain, F1..F11 to
    // the window's actions, any other key through the figure typing.
    auto tastiNumerici = [this](QLineEdit* c, std::function<bool()> prima) {
        std::vector<forms::TastoCampo> tasti;
        if (prima)
            tasti.push_back(util::riga::primaDelTasto(c, std::move(prima)));
        tasti.insert(tasti.end(), {catena_->invio(c), fAllaBarra(), catena_->battitura(c)});
        tastiDelCampo(c, std::move(tasti));
    };

    // --- variant codes ---------------------------------------------------------------------------
    connect(txtgen1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!st.RIGAattiva || !ANAart->isEnabled())
            return;
        st.CAMPOaggiorna.clear();
        if (t.size() != st.LUNGHEZZAvariante || t.trimmed().isEmpty())
            return;
        VISUALIZZAgiacenzavariante();
        st.CAMPOaggiorna.clear();
        if (!txtgen2->isHidden() && txtgen2->isEnabled())
            txtgen2->setFocus();
        else
            txtpre->setFocus();
    });
    campi_->dichiara({txtgen1, [this, entra, captionF10] {
        if (txtqua->text().isEmpty())
            txtqua->setText(QStringLiteral("1"));
        st.CAMPOaggiorna.clear();
        entra(txtgen1);
        // Shown without the blanks it is stored with.
        txtgen1->setText(txtgen1->text().trimmed());
        // F10 is lit where it acts: the search with no article, the help or the compatible
        // articles of a new row's article.
        CMD(10)->setEnabled(!st.RIGAattiva || (rigaLibera() && agisceF10()));
        captionF10();
        POSIZIONApannelloarticolo(true);
    }});
    tastiDelCampo(txtgen1, {T::ferma(T::Invio,
                                                     [this] {
                                                         VISUALIZZAgiacenzavariante();
                                                         if (txtgen2->isEnabled() && !txtgen2->isHidden()) {
                                                             txtgen2->setFocus();
                                                         } else {
                                                             st.CAMPOaggiorna.clear();
                                                             if (st.TIPOarticolo == QLatin1String("L"))
                                                                 txtqua->setFocus();
                                                         }
                                                     }),
                            fAllaBarra()});
    campi_->dichiara({txtgen1, {}, [this] {
        txtgen1->setText(regole::varianteRiempita(txtgen1->text()));
        POSIZIONApannelloarticolo(false);
    }});
    connect(txtgen2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!ANAart->isEnabled())
            return;
        if (t.size() != 5 || txtgen1->text() == QLatin1String("     "))
            return;
        VISUALIZZAgiacenzavariante();
        st.CAMPOaggiorna.clear();
        txtqua->setFocus();
    });
    campi_->dichiara({txtgen2, [this] {
        st.CAMPOaggiorna.clear();
        if (txtgen1->text().isEmpty() && !txtgen1->isHidden()) {
            txtgen1->setFocus();
            return;
        }
        txtgen2->setText(txtgen2->text().trimmed());
        POSIZIONApannelloarticolo(true);
        spegneNelCampo({1, 2, 3, 7, 8});
    }});
    // Its function keys act as their buttons show; F1, F2, F3, F7, F8 do nothing here (grey).
    tastiDelCampo(txtgen2, {T::ferma(T::Invio,
                                                     [this] {
                                                         if (!txtgen2->text().isEmpty())
                                                             VISUALIZZAgiacenzavariante();
                                                         st.CAMPOaggiorna.clear();
                                                         txtpre->setFocus();
                                                     }),
                            T::ferma(4, [this] { tasti_->esegui(4); }),
                            T::ferma(5, [this] { tasti_->esegui(5); }),
                            T::ferma(6, [this] { tasti_->esegui(6); }),
                            T::ferma(9, [this] { tasti_->esegui(9); }),
                            T::ferma(10, [this] { tasti_->esegui(10); }),
                            T::ferma(11, [this] { tasti_->esegui(11); }),
                            T::nulla(T::Funzione)});
    campi_->dichiara({txtgen2, {}, [this] {
        riaccendeDalCampo();
        POSIZIONApannelloarticolo(false);
    }});
    campi_->dichiara({.campo = txtgen3, .allaFinestra = false});

    // --- quantity ----------------------------------------------------------------------------------
    connect(txtqua, &QLineEdit::textChanged, this, [this, rigaCalcolabile] {
        if (!rigaCalcolabile())
            return;
        CALCOLAtotaleriga();
    });
    svuotaAlClic(txtqua);
    campi_->dichiara({txtqua, [this, entra] {
        POSIZIONApannelloarticolo(true);
        st.CAMPOaggiorna.clear();
        tasto(10, QStringLiteral("F1&0 Articoli compatibili"), CMD(10)->isEnabled() && agisceF10());
        entra(txtqua);
    }});
    tastiNumerici(txtqua, [senzaArticolo] { return senzaArticolo(false); });
    campi_->dichiara({txtqua, {}, [this] {
        if (txtqua->text().isEmpty())
            txtqua->setText(QStringLiteral("0"));
        if (!vb::IsNumeric(txtqua->text())) {
            MsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOKOnly);
            QApplication::processEvents();
            QTimer::singleShot(0, txtqua, [c = txtqua] { c->setFocus(); });
            return;
        }
        CALCOLAtotaleriga();
        POSIZIONApannelloarticolo(false);
    }});

    // --- price ---------------------------------------------------------------------------------------
    connect(txtpre, &QLineEdit::textChanged, this, [this, rigaCalcolabile] {
        // A price that is no figure is written to no article: F10 waits grey, its caption kept.
        if (st.CAMPOaggiorna == QLatin1String("PREZZO"))
            CMD(10)->setEnabled(vb::IsNumeric(txtpre->text()));
        if (!rigaCalcolabile())
            return;
        CALCOLAtotaleriga();
        // A price typed by the user may be written back to the article with F10.
        if (txtpre->hasFocus() && vb::IsNumeric(txtpre->text()) && vb::IsNumeric(txtqua->text())) {
            st.CAMPOaggiorna = QStringLiteral("PREZZO");
            tasto(10, QStringLiteral("F1&0 Aggiorna prezzo"), true);
        }
    });
    svuotaAlClic(txtpre);
    campi_->dichiara({txtpre, [this, entra, senzaArticolo] {
        senzaArticolo(true);
        tasto(10, QStringLiteral("F1&0"), CMD(10)->isEnabled());
        st.CAMPOaggiorna.clear();
        entra(txtpre);
        POSIZIONApannelloarticolo(true);
    }});
    tastiNumerici(txtpre, [senzaArticolo] { senzaArticolo(false); return false; });
    campi_->dichiara({txtpre, {}, [this, captionF10] {
        if (txtqua->text().isEmpty())
            txtqua->setText(QStringLiteral("1"));
        if (txtpre->text().isEmpty())
            txtpre->setText(QStringLiteral("0"));
        CALCOLAtotaleriga();
        captionF10();
        POSIZIONApannelloarticolo(false);
    }});

    // --- discounts -----------------------------------------------------------------------------------
    const std::array<QLineEdit*, 4> sconti{TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* c = sconti[i];
        connect(c, &QLineEdit::textChanged, this, [this, rigaCalcolabile] {
            if (rigaCalcolabile())
                CALCOLAtotaleriga();
        });
        svuotaAlClic(c);
        campi_->dichiara({c, [this, c, i, entra] {
            entra(c);
            POSIZIONApannelloarticolo(true);
            if (i == 0)
                st.CAMPOaggiorna.clear();
        }});
        tastiNumerici(c, nullptr);
        campi_->dichiara({c, {}, [this, c] {
            CALCOLAtotaleriga();
            POSIZIONApannelloarticolo(false);
        }});
    }

    // --- parcels -------------------------------------------------------------------------------------
    svuotaAlClic(TXTQUACOLLI);
    campi_->dichiara({TXTQUACOLLI, [this, entra] {
        st.CAMPOaggiorna.clear();
        entra(TXTQUACOLLI);
        POSIZIONApannelloarticolo(true);
    }});
    tastiNumerici(TXTQUACOLLI, [senzaArticolo] { senzaArticolo(false); return false; });
    campi_->dichiara({TXTQUACOLLI, {}, [this] {
        util::riga::colliLasciatiVuoti(TXTQUACOLLI, txtqua);
        if (txtpre->text().isEmpty())
            txtpre->setText(QStringLiteral("0"));
        if (TXTQUACOLLI->text().isEmpty())
            TXTQUACOLLI->setText(QStringLiteral("0"));
        if (!colliAccettati()) {
            MsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOKOnly);
            QApplication::processEvents();
            QTimer::singleShot(0, TXTQUACOLLI, [c = TXTQUACOLLI] { c->setFocus(); });
            return;
        }
        POSIZIONApannelloarticolo(false);
    }});

    // --- the customer's last price: a click applies price and discounts ---------------------------
    for (QLineEdit* c : {TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4})
        alClic_[c] = [this] { APPLICAprezzocliente(); };
    alClic_[Txtultpre] = [this] {
        txtpre->setText(Txtultpre->text());
        txtqua->setFocus();
    };
    for (QLineEdit* c : {txttotreso, txtultqua})
        alClic_[c] = [this] { txtqua->setFocus(); };
    campi_->dichiara({txttotven, [this] { txtqua->setFocus(); }});

    // The row's rules after the window's own reactions to its boxes' texts: those come first.
    catena_->regole();
}

bool frmVendite::colliAccettati() const {
    const QString t = TXTQUACOLLI->text();
    return t.isEmpty() || (vb::IsNumeric(t) && vb::CDbl(t) >= 0);
}

} // namespace velmo::sales
