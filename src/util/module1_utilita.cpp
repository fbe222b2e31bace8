// Combo codes, the numeric-key filter, print columns, date periods, centring and Code 39.
#include "util/edition.h"
#include "util/module1.h"

#include "platform/context.h"
#include "platform/dialogs.h"

#include <QDate>
#include <algorithm>
#include <QKeyEvent>
#include <QKeySequence>

namespace velmo::util {

QString ESTRAEcodicelista(QString& voce, bool descrizione) {
    // This changes the caller's variable even when a code is found. The marker has no letters, so
    // upper-casing does not affect the search for it.
    voce = voce.toUpper();
    if (voce.isEmpty())
        return {};
    static const QString marca = QStringLiteral(" --(");
    const int p = int(voce.indexOf(marca));
    if (p < 0) {
        voce.clear();
        return {};
    }
    if (descrizione)
        return voce.left(p);
    // Takes up to 14 characters of code plus the closing bracket, which chop then drops. "ROSSI
    // --(C12)" has the marker at 5, so "C12)" is taken from 9 and "C12" remains. Trimming first
    // matters: with a blank at the end, chop would remove that and leave the bracket.
    QString codice = voce.mid(p + marca.size(), 15).trimmed();
    codice.chop(1);
    return codice.trimmed();
}

QString codiceVoce(const QString& voce) {
    // ESTRAEcodicelista upper-cases or empties what it is given, so it works on a copy.
    QString copia = voce;
    return ESTRAEcodicelista(copia, false);
}

bool CONTROLLAtastonumerico(int k) {
    const bool cifra = (k >= 48 && k <= 57) || (k >= 96 && k <= 105);
    // Comma, period and keypad decimal key, then the minus of the main keys and of the keypad. The
    // plus keys, 187 and 107, are not in any of these groups and bring up the message.
    const bool decimaleSegno = k == 188 || k == 190 || k == 110 || k == 189 || k == 109;
    const bool modifica = k == 8 || k == 46 || k == 45;
    // Moving through the box or to the next field, and holding a modifier, is not typing:
    // such keys pass without a message, so the value typed so far stays.
    const bool spostamento = k == 9 || k == 13 || k == 27 || (k >= 33 && k <= 40);
    const bool modificatore = k == 16 || k == 17 || k == 18 || k == 20 || k == 91 || k == 92 || k == 93 ||
                              k == 144 || k == 145;
    const bool funzione = k >= 112 && k <= 123;
    const bool copiaIncolla = k == 67 || k == 86 || k == 74;
    // 0 is what codiceTasto gives for select all, cut, undo, redo and special keys it does not
    // list, so those pass; its 255 for other characters is refused.
    if (cifra || decimaleSegno || modifica || spostamento || modificatore || funzione || copiaIncolla || k == 0)
        return false;
    MsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbCritical | dialogs::vbOKOnly, QStringLiteral("Avviso"));
    return true;
}

// The editing commands are tested first because their events carry a letter key: Ctrl+A would
// otherwise come out as 65, which CONTROLLAtastonumerico refuses.
int codiceTasto(const QKeyEvent* e) {
    // Select all, cut, undo and redo edit the box's own text and type nothing into it: number
    // boxes take them as they take copy and paste.
    for (auto comando : {QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(comando))
            return 0;
    const int k = e->key();
    const bool tastierino = e->modifiers() & Qt::KeypadModifier;
    // The keypad flag separates keys that Qt reports with the same code: a 7 gives 55 from the
    // main row and 103 from the keypad.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return tastierino ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; both directions share the code 9, so both pass as
    // navigation.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    // 32 lies just below the navigation range 33..40, so a blank is refused in number boxes.
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return tastierino ? 107 : 187;
    case Qt::Key_Minus: return tastierino ? 109 : 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return tastierino ? 110 : 190;
    case Qt::Key_Slash: return tastierino ? 111 : 191;
    // Qt numbers Latin-1 characters below 0x100 and special keys from 0x01000000: a semicolon
    // gives 255, an unlisted special key 0.
    default: return k > 0 && k < 0x100 ? 255 : 0;
    }
}

QString FORMATTAcolonna(const QString& testo, int larghezza, bool allineaDestra) {
    if (larghezza <= 0)
        return {};
    const QString t = testo.trimmed();
    if (t.size() >= larghezza)
        return currentEdition().isFull() ? t.left(larghezza) : t;
    // One allocation: a list print pads every number of every row.
    QString r(larghezza, QLatin1Char(' '));
    // The returns above guarantee that the text is shorter than the column, so the copy stays
    // inside it. "42" in a column of 6 starts at 4 when right-aligned and at 0 otherwise.
    std::copy(t.cbegin(), t.cend(), r.begin() + (allineaDestra ? larghezza - t.size() : 0));
    return r;
}

// Each printed line is a separate call that works out the same cut again, so both calls must get
// the same text and width or characters are lost or repeated.
QString DIVIDEdescrizione(const QString& testo, int larghezza, const QString&, const QString& riga) {
    const QString t = testo.trimmed();
    const bool seconda = riga.trimmed() == QLatin1String("2");
    if (!ctx().STAMPApiurighe)
        return seconda ? QString() : t.left(qMax(larghezza, 0));
    if (t.size() <= larghezza)
        return seconda ? QString() : t;
    // Between words where line 1 holds a blank in its second half: no word is split over the
    // two lines. Else line 1 leaves room for the mark that the description goes on.
    const int taglio = larghezza > 3 ? larghezza - 3 : qMax(larghezza, 0);
    if (const int bianco = t.lastIndexOf(QLatin1Char(' '), taglio); bianco > 0 && bianco >= taglio / 2)
        return seconda ? t.mid(bianco + 1).trimmed() : t.left(bianco).trimmed();
    if (seconda)
        return t.mid(taglio);
    return t.left(taglio) + (larghezza > 3 ? QStringLiteral("_") : QString());
}

namespace {

QDate dataDi(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    // The time of day is dropped, so two moments of the same day count as the same date.
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return vb::parseDate(v.toString().trimmed());
}

// Compares the untrimmed text, blanks included. An empty string is not the mask: an empty start
// goes on to the date parse, while the end accepts both forms.
bool vuota(const QString& s) { return s == MASCHERAdatavuota; }

} // namespace

bool CONTROLLAperiododate(const QVariant& inizio, const QString& fine) {
    const bool inizioData = inizio.metaType().id() == QMetaType::QDate || inizio.metaType().id() == QMetaType::QDateTime;
    const QString testoInizio = inizioData ? QString() : inizio.toString();
    const bool inizioVuoto = !inizioData && vuota(testoInizio);
    const QDate dInizio = inizioVuoto ? QDate() : dataDi(inizio);
    if (!inizioVuoto && !dInizio.isValid())
        return false;
    // The start has already been checked, so a bad start is refused even when the period has no
    // end.
    if (fine.isEmpty() || vuota(fine))
        return true;
    const QDate dFine = vb::parseDate(fine.trimmed());
    if (!dFine.isValid())
        return false;
    if (inizioVuoto)
        return true; // open at the start
    return dInizio <= dFine;
}

// A text 40 wide in a space of 100 starts at 30; a text wider than the space gives a negative
// offset.
float CALCOLAcentratura(vb::Currency larghezza, const QString&, double larghezzaTesto) {
    return static_cast<float>((larghezza.toDouble() - larghezzaTesto) / 2.0);
}

QStringList& BARREcodice39() {
    static QStringList tabella;
    return tabella;
}

void CARICAcodice39() {
    // Order: 0..9, A..Z, "-", ".", blank, "$", "/", "+", "%", "*" (start and stop).
    static const char* const kPattern[44] = {
        "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
        "100100100", "001100100", // 0..9
        "100001001", "001001001", "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
        "001001100", "000011100", // A..J
        "100000011", "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
        "001000110", "000010110", // K..T
        "110000001", "011000001", "111000000", "010010001", "110010000", "011010000", // U..Z
        "010000101", "110000100", "011000100", "010101000", "010100010", "010001010", "000101010", "010010100"};
    QStringList& t = BARREcodice39();
    // The table is shared and filled by appending, so without this a second call would leave 88
    // patterns and not 44.
    t.clear();
    for (const char* p : kPattern)
        t.append(QString::fromLatin1(p));
}

} // namespace velmo::util
