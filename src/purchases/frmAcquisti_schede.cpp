// The purchase window's page changes and the handlers of its shell controls: coded-list
// combos, the check boxes, the store combo, the delivery-note number button, the account
// combo of the payment entry, the rows list and the acquisition buttons. Also the field
// conventions: focus colours, Enter to the next field, function keys to the window.
#include "purchases/frmAcquisti.h"

#include "company/numeratori.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/iva.h"
#include "purchases/riga_acquisto.h"
#include "util/colori.h"
#include "util/module1.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

namespace velmo::purchases {

namespace {
QString codiceVoce(const QString& testo) {
    QString t = testo;
    return util::ESTRAEcodicelista(t, false);
}
} // namespace

// --- connections -------------------------------------------------------------------------------

void frmAcquisti::collegaControlli() {
    preparaTasti();
    connect(ANAgrafica, &QTabWidget::currentChanged, this, [this](int) {
        const int lasciata = paginaCorrente_;
        paginaCorrente_ = ANAgrafica->currentIndex();
        if (!cambioPagina_)
            ANAgrafica_Click(lasciata);
        accordaTasti();
    });
    tastiDeiCampi();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (ora && isAncestorOf(ora))
            accordaTasti();
    });
    struct Codificata {
        QComboBox* combo;
        const char* tipo;
        const char* campo;
    };
    for (const Codificata& c : {Codificata{ASPetto, "AB", "codaspe"}, Codificata{Banca, "CB", "codbanc"},
                                Codificata{CAUsale, "CT", "codtras"}, Codificata{DESTInatario, "CD", "coddest"}}) {
        QComboBox* k = c.combo;
        const QString tipo = QString::fromLatin1(c.tipo), campo = QString::fromLatin1(c.campo);
        connect(k, qOverload<int>(&QComboBox::activated), this, [this, k, tipo, campo](int) { sceltaCodificata(k, tipo, campo); });
    }
    connect(chkchiudi, &QCheckBox::clicked, this, [this] { chkchiudi_Click(); });
    connect(chkdefiscalizza, &QCheckBox::clicked, this, [this] { chkdefiscalizza_Click(); });
    connect(chkscorpora, &QCheckBox::clicked, this, [this] { chkscorpora_Click(); });
    connect(CMDASSDDT, &QPushButton::clicked, this, [this] { CMDASSDDT_Click(); });
    connect(COrpo->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { COrpo_ColumnClick(c + 1); });
    connect(COrpo, &QTableWidget::cellClicked, this, [this](int r, int) { COrpo_ItemClick(r); });
    connect(ACQddt, &QPushButton::clicked, this, [this] { ACQUISISCEddt(); });
    connect(ACQpre, &QPushButton::clicked, this, [this] { ACQUISISCEcontodeposito(); });
    connect(ACQfil, &QPushButton::clicked, this, [this] { ACQUISISCEdafile(); });
    connect(ACQord, &QPushButton::clicked, this, [this] { ACQUISISCEordini(); });
    connect(acqfine, &QPushButton::clicked, this, [this] { acqfine_Click(); });
}

forms::TastoCampo frmAcquisti::tastiDellaBarra() {
    return forms::TastoCampo::funzione([this](int k) {
        ESEGUEtasto(k);
        return true;
    });
}

void frmAcquisti::collegaCampi() {
    using T = forms::TastoCampo;
    QList<QLineEdit*> caselle;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            caselle.append(e);
    for (QLineEdit* e : caselle)
        e->installEventFilter(this);
    CMBdeposito->installEventFilter(this);
    // The field table watches the fields after the window's own filter: a field's reaction runs
    // before its selection (eventFilter).
    campi_ = std::make_unique<forms::Campi>(*this);
    // Esc acts from every field ahead of its own keys; the function keys reach the window
    // through the fields.
    campi_->primaLaFinestra(*tasti_, {});
    campi_->faseConTasti([this] { return faseAcquisizioni() && focusWidget() == CMD(0) ? tastiAcquisizioni_.get() : nullptr; });
    campi_->dichiara({.campo = CMBdeposito,
                      .lascia = [this] { CMBdeposito_LostFocus(); },
                      .alTasto = {T::ferma(T::Invio, [this] {
                          if (ctx().TESTcolli == QLatin1String("S"))
                              TXTQUACOLLI->setFocus();
                          else
                              txtqua->setFocus();
                      })}});
    dichiaraCampiDocumento();
    dichiaraCampiRiga();
    dichiaraRiga();
    collegaCampiDocumento();
    collegaCampiRiga();
    for (QCheckBox* k : {chkscorpora, chkdefiscalizza, chkricevuta})
        campi_->dichiara({.campo = k, .alTasto = {T::ferma(T::Invio, [this, k] { focusNextField(k); })}, .soloTasti = true});
    campi_->dichiara({.campo = COnti,
                      .alTasto = {T::ferma(4,
                                           [this] {
                                               if (CMD(4)->isEnabled())
                                                   REGISTRApagamento();
                                           }),
                                  T::ferma(T::Invio, [this] { COnti_Invio(); })},
                      .soloTasti = true});
    // The bar's own buttons pass every function key to it, so that the keys the bar shows lit
    // act from there (the acquisition phase's keys are the window's).
    campi_->dichiara({.campo = CMD(1), .alTasto = {tastiDellaBarra()}, .soloTasti = true});
    campi_->dichiara({.campo = CMD(0), .alTasto = {tastiDellaBarra()}, .soloTasti = true});
    // The boxes' common keys, asked after a box's own: Enter to the next field, the function
    // keys to the window.
    for (QLineEdit* e : caselle)
        campi_->dichiara({.campo = e, .alTasto = {T::ferma(T::Invio, [this, e] { focusNextField(e); }), tastiDellaBarra()}});
}

bool frmAcquisti::eventFilter(QObject* o, QEvent* e) {
    filtroClic(o, e);
    // The selection follows every focus event, a message box's or another window's too: the
    // field table, by its rule, does not see those, so it stays here (the colours are the
    // table's, collegaCampi).
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        if (o == senzaConvenzione_) {
            senzaConvenzione_ = nullptr;
            return Form::eventFilter(o, e);
        }
        // The section proposes its number without it; the supplier's totals pass the focus on.
        if (e->type() == QEvent::FocusIn && (o == txtPddtsez || o == txttotacq))
            return Form::eventFilter(o, e);
        auto* t = qobject_cast<QLineEdit*>(o);
        // Most fields select their text on entering; some put the caret at the start instead. The
        // row's figure boxes are selected by their chain, at once.
        if (t && e->type() == QEvent::FocusIn && !t->property("senzaSelezione").toBool() &&
            !(catena_ && catena_->contiene(t))) {
            if (t->property("cursoreInizio").toBool())
                QTimer::singleShot(0, t, [t] {
                    t->deselect();
                    t->setCursorPosition(0);
                });
            else
                QTimer::singleShot(0, t, [t] { t->selectAll(); });
        }
    }
    return Form::eventFilter(o, e);
}

// --- page change ------------------------------------------------------------------------------

void frmAcquisti::ANAgrafica_Click(int lasciata) {
    // Showing a page again runs no handler: the handler would end at once.
    auto torna = [this](int pagina) {
        cambioPagina_ = true;
        ANAgrafica->setCurrentIndex(pagina);
        cambioPagina_ = false;
    };
    const QString& fase = st.FASEcorrente;
    if (fase == QLatin1String("RICHI_DATA")) {
        torna(0);
        if (tabellaTestata() == QLatin1String("VLM_01T"))
            txtDfat->setFocus();
        else
            txtDddt->setFocus();
        return;
    }
    if (fase == QLatin1String("FASE-ACQUISIZIONI")) {
        torna(3);
        return;
    }
    if (!st.OPERAZIONEaperta) {
        torna(0);
        if (RIPRESA_OPERAZIONE != QLatin1String("ACQ_ESE"))
            TXTTESTricerca->setFocus();
        return;
    }
    if (fase == QLatin1String("NOTE") && lasciata == 1) {
        MsgBox(QStringLiteral("Salvare e premere ESC per terminare le note."), dialogs::vbOKOnly);
        torna(1);
        Txtdes->setFocus();
        return;
    }
    if (fase == QLatin1String("ACQUISIZIONI"))
        return;
    // After an acquisition its frame goes with the first change of page. The article entry is on
    // the rows page: another page goes on as any change of page, with its own keys and keyboard.
    if (fase == QLatin1String("ACQU-FINE")) {
        FRMacqusizioni->hide();
        if (ANAgrafica->currentIndex() == 1) {
            IMPOSTAtastiarticolo();
            txtcodart->setFocus();
            return;
        }
    }
    if (lasciata == 2 && !st.RIEPILOGOsalvato) {
        MsgBox(QStringLiteral("Attenzione: Salvare prima le modifiche."), dialogs::vbOKOnly);
        torna(2);
        tasto(4, true, QStringLiteral("F&4 Salva"));
        CMD(4)->setFocus();
        return;
    }
    if (lasciata == 3 && st.ALTRIDATIsalvati)
        FRMALTRIDATIFATTDDT->hide();
    if (st.RICALCOLOrichiesto)
        RICALCOLAoperazione(true);
    if (RStesta && !RStesta->eof() && RStesta->hasField(QStringLiteral("tconai")) &&
        (*RStesta)[QStringLiteral("tconai")].toDouble() == 0)
        txtconai->setText(QStringLiteral("0"));
    if (RECORDcontabile) {
        REGISTRAcontabile();
        CARICAmovimenti();
        st.RICALCOLOrichiesto = false;
        st.RIREGISTRAZIONErichiesta = false;
    }
    if (st.RIREGISTRAZIONErichiesta && TI_PO == QLatin1String("BF"))
        return;
    if (!TXTTESTricerca->text().trimmed().isEmpty()) {
        VISUALIZZAtestata();
        AGGIORNAsaldo();
        CAMBIAscheda(lasciata);
        return;
    }
    torna(0);
    TXTTESTricerca->setFocus();
}

// --- shell controls -------------------------------------------------------------------------

void frmAcquisti::sceltaCodificata(QComboBox* k, const QString& tipo, const QString& campo) {
    if (k->currentIndex() == 1 && k != TRAsporto) {
        QString t = tipo;
        k->clear();
        CARICAtabella(t);
        k->setFocus();
        QTimer::singleShot(0, k, [k] { k->showPopup(); });
        // The reloaded list has no code chosen: compared with the header below.
    }
    const QString codice = codiceVoce(k->currentText());
    if (k == DESTInatario && codice == QLatin1String("DDD")) {
        FRMOGGETTO->setTitle(QStringLiteral("DESTINAZIONE DIVERSA"));
        FRMOGGETTO->show();
        tasto(4, true, QStringLiteral("F&4 Salva"));
        txtoggetto->show();
        txtoggetto->setFocus();
    }
    const bool letto = RStesta && !RStesta->eof() && RStesta->hasField(campo);
    // A header field without a value never counts as changed.
    if (letto && !(*RStesta)[campo].isNull() && codice != (*RStesta)[campo].str().trimmed()) {
        st.ALTRIDATIsalvati = false;
        tasto(4, true);
    }
}

void frmAcquisti::chkchiudi_Click() {
    if (TXTpIMP->text().trimmed().isEmpty())
        TXTpIMP->setText(QStringLiteral("0"));
    if (txtAdiff->text().trimmed().isEmpty())
        txtAdiff->setText(QStringLiteral("0"));
    if (chkchiudi->isChecked()) {
        TXTpIMP->setText(txtAdiff->text());
        tasto(4, true);
        CMD(4)->setFocus();
    } else if (TXTpIMP->text() == txtAdiff->text()) {
        TXTpIMP->setText(QStringLiteral("0"));
        if (TXTpIMP->isEnabled())
            TXTpIMP->setFocus();
    }
}

void frmAcquisti::chkdefiscalizza_Click() {
    if (!RScoge || RScoge->eof() || !RStesta || RStesta->eof())
        return;
    const bool s = chkdefiscalizza->isChecked();
    RStesta->Edit();
    RStesta->set(QStringLiteral("scode"), s ? QStringLiteral("S") : QStringLiteral("N"));
    RStesta->Update();
    st.DEFISCALIZZA = s;
    st.RICALCOLOrichiesto = true;
    RICALCOLAoperazione(false);
    VISUALIZZAtestata();
    TXTTOTOPE->setText(vb::Format((*RStesta)[QStringLiteral("TOTALEL")].toDouble(), QStringLiteral("0.00")));
    AGGIORNAsaldo();
}

void frmAcquisti::chkscorpora_Click() {
    bool valido = false;
    const double prezzo = numeroDigitato(txtpre->text(), &valido);
    if (!valido)
        txtpre->setText(QStringLiteral("0"));
    // Once per entry row: ticking the box again does not take the VAT out a second time.
    if (prezzo != 0 && chkscorpora->isChecked() && !st.IVAscorporata) {
        try {
            const double aliquota = numeroDigitato(posting::VEDEALIQUOTAdacodiceiva(Txtiva->text().trimmed()));
            if (aliquota != 0)
                txtpre->setText(prezzoScorporato(prezzo, aliquota, ctx().FORMATOprezzo));
            st.IVAscorporata = true;
        } catch (const posting::PostingRefused&) {
            // A VAT code the table lacks (none before an article): already reported, the price as typed.
        }
    }
    txtpre->setFocus();
}

void frmAcquisti::CMBdeposito_LostFocus() {
    if (codiceVoce(CMBdeposito->currentText()).isEmpty())
        CMBdeposito->setEditText(QStringLiteral("Deposito principale") + lookup::CODICExlista(ctx().DEPOSITOprincipale));
}

void frmAcquisti::CMDASSDDT_Click() {
    QString sezione = QStringLiteral("1");
    txtNddt->setText(company::VERIFICAnumeroddt(sezione, QStringLiteral("NO")));
}

void frmAcquisti::COnti_Invio() {
    const QString testo = COnti->currentText().trimmed();
    QString voce = lookup::CARICAdescrizione(testo, QStringLiteral("VLM_CON"), QString());
    if (voce.isEmpty()) {
        const QString codice = codiceVoce(testo);
        if (ctx().DBazienda && !codice.isEmpty()) {
            db::Recordset rs =
                ctx().DBazienda->openRecordset(QStringLiteral("select * FROM VLM_CON where codice = ?"), {codice});
            if (!rs.eof())
                voce = rs[QStringLiteral("descrizion")].str().toUpper() +
                       lookup::CODICExlista(rs[QStringLiteral("codice")].str().toUpper());
        }
    }
    COnti->setEditText(voce);
    if (!voce.isEmpty())
        focusNextField(COnti);
}

void frmAcquisti::COrpo_ColumnClick(int colonna) {
    st.ORDINEinverso = st.ORDINEinverso == 0 ? 1 : 0;
    COrpo->sortItems(colonna - 1, st.ORDINEinverso == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmAcquisti::COrpo_ItemClick(int riga) {
    if (st.DDTfatturato) {
        MsgBox(QStringLiteral("Attenzione: Impossibile modicare ddt già fatturato (operazione di magazzino ") +
                   (RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("opefatdif")].str() : QString()) +
                   QStringLiteral(")."),
               dialogs::vbOKOnly);
        COrpo->setFocus();
        return;
    }
    if (st.FASEcorrente == QLatin1String("NOTE")) {
        Txtdes->setFocus();
        return;
    }
    QTableWidgetItem* it = COrpo->item(riga, 0);
    if (!it || it->data(Qt::UserRole).toString().isEmpty()) {
        txtcodart->clear();
        return;
    }
    st.RIGAselezionata = riga;
    IMPOSTAtastiriga();
}

void frmAcquisti::acqfine_Click() {
    st.FASEcorrente = QStringLiteral("ACQU-FINE");
    FRMacqusizioni->hide();
    scheda(1);
    CHIUDEacquisizione();
    txtcodart->setFocus();
}

} // namespace velmo::purchases
