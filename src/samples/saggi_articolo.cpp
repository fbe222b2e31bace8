#include "samples/saggi_articolo.h"

#include "platform/context.h"
#include "platform/lettura_cifre.h"
#include "posting/calcolo.h"
#include "posting/giacenza_deposito.h"
#include "posting/iva.h"

namespace velmo::samples {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString t(const db::Recordset& r, const char* nome, const QString& seNull = {}) {
    const db::FieldValue v = r[QLatin1String(nome)];
    return v.isNull() ? seNull : v.str();
}
QString numero(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = r[QLatin1String(nome)];
    return v.isNull() ? seNull : posting::calcolo::testoImporto(v.cur());
}
QString quantita(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = r[QLatin1String(nome)];
    const QString formato = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    return v.isNull() ? seNull : vb::Format(v.cur(), formato);
}

// A price as every price box shows one: with the decimals of the company's prices.
QString prezzo(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = r[QLatin1String(nome)];
    return v.isNull() ? seNull : caselle::testoCifra(v.cur(), caselle::Regola::prezzo());
}

const char* campoPrezzo(const QString& listino) {
    const QChar c = listino.isEmpty() ? QLatin1Char('1') : listino.back();
    return c == QLatin1Char('2')   ? "PREZZO2"
           : c == QLatin1Char('3') ? "PREZZO3"
           : c == QLatin1Char('4') ? "PREZZO4"
           : c == QLatin1Char('5') ? "PREZZO5"
                                   : "PREZZO";
}

} // namespace

std::optional<QString> prezzoListino(db::Database& db, const QString& codice, const QString& listino) {
    const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (a.EOF_())
        return std::nullopt;
    return prezzo(a, campoPrezzo(listino), s("0"));
}

ArticoloSaggio CARICAarticolo(db::Database& db, const RichiestaArticoloSaggio& r) {
    ArticoloSaggio v;
    const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {r.codice});
    if (a.EOF_())
        return v;
    const QString codiva = t(a, "CODIVA");
    if (codiva.isEmpty()) {
        v.esito = EsitoArticoloSaggio::SenzaIva;
        v.messaggio = s("Impossibile continuare: Codice iva non definito in anagrafica articoli.");
        return v;
    }
    v.Txtiva = codiva;
    if (db.scalar(s("SELECT COD FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {codiva}).isNull()) {
        v.esito = EsitoArticoloSaggio::IvaIgnota;
        v.messaggio = s("Attenzione: Codice iva (") + codiva + s(") inserito in anagrafica articoli inesistente.");
        return v;
    }
    if (!r.codivaTestata.isEmpty())
        v.Txtiva = r.codivaTestata;
    for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        if (!t(a, d).trimmed().isEmpty())
            v.DESCRIZIONIaggiuntive = true;
    v.Txtum = t(a, "UM");
    v.txtpre = prezzo(a, campoPrezzo(r.listino), s("0"));
    v.ARTICOLOpromozione = t(a, "PROMOZIONE");
    v.Txtdes = t(a, "DESCRIZ");
    v.Txtcodcas = t(a, "CODICECASA");
    v.Txtvol = t(a, "VOLUME");
    v.TXTAUT = t(a, "AUTORE");
    v.TXTFOR = t(a, "CODICEFO", s("GEN"));
    v.TXTEDI = t(a, "CODICEPRO");
    v.txtcodint = t(a, "ALTROCODICE");
    v.TXTultPREACQ = numero(a, "PREZZOA", s("0"));
    v.txtubi = t(a, "UBICAZIONE");
    v.txtgru = t(a, "CODICEGRU");
    v.txtcat = t(a, "CATMER");
    v.txtbar = t(a, "BC");
    v.ARTICOLOconai = a[s("CONAI")].toBool();
    v.TIPOarticolo = t(a, "TART").toUpper();
    const QString k = v.TIPOarticolo;
    if (k == QLatin1String("D"))
        v.TIPOarticolo.clear();
    v.ARTICOLOconvarianti = k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V") ||
                            k == QLatin1String("L");
    if (v.ARTICOLOconvarianti)
        v.LUNGHEZZAvariante = k == QLatin1String("L") ? 20 : 5;
    if (k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V")) {
        v.txtpre.clear(); // the price comes with the variant
        v.lblvariante = k == QLatin1String("A")   ? s("Taglia e Colore")
                        : k == QLatin1String("E") ? s("Numero di Uscita")
                                                  : s("Variante : 1 e 2");
    } else if (k == QLatin1String("L")) {
        // A batch is typed in the first box, which must be in sight.
        v.lblvariante = s("Lotto");
    }

    const db::Recordset m = db.openRecordset(s("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                             {r.codice, ctx().DEPOSITOprincipale});
    if (!m.EOF_()) {
        v.deposito = true;
        // The stock the postings move, not the store row's own figure.
        const Currency giacenza = posting::GIACENZAdeposito(db, r.codice, ctx().DEPOSITOprincipale);
        v.txtgia = posting::calcolo::testoImporto(giacenza);
        v.txtgiacolli = numero(m, "PRENOTATO", s("0"));
        v.txtott = numero(m, "GIACENZAO", QString());
        v.txtDATULT = m[s("DTULACQ")].isNull() ? QString() : vb::dateText(m[s("DTULACQ")].date());
        v.txtscorta = numero(m, "SCORTA", QString());
        const Currency scorta = m[s("SCORTA")].cur();
        v.sottoscorta = ctx().AVVISOsottoscorta && !m[s("SCORTA")].isNull() && !scorta.isZero() &&
                        giacenza <= scorta;
        if (k == QLatin1String("E")) {
            const QString numper = t(m, "NUMPER");
            v.txtgen1 = numper.mid(0, 5);
            v.txtgen2 = numper.mid(5, 5);
        }
    }

    const db::Recordset pc = db.openRecordset(
        s("SELECT * FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = 'I'"), {r.codice, r.insegnante});
    if (!pc.EOF_()) {
        v.PREZZOcliente = true;
        v.TXTPRECLI = pc[s("PREZZO")].isNull() ? QString() : vb::Format(pc[s("PREZZO")].cur(), ctx().FORMATOprezzo);
        v.txtscocli1 = numero(pc, "SCO1", QString());
        v.txtscocli2 = numero(pc, "SCO2", QString());
        v.txtscocli3 = numero(pc, "SCO3", QString());
        v.txtscocli4 = numero(pc, "SCO4", QString());
        v.txtdatcli = pc[s("UDATA")].isNull() ? QString() : vb::Format(pc[s("UDATA")].date(), s("DD/MM/YY"));
        v.txtultqua = quantita(pc, "UQUA", s("0"));
        Currency ultimo = pc[s("UPREZZO")].cur();
        if (!ultimo.isZero() && ctx().PREZZIivacompresa == QLatin1String("N"))
            ultimo = posting::calcolo::aCurrency(posting::calcolo::scorporo(ultimo, posting::aliquotaIva(v.Txtiva)));
        v.Txtultpre = posting::calcolo::testoImporto(ultimo);
    }
    const db::Recordset p = db.openRecordset(
        s("SELECT * FROM vlm_01p WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = 'I'"), {r.codice, r.insegnante});
    if (!p.EOF_()) {
        v.PROGRESSIVIcliente = true;
        v.txttotven = quantita(p, "TOTACVE", s("0"));
        v.txttotreso = quantita(p, "TOTPREN", s("0"));
    }
    v.esito = EsitoArticoloSaggio::Caricato;
    return v;
}

} // namespace velmo::samples
