// The walks' ledger of the counter's money (passeggiate_libro.h).
#include "passeggiate_libro.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

using namespace velmo;
namespace libro = velmo::testing::libro;

namespace conformita::passeggiate {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
db::Database& archivio() { return *ctx().DBazienda; }
libro::Chiave vendita(qint64 operazione) { return {s("vlm_01t"), operazione, s("VF")}; }

// Findings whose faults await their mends, as the random operations' table `kLibroInAttesa`
// (test_operazioni_casuali.cpp) names them: left out, their sale's balances with them.
bool inAttesa(const QString& x) {
    if (qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_IN_ATTESA") != 0)
        return false;
    // a counter sale collected whole stays open (banco, incassi)
    static const QRegularExpression attese[] = {QRegularExpression(s("^libro: banco .*: TESTPARTITA libro C"))};
    return std::any_of(std::begin(attese), std::end(attese), [&](const QRegularExpression& r) { return r.match(x).hasMatch(); });
}

// A figure of the archive in whole cents, or nothing when it has more decimals than the ledger keeps.
std::optional<libro::Cent> centesimi(const vb::Currency& c) {
    if (c.raw() % 100 != 0)
        return std::nullopt;
    return c.raw() / 100;
}

qint64 ultimaOperazione() { return archivio().scalar(s("SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01t WHERE TIPO = 'VF'")).toLongLong(); }

qint64 primaOperazione_ = 0; // the last sale before the walk: the ledger's are after it

} // namespace

void LibroCammino::inizia() {
    libro_ = std::make_unique<libro::Libro>(ctx().PREZZIivacompresa == QLatin1String("N"));
    libro_->inAttesa = inAttesa;
    // The rates the shop's VAT codes carry (a code of no whole rate is none the ledger keeps).
    aliquote_.clear();
    for (db::Recordset r = archivio().openRecordset(s("SELECT COD, IFNULL(N1, 0) FROM vlm_alt WHERE TIP = 'CI'")); !r.EOF_(); r.MoveNext())
        if (const vb::Currency a = r.field(1).cur(); a.raw() % 10000 == 0)
            aliquote_[r.field(0).str().trimmed()] = int(a.raw() / 10000);
    libro_->aliquote(aliquote_);
    libro_->apre(archivio());
    prima_ = {};
    digitato_.reset();
    incassi_.clear();
    toccati_.clear();
    primaOperazione_ = ultimaOperazione();
}

void LibroCammino::primaDelPasso(Form* davanti, bool unTasto) {
    prima_ = {};
    digitato_.reset();
    if (!libro_ || !davanti || davanti->formName() != QLatin1String("frmVenbanco"))
        return;
    const auto* numero = davanti->findChild<QLineEdit*>(s("TXTNUMOPE"));
    const auto* pagato = davanti->findChild<QLineEdit*>(s("txtpagato"));
    const auto* carta = davanti->findChild<QCheckBox*>(s("Bancomat"));
    prima_.operazione = numero ? numero->text().trimmed().toLongLong() : 0;
    prima_.pagato = pagato ? pagato->text() : QString();
    prima_.carta = carta && carta->isChecked();
    prima_.unTasto = unTasto;
}

void LibroCammino::righe(qint64 operazione) {
    libro::Documento* d = libro_->trova(vendita(operazione));
    if (!d || !d->fuori.isEmpty())
        return;
    db::Database& db = archivio();
    const QString cliente = db.scalar(s("SELECT UPPER(IFNULL(CLIFOR, '')) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione}).toString();
    if (cliente != d->parte.toUpper()) {
        libro_->escludi(vendita(operazione), s("cliente cambiato"));
        return;
    }
    std::map<int, libro::Riga> nuove;
    // Its rows, and the copies taken back from earlier sales on its record (after them).
    for (const auto& [op, tipo, base] : {std::tuple{operazione, "VF", 0}, std::tuple{-operazione, "SV", 100000}})
        for (db::Recordset r = db.openRecordset(s("SELECT NUMRIG, IFNULL(CODICE, ''), UPPER(IFNULL(TQUA, '')), IFNULL(QUA, 0), "
                                                  "IFNULL(PREZZO, 0), IFNULL(SCO1, 0), IFNULL(SCO2, 0), IFNULL(SCO3, 0), "
                                                  "IFNULL(SCO4, 0), IFNULL(CODIVA, '') FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ?"),
                                                {op, QLatin1String(tipo)});
             !r.EOF_(); r.MoveNext()) {
            const QString codice = r.field(1).str().trimmed();
            const vb::Currency qua = r.field(3).cur(), prezzo = r.field(4).cur(), sconto = r.field(5).cur();
            if (codice.isEmpty() && qua.isZero())
                continue;
            const QString tqua = r.field(2).str().trimmed();
            const std::optional<libro::Cent> p = centesimi(prezzo);
            // (what the ledger keeps of a row: whole copies sold or taken back, a price to the
            // cent, one whole discount)
            const bool tenuta = (base == 0 ? tqua == QLatin1String("VE") : tqua == QLatin1String("SV")) && qua.raw() % 10000 == 0 &&
                                qua.raw() > 0 && p && sconto.raw() % 10000 == 0 && aliquote_.count(r.field(9).str().trimmed()) &&
                                r.field(6).cur().isZero() &&
                                r.field(7).cur().isZero() && r.field(8).cur().isZero();
            if (!tenuta) {
                if (qEnvironmentVariableIntValue("VELMO_LIBRO_TRACCIA") != 0)
                    std::printf("  libro: riga %s %s %s %s %s\n", qPrintable(codice), qPrintable(tqua), qPrintable(QString::number(qua.toDouble())),
                                qPrintable(QString::number(prezzo.toDouble())), qPrintable(QString::number(sconto.toDouble())));
                libro_->escludi(vendita(operazione), s("riga che il libro non tiene"));
                return;
            }
            nuove[base + r.field(0).toInt()] =
                libro::Riga{codice, r.field(9).str().trimmed(), *p, int(sconto.raw() / 10000), qua.raw() / 10000,
                            base == 0 ? libro::Movimento::Venduto : libro::Movimento::Reso};
        }
    // A row gone: the sale's goods moved elsewhere or taken back on a road the ledger does not
    // follow.
    for (const auto& [n, r] : d->righe)
        if (!nuove.count(n)) {
            libro_->escludi(vendita(operazione), s("righe tolte"));
            return;
        }
    d->righe = nuove;
    libro_->tocca(vendita(operazione));
}

void LibroCammino::incassi(qint64 operazione) {
    db::Database& db = archivio();
    std::set<qint64> ora;
    for (db::Recordset r = db.openRecordset(s("SELECT DISTINCT OPERAZIONE FROM vlm_01m WHERE OPERMOMA = ? AND UPPER(TIPOMOMA) = 'VF' "
                                              "AND CONTO IN (?, ?)"),
                                            {operazione, ctx().CONTOcassa, ctx().CONTOpos});
         !r.EOF_(); r.MoveNext())
        ora.insert(r.field(0).toLong());
    std::set<qint64>& prima = incassi_[operazione];
    std::vector<qint64> nuovi;
    std::set_difference(ora.begin(), ora.end(), prima.begin(), prima.end(), std::back_inserter(nuovi));
    const bool tolti = !std::includes(ora.begin(), ora.end(), prima.begin(), prima.end());
    prima = ora;
    libro::Documento* d = libro_->trova(vendita(operazione));
    if (!d || !d->fuori.isEmpty() || (nuovi.empty() && !tolti))
        return;
    const libro::Chiave k = vendita(operazione);
    libro_->tocca(k);
    // The amount handed over as the box showed it (or as the step typed it) when one key collected.
    const libro::Cent dovuto = libro_->tetto(db, *d);
    // (the automatic collection takes what is left, as the ledger has it)
    const bool automatico = automatico_ && prima_.unTasto && !digitato_;
    const QString testo = automatico ? s("automatico") : digitato_ ? *digitato_ : prima_.pagato;
    const vb::Currency dato = automatico ? vb::Currency::fromRaw(dovuto * 100) : vb::Currency::parse(testo);
    if (tolti || nuovi.size() != 1 || operazione != prima_.operazione || (!digitato_ && !prima_.unTasto) ||
        (!automatico && !vb::IsNumeric(testo)) || dato.isZero() || dato.raw() % 100 != 0) {
        if (qEnvironmentVariableIntValue("VELMO_LIBRO_TRACCIA") != 0)
            std::printf("  libro: incasso di %s non seguito (%d nuovi, tolti %d, operazione %lld/%lld, un tasto %d)\n", qPrintable(testo),
                        int(nuovi.size()), int(tolti), (long long)operazione, (long long)prima_.operazione, int(prima_.unTasto));
        libro_->escludi(k, s("incasso che il libro non segue"));
        return;
    }
    // What is handed over, up to what the sale owes (the rest is change), refused when it owes
    // nothing; a refund at most what it owes back.
    const libro::Cent c = dato.raw() / 100;
    const bool atteso = c > 0 ? dovuto > 0 : c < 0 && dovuto < 0 && c >= dovuto;
    libro_->esito(k, atteso, true, s("incasso al banco di ") + testo);
    libro_->denaro(k, prima_.carta ? libro::Mezzo::Carta : libro::Mezzo::Contanti, c > 0 ? std::min(c, dovuto) : c,
                   c > 0 ? s("banco") : s("banco, rimborso"), nuovi.front());
}

QStringList LibroCammino::dopoIlPasso(const std::set<qint64>& tenute, bool fine) {
    if (!libro_)
        return {};
    db::Database& db = archivio();
    // A sale the counter showed, new since the walk began, joins the ledger as it first stands.
    if (const qint64 op = prima_.operazione; op > primaOperazione_ && !libro_->trova(vendita(op)))
        if (db::Recordset h = db.openRecordset(s("SELECT IFNULL(CLIFOR, '') FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
            !h.EOF_()) {
            libro_->apri(vendita(op), libro::Genere::Banco, h.field(0).str());
            incassi_[op];
        }
    // What the step touched: the ledger's sales follow, the rest is counted afresh.
    std::set<qint64> vendite;
    for (db::Recordset rs = db.openRecordset(s("SELECT OPERAZIONE, UPPER(TIPO) FROM temp.toccati")); !rs.EOF_(); rs.MoveNext()) {
        const qint64 op = rs.field(0).toLong();
        const QString tipo = rs.field(1).str();
        if (tipo == QLatin1String("SV")) {
            vendite.insert(-op);
            continue;
        }
        for (const char* t : {"vlm_01t", "vlm_01tb"})
            if (db.scalar(s("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(QLatin1String(t)), {op, tipo}).isValid())
                toccati_.insert({QLatin1String(t), op, tipo});
        if (tipo == QLatin1String("VF"))
            vendite.insert(op);
    }
    if (prima_.operazione > 0)
        vendite.insert(prima_.operazione);
    for (qint64 op : vendite)
        if (libro_->trova(vendita(op))) {
            righe(op);
            incassi(op);
        }
    prima_ = {};
    digitato_.reset();
    automatico_ = false;
    if (!fine && !tenute.empty())
        return {};
    const QStringList out = libro_->confronta(db, fine, toccati_);
    toccati_.clear();
    if (qEnvironmentVariableIntValue("VELMO_LIBRO_TRACCIA") != 0)
        std::printf("  libro: %s; con denaro %d\n", qPrintable(libro_->riassunto()),
                    int(std::count_if(libro_->documenti().begin(), libro_->documenti().end(),
                                      [](const auto& d) { return d.second.fuori.isEmpty() && !d.second.denaro.empty(); })));
    return out;
}

} // namespace conformita::passeggiate
