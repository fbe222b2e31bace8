// The money side of a bookings operation: payments by kind, the customer's account they make,
// the payment totals, the deposit used on entering the payments page.
#include "support/operazioni_prenot.h"

#include "bookings/prenot_movimenti.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "posting/incassi.h"
#include "posting/riga_vendita.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "support/verifica_prova.h"
#include "posting/verifica_archivio.h"

namespace velmo::bookings::test {
namespace {

using counter::test::euro;
using vb::Currency;

QString voce(const char* descrizione, const char* codice) {
    return QLatin1String(descrizione) + lookup::CODICExlista(QLatin1String(codice));
}

class PagamentiPrenot : public testing::OperazioniPrenotTest {
protected:
    void SetUp() override {
        OperazioniPrenotTest::SetUp();
        v = apri(QStringLiteral("Bianchi Luca"));
        op = v.operazione;
        // Ten copies booked at 10,00: what the payments below may take.
        posting::TotaliBanco totali;
        int ultima = 0;
        posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("10"), QStringLiteral("10"));
        ASSERT_TRUE(posting::SCRIVEriga(*arc, v, r, QStringLiteral("F4"), QStringLiteral("VP"), {}, 0, ultima, totali).scritta);
    }
    CampiPagamento campi(const QString& descrizione, const char* importo) {
        CampiPagamento c;
        c.LISTApag = descrizione;
        c.txtdesope = descrizione;
        c.TXTpIMP = QLatin1String(importo);
        c.txtdatapag = QStringLiteral("10/09/2024");
        c.txtCODcli = QStringLiteral("CL-GE");
        c.SEZione = QStringLiteral("Dare");
        c.txtPbuoint = QStringLiteral("0,00");
        return c;
    }
    void imposta(const QString& assegnazioni) {
        arc->execute(QStringLiteral("UPDATE vlm_01t SET %1 WHERE OPERAZIONE = ?").arg(assegnazioni), {op});
    }
    // The payment lines as "NUMRIGA TCLIFOR CONTO SEZIONE amount TIPOAUTOMATISMO|DESCRIZIONE".
    QStringList linee() {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"), {op});
        for (; !rs.EOF_(); rs.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6|%7")
                     .arg(rs[QStringLiteral("NUMRIGA")].str(), rs[QStringLiteral("TCLIFOR")].str(),
                          rs[QStringLiteral("CONTO")].str(), rs[QStringLiteral("SEZIONE")].str(),
                          posting::testoNumero(rs[QStringLiteral("IMPORTODOC")].cur()),
                          rs[QStringLiteral("TIPOAUTOMATISMO")].str(), rs[QStringLiteral("DESCRIZIONE")].str());
        return l;
    }
    Currency saldo(const QString& tabella, const QString& codice) {
        return Currency::fromVariant(
            valore(QStringLiteral("SELECT COALESCE(SALDO, 0) FROM %1 WHERE CODICE = ?").arg(tabella), {codice}));
    }
    Currency saldoRighe(const QString& codice) {
        return Currency::fromVariant(valore(
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) "
                           "FROM vlm_01m WHERE CONTO = ?"),
            {codice}));
    }
    // An accounting line of the operation written straight into the table.
    void linea(int operazione, const char* tclifor, const char* conto, const char* sezione, const char* importo,
               const char* tipoRiga = "", const char* automatismo = "", const char* visibile = "S",
               const char* utente = "MARIO") {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, "
                                    "SEZIONE, IMPORTODOC, TIPORIGA, TIPOAUTOMATISMO, DAVISUALIZZARE, UTENTE, "
                                    "DESCRIZIONE, DATAINS) VALUES (?, 1, ?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, 'Riga', ?)"),
                     {operazione, op, QLatin1String(tclifor), QLatin1String(conto), QLatin1String(sezione),
                      euro(importo).toVariant(), QLatin1String(tipoRiga), QLatin1String(automatismo),
                      QLatin1String(visibile), QLatin1String(utente), QDate(2024, 9, 1)});
    }

    posting::VenditaAperta v;
    qint64 op = 0;
};

// Each kind moves its own header field and posts its own sides; the balances follow the lines.
TEST_F(PagamentiPrenot, RegistraPerTipo) {
    struct Caso {
        const char* descrizione;
        const char* codice;
        const char* campo;      // header field that moves
        const char* atteso;     // its value after 10 (from the start values below)
        const char* incassato;  // txtincmom's change
        const char* sezioni;    // customer / account; a deposit used moves no money: its account both ways
        const char* cauzione;   // the deposit in hand before it
    } casi[] = {
        {"RICEVUTO ACCONTO", "RA", "PAGATO", "10", "10", "AD", "50"},
        {"INCASSO (CHIUDE OPERAZIONE)", "CO", "PAGATO", "10", "10", "AD", "50"},
        {"ABBUONO AL CLIENTE", "AC", "PAGATO", "10", "0", "AD", "50"},
        // A refund is of what the operation owes the customer: a deposit above the books booked.
        {"RIMBORSO AL CLIENTE", "RC", "RIMBORSO", "10", "-10", "DA", "150"},
        {"CAUZIONE: VERSAMENTO", "CV", "ACCONPREN", "60", "10", "AD", "50"},
        {"CAUZIONE: UTILIZZO", "CU", "ACCONPREN", "40", "0", "--", "50"},
        {"BUONO INTEGRATIVO: ACCREDITO", "BA", "BUONOINT", "30", "0", "AD", "50"},
        {"BUONO INTEGRATIVO: UTILIZZO", "BU", "BUONOINT", "10", "0", "DA", "50"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        imposta(QStringLiteral("PAGATO = 0, RIMBORSO = 0, ACCONPREN = %1, BUONOINT = 20").arg(QLatin1String(k.cauzione)));
        CampiPagamento c = campi(voce(k.descrizione, k.codice), "10");
        c.txtPbuoint = QStringLiteral("20,00");
        const EsitoPagamento e = REGISTRApagamento(*arc, op, c);
        ASSERT_TRUE(e.registrato);
        EXPECT_EQ(e.incassato, euro(k.incassato));
        EXPECT_EQ(testa(op, QLatin1String(k.campo)), euro(k.atteso));
        const QStringList l = linee();
        ASSERT_GE(l.size(), 2);
        const QString cliente = l[l.size() - 2], conto = l.last();
        if (k.sezioni[0] == '-') {
            // The deposit comes out of the account it is in, hidden from the booking's account
            // (no kind of its own), and what the booking is paid with goes in: the cash stays.
            EXPECT_EQ(cliente, QStringLiteral("1 O 0101 A 10 |%1").arg(QLatin1String(k.descrizione)));
            EXPECT_EQ(conto, QStringLiteral("2 O 0101 D 10 %1|%2").arg(QLatin1String(k.codice), QLatin1String(k.descrizione)));
            continue;
        }
        EXPECT_EQ(cliente, QStringLiteral("1 C CL-GE %1 10 %2|%3")
                               .arg(QChar::fromLatin1(k.sezioni[0]), QLatin1String(k.codice),
                                    QLatin1String(k.descrizione)));
        EXPECT_EQ(conto, QStringLiteral("2 O 0101 %1 10 %2|%3")
                             .arg(QChar::fromLatin1(k.sezioni[1]), QLatin1String(k.codice),
                                  QLatin1String(k.descrizione)));
    }
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT DATABUONOI FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toDate(),
              QDate(2024, 9, 10));
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), saldoRighe(QStringLiteral("CL-GE")));
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0101")), saldoRighe(QStringLiteral("0101")));
    // Every payment is an entry of its own.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(DISTINCT OPERAZIONE) FROM vlm_01m WHERE OPERMOMA = ?"), {op}).toInt(),
              8);
}

// A plain collection, a card payment, a cheque, and what is refused without posting.
TEST_F(PagamentiPrenot, IncassoPosAssegnoERifiuti) {
    CampiPagamento c = campi(QStringLiteral("Pagato in contanti"), "12,5");
    ASSERT_TRUE(REGISTRApagamento(*arc, op, c).registrato);
    EXPECT_EQ(linee().last(), QStringLiteral("2 O 0101 D 12,5 |Pagato in contanti"));

    // "Pos": the card flag and the POS account instead of the cash account.
    c = campi(voce("RICEVUTO ACCONTO", "RA"), "5");
    c.Bancomat = true;
    c.txtass = QStringLiteral("A123");
    c.txtdataass = QStringLiteral("05/09/2024");
    ASSERT_TRUE(REGISTRApagamento(*arc, op, c).registrato);
    EXPECT_EQ(linee().last(), QStringLiteral("2 O 0103 D 5 RA|RICEVUTO ACCONTO"));
    db::Recordset r = arc->openRecordset(
        QStringLiteral("SELECT BANCOMAT, NASSEGNO, DATAASS FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = '0103'"), {op});
    EXPECT_TRUE(r[QStringLiteral("BANCOMAT")].toBool());
    EXPECT_EQ(r[QStringLiteral("NASSEGNO")].str(), QStringLiteral("A123"));
    EXPECT_EQ(r[QStringLiteral("DATAASS")].date(), QDate(2024, 9, 5));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("17.5"));

    const int prima = linee().size();
    struct Rifiuto {
        const char* descrizione;
        const char* importo;
        const char* data;
        const char* sezione;
        const char* messaggio; // "" when nothing is said
    } rifiuti[] = {
        {"RICEVUTO ACCONTO --(RA)", "dieci", "10/09/2024", "Dare", "Non è stato digitato l'importo"},
        // A payment of nothing writes no lines of 0,00, whatever its kind.
        {"RICEVUTO ACCONTO --(RA)", "0", "10/09/2024", "Dare", "Non è stato digitato l'importo"},
        {"RIMBORSO AL CLIENTE --(RC)", "0,00", "10/09/2024", "Avere", "Non è stato digitato l'importo"},
        {"DIGITATA --(SI)", "0", "10/09/2024", "Avere", "Non è stato digitato l'importo"},
        {"RICEVUTO ACCONTO --(RA)", "10", "", "Dare", "Data del pagamento non valida"},
        {"DIGITATA --(LI)", "10", "10/09/2024", "", "Sezione errata"},
        {"DIGITATA --(LI)", "10", "10/09/2024", "Xyz", "Sezione errata"},
        {"SCONOSCIUTO --(ZZ)", "10", "10/09/2024", "Dare", ""},
    };
    for (const Rifiuto& k : rifiuti) {
        SCOPED_TRACE(k.descrizione);
        c = campi(QLatin1String(k.descrizione), k.importo);
        c.txtdatapag = QLatin1String(k.data);
        c.SEZione = QLatin1String(k.sezione);
        if (*k.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        EXPECT_FALSE(REGISTRApagamento(*arc, op, c).registrato);
    }
    EXPECT_EQ(linee().size(), prima);
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("17.5"));

    // A free entry in Avere pays the customer out of the account: of what the operation owes
    // back, nothing while the customer still owes.
    c = campi(QStringLiteral("DIGITATA"), "3");
    c.LISTApag = voce("OPERAZIONE LIBERA", "LI");
    c.SEZione = QStringLiteral("avere");
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 3,00 supera il credito dell'operazione %1 (0,00): il pagamento "
                                     "non è stato registrato.")
                          .arg(op),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(*arc, op, c).registrato);
    EXPECT_EQ(linee().size(), prima);
    imposta(QStringLiteral("ACCONPREN = 90"));
    ASSERT_TRUE(REGISTRApagamento(*arc, op, c).registrato);
    EXPECT_EQ(linee().mid(linee().size() - 2),
              (QStringList{QStringLiteral("1 C CL-GE D 3 |DIGITATA"), QStringLiteral("2 O 0101 A 3 |DIGITATA")}));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("17.5"));
}

// The cash account left empty: a payment on it is refused before anything is written, naming
// the setting; the header's paid amount and the customer's account stay as they were.
TEST_F(PagamentiPrenot, ContoCassaVuotoRifiutaIlPagamento) {
    const auto base = posting::verifica::riferimento(*arc);
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("RICEVUTO ACCONTO", "RA"), "10")).registrato);
    const QStringList prima = linee();
    const QString cassa = ctx().CONTOcassa;
    ctx().CONTOcassa.clear();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Sottoconto cassa non definito nell'interfaccia contabile"),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(*arc, op, campi(QStringLiteral("Pagato in contanti"), "12,5")).registrato);
    ctx().CONTOcassa = cassa;
    EXPECT_EQ(linee(), prima);
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("10"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), saldoRighe(QStringLiteral("CL-GE")));
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(QStringLiteral("Pagato in contanti"), "12,5")).registrato);
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("22.5"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// Using more voucher than is left asks first; No keeps everything as it was.
TEST_F(PagamentiPrenot, BuonoOltreIlResiduo) {
    imposta(QStringLiteral("BUONOINT = 5"));
    CampiPagamento c = campi(voce("BUONO INTEGRATIVO: RIMBORSO", "BR"), "8");
    c.txtPbuoint = QStringLiteral("5,00");
    dlg->expectMsgBox(QStringLiteral("Rimborso del buono integrativo maggiore del residuo"), dialogs::vbNo);
    const EsitoPagamento e = REGISTRApagamento(*arc, op, c);
    EXPECT_FALSE(e.registrato);
    EXPECT_TRUE(e.inEntrata);
    EXPECT_TRUE(linee().isEmpty());
    EXPECT_EQ(testa(op, QStringLiteral("BUONOINT")), euro("5"));
    EXPECT_EQ(dlg->lastMessage(),
              QStringLiteral("Attenzione: Rimborso del buono integrativo maggiore del residuo buono disponibile.\n"
                             "Buono disponibile: 5,00\nImporto da utilizzare 8\n\nCONTINUARE COMUNQUE ? "));
    dlg->expectMsgBox(QStringLiteral("CONTINUARE"), dialogs::vbYes);
    EXPECT_TRUE(REGISTRApagamento(*arc, op, c).registrato);
    EXPECT_EQ(testa(op, QStringLiteral("BUONOINT")), euro("-3"));
}

// What choosing a kind proposes, asks and where it sends the cursor.
TEST_F(PagamentiPrenot, Preparazione) {
    using F = Preparazione::Fuoco;
    struct Caso {
        const char* descrizione;
        const char* codice;
        const char* TXTDIF;
        const char* pren;
        const char* cau;
        const char* buono;
        int risposta;          // answer to the question or message, 0 when none is asked
        const char* messaggio; // part of it
        const char* importo;   // "-" when the amount is left as it is
        F fuoco;
    } casi[] = {
        {"INCASSO (CHIUDE OPERAZIONE)", "CO", "0,00", "0", "0", "0", dialogs::vbOK, "operazione già chiusa", "-", F::Lista},
        {"INCASSO (CHIUDE OPERAZIONE)", "CO", "-4,00", "0", "0", "0", dialogs::vbOK, "a ns debito", "-", F::Lista},
        {"INCASSO (CHIUDE OPERAZIONE)", "CO", "23,50", "0", "0", "0", 0, "", "23,5", F::Importo},
        {"CAUZIONE: TOTALE UTILIZZO", "CT", "5", "100", "80", "0", dialogs::vbNo, "UTILIZZARE COMUNQUE", "-", F::Lista},
        {"CAUZIONE: TOTALE UTILIZZO", "CT", "5", "100", "100", "0", dialogs::vbYes, "UTILIZZARE COMUNQUE", "100",
         F::Importo},
        {"CAUZIONE: TOTALE UTILIZZO", "CT", "5", "100", "120", "0", 0, "", "120", F::Importo},
        {"CAUZIONE: UTILIZZO", "CU", "5", "100", "120", "0", 0, "", "", F::Importo},
        {"CAUZIONE: ADEGUA AL PRENOTATO", "CA", "5", "100", "150", "0", 0, "", "50,00", F::Fermo},
        {"CAUZIONE: ADEGUA AL PRENOTATO", "CA", "5", "100", "100", "0", dialogs::vbOK, "minore o uguale", "-", F::Lista},
        {"BUONO INTEGRATIVO: UTILIZZO", "BU", "5", "0", "0", "0", dialogs::vbNo, "Nessun buono integrativo da utilizzare",
         "0", F::Lista},
        {"BUONO INTEGRATIVO: RIMBORSO", "BR", "5", "0", "0", "0", dialogs::vbYes, "da rimborsare", "0", F::Importo},
        {"BUONO INTEGRATIVO: UTILIZZO", "BU", "5", "0", "0", "7", 0, "", "7", F::Importo},
        {"RIMBORSO AL CLIENTE", "RC", "5", "0", "0", "0", 0, "", "", F::Importo},
        {"OPERAZIONE LIBERA", "LI", "5", "0", "0", "0", 0, "", "", F::Descrizione},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice + std::string(" ") + k.TXTDIF + " " + k.cau);
        CampiPagamento c = campi(voce(k.descrizione, k.codice), "");
        c.TXTDIF = QLatin1String(k.TXTDIF);
        c.txtPdiff = c.TXTDIF;
        c.txtpren = QLatin1String(k.pren);
        c.txtPcau = QLatin1String(k.cau);
        c.txtPbuoint = QLatin1String(k.buono);
        if (k.risposta)
            dlg->expectMsgBox(QString::fromUtf8(k.messaggio), k.risposta);
        const Preparazione p = PREPARApagamento(c);
        EXPECT_EQ(p.codice, QLatin1String(k.codice));
        EXPECT_EQ(p.fuoco, k.fuoco);
        if (QLatin1String(k.importo) == QLatin1String("-"))
            EXPECT_FALSE(p.TXTpIMP.has_value()) << p.TXTpIMP->toStdString();
        else
            EXPECT_EQ(p.TXTpIMP.value_or(QStringLiteral("<none>")), QLatin1String(k.importo));
        dlg->expectAllAnswered();
    }
    // The write-off goes to the allowances account; the free entry asks for its description.
    Preparazione p = PREPARApagamento(campi(voce("ABBUONO AL CLIENTE", "AC"), ""));
    EXPECT_EQ(p.COnti, QStringLiteral("Abbuoni passivi  --(0403)"));
    EXPECT_EQ(p.SEZione, QStringLiteral("Avere"));
    p = PREPARApagamento(campi(voce("OPERAZIONE LIBERA", "LI"), ""));
    EXPECT_EQ(p.txtdesope.value_or(QString()), QStringLiteral("DIGITARE LA DESCRIZIONE"));
    EXPECT_TRUE(p.listaDisabilitata);
    // A description typed over the kind: the list's code, the description limited.
    CampiPagamento c = campi(voce("RICEVUTO ACCONTO", "RA"), "");
    c.txtdesope = QStringLiteral("Acconto di Luca");
    p = PREPARApagamento(c);
    EXPECT_EQ(p.codice, QStringLiteral("RA"));
    EXPECT_TRUE(p.limita25);
    // A separator prepares nothing.
    EXPECT_TRUE(PREPARApagamento(campi("", "")).codice.isEmpty());
    // The proposal turns an amount owed to the customer positive.
    QString dif = QStringLiteral("-20,00");
    EXPECT_EQ(PROPONEimporto(dif), QStringLiteral("20"));
    EXPECT_EQ(dif, QStringLiteral("20,00"));
}

// The customer's account: what is listed, what counts where, the state and the stored difference.
TEST_F(PagamentiPrenot, ContoCliente) {
    // Nothing yet: nothing shown, the stored difference left alone.
    imposta(QStringLiteral("DIFFERENZA = 7"));
    EXPECT_FALSE(CARICAmovimenti(*arc, op, QDate(2024, 9, 10)).aggiornato);
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("7"));

    // The sale entry: customer, revenue and VAT.
    linea(500, "C", "CL-GE", "D", "122");
    linea(500, "O", "0501", "A", "100");
    linea(500, "O", "0301", "A", "22");
    // Payments: a deposit (listed, owed back), a collection, a voucher credit, a refund.
    linea(501, "O", "0101", "D", "50", "P", "CV");
    linea(502, "O", "0101", "D", "30", "P", "RA");
    linea(503, "O", "0101", "D", "5", "P", "BA");
    linea(504, "O", "0101", "A", "4", "P", "RC", "S", "ANNA");
    // Neither listed nor counted; a lower-case section is listed and counted nowhere.
    linea(505, "O", "0101", "D", "9", "P", "RA", "N");
    linea(506, "O", "0101", "D", "0", "P", "RA");
    linea(507, "C", "CL-GE", "D", "9", "P", "RA");
    linea(508, "o", "0101", "d", "9", "P", "RA", "s");
    arc->execute(QStringLiteral("UPDATE vlm_01m SET DATAINS = NULL WHERE OPERAZIONE = 502"));
    imposta(QStringLiteral("TOTALEB = 10, NUMEROBUONO = 'b7', BUONO = 'N', VALCEDVERSATI = 3, TOTALEAU = 6, "
                           "USATOCONTABILIZZATO = 'N', TOTALEL = 122"));

    ContoCliente c = CARICAmovimenti(*arc, op, QDate(2024, 9, 8));
    ASSERT_TRUE(c.aggiornato);
    EXPECT_EQ(c.TOTALEavere, euro("126"));
    EXPECT_EQ(c.TOTALEdare, euro("48")); // 30 + 5 + voucher 10 + coupons 3
    EXPECT_EQ(c.SALDOpagamenti, euro("-26")); // refund 4 less collection 30
    QStringList tag, descrizioni;
    for (const RigaConto& r : c.righe) {
        tag << r.tag;
        descrizioni << r.colonne[3];
    }
    // User column descending (ANNA below MARIO), then the summary rows as added.
    EXPECT_EQ(tag, (QStringList{QStringLiteral("508"), QStringLiteral("503"), QStringLiteral("502"),
                                QStringLiteral("501"), QStringLiteral("500"), QStringLiteral("500"),
                                QStringLiteral("504"), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(descrizioni.mid(4, 2), (QStringList{QStringLiteral("Riga (iva)"), QStringLiteral("Riga (merce)")}));
    EXPECT_EQ(descrizioni.mid(7), (QStringList{QStringLiteral("Buono libro  Num. B7 da consegnare"),
                                               QStringLiteral("Valore delle cedole"),
                                               QStringLiteral("Tot.avere 126,00   Tot.dare 48,00"),
                                               QStringLiteral(" NS CREDITO  ")}));
    EXPECT_EQ(c.righe[0].colonne[4], QStringLiteral("Dare"));
    EXPECT_EQ(c.righe[2].colonne[1], QStringLiteral("08/09/24  "));
    EXPECT_EQ(c.righe.last().colonne[5], QStringLiteral("78,00"));
    EXPECT_EQ(c.TXTTOTDEB, QStringLiteral("126,00"));
    EXPECT_EQ(c.TXTTOTCRE, QStringLiteral("48,00"));
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("78"));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT DATAINS FROM vlm_01m WHERE OPERAZIONE = 502")).toDate(),
              QDate(2024, 9, 8));

    // Used books taken from the customer count as paid once the box says so.
    AGGIORNAusatocontabilizzato(*arc, op, true);
    c = CARICAmovimenti(*arc, op, QDate(2024, 9, 8));
    EXPECT_EQ(c.TOTALEdare, euro("54"));
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("72"));
    AGGIORNAusatocontabilizzato(*arc, op, false);
    EXPECT_EQ(CARICAmovimenti(*arc, op, QDate()).TOTALEdare, euro("48"));

    // Equal totals close the account; a voucher handed over shows when.
    imposta(QStringLiteral("BUONO = 'S', DATABUONO = '2024-09-02', TOTALEB = 88"));
    c = CARICAmovimenti(*arc, op, QDate());
    EXPECT_EQ(c.righe.last().colonne[3], QStringLiteral("CHIUSO "));
    EXPECT_EQ(c.righe.last().colonne[5], QStringLiteral("0,00"));
    EXPECT_EQ(c.righe[7].colonne[3], QStringLiteral("Buono libro  Num. B7 consegnato il 02/09/2024"));
    EXPECT_EQ(c.righe[7].colonne[1], QStringLiteral("02/09/2024"));
}

// Payments recorded through the posting core come back in the account with equal balances; what
// is left to collect of the 40,00 follows each payment as it is written (a deposit paid apart is
// not a payment of the sale), before the account is shown.
TEST_F(PagamentiPrenot, PagamentiNelConto) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = 40, DIFFERENZA = 40 WHERE OPERAZIONE = ?"), {op});
    linea(900, "O", "0501", "A", "40");
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "25")).registrato);
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("40"));
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("RICEVUTO ACCONTO", "RA"), "15")).registrato);
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("25"));
    const ContoCliente c = CARICAmovimenti(*arc, op, QDate(2024, 9, 10));
    EXPECT_EQ(c.TOTALEavere, euro("40"));
    EXPECT_EQ(c.TOTALEdare, euro("15"));
    EXPECT_EQ(c.SALDOpagamenti, euro("-15"));
    EXPECT_EQ(c.righe.last().colonne[3], QStringLiteral(" NS CREDITO  "));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("25"));
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("25"));
    // 10,00 of the deposit used as payment: 15,00 left to collect.
    dlg->expectInput(QStringLiteral("10"));
    ASSERT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), euro("10"));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("15"));
    EXPECT_EQ(testa(op, QStringLiteral("DIFFERENZA")), euro("15"));
}

// The summary frame of the payments page.
TEST_F(PagamentiPrenot, TotaliPagamento) {
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = NULL, PAGATO = NULL, TOTALEP = NULL, ACCONPREN = NULL, "
                                "VALCEDVERSATI = NULL, CED1 = NULL, CED2 = NULL WHERE OPERAZIONE = ?"),
                 {op});
    TotaliPagamento t = CALCOLAtotalipagamento(*arc, op, QStringLiteral("x"), {}, {});
    EXPECT_EQ((QStringList{t.txtPvend, t.txtPinc, t.txtpren, t.txtPcau, t.txtPvalced, t.txtPdiff, t.txtPnumced,
                           t.txtusvalpre}),
              (QStringList{QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                           QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0"),
                           QStringLiteral("0")}));
    EXPECT_FALSE(t.cauzioneEccede);

    struct Caso {
        const char* cau;
        const char* usato;
        bool eccede;
    } casi[] = {{"52.50", "12,50", false}, {"52.51", "12,50", true}, {"40.01", "0", true}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.cau);
        arc->execute(QStringLiteral("UPDATE vlm_01t SET TOTALEP = 40, ACCONPREN = ?, CED1 = 5, CED2 = 2 "
                                    "WHERE OPERAZIONE = ?"),
                     {euro(k.cau).toVariant(), op});
        t = CALCOLAtotalipagamento(*arc, op, QLatin1String(k.usato), euro("30"), euro("42.5"));
        EXPECT_EQ(t.cauzioneEccede, k.eccede);
        EXPECT_EQ(t.txtPnumced, QStringLiteral("3"));
        EXPECT_EQ(t.txtPdiff, QStringLiteral("-12,50"));
    }
    EXPECT_EQ(t.txtpren, QStringLiteral("40,00"));
}

// With prices without VAT, 4 x DVD1 booked at 12,99 net (22 %) will be charged 63,39: the page
// shows that as booked, and takes what its cap takes.
TEST_F(PagamentiPrenot, IlPrenotatoSenzaIvaSiMostraConLaSuaIva) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    arc->execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = 0, PAGATO = 0, TOTALEP = 51.96, ACCONPREN = 0, DIFFERENZA = 0 "
                                "WHERE OPERAZIONE = ?"),
                 {op});
    arc->execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = ?"), {op});
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, QUA, PREZZO, CODIVA, TQUA) "
                                "VALUES (?, 'VF', 1, 'DVD1', 4, 12.99, '22', 'VP')"),
                 {op});
    const TotaliPagamento t = CALCOLAtotalipagamento(*arc, op, QStringLiteral("0"), {}, {});
    EXPECT_EQ(t.txtpren, QStringLiteral("63,39"));
    EXPECT_EQ(posting::incassi::residuo(*arc, op, QStringLiteral("VF")), euro("63.39"));
}

// The deposit left over on entering the payments page.
TEST_F(PagamentiPrenot, UtilizzoCauzione) {
    imposta(QStringLiteral("ACCONPREN = 150, TOTALEP = 100, ARTICP = 2, PAGATO = 0"));
    EXPECT_TRUE(cauzioneDaUtilizzare(*arc, op));
    dlg->expectInput(QStringLiteral("30.5"));
    EXPECT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), euro("30.5"));
    EXPECT_EQ(dlg->calls().back().value, QStringLiteral("50,00"));
    EXPECT_TRUE(dlg->calls().back().text.contains(QStringLiteral("Cauzione in esubero            € 50,00")));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("119.5"));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("30.5"));
    EXPECT_EQ(linee(), (QStringList{QStringLiteral("1 O 0101 A 30,5 |CAUZIONE: UTILIZZO"),
                                    QStringLiteral("2 O 0101 D 30,5 CU|CAUZIONE: UTILIZZO")}));

    // More than the deposit: said, and the whole deposit is used.
    dlg->expectInput(QStringLiteral("200"));
    dlg->expectMsgBox(QStringLiteral("Importo digitato maggiore della cauzione versata"), dialogs::vbOK);
    EXPECT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), euro("119.5"));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), Currency());
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("150"));
    EXPECT_FALSE(cauzioneDaUtilizzare(*arc, op));

    // Cancel, nothing numeric or a negative amount post nothing.
    imposta(QStringLiteral("ACCONPREN = 20, ARTICP = 0"));
    EXPECT_TRUE(cauzioneDaUtilizzare(*arc, op));
    const int righe = linee().size();
    for (const char* risposta : {"", "tanto", "-5"}) {
        dlg->expectInput(QLatin1String(risposta));
        EXPECT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("12")), Currency());
        // Deposit not above the booked value: the lesser of deposit and what is still due.
        EXPECT_EQ(dlg->calls().back().value, QStringLiteral("12,00"));
    }
    dlg->expectInputCancel();
    EXPECT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), Currency());
    EXPECT_EQ(linee().size(), righe);
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("20"));
}

// A deposit of 30 of which 12 paid the goods: deleting its payment would leave 18 - 30 in hand.
// It is refused, nothing moved; once the use is deleted the payment may go.
TEST_F(PagamentiPrenot, ADepositPaymentPartlyUsedIsNotDeleted) {
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "30")).registrato);
    imposta(QStringLiteral("TOTALEP = 0"));
    dlg->expectInput(QStringLiteral("12"));
    ASSERT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), euro("12"));
    const auto numero = [&](const char* codice) {
        return valore(QStringLiteral("SELECT OPERAZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOAUTOMATISMO = ?"),
                      {op, QLatin1String(codice)})
            .toLongLong();
    };
    const int righe = linee().size();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Importo digitato maggiore della cauzione versata."), dialogs::vbOK);
    EXPECT_FALSE(ELIMINAincasso(*arc, op, numero("CV"), true));
    EXPECT_EQ(linee().size(), righe);
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("18"));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("12"));

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    EXPECT_TRUE(ELIMINAincasso(*arc, op, numero("CU"), true));
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    EXPECT_TRUE(ELIMINAincasso(*arc, op, numero("CV"), true));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), Currency());
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), saldoRighe(QStringLiteral("CL-GE")));
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0101")), saldoRighe(QStringLiteral("0101")));
    dlg->expectAllAnswered();
}

// Deleting a payment takes its lines out of the balances and its amount out of the header field
// its kind moved; without the right nothing happens.
TEST_F(PagamentiPrenot, EliminaIncasso) {
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("RICEVUTO ACCONTO", "RA"), "10")).registrato);
    ASSERT_TRUE(REGISTRApagamento(*arc, op, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "30")).registrato);
    imposta(QStringLiteral("TOTALEP = 0"));
    dlg->expectInput(QStringLiteral("12"));
    ASSERT_EQ(UTILIZZAcauzione(*arc, op, QString(), QStringLiteral("CL-GE"), QStringLiteral("0")), euro("12"));
    const auto numero = [&](const char* codice) {
        return valore(QStringLiteral("SELECT OPERAZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOAUTOMATISMO = ?"),
                      {op, QLatin1String(codice)})
            .toLongLong();
    };
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("22"));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("18"));

    dlg->expectMsgBox(QStringLiteral("Utente non abilitato"), dialogs::vbOK);
    EXPECT_FALSE(ELIMINAincasso(*arc, op, numero("RA"), false));
    EXPECT_EQ(linee().size(), 6);
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("22"));

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbNo);
    EXPECT_FALSE(ELIMINAincasso(*arc, op, numero("RA"), true));
    EXPECT_EQ(linee().size(), 6);

    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    EXPECT_TRUE(ELIMINAincasso(*arc, op, numero("CU"), true));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), euro("10"));
    EXPECT_EQ(testa(op, QStringLiteral("ACCONPREN")), euro("30"));
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    EXPECT_TRUE(ELIMINAincasso(*arc, op, numero("RA"), true));
    EXPECT_EQ(testa(op, QStringLiteral("PAGATO")), Currency());
    EXPECT_EQ(linee().size(), 2);
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), saldoRighe(QStringLiteral("CL-GE")));
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0101")), saldoRighe(QStringLiteral("0101")));
}

// A booking of Verdi's: one copy of 14,50 delivered, a deposit of 10,00 paid (the cash takes it)
// and then used as payment. The money came once: the cash holds 10,00, Verdi owes 4,50 on the
// booking and on his account, and nothing else moved. A use written as a second cash receipt (the
// customer in Avere, the cash in Dare again) is what the archive check names.
TEST_F(PagamentiPrenot, UnaCauzioneUsataNonEUnSecondoIncasso) {
    const auto base = posting::verifica::riferimento(*arc);
    const posting::VenditaAperta w = apri(QStringLiteral("Verdi Carlo"));
    posting::TotaliBanco totali;
    int ultima = 0;
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("14,50"));
    ASSERT_TRUE(bookings::SCRIVEriga(*arc, w, r, QStringLiteral("F4"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    const Currency cassa = saldo(QStringLiteral("vlm_con"), QStringLiteral("0101"));
    const Currency cliente = saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE"));
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "10")).registrato);
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0101")), cassa + euro("10"));
    EXPECT_EQ(testa(w.operazione, QStringLiteral("DIFFERENZA")), euro("14.5"));
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("CAUZIONE: UTILIZZO", "CU"), "10")).registrato);
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), QStringLiteral("0101")), cassa + euro("10"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_cl"), QStringLiteral("CL-GE")), cliente - euro("10"));
    EXPECT_EQ(testa(w.operazione, QStringLiteral("DIFFERENZA")), euro("4.5"));
    EXPECT_EQ(testa(w.operazione, QStringLiteral("PAGATO")), euro("10"));
    EXPECT_EQ(testa(w.operazione, QStringLiteral("ACCONPREN")), Currency());
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));

    // The same use written as the money received again: the check says what it moved.
    const qint64 uso = valore(QStringLiteral("SELECT OPERAZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOAUTOMATISMO = 'CU'"),
                              {w.operazione})
                           .toLongLong();
    arc->execute(QStringLiteral("UPDATE vlm_01m SET TCLIFOR = 'C', CONTO = 'CL-GE', DAVISUALIZZARE = 'S', "
                                "TIPOAUTOMATISMO = 'CU' WHERE OPERAZIONE = ? AND SEZIONE = 'A'"),
                 {uso});
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = SALDOAVERE - 10, SALDO = SALDO + 10 WHERE CODICE = '0101'"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 10, SALDO = SALDO - 10 WHERE CODICE = 'CL-GE'"));
    const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*arc, base);
    const QString chiave = QStringLiteral("registrazione %1 (operazione %2 VF)").arg(uso).arg(w.operazione);
    QStringList trovate;
    for (const auto& x : v)
        if (x.chiave == chiave)
            trovate << x.voce + QLatin1Char(' ') + vb::Format(x.trovato, QStringLiteral("0.00"));
    trovate.sort();
    EXPECT_EQ(trovate, (QStringList{QStringLiteral("movimento di C CL-GE nell'utilizzo della cauzione -10,00"),
                                    QStringLiteral("movimento di O 0101 nell'utilizzo della cauzione 10,00")}))
        << posting::verifica::elenco(v).toStdString();
}

// Money given back is what the operation owes the customer, and no cent more: a refund on an
// operation owing nothing is refused; 27,00 in the customer's credit (a copy of 41,50 paid, then
// lowered to 14,50) takes 27,00 back and refuses 27,01.
TEST_F(PagamentiPrenot, UnRimborsoRestituisceAlPiuIlCreditoDelCliente) {
    const auto base = posting::verifica::riferimento(*arc);
    const posting::VenditaAperta nuova = apri(QStringLiteral("Neri Ugo"));
    CampiPagamento c = campi(voce("RIMBORSO AL CLIENTE", "RC"), "5");
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 5,00 supera il credito dell'operazione %1 (0,00): il pagamento "
                                     "non è stato registrato.")
                          .arg(nuova.operazione),
                      dialogs::vbOK);
    EsitoPagamento e = REGISTRApagamento(*arc, nuova.operazione, c);
    EXPECT_FALSE(e.registrato);
    EXPECT_TRUE(e.inEntrata);

    const posting::VenditaAperta w = apri(QStringLiteral("Verdi Carlo"));
    posting::TotaliBanco totali;
    int ultima = 0;
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("41,50"));
    ASSERT_TRUE(bookings::SCRIVEriga(*arc, w, r, QStringLiteral("F4"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("INCASSO (CHIUDE OPERAZIONE)", "CO"), "41,50")).registrato);
    posting::RigaBanco minore = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("14,50"));
    ASSERT_TRUE(bookings::SALVAriga(*arc, w, 1, minore, ultima, totali).scritta);
    EXPECT_EQ(testa(w.operazione, QStringLiteral("DIFFERENZA")), euro("-27"));
    const QString prima = linee().join(QLatin1Char('|'));
    c = campi(voce("RIMBORSO AL CLIENTE", "RC"), "27,01");
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 27,01 supera il credito dell'operazione %1 (27,00): il "
                                     "pagamento non è stato registrato.")
                          .arg(w.operazione),
                      dialogs::vbOK);
    EXPECT_FALSE(REGISTRApagamento(*arc, w.operazione, c).registrato);
    EXPECT_EQ(linee().join(QLatin1Char('|')), prima);
    c.TXTpIMP = QStringLiteral("27");
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, c).registrato);
    EXPECT_TRUE(testa(w.operazione, QStringLiteral("DIFFERENZA")).isZero());
    EXPECT_EQ(testa(w.operazione, QStringLiteral("RIMBORSO")), euro("27"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

// A booking in the customer's credit with a deposit in hand (41,50 sold, a deposit of 10,00 and
// 31,50 collected, the row lowered to 14,50: 37,00 owed back): a deposit typed below nothing gives
// back at most the deposit in hand: -37,00 and -10,01 refused, -10,00 gives it back.
TEST_F(PagamentiPrenot, UnaCauzioneSottoZeroRestituisceAlPiuQuellaVersata) {
    const auto base = posting::verifica::riferimento(*arc);
    const posting::VenditaAperta w = apri(QStringLiteral("Verdi Carlo"));
    posting::TotaliBanco totali;
    int ultima = 0;
    posting::RigaBanco r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("41,50"));
    ASSERT_TRUE(bookings::SCRIVEriga(*arc, w, r, QStringLiteral("F4"), QStringLiteral("VE"), {}, 0, ultima, totali).scritta);
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "10")).registrato);
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("INCASSO (CHIUDE OPERAZIONE)", "CO"), "31,50")).registrato);
    posting::RigaBanco minore = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("14,50"));
    ASSERT_TRUE(bookings::SALVAriga(*arc, w, 1, minore, ultima, totali).scritta);
    EXPECT_EQ(testa(w.operazione, QStringLiteral("ACCONPREN")), euro("10"));
    const QString prima = linee().join(QLatin1Char('|'));
    for (const char* importo : {"-37", "-10,01"}) {
        SCOPED_TRACE(importo);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Importo digitato maggiore della cauzione versata."), dialogs::vbOK);
        EXPECT_FALSE(REGISTRApagamento(*arc, w.operazione, campi(voce("CAUZIONE: VERSAMENTO", "CV"), importo)).registrato);
        dlg->expectAllAnswered();
    }
    EXPECT_EQ(linee().join(QLatin1Char('|')), prima);
    EXPECT_EQ(testa(w.operazione, QStringLiteral("ACCONPREN")), euro("10"));
    ASSERT_TRUE(REGISTRApagamento(*arc, w.operazione, campi(voce("CAUZIONE: VERSAMENTO", "CV"), "-10")).registrato);
    EXPECT_TRUE(testa(w.operazione, QStringLiteral("ACCONPREN")).isZero());
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc, &base));
}

TEST_F(PagamentiPrenot, ContiDiPagamento) {
    arc->execute(QStringLiteral("DELETE FROM vlm_con"));
    for (auto [codice, descrizione, classifica] :
         {std::tuple{"CA01", "Cassa", "A"}, std::tuple{"RI01", "Ricavi", "R"}, std::tuple{"CO01", "Costi", "C"},
          std::tuple{"NU01", "Senza classe", ""}, std::tuple{"", "Senza codice", "A"}, std::tuple{"BA01", "Banca", "P"}})
        arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION, CLASSIFICA) VALUES (?, ?, ?)"),
                     {QLatin1String(codice), QLatin1String(descrizione),
                      *classifica ? QVariant(QLatin1String(classifica)) : QVariant()});
    EXPECT_EQ(vociConti(*arc), (QStringList{QStringLiteral("BancaP --(BA01)"), QStringLiteral("CassaA --(CA01)")}));
}

} // namespace
} // namespace velmo::bookings::test
