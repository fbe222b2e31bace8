/*
 * Moves an article between the company database and the texts and check marks of its card. Reading
 * is driven by the table in campiArticolo(), which pairs columns with controls; saving has its own
 * column list and also maintains the rows that go with the article: store and variant counters,
 * the generic supplier and the supplier's order line. Empty texts become NULL on the way in, and
 * NULL becomes each field's default text on the way out. Each writing function works in a single
 * transaction committed at its end. Provisional articles and duplicates have shorter inserts of
 * their own.
 */
#include "articles/articolo_record.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "posting/giacenza_deposito.h"
#include "util/module1.h"

namespace velmo::articles {

namespace {

db::Database& arc() { return *ctx().DBazienda; }

// nullo is the text shown when the column is NULL. alt is the list a combo takes its entries from:
// "PRO" and "FO" mean the producer and supplier tables, other values are passed to CARICAdescrALT.
CampoArticolo c(const char* col, const char* ctl, TipoCampo t, const char* nullo = "", const char* alt = "") {
    return CampoArticolo{QString::fromLatin1(col), QString::fromLatin1(ctl), t, QString::fromUtf8(nullo),
                         QString::fromLatin1(alt)};
}

// Binds an empty text as NULL, so a cleared box empties its column and the field's default text
// appears at the next reading.
QVariant nullo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// A price typed on the card ("12,5"); 0 when it is not a number.
QVariant importo(const QString& s) {
    bool ok = false;
    vb::Currency v = vb::Currency::parse(s.trimmed(), &ok);
    return ok ? v.toVariant() : vb::Currency().toVariant();
}

bool numerico(const QString& s) { return vb::IsNumeric(s.trimmed()); }

// The text of a producer or supplier box; the fixed entries of the list stand for no code.
QString testoRegistro(const QString& voce) {
    const QString v = voce.trimmed().toUpper();
    if (v.startsWith(QLatin1String("NESSUN")) || v == QLatin1String("AGGIORNA LISTA"))
        return {};
    return voce;
}

} // namespace

// Built on the first call and then shared. It serves reading alone: a column added here appears on
// the card but is saved only if SCRIVEarticolo lists it too. The defaults apply to NULL, so a
// missing um reads "Nr" and a missing QTAXCOLLI reads "1".
const std::vector<CampoArticolo>& campiArticolo() {
    using T = TipoCampo;
    static const std::vector<CampoArticolo> campi{
        c("codice", "TXTCODICE", T::Testo), c("numsco", "txtscont", T::Testo), c("bc", "Txtbc", T::Testo),
        c("codicepro", "Produttore", T::Combo, "", "PRO"), c("codicefo", "Fornitore", T::Combo, "", "FO"),
        c("codicecasa", "Txtcod", T::Testo), c("ALTROCODICE", "txtcodint", T::Testo),
        c("descriz", "Txtdes", T::Testo), c("volume", "txtvolume", T::Testo), c("autore", "txtcom", T::Testo),
        c("note", "txtnote", T::Testo), c("um", "TXTUM", T::Testo, "Nr"), c("prezzo", "txtlist1", T::Numero, "0"),
        c("prezzo2", "txtlist2", T::Numero, "0"), c("prezzo3", "txtlist3", T::Numero, "0"),
        c("prezzo4", "txtlist4", T::Numero, "0"), c("prezzo5", "txtlist5", T::Numero, "0"),
        c("ubicazione", "txtubi", T::Testo), c("codicegru", "Gruppo", T::Combo, "", "CM"),
        c("codiva", "Txtiva", T::Testo), c("DESCRIZ1", "Txtdescriz1", T::Testo),
        c("DESCRIZ2", "Txtdescriz2", T::Testo), c("DESCRIZ3", "Txtdescriz3", T::Testo),
        c("PREZZOU", "TXTPREUSA", T::Numero, "0"), c("tart", "TIPOART", T::Tipo, "STANDARD"),
        c("invisibile", "chkinvisibile", T::Spunta), c("escludi", "chkescludi", T::Spunta),
        c("esclagglist", "chkescllistini", T::Spunta), c("codserie", "FISCALE", T::Combo, "", "SS"),
        c("codtip", "Correlazioni", T::Combo, "", "TI"), c("catmer", "Categorie", T::Combo, "", "CA"),
        c("codage", "AGENTE", T::Combo, "", "AG"), c("annoed", "txtannoed", T::Testo),
        c("QTAXCOLLI", "TXTQTAXCOLLI", T::Numero, "1"), c("codmat", "Materie", T::Combo, "", "MA"),
        c("priorita", "txtprio", T::Testo), c("CODPER", "TXTCODPAR", T::Testo), c("UMOD", "TXTUMOD", T::Data),
        c("DATAINS", "txtdatains", T::Data), c("REPARTO", "txtreparto", T::Testo),
        c("PROMOZIONE", "promozioni", T::Combo, "", "PR"), c("argome", "Txtarg", T::Testo),
        c("tipovariantI", "TIPOvar", T::Combo, "", "TV"), c("conai", "txtconai", T::Spunta),
        c("PESO", "TXTPESO", T::Numero, "0"), c("prezzoa", "TXTPREACQ", T::Numero, "0"),
        c("ricar", "TXTRIC1", T::Numero, "0"), c("ricar2", "TXTRIC2", T::Numero, "0"),
        c("ricar3", "TXTRIC3", T::Numero, "0"), c("ricar4", "TXTRIC4", T::Numero, "0"),
        c("ricar5", "TXTRIC5", T::Numero, "0"), c("giacenza", "txtgia", T::Numero, "0")};
    return campi;
}

// NULL gives the default of the field, while an empty string that is actually stored is returned
// empty and does not trigger it.
QString testoValoreArticolo(const QVariant& v, TipoCampo tipo, const QString& seNullo) {
    if (v.isNull() || !v.isValid())
        return seNullo;
    switch (tipo) {
    case TipoCampo::Numero:
        return posting::calcolo::testoImporto(vb::Currency::fromVariant(v));
    case TipoCampo::Data:
        // The column may deliver a real date or a text; the text is parsed first, so both end in
        // the same date format.
        return vb::dateText(v.typeId() == QMetaType::QDate ? v.toDate() : vb::parseDate(v.toString()));
    default:
        // A text field can still hold a floating-point value. It goes through the amount format
        // and not through Qt's own number text.
        if (v.typeId() == QMetaType::Double)
            return posting::calcolo::testoImporto(vb::Currency::fromVariant(v));
        return v.toString();
    }
}

// Null and empty strings are equal as QString keys, so an article without type finds "STANDARD". A
// letter not in the map gives an empty text. The saving functions pass the chosen text to
// codiceVoce to get the letter back, so the wording here and that function have to agree.
QString testoTipoArticolo(const QString& tipo) {
    static const QMap<QString, QString> testi{
        {QString(), QStringLiteral("STANDARD")},
        {QStringLiteral("A"), QStringLiteral("ABBIGLIAMENTO --(A)")},
        {QStringLiteral("E"), QStringLiteral("EDICOLA  --(E)")},
        {QStringLiteral("V"), QStringLiteral("CON VARIANTE --(V)")},
        {QStringLiteral("L"), QStringLiteral("LOTTI --(L)")},
        {QStringLiteral("C"), QStringLiteral("COMPOSTO  --(C)")},
        {QStringLiteral("S"), QStringLiteral("CON SCADENZA  --(S)")},
        {QStringLiteral("F"), QStringLiteral("FISCALE  --(F)")},
        {QStringLiteral("M"), QStringLiteral("DA PRODUZIONE --(M)")}};
    return testi.value(tipo.trimmed().toUpper(), QString());
}

// Types whose counters are saved per key in vlm_01e. Lots ("L") belong here but not in the next
// function, so a lot gets its own counter row while its order line carries no key and
// LEGGEcontatori reads the store row for it.
bool tipoConVarianti(const QString& t) {
    return t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V") || t == QLatin1String("L");
}
bool tipoConVariantiOrdini(const QString& t) {
    return t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V");
}

std::optional<SchedaArticolo> LEGGEarticolo(const QString& codice) {
    auto rs = arc().openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE Codice = ?"), {codice});
    if (rs.eof())
        return std::nullopt;
    SchedaArticolo s;
    // The fields are fetched by column name, which is why the query selects the whole row.
    for (const CampoArticolo& f : campiArticolo()) {
        const db::FieldValue v = rs[f.colonna];
        switch (f.tipo) {
        case TipoCampo::Spunta:
            // The levy applies unless it was switched off.
            s.spunte[f.controllo] = f.colonna == QLatin1String("conai") ? (v.isNull() || v.toBool()) : v.toBool();
            break;
        case TipoCampo::Tipo: {
            // The raw letter is kept beside the text, so a type unknown to testoTipoArticolo is
            // still available in s.tipo when its text is empty.
            s.tipo = v.str().trimmed().toUpper();
            const QString t = testoTipoArticolo(s.tipo);
            s.testi[f.controllo] = t;
            break;
        }
        // A stored code becomes the entry shown in the list. An empty code gives an empty entry
        // and raises no missing flag.
        case TipoCampo::Combo: {
            const QString cod = v.str();
            QString voce;
            if (!cod.isEmpty()) {
                if (f.tipoAlt == QLatin1String("PRO"))
                    voce = lookup::CARICAdescrizione(cod, QStringLiteral("vlm_pro"), QString());
                else if (f.tipoAlt == QLatin1String("FO"))
                    voce = lookup::CARICAdescrizione(cod, QStringLiteral("vlm_fo"), QString());
                else
                    voce = lookup::CARICAdescrALT(cod, f.tipoAlt, false, false, false);
                // A list code whose entry was deleted stays the article's until the user changes it.
                if (voce.isEmpty() && f.tipoAlt != QLatin1String("PRO") && f.tipoAlt != QLatin1String("FO"))
                    voce = lookup::VOCEsconosciuta(cod);
            }
            // A producer or supplier missing from its table is shown by its bare code and flagged.
            // The code has to stay visible, because SCRIVEarticolo works out the column from the
            // text of the box and an empty text would store NULL.
            if (f.tipoAlt == QLatin1String("PRO")) {
                s.codicepro = cod;
                if (voce.isEmpty() && !cod.isEmpty()) {
                    voce = cod;
                    s.produttoreMancante = true;
                }
            } else if (f.tipoAlt == QLatin1String("FO")) {
                s.codicefo = cod;
                if (voce.isEmpty() && !cod.isEmpty()) {
                    voce = cod;
                    s.fornitoreMancante = true;
                }
            }
            s.testi[f.controllo] = voce;
            break;
        }
        default:
            s.testi[f.controllo] = testoValoreArticolo(v.value(), f.tipo, f.seNullo);
        }
    }
    // Selling prices read as a shop writes money, with the cents ("21,00", "18,50"); the rest of
    // the value stays ("0,1234").
    for (const char* prezzo : {"txtlist1", "txtlist2", "txtlist3", "txtlist4", "txtlist5"}) {
        // The reference edits the text in place. "21" has no comma and becomes "21,00"; "18,5" has
        // one decimal and gets one zero, "18,50"; "0,1234" has four and is left alone. A NULL
        // price arrives here as "0" and ends as "0,00".
        QString& t = s.testi[QString::fromLatin1(prezzo)];
        const qsizetype virgola = t.indexOf(QLatin1Char(','));
        if (t.isEmpty() || !vb::IsNumeric(t))
            continue;
        if (virgola < 0)
            t += QStringLiteral(",00");
        else if (t.size() - virgola - 1 < 2)
            t += QString(2 - (t.size() - virgola - 1), QLatin1Char('0'));
    }
    s.barcodeAlternativi =
        arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_bca WHERE CODICE = ?"), {codice}).toInt() > 0;
    return s;
}

// Reads the counters of one deposit, from the variant row in vlm_01e when type and key ask for it,
// otherwise from the store row in vlm_01s. chiave must be joined as SCRIVEarticolo does it,
// numper1 followed by numper2, or the row is not found.
ContatoriArticolo LEGGEcontatori(const QString& codice, const QString& deposito, const QString& tipo,
                                 const QString& chiave) {
    ContatoriArticolo c;
    QString sql;
    QVariantList p{codice, deposito};
    const bool variante = tipoConVariantiOrdini(tipo) && !chiave.trimmed().isEmpty();
    if (variante) {
        sql = QStringLiteral("SELECT * FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
        p << chiave;
        // Type "A" rows are written with TIPOVARIANTE 'AB', and the search has to ask for the same
        // mark.
        if (tipo == QLatin1String("A"))
            sql += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
    } else {
        sql = QStringLiteral("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?");
    }
    auto rs = arc().openRecordset(sql, p);
    // Without a row trovato stays false and the texts stay empty, which the caller can tell from
    // counters that are really "0".
    if (rs.eof())
        return c;
    c.trovato = true;
    // A missing minimum stock is shown as an empty box, whereas the counters below show "0" for
    // NULL.
    c.testi[QStringLiteral("txtscorta")] = testoValoreArticolo(rs[QStringLiteral("SCORTA")].value(), TipoCampo::Numero, {});
    const std::pair<const char*, const char*> caselle[] = {
        {"TXTGIAINI", "GIAINI"}, {"txtgiaott", "GIACENZAO"}, {"TXTGIAUSA", "GIACENZAU"}, {"TXTACQ", "ACQUISTO"},
        {"TXTOMAFOR", "OMAFOR"}, {"TXTRESCLI", "RECLI"},      {"TXTVEN", "VENDUTO"},    {"TXTOMACLI", "OMAGGIO"},
        {"TXTRESFO", "RESOA"},   {"TXTSAG", "SAGGI"},         {"TXTCONCLI", "VICLI"},   {"TXTCONFOR", "VIFOR"},
        {"TXTPRE", "PRENOTATO"}};
    for (const auto& [ctl, col] : caselle)
        c.testi[QString::fromLatin1(ctl)] =
            testoValoreArticolo(rs[QString::fromLatin1(col)].value(), TipoCampo::Numero, QStringLiteral("0"));
    for (const auto& [ctl, col] : {std::pair{"txtdatultven", "DTULVEN"}, std::pair{"txtdataric", "DATARICHI"},
                                   std::pair{"txtdatultacq", "DTULACQ"}})
        c.testi[QString::fromLatin1(ctl)] =
            testoValoreArticolo(rs[QString::fromLatin1(col)].value(), TipoCampo::Data, QString());
    // A variant row's stock is moved by the postings; a store row's own figure is not.
    c.giacenza = variante ? testoValoreArticolo(rs[QStringLiteral("GIACENZA")].value(), TipoCampo::Numero, QStringLiteral("0"))
                          : testoValoreArticolo(posting::GIACENZAdeposito(arc(), codice, deposito).toVariant(),
                                                TipoCampo::Numero, QStringLiteral("0"));
    c.ultimoPrezzo =
        testoValoreArticolo(rs[QStringLiteral("ULTIMOPREZZO")].value(), TipoCampo::Numero, QStringLiteral("0"));
    // The box is filled only for a variant. For a store row the figure is returned in giacenza
    // alone, and testi has no "txtgia" entry.
    if (variante)
        c.testi[QStringLiteral("txtgia")] = c.giacenza;
    return c;
}

// Takes the number at the start of a text and ignores the rest: "12 pezzi" gives 12, "1.5.2" gives
// 1.5. The comma ends the number, so "12,5" gives 12, unlike importo, which reads it as a price. A
// text without leading digits, an empty one or a lone sign gives 0.
double numeroIniziale(const QString& testo) {
    const QString t = testo.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool punto = false;
    while (i < t.size() && (t[i].isDigit() || (t[i] == u'.' && !punto))) {
        if (t[i] == u'.')
            punto = true;
        ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

// Saves the whole card in one transaction: the article, its counters, the generic supplier and the
// order line. A missing article is first inserted with its code alone, so that the same UPDATE
// serves new and existing ones. Whether the row exists is asked of the table; a.nuovo decides
// separately about the insertion date and the last code used.
void SCRIVEarticolo(const ArticoloDaSalvare& a) {
    auto t = [&](const char* n) { return a.testi.value(QString::fromLatin1(n)); };
    auto sp = [&](const char* n) { return a.spunte.value(QString::fromLatin1(n)); };
    // The two parts are joined without a separator, and the result is the NUMPER of the counter
    // row and the CODBASE of the order line.
    const QString chiave = a.numper1 + a.numper2;
    const bool varianti = tipoConVarianti(a.tipo);

    db::Transaction tr(arc());
    const bool esiste = esisteArticolo(a.codice);
    if (!esiste)
        arc().execute(QStringLiteral("INSERT INTO vlm_art (CODICE) VALUES (?)"), {a.codice});

    // The editable columns; stock and sale counters are left to postings.
    QStringList colonne;
    QVariantList valori;
    // Adds column and value together. The placeholders are positional, so writing to one list
    // without the other would shift each value that follows into the wrong column.
    auto metti = [&](const char* col, const QVariant& v) {
        colonne << QString::fromLatin1(col) + QStringLiteral(" = ?");
        valori << v;
    };
    metti("invisibile", sp("chkinvisibile"));
    metti("escludi", sp("chkescludi"));
    metti("esclagglist", sp("chkescllistini"));
    // A text that is not a number is stored as "0", not as NULL.
    metti("numsco", numerico(t("txtscont")) ? t("txtscont") : QStringLiteral("0"));
    metti("bc", nullo(t("Txtbc")));
    const QString voceProduttore = testoRegistro(t("Produttore")), voceFornitore = testoRegistro(t("Fornitore"));
    // When codiceVoce finds no code in the text, the first five characters typed serve as the
    // code: "ABCDEFG" is stored as "ABCDE". The fixed entries of the list were emptied by
    // testoRegistro and so end as NULL.
    QString pro = codiceVoce(voceProduttore);
    if (pro.isEmpty() && !voceProduttore.isEmpty())
        pro = voceProduttore.left(5);
    QString fo = codiceVoce(voceFornitore);
    if (fo.isEmpty() && !voceFornitore.isEmpty())
        fo = voceFornitore.left(5);
    metti("codicepro", nullo(pro));
    metti("codicefo", nullo(fo));
    metti("codicecasa", nullo(t("Txtcod")));
    metti("ALTROCODICE", nullo(t("txtcodint")));
    metti("descriz", nullo(t("Txtdes")));
    metti("autore", nullo(t("txtcom")));
    metti("um", nullo(t("TXTUM")));
    // An unreadable or empty price is stored as 0. The prices and mark-ups of this list never
    // become NULL.
    metti("prezzo", importo(t("txtlist1")));
    metti("prezzo2", importo(t("txtlist2")));
    metti("prezzo3", importo(t("txtlist3")));
    metti("prezzo4", importo(t("txtlist4")));
    metti("prezzo5", importo(t("txtlist5")));
    metti("PREZZOU", importo(t("TXTPREUSA")));
    metti("prezzoa", importo(t("TXTPREACQ")));
    metti("ricar", importo(t("TXTRIC1")));
    metti("ricar2", importo(t("TXTRIC2")));
    metti("ricar3", importo(t("TXTRIC3")));
    metti("ricar4", importo(t("TXTRIC4")));
    metti("ricar5", importo(t("TXTRIC5")));
    metti("ubicazione", nullo(t("txtubi")));
    // The other lists have no fallback on the typed text: if codiceVoce returns nothing, the
    // column becomes NULL.
    metti("codicegru", nullo(codiceVoce(t("Gruppo"))));
    metti("codmat", nullo(codiceVoce(t("Materie"))));
    metti("codiva", nullo(t("Txtiva")));
    // The standard type is stored as NULL, which testoTipoArticolo turns back into "STANDARD".
    metti("tart", t("TIPOART").toUpper() == QLatin1String("STANDARD") ? QVariant() : nullo(codiceVoce(t("TIPOART"))));
    metti("PROMOZIONE", nullo(codiceVoce(t("promozioni"))));
    metti("codserie", nullo(codiceVoce(t("FISCALE"))));
    metti("codtip", nullo(codiceVoce(t("Correlazioni"))));
    metti("codage", nullo(codiceVoce(t("AGENTE"))));
    metti("volume", nullo(t("txtvolume")));
    // A year that is not a number leaves the column out of the UPDATE, so the stored year remains.
    // The weight below follows the same rule.
    if (numerico(t("txtannoed")))
        metti("annoed", static_cast<qint64>(vb::Val(t("txtannoed"))));
    metti("qtaxcolli", vb::Currency::fromDouble(numeroIniziale(t("TXTQTAXCOLLI"))).toVariant());
    metti("CATMER", nullo(codiceVoce(t("Categorie"))));
    metti("priorita", nullo(t("txtprio")));
    metti("CODPER", nullo(t("TXTCODPAR")));
    metti("UMOD", a.data);
    metti("REPARTO", nullo(t("txtreparto").toUpper()));
    metti("DESCRIZ1", nullo(t("Txtdescriz1")));
    metti("DESCRIZ2", nullo(t("Txtdescriz2")));
    metti("DESCRIZ3", nullo(t("Txtdescriz3")));
    metti("argome", nullo(t("Txtarg")));
    metti("conai", sp("txtconai"));
    if (numerico(t("TXTPESO")))
        metti("PESO", importo(t("TXTPESO")));
    // Written for a new article only, so later saves keep the first date; UMOD is set at each
    // save.
    if (a.nuovo)
        metti("DATAINS", a.data);
    // The code belongs to the WHERE, whose placeholder comes after all the columns, so it is
    // appended once the list is complete.
    valori << a.codice;
    arc().execute(QStringLiteral("UPDATE vlm_art SET ") + colonne.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE CODICE = ?"),
                  valori);

    // The counter row of the store, or of the variant or lot typed.
    const QVariant scorta = vb::Currency::fromDouble(numeroIniziale(t("txtscorta"))).toVariant();
    // The first part of the key decides. With numper1 empty no row of vlm_01e is touched, whatever
    // numper2 holds.
    const bool conChiave = varianti && !a.numper1.isEmpty();
    if (conChiave) {
        const QString tv = a.tipo == QLatin1String("A") ? QStringLiteral("AB")
                           : a.tipo == QLatin1String("L") ? QStringLiteral("LO")
                                                           : QString();
        // The same condition serves the count and the UPDATE, so the row found or just inserted is
        // the one changed. For type "A" it also asks for 'AB', the mark the INSERT writes;
        // otherwise the next save would not find its own row and would add another.
        QString cond = QStringLiteral(" WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
        QVariantList p{a.codice, a.deposito, chiave};
        if (a.tipo == QLatin1String("A"))
            cond += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
        if (arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01e") + cond, p).toInt() == 0)
            arc().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE) VALUES (?, ?, ?, ?)"),
                          {a.codice, a.deposito, chiave, nullo(tv)});
        const QDate pro = vb::parseDate(t("txtdatapro")), sca = vb::parseDate(t("txtdatasca"));
        QString set = QStringLiteral("UPDATE vlm_01e SET SCORTA = ?, DESCRIZLOTTO = ?");
        QVariantList v{scorta, nullo(t("TXTdesvar"))};
        // A date that does not parse is left out of the UPDATE, so the one already stored stays.
        if (pro.isValid()) {
            set += QStringLiteral(", DATAPROD = ?");
            v << pro;
        }
        if (sca.isValid()) {
            set += QStringLiteral(", DATASCAD = ?");
            v << sca;
        }
        // The values of the SET come before those of the condition, in the order of the
        // placeholders.
        arc().execute(set + cond, v + p);
    }
    // The store row.
    if (arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {a.codice, a.deposito})
            .toInt() == 0)
        arc().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {a.codice, a.deposito});
    // The store row is kept for variants and lots as well, so after a save each article has a row
    // in vlm_01s for this deposit.
    arc().execute(QStringLiteral("UPDATE vlm_01s SET SCORTA = ? WHERE CODICE = ? AND MAGA = ?"),
                  {scorta, a.codice, a.deposito});

    // The generic supplier.
    if (arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_fo WHERE CODICE = 'GEN'")).toInt() == 0)
        arc().execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('GEN', 'GENERICO')"));

    // The order line of the usual supplier: one per supplier (and variant).
    QString fornit = codiceVoce(t("Fornitore"));
    // Without a supplier code the line goes to "GEN", which the insert just above guarantees to be
    // in vlm_fo.
    if (fornit.isEmpty())
        fornit = QStringLiteral("GEN");
    QString cond = QStringLiteral(" WHERE CODICE = ? AND FORNIT = ?");
    QVariantList p{a.codice, fornit};
    const bool perVariante = tipoConVariantiOrdini(a.tipo);
    // With no variant typed, one existing line of this supplier, whatever its CODBASE, is enough
    // and no other is added. Lots are treated like plain articles here.
    if (perVariante && !a.numper1.isEmpty()) {
        cond += QStringLiteral(" AND CODBASE = ?");
        p << chiave;
        if (a.tipo == QLatin1String("A"))
            cond += QStringLiteral(" AND TIPOVARIANTE = 'AB'");
    }
    // An existing line is left as it is. The deposit is stored in a new line but is not part of
    // the condition: saving the same article and supplier from a second deposit adds nothing.
    if (arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord") + cond, p).toInt() == 0)
        arc().execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, MAGA, FORNIT, CODBASE, TIPOVARIANTE) VALUES (?, ?, ?, ?, ?)"),
                      {a.codice, a.deposito, fornit, perVariante ? QVariant(chiave) : QVariant(),
                       a.tipo == QLatin1String("A") ? QVariant(QStringLiteral("AB")) : QVariant()});

    // Records the last code assigned. Saving an existing article leaves it alone.
    if (a.nuovo)
        arc().execute(QStringLiteral("UPDATE vlm_ditt SET ULTartic = ?"), {a.codice});
    // Nothing above is committed before this point, so article, counters and order line appear
    // together.
    tr.commit();
}

bool esisteArticolo(const QString& codice) {
    return arc().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = ?"), {codice}).toInt() > 0;
}

// Inserts the article row alone, without counters or order line; a full save through
// SCRIVEarticolo creates those. The code must be new, since there is no check for an existing row.
void SCRIVEprovvisorio(const ArticoloProvvisorio& a) {
    db::Transaction tr(arc());
    QString sql = QStringLiteral("INSERT INTO vlm_art (CODICE, BC, UM, TART, ALTROCODICE, CODIVA, DATAINS, REPARTO, QTAXCOLLI");
    QVariantList v{a.codice, nullo(a.bc), nullo(a.um), nullo(a.tart), nullo(a.altrocodice), nullo(a.codiva), a.data,
                   nullo(a.reparto.toUpper()), 1};
    // Each column added to the text needs its value added to v in the same position.
    if (a.daChiamante) {
        sql += QStringLiteral(", CODICEFO, CODICEPRO, CODICECASA, DESCRIZ, VOLUME, AUTORE");
        v << nullo(a.codicefo) << nullo(a.codicepro) << nullo(a.codicecasa) << nullo(a.descriz) << nullo(a.volume)
          << nullo(a.autore);
        // An unreadable price leaves the column out, so it keeps the default of the table instead
        // of a 0 from importo.
        if (numerico(a.prezzo)) {
            sql += QStringLiteral(", PREZZO");
            v << importo(a.prezzo);
        }
    }
    QStringList q;
    // One placeholder per value: 9 for the base columns, 15 with the caller's fields, 16 with the
    // price as well.
    for (int i = 0; i < v.size(); ++i)
        q << QStringLiteral("?");
    arc().execute(sql + QStringLiteral(") VALUES (") + q.join(QStringLiteral(", ")) + QStringLiteral(")"), v);
    tr.commit();
}

bool RIMUOVEprovvisorio(const QString& codice) {
    // The check and the deletions share one transaction. When a movement is found the function
    // returns false before the first DELETE, so the article is untouched.
    db::Transaction tr(arc());
    // A posting made meanwhile keeps the article: its movements must find it.
    for (const char* righe : {"vlm_01c", "vlm_01cb", "vlm_prc"})
        if (arc().tableExists(QString::fromLatin1(righe)) &&
            arc().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODICE = ?").arg(QString::fromLatin1(righe)), {codice})
                    .toInt() > 0)
            return false;
    // Besides the article, this clears the rows that a save may have added for it, and its
    // alternative barcodes. A table name cannot be a bound parameter, so it is put into the text
    // from this fixed list.
    for (const char* tab : {"vlm_art", "vlm_01s", "vlm_01e", "vlm_ord", "vlm_bca"})
        arc().execute(QStringLiteral("DELETE FROM %1 WHERE CODICE = ?").arg(QString::fromLatin1(tab)), {codice});
    tr.commit();
    return true;
}

// Writes a copy of the card under a new code, taking the values from the boxes and not from the
// stored article, so edits not yet saved go into the copy.
void SCRIVEduplicato(const QString& nuovo, const QString& deposito, const QMap<QString, QString>& testi) {
    auto t = [&](const char* n) { return testi.value(QString::fromLatin1(n)); };
    db::Transaction tr(arc());
    // As in SCRIVEarticolo, the standard type becomes an empty code and is stored as NULL.
    const QString tipo = t("TIPOART").toUpper() == QLatin1String("STANDARD") ? QString() : codiceVoce(t("TIPOART"));
    // Barcode, house code and alternative code are not among the columns, so the copy does not
    // answer to the codes of the first article. Columns, placeholders and values match by position
    // and have to be changed together.
    arc().execute(
        QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEPRO, CODICEFO, DESCRIZ, DESCRIZ1, DESCRIZ2, DESCRIZ3, AUTORE, "
                       "UM, PREZZO, PREZZO2, PREZZO3, PREZZO4, PREZZO5, RICAR, RICAR2, RICAR3, RICAR4, RICAR5, ARGOME, "
                       "UBICAZIONE, CODICEGRU, CATMER, CODMAT, PRIORITA, CODIVA, REPARTO, TART, CODSERIE, CODTIP, CODAGE) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {nuovo, nullo(codiceVoce(t("Produttore"))), nullo(codiceVoce(t("Fornitore"))), nullo(t("Txtdes")),
         nullo(t("Txtdescriz1")), nullo(t("Txtdescriz2")), nullo(t("Txtdescriz3")), nullo(t("txtcom")), nullo(t("TXTUM")),
         importo(t("txtlist1")), importo(t("txtlist2")), importo(t("txtlist3")), importo(t("txtlist4")),
         importo(t("txtlist5")), importo(t("TXTRIC1")), importo(t("TXTRIC2")), importo(t("TXTRIC3")),
         importo(t("TXTRIC4")), importo(t("TXTRIC5")), nullo(t("Txtarg")), nullo(t("txtubi")),
         nullo(codiceVoce(t("Gruppo"))), nullo(codiceVoce(t("Categorie"))), nullo(codiceVoce(t("Materie"))),
         nullo(t("txtprio")), nullo(t("Txtiva")), nullo(t("txtreparto").toUpper()), nullo(tipo),
         nullo(codiceVoce(t("FISCALE"))), nullo(codiceVoce(t("Correlazioni"))), nullo(codiceVoce(t("AGENTE")))});
    // The new article starts with a store row for this deposit that carries just the minimum
    // stock, NULL when the text is not a number. No stock or sales figures are copied.
    arc().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) VALUES (?, ?, ?)"),
                  {nuovo, deposito, numerico(t("txtscorta")) ? importo(t("txtscorta")) : QVariant()});
    arc().execute(QStringLiteral("UPDATE vlm_ditt SET ULTartic = ?"), {nuovo});
    tr.commit();
}

} // namespace velmo::articles

