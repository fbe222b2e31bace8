// Compatible articles: the group an article belongs to, the alternative offered to a sales
// window, and the editor that adds and removes pairs.
#include "fixture.h"

#include "articles/FRMcompatibilita.h"
#include "articles/compatibili.h"
#include "articles/ultima_ricerca.h"
#include "lookup/ricerca.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;

namespace {

class Compatibili : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        for (const auto& [codice, descriz, bc] :
             {std::tuple{"B1", "Base", "8000000000017"}, {"M1", "Alfa", ""}, {"M2", "Beta", "8000000000024"},
              {"M3", "Gamma", ""}, {"B2", "Altra base", ""}, {"X", "Senza gruppo", ""}, {"Q'\"1", "Virgolette", ""}})
            articolo(QString::fromLatin1(codice), QString::fromLatin1(descriz),
                     *bc ? QString::fromLatin1(bc) : QString());
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZO = 10.5, CODICECASA = 'CC-' || CODICE, UM = 'NR'"));
    }
    void coppia(const QVariant& base, const QVariant& membro) {
        arc->execute(QStringLiteral("INSERT INTO vlm_alter (CODBASE, CODICE) VALUES (?, ?)"), {base, membro});
    }
    QStringList coppie() {
        QStringList out;
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT CODBASE, CODICE FROM vlm_alter ORDER BY rowid"));
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("CODBASE")].str() + QLatin1Char('>') +
                       (rs[QStringLiteral("CODICE")].isNull() ? QStringLiteral("<null>") : rs[QStringLiteral("CODICE")].str());
        return out;
    }
};

TEST_F(Compatibili, TheGroupOfAnArticle) {
    coppia(QStringLiteral("B1"), QStringLiteral("M1"));
    coppia(QStringLiteral("B1"), QStringLiteral("M2"));
    coppia(QStringLiteral("M1"), QStringLiteral("M3")); // M1 is also a base
    coppia(QStringLiteral("B2"), QStringLiteral("M3")); // M3 in two groups: the first pair counts
    coppia(QVariant(), QStringLiteral("Y"));            // a member without base makes no group
    coppia(QStringLiteral("Q'\"1"), QStringLiteral("Z"));
    const struct {
        const char* codice;
        const char* base;
    } casi[] = {{"B1", "B1"}, {"b1", "b1"}, {"M1", "M1"}, {"M2", "B1"}, {"m2", "B1"},
                {"M3", "M1"}, {"X", ""},    {"Y", ""},    {"Z", "Q'\"1"}, {"Q'\"1", "Q'\"1"}};
    for (const auto& c : casi)
        EXPECT_EQ(CERCAcodicecompatibile(QString::fromLatin1(c.codice)), QString::fromLatin1(c.base)) << c.codice;
    // An empty code reads nothing.
    ctx().DBazienda.reset();
    EXPECT_EQ(CERCAcodicecompatibile(QString()), QString());
}

TEST_F(Compatibili, TheAlternativeOfferedToASale) {
    coppia(QStringLiteral("B2"), QStringLiteral("M3"));
    coppia(QStringLiteral("B2"), QStringLiteral("NOART"));
    coppia(QStringLiteral("B3"), QStringLiteral("NOART"));
    // One member in the registry: no list, no question.
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("B2")), QStringLiteral("M3"));
    // Members all missing from the registry.
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("B3")), QString());
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("NESSUNO")), QString());

    coppia(QStringLiteral("B1"), QStringLiteral("M2"));
    coppia(QStringLiteral("B1"), QStringLiteral("M1"));
    QStringList listate;
    QString titolo, intestazioni;
    allaLista([&](lookup::frmHelpanag& l) {
        listate = righe(l);
        titolo = l.windowTitle();
        intestazioni = l.Intestazionetabella;
        sceglie(1)(l);
    });
    dlg->expectMsgBox(QStringLiteral("Caricare l'articolo alternativo selezionato (M2) ?"), dialogs::vbYes);
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("B1")), QStringLiteral("M2"));
    EXPECT_EQ(listate, (QStringList{"M1", "M2"}));
    EXPECT_EQ(titolo, QStringLiteral("Archivio  Articoli  (2 record selezionati)"));
    EXPECT_EQ(intestazioni, QStringLiteral("Codice|Codicecasa|Produt.|Descrizione|Prezzo|Giacenza"));
    const velmo::testing::DialogCall* q = dlg->lastCall();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);

    allaLista(sceglie(0));
    dlg->expectMsgBox(QStringLiteral("(M1)"), dialogs::vbNo);
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("B1")), QString());
    allaLista(esce());
    EXPECT_EQ(VISUALIZZAcompatibilita(QStringLiteral("B1")), QString());
}

class EditoreCompatibili : public Compatibili {
protected:
    void SetUp() override {
        Compatibili::SetUp();
        editore = std::make_unique<QWidget>();
        auto* des = new QLineEdit(editore.get());
        des->setObjectName(QStringLiteral("Txtdes"));
        des->setText(QStringLiteral("Descrizione editore"));
        editore->setEnabled(false);
    }
    void TearDown() override {
        delete f;
        editore.reset();
        Compatibili::TearDown();
    }
    FRMcompatibilita& apre(const QString& codice) {
        f = new FRMcompatibilita();
        f->EDITORE = editore.get();
        f->CODprin = codice;
        f->show();
        QApplication::setActiveWindow(f);
        f->Load();
        return *f;
    }
    // The list: "code|description" per row.
    QStringList elenco() {
        QStringList out;
        for (int r = 0; r < f->lista->rowCount(); ++r) {
            QString t = f->lista->item(r, 0)->text();
            if (f->lista->columnCount() > 2)
                t += QLatin1Char('|') + f->lista->item(r, 2)->text();
            out << t;
        }
        return out;
    }
    int rigaDi(const QString& tag) {
        for (int r = 0; r < f->lista->rowCount(); ++r)
            if (f->lista->item(r, 0)->data(Qt::UserRole).toString() == tag)
                return r;
        return -1;
    }
    void digita(const QString& testo) {
        f->TXTCODICE->setText(testo);
        QTest::keyClick(f->TXTCODICE, Qt::Key_Return);
    }
    void tasto(Qt::Key k) { QTest::keyClick(f->TXTCODICE, k); }

    std::unique_ptr<QWidget> editore;
    FRMcompatibilita* f = nullptr;
};

TEST_F(EditoreCompatibili, AnArticleInNoGroupShowsThePlaceholder) {
    FRMcompatibilita& w = apre(QStringLiteral("X"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Articoli compatibili con il codice X - Descrizione editore"));
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUN ARTICOLO")});
    w.lista_Click(0);
    EXPECT_FALSE(w.ARTICOLOcaricato);
    EXPECT_FALSE(w.CMD(4)->isEnabled());
    for (int k : {1, 2, 3, 6, 7, 8, 9, 10})
        EXPECT_TRUE(w.CMD(k)->isEnabled()) << k;
    // Esc in the search state closes the window and gives the editor back.
    tasto(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(editore->isEnabled());
}

TEST_F(EditoreCompatibili, AddingAPairByCodeOrBarcode) {
    coppia(QStringLiteral("X"), QString(QLatin1String(""))); // a pair without member
    FRMcompatibilita& w = apre(QStringLiteral("X"));
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUN ARTICOLO")});
    // A barcode typed in the code box shows the article that carries it.
    digita(QStringLiteral("8000000000024"));
    EXPECT_TRUE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("M2"));
    EXPECT_EQ(w.Txtdes->text(), QStringLiteral("Beta"));
    EXPECT_EQ(w.Txtcod->text(), QStringLiteral("CC-M2"));
    EXPECT_EQ(w.txtlist1->text(), QStringLiteral("10,5"));
    EXPECT_EQ(w.txtlist2->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.CMD(4)->isEnabled());
    tasto(Qt::Key_F4);
    EXPECT_FALSE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.TXTCODICE->text(), QString());
    // The pair without member went with the save.
    EXPECT_EQ(coppie(), QStringList{QStringLiteral("X>M2")});
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("m2|Beta")});
    // Saving it again adds nothing; the main article may be its own compatible article.
    digita(QStringLiteral("m2"));
    tasto(Qt::Key_F4);
    digita(QStringLiteral("X"));
    tasto(Qt::Key_F4);
    EXPECT_EQ(coppie(), (QStringList{"X>M2", "X>X"}));
    EXPECT_EQ(elenco(), (QStringList{"m2|Beta", "x|Senza gruppo"}));
    // A code that resolves to nothing changes nothing, without a message.
    digita(QStringLiteral("NULLA"));
    EXPECT_FALSE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("NULLA"));
}

TEST_F(EditoreCompatibili, ACodeTypedOverTheArticleShownIsResolvedBeforeSaving) {
    FRMcompatibilita& w = apre(QStringLiteral("B1"));
    digita(QStringLiteral("M1"));
    ASSERT_TRUE(w.ARTICOLOcaricato);
    // A barcode typed without Enter saves the article that carries it.
    w.TXTCODICE->setText(QStringLiteral("8000000000024"));
    tasto(Qt::Key_F4);
    EXPECT_EQ(coppie(), QStringList{QStringLiteral("B1>M2")});
    // A code no article has is refused.
    digita(QStringLiteral("M1"));
    w.TXTCODICE->setText(QStringLiteral("ZZZ"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'articolo ZZZ non è in anagrafica."), dialogs::vbOK);
    tasto(Qt::Key_F4);
    EXPECT_EQ(coppie(), QStringList{QStringLiteral("B1>M2")});
    EXPECT_TRUE(w.ARTICOLOcaricato);
    // An emptied code box.
    w.TXTCODICE->clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione non è stato selezionato l'articolo."), dialogs::vbOK);
    tasto(Qt::Key_F4);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
    EXPECT_EQ(coppie(), QStringList{QStringLiteral("B1>M2")});
}

TEST_F(EditoreCompatibili, ACodeLongerThanThePairsFieldsIsRefused) {
    articolo(QStringLiteral("LUNGHISSIMO1"), QStringLiteral("Lungo"));
    FRMcompatibilita& w = apre(QStringLiteral("B1"));
    digita(QStringLiteral("LUNGHISSIMO1"));
    ASSERT_TRUE(w.ARTICOLOcaricato);
    dlg->expectMsgBox(QStringLiteral("Attenzione: il codice LUNGHISSIMO1 supera i 10 caratteri"), dialogs::vbOK);
    tasto(Qt::Key_F4);
    EXPECT_TRUE(coppie().isEmpty());
}

TEST_F(EditoreCompatibili, TheListShowsTheGroupOfTheBaseAndDeletesThePairItShows) {
    coppia(QStringLiteral("B1"), QStringLiteral("M2"));
    coppia(QStringLiteral("B1"), QStringLiteral("M1"));
    coppia(QStringLiteral("B1"), QStringLiteral("NOART"));
    // M2 is a member: its window lists B1's group, itself included, lower case, by description.
    FRMcompatibilita& w = apre(QStringLiteral("M2"));
    EXPECT_EQ(w.baseElenco(), QStringLiteral("B1"));
    EXPECT_EQ(elenco(), (QStringList{"noart|", "m1|Alfa", "m2|Beta"}));

    // No to the question leaves everything.
    w.lista_Click(rigaDi(QStringLiteral("M1")));
    EXPECT_TRUE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F&3 Elimina compatibilità"));
    EXPECT_FALSE(w.CMD(4)->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Si vuole eliminare la compatibilità dell'articolo ?"), dialogs::vbNo);
    tasto(Qt::Key_F3);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    EXPECT_EQ(coppie().size(), 3);

    // Yes deletes the pair of the group listed, even with the code box changed meanwhile.
    w.TXTCODICE->setText(QStringLiteral("M3"));
    dlg->expectMsgBox(QStringLiteral("Si vuole eliminare"), dialogs::vbYes);
    tasto(Qt::Key_F3);
    EXPECT_EQ(coppie(), (QStringList{"B1>M2", "B1>NOART"}));
    EXPECT_FALSE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F3 Autore"));

    // A member no longer in the registry can be removed as well; after the last one, the placeholder.
    for (const char* m : {"NOART", "M2"}) {
        w.lista_Click(rigaDi(QString::fromLatin1(m)));
        dlg->expectMsgBox(QStringLiteral("Si vuole eliminare"), dialogs::vbYes);
        QTest::mouseClick(w.CMD(3), Qt::LeftButton);
    }
    EXPECT_TRUE(coppie().isEmpty());
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUN ARTICOLO")});
}

TEST_F(EditoreCompatibili, EscInTheArticleStateAsksFirst) {
    FRMcompatibilita& w = apre(QStringLiteral("B1"));
    digita(QStringLiteral("M1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermare abbandono inserimento compatibilità."), dialogs::vbNo);
    tasto(Qt::Key_Escape);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CMD(4)->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Confermare abbandono"), dialogs::vbYes);
    tasto(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(coppie().isEmpty());
}

TEST_F(EditoreCompatibili, SearchKeysFindTheArticle) {
    FRMcompatibilita& w = apre(QStringLiteral("B1"));
    // House code: one article, shown at once.
    w.TXTCODICE->setText(QStringLiteral("CC-M3"));
    tasto(Qt::Key_F6);
    EXPECT_TRUE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("M3"));
    EXPECT_EQ(RIPETEricerca(false), QStringLiteral("F6-_CC-M3"));
    tasto(Qt::Key_F4);

    // Description from the typed text on: several articles, chosen in the list.
    QStringList listate;
    allaLista([&](lookup::frmHelpanag& l) {
        listate = righe(l);
        sceglie(1)(l);
    });
    w.TXTCODICE->setText(QStringLiteral("s"));
    tasto(Qt::Key_F2);
    EXPECT_EQ(listate, (QStringList{"X", "Q'\"1"}));
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("Q'\"1"));
    EXPECT_EQ(w.Txtdes->text(), QStringLiteral("Virgolette"));
    tasto(Qt::Key_F4);

    // Producer: the articles of the producer chosen in the producers' list.
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = 'ZAN' WHERE CODICE = 'M1'"));
    QString lista;
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca& a) {
        lista = *a.listaId;
        return QVariant(QStringLiteral("ZAN"));
    });
    tasto(Qt::Key_F1);
    EXPECT_EQ(lista, QStringLiteral("H-PRO"));
    EXPECT_EQ(w.TXTCODICE->text(), QStringLiteral("M1"));
    tasto(Qt::Key_F4);
    // No producer chosen: nothing found, the code box empty.
    lookup::impostaMotoreRicerca([](lookup::ArgomentiRicerca&) { return QVariant(QString()); });
    w.TXTCODICE->setText(QStringLiteral("zan"));
    tasto(Qt::Key_F1);
    lookup::impostaMotoreRicerca({});
    EXPECT_FALSE(w.ARTICOLOcaricato);
    EXPECT_EQ(w.TXTCODICE->text(), QString());
    EXPECT_EQ(coppie(), (QStringList{"B1>M3", "B1>Q'\"1", "B1>M1"}));
}

TEST_F(EditoreCompatibili, TheEditorOpensItModally) {
    APRIcompatibilita(editore.get(), QString()); // no code: nothing
    bool aperta = false;
    dlg->onModal<FRMcompatibilita>(QStringLiteral("FRMcompatibilita"), [&](FRMcompatibilita& w) {
        aperta = true;
        EXPECT_EQ(w.CODprin, QStringLiteral("B2"));
        EXPECT_FALSE(editore->isEnabled());
        w.Unload();
    });
    editore->setEnabled(true);
    APRIcompatibilita(editore.get(), QStringLiteral("B2"));
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(editore->isEnabled());
}

} // namespace
