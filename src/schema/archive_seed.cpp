// What a new company archive starts with: the rows of the archive template, so that a shop
// made through the company window signs in and sells at once. The supervisor changes all of
// it later in the program's own tables ("Anagrafiche > Tabelle varie", "Contabilità >
// Tabelle", "Utilità > Numeratori"). Everything a new company starts with is in this file.
#include "schema/registry.h"
#include "schema/seeds.h"

#include <QVariant>

namespace velmo::schema {

namespace {

// VAT codes (vlm_alt, TIP "CI"): N1 the rate, N3 the rate already paid upstream (the
// discount on de-taxed prices is taken on the price net of it), C2 the wording printed for a
// code without tax, C4 the department of the cash register.
struct CodiceIva {
    const char* cod;
    const char* des;
    double aliquota;
    double scorporo;
    const char* dicitura;
    const char* reparto;
};
const CodiceIva kCodiciIva[] = {
    {"22", "Iva 22%", 22, 0, "", "1"},
    {"10", "Iva 10%", 10, 0, "", "2"},
    {"5", "Iva 5%", 5, 0, "", "3"},
    {"4", "Iva 4%", 4, 0, "", "4"},
    // Books: the publisher pays the 4% once for the whole chain; the shop sells without VAT.
    {"74", "Iva assolta dall'editore (libri)", 0, 4, "Iva assolta dall'editore art. 74 c.1 lett. c DPR 633/72", "5"},
    {"E10", "Esente art. 10", 0, 0, "Esente art. 10 DPR 633/72", "6"},
    {"E15", "Escluso art. 15 (spese anticipate, bolli)", 0, 0, "Escluso art. 15 DPR 633/72", "6"},
    // The rate of 2011-2013: kept so that documents of those years still find it, and because
    // the sign-in looks for it.
    {"21", "Iva 21% (non più in vigore)", 21, 0, "", "1"},
};

// Stores (vlm_alt, TIP "DE").
struct Voce {
    const char* cod;
    const char* des;
};
const Voce kDepositi[] = {{"DP", "Deposito principale"}};

// Ledgers (vlm_alt, TIP "MS", C1 the classification) and their sub-accounts (vlm_con: the
// ledger code followed by the sub-account's own part; TIPO the ledger's classification).
struct Mastro {
    const char* cod;
    const char* des;
    const char* classifica;
};
const Mastro kMastri[] = {
    {"01", "Cassa, banche e crediti", "A"},
    {"02", "Riporti dell'anno precedente", "T"},
    {"03", "Erario conto iva", "T"},
    {"04", "Costi", "C"},
    {"05", "Ricavi", "R"},
};

// Each sub-account with the field of the accounting interface (vlm_ditt) that points at it.
struct Sottoconto {
    const char* codice;
    const char* descrizione;
    const char* mastro;
    const char* classifica;
    const char* interfaccia;
};
const Sottoconto kSottoconti[] = {
    {"0101", "Cassa", "01", "A", "conve"},
    {"0102", "Ricevute bancarie", "01", "A", "conRIBA"},
    {"0103", "Incassi POS (bancomat e carte)", "01", "A", "CONPOS"},
    {"0201", "Crediti e debiti da riporto", "02", "T", "concR"},
    {"0301", "Iva su vendite", "03", "T", "conIVA"},
    {"0302", "Iva su acquisti", "03", "T", "IVAACQ"},
    {"0401", "Merci c/acquisti", "04", "C", "conAC"},
    {"0402", "Spese di trasporto", "04", "C", "conSPESE"},
    {"0403", "Abbuoni passivi", "04", "C", "conABB"},
    {"0404", "Spese varie", "04", "C", "SPEVA"},
    {"0501", "Merci c/vendite", "05", "R", "conRI"},
    {"0502", "Ricavi da trasporti", "05", "R", "RICTRA"},
    {"0503", "Contributo Conai", "05", "R", "CONCONAI"},
    {"0504", "Proventi vari", "05", "R", "PROVAR"},
    {"0505", "Ricavi esenti", "05", "R", "ricese"},
};

// The company record's defaults (vlm_ditt), besides the accounts above.
struct Campo {
    QString nome;
    QVariant valore;
};
std::vector<Campo> campiDitta(const QString& version) {
    const auto n = [](const char* t) { return QString::fromLatin1(t); };
    std::vector<Campo> c{
        {n("versione"), version}, // made by the program: nothing to align at the first sign-in
        // VAT: new articles are books; transport and other expenses at the ordinary rate;
        // stamp duty and other amounts outside VAT.
        {n("IVASTANDARD"), QStringLiteral("74")},
        {n("ivaESENTE"), QStringLiteral("E15")},
        {n("IVASPTRASP"), QStringLiteral("22")},
        {n("IVACONAI"), QStringLiteral("22")},
        // The five rates a receipt is summarised by: books and exempt amounts share the 0%.
        {n("iva1"), 22.0}, {n("iva2"), 10.0}, {n("iva3"), 5.0}, {n("iva4"), 4.0}, {n("iva5"), 0.0},
        {n("MAGACE"), QStringLiteral("DP")},
        // Cover prices include VAT; prices in cents; books are counted in whole copies.
        {n("TIPOPREZZO"), QStringLiteral("S")},
        {n("deciprezzo"), 2},
        {n("deciqua"), 0},
        // Numerators at their start: every counter holds the last number used.
        {n("operazione"), 0}, {n("operaQ"), 0}, {n("operaS"), 0}, {n("operCO"), 0}, {n("operPREVEN"), 0},
        {n("progusato"), 0}, {n("operri"), 0}, {n("operst"), 0}, {n("operpri"), 0}, {n("nocre"), 0},
        {n("sezio"), 1}, {n("sezioboll"), 1},
    };
    // Invoice sections print "Fattura" until the supervisor names them.
    for (int k = 1; k <= 9; ++k)
        c.push_back({QStringLiteral("tipo%1").arg(k), QStringLiteral("Fattura")});
    return c;
}

QString L(const char* t) { return QString::fromUtf8(t); }

} // namespace

void seedArchiveRows(db::Database& arc, const QString& version) {
    db::Transaction t(arc);
    const QString alt = QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C4, N1, N3) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const CodiceIva& k : kCodiciIva)
        arc.execute(alt, {QStringLiteral("CI"), L(k.cod), L(k.des), QVariant(), *k.dicitura ? QVariant(L(k.dicitura)) : QVariant(),
                          L(k.reparto), k.aliquota, k.scorporo ? QVariant(k.scorporo) : QVariant()});
    for (const Voce& d : kDepositi)
        arc.execute(alt, {QStringLiteral("DE"), L(d.cod), L(d.des), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    for (const Mastro& m : kMastri)
        arc.execute(alt, {QStringLiteral("MS"), L(m.cod), L(m.des), L(m.classifica), QVariant(), QVariant(), QVariant(),
                          QVariant()});
    for (const Sottoconto& s : kSottoconti)
        arc.execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION, MASTRO, CLASSIFICA, TIPO) VALUES (?, ?, ?, ?, ?)"),
                    {L(s.codice), L(s.descrizione), L(s.mastro), L(s.classifica), L(s.classifica)});

    // The company record: one row, which the company window completes when it creates the
    // company. Counters another part of the program has not declared yet are left out.
    std::vector<Campo> campi = campiDitta(version);
    for (const Sottoconto& s : kSottoconti)
        campi.push_back({L(s.interfaccia), L(s.codice)});
    const Table* ditta = registry().find(DbKind::Archive, QStringLiteral("vlm_ditt"));
    QStringList nomi, segni;
    QVariantList valori;
    for (const Campo& c : campi) {
        if (!ditta->field(c.nome))
            continue;
        nomi << c.nome;
        segni << QStringLiteral("?");
        valori << c.valore;
    }
    arc.execute(QStringLiteral("INSERT INTO vlm_ditt (%1) VALUES (%2)").arg(nomi.join(QLatin1Char(',')), segni.join(QLatin1Char(','))),
                valori);
    t.commit();
}

} // namespace velmo::schema
