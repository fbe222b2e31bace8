// The document's own prints and previews, the address label, the printer and layout choice and
// the stored body notes that F9 turns into description rows.
#include "sales/frmVendite.h"

#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/printer_run.h"
#include "posting/scontrino_cartaceo.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmo::sales {

namespace {
QString spunta(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<db::Recordset> recordDitta() {
    if (!ctx().DBazienda)
        return std::nullopt;
    return ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt"));
}

// Resets the window's enabled state however the print ends.
struct Disabilita {
    QWidget* w;
    bool attivo;
    Disabilita(QWidget* finestra, bool si) : w(finestra), attivo(si) {
        if (attivo)
            w->setEnabled(false);
    }
    ~Disabilita() {
        if (attivo)
            w->setEnabled(true);
    }
};
} // namespace

bool frmVendite::documentoNumerato() const {
    // The header's invoice number, never the box's: a number proposed is none until confirmed.
    if (!RStesta || RStesta->eof() || !RStesta->hasField(QStringLiteral("fat")))
        return false;
    const QString n = (*RStesta)[QStringLiteral("fat")].str().trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

void frmVendite::STAMPAdocumento(const QString& modo, const QString& codice, float copie, const QString& orientamento,
                                 bool disabilita) {
    const bool ddt = codice == QLatin1String("DDT");
    const bool conDitta = ddt || codice == QLatin1String("PREVENT");
    std::optional<db::Recordset> ditta;
    if (conDitta)
        ditta = recordDitta();
    db::Recordset* pDitta = ditta ? &*ditta : nullptr;
    Disabilita d(this, disabilita);
    const QString firma = spunta(chkricevuta);
    const QString privacy = spunta(chkinformativa);
    const QString riepilogo = PREPARAriepilogo();
    print::STAmpe(modo, codice, ddt ? st.XMODULOddt : st.XMODULOfat, copie, QStringLiteral("VENFAT"), RStesta.get(),
                     RScorpo.get(), ddt ? pDitta : RSiva.get(), ctx().STAMPANTEcorrente, orientamento, firma, privacy,
                     st.DATIfiscali, st.OPERAZIONEnuova, riepilogo, conDitta ? pDitta : RScogeMOVI.get());
}

// A delivery note's receipt: the company record where a sale's receipt has its VAT summary and
// accounting lines, which a delivery note does not have.
void frmVendite::STAMPAricevutaddt(const QString& modo) {
    std::optional<db::Recordset> ditta = recordDitta();
    db::Recordset* pDitta = ditta ? &*ditta : nullptr;
    Disabilita d(this, true);
    const QString riepilogo = PREPARAriepilogo(); // before the records are taken, as the receipt's
    print::STAmpe(modo, QStringLiteral("RICDDT"), st.XMODULOric, 1, QStringLiteral("VENFAT"), RStesta.get(),
                     RScorpo.get(), pDitta, ctx().STAMPANTEcorrente, QStringLiteral("V"), spunta(chkricevuta),
                     spunta(chkinformativa), st.DATIfiscali, st.OPERAZIONEnuova, riepilogo, pDitta);
}

// A label carries no privacy text: the flag goes as "0", an empty one would read as on.
void frmVendite::STAMPAetichetta() {
    std::optional<db::Recordset> ditta = recordDitta();
    db::Recordset* pDitta = ditta ? &*ditta : nullptr;
    Disabilita d(this, true);
    print::STAmpe(QStringLiteral("S"), QStringLiteral("ETIVEN-C"), st.XMODULOddt, 1, QStringLiteral("VENFAT"),
                     RStesta.get(), RScorpo.get(), pDitta, ctx().STAMPANTEcorrente, QStringLiteral("V"),
                     spunta(chkricevuta), QStringLiteral("0"), false, st.OPERAZIONEnuova, QString(), pDitta);
}

void frmVendite::SCELTAstampante() {
    QString risposta;
    {
        Disabilita d(this, true);
        risposta = print::CAMBIAstampante(QStringLiteral("SELSTA"), st.STAMPANTEfinestra, QStringLiteral("VEN-FAT"));
    }
    if (risposta.isEmpty()) {
        CMD(3)->setFocus();
        return;
    }
    const print::PrinterChoice scelta = print::parsePrinterChoice(risposta);
    if (risposta.contains(QStringLiteral("--1--")))
        st.XMODULOfat = scelta.layout1;
    if (risposta.contains(QStringLiteral("--2--")))
        st.XMODULOric = scelta.layout2;
    if (!scelta.printer.isEmpty())
        print::applyPrinterChoice(scelta.printer);
}

void frmVendite::INSERISCEnotacorpo() {
    QString codice;
    keyBar()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        QString valore, tipo = QStringLiteral("NOTE"), filtro = QStringLiteral("NC"), lista = QStringLiteral("h-gru"),
                        ordine = QStringLiteral(" order by DES "), modo = QStringLiteral("UGUALE"), finestra;
        int catalogo = 0, unifica = 1;
        try {
            codice = lookup::RICERCAanagrafiche(QStringLiteral("des"), valore, tipo, filtro, lista, ordine, catalogo,
                                                unifica, modo, finestra);
        } catch (...) {
            keyBar()->setEnabled(true);
            QApplication::restoreOverrideCursor();
            throw;
        }
    }
    keyBar()->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (codice.isEmpty() || !ctx().DBazienda) {
        QCoreApplication::processEvents();
        return;
    }
    db::Recordset nota = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT * FROM vlm_alt WHERE TIP = 'NC' AND COD = ?"), {codice});
    if (!nota.EOF_()) {
        // The first line is kept in the last three columns, as the note editor shows it.
        static const int inizio[8] = {22, 1, 4, 7, 10, 13, 16, 19};
        for (int c : inizio) {
            QString riga;
            for (int k = 0; k < 3; ++k) {
                const db::FieldValue v = nota[QStringLiteral("C%1").arg(c + k)];
                if (!v.isNull())
                    riga += v.str();
            }
            Txtdes->setText(riga);
            if (riga.isEmpty())
                continue;
            txtcodart->clear();
            for (QLineEdit* e : {txtpre, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
                e->setText(QStringLiteral("0"));
            SCRIVEriga(QStringLiteral("F9"), QStringLiteral("VE"), vb::Currency());
        }
        ORDINAlistarighe();
    }
    QCoreApplication::processEvents();
}

} // namespace velmo::sales
