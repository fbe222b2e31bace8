// A deleted document takes its holder's record with it; the records an older deletion left
// behind are forgotten at the sign-in, and those of documents still there stay.
#include "fatturazione_prova.h"
#include "support/verifica_prova.h"

#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "posting/blocchi.h"

namespace velmo::testing {
namespace {

using posting::TestataBloccabile;

class BlocchiEliminati : public ArchivioFatturazione {
protected:
    void SetUp() override {
        ArchivioFatturazione::SetUp();
        ctx().UTENTEabilitatomodifiche = true;
    }
    int registri(qint64 n) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi WHERE OPERAZIONE = ?"), {n}).toInt();
    }
    void conferma(const QString& programma) {
        const int domande = posting::frasiEliminazione(programma).seconda.isEmpty() ? 1 : 2;
        for (int i = 0; i < domande; ++i)
            dlg->expectMsgBox(dialogs::vbYes);
    }
};

TEST_F(BlocchiEliminati, ADocumentDeletedWhileHeldTakesItsHoldersRecordWithIt) {
    const auto base = posting::verifica::riferimento(db());
    struct Caso {
        qint64 numero;
        const char* programma;
        const char* tabella;
    } casi[] = {
        {600, "VENDITE_F", "vlm_01t"},
        {604, "VENDITE_B", "vlm_01tb"},
        {605, "PREVENTIVI", "vlm_pr"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.programma);
        const QString tabella = QString::fromLatin1(c.tabella);
        testata(tabella, c.numero);
        ASSERT_TRUE(posting::PROVAblocco(db(), {tabella, c.numero, QStringLiteral("VF")}, QStringLiteral("MARIO")).preso);
        ASSERT_EQ(registri(c.numero), 1);
        posting::OperazioneDaEliminare o;
        o.programma = QString::fromLatin1(c.programma);
        o.tabella = tabella;
        o.operazione = c.numero;
        o.tipo = QStringLiteral("VF");
        conferma(o.programma);
        ASSERT_TRUE(posting::ELIMINAoperazione(o));
        EXPECT_EQ(registri(c.numero), 0);
        // The window lets go afterwards: nothing is left to free, and nothing fails.
        EXPECT_FALSE(posting::LIBERAblocco(db(), {tabella, c.numero, QStringLiteral("VF")}, QStringLiteral("MARIO")));
    }

    // A journal entry held on its rows.
    linea(0, 1, QStringLiteral("0101"), QStringLiteral("O"), 170, "0.00");
    linea(0, 2, QStringLiteral("0501"), QStringLiteral("O"), 170, "0.00", QStringLiteral("A"));
    db().execute(QStringLiteral("UPDATE vlm_01m SET STATUS = 1, STATUS_UTENTE = 'MARIO' WHERE OPERAZIONE = 170"));
    posting::annotaBloccoRegistrazione(db(), 170, QStringLiteral("MARIO"));
    ASSERT_EQ(registri(170), 1);
    posting::OperazioneDaEliminare o;
    o.programma = QStringLiteral("COGE");
    o.operazione = 170;
    conferma(o.programma);
    ASSERT_TRUE(posting::ELIMINAoperazione(o));
    EXPECT_EQ(registri(170), 0);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(BlocchiEliminati, TheSignInForgetsOnlyTheRecordsOfWhatIsGone) {
    // Held documents of each table and an entry, by this machine and another; then some of
    // them deleted the way an older version did, leaving the records.
    struct Caso {
        qint64 numero;
        const char* tabella;
        bool eliminato;
        const char* macchina;
    } casi[] = {
        {700, "vlm_01t", true, "altra-cassa"},  {701, "vlm_01t", false, "altra-cassa"},
        {702, "vlm_01tb", true, nullptr},       {703, "vlm_01tb", false, nullptr},
        {704, "vlm_pr", true, nullptr},         {705, "vlm_pr", false, "altra-cassa"},
    };
    for (const Caso& c : casi) {
        const QString tabella = QString::fromLatin1(c.tabella);
        testata(tabella, c.numero);
        ASSERT_TRUE(posting::PROVAblocco(db(), {tabella, c.numero, QStringLiteral("VF")}, QStringLiteral("MARIO")).preso);
        if (c.macchina)
            db().execute(QStringLiteral("UPDATE vlm_blocchi SET HOST = ? WHERE OPERAZIONE = ?"),
                         {QString::fromLatin1(c.macchina), c.numero});
    }
    // A document of another kind with the same number stays held.
    testata(QStringLiteral("vlm_01t"), 700, {}, {}, 0, QStringLiteral("NC"));
    ASSERT_TRUE(posting::PROVAblocco(db(), {QStringLiteral("vlm_01t"), 700, QStringLiteral("NC")}, QStringLiteral("MARIO")).preso);
    for (qint64 n : {171, 172}) {
        linea(0, 1, QStringLiteral("0101"), QStringLiteral("O"), n, "0.00");
        posting::annotaBloccoRegistrazione(db(), n, QStringLiteral("MARIO"));
    }
    for (const Caso& c : casi)
        if (c.eliminato)
            db().execute(QStringLiteral("DELETE FROM %1 WHERE OPERAZIONE = ? AND TIPO = 'VF'").arg(QLatin1String(c.tabella)),
                         {c.numero});
    db().execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 171"));
    // An opening movement under the same number is no part of the entry.
    db().execute(QStringLiteral("UPDATE vlm_01m SET TIPOMOMA = 'AC' WHERE OPERAZIONE = 172"));
    linea(0, 1, QStringLiteral("0101"), QStringLiteral("O"), 173, "0.00");
    posting::annotaBloccoRegistrazione(db(), 173, QStringLiteral("MARIO"));

    EXPECT_EQ(posting::dimenticaBlocchiOrfani(db()), 5);
    QStringList restano;
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT TABELLA || ' ' || OPERAZIONE || ' ' || TIPO AS K FROM vlm_blocchi ORDER BY TABELLA, OPERAZIONE, TIPO"));
    for (; !rs.EOF_(); rs.MoveNext())
        restano << rs[QStringLiteral("K")].str();
    EXPECT_EQ(restano, (QStringList{"vlm_01m 173 CG", "vlm_01t 700 NC", "vlm_01t 701 VF", "vlm_01tb 703 VF", "vlm_pr 705 VF"}));
    EXPECT_EQ(posting::dimenticaBlocchiOrfani(db()), 0);
}

} // namespace
} // namespace velmo::testing
