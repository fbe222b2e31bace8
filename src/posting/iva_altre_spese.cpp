/*
 * Adds the charges of a document (transport, other expenses, exempt expenses and the conai levy)
 * to its VAT summary row, or takes them out again. The row has a named group for each kind of
 * charge and six numbered buckets, one per VAT code; the levy's VAT goes into both. The
 * distribution routine collects amounts and codes, opens the row inside a transaction and passes
 * each charge to the adding or the removing routine. Those two must find the same group for the
 * same charge, so they share one search. A refusal is thrown as PostingRefused before the commit.
 */
#include "posting/iva_altre_spese.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/tipi.h"

#include <array>

namespace velmo::posting::AGGIORNAivaaltrespese {

using vb::Currency;

namespace {

db::Database& archivio() { return archivioAzienda(); }

// The charge groups in the order they are searched.
constexpr std::array<const char*, 4> kGruppi{"TRA", "ALT", "ESE", "CONAI"};

// Gives the position in kGruppi, so the two must be kept in the same order. The levy has to stay
// last, after the three expense groups, because the group search treats a position above 2 as the
// levy.
int gruppoDelTipo(const QString& tipo) {
    if (tipo == TRASPORTO)
        return 0;
    if (tipo == ALTRE)
        return 1;
    if (tipo == ESENTI)
        return 2;
    if (tipo == CONAI)
        return 3;
    // No named group: the callers take this to mean a movement in the numbered buckets.
    return -1;
}

// Builds a column name from its two parts: "IMP" and "ALT" give "IMPALT".
QString campo(const char* prefisso, const char* gruppo) {
    return QLatin1String(prefisso) + QLatin1String(gruppo);
}

QString descrizione(const QString& tipo) {
    switch (gruppoDelTipo(tipo)) {
    case 0: return QStringLiteral("le spese di trasporto");
    case 1: return QStringLiteral("le altre spese");
    case 2: return QStringLiteral("le spese esenti");
    case 3: return QStringLiteral("il contributo conai");
    default: return QStringLiteral("l'iva del contributo conai");
    }
}

// Does not return, and the callers rely on it: they go on without an else, using the bucket or
// group they have just tested.
[[noreturn]] void rifiuta(const QString& msg) {
    MsgBox(msg, dialogs::vbOKOnly | dialogs::vbExclamation);
    throw PostingRefused(msg);
}

[[noreturn]] void nonNelRiepilogo(const QString& codice, const QString& tipo) {
    rifiuta(QStringLiteral("Attenzione: il codice iva ") + codice +
            QStringLiteral(" non è nel riepilogo iva dell'operazione. Impossibile stornare ") + descrizione(tipo) +
            QLatin1Char('.'));
}

// field + amount times quantity, stored with two decimals (halves away from zero).
Currency piu(Currency campo, Currency importo, Currency quantita, int segno) {
    // The product is taken to Currency first, then the new total is rounded, not the movement. A
    // field of 10.00 plus 0.335 times 1 makes 10.335 and is stored as 10.34.
    const Currency movimento = calcolo::prodotto(importo, quantita);
    return calcolo::arrotonda(calcolo::esatta(segno > 0 ? campo + movimento : campo - movimento), 2,
                              calcolo::Arrotonda::LontanoDaZero);
}

void muoviGruppo(db::Recordset& iva, const char* gruppo, Currency importoIva, Currency imponibile,
                 Currency quantita, int segno) {
    // VAT and taxable amount of a group move together with the same sign. The caller must have
    // opened the row for editing.
    const QString fIva = campo("IVA", gruppo), fImp = campo("IMP", gruppo);
    iva.set(fIva, piu(iva[fIva].cur(), importoIva, quantita, segno).toVariant());
    iva.set(fImp, piu(iva[fImp].cur(), imponibile, quantita, segno).toVariant());
}

// Returns 1 to 6, or 0 for none. An empty code would match the first free bucket, so callers must
// rule it out beforehand, and both do.
int bucketDelCodice(const db::Recordset& iva, const QString& codice) {
    for (int n = 1; n <= 6; ++n)
        if (iva[QStringLiteral("CIVA%1").arg(n)].str() == codice)
            return n;
    return 0;
}

// A bucket is free while its code is empty, whatever its totals hold.
int bucketLibero(const db::Recordset& iva) {
    for (int n = 1; n <= 6; ++n)
        if (iva[QStringLiteral("CIVA%1").arg(n)].str().isEmpty())
            return n;
    return 0;
}

void muoviBucket(db::Recordset& iva, int n, Currency importoIva, Currency imponibile, Currency quantita,
                 Currency usato, int segno) {
    const QString fIva = QStringLiteral("TOTIVA%1").arg(n), fImp = QStringLiteral("TOTIMP%1").arg(n);
    iva.set(fIva, piu(iva[fIva].cur(), importoIva, quantita, segno).toVariant());
    iva.set(fImp, piu(iva[fImp].cur(), imponibile, quantita, segno).toVariant());
    // IMPORTOUSATO has no bucket number: it is one running total for the row, fed by movements in
    // any of the six. Unlike the totals above, it is not rounded to two decimals.
    const Currency u = calcolo::prodotto(usato, quantita);
    const Currency prima = iva[QStringLiteral("IMPORTOUSATO")].cur();
    iva.set(QStringLiteral("IMPORTOUSATO"), (segno > 0 ? prima + u : prima - u).toVariant());
}

// The VAT on top of a charge: a charge is a net amount whatever the company's prices.
Currency ivaSpesa(Currency importo, const QString& codice) {
    // Zero discounts, held in variables because they are passed by reference. The kind
    // "ALTRESPESE" is a net one, so a charge of 10 at rate 22 gives 2.20 even where sale prices
    // include VAT.
    Currency s1, s2, s3, s4;
    return SCORPORAprezzo(importo, s1, s2, s3, s4, Currency(), false, codice, QString(), QStringLiteral("ALTRESPESE"),
                          true, false)
        .round(2);
}

QString codiceDitta(db::Database& db, const char* nome) {
    // A column name cannot be bound as a parameter, so it is put into the text of the query. Pass
    // only fixed names here, as the calls below do.
    return db.scalar(QStringLiteral("SELECT %1 FROM vlm_ditt ORDER BY rowid LIMIT 1").arg(QLatin1String(nome)))
        .toString();
}

// The caller's summary recordset back on the row of that key after a requery.
void riposiziona(db::Recordset& iva, qint64 operMaga, const QString& tipo) {
    // The row was changed through another recordset, so the caller's one is read again and then
    // searched for the same key. If the key is not found it ends on the first row, and if there
    // are no rows it stays at the end.
    iva.Requery();
    if (iva.EOF_())
        return;
    for (iva.MoveFirst(); !iva.EOF_(); iva.MoveNext())
        if (iva[QStringLiteral("OPERMAGA")].toLong() == operMaga && iva[QStringLiteral("TIPO")].str() == tipo)
            return;
    iva.MoveFirst();
}

// The group that holds a charge of the kind's group `proprio` with its code, as the summary row
// stands: the levy its own, an expense the first expense group holding the code.
int gruppoSulRiepilogo(const db::Recordset& iva, int proprio, const QString& codice) {
    // The levy is never merged with an expense group, even when the codes are equal.
    if (proprio > 2)
        return proprio;
    std::array<QString, 3> codici;
    for (int g = 0; g < 3; ++g)
        codici[size_t(g)] = iva[campo("CIVA", kGruppi[size_t(g)])].str();
    return gruppoDellaSpesa(codici, proprio, codice);
}

} // namespace

int gruppoDellaSpesa(const std::array<QString, 3>& codici, int proprio, const QString& codice) {
    // Only groups before the charge's own are searched. With codes "22", "22" and "10", another
    // expense (position 1) with code "22" goes to position 0, the transport group. An empty code
    // matches nothing and stays in its own group.
    for (int g = 0; g < proprio; ++g)
        if (!codice.isEmpty() && codici[size_t(g)] == codice)
            return g;
    return proprio;
}

void SOMMAspesa(const QString& codice, db::Recordset& iva, Currency importoIva, Currency imponibile,
                Currency quantita, Currency usato, const QString& tipo) {
    const int proprio = gruppoDelTipo(tipo);
    if (proprio >= 0) {
        // Null group codes become empty texts on the first addition, for the four groups at once.
        for (const char* g : kGruppi)
            if (iva[campo("CIVA", g)].isNull())
                iva.set(campo("CIVA", g), QString(QLatin1String("")));
        // The kind's own group receives the code even if the amounts go elsewhere. With "22"
        // already in CIVATRA, another expense at "22" writes CIVAALT but adds to IVATRA and
        // IMPTRA.
        iva.set(campo("CIVA", kGruppi[size_t(proprio)]), codice);
        muoviGruppo(iva, kGruppi[size_t(gruppoSulRiepilogo(iva, proprio, codice))], importoIva, imponibile, quantita, +1);
        return;
    }
    if (codice.isEmpty())
        rifiuta(QStringLiteral("Attenzione: manca il codice iva del contributo conai. "
                               "Impossibile registrarne l'iva nel riepilogo iva dell'operazione."));
    // A bucket already holding the code is used before a new one is opened, so a code does not get
    // a second bucket. With "22" and "10" in the first two, code "4" opens the third.
    int n = bucketDelCodice(iva, codice);
    if (!n) {
        n = bucketLibero(iva);
        if (!n)
            rifiuta(QStringLiteral("Attenzione: l'operazione ha già sei codici iva diversi. "
                                   "Impossibile registrare l'iva del contributo conai con il codice iva ") +
                    codice + QLatin1Char('.'));
        iva.set(QStringLiteral("CIVA%1").arg(n), codice);
    }
    muoviBucket(iva, n, importoIva, imponibile, quantita, usato, +1);
}

void STORNAspesa(const QString& codice, db::Recordset& iva, Currency importoIva, Currency imponibile,
                 Currency quantita, Currency usato, const QString& tipo) {
    if (const int proprio = gruppoDelTipo(tipo); proprio >= 0) {
        // Out of the group the addition put it in, which holds the charge's code.
        const int g = gruppoSulRiepilogo(iva, proprio, codice);
        // Amounts are taken only from a group holding the charge's code. If CIVATRA and CIVAALT
        // both hold "22", removing another expense at "10" is refused and the totals are left
        // alone.
        if (codice.isEmpty() || iva[campo("CIVA", kGruppi[size_t(g)])].str() != codice)
            nonNelRiepilogo(codice, tipo);
        // Only the amounts go back; the group's code stays on the row.
        muoviGruppo(iva, kGruppi[size_t(g)], importoIva, imponibile, quantita, -1);
        return;
    }
    // Only the bucket that received the VAT gives it back: never a bucket opened negative.
    const int n = codice.isEmpty() ? 0 : bucketDelCodice(iva, codice);
    if (!n)
        nonNelRiepilogo(codice, tipo);
    muoviBucket(iva, n, importoIva, imponibile, quantita, usato, -1);
}

QString RIPARTISCEspese(db::Recordset& testata, db::Recordset& iva, db::Recordset* coge, bool storna,
                        Currency& usato, bool salta) {
    (void)coge;
    db::Database& db = archivio();
    // Cleared before any early return, so the caller never keeps an old figure. Nothing below adds
    // to it.
    usato = Currency();
    const QString codiceSpese = codiceDitta(db, "IVASPTRASP");
    const QString codiceEsente = codiceDitta(db, "IVAesente");

    struct Spesa {
        QString tipo;
        Currency importo;
        QString codice;
        const char* registrato; // the group amount an addition is compared with
    };
    // The order matters for an addition: transport writes its code first, and other expenses,
    // which use the same company code, then find it in the earlier group. The levy's code comes
    // from the document header, not from the company row.
    const Spesa spese[] = {
        {TRASPORTO, testata[QStringLiteral("SPESETRA")].cur(), codiceSpese, nullptr},
        {ALTRE, testata[QStringLiteral("SPESEFAT")].cur(), codiceSpese, "IMPALT"},
        {ESENTI, testata[QStringLiteral("SPESEese")].cur(), codiceEsente, "IMPESE"},
        {CONAI, testata[QStringLiteral("tconai")].cur(), testata[QStringLiteral("CODIVACONAI")].str(), nullptr},
    };
    if (salta)
        return QString();
    bool qualcosa = false;
    for (const Spesa& s : spese)
        qualcosa = qualcosa || !s.importo.isZero();
    // With no charge at all, no transaction is opened and the caller's recordset is not moved.
    if (!qualcosa)
        return QString();

    // The key comes from the row the caller's recordset stands on, so it must already be on the
    // document's summary row.
    const qint64 operMaga = iva[QStringLiteral("OPERMAGA")].toLong();
    const QString tipoDoc = iva[QStringLiteral("TIPO")].str();
    {
        // The charges are written as one unit. An exception from any of them skips the commit at
        // the end of this block, so the earlier charges are not committed either.
        db::Transaction tr(db);
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                           {operMaga, tipoDoc});
        if (rs.EOF_())
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        const Currency uno = Currency::fromInt(1);
        for (const Spesa& s : spese) {
            if (s.importo.isZero())
                continue;
            rs.Edit();
            // An addition records other and exempt expenses only when the group does not hold
            // them already; a removal always takes them out, so that a change is never counted twice.
            const bool diverso = !s.registrato || (!rs[QLatin1String(s.registrato)].isNull() &&
                                                   rs[QLatin1String(s.registrato)].cur() != s.importo);
            // If IMPALT already holds 15.00 and the document has 15.00 of other expenses, an
            // addition leaves the row alone. Transport and the levy have no amount to compare, so
            // an addition always records them, and calling it twice would count them twice.
            if (storna || diverso) {
                // Worked out once, so the levy's group and its bucket move by the same figure.
                const Currency v = ivaSpesa(s.importo, s.codice);
                if (storna)
                    STORNAspesa(s.codice, rs, v, s.importo, uno, Currency(), s.tipo);
                else
                    SOMMAspesa(s.codice, rs, v, s.importo, uno, Currency(), s.tipo);
                if (s.tipo == CONAI) {
                    // The levy's VAT also goes into (or out of) the bucket of its code.
                    rs.Update();
                    // The update above closed the edit, so a new one is needed for the bucket and
                    // for the update that ends the loop step.
                    rs.Edit();
                    // The taxable amount passed is zero, so only the bucket's VAT moves. An added
                    // levy of 10 at 22 puts 10.00 in IMPCONAI and 2.20 in IVACONAI, and 2.20 in
                    // the bucket's TOTIVA, while its TOTIMP is unchanged.
                    if (storna)
                        STORNAspesa(s.codice, rs, v, Currency(), uno, Currency(), BUCKET);
                    else
                        SOMMAspesa(s.codice, rs, v, Currency(), uno, Currency(), BUCKET);
                }
            }
            // Also closes the edit of a charge that was left as it was.
            rs.Update();
        }
        rs.Close();
        tr.commit();
    }
    // Done after the commit, so that the caller's recordset shows the stored totals.
    riposiziona(iva, operMaga, tipoDoc);
    // The text returned is empty on every path; a failure reaches the caller as an exception.
    return QString();
}

} // namespace velmo::posting::AGGIORNAivaaltrespese
