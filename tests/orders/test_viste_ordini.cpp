// The recalculation window's article search and the correlated articles, in the shared pick list.
#include "ordini_prova.h"

#include "lookup/helpanag.h"
#include "lookup/ricerca.h"
#include "orders/consegne_odierne_vista.h"
#include "orders/viste_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "registries/frmHelp.h"

#include <QTableView>
#include <QTest>

namespace velmo::testing {
namespace {

using orders::RICERCAarticoloRicalcolo;

class VisteOrdini : public ArchivioOrdini {
protected:
    void SetUp() override {
        ArchivioOrdini::SetUp();
        struct A {
            const char* codice;
            const char* descrizione;
            const char* casa;
            const char* autore;
            double giacenza;
        } articoli[] = {{"R1", "Rosa \"antica\"", "12A", "ROSSI", 4},
                        {"R2", "Ramo", "13B", "VERDI", 1},
                        {"R3", "Radice", "2C", "ROSSINI", 9}};
        for (const A& a : articoli) {
            articoloOrdini(QString::fromLatin1(a.codice), QString::fromLatin1(a.descrizione));
            db().execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = ?, AUTORE = ?, GIACENZA = ?, CODTIP = 'T1' "
                                        "WHERE CODICE = ?"),
                         {QString::fromLatin1(a.casa), QString::fromLatin1(a.autore), a.giacenza,
                          QString::fromLatin1(a.codice)});
        }
    }
    void TearDown() override {
        lookup::impostaMotoreRicerca({});
        forms::destroyInstances();
        ArchivioOrdini::TearDown();
    }
    // The next pick list: its caption and rows' codes recorded, the row `scelta` chosen (-1: left).
    void lista(int scelta) {
        dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [this, scelta](lookup::frmHelpanag& l) {
            caption = l.windowTitle();
            righe.clear();
            for (int r = 0; r < l.modello().righe(); ++r)
                righe << l.modello().riga(r).tag.toString();
            if (scelta < 0) {
                l.Unload();
                return;
            }
            l.selezionaRiga(scelta);
            l.LISTA->setFocus();
            QTest::keyClick(l.LISTA, Qt::Key_Return);
        });
    }
    QString caption;
    QStringList righe;
};

TEST_F(VisteOrdini, RicercaPerPrefissoDelCampoDelTasto) {
    // One article found: its code, without a list; the text's outer blanks do not count.
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F3"), QStringLiteral("  rossini ")), QStringLiteral("R3"));
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("f2"), QStringLiteral("Rosa \"")), QStringLiteral("R1"));
    EXPECT_TRUE(dlg->calls().empty());
    // None: the user reads that nothing was found.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F2"), QStringLiteral("Zebra")), QString());
    // Several: the pick list, in the key's order.
    lista(1);
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F3"), QStringLiteral("ROSS")), QStringLiteral("R1"));
    EXPECT_EQ(righe, (QStringList{QStringLiteral("R3"), QStringLiteral("R1")}));  // Radice, Rosa
    EXPECT_EQ(caption, QStringLiteral("Archivio articoli (2 record selezionati)"));
    // House code: from the text on, unless the company wants the codes that begin with it.
    ctx().TASTOF6univoco = false;
    lista(-1);
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F6"), QStringLiteral("12")), QString());
    EXPECT_EQ(righe, (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")}));
    ctx().TASTOF6univoco = true;
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F6"), QStringLiteral("12")), QStringLiteral("R1"));
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F9"), QStringLiteral("R")), QString());
    // F1: the producer chosen in its list, then the articles of exactly that producer.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = CASE CODICE WHEN 'R1' THEN 'AB' ELSE 'ABC' END"));
    QString chiesto;
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca& a) {
        chiesto = *a.listaId;
        return QVariant(QStringLiteral("AB"));
    });
    EXPECT_EQ(RICERCAarticoloRicalcolo(QStringLiteral("F1"), QStringLiteral("A")), QStringLiteral("R1"));
    EXPECT_EQ(chiesto, QStringLiteral("H-PRO"));
}

TEST_F(VisteOrdini, ArticoliCorrelatiDallaGiacenzaMinore) {
    lista(-1);
    orders::CORRELAZIONIartic(QStringLiteral("T1"));
    EXPECT_EQ(righe, (QStringList{QStringLiteral("R2"), QStringLiteral("R1"), QStringLiteral("R3")}));
    EXPECT_EQ(caption, QStringLiteral("Archivio Tabella articoli con correlazione T1 (3 record selezionati)"));
    dlg->expectMsgBox(QStringLiteral("Nessun record selezionato."), dialogs::vbOK);
    orders::CORRELAZIONIartic(QStringLiteral("T9"));
    dlg->expectAllAnswered();
}

TEST_F(VisteOrdini, StatoDegliOrdiniInCorso) {
    ordine(QStringLiteral("R1"), QStringLiteral("FORN2"), 2, 0, QStringLiteral("SP-2"));
    ordine(QStringLiteral("R1"), QStringLiteral("FORN1"), 0, 3);
    ordine(QStringLiteral("R1"), QStringLiteral("GEN"), 0, 0);
    registries::RichiestaScheda r;
    r.tipoScheda = QStringLiteral("STATO-ORD");
    r.codice1 = QStringLiteral("R1");
    ASSERT_TRUE(registries::PREPARAhelp(r));
    registries::frmHelp& h = registries::help();
    EXPECT_EQ(h.INTESTA, QStringLiteral("stato degli ordini in corso dell'articolo R1"));
    QStringList righe;
    for (; !h.MIORS->EOF_(); h.MIORS->MoveNext())
        righe << h.MIORS->field(3).str() + ' ' + h.MIORS->field(1).str();
    // Lines still holding a quantity only, by supplier name.
    EXPECT_EQ(righe, (QStringList{QStringLiteral("FORN1 "), QStringLiteral("FORN2 SP-2")}));
    // An article without open lines: no card.
    registries::RichiestaScheda vuota = r;
    vuota.codice1 = QStringLiteral("R2");
    EXPECT_FALSE(registries::PREPARAhelp(vuota));
    EXPECT_TRUE(dlg->calls().empty());
}

// Today's deliveries of an operation: its sales, gifts and used books of the working date only.
TEST_F(VisteOrdini, ConsegneOdierneDellOperazione) {
    ctx().DATAlavoro = QDate(2024, 9, 15);
    struct R {
        const char* codice;
        const char* tqua;
        qint64 operazione;
        const char* tipo;
        QDate data;
    } righe_[] = {{"12345", "VE", 125, "VF", QDate(2024, 9, 15)}, {"R2", "OC", 125, "VF", QDate(2024, 9, 15)},
                  {"R3", "VP", 125, "VF", QDate(2024, 9, 15)},    {"R1", "VE", 125, "VF", QDate(2024, 9, 14)},
                  {"R1", "VE", 125, "BF", QDate(2024, 9, 15)},    {"R1", "VE", 126, "VF", QDate(2024, 9, 15)}};
    int n = 0;
    for (const R& r : righe_)
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, DATAOP, CODIVA) "
                                    "VALUES (?, ?, ?, ?, ?, 1, 10, ?, '22')"),
                     {r.operazione, QLatin1String(r.tipo), ++n, QLatin1String(r.codice), QLatin1String(r.tqua), r.data});
    // Nothing typed, letters or 0: nothing opens.
    for (const char* t : {"", "12a", "0"})
        EXPECT_TRUE(orders::VEDEconsegne(QLatin1String(t)).isEmpty()) << t;
    EXPECT_TRUE(dlg->calls().empty());
    // The digits-only code chosen comes back; the caption keeps the number as typed.
    lista(0);
    EXPECT_EQ(orders::VEDEconsegne(QStringLiteral(" 00125 ")), QStringLiteral("12345"));
    EXPECT_EQ(righe.mid(0, 2), (QStringList{QStringLiteral("12345"), QStringLiteral("R2")}));
    EXPECT_EQ(caption, QStringLiteral("Archivio Consegne odierne dell'operazione  00125  (2 record selezionati)"));
    // A code with letters chosen: nothing comes back.
    lista(1);
    EXPECT_TRUE(orders::VEDEconsegne(QStringLiteral("125")).isEmpty());
    // No delivery on the working date: said.
    ctx().DATAlavoro = QDate(2024, 9, 16);
    dlg->expectMsgBox(QStringLiteral("Nessuna consegna in data ordierna."), dialogs::vbOK);
    EXPECT_TRUE(orders::VEDEconsegne(QStringLiteral("125")).isEmpty());
}

} // namespace
} // namespace velmo::testing
