#include "articles/barcode.h"

#include "articles/lista.h"

#include <chrono>
#include <random>

namespace velmo::articles {

int cifraControlloEAN13(const QString& codice) {
    if (codice.size() < 12)
        return -1;
    int somma = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = codice.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // Positions 2, 4, ... 12 (counted from 1) weigh three.
        somma += (c.unicode() - '0') * (i % 2 == 1 ? 3 : 1);
    }
    return (10 - somma % 10) % 10;
}

bool verificaEAN13(const QString& codice) {
    if (codice.size() != 13 || !codice.at(12).isDigit())
        return false;
    const int c = cifraControlloEAN13(codice);
    return c >= 0 && c == codice.at(12).unicode() - '0';
}

QString CREAbarcode(const std::function<int()>& cifra) {
    db::Database& db = archivio();
    for (;;) {
        QString codice;
        for (int i = 0; i < 12; ++i)
            codice += QChar('0' + cifra());
        codice += QChar('0' + cifraControlloEAN13(codice));
        if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE BC = ? LIMIT 1"), {codice}).isValid())
            continue;
        if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_bca WHERE BC = ? LIMIT 1"), {codice}).isValid())
            continue;
        if (codice.startsWith(QLatin1Char('0')))
            continue;
        return codice;
    }
}

QString CREAbarcode() {
    // Seeded once from the clock: every attempt draws new digits.
    static std::mt19937_64 generatore(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
        std::random_device{}());
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    return CREAbarcode([&] { return static_cast<int>(uniforme(generatore) * 9); });
}

} // namespace velmo::articles
