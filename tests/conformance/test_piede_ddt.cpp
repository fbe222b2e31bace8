// A delivery note walked as a person walks it, by clicks and Tab rather than Enter: the foot
// reached by a click on its tab shows the keys of the note as the archive holds it, and the note
// whose goods have left is never closed without its number and date unless the person says so;
// Tab in a row's figures follows the row as Enter does; a payment left with Esc leaves the foot's
// other-data page as it was. Under a real X server with real message boxes, on the gallery's
// sample company.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/verifica_archivio.h"
#include "sales/frmVendite.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

void clicScheda(QTabWidget* schede, int indice) {
    QTabBar* barra = schede->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(indice).center());
}

// A new delivery note of one row shown on its foot by a click on its tab, the archive as it stood
// before kept for the check.
struct NotaSulPiede {
    posting::verifica::Riferimento base;
    Guardiano g;
    sales::frmVendite* f = nullptr;
    qint64 op = 0;
    NotaSulPiede() : base((preparaCampione(), posting::verifica::riferimento(archivio()))) {
        f = documentoConUnaRiga(g, app::APREddt);
        if (!f)
            return;
        op = f->TXTNUMOPE->text().toLongLong();
        clicScheda(f->ANAgrafica, 2);
        calma(g);
    }
};

// The number and date the archive holds for the note, "BOLLA|DATABOLLA" (a null date "-").
QString inArchivio(qint64 operazione) {
    db::Recordset r = archivio().openRecordset(
        s("SELECT BOLLA, DATABOLLA FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
    if (r.eof())
        return s("(nessuna testata)");
    const db::FieldValue d = r[s("DATABOLLA")];
    return r[s("BOLLA")].str() + s("|") + (d.isNull() ? s("-") : d.date().toString(s("dd/MM/yy")));
}

// The keys of the foot as shown: "caption" for a lit key, "(caption)" for a grey one.
QString tasti(sales::frmVendite* f, std::initializer_list<int> quali) {
    QStringList t;
    for (int k : quali) {
        const QString c = f->CMD(k)->text().remove(QLatin1Char('&'));
        t << (f->CMD(k)->isEnabled() ? c : s("(") + c + s(")"));
    }
    return t.join(s(" | "));
}

// The question on leaving a note whose goods have left without a number, answered `risposta`.
Guardiano::Risposta domandaNumero(int risposta, bool* chiesta) {
    return [risposta, chiesta](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().contains(s("senza numero")))
            return false;
        *chiesta = true;
        return Guardiano::premi(risposta)(w);
    };
}

} // namespace

// The foot reached by a click on its tab: the keys are those of a note not numbered yet, as the
// archive has it, and the number boxes show no number the archive lacks. Esc asks; No keeps the
// note on its foot, and so does the close box; the number F5 proposes is no number until it is
// confirmed; Sì numbers and dates the note and closes it.
TEST(PiedeDdt, IlClicSulPiedeNonNumeraEUscireChiede) {
    NotaSulPiede piede;
    auto& [base, g, f, op] = piede;
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    ASSERT_GT(op, 0);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2) << visti().toStdString();
    EXPECT_EQ(inArchivio(op).toStdString(), "|-");
    EXPECT_EQ(tasti(f, {5, 8, 9}).toStdString(), "F5 Emette ddt | (F8) | (F9)");
    EXPECT_TRUE(f->txtPnumddt->text().isEmpty() || f->txtPnumddt->text() == s("0"))
        << "il piede mostra il ddt " << f->txtPnumddt->text().toStdString();

    // Esc, No: the note stays on its foot, still without a number.
    bool chiesta = false;
    g.accoda(domandaNumero(QMessageBox::No, &chiesta));
    inCampo(f->CMD(0));
    premi(Qt::Key_Escape);
    calma(g);
    EXPECT_TRUE(chiesta) << visti().toStdString();
    EXPECT_TRUE(f->st.DOCUMENTOaperto);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(inArchivio(op).toStdString(), "|-");

    // The close box, No: the window stays, the note too.
    chiesta = false;
    g.accoda(domandaNumero(QMessageBox::No, &chiesta));
    // The window's own close box: its frame in the main window's area when it has one.
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
        cornice->close();
    else
        f->close();
    calma(g);
    EXPECT_TRUE(chiesta) << visti().toStdString();
    ASSERT_TRUE(forms::openForms().contains(f));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->st.DOCUMENTOaperto);

    // F5: the number proposed into the boxes, selected in the section box, is still no number.
    ASSERT_TRUE(attendi([&] { return f->CMD(5)->isEnabled(); }));
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtPddtsez->hasFocus(); })) << fuoco().toStdString();
    EXPECT_EQ(f->txtPddtsez->selectedText(), f->txtPddtsez->text());
    EXPECT_FALSE(f->txtPnumddt->text().isEmpty());
    EXPECT_EQ(inArchivio(op).toStdString(), "|-");
    EXPECT_FALSE(f->CMD(8)->isEnabled() || f->CMD(9)->isEnabled()) << tasti(f, {4, 8, 9}).toStdString();

    // Esc, Sì: numbered and dated as the foot proposes, then closed.
    chiesta = false;
    g.accoda(domandaNumero(QMessageBox::Yes, &chiesta));
    g.siPerDefault = true; // a gap in the sample's numbers
    premi(Qt::Key_Escape);
    calma(g);
    g.siPerDefault = false;
    EXPECT_TRUE(chiesta) << visti().toStdString();
    EXPECT_FALSE(f->st.DOCUMENTOaperto);
    const QStringList dato = inArchivio(op).split(s("|"));
    ASSERT_EQ(dato.size(), 2);
    EXPECT_FALSE(dato[0].isEmpty() || dato[0] == s("0")) << inArchivio(op).toStdString();
    EXPECT_EQ(dato[1], ctx().DATAlavoro.toString(s("dd/MM/yy")));
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiudeTutto(g);
}

// A number box left holding no whole number: Sì at the question on leaving numbers the note
// with the number the foot proposes instead of refusing the text and keeping the window.
TEST(PiedeDdt, SiAllUscitaNumeraAncheSopraUnNumeroNonIntero) {
    NotaSulPiede piede;
    auto& [base, g, f, op] = piede;
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2) << visti().toStdString();
    QTest::mouseClick(f->txtPnumddt, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtPnumddt->hasFocus(); })) << fuoco().toStdString();
    f->txtPnumddt->selectAll();
    batte(s("x"));
    ASSERT_EQ(f->txtPnumddt->text(), s("x"));
    inCampo(f->CMD(0));
    bool chiesta = false;
    g.accoda(domandaNumero(QMessageBox::Yes, &chiesta));
    g.siPerDefault = true; // a gap in the sample's numbers
    premi(Qt::Key_Escape);
    calma(g);
    g.siPerDefault = false;
    EXPECT_TRUE(chiesta) << visti().toStdString();
    EXPECT_FALSE(f->st.DOCUMENTOaperto) << visti().toStdString();
    const QStringList dato = inArchivio(op).split(s("|"));
    ASSERT_EQ(dato.size(), 2);
    EXPECT_FALSE(dato[0].isEmpty() || dato[0] == s("0")) << inArchivio(op).toStdString();
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiudeTutto(g);
}

// Closing every window says Sì to the question on leaving, but a number another note carries,
// typed into the foot, is never forced by that: the forcing question is declined and, the box
// cleared as a person clears it, the note takes the number the window proposes.
TEST(PiedeDdt, ChiudereTuttoNonForzaUnNumeroGiaEmesso) {
    preparaCampione();
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    Guardiano g;
    sales::frmVendite* primo = documentoConUnaRiga(g, app::APREddt);
    ASSERT_NE(primo, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 opPrimo = primo->TXTNUMOPE->text().toLongLong();
    chiudeTutto(g);
    const QString numero = inArchivio(opPrimo).section(s("|"), 0, 0);
    ASSERT_FALSE(numero.isEmpty() || numero == s("0")) << inArchivio(opPrimo).toStdString();

    sales::frmVendite* f = documentoConUnaRiga(g, app::APREddt);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    clicScheda(f->ANAgrafica, 2);
    calma(g);
    QTest::mouseClick(f->txtPnumddt, Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtPnumddt->hasFocus(); })) << fuoco().toStdString();
    f->txtPnumddt->selectAll();
    batte(numero);
    inCampo(f->CMD(0));
    chiudeTutto(g);
    const QString detti = visti();
    EXPECT_TRUE(detti.contains(s("Il ddt ") + numero + s(" è già stata emesso"))) << detti.toStdString();
    const QString dato = inArchivio(op).section(s("|"), 0, 0);
    EXPECT_FALSE(dato.isEmpty() || dato == s("0") || dato == numero) << inArchivio(op).toStdString();
    EXPECT_TRUE(forms::openForms().isEmpty());
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// A row's figures walked with Tab at a shop's pace: the discount typed after Tab from the price is
// the row's discount, as after Enter.
TEST(PiedeDdt, IlTabDalPrezzoPortaAlloSconto) {
    preparaCampione();
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    Guardiano g;
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREddt));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    batte(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return f->txtqua->hasFocus(); })) << fuoco().toStdString();
    batte(s("2"));
    for (QLineEdit* dove : {f->TXTQUACOLLI, f->txtpre, f->TXTSCO1}) {
        premi(Qt::Key_Tab);
        ASSERT_TRUE(attendi([&] { return dove->hasFocus(); }))
            << "Tab verso " << dove->objectName().toStdString() << ": fuoco in " << fuoco().toStdString();
        if (dove == f->txtpre)
            batte(s("5"));
    }
    batte(s("10"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus() && f->COrpo->rowCount() > 0; })) << visti().toStdString();
    db::Recordset r = archivio().openRecordset(
        s("SELECT QUA, PREZZO, SCO1 FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[s("QUA")].cur(), vb::Currency::fromInt(2));
    EXPECT_EQ(r[s("PREZZO")].cur(), vb::Currency::fromInt(5));
    EXPECT_EQ(r[s("SCO1")].cur(), vb::Currency::fromInt(10));
    chiudeTutto(g); // the note numbered at the question, Sì
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
}

// Esc out of a payment leaves its boxes: the fiscal-form request, the next thing on the
// other-data page after it, shows none of them to take the keyboard.
TEST(PiedeDdt, EscDaUnPagamentoNeLasciaLeCaselle) {
    preparaCampione();
    const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
    Guardiano g;
    sales::frmVendite* f = documentoConUnaRiga(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    f->st.DATIfiscali = true; // as a fiscal article's row sets it
    const auto pagamento = [f] { return f->frmpagamenti->isVisible(); };
    clicScheda(f->ANAgrafica, 2);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2) << visti().toStdString();
    ASSERT_TRUE(attendi([&] { return f->CMD(1)->isEnabled(); })) << tasti(f, {1}).toStdString();
    premi(Qt::Key_F1);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 3 && f->TXTpIMP->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    ASSERT_TRUE(pagamento());
    premi(Qt::Key_Escape);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->CMD(10)->isEnabled(); }))
        << visti().toStdString() << " " << tasti(f, {10}).toStdString();
    premi(Qt::Key_F10);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 3 && f->MODULOricevuta->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_FALSE(pagamento()) << "le caselle del pagamento sulla richiesta del prestampato";
    inCampo(f->CMD(0));
    premi(Qt::Key_Escape);
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2; })) << visti().toStdString();
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
}

// The foot saved (its parcels), then the keyboard in the number's section: F4 "Stampa Etichetta"
// marks the foot changed and gives the note the number and date its boxes show, in the header
// and in the section's counter, leaving F4 "Salva" grey; pressed again from the section, the
// number or the date, the grey F4 writes nothing and says nothing.
TEST(PiedeDdt, F4NellaSezioneNumeraEPoiSpentoNonScrive) {
    NotaSulPiede piede;
    auto& [base, g, f, op] = piede;
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2) << visti().toStdString();
    ASSERT_EQ(tasti(f, {4}).toStdString(), "F4 Stampa Etichetta");
    const auto clic = [&](QLineEdit* c) {
        QTest::mouseClick(c, Qt::LeftButton);
        const bool preso = attendi([&] { return c->hasFocus(); });
        calma(g);
        return preso;
    };
    ASSERT_TRUE(clic(f->TXTCOLLI)) << fuoco().toStdString();
    f->TXTCOLLI->selectAll();
    batte(s("2"));
    premi(Qt::Key_F4);
    calma(g);
    ASSERT_EQ(tasti(f, {4}).toStdString(), "F4 Stampa Etichetta") << visti().toStdString();
    ASSERT_TRUE(clic(f->txtPddtsez)) << fuoco().toStdString();
    const QString sezione = f->txtPddtsez->text(), numero = f->txtPnumddt->text(), data = f->txtPdataddt->text();
    ASSERT_FALSE(numero.isEmpty() || numero == s("0"));
    visti();
    g.siPerDefault = true; // a gap in the sample's numbers
    premi(Qt::Key_F4);
    calma(g);
    g.siPerDefault = false;
    EXPECT_EQ(inArchivio(op), numero + s("|") + data) << visti().toStdString();
    db::Recordset t = archivio().openRecordset(
        s("SELECT SEZIONALEBOLLA, totcolli FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t[s("SEZIONALEBOLLA")].str(), sezione);
    EXPECT_EQ(t[s("totcolli")].cur(), vb::Currency::fromInt(2));
    EXPECT_EQ(archivio().scalar(s("SELECT numbolla") + sezione + s(" FROM vlm_ditt")).toString(), numero);
    EXPECT_EQ(tasti(f, {4, 9}).toStdString(), "(F4 Salva) | F9 Stampa ddt");
    const auto scritture = [] { return archivio().scalar(s("SELECT total_changes()")).toLongLong(); };
    for (QLineEdit* c : {f->txtPddtsez, f->txtPnumddt, f->txtPdataddt}) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_TRUE(clic(c)) << fuoco().toStdString();
        const QString prima = c->text();
        const qint64 scritte = scritture();
        visti();
        premi(Qt::Key_F4);
        calma(g);
        EXPECT_EQ(scritture(), scritte);
        EXPECT_EQ(visti().toStdString(), "");
        EXPECT_EQ(c->text(), prima);
        EXPECT_EQ(tasti(f, {4}).toStdString(), "(F4 Salva)");
    }
    EXPECT_EQ(inArchivio(op), numero + s("|") + data);
    EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    chiudeTutto(g);
}

// Another note called up from the search box while this one's goods have left without a number:
// Sì numbers this one from its foot. The other, held by another workstation and not taken over,
// does not open: the window is then in its search state on the header, the keyboard in the
// search box, and none of the foot's keys acts on a note no longer shown. The other, free,
// opens on its header as a search shows it, not on the foot left in front by the numbering.
TEST(PiedeDdt, NumeratoUscendoVersoUnAltraNotaTornaAllaTestata) {
    for (const bool tenuta : {true, false}) {
        SCOPED_TRACE(tenuta ? "tenuta da un altro terminale" : "libera");
        NotaSulPiede piede;
        auto& [base, g, f, op] = piede;
        ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
        ASSERT_GT(op, 0);
        // The other note: this one's header under another number.
        const qint64 altra = op + 1000;
        archivio().execute(s("CREATE TEMP TABLE altra AS SELECT * FROM vlm_01tb WHERE OPERAZIONE = ?"), {op});
        archivio().execute(s("UPDATE altra SET OPERAZIONE = ?, STATUS = ?, STATUS_UTENTE = ?"),
                           {altra, tenuta ? 1 : 0, tenuta ? s("ALTRO") : QString()});
        archivio().execute(s("INSERT INTO vlm_01tb SELECT * FROM altra"));
        archivio().execute(s("DROP TABLE altra"));
        clicScheda(f->ANAgrafica, 0);
        calma(g);
        ASSERT_EQ(f->ANAgrafica->currentIndex(), 0) << visti().toStdString();
        QTest::mouseClick(f->TXTTESTricerca, Qt::LeftButton);
        calma(g);
        ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
        f->TXTTESTricerca->selectAll();
        batte(QString::number(altra));

        bool chiesta = false, presa = false;
        g.accoda(domandaNumero(QMessageBox::Yes, &chiesta));
        if (tenuta)
            g.accoda([&presa](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->text().contains(s("impegnato dal terminale ALTRO")))
                    return false;
                presa = true;
                return Guardiano::premi(QMessageBox::No)(w);
            });
        g.siPerDefault = true; // a gap in the sample's numbers
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = false;
        EXPECT_TRUE(chiesta && presa == tenuta) << visti().toStdString();
        const QStringList dato = inArchivio(op).split(s("|"));
        ASSERT_EQ(dato.size(), 2);
        EXPECT_FALSE(dato[0].isEmpty() || dato[0] == s("0")) << inArchivio(op).toStdString();
        EXPECT_EQ(f->st.DOCUMENTOaperto, !tenuta);
        EXPECT_EQ(f->TXTNUMOPE->text().toLongLong(), tenuta ? 0 : altra);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
        EXPECT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
        if (tenuta)
            EXPECT_EQ(tasti(f, {4, 5}).toStdString(), "(F4) | F5 Ricerca N. Ddt");
        else
            EXPECT_EQ(tasti(f, {1, 3}).toStdString(), "F1 Modifica | F3 Elimina");
        if (tenuta)
            EXPECT_EQ(archivio().scalar(s("SELECT STATUS_UTENTE FROM vlm_01tb WHERE OPERAZIONE = ?"), {altra}).toString(),
                      s("ALTRO"));
        chiudeTutto(g);
        archivio().execute(s("DELETE FROM vlm_01tb WHERE OPERAZIONE = ?"), {altra});
        EXPECT_EQ(difettiArchivio(archivio(), &base), QString());
    }
}
