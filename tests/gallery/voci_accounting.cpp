// The gallery's ledger, sub-account and accounting causal editors.
#include "galleria.h"

#include "accounting/frmCausaliCont.h"
#include "accounting/frmInscoge.h"
#include "accounting/frmSTAprogre.h"
#include "accounting/frmSchecon.h"
#include "accounting/frmMastri.h"
#include "accounting/frmSottoconti.h"
#include "platform/context.h"
#include "platform/db.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// A small chart of accounts and one causal in the sample company (once).
void piano() {
    db::Database& a = *ctx().DBazienda;
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', '001', 'Cassa e banche', 'A'), "
                             "('MS', '002', 'Ricavi di vendita', 'R')"));
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION, MASTRO, CLASSIFICA, TIPO, SALDODARE, "
                             "SALDOAVERE, SALDO) VALUES ('0011', 'Cassa contanti', '001', 'A', 'A', 1520.5, 310, 1210.5), "
                             "('0021', 'Vendite libri scolastici', '002', 'R', 'R', 0, 0, 0)"));
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4, N3, C5, C6) VALUES "
                             "('CC', '001', 'Incasso da cliente', 3, '0011', 'D', 1, '', 'A', 3, '0021', 'A')"));
}

template <class F>
F* apri(const char* nome, const char* cosa) {
    piano();
    auto* f = forms::instance<F>(QString::fromLatin1(nome));
    f->COSA_RICHIAMO = QString::fromLatin1(cosa);
    f->DA_DOVE = QStringLiteral("ANAG");
    f->Show();
    return f;
}

// A stored entry 7 of three rows for the journal-entry window (once).
void registrazione() {
    piano();
    db::Database& a = *ctx().DBazienda;
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_cl (CODICE, RAGSOC) VALUES ('CG001', 'Cartoleria Gialli Snc')"));
    a.execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 7"));
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
                             "NASSEGNO, DATAINS, DESCRIZIONE) VALUES "
                             "(7, 1, 'C', 'CG001', 'A', 250, 'FT/00045', '', '2024-03-18', 'INCASSO DA CLIENTE'), "
                             "(7, 2, 'O', '0011', 'D', 200, '', '0012345678', '2024-03-18', 'Incasso da cliente'), "
                             "(7, 3, 'O', '0011', 'D', 50, '', '', '2024-03-18', 'Incasso da cliente')"));
}

frmInscoge* movimenti() {
    registrazione();
    auto* f = forms::instance<frmInscoge>(QStringLiteral("frmInscoge"));
    f->Show();
    return f;
}

void invio(QLineEdit* box, const QString& testo) {
    box->setText(testo);
    box->setFocus();
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &premuto);
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmMastri"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmMastri>("frmMastri", "MS"); }},
    {QStringLiteral("frmMastri"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmMastri>("frmMastri", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmSottoconti>("frmSottoconti", "MS"); }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("mastro"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmSottoconti>("frmSottoconti", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmSottoconti>("frmSottoconti", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         invio(f->txtcodsott, QStringLiteral("0011"));
         return f;
     }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmCausaliCont>("frmCausaliCont", "CC"); }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmCausaliCont>("frmCausaliCont", "CC");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("riga"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmCausaliCont>("frmCausaliCont", "CC");
         invio(f->txtCodice, QStringLiteral("001"));
         f->COnti_Click(f->COnti->topLevelItem(2));
         return f;
     }},
    {QStringLiteral("frmSchecon"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSchecon>(QStringLiteral("frmSchecon"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmSchecon"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSchecon>(QStringLiteral("frmSchecon"));
         f->Show();
         f->Tipoconti->setEditText(QStringLiteral("Sottoconto"));
         f->CARICAconti();
         f->COnto->setEditText(QStringLiteral("Cassa contanti --(0011)"));
         f->ELABORAscheda();
         return f;
     }},
    {QStringLiteral("frmSTAprogre"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSTAprogre>(QStringLiteral("frmSTAprogre"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmSTAprogre"), QStringLiteral("saldi"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSTAprogre>(QStringLiteral("frmSTAprogre"));
         f->Show();
         f->TIPOconto->setEditText(QStringLiteral("Sottoconti --(S)"));
         f->chkzero->setChecked(true);
         f->chkschecon->setChecked(true);
         f->SELEZIONAconti();
         return f;
     }},
    {QStringLiteral("frmInscoge"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return movimenti(); }},
    {QStringLiteral("frmInscoge"), QStringLiteral("nuova"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = movimenti();
         f->INIZIAmovimento();
         f->CAUsale->setEditText(QStringLiteral("Incasso da cliente --(001)"));
         f->CAMBIAcausale();
         return f;
     }},
    {QStringLiteral("frmInscoge"), QStringLiteral("registrazione"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = movimenti();
         invio(f->TXTTESTricerca, QStringLiteral("7"));
         return f;
     }},
});
