/*
 * Adds up the sold rows of a counter sale by VAT rate and puts the sums in a window beside it.
 * calcolaCastelletto reads and sums without touching any window; VISUALIZZAcastelletto turns its
 * texts into numbers, calls it, and only then changes the caller's totals and fills the window.
 * Both take the company's rates from aliquoteDitta, so slot k of the sums and box k of the window
 * stand for the same rate.
 */
#include "posting/visualizza_castelletto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "posting/frmVISscontr.h"
#include "posting/iva.h"
#include "posting/iva_data.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace velmo::posting {

using vb::Currency;

namespace {

// Slot k holds column iva k, so index 0 is unused and stays zero. Without a company row all five
// rates stay zero too.
std::array<Currency, 6> aliquoteDitta(db::Database& db) {
    std::array<Currency, 6> r{};
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT iva1, iva2, iva3, iva4, iva5 FROM vlm_ditt ORDER BY rowid LIMIT 1"));
    if (!rs.EOF_())
        for (int k = 1; k <= 5; ++k)
            r[size_t(k)] = rs[QStringLiteral("iva%1").arg(k)].cur();
    return r;
}

// The summary drawn while its window is busy: keys typed meanwhile wait for it, never lost to
// the window disabled around it nor run in the middle of its work.
void ridisegna() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

std::optional<TotaliScontrino> calcolaCastelletto(db::Database& db, qint64 operazione, const std::optional<qint64>& gruppo) {
    const std::array<Currency, 6> aliquote = aliquoteDitta(db);
    QString sql = QStringLiteral(
        "SELECT VLM_01C.CODICE AS CODICE, VLM_01C.TQUA AS TQUA, VLM_01C.PREZZO AS PREZZO, VLM_01C.SCO1 AS SCO1, VLM_01C.SCO2 AS SCO2, "
        "VLM_01C.SCO3 AS SCO3, VLM_01C.SCO4 AS SCO4, VLM_01C.QUA AS QUA, VLM_01C.DATAOP AS DATAOP, "
        "VLM_ART.CODIVA AS CODIVA FROM VLM_01C INNER JOIN VLM_ART ON VLM_01C.CODICE = VLM_ART.CODICE "
        "WHERE VLM_01C.OPERAZIONE = ? AND VLM_01C.TIPO = ? AND (VLM_01C.TQUA = ? OR VLM_01C.TQUA = ?)");
    QVariantList parametri{operazione, QStringLiteral("VF"), QStringLiteral("VE"), QStringLiteral("VU")};
    if (gruppo) {
        sql += QStringLiteral(" AND VLM_01C.GRSCONTRINO = ?");
        parametri << *gruppo;
    }
    sql += QStringLiteral(" ORDER BY VLM_01C.GRSCONTRINO, VLM_01C.NUMRIG");
    db::Recordset rs = db.openRecordset(sql, parametri);
    // No rows gives nullopt, which the caller can tell from rows whose sums are zero.
    if (rs.EOF_())
        return std::nullopt;

    TotaliScontrino totali{};
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (rs[QStringLiteral("CODICE")].isNull())
            continue;
        Currency s1 = rs[QStringLiteral("SCO1")].cur(), s2 = rs[QStringLiteral("SCO2")].cur();
        Currency s3 = rs[QStringLiteral("SCO3")].cur(), s4 = rs[QStringLiteral("SCO4")].cur();
        const QString codice = CONTROLLAdataiva(rs[QStringLiteral("CODIVA")].str(), rs[QStringLiteral("DATAOP")].date());
        Currency unitario = SCORPORAprezzo(rs[QStringLiteral("PREZZO")].cur(), s1, s2, s3, s4, Currency(), false, codice,
                                           QString(), QString(), false, false);
        // The receipt's amounts, VAT included whatever the company's prices.
        unitario = prezzoPagato(unitario, rs[QStringLiteral("TQUA")].str(), codice);
        // One unit to two decimals first, then the quantity: 3 pieces at 8,991 give 26,97.
        unitario = calcolo::arrotonda(calcolo::esatta(unitario), 2, calcolo::Arrotonda::LontanoDaZero);
        const Currency aliquota = aliquotaIva(codice);
        // The first equal rate wins and the break keeps a row from being counted twice. With rates
        // 4, 10, 22, 0, 0 a row at 0 goes to slot 4 and slot 5 stays zero.
        for (int k = 1; k <= 5; ++k) {
            if (aliquote[size_t(k)] == aliquota) {
                totali[size_t(k)] += calcolo::prodotto(unitario, rs[QStringLiteral("QUA")].cur());
                break;
            }
        }
    }
    return totali;
}

// Slots 0, 6 and 7 of `totali` keep what the caller had in them; only 1 to 5 are overwritten.
void VISUALIZZAcastelletto(QString& operazione, QString& gruppo, TotaliScontrino& totali, QString& origine) {
    if (ctx().REGCASSAtipo == QLatin1String("-9"))
        return;
    origine = origine.toUpper();
    if (!ctx().DBazienda || !ctx().DBazienda->isOpen())
        return;
    // Declared outside the try because the window is filled from them after it.
    std::array<Currency, 6> aliquote{};
    std::optional<TotaliScontrino> somme;
    // Everything is read and summed in here, before `totali` or the window is touched, so a
    // failure halfway leaves no mixed state.
    try {
        db::Database& db = *ctx().DBazienda;
        aliquote = aliquoteDitta(db);
        std::optional<qint64> g;
        // Only the empty text means every group: "0" is a number like the others and selects the
        // rows of group 0.
        if (!gruppo.isEmpty())
            g = static_cast<qint64>(vb::Val(gruppo));
        somme = calcolaCastelletto(db, static_cast<qint64>(vb::Val(operazione)), g);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: Errore ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (!somme)
        return;
    for (int k = 1; k <= 5; ++k)
        totali[size_t(k)] = (*somme)[size_t(k)];

    frmVISscontr& f = VISscontr();
    f.Load();
    f.setWindowTitle(QStringLiteral("Riepilogo scontrino"));
    // The five rates are written even where nothing was sold, while the sums are emptied and
    // hidden first, so none from an earlier receipt stays in a slot this one does not use.
    for (int k = 1; k <= 5; ++k) {
        f.txti(k)->setText(calcolo::testoImporto(aliquote[size_t(k)]));
        f.txtv(k)->clear();
        f.txtv(k)->setVisible(false);
    }
    ridisegna();
    for (int k = 1; k <= 5; ++k) {
        // A zero sum stays hidden. Rows that cancel out, such as 5,00 and -5,00, therefore look
        // the same as no rows at that rate.
        if (totali[size_t(k)].isZero())
            continue;
        f.txtv(k)->setText(vb::Format(totali[size_t(k)], QStringLiteral("0.00")));
        f.txtv(k)->setVisible(true);
    }
    ridisegna();
    f.Show(false); // beside the sale, which keeps the keyboard
    ridisegna();
}

} // namespace velmo::posting
