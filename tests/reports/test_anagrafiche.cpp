// The registry listings: what each filter selects in each registry, the rows and details, the
// producers of a supplier, the window's modes and keys, and the printed listing.
#include "archivio_report.h"

#include "platform/forms.h"
#include "platform/printer_run.h"
#include "reports/anagrafiche_lista.h"
#include "reports/frmSTAclifor.h"
#include "reports/reports.h"
#include "reports/stampa_anagrafiche.h"
#include "util/commands.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

class Anagrafiche : public test::ArchivioReport {
protected:
    // The base SetUp must come first since it opens the way to db. The rows below are chosen so
    // that each filter separates at least one record from another: the expected lists in the tests
    // depend on them, so a new row here can change several tests at once.
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CZ', '01', 'Nord'), ('AG', '02', 'Bruni'), "
                                   "('PA', 'RB', 'Ricevuta bancaria')"));
        // Alfa has a VAT number and no tax code, Beta the reverse, Gamma neither but type S.
        // Beta's price list and postcode are "0", which the details and the address must treat as
        // not given.
        cliente("C01", "Alfa srl", "01", "02", "RB", "MI", "", "01234567890", "", "2", "20100");
        cliente("C02", "Beta snc", "", "", "", "RM", "", "", "RSSMRA80A01H501U", "0", "0");
        cliente("C03", "Gamma", "01", "", "", "MI", "S", "", "", "", "");
        // Columns left NULL here stand beside the empty strings that cliente() writes, so the
        // filters for missing codes meet both forms.
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CF, PIVA, CITTA) VALUES ('C04', 'Delta', NULL, NULL, 'Pavia')"));
        // A customer with an empty code: no expected list contains it, and the count of 34 in the
        // printing test leaves it out.
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('', 'Senza codice')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Distributore Uno'), ('F2', 'Fornitore Due')"));
        // P2 names F1 as its second supplier, so it must appear under both suppliers. P3 has no
        // description: it is expected as an empty name among the producers and does not appear
        // under F1.
        db->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, FORNITORE, FORNITORE2) VALUES "
                                   "('P1', 'Editrice Lumen', 'F1', ''), ('P2', 'Edizioni Sole', 'F2', 'F1'), ('P3', '', 'F1', '')"));
        db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA, PROVI, CODZONA) VALUES "
                                   "('S1', 'Liceo Dante', 'S', 'RM', '01'), ('S2', 'Scuola Pascoli', 'E', 'MI', '')"));
    }
    // Town, street and telephone are the same for every customer written here; only the arguments
    // tell them apart. Empty arguments are stored as empty strings, not as NULL.
    void cliente(const char* codice, const char* nome, const char* zona, const char* agente, const char* paga,
                 const char* prov, const char* tipo, const char* piva, const char* cf, const char* listino, const char* cap) {
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CODZONA, CODAGE, CODPAGA, PROV, TIPO, PIVA, CF, "
                                   "LISTINO, CAP, CITTA, VIA, TELEFONO) VALUES (?,?,?,?,?,?,?,?,?,?,?, 'MILANO', 'Via Po 1', '02 1')"),
                    {QLatin1String(codice), QLatin1String(nome), QLatin1String(zona), QLatin1String(agente),
                     QLatin1String(paga), QLatin1String(prov), QLatin1String(tipo), QLatin1String(piva),
                     QLatin1String(cf), QLatin1String(listino), QLatin1String(cap)});
    }
    // Reduces a listing to one name for each row, in listing order, so a case can be compared with
    // a plain list. Rows without a main text, such as the producers under a supplier, are
    // represented by their first cell.
    QStringList nomi(const FiltriAnagrafiche& f) {
        QStringList out;
        // The loop runs over a member of the returned temporary; binding to that member keeps the
        // whole result alive until the loop ends.
        for (const LineaLista& r : ELABORAanagrafiche(*db, f).righe)
            out << (r.testo.isEmpty() ? r.celle.value(0) : r.testo);
        return out;
    }
};

// Cases are a table of filter and expected names, order included. By name Delta comes before
// Gamma; by code Gamma (C03) comes before Delta (C04). The payment filter is given as "rb" and
// still finds RB, so case does not matter there.
TEST_F(Anagrafiche, EachFilterSelectsInItsRegistry) {
    struct Caso {
        const char* nome;
        FiltriAnagrafiche f;
        QStringList attesi;
    } casi[] = {
        {"tutti i clienti per nome", {.cosa = "CLI"}, {"Alfa srl", "Beta snc", "Delta", "Gamma"}},
        {"per codice", {.cosa = "CLI", .ordine = "CO"}, {"Alfa srl", "Beta snc", "Gamma", "Delta"}},
        {"zona", {.cosa = "CLI", .zona = "01"}, {"Alfa srl", "Gamma"}},
        {"agente e pagamento", {.cosa = "CLI", .agente = "02", .pagamento = "rb"}, {"Alfa srl"}},
        {"provincia", {.cosa = "CLI", .provincia = "RM"}, {"Beta snc"}},
        {"provincia con virgolette", {.cosa = "CLI", .provincia = "RM\" OR \"1\"=\"1"}, {}},
        // Empty and never written alike; a private person (type S) needs no tax code.
        {"senza codice fiscale", {.cosa = "CLI", .senzaCodiceFiscale = true}, {"Alfa srl", "Delta"}},
        {"senza partita iva", {.cosa = "CLI", .senzaPartitaIva = true}, {"Beta snc", "Delta", "Gamma"}},
        {"scuole superiori", {.cosa = "SCU", .tipoScuola = "Superiori --(S)"}, {"Liceo Dante"}},
        {"scuole per provincia", {.cosa = "SCU", .provincia = "MI"}, {"Scuola Pascoli"}},
        {"produttori", {.cosa = "PRO"}, {"", "Editrice Lumen", "Edizioni Sole"}},
        {"fornitori con i produttori", {.cosa = "FOR", .produttori = true},
         {"Distributore Uno", "Produttore P1", "Produttore P2", "Fornitore Due", "Produttore P2"}},
    };
    // EXPECT lets the remaining cases run after a failure, and the case's name in the message
    // tells which one broke.
    for (const Caso& c : casi)
        EXPECT_EQ(nomi(c.f), c.attesi) << c.nome;
    // A filter whose field the registry lacks is not offered there.
    EXPECT_EQ(campoFiltro(*db, QStringLiteral("PRO"), Filtro::Agente), QString());
    // The same filter rests on a different column in each registry: schools keep the province in
    // PROVI, customers in PROV.
    EXPECT_EQ(campoFiltro(*db, QStringLiteral("SCU"), Filtro::Provincia), QStringLiteral("PROVI"));
    // Zone 99 belongs to nobody: an empty selection is reported through the result's message,
    // which the window later shows in a box.
    EXPECT_EQ(ELABORAanagrafiche(*db, {.cosa = "CLI", .zona = "99"}).messaggio, QStringLiteral("Nessuna selezione."));
}

TEST_F(Anagrafiche, RowsAndDetails) {
    const auto righe = ELABORAanagrafiche(*db, {.cosa = "CLI", .provincia = "MI"}).righe;
    // Alfa and Gamma are the two customers in MI. The check stops the test here because the rows
    // are indexed below.
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].celle.mid(0, 8), (QStringList{"Via Po 1", "20100 -MILANO", "02 1", "C01", "01", "02", "", "Alfa srl"}));
    // The detail line carries only what is filled in. Alfa has no tax code, so none is named; for
    // Beta, further down, zone, payment and agent are missing and price list "0" is left out as
    // well.
    EXPECT_EQ(righe[0].tag, QStringLiteral("Codice: C01,  Zona: 01,  Paga: RB,  Age.: 02, Prov: MI, Listino: 2, "
                                           "P.iva: 01234567890"));
    const auto beta = ELABORAanagrafiche(*db, {.cosa = "CLI", .provincia = "RM"}).righe;
    EXPECT_EQ(beta[0].celle.value(1), QStringLiteral("MILANO"));  // postcode "0": the town alone
    EXPECT_EQ(beta[0].tag, QStringLiteral("Codice: C02, Prov: RM, C.Fisc.: RSSMRA80A01H501U"));
    const auto scuole = ELABORAanagrafiche(*db, {.cosa = "SCU", .tipoScuola = "Superiori --(S)"}).righe;
    // The type is stored as the letter S but shown in the same "description --(code)" form that
    // the filter accepts.
    EXPECT_EQ(scuole[0].tag, QStringLiteral("Codice: S1,  Zona: 01, Tipo: Superiori --(S)"));
    // The postcode is handled as text, so the leading zeros of 00184 survive.
    EXPECT_EQ(capCitta(QStringLiteral("00184"), QStringLiteral("Roma")), QStringLiteral("00184 -Roma"));
}

TEST_F(Anagrafiche, WindowModesAndKeys) {
    // One window serves all the registries. What it offers depends on A_cosasta, which has to be
    // set before Show, since Show chooses the caption and enables the filters.
    frmSTAclifor& f = staclifor();
    f.A_cosasta = QStringLiteral("SCU");
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultazione anagrafica scuole"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.iva, f.PAGAMENTO, f.AGENTE, f.Txttipo, f.chkstaprod, f.chksoloCF, f.CHksolopi})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.ZONA, f.TXTPROV, f.tiposcuola, f.ORDIna})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Opened again from the customers' entry: that mode's caption and filters.
    f.TXTPROV->setText(QStringLiteral("MI"));
    // Here the mode is set by property name instead of through the member; the caption checked
    // after Show proves that the value reached the window.
    f.setProperty("A_cosasta", QStringLiteral("CLI"));
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultazione anagrafica clienti"));
    EXPECT_TRUE(f.iva->isEnabled());
    EXPECT_FALSE(f.tiposcuola->isEnabled());
    EXPECT_FALSE(f.chkstaprod->isEnabled());
    // The MI typed before the second Show is gone: filters do not pass from one registry to the
    // next.
    EXPECT_EQ(f.TXTPROV->text(), QString());
    // A payment left on "Tutti" is no filter; an unknown agent code empties the combo.
    f.PAGAMENTO->setEditText(QStringLiteral("Tutti"));
    f.controlla(f.PAGAMENTO);
    EXPECT_EQ(f.PAGAMENTO->currentText(), QString());
    // A bare code typed by hand is completed from the agents' table: 02 becomes "Bruni --(02)",
    // the form from which the code can be read back.
    f.AGENTE->setEditText(QStringLiteral("02"));
    f.controlla(f.AGENTE);
    EXPECT_EQ(f.AGENTE->currentText(), QStringLiteral("Bruni --(02)"));
    // F10 is pressed while the filters are still showing, and the choice holds when F5 opens the
    // list. The button names what the next press will do: with details on it offers not to print
    // them, and after another press it offers them again.
    f.ESEGUEtasto(10);
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAattiva);
    // Agent 02 is the only filter left at this point and only Alfa has it, hence one row.
    EXPECT_EQ(f.COrpo->topLevelItemCount(), 1);
    EXPECT_EQ(f.CMDF10->text(), QStringLiteral("NON   STAMPARE       I   DETTAGLI"));
    f.ESEGUEtasto(10);
    EXPECT_EQ(f.CMDF10->text(), QStringLiteral("STAMPA CON DETTAGLI"));
    // On the list page just keys 3, 8, 9 and 10 answer; the loop checks the other seven too, so a
    // key left enabled by the filter page would be caught.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.keyButton(k)->isEnabled(), k == 3 || k == 8 || k == 9 || k == 10) << k;
    f.ESEGUEtasto(1);  // disabled on the list page
    EXPECT_EQ(f.AGENTE->currentText(), QStringLiteral("Bruni --(02)"));
    // Key 0 goes back one step: from the list to the filters, and from the filters, at the end of
    // the test, it closes the window. F1 works again once the filters are back, and clears them.
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.LISTAattiva);
    f.ESEGUEtasto(1);
    EXPECT_EQ(f.AGENTE->currentText(), QString());
    f.TXTPROV->setText(QStringLiteral("XX"));
    // The message must be announced before F5 is pressed, because the box comes up during that
    // call. With no rows found the window stays on its filters.
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.LISTAattiva);
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Anagrafiche, PrintedListing) {
    // Thirty customers, C10 to C39, join the four with a code from SetUp, which makes the 34 rows
    // expected below. The temporary byte arrays live until the end of the call, long enough for
    // the pointers passed.
    for (int i = 10; i < 40; ++i)
        cliente(QStringLiteral("C%1").arg(i).toLatin1().constData(), QStringLiteral("Cliente numero %1").arg(i).toLatin1().constData(),
                "", "", "", "", "", "", "", "", "");
    frmSTAclifor& f = staclifor();
    f.A_cosasta = QStringLiteral("CLI");
    f.Show();
    f.ESEGUEtasto(5);
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 34);
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    print::Page p = jobs[0].pages[0];
    // pos gives the place of a text as "X,Y", so one comparison covers both coordinates.
    EXPECT_EQ(pos(p, QStringLiteral("Stampa clienti     -Pagina 1")), QStringLiteral("6000,200"));
    // No filter: the date alone, the empty lines keep their places.
    EXPECT_EQ(pos(p, QStringLiteral("Data di stampa 15/12/2026")), QStringLiteral("6000,1200"));
    EXPECT_EQ(pos(p, QStringLiteral("Ragione sociale")), QStringLiteral("100,1800"));
    EXPECT_EQ(pos(p, QStringLiteral("Alfa srl")), QStringLiteral("100,2100"));
    EXPECT_EQ(pos(p, QStringLiteral("20100 -MILANO")), QStringLiteral("7000,2100"));
    // Details are off until F10 is pressed, so the line that the second print must contain has to
    // be missing from this one.
    EXPECT_FALSE(has(p, QStringLiteral("Codice: C01,  Zona: 01,  Paga: RB,  Age.: 02, Listino: 2, P.iva: 01234567890")));

    // With the details: two lines a row, 51 lines on the first page, 50 on the next.
    f.ESEGUEtasto(10);
    // Captured jobs pile up; clearing them makes jobs[0] the second print.
    jobs.clear();
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    p = jobs[0].pages[0];
    EXPECT_EQ(pos(p, QStringLiteral("Codice: C01,  Zona: 01,  Paga: RB,  Age.: 02, Listino: 2, P.iva: 01234567890")),
              QStringLiteral("100,2300"));
    // The detail line stands 200 below its name in size 8, and the next customer starts 500 below
    // the previous one: Alfa at 2100, Beta at 2600.
    EXPECT_EQ(at(p, QStringLiteral("Codice: C01,  Zona: 01,  Paga: RB,  Age.: 02, Listino: 2, P.iva: 01234567890"))->font().size, 8);
    EXPECT_EQ(pos(p, QStringLiteral("Alfa srl")), QStringLiteral("100,2100"));
    EXPECT_EQ(pos(p, QStringLiteral("Beta snc")), QStringLiteral("100,2600"));
    const print::Page& q = jobs[0].pages[1];
    EXPECT_EQ(pos(q, QStringLiteral("Stampa clienti     -Pagina 2")), QStringLiteral("6000,200"));
    // Twenty-six customers fit on the first page with their details, so index 26 opens the second
    // at the same Y 2100. By name the order is Alfa, Beta, then Cliente numero 10 onwards, which
    // makes it Cliente numero 34. Reading it from the window's list also ties the print to the
    // order on screen.
    const LineaLista ventisettesima = righeLista(*f.COrpo)[26];
    EXPECT_EQ(pos(q, ventisettesima.testo), QStringLiteral("100,2100"));
    EXPECT_TRUE(fuori(p, 2100, 16200, 2100, 20000).isEmpty());
    pdf(jobs[0].pages, QStringLiteral("anagrafiche"), {QStringLiteral("Stampa clienti")});

    // Filter summary: the payment alone stands under the title.
    TitoloAnagrafiche t;
    // Only the code in brackets goes into the summary: "Ricevuta bancaria --(RB)" gives RB, while
    // "Tutte" has no code to give. Entries without a filter stay in the result as empty strings,
    // so those after them keep their index.
    t.pagamento = QStringLiteral("Ricevuta bancaria --(RB)");
    t.zona = QStringLiteral("Tutte");
    t.senzaPartitaIva = true;
    EXPECT_EQ(riepilogoFiltri(t), (QStringList{QStringLiteral("Zona , Pagam. RB"), QString(), QString(),
                                               QStringLiteral("Senza P.iva")}));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
}

// A filter line longer than the title block (codes of five letters) prints whole at its place,
// in a smaller type, inside the heading box; a short one keeps its size.
TEST_F(Anagrafiche, AFilterLineLongerThanTheTitleBlockPrintsWhole) {
    // The print routine is called directly with a hand-made title, without window or rows, so the
    // heading is all that is under test.
    TitoloAnagrafiche t;
    t.cosa = QStringLiteral("CLI");
    t.zona = QStringLiteral("Emilia centrale --(EMCEN)");
    t.pagamento = QStringLiteral("Ricevuta bancaria a tre rate --(RIBA3)");
    t.agente = QStringLiteral("Bianchi Fontana --(AG001)");
    t.tipo = QStringLiteral("S");
    t.provincia = QStringLiteral("BO");
    // With "V" the pages are kept in the run for preview instead of being sent as a job, so they
    // are read from PAGINEanteprima and not from jobs.
    print::PrintRun run;
    run.reset();
    run.A_stavid = QStringLiteral("V");
    {
        // STAMPAclfopro is not given the run; this scope is what connects them. The block ends the
        // scope before the pages are read.
        print::RunScope scope{run};
        STAMPAclfopro({}, t, QStringList(22, QStringLiteral("Libreria Norvane srl")), QStringLiteral("V"), QString(), {});
    }
    // The list may be empty or its entry null, so both are checked before the page is
    // dereferenced.
    ASSERT_TRUE(run.PAGINEanteprima.size() >= 1 && run.PAGINEanteprima[0]);
    const print::Page& p = *run.PAGINEanteprima[0];
    const QString prima = QStringLiteral("Zona EMCEN, Pagam. RIBA3, Agente AG001");
    ASSERT_TRUE(has(p, prima));
    EXPECT_EQ(pos(p, prima), QStringLiteral("6000,450"));
    EXPECT_LT(at(p, prima)->font().size, 12);
    // From X 6000 the line may reach 11230 at most, which leaves 5230 for its width. The size is
    // free as long as it is below 12 and the text fits, so the check does not depend on one font's
    // exact measures.
    EXPECT_LE(6000 + print::textWidth(at(p, prima)->font(), prima), 11230);
    EXPECT_EQ(pos(p, QStringLiteral("Tipo S, Provincia BO")), QStringLiteral("6000,950"));
    // The reduction applies line by line: the short line on the same page stays at 12.
    EXPECT_EQ(at(p, QStringLiteral("Tipo S, Provincia BO"))->font().size, 12);
}

} // namespace
} // namespace velmo::reports
