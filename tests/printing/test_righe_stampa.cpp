// The document prints' row table: a column is one entry (its heading, place, room, alignment and
// figure rule), the rows are laid out by the shared printed-row routine, and a figure the rows
// list shows too is written by one rule.
#include "controllo_stampa.h"
#include "posting/righe_lista.h"
#include "printing/righe_stampa.h"
#include "printing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo::printing {

using namespace print;
namespace {

using test::PrintingTest;

class RigheStampa : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
        ctx().TIPOcodicestampa = S("A");
        aliquote({4});
        db->execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, UM) VALUES "
                      "('9788800000011', 'Grammatica', '4', ''), ('SEGNA', 'Segnalibro', '4', 'SS')"));
        db->execute(S("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, DATA) VALUES (9, 'VF', 'C001', '2026-03-05')"));
        auto riga = [&](int n, const char* codice, const char* descr, double qua, double prezzo, double sco1,
                        const char* tqua) {
            db->execute(S("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, TQUA) "
                          "VALUES (9, 'VF', ?, ?, ?, ?, ?, ?, ?)"),
                        {n, S(codice), S(descr), qua, prezzo, sco1, S(tqua)});
        };
        riga(1, "9788800000011", "Grammatica italiana", 2, 12.5, 10, "VE");
        riga(2, "9788800000011", "Grammatica italiana", 1, 12.5, 0, "VE");
        riga(3, "SEGNA", "Segnalibro", 1, 0, 0, "OC");
        riga(4, "9788800000011", "Grammatica italiana", 2.5, 12.5, 0, "VE");
        testa = db->openRecordset(S("SELECT * FROM vlm_01tb WHERE OPERAZIONE = 9"));
        corpo = db->openRecordset(S("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 9 ORDER BY NUMRIG"));
        run.MIAimg.Cls();
    }

    // The headings and the rows `n` (1 the first) of the table on a clean page.
    std::vector<Item> stampa(const Tracciato& t, std::initializer_list<int> righe) {
        RunScope scope(run);
        run.MIAimg.Cls();
        run.MIAimg.font = print::Font{S("Courier New"), 9.75};
        stampaTitoli(t, 2150, S("V"), QString());
        run.MIAimg.font = print::Font{S("Courier New"), 8.5};
        long y = 2400;
        for (int n : righe) {
            corpo.MoveFirst();
            for (int k = 1; k < n; ++k) corpo.MoveNext();
            stampaRiga(t, RigaStampa(corpo, testa), y += 200, S("V"), QString());
        }
        EXPECT_EQ(run.MIAimg.font, (print::Font{S("Courier New"), 8.5})) << "the row leaves the surface's type";
        return run.MIAimg.Image().items;
    }
    static const Item* a(const std::vector<Item>& items, const QString& testo) {
        for (const Item& it : items)
            if (it.text == testo) return &it;
        return nullptr;
    }
    static QString dove(const Item* it) {
        return it ? QStringLiteral("%1,%2 %3%4").arg(it->x).arg(it->y).arg(it->font().size).arg(it->font().bold ? S(" B") : QString())
                  : S("manca");
    }

    // A receipt's columns: code, description, quantity, price and amount.
    static Tracciato ricevuta() {
        return {{colonne::codice(100, S("Articolo"), 100),
                 {S("Descrizione"), 1600, 1600, [](const RigaStampa& r) { return Cella(campi::txt(r.riga, S("DESCRIZ"))); }},
                 colonne::quantita(5150, S("Q.tà"), 5500),
                 colonne::prezzo(
                     5950, [](const RigaStampa& r) -> std::optional<vb::Currency> { return r.prezzo.prezzo(); }, S("Prezzo"),
                     6300),
                 colonne::importo(8150,
                                  [](const RigaStampa& r) {
                                      return vb::Format((r.qta * r.prezzo.scorporato(true, false)).round(2), S("0.00"));
                                  },
                                  S("Importo"), 8500)}};
    }

    PrintRun run;
    db::Recordset testa, corpo;
};

TEST_F(RigheStampa, ANewColumnIsOneEntryWithItsHeadingAndFigureAndTheOthersStayWhereTheyWere) {
    const Tracciato prima = ricevuta();
    const std::vector<Item> senza = stampa(prima, {1, 2});
    EXPECT_EQ(dove(a(senza, S("Articolo"))), S("100,2150 9.75"));
    EXPECT_EQ(dove(a(senza, S("9788800000011"))), S("100,2600 8.5"));
    EXPECT_EQ(dove(a(senza, S("        2"))), S("5150,2600 8.5"));
    EXPECT_EQ(dove(a(senza, S("      12,50"))), S("5950,2600 8.5"));
    // 2 x 12,50 less 10%.
    EXPECT_EQ(dove(a(senza, S("       22,50"))), S("8150,2600 8.5"));

    // "Sconto %": the first discount, right-aligned in six characters between price and amount.
    Tracciato dopo = prima;
    dopo.colonne.push_back({S("Sconto %"), 7200, 7250,
                            [](const RigaStampa& r) { return Cella(campi::sconto(campi::cur(r.riga, S("SCO1")), S("0.00"))); },
                            Allinea::Destra, 6});
    const std::vector<Item> con = stampa(dopo, {1, 2});
    EXPECT_EQ(dove(a(con, S("Sconto %"))), S("7200,2150 9.75"));
    EXPECT_EQ(dove(a(con, S(" 10,00"))), S("7250,2600 8.5"));
    // The row without a discount shows nothing in the column.
    for (const Item& it : con) EXPECT_FALSE(it.y == 2800 && it.x >= 7200 && it.x < 8150) << qPrintable(it.text);
    // Every text of the table before stands as it stood.
    ASSERT_EQ(con.size(), senza.size() + 2);
    for (const Item& it : senza)
        EXPECT_TRUE(std::any_of(con.begin(), con.end(), [&](const Item& c) { return c.text == it.text && dove(&c) == dove(&it); }))
            << qPrintable(it.text) << " " << qPrintable(dove(&it));
}

TEST_F(RigheStampa, ColumnsAlignFitAndChangeTypeAsTheyDeclare) {
    Tracciato t;
    // A store shorter than a blank before the code still stands at its place, in its room.
    ColonnaRiga deposito{QString(), 0, 100, [](const RigaStampa&) { return Cella(S("Dp")); }};
    deposito.larghezza = 250;
    t.colonne.push_back(deposito);
    t.colonne.push_back(colonne::codice(400));
    // A label wider than its room: smaller at its place, its column's 5 points held at the
    // legible floor, then cut to it.
    ColonnaRiga tipo{QString(), 0, 6000, [](const RigaStampa&) { return Cella(S("Reso da cliente per cambio")); }};
    tipo.larghezza = 790;
    tipo.adatta = Adatta::Stringe;
    tipo.corpoMinimo = 5;
    t.colonne.push_back(tipo);
    // A figure longer than its characters keeps every digit.
    t.colonne.push_back({QString(), 0, 7500, [](const RigaStampa&) { return Cella(S("1234567890")); }, Allinea::Destra, 9});
    // Three discounts go smaller and lower; a gift is bold.
    t.colonne.push_back({QString(), 0, 9000, [](const RigaStampa& r) { return colonne::sconti(r.riga, 25); }});
    t.colonne.push_back({QString(), 0, 10000, [](const RigaStampa& r) {
                             Cella k(colonne::etichettaOmaggio(r));
                             k.grassetto = r.tqua == QLatin1String("OC");
                             return k;
                         }});
    db->execute(S("UPDATE vlm_01cb SET SCO2 = 5, SCO3 = 2 WHERE NUMRIG = 1"));
    corpo.Requery();
    const std::vector<Item> p = stampa(t, {1, 3});
    EXPECT_EQ(dove(a(p, S("Dp"))), S("100,2600 8.5"));
    EXPECT_EQ(dove(a(p, S("9788800000011"))), S("400,2600 8.5"));
    const Item* lungo = nullptr;
    for (const Item& it : p)
        if (it.x == 6000 && it.y == 2600) lungo = &it;
    ASSERT_TRUE(lungo);
    EXPECT_TRUE(S("Reso da cliente per cambio").startsWith(lungo->text)) << qPrintable(lungo->text);
    EXPECT_EQ(lungo->font().size, print::kCorpoLeggibile);
    EXPECT_LE(textWidth(lungo->font(), lungo->text), 790);
    EXPECT_EQ(dove(a(p, S("1234567890"))), S("7500,2600 8.5"));
    EXPECT_EQ(dove(a(p, S("10,00 5 2"))), S("9000,2625 7"));
    EXPECT_EQ(dove(a(p, S("Vendita"))), S("10000,2600 8.5"));
    EXPECT_EQ(dove(a(p, S("Omaggio"))), S("10000,2800 8.5 B"));
    // The gift has no discount: its cell draws nothing at all.
    for (const Item& it : p) EXPECT_FALSE(it.x == 9000 && it.y >= 2800) << qPrintable(it.text);
    EXPECT_EQ(p.size(), 6u + 5u);
}

// A column added beside a description takes its room: the description keeps its type and is cut
// where its room ends, and the print check names the cut; only a column that declares a smaller
// type goes smaller, down to that type.
TEST_F(RigheStampa, ADescriptionKeepsItsTypeUnlessItsColumnSaysAndACutIsReported) {
    const QString descrizione = S("Grammatica italiana per la scuola secon");
    auto tabella = [&](double minimo) {
        Tracciato t;
        t.colonne.push_back(colonne::codice(100));
        ColonnaRiga d{QString(), 0, 1850, [&](const RigaStampa&) { return Cella(descrizione); }};
        d.corpoMinimo = minimo;
        t.colonne.push_back(d);
        t.colonne.push_back({QString(), 0, 5300, [](const RigaStampa&) { return Cella(S("Scaffale 12 bis")); }});
        t.colonne.push_back(colonne::quantita(6250));
        return t;
    };
    auto pagina = [](const std::vector<Item>& items) {
        Page p;
        p.items = items;
        return std::vector<Page>{p};
    };
    auto cella = [](const std::vector<Item>& items) -> const Item* {
        for (const Item& it : items)
            if (it.y == 2600 && it.text.startsWith(S("Gramm"))) return &it;
        return nullptr;
    };

    const std::vector<Item> tiene = stampa(tabella(0), {1});
    const Item* d = cella(tiene);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->font().size, 8.5);
    EXPECT_TRUE(descrizione.startsWith(d->text) && d->text.size() < descrizione.size()) << qPrintable(d->text);
    EXPECT_EQ(d->wholeText(), descrizione);
    const QStringList detto = controllo::difetti(S("righe"), pagina(tiene));
    ASSERT_EQ(detto.size(), 1) << detto.join(u'\n').toStdString();
    EXPECT_TRUE(detto[0].contains(S("tagliato: \"%1\"").arg(descrizione))) << detto[0].toStdString();
    EXPECT_TRUE(a(tiene, S("Scaffale 12 bis")));

    const std::vector<Item> stringe = stampa(tabella(7), {1});
    d = cella(stringe);
    ASSERT_TRUE(d);
    EXPECT_LT(d->font().size, 8.5);
    EXPECT_GE(d->font().size, 7);
    EXPECT_EQ(d->text, descrizione);
    EXPECT_EQ(controllo::difetti(S("righe"), pagina(stringe)), QStringList());
}

TEST_F(RigheStampa, TheRowsListAndThePrintWriteTheQuantityAndTheGiftOneWay) {
    const Tracciato t{{colonne::quantita(5000), {QString(), 0, 6000, [](const RigaStampa& r) {
                                                    return Cella(colonne::etichettaOmaggio(r));
                                                }}}};
    for (const char* formato : {"0", "0.00"}) {
        ctx().FORMATOquantita = S(formato);
        for (int n : {1, 3, 4}) {
            corpo.MoveFirst();
            for (int k = 1; k < n; ++k) corpo.MoveNext();
            const posting::LineaRiga l =
                posting::lineaRiga(*db, corpo, true, QString(), 9, S("VF"), ctx().FORMATOquantita, ctx().FORMATOprezzo);
            const std::vector<Item> p = stampa(t, {n});
            QString qta, etichetta;
            for (const Item& it : p) (it.x >= 6000 ? etichetta : qta) = it.text.trimmed();
            EXPECT_EQ(qta, l.celle[posting::colonna::Quantita]) << formato << " riga " << n;
            if (n == 3) {
                EXPECT_EQ(etichetta, S("Omaggio"));
                EXPECT_EQ(l.celle[posting::colonna::TipoOperazione], S("Omaggio"));
            }
        }
    }
    // By the shop's pattern: 2 and 2,5 copies read "2,00" and "2,50" with two decimals, "2" and
    // "3" (halves away from nought) without.
    const struct {
        const char* formato;
        int riga;
        const char* testo;
    } casi[] = {{"0.00", 1, "2,00"}, {"0.00", 4, "2,50"}, {"0", 1, "2"}, {"0", 4, "3"}};
    for (const auto& c : casi) {
        corpo.MoveFirst();
        for (int k = 1; k < c.riga; ++k) corpo.MoveNext();
        EXPECT_EQ(posting::cifraRiga(corpo, S("QUA"), S(c.formato)), S(c.testo)) << c.formato << " " << c.riga;
    }
}

} // namespace
} // namespace velmo::printing
