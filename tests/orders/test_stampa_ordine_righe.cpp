// What the supplier order print draws under and beside a row: the customers who booked the
// article, and its EAN-13 bar code.
#include "ordini_prova.h"

#include "orders/ean13.h"
#include "orders/prenotazioni_clienti.h"
#include "printing/stampa_prenotazioni_carico.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"

namespace velmo::testing {
namespace {

using namespace velmo::orders;

QStringList testi(const print::Page& p) {
    QStringList l;
    for (const print::Item& i : p.items)
        if (i.kind == print::ItemKind::Text)
            l << QString::number(i.y) + QLatin1Char(':') + i.text;
    return l;
}

TEST(Ean13, ModuliSecondoLoStandardEControlloDelNumero) {
    struct Caso {
        const char* numero;
        const char* moduli;    // nullptr: not drawn
        const char* messaggio;
    } casi[] = {
        {"4006381333931",
         "10100011010100111010111101111010001001011001101010100001010000101000010111010010000101100110101", ""},
        {"9788808123459",
         "10101110110001001000100101101110100111011011101010110011011011001000010101110010011101110100101", ""},
        {"9788808123458", nullptr, "Barcode 9788808123458 errato."},
        {"978880812345", nullptr, "Inserire 13 numeri"},
        {"", nullptr, "Inserire 13 numeri"},
        {"12345670", nullptr, ""},                  // eight characters end at position 12: no message
        {"97888081234X9", nullptr, ""},             // a letter among the first twelve
        // Fourteen characters: the twelve digits' bars, checked against the last character.
        {"978880812345X9",
         "10101110110001001000100101101110100111011011101010110011011011001000010101110010011101110100101", ""},
    };
    for (const Caso& c : casi) {
        QString messaggio = QStringLiteral("-");
        const std::optional<QString> m = moduliEAN13(QLatin1String(c.numero), &messaggio);
        EXPECT_EQ(m.has_value(), c.moduli != nullptr) << c.numero;
        if (m)
            EXPECT_EQ(*m, QLatin1String(c.moduli)) << c.numero;
        else
            EXPECT_EQ(messaggio, QLatin1String(c.messaggio)) << c.numero;
    }
}

class DisegnoEan13 : public DialogsTest {};

TEST_F(DisegnoEan13, LaLavagnaDegliOrdiniEIlCodiceSottoLeBarre) {
    frmEAN13 f;
    f.A_DADOVE = QStringLiteral("ORDINI");
    f.Form_Load(QStringLiteral("4006381333931"));
    EXPECT_DOUBLE_EQ(f.larghezzaLavagna(), 55.62);
    EXPECT_DOUBLE_EQ(f.altezzaLavagna(), 15.41);
    const print::Page& p = f.lavagna.currentPage();
    int barre = 0, guardie = 0;
    for (const print::Item& i : p.items)
        if (i.kind == print::ItemKind::FilledBox) {
            ++barre;
            if (i.y2 > std::lround(5.98 * 1440 / 25.4) + 1)
                ++guardie;
        }
    // One box per bar module; the three guards' bars reach lower.
    EXPECT_EQ(barre, int(moduliEAN13(QStringLiteral("4006381333931"))->count(u'1')));
    EXPECT_EQ(guardie, 6);
    const QStringList t = testi(p);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].endsWith(QStringLiteral(":4006381333931")));
    // The digits start about 12 mm from the left edge.
    for (const print::Item& i : p.items)
        if (i.kind == print::ItemKind::Text)
            EXPECT_NEAR(i.x * 25.4 / 1440, 12.04, 0.05);
    // A wrong number is said and nothing is drawn.
    frmEAN13 g;
    g.A_DADOVE = QStringLiteral("ORDINI");
    dlg->expectMsgBox(QStringLiteral("Barcode 4006381333932 errato."), dialogs::vbOK);
    g.Form_Load(QStringLiteral("4006381333932"));
    EXPECT_TRUE(g.lavagna.currentPage().items.empty());
    // Copied onto a page where the print wants it.
    print::Printer pagina;
    copiaLavagna(p, pagina, 1000, 2000);
    ASSERT_EQ(pagina.currentPage().items.size(), p.items.size());
    EXPECT_EQ(pagina.currentPage().items.front().x, p.items.front().x + 1000);
    EXPECT_EQ(pagina.currentPage().items.front().y, p.items.front().y + 2000);
}

class PrenotazioniClienti : public ArchivioOrdini {
protected:
    void SetUp() override {
        ArchivioOrdini::SetUp();
        ctx().FORMATOquantita = QStringLiteral("0.00");
        articoloOrdini(QStringLiteral("LIB1"), QStringLiteral("Grammatica"));
        testata(501, "VF", "Rossi Mario", "051 123456");
        testata(123456, "VF", "Bianchi", "");
        testata(503, "SS", "Prof. Verdi", "333");
        testata(504, "AM", "Fornitore", "");
    }
    void testata(qint64 op, const char* tipo, const char* nome, const char* telefono) {
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, NOME, TELEFONO) VALUES (?, ?, ?, ?)"),
                     {op, QLatin1String(tipo), QLatin1String(nome), QLatin1String(telefono)});
    }
    void riga(qint64 op, const char* tqua, double qua, const QDate& datap, const char* stato = "") {
        static int n = 0;
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, DATAP, DATAOP, STATO, MAGA) "
                                    "VALUES (?, 'VF', ?, 'LIB1', ?, ?, ?, ?, ?, 'DP')"),
                     {op, ++n, QLatin1String(tqua), qua, datap, datap, QLatin1String(stato)});
    }
    print::PrintRun run;
};

TEST_F(PrenotazioniClienti, UnaRigaPerPrenotazioneEPaginaNuovaAlLimite) {
    print::RunScope scope(run);
    PaginaOrdine p{3, 1000, 50, 1};
    // No booking: nothing printed, nothing moved.
    STAMPAprenotazioniclienti(db(), QStringLiteral("LIB1"), p, QStringLiteral("V"), QString());
    EXPECT_EQ(p.y, 1000);
    EXPECT_EQ(p.righe, 3);
    EXPECT_TRUE(run.MIAimg.currentPage().items.empty());

    riga(501, "VP", 1, QDate(2024, 9, 3), "*");
    riga(123456, "VP", 12, QDate(2024, 9, 1));
    riga(503, "SP", 2, QDate(2024, 9, 2));
    riga(501, "PU", 1, QDate(2024, 9, 4));   // a booked used book: selected, not printed
    riga(504, "VP", 5, QDate(2024, 9, 5));   // not a sale's or sample's operation
    riga(501, "VP", 0, QDate(2024, 9, 6));   // nothing booked
    run.MIAimg.font.size = 11;
    STAMPAprenotazioniclienti(db(), QStringLiteral("LIB1"), p, QStringLiteral("V"), QString());
    const QStringList t = testi(run.MIAimg.currentPage());
    // Booking-date order; operation numbers and quantities keep every digit.
    auto b = [](int n) { return QString(n, u' '); };
    EXPECT_EQ(t, (QStringList{
                     "1200:Op.: 123456  01/09/2024  12,00  BIANCHI" + b(13) + "  " + b(15) + "  " + b(13),
                     "1400:Op.: 503    02/09/2024  2,00  PROF. VERDI" + b(9) + "  " + b(12) + "333  " + b(13),
                     "1600:Op.: 501    03/09/2024  1,00  ROSSI MARIO" + b(9) + "  " + b(5) + "051 123456   * In Busta *",
                 }));
    EXPECT_EQ(p.y, 1800);  // the closing empty line
    EXPECT_EQ(p.righe, 7);
    EXPECT_EQ(run.MIAimg.font.size, 11);

    // At the limit the page is kept and the next line goes on the new page, at 300.
    run.reset();
    run.MIAimg.Cls();
    PaginaOrdine q{50, 5000, 50, 1};
    STAMPAprenotazioniclienti(db(), QStringLiteral("LIB1"), q, QStringLiteral("V"), QString());
    EXPECT_EQ(q.pagina, 2);
    EXPECT_EQ(run.NUMEROpagine, 2);
    ASSERT_TRUE(run.PAGINEanteprima.size() >= 1 && run.PAGINEanteprima[0].has_value());
    EXPECT_EQ(testi(*run.PAGINEanteprima[0]).size(), 1);
    EXPECT_EQ(testi(run.MIAimg.currentPage()).value(0).left(4), QStringLiteral("300:"));
    EXPECT_EQ(q.y, 700);
    EXPECT_EQ(q.righe, 4);
}

// The bookings a stock load can serve: each loaded article, who booked it, the envelope ones left
// out when asked, an article deleted since the load noted and skipped.
TEST_F(PrenotazioniClienti, PrenotazioniDelCarico) {
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, DATA) VALUES (800, 'AM', 'FORN1', '2024-09-10')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                "(800, 'AM', 1, 'SPARITO', 'AM', 1, 'DP'), (800, 'AM', 2, 'LIB1', 'AM', 3, 'DP')"));
    riga(501, "VP", 1, QDate(2024, 9, 3), "*");
    riga(503, "VP", 2, QDate(2024, 9, 2));
    db::Recordset testa = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 800"));
    db::Recordset righe = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 800 ORDER BY NUMRIG"));
    auto stampa = [&](bool escludi) {
        print::PrintRun r;
        r.A_stavid = QStringLiteral("V");
        print::RunScope scope(r);
        print::PrintCall c;
        c.A_stavid = QStringLiteral("V");
        c.RIGHEintestazione = QStringList(22, QString());
        c.RIGHEintestazione[1] = QStringLiteral("Libreria Rossi");
        c.A_RS1 = &testa;
        c.A_RS2 = &righe;
        c.A_FIRMA = escludi;
        printing::STAMPAprenot(c);
        print::CHIUDEpagine(r);
        return r.PAGINEanteprima.empty() || !r.PAGINEanteprima[0] ? QStringList{} : testi(*r.PAGINEanteprima[0]);
    };
    const QStringList t = stampa(false);
    auto b = [](int n) { return QString(n, u' '); };
    EXPECT_TRUE(t.contains(QStringLiteral("100:Operazione 800 del 10/09/2024"))) << t.join('\n').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2450:SPARITO")));
    EXPECT_TRUE(t.contains(QStringLiteral("2450:(articolo non più in anagrafica)")));
    EXPECT_TRUE(t.contains(QStringLiteral("2750:LIB1     CC-LIB1")));
    // In booking-date order, each part in its column; a booking whose header is missing prints
    // its operation as 00000 and no customer.
    EXPECT_TRUE(t.contains(QStringLiteral("2950:Op.: 00000  del 02/09/2024 Q.tà 2    ") + b(26) + b(18) + b(8)))
        << t.join('\n').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3150:Op.: 00501  del 03/09/2024 Q.tà 1    Rossi Mario") + b(15) +
                           QStringLiteral(" Tel. 051 123456  In busta")));
    // The envelope ones left out leave no gap.
    const QStringList e = stampa(true);
    EXPECT_FALSE(e.join('|').contains(QStringLiteral("00501")));
}

} // namespace
} // namespace velmo::testing
