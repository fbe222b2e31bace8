#include "reports/vendite_periodo.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "posting/analisi_vendite.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/totali_movimenti.h"

#include <QByteArray>
#include <QHash>

#include <limits>
#include <map>
#include <memory>

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString importo(Currency c) { return vb::Format(c, s("0.00")); }

// The columns queryVendite adds to the card's.
enum { mDocumento = mAltreColonne, mQuantita, mRango, mRiga };

// A summary line: "*", then the sub-items in order.
RigaReport riga(const QStringList& celle) { return {s("*"), QString(), celle}; }
QStringList spazi(int n) { return QStringList(n, s(" ")); }

} // namespace

bool AnalisiVendite::vuota() const {
    for (Currency c : {qFattura, iFattura, qDdt, iDdt, qBanco, iBanco, qAltreDate, iAltreDate, qTotale, iTotale})
        if (!c.isZero())
            return false;
    return true;
}

SelezioneSql queryVendite(FiltriVendite& f, bool bolle, bool prese, bool ordinate) {
    if (!f.descrizione.isEmpty() && f.descrizione2.isEmpty())
        f.descrizione2 = f.descrizione;
    FiltriScheda a = f.articoli;
    a.fornitoreMovimenti.clear();
    a.clienteMovimenti.clear();
    a.tipoMovimento = s("VE"); // sales only
    a.descrizione = f.descrizione;
    a.descrizione2 = f.descrizione2;
    const QString righe = bolle ? s("vlm_01cb") : s("vlm_01c");
    const QString testata = bolle ? s("vlm_01tb") : s("vlm_01t");
    // How the sale was documented, and the goods the row stands for (a delivery-note row taken
    // in part still stands for what was taken of it), by the rules the archive check follows.
    return queryScheda(a, bolle, true,
                       posting::DOCUMENTOvenditaSql(righe, testata) + s(", ") +
                           (prese ? posting::QUANTITAmovimento(bolle ? s("01CB") : s("01C")) : righe + s(".QUA")) +
                           (ordinate ? QString() : s(", rango.r, ") + righe + s(".rowid")),
                       ordinate);
}

std::vector<ColonnaReport> colonneVendite(const FiltriVendite& f) {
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

    ValoriRiga conta(const articles::Passo& p, const QString& codiceRiga, bool varianti) {
        const Context& x = ctx();
        ValoriRiga v;
        v.qua = p.importo(mQuantita, visti_);
        const Currency qua = v.qua;
        // Sold in an operation of another date: the same in both listings, shown only in the
        // detailed one.
        v.altraData = p.grezzo(mData).first(qMin<qsizetype>(10, p.grezzo(mData).size())) !=
                      p.grezzo(mDataop).first(qMin<qsizetype>(10, p.grezzo(mDataop).size()));
        Currency acquisto = p.importo(mPrezzoA, visti_);
        if (varianti) {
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
        const Currency prezzoRiga = p.importo(mPrezzo, visti_);
        // The net prices of the same price, discounts, VAT code and flag are worked out once.
        chiave_.resize(0);
        for (int c : {int(mPrezzo), int(mSco1), int(mSco2), int(mSco3), int(mSco4), int(mVariaz)}) {
            const qint64 r = p.importo(c, visti_).raw();
            chiave_.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        chiave_.append(scode ? 'S' : 'N');
        chiave_.append(p.grezzo(mCodiva));
        auto np = prezzi_.constFind(chiave_);
        if (np == prezzi_.constEnd()) {
            const QString codiva = p.grezzo(mCodiva).isEmpty() ? x.IVAstandard : p.testo(mCodiva);
            // Each call gets the row's own discounts: a defiscalised discount is cleared by the call.
            Currency a1 = p.importo(mSco1), a2 = p.importo(mSco2), a3 = p.importo(mSco3), a4 = p.importo(mSco4);
            const Currency netto = Currency::parse(vb::Format(
                posting::SCORPORAprezzo(prezzoRiga, a1, a2, a3, a4, p.importo(mVariaz), scode, codiva, {}, {}, false, false),
                x.FORMATOprezzo));
            Currency b1 = p.importo(mSco1), b2 = p.importo(mSco2), b3 = p.importo(mSco3), b4 = p.importo(mSco4);
            const Currency imponibile =
                posting::SCORPORAprezzo(prezzoRiga, b1, b2, b3, b4, p.importo(mVariaz), scode, codiva, {}, {}, false, true);
            np = prezzi_.insert(chiave_, {netto, imponibile});
        }
        v.netto = np->first;
        v.imponibile = np->second;
        v.valore = posting::calcolo::prodotto(qua, v.netto);
        v.utile = posting::calcolo::prodotto(qua, v.imponibile) - posting::calcolo::prodotto(qua, acquisto);
        // Each row once in the total, and in one way of documenting it.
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
        // Summed by movement type and document kind, then added in one go: the same products.
        chiave_.resize(0);
        chiave_.append(p.grezzo(mTqua));
        chiave_.append('\x1f');
        chiave_.append(p.grezzo(mTipo));
        Somme& somma = perTipo[chiave_];
        somma.a = somma.a + posting::calcolo::prodotto(qua, prezzoRiga);
        somma.t = somma.t + posting::calcolo::prodotto(qua, v.imponibile);
        somma.i = somma.i + v.valore;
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
};

bool conVarianti(const articles::Passo& p) {
    const QByteArrayView tart = p.grezzo(mTart);
    return tart.size() == 1 && (tart[0] == 'E' || tart[0] == 'e' || tart[0] == 'A' || tart[0] == 'a');
}

// The synthetic line of an article, from its first row: the sums come at its end.
RigaReport rigaSintetica(const articles::Passo& p, const QString& codiceRiga, bool codiceCasa, bool senzaUtile,
                         DescrittoreMovimenti& descrittore) {
    const QString casa = p.testo(mCodiceCasa);
    const QString codice = codiceCasa && !casa.isEmpty() ? casa : codiceRiga;
    RigaReport r{codice.toLower(), descrittore.descrive(p), {}};
    r.celle << p.testo(mDescriz) << (p.nullo(mDataop) ? QString() : dataLista(p.testo(mDataop)));
    // The margin comes at the article's end, to a supervisor only: nothing stands there before it.
    r.celle << s("  ") << QString() << QString() << (senzaUtile ? s("-") : QString());
    r.celle << vb::Format(p.importo(mGiacenza), ctx().FORMATOquantita) << codice << p.testo(mDescriz);
    return r;
}

void chiudeSintetica(RigaReport& r, Currency q, Currency i, Currency u, bool supervisore) {
    r.celle[3] = importo(q);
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
    std::vector<RigaReport>& righe = out.righe;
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
            const ValoriRiga v = somma.conta(p, codiceRiga, conVarianti(p));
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
                RigaReport r{codice.toLower(), descrittore.descrive(p), {}};
                r.celle << p.testo(mDescriz) << (p.nullo(mDataop) ? QString() : dataLista(p.testo(mDataop)));
                r.celle << (v.altraData ? s("*") : QString()) + p.testo(mOperazione) << vb::Format(v.qua, x.FORMATOquantita)
                        << vb::Format(senzaIva ? v.imponibile : v.netto, x.FORMATOprezzo)
                        << (f.senzaUtile ? s("-") : importo(v.utile));
                r.celle << vb::Format(p.importo(mGiacenza), x.FORMATOquantita) << codice << p.testo(mDescriz);
                righe.push_back(std::move(r));
            }
            voce = righe.size() - 1;
        }
        if (f.sintetica)
            chiudeArticolo();
    }
    return true;
}

// The synthetic listing by the articles' rank: the rows read in no order and summed by their
// rank, each article's line made from its first row and put in its place, instead of every row
// sorted first. A rank whose rows have several codes (a code also written in other letters, or
// rows of several codes without their article) is listed as the ordered passes list it, a line
// for each run of one code, by a reading of that rank's rows alone in their order.
bool passateRaggruppate(db::Database& db, FiltriVendite& f, bool prese, const Avanzamento& avanzamento, Somma& somma,
                        RapportoVendite& out, bool& ordinare) {
    const bool codiceCasa = ctx().TIPOcodicestampa.toUpper() == QLatin1String("C");
    DescrittoreMovimenti descrittore(db);
    struct Gruppo {
        QByteArray grezzo;
        QString codice;
        qint64 rango = 0, primo = std::numeric_limits<qint64>::max();
        RigaReport riga;
        Currency q, i, u;
    };
    auto aggiunge = [&f](Gruppo& g, const ValoriRiga& v) {
        if (!f.senzaUtile)
            g.u = g.u + v.utile;
        g.i = g.i + v.valore;
        g.q = g.q + v.qua;
    };
    // An article's rank is its place: rank 0 holds the rows without their article.
    const qint64 ranghi = db.scalar(s("SELECT IFNULL(MAX(r), 0) FROM temp.rango")).toLongLong();
    for (bool bolle : {false, true}) {
        const SelezioneSql q = queryVendite(f, bolle, prese, false);
        std::vector<int> posto(size_t(ranghi) + 1, -1); // the group of each rank
        std::vector<char> misti(size_t(ranghi) + 1, 0);  // the ranks of several codes
        std::vector<qint64> ranghiMisti;
        std::vector<Gruppo> gruppi;
        {
            articles::Passo p(db, q.sql, q.valori);
            while (p.riga()) {
                ++out.letti;
                if (avanzamento && out.letti % 1000 == 0 && !avanzamento(out.letti))
                    return false;
                const QByteArrayView grezzo = p.grezzo(mCodice);
                const qint64 r = p.nullo(mRango) ? 0 : p.intero(mRango);
                if (grezzo.isEmpty() || r < 0 || r > ranghi) {
                    ordinare = true;
                    return true;
                }
                int& k = posto[size_t(r)];
                if (k < 0) {
                    k = int(gruppi.size());
                    Gruppo& nuovo = gruppi.emplace_back();
                    nuovo.grezzo = grezzo.toByteArray();
                    nuovo.codice = QString::fromUtf8(nuovo.grezzo);
                } else if (grezzo != QByteArrayView(gruppi[size_t(k)].grezzo)) {
                    // Counted here, listed by the reading of its rank.
                    if (!misti[size_t(r)]) {
                        misti[size_t(r)] = 1;
                        ranghiMisti.push_back(r);
                    }
                    somma.conta(p, QString::fromUtf8(grezzo), conVarianti(p));
                    continue;
                }
                Gruppo& g = gruppi[size_t(k)];
                aggiunge(g, somma.conta(p, g.codice, conVarianti(p)));
                if (const qint64 rowid = p.intero(mRiga); rowid < g.primo) {
                    g.primo = rowid;
                    g.riga = rigaSintetica(p, g.codice, codiceCasa, f.senzaUtile, descrittore);
                }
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
                aggiunge(corse.back(), righeMiste.conta(o, corse.back().codice, conVarianti(o)));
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
    std::vector<RigaReport>& righe = out.righe;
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
    // Without rows taken in part the quantity a row stands for is its own: a year of sales is
    // read without asking each row.
    const bool prese =
        db.scalar(s("SELECT 1 FROM vlm_acquisiti WHERE INTERA = 0 AND UPPER(TRIM(COSA)) IN ('DDT', 'DDTVEN') LIMIT 1"))
            .isValid();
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

    const QString fq = x.FORMATOquantita;
    if (!a.vuota()) {
        righe.push_back(riga(spazi(16)));
        righe.push_back(riga(QStringList{s("Analisi delle vendite")} + spazi(16)));
        if (!a.qAltreDate.isZero() || !a.iAltreDate.isZero()) {
            righe.push_back(riga(QStringList{s("(*) Vendite del periodo richiesto"), QString(), QString(),
                                             vb::Format(a.qAltreDate, fq), importo(a.iAltreDate)} + spazi(16)));
            righe.push_back(riga(QStringList{s("ma effettuate in schede di aperte")} + spazi(16)));
            righe.push_back(riga(QStringList{s("in date non comprese nella richiesta")} + spazi(16)));
        }
        auto voce = [&](const char* testo, Currency q, Currency i) {
            if (!q.isZero() || !i.isZero())
                righe.push_back(riga(QStringList{s(testo), QString(), QString(), vb::Format(q, fq), importo(i)} + spazi(16)));
        };
        voce("Vendite con fattura", a.qFattura, a.iFattura);
        voce("Vendite con DDT", a.qDdt, a.iDdt);
        voce("Vendite al banco", a.qBanco, a.iBanco);
        righe.push_back(riga(QStringList{QString(), QString(), QString(), s("-----------"), s("-----------")} + spazi(16)));
        righe.push_back(riga(QStringList{s("Totali"), QString(), QString(), vb::Format(a.qTotale, fq), importo(a.iTotale)} +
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
