/*
 * Translates a receipt's data file into the format of the configured cash register and delivers
 * it, with the register type, a short string in the context, choosing the path at each step.
 * REGCASSAAPRE makes the connection and sets the flag that avvisoSenzaRegistratore reads.
 * SCRIVEfileregistratore reads the data, has righeFileRegistratore build the lines, replaces the
 * register's file and ends in REGCASSAstampa. That sends types 1 and 5 over a serial port, while
 * for 3, 4, 6 and 7 the written file is itself the delivery. One shared ControlloCassa keeps the
 * open port and the last error between calls.
 */
#include "counter/registratore.h"

#include "util/edition.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/porte_seriali.h"
#include "platform/vb.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace velmo::counter {

namespace {

// Decodes as UTF-8, which the accented letters in the messages need.
QString L(const char* s) { return QString::fromUtf8(s); }

// Queued events run inside this call, so other handlers of the program may execute before the
// caller goes on.
void eventiPendenti() { QCoreApplication::processEvents(); }

// The installation's data folder: the installation record's "cartelladati", else the
// context's data folder.
QString cartellaDati() {
    Context& c = ctx();
    try {
        // The trim serves the blank test alone; the stored value is returned with its spaces. A
        // blank value and a JetError both fall through to PERCORSOdati, so the error log has a
        // folder even when the record cannot be read.
        const QString f = c.RSdatiinstallazione[QStringLiteral("cartelladati")].str();
        if (!f.trimmed().isEmpty())
            return f;
    } catch (const JetError&) {
    }
    return c.PERCORSOdati;
}

QString fileErrori() { return files::joinWin(cartellaDati(), QStringLiteral("ERRORIECR.TXT")); }

// One line appended to an error file; the report itself must never stop the receipt.
void annotaErrore(const QString& file, const QString& testo) {
    const QString riga = now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QLatin1Char(' ') + testo;
    files::writeLines(file, {riga}, true);
}

// An empty regcassa or "N" means the user works without a register. The port matters to type 5
// alone, since type 1 is opened with "PORT = 1".
struct DatiUtente {
    QString regcassa;
    QString portacom;
};

// The signed-in user's register settings; nullopt when the system database cannot be read.
std::optional<DatiUtente> leggiUtente() {
    Context& c = ctx();
    if (!c.DBsistema)
        return std::nullopt;
    try {
        db::Recordset rs = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE where codice = ?"),
                                                       {c.UTENTEcorrente});
        DatiUtente u;
        if (!rs.EOF_()) {
            u.regcassa = rs[QStringLiteral("regcassa")].str();
            // A null port and a user without a row both give "1", but an empty, non-null port
            // stays empty and is later refused by portaValida.
            const auto p = rs[QStringLiteral("portacom")];
            u.portacom = p.isNull() ? QStringLiteral("1") : p.str();
        } else {
            u.portacom = QStringLiteral("1");
        }
        rs.Close();
        return u;
    } catch (const JetError&) {
        return std::nullopt;
    }
}

bool percorsoAssoluto(const QString& p) {
    // Accepts a drive letter with colon and backslash, or a leading double backslash.
    // "C:\cassa\a.exe" passes; "a.exe", "C:a.exe" and "C:/cassa/a.exe" do not.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]:\\\\|\\\\\\\\)"));
    return re.match(p).hasMatch();
}

// Starts the external register program, detached; it is never waited for nor stopped.
bool avviaProgramma(const QString& programma) {
    if (!percorsoAssoluto(programma)) {
        annotaErrore(fileErrori(), L("percorso del programma non completo: ") + programma);
        MsgBox(L("Attenzione: il percorso del programma del registratore di cassa deve essere completo (") +
                   programma + QStringLiteral(")."),
               dialogs::vbOKOnly);
        return false;
    }
    const QString host = files::hostPath(programma);
    // The existence test takes the Windows path and the start takes the host path. True from this
    // function means that the process was started, not that the register answers.
    if (!files::fileExists(programma) || !QProcess::startDetached(host, {})) {
        annotaErrore(fileErrori(), L("programma del registratore non avviato: ") + programma);
        MsgBox(L("Attenzione: impossibile avviare il programma del registratore di cassa ") + programma + L("."),
               dialogs::vbOKOnly);
        return false;
    }
    return true;
}

QString cartellaProgramma(const QString& programma) { return files::parentWin(programma); }

// Only digits, ".", "," and a minus sign ahead of the first digit; "," becomes ".".
QString soloNumero(const QString& s) {
    // "EUR -12,50" becomes "-12.50": letters and spaces drop out, the minus is kept because
    // nothing precedes it in the result, and the comma turns into a point. In "5-3" the minus is
    // dropped, which leaves "53".
    QString r;
    bool cifre = false;
    bool segno = false;
    for (const QChar ch : s) {
        // isDigit also accepts digits of other scripts, so the code limit keeps the result to
        // plain 0-9.
        if (ch.isDigit() && ch.unicode() < 128) {
            r += ch;
            cifre = true;
        } else if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) {
            r += QLatin1Char('.');
        } else if (ch == QLatin1Char('-') && !cifre && !segno && r.isEmpty()) {
            r += ch;
            segno = true;
        }
    }
    return r;
}

int decimaliFormato(const QString& formato) {
    // "0.00" has its point at index 1 and size 4, so 4 - 1 - 1 = 2 decimals; a format without a
    // point has none.
    const int p = formato.indexOf(QLatin1Char('.'));
    return p < 0 ? 0 : formato.size() - p - 1;
}

// Integer digits, a decimal comma and the format's decimals (more are cut), then the format.
QString nelFormato(const QString& numero, const QString& formato) {
    // Expects the output of soloNumero, where the point is the decimal mark. With the format
    // "0.00", "12.3456" is split into "12" and "3456" and reaches vb::Format as "12,34": the
    // decimals are cut before formatting, not rounded.
    const int p = numero.indexOf(QLatin1Char('.'));
    QString intera = p < 0 ? numero : numero.left(p);
    QString decimali = p < 0 ? QString() : numero.mid(p + 1);
    decimali.remove(QLatin1Char('.'));
    const int n = decimaliFormato(formato);
    QString t = intera;
    if (n > 0 && p >= 0)
        t += QLatin1Char(',') + decimali.left(n);
    t = t.left(15);
    // With no digits there is no number to format, so an empty or lone "-" value goes back as it
    // is instead of turning into a zero.
    if (t.isEmpty() || t == QLatin1String("-"))
        return t;
    return vb::Format(QVariant(t), formato);
}

QString primiCaratteri(const QString& s, int n) { return s.left(n); }

// The amount of a data-file totals line: the ten characters from column 7.
QString importoTotale(const QString& riga) { return riga.mid(6, 10); }

QString senzaSeparatori(QString s) {
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char(','));
    return s;
}

bool tipoElaborato(const QString& tipo) {
    // The types served by an external program, which takes the receipt from a file in its own
    // folder; REGCASSAstampa has nothing to transmit for them.
    return tipo == QLatin1String("3") || tipo == QLatin1String("4") || tipo == QLatin1String("6") ||
           tipo == QLatin1String("7");
}

void messaggioScrittura(const QString& file) {
    annotaErrore(fileErrori(), L("file del registratore non scritto: ") + file);
    MsgBox(L("Attenzione: impossibile scrivere il file per il registratore di cassa (") + file +
               L("). Lo scontrino non è stato emesso."),
           dialogs::vbOKOnly);
}

} // namespace

// ---- register type ---------------------------------------------------------------------

QString tipoRegistratore() { return ctx().REGCASSAtipo.trimmed(); }

bool REGCASSAnessuno(const QString& tipo) {
    // Compared as text, which is why "0" and "00" are both listed. Any other value, even one that
    // no branch here handles, counts as an installed register.
    const QString t = tipo.trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("00") || t == QLatin1String("-1") ||
           t == QLatin1String("-9");
}

// ---- serial ports --------------------------------------------------------------------------

std::optional<int> portaValida(const QString& porta) {
    const QString p = porta.trimmed();
    // One digit from 1 to 9 is required, so " 3 " gives 3 while "10" and an empty string give
    // nullopt. The size test comes first because at(0) needs a character.
    if (p.size() != 1 || p.at(0) < QLatin1Char('1') || p.at(0) > QLatin1Char('9'))
        return std::nullopt;
    const int n = p.at(0).unicode() - '0';
    if (dispositivoPorta(n).isEmpty())
        return std::nullopt;
    return n;
}

QString dispositivoPorta(int n) {
    // The range test must precede the lookup, as n directly indexes REGCASSAporte. A device named
    // in the context wins over the platform's own one for that port.
    if (n < 1 || n > 9)
        return {};
    const QString daContesto = ctx().REGCASSAporte[static_cast<size_t>(n)];
    if (!daContesto.isEmpty())
        return daContesto;
    return porte::dispositivo(n);
}

// ---- the register control ----------------------------------------------------------------

int ControlloCassa::Open(const QString& opzioni) {
    // The pattern lets several digits through, so "PORT = 10" is well formed and fails below as
    // PortaNonValida rather than as ComandoNonValido.
    static const QRegularExpression re(QStringLiteral("^\\s*PORT\\s*=\\s*(\\d+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(opzioni);
    if (!m.hasMatch())
        return ComandoNonValido;
    const auto n = portaValida(m.captured(1));
    if (!n) {
        errore_ = QStringLiteral("porta COM%1 senza dispositivo").arg(m.captured(1));
        return PortaNonValida;
    }
    // Opening checks that the device answers to an empty write.
    QString errore;
    if (!inviaAPorta(*n, QByteArray(), &errore)) {
        annotaErrore(fileErrori(), QStringLiteral("COM%1: ").arg(*n) + errore);
        errore_ = QStringLiteral("COM%1: ").arg(*n) + errore;
        return NonAperto;
    }
    errore_.clear();
    // The port is stored only once the empty write has succeeded; a failed Open leaves the earlier
    // porta_ in place and changes just the error text.
    porta_ = *n;
    return Ok;
}

int ControlloCassa::EcrCmd(const QString& comando, QString& risposta) {
    risposta.clear();
    // Splits at the first comma: "@ C:\D\dati.ecr, C:\D\ERRORIECR.TXT" yields the command file and
    // the error file, without the spaces around them. The first path therefore cannot contain a
    // comma.
    static const QRegularExpression re(QStringLiteral("^\\s*@\\s*([^,]+?)\\s*,\\s*(.+?)\\s*$"));
    const auto m = re.match(comando);
    if (!m.hasMatch()) {
        // Nothing is logged in this case, because the name of the error file would have come from
        // the command itself.
        risposta = L("comando non valido");
        return ComandoNonValido;
    }
    const QString file = m.captured(1);
    const QString errori = m.captured(2);
    // Gives the caller and the error file the same text and passes the code through, so each
    // failure below is a single return.
    auto errore = [&](int n, const QString& testo) {
        risposta = testo;
        annotaErrore(errori, QStringLiteral("errore %1: ").arg(n) + testo);
        return n;
    };
    if (!aperto())
        return errore(NonAperto, L("registratore non aperto"));
    const auto dati = files::readBytes(file);
    if (!dati)
        return errore(FileNonLeggibile, L("file comandi non leggibile: ") + file);
    QString motivo;
    if (!inviaAPorta(porta_, *dati, &motivo))
        return errore(ScritturaNonRiuscita, QStringLiteral("COM%1: ").arg(porta_) + motivo);
    return Ok;
}

ControlloCassa& controlloCassa() {
    // Created at the first call and kept until the program ends. The port opened by REGCASSAAPRE
    // is thus still there when REGCASSAstampa sends, and ultimoErrore is there for the warning.
    static ControlloCassa c;
    return c;
}

// ---- connection ------------------------------------------------------------------------

QStringList righeBatchPorta(const QString& porta) {
    // The port text is pasted into the commands unchecked, so callers validate it first, as
    // REGCASSAAPRE does with portaValida. For "2" the first line reads "mode com2:9600,n,8,1".
    const QString bat = ctx().PERCORSOazienda + QStringLiteral("\\SCONTRINI\\3i.bat");
    return {QStringLiteral("mode com") + porta + QStringLiteral(":9600,n,8,1"),
            QStringLiteral("PRINT /D:COM") + porta + QStringLiteral("  ") + bat, QStringLiteral("Del ") + bat};
}

// The reduced edition drives the register control alone.
static bool tipoGestito(const QString& tipo) {
    // The full edition lets every type through, even unknown ones; SCRIVEfileregistratore stops
    // those when fileRegistratore returns no path.
    return !util::currentEdition().registerControlOnly || tipo == QLatin1String("1");
}

void REGCASSAAPRE() {
    Context& c = ctx();
    if (util::currentEdition().registerControlOnly) {
        // This edition returns before leggiUtente, so the user's settings play no part in the
        // connection; avvisoSenzaRegistratore skips them in the same way.
        if (tipoRegistratore() == QLatin1String("1") && controlloCassa().Open(QStringLiteral("PORT = 1")) == 0)
            c.REGCASSAcollegato = true;
        return;
    }
    const auto utente = leggiUtente();
    // An unreadable system database looks the same as a user with no register: both give an empty
    // string and end with the flag cleared.
    const QString regcassa = utente ? utente->regcassa.trimmed() : QString();
    if (regcassa.isEmpty() || regcassa.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) {
        c.REGCASSAcollegato = false;
        return;
    }
    const QString tipo = tipoRegistratore();
    if (tipo == QLatin1String("1")) {
        if (controlloCassa().Open(QStringLiteral("PORT = 1")) == 0)
            c.REGCASSAcollegato = true;
    } else if (tipo == QLatin1String("3") || tipo == QLatin1String("4")) {
        if (avviaProgramma(c.REGCASSAprogramma34))
            c.REGCASSAcollegato = true;
    } else if (tipo == QLatin1String("5")) {
        // Dereferencing utente needs no test here: regcassa is not empty, which is possible only
        // when leggiUtente returned a value.
        const QString porta = utente->portacom.trimmed();
        if (!portaValida(porta)) {
            annotaErrore(fileErrori(), L("porta seriale non valida: ") + porta);
            MsgBox(L("Attenzione: porta seriale del registratore di cassa non valida (") + porta + L(")."),
                   dialogs::vbOKOnly);
            return;
        }
        const QString bat = c.PERCORSOazienda + QStringLiteral("\\SCONTRINI\\3i.bat");
        QByteArray testo = vb::toWin1252(righeBatchPorta(porta).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        if (files::writeBytes(bat, testo))
            c.REGCASSAcollegato = true;
        else
            annotaErrore(fileErrori(), L("file non scritto: ") + bat);
    } else if (tipo == QLatin1String("6")) {
        if (avviaProgramma(c.REGCASSAprogramma6))
            c.REGCASSAcollegato = true;
    } else if (tipo == QLatin1String("7")) {
        // Tested ahead of avviaProgramma, so for type 7 a missing program gets this message and no
        // entry in the error log.
        if (!files::fileExists(c.REGCASSAprogramma7)) {
            MsgBox(L("Attenzione: cartella ") + c.REGCASSAprogramma7 + L(" non trovata."), dialogs::vbOKOnly);
            return;
        }
        if (avviaProgramma(c.REGCASSAprogramma7))
            c.REGCASSAcollegato = true;
    }
}

QString avvisoSenzaRegistratore() {
    const Context& c = ctx();
    // An empty result means connected, hence no warning. The tests that follow go from the most
    // specific cause to the general one: no register type, the user's setting, the control's last
    // error, then the plain "non collegato".
    if (c.REGCASSAcollegato)
        return {};
    const QString fine = L(": la vendita si chiude senza scontrino.");
    const QString tipo = tipoRegistratore();
    if (REGCASSAnessuno(tipo))
        return L("Nessun registratore di cassa installato (Anagrafiche > Azienda)") + fine;
    if (!util::currentEdition().registerControlOnly) {
        const auto utente = leggiUtente();
        const QString regcassa = utente ? utente->regcassa.trimmed() : QString();
        if (regcassa.isEmpty() || regcassa.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
            return L("Registratore di cassa NON collegato per l'utente (Utilità > Utenti)") + fine;
    }
    if (tipo == QLatin1String("1") && !controlloCassa().ultimoErrore().isEmpty())
        return L("Il registratore di cassa non risponde (") + controlloCassa().ultimoErrore() + QLatin1Char(')') + fine;
    return L("Registratore di cassa non collegato") + fine;
}

// ---- building --------------------------------------------------------------------------

QString fileDatiScontrino(qint32 operazione, int gruppo) {
    const Context& c = ctx();
    // User, operation and group make the name: user CASSA, operation 152 and group 2 give
    // "CASSA152-2", without an extension. Whatever writes the data file must build the same name.
    return c.PERCORSOazienda + QStringLiteral("\\SCONTRINI\\") + c.UTENTEcorrente + QString::number(operazione) +
           QLatin1Char('-') + QString::number(gruppo);
}

QString fileRegistratore(const QString& tipoGrezzo) {
    const Context& c = ctx();
    // An empty path is the answer for a type without a register file, and SCRIVEfileregistratore
    // reports it as NessunDispositivo.
    const QString tipo = tipoGrezzo.trimmed();
    if (tipo == QLatin1String("1"))
        return files::joinWin(cartellaDati(), QStringLiteral("DATI.ECR"));
    if (tipo == QLatin1String("3") || tipo == QLatin1String("4"))
        return cartellaProgramma(c.REGCASSAprogramma34) + QStringLiteral("\\EE_IN\\SCONTRINO.TXT");
    if (tipo == QLatin1String("6"))
        return cartellaProgramma(c.REGCASSAprogramma6) + QStringLiteral("\\ee_in\\SCONTRINO.TXT");
    if (tipo == QLatin1String("7"))
        return cartellaProgramma(c.REGCASSAprogramma7) + QStringLiteral("\\ee_in\\SCONTRINO.TXT");
    if (tipo == QLatin1String("5"))
        return c.PERCORSOazienda.left(10) + QStringLiteral("SCONTRINO.TXT");
    return {};
}

QString ESTRAEvalorescontrino(const QString& riga, const QString& marcatore, bool numerico, bool formatoQuantita,
                              bool formatoPrezzo) {
    // From "REP = 2|DES = Libro|" the marker "DES = " yields "Libro": the value starts right after
    // the marker and stops at the next bar, or after 100 characters. A missing marker gives an
    // empty string and skips the formatting.
    const int p = riga.indexOf(marcatore);
    if (p < 0)
        return {};
    QString v = riga.mid(p + marcatore.size(), 100);
    const int barra = v.indexOf(QLatin1Char('|'));
    if (barra >= 0)
        v.truncate(barra);
    if (numerico)
        v = soloNumero(v);
    // nelFormato relies on the point left by soloNumero, so a request for either format should
    // also pass numerico as true.
    if (formatoQuantita)
        v = nelFormato(v, ctx().FORMATOquantita);
    if (formatoPrezzo)
        v = nelFormato(v, ctx().FORMATOprezzo);
    return v;
}

QString pulisciDescrizione(const QString& descrizione, const QString& tipoGrezzo, int lunghezza) {
    const QString tipo = tipoGrezzo.trimmed();
    // These characters have a role in the output line: in type 1 a quote would close DES='...'
    // early, and in type 5 the double quote encloses the description.
    QString riservati = QStringLiteral("|");
    if (tipo == QLatin1String("1"))
        riservati += QStringLiteral("';");
    else if (tipo == QLatin1String("5"))
        riservati += QStringLiteral("\"");
    else
        riservati += QStringLiteral(";");
    QString r = descrizione;
    // Each reserved or control character is replaced by one space, so the length is unchanged
    // until the final cut. For type 1 "L'isola;2" becomes "L isola 2".
    for (QChar& ch : r) {
        if (ch.unicode() < 32 || ch.unicode() == 127 || riservati.contains(ch))
            ch = QLatin1Char(' ');
    }
    return r.left(lunghezza);
}

std::optional<QStringList> righeFileRegistratore(const QString& tipoGrezzo, const QStringList& righeDati,
                                                 const QString& numeroCassa) {
    const QString tipo = tipoGrezzo.trimmed();
    const bool t1 = tipo == QLatin1String("1");
    const bool t34 = tipo == QLatin1String("3") || tipo == QLatin1String("4");
    const bool t5 = tipo == QLatin1String("5");
    const bool t67 = tipo == QLatin1String("6") || tipo == QLatin1String("7");
    // nullopt separates an unknown type from a receipt without sale lines, which still gets its
    // opening and closing lines.
    if (!t1 && !t34 && !t5 && !t67)
        return std::nullopt;
    const Context& c = ctx();
    QStringList out;
    if (t1)
        out << QStringLiteral("clear") << QStringLiteral("CHIAVE REG");
    else if (tipo == QLatin1String("3") || tipo == QLatin1String("6"))
        out << QStringLiteral("1322");
    else if (tipo == QLatin1String("4") || tipo == QLatin1String("7"))
        out << QStringLiteral("1020;1");

    // The index outlives the loop on purpose: after the "TVEN" line it points at the first line of
    // the totals. Without such a line it equals the list's size, and both totals come out empty.
    int i = 0;
    QString primaRiga;
    bool prima = true;
    for (; i < righeDati.size(); ++i) {
        const QString& riga = righeDati.at(i);
        if (prima) {
            primaRiga = riga;
            prima = false;
        }
        if (riga.left(4) == QLatin1String("TVEN")) {
            ++i;
            break;
        }
        const QString rep = ESTRAEvalorescontrino(riga, QStringLiteral("REP = "), true);
        const QString des = ESTRAEvalorescontrino(riga, QStringLiteral("DES = "), false);
        const QString xbc = ESTRAEvalorescontrino(riga, QStringLiteral("XBC = "), false);
        if (t1) {
            out << QStringLiteral("VEND REP=") + rep + QStringLiteral(" , PRE=") +
                       ESTRAEvalorescontrino(riga, QStringLiteral("PRE = "), true) + QStringLiteral(" , QTY=") +
                       ESTRAEvalorescontrino(riga, QStringLiteral("QTA = "), true, true) + QStringLiteral(" , DES='") +
                       pulisciDescrizione(des, tipo, 25) + QStringLiteral("';");
            continue;
        }
        const QString prezzo = ESTRAEvalorescontrino(riga, QStringLiteral("PRE = "), true, false, true);
        const QString qta = ESTRAEvalorescontrino(riga, QStringLiteral("QTA = "), true, true);
        if (t34) {
            // The line total is worked out from the texts already cut to their formats, so it
            // agrees with the price and quantity printed beside it: 10,00 by 2 gives 20.00 in the
            // amount field.
            const vb::Currency importo = vb::Currency::parse(prezzo) * vb::Currency::parse(qta);
            out << QStringLiteral("1325 ; ") + vb::Format(importo, QStringLiteral("0.00")) + QStringLiteral(" ; ") +
                       pulisciDescrizione(des, tipo, 15) + QStringLiteral(" ; ") + rep + QStringLiteral(" ; ") +
                       vb::Format(QVariant(prezzo), c.FORMATOprezzo) + QStringLiteral(" X ") +
                       vb::Format(QVariant(qta), c.FORMATOquantita);
        } else if (t5) {
            // This format carries the price without separators: with a two-decimal format 12,50 is
            // sent as 1250. The price format thus decides how many of the digits are decimals.
            out << QLatin1Char('"') + pulisciDescrizione(des, tipo, 18) + QLatin1Char('"') +
                       vb::Format(QVariant(qta), c.FORMATOquantita) + QLatin1Char('*') +
                       senzaSeparatori(vb::Format(QVariant(prezzo), c.FORMATOprezzo)) + QLatin1Char('H') + rep +
                       QLatin1Char('R');
        } else {
            // The code is cut to 13 characters before it is measured, so a longer one is marked "
            // 1 ; " like one of exactly 13. Eight characters give " 2 ; "; any other length leaves
            // the mark blank.
            const int lbc = primiCaratteri(xbc, 13).size();
            const QString tipoBc = lbc == 8    ? QStringLiteral(" 2 ; ")
                                   : lbc == 13 ? QStringLiteral(" 1 ; ")
                                               : QStringLiteral(" ; ");
            out << QStringLiteral("1021 ; ") + numeroCassa + QStringLiteral(" ; ") + tipoBc + rep +
                       QStringLiteral(" ; ") + QStringLiteral(" 1 ; ") + QStringLiteral(" ; ") +
                       pulisciDescrizione(des, tipo, 15) + QStringLiteral(" ; ") +
                       vb::Format(QVariant(prezzo), c.FORMATOprezzo) + QStringLiteral(" ; ") +
                       vb::Format(QVariant(qta), c.FORMATOquantita);
        }
    }
    // Counts lines from the first one after "TVEN" and gives an empty string past the end, so a
    // short data file does not read out of range. Offset 0 is the storno and offset 2 the amount
    // paid.
    auto totale = [&](int k) { return i + k < righeDati.size() ? importoTotale(righeDati.at(i + k)) : QString(); };
    const QString sto = totale(0);
    const QString pag = totale(2);

    if (t1) {
        const QString s = sto.trimmed();
        // The line is written only for a numeric amount other than zero; the text tests come
        // first, so blank or non-numeric totals never reach vb::Val.
        if (!s.isEmpty() && s != QLatin1String("0") && vb::IsNumeric(s) && vb::Val(s) != 0.0) {
            // The storno is booked on the department of the receipt's first line, or on "1" when
            // that line has none, for instance when the data starts with "TVEN".
            QString rep = ESTRAEvalorescontrino(primaRiga, QStringLiteral("REP = "), true);
            if (rep.isEmpty())
                rep = QStringLiteral("1");
            out << QStringLiteral("VEND REP=") + rep + QStringLiteral(" , PRE=") + sto + QStringLiteral(" , STORNO");
        }
        out << QStringLiteral("CHIUS T=1") << QString();
    } else if (t34) {
        out << QStringLiteral("1332") << QStringLiteral("1329 ; ") + pag + QStringLiteral(" ; CONTANTE")
            << QStringLiteral("1323") << QStringLiteral("912 ; 1");
    } else if (t5) {
        out << senzaSeparatori(pag) + QLatin1Char('H') << QStringLiteral("1T");
    } else {
        // A total that is not numeric, as when the data file ends early, is sent as 0 so that the
        // closing line keeps its shape.
        out << QStringLiteral("1030;1;1;;") + (vb::IsNumeric(pag) ? pag : QStringLiteral("0"));
    }
    return out;
}

EsitoInvio SCRIVEfileregistratore(qint32 operazione, int gruppo, const QString& numeroCassa) {
    return SCRIVEfileregistratore(fileDatiScontrino(operazione, gruppo), numeroCassa);
}

EsitoInvio SCRIVEfileregistratore(const QString& fileDati, const QString& numeroCassa) {
    // The checks run in order from the data to the device, and nothing is deleted until the new
    // lines are ready: a missing or unreadable data file leaves the register's file untouched.
    if (!files::fileExists(fileDati)) {
        MsgBox(L("Attenzione: File con dati scontrino non trovati."), dialogs::vbOKOnly);
        eventiPendenti();
        return EsitoInvio::DatiMancanti;
    }
    const QString tipo = tipoRegistratore();
    const QString destinazione = fileRegistratore(tipo);
    if (destinazione.isEmpty() || !tipoGestito(tipo))
        return EsitoInvio::NessunDispositivo;
    const auto dati = files::readLines(fileDati);
    if (!dati) {
        annotaErrore(fileErrori(), L("file dati scontrino non leggibile: ") + fileDati);
        MsgBox(L("Attenzione: File con dati scontrino non leggibile (") + fileDati + L(")."), dialogs::vbOKOnly);
        return EsitoInvio::DatiMancanti;
    }
    const auto righe = righeFileRegistratore(tipo, *dati, numeroCassa.isEmpty() ? QStringLiteral("1") : numeroCassa);
    if (!righe)
        return EsitoInvio::NessunDispositivo;
    // The previous receipt's file goes first: whatever fails below, it is never taken again.
    if (files::fileExists(destinazione))
        files::removeFile(destinazione);
    const QByteArray testo = vb::toWin1252(righe->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // A file still present after the removal counts as a failed write, so REGCASSAstampa is not
    // called while the old receipt is still lying there.
    if (files::fileExists(destinazione) || !files::writeBytes(destinazione, testo)) {
        messaggioScrittura(destinazione);
        return EsitoInvio::ScritturaFallita;
    }
    return REGCASSAstampa();
}

// ---- sending ---------------------------------------------------------------------------

EsitoInvio REGCASSAstampa() {
    const QString tipo = tipoRegistratore();
    if (!tipoGestito(tipo))
        return EsitoInvio::NessunDispositivo;
    // For the types with an external program this is already the final result: Inviato says that
    // the file is in place, not that the receipt was printed. The branches below replace it for
    // types 1 and 5.
    EsitoInvio esito = tipoElaborato(tipo) ? EsitoInvio::Inviato : EsitoInvio::NessunDispositivo;
    if (tipo == QLatin1String("1")) {
        // A register declared connected in the users' window has not been opened yet.
        if (!controlloCassa().aperto())
            controlloCassa().Open(QStringLiteral("PORT = 1"));
        const QString cartella = cartellaDati();
        const QString comando = QStringLiteral("@ ") + cartella + QStringLiteral("\\dati.ecr, ") + cartella +
                                QStringLiteral("\\ERRORIECR.TXT");
        QString risposta;
        const int r = controlloCassa().EcrCmd(comando, risposta);
        // Code 14 is let through together with 0, so it shows no message and the receipt counts as
        // sent.
        if (r != 0 && r != 14) {
            MsgBox(L("Errore stampa scontrino ") + QStringLiteral(" (errore ") + QString::number(r) + QLatin1Char(')'),
                   dialogs::vbOKOnly);
            eventiPendenti();
            esito = EsitoInvio::ErroreRegistratore;
        } else {
            esito = EsitoInvio::Inviato;
        }
    } else if (tipo == QLatin1String("5")) {
        const QString sorgente = fileRegistratore(tipo);
        const QString copia = QStringLiteral("C:\\STASCO.TXT");
        if (files::fileExists(copia))
            files::removeFile(copia);
        // The copy is removed first and checked again, so the bytes read below come from this
        // receipt and not from a leftover copy.
        if (files::fileExists(copia) || !files::copyFile(sorgente, copia, true)) {
            messaggioScrittura(copia);
            esito = EsitoInvio::ScritturaFallita;
        } else {
            const auto utente = leggiUtente();
            // Falls back to port "1" when the user's settings cannot be read, the same default
            // that leggiUtente gives for a null port.
            const QString porta = utente ? utente->portacom : QStringLiteral("1");
            const auto n = portaValida(porta);
            const auto dati = files::readBytes(copia);
            QString motivo;
            if (!n)
                motivo = L("porta seriale non valida (") + porta + L(")");
            else if (!dati)
                motivo = L("file non leggibile ") + copia;
            // An empty motivo proves that both n and dati hold a value, so this test has to stay
            // ahead of the dereferences. If the send itself fails, it fills motivo for the log and
            // the message.
            if (motivo.isEmpty() && inviaAPorta(*n, *dati, &motivo)) {
                esito = EsitoInvio::Inviato;
            } else {
                annotaErrore(fileErrori(), motivo);
                MsgBox(L("Errore stampa scontrino ") + QStringLiteral(" (") + motivo + QLatin1Char(')'),
                       dialogs::vbOKOnly);
                esito = EsitoInvio::ErroreRegistratore;
            }
        }
    }
    eventiPendenti();
    return esito;
}

void ELIMINAfileregistratore() {
    const QString tipo = tipoRegistratore();
    if (tipo.isEmpty() || tipo == QLatin1String("0") || tipo == QLatin1String("00"))
        return;
    // Types 1 and 2 alone have files to remove, at fixed paths; for the others the list stays
    // empty and the loop does nothing.
    QStringList daTogliere;
    if (tipo == QLatin1String("1"))
        daTogliere = {QStringLiteral("C:\\ECRCOM\\DATI.ECR"), QStringLiteral("C:\\ECRCOM\\trasf.bat")};
    else if (tipo == QLatin1String("2"))
        daTogliere = {QStringLiteral("C:\\DIEFFE\\DATI.ECR"), QStringLiteral("C:\\DIEFFE\\trasf.bat")};
    for (const QString& f : daTogliere)
        if (files::fileExists(f))
            files::removeFile(f);
}

} // namespace velmo::counter
