/*
 * Adds to the accounts fixture the helpers that write document headers, VAT summaries and parties
 * straight into the archive, without going through any posting code. The working date, the year
 * and the date format are fixed, so results do not depend on the day or machine of the run. For
 * prints, a test draws into an Anteprima and then reads the kept pages back with testi and pagine.
 */
#pragma once
// The chart-of-accounts fixture with the documents, parties, movements and fiscal forms the
// register, open-item and fiscal-form tests write.
#include "fixture.h"

#include "platform/printer_run.h"

namespace velmo::accounting::test {

// documento stores both amounts as given and derives neither from the other.
struct Aliquota {
    const char* codice;
    double imponibile, iva;
};

class RegistriTest : public ContiTest {
protected:
    void SetUp() override {
        // The base SetUp resets the context, so it has to run before the values below are set.
        ContiTest::SetUp();
        ctx().DATAlavoro = QDate(2025, 4, 10);
        ctx().ANNOcorrente = QStringLiteral("2025");
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    }
    void TearDown() override {
        setShortDateFormat(QString());
        ContiTest::TearDown();
    }
    // A header with its VAT summary (slots 1..6 in order; a slot of nullptr code is empty).
    void documento(const char* tipo, int operazione, const char* data, const char* clifor, const char* fat,
                   std::initializer_list<Aliquota> slot, const char* sezionale = "1", const char* datafat = nullptr,
                   bool riepilogo = true) {
        // clifor fills both CLIFOR and NOME, and DATAFAT repeats data unless datafat is given.
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, CLIFOR, FAT, DATAFAT, SEZIONALE, NOME) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {operazione, QLatin1String(tipo), QLatin1String(data), QLatin1String(clifor), QLatin1String(fat),
                      QLatin1String(datafat ? datafat : data), QLatin1String(sezionale), QLatin1String(clifor)});
        if (!riepilogo)
            return;
        // The summary row has to exist first, because the slots are filled by updates on it.
        arc->execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO) VALUES (?, ?)"), {operazione, QLatin1String(tipo)});
        int k = 1;
        for (const Aliquota& a : slot) {
            if (a.codice)
                arc->execute(QStringLiteral("UPDATE vlm_01i SET CIVA%1 = ?, TOTIMP%1 = ?, TOTIVA%1 = ? WHERE OPERMAGA = ? "
                                            "AND TIPO = ?")
                                 .arg(k),
                             {QLatin1String(a.codice), a.imponibile, a.iva, operazione, QLatin1String(tipo)});
            // Counted for empty slots too, so positions hold: with a null code in second place,
            // the third entry still goes to CIVA3, TOTIMP3 and TOTIVA3.
            ++k;
        }
    }
    // Customers or suppliers with their balances.
    void parte(const char* tabella, const char* codice, const char* ragsoc, double saldo = 0, const QString& altri = {},
               const QVariantList& valori = {}) {
        QString campi = QStringLiteral("CODICE, RAGSOC, SALDO, SALDODARE, SALDOAVERE");
        QString posti = QStringLiteral("?, ?, ?, ?, ?");
        // A balance of -50 gives SALDO -50, SALDODARE 0 and SALDOAVERE 50.
        QVariantList v{QLatin1String(codice), QLatin1String(ragsoc), saldo, saldo > 0 ? saldo : 0.0, saldo < 0 ? -saldo : 0.0};
        if (!altri.isEmpty()) {
            campi += QStringLiteral(", ") + altri;
            // The placeholders are counted from valori, so altri must name exactly as many
            // columns.
            for (int i = 0; i < valori.size(); ++i)
                posti += QStringLiteral(", ?");
            v << valori;
        }
        arc->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tabella), campi, posti), v);
    }
    // The texts of a kept page, in drawing order, as "X,Y text".
    static QStringList testi(const print::PrintRun& run, int pagina) {
        QStringList out;
        // A page past the end or not kept gives an empty list.
        if (pagina >= static_cast<int>(run.PAGINEanteprima.size()) || !run.PAGINEanteprima[pagina])
            return out;
        for (const print::Item& it : run.PAGINEanteprima[pagina]->items)
            if (it.kind == print::ItemKind::Text)
                out << QStringLiteral("%1,%2 %3").arg(it.x).arg(it.y).arg(it.text);
        return out;
    }
    static int pagine(const print::PrintRun& run) {
        // Pages not kept are null entries, so this can be less than the size of the list.
        int n = 0;
        for (const auto& p : run.PAGINEanteprima)
            if (p)
                ++n;
        return n;
    }
};

// A print run in preview, current for its lifetime.
struct Anteprima {
    Anteprima() {
        run.reset();
        run.A_stavid = QStringLiteral("V");
        call.A_stavid = QStringLiteral("V");
        call.RIGHEintestazione = QStringList(22, QString());
    }
    print::PrintRun run;
    // Built from run, so it has to be declared after it; it is also destroyed before it.
    print::RunScope scope{run};
    print::PrintCall call;
};

} // namespace velmo::accounting::test
