#include "posting/riallineamento.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "platform/log.h"
#include "posting/differenza_documento.h"
#include "posting/entrata_buono.h"
#include "posting/tipi.h"
#include "schema/create.h"
#include "schema/registry.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace velmo::posting {

namespace {

const QString kSegni = QStringLiteral("vlm_riallineare");

std::vector<Riallineatore>& routine() {
    static std::vector<Riallineatore> v;
    return v;
}

// The marks the busy archive would not take yet: kept by this workstation for its archive.
std::vector<TestataDiArchivio>& tenuti() {
    static std::vector<TestataDiArchivio> v;
    return v;
}

QString tabellaDi(const TestataBloccabile& t) { return t.tabella.trimmed().toLower(); }

bool tenutoQui(db::Database& db, const TestataBloccabile& t) {
    return std::any_of(tenuti().begin(), tenuti().end(), [&](const TestataDiArchivio& k) { return k.di(db.hostPath(), t); });
}

void dimentica(db::Database& db, const TestataBloccabile& t) {
    auto& v = tenuti();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const TestataDiArchivio& k) { return k.di(db.hostPath(), t); }), v.end());
}

void segniPronti(db::Database& db) {
    if (db.tableExists(kSegni))
        return;
    if (const schema::Table* s = schema::registry().find(schema::DbKind::Archive, kSegni))
        schema::createTable(db, *s);
}

// The mark written, in the caller's transaction when there is one.
void scriveSegno(db::Database& db, const TestataBloccabile& t) {
    segniPronti(db);
    db.execute(QStringLiteral("INSERT OR REPLACE INTO vlm_riallineare (TABELLA, OPERAZIONE, TIPO, DATAORA) VALUES (?, ?, ?, ?)"),
               {tabellaDi(t), t.operazione, t.tipo, now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

bool segnatoInArchivio(db::Database& db, const TestataBloccabile& t) {
    return db.tableExists(kSegni) &&
           !db.scalar(QStringLiteral("SELECT 1 FROM vlm_riallineare WHERE TABELLA = ? AND OPERAZIONE = ? AND TIPO = ?"),
                      {tabellaDi(t), t.operazione, t.tipo})
                .isNull();
}

void cancellaSegno(db::Database& db, const TestataBloccabile& t) {
    if (db.tableExists(kSegni))
        db.execute(QStringLiteral("DELETE FROM vlm_riallineare WHERE TABELLA = ? AND OPERAZIONE = ? AND TIPO = ?"),
                   {tabellaDi(t), t.operazione, t.tipo});
}

// The tables beside a header: its VAT summary and whether its operation numbers name entries.
struct Tabelle {
    QString testata, riepilogo;
    bool entrata = false;
};

std::optional<Tabelle> tabelleDi(const TestataBloccabile& t) {
    const QString n = tabellaDi(t);
    if (n == QLatin1String("vlm_01t") || n == QLatin1String("vlm_01tb"))
        return Tabelle{n, QStringLiteral("vlm_01i"), true};
    // A quote posts nothing: its numbers are its own.
    if (n == QLatin1String("vlm_pr"))
        return Tabelle{n, QStringLiteral("vlm_pri"), false};
    return std::nullopt;
}

// What the routines derive, as the archive holds it: the header's row, its VAT summary and the
// lines of its entries that carry an amount (their wording, who wrote them and when, and the
// open-item state the header holds, left out), and how many lines of zero they hold.
// The same after a routine as before: the routine found no figure to put right.
QString impronta(db::Database& db, const Tabelle& k, const TestataBloccabile& t) {
    QStringList out;
    auto righe = [&](const QString& sql, std::initializer_list<const char*> fuori, const char* importo) {
        for (db::Recordset rs = db.openRecordset(sql, {t.operazione, t.tipo}); !rs.EOF_(); rs.MoveNext()) {
            if (importo && rs[QLatin1String(importo)].cur().isZero())
                continue;
            const QStringList nomi = rs.fieldNames();
            QStringList campi;
            for (int i = 0; i < nomi.size(); ++i)
                if (std::none_of(fuori.begin(), fuori.end(),
                                 [&](const char* f) { return nomi[i].compare(QLatin1String(f), Qt::CaseInsensitive) == 0; }))
                    campi << rs.field(i).str();
            out << campi.join(QChar(0x1f));
        }
        out << QString();
    };
    righe(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(k.testata), {}, nullptr);
    righe(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(k.riepilogo), {}, nullptr);
    if (k.entrata) {
        righe(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
              {"DESCRIZIONE", "ORA", "UTENTE", "TESTPARTITA", "STATUS", "STATUS_UTENTE"}, "IMPORTODOC");
        // Lines of zero counted, not read: a routine that takes an entry of zeros away (a counter
        // sale left with nothing in it) changed the entry.
        out << db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                        "IFNULL(IMPORTODOC, 0) = 0"),
                         {t.operazione, t.tipo})
                   .toString();
    }
    return out.join(QLatin1Char('\n'));
}

// The weight and parcels typed on a document's foot: no routine derives them.
struct Piede {
    QVariant peso, colli;
};

Piede piedeDi(db::Database& db, const Tabelle& k, const TestataBloccabile& t) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT PESO, TOTCOLLI FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(k.testata),
                                        {t.operazione, t.tipo});
    if (rs.EOF_())
        return {};
    return {rs[QStringLiteral("PESO")].value(), rs[QStringLiteral("TOTCOLLI")].value()};
}

// The routine of the document's kind, in a savepoint kept only when it changed a figure: a
// document in step with its rows is left as it was, nothing written. Its heading, "" when no
// routine takes it.
QString eseguiRoutine(db::Database& db, const TestataBloccabile& t) {
    const std::optional<Tabelle> k = tabelleDi(t);
    if (!k)
        return {};
    const QString prima = impronta(db, *k, t);
    const Piede piede = piedeDi(db, *k, t);
    db::Transaction tr(db);
    QString titolo;
    for (size_t i = 0; titolo.isEmpty() && i < routine().size(); ++i)
        titolo = routine()[i](db, t);
    if (titolo.isEmpty())
        return titolo;
    if (k->entrata)
        entrataBuonoFatturato(db, k->testata, t.operazione, t.tipo);
    // What is left to collect is what the card gives, whatever the writes before left.
    DIFFERENZAsegue(db, t);
    const Piede dopo = piedeDi(db, *k, t);
    if (dopo.peso != piede.peso || dopo.colli != piede.colli)
        db.execute(QStringLiteral("UPDATE %1 SET PESO = ?, TOTCOLLI = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(k->testata),
                   {piede.peso, piede.colli, t.operazione, t.tipo});
    if (impronta(db, *k, t) != prima)
        tr.commit();
    return titolo;
}

} // namespace

const QString& fraseRiallineamento() {
    static const QString f = QStringLiteral("Il documento sarà riallineato alle sue righe quando verrà lasciato.");
    return f;
}

void installaRiallineatori(std::vector<Riallineatore> r) { routine() = std::move(r); }

QString riallineaDocumento(db::Database& db, const TestataBloccabile& t) {
    db::Transaction tr(db);
    const QString titolo = eseguiRoutine(db, t);
    cancellaSegno(db, t);
    tr.commit();
    return titolo;
}

void riallineato(db::Database& db, const TestataBloccabile& t) {
    cancellaSegno(db, t);
    dimentica(db, t);
}

void segnaDaRiallineare(db::Database& db, const TestataBloccabile& t) noexcept {
    try {
        if (!tenutoQui(db, t))
            tenuti().push_back({db.hostPath(), t});
        // One try: the archive that refused the write is likely to refuse this too, and the
        // release writes the mark kept here in its own transaction.
        if (!db.inTransaction()) {
            scriveSegno(db, t);
        }
    } catch (...) {
    }
}

QString rifiutoOccupato(db::Database& db) noexcept {
    try {
        const std::vector<TestataBloccabile> tenute = tenuteQui(db);
        for (const TestataBloccabile& t : tenute)
            segnaDaRiallineare(db, t);
        return tenute.empty() ? QString() : fraseRiallineamento();
    } catch (...) {
        return {};
    }
}

QString aCapoSeOccupato(const JetError& e) noexcept {
    try {
        const db::DatabasePtr db = ctx().DBazienda;
        if (e.number() != jet::Locked || !db || !db->isOpen() || db->inTransaction())
            return {};
        const QString poi = rifiutoOccupato(*db);
        return poi.isEmpty() ? poi : QStringLiteral("\r\n") + poi;
    } catch (...) {
        return {};
    }
}

bool daRiallineare(db::Database& db, const TestataBloccabile& t) { return tenutoQui(db, t) || segnatoInArchivio(db, t); }

std::vector<TestataBloccabile> documentiDaRiallineare(db::Database& db) {
    std::vector<TestataBloccabile> out;
    if (!db.tableExists(kSegni))
        return out;
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT TABELLA, OPERAZIONE, TIPO FROM vlm_riallineare ORDER BY TABELLA, OPERAZIONE, TIPO"));
         !rs.EOF_(); rs.MoveNext())
        out.push_back({rs[QStringLiteral("TABELLA")].str(), rs[QStringLiteral("OPERAZIONE")].toLong(), rs[QStringLiteral("TIPO")].str()});
    return out;
}

void rimetteInOrdine(db::Database& db, const TestataBloccabile& t, bool mio) {
    const bool qui = tenutoQui(db, t);
    if (!mio) {
        if (qui)
            scriveSegno(db, t);
        return;
    }
    try {
        riallineaDocumento(db, t);
    } catch (const JetError& e) {
        // Busy: the whole release is run again. Any other failure leaves the sign-in to it.
        if (e.number() == jet::Locked)
            throw;
        log::error(QStringLiteral("riallineamento dell'operazione ") + QString::number(t.operazione) +
                   QStringLiteral(": ") + e.description());
        scriveSegno(db, t);
    } catch (const PostingRefused&) {
        scriveSegno(db, t);
    }
}

void dopoRilascio(db::Database& db, const TestataBloccabile& t) noexcept {
    try {
        dimentica(db, t);
    } catch (...) {
    }
}

void scriveSegniRimasti(db::Database& db) noexcept {
    if (db.inTransaction())
        return;
    auto& v = tenuti();
    for (size_t i = 0; i < v.size();) {
        bool scritto = false;
        if (v[i].archivio == db.hostPath()) {
            try {
                db::riprovaSeOccupato(db, [&] { scriveSegno(db, v[i].t); });
                scritto = true;
            } catch (...) {
            }
        }
        if (scritto)
            v.erase(v.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

} // namespace velmo::posting
