// Money as the shop counts it, on the roads of the sales documents: what a payment page and the
// journal take is what the document shows as left to collect, a refund gives back at most what is
// owed back, and a deleted document's collections are no later document's. Every test ends with
// the archive check.
#include "accounting/registrazioni.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/annulla_operazione.h"
#include "posting/incassi.h"
#include "posting/verifica_archivio.h"
#include "posting/riga_magazzino.h"
#include "sales/documento_vendita.h"
#include "sales/numeri_vendita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/storno_vendita.h"
#include "support/archivio_documenti.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::testing {
namespace {

using vb::Currency;

class Denaro : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        ctx().UTENTEabilitatomodifiche = true;
        base = posting::verifica::riferimento(db());
    }
    // A new invoice of ROSSI with `copie` copies of LIB1 at 10,00, saved with its entry and given
    // number `numero`.
    sales::Documento fattura(const char* copie, const char* numero) {
        sales::Documento d = sales::Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"),
                                                            QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"),
                                                            QStringLiteral("vlm_01i"));
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{QStringLiteral("ROSSI"), QDate(2024, 3, 15)});
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        sales::RigaVendita r = riga(copie);
        sales::StatoRighe s;
        EXPECT_TRUE(sales::SCRIVEriga(db(), d, s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga, totali).scritta);
        sales::DatiPiede p;
        p.txtspetra = p.txtspeimp = p.txtspeese = p.txtconai = p.txtPsco = QStringLiteral("0");
        p.IVAforzata = QStringLiteral("Nessuna");
        bool ricalcola = true;
        EXPECT_TRUE(sales::SALVAdocumento(db(), d, p, ricalcola, true, conta).salvato);
        sales::NumeroDocumento n{QLatin1String(numero), QLatin1String(numero), QStringLiteral("20/03/24")};
        n.cliente = QStringLiteral("ROSSI");
        EXPECT_TRUE(sales::ASSEGNAnumerofattura(db(), d, n));
        return d;
    }
    static sales::RigaVendita riga(const char* copie) {
        sales::RigaVendita r;
        r.TXTCODART = QStringLiteral("LIB1");
        r.quantita = posting::cifraCampo(QLatin1String(copie));
        r.prezzo = posting::cifraCampo(QStringLiteral("10"));
        r.Txtiva = QStringLiteral("4");
        r.txtCODcli = QStringLiteral("ROSSI");
        return r;
    }
    // The invoice's row written again with `copie` copies.
    bool cambia(const sales::Documento& d, const char* copie) {
        sales::RigaVendita r = riga(copie);
        QString tasto;
        return sales::SALVAmodificariga(db(), d, 1, r, tasto, totali).scritta;
    }
    // A collection (or, in Avere, a refund) on the invoice's payment page.
    bool pagina(const sales::Documento& d, const char* importo, const char* numero, const char* sezione = "Dare") {
        sales::Pagamento p;
        p.TIPOpagamento = QStringLiteral("C");
        p.TXTpIMP = QLatin1String(importo);
        p.txtdatapag = QStringLiteral("20/03/2024");
        p.txtCODcli = QStringLiteral("ROSSI");
        p.numeroDocumento = QLatin1String(numero);
        p.SEZione = QLatin1String(sezione);
        return sales::REGISTRApagamento(db(), d, p).registrato;
    }
    static accounting::RigaLista linea(const char* tag, const QString& conto, const char* sezione, const char* importo) {
        accounting::RigaLista r;
        r.tag = QLatin1String(tag);
        r[accounting::COL_TIPOCONTO] = r.tag;
        r[accounting::COL_CONTO] = r[accounting::COL_CONTOCONF] = conto;
        r[accounting::COL_SEZIONE] = QLatin1String(sezione);
        r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = QLatin1String(importo);
        r[accounting::COL_DATAINS] = QStringLiteral("20/03/2024");
        r[accounting::COL_DATADOC] = QStringLiteral("  /  /    ");
        r[accounting::COL_DATAASS] = QStringLiteral("  /  /    ");
        r[accounting::COL_SALVATA] = QStringLiteral("SI");
        return r;
    }
    // A journal entry: ROSSI's line naming invoice `numero` (taken from its open item when
    // `operazione` is given), the cash's against it.
    qint64 giornale(const char* importo, const char* numero, qint64 operazione = 0, const char* sezioneCliente = "A") {
        accounting::RigaLista c = linea("Cliente", QStringLiteral("ROSSI"), sezioneCliente, importo);
        c[accounting::COL_DOCUMENTO] = QLatin1String(numero);
        if (operazione != 0)
            c.partita = accounting::PartitaRiga{QString::number(operazione), QStringLiteral("VF"), QLatin1String(numero)};
        accounting::Salvataggio s;
        s.righe = {c, linea("Sottoconto", ctx().CONTOcassa, QLatin1String(sezioneCliente) == QLatin1String("A") ? "D" : "A",
                            importo)};
        return accounting::SALVAregistrazione(db(), s);
    }
    bool elimina(const sales::Documento& d) {
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("VENDITE_F");
        o.tabella = QStringLiteral("vlm_01t");
        o.operazione = d.operazione;
        o.tipo = QStringLiteral("VF");
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare"), dialogs::vbYes);
        return posting::ELIMINAoperazione(db(), o, true);
    }
    // The open state of the customer's row of the document's entry: its open item.
    QString statoPartita(const sales::Documento& d) {
        return valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND "
                                     "TCLIFOR = 'C' AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IMPORTODOC <> 0 ORDER BY "
                                     "OPERAZIONE, NUMRIGA LIMIT 1"),
                      {d.operazione})
            .toString();
    }
    Currency testata(const sales::Documento& d, const char* campo) {
        return importo(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(campo)),
                       {d.operazione});
    }

    posting::verifica::Riferimento base;
    sales::ContabilitaDocumento conta;
    sales::TotaliVendita totali;
    int numeroRiga = 0;
};

// Invoice 1 of 100,00 collected 30,00 on its page and 40,00 in the journal (one line taken from
// its open item, one only naming it), then deleted: the journal's money stays the customer's, no
// document's. The note invoiced again as invoice 1 owes its whole 100,00, and the page and the
// journal take exactly that.
TEST_F(Denaro, ADeletedInvoicesCollectionsAreNoNewInvoiceOfItsNumbers) {
    const sales::Documento prima = fattura("10", "1");
    ASSERT_TRUE(pagina(prima, "30", "1"));
    giornale("25", "1", prima.operazione);
    giornale("15", "1");
    EXPECT_EQ(testata(prima, "DIFFERENZA"), eur("30"));
    ASSERT_TRUE(elimina(prima));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    const sales::Documento d = fattura("10", "1");
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("100"));
    const auto pesa = [&](posting::incassi::Incasso i) { return posting::incassi::rifiuto(db(), {i}); };
    posting::incassi::Incasso p = posting::incassi::dellaPagina(d.operazione, QStringLiteral("VF"), QStringLiteral("vlm_01t"),
                                                                QStringLiteral("1"), QStringLiteral("C"),
                                                                QStringLiteral("ROSSI"), QStringLiteral("A"), eur("100"));
    EXPECT_EQ(pesa(p), QString());
    p.importo = eur("100.01");
    EXPECT_EQ(pesa(p), QStringLiteral("Attenzione: l'importo 100,01 supera il residuo del documento 1 (100,00): il pagamento "
                                      "non è stato registrato."));
    posting::incassi::Incasso g;
    g.riga = 1;
    g.documento = QStringLiteral("1");
    g.parte = QStringLiteral("C");
    g.conto = QStringLiteral("ROSSI");
    g.sezione = QStringLiteral("A");
    g.importo = eur("100");
    EXPECT_EQ(pesa(g), QString());
    ASSERT_TRUE(pagina(d, "60", "1"));
    giornale("40", "1", d.operazione);
    EXPECT_TRUE(testata(d, "DIFFERENZA").isZero());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 collected 100,00 in the journal by its number only, its row taken back (its entry at
// nothing): it owes the 100,00 back and is open. Deleted, the 100,00 stays the customer's, no
// document's; a new invoice 1 of 100,00 owes its whole 100,00.
TEST_F(Denaro, ADeletedInvoiceOfNothingLeavesItsCollectionsToNoNewInvoice) {
    const sales::Documento prima = fattura("10", "1");
    const auto stato = [&](const sales::Documento& x) {
        return valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {x.operazione}).toString();
    };
    giornale("100", "1");
    EXPECT_EQ(stato(prima), QStringLiteral("C"));
    ASSERT_TRUE(sales::STORNArigacorpo(db(), prima, 1, totali).eseguito);
    EXPECT_EQ(testata(prima, "DIFFERENZA"), eur("-100"));
    // (its money stands only on lines naming its number: it owes it back, open)
    EXPECT_EQ(stato(prima), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    ASSERT_TRUE(elimina(prima));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    const sales::Documento d = fattura("10", "1");
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("100"));
    EXPECT_TRUE(testata(d, "PAGATO").isZero());
    EXPECT_EQ(posting::incassi::residuo(db(), d.operazione, QStringLiteral("VF")), eur("100"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 paid whole owes the customer nothing: a refund on its page or a line in
// Dare naming it in the journal is refused with the credit it names. Lowered to 80,00, it owes
// back 20,00: a cent more is refused on either road, 15,00 and 5,00 give it back and close it.
TEST_F(Denaro, ARefundGivesBackAtMostWhatIsOwedBack) {
    const sales::Documento d = fattura("10", "1");
    ASSERT_TRUE(pagina(d, "100", "1"));
    const QStringList pagata = movimenti(d.operazione);
    const auto rifiutata = [&](const std::function<void()>& scrivi, const char* testo) {
        dlg->expectMsgBox(QString::fromUtf8(testo), dialogs::vbOK);
        scrivi();
        dlg->expectAllAnswered();
    };
    rifiutata([&] { EXPECT_FALSE(pagina(d, "5", "1", "Avere")); },
              "Attenzione: l'importo 5,00 supera il credito del documento 1 (0,00): il pagamento non è stato registrato.");
    rifiutata([&] { EXPECT_THROW(giornale("5", "1", 0, "D"), posting::PostingRefused); },
              "Attenzione: l'importo della riga 1 (5,00) supera il credito del documento 1 (0,00): la registrazione non è "
              "stata salvata.");
    EXPECT_EQ(movimenti(d.operazione), pagata);
    ASSERT_TRUE(cambia(d, "8"));
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("-20"));
    rifiutata([&] { EXPECT_FALSE(pagina(d, "20,01", "1", "Avere")); },
              "Attenzione: l'importo 20,01 supera il credito del documento 1 (20,00): il pagamento non è stato registrato.");
    rifiutata([&] { EXPECT_THROW(giornale("20,01", "1", 0, "D"), posting::PostingRefused); },
              "Attenzione: l'importo della riga 1 (20,01) supera il credito del documento 1 (20,00): la registrazione non è "
              "stata salvata.");
    ASSERT_TRUE(pagina(d, "15", "1", "Avere"));
    giornale("5", "1", 0, "D");
    EXPECT_TRUE(testata(d, "DIFFERENZA").isZero());
    rifiutata([&] { EXPECT_FALSE(pagina(d, "0,01", "1", "Avere")); },
              "Attenzione: l'importo 0,01 supera il credito del documento 1 (0,00): il pagamento non è stato registrato.");
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 collected whole in the journal, its only row taken back: its entry stands
// at nothing, and it owes the customer the 100,00. The journal weighs every line naming it
// against that: a collection refused, the 100,00 changed to 80,00 refused (nothing would be
// left to settle), a refund of a cent more than the credit refused, the credit refunded.
TEST_F(Denaro, AnInvoiceWhoseRowsAreAllTakenBackOwesBackWhatItWasPaid) {
    const sales::Documento d = fattura("10", "1");
    const qint64 incasso = giornale("100", "1", d.operazione);
    ASSERT_TRUE(sales::STORNArigacorpo(db(), d, 1, totali).eseguito);
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("-100"));
    EXPECT_EQ(testata(d, "PAGATO"), eur("100"));
    ASSERT_TRUE(archivioCoerente(db(), &base));
    const QStringList prima = movimenti(d.operazione);
    const auto rifiutata = [&](const std::function<void()>& scrivi, const char* testo) {
        dlg->expectMsgBox(QString::fromUtf8(testo), dialogs::vbOK);
        scrivi();
        dlg->expectAllAnswered();
    };
    rifiutata([&] { EXPECT_THROW(giornale("5", "1"), posting::PostingRefused); },
              "Attenzione: l'importo della riga 1 (5,00) supera il residuo del documento 1 (-100,00): la registrazione non "
              "è stata salvata.");
    std::optional<accounting::MovimentoMemorizzato> e = accounting::LEGGEmovimento(db(), incasso);
    ASSERT_TRUE(e && e->righe.size() == 2);
    for (accounting::RigaLista& r : e->righe)
        r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = QStringLiteral("80");
    accounting::Salvataggio s;
    s.nuovo = false;
    s.operazione = incasso;
    s.righe = e->righe;
    rifiutata([&] { EXPECT_THROW(accounting::SALVAregistrazione(db(), s), posting::PostingRefused); },
              "Attenzione: l'importo della riga 1 (80,00) supera il residuo del documento 1 (0,00): la registrazione non "
              "è stata salvata.");
    rifiutata([&] { EXPECT_THROW(giornale("100,01", "1", 0, "D"), posting::PostingRefused); },
              "Attenzione: l'importo della riga 1 (100,01) supera il credito del documento 1 (100,00): la registrazione "
              "non è stata salvata.");
    EXPECT_EQ(movimenti(d.operazione), prima);
    giornale("100", "1", 0, "D");
    EXPECT_TRUE(testata(d, "DIFFERENZA").isZero());
    EXPECT_TRUE(testata(d, "PAGATO").isZero());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 collected 50,00 on its page and 50,00 in the journal from its open item,
// its row taken back: it owes the customer 100,00. The journal's collection deleted, it owes back
// 50,00 and stays open.
TEST_F(Denaro, AnInvoiceOwingBackStaysOpenWhenAJournalCollectionGoes) {
    const sales::Documento d = fattura("10", "1");
    ASSERT_TRUE(pagina(d, "50", "1"));
    const qint64 incasso = giornale("50", "1", d.operazione);
    ASSERT_TRUE(sales::STORNArigacorpo(db(), d, 1, totali).eseguito);
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("-100"));
    ASSERT_TRUE(archivioCoerente(db(), &base));
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("COGE");
    o.operazione = incasso;
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il movimento contabile?"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione"), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("-50"));
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString(),
              QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 with a Ri.Ba term recorded on its page is closed with nothing paid; the
// bank's 40,00 collected in the journal from its open item leaves it closed, while its open item
// (the customer's row of its entry) is open for the 60,00 the bank has still to bring, also once
// the window has worked out its balance again; the rest closes both.
TEST_F(Denaro, AnInvoiceClosedByItsRiBaStaysClosedAsTheJournalCollectsIt) {
    const sales::Documento d = fattura("10", "1");
    sales::Pagamento p;
    p.TIPOpagamento = QStringLiteral("R");
    p.LISTApaga = QStringLiteral("RI.BA. --(RB)");
    p.txtCODcli = QStringLiteral("ROSSI");
    p.numeroDocumento = QStringLiteral("1");
    ASSERT_TRUE(sales::REGISTRApagamento(db(), d, p).riba);
    const auto stato = [&] {
        return valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString();
    };
    EXPECT_EQ(stato(), QStringLiteral("C"));
    ASSERT_TRUE(archivioCoerente(db(), &base));
    giornale("40", "1", d.operazione);
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("60"));
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_EQ(statoPartita(d), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    sales::DatiSaldo x;
    x.txtCODcli = QStringLiteral("ROSSI");
    x.txtNfat = QStringLiteral("1");
    sales::AGGIORNAsaldo(db(), d, x);
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_EQ(statoPartita(d), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    giornale("60", "1", d.operazione);
    EXPECT_TRUE(testata(d, "DIFFERENZA").isZero());
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_EQ(statoPartita(d), QStringLiteral("C"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 collected 40,00 in the journal from its open item, then given a Ri.Ba term
// for the rest: it is closed, its open item still open for the 60,00 the bank will bring.
TEST_F(Denaro, ARiBaAfterAJournalCollectionLeavesTheOpenItemToItsCollections) {
    const sales::Documento d = fattura("10", "1");
    giornale("40", "1", d.operazione);
    sales::Pagamento p;
    p.TIPOpagamento = QStringLiteral("R");
    p.LISTApaga = QStringLiteral("RI.BA. --(RB)");
    p.txtCODcli = QStringLiteral("ROSSI");
    p.numeroDocumento = QStringLiteral("1");
    ASSERT_TRUE(sales::REGISTRApagamento(db(), d, p).riba);
    EXPECT_EQ(valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString(),
              QStringLiteral("C"));
    EXPECT_EQ(statoPartita(d), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Invoice 1 of 100,00 collected 40,00 in the journal by its number only, then numbered 2: the
// collection follows it (it names 2), so the invoice still owes 60,00, and its page and the
// journal take exactly that.
TEST_F(Denaro, AnInvoiceNumberedAgainKeepsTheJournalsCollectionsOfItsNumber) {
    const sales::Documento d = fattura("10", "1");
    giornale("40", "1");
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("60"));
    sales::NumeroDocumento n{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("20/03/24")};
    n.cliente = QStringLiteral("ROSSI");
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente cambiare il numero di fattura"), dialogs::vbYes);
    ASSERT_TRUE(sales::ASSEGNAnumerofattura(db(), d, n));
    dlg->expectAllAnswered();
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("60"));
    EXPECT_EQ(testata(d, "PAGATO"), eur("40"));
    EXPECT_EQ(posting::incassi::residuo(db(), d.operazione, QStringLiteral("VF")), eur("60"));
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE TCLIFOR = 'C' AND IFNULL(OPERMOMA, 0) = 0 AND "
                                    "DOCUMENTO = '2'"))
                  .toInt(),
              1);
    dlg->expectMsgBox(QStringLiteral("supera il residuo del documento 2 (60,00)"), dialogs::vbOK);
    EXPECT_THROW(giornale("60,01", "2"), posting::PostingRefused);
    dlg->expectAllAnswered();
    giornale("60", "2");
    EXPECT_TRUE(testata(d, "DIFFERENZA").isZero());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// What a document paid is what its collections paid, held by the archive check with its figures:
// invoice 1 of 1000,00 collected 300,00 on its page and 400,00 in the journal paid 700,00, and a
// copy of its header saying 699, 800 or nothing is named; so is the copy of a page's collection
// that names no number (its open item would not count it) and a collection of nothing.
TEST_F(Denaro, TheCheckNamesWhatADocumentPaidAndOwesFromItsCollections) {
    const sales::Documento d = fattura("100", "1");
    ASSERT_TRUE(pagina(d, "300", "1"));
    giornale("400", "1", d.operazione);
    EXPECT_EQ(testata(d, "PAGATO"), eur("700"));
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("300"));
    ASSERT_TRUE(archivioCoerente(db(), &base));
    const QString chiave = QStringLiteral("operazione %1 VF").arg(d.operazione);
    const auto trovate = [&](const QString& voce) {
        QStringList out;
        for (const posting::verifica::Violazione& v : posting::verifica::verificaArchivio(db(), base))
            if (v.voce == voce)
                out << v.chiave + QLatin1Char(' ') + posting::verifica::elenco({v}).section(QLatin1String(": "), -1);
        return out;
    };
    for (const char* pagato : {"699", "800", "0"}) {
        SCOPED_TRACE(pagato);
        db().execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = ? WHERE OPERAZIONE = ?"), {eur(pagato).toVariant(), d.operazione});
        EXPECT_EQ(trovate(QStringLiteral("PAGATO (incassi del documento)")),
                  QStringList{chiave + QStringLiteral(" righe 700, archivio ") + QLatin1String(pagato)});
    }
    db().execute(QStringLiteral("UPDATE vlm_01t SET PAGATO = 700 WHERE OPERAZIONE = ?"), {d.operazione});
    ASSERT_TRUE(archivioCoerente(db(), &base));

    // The page's collection under no number: the card counts it, the open item does not.
    db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = '' WHERE OPERMOMA = ? AND IFNULL(DAMAGAZZ, 0) = 0"), {d.operazione});
    EXPECT_EQ(trovate(QStringLiteral("residuo della partita (quanto il documento deve)")),
              QStringList{QStringLiteral("partita 1 di ROSSI VF righe 300, archivio 600")});
    db().execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = '1' WHERE OPERMOMA = ?"), {d.operazione});
    ASSERT_TRUE(archivioCoerente(db(), &base));

    // A collection of nothing, as a page without its cap would have written it.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, TIPORIGA, DOCUMENTO) VALUES (990, 1, ?1, 'VF', 'C', 'ROSSI', 'A', 0, 'P', '1'), "
                                "(990, 2, ?1, 'VF', 'O', ?2, 'D', 0, 'P', '1')"),
                 {d.operazione, ctx().CONTOcassa});
    EXPECT_EQ(trovate(QStringLiteral("incasso di nulla (C ROSSI)")).size(), 1);
    EXPECT_EQ(trovate(QStringLiteral("incasso di nulla (O %1)").arg(ctx().CONTOcassa)).size(), 1);
}

// A document is closed exactly when it owes nothing: invoice 1 paid whole is closed; a row added
// afterwards opens it again (20,00 to collect); lowered below what was paid it is open too, owing
// the customer; given back what it owes, closed. A copy of its header closed while it owes, or open
// once it owes nothing, is named by the check.
TEST_F(Denaro, ADocumentIsClosedExactlyWhenItOwesNothing) {
    const sales::Documento d = fattura("10", "1");
    const auto stato = [&] {
        return valore(QStringLiteral("SELECT TESTPARTITA FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toString();
    };
    EXPECT_EQ(stato(), QStringLiteral("A"));
    ASSERT_TRUE(pagina(d, "100", "1"));
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    ASSERT_TRUE(cambia(d, "12"));
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("20"));
    EXPECT_EQ(stato(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    ASSERT_TRUE(cambia(d, "8"));
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("-20"));
    EXPECT_EQ(stato(), QStringLiteral("A"));
    ASSERT_TRUE(pagina(d, "20", "1", "Avere"));
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    const auto trovate = [&] {
        QStringList out;
        for (const posting::verifica::Violazione& v : posting::verifica::verificaArchivio(db(), base))
            if (v.voce.startsWith(QLatin1String("TESTPARTITA")))
                out << v.testo();
        return out;
    };
    const QString chiave = QStringLiteral("vlm_01t operazione %1 VF - ").arg(d.operazione);
    db().execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = 'A' WHERE OPERAZIONE = ?"), {d.operazione});
    EXPECT_EQ(trovate(), QStringList{chiave + QStringLiteral("TESTPARTITA (C quando non resta nulla: resta 0,00): righe 1, "
                                                             "archivio 0")});
    ASSERT_TRUE(cambia(d, "9"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET TESTPARTITA = 'C' WHERE OPERAZIONE = ?"), {d.operazione});
    EXPECT_EQ(trovate(), QStringList{chiave + QStringLiteral("TESTPARTITA (C quando non resta nulla: resta 10,00): righe 0, "
                                                             "archivio 1")});
}

// A collection of nothing is none: the invoice's page refuses the "0" it shows and a "0" typed,
// whatever its term (a new shop has none), and so does a credit note's; the journal refuses an
// entry of nothing. Nothing is written.
TEST_F(Denaro, NoPageWritesACollectionOfNothing) {
    const sales::Documento d = fattura("10", "1");
    const QStringList prima = movimenti(d.operazione);
    for (const char* termine : {"", "C", "B", "A"})
        for (const char* importo : {"0", "0,00"}) {
            SCOPED_TRACE(std::string(termine) + " " + importo);
            sales::Pagamento p;
            p.TIPOpagamento = QLatin1String(termine);
            p.TXTpIMP = QLatin1String(importo);
            p.txtdatapag = QStringLiteral("20/03/2024");
            p.txtCODcli = QStringLiteral("ROSSI");
            p.numeroDocumento = QStringLiteral("1");
            dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
            EXPECT_FALSE(sales::REGISTRApagamento(db(), d, p).registrato);
            dlg->expectAllAnswered();
        }
    EXPECT_EQ(movimenti(d.operazione), prima);
    accounting::Salvataggio s;
    s.righe = {linea("Cliente", QStringLiteral("ROSSI"), "A", "0"), linea("Sottoconto", ctx().CONTOcassa, "D", "0")};
    s.righe[0][accounting::COL_DOCUMENTO] = QStringLiteral("1");
    dlg->expectMsgBox(QStringLiteral("Attenzione: La registrazione non quadra"), dialogs::vbOK);
    EXPECT_THROW(accounting::SALVAregistrazione(db(), s), posting::PostingRefused);
    EXPECT_TRUE(testata(d, "PAGATO").isZero());
    EXPECT_EQ(testata(d, "DIFFERENZA"), eur("100"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::testing
