// The document windows: numbered instances, their members before and after loading, the
// accounting-interface check and the limit of four open windows per group.
#include "app/frmMain.h"
#include "app/openers.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/icone.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;

// A document window with the members the openers set.
class DocumentoProva : public Form {
    Q_OBJECT
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString ARK_IVEN MEMBER ARK_IVEN)
    Q_PROPERTY(QString INTESTA_form MEMBER INTESTA_form)
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
public:
    // The starting state differs on purpose from what an opener may set: the second tab is current
    // and the icon is the window's own, so a test can tell a change by the opener from a default.
    explicit DocumentoProva(const QString& nome) : Form(nome) {
        auto* schede = new QTabWidget(this);
        // Form_Load finds the tab widget by this object name and dereferences the result
        // unchecked, so the two strings must stay equal.
        schede->setObjectName(QStringLiteral("ANAGRAFICA"));
        schede->addTab(new QWidget, QStringLiteral("uno"));
        schede->addTab(new QWidget, QStringLiteral("due"));
        schede->setCurrentIndex(1);
        setWindowIcon(iconaPropria());
    }
    // Built once, on the first call, and then shared. Copies of a QIcon keep the same cacheKey,
    // which lets the tests recognise this icon on a window by comparing keys.
    static QIcon iconaPropria() {
        static QIcon i = [] {
            QPixmap p(8, 8);
            p.fill(Qt::red);
            return QIcon(p);
        }();
        return i;
    }
    // Each of these backs a property of the same name. With setProperty, a name that is not
    // declared as a property would become a dynamic property and leave the field here empty.
    QString PRO_GRAMMAMMA, INT_FORM, DA_DOVE, TI_PO, ARK_TVEN, ARK_CVEN, ARK_IVEN, INTESTA_form, AV_VIO;
    // What the load saw: "member=value" for the members set, and the caption.
    QStringList alCaricamento;
    // Stays at -1 until the load has run, so it cannot be mistaken for a real page index.
    int paginaAlCaricamento = -1;

protected:
    // Takes a snapshot of the window at load time. Comparing it with the fields after the opener
    // returns separates what was set before the load from what was set later.
    void Form_Load() override {
        // The order of this list is the order of the entries in alCaricamento, and the tests
        // compare whole lists, so reordering the names breaks them.
        for (const char* m : {"PRO_GRAMMAMMA", "INT_FORM", "DA_DOVE", "TI_PO", "ARK_TVEN", "ARK_CVEN", "ARK_IVEN",
                              "INTESTA_form", "AV_VIO"}) {
            const QString v = property(m).toString();
            // Empty members leave no entry, so a member absent from an expected list is thereby
            // checked to be still empty at load.
            if (!v.isEmpty())
                alCaricamento << QLatin1String(m) + QLatin1Char('=') + v;
        }
        // Added even when the title is empty, so a window without a caption at load records
        // "caption=".
        alCaricamento << QStringLiteral("caption=") + windowTitle();
        paginaAlCaricamento = findChild<QTabWidget*>(QStringLiteral("ANAGRAFICA"))->currentIndex();
        // A value changed during the load shows whether the opener writes AV_VIO again afterwards:
        // "SI" must survive until the test reads it.
        if (AV_VIO == QLatin1String("NO"))
            AV_VIO = QStringLiteral("SI");
    }
};

namespace {

class OpenersTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        // Has to come before the accounting fields are filled in below, since a reset after that
        // would undo them.
        resetContext();
        destroyMainWindow(); // the windows open as top-level windows here
        setCurrentEdition(Edition::Velmomax);
        commands().clear();
        for (const char* n : {"frmVenbanco", "frmVenprenot", "frmVendite", "frmSaggi"}) {
            const QString nome = QLatin1String(n);
            // The name is captured by value because the loop variable is gone by the time an
            // opener runs the factory. The captured fixture pointer is why TearDown clears the
            // commands.
            commands().addDocument(nome, [this, nome] {
                auto* d = new DocumentoProva(nome);
                finestre.append(d);
                return d;
            });
        }
        // A complete accounting interface.
        Context& c = ctx();
        c.IVAstandard = QStringLiteral("22");
        c.IVAesente = QStringLiteral("E");
        c.IVAtrasporto = QStringLiteral("22");
        // Numbers the accounts from C1 for CONTOcassa to C7 for CONTOabbuoni, so each one is
        // filled and distinct.
        int n = 0;
        for (QString* conto : {&c.CONTOcassa, &c.CONTOriba, &c.CONTOricavitrasporto, &c.CONTOvendite, &c.CONTOriporto,
                               &c.CONTOivavendite, &c.CONTOabbuoni})
            *conto = QStringLiteral("C%1").arg(++n);
    }
    void TearDown() override {
        // Windows already closed by a test have left a null QPointer, and deleting null does
        // nothing.
        for (const QPointer<DocumentoProva>& d : finestre)
            delete d.data();
        finestre.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        commands().clear();
        setCurrentEdition(Edition::Velmomax);
        resetContext();
        DialogsTest::TearDown();
    }
    // Gives null both when no window was ever made and when the newest one has been destroyed.
    DocumentoProva* ultima() { return finestre.isEmpty() ? nullptr : finestre.last().data(); }
    // Tests run no event loop, so pending deferred deletes are flushed by hand. Treat the pointer
    // passed in as dangling afterwards. A failed assertion leaves only this helper, not the
    // calling test.
    void chiudi(DocumentoProva* d) {
        ASSERT_TRUE(d->Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Entries turn null when their window is destroyed but are not removed, so the size counts the
    // windows made during the test, not those still open.
    QList<QPointer<DocumentoProva>> finestre;
};

// The spaces in the expected values matter. For APREfatturazione, ARK_TVEN is " VLM_01T " at load
// and "VLM_01T " afterwards, so it is assigned twice, while ARK_IVEN keeps its leading space. For
// APREddt the ARK members appear only after the load.
TEST_F(OpenersTest, EachKindGetsItsMembersBeforeAndAfterItsLoad) {
    struct Caso {
        void (*apri)();
        const char* classe;
        QStringList alCaricamento;
        const char* caption;
        // After opening: PRO_GRAMMAMMA, DA_DOVE, TI_PO, ARK_TVEN, ARK_CVEN, ARK_IVEN, INTESTA_form
        QStringList dopo;
        int immagine; // 0: the window's own icon
    } casi[] = {
        {APREvenditebanco, "frmVenbanco", {"PRO_GRAMMAMMA=VENDITE_V", "caption=Vendite al banco (1)"},
         "Vendite al banco (1)", {"VENDITE_V", "ANAGRAFICA", "VF", "VLM_01T ", "VLM_01C ", "", ""}, 7},
        {APREvenditeprenotazioni, "frmVenprenot", {"PRO_GRAMMAMMA=VENDITE_P", "caption=Vendite e prenotazioni (1)"},
         "Vendite e prenotazioni (1)", {"VENDITE_P", "ANAGRAFICA", "VF", "VLM_01T ", "VLM_01C ", "", ""}, 19},
        {APREddt, "frmVendite", {"PRO_GRAMMAMMA=VENDITE_B", "caption=Emissione DDT (1)"},
         "Emissione DDT (1)", {"VENDITE_B", "ANAGRAFICA", "VF", "VLM_01TB ", "VLM_01CB ", "", "Emissione DDT (1)"}, 20},
        {APREfatturazione, "frmVendite",
         {"PRO_GRAMMAMMA=VENDITE_F", "ARK_TVEN= VLM_01T ", "ARK_CVEN= VLM_01C ", "ARK_IVEN= VLM_01I ",
          "INTESTA_form= Fatturazione ", "caption=Fatturazione (1)"},
         "Fatturazione (1)", {"VENDITE_F", "ANAGRAFICA", "VF", "VLM_01T ", "VLM_01C ", " VLM_01I ", "Fatturazione (1)"}, 8},
        {APREmanutenzionebuoni, "frmVendite",
         {"PRO_GRAMMAMMA=VENDITE_F", "caption=Manutenzione Buoni (1)"},
         "Manutenzione Buoni (1)",
         {"VENDITE_F", "ANAGRAFICA", "VF", "VLM_01TB ", "VLM_01CB ", "VLM_01I ", "Manutenzione Buoni (1)"}, 8},
        {APREresoclienti, "frmVendite",
         {"PRO_GRAMMAMMA=CL_NOTE", "caption=Reso clienti (1)"},
         "Reso clienti (1)", {"CL_NOTE", "ANAGRAFICA", "NC", "VLM_01T ", "VLM_01C ", "VLM_01I ", "Reso clienti (1)"}, 0},
        {APREpreventivi, "frmVendite",
         {"PRO_GRAMMAMMA=PREVENTIVI", "ARK_TVEN= VLM_PR ", "ARK_CVEN= VLM_PRC ", "ARK_IVEN= VLM_PRI ",
          "INTESTA_form= Preventivi ", "caption=Preventivi (1)"},
         "Preventivi (1)", {"PREVENTIVI", "ANAGRAFICA", "VF", "VLM_PR  ", "VLM_PRC ", "VLM_PRI ", "Preventivi (1)"}, 9},
    };
    // Each window is closed before the next opens, so the count restarts from zero and every
    // caption ends in (1).
    for (const Caso& c : casi) {
        c.apri();
        DocumentoProva* d = ultima();
        ASSERT_NE(d, nullptr) << c.caption;
        EXPECT_EQ(d->formName(), QLatin1String(c.classe)) << c.caption;
        QStringList visti = d->alCaricamento;
        EXPECT_EQ(visti, c.alCaricamento) << c.caption;
        EXPECT_EQ(d->windowTitle(), QLatin1String(c.caption));
        // INT_FORM is in none of the load snapshots, so this also shows that it is filled after
        // the load.
        EXPECT_EQ(d->INT_FORM, QLatin1String(c.caption));
        const QStringList dopo = {d->PRO_GRAMMAMMA, d->DA_DOVE,  d->TI_PO,       d->ARK_TVEN,
                                  d->ARK_CVEN,      d->ARK_IVEN, d->INTESTA_form};
        EXPECT_EQ(dopo, c.dopo) << c.caption;
        EXPECT_TRUE(d->isVisible()) << c.caption;
        // The table numbers images from 1 and the list from 0: 7 for APREvenditebanco means
        // element 6.
        const qint64 atteso = c.immagine ? immagini1().at(c.immagine - 1).cacheKey() : DocumentoProva::iconaPropria().cacheKey();
        EXPECT_EQ(d->windowIcon().cacheKey(), atteso) << c.caption;
        chiudi(d);
        EXPECT_EQ(FORMvenditeaperte(), 0) << c.caption;
    }
}

// The four windows come from three different form names, which shows that the limit applies to the
// group and not to each form.
TEST_F(OpenersTest, AFifthSalesWindowIsRefusedWithItsOwnMessage) {
    APREvenditebanco();
    APREfatturazione();
    APREpreventivi();
    APREvenditeprenotazioni();
    ASSERT_EQ(FORMvenditeaperte(), 4);
    ASSERT_EQ(finestre.size(), 4);

    struct Caso {
        void (*apri)();
        const char* messaggio;
    } casi[] = {
        {APREvenditebanco, "Attenzione: Raggiunto il limite massimo form vendite."},
        {APREvenditeprenotazioni, "Attenzione: Raggiunto il limite massimo form vendite/preventivi."},
        {APREddt, "Attenzione: Raggiunto il limite massimo form vendite/preventivi."},
        {APREfatturazione, "Attenzione: Raggiunto il limite massimo form vendite/preventivi."},
        {APREmanutenzionebuoni, "Attenzione: Raggiunto il limite massimo form vendite/preventivi."},
        {APREresoclienti, "Attenzione: Raggiunto il limite massimo form vendite/resi."},
        {APREpreventivi, "Attenzione: Raggiunto il limite massimo form vendite/preventivi."},
    };
    for (const Caso& c : casi) {
        // The expected box and its answer are queued before the opener runs, because the opener
        // shows the message within the call.
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        c.apri();
        EXPECT_EQ(dlg->lastMessage(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
        EXPECT_EQ(FORMvenditeaperte(), 4);
        EXPECT_EQ(finestre.size(), 4); // no window made
    }

    // After one closes a new one opens, with the number of the count.
    chiudi(finestre.first());
    // Three windows remain, so the new one is number 4, the same number the booking window already
    // carries.
    APREvenditebanco();
    EXPECT_EQ(FORMvenditeaperte(), 4);
    EXPECT_EQ(ultima()->windowTitle(), QStringLiteral("Vendite al banco (4)"));
}

// Numbers can repeat: with (1) and (2) open, closing (1) leaves a count of one, and the next
// window is again (2). A caption therefore does not identify a window.
TEST_F(OpenersTest, TheNumberIsTheCountWhenTheWindowOpened) {
    APREvenditebanco();
    DocumentoProva* primo = ultima();
    APREvenditebanco();
    EXPECT_EQ(primo->windowTitle(), QStringLiteral("Vendite al banco (1)"));
    EXPECT_EQ(ultima()->windowTitle(), QStringLiteral("Vendite al banco (2)"));
    chiudi(primo);
    APREvenditebanco();
    EXPECT_EQ(ultima()->windowTitle(), QStringLiteral("Vendite al banco (2)"));
    EXPECT_EQ(FORMvenditeaperte(), 2);
}

TEST_F(OpenersTest, OnlyQuotesOpenWithAnIncompleteAccountingInterface) {
    // One empty account out of the seven is enough to stop the six openers below, and the message
    // names that account.
    ctx().CONTOcassa.clear();
    for (void (*apri)() : {APREvenditebanco, APREvenditeprenotazioni, APREddt, APREfatturazione, APREmanutenzionebuoni,
                           APREresoclienti}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Sottoconto cassa non definito"), dialogs::vbOK);
        apri();
    }
    EXPECT_EQ(FORMvenditeaperte(), 0);
    EXPECT_TRUE(finestre.isEmpty());
    // No dialog is scripted for this call: quotes open although the cash account is still empty.
    APREpreventivi();
    EXPECT_EQ(FORMvenditeaperte(), 1);
    EXPECT_EQ(finestre.size(), 1);
}

TEST_F(OpenersTest, SampleCopiesHaveACountOfTheirOwn) {
    // Fills the sales group to its limit first, so the sample windows opening below cannot be
    // sharing that count.
    for (int i = 0; i < 4; ++i)
        APREvenditebanco();
    for (int i = 1; i <= 4; ++i) {
        APREsaggi();
        DocumentoProva* d = ultima();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Scarico saggi (%1)").arg(i));
        // The caption is still empty at load here, unlike the sales openers, which set it
        // beforehand.
        EXPECT_EQ(d->alCaricamento, QStringList({"PRO_GRAMMAMMA=SAGGI", "AV_VIO=NO", "caption="}));
        EXPECT_EQ(d->paginaAlCaricamento, 0); // the first page was selected before it loaded
        EXPECT_EQ(d->AV_VIO, QStringLiteral("SI"));
        EXPECT_EQ(d->INT_FORM, d->windowTitle());
        EXPECT_EQ(QStringList({d->DA_DOVE, d->TI_PO, d->ARK_TVEN, d->ARK_CVEN}),
                  QStringList({"ANAGRAFICA", "SS", "VLM_01t ", "VLM_01c "}));
        // Element 9 counted from zero, which would be image 10 in the numbering of the first
        // test's table.
        EXPECT_EQ(d->windowIcon().cacheKey(), immagini1().at(9).cacheKey());
    }
    EXPECT_EQ(FORMvenditeaperte(), 4);
    EXPECT_EQ(FORMsaggiaperte(), 4);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Raggiunto il limite massimo form scarico saggi."), dialogs::vbOK);
    APREsaggi();
    EXPECT_EQ(FORMsaggiaperte(), 4);
    EXPECT_EQ(FORMvenditeaperte(), 4);
    chiudi(ultima());
    EXPECT_EQ(FORMsaggiaperte(), 3);
    // Three are left after the close, so the next one is numbered 3 + 1 = 4.
    APREsaggi();
    EXPECT_EQ(ultima()->windowTitle(), QStringLiteral("Scarico saggi (4)"));
}

TEST_F(OpenersTest, TheReducedEditionsQuotesHaveNoSummaryTable) {
    setCurrentEdition(Edition::Velmobase);
    APREpreventivi();
    DocumentoProva* d = ultima();
    ASSERT_NE(d, nullptr);
    // Looks at the load snapshot, and the next check at the final value, so the member must be
    // empty at both moments. In the edition set by SetUp it holds " VLM_PRI " at load.
    EXPECT_FALSE(d->alCaricamento.join(QLatin1Char(',')).contains(QStringLiteral("ARK_IVEN")));
    EXPECT_TRUE(d->ARK_IVEN.isEmpty());
    EXPECT_EQ(d->ARK_TVEN, QStringLiteral("VLM_PR  "));
}

// The accounting interface is still complete here, so the emptied command registry is the only
// thing that keeps the windows from opening. A failed opening must not use up a number.
TEST_F(OpenersTest, AWindowThatIsNotBuiltOpensNothingAndCountsNothing) {
    commands().clear();
    APREvenditebanco();
    APREsaggi();
    EXPECT_EQ(FORMvenditeaperte(), 0);
    EXPECT_EQ(FORMsaggiaperte(), 0);
    EXPECT_FALSE(documentoDisponibile(QStringLiteral("frmVendite")));
}

} // namespace

#include "test_openers.moc"
