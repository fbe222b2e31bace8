// The one document-row writer: a new row's number taken inside the write, a row rewritten in
// place, and all of a row or nothing of it, whatever way it fails.
#include "test_stock_fixture.h"
#include "support/verifica_prova.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/riepilogo_iva.h"
#include "posting/scrittura_riga.h"
#include "posting/storno_righe.h"
#include "posting/tipi.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

namespace {

class ScritturaRigaTest : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        base = verifica::riferimento(db());
    }

    // A sale's rows as a document kind writes them: the request of the fixture (2 pieces at
    // 10,00), its VAT share after the row; `linkate` rows of text counted after it.
    ScritturaRiga vendita(Operazione& op, int linkate = 0) {
        ScritturaRiga k;
        k.ultimaInArchivio = [this, &op] {
            return db().scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"),
                               {op.numero, op.tipo})
                .toInt();
        };
        k.prepara = [this, &op](int numrig) { return richiesta(op, QStringLiteral("VE"), numrig); };
        k.seguito = [this, &op, linkate](int, const QString&, int& ultima) -> QString {
            quotaIvaRiga(op, vb::Currency::fromInt(10), vb::Currency::fromInt(2), REGISTRAiva::AGGIUNGE);
            ultima += linkate;
            return {};
        };
        k.erroreArchivio = [this](const JetError& e) { errori << e.description(); };
        return k;
    }

    QString righe(const Operazione& op) {
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT NUMRIG, QUA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {op.numero});
        QStringList v;
        for (; !rs.EOF_(); rs.MoveNext())
            v << rs[QStringLiteral("NUMRIG")].str() + QLatin1Char(':') + rs[QStringLiteral("QUA")].str();
        return v.join(QLatin1Char(' '));
    }

    Currency giacenza() {
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")));
    }

    verifica::Riferimento base;
    QStringList errori;
};

TEST_F(ScritturaRigaTest, ANewRowIsNumberedAfterTheWindowsLastRowAndTheArchivesHighest) {
    struct {
        int ultimaFinestra;   // the window's last row number
        int altraPostazione;  // a row another workstation wrote meanwhile (0: none)
        int linkate;          // text rows written after the row
        int numrig;           // the row's number
        int ultimaDopo;       // the window's last row number afterwards
    } casi[] = {
        {0, 0, 0, 1, 1},
        {3, 0, 0, 4, 4},  // a number taken by a declined row stays taken
        {1, 5, 0, 6, 6},  // never a number another workstation used
        {0, 0, 2, 1, 3},  // the linked rows come after it
    };
    qint64 numero = 800;
    for (const auto& c : casi) {
        auto op = operazione(++numero, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
        if (c.altraPostazione) {
            RichiestaRiga altra = richiesta(*op, QStringLiteral("VE"), c.altraPostazione);
            confermaRiga(*op, altra);
            riapri(*op);
        }
        int ultima = c.ultimaFinestra;
        const EsitoScrittura e = registraRigaDocumento(db(), ultima, vendita(*op, c.linkate));
        EXPECT_TRUE(e.scritta) << numero;
        EXPECT_EQ(e.numrig, c.numrig) << numero;
        EXPECT_EQ(e.risposta, QStringLiteral("10,00A-_")) << numero;
        EXPECT_EQ(ultima, c.ultimaDopo) << numero;
        EXPECT_TRUE(righe(*op).endsWith(QString::number(c.numrig) + QStringLiteral(":2"))) << righe(*op).toStdString();
    }
    EXPECT_TRUE(errori.isEmpty());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(ScritturaRigaTest, AFailureAfterTheRowLeavesNothingOfIt) {
    enum class Modo { Rinuncia, Rifiuto, ErroreArchivio };
    struct {
        Modo modo;
        const char* esito;
        int errori;
    } casi[] = {
        {Modo::Rinuncia, "SC", 0},       // a kit's component declined gives the whole row up
        {Modo::Rifiuto, "", 0},          // an anomaly refused (already shown)
        {Modo::ErroreArchivio, "", 1},   // a database error, reported once in the kind's words
    };
    qint64 numero = 810;
    for (const auto& c : casi) {
        auto op = operazione(++numero, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
        const QString prima = contenuto();
        errori.clear();
        ScritturaRiga k = vendita(*op, 1);
        const auto seguito = k.seguito;
        k.seguito = [&, seguito](int numrig, const QString& risposta, int& ultima) -> QString {
            seguito(numrig, risposta, ultima);
            if (c.modo == Modo::Rifiuto)
                throw PostingRefused(QStringLiteral("Anomalia lettura corpo."));
            if (c.modo == Modo::ErroreArchivio)
                throw JetError(3022, QStringLiteral("Valore duplicato"));
            return QStringLiteral("SC");
        };
        int ultima = 4;
        const EsitoScrittura e = registraRigaDocumento(db(), ultima, k);
        EXPECT_FALSE(e.scritta) << numero;
        EXPECT_EQ(e.esito, QLatin1String(c.esito)) << numero;
        EXPECT_EQ(ultima, 4) << numero;
        EXPECT_EQ(errori.size(), c.errori) << numero;
        EXPECT_EQ(contenuto(), prima) << numero;
        riapri(*op);
    }
    EXPECT_EQ(giacenza(), Currency::fromInt(10));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(ScritturaRigaTest, ARowDeclinedAtAQuestionKeepsItsNumberOnlyWhereTheKindSaysSo) {
    ctx().AVVISOprezzozero = true;
    const QString zero = QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?");
    for (const bool tiene : {true, false}) {
        auto op = operazione(tiene ? 821 : 822, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
        ScritturaRiga k = vendita(*op);
        k.prepara = [this, &op](int numrig) {
            RichiestaRiga q = richiesta(*op, QStringLiteral("VE"), numrig);
            q.prezzo = vb::Currency();
            return q;
        };
        k.rifiutataTieneNumero = tiene;
        dlg->expectMsgBox(zero, dialogs::vbNo);
        int ultima = 2;
        const EsitoScrittura e = registraRigaDocumento(db(), ultima, k);
        EXPECT_FALSE(e.scritta);
        EXPECT_EQ(e.esito, QStringLiteral("V0"));
        EXPECT_EQ(ultima, tiene ? 3 : 2) << tiene;
        EXPECT_EQ(righe(*op), QString());
    }
    EXPECT_EQ(giacenza(), Currency::fromInt(10));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(ScritturaRigaTest, ARowWrittenAgainStaysInItsPlace) {
    auto op = operazione(830, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
    int ultima = 0;
    ASSERT_TRUE(registraRigaDocumento(db(), ultima, vendita(*op)).scritta);
    riapri(*op);

    // 3 pieces instead of 2: the old row is taken back first, then written again under its number.
    ScritturaRiga k = vendita(*op);
    k.modifica = 1;
    k.prepara = [this, &op](int numrig) {
        const RichiestaRiga vecchia = richiesta(*op, QStringLiteral("VE"), numrig);
        op->suRiga(numrig);
        RigaStorno s = storno(*op, vecchia, numrig);
        STORNArecord::STORNAriga(s);
        quotaIvaRiga(*op, vecchia.prezzo, vecchia.qua, REGISTRAiva::STORNA);
        op->suRiga(numrig);
        RichiestaRiga q = richiesta(*op, QStringLiteral("VE"), numrig);
        q.qua = vb::Currency::fromInt(3);
        return q;
    };
    k.seguito = [this, &op](int, const QString&, int&) -> QString {
        quotaIvaRiga(*op, vb::Currency::fromInt(10), vb::Currency::fromInt(3), REGISTRAiva::AGGIUNGE);
        return {};
    };
    ultima = 7;
    const EsitoScrittura e = registraRigaDocumento(db(), ultima, k);
    EXPECT_TRUE(e.scritta);
    EXPECT_EQ(e.numrig, 1);
    EXPECT_EQ(ultima, 7);
    EXPECT_EQ(righe(*op), QStringLiteral("1:3"));
    EXPECT_EQ(giacenza(), Currency::fromInt(7));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
