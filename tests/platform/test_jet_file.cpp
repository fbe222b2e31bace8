// The reader of received Jet files: it only reads (a read-only file opens and keeps its bytes),
// and every failure names the file, so a shop knows which of its files could not be used.
#include "platform/jet_file.h"
#include "platform/jeterror.h"
#include "support/jet_prova.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QByteArray impronta(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(FileJet, AReadOnlyFileIsReadAndLeftAsItWas) {
    QTemporaryDir dir;
    const QString file = dir.filePath(S("RICEVUTO.MDB"));
    TabellaJet clienti{S("Clienti"), {{S("CODICE"), 10, 15}, {S("NOTE"), 12}}, {{S("C1"), S("")}, {S("C2"), QVariant()}}};
    ASSERT_TRUE(scriviJet4(file, {clienti}));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray prima = impronta(file);
    {
        jet_file::FileJet jet(file);
        EXPECT_EQ(jet.percorso(), file);
        EXPECT_EQ(jet.tabelle(), QStringList{S("Clienti")});
        EXPECT_EQ(jet.tabella(S("CLIENTI")), S("Clienti"));
        EXPECT_EQ(jet.tabella(S("Fornitori")), QString());
        EXPECT_EQ(jet.campi(S("clienti")), (QStringList{S("CODICE"), S("NOTE")}));
        EXPECT_EQ(jet.conta(S("clienti")), 2);
        std::vector<QVariantList> righe;
        jet.leggi(S("clienti"), [&](const QVariantList& r) {
            righe.push_back(r);
            return true;
        });
        ASSERT_EQ(righe.size(), 2u);
        EXPECT_EQ(righe[0][1], QVariant(S(""))); // an empty memo is no Null
        EXPECT_FALSE(righe[1][1].isValid());
    }
    EXPECT_EQ(impronta(file), prima);
}

TEST(FileJet, EveryFailureNamesTheFile) {
    QTemporaryDir dir;
    const QString buono = dir.filePath(S("BUONO.MDB"));
    ASSERT_TRUE(scriviJet4(buono, {TabellaJet{S("vlm_cl"), {{S("CODICE"), 10, 15}}, {}}}));
    // A table the file lacks.
    jet_file::FileJet jet(buono);
    const std::function<void()> assente[] = {
        [&] { jet.campi(S("vlm_art")); },
        [&] { jet.conta(S("vlm_art")); },
        [&] { jet.leggi(S("vlm_art"), [](const QVariantList&) { return true; }); },
    };
    for (const auto& chiamata : assente) {
        try {
            chiamata();
            ADD_FAILURE() << "nessun errore";
        } catch (const JetError& e) {
            EXPECT_EQ(e.number(), jet::TableNotFound);
            EXPECT_TRUE(e.description().contains(S("vlm_art")) && e.description().contains(buono))
                << e.description().toStdString();
        }
    }
    // Files that cannot be read as a Jet database: missing, of another kind, or beginning like
    // one with nothing readable behind.
    QByteArray testa(4096, '\0');
    testa.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    struct Caso {
        const char* nome;
        QByteArray contenuto; // empty: no file
    };
    for (const Caso& k : {Caso{"MANCA.MDB", {}}, Caso{"ELENCO.MDB", QByteArray("codice;titolo\r\n")},
                          Caso{"SQLITE.MDB", QByteArray("SQLite format 3").append(QByteArray(100, '\0'))},
                          Caso{"ROTTO.MDB", testa}}) {
        SCOPED_TRACE(k.nome);
        const QString file = dir.filePath(S(k.nome));
        if (!k.contenuto.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(k.contenuto);
        }
        try {
            jet_file::FileJet rotto(file);
            ADD_FAILURE() << "aperto";
        } catch (const JetError& e) {
            EXPECT_EQ(e.number(), jet::NotADatabase);
            EXPECT_TRUE(e.description().contains(file)) << e.description().toStdString();
        }
    }
}

} // namespace
