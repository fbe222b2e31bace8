// Captions and boxes as a person reads them, on a desktop with a window manager (con_gestore.sh):
// the keys after a refused opening, on the counter's payment page and in a load's rows after a
// row; the counter's partial after its only row is reversed; what a document's summary and foot
// show of the archive.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/incasso_vendita.h"
#include "purchases/frmAcquisti.h"
#include "sales/frmVendite.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

// The run stands on a desktop: the cases show under a window manager alone.
bool conGestore() { return !qEnvironmentVariableIsEmpty("VELMO_GESTORE_FINESTRE"); }

QString tasti(Form* f) {
    QStringList t;
    for (int k = 1; k <= 11; ++k)
        if (auto* b = f->findChild<QPushButton*>(QStringLiteral("CMDF%1").arg(k)))
            t << QStringLiteral("%1%2").arg(b->text(), b->isEnabled() ? QString() : QStringLiteral(" (grigio)"));
    return t.join(QStringLiteral(" | "));
}

void clic(Guardiano& g, QWidget* dove, QPoint punto) {
    QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, punto);
    calma(g);
}

// The real question holding `testo` answered with that button; `chiesto` set when it came.
Guardiano::Risposta domanda(const char* testo, int bottone, bool* chiesto) {
    return [testo, bottone, chiesto](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().contains(s(testo)))
            return false;
        *chiesto = true;
        return Guardiano::premi(bottone)(w);
    };
}

// A new counter sale of one exercise book written as its row: the window with the keyboard back
// in the article code, or null.
counter::frmVenbanco* venditaConUnaRiga(Guardiano& g) {
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    if (!f)
        return nullptr;
    rigaDiQuaderni(g, 60);
    const bool scritta = attendi([&] { return f->COrpo->rowCount() == 1 && f->txtcodart->hasFocus(); });
    EXPECT_TRUE(scritta) << fuoco().toStdString() << " " << visti().toStdString();
    return scritta ? f : nullptr;
}

// The shown document called up again as a person does: the header's tab clicked, its number in
// the search box, Enter. True once it is shown again, the program settled.
bool richiama(Guardiano& g, sales::frmVendite* f) {
    const QString numero = f->TXTNUMOPE->text();
    QTabBar* barra = f->ANAgrafica->tabBar();
    clic(g, barra, barra->tabRect(0).center());
    if (!attendi([&] { return f->ANAgrafica->currentIndex() == 0; }))
        return false;
    clic(g, f->TXTTESTricerca, f->TXTTESTricerca->rect().center());
    if (!attendi([&] { return f->TXTTESTricerca->hasFocus(); }))
        return false;
    f->TXTTESTricerca->selectAll();
    batte(numero);
    premi(Qt::Key_Return);
    calma(g);
    return attendi([&] { return g.libero() && f->st.DOCUMENTOaperto && f->TXTNUMOPE->text() == numero; });
}

// The header's summary as shown: "Righe|Quantità|Totale|Pagato|Differenza".
QString riepilogo(sales::frmVendite* f) {
    return QStringList{f->txtRIEPrighe->text(), f->txtRIEPqua->text(), f->txtRIEPtot->text(), f->txtRIEPpagato->text(),
                       f->TXTDIF->text()}
        .join(u'|');
}

} // namespace

// An invoice held by another workstation, typed in the search and not taken over: the window is
// empty again with the search's keys, F1 reading "F&1 Ricerca" as the close leaves it.
TEST(Didascalie, DopoIlNoAlRecordImpegnatoF1LeggeRicerca) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    archivio().execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA, MENUPROV, STATUS, STATUS_UTENTE) "
                         "VALUES (9901, 'VF', 'C0001', '2024-03-15', 'VF', 1, 'LUCA')"));
    app::APREfatturazione();
    calma(g);
    auto* f = dynamic_cast<sales::frmVendite*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
    bool chiesto = false;
    g.accoda(domanda("record impegnato dal terminale LUCA", QMessageBox::No, &chiesto));
    batte(s("9901"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(chiesto) << visti().toStdString();
    ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->CMD(1)->text(), s("F&1 Ricerca")) << tasti(f).toStdString();
    EXPECT_TRUE(f->CMD(1)->isEnabled());
    archivio().execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE = 9901"));
    chiudeTutto(g);
}

// The sale's only row reversed with F3 and the real question answered Yes: "Vendita" and
// "Parziale" read 0,00, as the reversal writes them.
TEST(Didascalie, LaRigaUnicaStornataLasciaIlParzialeAZeroVirgolaZeroZero) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    ConModifiche modifiche;
    Guardiano g;
    counter::frmVenbanco* f = venditaConUnaRiga(g);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Txttotpar->text(), s("0"));
    clic(g, f->COrpo->viewport(), f->COrpo->visualItemRect(f->COrpo->item(0, 0)).center());
    ASSERT_TRUE(attendi([&] { return f->CMD(3)->isEnabled(); })) << tasti(f).toStdString();
    bool chiesto = false;
    g.accoda(domanda("STORNARE LA VENDITA", QMessageBox::Yes, &chiesto));
    premi(Qt::Key_F3);
    calma(g);
    EXPECT_TRUE(chiesto) << visti().toStdString();
    EXPECT_TRUE(attendi([&] { return f->COrpo->rowCount() == 0 || f->TXTTOTOPE->text() == s("0,00"); }));
    EXPECT_EQ(f->TXTTOTOPE->text() + s(" / ") + f->Txttotpar->text(), s("0,00 / 0,00"));
    g.siPerDefault = true;
    chiudeTutto(g);
}

// The payment page of the collection: F1, F3 to F5 and F9 to F11 show their keys alone, F3, F4,
// F10 and F11 grey; F5 clicked collects the sale as F5 typed in the amount does.
TEST(Didascalie, LaPaginaDelPagamentoMostraOgniTastoEF5Incassa) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaConUnaRiga(g);
    ASSERT_NE(f, nullptr);
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(tasti(f), s("F&1 | F&2 Ricalcola | F&3 (grigio) | F&4 (grigio) | F&5 | F&6 Anteprima ricevuta | "
                          "F&7 Stampa ricevuta | F&8 Scheda contabile | F&9 | F1&0 (grigio) | &F11 (grigio)"));
    g.siPerDefault = true;
    clic(g, f->CMD(5), f->CMD(5)->rect().center());
    g.siPerDefault = false;
    EXPECT_TRUE(attendi([&] { return posting::daIncassare(archivio(), f->venditaAperta()).isZero(); }))
        << visti().toStdString();
    g.siPerDefault = true;
    chiudeTutto(g);
}

// A load's first row written with F9: back in the article code, F10 reads "F1&0 Ricerca su
// traccia" as it did before the row.
TEST(Didascalie, DopoLaPrimaRigaDelCaricoF10LeggeRicercaSuTraccia) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-DIDA"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0 Ricerca su traccia")) << tasti(f).toStdString();
    // The code, Enter, the quantity, Enter to the price, F9 there.
    batte(s("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && f->txtqua->hasFocus(); })) << fuoco().toStdString();
    batte(s("2"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->txtpre->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0")) << tasti(f).toStdString();
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << fuoco().toStdString() << " " << visti().toStdString();
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->CMD(10)->text(), s("F1&0 Ricerca su traccia")) << tasti(f).toStdString();
    EXPECT_TRUE(f->CMD(10)->isEnabled());
    g.siPerDefault = true;
    chiudeTutto(g);
}

// A delivery note called up again: its summary shows its one row, its two copies and its total
// as the archive holds them beside the difference; Esc closes it, and the header keeps neither
// its "Da fatturare" nor its difference (nor its summary).
TEST(Didascalie, IlDdtRichiamatoMostraIlRiepilogoEDopoEscNonLoTiene) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    sales::frmVendite* f = documentoConUnaRiga(g, app::APREddt);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    ASSERT_TRUE(richiama(g, f)) << fuoco().toStdString() << " " << visti().toStdString();
    const QString quanto = s("SELECT TOTALEL FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'");
    const vb::Currency totale = archivio().openRecordset(quanto, {op})[s("TOTALEL")].cur();
    ASSERT_FALSE(totale.isZero());
    EXPECT_EQ(riepilogo(f).toStdString(),
              (s("1|2,00|") + vb::Format(totale, s("0.00")) + s("|0,00|") + f->TXTDIF->text()).toStdString());
    EXPECT_FALSE(f->TXTDIF->text().isEmpty());
    EXPECT_TRUE(f->LBLDAFATT->isVisible());
    EXPECT_EQ(f->LBLDAFATT->text().toStdString(), "Da fatturare");

    g.siPerDefault = true; // the note numbered on the way out
    premi(Qt::Key_Escape);
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.DOCUMENTOaperto && f->TXTTESTricerca->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_FALSE(f->LBLDAFATT->isVisible()) << f->LBLDAFATT->text().toStdString();
    EXPECT_EQ(riepilogo(f).toStdString(), "||||");
    // The difference box in the colour of the summary's other boxes, as the window opened.
    EXPECT_EQ(f->TXTDIF->styleSheet().toStdString(), "");
    EXPECT_EQ(f->TXTDIF->property("BackColor").toInt(), f->txtRIEPrighe->property("BackColor").toInt());
    chiudeTutto(g);
}

// An invoice collected from the journal (the customer in Avere, against the invoice's operation)
// called up again: its summary shows its row, copies, total and what is paid, and its movements
// list the collection's customer row from the cash's side, in Dare, as the totals count it.
TEST(Didascalie, LaFatturaRichiamataMostraIlRiepilogoEIlSuoIncasso) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    sales::frmVendite* f = documentoConUnaRiga(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    struct Incasso {
        explicit Incasso(qint64 op) {
            archivio().execute(
                s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, CONTO, "
                  "SEZIONE, IMPORTODOC, DESCRIZIONE, DATAINS, DAMAGAZZ, DAVISUALIZZARE) VALUES "
                  "(9721, 1, 0, 'VF', ?, 'C', 'C0001', 'A', 3, 'Incasso', '2024-03-16', 0, 'S'), "
                  "(9721, 2, 0, 'VF', 0, 'O', '0011', 'D', 3, 'Incasso', '2024-03-16', 0, 'S')"),
                {op});
        }
        ~Incasso() { archivio().execute(s("DELETE FROM vlm_01m WHERE OPERAZIONE = 9721")); }
    } incasso(op);
    ASSERT_TRUE(richiama(g, f)) << fuoco().toStdString() << " " << visti().toStdString();
    db::Recordset t =
        archivio().openRecordset(s("SELECT TOTALEL, PAGATO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    ASSERT_FALSE(t[s("TOTALEL")].cur().isZero());
    EXPECT_EQ(riepilogo(f).toStdString(), (s("1|2,00|") + vb::Format(t[s("TOTALEL")].cur(), s("0.00")) + s("|") +
                                           vb::Format(t[s("PAGATO")].cur(), s("0.00")) + s("|") + f->TXTDIF->text())
                                              .toStdString());
    QStringList cliente;
    for (int r = 0; r < f->MOVImenti->rowCount(); ++r)
        if (f->MOVImenti->item(r, 2) && f->MOVImenti->item(r, 2)->text() == s("C0001"))
            cliente << f->MOVImenti->item(r, 0)->text() + s(" ") + f->MOVImenti->item(r, 4)->text() + s(" ") +
                           f->MOVImenti->item(r, 5)->text();
    EXPECT_EQ(cliente.join(s(" / ")).toStdString(), "9721 Dare 3,00");
    g.siPerDefault = true;
    chiudeTutto(g);
}
