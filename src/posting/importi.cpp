/*
 * Works out what a document posts to each accounting slot, slot 1 being the party and the later
 * ones the interface accounts. COGEcaricaimporti is the main entry and goes one of two ways: it
 * computes the amounts from the header and VAT summary, or reloads them from the saved accounting
 * lines through detail::ricaricaImporti. The reload may delete lines and move balances, so it runs
 * in a transaction here. The accounts come from the shared context, and the recordsets passed in
 * must already stand on their row for the computing functions. The smaller public functions
 * classify vouchers or give the same figures by slot place.
 */
#include "posting/importi.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/calcolo.h"
#include "posting/entrata_buono.h"
#include "posting/saldi.h"

#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

bool vuoto(db::Recordset& rs) { return rs.EOF_() && rs.BOF(); }

// A field the recordset lacks counts as zero, so the same lists of names serve headers and
// summaries of different shapes.
Currency campo(db::Recordset& rs, const char* nome) {
    const QString n = QLatin1String(nome);
    return rs.hasField(n) ? rs[n].cur() : Currency();
}

// Goods net: the taxable amounts of the summary less the expenses of the header.
Currency merceNetta(db::Recordset& rsIva, db::Recordset& rsTesta) {
    // The summary's taxable amounts include the expenses, which have slots of their own and would
    // otherwise be posted twice. With TOTIMP1 100, IMPTRA 10 and SPESETRA 10 the goods come to
    // 100.
    Currency s;
    for (const char* f : {"TOTIMP1", "TOTIMP2", "TOTIMP3", "TOTIMP4", "TOTIMP5", "TOTIMP6", "IMPTRA", "IMPALT", "IMPESE"})
        s += campo(rsIva, f);
    return s - campo(rsTesta, "SPESEFAT") - campo(rsTesta, "SPESETRA") - campo(rsTesta, "SPESEESE");
}

Currency totaleIva(db::Recordset& rsIva) {
    Currency s;
    for (const char* f : {"TOTIVA1", "TOTIVA2", "TOTIVA3", "TOTIVA4", "TOTIVA5", "TOTIVA6", "IVATRA", "IVAALT", "IVAESE"})
        s += campo(rsIva, f);
    return s;
}

void ricalcola(db::Recordset& rsTesta, db::Recordset& rsIva, ArrayContabili& a) {
    const Context& c = ctx();
    for (int s = 2; s <= ULTIMO_SLOT; ++s) {
        const QString& conto = a.conto[s];
        if (stessoConto(conto, c.CONTOvendite))
            a.importo[s] = merceNetta(rsIva, rsTesta);
        else if (stessoConto(conto, c.CONTOivavendite))
            a.importo[s] = totaleIva(rsIva);
        else if (stessoConto(conto, c.CONTOricavitrasporto))
            a.importo[s] = campo(rsTesta, "SPESETRA");
        else if (stessoConto(conto, c.CONTOproventivari))
            a.importo[s] = campo(rsTesta, "SPESEFAT");
        else if (stessoConto(conto, c.CONTOricaviesenti))
            a.importo[s] = campo(rsTesta, "SPESEESE");
        else if (stessoConto(conto, c.CONTOconai))
            a.importo[s] = campo(rsTesta, "TCONAI");

        // A second chain, not a continuation of the first: an account set up for both sales and
        // purchases ends with the amount given here.
        if (stessoConto(conto, c.CONTOacquisti))
            a.importo[s] = merceNetta(rsIva, rsTesta);
        else if (stessoConto(conto, c.CONTOspesetrasporto))
            a.importo[s] = campo(rsTesta, "SPESETRA");
        else if (stessoConto(conto, c.CONTOspesevarie))
            a.importo[s] = campo(rsTesta, s == SLOT_SPESE_ESENTI_ACQUISTO ? "SPESEESE" : "SPESEFAT");
        else if (stessoConto(conto, c.CONTOconai))
            a.importo[s] = campo(rsTesta, "TCONAI");
        else if (stessoConto(conto, c.CONTOivaacquisti))
            a.importo[s] = totaleIva(rsIva);
    }
    Currency somma;
    for (int s = 2; s <= ULTIMO_SLOT; ++s)
        somma += a.importo[s];
    // Set last, since it depends on the other slots; whatever slot 1 held before is lost.
    a.importo[1] = somma;
}

// The slot of a saved line (0: none). The party line comes first, then the interface accounts.
int slotDellaRiga(const QString& tclifor, const QString& conto, const QString& descrizione, bool acquisti,
                  bool tclifornull, bool contonull) {
    const Context& c = ctx();
    if (!tclifornull && tclifor.compare(acquisti ? QLatin1String("F") : QLatin1String("C"), Qt::CaseInsensitive) == 0)
        return 1;
    if (contonull)
        return 0;
    // Tested ahead of the table because exempt expenses share the account of the other expenses:
    // only the description tells them apart, and the table would put them in slot 5.
    if (acquisti && stessoConto(conto, c.CONTOspesevarie) && rigaSpeseEsenti(descrizione))
        return SLOT_SPESE_ESENTI_ACQUISTO;
    // The order is the slot order, index i standing for slot i + 2. The levy is therefore in slot
    // 6 for a purchase (index 4) and in slot 7 for a sale (index 5). If two entries hold the same
    // account, the earlier one wins.
    const QString* conti[] = {
        acquisti ? &c.CONTOacquisti : &c.CONTOvendite,
        acquisti ? &c.CONTOivaacquisti : &c.CONTOivavendite,
        acquisti ? &c.CONTOspesetrasporto : &c.CONTOricavitrasporto,
        acquisti ? &c.CONTOspesevarie : &c.CONTOproventivari,
        acquisti ? &c.CONTOconai : &c.CONTOricaviesenti,
        acquisti ? nullptr : &c.CONTOconai,
    };
    for (int i = 0; i < 6; ++i)
        if (conti[i] && stessoConto(conto, *conti[i]))
            return i + 2;
    return 0;
}

// Deletes the lines marked for removal, taking what each posted out of the balance of its
// party. Requeries the recordset when it deleted any.
void eliminaRigheMarcate(db::Database& db, db::Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    // Positions are collected in a first pass and the rows deleted in a second, so that no
    // deletion disturbs the walk that looks for them.
    std::vector<int> marcate;
    int indice = 0;
    static const QString kDacalcolare = QStringLiteral("DACALCOLARE");
    const int dacalcolare = rs.fieldIndex(kDacalcolare);
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++indice)
        if ((dacalcolare >= 0 ? rs.field(dacalcolare) : rs[kDacalcolare]).str().toUpper() == QLatin1String("C"))
            marcate.push_back(indice);
    if (marcate.empty())
        return;
    // From the last one, so that the positions of the others stay as they were.
    for (auto it = marcate.rbegin(); it != marcate.rend(); ++it) {
        rs.MoveFirst();
        for (int i = 0; i < *it; ++i)
            rs.MoveNext();
        // Everything the balance needs is read before the row is deleted.
        const QString conto = rs[QStringLiteral("CONTO")].str();
        const QString tipo = rs[QStringLiteral("TCLIFOR")].str();
        const QString sezione = rs[QStringLiteral("SEZIONE")].str();
        const Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
        // The final -1 reverses the posting: a line of 50 in D takes 50 back out of the D side. A
        // line with no account, no party kind, a zero amount or another side is deleted without
        // touching a balance.
        if (!conto.isEmpty() && !tipo.isEmpty() && !importo.isZero() &&
            (sezione == QLatin1String("D") || sezione == QLatin1String("A")))
            movimentaSaldo(db, tipo, conto, importo, sezione, -1);
        rs.Delete();
    }
    rs.Requery();
}

} // namespace

bool buonoFatturato(db::Recordset& t) {
    static const QString kOpefatdif = QStringLiteral("OPEFATDIF"), kOperazione = QStringLiteral("OPERAZIONE"),
                         kTipo = QStringLiteral("TIPO"), kMenu = QStringLiteral("MENUPROV");
    if (t.EOF_() || t.BOF() || !t.hasField(kOpefatdif) || !t.hasField(kOperazione) || !t.hasField(kTipo))
        return false;
    // Operation 40 with OPEFATDIF 55 is held by another document; with 0 or with 40, its own
    // number, it is not.
    const qint64 fattura = t[kOpefatdif].toLong();
    return fattura != 0 && fattura != t[kOperazione].toLong() && t[kTipo].str().trimmed().toUpper() == QLatin1String("VF") &&
           !(t.hasField(kMenu) && t[kMenu].str().trimmed().toUpper() == QLatin1String("VP"));
}

bool buonoSenzaNumero(db::Recordset& t) {
    static const QString kFat = QStringLiteral("FAT"), kTipo = QStringLiteral("TIPO"), kMenu = QStringLiteral("MENUPROV");
    if (t.EOF_() || t.BOF() || !t.hasField(kFat) || !t.hasField(kTipo) ||
        t[kTipo].str().trimmed().toUpper() != QLatin1String("VF") ||
        (t.hasField(kMenu) && t[kMenu].str().trimmed().toUpper() == QLatin1String("VP")))
        return false;
    // A blank or null number and a plain "0" both count as unnumbered.
    const QString fat = t[kFat].str().trimmed();
    return fat.isEmpty() || fat == QLatin1String("0");
}

// Slots 2 and 7, goods and levy, are never filled and stay 0. With SPESETRA 10 and IVATRA 2.20,
// slot 4 is 10, slot 3 is 2.20 and the total 12.20. Without a summary row the expenses still
// count, with no VAT; without a header row everything is 0.
std::array<Currency, 8> cifreBuonoFatturato(db::Recordset& rsTesta, db::Recordset& rsIva) {
    std::array<Currency, 8> c{};
    if (rsTesta.EOF_() || rsTesta.BOF())
        return c;
    if (!rsIva.EOF_() && !rsIva.BOF())
        for (const char* f : {"IVATRA", "IVAALT", "IVAESE"})
            c[3] += campo(rsIva, f);
    c[4] = campo(rsTesta, "SPESETRA");
    c[5] = campo(rsTesta, "SPESEFAT");
    c[6] = campo(rsTesta, "SPESEESE");
    for (int s = 2; s <= ULTIMO_SLOT; ++s)
        c[PRIMO_SLOT] += c[s];
    return c;
}

std::array<Currency, 8> cifreDocumento(bool acquisti, db::Recordset& rsTesta, db::Recordset& rsIva) {
    std::array<Currency, 8> c{};
    // Both rows are needed: with either missing all the figures are 0, not just those of the
    // missing one.
    if (rsTesta.EOF_() || rsTesta.BOF() || rsIva.EOF_() || rsIva.BOF())
        return c;
    c[2] = merceNetta(rsIva, rsTesta);
    c[3] = totaleIva(rsIva);
    c[4] = campo(rsTesta, "SPESETRA");
    c[5] = campo(rsTesta, "SPESEFAT");
    // Places 6 and 7 swap meaning between purchases and sales, matching the slots slotDellaRiga
    // assigns.
    c[6] = campo(rsTesta, acquisti ? "TCONAI" : "SPESEESE");
    c[7] = campo(rsTesta, acquisti ? "SPESEESE" : "TCONAI");
    return c;
}

ArrayContabili vociDocumentoVendita(const QString& cliente, bool notaCredito) {
    const Context& c = ctx();
    ArrayContabili a;
    a.conto[1] = cliente;
    a.tipo[1] = QStringLiteral("C");
    a.sezione[1] = notaCredito ? QStringLiteral("A") : QStringLiteral("D");
    // Same order as the sales side of slotDellaRiga, so that a saved line returns to the slot that
    // posted it.
    const QString* conti[] = {&c.CONTOvendite,      &c.CONTOivavendite,   &c.CONTOricavitrasporto,
                              &c.CONTOproventivari, &c.CONTOricaviesenti, &c.CONTOconai};
    for (int i = 2; i <= ULTIMO_SLOT; ++i) {
        a.conto[i] = *conti[i - 2];
        a.tipo[i] = QStringLiteral("O");
        a.sezione[i] = notaCredito ? QStringLiteral("D") : QStringLiteral("A");
    }
    return a;
}

namespace detail {

QString ricaricaImporti(const QString& programma, db::Recordset& rsCoge, db::Recordset* rsTesta, db::Recordset* rsIva,
                        ArrayContabili& a, std::optional<qint64> operazione, bool rileggi, bool conTotale) {
    // The arrays stay untouched on each early return. When asked to reread, an already empty
    // recordset is not queried again. The emptiness test is repeated after the requery and again
    // after the marked lines are deleted, because either step may leave no rows to walk.
    if (rileggi && vuoto(rsCoge))
        return QString();
    db::Database& db = archivioAperto();
    if (rileggi)
        rsCoge.Requery();
    if (rsTesta)
        rsTesta->Requery();
    if (rsIva)
        rsIva->Requery();
    if (vuoto(rsCoge))
        return QString();
    eliminaRigheMarcate(db, rsCoge);
    if (vuoto(rsCoge))
        return QString();

    const bool acquisti = programma == QLatin1String("ACQUISTI") || programma == QLatin1String("FO_NOTE");
    // Sales are recognised by their first seven characters, so longer codes with the same
    // beginning pass too; purchases need the exact code.
    const bool vendite = programma.left(7) == QLatin1String("VENDITE") || programma.left(7) == QLatin1String("CL_NOTE");
    if (!acquisti && !vendite)
        return QString();

    // The lines of the document's own registration.
    std::optional<qint64> numero = operazione;
    bool tutte = false;
    if (!numero) {
        if (acquisti) {
            tutte = true;
        } else if (rsTesta && !rsTesta->EOF_()) {
            bool ok = false;
            // An OPERCO that is blank or not a whole number leaves no number to match. The walk
            // then assigns no line to a slot, though it still adds them all to the total.
            const qint64 n = rsTesta->field(QStringLiteral("OPERCO")).str().trimmed().toLongLong(&ok);
            if (ok)
                numero = n;
        }
    }

    // Starts from a copy, so a slot no line fills keeps its account, party kind and side and loses
    // only its amount.
    ArrayContabili nuovi = a;
    for (int s = PRIMO_SLOT; s <= ULTIMO_SLOT; ++s)
        nuovi.importo[s] = Currency();
    bool riempito[8] = {};
    bool trovate = false;
    Currency totale;
    // The fields by their places, found once for the walk.
    enum { fImporto, fOperazione, fTclifor, fConto, fDescrizione, fSezione, kCampi };
    static const QString kNomi[kCampi] = {QStringLiteral("IMPORTODOC"), QStringLiteral("OPERAZIONE"),
                                          QStringLiteral("TCLIFOR"),    QStringLiteral("CONTO"),
                                          QStringLiteral("DESCRIZIONE"), QStringLiteral("SEZIONE")};
    int posto[kCampi];
    // A name with no place keeps a negative index, and the lambda below then looks the field up by
    // name.
    for (int k = 0; k < kCampi; ++k)
        posto[k] = rsCoge.fieldIndex(kNomi[k]);
    const auto campo = [&](int k) { return posto[k] >= 0 ? rsCoge.field(posto[k]) : rsCoge[kNomi[k]]; };
    for (rsCoge.MoveFirst(); !rsCoge.EOF_(); rsCoge.MoveNext()) {
        const Currency importo = campo(fImporto).cur();
        // Added before the filter, so the total also covers lines of other registrations and lines
        // that belong to no slot.
        totale += importo;
        if (!tutte && (!numero || campo(fOperazione).toLong() != *numero))
            continue;
        const db::FieldValue tclifor = campo(fTclifor);
        const db::FieldValue conto = campo(fConto);
        const QString parte = tclifor.str(), codice = conto.str();
        const int s = slotDellaRiga(parte, codice, campo(fDescrizione).str(), acquisti, tclifor.isNull(), conto.isNull());
        if (!s)
            continue;
        trovate = true;
        // Two lines of 30 and 20 with the same account, party kind and side give 50. If the second
        // differs in any of the three, the slot ends with that line's data and 20.
        const QString sezione = campo(fSezione).str();
        // Two lines of one party in one slot add up; another party replaces the earlier one.
        if (riempito[s] && nuovi.conto[s] == codice && nuovi.tipo[s] == parte && nuovi.sezione[s] == sezione) {
            nuovi.importo[s] += importo;
        } else {
            nuovi.conto[s] = codice;
            nuovi.tipo[s] = parte;
            nuovi.sezione[s] = sezione;
            nuovi.importo[s] = importo;
        }
        riempito[s] = true;
    }
    // After a registration, a recordset that does not show its rows leaves the arrays as posted.
    if (trovate || !operazione)
        a = std::move(nuovi);
    return conTotale ? calcolo::testoImporto(totale) : QString();
}

} // namespace detail

QString COGEcaricaimporti(QString& programma, db::Recordset* rsCoge, db::Recordset& rsTesta, db::Recordset* rsCorpo,
                          db::Recordset& rsIva, ArrayContabili& importi, bool ricalcolaImporti) {
    (void)rsCorpo;
    // The comparisons below, and those in ricaricaImporti, are case-sensitive and rely on this.
    programma = programma.toUpper();
    if (programma == QLatin1String("PREVENTIVI") || programma == QLatin1String("VENDITE_B"))
        return QString();
    // This branch does not read the saved accounting lines, so rsCoge may be null here.
    if (ricalcolaImporti) {
        // A voucher's rows an invoice holds are that invoice's to charge: its entry charges the others.
        if (programma.left(7) == QLatin1String("VENDITE") && buonoSenzaNumero(rsTesta) &&
            senzaRigheTenute(*ctx().DBazienda, rsTesta[QStringLiteral("OPERAZIONE")].toLong(),
                             rsTesta[QStringLiteral("TIPO")].str(),
                             [&](db::Recordset& t, db::Recordset& iva) { ricalcola(t, iva, importi); }))
            return QString();
        ricalcola(rsTesta, rsIva, importi);
        if (programma.left(7) == QLatin1String("VENDITE") && buonoFatturato(rsTesta)) {
            const Context& c = ctx();
            // Corrects what ricalcola has just written, so it must come after it. With goods 100,
            // transport 10 and VAT 24.20, of which 2.20 on transport, ricalcola leaves 134.20 in
            // slot 1. Here the goods drop to 0 and the VAT to 2.20, while transport stays.
            const std::array<Currency, 8> f = cifreBuonoFatturato(rsTesta, rsIva);
            Currency somma;
            for (int s = 2; s <= ULTIMO_SLOT; ++s) {
                const QString& conto = importi.conto[s];
                if (stessoConto(conto, c.CONTOvendite) || stessoConto(conto, c.CONTOconai))
                    importi.importo[s] = Currency();
                else if (stessoConto(conto, c.CONTOivavendite))
                    importi.importo[s] = f[3];
                somma += importi.importo[s];
            }
            // Summed again because the earlier total still included the goods and their VAT: the
            // example above ends at 12.20.
            importi.importo[PRIMO_SLOT] = somma;
        }
        return QString();
    }
    if (!rsCoge || vuoto(*rsCoge))
        return QString();
    db::Database& db = *ctx().DBazienda;
    // The reload works on a copy, and the caller's arrays change only after the commit. If
    // anything throws, they still hold what they held before the call.
    ArrayContabili copia = importi;
    QString risultato;
    try {
        db::Transaction t(db);
        risultato = detail::ricaricaImporti(programma, *rsCoge, &rsTesta, &rsIva, copia, std::nullopt);
        t.commit();
    } catch (...) {
        // The recordsets show the archive as the rollback left it.
        try {
            // A failure while requerying is swallowed, so that the caller receives the error that
            // caused the rollback and not a later one.
            rsCoge->Requery();
            rsTesta.Requery();
            rsIva.Requery();
        } catch (...) {
        }
        throw;
    }
    importi = copia;
    return risultato;
}

} // namespace velmo::posting
