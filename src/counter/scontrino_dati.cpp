/*
 * Writes one receipt group of a sale to a text file, hands the group to the register driver and
 * shows a stored group again. EMETTEscontrino runs the sequence: write the data file, decide on
 * printing, then work out the next group and clear any file already under its name.
 * VISUALIZZAscontrino reads the lines back by fixed character positions, so labels and widths in
 * SCRIVEfilescontrino can't change alone. Both sides, and the clearing, get the file name from
 * percorsoScontrino. The register type decides how far each step goes, and the lists of types that
 * skip a step differ between functions.
 */
#include "counter/scontrino_dati.h"

#include "counter/registratore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/iva.h"
#include "posting/tipi.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace velmo::counter {

using posting::VenditaAperta;
using posting::numero;

using vb::Currency;

namespace {

// Compares exactly, blanks included, which is why EMETTEscontrino trims the register type before
// using it. A "" in the list matches an empty or null text.
bool tra(const QString& s, std::initializer_list<const char*> valori) {
    for (const char* v : valori)
        if (s == QLatin1String(v))
            return true;
    return false;
}

QString punto(QString s) { return s.replace(QLatin1Char(','), QLatin1Char('.')); }
// Pads to `n` but doesn't cut: "22.00" with 6 becomes "22.00 ", while a longer text stays whole
// and moves the rest of its line to the right.
QString allunga(const QString& s, int n) { return s.size() >= n ? s : s.leftJustified(n, QLatin1Char(' ')); }

bool scrivi(const QString& percorso, const QByteArray& dati) {
    if (files::writeBytes(percorso, dati))
        return true;
    MsgBox(QStringLiteral("Attenzione: Impossibile scrivere il file dei dati scontrino ") + percorso +
           QStringLiteral("."));
    return false;
}

} // namespace

QString percorsoScontrino(const QString& PERCORSOazienda, const QString& utente, qint64 operazione, int gruppo) {
    return PERCORSOazienda + QStringLiteral("\\SCONTRINI\\") + utente + QString::number(operazione) +
           QLatin1Char('-') + QString::number(gruppo);
}

int CALCOLAgrupposcontrino(db::Database& db, const QString& REGCASSAtipo, qint64 operazione, const QString& TI_PO,
                           int attuale) {
    if (tra(REGCASSAtipo, {"0", "00", ""}))
        return attuale;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT GRSCONTRINO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY GRSCONTRINO"),
        {operazione, TI_PO});
    if (rs.EOF_())
        return 1;
    // Rows come in ascending order, so the last one carries the highest group: groups 1, 1, 2 give
    // 3.
    rs.MoveLast();
    return rs[QStringLiteral("GRSCONTRINO")].isNull() ? 1 : rs[QStringLiteral("GRSCONTRINO")].toInt() + 1;
}

bool APREfilescontrino(const QString& REGCASSAtipo, const QString& PERCORSOazienda, const QString& utente,
                       qint64 operazione, int gruppo) {
    if (tra(REGCASSAtipo, {"0", "00", "-9", ""}))
        return true;
    // The group starts with no data: a file left by an earlier operation of the same number goes,
    // and none is made until the group is written (an empty file would only clutter the folder).
    const QString percorso = percorsoScontrino(PERCORSOazienda, utente, operazione, gruppo);
    // Existence is tested again after the removal, so success means the name is really free.
    if (!files::fileExists(percorso) || (files::removeFile(percorso) && !files::fileExists(percorso)))
        return true;
    MsgBox(QStringLiteral("Attenzione: Impossibile scrivere il file dei dati scontrino ") + percorso +
           QStringLiteral("."));
    return false;
}

bool SCRIVEfilescontrino(db::Database& db, const QString& REGCASSAtipo, const QString& PERCORSOazienda,
                         const QString& utente, const VenditaAperta& v, CampiIncasso& campi) {
    // Having nothing to write counts as success, so EMETTEscontrino carries on with its own choice
    // for these types. "99" isn't in the list and does get a file.
    if (tra(REGCASSAtipo, {"0", "00", "-1", "-9", ""}))
        return true;
    // The LEFT JOIN keeps rows whose article is not in vlm_art. The aliases keep the article's
    // CODIVA apart from the row's own, since both are used below.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT c.*, a.REPARTO AS REPARTO_ART, a.CODIVA AS CODIVA_ART FROM vlm_01c c "
                       "LEFT JOIN vlm_art a ON a.CODICE = c.CODICE "
                       "WHERE c.OPERAZIONE = ? AND c.TIPO = ? AND c.GRSCONTRINO = ? ORDER BY c.GRSCONTRINO, c.NUMRIG"),
        {v.operazione, v.TI_PO, v.GRUPPOscontrino});
    if (rs.EOF_())
        return true;
    const QString codivaTestata =
        db.scalar(QStringLiteral("SELECT CODIVA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {v.operazione, v.TI_PO})
            .toString();
    QString testo;
    try {
        for (; !rs.EOF_(); rs.MoveNext()) {
            if (rs[QStringLiteral("CODICE")].isNull())
                continue;
            const QString codivaArticolo = rs[QStringLiteral("CODIVA_ART")].str();
            const QString aliquota = posting::VEDEALIQUOTAdacodiceiva(codivaArticolo);
            // The department comes from the article, else from its VAT code, else it is "1".
            QString reparto = rs[QStringLiteral("REPARTO_ART")].str();
            if (reparto.isEmpty())
                reparto = posting::VEDEALIQUOTAdacodiceiva(codivaArticolo, true);
            if (reparto.isEmpty())
                reparto = QStringLiteral("1");
            // The order matters: txtpagato copies txtvepa, so with both empty the first becomes
            // "0" and the second takes that "0".
            if (campi.txtvepa.isEmpty())
                campi.txtvepa = QStringLiteral("0");
            if (campi.txtpagato.isEmpty())
                campi.txtpagato = campi.txtvepa;
            Currency s[4] = {rs[QStringLiteral("SCO1")].cur(), rs[QStringLiteral("SCO2")].cur(),
                             rs[QStringLiteral("SCO3")].cur(), rs[QStringLiteral("SCO4")].cur()};
            // The price is worked out with the VAT codes of the row and of the header; the
            // article's code serves just for the printed rate and the department.
            Currency prezzo = posting::SCORPORAprezzo(rs[QStringLiteral("PREZZO")].cur(), s[0], s[1], s[2], s[3], {},
                                                      v.SCODEoperazione, rs[QStringLiteral("CODIVA")].str(), codivaTestata,
                                                      QString(), false, false);
            const QString tqua = rs[QStringLiteral("TQUA")].str();
            // A receipt's amounts are what the customer pays: with prices without VAT a copy sold
            // carries its VAT share, as the sale charges it.
            prezzo = posting::prezzoPagato(prezzo, tqua, rs[QStringLiteral("CODIVA")].str());
            // With a two-letter TQUA and a one-character department, "PRE" starts at position 26,
            // which is where VISUALIZZAscontrino begins to show the line. A two-character
            // department shifts everything after it by one.
            QString riga = tqua + QStringLiteral("|REP = ") + reparto + QStringLiteral("| IVA = ") +
                           allunga(punto(vb::Format(numero(aliquota), QStringLiteral("0.00"))).left(8), 6) +
                           QStringLiteral("| PRE = ") + allunga(punto(vb::Format(prezzo, QStringLiteral("#.00"))), 16);
            for (int i = 0; i < 4; ++i)
                riga += QStringLiteral("| SCO%1= ").arg(i + 1) + allunga(punto(vb::Format(s[i], QStringLiteral("0.00"))), 6);
            riga += QStringLiteral("| QTA = ") +
                    allunga(punto(vb::Format(rs[QStringLiteral("QUA")].cur(), QStringLiteral("0.0000"))), 13) +
                    QStringLiteral("| DES = ") + rs[QStringLiteral("DESCRIZ")].str() + QStringLiteral("| XBC = ") +
                    rs[QStringLiteral("BC")].str();
            // A used copy sold takes cash like any sale: the register gets its line too.
            const QString t = tqua.toUpper();
            // Emptying the department is how a row of another kind is dropped: the test below adds
            // a line only for a department that is not blank and not "EI". For type "99" no row
            // line is added, so the file holds the totals alone.
            if (t != QLatin1String("VE") && t != QLatin1String("OC") && t != QLatin1String("VU"))
                reparto.clear();
            if (!reparto.trimmed().isEmpty() && reparto.toUpper() != QLatin1String("EI") &&
                !tra(REGCASSAtipo, {"99", "-1"}))
                testo += riga + QStringLiteral("\r\n");
        }
    } catch (const posting::PostingRefused&) {
        // Leaves before anything is written, so a file already on disk is untouched and
        // EMETTEscontrino stays on the current group.
        return false;
    }
    // The reformatted text goes back to the caller's field. The file gets its own copy, with
    // commas turned into points by punto.
    campi.txtpagato = vb::Format(numero(campi.txtpagato), QStringLiteral("0.00"));
    // Each totals label takes six characters, the blank included: VISUALIZZAscontrino recognises
    // the line by the first four and reads the amount from position 5.
    testo += QStringLiteral("TVEN= ") + punto(campi.txtvepa) + QStringLiteral("\r\n");
    testo += QStringLiteral("STO = ") + punto(campi.txtstorno) + QStringLiteral("\r\n");
    testo += QStringLiteral("RVEN= ") + punto(campi.txtdaincass) + QStringLiteral("\r\n");
    testo += QStringLiteral("PAG = ") + punto(campi.txtpagato) + QStringLiteral("\r\n");
    testo += QStringLiteral("RES = ") + punto(campi.txtresto) + QStringLiteral("\r\n");
    return scrivi(percorsoScontrino(PERCORSOazienda, utente, v.operazione, v.GRUPPOscontrino), vb::toWin1252(testo));
}

QString VISUALIZZAscontrino(const QString& PERCORSOazienda, const QString& utente, const QString& TXTGRUSCO) {
    QString messaggio;
    QString ultima;
    // The group typed in the box is outside input: only "operation-group" in digits names a file.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,9})\\s*-\\s*(\\d{1,4})\\s*$"));
    // Blanks around the numbers are accepted, and both are converted before the path is built: "
    // 0125 - 02 " opens the file of 125-2. The digit limits keep the conversions within range.
    const QRegularExpressionMatch m = forma.match(TXTGRUSCO);
    const std::optional<QByteArray> b =
        m.hasMatch() ? files::readBytes(percorsoScontrino(PERCORSOazienda, utente, m.captured(1).toLongLong(),
                                                          m.captured(2).toInt()))
                     : std::nullopt;
    if (b) {
        // The closing CR LF leaves an empty last piece. If it stayed, `ultima` would end up empty
        // and a good file would be reported as not found.
        QStringList linee = vb::fromWin1252(*b).split(QStringLiteral("\r\n"));
        if (!linee.isEmpty() && linee.last().isEmpty())
            linee.removeLast();
        for (const QString& linea : linee) {
            ultima = linea;
            // Positions 26 to 147 run from the price into the description: in a line with the
            // usual widths the description starts at 133, so its first 15 characters are shown.
            QString mostrato = linea.mid(26, 122).trimmed();
            const QString testa = linea.left(4);
            if (testa == QLatin1String("TVEN"))
                mostrato = QStringLiteral("Vendita        ");
            else if (testa == QLatin1String("STO "))
                mostrato = QStringLiteral("Storno         ");
            else if (testa == QLatin1String("RVEN"))
                mostrato = QStringLiteral("Da pagare   ");
            else if (testa == QLatin1String("PAG "))
                mostrato = QStringLiteral("Pagato        ");
            else if (testa == QLatin1String("RES "))
                mostrato = QStringLiteral("Resto          ");
            bool ok = false;
            // "TVEN= 25.00" gives " 25.00" here, hence 25. A row line such as "VE|REP = 1| IVA =
            // ..." gives "P = 1| IVA", which is no number, so no amount is appended to it.
            const double valore = QLocale::c().toDouble(linea.mid(5, 10).trimmed(), &ok);
            if (ok)
                mostrato += vb::Format(valore, QStringLiteral("0.00"));
            messaggio += mostrato + QStringLiteral("\r\n");
            // Puts a blank line after the long row lines; a total such as "Vendita        25.00"
            // has 20 characters and gets none.
            if (mostrato.size() > 34)
                messaggio += QStringLiteral("\r\n");
        }
    }
    if (ultima.isEmpty())
        messaggio = QStringLiteral("DATI VENDITA NON TROVATI.");
    MsgBox(messaggio);
    return messaggio;
}

int EMETTEscontrino(db::Database& db, const Emissione& e, const VenditaAperta& v, CampiIncasso& campi) {
    const QString tipo = e.REGCASSAtipo.trimmed();
    // A failed write keeps the current group, so the same group can be emitted again.
    if (!SCRIVEfilescontrino(db, tipo, e.PERCORSOazienda, e.utente, v, campi))
        return v.GRUPPOscontrino;
    // Type "-1" has no file and no driver call, yet its groups still advance. The other types
    // listed, and PREVENTIVI with types other than "-1", stay on the group they have.
    if (tra(tipo, {"0", "00", "-1", "-9", ""}) || v.PRO_GRAMMAMMA == QLatin1String("PREVENTIVI"))
        return tipo == QLatin1String("-1") ? CALCOLAgrupposcontrino(db, tipo, v.operazione, v.TI_PO, v.GRUPPOscontrino)
                                           : v.GRUPPOscontrino;
    bool stampa = false;
    if (tipo == QLatin1String("99")) {
        stampa = true;
    } else {
        // The question appears only with a connected register and chkemetti off; chkemetti on
        // prints without asking, and no connection means no print. Type "99" skips all this and
        // prints.
        if (e.REGCASSAcollegato && !e.chkemetti)
            stampa = MsgBox(QStringLiteral("Si vuole emettere lo scontrino ? "),
                            dialogs::vbYesNo + dialogs::vbInformation) == dialogs::vbYes;
        if (e.chkemetti)
            stampa = true;
        if (!e.REGCASSAcollegato)
            stampa = false;
    }
    if (stampa)
        SCRIVEfileregistratore(static_cast<qint32>(v.operazione), v.GRUPPOscontrino, e.NUMEROcassa);
    ELIMINAfileregistratore();
    const int prossimo = CALCOLAgrupposcontrino(db, tipo, v.operazione, v.TI_PO, v.GRUPPOscontrino);
    // Clears the next group's name at once, so an old file under it can't be shown as this sale's
    // data.
    APREfilescontrino(tipo, e.PERCORSOazienda, e.utente, v.operazione, prossimo);
    return prossimo;
}

} // namespace velmo::counter
