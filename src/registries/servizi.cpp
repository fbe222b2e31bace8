#include "registries/servizi.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"

#include <QKeyEvent>

namespace velmo::registries {

namespace {

db::Database& archivio(const QString& archivioPrecedente = {}) {
    db::DatabasePtr db = archivioPrecedente.isEmpty() ? ctx().DBazienda : ctx().DBannoprec1;
    if (!db)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    return *db;
}

// The registry table of an account kind; empty for an unknown kind.
QString tabellaConto(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return QStringLiteral("vlm_cl");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("vlm_fo");
    if (tipo == QLatin1String("O") || tipo == QLatin1String("S"))
        return QStringLiteral("vlm_con");
    return {};
}

void nonDisponibile(const QString& cosa) {
    MsgBox(QStringLiteral("Attenzione: %1 non è disponibile in questa versione del programma.").arg(cosa),
           dialogs::vbExclamation);
}

} // namespace

int codiceTasto(const QKeyEvent* e) {
    const int k = e->key();
    const bool tastierino = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return tastierino ? 96 + (k - Qt::Key_0) : 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return tastierino ? 107 : 187;
    case Qt::Key_Minus: return tastierino ? 109 : 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return tastierino ? 110 : 190;
    case Qt::Key_Slash: return tastierino ? 111 : 191;
    default: return k > 0 && k < 0x80 ? 255 : 0;
    }
}

Servizi& servizi() {
    static Servizi s;
    return s;
}

void RICALCOLAcoge(const QString& conto, const QString& tipo, const QString& archivioPrecedente, bool silenzioso) {
    if (servizi().RICALCOLAcoge) {
        servizi().RICALCOLAcoge(conto, tipo, archivioPrecedente, silenzioso);
        return;
    }
    const QString t = tipo.toUpper();
    const QString tabella = tabellaConto(t);
    if (conto.isEmpty() || tabella.isEmpty())
        return;
    db::Database& db = archivio(archivioPrecedente);
    db::Transaction tr(db);
    db::Recordset righe = db.openRecordset(
        QStringLiteral("SELECT SEZIONE, IMPORTODOC FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? ORDER BY OPERAZIONE"),
        {conto, t});
    vb::Currency dare, avere;
    const bool nessuno = righe.EOF_();
    for (; !righe.EOF_(); righe.MoveNext()) {
        const QString sezione = righe[QStringLiteral("SEZIONE")].str().toUpper();
        const vb::Currency importo = righe[QStringLiteral("IMPORTODOC")].cur();
        if (sezione == QLatin1String("D"))
            dare += importo;
        else if (sezione == QLatin1String("A"))
            avere += importo;
    }
    righe.Close();
    db.execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?").arg(tabella),
               {dare.toVariant(), avere.toVariant(), (dare - avere).toVariant(), conto});
    tr.commit();
    if (nessuno && !silenzioso)
        MsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOKOnly);
}

void ELIMINAapertura(const QString& conto, const QString& tipo) {
    if (servizi().ELIMINAapertura) {
        servizi().ELIMINAapertura(conto, tipo);
        return;
    }
    const QString t = tipo.toUpper();
    db::Database& db = archivio();
    db::Recordset ap = db.openRecordset(
        QStringLiteral("SELECT rowid AS riga, SEZIONE, IMPORTODOC FROM vlm_01m WHERE CONTO = ? AND TIPOMOMA = 'AC' "
                       "AND TCLIFOR = ?"),
        {conto, t});
    if (ap.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Nessun movimento di apertura per il conto selezionato."), dialogs::vbOKOnly);
        return;
    }
    const qint64 riga = ap[QStringLiteral("riga")].toLong();
    const QString sezione = ap[QStringLiteral("SEZIONE")].str().toUpper();
    const vb::Currency importo = ap[QStringLiteral("IMPORTODOC")].cur();
    ap.Close();
    if (MsgBox(QStringLiteral("Attenzione: Confermare l'eliminazione del movimento di apertura conti ? "),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    // The movement and the balance it is part of go together.
    db::Transaction tr(db);
    // Removed meanwhile by another workstation: its amount is out of the balance already.
    if (db.execute(QStringLiteral("DELETE FROM vlm_01m WHERE rowid = ?"), {riga}) == 0)
        return;
    const QString tabella = tabellaConto(t);
    if (!tabella.isEmpty()) {
        db::Recordset acc = db.openRecordset(
            QStringLiteral("SELECT SALDODARE, SALDOAVERE FROM %1 WHERE CODICE = ?").arg(tabella), {conto});
        if (!acc.EOF_()) {
            vb::Currency dare = acc[QStringLiteral("SALDODARE")].cur();
            vb::Currency avere = acc[QStringLiteral("SALDOAVERE")].cur();
            acc.Close();
            if (sezione == QLatin1String("D"))
                dare -= importo;
            else if (sezione == QLatin1String("A"))
                avere -= importo;
            db.execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?").arg(tabella),
                       {dare.toVariant(), avere.toVariant(), (dare - avere).toVariant(), conto});
        }
    }
    tr.commit();
}

void VISUALIZZAscheda(const QString& tipo, const QString& conto) {
    if (servizi().VISUALIZZAscheda) {
        servizi().VISUALIZZAscheda(tipo, conto);
        return;
    }
    nonDisponibile(QStringLiteral("la scheda contabile"));
}

bool mostraScheda(const RichiestaScheda& richiesta) {
    if (!servizi().PREPARAhelp || !servizi().mostraHelp) {
        nonDisponibile(QStringLiteral("la scheda movimenti"));
        return false;
    }
    if (!servizi().PREPARAhelp(richiesta))
        return false;
    servizi().mostraHelp();
    return true;
}

void mostraListini(const QString& codiceCliente) {
    if (servizi().mostraListini) {
        servizi().mostraListini(codiceCliente);
        return;
    }
    nonDisponibile(QStringLiteral("la gestione dei listini"));
}

} // namespace velmo::registries
