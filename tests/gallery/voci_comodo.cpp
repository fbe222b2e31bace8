// The gallery's acquisition dialog: the party pickers and the acquisition lists, filled from
// candidate rows made up in the query (the sample company is not changed).
#include "galleria.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "sales/frmComodo.h"

#include <memory>

using namespace velmo;

namespace {

// Opens the acquisition dialog either as a party picker, without rows, or as a list over rows that
// exist only in the SQL text. righe() joins four riga() selects, candidati() runs the query and
// keeps the result alive, and apre() passes it to the dialog before showing it. The recordset
// reference is valid only until the next candidati() call, which replaces it.
db::Recordset& candidati(const QString& sql) {
    // Static because apre() stores just a pointer in the dialog, which outlives this call; a local
    // recordset would be gone by the time the rows are read.
    static std::unique_ptr<db::Recordset> rs;
    rs = std::make_unique<db::Recordset>(ctx().DBazienda->openRecordset(sql));
    return *rs;
}

QString riga(int n, const char* codice, const char* descriz, int qua, const char* prezzo, const char* sco1,
             const char* bolla, const char* tqua) {
    // Each arg() call fills the lowest marker left, so the calls must follow the numbering. %2
    // occurs twice and gets n in both places, as C1 and NUMRIG 1 for the first row; %10 is read as
    // marker ten, not as %1 and a zero.
    return QStringLiteral("SELECT '%1' AS CODICE, '' AS NUMPER, 'C%2' AS CODICECASA, '%3' AS DESCRIZ, 'D' AS TART, "
                          "%4 AS GIACENZA, 1 AS COLLI, %5 AS QUA, %6 AS PREZZO, %7 AS SCO1, 5 AS SCO2, 0 AS SCO3, "
                          "0 AS SCO4, '%8' AS BOLLA, '2024-03-05' AS DATABOLLA, '' AS FAT, NULL AS DATAFAT, "
                          "%9 AS OPERAZIONE, '2024-03-05' AS DATAOP, '74' AS CODIVA, 'FO1' AS CODICEFO, "
                          "'ED1' AS CODICEPRO, 9.8 AS PREZZOA, %2 AS NUMRIG, 3 AS VIFOR, 0 AS OPEFATDIF, "
                          "0 AS OPE_ACQU, 'N' AS TEST_ACQU, 0 AS OPE_AP, '%10' AS TQUA")
        .arg(QLatin1String(codice))
        .arg(n)
        .arg(QLatin1String(descriz))
        .arg(20 + n)
        .arg(qua)
        .arg(QLatin1String(prezzo), QLatin1String(sco1), QLatin1String(bolla))
        .arg(300 + n / 3)
        .arg(QLatin1String(tqua));
}

QString righe(const char* tqua) {
    return riga(1, "9788808123456", "Grammatica italiana vol. 1", 5, "18.5", "10", "7", tqua) + QStringLiteral(" UNION ALL ") +
           riga(2, "9788808654321", "Matematica in pratica 2", 3, "22.9", "0", "7", tqua) + QStringLiteral(" UNION ALL ") +
           riga(3, "9788842111111", "Atlante geografico", 2, "15", "5", "12", tqua) + QStringLiteral(" UNION ALL ") +
           riga(4, "QUAD-A4", "Quaderno A4 righe", 20, "1.2", "0", "12", tqua);
}

sales::frmComodo* apre(const QString& daDove, const QString& cosa, db::Recordset* rs, db::Recordset* rs2 = nullptr) {
    sales::frmComodo& f = sales::comodo();
    // All the inputs are assigned again on every call and before Show, so no value from an earlier
    // state is left in them.
    f.DA_DOVE = daDove;
    f.ACQcosa = cosa;
    f.ACQark = QStringLiteral("VLM_01TB");
    f.ACQclifor = QStringLiteral("CL0001");
    f.ACQno_me = QStringLiteral("ROSSI MARIO (CL0001)");
    f.ACQrs = rs;
    f.ACQrs2 = rs2;
    f.Show();
    return &f;
}

QWidget* scelta(const QString& daDove) {
    // The pickers get no recordset; the four that use this differ only in daDove.
    sales::frmComodo* f = apre(daDove, QString(), nullptr);
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmComodo"), QStringLiteral("cliente"),
     [](galleria::Campione&) -> QWidget* { return scelta(QStringLiteral("VENFATDDT")); }},
    {QStringLiteral("frmComodo"), QStringLiteral("fornitore"),
     [](galleria::Campione&) -> QWidget* { return scelta(QStringLiteral("CARICOMAG")); }},
    {QStringLiteral("frmComodo"), QStringLiteral("scuola"),
     [](galleria::Campione&) -> QWidget* { return scelta(QStringLiteral("VENPRENOT")); }},
    {QStringLiteral("frmComodo"), QStringLiteral("insegnante"),
     [](galleria::Campione&) -> QWidget* { return scelta(QStringLiteral("SAGGI")); }},
    {QStringLiteral("frmComodo"), QStringLiteral("ddtfornitore"),
     [](galleria::Campione&) -> QWidget* {
         // The three article lists share the same four rows, apart from the TQUA value given to
         // righe().
         return apre(QStringLiteral("ACQUISTI"), QStringLiteral("DDT"), &candidati(righe("AM")));
     }},
    {QStringLiteral("frmComodo"), QStringLiteral("contodeposito"),
     [](galleria::Campione&) -> QWidget* {
         return apre(QStringLiteral("ACQUISTI"), QStringLiteral("CONTO"), &candidati(righe("CD")));
     }},
    {QStringLiteral("frmComodo"), QStringLiteral("ddtcliente"),
     [](galleria::Campione&) -> QWidget* {
         return apre(QStringLiteral("ACQ_VEN"), QStringLiteral("DDTVEN"), &candidati(righe("VE")));
     }},
    {QStringLiteral("frmComodo"), QStringLiteral("buoni"),
     [](galleria::Campione&) -> QWidget* {
         sales::frmComodo* f = apre(
             QStringLiteral("ACQ_VEN"), QStringLiteral("BUONI"),
             &candidati(QStringLiteral("SELECT 310 AS OPERAZIONE, '2024-03-05' AS DATA, 125.5 AS TOTALEL, 6 AS ARTICV "
                                       "UNION ALL SELECT 318, '2024-03-09', 42, 2 UNION ALL SELECT 322, '2024-03-12', 9.9, 1")));
         return f;
     }},
});
