// The accounting side of the shown document: its VAT summary recalculated and the entry posted
// again when the total moved, and the entry checked (and rebuilt when malformed) on opening.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "posting/coge_old_importi.h"
#include "posting/controlla_movimenti.h"
#include "posting/importi.h"
#include "registries/servizi.h"
#include "sales/ricalcolo_iva.h"

#include <QApplication>

namespace velmo::sales {

namespace {
bool senzaRegistrazione(const QString& programma) {
    return programma == QLatin1String("VENDITE_B") || programma == QLatin1String("PREVENTIVI");
}
} // namespace

void frmVendite::RICALCOLAiva() {
    if (!RSiva || RSiva->eof() || !RStesta || RStesta->eof())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    struct Ripristino {
        frmVendite* f;
        ~Ripristino() {
            f->setEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    } ripristino{this};

    vb::Currency totale = totaleControllo(*RSiva);
    vb::Currency cliente = st.IMPORTIreg.importo[1];
    if (ctx().PREZZIivacompresa == QLatin1String("N")) {
        try {
            ricalcolaIvaBuckets(*RSiva);
        } catch (const posting::PostingRefused&) {
            return; // reported; the summary stays as it was
        }
        RSiva->Requery();
        totale = totaleControllo(*RSiva);
        st.IMPORTIreg.importo[1] = totale;
        cliente = vb::Currency();
    }
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI") || totale == cliente || !RScoge || st.SENZAcontabilita)
        return;
    // The entry is written from the summary as it now stands, so that it balances to the cent.
    QString programma = PRO_GRAMMAMMA;
    posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.IMPORTIreg, true);
    if (!RIREGISTRAcontabile())
        return;
    for (int i = posting::PRIMO_SLOT; i <= posting::ULTIMO_SLOT; ++i)
        if (!st.IMPORTIreg.conto[i].isEmpty())
            registries::RICALCOLAcoge(st.IMPORTIreg.conto[i], st.IMPORTIreg.tipo[i], QString(), true);
}

void frmVendite::VERIFICAcontabilita() {
    QApplication::processEvents();
    if (!RStesta || RStesta->eof() || !RSiva || !ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    const qint64 opecon = static_cast<qint64>(vb::Val(TXTOPECON->text()));
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    const bool notaCredito = PRO_GRAMMAMMA == QLatin1String("CL_NOTE");
    QString programma = PRO_GRAMMAMMA;
    auto rileggi = [this] {
        for (db::Recordset* rs : {RScoge.get(), RScogeMOVI.get()})
            if (rs)
                rs->Requery();
    };
    // The document's rows together with the rows of operations linked to it.
    auto collegate = [&] {
        if (st.EXOPERMOMAcoge == 0)
            return;
        RScoge = std::make_unique<db::Recordset>(db.openRecordset(
            QStringLiteral("SELECT * FROM vlm_01m WHERE ((OPERMOMA = ? AND TIPOMOMA = ?) OR OPEMAGACOLLE = ?) "
                           "AND EXOPERMOMA = 0 ORDER BY OPERAZIONE, NUMRIGA"),
            {operazione, TI_PO, operazione}));
    };
    try {
        bool ricostruisci = false;
        if (!posting::CONTROLLAmovimenti(programma, txtCODcli->text(), opecon, TI_PO)) {
            ricostruisci = true;
            rileggi();
        }
        posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.IMPORTIreg, false);
        posting::ArrayContabili& a = st.IMPORTIreg;
        const QString dare = QStringLiteral("D"), avere = QStringLiteral("A");
        // Every line of a sale entry on its interface account: the rebuilt entry posts the
        // document's transport, other and exempt expenses and levy too, not only goods and VAT.
        auto vociVendita = [&] {
            const Context& c = ctx();
            const QString* conti[] = {&c.CONTOvendite,      &c.CONTOivavendite,   &c.CONTOricavitrasporto,
                                      &c.CONTOproventivari, &c.CONTOricaviesenti, &c.CONTOconai};
            a.conto[1] = txtCODcli->text();
            a.tipo[1] = QStringLiteral("C");
            a.sezione[1] = notaCredito ? avere : dare;
            for (int i = 2; i <= posting::ULTIMO_SLOT; ++i) {
                a.conto[i] = *conti[i - 2];
                a.tipo[i] = QStringLiteral("O");
                a.sezione[i] = notaCredito ? dare : avere;
            }
        };
        if (a.conto[1].isEmpty() || a.conto[2].isEmpty() || ricostruisci) {
            vociVendita();
            if (!senzaRegistrazione(PRO_GRAMMAMMA)) {
                // The number and date the header holds, never what the number boxes show.
                const NumeroArchiviato numero = numeroArchiviato(db, documento());
                if (!numero.data.isNull())
                    db.execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = ?, DESCRIZIONE = 'Vendita', DATADOC = ? "
                                              "WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0"),
                               {numero.numero, numero.data, opecon, TI_PO});
                else
                    db.execute(QStringLiteral("UPDATE vlm_01m SET DOCUMENTO = ?, DESCRIZIONE = 'Vendita' "
                                              "WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0"),
                               {numero.numero, opecon, TI_PO});
                posting::CONTROLLAnumerorigheCOGE(a, operazione, TI_PO);
                if (RScoge) {
                    RScoge->Requery();
                    if (!RScoge->eof()) {
                        RScoge->MoveLast();
                        st.NUMRIGAcoge = (*RScoge)[QStringLiteral("NUMRIGA")].toInt();
                    }
                }
                if ((a.importo[1] + a.importo[2] + a.importo[3]).isZero())
                    RICALCOLAoperazione(false);
                // The amounts of a malformed entry belong to whatever rows held them: the rebuilt
                // slots take theirs from the VAT summary, so revenue and VAT land on their accounts.
                posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, a, true);
                collegate();
                // A refused re-posting (reported) leaves the entry as it is: nothing more is posted.
                if (RIREGISTRAcontabile()) {
                    st.OPERAZIONEvariata = true;
                    RICALCOLAoperazione(false);
                }
                rileggi();
                collegate();
            }
            posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.IMPORTIreg, false);
            // An entry that has no rows yet (a delivery note, a quote) keeps the filled slots.
            if (a.conto[1].isEmpty())
                vociVendita();
        }
    } catch (const posting::PostingRefused&) {
        // Reported by the posting core; the arrays keep what they were loaded with.
    }
    st.IMPORTIcopia = st.IMPORTIreg;
    posting::COGEcaricaOLDimporti(PRO_GRAMMAMMA, st.IMPORTIreg, st.IMPORTIregold);
}

} // namespace velmo::sales
