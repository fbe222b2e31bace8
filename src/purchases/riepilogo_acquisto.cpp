#include "purchases/riepilogo_acquisto.h"

#include "lookup/codici.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/acquisiti.h"
#include "posting/differenza_documento.h"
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

// What a header column holds of a summary box's value: a date read with the spaces around it
// left out, a list's code upper-cased, the other forms as every save stores them.
std::optional<QVariant> comeMemorizzato(forms::Forma f, const QString& t, bool spunta) {
    using forms::Forma;
    switch (f) {
    case Forma::data:
        return data(t).isValid() ? std::optional<QVariant>(data(t)) : std::nullopt;
    case Forma::codice:
        return codice(t);
    case Forma::iniziale:
        return codice(t).left(1);
    default:
        return posting::valoreColonna(f, t, spunta);
    }
}

} // namespace

const std::vector<forms::ColonnaDati<RiepilogoAcquisto>>& RiepilogoAcquisto::colonneDati() {
    using forms::Forma;
    using R = RiepilogoAcquisto;
    static const std::vector<forms::ColonnaDati<R>> colonne{
        {"SPESETRA", Forma::cifra, &R::txtspetra},
        {"SPESEFAT", Forma::cifra, &R::txtspeimp},
        {"SPESEESE", Forma::cifra, &R::txtspeese},
        {"TCONAI", Forma::cifra, &R::txtconai},
        {"SCONTO", Forma::cifra, &R::txtPsco},
        {"CODDEST", Forma::codice, &R::DESTInatario},
        {"CODPAGA", Forma::codice, &R::PAGAmento},
        {"CODBANC", Forma::codice, &R::Banca},
        {"CODTITR", Forma::codice, &R::TIPOTRAsporto},
        {"CODTRAS", Forma::codice, &R::CAUsale},
        {"CODVETT", Forma::codice, &R::VETtore},
        {"CODIVA", Forma::codice, &R::IVAforzata},
        {"CODCONS", Forma::codice, &R::INSTallatore},
        {"CODASPE", Forma::codice, &R::ASPetto},
        {"TRASPORTO", Forma::iniziale, &R::TRAsporto},
        {"TESTFATT", Forma::sn, nullptr, &R::txtdafatturare},
        {"PESO", Forma::cifra, &R::TXTPESO},
        {"TOTCOLLI", Forma::cifra, &R::TXTCOLLI},
        {"DESCOLLI", Forma::testo, &R::TXTDESCOLLI},
        {"BOLLA", Forma::testo, &R::txtPnumddt},
        {"DATABOLLA", Forma::data, &R::txtPdataddt},
        {"FAT", Forma::testo, &R::txtPnumfat},
        {"SEZIONALE", Forma::testo, &R::txtPfatsez},
        {"DATAFAT", Forma::data, &R::txtPdatafat},
        {"DESTLIBERA", Forma::testo, &R::txtoggetto},
    };
    return colonne;
}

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
    // A number emptied in its box stores nothing, as at its confirmation: an operation posted
    // under its invoice or credit note keeps it, and with it its VAT summary and entry.
    const QString fattura = h[s("FAT")].str();
    if (r.txtPnumfat.trimmed().isEmpty() && RECORDcontabileDi(t.tipo, fattura, false))
        r.txtPnumfat = fattura;
    // What is left to pay moves by what the save changes of the card (the number, the entry).
    posting::DifferenzaInCorso daPagare(db, {tabella, operazione, t.tipo}, &h);
    h.Edit();
    forms::scriviColonne(h, r, false, comeMemorizzato);
    h.Update();
    // A delivery note invoiced (completed here with the supplier's invoice number, taken into an
    // invoice) waits no longer, whatever the box says.
    r.txtdafatturare = posting::acquisiti::daFatturareDellaPersona(db, tabella, operazione, t.tipo, r.txtdafatturare);
    if (!RICALCOLAacquisto(db, t, operazione))
        return false;
    ContabilitaAcquisto nuova = c;
    REGISTRAacquisto(db, t, operazione, nuova);
    daPagare.muovi();
    tr.commit();
    c = nuova;
    return true;
}
} // namespace

} // namespace velmo::purchases
