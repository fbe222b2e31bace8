// The year-change windows: what their opening checks, the years they show, the keys that act,
// and a run from F5 to its closing message.
#include "cambio_anno_prova.h"

#include "ui_CorniceCambioAnno.h"
#include "yearend/frmPASSanno.h"
#include "yearend/frmRIPRgiac.h"
#include "util/finestra_principale.h"
#include "yearend/ricalcolo_progressivi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>

namespace velmo::yearend::test {
namespace {

class FinestreCambioAnno : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        ctx().ANNOcorrente = s("2025");
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025"));
        forms::registerForm(s("frmRIPRgiac"), [] { return new frmRIPRgiac; });
        forms::registerForm(s("frmPASSanno"), [] { return new frmPASSanno; });
    }
    frmRIPRgiac* giacenze() { return forms::instance<frmRIPRgiac>(s("frmRIPRgiac")); }
};

// Each check of the opening, in its order; the first that fails closes the window.
TEST_F(FinestreCambioAnno, ControlliDiApertura) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* messaggio; // nullptr: the window opens
    } casi[] = {
        {"anno mancante", [&] { aperto->execute(s("UPDATE vlm_ditt SET anno = NULL")); },
         "Impossibile continuare: Anno non definito in anagrafica azienda."},
        {"utente non supervisore", [&] { ctx().UTENTEcorrente = s("MARIO"); },
         "Attenzione: La procedura deve essere eseguita dal server."},
        {"codice anno precedente mancante", [&] { aperto->execute(s("UPDATE vlm_ditt SET codannoprec = ''")); },
         "Attenzione: Codice azienda anno precedente non definito."},
        {"codice che esce dalla cartella dati", [&] { aperto->execute(s("UPDATE vlm_ditt SET codannoprec = '..\\AZ0'")); },
         "Attenzione: Archivi anno precedente non trovati."},
        {"archivio mancante", [] {}, "Attenzione: Archivi anno precedente non trovati."},
        // The folder and file names in other letters are the same ones.
        {"trovato senza riguardo alle maiuscole",
         [&] {
             const QString p = drives.host(s("C:\\DIZOROZE\\dati\\az0_2024\\velmomaxarc.MDB"));
             QDir().mkpath(QFileInfo(p).absolutePath());
             aperti.push_back(testing::makeDatabaseAt(p, schema::DbKind::Archive, util::installationSettings().passwordArchivi));
         },
         nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        k.prepara();
        if (k.messaggio)
            dlg->expectMsgBox(s(k.messaggio), dialogs::vbOK);
        frmRIPRgiac* f = giacenze();
        f->Show();
        EXPECT_EQ(f->isLoaded(), k.messaggio == nullptr);
        if (!k.messaggio) {
            EXPECT_EQ(f->ui->txtannocorr->text(), s("2025"));
            EXPECT_EQ(f->ui->txtannoprec->text(), s("2024"));
            EXPECT_EQ(f->ui->txtragsoc->text(), s("Libreria Rossi"));
            for (int tasto = 1; tasto <= 4; ++tasto)
                EXPECT_FALSE(f->keyButton(tasto)->isEnabled());
            EXPECT_TRUE(f->keyButton(5)->isEnabled());
            ASSERT_TRUE(f->DBprecedente);
            // Closing the window closes last year's archive.
            f->ESEGUEtastoESC();
            EXPECT_FALSE(f->isLoaded());
            EXPECT_FALSE(f->DBprecedente);
        }
        // Put back for the next case.
        ctx().UTENTEcorrente = s("DIZOVU");
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025, codannoprec = 'AZ0'"));
        forms::destroyInstances();
    }
}

// The stock carry-over from F5: No runs nothing, Yes runs, the keyboard's F5 asks as the button,
// and a run that went through says so once and leaves F5 off.
TEST_F(FinestreCambioAnno, RipresaGiacenzeDaF5) {
    db::DatabasePtr prec = archivio(s("AZ0"), 2024);
    prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA, PREZZOA) VALUES ('A1', 'Atlante', '', 3, 2)"));
    frmRIPRgiac* f = giacenze();
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    // F5 from the keyboard asks as the button does; No leaves everything as it was.
    dlg->expectMsgBox(s("Si vuole procedere con la ripresa delle giacenze finali dell'anno precedente ?"), dialogs::vbNo);
    QTest::keyClick(f->ui->txtragsoc, Qt::Key_F5);
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_art")).toInt(), 0);
    EXPECT_TRUE(f->keyButton(5)->isEnabled());

    // While the run goes neither F5 nor Esc acts, and the window stays.
    bool durante = false;
    dlg->expectMsgBox(s("ripresa delle giacenze"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione conclusa."), dialogs::vbOK);
    QObject::connect(f->ui->txtartinela, &QLineEdit::textChanged, f, [&] {
        if (durante)
            return;
        durante = true;
        EXPECT_FALSE(f->keyButton(5)->isEnabled());
        EXPECT_FALSE(f->keyButton(0)->isEnabled());
        EXPECT_TRUE(f->ui->cmdAnnulla->isEnabled());
        EXPECT_FALSE(f->Unload());
    });
    f->keyButton(5)->click();
    EXPECT_TRUE(durante);
    EXPECT_EQ(testo(*aperto, s("SELECT CODICE || ' ' || GIACENZA FROM vlm_art")), s("A1 3.0"));
    EXPECT_FALSE(f->keyButton(5)->isEnabled());
    EXPECT_TRUE(f->keyButton(0)->isEnabled());
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// Cancel stops the run between articles and nothing of it stays; F5 may be pressed again.
TEST_F(FinestreCambioAnno, AnnullaFermaSenzaLasciareNulla) {
    db::DatabasePtr prec = archivio(s("AZ0"), 2024);
    prec->execute(s("INSERT INTO vlm_art (CODICE, TART, GIACENZA) VALUES ('A1', '', 3), ('A2', '', 4)"));
    frmRIPRgiac* f = giacenze();
    f->Show();
    dlg->expectMsgBox(s("ripresa delle giacenze"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione annullata: nessuna giacenza è stata ripresa."), dialogs::vbOK);
    QObject::connect(f->ui->txtartinela, &QLineEdit::textChanged, f, [&] {
        if (f->ui->cmdAnnulla->isEnabled())
            f->ui->cmdAnnulla->click();
    });
    f->keyButton(5)->click();
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_art")).toInt(), 0);
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01t")).toInt(), 0);
    EXPECT_TRUE(f->keyButton(5)->isEnabled());
}

// The generation window shows the open year and the next; F5 asks first, and only the supervisor
// goes on.
TEST_F(FinestreCambioAnno, GenerazioneDaF5) {
    auto* f = forms::instance<frmPASSanno>(s("frmPASSanno"));
    f->Show();
    EXPECT_EQ(f->ui->txtannoprec->text(), s("2025"));
    EXPECT_EQ(f->ui->txtannocorr->text(), s("2026"));
    EXPECT_EQ(f->ui->Label2->text(), s("Anno successivo"));
    // F1 to F4 have no action: grey, as in the carry-over windows.
    for (int tasto = 1; tasto <= 4; ++tasto)
        EXPECT_FALSE(f->keyButton(tasto)->isEnabled()) << tasto;
    ctx().UTENTEcorrente = s("MARIO");
    dlg->expectMsgBox(s("Si vuole procedere con la generazione degli archivi per l'anno 2026"), dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: La procedura deve essere eseguita dal server."), dialogs::vbOK);
    f->keyButton(5)->click();
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(files::exists(s("C:\\DIZOROZE\\DATI\\AZ1_2026")));
    ctx().UTENTEcorrente = s("DIZOVU");
    f->Show();
    dlg->expectMsgBox(s("per l'anno 2026"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione conclusa."), dialogs::vbOK);
    f->keyButton(5)->click();
    EXPECT_TRUE(files::fileExists(s("C:\\DIZOROZE\\DATI\\AZ1_2026\\VelmomaxARC.mdb")));
    EXPECT_FALSE(f->isLoaded());
}

// A generation refused while it runs: its message box is closed by a key, and the window goes.
TEST_F(FinestreCambioAnno, MessaggiDiUnaGenerazioneInCorsoSiChiudonoDaTastiera) {
    archivio(s("AZ1"), 2026)->execute(s("INSERT INTO vlm_ditt (DITTA, anno) VALUES ('Libreria Rossi', 2026)"));
    sys->execute(s("INSERT INTO sys_azi (CODICE, ANNO, RAGSOC) VALUES ('AZ1', 2026, 'Libreria Rossi')"));
    auto* f = forms::instance<frmPASSanno>(s("frmPASSanno"));
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    RisposteReali r({QMessageBox::Yes, QMessageBox::Ok});
    f->keyButton(5)->click();
    EXPECT_EQ(r.tentativi, 0);
    ASSERT_EQ(r.testi.size(), 2) << r.testi.join(s(" | ")).toStdString();
    EXPECT_EQ(r.testi[0], s("Si vuole procedere con la generazione degli archivi per l'anno 2026"));
    EXPECT_TRUE(r.testi[1].startsWith(s("Attenzione: Passaggio anno già effettuato"))) << r.testi[1].toStdString();
    EXPECT_FALSE(f->isLoaded());
    // The program takes input again once the run is over.
    QLineEdit prova;
    prova.show();
    prova.setFocus();
    QTest::keyClicks(&prova, s("ok"));
    EXPECT_EQ(prova.text(), s("ok"));
}

// The rebuild of every article: a size-and-colour article adds its variants into the store, with
// the variations row and the variations typed without a variant.
TEST_F(FinestreCambioAnno, RicalcoloProgressiviArticoli) {
    dlg->expectMsgBox(s("Confermi il ricalcolo dei progressivi articoli ? "), dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: Nessun articolo"), dialogs::vbOK);
    EXPECT_FALSE(RICALCOLAprog(true));

    aperto->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA) VALUES ('F1', 'Felpa', 'A', 0), "
                      "('P1', 'Penna', 'D', 0)"));
    aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (1, 'AM', 'AM'), (2, 'VF', 'VB'), "
                      "(3, 'VG', 'VG')"));
    aperto->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, NUMPER, TQUA, QUA, PREZZO, MAGA) VALUES "
                      "(1, 'AM', 1, 'F1', 'S', 'AM', 10, 0, 'DP'), (1, 'AM', 2, 'F1', 'M', 'AM', 5, 0, 'DP'), "
                      "(2, 'VF', 1, 'F1', 'S', 'VE', 3, 0, 'DP'), (2, 'VF', 2, 'F1', 'M', 'VE', 1, 0, 'DP'), "
                      "(1, 'AM', 3, 'P1', '', 'AM', 6, 0, 'DP'), (3, 'VG', 1, 'F1', '', 'VG', -1, 0, 'DP')"));
    aperto->execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA) VALUES "
                      "('F1', 'DP', 'AB', 'S', 0), ('F1', 'DP', 'AB', 'M', 0), ('F1', 'DP', 'AB', 'MODGIMODGI', 2)"));
    dlg->expectMsgBox(s("Elaborazione conclusa."), dialogs::vbOK);
    // The main window's caption counts every article, each with its code, and comes back.
    QWidget principale;
    principale.setWindowTitle(s("Velmomax"));
    QStringList captions;
    QObject::connect(&principale, &QWidget::windowTitleChanged, [&](const QString& c) { captions << c; });
    util::impostaFinestraPrincipale([&](bool) { return &principale; });
    EXPECT_TRUE(RICALCOLAprog(false));
    util::impostaFinestraPrincipale({});
    const QString spazi(10, QLatin1Char(' '));
    captions.removeDuplicates();
    EXPECT_EQ(captions, (QStringList{s("Record 0/ di 2") + spazi + s("F1 Felpa"), s("Record 1/ di 2") + spazi + s("P1 Penna"),
                                     s("Velmomax")}));
    // 15 bought, 4 sold, 2 in the variations row, 1 taken off without a variant.
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(CODICE || ' ' || GIACENZA, '; ') FROM (SELECT * FROM vlm_art ORDER BY "
                               "CODICE)")),
              s("F1 12.0; P1 6.0"));
    EXPECT_EQ(testo(*aperto, s("SELECT ACQUISTO || ' ' || VENDUTO || ' ' || GIACENZA FROM vlm_01s WHERE CODICE = 'F1'")),
              s("15.0 4.0 12.0"));
}

} // namespace
} // namespace velmo::yearend::test
