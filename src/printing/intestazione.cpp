// Company heading lines (every print receives them, every layout places them its own way).
#include "printing/intestazione.h"

#include "platform/db.h"

#include <QLocale>

namespace velmo::printing {

namespace {
// Reads the current company row into a DatiDitta and mirrors its texts in a 22-element list with
// fixed positions. CARICAintestazione copies the columns first, then composes each heading line
// from them, choosing the wording by which values are empty or equal. It fills the list last, so
// the list holds the final texts. The amount helper turns a null sum into an empty string, and the
// capital lines rely on that to tell a missing figure from a real one.
QString amount(const db::FieldValue& v) {
    if (v.isNull()) return QString();
    return QLocale(QLocale::Italian, QLocale::Italy).toCurrencyString(v.cur().toDouble());
}
} // namespace

DatiDitta CARICAintestazione(const db::Recordset& rs, QStringList& righe) {
    DatiDitta d;
    d.nome = rs[QStringLiteral("DITTA")].str();
    d.indirizzo = rs[QStringLiteral("VIA")].str();
    d.cap = rs[QStringLiteral("CAP")].str();
    d.citta = rs[QStringLiteral("CITTA")].str();
    const QString piva = rs[QStringLiteral("PIVA")].str();
    d.codiceFiscale = rs[QStringLiteral("CF")].str();
    d.telefono = rs[QStringLiteral("TELEFONO")].str();
    d.fax = rs[QStringLiteral("FAX")].str();
    d.email = rs[QStringLiteral("EMAIL")].str();
    d.web = rs[QStringLiteral("INTERNET")].str();

    // Only "N", in either case, gives "NO"; any other text, an empty one included, gives "SI".
    d.intestazione = rs[QStringLiteral("TESTSIR")].str().toUpper() == QLatin1String("N") ? QStringLiteral("NO")
                                                                                          : QStringLiteral("SI");

    const QString capitale = amount(rs[QStringLiteral("capitalesoc")]);
    const QString versato = amount(rs[QStringLiteral("capitalesocver")]);
    const QString cciaa = rs[QStringLiteral("cciaA")].str();
    const QString registro = rs[QStringLiteral("registroimpr")].str();
    d.messaggio1 = rs[QStringLiteral("MESSVE")].str();
    d.messaggio2 = rs[QStringLiteral("MESSVE1")].str();

    // The school year runs from the archive's year to the next one; without a year there is none.
    bool yearOk = false;
    // A year of "2023" gives "ANNO SCOLASTICO 2023/2024"; text that is not a whole number leaves
    // the line empty.
    const int anno = rs[QStringLiteral("ANNO")].str().trimmed().toInt(&yearOk);
    if (yearOk)
        d.rigaAnnoScolastico = QStringLiteral("ANNO SCOLASTICO %1/%2").arg(anno).arg(anno + 1);

    // The formatted texts are compared, not the raw sums, so figures that print alike count as
    // fully paid up and share one line. When both are null, neither line is written.
    if (capitale != versato) {
        d.rigaCapitale = QStringLiteral("Capitale sociale ") + capitale;
        if (!versato.isEmpty()) d.rigaVersato = QStringLiteral("Capitale versato ") + versato;
    } else if (!capitale.isEmpty()) {
        d.rigaCapitale = QStringLiteral("Capitale soc.") + capitale + QStringLiteral(" Int.Versato");
    }

    if (!cciaa.isEmpty()) d.rigaCciaa = QStringLiteral("CCIAA ") + cciaa;
    if (!registro.isEmpty()) d.rigaRegistro = QStringLiteral("Reg.imprese ") + registro;

    // One number serving as both codes is printed once. When they differ the VAT number wins, and
    // the tax code is then found only in its own field and in element 5.
    if (d.codiceFiscale.compare(piva, Qt::CaseInsensitive) == 0)
        d.rigaPivaCf = QStringLiteral("Cod.Fisc. e Partita Iva ") + d.codiceFiscale;
    else if (!piva.isEmpty())
        d.rigaPivaCf = QStringLiteral("Partita Iva IT") + piva;
    else if (!d.codiceFiscale.isEmpty())
        d.rigaPivaCf = QStringLiteral("Codice Fiscale ") + d.codiceFiscale;
    d.partitaIva = piva.isEmpty() ? QString() : QStringLiteral("IT") + piva;

    if (d.telefono == d.fax) {
        if (!d.telefono.isEmpty()) d.rigaTelefono = QStringLiteral("Telefono e fax : ") + d.telefono;
    } else if (d.fax.isEmpty()) {
        d.rigaTelefono = QStringLiteral("Telefono: ") + d.telefono;
    } else {
        d.rigaTelefono = QStringLiteral("Tel: ") + d.telefono + QStringLiteral(" -Fax: ") + d.fax;
    }

    if (!d.email.isEmpty()) {
        // QChar(64) is the at sign, so the label reads "E-M@il: ".
        d.rigaEmailWeb = QStringLiteral("E-M") + QChar(64) + QStringLiteral("il: ") + d.email;
        if (!d.web.isEmpty()) d.rigaEmailWeb += QStringLiteral(" - ") + d.web;
    } else if (!d.web.isEmpty()) {
        d.rigaEmailWeb = QStringLiteral(" - ") + d.web;
    }

    const db::FieldValue datiDitta = rs[QStringLiteral("STAMPADATIDITTA")];
    d.datiDitta = datiDitta.isNull() ? QStringLiteral("0") : datiDitta.str();

    // Must run before the list is filled, or element 3 would start with "0" in front of the city.
    if (d.cap == QLatin1String("0")) d.cap.clear();

    // Replaces whatever the caller passed in. The positions are plain numbers, so a line inserted
    // in the middle would shift the meaning of those after it.
    righe = QStringList(22, QString());
    righe[1] = d.nome;
    righe[2] = d.indirizzo;
    righe[3] = d.cap.trimmed() + QLatin1Char(' ') + d.citta;
    righe[4] = d.partitaIva;
    righe[5] = d.codiceFiscale;
    righe[6] = d.rigaPivaCf;
    righe[7] = d.telefono;
    righe[8] = d.fax;
    righe[9] = d.rigaTelefono;
    righe[10] = d.email;
    righe[11] = d.web;
    righe[12] = d.rigaEmailWeb;
    righe[13] = d.intestazione;
    righe[14] = d.rigaCciaa;
    righe[15] = d.rigaCapitale;
    righe[16] = d.rigaVersato;
    righe[17] = d.rigaRegistro;
    righe[18] = d.messaggio1;
    righe[19] = d.messaggio2;
    righe[20] = d.rigaAnnoScolastico;
    righe[21] = d.datiDitta;
    return d;
}

} // namespace velmo::printing
