// The sales-document window's foot: section, number and date of the invoice, credit note or
// delivery note (proposed from the company's counters, confirmed by F4), the footer discount
// and the difference it leaves, the payment amount, and the numbers of the fiscal forms.
#include "sales/frmVendite.h"
#include "util/battitura_cifre.h"

#include "company/numeratori.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/sconto_piede.h"
#include "sales/campi_regole.h"

#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

namespace {
// A section as the step by one reads it: a text that is not a number counts 0.
QString sezioneSuccessiva(const QString& sezione) {
    const double n = vb::IsNumeric(sezione) ? vb::CDbl(sezione) : 0;
    return QString::number(static_cast<qint64>(n) + 1);
}
} // namespace

void frmVendite::collegaCampiPiede() {
    auto entra = [this](QLineEdit*) { campi_->tastiAllaFinestra(false); };
    auto seleziona = [](QLineEdit* c) { QTimer::singleShot(0, c, [c] { c->selectAll(); }); };
    // The caret at the start with nothing selected: the first character typed replaces the number.
    auto cursoreInizio = [](QLineEdit* c) {
        QTimer::singleShot(0, c, [c] {
            c->deselect();
            c->setCursorPosition(0);
        });
    };

    // Number, section and date: every key but Enter marks the document changed; F4 confirms while
    // the bar lights it (a number given greys it).
    auto numerazione = [this](QLineEdit* c, bool fattura) {
        tastiDelCampo(c, {T::ferma(T::Invio,
                                                   [this, c] {
                                                       if (c == txtPfatsez)
                                                           proponeNumeroFattura(false);
                                                       focusNextField(c);
                                                   }),
                          fAllaBarra(4), segnaVariato(), f4Se([this, fattura] {
                              const bool ddt = PRO_GRAMMAMMA == QLatin1String("VENDITE_B");
                              if (!fattura && ddt)
                                  CONFERMAnumeroddt();
                              else if (!fattura)
                                  tasti_->esegui(4); // no delivery note here: F4 as the bar shows it
                              else if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE"))
                                  tasti_->esegui(4); // a credit note takes its number from the credit-note series
                              else
                                  CONFERMAnumerofattura();
                          })});
    };
    for (QLineEdit* c : {txtPfatsez, txtPnumfat, txtPdatafat})
        numerazione(c, true);
    for (QLineEdit* c : {txtPddtsez, txtPnumddt, txtPdataddt})
        numerazione(c, false);

    campi_->dichiara({txtPfatsez, [this, entra] {
        // The company's sections as they stand now (the numerators may have changed them).
        caselle::dichiara(txtPfatsez, company::regolaSezione(false));
        if (ANAgrafica->currentIndex() != paginaCorrente_)
            return; // the page's change, as for the delivery note's section
        campi_->tastiAllaFinestra(false);
        // A saved number keeps its section and number.
        const bool salvata = sezioneFatturaSalvata();
        if (txtPfatsez->text().isEmpty())
            txtPfatsez->setText(QStringLiteral("0"));
        if (salvata)
            return;
        txtPfatsez_Click();
        entra(txtPfatsez);
    }});
    alClic_[txtPfatsez] = [this] { txtPfatsez_Click(); };
    campi_->dichiara({txtPddtsez, [this] {
        caselle::dichiara(txtPddtsez, company::regolaSezione(true));
        // Reached by the page's change (a click on its tab leaves the focus in the page's first
        // box) it is no box the person entered: nothing is proposed.
        if (ANAgrafica->currentIndex() != paginaCorrente_)
            return;
        campi_->tastiAllaFinestra(false);
        // Only a delivery note is numbered here: another document would show a number nothing stores.
        if (PRO_GRAMMAMMA != QLatin1String("VENDITE_B"))
            return;
        if (txtPddtsez->text().isEmpty())
            txtPddtsez->setText(QStringLiteral("0"));
        const QString salvata = valoreTestata(QStringLiteral("sezionalebolla"));
        if (!salvata.isEmpty() && txtPddtsez->text() == salvata && vb::IsDate(txtPdataddt->text()))
            return;
        proponeNumeroDdt();
    }});

    // Footer discount: recomputes the difference while typed.
    connect(txtPsco, &QLineEdit::textChanged, this, [this] {
        // Only what the user types, and what the rule makes of it (a refusal puts the discount
        // back wherever the keyboard is): showing a document writes the field too.
        if (!txtPsco->hasFocus() && !caselle::scriveLaRegola())
            return;
        st.OPERAZIONEvariata = true;
        if (!RStesta || RStesta->eof() || !vb::IsNumeric(txtPdiff->text()))
            return;
        // The discount as its rule takes it: a figure refused, or half typed, never shows in the
        // difference, and none (or 0) leaves the difference without a discount.
        const vb::Currency percentuale = caselle::presa(txtPsco).value_or(vb::Currency());
        const vb::Currency venduto = (*RStesta)[QStringLiteral("totalel")].cur();
        const vb::Currency differenza = vb::Currency::fromDouble(vb::IsNumeric(txtAdiff->text()) ? vb::CDbl(txtAdiff->text()) : 0);
        txtPdiff->setText(vb::Format(differenza - posting::SCONTOpiede(venduto, percentuale), QStringLiteral("0.00")));
    });
    // The payment's amount is a figure (the discount's rule is the document's, dichiaraDocumento).
    campi_->dichiara({TXTpIMP, {}, {}, caselle::Regola::importo().conSegno()});
    tastiDelCampo(txtPsco, tastiSpesa(txtPsco, true));
    connect(txtPdiff, &QLineEdit::textChanged, this,
            [this](const QString& t) { colore(txtPdiff, regole::coloreDifferenza(t)); });

    // Payment amount: F4 records it while it reads as a number.
    auto statoF4pagamento = [this] {
        // Only while a payment is being entered: the amount is also set by other steps.
        if (st.STATOpagamento != QLatin1String("PAGAMENTO"))
            return;
        if (vb::IsNumeric(TXTpIMP->text()))
            tasto(4, QStringLiteral("F&4 Salva pagamento"), true);
        else
            CMD(4)->setEnabled(false);
    };
    connect(TXTpIMP, &QLineEdit::textChanged, this, statoF4pagamento);
    campi_->dichiara({TXTpIMP, [this, seleziona, statoF4pagamento] {
        AGGIORNAsaldo();
        seleziona(TXTpIMP);
        statoF4pagamento();
        Bancomat->setEnabled(true);
    }});
    // Enter moves on; only F4 records.
    tastiDelCampo(TXTpIMP, {T::ferma(T::Invio,
                                                     [this] {
                                                         if (txtass->isEnabled())
                                                             txtass->setFocus();
                                                         else
                                                             txtdesope->setFocus();
                                                     }),
                            // F4 is the bar's: in a payment it records it while lit (the amount a
                            // number), outside one it ends the acquisitions or saves the page.
                            T::ferma(4, [this] { tasti_->esegui(4); }),
                            T::nulla(T::Funzione), util::tastoCifre(TXTpIMP)});

    // Fiscal forms: F4 saves the fiscal article once both numbers are numbers.
    auto statoF4fiscale = [this] {
        if (st.STATOfinestra != QLatin1String("FISCALE"))
            return; // the article's data fill these fields too, outside the panel
        CMD(4)->setEnabled(vb::IsNumeric(txtnumini->text()) && vb::IsNumeric(txtnumfin->text()));
    };
    for (QLineEdit* c : {txtprecod, txtnumini, txtnumfin})
        connect(c, &QLineEdit::textChanged, this, statoF4fiscale);
    campi_->dichiara({txtprecod, [entra, cursoreInizio, this] {
        entra(txtprecod);
        cursoreInizio(txtprecod);
    }});
    campi_->dichiara({txtnumini, [entra, cursoreInizio, statoF4fiscale, this] {
        entra(txtnumini);
        statoF4fiscale();
        cursoreInizio(txtnumini);
    }});
    campi_->dichiara({txtnumfin, [entra, cursoreInizio, statoF4fiscale, this] {
        entra(txtnumfin);
        if (txtnumfin->text().isEmpty()) {
            const QString ultimo = regole::ultimoNumeroFiscale(txtnumini->text(), txtnumfogli->text(), txtqua->text());
            if (!ultimo.isEmpty())
                txtnumfin->setText(ultimo);
        }
        statoF4fiscale();
        cursoreInizio(txtnumfin);
    }});
    const auto f4 = [this] { tasti_->esegui(4); };
    tastiDelCampo(txtprecod, {invioAvanti(txtprecod), T::ferma(4, f4), T::nulla(T::Funzione),
                              util::battituraCifre(txtprecod)});
    for (QLineEdit* c : {txtnumini, txtnumfin})
        tastiDelCampo(c, {invioAvanti(c), T::ferma(4, f4), T::nulla(T::Funzione),
                          T::nulla(Qt::Key_Control), util::tastoCifre(c)});
}

QString frmVendite::valoreTestata(const QString& campo) const {
    // Quote headers lack the numbering fields.
    return RStesta && !RStesta->eof() && RStesta->hasField(campo) ? (*RStesta)[campo].str() : QString();
}

void frmVendite::proponeNumeroFattura(bool avanza) {
    QString sezione = txtPfatsez->text();
    if (avanza)
        sezione = sezioneSuccessiva(sezione);
    try {
        if (PRO_GRAMMAMMA == QLatin1String("CL_NOTE")) {
            txtPfatsez->setText(company::VERIFICAnumerofat::PROPONEnumeronota(sezione, true));
            sezione = txtPfatsez->text();
            const QString proposto = company::VERIFICAnumerofat::PROPONEnumeronota(sezione, false);
            txtPnumfat->setText(proposto);
            st.CONTATOREnota = proposto.toLongLong() - 1;
        } else {
            txtPfatsez->setText(company::VERIFICAnumerofat::PROPONEnumerofattura(sezione, true));
            sezione = txtPfatsez->text();
            txtPnumfat->setText(company::VERIFICAnumerofat::PROPONEnumerofattura(sezione, false));
        }
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
    }
}

void frmVendite::proponeNumeroDdt() {
    try {
        QString sezione = sezioneSuccessiva(txtPddtsez->text().isEmpty() ? QStringLiteral("0") : txtPddtsez->text());
        const QString modo = sezione;
        sezione = company::VERIFICAnumeroddt(sezione, modo);
        txtPddtsez->setText(sezione);
        txtPnumddt->setText(company::VERIFICAnumeroddt(sezione, QStringLiteral("NO")));
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
    }
    // The program's working date, not the window's: F8 changes only the searches' date.
    if (!vb::IsDate(txtPdataddt->text()))
        txtPdataddt->setText(vb::Format(ctx().DATAlavoro, QStringLiteral("dd/mm/yy")));
    // Shown as a proposal: selected, the first key typed replaces it.
    if (txtPddtsez->hasFocus())
        txtPddtsez->selectAll();
}

void frmVendite::proponeNumeroDdtPerChiudere() {
    try {
        QString sezione = txtPddtsez->text().trimmed();
        QString numero = company::VERIFICAnumeroddt(sezione, QStringLiteral("NO"));
        if (numero.isEmpty()) {
            sezione = QStringLiteral("1");
            numero = company::VERIFICAnumeroddt(sezione, QStringLiteral("NO"));
        }
        txtPddtsez->setText(sezione);
        txtPnumddt->setText(numero);
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
    }
    if (!vb::IsDate(txtPdataddt->text()))
        txtPdataddt->setText(vb::Format(ctx().DATAlavoro, QStringLiteral("dd/mm/yy")));
}

void frmVendite::txtPfatsez_Click() {
    if (txtPfatsez->text().isEmpty())
        txtPfatsez->setText(QStringLiteral("0"));
    proponeNumeroFattura(true);
}

bool frmVendite::sezioneFatturaSalvata() const {
    const QString sezione = txtPfatsez->text().isEmpty() ? QStringLiteral("0") : txtPfatsez->text();
    const QString salvata = valoreTestata(QStringLiteral("sezionale"));
    return !salvata.isEmpty() && sezione == salvata && vb::IsDate(txtPdatafat->text());
}

} // namespace velmo::sales
