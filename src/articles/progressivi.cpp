#include "articles/progressivi.h"

#include "articles/lista.h"
#include "articles/passo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmo::articles {

using vb::Currency;

Currency TotaliMovimenti::giacenzaDa(Currency apertura) const {
    return apertura + carico + resiClienti + omaggiFornitore + contoDeposito -
           (venduto + omaggiClienti + resiFornitore + saggi + omaggiSaggi) + variazione;
}

namespace {

// One movement row as the rebuild reads it.
struct RigaMov {
    QString codice, maga, numper, tqua, tipo;
    bool legatoVuoto = true;
    bool tquaNullo = false, tipoNullo = false, numperNullo = false, opeApNullo = false, opefatdifNullo = false,
         operazioneNulla = false;
    Currency qua;
    qint64 operazione = 0, opeAp = 0, opefatdif = 0, opeAcqu = 0;
};

// The columns read, in this order.
const QString kColonne =
    QStringLiteral("TQUA, TIPO, NUMPER, QUA, OPERAZIONE, MAGA, OPE_AP, OPEFATDIF, OPE_ACQU, LEGATOA, CODICE");

RigaMov leggiRiga(const Passo& p, bool conCodici = true) {
    RigaMov r;
    r.tquaNullo = p.nullo(0);
    r.tqua = QString::fromUtf8(p.grezzo(0)).toUpper();
    r.tipoNullo = p.nullo(1);
    r.tipo = QString::fromUtf8(p.grezzo(1));
    r.numperNullo = p.nullo(2);
    // Only whether a key is given, unless the row is chosen by its key.
    const QByteArrayView numper = p.grezzo(2);
    r.numper = numper.trimmed().isEmpty() ? QString() : QString::fromUtf8(numper);
    r.qua = p.importo(3);
    r.operazioneNulla = p.nullo(4);
    r.operazione = p.intero(4);
    r.opeApNullo = p.nullo(6);
    r.opeAp = p.intero(6);
    r.opefatdifNullo = p.nullo(7);
    r.opefatdif = p.intero(7);
    r.opeAcqu = p.intero(8);
    r.legatoVuoto = p.grezzo(9).isEmpty();
    if (conCodici) {
        r.maga = p.testo(5);
        r.codice = p.testo(10);
    }
    return r;
}

bool uguale(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The valid movements: sales and credit notes that are not copies made by deferred invoicing;
// samples, opening stock and variations; reversals, loads and returns not acquired into
// another document; rows of the previous year only as bookings or consignment; never rows
// linked to another row, nor removed rows. Texts compare without case, and a Null in a
// compared field leaves the row out, as the archive's own comparisons do.
bool valida(const RigaMov& r) {
    if (r.tquaNullo || r.tipoNullo || r.tqua == QLatin1String("RE") || r.opeAcqu != 0 || !r.legatoVuoto)
        return false;
    const bool anno = (!r.opeApNullo && r.opeAp == 0) || r.tqua == QLatin1String("VP") || r.tqua == QLatin1String("CD");
    if (!anno)
        return false;
    if (uguale(r.tipo, "VF") || uguale(r.tipo, "NC"))
        return !r.opefatdifNullo && (r.opefatdif == 0 || (!r.operazioneNulla && r.opefatdif == r.operazione));
    return uguale(r.tipo, "SS") || uguale(r.tipo, "GI") || uguale(r.tipo, "VG") || uguale(r.tipo, "SV") ||
           uguale(r.tipo, "AM") || uguale(r.tipo, "BF");
}

enum class Esito { Conta, Ignota };

// Adds the rows of one movement type and document type to the totals.
Esito somma(TotaliMovimenti& t, const QString& tqua, const QString& doc, Currency q) {
    auto in = [&](std::initializer_list<const char*> l) {
        for (const char* s : l)
            if (tqua == QLatin1String(s))
                return true;
        return false;
    };
    const bool am = doc == QLatin1String("AM"), bf = doc == QLatin1String("BF");
    const bool vf = doc == QLatin1String("VF"), nc = doc == QLatin1String("NC");
    if (in({"AM", "CM"})) {
        // A row of a return document is a return, whatever its own type says.
        if (tqua == QLatin1String("AM") && bf)
            t.resiFornitore += q;
        else
            t.carico += q;
    } else if (in({"DA", "DC"})) {
        t.carico += q;
    } else if (tqua == QLatin1String("BF")) {
        if (am || bf)
            t.resiFornitore += q;
    } else if (tqua == QLatin1String("OF")) {
        if (am)
            t.omaggiFornitore += q;
        else if (bf)
            t.omaggiFornitore -= q;
    } else if (in({"VE", "NC"})) {
        if (vf)
            t.venduto += q;
        else if (nc)
            t.resiClienti += q;
    } else if (tqua == QLatin1String("SV")) {
        t.venduto -= q;
    } else if (tqua == QLatin1String("VP")) {
        // A booking row inside a customer return books nothing, as its posting moves nothing.
        if (!nc)
            t.prenotato += q;
    } else if (tqua == QLatin1String("OC")) {
        if (vf)
            t.omaggiClienti += q;
        else if (nc)
            t.omaggiClienti -= q;
    } else if (in({"SS", "CP"})) {
        t.saggi += q;
    } else if (tqua == QLatin1String("SO")) {
        t.omaggiSaggi += q;
    } else if (tqua == QLatin1String("VU")) {
        t.usatoVenduto += q;
    } else if (tqua == QLatin1String("AU")) {
        t.usatoAcquistato += q;
    } else if (tqua == QLatin1String("DU")) {
        t.usatoDeposito += q;
    } else if (tqua == QLatin1String("CD")) {
        if (am)
            t.contoDeposito += q;
        else if (bf)
            t.contoDeposito -= q;
    } else if (tqua == QLatin1String("VG")) {
        t.variazione += q;
    } else if (tqua == QLatin1String("GI")) {
        t.iniziale += q;
    } else if (tqua == QLatin1String("SP")) {
        // A sample copy booked for a teacher is booked like a customer's copy.
        if (doc == QLatin1String("SS"))
            t.prenotato += q;
    } else if (!in({"PU", "RE"})) {
        return Esito::Ignota;
    }
    return Esito::Conta;
}

struct Regole {
    QString tipo;      // the kind after normalisation
    QString chiave;
    QString modo;      // as the caller wrote it
    bool totali = false;
    // Whether a row is left out by the row rules.
    bool salta(const QString& tqua, bool conChiave) const {
        if (!tipo.isEmpty() && chiave.isEmpty() && modo == QLatin1String("ANAGRAFICA") && conChiave)
            return true;
        if (tqua == QLatin1String("GI") && !conChiave && !tipo.isEmpty())
            return true;
        if (tqua == QLatin1String("GI") && conChiave && totali)
            return true;
        return false;
    }
};

struct Letti {
    TotaliMovimenti totali;
    QStringList messaggi;
};

QString messaggio(const QString& tqua, const QVariant& operazione) {
    const QString n = operazione.isNull() ? QString() : operazione.toString();
    if (tqua.isEmpty())
        return QStringLiteral("Attenzione : Movimento non previsto per l'operazione numero ") + n;
    return QStringLiteral("Attenzione : Movimento non previsto ") + tqua + QStringLiteral(" per l'operazione numero ") + n;
}

struct Ignota {
    QString tqua;
    QVariant operazione;
};

// Adds one valid row to the totals of its article and store.
void contaRiga(const RigaMov& m, const Regole& r, Letti& out, std::vector<Ignota>& ignote) {
    ++out.totali.righe;
    const bool conChiave = !m.numper.trimmed().isEmpty();
    if (r.salta(m.tqua, conChiave))
        return;
    if (somma(out.totali, m.tqua, m.tipo, m.qua) == Esito::Ignota)
        ignote.push_back({m.tqua, m.operazioneNulla ? QVariant() : QVariant(m.operazione)});
}

// A movement type the table does not know: one message per row, in movement-type order.
void messaggiIgnote(std::vector<Ignota>& ignote, Letti& out) {
    std::stable_sort(ignote.begin(), ignote.end(), [](const Ignota& a, const Ignota& b) { return a.tqua < b.tqua; });
    for (const Ignota& i : ignote)
        out.messaggi << messaggio(i.tqua, i.operazione);
    ignote.clear();
}

const QString kTabelle[] = {QStringLiteral("vlm_01c"), QStringLiteral("vlm_01cb")};

Letti leggi(db::Database& db, const QString& codice, const QString& magazzino, const Regole& r) {
    Letti l;
    const bool perChiave = !r.chiave.isEmpty() && !r.tipo.isEmpty();
    std::vector<Ignota> ignote;
    for (const QString& tabella : kTabelle) {
        // The rows of one article are few: read by its code alone and chosen here.
        Passo p(db, QStringLiteral("SELECT ") + kColonne + QStringLiteral(" FROM ") + tabella +
                        QStringLiteral(" WHERE CODICE = ?"),
                {codice});
        while (p.riga()) {
            const RigaMov m = leggiRiga(p);
            if (m.maga.compare(magazzino, Qt::CaseInsensitive) != 0)
                continue;
            if (perChiave && (m.numperNullo || m.numper.compare(r.chiave, Qt::CaseInsensitive) != 0))
                continue;
            if (valida(m))
                contaRiga(m, r, l, ignote);
        }
        messaggiIgnote(ignote, l);
    }
    return l;
}

// Asked before anything is written, outside any transaction.
bool chiediAzzeramento() {
    return MsgBox(QStringLiteral("Attenzione: Articolo non movimentato !\n\n"
                                 "SI VOGLIONO COMUNQUE AZZERARE I DATI EVENTUALMENTE PRESENTI NEI PROGRESSIVI ? "),
                  dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
}

bool daAnno2010() { return vb::Val(ctx().ANNOcorrente) >= 2010; }

QString testo(Currency c) { return posting::calcolo::testoImporto(c); }

void mostra(const TotaliMovimenti& t, CaselleProgressivi& c) {
    // The editor shows the stock from the opening rows.
    c.txtgia = testo(t.giacenzaDa(t.iniziale));
    c.TXTGIAINI = testo(t.iniziale);
    c.TXTGIAUSA = testo(t.usato());
    c.TXTACQ = testo(t.carico);
    c.TXTOMAFOR = testo(t.omaggiFornitore);
    c.TXTRESCLI = testo(t.resiClienti);
    c.TXTVEN = testo(t.venduto);
    c.TXTOMACLI = testo(t.omaggiClienti);
    c.TXTRESFO = testo(t.resiFornitore);
    c.TXTSAG = testo(t.saggi + t.omaggiSaggi);
    c.TXTCONFOR = testo(t.contoDeposito);
    c.TXTPRE = testo(t.prenotato);
}

struct Riga {
    QString tabella;
    qint64 rowid = 0;
    Currency giaini;
};

// The counter row, created when missing (a variant's store row too).
Riga rigaContatori(db::Database& db, const QString& codice, const QString& magazzino, const QString& tipo,
                   const QString& chiave, bool variante) {
    QString sql;
    QVariantList p{codice, magazzino};
    QString tipoVariante;
    if (variante) {
        sql = QStringLiteral("SELECT rowid AS R, GIAINI FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
        p << chiave;
        if (tipo == QLatin1String("A") || tipo == QLatin1String("L")) {
            tipoVariante = tipo == QLatin1String("A") ? QStringLiteral("AB") : QStringLiteral("LO");
            sql += QStringLiteral(" AND TIPOVARIANTE = ?");
            p << tipoVariante;
        }
    } else {
        sql = QStringLiteral("SELECT rowid AS R, GIAINI FROM vlm_01s WHERE CODICE = ? AND MAGA = ?");
    }
    Riga r;
    r.tabella = variante ? QStringLiteral("vlm_01e") : QStringLiteral("vlm_01s");
    bool trovata = false;
    {
        Passo rs(db, sql + QStringLiteral(" LIMIT 1"), p);
        if (rs.riga()) {
            trovata = true;
            r.rowid = rs.intero(0);
            r.giaini = rs.importo(1);
        }
    }
    if (!trovata) {
        if (variante)
            db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE) VALUES (?, ?, ?, ?)"),
                       {codice, magazzino, chiave, tipo == QLatin1String("L") ? QStringLiteral("LO") : QStringLiteral("AB")});
        else
            db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, magazzino});
        r.rowid = db.lastInsertRowId();
    }
    if (variante &&
        !db.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, magazzino})
             .isValid())
        db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, magazzino});
    return r;
}

void scrivi(db::Database& db, const QString& codice, const QString& magazzino, const QString& tipo,
            const QString& chiave, const QString& modo, const TotaliMovimenti& t) {
    const bool variante = (tipo == QLatin1String("A") || tipo == QLatin1String("E") || tipo == QLatin1String("L")) &&
                          !chiave.isEmpty();
    const Riga r = rigaContatori(db, codice, magazzino, tipo, chiave, variante);
    if (modo == QLatin1String("PRENOT")) {
        db.execute(QStringLiteral("UPDATE %1 SET PRENOTATO = ? WHERE rowid = ?").arg(r.tabella),
                   {t.prenotato.toVariant(), r.rowid});
        return;
    }
    // From 2010 the opening stock is the sum of the opening rows, and the stock starts from it.
    const Currency apertura = daAnno2010() ? t.iniziale : r.giaini;
    db.execute(QStringLiteral("UPDATE %1 SET GIACENZA = ?, GIAINI = ?, GIACENZAU = ?, ACQUISTO = ?, OMAFOR = ?, "
                              "RECLI = ?, VENDUTO = ?, OMAGGIO = ?, RESOA = ?, SAGGI = ?, VIFOR = ?, PRENOTATO = ? "
                              "WHERE rowid = ?")
                   .arg(r.tabella),
               {t.giacenzaDa(apertura).toVariant(), apertura.toVariant(), t.usato().toVariant(), t.carico.toVariant(),
                t.omaggiFornitore.toVariant(), t.resiClienti.toVariant(), t.venduto.toVariant(),
                (t.omaggiClienti + t.omaggiSaggi).toVariant(), t.resiFornitore.toVariant(), t.saggi.toVariant(),
                t.contoDeposito.toVariant(), t.prenotato.toVariant(), r.rowid});

    // The article's total: over its stores, or over its variants after a variant rebuild.
    const QString somma =
        variante ? QStringLiteral("SELECT SUM(CAST(ROUND(GIACENZA * 10000) AS INTEGER)) FROM vlm_01e "
                                  "WHERE CODICE = ? AND IFNULL(NUMPER, '') <> 'MODGIMODGI'")
                 : QStringLiteral("SELECT SUM(CAST(ROUND(GIACENZA * 10000) AS INTEGER)) FROM vlm_01s WHERE CODICE = ?");
    Currency totale;
    {
        Passo t(db, somma, {codice});
        if (t.riga())
            totale = Currency::fromRaw(t.intero(0));
    }
    if (db.execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = ?"), {totale.toVariant(), codice}) == 0)
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Articolo inesistente."));
}

} // namespace

bool RICALCOLAprogressivi(QString& codice, QString& magazzino, QString& tipo, QString& chiave, QString& modo,
                          bool totali, QString& errori, CaselleProgressivi* caselle) {
    if (tipo.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        tipo.clear();
    if (magazzino.isEmpty())
        magazzino = QStringLiteral("DP");
    if (totali)
        tipo.clear();
    Regole regole{tipo, chiave, modo, totali};
    const QString modoU = modo.toUpper();
    const QString tipoU = tipo.toUpper();

    QStringList messaggi;
    auto segnala = [&](const QString& testo) {
        errori += QStringLiteral("Codice articolo ") + codice + QStringLiteral(": ERRORE ") + testo + QLatin1Char('\n');
    };
    try {
        db::Database& db = archivio();
        if (modoU == QLatin1String("ANAGRAFICA")) {
            Letti l = leggi(db, codice, magazzino, regole);
            for (const QString& m : l.messaggi)
                MsgBox(m, dialogs::vbOKOnly);
            if (l.totali.righe == 0) {
                if (!chiediAzzeramento())
                    return true;
                l.totali = TotaliMovimenti{};
            }
            if (caselle)
                mostra(l.totali, *caselle);
            return true;
        }

        if (modoU != QLatin1String("RICALCOLI") && leggi(db, codice, magazzino, regole).totali.righe == 0 &&
            !chiediAzzeramento())
            return true;
        // The rows are read again inside the write transaction, so what is written matches
        // the rows as they are when it is written.
        db::Transaction tr(db);
        Letti l = leggi(db, codice, magazzino, regole);
        scrivi(db, codice, magazzino, tipoU, chiave, modoU, l.totali);
        tr.commit();
        messaggi = l.messaggi;
    } catch (const JetError& e) {
        segnala(QString::number(e.number()) + QLatin1Char(' ') + e.description());
        return false;
    } catch (const std::exception& e) {
        segnala(QStringLiteral("0 ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
    for (const QString& m : messaggi)
        MsgBox(m, dialogs::vbOKOnly);
    return true;
}

namespace {

// The valid movement rows of both row tables, for the whole archive: the same choice as valida(),
// written so that the archive compares the codes byte by byte (upper() for the case).
const QString kMovimentiArchivio = QStringLiteral(
    "SELECT CODICE, MAGA, upper(TQUA) AS T, TIPO || '' AS D, OPERAZIONE, "
    "CAST(ROUND(IFNULL(QUA, 0) * 10000) AS INTEGER) AS Q FROM %1 "
    "WHERE TQUA IS NOT NULL AND TIPO IS NOT NULL AND length(MAGA) > 0 AND upper(TQUA) <> 'RE' "
    "AND IFNULL(OPE_ACQU, 0) = 0 AND IFNULL(length(LEGATOA), 0) = 0 "
    "AND (OPE_AP = 0 OR upper(TQUA) IN ('VP', 'CD')) "
    "AND ((upper(TIPO) IN ('VF', 'NC') AND (OPEFATDIF = 0 OR OPEFATDIF = OPERAZIONE)) "
    "     OR upper(TIPO) IN ('SS', 'GI', 'VG', 'SV', 'AM', 'BF'))");

QString movimentiArchivio() {
    return QStringLiteral("(") + kMovimentiArchivio.arg(QStringLiteral("vlm_01c")) + QStringLiteral(" UNION ALL ") +
           kMovimentiArchivio.arg(QStringLiteral("vlm_01cb")) + QStringLiteral(")");
}

// The totals by article and store, in the order of TotaliMovimenti, by the table of somma().
const QString kTotaliArchivio = QStringLiteral(
    "SELECT CODICE, MAGA, "
    "SUM(CASE WHEN T = 'CM' OR (T = 'AM' AND D <> 'BF') OR T IN ('DA', 'DC') THEN Q ELSE 0 END), "
    "SUM(CASE WHEN (T = 'BF' AND D IN ('AM', 'BF')) OR (T = 'AM' AND D = 'BF') THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'OF' AND D = 'AM' THEN Q WHEN T = 'OF' AND D = 'BF' THEN -Q ELSE 0 END), "
    "SUM(CASE WHEN T IN ('VE', 'NC') AND D = 'VF' THEN Q WHEN T = 'SV' THEN -Q ELSE 0 END), "
    "SUM(CASE WHEN T IN ('VE', 'NC') AND D = 'NC' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN (T = 'VP' AND D <> 'NC') OR (T = 'SP' AND D = 'SS') THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'OC' AND D = 'VF' THEN Q WHEN T = 'OC' AND D = 'NC' THEN -Q ELSE 0 END), "
    "SUM(CASE WHEN T IN ('SS', 'CP') THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'SO' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'CD' AND D = 'AM' THEN Q WHEN T = 'CD' AND D = 'BF' THEN -Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'VU' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'AU' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'DU' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'VG' THEN Q ELSE 0 END), "
    "SUM(CASE WHEN T = 'GI' THEN Q ELSE 0 END) "
    "FROM %1 GROUP BY CODICE COLLATE BINARY, MAGA COLLATE BINARY");

const char* const kTipiNoti = "('AM', 'CM', 'DA', 'DC', 'BF', 'OF', 'VE', 'NC', 'SV', 'VP', 'OC', 'SS', 'CP', 'SO', "
                              "'VU', 'AU', 'DU', 'CD', 'VG', 'GI', 'SP', 'PU', 'RE')";

void aggiungi(TotaliMovimenti& t, const Passo& p) {
    Currency* campi[] = {&t.carico,        &t.resiFornitore, &t.omaggiFornitore, &t.venduto,       &t.resiClienti,
                         &t.prenotato,     &t.omaggiClienti, &t.saggi,           &t.omaggiSaggi,   &t.contoDeposito,
                         &t.usatoVenduto,  &t.usatoAcquistato, &t.usatoDeposito, &t.variazione,    &t.iniziale};
    for (int i = 0; i < 15; ++i)
        *campi[i] += Currency::fromRaw(p.intero(i + 2));
}

} // namespace

bool RICALCOLAtuttiprogressivi(QString& errori) {
    struct Voce {
        QString codice, maga;
        qint64 rowid = -1;
        Currency giaini;
        TotaliMovimenti totali;
    };
    auto chiave = [](const QString& codice, const QString& maga) {
        return codice.toCaseFolded() + QChar(0x1f) + maga.toCaseFolded();
    };
    QStringList messaggi;
    bool completo = true;
    try {
        db::Database& db = archivio();
        db::Transaction tr(db);
        QHash<QString, Voce> voci;
        {
            Passo s(db, QStringLiteral("SELECT rowid, CODICE, MAGA, GIAINI FROM vlm_01s"), {});
            while (s.riga()) {
                Voce& v = voci[chiave(s.testo(1), s.testo(2))];
                if (v.rowid >= 0)
                    continue; // a second row of the same store: the first is the one rebuilt
                v.codice = s.testo(1);
                v.maga = s.testo(2);
                v.rowid = s.intero(0);
                v.giaini = s.importo(3);
            }
        }
        {
            // Added up by the archive; codes that differ only in case are one article here.
            Passo p(db, kTotaliArchivio.arg(movimentiArchivio()), {});
            while (p.riga()) {
                const QString codice = p.testo(0), maga = p.testo(1);
                Voce& v = voci[chiave(codice, maga)];
                if (v.codice.isEmpty() && v.rowid < 0) {
                    v.codice = codice;
                    v.maga = maga;
                }
                aggiungi(v.totali, p);
            }
        }
        {
            // A movement type the table does not know: one message per row.
            Passo p(db,
                    QStringLiteral("SELECT T, OPERAZIONE FROM %1 WHERE T NOT IN %2 ORDER BY CODICE, MAGA, T")
                        .arg(movimentiArchivio(), QLatin1String(kTipiNoti)),
                    {});
            while (p.riga())
                messaggi << messaggio(p.testo(0), p.nullo(1) ? QVariant() : QVariant(p.intero(1)));
        }

        QHash<QString, qint64> articoli;
        {
            Passo a(db, QStringLiteral("SELECT rowid, CODICE FROM vlm_art"), {});
            while (a.riga())
                articoli.insert(a.testo(1).toCaseFolded(), a.intero(0));
        }
        const bool da2010 = daAnno2010();
        QHash<qint64, Currency> totali;
        QStringList mancanti;
        for (Voce& v : voci) {
            const auto art = articoli.constFind(v.codice.toCaseFolded());
            if (art == articoli.constEnd()) {
                if (!mancanti.contains(v.codice, Qt::CaseInsensitive))
                    mancanti << v.codice;
                continue;
            }
            if (v.rowid < 0) {
                db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {v.codice, v.maga});
                v.rowid = db.lastInsertRowId();
            }
            const TotaliMovimenti& t = v.totali;
            const Currency apertura = da2010 ? t.iniziale : v.giaini;
            const Currency giacenza = t.giacenzaDa(apertura);
            db.execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = ?, GIAINI = ?, GIACENZAU = ?, ACQUISTO = ?, "
                                      "OMAFOR = ?, RECLI = ?, VENDUTO = ?, OMAGGIO = ?, RESOA = ?, SAGGI = ?, VIFOR = ?, "
                                      "PRENOTATO = ? WHERE rowid = ?"),
                       {giacenza.toVariant(), apertura.toVariant(), t.usato().toVariant(), t.carico.toVariant(),
                        t.omaggiFornitore.toVariant(), t.resiClienti.toVariant(), t.venduto.toVariant(),
                        (t.omaggiClienti + t.omaggiSaggi).toVariant(), t.resiFornitore.toVariant(),
                        t.saggi.toVariant(), t.contoDeposito.toVariant(), t.prenotato.toVariant(), v.rowid});
            totali[art.value()] += giacenza;
        }
        for (auto it = totali.constBegin(); it != totali.constEnd(); ++it)
            db.execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE rowid = ?"), {it.value().toVariant(), it.key()});
        tr.commit();
        for (const QString& c : mancanti) {
            errori += QStringLiteral("Codice articolo ") + c + QStringLiteral(": ERRORE ") +
                      QString::number(jet::NoCurrentRecord) + QStringLiteral(" Articolo inesistente.\n");
            completo = false;
        }
    } catch (const JetError& e) {
        errori += QStringLiteral("Ricalcolo progressivi: ERRORE ") + QString::number(e.number()) + QLatin1Char(' ') +
                  e.description() + QLatin1Char('\n');
        return false;
    }
    for (const QString& m : messaggi)
        MsgBox(m, dialogs::vbOKOnly);
    return completo;
}

} // namespace velmo::articles
