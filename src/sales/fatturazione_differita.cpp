/*
 * Gathers delivery notes not yet invoiced into deferred invoices. SELEZIONAddt reads them in an
 * order that raggruppaNote depends on, since it joins neighbours only; EMETTEfatture then issues
 * at most one invoice per group through EMETTEfattura and moves the invoice number on. Each
 * invoice is one transaction covering header, totals, accounting entry and section counter, so a
 * failure undoes that invoice and leaves the earlier ones standing. Notes open in another window
 * are set aside and handed back, for messaggioAperte to put into words.
 */
#include "sales/fatturazione_differita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/fatturazione_documenti.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/scontrino_cartaceo.h"
#include "posting/tipi.h"
#include "posting/totali.h"
#include "sales/documento_vendita.h"
#include "sales/salva_vendita.h"

namespace velmo::sales {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An empty date box: the empty mask, as stored or as a masked box gives it back ("//").
bool vuota(const QString& data) {
    for (QChar c : data)
        if (c.isDigit()) return false;
    return true;
}

// The invoice header's own data, taken from the first note it gathers.
void datiTestata(db::Database& db, qint64 fattura, qint64 ddt, const ParametriFattura& p) {
    // Edits a header that must already exist, so EMETTEfattura has NUOVOrecordmaga add it first.
    // Grouping makes the notes agree on customer, payment code, VAT code and destination; NOME,
    // CODBANC, CODVETT and the other copied fields are the first note's alone.
    db::Recordset nota = db.openRecordset(S("SELECT * FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {ddt});
    db::Recordset f = db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {fattura});
    auto metti = [&](const char* campo, const QVariant& v) {
        if (f.hasField(S(campo))) f.set(S(campo), v);
    };
    // A column is copied when both tables have it. seNullo stands in for Null: the texts become
    // empty, BUONOINT and TOTALEB become 0 and the codes stay Null.
    auto copia = [&](const char* campo, const QVariant& seNullo) {
        if (!f.hasField(S(campo)) || !nota.hasField(S(campo))) return;
        const db::FieldValue v = nota[S(campo)];
        f.set(S(campo), v.isNull() ? seNullo : v.value());
    };
    f.Edit();
    metti("DATA", p.data);
    metti("DATAINS", p.data);
    metti("DATAFAT", p.data);
    metti("FAT", QString::number(p.numero));
    metti("SEZIONALE", QString::number(p.sezione));
    metti("BOLLA", QString());
    metti("FORZATOT", S("N"));
    copia("CODIVA", QVariant());
    for (const char* c : {"NOME", "VIA", "CITTA", "CAP", "DOCUMENTO", "TELEFONO", "SCUOLA", "CLASSE", "SEZIONE", "CED1",
                          "CED2", "BUONO", "EMAIL", "NOTEBUONOI"})
        copia(c, QString());
    for (const char* c : {"BUONOINT", "TOTALEB"}) copia(c, 0);
    // The free destination goes with its code, so that the invoice prints it.
    for (const char* c : {"CODDEST", "DESTLIBERA", "CODBANC", "CODASPE", "CODTRAS", "CODVETT", "CODTITR", "CODCONS"})
        copia(c, QVariant());
    QString paga = nota[S("CODPAGA")].str();
    // A note without a payment code takes PAGASTANDARD from vlm_ditt, so the invoice can carry a
    // code its notes do not have.
    if (paga.isEmpty()) paga = db.scalar(S("SELECT PAGASTANDARD FROM vlm_ditt")).toString();
    metti("CODPAGA", paga);
    f.Update();
}

// What the notes had collected, now on the invoice: the cash and card lines moved onto it.
vb::Currency incassato(db::Database& db, qint64 fattura) {
    const Context& c = ctx();
    db::Recordset m = db.openRecordset(
        S("SELECT CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND EXOPERMOMA <> 0"),
        {fattura});
    vb::Currency totale;
    for (; !m.EOF_(); m.MoveNext()) {
        const QString conto = m[S("CONTO")].str();
        if (!posting::stessoConto(conto, c.CONTOcassa) && !posting::stessoConto(conto, c.CONTOpos)) continue;
        const vb::Currency v = m[S("IMPORTODOC")].cur();
        // Lines of section A count against the total and the others for it: 100 outside A and 30
        // under A give 70.
        totale += m[S("SEZIONE")].str().trimmed().toUpper() == QLatin1String("A") ? vb::Currency() - v : v;
    }
    return totale;
}

} // namespace

// Both dates may be left empty. The first must parse and fall after the year 2000, so 2000 itself
// is refused; the second must parse and not come before the first, the same day being accepted.
// With the first empty, d stays invalid and the second has only to parse.
bool CONTROLLAdate(const QString& data, const QString& seconda) {
    QDate d;
    if (!vuota(data)) {
        d = vb::parseDate(data.trimmed());
        if (!d.isValid() || d.year() <= 2000) return false;
    }
    if (vuota(seconda)) return true;
    const QDate a = vb::parseDate(seconda.trimmed());
    if (!a.isValid()) return false;
    return !d.isValid() || a >= d;
}

// A note's destination as one text: the code, and for the free destination "DDD" its text too.
const QString kDestinazione = QStringLiteral("(TRIM(IFNULL(CODDEST, '')) || CASE WHEN UPPER(TRIM(IFNULL(CODDEST, ''))) = "
                                             "'DDD' THEN '|' || TRIM(IFNULL(DESTLIBERA, '')) ELSE '' END)");

std::vector<NotaDifferita> SELEZIONAddt(db::Database& db, const FiltroDifferita& f) {
    QString sql = S("SELECT OPERAZIONE, CLIFOR, CODPAGA, CODIVA, BOLLA, DATABOLLA, STATUS, STATUS_UTENTE, ") + kDestinazione +
                  S(" AS DESTINAZIONE FROM vlm_01tb "
                    "WHERE (IFNULL(FAT, '') = '' OR FAT = '0') AND OPEFATDIF = 0 AND IFNULL(BOLLA, '') <> '' "
                    "AND BOLLA <> '0' AND TCLIFOR = 'C' AND TESTFATT = 'S' AND TIPO = 'VF' "
                    // A note the next year carried over is that year's to invoice.
                    "AND IFNULL(IMPORTATO, 0) = 0");
    // Each filter below adds its placeholders to sql and its values to v together. The two must
    // stay in step, because the values are matched to the placeholders by position.
    QVariantList v;
    if (!f.cliente.isEmpty()) {
        sql += S(" AND CLIFOR = ?");
        v << f.cliente;
    }
    // A date range counts when both ends are valid; with one end alone it is ignored.
    if (f.dal.isValid() && f.al.isValid()) {
        sql += S(" AND DATABOLLA BETWEEN ? AND ?");
        v << f.dal << f.al;
    }
    // The lower number switches this filter on, and an upper one alone has no effect. From 5 with
    // no upper number means 5 to 999999.
    if (!f.numeroDa.trimmed().isEmpty()) {
        // Numbers as numbers: note 10 lies between 5 and 50, not before 5.
        sql += S(" AND CAST(BOLLA AS INTEGER) BETWEEN ? AND ?");
        v << static_cast<qint64>(vb::Val(f.numeroDa))
          << static_cast<qint64>(f.numeroA.trimmed().isEmpty() ? 999999 : vb::Val(f.numeroA));
    }
    // Payment and VAT codes as the grouping compares them: letter case ignored, Null as empty.
    sql += S(" ORDER BY CLIFOR, UPPER(IFNULL(CODPAGA, '')), UPPER(IFNULL(CODIVA, '')), UPPER(") + kDestinazione +
           S("), DATABOLLA, OPERAZIONE");
    db::Recordset rs = db.openRecordset(sql, v);
    std::vector<NotaDifferita> out;
    for (; !rs.EOF_(); rs.MoveNext()) {
        NotaDifferita n;
        n.operazione = rs[S("OPERAZIONE")].toLong();
        n.clifor = rs[S("CLIFOR")].str();
        n.codpaga = rs[S("CODPAGA")].str();
        n.codiva = rs[S("CODIVA")].str();
        n.bolla = rs[S("BOLLA")].str();
        n.destinazione = rs[S("DESTINAZIONE")].str();
        n.databolla = rs[S("DATABOLLA")].date();
        n.aperta = rs[S("STATUS")].toBool();
        n.titolare = rs[S("STATUS_UTENTE")].str();
        out.push_back(n);
    }
    return out;
}

// Compares a note with the front of the last group only, so equal notes must be neighbours:
// customers A, A, B, A give three groups. The destination includes the free text of "DDD", so two
// different free addresses split the notes of one customer.
std::vector<std::vector<NotaDifferita>> raggruppaNote(const std::vector<NotaDifferita>& note) {
    std::vector<std::vector<NotaDifferita>> gruppi;
    for (const NotaDifferita& n : note) {
        // The emptiness test has to come first, because back() on an empty vector is undefined.
        const bool stessa = !gruppi.empty() && [&] {
            const NotaDifferita& p = gruppi.back().front();
            return p.clifor.toUpper() == n.clifor.toUpper() && p.codpaga.toUpper() == n.codpaga.toUpper() &&
                   p.codiva.trimmed().toUpper() == n.codiva.trimmed().toUpper() &&
                   p.destinazione.toUpper() == n.destinazione.toUpper();
        }();
        if (!stessa) gruppi.emplace_back();
        gruppi.back().push_back(n);
    }
    return gruppi;
}

namespace {
struct NumeroUsato {}; // the invoice number was found taken inside the write
} // namespace

// There are three outcomes: emessa, with the number used; errore, which stops the run; or neither,
// when no note was left to invoice because the notes were open or already invoiced elsewhere. In
// the last case the invoice number is still unused and serves the next group.
FatturaEmessa EMETTEfattura(db::Database& db, const std::vector<NotaDifferita>& note, const ParametriFattura& p) {
    FatturaEmessa e;
    if (note.empty()) return e;
    auto usato = [&] {
        MsgBox(S("Attenzione: la fattura numero %1 del sezionale %2 esiste già: fatturazione interrotta.")
                   .arg(p.numero)
                   .arg(p.sezione),
               dialogs::vbExclamation);
        e = FatturaEmessa{};
        e.errore = true;
        return e;
    };
    try {
        // Run again whole while another workstation keeps the archive busy a little longer.
        db::riprovaSeOccupato(db, [&] {
            // Starts afresh at each attempt, since a repeated run would otherwise list the same
            // open and invoiced notes twice.
            e = FatturaEmessa{};
            db::Transaction t(db);
            // Looked for inside the write, so that another workstation cannot take the number between
            // the look and the invoice.
            if (!db.scalar(S("SELECT 1 FROM vlm_01t WHERE TIPO = 'VF' AND FAT = ? AND SEZIONALE = ? "
                             "AND substr(DATAFAT, 1, 4) = ?"),
                           {QString::number(p.numero), QString::number(p.sezione), QString::number(p.data.year())})
                     .isNull())
                throw NumeroUsato{};
            // Notes held open by a document window are left to their holder, checked inside the write.
            std::vector<NotaDifferita> libere;
            // The list passed in may be stale, so STATUS is read again. An open note is handed
            // back with its present holder, not the one seen at selection.
            for (const NotaDifferita& n : note) {
                db::Recordset s = db.openRecordset(
                    S("SELECT STATUS, STATUS_UTENTE FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n.operazione});
                if (!s.EOF_() && s[S("STATUS")].toBool()) {
                    NotaDifferita a = n;
                    a.aperta = true;
                    a.titolare = s[S("STATUS_UTENTE")].str();
                    e.aperte.push_back(a);
                } else {
                    libere.push_back(n);
                }
            }
            // Leaves before an operation number is drawn.
            if (libere.empty()) return;

            QString area = S("VENDITE");
            const QString numeri = posting::NUOVAope(db, area);
            const int sep = int(numeri.indexOf(QLatin1String("_-")));
            if (sep < 0) {
                MsgBox(S("Attenzione: numero di operazione non disponibile: fatturazione interrotta."), dialogs::vbExclamation);
                e.errore = true;
                return;
            }
            const qint64 operazione = numeri.left(sep).toLongLong();
            const QString operco = numeri.mid(sep + 2, 10);
            QString programma = S("VENDITE_F");
            posting::NUOVOrecordmaga(QString::number(operazione), S("VF"), programma, p.scontoDefiscalizzato ? -1 : 0,
                                     libere.front().clifor, operco, p.ivaConai, p.conai, S("vlm_01t"), ctx().DATAlavoro);
            // The header was just created with the working date; this call writes the invoice's
            // own date, number and section over it, so it has to come second.
            datiTestata(db, operazione, libere.front().operazione, p);
            posting::AGGIUNGERECiva(S("vlm_01i"), QString::number(operazione), S("VF"), static_cast<qint32>(operco.toLongLong()));

            // The defaults of Documento are already those of an invoice: VF, VENDITE_F and the
            // three vlm_01 tables. Its number and SCODEdocumento are all that is left to set.
            Documento d;
            d.operazione = operazione;
            d.SCODEdocumento = p.scontoDefiscalizzato;
            ContabilitaDocumento c;
            // The entry's lines first, so that the notes' money lines are numbered after them.
            REGISTRAdocumento(db, d, c);
            {
                db::Recordset testa =
                    db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
                for (const NotaDifferita& n : libere) {
                    // Note 12 gives "Riferimento DDT 12 del" followed by its date; without a valid
                    // date the text ends at the number.
                    const QString riferimento = S("Riferimento DDT ") + n.bolla +
                                                (n.databolla.isValid() ? S(" del ") + vb::dateText(n.databolla) : QString());
                    // A note is listed as invoiced only when this call says so, and an empty list
                    // afterwards means no invoice.
                    if (posting::FATTURAddtDifferita(testa, n.operazione, riferimento)) e.note << n.operazione;
                }
            }
            // Every note was invoiced meanwhile elsewhere: no invoice.
            if (e.note.isEmpty()) return;
            {
                // testa ended with the block above, so header, rows and summary are opened anew
                // and the totals work on what the notes have left in the archive.
                RecordsetDocumento rs(db, d);
                // An invoice whose totals cannot be worked out is not issued: its refusal was shown.
                if (!posting::RICALCOLAopemaga::RICALCOLAtotali(S("vendite"), rs.testata, rs.corpo, rs.iva))
                    throw posting::PostingRefused(S("Attenzione: totali della fattura non ricalcolati."));
            }
            // Posted a second time because the first run came before the notes and the totals;
            // this one follows the recalculation. incassato comes after it, since it reads the
            // accounting lines stored under this invoice.
            REGISTRAdocumento(db, d, c);
            e.incassato = incassato(db, operazione);
            // The section's counter follows the invoices issued and never goes back.
            db.execute(S("UPDATE vlm_ditt SET ft%1 = MAX(COALESCE(ft%1, 0), ?)").arg(p.sezione), {p.numero});
            t.commit();
            // Set after the commit, so that a commit that fails is not reported as an issued
            // invoice.
            e.emessa = true;
            e.operazione = operazione;
            e.numero = p.numero;
        });
    } catch (const NumeroUsato&) {
        return usato(); // said once the write is rolled back, not while it holds the archive
    } catch (const posting::PostingRefused&) {
        // Reported where it was refused; nothing of the invoice stays.
        e = FatturaEmessa{};
        e.errore = true;
    } catch (const JetError& err) {
        MsgBox(S("Attenzione: fattura non emessa (%1).").arg(dettaglioErrore(err)),
               dialogs::vbCritical);
        // Drops what the attempt had gathered, open notes included, so the caller gets the error
        // alone.
        e = FatturaEmessa{};
        e.errore = true;
    }
    return e;
}

QString riepilogoFattura(vb::Currency incassato) { return S("-?O") + posting::valoreRiepilogo(incassato); }

EsitoDifferita EMETTEfatture(db::Database& db, const std::vector<NotaDifferita>& note, const ParametriFattura& p,
                             const std::function<void(int, int, const NotaDifferita&)>& avanzamento,
                             const std::function<void(const FatturaEmessa&)>& stampa) {
    EsitoDifferita r;
    const auto gruppi = raggruppaNote(note);
    // q carries the running number, which moves on only when an invoice is issued. Starting at 15
    // with three groups, the second wholly open elsewhere, the invoices are numbered 15 and 16.
    ParametriFattura q = p;
    for (size_t i = 0; i < gruppi.size(); ++i) {
        if (avanzamento) avanzamento(int(i), int(gruppi.size()), gruppi[i].front());
        const FatturaEmessa e = EMETTEfattura(db, gruppi[i], q);
        r.aperte.insert(r.aperte.end(), e.aperte.begin(), e.aperte.end());
        // A failure ends the run, but the invoices issued before it stay, each committed on its
        // own.
        if (e.errore) {
            r.interrotta = true;
            break;
        }
        if (!e.emessa) continue;
        ++r.fatture;
        r.ultimoNumero = q.numero;
        ++q.numero;
        if (stampa) stampa(e);
    }
    // The closing call has its index equal to the total and an empty note, and is made after an
    // interruption too.
    if (avanzamento) avanzamento(int(gruppi.size()), int(gruppi.size()), NotaDifferita{});
    return r;
}

QString messaggioAperte(const std::vector<NotaDifferita>& aperte) {
    if (aperte.empty()) return {};
    QStringList righe;
    // The date and the holder drop out of a line when they are missing, so its shortest form is
    // "DDT n. 12 cliente" and the customer's code.
    for (const NotaDifferita& n : aperte)
        righe << S("DDT n. ") + n.bolla + (n.databolla.isValid() ? S(" del ") + vb::dateText(n.databolla) : QString()) +
                     S(" cliente ") + n.clifor + (n.titolare.isEmpty() ? QString() : S(" (aperto da ") + n.titolare + S(")"));
    return S("Attenzione: i seguenti DDT sono aperti in un'altra postazione e non sono stati fatturati:\n") +
           righe.join(QLatin1Char('\n'));
}

} // namespace velmo::sales
