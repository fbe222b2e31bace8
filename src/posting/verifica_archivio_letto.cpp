// The shared reading of the archive check: the VAT codes (vlm_alt), the articles (vlm_art) and the
// takes the rows' marks tell, read once; with a scope, the scope extended to what it leads to
// through the journal (vlm_01m) and the rows, and for the memory of the scopes the rows of its
// documents and articles with what the acquisitions took of each (vlm_acquisiti). A document or an
// article read whole, for a family that judges it one by one. What the families tell of a row or a
// header alike is here too.
#include "posting/verifica_archivio_letto.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "posting/riga_magazzino.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_memoria.h"

#include <algorithm>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

ArchivioLetto::ArchivioLetto(db::Database& d, const Portata* p, Memoria* memoria) : db(d), scelta(p) {
    if (p && memoria) {
        if (!memoria->dati)
            memoria->dati = std::make_shared<Memoria::Dati>();
        mem = memoria->dati.get();
    }
    if (scelta)
        estendiPortata();
    acquisizioni = db.tableExists(S("vlm_acquisiti"));
    // The takes the rows' marks tell and no record holds (an archive from before the record, or
    // imported): read as the record would have them.
    preseDaiSegni = acquisiti::preseDaiSegni(db, scelta ? &portata.operazioni : nullptr);
    for (const acquisiti::PresaDaiSegni& p : preseDaiSegni) {
        presaDaSegni[{p.righe, p.operazione, p.tipo, p.numrig}] = p.presa;
        scrittaDaSegni.insert({p.righePresa, p.presa, p.tipo, p.rigaPresa});
    }
    leggiCodiciIva();
    leggiArticoli();
    scegliArticoliInteri();
    // The families sum the rows in the engine; the memory of the stock counters takes each
    // document's part of the scope's articles from the rows themselves.
    if (mem)
        leggiDocumenti();
}

QString ArchivioLetto::dove(const QString& colonna) const { return S(" WHERE ") + inElenco(colonna); }

// The documents of the registrations named, the registrations of the documents, the articles
// of their rows and the accounts of their lines.
void ArchivioLetto::estendiPortata() {
    portata = *scelta;
    for (db::Recordset rs = db.openRecordset(S("SELECT OPERMOMA FROM vlm_01m") + dove(S("OPERAZIONE")),
                                             {valoriJson(scelta->registrazioni)});
         !rs.EOF_(); rs.MoveNext())
        if (rs.field(0).toLong() != 0)
            portata.operazioni.insert(rs.field(0).toLong());
    for (db::Recordset rs = db.openRecordset(S("SELECT OPERAZIONE FROM vlm_01m") + dove(S("OPERMOMA")),
                                             {valoriJson(portata.operazioni)});
         !rs.EOF_(); rs.MoveNext())
        portata.registrazioni.insert(rs.field(0).toLong());
    for (const char* nomeRighe : {"vlm_01c", "vlm_01cb"})
        for (db::Recordset rs = db.openRecordset(S("SELECT CODICE FROM %1").arg(S(nomeRighe)) +
                                                      dove(S("OPERAZIONE")),
                                                 {valoriJson(portata.operazioni)});
             !rs.EOF_(); rs.MoveNext())
            if (!rs.field(0).str().isEmpty())
                portata.articoli.insert(rs.field(0).str());
    for (db::Recordset rs = db.openRecordset(S("SELECT TCLIFOR, CONTO FROM vlm_01m") + dove(S("OPERAZIONE")),
                                             {valoriJson(portata.registrazioni)});
         !rs.EOF_(); rs.MoveNext())
        if (!rs.field(1).str().trimmed().isEmpty())
            portata.conti.insert({rs.field(0).str(), rs.field(1).str()});
}

void ArchivioLetto::leggiCodiciIva() {
    db::Recordset rs = db.openRecordset(S("SELECT COD, N1 FROM vlm_alt WHERE TIP = 'CI'"));
    for (; !rs.EOF_(); rs.MoveNext())
        aliquote.insert(rs[S("COD")].str().trimmed().toUpper(), Currency::fromDouble(rs[S("N1")].toDouble()));
}

void ArchivioLetto::leggiArticoli() {
    db::Cursor rs(db.shared_from_this(), S("SELECT CODICE, CODIVA, TART FROM vlm_art") + (scelta ? dove(S("CODICE")) : QString()),
                  scelta ? QVariantList{valoriJson(portata.articoli)} : QVariantList{});
    articoli.reserve(qsizetype(scelta ? portata.articoli.size() : 1024));
    while (rs.next())
        articoli.insert(rs.text(0).toUpper(), {rs.text(1), rs.text(2).toUpper()});
}

void ArchivioLetto::scegliArticoliInteri() {
    if (!mem) {
        intere = portata.articoli;
        return;
    }
    if (mem->principale != ctx().DEPOSITOprincipale) {
        mem->articoli.clear();
        mem->principale = ctx().DEPOSITOprincipale;
    }
    std::set<QString> tenute;
    for (const QString& codice : portata.articoli) {
        const QString art = codice.toUpper();
        if (!tenute.count(art) && !intereM.count(art)) {
            const QString tart = articoli.value(art).tart;
            const auto it = mem->articoli.find(art);
            if (it != mem->articoli.end() && it->second.tart == tart) {
                tenute.insert(art);
            } else {
                mem->articoli[art] = Memoria::Dati::Scheda{tart, {}, {}, {}};
                intereM.insert(art);
            }
        }
        if (intereM.count(art))
            intere.insert(codice);
    }
}

namespace {

QString colonneRighe(db::Database& db, const QString& tabella) {
    return colonne(db, tabella,
                   {"OPERAZIONE", "TIPO", "NUMRIG", "CODICE", "TQUA", "CODIVA", "MAGA", "NUMPER", "FORNIT", "TIPOF",
                    "TEST_ACQU", "QUA", "QUAF", "COLLI", "PREZZO", "SCO1", "SCO2", "SCO3", "SCO4", "VARIAZ", "QUAORDINE",
                    "OPEFATDIF", "OPE_ACQU", "OPE_AP", "LEGATOA"});
}

// A stored row as the check reads it, from a statement over the columns of colonneRighe: each
// column found once for a loop over every row.
class LettoreRighe {
public:
    LettoreRighe(const db::Recordset& c, const QString& tabella) : c_(c), tabella_(tabella) {
        for (size_t k = 0; k < std::size(kRiga); ++k)
            pr_[k] = posizione(c, kRiga[k]);
    }
    int operazione() const { return pr_[0]; }
    Riga riga() const {
        Riga x;
        x.tabella = tabella_;
        x.operazione = tr(0).toLong();
        x.tipo = tr(1).str();
        x.numrig = tr(2).toInt();
        x.codice = tr(3).str();
        x.tqua = tr(4).str().toUpper();
        x.codiva = tr(5).str();
        x.maga = tr(6).str();
        x.numper = tr(7).str();
        x.fornit = tr(8).str();
        x.tipof = tr(9).str().toUpper();
        x.testAcqu = tr(10).str().toUpper();
        x.qua = tr(11).cur();
        x.quaf = tr(12).cur();
        x.colli = tr(13).cur();
        x.prezzo = tr(14).cur();
        for (int k = 0; k < 4; ++k)
            x.sco[k] = tr(15 + k).cur();
        x.variaz = tr(19).cur();
        if (pr_[20] >= 0 && !tr(20).isNull())
            x.quaOrdine = tr(20).cur();
        x.opefatdif = tr(21).toLong();
        x.opeAcqu = tr(22).toLong();
        x.opeAp = tr(23).toLong();
        if (pr_[24] >= 0)
            x.legatoa = tr(24).str();
        return x;
    }

private:
    static constexpr const char* kRiga[] = {"OPERAZIONE", "TIPO",   "NUMRIG",    "CODICE",    "TQUA",     "CODIVA",
                                            "MAGA",       "NUMPER", "FORNIT",    "TIPOF",     "TEST_ACQU", "QUA",
                                            "QUAF",       "COLLI",  "PREZZO",    "SCO1",      "SCO2",     "SCO3",
                                            "SCO4",       "VARIAZ", "QUAORDINE", "OPEFATDIF", "OPE_ACQU", "OPE_AP",
                                            "LEGATOA"};
    db::FieldValue tr(int k) const { return campo(c_, pr_[k], kRiga[k]); }
    const db::Recordset& c_;
    QString tabella_;
    int pr_[std::size(kRiga)];
};

QString colonneTestata(db::Database& db, const QString& tabella) {
    return colonne(db, tabella,
                   {"OPERAZIONE", "TIPO", "CLIFOR", "MENUPROV", "CODIVA", "FAT", "SEZIONALE", "BOLLA", "SCODE", "DATA",
                    "DATAFAT", "DATABOLLA", "OPERCO", "OPE_AP", "SCONTO", "SPESETRA", "SPESEFAT", "SPESEESE", "TCONAI",
                    "ARTICV", "TOTALEL", "ARTICP", "TOTALEP", "ARTICVU", "TOTALEVU", "ARTICAU", "TOTALEAU", "ARTICDU",
                    "TOTALEDU", "ARTICPU", "TOTALEPU", "SEZIONALEBOLLA", "OPEFATDIF"});
}

// A stored header as the check reads it, from a statement over the columns of colonneTestata.
class LettoreTestate {
public:
    LettoreTestate(const db::Recordset& h, const QString& tabella) : h_(h), tabella_(tabella) {
        for (size_t k = 0; k < std::size(kTestata); ++k)
            ph_[k] = posizione(h, kTestata[k]);
        for (size_t k = 0; k < std::size(kTotali); ++k)
            pt_[k] = posizione(h, kTotali[k]);
    }
    Testata testata() const {
        Testata t;
        t.tabella = tabella_;
        t.operazione = th(0).toLong();
        t.tipo = th(1).str();
        t.clifor = th(2).str();
        t.menuprov = th(3).str().trimmed().toUpper();
        t.codiva = th(4).str();
        t.fat = th(5).str().trimmed();
        t.sezionale = th(6).str().trimmed().toUpper();
        t.bolla = th(7).str().trimmed();
        t.scode = th(8).str().toUpper() == QLatin1String("S");
        t.data = th(9).date();
        t.datafat = th(10).date();
        t.databolla = th(11).date();
        t.operco = th(12).toLong();
        t.opeAp = th(13).toLong();
        t.sconto = th(14).cur();
        t.spesetra = th(15).cur();
        t.spesefat = th(16).cur();
        t.speseese = th(17).cur();
        t.tconai = th(18).cur();
        // Numbered in its section as the numbering reads it: empty is section 0.
        t.sezionaleBolla = QString::number(ph_[19] >= 0 ? qint64(vb::Val(th(19).str())) : 0);
        t.opefatdif = ph_[20] >= 0 ? th(20).toLong() : 0;
        for (size_t k = 0; k < std::size(kTotali); ++k)
            t.totali[S(kTotali[k])] = campo(h_, pt_[k], kTotali[k]).cur();
        return t;
    }

private:
    static constexpr const char* kTestata[] = {"OPERAZIONE", "TIPO",     "CLIFOR",    "MENUPROV", "CODIVA",
                                               "FAT",        "SEZIONALE", "BOLLA",    "SCODE",    "DATA",
                                               "DATAFAT",    "DATABOLLA", "OPERCO",   "OPE_AP",   "SCONTO",
                                               "SPESETRA",   "SPESEFAT",  "SPESEESE", "TCONAI",   "SEZIONALEBOLLA",
                                               "OPEFATDIF"};
    db::FieldValue th(int k) const { return campo(h_, ph_[k], kTestata[k]); }
    const db::Recordset& h_;
    QString tabella_;
    int ph_[std::size(kTestata)];
    int pt_[std::size(kTotali)];
};

// What the acquisitions in `a` (a statement over vlm_acquisiti) tell of the rows `righe`: the
// rows written by taking a delivery note's row (their stock movement was taken back: the note
// stands for the goods), what was taken in part off each source row, what was taken whole, and
// what a consignment source's header gained.
// What every reading of the acquisitions reads of each.
const char* const kAcquisizioni = "SELECT OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, IMPORTO, INTERA, "
                                  "SCRITTA, IFNULL(TOLTA, 0) AS TOLTA, TQUASORG FROM vlm_acquisiti";

void applicaAcquisizioni(db::Recordset& a, const std::vector<acquisiti::PresaDaiSegni>& segni, std::vector<Riga>& righe,
                         std::map<std::pair<QString, QString>, vb::Currency>& totaleConsegna) {
    // The rows by their key, made only when some row was acquired.
    QHash<QString, Riga*> perChiave;
    if (!a.EOF_() || !segni.empty()) {
        perChiave.reserve(qsizetype(righe.size()));
        for (Riga& x : righe)
            perChiave[x.tabella + QLatin1Char('|') + chiaveOp(x.operazione, x.tipo) + QLatin1Char('|') +
                      QString::number(x.numrig)] = &x;
    }
    for (; !a.EOF_(); a.MoveNext()) {
        const QString tipo = a[S("TIPO")].str();
        const QString cosa = a[S("COSA")].str().trimmed().toUpper();
        const bool scritta = a[S("SCRITTA")].toBool();
        const QString sorgente = a[S("ARKIVIO")].str().trimmed().toUpper() == QLatin1String("VLM_01T") ? S("vlm_01c")
                                                                                                       : S("vlm_01cb");
        const QString testataSorgente = sorgente == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
        // Written into an invoice or into another delivery note.
        if (scritta && in(cosa, {"DDT", "DDTVEN"}))
            for (const char* presso : {"vlm_01c|", "vlm_01cb|"}) {
                auto it = perChiave.find(QLatin1String(presso) + chiaveOp(a[S("OPERAZIONE")].toLong(), tipo) +
                                         QLatin1Char('|') + a[S("NUMRIG")].str());
                if (it != perChiave.end())
                    it.value()->presaDaDdt = true;
            }
        if (in(cosa, {"DDT", "DDTVEN"}) && !a[S("INTERA")].toBool()) {
            auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                     QLatin1Char('|') + a[S("RIGASORG")].str());
            if (it != perChiave.end())
                it.value()->presaInParte += a[S("QUA")].cur();
        }
        if (in(cosa, {"DDT", "DDTVEN", "CONTO"}) && a[S("INTERA")].toBool()) {
            auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                     QLatin1Char('|') + a[S("RIGASORG")].str());
            if (it != perChiave.end())
                it.value()->toltaDa = a[S("OPERAZIONE")].toLong();
        }
        if (cosa == QLatin1String("CONTO") && scritta)
            totaleConsegna[{testataSorgente, chiaveOp(a[S("OPESORG")].toLong(), tipo)}] += a[S("IMPORTO")].cur();
        if (cosa == QLatin1String("COPIA") && a[S("INTERA")].toBool() && a[S("TOLTA")].toBool() &&
            sorgente == QLatin1String("vlm_01cb")) {
            auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                     QLatin1Char('|') + a[S("RIGASORG")].str());
            if (it != perChiave.end())
                it.value()->copiataTolta = true;
        }
        // An invoice's copy of an operation's row holds it while the row stands as copied and the
        // copy stands with the invoice's mark (a record outliving its invoice holds nothing; a copy
        // made by invoicing keeps the mark in OPEFATDIF once another invoice took it in turn; the
        // reduced edition's copy has that mark alone).
        if (cosa == QLatin1String("COPIA") && sorgente == QLatin1String("vlm_01c")) {
            auto it = perChiave.find(sorgente + QLatin1Char('|') + chiaveOp(a[S("OPESORG")].toLong(), tipo) +
                                     QLatin1Char('|') + a[S("RIGASORG")].str());
            auto copia = perChiave.find(S("vlm_01c|") + chiaveOp(a[S("OPERAZIONE")].toLong(), tipo) + QLatin1Char('|') +
                                        a[S("NUMRIG")].str());
            if (it != perChiave.end() &&
                it.value()->tqua.compare(a[S("TQUASORG")].str().trimmed(), Qt::CaseInsensitive) == 0 &&
                copia != perChiave.end() &&
                (copia.value()->testAcqu == QLatin1String("S")
                     ? copia.value()->opeAcqu == a[S("OPERAZIONE")].toLong() ||
                           copia.value()->opefatdif == a[S("OPERAZIONE")].toLong()
                     : copia.value()->opeAcqu == 0 && copia.value()->opefatdif == a[S("OPERAZIONE")].toLong()))
                it.value()->tenutaDaFattura = true;
        }
    }
    // The takes the rows' marks tell and no record holds (an archive from before the record, or
    // imported): read as the record would have them.
    for (const acquisiti::PresaDaiSegni& p : segni) {
        auto t = perChiave.find(p.righePresa + QLatin1Char('|') + chiaveOp(p.presa, p.tipo) + QLatin1Char('|') +
                                QString::number(p.rigaPresa));
        if (t != perChiave.end())
            t.value()->presaDaDdt = true;
        auto o = perChiave.find(p.righe + QLatin1Char('|') + chiaveOp(p.operazione, p.tipo) + QLatin1Char('|') +
                                QString::number(p.numrig));
        if (o != perChiave.end())
            o.value()->toltaDa = p.presa;
    }
}

} // namespace

std::unique_ptr<DocumentoLetto> leggiDocumento(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni,
                                               const QString& tabella, qint64 operazione, const QString& tipo) {
    auto d = std::make_unique<DocumentoLetto>();
    db::Recordset h = db.openRecordset(
        S("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(colonneTestata(db, tabella), tabella), {operazione, tipo});
    const LettoreTestate lettore(h, tabella);
    bool trovata = false;
    for (; !h.EOF_(); h.MoveNext()) {
        Testata t = lettore.testata();
        if (t.operazione == operazione && t.tipo == tipo) {
            d->testata = t;
            trovata = true;
        }
    }
    if (!trovata)
        return nullptr;
    d->righe = righeDelDocumento(db, tabella, operazione, tipo);
    if (db.tableExists(S("vlm_acquisiti"))) {
        // What took a row of it, or took from one, as a scoped reading of its operation finds it.
        db::Recordset a = db.openRecordset(S(kAcquisizioni) + S(" WHERE ") +
                                               inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}),
                                           {valoriJson(std::set<qint64>{operazione}), valoriJson(std::set<qint64>{operazione})});
        applicaAcquisizioni(a, segni, d->righe, d->totaleConsegna);
        d->acquisizioni = true;
    }
    for (const Riga& x : d->righe)
        d->testata.righe.push_back(&x);
    return d;
}

DocumentiLetti::DocumentiLetti(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni,
                               const std::set<qint64>& operazioni) {
    if (operazioni.empty())
        return;
    const QVariant lista = valoriJson(operazioni);
    for (const auto& [testata, nomeRighe] : {std::pair{"vlm_01t", "vlm_01c"}, std::pair{"vlm_01tb", "vlm_01cb"}}) {
        db::Recordset h = db.openRecordset(S("SELECT %1 FROM %2 WHERE ").arg(colonneTestata(db, S(testata)), S(testata)) +
                                               inElenco(S("OPERAZIONE")),
                                           {lista});
        const LettoreTestate lettoreT(h, S(testata));
        for (; !h.EOF_(); h.MoveNext()) {
            Testata t = lettoreT.testata();
            testate[{t.tabella, chiaveOp(t.operazione, t.tipo)}] = t;
        }
        db::Recordset c = db.openRecordset(S("SELECT %1 FROM %2 WHERE ").arg(colonneRighe(db, S(nomeRighe)), S(nomeRighe)) +
                                               inElenco(S("OPERAZIONE")),
                                           {lista});
        const LettoreRighe lettore(c, S(nomeRighe));
        for (; !c.EOF_(); c.MoveNext())
            righe.push_back(lettore.riga());
    }
    // In the order a whole reading gives them.
    std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
        return std::tie(a.tabella, a.operazione, a.tipo, a.numrig) < std::tie(b.tabella, b.operazione, b.tipo, b.numrig);
    });
    if (db.tableExists(S("vlm_acquisiti"))) {
        db::Recordset a = db.openRecordset(S(kAcquisizioni) + S(" WHERE ") +
                                               inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}),
                                           {lista, lista});
        applicaAcquisizioni(a, segni, righe, totaleConsegna);
    }
    for (const Riga& x : righe) {
        auto it = testate.find({x.tabella == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb"), chiaveOp(x.operazione, x.tipo)});
        if (it != testate.end())
            it->second.righe.push_back(&x);
    }
}

const Testata* DocumentiLetti::testata(const QString& tabella, qint64 operazione, const QString& tipo) const {
    const auto it = testate.find({tabella, chiaveOp(operazione, tipo)});
    return it == testate.end() ? nullptr : &it->second;
}

std::vector<Riga> righeDellArticolo(db::Database& db, const std::vector<acquisiti::PresaDaiSegni>& segni,
                                    const QString& nomeRighe, const QString& codice) {
    std::vector<Riga> out;
    db::Recordset c = db.openRecordset(
        S("SELECT %1 FROM %2 WHERE CODICE = ? ORDER BY OPERAZIONE, TIPO, NUMRIG").arg(colonneRighe(db, nomeRighe), nomeRighe),
        {codice});
    const LettoreRighe lettore(c, nomeRighe);
    std::set<qint64> lette;
    for (; !c.EOF_(); c.MoveNext()) {
        out.push_back(lettore.riga());
        lette.insert(out.back().operazione);
    }
    if (!out.empty() && db.tableExists(S("vlm_acquisiti"))) {
        db::Recordset a = db.openRecordset(S(kAcquisizioni) + S(" WHERE ") +
                                               inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}),
                                           {valoriJson(lette), valoriJson(lette)});
        std::map<std::pair<QString, QString>, vb::Currency> consegna;
        applicaAcquisizioni(a, segni, out, consegna);
    }
    return out;
}

std::vector<Riga> righeDelDocumento(db::Database& db, const QString& tabella, qint64 operazione, const QString& tipo) {
    const QString nomeRighe = tabella == QLatin1String("vlm_01t") ? S("vlm_01c") : S("vlm_01cb");
    std::vector<Riga> out;
    db::Recordset c = db.openRecordset(S("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG")
                                           .arg(colonneRighe(db, nomeRighe), nomeRighe),
                                       {operazione, tipo});
    const LettoreRighe lettore(c, nomeRighe);
    for (; !c.EOF_(); c.MoveNext()) {
        Riga x = lettore.riga();
        // A header holds the rows of its own kind as stored.
        if (x.operazione == operazione && x.tipo == tipo)
            out.push_back(std::move(x));
    }
    return out;
}

void ArchivioLetto::leggiDocumenti() {
    for (const auto& [testata, nomeRighe] : {std::pair{"vlm_01t", "vlm_01c"}, std::pair{"vlm_01tb", "vlm_01cb"}}) {
        db::Recordset h = db.openRecordset(S("SELECT %1 FROM %2").arg(colonneTestata(db, S(testata)), S(testata)) +
                                               (scelta ? dove(S("OPERAZIONE")) : QString()),
                                           scelta ? QVariantList{valoriJson(portata.operazioni)} : QVariantList{});
        // The loops read every header and row: each column is found once.
        const LettoreTestate lettoreT(h, S(testata));
        for (; !h.EOF_(); h.MoveNext()) {
            Testata t = lettoreT.testata();
            testate[{t.tabella, chiaveOp(t.operazione, t.tipo)}] = t;
        }
        const QString scelte = colonneRighe(db, S(nomeRighe));
        // Scoped: the documents' rows, then every other row of their articles (their stock).
        std::vector<std::pair<QString, QVariantList>> letture;
        if (!scelta) {
            letture.push_back({QString(), {}});
        } else {
            letture.push_back({dove(S("OPERAZIONE")), {valoriJson(portata.operazioni)}});
            if (!intere.empty())
                letture.push_back({dove(S("CODICE")), {valoriJson(intere)}});
        }
        for (size_t l = 0; l < letture.size(); ++l) {
            db::Recordset c = db.openRecordset(
                S("SELECT %1 FROM %2%3").arg(scelte, S(nomeRighe), letture[l].first) +
                    (scelta ? QString() : S(" ORDER BY OPERAZIONE, TIPO, NUMRIG")),
                letture[l].second);
            const LettoreRighe lettore(c, S(nomeRighe));
            for (; !c.EOF_(); c.MoveNext()) {
                if (l > 0 && portata.operazioni.count(c.field(lettore.operazione()).toLong()))
                    continue;
                righe.push_back(lettore.riga());
            }
        }
    }
    // Scoped, the rows come by their keys: in the order a whole reading gives them.
    if (scelta)
        std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
            return std::tie(a.tabella, a.operazione, a.tipo, a.numrig) < std::tie(b.tabella, b.operazione, b.tipo, b.numrig);
        });
    leggiAcquisizioni();
    for (const Riga& x : righe) {
        const QString testata = x.tabella == QLatin1String("vlm_01c") ? S("vlm_01t") : S("vlm_01tb");
        auto it = testate.find({testata, chiaveOp(x.operazione, x.tipo)});
        if (it != testate.end())
            it->second.righe.push_back(&x);
    }
}

// The acquisitions of rows from other documents: the rows written by taking a delivery
// note's row (their stock movement was taken back: the note stands for the goods), what was
// taken in part off each source row, and what a consignment source's header gained.
void ArchivioLetto::leggiAcquisizioni() {
    if (!db.tableExists(S("vlm_acquisiti")))
        return;
    // Scoped: what took a row read, or took from one.
    std::set<qint64> lette;
    if (scelta)
        for (const Riga& x : righe)
            lette.insert(x.operazione);
    db::Recordset a = db.openRecordset(
        S(kAcquisizioni) +
            (scelta ? S(" WHERE ") + inElenchi(S("rowid"), S("vlm_acquisiti"), {"OPERAZIONE", "OPESORG"}) : QString()),
        scelta ? QVariantList{valoriJson(lette), valoriJson(lette)} : QVariantList{});
    applicaAcquisizioni(a, preseDaiSegni, righe, totaleConsegna);
    acquisizioni = true;
}

namespace {

// A consignment row taken whole by another load: it keeps standing for its consignment.
bool rigaSorgenteConsegna(const Riga& x) {
    return x.testAcqu == QLatin1String("S") && x.opeAcqu != 0 && x.opeAcqu != x.operazione;
}

} // namespace

QString codiceRiga(const Riga& x) {
    if (x.tipo == QLatin1String("AM")) {
        if (x.tqua == QLatin1String("DC"))
            return rigaSorgenteConsegna(x) ? S("CDAM") : S("AMDCAM");
        if (x.tqua == QLatin1String("DO"))
            return S("OFDCAM");
    }
    return RIASSEGNAtipo(x.tqua, x.tipo);
}

QString codiceDelTipo(QByteArrayView tqua, QByteArrayView tipo, bool sorgenteConsegna) {
    Riga x;
    x.tqua = QString::fromLatin1(tqua);
    x.tipo = QString::fromLatin1(tipo);
    x.testAcqu = sorgenteConsegna ? S("S") : QString();
    x.operazione = 1;
    x.opeAcqu = sorgenteConsegna ? 2 : 0;
    return codiceRiga(x);
}

bool riportata(const Testata& t) {
    if (t.opeAp == 0)
        return false;
    for (const Riga* x : t.righe)
        if (!x->codice.isEmpty() && x->opeAp == 0 && !in(x->tqua, {"VP", "DU"}))
            return false;
    return true;
}

} // namespace velmo::posting::verifica
