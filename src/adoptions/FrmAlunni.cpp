/*
 * Shows the pupil counts of a title in nineteen pairs of boxes and hands the typed texts back for
 * saving. The four key fields have to be filled before the window loads, because loading reads
 * them to fetch the rows and saving uses them again. The keys of the bar reach ESEGUEtasto, which
 * closes or saves. Box and section are tied by position alone: box n belongs to character n of
 * SEZI_oni.
 */
#include "adoptions/FrmAlunni.h"

#include "adoptions/alunni.h"
#include "articles/finestre.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmo::adoptions {

namespace {
const QString kNome = QStringLiteral("FrmAlunni");
const QString kPosizione = QStringLiteral("alunni");
} // namespace

FrmAlunni::FrmAlunni() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    const char* const captions[12] = {"&Esc per finire", "F&1", "F&2 ", "F&3", "F&4 Salva", "F&5",
                                      "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setText(QString::fromUtf8(captions[k]));
        b->setVisible(true);
        // All twelve keys are visible but only Esc (0) and F4 (4) are enabled, a state ESEGUEtasto
        // checks again.
        b->setEnabled(k == 0 || k == 4);
    }
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::proprio(0, [this] { ESEGUEtasto(0); }),
                                                                      forms::Tasto::proprio(4, [this] { ESEGUEtasto(4); })});
    setTastiera(tasti_.get());
    campi_ = std::make_unique<forms::Campi>(*this);
    // Enter moves on, from a key of the bar too; from the last pupil box to F4.
    for (int k = 0; k <= 11; ++k) {
        forms::Campo tasto{keyBar()->button(k), {}, {}};
        tasto.invio = [this, b = keyBar()->button(k)] { focusNextField(b); };
        campi_->dichiara(tasto);
    }
    // The boxes are looked up by object name, TXTS1 to TXTS19 and TXTN1 to TXTN19; renaming one in
    // the form would leave a null pointer in these arrays. The selection of the text is queued so
    // that it runs after the event that brought the focus has been handled.
    for (int i = 0; i < 19; ++i) {
        sezioni[size_t(i)] = findChild<QLineEdit*>(QStringLiteral("TXTS%1").arg(i + 1));
        QLineEdit* box = alunni[size_t(i)] = findChild<QLineEdit*>(QStringLiteral("TXTN%1").arg(i + 1));
        campi_->dichiara({box, [box] { QMetaObject::invokeMethod(box, [box] { box->selectAll(); }, Qt::QueuedConnection); }, {}});
    }
    // A count of pupils: read whole and exactly, or refused with a message; a scan is no count.
    for (QLineEdit* a : alunni)
        caselle::dichiara(a, caselle::Regola::numero().conNome(QStringLiteral("Alunni")));
    campi_->entraAllApertura(); // the field the window opens on is entered too
    forms::Campo ultimo{TXTN19, {}, {}};
    ultimo.invio = [this] { keyBar()->button(4)->setFocus(); };
    campi_->dichiara(ultimo);
    // Pupil boxes 1 to 18 take numbers only: another key is refused with its message and
    // empties the box.
    for (int i = 0; i < 18; ++i)
        campi_->dichiara({.campo = alunni[size_t(i)], .alTasto = {util::filtroCifre(alunni[size_t(i)], util::Filtro::Semplice)}});
}

void FrmAlunni::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // Every box is emptied first, so those past the last section stay blank.
        e->clear();
        articles::finestre::colora(e, ctx().COLOREvoci);
    }
    util::CARICAposizioneform(*this, kPosizione);
    articles::finestre::esegui([this] {
        // Loading also writes: APREalunni creates the rows that sections lack and sets the marks
        // on which the later save depends.
        const std::vector<SezioneAlunni> v = APREalunni(*ctx().DBazienda, scu_ola, CLA_sse, SEZI_oni, CODICE_art);
        for (size_t i = 0; i < v.size() && i < 19; ++i) {
            sezioni[i]->setText(v[i].sezione);
            alunni[i]->setText(v[i].alunni);
        }
    });
}

void FrmAlunni::Form_Activate() { TXTN1->setFocus(); }

void FrmAlunni::Form_Unload() { util::SALVAposizioneform(*this, kPosizione); }

void FrmAlunni::ESEGUEtasto(int k) {
    QPushButton* b = keyBar()->button(k);
    // The method is public, so a call that does not come from the bar also has to respect a
    // disabled key.
    if (!b->isEnabled())
        return;
    if (k == 0)
        Unload();
    else if (k == 4)
        SALVAalunni();
}

void FrmAlunni::SALVAalunni() {
    // All nineteen texts go along, unused boxes included; the save reads only as many as SEZI_oni
    // has characters.
    QStringList conteggi;
    for (QLineEdit* e : alunni)
        conteggi << e->text();
    bool fatto = false;
    articles::finestre::esegui([&] {
        // The namespace is needed: inside the class the plain name finds the member without
        // arguments, which hides the free function.
        adoptions::SALVAalunni(*ctx().DBazienda, scu_ola, CLA_sse, SEZI_oni, CODICE_art, conteggi);
        fatto = true;
    });
    // The flag is set only after the save has returned, so otherwise the window stays open with
    // the typed counts.
    if (fatto)
        Unload();
}

} // namespace velmo::adoptions
