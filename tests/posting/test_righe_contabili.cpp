// A written accounting line: its fields set by place or by name land in the same column once,
// a field outside the writers' table is stored as any other, and lines of other fields in turn
// are each stored with their own.
#include "archivio_prova.h"

#include "posting/righe_contabili.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;

namespace {

class RigheContabili : public velmo::testing::ArchivioPosting {
protected:
    // The stored row of `operazione`/`numriga`, its fields as "NAME=value" in the order asked.
    QString riga(int operazione, int numriga, std::initializer_list<const char*> campi) {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = ?"),
                                              {operazione, numriga});
        if (rs.EOF_())
            return QStringLiteral("<none>");
        QStringList v;
        for (const char* c : campi) {
            const db::FieldValue f = rs[QString::fromLatin1(c)];
            v << QString::fromLatin1(c) + QLatin1Char('=') + (f.isNull() ? QStringLiteral("<null>") : f.str());
        }
        return v.join(QLatin1Char(' '));
    }
};

TEST_F(RigheContabili, AFieldSetByPlaceAndByNameIsStoredOnceWithTheLastValue) {
    RigaContabile r;
    r.set(Colonna::OPERAZIONE, 7);
    r.set(Colonna::NUMRIGA, 1);
    r.set(Colonna::CONTO, QStringLiteral("ROSSI"));
    r.set(QStringLiteral("CONTO"), QStringLiteral("BIANCHI"));
    r.set(QStringLiteral("DESCRIZIONE"), QStringLiteral("Vendita"));
    r.set(Colonna::DESCRIZIONE, QStringLiteral("Cassa "));
    r.set(Colonna::IMPORTODOC, eur("12.20").toVariant());
    ASSERT_EQ(r.campi().size(), 5u);
    r.inserisci(db());
    EXPECT_EQ(riga(7, 1, {"CONTO", "DESCRIZIONE", "IMPORTODOC"}),
              QStringLiteral("CONTO=BIANCHI DESCRIZIONE=Cassa  IMPORTODOC=12,2"));
}

TEST_F(RigheContabili, LinesOfOtherFieldsInTurnAreEachStoredWithTheirOwn) {
    // Lines alike in the table's fields, each with one field of its own, some outside the table
    // (set by name only, as a writer outside posting would): the statement of one must not
    // serve the next.
    struct Caso {
        int numriga;
        const char* campo;
        QVariant valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {1, "CONTROPARTITA", QStringLiteral("C001"), "CONTROPARTITA=C001 LISTAPARTITE=<null> NASSEGNO=<null> TIPOMOVIMENTO=<null>"},
        {2, "LISTAPARTITE", QStringLiteral("3/1"), "CONTROPARTITA=<null> LISTAPARTITE=3/1 NASSEGNO=<null> TIPOMOVIMENTO=<null>"},
        {3, "NASSEGNO", QStringLiteral("A1"), "CONTROPARTITA=<null> LISTAPARTITE=<null> NASSEGNO=A1 TIPOMOVIMENTO=<null>"},
        {4, "TIPOMOVIMENTO", QStringLiteral("FC"), "CONTROPARTITA=<null> LISTAPARTITE=<null> NASSEGNO=<null> TIPOMOVIMENTO=FC"},
        {5, "CONTROPARTITA", QStringLiteral("C002"), "CONTROPARTITA=C002 LISTAPARTITE=<null> NASSEGNO=<null> TIPOMOVIMENTO=<null>"},
        {6, "LISTAPARTITE", QStringLiteral("4/2"), "CONTROPARTITA=<null> LISTAPARTITE=4/2 NASSEGNO=<null> TIPOMOVIMENTO=<null>"},
    };
    for (const Caso& c : casi) {
        RigaContabile r;
        r.set(Colonna::OPERAZIONE, 9);
        r.set(Colonna::NUMRIGA, c.numriga);
        r.set(QString::fromLatin1(c.campo), c.valore);
        r.inserisci(db());
    }
    for (const Caso& c : casi)
        EXPECT_EQ(riga(9, c.numriga, {"CONTROPARTITA", "LISTAPARTITE", "NASSEGNO", "TIPOMOVIMENTO"}),
                  QString::fromLatin1(c.atteso))
            << c.numriga;
}

} // namespace
