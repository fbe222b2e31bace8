#include "app/login_copia.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QFile>

#include <cstdio>

namespace velmo::app {

using namespace util;

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString nonDisponibile(const QString& cartella) {
    return currentEdition().copyUnavailablePrefix + cartella + QStringLiteral(" non disponibile.");
}

bool inUsoAltrove(int numero) {
    return numero == jet::OpenedExclusively || numero == jet::FileInUse || numero == jet::FileLocked ||
           numero == jet::Locked;
}

// The copy itself. Returns an empty text when done, else the message to show.
QString copia(const QString& cartella, const QString& sorgente, const QString& destinazione) {
    if (!files::folderExists(cartella)) {
        const QString sopra = files::parentWin(cartella);
        if ((!sopra.isEmpty() && !files::folderExists(sopra)) || !files::makeFolder(cartella))
            return nonDisponibile(cartella);
    }
    const QString sotto = files::parentWin(destinazione);
    if (!files::folderExists(sotto) && !files::makeFolder(sotto))
        return QStringLiteral("Impossibile creare la cartella ") + sotto + QLatin1Char('.');

    // Holding the archive exclusively proves that no other workstation has it open, and the
    // copy is written from this connection so that it holds every committed change.
    db::OpenOptions o;
    o.password = installationSettings().passwordArchivi;
    o.exclusive = true;
    db::DatabasePtr d;
    try {
        d = db::Database::open(sorgente, o);
    } catch (const JetError& e) {
        if (currentEdition().copyInUseMessage && inUsoAltrove(e.number()))
            return QStringLiteral("Attenzione: Copie non effettuate, archivi aperti da altro terminale.");
        return e.description();
    }
    const QString finale = files::hostPath(destinazione);
    const QString provvisoria = finale + QStringLiteral(".copia");
    QFile::remove(provvisoria);
    try {
        d->compactTo(provvisoria);
    } catch (const JetError& e) {
        QFile::remove(provvisoria);
        return e.description();
    }
    d->close();
    if (std::rename(QFile::encodeName(provvisoria).constData(), QFile::encodeName(finale).constData()) != 0) {
        QFile::remove(provvisoria);
        return QStringLiteral("Impossibile sostituire la copia ") + destinazione + QLatin1Char('.');
    }
    return {};
}

} // namespace

bool EFFETTUAcopia(const QString& cartellaCopie, const QString& cartellaAzienda) {
    Context& c = ctx();
    const QString cartella = cartellaCopie.isEmpty() ? CARTELLA_COPIE_PREDEFINITA : cartellaCopie;
    const QString nome = c.AZIENDAcorrente + QLatin1Char('_') + c.ANNOcorrente;
    const QString sorgente = cartellaAzienda + QLatin1Char('\\') + NOME_ARCHIVIO_AZIENDA;

    if (c.DBazienda) {
        c.DBazienda->close();
        c.DBazienda.reset();
    }
    QString errore;
    if (!files::isPlainName(nome))
        errore = QStringLiteral("Attenzione: il codice azienda ") + c.AZIENDAcorrente +
                 QStringLiteral(" non può essere usato come nome di cartella.");
    else
        errore = copia(cartella, sorgente, cartella + QLatin1Char('\\') + nome + QLatin1Char('\\') + NOME_ARCHIVIO_AZIENDA);
    if (!errore.isEmpty())
        MsgBox(errore);
    ASSEGNApercorso(cartellaAzienda);
    return errore.isEmpty();
}

QString domandaCopia(const QDate& oggi, const QString& annoCorrente, const QDate& ultimaCopia, int giorni,
                     const QString& utente) {
    if (QString::number(oggi.year()) != annoCorrente || giorni == -1)
        return {};
    if (!ultimaCopia.isValid())
        return QStringLiteral("Attenzione: Non sono mai state effettuale delle copie degli archivi ! ") + CRLF +
               QStringLiteral("SI VUOLE PRIMA PROCEDERE CON UNA COPIA INTERNA DEGLI STESSI ?");
    const qint64 trascorsi = ultimaCopia.daysTo(oggi);
    if (trascorsi > giorni && eSupervisore(utente))
        return QStringLiteral("Attenzione: Sono trascorsi ") + QString::number(trascorsi) +
               QStringLiteral(" giorni dall'ultima copia degli archivi ! ") + CRLF +
               QStringLiteral("SI VUOLE PRIMA PROCEDERE CON UNA COPIA INTERNA DEGLI STESSI ?");
    return {};
}

} // namespace velmo::app
