// The conversions of an imported archive: accounts and coded lists, interface accounts, print
// layouts, the delivery-note archive, articles and used-book rows.
#include "yearend/importa20.h"

#include "schema/registry.h"

#include <QHash>

namespace velmo::yearend {

namespace {

// Converts what was copied from the old layout, one function per subject, each working directly on
// the open archive. The functions keep no state between calls and rely on importa20 for order and
// transaction. Those on accounts and layouts need a company record and throw ErroreImport without
// one; the tables at the top tell them which fields to fill and with what. The article and
// used-book steps work by single statements over whole tables and report progress just once.
QString S(const char* s) { return QString::fromLatin1(s); }

// One row ties a company field to the account it falls back on. campo is a column of vlm_ditt,
// while codice, descrizione and classe go into vlm_con when that account has to be created.
struct ContoInterfaccia {
    const char* campo;
    const char* codice;
    const char* descrizione;
    const char* classe; // costs "C", revenues "R", the others "A"
};

// In the order they are treated; "Proventi vari " keeps its final blank.
const ContoInterfaccia kInterfaccia[] = {
    {"SPEVA", "spvr", "Spese varie", "C"},
    {"conconai", "conai", "Conai", "R"},
    {"conpos", "pos", "Banca (Pos)", "A"},
    {"concR", "concr", "Crediti e debiti da riporto", "A"},
    {"conSPESE", "traco", "Trasporto (costi)", "C"},
    {"rictra", "trari", "Trasporto (ricavi)", "R"},
    {"provar", "provar", "Proventi vari ", "R"},
    {"ricese", "ricese", "Ricavi esenti", "R"},
};

// parola must be in upper case, because codiceModulo raises the stored value before comparing and
// the comparison itself is exact.
struct Traduzione {
    const char* parola; // version 2.0 word, upper case
    const char* codice;
};

// The rules for one print-layout field. parole is tried before correnti; a value in neither
// becomes "SN", so an empty parole means that just the current codes survive.
struct CampoModulo {
    const char* campo;
    std::vector<Traduzione> parole;
    QStringList correnti; // the codes the company parameters offer today: kept as they are
};

const std::vector<CampoModulo>& campiModulo() {
    // Built at the first call and shared by later ones, so callers may hold the reference.
    static const std::vector<CampoModulo> c{
        {"prgstafatt",
         {{"STANDARD", "SN"}, {"ST_DATI", "SD"}, {"ST_COLLI", "CC"}, {"FATACC", "FA"}, {"FATFD", "FD"}},
         {S("SN"), S("SD"), S("CC"), S("FA"), S("FAC"), S("FD"), S("ED")}},
        {"prgstaRIC", {{"STANDARD", "SN"}, {"MEZZA", "MP"}, {"SENZA", "SR"}}, {S("SN"), S("SRC"), S("CAU")}},
        {"prgstaRICpre",
         {{"STANDARD", "SN"},
          {"NOUSATO", "NU"},
          {"NOUSATOL", "NUL"},
          {"STAND_L", "LA"},
          {"NOAUTORE", "SA"},
          {"NOAUTOREL", "SAL"},
          {"ORIZZ", "OR"},
          {"ORIZZLIS", "ORL"}},
         {S("SN"), S("SPT"), S("SNA"), S("NS"), S("SAS"), S("SAA"), S("OR"), S("ORL"), S("CE"), S("CEL")}},
        {"prgstasag", {}, {S("SN")}},
        {"prgstaboll", {}, {S("SN"), S("CC"), S("LC")}},
        {"prgstaORD", {}, {S("SN"), S("CA")}},
    };
    return c;
}

// The field name is quoted as an identifier since it cannot be bound as a parameter. Callers make
// sure beforehand that vlm_ditt has a record.
QVariant primoValore(db::Database& db, const QString& campo) {
    return db.scalar(QStringLiteral("SELECT ") + db::quoteId(campo) + QStringLiteral(" FROM vlm_ditt LIMIT 1"));
}

bool haDitta(db::Database& db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toLongLong() > 0; }

// Always throws, so code after a call to it can count on a company record being there.
void senzaDitta() {
    throw ErroreImport(QStringLiteral("Impossibile continuare: l'archivio non ha il record della ditta.\r\n"
                                      "L'archivio attuale non è stato modificato."));
}

} // namespace

void richiedeDitta(db::Database& archivio) {
    if (!haDitta(archivio))
        senzaDitta();
}

// Runs after the table copy and reads the source once more for the coded lists. Then it gives an
// account to each interface field left empty, leaving those already filled.
void convertiConti(Archivio20& origine, db::Database& archivio) {
    archivio.execute(QStringLiteral("DELETE FROM vlm_con WHERE codice IS NULL OR codice = ''"));

    // The coded lists become the source's, whatever the transfer did with them; a source
    // without the table keeps the lists the archive has.
    if (!origine.tabella(S("vlm_alt")).isEmpty()) {
        // Emptied even if the copy loop has just filled it; otherwise the second copy would meet
        // the rows of the first.
        archivio.execute(QStringLiteral("DELETE FROM vlm_alt"));
        TabellaImport t;
        t.origine = origine.tabella(S("vlm_alt"));
        t.destinazione = S("vlm_alt");
        // An empty progress object keeps this second copy silent. The two false flags change
        // nothing here, as they act on other tables.
        COPIAtabella(origine, archivio, t, false, false, {});
    }

    // Without a record the updates below would touch no row and raise no error, leaving new
    // accounts that nothing refers to.
    if (!haDitta(archivio))
        senzaDitta();
    for (const ContoInterfaccia& c : kInterfaccia) {
        const QString campo = S(c.campo);
        const QVariant v = primoValore(archivio, campo);
        if (v.isValid() && !v.isNull() && !v.toString().isEmpty())
            continue; // blanks too count as filled
        const QString codice = S(c.codice);
        // An account that already has the code is used as it is, with its own description and
        // class. For an empty SPEVA, "spvr" is created as "Spese varie", class C, if missing, and
        // SPEVA then becomes "spvr".
        if (!archivio.scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE codice = ?"), {codice}).isValid())
            archivio.execute(QStringLiteral("INSERT INTO vlm_con (codice, descrizion, mastro, CLASSIFICA) VALUES (?, ?, ?, ?)"),
                             {codice, QString::fromUtf8(c.descrizione), S("01"), S(c.classe)});
        archivio.execute(QStringLiteral("UPDATE vlm_ditt SET ") + db::quoteId(campo) + QStringLiteral(" = ?"), {codice});
    }
}

// Turns one stored layout value into a code. For prgstafatt "st_dati" gives "SD" through the
// words, "ed" gives "ED" as a current code, and an empty or unknown value gives "SN".
QString codiceModulo(const QString& campo, const QString& valore) {
    const QString v = valore.toUpper();
    for (const CampoModulo& c : campiModulo()) {
        if (campo.compare(QLatin1String(c.campo), Qt::CaseInsensitive) != 0)
            continue;
        for (const Traduzione& t : c.parole)
            if (v == QLatin1String(t.parola))
                return S(t.codice);
        if (c.correnti.contains(v))
            return v;
        return S("SN");
    }
    // A field that is not in the table comes back untouched, not even raised to upper case.
    return valore;
}

void convertiModuli(db::Database& archivio) {
    if (!haDitta(archivio))
        senzaDitta();
    for (const CampoModulo& c : campiModulo()) {
        const QString campo = S(c.campo);
        const QVariant v = primoValore(archivio, campo);
        // Null becomes an empty text, which codiceModulo turns into "SN"; after this no layout
        // field handled here is left without a code.
        const QString testo = v.isValid() && !v.isNull() ? v.toString() : QString();
        archivio.execute(QStringLiteral("UPDATE vlm_ditt SET ") + db::quoteId(campo) + QStringLiteral(" = ?"),
                         {codiceModulo(campo, testo)});
    }
}

// Headers and rows go together, so that no row is left without its header.
void svuotaArchivioBolle(db::Database& archivio) {
    archivio.execute(QStringLiteral("DELETE FROM vlm_01tb"));
    archivio.execute(QStringLiteral("DELETE FROM vlm_01cb"));
}

// Brings stock, subject and used-book price from the rows of one store onto the articles. False
// means that there are no articles and nothing was written; the caller gives up the import on it.
bool convertiArticoli(db::Database& archivio, const QString& deposito, const AvanzamentoImport& avanzamento) {
    const qint64 articoli = archivio.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toLongLong();
    if (articoli == 0)
        return false;
    if (avanzamento.titolo)
        avanzamento.titolo(QStringLiteral("Archivio anagrafica articoli"));
    if (avanzamento.valore)
        avanzamento.valore(QString());
    // An archive not yet aligned has no subject or used-book price on its store rows.
    const bool argome = archivio.fieldExists(S("vlm_01s"), S("ARGOME"));
    const bool prezzou = archivio.fieldExists(S("vlm_01s"), S("PREZZOU"));
    // Stock is always set; the other two join the statement if the column exists, since naming a
    // missing one would make the whole update fail.
    QStringList imposta{QStringLiteral("GIACENZA = IFNULL(s.GIACENZA, 0)")};
    if (argome)
        imposta << QStringLiteral("ARGOME = IFNULL(s.ARGOME, '')");
    if (prezzou)
        imposta << QStringLiteral("PREZZOU = IFNULL(s.PREZZOU, 0)");
    // Joined by article code within the given store. An article with no row there keeps its
    // values, while a Null found on the row becomes 0 or an empty text.
    archivio.execute(QStringLiteral("UPDATE vlm_art SET ") + imposta.join(QLatin1String(", ")) +
                         QStringLiteral(" FROM vlm_01s AS s WHERE s.CODICE = vlm_art.CODICE AND s.MAGA = ? "
                                        "AND IFNULL(vlm_art.CODICE, '') <> ''"),
                     {deposito});
    // One statement does the work, so the counter goes straight to its end.
    if (avanzamento.record)
        avanzamento.record(articoli, articoli);
    return true;
}

// Copies TQUA into TIPOUSATOingr for the two used-book kinds, leaving alone a row that already has
// a value. Running it again therefore changes nothing.
void convertiUsato(db::Database& archivio, const AvanzamentoImport& avanzamento) {
    for (const char* tqua : {"AU", "DU"}) {
        // Counts the rows of the kind, including those already filled: the number serves the
        // progress display and the skip, not the update.
        const qint64 righe =
            archivio.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE TQUA = ?"), {S(tqua)}).toLongLong();
        if (righe == 0)
            continue;
        if (avanzamento.titolo)
            avanzamento.titolo(QLatin1String(tqua) == QLatin1String("AU") ? QStringLiteral("Archivio movimenti acquisto usato")
                                                                       : QStringLiteral("Archivio movimenti depostito usato"));
        if (avanzamento.valore)
            avanzamento.valore(QString());
        archivio.execute(QStringLiteral("UPDATE vlm_01c SET TIPOUSATOingr = TQUA WHERE TQUA = ? "
                                        "AND IFNULL(TIPOUSATOingr, '') = ''"),
                         {S(tqua)});
        if (avanzamento.record)
            avanzamento.record(righe, righe);
    }
}

} // namespace velmo::yearend
