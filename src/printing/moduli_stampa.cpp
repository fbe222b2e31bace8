// Layout catalogue and the company defaults shown preselected.
#include "printing/moduli_stampa.h"

#include "platform/context.h"
#include "platform/db.h"

#include <QComboBox>
#include <QWidget>

namespace velmo::printing {

// Builds the layout entries offered in combos and turns stored company values into the same form
// of text. vociModuli chooses combos and entries from a caller and a document kind, and
// CARICAmoduli finds those combos in a window by object name and appends the entries.
// CARICA_etichette adds label types read from the company database, while vocePreselezionata maps
// one stored value to one entry. codiceModulo is the reverse of voceModulo, so the marker between
// caption and code must stay identical in both.
QString voceModulo(const QString& caption, const QString& code) {
    return caption + QStringLiteral(" --(") + code + QLatin1Char(')');
}

// Takes the first marker in the text, so a caption must not contain " --(" itself. For example
// "Orizzontale con ISBN  --(OI)" gives "OI". Without a closing bracket the rest of the text is
// taken, still cut to 14 characters.
QString codiceModulo(const QString& entry) {
    const QString text = entry.toUpper();
    const int at = text.indexOf(QLatin1String(" --("));
    if (at < 0) return QString();
    QString rest = text.mid(at + 4);
    const int close = rest.indexOf(QLatin1Char(')'));
    if (close >= 0) rest = rest.left(close);
    // The cut comes before the trim, so leading blanks count towards the 14 characters.
    return rest.left(14).trimmed();
}

namespace {
using Pair = QPair<const char*, const char*>; // code, caption

// Captions are decoded as UTF-8 because one of them contains "½", which a Latin-1 conversion would
// garble.
QStringList entries(std::initializer_list<Pair> list) {
    QStringList out;
    for (const auto& [code, caption] : list) out << voceModulo(QString::fromUtf8(caption), QString::fromUtf8(code));
    return out;
}

const QStringList& fatturaSelsta() {
    // Built on the first call and then kept, so later calls return a reference to the same list.
    static const QStringList l = entries({{"SN", "STANDARD NORVANE"},
                                          {"SD", "STANDARD SOLO DATI"},
                                          {"CC", "STANDARD CON COLLI"},
                                          {"FA", "FATTURA ACCOMPAGNATORIA"},
                                          {"FAC", "FATT. ACCOMPAGNATORIA CON COLLI"},
                                          {"FD", "MODULO FD"}});
    return l;
}
const QStringList& ricevutaSelsta() {
    static const QStringList l = entries(
        {{"SN", "STANDARD NORVANE"}, {"MP", "STANDARD ½ PAGINA"}, {"SR", "SENZA RIEPILOGO CONTABILE"}});
    return l;
}
const QStringList& prenotazioniSelsta() {
    static const QStringList l = entries({{"SN", "STANDARD NORVANE"},
                                          {"SPT", "ORDINATI PER TIPO OPERAZIONE "},
                                          {"SNA", "STANDARD NORVANE CON ADOZIONI"},
                                          {"NS", "SENZA SCONTI E USATO"},
                                          {"SAS", "SENZA L'AUTORE CON SCONTI"},
                                          {"SAA", "SENZA L'AUTORE CON SCONTI E ADOZIONI"},
                                          {"OR", "ORIZZONTALE"},
                                          {"ORL", "ORIZZONTALE CON LISTA "}});
    return l;
}
} // namespace

// Gives an empty vector for an unknown kind, and also for a known kind asked for by a caller it
// does not serve. CARICAmoduli then adds nothing from it.
std::vector<ComboModuli> vociModuli(const QString& callerIn, const QString& kindIn) {
    const QString caller = callerIn.toUpper();
    const QString kind = kindIn.toUpper();
    const bool selsta = caller == QLatin1String("SELSTA");
    if (kind == QLatin1String("VEN-FAT")) {
        if (!selsta) return {};
        // One kind fills two combos here: invoice layouts go to the first and receipt layouts to
        // the second.
        return {{QStringLiteral("cmbmodulo"), fatturaSelsta(), {}}, {QStringLiteral("cmbmodulo2"), ricevutaSelsta(), {}}};
    }
    if (kind == QLatin1String("VEN-PRE")) {
        if (!selsta) return {};
        return {{QStringLiteral("cmbmodulo2"), prenotazioniSelsta(), {}}};
    }
    // Unlike the sales kinds above, this one and the next do not look at the caller.
    if (kind == QLatin1String("STA-ORD"))
        return {{QStringLiteral("cmbmodulo2"), entries({{"SN", "STANDARD NORVANE"}, {"CA", "CON AUTORE "}}), {}}};
    if (kind == QLatin1String("ACQ-CAR"))
        return {{QStringLiteral("cmbmodulo2"), entries({{"SN", "STANDARD NORVANE"}}), {}}};
    // These lists are separate from the SELSTA ones and do not offer the same codes: receipts here
    // have SRC and CAU but neither MP nor SR. A layout added to one list does not appear in the
    // other.
    if (kind == QLatin1String("PARAMETRI")) {
        if (caller != QLatin1String("PARAMETRI")) return {};
        return {
            {QStringLiteral("moduloddt"),
             entries({{"SN", "STANDARD NORVANE"}, {"CC", "STANDARD NORVANE CON COLLI"}, {"LC", "MODULO SCLC"}}),
             {}},
            {QStringLiteral("MODULOFATTURA"),
             entries({{"SN", "STANDARD NORVANE"},
                      {"SD", "STANDARD SOLO DATI"},
                      {"CC", "STANDARD CON COLLI"},
                      {"FA", "FATTURA ACCOMPAGNATORIA"},
                      {"FAC", "FATT. ACCOMPAGNATORIA CON COLLI"},
                      {"FD", "MODULO FD"},
                      {"ED", "MODULO ED"}}),
             {}},
            {QStringLiteral("MODULOprenotazione"),
             entries({{"SN", "STANDARD NORVANE "},
                      {"SPT", "ORDINATI PER TIPO OPERAZIONE "},
                      {"SNA", "STANDARD NORVANE CON ADOZIONI "},
                      {"NS", "SENZA SCONTI E USATO "},
                      {"SAS", "SENZA L'AUTORE CON SCONTI "},
                      {"SAA", "SENZA L'AUTORE CON SCONTI E ADOZIONI "},
                      {"OR", "ORIZZONTALE "},
                      {"ORL", "ORIZZONTALE CON LISTA "},
                      {"CE", "CON EDITORE "},
                      {"CEL", "CON EDITORE E ADOZIONI"}}),
             {}},
            {QStringLiteral("moduloricevuta"),
             entries({{"SN", "STANDARD NORVANE "},
                      {"SRC", "SENZA RIEPILOGO CONTABILE "},
                      {"CAU", "CON COMMENTO/AUTORE - NO SCONTI"}}),
             {}},
            {QStringLiteral("MODULOordini"), entries({{"SN", "STANDARD NORVANE "}, {"CA", "CON AUTORE "}}), {}},
            {QStringLiteral("MODULOelenchi"),
             entries({{"O", "Orizzontale "},
                      {"OI", "Orizzontale con ISBN "},
                      {"OP", "Orizzontale con prezzo "},
                      {"OPI", "Orizzontale con prezzo e ISBN "},
                      {"OPA", "Orizzontale con prezzo,cod.interno e ISBN "},
                      {"V", "Verticale"},
                      {"VI", "Verticale con ISBN "},
                      {"VP", "Verticale con prezzo "},
                      {"VPI", "Verticale con prezzo e ISBN"}}),
             {}},
            {QStringLiteral("MODULOfiscale"), entries({{"SN", "STANDARD NORVANE"}, {"MQ", "Modello Quarnel"}}),
             voceModulo(QStringLiteral("STANDARD NORVANE"), QStringLiteral("SN"))},
            {QStringLiteral("Modulopreveven"),
             entries({{"SN", "STANDARD NORVANE"}, {"PI", "Con prezzi imponibili"}}), {}},
        };
    }
    return {};
}

// Entries are appended, so a second call on the same window would list them twice.
void CARICAmoduli(const QString& caller, const QString& kind, QWidget& window) {
    // Needs both arguments to match, and passes the form name that CARICA_etichette tests for.
    if (caller.toUpper() == QLatin1String("PARAMETRI") && kind.toUpper() == QLatin1String("PARAMETRI"))
        CARICA_etichette(QStringLiteral("FRMPARAMETRI"), window);
    for (const auto& c : vociModuli(caller, kind)) {
        auto* combo = window.findChild<QComboBox*>(c.combo);
        // A window may hold only some of the listed combos; the others are skipped.
        if (!combo) continue;
        if (!c.testo.isEmpty()) combo->setEditText(c.testo);
        combo->addItems(c.voci);
        // Adding items to an empty combo makes the first one current and replaces the edit text,
        // so the text is set again afterwards. setEditText has an effect only on an editable
        // combo.
        if (!c.testo.isEmpty()) combo->setEditText(c.testo);
    }
}

// Blanks and case are ignored: "st_dati " becomes "ST_DATI" and gives "STANDARD SOLO DATI --(SD)".
// An empty value selects the standard layout, whereas an unknown one returns an empty string.
QString vocePreselezionata(Preselezione kind, const QString& storedIn) {
    const QString v = storedIn.trimmed().toUpper();
    auto is = [&](std::initializer_list<const char*> values) {
        for (const char* s : values)
            if (v == QLatin1String(s)) return true;
        return false;
    };
    auto e = [](const char* caption, const char* code) {
        return voceModulo(QString::fromUtf8(caption), QString::fromUtf8(code));
    };
    // Older archives hold words ("STANDARD", "ST_DATI" ...), the parameters window stores codes:
    // both are recognised.
    switch (kind) {
    // The captions repeat those in the catalogue lists, so a caption changed in one place must be
    // changed in the other. ED is accepted here although only the parameters list offers it.
    case Preselezione::Fattura:
        if (is({"STANDARD", "", "SN"})) return e("STANDARD NORVANE", "SN");
        if (is({"ST_DATI", "SD"})) return e("STANDARD SOLO DATI", "SD");
        if (is({"ST_COLLI", "CC"})) return e("STANDARD CON COLLI", "CC");
        if (is({"FATACC", "FA"})) return e("FATTURA ACCOMPAGNATORIA", "FA");
        if (is({"FAC"})) return e("FATT. ACCOMPAGNATORIA CON COLLI", "FAC");
        if (is({"FATFD", "FD"})) return e("MODULO FD", "FD");
        if (is({"ED"})) return e("MODULO ED", "ED");
        return {};
    case Preselezione::Ricevuta:
    // Both receipt kinds share one table of values.
    case Preselezione::RicevutaCarico:
        if (is({"STANDARD", "", "SN"})) return e("STANDARD NORVANE", "SN");
        if (is({"MEZZA", "MP"})) return e("STANDARD ½ PAGINA", "MP");
        if (is({"SENZA", "SR"})) return e("SENZA RIEPILOGO CONTABILE", "SR");
        // Differs from the SR entry by its code and by the trailing blank of the caption, which
        // the parameters list also has. Trimming it would make the two texts differ.
        if (is({"SRC"})) return e("SENZA RIEPILOGO CONTABILE ", "SRC");
        if (is({"CAU"})) return e("CON COMMENTO/AUTORE - NO SCONTI", "CAU");
        return {};
    case Preselezione::RicevutaPrenotazioni:
        if (is({"SN", "STANDARD", ""})) return e("STANDARD NORVANE", "SN");
        if (is({"SPT"})) return e("ORDINATI PER TIPO OPERAZIONE ", "SPT");
        if (is({"SNA"})) return e("STANDARD NORVANE CON ADOZIONI", "SNA");
        if (is({"NS"})) return e("SENZA SCONTI E USATO", "NS");
        if (is({"SAS"})) return e("SENZA L'AUTORE CON SCONTI", "SAS");
        if (is({"SAA"})) return e("SENZA L'AUTORE CON SCONTI E ADOZIONI", "SAA");
        if (is({"OR"})) return e("ORIZZONTALE", "OR");
        if (is({"ORL"})) return e("ORIZZONTALE CON LISTA ", "ORL");
        // CE and CEL are offered by the parameters list but not by the SELSTA bookings list.
        if (is({"CE"})) return e("CON EDITORE ", "CE");
        if (is({"CEL"})) return e("CON EDITORE E ADOZIONI", "CEL");
        return {};
    case Preselezione::Ordini:
        // "1" is a further stored form of the standard order layout.
        if (is({"SN", "1", ""})) return e("STANDARD NORVANE", "SN");
        if (is({"CA"})) return e("CON AUTORE ", "CA");
        return {};
    }
    // Each enumerator returns inside the switch, so this serves only a value outside the
    // enumeration.
    return {};
}

void CARICA_etichette(const QString& formName, QWidget& window) {
    if (formName.toUpper() != QLatin1String("FRMPARAMETRI")) return;
    auto* combo = window.findChild<QComboBox*>(QStringLiteral("ETIChetta"));
    // Without the combo or an open company database nothing is added, and the window keeps its
    // contents.
    if (!combo || !ctx().DBazienda) return;
    // The kind is bound as a parameter, and the entries appear in order of description rather than
    // code.
    db::Recordset rs = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? ORDER BY DES"), {QStringLiteral("FE")});
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QStringLiteral("COD")].str();
        // A row without a code would show as "caption --()", from which codiceModulo reads back an
        // empty string.
        if (cod.isEmpty()) continue;
        combo->addItem(voceModulo(rs[QStringLiteral("DES")].str(), cod));
    }
}

} // namespace velmo::printing
