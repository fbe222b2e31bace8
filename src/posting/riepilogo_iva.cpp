/*
 * Keeps an operation's VAT summary row in step with the rows of its document. AGGIUNGERECiva
 * creates the summary row; SOMMAivariga then reads its six slots, picks the one for the row's
 * code, rebuilds the whole sum of that slot from figure plus remainder, finishes and discounts it
 * by the Regola, and writes back the slots it touched. The overload on recordsets gathers its
 * inputs from the caller's window and ends in the overload on structs, which does the writing. The
 * summary row must exist before a row is summed, otherwise JetError is thrown. Reading and writing
 * share one transaction.
 */
#include "posting/riepilogo_iva.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/sconto_piede.h"

#include <QStringList>

#include <algorithm>

namespace velmo::posting {

using vb::Currency;

namespace {

// Reduces the table or query text the caller holds to one of two fixed names, so that the result
// can be put into SQL text with arg: a query on "VLM_PRI" gives vlm_pri, and every other text
// gives vlm_01i.
QString tabellaRiepilogo(const QString& nome) {
    return nome.toUpper().contains(QLatin1String("VLM_PRI")) ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i");
}

} // namespace

// A second call with the same key adds nothing, because the existence test and the insertion stand
// in one transaction.
QString AGGIUNGERECiva(const QString& tabella, const QString& operazione, const QString& tipo,
                       qint32 operazioneContabile) {
    const QString t = tabellaRiepilogo(tabella);
    db::Database& db = archivioAperto();
    const qint64 numero = static_cast<qint64>(vb::Val(operazione));
    db::Transaction tr(db);
    // The constant 1 is selected instead of a column, so that a null result can only mean a
    // missing row, not a row with a null field.
    const QVariant esiste = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t),
                                      {numero, tipo});
    if (esiste.isNull()) {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(t),
                                           {numero, tipo});
        rs.AddNew();
        rs.set(QStringLiteral("OPERMAGA"), numero);
        rs.set(QStringLiteral("OPERAZIONE"), operazioneContabile);
        rs.set(QStringLiteral("TIPO"), tipo);
        // The columns are numbered from 1 while Slots is indexed from 0: slot[0] is CIVA1, slot[5]
        // is CIVA6.
        for (int k = 1; k <= 6; ++k) {
            rs.set(QStringLiteral("CIVA%1").arg(k), QString(QLatin1String("")));
            rs.set(QStringLiteral("TOTIMP%1").arg(k), Currency().toVariant());
            rs.set(QStringLiteral("TOTIVA%1").arg(k), Currency().toVariant());
        }
        for (const char* b : {"TRA", "ALT", "ESE", "CONAI"}) {
            rs.set(QStringLiteral("CIVA%1").arg(QLatin1String(b)), QString(QLatin1String("")));
            rs.set(QStringLiteral("IMP%1").arg(QLatin1String(b)), Currency().toVariant());
            rs.set(QStringLiteral("IVA%1").arg(QLatin1String(b)), Currency().toVariant());
        }
        rs.set(QStringLiteral("IMPORTOUSATO"), Currency().toVariant());
        rs.Update();
        rs.Close();
    }
    tr.commit();
    return QString();
}

namespace REGISTRAiva {

// Searches in three passes, so that a slot already holding the code wins over a free slot standing
// before it. With "22", free, "10" in the first three slots, a row of "10" goes to 2 and a row of
// "4" to 1. Codes are compared without regard to case.
int slotDelCodice(const Slots& slot, const QString& codice) {
    for (size_t i = 0; i < slot.size(); ++i)
        if (!slot[i].codice.isEmpty() && slot[i].codice.compare(codice, Qt::CaseInsensitive) == 0)
            return int(i);
    for (size_t i = 0; i < slot.size(); ++i)
        if (slot[i].codice.isEmpty())
            return int(i);
    // Reached only when all six slots hold other codes: one whose rows cancel out can be taken
    // over, and the caller then overwrites its code.
    for (size_t i = 0; i < slot.size(); ++i)
        if (slot[i].vuoto())
            return int(i);
    return -1;
}

// Slides the used slots down over the gaps, n being the next place to fill and i the slot read,
// while primo keeps the lowest index changed. With slots 0, 1 and 2 in use and 1 emptied, slot 2
// moves to 1, slot 2 is blanked and 1 is returned.
int compatta(Slots& slot) {
    int primo = int(slot.size());
    size_t n = 0;
    for (size_t i = 0; i < slot.size(); ++i) {
        if (slot[i].vuoto())
            continue;
        // Up to the first gap n equals i, so the slots before it are neither copied nor reported
        // as changed.
        if (n != i) {
            slot[n] = slot[i];
            primo = std::min(primo, int(n));
        }
        ++n;
    }
    // Blanks the originals of the slots moved up, and also a slot whose figure and remainder
    // cancel out without being zero, such as 0.01 and -0.01. Slots already blank do not count as
    // changed.
    for (; n < slot.size(); ++n)
        if (!slot[n].codice.isEmpty() || !slot[n].imponibile.isZero() || !slot[n].iva.isZero() ||
            !slot[n].restoImponibile.isZero() || !slot[n].restoIva.isZero()) {
            slot[n] = Slot{};
            primo = std::min(primo, int(n));
        }
    return primo;
}

// Kind and window are compared trimmed and in upper case. A counter sale gets no discount here
// even when `sconto` is not zero, and a kind other than VF, NC, AM and BF carries the amount with
// tipoSconto left at nessuno, so scontaSecchio takes nothing off.
Regola regolaRiepilogo(const QString& tipo, const QString& menuprov, Currency sconto) {
    const QString menu = menuprov.trimmed().toUpper();
    const bool banco = menu == QLatin1String("VB");
    Regola r;
    r.quote = banco;
    const QString k = tipo.trimmed().toUpper();
    if (!sconto.isZero() && !banco) {
        if (k == QLatin1String("VF") || k == QLatin1String("NC"))
            r.tipoSconto = Regola::Sconto::documento;
        else if (k == QLatin1String("AM") || k == QLatin1String("BF"))
            r.tipoSconto = Regola::Sconto::piede;
        r.sconto = sconto;
    }
    // A sale whose prices hold its VAT charges its rows' total, VAT included: an invoice, a credit
    // note, the bookings window; with prices without VAT (the counter and the bookings window
    // keep each copy's share as with prices with VAT) and in every other kind the VAT is worked
    // out from the taxable.
    const bool netti = ctx().PREZZIivacompresa == QLatin1String("N");
    // For the counter this flag does not alter the bucket: finisceSecchio returns on `quote`
    // before reading it, and tieneTotale is false with `quote` set.
    if (k == QLatin1String("VF"))
        r.ivaDaImponibile = netti && !banco && menu != QLatin1String("VP");
    else if (k == QLatin1String("NC"))
        r.ivaDaImponibile = netti;
    else
        r.ivaDaImponibile = true;
    return r;
}

// The first header table holding the operation decides. When none does, the rule is that of the
// kind alone, with no window and no discount.
Regola regolaRiepilogo(db::Database& db, const Riepilogo& riepilogo) {
    const QStringList testate = tabellaRiepilogo(riepilogo.tabella) == QLatin1String("vlm_pri")
                                    ? QStringList{QStringLiteral("vlm_pr")}
                                    : QStringList{QStringLiteral("vlm_01t"), QStringLiteral("vlm_01tb")};
    for (const QString& t : testate) {
        // The summary's OPERMAGA matches the header's OPERAZIONE. The summary's own OPERAZIONE
        // column holds another number, the operazioneContabile given to AGGIUNGERECiva.
        db::Cursor h(db.shared_from_this(),
                     QStringLiteral("SELECT MENUPROV, SCONTO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
                     {riepilogo.OPERMAGA, riepilogo.TIPO});
        if (h.next())
            return regolaRiepilogo(riepilogo.TIPO, h.text(0), h.currency(1));
    }
    return regolaRiepilogo(riepilogo.TIPO, QString(), Currency());
}

// With rows summing 10.0040 and 2.2040 and the total kept, the total 12.2080 becomes 12.21, the
// taxable 10.00 and the VAT 2.21, where the VAT rounded alone would be 2.20. With ivaDaImponibile
// the rows' VAT sum is not read at all.
Secchio finisceSecchio(const Regola& regola, Currency imponibile, Currency iva, Currency aliquota) {
    if (regola.quote)
        return {imponibile, iva};
    Secchio s;
    s.imponibile = imponibile.round(2);
    // Taxable and VAT rounded each on its own would make two half cents a cent the rows never
    // charged.
    s.iva = regola.ivaDaImponibile ? ivaDelSecchio(s.imponibile, aliquota) : (imponibile + iva).round(2) - s.imponibile;
    return s;
}

// Where the bucket keeps its total, total and taxable are discounted and the VAT is their
// difference, so the two parts still add up to the discounted total.
Secchio scontaSecchio(const Regola& regola, Secchio s) {
    if (regola.tipoSconto == Regola::Sconto::documento && regola.tieneTotale()) {
        const double p = regola.sconto.toDouble();
        const Currency totale = scontaImporto(s.imponibile + s.iva, p);
        s.imponibile = scontaImporto(s.imponibile, p);
        s.iva = totale - s.imponibile;
        return s;
    }
    // Here taxable and VAT are discounted each on its own; the VAT is not worked out again from
    // the reduced taxable.
    for (Currency* x : {&s.imponibile, &s.iva})
        if (regola.tipoSconto == Regola::Sconto::documento)
            *x = scontaImporto(*x, regola.sconto.toDouble());
        else if (regola.tipoSconto == Regola::Sconto::piede)
            *x -= SCONTOpiede(*x, regola.sconto);
    return s;
}

void SOMMAivariga(Currency& imponibileUnitario, Currency& ivaUnitaria, QString& codiceIva, Currency quantita,
                  const Riepilogo& riepilogo, int modo, Currency usatoUnitario, const QDate& dataDocumento,
                  const Riga& riga, const Testata& testata, bool scontoDefiscalizzato) {
    // Every look-up that can refuse the row comes before anything is written.
    aliquotaIva(codiceIva);
    QString codice = codiceIva;
    Currency imponibile = imponibileUnitario;
    Currency iva = ivaUnitaria;
    const QString inVigore = CONTROLLAdataiva(codice, dataDocumento);
    if (inVigore != codice) {
        codice = inVigore;
        // Called for its refusal alone: the code that takes over must be in the code table too.
        aliquotaIva(codice);
        // A row whose unit amounts sum to zero is not split again; only its code changes.
        if (!(imponibile + iva).isZero()) {
            auto calcola = [&](bool vuoleIva, bool vuoleImponibile) {
                Currency s1 = riga.SCO1, s2 = riga.SCO2, s3 = riga.SCO3, s4 = riga.SCO4;
                return SCORPORAprezzo(riga.PREZZO, s1, s2, s3, s4, riga.VARIAZ, scontoDefiscalizzato, codice,
                                      testata.CODIVA, testata.TIPO, vuoleIva, vuoleImponibile);
            };
            imponibile = calcola(false, true);
            iva = calcola(true, false);
        }
    }

    db::Database& db = archivioAperto();
    const QString tabella = tabellaRiepilogo(riepilogo.tabella);
    db::Transaction tr(db);
    // The summary's slots read and written by their own statements: a document's rows each pass
    // here, and a recordset of the whole row cost more than the sums.
    Slots slot;
    Currency usato;
    {
        QString campi;
        for (int k = 1; k <= 6; ++k)
            campi += QStringLiteral("CIVA%1, TOTIMP%1, TOTIVA%1, RESTOIMP%1, RESTOIVA%1, ").arg(k);
        db::Cursor rs(db.shared_from_this(),
                      QStringLiteral("SELECT %1IMPORTOUSATO FROM %2 WHERE OPERMAGA = ? AND TIPO = ?").arg(campi, tabella),
                      {riepilogo.OPERMAGA, riepilogo.TIPO});
        if (!rs.next())
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
        for (size_t i = 0; i < slot.size(); ++i) {
            // Five columns a slot, in the order of the SELECT: slot 2 reads columns 10 to 14, and
            // after six slots column 30 is IMPORTOUSATO. A column added to the list shifts both.
            const int c = 5 * int(i);
            slot[i].codice = rs.text(c);
            slot[i].imponibile = rs.currency(c + 1);
            slot[i].iva = rs.currency(c + 2);
            slot[i].restoImponibile = rs.currency(c + 3);
            slot[i].restoIva = rs.currency(c + 4);
        }
        usato = rs.currency(30);
    }

    const int k = slotDelCodice(slot, codice);
    if (k < 0 && modo == AGGIUNGE) {
        const QString msg = QStringLiteral("Attenzione: l'operazione ha già sei codici iva diversi. "
                                           "Impossibile registrare la riga con il codice iva ") +
                            codice + QStringLiteral(".");
        MsgBox(msg, dialogs::vbOKOnly);
        throw PostingRefused(msg);
    }

    const Currency totaleIva = calcolo::prodotto(iva, quantita);
    const Currency totaleImponibile = calcolo::prodotto(imponibile, quantita);
    const Currency totaleUsato = calcolo::prodotto(usatoUnitario, quantita);
    if (modo == AGGIUNGE || modo == STORNA) {
        // A removal takes back exactly what an addition put in.
        const int segno = modo == AGGIUNGE ? 1 : -1;
        if (k >= 0) {
            Slot& t = slot[size_t(k)];
            // Set on a removal too, since slotDelCodice may have returned a free slot or one whose
            // rows cancel out.
            t.codice = codice;
            // With prices without VAT too the slot keeps its rows' VAT, both ways: clearing it
            // would leave a summary that no removal can bring back, and a document posted with
            // no VAT.
            const Currency imponibileRighe = t.imponibile + t.restoImponibile + (segno > 0 ? totaleImponibile : -totaleImponibile);
            const Currency ivaRighe = t.iva + t.restoIva + (segno > 0 ? totaleIva : -totaleIva);
            // Without a rule from the caller the header is queried again for each row summed.
            const Regola regola = testata.regola ? *testata.regola : regolaRiepilogo(db, riepilogo);
            const Secchio f = scontaSecchio(regola, finisceSecchio(regola, imponibileRighe, ivaRighe, aliquotaIva(codice)));
            t.imponibile = f.imponibile;
            t.iva = f.iva;
            // The remainder takes whatever rounding and discount left out, so that the next write
            // can start from the full sum. Without a discount, 10.00 with 0.0040 plus a row of
            // 5.0030 gives 15.0070, kept as 15.01 and -0.0030; taking the row out gives 10.0040,
            // thus 10.00 and 0.0040 again.
            t.restoImponibile = imponibileRighe - t.imponibile;
            t.restoIva = ivaRighe - t.iva;
        }
        usato += segno > 0 ? totaleUsato : -totaleUsato;
    }

    // The slot the row moved, and the used-book total; where the slot's rows sum to nothing any
    // more (its last row taken back) it lets its code go and the ones after it move up, as the
    // whole routine lays the summary out once it has summed every row.
    int primo = k, ultimo = k;
    // An addition can end here as well: a row of zero amounts put in a free slot leaves it empty,
    // and the code just written is dropped.
    if (k >= 0 && slot[size_t(k)].vuoto() && !riepilogo.ricalcolo) {
        // compatta may return an index below k when an earlier slot was empty, or 6 when nothing
        // changed; the minimum keeps the row's slot in the range written. The range runs to the
        // last slot because all those after a gap may have moved.
        primo = std::min(k, compatta(slot));
        ultimo = int(slot.size()) - 1;
    }
    QString assegna = QStringLiteral("UPDATE %1 SET ").arg(tabella);
    QVariantList valori;
    // With k at -1 the loop does not run and the UPDATE sets IMPORTOUSATO alone. The values must
    // be appended in the order of the placeholders, the key last.
    for (int i = primo; k >= 0 && i <= ultimo; ++i) {
        const Slot& t = slot[size_t(i)];
        assegna += QStringLiteral("CIVA%1 = ?, TOTIMP%1 = ?, TOTIVA%1 = ?, RESTOIMP%1 = ?, RESTOIVA%1 = ?, ").arg(i + 1);
        valori << t.codice << t.imponibile.toVariant() << t.iva.toVariant() << t.restoImponibile.toVariant()
               << t.restoIva.toVariant();
    }
    valori << usato.toVariant() << riepilogo.OPERMAGA << riepilogo.TIPO;
    db.execute(assegna + QStringLiteral("IMPORTOUSATO = ? WHERE OPERMAGA = ? AND TIPO = ?"), valori);
    tr.commit();

    // The caller's variables are assigned only after the commit, so that an exception does not
    // leave them with a code the summary never took.
    codiceIva = codice;
    imponibileUnitario = imponibile;
    ivaUnitaria = iva;
}

void SOMMAivariga(Currency& imponibileUnitario, Currency& ivaUnitaria, QString& codiceIva, Currency quantita,
                  db::Recordset& rsIva, const QString& tabellaIva, int modo, Currency usatoUnitario,
                  const QDate& dataDocumento, db::Recordset& rsCorpo, db::Recordset& rsTesta,
                  bool scontoDefiscalizzato) {
    const Riepilogo riepilogo{tabellaIva, rsIva[QStringLiteral("OPERMAGA")].toLong(), rsIva[QStringLiteral("TIPO")].str()};
    Riga riga{rsCorpo[QStringLiteral("PREZZO")].cur(), rsCorpo[QStringLiteral("SCO1")].cur(),
              rsCorpo[QStringLiteral("SCO2")].cur(),   rsCorpo[QStringLiteral("SCO3")].cur(),
              rsCorpo[QStringLiteral("SCO4")].cur(),   rsCorpo[QStringLiteral("VARIAZ")].cur()};
    Testata testata{rsTesta[QStringLiteral("CODIVA")].str(), rsTesta[QStringLiteral("TIPO")].str(), {}};
    // Taking the rule from the window's header spares the query by key, which remains the way for
    // a recordset lacking either field.
    if (rsTesta.hasField(QStringLiteral("MENUPROV")) && rsTesta.hasField(QStringLiteral("SCONTO")))
        testata.regola = regolaRiepilogo(riepilogo.TIPO, rsTesta[QStringLiteral("MENUPROV")].str(),
                                         rsTesta[QStringLiteral("SCONTO")].cur());
    // A sale's row, split again at a code in force, is split from the net it charges, as its
    // shares were and as the recalculation splits it; a purchase's from its price.
    bool defiscalizzato = scontoDefiscalizzato;
    if (testata.TIPO != QLatin1String("AM") && testata.TIPO != QLatin1String("BF") &&
        CONTROLLAdataiva(codiceIva, dataDocumento) != codiceIva) {
        // The new Riga holds the net price alone, with discounts and variation at zero, so that
        // the split at the new code cannot take them off a second time. For the same reason the
        // discount flag drops to false below.
        riga = Riga{SCORPORAprezzo(riga.PREZZO, riga.SCO1, riga.SCO2, riga.SCO3, riga.SCO4, riga.VARIAZ,
                                   scontoDefiscalizzato, rsCorpo[QStringLiteral("CODIVA")].str(), {},
                                   QStringLiteral("VF"), false, false),
                    {}, {}, {}, {}, {}};
        defiscalizzato = false;
    }
    SOMMAivariga(imponibileUnitario, ivaUnitaria, codiceIva, quantita, riepilogo, modo, usatoUnitario, dataDocumento,
                 riga, testata, defiscalizzato);
    // The UPDATE went past this recordset, which would otherwise go on showing the old slots.
    rsIva.Requery();
}

} // namespace REGISTRAiva

} // namespace velmo::posting
