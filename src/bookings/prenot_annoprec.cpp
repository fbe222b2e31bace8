/*
 * Moves a customer's operation from last year's archive into the current one. IMPORTAcliente
 * drives the work: it asks its questions first, then writes the header, the carried balance and
 * the copied rows in one transaction, and marks the old operation last. It relies on nuovaClasse
 * for the next class and its amounts, AGGIUNGEcredito for the balance and AGGIUNGerigheannoprec
 * for the rows; these three open no transaction of their own. The opening of the old archive and
 * the parsing of the list line stand apart, to be used before the import.
 */
#include "bookings/prenot_annoprec.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/differenza_documento.h"
#include "posting/movimenta_magazzino.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/saldi.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"
#include "util/installation_settings.h"

#include <QDateTime>
#include <QHash>

namespace velmo::bookings {

using posting::formato2;
using vb::Currency;

namespace {

// The literals here hold accented letters and the euro sign, so they are read as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

// A column the archive lacks reads as empty text, so that an old header with fewer fields can
// still be imported.
QString campo(const db::Recordset& rs, const char* nome) {
    return rs.hasField(s(nome)) ? rs[s(nome)].str() : QString();
}

} // namespace

// The class goes up by one and is brought back by one when that passes the last class of the
// school type. For type "E", "4" gives 5 with the amount of CED5, and "5" gives 6, then 5 again.
// For type "M", "3" gives 4, then 3 with BUONO3. Without a school, or with one not found, only the
// increment applies and both amounts stay unset.
Classe nuovaClasse(db::Database& db, const QString& scuola, const QString& vecchia) {
    Classe c;
    int n = int(vb::Val(vecchia.isEmpty() ? s("0") : vecchia)) + 1;
    if (!scuola.isEmpty()) {
        db::Recordset sc = db.openRecordset(s("SELECT * FROM vlm_sc WHERE CODICEISTI = ?"), {scuola});
        // A school without a type (none or blank) changes nothing.
        const QString tipo = sc.EOF_() ? QString() : sc[s("TIPOSCUOLA")].str().trimmed().toUpper();
        // Text that is not numeric becomes a zero amount, not an unset one, so the caller still
        // writes it into the new header.
        const auto valore = [&](const QString& nome) {
            const QString t = sc[nome].str();
            return vb::IsNumeric(t) ? posting::numero(t) : Currency();
        };
        // The two types share the limit of five classes, but only "E" reads the coupon columns.
        if (tipo == QLatin1String("E") || tipo == QLatin1String("S")) {
            if (n >= 6)
                --n;
            // The range check keeps the column name between CED1 and CED5, since a class far above
            // the limit comes down by one only.
            if (tipo == QLatin1String("E") && n >= 1 && n <= 5)
                c.cedole = valore(QStringLiteral("CED%1").arg(n));
        } else if (tipo == QLatin1String("M")) {
            if (n >= 4)
                --n;
            if (n >= 1 && n <= 5)
                c.buono = valore(QStringLiteral("BUONO%1").arg(n));
        }
    }
    c.classe = QString::number(n);
    return c;
}

namespace {

// Flags of the yes/no questions below; the repeated-import question adds a default button to them.
constexpr int SI_NO = dialogs::vbYesNo + dialogs::vbInformation;

} // namespace

// The path takes precedence over the connection already held. In the first case the caller gets a
// newly opened connection, in the second the one shared through the context, which other code may
// be using.
db::DatabasePtr apreAnnoPrecedente() {
    const Context& c = ctx();
    if (!c.PERCORSOannoprec1.isEmpty()) {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        o.exclusive = c.APERTURAesclusiva;
        return db::Database::open(c.PERCORSOannoprec1, o);
    }
    // The flag alone is not enough: the pointer must be set and the connection still open before
    // it is handed out.
    if (c.ANNOPREC1aperto && c.DBannoprec1 && c.DBannoprec1->isOpen())
        return c.DBannoprec1;
    MsgBox(s("Attenzione: Archivi anno precedente non trovati."));
    return nullptr;
}

// The separator is four characters long, hence the jump of 4: "120(-_)NAME" has it at position 3,
// so the operation is "120" and the name starts at position 7. Without a separator both outputs
// keep their previous values. The number is not checked here.
bool leggeSceltaAnnoPrecedente(const QString& riga, QString& operazione, QString& cliente) {
    const int p = int(riga.indexOf(QLatin1String("(-_)")));
    if (p < 0)
        return false;
    operazione = riga.left(p);
    cliente = riga.mid(p + 4).left(45);
    return true;
}

void AGGIUNGEcredito(db::Database& db, Currency importo, qint64 operazione, const QString& cliente) {
    const Context& c = ctx();
    // An empty carry-over account is no account: the balance is not posted to nothing.
    if (c.CONTOriporto.trimmed().isEmpty()) {
        const QString testo = s("Attenzione: Conto crediti e debiti da riporto (cambio anno) non definito "
                                "nell'interfaccia contabile (menu utilità).");
        MsgBox(testo, dialogs::vbOKOnly);
        // The user has been told by now; the exception makes the caller leave before its commit,
        // so the new header does not stay without its balance.
        throw posting::PostingRefused(testo);
    }
    if (!db.scalar(s("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {c.CONTOriporto}).isValid())
        db.execute(s("INSERT INTO vlm_con (CODICE) VALUES (?)"), {c.CONTOriporto});
    // Both rows carry this number, which ties them together as one entry.
    const qint32 numero = posting::ASSEGNAOPERAZIONEcont(db);
    const bool credito = importo > Currency(); // the customer owes it
    // The stored amount is never negative for either sign: the side alone tells the direction.
    const Currency valore = credito ? importo : Currency() - importo;
    const QString descrizione = credito ? s("Riporto NS credito anno prec.") : s("Riporto NS debito anno prec.");
    const QString sezioneCliente = credito ? s("D") : s("A");
    const QString sezioneConto = credito ? s("A") : s("D");
    const QDate data = c.DATAlavoro.isValid() ? c.DATAlavoro : now().date();
    // The time is put on 30 December 1899, the zero day of Access dates, so the column holds a
    // time without a real date.
    const QDateTime ora(QDate(1899, 12, 30), now().time());
    struct Linea {
        int numriga;
        QString tipo, conto, sezione;
    } linee[] = {{1, s("C"), cliente, sezioneCliente}, {2, s("O"), c.CONTOriporto, sezioneConto}};
    // What is left to collect on the operation takes the balance carried.
    posting::DifferenzaInCorso differenza(db, {s("vlm_01t"), operazione, s("VF")});
    // Each row is followed at once by the movement of its own account's balance, with the same
    // amount and side, so rows and balances stay equal within the caller's transaction.
    for (const Linea& l : linee) {
        db.execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                     "IMPORTODOC, DESCRIZIONE, DATAINS, DATADOC, ORA, UTENTE, TIPORIGA, TIPOMOVIMENTO, REGCASSA) "
                     "VALUES (?, ?, ?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'A', '')"),
                   {numero, l.numriga, operazione, l.tipo, l.conto, l.sezione, valore.toVariant(), descrizione,
                    data, data, ora, c.UTENTEcorrente});
        posting::movimentaSaldo(db, l.tipo, l.conto, valore, l.sezione, 1);
    }
    // The difference object was created before the rows and is moved only now that both are
    // written; keep that order.
    differenza.muovi();
}

// Builds the column list from the fields both archives have, then uses one INSERT for every row.
// The old archive is only read here.
int AGGIUNGerigheannoprec(db::Database& db, db::Database& annoPrec, qint64 nuova, qint64 vecchia) {
    // Keys are in upper case and values hold the current archive's own spelling, so fields match
    // whatever their case.
    QHash<QString, QString> presenti;
    for (const db::FieldInfo& f : db.fields(s("vlm_01c")))
        presenti.insert(f.name.toUpper(), f.name);
    // Only the bookings and the used copies left on consignment go on into the new year; the
    // other rows of the old operation stay last year's.
    db::Recordset vecchie = annoPrec.openRecordset(
        s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND UPPER(TQUA) IN ('VP', 'DU') ORDER BY NUMRIG"),
        {vecchia});
    // Two parallel lists: the old field to read and the current column to fill. They must grow
    // together, because the values are bound by position.
    QStringList campi, nomi;
    for (const QString& f : vecchie.fieldNames()) {
        const QString chiave = f.toUpper();
        // OPERAZIONE and OPE_AP are left out because the statement sets them itself; the last test
        // stops a column from being named twice.
        if (presenti.contains(chiave) && chiave != QLatin1String("OPERAZIONE") && chiave != QLatin1String("OPE_AP") &&
            !nomi.contains(presenti.value(chiave))) {
            campi << f;
            nomi << presenti.value(chiave);
        }
    }
    // With NUMRIG and QUA in common the text is "INSERT INTO vlm_01c (OPERAZIONE, OPE_AP, NUMRIG,
    // QUA) VALUES (?, 0, ?, ?)". OPE_AP is the literal 0 and takes no parameter.
    const QString sql = s("INSERT INTO vlm_01c (OPERAZIONE, OPE_AP") + (nomi.isEmpty() ? QString() : s(", ")) +
                        nomi.join(s(", ")) + s(") VALUES (?, 0") + QString(s(", ?")).repeated(int(nomi.size())) + s(")");
    // Hides the function of the same name above: this one reads the current old row and keeps the
    // field's value instead of its text.
    auto campo = [&](const char* n) { return vecchie.hasField(s(n)) ? vecchie[s(n)] : db::FieldValue(); };
    int copiate = 0;
    for (; !vecchie.EOF_(); vecchie.MoveNext()) {
        // The new operation comes first, to match the first placeholder; the common fields follow
        // in the order of the column list.
        QVariantList valori{nuova};
        for (const QString& f : campi)
            valori << vecchie[f].value();
        db.execute(sql, valori);
        // The booked quantity and the used copies held count in the new year's counters.
        posting::RigaRiportata r;
        r.codice = campo("CODICE").str();
        r.tqua = campo("TQUA").str();
        r.tipo = campo("TIPO").str();
        r.maga = campo("MAGA").str();
        r.numper = campo("NUMPER").str();
        r.legatoa = campo("LEGATOA").str();
        r.qua = campo("QUA").cur();
        r.colli = campo("COLLI").cur();
        posting::MUOVEcontatoririportati(db, r);
        ++copiate;
    }
    return copiate;
}

// The search text changes only on some exits: cleared when the old operation is missing or the
// user declines, set to the earlier import when a second one is declined, set to the new number on
// success. On a refused or failed write it stays as it was.
qint64 IMPORTAcliente(db::Database& db, db::Database& annoPrec, const Importazione& imp, QString& TXTTESTricerca) {
    db::Recordset vecchia = annoPrec.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                                   {imp.vecchia});
    if (vecchia.EOF_()) {
        TXTTESTricerca.clear();
        return 0;
    }
    QString domanda = s("Confermare l'importazione dei dati del cliente nell'anno attuale.\n\nOperazione ") +
                      QString::number(imp.vecchia) + s("\nCliente    ") + imp.cliente.left(45);
    const QString nota = campo(vecchia, "NOTE");
    if (!nota.isEmpty())
        domanda += s("\n\nNote: ") + nota;
    domanda += s("\n\nConfermi ?");
    if (MsgBox(domanda, SI_NO) == dialogs::vbNo) {
        TXTTESTricerca.clear();
        return 0;
    }
    // An archive without the IMPORTATO column counts as never imported, so the second question is
    // skipped.
    const qint64 importato = vecchia.hasField(s("IMPORTATO")) ? vecchia[s("IMPORTATO")].toLong() : 0;
    // The second button, No, is the default here, so a hasty Enter does not create a duplicate.
    if (importato != 0 &&
        MsgBox(s("Attenzione: Nominativo già importato.\n\nOperazione ") + QString::number(importato) + s(" del ") +
                   vecchia[s("DATA")].str() + s("\nSi vuole comunque preocedere ?\n"),
               SI_NO + dialogs::vbDefaultButton2) == dialogs::vbNo) {
        TXTTESTricerca = QString::number(importato);
        return 0;
    }
    // Importing customer data only gives a zero balance, which skips both the question and the
    // posting.
    Currency residuo = imp.soloAnagrafica ? Currency() : vecchia[s("DIFFERENZA")].cur();
    if (!residuo.isZero()) {
        // A negative balance is the customer's credit and is shown without its sign: -15 is
        // offered as a credit of 15. The signed value is what goes on to AGGIUNGEcredito.
        const QString quale = residuo < Currency()
                                  ? s("credito del cliente di € ") + formato2(Currency() - residuo)
                                  : s("debito del cliente di € ") + formato2(residuo);
        if (MsgBox(s("L'operazione selezionata per l'importazione ha un residuo a\n\n") + quale +
                       s("\n\nSi vuole riportare nell'anno attuale il residuo dell'anno precedente ?"),
                   SI_NO) == dialogs::vbNo)
            residuo = Currency();
    }

    const Context& c = ctx();
    qint64 nuova = 0;
    try {
        // The questions about the import are all answered by now, so the transaction does not stay
        // open while the user decides.
        db::Transaction t(db);
        QString area = s("VENDITE");
        const QString numeri = posting::NUOVAope(db, area);
        // The numbering text has the form "<operation>_-<rest>": from "57_-X" the operation is 57,
        // and "X" is passed on to the header creation.
        const int sep = int(numeri.indexOf(QLatin1String("_-")));
        if (sep < 0)
            return 0;
        nuova = numeri.left(sep).toLongLong();
        if (db.scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {nuova}).toInt() > 0) {
            t.commit(); // the counters move on, so that the next new operation finds a free number
            MsgBox(s("Attenzione: Esiste già una operazione con questo numero."));
            return 0;
        }
        QString programma = s("VENDITE_P");
        // Creates the header with the generic customer; the UPDATE below then fills it with the
        // old operation's data.
        posting::NUOVOrecordmaga(QString::number(nuova), s("VF"), programma, 0, s("CL-GE"), numeri.mid(sep + 2),
                                 QString(), Currency(), s("vlm_01t"), c.DATAlavoro);

        const QString scuola = campo(vecchia, "SCUOLA");
        QString cliente = campo(vecchia, "CLIFOR");
        if (cliente.isEmpty())
            cliente = s("CL-GE");
        QString tipoCliente = campo(vecchia, "TCLIFOR");
        if (tipoCliente.isEmpty())
            tipoCliente = s("C");
        const QString cap = campo(vecchia, "CAP");
        // The school is looked up in the current archive, so the amounts are this year's.
        const Classe classe = nuovaClasse(db, scuola, campo(vecchia, "CLASSE"));
        // Both OPE_AP and RIFOPEAP take the old operation's number, which links the new header
        // back to it. An empty CAP is written as "0".
        db.execute(s("UPDATE vlm_01t SET MENUPROV = 'VP', OPE_AP = ?, RIFOPEAP = ?, NOME = ?, VIA = ?, CITTA = ?, "
                     "CAP = ?, DOCUMENTO = ?, TELEFONO = ?, EMAIL = ?, SCUOLA = ?, CLASSE = ?, SEZIONE = ?, "
                     "CLIFOR = ?, TCLIFOR = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                   {imp.vecchia, imp.vecchia, campo(vecchia, "NOME"), campo(vecchia, "VIA"), campo(vecchia, "CITTA"),
                    cap.isEmpty() ? s("0") : cap, campo(vecchia, "DOCUMENTO"), campo(vecchia, "TELEFONO"),
                    campo(vecchia, "EMAIL"), scuola, classe.classe, campo(vecchia, "SEZIONE"), cliente, tipoCliente,
                    nuova});
        // The test is for a value being present, not for it being above zero: a school amount of
        // zero is written too.
        if (classe.cedole)
            db.execute(s("UPDATE vlm_01t SET CED1 = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                       {classe.cedole->toVariant(), nuova});
        if (classe.buono)
            db.execute(s("UPDATE vlm_01t SET TOTALEB = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                       {classe.buono->toVariant(), nuova});

        // The account is created with its description and a zero balance before AGGIUNGEcredito
        // runs, since that method would insert a bare code only.
        if (db.scalar(s("SELECT COUNT(*) FROM vlm_con WHERE CODICE = ?"), {c.CONTOriporto}).toInt() == 0)
            db.execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, SALDO, TIPO, CLASSIFICA) "
                         "VALUES (?, 'Crediti/debibi da riporto', 0, 'A', 'A')"),
                       {c.CONTOriporto});
        // The balance belongs to the customer imported, not to the generic one the header
        // started with.
        if (!residuo.isZero())
            AGGIUNGEcredito(db, residuo, nuova, cliente);
        if (!imp.soloAnagrafica)
            AGGIUNGerigheannoprec(db, annoPrec, nuova, imp.vecchia);
        t.commit();
    } catch (const posting::PostingRefused&) {
        // No message here: AGGIUNGEcredito has already shown its own before refusing.
        return 0;
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        return 0;
    }
    // Marked only once the new operation stands: a failed copy leaves the old one importable.
    try {
        // This write is on the other archive, outside the transaction above. If it fails the user
        // sees the error, but the import stands and its number is still returned.
        annoPrec.execute(s("UPDATE vlm_01t SET IMPORTATO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                         {nuova, imp.vecchia});
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    TXTTESTricerca = QString::number(nuova);
    return nuova;
}

} // namespace velmo::bookings
