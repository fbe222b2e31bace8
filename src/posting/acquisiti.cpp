#include "posting/acquisiti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/differenza_documento.h"
#include "posting/entrata_buono.h"
#include "posting/fatturazione_documenti.h"
#include "posting/filtri_movimenti.h"
#include "posting/magazzino_comune.h"
#include "posting/partite_documento.h"
#include "posting/movimenta_magazzino.h"
#include "posting/tipi.h"
#include "posting/totali.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace velmo::posting::acquisiti {

using vb::Currency;
namespace mag = posting::magazzino;

namespace {

QString S(const char* t) { return QString::fromLatin1(t); }
QString U(const char* t) { return QString::fromUtf8(t); }

bool operazioni(const Acquisito& a) { return a.archivio.trimmed().toUpper() == QLatin1String("VLM_01T"); }

// A part given back to a source row that is closed now: a new open row of the source with the
// part, numbered after its last row. Its packages stay on the closed row, which stood for them
// all along; a consignment row no longer keeps the part among what was bought of it.
void nuovaRigaAperta(db::Database& db, const QString& righe, const Acquisito& a, const db::Recordset& sorgente,
                     qint64 rowid, bool cons) {
    const int numrig = db.scalar(QStringLiteral("SELECT COALESCE(MAX(NUMRIG), 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                     .arg(righe),
                                 {a.opeSorg, a.tipo})
                           .toInt() +
                       1;
    // An empty recordset to add to, found by the key rather than by walking the rows.
    db::Recordset r = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE rowid = -1").arg(righe));
    r.AddNew();
    for (const QString& campo : sorgente.fieldNames())
        if (campo.compare(QLatin1String("rowid"), Qt::CaseInsensitive) != 0 && r.hasField(campo))
            r.set(campo, sorgente[campo].value());
    r.set(S("NUMRIG"), numrig);
    r.set(S("QUA"), a.qua.toVariant());
    r.set(S("COLLI"), 0);
    r.set(S("TEST_ACQU"), S("N"));
    r.set(S("OPE_ACQU"), 0);
    r.set(S("OPEFATDIF"), 0);
    if (cons) {
        r.set(S("TQUA"), S("CD"));
        r.set(S("QUAF"), 0);
    }
    r.Update();
    if (cons)
        db.execute(QStringLiteral("UPDATE %1 SET QUAF = ROUND(COALESCE(QUAF, 0) - ?, 4) WHERE rowid = ?").arg(righe),
                   {a.qua.toVariant(), rowid});
}

// Closed by the program: its acquisitions left their closing mark.
bool chiusaDalProgramma(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    return db.tableExists(S("vlm_acquisiti")) &&
           db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND CHIUDE <> 0 AND "
                       "UPPER(TRIM(ARKIVIO)) = ? LIMIT 1"),
                     {operazione, tipo, testata.trimmed().toUpper()})
               .isValid();
}

// Waiting to be invoiced again ("Da fatturare"), no closing of the program's left on it.
void attendeFattura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    db.execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'S' WHERE OPERAZIONE = ? AND TIPO = ? AND "
                              "IFNULL(TESTFATT, '') <> 'S'")
                   .arg(testata),
               {operazione, tipo});
    dimenticaChiusura(db, testata, operazione, tipo);
}

// A document waiting again to be invoiced. Invoiced whole by `fattura` (0: by none), it is so no
// more: the rows that invoice still holds on record (but by the record `escluso`, being given
// back) name it, each on its own. Invoiced by none, only the program's closing is undone: a
// person's "Da NON fatturare" stays.
void togliCopieRimaste(db::Database& db, qint64 operazione, const QString& tipo, qint64 fattura, qint64 escluso);
void riportaIncassi(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

void riapre(db::Database& db, bool operazioni, qint64 operazione, const QString& tipo, qint64 fattura, qint64 escluso,
            int rigaEsclusa = -1) {
    const QString testata = operazioni ? S("vlm_01t") : S("vlm_01tb");
    if (fattura != 0) {
        if (!operazioni)
            togliCopieRimaste(db, operazione, tipo, fattura, escluso);
        // A copy the document made itself by invoicing keeps its own mark: the invoice's number
        // in OPEFATDIF would make it stand for goods. The row given back stays held only where
        // the invoice took the rest of it whole; another part taken of it leaves it open.
        db.execute(QStringLiteral("UPDATE %1 SET TEST_ACQU = 'S', OPE_ACQU = ?1, OPEFATDIF = CASE WHEN OPEFATDIF = "
                                  "OPERAZIONE THEN OPEFATDIF ELSE ?1 END WHERE OPERAZIONE = ?2 AND TIPO = ?3 AND "
                                  "(IFNULL(OPE_ACQU, 0) = 0 OR (OPEFATDIF = OPERAZIONE AND OPE_ACQU = OPERAZIONE)) "
                                  "AND NUMRIG IN (SELECT RIGASORG FROM "
                                  "vlm_acquisiti WHERE OPERAZIONE = ?1 AND TIPO = ?3 AND OPESORG = ?2 AND "
                                  "UPPER(TRIM(ARKIVIO)) = ?4 AND rowid <> ?5 AND (INTERA <> 0 OR RIGASORG <> ?6))")
                       .arg(operazioni ? S("vlm_01c") : S("vlm_01cb")),
                   {fattura, operazione, tipo, testata.toUpper(), escluso, rigaEsclusa});
        // A booked row delivered in part after its invoicing left the copies handed over on a
        // row of their own, still invoiced (OPEFATDIF) but on no record: the invoice's copy of
        // the booked row holds them too, or they would be invoiced twice.
        if (operazioni)
            db.execute(QStringLiteral("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = ?1 WHERE OPERAZIONE = ?2 AND "
                                      "TIPO = ?3 AND OPEFATDIF = ?1 AND IFNULL(OPE_ACQU, 0) = 0 AND NUMRIG NOT IN "
                                      "(SELECT RIGASORG FROM vlm_acquisiti WHERE OPERAZIONE = ?1 AND TIPO = ?3 AND "
                                      "OPESORG = ?2 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01T') AND UPPER(CODICE) IN "
                                      "(SELECT UPPER(CODICE) FROM vlm_acquisiti WHERE OPERAZIONE = ?1 AND TIPO = ?3 AND "
                                      "OPESORG = ?2 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01T' AND UPPER(TRIM(COSA)) = 'COPIA' "
                                      "AND UPPER(TRIM(IFNULL(TQUASORG, ''))) IN ('VP', 'PU') AND rowid <> ?4 AND "
                                      "(INTERA <> 0 OR RIGASORG <> ?5)) AND UPPER(CODICE) NOT IN (SELECT "
                                      "UPPER(IFNULL(CODICE, '')) FROM vlm_acquisiti WHERE rowid = ?4 AND "
                                      "UPPER(TRIM(IFNULL(TQUASORG, ''))) IN ('VP', 'PU'))"),
                       {fattura, operazione, tipo, escluso, rigaEsclusa});
        if (!operazioni)
            righeDiChiLeTiene(db, operazione, tipo, fattura);
        db.execute(QStringLiteral("UPDATE %1 SET OPEFATDIF = 0 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
                   {operazione, tipo});
        entrataBuonoSegue(db, testata, operazione, tipo);
    } else if (!chiusaDalProgramma(db, testata, operazione, tipo)) {
        return;
    }
    attendeFattura(db, testata, operazione, tipo);
    riportaIncassi(db, testata, operazione, tipo);
}

// What was collected on a note went with its goods to the invoice that took them (whole, or the
// last of them), and comes back to it once it waits to be invoiced again.
void riportaIncassi(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    std::vector<qint64> prese;
    for (db::Recordset m = db.openRecordset(S("SELECT DISTINCT OPERAZIONE FROM vlm_acquisiti WHERE OPESORG = ?1 AND "
                                              "TIPO = ?2 AND OPERAZIONE <> ?1 AND UPPER(TRIM(ARKIVIO)) = ?3"),
                                            {operazione, tipo, testata.toUpper()});
         !m.EOF_(); m.MoveNext())
        prese.push_back(m.field(0).toLong());
    for (qint64 presa : prese)
        RESTITUISCEmovimenti(db, presa, tipo,
                             db.scalar(S("SELECT TRIM(IFNULL(FAT, '')) FROM vlm_01t WHERE OPERAZIONE = ?1 AND TIPO = ?2 "
                                         "UNION ALL SELECT TRIM(IFNULL(BOLLA, '')) FROM vlm_01tb WHERE OPERAZIONE = ?1 AND "
                                         "TIPO = ?2"),
                                       {presa, tipo})
                                 .toString(),
                             operazione);
}

// The copies handed over from a booked row whose invoice copy is given back while another booked
// row of the article is still the invoice's: those that make up what the row lost since its
// copy was taken (`consegnate`) go back with it; the others are that row's.
void consegnateDellaRiga(db::Database& db, const Acquisito& a, Currency consegnate) {
    if (consegnate <= Currency())
        return;
    std::vector<std::pair<qint64, qint64>> righe;
    for (db::Recordset c = db.openRecordset(
             S("SELECT rowid AS ID, QUA FROM vlm_01c WHERE OPERAZIONE = ?1 AND TIPO = ?2 AND OPEFATDIF = ?3 AND "
               "UPPER(CODICE) = UPPER(?4) AND NUMRIG NOT IN (SELECT RIGASORG FROM vlm_acquisiti WHERE OPERAZIONE = ?3 "
               "AND TIPO = ?2 AND OPESORG = ?1 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01T') ORDER BY NUMRIG"),
             {a.opeSorg, a.tipo, a.operazione, a.codice});
         !c.EOF_(); c.MoveNext())
        righe.emplace_back(c[S("ID")].toLong(), c[S("QUA")].cur().raw());
    // A booking hands over a few copies at a time: the rows that add up to it are few.
    if (righe.empty() || righe.size() > 16)
        return;
    for (quint32 scelta = 1; scelta < (1u << righe.size()); ++scelta) {
        qint64 somma = 0;
        for (size_t k = 0; k < righe.size(); ++k)
            if (scelta & (1u << k))
                somma += righe[k].second;
        if (somma != consegnate.raw())
            continue;
        for (size_t k = 0; k < righe.size(); ++k)
            if (scelta & (1u << k))
                db.execute(S("UPDATE vlm_01c SET TEST_ACQU = 'N', OPE_ACQU = 0, OPEFATDIF = 0 WHERE rowid = ?"),
                           {righe[k].first});
        return;
    }
}

// An acquisition as its record holds it (the recordset on the record, its rowid as ID).
Acquisito dalRecord(const db::Recordset& r) {
    Acquisito a;
    a.id = r[S("ID")].toLong();
    a.operazione = r[S("OPERAZIONE")].toLong();
    a.tipo = r[S("TIPO")].str();
    a.numrig = r[S("NUMRIG")].toInt();
    a.archivio = r[S("ARKIVIO")].str();
    a.opeSorg = r[S("OPESORG")].toLong();
    a.rigaSorg = r[S("RIGASORG")].toInt();
    a.cosa = r[S("COSA")].str();
    a.qua = r[S("QUA")].cur();
    a.importo = r[S("IMPORTO")].cur();
    a.intera = r[S("INTERA")].toBool();
    a.scritta = r[S("SCRITTA")].toBool();
    a.codice = r[S("CODICE")].str();
    a.tipoArticolo = r[S("TIPOART")].str();
    a.variante = r[S("NUMPER")].str();
    a.colli = r[S("COLLI")].cur();
    a.parte = r[S("CLIFOR")].str();
    a.chiude = r[S("CHIUDE")].toBool();
    a.tquaSorg = r[S("TQUASORG")].str();
    a.unaVolta = r[S("UNAVOLTA")].toBool();
    a.tolta = r[S("TOLTA")].toBool();
    a.notaIntera = r.hasField(S("NOTAINTERA")) && r[S("NOTAINTERA")].toBool();
    return a;
}

// A note an invoice took whole before its copies took their part off its totals (an older
// archive's), waiting again: the copies the invoice keeps (but `escluso`, being given back) take
// it now, so that its totals are what is left of it to invoice.
void togliCopieRimaste(db::Database& db, qint64 operazione, const QString& tipo, qint64 fattura, qint64 escluso) {
    std::vector<Acquisito> copie;
    for (db::Recordset r = db.openRecordset(S("SELECT rowid AS ID, * FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = ? "
                                              "AND OPESORG = ? AND UPPER(TRIM(ARKIVIO)) = 'VLM_01TB' AND "
                                              "UPPER(TRIM(COSA)) = 'COPIA' AND INTERA <> 0 AND IFNULL(TOLTA, 0) = 0 AND "
                                              "rowid <> ?"),
                                            {fattura, tipo, operazione, escluso});
         !r.EOF_(); r.MoveNext())
        copie.push_back(dalRecord(r));
    if (copie.empty())
        return;
    db::Recordset h =
        db.openRecordset(S("SELECT CODIVA, SCODE, TIPO FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"), {operazione, tipo});
    if (h.EOF_())
        return;
    for (Acquisito& a : copie) {
        db::Recordset riga = db.openRecordset(S("SELECT TQUA, PREZZO, SCO1, SCO2, SCO3, SCO4, CODICE, LEGATOA FROM vlm_01cb "
                                                "WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"),
                                              {operazione, tipo, a.rigaSorg});
        // A line without article, or an article's further description line, counts in no total.
        if (riga.EOF_() || riga[S("CODICE")].str().isEmpty() ||
            rigaDescrizione(riga[S("CODICE")].str(), riga[S("LEGATOA")].str()))
            continue;
        togliCopiaDallaTestata(db, a, h, riga);
        db.execute(S("UPDATE vlm_acquisiti SET TOLTA = 1, IMPORTO = ? WHERE rowid = ?"), {a.importo.toVariant(), a.id});
    }
}

} // namespace

void riapreFatturato(db::Database& db, qint64 operazione, const QString& tipo) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    // The invoice that took it whole, found from the copies on record (an older archive's
    // invoice holds no record of them): most sales have none, and their header is not read.
    const qint64 fattura =
        db.scalar(S("SELECT A.OPERAZIONE FROM vlm_acquisiti A JOIN vlm_01t T ON T.OPERAZIONE = A.OPESORG AND "
                    "T.TIPO = A.TIPO AND T.OPEFATDIF = A.OPERAZIONE WHERE A.OPESORG = ? AND A.TIPO = ? AND "
                    "UPPER(TRIM(A.ARKIVIO)) = 'VLM_01T' AND UPPER(TRIM(A.COSA)) = 'COPIA' AND A.OPERAZIONE <> A.OPESORG "
                    "LIMIT 1"),
                  {operazione, tipo})
            .toLongLong();
    if (fattura != 0)
        riapre(db, true, operazione, tipo, fattura, 0);
}

qint64 presaDa(db::Database& db, const QString& righe, qint64 operazione, const QString& tipo, int numrig) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return 0;
    const QString archivio = righe.trimmed().toLower() == QLatin1String("vlm_01c") ? S("VLM_01T") : S("VLM_01TB");
    const qint64 presa =
        db.scalar(S("SELECT OPERAZIONE FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND (? = 0 OR RIGASORG = ?) "
                    "AND UPPER(TRIM(ARKIVIO)) = ? ORDER BY rowid LIMIT 1"),
                  {operazione, tipo, numrig, numrig, archivio})
            .toLongLong();
    if (presa != 0 || numrig == 0 || archivio != QLatin1String("VLM_01T"))
        return presa;
    // The copies of a booked row delivered in part after its invoicing: on no record of their
    // own, they are the invoice's through its copy of the booked row.
    return db.scalar(S("SELECT A.OPERAZIONE FROM vlm_01c R JOIN vlm_acquisiti A ON A.OPERAZIONE = R.OPEFATDIF AND "
                       "A.OPESORG = R.OPERAZIONE AND A.TIPO = R.TIPO AND UPPER(TRIM(A.ARKIVIO)) = 'VLM_01T' AND "
                       "UPPER(TRIM(A.COSA)) = 'COPIA' AND UPPER(TRIM(IFNULL(A.TQUASORG, ''))) IN ('VP', 'PU') AND "
                       "UPPER(A.CODICE) = UPPER(R.CODICE) WHERE R.OPERAZIONE = ? AND "
                       "R.TIPO = ? AND R.NUMRIG = ? AND IFNULL(R.OPEFATDIF, 0) NOT IN (0, R.OPERAZIONE) "
                       "ORDER BY A.rowid LIMIT 1"),
                     {operazione, tipo, numrig})
        .toLongLong();
}

bool toltaDallaTestata(db::Database& db, qint64 operazione, const QString& tipo, int numrig) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return false;
    return db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND RIGASORG = ? "
                       "AND INTERA <> 0 AND (UPPER(TRIM(COSA)) IN ('DDT', 'DDTVEN', 'CONTO') OR "
                       "(UPPER(TRIM(COSA)) = 'COPIA' AND IFNULL(TOLTA, 0) <> 0)) LIMIT 1"),
                     {operazione, tipo, numrig})
        .isValid();
}

bool copiataDallaTestata(db::Database& db, qint64 operazione, const QString& tipo, int numrig) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return false;
    return db.scalar(S("SELECT 1 FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND RIGASORG = ? AND INTERA <> 0 "
                       "AND UPPER(TRIM(COSA)) = 'COPIA' AND IFNULL(TOLTA, 0) <> 0 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01TB' "
                       "LIMIT 1"),
                     {operazione, tipo, numrig})
        .isValid();
}

void togliCopiaDallaTestata(db::Database& db, Acquisito& a, const db::Recordset& testata, const db::Recordset& riga) {
    a.importo = importoSorgente(db, testata, riga, a.codice, a.qua);
    a.tolta = true;
    muoveTestataSorgente(db, a, -1);
}

QString omaggioDi(const QString& cosa) {
    return cosa.trimmed().toUpper() == QLatin1String("DDT") ? S("OF") : S("OC");
}

QString movimentoScritto(const QString& cosa, const QString& tquaSorgente, bool notaIntera, const QString& ordinario) {
    const QString c = cosa.trimmed().toUpper();
    if (notaIntera && (c == QLatin1String("DDT") || c == QLatin1String("DDTVEN")) &&
        tquaSorgente.trimmed().toUpper() == omaggioDi(c))
        return omaggioDi(c);
    return ordinario;
}

QString movimentoScritto(const Acquisito& a) {
    const QString c = a.cosa.trimmed().toUpper();
    const QString ordinario = c != QLatin1String("DDT")                   ? S("VE")
                              : a.tipo.trimmed().toUpper() == QLatin1String("BF") ? S("BF")
                                                                                 : S("AM");
    return movimentoScritto(c, a.tquaSorg, a.notaIntera, ordinario);
}

void rifiutaSePresa(db::Database& db, const QString& righe, qint64 operazione, const QString& tipo, int numrig) {
    const qint64 presa = presaDa(db, righe, operazione, tipo, numrig);
    if (presa == 0)
        return;
    const QString testo = U("Attenzione: Impossibile modificare, riga già acquisita (operazione di magazzino ") +
                          QString::number(presa) + S(").");
    MsgBox(testo);
    throw PostingRefused(testo);
}

void rifiutaSeAcquisita(db::Database& db, qint64 operazione, const QString& tipo, int numrig) {
    if (numrig <= 0 || !db.tableExists(S("vlm_acquisiti")))
        return;
    const QVariant sorgente = db.scalar(S("SELECT OPESORG FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                          "NUMRIG = ? ORDER BY rowid LIMIT 1"),
                                        {operazione, tipo, numrig});
    if (sorgente.isNull())
        return;
    const QString testo = S("Attenzione: Impossibile modificare una riga acquisita (operazione di magazzino ") +
                          QString::number(sorgente.toLongLong()) + S("): stornarla e acquisirla di nuovo.");
    MsgBox(testo);
    throw PostingRefused(testo);
}

void righeDiChiLeTiene(db::Database& db, qint64 nota, const QString& tipo, qint64 fattura) {
    const QString presa = S("(SELECT MIN(a.OPERAZIONE) FROM vlm_acquisiti a WHERE a.OPESORG = vlm_01cb.OPERAZIONE AND "
                            "a.TIPO = vlm_01cb.TIPO AND a.RIGASORG = vlm_01cb.NUMRIG AND a.INTERA <> 0 AND "
                            "(a.OPERAZIONE <> ?3 OR ") + presaDellAnnoPrecedente(S("a.")) +
                          S(") AND UPPER(TRIM(a.ARKIVIO)) = 'VLM_01TB' AND UPPER(TRIM(a.COSA)) IN ('DDT', 'DDTVEN', "
                            "'COPIA') AND a.OPERAZIONE <> a.OPESORG)");
    db.execute(S("UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = %1, OPEFATDIF = %1 WHERE OPERAZIONE = ?1 AND TIPO = ?2 "
                 "AND %1 IS NOT NULL")
                   .arg(presa),
               {nota, tipo, fattura});
}

void chiudeSePreseTutte(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    const QString t = testata.trimmed().toLower();
    if (!db.tableExists(S("vlm_acquisiti")) || !presaDa(db, t == QLatin1String("vlm_01tb") ? S("vlm_01cb") : S("vlm_01c"),
                                                        operazione, tipo) ||
        !ddtFatturato(db, t, operazione, tipo))
        return;
    if (db.execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'N' WHERE OPERAZIONE = ? AND TIPO = ? AND TESTFATT = 'S'").arg(t),
                   {operazione, tipo}) > 0)
        db.execute(S("UPDATE vlm_acquisiti SET CHIUDE = 1 WHERE OPESORG = ? AND TIPO = ? AND UPPER(TRIM(ARKIVIO)) = ?"),
                   {operazione, tipo, t == QLatin1String("vlm_01tb") ? S("VLM_01TB") : S("VLM_01T")});
    ricollegaAllaFattura(db, t, operazione, tipo);
    incassiAllUltimaFattura(db, t, operazione, tipo);
}

void incassiAllUltimaFattura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    if (testata.trimmed().toLower() != QLatin1String("vlm_01tb") || !db.tableExists(S("vlm_acquisiti")))
        return;
    // An invoice holding it whole has them already (ricollegaAllaFattura). Most notes keep none.
    if (db.scalar(S("SELECT 1 FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ? AND IFNULL(OPEFATDIF, 0) <> 0"),
                  {operazione, tipo})
            .isValid() ||
        !db.scalar(S("SELECT 1 FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? LIMIT 1"), {operazione, tipo}).isValid())
        return;
    if (const qint64 fattura = ultimaPresa(db, operazione, tipo); fattura != 0)
        spostaMovimenti(db, operazione, fattura, tipo);
}

qint64 ultimaPresa(db::Database& db, qint64 nota, const QString& tipo) {
    return db
        .scalar(S("SELECT A.OPERAZIONE FROM vlm_acquisiti A JOIN vlm_01t F ON F.OPERAZIONE = A.OPERAZIONE AND "
                  "F.TIPO = A.TIPO WHERE A.OPESORG = ?1 AND A.TIPO = ?2 AND A.OPERAZIONE <> ?1 AND "
                  "UPPER(TRIM(A.ARKIVIO)) = 'VLM_01TB' AND UPPER(TRIM(A.COSA)) IN ('DDTVEN', 'COPIA') AND NOT ") +
                    presaDellAnnoPrecedente(S("A.")) + S(" ORDER BY A.rowid DESC LIMIT 1"),
                {nota, tipo})
        .toLongLong();
}

void ricollegaAllaFattura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    if (testata.trimmed().toLower() != QLatin1String("vlm_01tb") || !db.tableExists(S("vlm_acquisiti")))
        return;
    // Its rows of goods, consignment apart, as the invoice took them.
    const QString merce = S("FROM vlm_01cb C WHERE C.OPERAZIONE = ?1 AND C.TIPO = ?2 AND IFNULL(C.CODICE, '') <> '' AND "
                            "IFNULL(C.TQUA, '') NOT IN ('CD', 'DC')");
    const qint64 fattura =
        db.scalar(S("SELECT A.OPERAZIONE FROM vlm_acquisiti A WHERE A.OPESORG = ?1 AND A.TIPO = ?2 AND "
                    "UPPER(TRIM(A.COSA)) = 'COPIA' AND UPPER(TRIM(A.ARKIVIO)) = 'VLM_01TB' AND A.OPERAZIONE <> ?1 AND "
                    "EXISTS (SELECT 1 ") + merce + S(") AND NOT EXISTS (SELECT 1 ") + merce +
                      S(" AND IFNULL(C.OPE_ACQU, 0) <> A.OPERAZIONE AND IFNULL(C.OPEFATDIF, 0) <> A.OPERAZIONE) "
                        "ORDER BY A.rowid LIMIT 1"),
                  {operazione, tipo})
            .toLongLong();
    if (fattura != 0 &&
        db.execute(S("UPDATE vlm_01tb SET OPEFATDIF = ?1, TESTFATT = 'N' WHERE OPERAZIONE = ?2 AND TIPO = ?3 AND "
                     "NOT (IFNULL(OPEFATDIF, 0) = ?1 AND IFNULL(TESTFATT, '') = 'N')"),
                   {fattura, operazione, tipo}) > 0) {
        spostaMovimenti(db, operazione, fattura, tipo);
        entrataBuonoSegue(db, S("vlm_01tb"), operazione, tipo);
    }
}

void spostaMovimenti(db::Database& db, qint64 ddt, qint64 fattura, const QString& tipo) {
    // A taker since invoiced into another document (a voucher's invoice) holds no collections:
    // they go on to that invoice, remembering the taker, so that its leaving takes them back.
    qint64 da = ddt;
    for (int passi = 0; passi < 16; ++passi) {
        const qint64 oltre =
            db.scalar(QStringLiteral("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                      {fattura, tipo})
                .toLongLong();
        if (oltre == 0 || oltre == fattura || oltre == ddt)
            break;
        da = fattura;
        fattura = oltre;
    }
    // What is left to collect on both follows the movements.
    DifferenzaInCorso daNota(db, {QStringLiteral("vlm_01tb"), ddt, tipo});
    DifferenzaInCorso daFattura(db, {QString(), fattura, tipo});
    const QVariant ultima = db.scalar(
        QStringLiteral("SELECT MAX(NUMRIGA) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ?"), {fattura, tipo});
    qint64 numero = ultima.isNull() ? 0 : ultima.toLongLong();
    const bool visibilita = db.fieldExists(QStringLiteral("vlm_01m"), QStringLiteral("DAVISUALIZZARE"));
    std::vector<qint64> spostate;
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT rowid, CONTO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"),
        {ddt, tipo});
    const QString cassa = ctx().CONTOcassa.toUpper(), pos = ctx().CONTOpos.toUpper();
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString conto = rs[QStringLiteral("CONTO")].str().toUpper();
        const bool resta = !conto.isEmpty() && (conto == cassa || conto == pos);
        db.execute(QStringLiteral("UPDATE vlm_01m SET NUMRIGA = ?, EXOPERMOMA = OPERMOMA, OPERMOMA = ? WHERE rowid = ?"),
                   {++numero, fattura, rs[QStringLiteral("rowid")].toLong()});
        spostate.push_back(rs[QStringLiteral("rowid")].toLong());
        if (visibilita && !resta)
            db.execute(QStringLiteral("UPDATE vlm_01m SET DAVISUALIZZARE = 'N' WHERE rowid = ?"),
                       {rs[QStringLiteral("rowid")].toLong()});
    }
    // Named after the invoice as the note's own, then the taker's to give back.
    partite::numeraSpostate(db, fattura, tipo, ddt);
    if (da != ddt)
        for (qint64 rowid : spostate)
            db.execute(QStringLiteral("UPDATE vlm_01m SET EXOPERMOMA = ? WHERE rowid = ?"), {da, rowid});
    daNota.muovi();
    daFattura.muovi();
}

void riapreSeChiusa(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    const QString t = testata.trimmed().toLower();
    // Only the program's closing is undone: a person's "Da NON fatturare" stays. Waiting again,
    // the note takes back what was collected on it from the invoice that took its last goods.
    if (chiusaDalProgramma(db, t, operazione, tipo) && !ddtFatturato(db, t, operazione, tipo)) {
        attendeFattura(db, t, operazione, tipo);
        riportaIncassi(db, t, operazione, tipo);
    }
}

void dimenticaChiusura(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo) {
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    db.execute(S("UPDATE vlm_acquisiti SET CHIUDE = 0 WHERE OPESORG = ? AND TIPO = ? AND UPPER(TRIM(ARKIVIO)) = ? AND "
                 "CHIUDE <> 0"),
               {operazione, tipo, testata.trimmed().toUpper()});
}

bool daFatturareDellaPersona(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo,
                             bool spuntata) {
    if (!spuntata)
        return false;
    const QString t = testata.trimmed().toLower();
    if (!ddtFatturato(db, t, operazione, tipo)) {
        dimenticaChiusura(db, t, operazione, tipo);
        return true;
    }
    chiudeSePreseTutte(db, t, operazione, tipo);
    db.execute(QStringLiteral("UPDATE %1 SET TESTFATT = 'N' WHERE OPERAZIONE = ? AND TIPO = ?").arg(t), {operazione, tipo});
    return false;
}

std::vector<PresaDaiSegni> preseDaiSegni(db::Database& db, const std::set<qint64>* operazioni) {
    std::vector<PresaDaiSegni> out;
    if (!db.tableExists(S("vlm_acquisiti")))
        return out;
    // With a scope, its own rows, by the index of their operations: every take the program writes
    // is on record, one without comes with an archive brought over whole.
    QString filtro;
    QVariantList valori;
    if (operazioni) {
        QStringList numeri;
        for (qint64 n : *operazioni)
            numeri << QString::number(n);
        filtro = S(" AND R.OPERAZIONE IN (SELECT value FROM json_each(?1))");
        valori << S("[") + numeri.join(QLatin1Char(',')) + S("]");
    }
    // The rows taken by a document that took nothing of their document on record; a row carried
    // from last year names a document of last year's.
    struct Sorgente {
        QString righe, archivio;
    } const sorgenti[] = {{S("vlm_01c"), S("VLM_01T")}, {S("vlm_01cb"), S("VLM_01TB")}};
    std::vector<PresaDaiSegni> candidate;
    for (const Sorgente& sorg : sorgenti) {
        for (db::Recordset r = db.openRecordset(
                 QStringLiteral("SELECT R.OPERAZIONE, R.TIPO, R.NUMRIG, R.CODICE, IFNULL(R.QUA, 0) AS QUA, R.OPE_ACQU, "
                                "UPPER(TRIM(IFNULL(R.TQUA, ''))) AS TQUA FROM %1 R WHERE IFNULL(R.OPE_ACQU, 0) NOT IN (0, R.OPERAZIONE) "
                                "AND UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND IFNULL(R.OPEFATDIF, 0) IN (0, "
                                "R.OPE_ACQU) AND IFNULL(R.CODICE, '') <> '' AND IFNULL(R.OPE_AP, 0) = 0%2 AND NOT EXISTS "
                                "(SELECT 1 FROM vlm_acquisiti A WHERE A.OPESORG = R.OPERAZIONE AND A.TIPO = R.TIPO AND "
                                "A.OPERAZIONE = R.OPE_ACQU AND UPPER(TRIM(A.ARKIVIO)) = '%3')")
                     .arg(sorg.righe, filtro, sorg.archivio),
                 valori);
             !r.EOF_(); r.MoveNext()) {
            PresaDaiSegni p;
            p.righe = sorg.righe;
            p.operazione = r[S("OPERAZIONE")].toLong();
            p.tipo = r[S("TIPO")].str();
            p.numrig = r[S("NUMRIG")].toInt();
            p.codice = r[S("CODICE")].str();
            p.qua = r[S("QUA")].cur();
            p.presa = r[S("OPE_ACQU")].toLong();
            p.tquaSorg = r[S("TQUA")].str();
            candidate.push_back(p);
        }
    }
    std::stable_sort(candidate.begin(), candidate.end(), [](const PresaDaiSegni& a, const PresaDaiSegni& b) {
        return std::tie(a.presa, a.operazione, a.numrig) < std::tie(b.presa, b.operazione, b.numrig);
    });
    // Each taking row stands for one source row: two rows of an article taken alike find two.
    std::set<std::tuple<QString, qint64, int>> usate;
    for (PresaDaiSegni& p : candidate) {
        const bool consegna = p.tquaSorg == QLatin1String("DC");
        for (const char* righe : {"vlm_01c", "vlm_01cb"}) {
            for (db::Recordset t = db.openRecordset(
                     QStringLiteral("SELECT T.NUMRIG FROM %1 T WHERE T.OPERAZIONE = ? AND T.TIPO = ? AND "
                                    "UPPER(IFNULL(T.CODICE, '')) = UPPER(?) AND ROUND(IFNULL(T.QUA, 0), 4) = ROUND(?, 4) AND "
                                    "IFNULL(T.OPEFATDIF, 0) <> T.OPERAZIONE AND IFNULL(T.OPE_ACQU, 0) = 0 AND "
                                    "UPPER(TRIM(IFNULL(T.TQUA, ''))) %2 AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti A "
                                    "WHERE A.OPERAZIONE = T.OPERAZIONE AND A.TIPO = T.TIPO AND A.NUMRIG = T.NUMRIG) "
                                    "ORDER BY T.NUMRIG")
                         .arg(QLatin1String(righe),
                              consegna ? S("IN ('DC', 'DO')") : S("NOT IN ('CD', 'DC', 'DO', 'RE')")),
                     {p.presa, p.tipo, p.codice, p.qua.toVariant()});
                 !t.EOF_() && !p.rigaPresa; t.MoveNext()) {
                const int n = t.field(0).toInt();
                if (usate.insert({QLatin1String(righe), p.presa, n}).second) {
                    p.righePresa = QLatin1String(righe);
                    p.rigaPresa = n;
                }
            }
            if (p.rigaPresa)
                break;
        }
        if (p.rigaPresa)
            out.push_back(p);
    }
    return out;
}

int registraPreseDaiSegni(db::Database& db) {
    int n = 0;
    std::set<std::tuple<QString, qint64, QString>> note;
    for (const PresaDaiSegni& p : preseDaiSegni(db)) {
        const bool operazioni = p.righe == QLatin1String("vlm_01c");
        const QString testata = operazioni ? S("vlm_01t") : S("vlm_01tb");
        const QString testataPresa = p.righePresa == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
        db::Recordset h = db.openRecordset(
            QStringLiteral("SELECT CODIVA, SCODE, TIPO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testata),
            {p.operazione, p.tipo});
        db::Recordset r = db.openRecordset(QStringLiteral("SELECT TQUA, PREZZO, SCO1, SCO2, SCO3, SCO4, NUMPER FROM %1 "
                                                          "WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                                               .arg(p.righe),
                                           {p.operazione, p.tipo, p.numrig});
        db::Recordset t = db.openRecordset(
            QStringLiteral("SELECT IFNULL(COLLI, 0) AS COLLI FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                .arg(p.righePresa),
            {p.presa, p.tipo, p.rigaPresa});
        if (h.EOF_() || r.EOF_() || t.EOF_())
            continue;
        Acquisito a;
        a.operazione = p.presa;
        a.tipo = p.tipo;
        a.numrig = p.rigaPresa;
        a.archivio = testata.toUpper();
        a.opeSorg = p.operazione;
        a.rigaSorg = p.numrig;
        const QString k = p.tipo.trimmed().toUpper();
        a.cosa = p.tquaSorg == QLatin1String("DC")                          ? S("CONTO")
                 : k == QLatin1String("VF") || k == QLatin1String("NC") ? S("DDTVEN")
                                                                          : S("DDT");
        a.qua = p.qua;
        a.importo = importoSorgente(db, h, r, p.codice, p.qua);
        a.intera = true;
        a.scritta = true;
        a.tquaSorg = p.tquaSorg;
        a.codice = p.codice;
        a.tipoArticolo = db.scalar(S("SELECT IFNULL(TART, '') FROM vlm_art WHERE CODICE = ? LIMIT 1"), {p.codice}).toString();
        a.variante = r[S("NUMPER")].str();
        a.colli = t[S("COLLI")].cur();
        a.parte = db.scalar(QStringLiteral("SELECT CLIFOR FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(testataPresa),
                            {p.presa, p.tipo})
                      .toString();
        registra(db, a);
        db.execute(QStringLiteral("UPDATE %1 SET OPEFATDIF = ? WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ? AND "
                                  "IFNULL(OPEFATDIF, 0) = 0")
                       .arg(p.righe),
                   {p.presa, p.operazione, p.tipo, p.numrig});
        if (a.cosa != QLatin1String("CONTO"))
            note.insert({testata, p.operazione, p.tipo});
        ++n;
    }
    // A note's row the marks say was taken whole without naming by whom (version 2.0's own number
    // in both marks, the note's totals lowered by it): a take of a document this archive does not
    // name, as a take of last year's is, which keeps the row out of the note's totals and gives it
    // back to none. A note's only: an invoice's copies carry the same marks.
    struct Nota {
        QString righe, testata, archivio, condizione;
    } const noteSenzaPresa[] = {
        {S("vlm_01cb"), S("vlm_01tb"), S("VLM_01TB"), QString()},
        {S("vlm_01c"), S("vlm_01t"), S("VLM_01T"),
         S(" AND EXISTS (SELECT 1 FROM vlm_01t T WHERE T.OPERAZIONE = R.OPERAZIONE AND T.TIPO = R.TIPO AND "
           "UPPER(T.TIPO) IN ('AM', 'BF') AND TRIM(IFNULL(T.FAT, '')) IN ('', '0'))")}};
    for (const Nota& nt : noteSenzaPresa) {
        std::vector<Acquisito> prese;
        for (db::Recordset r = db.openRecordset(
                 QStringLiteral("SELECT R.OPERAZIONE, R.TIPO, R.NUMRIG, R.CODICE, IFNULL(R.QUA, 0) AS QUA, R.LEGATOA, "
                                "R.NUMPER, IFNULL(R.COLLI, 0) AS COLLI, UPPER(TRIM(IFNULL(R.TQUA, ''))) AS TQUA, R.PREZZO, "
                                "R.SCO1, R.SCO2, R.SCO3, R.SCO4 FROM %1 R WHERE UPPER(IFNULL(R.TEST_ACQU, '')) = 'S' AND "
                                "R.OPE_ACQU = R.OPERAZIONE AND R.OPEFATDIF = R.OPERAZIONE AND IFNULL(R.CODICE, '') <> '' "
                                "AND IFNULL(R.OPE_AP, 0) = 0 AND UPPER(TRIM(IFNULL(R.TQUA, ''))) NOT IN ('CD', 'DC')%2 "
                                "AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti A WHERE A.OPESORG = R.OPERAZIONE AND "
                                "A.TIPO = R.TIPO AND A.RIGASORG = R.NUMRIG AND UPPER(TRIM(A.ARKIVIO)) = '%3')")
                     .arg(nt.righe, nt.condizione, nt.archivio));
             !r.EOF_(); r.MoveNext()) {
            if (rigaDescrizione(r[S("CODICE")].str(), r[S("LEGATOA")].str()))
                continue;
            Acquisito a;
            a.operazione = r[S("OPERAZIONE")].toLong();
            a.tipo = r[S("TIPO")].str();
            a.archivio = nt.archivio;
            a.opeSorg = a.operazione;
            a.rigaSorg = r[S("NUMRIG")].toInt();
            const QString k = a.tipo.trimmed().toUpper();
            a.cosa = k == QLatin1String("VF") || k == QLatin1String("NC") ? S("DDTVEN") : S("DDT");
            a.qua = r[S("QUA")].cur();
            a.intera = true;
            a.tquaSorg = r[S("TQUA")].str();
            a.codice = r[S("CODICE")].str();
            a.variante = r[S("NUMPER")].str();
            a.colli = r[S("COLLI")].cur();
            db::Recordset h = db.openRecordset(
                QStringLiteral("SELECT CODIVA, SCODE, TIPO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(nt.testata),
                {a.operazione, a.tipo});
            if (h.EOF_())
                continue;
            a.importo = importoSorgente(db, h, r, a.codice, a.qua);
            prese.push_back(a);
        }
        for (const Acquisito& a : prese) {
            registra(db, a);
            note.insert({nt.testata, a.opeSorg, a.tipo});
            ++n;
        }
    }
    // A note whose every row of goods is taken waits no longer to be invoiced, as the takes close it.
    for (const auto& [testata, operazione, tipo] : note)
        chiudeSePreseTutte(db, testata, operazione, tipo);
    return n;
}

qint64 registra(db::Database& db, const Acquisito& a) {
    db.execute(S("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, "
                 "INTERA, SCRITTA, CODICE, TIPOART, NUMPER, COLLI, CLIFOR, CHIUDE, TQUASORG, UNAVOLTA, TOLTA, NOTAINTERA) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {a.operazione, a.tipo, a.numrig, a.archivio, a.opeSorg, a.rigaSorg, a.cosa, a.qua.toVariant(),
                a.importo.toVariant(), a.intera, a.scritta, a.codice, a.tipoArticolo, a.variante, a.colli.toVariant(),
                a.parte, a.chiude, a.tquaSorg, a.unaVolta, a.tolta, a.notaIntera});
    return db.scalar(S("SELECT last_insert_rowid()")).toLongLong();
}

void dimentica(db::Database& db, qint64 id) {
    db.execute(S("DELETE FROM vlm_acquisiti WHERE rowid = ?"), {id});
}

QString presaDellAnnoPrecedente(const QString& alias) {
    // A delivery note's row taken through the dialog always writes its taking row.
    return S("(IFNULL(%1SCRITTA, 0) = 0 AND UPPER(TRIM(%1COSA)) IN ('DDT', 'DDTVEN'))").arg(alias);
}

QList<Acquisito> diDocumento(db::Database& db, qint64 operazione, const QString& tipo) {
    QList<Acquisito> l;
    db::Recordset r = db.openRecordset(S("SELECT rowid AS ID, * FROM vlm_acquisiti WHERE OPERAZIONE = ? AND TIPO = ? "
                                         "AND NOT ") + presaDellAnnoPrecedente() + S(" ORDER BY rowid"),
                                       {operazione, tipo});
    for (; !r.EOF_(); r.MoveNext())
        l << dalRecord(r);
    return l;
}

void muoveTestataSorgente(db::Database& db, const Acquisito& a, int verso) {
    const QString testata = operazioni(a) ? S("vlm_01t") : S("vlm_01tb");
    const Currency q = verso < 0 ? -a.qua : a.qua, importo = verso < 0 ? -a.importo : a.importo;
    const QVariantList chiave{a.opeSorg, a.tipo};
    auto somma = [&](const char* campo, Currency v) {
        if (campo && !v.isZero())
            db.execute(QStringLiteral("UPDATE %1 SET %2 = ROUND(COALESCE(%2, 0) + ?, 4) WHERE OPERAZIONE = ? AND TIPO = ?")
                           .arg(testata, QLatin1String(campo)),
                       QVariantList{v.toVariant()} + chiave);
    };
    if (a.cosa == QLatin1String("CONTO")) {
        // What is bought of it leaves its consignment value for the value of the goods bought.
        somma("TOTALEP", importo);
        somma("ARTICP", q);
        if (a.scritta)
            somma("TOTALEL", -importo);
    } else {
        // Its part leaves the fields its movement type counts in, as the recalculation counts them.
        const RICALCOLAopemaga::VoceTotali v =
            RICALCOLAopemaga::voceTotali(a.tquaSorg.trimmed().isEmpty() ? S("AM") : a.tquaSorg.trimmed().toUpper());
        somma(v.pezzi, q);
        somma(v.importo, importo);
        somma(v.importo2, importo);
    }
    // What it charges moved, its card did not: its open state follows what it now owes (a note
    // collected whole, part of it taken, owes the rest back).
    if (!importo.isZero())
        STATOsegue(db, {testata, a.opeSorg, a.tipo});
}

Currency importoSorgente(db::Database& db, const db::Recordset& testata, const db::Recordset& riga,
                         const QString& codice, Currency qua) {
    const QString codivaArticolo = db.scalar(S("SELECT CODIVA FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice}).toString();
    const Currency prezzo = RICALCOLAopemaga::prezzoInTestata(
        riga[S("TQUA")].str().trimmed().toUpper(), riga[S("PREZZO")].cur(),
        {riga[S("SCO1")].cur(), riga[S("SCO2")].cur(), riga[S("SCO3")].cur(), riga[S("SCO4")].cur()},
        testata[S("SCODE")].str().toUpper() == QLatin1String("S"), codivaArticolo, testata[S("CODIVA")].str(),
        testata[S("TIPO")].str());
    return calcolo::prodotto(prezzo, qua).round(2);
}

void restituisceSorgente(db::Database& db, const Acquisito& a) {
    const QString testata = operazioni(a) ? S("vlm_01t") : S("vlm_01tb");
    const QString righe = operazioni(a) ? S("vlm_01c") : S("vlm_01cb");
    const bool cons = a.cosa == QLatin1String("CONTO");
    // A note invoiced since (taken whole into another document, or given its own invoice) has
    // no open rows any more to take the quantity back: its invoice would not hold it.
    db::Recordset h = db.openRecordset(
        QStringLiteral("SELECT IFNULL(OPEFATDIF, 0) AS OPEFATDIF, TRIM(IFNULL(FAT, '')) AS FAT FROM %1 "
                       "WHERE OPERAZIONE = ? AND TIPO = ?")
            .arg(testata),
        {a.opeSorg, a.tipo});
    const bool nota = !h.EOF_() && !cons;
    const qint64 fatturata = nota ? h[S("OPEFATDIF")].toLong() : 0;
    if (nota) {
        const QString fat = h[S("FAT")].str();
        if ((fatturata != 0 && fatturata != a.operazione) || (!fat.isEmpty() && fat != QLatin1String("0"))) {
            const QString testo =
                U("Attenzione: Impossibile stornare la riga acquisita, il ddt da cui viene è già fatturato (") +
                (fatturata != 0 && fatturata != a.operazione ? S("operazione di magazzino ") + QString::number(fatturata)
                                                             : S("fattura ") + fat) +
                S(").");
            MsgBox(testo);
            throw PostingRefused(testo);
        }
    }
    h.Close();
    // A copy took nothing off the header, but a delivery note's that left its totals.
    if (a.cosa != QLatin1String("COPIA") || a.tolta)
        muoveTestataSorgente(db, a, +1);
    const auto rigaSorgente = [&] {
        return db.openRecordset(
            QStringLiteral("SELECT rowid AS RIGAID, * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?").arg(righe),
            {a.opeSorg, a.tipo, a.rigaSorg});
    };
    // The row given back waits to be invoiced, and so does its note, even when the row is gone
    // since (an eliminated booking taken back): the invoice no longer holds the note whole. A
    // part of a row the same document then copied whole by invoicing the note comes back beside
    // the copied row.
    if (nota)
        riapre(db, operazioni(a), a.opeSorg, a.tipo, fatturata == a.operazione ? fatturata : 0, a.id, a.rigaSorg);
    db::Recordset r = rigaSorgente();
    if (r.EOF_())
        return; // the source row is gone: nothing to give back to

    const qint64 rowid = r[S("RIGAID")].toLong();
    // A voucher's row that its own invoicing copied (an invoice invoiced as a voucher) kept its
    // mark when taken: freed, it would stand for goods its source row stands for. It is its own
    // document's again.
    if (copiaDiFatturazione(a.opeSorg, r[S("OPEFATDIF")].toLong())) {
        db.execute(QStringLiteral("UPDATE %1 SET TEST_ACQU = 'S', OPE_ACQU = OPERAZIONE WHERE rowid = ? AND OPE_ACQU = ?")
                       .arg(righe),
                   {rowid, a.operazione});
        return;
    }
    if (a.intera) {
        db.execute(QStringLiteral("UPDATE %1 SET TEST_ACQU = 'N', OPE_ACQU = 0, OPEFATDIF = 0%2 WHERE rowid = ?")
                       .arg(righe, cons ? S(", TQUA = 'CD'") : QString()),
                   {rowid});
        // The copies of the booked row delivered since go back with it; while another booked
        // row of the article is still the invoice's, only those that make up what it lost.
        if (a.cosa == QLatin1String("COPIA") && operazioni(a) &&
            (a.tquaSorg.trimmed().toUpper() == QLatin1String("VP") || a.tquaSorg.trimmed().toUpper() == QLatin1String("PU"))) {
            db.execute(QStringLiteral("UPDATE vlm_01c SET TEST_ACQU = 'N', OPE_ACQU = 0, OPEFATDIF = 0 WHERE "
                                      "OPERAZIONE = ?1 AND TIPO = ?2 AND OPEFATDIF = ?3 AND UPPER(CODICE) = UPPER(?4) AND "
                                      "NUMRIG NOT IN (SELECT RIGASORG FROM vlm_acquisiti WHERE OPERAZIONE = ?3 AND "
                                      "TIPO = ?2 AND OPESORG = ?1 AND UPPER(TRIM(ARKIVIO)) = 'VLM_01T') AND NOT EXISTS "
                                      "(SELECT 1 FROM vlm_acquisiti WHERE OPERAZIONE = ?3 AND TIPO = ?2 AND OPESORG = ?1 "
                                      "AND UPPER(TRIM(ARKIVIO)) = 'VLM_01T' AND UPPER(TRIM(COSA)) = 'COPIA' AND "
                                      "UPPER(TRIM(IFNULL(TQUASORG, ''))) IN ('VP', 'PU') AND UPPER(CODICE) = UPPER(?4) "
                                      "AND rowid <> ?5)"),
                       {a.opeSorg, a.tipo, a.operazione, a.codice, a.id});
            consegnateDellaRiga(db, a, a.qua - r[S("QUA")].cur());
            // The booking waits again to be invoiced: the copies it kept, the other booked rows'
            // part, name the invoice each on its own, as its other held rows do.
            if (nota && fatturata == a.operazione)
                db.execute(QStringLiteral("UPDATE vlm_01c SET TEST_ACQU = 'S', OPE_ACQU = ?3 WHERE OPERAZIONE = ?1 AND "
                                          "TIPO = ?2 AND OPEFATDIF = ?3 AND IFNULL(OPE_ACQU, 0) = 0 AND "
                                          "UPPER(CODICE) = UPPER(?4) AND NUMRIG NOT IN (SELECT RIGASORG FROM vlm_acquisiti "
                                          "WHERE OPERAZIONE = ?3 AND TIPO = ?2 AND OPESORG = ?1 AND "
                                          "UPPER(TRIM(ARKIVIO)) = 'VLM_01T')"),
                           {a.opeSorg, a.tipo, a.operazione, a.codice});
        }
        return;
    }
    const bool chiusa = r[S("TEST_ACQU")].str().toUpper() == QLatin1String("S") || r[S("OPE_ACQU")].toLong() != 0 ||
                        r[S("OPEFATDIF")].toLong() != 0;
    if (chiusa) {
        nuovaRigaAperta(db, righe, a, r, rowid, cons);
        return;
    }
    db.execute(QStringLiteral("UPDATE %1 SET QUA = ROUND(COALESCE(QUA, 0) + ?, 4)%2 WHERE rowid = ?")
                   .arg(righe, cons ? S(", QUAF = ROUND(COALESCE(QUAF, 0) - ?, 4)") : QString()),
               cons ? QVariantList{a.qua.toVariant(), a.qua.toVariant(), rowid} : QVariantList{a.qua.toVariant(), rowid});
}

void correggeMagazzino(db::Database& db, const QString& cosa, const QString& tipoDocumento, const QString& parte,
                       const QString& codice, const QString& tipoArticolo, const QString& variante, Currency qua,
                       Currency colli, bool storno, bool omaggio) {
    if (codice.isEmpty() || cosa == QLatin1String("CONTO"))
        return;
    // The movement the taking row made, taken back (or moved again when reversing): a load's,
    // a return's (a return note taken into the credit note) or a sale's, or the gift's of each.
    const bool reso = tipoDocumento == QLatin1String("BF");
    const QString codiceMov = cosa != QLatin1String("DDT") ? (omaggio ? S("OCVF") : S("VEVF"))
                              : reso                        ? (omaggio ? S("OFBF") : S("AMBF"))
                                                            : (omaggio ? S("OFAM") : S("AMAM"));
    const mag::EffettoCodice* e = mag::effettoDi(codiceMov);
    if (!e)
        return;
    const int verso = storno ? 1 : -1;
    mag::Modifiche art, dep, var;
    if (e->giacenza != 0) {
        art.somma("GIACENZA", e->giacenza * verso > 0 ? qua : -qua);
        var.somma("GIACENZA", e->giacenza * verso > 0 ? qua : -qua);
    }
    for (const mag::Contatore& c : e->contatori) {
        const Currency base = c.perColli ? colli : qua;
        dep.somma(c.campo, c.segno * verso > 0 ? base : -base);
        var.somma(c.campo, c.segno * verso > 0 ? base : -base);
    }
    const qint64 articolo = mag::primaRiga(db, S("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    if (articolo >= 0)
        art.scrivi(db, S("vlm_art"), articolo);
    const qint64 deposito = mag::rigaDeposito(db, codice, ctx().DEPOSITOprincipale, false);
    if (deposito >= 0)
        dep.scrivi(db, S("vlm_01s"), deposito);
    const QString tipoVar = mag::varianteInEffetto(tipoArticolo.toUpper());
    if (!tipoVar.isEmpty()) {
        const qint64 riga = mag::rigaVariante(db, codice, variante, tipoVar, ctx().DEPOSITOprincipale, false);
        if (riga >= 0)
            var.scrivi(db, S("vlm_01e"), riga);
    }
    if (e->prezzoParte) {
        const QString lettera = mag::letteraDocumento(tipoDocumento);
        const qint64 p = mag::primaRiga(
            db, S("SELECT rowid FROM vlm_01p WHERE CODCLIFOR = ? AND CODARTIC = ? AND CLIFOR = ? LIMIT 1"),
            {parte, codice, lettera});
        if (p >= 0) {
            mag::Modifiche m;
            const bool resoRiga = codiceMov == QLatin1String("AMBF") || codiceMov == QLatin1String("OFBF");
            m.somma(resoRiga ? "TOTRESO" : "TOTACVE", verso > 0 ? qua : -qua);
            m.scrivi(db, S("vlm_01p"), p);
        }
    }
}

namespace {

// `segue`: the source voucher's entry posted again at once; a document giving back all its rows
// posts each source's once, after the last.
void restituisce(db::Database& db, const Acquisito& a, const QString& righe, bool segue = true) {
    const QString tabella = righe.trimmed().toLower() == QLatin1String("vlm_01cb") ? S("vlm_01cb") : S("vlm_01c");
    restituisceSorgente(db, a);
    // The taking row is taken back with its ordinary movement: the goods are the source's again.
    // A copy moved no stock: its note's row stands for the goods.
    if (a.scritta && a.cosa != QLatin1String("COPIA"))
        correggeMagazzino(db, a.cosa, a.tipo, a.parte, a.codice, a.tipoArticolo, a.variante, a.qua, a.colli, true,
                          movimentoScritto(a) == omaggioDi(a.cosa));
    if (a.cosa == QLatin1String("CONTO") && a.scritta)
        db.execute(QStringLiteral("UPDATE %1 SET TQUA = CASE UPPER(TQUA) WHEN 'DC' THEN 'CDAM' WHEN 'DO' THEN 'CDOF' "
                                  "ELSE TQUA END WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?")
                       .arg(tabella),
                   {a.operazione, a.tipo, a.numrig});
    dimentica(db, a.id);
    // A voucher's row no invoice holds any more is its own entry's to charge again, an
    // operation's or a counter sale's kept among the delivery vouchers.
    if (segue && a.cosa == QLatin1String("COPIA"))
        entrataBuonoSegue(db, operazioni(a) ? S("vlm_01t") : S("vlm_01tb"), a.opeSorg, a.tipo);
    // What came back may leave nothing to invoice (a row of goods gone since): a note whose
    // other rows stay taken stays invoiced.
    if (a.cosa != QLatin1String("CONTO"))
        chiudeSePreseTutte(db, operazioni(a) ? S("vlm_01t") : S("vlm_01tb"), a.opeSorg, a.tipo);
}

} // namespace

void restituisceDocumento(db::Database& db, qint64 operazione, const QString& tipo, const QString& righe) {
    // Last take first: a row taken in parts gets each part back onto itself, as it was written,
    // where the first part given back to a row a later take closed would come back as a row apart.
    const QList<Acquisito> prese = diDocumento(db, operazione, tipo);
    std::set<std::pair<bool, qint64>> fonti;
    for (auto a = prese.crbegin(); a != prese.crend(); ++a) {
        restituisce(db, *a, righe, false);
        if (a->cosa == QLatin1String("COPIA"))
            fonti.insert({operazioni(*a), a->opeSorg});
    }
    for (const auto& [operazioni, fonte] : fonti)
        entrataBuonoSegue(db, operazioni ? S("vlm_01t") : S("vlm_01tb"), fonte, tipo);
}

void restituisceRiga(db::Database& db, qint64 operazione, const QString& tipo, int numrig, const QString& righe) {
    if (numrig <= 0)
        return;
    for (const Acquisito& a : diDocumento(db, operazione, tipo))
        if (a.numrig == numrig)
            restituisce(db, a, righe);
}

} // namespace velmo::posting::acquisiti
