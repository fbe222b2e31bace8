/*
 * Prepares the opening of a purchase load or supplier return. One function turns the kind of
 * opening into titles, table names and flags; the others check the typed entries, look for
 * document numbers already used or skipped, and find the latest operation. The checks return the
 * first refusal or nothing, and the questions return an empty text when there is nothing to ask,
 * so showing them is left to the caller. Writing to the database happens in one place, where the
 * delivery note counter is raised.
 */
#include "purchases/apertura_acquisti.h"

#include "platform/context.h"
#include "platform/lettura_cifre.h"
#include "platform/db.h"
#include "posting/testata.h"

namespace velmo::purchases {

namespace {

QString num(int n) { return QStringLiteral("(") + QString::number(n) + QLatin1Char(')'); }

db::Database& archivio() { return *ctx().DBazienda; }

// The stored date as the program's short date.
QString dataBreve(const db::FieldValue& v) {
    // A value that does not read as a date is shown as stored, so the question still has something
    // to print.
    const QDate d = v.date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.str();
}

// Meant to be appended to a WHERE clause, hence the leading AND. A null section becomes an empty
// text and is left out; " 1 " is trimmed and matches.
const QString kSezioniBolla = QStringLiteral(" AND TRIM(COALESCE(sezioNALEbolla, '')) IN ('0', '1')");

} // namespace

forms::DocumentCounter& contatoreAcquisti() {
    // Created at the first call and then shared by every caller.
    static forms::DocumentCounter c(4);
    return c;
}

// Works in two steps: the program and the document kind choose the words, then the opening chooses
// which of them and which flags are used. Members an opening does not set keep their defaults.
MembriAcquisti membriApertura(Programma p, Apertura a, bool ddt, int n, bool aggiorna) {
    MembriAcquisti m;
    // The blanks around the names are part of the value; code that compares them has to allow for
    // that.
    m.ARK_TVEN = ddt ? QStringLiteral(" VLM_01TB ") : QStringLiteral(" VLM_01T ");
    m.ARK_CVEN = ddt ? QStringLiteral(" VLM_01CB ") : QStringLiteral(" VLM_01C ");
    m.ARK_IVEN = QStringLiteral(" VLM_01I ");
    // An invoice is accounting in any case, a delivery note only when aggiorna is set.
    const bool contabilePerTipo = !ddt || aggiorna;
    // What each opening sets is the same for loads and returns; the words are each program's.
    struct {
        QString nuovo;    // the title of a new operation or a search
        QString finestra; // its caption
        QString scelta, numerato; // the title while the operation is chosen, and once it is
        QString ultima, ultimaFinestra;
        bool ultimaContabile;
    } w;
    if (p == Programma::Carico) {
        m.PRO_GRAMMAMMA = QStringLiteral("ACQUISTI");
        m.TI_PO = QStringLiteral("AM");
        w.nuovo = ddt ? QStringLiteral("Carico da DDT") : QStringLiteral("Carico da fattura");
        w.finestra = QStringLiteral("Carico magazzino ") + num(n);
        w.scelta = w.nuovo;
        w.numerato = (ddt ? QStringLiteral("Carico da ddt ") : QStringLiteral("Carico da fattura ")) + num(n);
        w.ultima = w.ultimaFinestra = w.numerato;
        // The latest load is accounting even from a delivery note with aggiorna off; the latest
        // return follows the same rule as a new one.
        w.ultimaContabile = true;
    } else {
        m.PRO_GRAMMAMMA = QStringLiteral("FO_NOTE");
        m.TI_PO = QStringLiteral("BF");
        w.nuovo = ddt ? QStringLiteral("Reso fornitore") : QStringLiteral("Nota credito forn.");
        w.finestra = QStringLiteral("Reso fornitore ") + num(n);
        w.scelta = ddt ? QStringLiteral("Reso da DDT") : QStringLiteral("Nota cred. fornitore");
        w.numerato = (ddt ? QStringLiteral("Reso da ddt ") : QStringLiteral("Nota cred. fornitore ")) + num(n);
        w.ultima = ddt ? QStringLiteral("Reso fornitore") + num(n) : QStringLiteral("Nota credito forn. ") + num(n);
        w.ultimaFinestra = ddt ? w.finestra : QStringLiteral("Nota credito forn. ") + num(n);
        w.ultimaContabile = contabilePerTipo;
    }
    switch (a) {
    case Apertura::Nuova:
    case Apertura::Ricerca:
        m.INTESTA_form = w.nuovo;
        m.caption = w.finestra;
        m.contabile = contabilePerTipo;
        // A search has the titles of a new operation but neither its resume code nor the supplier
        // document flag.
        if (a == Apertura::Nuova) {
            m.RIPRESA_OPERAZIONE = QStringLiteral("ACQMASTER-N");
            m.documentoFornitore = true;
        }
        break;
    // Caption and accounting flag are not set here; intestaDopo holds the numbered title for when
    // the operation has been chosen.
    case Apertura::Scelta:
        m.INTESTA_form = w.scelta;
        m.intestaDopo = w.numerato;
        m.RIPRESA_OPERAZIONE = QStringLiteral("ACQMASTER-R");
        m.numeroOperazione = true;
        break;
    case Apertura::Ultima:
        m.INTESTA_form = w.ultima;
        m.RIPRESA_OPERAZIONE = QStringLiteral("ACQMASTER-R");
        m.caption = w.ultimaFinestra;
        m.contabile = w.ultimaContabile;
        m.numeroOperazione = true;
        break;
    }
    return m;
}

QDate dataDigitata(const QString& testo) { return caselle::leggeData(testo, caselle::Regola::data()).data; }

// The tests stop at the first failure. Both documents can be given, and then the delivery note is
// checked before the invoice. The second text of a refusal names the entry it concerns.
std::optional<Rifiuto> controllaCarico(const VociIngresso& v) {
    if (v.ddt) {
        if (!dataDigitata(v.dataDdt).isValid())
            return Rifiuto{QStringLiteral("Attenzione: Data ddt non valida."), QStringLiteral("txtDddt")};
        if (v.numeroDdt.trimmed().isEmpty())
            return Rifiuto{QStringLiteral("Attenzione: Numero ddt non inserito."), QStringLiteral("txtNddt")};
    }
    if (v.fattura) {
        if (!dataDigitata(v.dataFattura).isValid())
            return Rifiuto{QStringLiteral("Attenzione: Data fattura non valida."), QStringLiteral("txtDfat")};
        if (v.numeroFattura.trimmed().isEmpty())
            return Rifiuto{QStringLiteral("Attenzione: Numero fattura non inserito."), QStringLiteral("txtNfat")};
    }
    if (!v.ddt && !v.fattura)
        return Rifiuto{QStringLiteral("Attenzione: Non è stato selezionato il tipo di inserimento o ricerca."),
                       QStringLiteral("OPTfat")};
    if (v.fornitore.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione: Non è stato selezionato il fornitore."), QStringLiteral("FORNitori")};
    return std::nullopt;
}

std::optional<Rifiuto> controllaReso(const VociIngresso& v) {
    // Unlike a load, a return passes this check with no delivery note number.
    if (v.ddt && !dataDigitata(v.dataDdt).isValid())
        return Rifiuto{QStringLiteral("Attenzione: Data ddt non valida."), QStringLiteral("txtDddt")};
    if (v.fattura) {
        if (!dataDigitata(v.dataFattura).isValid())
            return Rifiuto{QStringLiteral("Attenzione: Data nota credito non valida."), QStringLiteral("txtDfat")};
        if (v.numeroFattura.trimmed().isEmpty())
            return Rifiuto{QStringLiteral("Attenzione: Numero nota credito non inserito."), QStringLiteral("txtNfat")};
    }
    if (!v.ddt && !v.fattura)
        return Rifiuto{QStringLiteral("Attenzione: Non è stato selezionato il tipo di inserimento."), QStringLiteral("OPTddt")};
    if (v.fornitore.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione: Non è stato selezionato il fornitore."), QStringLiteral("FORNitori")};
    return std::nullopt;
}

// No value means that the supplier is unknown; an empty text means that it exists with an empty
// name.
std::optional<QString> ragioneSociale(const QString& codice) {
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = ?"), {codice});
    if (rs.eof())
        return std::nullopt;
    return rs[QStringLiteral("RAGSOC")].str();
}

// The supplier's code is matched without regard to case. If several headers match, the question
// quotes the date of the first by operazione.
QString domandaDuplicatoCarico(bool ddt, const QString& numero, const QString& fornitore) {
    // Every header of this supplier counts, not only the first one found with the number.
    const QString sql = ddt ? QStringLiteral("SELECT dataBOLLA AS d, clifor FROM vlm_01tb WHERE TIPO = 'AM' AND bolla = ? "
                                             "AND UPPER(clifor) = UPPER(?) ORDER BY operazione")
                            : QStringLiteral("SELECT dataFAT AS d, clifor FROM vlm_01t WHERE TIPO = 'AM' AND FAT = ? "
                                             "AND UPPER(clifor) = UPPER(?) ORDER BY operazione");
    db::Recordset rs = archivio().openRecordset(sql, {numero, fornitore});
    if (rs.eof())
        return {};
    const QString data = dataBreve(rs[QStringLiteral("d")]);
    const QString clifor = rs[QStringLiteral("clifor")].str();
    if (ddt)
        return QStringLiteral("ATTENZIONE:  Il ddt ") + numero + QStringLiteral(" è già stato registrato in data ") + data +
               QStringLiteral(" al fornitore ") + clifor + QStringLiteral(", VUOI FORZARE ?? ");
    return QStringLiteral("ATTENZIONE:  la fattura ") + numero + QStringLiteral(" è già stata registrata in data ") + data +
           QStringLiteral(" al fornitore ") + clifor + QStringLiteral(", VUOI FORZARE ?? ");
}

// Looks at 'BF' headers whose tclifor is 'F'; the same number from another supplier raises no
// question.
QString domandaNotaCreditoReso(const QString& numero, const QString& fornitore) {
    db::Recordset rs = archivio().openRecordset(
        QStringLiteral("SELECT datafat, clifor FROM vlm_01t WHERE FAT = ? AND TIPO = 'BF' AND clifor = ? AND tclifor = 'F' "
                       "ORDER BY operazione"),
        {numero, fornitore});
    if (rs.eof())
        return {};
    return QStringLiteral("ATTENZIONE:  La nota credito ") + numero + QStringLiteral(" è già stata registrata in data ") +
           dataBreve(rs[QStringLiteral("datafat")]) + QStringLiteral(" al fornitore ") + rs[QStringLiteral("clifor")].str() +
           QStringLiteral(", VUOI FORZARE ?? ");
}

// The number is searched without regard to the supplier, so a return to anyone counts. If the
// first match has a blank clifor, nothing is asked.
QString domandaDdtReso(const QString& numero) {
    db::Recordset rs = archivio().openRecordset(
        QStringLiteral("SELECT dataBOLLA, clifor FROM vlm_01tb WHERE bolla = ? AND TIPO = 'BF'") + kSezioniBolla +
            QStringLiteral(" ORDER BY operazione"),
        {numero});
    if (rs.eof() || rs[QStringLiteral("clifor")].str().trimmed().isEmpty())
        return {};
    return QStringLiteral("ATTENZIONE:  Il ddt ") + numero + QStringLiteral(" è già stata emesso in data ") +
           dataBreve(rs[QStringLiteral("dataBOLLA")]) + QStringLiteral(" al cliente ") + rs[QStringLiteral("clifor")].str() +
           QStringLiteral(".  VUOI FORZARE ?? ");
}

// 15 looks for 14 among both 'BF' and 'VF' headers and asks if none is found. "1" has no
// predecessor to look for and "12/A" is not a number: neither asks anything.
QString domandaDdtPrecedente(const QString& numero) {
    bool ok = false;
    const double valore = numero.trimmed().toDouble(&ok);
    if (!ok || valore < 2)
        return {};
    const QString precedente = QString::number(static_cast<qint64>(valore) - 1);
    const QVariant c = archivio().scalar(
        QStringLiteral("SELECT COUNT(*) FROM vlm_01tb WHERE bolla = ? AND (TIPO = 'BF' OR TIPO = 'VF')") + kSezioniBolla,
        {precedente});
    if (c.toInt() > 0)
        return {};
    return QStringLiteral("Attenzione: Il ddt numero ") + precedente + QStringLiteral(" non è stato emesso. VUOI FORZARE ?? ");
}

// Raises the counter and does not lower it: with 20 stored, 18 changes nothing and 25 becomes the
// new value. A null counter counts as 0, and a text that is not a whole number is ignored.
void aggiornaNumeroBolla(const QString& numero) {
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    archivio().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = ? WHERE COALESCE(numbolla1, 0) < ?"), {n, n});
}

// Loads and returns from delivery notes share the menu code "DF" and the table vlm_01tb, so the
// type, "AM" or "BF", is what separates them.
QString ultimaOperazione(Programma p, bool ddt) {
    QString programma = QStringLiteral("ACQUISTI");
    const QString tipo = p == Programma::Carico ? QStringLiteral("AM") : QStringLiteral("BF");
    const QString menu = ddt ? QStringLiteral("DF") : (p == Programma::Carico ? QStringLiteral("CM") : QStringLiteral("FN"));
    return posting::RICERCAtestata(QStringLiteral("UL"), tipo, QStringLiteral("0"), programma,
                                   ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t"), menu);
}

} // namespace velmo::purchases
