// A delivery note taken whole into an invoice (F9 answered Yes): each row costs the same
// whatever the note's length and the pass is one write, on both sides; a note another
// workstation took a row of since the list was read is refused whole, nothing written.
#include "support/acquisizione_prova.h"
#include "support/verifica_prova.h"

#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "posting/calcolo.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "sales/storno_vendita.h"
#include "sales/documento_vendita.h"
#include "sales/righe_vendita.h"
#include "support/risposte_fisse.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::sales::acquisizione;

namespace {

struct Lato {
    const char* nome;
    const char* tipo;
    const char* tqua;
    const char* parte;
    const char* daDove;
    const char* cosa;
    Modo modo;
};

const Lato kLati[] = {
    {"fornitore", "AM", "AM", "FORN1", "ACQUISTI", "DDT", Modo::DdtFornitore},
    {"cliente", "VF", "VE", "ROSSI", "ACQ_VEN", "DDTVEN", Modo::DdtCliente},
};

void PrintTo(const Lato& l, std::ostream* os) { *os << l.nome; }

// What the engine does while it is on: its virtual machine's steps, counted a thousand at a
// time, and the transactions it commits.
class Contatore {
public:
    explicit Contatore(db::Database& db) : h_(db.handle()) {
        sqlite3_progress_handler(h_, 1000, [](void* p) { return ++static_cast<Contatore*>(p)->migliaia, 0; }, this);
        sqlite3_commit_hook(h_, [](void* p) { return ++static_cast<Contatore*>(p)->commit, 0; }, this);
    }
    ~Contatore() {
        sqlite3_progress_handler(h_, 0, nullptr, nullptr);
        sqlite3_commit_hook(h_, nullptr, nullptr);
    }
    qint64 migliaia = 0;
    int commit = 0;

private:
    sqlite3* h_;
};

class NotaIntera : public ArchivioAcquisizioni, public ::testing::WithParamInterface<Lato> {
protected:
    void SetUp() override {
        ArchivioAcquisizioni::SetUp();
        prima_ = dialogs::setProvider(std::make_unique<RisposteFisse>([this](const QString& testo, int flags) {
            messaggi_ << testo;
            return (flags & 7) == dialogs::vbYesNo ? int(dialogs::vbYes) : int(dialogs::vbOK);
        }));
        base_ = posting::verifica::riferimento(db());
    }
    void TearDown() override {
        dialogs::setProvider(std::move(prima_));
        ArchivioAcquisizioni::TearDown();
    }
    std::unique_ptr<dialogs::Provider> prima_;
    QStringList messaggi_;
    posting::verifica::Riferimento base_;

    // "Fine Acquisizione": the invoice's totals and VAT summary from its rows.
    void fine(qint64 fattura) {
        const Lato& l = GetParam();
        if (QLatin1String(l.tipo) == QLatin1String("VF")) {
            sales::Documento d = sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"));
            d.operazione = fattura;
            ASSERT_TRUE(sales::RICALCOLAdocumento(db(), d));
        } else {
            ASSERT_TRUE(purchases::RICALCOLAacquisto(db(), {s("ACQUISTI"), s("AM"), s("vlm_01t")}, fattura));
        }
    }
    QString s(const char* t) { return QString::fromUtf8(t); }
    // A note of `righe` rows of one piece, numbered `numero`.
    std::unique_ptr<Operazione> nota(qint64 op, int righe, const char* numero) {
        const Lato& l = GetParam();
        return sorgente(op, s(l.tipo), s(l.tqua), s(l.parte), s("vlm_01tb"), QList<int>(righe, 1), s(numero));
    }
    QList<Voce> lista(qint64 esclusa) {
        const Lato& l = GetParam();
        return voci(l.modo, s(l.parte), s(l.tipo), esclusa);
    }
    Destinazione verso(Operazione& op) {
        const Lato& l = GetParam();
        return dest(op, s(l.daDove), s(l.cosa));
    }
    // Every row of note `op` taken into document `f` in one pass (F9, Yes): how many.
    int prendeTutta(Operazione& f, qint64 op) {
        QList<Voce> v = lista(f.testata[QStringLiteral("OPERAZIONE")].toLong());
        Destinazione d = verso(f);
        QString totale = QString::number(v.size());
        return acquisisceNota(d, v, documentoDi(v, op), totale).prese;
    }
    static QString documentoDi(const QList<Voce>& voci, qint64 op) {
        for (const Voce& v : voci)
            if (v[C_OPERAZIONE].toLongLong() == op)
                return v.documento;
        return {};
    }
    // Rows of the invoice that came from the note, by the note's operation.
    int presiDa(qint64 fattura, qint64 op) {
        return db().scalar(s("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ? AND OPE_ACQU = ?"), {op, fattura}).toInt();
    }
};

// A note four times as long costs four times as much, not sixteen, and is written in one commit.
TEST_P(NotaIntera, EachRowCostsTheSameWhateverTheNotesLengthInOneWrite) {
    const Lato& l = GetParam();
    struct Misura {
        qint64 passi = 0;
        int commit = 0;
    };
    auto passa = [&](qint64 op, int righe, const char* numero, qint64 fattura) {
        auto n = nota(op, righe, numero);
        auto f = destinazione(fattura, s(l.tipo), s(l.parte));
        QList<Voce> v = lista(fattura);
        Destinazione d = verso(*f);
        QString totale = QString::number(v.size());
        Misura m;
        {
            Contatore c(db());
            const EsitoNota e = acquisisceNota(d, v, documentoDi(v, op), totale);
            EXPECT_EQ(e.prese, righe);
            m.passi = c.migliaia;
            m.commit = c.commit;
        }
        // One reference row, then the note's rows in their order.
        EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"), {fattura, s(l.tipo)}).toInt(),
                  righe + 1);
        EXPECT_EQ(db().scalar(s("SELECT MAX(NUMRIG) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"), {fattura, s(l.tipo)}).toInt(),
                  righe + 1);
        EXPECT_EQ(presiDa(fattura, op), righe);
        fine(fattura);
        return m;
    };
    const Misura corta = passa(300, 30, "B-30", 500);
    const Misura lunga = passa(301, 120, "B-120", 501);
    EXPECT_EQ(corta.commit, 1);
    EXPECT_EQ(lunga.commit, 1);
    const double perRigaCorta = double(corta.passi) / 30, perRigaLunga = double(lunga.passi) / 120;
    EXPECT_LT(perRigaLunga, 1.3 * perRigaCorta) << corta.passi << " migliaia di passi a 30 righe, " << lunga.passi << " a 120";
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// Another workstation listed the same note and took one of its rows, whole or in part, after
// this list was read: this pass takes none of it, says why, and writes nothing; the note stays
// the other's to finish, and nothing of it is in two invoices.
TEST_P(NotaIntera, ANoteAnotherWorkstationIsTakingIsRefusedWholeNothingWritten) {
    const Lato& l = GetParam();
    for (const char* quanto : {"2", "1"}) {
        SCOPED_TRACE(quanto);
        const qint64 op = QString::fromLatin1(quanto).toInt() == 2 ? 300 : 310;
        auto n = sorgente(op, s(l.tipo), s(l.tqua), s(l.parte), s("vlm_01tb"), {2, 3, 1}, s(quanto) + s("-DDT"));
        auto mia = destinazione(op + 200, s(l.tipo), s(l.parte));
        auto altra = destinazione(op + 201, s(l.tipo), s(l.parte));
        QList<Voce> miaLista = lista(op + 200);
        QList<Voce> altraLista = lista(op + 201);
        // The other workstation takes the note's first row (all of it, or one piece of two).
        Destinazione da = verso(*altra);
        QString totaleAltra = s("3");
        int prima = -1;
        for (int i = 0; i < altraLista.size(); ++i)
            if (altraLista[i][C_OPERAZIONE].toLongLong() == op && altraLista[i][C_NUMRIGA] == s("1"))
                prima = i;
        ASSERT_GE(prima, 0);
        CampiRiga c = campi(altraLista[prima], s(quanto));
        ASSERT_TRUE(acquisisce(da, altraLista[prima], c, TASTO_F9, false, totaleAltra).fatto);

        const QStringList dopoAltra = stato();
        const QStringList righeMia = righe(s("vlm_01c"), op + 200, s(l.tipo));
        Destinazione d = verso(*mia);
        QString totale = s("3");
        const QList<Voce> primaDelPasso = miaLista;
        messaggi_.clear();
        const EsitoNota e = acquisisceNota(d, miaLista, documentoDi(miaLista, op), totale);
        EXPECT_TRUE(e.altraPostazione);
        EXPECT_EQ(e.prese, 0);
        ASSERT_EQ(messaggi_.size(), 1);
        EXPECT_EQ(messaggi_[0], s("Attenzione: Il DDT %1 è in acquisizione da un'altra postazione: nessuna riga acquisita.")
                                    .arg(documentoDi(primaDelPasso, op)));
        EXPECT_EQ(stato(), dopoAltra);
        EXPECT_EQ(righe(s("vlm_01c"), op + 200, s(l.tipo)), righeMia);
        EXPECT_EQ(totale, s("3"));
        for (int i = 0; i < miaLista.size(); ++i)
            EXPECT_FALSE(miaLista[i].acquisita()) << i;
        EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = ? AND OPE_ACQU = ?"), {op, op + 200}).toInt(),
                  0);
        fine(op + 201);
    }
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// A note another workstation holds (its window has it open, its rows still being entered):
// the pass takes none of it and names the holder; the note's lock stays the holder's.
TEST_P(NotaIntera, ANoteHeldByAnotherWorkstationIsRefusedWholeNamingItsHolder) {
    const Lato& l = GetParam();
    auto n = sorgente(300, s(l.tipo), s(l.tqua), s(l.parte), s("vlm_01tb"), {2, 3}, s("B-7"));
    auto mia = destinazione(500, s(l.tipo), s(l.parte));
    QList<Voce> miaLista = lista(500);
    const posting::TestataBloccabile nota{s("vlm_01tb"), 300, s(l.tipo)};
    ASSERT_TRUE(posting::PROVAblocco(db(), nota, s("CASSA9")).preso);
    const QStringList prima = stato();
    Destinazione d = verso(*mia);
    QString totale = s("2");
    messaggi_.clear();
    const EsitoNota e = acquisisceNota(d, miaLista, documentoDi(miaLista, 300), totale);
    EXPECT_TRUE(e.altraPostazione);
    EXPECT_EQ(e.prese, 0);
    EXPECT_EQ(messaggi_, QStringList{s("Attenzione: Il DDT  B-7 05/03/13 è impegnato dal terminale CASSA9: nessuna riga acquisita.")});
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(db().scalar(s("SELECT STATUS_UTENTE FROM vlm_01tb WHERE OPERAZIONE = 300 AND STATUS <> 0")).toString(), s("CASSA9"));
    // Let go, the note goes whole into the invoice.
    ASSERT_TRUE(posting::LIBERAblocco(db(), nota, s("CASSA9")));
    EXPECT_EQ(acquisisceNota(d, miaLista, documentoDi(miaLista, 300), totale).prese, 2);
    fine(500);
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// The list was read while another workstation was still entering the note: a row it does not
// know is there now. The pass takes none of the note (taking the rows listed would leave the
// rest to another invoice); read again, the list takes it whole.
TEST_P(NotaIntera, ANoteListedWhileItsRowsWereBeingEnteredIsRefusedWhole) {
    const Lato& l = GetParam();
    auto n = sorgente(300, s(l.tipo), s(l.tqua), s(l.parte), s("vlm_01tb"), {2, 3}, s("B-7"));
    auto mia = destinazione(500, s(l.tipo), s(l.parte));
    QList<Voce> miaLista = lista(500);
    posting::RichiestaRiga r = richiesta(*n, s(l.tqua), 3);
    r.qua = vb::Currency::fromInt(4);
    ASSERT_TRUE(confermaRiga(*n, r, false).endsWith(QLatin1String("A-_")));
    riapri(*n);
    const QStringList prima = stato();
    Destinazione d = verso(*mia);
    QString totale = s("2");
    messaggi_.clear();
    const EsitoNota e = acquisisceNota(d, miaLista, documentoDi(miaLista, 300), totale);
    EXPECT_TRUE(e.altraPostazione);
    EXPECT_EQ(e.prese, 0);
    EXPECT_EQ(messaggi_,
              QStringList{s("Attenzione: Il DDT  B-7 05/03/13 è in acquisizione da un'altra postazione: nessuna riga acquisita.")});
    EXPECT_EQ(stato(), prima);
    QList<Voce> diNuovo = lista(500);
    EXPECT_EQ(acquisisceNota(d, diNuovo, documentoDi(diNuovo, 300), totale).prese, 3);
    EXPECT_EQ(presiDa(500, 300), 3);
    fine(500);
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// A note taken whole, one of its rows then given back on the taking document (F3 there, as the
// refusal to change it advises): the note waits to be invoiced again ("Da fatturare") and lists
// exactly the row given back, which goes into the document again; the rows left in it stay its.
TEST_P(NotaIntera, ARowGivenBackFromANoteTakenWholeIsOfferedAgainAndTakenAgain) {
    const Lato& l = GetParam();
    const bool vendita = QLatin1String(l.tipo) == QLatin1String("VF");
    auto n = nota(300, 3, "B-5");
    auto f = destinazione(500, s(l.tipo), s(l.parte));
    ASSERT_EQ(prendeTutta(*f, 300), 3);
    fine(500);
    auto daFatturare = [&] {
        return db().scalar(s("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 300")).toString();
    };
    EXPECT_EQ(daFatturare(), s("N"));
    EXPECT_TRUE(lista(500).isEmpty());
    // The note's second row, as the invoice or load holds it (after the reference row).
    const int presa = db().scalar(s("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = 500 AND RIGASORG = 2")).toInt();
    ASSERT_GT(presa, 0);
    if (vendita) {
        sales::Documento doc = sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"));
        doc.operazione = 500;
        sales::TotaliVendita t;
        ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, presa, t).eseguito);
    } else {
        purchases::DocumentoAcquisto doc;
        doc.tabelle = {s("ACQUISTI"), s("AM"), s("vlm_01t")};
        doc.operazione = 500;
        doc.RECORDcontabile = true;
        purchases::TotaliAcquisto t;
        ASSERT_TRUE(purchases::STORNArigaAcquisto(db(), doc, presa, true, t).eseguito);
    }
    fine(500);
    EXPECT_EQ(daFatturare(), s("S"));
    EXPECT_EQ(db().scalar(s("SELECT OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 300")).toLongLong(), 0);
    EXPECT_EQ(presiDa(500, 300), 2);
    EXPECT_TRUE(archivioCoerente(db(), &base_));

    QList<Voce> dinuovo = lista(500);
    ASSERT_EQ(dinuovo.size(), 1);
    EXPECT_EQ(dinuovo[0][C_NUMRIGA], s("2"));
    Destinazione ancora = verso(*f);
    CampiRiga c = campi(dinuovo[0]);
    QString uno = s("1");
    ASSERT_TRUE(acquisisce(ancora, dinuovo[0], c, TASTO_F9, false, uno).fatto);
    fine(500);
    EXPECT_EQ(presiDa(500, 300), 3);
    EXPECT_EQ(daFatturare(), s("N"));
    EXPECT_TRUE(lista(500).isEmpty());
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// The pass asks whether another workstation holds each note it lists, and holds none of them:
// the workstation's list of held headers stays as it was, so a busy refusal afterwards marks
// no note to be put right and the next sign-in has nothing to say about them.
TEST_P(NotaIntera, ListedNotesStayOffTheHeldHeadersAndABusyRefusalMarksNone) {
    const Lato& l = GetParam();
    auto presa = nota(300, 2, "B-1");
    auto lasciata = nota(301, 1, "B-2");
    auto f = destinazione(500, s(l.tipo), s(l.parte));
    ASSERT_EQ(prendeTutta(*f, 300), 2);
    EXPECT_TRUE(posting::tenuteQui(db()).empty());
    EXPECT_EQ(posting::rifiutoOccupato(db()), QString());
    EXPECT_TRUE(posting::documentiDaRiallineare(db()).empty());
    for (qint64 op : {300, 301})
        EXPECT_FALSE(posting::daRiallineare(db(), {s("vlm_01tb"), op, s(l.tipo)})) << op;
    fine(500);
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// A note of goods (2 x 10,00) and a gift (3 pieces, F6) taken whole (F9, Yes): the gift is a
// gift in the invoice (or load) too, which bills (or owes) only the goods, as the note did, and
// the stock, the gifts' and goods' counters and the party's progressive stay where the note put
// them. Given back (F3 there) it is the note's gift again; taken alone with F9 it is what the
// frame says, a sale (or a load) at its price; the document deleted gives the note back whole.
TEST_P(NotaIntera, ANotesGiftTakenWithTheWholeNoteStaysAGiftTakenAloneItIsWhatTheFrameSays) {
    const Lato& l = GetParam();
    const bool vendita = QLatin1String(l.tipo) == QLatin1String("VF");
    const QString omaggio = vendita ? s("OC") : s("OF");
    auto n = sorgente(300, s(l.tipo), s(l.tqua), s(l.parte), s("vlm_01tb"), {2}, s("B-5"));
    posting::RichiestaRiga dono = richiesta(*n, omaggio, 2);
    dono.qua = vb::Currency::fromInt(3);
    dono.tasto = s("F6");
    ASSERT_TRUE(confermaRiga(*n, dono, false).endsWith(QLatin1String("A-_")));
    riapri(*n);
    // What the note charges, and its goods' counters.
    const auto figure = [this](qint64 op, const char* tabella) {
        return db().scalar(s("SELECT printf('%.2f/%.2f/%.2f/%.2f', TOTALEL, ARTICV, IFNULL(TOTALEVU, 0), "
                             "IFNULL(ARTICVU, 0)) FROM %1 WHERE OPERAZIONE = ?")
                               .arg(s(tabella)),
                           {op})
            .toString();
    };
    const QString nota = figure(300, "vlm_01tb");
    const auto merce = [this] {
        QStringList out;
        const QMap<QString, vb::Currency> m = contatori();
        for (auto it = m.begin(); it != m.end(); ++it)
            if (!it.key().startsWith(s("tes")) && !it.key().startsWith(s("iva")))
                out << it.key() + s("=") + posting::calcolo::testoImporto(it.value());
        return out;
    };
    const QStringList prima = merce();
    const QStringList tutto = stato();

    auto f = destinazione(500, s(l.tipo), s(l.parte));
    ASSERT_EQ(prendeTutta(*f, 300), 2);
    fine(500);
    EXPECT_EQ(righe(s("vlm_01c"), 500, s(l.tipo)).mid(1),
              (QStringList{s("2:ART1:2:") + (vendita ? s("VE") : s("AM")), s("3:ART1:3:") + omaggio}));
    EXPECT_EQ(db().scalar(s("SELECT TIPOF FROM vlm_01c WHERE OPERAZIONE = 500 AND NUMRIG = 3")).toString(), s("F6"));
    EXPECT_EQ(figure(500, "vlm_01t"), nota);
    EXPECT_EQ(merce(), prima);
    EXPECT_TRUE(archivioCoerente(db(), &base_));

    // Given back: the note's gift again, offered alone.
    if (vendita) {
        sales::Documento doc = sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"));
        doc.operazione = 500;
        sales::TotaliVendita t;
        ASSERT_TRUE(sales::STORNArigacorpo(db(), doc, 3, t).eseguito);
    } else {
        purchases::DocumentoAcquisto doc;
        doc.tabelle = {s("ACQUISTI"), s("AM"), s("vlm_01t")};
        doc.operazione = 500;
        doc.RECORDcontabile = true;
        purchases::TotaliAcquisto t;
        ASSERT_TRUE(purchases::STORNArigaAcquisto(db(), doc, 3, true, t).eseguito);
    }
    fine(500);
    EXPECT_EQ(merce(), prima);
    EXPECT_TRUE(archivioCoerente(db(), &base_));
    QList<Voce> dinuovo = lista(500);
    ASSERT_EQ(dinuovo.size(), 1);
    EXPECT_EQ(dinuovo[0][C_NUMRIGA], s("2"));
    Destinazione ancora = verso(*f);
    CampiRiga c = campi(dinuovo[0]);
    QString uno = s("1");
    ASSERT_TRUE(acquisisce(ancora, dinuovo[0], c, TASTO_F9, false, uno).fatto);
    fine(500);
    EXPECT_TRUE(righe(s("vlm_01c"), 500, s(l.tipo)).last().endsWith(s(":ART1:3:") + (vendita ? s("VE") : s("AM"))))
        << righe(s("vlm_01c"), 500, s(l.tipo)).join(s(", ")).toStdString();
    EXPECT_EQ(merce(), prima);
    EXPECT_TRUE(archivioCoerente(db(), &base_));

    // The document deleted: the note as it was.
    posting::OperazioneDaEliminare o;
    o.programma = vendita ? s("VENDITE_F") : s("ACQUISTI");
    o.operazione = 500;
    o.tipo = s(l.tipo);
    ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
    EXPECT_EQ(stato(), tutto);
    EXPECT_EQ(figure(300, "vlm_01tb"), nota);
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

INSTANTIATE_TEST_SUITE_P(Lati, NotaIntera, ::testing::ValuesIn(kLati),
                         [](const ::testing::TestParamInfo<Lato>& i) { return std::string(i.param.nome); });

} // namespace
