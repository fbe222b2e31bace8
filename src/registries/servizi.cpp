#include "registries/servizi.h"

#include "registries/frmHelp.h"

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

} // namespace

void nonDisponibile(const QString& cosa) {
    MsgBox(QStringLiteral("Attenzione: %1 non è disponibile in questa versione del programma.").arg(cosa),
           dialogs::vbExclamation);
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

namespace {
bool agganciato() { return servizi().PREPARAhelp && servizi().mostraHelp; }
} // namespace

bool PREPARAhelp(RichiestaScheda& richiesta) {
    return agganciato() ? servizi().PREPARAhelp(richiesta) : PREPARAscheda(richiesta);
}

void mostraHelp() {
    if (agganciato())
        servizi().mostraHelp();
    else
        help().Show(true);
}

bool mostraScheda(const RichiestaScheda& richiesta) {
    RichiestaScheda r = richiesta;
    if (!PREPARAhelp(r))
        return false;
    mostraHelp();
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
