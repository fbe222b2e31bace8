// The gallery's adoption windows: the class list empty, with a list and a title loaded, its
// orders tab; the pupils of a title; the consultation's filters and its results.
#include "galleria.h"

#include "adoptions/FrmAlunni.h"
#include "adoptions/frmConsado.h"
#include "adoptions/frmElenchi.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

using namespace velmo;

namespace {

// Seeds a sample school, its adoptions and two teachers in the company database, then opens the
// adoption windows over them, each in a fixed state. The static tables pair a form and a state
// name with a lambda, and no window is opened until that lambda is called. Every lambda seeds
// first, directly or through a helper, so none depends on another for its rows.
QString s(const char* t) { return QString::fromUtf8(t); }

// A school with a class list of the sample's books.
void campione() {
    db::Database& db = *ctx().DBazienda;
    // The school row stands for the whole sample: once DANTE exists nothing below runs again, so a
    // second window does not insert the adoptions twice. Edited sample data therefore appears only
    // in a database without that row.
    if (db.scalar(s("SELECT 1 FROM vlm_sc WHERE CODICEISTI = 'DANTE'")).isValid())
        return;
    db.execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA) VALUES ('DANTE', 'LICEO DANTE ALIGHIERI', 'S')"));
    db.execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES) VALUES ('MA', 'ITA', 'Italiano'), ('MA', 'MAT', 'Matematica')"));
    db.execute(s("UPDATE vlm_art SET CODMAT = 'ITA', AUTORE = 'MANZONI', VOLUME = 'U' WHERE CODICE = '9788804668237'"));
    db.execute(s("UPDATE vlm_art SET CODMAT = 'MAT', AUTORE = 'BERGAMINI', VOLUME = '1' WHERE CODICE = '9788808123456'"));
    struct R {
        const char *codice, *sezioni, *flag, *prio;
    } righe[] = {{"9788804668237", "ABCD", "SNN", "1"}, {"9788808123456", "TUTTE", "NNS", "2"}};
    for (const R& r : righe) {
        QVariantList v{s("DANTE"), s("1"), QLatin1String(r.codice)};
        // One letter goes to each column S1 to S19: ABCD gives S1=A to S4=D, TUTTE gives S1=T to
        // S5=E. Past the end mid() yields an empty string, so the remaining columns still get a
        // bound value.
        for (int i = 0; i < 19; ++i)
            v << QString::fromLatin1(r.sezioni).mid(i, 1);
        v << QString::fromLatin1(r.flag).mid(0, 1) << QString::fromLatin1(r.flag).mid(1, 1) << QString::fromLatin1(r.flag).mid(2, 1)
          << QLatin1String(r.prio) << QDate(2024, 5, 20);
        // The 27 placeholders are 3 keys, 19 sections, 3 flags, the priority and the date. Names
        // are listed below in the order the values were appended; a new column needs all three
        // changed together.
        QStringList segni(27, s("?"));
        QStringList campi{s("scuola"), s("classe"), s("codicelib")};
        for (int i = 1; i <= 19; ++i)
            campi << s("S%1").arg(i);
        campi << s("NUOVAADO") << s("INPOSSESSO") << s("CONSIGLIAT") << s("PRIORITA") << s("ADOTTATODAL");
        db.execute(s("INSERT INTO vlm_rad (%1) VALUES (%2)").arg(campi.join(','), segni.join(',')), v);
    }
}

adoptions::frmElenchi* elenco(bool conLista) {
    campione();
    auto* f = forms::instance<adoptions::frmElenchi>(s("frmElenchi"));
    f->DA_DOVE = s("ANAG");
    f->Show();
    // Without an active window, setFocus would not make the field the application's focus widget.
    QApplication::setActiveWindow(f);
    if (!conLista)
        return f;
    f->SCUOLA->setFocus();
    f->SCUOLA->setEditText(s("DANTE"));
    // setEditText sends no key event, so Return is clicked to run what the form does on entry.
    QTest::keyClick(f->SCUOLA, Qt::Key_Return);
    f->txtclasse->setText(s("1"));
    QTest::keyClick(f->txtclasse, Qt::Key_Return);
    return f;
}

} // namespace

static galleria::Voci voci({
    {s("frmElenchi"), s("vuota"), [](galleria::Campione&) -> QWidget* { return elenco(false); }},
    {s("frmElenchi"), s("elenco"),
     [](galleria::Campione&) -> QWidget* {
         adoptions::frmElenchi* f = elenco(true);
         f->ADOzioni_ItemClick(1);
         return f;
     }},
    {s("frmElenchi"), s("ordini"),
     [](galleria::Campione&) -> QWidget* {
         adoptions::frmElenchi* f = elenco(true);
         f->ANAGRAFICA->setCurrentIndex(2);
         f->ordini_ItemClick(1, false);
         return f;
     }},
    {s("FrmAlunni"), s("sezioni"),
     [](galleria::Campione&) -> QWidget* {
         campione();
         auto* f = forms::instance<adoptions::FrmAlunni>(s("FrmAlunni"));
         // These values repeat the class 1 row that campione() inserts for this title, and are set
         // before Show so the form has them when it opens.
         f->scu_ola = s("DANTE");
         f->CLA_sse = s("1");
         f->SEZI_oni = s("ABCD");
         f->CODICE_art = s("9788804668237");
         f->Show();
         return f;
     }},
    {s("frmConsado"), s("parametri"),
     [](galleria::Campione&) -> QWidget* {
         campione();
         auto* f = forms::instance<adoptions::frmConsado>(s("frmConsado"));
         f->Show();
         return f;
     }},
    {s("frmConsado"), s("risultati"),
     [](galleria::Campione&) -> QWidget* {
         campione();
         auto* f = forms::instance<adoptions::frmConsado>(s("frmConsado"));
         f->Show();
         f->modalita->setEditText(s("Librerie --(L)"));
         f->ESEGUEtasto(5);
         return f;
     }},
});

#include "adoptions/frmSTAins.h"

namespace {

adoptions::frmSTAins* insegnanti() {
    db::Database& db = *ctx().DBazienda;
    campione();
    // Testing for GAL1 covers both teachers, as they are inserted together. Their school and
    // subject codes are ones that campione() inserts.
    if (!db.scalar(s("SELECT 1 FROM vlm_ins WHERE CODICE = 'GAL1'")).isValid())
        db.execute(s("INSERT INTO vlm_ins (CODICE, CO_NO, SCUOLA1, CL_SEZ1, MAT1) VALUES ('GAL1', 'BIANCHI ANNA', 'DANTE', '1A', 'ITA'), "
                     "('GAL2', 'ROSSI LUCA', 'DANTE', '2B', 'MAT')"));
    auto* f = forms::instance<adoptions::frmSTAins>(s("frmSTAins"));
    f->Show();
    return f;
}

} // namespace

static galleria::Voci vociInsegnanti({
    {s("frmSTAins"), s("parametri"), [](galleria::Campione&) -> QWidget* { return insegnanti(); }},
    {s("frmSTAins"), s("lista"),
     [](galleria::Campione&) -> QWidget* {
         adoptions::frmSTAins* f = insegnanti();
         f->ESEGUEtasto(5);
         return f;
     }},
});
