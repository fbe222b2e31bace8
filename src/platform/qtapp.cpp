/*
 * Installs the Italian locale and translators on the application object, watches its events for
 * windows being shown, and turns exceptions that leave a handler into a message box. The
 * translators and the window filter are children of the application, which deletes them with
 * itself. The two guards, one around a callable and one around event delivery, share one message
 * routine and answer false after an error, while ProgramEnded goes through both.
 */
#include "platform/qtapp.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

namespace velmo::qtapp {

namespace {

// The toolkit's texts its Italian catalogue lacks, by context, text and sense: the file dialog's
// kind of a folder, the printer dialog's two-sided printing and page range.
class TestiMancanti : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contesto, const char* testo, const char* senso, int) const override {
        struct Voce {
            const char* contesto;
            const char* testo;
            const char* senso;
            const char* italiano;
        };
        static const Voce voci[] = {
            {"QAbstractFileIconProvider", "Folder", "All other platforms", "Cartella"},
            {"QAbstractFileIconProvider", "Drive", nullptr, "Unità"},
            {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Stampa fronte/retro"},
            {"QPrintSettingsOutput", "Off", nullptr, "No"},
            {"QPrintSettingsOutput", "Long side binding", nullptr, "Rilegatura sul lato lungo"},
            {"QPrintSettingsOutput", "Short side binding", nullptr, "Rilegatura sul lato corto"},
            {"QPrintSettingsOutput", "Pages", nullptr, "Pagine"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
             "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             nullptr,
             "Indicare pagine o intervalli separati da virgole; un intervallo è dato da due numeri separati da un "
             "trattino. Per esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
        };
        // An empty result makes Qt ask the translator installed before this one and, failing all,
        // show the source text.
        if (!contesto || !testo)
            return {};
        // An entry without a sense matches whatever sense is asked; one with a sense needs the
        // same. "Folder" becomes "Cartella" only with "All other platforms", while "Drive" becomes
        // "Unità" under any.
        for (const Voce& v : voci)
            if (qstrcmp(v.contesto, contesto) == 0 && qstrcmp(v.testo, testo) == 0 &&
                (!v.senso || (senso && qstrcmp(v.senso, senso) == 0)))
                return QString::fromUtf8(v.italiano);
        return {};
    }
    // No catalogue is loaded into this object, so the base class would call it empty and
    // installTranslator would report failure.
    bool isEmpty() const override { return false; }
};

} // namespace

// On false the default locale and the small translator above stay in place; only Qt's own
// catalogue is absent.
bool setupItalian(QCoreApplication& app) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    // Asked after Qt's own catalogue, which is loaded next.
    QCoreApplication::installTranslator(new TestiMancanti(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

class PrimoPiano : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        const Qt::WindowType tipo = w->windowType();
        // The type is compared whole, so popups, tool windows and splash screens are left alone,
        // as are widgets laid out without being displayed.
        if (!w->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) || w->testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        // After the show has reached the screen: a window not yet mapped cannot take the focus.
        QTimer::singleShot(0, w, [w] {
            // The window may have been hidden again before the timer fired; if it was destroyed,
            // the timer's context drops the call.
            if (!w->isVisible())
                return;
            w->raise();
            w->activateWindow();
        });
        // The show event is never consumed, so the widget still receives it.
        return false;
    }
};

} // namespace

QObject* finestreInPrimoPiano(QApplication& app) {
    // Repeated calls return the same filter; once that is deleted the pointer reads null and the
    // next call installs a new one.
    static QPointer<PrimoPiano> filtro;
    if (!filtro) {
        filtro = new PrimoPiano(&app);
        app.installEventFilter(filtro);
    }
    return filtro;
}

namespace {

// A database error shows its number; the handler's transactions were rolled back on the way out.
void mostraErrore(const std::exception& e) {
    const auto* jet = dynamic_cast<const JetError*>(&e);
    const QString testo =
        jet ? erroreDatabase(*jet) : QString(QStringLiteral("Errore: ") + QString::fromLocal8Bit(e.what()));
    MsgBox(testo + QStringLiteral("\nL'operazione non è stata completata."), dialogs::vbCritical);
}

} // namespace

bool eseguiProtetto(const std::function<bool()>& gestione) {
    try {
        return gestione();
    } catch (const ProgramEnded&) {
        // Caught ahead of the general clause, so a program end is never shown as an error.
        throw;
    } catch (const std::exception& e) {
        mostraErrore(e);
    }
    return false;
}

// Every event passes here: no allocation on the way, only the try.
bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        mostraErrore(e);
    }
    return false;
}

} // namespace velmo::qtapp
