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

namespace {

// A database error shows its number; the handler's transactions were rolled back on the way out.
void mostraErrore(const std::exception& e) {
    const auto* jet = dynamic_cast<const JetError*>(&e);
    const QString testo = jet ? QStringLiteral("Errore ") + QString::number(jet->number()) + QStringLiteral(": ") +
                                    jet->description()
                              : QStringLiteral("Errore: ") + QString::fromLocal8Bit(e.what());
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
