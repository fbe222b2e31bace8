// A person's paths through windows that misled: what a click lands on once a row exists, panels
// and keys that must keep their place between openings and saves, the e-mails a shop sends and
// is told about, and the captions that must name what the boxes hold. Under a real X server with
// real message boxes, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"

#include "accounting/frmSchecon.h"
#include "app/openers.h"
#include "orders/frmStaord.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/mail.h"
#include "platform/vb.h"
#include "purchases/frmAcquisti.h"
#include "registries/frmAnagrafica.h"
#include "sales/frmVendite.h"
#include "samples/saggi_operazione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

// Where a control stands on the screen.
QRect sulloSchermo(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

std::string testo(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The delivery note (or the document `apri` opens) of the first customer, chosen from the selector as a person does.
sales::frmVendite* apreDdt(Guardiano& g, void (*apri)() = app::APREddt) {
    return dynamic_cast<sales::frmVendite*>(apreVendita(g, apri));
}

// An article typed into the row's code and taken: the row's figures open.
bool articoloInRiga(Form* f, Guardiano& g, QLineEdit* codice, QLineEdit* quantita) {
    inCampo(codice);
    scrive(s("QUAD01"));
    premi(Qt::Key_Return);
    calma(g);
    return attendi([&] { return quantita->isEnabled() && quantita->isVisible() && !codice->text().isEmpty(); });
}

// The character a box shows first at its left edge, as last painted (0: the start of its text).
int primoMostrato(QLineEdit* e) { return e->cursorPositionAt(QPoint(5, e->height() / 2)); }

// An author longer than the article panel's box, and the article of that author taken into a row.
const QString kAutoreLungo = s("Gruppo di lavoro degli insegnanti della Redazione");

bool autoreInRiga(Guardiano& g, QLineEdit* codice, QLineEdit* quantita) {
    inCampo(codice);
    scrive(s("AUT01"));
    premi(Qt::Key_Return);
    calma(g);
    return attendi([&] { return quantita->isEnabled() && quantita->hasFocus(); });
}

// The author's article taken into the row of `f` (its rows' page brought in front as a click on
// its tab does), or, `dallaLista`, its row written with F9 and clicked in the rows list, which
// shows its article: the author's box reads from its first letter.
void autoreNellaFinestra(Guardiano& g, Form* f, const char* nome, bool dallaLista = false) {
    SCOPED_TRACE(nome);
    auto* codice = f->findChild<QLineEdit*>(s("txtcodart"));
    auto* quantita = f->findChild<QLineEdit*>(s("txtqua"));
    auto* autore = f->findChild<QLineEdit*>(s("TXTAUT"));
    ASSERT_TRUE(codice && quantita && autore);
    if (auto* schede = f->findChild<QTabWidget*>(s("ANAgrafica")); schede && !codice->isVisible()) {
        for (QWidget* w = codice; w; w = w->parentWidget())
            if (schede->indexOf(w) >= 0) {
                QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {}, schede->tabBar()->tabRect(schede->indexOf(w)).center());
                break;
            }
        calma(g);
    }
    ASSERT_TRUE(autoreInRiga(g, codice, quantita)) << fuoco().toStdString() << " " << visti().toStdString();
    if (dallaLista) {
        premi(Qt::Key_F9);
        calma(g);
        ASSERT_TRUE(attendi([&] { return codice->hasFocus() && codice->text().isEmpty(); }))
            << "F9 non scrive la riga; fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
        auto* righe = f->findChild<QTableWidget*>(s("COrpo"));
        ASSERT_TRUE(righe && righe->rowCount() > 0);
        QTest::mouseClick(righe->viewport(), Qt::LeftButton, {}, righe->visualItemRect(righe->item(0, 0)).center());
        calma(g);
    }
    calma(g);
    ASSERT_EQ(autore->text(), kAutoreLungo);
    ASSERT_LT(autore->width(), autore->fontMetrics().horizontalAdvance(kAutoreLungo)) << "il nome sta tutto nella casella";
    EXPECT_EQ(primoMostrato(autore), 0) << "la casella mostra \"" << autore->text().mid(primoMostrato(autore)).toStdString() << "\"";
}

} // namespace

// The article panel of a delivery note, the counter, a booking and the sample copies: a long
// author reads from its first letter when the article is taken (a box shows the text around its
// caret, which filling it puts at the end).
TEST(PercorsoAutore, IlNomeSiLeggeDallInizio) {
    preparaCampione();
    archivio().execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, AUTORE, CODIVA, PREZZO, GIACENZA) "
                         "VALUES ('AUT01', 'ANTOLOGIA ITALIANA', ?, '22', 18.50, 4)"),
                       {kAutoreLungo});
    struct Via {
        ~Via() {
            ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'AUT01'"));
            ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_art WHERE CODICE = 'AUT01'"));
        }
    } via;
    Guardiano g;
    sales::frmVendite* f = apreDdt(g);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(autoreInRiga(g, f->txtcodart, f->txtqua)) << fuoco().toStdString() << " " << visti().toStdString();
    calma(g);
    QLineEdit* autore = f->TXTAUT;
    ASSERT_EQ(autore->text(), kAutoreLungo);
    ASSERT_LT(autore->width(), autore->fontMetrics().horizontalAdvance(kAutoreLungo)) << "il nome sta tutto nella casella";
    EXPECT_EQ(primoMostrato(autore), 0) << "ddt: la casella mostra \"" << autore->text().mid(primoMostrato(autore)).toStdString()
                                        << "\"";
    chiudeTutto(g);

    Form* b = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
    ASSERT_NE(b, nullptr);
    auto* codice = b->findChild<QLineEdit*>(s("txtcodart"));
    auto* quantita = b->findChild<QLineEdit*>(s("txtqua"));
    ASSERT_TRUE(codice && quantita);
    ASSERT_TRUE(autoreInRiga(g, codice, quantita)) << fuoco().toStdString() << " " << visti().toStdString();
    calma(g);
    autore = b->findChild<QLineEdit*>(s("TXTAUT"));
    ASSERT_NE(autore, nullptr);
    ASSERT_EQ(autore->text(), kAutoreLungo);
    EXPECT_EQ(primoMostrato(autore), 0) << "banco: la casella mostra \"" << autore->text().mid(primoMostrato(autore)).toStdString()
                                        << "\"";
    chiudeTutto(g);

    // A booking of a new customer, its rows reached by F4 on the name; its article panel shows a
    // row of the list.
    Form* p = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
    ASSERT_NE(p, nullptr);
    scrive(s("ROSSI MARIO"));
    premi(Qt::Key_F4);
    calma(g);
    autoreNellaFinestra(g, p, "prenotazioni", true);
    chiudeTutto(g);

    // The sample copies of a teacher's operation, found by its number.
    archivio().execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
    archivio().execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                         "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    app::APREsaggi();
    calma(g);
    Form* sg = forms::activeForm();
    ASSERT_TRUE(sg && sg->formName() == QLatin1String("frmSaggi"));
    const samples::NuovaOperazione n = samples::NUOVAoperazione(archivio(), s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
    inCampo(sg->findChild<QLineEdit*>(s("TXTTESTricerca")));
    scrive(QString::number(n.operazione));
    premi(Qt::Key_Return);
    calma(g);
    autoreNellaFinestra(g, sg, "saggi");
    chiudeTutto(g);
}

// Emissione DDT: the article panel and its discount box stand where they stood before the first
// row was written, so a click aimed at "Sconto 1 %" on the second row lands there.
TEST(PercorsoDdt, IlPannelloArticoloNonSiSpostaDopoLaPrimaRiga) {
    preparaCampione();
    Guardiano g;
    sales::frmVendite* f = apreDdt(g);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(articoloInRiga(f, g, f->txtcodart, f->txtqua)) << fuoco().toStdString();
    const QRect pannello = sulloSchermo(f->ANAart), sconto = sulloSchermo(f->TXTSCO1), quantita = sulloSchermo(f->txtqua);
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_GT(f->COrpo->rowCount(), 0) << visti().toStdString();
    ASSERT_TRUE(articoloInRiga(f, g, f->txtcodart, f->txtqua)) << fuoco().toStdString();
    EXPECT_EQ(testo(sulloSchermo(f->ANAart)), testo(pannello)) << "il pannello articolo si sposta";
    EXPECT_EQ(testo(sulloSchermo(f->TXTSCO1)), testo(sconto));
    EXPECT_EQ(testo(sulloSchermo(f->txtqua)), testo(quantita));
    // The click meant for the first discount lands in it.
    EXPECT_EQ(QApplication::widgetAt(sconto.center()), f->TXTSCO1);
    chiudeTutto(g);
}

// A load's acquisitions panel stands at the same place however the other-data page was reached:
// straight from the rows, or after the page was seen once (which shows its other data).
TEST(PercorsoCarico, IlPannelloAcquisizioniStaAlSuoPosto) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("16032024"), s("P-1"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    QStringList posti;
    for (int volta = 0; volta < 2; ++volta) {
        if (volta == 1) {
            // The other-data page seen, then back to the rows.
            QTest::mouseClick(f->ANAgrafica->tabBar(), Qt::LeftButton, {}, f->ANAgrafica->tabBar()->tabRect(3).center());
            calma(g);
            premi(Qt::Key_Escape);
            calma(g);
            QTest::mouseClick(f->ANAgrafica->tabBar(), Qt::LeftButton, {}, f->ANAgrafica->tabBar()->tabRect(1).center());
            calma(g);
            inCampo(f->txtcodart);
        }
        premi(Qt::Key_F11);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->FRMacqusizioni->isVisible(); })) << fuoco().toStdString();
        calma(g);
        posti << QString::fromStdString(testo(sulloSchermo(f->FRMacqusizioni)));
        premi(Qt::Key_Escape);
        calma(g);
    }
    EXPECT_EQ(posti.value(1).toStdString(), posti.value(0).toStdString()) << "il pannello Acquisizioni si sposta";
    // The rows' list fills its width with its columns: no half of it left to an empty one.
    int larghe = 0;
    for (int c = 0; c < f->COrpo->columnCount(); ++c)
        if (!f->COrpo->isColumnHidden(c))
            larghe += f->COrpo->columnWidth(c);
    EXPECT_GE(larghe, f->COrpo->viewport()->width() - 2) << "colonne " << larghe << " su " << f->COrpo->viewport()->width();
    chiudeTutto(g);
}

// The supplier window's keys keep their places and widths when a supplier is shown and after a
// save: none of their captions is cut.
TEST(PercorsoFornitori, ITastiNonCambianoDopoIlSalvataggio) {
    preparaCampione();
    Guardiano g;
    ASSERT_TRUE(comando("forn"));
    calma(g);
    auto* f = dynamic_cast<registries::frmAnagrafica*>(finestra(s("frmFornitori")));
    ASSERT_NE(f, nullptr);
    auto misure = [&] {
        QStringList m;
        for (int k = 0; k <= 11; ++k)
            if (QPushButton* b = f->keyButton(k); b && b->isVisible()) {
                m << b->objectName() + s(" ") + QString::fromStdString(testo(sulloSchermo(b)));
                if (b->width() < b->sizeHint().width())
                    m << b->objectName() + s(" tagliato: ") + b->text();
            }
        return m;
    };
    const QStringList inRicerca = misure();
    inCampo(f->txtCodice);
    scrive(s("F0001"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_EQ(f->Txtdescriz->text(), s("Distribuzione Libri Nord")) << visti().toStdString();
    const QStringList prima = misure();
    // A record shown changes the captions, not the keys' places.
    EXPECT_EQ(prima, inRicerca) << "i tasti si spostano quando si mostra il fornitore";
    inCampo(f->Txtemail);
    scrive(s("ufficio.ordini.distribuzione@libri-nord-distribuzione.it"));
    premi(Qt::Key_F4);
    calma(g);
    EXPECT_EQ(archivio().scalar(s("SELECT EMAIL FROM vlm_fo WHERE CODICE = 'F0001'")).toString(),
              s("ufficio.ordini.distribuzione@libri-nord-distribuzione.it"))
        << "l'indirizzo e-mail è tagliato " << visti().toStdString();
    inCampo(f->txtCodice);
    scrive(s("F0001"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_EQ(f->Txtemail->text(), s("ufficio.ordini.distribuzione@libri-nord-distribuzione.it"));
    EXPECT_EQ(misure(), prima) << "i tasti cambiano dopo il salvataggio";
    for (const QString& m : prima)
        EXPECT_FALSE(m.contains(s("tagliato"))) << m.toStdString();
    chiudeTutto(g);
}

// A registry's code and the save typed at once, as a quick hand types them: the save waits for
// the card loaded and acts on it, which then goes back to the search with its keys.
TEST(PercorsoAnagrafica, ISalvaBattutoDuranteIlCaricamentoAgisceSullaScheda) {
    struct Caso {
        const char* voce;
        const char* finestra;
        const char* codice;
    };
    const Caso casi[] = {{"cli", "frmClienti", "C0001"}, {"forn", "frmFornitori", "F0001"}};
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        chiudeTutto(g);
        ASSERT_TRUE(comando(c.voce));
        calma(g);
        auto* f = dynamic_cast<registries::frmAnagrafica*>(finestra(s(c.finestra)));
        ASSERT_NE(f, nullptr);
        inCampo(f->txtCodice);
        scrive(s(c.codice));
        ASSERT_TRUE(conformita::tastiera_x::batte({{Qt::Key_Return}, {Qt::Key_F4}}));
        ASSERT_TRUE(attendi([&] { return g.libero() && f->txtCodice->hasFocus() && f->txtCodice->text().isEmpty(); }))
            << "fuoco in " << fuoco().toStdString() << ", codice \"" << f->txtCodice->text().toStdString() << "\"";
        calma(g);
        EXPECT_FALSE(f->RECORDcaricato) << "la scheda vuota si crede caricata";
        EXPECT_EQ(f->Txtdescriz->text(), QString());
        EXPECT_TRUE(f->keyButton(11)->isEnabled());
        EXPECT_FALSE(f->keyButton(4)->isEnabled());
    }
    chiudeTutto(g);
}

// Windows that name what they show: the subjects' table has its caption on its frame, and the
// customer return's key bar reads F10 where its key is F10.
TEST(PercorsoDidascalie, MaterieEResoClienti) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    ASSERT_TRUE(comando("mat"));
    calma(g);
    Form* m = finestra(s("frmMaterie"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle().toStdString(), "Materie");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m->parentWidget()))
        EXPECT_EQ(sub->windowTitle().toStdString(), "Materie");
    chiudeTutto(g);

    app::APREresoclienti();
    calma(g);
    auto* r = dynamic_cast<sales::frmVendite*>(forms::activeForm());
    ASSERT_NE(r, nullptr);
    QStringList tasti;
    for (int k = 1; k <= 11; ++k)
        tasti << r->keyButton(k)->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(tasti.at(9).startsWith(s("F10"))) << tasti.join(s(" | ")).toStdString();
    chiudeTutto(g);
}

// A load of an article a customer booked and has in the envelope: F9 on the summary mails the
// customer, the message is in the outbox, and the shop is told whom it went to.
TEST(PercorsoEmail, BusteDelCaricoDiconoCosaEPartito) {
    preparaCampione();
    Guardiano g;
    QTemporaryDir uscita;
    mail::impostaCartellaUscita(uscita.path());
    archivio().execute(s("UPDATE vlm_ditt SET EMAIL = 'libreria@esempio.it'"));
    archivio().execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, EMAIL) VALUES (9501, 'VF', 'C0001', "
                         "'segreteria.guinizelli@scuole.esempio.it')"));
    archivio().execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, DATAP, STATO) VALUES "
                         "(9501, 'VF', 1, 'QUAD01', 'QUADERNO A4 RIGHE', 'VP', 1, '2024-03-01', '*')"));
    struct Via {
        ~Via() {
            ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = 9501"));
            ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 9501"));
            mail::impostaCartellaUscita(QString());
        }
    } via;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("16032024"), s("B-1"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
    calma(g);
    ASSERT_TRUE(alPiede(g, f)) << fuoco().toStdString();
    conformita::messaggiMostrati();
    ASSERT_TRUE(f->CMD(9)->isEnabled()) << f->CMD(9)->text().toStdString();
    premi(Qt::Key_F9);
    calma(g);
    const QString detto = visti();
    EXPECT_EQ(QDir(uscita.path()).entryList(QDir::Files).size(), 1) << detto.toStdString();
    EXPECT_TRUE(detto.contains(s("E-mail inviate ai clienti con articoli in busta: 1"))) << detto.toStdString();
    EXPECT_TRUE(detto.contains(s("segreteria.guinizelli@scuole.esempio.it: quaderno a4 righe"))) << detto.toStdString();
    chiudeTutto(g);
}

// The account card of a sub-account shown, its preview opened and closed: the date boxes left
// empty still show no date, in the list and back in the parameters, and a second card runs.
TEST(PercorsoScheda, LeDateVuoteRestanoVuoteDopoLAnteprima) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    archivio().execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT '0011', 'Cassa contanti' WHERE NOT EXISTS "
                         "(SELECT 1 FROM vlm_con WHERE CODICE = '0011')"));
    archivio().execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, DATAINS, "
                         "DESCRIZIONE) VALUES (9701, 1, 'O', '0011', 'D', 200, '', '2024-03-18', 'Incasso da cliente')"));
    struct Via {
        ~Via() { ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 9701")); }
    } via;
    ASSERT_TRUE(comando("schecon"));
    calma(g);
    auto* f = dynamic_cast<accounting::frmSchecon*>(finestra(s("frmSchecon")));
    ASSERT_NE(f, nullptr);
    const QString vuota = f->txtdat1->displayText();
    ASSERT_EQ(vuota.trimmed().toStdString(), "/  /");
    inCampo(f->Tipoconti);
    f->Tipoconti->lineEdit()->selectAll();
    scrive(s("Sottoconto"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(f->COnto->hasFocus() || f->COnto->isAncestorOf(QApplication::focusWidget())) << fuoco().toStdString();
    ASSERT_GE(f->COnto->findText(s("(0011)"), Qt::MatchContains), 0);
    scrive(f->COnto->itemText(f->COnto->findText(s("(0011)"), Qt::MatchContains)));
    premi(Qt::Key_Return);
    calma(g);
    auto date = [&] { return (f->txtdat1->displayText() + s("|") + f->txtdat2->displayText()).toStdString(); };
    EXPECT_EQ(date(), (vuota + s("|") + vuota).toStdString()) << "prima della scheda";
    // Once with the dates left empty, once with a period typed: the boxes keep what they had.
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        std::string attese = (vuota + s("|") + vuota).toStdString();
        if (giro == 1) {
            inCampo(f->txtdat1);
            scrive(s("01032024"));
            inCampo(f->txtdat2);
            scrive(s("31032024"));
            attese = "01/03/2024|31/03/2024";
            ASSERT_EQ(date(), attese);
        }
        conformita::messaggiMostrati();
        premi(Qt::Key_F5);
        calma(g);
        ASSERT_GT(f->modello->righe(), 0) << visti().toStdString();
        EXPECT_EQ(date(), attese) << "con la scheda";
        ASSERT_TRUE(f->keyButton(8)->isEnabled());
        const int chiuse = g.chiuse.size();
        premi(Qt::Key_F8);
        // The preview opens when the machine lets it: its closing is the state waited for.
        g.attendeChiusura(chiuse);
        calma(g);
        EXPECT_GT(g.chiuse.size(), chiuse) << "l'anteprima non si è aperta " << visti().toStdString();
        EXPECT_EQ(date(), attese) << "dopo l'anteprima";
        premi(Qt::Key_Escape);
        calma(g);
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(date(), (vuota + s("|") + vuota).toStdString()) << "di nuovo nei parametri";
        inCampo(f->COnto);
        f->COnto->lineEdit()->selectAll();
        scrive(f->COnto->itemText(f->COnto->findText(s("(0011)"), Qt::MatchContains)));
        premi(Qt::Key_Return);
        calma(g);
    }
    chiudeTutto(g);
}

// Stampa ordini with "E-mail" ticked and an effective print: each supplier's order goes by mail
// with its file attached, from the shop's address to the supplier's, one message each; the shop
// is told what left and, for the supplier with no address, why its order did not and where its
// file is.
TEST(PercorsoEmail, OrdiniEffettiviPerPostaUnMessaggioColSuoFile) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QTemporaryDir uscita;
    mail::impostaCartellaUscita(uscita.path());
    const QString ordini = ctx().PERCORSOazienda + s("\\ordini");
    files::makeFolder(ordini);
    db::Database& a = archivio();
    a.execute(s("UPDATE vlm_ditt SET EMAIL = 'libreria@esempio.it'"));
    a.execute(s("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'C77', EMAIL = 'ordini@libri-nord.esempio.it' "
                "WHERE CODICE = 'F0001'"));
    a.execute(s("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'C78', EMAIL = '' WHERE CODICE = 'F0002'"));
    a.execute(s("INSERT INTO vlm_alt (TIP, COD, DES) SELECT 'DE', 'DP', 'Deposito principale' WHERE NOT EXISTS "
                "(SELECT 1 FROM vlm_alt WHERE TIP = 'DE' AND COD = 'DP')"));
    a.execute(s("UPDATE vlm_art SET CODICECASA = CODICE, CODICEFO = 'F0001' WHERE CODICE = '9788808123456'"));
    a.execute(s("UPDATE vlm_art SET CODICECASA = CODICE, CODICEFO = 'F0002' WHERE CODICE = 'QUAD01'"));
    for (const char* art : {"9788808123456", "QUAD01"})
        a.execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, PRENOTATO) SELECT ?, 'DP', 0, 0, 0 WHERE NOT EXISTS "
                    "(SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = 'DP')"),
                  {s(art), s(art)});
    a.execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA) VALUES ('9788808123456', 'F0001', 'DP', 0, 4), "
                "('QUAD01', 'F0002', 'DP', 0, 10)"));
    struct Via {
        QString ordini;
        ~Via() {
            db::Database& a = *ctx().DBazienda;
            a.execute(QStringLiteral("DELETE FROM vlm_ord WHERE CODICE IN ('9788808123456', 'QUAD01')"));
            a.execute(QStringLiteral("UPDATE vlm_fo SET TIPOESP = NULL, NOSTROCODICE = NULL, EMAIL = NULL"));
            a.execute(QStringLiteral("UPDATE vlm_art SET CODICEFO = NULL"));
            for (const QString& f : files::listFolder(ordini + QStringLiteral("\\")))
                files::removeFile(ordini + QStringLiteral("\\") + f);
            mail::impostaCartellaUscita(QString());
        }
    } via{ordini};
    ASSERT_TRUE(comando("staord"));
    calma(g);
    auto* f = dynamic_cast<orders::frmStaord*>(finestra(s("frmStaord")));
    ASSERT_NE(f, nullptr);
    for (QCheckBox* c : {f->chkeffesi, f->Chkemail}) {
        inCampo(c);
        premi(Qt::Key_Space);
        calma(g);
    }
    ASSERT_TRUE(f->chkeffesi->isChecked() && f->Chkemail->isChecked())
        << f->chkeffesi->isChecked() << f->Chkemail->isChecked() << f->Chkemail->isEnabled() << " " << visti().toStdString()
        << g.chiuse.join(s(",")).toStdString();
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(f->paginaLista()) << visti().toStdString();
    ASSERT_EQ(f->lista->rowCount() > 0, true);
    conformita::messaggiMostrati();
    // The preview of an effective print has the print's effect: the shop says "Sì" to it.
    g.accoda(Guardiano::premi(QMessageBox::Yes));
    premi(Qt::Key_F8);
    calma(g);
    const QString detto = visti();
    const QStringList messaggi = QDir(uscita.path()).entryList(QDir::Files);
    ASSERT_EQ(messaggi.size(), 1) << detto.toStdString();
    QFile eml(QDir(uscita.path()).filePath(messaggi.at(0)));
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    const QByteArray m = eml.readAll();
    EXPECT_TRUE(m.contains("To: ordini@libri-nord.esempio.it")) << m.left(400).toStdString();
    EXPECT_TRUE(m.contains("From: libreria@esempio.it")) << m.left(400).toStdString();
    // The attachment is the supplier's order file, named as it was written.
    const QStringList scritti = files::listFolder(ordini + s("\\"));
    QString fileF0001;
    for (const QString& x : scritti)
        if (x.startsWith(s("F0001_")))
            fileF0001 = x;
    ASSERT_FALSE(fileF0001.isEmpty()) << scritti.join(s(", ")).toStdString();
    EXPECT_TRUE(m.contains("Content-Disposition: attachment; filename=\"=?UTF-8?B?" + fileF0001.toUtf8().toBase64() + "?="))
        << fileF0001.toStdString();
    EXPECT_TRUE(detto.contains(s("inviato a Distribuzione Libri Nord (F0001), ordini@libri-nord.esempio.it: ") + fileF0001))
        << detto.toStdString();
    EXPECT_TRUE(detto.contains(s("non inviato a Cartoleria Ingrosso (F0002): manca un indirizzo e-mail valido del fornitore; "
                                 "il file è ")))
        << detto.toStdString();
    chiudeTutto(g);
}

// An invoice with a document discount, saved from its foot: the box labelled "Totale righe" holds
// the rows' total before the discount, the document's total the amount after it, and the window's
// title reads the customer's balance after the invoice, as the customer's record holds it.
TEST(PercorsoFattura, TotaleRigheESaldoNelTitoloDopoIlSalvataggio) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    sales::frmVendite* f = apreDdt(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(articoloInRiga(f, g, f->txtcodart, f->txtqua)) << fuoco().toStdString();
    inCampo(f->txtqua);
    scrive(s("100"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_GT(f->COrpo->rowCount(), 0) << visti().toStdString();
    premi(Qt::Key_Escape);
    calma(g);
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(f->txtPsco->isVisible() && f->txtPsco->isEnabled()) << fuoco().toStdString();
    const QString saldoPrima = vb::Format(vb::Currency::fromVariant(
        archivio().scalar(s("SELECT SALDO FROM vlm_cl WHERE CODICE = 'C0001'"))), s("0.00"));
    inCampo(f->txtPsco);
    scrive(s("10"));
    conformita::messaggiMostrati();
    premi(Qt::Key_F4);
    calma(g);
    // The foot: each figure after the label that names it.
    EXPECT_EQ(f->lbl_txtPtotale->text().toStdString(), "Totale righe");
    EXPECT_EQ(f->lbl_txtPtotale->buddy(), f->txtPtotale);
    EXPECT_EQ(f->txtPtotale->text().toStdString(), "120,00");
    EXPECT_EQ(f->txtPdiff->text().toStdString(), "108,00") << f->lbl_txtPdiff->text().toStdString();
    // The caption's balance is the record's after the save, not the one before the discount.
    const QString saldo = vb::Format(vb::Currency::fromVariant(
        archivio().scalar(s("SELECT SALDO FROM vlm_cl WHERE CODICE = 'C0001'"))), s("0.00"));
    EXPECT_NE(saldo, saldoPrima) << "il salvataggio non ha cambiato il saldo del cliente " << visti().toStdString();
    EXPECT_TRUE(f->windowTitle().contains(s("-Saldo ") + saldo + s(" -"))) << f->windowTitle().toStdString() << " saldo " << saldo.toStdString();
    EXPECT_FALSE(f->windowTitle().contains(s("-Saldo 120,00"))) << f->windowTitle().toStdString();
    chiudeTutto(g);
}
