/*
 * Builds the archives, process settings and measuring tools that benchmarks share. Settings go
 * into the one context returned by ctx(), so a later setter overwrites an earlier one, and the
 * account codes it names have to match the rows the insert functions write. Archives are filled
 * through SQL whose values follow from row numbers, which makes codes and amounts the same on
 * every run. Times are gathered as milliseconds, in this process or in a child started from the
 * same executable, and reduced to a median, a 90th percentile and a ratio to a floor. The page
 * comparisons check a print run against the texts a floor laid out.
 */
#include "support.h"

#include "articles/barcode.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "app/sessione.h"
#include "schema/create.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <random>
#include <ctime>

namespace velmo::bench {

// The returned object owns the folder: destroying it deletes the folder and the archive in it,
// unless VELMO_BENCH_TIENI has switched that off. VELMO_BENCH_DIR must name a folder that exists,
// since QTemporaryDir creates its own folder but not the parents; the XXXXXX becomes a unique
// suffix, so runs side by side do not share an archive.
std::unique_ptr<QTemporaryDir> cartellaArchivio() {
    const QByteArray cartella = qgetenv("VELMO_BENCH_DIR");
    auto dir = cartella.isEmpty()
                   ? std::make_unique<QTemporaryDir>()
                   : std::make_unique<QTemporaryDir>(QString::fromLocal8Bit(cartella) + QStringLiteral("/velmo-XXXXXX"));
    // VELMO_BENCH_TIENI=1 keeps the archive, to profile a round of its own on it (VELMO_BENCH_GIRO,
    // VELMO_BENCH_ARCHIVIO): its folder is told.
    if (qEnvironmentVariableIntValue("VELMO_BENCH_TIENI") != 0) {
        dir->setAutoRemove(false);
        std::fprintf(stderr, "archivio: %s\n", qPrintable(dir->path()));
    }
    return dir;
}

// The file name is the one the Azienda constructor that opens a folder looks for, so the two must
// change together.
db::DatabasePtr creaArchivio(const QTemporaryDir& cartella) {
    return schema::createDatabase(QDir(cartella.path()).filePath(QStringLiteral("VelmomaxARC.mdb")),
                                  schema::DbKind::Archive);
}

void impostaUtenteAnno() {
    Context& c = ctx();
    c.UTENTEcorrente = QStringLiteral("BENCH");
    c.ANNOcorrente = QStringLiteral("2024");
}

// Stands on its own, without impostaUtenteAnno: it sets its own user, and a working date on the
// last day of the current year.
void impostaAnnoChiuso() {
    Context& c = ctx();
    c.PERCORSOdati = QStringLiteral("C:\\VELMO");
    c.AZIENDAcorrente = QStringLiteral("001");
    c.ANNOcorrente = QStringLiteral("2024");
    c.UTENTEcorrente = QStringLiteral("DIZOVU");
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.DATAlavoro = QDate(2024, 12, 31);
}

// The working date is the day inserisciDocumento writes on its documents, and lies in the year set
// by impostaUtenteAnno.
void impostaContestoVendite() {
    impostaUtenteAnno();
    Context& c = ctx();
    c.DATAlavoro = QDate(2024, 3, 15);
    c.PREZZIivacompresa = QStringLiteral("S");
    c.FORMATOprezzo = QStringLiteral("0.00");
}

namespace {

// The accounts every sale posting reaches.
void contiCassa() {
    Context& c = ctx();
    c.CONTOcassa = QStringLiteral("0101");
    c.CONTOivavendite = QStringLiteral("0301");
    c.CONTOvendite = QStringLiteral("0501");
}

} // namespace

// Codes 0502 to 0505 are rows archivioVendite and riempiArchivioGrande insert in vlm_con; an
// archive with fewer accounts, such as NegozioAlBanco's, does not have them.
void impostaContiRicavi() {
    contiCassa();
    Context& c = ctx();
    c.CONTOricavitrasporto = QStringLiteral("0502");
    c.CONTOconai = QStringLiteral("0503");
    c.CONTOproventivari = QStringLiteral("0504");
    c.CONTOricaviesenti = QStringLiteral("0505");
}

// Articles are numbered from 0 with seven digits: article 7 is A0000007, at VAT 4 and price 7 / 10
// + 1 = 1.7; every third one, from 0, has VAT 22. The recursion emits its first row before it
// tests the bound, so a count of 0 still makes one article.
void archivioVendite(db::Database& db, int articoli, int clienti, int vendite, int giacenza) {
    Context& c = ctx();
    c.DEPOSITOprincipale = QStringLiteral("DP");
    c.AVVISOsottocosto = false;
    c.AVVISOprezzozero = false;
    c.AVVISOgiacenzanegativa = QStringLiteral("N");
    impostaContiRicavi();
    // One transaction covers the whole fill; without it SQLite would commit each statement by
    // itself.
    db::Transaction t(db);
    inserisciDitta(db, 1000000, {{"IVASPTRASP", QStringLiteral("22")}, {"IVAESENTE", QStringLiteral("ES")}});
    inserisciAliquote(db, {{"22", 22, "22"}, {"4", 4, "4"}, {"10", 10, "10"}, {"ES", 0, "ES"}});
    inserisciConti(db, {"0101", "0301", "0501", "0502", "0503", "0504", "0505"});
    inserisciClienti(db, clienti);
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, PESO, GIACENZA, CODICEFO) "
                              "SELECT 'A' || substr('000000' || i, -7), 'Articolo ' || i, "
                              "CASE i % 3 WHEN 0 THEN '22' ELSE '4' END, (i % 500) / 10.0 + 1, 0.3, %2, "
                              "'FORN1' FROM n")
                   .arg(articoli - 1)
                   .arg(giacenza));
    // Comes after the accounts and customers, because it ends by updating the balances of the rows
    // it finds there; a customer inserted later would keep no balance from these entries.
    inserisciMovimentiVendite(db, vendite, clienti);
    t.commit();
}

// None of these accounts is inserted by archivioVendite; riempiArchivioGrande inserts all four.
void impostaContiAcquisti() {
    Context& c = ctx();
    c.CONTOacquisti = QStringLiteral("0401");
    c.CONTOivaacquisti = QStringLiteral("0302");
    c.CONTOspesetrasporto = QStringLiteral("0402");
    c.CONTOspesevarie = QStringLiteral("0404");
}

// With the three cash accounts and the one set here, these are exactly the four accounts
// NegozioAlBanco inserts.
void impostaContestoFinestreVendita() {
    contiCassa();
    Context& c = ctx();
    c.FORMATOquantita = QStringLiteral("0");
    c.IVAstandard = QStringLiteral("22");
    c.CONTOpos = QStringLiteral("0103");
}

namespace {

// The folder stands in for the drives, the company folder C:\VELMO\DATI\001_2024 in it with its
// temp folder, the main deposit "DP".
QString postoUnita(const QString& cartella) {
    Context& c = ctx();
    qputenv("VELMO_DRIVES", cartella.toLocal8Bit());
    QDir(cartella).mkpath(QStringLiteral("c"));
    c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
    c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
    files::makeFolder(c.PERCORSOazienda + QStringLiteral("\\temp"));
    c.DEPOSITOprincipale = QStringLiteral("DP");
    // Gives the path and creates no database: one constructor of Azienda creates the file there,
    // the other opens it.
    return files::hostPath(c.PERCORSOazienda + QStringLiteral("\\VelmomaxARC.mdb"));
}

} // namespace

// The context is set before the archive is placed, and the database is published in it last. With
// Posto::Cartella the file lies directly in the temporary folder and no drive or company path is
// set; otherwise postoUnita sets them and the file lies in the company folder.
Azienda::Azienda(Posto posto) : dir(cartellaArchivio()) {
    impostaContestoVendite();
    if (posto == Posto::Cartella)
        db = creaArchivio(*dir);
    else
        db = schema::createDatabase(postoUnita(dir->path()), schema::DbKind::Archive);
    ctx().DBazienda = db;
}

// Opens an archive kept from an earlier run, or handed to a child process. dir stays null here, so
// the folder outlives the object, cartella() returns an empty string and creaSistema, which needs
// dir, must not be called.
Azienda::Azienda(const QString& cartella) {
    impostaContestoVendite();
    const QString inCartella = QDir(cartella).filePath(QStringLiteral("VelmomaxARC.mdb"));
    db = db::Database::open(QFileInfo::exists(inCartella) ? inCartella : postoUnita(cartella));
    if (const QString sistema = QDir(cartella).filePath(QStringLiteral("sys.mdb")); QFileInfo::exists(sistema))
        sys = db::Database::open(sistema);
    ctx().DBazienda = db;
    // Assigned even when the folder has no sys.mdb, so that a system database left in the context
    // by an earlier Azienda is replaced.
    ctx().DBsistema = sys;
}

QString Azienda::cartella() const { return dir ? dir->path() : QString(); }

void Azienda::creaSistema() {
    sys = schema::createDatabase(QDir(dir->path()).filePath(QStringLiteral("sys.mdb")), schema::DbKind::System);
    ctx().DBsistema = sys;
}

// The barcodes are ean13(0) to ean13(articoli - 1), the same range scansioni draws from, so both
// have to be given the same number of articles.
NegozioAlBanco::NegozioAlBanco(int articoli) : Azienda(Posto::Unita) {
    impostaContestoFinestreVendita();
    Context& c = ctx();
    c.REGCASSAtipo = QStringLiteral("0");
    c.TESTcolli = QStringLiteral("N");
    db::Transaction t(*db);
    inserisciDitta(*db, 0);
    inserisciAliquote(*db, {{"4", 4, "Iva 4"}});
    inserisciDeposito(*db);
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Generico')"));
    inserisciConti(*db, {"0101", "0103", "0301", "0501"});
    inserisciArticoli(*db, {.quanti = articoli, .codiva = "4", .codiciABarre = true, .giacenza = 1000000,
                            .righeDeposito = true});
    t.commit();
    creaSistema();
}

// cifre is a least width: 42 with 6 digits gives A000042, the form inserisciArticoliAnno writes,
// and with 7 gives A0000042, the form of archivioVendite. A longer number is kept whole here,
// while the SQL keeps its last digits: 1234567 at six gives A1234567 here and A234567 there.
QString codiceArticolo(qint64 i, int cifre) { return QStringLiteral("A%1").arg(i, cifre, 10, QLatin1Char('0')); }

// Matches the codes of inserisciClienti below 100000 customers: 42 is CL00042 in both. Past that
// the SQL keeps the last five digits and codes would repeat.
QString codiceCliente(qint64 i) { return QStringLiteral("CL%1").arg(i, 5, 10, QLatin1Char('0')); }

// The prefix must have two digits, to make twelve with the ten of n. With prefix 80 and n = 42 the
// twelve are 800000000042; the weighted sum is 8 + 4 + 3 * 2 = 18, so the check digit is 2 and the
// code 8000000000422.
QString ean13(qint64 n, const char* prefisso) {
    const QString dodici = QLatin1String(prefisso) + QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
    return dodici + QString::number(articles::cifraControlloEAN13(dodici));
}

// The column names are pasted into the statement, so they must be literals of the caller; the
// values are bound, in the order their columns were added. operazione fills both operation
// counters.
void inserisciDitta(db::Database& db, qint64 operazione, std::initializer_list<std::pair<const char*, QVariant>> altre) {
    QString colonne = QStringLiteral("DITTA, operazione, operCO"), segni = QStringLiteral("'Bench', ?, ?");
    QVariantList valori{operazione, operazione};
    for (const auto& [colonna, valore] : altre) {
        colonne += QStringLiteral(", ") + QLatin1String(colonna);
        segni += QStringLiteral(", ?");
        valori.push_back(valore);
    }
    db.execute(QStringLiteral("INSERT INTO vlm_ditt (%1) VALUES (%2)").arg(colonne, segni), valori);
}

// Rates and deposits share the table vlm_alt, told apart by TIP: CI here, DE in inserisciDeposito.
void inserisciAliquote(db::Database& db, std::initializer_list<Aliquota> aliquote) {
    for (const Aliquota& a : aliquote)
        db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                   {QLatin1String(a.codice), QLatin1String(a.descrizione), a.percento});
}

void inserisciDeposito(db::Database& db) {
    db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'DP', 'Deposito')"));
}

void inserisciConti(db::Database& db, std::initializer_list<const char*> conti) {
    for (const char* conto : conti)
        db.execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"),
                   {QLatin1String(conto), QLatin1String(conto)});
}

// Customers are numbered from 0 to quanti - 1, the range the modulo in inserisciMovimentiVendite
// produces; quanti must be at least 1.
void inserisciClienti(db::Database& db, int quanti) {
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO vlm_cl (CODICE, RAGSOC) SELECT 'CL' || substr('0000' || i, -5), "
                              "'Cliente ' || i FROM n")
                   .arg(quanti - 1));
}

// Each operation writes four rows that balance: the customer in debit for the total, then goods,
// VAT and a fixed 5 in credit. With 1000 customers, operation 1 goes to CL00919 (7919 % 1000) for
// goods of (4729 + 100) / 100 = 48.29 and VAT of 10.62, so the debit is 63.91. clienti must not be
// 0, and must not exceed the customers inserted, or some entries would belong to no one.
void inserisciMovimentiVendite(db::Database& db, int vendite, int clienti) {
    // Customer and amount follow from the operation number (the same archive on every run, so
    // that a seeded test replays), the VAT in cents as a posting writes it.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "v(n, cliente, merce) AS MATERIALIZED (SELECT n, 'CL' || substr('0000' || ((n * 7919) % %2), -5), "
                   "((n * 104729) % 50000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                   "IMPORTODOC, DATAINS, UTENTE, DESCRIZIONE, DAMAGAZZ) "
                   "SELECT n, k, n, 'VF', CASE k WHEN 1 THEN 'C' ELSE 'O' END, "
                   "CASE k WHEN 1 THEN cliente WHEN 2 THEN '0501' WHEN 3 THEN '0301' ELSE '0502' END, "
                   "CASE k WHEN 1 THEN 'D' ELSE 'A' END, "
                   "CASE k WHEN 1 THEN merce + ROUND(merce * 0.22, 2) + 5 WHEN 2 THEN merce WHEN 3 THEN ROUND(merce * 0.22, 2) "
                   "ELSE 5 END, '2024-01-15', 'BENCH', 'Vendita', 1 FROM v, r ORDER BY n, k")
                   .arg(vendite)
                   .arg(clienti));
    // The balances are recomputed from all the entries in vlm_01m, not added to, so running this
    // again gives the same result. TCLIFOR keeps a customer and an account with equal codes apart;
    // a row without entries gets 0 from COALESCE, and ROUND removes the residue of summing binary
    // fractions.
    for (auto [tabella, tipo] : {std::pair{"vlm_cl", "C"}, {"vlm_con", "O"}})
        db.execute(QStringLiteral("UPDATE %1 SET SALDODARE = (SELECT ROUND(COALESCE(SUM(IMPORTODOC), 0), 4) FROM "
                                  "vlm_01m m WHERE m.TCLIFOR = '%2' AND m.CONTO = %1.CODICE AND m.SEZIONE = 'D'), "
                                  "SALDOAVERE = (SELECT ROUND(COALESCE(SUM(IMPORTODOC), 0), 4) FROM vlm_01m m WHERE "
                                  "m.TCLIFOR = '%2' AND m.CONTO = %1.CODICE AND m.SEZIONE = 'A')")
                       .arg(QLatin1String(tabella), QLatin1String(tipo)));
    // A statement of its own, because an UPDATE reads the old values of the columns it sets:
    // computed together with SALDODARE, the balance would use the earlier totals. A customer with
    // the single debit of 63.91 ends at 63.91, an account with credits alone ends negative.
    db.execute(QStringLiteral("UPDATE vlm_cl SET SALDO = SALDODARE - SALDOAVERE"));
    db.execute(QStringLiteral("UPDATE vlm_con SET SALDO = SALDODARE - SALDOAVERE"));
}

// Optional columns join the statement as the fields of Articoli ask. The values pushed in the loop
// must follow the order of the columns added here: supplier, barcode, stock.
void inserisciArticoli(db::Database& db, const Articoli& a) {
    QString colonne = QStringLiteral("CODICE, DESCRIZ, PREZZO, CODIVA, UM"), segni = QStringLiteral("?, ?, 10, ?, 'PZ'");
    if (a.fornitore) {
        colonne += QStringLiteral(", CODICEFO");
        segni += QStringLiteral(", ?");
    }
    if (a.codiciABarre) {
        colonne += QStringLiteral(", BC");
        segni += QStringLiteral(", ?");
    }
    // A negative stock means the column is left to its default; 0 is written as a real stock.
    if (a.giacenza >= 0) {
        colonne += QStringLiteral(", GIACENZA");
        segni += QStringLiteral(", ?");
    }
    const QString articolo = QStringLiteral("INSERT INTO vlm_art (%1) VALUES (%2)").arg(colonne, segni);
    const QString deposito = a.giacenza >= 0
                                 ? QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES (?, 'DP', ?)")
                                 : QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, 'DP')");
    for (int i = 0; i < a.quanti; ++i) {
        const QString codice = codiceArticolo(i);
        // Three values for five columns, since price and unit are literals in the statement.
        QVariantList valori{codice, QStringLiteral("Articolo %1").arg(i), QLatin1String(a.codiva)};
        if (a.fornitore)
            valori.push_back(QLatin1String(a.fornitore));
        if (a.codiciABarre)
            valori.push_back(ean13(i));
        if (a.giacenza >= 0)
            valori.push_back(a.giacenza);
        db.execute(articolo, valori);
        if (a.righeDeposito)
            db.execute(deposito, a.giacenza >= 0 ? QVariantList{codice, a.giacenza} : QVariantList{codice});
    }
}

// Articles are picked by (operazione * 31 + r) % d.articoli: operation 5, row 2, with 100 articles
// takes number 157 % 100 = 57. Rows of one document therefore take consecutive articles, none
// repeated while righe is at most d.articoli. d.articoli must be above 0 and within the number of
// articles inserted. TESTFATT is named in the header only for an invoice.
void inserisciDocumento(db::Database& db, const Documenti& d, qint64 operazione, int righe) {
    db.execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA%2) "
                              "VALUES (?, ?, ?, ?, ?, '2024-03-15'%3)")
                   .arg(QLatin1String(d.testata), d.fattura ? QStringLiteral(", TESTFATT") : QString(),
                        d.fattura ? QStringLiteral(", 'S'") : QString()),
               {operazione, QLatin1String(d.tipo), QLatin1String(d.menuprov), QLatin1String(d.clifor),
                QLatin1String(d.tclifor)});
    const QString riga = QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                        "CODIVA, TIPOF, MAGA, CLIFOR, TCLIFOR, DATAOP) VALUES (?, ?, ?, ?, ?, ?, 1, "
                                        "10, '22', 'F9', 'DP', ?, ?, '2024-03-15')")
                             .arg(QLatin1String(d.corpo));
    for (int r = 1; r <= righe; ++r)
        db.execute(riga, {operazione, QLatin1String(d.tipo), r, codiceArticolo((operazione * 31 + r) % d.articoli),
                          QStringLiteral("Riga %1").arg(r), QLatin1String(d.tqua), QLatin1String(d.clifor),
                          QLatin1String(d.tclifor)});
}

// Answers yes at once, so that no dialog waits for a user, and counts the message for the caller.
// The text goes to standard error because standard output carries the times giroFiglio reads.
int Risposte::msgBox(const QString& testo, int, const QString&) {
    ++messaggi;
    std::fprintf(stderr, "messaggio: %s\n", qPrintable(testo));
    return dialogs::vbYes;
}

// Hides the form and returns without an event loop, which nobody would be there to end.
void Risposte::runModal(Form& f) { f.Hide(); }

// sendEvent delivers at once, so the handlers have run when this returns. The events carry no
// text: they reach code that looks at the key, but type no character into a field. The press must
// not destroy w, since the release is sent to it as well.
void tasto(QWidget* w, int k) {
    QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

void apriFinestra(Form& w) {
    w.show();
    // Done explicitly because a window off screen is not activated by a user or a window manager,
    // and setFocus gives a field the keyboard focus only in an active window.
    QApplication::setActiveWindow(&w);
    w.Load();
    w.Activate();
}

// Returns the milliseconds of conferma alone; setting the focus and the text stays outside them,
// though the library's own iteration time includes it. The fixed seed gives the same sequence of
// articles on every run.
std::vector<double> scansioni(benchmark::State& state, QLineEdit* articolo, QTableWidget* righe, int articoli,
                              const std::function<void()>& nuovaOperazione, const std::function<void()>& conferma,
                              const char* errore) {
    std::mt19937 rnd(7);
    std::uniform_int_distribution<int> quale(0, articoli - 1);
    std::vector<double> tempi;
    int scansione = 0;
    for (auto _ : state) {
        // The 20th, 40th and later multiples of 20 open a new operation first, so the first one
        // takes 19 scans and the following ones 20. This keeps the line list short, and its cost
        // is left out of the timing.
        if (++scansione % 20 == 0) {
            state.PauseTiming();
            nuovaOperazione();
            state.ResumeTiming();
        }
        // Counted after a possible new operation, which may change the rows.
        const int prima = righe->rowCount();
        articolo->setFocus();
        articolo->setText(ean13(quale(rnd)));
        const auto t0 = std::chrono::steady_clock::now();
        conferma();
        const auto t1 = std::chrono::steady_clock::now();
        // A scan has to add exactly one row. One that finds no article, or that raises the
        // quantity of an existing line, ends the benchmark with an error instead of being counted
        // as a fast scan.
        if (righe->rowCount() != prima + 1) {
            state.SkipWithError(errore);
            break;
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return tempi;
}

UnitaTemporanee::UnitaTemporanee() { qputenv("VELMO_DRIVES", cartella.path().toLocal8Bit()); }

// Must run before the QApplication is built, because Qt picks its platform then. A platform chosen
// in the environment is kept.
void finestreFuoriSchermo() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Sorts the caller's vector in place, so the order of measurement is lost and riporta can read
// percentiles from it. The vector must not be empty. With an even count it takes the upper middle
// value: 3 for 1, 2, 3, 4.
double mediana(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void riporta(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty())
        return;
    state.counters["mediana_ms"] = mediana(ms);
    // Relies on mediana having just sorted the vector. With 20 times the index is 18, the second
    // largest; with one it is 0.
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

// The program's own figures are reported even without floor times. A program median of 12 ms over
// a floor of 4 ms gives a ratio of 3; a floor median of 0 gives 0 instead of a division by zero.
void riporta(benchmark::State& state, std::vector<double>& ms, std::vector<double>& pavimento) {
    riporta(state, ms);
    if (ms.empty() || pavimento.empty())
        return;
    const double p = mediana(pavimento);
    state.counters["pavimento_ms"] = p;
    state.counters["rapporto"] = p > 0 ? mediana(ms) / p : 0;
}

// prima runs after the library has taken its own flags out of argv and before any benchmark. The
// result is 0 even when a benchmark stopped with an error, which shows in its report alone.
int eseguiBenchmark(int& argc, char** argv, const std::function<void()>& prima) {
    benchmark::Initialize(&argc, argv);
    if (prima)
        prima();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs this same executable as a child, telling it through the environment which round to do on
// which archive; the rest of the environment is passed on, so VELMO_BENCH_CPU holds there too. A
// failed start, a crash, a non-zero exit code or more than five minutes (300000 ms) gives an empty
// vector, which callers must test before using front().
std::vector<double> giroFiglio(const QString& giro, const QString& cartella) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMO_BENCH_GIRO"), giro);
    env.insert(QStringLiteral("VELMO_BENCH_ARCHIVIO"), cartella);
    p.setProcessEnvironment(env);
    // The child's messages pass straight to this process's standard error, leaving the times alone
    // on the channel parsed below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    std::vector<double> tempi;
    // The line written by giroRiporta, such as "12.5000 3.2500", gives 12.5 and 3.25. One word
    // that is not a number discards the whole round, so a child must print nothing else on
    // standard output.
    for (const QString& t : QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        tempi.push_back(t.toDouble(&ok));
        if (!ok)
            return {};
    }
    return tempi;
}

namespace {
// Processor time of all the threads of this process, in milliseconds: 1 s and 500000000 ns give
// 1500.
double msProcessore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
} // namespace

// Reads both clocks, so the choice between them can wait until msDa.
Istante ora() { return {std::chrono::steady_clock::now(), msProcessore()}; }

double msDa(const Istante& t0) {
    // Read once, at the first call: changing the variable later in the process has no effect.
    // Processor time leaves out waits such as those for the disk, and can exceed elapsed time when
    // several threads work.
    static const bool processore = qEnvironmentVariableIntValue("VELMO_BENCH_CPU") != 0;
    return processore ? msProcessore() - t0.processore : msDa(t0.muro);
}

// Empty in a process not started for a round; giroFiglio sets it for its children.
QString giroChiesto() { return qEnvironmentVariable("VELMO_BENCH_GIRO"); }
QString archivioDelGiro() { return qEnvironmentVariable("VELMO_BENCH_ARCHIVIO"); }

// The format giroFiglio parses: milliseconds with four decimals, separated by blanks, on one line.
// The flush sends them at once, since output to a pipe is otherwise held in a buffer.
void giroRiporta(std::initializer_list<double> tempi) {
    for (double t : tempi)
        std::printf("%.4f ", t);
    std::printf("\n");
    std::fflush(stdout);
}

void comeDopoLAccesso() {
    // VELMO_BENCH_SENZA_ACCESSO=1: the session's start left to the first wait, as before the
    // sign-in prepared it.
    if (qEnvironmentVariableIntValue("VELMO_BENCH_SENZA_ACCESSO") == 0)
        app::preparaSessione();
    // Handles the events already queued, so that they do not run inside the caller's first
    // measured wait.
    QCoreApplication::processEvents();
}

// Each iteration starts two fresh processes and keeps the first time each reports. The library's
// iteration time covers both launches, so the figures to read are the counters set by riporta.
void primoControPavimento(benchmark::State& state, const QString& cartella, const QString& programma,
                          const QString& pavimento) {
    std::vector<double> ms, tempiPavimento;
    int giro = 0;
    for (auto _ : state) {
        std::vector<double> p, f;
        // The order alternates: the first iteration runs the program first, the second the floor.
        // The one that runs second may find the archive already in the system's file cache, and
        // this shares that advantage between them.
        if (giro++ % 2 == 0) {
            p = giroFiglio(programma, cartella);
            f = giroFiglio(pavimento, cartella);
        } else {
            f = giroFiglio(pavimento, cartella);
            p = giroFiglio(programma, cartella);
        }
        if (p.empty() || f.empty()) {
            state.SkipWithError("un giro del programma o del pavimento non si e' concluso");
            break;
        }
        ms.push_back(p.front());
        tempiPavimento.push_back(f.front());
    }
    riporta(state, ms, tempiPavimento);
}

// n counts from 1. Texts are compared in drawing order, so the same texts drawn in another order
// differ. The first difference is written to standard error, what was printed before what was
// expected.
bool stessaPagina(const print::PrintRun& run, size_t n, const floors::PaginaTesti& attese, int daY) {
    if (run.PAGINEanteprima.size() < n || !run.PAGINEanteprima[n - 1]) {
        fprintf(stderr, "pagina %zu mancante\n", n);
        return false;
    }
    floors::PaginaTesti viste;
    // Lines and other items are ignored, as are texts above daY, so that a page heading the floor
    // does not lay out is left out. Font sizes go from points to twentieths: 9.25 points is 185.
    for (const print::Item& it : run.PAGINEanteprima[n - 1]->items)
        if (it.kind == print::ItemKind::Text && it.y >= daY)
            viste.push_back({it.text, it.x, it.y, qRound(it.font().size * 20)});
    // Runs to the longer of the two lists: a missing or an extra text meets a placeholder of size
    // 0 and is reported as a difference.
    for (size_t i = 0; i < std::max(viste.size(), attese.size()); ++i) {
        const auto& v = i < viste.size() ? viste[i] : floors::TestoPagina{QStringLiteral("(nulla)"), 0, 0, 0};
        const auto& a = i < attese.size() ? attese[i] : floors::TestoPagina{QStringLiteral("(nulla)"), 0, 0, 0};
        if (v.testo != a.testo || v.x != a.x || v.y != a.y || v.corpo != a.corpo) {
            fprintf(stderr, "pagina %zu, testo %zu: \"%s\" %d,%d %d / \"%s\" %d,%d %d\n", n, i, qPrintable(v.testo), v.x,
                    v.y, v.corpo, qPrintable(a.testo), a.x, a.y, a.corpo);
            return false;
        }
    }
    return true;
}

// The page count is checked first, so a run with extra pages fails even when all the expected ones
// match.
bool stessePagine(const print::PrintRun& run, const std::vector<floors::PaginaTesti>& attese, int daY) {
    if (size_t(run.NUMEROpagine) != attese.size()) {
        fprintf(stderr, "pagine %d / %zu\n", run.NUMEROpagine, attese.size());
        return false;
    }
    for (size_t n = 1; n <= attese.size(); ++n)
        if (!stessaPagina(run, n, attese[n - 1], daY))
            return false;
    return true;
}


// --- the large archive -----------------------------------------------------------------------

namespace {
constexpr int kArticoli = 100000;
// Four rows to an operation: at scale 1 the loads and sales are operations 1 to 250000.
constexpr int kRighe = 1000000;
constexpr int kClienti = 20000;
constexpr int kRegistrazioni = 50000; // of four rows each
constexpr int kPrenotazioni = 2000;
constexpr int kBuoni = 1000;
constexpr int kDepositi = 500;

// The variant a row of article `numero` (an SQL expression) names: "M" for an article kept by
// size, none for the others, as the stock movement wants it.
QString variante(const QString& numero) {
    // The test on 50 must stay the one inserisciArticoliAnno uses to set TART: article 150 gives
    // 'M', article 151 an empty string. The parentheses keep a sum passed as numero whole before
    // the modulo.
    return QStringLiteral("CASE WHEN (%1) % 50 = 0 THEN 'M' ELSE '' END").arg(numero);
}

} // namespace

// Codes have six digits, so they stay distinct up to a million articles. Prices run from 5 to 44
// with n % 40, and stock starts at 0.
void inserisciArticoliAnno(db::Database& db, int articoli) {
    db.execute(QStringLiteral(
                   "WITH RECURSIVE a(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM a WHERE n < %1) "
                   "INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, CODIVA, PREZZO, PREZZOA, TART) "
                   "SELECT 'A' || substr('000000' || n, -6), 'Articolo ' || n, 0, '4', 5 + n % 40, 3, "
                   "CASE WHEN n % 50 = 0 THEN 'A' ELSE '' END FROM a")
                   .arg(articoli - 1));
    // This statement and the next read vlm_art back, so they cover every article in the table,
    // including any inserted before this call. With 100000 articles, the 2000 that are multiples
    // of 50 get three sizes each, 6000 rows.
    db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) SELECT CODICE, 'DP', 2 FROM vlm_art"));
    db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) SELECT CODICE, 'DP', 'AB', t.v "
                              "FROM vlm_art, (SELECT 'S' AS v UNION ALL SELECT 'M' UNION ALL SELECT 'L') t WHERE TART = 'A'"));
}

// At scale 1 the loads and sales are 1 to 250000, bookings 500001 to 502000, vouchers 600001 to
// 601000, the consignment 700001 and the bookings' cash entries 800001 to 802000, all below the
// counter of 900000. Each base grows with scala, so the ranges stay apart at any scale, and the
// statements below pick documents by these ranges.
void riempiArchivioGrande(db::Database& db, int scala) {
    // The documents after the loads and sales are numbered past them, whatever the scale.
    const qint64 prenotazioni = 500000LL * scala, buoni = 600000LL * scala, conto = 700000LL * scala + 1;
    db::Transaction t(db);
    inserisciDitta(db, 900000LL * scala, {{"anno", 2024}, {"MAGACE", QStringLiteral("DP")}, {"OPERCO", 900000LL * scala}});
    inserisciConti(db, {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404", "0501",
                               "0502", "0503", "0504", "0505"});
    inserisciClienti(db, kClienti);
    db.execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
    db.execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FO0001', 'Editore')"));
    db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4)"));
    inserisciArticoliAnno(db, kArticoli);
    // Loads of 8 and counter sales of 3 alternate; every thousandth operation buys 8 used copies
    // back at the counter.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, NUMPER, "
                   "DATAOP, TEST_ACQU) "
                   "SELECT n, CASE WHEN n % 2 = 0 AND n % 1000 <> 0 THEN 'AM' ELSE 'VF' END, k, "
                   "'A' || substr('000000' || ((n * 7 + k * 13) % %2), -6), "
                   "CASE WHEN n % 2 = 1 THEN 'VE' WHEN n % 1000 = 0 THEN 'AU' ELSE 'AM' END, "
                   "CASE WHEN n % 2 = 0 THEN 8 ELSE 3 END, 5, '4', 'DP', %3, '2024-05-15', 'N' FROM op, r")
                   .arg(qint64(kRighe) * scala / 4)
                   .arg(kArticoli)
                   .arg(variante(QStringLiteral("(n * 7 + k * 13) % %1").arg(kArticoli))));
    // Headers are derived from the rows, so this runs after the loads and sales and before any
    // booking row exists; later it would give the bookings a second header. Operation 1000, whose
    // rows buy back used copies, has type VF and so gets a counter header with the generic
    // customer.
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, DATA) SELECT DISTINCT "
                              "OPERAZIONE, TIPO, CASE TIPO WHEN 'AM' THEN 'CM' ELSE 'VB' END, CASE TIPO WHEN 'AM' THEN "
                              "'FO0001' ELSE 'CL-GE' END, CASE TIPO WHEN 'AM' THEN 'F' ELSE 'C' END, '2024-05-15' "
                              "FROM vlm_01c"));
    // The customers' sales entries, in cents.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1), "
                   "v(n, cliente, merce) AS (SELECT n, 'CL' || substr('0000' || ((n * 7919) % %2), -5), "
                   "((n * 104729) % 50000 + 100) / 100.0 FROM op), r(k) AS (VALUES (1), (2), (3), (4)) "
                   "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                   "IMPORTODOC, DATAINS, UTENTE, DESCRIZIONE) "
                   "SELECT n, k, 0, 'PN', CASE k WHEN 1 THEN 'C' ELSE 'O' END, "
                   "CASE k WHEN 1 THEN cliente WHEN 2 THEN '0501' WHEN 3 THEN '0301' ELSE '0502' END, "
                   "CASE k WHEN 1 THEN 'D' ELSE 'A' END, "
                   "CASE k WHEN 1 THEN ROUND(merce + ROUND(merce * 0.22, 2) + 5, 2) WHEN 2 THEN merce "
                   "WHEN 3 THEN ROUND(merce * 0.22, 2) ELSE 5 END, '2024-01-15', 'BENCH', 'Vendita' FROM v, r")
                   .arg(qint64(kRegistrazioni) * scala)
                   .arg(kClienti));
    // The generic customer's bookings with a deposit of 10,00 (cash against the customer).
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1) "
                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, NOME, FAT, IMPORTATO, ARTICP, "
                   "TOTALEP, DIFFERENZA, OPERCO) SELECT %2 + n, 'VF', 'VP', '2024-09-01', 'CL-GE', 'C', 'Alunno ' || n, "
                   "'0', 0, 1, 5, -10, %3 + n FROM op")
                   .arg(qint64(kPrenotazioni) * scala)
                   .arg(prenotazioni)
                   .arg(800000LL * scala));
    // One row for each header just written, found by its number range: booking 500001 takes
    // article 500001 % 100000, A000001. One copy at 5 agrees with the ARTICP and TOTALEP written
    // in the header.
    db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                              "NUMPER, DATAOP, TEST_ACQU) SELECT OPERAZIONE, 'VF', 1, 'A' || substr('000000' || "
                              "(OPERAZIONE % %1), -6), 'VP', 1, 5, '4', 'DP', %4, '2024-09-01', 'N' FROM vlm_01t WHERE "
                              "OPERAZIONE > %2 AND OPERAZIONE <= %2 + %3")
                   .arg(kArticoli)
                   .arg(prenotazioni)
                   .arg(qint64(kPrenotazioni) * scala)
                   .arg(variante(QStringLiteral("OPERAZIONE % %1").arg(kArticoli))));
    // Two balancing rows of 10 under the header's OPERCO, tied back through OPERMOMA: booking
    // 500001 has its cash entry in operation 800001.
    db.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                              "IMPORTODOC, DATAINS) SELECT OPERCO, k, OPERAZIONE, 'VF', CASE k WHEN 1 THEN 'O' ELSE 'C' END, "
                              "CASE k WHEN 1 THEN '0101' ELSE 'CL-GE' END, CASE k WHEN 1 THEN 'D' ELSE 'A' END, 10, "
                              "'2024-09-01' FROM vlm_01t, (SELECT 1 AS k UNION ALL SELECT 2) WHERE OPERAZIONE > %1 "
                              "AND OPERAZIONE <= %1 + %2")
                   .arg(prenotazioni)
                   .arg(qint64(kPrenotazioni) * scala));
    // Vouchers of named customers never invoiced.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE op(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM op WHERE n < %1) "
                   "INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, FAT, BOLLA, TESTFATT, IMPORTATO, "
                   "OPEFATDIF, TOTALEL, ARTICV, OPERCO) SELECT %3 + n, 'VF', 'VD', '2024-10-01', "
                   "'CL' || substr('0000' || (n % %2), -5), 'C', '', '', 'S', 0, 0, 10, 2, 0 FROM op")
                   .arg(qint64(kBuoni) * scala)
                   .arg(kClienti)
                   .arg(buoni));
    // Two copies at 5 make the 10 and the 2 the header already states. The totals update at the
    // end does not reach vouchers, so a change of quantity or price here has to be made in the
    // header as well.
    db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                              "NUMPER, DATAOP, TEST_ACQU) SELECT OPERAZIONE, 'VF', 1, 'A' || substr('000000' || "
                              "(OPERAZIONE % %1), -6), 'VE', 2, 5, '4', 'DP', %4, '2024-10-01', 'N' FROM vlm_01t WHERE "
                              "OPERAZIONE > %2 AND OPERAZIONE <= %2 + %3")
                   .arg(kArticoli)
                   .arg(buoni)
                   .arg(qint64(kBuoni) * scala)
                   .arg(variante(QStringLiteral("OPERAZIONE % %1").arg(kArticoli))));
    // A supplier's consignment load still open.
    db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, DATA, CLIFOR, TCLIFOR, OPERCO) VALUES "
                              "(?, 'AM', 'CM', '2024-11-01', 'FO0001', 'F', 0)"),
               {conto});
    // All 500 rows belong to the one operation. k * 97 reaches 48500, below the number of
    // articles, so no article appears twice.
    db.execute(QStringLiteral(
                   "WITH RECURSIVE r(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM r WHERE k < %1) "
                   "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, NUMPER, DATAOP, "
                   "TEST_ACQU, OPE_ACQU, OPEFATDIF, CLIFOR, TCLIFOR) SELECT %3, 'AM', k, "
                   "'A' || substr('000000' || (k * 97 % %2), -6), 'CD', 4, 3, '4', 'DP', %4, '2024-11-01', 'N', 0, 0, "
                   "'FO0001', 'F' FROM r")
                   .arg(kDepositi)
                   .arg(kArticoli)
                   .arg(conto)
                   .arg(variante(QStringLiteral("k * 97 % %1").arg(kArticoli))));
    // The loads', sales' and consignment's running totals, as their rows add them (one price, no
    // discount, no VAT code of their own).
    auto somma = [](const char* cosa, const char* tipi) {
        // A subquery tied to the header by operation and type, giving 0 where no row has one of
        // the wanted kinds. Both arguments are pasted as SQL, so they must be literals.
        return QStringLiteral("(SELECT IFNULL(SUM(%1), 0) FROM vlm_01c c WHERE c.OPERAZIONE = vlm_01t.OPERAZIONE AND "
                              "c.TIPO = vlm_01t.TIPO AND c.TQUA IN (%2))")
            .arg(QLatin1String(cosa), QLatin1String(tipi));
    };
    // Operation 3, four rows of 3 at 5, gets 60 and 12 in TOTALEL and ARTICV; operation 1000 gets
    // 160 and 32 in TOTALEAU and ARTICAU, and 0 in TOTALEL. The WHERE leaves out bookings and
    // vouchers, whose headers were written with their figures.
    db.execute(QStringLiteral("UPDATE vlm_01t SET TOTALEL = %1, ARTICV = %2, TOTALEAU = %3, ARTICAU = %4, "
                              "TOTALEP = %5, ARTICP = %6 WHERE OPERAZIONE <= ? OR OPERAZIONE = ?")
                   .arg(somma("QUA * PREZZO", "'VE', 'AM'"), somma("QUA", "'VE', 'AM'"), somma("QUA * PREZZO", "'AU'"),
                        somma("QUA", "'AU'"), somma("QUA * PREZZO", "'CD'"), somma("QUA", "'CD'")),
               {qint64(kRighe) * scala / 4, conto});
    t.commit();
    // Run after the fill, so the statistics SQLite's planner uses to choose indexes describe the
    // full tables.
    db.execute(QStringLiteral("ANALYZE"));
}

} // namespace velmo::bench
