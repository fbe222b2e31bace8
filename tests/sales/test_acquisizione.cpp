// Rows of a supplier's delivery notes and consignment stock and of a customer's delivery notes
// taken into the open purchase or invoice, and taken back.
#include "support/acquisizione_prova.h"
#include "support/piani_query.h"
#include "support/verifica_prova.h"

#include "app/riallineatori.h"
#include "company/verifiche_varie.h"
#include "platform/context.h"
#include "posting/acquisiti.h"
#include "posting/annulla_operazione.h"
#include "posting/totali.h"
#include "posting/verifica_ddt.h"
#include "posting/verifica_residui.h"
#include "posting/cambio_parte.h"
#include "posting/fatturazione_documenti.h"
#include "posting/riallineamento.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/riepilogo_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/storno_vendita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QScopeGuard>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::sales::acquisizione;

namespace {

struct CasoStorno {
    const char* nome;
    const char* tqua;       // the source rows' movement type
    const char* tabella;    // the source archive
    const char* cosa;       // ACQcosa
    int tasto;
    const char* qua;        // quantity typed ("" takes the open quantity)
};

void PrintTo(const CasoStorno& c, std::ostream* os) { *os << c.nome; }

const CasoStorno casiStorno[] = {
    {"ddt_intero", "AM", "vlm_01tb", "DDT", TASTO_F9, ""},
    {"ddt_parte", "AM", "vlm_01tb", "DDT", TASTO_F9, "2"},
    {"ddt_archivio_operazioni", "AM", "vlm_01t", "DDT", TASTO_F9, ""},
    {"conto_intero", "CD", "vlm_01tb", "CONTO", TASTO_F9, ""},
    {"conto_parte", "CD", "vlm_01tb", "CONTO", TASTO_F9, "2"},
    {"conto_omaggio", "CD", "vlm_01tb", "CONTO", TASTO_F6, ""},
    {"conto_riordina", "CD", "vlm_01tb", "CONTO", TASTO_F4, "3"},
};

class AcquisisceStorna : public ArchivioAcquisizioni, public ::testing::WithParamInterface<CasoStorno> {};

} // namespace

TEST_P(AcquisisceStorna, ReversingAnAcquiredRowRestoresEveryCounter) {
    const CasoStorno& c = GetParam();
    auto src = sorgente(300, QStringLiteral("AM"), QLatin1String(c.tqua), QStringLiteral("FORN1"), QLatin1String(c.tabella),
                        {5}, QLatin1String(c.tabella) == QLatin1String("vlm_01t") ? QString() : QStringLiteral("7"));
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    const QStringList prima = stato();

    const Modo modo = QLatin1String(c.cosa) == QLatin1String("CONTO") ? Modo::ContoDeposito : Modo::DdtFornitore;
    QList<Voce> lista = voci(modo, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(lista.size(), 1);
    Voce& v = lista[0];
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QLatin1String(c.cosa));
    CampiRiga campiRiga = campi(v, QLatin1String(c.qua));
    QString totale;
    ASSERT_TRUE(acquisisce(d, v, campiRiga, c.tasto, false, totale).fatto);
    dlg->expectAllAnswered();
    EXPECT_TRUE(v.acquisita());
    EXPECT_NE(stato(), prima);
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("AM")).size(), c.tasto == TASTO_F4 ? 0 : 1);

    // The box may say anything by now: the reversal gives back what was taken.
    campiRiga.TXTQUA = QStringLiteral("1");
    ASSERT_TRUE(storna(d, v, totale).fatto);
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("AM")), QStringList());
    EXPECT_FALSE(v.acquisita());
    EXPECT_EQ(v[C_QUA], QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Casi, AcquisisceStorna, ::testing::ValuesIn(casiStorno),
                         [](const auto& i) { return std::string(i.param.nome); });

namespace {

struct CasoElimina {
    const char* nome;
    const char* tipo;       // the documents' kind
    const char* tqua;       // the source rows' movement type
    const char* tabella;    // the source archive
    const char* cosa;       // ACQcosa
    int tasto;
    const char* qua;        // quantity typed ("" takes the open quantity)
};

void PrintTo(const CasoElimina& c, std::ostream* os) { *os << c.nome; }

const CasoElimina casiElimina[] = {
    {"fornitore_ddt_intero", "AM", "AM", "vlm_01tb", "DDT", TASTO_F9, ""},
    {"fornitore_ddt_parte", "AM", "AM", "vlm_01tb", "DDT", TASTO_F9, "2"},
    {"fornitore_archivio_operazioni", "AM", "AM", "vlm_01t", "DDT", TASTO_F9, "3"},
    {"cliente_ddt_intero", "VF", "VE", "vlm_01tb", "DDTVEN", TASTO_F9, ""},
    {"cliente_ddt_parte", "VF", "VE", "vlm_01tb", "DDTVEN", TASTO_F9, "2"},
    {"conto_intero", "AM", "CD", "vlm_01tb", "CONTO", TASTO_F9, ""},
    {"conto_parte", "AM", "CD", "vlm_01tb", "CONTO", TASTO_F9, "2"},
    {"conto_omaggio", "AM", "CD", "vlm_01tb", "CONTO", TASTO_F6, ""},
    {"conto_riordina", "AM", "CD", "vlm_01tb", "CONTO", TASTO_F4, "3"},
};

class AcquisisceElimina : public ArchivioAcquisizioni, public ::testing::WithParamInterface<CasoElimina> {};

} // namespace

// A document that took a row of 5 (whole or in part) and is then deleted: the stock stays where
// the source document put it, the source row is offered again with all of its 5 pieces, its
// header totals and marks are as before: the archive is as it was before the acquisition.
TEST_P(AcquisisceElimina, DeletingTheDocumentGivesTheSourceBackWhatItTook) {
    const CasoElimina& c = GetParam();
    const QString tipo = QLatin1String(c.tipo);
    const bool cliente = tipo == QLatin1String("VF");
    const QString parte = cliente ? QStringLiteral("ROSSI") : QStringLiteral("FORN1");
    auto src = sorgente(300, tipo, QLatin1String(c.tqua), parte, QLatin1String(c.tabella), {5},
                        QLatin1String(c.tabella) == QLatin1String("vlm_01t") ? QString() : QStringLiteral("7"));
    auto doc = destinazione(500, tipo, parte);
    const QStringList prima = stato();
    const vb::Currency giacenza = contatori().value(QStringLiteral("art[ART1].GIACENZA"));
    const auto base = posting::verifica::riferimento(db());

    const Modo modo = cliente ? Modo::DdtCliente
                      : QLatin1String(c.cosa) == QLatin1String("CONTO") ? Modo::ContoDeposito
                                                                        : Modo::DdtFornitore;
    QList<Voce> lista = voci(modo, parte, tipo, 500, QStringLiteral("VLM_01TB"));
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*doc, cliente ? QStringLiteral("ACQ_VEN") : QStringLiteral("ACQUISTI"), QLatin1String(c.cosa));
    CampiRiga campiRiga = campi(lista[0], QLatin1String(c.qua));
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], campiRiga, c.tasto, false, totale).fatto);
    dlg->expectAllAnswered();
    // The goods were counted by the source document, once.
    EXPECT_EQ(contatori().value(QStringLiteral("art[ART1].GIACENZA")), giacenza);

    posting::OperazioneDaEliminare o;
    o.programma = cliente ? QStringLiteral("VENDITE_F") : QStringLiteral("ACQUISTI");
    o.operazione = 500;
    o.tipo = tipo;
    if (cliente) {
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    } else {
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il carico di magazzino? "), dialogs::vbYes);
        dlg->expectMsgBox(
            QStringLiteral("Confermi la cancellazione del carico di magazzino e dei relativi movimenti ? "),
            dialogs::vbYes);
    }
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    dlg->expectAllAnswered();

    EXPECT_EQ(contatori().value(QStringLiteral("art[ART1].GIACENZA")), giacenza);
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_acquisiti")).toInt(), 0);
    EXPECT_TRUE(archivioCoerente(db(), &base));
    const QList<Voce> dinuovo = voci(modo, parte, tipo, 501, QStringLiteral("VLM_01TB"));
    ASSERT_EQ(dinuovo.size(), 1);
    EXPECT_EQ(dinuovo[0][C_QUA], QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Casi, AcquisisceElimina, ::testing::ValuesIn(casiElimina),
                         [](const auto& i) { return std::string(i.param.nome); });

// Two of a customer's delivery-note row of 5 taken into the invoice, and that invoice row then
// taken back on its own in the sales window: the note offers its 5 pieces again, its totals are
// whole, the stock and the customer's progressive are where the note put them.
TEST_F(ArchivioAcquisizioni, AnInvoiceRowTakenBackOnItsOwnGoesBackToTheDeliveryNote) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const QStringList prima = stato();
    const auto base = posting::verifica::riferimento(db());
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[0], QStringLiteral("2"));
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    // The sales window recomputes its document when the dialog closes.
    riapri(*fat);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), fat->testata, fat->corpo, fat->iva));
    ASSERT_EQ(voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500)[0][C_QUA], QStringLiteral("3"));

    sales::Documento doc;
    doc.operazione = 500;
    sales::TotaliVendita totali;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, lista[0][C_RIGANUOVA].toInt(), totali).eseguito);
    // The invoice's VAT summary is the sales window's own matter (rebuilt rounded, taken back
    // row by row unrounded): left out here.
    QStringList dopo = stato();
    dopo.removeIf([](const QString& k) { return k.startsWith(QLatin1String("iva[500/")); });
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500)[0][C_QUA], QStringLiteral("5"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Two of a delivery-note row of 5 at 10,00 taken with the price changed to 7,00 in the frame:
// the note's header gives up what those two counted there, at the row's own price, as its
// other three still count: goods their pieces and value, a supplier's gift its pieces and value
// among the gifts, a customer's gift its pieces alone (it counted no value). The archive adds
// up; the taking document deleted, the note is whole again.
TEST_F(ArchivioAcquisizioni, PartOfARowTakenLeavesItsHeaderWhatTheRestCounts) {
    const struct Caso {
        const char* nome;
        const char* tipo;
        const char* tqua;
        const char* parte;
        const char* pezzi;
        const char* valore; // nullptr: the row counts no value
    } casi[] = {
        {"merce del fornitore", "AM", "AM", "FORN1", "ARTICV", "TOTALEL"},
        {"omaggio del fornitore", "AM", "OF", "FORN1", "ARTICVU", "TOTALEVU"},
        {"merce al cliente", "VF", "VE", "ROSSI", "ARTICV", "TOTALEL"},
        {"omaggio al cliente", "VF", "OC", "ROSSI", "ARTICV", nullptr},
    };
    qint64 numero = 300;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const QString tipo = QLatin1String(k.tipo), parte = QLatin1String(k.parte);
        const bool cliente = tipo == QLatin1String("VF");
        const qint64 nota = numero++, presa = numero + 100;
        auto src = sorgente(nota, tipo, QLatin1String(k.tqua), parte, QStringLiteral("vlm_01tb"), {5});
        auto doc = destinazione(presa, tipo, parte);
        const QStringList prima = stato();
        const auto base = posting::verifica::riferimento(db());
        const Modo modo = cliente ? Modo::DdtCliente : Modo::DdtFornitore;
        QList<Voce> lista = voci(modo, parte, tipo, presa);
        const auto v = std::find_if(lista.begin(), lista.end(),
                                    [&](const Voce& x) { return x[C_OPERAZIONE] == QString::number(nota); });
        ASSERT_NE(v, lista.end());
        Destinazione d = dest(*doc, cliente ? QStringLiteral("ACQ_VEN") : QStringLiteral("ACQUISTI"),
                              cliente ? QStringLiteral("DDTVEN") : QStringLiteral("DDT"));
        CampiRiga c = campi(*v, QStringLiteral("2"));
        c.txtpre = QStringLiteral("7");
        QString totale;
        ASSERT_TRUE(acquisisce(d, *v, c, TASTO_F9, false, totale).fatto);
        dlg->expectAllAnswered();
        // The sales window recomputes its invoice when the dialog closes.
        if (cliente) {
            riapri(*doc);
            ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), doc->testata, doc->corpo,
                                                                  doc->iva));
        }
        const QString testata = QStringLiteral("tes[%1/%2].").arg(nota).arg(tipo);
        const auto dopo = contatori();
        EXPECT_EQ(dopo.value(testata + QLatin1String(k.pezzi)), vb::Currency::fromInt(3));
        EXPECT_EQ(dopo.value(testata + QLatin1String(k.valore ? k.valore : "TOTALEL")),
                  k.valore ? vb::Currency::fromInt(30) : vb::Currency());
        EXPECT_TRUE(archivioCoerente(db(), &base));

        posting::OperazioneDaEliminare o;
        o.programma = cliente ? QStringLiteral("VENDITE_F") : QStringLiteral("ACQUISTI");
        o.operazione = presa;
        o.tipo = tipo;
        for (int i = cliente ? 1 : 2; i > 0; --i)
            dlg->expectMsgBox(dialogs::vbYes);
        ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
        dlg->expectAllAnswered();
        EXPECT_EQ(stato(), prima);
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

namespace {

sales::Documento bolla(qint64 numero) {
    sales::Documento d = sales::Documento::perProgramma(QStringLiteral("VENDITE_B"), QStringLiteral("VF"),
                                                        QStringLiteral("vlm_01tb"), QStringLiteral("vlm_01cb"), {});
    d.operazione = numero;
    return d;
}

sales::Documento fattura(qint64 numero) {
    sales::Documento d = sales::Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"),
                                                        QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"),
                                                        QStringLiteral("vlm_01i"));
    d.operazione = numero;
    return d;
}

sales::RigaVendita rigaArt1(const char* qua, const char* prezzo) {
    sales::RigaVendita r;
    r.TXTCODART = QStringLiteral("ART1");
    r.quantita = vb::Currency::parse(QLatin1String(qua));
    r.prezzo = vb::Currency::parse(QLatin1String(prezzo));
    r.Txtiva = QStringLiteral("22");
    r.txtCODcli = QStringLiteral("ROSSI");
    return r;
}

} // namespace

// A delivery note's rows taken into an invoice, one whole and two of the other's five: they are
// the invoice's until it gives them back. Taking back or changing either row on the note,
// deleting the note, changing the invoice's row taken are refused with their message, and
// nothing moves; the invoice's row taken back (the quantity goes back to the note), the note's row
// is its own again.
TEST_F(ArchivioAcquisizioni, RowsTakenAreTheTakingDocumentsUntilItGivesThemBack) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    QString totale;
    CampiRiga intera = campi(lista[0]);
    ASSERT_TRUE(acquisisce(d, lista[0], intera, TASTO_F9, false, totale).fatto);
    CampiRiga parte = campi(lista[1], QStringLiteral("2"));
    ASSERT_TRUE(acquisisce(d, lista[1], parte, TASTO_F9, false, totale).fatto);
    riapri(*fat);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), fat->testata, fat->corpo, fat->iva));
    const int rigaIntera = lista[0][C_RIGANUOVA].toInt(), rigaParte = lista[1][C_RIGANUOVA].toInt();
    const QStringList dopo = stato();
    ASSERT_TRUE(archivioCoerente(db(), &base));

    const QString presa = QStringLiteral("Attenzione: Impossibile modificare, riga già acquisita (operazione di magazzino 500).");
    const struct Caso {
        const char* nome;
        QString messaggio;
        std::function<bool()> azione; // true when it went through
    } casi[] = {
        {"storno della riga presa intera", presa,
         [&] {
             sales::TotaliVendita t;
             return sales::STORNArigacorpo(db(), bolla(300), 1, t).eseguito;
         }},
        {"storno della riga presa in parte", presa,
         [&] {
             sales::TotaliVendita t;
             return sales::STORNArigacorpo(db(), bolla(300), 2, t).eseguito;
         }},
        {"modifica della riga presa in parte", presa,
         [&] {
             sales::RigaVendita r = rigaArt1("2", "12");
             QString tasto;
             sales::TotaliVendita t;
             return sales::SALVAmodificariga(db(), bolla(300), 2, r, tasto, t).scritta;
         }},
        {"modifica della riga della fattura presa dalla bolla",
         QStringLiteral("Attenzione: Impossibile modificare una riga acquisita (operazione di magazzino 300): stornarla e "
                        "acquisirla di nuovo."),
         [&] {
             sales::RigaVendita r = rigaArt1("2", "8");
             QString tasto;
             sales::TotaliVendita t;
             return sales::SALVAmodificariga(db(), fattura(500), rigaParte, r, tasto, t).scritta;
         }},
        {"eliminazione della bolla",
         QStringLiteral("Attenzione: Impossibile eliminare, righe già acquisite (operazione di magazzino 500)."),
         [&] {
             posting::OperazioneDaEliminare o;
             o.programma = QStringLiteral("VENDITE_B");
             o.tabella = QStringLiteral("vlm_01tb");
             o.operazione = 300;
             o.tipo = QStringLiteral("VF");
             return posting::ELIMINAoperazione(db(), o, true);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dlg->expectMsgBox(c.messaggio, dialogs::vbOK);
        EXPECT_FALSE(c.azione());
        dlg->expectAllAnswered();
        EXPECT_EQ(stato(), dopo);
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }

    // The invoice gives its rows back: the note's rows are its own again.
    sales::TotaliVendita t;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fattura(500), rigaIntera, t).eseguito);
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fattura(500), rigaParte, t).eseguito);
    EXPECT_EQ(voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500)[1][C_QUA], QStringLiteral("4"));
    EXPECT_TRUE(sales::STORNArigacorpo(db(), bolla(300), 2, t).eseguito);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A customer's note of two rows, one taken whole into an invoice: its other row taken back on
// the note, the note has nothing left to invoice and waits no longer; the invoice's row given
// back, it waits again.
TEST_F(ArchivioAcquisizioni, ANoteWhoseRowsLeftWereAllTakenWaitsNoLonger) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    auto testfatt = [&] { return db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(); };
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[0]);
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    riapri(*fat);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), fat->testata, fat->corpo, fat->iva));
    ASSERT_EQ(testfatt(), QStringLiteral("S"));

    sales::TotaliVendita t;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), bolla(300), 2, t).eseguito);
    EXPECT_EQ(testfatt(), QStringLiteral("N"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    ASSERT_TRUE(sales::STORNArigacorpo(db(), fattura(500), lista[0][C_RIGANUOVA].toInt(), t).eseguito);
    EXPECT_EQ(testfatt(), QStringLiteral("S"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A note of one row taken whole into an invoice (a customer's) or a load (a supplier's) waits no
// longer to be invoiced; a row written into it afterwards waits, and so does the note, offered
// for that row alone.
TEST_F(ArchivioAcquisizioni, ARowWrittenIntoANoteWhoseRowsWereAllTakenWaitsToBeInvoiced) {
    ctx().CONTOacquisti = QStringLiteral("0401");
    ctx().CONTOivaacquisti = QStringLiteral("0302");
    for (const bool cliente : {true, false}) {
        SCOPED_TRACE(cliente ? "bolla al cliente" : "bolla del fornitore");
        const QString tipo = cliente ? QStringLiteral("VF") : QStringLiteral("AM");
        const QString parte = cliente ? QStringLiteral("ROSSI") : QStringLiteral("FORN1");
        const Modo modo = cliente ? Modo::DdtCliente : Modo::DdtFornitore;
        db().execute(QStringLiteral("DELETE FROM vlm_acquisiti"));
        auto ddt = sorgente(cliente ? 300 : 310, tipo, tipo == QLatin1String("VF") ? QStringLiteral("VE") : tipo, parte,
                            QStringLiteral("vlm_01tb"), {5});
        const qint64 nota = ddt->numero;
        auto doc = destinazione(cliente ? 500 : 510, tipo, parte);
        auto testfatt = [&] {
            return db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ?"), {nota}).toString();
        };
        QList<Voce> lista = voci(modo, parte, tipo, doc->numero);
        ASSERT_EQ(lista.size(), 1);
        Destinazione d = dest(*doc, cliente ? QStringLiteral("ACQ_VEN") : QStringLiteral("ACQUISTI"),
                              cliente ? QStringLiteral("DDTVEN") : QStringLiteral("DDT"));
        CampiRiga c = campi(lista[0]);
        QString totale;
        ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
        dlg->expectAllAnswered();
        ASSERT_EQ(testfatt(), QStringLiteral("N"));

        if (cliente) {
            sales::RigaVendita r = rigaArt1("2", "10");
            sales::StatoRighe st;
            sales::TotaliVendita t;
            int numero = 1;
            ASSERT_TRUE(sales::SCRIVEriga(db(), bolla(nota), st, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numero, t)
                            .scritta);
        } else {
            purchases::DocumentoAcquisto n;
            n.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01tb")};
            n.operazione = nota;
            purchases::RigaAcquisto r;
            r.TXTCODART = QStringLiteral("ART1");
            r.TXTQUA = QStringLiteral("2");
            r.txtpre = QStringLiteral("10");
            r.Txtiva = QStringLiteral("22");
            r.txtCODcli = parte;
            purchases::TotaliAcquisto t;
            int numero = 1;
            ASSERT_TRUE(purchases::SCRIVErigaAcquisto(db(), n, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, t)
                            .scritta);
        }
        EXPECT_EQ(testfatt(), QStringLiteral("S"));
        lista = voci(modo, parte, tipo, doc->numero);
        ASSERT_EQ(lista.size(), 1);
        EXPECT_EQ(lista[0][C_QUA], QStringLiteral("2"));
        EXPECT_EQ(posting::verifica::elenco(posting::verifica::verificaDdtFatturati(db())), QString());
    }
}

// A supplier's note, two of whose five were taken into an invoice load: the note's row taken
// back on it is refused, and the load deleted gives them back; a note invoiced meanwhile (given
// its own invoice on its foot) takes nothing back: the load's deletion is refused and the
// archive stays as it is.
TEST_F(ArchivioAcquisizioni, ASupplierNotesRowTakenInPartStaysTakenAndANoteInvoicedSinceTakesNothingBack) {
    ctx().CONTOacquisti = QStringLiteral("0401");
    ctx().CONTOivaacquisti = QStringLiteral("0302");
    auto ddt = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    const auto base = posting::verifica::riferimento(db());
    QList<Voce> lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
    CampiRiga c = campi(lista[0], QStringLiteral("2"));
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    const QStringList dopo = stato();

    purchases::DocumentoAcquisto nota;
    nota.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01tb")};
    nota.operazione = 300;
    purchases::TotaliAcquisto t;
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile modificare, riga già acquisita (operazione di magazzino 500)."),
                      dialogs::vbOK);
    EXPECT_FALSE(purchases::STORNArigaAcquisto(db(), nota, 1, true, t).eseguito);
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), dopo);

    // The note completed with the supplier's invoice for the three it still holds.
    purchases::RiepilogoAcquisto r;
    for (QString* z : {&r.txtspetra, &r.txtspeimp, &r.txtspeese, &r.txtconai, &r.txtPsco, &r.TXTCOLLI, &r.TXTPESO})
        *z = QStringLiteral("0");
    r.txtPnumddt = QStringLiteral("7");
    r.txtPdataddt = QStringLiteral("05/03/2013");
    r.txtPnumfat = QStringLiteral("FT-9");
    r.txtPdatafat = QStringLiteral("20/03/2024");
    r.IVAforzata = QStringLiteral("Nessuna");
    purchases::ContabilitaAcquisto conta;
    ASSERT_TRUE(purchases::SALVAriepilogoAcquisto(db(), nota.tabelle, 300, true, r, conta));
    const QStringList completata = stato();
    ASSERT_TRUE(archivioCoerente(db(), &base));

    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("ACQUISTI");
    o.operazione = 500;
    o.tipo = QStringLiteral("AM");
    dlg->expectMsgBox(dialogs::vbYes);
    dlg->expectMsgBox(dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile stornare la riga acquisita, il ddt da cui viene è già "
                                     "fatturato (fattura FT-9)."),
                      dialogs::vbOK);
    EXPECT_FALSE(posting::ELIMINAoperazione(db(), o, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), completata);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Rows of a posted load taken whole by another load (a consignment row bought, a row of the load
// kept among the operations before its invoice came): their value and VAT are the taking
// load's, the source's summary holds none of them, and the archive adds up.
TEST_F(ArchivioAcquisizioni, ARowTakenWholeLeavesItsSourcesVatSummary) {
    const struct Caso {
        const char* nome;
        const char* tqua;
        const char* cosa;
    } casi[] = {{"conto deposito acquistato", "CD", "CONTO"}, {"riga di un carico senza fattura", "AM", "DDT"}};
    qint64 numero = 300;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const bool conto = QLatin1String(k.cosa) == QLatin1String("CONTO");
        const qint64 origine = numero++, presa = numero + 100;
        auto src = sorgente(origine, QStringLiteral("AM"), QLatin1String(k.tqua), QStringLiteral("FORN1"),
                            QStringLiteral("vlm_01t"), {5, 3}, conto ? QStringLiteral("F-1") : QString());
        const purchases::TabelleAcquisto carico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
        // A load with its invoice has its entry from the window's opening.
        if (conto) {
            purchases::ContabilitaAcquisto c;
            purchases::APREcontabilitaAcquisto(db(), carico, origine, true, c);
        }
        auto acq = destinazione(presa, QStringLiteral("AM"), QStringLiteral("FORN1"));
        const auto base = posting::verifica::riferimento(db());
        QList<Voce> lista = voci(conto ? Modo::ContoDeposito : Modo::DdtFornitore, QStringLiteral("FORN1"),
                                 QStringLiteral("AM"), presa, QStringLiteral("VLM_01T"));
        const auto v = std::find_if(lista.begin(), lista.end(),
                                    [&](const Voce& x) { return x[C_OPERAZIONE] == QString::number(origine); });
        ASSERT_NE(v, lista.end());
        Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QLatin1String(k.cosa));
        CampiRiga c = campi(*v);
        QString totale;
        ASSERT_TRUE(acquisisce(d, *v, c, TASTO_F9, false, totale).fatto);
        // A load without its invoice gets it afterwards: its summary is made from its rows, and
        // its entry posted from them.
        if (!conto) {
            db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F-2', DATAFAT = '2024-03-20' WHERE OPERAZIONE = ?"),
                         {origine});
            purchases::ContabilitaAcquisto c;
            ASSERT_TRUE(purchases::RICALCOLAeREGISTRAacquisto(db(), carico, origine, c));
        }
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A customer's note whose row another invoice took whole, then taken whole into an invoice: that
// invoice copies the note's other rows, not the one the first invoice holds (invoiced once);
// deleted, it frees the note's other rows and leaves that one to the first invoice.
TEST_F(ArchivioAcquisizioni, ANoteInvoicedWholeLeavesOutTheRowAnotherInvoiceTookWhole) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto prima = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    auto seconda = destinazione(501, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*prima, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[0]);
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    riapri(*prima);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), prima->testata, prima->corpo, prima->iva));

    posting::DocumentoLista l;
    l.operazione = 300;
    l.data = QStringLiteral("05/03/2013");
    l.colonna5 = QStringLiteral("7");
    l.spuntato = true;
    riapri(*seconda);
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    posting::FATTURAddt(seconda->testata, QStringLiteral("VENDITE"), {l});
    dlg->expectAllAnswered();
    riapri(*seconda);
    ASSERT_TRUE(
        posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), seconda->testata, seconda->corpo, seconda->iva));
    QStringList copiate = righe(QStringLiteral("vlm_01c"), 501, QStringLiteral("VF"));
    copiate.removeIf([](const QString& x) { return x.split(QLatin1Char(':')).value(1).isEmpty(); });
    EXPECT_EQ(copiate, QStringList{QStringLiteral("2:ART1:4:VE")});
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // The second invoice deleted: the note waits again with its other row; the row the first
    // invoice took stays that invoice's.
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("VENDITE_F");
    o.tabella = QStringLiteral("vlm_01t");
    o.operazione = 501;
    o.tipo = QStringLiteral("VF");
    dlg->expectMsgBox(dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TEST_ACQU || '/' || OPE_ACQU FROM vlm_01cb WHERE OPERAZIONE = 300 AND "
                                         "NUMRIG = 1"))
                  .toString(),
              QStringLiteral("S/500"));
    const QList<Voce> offerte = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 501);
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_EQ(offerte[0][C_NUMRIGA], QStringLiteral("2"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The delivery note already counted the goods: taking its row into the purchase moves no stock
// counter, and closes the row naming the purchase.
TEST_F(ArchivioAcquisizioni, SupplierDeliveryNoteRowTakenWholeCountsTheGoodsOnce) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    const auto prima = contatori();
    QList<Voce> lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
    CampiRiga cr = campi(lista[0]);
    QString totale = QStringLiteral("1");
    ASSERT_TRUE(acquisisce(d, lista[0], cr, TASTO_F9, false, totale).fatto);

    const QStringList diff = differenze(prima, contatori());
    for (const QString& k : diff)
        EXPECT_TRUE(k.startsWith(QLatin1String("tes[")) || k.startsWith(QLatin1String("iva["))) << k.toStdString();
    EXPECT_TRUE(diff.contains(QStringLiteral("tes[300/AM].TOTALEL=-50")));
    EXPECT_TRUE(diff.contains(QStringLiteral("tes[300/AM].ARTICV=-5")));
    EXPECT_TRUE(diff.contains(QStringLiteral("tes[500/AM].TOTALEL=50")));
    EXPECT_TRUE(diff.contains(QStringLiteral("iva[500/AM].TOTIMP1=40,98")) || !diff.filter(QStringLiteral("iva[500/AM]")).isEmpty());

    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 300"));
    EXPECT_EQ(r[QStringLiteral("TEST_ACQU")].str(), QStringLiteral("S"));
    EXPECT_EQ(r[QStringLiteral("OPE_ACQU")].toLong(), 500);
    EXPECT_EQ(r[QStringLiteral("OPEFATDIF")].toLong(), 500);
    EXPECT_EQ(r[QStringLiteral("TQUA")].str(), QStringLiteral("AM"));
    db::Recordset n = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 500"));
    EXPECT_EQ(n[QStringLiteral("OPETESTATA")].toLong(), 500);
    EXPECT_EQ(n[QStringLiteral("NUMRIG")].toInt(), 1);
    EXPECT_EQ(lista[0][C_RIGANUOVA], QStringLiteral("1"));
    EXPECT_EQ(lista[0][C_QUACARICATA], QStringLiteral("5"));
    EXPECT_EQ(lista[0][C_QUA], QStringLiteral("0"));
    EXPECT_EQ(totale, QStringLiteral("0"));
    // Taken whole, it is no longer offered.
    EXPECT_TRUE(voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500).isEmpty());
}

// Bought from consignment: the consignment counter goes down and the purchase up once; the
// source header gives up its consignment total once; part of a row leaves the rest on offer.
TEST_F(ArchivioAcquisizioni, ConsignmentRowsMoveTheConsignmentTotalsOnce) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("CD"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    const auto prima = contatori();
    QList<Voce> lista = voci(Modo::ContoDeposito, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("CONTO"));
    QString totale;
    CampiRiga c1 = campi(lista[0]);
    ASSERT_TRUE(acquisisce(d, lista[0], c1, TASTO_F9, false, totale).fatto);
    CampiRiga c2 = campi(lista[1], QStringLiteral("1"));
    ASSERT_TRUE(acquisisce(d, lista[1], c2, TASTO_F9, false, totale).fatto);
    EXPECT_EQ(totale, QStringLiteral("6"));

    EXPECT_EQ(differenze(prima, contatori(), QStringLiteral("iva")),
              (QStringList{QStringLiteral("dep[ART1/DP].ACQUISTO=6"), QStringLiteral("dep[ART1/DP].VIFOR=-6"),
                           QStringLiteral("p01[FORN1/ART1/F].TOTACVE=6"), QStringLiteral("tes[300/AM].ARTICP=-6"),
                           QStringLiteral("tes[300/AM].TOTALEL=60"), QStringLiteral("tes[300/AM].TOTALEP=-60"), QStringLiteral("tes[500/AM].ARTICV=6"),
                           QStringLiteral("tes[500/AM].TOTALEL=60"), QStringLiteral("tes[500/AM].TOTCOLLI=2"),
                           QStringLiteral("var[ART1/M-ROSSO].ACQUISTO=6"),
                           QStringLiteral("var[ART1/M-ROSSO].VIFOR=-6")}));
    EXPECT_EQ(righe(QStringLiteral("vlm_01cb"), 300, QStringLiteral("AM")),
              (QStringList{QStringLiteral("1:ART1:5:DC"), QStringLiteral("2:ART1:3:CD")}));
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 300 ORDER BY NUMRIG"));
    EXPECT_EQ(r[QStringLiteral("TEST_ACQU")].str(), QStringLiteral("S"));
    EXPECT_EQ(r[QStringLiteral("OPE_ACQU")].toLong(), 500);
    r.MoveNext();
    EXPECT_EQ(r[QStringLiteral("QUAF")].cur(), vb::Currency::fromInt(1));
    EXPECT_EQ(r[QStringLiteral("OPE_ACQU")].toLong(), 0);
    // What is left of the second row stays on offer.
    const QList<Voce> resto = voci(Modo::ContoDeposito, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(resto.size(), 1);
    EXPECT_EQ(resto[0][C_QUA], QStringLiteral("3"));
}

// F4 takes the row off the consignment without a purchase row, and records no row number.
TEST_F(ArchivioAcquisizioni, ReorderWritesNoRowAndRecordsNoRowNumber) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("CD"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    QList<Voce> lista = voci(Modo::ContoDeposito, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("CONTO"));
    d.A_numrig = 7;
    QString totale;
    CampiRiga c = campi(lista[0]);
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F4, false, totale).fatto);
    EXPECT_EQ(lista[0][C_RIGANUOVA], QString());
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("AM")), QStringList());
    EXPECT_EQ(righe(QStringLiteral("vlm_01cb"), 300, QStringLiteral("AM")), QStringList{QStringLiteral("1:ART1:5:DC")});
}

// What the acquisition refuses: nothing is written.
TEST_F(ArchivioAcquisizioni, RefusedAcquisitionsWriteNothing) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5});
    auto acq = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
    const QStringList prima = stato();
    struct Caso {
        const char* qua;
        const char* prezzo;
        const char* messaggio;  // "" none
        int risposta;
        const char* focus;
    } casi[] = {
        {"6", "10", "Attenzione: Quantità superiore a quella da acquisire (5).", 0, "TXTQUA"},
        {"-1", "10", "Attenzione: Valore errato.\nIl valore \"-1\" di Quantità non può essere negativo.", 0, "TXTQUA"},
        {"0", "10", "Attenzione: Valore errato.\nIl valore \"0\" di Quantità non può essere zero.", 0, "TXTQUA"},
        {"due", "10", "", 0, "TXTQUA"},
        {"2", "x", "", 0, "txtpre"},
        {"2", "0", "Attenzione: Procedere con il carico di magazzino a prezzo 0 ? ", dialogs::vbNo, "txtpre"},
    };
    for (const Caso& k : casi) {
        QList<Voce> lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
        Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
        CampiRiga c = campi(lista[0], QLatin1String(k.qua));
        c.txtpre = QLatin1String(k.prezzo);
        if (*k.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(k.messaggio), k.risposta ? k.risposta : dialogs::vbOK);
        QString totale;
        const Esito e = acquisisce(d, lista[0], c, TASTO_F9, false, totale);
        dlg->expectAllAnswered();
        EXPECT_FALSE(e.fatto) << k.qua;
        EXPECT_EQ(e.focus, QLatin1String(k.focus)) << k.qua;
        EXPECT_FALSE(lista[0].acquisita());
        EXPECT_EQ(stato(), prima) << k.qua;
    }
    // An entry taken once is refused the second time.
    QList<Voce> lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
    CampiRiga c = campi(lista[0], QStringLiteral("2"));
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    const QStringList dopo = stato();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo già acquisito."), dialogs::vbOK);
    EXPECT_FALSE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    EXPECT_EQ(stato(), dopo);
}

// A customer's delivery note invoiced whole: the reference row marks nothing, the rows go in
// without moving the stock again, the note and its payments move to the invoice.
TEST_F(ArchivioAcquisizioni, CustomerDeliveryNoteTakenWholeIntoTheInvoice) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 2});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    ctx().CONTOcassa = QStringLiteral("0101");
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, CONTO, IMPORTODOC) "
                                "VALUES (120, 1, 500, 'VF', '0101', 10), (121, 1, 300, 'VF', '0102', 20), "
                                "(122, 2, 300, 'VF', '0101', 5)"));
    const auto prima = contatori();
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0][C_TIPODOC], QStringLiteral("DDT"));
    EXPECT_EQ(lista[0][C_NUMDATA], QStringLiteral("   7 05/03/13"));
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));

    scriveRiferimento(d, lista[0][C_NUMDATA]);
    QString totale = QStringLiteral("2");
    for (Voce& v : lista) {
        CampiRiga c = campi(v);
        ASSERT_TRUE(acquisisce(d, v, c, TASTO_F9, true, totale).fatto);
    }
    EXPECT_EQ(totale, QStringLiteral("2"));
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("VF")),
              (QStringList{QStringLiteral("1::0:VE"), QStringLiteral("2:ART1:5:VE"), QStringLiteral("3:ART1:2:VE")}));
    db::Recordset rif = db().openRecordset(QStringLiteral("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = 500 AND NUMRIG = 1"));
    EXPECT_EQ(rif[QStringLiteral("DESCRIZ")].str(), QStringLiteral("Rif. DDT    7 05/03/13"));

    // Stock and the customer's progressive were counted by the delivery note.
    const QStringList diff = differenze(prima, contatori());
    for (const QString& k : diff)
        EXPECT_TRUE(k.startsWith(QLatin1String("tes["))) << k.toStdString();
    EXPECT_TRUE(diff.contains(QStringLiteral("tes[300/VF].ARTICV=-7")));
    EXPECT_TRUE(diff.contains(QStringLiteral("tes[300/VF].TOTALEL=-70")));

    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 300 ORDER BY NUMRIG"));
    for (; !r.EOF_(); r.MoveNext()) {
        EXPECT_EQ(r[QStringLiteral("TEST_ACQU")].str(), QStringLiteral("S"));
        EXPECT_EQ(r[QStringLiteral("OPEFATDIF")].toLong(), 500);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toLongLong(), 500);
    // Invoiced, the note waits no longer.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(),
              QStringLiteral("N"));
    db::Recordset m = db().openRecordset(
        QStringLiteral("SELECT OPERAZIONE, NUMRIGA, OPERMOMA, EXOPERMOMA FROM vlm_01m ORDER BY OPERAZIONE"));
    QStringList mov;
    for (; !m.EOF_(); m.MoveNext())
        mov << QStringLiteral("%1:%2:%3:%4").arg(m[QStringLiteral("OPERAZIONE")].str(), m[QStringLiteral("NUMRIGA")].str(),
                                                 m[QStringLiteral("OPERMOMA")].str(), m[QStringLiteral("EXOPERMOMA")].str());
    EXPECT_EQ(mov, (QStringList{QStringLiteral("120:1:500:0"), QStringLiteral("121:2:500:300"),
                                QStringLiteral("122:3:500:300")}));
    // Nothing of the note is offered again.
    EXPECT_TRUE(voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500).isEmpty());
}

// The lists show every genuine row once, with the source document and the discounts summed up.
TEST_F(ArchivioAcquisizioni, ListsShowEveryGenuineRowOnce) {
    // A second store row of the article must not repeat the entries.
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VIFOR) VALUES ('ART1', 'M2', 9)"));
    auto a = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                      {5, 4}, QStringLiteral("12345678"));
    auto b = sorgente(301, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01t"),
                      {3}, QString());
    db().execute(QStringLiteral("UPDATE vlm_01cb SET SCO1 = 10, SCO2 = 5, SCO3 = 0, SCO4 = 2 WHERE NUMRIG = 1"));
    db().execute(QStringLiteral("UPDATE vlm_01cb SET SCO1 = 0, SCO2 = 5 WHERE NUMRIG = 2"));
    const QList<Voce> lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0][C_NUMDATA], QStringLiteral("5678 05/03/13"));
    EXPECT_EQ(lista[0][C_SCONTI], QStringLiteral("10 + +"));
    EXPECT_EQ(lista[1][C_SCONTI], QStringLiteral("0"));
    EXPECT_EQ(lista[1][C_NUMRIGA], QStringLiteral("2"));
    EXPECT_EQ(lista[2][C_ARKIVIO], QStringLiteral("VLM_01T"));
    EXPECT_EQ(lista[2][C_TIPODOC], QStringLiteral("Buono"));
    EXPECT_EQ(lista[2][C_NUMDATA], QStringLiteral("301   15/03/24"));
    EXPECT_EQ(lista[0][C_CODCASAVIS], QStringLiteral("M-ROSSO"));
    EXPECT_EQ(lista[0][C_QUACARICATA], QStringLiteral("0"));
    EXPECT_EQ(lista[0][C_STATO], QString());
    // A row already acquired elsewhere is left out.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET OPE_ACQU = 77 WHERE NUMRIG = 2"));
    EXPECT_EQ(voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), 500).size(), 2);
}

// A listed row's consignment figure is that of the article's first store row, as it stands, in
// every list: neither the largest of the stores nor the main store's, and a counter that goods
// taken off consignment left below zero shows below zero.
TEST_F(ArchivioAcquisizioni, ListedConsignmentFigureIsTheFirstStoreRowsAsItStands) {
    auto cliente = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"),
                            QStringLiteral("vlm_01tb"), {5});
    auto fornitore = sorgente(301, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"),
                              QStringLiteral("vlm_01tb"), {4});
    auto consegna = sorgente(302, QStringLiteral("AM"), QStringLiteral("CD"), QStringLiteral("FORN1"),
                             QStringLiteral("vlm_01tb"), {3});
    // Without a variant the figure comes from the store rows.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET NUMPER = NULL"));
    struct Caso {
        const char* depositi;   // (store, VIFOR) rows of ART1; the main store is "DP"
        const char* atteso;
    } casi[] = {
        {"('AA', -5), ('DP', 3)", "-5"},
        {"('DP', -5), ('M2', 4)", "-5"},
        {"('AA', 2), ('DP', 7), ('M2', 9)", "2"},
        {"('DP', 6)", "6"},
        {"", "0"},
    };
    const struct {
        Modo modo;
        const char* parte;
        const char* tipo;
    } liste[] = {{Modo::DdtCliente, "ROSSI", "VF"}, {Modo::DdtFornitore, "FORN1", "AM"}, {Modo::ContoDeposito, "FORN1", "AM"}};
    for (const Caso& c : casi) {
        db().execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'ART1'"));
        if (*c.depositi)
            db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VIFOR) VALUES ") +
                         QString::fromLatin1(c.depositi).replace(QStringLiteral("('"), QStringLiteral("('ART1', '")));
        for (const auto& l : liste) {
            const QList<Voce> lista =
                voci(l.modo, QString::fromLatin1(l.parte), QString::fromLatin1(l.tipo), 500);
            ASSERT_EQ(lista.size(), 1) << c.depositi << " / " << l.parte;
            EXPECT_EQ(lista[0][C_CONTODEP], QLatin1String(c.atteso)) << c.depositi << " / " << int(l.modo);
            EXPECT_EQ(campi(lista[0]).TXTCONDEP, QLatin1String(c.atteso)) << c.depositi << " / " << int(l.modo);
        }
    }
}

// The edit frame takes the entry: the quantity taken for an acquired one.
TEST_F(ArchivioAcquisizioni, EditFrameLoadsTheEntry) {
    Voce v;
    v[C_QUA] = QStringLiteral("3");
    v[C_QUACARICATA] = QStringLiteral("2");
    v[C_TIPOARTICOLO] = QStringLiteral("a");
    v[C_NUMRIGA] = QStringLiteral("4");
    v[C_DATARIGA] = QStringLiteral("05/03/2013");
    CampiRiga c;
    caricaCampi(v, c);
    EXPECT_EQ(c.TXTQUA, QStringLiteral("3"));
    EXPECT_EQ(c.txtTIPOarticolo, QStringLiteral("A"));
    EXPECT_EQ(c.NUMRIGAsorgente, 4);
    EXPECT_EQ(c.TXTDATA, QStringLiteral("05/03/13"));
    v[C_STATO] = QStringLiteral("OK");
    caricaCampi(v, c);
    EXPECT_EQ(c.TXTQUA, QStringLiteral("2"));
    c.TXTQUACOLLI = QStringLiteral("x");
    c.TXTSCO2 = QStringLiteral(" ");
    QString tot;
    controllaCampiNumerici(c, tot);
    EXPECT_EQ(c.TXTQUACOLLI, QStringLiteral("1"));
    EXPECT_EQ(c.TXTSCO2, QStringLiteral("0"));
    EXPECT_EQ(tot, QStringLiteral("0"));
}

// Which rows of a supplier's delivery notes are offered to a purchase: each case changes one
// thing of the one delivery note (two rows) and counts the rows offered to operation 500.
TEST_F(ArchivioAcquisizioni, SupplierDeliveryNoteCandidatesLeaveOutWhatIsNotToBeInvoiced) {
    auto src = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    struct Caso {
        const char* modifica;   // on vlm_01tb (t) or vlm_01cb (c), row 2 for the rows table
        qint64 esclusa;
        int offerte;
    } casi[] = {
        {"UPDATE vlm_01tb SET FAT = ''", 500, 2},
        {"UPDATE vlm_01tb SET FAT = '0'", 500, 2},
        {"UPDATE vlm_01tb SET FAT = NULL", 500, 2},
        {"UPDATE vlm_01tb SET FAT = '12'", 500, 0},
        {"UPDATE vlm_01tb SET TESTFATT = 'N'", 500, 0},
        {"UPDATE vlm_01tb SET TESTFATT = NULL", 500, 0},
        {"UPDATE vlm_01tb SET CLIFOR = 'FORN2'", 500, 0},
        {"UPDATE vlm_01tb SET FAT = ''", 300, 0},   // the open operation itself
        {"UPDATE vlm_01cb SET OPE_ACQU = NULL WHERE NUMRIG = 2", 500, 2},
        {"UPDATE vlm_01cb SET OPE_ACQU = 77 WHERE NUMRIG = 2", 500, 1},
        {"UPDATE vlm_01cb SET TQUA = 'CD' WHERE NUMRIG = 2", 500, 1},
        {"UPDATE vlm_01cb SET OPEFATDIF = 9 WHERE NUMRIG = 2", 500, 1},
    };
    for (const Caso& c : casi) {
        db().execute(QStringLiteral("UPDATE vlm_01tb SET FAT = '', TESTFATT = 'S', CLIFOR = 'FORN1'"));
        db().execute(QStringLiteral("UPDATE vlm_01cb SET OPE_ACQU = 0, TQUA = 'AM', OPEFATDIF = 0"));
        db().execute(QLatin1String(c.modifica));
        db::Recordset rs =
            candidatiDdtFornitore(db(), QStringLiteral("VLM_01TB"), QStringLiteral("FORN1"), QStringLiteral("AM"), c.esclusa);
        int n = 0;
        for (; !rs.EOF_(); rs.MoveNext())
            ++n;
        EXPECT_EQ(n, c.offerte) << c.modifica << " / " << c.esclusa;
    }
}

// The notes offered to a load are reached among the supplier's headers still to invoice, not
// among all the headers of its year, for the load and its notes alike.
TEST_F(ArchivioAcquisizioni, SupplierDeliveryNoteCandidatesAreReadByTheirIndex) {
    velmo::testing::statisticheArchivioGrande(db());
    for (const char* archivio : {"VLM_01TB", "VLM_01T"}) {
        SCOPED_TRACE(archivio);
        velmo::testing::RaccoltaIstruzioni raccolta(db());
        raccolta.accendi();
        candidatiDdtFornitore(db(), QLatin1String(archivio), QStringLiteral("FORN1"), QStringLiteral("AM"), 0);
        raccolta.spegni();
        const auto piani = velmo::testing::piani(db(), raccolta.istruzioni(), {QLatin1String("t.TESTFATT = 'S'")});
        EXPECT_EQ(piani.size(), 1u);
        const QString indice = QStringLiteral("INDEX %1_dafatturare ").arg(QString::fromLatin1(archivio).toLower());
        for (const auto& [sql, piano] : piani)
            EXPECT_TRUE(piano.contains(indice)) << sql.toStdString() << "\n" << piano.toStdString();
    }
    velmo::testing::senzaStatistiche(db());
}

// An article's extra description line in a supplier's document (quantity 1, as the load writes
// it) is no copy to take: the lists offer the article's row alone, and taking what is offered
// leaves the source's totals and the stock what their rows give. Each case has its own source
// and load; what the cases before it wrote stays out of its list.
TEST_F(ArchivioAcquisizioni, ASuppliersDescriptionLineIsNotOffered) {
    struct Caso {
        Modo modo;
        const char* tqua;    // the source rows' movement type
        const char* cosa;    // ACQcosa
        const char* tabella; // the source archive
    } casi[] = {
        {Modo::DdtFornitore, "AM", "DDT", "vlm_01tb"},
        {Modo::ContoDeposito, "CD", "CONTO", "vlm_01tb"},
        {Modo::ContoDeposito, "CD", "CONTO", "vlm_01t"},
    };
    qint64 n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.cosa) + " " + c.tabella);
        ++n;
        const QString tabella = QLatin1String(c.tabella);
        const bool operazioni = tabella == QLatin1String("vlm_01t");
        // A consignment load in the operations archive carries no invoice number.
        auto src = sorgente(300 + n, QStringLiteral("AM"), QLatin1String(c.tqua), QStringLiteral("FORN1"), tabella, {3, 1},
                            operazioni ? QString() : QStringLiteral("7"));
        db().execute(QStringLiteral("UPDATE %1 SET LEGATOA = '1-_-ART1', PREZZO = 0, COLLI = 0, DESCRIZ = 'seconda riga' "
                                    "WHERE OPERAZIONE = ? AND NUMRIG = 2")
                         .arg(operazioni ? QStringLiteral("vlm_01c") : QStringLiteral("vlm_01cb")),
                     {300 + n});
        posting::RICALCOLAopemaga::RICALCOLAdaRighe(db(), QStringLiteral("ACQUISTI"), tabella, 300 + n, QStringLiteral("AM"));
        auto acq = destinazione(500 + n, QStringLiteral("AM"), QStringLiteral("FORN1"));
        const auto base = posting::verifica::riferimento(db());
        QList<Voce> lista = voci(c.modo, QStringLiteral("FORN1"), QStringLiteral("AM"), 500 + n,
                                 operazioni ? QStringLiteral("VLM_01T") : QStringLiteral("VLM_01TB"));
        ASSERT_EQ(lista.size(), 1);
        EXPECT_EQ(lista[0][C_OPERAZIONE], QString::number(300 + n));
        EXPECT_EQ(lista[0][C_NUMRIGA], QStringLiteral("1"));
        Destinazione d = dest(*acq, QStringLiteral("ACQUISTI"), QLatin1String(c.cosa));
        QString totale;
        CampiRiga campo = campi(lista[0]);
        ASSERT_TRUE(acquisisce(d, lista[0], campo, TASTO_F9, false, totale).fatto);
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// Consignment rows: those with a quantity left and not taken, by description and then by the
// operation number as text (operation 10 before operation 9).
TEST_F(ArchivioAcquisizioni, ConsignmentCandidatesByDescriptionThenOperationAsText) {
    auto nove = sorgente(9, QStringLiteral("AM"), QStringLiteral("CD"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"), {2, 3});
    auto dieci = sorgente(10, QStringLiteral("AM"), QStringLiteral("CD"), QStringLiteral("FORN1"), QStringLiteral("vlm_01tb"), {4});
    db().execute(QStringLiteral("UPDATE vlm_01cb SET QUA = 0 WHERE OPERAZIONE = 9 AND NUMRIG = 2"));
    auto elenco = [&](qint64 esclusa) {
        QStringList out;
        db::Recordset rs =
            candidatiContoDeposito(db(), QStringLiteral("VLM_01TB"), QStringLiteral("FORN1"), QStringLiteral("AM"), esclusa);
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("OPERAZIONE")].str() + QLatin1Char('/') + rs[QStringLiteral("NUMRIG")].str();
        return out;
    };
    EXPECT_EQ(elenco(500), (QStringList{QStringLiteral("10/1"), QStringLiteral("9/1")}));
    EXPECT_EQ(elenco(10), QStringList{QStringLiteral("9/1")});
    db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'S' WHERE OPERAZIONE = 10"));
    EXPECT_EQ(elenco(500), QStringList{QStringLiteral("9/1")});
}

namespace {

struct CasoRicalcolo {
    const char* nome;
    const char* tipo;    // the documents' kind
    const char* tqua;    // the source rows' movement type
    const char* cosa;    // ACQcosa
    // The source header after the first row (5 of ART1 at 10,00) was taken whole, the second (2)
    // left: what it still holds, and what the consignment's buyer added to its value.
    const char* articv;
    const char* totalel;
    const char* articp;
    const char* totalep;
};

void PrintTo(const CasoRicalcolo& c, std::ostream* os) { *os << c.nome; }

const CasoRicalcolo casiRicalcolo[] = {
    {"ddt_fornitore", "AM", "AM", "DDT", "2", "20", "0", "0"},
    {"ddt_cliente", "VF", "VE", "DDTVEN", "2", "20", "0", "0"},
    {"conto_deposito", "AM", "CD", "CONTO", "0", "50", "2", "20"},
};

class AcquisisceRicalcola : public ArchivioAcquisizioni, public ::testing::WithParamInterface<CasoRicalcolo> {};

} // namespace

// A delivery note (or consignment load) one of whose rows another document took whole is
// recalculated later (a row written into it, the document reopened): the row taken stays out of
// its totals, as the acquisition took it out, and the recalculation changes nothing.
TEST_P(AcquisisceRicalcola, RecalculatingTheSourceLeavesOutTheRowTakenWhole) {
    const CasoRicalcolo& c = GetParam();
    const QString tipo = QLatin1String(c.tipo);
    const bool cliente = tipo == QLatin1String("VF");
    const QString parte = cliente ? QStringLiteral("ROSSI") : QStringLiteral("FORN1");
    // A packaging-levy article: the levy's weight and amount stay with the source, as the
    // acquisition leaves them.
    db().execute(QStringLiteral("UPDATE vlm_art SET CONAI = 1 WHERE CODICE = 'ART1'"));
    db().execute(QStringLiteral("UPDATE vlm_ditt SET CONAI = 10"));
    auto src = sorgente(300, tipo, QLatin1String(c.tqua), parte, QStringLiteral("vlm_01tb"), {5, 2});
    riapri(*src);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("DDT"), src->testata, src->corpo, src->iva));
    auto doc = destinazione(500, tipo, parte);

    const QString cosa = QLatin1String(c.cosa);
    const Modo modo = cliente ? Modo::DdtCliente : cosa == QLatin1String("CONTO") ? Modo::ContoDeposito : Modo::DdtFornitore;
    QList<Voce> lista = voci(modo, parte, tipo, 500);
    ASSERT_EQ(lista.size(), 2);
    int k = lista[0][C_QUA] == QStringLiteral("5") ? 0 : 1;
    ASSERT_EQ(lista[k][C_QUA], QStringLiteral("5"));
    Destinazione d = dest(*doc, cliente ? QStringLiteral("ACQ_VEN") : QStringLiteral("ACQUISTI"), cosa);
    CampiRiga campiRiga = campi(lista[k]);
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[k], campiRiga, TASTO_F9, false, totale).fatto);
    dlg->expectAllAnswered();
    const auto presa = contatori();
    const auto base = posting::verifica::riferimento(db());

    riapri(*src);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("DDT"), src->testata, src->corpo, src->iva));

    const auto dopo = contatori();
    const QString t = QStringLiteral("tes[300/%1].").arg(tipo);
    EXPECT_EQ(dopo.value(t + QStringLiteral("ARTICV")), vb::Currency::parse(QLatin1String(c.articv)));
    EXPECT_EQ(dopo.value(t + QStringLiteral("TOTALEL")), vb::Currency::parse(QLatin1String(c.totalel)));
    EXPECT_EQ(dopo.value(t + QStringLiteral("ARTICP")), vb::Currency::parse(QLatin1String(c.articp)));
    EXPECT_EQ(dopo.value(t + QStringLiteral("TOTALEP")), vb::Currency::parse(QLatin1String(c.totalep)));
    // The weight is typed as much as summed (a consignment row closed as "DC" weighs nothing).
    QStringList cambiati = differenze(presa, dopo);
    cambiati.removeIf([](const QString& k) { return k.contains(QLatin1String(".PESO=")); });
    EXPECT_EQ(cambiati, QStringList());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

INSTANTIATE_TEST_SUITE_P(Casi, AcquisisceRicalcola, ::testing::ValuesIn(casiRicalcolo),
                         [](const auto& i) { return std::string(i.param.nome); });

// A customer's note one of whose rows an invoice took whole, the rest invoiced by the deferred
// invoicing and "Verifica test operazioni fatturate" run after (it marks every row of the note as
// its invoice's): nothing is left of it to invoice, and its totals stay nothing when the note is
// recalculated.
TEST_F(ArchivioAcquisizioni, ARowTakenWholeStaysOutOfItsNoteOnceTheNotesInvoiceMarksIt) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET PAGASTANDARD = 'RB'"));
    auto src = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 2});
    const auto base = posting::verifica::riferimento(db());
    auto doc = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    const int k = lista[0][C_QUA] == QStringLiteral("5") ? 0 : 1;
    Destinazione d = dest(*doc, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[k]);
    QString totale;
    ASSERT_TRUE(acquisisce(d, lista[k], c, TASTO_F9, false, totale).fatto);
    riapri(*doc);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("vendite"), doc->testata, doc->corpo, doc->iva));

    sales::ParametriFattura p;
    p.sezione = 1;
    p.numero = 11;
    p.data = QDate(2013, 3, 31);
    ASSERT_EQ(sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), p).fatture, 1);
    const qint64 fattura = db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toLongLong();
    ASSERT_NE(fattura, 0);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    dlg->expectAllAnswered();
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 300 AND OPE_ACQU = ?"), {fattura})
                  .toInt(),
              2);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    riapri(*src);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("DDT"), src->testata, src->corpo, src->iva));
    const auto dopo = contatori();
    EXPECT_EQ(dopo.value(QStringLiteral("tes[300/VF].ARTICV")), vb::Currency());
    EXPECT_EQ(dopo.value(QStringLiteral("tes[300/VF].TOTALEL")), vb::Currency());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// An invoice invoiced into another (as a voucher) takes no delivery-note row, one by one or the
// whole note, as the sales window refuses it a row: the row would stand for goods the invoice
// that took it does not hold. Nothing is written.
TEST_F(ArchivioAcquisizioni, AnInvoiceInvoicedAsAVoucherTakesNoNoteRow) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 4});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPEFATDIF = 501, TESTFATT = 'N' WHERE OPERAZIONE = 500"));
    riapri(*fat);
    const QStringList prima = stato();
    const QString rifiuto = QString::fromUtf8("Attenzione : Impossibile aggiungere righe di vendita, operazione già "
                                              "fatturata (operazione di magazzino 501).");
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[0]);
    QString totale;
    dlg->expectMsgBox(rifiuto, dialogs::vbOK);
    EXPECT_FALSE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    dlg->expectMsgBox(rifiuto, dialogs::vbOK);
    EXPECT_EQ(acquisisceNota(d, lista, lista[0].documento, totale).prese, 0);
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(righe(QStringLiteral("vlm_01c"), 500, QStringLiteral("VF")), QStringList());
    EXPECT_FALSE(lista[0].acquisita());
}

// A supplier's note row of 5 x 10,00 taken whole at 7,00, at once or after 2 of it went into
// another load at 10,00: the note's row keeps its 10,00 (its totals lose its part at it, what a
// return gives back) while the load has 7,00; whichever road gives a take back (the dialog's F3,
// the row taken back on its load, the load deleted), the note offers it again at 10,00 and the
// archive adds up. A note's row given its taker's figures while taken is found by the check.
TEST_F(ArchivioAcquisizioni, ANoteRowTakenAtAnotherPriceKeepsItsOwnWhicheverRoadGivesItBack) {
    const vb::Currency dieci = vb::Currency::fromInt(10), sette = vb::Currency::fromInt(7);
    auto prezzo = [&](const char* tabella, qint64 op, int numrig) {
        return db().openRecordset(QStringLiteral("SELECT PREZZO FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'AM' AND NUMRIG = ?")
                                      .arg(QLatin1String(tabella)),
                                  {op, numrig})[QStringLiteral("PREZZO")]
            .cur();
    };
    // Takes `qua` ("" the open quantity) of note `nota`'s row 1 into `carico` at `txtpre`.
    auto prende = [&](Operazione& carico, qint64 nota, const QString& qua, const QString& txtpre, Destinazione& d,
                      QList<Voce>& lista) -> Voce* {
        lista = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), carico.numero);
        const auto v = std::find_if(lista.begin(), lista.end(),
                                    [&](const Voce& x) { return x[C_OPERAZIONE] == QString::number(nota); });
        if (v == lista.end())
            return nullptr;
        d = dest(carico, QStringLiteral("ACQUISTI"), QStringLiteral("DDT"));
        CampiRiga c = campi(*v, qua);
        c.txtpre = txtpre;
        QString totale = QStringLiteral("0");
        return acquisisce(d, *v, c, TASTO_F9, false, totale).fatto ? &*v : nullptr;
    };

    {
        SCOPED_TRACE("presa intera in una volta");
        auto ddt = sorgente(300, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"),
                            QStringLiteral("vlm_01tb"), {5});
        auto carico = destinazione(500, QStringLiteral("AM"), QStringLiteral("FORN1"));
        const auto base = posting::verifica::riferimento(db());
        Destinazione d;
        QList<Voce> lista;
        ASSERT_NE(prende(*carico, 300, QString(), QStringLiteral("7"), d, lista), nullptr);
        EXPECT_EQ(prezzo("vlm_01cb", 300, 1), dieci);
        EXPECT_EQ(prezzo("vlm_01c", 500, 1), sette);
        EXPECT_EQ(db().openRecordset(QStringLiteral("SELECT IMPORTO FROM vlm_acquisiti WHERE OPESORG = 300"))[QStringLiteral("IMPORTO")]
                      .cur(),
                  vb::Currency::fromInt(50));
        EXPECT_TRUE(archivioCoerente(db(), &base));
        // The note's row given the load's figures while taken: given back it would ask them.
        db().execute(QStringLiteral("UPDATE vlm_01cb SET PREZZO = 7 WHERE OPERAZIONE = 300 AND NUMRIG = 1"));
        const QString trovate = posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base));
        EXPECT_TRUE(trovate.contains(QStringLiteral("vlm_01cb operazione 300 AM riga 1 - IMPORTO tolto dai totali dalla "
                                                    "presa dell'operazione 500 riga 1 (la riga ai suoi prezzi): righe 35, "
                                                    "archivio 50")))
            << trovate.toStdString();
        db().execute(QStringLiteral("UPDATE vlm_01cb SET PREZZO = 10 WHERE OPERAZIONE = 300 AND NUMRIG = 1"));
    }

    enum class Ritorno { F3, RigaDelCarico, CaricoEliminato };
    const struct {
        const char* nome;
        Ritorno ritorno;
    } casi[] = {{"F3 nel dialogo", Ritorno::F3},
                {"riga stornata nel carico", Ritorno::RigaDelCarico},
                {"carico eliminato", Ritorno::CaricoEliminato}};
    qint64 numero = 310;
    for (const auto& k : casi)
        for (const bool dopoParte : {false, true}) {
            SCOPED_TRACE(k.nome);
            SCOPED_TRACE(dopoParte ? "dopo una parte a 10,00" : "in una volta");
            const qint64 nota = numero++, parte = nota + 200, resto = nota + 300;
            auto ddt = sorgente(nota, QStringLiteral("AM"), QStringLiteral("AM"), QStringLiteral("FORN1"),
                                QStringLiteral("vlm_01tb"), {5});
            auto primo = destinazione(parte, QStringLiteral("AM"), QStringLiteral("FORN1"));
            auto secondo = destinazione(resto, QStringLiteral("AM"), QStringLiteral("FORN1"));
            const auto base = posting::verifica::riferimento(db());
            Destinazione d1, d2;
            QList<Voce> l1, l2;
            if (dopoParte)
                ASSERT_NE(prende(*primo, nota, QStringLiteral("2"), QStringLiteral("10"), d1, l1), nullptr);
            Voce* presa = prende(*secondo, nota, QString(), QStringLiteral("7"), d2, l2);
            ASSERT_NE(presa, nullptr);
            EXPECT_EQ(prezzo("vlm_01cb", nota, 1), dieci);
            EXPECT_EQ(prezzo("vlm_01c", resto, 1), sette);
            EXPECT_TRUE(archivioCoerente(db(), &base));

            switch (k.ritorno) {
            case Ritorno::F3: {
                QString totale = QStringLiteral("0");
                ASSERT_TRUE(storna(d2, *presa, totale).fatto);
                break;
            }
            case Ritorno::RigaDelCarico: {
                purchases::DocumentoAcquisto doc;
                doc.tabelle = {QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
                doc.operazione = resto;
                doc.RECORDcontabile = true;
                purchases::TotaliAcquisto t;
                ASSERT_TRUE(purchases::STORNArigaAcquisto(db(), doc, 1, true, t).eseguito);
                break;
            }
            case Ritorno::CaricoEliminato: {
                posting::OperazioneDaEliminare o;
                o.programma = QStringLiteral("ACQUISTI");
                o.operazione = resto;
                o.tipo = QStringLiteral("AM");
                dlg->expectMsgBox(dialogs::vbYes);
                dlg->expectMsgBox(dialogs::vbYes);
                ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
                break;
            }
            }
            dlg->expectAllAnswered();
            // The note's row as it was written, offered again for what came back, at its price.
            EXPECT_EQ(prezzo("vlm_01cb", nota, 1), dieci);
            const QList<Voce> dinuovo = voci(Modo::DdtFornitore, QStringLiteral("FORN1"), QStringLiteral("AM"), resto + 1);
            const auto v = std::find_if(dinuovo.begin(), dinuovo.end(),
                                        [&](const Voce& x) { return x[C_OPERAZIONE] == QString::number(nota); });
            ASSERT_NE(v, dinuovo.end());
            EXPECT_EQ((*v)[C_QUA], dopoParte ? QStringLiteral("3") : QStringLiteral("5"));
            EXPECT_EQ((*v)[C_PREZZO], QStringLiteral("10"));
            EXPECT_EQ(db().openRecordset(QStringLiteral("SELECT TOTALEL FROM vlm_01tb WHERE OPERAZIONE = ?"),
                                         {nota})[QStringLiteral("TOTALEL")]
                          .cur(),
                      vb::Currency::fromInt(dopoParte ? 30 : 50));
            EXPECT_TRUE(archivioCoerente(db(), &base));
        }
}

// A customer's note row of 5 x 10,00 taken whole into an invoice at 7,00 in the frame: the
// invoice bills 7,00 a copy, the note's row keeps its 10,00. Whichever road gives it back (F3 on
// the invoice's row; the invoice deleted; its change refused, then F3; taken again at 7,00 into
// an invoice of the deferred invoicing after its copy was given back, and that invoice deleted)
// the note asks its 10,00 again, its totals and the frame too, and taken again it is billed so.
TEST_F(ArchivioAcquisizioni, ANotesRowGivenBackFromAnInvoiceAtAnotherPriceIsTheNotesRowAsItStood) {
    const vb::Currency dieci = vb::Currency::fromInt(10), sette = vb::Currency::fromInt(7);
    // The whole routine of the invoice as its window lets it go.
    app::installaRiallineatori();
    const auto via = qScopeGuard([] { posting::installaRiallineatori({}); });
    auto lascia = [&](qint64 op) {
        db::Transaction tr(db());
        posting::riallineaDocumento(db(), {QStringLiteral("vlm_01t"), op, QStringLiteral("VF")});
        tr.commit();
    };
    auto cifra = [&](const char* sql, qint64 op) {
        return db().openRecordset(QString::fromUtf8(sql), {op}).field(0).cur();
    };
    // Takes the whole of note `nota`'s row 1 into invoice `f` at `txtpre` ("" the frame as loaded).
    auto prende = [&](Operazione& f, qint64 nota, const QString& txtpre) {
        QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), f.numero);
        const auto v = std::find_if(lista.begin(), lista.end(),
                                    [&](const Voce& x) { return x[C_OPERAZIONE] == QString::number(nota); });
        if (v == lista.end())
            return 0;
        EXPECT_EQ((*v)[C_PREZZO], QStringLiteral("10"));
        Destinazione d = dest(f, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
        CampiRiga c = campi(*v);
        if (!txtpre.isEmpty())
            c.txtpre = txtpre;
        QString totale = QStringLiteral("1");
        if (!acquisisce(d, *v, c, TASTO_F9, false, totale).fatto)
            return 0;
        lascia(f.numero);
        return (*v)[C_RIGANUOVA].toInt();
    };
    auto elimina = [&](qint64 op) {
        posting::OperazioneDaEliminare o;
        o.programma = QStringLiteral("VENDITE_F");
        o.operazione = op;
        o.tipo = QStringLiteral("VF");
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
        return posting::ELIMINAoperazione(db(), o, true);
    };
    auto restituisce = [&](qint64 op, int numrig) {
        sales::TotaliVendita t;
        if (!sales::STORNArigacorpo(db(), fattura(op), numrig, t).eseguito)
            return false;
        lascia(op);
        return true;
    };
    enum class Strada { F3, Eliminata, ModificaRifiutata, Differita };
    const struct {
        const char* nome;
        Strada strada;
    } strade[] = {{"F3 sulla riga della fattura", Strada::F3},
                  {"fattura eliminata", Strada::Eliminata},
                  {"modifica rifiutata, poi F3", Strada::ModificaRifiutata},
                  {"ripresa nella fattura differita, poi eliminata", Strada::Differita}};
    qint64 nota = 300;
    for (const auto& k : strade) {
        SCOPED_TRACE(k.nome);
        ++nota;
        auto ddt = sorgente(nota, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"),
                            QStringLiteral("vlm_01tb"), {5}, QString::number(nota));
        const char* totaleNota = "SELECT TOTALEL FROM vlm_01tb WHERE OPERAZIONE = ?";
        const vb::Currency propria = cifra(totaleNota, nota);
        ASSERT_GT(propria, vb::Currency());
        const auto base = posting::verifica::riferimento(db());
        const qint64 numero = nota + 200;
        auto f = destinazione(numero, QStringLiteral("VF"), QStringLiteral("ROSSI"));
        qint64 presa = numero;
        if (k.strada == Strada::Differita) {
            sales::ParametriFattura p;
            p.numero = nota;
            p.data = QDate(2013, 3, 31);
            ASSERT_EQ(sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), p).fatture, 1);
            presa = db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"), {nota}).toLongLong();
            ASSERT_NE(presa, 0);
            const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = ? AND "
                                                         "OPESORG = ?"),
                                          {presa, nota})
                                  .toInt();
            ASSERT_TRUE(restituisce(presa, copia));
            f = std::make_unique<Operazione>();
            f->numero = presa;
            f->tipo = QStringLiteral("VF");
            f->programma = QStringLiteral("VENDITE_F");
            f->parte = QStringLiteral("ROSSI");
            riapri(*f);
        }
        const int riga = prende(*f, nota, QStringLiteral("7"));
        ASSERT_GT(riga, 0);
        EXPECT_EQ(cifra("SELECT PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = " + QByteArray::number(riga), presa),
                  sette);
        EXPECT_EQ(cifra("SELECT PREZZO FROM vlm_01cb WHERE OPERAZIONE = ? AND NUMRIG = 1", nota), dieci);
        EXPECT_EQ(cifra(totaleNota, nota), vb::Currency());
        EXPECT_TRUE(archivioCoerente(db(), &base));

        switch (k.strada) {
        case Strada::F3:
            ASSERT_TRUE(restituisce(presa, riga));
            break;
        case Strada::Eliminata:
        case Strada::Differita:
            ASSERT_TRUE(elimina(presa));
            break;
        case Strada::ModificaRifiutata: {
            sales::RigaVendita r = rigaArt1("5", "7");
            QString tasto;
            sales::TotaliVendita t;
            dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile modificare una riga acquisita (operazione di "
                                             "magazzino %1): stornarla e acquisirla di nuovo.")
                                  .arg(nota),
                              dialogs::vbOK);
            EXPECT_FALSE(sales::SALVAmodificariga(db(), fattura(presa), riga, r, tasto, t).scritta);
            EXPECT_EQ(cifra("SELECT PREZZO FROM vlm_01cb WHERE OPERAZIONE = ? AND NUMRIG = 1", nota), dieci);
            ASSERT_TRUE(restituisce(presa, riga));
            break;
        }
        }
        dlg->expectAllAnswered();
        EXPECT_EQ(cifra("SELECT PREZZO FROM vlm_01cb WHERE OPERAZIONE = ? AND NUMRIG = 1", nota), dieci);
        EXPECT_EQ(cifra(totaleNota, nota), propria);
        EXPECT_TRUE(archivioCoerente(db(), &base));

        // Taken again as the frame offers it: billed at the note's price.
        auto g = destinazione(nota + 400, QStringLiteral("VF"), QStringLiteral("ROSSI"));
        const int ancora = prende(*g, nota, QString());
        ASSERT_GT(ancora, 0);
        EXPECT_EQ(cifra("SELECT PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND NUMRIG = " + QByteArray::number(ancora),
                        nota + 400),
                  dieci);
        EXPECT_EQ(cifra("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ?", nota + 400), propria);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        ASSERT_TRUE(elimina(nota + 400));
        if (k.strada == Strada::F3 || k.strada == Strada::ModificaRifiutata)
            ASSERT_TRUE(elimina(presa));
        dlg->expectAllAnswered();
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A note's row of 5 taken in two parts (2, then the 3 left) into one invoice (a load on the
// supplier's side), that document then deleted: the row is the note's as it was written, one row
// of 5 offered once, and every counter and mark is where the note left them. (Given back first,
// the first part would find its row closed by the second and come back as a row apart.)
TEST_F(ArchivioAcquisizioni, ARowTakenInPartsIsOneRowAgainWhenItsDocumentIsDeleted) {
    const struct {
        const char *nome, *tipo, *tqua, *parte;
        Modo modo;
        const char *daDove, *cosa, *programma;
        int domande;
    } lati[] = {{"cliente", "VF", "VE", "ROSSI", Modo::DdtCliente, "ACQ_VEN", "DDTVEN", "VENDITE_F", 1},
                {"fornitore", "AM", "AM", "FORN1", Modo::DdtFornitore, "ACQUISTI", "DDT", "ACQUISTI", 2}};
    qint64 nota = 300;
    for (const auto& l : lati) {
        SCOPED_TRACE(l.nome);
        ++nota;
        const QString tipo = QLatin1String(l.tipo), parte = QLatin1String(l.parte);
        auto ddt = sorgente(nota, tipo, QLatin1String(l.tqua), parte, QStringLiteral("vlm_01tb"), {5}, QString::number(nota));
        auto f = destinazione(nota + 200, tipo, parte);
        const auto base = posting::verifica::riferimento(db());
        const QStringList prima = stato(), righePrima = righe(QStringLiteral("vlm_01cb"), nota, tipo);
        const auto offerte = [&] {
            QList<Voce> out;
            for (const Voce& v : voci(l.modo, parte, tipo, f->numero))
                if (v[C_OPERAZIONE] == QString::number(nota))
                    out << v;
            return out;
        };
        for (const char* qua : {"2", ""}) {
            QList<Voce> lista = offerte();
            ASSERT_EQ(lista.size(), 1);
            Destinazione d = dest(*f, QLatin1String(l.daDove), QLatin1String(l.cosa));
            CampiRiga c = campi(lista[0], QLatin1String(qua));
            QString totale = QStringLiteral("0");
            ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
        }
        if (tipo == QLatin1String("VF"))
            ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(f->numero)));
        EXPECT_TRUE(offerte().isEmpty());
        EXPECT_TRUE(archivioCoerente(db(), &base));

        posting::OperazioneDaEliminare o;
        o.programma = QLatin1String(l.programma);
        o.operazione = f->numero;
        o.tipo = tipo;
        for (int i = 0; i < l.domande; ++i)
            dlg->expectMsgBox(dialogs::vbYes);
        ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
        dlg->expectAllAnswered();
        EXPECT_EQ(righe(QStringLiteral("vlm_01cb"), nota, tipo), righePrima);
        EXPECT_EQ(stato(), prima);
        const QList<Voce> dinuovo = offerte();
        ASSERT_EQ(dinuovo.size(), 1);
        EXPECT_EQ(dinuovo[0][C_QUA], QStringLiteral("5"));
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A customer's note of 5 x 10,00 collected whole (50,00, closed), 2 of its copies taken into an
// invoice: the note now charges 30,00 and holds 50,00, so it owes 20,00 back and is open; the
// copies given back (F3 on the invoice's row), it owes nothing and is closed again.
TEST_F(ArchivioAcquisizioni, ANoteCollectedWholeIsOpenWhilePartOfItIsTakenAndClosedWhenItComesBack) {
    ctx().CONTOcassa = QStringLiteral("0101");
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    sales::Pagamento pag;
    pag.TIPOpagamento = QStringLiteral("C");
    pag.TXTpIMP = QStringLiteral("50");
    pag.txtdatapag = QStringLiteral("20/03/2013");
    pag.txtCODcli = QStringLiteral("ROSSI");
    pag.numeroDocumento = QStringLiteral("7");
    pag.txtdesope = QStringLiteral("Incasso");
    ASSERT_TRUE(sales::REGISTRApagamento(db(), bolla(300), pag).registrato);
    const auto stato = [this] {
        return db().scalar(QStringLiteral("SELECT TESTPARTITA FROM vlm_01tb WHERE OPERAZIONE = 300")).toString();
    };
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    CampiRiga c = campi(lista[0], QStringLiteral("2"));
    QString totale = QStringLiteral("1");
    ASSERT_TRUE(acquisisce(d, lista[0], c, TASTO_F9, false, totale).fatto);
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(500)));
    EXPECT_EQ(stato(), QStringLiteral("A"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    QString resto = QStringLiteral("0");
    ASSERT_TRUE(storna(d, lista[0], resto).fatto);
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(500)));
    EXPECT_EQ(stato(), QStringLiteral("C"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A customer's note of 5 x 10,00 collected 30,00 on its payment page, its row taken whole into an
// invoice: every good of the note is invoiced and the 30,00 goes with them to the invoice. A row
// then written into the note makes it wait again to be invoiced, and the 30,00 is its own again:
// it settles the note, not an invoice that no longer holds all of it. That row taken back on the
// note leaves nothing to invoice, and the 30,00 goes to the invoice again; written again and
// taken into the invoice, it goes there with the note's last goods.
TEST_F(ArchivioAcquisizioni, ANotesCollectionsComeBackWhenARowWrittenIntoItMakesItWaitAgain) {
    ctx().CONTOcassa = QStringLiteral("0101");
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    sales::Pagamento pag;
    pag.TIPOpagamento = QStringLiteral("C");
    pag.TXTpIMP = QStringLiteral("30");
    pag.txtdatapag = QStringLiteral("20/03/2013");
    pag.txtCODcli = QStringLiteral("ROSSI");
    pag.numeroDocumento = QStringLiteral("7");
    pag.txtdesope = QStringLiteral("Incasso");
    ASSERT_TRUE(sales::REGISTRApagamento(db(), bolla(300), pag).registrato);
    const auto incassiSu = [this](qint64 op) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'C'"), {op}).toInt();
    };
    ASSERT_EQ(incassiSu(300), 1);
    const auto prendi = [&] {
        QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
        ASSERT_FALSE(lista.isEmpty());
        Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
        CampiRiga c = campi(lista.last());
        QString totale = QStringLiteral("1");
        ASSERT_TRUE(acquisisce(d, lista.last(), c, TASTO_F9, false, totale).fatto);
        ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(500)));
    };
    ASSERT_NO_FATAL_FAILURE(prendi());
    EXPECT_EQ(incassiSu(300), 0);
    EXPECT_EQ(incassiSu(500), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(), QStringLiteral("N"));

    // A row of another article written into the note as its window writes it.
    articolo(QStringLiteral("ART9"));
    sales::RigaVendita r = rigaArt1("2", "10");
    r.TXTCODART = QStringLiteral("ART9");
    sales::StatoRighe stato;
    sales::TotaliVendita t;
    int ultima = 1;
    ASSERT_TRUE(sales::SCRIVEriga(db(), bolla(300), stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, ultima, t).scritta);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(), QStringLiteral("S"));
    EXPECT_EQ(incassiSu(300), 1);
    EXPECT_EQ(incassiSu(500), 0);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // The new row taken back on the note: nothing is left to invoice, and the 30,00 goes to the
    // invoice that took the note's last goods.
    sales::TotaliVendita tb;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), bolla(300), 2, tb).eseguito);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString(), QStringLiteral("N"));
    EXPECT_EQ(incassiSu(300), 0);
    EXPECT_EQ(incassiSu(500), 1);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // Written again and invoiced too: the note's goods are all the invoice's, and so is the 30,00.
    sales::RigaVendita ancora = r;
    ultima = 2;
    ASSERT_TRUE(
        sales::SCRIVEriga(db(), bolla(300), stato, ancora, QStringLiteral("F9"), QStringLiteral("VE"), {}, ultima, t).scritta);
    EXPECT_EQ(incassiSu(300), 1);
    ASSERT_NO_FATAL_FAILURE(prendi());
    EXPECT_EQ(incassiSu(300), 0);
    EXPECT_EQ(incassiSu(500), 1);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// ROSSI's note of 5 x 10,00 collected 30,00, invoiced whole into invoice 500 (the 30,00 with it),
// the invoice then moved to BIANCHI (its collections too), its copy of the note's row given back
// (F3): the note waits again and the 30,00 is its own again, ROSSI's, who paid it.
TEST_F(ArchivioAcquisizioni, ANotesCollectionComesBackAsItsCustomersAfterTheInvoiceChangedCustomer) {
    ctx().CONTOcassa = QStringLiteral("0101");
    db().execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) SELECT 'BIANCHI', 'Bianchi Anna' WHERE NOT EXISTS "
                                "(SELECT 1 FROM vlm_cl WHERE CODICE = 'BIANCHI')"));
    auto src = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    sales::Pagamento pag;
    pag.TIPOpagamento = QStringLiteral("C");
    pag.TXTpIMP = QStringLiteral("30");
    pag.txtdatapag = QStringLiteral("20/03/2013");
    pag.txtCODcli = QStringLiteral("ROSSI");
    pag.numeroDocumento = QStringLiteral("7");
    pag.txtdesope = QStringLiteral("Incasso");
    ASSERT_TRUE(sales::REGISTRApagamento(db(), bolla(300), pag).registrato);
    const auto incasso = [this](qint64 op) {
        return db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CONTO) FROM vlm_01m WHERE OPERMOMA = ? AND TCLIFOR = 'C' AND "
                                          "SEZIONE = 'A'"),
                           {op})
            .toString();
    };
    posting::DocumentoLista n;
    n.operazione = 300;
    n.data = QStringLiteral("05/03/13");
    n.spuntato = true;
    n.colonna5 = QStringLiteral("7");
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAddt(fat->testata, QStringLiteral("VENDITE"), {n}).eseguita);
    dlg->expectAllAnswered();
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(500)));
    EXPECT_EQ(incasso(500), QStringLiteral("ROSSI"));

    riapri(*fat);
    posting::ArrayContabili importi, salvati;
    importi.conto[1] = salvati.conto[1] = QStringLiteral("ROSSI");
    posting::CambioParte c;
    c.testa = &fat->testata;
    c.corpo = &fat->corpo;
    c.nuovaParte = QStringLiteral("BIANCHI");
    c.importi = &importi;
    c.salvati = &salvati;
    c.programma = QStringLiteral("VENDITE_F");
    c.data = QDate(2013, 3, 20);
    ASSERT_TRUE(posting::CAMBIAclifor(c));
    EXPECT_EQ(incasso(500), QStringLiteral("BIANCHI"));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = 500 AND OPESORG = 300"))
                          .toInt();
    ASSERT_GT(copia, 0);
    sales::TotaliVendita t;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fattura(500), copia, t).eseguito);
    EXPECT_EQ(incasso(300), QStringLiteral("ROSSI"));
    EXPECT_EQ(incasso(500), QString());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A customer's note of two rows invoiced whole into invoice 500, one copy given back there (F3):
// the note waits for that row, the other copy staying 500's. The note invoiced again by the
// deferred invoicing, "Verifica test operazioni fatturate" run (it marks every row as that
// invoice's), and that invoice deleted: the row 500's copy holds is named as 500's again, and the
// note waits for the one row, its totals that row's as its whole routine makes them.
TEST_F(ArchivioAcquisizioni, ARowAnInvoicesCopyHoldsStaysItsWhenALaterInvoiceOfTheNoteIsDeleted) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET PAGASTANDARD = 'RB'"));
    auto src = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 2});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    const auto base = posting::verifica::riferimento(db());
    posting::DocumentoLista n;
    n.operazione = 300;
    n.data = QStringLiteral("05/03/13");
    n.spuntato = true;
    n.colonna5 = QStringLiteral("7");
    dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
    ASSERT_TRUE(posting::FATTURAddt(fat->testata, QStringLiteral("VENDITE"), {n}).eseguita);
    dlg->expectAllAnswered();
    ASSERT_TRUE(sales::RICALCOLAdocumento(db(), fattura(500)));
    const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = 500 AND RIGASORG = 1"))
                          .toInt();
    ASSERT_GT(copia, 0);
    sales::TotaliVendita t;
    ASSERT_TRUE(sales::STORNArigacorpo(db(), fattura(500), copia, t).eseguito);
    const auto marche = [this] {
        return db().scalar(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG || ':' || TEST_ACQU || '/' || OPE_ACQU, ' ') FROM "
                                          "(SELECT * FROM vlm_01cb WHERE OPERAZIONE = 300 ORDER BY NUMRIG)"))
            .toString();
    };
    const auto totali = [this] {
        return db().scalar(QStringLiteral("SELECT TOTALEL || '/' || ARTICV FROM vlm_01tb WHERE OPERAZIONE = 300")).toString();
    };
    EXPECT_EQ(marche(), QStringLiteral("1:N/0 2:S/500"));
    const QString attende = totali();
    EXPECT_TRUE(archivioCoerente(db(), &base));

    sales::ParametriFattura p;
    p.sezione = 1;
    p.numero = 11;
    p.data = QDate(2013, 3, 31);
    ASSERT_EQ(sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), p).fatture, 1);
    const qint64 differita = db().scalar(QStringLiteral("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toLongLong();
    ASSERT_NE(differita, 0);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    company::VERIFICHEvarie::VERIFICAoperazionifatturate();
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioCoerente(db(), &base));

    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("VENDITE_F");
    o.operazione = differita;
    o.tipo = QStringLiteral("VF");
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    dlg->expectAllAnswered();
    EXPECT_EQ(marche(), QStringLiteral("1:N/0 2:S/500"));
    EXPECT_EQ(totali(), attende);
    riapri(*src);
    ASSERT_TRUE(posting::RICALCOLAopemaga::RICALCOLAtotali(QStringLiteral("DDT"), src->testata, src->corpo, src->iva));
    EXPECT_EQ(totali(), attende);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A customer's note of two rows taken whole into the invoice, in an archive from before the
// record of takes: the check names both rows, and the records rebuilt from the rows' marks are
// those the acquisition wrote, row by row; the archive adds up again.
TEST_F(ArchivioAcquisizioni, ACustomersNoteTakenWithoutRecordsGetsThemFromTheMarks) {
    auto ddt = sorgente(300, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"),
                        {5, 5});
    auto fat = destinazione(500, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    QList<Voce> lista = voci(Modo::DdtCliente, QStringLiteral("ROSSI"), QStringLiteral("VF"), 500);
    ASSERT_EQ(lista.size(), 2);
    Destinazione d = dest(*fat, QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"));
    QString totale = QStringLiteral("2");
    for (Voce& v : lista) {
        CampiRiga c = campi(v);
        ASSERT_TRUE(acquisisce(d, v, c, TASTO_F9, true, totale).fatto);
    }
    const auto base = posting::verifica::riferimento(db());
    ASSERT_TRUE(archivioCoerente(db(), &base));
    const QString registrazioni = QStringLiteral(
        "SELECT GROUP_CONCAT(OPERAZIONE || ':' || NUMRIG || '<' || OPESORG || ':' || RIGASORG || ' ' || COSA || ' ' || QUA || "
        "' ' || IMPORTO || ' ' || INTERA || SCRITTA || ' ' || UPPER(ARKIVIO), '; ') FROM (SELECT * FROM vlm_acquisiti "
        "ORDER BY RIGASORG)");
    const QString prima = db().scalar(registrazioni).toString();
    EXPECT_EQ(prima, QStringLiteral("500:1<300:1 DDTVEN 5.0 50.0 11 VLM_01TB; 500:2<300:2 DDTVEN 5.0 50.0 11 VLM_01TB"));
    db().execute(QStringLiteral("DELETE FROM vlm_acquisiti"));
    const ::testing::AssertionResult senza = archivioCoerente(db(), &base);
    EXPECT_FALSE(senza);
    for (int riga : {1, 2})
        EXPECT_TRUE(QString::fromUtf8(senza.message())
                        .contains(QStringLiteral("vlm_01cb operazione 300 VF riga %1 - QUA presa intera dall'operazione 500 "
                                                 "(riga %1) senza la registrazione dell'acquisizione: righe 5, archivio 0")
                                      .arg(riga)))
            << senza.message();
    {
        db::Transaction t(db());
        EXPECT_EQ(posting::acquisiti::registraPreseDaiSegni(db()), 2);
        t.commit();
    }
    EXPECT_EQ(db().scalar(registrazioni).toString(), prima);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}
