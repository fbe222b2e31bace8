#include "posting/verifica_incassi.h"

#include "platform/context.h"
#include "posting/scheda_differenza.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "platform/db_cursor.h"

#include <sqlite3.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString nomeOp(qint64 op, const QString& tipo) { return S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo; }
QString chiave(qint64 op, const QString& tipo) { return QString::number(op) + QLatin1Char('|') + tipo; }
bool inCentesimi(Currency c) { return c.raw() % 100 == 0; }

// One line of an entry, as the cards and the open items read it.
// A journal line: what the card reads of it, and more.
struct Linea : scheda::Riga {
    qint64 rowid = 0;
    QString tiporiga;
    bool movfat = false;
    Currency totpartita;
};

struct Testata {
    QString tabella, tipo, menu, clifor, fat, usato;
    qint64 operazione = 0;
    Currency totalel, storno, pagato, differenza, buono, totaleau, cedole, sconto;
};

class Incassi {
public:
    Incassi(db::Database& db, const Portata* portata) : db_(db), c_(ctx()), portata_(portata) {}

    std::vector<Violazione> esegui() {
        if (portata_) {
            leggiLinee();
            for (const char* t : {"vlm_01t", "vlm_01tb"})
                leggiTestate(t);
            centesimiLinee(linee_);
        } else {
            // The headers some rule may find wanting, and the lines their rules read: their own,
            // those linked to them, those naming their numbers; every line's cents apart.
            for (const char* t : {"vlm_01t", "vlm_01tb"})
                leggiTestate(t);
            leggiLineeDelleTestate();
            centesimiDelleLinee();
        }
        for (const Testata& t : testate_) {
            centesimiTestata(t);
            if (t.tipo == QLatin1String("VF") && t.menu == QLatin1String("VB") && t.tabella == QLatin1String("vlm_01t"))
                banco(t);
            differenza(t);
        }
        partite();
        return std::move(out_);
    }

private:
    db::Database& db_;
    const Context& c_;
    const Portata* portata_;
    std::vector<Violazione> out_;
    std::vector<Linea> linee_;
    std::vector<Testata> testate_;
    QHash<QString, std::vector<size_t>> proprie_;    // "opermoma|TIPO" -> lines, in (OPERAZIONE, NUMRIGA) order
    QHash<qint64, std::vector<size_t>> collegate_;   // OPEMAGACOLLE -> lines
    QHash<QString, std::vector<size_t>> nominate_;   // "DOCUMENTO|TCLIFOR|CONTO" (upper) -> lines with a number
    QSet<QString> voci_;                             // "DOCUMENTO|TCLIFOR|CONTO|OPERMOMA" of the documents' own rows

    void aggiungi(const QString& tabella, const QString& chiave, const QString& voce, Currency atteso, Currency trovato) {
        if (atteso != trovato)
            out_.push_back({tabella, chiave, voce, atteso, trovato});
    }

    void leggiLinee() {
        if (!portata_) {
            leggiLinee(S("ORDER BY OPERAZIONE, NUMRIGA"), {});
            indicizza();
            return;
        }
        // Scoped: the lines of the scope's documents and those linked to them, then every line
        // naming the number of one of them on its account (the open item's movements).
        const QVariant operazioni = valoriJson(portata_->operazioni);
        leggiLinee(S("WHERE ") + inElenchi(S("rowid"), S("vlm_01m"), {"OPERMOMA", "OPEMAGACOLLE"}), {operazioni, operazioni});
        std::set<std::tuple<QString, QString, QString>> numeri;
        for (const Linea& l : linee_)
            if (!l.documento.isEmpty() && portata_->operazioni.count(l.opermoma))
                numeri.insert({l.documento, l.tclifor, l.conto});
        for (const auto& [documento, tclifor, conto] : numeri)
            leggiLinee(S("WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ?"), {documento, tclifor, conto});
        // In the order a whole reading gives them.
        std::sort(linee_.begin(), linee_.end(),
                  [](const Linea& a, const Linea& b) { return std::tie(a.operazione, a.numriga) < std::tie(b.operazione, b.numriga); });
        indicizza();
    }

    // The lines the rules of the headers read: their own and those linked to them, then those naming
    // each one's number on its party's account (its collections) and those naming the number of a
    // line of its own (its open item's movements). The lines whose number, kind or account stand
    // with blanks around them are read once and keyed here.
    void leggiLineeDelleTestate() {
        // A journal small beside the headers to judge is read whole, as the lines the rules read
        // would be most of it.
        const qint64 linee = db_.scalar(S("SELECT MAX(rowid) FROM vlm_01m")).toLongLong();
        if (linee < 4096 || qint64(testate_.size()) * 16 > linee) {
            leggiLinee(S("ORDER BY OPERAZIONE, NUMRIGA"), {});
            indicizza();
            return;
        }
        dedup_ = true;
        std::set<qint64> operazioni;
        for (const Testata& t : testate_)
            operazioni.insert(t.operazione);
        const QVariant v = valoriJson(operazioni);
        leggiLinee(S("WHERE ") + inElenchi(S("rowid"), S("vlm_01m"), {"OPERMOMA", "OPEMAGACOLLE"}), {v, v});
        std::set<std::tuple<QString, QString, QString>> numeri;
        for (const Testata& t : testate_)
            if (!t.fat.isEmpty())
                for (const char* parte : {"C", "F"})
                    numeri.insert({t.fat, S(parte), t.clifor.toUpper()});
        for (const Linea& l : linee_)
            if (!l.documento.isEmpty() && operazioni.count(l.opermoma))
                numeri.insert({l.documento, l.tclifor, l.conto.toUpper()});
        for (const auto& [documento, tclifor, conto] : numeri)
            leggiLinee(S("WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ?"), {documento, tclifor, conto});
        const size_t prima = linee_.size();
        leggiLinee(S("WHERE verifica_bordi(DOCUMENTO, 1) OR verifica_bordi(TCLIFOR, 1) OR verifica_bordi(CONTO, 1)"), {});
        // Of those, the ones naming one of the numbers.
        linee_.erase(std::remove_if(linee_.begin() + qsizetype(prima), linee_.end(),
                                    [&](const Linea& l) {
                                        return !operazioni.count(l.opermoma) && !operazioni.count(l.opemagacolle) &&
                                               !numeri.count({l.documento, l.tclifor, l.conto.toUpper()});
                                    }),
                     linee_.end());
        // In the order a whole reading gives them.
        std::sort(linee_.begin(), linee_.end(), [](const Linea& a, const Linea& b) {
            return std::tie(a.operazione, a.numriga, a.rowid) < std::tie(b.operazione, b.numriga, b.rowid);
        });
        indicizza();
    }

    // Every line of the journal held to cents: the engine finds those holding more.
    void centesimiDelleLinee() {
        std::vector<Linea> lette;
        std::swap(lette, linee_);
        const bool dedup = dedup_;
        dedup_ = false;
        leggiLinee(S("WHERE verifica_centesimi(IMPORTODOC) OR verifica_centesimi(TOTPARTITA) ORDER BY OPERAZIONE, NUMRIGA"), {});
        std::swap(lette, linee_);
        dedup_ = dedup;
        // A supplier's invoice with a discount on its foot posts its entry to the ten-thousandth.
        QSet<QString> scontati;
        for (const char* tabella : {"vlm_01t", "vlm_01tb"})
            for (db::Recordset h = db_.openRecordset(S("SELECT OPERAZIONE, TIPO, SCONTO FROM %1 WHERE IFNULL(SCONTO, 0) <> 0")
                                                         .arg(QLatin1String(tabella)));
                 !h.EOF_(); h.MoveNext()) {
                const QString tipo = h[S("TIPO")].str().trimmed().toUpper();
                if (in(tipo, {"AM", "BF"}) && !h[S("SCONTO")].cur().isZero())
                    scontati.insert(chiave(h[S("OPERAZIONE")].toLong(), tipo));
            }
        centesimiLinee(lette, &scontati);
    }

    void indicizza() {
        for (size_t i = 0; i < linee_.size(); ++i) {
            const Linea& l = linee_[i];
            proprie_[chiave(l.opermoma, l.tipomoma)].push_back(i);
            if (l.opemagacolle != 0)
                collegate_[l.opemagacolle].push_back(i);
            if (!l.documento.isEmpty())
                nominate_[l.documento + QLatin1Char('|') + l.tclifor + QLatin1Char('|') + l.conto.toUpper()].push_back(i);
            if (!l.documento.isEmpty() && (l.damagazz || l.movfat) && l.opemagacolle == 0 && !l.importo.isZero())
                voci_.insert(l.documento + QLatin1Char('|') + l.tclifor + QLatin1Char('|') + l.conto.toUpper() +
                             QLatin1Char('|') + QString::number(l.opermoma));
        }
    }

    // A line naming a number that another operation posted (not a document under that number)
    // is that operation's: no open item of the number counts it.
    bool diAltri(const Linea& l) const {
        return l.opermoma != 0 && l.opemagacolle == 0 &&
               !voci_.contains(l.documento + QLatin1Char('|') + l.tclifor + QLatin1Char('|') + l.conto.toUpper() +
                               QLatin1Char('|') + QString::number(l.opermoma));
    }

    std::set<std::pair<qint64, qint64>> lette_; // (OPERAZIONE, NUMRIGA) of the lines read, scoped
    bool dedup_ = false; // each line read once, from the several readings of the whole check
    std::set<qint64> righeLette_; // their rowids

    void leggiLinee(const QString& resto, const QVariantList& valori) {
        static const std::initializer_list<const char*> campi = {
            "OPERAZIONE", "NUMRIGA", "OPERMOMA", "OPEMAGACOLLE", "EXOPERMOMA", "TIPOMOMA", "TCLIFOR", "CONTO", "SEZIONE",
            "DOCUMENTO", "TIPOAUTOMATISMO", "TIPORIGA", "DAVISUALIZZARE", "DAMAGAZZ", "MOVFAT", "IMPORTODOC", "TOTPARTITA"};
        // Every line of the journal is read in the whole check: each read as it stands, its few
        // texts made as the card reads them.
        const QStringList presenti = colonne(db_, S("vlm_01m"), campi).split(S(", "));
        std::vector<int> pos;
        for (const char* c : campi)
            pos.push_back(int(presenti.indexOf(S(c))));
        db::Cursor c(db_.shared_from_this(), S("SELECT %1, rowid FROM vlm_01m %2").arg(presenti.join(S(", ")), resto), valori);
        const int posRowid = int(presenti.size());
        struct Campo {
            const db::Cursor& c;
            int p;
            bool isNull() const { return p < 0 || c.isNull(p); }
            qint64 toLong() const { return p < 0 ? 0 : c.storedType(p) == SQLITE_INTEGER ? c.integer(p) : c.field(p).toLong(); }
            QString str() const { return p < 0 ? QString() : c.text(p); }
            bool toBool() const { return p >= 0 && c.field(p).toBool(); }
            Currency cur() const { return p < 0 ? Currency() : c.currency(p); }
        };
        auto m = [&](int k) { return Campo{c, pos[size_t(k)]}; };
        while (c.next()) {
            if (portata_ && !lette_.insert({m(0).toLong(), m(1).toLong()}).second)
                continue;
            if (dedup_ && !righeLette_.insert(c.integer(posRowid)).second)
                continue;
            Linea l;
            l.operazione = m(0).toLong();
            l.numriga = m(1).toLong();
            l.opermoma = m(2).toLong();
            l.opemagacolle = m(3).toLong();
            l.exopermoma = m(4).toLong();
            l.tipomoma = m(5).str().trimmed().toUpper();
            l.tclifor = m(6).str().trimmed().toUpper();
            l.conto = m(7).str().trimmed();
            l.sezione = m(8).str();
            l.documento = m(9).str().trimmed();
            l.automatismo = m(10).str().trimmed().toUpper();
            l.tiporiga = m(11).str().trimmed().toUpper();
            l.visibile = m(12).isNull() || m(12).str().toUpper() == QLatin1String("S");
            l.visibileS = m(12).str().toUpper() == QLatin1String("S");
            l.damagazz = m(13).toBool();
            l.movfat = m(14).toBool();
            l.importoNullo = m(15).isNull();
            l.importo = m(15).cur();
            l.totpartita = m(16).cur();
            l.rowid = c.integer(posRowid);
            linee_.push_back(l);
        }
    }

    static QString nomeLinea(const Linea& l) {
        return S("registrazione ") + QString::number(l.operazione) + S(" riga ") + QString::number(l.numriga) + S(" (") +
               nomeOp(l.opermoma, l.tipomoma) + QLatin1Char(')');
    }

    // A supplier's invoice with a discount on its foot posts its entry to the ten-thousandth (the
    // headers read, or those `scontati` names).
    void centesimiLinee(const std::vector<Linea>& linee, const QSet<QString>* tutti = nullptr) {
        QSet<QString> scontati;
        if (tutti)
            scontati = *tutti;
        else
            for (const Testata& t : testate_)
                if (in(t.tipo, {"AM", "BF"}) && !t.sconto.isZero())
                    scontati.insert(chiave(t.operazione, t.tipo));
        for (const Linea& l : linee) {
            if (scontati.contains(chiave(l.opermoma, l.tipomoma)))
                continue;
            if (!inCentesimi(l.importo))
                aggiungi(S("vlm_01m"), nomeLinea(l), S("IMPORTODOC in centesimi"), l.importo.round(2), l.importo);
            if (!inCentesimi(l.totpartita))
                aggiungi(S("vlm_01m"), nomeLinea(l), S("TOTPARTITA in centesimi"), l.totpartita.round(2), l.totpartita);
        }
    }

    // The headers any rule here may find wanting, in the whole check: those the journal's lines
    // name as their own or link to, a figure held to more than cents, and a counter sale that says
    // it was paid.
    QString daGiudicare(const char* tabella) const {
        QString c = S("(OPERAZIONE IN (SELECT IFNULL(OPERMOMA, 0) FROM vlm_01m) OR OPERAZIONE IN (SELECT OPEMAGACOLLE FROM "
                      "vlm_01m WHERE IFNULL(OPEMAGACOLLE, 0) <> 0) OR verifica_centesimi(PAGATO) OR "
                      "verifica_centesimi(DIFFERENZA)");
        if (QLatin1String(tabella) == QLatin1String("vlm_01t"))
            c += S(" OR (IFNULL(PAGATO, 0) <> 0 AND UPPER(%1) = 'VF' AND UPPER(%2) = 'VB')")
                     .arg(trimmed(S("TIPO")), trimmed(S("MENUPROV")));
        return c + QLatin1Char(')');
    }

    void leggiTestate(const char* tabella) {
        Righe h(db_, tabella,
                {"OPERAZIONE", "TIPO", "MENUPROV", "CLIFOR", "FAT", "TOTALEL", "STORNO_AV", "PAGATO", "DIFFERENZA", "TOTALEB",
                 "USATOCONTABILIZZATO", "TOTALEAU", "VALCEDVERSATI", "SCONTO"},
                portata_ ? S("WHERE ") + inElenco(S("OPERAZIONE")) : S("WHERE ") + daGiudicare(tabella) + S(" ORDER BY rowid"),
                portata_ ? QVariantList{valoriJson(portata_->operazioni)} : QVariantList{});
        for (; !h.fine(); h.avanti()) {
            Testata t;
            t.tabella = S(tabella);
            t.operazione = h[0].toLong();
            t.tipo = h[1].str().trimmed().toUpper();
            t.menu = h[2].str().trimmed().toUpper();
            t.clifor = h[3].str().trimmed();
            t.fat = h[4].str().trimmed();
            t.totalel = h[5].cur();
            t.storno = h[6].cur();
            t.pagato = h[7].cur();
            t.differenza = h[8].cur();
            t.buono = h[9].cur();
            t.usato = h[10].str().trimmed().toUpper();
            t.totaleau = h[11].cur();
            t.cedole = h[12].cur();
            t.sconto = h[13].cur();
            testate_.push_back(t);
        }
    }

    void centesimiTestata(const Testata& t) {
        // What a supplier's invoice with a discount on its foot still owes follows its entry.
        if (in(t.tipo, {"AM", "BF"}) && !t.sconto.isZero())
            return;
        if (!inCentesimi(t.pagato))
            aggiungi(t.tabella, nomeOp(t.operazione, t.tipo), S("PAGATO in centesimi"), t.pagato.round(2), t.pagato);
        if (!inCentesimi(t.differenza))
            aggiungi(t.tabella, nomeOp(t.operazione, t.tipo), S("DIFFERENZA in centesimi"), t.differenza.round(2),
                     t.differenza);
    }

    const std::vector<size_t>& proprie(const Testata& t) const {
        static const std::vector<size_t> nessuna;
        const auto it = proprie_.constFind(chiave(t.operazione, t.tipo));
        return it == proprie_.constEnd() ? nessuna : it.value();
    }

    // --- the counter ------------------------------------------------------------------------

    // What a counter sale collected is what its collections put on the cash and the POS account
    // (the registrations of its own that settle the customer: a used copy bought back pays cash
    // out without one); the header's paid amount says the same. It may be more than the sale now
    // charges: a sale lowered after it was collected (copies handed back from an earlier sale) is
    // the customer's credit, which the recalculation offers back.
    void banco(const Testata& t) {
        std::vector<qint64> incassi;
        for (size_t i : proprie(t))
            if (linee_[i].tclifor == QLatin1String("C"))
                incassi.push_back(linee_[i].operazione);
        Currency incassato;
        for (size_t i : proprie(t)) {
            const Linea& l = linee_[i];
            if (l.tclifor != QLatin1String("O") ||
                !(stessoConto(l.conto, c_.CONTOcassa) || stessoConto(l.conto, c_.CONTOpos)) ||
                std::find(incassi.begin(), incassi.end(), l.operazione) == incassi.end())
                continue;
            if (l.sezione.trimmed().toUpper() == QLatin1String("D"))
                incassato += l.importo;
            else if (l.sezione.trimmed().toUpper() == QLatin1String("A"))
                incassato -= l.importo;
        }
        const QString nome = nomeOp(t.operazione, t.tipo);
        aggiungi(t.tabella, nome, S("PAGATO (incassato sulla cassa e sul pos)"), incassato, t.pagato);
    }

    // --- the amount to collect ----------------------------------------------------------------

    // What the header's card gives (posting/scheda_differenza.h), from the lines as read here.
    void differenza(const Testata& t) {
        scheda::Righe proprie;
        for (size_t i : this->proprie(t))
            proprie.push_back(&linee_[i]);
        const auto collegate = collegate_.constFind(t.operazione);
        Currency dato = t.buono + t.cedole;
        if (t.usato == QLatin1String("S"))
            dato += t.totaleau;
        const scheda::Documento d{t.tabella, t.tipo, t.menu, t.clifor, t.fat, t.operazione, dato,
                                  collegate != collegate_.constEnd()};
        const std::optional<Currency> attesa = scheda::figura(d, proprie, [&](const QString& parte) {
            scheda::Righe linkate, nominate;
            if (collegate != collegate_.constEnd())
                for (size_t i : collegate.value())
                    linkate.push_back(&linee_[i]);
            if (const auto it = nominate_.constFind(t.fat + QLatin1Char('|') + parte + QLatin1Char('|') + t.clifor.toUpper());
                !t.fat.isEmpty() && it != nominate_.constEnd())
                for (size_t i : it.value())
                    nominate.push_back(&linee_[i]);
            return scheda::collezioni(d, linkate, nominate);
        });
        if (attesa)
            aggiungi(t.tabella, nomeOp(t.operazione, t.tipo), S("DIFFERENZA (da incassare secondo i movimenti)"), *attesa,
                     t.differenza);
    }

    // --- open items ---------------------------------------------------------------------------

    // A document's open item: its residual, as the open-items card and the item's state read it
    // from the movements naming its number on the party's account, is what the document charges
    // (the lines of its own entry on its own side) less what settled it (its payment page's
    // collections, the journal lines linked to it, the lines naming it; a refund, on the
    // document's own side, taking back). Below nothing it is the party's credit: a document lowered
    // after it was collected.
    void partite() {
        for (const Testata& t : testate_) {
            if (t.tabella != QLatin1String("vlm_01t") || !in(t.tipo, {"VF", "NC", "AM", "BF"}))
                continue;
            const QString parte = in(t.tipo, {"VF", "NC"}) ? S("C") : S("F");
            const Linea* propria = nullptr;
            Currency dovuto;
            std::vector<size_t> carico;
            for (size_t i : proprie(t)) {
                const Linea& l = linee_[i];
                if (l.tclifor != parte || l.opemagacolle != 0 || l.importo.isZero() || !(l.damagazz || l.movfat))
                    continue;
                if (!propria)
                    propria = &l;
                // Its charge: the lines on its own side (a payment posted with it stands on the other).
                if (l.conto.compare(propria->conto, Qt::CaseInsensitive) == 0 &&
                    l.sezione.trimmed().toUpper() == propria->sezione.trimmed().toUpper()) {
                    dovuto += l.importo;
                    carico.push_back(i);
                }
            }
            if (!propria || propria->documento.isEmpty())
                continue;
            const QString lato = propria->sezione.trimmed().toUpper();
            const auto verso = [&](const Linea& l) { return l.sezione.trimmed().toUpper() == lato ? l.importo : -l.importo; };
            const auto delDocumento = [&](const Linea& l) {
                return l.tclifor == parte && l.conto.compare(propria->conto, Qt::CaseInsensitive) == 0 &&
                       (l.tipomoma.isEmpty() || l.tipomoma == t.tipo);
            };
            // What settled it: the collections of its own operation (its payment page), the lines
            // linked to it, then those naming it; its charge apart.
            Currency incassato;
            std::vector<size_t> contate = carico;
            const auto conta = [&](size_t i) {
                if (std::find(contate.begin(), contate.end(), i) != contate.end())
                    return;
                incassato -= verso(linee_[i]);
                contate.push_back(i);
            };
            // (a collection of its own that names no number is no settlement of the item: neither
            // the open items nor their residual see it)
            for (size_t i : proprie(t))
                if (linee_[i].opemagacolle == 0 && !linee_[i].documento.isEmpty() && delDocumento(linee_[i]))
                    conta(i);
            if (const auto it = collegate_.constFind(t.operazione); it != collegate_.constEnd())
                for (size_t i : it.value())
                    if (delDocumento(linee_[i]))
                        conta(i);
            Currency residuo;
            if (const auto it = nominate_.constFind(propria->documento + QLatin1Char('|') + parte + QLatin1Char('|') +
                                                    propria->conto.toUpper());
                it != nominate_.constEnd())
                for (size_t i : it.value()) {
                    const Linea& l = linee_[i];
                    if ((!l.tipomoma.isEmpty() && l.tipomoma != t.tipo) || diAltri(l))
                        continue;
                    residuo += verso(l);
                    conta(i);
                }
            aggiungi(S("vlm_01m"), nomeOp(t.operazione, t.tipo),
                     S("residuo della partita %1 (dovuto meno incassato)").arg(propria->documento), dovuto - incassato,
                     residuo);
        }
    }
};

} // namespace

std::vector<Violazione> verificaIncassi(db::Database& db, const Portata* portata) {
    return Incassi(db, portata).esegui();
}

} // namespace velmo::posting::verifica
