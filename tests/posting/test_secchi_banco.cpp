// A counter sale's VAT summary holds its rates in one order whoever lays it out: the writes of its
// rows and of the copies it takes back from earlier sales, step by step, and the whole routine
// that sums it again from what is stored.
#include "platform/context.h"
#include "platform/files.h"
#include "posting/calcolo.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"
#include "posting/totali.h"
#include "support/archivio_documenti.h"
#include "support/temp_drives.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::testing {
namespace {

using vb::Currency;

class SecchiBanco : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        // The counter keeps each sale's total taken back in a file of its own.
        files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI"));
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                                    "VALUES ('MAP1', 'Carta', '', 0.5, '10', 'FORN1', 7.35, 20)"));
    }

    // A counter sale of the generic customer, opened as the window opens it: its summary and
    // its entry at zero.
    void apre() {
        QString area = QStringLiteral("VENDITE");
        const QString numeri = posting::NUOVAope(db(), area);
        const int sep = int(numeri.indexOf(QLatin1String("_-")));
        ASSERT_GT(sep, 0);
        v_.operazione = numeri.left(sep).toLongLong();
        v_.DATAapertura = QDate(2024, 3, 15);
        const qint32 operco = numeri.mid(sep + 2).toInt();
        QString programma = v_.PRO_GRAMMAMMA;
        posting::NUOVOrecordmaga(QString::number(v_.operazione), v_.TI_PO, programma, 0, QStringLiteral("CL-GE"),
                                 QString::number(operco), QString(), Currency(), QStringLiteral("vlm_01t"), v_.DATAapertura);
        posting::AGGIUNGERECiva(QStringLiteral("vlm_01i"), QString::number(v_.operazione), v_.TI_PO, operco);
        posting::ArrayContabili importi = posting::CALCOLAimportiiva(db(), v_);
        posting::ArrayContabili salvati;
        db::Recordset coge = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ?"), {operco});
        posting::Registrazione r;
        r.operMoma = QString::number(v_.operazione);
        r.tipoMoma = v_.TI_PO;
        r.tipoContabile = QStringLiteral("FTV");
        r.operazione = operco;
        r.programma = v_.PRO_GRAMMAMMA;
        r.dataIns = v_.DATAapertura;
        posting::REGISTRAcontabile(r, importi, salvati, coge);
    }

    posting::RigaBanco riga(const char* codice, int quantita, const char* prezzo) {
        posting::RigaBanco r;
        r.TXTCODART = QLatin1String(codice);
        r.quantita = Currency::fromInt(quantita);
        r.colli = Currency::fromInt(1);
        r.prezzo = eur(prezzo);
        r.Txtiva = valore(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {r.TXTCODART}).toString();
        r.txtdes = r.TXTCODART;
        r.txtfor = QStringLiteral("FORN1");
        r.txtCODcli = QStringLiteral("CL-GE");
        return r;
    }

    // The summary's slots as "code:taxable/VAT", to the cent.
    QString secchi() {
        QStringList p;
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"),
                                              {v_.operazione});
        for (int k = 1; !rs.EOF_() && k <= 6; ++k) {
            const QString c = rs[QStringLiteral("CIVA%1").arg(k)].str();
            const Currency imp = rs[QStringLiteral("TOTIMP%1").arg(k)].cur(), iva = rs[QStringLiteral("TOTIVA%1").arg(k)].cur();
            if (!c.isEmpty() || !imp.isZero() || !iva.isZero())
                p << QStringLiteral("%1:%2/%3").arg(c, posting::calcolo::testoImporto(imp.round(2)),
                                                   posting::calcolo::testoImporto(iva.round(2)));
        }
        return p.join(QLatin1Char(' '));
    }

    // The same summary as the whole routine lays it out from the stored rows, the archive left
    // as it was.
    QString secchiDellaRoutine() {
        db::Transaction tr(db());
        EXPECT_TRUE(posting::RICALCOLAopemaga::RICALCOLAdaRighe(db(), QStringLiteral("vendite"), QStringLiteral("vlm_01t"),
                                                                v_.operazione, v_.TI_PO));
        return secchi();
    }

    TempDrives drives_;
    posting::VenditaAperta v_;
    posting::TotaliBanco totali_;
    int ultima_ = 0;
};

// One step typed at the counter: a row sold (F9), copies taken back from an earlier sale (F1
// "Storno da altra vendita"), a row's quantity retyped, a row taken back (F3).
struct Passo {
    enum { vende, rende, riscrive, toglie } cosa;
    const char* codice; // the article, or the row's number for riscrive and toglie
    int quantita;
    const char* prezzo;
};

TEST_F(SecchiBanco, LeAliquoteStannoNellOrdineInCuiSonoVenuteChiunqueLeDisponga) {
    struct Caso {
        const char* nome;
        std::vector<Passo> passi;
        const char* atteso; // the summary after the last step, with prices including VAT
    };
    // The codes of a summary, in their order.
    const auto codici = [](const QString& secchi) {
        QStringList c;
        for (const QString& s : secchi.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            c << s.section(QLatin1Char(':'), 0, 0);
        return c.join(QLatin1Char(' '));
    };
    const Caso casi[] = {
        {"resi da due vendite, il primo azzera un'aliquota presente, poi una riga riscritta",
         {{Passo::vende, "LIB1", 2, "10"},
          {Passo::vende, "CAN1", 3, "2.50"},
          {Passo::vende, "MAP1", 1, "7.35"},
          {Passo::rende, "CAN1", 3, "2.50"},
          {Passo::rende, "CAN1", 1, "5"},
          {Passo::riscrive, "3", 1, "7.35"}},
         "4:19,23/0,77 22:-4,1/-0,9 10:6,68/0,67"},
        {"resi da due vendite della stessa aliquota presente, poi una riga di un'aliquota nuova",
         {{Passo::vende, "LIB1", 1, "10"},
          {Passo::vende, "CAN1", 2, "2.50"},
          {Passo::rende, "CAN1", 2, "2.50"},
          {Passo::rende, "CAN1", 1, "3"},
          {Passo::vende, "MAP1", 1, "7.35"}},
         "4:9,62/0,38 22:-2,46/-0,54 10:6,68/0,67"},
        {"un reso di un'aliquota nuova, poi una riga di un'altra",
         {{Passo::vende, "LIB1", 1, "10"}, {Passo::rende, "CAN1", 2, "2.50"}, {Passo::vende, "MAP1", 1, "7.35"}},
         "4:9,62/0,38 22:-4,1/-0,9 10:6,68/0,67"},
        {"resi da due vendite della prima aliquota, poi una riga della stessa",
         {{Passo::vende, "LIB1", 1, "10"},
          {Passo::vende, "CAN1", 1, "2.50"},
          {Passo::rende, "LIB1", 1, "10"},
          {Passo::rende, "LIB1", 1, "4"},
          {Passo::vende, "LIB1", 1, "10"}},
         "22:2,05/0,45 4:5,77/0,23"},
        {"resi da due vendite, poi tolta la riga della prima aliquota",
         {{Passo::vende, "LIB1", 1, "10"},
          {Passo::vende, "CAN1", 1, "2.50"},
          {Passo::vende, "MAP1", 1, "7.35"},
          {Passo::rende, "CAN1", 1, "2.50"},
          {Passo::rende, "CAN1", 1, "2.50"},
          {Passo::toglie, "1", 0, nullptr}},
         "10:6,68/0,67 22:-2,05/-0,45"},
    };
    // With prices without VAT the same order, the figures with their VAT on top.
    for (const bool netti : {false, true})
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SCOPED_TRACE(netti ? "prezzi senza iva" : "prezzi con iva");
        ctx().PREZZIivacompresa = netti ? QStringLiteral("N") : QStringLiteral("S");
        ultima_ = 0;
        totali_ = {};
        apre();
        int n = 0;
        for (const Passo& p : c.passi) {
            SCOPED_TRACE(++n);
            switch (p.cosa) {
            case Passo::vende: {
                posting::RigaBanco r = riga(p.codice, p.quantita, p.prezzo);
                ASSERT_TRUE(posting::SCRIVEriga(db(), v_, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, 0, ultima_, totali_)
                                .scritta);
                break;
            }
            case Passo::rende: {
                posting::RigaBanco r = riga(p.codice, p.quantita, p.prezzo);
                Currency storno;
                ASSERT_TRUE(posting::STORNOvenditaprecedente(db(), v_, r, true, ctx().PERCORSOazienda, totali_, storno).eseguito);
                break;
            }
            case Passo::riscrive: {
                const int numrig = QByteArray(p.codice).toInt();
                const QString codice = valore(QStringLiteral("SELECT CODICE FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' "
                                                             "AND NUMRIG = ?"),
                                              {v_.operazione, numrig})
                                           .toString();
                posting::RigaBanco r = riga(codice.toLatin1().constData(), p.quantita, p.prezzo);
                ASSERT_TRUE(posting::SALVAriga(db(), v_, numrig, r, ultima_, ctx().PERCORSOazienda, totali_).scritta);
                break;
            }
            case Passo::toglie:
                ASSERT_TRUE(posting::STORNArigacorpo(db(), v_, QByteArray(p.codice).toInt(), true, ctx().PERCORSOazienda, totali_)
                                .eseguito);
                break;
            }
            EXPECT_EQ(secchi(), secchiDellaRoutine());
        }
        if (netti)
            EXPECT_EQ(codici(secchi()), codici(QLatin1String(c.atteso)));
        else
            EXPECT_EQ(secchi(), QLatin1String(c.atteso));
    }
}

} // namespace
} // namespace velmo::testing
