// The payments page's entry fields: the payment kind, its description and amount, "Chiudi
// operazione", the difference boxes (their colour, a click takes the difference over) and the
// delivered book coupons, saved into the header with F5. A balance in the customer's favour is
// never proposed as money to collect.
#include "bookings/frmVenprenot.h"
#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "posting/differenza_documento.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace velmo::bookings {

using vb::Currency;
using namespace sales::campo;
namespace regole = sales::regole;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }

const QString kPrompt = QStringLiteral("DIGITARE LA DESCRIZIONE");

Currency numero(const QString& t) {
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? c : Currency();
}


// The two capital letters of a " --(XX)" suffix; "" without one.
QString codice(const QString& testo) {
    if (!testo.contains(s(" --(")))
        return {};
    QString t = testo;
    return util::ESTRAEcodicelista(t, false).toUpper();
}
} // namespace

QString frmVenprenot::importoDaProporre(const QString& differenza) const {
    const Currency d = numero(differenza);
    if (d > Currency())
        return posting::calcolo::testoImporto(d);
    // What the shop owes the customer is given back (a credit side), never collected.
    if (d < Currency() && SEZione->currentText() == QLatin1String("Avere"))
        return posting::calcolo::testoImporto(Currency() - d);
    return s("0");
}

void frmVenprenot::chkchiudi_Click() {
    if (TXTpIMP->text().isEmpty())
        TXTpIMP->setText(s("0"));
    if (chkchiudi->isChecked()) {
        TXTpIMP->setText(importoDaProporre(TXTDIF->text()));
        tasto(4, CMD(4)->text(), true);
        CMD(4)->setFocus();
    } else if (numero(TXTpIMP->text()) == numero(txtPdiff->text())) {
        TXTpIMP->setText(s("0"));
        if (TXTpIMP->isEnabled())
            TXTpIMP->setFocus();
    }
}

void frmVenprenot::TXTpIMP_GotFocus() {
    st.TASTIdafinestra = false;
    QString cod = codice(txtdesope->text());
    const QString codLista = codice(LISTApag->currentText());
    if (cod.isEmpty()) {
        if (codLista.isEmpty()) {
            TXTpIMP->setReadOnly(false);
            txtdesope->setReadOnly(false);
            TXTpIMP->selectAll();
            return;
        }
        cod = codLista;
    } else {
        const db::Recordset t = ctx().DBazienda->openRecordset(
            s("SELECT ACCONPREN, TOTALEP FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
        const bool cauzione = !t.EOF_() && !t[s("ACCONPREN")].isNull() && t[s("ACCONPREN")].cur() > Currency();
        auto rifiuta = [this](const char* messaggio) {
            MsgBox(QString::fromUtf8(messaggio), dialogs::vbOKOnly);
            TXTpIMP->setReadOnly(true);
            TXTpIMP->clear();
        };
        auto minore = [](Currency a, Currency b) { return a < b ? a : b; };
        if (cod == QLatin1String("RA") || cod == QLatin1String("CO") || cod == QLatin1String("CV") ||
            cod == QLatin1String("BA")) {
            SEZione->setCurrentText(s("Dare"));
            if (cod == QLatin1String("BA"))
                TXTpIMP->clear();
        } else if (cod == QLatin1String("RC") || cod == QLatin1String("BU") || cod == QLatin1String("BR")) {
            SEZione->setCurrentText(s("Avere"));
            if (cod != QLatin1String("RC"))
                TXTpIMP->clear();
        } else if (cod == QLatin1String("CT") || cod == QLatin1String("CU")) {
            if (!cauzione) {
                rifiuta(cod == QLatin1String("CT") ? "Attenzione: Nessuna cauzione versata o cauzione già conteggiata."
                                                   : "Attenzione: nessuna cauzione versata o cauzione già conteggiata.");
                return;
            }
            SEZione->setCurrentText(s("Avere"));
            TXTpIMP->setText(posting::calcolo::testoImporto(minore(numero(TXTDIF->text()), numero(txtPcau->text()))));
            return;
        } else if (cod == QLatin1String("CA")) {
            SEZione->setCurrentText(s("Avere"));
            if (!cauzione) {
                rifiuta("Attenzione: nessuna cauzione versata o cauzione già conteggiata.");
                return;
            }
            if (t[s("TOTALEP")].cur() <= Currency())
                MsgBox(s("Attenzione: STORNO TOTALE IMPORTO DA CAUZIONE AD IMPORTO PAGATO (nessuna prenotazione in corso)."),
                       dialogs::vbOKOnly);
            TXTpIMP->setText(
                posting::calcolo::testoImporto(minore(numero(TXTDIF->text()), numero(txtPcau->text()) - numero(txtvalp->text()))));
            return;
        }
    }
    if (codLista == QLatin1String("LI") && txtdesope->text().toUpper() == kPrompt)
        PREPARApagamento();
    // A free entry gets its amount only once it has a description.
    if (txtdesope->text().toUpper() == kPrompt) {
        txtdesope->setFocus();
        return;
    }
    const bool libera = codLista == QLatin1String("LI");
    SEZione->setEnabled(libera);
    txtdesope->setReadOnly(!libera);
    TXTpIMP->selectAll();
}

void frmVenprenot::collegaCampiPiede() {
    using T = forms::TastoCampo;
    // Marked numeric before the field table follows them: a box left runs its reaction first, then
    // ends its run of digits.
    campi_->dichiara({TXTpIMP, {}, {}, caselle::Regola::importo().conSegno()});
    campi_->dichiara({txtPnumced, {}, {}, caselle::Regola::numero()});
    campi_->dichiara({txtPvalced, {}, {}, caselle::Regola::importo()});
    // Each shows a figure the payment proposes (the window's 0 at least): entered by Tab or
    // Enter it is selected, so the digits typed replace it (a click is the boxes' own rule).
    for (QLineEdit* e : {TXTpIMP, txtPnumced, txtPvalced})
        util::proponeEntrando(e);
    connect(LISTApag, qOverload<int>(&QComboBox::activated), this, [this] {
        TXTpIMP->clear();
        txtdesope->setText(LISTApag->currentText().trimmed());
        PREPARApagamento();
    });

    campi_->dichiara({txtdesope,
                      [this] { st.TASTIdafinestra = true; },
                      [this] {
                          // Every kind but a free entry is prepared anew from its description.
                          if (codice(LISTApag->currentText()) != QLatin1String("LI") && st.OPERAZIONEcaricata)
                              PREPARApagamento();
                      }});
    // The prompt goes at the first character typed over it.
    campi_->dichiara({.campo = txtdesope, .alTasto = {T::poi(T::Carattere, [this] {
                          if (txtdesope->cursorPosition() == 0 && txtdesope->text().toUpper() == kPrompt)
                              txtdesope->clear();
                      })}});

    // The amount: F4 only for a number.
    connect(TXTpIMP, &QLineEdit::textChanged, this, [this](const QString& t) {
        tasto(4, s("F&4 Salva operazione"), vb::IsNumeric(t));
    });
    campi_->dichiara({TXTpIMP, [this] { TXTpIMP_GotFocus(); }});
    alClic_[TXTpIMP] = [this] {
        TXTpIMP->clear();
        chkchiudi->setChecked(false);
        chkchiudi_Click();
    };
    TXTpIMP->installEventFilter(this);
    tastiPropri_.insert(TXTpIMP);
    // The amount: C closes the payment, F4 saves it, Enter and the other keys of the window do
    // nothing; it takes figures only.
    campi_->dichiara({.campo = TXTpIMP,
                      .alTasto = {T::nulla(0), T::nulla(Qt::Key_Control), T::nulla(Qt::Key_ScrollLock),
                                  T::ferma(Qt::Key_C,
                                           [this] {
                                               chkchiudi->setChecked(true);
                                               chkchiudi_Click();
                                           }),
                                  T::ferma(4, [this] { ESEGUEtasto(4); }), T::nulla(T::Invio), T::nulla(T::Funzione),
                                  util::tastoCifre(TXTpIMP)}});
    connect(chkchiudi, &QCheckBox::clicked, this, [this] { chkchiudi_Click(); });

    for (QLineEdit* c : {txtass, txtdatapag, txtdataass}) {
        campi_->dichiara({c,
                          [this, c] {
                              if (c != txtdataass)
                                  st.TASTIdafinestra = true;
                              if (c != txtass)
                                  c->selectAll();
                          }});
    }

    // The differences: red while something is owed; a click takes the difference over.
    for (QLineEdit* c : {TXTDIF, txtPdiff})
        connect(c, &QLineEdit::textChanged, this, [this, c](const QString& t) { colore(c, regole::coloreDifferenza(t)); });
    alClic_[txtPdiff] = [this] {
        const QString differenza = importoDaProporre(txtPdiff->text());
        // An amount typed gives way to the difference with a word.
        const QString digitato = TXTpIMP->text().trimmed();
        if (caselle::digitata(TXTpIMP) && !digitato.isEmpty() && numero(digitato) != numero(differenza))
            MsgBox(s("Attenzione: l'importo da registrare diventa la differenza (") + differenza +
                       s(") al posto dell'importo digitato (") + digitato + s(")."),
                   dialogs::vbExclamation | dialogs::vbOKOnly);
        TXTpIMP->setText(differenza);
        CMD(4)->setFocus();
    };
    txtPdiff->installEventFilter(this);

    // Delivered coupons.
    for (QLineEdit* c : {txtPnumced, txtPvalced})
        connect(c, &QLineEdit::textEdited, this, [this] { tasto(5, s("F&5 Salva dati cedole"), true); });
    campoProprio(txtPnumced, {}, [this] { AGGIORNAcedole(); },
                 {T::evento(T::Ogni, [this](QKeyEvent* e) {
                     if (invio(e)) {
                         if (!numero(txtPnumced->text()).isZero())
                             txtPvalced->setFocus();
                         return true;
                     }
                     if (e->key() == Qt::Key_F5) {
                         ESEGUEtasto(5);
                         return true;
                     }
                     return tastoF(e);
                 }),
                  util::filtroCifre(txtPnumced, util::Filtro::Semplice)});
    campoProprio(txtPvalced, {}, {}, {T::evento(T::Ogni, [this](QKeyEvent* e) {
        if (invio(e)) {
            txtPnumced->setFocus();
            return true;
        }
        if (e->key() == Qt::Key_F5) {
            ESEGUEtasto(5);
            return true;
        }
        return tastoF(e);
    }),
                                      util::filtroCifre(txtPvalced, util::Filtro::Zero),
                                      util::battituraCifre(txtPvalced, util::Virgola::Libera, util::Inizio::Inserisce)});
}

void frmVenprenot::AGGIORNAcedole() {
    if (!vb::IsNumeric(txtnumced->text()) || numero(txtnumced->text()).isZero() || !st.OPERAZIONEcaricata)
        return;
    if (!vb::IsNumeric(txtcedcon->text()))
        txtcedcon->setText(s("0"));
    if (!vb::IsNumeric(txtPnumced->text()))
        return; // nothing typed to count
    const db::Recordset t = ctx().DBazienda->openRecordset(
        s("SELECT CED1, CED2 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
    const Currency ced1 = t.EOF_() ? Currency() : numero(t[s("CED1")].str());
    const Currency ced2 = t.EOF_() ? Currency() : numero(t[s("CED2")].str());
    const Currency sospese = ced1 - ced2;
    const Currency dovute = numero(txtnumced->text()), consegnate = numero(txtcedcon->text()),
                   digitate = numero(txtPnumced->text());
    const Currency d = dovute - consegnate - digitate;
    // Counted once: the coupons typed add to those stored, however often the field is left,
    // and never beyond the coupons due.
    Currency nuove = digitate.isZero() ? dovute : ced2 + digitate;
    if (nuove > dovute)
        nuove = dovute;
    txtcedcon->setText(posting::calcolo::testoImporto(nuove));
    if (!digitate.isZero() && d == sospese)
        return;
    const std::optional<QString> risposta =
        InputBox(s("Inserire le cedole consegnate.") + s("\n\n"), QString(), txtdescedole->text());
    QApplication::processEvents();
    if (risposta && !risposta->isEmpty() && risposta->toUpper() != txtdescedole->text().toUpper())
        txtdescedole->setText(txtdescedole->text() + QLatin1Char(',') + *risposta);
    txtPvalced->setFocus();
}

void frmVenprenot::SALVAcedole() {
    if (!st.OPERAZIONEcaricata)
        return;
    try {
        db::Database& db = *ctx().DBazienda;
        db::Transaction tr(db);
        // The coupons handed over count in what is left to collect.
        posting::DifferenzaInCorso daIncassare(db, {s("vlm_01t"), numeroMostrato(), s("VF")});
        if (vb::IsNumeric(txtcedcon->text()))
            db.execute(s("UPDATE vlm_01t SET CED2 = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                       {posting::calcolo::testoImporto(numero(txtcedcon->text())), numeroMostrato()});
        if (vb::IsNumeric(txtPvalced->text()))
            db.execute(s("UPDATE vlm_01t SET VALCEDVERSATI = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                       {numero(txtPvalced->text()).toVariant(), numeroMostrato()});
        db.execute(s("UPDATE vlm_01t SET DESCED = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                   {txtdescedole->text().toUpper(), numeroMostrato()});
        daIncassare.muovi();
        tr.commit();
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return;
    }
    VISUALIZZAtestata();
    CARICAmovimenti();
    AGGIORNAsaldo();
    tasto(5, CMD(5)->text(), false);
}

} // namespace velmo::bookings
