#include "stock/lista_giacenze.h"

#include "articles/finestre.h"
#include "platform/vb.h"

namespace velmo::stock {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

const std::vector<ColonnaGiacenze>& colonneGiacenze() {
    static const std::vector<ColonnaGiacenze> c = {
        {"Articolo", 1100}, {"Codicecasa", 1300}, {"Descrizione", 2300}, {"Vol.", 600}, {"Autore", 1300},
        {"Produtt.", 800}, {"Fornit.", 800}, {"", 0}, {"Giac.", 800}, {"Pren.", 800}, {"Ordin.", 800},
        {"Da ord.", 800}, {"acquistato", 0}, {"reso", 0}, {"venduto", 0}, {"ultprezzo", 0}, {"ULTSCONTO", 0},
        {"COD ART", 0}, {"altro Cod", 0}, {"NOTE", 0}, {"cod.spec", 0}, {"T.ordinato", 0}, {"T. da ord", 0},
        {"scorta", 0}, {"ULT FOR", 0}, {"ULT PRE", 0}, {"ULT PRE FOR ABI ", 0}, {"ubicazione", 0},
        {"prezzo acq.", 0}, {"prezzo vend", 0}, {"barcode", 0}};
    return c;
}

QString tipoArticolo(const QString& tart) {
    const QString t = tart.trimmed().toUpper();
    return t == QLatin1String("D") ? QString() : t;
}

QStringList rigaGiacenze(db::Database& db, const lookup::RecordLista& r) {
    // A record joined with the adoption rows or not: the article's own columns are qualified
    // where the store row has one of the same name.
    auto campo = [&r](const char* nome) {
        const QString q = s("vlm_art.") + QString::fromLatin1(nome);
        return r.ha(q) ? r.valore(q) : r.valore(QString::fromLatin1(nome));
    };
    auto testo = [&](const char* nome) {
        const QVariant v = campo(nome);
        return v.isNull() ? QString() : v.toString();
    };
    auto numero = [&](const char* nome) { return articles::finestre::testoCampo(campo(nome), s("0")); };
    const QString codice = testo("CODICE");
    vb::Currency ordinato, daOrdinare;
    {
        db::Recordset o = db.openRecordset(s("SELECT SUM(CAST(ROUND(COALESCE(QUANT, 0) * 10000) AS INTEGER)), "
                                             "SUM(CAST(ROUND(COALESCE(QUANTITA, 0) * 10000) AS INTEGER)) "
                                             "FROM vlm_ord WHERE CODICE = ?"),
                                           {codice});
        ordinato = vb::Currency::fromRaw(o.field(0).value().toLongLong());
        daOrdinare = vb::Currency::fromRaw(o.field(1).value().toLongLong());
    }
    const QString ord = vb::Format(ordinato, s("0.00")), daOrd = vb::Format(daOrdinare, s("0.00"));
    QStringList c;
    c.reserve(31);
    c << codice << testo("CODICECASA") << testo("DESCRIZ") << testo("VOLUME") << testo("AUTORE") << testo("CODICEPRO")
      << testo("CODICEFO") << QString() << numero("GIACENZA") << numero("PRENOTATO") << ord << daOrd
      << numero("ACQUISTO") << numero("RESOA") << numero("VENDUTO") << s("0") << s("0") << codice
      << testo("ALTROCODICE") << QString() << QString() << ord << daOrd << numero("SCORTA") << testo("ULTFORN")
      << QString() << QString() << testo("UBICAZIONE") << numero("PREZZOA") << numero("PREZZO") << testo("BC");
    return c;
}

} // namespace velmo::stock
