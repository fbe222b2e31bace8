#include "articles/progressivi.h"

#include "articles/lista.h"
#include "articles/passo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace velmo::articles {

using vb::Currency;

Currency TotaliMovimenti::giacenzaDa(Currency apertura) const {
    return apertura + carico + resiClienti + omaggiFornitore + contoDeposito -
           (venduto + omaggiClienti + resiFornitore + saggi + omaggiSaggi) + variazione;
}

namespace {

// One movement row as the rebuild reads it: views on the row's bytes, valid until the next row.
struct RigaMov {
    QByteArrayView codice, maga, numper, tipo, tquaLetto, testAcqu;
    char tq[8] = {};
    int tqLen = 0;
    bool operazioneNulla = false;
    Currency qua;
    qint64 operazione = 0, opeAcqu = 0;

    // The movement type in capitals (the codes are ASCII letters).
    QByteArrayView tqua() const { return QByteArrayView(tq, tqLen); }
    bool conChiave() const { return !numper.trimmed().isEmpty(); }
    QVariant numeroOperazione() const { return operazioneNulla ? QVariant() : QVariant(operazione); }
    // A consignment row another load took whole ("DC" with the taking load's marks): it still
    // stands for its consignment, as the archive check reads it.
    bool sorgenteConsegna() const {
        return (testAcqu == "S" || testAcqu == "s") && opeAcqu != 0 && opeAcqu != operazione;
    }
};

// The counters the rebuild writes, in the order of its writes.
const QString kContatori = QStringLiteral("GIACENZA, GIAINI, GIACENZAU, ACQUISTO, OMAFOR, RECLI, VENDUTO, OMAGGIO, "
                                          "RESOA, SAGGI, VIFOR, PRENOTATO");

// The columns read, in this order, from the rows table "01C" or "01CB"; the movement filter has
// chosen the rows already, and the quantity is the one each row stands for.
QString colonne(const char* codiceTabella, const posting::AcquisizioniDdt& a = {}) {
    return QStringLiteral("TQUA, TIPO, NUMPER, ") + posting::QUANTITAmovimento(QLatin1String(codiceTabella), a) +
           QStringLiteral(", OPERAZIONE, MAGA, IFNULL(OPE_ACQU, 0), CODICE, IFNULL(TEST_ACQU, '')");
}

RigaMov leggiRiga(const Passo& p) {
    // A Null text comes back as a null view; a whole number is asked whether it is Null only
    // when it reads 0 (few calls per row: the rebuild of an archive reads every row).
    auto intero = [&p](int c, bool& nullo) {
        const qint64 v = p.intero(c);
        nullo = v == 0 && p.nullo(c);
        return v;
    };
    RigaMov r;
    r.tquaLetto = p.grezzo(0);
    if (r.tquaLetto.size() < qsizetype(sizeof r.tq)) {
        r.tqLen = int(r.tquaLetto.size());
        for (int i = 0; i < r.tqLen; ++i) {
            const char c = r.tquaLetto.at(i);
            r.tq[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        }
    } else {
        // Longer than any movement type: it is no type of the table.
        r.tqLen = int(sizeof r.tq) - 1;
        std::memcpy(r.tq, "?LUNGO?", size_t(r.tqLen));
    }
    r.tipo = p.grezzo(1);
    r.numper = p.grezzo(2);
    r.qua = p.importoArrotondato(3);
    r.operazione = intero(4, r.operazioneNulla);
    r.maga = p.grezzo(5);
    r.opeAcqu = p.intero(6);
    r.codice = p.grezzo(7);
    r.testAcqu = p.grezzo(8);
    return r;
}

// Whether the bytes are those of a code (the codes of the table have two letters).
inline bool eq(QByteArrayView a, const char (&b)[3]) {
    return a.size() == 2 && a.data()[0] == b[0] && a.data()[1] == b[1];
}

enum class Esito { Conta, Ignota };

// Adds the rows of one movement type and document type to the totals.
Esito somma(TotaliMovimenti& t, QByteArrayView tqua, QByteArrayView doc, Currency q, bool sorgenteConsegna) {
    const bool am = eq(doc, "AM"), bf = eq(doc, "BF");
    const bool vf = eq(doc, "VF"), nc = eq(doc, "NC");
    if ((eq(tqua, "AM") || eq(tqua, "CM"))) {
        // A row of a return document is a return, whatever its own type says.
        if (eq(tqua, "AM") && bf)
            t.resiFornitore += q;
        else
            t.carico += q;
    } else if (eq(tqua, "DC") && am) {
        // A consignment row taken whole still stands for its consignment; the row of the load
        // that bought it moves the quantity from consignment to purchases.
        if (sorgenteConsegna) {
            t.contoDeposito += q;
        } else {
            t.carico += q;
            t.contoDeposito -= q;
        }
    } else if (eq(tqua, "DO") && am) {
        // A consignment row kept as the supplier's gift.
        t.omaggiFornitore += q;
        t.contoDeposito -= q;
    } else if ((eq(tqua, "DA") || eq(tqua, "DC"))) {
        t.carico += q;
    } else if (eq(tqua, "BF")) {
        if (am || bf)
            t.resiFornitore += q;
    } else if (eq(tqua, "OF")) {
        if (am)
            t.omaggiFornitore += q;
        else if (bf)
            t.omaggiFornitore -= q;
    } else if ((eq(tqua, "VE") || eq(tqua, "NC"))) {
        if (vf)
            t.venduto += q;
        else if (nc)
            t.resiClienti += q;
    } else if (eq(tqua, "SV")) {
        t.venduto -= q;
    } else if (eq(tqua, "VP")) {
        // A booking row inside a customer return books nothing, as its posting moves nothing.
        if (!nc)
            t.prenotato += q;
    } else if (eq(tqua, "OC")) {
        if (vf)
            t.omaggiClienti += q;
        else if (nc)
            t.omaggiClienti -= q;
    } else if ((eq(tqua, "SS") || eq(tqua, "CP"))) {
        t.saggi += q;
    } else if (eq(tqua, "SO")) {
        t.omaggiSaggi += q;
    } else if (eq(tqua, "VU")) {
        t.usatoVenduto += q;
    } else if (eq(tqua, "AU")) {
        t.usatoAcquistato += q;
    } else if (eq(tqua, "DU")) {
        t.usatoDeposito += q;
    } else if (eq(tqua, "CD")) {
        if (am)
            t.contoDeposito += q;
        else if (bf)
            t.contoDeposito -= q;
    } else if (eq(tqua, "VG")) {
        t.variazione += q;
    } else if (eq(tqua, "GI")) {
        t.iniziale += q;
    } else if (eq(tqua, "SP")) {
        // A sample copy booked for a teacher is booked like a customer's copy.
        if (eq(doc, "SS"))
            t.prenotato += q;
    } else if (!(eq(tqua, "PU") || eq(tqua, "RE"))) {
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
    bool salta(QByteArrayView tqua, bool conChiave) const {
        if (!tipo.isEmpty() && chiave.isEmpty() && modo == QLatin1String("ANAGRAFICA") && conChiave)
            return true;
        if (eq(tqua, "GI") && !conChiave && !tipo.isEmpty())
            return true;
        if (eq(tqua, "GI") && conChiave && totali)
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
    if (r.salta(m.tqua(), m.conChiave()))
        return;
    if (somma(out.totali, m.tqua(), m.tipo, m.qua, m.sorgenteConsegna()) == Esito::Ignota)
        ignote.push_back({QString::fromUtf8(m.tqua()), m.numeroOperazione()});
}

// A movement type the table does not know: one message per row, in movement-type order.
void messaggiIgnote(std::vector<Ignota>& ignote, Letti& out) {
    std::stable_sort(ignote.begin(), ignote.end(), [](const Ignota& a, const Ignota& b) { return a.tqua < b.tqua; });
    for (const Ignota& i : ignote)
        out.messaggi << messaggio(i.tqua, i.operazione);
    ignote.clear();
}

struct Tabella {
    const char* nome;
    const char* codice; // as the movement filters name it
};
const Tabella kTabelle[] = {{"vlm_01c", "01C"}, {"vlm_01cb", "01CB"}};

Letti leggi(db::Database& db, const QString& codice, const QString& magazzino, const Regole& r) {
    Letti l;
    std::vector<Ignota> ignote;
    for (const Tabella& t : kTabelle) {
        // The article's valid movements in the store (of the one variant when asked), as every
        // card of the program selects them.
        const posting::CondizioneSql f =
            posting::FILTROschedaarticolo(QStringLiteral("CODICE"), codice, r.chiave, QLatin1String(t.codice), magazzino,
                                          r.tipo, QStringLiteral("TQUA"));
        Passo p(db, QStringLiteral("SELECT ") + colonne(t.codice) + QStringLiteral(" FROM ") + QLatin1String(t.nome) + f.testo,
                f.valori);
        while (p.riga())
            contaRiga(leggiRiga(p), r, l, ignote);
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

// The key of an article's code, or of an article and store, without regard to case (as the
// archive compares codes): built in `k`, which is reused from row to row.
void chiaveDi(QByteArrayView codice, QByteArrayView maga, bool conMaga, std::string& k) {
    k.clear();
    bool ascii = true;
    auto aggiunge = [&](QByteArrayView t) {
        for (char c : t) {
            ascii = ascii && uchar(c) < 0x80;
            k.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        }
    };
    aggiunge(codice);
    if (conMaga) {
        k.push_back('\x1f');
        aggiunge(maga);
    }
    if (ascii)
        return;
    // Letters beyond ASCII: folded as the archive's comparison folds them.
    QString f = QString::fromUtf8(codice).toCaseFolded();
    if (conMaga)
        f += QChar(0x1f) + QString::fromUtf8(maga).toCaseFolded();
    const QByteArray b = f.toUtf8();
    k.assign(b.constData(), size_t(b.size()));
}

} // namespace

bool RICALCOLAtuttiprogressivi(QString& errori) {
    struct Voce {
        std::string chiave; // as chiaveDi writes it
        QString codice, maga;
        qint64 rowid = -1;
        std::array<Currency, 12> contatori{}; // as stored, in the order of the UPDATE below
        TotaliMovimenti totali;
    };
    struct Ignota {
        size_t voce;
        QString tqua;
        QVariant operazione;
    };
    QStringList messaggi;
    bool completo = true;
    try {
        db::Database& db = archivio();
        db::Transaction tr(db);
        std::vector<Voce> voci;
        // Each store's entry found by its key in a table of open slots: a slot holds part of the
        // key's hash and the entry's place, so a million rows each touch one slot and their entry.
        std::vector<quint64> posti;
        std::string k;
        auto allarga = [&](size_t voci) {
            size_t n = 1024;
            while (n < voci * 2)
                n *= 2;
            posti.assign(n, 0);
        };
        {
            // Room for every store row and a few more stores with movements.
            Passo n(db, QStringLiteral("SELECT COUNT(*) FROM vlm_01s"), {});
            const size_t righe = n.riga() ? size_t(n.intero(0)) : 0;
            voci.reserve(righe + righe / 4 + 16);
            allarga(righe + righe / 4 + 16);
        }
        auto colloca = [&](size_t i, size_t h) {
            const size_t maschera = posti.size() - 1;
            size_t s = h & maschera;
            while (posti[s] != 0)
                s = (s + 1) & maschera;
            posti[s] = (quint64(h >> 32) << 32) | quint64(i + 1);
        };
        auto voce = [&](QByteArrayView codice, QByteArrayView maga) -> size_t {
            chiaveDi(codice, maga, true, k);
            const size_t h = std::hash<std::string>{}(k);
            const size_t maschera = posti.size() - 1;
            for (size_t s = h & maschera;; s = (s + 1) & maschera) {
                const quint64 p = posti[s];
                if (p == 0)
                    break;
                const size_t i = size_t(p & 0xffffffffu) - 1;
                if ((p >> 32) == quint64(h >> 32) && voci[i].chiave == k)
                    return i;
            }
            voci.emplace_back();
            voci.back().chiave = k;
            voci.back().codice = QString::fromUtf8(codice);
            voci.back().maga = QString::fromUtf8(maga);
            if (voci.size() * 2 > posti.size()) {
                allarga(voci.size());
                for (size_t i = 0; i < voci.size(); ++i)
                    colloca(i, std::hash<std::string>{}(voci[i].chiave));
            } else {
                colloca(voci.size() - 1, h);
            }
            return voci.size() - 1;
        };
        {
            Passo s(db, QStringLiteral("SELECT rowid, CODICE, MAGA, ") + kContatori + QStringLiteral(" FROM vlm_01s"), {});
            while (s.riga()) {
                Voce& v = voci[voce(s.grezzo(1), s.grezzo(2))];
                if (v.rowid >= 0)
                    continue; // a second row of the same store: the first is the one rebuilt
                v.rowid = s.intero(0);
                for (int c = 0; c < 12; ++c)
                    v.contatori[size_t(c)] = s.importoArrotondato(c + 3);
            }
        }
        std::vector<Ignota> ignote;
        // Read inside the transaction, with the rows.
        const posting::AcquisizioniDdt acquisizioni = posting::acquisizioniDdt(db);
        for (const Tabella& t : kTabelle) {
            // Every valid movement of the archive, with the rules of one article's rebuild (this
            // year's rows, bookings and consignment carried over), added up as it comes.
            QString codiceTabella = QLatin1String(t.codice);
            const QString n = QLatin1String(t.nome);
            Passo p(db, QStringLiteral("SELECT ") + colonne(t.codice, acquisizioni) + QStringLiteral(" FROM ") + n +
                            QStringLiteral(" WHERE (%1.OPE_AP = 0 OR %1.TQUA = 'VP' OR %1.TQUA = 'CD')").arg(n) +
                            posting::FILTROmovimaga(codiceTabella, acquisizioni),
                    {});
            while (p.riga()) {
                const RigaMov m = leggiRiga(p);
                if (m.maga.isEmpty())
                    continue;
                const size_t i = voce(m.codice, m.maga);
                if (somma(voci[i].totali, m.tqua(), m.tipo, m.qua, m.sorgenteConsegna()) == Esito::Ignota)
                    ignote.push_back({i, QString::fromUtf8(m.tqua()), m.numeroOperazione()});
            }
        }
        // A movement type the table does not know: one message per row.
        std::stable_sort(ignote.begin(), ignote.end(), [&](const Ignota& a, const Ignota& b) {
            return std::tie(voci[a.voce].codice, voci[a.voce].maga, a.tqua) <
                   std::tie(voci[b.voce].codice, voci[b.voce].maga, b.tqua);
        });
        for (const Ignota& i : ignote)
            messaggi << messaggio(i.tqua, i.operazione);

        struct Articolo {
            qint64 rowid;
            Currency giacenza;
        };
        std::unordered_map<std::string, Articolo> articoli;
        {
            Passo a(db, QStringLiteral("SELECT rowid, CODICE, GIACENZA FROM vlm_art"), {});
            while (a.riga()) {
                chiaveDi(a.grezzo(1), {}, false, k);
                articoli.emplace(k, Articolo{a.intero(0), a.importoArrotondato(2)});
            }
        }
        const bool da2010 = daAnno2010();
        std::unordered_map<qint64, Currency> totali;
        QStringList mancanti;
        // Only the rows whose counters change are written.
        Passo aggiorna(db, QStringLiteral("UPDATE vlm_01s SET ") + kContatori.split(QStringLiteral(", ")).join(QStringLiteral(" = ?, ")) +
                               QStringLiteral(" = ? WHERE rowid = ?"),
                       {});
        for (Voce& v : voci) {
            const QByteArray codice = v.codice.toUtf8();
            chiaveDi(codice, {}, false, k);
            const auto art = articoli.find(k);
            if (art == articoli.end()) {
                if (!mancanti.contains(v.codice, Qt::CaseInsensitive))
                    mancanti << v.codice;
                continue;
            }
            if (v.rowid < 0) {
                db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {v.codice, v.maga});
                v.rowid = db.lastInsertRowId();
            }
            const TotaliMovimenti& t = v.totali;
            const Currency apertura = da2010 ? t.iniziale : v.contatori[1];
            const std::array<Currency, 12> nuovi{t.giacenzaDa(apertura), apertura, t.usato(), t.carico,
                                                 t.omaggiFornitore, t.resiClienti, t.venduto,
                                                 t.omaggiClienti + t.omaggiSaggi, t.resiFornitore, t.saggi,
                                                 t.contoDeposito, t.prenotato};
            if (nuovi != v.contatori) {
                for (int c = 0; c < 12; ++c)
                    aggiorna.lega(c + 1, nuovi[size_t(c)]);
                aggiorna.lega(13, v.rowid);
                aggiorna.esegui();
            }
            totali[art->second.rowid] += nuovi[0];
        }
        // Written in the table's order, page after page.
        std::vector<std::pair<qint64, Currency>> cambiati;
        for (const auto& [codice, articolo] : articoli) {
            const auto t = totali.find(articolo.rowid);
            if (t != totali.end() && t->second != articolo.giacenza)
                cambiati.emplace_back(articolo.rowid, t->second);
        }
        std::sort(cambiati.begin(), cambiati.end());
        Passo giacenza(db, QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE rowid = ?"), {});
        for (const auto& [rowid, valore] : cambiati) {
            giacenza.lega(1, valore);
            giacenza.lega(2, rowid);
            giacenza.esegui();
        }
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
