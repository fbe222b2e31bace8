#include "riga_mostrata.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"

#include <QLineEdit>

using namespace velmo;

namespace conformita::righe {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

qint64 ultimaDi(const char* tabella) {
    db::Database* a = ctx().DBazienda.get();
    return a ? a->scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1").arg(s(tabella))).toLongLong() : 0;
}

// The boxes of a row, each with the column its figure is written to.
constexpr std::array<std::pair<const char*, const char*>, 7> kCaselle{{{"txtqua", "QUA"},
                                                                        {"TXTQUACOLLI", "COLLI"},
                                                                        {"txtpre", "PREZZO"},
                                                                        {"TXTSCO1", "SCO1"},
                                                                        {"TXTSCO2", "SCO2"},
                                                                        {"TXTSCO3", "SCO3"},
                                                                        {"TXTSCO4", "SCO4"}}};

QString testoDi(const std::optional<vb::Currency>& v) {
    return v ? caselle::testoCifra(*v, caselle::Regola::prezzo().conSegno().conDecimali(4)) : s("nulla");
}

} // namespace

const std::array<const char*, 3>& tabelleRighe() {
    static const std::array<const char*, 3> t{"vlm_01c", "vlm_01cb", "vlm_prc"};
    return t;
}

std::optional<vb::Currency> comeSiLegge(const QString& testo, const caselle::Regola& r) {
    // Read as it stands, grouped dots and all, whatever limits the box's rule sets on typing.
    caselle::Regola lettura = r.conSegno();
    lettura.zero = true;
    lettura.massimo.reset();
    return caselle::leggeCifra(testo, lettura.conDecimali(4), caselle::Fonte::Finestra).valore;
}

RigaMostrata::RigaMostrata(Form* f) {
    for (std::size_t i = 0; i < ultime_.size(); ++i)
        ultime_[i] = ultimaDi(tabelleRighe()[i]);
    for (std::size_t i = 0; i < kCaselle.size(); ++i) {
        CasellaMostrata& c = caselle_[i];
        c.nome = kCaselle[i].first;
        c.colonna = kCaselle[i].second;
        auto* e = f ? f->findChild<QLineEdit*>(s(c.nome)) : nullptr;
        if (!e)
            continue;
        c.presente = e->isVisible() && e->isEnabled() && !e->isReadOnly();
        c.testo = e->text();
        const caselle::Regola* r = caselle::regola(e);
        c.regola = r ? *r : caselle::Regola::prezzo();
    }
    auto* codice = f ? f->findChild<QLineEdit*>(s("txtcodart")) : nullptr;
    codice_ = codice ? codice->text().trimmed() : QString();
    prenotazioni_ = f && f->objectName() == QLatin1String("frmVenprenot");
    if (auto* lista = prenotazioni_ ? f->findChild<QLineEdit*>(s("txtscoado")) : nullptr)
        scontoLista_ = lista->text();
    daGiudicare_ = !codice_.isEmpty() && caselle_[0].presente;
}

const CasellaMostrata& RigaMostrata::casella(const char* nome) const {
    for (const CasellaMostrata& c : caselle_)
        if (qstrcmp(c.nome, nome) == 0)
            return c;
    return caselle_[0];
}

QString RigaMostrata::giudica(bool chiesto) const {
    if (!daGiudicare_ || !ctx().DBazienda)
        return {};
    db::Database& a = *ctx().DBazienda;
    // The article's first row written since: the row itself, before any it brings with it.
    db::Recordset r;
    for (std::size_t i = 0; i < ultime_.size(); ++i) {
        r = a.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE rowid > ? AND UPPER(CODICE) = UPPER(?) ORDER BY rowid LIMIT 1")
                                .arg(s(tabelleRighe()[i])),
                            {ultime_[i], codice_});
        if (!r.EOF_())
            break;
    }
    if (r.EOF_())
        return {};
    // The record of copies handed back from an earlier sale keeps their quantity as its parcels,
    // whatever the parcels box shows.
    const bool storno = r[s("TQUA")].str() == QLatin1String("SV");
    // A stock variation (F3 "Varia giacenza" of the orders) is no row of the boxes: it takes no
    // price, parcels or discount, and a quantity asked for in a box is the one typed there.
    const bool variazione = r[s("TQUA")].str().trimmed().toUpper() == QLatin1String("VG");
    if (variazione && chiesto)
        return {};
    // A used copy bought or sold at the counter takes the company's used-book discount as its
    // first discount ("`TXTSCO1` = `SCONTOusatoacquisto`", and the sales' for a copy sold).
    const QString tqua = r[s("TQUA")].str().trimmed().toUpper();
    vb::Currency scontoUsato;
    bool conScontoUsato = tqua == QLatin1String("AU") || tqua == QLatin1String("VU") ||
                       (prenotazioni_ && (tqua == QLatin1String("DU") || tqua == QLatin1String("PU")));
    if (conScontoUsato) {
        const auto dittaDa = [&](const QString& sql) {
            db::Recordset d = a.openRecordset(sql);
            return d.EOF_() || d.field(0).isNull() ? vb::Currency() : d.field(0).cur();
        };
        const vb::Currency acquisto = dittaDa(s("SELECT usacq FROM vlm_ditt"));
        scontoUsato = tqua == QLatin1String("AU")   ? acquisto
                      : tqua == QLatin1String("DU") ? dittaDa(s("SELECT [USCON-E] FROM vlm_dittpara"))
                                                    : dittaDa(s("SELECT usven FROM vlm_ditt"));
        // A company without a consignment discount gives its purchase one.
        if (tqua == QLatin1String("DU") && scontoUsato.isZero())
            scontoUsato = acquisto;
        // The bookings' used-book entry: "When the default discount is not 0 and the list
        // discount box `txtscoado` is empty or "0", both `txtscoado` and `TXTSCO1` take the
        // default discount" (for a copy sold, a box not holding a number first becomes "0"), and
        // "when `TXTSCO1` is 0 it takes the default discount"; otherwise the copy takes the
        // discount shown.
        if (prenotazioni_) {
            const CasellaMostrata& primo = casella("TXTSCO1");
            const bool vendita = tqua == QLatin1String("VU");
            const bool listaVuota = scontoLista_.isEmpty() || scontoLista_ == QLatin1String("0") ||
                                    (vendita && !comeSiLegge(scontoLista_, caselle::Regola::prezzo()));
            const std::optional<vb::Currency> mostrato = comeSiLegge(primo.testo, primo.regola);
            const bool primoZero = primo.testo.trimmed().isEmpty() || (mostrato && mostrato->isZero()) ||
                                   (vendita && !mostrato);
            conScontoUsato = !scontoUsato.isZero() && (listaVuota || primoZero);
        }
    }
    // A booking delivered by F9 asks whether to sell at the catalogue price when the booking's
    // differs; "Yes puts the catalogue price (as text) into `txtpre`", the price then shown.
    std::optional<vb::Currency> prezzoAnagrafica;
    if (prenotazioni_ && chiesto && r[s("TIPOF")].str().trimmed().toUpper() == QLatin1String("F9")) {
        db::Recordset d = a.openRecordset(s("SELECT COALESCE(PREZZO, 0) FROM vlm_art WHERE CODICE = ?"), {codice_});
        if (!d.EOF_())
            prezzoAnagrafica = d.field(0).cur();
    }
    QStringList diversi;
    for (const CasellaMostrata& casella : caselle_) {
        const bool quantita = qstrcmp(casella.nome, "txtqua") == 0;
        const CasellaMostrata& c = storno && qstrcmp(casella.nome, "TXTQUACOLLI") == 0 ? caselle_[0] : casella;
        if (!casella.presente || !c.presente)
            continue;
        if (variazione && !quantita)
            continue;
        const vb::Currency scritto = r[s(casella.colonna)].cur();
        if (prezzoAnagrafica && qstrcmp(casella.nome, "txtpre") == 0 && scritto == *prezzoAnagrafica)
            continue;
        if (conScontoUsato && qstrcmp(casella.nome, "TXTSCO1") == 0) {
            if (scritto != scontoUsato)
                diversi << QStringLiteral("%1 scritto %2, non lo sconto usato %3")
                               .arg(s(c.nome), testoDi(scritto), testoDi(scontoUsato));
            continue;
        }
        if (c.testo.trimmed().isEmpty()) {
            // An emptied quantity is no quantity; another figure left empty is the writer's to
            // complete as the window always has (no discount, no parcels given).
            if (quantita)
                diversi << QStringLiteral("%1 vuota, scritta %2").arg(s(c.nome), testoDi(scritto));
            continue;
        }
        const std::optional<vb::Currency> mostrato = comeSiLegge(c.testo, c.regola);
        if (!mostrato)
            continue; // no figure to the eye: the rule's refusal is another check's
        if (*mostrato != scritto)
            diversi << QStringLiteral("%1 mostrava \"%2\", scritto %3").arg(s(c.nome), c.testo, testoDi(scritto));
    }
    return diversi.isEmpty() ? QString() : codice_ + s(": ") + diversi.join(s("; "));
}

} // namespace conformita::righe
