#include "sales/numeri_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/entrata_buono.h"
#include "posting/partite_documento.h"
#include "posting/vendita_aperta.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <tuple>

#include <functional>

namespace velmo::sales {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

bool domandaSiNo(const QString& testo) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

bool intero(const QString& testo) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]+$"));
    return cifre.match(testo.trimmed()).hasMatch();
}

struct Regole {
    const char* campoNumero;   // FAT / BOLLA
    const char* campoSezione;  // SEZIONALE / SEZIONALEBOLLA
    const char* campoData;     // DATAFAT / DATABOLLA
    bool ddt;
    bool nota = false;         // the credit-note window's own numbering (nocre follows the number)
};

// An invoice holding goods of the operation charges them and states them in its register: the
// operation numbered would be a second invoice of the same goods. The invoice's operation, 0 for none.
qint64 fatturataAltrove(db::Database& db, const Documento& d, const Regole& g) {
    if (g.ddt || g.nota || d.notaCredito())
        return 0;
    return posting::fatturaCheTiene(db, d.testata(), d.operazione, d.TI_PO);
}

void rifiutaFatturata(qint64 fattura) {
    MsgBox(QStringLiteral("Attenzione : Impossibile modificare, operazione già fatturata (operazione di magazzino ") +
           QString::number(fattura) + QStringLiteral(")."));
}

// The write of an accepted number: 1 written, 0 failed (reported; `fattura` the invoice found holding
// goods of the operation meanwhile), -1 the number was taken by another customer's document after
// the questions (nothing written: ask again).
int scrive(db::Database& db, db::Recordset& h, const NumeroDocumento& n, const Regole& g, const QString& numero,
           qint64 sezione, qint64 valore, qint64 contatoreLetto, const Documento& d,
           const std::function<bool()>& presoNelFrattempo, qint64& fattura) {
    // Every question answered: number, section and date go in together, with the counter.
    QString contatore;
    if (g.nota || (d.notaCredito() && !g.ddt))
        contatore = s("nocre");
    else if (g.ddt && sezione >= 1 && sezione <= 5)
        contatore = QStringLiteral("numbolla%1").arg(sezione);
    else if (!g.ddt && sezione >= 1 && sezione <= 9)
        contatore = QStringLiteral("ft%1").arg(sezione);
    try {
        // Run again whole while another workstation keeps the archive busy a little longer.
        return db::riprovaSeOccupato(db, [&] {
            db::Transaction t(db);
            if (presoNelFrattempo())
                return -1;
            // Another workstation's invoice may have taken its goods since the questions.
            if ((fattura = fatturataAltrove(db, d, g)) != 0)
                return 0;
            const QString vecchio = h[QLatin1String(g.campoNumero)].str();
            // What is left to collect moves with the collections naming the number.
            posting::DifferenzaInCorso daIncassare(db, {d.testata(), d.operazione, d.TI_PO});
            h.Edit();
            h.set(QLatin1String(g.campoNumero), numero);
            h.set(QLatin1String(g.campoSezione), QString::number(sezione));
            h.set(QLatin1String(g.campoData), vb::parseDate(n.data));
            if (vb::IsNumeric(n.peso))
                h.set(s("PESO"), posting::numero(n.peso).toVariant());
            if (vb::IsNumeric(n.colli))
                h.set(s("TOTCOLLI"), posting::numero(n.colli).toVariant());
            if (g.ddt) {
                if (vb::IsDate(n.dataTrasporto))
                    h.set(s("DATAtrasporto"), vb::parseDate(n.dataTrasporto));
                const QTime ora = QTime::fromString(n.oraTrasporto.trimmed(), s("h:mm"));
                if (ora.isValid())
                    h.set(s("ORAtrasporto"), ora.toString(s("hh:mm")));
            }
            h.Update();
            if (!g.ddt)
                posting::partite::numeraRighe(db, d.operazione, d.TI_PO, numero, vb::parseDate(n.data));
            else
                posting::partite::numeraIncassi(db, d.operazione, d.TI_PO, vecchio, numero);
            // The credit-note window sets its counter to the number given, a lower one too; a
            // counter moved since it was read for this number holds another workstation's note,
            // and taken back below it every next proposal would be a number already given.
            if (g.nota)
                db.execute(s("UPDATE vlm_ditt SET nocre = ? WHERE COALESCE(nocre, 0) <= ? OR COALESCE(nocre, 0) = ?"),
                           {valore, valore, contatoreLetto});
            else if (!contatore.isEmpty())
                db.execute(QStringLiteral("UPDATE vlm_ditt SET %1 = ? WHERE rowid = (SELECT MIN(rowid) FROM vlm_ditt) "
                                          "AND COALESCE(%1, 0) <= ?")
                               .arg(contatore),
                           {valore, valore});
            daIncassare.muovi();
            t.commit();
            return 1;
        });
    } catch (const JetError& err) {
        erroreArchivio(err, QStringLiteral("numero del documento"));
        return 0;
    }
}

bool assegna(db::Database& db, const Documento& d, NumeroDocumento& n, const Regole& g) {
    // A blank pasted or typed beside the number is not part of it: kept, it would hide the
    // number from the search for another document carrying it.
    const QString numero = n.numero.trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return false;
    if (const qint64 fattura = fatturataAltrove(db, d, g)) {
        rifiutaFatturata(fattura);
        return false;
    }
    if (!intero(numero)) {
        if (g.nota)
            MsgBox(QStringLiteral("Attenzione: il numero della nota credito deve contenere solo cifre."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
        else
            MsgBox(QStringLiteral("Attenzione: Il numero del documento deve essere un numero intero."));
        return false;
    }
    // Section and number as the header stores them, each within its column's room.
    const double sezioneLetta = vb::Val(n.sezione);
    const QString sezioneScritta = QString::number(std::trunc(sezioneLetta), 'f', 0);
    for (const auto& [testo, colonna, casella] :
         {std::tuple{numero, g.campoNumero, g.ddt ? "N° DDT" : "N° fattura"}, std::tuple{sezioneScritta, g.campoSezione, "Sezionale"}}) {
        const int spazio = spazioTestata(QLatin1String(colonna));
        if (spazio > 0 && testo.size() > spazio) {
            MsgBox(QStringLiteral("Attenzione: %1 troppo lungo (%2): al massimo %3 cifre.")
                       .arg(QString::fromUtf8(casella), testo)
                       .arg(spazio),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
            return false;
        }
    }
    if (!vb::IsDate(n.data)) {
        if (g.ddt || g.nota)
            MsgBox(QStringLiteral("Assegnazione automatica della data odierna."), dialogs::vbOKOnly);
        // An invoice takes the window's date (changed by F8, as its header took it); a delivery
        // note the program's.
        const QDate oggi = !g.ddt && n.dataLavoro.isValid() ? n.dataLavoro : ctx().DATAlavoro;
        n.data = oggi.toString(g.nota ? s("dd/MM/yyyy") : s("dd/MM/yy"));
    }
    const QString testata = d.testata();
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                                       {d.operazione, d.TI_PO});
    if (h.EOF_())
        return false;
    const QString attuale = h[QLatin1String(g.campoNumero)].str();
    if (!attuale.isEmpty() && attuale != numero &&
        !domandaSiNo(g.ddt ? QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di ddt ? ")
                           : QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di fattura ? ")))
        return false;
    const qint64 sezione = static_cast<qint64>(sezioneLetta);
    const QString tipi = g.ddt ? s("TIPO IN (?, 'BF')") : s("TIPO = ?");
    const QString trova = QStringLiteral("SELECT CLIFOR, %1 FROM %2 WHERE %3 = ? AND %4 AND CAST(COALESCE(%5, 0) AS INTEGER) = ? "
                                         "AND NOT (OPERAZIONE = ? AND TIPO = ?) LIMIT 1")
                              .arg(QLatin1String(g.campoData), testata, QLatin1String(g.campoNumero), tipi,
                                   QLatin1String(g.campoSezione));
    // Another document that carries the number, the same customer's too: the document itself is
    // left out of the search, so a second document of that customer is not the number confirmed
    // again (two workstations gave one number to two notes of one customer).
    auto altroCliente = [&](db::Recordset& altro) {
        altro = db.openRecordset(trova, {numero, d.TI_PO, sezione, d.operazione, d.TI_PO});
        return !altro.EOF_();
    };
    const qint64 valore = numero.toLongLong();
    const qint64 contatoreLetto =
        g.nota ? n.contatoreProposta.value_or(db.scalar(s("SELECT COALESCE(nocre, 0) FROM vlm_ditt LIMIT 1")).toLongLong()) : 0;
    bool forzato = false, precedenteChiesto = false;
    // The questions are asked outside the write; the write looks again, and a number another
    // workstation took meanwhile is asked about before it is used a second time.
    for (;;) {
        db::Recordset altro;
        if (!forzato && altroCliente(altro)) {
            const QString data = vb::dateText(altro[QLatin1String(g.campoData)].date());
            const QString documento = g.nota ? s("La nota credito ") : s("La fattura ");
            const QString domanda = g.ddt ? QStringLiteral("ATTENZIONE:  Il ddt ") + numero +
                                                QStringLiteral(" è già stata emesso in data ") + data +
                                                QStringLiteral(" al cliente ") + altro[s("CLIFOR")].str() +
                                                QStringLiteral(".  VUOI FORZARE ?? ")
                                          : QStringLiteral("ATTENZIONE:  ") + documento + numero +
                                                QStringLiteral(" è già stata emessa in data ") + data +
                                                QStringLiteral(" al cliente ") + altro[s("CLIFOR")].str() +
                                                QStringLiteral(".  VUOI FORZARE ?? ");
            if (!domandaSiNo(domanda))
                return false;
            forzato = true;
        }
        if (!precedenteChiesto && valore >= 2 && (g.ddt || g.nota || n.NUOVAtestata)) {
            precedenteChiesto = true;
            const QString precedente = QString::number(valore - 1);
            db::Recordset prima = db.openRecordset(trova, {precedente, d.TI_PO, sezione, d.operazione, d.TI_PO});
            if (prima.EOF_() &&
                !domandaSiNo(g.ddt ? QStringLiteral("Attenzione: Il ddt numero ") + precedente +
                                         QStringLiteral(" non è stato emesso. VUOI FORZARE ?? ")
                                   : (g.nota ? s("Attenzione: la nota credito numero ") : s("Attenzione: la fattura numero ")) + precedente +
                                         QStringLiteral(" non è stata emessa. VUOI FORZARE ?? ")))
                return false;
        }
        qint64 fattura = 0;
        const int esito = scrive(
            db, h, n, g, numero, sezione, valore, contatoreLetto, d,
            [&] {
                db::Recordset r;
                return !forzato && altroCliente(r);
            },
            fattura);
        if (fattura != 0)
            rifiutaFatturata(fattura);
        if (esito >= 0)
            return esito == 1;
    }
}

} // namespace

bool ASSEGNAnumerofattura(db::Database& db, const Documento& d, NumeroDocumento& n) {
    return assegna(db, d, n, {"FAT", "SEZIONALE", "DATAFAT", false});
}

bool ASSEGNAnumeroddt(db::Database& db, const Documento& d, NumeroDocumento& n) {
    return assegna(db, d, n, {"BOLLA", "SEZIONALEBOLLA", "DATABOLLA", true});
}

bool ASSEGNAnumeronotacredito(db::Database& db, const Documento& d, NumeroDocumento& n) {
    return assegna(db, d, n, {"FAT", "SEZIONALE", "DATAFAT", false, true});
}

} // namespace velmo::sales
