// A supplier's delivery-note rows taken into a purchase, then the article's and every article's
// stock counters rebuilt from the movement rows: the rebuild finds what the postings hold.
#include "support/acquisizione_prova.h"
#include "support/ricalcolo_prova.h"
#include "support/verifica_prova.h"

#include "articles/variazione_giacenza.h"
#include "posting/acquisiti.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::sales::acquisizione;
using vb::Currency;

namespace {

struct Caso {
    const char* nome;
    const char* tipo;
    const char* tqua;
    const char* parte;
    Modo modo;
    const char* daDove;
    const char* cosa;
    const char* qua;       // typed in the edit frame ("" takes the whole row)
    const char* contatore; // the store counter the note moved
    int segno;             // the note's effect on the stock
    const char* presso = "vlm_01t"; // the header table of the document taking the note's row
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso casi[] = {
    {"fornitore_intero", "AM", "AM", "FORN1", Modo::DdtFornitore, "ACQUISTI", "DDT", "", "ACQUISTO", +1},
    {"fornitore_parte", "AM", "AM", "FORN1", Modo::DdtFornitore, "ACQUISTI", "DDT", "2", "ACQUISTO", +1},
    // Taken into another delivery note of the supplier.
    {"in_ddt_intero", "AM", "AM", "FORN1", Modo::DdtFornitore, "ACQUISTI", "DDT", "", "ACQUISTO", +1, "vlm_01tb"},
    {"in_ddt_parte", "AM", "AM", "FORN1", Modo::DdtFornitore, "ACQUISTI", "DDT", "2", "ACQUISTO", +1, "vlm_01tb"},
};

class AcquisizioneRicalcolo : public ArchivioAcquisizioni, public ::testing::WithParamInterface<Caso> {};

} // namespace

// A supplier's delivery note of 5 copies loaded, then taken whole or 2 of them into the purchase
// (or into another of the supplier's notes): the note's row keeps standing for the goods (taken
// whole it names the document that took it), the row written by taking it moves nothing, so the
// goods are counted once and the rebuild of every article gives what the postings hold.
TEST_P(AcquisizioneRicalcolo, TheRebuildAfterADeliveryNoteTakenAgreesWithThePostings) {
    const Caso& c = GetParam();
    const QString tipo = QLatin1String(c.tipo), parte = QLatin1String(c.parte);
    // An article without movements holds no stock, as its rows give it.
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    db().execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 0"));
    db().execute(QStringLiteral("UPDATE vlm_01e SET GIACENZA = 0"));
    const auto inizio = contatori();
    auto src = sorgente(300, tipo, QLatin1String(c.tqua), parte, QStringLiteral("vlm_01tb"), {5});
    const auto base = posting::verifica::riferimento(db());
    auto doc = operazione(500, tipo, QStringLiteral("ACQUISTI"), parte, QLatin1String(c.presso));
    QList<Voce> lista = voci(c.modo, parte, tipo, 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*doc, QLatin1String(c.daDove), QLatin1String(c.cosa));
    CampiRiga campiRiga = campi(lista[0], QLatin1String(c.qua));
    QString totale = QStringLiteral("1");
    ASSERT_TRUE(acquisisce(d, lista[0], campiRiga, TASTO_F9, c.modo == Modo::DdtCliente, totale).fatto);
    dlg->expectAllAnswered();

    const auto dopo = contatori();
    QString errori;
    EXPECT_EQ(dopo.value(QStringLiteral("art[ART1].GIACENZA")) - inizio.value(QStringLiteral("art[ART1].GIACENZA")),
              Currency::fromInt(5 * c.segno));
    const QString contatore = QStringLiteral("dep[ART1/DP].") + QLatin1String(c.contatore);
    EXPECT_EQ(dopo.value(contatore) - inizio.value(contatore), Currency::fromInt(5)) << contatore.toStdString();
    // The article's own rebuild, as the article editor's F7 runs it on the main store.
    const QMap<QString, Currency> postati = contatoriMagazzino(db());
    if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01e WHERE CODICE = 'ART1' AND MAGA = 'DP'")).toInt() > 0) {
        articles::RICALCOLAvarianti(QStringLiteral("ART1"), QStringLiteral("DP"));
    } else {
        QString codice = QStringLiteral("ART1"), maga = QStringLiteral("DP"), kind, chiave, modo = QStringLiteral("RICALCOLA");
        ASSERT_TRUE(articles::RICALCOLAprogressivi(codice, maga, kind, chiave, modo, false, errori)) << errori.toStdString();
    }
    EXPECT_EQ(contatoriMagazzino(db()), postati);
    // And every article's, ending with the archive check.
    EXPECT_EQ(differenzeRicalcolo(db(), &base), QStringList());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

INSTANTIATE_TEST_SUITE_P(Casi, AcquisizioneRicalcolo, ::testing::ValuesIn(casi),
                         [](const auto& i) { return std::string(i.param.nome); });

// The same takes in an archive from before the record of takes (the records gone, the rows'
// marks as the takes left them): the check names each row taken whole that its taker holds
// again, and the records rebuilt from the marks are those the acquisition wrote, so that the
// rebuild of every article counts the goods once again. A part taken leaves no mark and stands
// for its goods with the rest of its row already: nothing to rebuild from the marks.
TEST_P(AcquisizioneRicalcolo, AnArchiveWithoutTheRecordOfItsTakesGetsItFromTheMarks) {
    const Caso& c = GetParam();
    const QString tipo = QLatin1String(c.tipo), parte = QLatin1String(c.parte);
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    db().execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 0"));
    db().execute(QStringLiteral("UPDATE vlm_01e SET GIACENZA = 0"));
    auto src = sorgente(300, tipo, QLatin1String(c.tqua), parte, QStringLiteral("vlm_01tb"), {5});
    auto doc = operazione(500, tipo, QStringLiteral("ACQUISTI"), parte, QLatin1String(c.presso));
    QList<Voce> lista = voci(c.modo, parte, tipo, 500);
    ASSERT_EQ(lista.size(), 1);
    Destinazione d = dest(*doc, QLatin1String(c.daDove), QLatin1String(c.cosa));
    CampiRiga campiRiga = campi(lista[0], QLatin1String(c.qua));
    QString totale = QStringLiteral("1");
    ASSERT_TRUE(acquisisce(d, lista[0], campiRiga, TASTO_F9, c.modo == Modo::DdtCliente, totale).fatto);
    dlg->expectAllAnswered();
    const auto base = posting::verifica::riferimento(db());
    const bool intera = QLatin1String(c.qua).isEmpty();
    if (!intera) {
        db::Transaction t(db());
        db().execute(QStringLiteral("DELETE FROM vlm_acquisiti"));
        EXPECT_EQ(posting::acquisiti::registraPreseDaiSegni(db()), 0);
        return;
    }
    const QMap<QString, Currency> postati = contatoriMagazzino(db());
    const QString registrazioni = QStringLiteral(
        "SELECT GROUP_CONCAT(OPERAZIONE || ':' || NUMRIG || '<' || OPESORG || ':' || RIGASORG || ' ' || COSA || ' ' || QUA || "
        "' ' || IMPORTO || ' ' || INTERA || SCRITTA || ' ' || UPPER(ARKIVIO) || ' ' || CODICE, '; ') FROM vlm_acquisiti");
    const QString prima = db().scalar(registrazioni).toString();

    db().execute(QStringLiteral("DELETE FROM vlm_acquisiti"));
    const ::testing::AssertionResult senza = archivioCoerente(db(), &base);
    EXPECT_FALSE(senza);
    EXPECT_TRUE(QString::fromUtf8(senza.message())
                    .contains(QStringLiteral("vlm_01cb operazione 300 %1 riga 1 - QUA presa intera dall'operazione 500 "
                                             "(riga 1) senza la registrazione dell'acquisizione: righe 5, archivio 0")
                                  .arg(tipo)))
        << senza.message();
    {
        db::Transaction t(db());
        EXPECT_EQ(posting::acquisiti::registraPreseDaiSegni(db()), 1);
        t.commit();
    }
    EXPECT_EQ(db().scalar(registrazioni).toString(), prima);
    EXPECT_EQ(differenzeRicalcolo(db(), &base), QStringList());
    EXPECT_EQ(contatoriMagazzino(db()), postati);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}
