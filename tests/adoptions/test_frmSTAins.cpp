// The teacher consultation window and the adoptions of a barcode in other zones.
#include "fixture.h"

#include "adoptions/frmSTAins.h"
#include "adoptions/scambio.h"
#include "articles/liste_articolo.h"
#include "lookup/helpanag.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "util/archivio_adozioni.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Keeps one teacher, tied to school SC1 and class 1A, in the archive and collects print requests
// in a vector, so the tests can check what would be printed without a printer.
class FinestraInsegnanti : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        static util::CommandRegistry r;
        // The static initialiser registers the commands on the first SetUp of the process and not
        // again; the registry is static too, so it is still there for the tests that follow.
        static const bool fatto = [] {
            registraScambioAdozioni(r);
            return true;
        }();
        (void)fatto;
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo Dante"));
        inserisce(*arc, QStringLiteral("vlm_ins"), {{QStringLiteral("CODICE"), QStringLiteral("I1")}, {QStringLiteral("CO_NO"), QStringLiteral("Bianchi Anna")},
                                                     {QStringLiteral("SCUOLA1"), QStringLiteral("SC1")}, {QStringLiteral("CL_SEZ1"), QStringLiteral("1A")}});
        // The hook captures this fixture, so it must be taken out before the fixture goes away;
        // TearDown does that first.
        print::setPrintEntry([this](const print::PrintRequest& q) { stampe.push_back(q); });
    }
    void TearDown() override {
        print::setPrintEntry({});
        forms::destroyInstances();
        AdozioniTest::TearDown();
    }
    std::vector<print::PrintRequest> stampe;
};

TEST_F(FinestraInsegnanti, ParametriListaEStampa) {
    auto& f = *forms::instance<frmSTAins>(QStringLiteral("frmSTAins"));
    f.Show();
    EXPECT_EQ(f.CMBscuola->currentText(), QStringLiteral("Tutte le scuole --(TT)"));
    EXPECT_EQ(f.ORDINAmento->currentText(), QStringLiteral("P E R    N O M I N A T I V O  --(NI)"));
    // A refused class costs one message and empties the field, so the next F5 runs without a class
    // filter.
    f.txtclasse->setText(QStringLiteral("3a"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore digitato sul campo classe errato."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_EQ(f.txtclasse->text(), QString());
    // The teacher row carries no subject, so this filter finds nobody and the list stays hidden.
    f.CMBmateria->setEditText(QStringLiteral("Storia --(ST)"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione secondo i parametri richiesti."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.LISTAvisibile);
    f.CMBmateria->setEditText(QString());
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAvisibile);
    EXPECT_EQ(f.LISta->item(0, 1)->text(), QStringLiteral("Liceo Dante --(SC1)"));
    // While the list is shown F5 is off; the first Esc hides the list and brings F5 back, the
    // second unloads the window.
    EXPECT_FALSE(f.keyBar()->button(5)->isEnabled());
    f.ESEGUEtasto(9);
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("STAINS"));
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.LISTAvisibile);
    EXPECT_FALSE(f.keyBar()->button(9)->isEnabled());   // after Esc only F5 and Esc
    EXPECT_TRUE(f.keyBar()->button(5)->isEnabled());
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FinestraInsegnanti, AdozioniDiAltreZone) {
    articolo(QStringLiteral("9788808123456"), QStringLiteral("Grammatica"));
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("9788808123456"), QStringLiteral("AB"));
    db::DatabasePtr ado = util::apreArchivioAdozioni(true);
    // Only the first row has the barcode asked for; the second must stay out of the result. Its 17
    // sections also test the cut.
    ado->execute(QStringLiteral("INSERT INTO vlm_RADRIE (libreria, codice, scuola, classe, sezioni, nuovaado) VALUES "
                                "('Libri Nord', '9788808123456', 'Istituto Volta', '2', 'ABCDEFGHIJKLMNOPQ', 'S'), "
                                "('Libri Sud', '9788800000000', 'Altro', '1', 'A', 'N')"));
    ado->close();
    QStringList righe;
    QString titolo;
    // The handler is set before the call because the lookup is modal: it copies title and rows
    // while the window is open, then unloads it so that the call can return.
    dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), [&](lookup::frmHelpanag& h) {
        titolo = h.windowTitle();
        for (int r = 0; r < h.modello().rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < 6; ++k)
                c << h.modello().index(r, k).data().toString();
            righe << c.join(QLatin1Char('|'));
        }
        h.Unload();
    });
    articles::CONSULTAaltreadozioni(QStringLiteral("9788808123456"));
    EXPECT_EQ(titolo, QStringLiteral("Archivio Adozioni altre zone relative al codice 9788808123456"));
    // The shop's own adoption comes first, then a separator row, then the other zones. There the
    // school fills the first two columns, the shop the third, and 17 sections are cut to 15,
    // ending at O.
    EXPECT_EQ(righe, (QStringList{"9788808123456|Liceo Dante (SC1)||1|AB|S", "ADO-ALTRE||ADOZIONI ALTRE ZONE|||",
                                  "Istituto Volta|Istituto Volta|Libri Nord|2|ABCDEFGHIJKLMNO|S"}));
}

} // namespace
} // namespace velmo::adoptions::test
