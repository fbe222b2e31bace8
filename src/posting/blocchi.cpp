#include "posting/blocchi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/saldi.h"


#include <algorithm>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

db::Database& archivio() { return archivioAzienda(); }

// Table names reach the SQL text only from this list.
QString tabellaValida(const QString& nome) {
    const QString n = nome.trimmed().toLower();
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"})
        if (n == QLatin1String(t))
            return n;
    throw JetError(jet::InvalidArgument, QStringLiteral("Tabella di testata non prevista: ") + nome);
}

void riposiziona(db::Recordset& rs, const TestataBloccabile& t) {
    rs.Requery();
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs[QStringLiteral("OPERAZIONE")].toLong() == t.operazione && rs[QStringLiteral("TIPO")].str() == t.tipo)
            return;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
}

void scriveBlocco(db::Database& db, const QString& tabella, const TestataBloccabile& t, bool stato,
                  const QString& utente) {
    db.execute(QStringLiteral("UPDATE %1 SET STATUS = ?, STATUS_UTENTE = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
               {stato, utente, t.operazione, t.tipo});
}

bool recordsetAperto(const db::Recordset* rs) {
    if (!rs)
        return false;
    try {
        (void)rs->RecordCount();
        return true;
    } catch (const JetError&) {
        return false;
    }
}

// The windows' locks still held, for the closing of the program.
std::vector<BloccoOperazione*>& attivi() {
    static std::vector<BloccoOperazione*> v;
    return v;
}

} // namespace

EsitoBlocco PROVAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente,
                        const std::optional<QString>& cedente) {
    const QString tabella = tabellaValida(t.tabella);
    db::Transaction tr(db);
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT STATUS, STATUS_UTENTE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                         {t.operazione, t.tipo});
    if (rs.EOF_())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    const bool tenuto = rs[QStringLiteral("STATUS")].toBool();
    const db::FieldValue u = rs[QStringLiteral("STATUS_UTENTE")];
    // A holder without a user code counts as free; user codes that differ in case are different holders.
    const bool libero = !tenuto || u.isNull();
    const bool mio = !libero && u.str() == utente;
    const bool ceduto = !libero && cedente && u.str() == *cedente;
    if (!libero && !mio && !ceduto)
        return {false, u.str()};
    scriveBlocco(db, tabella, t, true, utente);
    tr.commit();
    return {true, {}};
}

bool LIBERAblocco(db::Database& db, const TestataBloccabile& t, const QString& utente) {
    const QString tabella = tabellaValida(t.tabella);
    db::Transaction tr(db);
    const QVariant titolare = db.scalar(
        QStringLiteral("SELECT STATUS_UTENTE FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND STATUS <> 0").arg(tabella),
        {t.operazione, t.tipo});
    if (titolare.isNull() || titolare.toString() != utente)
        return false;
    scriveBlocco(db, tabella, t, false, QString(QLatin1String("")));
    tr.commit();
    return true;
}

TestataBloccabile testataDi(const db::Recordset& testata, const QString& tabella) {
    return {tabella, testata[QStringLiteral("OPERAZIONE")].toLong(), testata[QStringLiteral("TIPO")].str()};
}

bool RECORDlibero(const QString& utente, db::Recordset& testata, const QString& tabella) {
    db::Database& db = archivio();
    const TestataBloccabile t = testataDi(testata, tabella);
    std::optional<QString> cedente;
    for (;;) {
        const EsitoBlocco e = PROVAblocco(db, t, utente, cedente);
        if (e.preso) {
            riposiziona(testata, t);
            return true;
        }
        // The question is asked outside any transaction: nobody waits while the user reads it.
        const int risposta = MsgBox(QStringLiteral("Attenzione record impegnato dal terminale ") + e.titolare +
                                        QStringLiteral(", CONTINUARE COMUNQUE ? "),
                                    dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        if (risposta == dialogs::vbNo)
            return false;
        cedente = e.titolare;
    }
}

void BLOCCArecord(const QString& utente, db::Recordset& testata, const QString& tabella) {
    db::Database& db = archivio();
    const TestataBloccabile t = testataDi(testata, tabella);
    const QString tab = tabellaValida(t.tabella);
    db::Transaction tr(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tab), {t.operazione, t.tipo})
            .isNull())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    scriveBlocco(db, tab, t, true, utente);
    tr.commit();
    riposiziona(testata, t);
}

void SBLOCCAoperazione(bool operazioneAperta, db::Recordset* testata, const QString& tabella, const QString& utente) {
    if (!operazioneAperta || !recordsetAperto(testata) || testata->EOF_() || testata->BOF())
        return;
    const TestataBloccabile t = testataDi(*testata, tabella);
    if (LIBERAblocco(archivio(), t, utente))
        riposiziona(*testata, t);
}

// --- the window's lock ---------------------------------------------------------------------------

BloccoOperazione::BloccoOperazione() { attivi().push_back(this); }

BloccoOperazione::~BloccoOperazione() {
    rilascia();
    auto& v = attivi();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool BloccoOperazione::prende(const QString& utente, db::Recordset& testata, const QString& tabella) {
    const TestataBloccabile t = testataDi(testata, tabella);
    if (attivo_ && (t.operazione != t_.operazione || t.tipo != t_.tipo || tabellaValida(t.tabella) != tabellaValida(t_.tabella)))
        rilascia();
    if (!RECORDlibero(utente, testata, tabella))
        return false;
    db_ = ctx().DBazienda;
    t_ = t;
    utente_ = utente;
    attivo_ = true;
    return true;
}

void BloccoOperazione::tiene(const QString& utente, db::Recordset& testata, const QString& tabella) {
    const TestataBloccabile t = testataDi(testata, tabella);
    if (attivo_ && (t.operazione != t_.operazione || t.tipo != t_.tipo))
        rilascia();
    BLOCCArecord(utente, testata, tabella);
    db_ = ctx().DBazienda;
    t_ = t;
    utente_ = utente;
    attivo_ = true;
}

bool BloccoOperazione::rilascia() noexcept {
    if (!attivo_)
        return true;
    try {
        const db::DatabasePtr db = db_.lock();
        if (db && db->isOpen())
            LIBERAblocco(*db, t_, utente_);
        attivo_ = false;
        return true;
    } catch (...) {
        return false;
    }
}

void SBLOCCAtutti() noexcept {
    for (BloccoOperazione* b : attivi())
        b->rilascia();
}

// --- purchases: accounting rows left behind ------------------------------------------------------

int ELIMINAmovimentiresidui(const QString& fat, const QString& tipo, const QString& fornitore) {
    if (fat.isEmpty())
        return 0;
    db::Database& db = archivio();
    db::Transaction tr(db);
    const QString residuo =
        QStringLiteral("DOCUMENTO = ? AND TIPOMOMA = ? AND OPERMOMA = 0 AND DAMAGAZZ <> 0");
    // Only the registrations whose supplier line is this supplier's.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE ") + residuo +
            QStringLiteral(" AND OPERAZIONE IN (SELECT OPERAZIONE FROM vlm_01m WHERE ") + residuo +
            QStringLiteral(" AND TCLIFOR = 'F' AND CONTO = ?) ORDER BY OPERAZIONE, NUMRIGA"),
        {fat, tipo, fat, tipo, fornitore});
    int eliminate = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString tc = rs[QStringLiteral("TCLIFOR")].str();
        const QString conto = rs[QStringLiteral("CONTO")].str();
        const Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
        const QString sezione = rs[QStringLiteral("SEZIONE")].str();
        // What the row put into a balance comes out with it.
        const QString anagrafica = tabellaAnagrafica(tc);
        if (!anagrafica.isEmpty() && !importo.isZero() &&
            !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ?").arg(anagrafica), {conto}).isNull())
            movimentaSaldo(db, tc, conto, importo, sezione, -1);
        rs.Delete();
        ++eliminate;
    }
    tr.commit();
    return eliminate;
}

} // namespace velmo::posting
