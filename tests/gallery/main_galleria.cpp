// velmo_gallery OUTPUT_DIR [WINDOW...]: one PNG per gallery entry (or per entry of the named
// windows), OUTPUT_DIR/<window>-<state>.png, and the label check's findings on standard output.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "support/schermo.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    galleria::Lavoro lavoro;
    if (!lavoro.valido())
        return 2;
    velmo::testing::schermoOffscreen();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "uso: velmo_gallery CARTELLA [FINESTRA...]\n");
        return 2;
    }
    // An option typed where the folder goes would otherwise become a folder of pictures.
    if (args.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "%s non è una cartella: uso: velmo_gallery CARTELLA [FINESTRA...]\n",
                     qPrintable(args.first()));
        return 2;
    }
    velmo::db::setPasswordHashIterations(50);
    galleria::preparaProgramma();

    QDir out(args.first());
    out.mkpath(QStringLiteral("."));
    const QStringList solo = args.mid(1);
    int errori = 0;
    int fatte = 0;
    for (const galleria::Voce& v : galleria::voci()) {
        if (!solo.isEmpty() && !solo.contains(v.finestra, Qt::CaseInsensitive))
            continue;
        const QString file = out.filePath(v.finestra + QLatin1Char('-') + v.stato + QStringLiteral(".png"));
        const QString errore = galleria::conVoce(v, [&](QWidget& w) {
            if (!w.grab().save(file))
                std::printf("%s: non salvata\n", qPrintable(file));
            ++fatte;
            const QStringList d = galleria::difetti(w);
            std::printf("%s %s \"%s\"  %dx%d (chiede %dx%d, almeno %dx%d)%s\n", qPrintable(v.finestra), qPrintable(v.stato),
                        qPrintable(w.windowTitle()), w.width(), w.height(), w.sizeHint().width(), w.sizeHint().height(), w.minimumSizeHint().width(),
                        w.minimumSizeHint().height(), d.isEmpty() ? "" : "  DIFETTI:");
            for (const QString& s : d)
                std::printf("    %s\n", qPrintable(s));
        });
        if (!errore.isEmpty()) {
            ++errori;
            std::printf("%s %s: non aperta (%s)\n", qPrintable(v.finestra), qPrintable(v.stato), qPrintable(errore));
        }
    }
    std::printf("%d immagini in %s\n", fatte, qPrintable(out.absolutePath()));
    std::fflush(stdout);
    // The databases and windows of the sample go with the process.
    lavoro.rimuove();
    std::_Exit(errori ? 1 : 0);
}
