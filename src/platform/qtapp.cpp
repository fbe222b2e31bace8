#include "platform/qtapp.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

bool eseguiProtetto(const std::function<bool()>& gestione) {
    try {
        return gestione();
    } catch (const ProgramEnded&) {
        throw;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Errore ") + QString::number(e.number()) + QStringLiteral(": ") + e.description() +
                   QStringLiteral("\nL'operazione non è stata completata."),
               dialogs::vbCritical);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Errore: ") + QString::fromLocal8Bit(e.what()) +
                   QStringLiteral("\nL'operazione non è stata completata."),
               dialogs::vbCritical);
    }
    return false;
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    return eseguiProtetto([&] { return QApplication::notify(destinatario, evento); });
}

} // namespace velmo::qtapp
