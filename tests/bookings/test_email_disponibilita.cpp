// The arrival e-mail of booked books, on a company archive made from the registry.
#include "bookings/email_disponibilita.h"
#include "platform/context.h"
#include "platform/mail.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;
using vb::Currency;

namespace {

// Runs the arrival e-mail functions against a fresh archive and a temporary folder that catches
// the outgoing mail. SetUp puts both in shared state, the archive in the context and the folder in
// the mail module, so TearDown has to undo both. The tests fill vlm_01c through riga, call the
// functions, then read the .eml files back with posta and primaMail. Message boxes go through the
// scripted dialogs in dlg, which the tests also use to check that nothing was shown.
class EmailDisponibilita : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        ctx().DBazienda = fixture.create(schema::DbKind::Archive);
        mail::impostaCartellaUscita(uscita.path());
    }
    void TearDown() override {
        mail::impostaCartellaUscita({});
        resetContext();
    }
    db::Database& db() { return *ctx().DBazienda; }
    QVariant valore(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p); }
    // Writes one row of operation 7, type VF, the operation the tests ask for. An empty stato is
    // bound as NULL rather than as an empty string, and a datap left out is an invalid QVariant,
    // so it is NULL too.
    void riga(int numrig, const QString& tqua, const QString& codice, double qua, double prezzo, const QString& maga,
              const QString& numper = {}, const QString& stato = {}, const QString& descriz = {},
              const QVariant& datap = {}) {
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, TQUA, CODICE, QUA, PREZZO, MAGA, "
                                    "NUMPER, STATO, DESCRIZ, DATAP) VALUES (7, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {numrig, tqua, codice, qua, prezzo, maga, numper, stato.isEmpty() ? QVariant() : stato,
                      descriz, datap});
    }
    QStringList posta() const { return QDir(uscita.path()).entryList({QStringLiteral("*.eml")}, QDir::Files); }
    // Reads the first file that posta lists. value(0) gives an empty name when there is none, so
    // check the size of posta before relying on the content.
    QByteArray primaMail() const {
        QFile f(QDir(uscita.path()).filePath(posta().value(0)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    velmo::testing::DbFixture fixture;
    QTemporaryDir uscita;
    velmo::testing::ScriptedDialogsScope dlg;
};

TEST_F(EmailDisponibilita, ArrivalMailListsTheEnvelopeRowsInLowerCase) {
    // Row 2 goes in before row 1, so the order expected below cannot come from the order of
    // insertion.
    riga(2, QStringLiteral("VP"), QStringLiteral("L2"), 1, 10, QStringLiteral("SEDE"), {}, QStringLiteral("*"),
         QStringLiteral("STORIA ANTICA"), QStringLiteral("2026-09-03"));
    riga(1, QStringLiteral("VE"), QStringLiteral("L1"), 1, 10, QStringLiteral("SEDE"), {}, QStringLiteral("*"),
         QStringLiteral("Atlante"), QStringLiteral("2026-09-01"));
    // The one row without the asterisk in STATO: its title must be missing from the text.
    riga(3, QStringLiteral("VP"), QStringLiteral("L3"), 1, 10, QStringLiteral("SEDE"), {}, {},
         QStringLiteral("Non arrivato"), QStringLiteral("2026-09-01"));
    // Marked but with no date: it is still listed, without the booking part in brackets.
    riga(4, QStringLiteral("VP"), QStringLiteral("L4"), 1, 10, QStringLiteral("SEDE"), {}, QStringLiteral("*"),
         QStringLiteral("Senza data"));

    // Titles come out in lower case and dates as dd/MM/yyyy, so 2026-09-03 becomes 03/09/2026.
    // CRLF stands between lines and not after the last, while the row without a date keeps one
    // trailing space.
    EXPECT_EQ(bookings::testoEmailDisponibilita(db(), 7, QStringLiteral("VF")),
              QStringLiteral("Con la presente comunichiamo che in data odierna è disponibile, presso il nostro punto "
                             "vendita, i seguenti articoli da Lei prenotato:\r\n"
                             "atlante  (prenotato in data 01/09/2026)\r\n"
                             "storia antica  (prenotato in data 03/09/2026)\r\n"
                             "senza data "));

    // The customer's address is passed with a space on each side; the To line checked below must
    // carry it trimmed.
    EXPECT_TRUE(bookings::INVIAemaildisponibilita(db(), QStringLiteral("libreria@esempio.it"),
                                                  QStringLiteral(" mario.rossi@esempio.it "), 7, QStringLiteral("VF")));
    ASSERT_EQ(posta().size(), 1);
    const QByteArray m = primaMail();
    EXPECT_TRUE(m.contains("From: libreria@esempio.it\r\n"));
    EXPECT_TRUE(m.contains("To: mario.rossi@esempio.it\r\n"));
    // The accented subject travels as a Base64 encoded word in UTF-8. Only its beginning is
    // compared, up to the end of the Base64 text.
    EXPECT_TRUE(m.contains("Subject: =?UTF-8?B?" + QStringLiteral("Disponibilità articoli").toUtf8().toBase64()));
    EXPECT_TRUE(m.contains("atlante  (prenotato in data 01/09/2026)"));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(EmailDisponibilita, ArrivalMailChecksAddressesAndSendsNothingWithoutEnvelopeRows) {
    // A row ready to be mailed, so that each refusal below can come only from the addresses.
    riga(1, QStringLiteral("VP"), QStringLiteral("L1"), 1, 10, QStringLiteral("SEDE"), {}, QStringLiteral("*"),
         QStringLiteral("Atlante"), QStringLiteral("2026-09-01"));
    struct Caso {
        const char* azienda;
        const char* cliente;
        const char* messaggio;
    };
    // Each case spoils one address and leaves the other good. Two blanks count as no recipient,
    // two addresses separated by a comma are refused, and so is a line break, which would
    // otherwise begin a further header such as Bcc.
    for (const Caso& c : {
             Caso{"", "mario@esempio.it", "indirizzo mittente non specificato in anagrafica azienda."},
             Caso{"libreria@esempio.it", "  ", "indirizzo destinatario non inserito."},
             Caso{"libreria", "mario@esempio.it", "indirizzo mittente in anagrafica azienda non valido: libreria"},
             Caso{"libreria@esempio.it", "mario@esempio.it, altro@esempio.it", "destinatario non valido"},
             Caso{"libreria@esempio.it", "mario@esempio.it\r\nBcc: x@y.it", "destinatario non valido"},
             Caso{"libreria@esempio.it", "mario@@esempio.it", "destinatario non valido"},
         }) {
        // The answer must be scripted before the call, because the message box opens inside it.
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        EXPECT_FALSE(bookings::INVIAemaildisponibilita(db(), QString::fromUtf8(c.azienda),
                                                       QString::fromUtf8(c.cliente), 7, QStringLiteral("VF")))
            << c.messaggio;
    }
    dlg->expectAllAnswered();
    // Forgets the six messages of the loop; without this the final check that no message appeared
    // would fail.
    dlg->clearCalls();

    // Nothing in the envelope: no mail and no message.
    db().execute(QStringLiteral("UPDATE vlm_01c SET STATO = NULL"));
    // The addresses are good this time, so false here means only that no row was left to announce.
    EXPECT_FALSE(bookings::INVIAemaildisponibilita(db(), QStringLiteral("libreria@esempio.it"),
                                                   QStringLiteral("mario@esempio.it"), 7, QStringLiteral("VF")));
    // The folder is the same for the whole test, so this also proves that none of the six refused
    // calls left a mail behind.
    EXPECT_TRUE(posta().isEmpty());
    EXPECT_TRUE(dlg->messages().isEmpty());
}

} // namespace
