// What the document layouts share: company lines, name cut, logo, dates of fields.
#include "company/immagini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/iva_data.h"
#include "printing/stampa_fatture_campi.h"

#include <algorithm>

namespace velmo::printing::campi {

// A missing or null field gives an empty string, while a value that is no valid date prints as it
// is stored, so that what was typed still shows.
QString dataCampo(const db::Recordset& rs, const QString& f, const QString& formato) {
    if (!rs.hasField(f) || rs[f].isNull()) return QString();
    const QDate d = rs[f].date();
    return d.isValid() ? vb::Format(d, formato) : rs[f].str();
}

// Positions count from 1. The cut falls after the 24th letter if it is a vowel, else after the
// 25th if that is one, else after the 26th. It is meant for names over 27 characters, where these
// positions exist.
int taglioNome(const QString& nome) {
    auto vocale = [&](int p) { return QStringLiteral("AEIOU").contains(nome.mid(p - 1, 1).toUpper()); };
    return vocale(24) ? 24 : vocale(25) ? 25 : 26;
}

QStringList righeNome(const QString& nome, const QString& seconda) {
    QStringList out;
    if (nome.size() <= 27) {
        out << nome;
    } else {
        // Between words where a blank stands near the cut, so that no word is split over the two
        // lines; a name without one there is cut where the vowel rule says, marked with "_".
        const int taglio = taglioNome(nome);
        // The search runs backwards from index `taglio` itself: a blank exactly there still leaves
        // a first line of `taglio` characters. One before index 12 is refused, as it would leave
        // the first line too short.
        const int bianco = nome.lastIndexOf(QLatin1Char(' '), taglio);
        if (bianco >= 12)
            out << nome.left(bianco).trimmed() << nome.mid(bianco + 1).trimmed();
        else
            out << nome.left(taglio) + QStringLiteral("_") << nome.mid(taglio);
    }
    if (!seconda.trimmed().isEmpty()) out << seconda;
    return out;
}

// A blank counts only in the second half of the first line. With a cut of 34 it must stand at
// index 17 or later; failing that, 34 characters and "_" print, 35 in all. The second line is
// limited to `resto` characters and the remainder is dropped.
std::pair<QString, QString> dueRighe(const QString& descrizione, int taglio, int resto) {
    if (descrizione.size() <= taglio) return {descrizione, QString()};
    if (const int bianco = descrizione.lastIndexOf(QLatin1Char(' '), taglio); bianco >= taglio / 2)
        return {descrizione.left(bianco).trimmed(), descrizione.mid(bianco + 1).trimmed().left(resto)};
    return {descrizione.left(taglio) + QStringLiteral("_"), descrizione.mid(taglio, resto)};
}

QStringList righeDitta(const QStringList& e, bool registri) {
    // value() gives an empty string past the end, so a short list is accepted.
    auto v = [&](int n) { return e.value(n); };
    QStringList out;
    if (v(13).trimmed().toUpper() == QLatin1String("NO")) return out;
    out << v(1) << v(2) << v(3);
    const QString piva = v(4).trimmed(), cf = v(5).trimmed();
    // Two labelled lines appear only when both numbers are there and differ; otherwise the
    // ready-made line at index 6 stands for them.
    if (!piva.isEmpty() && !cf.isEmpty() && piva != cf)
        out << QStringLiteral("Partita Iva ") + piva << QStringLiteral("Codice Fiscale ") + cf;
    else
        out << v(6);
    if (!v(9).isEmpty()) out << v(9);
    // A text over 35 characters at index 12 is replaced by its two parts, index 11 first and then
    // 10.
    if (v(12).size() > 35)
        out << v(11) << v(10);
    else if (!v(12).isEmpty())
        out << v(12);
    if (registri)
        for (int n : {15, 16, 14, 17})
            if (!v(n).isEmpty()) out << v(n);
    return out;
}

// Checks the VAT codes before anything is drawn and stops at the first unknown one, after telling
// the user. A missing or empty row set passes. The header's code, when there is one, is checked in
// place of each article's.
bool codiciIvaNoti(db::Recordset* righe, const db::Recordset& testa) {
    if (!righe || (righe->EOF_() && righe->BOF())) return true;
    db::Database& db = *ctx().DBazienda;
    const QDate data = testa.hasField(QStringLiteral("DATA")) ? testa[QStringLiteral("DATA")].date() : QDate();
    const QString codiceTesta = txt(testa, QStringLiteral("CODIVA")).trimmed();
    auto noto = [&](const QString& c) {
        return db.scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {c}).isValid();
    };
    // Remembers the answer for each code, so that a long document with one rate asks the table
    // once.
    std::map<QString, bool> visti;
    // Counts text rows too, so the number in the message is the row's place in the recordset.
    int n = 0;
    bool ok = true;
    for (righe->MoveFirst(); ok && !righe->EOF_(); righe->MoveNext()) {
        ++n;
        const QString articolo = txt(*righe, QStringLiteral("CODICE"));
        if (articolo.isEmpty()) continue;
        QString codice = codiceTesta;
        if (codice.isEmpty()) {
            const QVariant iva = db.scalar(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {articolo});
            // An article gone from the archive prints its price as entered.
            if (!iva.isValid() || iva.toString().trimmed().isEmpty()) continue;
            codice = posting::CONTROLLAdataiva(iva.toString(), data).trimmed();
        }
        if (codice.isEmpty()) continue;
        auto it = visti.find(codice);
        if (it == visti.end()) it = visti.emplace(codice, noto(codice)).first;
        if (it->second) continue;
        MsgBox(QStringLiteral("Attenzione: la riga %1 (articolo %2) ha il codice iva %3, che non è definito in anagrafica "
                              "(tabelle varie): il documento non viene stampato. Inserire il codice iva nelle tabelle "
                              "o correggerlo nell'articolo.")
                   .arg(n)
                   .arg(articolo, codice),
               dialogs::vbExclamation);
        ok = false;
    }
    // The walk moved the caller's cursor; it goes back to the first row whatever the result.
    righe->MoveFirst();
    return ok;
}

QImage logoDitta(double larghezza, double altezza) {
    QImage logo = company::CARICASALVAIMG(QStringLiteral("C"), QStringLiteral("DITTA"), false);
    if (logo.isNull()) return logo;
    const double dpmX = logo.dotsPerMeterX() > 0 ? logo.dotsPerMeterX() : 3780.0;
    const double dpmY = logo.dotsPerMeterY() > 0 ? logo.dotsPerMeterY() : 3780.0;
    const double twipX = logo.width() / dpmX * 39.37007874 * 1440, twipY = logo.height() / dpmY * 39.37007874 * 1440;
    // Shrinks by raising the resolution, leaving the pixels alone. One factor serves both
    // directions and keeps the proportions, and the 1.0 means a small logo is not enlarged. At the
    // fallback 3780 dots per metre, 960 pixels are about 14400 twips wide; in a room of 5700 the
    // factor is about 2.53.
    const double scala = std::max({1.0, twipX / larghezza, twipY / altezza});
    logo.setDotsPerMeterX(qRound(dpmX * scala));
    logo.setDotsPerMeterY(qRound(dpmY * scala));
    return logo;
}

} // namespace velmo::printing::campi
