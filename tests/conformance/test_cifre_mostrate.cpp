// What a window works out of a figure box while it is typed (a difference, a discounted foot)
// follows what the box's rule takes: a figure it refuses shows in nothing, neither while it stands
// in the box nor once refused, when everything is back to the value before. Under a real X server
// with real message boxes, keys through it, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"
#include "vendita_al_pagamento.h"

#include "app/openers.h"
#include "company/numeratori.h"
#include "counter/frmVenbanco.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "purchases/frmAcquisti.h"
#include "sales/frmVendite.h"
#include "lookup/helpanag.h"
#include "lookup/lista_modello.h"
#include "lookup/ricerca_motore.h"
#include <QRegularExpression>

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

QString detto() { return visti().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// Keys through the X server, one after the other, and the program settled.
void tasti(Guardiano& g, std::initializer_list<tastiera_x::Battuta> t) {
    ASSERT_TRUE(tastiera_x::batte(t));
    calma(g);
}

void clicScheda(QTabWidget* schede, int indice) {
    QTabBar* barra = schede->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(indice).center());
}

} // namespace

// The counter's amount paid typed negative on a sale with money to collect: the difference beside
// it shows nothing of it while it is typed, and the amount refused and emptied leaves the
// difference empty as it was before, never the difference of the figure refused.
TEST(CifreMostrate, LaDifferenzaDelBancoNonMostraLImportoRifiutato) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->txtpagato->text().toStdString(), "");
    const QString prima = f->txtresto->text();
    visti();
    tasti(g, {{Qt::Key_Minus}, {Qt::Key_5}, {Qt::Key_0}});
    ASSERT_EQ(f->txtpagato->text().toStdString(), "-50");
    EXPECT_EQ(f->txtresto->text(), prima) << "differenza " << f->txtresto->text().toStdString() << " di -50";
    tasti(g, {{Qt::Key_Return}});
    EXPECT_TRUE(detto().contains(s("\"-50\""))) << "nessun rifiuto";
    EXPECT_EQ(f->txtpagato->text().toStdString(), "");
    EXPECT_EQ(f->txtresto->text(), prima) << "differenza " << f->txtresto->text().toStdString() << " dopo il rifiuto";
    // A figure taken shows at once.
    tasti(g, {{Qt::Key_1}});
    const vb::Currency dovuto = vb::Currency::parse(f->txtdaincass->text());
    EXPECT_EQ(vb::Currency::parse(f->txtresto->text()), dovuto - vb::Currency::fromInt(1)) << f->txtresto->text().toStdString();
    g.siPerDefault = true;
    chiudeTutto(g);
}

// The foot discount of a sales document and of a load typed above what a discount takes: the foot's
// difference stays the one without a discount while it is typed and once refused.
TEST(CifreMostrate, LaDifferenzaDelPiedeNonMostraLoScontoRifiutato) {
    preparaCampione();
    struct Caso {
        const char* nome;
        std::function<Form*(Guardiano&)> apre; // the document's foot page shown
    };
    const Caso casi[] = {
        {"fattura",
         [](Guardiano& g) -> Form* {
             sales::frmVendite* f = documentoConUnaRiga(g, app::APREfatturazione);
             if (!f)
                 return nullptr;
             clicScheda(f->ANAgrafica, 2);
             calma(g);
             return f;
         }},
        {"carico",
         [](Guardiano& g) -> Form* {
             purchases::frmAcquisti* f =
                 nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-SCONTO"));
             if (!f)
                 return nullptr;
             // A row of four at 5,00.
             scrive(s("QUAD01"));
             premi(Qt::Key_Return);
             if (!attendi([&] { return g.libero() && f->st.RIGAattiva; }))
                 return nullptr;
             inCampo(f->txtqua);
             scrive(s("4"));
             inCampo(f->txtpre);
             scrive(s("5"));
             premi(Qt::Key_F9);
             if (!attendi([&] { return g.libero() && !f->st.RIGAattiva; }) || !alPiede(g, f))
                 return nullptr;
             return f;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        Form* f = c.apre(g);
        ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << detto().toStdString();
        auto* sconto = f->findChild<QLineEdit*>(s("txtPsco"));
        auto* differenza = f->findChild<QLineEdit*>(s("txtPdiff"));
        ASSERT_TRUE(sconto && differenza);
        inCampo(sconto);
        calma(g);
        const QString prima = sconto->text(), senza = differenza->text();
        ASSERT_FALSE(senza.isEmpty());
        visti();
        tasti(g, {{Qt::Key_1}, {Qt::Key_5}, {Qt::Key_0}});
        ASSERT_EQ(sconto->text().toStdString(), "150");
        EXPECT_EQ(differenza->text(), senza) << "differenza " << differenza->text().toStdString() << " con lo sconto 150";
        tasti(g, {{Qt::Key_Return}});
        EXPECT_TRUE(detto().contains(s("\"150\""))) << "nessun rifiuto";
        EXPECT_EQ(sconto->text(), prima);
        EXPECT_EQ(differenza->text(), senza) << "differenza " << differenza->text().toStdString() << " dopo il rifiuto";
        g.siPerDefault = true;
        chiudeTutto(g);
    }
}

// Money shows its cents, on the right: the sales search list's "Da incassare" and the invoice's
// totals on its rows page.
TEST(CifreMostrate, GliImportiMostranoICentesimiADestra) {
    preparaCampione();
    Guardiano g;
    sales::frmVendite* f = documentoConUnaRiga(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << detto().toStdString();
    for (QLineEdit* e : {f->TXTTOTOPE, f->Txttotpar, f->txtTOTqua, f->TXTTOTPARPRE, f->txttotrig})
        EXPECT_TRUE(e->alignment() & Qt::AlignRight) << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\"";
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    // The window closed and opened again: the search by customer lists the document, through the
    // program's search engine.
    lookup::installaMotoreRicerca();
    chiudeTutto(g);
    // What it has left to collect, as the archive might hold it (put back at the end).
    const QVariant differenza = archivio().scalar(s("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    archivio().execute(s("UPDATE vlm_01t SET DIFFERENZA = 1086.1 WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    app::APREfatturazione();
    calma(g);
    f = dynamic_cast<sales::frmVendite*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->CMD(1)->isEnabled() && f->ANAgrafica->currentIndex() == 0; }))
        << fuoco().toStdString() << " " << detto().toStdString();
    QStringList visto;
    g.accoda(Guardiano::guarda([&](QWidget* w) {
        auto* h = qobject_cast<lookup::frmHelpanag*>(w);
        if (!h)
            return;
        lookup::ModelloLista& m = h->modello();
        int colonna = -1;
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().compare(s("Da incassare"), Qt::CaseInsensitive) == 0)
                colonna = c;
        if (colonna < 0)
            return;
        for (int r = 0; r < m.rowCount(); ++r) {
            const QModelIndex i = m.index(r, colonna);
            const bool destra = m.data(i, Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            visto << m.data(i, Qt::DisplayRole).toString().trimmed() + (destra ? s(">") : s("<"));
        }
    }));
    premi(Qt::Key_F1);
    calma(g);
    ASSERT_FALSE(visto.isEmpty()) << detto().toStdString();
    EXPECT_TRUE(visto.contains(s("1086,10>"))) << visto.join(s(" ")).toStdString();
    for (const QString& v : visto)
        EXPECT_TRUE(v.isEmpty() || v == s("<") || QRegularExpression(s("^-?[0-9]+,[0-9]{2}>$")).match(v).hasMatch()) << v.toStdString();
    chiudeTutto(g);
    archivio().execute(s("UPDATE vlm_01t SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {differenza, op});
}

// A section box takes a section the company numbers in, typed as its digits, and stores what it
// shows: on an invoice's and a delivery note's foot "16,5" and the section after the company's
// last are refused naming the box, the box keeps its section, and the number given stores that
// section.
TEST(CifreMostrate, LaSezioneEQuellaDellaDittaEQuellaMostrata) {
    preparaCampione();
    struct Caso {
        const char* nome;
        void (*apri)();
        const char* sezione; // the box
        const char* colonna; // where the header stores it
    };
    const Caso casi[] = {{"fattura", app::APREfatturazione, "txtPfatsez", "SEZIONALE"},
                         {"ddt", app::APREddt, "txtPddtsez", "SEZIONALEBOLLA"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        sales::frmVendite* f = documentoConUnaRiga(g, c.apri);
        ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << detto().toStdString();
        const qint64 op = f->TXTNUMOPE->text().toLongLong();
        auto* sezione = f->findChild<QLineEdit*>(s(c.sezione));
        clicScheda(f->ANAgrafica, 2);
        calma(g);
        ASSERT_TRUE(attendi([&] { return f->CMD(5)->isEnabled(); })) << detto().toStdString();
        premi(Qt::Key_F5);
        calma(g);
        ASSERT_TRUE(attendi([&] { return sezione->hasFocus(); })) << fuoco().toStdString();
        const QString proposta = sezione->text();
        const QString oltre = QString::number(company::sezioniDitta(c.colonna == std::string_view("SEZIONALEBOLLA")) + 1);
        for (const QString& battuto : {s("16,5"), oltre}) {
            SCOPED_TRACE(battuto.toStdString());
            sezione->selectAll();
            visti();
            std::vector<tastiera_x::Battuta> t;
            for (QChar ch : battuto)
                t.push_back({ch == u',' ? Qt::Key_Comma : Qt::Key_0 + ch.digitValue()});
            t.push_back({Qt::Key_F4});
            ASSERT_TRUE(tastiera_x::batte(t));
            calma(g);
            const QString d = detto();
            EXPECT_TRUE(d.contains(s("\"") + battuto + s("\"")) && d.contains(s("Sezione"))) << d.toStdString();
            EXPECT_EQ(sezione->text(), proposta);
            EXPECT_TRUE(archivio().scalar(s("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                                              .arg(s(c.colonna), f->documento().testata()),
                                          {op})
                            .toString()
                            .trimmed()
                            .isEmpty() ||
                        archivio().scalar(s("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = 'VF'")
                                              .arg(s(c.colonna), f->documento().testata()),
                                          {op})
                                .toString() == proposta)
                << "la testata tiene la sezione "
                << archivio().scalar(s("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(s(c.colonna), f->documento().testata()), {op})
                       .toString()
                       .toStdString();
        }
        // The number given in the section shown stores it.
        g.siPerDefault = true;
        tasti(g, {{Qt::Key_F4}});
        g.siPerDefault = false;
        EXPECT_EQ(archivio()
                      .scalar(s("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(s(c.colonna), f->documento().testata()), {op})
                      .toString(),
                  sezione->text())
            << detto().toStdString();
        g.siPerDefault = true;
        chiudeTutto(g);
    }
}

// The same in the section box of a return to a supplier (the company's own delivery note): left
// with "16,5" it says why and keeps its section; and in the deferred invoicing's, which shows at
// each key the section it will use: a comma typed there is no section, said at once, and the box
// keeps its section.
TEST(CifreMostrate, LaSezioneDellaDifferitaEDelResoEQuellaDellaDitta) {
    preparaCampione();
    struct Caso {
        const char* nome;
        std::function<Form*(Guardiano&)> apre;
        const char* sezione;
    };
    const Caso casi[] = {
        {"differita",
         [](Guardiano& g) -> Form* {
             if (!comando("fatdif"))
                 return nullptr;
             calma(g);
             return finestra(s("frmFattDiff"));
         },
         "txtsez"},
        {"reso",
         [](Guardiano& g) -> Form* {
             purchases::frmAcquisti* f =
                 nuovoAcquisto(g, "refo", s("frmResoMaster"), s("F0002"), true, s("16032024"), s("R-SEZ"));
             if (!f || !rigaAcquisto(g, f, s("QUAD01"), s("1")) || !alPiede(g, f))
                 return nullptr;
             return f;
         },
         "txtPddtsez"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        Form* f = c.apre(g);
        ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << detto().toStdString();
        auto* sezione = f->findChild<QLineEdit*>(s(c.sezione));
        ASSERT_NE(sezione, nullptr);
        inCampo(sezione);
        calma(g);
        const QString prima = sezione->text();
        sezione->selectAll();
        visti();
        // The deferred invoicing's box holds one character: its comma typed over the section.
        const bool differita = std::string_view(c.nome) == "differita";
        if (differita)
            tasti(g, {{Qt::Key_Comma}, {Qt::Key_Tab}});
        else
            tasti(g, {{Qt::Key_1}, {Qt::Key_6}, {Qt::Key_Comma}, {Qt::Key_5}, {Qt::Key_Tab}});
        const QString d = detto();
        EXPECT_TRUE(d.contains(differita ? s("\",\"") : s("\"16,5\"")) && d.contains(caselle::etichetta(sezione))) << d.toStdString();
        EXPECT_EQ(sezione->text(), prima);
        g.siPerDefault = true;
        chiudeTutto(g);
    }
}
