/*
 * Converts fields of the company record between their stored form and the text of a box, and
 * checks what the user typed. The functions keep no state of their own; salvaRegcassa alone also
 * changes the text it is given. The two readers of dates and amounts return an optional, so that
 * an empty box and an unreadable one stay apart.
 */
#include "company/azienda_valori.h"

#include "lookup/codici.h"
#include "platform/context.h"

namespace velmo::company {

namespace {

// One cash-register type in its two spellings. The position in kCasse is the stored code, so the
// rows must stay in code order.
struct Cassa {
    const char* voce;
    const char* caption;
};
// The list entries begin with a blank; the captions of a stored code do not, and differ
// for codes 0 and 1.
const Cassa kCasse[] = {
    {" 0 Non installato", "0 Non Installato"},
    {" 1 Micropos giada", "1 Indesit Giada"},
    {" 2 Underwood open", "2 Underwood open"},
    {" 3 Olivetti Nettuna (fiscale)", "3 Olivetti Nettuna (fiscale)"},
    {" 4 Olivetti Nettuna (gestionale)", "4 Olivetti Nettuna (gestionale)"},
    {" 5 3I", "5 3I"},
    {" 6 Olivetti Nettuna (fiscale) Win 7", "6 Olivetti Nettuna (fiscale) Win 7"},
    {" 7 Olivetti Nettuna (gestionale) Win 7", "7 Olivetti Nettuna (gestionale) Win 7"},
};

} // namespace

QString mostraCap(const db::FieldValue& v) {
    if (v.isNull())
        return {};
    const QString t = v.str();
    return t.trimmed() == QLatin1String("0") ? QString() : t;
}

bool capAccettabile(const QString& testo) {
    const qsizetype n = testo.trimmed().size();
    return n == 0 || n >= 5;
}

QString mostraListino(const db::FieldValue& v, int n) {
    const QString coda = QLatin1Char(' ') + QString::number(n);
    const QString t = v.isNull() ? QStringLiteral("Listino") + coda : v.str();
    // "Scuola 2" with n = 2 shows "Scuola"; with n = 3 the ending does not match and the text
    // stays whole. The blank in `coda` keeps a name such as "Fascia12" from losing its last digit.
    // Null takes the same path: "Listino 2" becomes "Listino".
    return t.endsWith(coda) ? t.left(t.size() - coda.size()).trimmed() : t;
}

QString salvaListino(const QString& testo, int n) { return testo + QLatin1Char(' ') + QString::number(n); }

QString mostraRegcassa(const db::FieldValue& v) {
    const QString t = v.isNull() ? QString() : v.str();
    if (t.isEmpty())
        return QString::fromLatin1(kCasse[0].caption);
    bool ok = false;
    const int codice = t.trimmed().toInt(&ok);
    // The size test turns away texts that toInt would accept, such as "07" or "+3"; the range test
    // keeps the index within the eight rows.
    if (ok && t.trimmed().size() == 1 && codice >= 0 && codice <= 7)
        return QString::fromLatin1(kCasse[codice].caption);
    return t;
}

QString salvaRegcassa(QString& testo) {
    // Trimming and capitals let both the list entry and the caption of code 0 match.
    if (testo.trimmed().toUpper() == QLatin1String("0 NON INSTALLATO")) {
        testo = QStringLiteral("0");
        return testo;
    }
    // A list entry begins with a blank, so its first two characters are " 3", while a caption
    // gives "3 ". mostraRegcassa trims the stored text and reads both as code 3.
    return testo.left(2);
}

QStringList vociRegcassa(bool completa) {
    QStringList v;
    for (int k = 0; k < (completa ? 8 : 3); ++k)
        v << QString::fromLatin1(kCasse[k].voce);
    return v;
}

QString mostraSoggetto(const db::FieldValue& v) {
    const QString t = v.isNull() ? QStringLiteral("2") : v.str();
    if (t == QLatin1String("1"))
        return QStringLiteral("Tipografia") + lookup::CODICExlista(t);
    if (t == QLatin1String("2"))
        return QStringLiteral("Rivenditore") + lookup::CODICExlista(t);
    return t;
}

QString mostraData(const db::FieldValue& v) {
    if (v.isNull())
        return {};
    const QDate d = v.date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::optional<QDate> leggeData(const QString& testo, const QString& maschera) {
    if (testo.trimmed().isEmpty() || (!maschera.isEmpty() && testo == maschera))
        return QDate();
    // A masked box left half-filled still holds its separators only.
    QString pulito = testo;
    pulito.remove(QLatin1Char(' '));
    if (pulito == QLatin1String("//"))
        return QDate();
    const QDate d = vb::parseDate(testo.trimmed());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<vb::Currency> leggeImporto(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return vb::Currency();
    if (!vb::IsNumeric(t))
        return std::nullopt;
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(t, &ok);
    if (!ok)
        return std::nullopt;
    return c;
}

QString mostraImporto(const db::FieldValue& v) { return vb::Format(v.cur(), QStringLiteral("#,##0.00")); }

QString mostraNumero(const db::FieldValue& v, const QString& seNull) {
    if (v.isNull())
        return seNull;
    // Four decimals are written first, then the closing zeros go: 12.5 passes through "12.5000"
    // and "12.5" to "12,5". For 100 the loop stops at the point of "100.", so the zeros of the
    // whole part survive.
    QString t = QString::number(v.toDouble(), 'f', 4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool codiceAziendaValido(const QString& codice) {
    if (codice.isEmpty())
        return false;
    // Qt also counts accented and non-Latin characters as letters; the limit of 128 leaves only
    // the ASCII ones.
    for (const QChar ch : codice)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128))
            return false;
    return true;
}

} // namespace velmo::company
