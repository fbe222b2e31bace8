#include "reports/vendite_periodo.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/jeterror.h"
#include "platform/lettura_cifre.h"
#include "posting/analisi_vendite.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/totali_movimenti.h"

#include <QByteArray>
#include <QHash>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <memory>

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString importo(Currency c) { return vb::Format(c, s("0.00")); }
// Quantities and stock in the company's quantity format.
QString quantita(Currency c) { return vb::Format(c, ctx().FORMATOquantita); }

// The columns queryVendite adds to the card's.
enum { mDocumento = mAltreColonne, mQuantita, mRango, mRiga };

// A summary line: "*", then the sub-items in order.
LineaLista riga(const QStringList& celle) { return {s("*"), QString(), celle}; }
QStringList spazi(int n) { return QStringList(n, s(" ")); }

} // namespace

bool AnalisiVendite::vuota() const {
    for (Currency c : {qFattura, iFattura, qDdt, iDdt, qBanco, iBanco, qAltreDate, iAltreDate, qTotale, iTotale})
        if (!c.isZero())
            return false;
    return true;
}

namespace {

// The card's filters of a pass over the sale rows.
FiltriScheda filtriRighe(FiltriVendite& f) {
    if (!f.descrizione.isEmpty() && f.descrizione2.isEmpty())
        f.descrizione2 = f.descrizione;
    FiltriScheda a = f.articoli;
    a.fornitoreMovimenti.clear();
    a.clienteMovimenti.clear();
    a.tipoMovimento = s("VE"); // sales only
    a.descrizione = f.descrizione;
    a.descrizione2 = f.descrizione2;
    return a;
}

} // namespace

SelezioneSql queryVendite(FiltriVendite& f, bool bolle, bool prese, bool ordinate) {
    const FiltriScheda a = filtriRighe(f);
    const QString righe = bolle ? s("vlm_01cb") : s("vlm_01c");
    const QString testata = bolle ? s("vlm_01tb") : s("vlm_01t");
    // How the sale was documented, and the goods the row stands for (a delivery-note row taken
    // in part still stands for what was taken of it), by the rules the archive check follows.
    return queryScheda(a, bolle, FonteArticoli::Rango,
                       posting::DOCUMENTOvenditaSql(righe, testata) + s(", ") +
                           (prese ? posting::QUANTITAmovimento(bolle ? s("01CB") : s("01C")) : righe + s(".QUA")) +
                           (ordinate ? QString() : s(", rango.r, ") + righe + s(".rowid")),
                       ordinate);
}

std::vector<ColonnaTwip> colonneVendite(const FiltriVendite& f) {
    const QString prezzo = ctx().PREZZIivacompresa == QLatin1String("N") ? s("Imponibile") : s("Prezzo Ivato");
    if (f.sintetica)
        return {{s("Codice"), 1500},         {s("Descrizione"), 3400},        {QString(), 1100},
                {QString(), 600, true},      {s("Q.tà"), 1000, true},        {prezzo, 1250, true},
                {s("Utile(Imponibile)"), 1300, true}, {s("Giacenza"), 1300, true}, {QString(), 0},
                {QString(), 0}};
    return {{s("Codice"), 1500},      {s("Descrizione"), 3400}, {s("Data"), 1100},
            {s("Ope."), 700, true},   {s("Q.tà"), 1000, true},  {prezzo, 1250, true},
            {f.senzaUtile ? QString() : s("Utile(Imponibile)"), 1300, true},
            {s("Giac."), 1000, true}, {QString(), 0},           {QString(), 0}};
}

Currency TOTALIZZAincassi(db::Database& db, const QString& conto, const QDate& dal, const QDate& al) {
    if (conto.isEmpty() || !dal.isValid() || !al.isValid())
        return {};
    Currency dare, avere;
    // What was paid to a supplier out of the till is no collection: its registration's lines are
    // left out, so the total is what came in from customers, net of what went back to them.
    articles::Passo p(db,
                      s("SELECT SEZIONE, IMPORTODOC FROM vlm_01m m WHERE CONTO = ? AND TCLIFOR = 'O' AND IMPORTODOC <> 0 "
                        "AND date(DATAINS) BETWEEN ? AND ? AND NOT EXISTS (SELECT 1 FROM vlm_01m f "
                        "WHERE f.OPERAZIONE = m.OPERAZIONE AND f.TCLIFOR = 'F')"),
                      {conto, dal, al});
    while (p.riga()) {
        const Currency v = Currency::parse(vb::Format(p.importo(1), s("0.00")));
        const QString sezione = p.testo(0).toUpper();
        if (sezione == QLatin1String("D"))
            dare = dare + v;
        else if (sezione == QLatin1String("A"))
            avere = avere + v;
    }
    return dare - avere;
}

namespace {

struct Somme {
    Currency a, t, i;
};

constexpr int kImporti[6] = {mPrezzo, mSco1, mSco2, mSco3, mSco4, mVariaz};

// What a row's sums take from its article.
struct DatiArticolo {
    Currency prezzoA;
    QByteArrayView codiva;
    bool varianti = false;
};

bool conVarianti(QByteArrayView tart) {
    return tart.size() == 1 && (tart[0] == 'E' || tart[0] == 'e' || tart[0] == 'A' || tart[0] == 'a');
}

// What a sale row adds to its article's line.
struct ValoriRiga {
    Currency qua, netto, imponibile, valore, utile;
    bool altraData = false;
};

// The sums of a run over the sale rows: the analysis, the amounts by movement type and document
// kind, with the net prices and the variants' purchase prices each worked out once.
class Somma {
public:
    Somma(db::Database& db, AnalisiVendite& a) : db_(db), a_(a) {}

    // A row read with its article.
    ValoriRiga conta(const articles::Passo& p, const QString& codiceRiga) {
        return conta(p, codiceRiga, {p.importo(mPrezzoA, visti_), p.grezzo(mCodiva), conVarianti(p.grezzo(mTart))});
    }

    // `Riga` reads a row's values by the columns of queryVendite.
    template <class Riga>
    ValoriRiga conta(const Riga& p, const QString& codiceRiga, const DatiArticolo& articolo) {
        const Context& x = ctx();
        ValoriRiga v;
        v.qua = p.importo(mQuantita, visti_);
        const Currency qua = v.qua;
        // Sold in an operation of another date: the same in both listings, shown only in the
        // detailed one.
        const QByteArrayView data = p.grezzo(mData), dataop = p.grezzo(mDataop);
        v.altraData = data.first(qMin<qsizetype>(10, data.size())) != dataop.first(qMin<qsizetype>(10, dataop.size()));
        Currency acquisto = articolo.prezzoA;
        if (articolo.varianti) {
            const QString k = codiceRiga + QLatin1Char('\x1f') + p.testo(mMaga) + QLatin1Char('\x1f') + p.testo(mNumper);
            auto it = acquisti_.constFind(k);
            if (it == acquisti_.constEnd()) {
                QString sql = s("SELECT IFNULL(ULTIMOPREZZO, 0) FROM vlm_01e WHERE CODICE = ? AND MAGA = ?");
                QVariantList valori{codiceRiga, p.testo(mMaga)};
                if (!p.testo(mNumper).isEmpty()) {
                    sql += s(" AND NUMPER = ?");
                    valori << p.testo(mNumper);
                }
                articles::Passo e(db_, sql + s(" LIMIT 1"), valori);
                it = acquisti_.insert(k, e.riga() ? e.importo(0) : acquisto);
            }
            acquisto = *it;
        }
        const QByteArrayView scodeGrezzo = p.grezzo(mScode);
        const bool scode = scodeGrezzo.size() == 1 && (scodeGrezzo[0] == 'S' || scodeGrezzo[0] == 's');
        // Each stored amount read once: price, the four discounts, the variation.
        Currency importi[6];
        for (int k = 0; k < 6; ++k)
            importi[k] = p.importo(kImporti[k], visti_);
        const Currency prezzoRiga = importi[0];
        // The net prices of the same price, discounts, VAT code and flag are worked out once.
        // The key built in place: a year of rows would otherwise grow a byte array a million times.
        QVarLengthArray<char, 96> chiave;
        for (const Currency c : importi) {
            const qint64 r = c.raw();
            chiave.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        chiave.append(scode ? 'S' : 'N');
        if (!articolo.codiva.isEmpty())
            chiave.append(articolo.codiva.data(), articolo.codiva.size());
        auto np = prezzi_.constFind(QByteArray::fromRawData(chiave.constData(), chiave.size()));
        if (np == prezzi_.constEnd()) {
            const QString codiva = articolo.codiva.isEmpty() ? x.IVAstandard : QString::fromUtf8(articolo.codiva);
            // Each call gets the row's own discounts: a defiscalised discount is cleared by the call.
            Currency a1 = importi[1], a2 = importi[2], a3 = importi[3], a4 = importi[4];
            const Currency netto = Currency::parse(vb::Format(
                posting::SCORPORAprezzo(prezzoRiga, a1, a2, a3, a4, importi[5], scode, codiva, {}, {}, false, false),
                x.FORMATOprezzo));
            Currency b1 = importi[1], b2 = importi[2], b3 = importi[3], b4 = importi[4];
            const Currency imponibile =
                posting::SCORPORAprezzo(prezzoRiga, b1, b2, b3, b4, importi[5], scode, codiva, {}, {}, false, true);
            np = prezzi_.insert(QByteArray(chiave.constData(), chiave.size()), {netto, imponibile});
        }
        v.netto = np->first;
        v.imponibile = np->second;
        v.valore = posting::calcolo::prodotto(qua, v.netto);
        v.utile = posting::calcolo::prodotto(qua, v.imponibile) - posting::calcolo::prodotto(qua, acquisto);
        // Each row once in the total, and in one way of documenting it. A customer's return
        // ("NC") is no sale: it stands in its own lines by movement type, and against its
        // article.
        const QByteArrayView tipoRiga = p.grezzo(mTipo);
        const bool reso = tipoRiga.size() == 2 && (tipoRiga[0] == 'N' || tipoRiga[0] == 'n') &&
                          (tipoRiga[1] == 'C' || tipoRiga[1] == 'c');
        if (!reso) {
            const qint64 documento = p.intero(mDocumento);
            if (documento == qint64(posting::DocumentoVendita::Fattura)) {
                a_.qFattura = a_.qFattura + qua;
                a_.iFattura = a_.iFattura + v.valore;
            } else if (documento == qint64(posting::DocumentoVendita::Ddt)) {
                a_.qDdt = a_.qDdt + qua;
                a_.iDdt = a_.iDdt + v.valore;
            } else {
                a_.qBanco = a_.qBanco + qua;
                a_.iBanco = a_.iBanco + v.valore;
            }
            if (v.altraData) {
                a_.qAltreDate = a_.qAltreDate + qua;
                a_.iAltreDate = a_.iAltreDate + v.valore;
            }
            a_.qTotale = a_.qTotale + qua;
            a_.iTotale = a_.iTotale + v.valore;
        }
        // Summed by movement type and document kind, then added in one go: the same products.
        const QByteArrayView tqua = p.grezzo(mTqua), tipo = p.grezzo(mTipo);
        if (!perTipoUltimo_ || tqua != QByteArrayView(tquaUltima_) || tipo != QByteArrayView(tipoUltimo_)) {
            chiave_.resize(0);
            chiave_.append(tqua);
            chiave_.append('\x1f');
            chiave_.append(tipo);
            perTipoUltimo_ = &perTipo[chiave_];
            tquaUltima_ = tqua.toByteArray();
            tipoUltimo_ = tipo.toByteArray();
        }
        Somme& somma = *perTipoUltimo_;
        somma.a = somma.a + posting::calcolo::prodotto(qua, prezzoRiga);
        somma.t = somma.t + posting::calcolo::prodotto(qua, v.imponibile);
        somma.i = somma.i + v.valore;
        // In its article's line a return takes back the copies, the amount and the profit its
        // sale brought.
        if (reso) {
            v.qua = -v.qua;
            v.valore = -v.valore;
            v.utile = -v.utile;
        }
        return v;
    }

    std::map<QByteArray, Somme> perTipo; // by movement type and document kind, in that order

private:
    db::Database& db_;
    AnalisiVendite& a_;
    articles::ImportiVisti visti_;
    QHash<QByteArray, std::pair<Currency, Currency>> prezzi_; // net and taxable, by row values
    QHash<QString, Currency> acquisti_;                       // purchase price of a variant in a store
    QByteArray chiave_;
    Somme* perTipoUltimo_ = nullptr; // the sums of the last row's movement type and kind
    QByteArray tquaUltima_, tipoUltimo_;
};

QString descrizione(const articles::Passo& p, const QString& casa, DescrittoreMovimenti& descrittore) {
    return descrittore.descrive(p, casa);
}

// The values a row hands to the report's aggregate (vendite_periodo), read by the columns of
// queryVendite as a row read by a Passo.
class ArgomentiRiga {
public:
    explicit ArgomentiRiga(sqlite3_value** v) : v_(v) {}
    // The arguments of the aggregate, in its order: the row's code, the goods it stands for,
    // its amounts, what says how it was documented, its first-row fields.
    static QString elenco(const QString& t, const QString& h, const QString& documento, const QString& quantita) {
        return s("%1.CODICE, %3, %1.PREZZO, %1.SCO1, %1.SCO2, %1.SCO3, %1.SCO4, %1.VARIAZ, %2.SCODE, %2.DATA, "
                 "%1.DATAOP, %4, %1.TQUA, %1.TIPO, %1.MAGA, %1.NUMPER, %1.rowid, %1.DESCRIZ, %2.FAT, %2.DATAFAT, "
                 "%2.BOLLA, %2.DATABOLLA, %1.CLIFOR, %1.TCLIFOR, %2.NOME")
            .arg(t, h, quantita, documento);
    }
    static constexpr int kArgomenti = 25;

    bool nullo(int c) const { return sqlite3_value_type(v_[posto(c)]) == SQLITE_NULL; }
    QString testo(int c) const {
        sqlite3_value* v = v_[posto(c)];
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
    }
    qint64 intero(int c) const { return sqlite3_value_int64(v_[posto(c)]); }
    Currency importo(int c, articles::ImportiVisti& visti) const {
        return visti.converte(sqlite3_value_double(v_[posto(c)]));
    }
    QByteArrayView grezzo(int c) const {
        sqlite3_value* v = v_[posto(c)];
        if (const auto* t = static_cast<const char*>(sqlite3_value_blob(v)))
            return QByteArrayView(t, qsizetype(sqlite3_value_bytes(v)));
        return sqlite3_value_type(v) == SQLITE_NULL ? QByteArrayView() : QByteArrayView("", 0);
    }

private:
    static int posto(int c) {
        switch (c) {
        case mCodice: return 0;
        case mQuantita: return 1;
        case mPrezzo: return 2;
        case mSco1: return 3;
        case mSco2: return 4;
        case mSco3: return 5;
        case mSco4: return 6;
        case mVariaz: return 7;
        case mScode: return 8;
        case mData: return 9;
        case mDataop: return 10;
        case mDocumento: return 11;
        case mTqua: return 12;
        case mTipo: return 13;
        case mMaga: return 14;
        case mNumper: return 15;
        case mRiga: return 16;
        case mDescriz: return 17;
        case mFat: return 18;
        case mDataFat: return 19;
        case mBolla: return 20;
        case mDataBolla: return 21;
        case mClifor: return 22;
        case mTclifor: return 23;
        case mNome: return 24;
        default: throw JetError(jet::Generic, s("Colonna %1 non passata al rapporto vendite.").arg(c));
        }
    }
    sqlite3_value** v_;
};

QString descrizione(const ArgomentiRiga& p, const QString& casa, DescrittoreMovimenti& descrittore) {
    DatiDescrizione d{p.testo(mCodice), casa, p.testo(mNumper), p.testo(mFat),
                      p.nullo(mDataFat) ? QString() : dataLista(p.testo(mDataFat)), p.testo(mBolla),
                      p.nullo(mDataBolla) ? QString() : dataLista(p.testo(mDataBolla)), QString(), p.testo(mClifor).toUpper(),
                      p.testo(mTclifor)};
    return descrittore.descrive(std::move(d), p.testo(mClifor), p.testo(mNome));
}

// The synthetic line of an article, from its first row and the article's house code and
// stock: the sums come at its end.
template <class Riga>
LineaLista rigaSintetica(const Riga& p, const QString& codiceRiga, const QString& casa, Currency giacenza,
                         bool codiceCasa, bool senzaUtile, DescrittoreMovimenti& descrittore) {
    const QString codice = codiceCasa && !casa.isEmpty() ? casa : codiceRiga;
    LineaLista r{codice.toLower(), descrizione(p, casa, descrittore), {}};
    r.celle << p.testo(mDescriz) << (p.nullo(mDataop) ? QString() : dataLista(p.testo(mDataop)));
    // The margin comes at the article's end, to a supervisor only: nothing stands there before it.
    r.celle << s("  ") << QString() << QString() << (senzaUtile ? s("-") : QString());
    r.celle << quantita(giacenza) << codice << p.testo(mDescriz);
    return r;
}

// The same from a row read with its article.
LineaLista rigaSintetica(const articles::Passo& p, const QString& codiceRiga, bool codiceCasa, bool senzaUtile,
                         DescrittoreMovimenti& descrittore) {
    return rigaSintetica(p, codiceRiga, p.testo(mCodiceCasa), p.importo(mGiacenza), codiceCasa, senzaUtile, descrittore);
}

void chiudeSintetica(LineaLista& r, Currency q, Currency i, Currency u, bool supervisore) {
    // An article's quantity with two decimals, or the company's four: rows stored before a
    // change of the company's quantity decimals are not rounded away.
    const int decimali = std::max(2, caselle::decimali(caselle::Regola::quantita()));
    r.celle[3] = vb::Format(q, s("0.") + QString(decimali, u'0'));
    r.celle[4] = importo(i);
    if (supervisore)
        r.celle[5] = importo(u);
}

// The passes over the sale rows in the listing's order, a line a row (or an article, in the
// synthetic listing, for each run of its rows). False when stopped by the progress.
bool passateOrdinate(db::Database& db, FiltriVendite& f, bool prese, const Avanzamento& avanzamento, Somma& somma,
                     RapportoVendite& out) {
    const Context& x = ctx();
    const bool codiceCasa = x.TIPOcodicestampa.toUpper() == QLatin1String("C");
    const bool senzaIva = x.PREZZIivacompresa == QLatin1String("N");
    DescrittoreMovimenti descrittore(db);
    std::vector<LineaLista>& righe = out.righe;
    for (bool bolle : {false, true}) {
        const SelezioneSql q = queryVendite(f, bolle, prese);
        articles::Passo p(db, q.sql, q.valori);
        QString precedente;
        QByteArray precedenteGrezzo;
        size_t voce = 0;
        Currency qArt, iArt, uArt;
        auto chiudeArticolo = [&] {
            if (precedente.isEmpty() || righe.empty())
                return;
            chiudeSintetica(righe[voce], qArt, iArt, uArt, f.supervisore);
        };
        while (p.riga()) {
            ++out.letti;
            if (avanzamento && out.letti % 1000 == 0 && !avanzamento(out.letti))
                return false;
            // A year of sales is many rows: the texts are compared as the archive's bytes and
            // made into strings only where a line needs them.
            const QByteArrayView codiceGrezzo = p.grezzo(mCodice);
            bool elencare = !p.grezzo(mCodiceArticolo).isEmpty();
            if (f.sintetica) {
                if (!precedente.isEmpty() && codiceGrezzo == QByteArrayView(precedenteGrezzo)) {
                    elencare = false;
                } else {
                    chiudeArticolo();
                    elencare = true;
                    precedenteGrezzo = codiceGrezzo.toByteArray();
                    precedente = QString::fromUtf8(precedenteGrezzo);
                    qArt = iArt = uArt = Currency();
                }
            }
            const QString codiceRiga = f.sintetica ? precedente : QString::fromUtf8(codiceGrezzo);
            const ValoriRiga v = somma.conta(p, codiceRiga);
            if (!f.senzaUtile)
                uArt = uArt + v.utile;
            iArt = iArt + v.valore;
            qArt = qArt + v.qua;
            if (!elencare)
                continue;
            if (f.sintetica) {
                righe.push_back(rigaSintetica(p, codiceRiga, codiceCasa, f.senzaUtile, descrittore));
            } else {
                const QString casa = p.testo(mCodiceCasa);
                const QString codice = codiceCasa && !casa.isEmpty() ? casa : codiceRiga;
                LineaLista r{codice.toLower(), descrittore.descrive(p), {}};
                r.celle << p.testo(mDescriz) << (p.nullo(mDataop) ? QString() : dataLista(p.testo(mDataop)));
                r.celle << (v.altraData ? s("*") : QString()) + p.testo(mOperazione) << quantita(v.qua)
                        << vb::Format(senzaIva ? v.imponibile : v.netto, x.FORMATOprezzo)
                        << (f.senzaUtile ? s("-") : importo(v.utile));
                r.celle << quantita(p.importo(mGiacenza)) << codice << p.testo(mDescriz);
                righe.push_back(std::move(r));
            }
            voce = righe.size() - 1;
        }
        if (f.sintetica)
            chiudeArticolo();
    }
    return true;
}

// The ranked articles of preparaRango by their key (the code in lower case), each read once.
// What each row reads first, then what only a line reads: a year of rows reaches its articles
// in no order.
struct Articolo {
    qint64 rango = 0; // rank 0 holds the rows without their article
    Currency prezzoA;
    bool varianti = false;
    QByteArray codiva;
    QString codiceCasa;
    Currency giacenza;
};

QHash<QByteArray, Articolo> articoliRango(db::Database& db) {
    QHash<QByteArray, Articolo> out;
    articles::Passo p(db, s("SELECT k, r, CODICECASA, CODIVA, TART, GIACENZA, PREZZOA FROM temp.rango"), {});
    while (p.riga())
        out.insert(p.grezzo(0).toByteArray(), {p.intero(1), p.importo(6), conVarianti(p.grezzo(4)), p.grezzo(3).toByteArray(),
                                               p.testo(2), p.importo(5)});
    return out;
}

// The groups of a long run by their code's bytes: open addressing on a hash of the bytes, a
// code of up to 20 bytes kept in its slot, so that a row finds its group in one read of memory
// (a year of sales is a million rows over a hundred thousand codes).
class GruppiPerCodice {
public:
    // The group of `codice`; -1 when it has none yet.
    int trova(QByteArrayView codice) const {
        if (codice.size() > kCorto)
            return lunghi_.value(codice.toByteArray(), -1);
        const quint64 h = hash(codice);
        for (size_t i = size_t(h) & (posti_.size() - 1);; i = (i + 1) & (posti_.size() - 1)) {
            const Posto& p = posti_[i];
            if (p.gruppo < 0)
                return -1;
            if (p.h == h && p.n == codice.size() && std::memcmp(p.b, codice.data(), size_t(codice.size())) == 0)
                return p.gruppo;
        }
    }
    void aggiunge(QByteArrayView codice, int gruppo) {
        if (codice.size() > kCorto) {
            lunghi_.insert(codice.toByteArray(), gruppo);
            return;
        }
        if (2 * (usati_ + 1) > posti_.size()) {
            std::vector<Posto> vecchi(posti_.size() * 2);
            vecchi.swap(posti_);
            for (const Posto& p : vecchi)
                if (p.gruppo >= 0)
                    metti(p);
        }
        Posto p;
        p.h = hash(codice);
        p.gruppo = gruppo;
        p.n = quint8(codice.size());
        std::memcpy(p.b, codice.data(), size_t(codice.size()));
        metti(p);
        ++usati_;
    }

private:
    static constexpr int kCorto = 20;
    struct Posto {
        quint64 h = 0;
        qint32 gruppo = -1;
        quint8 n = 0;
        char b[kCorto];
    };
    static quint64 hash(QByteArrayView b) {
        quint64 h = 14695981039346656037ULL;
        for (const char c : b)
            h = (h ^ quint8(c)) * 1099511628211ULL;
        return h ^ (h >> 29);
    }
    void metti(const Posto& p) {
        size_t i = size_t(p.h) & (posti_.size() - 1);
        while (posti_[i].gruppo >= 0)
            i = (i + 1) & (posti_.size() - 1);
        posti_[i] = p;
    }
    std::vector<Posto> posti_ = std::vector<Posto>(1024);
    size_t usati_ = 0;
    QHash<QByteArray, int> lunghi_;
};

// The key of the ranked article of a code, as the rows' join made it: SQLite's lower(), which
// folds ASCII letters only.
void chiaveRango(QByteArrayView codice, QByteArray& chiave) {
    chiave.resize(codice.size());
    for (qsizetype i = 0; i < codice.size(); ++i) {
        const char c = codice[i];
        chiave[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
}

// The synthetic listing by the articles' rank: the rows read in no order, without their
// article, and summed by their code; each code's article found once, its line made from its
// first row and put in its rank's place, instead of every row sorted or joined to its article
// first. A rank whose rows have several codes (a code also written in other letters, or rows
// of several codes without their article) is listed as the ordered passes list it, a line for
// each run of one code, by a reading of that rank's rows alone in their order.
// What each row reads and sums first, its article's part copied in, in one line of memory;
// then the code and the line.
struct alignas(64) Gruppo {
    const Articolo* articolo = nullptr;
    bool fuori = false; // without an article that the article filters chose
    bool varianti = false;
    qint8 lunghezzaIva = -1; // the VAT code's bytes held here; -1: too long, the article's
    char iva[5] = {};
    qint64 rango = 0, primo = std::numeric_limits<qint64>::max();
    Currency prezzoA;
    Currency q, i, u;

    DatiArticolo dati() const {
        return {prezzoA, lunghezzaIva < 0 ? QByteArrayView(articolo->codiva) : QByteArrayView(iva, lunghezzaIva), varianti};
    }
    void copiaArticolo() {
        prezzoA = articolo->prezzoA;
        varianti = articolo->varianti;
        if (articolo->codiva.size() <= qsizetype(sizeof iva)) {
            lunghezzaIva = qint8(articolo->codiva.size());
            std::memcpy(iva, articolo->codiva.constData(), size_t(lunghezzaIva));
        }
    }

    QByteArray grezzo;
    QString codice;
    LineaLista riga;
};

// The synthetic pass's reading of one table's sale rows, a row at a time: each row summed in
// its code's group, each group's line made from its first row.
struct Raggruppamento {
    enum class Esito { Continua, Fermata, Ordinare, Errore };

    Somma& somma;
    RapportoVendite& out;
    const Avanzamento& avanzamento;
    const FiltriVendite& f;
    const QHash<QByteArray, Articolo>& articoli;
    bool soloScelti, codiceCasa;
    qint64 ranghi;
    DescrittoreMovimenti& descrittore;
    std::vector<Gruppo> gruppi;
    GruppiPerCodice perCodice;
    QByteArray chiave;
    Articolo senzaArticolo;
    Esito esito = Esito::Continua;
    std::exception_ptr errore;

    template <class Riga>
    Esito riga(const Riga& p) {
        const QByteArrayView grezzo = p.grezzo(mCodice);
        int trovato = perCodice.trova(grezzo);
        if (trovato < 0) {
            Gruppo& nuovo = gruppi.emplace_back();
            nuovo.grezzo = grezzo.toByteArray();
            nuovo.codice = QString::fromUtf8(nuovo.grezzo);
            chiaveRango(grezzo, chiave);
            const auto a = articoli.constFind(chiave);
            nuovo.articolo = a == articoli.constEnd() ? &senzaArticolo : &*a;
            nuovo.fuori = a == articoli.constEnd() && soloScelti;
            nuovo.rango = nuovo.articolo->rango;
            nuovo.copiaArticolo();
            trovato = int(gruppi.size() - 1);
            perCodice.aggiunge(grezzo, trovato);
        }
        Gruppo& g = gruppi[size_t(trovato)];
        if (g.fuori)
            return Esito::Continua;
        ++out.letti;
        if (avanzamento && out.letti % 1000 == 0 && !avanzamento(out.letti))
            return Esito::Fermata;
        if (grezzo.isEmpty() || g.rango < 0 || g.rango > ranghi)
            return Esito::Ordinare;
        const ValoriRiga v = somma.conta(p, g.codice, g.dati());
        if (!f.senzaUtile)
            g.u = g.u + v.utile;
        g.i = g.i + v.valore;
        g.q = g.q + v.qua;
        if (const qint64 rowid = p.intero(mRiga); rowid < g.primo) {
            g.primo = rowid;
            g.riga = rigaSintetica(p, g.codice, g.articolo->codiceCasa, g.articolo->giacenza, codiceCasa, f.senzaUtile,
                                   descrittore);
        }
        return Esito::Continua;
    }
};

// The reading under way: the report's aggregate hands it the rows.
Raggruppamento* raggruppamentoInCorso = nullptr;

void passoVendite(sqlite3_context* c, int, sqlite3_value** v) {
    Raggruppamento* r = raggruppamentoInCorso;
    if (!r || r->esito != Raggruppamento::Esito::Continua)
        return;
    try {
        r->esito = r->riga(ArgomentiRiga(v));
    } catch (...) {
        r->errore = std::current_exception();
        r->esito = Raggruppamento::Esito::Errore;
    }
    // Stops the statement: its rows are of no more use.
    if (r->esito != Raggruppamento::Esito::Continua)
        sqlite3_result_error(c, "vendite_periodo", -1);
}

void fineVendite(sqlite3_context* c) { sqlite3_result_null(c); }

// The synthetic listing by the articles' rank: the rows read in no order, without their
// article, and summed by their code, by an aggregate of the connection that is handed each
// row's values (a year of sales is a million rows, each read as a row cost more than its sums);
// each code's article found once, its line made from its first row and put in its rank's place,
// instead of every row sorted or joined to its article first. A rank whose rows have several
// codes (a code also written in other letters, or rows of several codes without their article)
// is listed as the ordered passes list it, a line for each run of one code, by a reading of that
// rank's rows alone in their order.
bool passateRaggruppate(db::Database& db, FiltriVendite& f, bool prese, const Avanzamento& avanzamento, Somma& somma,
                        RapportoVendite& out, bool& ordinare) {
    const bool codiceCasa = ctx().TIPOcodicestampa.toUpper() == QLatin1String("C");
    DescrittoreMovimenti descrittore(db);
    auto aggiunge = [&f](Gruppo& g, const ValoriRiga& v) {
        if (!f.senzaUtile)
            g.u = g.u + v.utile;
        g.i = g.i + v.valore;
        g.q = g.q + v.qua;
    };
    // An article's rank is its place: rank 0 holds the rows without their article.
    const qint64 ranghi = db.scalar(s("SELECT IFNULL(MAX(r), 0) FROM temp.rango")).toLongLong();
    const QHash<QByteArray, Articolo> articoli = articoliRango(db);
    const bool soloScelti = articoliFiltrati(filtriRighe(f));
    // Made once on the connection (or found there from an earlier run).
    const int registrata = sqlite3_create_function_v2(db.handle(), "vendite_periodo", ArgomentiRiga::kArgomenti, SQLITE_UTF8,
                                                      nullptr, nullptr, passoVendite, fineVendite, nullptr);
    // Busy: it is there already, and a statement of the connection is running.
    if (registrata != SQLITE_OK && registrata != SQLITE_BUSY)
        throw JetError(jet::Generic, s("Impossibile preparare il rapporto delle vendite."));
    for (bool bolle : {false, true}) {
        const SelezioneSql q = queryVendite(f, bolle, prese, false);
        Raggruppamento r{somma, out, avanzamento, f, articoli, soloScelti, codiceCasa, ranghi, descrittore};
        {
            const QString t = bolle ? s("vlm_01cb") : s("vlm_01c");
            const QString h = bolle ? s("vlm_01tb") : s("vlm_01t");
            const QString quantita = prese ? posting::QUANTITAmovimento(bolle ? s("01CB") : s("01C")) : t + s(".QUA");
            const SelezioneSql righe = selezioneRighe(
                filtriRighe(f), bolle,
                s("vendite_periodo(") + ArgomentiRiga::elenco(t, h, posting::DOCUMENTOvenditaSql(t, h), quantita) + s(")"));
            raggruppamentoInCorso = &r;
            struct Fine {
                ~Fine() { raggruppamentoInCorso = nullptr; }
            } fine;
            try {
                articles::Passo p(db, righe.sql, righe.valori);
                while (p.riga()) {
                }
            } catch (const JetError&) {
                if (r.esito == Raggruppamento::Esito::Continua)
                    throw;
            }
        }
        if (r.errore)
            std::rethrow_exception(r.errore);
        if (r.esito == Raggruppamento::Esito::Fermata)
            return false;
        if (r.esito == Raggruppamento::Esito::Ordinare) {
            ordinare = true;
            return true;
        }
        std::vector<Gruppo>& gruppi = r.gruppi;
        // Each rank's code; a rank of several codes is listed by the reading of its rows.
        std::vector<int> posto(size_t(ranghi) + 1, -1); // the group of each rank
        std::vector<char> misti(size_t(ranghi) + 1, 0);  // the ranks of several codes
        std::vector<qint64> ranghiMisti;
        for (size_t k = 0; k < gruppi.size(); ++k) {
            if (gruppi[k].fuori)
                continue;
            const size_t r = size_t(gruppi[k].rango);
            if (posto[r] < 0) {
                posto[r] = int(k);
            } else if (!misti[r]) {
                misti[r] = 1;
                ranghiMisti.push_back(qint64(r));
            }
        }
        // The ranks of several codes, their rows in the listing's order: a line for each run of
        // one code. Their amounts are the report's already: these sums only make the lines.
        std::vector<Gruppo> corse;
        if (!ranghiMisti.empty()) {
            QStringList scelti;
            for (const qint64 r : ranghiMisti)
                scelti << (r == 0 ? s("rango.r IS NULL") : s("rango.r = %1").arg(r));
            const QString t = bolle ? s("vlm_01cb") : s("vlm_01c");
            AnalisiVendite scarto;
            Somma righeMiste(db, scarto);
            articles::Passo o(db, q.sql + s(" AND (") + scelti.join(s(" OR ")) + s(") ORDER BY rango.r, ") + t + s(".rowid"),
                              q.valori);
            while (o.riga()) {
                const QByteArrayView grezzo = o.grezzo(mCodice);
                if (corse.empty() || grezzo != QByteArrayView(corse.back().grezzo)) {
                    Gruppo& nuova = corse.emplace_back();
                    nuova.grezzo = grezzo.toByteArray();
                    nuova.codice = QString::fromUtf8(nuova.grezzo);
                    nuova.rango = o.nullo(mRango) ? 0 : o.intero(mRango);
                    nuova.riga = rigaSintetica(o, nuova.codice, codiceCasa, f.senzaUtile, descrittore);
                }
                aggiunge(corse.back(), righeMiste.conta(o, corse.back().codice));
            }
        }
        out.righe.reserve(out.righe.size() + gruppi.size() + corse.size());
        auto elenca = [&](Gruppo& g) {
            out.righe.push_back(std::move(g.riga));
            chiudeSintetica(out.righe.back(), g.q, g.i, g.u, f.supervisore);
        };
        size_t corsa = 0;
        for (size_t r = 0; r < posto.size(); ++r) {
            if (misti[r]) {
                for (; corsa < corse.size() && corse[corsa].rango == qint64(r); ++corsa)
                    elenca(corse[corsa]);
            } else if (posto[r] >= 0) {
                elenca(gruppi[size_t(posto[r])]);
            }
        }
    }
    return true;
}

} // namespace

RapportoVendite rapportoVendite(db::Database& db, FiltriVendite& f, const Avanzamento& avanzamento) {
    Context& x = ctx();
    RapportoVendite out;
    posting::TotaliMovimenti& totali = x.TOTALImovimenti;
    posting::azzeraTotaliMovimenti(totali);
    std::vector<LineaLista>& righe = out.righe;
    {
        FiltriScheda a = f.articoli;
        a.descrizione = f.descrizione;
        a.descrizione2 = f.descrizione2.isEmpty() ? f.descrizione : f.descrizione2;
        preparaRango(db, a);
    }
    struct Rango {
        db::Database& db;
        ~Rango() {
            try {
                togliRango(db);
            } catch (...) {
            }
        }
    } rango{db};
    // Without rows taken in part the quantity a row stands for is its own, and without rows
    // written no row's movement was taken back: a year of sales is read without asking each row.
    f.articoli.acquisizioni = posting::acquisizioniDdt(db);
    const bool prese = f.articoli.acquisizioni.prese;
    auto lettura = std::make_unique<Somma>(db, out.analisi);
    bool ordinare = !(f.sintetica && soloPerRango(f.articoli.ordinamento));
    bool finita = true;
    if (!ordinare)
        finita = passateRaggruppate(db, f, prese, avanzamento, *lettura, out, ordinare);
    if (finita && ordinare) {
        out.righe.clear();
        out.letti = 0;
        out.analisi = {};
        lettura = std::make_unique<Somma>(db, out.analisi);
        finita = passateOrdinate(db, f, prese, avanzamento, *lettura, out);
    }
    if (!finita) {
        out.righe.clear();
        out.interrotto = true;
        return out;
    }
    AnalisiVendite& a = out.analisi;
    const std::map<QByteArray, Somme>& perTipo = lettura->perTipo;
    if (out.letti == 0)
        return out;
    for (const auto& [k, somma] : perTipo) {
        const int sep = k.indexOf('\x1f');
        Currency valore = somma.a;
        posting::TOTALIZZAtipooperazione(totali, QString::fromUtf8(k.left(sep)), QString::fromUtf8(k.mid(sep + 1)),
                                         Currency::fromInt(1), valore, false, false, QString::fromLatin1(posting::kRapportoVendite),
                                         somma.t, somma.i);
    }
    posting::RigheTotaliMovimenti t;
    Currency zero;
    posting::TOTALIZZAtipooperazione(totali, {}, {}, {}, zero, false, true, QString::fromLatin1(posting::kRapportoVendite),
                                     {}, {}, &t);
    for (const auto& l : t.righe)
        righe.push_back({l.testo, QString(), l.sottovoci});

    if (!a.vuota()) {
        righe.push_back(riga(spazi(16)));
        righe.push_back(riga(QStringList{s("Analisi delle vendite")} + spazi(16)));
        if (!a.qAltreDate.isZero() || !a.iAltreDate.isZero()) {
            righe.push_back(riga(QStringList{s("(*) Vendite del periodo richiesto"), QString(), QString(),
                                             quantita(a.qAltreDate), importo(a.iAltreDate)} + spazi(16)));
            righe.push_back(riga(QStringList{s("ma effettuate in schede di aperte")} + spazi(16)));
            righe.push_back(riga(QStringList{s("in date non comprese nella richiesta")} + spazi(16)));
        }
        auto voce = [&](const char* testo, Currency q, Currency i) {
            if (!q.isZero() || !i.isZero())
                righe.push_back(riga(QStringList{s(testo), QString(), QString(), quantita(q), importo(i)} + spazi(16)));
        };
        voce("Vendite con fattura", a.qFattura, a.iFattura);
        voce("Vendite con DDT", a.qDdt, a.iDdt);
        voce("Vendite al banco", a.qBanco, a.iBanco);
        righe.push_back(riga(QStringList{QString(), QString(), QString(), s("-----------"), s("-----------")} + spazi(16)));
        righe.push_back(riga(QStringList{s("Totali"), QString(), QString(), quantita(a.qTotale), importo(a.iTotale)} +
                             spazi(8)));
    }
    const QDate dal = f.articoli.dal, al = f.articoli.al;
    const Currency cassa = TOTALIZZAincassi(db, x.CONTOcassa, dal, al);
    const Currency pos = TOTALIZZAincassi(db, x.CONTOpos, dal, al);
    if (!cassa.isZero() || !pos.isZero()) {
        righe.push_back(riga(spazi(16)));
        righe.push_back(riga(QStringList{s("Incassi"), QString(), QString(), QString(), importo(cassa + pos)} + spazi(8)));
    }
    righe.push_back(riga(QStringList{s("per cassa"), QString(), QString(), QString(), importo(cassa)} + spazi(8)));
    righe.push_back(riga(QStringList{s("con pos "), QString(), QString(), QString(), importo(pos)} + spazi(8)));
    return out;
}

} // namespace velmo::reports
