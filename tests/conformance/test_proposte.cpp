// A figure box's value as a person meets it: shown when the box is entered and replaced by the
// first key, however the box was entered (a click anywhere in it, Tab), in the registries and the
// article editor; what a box shows once it is left is what is stored, a paste included. And the
// keys of a bar lit exactly where they act. Under a real X server with real message boxes, at a
// person's pace, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "purchases/frmAcquisti.h"
#include "registries/frmHelp.h"
#include "util/commands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

// A key as the X server delivers it to the window that has the keyboard.
void tastoX(const char* nome) { QProcess::execute(s("xdotool"), {s("key"), QString::fromLatin1(nome)}); }

// The tab page holding `w` brought to the front.
void mostraPagina(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* schede = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < schede->count(); ++i)
                if (QWidget* pagina = schede->widget(i); pagina->isAncestorOf(w) && schede->currentIndex() != i)
                    schede->setCurrentIndex(i);
}

// How the keyboard reaches a box: a click at its left edge (before a short figure), a click at
// its right edge (after it), or Tab from the box before it.
enum class Ingresso { ClicASinistra, ClicADestra, Tab };
const char* nome(Ingresso i) {
    return i == Ingresso::ClicASinistra ? "clic a sinistra" : i == Ingresso::ClicADestra ? "clic a destra" : "Tab";
}

// The box the keyboard comes from: the one before `box` in the tab order, on its page.
QWidget* precedente(QLineEdit* box) {
    for (QWidget* w = box->previousInFocusChain(); w && w != box; w = w->previousInFocusChain())
        if (qobject_cast<QLineEdit*>(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == box->window())
            return w;
    return nullptr;
}

bool entra(QLineEdit* box, Ingresso i) {
    mostraPagina(box);
    // Entered from another box, never clicked again where the keyboard already is.
    QWidget* prima = precedente(box);
    if (!prima)
        return false;
    prima->setFocus(Qt::OtherFocusReason);
    if (!attendi([&] { return prima->hasFocus(); }))
        return false;
    if (i == Ingresso::Tab) {
        QTest::keyClick(prima, Qt::Key_Tab);
    } else {
        const QPoint p(i == Ingresso::ClicASinistra ? 3 : box->width() - 3, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, p);
    }
    return attendi([&] { return box->hasFocus(); });
}

// A registry window opened from the menu with the record `codice` shown (the code typed, Enter).
Form* apreRegistro(Guardiano& g, const char* voce, const char* finestra_, const char* casellaCodice, const char* codice) {
    if (!comando(voce))
        return nullptr;
    calma(g);
    Form* f = finestra(s(finestra_));
    auto* c = f ? f->findChild<QLineEdit*>(s(casellaCodice)) : nullptr;
    if (!c)
        return nullptr;
    inCampo(c);
    scrive(s(codice));
    premi(Qt::Key_Return);
    calma(g);
    return f;
}

// The article editor with the sample's exercise book shown.
Form* apreArticolo(Guardiano& g) {
    if (!util::commands().run(s("frmArticoli")))
        return nullptr;
    Form* f = forms::existing(s("frmArticoli"));
    if (!f || !attendi([&] { return fuoco() == QLatin1String("TXTCODICE"); }))
        return nullptr;
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    return f->findChild<QLineEdit*>(s("Txtdes"))->text().isEmpty() ? nullptr : f;
}

// A figure of the archive, money or not.
double cifraArchivio(const char* sql) {
    const QVariant v = archivio().scalar(s(sql));
    return v.userType() == qMetaTypeId<vb::Currency>() ? v.value<vb::Currency>().toDouble() : v.toDouble();
}

void registriDelCampione() {
    archivio().execute(s("INSERT OR IGNORE INTO vlm_pro (CODICE, DESCRIZ) VALUES ('P0901', 'EDITRICE DEL BANCO')"));
    archivio().execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SC901', 'ISTITUTO DEL BANCO')"));
    archivio().execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES) VALUES ('MA', '09', 'GEOGRAFIA')"));
    archivio().execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, MAT1) VALUES ('I0901', 'Bianchi Carla', '09')"));
}

} // namespace

// The usual discount of a supplier and a customer showing "0": "10" typed after a click anywhere
// in the box or after Tab is 10, stored with F4 (a click before the 0 once stored 100, which every
// load row of the supplier then took as its first discount).
TEST(ValoreProposto, LoScontoAbitualeEQuelloBattutoComunqueSiEntri) {
    preparaCampione();
    Guardiano g;
    struct Caso {
        const char* voce;
        const char* finestra;
        const char* codice;
        const char* casella;
        const char* lettura;
    } casi[] = {
        {"forn", "frmFornitori", "F0001", "txtsco", "SELECT SCONTO FROM vlm_fo WHERE CODICE = 'F0001'"},
        {"cli", "frmClienti", "C0001", "Txtsconto", "SELECT SCONTO FROM vlm_cl WHERE CODICE = 'C0001'"},
    };
    for (const Caso& c : casi)
        for (Ingresso i : {Ingresso::ClicASinistra, Ingresso::ClicADestra, Ingresso::Tab}) {
            SCOPED_TRACE(std::string(c.finestra) + ", " + nome(i));
            archivio().execute(s(c.lettura).replace(s("SELECT SCONTO FROM"), s("UPDATE")).replace(s(" WHERE"), s(" SET SCONTO = 0 WHERE")));
            Form* f = apreRegistro(g, c.voce, c.finestra, "txtCodice", c.codice);
            ASSERT_NE(f, nullptr) << visti().toStdString();
            auto* box = f->findChild<QLineEdit*>(s(c.casella));
            ASSERT_EQ(box->text(), s("0"));
            ASSERT_TRUE(entra(box, i)) << "fuoco in " << fuoco().toStdString();
            calma(g);
            batte(s("10"));
            EXPECT_EQ(box->text().toStdString(), "10");
            premi(Qt::Key_F4);
            calma(g);
            EXPECT_EQ(cifraArchivio(c.lettura), 10.0) << visti().toStdString();
            chiudeTutto(g);
        }
}

// Every figure box of the registries and of the article editor, entered by a click at either
// edge or by Tab, has its whole value selected: the first key replaces what it shows.
TEST(ValoreProposto, OgniCasellaDiCifreEntrataHaIlValoreSelezionato) {
    preparaCampione();
    registriDelCampione();
    Guardiano g;
    struct Finestra {
        const char* nome;
        std::function<Form*()> apri;
    } finestre[] = {
        {"frmFornitori", [&] { return apreRegistro(g, "forn", "frmFornitori", "txtCodice", "F0001"); }},
        {"frmClienti", [&] { return apreRegistro(g, "cli", "frmClienti", "txtCodice", "C0001"); }},
        {"frmProduttori", [&] { return apreRegistro(g, "pro", "frmProduttori", "TXTCODICE", "P0901"); }},
        {"frmScuole", [&] { return apreRegistro(g, "scu", "frmScuole", "TXTCODICE", "SC901"); }},
        {"frmArticoli", [&] { return apreArticolo(g); }},
    };
    for (const Finestra& w : finestre) {
        SCOPED_TRACE(w.nome);
        Form* f = w.apri();
        ASSERT_NE(f, nullptr) << visti().toStdString();
        int provate = 0;
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (!caselle::segnata(box) || box->isReadOnly())
                continue;
            mostraPagina(box);
            calma(g);
            if (!box->isVisible() || !box->isEnabled() || box->text().isEmpty())
                continue;
            ++provate;
            for (Ingresso i : {Ingresso::ClicASinistra, Ingresso::ClicADestra, Ingresso::Tab}) {
                if (!entra(box, i))
                    continue; // no box before it to come from
                calma(g);
                EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString())
                    << box->objectName().toStdString() << ", " << nome(i);
            }
            // Left for the next box's turn without a word.
            QTest::keyClick(box, Qt::Key_Tab);
            calma(g);
        }
        EXPECT_GT(provate, 0);
        chiudeTutto(g);
    }
}

// A price of the article clicked before its "0,00" and typed "21,50" is 21,50, not a figure the
// rule refuses ("21,500,00").
TEST(ValoreProposto, IlPrezzoDellArticoloCliccatoEQuelloBattuto) {
    preparaCampione();
    Guardiano g;
    Form* f = apreArticolo(g);
    ASSERT_NE(f, nullptr) << visti().toStdString();
    auto* prezzo = f->findChild<QLineEdit*>(s("txtlist2"));
    ASSERT_EQ(prezzo->text(), s("0,00"));
    ASSERT_TRUE(entra(prezzo, Ingresso::ClicASinistra));
    calma(g);
    batte(s("21,50"));
    conformita::messaggiMostrati();
    g.siPerDefault = true;
    QTest::mouseClick(f->keyButton(4), Qt::LeftButton);
    calma(g);
    EXPECT_EQ(cifraArchivio("SELECT PREZZO2 FROM vlm_art WHERE CODICE = 'QUAD01'"), 21.5)
        << visti().toStdString();
    chiudeTutto(g);
}

// "1.000" pasted with Shift+Insert is typing: the full stop is the decimal comma, so a box of
// whole figures or of two decimals refuses it with a message naming the box (and keeps what it
// held), a box of four decimals takes 1; what the box shows once left is what F4 stores.
TEST(IncollaCifre, QuelCheLaCasellaMostraEQuelCheSiSalva) {
    preparaCampione();
    registriDelCampione();
    Guardiano g;
    struct Caso {
        const char* finestra;
        const char* casella;
        const char* incollato;
        const char* mostrato;  // once left
        const char* detto;     // in the message; "" none
        const char* lettura;
        double salvato;
    } casi[] = {
        {"frmScuole", "txtbuono1", "1.000", "0,00", "Importo del buono", "SELECT BUONO1 FROM vlm_sc WHERE CODICEISTI = 'SC901'", 0},
        {"frmScuole", "txtbuono1", "1.000,50", "1000,50", "", "SELECT BUONO1 FROM vlm_sc WHERE CODICEISTI = 'SC901'", 1000.5},
        {"frmScuole", "txtced1", "1.000", "", "Numero cedole", "SELECT COALESCE(CED1, '') || '' FROM vlm_sc WHERE CODICEISTI = 'SC901'", 0},
        {"frmProduttori", "TXTSCO1", "1.000", "0", "Categorie di sconto 1", "SELECT SCO FROM vlm_pro WHERE CODICE = 'P0901'", 0},
        {"frmProduttori", "TXTSCO1", "12", "12", "", "SELECT SCO FROM vlm_pro WHERE CODICE = 'P0901'", 12},
        {"frmProduttori", "Txtultimo", "1.000", "0", "Ultimo articolo generato", "SELECT COALESCE(CODICELIBR, 0) FROM vlm_pro WHERE CODICE = 'P0901'", 0},
        {"frmArticoli", "TXTPESO", "1.000", "1", "", "SELECT PESO FROM vlm_art WHERE CODICE = 'QUAD01'", 1},
        // A box without a rule of its own takes the paste as it takes the keys: "1.5" is 1,5, not 15.
        {"frmAliqu", "txtiva2", "1.5", "1,5", "", "SELECT iva2 FROM vlm_ditt ORDER BY rowid LIMIT 1", 1.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.casella + " " + c.incollato);
        const QString f_ = s(c.finestra);
        Form* f = nullptr;
        if (f_ == QLatin1String("frmArticoli"))
            f = apreArticolo(g);
        else if (f_ == QLatin1String("frmScuole"))
            f = apreRegistro(g, "scu", c.finestra, "TXTCODICE", "SC901");
        else if (f_ == QLatin1String("frmProduttori"))
            f = apreRegistro(g, "pro", c.finestra, "TXTCODICE", "P0901");
        else if (comando("aliva"))
            f = (calma(g), finestra(f_));
        ASSERT_NE(f, nullptr) << visti().toStdString();
        auto* box = f->findChild<QLineEdit*>(s(c.casella));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(entra(box, Ingresso::ClicADestra));
        calma(g);
        box->selectAll();
        QApplication::clipboard()->setText(s(c.incollato));
        conformita::messaggiMostrati();
        tastoX("shift+Insert");
        // In as pasted (a box's rule reads it when the box is left) or as the box types it.
        ASSERT_TRUE(attendi([&] { return box->text() == s(c.incollato) || box->text() == s(c.mostrato); }))
            << box->text().toStdString();
        tastoX("Tab");
        calma(g);
        const QString detto = visti();
        if (*c.detto)
            EXPECT_TRUE(detto.contains(s(c.detto)) && detto.contains(s(c.incollato))) << detto.toStdString();
        else
            EXPECT_EQ(detto.toStdString(), "");
        EXPECT_EQ(box->text().toStdString(), c.mostrato);
        g.siPerDefault = true;
        tastoX("F4");
        calma(g);
        g.siPerDefault = false;
        if (*c.mostrato || c.salvato != 0)
            EXPECT_DOUBLE_EQ(cifraArchivio(c.lettura), c.salvato) << visti().toStdString();
        else
            EXPECT_EQ(archivio().scalar(s(c.lettura)).toString().toStdString(), "") << visti().toStdString();
        chiudeTutto(g);
    }
}

// The foot of a stock load: F8 previews a return's delivery note alone, so a load's foot shows it
// off (it was lit and did nothing).
TEST(TastiAccesi, IlPiedeDelCaricoSpegneF8) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f =
        nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, QDate::currentDate().toString(s("ddMMyyyy")), s("F-913"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("2"))) << visti().toStdString();
    ASSERT_TRUE(alPiede(g, f)) << visti().toStdString();
    EXPECT_FALSE(f->CMD(8)->isEnabled()) << f->CMD(8)->text().toStdString();
    EXPECT_TRUE(f->CMD(7)->isEnabled()) << "la ricevuta si stampa dal piede";
    g.siPerDefault = true;
    chiudeTutto(g);
}

// The article card: the keys that act there are lit (the two filters, preview and print) and no
// other; F4, which the bookings filter's caption names, runs it.
TEST(TastiAccesi, LaSchedaArticoloAccendeITastiCheAgiscono) {
    preparaCampione();
    Guardiano g;
    Form* f = apreArticolo(g);
    ASSERT_NE(f, nullptr) << visti().toStdString();
    // A booking and a sale of the exercise book, for the filter to keep one of.
    archivio().execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, TCLIFOR, NOME) VALUES (9913, 'VF', DATE('now'), "
                         "'C0001', 'C', 'Rossi Mario')"));
    archivio().execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, DATAOP) VALUES "
                         "(9913, 'VF', 1, 'QUAD01', 'QUADERNO A4 RIGHE', 'VP', 1, DATE('now')), "
                         "(9913, 'VF', 2, 'QUAD01', 'QUADERNO A4 RIGHE', 'VE', 2, DATE('now'))"));
    struct Via {
        ~Via() {
            ctx().DBazienda->execute(s("DELETE FROM vlm_01c WHERE OPERAZIONE = 9913"));
            ctx().DBazienda->execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE = 9913"));
        }
    } via;
    QStringList accesi, etichette, dopo;
    int righe = -1;
    bool vista = false;
    g.accoda(Guardiano::guarda([&](QWidget* w) {
        auto* h = qobject_cast<registries::frmHelp*>(w);
        if (!h)
            return;
        vista = true;
        for (int k = 1; k <= 11; ++k)
            if (QPushButton* b = h->keyButton(k); b && b->isEnabled() && b->isVisible())
                accesi << b->text();
        righe = h->modello().righe();
        QTest::keyClick(h->LISTA, Qt::Key_F4);
        for (int r = 0; r < h->modello().righe(); ++r)
            etichette << h->modello().riga(r).colonne.value(4).trimmed().toUpper();
    }));
    QTest::mouseClick(f->findChild<QPushButton*>(s("CMDSCHEDA")), Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(vista) << visti().toStdString();
    EXPECT_EQ(accesi.join(s(", ")).toStdString(),
              "F&4 Visualizza solo prenotazioni, F&6 Visualizza solo vendite, F&8 Anteprima, F&9 Stampa");
    ASSERT_GT(righe, 1);
    EXPECT_EQ(etichette.join(s(",")).toStdString(), "PRENOTAZ.") << "F4 non filtra le prenotazioni";
    chiudeTutto(g);
}

// A row of the article card clicked shows its detail in a box; the box left with its OK, the list
// has the keyboard again and the bar's keys act on it: F6 keeps the sales.
TEST(TastiAccesi, LaSchedaArticoloDopoIlDettaglioTieneITasti) {
    preparaCampione();
    Guardiano g;
    Form* f = apreArticolo(g);
    ASSERT_NE(f, nullptr) << visti().toStdString();
    archivio().execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, TCLIFOR, NOME) VALUES (9914, 'VF', DATE('now'), "
                         "'C0001', 'C', 'Rossi Mario')"));
    archivio().execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, DATAOP) VALUES "
                         "(9914, 'VF', 1, 'QUAD01', 'QUADERNO A4 RIGHE', 'VP', 1, DATE('now')), "
                         "(9914, 'VF', 2, 'QUAD01', 'QUADERNO A4 RIGHE', 'VE', 2, DATE('now'))"));
    struct Via {
        ~Via() {
            ctx().DBazienda->execute(s("DELETE FROM vlm_01c WHERE OPERAZIONE = 9914"));
            ctx().DBazienda->execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE = 9914"));
        }
    } via;
    conformita::messaggiMostrati();
    QString dettaglio, fuocoDopo;
    QStringList etichette;
    bool vista = false;
    g.accoda(Guardiano::guarda([&](QWidget* w) {
        auto* h = qobject_cast<registries::frmHelp*>(w);
        if (!h)
            return;
        vista = true;
        int r = 0;
        while (r < h->modello().righe() && h->modello().riga(r).tag.toString().isEmpty())
            ++r;
        if (r == h->modello().righe())
            return;
        dettaglio = h->modello().riga(r).tag.toString();
        // The card's own boxes are answered by a watcher of their own, as a person at the card.
        Guardiano dentro;
        dentro.inProva = h;
        dentro.accoda(Guardiano::premi(QMessageBox::Ok));
        const QRect riga = h->LISTA->visualRect(h->modello().index(r, 1));
        QTest::mouseClick(h->LISTA->viewport(), Qt::LeftButton, {}, riga.center());
        // (the box gone, the window manager gives the card back its activation, and the keys)
        attendi([&] { return dentro.libero() && QApplication::activeWindow() == h->window() && QApplication::focusWidget(); });
        QWidget* fuoco = QApplication::focusWidget();
        fuocoDopo = fuoco ? fuoco->objectName() : s("(nessuno)");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : h->LISTA, Qt::Key_F6);
        for (int k = 0; k < h->modello().righe(); ++k)
            etichette << h->modello().riga(k).colonne.value(4).trimmed().toUpper();
    }));
    QTest::mouseClick(f->findChild<QPushButton*>(s("CMDSCHEDA")), Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(vista) << visti().toStdString();
    ASSERT_FALSE(dettaglio.isEmpty()) << "nessuna riga con un dettaglio";
    const std::vector<conformita::Messaggio> box = conformita::messaggiMostrati();
    ASSERT_FALSE(box.empty()) << "il clic sulla riga non ha mostrato il dettaglio";
    EXPECT_EQ(box.front().testo.toStdString(), dettaglio.toStdString());
    EXPECT_EQ(fuocoDopo.toStdString(), "LISTA");
    ASSERT_FALSE(etichette.isEmpty());
    for (const QString& e : etichette)
        EXPECT_EQ(e.toStdString(), "VENDITA") << "F6 dopo il dettaglio non tiene solo le vendite";
    chiudeTutto(g);
}

// A checked list of a registry (the publisher's VAT code and suppliers, the school's zone, the
// teacher's schools and subjects): the bar shows the record's keys lit and F4 saves from there
// as its button does.
TEST(TastiAccesi, F4SalvaDaUnaListaControllataDelRegistro) {
    preparaCampione();
    registriDelCampione();
    Guardiano g;
    struct Caso {
        const char* voce;
        const char* finestra;
        const char* codice;
        const char* lista;
        const char* lettura;
    } casi[] = {
        {"pro", "frmProduttori", "P0901", "iva", "SELECT DESCRIZ FROM vlm_pro WHERE CODICE = 'P0901'"},
        {"pro", "frmProduttori", "P0901", "Fornitore", "SELECT DESCRIZ FROM vlm_pro WHERE CODICE = 'P0901'"},
        {"scu", "frmScuole", "SC901", "ZONA", "SELECT ISTITUTO FROM vlm_sc WHERE CODICEISTI = 'SC901'"},
        {"ins", "frmInsegnanti", "I0901", "SCUOLA1", "SELECT CO_NO FROM vlm_ins WHERE CODICE = 'I0901'"},
        {"ins", "frmInsegnanti", "I0901", "MATERIA2", "SELECT CO_NO FROM vlm_ins WHERE CODICE = 'I0901'"},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.lista);
        Form* f = apreRegistro(g, c.voce, c.finestra, "TXTCODICE", c.codice);
        ASSERT_NE(f, nullptr) << visti().toStdString();
        auto* nome_ = f->findChild<QLineEdit*>(s("Txtdescriz"));
        ASSERT_FALSE(nome_->text().isEmpty()) << visti().toStdString();
        inCampo(nome_);
        const QString nuovo = nome_->text().left(20) + s(" %1").arg(++n);
        scrive(nuovo);
        auto* lista = f->findChild<QComboBox*>(s(c.lista));
        ASSERT_NE(lista, nullptr);
        mostraPagina(lista);
        calma(g);
        QTest::mouseClick(lista->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(attendi([&] { return lista->lineEdit()->hasFocus(); })) << fuoco().toStdString();
        calma(g);
        EXPECT_TRUE(f->keyButton(4)->isEnabled()) << "F4 spento nella lista";
        tastoX("F4");
        calma(g);
        EXPECT_EQ(archivio().scalar(s(c.lettura)).toString().toStdString(), nuovo.toStdString()) << visti().toStdString();
        chiudeTutto(g);
    }
}
