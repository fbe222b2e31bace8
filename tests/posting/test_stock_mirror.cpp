// Every combined code: a row written moves exactly its counters, and taking it back puts every
// counter where it was.
#include "test_stock_fixture.h"

#include "platform/context.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using vb::Currency;

namespace {

// One row code on one kind of document, with the counters it should move and the message boxes
// each step should raise. The table below fills it by position, so fields must keep their order
// and new ones go at the end with a default.
struct Caso {
    const char* tqua;
    const char* tipo;
    const char* programma;
    const char* parte;
    const char* lettera;      // the party's kind in its progressives
    const char* atteso;       // G: stock of article and variant; S.: store and variant; P.: party; O: order; T.: header
    int quaOrdine = 0;
    QStringList avvisiScrittura = {};
    QStringList avvisiStorno = {};
    const char* tquaStorno = nullptr; // the movement type the reversal is given, when not the row's own
};

// GoogleTest finds this by argument lookup and prints a case as VE/VF instead of dumping its
// bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.tqua << "/" << c.tipo; }

// Turns the short notation into the texts differenze() gives, with the same keys and sorting. An
// empty atteso gives an empty list, so the case then demands that no counter outside the VAT
// summary moves. An item in none of the known groups adds nothing.
QStringList espandi(const Caso& c, qint64 numero) {
    QStringList out;
    const QString parte = QLatin1String(c.parte);
    for (const QString& voce : QString::fromLatin1(c.atteso).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString campo = voce.section(QLatin1Char('='), 0, 0);
        const QString valore = voce.section(QLatin1Char('='), 1);
        if (campo == QLatin1String("G")) {
            // Stock is kept for the article and again for its variant, so G=-2 becomes
            // art[ART1].GIACENZA=-2 and var[ART1/M-ROSSO].GIACENZA=-2.
            out << QStringLiteral("art[ART1].GIACENZA=") + valore << QStringLiteral("var[ART1/M-ROSSO].GIACENZA=") + valore;
        } else if (campo.startsWith(QLatin1String("S."))) {
            out << QStringLiteral("dep[ART1/DP].") + campo.mid(2) + QLatin1Char('=') + valore
                << QStringLiteral("var[ART1/M-ROSSO].") + campo.mid(2) + QLatin1Char('=') + valore;
        } else if (campo.startsWith(QLatin1String("P."))) {
            // P.TOTACVE=2 for ROSSI with letter C becomes p01[ROSSI/ART1/C].TOTACVE=2, in the key
            // order contatori() uses.
            out << QStringLiteral("p01[%1/ART1/%2].").arg(parte, QLatin1String(c.lettera)) + campo.mid(2) +
                       QLatin1Char('=') + valore;
        } else if (campo == QLatin1String("O")) {
            out << QStringLiteral("ord[ART1/FORN1].QUANTITA=") + valore;
        } else if (campo.startsWith(QLatin1String("T."))) {
            out << QStringLiteral("tes[%1/%2].").arg(numero).arg(QLatin1String(c.tipo)) + campo.mid(2) +
                       QLatin1Char('=') + valore;
        }
    }
    out.sort();
    return out;
}

// The one box answered with Yes; the test recognises it by comparing texts. It must stay above
// casi, which copies it while the globals are initialised in order.
const QString reso = QStringLiteral("Attenzione: Articolo non movimentato per il fornitore FORN1. Continuare comunque ?");

// The figures follow from the row richiesta() fills: 2 pieces at 10 make 20, in 1 package,
// weighing 2 times 0.5. VE on VF therefore takes 2 from stock and 1 from GIACOLLI and adds 2 to
// VENDUTO, while VE on NC puts the 2 pieces back and counts them in RECLI. O=3 comes from
// quaOrdine, not from the 2 pieces.
const Caso casi[] = {
    {"VE", "VF", "VENDITE_F", "ROSSI", "C",
     "G=-2 S.GIACOLLI=-1 S.VENDUTO=2 P.TOTACVE=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1"},
    {"VE", "NC", "CL_NOTE", "ROSSI", "C",
     "G=2 S.GIACOLLI=1 S.RECLI=2 P.TOTRESO=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1"},
    {"OC", "VF", "VENDITE_F", "ROSSI", "C", "G=-2 S.GIACOLLI=-1 S.OMAGGIO=2 P.TOTACVE=2 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1"},
    {"OC", "NC", "CL_NOTE", "ROSSI", "C", "G=2 S.GIACOLLI=1 S.OMAGGIO=-2 P.TOTRESO=2 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1"},
    {"VP", "VF", "VENDITE_P", "ROSSI", "C", "S.PRENOTATO=2 O=3 T.TOTALEP=20 T.ARTICP=2", 3},
    {"VP", "NC", "CL_NOTE", "ROSSI", "C", "", 0, {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDVPNC")},
     {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO VPNC")}},
    {"DU", "VF", "VENDITE_P", "ROSSI", "C", "S.GIACENZAU=2 T.ARTICDU=2 T.TOTALEDU=20"},
    {"PU", "VF", "VENDITE_P", "ROSSI", "C", "T.ARTICPU=2 T.TOTALEPU=20"},
    {"OU", "VF", "VENDITE_P", "ROSSI", "C", "", 0,
     {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDOUVF"),
      QStringLiteral("AGGIORNA 01 OUVF NON AGGIORNATO ARCHIVIO 01")},
     {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO OUVF"), QStringLiteral("OUVF NON AGGIORNATO ARCHIVIO 01")}},
    {"AU", "VF", "VENDITE_P", "ROSSI", "C", "S.GIACENZAU=2 T.ARTICAU=2 T.TOTALEAU=20"},
    {"VU", "VF", "VENDITE_P", "ROSSI", "C", "S.GIACENZAU=-2 T.ARTICVU=2 T.TOTALEVU=20 T.TOTALEL=20"},
    {"SP", "SS", "SAGGI", "DOC1", "I", "S.PRENOTATO=2 O=3 P.TOTPREN=2 T.TOTALEP=20 T.ARTICP=2", 3},
    {"SS", "SS", "SAGGI", "DOC1", "I", "G=-2 S.GIACOLLI=-1 S.SAGGI=2 P.TOTACVE=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1"},
    {"SO", "SS", "SAGGI", "DOC1", "I", "G=-2 S.GIACOLLI=-1 S.OMAGGIO=2 P.TOTACVE=2 T.ARTICV=2 T.TOTCOLLI=1"},
    {"AM", "AM", "ACQUISTI", "FORN1", "F",
     "G=2 S.GIACOLLI=1 S.ACQUISTO=2 P.TOTACVE=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1"},
    {"OF", "AM", "ACQUISTI", "FORN1", "F",
     "G=2 S.GIACOLLI=1 S.OMAFOR=2 P.TOTACVE=2 T.ARTICVU=2 T.TOTALEVU=20 T.TOTCOLLI=1 T.PESO=1"},
    {"CD", "AM", "ACQUISTI", "FORN1", "F", "G=2 S.GIACOLLI=1 S.VIFOR=2 T.TOTALEP=20 T.ARTICP=2 T.TOTCOLLI=1"},
    {"AM", "BF", "FO_NOTE", "FORN1", "F",
     "G=-2 S.GIACOLLI=-1 S.RESOA=2 P.TOTRESO=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1", 0, {reso}},
    {"BF", "BF", "FO_NOTE", "FORN1", "F",
     "G=-2 S.GIACOLLI=-1 S.RESOA=2 P.TOTRESO=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1", 0, {reso}},
    {"OF", "BF", "FO_NOTE", "FORN1", "F",
     "G=-2 S.GIACOLLI=-1 S.OMAFOR=-2 P.TOTRESO=2 T.ARTICVU=2 T.TOTALEVU=20 T.TOTCOLLI=1 T.PESO=1", 0, {reso}},
    {"CD", "BF", "FO_NOTE", "FORN1", "F", "G=-2 S.GIACOLLI=-1 S.VIFOR=-2", 0,
     {reso, QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDCDBF")},
     {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO CDBF")}},
    {"CDAM", "AM", "ACQUISTI", "FORN1", "F",
     "S.VIFOR=-2 S.ACQUISTO=2 P.TOTACVE=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1", 0, {}, {}, "CDAM"},
    {"DCAM", "AM", "ACQUISTI", "FORN1", "F",
     "S.VIFOR=-2 S.ACQUISTO=2 P.TOTACVE=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1 T.PESO=1", 0, {}, {}, "DCAM"},
    {"CDOF", "AM", "ACQUISTI", "FORN1", "F",
     "S.VIFOR=-2 S.OMAFOR=2 P.TOTACVE=2 T.ARTICVU=2 T.TOTALEVU=20 T.TOTCOLLI=1 T.PESO=1", 0, {}, {}, "CDOF"},
    {"DC", "AM", "ACQUISTI", "FORN1", "F", "G=2 S.GIACOLLI=1 S.ACQUISTO=2 T.TOTALEL=20 T.ARTICV=2 T.TOTCOLLI=1"},
    {"RE", "VF", "VENDITE_F", "ROSSI", "C", "", 0,
     {QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDRE"), QStringLiteral("AGGIORNA 01 RE NON AGGIORNATO ARCHIVIO 01"),
      QStringLiteral("AGGIORNA 01 RE NON AGGIORNATO ARCHIVIO 01")}},
};

class StockMirror : public ArchivioMagazzino, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(StockMirror, WriteMovesItsCountersAndReversalPutsThemBack) {
    const Caso& c = GetParam();
    auto op = operazione(500, QLatin1String(c.tipo), QLatin1String(c.programma), QLatin1String(c.parte));
    // Taken after the operation exists, so creating its header and VAT row does not count as a
    // change.
    const QMap<QString, Currency> prima = contatori();

    RichiestaRiga r = richiesta(*op, QLatin1String(c.tqua));
    r.quaOrdine = Currency::fromInt(c.quaOrdine);
    // Answers have to be queued before confermaRiga() runs, since the boxes come up inside it.
    for (const QString& a : c.avvisiScrittura)
        dlg->expectMsgBox(a, a == reso ? dialogs::vbYes : dialogs::vbOK);
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("10,00A-_"));
    dlg->expectAllAnswered();

    const QMap<QString, Currency> scritto = contatori();
    // VAT keys are left out because espandi() has no notation for them; the next check only asks
    // that some iva[500/ key moved.
    EXPECT_EQ(differenze(prima, scritto, QStringLiteral("iva")), espandi(c, 500));
    EXPECT_FALSE(differenze(prima, scritto).filter(QStringLiteral("iva[500/")).isEmpty()) << "VAT summary untouched";

    // Reads the stored row back and stands on it, since the reversal is handed op->corpo and its
    // code is normally taken from there.
    riapri(*op);
    op->suRiga(1);
    RigaStorno s = storno(*op, r);
    // Cases such as CDAM pass the combined code again; the others use the TQUA stored in the row.
    if (c.tquaStorno)
        s.tqua = QLatin1String(c.tquaStorno);
    else
        s.tqua = (*op).corpo[QStringLiteral("TQUA")].str();
    for (const QString& a : c.avvisiStorno)
        dlg->expectMsgBox(a, dialogs::vbOK);
    EXPECT_EQ(annullaRiga(*op, s), QStringLiteral("10,00A-_"));
    dlg->expectAllAnswered();

    // No prefix is skipped this time, so the VAT summary must return to its start as well.
    EXPECT_EQ(differenze(prima, contatori()), QStringList());
    riapri(*op);
    op->suRiga(1);
    // The reversed row stays in the table with quantity and packages at 0; suRiga() would report a
    // failure if it were gone.
    EXPECT_EQ(op->corpo[QStringLiteral("QUA")].cur(), Currency());
    EXPECT_EQ(op->corpo[QStringLiteral("COLLI")].cur(), Currency());
}

INSTANTIATE_TEST_SUITE_P(CodiciCombinati, StockMirror, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // Gives names such as VE_VF. GoogleTest needs them unique and made of
                             // letters, digits and underscores, so a code and document type may be
                             // paired only once in casi.
                             return std::string(i.param.tqua) + "_" + i.param.tipo;
                         });
