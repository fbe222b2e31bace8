#pragma once
// What the floors of the prints share: the print face measured by bare Qt (a fixed-pitch text's
// width its length times the one advance) and a printed row's texts fitted to their columns as
// the program's prints fit them, each text kept where and in the size it is drawn.
#include "floors/floors_rapporti.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace velmo::bench::floors {

// The face the prints are drawn in, as they realise it, at a size in twips.
QFont carattere(int pixel);

// A font's measures: from its one advance when it is fixed-pitch.
struct Misura {
    QFont f;
    QFontMetricsF m;
    double passo;
    explicit Misura(int pixel);
    double operator()(QStringView t) const;
};

// The sizes a text goes down to, a quarter point (5 twips) a step: made when first asked for.
class Misure {
public:
    const Misura& operator[](int pixel) {
        std::unique_ptr<Misura>& m = fatte_[size_t(pixel / 5)];
        if (!m)
            m = std::make_unique<Misura>(pixel);
        return *m;
    }

private:
    std::array<std::unique_ptr<Misura>, 41> fatte_;
};

// The print face's measures of the process, made once and kept between calls as the program's
// prints keep theirs.
Misure& misureStampa();

// Trailing blanks take no room.
double largo(const Misura& m, QStringView t);
// Whole when it fits, else its longest beginning that does.
QString taglia(const Misura& m, const QString& t, double w);
// A text too wide for `w` goes smaller down to 6 points (120 twips), then is cut: the size
// it is printed in.
int adatta(Misure& misure, int pixel, QString& t, double w);

// One text of a row as the layout gives it; `fisso`: an amount, lined up with the ones above it.
struct Dato {
    QString testo;
    long x;
    bool fisso;
    int pixel;
};

// A row's texts between `inizio` and `fine` in a body of `corpo` twips, none smaller than
// `minimo` twips, added to `pagina` where and in the size each is drawn, in the order given.
void posaRiga(Misure& misure, const std::vector<Dato>& dati, long y, long inizio, long fine, int corpo, int minimo,
              PaginaTesti& pagina);

// The page's texts painted, in their sizes.
void dipingi(Misure& misure, const PaginaTesti& pagina, QPicture& su);

} // namespace velmo::bench::floors
