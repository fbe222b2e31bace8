// The account card's rows, totals, telephone and checks, compared on a varied archive with what
// the card gave when it read a copy of its rows by field name and wrote its dates and amounts
// through the general format routine: that reading is kept here as the reference (the rows it
// selects and the checks of the party's operations are the card's own).
#include "accounting/ricalcolo.h"
#include "accounting/schede.h"
#include "platform/context.h"
#include "registrazioni_prova.h"
#include "util/module1.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The column test lets the query be built for archives with and without a column, since SQL that
// names a missing column fails as a whole. The comparison ignores case, as SQL does with column
// names.
bool haCampo(db::Database& db, const QString& tabella, const QString& campo) {
    for (const db::FieldInfo& f : db.fields(tabella))
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A value that doesn't read as a valid date keeps its own text instead of going through the
// format, so an empty date never reaches vb::Format.
QString dataBreve(const db::FieldValue& v) {
    const QDate d = v.date();
    return d.isValid() ? vb::Format(d, s("dd/mm/yy")) : v.str();
}

// ".00": two decimals, no digit before the comma below one.
QString importoPunto(Currency c) {
    // 0.5 is formatted as "0,50" and becomes ",50"; -0.5 becomes "-,50", where position 1 is the
    // zero after the sign. An amount such as 10.00 starts with neither prefix and stays whole.
    // Both tests rely on the format writing a comma.
    QString t = vb::Format(c, s("0.00"));
    if (t.startsWith(QLatin1String("0,")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0,")))
        t.remove(1, 1);
    return t;
}

QString colonna(const QString& t, int larghezza) { return util::FORMATTAcolonna(t, larghezza, true); }

// Column 0 stays empty, so cell n of the list lands in column n + 1. The row is then padded to 13
// columns, the width of a movement row: the test compares whole column lists, so a missing cell or
// a blank in place of an empty string counts as a difference.
lookup::RigaLista rigaChiusura(std::initializer_list<QString> celle) {
    lookup::RigaLista r;
    r.colonne << QString();
    for (const QString& c : celle)
        r.colonne << c;
    while (r.colonne.size() < 13)
        r.colonne << QString();
    return r;
}

EsitoScheda schedaDiRiferimento(db::Database& db, FiltriScheda& f, Scheda& scheda) {
    // The card is emptied before the filters are examined, so a refused selection leaves no rows
    // or totals from an earlier use.
    scheda = Scheda{};
    SelezioneScheda sel;
    if (const EsitoScheda e = selezioneScheda(f, sel); e != EsitoScheda::Fatta)
        return e;
    const bool cliente = sel.cliente, fornitore = sel.fornitore;
    const QString& anagrafica = sel.anagrafica;

    // Where the column is missing the query selects a constant 0 in its place, and the check on
    // H_PRESA further down never leaves a row out.
    const bool presa = haCampo(db, s("vlm_01t"), s("TESTATAOPEFATDIF"));
    // The header's columns take H_ names because m.* already brings an OPERAZIONE of its own, and
    // the rows are read by field name. The inclusion rule is worked out by the database and comes
    // back as 1 or 0 in H_INCLUSO.
    QString campi = s("m.*, t.OPERAZIONE AS H_OPER, t.CLIFOR AS H_CLIFOR, t.OPEFATDIF AS H_FATDIF, t.FAT AS H_FAT, ") +
                    (presa ? s("t.TESTATAOPEFATDIF") : s("0")) + s(" AS H_PRESA, CASE WHEN ") +
                    condizioneInclusione(db, QString()) + s(" THEN 1 ELSE 0 END AS H_INCLUSO");
    if (cliente || fornitore) {
        // The telephone columns are selected under the same condition that reads them after the
        // query; the two must change together. A registry without TELEFONO2 gives an empty string,
        // which adds nothing to the number.
        campi += s(", a.TELEFONO AS A_TEL");
        campi += haCampo(db, anagrafica, s("TELEFONO2")) ? s(", a.TELEFONO2 AS A_TEL2") : s(", '' AS A_TEL2");
    }
    // The arg call binds to the FROM text alone, so a percent sign in the fields or in the
    // selection is left as it is. The joins must come before the conditions and the order, and
    // sel.valori fills the placeholders of the selection.
    db::Recordset rs = db.openRecordset(s("SELECT ") + campi + s(" FROM vlm_01m m LEFT JOIN %1 a ON m.CONTO = a.CODICE ")
                                                                .arg(anagrafica) +
                                            joinInclusione(db) + sel.dove + sel.ordine,
                                        sel.valori);
    // With no rows selected the card ends here: no telephone, no warnings and no closing rows.
    if (rs.EOF_())
        return EsitoScheda::NessunMovimento;
    if (cliente || fornitore) {
        scheda.telefono = rs[s("A_TEL")].str();
        if (!rs[s("A_TEL2")].str().isEmpty())
            scheda.telefono += s("  ") + rs[s("A_TEL2")].str();
        // The warnings on the party's operations go in before those found row by row. The test
        // compares the list in order, so this call has to stay ahead of the loop.
        controllaOperazioni(db, cliente, f.conto, scheda.avvisi);
    }
    const bool aggiorna = ctx().AGGIORNAcontabilitaacquisti;
    for (; !rs.EOF_(); rs.MoveNext()) {
        bool includi = true;
        const QString tm = rs[s("TIPOMOVIMENTO")].str().toUpper();
        const qint64 operMoma = rs[s("OPERMOMA")].toLong();
        // Only a customer's or supplier's rows of movement type C, R or empty are checked against
        // a header, and only when they name a warehouse operation whose header was found.
        if ((cliente || fornitore) && (tm == QLatin1String("C") || tm == QLatin1String("R") || tm.isEmpty()) &&
            operMoma != 0 && !rs[s("H_OPER")].isNull()) {
            // A header without a party counts as party "0" and so is reported as well. The warning
            // is added before the row is accepted or dropped, so a row left off the card can still
            // give one.
            const QString clifor = rs[s("H_CLIFOR")].isNull() ? s("0") : rs[s("H_CLIFOR")].str();
            if (clifor.toUpper() != f.conto.toUpper())
                scheda.avvisi << s("Anomalia nel movimento di magazzino ") + rs[s("H_OPER")].str() +
                                     s("\r\n\r\n (Conto nell'operazione di magazzino: ") + clifor +
                                     s("\r\n (Conto nell'operazione contabile: ") + f.conto + s(")\r\n");
            if (rs[s("H_PRESA")].toBool() && rs[s("H_FATDIF")].toLong() != rs[s("H_OPER")].toLong())
                includi = false;
            // With the purchases setting off, a supplier's row whose header has no invoice number
            // stays off the card.
            if (fornitore && !aggiorna && rs[s("H_FAT")].str().isEmpty())
                includi = false;
        }
        // For customers and sub-accounts the database's answer replaces whatever the checks above
        // decided; only for suppliers does their result stand.
        if (!fornitore)
            includi = rs[s("H_INCLUSO")].toInt() != 0;
        if (!includi)
            continue;
        // A CU row is marked with an asterisk and shows its amount, but adds zero to the totals
        // and to the running balance.
        const bool fuoriCassa = rs[s("TIPOAUTOMATISMO")].str() == QLatin1String("CU");
        // Each amount is rounded before it is added, so the totals are sums of whole cents: two
        // rows of 0.004 add up to 0.00, not to 0.01.
        const Currency importo = fuoriCassa ? Currency() : rs[s("IMPORTODOC")].cur().round(2);
        // A null amount leaves the column blank, while a stored zero is written as ",00".
        const QString testoImporto = colonna(rs[s("IMPORTODOC")].isNull() ? QString() : importoPunto(rs[s("IMPORTODOC")].cur()), 9);
        lookup::RigaLista r;
        const QString data = dataBreve(rs[s("DATAINS")]);
        r.colonne << data << (fuoriCassa ? s("*") : QString()) + rs[s("OPERAZIONE")].str() << rs[s("DESCRIZIONE")].str()
                  << rs[s("DOCUMENTO")].str() << dataBreve(rs[s("DATADOC")]);
        const QString sez = rs[s("SEZIONE")].str().toUpper();
        // A section other than D or A fills neither amount column and moves no total, yet the row
        // is still listed and counted.
        if (sez == QLatin1String("D")) {
            r.colonne << testoImporto << s(" ");
            scheda.dare += importo;
        } else if (sez == QLatin1String("A")) {
            r.colonne << s(" ") << testoImporto;
            scheda.avere += importo;
        } else {
            r.colonne << s(" ") << s(" ");
        }
        // The balance includes the row just added: a D of 100 followed by an A of 30 shows 70,00
        // on the second row.
        r.colonne << colonna(vb::Format(scheda.dare - scheda.avere, s("0.00")), 10);
        // A row without a warehouse operation shows "0"; operation 502 of type VF reads "502
        // -Tipo VF".
        QString om = rs[s("OPERMOMA")].isNull() ? s("0") : rs[s("OPERMOMA")].str();
        if (!rs[s("TIPOMOMA")].str().isEmpty())
            om += s("  -Tipo ") + rs[s("TIPOMOMA")].str();
        r.colonne << om << QString() << QString()
                  << (rs[s("DATAASS")].isNull() ? s("0") : dataBreve(rs[s("DATAASS")])) << rs[s("NASSEGNO")].str();
        r.tag = data;
        scheda.righe.push_back(std::move(r));
        ++scheda.movimenti;
    }
    const QString b = s(" ");
    // Rows were found but all were dropped: the card says so and still gets its closing rows, and
    // the outcome is Fatta, unlike an empty selection.
    if (scheda.movimenti == 0)
        scheda.righe.push_back(rigaChiusura({QString(), s("NESSUNA OPERAZIONE"), b, b, b, b, b}));
    scheda.righe.push_back(rigaChiusura({QString(), QString(), QString(), QString(), QString(), b, b, b}));
    // The fifth cell falls in column 5, where the movement rows write their D amounts; the Avere
    // total below goes one cell further, under the A amounts.
    scheda.righe.push_back(rigaChiusura({QString(), s("Totale Dare periodo"), QString(), QString(),
                                         colonna(vb::Format(scheda.dare, s("0.00")), 9), b, b, b}));
    scheda.righe.push_back(rigaChiusura({QString(), s("Totale Avere periodo"), QString(), QString(), b,
                                         colonna(vb::Format(scheda.avere, s("0.00")), 9), b, b, b}));
    const Currency saldo = scheda.dare - scheda.avere;
    const QString testoSaldo = colonna(vb::Format(saldo, s("0.00")), 9);
    // A negative balance goes under the A amounts with its minus sign; zero or more goes under the
    // D amounts.
    if (saldo < Currency())
        scheda.righe.push_back(rigaChiusura({QString(), s("Saldo (periodo)"), QString(), b, b, testoSaldo, b, b}));
    else
        scheda.righe.push_back(rigaChiusura({QString(), s("Saldo (periodo)"), QString(), b, testoSaldo, b, b}));
    lookup::RigaLista legenda = rigaChiusura({b, s("* = Oper FuoriCassa"), QString(), b, b, b, QString(), b, b});
    scheda.righe.push_back(legenda);
    return EsitoScheda::Fatta;
}


} // namespace

namespace {

// Ninety movements, thirty each for a customer, a supplier and a sub-account. Their fields vary on
// cycles of different length, so nulls, marks, sections and headers meet in many combinations
// without being listed one by one.
class SchedaRiferimento : public test::RegistrazioniTest {
protected:
    void SetUp() override {
        RegistrazioniTest::SetUp();
        ctx().ANNOcorrente = QStringLiteral("2024");
        arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, TELEFONO) VALUES ('CR1', 'Rossi', '011 123')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, TELEFONO) VALUES ('FR1', 'Fornitore', '02 9')"));
        // Headers of some of the rows' operations: one of another party, one invoiced.
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, FAT) VALUES "
                                    "(501, 'VF', 'CR1', 'C', '7'), (502, 'VF', 'C9', 'C', ''), (503, 'AM', 'FR1', 'F', '')"));
        const char* conti[][2] = {{"C", "CR1"}, {"F", "FR1"}, {"O", "0101"}};
        const char* sezioni[] = {"D", "A", "D", "A", "X"};
        // Half cents, negatives and amounts below one try the rounding and the dropped zero.
        const double importi[] = {100, 0.005, 0.015, -12.345, 1234567.895, 0.5, 30, 99.994, 7.125, -0.004};
        // The counter runs on across the three parties, so operations go from 1 to 90 and never
        // meet the headers 501 to 503.
        int op = 1;
        for (const auto& c : conti)
            for (int i = 0; i < 30; ++i, ++op) {
                // The day stays between 1 and 28 and is valid in every month: i = 13 gives 10
                // February.
                const QDate d = QDate(2024, 1 + i % 12, 1 + (i * 5) % 28);
                arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                            "DATAINS, DATADOC, DOCUMENTO, TIPOAUTOMATISMO, OPERMOMA, TIPOMOMA, DESCRIZIONE, "
                                            "DATAASS, NASSEGNO, UTENTE, TIPOMOVIMENTO) "
                                            "VALUES (?, 1 + ? % 3, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {op, i, c[0], c[1], sezioni[i % 5], importi[i % 10], d, i % 7 ? QVariant(d.addDays(-i)) : QVariant(),
                              QStringLiteral("D%1").arg(i % 9), i % 8 == 3 ? QStringLiteral("CU") : QString(),
                              i % 4 == 0 ? QVariant() : QVariant(501 + i % 3), i % 4 == 1 ? QStringLiteral("VF") : QString(),
                              QStringLiteral("Riga %1").arg(i), i % 6 == 2 ? QVariant(d.addDays(9)) : QVariant(),
                              i % 6 == 2 ? QVariant(QStringLiteral("A%1").arg(i)) : QVariant(), QStringLiteral("U%1").arg(i % 2),
                              i % 5 == 4 ? QStringLiteral("X") : QString()});
            }
    }
};

TEST_F(SchedaRiferimento, EveryKindOrderAndFilterGivesTheCardItGaveBefore) {
    struct Caso {
        const char *tipo, *conto, *dal, *al, *fatIni, *fatFin;
    };
    for (const Caso& c : {Caso{"Cliente", "CR1", "", "", "", ""}, Caso{"Fornitore", "FR1", "", "", "", ""},
                          Caso{"Sottoconto", "0101", "", "", "", ""}, Caso{"Cliente", "CR1", "01/03/2024", "30/09/2024", "D2", "D6"},
                          Caso{"Cliente", "NESSUNO", "", "", "", ""}})
        for (int ordine = -1; ordine <= 6; ++ordine) {
            // Both routines take their filters by reference or may do so; each gets its own copy,
            // and nothing one writes there can reach the other.
            FiltriScheda f{QString::fromLatin1(c.tipo), QString::fromLatin1(c.conto), QString::fromLatin1(c.dal),
                           QString::fromLatin1(c.al), QString::fromLatin1(c.fatIni), QString::fromLatin1(c.fatFin), ordine};
            FiltriScheda g = f;
            Scheda nuova, vecchia;
            const std::string caso = std::string(c.tipo) + " " + c.conto + " " + c.dal + " ordine " + std::to_string(ordine);
            ASSERT_EQ(ELABORAscheda(*arc, f, nuova), schedaDiRiferimento(*arc, g, vecchia)) << caso;
            // The sizes must match before the loop, which uses the new card's index on the
            // reference's rows.
            ASSERT_EQ(nuova.righe.size(), vecchia.righe.size()) << caso;
            for (size_t i = 0; i < nuova.righe.size(); ++i) {
                EXPECT_EQ(nuova.righe[i].colonne, vecchia.righe[i].colonne) << caso << " riga " << i;
                EXPECT_EQ(nuova.righe[i].tag, vecchia.righe[i].tag) << caso << " riga " << i;
            }
            EXPECT_EQ(nuova.movimenti, vecchia.movimenti) << caso;
            EXPECT_EQ(nuova.dare, vecchia.dare) << caso;
            EXPECT_EQ(nuova.avere, vecchia.avere) << caso;
            EXPECT_EQ(nuova.telefono, vecchia.telefono) << caso;
            EXPECT_EQ(nuova.avvisi, vecchia.avvisi) << caso;
        }
}

} // namespace
