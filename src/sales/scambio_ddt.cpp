#include "sales/scambio_ddt.h"

#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"

#include <set>
#include <tuple>

namespace velmo::sales::scambio {

using vb::Currency;

namespace {

const QString A_CAPO = QStringLiteral("\r\n");

// Where the row part ends and the article part begins; the lengths of the two kinds of row line.
constexpr int FINE_RIGA = 172;
constexpr int CON_ARTICOLO = 545;
constexpr int RIEMPITIVO = 250; // the blanks standing for an article the sender does not know

struct Errore {
    QString testo;
};

// A line break or tab inside a description would break the line apart at the other shop.
QString campoTesto(const QString& valore, int larghezza) {
    QString t = valore;
    for (QChar& c : t)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return t.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString depositoPrincipale() {
    const QString d = ctx().DEPOSITOprincipale.trimmed();
    return d.isEmpty() ? QStringLiteral("DP") : d;
}

// The list price of the row's variant or lot, zero for a standard article.
Currency listinoVariante(db::Database& db, const QString& codice, const QString& tart, const QString& numper) {
    if (tart.isEmpty() || tart == QLatin1String("D"))
        return {};
    QString sql = QStringLiteral("SELECT LISTINO FROM vlm_01e WHERE CODICE = ? AND NUMPER = ?");
    QVariantList p{codice, numper};
    if (tart == QLatin1String("A") || tart == QLatin1String("L")) {
        sql += QStringLiteral(" AND TIPOVARIANTE = ?");
        p << (tart == QLatin1String("A") ? QStringLiteral("AB") : QStringLiteral("LO"));
    }
    return db::FieldValue(db.scalar(sql + QStringLiteral(" LIMIT 1"), p)).cur();
}

class Riga {
public:
    explicit Riga(int numrig) : numrig_(numrig) {}
    void testo(const QString& v, int w) { s_ += campoTesto(v, w); }
    void numero(Currency v, int w, int d, const char* campo) {
        const auto n = campoNumero(v, w, d);
        if (!n)
            throw Errore{QStringLiteral("Attenzione: la riga %1 del documento ha un valore che il file non può contenere (%2).")
                             .arg(numrig_)
                             .arg(QLatin1String(campo))};
        s_ += *n;
    }
    const QString& str() const { return s_; }

private:
    int numrig_;
    QString s_;
};

QString rigaFile(db::Database& db, const db::Recordset& r) {
    const int numrig = r[QStringLiteral("NUMRIG")].toInt();
    const QString codice = r[QStringLiteral("CODICE")].str();
    Riga riga(numrig);
    riga.testo(codice, 10);
    riga.testo(r[QStringLiteral("DESCRIZ")].str(), 55);
    riga.numero(r[QStringLiteral("PREZZO")].cur(), 15, 4, "prezzo");
    riga.numero(r[QStringLiteral("QUA")].cur(), 15, 4, "quantità");
    for (const char* sc : {"SCO1", "SCO2", "SCO3", "SCO4"})
        riga.numero(r[QLatin1String(sc)].cur(), 5, 2, "sconto");
    riga.testo(r[QStringLiteral("TIPO")].str(), 2);
    riga.testo(r[QStringLiteral("TQUA")].str(), 2);
    riga.testo(r[QStringLiteral("FORNIT")].str(), 5);
    riga.testo(r[QStringLiteral("PRODUT")].str(), 5);
    riga.testo(r[QStringLiteral("CODIVA")].str(), 3);
    riga.testo(r[QStringLiteral("BC")].str(), 13);
    riga.numero(r[QStringLiteral("COLLI")].cur(), 5, 0, "colli");
    const QString numper = r[QStringLiteral("NUMPER")].str();
    riga.testo(numper, 15);
    riga.testo(r[QStringLiteral("TMOV")].str(), 2);
    riga.testo(r[QStringLiteral("TIPOF")].str(), 2);
    riga.testo(r[QStringLiteral("MAGA")].str(), 3);

    db::Recordset a;
    if (!codice.isEmpty())
        a = db.openRecordset(QStringLiteral("SELECT DESCRIZ, DESCRIZ1, DESCRIZ2, DESCRIZ3, PREZZO, PREZZO2, PREZZO3, PREZZO4, "
                                            "PREZZO5, CODICECASA, PREZZOA, UM, CODICEGRU, TART, PREZZOU, ANNOARTFISC, "
                                            "PRECODICE, CODIVA FROM vlm_art WHERE CODICE = ?"),
                             {codice});
    if (codice.isEmpty() || a.eof())
        return riga.str() + QString(RIEMPITIVO, QLatin1Char(' '));
    for (const char* d : {"DESCRIZ", "DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        riga.testo(a[QLatin1String(d)].str(), 55);
    for (const char* p : {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"})
        riga.numero(a[QLatin1String(p)].cur(), 15, 4, "prezzo di vendita");
    riga.testo(a[QStringLiteral("CODICECASA")].str(), 16);
    riga.numero(a[QStringLiteral("PREZZOA")].cur(), 15, 4, "prezzo di acquisto");
    riga.testo(a[QStringLiteral("UM")].str(), 2);
    riga.testo(a[QStringLiteral("CODICEGRU")].str(), 3);
    const QString tart = a[QStringLiteral("TART")].str().toUpper();
    riga.testo(a[QStringLiteral("TART")].str(), 1);
    riga.numero(a[QStringLiteral("PREZZOU")].cur(), 15, 4, "prezzo dell'usato");
    riga.testo(a[QStringLiteral("ANNOARTFISC")].str(), 4);
    riga.testo(a[QStringLiteral("PRECODICE")].str(), 4);
    riga.testo(a[QStringLiteral("CODIVA")].str(), 3);
    riga.numero(listinoVariante(db, codice, tart, numper), 15, 4, "listino della variante");
    return riga.str();
}

// --- reading --------------------------------------------------------------------------------

class Lettore {
public:
    Lettore(const QString& riga, int numero) : riga_(riga), numero_(numero) {}
    QString testo(int da, int larghezza) const { return riga_.mid(da - 1, larghezza).trimmed(); }
    Currency numero(int da, int larghezza) const {
        bool ok = false;
        const QString t = testo(da, larghezza);
        const Currency c = t.isEmpty() ? Currency() : Currency::parse(t, &ok);
        if (!ok)
            throw Errore{QStringLiteral("Attenzione: la riga %1 del file ha un numero non valido (\"%2\").")
                             .arg(numero_)
                             .arg(t)};
        return c;
    }

private:
    const QString& riga_;
    int numero_;
};

RigaFile leggiRiga(const QString& testo, int numero) {
    if (testo.size() < FINE_RIGA)
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file è incompleta.").arg(numero)};
    const Lettore l(testo, numero);
    RigaFile r;
    r.codice = l.testo(1, 10);
    r.descriz = l.testo(11, 55);
    r.prezzo = l.numero(66, 15);
    r.qua = l.numero(81, 15);
    for (int i = 0; i < 4; ++i)
        r.sco[i] = l.numero(96 + 5 * i, 5);
    r.tqua = l.testo(118, 2);
    r.fornit = l.testo(120, 5);
    r.produt = l.testo(125, 5);
    r.codiva = l.testo(130, 3);
    r.bc = l.testo(133, 13);
    r.colli = int(l.numero(146, 5).round(0).raw() / 10000);
    r.numper = l.testo(151, 15);
    r.tmov = l.testo(166, 2);
    r.tipof = l.testo(168, 2);
    r.maga = l.testo(170, 3);
    if (testo.mid(FINE_RIGA).trimmed().isEmpty())
        return r; // the filler: the sender does not know the article
    if (testo.size() < CON_ARTICOLO)
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file è incompleta.").arg(numero)};
    r.conArticolo = true;
    for (int i = 0; i < 4; ++i)
        r.descrizioni[i] = l.testo(173 + 55 * i, 55);
    for (int i = 0; i < 5; ++i)
        r.prezzi[i] = l.numero(393 + 15 * i, 15);
    r.codicecasa = l.testo(468, 16);
    r.prezzoa = l.numero(484, 15);
    r.um = l.testo(499, 2);
    r.codicegru = l.testo(501, 3);
    r.tart = l.testo(504, 1);
    r.prezzou = l.numero(505, 15);
    r.annoartfisc = l.testo(520, 4);
    r.precodice = l.testo(524, 4);
    r.codivaArticolo = l.testo(528, 3);
    r.listino = l.numero(531, 15);
    return r;
}

// --- writing into the purchase --------------------------------------------------------------

bool barcodeValido(const QString& bc) {
    if (bc.size() != 13 && bc.size() != 8)
        return false;
    for (QChar c : bc)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return false;
    return true;
}

struct Ricalcolo {
    QString codice, tart, numper;
    bool operator<(const Ricalcolo& o) const {
        return std::tie(codice, tart, numper) < std::tie(o.codice, o.tart, o.numper);
    }
};

void inserisciRiga(db::Database& db, const QString& tabella, const QVariantList& v) {
    db.execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CLIFOR, TCLIFOR, UTENTE, DASTAMP, VARIAZ, "
                              "CODICE, DESCRIZ, PREZZO, QUA, SCO1, SCO2, SCO3, SCO4, TQUA, FORNIT, PRODUT, CODIVA, BC, "
                              "COLLI, NUMPER, TMOV, TIPOF, MAGA) "
                              "VALUES (?, ?, ?, ?, ?, ?, 'S', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(tabella),
               v);
}

// The sender's article data over the receiving shop's article; the store records it needs.
void scriveArticolo(db::Database& db, const RigaFile& r, const QString& deposito) {
    const QString campi = QStringLiteral("DESCRIZ = ?, DESCRIZ1 = ?, DESCRIZ2 = ?, DESCRIZ3 = ?, PREZZO = ?, PREZZO2 = ?, "
                                         "PREZZO3 = ?, PREZZO4 = ?, PREZZO5 = ?, CODICECASA = ?, PREZZOA = ?, UM = ?, "
                                         "CODICEGRU = ?, TART = ?, PREZZOU = ?, ANNOARTFISC = ?, PRECODICE = ?, CODIVA = ?");
    QVariantList v{r.descrizioni[0], r.descrizioni[1], r.descrizioni[2], r.descrizioni[3]};
    for (const Currency& p : r.prezzi)
        v << p.toVariant();
    v << r.codicecasa << r.prezzoa.toVariant() << r.um << r.codicegru << r.tart << r.prezzou.toVariant()
      << r.annoartfisc << r.precodice << r.codivaArticolo;
    QString set = campi;
    if (barcodeValido(r.bc)) {
        set += QStringLiteral(", BC = ?");
        v << r.bc;
    }
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {r.codice}).isNull())
        db.execute(QStringLiteral("INSERT INTO vlm_art (CODICE) VALUES (?)"), {r.codice});
    db.execute(QStringLiteral("UPDATE vlm_art SET %1 WHERE CODICE = ?").arg(set), v << r.codice);

    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {r.codice, deposito}).isNull())
        db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {r.codice, deposito});
    db.execute(QStringLiteral("UPDATE vlm_01s SET NUMPER = ? WHERE CODICE = ? AND MAGA = ?"),
               {r.numper, r.codice, deposito});

    const QString tart = r.tart.toUpper();
    if (tart.isEmpty() || tart == QLatin1String("D"))
        return;
    const QString tipoVariante = tart == QLatin1String("A")   ? QStringLiteral("AB")
                                 : tart == QLatin1String("L") ? QStringLiteral("LO")
                                                              : QString();
    QString dove = QStringLiteral("CODICE = ? AND NUMPER = ?");
    QVariantList chiave{r.codice, r.numper};
    if (!tipoVariante.isEmpty()) {
        dove += QStringLiteral(" AND TIPOVARIANTE = ?");
        chiave << tipoVariante;
    }
    QVariant id = db.scalar(QStringLiteral("SELECT rowid FROM vlm_01e WHERE %1 LIMIT 1").arg(dove), chiave);
    if (id.isNull()) {
        db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) VALUES (?, ?, ?, ?)"),
                   {r.codice, deposito, tipoVariante.isEmpty() ? QVariant() : QVariant(tipoVariante), r.numper});
        id = db.lastInsertRowId();
    }
    db.execute(QStringLiteral("UPDATE vlm_01e SET LISTINO = ? WHERE rowid = ?"), {r.listino.toVariant(), id});
}

void fine() { MsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOKOnly); }

} // namespace

QString percorsoFile(const QString& operazione, const QString& ddt, const QString& cliente) {
    return ctx().PERCORSOdati + QStringLiteral("\\EXPdati\\OPE") + operazione + QStringLiteral("DOC") + ddt +
           QStringLiteral("CLI") + cliente;
}

std::optional<QString> campoNumero(Currency valore, int larghezza, int decimali) {
    for (int d = decimali; d >= 0; --d) {
        const QString t = vb::Format(valore, d > 0 ? QStringLiteral("0.") + QString(d, QLatin1Char('0')) : QStringLiteral("0"));
        if (t.size() > larghezza)
            continue;
        const bool negativo = t.startsWith(QLatin1Char('-'));
        return (negativo ? QStringLiteral("-") : QString()) + QString(larghezza - t.size(), QLatin1Char('0')) +
               t.mid(negativo ? 1 : 0);
    }
    return std::nullopt;
}

ContenutoFile leggiFile(const QStringList& righe) {
    ContenutoFile c;
    if (righe.isEmpty())
        return c;
    c.versione = righe.first();
    if (c.versione != VERSIONEfile)
        return c;
    c.conIntestazione = righe.size() > 1;
    try {
        for (int i = 2; i < righe.size(); ++i)
            if (!righe[i].trimmed().isEmpty())
                c.righe.push_back(leggiRiga(righe[i], i + 1));
    } catch (const Errore& e) {
        c.righe.clear();
        c.errore = e.testo;
    }
    return c;
}

QString ESPORTAsufile(QString& tipo, db::Recordset& righe, const QString& operazione, const QString& ddt,
                      const QString& cliente) {
    if (righe.bof() && righe.eof())
        return {};
    righe.MoveFirst();
    tipo = tipo.toUpper();
    if (tipo != QLatin1String("DDT"))
        return {};
    const QString nome = QStringLiteral("OPE") + operazione + QStringLiteral("DOC") + ddt + QStringLiteral("CLI") + cliente;
    const QString percorso = percorsoFile(operazione, ddt, cliente);
    if (!files::isPlainName(nome)) {
        righe.MoveLast();
        righe.MoveNext();
        return QStringLiteral("Attenzione: il nome del file non è valido (") + nome + QStringLiteral("): file non scritto.");
    }
    QStringList linee{VERSIONEfile, campoTesto(ddt, 10) + campoTesto(cliente, 10)};
    try {
        db::Database& db = *ctx().DBazienda;
        for (; !righe.eof(); righe.MoveNext())
            linee << rigaFile(db, righe);
    } catch (const Errore& e) {
        righe.MoveLast();
        righe.MoveNext();
        return e.testo + QStringLiteral(" File non scritto.");
    }
    const QString cartella = files::parentWin(percorso);
    if ((!files::folderExists(cartella) && !files::makeFolder(cartella)) || !files::writeLines(percorso, linee))
        return QStringLiteral("Attenzione: impossibile scrivere il file ") + percorso + QStringLiteral(".");
    return {};
}

int IMPORTAdafile(QString tipo, const AcquistoDestinazione& acquisto) {
    int numero = acquisto.ultimaRiga;
    if (tipo.toUpper() != QLatin1String("DDT"))
        return numero;
    dialogs::FileDialogRequest richiesta;
    richiesta.defaultExt = QStringLiteral(".txt");
    richiesta.filter = QStringLiteral("File dati (*.*)|*.*|");
    richiesta.filterIndex = 1;
    const QString percorso = dialogs::provider().fileOpen(richiesta);
    if (percorso.isEmpty())
        return numero;

    const auto linee = files::readLines(percorso);
    if (!linee) {
        MsgBox(QStringLiteral("Attenzione: impossibile leggere il file ") + percorso + QStringLiteral("."), dialogs::vbOKOnly);
        fine();
        return numero;
    }
    const ContenutoFile file = leggiFile(*linee);
    if (!linee->isEmpty() && file.versione != VERSIONEfile) {
        MsgBox(QStringLiteral("Attenzione: Il file è stato creato con una versione diversa di Velmo (") + file.versione +
                   QStringLiteral(").") + A_CAPO + QStringLiteral("Impossibile continuare con l'acquisizione."),
               dialogs::vbOKOnly);
        fine();
        return numero;
    }
    if (!file.errore.isEmpty()) {
        MsgBox(file.errore + A_CAPO + QStringLiteral("Nessuna riga acquisita."), dialogs::vbOKOnly);
        fine();
        return numero;
    }
    if (!file.conIntestazione) {
        fine();
        return numero;
    }
    // Booking rows are refused before anything is written: no dialog while the archive is held.
    for (const RigaFile& r : file.righe)
        if (r.tqua == QLatin1String("VP"))
            MsgBox(QStringLiteral("Attezione: Riga di prenotazione, importazione non effetttuata.") + A_CAPO +
                       QStringLiteral("Codice articolo ") + r.codice,
                   dialogs::vbOKOnly);

    const QString tabella = acquisto.tabellaRighe.trimmed().toLower();
    if (tabella != QLatin1String("vlm_01c") && tabella != QLatin1String("vlm_01cb"))
        throw JetError(jet::TableNotFound, acquisto.tabellaRighe);
    const QString deposito = depositoPrincipale();
    const bool carico = acquisto.tipo.trimmed().toUpper() == QLatin1String("AM");
    std::vector<Ricalcolo> ricalcoli;
    db::Database& db = *ctx().DBazienda;
    try {
        db::Transaction t(db);
        // Numbers after the rows already there: a second import before the rows are read back
        // by the window must not reuse them.
        numero = std::max(numero, db.scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                                .arg(tabella),
                                            {acquisto.operazione, acquisto.tipo})
                                      .toInt());
        const QVariantList fissi{acquisto.operazione, acquisto.tipo};
        const auto perRiga = [&](int n) {
            return fissi + QVariantList{n, acquisto.fornitore, acquisto.tclifor, ctx().UTENTEcorrente};
        };
        inserisciRiga(db, tabella,
                      perRiga(++numero) + QVariantList{QString(), QStringLiteral("Rif. ") + acquisto.numeroDocumento, 0, 0,
                                                       0, 0, 0, 0, QStringLiteral("AM"), QString(), QString(), QString(),
                                                       QVariant(), 0, QString(), QVariant(), QVariant(), deposito});
        for (const RigaFile& r : file.righe) {
            if (r.tqua == QLatin1String("VP"))
                continue;
            QString tqua = r.tqua, tmov = r.tmov;
            if (carico) {
                tmov.clear();
                if (tqua.toUpper() == QLatin1String("VE"))
                    tqua = QStringLiteral("AM");
                else if (tqua.toUpper() == QLatin1String("OC"))
                    tqua = QStringLiteral("OF");
            }
            inserisciRiga(db, tabella,
                          perRiga(++numero) + QVariantList{r.codice, r.descriz, r.prezzo.toVariant(), r.qua.toVariant(),
                                                           r.sco[0].toVariant(), r.sco[1].toVariant(), r.sco[2].toVariant(),
                                                           r.sco[3].toVariant(), tqua, r.fornit, r.produt, r.codiva,
                                                           r.bc, r.colli, r.numper, tmov, r.tipof, r.maga});
            // A row whose article the sender does not know leaves the registry alone.
            if (!r.conArticolo || r.codice.isEmpty())
                continue;
            scriveArticolo(db, r, deposito);
            ricalcoli.push_back({r.codice, r.tart.toUpper(), r.numper});
        }
        t.commit();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: importazione non riuscita, nessuna riga acquisita (") + e.description() +
                   QStringLiteral(")."),
               dialogs::vbOKOnly);
        fine();
        return acquisto.ultimaRiga;
    }

    // After the write: the rebuild may ask its own question about an article without movements.
    QString errori;
    std::set<Ricalcolo> fatti;
    for (const Ricalcolo& r : ricalcoli) {
        if (!fatti.insert(r).second)
            continue;
        QString codice = r.codice, magazzino = deposito, tart = r.tart, chiave = r.numper, modo;
        if (!tart.isEmpty() && tart != QLatin1String("D"))
            articles::RICALCOLAprogressivi(codice, magazzino, tart, chiave, modo, false, errori);
        QString vuota;
        codice = r.codice;
        magazzino = deposito;
        tart = r.tart;
        articles::RICALCOLAprogressivi(codice, magazzino, tart, vuota, modo, true, errori);
    }
    if (!errori.isEmpty())
        MsgBox(QStringLiteral("Attenzione: progressivi non ricalcolati:") + A_CAPO + errori, dialogs::vbOKOnly);
    fine();
    return numero;
}

} // namespace velmo::sales::scambio
