#include "reports/scheda_articolo.h"

#include "articles/filtro_articoli.h"
#include "articles/passo.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/tipi_movimento.h"
#include "posting/totali_movimenti.h"
#include "util/blocchi.h"

#include <QHash>

#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo::reports {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Tipo {
    const char* descrizione;
    const char* codice;
};
const Tipo kTipi[] = {
    {"TUTTI I MOVIMENTI", ""},
    {"Carico di magazzino", "AM"},
    {"Carico di magazzino: omaggio", "OF"},
    {"Carico conto deposito", "DA"},
    {"Carico da conto deposito", "CD"},
    {"Reso al fornitore", "BF"},
    {"--------------------------------------------------------------------------", ""},
    {"Vendita", "VE"},
    {"Prenotazioni", "VP"},
    {"Omaggio a cliente", "OC"},
    {"Reso da clienti", "NC"},
    {"Scarico saggi", "SS"},
    {"Scarico saggi: Omaggio", "SO"},
    {"Scarico saggi: Prenotazioni", "SP"},
    {"--------------------------------------------------------------------------", ""},
    {"Usato", "U"},
    {"Vendita Usato", "VU"},
    {"Acquisto usato", "AU"},
    {"Conto deposito usato", "DU"},
    {"Prenotazioni usato", "PU"},
};

// The columns read from a record of a pass, in this order.
const char* const kColonne =
    "%1.CODICE, %1.DESCRIZ, %1.DATAOP, %2.OPERAZIONE, %1.TQUA, %1.TIPO, %1.CLIFOR, %1.TCLIFOR, %1.QUA, %1.PREZZO, "
    "%1.SCO1, %1.SCO2, %1.SCO3, %1.SCO4, %1.VARIAZ, %2.SCODE, %1.OPE_ACQU, %1.NUMPER, %3.CODICECASA, "
    "%3.CODIVA, %2.FAT, %2.DATAFAT, %2.BOLLA, %2.DATABOLLA, %2.NOME, %3.CODICE, %3.TART, %2.DATA, "
    "%3.GIACENZA, %3.PREZZOA, %1.MAGA";

QString data(const QString& iso) { return dataLista(iso); }

// The party's name for the description, cut as the card shows it.
QString nomeParte(db::Database& db, const QString& clifor, const QString& tclifor) {
    const char* tabella = nullptr;
    const char* campo = "RAGSOC";
    int lunghezza = 15;
    if (tclifor == QLatin1String("C"))
        tabella = "vlm_cl";
    else if (tclifor == QLatin1String("F"))
        tabella = "vlm_fo";
    else if (tclifor == QLatin1String("I")) {
        tabella = "vlm_ins";
        campo = "CO_NO";
        lunghezza = 20;
    }
    if (!tabella)
        return {};
    const QVariant v = db.scalar(
        s("SELECT %1 FROM %2 WHERE CODICE = ? LIMIT 1").arg(QLatin1String(campo), QLatin1String(tabella)), {clifor});
    return v.toString().left(lunghezza);
}

} // namespace

QString dataLista(const QString& iso) {
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? vb::dateText(d) : iso;
}

QString DescrittoreMovimenti::descrive(const articles::Passo& p) { return descrive(p, p.testo(mCodiceCasa)); }

QString DescrittoreMovimenti::descrive(const articles::Passo& p, const QString& codiceCasa) {
    DatiDescrizione d{p.testo(mCodice), codiceCasa, p.testo(mNumper), p.testo(mFat),
                      p.nullo(mDataFat) ? QString() : data(p.testo(mDataFat)), p.testo(mBolla),
                      p.nullo(mDataBolla) ? QString() : data(p.testo(mDataBolla)), QString(), p.testo(mClifor).toUpper(),
                      p.testo(mTclifor)};
    return descrive(std::move(d), p.testo(mClifor), p.testo(mNome));
}

QString DescrittoreMovimenti::descrive(DatiDescrizione d, const QString& clifor, const QString& nome) {
    d.nome = this->nome(d.clifor, clifor, d.tclifor, nome);
    return DESCRIVEmovimento(d);
}

QString DescrittoreMovimenti::nome(const QString& cliforMaiuscolo, const QString& clifor, const QString& tclifor,
                                   const QString& nome) {
    if (cliforMaiuscolo == QLatin1String("CL-GE"))
        return nome;
    // A run of rows of one party: its name as found for the row before.
    if (ultimo_ && clifor == ultimaParte_ && tclifor == ultimoTipo_)
        return ultimoNome_;
    const QString k = tclifor + QLatin1Char('\x1f') + clifor;
    auto it = nomi_.constFind(k);
    if (it == nomi_.constEnd())
        it = nomi_.insert(k, nomeParte(db_, clifor, tclifor));
    ultimo_ = true;
    ultimaParte_ = clifor;
    ultimoTipo_ = tclifor;
    ultimoNome_ = *it;
    return *it;
}

FiltriScheda filtriArticoli(const FiltriInventario& a) {
    FiltriScheda f;
    f.produttore = a.produttore;
    f.fornitore = a.fornitore;
    f.categoria = a.categoria;
    f.gruppo = a.gruppo;
    f.tipoArticolo = a.tipoArticolo;
    f.agente = a.agente;
    f.iva = a.iva;
    f.materia = a.materia;
    f.promozione = a.promozione;
    f.deposito = a.deposito;
    f.correlazione = a.correlazione;
    f.ordinamento = a.ordinamento;
    return f;
}

QStringList tipiMovimentoScheda() {
    QStringList l;
    for (const Tipo& t : kTipi)
        l << (*t.codice ? s(t.descrizione) + lookup::CODICExlista(s(t.codice)) : s(t.descrizione));
    return l;
}

QStringList ordinamentiScheda() {
    return ordinamentiInventario() << s("P E R    D A T A   M O V I M E N T O ") + lookup::CODICExlista(s("DM"));
}

void condizioniArticolo(const FiltriScheda& f, const QString& a, QStringList& c, QVariantList& v) {
    articles::CondizioniArticoli k;
    const QString campo = a + QLatin1Char('.');
    if (!f.descrizione.isEmpty())
        k.inizio(campo + s("DESCRIZ"), f.descrizione, f.descrizione2.isEmpty() ? f.descrizione : f.descrizione2);
    k.codice(f.produttore, campo + s("CODICEPRO"));
    k.codice(f.fornitore, campo + s("CODICEFO"));
    k.codice(f.categoria, campo + s("CATMER"));
    k.codice(f.gruppo, campo + s("CODICEGRU"));
    k.codice(f.tipoArticolo, campo + s("TART"));
    k.codice(f.agente, campo + s("CODAGE"));
    k.codice(f.iva, campo + s("CODIVA"));
    k.codice(f.materia, campo + s("CODMAT"));
    k.codice(f.promozione, campo + s("PROMOZIONE"));
    k.codice(f.correlazione, campo + s("CODTIP"));
    c << k.testi();
    v << k.valori();
}

QString ordineArticolo(const QString& k, const QString& a) {
    if (k == QLatin1String("PR"))
        return s("%1.CODICEPRO, %1.DESCRIZ, %1.VOLUME").arg(a);
    if (k == QLatin1String("FO"))
        return s("%1.CODICEFO, %1.DESCRIZ, %1.VOLUME").arg(a);
    if (k == QLatin1String("CO") || k == QLatin1String("AU"))
        return s("%1.AUTORE, %1.DESCRIZ, %1.VOLUME, %1.CODICE").arg(a);
    if (k == QLatin1String("CC"))
        return s("%1.CODICECASA, %1.CODICE").arg(a);
    if (k == QLatin1String("CD"))
        return s("%1.CODICE").arg(a);
    if (k == QLatin1String("PA") || k == QLatin1String("PC"))
        return s("%1.CODICEPRO, %1.AUTORE, %1.DESCRIZ, %1.VOLUME, %1.CODICE").arg(a);
    if (k == QLatin1String("PF"))
        return s("%1.CODICEFO, %1.CODICEPRO, %1.DESCRIZ, %1.VOLUME, %1.CODICE").arg(a);
    if (k == QLatin1String("DM"))
        return {};
    return s("%1.DESCRIZ, %1.VOLUME").arg(a);
}

namespace {

// Whether the sort code adds the movement date after the article's order.
bool anchePerData(const QString& k) {
    static const char* const noti[] = {"PR", "FO", "", "DE", "CO", "AU", "CC", "CD", "PA", "PC", "PF", "DM"};
    for (const char* n : noti)
        if (k == QLatin1String(n))
            return false;
    return true;
}

} // namespace

bool soloPerRango(const QString& k) { return !ordineArticolo(k, s("a")).isEmpty() && !anchePerData(k); }

bool articoliFiltrati(const FiltriScheda& f) {
    QStringList c;
    QVariantList v;
    condizioniArticolo(f, s("vlm_art"), c, v);
    return !c.isEmpty();
}

namespace {
SelezioneSql selezione(const FiltriScheda& f, bool bolle, FonteArticoli articoli, const QString& altreColonne,
                       bool ordinate, const QString* proprie);
} // namespace

SelezioneSql queryScheda(const FiltriScheda& f, bool bolle, FonteArticoli articoli, const QString& altreColonne,
                         bool ordinate) {
    return selezione(f, bolle, articoli, altreColonne, ordinate, nullptr);
}

SelezioneSql selezioneRighe(const FiltriScheda& f, bool bolle, const QString& colonne) {
    return selezione(f, bolle, FonteArticoli::Chiamante, {}, false, &colonne);
}

namespace {

SelezioneSql selezione(const FiltriScheda& f, bool bolle, FonteArticoli articoli, const QString& altreColonne,
                       bool ordinate, const QString* proprie) {
    const bool conRango = articoli != FonteArticoli::Tabella;
    const bool aParte = articoli == FonteArticoli::Chiamante;
    // Nothing to order them by, but for one code: its rows go as written.
    ordinate = ordinate && (!aParte || !f.codice.isEmpty());
    const QString t = bolle ? s("vlm_01cb") : s("vlm_01c");
    const QString h = bolle ? s("vlm_01tb") : s("vlm_01t");
    const QString a = conRango ? s("rango") : s("vlm_art");
    QString tabella = bolle ? s("01CB") : s("01C");
    SelezioneSql q;
    QStringList c;
    auto aggiunge = [&](const QString& condizione, const QVariantList& v = {}) {
        c << condizione;
        q.valori << v;
    };
    // The valid movements, by the one rule of the stock cards (copies made by invoicing never
    // count, the rows they copied do).
    aggiunge(s("1 = 1") + posting::FILTROmovimaga(tabella, f.acquisizioni));
    QStringList ca;
    QVariantList va;
    condizioniArticolo(f, s("vlm_art"), ca, va);
    if (!conRango) {
        for (int i = 0; i < ca.size(); ++i)
            c << ca[i];
        q.valori << va;
    } else if (!ca.isEmpty() && !aParte) {
        // The articles' conditions chose the ranked articles: a row needs one of them.
        c << s("rango.k IS NOT NULL");
    }
    // The movements made in the chosen store.
    if (!f.deposito.isEmpty())
        aggiunge(t + s(".MAGA = ?"), {f.deposito});
    if (!f.fornitoreMovimenti.isEmpty())
        aggiunge(s("(%1.CLIFOR = ? AND %1.TCLIFOR = 'F')").arg(t), {f.fornitoreMovimenti});
    if (!f.clienteMovimenti.isEmpty())
        aggiunge(s("(%1.CLIFOR = ? AND %1.TCLIFOR = 'C')").arg(t), {f.clienteMovimenti});
    // Both days included, whether the date carries a time or not.
    if (f.dal.isValid() && f.al.isValid())
        aggiunge(s("%1.DATAOP >= ? AND %1.DATAOP < ?").arg(t), {f.dal, f.al.addDays(1)});
    if (!f.tipoMovimentazione.isEmpty())
        aggiunge(t + s(".TIPOMOV = ?"), {f.tipoMovimentazione});
    if (!f.variante.isEmpty())
        aggiunge(t + s(".NUMPER = ?"), {f.variante});
    if (f.tipoMovimento == QLatin1String("U"))
        aggiunge(t + s(".TESTUSATO = 'S'"));
    else if (!f.tipoMovimento.isEmpty())
        aggiunge(t + s(".TQUA = ?"), {f.tipoMovimento});
    if (!f.codice.isEmpty())
        aggiunge(t + s(".CODICE = ?"), {f.codice});

    const QString k = f.ordinamento;
    QStringList ordine;
    // One code is one article (codes compare as the archive compares them): its order ties all
    // its rows, and the code's index gives them in the order they were written.
    if (const QString art = ordineArticolo(k, s("vlm_art")); !art.isEmpty() && f.codice.isEmpty())
        ordine << (conRango ? s("rango.r") : art);
    if (k == QLatin1String("DM") || anchePerData(k))
        ordine << t + s(".DATAOP");
    // The rows keep the order they were written in where the chosen order ties.
    ordine << t + s(".rowid");

    const QString join = conRango ? s("temp.rango AS rango ON rango.k = lower(%1.CODICE)").arg(t)
                                  : s("vlm_art ON %1.CODICE = vlm_art.CODICE").arg(t);
    QString colonne = proprie ? *proprie : s(kColonne).arg(t, h, a);
    if (aParte && !proprie)
        for (const char* n : {"CODICECASA", "CODIVA", "CODICE", "TART", "GIACENZA", "PREZZOA"})
            colonne.replace(a + QLatin1Char('.') + QLatin1String(n), s("NULL"));
    q.sql = s("SELECT ") + colonne + (altreColonne.isEmpty() ? QString() : s(", ") + altreColonne) +
            (aParte ? s(" FROM %1 LEFT JOIN %2 ON (%1.OPERAZIONE = %2.OPERAZIONE) AND (%1.TIPO = %2.TIPO) WHERE (").arg(t, h)
                    : s(" FROM (%1 LEFT JOIN %3) LEFT JOIN %2 ON (%1.OPERAZIONE = %2.OPERAZIONE) AND (%1.TIPO = %2.TIPO) "
                        "WHERE (")
                          .arg(t, h, join)) +
            c.join(s(" AND ")) + s(")") + (ordinate ? s(" ORDER BY ") + ordine.join(s(", ")) : QString());
    return q;
}

} // namespace

void preparaRango(db::Database& db, const FiltriScheda& f) {
    QStringList c;
    QVariantList v;
    condizioniArticolo(f, s("vlm_art"), c, v);
    QString ordine = ordineArticolo(f.ordinamento, s("vlm_art"));
    ordine = (ordine.isEmpty() ? QString() : ordine + s(", ")) + s("vlm_art.CODICE");
    db.execute(s("DROP TABLE IF EXISTS temp.rango"));
    db.execute(s("CREATE TEMP TABLE rango (k TEXT PRIMARY KEY, r INTEGER, CODICE, CODICECASA, CODIVA, TART, GIACENZA, "
                 "PREZZOA) WITHOUT ROWID"));
    // The same code in other letter case is one article, as the archive compares codes.
    db.execute(s("INSERT OR IGNORE INTO temp.rango SELECT lower(vlm_art.CODICE), row_number() OVER (ORDER BY %1), "
                 "vlm_art.CODICE, vlm_art.CODICECASA, vlm_art.CODIVA, vlm_art.TART, vlm_art.GIACENZA, vlm_art.PREZZOA "
                 "FROM vlm_art%2")
                   .arg(ordine, c.isEmpty() ? QString() : s(" WHERE ") + c.join(s(" AND "))),
               v);
}

void togliRango(db::Database& db) { db.execute(s("DROP TABLE IF EXISTS temp.rango")); }

QString DESCRIVEmovimento(const DatiDescrizione& d) { return DESCRIVEmovimento(d, ctx().TIPOcodicestampa); }

QString DESCRIVEmovimento(const DatiDescrizione& d, const QString& tipoCodice) {
    const QString tipo = tipoCodice.toUpper();
    QString t;
    if (tipo == QLatin1String("A"))
        t = s("Cod.casa ") + d.codiceCasa;
    else if (tipo == QLatin1String("C"))
        t = s("Articolo ") + d.codice;
    if (!d.numper.trimmed().isEmpty())
        t += s(" Variante ") + d.numper;
    if (!d.fat.isEmpty()) {
        t += s("  Ft. ") + d.fat;
        if (!d.dataFat.isEmpty())
            t += s(" del ") + d.dataFat;
    } else if (!d.bolla.isEmpty()) {
        t += s("  Ddt ") + d.bolla;
        if (!d.dataBolla.isEmpty())
            t += s(" del ") + d.dataBolla;
    }
    if (d.clifor.toUpper() == QLatin1String("CL-GE")) {
        t += (d.nome.isEmpty() ? s(" Cliente generico") : d.nome).left(20);
    } else if (!d.nome.isEmpty()) {
        // `nome` holds the party's name found for its kind.
        const char* etichetta = d.tclifor == QLatin1String("C")   ? "  Cl: "
                                : d.tclifor == QLatin1String("F") ? "  Fo: "
                                                                  : "  Ins: ";
        t += s(etichetta) + d.nome;
    }
    return t.trimmed();
}

const std::vector<ColonnaElenco>& colonneScheda() {
    static const std::vector<ColonnaElenco> tabella{
        // The print's code column shows the article's own code, kept in cell 7.
        {{s("Codice"), 1500}, {s("Codice"), 100, 100, 7}},
        {{s("Descrizione"), 3500}, {s("Descrizione"), 1750, 1750, 0, Adatta::Taglia, 26}},
        {{s("Data"), 1100}, {s("Data"), 5050, 5050, 1, Adatta::DataBreve}},
        // The operation's number whole (seven digits in the rows' type): the kind's caption,
        // which is cut, begins after it.
        {{s("Ope."), 700}, {s("Ope."), 6100, 6100, 2}},
        {{s("Tipo"), 1500}, {s("Tipo"), 7100, 7100, 3, Adatta::Taglia, 11}},
        // A total's amount stands in this column: it is printed whole.
        {{s("Cl-Fo-Ins"), 900}, {s("Cl-Fo-Ins"), 8000, 8000, 4, Adatta::Taglia, 7, true}},
        {{s("Q.tà"), 930, true}, {s("Q.tà"), 9500, 8600, 5, Adatta::Destra, 10}},
        {{s("Prezzo"), 1020, true}, {s("Prezzo"), 10700, 9750, 6, Adatta::Destra, 12}},
        {{QString(), 0, true}, {}, false},
        {{QString(), 0}, {}, false},
    };
    return tabella;
}

namespace {

// A column's texts, kept for the whole run: a row points at the previous row's text where the
// bytes are the same (a card's rows repeat their article, kinds, party and days), so a text is
// made once and a row holds no copy of its own.
class Ripetuto {
public:
    explicit Ripetuto(std::deque<QString>& testi) : testi_(testi) {}
    const QString& testo(const articles::Passo& p, int colonna) {
        const QByteArrayView b = p.grezzo(colonna);
        if (!ultimo_ || size_t(b.size()) != byte_.size() ||
            (!byte_.empty() && std::memcmp(b.data(), byte_.data(), byte_.size()) != 0)) {
            byte_.assign(b.data(), size_t(b.size())); // in the room the last text left
            ultimo_ = &testi_.emplace_back(QString::fromUtf8(b));
            maiuscolo_ = nullptr;
        }
        return *ultimo_;
    }
    // The last text read, in capitals (made once per text, kept as long as the others).
    const QString& maiuscolo() {
        if (!maiuscolo_)
            maiuscolo_ = &testi_.emplace_back(ultimo_->toUpper());
        return *maiuscolo_;
    }

private:
    std::deque<QString>& testi_;
    std::string byte_;
    const QString* ultimo_ = nullptr;
    const QString* maiuscolo_ = nullptr;
};

// The texts only a line's description shows (its invoice and delivery note numbers, other on
// nearly every row): kept as their bytes, one after the other, and written when the description
// is; a row that repeats the row before's bytes points at them.
class Byte {
public:
    struct Posto {
        quint32 inizio = 0, lunghezza = 0;
    };
    explicit Byte(std::string& testi) : testi_(testi) {}
    Posto posto(QByteArrayView b) {
        const std::string_view ultimo(testi_.data() + ultimo_.inizio, ultimo_.lunghezza);
        if (!letto_ || ultimo != std::string_view(b.data(), size_t(b.size()))) {
            ultimo_ = {quint32(testi_.size()), quint32(b.size())};
            testi_.append(b.data(), size_t(b.size()));
            letto_ = true;
        }
        return ultimo_;
    }

private:
    std::string& testi_;
    Posto ultimo_;
    bool letto_ = false;
};

template <class T>
using Blocchi = util::Blocchi<T, 256>;

// The card's lines as read: a movement's values, its texts written when the list asks for its
// line; the totals by movement type as written.
class RigheScheda : public RigheDifferite {
public:
    // The texts point into `testi`, which lives as long as the lines.
    struct Movimento {
        const QString *codice, *codiceRiga, *casa, *descriz, *dataop, *tqua, *tipo, *clifor, *tclifor, *numper;
        Byte::Posto fat; // in `byte`, as the bolla
        const QString* dataFat;
        Byte::Posto bolla;
        const QString *dataBolla, *nome, *prezzo;
        // The operation's number as stored: a whole number is written only when shown.
        qint64 numero;
        QString operazione; // a number stored otherwise, as text
        bool intera, dataopNulla, dataFatNulla, dataBollaNulla;
        Currency qua;
    };
    QString fq, tipoCodice;
    std::deque<QString> testi;
    std::string byte;
    Blocchi<Movimento> movimenti;
    std::vector<LineaLista> totali;

    size_t conta() const override { return movimenti.size() + totali.size(); }
    LineaLista riga(size_t i) const override {
        LineaLista r = vista(i);
        if (i >= movimenti.size())
            return r;
        const Movimento& m = movimenti[i];
        const auto testo = [this](Byte::Posto b) { return QString::fromUtf8(byte.data() + b.inizio, qsizetype(b.lunghezza)); };
        const DatiDescrizione d{*m.codiceRiga, *m.casa, *m.numper, testo(m.fat), m.dataFatNulla ? QString() : data(*m.dataFat),
                                testo(m.bolla), m.dataBollaNulla ? QString() : data(*m.dataBolla), *m.nome, *m.clifor,
                                *m.tclifor};
        r.tag = DESCRIVEmovimento(d, tipoCodice);
        return r;
    }
    // The description of the movement, its tag, is what the list shows only on a click.
    LineaLista vista(size_t i) const override {
        if (i >= movimenti.size())
            return totali[i - movimenti.size()];
        const Movimento& m = movimenti[i];
        // Lines one after the other repeat their day, kind and quantity: each written once for
        // as long as it repeats (the texts are kept once, so the same text is the same place).
        if (m.dataop != scritte_.dataop || m.dataopNulla != scritte_.dataopNulla) {
            scritte_.dataop = m.dataop;
            scritte_.dataopNulla = m.dataopNulla;
            scritte_.data = m.dataopNulla ? QString() : data(*m.dataop);
        }
        if (m.tqua != scritte_.tqua || m.tipo != scritte_.tipo) {
            scritte_.tqua = m.tqua;
            scritte_.tipo = m.tipo;
            scritte_.tipoOperazione = posting::VEDETIPOoperazione(*m.tqua, m.tipo->isEmpty() ? *m.tqua : *m.tipo);
        }
        if (!scritte_.quaScritta || m.qua != scritte_.qua) {
            scritte_.quaScritta = true;
            scritte_.qua = m.qua;
            scritte_.quantita = vb::Format(m.qua, fq);
        }
        return {*m.codice,
                QString(),
                {*m.descriz, scritte_.data, m.intera ? QString::number(m.numero) : m.operazione,
                 scritte_.tipoOperazione, *m.clifor, scritte_.quantita, *m.prezzo, *m.codice, *m.tclifor}};
    }

private:
    struct Scritte {
        const QString *dataop = nullptr, *tqua = nullptr, *tipo = nullptr;
        bool dataopNulla = false, quaScritta = false;
        Currency qua;
        QString data, tipoOperazione, quantita;
    };
    mutable Scritte scritte_;
};

} // namespace

std::vector<LineaLista> schedaArticoli(db::Database& db, const FiltriScheda& f, int* letti,
                                       const Avanzamento& avanzamento, bool* interrotto) {
    const std::shared_ptr<const RigheDifferite> r = schedaArticoliDifferita(db, f, letti, avanzamento, interrotto);
    return r ? r->tutte() : std::vector<LineaLista>{};
}

std::shared_ptr<const RigheDifferite> schedaArticoliDifferita(db::Database& db, const FiltriScheda& f, int* letti,
                                                              const Avanzamento& avanzamento, bool* interrotto) {
    if (interrotto)
        *interrotto = false;
    Context& x = ctx();
    posting::TotaliMovimenti& totali = x.TOTALImovimenti;
    posting::azzeraTotaliMovimenti(totali);
    const bool codiceCasa = x.TIPOcodicestampa.toUpper() == QLatin1String("C");
    const QString iva = x.IVAstandard;
    auto out = std::make_shared<RigheScheda>();
    out->fq = x.FORMATOquantita;
    out->tipoCodice = x.TIPOcodicestampa;
    Blocchi<RigheScheda::Movimento>& righe = out->movimenti;
    std::deque<QString>& testi = out->testi;
    int n = 0;
    DescrittoreMovimenti descrittore(db);
    // The net price of a price, discounts, VAT code and kind, its text and the unit price the
    // totals take from that text.
    struct Netto {
        const QString* testo; // kept with the lines
        Currency unitario;
    };
    struct Chiave {
        std::array<qint64, 6> importi;
        bool scode, ivato;
        QString codiva, tipo;
        bool operator==(const Chiave& o) const {
            return importi == o.importi && scode == o.scode && ivato == o.ivato && codiva == o.codiva && tipo == o.tipo;
        }
    };
    struct HashChiave {
        size_t operator()(const Chiave& c) const {
            size_t h = qHash(c.codiva) ^ (qHash(c.tipo) << 1) ^ (size_t(c.scode) << 2) ^ (size_t(c.ivato) << 3);
            for (qint64 v : c.importi)
                h = h * 1000003u ^ size_t(v);
            return h;
        }
    };
    std::unordered_map<Chiave, Netto, HashChiave> netti;
    const QString finestra = QString::fromLatin1(posting::kSchedaArticolo);
    // Where the totals take the rows of the kinds read last (texts kept with the lines).
    posting::VoceTotali voce;
    const QString *voceTqua = nullptr, *voceTipo = nullptr;
    // A year's rows repeat few prices, discounts and quantities: each stored number converted once.
    auto visti = std::make_unique<articles::ImportiVisti>();
    Ripetuto rCodice(testi), rDescriz(testi), rDataop(testi), rTqua(testi), rTipo(testi), rClifor(testi),
        rTclifor(testi), rNumper(testi), rCasa(testi), rCodiva(testi), rDataFat(testi), rDataBolla(testi), rNome(testi),
        rScode(testi), rOpeAcqu(testi);
    Byte rFat(out->byte), rBolla(out->byte);
    // The party's name of the row before, where the next row names the same.
    const QString* ultimoNome = nullptr;
    // The card's rows without the searches of acquisitions the archive holds none of.
    FiltriScheda g = f;
    g.acquisizioni = posting::acquisizioniDdt(db);
    // One code without article filters is one article (codes compare as the archive compares
    // them): read once, not joined again to every row.
    const bool unArticolo = !f.codice.isEmpty() && !articoliFiltrati(f);
    QString& casaArticolo = testi.emplace_back();
    QString codivaArticolo;
    if (unArticolo) {
        articles::Passo a(db, s("SELECT CODICECASA, CODIVA FROM vlm_art WHERE CODICE = ?"), {f.codice});
        if (a.riga()) {
            casaArticolo = a.testo(0);
            codivaArticolo = a.testo(1);
        }
    }
    for (bool bolle : {false, true}) {
        const SelezioneSql q =
            queryScheda(g, bolle, unArticolo ? FonteArticoli::Chiamante : FonteArticoli::Tabella);
        articles::Passo p(db, q.sql, q.valori);
        while (p.riga()) {
            ++n;
            if (avanzamento && n % 1000 == 0 && !avanzamento(n)) {
                if (interrotto)
                    *interrotto = true;
                if (letti)
                    *letti = n;
                return {};
            }
            const QString& tqua = rTqua.testo(p, mTqua);
            // Mostly a stored whole number, 0: its digits are "0" for no operation alone.
            const bool acquisito = p.interoMemorizzato(mOpeAcqu) ? p.intero(mOpeAcqu) != 0 : [&] {
                const QString& opeAcqu = rOpeAcqu.testo(p, mOpeAcqu);
                return !p.nullo(mOpeAcqu) && !opeAcqu.isEmpty() && opeAcqu != QLatin1String("0");
            }();
            // A consignment row acquired into another operation is there already.
            if (tqua == QLatin1String("DC") && acquisito)
                continue;
            const QString& codiceRiga = rCodice.testo(p, mCodice);
            const QString& casa = unArticolo ? casaArticolo : rCasa.testo(p, mCodiceCasa);
            const QString& codice = codiceCasa && !casa.isEmpty() ? casa : codiceRiga;
            const QString& tipo = rTipo.testo(p, mTipo);
            const QString& cliforRiga = rClifor.testo(p, mClifor);
            const QString& clifor = rClifor.maiuscolo();
            const QString& tclifor = rTclifor.testo(p, mTclifor);
            // The net unit price; a purchase price is not taken off VAT (the row's kind says so).
            // A sale or a customer's return is counted as the customer paid it ("Venduto
            // cli.(ivato)"): with VAT when the prices include it.
            Currency s1 = p.importo(mSco1, *visti), s2 = p.importo(mSco2, *visti), s3 = p.importo(mSco3, *visti),
                     s4 = p.importo(mSco4, *visti);
            const QString& codivaRiga = unArticolo ? codivaArticolo : rCodiva.testo(p, mCodiva);
            const QString& codiva = codivaRiga.isEmpty() ? iva : codivaRiga;
            rScode.testo(p, mScode);
            const bool scode = rScode.maiuscolo() == QLatin1String("S");
            const QString &tquaU = rTqua.maiuscolo(), &tipoU = rTipo.maiuscolo();
            const bool ivato = (tquaU == QLatin1String("VE") || tquaU == QLatin1String("NC")) &&
                               (tipoU == QLatin1String("VF") || tipoU == QLatin1String("NC"));
            // The opening stock's rows hold the cost price carried over, without VAT whatever
            // the company's sale prices hold: nothing to take off.
            const bool costo = tipoU == QLatin1String("GI");
            const Currency prezzoRiga = p.importo(mPrezzo, *visti), variaz = p.importo(mVariaz, *visti);
            // The same price, discounts, VAT code and kind give the same net price: worked out once.
            const Chiave chiave{{prezzoRiga.raw(), s1.raw(), s2.raw(), s3.raw(), s4.raw(), variaz.raw()},
                                scode,
                                ivato,
                                codiva,
                                tipo};
            auto np = netti.find(chiave);
            if (np == netti.end()) {
                const Currency netto = posting::SCORPORAprezzo(prezzoRiga, s1, s2, s3, s4, variaz, scode, codiva, {},
                                                               tipo, false, !ivato && !costo);
                const QString testo = vb::Format(netto, x.FORMATOprezzo);
                np = netti.emplace(chiave, Netto{&testi.emplace_back(testo), Currency::parse(testo)}).first;
            }
            const Currency qua = p.importo(mQua, *visti);
            const QString nome = descrittore.nome(clifor, cliforRiga, tclifor, rNome.testo(p, mNome));
            const bool intera = p.interoMemorizzato(mOperazione);
            if (!ultimoNome || *ultimoNome != nome)
                ultimoNome = &testi.emplace_back(nome);
            righe.push_back({&codice,
                             &codiceRiga,
                             &casa,
                             &rDescriz.testo(p, mDescriz),
                             &rDataop.testo(p, mDataop),
                             &tqua,
                             &tipo,
                             &clifor,
                             &tclifor,
                             &rNumper.testo(p, mNumper),
                             rFat.posto(p.grezzo(mFat)),
                             &rDataFat.testo(p, mDataFat),
                             rBolla.posto(p.grezzo(mBolla)),
                             &rDataBolla.testo(p, mDataBolla),
                             ultimoNome,
                             np->second.testo,
                             intera ? p.intero(mOperazione) : 0,
                             intera ? QString() : p.testo(mOperazione),
                             intera,
                             p.nullo(mDataop),
                             p.nullo(mDataFat),
                             p.nullo(mDataBolla),
                             qua});
            // A consignment load acquired into another operation is listed but counted there.
            if (tqua == QLatin1String("DA") && acquisito)
                continue;
            // The kind's slot chosen again only where the row's kinds are other texts than the row before's.
            if (&tqua != voceTqua || &tipo != voceTipo) {
                voce = posting::voceTotali(tqua, tipo, finestra);
                voceTqua = &tqua;
                voceTipo = &tipo;
            }
            posting::aggiungeTotali(totali, voce, qua, np->second.unitario, {}, {});
        }
    }
    if (letti)
        *letti = n;
    if (n == 0)
        return out;
    posting::RigheTotaliMovimenti t;
    Currency zero;
    posting::TOTALIZZAtipooperazione(totali, {}, {}, {}, zero, false, true, QString::fromLatin1(posting::kSchedaArticolo),
                                     {}, {}, &t);
    for (const auto& r : t.righe)
        out->totali.push_back({r.testo, QString(), r.sottovoci});
    return out;
}

} // namespace velmo::reports
