// Serial ports of the cash register: COM<n> opened at 9600 baud, 8N1, XON/XOFF, written with a
// timeout so that a register that never takes the data cannot hang the counter.
#include "counter/registratore.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace velmo::counter {

namespace {

constexpr int attesaMs = 5000;

QString errno_(const char* cosa) { return QString::fromUtf8(cosa) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)); }

bool configuraSeriale(int fd, QString* errore) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) {
        if (errore) *errore = errno_("tcgetattr");
        return false;
    }
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    t.c_cflag &= ~static_cast<tcflag_t>(PARENB | CSTOPB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag |= IXON | IXOFF;
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        if (errore) *errore = errno_("tcsetattr");
        return false;
    }
    return true;
}

} // namespace

bool inviaAPorta(int n, const QByteArray& dati, QString* errore) {
    const QString dispositivo = dispositivoPorta(n);
    if (dispositivo.isEmpty()) {
        if (errore) *errore = QStringLiteral("porta COM%1 sconosciuta").arg(n);
        return false;
    }
    const QByteArray nome = QFile::encodeName(dispositivo);
    struct stat st{};
    bool nuovo = false;
    if (::stat(nome.constData(), &st) != 0) {
        // A register simulated by a file: the file is made at the first receipt. A device path
        // that is missing is a register not plugged in, never a file to make.
        if (dispositivo.startsWith(QLatin1String("/dev/"))) {
            if (errore) *errore = QStringLiteral("dispositivo %1 non trovato").arg(dispositivo);
            return false;
        }
        nuovo = true;
    }
    const bool seriale = !nuovo && S_ISCHR(st.st_mode);
    const int flags = seriale ? (O_WRONLY | O_NOCTTY | O_NONBLOCK) : (O_WRONLY | O_APPEND | (nuovo ? O_CREAT : 0));
    const int fd = ::open(nome.constData(), flags, 0644);
    if (fd < 0) {
        if (errore) *errore = errno_(nome.constData());
        return false;
    }
    bool ok = true;
    if (seriale && isatty(fd))
        ok = configuraSeriale(fd, errore);
    qsizetype scritti = 0;
    while (ok && scritti < dati.size()) {
        if (seriale) {
            pollfd p{fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, attesaMs);
            if (r == 0) {
                if (errore) *errore = QStringLiteral("il registratore non riceve (tempo scaduto)");
                ok = false;
                break;
            }
            if (r < 0) {
                if (errno == EINTR) continue;
                if (errore) *errore = errno_("poll");
                ok = false;
                break;
            }
        }
        const ssize_t w = ::write(fd, dati.constData() + scritti, static_cast<size_t>(dati.size() - scritti));
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            if (errore) *errore = errno_("write");
            ok = false;
            break;
        }
        scritti += w;
    }
    if (::close(fd) != 0 && ok) {
        if (errore) *errore = errno_("close");
        ok = false;
    }
    return ok;
}

} // namespace velmo::counter
