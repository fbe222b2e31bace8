/*
 * Turns an article number into bars on a drawing surface and copies that surface onto a page.
 * moduliEAN13 checks the number and returns its modules, EAN13luglio08 paints them with the digits
 * below, and frmEAN13 clears and sizes its surface before calling it. A refused number therefore
 * leaves the surface blank, and copiaLavagna then has nothing to copy.
 */
#include "orders/ean13.h"

#include "platform/dialogs.h"

#include <cmath>

namespace velmo::orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The GS1 tables: the parity of digits 2 to 7 by the first digit, and the three number sets.
const char* const kParita[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
const char* const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kSetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                               "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const kSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                               "1001110", "1010000", "1000100", "1001000", "1110100"};

// An inch is 1440 twips or 25.4 mm, about 56.7 twips to the millimetre: 2.31 mm becomes 131.
constexpr double kTwipsMm = 1440.0 / 25.4;
int tw(double mm) { return int(std::lround(mm * kTwipsMm)); }

} // namespace

std::optional<QString> moduliEAN13(const QString& n, QString* messaggio) {
    auto fallisce = [&](const QString& m) -> std::optional<QString> {
        if (messaggio)
            *messaggio = m;
        return std::nullopt;
    };
    if (n.size() < 13 && n.size() != 8)
        return fallisce(s("Inserire 13 numeri"));
    int somma = 0;
    for (int pos : {12, 10, 8, 6, 4, 2, 11, 9, 7, 5, 3, 1}) {
        const QChar c = pos <= n.size() ? n.at(pos - 1) : QChar();
        // A missing position yields a null character, which is no digit. isDigit also accepts the
        // digits of other scripts, so the upper bound is needed before '0' is subtracted.
        if (!c.isDigit() || c.unicode() > '9')
            return fallisce(QString());
        // Even positions weigh 3 and odd ones 1. For 123456789012 that is 26 + 66 = 92, and 10 - 2
        // gives the check digit 8. A sum ending in 0 gives 10, which is turned into 0 below.
        somma += (c.unicode() - '0') * (pos % 2 == 0 ? 3 : 1);
    }
    int controllo = 10 - somma % 10;
    if (controllo == 10)
        controllo = 0;
    if (n.back() != QChar(u'0' + controllo))
        return fallisce(s("Barcode ") + n + s(" errato."));
    auto cifra = [&](int pos) { return n.at(pos - 1).unicode() - '0'; };
    QString m = s("101");
    // The first digit has no bars of its own: it is told by which set encodes each of the next
    // six. A leading 1 gives AABABB, so digits 2, 3 and 5 use set A and 4, 6 and 7 set B.
    const char* parita = kParita[cifra(1)];
    for (int pos = 2; pos <= 7; ++pos)
        m += s(parita[pos - 2] == 'A' ? kSetA[cifra(pos)] : kSetB[cifra(pos)]);
    m += s("01010");
    for (int pos = 8; pos <= 12; ++pos)
        m += s(kSetC[cifra(pos)]);
    m += s(kSetC[controllo]);
    m += s("101");
    return m;
}

bool EAN13luglio08(print::Printer& lavagna, const QString& numero, double& x, double y, double larghezza,
                   double altezza, const QString& chiamante) {
    QString messaggio;
    const std::optional<QString> moduli = moduliEAN13(numero, &messaggio);
    if (!moduli) {
        if (!messaggio.isEmpty())
            MsgBox(messaggio, dialogs::vbOKOnly);
        return false;
    }
    const double inizio = x;
    const float m = float(larghezza / 95.0);
    for (int i = 1; i <= 95; ++i) {
        // The guards are the first three modules, the five in the middle after 3 + 42, and the
        // last three.
        const bool guardia = i <= 3 || (i >= 46 && i <= 50) || i >= 93;
        // A space module is the white surface itself: only the bars are drawn.
        if (moduli->at(i - 1) == u'1')
            lavagna.FilledBox(tw(x), tw(y), tw(x + m), tw(y + altezza + (guardia ? 1.65 : 0)), Qt::black, Qt::black);
        x += m;
    }
    const double offset = chiamante == QLatin1String("ORDINI") ? 15 : 0;
    // The digits scale with the bars: 8 points at a module of 0.33 mm, about 13 at the 51 mm width
    // of the order print.
    lavagna.font.size = m * 8 / 0.33;
    lavagna.ForeColor = Qt::black;
    // After the loop x is the right edge of the code, not its start, and the text position is
    // worked out from there.
    lavagna.CurrentX = tw((x - 12 * m) / 2 + 3 * m + std::round(inizio) - offset);
    lavagna.CurrentY = tw(y + altezza + 1.65);
    lavagna.Print(numero);
    return true;
}

// A_DADOVE must be set before this call. For "ORDINI" the code is 51 mm wide on a surface of
// 55.62, so it starts at 2.31 mm, the same margin as at the top.
void frmEAN13::Form_Load(const QString& numero) {
    const bool ordini = A_DADOVE == QLatin1String("ORDINI");
    larghezza = 1 + (ordini ? 50 : 0);
    altezza = 1 + (ordini ? 3 : 0);
    lavagna.Cls();
    lavagna.Width = tw(larghezzaLavagna());
    lavagna.Height = tw(altezzaLavagna());
    numeroCodice = numero;
    double x = (larghezzaLavagna() - larghezza) / 2;
    EAN13luglio08(lavagna, numeroCodice, x, 2.31, larghezza, altezza - 0.33, A_DADOVE);
}

// Only filled boxes and texts are copied; other kinds of item are passed over.
void copiaLavagna(const print::Page& lavagna, print::Printer& su, int x, int y) {
    for (const print::Item& i : lavagna.items) {
        switch (i.kind) {
        case print::ItemKind::FilledBox:
            su.FilledBox(x + i.x, y + i.y, x + i.x2, y + i.y2, i.color(), i.fill());
            break;
        case print::ItemKind::Text: {
            // The page's font and colour are put back after each text, so its own printing goes on
            // unchanged; the current position is not restored.
            const print::Font f = su.font;
            const QColor c = su.ForeColor;
            su.font = i.font();
            su.ForeColor = i.color();
            su.CurrentX = x + i.x;
            su.CurrentY = y + i.y;
            su.Print(i.text);
            su.font = f;
            su.ForeColor = c;
            break;
        }
        default:
            break;
        }
    }
}

} // namespace velmo::orders
