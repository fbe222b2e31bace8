/*
 * Reads an article's registry row and main store stock row and turns them into the texts of the
 * row-entry fields, with an outcome telling the caller whether the article may be used. The checks
 * run in a fixed order: VAT code, packaging levy, article kind, then stock. Each refusal returns
 * at once, so the result holds just what was filled up to that point. Nothing is written to the
 * archive; apart from message boxes, the returned structure is the sole output.
 */
#include "posting/articolo_vendita.h"

#include "platform/lettura_cifre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/iva_data.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// Null becomes empty text here but "0" in the two helpers below, so a caller of those can't tell a
// missing number from a zero.
QString testoCampo(const db::FieldValue& f) { return f.isNull() ? QString() : f.str(); }
QString numeroCampo(const db::FieldValue& f) {
    return f.isNull() ? QStringLiteral("0") : testoNumero(f.cur());
}
// A price as every box shows one: with the decimals of the company's prices.
QString prezzoCampo(const db::FieldValue& f) {
    return f.isNull() ? QStringLiteral("0") : caselle::testoCifra(f.cur(), caselle::Regola::prezzo());
}

} // namespace

DatiArticolo CARICAarticolo(db::Database& db, const RichiestaArticolo& r) {
    DatiArticolo d;
    db::Recordset art = db.openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {r.codice});
    // The outcome still has its initial value NonTrovato, so an unknown code comes back with no
    // message.
    if (art.EOF_())
        return d;
    if (art[QStringLiteral("CODIVA")].isNull() || art[QStringLiteral("CODIVA")].str().isEmpty()) {
        MsgBox(QStringLiteral("Impossibile continuare: Codice iva non definito in anagrafica articoli."));
        d.esito = EsitoArticolo::RifiutatoIva;
        return d;
    }
    const QString codivaArticolo = art[QStringLiteral("CODIVA")].str();
    // The counter looks up the article's own code and dates the code it sells at; sales and
    // bookings look up the code in force at the operation's date.
    const bool banco = r.programma == QLatin1String("VENDITE_V");
    d.Txtiva = banco ? codivaArticolo : posting::CONTROLLAdataiva(codivaArticolo, r.dataTestata);
    // The counter checks the article's code as it stands in the registry, other programs the code
    // already dated. The message names the registry code in both cases, since that is the one to
    // correct.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE COD = ? AND TIP = 'CI'"), {d.Txtiva}).toInt() == 0) {
        MsgBox(QStringLiteral("Attenzione: Codice iva (") + codivaArticolo +
               QStringLiteral(") inserito in anagrafica articoli inesistente."));
        d.esito = EsitoArticolo::RifiutatoIva;
        return d;
    }
    // The header's code replaces the article's only after the article's own has passed the checks,
    // so an article with a bad code is refused even when the header would override it. The
    // replacement is dated below for the counter alone; elsewhere it is used as given.
    if (!r.codivaTestata.isEmpty())
        d.Txtiva = r.codivaTestata;
    if (banco)
        d.Txtiva = posting::CONTROLLAdataiva(d.Txtiva, r.dataTestata);

    for (const char* campo : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        if (!testoCampo(art[QLatin1String(campo)]).isEmpty())
            d.DESCRIZIONIaggiuntive = true;
    d.Txtum = testoCampo(art[QStringLiteral("UM")]);

    // Only the last character of the price list's text counts: "Listino 3" reads PREZZO3, while
    // "Listino 1" or an empty text reads plain PREZZO.
    const QChar ultimo = r.listino.isEmpty() ? QChar() : r.listino.back();
    QString campoPrezzo = QStringLiteral("PREZZO");
    if (ultimo >= QLatin1Char('2') && ultimo <= QLatin1Char('5'))
        campoPrezzo += ultimo;
    d.txtpre = prezzoCampo(art[campoPrezzo]);
    d.PROMOZIONEarticolo = testoCampo(art[QStringLiteral("PROMOZIONE")]);
    d.Txtdes = testoCampo(art[QStringLiteral("DESCRIZ")]);
    d.Txtcodcas = testoCampo(art[QStringLiteral("CODICECASA")]);
    d.Txtvol = testoCampo(art[QStringLiteral("VOLUME")]);
    d.TXTAUT = testoCampo(art[QStringLiteral("AUTORE")]);
    // Only a null supplier becomes "GEN"; an empty text stays empty.
    d.txtfor = art[QStringLiteral("CODICEFO")].isNull() ? QStringLiteral("GEN") : art[QStringLiteral("CODICEFO")].str();
    d.Txtedi = testoCampo(art[QStringLiteral("CODICEPRO")]);
    d.txtcodint = testoCampo(art[QStringLiteral("ALTROCODICE")]);
    d.TXTultPREACQ = prezzoCampo(art[QStringLiteral("PREZZOA")]);
    d.TXTPESOART = numeroCampo(art[QStringLiteral("PESO")]);
    d.TXTUBI = art.hasField(QStringLiteral("UBICAZIONE")) ? testoCampo(art[QStringLiteral("UBICAZIONE")]) : QString();
    d.txtgru = art.hasField(QStringLiteral("CODICEGRU")) ? testoCampo(art[QStringLiteral("CODICEGRU")]) : QString();
    d.txtcat = art.hasField(QStringLiteral("CATMER")) ? testoCampo(art[QStringLiteral("CATMER")]) : QString();
    d.TXTQTAXCOL = (r.qtaxcollo.isEmpty() || r.qtaxcollo == QLatin1String("0")) ? QStringLiteral("1") : r.qtaxcollo;
    const QString bc = testoCampo(art[QStringLiteral("BC")]);
    // With nothing read the result is empty either way. A barcode that was read is compared,
    // ignoring case, with the text on screen before this load, not with the article's own: "ab1"
    // read over "AB1" is cleared, over "AB2" it is kept.
    const QString mostrato = r.barcodeLetto.isEmpty() ? bc : r.barcodeMostrato;
    d.BARCODEletto = r.barcodeLetto.toUpper() == mostrato.toUpper() ? QString() : r.barcodeLetto;
    d.txtbar = bc;
    d.CONAIarticolo = art[QStringLiteral("CONAI")].toBool() ? Currency::fromInt(-1) : Currency();
    d.TIPOarticolo = testoCampo(art[QStringLiteral("TART")]).toUpper();
    d.txtgia = numeroCampo(art[QStringLiteral("GIACENZA")]);
    art.Close();

    if (d.CONAIarticolo == Currency::fromInt(-1)) {
        MsgBox(QStringLiteral("Attenzione: Articolo soggetto a CONAI, movimentazione possibile solo dalla fatturazione."));
        d.esito = EsitoArticolo::RifiutatoConai;
        return d;
    }
    // This copy keeps the kind as read, because a "D" is cleared from the result below; the later
    // tests all use the copy.
    const QString tipo = d.TIPOarticolo;
    if (tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("V") ||
        tipo == QLatin1String("L"))
        d.ARTICOLOavarianti = true;
    if (tipo == QLatin1String("D"))
        d.TIPOarticolo.clear();
    if (tipo == QLatin1String("E") || tipo == QLatin1String("A") || tipo == QLatin1String("V"))
        d.LUNGHEZZAvariante = 5;
    else if (tipo == QLatin1String("L"))
        d.LUNGHEZZAvariante = 20;
    if (r.programma == QLatin1String("VENDITE_V") && tipo == QLatin1String("F")) {
        MsgBox(QStringLiteral("Attenzione : Impossibile movimentare articoli fiscali dalla vendita al banco."));
        d.esito = EsitoArticolo::RifiutatoTipo;
        return d;
    }
    if (r.programma == QLatin1String("VENDITE_V") && tipo == QLatin1String("S")) {
        MsgBox(QStringLiteral("Attenzione : Movimentazione di articoli con scadenza dalla vendita al banco."));
        d.esito = EsitoArticolo::RifiutatoTipo;
        return d;
    }
    // The price loaded above is dropped for these three kinds. Kind "L" also counts as a variant
    // article but keeps its price and gets no label.
    if (tipo == QLatin1String("A")) {
        d.txtpre.clear();
        d.lblvariante = QStringLiteral("Taglia e Colore");
    } else if (tipo == QLatin1String("E")) {
        d.txtpre.clear();
        d.lblvariante = QStringLiteral("Numero di Uscita");
        d.mostraCliente = true;
    } else if (tipo == QLatin1String("V")) {
        d.txtpre.clear();
        d.lblvariante = QStringLiteral("Variante : 1 e 2");
    }

    // A missing stock row is no refusal: rigaDeposito stays false, the stock fields stay empty and
    // the article still loads.
    db::Recordset dep = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"),
                                         {r.codice, ctx().DEPOSITOprincipale});
    if (!dep.EOF_()) {
        d.rigaDeposito = true;
        d.txtgiacolli = numeroCampo(dep[QStringLiteral("PRENOTATO")]);
        // Unlike numeroCampo, this keeps null apart from zero by returning empty text, and it
        // shows a column holding a date as a date.
        auto facoltativo = [&](const char* campo) {
            const db::FieldValue f = dep[QLatin1String(campo)];
            if (f.isNull())
                return QString();
            const QDate data = f.value().typeId() == QMetaType::QDate ? f.date() : QDate();
            return data.isValid() ? vb::dateText(data) : numeroCampo(f);
        };
        d.txtott = facoltativo("GIACENZAO");
        d.txtDATULT = dep[QStringLiteral("DTULACQ")].isNull() ? QString() : vb::dateText(dep[QStringLiteral("DTULACQ")].date());
        d.txtscorta = facoltativo("SCORTA");
        // The stock compared is the registry's GIACENZA, not a figure of this store's row.
        // Equality warns too: with a minimum of 5, a stock of 5 warns and 6 does not. A minimum of
        // zero or none never warns.
        if (ctx().AVVISOsottoscorta && vb::IsNumeric(d.txtscorta) && !numero(d.txtscorta).isZero() &&
            !(numero(d.txtgia) > numero(d.txtscorta))) {
            MsgBox(QStringLiteral("Attenzione: Giacenza articolo sottoscorta."));
            d.sottoscorta = true;
        }
        if (tipo == QLatin1String("E")) {
            // Two issue numbers of five characters each are packed in one text: "0012300124" gives
            // "00123" and "00124". A shorter text leaves the second one partial or empty.
            const QString numper = dep.hasField(QStringLiteral("NUMPER")) ? testoCampo(dep[QStringLiteral("NUMPER")]) : QString();
            d.TXTGEN1 = numper.mid(0, 5);
            d.TXTGEN2 = numper.mid(5, 5);
        }
    }
    // The low stock warning does not stop the load, so the article arrives here with sottoscorta
    // set.
    d.esito = EsitoArticolo::Caricato;
    return d;
}

} // namespace velmo::posting
