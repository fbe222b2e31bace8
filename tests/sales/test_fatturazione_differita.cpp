// Deferred invoicing without its window: delivery notes written as the sales window writes
// them, then selected, invoiced, posted and checked against the archive.
#include "company/verifiche_varie.h"
#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "posting/verifica_archivio.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/riallineamento_vendite.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/storno_vendita.h"
#include "support/archivio_documenti.h"
#include "support/verifica_prova.h"
#include "yearend/riporto_documenti.h"
#include "posting/riga_magazzino.h"

#include <gtest/gtest.h>

#include <set>

namespace velmo::testing {
namespace {

using sales::NotaDifferita;
using vb::Currency;

QString S(const char* s) { return QString::fromUtf8(s); }

class Differita : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        ctx().DATAlavoro = QDate(2024, 3, 31);
        ctx().DEPOSITOprincipale = S("DP");
        ctx().UTENTEabilitatomodifiche = true;
        db().execute(S("UPDATE vlm_ditt SET PAGASTANDARD = 'RB'"));
    }

    struct Riga {
        const char* codice;
        int qua;
        const char* prezzo;
    };
    // A delivery note as the sales window makes it: header, rows with their stock, its number
    // and the mark that it is to be invoiced. Returns its operation number.
    // 5,00 of ROSSI's note `nota` taken at delivery, on the cash account, and its customer line.
    void incassoAllaConsegna(qint64 nota) {
        db().execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                       "TIPORIGA, DAVISUALIZZARE, DATAINS) VALUES (130, 1, ?, 'VF', 'O', '0101', 'D', 5, 'P', 'S', '2024-03-05'), "
                       "(130, 2, ?, 'VF', 'C', 'ROSSI', 'A', 5, 'R', 'S', '2024-03-05')"),
                     {nota, nota});
        db().execute(S("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 5, SALDO = SALDO - 5 WHERE CODICE = 'ROSSI'"));
        db().execute(S("UPDATE vlm_con SET SALDODARE = SALDODARE + 5, SALDO = SALDO + 5 WHERE CODICE = '0101'"));
        // What the note paid and has left to collect, as its page leaves them.
        db().execute(S("UPDATE vlm_01tb SET PAGATO = PAGATO + 5, DIFFERENZA = DIFFERENZA - 5 WHERE OPERAZIONE = ?"), {nota});
    }
    qint64 nota(const QString& cliente, int numero, const QDate& data, const std::vector<Riga>& righe,
                const QString& paga = S("CO")) {
        sales::Documento d = sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {});
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{cliente, data});
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        int numeroRiga = 0;
        sales::TotaliVendita totali;
        for (const Riga& r : righe) {
            sales::RigaVendita v = rigaDi(r, cliente);
            sales::StatoRighe s;
            sales::SCRIVEriga(db(), d, s, v, S("F9"), S("VE"), {}, numeroRiga, totali);
        }
        // Its number, as the numbering gives it.
        db().execute(S("UPDATE vlm_01tb SET BOLLA = ?, DATABOLLA = ?, SEZIONALEBOLLA = '1', TESTFATT = 'S', CODPAGA = ? "
                       "WHERE OPERAZIONE = ?"),
                     {QString::number(numero), data, paga, d.operazione});
        return d.operazione;
    }

    // A row's entry as typed: the article, its quantity and price, its VAT code.
    sales::RigaVendita rigaDi(const Riga& r, const QString& cliente) {
        sales::RigaVendita v;
        v.TXTCODART = QLatin1String(r.codice);
        v.quantita = posting::cifraCampo(QString::number(r.qua));
        v.prezzo = posting::cifraCampo(QLatin1String(r.prezzo));
        v.sconto1 = v.sconto2 = v.sconto3 = v.sconto4 = vb::Currency();
        v.Txtiva = valore(S("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(r.codice)}).toString();
        v.txtCODcli = cliente;
        return v;
    }

    sales::ParametriFattura parametri(qint64 numero = 11) {
        sales::ParametriFattura p;
        p.sezione = 1;
        p.numero = numero;
        p.data = QDate(2024, 3, 31);
        return p;
    }
    sales::EsitoDifferita esegui(const sales::FiltroDifferita& f = {}, qint64 numero = 11) {
        return sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), f), parametri(numero));
    }
    QStringList righeFattura(qint64 op) {
        QStringList out;
        db::Recordset r = db().openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"),
                                             {op});
        for (; !r.EOF_(); r.MoveNext())
            out << r[S("NUMRIG")].str() + S(" ") + r[S("CODICE")].str() + S("|") + r[S("DESCRIZ")].str() + S("|") +
                       vb::Format(r[S("QUA")].cur(), QString()) + S("|") + r[S("OPEFATDIF")].str();
        return out;
    }
    // The invoice deleted as its window does, its question answered Yes.
    bool eliminaFattura(qint64 op) {
        posting::OperazioneDaEliminare o;
        o.programma = S("VENDITE_F");
        o.operazione = op;
        o.tipo = S("VF");
        dlg->expectMsgBox(S("Sicuri di eliminare"), dialogs::vbYes);
        return posting::ELIMINAoperazione(db(), o, true);
    }
    qint64 fatturaDi(qint64 ddt) { return valore(S("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"), {ddt}).toLongLong(); }
};

TEST_F(Differita, EachCustomersNotesBecomeOnePostedInvoiceAndTheCounterFollows) {
    const auto base = posting::verifica::riferimento(db());
    const Currency saldoRossi = importo(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'"));
    const qint64 a1 = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}, {"CAN1", 3, "2,5"}});
    const qint64 b1 = nota(S("BIANCHI"), 7, QDate(2024, 3, 6), {{"LIB1", 1, "10"}});
    const qint64 a2 = nota(S("ROSSI"), 8, QDate(2024, 3, 7), {{"CAN1", 4, "2,5"}});
    const Currency giacenza = importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"));

    const std::vector<NotaDifferita> note = sales::SELEZIONAddt(db(), {});
    ASSERT_EQ(note.size(), 3u);
    EXPECT_EQ(note[0].clifor, S("BIANCHI"));
    const sales::EsitoDifferita r = sales::EMETTEfatture(db(), note, parametri());
    EXPECT_EQ(r.fatture, 2);
    EXPECT_EQ(r.ultimoNumero, 12);
    EXPECT_FALSE(r.interrotta);

    const qint64 fb = fatturaDi(b1), fr = fatturaDi(a1);
    EXPECT_EQ(fatturaDi(a2), fr);
    EXPECT_NE(fb, fr);
    EXPECT_EQ(valore(S("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {fb}).toString(), S("11"));
    EXPECT_EQ(valore(S("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {fr}).toString(), S("12"));
    EXPECT_EQ(valore(S("SELECT SEZIONALE || '|' || DATAFAT || '|' || CODPAGA || '|' || CLIFOR FROM vlm_01t "
                       "WHERE OPERAZIONE = ?"),
                     {fr})
                  .toString(),
              S("1|2024-03-31|CO|ROSSI"));
    // Reference rows, the notes' rows behind them, numbered on through the notes.
    EXPECT_EQ(righeFattura(fr), QStringList({S("1 |Riferimento DDT 6 del 05/03/2024|1|0"),
                                             S("2 LIB1||2|") + QString::number(fr),
                                             S("3 CAN1||3|") + QString::number(fr),
                                             S("4 |Riferimento DDT 8 del 07/03/2024|1|0"),
                                             S("5 CAN1||4|") + QString::number(fr)}));
    for (qint64 n : {a1, b1, a2})
        EXPECT_EQ(valore(S("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ?"), {n}).toString(), S("N"));
    // 2 x 10 + 7 x 2,50 with VAT in the prices: the customer owes 37,50 more, posted once.
    EXPECT_EQ(importo(S("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {fr}), eur("37.50"));
    EXPECT_EQ(importo(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'")), saldoRossi + eur("37.50"));
    EXPECT_EQ(importo(S("SELECT TOTIMP1 + TOTIVA1 + TOTIMP2 + TOTIVA2 FROM vlm_01i WHERE OPERMAGA = ?"), {fr}),
              eur("37.50"));
    // The goods left the store once, with the notes.
    EXPECT_EQ(importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), giacenza);
    EXPECT_EQ(valore(S("SELECT ft1 FROM vlm_ditt")).toInt(), 12);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // A second run finds nothing; deleting an invoice gives its notes back to the next run.
    EXPECT_TRUE(sales::SELEZIONAddt(db(), {}).empty());
    ASSERT_TRUE(eliminaFattura(fr));
    EXPECT_EQ(sales::SELEZIONAddt(db(), {}).size(), 2u);
    EXPECT_EQ(importo(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'")), saldoRossi);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The invoice charges the goods its notes delivered: a note it took cannot be deleted (its stock
// would come back while the customer still pays for it) until the invoice is deleted.
TEST_F(Differita, ANoteAnInvoiceTookIsDeletedOnlyOnceTheInvoiceIsGone) {
    const auto base = posting::verifica::riferimento(db());
    const Currency giacenza = importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"));
    const qint64 n = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}});
    ASSERT_EQ(esegui().fatture, 1);
    const qint64 f = fatturaDi(n);
    ASSERT_NE(f, 0);

    posting::OperazioneDaEliminare ddt;
    ddt.programma = S("VENDITE_B");
    ddt.tabella = S("vlm_01tb");
    ddt.operazione = n;
    ddt.tipo = S("VF");
    dlg->expectMsgBox(S("Attenzione: Impossibile eliminare ddt già fatturato (operazione di magazzino ") +
                          QString::number(f) + S(")."),
                      dialogs::vbOK);
    EXPECT_FALSE(posting::ELIMINAoperazione(db(), ddt, true));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ?"), {n}).toInt(), 1);
    EXPECT_EQ(importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), giacenza - eur("2"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    ASSERT_TRUE(eliminaFattura(f));
    dlg->expectMsgBox(S("Sicuri di eliminare"), dialogs::vbYes);
    dlg->expectMsgBox(S("Confermi"), dialogs::vbYes);
    EXPECT_TRUE(posting::ELIMINAoperazione(db(), ddt, true));
    EXPECT_EQ(importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), giacenza);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A note's totals are what is left of it to invoice: its rows until the deferred invoicing, nothing
// once invoiced; the marks "Verifica test operazioni fatturate" sets on an invoiced note's rows
// leave them so, whether the note is recalculated (as its window's let-go does) or put right by
// its routine; and they bill nothing twice.
TEST_F(Differita, AnInvoicedNoteHasNothingLeftToInvoiceOnceItsRowsCarryTheInvoicedMarks) {
    const auto base = posting::verifica::riferimento(db());
    const qint64 n = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}, {"CAN1", 3, "2,5"}});
    auto totali = [&] {
        return std::pair{importo(S("SELECT ARTICV FROM vlm_01tb WHERE OPERAZIONE = ?"), {n}),
                         importo(S("SELECT TOTALEL FROM vlm_01tb WHERE OPERAZIONE = ?"), {n})};
    };
    // 2 + 3 pieces, 2 x 10 + 3 x 2,50.
    ASSERT_EQ(totali(), (std::pair{eur("5"), eur("27.50")}));
    ASSERT_EQ(esegui().fatture, 1);
    const std::pair attesi{Currency(), Currency()};
    EXPECT_EQ(totali(), attesi);
    const qint64 f = fatturaDi(n);
    dlg->expectMsgBox(S("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ? AND TEST_ACQU = 'S' AND OPE_ACQU = ? "
                       "AND OPEFATDIF = ?"),
                     {n, f, f})
                  .toInt(),
              2);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    sales::Documento d = sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {});
    d.operazione = n;
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), d));
    EXPECT_EQ(totali(), attesi);
    {
        db::Transaction t(db());
        sales::RIALLINEAddt(db(), {S("vlm_01tb"), n, S("VF")});
        t.commit();
    }
    EXPECT_EQ(totali(), attesi);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A deferred invoice's copy of a note's row is changed only by giving it back: its change is
// refused naming the note, F3 gives the row back to the note (which waits to be invoiced for it,
// its other row still the invoice's), and deleting the invoice then frees the whole note, once.
TEST_F(Differita, ACopyGivenBackWaitsOnItsNoteAndTheInvoicesDeletionFreesTheRest) {
    const auto base = posting::verifica::riferimento(db());
    const Currency giacenza = importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"));
    const qint64 n = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}, {"CAN1", 3, "2,5"}});
    ASSERT_EQ(esegui().fatture, 1);
    const qint64 f = fatturaDi(n);
    sales::Documento d = sales::Documento::perProgramma(S("VENDITE_F"), S("VF"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
    d.operazione = f;
    const int copia = valore(S("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = 'LIB1'"), {f}).toInt();
    sales::RigaVendita v = rigaDi({"LIB1", 5, "10"}, S("ROSSI"));
    QString tasto;
    sales::TotaliVendita t;
    dlg->expectMsgBox(S("Attenzione: Impossibile modificare una riga acquisita (operazione di magazzino %1): "
                        "stornarla e acquisirla di nuovo.")
                          .arg(n),
                      dialogs::vbOK);
    EXPECT_FALSE(sales::SALVAmodificariga(db(), d, copia, v, tasto, t).scritta);
    dlg->expectAllAnswered();
    ASSERT_TRUE(sales::STORNArigacorpo(db(), d, copia, t).eseguito);
    EXPECT_EQ(valore(S("SELECT TESTFATT || '|' || OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"), {n}).toString(), S("S|0"));
    const std::vector<NotaDifferita> ancora = sales::SELEZIONAddt(db(), {});
    ASSERT_EQ(ancora.size(), 1u);
    EXPECT_EQ(importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), giacenza - eur("2"));

    ASSERT_TRUE(eliminaFattura(f));
    EXPECT_EQ(valore(S("SELECT TESTFATT || '|' || OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"), {n}).toString(), S("S|0"));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ? AND TEST_ACQU = 'N' AND OPE_ACQU = 0 AND "
                       "OPEFATDIF = 0"),
                     {n})
                  .toInt(),
              2);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_acquisiti")).toInt(), 0);
    EXPECT_EQ(importo(S("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'")), giacenza - eur("2"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Notes of one customer going to different destinations: one invoice per destination, each
// stating its own; notes to the same destination still share an invoice. The free destination
// counts by its text.
TEST_F(Differita, OneInvoicePerDestination) {
    const auto base = posting::verifica::riferimento(db());
    const qint64 a = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 1, "10"}});
    const qint64 b = nota(S("ROSSI"), 7, QDate(2024, 3, 6), {{"LIB1", 2, "10"}});
    const qint64 c = nota(S("ROSSI"), 8, QDate(2024, 3, 7), {{"CAN1", 1, "2,5"}});
    const qint64 d = nota(S("ROSSI"), 9, QDate(2024, 3, 8), {{"CAN1", 2, "2,5"}});
    const qint64 e = nota(S("ROSSI"), 10, QDate(2024, 3, 9), {{"CAN1", 3, "2,5"}});
    db().execute(S("UPDATE vlm_01tb SET CODDEST = 'D1' WHERE OPERAZIONE IN (?, ?)"), {a, c});
    db().execute(S("UPDATE vlm_01tb SET CODDEST = 'D2' WHERE OPERAZIONE = ?"), {b});
    db().execute(S("UPDATE vlm_01tb SET CODDEST = 'DDD', DESTLIBERA = 'Via Po 1' WHERE OPERAZIONE = ?"), {d});
    db().execute(S("UPDATE vlm_01tb SET CODDEST = 'DDD', DESTLIBERA = 'Via Roma 9' WHERE OPERAZIONE = ?"), {e});
    const sales::EsitoDifferita r = esegui();
    EXPECT_EQ(r.fatture, 4);
    EXPECT_FALSE(r.interrotta);
    EXPECT_EQ(fatturaDi(a), fatturaDi(c));
    std::set<qint64> fatture;
    for (qint64 n : {a, b, c, d, e})
        fatture.insert(fatturaDi(n));
    EXPECT_EQ(fatture.size(), 4u);
    auto destinazione = [this](qint64 ddt) {
        return valore(S("SELECT CODDEST || '|' || IFNULL(DESTLIBERA, '') FROM vlm_01t WHERE OPERAZIONE = ?"),
                      {fatturaDi(ddt)})
            .toString();
    };
    EXPECT_EQ(destinazione(a), S("D1|"));
    EXPECT_EQ(destinazione(b), S("D2|"));
    EXPECT_EQ(destinazione(d), S("DDD|Via Po 1"));
    EXPECT_EQ(destinazione(e), S("DDD|Via Roma 9"));
    // Each invoice carries its own notes' goods: 1 x 10 + 1 x 2,50 for the head office.
    EXPECT_EQ(importo(S("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {fatturaDi(a)}), eur("12.50"));
    EXPECT_EQ(importo(S("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {fatturaDi(b)}), eur("20.00"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Differita, SelectionAndGroupingFollowCustomerPaymentVatDatesAndNumbers) {
    nota(S("ROSSI"), 5, QDate(2024, 3, 1), {{"LIB1", 1, "10"}}, S("co"));
    nota(S("ROSSI"), 10, QDate(2024, 3, 2), {{"LIB1", 1, "10"}}, S("CO"));
    nota(S("ROSSI"), 50, QDate(2024, 3, 3), {{"LIB1", 1, "10"}}, S("RB"));
    nota(S("ROSSI"), 3, QDate(2024, 3, 4), {{"LIB1", 1, "10"}}, S("CO"));
    db().execute(S("UPDATE vlm_01tb SET CODIVA = 'ES' WHERE BOLLA = '3'"));
    nota(S("BIANCHI"), 7, QDate(2024, 3, 4), {{"LIB1", 1, "10"}}, QString());
    db().execute(S("UPDATE vlm_01tb SET CODPAGA = NULL WHERE BOLLA = '7'"));
    nota(S("BIANCHI"), 8, QDate(2024, 3, 5), {{"LIB1", 1, "10"}}, QString());

    auto bolle = [&](const sales::FiltroDifferita& f) {
        QStringList out;
        for (const auto& g : sales::raggruppaNote(sales::SELEZIONAddt(db(), f))) {
            QStringList b;
            for (const NotaDifferita& n : g) b << n.bolla;
            out << b.join(u'+');
        }
        return out.join(S(" / "));
    };
    struct Caso {
        const char* nome;
        sales::FiltroDifferita f;
        const char* atteso; // the invoices, each with its notes
    } casi[] = {
        {"all: payment case ignored, Null and empty payment alike, another VAT code apart", {}, "7+8 / 5+10 / 3 / 50"},
        {"one customer", {S("BIANCHI")}, "7+8"},
        {"a customer no note has", {S("VERDI")}, ""},
        {"numbers from 5 on, as numbers", {{}, {}, {}, S("5"), {}}, "7+8 / 5+10 / 50"},
        {"numbers 1 to 9", {{}, {}, {}, S("1"), S("9")}, "7+8 / 5 / 3"},
        {"a period", {{}, QDate(2024, 3, 2), QDate(2024, 3, 4)}, "7 / 10 / 3 / 50"},
    };
    for (const Caso& c : casi) EXPECT_EQ(bolle(c.f), QLatin1String(c.atteso)) << c.nome;

    // Delivery notes already invoiced, not to be invoiced, or without a number stay out.
    db().execute(S("UPDATE vlm_01tb SET FAT = '4' WHERE BOLLA = '50'"));
    db().execute(S("UPDATE vlm_01tb SET TESTFATT = 'N' WHERE BOLLA = '3'"));
    db().execute(S("UPDATE vlm_01tb SET BOLLA = '0' WHERE BOLLA = '8'"));
    EXPECT_EQ(bolle({}), S("7 / 5+10"));
}

TEST_F(Differita, OpenNotesAreLeftOutAndUsedNumbersStopTheRun) {
    const auto base = posting::verifica::riferimento(db());
    const qint64 a = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}});
    const qint64 b = nota(S("ROSSI"), 7, QDate(2024, 3, 6), {{"LIB1", 1, "10"}});
    const qint64 c = nota(S("BIANCHI"), 8, QDate(2024, 3, 6), {{"LIB1", 1, "10"}});
    db().execute(S("UPDATE vlm_01tb SET STATUS = 1, STATUS_UTENTE = 'LUCIA' WHERE OPERAZIONE = ?"), {b});
    db().execute(S("UPDATE vlm_ditt SET ft1 = 20"));

    sales::EsitoDifferita r = esegui();
    EXPECT_EQ(r.fatture, 2);
    ASSERT_EQ(r.aperte.size(), 1u);
    EXPECT_EQ(r.aperte[0].operazione, b);
    EXPECT_EQ(sales::messaggioAperte(r.aperte),
              S("Attenzione: i seguenti DDT sono aperti in un'altra postazione e non sono stati fatturati:\n"
                "DDT n. 7 del 06/03/2024 cliente ROSSI (aperto da LUCIA)"));
    EXPECT_NE(fatturaDi(a), 0);
    EXPECT_NE(fatturaDi(c), 0);
    EXPECT_EQ(fatturaDi(b), 0);
    // The counter is never pulled back by lower numbers.
    EXPECT_EQ(valore(S("SELECT ft1 FROM vlm_ditt")).toInt(), 20);

    // Once free, the note is invoiced; a number already given stops the run with nothing written.
    db().execute(S("UPDATE vlm_01tb SET STATUS = 0 WHERE OPERAZIONE = ?"), {b});
    const QStringList prima = movimenti(fatturaDi(a));
    dlg->expectMsgBox(S("Attenzione: la fattura numero 11 del sezionale 1 esiste già: fatturazione interrotta."),
                      dialogs::vbOK);
    r = esegui({}, 11);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(r.fatture, 0);
    EXPECT_EQ(fatturaDi(b), 0);
    r = esegui({}, 21);
    EXPECT_EQ(r.fatture, 1);
    EXPECT_EQ(valore(S("SELECT ft1 FROM vlm_ditt")).toInt(), 21);
    EXPECT_EQ(movimenti(fatturaDi(a)), prima);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Differita, AnInvoiceWhoseTotalsCannotBeWorkedOutIsNotIssued) {
    const auto base = posting::verifica::riferimento(db());
    const qint64 a = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}});
    const qint64 b = nota(S("BIANCHI"), 7, QDate(2024, 3, 6), {{"LIB1", 1, "10"}});
    // A VAT summary that refuses its amounts: the invoice's totals cannot be stored.
    db().execute(S("CREATE TRIGGER rifiuta_iva BEFORE UPDATE ON vlm_01i WHEN NEW.TOTIMP1 <> 0 OR NEW.TOTIMP2 <> 0 "
                   "OR NEW.TOTIMP3 <> 0 BEGIN SELECT RAISE(ABORT, 'importi rifiutati'); END"));
    const int contatore = valore(S("SELECT COALESCE(ft1, 0) FROM vlm_ditt")).toInt();
    dlg->expectMsgBox(S("Attenzione: Ricalcolo dei totali non riuscito"), dialogs::vbOK);
    const sales::EsitoDifferita r = esegui();
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(r.fatture, 0);
    EXPECT_EQ(fatturaDi(a), 0);
    EXPECT_EQ(fatturaDi(b), 0);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF'")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT COALESCE(ft1, 0) FROM vlm_ditt")).toInt(), contatore);
    db().execute(S("DROP TRIGGER rifiuta_iva"));
    EXPECT_EQ(sales::SELEZIONAddt(db(), {}).size(), 2u);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Differita, CollectionsOfTheNotesMoveOntoTheInvoiceAndTheDatesAreChecked) {
    const qint64 a = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}});
    incassoAllaConsegna(a);
    const auto base = posting::verifica::riferimento(db());

    sales::FatturaEmessa emessa;
    sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), parametri(), {},
                         [&](const sales::FatturaEmessa& e) { emessa = e; });
    ASSERT_TRUE(emessa.emessa);
    EXPECT_EQ(emessa.incassato, eur("5"));
    EXPECT_EQ(sales::riepilogoFattura(emessa.incassato), S("-?O000000005,00"));
    // The invoice's entry first, then the note's lines, the customer's one hidden.
    db::Recordset m = db().openRecordset(S("SELECT OPERAZIONE, NUMRIGA, CONTO, EXOPERMOMA, DAVISUALIZZARE FROM vlm_01m "
                                           "WHERE OPERMOMA = ? AND EXOPERMOMA <> 0 ORDER BY NUMRIGA"),
                                         {emessa.operazione});
    QStringList spostate;
    for (; !m.EOF_(); m.MoveNext())
        spostate << m[S("NUMRIGA")].str() + S(" ") + m[S("CONTO")].str() + S(" ") + m[S("EXOPERMOMA")].str() + S(" ") +
                        m[S("DAVISUALIZZARE")].str();
    EXPECT_EQ(spostate, QStringList({S("4 0101 ") + QString::number(a) + S(" S"), S("5 ROSSI ") + QString::number(a) + S(" N")}));
    // What was paid goes with the money: the invoice paid 5,00 of its 20,00, the note nothing.
    const auto pagato = [&](const char* tabella, qint64 op) {
        return importo(S("SELECT PAGATO FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(tabella)), {op});
    };
    EXPECT_EQ(pagato("vlm_01t", emessa.operazione), eur("5"));
    EXPECT_EQ(importo(S("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {emessa.operazione}), eur("15"));
    EXPECT_TRUE(pagato("vlm_01tb", a).isZero());
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // The invoice deleted, the note has its collection and what it paid back.
    posting::OperazioneDaEliminare o;
    o.programma = S("VENDITE_F");
    o.tabella = S("vlm_01t");
    o.operazione = emessa.operazione;
    o.tipo = S("VF");
    ctx().UTENTEabilitatomodifiche = true;
    dlg->expectMsgBox(S("Sicuri di eliminare"), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    EXPECT_EQ(pagato("vlm_01tb", a), eur("5"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    struct Caso {
        const char* data;
        const char* seconda;
        bool ok;
    } casi[] = {{"  /  /    ", "", true},         {"31/12/2000", "", false},       {"01/01/2001", "", true},
                {"15/05/2013", "14/05/2013", false}, {"15/05/2013", "15/05/2013", true}, {"32/01/2013", "", false},
                {"15/05/2013", "  /  /    ", true}};
    for (const Caso& k : casi)
        EXPECT_EQ(sales::CONTROLLAdate(QLatin1String(k.data), QLatin1String(k.seconda)), k.ok) << k.data << " " << k.seconda;
}

// An invoice is written with what is left to collect, as its movements list works it out when it
// is opened: its notes' total less what they collected (20,00 less 5,00 taken at delivery; 10,00).
TEST_F(Differita, AnInvoiceIsWrittenWithWhatIsLeftToCollect) {
    const qint64 a = nota(S("ROSSI"), 6, QDate(2024, 3, 5), {{"LIB1", 2, "10"}});
    const qint64 b = nota(S("BIANCHI"), 7, QDate(2024, 3, 6), {{"LIB1", 1, "10"}});
    incassoAllaConsegna(a);
    const auto base = posting::verifica::riferimento(db());
    EXPECT_EQ(esegui().fatture, 2);
    const struct {
        qint64 nota;
        const char* cliente;
        const char* daIncassare;
    } casi[] = {{a, "ROSSI", "15"}, {b, "BIANCHI", "10"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cliente);
        const qint64 f = fatturaDi(c.nota);
        auto differenza = [&] { return importo(S("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {f}); };
        EXPECT_EQ(differenza(), eur(c.daIncassare));
        sales::Documento d;
        d.operazione = f;
        const sales::Movimenti m = sales::CARICAmovimenti(db(), d, QLatin1String(c.cliente),
                                                          valore(S("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {f}).toString());
        EXPECT_EQ(posting::numero(m.txtAdiff), eur(c.daIncassare));
        EXPECT_EQ(differenza(), eur(c.daIncassare));
    }
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A delivery note of last year, carried by the year change and invoiced in this one: the invoice
// bears its taxable amount and VAT once, and the archive still adds up.
TEST_F(Differita, ANoteCarriedFromLastYearIsTaxedOnceByItsInvoice) {
    db::DatabasePtr prec = fixture_.create(schema::DbKind::Archive);
    prec->execute(S("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, DATA, BOLLA, DATABOLLA, SEZIONALEBOLLA, FAT, "
                    "TESTFATT, CODPAGA, IMPORTATO, OPEFATDIF, TOTALEL, ARTICV, TOTALEP, ARTICP, OPERCO) VALUES "
                    "(30, 'VF', 'C', 'ROSSI', '2023-12-20', '9', '2023-12-20', '1', '', 'S', 'CO', 0, 0, 20, 2, 0, 0, 900)"));
    prec->execute(S("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, COLLI, PREZZO, CODIVA, MAGA, "
                    "CLIFOR, TCLIFOR, TEST_ACQU, OPE_ACQU, OPEFATDIF, OPE_AP, DATAOP) VALUES "
                    "(30, 'VF', 1, 'LIB1', 'VE', 2, 2, 10, '4', 'DP', 'ROSSI', 'C', 'N', 0, 0, 0, '2023-12-20')"));
    ctx().DATAlavoro = QDate(2024, 1, 2);
    const auto base = posting::verifica::riferimento(db());
    const Currency saldo = importo(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'"));
    ASSERT_EQ(yearend::RIPRENDEbuoniddt(db(), *prec, {}).operazioni, 1);
    ASSERT_TRUE(archivioCoerente(db(), &base));

    const sales::EsitoDifferita r = esegui();
    ASSERT_EQ(r.fatture, 1);
    const qint64 fattura = valore(S("SELECT OPEFATDIF FROM vlm_01tb WHERE OPE_AP = 30")).toLongLong();
    // 2 x 10 with VAT at 4% in the price: 19,23 taxable and 0,77 VAT, owed once by the customer.
    EXPECT_EQ(importo(S("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?"), {fattura}), eur("20.00"));
    EXPECT_EQ(valore(S("SELECT CIVA1 || ' ' || TOTIMP1 || ' ' || TOTIVA1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"),
                     {fattura})
                  .toString(),
              S("4 19.23 0.77"));
    EXPECT_EQ(importo(S("SELECT SUM(TOTIMP1 + TOTIVA1 + TOTIMP2 + TOTIVA2 + TOTIMP3 + TOTIVA3) FROM vlm_01i WHERE TIPO = 'VF'")),
              eur("20.00"));
    EXPECT_EQ(importo(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'")), saldo + eur("20.00"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::testing
