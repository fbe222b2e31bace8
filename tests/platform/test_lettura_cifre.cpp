// What a person types into a figure or date box is read exactly or refused: Italian thousands
// dots and decimal comma, the keypad's point, signs, decimals and ranges of each kind, dates
// with two- and four-digit years, impossible dates and years far from the working year.
#include "platform/context.h"
#include "platform/lettura_cifre.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::caselle;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class LetturaCifre : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        ctx().FORMATOprezzo = s("0.00");
        ctx().FORMATOquantita = s("0");
        ctx().ANNOcorrente = s("2026");
    }
    void TearDown() override { resetContext(); }
};

} // namespace

TEST_F(LetturaCifre, FiguresTakenExactly) {
    struct Caso {
        const char* testo;
        Regola regola;
        const char* valore;
    } casi[] = {
        {"1.234,50", Regola::prezzo(), "1234,5"},
        {"1234,50", Regola::prezzo(), "1234,5"},
        {" 12 ", Regola::quantita(), "12"},
        {"7.9", Regola::prezzo(), "7,9"},           // the keypad's point
        {"7.90", Regola::prezzo(), "7,9"},
        {"1.500", Regola::prezzo().conDecimali(4), "1,5"}, // one dot alone is the decimal point
        {"1.500.000", Regola::importo(), "1500000"},       // two group thousands
        {"12.345.678,90", Regola::importo(), "12345678,9"},
        {"0,5", Regola::prezzo(), "0,5"},
        {"12,", Regola::prezzo(), "12"},
        {"12,50", Regola::prezzo(), "12,5"},
        {"-5", Regola::quantita().conSegno(), "-5"},
        {"-0", Regola::quantita().conSegno(), "0"},
        {"1234567", Regola::importo(), "1234567"},  // seven digits are a figure
        {"2,5", Regola::quantita().conDecimali(2), "2,5"},
        {"100", Regola::sconto(), "100"},
        {"", Regola::quantita(), nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const Lettura l = leggeCifra(s(c.testo), c.regola);
        if (!c.valore) {
            EXPECT_TRUE(l.vuota);
            EXPECT_FALSE(l.valore);
            continue;
        }
        ASSERT_TRUE(l.valore) << l.motivo.toStdString();
        EXPECT_EQ(*l.valore, Currency::parse(s(c.valore)));
    }
}

TEST_F(LetturaCifre, FiguresRefusedWithTheirReason) {
    struct Caso {
        const char* testo;
        Regola regola;
        const char* motivo;
    } casi[] = {
        {"12a", Regola::prezzo(), "non è un numero"},
        {"abc", Regola::importo(), "non è un numero"},
        {"-", Regola::importo(), "non è un numero"},
        {",", Regola::importo(), "non è un numero"},
        {"1e5", Regola::importo(), "non è un numero"},
        {"1/2", Regola::importo(), "non è un numero"},
        {"1,2,3", Regola::quantita().conDecimali(2), "non è un numero"},
        {"1.2.3", Regola::quantita(), "non è un numero"},
        {"1.23,4", Regola::prezzo(), "non è un numero"},
        {"800 1234 5", Regola::prezzo(), "non è un numero"},
        {"12\n34", Regola::prezzo(), "non è un numero"},
        {"+5", Regola::quantita(), "non è un numero"},
        {"\uff11\uff10\uff10", Regola::importo(), "non è un numero"}, // full-width digits
        {"€5", Regola::importo(), "non è un numero"},
        {"80012345", Regola::importo(), "codice a barre"},
        {"8001234567890", Regola::quantita(), "codice a barre"},
        {"-5", Regola::quantita(), "negativo"},
        {"2,5", Regola::quantita(), "non può avere decimali"},
        {"12,345", Regola::prezzo(), "più di 2 decimali"},
        {"12.345.678", Regola::quantita(), "massimo"},
        {"12.345.678,90", Regola::quantita(), "decimali"},
        {"12.345.678,90", Regola::prezzo(), "massimo"},
        {"1234567", Regola::quantita(), "massimo"},
        {"12.345.678.901.234,00", Regola::importo(), "massimo"},
        {"123.456.789.012.345.678", Regola::importo(), "massimo"},
        {"101", Regola::sconto(), "massimo"},
        {"0", Regola::quantita().senzaZero(), "zero"},
        // Every decimal digit typed counts, zeros too: a thousand exercise books typed with the
        // keypad's point are not one.
        {"1.000", Regola::quantita().conDecimali(2), "più di 2 decimali"},
        {"1,000", Regola::quantita().conDecimali(2), "più di 2 decimali"},
        {"0,005", Regola::quantita().conDecimali(2), "più di 2 decimali"},
        {"9999999,9999", Regola::quantita().conDecimali(2), "più di 2 decimali"},
        {"1.500", Regola::quantita(), "non può avere decimali"},
        {"2,0", Regola::numero(), "non può avere decimali"},
        {"12,500", Regola::prezzo(), "più di 2 decimali"},
        {"1,55", Regola::percentuale().conDecimali(1), "più di un decimale"},
        {"1,5e2", Regola::prezzo(), "non è un numero"},
        {"1E5", Regola::quantita(), "non è un numero"},
        // A figure begins with a digit.
        {",5", Regola::prezzo(), "manca la cifra prima della virgola"},
        {".5", Regola::sconto().conDecimali(0), "manca la cifra prima della virgola"},
        {"-,5", Regola::prezzo().conSegno(), "manca la cifra prima della virgola"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const Lettura l = leggeCifra(s(c.testo), c.regola);
        EXPECT_FALSE(l.valore);
        EXPECT_FALSE(l.vuota);
        EXPECT_TRUE(l.motivo.contains(s(c.motivo))) << l.motivo.toStdString();
    }
}

// What the window put into a box (a stored figure shown grouped or with all its decimals) is
// read as the window wrote it, not as keys typed.
TEST_F(LetturaCifre, WhatTheWindowShowsIsReadAsShown) {
    struct Caso {
        const char* testo;
        Regola regola;
        const char* valore;
    } casi[] = {
        {"1.500", Regola::quantita(), "1500"},
        {"12,5000", Regola::prezzo(), "12,5"},
        {",5", Regola::prezzo(), "0,5"},
        {"1.234,50", Regola::importo(), "1234,5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const Lettura l = leggeCifra(s(c.testo), c.regola, Fonte::Finestra);
        ASSERT_TRUE(l.valore) << l.motivo.toStdString();
        EXPECT_EQ(*l.valore, Currency::parse(s(c.valore)));
    }
    // Too many decimals that are not zeros are refused either way.
    EXPECT_FALSE(leggeCifra(s("12,3457"), Regola::prezzo(), Fonte::Finestra).valore);
}

// One test says what a scanned code is, for a run typed, a paste and a box read alike: every
// kind of box refuses it as a code, whatever the kind would take of its size.
TEST_F(LetturaCifre, AScannedCodeIsOneRuleForEveryKind) {
    struct Caso {
        const char* testo;
        bool codice;
    } casi[] = {
        {"80012345", true},      {" 8001234567890 ", true}, {"-80012345", true},  {"00000000", true},
        {"8001234", false},      {"800 1234 5", false},     {"80.012.345", false}, {"80012345,5", false},
        {"\uff18\uff10\uff10\uff11\uff12\uff13\uff14\uff15", false}, // full-width: no figure at all
    };
    const Regola regole[] = {Regola::quantita().conSegno(), Regola::prezzo(), Regola::importo().conSegno(),
                             Regola::numero().conMassimo(Currency::parse(s("999999999999")))};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(codice(s(c.testo)), c.codice);
        for (const Regola& r : regole) {
            const Lettura l = leggeCifra(s(c.testo), r);
            EXPECT_EQ(l.codice, c.codice);
            if (c.codice)
                EXPECT_FALSE(l.valore.has_value());
        }
    }
}

TEST_F(LetturaCifre, DecimalsOfTheCompanysSettings) {
    ctx().FORMATOprezzo = s("0.0000");
    ctx().FORMATOquantita = s("0.00");
    EXPECT_EQ(*leggeCifra(s("1,2345"), Regola::prezzo()).valore, Currency::parse(s("1,2345")));
    EXPECT_EQ(*leggeCifra(s("1,25"), Regola::quantita()).valore, Currency::parse(s("1,25")));
    EXPECT_FALSE(leggeCifra(s("1,255"), Regola::quantita()).valore);
    ctx().FORMATOprezzo = s("0.00");
    EXPECT_FALSE(leggeCifra(s("1,2345"), Regola::prezzo()).valore);
    // Shown with their kind's decimals: money and prices with all of them, quantities plain.
    EXPECT_EQ(testoCifra(Currency::parse(s("105,1")), Regola::prezzo()), s("105,10"));
    EXPECT_EQ(testoCifra(Currency::fromInt(25), Regola::quantita()), s("25"));
    EXPECT_EQ(testoCifra(Currency::parse(s("2,5")), Regola::quantita()), s("2,5"));
    EXPECT_EQ(testoCifra(Currency::parse(s("1234,5")), Regola::importo()), s("1234,50"));
}

TEST_F(LetturaCifre, Dates) {
    struct Caso {
        const char* testo;
        const char* data;      // yyyy-MM-dd; nullptr: refused
        const char* motivo;    // for a refusal
        bool lontana;
    } casi[] = {
        {"15/03/2026", "2026-03-15", nullptr, false},
        {"15/03/26", "2026-03-15", nullptr, false},
        {"15032026", "2026-03-15", nullptr, false},
        {"150326", "2026-03-15", nullptr, false},
        {"5/3/2026", "2026-03-05", nullptr, false},
        {"15-03-2026", "2026-03-15", nullptr, false},
        {"29/02/2024", "2024-02-29", nullptr, false},
        {"15/03/2020", "2020-03-15", nullptr, true},
        {"15/03/2030", "2030-03-15", nullptr, true},
        {"01/01/1950", "1950-01-01", nullptr, true},
        {"31/02/2026", nullptr, "non esiste", false},
        {"00/00/0000", nullptr, "non esiste", false},
        {"00/00/00", nullptr, "non esiste", false},
        {"29/02/2025", nullptr, "non esiste", false},
        {"29022025", nullptr, "non esiste", false},
        {"15/03/202", nullptr, "non è una data", false},
        {"15/03/99999", nullptr, "non è una data", false},
        {"15/03/0024", nullptr, "anno fuori", false},
        {"15/03/2424", nullptr, "anno fuori", false},
        {"31/12/9999", nullptr, "anno fuori", false},
        {"01/01/1899", nullptr, "anno fuori", false},
        {"15/03/2o26", nullptr, "non è una data", false},
        {"1503202", nullptr, "non è una data", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const LetturaData l = leggeData(s(c.testo), Regola::data());
        if (!c.data) {
            EXPECT_FALSE(l.data.isValid());
            EXPECT_TRUE(l.motivo.contains(s(c.motivo))) << l.motivo.toStdString();
            continue;
        }
        EXPECT_EQ(l.data, QDate::fromString(s(c.data), Qt::ISODate)) << l.motivo.toStdString();
        EXPECT_EQ(l.lontana, c.lontana);
    }
    EXPECT_TRUE(leggeData(s("  /  /    "), Regola::data()).vuota);
    EXPECT_TRUE(leggeData(s("//"), Regola::data()).vuota);
    // A birth date is no document of the working year.
    EXPECT_FALSE(leggeData(s("01/01/1950"), Regola::data().senzaAnnoDiLavoro()).lontana);
    EXPECT_EQ(testoData(QDate(2026, 12, 28), Regola::data().conAnnoCorto()), s("28/12/26"));
    EXPECT_EQ(testoData(QDate(2026, 12, 28), Regola::data()), s("28/12/2026"));
    EXPECT_EQ(domandaDataLontana(QDate(2030, 3, 15)), s("La data 15/03/2030 è lontana dall'anno di lavoro: confermare ?"));
}
