// The sales-document window's header data chosen from coded lists (installer, forced VAT,
// payment term, transport), the payment list and the payment entry fields, the difference
// between document and payments, the to-invoice mark, the summary fields of the foot page,
// the packaging levy, the fiscal-article panel's year and destination, and the print-model
// chooser of the fiscal-form request.
#include "sales/frmVendite.h"
#include "util/battitura_cifre.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/acquisiti.h"
#include "posting/riga_magazzino.h"
#include "sales/campi_regole.h"

#include <QApplication>
#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

void frmVendite::collegaCampiAltri() {
    // Coded header choices: a choice that differs from the header's code offers F4.
    const QList<std::tuple<QComboBox*, QString, QString>> codificate{
        {INSTallatore, QStringLiteral("CO"), QStringLiteral("codcons")},
        {IVAforzata, QStringLiteral("CI"), QStringLiteral("codiva")},
        {PAGAmento, QStringLiteral("PA"), QStringLiteral("codpaga")},
        {TIPOTRAsporto, QStringLiteral("TP"), QStringLiteral("codtitr")},
        {TRAsporto, QString(), QStringLiteral("TRASPORTO")},
    };
    for (const auto& [k, tipo, campoTestata] : codificate) {
        connect(k, qOverload<int>(&QComboBox::activated), this, [this, k = k, tipo = tipo, c = campoTestata] {
            sceltaCodificata(k, tipo, c);
            if (k == PAGAmento)
                CAMBIApagamento();
        });
    }
    connect(PAGAmento, &QComboBox::currentTextChanged, this, [this] { CAMBIApagamento(); });

    // The payment list follows the header's payment term; its kind is read at every change.
    LISTApaga->installEventFilter(this);
    campi_->dichiara({.campo = LISTApaga, .lascia = [this] { st.TIPOpagamento = LEGGEtipopagamento(); }, .allaFinestra = false});
    connect(LISTApaga, &QComboBox::currentTextChanged, this, [this] { st.TIPOpagamento = LEGGEtipopagamento(); });
    if (LISTApaga->lineEdit())
        connect(LISTApaga->lineEdit(), &QLineEdit::textEdited, this, [this] {
            // Typed text gives way to the header's term at once: a term is picked from the list.
            st.TIPOpagamento = LEGGEtipopagamento();
            LISTApaga->setEditText(PAGAmento->currentText());
        });
    // F4 is the bar's, which records the payment while it is lit: grey, it does nothing here either.
    const auto registra = T::ferma(4, [this] { tasti_->esegui(4); });
    tastiDelCampo(LISTApaga, {T::ferma(T::Invio,
                                                       [this] {
                                                           st.TIPOpagamento = LEGGEtipopagamento();
                                                           focusNextField(LISTApaga);
                                                       }),
                              registra, T::nulla(T::Funzione)});

    // Payment entry: Enter moves on, F4 records the payment.
    for (QWidget* c : std::initializer_list<QWidget*>{txtdatapag, txtass, txtdesope, SEZione})
        tastiDelCampo(c, {invioAvanti(c), registra, T::nulla(T::Funzione)});
    tastiDelCampo(txtdataass, {T::ferma(T::Invio, [this] { LISTApaga->setFocus(); }),
                               registra, T::nulla(T::Funzione)});
    campi_->dichiara({txtdesope, [] {}}); // entered as it stands: nothing selected, no step

    // The difference: red while the customer owes, green once paid.
    connect(TXTDIF, &QLineEdit::textChanged, this,
            [this](const QString& t) { colore(TXTDIF, regole::coloreDifferenza(t)); });
    alDoppioClic_[txtAdiff] = [this] { txtAdiff_DblClick(); };
    connect(txtdafatturare, &QCheckBox::toggled, this, [this] { txtdafatturare_Click(); });
    tastiDelCampo(txtdafatturare, {invioAvanti(txtdafatturare)});

    // Summary fields of the foot: any key but Enter marks the document changed; the function keys
    // but F4 are the bar's, as from the expenses beside them.
    for (QLineEdit* c : {TXTCOLLI, TXTDESCOLLI, TXTDATAINITRA, txtdataord, TXTDATASCONTRINO}) {
        const bool salva = c == TXTCOLLI || c == TXTDESCOLLI;
        tastiDelCampo(c, {invioAvanti(c), segnaVariato(),
                          salva ? f4Piede([this] { SALVAdocumento(false); }) : f4Se([this] { confermaNumero(); }),
                          fAllaBarra(4)});
    }
    campi_->dichiara({TXTDATASCONTRINO, [this] {
        if (!vb::IsDate(TXTDATASCONTRINO->text()))
            TXTDATASCONTRINO->setText(vb::dateText(ctx().DATAlavoro));
        campo_GotFocus(TXTDATASCONTRINO);
    }});

    // Packaging levy: a number (dichiaraDocumento), read when the document is saved.
    // F4 saves the document from the levy too, and the other keys are the bar's, as from the
    // expenses beside it.
    tastiDelCampo(txtconai, {invioAvanti(txtconai), f4Piede([this] { SALVAdocumento(false); }), fAllaBarra(4),
                             util::tastoCifre(txtconai)});

    // Fiscal-article panel.
    connect(txtanno, &QLineEdit::textChanged, this, [this] {
        if (st.STATOfinestra != QLatin1String("FISCALE"))
            return; // the article's data fill it too, outside the panel
        CMD(4)->setEnabled(vb::IsNumeric(txtnumfin->text()) && vb::IsNumeric(txtnumini->text()));
    });
    const auto f4 = [this] { tasti_->esegui(4); };
    tastiDelCampo(txtanno, {invioAvanti(txtanno), T::nulla(Qt::Key_Control), T::ferma(4, f4), T::nulla(T::Funzione),
                            util::filtroCifre(txtanno)});
    campi_->dichiara({txtdestfis, [] {}}); // entered as it stands: nothing selected, no step
    alClic_[txtdestfis] = alDoppioClic_[txtdestfis] = [this] {
        chkvisese->setChecked(true);
        chkvisese_Click();
    };
    // The destination is a location number or a free text of its own; keys change this field only.
    tastiDelCampo(txtdestfis, {invioAvanti(txtdestfis), T::ferma(4, f4), T::nulla(T::Funzione), T::nulla(Qt::Key_Control)});

    connect(MODULOricevuta, qOverload<int>(&QComboBox::activated), this, [this] { MODULOricevuta_Click(); });
}

void frmVendite::txtAdiff_DblClick() {
    const QString importo = regole::importoDaDifferenza(txtAdiff->text());
    if (!importo.isEmpty())
        TXTpIMP->setText(importo);
}

void frmVendite::txtdafatturare_Click() {
    if (!RStesta || RStesta->eof())
        return;
    // Stored at once: the mark needs no F4. Ticked, the note waits by the person's choice, closed
    // by nobody: unticked again, it is the person's "Da NON fatturare".
    RStesta->Edit();
    RStesta->set(QStringLiteral("testfatt"), txtdafatturare->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    RStesta->Update();
    if (txtdafatturare->isChecked())
        posting::acquisiti::dimenticaChiusura(*ctx().DBazienda, documento().testata(),
                                              (*RStesta)[QStringLiteral("OPERAZIONE")].toLong(),
                                              (*RStesta)[QStringLiteral("TIPO")].str());
}

void frmVendite::conaiNonTenuto(const QString& digitato, const QString& salvato) {
    const vb::Currency prima = posting::cifraCampo(digitato);
    if (prima.isZero() || !posting::cifraCampo(salvato).isZero())
        return;
    MsgBox(QStringLiteral("Attenzione: il documento non ha articoli soggetti al Conai.\n"
                          "L'importo %1 digitato nella casella \"Conai\" non è tenuto: la casella torna a 0.")
               .arg(digitato.trimmed()),
           dialogs::vbExclamation | dialogs::vbOKOnly);
}

void frmVendite::MODULOricevuta_Click() {
    if (st.STATOfinestra == QLatin1String("MODULOFISCALE")) {
        CMD(10)->setFocus();
    } else {
        grpModulo->hide();
        CMD(9)->setFocus();
    }
    QApplication::processEvents();
}

} // namespace velmo::sales
