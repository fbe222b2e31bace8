#include "purchases/riepilogo_acquisto.h"

#include "lookup/codici.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/fatturazione_documenti.h"
#include "posting/scrittura_intera.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "purchases/operazione_acquisto.h"

namespace velmo::purchases {

using posting::numero;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The code of a combo entry "DESCRIPTION --(CODE)", upper-cased; "" without one.
QString codice(const QString& voce) {
    const int i = voce.lastIndexOf(QLatin1String(" --("));
    if (i < 0)
        return {};
    QString c = voce.mid(i + 4).trimmed();
    if (c.endsWith(QLatin1Char(')')))
        c.chop(1);
    return c.trimmed().toUpper();
}

QVariant data(const QString& testo) {
    const QDate d = vb::parseDate(testo.trimmed());
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

namespace {
bool salva(db::Database& db, const TabelleAcquisto& t, const QString& tabella, qint64 operazione, bool modificabile,
           RiepilogoAcquisto& r, ContabilitaAcquisto& c);
} // namespace

bool SALVAriepilogoAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool modificabile,
                            RiepilogoAcquisto& r, ContabilitaAcquisto& c) {
    for (QString* campo : {&r.txtspetra, &r.txtspeimp, &r.txtspeese, &r.txtconai, &r.txtPsco, &r.TXTCOLLI, &r.TXTPESO})
        if (!vb::IsNumeric(*campo))
            *campo = s("0");
    const QString tabella = tabellaTestataAcquisto(t.testata);
    return posting::scritturaIntera(db, [&] { return salva(db, t, tabella, operazione, modificabile, r, c); }, false);
}

namespace {
bool salva(db::Database& db, const TabelleAcquisto& t, const QString& tabella, qint64 operazione, bool modificabile,
           RiepilogoAcquisto& r, ContabilitaAcquisto& c) {
    db::Transaction tr(db);
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                                       {operazione, t.tipo});
    if (h.EOF_())
        return false;
    auto diverso = [&](const QString& testo, const char* campo) {
        const db::FieldValue v = h[QLatin1String(campo)];
        return !v.isNull() && numero(testo) != v.cur();
    };
    const bool cambiato = diverso(r.txtspetra, "SPESETRA") || diverso(r.txtspeimp, "SPESEFAT") ||
                          diverso(r.txtspeese, "SPESEESE") || diverso(r.txtconai, "TCONAI") ||
                          diverso(r.txtPsco, "SCONTO");
    const db::FieldValue conai = h[s("TCONAI")];
    if (!numero(r.txtconai).isZero() && !conai.isNull() && conai.cur().isZero())
        r.txtconai = s("0");
    else if (numero(r.txtconai).isZero())
        r.txtconai = conai.isNull() ? s("0") : posting::testoNumero(conai.cur());
    if (cambiato && !modificabile) {
        MsgBox(QStringLiteral("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."), dialogs::vbOKOnly);
        return false;
    }
    h.Edit();
    h.set(s("SPESETRA"), numero(r.txtspetra).toVariant());
    h.set(s("SPESEFAT"), numero(r.txtspeimp).toVariant());
    h.set(s("SPESEESE"), numero(r.txtspeese).toVariant());
    h.set(s("TCONAI"), numero(r.txtconai).toVariant());
    h.set(s("SCONTO"), numero(r.txtPsco).toVariant());
    h.set(s("CODDEST"), codice(r.DESTInatario));
    h.set(s("CODPAGA"), codice(r.PAGAmento));
    h.set(s("CODBANC"), codice(r.Banca));
    h.set(s("CODTITR"), codice(r.TIPOTRAsporto));
    h.set(s("CODTRAS"), codice(r.CAUsale));
    h.set(s("CODVETT"), codice(r.VETtore));
    h.set(s("CODIVA"), codice(r.IVAforzata));
    h.set(s("CODCONS"), codice(r.INSTallatore));
    h.set(s("CODASPE"), codice(r.ASPetto));
    h.set(s("TRASPORTO"), codice(r.TRAsporto).left(1));
    h.set(s("TESTFATT"), r.txtdafatturare ? s("S") : s("N"));
    h.set(s("PESO"), numero(r.TXTPESO).toVariant());
    h.set(s("TOTCOLLI"), numero(r.TXTCOLLI).toVariant());
    h.set(s("DESCOLLI"), r.TXTDESCOLLI);
    h.set(s("BOLLA"), r.txtPnumddt);
    if (data(r.txtPdataddt).isValid())
        h.set(s("DATABOLLA"), data(r.txtPdataddt));
    h.set(s("FAT"), r.txtPnumfat);
    h.set(s("SEZIONALE"), r.txtPfatsez);
    if (data(r.txtPdatafat).isValid())
        h.set(s("DATAFAT"), data(r.txtPdatafat));
    h.set(s("DESTLIBERA"), r.txtoggetto);
    h.Update();
    // A delivery note invoiced (completed here with the supplier's invoice number, taken into an
    // invoice) waits no longer, whatever the box says.
    if (r.txtdafatturare && posting::ddtFatturato(db, tabella, operazione, t.tipo)) {
        db.execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'N' WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                   {operazione, t.tipo});
        r.txtdafatturare = false;
    }
    if (!RICALCOLAacquisto(db, t, operazione))
        return false;
    ContabilitaAcquisto nuova = c;
    REGISTRAacquisto(db, t, operazione, nuova);
    tr.commit();
    c = nuova;
    return true;
}
} // namespace

} // namespace velmo::purchases
