#include "counter/incasso_banco.h"

#include "platform/context.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace velmo::counter {

using posting::VenditaAperta;

vb::Currency incassatoVendita(db::Database& db, const VenditaAperta& v) {
    const Context& c = ctx();
    vb::Currency totale;
    for (const QString& conto : {c.CONTOpos, c.CONTOcassa}) {
        if (conto.isEmpty())
            continue;
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT IMPORTODOC, SEZIONE FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = 'O' "
                           "AND OPERMOMA = ? AND TIPOMOMA = ?"),
            {conto, v.operazione, v.TI_PO});
        for (; !rs.EOF_(); rs.MoveNext()) {
            const vb::Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
            if (rs[QStringLiteral("SEZIONE")].str().trimmed().toUpper() == QLatin1String("A"))
                totale -= importo;
            else
                totale += importo;
        }
        rs.Close();
        // The same account twice (cash and POS alike) is counted once.
        if (c.CONTOpos.compare(c.CONTOcassa, Qt::CaseInsensitive) == 0)
            break;
    }
    return totale;
}

Incassato CALCOLAincassato(db::Database& db, const VenditaAperta& v, vb::Currency totaleCliente, vb::Currency storno,
                           bool mostraChiusa) {
    Incassato r;
    r.txtstorno = storno;
    r.txtdaincass = totaleCliente - storno;
    r.incassato = incassatoVendita(db, v);
    if (!r.incassato.isZero()) {
        db::Recordset iva = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                             {v.operazione, v.TI_PO});
        vb::Currency venduto;
        if (!iva.EOF_())
            for (int k = 1; k <= 6; ++k)
                venduto += iva[QStringLiteral("TOTIMP%1").arg(k)].cur() + iva[QStringLiteral("TOTIVA%1").arg(k)].cur();
        iva.Close();
        r.giaIncassato = true;
        r.txtvepa = venduto;
        r.txtdaincass = r.incassato;
        r.txtpagato = venduto - storno - r.incassato;
        r.txtresto = r.txtpagato;
        r.chiusa = r.txtpagato.isZero();
        if (r.chiusa && mostraChiusa)
            MsgBox(QStringLiteral("Attenzione: Operazione già chiusa."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
    } else {
        r.txtpagato = r.txtdaincass;
    }
    return r;
}

} // namespace velmo::counter
