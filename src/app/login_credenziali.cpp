// The sign-in's first half: who signs in, into which company and year, and the archive opened.
#include "app/login_credenziali.h"

#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/edition.h"
#include "util/password_hash.h"
#include "util/rete.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::app {

using namespace util;

namespace {
const QString CRLF = QStringLiteral("\r\n");
} // namespace

QString codiceUtente(const QString& testo) {
    const qsizetype trattino = testo.indexOf(QLatin1Char('-'));
    if (trattino < 0)
        return testo.trimmed();
    return testo.left(std::max<qsizetype>(trattino - 1, 0)).trimmed();
}

PartiAzienda partiAzienda(const QString& testo) {
    PartiAzienda p;
    const qsizetype trattino = testo.indexOf(QLatin1Char('-'));
    if (trattino >= 0)
        p.codice = testo.left(trattino).trimmed();
    if (currentEdition().shortLists) {
        // "code  - name  - year": the year follows the last "- ".
        const qsizetype ultimo = testo.lastIndexOf(QLatin1String("- "));
        if (ultimo > trattino)
            p.anno = testo.mid(ultimo + 2).trimmed().left(4);
        return p;
    }
    const qsizetype doppio = testo.indexOf(QLatin1String("--"));
    if (doppio >= 7)
        p.anno = testo.mid(doppio - 7, 4);
    return p;
}

QString voceAzienda(const QString& codice, const QString& anno, const QString& ragsoc) {
    if (currentEdition().shortLists)
        return codice + QStringLiteral("  - ") + ragsoc.left(38) + QStringLiteral("  - ") + anno;
    return codice + QStringLiteral("  - ") + anno + QStringLiteral("   ---") + ragsoc.left(38);
}

QString voceUtenteBreve(const QString& codice, const QString& descrizione) {
    return codice.leftJustified(3, QLatin1Char(' ')) + QStringLiteral("  - ") + descrizione.left(30).toUpper();
}

QString fileUltimoUtente(bool rete) {
    return rete ? QStringLiteral("C:\\utente.velmo.NET") : QStringLiteral("C:\\utente.velmo");
}

bool registraUltimoAccesso(const QString& ultimaAzienda, const QString& azienda, const QString& anno,
                           const QDate& dataLavoro) {
    const qsizetype trattino = ultimaAzienda.indexOf(QLatin1Char('-'));
    const QString ultimoCodice = trattino >= 0 ? ultimaAzienda.left(trattino).trimmed().toUpper() : azienda.toUpper();
    const QString annoData = QStringLiteral("%1").arg(dataLavoro.year(), 4, 10, QLatin1Char('0'));
    return anno >= annoData || ultimoCodice != azienda.toUpper();
}

QString domandaAnno(const QDate& dataLavoro, const QString& anno) {
    return QStringLiteral("Attenzione: Anno di registrazione (") + QString::number(dataLavoro.year()) +
           QStringLiteral(") incompatibile ") + CRLF + QStringLiteral("con l'anno memorizzato nell'anagrafica azienda (") +
           anno + QStringLiteral(").  ") + CRLF + CRLF + QStringLiteral("CONTINUARE COMUNQUE ? ");
}

QString messaggioUtenteInesistente(const QString& codice) {
    return QStringLiteral("ATTENZIONE : L'UTENTE ") + codice + QStringLiteral(" NON E' ABILITATO O NON ESISTE.");
}

// --- the login window's part ---------------------------------------------------------------

void frmLogin::rifiuta(const QString& messaggio, QWidget* focus) {
    MsgBox(messaggio, dialogs::vbOKOnly + dialogs::vbCritical, QStringLiteral("Errore"));
    if (focus)
        focus->setFocus();
}

bool frmLogin::posizionaAzienda() {
    db::Recordset& rs = ctx().RSaziende;
    const QString testo = cmbditte->currentText();
    const PartiAzienda parti = partiAzienda(testo);
    auto indica = [&]() {
        const QString codice = rs[QStringLiteral("CODICE")].str();
        const QString anno = rs[QStringLiteral("ANNO")].str();
        if (voceAzienda(codice, anno, rs[QStringLiteral("RAGSOC")].str()) == testo)
            return true;
        // The last company of a user, shown as it was when it was chosen.
        return !parti.codice.isEmpty() && !parti.anno.isEmpty() && parti.codice.toUpper() == codice.toUpper() &&
               parti.anno.toUpper() == anno.toUpper();
    };
    if (rs.BOF() && rs.EOF_())
        return false;
    if (!rs.BOF() && !rs.EOF_() && indica())
        return true;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        if (indica())
            return true;
    return false;
}

void frmLogin::chiudeArchivio() {
    if (ctx().DBazienda) {
        ctx().DBazienda->close();
        ctx().DBazienda.reset();
    }
}

bool frmLogin::accessoCredenziali(Accesso& a) {
    Context& c = ctx();

    cmbpercorso->setEditText(cmbpercorso->currentText().toUpper());
    const QString testoUtente = CMBUTENTI->currentText();
    a.codiceUtente = codiceUtente(testoUtente);
    if (!testoUtente.isEmpty())
        files::writeLine(fileUltimoUtente(avvioDaRete()), a.codiceUtente);
    // The workstation's data-folder file is written once the sign-in has succeeded.

    if (cmbditte->count() == 0)
        return false;

    const QDate data = vb::parseDate(TXTDATA->text());
    if (!data.isValid()) {
        rifiuta(QStringLiteral("Attenzione: Data di lavoro non valida."), TXTDATA);
        return false;
    }
    c.DATAlavoro = data;

    if (cmbditte->currentText().isEmpty() || !posizionaAzienda()) {
        rifiuta(QStringLiteral("Selezionare azienda."), cmbditte);
        return false;
    }

    const QString passwordAzienda = c.RSaziende[QStringLiteral("password")].str();
    if (!passwordAzienda.isEmpty()) {
        if (txtpassazienda->text().isEmpty()) {
            rifiuta(QStringLiteral("Inserire la password per l'azienda."), txtpassazienda);
            return false;
        }
        if (!passwordMatches(passwordAzienda, txtpassazienda->text())) {
            rifiuta(QStringLiteral("Password inserita errata. Ridigitare"), txtpassazienda);
            return false;
        }
        if (!isPasswordHash(passwordAzienda))
            a.rehashAzienda = txtpassazienda->text();
    }

    QString diritto, passwordUtente, codice;
    bool vislib = false;
    {
        db::Recordset u = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"),
                                                     {a.codiceUtente});
        if (u.BOF() && u.EOF_()) {
            rifiuta(messaggioUtenteInesistente(a.codiceUtente), CMBUTENTI);
            return false;
        }
        const db::FieldValue passcanc = u[QStringLiteral("passcanc")];
        diritto = passcanc.isNull() ? QStringLiteral("N") : passcanc.str().toUpper();
        passwordUtente = u[QStringLiteral("password")].str();
        codice = u[QStringLiteral("codice")].str();
        vislib = u[QStringLiteral("VISLIB")].toBool();
    }
    if (!passwordUtente.isEmpty()) {
        if (txtpass->text().isEmpty()) {
            rifiuta(QStringLiteral("Inserire la password."), txtpass);
            return false;
        }
        if (!passwordMatches(passwordUtente, txtpass->text())) {
            rifiuta(QStringLiteral("Password inserita errata. Ridigitare"), txtpass);
            return false;
        }
        if (!isPasswordHash(passwordUtente))
            a.rehashUtente = txtpass->text();
    }

    const QString codiceAzienda = c.RSaziende[QStringLiteral("CODICE")].str();
    const QString annoAzienda = c.RSaziende[QStringLiteral("ANNO")].str();
    // Code and year name the archive's folder.
    if (!files::isPlainName(codiceAzienda + QLatin1Char('_') + annoAzienda)) {
        rifiuta(QStringLiteral("Attenzione: il codice azienda ") + codiceAzienda +
                    QStringLiteral(" non può essere usato come nome della cartella dell'archivio."),
                cmbditte);
        return false;
    }
    // Over a program at work on another company or year, that year's windows close first, while
    // their archive and the working context are still theirs; one that stays open keeps the
    // program where it is.
    if (ripresa_.attiva &&
        (codiceAzienda.compare(ripresa_.azienda, Qt::CaseInsensitive) != 0 || vb::Val(annoAzienda) != vb::Val(ripresa_.anno))) {
        frmMain* m = mainWindowIfAny();
        if (m && !m->chiudeFinestre(UnloadMode::MdiForm, this))
            return false;
    }

    c.UTENTEabilitatomodifiche = diritto == QLatin1String("S");
    c.UTENTEcorrente = codice;
    c.ANNOcatalogo = c.DBsistema->scalar(QStringLiteral("SELECT ANNO_CATA FROM INFO LIMIT 1")).toString();

    c.RSutenti.Requery();
    if (!(c.RSutenti.BOF() && c.RSutenti.EOF_()))
        for (c.RSutenti.MoveFirst(); !c.RSutenti.EOF_(); c.RSutenti.MoveNext()) {
            const db::FieldValue v = c.RSutenti[QStringLiteral("codice")];
            if (!v.isNull() && v.str().trimmed().toUpper() == a.codiceUtente.toUpper())
                break;
        }

    c.AZIENDAcorrente = codiceAzienda;
    c.ANNOcorrente = annoAzienda;
    c.NOMEazienda = c.RSaziende[QStringLiteral("RAGSOC")].str();

    if (QString::number(data.year()) != c.ANNOcorrente) {
        const int risposta = MsgBox(domandaAnno(data, c.ANNOcorrente),
                                    dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        if (risposta != dialogs::vbYes) {
            // The program at work behind the sign-in stays on the year it works on.
            if (ripresa_.attiva && c.DBazienda)
                ripristinaRipresa();
            TXTDATA->setFocus();
            return false;
        }
    }

    a.registraUltimo = registraUltimoAccesso(txtultazienda->text(), c.AZIENDAcorrente, c.ANNOcorrente, data);
    a.ultimaAzienda = cmbditte->currentText();
    a.ultimoLog = TXTDATA->text();

    QString cartellaDati;
    if (!(c.RSdatiinstallazione.BOF() && c.RSdatiinstallazione.EOF_())) {
        c.RSdatiinstallazione.MoveFirst();
        cartellaDati = c.RSdatiinstallazione[QStringLiteral("CARTELLADATI")].str();
    }
    const Edition& e = currentEdition();
    if (e.variaCatalogue && files::fileExists(cartellaDati + QStringLiteral("\\CATALOGO_VARIA.MDB")))
        c.CATALOGOVARIApresente = true;
    c.VISUALIZZAdatilibro = vislib;

    c.PERCORSOazienda =
        cartellaAzienda(files::appPathWin(), cartellaDati, c.PERCORSOutente, c.AZIENDAcorrente, c.ANNOcorrente);
    // An edition that keeps printers by index alone applied it in the login window already.
    if (e.printerByName)
        IMPOSTAstampanteutente();
    c.PERCORSOazienda = c.PERCORSOazienda.toUpper();

    if (!ASSEGNApercorso(c.PERCORSOazienda))
        return false;
    ALLINEAdatabase(false, QString());
    return true;
}

} // namespace velmo::app
