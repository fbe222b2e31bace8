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

#include <map>

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString importo(Currency c) { return vb::Format(c, s("0.00")); }

// The columns queryVendite adds to the card's.
enum { mDocumento = mAltreColonne, mQuantita };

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

SelezioneSql queryVendite(FiltriVendite& f, bool bolle, bool prese) {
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
                           (prese ? posting::QUANTITAmovimento(bolle ? s("01CB") : s("01C")) : righe + s(".QUA")));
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

RapportoVendite rapportoVendite(db::Database& db, FiltriVendite& f, const Avanzamento& avanzamento) {
    Context& x = ctx();
    RapportoVendite out;
    AnalisiVendite& a = out.analisi;
    posting::TotaliMovimenti& totali = x.TOTALImovimenti;
    posting::azzeraTotaliMovimenti(totali);
    const bool codiceCasa = x.TIPOcodicestampa.toUpper() == QLatin1String("C");
    const bool senzaIva = x.PREZZIivacompresa == QLatin1String("N");
    DescrittoreMovimenti descrittore(db);
    QHash<QByteArray, std::pair<Currency, Currency>> prezzi; // net and taxable, by row values
    struct Somme {
        Currency a, t, i;
    };
    std::map<QByteArray, Somme> perTipo; // by movement type and document kind, in that order
    QByteArray chiave;
    QHash<QString, Currency> acquisti;                    // purchase price of a variant in a store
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
            RigaReport& r = righe[voce];
            r.celle[3] = importo(qArt);
            r.celle[4] = importo(iArt);
            if (f.supervisore)
                r.celle[5] = importo(uArt);
        };
        while (p.riga()) {
            ++out.letti;
            if (avanzamento && out.letti % 1000 == 0 && !avanzamento(out.letti)) {
                out.righe.clear();
                out.interrotto = true;
                return out;
            }
            // A year of sales is many rows: the texts are compared as the archive's bytes and
            // made into strings only where a line needs them.
            const QByteArrayView codiceGrezzo = p.grezzo(mCodice);
            bool elencare = !p.grezzo(mCodiceArticolo).isEmpty();
            const QByteArrayView tart = p.grezzo(mTart);
            const bool varianti = tart.size() == 1 && (tart[0] == 'E' || tart[0] == 'e' || tart[0] == 'A' || tart[0] == 'a');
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
            const Currency qua = p.importo(mQuantita);
            // Sold in an operation of another date: the same in both listings, shown only in the
            // detailed one.
            const bool altraData = p.grezzo(mData).first(qMin<qsizetype>(10, p.grezzo(mData).size())) !=
                                   p.grezzo(mDataop).first(qMin<qsizetype>(10, p.grezzo(mDataop).size()));
            Currency acquisto = p.importo(mPrezzoA);
            if (varianti) {
                const QString k = codiceRiga + QLatin1Char('\x1f') + p.testo(mMaga) + QLatin1Char('\x1f') + p.testo(mNumper);
                auto it = acquisti.constFind(k);
                if (it == acquisti.constEnd()) {
                    QString sql = s("SELECT IFNULL(ULTIMOPREZZO, 0) FROM vlm_01e WHERE CODICE = ? AND MAGA = ?");
                    QVariantList v{codiceRiga, p.testo(mMaga)};
                    if (!p.testo(mNumper).isEmpty()) {
                        sql += s(" AND NUMPER = ?");
                        v << p.testo(mNumper);
                    }
                    articles::Passo e(db, sql + s(" LIMIT 1"), v);
                    it = acquisti.insert(k, e.riga() ? e.importo(0) : acquisto);
                }
                acquisto = *it;
            }
            const QByteArrayView scodeGrezzo = p.grezzo(mScode);
            const bool scode = scodeGrezzo.size() == 1 && (scodeGrezzo[0] == 'S' || scodeGrezzo[0] == 's');
            const Currency prezzoRiga = p.importo(mPrezzo);
            // The net prices of the same price, discounts, VAT code and flag are worked out once.
            chiave.clear();
            for (Currency c : {prezzoRiga, p.importo(mSco1), p.importo(mSco2), p.importo(mSco3), p.importo(mSco4),
                               p.importo(mVariaz)}) {
                const qint64 r = c.raw();
                chiave.append(reinterpret_cast<const char*>(&r), sizeof r);
            }
            chiave.append(scode ? 'S' : 'N');
            chiave.append(p.grezzo(mCodiva));
            auto np = prezzi.constFind(chiave);
            if (np == prezzi.constEnd()) {
                const QString codiva = p.grezzo(mCodiva).isEmpty() ? x.IVAstandard : p.testo(mCodiva);
                // Each call gets the row's own discounts: a defiscalised discount is cleared by the call.
                Currency a1 = p.importo(mSco1), a2 = p.importo(mSco2), a3 = p.importo(mSco3), a4 = p.importo(mSco4);
                const Currency netto = Currency::parse(vb::Format(
                    posting::SCORPORAprezzo(prezzoRiga, a1, a2, a3, a4, p.importo(mVariaz), scode, codiva, {}, {}, false, false),
                    x.FORMATOprezzo));
                Currency b1 = p.importo(mSco1), b2 = p.importo(mSco2), b3 = p.importo(mSco3), b4 = p.importo(mSco4);
                const Currency imponibile =
                    posting::SCORPORAprezzo(prezzoRiga, b1, b2, b3, b4, p.importo(mVariaz), scode, codiva, {}, {}, false, true);
                np = prezzi.insert(chiave, {netto, imponibile});
            }
            const auto [netto, imponibile] = *np;
            const Currency valore = posting::calcolo::prodotto(qua, netto);
            const Currency utile = posting::calcolo::prodotto(qua, imponibile) - posting::calcolo::prodotto(qua, acquisto);
            if (!f.senzaUtile)
                uArt = uArt + utile;
            iArt = iArt + valore;
            qArt = qArt + qua;
            // Each row once in the total, and in one way of documenting it.
            const qint64 documento = p.intero(mDocumento);
            if (documento == qint64(posting::DocumentoVendita::Fattura)) {
                a.qFattura = a.qFattura + qua;
                a.iFattura = a.iFattura + valore;
            } else if (documento == qint64(posting::DocumentoVendita::Ddt)) {
                a.qDdt = a.qDdt + qua;
                a.iDdt = a.iDdt + valore;
            } else {
                a.qBanco = a.qBanco + qua;
                a.iBanco = a.iBanco + valore;
            }
            if (altraData) {
                a.qAltreDate = a.qAltreDate + qua;
                a.iAltreDate = a.iAltreDate + valore;
            }
            a.qTotale = a.qTotale + qua;
            a.iTotale = a.iTotale + valore;
            // Summed by movement type and document kind, then added in one go: the same products.
            chiave.clear();
            chiave.append(p.grezzo(mTqua));
            chiave.append('\x1f');
            chiave.append(p.grezzo(mTipo));
            Somme& somma = perTipo[chiave];
            somma.a = somma.a + posting::calcolo::prodotto(qua, prezzoRiga);
            somma.t = somma.t + posting::calcolo::prodotto(qua, imponibile);
            somma.i = somma.i + valore;
            if (!elencare)
                continue;
            const QString casa = p.testo(mCodiceCasa);
            const QString codice = codiceCasa && !casa.isEmpty() ? casa : codiceRiga;
            RigaReport r{codice.toLower(), descrittore.descrive(p), {}};
            r.celle << p.testo(mDescriz) << (p.nullo(mDataop) ? QString() : dataLista(p.testo(mDataop)));
            if (f.sintetica)
                // The margin comes at the article's end, to a supervisor only: nothing stands
                // there before it.
                r.celle << s("  ") << QString() << QString() << (f.senzaUtile ? s("-") : QString());
            else
                r.celle << (altraData ? s("*") : QString()) + p.testo(mOperazione) << vb::Format(qua, x.FORMATOquantita)
                        << vb::Format(senzaIva ? imponibile : netto, x.FORMATOprezzo)
                        << (f.senzaUtile ? s("-") : importo(utile));
            r.celle << vb::Format(p.importo(mGiacenza), x.FORMATOquantita) << codice << p.testo(mDescriz);
            righe.push_back(std::move(r));
            voce = righe.size() - 1;
        }
        if (f.sintetica)
            chiudeArticolo();
    }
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
