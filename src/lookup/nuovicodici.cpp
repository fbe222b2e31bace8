/*
 * Proposes codes for new registry records and checks whether a tax identifier is already
 * registered. The kind word is resolved through kRegistri to a table and key column, and
 * candidates are tested against the company archive with esiste until a free one turns up. Nothing
 * is written or reserved here, so a proposed code stays free only until some record takes it. The
 * company archive must be open before a query is made, otherwise archivio throws.
 */
#include "lookup/nuovicodici.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

namespace velmo::lookup {

namespace {

// One registry: the kind word, its table, the column holding the codes and the letter that starts
// them. CONTI has no letter because its codes start with the ledger.
struct Registro {
    const char* tipo;
    const char* tabella;
    const char* chiave;
    const char* lettera;
};

constexpr Registro kRegistri[] = {
    {"CLIENTI", "vlm_cl", "CODICE", "C"},     {"FORNITORI", "vlm_fo", "CODICE", "F"},
    {"PRODUTTORI", "vlm_pro", "CODICE", "P"}, {"SCUOLA", "vlm_sc", "CODICEISTI", "S"},
    {"INSEGNANTE", "vlm_ins", "CODICE", "I"}, {"CONTI", "vlm_con", "CODICE", ""},
};

// Ignores case and returns a pointer into the static table, so it stays valid; nullptr means an
// unknown kind.
const Registro* registro(const QString& tipo) {
    for (const auto& r : kRegistri)
        if (tipo.compare(QLatin1String(r.tipo), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

db::Database& archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

bool esiste(const Registro& r, const QString& codice) {
    // Table and column names come from kRegistri and can be placed in the text; the code itself is
    // bound as a parameter.
    const QString sql =
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(QLatin1String(r.tabella), QLatin1String(r.chiave));
    return archivio().scalar(sql, {codice}).isValid();
}

// Pads but never cuts: 42 on 4 digits gives "0042", 12345 stays "12345".
QString numeroConZeri(qint64 n, int cifre) { return QString::number(n).rightJustified(cifre, QLatin1Char('0')); }

// First sub-account candidate: the ledger and "1" with zeros between them up to 5 characters.
QString primoConto(const QString& mastro) {
    // For ledger "12" the text grows from "121" to "1201" and stops at "12001", five characters
    // long.
    QString c = mastro + QLatin1Char('1');
    for (int i = int(c.size()); i <= 5; ++i) {
        c = mastro + QLatin1Char('0') + c.mid(mastro.size());
        if (c.size() == 5)
            break;
    }
    return c;
}

} // namespace

QString ASSEGNAcodiceclfopro(const QString& tipo, const QString& mastro) {
    const Registro* r = registro(tipo);
    if (!r)
        return {};
    // Compared with the table's own spelling, so a caller's "conti" in small letters also counts.
    const bool conti = QLatin1String(r->tipo) == QLatin1String("CONTI");
    const QString lettera = QLatin1String(r->lettera);
    const bool vuota = !archivio().scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QLatin1String(r->tabella))).isValid();
    // An empty registry starts at the first code of its kind, letter included.
    if (vuota && !conti)
        return lettera + QStringLiteral("0001");

    QString candidato = conti ? primoConto(mastro) : lettera + QStringLiteral("001");
    while (esiste(*r, candidato)) {
        if (conti) {
            // The number is what follows the ledger, so the ledger's length decides where it
            // starts.
            const qint64 n = qint64(vb::Val(candidato.mid(mastro.size()))) + 1;
            const QString numero = QString::number(n);
            // The zeros fill up to six characters in total; max keeps the count from going
            // negative when ledger and number already reach that width.
            const int zeri = std::max(0, 6 - int(mastro.size()) - int(numero.size()));
            candidato = mastro + QString(zeri, QLatin1Char('0')) + numero;
        } else {
            // Skipping one character relies on one-letter prefixes: a taken "C0041" leads to
            // "C0042".
            const qint64 n = qint64(vb::Val(candidato.mid(1))) + 1;
            candidato = lettera + numeroConZeri(n, 4);
        }
    }
    // The search needs the full account code, but the caller gets the part after the ledger:
    // "12001" under "12" returns "001".
    return conti ? candidato.mid(mastro.size()) : candidato;
}

QString RIASSEGNAautocodiceCLFOPRO(QString& tipo, const QString& nome, const QString& codiceFinestra) {
    tipo = tipo.toUpper();
    const Registro* r = registro(tipo);
    // INSEGNANTE and CONTI are in the table of registries but get no mnemonic code, so the
    // window's proposal goes back unchanged.
    if (!r || (tipo != QLatin1String("CLIENTI") && tipo != QLatin1String("FORNITORI") && tipo != QLatin1String("PRODUTTORI") &&
               tipo != QLatin1String("SCUOLA")))
        return codiceFinestra;
    // An empty candidate is never proposed: a record must not be written without a code.
    auto libero = [r](const QString& c) { return !c.trimmed().isEmpty() && !esiste(*r, c); };

    // Tries the first five characters, then fewer, without blanks: "De Rossi" gives "DeRo", "DeR",
    // "De" and at last "D". An empty part ends the loop, since shorter ones would be empty too.
    for (int l = 5; l > 0; --l) {
        const QString parte = nome.left(l).trimmed();
        if (parte.isEmpty())
            break;
        const QString candidato = QString(parte).remove(QLatin1Char(' '));
        if (libero(candidato))
            return candidato;
    }
    // Only the ends of the two pieces are trimmed here, so an inner blank survives: "A B C" gives
    // "A BC", where the loop above tried "ABC".
    const QString primo = nome.left(3).trimmed() + nome.mid(3, 2).trimmed();
    if (libero(primo))
        return primo;

    // Recipe for a candidate: the first a characters, then b characters from position s, counted
    // from 1. With "ROSSINI", {2, 5, 2} joins "RO" and "IN" into "ROIN".
    struct Prova { int a, s, b; };
    static constexpr Prova kProve[] = {{3, 3, 2}, {3, 2, 2}, {3, 1, 2}, {2, 5, 2}, {2, 4, 2},
                                       {2, 3, 2}, {2, 2, 2}, {3, 2, 1}};
    const int lunghezza = int(nome.trimmed().size());
    for (int prova = 1; prova <= 20; ++prova) {
        if (lunghezza < 4)
            break;
        // Tries 1 to 8 walk the table in order; later ones cycle through indexes 3 to 7 (try 9
        // gives 3, try 13 gives 7), so k never leaves the eight rows.
        const int k = prova <= 8 ? prova - 1 : 3 + (prova - 9) % 5;
        const Prova& p = kProve[k];
        const QString candidato = nome.left(p.a) + nome.mid(p.s - 1, p.b);
        if (libero(candidato))
            return candidato;
        // Names of four or five characters stop after the fifth try.
        if (prova >= 5 && lunghezza <= 5)
            break;
    }
    return codiceFinestra;
}

QString RICHIESTAinserimento(QString& tabella) {
    // The caller's variable is upper-cased but keeps its blanks; the trimmed copy is used for the
    // comparison. Only the three fixed table names below can reach the query.
    tabella = tabella.toUpper();
    const QString t = tabella.trimmed();
    QString soggetto, titolo, sqlTabella;
    if (t == QLatin1String("VLM_CL")) {
        soggetto = QStringLiteral("la partita iva o codice fiscale del cliente ");
        titolo = QStringLiteral("Verifica partita iva o cod fiscale cliente.");
        sqlTabella = QStringLiteral("vlm_cl");
    } else if (t == QLatin1String("VLM_FO")) {
        soggetto = QStringLiteral("la partita iva o codice fiscale del fornitore ");
        titolo = QStringLiteral("Verifica partita iva o cod fiscale fornitore.");
        sqlTabella = QStringLiteral("vlm_fo");
    } else if (t == QLatin1String("VLM_PRO")) {
        soggetto = QStringLiteral("la partita iva o codice fiscale del produttore ");
        titolo = QStringLiteral("Verifica partita iva o cod fiscale produttore.");
        sqlTabella = QStringLiteral("vlm_pro");
    } else {
        throw JetError(jet::TableNotFound, QStringLiteral("Tabella non prevista: %1").arg(tabella));
    }
    const QString domanda = (QStringLiteral("digitare  ") + soggetto + QStringLiteral(".\n\n") +
                             QStringLiteral(" ESC o Annulla per annullare l'inserimento"))
                                .toUpper();
    const std::optional<QString> risposta = InputBox(domanda, titolo, QString());
    if (!risposta || risposta->isEmpty())
        return {};
    const QString valore = *risposta;
    if (valore.size() != 11 && valore.size() != 16)
        return {};
    // The length alone picks the column: 11 characters search piva, 16 search CF.
    const QString campo = valore.size() == 11 ? QStringLiteral("piva") : QStringLiteral("CF");
    db::Recordset rs =
        archivio().openRecordset(QStringLiteral("SELECT codice FROM %1 WHERE %2 = ?").arg(sqlTabella, campo), {valore});
    if (rs.EOF_())
        return valore;
    const QString codice = rs[QStringLiteral("codice")].str();
    // A match whose code is empty gives the same answer as a cancelled question, without a
    // message.
    if (codice.isEmpty())
        return {};
    MsgBox(QStringLiteral("Attenzione : Anagrafica già inserita."), dialogs::vbOKOnly);
    // The mark tells an existing record from a typed identifier: a record coded "C0007" returns
    // ".:.:.:C0007".
    return QStringLiteral(".:.:.:") + codice;
}

} // namespace velmo::lookup
