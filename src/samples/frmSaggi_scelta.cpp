// The sample-copy window's teacher and school lists (the footer page), the store list, and the
// issue of the operation shown to another teacher and school.
#include "samples/frmSaggi.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "samples/saggi_liste.h"
#include "samples/saggi_operazione.h"
#include "util/module1.h"

namespace velmo::samples {

namespace {
// Fills the teacher and store lists and carries out the issue of a shown operation to another
// teacher. apreDuplicazione opens the choice on the footer page. Enter in the teacher list stores
// a code in st and fills the school list, and Enter there stores the school. Both handlers and the
// CMDIVIO button lead to CONFERMAinsegnantescuola, which needs both codes, asks, copies the
// operation and opens the copy on the rows page.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void frmSaggi::CARICA_insegnanti() {
    LISTAinseg->clear();
    LISTAinseg->addItems(samples::CARICA_insegnanti(*ctx().DBazienda));
    // Adding items to an empty combo box selects the first one; -1 leaves no teacher chosen until
    // the user picks one.
    LISTAinseg->setCurrentIndex(-1);
}

void frmSaggi::CARICAdepositi() {
    CMBdeposito->clear();
    CMBdeposito->addItems(samples::CARICAdepositi(*ctx().DBazienda));
    const QString principale = ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale;
    // Matched on the end of the entry because the code comes last, after the description, as in
    // the entry built below when none matches.
    const int i = CMBdeposito->findText(lookup::CODICExlista(principale), Qt::MatchEndsWith);
    if (i >= 0) {
        CMBdeposito->setCurrentIndex(i);
    } else {
        CMBdeposito->insertItem(1, s("Depostito principale") + lookup::CODICExlista(principale));
        CMBdeposito->setCurrentIndex(1);
    }
}

void frmSaggi::apreDuplicazione() {
    st.MODOcorpo = s("DUPLICASAGGI");
    scheda(2);
    LISTAinseg->setCurrentIndex(-1);
    LISTAinseg->setEditText(QString());
    // ANAgrafica_Click hides the school list once a school has been selected, so the controls are
    // shown again here.
    for (QWidget* w : {static_cast<QWidget*>(lbllistainsegn), static_cast<QWidget*>(LISTAinseg),
                       static_cast<QWidget*>(lbllistascuole), static_cast<QWidget*>(listascuole),
                       static_cast<QWidget*>(CMDIVIO)})
        w->show();
    listascuole->clear();
    // Stays disabled until LISTAinseg_Invio has accepted a teacher and found other than exactly
    // one school.
    listascuole->setEnabled(false);
    chkinformativa->hide();
    // While the other teacher is being chosen, Esc gives the new issue up.
    tasto(0, s("Esc Annulla nuovo scarico"), true);
    LISTAinseg->setFocus();
}

void frmSaggi::LISTAinseg_Invio() {
    const Controllo c = CONTROLLAinsegnante(LISTAinseg->currentText());
    LISTAinseg->setEditText(c.testo);
    // The teacher of the operation shown, or empty when no header is open. The same teacher is
    // refused below, whatever the letter case.
    const QString origine = testataAperta_ && !RStesta.EOF_() ? RStesta[s("CLIFOR")].str() : QString();
    if (!c.codice.isEmpty() && c.codice.compare(origine, Qt::CaseInsensitive) == 0) {
        MsgBox(s("Attenzione : Scarico non possibile per l'insegnante selezionato."), dialogs::vbOKOnly);
        LISTAinseg->setFocus();
        return;
    }
    const DatiInsegnante d = leggeInsegnante(*ctx().DBazienda, c.codice);
    if (!d.trovato) {
        MsgBox(s("Attenzione: Insegnante non trovato (") + c.codice + s(")."), dialogs::vbOKOnly);
        LISTAinseg->setFocus();
        return;
    }
    st.CODICEinsegnante = d.codice;
    listascuole->clear();
    listascuole->addItems(scuoleInsegnante(*ctx().DBazienda, d.scuole));
    listascuole->setCurrentIndex(listascuole->count() > 0 ? 0 : -1);
    // One school leaves nothing to choose, so it goes straight to the confirmation. With none or
    // with two or more, the list is enabled and takes the focus.
    if (listascuole->count() == 1) {
        QString voce = listascuole->currentText();
        st.CODICEscuola = util::ESTRAEcodicelista(voce, false);
        CONFERMAinsegnantescuola();
        return;
    }
    listascuole->setEnabled(true);
    listascuole->setFocus();
}

void frmSaggi::listascuole_Invio() {
    // In this mode the school is saved with F4, through SALVAsceltascuola, so Enter must not start
    // a copy.
    if (st.MODOcorpo == QLatin1String("SCELTASCUOLA"))
        return;
    const Controllo c = CONTROLLAscuola(listascuole->currentText());
    listascuole->setEditText(c.testo);
    // An empty code fails before the query is run.
    const bool esiste =
        !c.codice.isEmpty() &&
        !ctx().DBazienda->scalar(s("SELECT CODICEISTI FROM vlm_sc WHERE CODICEISTI = ?"), {c.codice}).isNull();
    if (!esiste) {
        MsgBox(s("Attenzione: Scuola non trovata (") + c.codice + s(")."), dialogs::vbOKOnly);
        listascuole->setFocus();
        return;
    }
    st.CODICEscuola = c.codice;
    if (!st.CODICEinsegnante.isEmpty())
        CONFERMAinsegnantescuola();
}

void frmSaggi::CMDIVIO_Click() {
    LISTAinseg->setEditText(CONTROLLAinsegnante(LISTAinseg->currentText()).testo);
    // Works from the codes that Enter has stored, and sends the focus to the first one still
    // lacking.
    if (st.CODICEinsegnante.isEmpty())
        LISTAinseg->setFocus();
    else if (!st.CODICEscuola.isEmpty())
        CONFERMAinsegnantescuola();
    else
        listascuole->setFocus();
}

void frmSaggi::CONFERMAinsegnantescuola() {
    if (st.CODICEinsegnante.isEmpty() || st.CODICEscuola.isEmpty()) {
        LISTAinseg->setFocus();
        return;
    }
    const int r = MsgBox(s("Confermi la selezionale dell'insegnante e della scuola per lo scarico saggi ?"),
                         dialogs::vbYesNo + dialogs::vbInformation);
    st.RISPOSTA = QString::number(r);
    // On No both codes stay in st, so CMDIVIO can put the question again.
    if (r != dialogs::vbYes) {
        LISTAinseg->setFocus();
        return;
    }
    // The copy is made while the source operation is still shown, since numeroMostrato() supplies
    // its number. If none is created, the window keeps the source.
    const NuovaOperazione n = COPIAoperazione(*ctx().DBazienda, numeroMostrato(), st.CODICEinsegnante, st.CODICEscuola,
                                              ctx().DATAlavoro, ctx().UTENTEcorrente);
    if (!n.creata) {
        LISTAinseg->setFocus();
        return;
    }
    AZZERAtestata();
    TXTTESTricerca->setText(QString::number(n.operazione));
    TXTOPECON->setText(n.operco);
    MOSTRAtestata();
    blocco_->tiene(ctx().UTENTEcorrente, RStesta, s("vlm_01t"));
    IMPOSTAcolonnecorpo();
    CARICAcorpo();
    // Cleared so that the next issue cannot start with this teacher and school.
    st.CODICEinsegnante.clear();
    st.CODICEscuola.clear();
    // Set before the page change: ANAgrafica_Click goes back to page 0 while no operation is open.
    st.OPERAZIONEaperta = true;
    st.MODOcorpo = s("INPUTLIBERO");
    // Replaces the Esc caption that apreDuplicazione set for giving the issue up.
    tasto(0, s("&Esc per finire"), true);
    scheda(1);
    txtcodart->setFocus();
}

} // namespace velmo::samples
