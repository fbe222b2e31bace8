// The fields of the purchase window's header, footer, other-data and payment pages: the
// supplier code, the navigation buttons, the supplier document, the search by number, the
// footer's numbers, dates, figures and expenses, the coded lists of the other data, the
// payment entry and the free destination.
#include "purchases/frmAcquisti.h"
#include "util/battitura_cifre.h"

#include "company/numeratori.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/testata.h"
#include "purchases/campi_acquisto.h"
#include "util/colori.h"
#include "util/module1.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace velmo::purchases {


void frmAcquisti::collegaCampiDocumento() {
    using T = forms::TastoCampo;
    // The other function keys do nothing in the box.
    const T soloQuesti = T::nulla(T::Funzione);
    // The dates: the supplier's documents with the entry dialog's words; they, the foot's and the
    // row's shown with two digits of the year where these read back as the same year (four typed
    // are taken too); a lot's production and expiry any year.
    campi_->dichiara({txtDfat, {}, {},
                      caselle::Regola::data().conAnnoCorto().conMessaggio(QStringLiteral("Attenzione: Data fattura non valida."))});
    campi_->dichiara({txtDddt, {}, {},
                      caselle::Regola::data().conAnnoCorto().conMessaggio(QStringLiteral("Attenzione: Data ddt non valida."))});
    // The foot's figures and dates are declared with the boxes of the document.
    dichiaraDocumento();
    for (QLineEdit* c : {txtdatapag, txtdataass})
        campi_->dichiara({c, {}, {}, caselle::Regola::data()});
    campi_->dichiara({TXTDATArichi, {}, {}, caselle::Regola::data().conAnnoCorto()});
    campi_->dichiara({txtdatsca, {}, {}, caselle::Regola::data().conAnnoCorto().senzaAnnoDiLavoro()});
    for (QLineEdit* c : {txtdatapro, txtdatasca})
        campi_->dichiara({c, {}, {}, caselle::Regola::data().senzaAnnoDiLavoro()});
    // --- header page ---
    campi_->dichiara({.campo = txtCODcli,
                      .alTasto = {T::ferma(T::Invio, [this] { txtCODcli_Invio(); }), T::ferma(2, [this] { txtCODcli_F2(); }),
                                  T::ferma(4, [this] { ESEGUEtasto(4); }), // "Salva" of the header edit
                                  soloQuesti}});
    const std::array<QPushButton*, 4> naviga{TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3};
    for (int i = 0; i < 4; ++i)
        connect(naviga[i], &QPushButton::clicked, this, [this, i] { TECMDSPORTA_Click(i); });
    // The foot mirrors the header's dates as it shows them, a whole year typed included.
    auto copia = [](QLineEdit* da, QLineEdit* a) {
        const QString t = da->text().trimmed();
        if (vb::IsDate(t))
            caselle::mostra(a, vb::parseDate(t));
        else
            a->setText(da->text().left(8));
    };
    connect(txtDfat, &QLineEdit::textChanged, this, [this, copia] { copia(txtDfat, txtPdatafat); });
    connect(txtDddt, &QLineEdit::textChanged, this, [this, copia] { copia(txtDddt, txtPdataddt); });
    connect(txtNfat, &QLineEdit::textChanged, this, [this] { txtPnumfat->setText(txtNfat->text()); });
    connect(txtNddt, &QLineEdit::textChanged, this, [this] { txtPnumddt->setText(txtNddt->text()); });
    // The supplier's document: Enter goes from date to number and back, F4 checks it
    // whatever the key bar shows.
    struct Coppia {
        QLineEdit *campo, *poi;
    };
    for (const Coppia& c : {Coppia{txtDfat, txtNfat}, Coppia{txtDddt, txtNddt}, Coppia{txtNfat, txtDfat},
                            Coppia{txtNddt, txtDddt}}) {
        QLineEdit* poi = c.poi;
        campi_->dichiara({.campo = c.campo,
                          .alTasto = {T::ferma(T::Invio, [poi] { poi->setFocus(); }),
                                      T::ferma(4, [this] { CONTROLLAdocumentofornitore(); }), soloQuesti}});
    }
    campi_->dichiara({.campo = TXTTESTricerca, .alTasto = {T::ferma(T::Invio, [this] { TXTTESTricerca_Invio(); })}});

    // --- footer page ---
    // A key other than Enter leaves the footer unsaved; F4, while it saves, runs `salva`.
    // Any key leaves the footer unsaved, but a function key shown grey (a grey key does nothing)
    // and an access key, Alt and a letter, which types nothing into the box.
    auto nonSalvato = [this] {
        return T::evento(T::Ogni, [this](QKeyEvent* e) {
            const int k = e->key() - Qt::Key_F1 + 1;
            const bool accesso = (e->modifiers() & Qt::AltModifier) || e->key() == Qt::Key_Alt;
            if (!accesso && (k < 1 || k > 11 || (CMD(k) && CMD(k)->isEnabled())))
                ABILITAsalva();
            return false;
        });
    };
    auto f4 = [this](std::function<void()> salva) {
        return T::ferma(4, [this, salva = std::move(salva)] {
            if (CMD(4)->isEnabled())
                salva();
        });
    };
    auto salvaPiede = [this](bool sconto) {
        return [this, sconto] {
            bool ricalcola = sconto;
            SALVAdocumento(ricalcola);
        };
    };
    auto avanti = [this](QWidget* c) { return T::ferma(T::Invio, [this, c] { focusNextField(c); }); };
    // Parcels and their description: F4 saves the footer.
    for (QLineEdit* c : {TXTCOLLI, TXTDESCOLLI})
        campi_->dichiara({.campo = c, .alTasto = {avanti(c), nonSalvato(), f4(salvaPiede(false)), soloQuesti}});
    // Transport start and order date: F4 stores the invoice number (and saves the footer).
    for (QLineEdit* c : {TXTDATAINITRA, txtdataord})
        campi_->dichiara(
            {.campo = c, .alTasto = {avanti(c), nonSalvato(), f4([this] { CONFERMAnumerofattura(); }), soloQuesti}});
    // A key that types no figure empties the box (but a locked one) and goes no further; Delete
    // deletes as the box does. `nonSalvato`: the footer is left unsaved then too.
    auto rifiuta = [](QLineEdit* c, std::function<void()> nonSalvato) {
        return T::evento(T::Ogni, [c, nonSalvato = std::move(nonSalvato)](QKeyEvent* e) {
            if (!util::filtraCifra(c, e, util::Filtro::Modificabile))
                return false;
            c->setFocus();
            if (nonSalvato)
                nonSalvato();
            return true;
        });
    };
    // The CONAI amount: figures only. A change is stored like the other figures of the
    // footer (unsaved until F4), or it would be lost on leaving the page.
    // A locked amount (the delivery-note tables) is neither typed nor emptied: its keys go to
    // the box as they are, and the function keys no further.
    auto scrivibile = [this](T t) {
        return T::evento(t.tasto, [this, r = std::move(t.reazione)](QKeyEvent* e) { return !txtconai->isReadOnly() && r(e); });
    };
    campi_->dichiara({.campo = txtconai,
                      .alTasto = {avanti(txtconai), T::se(T::Funzione, [this] { return txtconai->isReadOnly(); }),
                                  scrivibile(rifiuta(txtconai, {})), scrivibile(nonSalvato()), f4(salvaPiede(false)),
                                  soloQuesti, scrivibile(util::battituraCifre(txtconai))}});
    connect(txtdafatturare, &QCheckBox::clicked, this, [this] { ABILITAsalva(); });
    campi_->dichiara({.campo = txtdafatturare, .alTasto = {avanti(txtdafatturare), soloQuesti}, .soloTasti = true});
    // The document numbers, dates and sections, transport time, order number and weight: any
    // key leaves the footer unsaved; F4 stores the number of its column.
    const QList<QLineEdit*> campiDdt{txtPdataddt, txtPddtsez, txtPnumddt};
    for (QLineEdit* c : {txtPdataddt, txtPddtsez, txtPnumddt, txtPdatafat, txtPfatsez, txtPnumfat, txtoraINITRA, txtnumord,
                         TXTPESO}) {
        const bool ddt = campiDdt.contains(c);
        campi_->dichiara({.campo = c,
                          .alTasto = {c == TXTPESO ? T::ferma(T::Invio, [this] { txtspetra->setFocus(); }) : avanti(c),
                                      nonSalvato(), f4([this, ddt] {
                                          if (ddt)
                                              CONFERMAnumeroddt();
                                          else
                                              CONFERMAnumerofattura();
                                      }),
                                      soloQuesti}});
    }
    // Footer discount and expenses: figures only; F4 saves the footer, recomputing the
    // totals when it comes from the discount.
    for (QLineEdit* c : {txtPsco, txtspetra, txtspeimp, txtspeese})
        campi_->dichiara({.campo = c,
                          .alTasto = {avanti(c), rifiuta(c, [this] { ABILITAsalva(); }), nonSalvato(),
                                      f4(salvaPiede(c == txtPsco)), soloQuesti, util::battituraCifre(c)}});
    connect(txtPsco, &QLineEdit::textChanged, this, [this] { txtPsco_Change(); });
    // An edit no key announces (a middle-button paste, the box emptied by its menu) leaves the
    // footer unsaved as a key does.
    for (QLineEdit* c : {TXTCOLLI, TXTDESCOLLI, TXTDATAINITRA, txtdataord, txtconai, txtPdataddt, txtPddtsez, txtPnumddt,
                         txtPdatafat, txtPfatsez, txtPnumfat, txtoraINITRA, txtnumord, TXTPESO, txtPsco, txtspetra,
                         txtspeimp, txtspeese})
        connect(c, &QLineEdit::textEdited, this, [this] { ABILITAsalva(); });

    // --- other-data page ---
    struct Codificata {
        QComboBox* combo;
        const char* tipo;
        const char* campo;
    };
    for (const Codificata& c : {Codificata{INSTallatore, "CO", "codcons"}, Codificata{IVAforzata, "CI", "codiva"},
                                Codificata{PAGAmento, "PA", "codpaga"}, Codificata{TIPOTRAsporto, "TP", "codtitr"},
                                Codificata{TRAsporto, "TR", "TRASPORTO"}}) {
        QComboBox* k = c.combo;
        const QString tipo = QString::fromLatin1(c.tipo), campo = QString::fromLatin1(c.campo);
        connect(k, qOverload<int>(&QComboBox::activated), this, [this, k, tipo, campo](int) {
            sceltaCodificata(k, tipo, campo);
            if (k == PAGAmento)
                CAMBIApagamento();
        });
    }
    connect(PAGAmento, &QComboBox::currentTextChanged, this, [this] { CAMBIApagamento(); });

    // --- payment entry ---
    auto pagamento = [this, f4, soloQuesti](QWidget* c, QWidget* dopoInvio) {
        campi_->dichiara({.campo = c,
                          .alTasto = {T::ferma(T::Invio,
                                               [this, c, dopoInvio] {
                                                   if (c == LISTApaga)
                                                       st.TIPOpagamento = LEGGEtipopagamento();
                                                   if (dopoInvio)
                                                       dopoInvio->setFocus();
                                                   else
                                                       focusNextField(c);
                                               }),
                                      f4([this] { REGISTRApagamento(); }), soloQuesti},
                          .soloTasti = true});
    };
    pagamento(LISTApaga, nullptr);
    pagamento(SEZIONE, nullptr);
    pagamento(txtass, nullptr);
    pagamento(txtdataass, LISTApaga);
    pagamento(txtdatapag, nullptr);
    pagamento(txtdesope, nullptr);
    if (LISTApaga->lineEdit())
        connect(LISTApaga->lineEdit(), &QLineEdit::textEdited, this, [this] { LISTApaga_Change(); });
    txtdatapag->setProperty("cursoreInizio", true);
    for (QLineEdit* c : {txtCODcli, txtass, txtdesope})
        c->setProperty("senzaSelezione", true);
    connect(TXTpIMP, &QLineEdit::textChanged, this, [this] { TXTpIMP_Change(); });
    campi_->dichiara({TXTpIMP, {}, {}, caselle::Regola::importo().conSegno()});
    campi_->dichiara({.campo = TXTpIMP,
                      .alTasto = {T::ferma(T::Invio,
                                           [this] {
                                               if (txtass->isEnabled())
                                                   txtass->setFocus();
                                               else
                                                   txtdesope->setFocus();
                                           }),
                                  T::ferma(4, [this] { REGISTRApagamento(); }), soloQuesti, util::tastoCifre(TXTpIMP)}});
    connect(moduloricevuta, qOverload<int>(&QComboBox::activated), this, [this](int) {
        moduloricevuta->hide();
        lblmoduli->hide();
        CMD(9)->setFocus();
    });
    txtAdiff->installEventFilter(this);

    // --- free destination ---
    // Enter writes no new line; F4 saves while it can.
    txtoggetto->installEventFilter(this);
    campi_->dichiara({.campo = txtoggetto, .alTasto = {f4([this] { ESEGUEtasto(4); }), soloQuesti, T::nulla(T::Invio)}});
}

// Entering and leaving the document fields (after them the window's colours and selection,
// see frmAcquisti::eventFilter).
void frmAcquisti::dichiaraCampiDocumento() {
    campi_->dichiara({txtCODcli, [this] { tasto(2, true, QStringLiteral("F&2 Lista fornitori")); }});
    for (QLineEdit* c : {txtDddt, txtNddt})
        campi_->dichiara({c, [this] { pulsanteNumeroDdt(); }});
    campi_->dichiara({TXTTESTricerca, [this] { IMPOSTAcoloricontrolli(); }});
    campi_->dichiara({txtPddtsez, [this] { txtPddtsez_GotFocus(); }});
    // The expenses of a delivery note are not typed.
    for (QLineEdit* c : {txtspetra, txtspeimp, txtspeese})
        campi_->dichiara({c, [this, c] {
                              if (tabellaTestata() == QLatin1String("VLM_01TB"))
                                  c->setReadOnly(true);
                          }});
    campi_->dichiara({TXTpIMP, [this] {
                          TXTpIMP_Change();
                          AGGIORNAsaldo();
                      }});
    // The payment list keeps its colours; leaving it reads the term's kind again.
    campi_->dichiara({LISTApaga, {}, [this] { st.TIPOpagamento = LEGGEtipopagamento(); }});
}

void frmAcquisti::filtroClic(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && o == txtAdiff) {
        txtAdiff_DblClick();
        return;
    }
    // A click on a box that takes no input (the supplier's document in the header edit): what
    // is typed next was meant for it, so no other box keeps the keys; the window's keys go on.
    if (auto* c = qobject_cast<QLineEdit*>(o); c && e->type() == QEvent::MouseButtonPress && !c->isEnabled()) {
        QWidget* fuoco = QApplication::focusWidget();
        if (qobject_cast<QLineEdit*>(fuoco) && isAncestorOf(fuoco))
            setFocus(Qt::MouseFocusReason);
        return;
    }
    filtroClicRiga(o, e);
}

// --- header page ------------------------------------------------------------------------------

void frmAcquisti::TECMDSPORTA_Click(int indice) {
    static const char* const direzioni[] = {"PR", "IN", "AV", "UL"};
    const std::array<QPushButton*, 4> naviga{TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3};
    auto pulsanti = [&](bool attivi) {
        for (QPushButton* b : naviga)
            b->setEnabled(attivi);
    };
    pulsanti(false);
    QString numero;
    try {
        SBLOCCAoperazione();
        const QString ricerca = TXTTESTricerca->text();
        CHIUDEoperazione(false);
        TXTTESTricerca->setText(ricerca);
        const bool daNumero = indice == 1 || indice == 2;
        QString programma = PRO_GRAMMAMMA;
        numero = posting::RICERCAtestata(QLatin1String(direzioni[indice]), TI_PO,
                                         daNumero ? ricerca : QStringLiteral("0"), programma, ARK_TVEN,
                                         st.MENUprovenienza);
    } catch (const JetError&) {
        // The click ends; the buttons stay usable.
        pulsanti(true);
        return;
    }
    pulsanti(true);
    if (!vb::IsNumeric(numero)) {
        TXTTESTricerca->setFocus();
        return;
    }
    TXTTESTricerca->setText(numero);
    CARICAoperazione();
    if (!RStesta) {
        unsetCursor();
        setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    SALVAtestata();
    PREPARAlistarighe();
    CARICAlistarighe();
    st.OPERAZIONEaperta = true;
    IMPOSTAtastioperazione();
    scheda(0);
    TXTTESTricerca->setFocus();
}

void frmAcquisti::txtCODcli_Invio() {
    st.FORNITOREscelto = txtCODcli->text();
    if (ctx().DBazienda) {
        db::Recordset rs = ctx().DBazienda->openRecordset(
            QStringLiteral("SELECT codice FROM vlm_fo WHERE UPPER(codice) = UPPER(?)"), {st.FORNITOREscelto});
        if (rs.eof()) {
            MsgBox(QStringLiteral("Attenzione: Codice fornitore inesistente."), dialogs::vbOKOnly);
            st.FORNITOREscelto.clear();
        }
    }
    if (st.FORNITOREscelto.isEmpty()) {
        txtCODcli->setFocus();
        return;
    }
    CAMBIAfornitore();
}

void frmAcquisti::txtCODcli_F2() {
    st.FORNITOREscelto.clear();
    SCEGLIEfornitore();
    txtCODcli->setFocus();
    CAMBIAfornitore();
}

void frmAcquisti::pulsanteNumeroDdt() {
    CMDASSDDT->setVisible(true);
    CMDASSDDT->setEnabled(true);
    // A stock load by delivery note takes the supplier's number and carries no expenses.
    if (PRO_GRAMMAMMA == QLatin1String("ACQUISTI") && tabellaTestata() == QLatin1String("VLM_01TB")) {
        CMDASSDDT->setEnabled(false);
        for (QLineEdit* c : {txtconai, txtspetra, txtspeimp, txtspeese})
            c->setReadOnly(true);
    }
}

void frmAcquisti::TXTTESTricerca_Invio() {
    const QString testo = TXTTESTricerca->text();
    if (!vb::IsNumeric(testo)) {
        TXTTESTricerca->setFocus();
        return;
    }
    QString programma = PRO_GRAMMAMMA;
    const QString numero =
        posting::RICERCAtestata(QStringLiteral("TXTOPE"), TI_PO, testo, programma, ARK_TVEN, st.MENUprovenienza);
    if (numero.isEmpty()) {
        TXTTESTricerca->setFocus();
        return;
    }
    // The operation on screen is released and closed first, as the navigation buttons do:
    // its lock would otherwise stay taken.
    if (st.OPERAZIONEaperta) {
        SBLOCCAoperazione();
        CHIUDEoperazione(false);
        TXTTESTricerca->setText(numero);
    }
    if (!APREoperazione()) {
        // The operation on screen was let go and none took its place: the search's bar.
        if (!st.OPERAZIONEaperta)
            IMPOSTAtastiricerca();
        TXTTESTricerca->setFocus();
    }
}

// --- footer page ------------------------------------------------------------------------------

void frmAcquisti::txtPddtsez_GotFocus() {
    if (TI_PO != QLatin1String("BF"))
        return;
    // The company's sections as they stand now (declared with the window: a box's first rule
    // is never given while one of its events is under way).
    caselle::dichiara(txtPddtsez, company::regolaSezione(true));
    if (txtPddtsez->text().trimmed().isEmpty())
        txtPddtsez->setText(QStringLiteral("0"));
    const bool dataValida = vb::IsDate(txtPdataddt->text());
    const QString memorizzata =
        RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("sezionalebolla")].str().trimmed() : QString();
    if (dataValida && txtPddtsez->text().trimmed() == memorizzata)
        return;
    // A section above those in use falls back to the first: the field shows the section whose
    // number it proposes.
    QString sezione = sezioneSuccessiva(txtPddtsez->text());
    const QString numero = company::VERIFICAnumeroddt(sezione, QStringLiteral("NO"));
    txtPddtsez->setText(sezione);
    txtPnumddt->setText(numero);
    txtPnumddt->selectAll();
}

void frmAcquisti::txtPsco_Change() {
    st.RICALCOLOrichiesto = true;
    if (!RStesta || RStesta->eof() || !vb::IsNumeric(txtPdiff->text()))
        return;
    // Of the discount as its rule takes it: a figure refused, or half typed, never shows in it,
    // and one emptied or 0 leaves the difference without a discount. A document shown without a
    // discount keeps the difference shown with it.
    const bool digitato = txtPsco->hasFocus() || caselle::scriveLaRegola();
    if (!digitato && caselle::presa(txtPsco).value_or(vb::Currency()).isZero())
        return;
    const QString d = differenzaScontata(txtAdiff->text(), (*RStesta)[QStringLiteral("totalel")].toDouble(),
                                         caselle::testoPreso(txtPsco));
    if (!d.isEmpty())
        txtPdiff->setText(d);
}

// --- other-data page and payment entry ----------------------------------------------------------

void frmAcquisti::LISTApaga_Change() {
    // The payment list follows the document's term: typed text is replaced by it.
    if (listaPagamentiRiscritta_)
        return;
    listaPagamentiRiscritta_ = true;
    st.TIPOpagamento = LEGGEtipopagamento();
    LISTApaga->setEditText(PAGAmento->currentText());
    st.TIPOpagamento = LEGGEtipopagamento();
    listaPagamentiRiscritta_ = false;
}

void frmAcquisti::txtAdiff_DblClick() {
    const QString importo = importoDaDifferenza(txtAdiff->text());
    if (!importo.isEmpty())
        TXTpIMP->setText(importo);
}

void frmAcquisti::TXTpIMP_Change() {
    if (vb::IsNumeric(TXTpIMP->text()))
        tasto(4, true, QStringLiteral("F&4 Salva pagamento"));
    else
        tasto(4, false);
}

} // namespace velmo::purchases
