/*
 * Prints invoices, credit notes and quotes at fixed positions on the page, and works out the VAT
 * summary and totals that stand at their foot. STAMPAfatture checks the request, hands the FD
 * layout to another routine and otherwise runs one Fattura object for one document. Its stampa()
 * reads the texts and column layout first, draws the first page's frame, then the rows, which turn
 * pages as they fill and build up the quantity and amount totals, and last the foot that uses
 * those totals. The VAT figures come from the document's VAT record through CALCOLAimpiva,
 * RAGGRUPPAimpiva and righeCastelletto, in that order. PrezzoRiga answers the price questions of
 * one row and Aliquote remembers the VAT wordings already looked up.
 */
#include "printing/stampa_fatture.h"
#include "printing/stampa_fatture_campi.h"

#include "company/immagini.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/righe_lista.h"
#include "posting/tipi.h"
#include "printing/foglio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace velmo::printing {

using namespace print;

// Gathers what pricing needs from the row and the header, so that the methods below read the
// recordset again only for the discounts. codIva_ is worked out from data_, and C++ initialises
// members in the order the class declares them, whatever this list says: data_ must stay declared
// before codIva_. A header without a date field gives an invalid QDate.
campi::PrezzoRiga::PrezzoRiga(const db::Recordset& riga, const db::Recordset& testa, const QString& ivaArticolo)
    : riga_(riga),
      data_(testa.hasField(QStringLiteral("data")) ? testa[QStringLiteral("data")].date() : QDate()),
      ivaArticolo_(ivaArticolo),
      codIva_(posting::CONTROLLAdataiva(ivaArticolo, data_)),
      ivaTesta_(campi::txt(testa, QStringLiteral("CODIVA"))),
      ivaRiga_(campi::txt(riga, QStringLiteral("CODIVA")).trimmed()),
      tipo_(campi::txt(testa, QStringLiteral("TIPO")).trimmed()),
      tqua_(campi::txt(riga, QStringLiteral("TQUA")).toUpper()),
      defisc_(campi::txt(testa, QStringLiteral("scode")).toUpper() == QLatin1String("S")),
      prezzo_(campi::cur(riga, QStringLiteral("PREZZO"))),
      variaz_(campi::cur(riga, QStringLiteral("VARIAZ"))) {
    // Both codes must be blank for the row to count as without VAT; the row's own code in ivaRiga_
    // has no say here. The flag selects the branch taken in scorporato().
    senzaIva_ = codIva_.trimmed().isEmpty() && ivaTesta_.trimmed().isEmpty();
    // The header's type wins; the row's is read only when the header has none.
    if (tipo_.isEmpty()) tipo_ = campi::txt(riga, QStringLiteral("TIPO")).trimmed();
}

// Price of one unit by way of the posting routines. With `scontato` false the four discounts go in
// as zero, which gives the price to show beside a separate discounts column; `netto` counts only
// when the row has a VAT code to work with.
vb::Currency campi::PrezzoRiga::scorporato(bool scontato, bool netto) const {
    auto sconto = [&](const char* f) { return scontato ? campi::cur(riga_, QLatin1String(f)) : vb::Currency(); };
    vb::Currency s1 = sconto("sco1"), s2 = sconto("sco2"), s3 = sconto("sco3"), s4 = sconto("sco4");
    if (senzaIva_) {
        // With no VAT code there is nothing to take out, so only the discounts and the variation
        // are applied, for a quantity of 1. The result comes back in p, which is why a copy is
        // passed and prezzo_ stays as read.
        vb::Currency p = prezzo_;
        posting::SCORPORAsconto(s1, s2, s3, s4, vb::Currency::fromDouble(1), p, variaz_);
        return p;
    }
    return posting::SCORPORAprezzo(prezzo_, s1, s2, s3, s4, variaz_, defisc_, codIva_, ivaTesta_, tipo_, false, netto);
}

// Unit price with the discounts in, as the posting side computes it. Unlike scorporato(), it
// prefers the row's own VAT code and falls back on the article's only when the row's is blank.
vb::Currency campi::PrezzoRiga::unitario() const {
    auto sconto = [&](const char* f) { return campi::cur(riga_, QLatin1String(f)); };
    return posting::unitarioRiga({prezzo_, variaz_, {sconto("sco1"), sconto("sco2"), sconto("sco3"), sconto("sco4")},
                                  tqua_, ivaRiga_.isEmpty() ? codIva_.trimmed() : ivaRiga_, ivaTesta_.trimmed(), tipo_,
                                  defisc_});
}

// The unit price is fixed first and the quantity applied to it after, through the same posting
// routine family, so the amount follows from unitario() and not from a separate calculation.
vb::Currency campi::PrezzoRiga::importo(vb::Currency qta) const { return posting::importoRiga(unitario(), qta); }

// The header's code, when there is one, replaces the article's for the whole document; either is
// then checked against the document's date.
QString campi::PrezzoRiga::codiceAliquota() const {
    return posting::CONTROLLAdataiva(ivaTesta_.trimmed().isEmpty() ? ivaArticolo_ : ivaTesta_, data_);
}

// Wording of a VAT code, looked up once and then served from the cache. The same code has two
// wordings, so the key carries the kind: code 22 is kept as "22|A" for the rate and "22|E" for the
// exemption. A blank code returns empty without a lookup.
QString campi::Aliquote::testo(const QString& codice, bool esenzione) {
    if (codice.trimmed().isEmpty()) return QString();
    const QString chiave = codice + (esenzione ? QStringLiteral("|E") : QStringLiteral("|A"));
    if (auto it = cache_.find(chiave); it != cache_.end()) return it->second;
    QString t;
    // A refused code prints as an empty text instead of stopping the document, and the empty
    // result is cached too, so the refusal is not provoked again for each row. Other exceptions
    // pass through to the caller.
    try {
        t = posting::VEDEALIQUOTAdacodiceiva(codice, false, false, esenzione);
    } catch (const posting::PostingRefused&) {
        t.clear();
    }
    cache_[chiave] = t;
    return t;
}

QString campi::Aliquote::testoOesenzione(const QString& codice) {
    // A rate of nought says why: the exemption wording of the code, as the law wants it.
    const QString t = testo(codice, false);
    // The test is on the formatted text, with its comma: if the rate's format changed to "0" or
    // "0.00", the exemption wording would no longer be fetched.
    return t == QLatin1String("0,00") ? testo(codice, true) : t;
}

// Chooses the wording by the bucket the line came from. Bucket 1 shows its rate unless the header
// imposes a code, whose exemption wording is then used in place of the line's; bucket 2 asks for
// the exemption wording, 3 to 5 for the rate. Lines from outside these five let the rate decide.
QString campi::Aliquote::testoCastelletto(int secchio, const QString& codice, const QString& codiceTesta) {
    switch (secchio) {
    case 1:
        return codiceTesta.trimmed().isEmpty() ? testo(codice, false) : testo(codiceTesta.trimmed(), true);
    case 2:
        return testo(codice, true);
    case 3:
    case 4:
    case 5:
        return testo(codice, false);
    default:
        return testoOesenzione(codice);
    }
}

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The company's corner of the page: left of the customer block, above the destination line.
constexpr double kLogoLarghezza = 5600, kLogoAltezza = 2950;

using campi::cur;
using campi::dx;
using campi::sx;
using campi::txt;

// Codes are equal only when both are present and of the same kind. Text "22" matches text "22",
// but not the number 0 that marks a free bucket, and two missing codes do not match each other, so
// expenses without a code are not merged into a bucket by accident. Text is compared untrimmed.
bool stessoCodice(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid()) return false;
    const bool ta = a.typeId() == QMetaType::QString, tb = b.typeId() == QMetaType::QString;
    if (ta != tb) return false;
    return ta ? a.toString() == b.toString() : a.toInt() == b.toInt();
}
// True for a code that is there but says nothing, an empty text or the number 0. A null is not
// empty in this sense: a bucket with an amount whose code is missing in the record is not taken
// for a free one.
bool codiceVuoto(const QVariant& c) {
    return !c.isNull() && ((c.typeId() == QMetaType::QString && c.toString().isEmpty()) ||
                           (c.typeId() != QMetaType::QString && c.toInt() == 0));
}
// Codes read from the record are text, or an invalid QVariant when the field is absent or null.
// This keeps them apart from the numeric 0 set by CALCOLAimpiva.
QVariant codiceDa(const db::Recordset& rs, const QString& f) {
    if (!rs.hasField(f) || rs[f].isNull()) return QVariant();
    return QVariant(rs[f].str());
}
// A number here can only be the free-bucket mark, so it prints as nothing.
QString testoCodice(const QVariant& c) { return c.typeId() == QMetaType::QString ? c.toString().trimmed() : QString(); }

} // namespace

// Loads the VAT record into numbered slots that the next two functions rely on. Bucket k keeps its
// taxable amount at 3k-2, its VAT at 3k-1 and its code at 3k: bucket 2 uses amounts 4 and 5 and
// code 6. From 16 on come the expenses, VAT before taxable amount for the first pair (16, 17),
// then the exempt amount (18) and the CONAI pair, taxable before VAT (19, 20); their codes are at
// 21, 22 and 23.
void CALCOLAimpiva(const db::Recordset& iva, RiepilogoIva& r) {
    r = RiepilogoIva{};
    // The number 0 marks a bucket as free. It must be set before the buckets are read, since those
    // without a taxable amount are skipped and keep it, and RAGGRUPPAimpiva looks for it.
    for (int i = 1; i <= 25; ++i) r.codice[i] = QVariant(0);
    for (int k = 1; k <= 5; ++k) {
        const vb::Currency imp = cur(iva, QStringLiteral("TOTIMP%1").arg(k));
        if (imp == vb::Currency()) continue;
        r.importo[3 * k - 2] = imp;
        r.importo[3 * k - 1] = cur(iva, QStringLiteral("TOTIVA%1").arg(k));
        r.codice[3 * k] = codiceDa(iva, QStringLiteral("CIVA%1").arg(k));
    }
    // Two kinds of expenses share one slot from here on, under the single code CIVATRA. With
    // IMPTRA 10.00 and IMPALT 4.00, slot 17 holds 14.00.
    r.importo[16] = cur(iva, S("IVATRA")) + cur(iva, S("IVAALT"));
    r.importo[17] = cur(iva, S("IMPTRA")) + cur(iva, S("IMPALT"));
    r.importo[18] = cur(iva, S("IMPESE"));
    r.importo[19] = cur(iva, S("IMPCONAI"));
    r.importo[20] = cur(iva, S("IVACONAI"));
    r.codice[21] = codiceDa(iva, S("CIVATRA"));
    r.codice[22] = codiceDa(iva, S("CIVAESE"));
    r.codice[23] = codiceDa(iva, S("CIVACONAI"));
    // The sixth bucket stays outside the arrays, so the loops over five buckets neither match its
    // code nor add expenses to it; righeCastelletto gives it a line of its own.
    r.imponibile6 = cur(iva, S("TOTIMP6"));
    r.imposta6 = cur(iva, S("TOTIVA6"));
    r.codice6 = txt(iva, S("CIVA6"));
    for (auto& a : r.importo) a = a.round(2);
}

// Moves the expenses into the bucket that has their VAT code, so that one code gives one line.
// With bucket 1 at 100.00 plus 22.00 of VAT and expenses of 10.00 plus 2.20 under the same code,
// bucket 1 becomes 110.00 plus 24.20. Call it once on a summary just filled by CALCOLAimpiva: a
// second call would add the CONAI amounts again.
void RAGGRUPPAimpiva(RiepilogoIva& r) {
    for (int k = 1; k <= 5; ++k)
        if (stessoCodice(r.codice[3 * k], r.codice[21])) {
            r.importo[3 * k - 2] += r.importo[17];
            r.importo[3 * k - 1] += r.importo[16];
            // Emptied once moved: the remainders stored below are taken from these slots, and an
            // amount left here would be listed and totalled twice.
            r.importo[16] = r.importo[17] = vb::Currency();
            break;
        }
    // What no bucket took, or zero after a match. righeCastelletto prints a separate line when
    // either is not zero.
    r.restoSpese = r.importo[17];
    r.restoIvaSpese = r.importo[16];

    // Exempt expenses have two chances: a bucket with their code, then the first free one. The
    // match must come first, or an existing bucket with the same code would get a twin.
    bool trovato = false;
    for (int k = 1; k <= 5 && !trovato; ++k)
        if (stessoCodice(r.codice[3 * k], r.codice[22])) {
            r.importo[3 * k - 2] += r.importo[18];
            r.importo[18] = vb::Currency();
            trovato = true;
        }
    for (int k = 1; k <= 5 && !trovato; ++k)
        if (r.importo[3 * k - 2] == vb::Currency() && codiceVuoto(r.codice[3 * k])) {
            // The free bucket takes over the code as well as the amount, so later steps treat it
            // as an ordinary bucket. Slot 18 keeps its amount on this path; eseneInBucket is what
            // stops it from being listed again.
            r.codice[3 * k] = r.codice[22];
            r.importo[3 * k - 2] += r.importo[18];
            trovato = true;
        }
    r.eseneInBucket = trovato;

    // Comes after the exempt expenses on purpose of order: a CONAI contribution with their code
    // can then join the bucket they have just opened. Slots 19 and 20 keep their amounts, and
    // conaiInBucket tells righeCastelletto not to list them.
    for (int k = 1; k <= 5; ++k)
        if (stessoCodice(r.codice[3 * k], r.codice[23])) {
            r.importo[3 * k - 2] += r.importo[19];
            r.importo[3 * k - 1] += r.importo[20];
            r.conaiInBucket = true;
        }
    for (auto& a : r.importo) a = a.round(2);
}

// Turns the regrouped summary into the lines to print: the buckets with a taxable amount, then the
// expenses nobody took, the sixth bucket, the exempt expenses and the CONAI contribution. Expects
// RAGGRUPPAimpiva to have run, since its remainders and flags decide which of the later lines
// exist. The VAT record is read again only for the codes.
std::vector<RigaCastelletto> righeCastelletto(const RiepilogoIva& r, const db::Recordset& iva,
                                              const QString& codiceIvaTesta) {
    std::vector<RigaCastelletto> out;
    const vb::Currency zero;
    for (int k = 1; k <= 5; ++k) {
        if (r.imponibile(k) == zero) continue;
        RigaCastelletto riga{QString(), r.imponibile(k), r.imposta(k), k};
        QString proprio = txt(iva, QStringLiteral("CIVA%1").arg(k)).trimmed();
        // A code on the header replaces that of bucket 1 only; the other buckets keep theirs.
        if (k == 1 && !codiceIvaTesta.trimmed().isEmpty()) proprio = codiceIvaTesta.trimmed();
        if (proprio.isEmpty() && k >= 2) {
            // A bucket filled by the expenses alone carries no code of its own: the expense
            // whose amount it holds gives it.
            for (const char* e : {"TRA", "ALT", "ESE", "CONAI"})
                if (cur(iva, QStringLiteral("IMP%1").arg(QLatin1String(e))) == r.imponibile(k)) {
                    proprio = txt(iva, QStringLiteral("CIVA%1").arg(QLatin1String(e))).trimmed();
                    break;
                }
            // No single expense equals the bucket's amount, as when two of them were added
            // together in it: the code that the regrouping left in the slot is used, empty if it
            // is still the free mark.
            if (proprio.isEmpty()) proprio = testoCodice(r.codice[3 * k]);
        }
        riga.codice = proprio;
        out.push_back(riga);
    }
    // Either figure is enough to give a line, so a VAT amount without a taxable one still reaches
    // the total. This line and those after it are built without a bucket number, being outside the
    // five.
    if (r.restoSpese != zero || r.restoIvaSpese != zero)
        out.push_back({testoCodice(r.codice[21]), r.restoSpese, r.restoIvaSpese});
    if (r.imponibile6 != zero) out.push_back({r.codice6.trimmed(), r.imponibile6, r.imposta6});
    if (!r.eseneInBucket && r.importo[18] != zero) out.push_back({testoCodice(r.codice[22]), r.importo[18], zero});
    if (!r.conaiInBucket && (r.importo[19] != zero || r.importo[20] != zero))
        out.push_back({testoCodice(r.codice[23]), r.importo[19], r.importo[20]});
    return out;
}

// The document's total is the sum of the very lines shown in the VAT box, so the two cannot
// disagree. Lines of 110.00 plus 24.20 and 5.00 plus 0.00 give 139.20; an empty list gives zero.
vb::Currency totaleCastelletto(const std::vector<RigaCastelletto>& righe) {
    vb::Currency t;
    for (const auto& r : righe) t += r.imponibile + r.imposta;
    return t;
}

// Goods with their VAT, read from the record's six buckets as stored and not from the regrouped
// summary, into which expenses have been merged. Each figure is rounded before adding, as the
// printed ones are: 10.004 and 10.004 make 20.00, where rounding the sum would give 20.01.
vb::Currency merceIvata(const db::Recordset& iva) {
    vb::Currency t;
    for (int k = 1; k <= 6; ++k)
        t += cur(iva, QStringLiteral("TOTIMP%1").arg(k)).round(2) + cur(iva, QStringLiteral("TOTIVA%1").arg(k)).round(2);
    return t;
}

// ---- the layout ----------------------------------------------------------------------------------

namespace {

// Lays out one document. An object serves for a single stampa(): the totals only grow and
// limiteRighe_ is only lowered, so a second run would start from the first one's leftovers. The
// header, company and run are held by reference and must outlive it; rows and VAT record are
// pointers and may be null, the header may not.
class Fattura : public Foglio {
public:
    // `run` is the current print run, whose sheet the base draws on.
    Fattura(PrintCall& c, PrintRun& run, db::Recordset& ditta)
        : Foglio(c), run_(run), ditta_(ditta), testa_(*c.A_RS1), corpo_(c.A_RS2), iva_(c.A_RS3) {}

    void stampa();

private:
    // Exact comparisons in capitals: they count on STAMPAfatture having upper-cased the document
    // kind and the layout.
    bool fattura() const { return c_.A_cosa == QLatin1String("FATTURA"); }
    bool nota() const { return c_.A_cosa == QLatin1String("CL_NOTE"); }
    bool preventivo() const { return c_.A_cosa == QLatin1String("PREVENT"); }
    bool fac() const { return c_.A_MODULO == QLatin1String("FAC"); }
    // The accompanying invoice travels with the goods: its own frame, band and transport block.
    bool accompagnatoria() const {
        return fattura() && (c_.A_MODULO == QLatin1String("FA") || fac());
    }
    // QStringList::value gives an empty text beyond the end, so a short address list prints blanks
    // instead of failing.
    QString riga(int n, const QStringList& l) const { return l.value(n); }

    // Changes face and size only; bold stays as the caller left it.
    void corpo(double punti) { pic_.font.name = S("Courier New"), pic_.font.size = punti; }

    QString aliquota(const QString& codice, bool esenzione) { return aliquote_.testo(codice, esenzione); }
    // The deferred-VAT wording of a document with deferred VAT (empty, after the message, when
    // its code is missing); none for a document without.
    std::optional<QString> ivaDifferita();

    void cornice();
    void corniceFA();
    void bandaFA();
    void trasporto();
    void ditta();
    void cliente();
    void destinazione();
    void pagamento();
    void datiDocumento();
    void righe();
    // The rows' columns, with (`fac`) or without the packages, under their headings.
    Tracciato tracciato(bool fac);
    void rigaArticolo(const RigaStampa& r);
    void controllaPagina(bool contaRiga);
    void pagina() override;
    void piedePagina() override;
    void fineCorpo();
    void piede();
    void totaliUltimaPagina(const std::vector<RigaCastelletto>& castelletto);
    // The VAT box's lines, from the summary of the document's VAT record.
    std::vector<RigaCastelletto> castelletto() const;
    // The totals line under its captions: goods, discount and goods after VAT at `yMerce`, the
    // expenses, the line's total and the packages at `ySpese`.
    void lineaTotali(long yMerce, long ySpese);
    // The document's total at Y under its caption, 14 points bold, from `x` by its length.
    void totaleDocumento(vb::Currency totale, long y, long x);
    void segue();

    PrintRun& run_;
    db::Recordset& ditta_;
    db::Recordset& testa_;
    db::Recordset* corpo_;
    db::Recordset* iva_;

    // The first three are filled once by stampa() before the first page, because every page
    // repeats them. differita_ is set by cornice() and read by totaliUltimaPagina().
    QString destTesto_, pagaTesto_, bancaTesto_, differita_;
    vb::Currency incassato_;
    // Turned off for a quote whose company setting says so; the VAT box then loses its captions,
    // wordings and amounts, while the document's total still prints.
    bool prezzi_ = true;
    // Rows counted on a page before it turns, whatever the height left. stampa() takes 3 away for
    // the company note and 3 for the privacy text, so with both it is 27.
    int limiteRighe_ = 33;
    long y_ = 0;
    // Top of the totals band, and the lower limit of the rows. The frame sets it (12400, or 12500
    // for the accompanying invoice), so a frame must be drawn before anything placed relative to
    // it.
    long base_ = 12400;
    long destra_ = 0;
    long notaX_ = 2000;
    // The rows' columns, and those whose headings the frame shows (a credit note or quote in
    // the layout with packages keeps the standard frame's).
    Tracciato colonne_, titoli_;
    // Running totals over the whole document, not per page. rigaArticolo() adds to them, and the
    // foot reads them after the last row.
    vb::Currency totQta_, lordo_, netto_;
    campi::Aliquote aliquote_;
};


// Three outcomes for the callers: no value when the flag is blank or "N", an empty text when the
// wording's record is missing, otherwise the wording. Callers therefore test the optional itself,
// not the text. Each call repeats the query.
std::optional<QString> Fattura::ivaDifferita() {
    const QString ivaDiff = txt(testa_, S("IVADIFFERITA")).trimmed();
    if (ivaDiff.isEmpty() || ivaDiff.toUpper() == QLatin1String("N"))
        return std::nullopt;
    QString differita;
    db::Recordset alt = ctx().DBazienda->openRecordset(S("SELECT DES, C1 FROM vlm_alt WHERE TIP = ? AND COD = ?"),
                                                       {S("ID"), S("ID")});
    if (alt.EOF_())
        MsgBox(S("Attenzione: Codice iva relativa all'iva differita non inserito (ID)."), dialogs::vbExclamation);
    else
        differita = alt[S("DES")].str() + alt[S("C1")].str();
    return differita;
}

// Frame of the accompanying invoice. Here and in cornice() box takes top, left, right and bottom,
// so equal top and bottom, as with 4800, draw a single rule. It stops at the rows: the totals and
// transport boxes are drawn later by bandaFA() and trasporto(), on the last page only.
void Fattura::corniceFA() {
    const long R = destra_;
    box(100, 70, R, 3850);
    box(3950, 70, R, 5500);
    box(5600, 70, R, 12500);
    base_ = 12500;
    box(4800, 70, R, 4800);
    box(5870, 70, R, 5870);
    // Clear of the frame's left rule, as in the standard frame.
    voce(S("Modalità di pagamento"), 4050, 100);
    voce(S("Banca di appoggio"), 4050, 4500);
    // Clear of the frame's left rule, as the frame's other captions; no mark in the margin, where a
    // dash would stand over the rule.
    voce(S("Documento Numero "), 4850, 100);
    voce(S("Sezionale Data     "), 4850, 2200);
    voce(S("Cliente Partita Iva "), 4850, 4350);
    voce(S("Codice Fiscale  Telefono      Pagina"), 4850, 6800);
    titoliColonne(titoli_, 5650);
}

// Draws the empty form of a page, totals band included, and sets base_ on the way. For the
// accompanying invoice it leaves early, so prezzi_ stays true and differita_ empty there, and
// bandaFA() fetches the deferred-VAT wording itself.
void Fattura::cornice() {
    if (accompagnatoria()) {
        corniceFA();
        return;
    }
    const long R = destra_;
    pic_.font.size = 9.75;
    pic_.font.bold = false;
    box(100, 70, R, 3850);
    box(3950, 70, R, 5500);
    if (preventivo()) {
        voce(S("Oggetto: "), 4050, 100);
    } else {
        voce(S("Modalità di pagamento"), 4050, 100);
        voce(S("Banca di appoggio"), 4050, 4500);
    }
    box(4800, 70, R, 4800);
    // Clear of the frame's left rule, as the frame's other captions; no mark in the margin, where a
    // dash would stand over the rule.
    voce(S("Documento Numero "), 4850, 100);
    voce(c_.A_MODULO == QLatin1String("ED") ? S("          Data     ") : S("  Sez.    Data     "), 4850, 2200);
    voce(S("Cliente Partita Iva "), 4850, 4350);
    voce(S("Codice Fiscale  Telefono      Pagina"), 4850, 6800);
    box(5600, 70, R, 12400);
    // Set before the boxes below, whose positions count from it: the VAT box runs from 13900 to
    // 15400.
    base_ = 12400;
    box(5870, 70, R, 5870);
    titoliColonne(titoli_, 5650);

    box(base_ + 50, 70, R, 15700);
    voce(S("Tot Merce Sconto Tot.Netto Trasporto Altrespese Spese es.     Totale  Colli ") +
             (preventivo() ? QString() : S("Scontrino")),
         base_ + 100, 100);
    if (preventivo() && txt(ditta_, S("STAPREZZOPREVENTIVI")).trimmed().toUpper() == QLatin1String("N")) prezzi_ = false;

    QString differita;
    QString didascalia = S("Castelletto iva.");
    // A quote is not asked about deferred VAT, which also spares it the warning for a missing
    // wording.
    if (const auto d = preventivo() ? std::nullopt : ivaDifferita()) {
        differita = *d;
        didascalia += S("     ") + differita;
    }
    voce(didascalia, base_ + 1300, 200);
    if (prezzi_ && !preventivo() && txt(testa_, S("scode")).toUpper() == QLatin1String("S"))
        voce(S("Sconto applicato sull'imponibile defiscalizzato."), base_ + 1300, 2500);
    if (prezzi_) {
        // Over the codes (X 250), clear of the VAT box's left rule at X 200.
        voce(S("Cod."), base_ + 1500, 250);
        voce(S("Aliquota o esenzione"), base_ + 1500, 900);
        voce(S("Imponibile"), base_ + 1500, 4500);
        voce(S("Imposta"), base_ + 1500, 6200);
    }
    differita_ = differita;
    box(base_ + 1500, 200, 7200, 15400);
    box(base_ + 1500, 8000, 11000, 15300);
}

// What stands in the totals band of the last page only: the VAT lines, the document total's
// caption, the collected amount and the signature.
void Fattura::totaliUltimaPagina(const std::vector<RigaCastelletto>& castelletto) {
    long y = base_ + 1700;
    if (prezzi_) {
        // In the size of the amounts beside them, so that lines 150 apart do not run together.
        const double prima = pic_.font.size;
        pic_.font.size = 8.25;
        const QString codiceTesta = txt(testa_, S("CODIVA"));
        for (const auto& l : castelletto) {
            dato(l.codice, y, 250);
            // Cut before the taxable amount's column (its caption at X 4500).
            datoColonna(aliquote_.testoCastelletto(l.secchio, l.codice, codiceTesta), y, 900, 3540);
            y += 150;
        }
        pic_.font.size = prima;
    }
    // y is now one step below the last VAT line, so the wording closes the list.
    if (!differita_.isEmpty()) {
        const double prima = pic_.font.size;
        pic_.font.size = 8;
        dato(differita_, y, 200);
        pic_.font.size = prima;
    }
    const double prima = pic_.font.size;
    pic_.font.size = 9.75;
    pic_.font.bold = true;
    // The longer the caption, the further left it starts, to keep all three within the box on the
    // right.
    if (fattura()) voce(S("Totale Fattura"), base_ + 2000, 8700);
    else if (nota()) voce(S("Totale Nota Credito"), base_ + 2000, 8500);
    else voce(S("Totale Preventivo"), base_ + 2000, 8600);
    pic_.font.bold = false;
    // A credit note is money the shop owes: nothing of it is collected.
    if (incassato_ != vb::Currency() && !nota())
        voce(S("Importo incassato ") + vb::Format(incassato_, S("0.00")), base_ + 3050, 100);
    if (c_.A_FIRMA && fattura()) voce(S("Firma per ricevuta ______________________________"), base_ + 3050, 5090);
    pic_.font.size = prima;
}

// A page that is not the document's last says where the document goes on, where the last
// one has its total.
void Fattura::segue() {
    const double prima = pic_.font.size;
    const bool grassetto = pic_.font.bold;
    pic_.font.size = 9.75;
    pic_.font.bold = true;
    voce(S("Segue a pagina %1").arg(pagina_ + 1), accompagnatoria() ? base_ + 300 : base_ + 2000,
         accompagnatoria() ? 4500 : 8300);
    pic_.font.bold = grassetto;
    pic_.font.size = prima;
}

void Fattura::ditta() {
    if (ctx().LOGOfattura) {
        // A logo larger than the company's corner is drawn smaller, so that it never covers
        // the customer or the payment band.
        const QImage logo = campi::logoDitta(kLogoLarghezza, kLogoAltezza);
        // With no usable image the company's text lines are printed instead, so the corner is not
        // left blank.
        if (!logo.isNull()) {
            STAMPAimmagine(logo, 100, 100, c_.A_stavid, c_.A_MIAST);
            return;
        }
    }
    // Left of the customer (X 6000), above the payment band.
    righeDitta(campi::righeDitta(c_.RIGHEintestazione, true), 100, 100, 5800, 3900);
}

// The address follows the name down the page. With a name on one line the street is at 2150; a
// name on two lines pushes it to 2400.
void Fattura::cliente() {
    const QStringList& d = c_.RIGHEdestinatario;
    pic_.font.size = 12;
    long y = 1650;
    dato(S("Spettabile"), y, 6000);
    // A name longer than the registry's is cut at the block's edge.
    for (const QString& l : campi::righeNome(riga(1, d), riga(2, d))) {
        y += 250;
        datoColonna(l, y, 6000, destra_ - 6000 - 60);
    }
    y += 250;
    dato(riga(3, d), y, 6000);
    y += 250;
    dato(riga(4, d) + riga(5, d), y, 6000);
}

void Fattura::destinazione() { destinazioneDiversa(destTesto_); }

// Fills the band between 3950 and 5500 with the subject of a quote, or with payment terms and bank
// for the other documents.
void Fattura::pagamento() {
    pic_.font.size = 12;
    if (preventivo()) {
        const QString oggetto = txt(testa_, S("NOTEbuonoi"));
        // Read whole: smaller, then on a second line above the box's rule.
        if (!oggetto.isEmpty())
            STAMPAtestoRighe(oggetto, 4390, 100, destra_ - 200, 2, 190, 8, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
        return;
    }
    dato(pagaTesto_.trimmed(), 4390, 100);
    // The bank's text is shrunk by its length: up to 40 characters at size 12, 41 to 49 at 10,
    // from 50 at 7.5 and 50 lower, as smaller type drawn from the same top would stand high beside
    // the payment terms.
    const int n = bancaTesto_.size();
    long y = 4390;
    if (n >= 50) {
        pic_.font.size = 7.5;
        y = 4440;
    } else if (n >= 41) {
        pic_.font.size = 10;
    }
    dato(bancaTesto_, y, 4500);
}

// Fills the line under the document captions: title, number, section, date, customer, tax codes
// and page. Several fields depend on the section, whose settings sit in numbered columns of the
// company record.
void Fattura::datiDocumento() {
    const QStringList& d = c_.RIGHEdestinatario;
    pic_.font.size = 10;
    const long y = 5170;
    const QString sez = txt(testa_, S("SEZIONALE")).trimmed();
    // A blank section and "0" are treated as section 1. Beyond that only a single digit from 2 to
    // 9 has settings.
    const bool sezBase = sez.isEmpty() || sez == QLatin1String("0") || sez == QLatin1String("1");
    const bool sezAltra = sez.size() == 1 && sez[0] >= QLatin1Char('2') && sez[0] <= QLatin1Char('9');
    // Reads the section's column of the company record: "barra" gives barra3 for section 3 and
    // barra1 for a blank one. No value comes back for a section such as "12", for an absent column
    // or for a null, and the caller then keeps its default.
    auto campoSez = [&](const QString& radice) -> std::optional<QString> {
        const QString f = radice + (sezBase ? S("1") : sez);
        if (!(sezBase || sezAltra) || !ditta_.hasField(f) || ditta_[f].isNull()) return std::nullopt;
        return ditta_[f].str();
    };
    QString titolo = S("Fattura");
    if (nota()) titolo = S("Nota cred.");
    else if (preventivo()) titolo = S("Preventivo");
    else if (auto t = campoSez(S("tipo"))) titolo = *t;
    voce(titolo, y, 100);

    const QDate dataFat = testa_.hasField(S("DATAFAT")) ? testa_[S("DATAFAT")].date() : QDate();
    QString numero = txt(testa_, S("fat")).trimmed();
    if (dataFat.isValid()) numero += S("/") + QString::number(dataFat.year());
    QString suffisso;
    if (auto b = campoSez(S("barra"))) {
        // At most the slash and four characters. A column that exists but is empty leaves the
        // slash alone, which is dropped.
        suffisso = (S("/") + *b).left(5);
        if (suffisso == QLatin1String("/")) suffisso.clear();
    }
    // A quote shows its operation number in place of an invoice number. The ED layout has no
    // section column, so the suffix joins the number there; elsewhere it follows the section.
    if (preventivo()) {
        dato(dx(txt(testa_, S("OPERAZIONE")), 5), y, 1200);
    } else if (c_.A_MODULO == QLatin1String("ED")) {
        dato(numero + suffisso, y, 1300);
    } else {
        // The number keeps a blank before the section's column, in a smaller type if it must.
        const long x = nota() ? 1400 : 1200;
        datoStretto(sx(numero, 10), y, x, 2400 - x - pic_.TextWidth(S(" ")));
        dato(sez + suffisso, y, 2400);
    }
    // Without a valid date the field's raw text is printed, so that something the document holds
    // still shows.
    const QDate data = preventivo() ? testa_[S("DATA")].date() : dataFat;
    dato(data.isValid() ? vb::Format(data, S("dd/MM/yy")) : txt(testa_, preventivo() ? S("DATA") : S("DATAFAT")), y, 3350);
    dato(txt(testa_, S("CLIFOR")), y, 4450);
    const QString piva = riga(6, d);
    // Asks whether the first two characters are digits. A number that begins with letters, as with
    // the country prefix IT, is longer: it is printed smaller and starts 150 further left.
    bool ok = false;
    piva.left(2).toInt(&ok);
    if (!piva.isEmpty() && !ok) {
        pic_.font.size = 8.5;
        dato(piva, y, 5200);
    } else {
        dato(piva, y, 5350);
    }
    pic_.font.size = 9;
    dato(riga(7, d), y, 6850);
    dato(riga(8, d), y, 8650);
    dato(sx(QString::number(pagina_).rightJustified(2, QLatin1Char('0')), 3), y, 10850);
    pic_.font.size = 10;
}

// Draws all that a page repeats, before its rows. The frame comes first because it sets base_, and
// y_ goes back to 5830 so that the next row, which adds 150 before printing, falls at 5980, just
// under the headings' rule at 5870.
void Fattura::pagina() {
    cornice();
    pic_.font.bold = true;
    pic_.font.size = 12;
    ditta();
    pic_.font.bold = false;
    pic_.font.size = 12;
    cliente();
    // A quote names its destination on its first page only.
    if (pagina_ == 1 || !preventivo()) destinazione();
    pagamento();
    datiDocumento();
    y_ = 5830;
}

// Closes a page that is followed by another; the last page gets fineCorpo() and the foot instead.
// The quantity shown is the total so far, carried from the pages before.
void Fattura::piedePagina() {
    if (ctx().STAMPAtotalequantita) {
        // Kept inside the rows box: a page filled by Y would put it over the totals band.
        y_ = std::min(y_ + 200, base_ - 200);
        voce(S("Totale Q.tà"), y_, 4750);
        dato(dx(quantita(totQta_), 9), y_, 6250);
    }
    segue();
}

// Called after a row is printed, so that a page turn affects the next row. With a limit of 33 the
// page turns when 32 rows were already counted before this one, or earlier if the height runs out.
// Passing false leaves the row out of the count but still tests the height.
void Fattura::controllaPagina(bool contaRiga) {
    if (CONTROLLAfinepagina(base_, y_) || (contaRiga && righePagina_ + 1 >= limiteRighe_)) voltaPagina();
    if (contaRiga) ++righePagina_;
}

// Builds the list of columns, each with a function that makes its cell from a row. Those functions
// run long after this one has returned, so they copy the settings they need; the VAT column
// instead keeps `this` to reach the cache, so the layout must not outlive the object. The
// parameter `fac` hides the method of that name.
Tracciato Fattura::tracciato(bool fac) {
    const Context& x = ctx();
    const bool ivato = x.PREZZIivacompresa == QLatin1String("S");
    auto descrizione = [fac](const RigaStampa& r) {
        const QString volume = r.articolo.volume.trimmed();
        const QString descr = txt(r.riga, S("descriz")).trimmed();
        const bool conVolume = !volume.isEmpty() && volume.toUpper() != QLatin1String("U");
        // Length of the description's first line. A volume takes up to five more characters (" /"
        // and three of its own), hence 34 instead of 37. rigaArticolo() repeats this choice to
        // find the rest of the text: the two must agree, or words are lost or printed twice.
        const int taglio = fac ? 32 : conVolume ? 34 : 37;
        QString primo = ctx().STAMPApiurighe ? campi::dueRighe(descr, taglio).first : descr.left(taglio);
        if (conVolume) primo += S(" /") + volume.left(3);
        return Cella(primo);
    };
    Tracciato t;
    if (fac) {
        t.colonne = {colonne::codice(100, S("Articolo"), 100),
                     {QString(), 0, 1550, descrizione},
                     {S("Colli  Um"), 5200, 5400, [](const RigaStampa& r) {
                          return Cella(r.riga[S("colli")].isNull() ? S("1") : r.riga[S("colli")].str());
                      }}};
        // The description cut with "_" keeps half a blank before the packages.
        t.colonne[1].larghezza = 5400 - 1550 - 50;
        t.colonne.push_back(colonne::um(5950));
    } else {
        ColonnaRiga deposito{S("Dep.Articolo  Descrizione"), 100, 100, [](const RigaStampa& r) {
                                 return Cella(r.riga[S("maga")].isNull() ? S("Dp") : r.riga[S("maga")].str());
                             }};
        // "Dp" stands closer to the code than a blank.
        deposito.larghezza = 250;
        ColonnaRiga descr{QString(), 0, 2000, descrizione};
        descr.larghezza = 5950 - 2000 - 50;
        t.colonne = {deposito, colonne::codice(400), descr, colonne::um(5950, S("Um"), 5900)};
    }
    t.colonne.push_back(colonne::quantita(6250, S("Q.tà"), 6730));
    t.colonne.push_back(colonne::prezzo(
        7250,
        [ivato](const RigaStampa& r) -> std::optional<vb::Currency> {
            // With VAT-inclusive prices the VAT is taken out but the discounts are left off, since
            // the next column shows them; otherwise the price is printed as entered.
            return ivato ? r.prezzo.scorporato(false, true) : r.prezzo.prezzo();
        },
        S("PrezzoImp."), 7300));
    // A gift names itself where the discounts go; a booking says so further right; neither has
    // an amount.
    t.colonne.push_back({!ivato || preventivo() ? S("Sconti    Importo") : S("Sconti  Tot.Ivato"), 8550, 8650,
                         [](const RigaStampa& r) {
                             if (r.tqua == QLatin1String("OC")) return Cella(colonne::etichettaOmaggio(r));
                             return r.tqua == QLatin1String("VP") ? Cella() : colonne::sconti(r.riga, 0);
                         }});
    t.colonne.push_back({QString(), 0, 9150, [](const RigaStampa& r) {
                             return Cella(r.tqua == QLatin1String("VP") ? S("Prenotazione") : QString());
                         }});
    // A quote with VAT-inclusive prices shows its amounts without their VAT.
    const bool senzaIva = preventivo() && ivato;
    t.colonne.push_back(colonne::importo(9300, [senzaIva](const RigaStampa& r) {
        if (r.tqua == QLatin1String("OC") || r.tqua == QLatin1String("VP")) return QString();
        if (senzaIva) return vb::Format((r.qta * r.prezzo.scorporato(true, true)).round(2), S("0.00"));
        return colonne::testoImporto(r);
    }));
    t.colonne.push_back(colonne::aliquota(
        10700, [this](const RigaStampa& r) { return aliquota(r.prezzo.codiceAliquota(), false); }, S("Iva"), 10650));
    return t;
}

// Prints an article's row and adds it to the totals. Gifts (OC) and bookings (VP) count as pieces
// but not as money, in line with their empty amount column.
void Fattura::rigaArticolo(const RigaStampa& r) {
    rigaColonne(colonne_, r, y_);
    if (r.tqua != QLatin1String("OC") && r.tqua != QLatin1String("VP")) {
        // The difference between these two is the discount shown by fineCorpo(). For 3 pieces at
        // 10.00 whose unitario() is 9.00, 30.00 and 27.00 are added, and the discount grows by
        // 3.00.
        lordo_ += r.qta * r.prezzo.prezzo();
        netto_ += r.qta * r.prezzo.unitario();
    }
    totQta_ += r.qta;
    // What the first line leaves of the description goes on a second one, at the notes' place.
    const QString volume = r.articolo.volume.trimmed();
    const QString descr = txt(r.riga, S("descriz")).trimmed();
    // Same choice as in tracciato(), which stampa() also calls with fac().
    const int taglio = fac() ? 32 : !volume.isEmpty() && volume.toUpper() != QLatin1String("U") ? 34 : 37;
    if (const QString resto = campi::dueRighe(descr, taglio).second; ctx().STAMPApiurighe && !resto.isEmpty()) {
        // The second line takes room like a row, so it is counted and y_ moved here, before
        // righe() tests for the end of the page.
        ++righePagina_;
        y_ += 150;
        dato(resto, y_, notaX_);
    }
}

// Runs through the rows from the first, wherever the recordset was left. Without rows it returns
// before fineCorpo(), so the notes are not printed and stampa() has to close the page itself.
void Fattura::righe() {
    if (!corpo_ || (corpo_->EOF_() && corpo_->BOF())) return;
    corpo_->MoveFirst();
    if (corpo_->EOF_()) return;
    y_ = 5830;
    for (; !corpo_->EOF_(); corpo_->MoveNext()) {
        db::Recordset& r = *corpo_;
        y_ += 150;
        corpo(8.5);
        if (txt(r, S("DASTAMP")).toUpper() == QLatin1String("N")) {
            // A hidden row leaves its line blank; a run of them must still reach a new page.
            controllaPagina(false);
            continue;
        }
        // A row without an article code, or tied to another row, is a description only: it is
        // printed at the notes' margin and adds nothing to quantities or amounts.
        if (txt(r, S("codice")).isEmpty() || !txt(r, S("legatoa")).isEmpty())
            dato(txt(r, S("descriz")), y_, notaX_);
        else
            rigaArticolo(RigaStampa(r, testa_));
        controllaPagina(true);
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    fineCorpo();
}

// Prints what follows the last row: totals of quantity and discount, company note and privacy
// text. It needs the complete running totals, so it belongs after the loop.
void Fattura::fineCorpo() {
    bool rigaQta = false;
    if (ctx().STAMPAtotalequantita) {
        y_ += 200;
        voce(S("Totale Q.tà"), y_, 4750);
        dato(dx(quantita(totQta_), 9), y_, 6250);
        rigaQta = true;
    }
    if (ctx().STAMPAtotalesconto) {
        // The two totals share a line; y_ moves down here only if the quantity has not already
        // done so.
        if (!rigaQta) y_ += 200;
        voce(S("Tot.Sconto applicato"), y_, 7500);
        dato(dx(vb::Format((lordo_ - netto_).round(2), S("0.00")), 9), y_, 9800);
    }
    // Texts of 200 characters or more are cut in pieces of 100, 100 and up to 105, 150 apart: one
    // of 250 gives lines of 100, 100 and 50. The cut is by position and may fall inside a word;
    // beyond 305 characters nothing is printed.
    auto lunga = [&](const QString& t, long y) {
        pic_.font.size = 8;
        if (t.trimmed().size() < 200) {
            dato(t, y, 150);
        } else {
            dato(t.mid(0, 100).trimmed(), y, 150);
            dato(t.mid(100, 100).trimmed(), y + 150, 150);
            dato(t.mid(200, 105).trimmed(), y + 300, 150);
        }
    };
    const QString nota = txt(ditta_, S("NOTEFATT"));
    // These texts stand at fixed heights, the note from 11400 and the privacy text from 11900 in
    // the standard frame. Three lines of the note end at 11700, above the other. The room was
    // reserved by lowering limiteRighe_ in stampa().
    if (!nota.isEmpty()) lunga(nota, base_ - 1000);
    if (c_.A_privacy) {
        const QString privacy = txt(ditta_, S("TESTOPRIVACY"));
        if (!privacy.isEmpty()) lunga(privacy, base_ - 500);
    }
    pic_.font.size = 8.25;
}

// Fills the totals band on the last page. The VAT lines are computed once and serve for the total,
// the wordings and the amounts, so all three agree. It must follow righe(), because lineaTotali()
// prints netto_.
void Fattura::piede() {
    pic_.font.size = 8.25;
    const long yv = base_ + 300;
    const std::vector<RigaCastelletto> castelletto = this->castelletto();
    const vb::Currency totale = totaleCastelletto(castelletto);
    lineaTotali(yv, yv);
    QString scontrino = txt(testa_, S("scontrino")).trimmed();
    if (scontrino == QLatin1String("0")) scontrino.clear();
    const QDate dataScontrino = testa_.hasField(S("datascontrino")) ? testa_[S("datascontrino")].date() : QDate();
    if (!scontrino.isEmpty() && dataScontrino.isValid())
        dato(scontrino + S(" del ") + vb::Format(dataScontrino, S("dd/MM/yy")), yv, 9300);

    // The messages stack downwards, each present one moving y by 150, so an optional line that is
    // missing leaves no gap after it.
    long y = base_ + 450;
    const QString mesfat = txt(ditta_, S("MESFAT")), messve1 = txt(ditta_, S("MESSVE1"));
    if (!mesfat.isEmpty()) dato(mesfat, y, 100);
    if (!messve1.isEmpty()) {
        y += 150;
        dato(messve1, y, 100);
    }
    if (!preventivo() && c_.A_DATISCALI && !txt(ditta_, S("autvendsf")).isEmpty()) {
        QString l = S("Autorizzazione alla vendita di stampati fiscali : ") + txt(ditta_, S("autvendsf"));
        const QDate d = ditta_.hasField(S("dataautor")) ? ditta_[S("dataautor")].date() : QDate();
        if (d.isValid()) l += S(" del ") + vb::Format(d, S("dd/MM/yyyy"));
        y += 150;
        dato(l.toUpper(), y, 100);
    }
    if (!preventivo() && !txt(ditta_, S("nmatri")).isEmpty() && !scontrino.isEmpty()) {
        y += 150;
        dato(S("Matricola registratore di cassa ") + txt(ditta_, S("nmatri")), y, 100);
    }

    totaliUltimaPagina(castelletto);
    pic_.font.size = 8.25;
    // Same start and step as in totaliUltimaPagina(), which has just written the code and wording
    // of each of these lines.
    long yi = base_ + 1700;
    if (prezzi_)
        for (const auto& l : castelletto) {
            dato(dx(vb::Format(l.imponibile, S("0.00")), 10), yi, 4550);
            dato(dx(vb::Format(l.imposta, S("0.00")), 10), yi, 5900);
            yi += 150;
        }

    totaleDocumento(totale, base_ + 2400, 8700);
    pic_.font.bold = false;
    pic_.font.size = 7;
    // The company's details are printed when the setting is "0" or empty; another value turns them
    // off.
    if (txt(ditta_, S("STAMPADATIDITTA")).trimmed() == QLatin1String("0") || txt(ditta_, S("STAMPADATIDITTA")).isEmpty())
        piedeDitta(base_ + 3300);
    pic_.font.size = 10;
}

// The totals band of the accompanying invoice, drawn with its boxes only on the last page. The
// company's messages do not have a place in it and go under the last row, from where fineCorpo()
// left y_.
void Fattura::bandaFA() {
    const long T = base_;
    long y = y_ + 250;
    const QString mesfat = txt(ditta_, S("MESFAT")), messve1 = txt(ditta_, S("MESSVE1"));
    if (!mesfat.isEmpty()) dato(mesfat, y, 100);
    if (!messve1.isEmpty()) dato(messve1, y + 150, 100);
    pic_.font.size = 8.25;
    voce(S("Tot Merce Sconto   Tot.Netto   Trasporto  Altrespese   Spese es.      Totale Colli"), T + 100, 200);
    QString differita;
    QString titolo = S("Castelletto iva.");
    if (const auto d = ivaDifferita()) {
        differita = *d;
        titolo += S("     ") + differita;
    }
    voce(titolo, T + 600, 200);
    if (txt(testa_, S("scode")).toUpper() == QLatin1String("S"))
        voce(S("Sconto applicato sull'imponibile defiscalizzato."), T + 600, 2500);
    voce(S("Cod."), T + 900, 200);
    voce(S("Aliquota o esenzione"), T + 900, 900);
    voce(S("Imponibile"), T + 900, 4500);
    voce(S("Imposta"), T + 900, 6200);
    box(T + 800, 80, 7200, 14300);
    const std::vector<RigaCastelletto> castelletto = this->castelletto();
    // The frame holds four lines at the usual size. More lines (a fifth rate, expenses under a
    // code of their own) close up in a smaller size inside it, and the deferred-VAT wording is
    // then left to the caption, which already carries it.
    const int linee = static_cast<int>(castelletto.size());
    long yi = T + 1100, passo = 150;
    const double prima = pic_.font.size;
    // The deferred-VAT wording counts as a line of its own: four rates with the wording already
    // need the closer setting, four without it fit from 13600 to 14050.
    if (linee + (differita.isEmpty() ? 0 : 1) > 4) {
        if (linee > 4) differita.clear();
        pic_.font.size = linee > 5 ? 6 : 7;
        // Lowest Y at which a line still ends inside the box. The size must be chosen before this
        // line, since the text's height depends on it.
        const long fondo = 14300 - 15 - static_cast<long>(pic_.TextHeight());
        yi = T + 1080;
        // Spreads the lines between yi and fondo, with the usual 150 as the most. For five lines
        // and a text height of 165, fondo is 14120, and (14120 - 13580) / 4 gives 135. The divisor
        // counts the gaps down to the last text; this branch needs more than four texts, so it is
        // at least 4.
        passo = std::min<long>(150, (fondo - yi) / (differita.isEmpty() ? linee - 1 : linee));
    }
    for (const auto& l : castelletto) {
        voce(l.codice, yi, 250);
        // Cut before the taxable amount's column (its caption at X 4500).
        STAMPAtestoColonna(aliquote_.testoCastelletto(l.secchio, l.codice, txt(testa_, S("CODIVA"))), yi, 900, 3540,
                           ctx().COLOREstampavoci, c_.A_stavid, c_.A_MIAST);
        dato(dx(vb::Format(l.imponibile, S("0.00")), 10), yi, 4550);
        dato(dx(vb::Format(l.imposta, S("0.00")), 10), yi, 5900);
        yi += passo;
    }
    if (!differita.isEmpty()) {
        if (linee <= 4) pic_.font.size = 8;
        voce(differita, yi, 200);
    }
    pic_.font.size = prima;
    box(T + 800, 8000, 11000, 14300);
    box(14400, 80, 11200, 15800);
    box(T, 80, 80, T + 2100);
    box(T, 11200, 11200, T + 2100);
    pic_.font.bold = true;
    voce(S("Totale Fattura"), T + 1000, 8700);
    pic_.font.bold = false;

    lineaTotali(T + 350, T + 300);
    totaleDocumento(totaleCastelletto(castelletto), T + 1300, 8500);
}

// Runs the three steps on a fresh summary, in the order they depend on one another. With no VAT
// record the list is empty and the document's total comes to zero.
std::vector<RigaCastelletto> Fattura::castelletto() const {
    if (!iva_ || iva_->EOF_()) return {};
    RiepilogoIva r;
    CALCOLAimpiva(*iva_, r);
    RAGGRUPPAimpiva(r);
    return righeCastelletto(r, *iva_, txt(testa_, S("CODIVA")));
}

void Fattura::lineaTotali(long yMerce, long ySpese) {
    auto importo = [](vb::Currency v) { return dx(vb::Format(v, S("0.00")), 8); };
    dato(importo(netto_.round(2)), yMerce, 200);
    QString sconto = txt(testa_, S("sconto")).trimmed();
    if (sconto.isEmpty()) sconto = S("0");
    // A discount of nought is printed bare, any other with its percent sign.
    dato(sconto == QLatin1String("0") ? sconto : sconto + S("%"), yMerce, 1400);
    // The goods after VAT and the expenses before theirs, as the totals line's captions say;
    // the expenses' VAT is in the document's total only.
    const vb::Currency spese = cur(testa_, S("spesetra")) + cur(testa_, S("spesefat")) + cur(testa_, S("speseese"));
    const vb::Currency merce = iva_ && !iva_->EOF_() ? merceIvata(*iva_) : vb::Currency();
    dato(importo(merce), yMerce, 2250);
    dato(importo(cur(testa_, S("spesetra"))), ySpese, 3500);
    dato(importo(cur(testa_, S("spesefat"))), ySpese, 4800);
    dato(importo(cur(testa_, S("speseese"))), ySpese, 6000);
    dato(importo((merce + spese).round(2)), ySpese, 7300);
    const QString colli = txt(testa_, S("totcolli")).trimmed(), descColli = txt(testa_, S("descolli")).trimmed();
    // The description of the packages replaces their number, unless it only repeats it.
    dato(!descColli.isEmpty() && descColli.compare(colli, Qt::CaseInsensitive) != 0 ? descColli : colli, ySpese, 8500);
}

// Moves the start of the figure left as it grows, so that its right end stays about in place: 4
// characters start at x + 750, 8 at x + 350, 9 at x + 250, longer or shorter ones at x itself. It
// leaves the font bold at 14 points, which the caller has to reset.
void Fattura::totaleDocumento(vb::Currency totale, long y, long x) {
    const QString t = vb::Format(totale, S("###,##.00"));
    // The form lines a total up by its length, 100 twips a character from four to nine.
    static constexpr long passi[] = {750, 650, 550, 450, 350, 250};
    const qsizetype n = t.size();
    pic_.font.bold = true;
    pic_.font.size = 14;
    dato(t, y, x + (n >= 4 && n <= 9 ? passi[n - 4] : 0));
}

// The lower block of the accompanying invoice: reason, carriage, appearance of the goods, carrier,
// start of transport and signatures. It sets the whole font several times instead of saving and
// restoring it, since it is the last thing drawn.
void Fattura::trasporto() {
    const long T = base_;
    pic_.font = print::Font{S("Courier New"), 9};
    voce(S("Causale di trasporto           A cura del    Porto                         Aspetto dei beni"), T + 1980, 100);
    // A code that is empty on the header gives an empty text with no lookup; `tipo` names the
    // table the code belongs to.
    auto alt = [&](const char* campo, const char* tipo) {
        const QString c = txt(testa_, S(campo));
        return c.isEmpty() ? QString() : lookup::CARICAdescrALT(c, S(tipo), true, false, false);
    };
    dato(alt("CODTRAS", "CT"), T + 2180, 100);
    const QString chi = txt(testa_, S("TRASPORTO"));
    dato(chi == QLatin1String("M") ? S("Mittente") : chi == QLatin1String("V") ? S("Vettore")
         : chi == QLatin1String("D") ? S("Destinatario") : QString(),
         T + 2180, 3400);
    dato(alt("CODTITR", "TP"), T + 2180, 4800);
    dato(alt("CODASPE", "AB"), T + 2180, 8000);
    const QString vettore = txt(testa_, S("CODVETT"));
    long xVettore = 1000;
    if (!vettore.isEmpty()) {
        pic_.font = print::Font{S("Times New Roman"), 12, true};
        voce(S("Vettore:"), T + 2430, 100);
        // The carrier's line at the form's place after its caption; only a caption face wider
        // than the one the form was drawn for pushes it on, half a blank clear of the caption.
        const double fine = 100 + pic_.TextWidth(S("Vettore:"));
        const double bianco = std::min(pic_.TextWidth(S(" ")), print::textWidth(print::Font{S("Courier New"), 8}, S(" ")));
        xVettore = std::max<long>(1000, std::lround(std::ceil(fine + bianco / 2)));
    }
    pic_.font = print::Font{S("Courier New"), 8};
    if (!vettore.isEmpty()) {
        db::Recordset v = ctx().DBazienda->openRecordset(S("SELECT DES, C1, C2, C3 FROM vlm_alt WHERE TIP = 'CV' AND COD = ?"),
                                                         {vettore});
        if (!v.EOF_()) {
            QString l = v[S("DES")].str() + S(" - ") + v[S("C1")].str();
            if (!v[S("C2")].str().isEmpty()) l += S(" ") + v[S("C2")].str();
            if (!v[S("C3")].str().isEmpty()) l += S(" ") + v[S("C3")].str();
            dato(l.trimmed() + S("            - Firma____________________________"), T + 2480, xVettore);
        } else {
            // A carrier gone from its table: the document's own code, so that the caption never
            // stands without a value.
            dato(vettore + S("            - Firma____________________________"), T + 2480, xVettore);
        }
    }
    pic_.font = print::Font{S("Courier New"), 9};
    voce(S("Data inizio trasporto  Ora inizio trasporto  Colli    Firma del conducente     Firma del destinatario"),
         15200, 100);
    const QDate data = testa_.hasField(S("DATAtrasporto")) ? testa_[S("DATAtrasporto")].date() : QDate();
    // A missing date or time leaves a dotted-out place to be filled in by hand when the goods
    // depart.
    dato(data.isValid() ? vb::Format(data, S("dd/MM/yyyy")) : S("_____/____/______"), 15500, 100);
    const QString ora = txt(testa_, S("ORAtrasporto")).trimmed();
    // The time is parsed only to see whether it is one: "9:05" is printed as it was entered,
    // anything else gives way to the blanks.
    const QTime t = QTime::fromString(ora, S("H:mm"));
    dato(t.isValid() ? ora : S("_____:_____"), 15500, 2500);
    const QString desc = txt(testa_, S("DEScolli")).trimmed();
    const vb::Currency n = cur(testa_, S("TOTcolli"));
    QString colli;
    if (!desc.isEmpty()) {
        const QString numero = QString::number(n.toDouble());
        colli = desc == numero ? numero : desc;
    }
    // A description of the packages keeps off the driver's signature line, smaller where it must.
    if (colli != QLatin1String("0")) datoStretto(colli, 15500, 4850, 5800 - 4850 - pic_.TextWidth(S(" ")) / 2);
    dato(S("________________________"), 15500, 5800);
    dato(S("________________________"), 15500, 8500);
    pic_.font.size = 7;
    if (txt(ditta_, S("STAMPADATIDITTA")).trimmed() == QLatin1String("0") || txt(ditta_, S("STAMPADATIDITTA")).isEmpty())
        piedeDitta(T + 3350);
    pic_.font.size = 10;
}

// Sets up everything the pages share, then prints in a fixed order: first page, rows, foot. The
// foot uses totals and a height that the rows produce, and the rows need base_ from the first
// page's frame.
void Fattura::stampa() {
    const Context& x = ctx();
    // The code "DDD" says that the destination was typed on the document itself; other codes are
    // looked up.
    const QString cd = txt(testa_, S("CODDEST"));
    destTesto_ = cd != QLatin1String("DDD") ? lookup::CARICAdescrALT(cd, S("CD"), false, false, true)
                                            : txt(testa_, S("DESTLIBERA"));
    pagaTesto_ = lookup::CARICAdescrALT(txt(testa_, S("CODPAGA")), S("PA"), true, false, false);
    bancaTesto_ = lookup::CARICAdescrALT(txt(testa_, S("CODbanc")), S("CB"), false, true, false);
    const int p = c_.A_datiriepilogo.indexOf(S("-?O"));
    if (p >= 0) {
        QString v = c_.A_datiriepilogo.mid(p + 3, 12).trimmed();
        v.replace(QLatin1Char(','), QLatin1Char('.'));
        incassato_ = vb::Currency::fromDouble(v.toDouble());
    }

    destra_ = pic_.Width - 520;
    notaX_ = x.NOTEcorpoallineate == QLatin1String("A") ? 400 : 2000;
    // Room for the texts that fineCorpo() puts above the totals band. It has to be reserved before
    // the first row, as the limit applies to every page.
    if (!txt(ditta_, S("TESTOPRIVACY")).isEmpty() && c_.A_privacy) limiteRighe_ -= 3;
    if (!txt(ditta_, S("NOTEFATT")).isEmpty()) limiteRighe_ -= 3;
    pagina_ = 1;
    // Both layouts must exist before pagina(), whose frame prints the headings from titoli_.
    colonne_ = tracciato(fac());
    titoli_ = fac() && !accompagnatoria() ? tracciato(false) : colonne_;
    pagina();
    righe();
    if (accompagnatoria()) {
        bandaFA();
        trasporto();
    } else {
        piede();
    }
    // A document without rows keeps its one page all the same.
    if (!corpo_ || (corpo_->EOF_() && corpo_->BOF())) CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
}

} // namespace

// Entry point: checks the request, settles the number of copies and prints. It does nothing
// without a current run or a header record. Some checks answer with a message, others return
// silently, and none of them leaves a page half drawn, since drawing starts only after the last.
void STAMPAfatture(PrintCall& call) {
    PrintRun* run = currentRun();
    if (!run || !call.A_RS1 || call.A_RS1->EOF_()) return;
    const QString modulo = call.A_MODULO.trimmed().toUpper();
    const QString cosa = call.A_cosa.toUpper();
    db::Recordset ditta = ctx().DBazienda->openRecordset(S("SELECT * FROM vlm_ditt"));

    // Written to the caller's own request, unlike the layout and document kind further down, so
    // the reduced number is still there after the return.
    if (!call.A_newope && !ctx().STAMPAsemprecopie) call.A_ncopie = 1;
    const int copie = static_cast<int>(call.A_ncopie);
    // The printer is told at least 1 even when no copies are wanted; the request for none is
    // honoured by the return further down.
    if (run->printer) run->printer->Copies = std::max(copie, 1);
    run->MIAimg.Copies = std::max(copie, 1);

    static const QStringList standard{S("SN"), S("STANDARD"), S("PI"), S("ED")};
    const bool accompagnatoria = modulo == QLatin1String("FA") || modulo == QLatin1String("FAC");
    if (!standard.contains(modulo) && !accompagnatoria && modulo != QLatin1String("FD")) {
        MsgBox(S("Attenzione: il modulo di stampa \"%1\" non stampa fatture, note di credito e preventivi: "
                 "scegliere un altro modulo.")
                   .arg(modulo),
               dialogs::vbExclamation);
        return;
    }
    if (copie < 1) return;
    // Checked over all the rows before the first page, so that a document with an unknown VAT code
    // is refused whole instead of breaking off midway.
    if (!campi::codiciIvaNoti(call.A_RS2, *call.A_RS1)) return;
    // The normalised names go into a copy: Fattura compares them in exact capitals, and the
    // caller's request keeps its own spelling.
    PrintCall c = call;
    c.A_MODULO = modulo;
    c.A_cosa = cosa;
    if (modulo == QLatin1String("FD")) {
        STAMPAfatturaFD(c);
        return;
    }
    Fattura(c, *run, ditta).stampa();
}

} // namespace velmo::printing
