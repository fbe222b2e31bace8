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

bool setupItalian(QCoreApplication& app) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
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
        if (!w->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) || w->testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        // After the show has reached the screen: a window not yet mapped cannot take the focus.
        QTimer::singleShot(0, w, [w] {
            if (!w->isVisible())
                return;
            w->raise();
            w->activateWindow();
        });
        return false;
    }
};

} // namespace

QObject* finestreInPrimoPiano(QApplication& app) {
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
