// Captions and boxes as a person reads them, on a desktop with a window manager (con_gestore.sh):
// the keys after a refused opening, on the counter's payment page and in a load's rows after a
// row; the counter's partial after its only row is reversed; what a document's summary and foot
// show of the archive; the toolkit's own dialogs in Italian, a message box's title and the labels
// and key captions of the states a person works in, whole.
#include "galleria.h"
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/incasso_vendita.h"
#include "purchases/frmAcquisti.h"
#include "sales/frmVendite.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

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

// A text as it reads: without its access key's "&", its shortcut, the dots of a button that opens.
QString letto(QString t) {
    t = t.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed();
    if (t.endsWith(QLatin1String("..."))) t.chop(3);
    return t.trimmed();
}

// Hears the texts the toolkit asks for and no catalogue of the program translates: asked after
// them all, answering nothing.
class Ascolto : public QTranslator {
public:
    QString translate(const char*, const char* testo, const char*, int) const override {
        if (testo && *testo) mancanti.insert(letto(QString::fromUtf8(testo)));
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> mancanti;
};

// Every text a window shows: captions, titles, tips, list headings and items, menu entries.
QStringList testiDi(QWidget* finestra) {
    QStringList t{finestra->windowTitle()};
    QList<QWidget*> tutti = finestra->findChildren<QWidget*>();
    tutti << finestra;
    for (QWidget* w : tutti) {
        t << w->toolTip() << w->accessibleName();
        if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) t << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) t << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 50); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) t << m->index(r, c, v->rootIndex()).data().toString();
        }
        for (QAction* a : w->actions()) t << a->text() << a->toolTip();
    }
    for (QAction* a : finestra->findChildren<QAction*>()) t << a->text();
    return t;
}

// What of `testi` no catalogue translated.
QStringList inInglese(const Ascolto& a, const QStringList& testi) {
    QStringList out;
    for (const QString& t : testi)
        if (const QString l = letto(t); !l.isEmpty() && a.mancanti.contains(l) && !out.contains(l)) out << l;
    return out;
}

} // namespace

// The toolkit's own dialogs and menus as the program shows them read Italian: the PDF's save
// dialog and the file opened, the colour and printer dialogs, a box's and a text's right-click
// menu, an input box, a message box. Every text the toolkit asked for and shows is translated.
TEST(Didascalie, IDialoghiDelToolkitParlanoItaliano) {
    ASSERT_TRUE(conGestore());
    // Asked after the program's catalogues, loaded again over it as the start loads them.
    Ascolto ascolto;
    QCoreApplication::installTranslator(&ascolto);
    qtapp::setupItalian(*qApp);
    Guardiano g;
    std::unique_ptr<dialogs::Provider> qt = dialogs::makeQtProvider();
    QStringList difetti;
    // The dialog the call opens, looked at once it is shown, then left.
    const auto guarda = [&](const char* nome, const std::function<void()>& apri) {
        ascolto.mancanti.clear();
        bool visto = false;
        g.accoda(Guardiano::guarda([&](QWidget* w) {
            visto = true;
            quiete();
            for (const QString& t : inInglese(ascolto, testiDi(w))) difetti << s(nome) + s(": \"") + t + s("\"");
            // A list's headings whole ("Dimensione", not "Dimensior").
            for (QHeaderView* h : w->findChildren<QHeaderView*>()) {
                if (!h->isVisibleTo(w))
                    continue;
                for (int c = 0; c < h->count(); ++c)
                    if (!h->isSectionHidden(c) && h->sectionSize(c) < h->sectionSizeHint(c))
                        difetti << s(nome) + s(": intestazione \"") + h->model()->headerData(c, h->orientation()).toString() +
                                       s("\" tagliata");
                if (h->orientation() == Qt::Horizontal && h->length() > h->width())
                    difetti << s(nome) + s(": intestazioni oltre la lista (%1 pixel in %2)").arg(h->length()).arg(h->width());
            }
        }));
        apri();
        calma(g);
        EXPECT_TRUE(visto) << nome;
    };
    dialogs::FileDialogRequest pdf;
    pdf.title = s("Salva come PDF");
    pdf.filter = s("Documento PDF (*.pdf)|*.pdf");
    pdf.defaultExt = s("pdf");
    pdf.fileName = s("stampa.pdf");
    pdf.initialDir = s("C:\\");
    guarda("salva", [&] { qt->fileSave(pdf); });
    dialogs::FileDialogRequest apre;
    apre.title = s("Apri archivio");
    apre.filter = s("Database (*.mdb)|*.mdb|Tutti i file (*.*)|*.*");
    apre.initialDir = s("C:\\");
    guarda("apri", [&] { qt->fileOpen(apre); });
    guarda("colore", [&] { qt->chooseColor(Qt::red); });
    guarda("stampante", [&] { qt->choosePrinter(QString()); });
    guarda("richiesta", [&] { qt->inputBox(s("Digitare il numero"), s("Numero carta"), QString()); });
    guarda("messaggio", [&] { qt->msgBox(s("Vuoi continuare?"), dialogs::vbYesNoCancel, QString()); });
    // The right-click menus of a box and of a text.
    for (QWidget* w : std::initializer_list<QWidget*>{new QLineEdit, new QPlainTextEdit}) {
        ascolto.mancanti.clear();
        std::unique_ptr<QWidget> casella(w);
        std::unique_ptr<QMenu> menu(qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->createStandardContextMenu()
                                                                 : static_cast<QPlainTextEdit*>(w)->createStandardContextMenu());
        QStringList voci;
        for (QAction* a : menu->actions()) {
            voci << a->text();
            if (a->menu())
                for (QAction* b : a->menu()->actions()) voci << b->text();
        }
        for (const QString& t : inInglese(ascolto, voci)) difetti << s("menu: \"") + t + s("\"");
    }
    QCoreApplication::removeTranslator(&ascolto);
    EXPECT_EQ(difetti.join(u'\n').toStdString(), "");
}

// A message box with a short text under the window manager: as wide as its title needs beside
// the bar's icon and three buttons, so that "Velmomax" reads whole, never "V... ax".
TEST(Didascalie, IlMessaggioBreveMostraIlTitoloIntero) {
    ASSERT_TRUE(conGestore());
    Guardiano g;
    int largo = 0, serve = 0;
    QString titolo;
    g.accoda(Guardiano::guarda([&](QWidget* w) {
        quiete();
        titolo = w->windowTitle();
        QFont f = w->font();
        f.setBold(true);
        serve = QFontMetrics(f).horizontalAdvance(titolo) + 4 * 25;
        largo = w->width();
    }));
    MsgBox(s("Fatto."), dialogs::vbOKOnly);
    calma(g);
    EXPECT_EQ(titolo.toStdString(), "Velmomax");
    EXPECT_GE(largo, serve) << "il titolo \"" << titolo.toStdString() << "\" chiede " << serve << " pixel";
}

// Texts whole in the states a person reaches them: the counter's "IMPORTO GIA' INCASSATO" after
// a sale partly collected and recalculated, the load's F10 on its other data; the census of the
// gallery (galleria::difetti) holds them.
TEST(Didascalie, LeDidascalieSonoInteriNegliStatiDelLavoro) {
    ASSERT_TRUE(conGestore());
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaConUnaRiga(g);
    ASSERT_NE(f, nullptr);
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2 && f->txtpagato->hasFocus(); }));
    batte(s("1"), 60);
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 2; }));
    clic(g, f->txtrical, f->txtrical->rect().center());
    ASSERT_EQ(f->LBLincassoto->text().toStdString(), "IMPORTO GIA' INCASSATO");
    EXPECT_EQ(galleria::difetti(*f).join(u'\n').toStdString(), "");
    g.siPerDefault = true;
    chiudeTutto(g);
    g.siPerDefault = false;

    purchases::frmAcquisti* a = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-ALTRI"));
    ASSERT_NE(a, nullptr) << visti().toStdString();
    QTabBar* barra = a->ANAgrafica->tabBar();
    clic(g, barra, barra->tabRect(3).center());
    ASSERT_TRUE(attendi([&] { return a->ANAgrafica->currentIndex() == 3; }));
    EXPECT_EQ(a->CMD(10)->text().toStdString(), "F1&0") << tasti(a).toStdString();
    EXPECT_EQ(galleria::difetti(*a).filter(s("CMDF")).join(u'\n').toStdString(), "");
    g.siPerDefault = true;
    chiudeTutto(g);
}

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
