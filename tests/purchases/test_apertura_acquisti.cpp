// The openings of purchase windows from the entry dialogs: members, checks, archive questions.
#include "archivio_prova.h"

#include "platform/context.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/riga_acquisto.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

// Checks what happens between an entry dialog and the opening of a purchase window. The plain
// tests feed literal values to membriApertura, controllaCarico, controllaReso and the price
// helpers, and compare the returned members, refusals and texts. The fixture tests write document
// headers with testata, invoices and credit notes into vlm_01t and delivery notes into vlm_01tb,
// then compare the archive questions word for word. An empty string there means that there is
// nothing to ask. Rows pile up within a fixture test, so the order of inserts and expectations
// matters.
TEST(AperturaAcquisti, MembersOfEveryOpening) {
    // The first four values are the call's input, the rest is what the returned members must hold.
    // The operation number is not in the table: it is 3 for each row, hence the "(3)" in the
    // texts.
    struct Caso {
        Programma p;
        Apertura a;
        bool ddt, aggiorna;
        // dopo is filled in the Scelta rows only, and those expect an empty caption; ripresa is
        // empty in the Ricerca rows.
        const char *tven, *intesta, *dopo, *ripresa, *caption;
        // Depends on more than aggiorna: a new delivery note load expects the flag's own value, a
        // Scelta row expects false even with the flag set, and the last delivery note expects true
        // for a load but false for a return, both with the flag off.
        bool contabile;
    };
    // The texts are compared exactly, so their irregular spacing counts: the table names keep a
    // blank on each side, and the last return by delivery note has "Reso fornitore(3)" as heading
    // but "Reso fornitore (3)" as caption.
    const Caso casi[] = {
        {Programma::Carico, Apertura::Nuova, false, false, " VLM_01T ", "Carico da fattura", "", "ACQMASTER-N", "Carico magazzino (3)", true},
        {Programma::Carico, Apertura::Nuova, true, false, " VLM_01TB ", "Carico da DDT", "", "ACQMASTER-N", "Carico magazzino (3)", false},
        {Programma::Carico, Apertura::Nuova, true, true, " VLM_01TB ", "Carico da DDT", "", "ACQMASTER-N", "Carico magazzino (3)", true},
        {Programma::Carico, Apertura::Scelta, true, true, " VLM_01TB ", "Carico da DDT", "Carico da ddt (3)", "ACQMASTER-R", "", false},
        {Programma::Carico, Apertura::Ultima, true, false, " VLM_01TB ", "Carico da ddt (3)", "", "ACQMASTER-R", "Carico da ddt (3)", true},
        {Programma::Carico, Apertura::Ricerca, false, false, " VLM_01T ", "Carico da fattura", "", "", "Carico magazzino (3)", true},
        {Programma::Reso, Apertura::Nuova, false, false, " VLM_01T ", "Nota credito forn.", "", "ACQMASTER-N", "Reso fornitore (3)", true},
        {Programma::Reso, Apertura::Nuova, true, false, " VLM_01TB ", "Reso fornitore", "", "ACQMASTER-N", "Reso fornitore (3)", false},
        {Programma::Reso, Apertura::Scelta, true, true, " VLM_01TB ", "Reso da DDT", "Reso da ddt (3)", "ACQMASTER-R", "", false},
        {Programma::Reso, Apertura::Scelta, false, true, " VLM_01T ", "Nota cred. fornitore", "Nota cred. fornitore (3)", "ACQMASTER-R", "", false},
        {Programma::Reso, Apertura::Ultima, true, false, " VLM_01TB ", "Reso fornitore(3)", "", "ACQMASTER-R", "Reso fornitore (3)", false},
        {Programma::Reso, Apertura::Ultima, false, false, " VLM_01T ", "Nota credito forn. (3)", "", "ACQMASTER-R", "Nota credito forn. (3)", true},
        {Programma::Reso, Apertura::Ricerca, true, true, " VLM_01TB ", "Reso fornitore", "", "", "Reso fornitore (3)", true},
    };
    for (const Caso& c : casi) {
        const MembriAcquisti m = membriApertura(c.p, c.a, c.ddt, 3, c.aggiorna);
        // Names the failing row by heading and resume code. The two new delivery note loads share
        // the same trace, since they differ only in aggiorna and contabile.
        const QString dove = QString::fromLatin1(c.intesta) + QStringLiteral(" / ") + QString::fromLatin1(c.ripresa);
        SCOPED_TRACE(dove.toStdString());
        EXPECT_EQ(m.ARK_TVEN, QLatin1String(c.tven));
        // The rows table follows the header table, with the B suffix for delivery notes, while the
        // VAT table expected below is the same for both kinds.
        EXPECT_EQ(m.ARK_CVEN, c.ddt ? QLatin1String(" VLM_01CB ") : QLatin1String(" VLM_01C "));
        EXPECT_EQ(m.ARK_IVEN, QLatin1String(" VLM_01I "));
        EXPECT_EQ(m.INTESTA_form, QLatin1String(c.intesta));
        EXPECT_EQ(m.intestaDopo, QLatin1String(c.dopo));
        EXPECT_EQ(m.RIPRESA_OPERAZIONE, QLatin1String(c.ripresa));
        EXPECT_EQ(m.caption, QLatin1String(c.caption));
        EXPECT_EQ(m.contabile, c.contabile);
        // Type and programme name depend on the programme alone, whatever the opening or the
        // document kind, so they are worked out here instead of filling two more columns.
        EXPECT_EQ(m.TI_PO, c.p == Programma::Carico ? QLatin1String("AM") : QLatin1String("BF"));
        EXPECT_EQ(m.PRO_GRAMMAMMA, c.p == Programma::Carico ? QLatin1String("ACQUISTI") : QLatin1String("FO_NOTE"));
        EXPECT_EQ(m.documentoFornitore, c.a == Apertura::Nuova);
    }
}

// Each refused case carries a single fault, so the message and the field show which check
// answered. A refusal is a message plus the name of the field it concerns; no value means that the
// entries pass.
TEST(AperturaAcquisti, EntriesOfANewOperationAreCheckedInOrder) {
    struct Caso {
        const char* nome;
        VociIngresso v;
        const char* messaggio; // "" passes
        const char* campo;
        // Chooses the checker: controllaReso when true, controllaCarico when false. The two word
        // the same fault differently.
        bool reso;
    };
    // Arguments run as the two options, invoice date and number, delivery note date and number,
    // then the supplier.
    auto voci = [](bool fat, bool ddt, const char* df, const char* nf, const char* dd, const char* nd, const char* fo) {
        VociIngresso v;
        v.fattura = fat;
        v.ddt = ddt;
        // Dates stay text as in the dialog, so a blank mask such as "  /  /    " or a half-typed
        // year reaches the check unchanged.
        v.dataFattura = QString::fromLatin1(df);
        v.numeroFattura = QString::fromLatin1(nf);
        v.dataDdt = QString::fromLatin1(dd);
        v.numeroDdt = QString::fromLatin1(nf[0] ? nd : nd);
        v.fornitore = QString::fromLatin1(fo);
        return v;
    };
    // "31/02/2026" is complete but no such day exists, and it gets the same refusal as the
    // unfinished "12/03/2   ". An invoice number of one blank counts as not entered. A delivery
    // note without a number is refused for a load, yet passes for a return.
    const Caso casi[] = {
        {"complete invoice", voci(true, false, "12/03/2026", "45", "  /  /    ", "", "F1"), "", "", false},
        {"incomplete invoice date", voci(true, false, "12/03/2   ", "45", "", "", "F1"), "Attenzione: Data fattura non valida.", "txtDfat", false},
        {"impossible date", voci(true, false, "31/02/2026", "45", "", "", "F1"), "Attenzione: Data fattura non valida.", "txtDfat", false},
        {"invoice number", voci(true, false, "12/03/2026", " ", "", "", "F1"), "Attenzione: Numero fattura non inserito.", "txtNfat", false},
        {"ddt date", voci(false, true, "", "", "  /  /    ", "7", "F1"), "Attenzione: Data ddt non valida.", "txtDddt", false},
        {"ddt number", voci(false, true, "", "", "01/02/2026", "", "F1"), "Attenzione: Numero ddt non inserito.", "txtNddt", false},
        {"no option", voci(false, false, "", "", "", "", "F1"), "Attenzione: Non è stato selezionato il tipo di inserimento o ricerca.", "OPTfat", false},
        {"no supplier", voci(false, true, "", "", "01/02/2026", "7", ""), "Attenzione: Non è stato selezionato il fornitore.", "FORNitori", false},
        {"return ddt without number", voci(false, true, "", "", "01/02/2026", "", "F1"), "", "", true},
        {"credit note date", voci(true, false, "  /  /    ", "9", "", "", "F1"), "Attenzione: Data nota credito non valida.", "txtDfat", true},
        {"credit note number", voci(true, false, "01/02/2026", "", "", "", "F1"), "Attenzione: Numero nota credito non inserito.", "txtNfat", true},
        {"return without option", voci(false, false, "", "", "", "", "F1"), "Attenzione: Non è stato selezionato il tipo di inserimento.", "OPTddt", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = c.reso ? controllaReso(c.v) : controllaCarico(c.v);
        // An empty expected message means no refusal; the continue keeps the lines below from
        // reading an optional that holds nothing.
        if (!*c.messaggio) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // Must be an ASSERT, because r is dereferenced next. A failure here ends the whole test,
        // so later cases do not run.
        ASSERT_TRUE(r.has_value());
        // The messages contain accented letters and are decoded as UTF-8; the field names are
        // plain ASCII.
        EXPECT_EQ(r->messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(r->campo, QLatin1String(c.campo));
    }
}

TEST(AperturaAcquisti, VatTakenOutOfAPurchasePrice) {
    // 12.2 at 22% is 12.2 / 1.22 = 10. The format's zeros set the decimals, and the result is
    // written with a comma.
    EXPECT_EQ(prezzoScorporato(12.2, 22, QStringLiteral("0.00")), "10,00");
    // A zero rate leaves the price as it is; three zeros in the format give three decimals.
    EXPECT_EQ(prezzoScorporato(10, 0, QStringLiteral("0.000")), "10,000");
    bool ok = true;
    EXPECT_EQ(numeroDigitato(QStringLiteral("1,5"), &ok), 1.5);
    EXPECT_TRUE(ok);
    // Unreadable text gives 0, the same value as a typed zero, so only the flag tells the two
    // apart.
    EXPECT_EQ(numeroDigitato(QStringLiteral("abc"), &ok), 0);
    EXPECT_FALSE(ok);
}

// Adds header rows to the posting archive. Tests use it where the answer depends on documents
// already stored.
class AperturaArchivio : public velmo::testing::ArchivioPosting {
protected:
    // Stores one header with the supplier code exactly as given, which lets a test write "f1" for
    // F1. TCLIFOR is 'F' in both tables, even when the code stands for a customer.
    void testata(const char* tabella, const char* tipo, int operazione, const char* numero, const char* clifor,
                 const char* data, const char* sezione = "1") {
        // Any table name other than vlm_01tb is taken as the invoice table.
        const bool bolla = QLatin1String(tabella) == QLatin1String("vlm_01tb");
        // Both statements take their first five values in the same order: operation, type, number,
        // party, date. Only the sixth differs, so one parameter list serves both; keep the column
        // orders in step.
        const QString sql = bolla ? QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, BOLLA, CLIFOR, TCLIFOR, DATABOLLA, "
                                                   "SEZIONALEBOLLA, MENUPROV) VALUES (?, ?, ?, ?, 'F', ?, ?, 'DF')")
                                  : QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, FAT, CLIFOR, TCLIFOR, DATAFAT, "
                                                   "MENUPROV) VALUES (?, ?, ?, ?, 'F', ?, ?)");
        // The date must be written dd/MM/yyyy: text in another form gives a null QDate.
        QVariantList p{operazione, QString::fromLatin1(tipo), QString::fromLatin1(numero), QString::fromLatin1(clifor),
                       QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy"))};
        // The sixth value is the section for a delivery note. For an invoice header it is
        // MENUPROV, FN for type BF and CM otherwise, and sezione is ignored.
        p << (bolla ? QString::fromLatin1(sezione) : QString::fromLatin1(QLatin1String(tipo) == QLatin1String("BF") ? "FN" : "CM"));
        db().execute(sql, p);
    }
};

TEST_F(AperturaArchivio, ADuplicateSupplierDocumentIsFoundAmongAllTheSuppliersHeaders) {
    fornitore(QStringLiteral("F1"));
    fornitore(QStringLiteral("F2"));
    // The same number from another supplier comes first: the supplier's own header still counts.
    testata("vlm_01t", "AM", 1, "45", "F2", "10/01/2026");
    EXPECT_EQ(domandaDuplicatoCarico(false, QStringLiteral("45"), QStringLiteral("F1")), QString());
    // The stored code differs from the one asked for in case only. It must still match, and the
    // question quotes the stored form, "f1".
    testata("vlm_01t", "AM", 2, "45", "f1", "11/01/2026");
    EXPECT_EQ(domandaDuplicatoCarico(false, QStringLiteral("45"), QStringLiteral("F1")),
              QString::fromUtf8("ATTENZIONE:  la fattura 45 è già stata registrata in data 11/01/2026 al fornitore f1, VUOI FORZARE ?? "));
    testata("vlm_01tb", "AM", 3, "7", "F1", "12/01/2026");
    // The first argument moves the search to the delivery notes and changes the wording. The
    // double blank after the colon and the blank at the end are part of the expected text.
    EXPECT_EQ(domandaDuplicatoCarico(true, QStringLiteral("7"), QStringLiteral("F1")),
              QString::fromUtf8("ATTENZIONE:  Il ddt 7 è già stato registrato in data 12/01/2026 al fornitore F1, VUOI FORZARE ?? "));
    // A return of the same number is no load.
    testata("vlm_01tb", "BF", 4, "8", "F1", "12/01/2026");
    EXPECT_EQ(domandaDuplicatoCarico(true, QStringLiteral("8"), QStringLiteral("F1")), QString());
    EXPECT_EQ(ragioneSociale(QStringLiteral("F1")).value_or(QStringLiteral("?")), "F1");
    // An unknown code gives no value at all, so a caller can tell it from a supplier whose name is
    // empty.
    EXPECT_FALSE(ragioneSociale(QStringLiteral("NOPE")).has_value());
}

// The steps build on each other: the headers stored for the questions are also what the last
// operation lookups find at the end.
TEST_F(AperturaArchivio, ReturnQuestionsAndTheDeliveryNoteCounter) {
    fornitore(QStringLiteral("F1"));
    testata("vlm_01t", "BF", 1, "N9", "F1", "05/02/2026");
    EXPECT_EQ(domandaNotaCreditoReso(QStringLiteral("N9"), QStringLiteral("F1")),
              QString::fromUtf8("ATTENZIONE:  La nota credito N9 è già stata registrata in data 05/02/2026 al fornitore F1, VUOI FORZARE ?? "));
    // The same credit note number under another supplier raises no question.
    EXPECT_EQ(domandaNotaCreditoReso(QStringLiteral("N9"), QStringLiteral("F2")), QString());
    testata("vlm_01tb", "BF", 2, "5", "C7", "06/02/2026");
    // This question takes the number alone, with no party, and names the party found in the
    // header, here C7.
    EXPECT_EQ(domandaDdtReso(QStringLiteral("5")),
              QString::fromUtf8("ATTENZIONE:  Il ddt 5 è già stata emesso in data 06/02/2026 al cliente C7.  VUOI FORZARE ?? "));
    EXPECT_EQ(domandaDdtReso(QStringLiteral("6")), QString());
    // 5 was issued by a return, 3 by nobody; a sales delivery note numbers the same series.
    EXPECT_EQ(domandaDdtPrecedente(QStringLiteral("6")), QString());
    // For number 4 the note before it is 3, which no header carries yet. Once the sales note 3 is
    // stored below, the same call has nothing to ask.
    EXPECT_EQ(domandaDdtPrecedente(QStringLiteral("4")), "Attenzione: Il ddt numero 3 non è stato emesso. VUOI FORZARE ?? ");
    testata("vlm_01tb", "VF", 3, "3", "C7", "06/02/2026");
    EXPECT_EQ(domandaDdtPrecedente(QStringLiteral("4")), QString());
    // Number 1 has no earlier note to look for.
    EXPECT_EQ(domandaDdtPrecedente(QStringLiteral("1")), QString());
    // A number with a letter in it has no predecessor to work out, so nothing is asked.
    EXPECT_EQ(domandaDdtPrecedente(QStringLiteral("A1")), QString());

    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 10"));
    // The counter only moves forward: from 10, number 8 leaves it at 10 and 12 raises it to 12.
    // Text that is no number leaves it untouched.
    aggiornaNumeroBolla(QStringLiteral("8"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 10);
    aggiornaNumeroBolla(QStringLiteral("12"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 12);
    aggiornaNumeroBolla(QStringLiteral("x"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toInt(), 12);

    EXPECT_EQ(ultimaOperazione(Programma::Reso, false), "1");
    // Operation 3 is higher in the same table, but its type is VF, so the last return is still 2.
    EXPECT_EQ(ultimaOperazione(Programma::Reso, true), "2");
    // No load was stored in this test, so the answer is an empty text and not "0".
    EXPECT_EQ(ultimaOperazione(Programma::Carico, false), QString());
}
