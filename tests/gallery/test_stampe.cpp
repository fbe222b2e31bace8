// The print check: every print layout drawn on the gallery's sample company made harsh (a full
// eight-line company heading, long party names, the long description of VAT code "74", rows
// with long descriptions), with a page of rows, one row more than a page and a long run, and
// each recorded page read by the check (tests/printing/controllo_stampa.h): no text over
// another, none crossed by a frame line or beyond the page, no page of headings alone.
#include "galleria.h"

#include "accounting/partite_aperte.h"
#include "accounting/schede.h"
#include "accounting/stampe_registri.h"
#include "adoptions/stampa_adozioni.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "printing/controllo_stampa.h"
#include "printing/conti_stampa.h"
#include "printing/campi_stampa.h"
#include "printing/pagine_stampa.h"
#include "printing/codici_stampa.h"
#include "printing/frmAnteprima.h"
#include "printing/intestazione.h"
#include "printing/stampa_ordini.h"
#include "orders/frmSTAprenord.h"
#include "orders/frmStaord.h"
#include "orders/stampa_preord.h"
#include "purchases/ricevuta_carico.h"
#include "platform/forms.h"
#include "reports/stampe_magazzino.h"
#include "reports/stampe_varie.h"
#include "reports/stampa_anagrafiche.h"
#include "reports/stampa_elenchi.h"
#include "accounting/progressivi.h"
#include "reports/stampe_schede.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

const QString kNomeLungo = S("Istituto Comprensivo Statale \"Leonardo da Vinci\" di San Giovanni in Persiceto");
const QString kIva74 = S("Iva assolta dall'editore art. 74 c.1 lett. c DPR 633/72");

// Rows of one line, or of descriptions long enough for a second line where a layout has one.
bool brevi = false;

// A row's description: its number first, so that the check counts the rows of a page.
QString descrizione(int n) {
    if (brevi) return S("RIGA %1 Atlante").arg(n, 3, 10, QLatin1Char('0'));
    return S("RIGA %1 Grammatica italiana per la scuola secondaria di primo grado, volume unico")
        .arg(n, 3, 10, QLatin1Char('0'))
        .left(55);
}
int righeSullaPagina(const print::Page& p) {
    static const QRegularExpression re(S("RIGA (\\d{3})"));
    QSet<QString> viste;
    for (const print::Item& it : p.items)
        if (it.kind == print::ItemKind::Text)
            if (const auto m = re.match(it.text); m.hasMatch()) viste.insert(m.captured(1));
    return int(viste.size());
}

// The rows' numbers in the order the pages print them (each row once, its first line): a
// print that holds its rows in order and loses none gives 1..n.
QList<int> righeInOrdine(const std::vector<print::Page>& pagine) {
    static const QRegularExpression re(S("RIGA (\\d{3})"));
    QList<int> out;
    for (const print::Page& p : pagine) {
        std::vector<std::pair<int, int>> viste; // (y, number)
        for (const print::Item& it : p.items)
            if (it.kind == print::ItemKind::Text)
                if (const auto m = re.match(it.text); m.hasMatch()) viste.push_back({it.y, m.captured(1).toInt()});
        std::stable_sort(viste.begin(), viste.end());
        for (const auto& [y, n] : viste)
            if (n > 0 && !out.contains(n)) out << n; // RIGA 000 is the sample article's, in titles
    }
    return out;
}

// The cuts the harsh sample makes on purpose, or that its lists still make: a fault of the check
// is known when the cut text is one of these in its layout (the layout's name begins so, the
// whole text too). Every other cut fails, so a layout change that squeezes a text is seen.
struct TaglioNoto {
    const char* layout;
    const char* intero;
};
const TaglioNoto kTagliNoti[] = {
    // The sample's list columns narrower than the field, cut within them: the publisher and the
    // supplier between description and price, the author of the adoption sheets, the customer
    // before the town, the party before the section, the accounting description before the number.
    {"Anagrafica articoli", "Editrice Scolastica"},
    {"Anagrafica articoli", "Istituto Comprensivo Statale Leonardo da Vinc"},
    {"Anagrafica clienti", "Istituto Comprensivo Statale "},
    {"Clienti scolastico", "Istituto Comprensivo Statale Leonardo da Vinc"},
    {"Sospesi", "Istituto Comprensivo Statale Leonardo da Vinc"},
    {"Elenco adottati", "Alessandro Manzoni e Collaboratori"},
    {"Elenco adottati", "Istituto Comprensivo Statale Leonardo da Vinc"},
    {"Elenco adozioni", "Editrice Scolastica Italiana"},
    {"Scheda contabile", "Fattura di vendita Istituto Comprensivo Statale Leonardo da Vinc"},
    {"Scheda movimenti", "RIGA "},
    {"Rapporto periodico", "Vendita al banco con scontrino"},
    {"Scheda movimenti", "Vendita al banco con scontrino"},
    {"Vendite fiscali", "RIGA "},
    // The printed form's payment cell (X 8300 to the page number).
    {"Fattura FD", "RIMESSA DIRETTA A RICEVIMENTO FATTURA"},
    {"FATTURA FD", "RIMESSA DIRETTA A RICEVIMENTO FATTURA"},
    // A used-stock title with its school longer than the row gives way to its stock figure.
    {"Giacenze usato", "RIGA "},
};

bool taglioNoto(const QString& difetto) {
    static const QRegularExpression re(S("\" tagliato: \"(.*)\"$"));
    const QRegularExpressionMatch m = re.match(difetto);
    if (!m.hasMatch()) return false;
    const QString intero = m.captured(1);
    // The sample's school name, longer than the registry's name field holds; a heading that
    // names the school ("Scuola ...") has the lines to hold it whole.
    if (intero.contains(S("\"Leonardo da Vinci\"")) && !intero.startsWith(S("Scuola "))) return true;
    for (const TaglioNoto& k : kTagliNoti)
        if (difetto.startsWith(S(k.layout)) && intero.startsWith(S(k.intero))) return true;
    return false;
}

// The print check's faults of a layout of the sample, the known cuts aside.
QStringList difettiStampa(const QString& layout, const std::vector<print::Page>& pagine) {
    QStringList out;
    for (const QString& d : printing::controllo::difetti(layout, pagine))
        if (!taglioNoto(d)) out << d;
    return out;
}

db::Database& archivio() { return *ctx().DBazienda; }

// The sample company made harsh, once.
void datiAspri() {
    static bool fatti = false;
    if (fatti) return;
    fatti = true;
    galleria::Campione::prepara();
    db::Database& db = archivio();
    db.execute(S("UPDATE vlm_ditt SET DITTA = ?, VIA = ?, CAP = '40017', CITTA = ?, PIVA = '01234567890', "
                 "CF = 'RSSMRA80A01H501U', TELEFONO = '051 6812345', FAX = '051 6812346', EMAIL = ?, INTERNET = ?, "
                 "TESTSIR = 'S', STAMPADATIDITTA = '0', TESTOPRIVACY = ?"),
               {S("Libreria Internazionale del Corso S.r.l."), S("C.so Vittorio Emanuele II 1234"),
                S("San Giovanni in Persiceto (BO)"),
                S("amministrazione@libreriadelcorso-persiceto.it"), S("www.libreriadelcorso-persiceto.it"),
                S("I dati personali sono trattati secondo il regolamento europeo per la sola gestione dei documenti.")});
    db.execute(S("INSERT INTO vlm_alt (TIP, COD, DES, N1, C2) VALUES ('CI', '74', ?, 0, ?)"), {kIva74, kIva74});
    db.execute(S("UPDATE vlm_alt SET N1 = 22, C2 = '' WHERE TIP = 'CI' AND COD = '22'"));
    db.execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('PA', 'RD', 'Rimessa diretta a ricevimento fattura')"));
    db.execute(S("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, PIVA, CF, TELEFONO, ISO) VALUES "
                 "('C9001', ?, 'Via dei Mille 1234/B', '40017', 'San Giovanni in Persiceto', 'BO', '09876543210', "
                 "'09876543210', '051 555', 'IT')"),
               {kNomeLungo});
    db.execute(S("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, TELEFONO) VALUES "
                 "('F9001', ?, 'Via Emilia Ponente 1234', '40133', 'Bologna', 'BO', '051 999')"),
               {S("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche S.p.A.")});
    db.execute(S("INSERT INTO vlm_ins (CODICE, CO_NO, VIA, CAP, CITTA, PROVI, TELEFONO) VALUES "
                 "('I9001', ?, 'Via Garibaldi 12', '40017', 'San Giovanni in Persiceto', 'BO', '051 111')"),
               {S("Prof.ssa Maria Teresa Bianchi Fontana Della Rovere")});
    db.execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, AUTORE, PREZZO) VALUES "
                 "('9788800000011', ?, '74', 'Alessandro Manzoni e Collaboratori', 18.5), "
                 "('QUAD9', 'Quaderno a quadretti', '22', '', 1.5)"),
               {descrizione(0)});
    // The sale (101), the stock load (201) and the sample copies (301), rows filled by each run.
    db.execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, DATAFAT, BOLLA, DATABOLLA, "
                 "SEZIONALE, CODPAGA, SPESETRA, SCONTRINO, NOTEBUONOI) VALUES "
                 "(101, 'VF', 'C9001', 'C', '2024-03-15', '125', '2024-03-15', '88', '2024-03-15', '1', 'RD', 5, '0', ?)"),
               {S("Fornitura libri di testo per l'anno scolastico 2024/25, consegna presso la segreteria")});
    db.execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, FAT, DATAFAT) VALUES "
                 "(201, 'AM', 'F9001', 'F', '2024-03-14', '4521', '2024-03-14', '77', '2024-03-14')"));
    db.execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA) VALUES "
                 "(301, 'SG', 'I9001', 'I', '2024-03-13')"));
    db.execute(S("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, TOTIVA2, "
                 "CIVATRA, IMPTRA, IVATRA) VALUES (101, 101, 'VF', '74', 1850, 0, '22', 4.92, 1.08, '22', 4.1, 0.9)"));
    db.execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                 "TIPORIGA, DAVISUALIZZARE, DATAINS) VALUES (1101, 1, 101, 'VF', 'O', '0101', 'D', 50, 'P', 'S', "
                 "'2024-03-15')"));
}

// `n` rows for the operation, each an article with its long description.
void righe(int operazione, const QString& tipo, const QString& movimento, int n) {
    db::Database& db = archivio();
    db::Transaction t(db);
    db.execute(S("DELETE FROM vlm_01c WHERE OPERAZIONE = ?"), {operazione});
    // An article of its own for each row, so that a layout reading the article shows the row's own text.
    db.execute(S("DELETE FROM vlm_art WHERE CODICE LIKE '97899%'"));
    for (int i = 1; i <= n; ++i) {
        const QString codice = S("97899%1").arg(i, 8, 10, QLatin1Char('0'));
        db.execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, AUTORE, PREZZO) VALUES (?, ?, '74', "
                     "'Alessandro Manzoni e Collaboratori', 18.5)"),
                   {codice, descrizione(i)});
        db.execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, QUA, PREZZO, SCO1, SCO2, SCO3, "
                     "TQUA, DATAOP, DASTAMP, MAGA) VALUES (?, ?, ?, ?, ?, 2, 18.5, 10, 5, 2, ?, '2024-03-15', 'S', 'Dp')"),
                   {operazione, tipo, i, codice, descrizione(i), movimento});
    }
    // The sale's VAT summary holds what its rows charge: two copies at 18,50 less 10, 5 and 2 per
    // cent, 31,00 a row, at the publisher's VAT; the transport stays under its own code.
    db.execute(S("UPDATE vlm_01i SET TOTIMP1 = ?, TOTIVA1 = 0, TOTIMP2 = 0, TOTIVA2 = 0 WHERE OPERMAGA = ?"),
               {31.0 * n, operazione});
    t.commit();
}

// The pages of the print that the preview window would show.
std::vector<print::Page> pagineAnteprima() {
    std::vector<print::Page> out;
    print::PrintRun& run = printing::anteprima().run;
    for (int i = 0; i < run.NUMEROpagine && size_t(i) < run.PAGINEanteprima.size(); ++i)
        if (run.PAGINEanteprima[size_t(i)]) out.push_back(*run.PAGINEanteprima[size_t(i)]);
    return out;
}

// A print asked for as its window asks, previewed.
std::vector<print::Page> stampa(const QString& codice, const QString& modulo, const QString& chiamante, int operazione,
                                const QString& riepilogo = QString(), bool privacy = false) {
    db::Database& db = archivio();
    db::Recordset t = db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione});
    db::Recordset c = db.openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {operazione});
    db::Recordset i = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERAZIONE = ?"), {operazione});
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
                                       {operazione});
    print::STAmpe(S("V"), codice, modulo, 1, chiamante, &t, &c, &i, ctx().STAMPANTEcorrente, S("V"), S("1"),
                     privacy ? S("1") : S("0"), false, true, riepilogo, &m);
    return pagineAnteprima();
}

// The company heading as every print receives it.
QStringList intestazione() {
    db::Recordset rs = archivio().openRecordset(S("SELECT * FROM vlm_ditt"));
    QStringList righe;
    printing::CARICAintestazione(rs, righe);
    return righe;
}

// A layout drawn straight on a print run of its own, as the preview window runs it.
std::vector<print::Page> suRun(const std::function<void(print::PrintCall&)>& disegna, bool orizzontale = false) {
    print::PrintRun run;
    run.A_stavid = S("V");
    run.MIAimg.Width = (orizzontale ? print::A4HeightTwips : print::A4WidthTwips) - 200;
    run.MIAimg.Height = (orizzontale ? print::A4WidthTwips : print::A4HeightTwips) - 100;
    run.ORIEntamento = orizzontale ? 2 : 1;
    run.MIAimg.Cls();
    run.reset();
    print::RunScope scope(run);
    print::PrintCall c;
    c.A_stavid = S("V");
    c.A_MIAST = ctx().STAMPANTEcorrente;
    c.RIGHEintestazione = intestazione();
    c.RIGHEdestinatario = QStringList(13, QString());
    c.ORIEntamento = run.ORIEntamento;
    disegna(c);
    print::CHIUDEpagine(run);
    std::vector<print::Page> out;
    for (int i = 0; i < run.NUMEROpagine && size_t(i) < run.PAGINEanteprima.size(); ++i)
        if (run.PAGINEanteprima[size_t(i)]) out.push_back(*run.PAGINEanteprima[size_t(i)]);
    return out;
}

// One document's pages read as a whole (tests/printing/pagine_stampa.h): numbered from 1, the
// heading above `righeDa` on every page, no figure below `piede` before the last page; and its
// dates with their year, its short captions with their value (campi_stampa.h).
QStringList pagineDocumento(const QString& nome, const std::vector<print::Page>& p, int righeDa, int piede,
                            std::optional<QPoint> casella = {}) {
    return printing::pagine::numerate(nome, p, casella) + printing::pagine::intestazioniRipetute(nome, p, righeDa, casella) +
           printing::pagine::piedeSoloInFondo(nome, p, piede) + printing::campi::dateTronche(nome, p) +
           printing::campi::etichetteSole(nome, p);
}

// The load's figures as the purchase window hands them to its receipt: `n` rows of two copies
// at 18,50 less 10, 5 and 2 per cent, 31,00 a row, nothing paid yet.
QString riepilogoCarico(int n) {
    const vb::Currency valore = vb::Currency::fromDouble(31.0 * n);
    purchases::DatiRicevuta d;
    d.txtartv = QString::number(2 * n);
    d.txtvalv = vb::Format(valore, S("0.00"));
    d.txtarto = S("0");
    d.txtPdiff = d.txtvalv;
    d.txtartp = S("0");
    d.txtvalp = S("0,00");
    d.TXTCOLLI = S("3");
    d.totaleOperazione = valore;
    d.imponibile = valore;
    return purchases::PREPARAriepilogo(d);
}

// The lists the checks below print in more than one place.
std::vector<print::Page> registroIva(const QString& registro, int n) {
    std::vector<accounting::RigaRaggruppata> righe;
    for (int i = 1; i <= n; ++i)
        righe.push_back({{S("15-03-24"), S("RIGA %1 ").arg(i, 3, 10, QLatin1Char('0')) + kNomeLungo.left(22), S("1"),
                          S("FT 2024/00125"), S("15-03-24"), S("  1.850,00"), S("74"), S("    0,00"), S("  1.850,00")}});
    righe.push_back({{QString(), S("Totali"), QString(), QString(), QString(), S("185.000,00"), QString(), S("0,00"),
                      S("185.000,00")}});
    return suRun([&](print::PrintCall& c) {
        accounting::stampaRegistroIva(c, righe, registro, S("01/01/2024"), S("31/12/2024"));
    });
}

// An adoption list of a class in a layout ("SCHEDA": the booking card), of the school named.
reports::DatiElenco datiElenco(const char* modulo, const QString& scuola) {
    reports::DatiElenco d;
    d.scheda = QLatin1String(modulo) == QLatin1String("SCHEDA");
    d.modulo = d.scheda ? S("V") : S(modulo);
    d.orizzontale = !d.scheda && modulo[0] == 'O';
    d.classe = S("3");
    d.scuola = {QString(), scuola, S("Via Garibaldi 1234/B"), S("40017 San Giovanni in Persiceto BO")};
    return d;
}

std::vector<print::Page> elencoAdottati(const char* modulo, int n) {
    reports::DatiElenco d = datiElenco(modulo, kNomeLungo);
    d.note = S("Prenotazioni entro il 30 giugno; consegna a domicilio per ordini superiori a 100 euro, "
               "buoni scuola e cedole librarie accettati");
    for (int i = 1; i <= n; ++i)
        d.righe.push_back({S("9788800000011"), S("CC-9788800000011"), descrizione(i), S("U"), S("AB CD EF"), S("NAC"),
                           S("1"), S("Italiano grammatica e scrittura"), S("   18,50"), S("Editrice Scolastica Italiana"),
                           S("Alessandro Manzoni e Collaboratori")});
    return suRun([&](print::PrintCall& c) { reports::STAMPAelenchi(d, c.RIGHEintestazione, c.A_stavid, c.A_MIAST); },
                 d.orizzontale);
}

std::vector<print::Page> anagraficaClienti(int n) {
    std::vector<reports::LineaLista> righe;
    for (int i = 1; i <= n; ++i) {
        QStringList celle{kNomeLungo, S("San Giovanni in Persiceto"), S("051 5551234567"), QString(), QString(), QString(),
                          QString(), S("RIGA %1 Via dei Mille 1234/B").arg(i, 3, 10, QLatin1Char('0'))};
        righe.push_back({S("C9001"), S("P.Iva 09876543210 - ") + kNomeLungo + S(" - ") + kNomeLungo, celle});
    }
    reports::TitoloAnagrafiche t;
    t.cosa = S("CLI");
    t.zona = S("Zona Emilia centrale e pianura bolognese --(EC)");
    t.agente = S("Agente Bianchi Fontana --(AG1)");
    t.tipo = S("Scuole e istituti");
    t.provincia = S("BO");
    t.titoli = {S("Indirizzo"), S("Ragione sociale"), S("Città"), S("Telefono")};
    t.dettagli = true;
    return suRun([&](print::PrintCall& c) { reports::STAMPAclfopro(righe, t, c.RIGHEintestazione, c.A_stavid, c.A_MIAST, {}); });
}

reports::LineaLista articoloLista(int i) {
    return {S("9788800000011"), S("9788800000011"),
            {S("CC-9788800000011"), descrizione(i), S("PZ"), S("   1.234"), S("   18,50"), S("22.829,00")}};
}

std::vector<print::Page> inventario(int n) {
    std::vector<reports::LineaLista> righe;
    for (int i = 1; i <= n; ++i)
        righe.push_back(articoloLista(i));
    return suRun([&](print::PrintCall& c) { reports::STAMPAinventario(righe, c.RIGHEintestazione, S("V"), QString()); });
}

// A layout that prints rows: drawn with `n` rows for each n asked.
struct Layout {
    QString nome;
    std::function<std::vector<print::Page>(int righe)> stampa;
    // The figures that do not add up on the pages (tests/printing/conti_stampa.h), for a layout
    // whose figures are read back.
    std::function<QStringList(const QString& nome, const std::vector<print::Page>&)> conti = {};
};

class ControlloStampe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { datiAspri(); }
    void SetUp() override {
        ctx().STAMPAcornici = true;
        ctx().PREZZIivacompresa = S("S");
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
        ctx().STAMPApiurighe = true;
        ctx().STAMPAtotalequantita = true;
        // As the company's record composes it: name, street and town, then its tax numbers.
        ctx().INTESTAZIONEditta = S("Libreria Internazionale del Corso Vittorio Emanuele S.r.l.  Corso Vittorio "
                                    "Emanuele II 1234/B  San Giovanni in Persiceto - P.iva 01234567890 - Cod.fisc. "
                                    "NRVLBR80A01H501Z");
    }

    // The layout with a few rows, then a page of rows and one more (the rows the first page
    // holds are counted on a long run), each run checked.
    static void controlla(const Layout& l) {
        for (bool b : {false, true}) {
            brevi = b;
            controllaRighe({l.nome + (b ? S(" righe brevi") : QString()), l.stampa, l.conti});
        }
        brevi = false;
    }
    static void controllaRighe(const Layout& l) {
        SCOPED_TRACE(l.nome.toStdString());
        const std::vector<print::Page> lunga = l.stampa(150);
        ASSERT_FALSE(lunga.empty()) << l.nome.toStdString() << ": nessuna pagina";
        const int piena = righeSullaPagina(lunga.front());
        for (const QString& d : difettiStampa(l.nome + S(" (150 righe)"), lunga))
            ADD_FAILURE() << d.toStdString();
        if (l.conti)
            for (const QString& d : l.conti(l.nome + S(" (150 righe)"), lunga)) ADD_FAILURE() << d.toStdString();
        for (int n : {3, piena, piena + 1}) {
            if (n <= 0 || n >= 150) continue;
            const std::vector<print::Page> p = l.stampa(n);
            EXPECT_FALSE(p.empty()) << l.nome.toStdString() << " " << n;
            // To look at them: VELMO_STAMPE_DIR=folder writes each print of a page and a row as a PDF.
            if (n == piena + 1 && !p.empty() && qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
                print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(QString(l.nome).replace(u' ', u'_') + S(".pdf")), p);
            for (const QString& d : difettiStampa(l.nome + S(" (%1 righe)").arg(n), p))
                ADD_FAILURE() << d.toStdString();
            for (const QString& d : printing::campi::separatoriSoli(l.nome + S(" (%1 righe)").arg(n), p))
                ADD_FAILURE() << d.toStdString();
            if (l.conti && !p.empty())
                for (const QString& d : l.conti(l.nome + S(" (%1 righe)").arg(n), p)) ADD_FAILURE() << d.toStdString();
            // Every row once, in order, across the page turns.
            if (const QList<int> viste = righeInOrdine(p); !viste.isEmpty()) {
                QList<int> attese;
                for (int i = 1; i <= n; ++i) attese << i;
                EXPECT_EQ(viste, attese) << l.nome.toStdString() << " " << n;
            }
        }
    }
};

TEST_F(ControlloStampe, DocumentiDiVendita) {
    const QString riepilogo = S("-?O000000010,00");
    std::vector<Layout> layout;
    for (const char* modulo : {"SN", "PI", "ED", "FA", "FAC", "FD"})
        layout.push_back({S("Fattura %1").arg(S(modulo)), [=](int n) {
                              righe(101, S("VF"), S("VE"), n);
                              return stampa(S("FATTURA"), S(modulo), S("VENFAT"), 101, riepilogo, true);
                          },
                          [=](const QString& nome, const std::vector<print::Page>& p) {
                              const bool fd = S(modulo) == S("FD"), fa = S(modulo) == S("FA") || S(modulo) == S("FAC");
                              return printing::conti::difetti(nome, S(modulo), p) +
                                     pagineDocumento(nome, p, fd ? 4900 : 5900, fd ? 13000 : fa ? 12500 : 12400,
                                                     fd ? std::optional<QPoint>(QPoint(10900, 3300)) : std::nullopt);
                          }});
    for (const char* modulo : {"SN", "FA"})
        layout.push_back({S("Nota di credito %1").arg(S(modulo)), [=](int n) {
                              righe(101, S("VF"), S("VE"), n);
                              return stampa(S("CL_NOTE"), S(modulo), S("VENFAT"), 101, riepilogo);
                          },
                          // A credit note prints the standard frame in either layout.
                          [](const QString& nome, const std::vector<print::Page>& p) {
                              return printing::conti::difetti(nome, S("SN"), p) + pagineDocumento(nome, p, 5900, 12400);
                          }});
    for (const char* modulo : {"SN", "ED"})
        layout.push_back({S("Preventivo %1").arg(S(modulo)), [=](int n) {
                              righe(101, S("VF"), S("VE"), n);
                              return stampa(S("PREVENT"), S(modulo), S("VENFAT"), 101, riepilogo);
                          }});
    for (const char* modulo : {"SN", "LC", "CC"})
        layout.push_back({S("DDT %1").arg(S(modulo)), [=](int n) {
                              righe(101, S("VF"), S("VE"), n);
                              return stampa(S("DDT"), S(modulo), S("VENFAT"), 101, riepilogo);
                          },
                          [=](const QString& nome, const std::vector<print::Page>& p) {
                              using printing::conti::Somma;
                              const bool lc = S(modulo) == S("LC");
                              return printing::conti::difettiRighe(nome, p, printing::conti::righeDdt(S(modulo)),
                                                                   lc ? std::vector<Somma>{}
                                                                      : std::vector<Somma>{{Somma::Quantita, S("Totale Q.tà")}}) +
                                     pagineDocumento(nome, p, 5900, 12600);
                          }});
    for (const Layout& l : layout) controlla(l);
}

// A discount with decimals after the first one (2,50 %) prints its decimals, so that the row's
// amount is what its quantity, price and printed discounts make, on invoices, delivery notes
// and receipts.
TEST_F(ControlloStampe, ADiscountWithDecimalsPrintsThemAndTheRowAddsUp) {
    using printing::conti::Somma;
    ctx().STAMPAprezzoinddt = true;
    righe(101, S("VF"), S("VE"), 3);
    archivio().execute(S("UPDATE vlm_01c SET SCO2 = 2.5, SCO3 = 0 WHERE OPERAZIONE = 101"));
    // Two copies at 18,50 less 10 and 2,50 per cent: 2 x 16,23 = 32,46 a row.
    archivio().execute(S("UPDATE vlm_01i SET TOTIMP1 = 97.38 WHERE OPERMAGA = 101"));
    const std::vector<print::Page> fattura = stampa(S("FATTURA"), S("SN"), S("VENFAT"), 101, S("-?O000000010,00"));
    const std::vector<print::Page> ddt = stampa(S("DDT"), S("SN"), S("VENFAT"), 101);
    const std::vector<print::Page> ricevuta = stampa(S("RICVEN"), S("SN"), S("VENFAT"), 101, S("-?G000000010,00"));
    ctx().STAMPAprezzoinddt = false;
    if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
        for (const auto& [nome, p] : {std::pair{"Sconto_decimale_fattura", &fattura}, std::pair{"Sconto_decimale_ddt", &ddt},
                                      std::pair{"Sconto_decimale_ricevuta", &ricevuta}})
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S(nome) + S(".pdf")), *p);
    for (const auto* p : {&fattura, &ddt, &ricevuta}) {
        ASSERT_FALSE(p->empty());
        bool visto = false;
        for (const print::Item& it : p->front().items) visto = visto || it.text.trimmed() == S("10,00 2,50");
        EXPECT_TRUE(visto);
    }
    EXPECT_EQ(printing::conti::difetti(S("Fattura"), S("SN"), fattura), QStringList());
    EXPECT_EQ(printing::conti::difettiRighe(S("DDT"), ddt, printing::conti::righeDdt(S("SN")), {{Somma::Quantita, S("Totale Q.tà")}}, 3),
              QStringList());
    EXPECT_EQ(printing::conti::difettiRighe(S("Ricevuta"), ricevuta, printing::conti::righeRicevuta(S("SN")),
                                            {{Somma::Quantita, S("Totale Q.tà")}}, 3),
              QStringList());
}

// The fields of a sales document as long as the registry takes them (a name of 45 letters,
// 13-digit codes, the company line at the foot) print whole in every layout: the name's letters
// all stand on the first page, in order, however it is split into lines; every row's code
// stands as one text.
TEST_F(ControlloStampe, FieldsOfRegistryLengthPrintWholeInEverySalesLayout) {
    const QString nome = S("Istituto Comprensivo Statale Leonardo da Vinc");
    ASSERT_EQ(nome.size(), 45);
    archivio().execute(S("UPDATE vlm_cl SET RAGSOC = ? WHERE CODICE = 'C9001'"), {nome});
    righe(101, S("VF"), S("VE"), 3);
    const std::pair<const char*, std::vector<const char*>> casi[] = {
        {"FATTURA", {"SN", "PI", "ED", "FA", "FAC", "FD"}}, {"CL_NOTE", {"SN", "FA"}}, {"PREVENT", {"SN", "ED"}},
        {"DDT", {"SN", "LC", "CC"}}, {"RICVEN", {"SN", "CAU"}}, {"RICDDT", {"SN"}}, {"RICPREV", {"SN"}}};
    auto lettere = [](QString t) { return t.remove(u' ').remove(u'_'); };
    for (const auto& [codice, moduli] : casi)
        for (const char* m : moduli) {
            const QString layout = S("%1 %2").arg(S(codice), S(m));
            const std::vector<print::Page> p = stampa(S(codice), S(m), S("VENFAT"), 101, S("-?O000000010,00"));
            ASSERT_FALSE(p.empty()) << layout.toStdString();
            // The texts column by column, each from the top: a name's lines follow each other.
            std::vector<printing::cifre::Testo> testi = printing::cifre::testi(p.front());
            std::stable_sort(testi.begin(), testi.end(), [](const auto& a, const auto& b) {
                return qRound(a.r.left()) != qRound(b.r.left()) ? a.r.left() < b.r.left() : a.y < b.y;
            });
            QString tutto;
            for (const printing::cifre::Testo& t : testi) tutto += t.testo;
            EXPECT_TRUE(lettere(tutto).contains(lettere(nome))) << layout.toStdString() << ": la ragione sociale perde lettere";
            for (int i = 1; i <= 3; ++i) {
                const QString cod = S("97899%1").arg(i, 8, 10, QLatin1Char('0'));
                bool intero = false;
                for (const print::Item& it : p.front().items) intero = intero || it.text.trimmed() == cod;
                EXPECT_TRUE(intero) << layout.toStdString() << ": il codice " << cod.toStdString() << " non è intero";
            }
            // The company's line at the foot, longer than the frame is wide, prints whole (on two
            // lines) in the layouts that carry it; delivery notes and the printed-form invoice have none.
            if (!layout.startsWith(S("DDT")) && layout != S("FATTURA FD")) {
                bool piede = false;
                for (const print::Page& pg : p) piede = piede || printing::campi::interoSuRighe(pg, ctx().INTESTAZIONEditta);
                EXPECT_TRUE(piede) << layout.toStdString() << ": la riga della ditta a piede non è intera";
            }
            for (const QString& d : difettiStampa(layout, p)) ADD_FAILURE() << d.toStdString();
        }
    archivio().execute(S("UPDATE vlm_cl SET RAGSOC = ? WHERE CODICE = 'C9001'"), {kNomeLungo});
}

// The company's line at the foot, longer than the frame is wide, breaks between its parts in
// every layout that prints it: the tax code stands on its line with its label, never "Cod.fisc."
// ending the first line and the code alone on the second.
TEST_F(ControlloStampe, TheCompanysFootLineBreaksBetweenItsParts) {
    struct Caso {
        const char* codice;
        const char* modulo;
        std::function<std::vector<print::Page>()> stampa;
    };
    const QString riepilogo = S("-?G000000010,00");
    std::vector<Caso> casi;
    for (const char* codice : {"FATTURA", "CL_NOTE", "PREVENT"})
        casi.push_back({codice, "SN", [=] {
                            righe(101, S("VF"), S("VE"), 3);
                            return stampa(S(codice), S("SN"), S("VENFAT"), 101, S("-?O000000010,00"));
                        }});
    for (const char* codice : {"RICVEN", "RICDDT", "RICPREV"})
        casi.push_back({codice, "SN", [=] {
                            righe(101, S("VF"), S("VE"), 3);
                            return stampa(S(codice), S("SN"), S("VENFAT"), 101, riepilogo, true);
                        }});
    casi.push_back({"RICPRENOT", "SN", [=] {
                        righe(101, S("VF"), S("PR"), 3);
                        return stampa(S("RICPRENOT"), S("SN"), S("VENPRE"), 101, riepilogo, true);
                    }});
    casi.push_back({"RICACQ", "SN", [] {
                        righe(201, S("AM"), S("AM"), 3);
                        return stampa(S("RICACQ"), S("SN"), S("CARMAG"), 201, riepilogoCarico(3));
                    }});
    for (const Caso& c : casi) {
        const QString layout = S("%1 %2").arg(S(c.codice), S(c.modulo));
        const std::vector<print::Page> p = c.stampa();
        ASSERT_FALSE(p.empty()) << layout.toStdString();
        bool piede = false;
        for (const print::Page& pg : p) piede = piede || printing::campi::partiIntere(pg, ctx().INTESTAZIONEditta, S(" - "));
        EXPECT_TRUE(piede) << layout.toStdString() << ": la riga della ditta a piede spezza una sua parte";
    }
}

TEST_F(ControlloStampe, Ricevute) {
    const QString riepilogo = S("-?G000000010,00");
    std::vector<Layout> layout;
    for (const char* codice : {"RICVEN", "RICDDT", "RICPREV"})
        for (const char* modulo : {"SN", "CAU"})
            layout.push_back({S("Ricevuta %1 %2").arg(S(codice), S(modulo)), [=](int n) {
                                  righe(101, S("VF"), S("VE"), n);
                                  return stampa(S(codice), S(modulo), S("VENFAT"), 101, riepilogo, true);
                              },
                              [=](const QString& nome, const std::vector<print::Page>& p) {
                                  using printing::conti::Somma;
                                  return printing::conti::difettiRighe(
                                             nome, p, printing::conti::righeRicevuta(S(modulo)),
                                             {{Somma::Quantita, S("Totale Q.tà")}, {Somma::Conteggio, S("Totale righe ")}}) +
                                         pagineDocumento(nome, p, 2300, 13600);
                              }});
    // A customer's return: its rows read "Reso da cli." in their column, legible.
    layout.push_back({S("Ricevuta reso"), [=](int n) {
                          righe(101, S("NC"), S("VE"), n);
                          return stampa(S("RICVEN"), S("SN"), S("VENFAT"), 101, riepilogo, true);
                      }});
    for (const char* modulo : {"SN", "SPT", "SNA", "CE", "CEL", "SAS"})
        layout.push_back({S("Ricevuta prenotazioni %1").arg(S(modulo)), [=](int n) {
                              righe(101, S("VF"), S("PR"), n);
                              return stampa(S("RICPRENOT"), S(modulo), S("VENPRE"), 101, riepilogo, true);
                          }});
    // With the figures the purchase window hands it: the value of the goods loaded is printed.
    layout.push_back({S("Ricevuta di carico"), [=](int n) {
                          righe(201, S("AM"), S("AM"), n);
                          return stampa(S("RICACQ"), S("SN"), S("CARMAG"), 201, riepilogoCarico(n));
                      },
                      [](const QString& nome, const std::vector<print::Page>& p) {
                          return printing::conti::difettiCarico(nome, p) + pagineDocumento(nome, p, 2300, 13600);
                      }});
    layout.push_back({S("DDT a fornitore"), [=](int n) {
                          righe(201, S("AM"), S("AM"), n);
                          return stampa(S("DDTFOR"), S("SN"), S("RESOFO"), 201);
                      }});
    layout.push_back({S("Richiesta stampati fiscali"), [=](int n) {
                          static bool serie = false;
                          db::Database& db = archivio();
                          if (!serie) {
                              serie = true;
                              db.execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, CODSERIE) VALUES ('RIC9', ?, 'S3')"),
                                         {S("Ricevute fiscali a tre copie autoricalcanti con numerazione progressiva")});
                              db.execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('SS', 'S3', 'Serie tre', '3')"));
                              db.execute(S("UPDATE vlm_ditt SET autvendsf = 'A-12/2020', "
                                           "dataautor = '2020-01-15'"));
                          }
                          {
                              db::Transaction t(db);
                              db.execute(S("DELETE FROM vlm_01f"));
                              for (int i = 1; i <= n; ++i)
                                  db.execute(S("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, PRECODICE, NUMINIZIO, NUMFINE, "
                                               "QUANTITA, NUMRIG, ANNO, CCIA, APIVA) VALUES (101, 'VF', 'RIC9', 'AB', ?, ?, 50, "
                                               "?, 2024, 'S', 'S')"),
                                             {qint64(100000 + 50 * i), qint64(100049 + 50 * i), i});
                              t.commit();
                          }
                          db::Recordset te = db.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 101"));
                          db::Recordset f = db.openRecordset(
                              S("SELECT * FROM vlm_01f INNER JOIN vlm_art ON vlm_01f.CODICE = vlm_art.CODICE "
                                "WHERE vlm_01f.OPERAZIONE = 101 AND vlm_01f.TIPO = 'VF'"));
                          db::Recordset d = db.openRecordset(S("SELECT * FROM vlm_ditt"));
                          print::STAmpe(S("V"), S("STAMNUM"), S("SN"), 1, S("VENFAT"), &te, &d, &d,
                                           ctx().STAMPANTEcorrente, S("V"), S("0"), S("0"), false, true, QString(), &f);
                          return pagineAnteprima();
                      }});
    layout.push_back({S("Prenotazioni del carico"), [=](int n) {
                          righe(201, S("AM"), S("AM"), n);
                          return stampa(S("ACQPRE"), QString(), S("ACQUISTI"), 201);
                      }});
    layout.push_back({S("Ricevuta saggi"), [=](int n) {
                          righe(301, S("SG"), S("SG"), n);
                          return stampa(S("RICSAG"), S("SN"), S("SAGGI"), 301);
                      }});
    for (const Layout& l : layout) controlla(l);
}

TEST_F(ControlloStampe, RegistriEPartitari) {
    auto registro = [](const QString& r) { return [r](int n) { return registroIva(r, n); }; };
    controlla({S("Registro iva vendite"), registro(S("V"))});
    // The list gives a party name of 22 characters: printed whole, clear of the section column.
    {
        const QString parte = kNomeLungo.left(22);
        const std::vector<accounting::RigaRaggruppata> una{{{S("15-03-24"), parte, S("1"), S("125"), S("15-03-24"),
                                                        S("  1.850,00"), S("74"), S("    0,00"), S("  1.850,00")}}};
        const auto p = suRun([&](print::PrintCall& c) {
            accounting::stampaRegistroIva(c, una, S("V"), S("01/01/2024"), S("31/12/2024"));
        });
        ASSERT_EQ(p.size(), 1u);
        bool intero = false;
        for (const print::Item& it : p[0].items) intero = intero || (it.kind == print::ItemKind::Text && it.text == parte);
        EXPECT_TRUE(intero);
        EXPECT_EQ(difettiStampa(S("Registro iva, ragione sociale di 22 caratteri"), p), QStringList());
    }
    controlla({S("Registro iva acquisti"), registro(S("A"))});
    controlla({S("Vendite fiscali"), [](int n) {
                   std::vector<accounting::RigaRaggruppata> righe;
                   for (int i = 1; i <= n; ++i)
                       righe.push_back({{S("15/03/24 125"), QString(), kNomeLungo, S("RIGA %1 Ricevute fiscali").arg(i, 3, 10, QLatin1Char('0')),
                                         S("RIC-3"), S("000101"), S("000150"), S("S")},
                                        S("A")});
                   return suRun([&](print::PrintCall& c) {
                       accounting::stampaVenditeFiscali(c, righe, S("01/01/2024"), S("31/12/2024"));
                   });
               }});
    controlla({S("Scheda contabile"), [](int n) {
                   accounting::StampaScheda sc;
                   sc.tipoconti = S("clienti");
                   sc.conto = S("C9001 ") + kNomeLungo;
                   sc.dal = S("01/01/2024");
                   sc.al = S("31/12/2024");
                   sc.telefono = S("051 555");
                   for (int i = 1; i <= n; ++i)
                       sc.righe.push_back({{QString(), S("VF 1234567"),
                                            S("RIGA %1 Fattura di vendita ").arg(i, 3, 10, QLatin1Char('0')) + kNomeLungo,
                                            S("FT 2024/00125/A"), S("15/03/2024"), S("  1.850,00"), S("      0,00"),
                                            S(" 12.345,00")},
                                           S("15/03/2024")});
                   return suRun([&](print::PrintCall& c) {
                       accounting::STAMPAschecont(sc, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                   });
               }});
    for (const char* tipo : {"C", "F", "S"})
        controlla({S("Progressivi %1").arg(S(tipo)), [tipo](int n) {
                       accounting::StampaProgressivi sp;
                       sp.tipo = S(tipo);
                       sp.zona = S("Zona Emilia centrale --(EC)");
                       sp.agente = S("Agente Bianchi Fontana --(AG1)");
                       sp.provincia = S("BO");
                       sp.dettagli = true;
                       sp.intestazioni = accounting::intestazioniProgressivi(S(tipo));
                       for (int i = 1; i <= n; ++i)
                           sp.righe.push_back({{kNomeLungo, S("RIGA %1 Via dei Mille 1234/B").arg(i, 3, 10, QLatin1Char('0')),
                                                S("051 5551234567"), S("  1.850,00"), S("    250,00"), S("  1.600,00"),
                                                QString(), S("C9001"), QString(), QString()},
                                               S("C9001")});
                       return suRun([&](print::PrintCall& c) {
                           accounting::STAMPAprogre(sp, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                       });
                   }});
    // One account with all its movements (an account's lines are kept together).
    controlla({S("Partitari"), [](int n) {
                   std::vector<accounting::RigaRaggruppata> righe;
                   accounting::RigaRaggruppata conto;
                   conto.celle = {kNomeLungo, S("051 555"), QString(), QString(), S("1850,00"), S("C9001")};
                   righe.push_back(conto);
                   for (int i = 1; i <= n; ++i) {
                       accounting::RigaRaggruppata m;
                       m.celle = {S("RIGA %1 Fattura n. 125 del 15/03/2024 ").arg(i, 3, 10, QLatin1Char('0')) + kNomeLungo,
                                  QString(), S("  18,50"), S("   0,00"), QString(), S("C9001")};
                       righe.push_back(m);
                   }
                   accounting::RigaRaggruppata fine;
                   fine.celle = {QString(), S("*"), QString(), QString(), QString(), S("ZZZ")};
                   righe.push_back(fine);
                   return suRun([&](print::PrintCall& c) {
                       accounting::stampaPartitari(c, righe, {S("Ragione sociale"), S("Telefono"), S("Dare"), S("Avere"),
                                                              S("Saldo"), S("Saldo")},
                                                   {S("C"), QString(), QString(), QString()});
                   });
               }});
}

TEST_F(ControlloStampe, AdozioniEInsegnanti) {
    controlla({S("Elenco adozioni"), [](int n) {
                   // As the consultation's list gives them: position, the ten sub-items, the code last.
                   std::vector<QStringList> righe;
                   for (int i = 1; i <= n; ++i)
                       righe.push_back({QString::number(i), descrizione(i), S("U"), S("Manzoni Alessandro"),
                                        S("Editrice Scolastica Italiana"), S("BOMM123456"), S("3"), S("AB"), S("S"),
                                        S("15/03/2024"), S("9788800000011")});
                   return suRun([&](print::PrintCall& c) {
                       c.A_datiriepilogo = S("Scuola ") + kNomeLungo + S(" - tutte le classi, tutte le sezioni");
                       adoptions::STAMPAadozioni(c, righe);
                   });
               }});
    // The adoption lists' order sheets in every layout, and the booking card.
    for (const char* modulo : {"O", "OI", "OP", "OPI", "OPA", "V", "VI", "VP", "VPI", "SCHEDA"})
        controlla({S("Elenco adottati %1").arg(S(modulo)), [modulo](int n) { return elencoAdottati(modulo, n); }});
    // The teacher consultation's columns, as its window prints them.
    controlla({S("Elenco insegnanti"), [](int n) {
                   std::vector<QStringList> righe;
                   for (int i = 1; i <= n; ++i)
                       righe.push_back({S("RIGA %1 ").arg(i, 3, 10, QLatin1Char('0')) + S("Bianchi Fontana Maria Teresa"),
                                        kNomeLungo, S("3 AB")});
                   return suRun([&](print::PrintCall& c) {
                       adoptions::STAMPAelencoCornice(c, S("Consultazione insegnanti"),
                                                      {{S("Cognome e nome"), 100, 40}, {S("Scuola"), 4300, 50},
                                                       {S("Classe"), 9600, 10}},
                                                      righe);
                   });
               }});
}

TEST_F(ControlloStampe, Informativa) {
    controlla({S("Informativa privacy"), [](int) {
                   return suRun([&](print::PrintCall& c) {
                       QStringList d(13, QString());
                       d[1] = kNomeLungo;
                       d[2] = S("Ufficio acquisti e segreteria amministrativa");
                       d[3] = S("Via dei Mille 1234/B");
                       d[5] = S("40017 San Giovanni in Persiceto (BO)");
                       d[6] = S("09876543210");
                       reports::STAMPAinformativa(d, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                   });
               }});
}

// The supplier order: rows of two suppliers on the order window's list (F5), printed as the
// window prints them (a simulated print, a page per supplier).
std::vector<print::Page> ordine(int n, bool barcode) {
    db::Database& db = archivio();
    {
        db::Transaction t(db);
        db.execute(S("DELETE FROM vlm_ord"));
        db.execute(S("DELETE FROM vlm_art WHERE CODICE LIKE 'ORD%'"));
        db.execute(S("DELETE FROM vlm_01s WHERE CODICE LIKE 'ORD%'"));
        for (int i = 1; i <= n; ++i) {
            // The long run's last rows are a second supplier's; the others are one order.
            const QString fornitore = n == 150 && i > n - 2 ? S("F9002") : S("F9001");
            const QString codice = S("ORD%1").arg(i, 4, 10, QLatin1Char('0'));
            db.execute(S("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, CODIVA, CODICEFO, CODICECASA, PREZZO, AUTORE, PREZZOA) "
                         "VALUES (?, ?, 'D', '74', ?, ?, 18.5, 'Alessandro Manzoni e Collaboratori', 12.3)"),
                       {codice, descrizione(i), fornitore, S("CC-") + codice});
            db.execute(S("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, SCORTA, PRENOTATO) VALUES (?, 'DP', 0, 0, 0)"),
                       {codice});
            db.execute(S("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA) VALUES (?, ?, 'DP', 0, 12)"),
                       {codice, fornitore});
        }
        t.commit();
    }
    orders::frmStaord& f = orders::staord();
    f.Show();
    f.CHKSTABARCODE->setChecked(barcode);
    f.keyBar()->button(5)->click();
    std::vector<print::Page> pagine = suRun([&](print::PrintCall& c) {
        c.A_MODULO = S("SN");
        c.A_RS1 = f.RSordini.get();
        printing::STAMPAordini(c);
    });
    f.Unload();
    return pagine;
}

TEST_F(ControlloStampe, OrdiniAiFornitori) {
    static bool fornitore2 = false;
    if (!fornitore2) {
        fornitore2 = true;
        archivio().execute(S("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA, PROV, TELEFONO) VALUES "
                             "('F9002', ?, 'Via Emilia Levante 1234', '40139', 'Bologna', 'BO', '051 998')"),
                           {S("Grandi Distributori Editoriali Associati dell'Italia Settentrionale S.r.l.")});
    }
    auto conti = [](const QString& nome, const std::vector<print::Page>& p) { return printing::conti::difettiOrdini(nome, p); };
    controlla({S("Ordine ai fornitori"), [](int n) { return ordine(n, false); }, conti});
    // A page-full order is one page with its totals under the rows; one row more, two pages.
    // The last supplier's total and the grand total stand on lines of their own.
    const int piena = righeSullaPagina(ordine(150, false).front());
    EXPECT_EQ(ordine(piena, false).size(), 1u) << piena;
    EXPECT_EQ(ordine(piena + 1, false).size(), 2u) << piena;
    const std::vector<print::Page> due = ordine(150, false);
    auto yDi = [&](const QString& inizio) {
        for (const print::Item& it : due.back().items)
            if (it.kind == print::ItemKind::Text && it.text.startsWith(inizio)) return it.y;
        return -1;
    };
    EXPECT_GT(yDi(S("Totale generale articoli 150")), yDi(S("Totale articoli 2,")));
    EXPECT_GT(yDi(S("Totale articoli 2,")), 0);
    controlla({S("Ordine ai fornitori con barcode"), [](int n) { return ordine(n, true); }, conti});
}

// The supplier reads the order whole: its own name over two lines where one does not hold it,
// the shop's name and e-mail address whole (smaller where they are long), with and without
// barcodes, on every page.
TEST_F(ControlloStampe, TheSupplierOrderPrintsTheSuppliersNameAndTheShopsAddressWhole) {
    const QString fornitore = S("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche S.p.A.");
    const QStringList ditta = intestazione();
    for (bool barcode : {false, true}) {
        const std::vector<print::Page> p = ordine(60, barcode);
        ASSERT_GE(p.size(), 2u);
        for (const print::Page& pg : p) {
            EXPECT_TRUE(printing::campi::intero(pg, fornitore)) << barcode;
            for (const QString& t : {ditta.value(1), ditta.value(10)}) {
                bool visto = false;
                for (const print::Item& it : pg.items) visto = visto || it.text == t;
                EXPECT_TRUE(visto) << barcode << " " << t.toStdString();
            }
        }
        for (const QString& d : difettiStampa(S("Ordine"), p)) ADD_FAILURE() << d.toStdString();
    }
}

// Texts that stood cut on the documents: the quote's object, a supplier's name on a delivery note
// to the supplier, a customer's town on a receipt, each whole now (smaller where it is long); the
// three discounts of the load receipt and of the sales-and-bookings receipt in their own 7
// points, a blank clear of price and amount.
TEST_F(ControlloStampe, ObjectNamesAddressesAndDiscountsPrintWholeInTheirType) {
    struct Caso {
        const char* nome;
        std::function<std::vector<print::Page>()> stampa;
        QString intero;
    };
    const Caso casi[] = {
        {"Preventivo", [] { righe(101, S("VF"), S("VE"), 3); return stampa(S("PREVENT"), S("SN"), S("VENFAT"), 101); },
         S("Fornitura libri di testo per l'anno scolastico 2024/25, consegna presso la segreteria")},
        {"DDT a fornitore", [] { righe(201, S("AM"), S("AM"), 3); return stampa(S("DDTFOR"), S("SN"), S("RESOFO"), 201); },
         S("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche S.p.A.")},
        {"Ricevuta", [] { righe(101, S("VF"), S("VE"), 3); return stampa(S("RICVEN"), S("SN"), S("VENFAT"), 101, S("-?G000000010,00")); },
         S("40017 San Giovanni in Persiceto -BO")},
    };
    for (const Caso& c : casi) {
        const std::vector<print::Page> p = c.stampa();
        ASSERT_FALSE(p.empty()) << c.nome;
        EXPECT_TRUE(printing::campi::intero(p.front(), c.intero)) << c.nome;
        for (const QString& d : difettiStampa(S(c.nome), p)) ADD_FAILURE() << d.toStdString();
    }
    const Caso ricevute[] = {
        {"Ricevuta di carico",
         [] { righe(201, S("AM"), S("AM"), 3); return stampa(S("RICACQ"), S("SN"), S("CARMAG"), 201, riepilogoCarico(3)); }},
        {"Ricevuta prenotazioni SN",
         [] { righe(101, S("VF"), S("PR"), 3); return stampa(S("RICPRENOT"), S("SN"), S("VENPRE"), 101, S("-?O000000010,00")); }},
        {"Ricevuta prenotazioni CE",
         [] { righe(101, S("VF"), S("PR"), 3); return stampa(S("RICPRENOT"), S("CE"), S("VENPRE"), 101, S("-?O000000010,00")); }},
    };
    for (const Caso& c : ricevute) {
        const std::vector<print::Page> p = c.stampa();
        ASSERT_FALSE(p.empty()) << c.nome;
        int sconti = 0;
        for (const print::Item& it : p.front().items)
            if (it.kind == print::ItemKind::Text && it.text == S("10,00 5 2")) {
                ++sconti;
                EXPECT_EQ(it.font().size, 7) << c.nome << " " << it.y;
            }
        EXPECT_EQ(sconti, 3) << c.nome;
        for (const QString& d : difettiStampa(S(c.nome), p)) ADD_FAILURE() << d.toStdString();
    }
}

// The report lists on their shared frame, with rows as their windows list them.
TEST_F(ControlloStampe, Rapporti) {
    using reports::LineaLista;
    auto suElenco = [](const std::function<void(const std::vector<LineaLista>&, const QStringList&)>& stampa,
                       const std::function<LineaLista(int)>& riga) {
        return [=](int n) {
            std::vector<LineaLista> righe;
            for (int i = 1; i <= n; ++i) righe.push_back(riga(i));
            return suRun([&](print::PrintCall& c) { stampa(righe, c.RIGHEintestazione); });
        };
    };
    const auto articolo = articoloLista;
    controlla({S("Inventario"), inventario});
    controlla({S("Sottoscorta"), suElenco([](const auto& r, const auto& d) { reports::STAMPAsottoscorta(r, d, S("V"), QString()); },
                                          articolo)});
    const QStringList teste{S("Codice"), S("Descrizione"), S("Data"), S("Ope."), S("Tipo"), S("Q.tà"), S("Prezzo"), S("Importo")};
    auto movimento = [](int i) {
        return LineaLista{S("9788800000011"), kNomeLungo,
                          {descrizione(i), S("15/03/2024"), S("1234567"), S("Vendita al banco con scontrino"), S("12"),
                           S("     18,50"), S("      222,00"), S("9788800000011")}};
    };
    controlla({S("Scheda articolo"), suElenco(
                                         [&](const auto& r, const auto& d) {
                                             reports::STAMPAschedaarticolo(r, teste, true, d, S("V"), QString());
                                         },
                                         movimento)});
    controlla({S("Anagrafica articoli"),
               suElenco([](const auto& r, const auto& d) { reports::STAMPAanagraficaArticoli(r, d, S("V"), QString()); },
                        [](int i) {
                            return LineaLista{S("9788800000011"), S("9788800000011"),
                                              {S("CC-9788800000011"), descrizione(i), S("PZ"),
                                               S("Editrice Scolastica Italiana"), kNomeLungo, S("     18,50")}};
                        })});
    controlla({S("Listini"),
               suElenco(
                   [](const auto& r, const auto& d) {
                       reports::STAMPAlistini(r, {true, true, false, false, false, true}, d, S("V"), QString());
                   },
                   [](int i) {
                       return LineaLista{S("9788800000011"), S("9788800000011"),
                                         {S("CC-9788800000011"), descrizione(i), S("     18,50"), S("     17,00"),
                                          S("      0,00"), S("      0,00"), S("      0,00"), S("     12,30")}};
                   })});
    controlla({S("Prenotazioni articolo"),
               suElenco(
                   [](const auto& r, const auto& d) {
                       reports::STAMPAprenotazioni(r, S("Prenotazioni articolo 9788800000011 ") + descrizione(0), d, S("V"),
                                                   QString());
                   },
                   [](int i) {
                       return LineaLista{S("Cliente %1").arg(i), S("RIGA %1 ").arg(i, 3, 10, QLatin1Char('0')) + kNomeLungo,
                                         {S("2"), S("NO"), S("NO"), S("15/03/2024"), S("1.250,00"), S("15/03/24 10:30"),
                                          S("1234567"), S("BOMM123456"), S("3"), S("AB")}};
                   })});
    controlla({S("Scheda movimenti"),
               suElenco(
                   [](const auto& r, const auto& d) {
                       reports::STAMPA_scheart_ana(r, {S("9788800000011"), S("CC-9788800000011"), descrizione(0), S("U")}, d,
                                                   S("V"), QString());
                   },
                   [](int i) {
                       QStringList celle{descrizione(i), S("15/03/2024"), S("1234567"), S("Vendita al banco con scontrino"),
                                         S("12"), S("     18,50")};
                       while (celle.size() < 24) celle << QString();
                       celle[23] = S("9788800000011");
                       return LineaLista{kNomeLungo, S("VF"), celle};
                   })});
    controlla({S("Anagrafica clienti"), anagraficaClienti});
    controlla({S("Clienti scolastico"),
               suElenco(
                   [](const auto& r, const auto& d) {
                       reports::STAMPAclientiScolastico(r, {S("BOMM123456 ") + kNomeLungo, S("3"), S("AB"), true, true, false},
                                                        d, S("V"), QString());
                   },
                   [](int i) {
                       return LineaLista{S("RIGA %1").arg(i, 3, 10, QLatin1Char('0')), QString::number(100000 + i),
                                         {kNomeLungo, S("San Giovanni in Persiceto"), S("051 5551234567"),
                                          S("BOMM123456 3 AB"), S("15/03/2024"), S("  1.250,00")}};
                   })});
    // The open operations, every kind but delivery notes and delivery notes, with a summary row.
    for (const char* tipo : {"Tutte --(TT)", "Documenti di trasporto --(DD)"})
        controlla({S("Sospesi %1").arg(S(tipo)), [tipo](int n) {
                       const bool ddt = QString::fromUtf8(tipo).endsWith(S("(DD)"));
                       std::vector<reports::RigaSospesi> righe;
                       for (int i = 1; i <= n; ++i)
                           righe.push_back({{QString::number(1000 + i), S("RIGA %1 ").arg(i, 3, 10, QLatin1Char('0')) + kNomeLungo,
                                             S("San Giovanni in Persiceto"), S("051 5551234567"), S("15/03/2024"), S("  12"),
                                             // A delivery note has no balance; its amount stands last,
                                             // else the widest voucher the sales window takes, with
                                             // its delivery mark.
                                             S(" 3"), S("  1.250,00"), ddt ? QString() : S("  1.250,00"),
                                             ddt ? S("  1.250,00") : S("99999999,00N")},
                                            QString::number(1000 + i)});
                       righe.push_back({{QString(), S("Totale documenti di trasporto del cliente ") + kNomeLungo, QString(),
                                         QString(), QString(), QString(), QString(), S("  1.250,00")},
                                        QString(), true});
                       return suRun([&](print::PrintCall& c) {
                           reports::STAMPAsospesi(righe, {S(tipo), S("BOMM123456 ") + kNomeLungo, S("3"), S("AB")},
                                                  c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                       });
                   }});
    controlla({S("Giacenze usato"), [](int n) {
                   QString riepilogo;
                   for (int i = 1; i <= n; ++i)
                       riepilogo += S("-_-%1").arg(i) + descrizione(i) + S(" - ") + kNomeLungo + S("   3");
                   riepilogo += S("-X-%1").arg(n);
                   return suRun([&](print::PrintCall& c) {
                       reports::STAMPAusato(riepilogo, {S("BOMM123456 ") + kNomeLungo, S("3"), S("AB")},
                                            c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                   });
               }});
    controlla({S("Rapporto articoli"), suElenco(
                                           [&](const auto& r, const auto& d) {
                                               reports::STAMPArapporto(r, teste, d, S("V"), QString());
                                           },
                                           movimento)});
    controlla({S("Rapporto periodico"), suElenco(
                                            [&](const auto& r, const auto& d) {
                                                reports::STAMPARAPperiodico(r, teste, true,
                                                                            {S("01/01/2024"), S("31/12/2024"), QString(), QString()},
                                                                            d, S("V"), QString());
                                            },
                                            movimento)});
}

// The list prints with a party name of the registry's length, a 13-digit code, a date, a
// document number, a school's code with its class and section and an accounting row's
// description: each reads whole on the page (wrapped within its column counts), no date loses
// its year and no separator stands without its value. A column the layout gives narrower than the field is
// named here with its reason, and must still print the field's beginning.
TEST_F(ControlloStampe, FieldsOfRegistryLengthPrintWholeInEveryListLayout) {
    using reports::LineaLista;
    const QString nome = S("Istituto Comprensivo Statale Leonardo da Vinc");
    ASSERT_EQ(nome.size(), 45);
    const QString codice = S("9788812345670"), data = S("15/03/2024"), numero = S("FT 2024/00125/A");
    // An accounting row's description as a causal of the registry's length gives it.
    const QString causale = S("Fattura di vendita ") + nome;
    struct Caso {
        QString layout;
        std::function<std::vector<print::Page>()> stampa;
        QStringList campi; // of nome, codice, data, numero
    };
    auto suElenco = [](const std::function<void(const std::vector<LineaLista>&, const QStringList&)>& st,
                       const LineaLista& riga) {
        return [=]() {
            return suRun([&](print::PrintCall& c) { st({riga, riga}, c.RIGHEintestazione); });
        };
    };
    const QStringList teste{S("Codice"), S("Descrizione"), S("Data"), S("Ope."), S("Tipo"), S("Q.tà"), S("Prezzo"), S("Importo")};
    const LineaLista articolo{codice, codice, {S("CC-") + codice, descrizione(1), S("PZ"), S("   1.234"), S("   18,50"), S("22.829,00")}};
    const LineaLista movimento{codice, nome, {descrizione(1), data, S("1234567"), S("Vendita al banco"), S("12"),
                                             S("     18,50"), S("      222,00"), codice}};
    std::vector<Caso> casi = {
        {"Inventario", suElenco([](const auto& r, const auto& d) { reports::STAMPAinventario(r, d, S("V"), QString()); }, articolo),
         {S("codice")}},
        {"Sottoscorta", suElenco([](const auto& r, const auto& d) { reports::STAMPAsottoscorta(r, d, S("V"), QString()); }, articolo),
         {S("codice")}},
        {"Scheda articolo",
         suElenco([&](const auto& r, const auto& d) { reports::STAMPAschedaarticolo(r, teste, true, d, S("V"), QString()); }, movimento),
         {S("data")}},
        {"Rapporto articoli",
         suElenco([&](const auto& r, const auto& d) { reports::STAMPArapporto(r, teste, d, S("V"), QString()); }, movimento),
         {S("data")}},
        {"Anagrafica articoli",
         suElenco([](const auto& r, const auto& d) { reports::STAMPAanagraficaArticoli(r, d, S("V"), QString()); },
                  LineaLista{codice, codice, {S("CC-") + codice, descrizione(1), S("PZ"), S("Editrice Scolastica"), nome, S("18,50")}}),
         {S("codice"), S("nome")}},
        {"Prenotazioni articolo",
         suElenco([](const auto& r, const auto& d) { reports::STAMPAprenotazioni(r, S("Prenotazioni"), d, S("V"), QString()); },
                  LineaLista{S("Cliente 1"), nome, {S("2"), S("NO"), S("NO"), data, S("1.250,00"), S("15/03/24 10:30"), S("1234567"),
                                                     S("BOMM123456"), S("3"), S("AB")}}),
         {S("nome"), S("data"), S("scuola")}},
        {"Clienti scolastico",
         suElenco([](const auto& r, const auto& d) {
             reports::STAMPAclientiScolastico(r, {S("BOMM123456"), S("3"), S("AB"), true, true, false}, d, S("V"), QString());
         },
                  LineaLista{S("Cliente"), S("100001"), {nome, S("San Giovanni in Persiceto"), S("051 555"), S("BOMM123456 3 AB"), data,
                                                          S("1.250,00")}}),
         {S("nome"), S("data"), S("scuola")}},
        {"Scheda contabile",
         [&]() {
             accounting::StampaScheda sc;
             sc.tipoconti = S("clienti");
             sc.conto = S("C9001 ") + nome;
             sc.dal = S("01/01/2024");
             sc.al = S("31/12/2024");
             for (int i = 0; i < 2; ++i)
                 sc.righe.push_back({{QString(), S("VF 1234567"), causale, numero, data, S("1.850,00"), S("0,00"),
                                      S("12.345,00")},
                                     data});
             return suRun([&](print::PrintCall& c) { accounting::STAMPAschecont(sc, c.RIGHEintestazione, c.A_stavid, c.A_MIAST); });
         },
         {S("nome"), S("data"), S("numero"), S("operazione"), S("descrizione"), S("telefono"), S("email")}},
        {"Registro iva vendite",
         [&]() {
             std::vector<accounting::RigaRaggruppata> righe{
                 {{data, nome, S("1"), numero, data, S("1.850,00"), S("74"), S("0,00"), S("1.850,00")}},
                 {{data, nome, S("1"), numero, data, S("1.850,00"), S("74"), S("0,00"), S("1.850,00")}}};
             return suRun([&](print::PrintCall& c) {
                 accounting::stampaRegistroIva(c, righe, S("V"), S("01/01/2024"), S("31/12/2024"));
             });
         },
         {S("nome"), S("data"), S("numero"), S("telefono")}},
        {"Registro iva acquisti",
         [&]() {
             std::vector<accounting::RigaRaggruppata> righe{
                 {{data, nome, QString(), numero, data, S("  100,00"), S("22"), S("   22,00"), S("  122,00")}},
                 {{QString(), S("Totali"), QString(), QString(), QString(), S("100,00"), QString(), S("22,00"), S("122,00")}}};
             return suRun([&](print::PrintCall& c) {
                 accounting::stampaRegistroIva(c, righe, S("A"), S("01/01/2024"), S("31/12/2024"));
             });
         },
         {S("nome"), S("data"), S("numero"), S("telefono")}},
        {"Sospesi",
         [&]() {
             std::vector<reports::RigaSospesi> righe{{{S("1001"), nome, S("San Giovanni in Persiceto"), S("051 555"), data, S("12"),
                                                       S("3"), S("1.250,00"), S("1.250,00"), S("99999999,00N")},
                                                      S("1001")}};
             return suRun([&](print::PrintCall& c) {
                 reports::STAMPAsospesi(righe, {S("Tutte --(TT)"), S("BOMM123456"), S("3"), S("AB")}, c.RIGHEintestazione,
                                        c.A_stavid, c.A_MIAST);
             });
         },
         {S("nome"), S("data")}},
    };
    // The adoption lists' order sheets in every layout and the booking card: the school's name
    // and each title's code.
    for (const char* modulo : {"O", "OI", "OP", "OPI", "OPA", "V", "VI", "VP", "VPI", "SCHEDA"})
        casi.push_back({S("Elenco adottati %1").arg(S(modulo)),
                        [=]() {
                            reports::DatiElenco d = datiElenco(modulo, nome);
                            for (int i = 0; i < 2; ++i)
                                d.righe.push_back({codice, S("CC-") + codice, descrizione(1), S("U"), S("AB CD EF"), S("NAC"),
                                                   S("1"), S("Italiano grammatica e scrittura"), S("   18,50"),
                                                   S("Editrice Scolastica Italiana"), nome});
                            return suRun([&](print::PrintCall& c) {
                                reports::STAMPAelenchi(d, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
                            },
                                         d.orizzontale);
                        },
                        {S("nome"), S("codice"), S("telefono")}});
    // The orders-and-bookings list as its window holds it: the house code holds the article's.
    casi.push_back({S("Ordini e prenotazioni"),
                    [=]() {
                        orders::frmSTAprenord& f = orders::staprenord();
                        f.Show();
                        QList<orders::RigaPrenord> righe;
                        for (int i = 0; i < 2; ++i) {
                            orders::RigaPrenord r;
                            r.celle = QStringList(orders::colonnaPrenord::Numero, QString());
                            r.celle[orders::colonnaPrenord::Codice] = codice;
                            r.celle[orders::colonnaPrenord::Descrizione] = descrizione(1);
                            r.celle[orders::colonnaPrenord::CodiceCasa] = S("CC-") + codice;
                            r.codice = codice;
                            r.giacenza = vb::Currency::fromDouble(1234);
                            r.prenotato = vb::Currency::fromDouble(12);
                            righe << r;
                        }
                        f.modello->imposta(righe);
                        std::vector<print::Page> p = suRun([](print::PrintCall& c) { orders::STAMPApreord(c); });
                        f.Unload();
                        return p;
                    },
                    {S("codice"), S("telefono")}});
    // Columns the layouts give narrower than the field, and why.
    const QSet<QString> stretti = {
        // The registers' party column (X 1180 to the section at 3800) holds some 30 letters in
        // the smallest type, beside the document's number and dates.
        S("Registro iva vendite/nome"), S("Registro iva acquisti/nome"),
        // Between the descriptions and the price the supplier's column (X 9300 to the price)
        // holds some 12 letters in the smallest type.
        S("Anagrafica articoli/nome"),
        // The customer's column ends where the quantity (X 3000), the town (X 4000, X 4300)
        // begins: some 30 to 40 letters in the smallest type.
        S("Prenotazioni articolo/nome"), S("Clienti scolastico/nome"), S("Sospesi/nome"),
        // The card's description column (X 1900 to the number at 5800) holds some 30 letters in
        // the smallest type beside the operation, the document's number and dates, which keep
        // every letter; a row is one line, so the description is cut within its column.
        S("Scheda contabile/descrizione"),
    };
    const QStringList ditta = intestazione();
    const QMap<QString, QString> valori{{S("nome"), nome},         {S("codice"), codice},          {S("data"), data},
                                        {S("numero"), numero},     {S("telefono"), ditta.value(9)}, {S("email"), ditta.value(10)},
                                        {S("scuola"), S("BOMM123456 3 AB")}, {S("operazione"), S("VF 1234567")},
                                        {S("descrizione"), causale}};
    for (const Caso& c : casi) {
        const QString layout = c.layout;
        const std::vector<print::Page> p = c.stampa();
        ASSERT_FALSE(p.empty()) << layout.toStdString();
        for (const QString& campo : c.campi) {
            const QString chi = layout + u'/' + campo;
            const QString v = valori.value(campo);
            if (stretti.contains(chi))
                EXPECT_TRUE(printing::campi::intero(p.front(), v.left(12))) << chi.toStdString() << ": il campo stretto non si legge";
            else
                EXPECT_TRUE(printing::campi::intero(p.front(), v)) << chi.toStdString() << ": \"" << v.toStdString() << "\" non è intero";
        }
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("campi_") + QString(layout).replace(u' ', u'_') + S(".pdf")), p);
        for (const QString& d : difettiStampa(layout, p)) ADD_FAILURE() << d.toStdString();
        for (const QString& d : printing::campi::separatoriSoli(layout, p)) ADD_FAILURE() << d.toStdString();
        for (const QString& d : printing::campi::dateTronche(layout, p)) ADD_FAILURE() << d.toStdString();
    }
}

// The check itself: it sees two texts over each other, a text crossed by a frame line, a text
// past the page's edge or wider than its frame, a page of headings alone, and on the paper a text
// in another type than its page's, and passes a clean page.
TEST(ControlloStampa, VedeIDifettiENominaTestiEScatole) {
    auto testo = [](const char* t, int x, int y) {
        print::Item it;
        it.kind = print::ItemKind::Text;
        it.text = S(t);
        it.x = x;
        it.y = y;
        it.setFont(print::Font{S("Courier New"), 10});
        return it;
    };
    auto riquadro = [](int x1, int y1, int x2, int y2) {
        print::Item it;
        it.kind = print::ItemKind::Box;
        it.x = x1, it.y = y1, it.x2 = x2, it.y2 = y2;
        return it;
    };
    print::Page pulita;
    pulita.items = {riquadro(70, 100, 11000, 2000), testo("Intestazione", 100, 200), testo("Riga uno", 100, 500),
                    testo("Riga due", 100, 700), testo("  12,00", 3000, 500)};
    EXPECT_EQ(printing::controllo::difetti(S("pulita"), {pulita}), QStringList());

    // A mark in the margin is a text too: a dash at X 20 stands over the frame's rule at X 70; a
    // caption that starts on the rule has it through its first letter.
    print::Page segno = pulita;
    segno.items.push_back(testo("-", 20, 900));
    segno.items.push_back(testo("Cod.", 70, 1300));
    const QStringList m = printing::controllo::difetti(S("segno"), {segno});
    EXPECT_EQ(m.filter(S("\"Cod.\" [")).filter(S("tagliato dalla linea 70,100-70,2000")).size(), 1) << m.join(u'\n').toStdString();
    EXPECT_EQ(m.filter(S("\"-\" [")).filter(S("tagliato dalla linea 70,100-70,2000")).size(), 1) << m.join(u'\n').toStdString();
    EXPECT_EQ(m.filter(S("\"-\" [")).filter(S("esce dalla cornice, larga da 70 a 11000")).size(), 1) << m.join(u'\n').toStdString();

    // What the paper has is read apart (below); here the page's own faults.
    print::Page sporca = pulita;
    sporca.items.push_back(testo("Testo che copre", 3100, 520));
    sporca.items.push_back(testo("Sul bordo", 10900, 1000));
    sporca.items.push_back(testo("Fuori pagina", 11000, 16700));
    QStringList d = printing::controllo::difetti(S("sporca"), {sporca});
    d.removeIf([](const QString& x) { return x.contains(S(" sulla carta: ")); });
    ASSERT_EQ(d.size(), 5) << d.join(u'\n').toStdString();
    EXPECT_TRUE(d.filter(S("sporca, pagina 1: \"  12,00\" [")).filter(S("copre \"Testo che copre\"")).size() == 1)
        << d.join(u'\n').toStdString();
    EXPECT_EQ(d.filter(S("\"Sul bordo\" [")).filter(S("tagliato dalla linea 11000,100-11000,2000")).size(), 1);
    EXPECT_EQ(d.filter(S("\"Fuori pagina\" [")).filter(S("esce dalla pagina 11906x16838")).size(), 1);
    EXPECT_EQ(d.filter(S("esce dalla cornice, larga da 70 a 11000")).size(), 1) << d.join(u'\n').toStdString();
    // Under the frame a text answers to the sheet: the company line at X 50 under a frame from X 70
    // is clean, the same line beside the frame is not.
    print::Page piede = pulita;
    piede.items.push_back(testo("Libreria - Via Roma 1", 50, 2100));
    EXPECT_EQ(printing::controllo::difetti(S("piede"), {piede}), QStringList());
    piede.items.back().y = 1900;
    EXPECT_EQ(printing::controllo::difetti(S("piede"), {piede}).filter(S("esce dalla cornice")).size(), 1);
    // A word of UTF-8 read as Latin-1 is named; the same word read well is not.
    print::Page garbata = pulita;
    garbata.items.push_back(testo("Riepilogo contabilit\xC3\x83\xC2\xA0", 100, 1100));
    garbata.items.push_back(testo("Riepilogo contabilità", 100, 1300));
    EXPECT_EQ(printing::controllo::difetti(S("garbata"), {garbata}).filter(S("illeggibile")),
              QStringList{QString::fromUtf8("garbata, pagina 1: \"Riepilogo contabilit\xC3\x83\xC2\xA0\" illeggibile (\xC3\x83\xC2\xA0)")});

    // On the paper: a page drawn within what the sheet holds keeps its types; one drawn nearer to
    // the sheet's edge than its margin reaches it smaller, every text named, and a text at the
    // legible floor goes below it.
    print::Page larga = pulita;
    larga.items.front() = riquadro(70, 100, 11850, 2000);
    print::Item minimo = testo("Nota", 3000, 900);
    minimo.setFont({minimo.font().name, print::kCorpoLeggibile, minimo.font().bold, minimo.font().italic, minimo.font().underline});
    larga.items.push_back(minimo);
    const QStringList carta = printing::controllo::difettiCarta(S("larga"), {larga});
    EXPECT_EQ(carta.size(), 6) << carta.join(u'\n').toStdString();
    EXPECT_EQ(carta.filter(QRegularExpression(S("^larga, pagina 1 sulla carta: \"Riga uno\" in 9\\.\\d\\d punti, la sua pagina "
                                                "lo vuole in 10$"))).size(), 1)
        << carta.join(u'\n').toStdString();
    EXPECT_EQ(carta.filter(S("\"Nota\" in 6.")).filter(S("sotto i 6.5 che si leggono")).size(), 1) << carta.join(u'\n').toStdString();
    print::Page stretta = pulita;
    stretta.items.push_back(minimo);
    EXPECT_EQ(printing::controllo::difettiCarta(S("stretta"), {stretta}), QStringList());

    // A second page holding only the first page's heading (its page number aside).
    print::Page prima = pulita, seconda;
    prima.items.push_back(testo("Pagina 1", 6000, 200));
    seconda.items = {riquadro(70, 100, 11000, 2000), testo("Intestazione", 100, 200), testo("Pagina 2", 6000, 200)};
    EXPECT_EQ(printing::controllo::difetti(S("due pagine"), {prima, seconda}),
              QStringList{S("due pagine, pagina 2: la pagina ha solo le intestazioni")});

    // Two figures of one line with less than a blank between them read as one number; a blank
    // apart they are two.
    const print::Font f{S("Courier New"), 10};
    const int fine = 3000 + int(print::textWidth(f, S("18,50")));
    print::Page attaccate = pulita, staccate = pulita;
    attaccate.items.push_back(testo("18,50", 3000, 900));
    attaccate.items.push_back(testo("22.829,00", fine + 10, 900));
    staccate.items.push_back(testo("18,50", 3000, 900));
    staccate.items.push_back(testo("22.829,00", fine + int(print::textWidth(f, S(" "))), 900));
    const QStringList t = printing::controllo::difetti(S("attaccate"), {attaccate});
    ASSERT_EQ(t.size(), 1) << t.join(u'\n').toStdString();
    EXPECT_TRUE(t[0].contains(S("\"18,50\" [")) && t[0].contains(S("tocca \"22.829,00\""))) << t[0].toStdString();
    EXPECT_EQ(printing::controllo::difetti(S("staccate"), {staccate}), QStringList());

    // A text its layout fitted: drawn smaller than its layout lets it go, or cut short, it is
    // named; smaller within what its layout allows, it passes.
    print::Page adattata = pulita;
    print::Item piccolo = testo("Grammatica italiana", 3000, 1200);
    piccolo.setFont({piccolo.font().name, 7.5, piccolo.font().bold, piccolo.font().italic, piccolo.font().underline});
    piccolo.layoutSize = 8.5;
    piccolo.minimumSize = 8.5;
    print::Item lecito = testo("Atlante", 3000, 1400);
    lecito.setFont({lecito.font().name, 7.5, lecito.font().bold, lecito.font().italic, lecito.font().underline});
    lecito.layoutSize = 8.5;
    lecito.minimumSize = 7;
    print::Item corto = testo("Preno", 3000, 1600);
    corto.layoutSize = 10;
    corto.minimumSize = 10;
    corto.setWholeText(S("Prenotazione"));
    adattata.items.insert(adattata.items.end(), {piccolo, lecito, corto});
    EXPECT_EQ(printing::controllo::difetti(S("adattata"), {adattata}),
              (QStringList{S("adattata, pagina 1: \"Grammatica italiana\" in 7.5 punti, il suo tracciato non scende sotto 8.5"),
                           S("adattata, pagina 1: \"Preno\" tagliato: \"Prenotazione\"")}));

    // Below the legible floor a text is named whatever its layout allows; a word carried to the
    // next line with "_" is named where it was split, not where the break falls between words.
    print::Page minuta = pulita;
    print::Item seiPunti = testo("Reso da cli.", 3000, 1200);
    seiPunti.setFont({seiPunti.font().name, 6, seiPunti.font().bold, seiPunti.font().italic, seiPunti.font().underline});
    seiPunti.layoutSize = 8.5;
    seiPunti.minimumSize = 5;
    minuta.items.insert(minuta.items.end(), {seiPunti, testo("GRAMMATICA ESSE_", 5000, 1200), testo("NZIALE", 5000, 1400),
                                             testo("CORSO DI ITALIANO", 8000, 1200), testo("SECONDA PARTE", 8000, 1400),
                                             testo("(LIBRO)_", 100, 1600), testo("- volume 2", 100, 1800)});
    EXPECT_EQ(printing::controllo::difetti(S("minuta"), {minuta}),
              (QStringList{S("minuta, pagina 1: \"Reso da cli.\" in 6 punti, sotto i 6.5 che si leggono"),
                           S("minuta, pagina 1: \"GRAMMATICA ESSE_\" / \"NZIALE\": una parola spezzata tra due righe"),
                           S("minuta, pagina 1 sulla carta: \"Reso da cli.\" in 6.00 punti, sotto i 6.5 che si leggono")}));

    // A page number that is not the page's, and a document's total before its last page.
    print::Page uno = pulita, due = pulita;
    uno.items.push_back(testo("Pagina 1", 6000, 200));
    uno.items.push_back(testo("Totale Fattura", 8700, 1500));
    due.items.push_back(testo("Pagina 3", 6000, 200));
    due.items.push_back(testo("Riga tre", 100, 900));
    due.items.push_back(testo("Totale Fattura", 8700, 1500));
    EXPECT_EQ(printing::controllo::difetti(S("fattura"), {uno, due}).join(u'\n').toStdString(),
              (QStringList{S("fattura, pagina 1: \"Totale Fattura\" prima dell'ultima pagina"),
                           S("fattura, pagina 2: \"Pagina 3\" non è il numero della pagina")})
                  .join(u'\n')
                  .toStdString());
}

// Every print code of the preview's table is run by the check above or stands here with the
// reason it is not reached yet.
const QStringList kControllati{
    S("FATTURA"),   S("PREVENT"),   S("CL_NOTE"),     S("DDT"),       S("DDTFOR"),    S("RICVEN"),
    S("RICDDT"),    S("RICPREV"),   S("RICSAG"),      S("RICPRENOT"), S("RICACQ"),    S("STAMNUM"),
    S("ORDINE"),    S("REGIVA"),    S("STAVENFIS"),   S("STAPARTITARI"), S("STAADOZ"), S("STAINS"),
    S("STAINFOR"),  S("SCHECON"),   S("STAPROGRE"),   S("STAINVEN"),  S("STASCOR"),   S("STASCHART"),
    S("STARAPPORTO"), S("STARAPVEN"), S("STAANART"),  S("STALIST"),   S("STAPREN"),   S("SCHEART-ANA"),
    S("STACLFOPRO"), S("STACLISCO"), S("ACQPRE"),  S("ETIVEN-C"), S("ETIDDT-F"), S("ANAG-CL"),
    S("ANAG-FO"),   S("ANAG-INS"),  S("STASOSPESI"), S("ELENCHI"), S("STASCHE"),
    S("STAUSATO"),
};
const std::vector<std::pair<QString, QString>> kNonRaggiunti{
    {S("STAPREORD"), S("bookings and orders: drawn from the list of its window (frmSTAprenord); checked by that window's print test")},
};

TEST(ControlloStampa, OgniCodiceDiStampaEControllatoOSpiegato) {
    for (const printing::VoceStampa& v : printing::tabellaStampe()) {
        const bool spiegato = std::any_of(kNonRaggiunti.begin(), kNonRaggiunti.end(),
                                          [&](const auto& n) { return n.first == v.codice; });
        EXPECT_TRUE(kControllati.contains(v.codice) != spiegato) << v.codice.toStdString();
    }
}

// The address labels, printed from the preview's label panel as its key does.
std::vector<print::Page> etichetta(const QString& codice, const QString& sql) {
    db::Recordset rs = archivio().openRecordset(sql);
    std::vector<print::Job> jobs;
    print::setOutputSink([&](const print::Job& j, QString*) {
        jobs.push_back(j);
        return true;
    });
    printing::frmAnteprima& w = printing::anteprima();
    if (w.isLoaded()) w.Unload();
    w.A_cosa = codice;
    w.A_DADOVE = codice;
    w.A_RS1 = &rs;
    w.A_stavid = S("V");
    w.A_MIAST = ctx().STAMPANTEcorrente;
    w.A_ncopie = 1;
    w.Show();
    w.TXTNOTETI->setText(S("Consegnare in segreteria dal lunedì al venerdì dalle 8.30 alle 12.30, chiedere della "
                           "signora Bianchi Fontana"));
    w.STAMPAetichetta(true);
    w.A_RS1 = nullptr;
    w.Unload();
    print::setOutputSink({});
    return jobs.empty() ? std::vector<print::Page>{} : jobs.front().pages;
}

TEST_F(ControlloStampe, Etichette) {
    archivio().execute(S("UPDATE vlm_01t SET CODDEST = 'DDD', DESTLIBERA = ? WHERE OPERAZIONE = 101"),
                       {S("Plesso di via Garibaldi, ingresso dal cortile interno, San Giovanni in Persiceto (BO) - "
                          "consegna al piano terra presso la portineria")});
    const std::pair<const char*, const char*> casi[] = {
        {"ETIVEN-C", "SELECT * FROM vlm_01t WHERE OPERAZIONE = 101"},
        {"ETIDDT-F", "SELECT * FROM vlm_01t WHERE OPERAZIONE = 201"},
        {"ANAG-CL", "SELECT * FROM vlm_cl WHERE CODICE = 'C9001'"},
        {"ANAG-FO", "SELECT * FROM vlm_fo WHERE CODICE = 'F9001'"},
        {"ANAG-INS", "SELECT * FROM vlm_ins WHERE CODICE = 'I9001'"},
    };
    for (const auto& [codice, sql] : casi) {
        const std::vector<print::Page> p = etichetta(S(codice), S(sql));
        ASSERT_FALSE(p.empty()) << codice;
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Etichetta_%1.pdf").arg(S(codice))), p);
        for (const QString& d : printing::controllo::difetti(S("Etichetta %1").arg(S(codice)), p))
            ADD_FAILURE() << d.toStdString();
    }
}

// A customer's name on two lines of the registry (60 letters), a supplier's of 60 letters, the
// longest street and town the registry takes and a heading with every line filled (capital,
// chamber of commerce, register, messages, a long e-mail): the delivery notes, the receipts, the
// labels and the adoption list of a long school with every section read whole and clear.
TEST_F(ControlloStampe, LongPartyLinesAndAFullHeadingPrintWholeAndClear) {
    db::Database& db = archivio();
    const QString cliente = S("Cartolibreria e Forniture Scolastiche Emilia"), clienteAgg = S("di Rossi Mario & C. s.n.c.");
    const QString fornitore = S("Distribuzione Libri Scolastici dell'Emilia-Romagna S.p.A. Ed");
    const QString via = S("Viale Giovanni Pierluigi 1234B"), citta = S("San Giovanni Persiceto");
    ASSERT_EQ(cliente.size(), 44);
    ASSERT_EQ((cliente + S(" ") + clienteAgg).size(), 71);
    ASSERT_EQ(fornitore.size(), 60);
    ASSERT_EQ(via.size(), 30);
    ASSERT_EQ(citta.size(), 22);
    db.execute(S("UPDATE vlm_cl SET RAGSOC = ?, RAGSOCAGG = ?, VIA = ?, CITTA = ? WHERE CODICE = 'C9001'"),
               {cliente, clienteAgg, via, citta});
    db.execute(S("UPDATE vlm_fo SET RAGSOC = ?, VIA = ?, CITTA = ? WHERE CODICE = 'F9001'"), {fornitore, via, citta});
    // The heading's fields as the sample has them, put back at the end.
    const QStringList campiDitta{S("DITTA"), S("VIA"), S("EMAIL"), S("capitalesoc"), S("capitalesocver"), S("cciaA"),
                                 S("registroimpr"), S("anno"), S("MESSVE"), S("MESSVE1")};
    QVariantList ditta;
    {
        db::Recordset rs = db.openRecordset(S("SELECT * FROM vlm_ditt"));
        for (const QString& f : campiDitta) ditta << (rs[f].isNull() ? QVariant() : QVariant(rs[f].str()));
    }
    db.execute(S("UPDATE vlm_ditt SET DITTA = ?, VIA = ?, EMAIL = ?, capitalesoc = 100000, capitalesocver = 25000, "
                 "cciaA = 'BO-123456 Bologna', registroimpr = 'BO 01234567890', ANNO = 2024, MESSVE = ?, MESSVE1 = ?"),
               {S("Libreria Internazionale del Corso S.r.l."), S("Corso Vittorio Emanuele II 123"),
                S("amministrazione.contabilita@libreriainternazionaledelcorso.it"),
                S("Chiuso il lunedì mattina"), S("Buoni scuola e cedole librarie accettati")});
    // Another destination typed longer than a line holds.
    const QString destinazione = S("Plesso di via Garibaldi, ingresso dal cortile interno, San Giovanni in Persiceto (BO), "
                                   "consegna al piano terra presso la portineria");
    db.execute(S("UPDATE vlm_01t SET CODDEST = 'DDD', DESTLIBERA = ? WHERE OPERAZIONE = 101"), {destinazione});
    righe(101, S("VF"), S("VE"), 3);
    righe(201, S("AM"), S("AM"), 3);
    const QString scuola = S("Istituto Comprensivo Statale Leonardo da Vinci di San Giovanni in Persiceto e Sant'Agata");
    struct Caso {
        QString nome;
        std::vector<print::Page> pagine;
        QStringList interi;
    };
    std::vector<Caso> casi;
    const QStringList perCliente{cliente + clienteAgg, via, citta};
    for (const char* m : {"SN", "LC", "CC"})
        casi.push_back({S("DDT %1").arg(S(m)), stampa(S("DDT"), S(m), S("VENFAT"), 101), perCliente + QStringList{destinazione}});
    for (const char* m : {"SN", "PI", "ED", "FA", "FAC"})
        casi.push_back({S("Fattura %1").arg(S(m)), stampa(S("FATTURA"), S(m), S("VENFAT"), 101, S("-?O000000010,00")),
                        {cliente, via, destinazione}});
    // The printed form's destination lines stand right of the customer's, to the page's edge.
    casi.push_back({S("Fattura FD"), stampa(S("FATTURA"), S("FD"), S("VENFAT"), 101, S("-?O000000010,00"), true),
                    {destinazione}});
    casi.push_back({S("DDT a fornitore"), stampa(S("DDTFOR"), S("SN"), S("RESOFO"), 201), {fornitore, via, citta}});
    for (const char* codice : {"RICVEN", "RICDDT", "RICPREV"})
        for (const char* m : {"SN", "CAU"})
            casi.push_back({S("Ricevuta %1 %2").arg(S(codice), S(m)),
                            stampa(S(codice), S(m), S("VENFAT"), 101, S("-?G000000010,00"), true), perCliente});
    // A label carries the name's first field, the street and the town.
    const QStringList etichettaCliente{cliente, via, citta};
    casi.push_back({S("Etichetta ETIVEN-C"), etichetta(S("ETIVEN-C"), S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 101")),
                    etichettaCliente});
    casi.push_back({S("Etichetta ETIDDT-F"), etichetta(S("ETIDDT-F"), S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 201")),
                    {fornitore, via, citta}});
    casi.push_back({S("Etichetta ANAG-CL"), etichetta(S("ANAG-CL"), S("SELECT * FROM vlm_cl WHERE CODICE = 'C9001'")),
                    etichettaCliente});
    casi.push_back({S("Etichetta ANAG-FO"), etichetta(S("ANAG-FO"), S("SELECT * FROM vlm_fo WHERE CODICE = 'F9001'")),
                    {fornitore, via, citta}});
    casi.push_back({S("Elenco adozioni"), suRun([&](print::PrintCall& c) {
                        std::vector<QStringList> r;
                        for (int i = 1; i <= 3; ++i)
                            r.push_back({QString::number(i), descrizione(i), S("U"), S("Manzoni Alessandro"),
                                         S("Editrice Scolastica Italiana"), S("BOMM123456"), S("3"),
                                         S("ABCDEFGHILMNOPQRSTU"), S("S"), S("15/03/2024"), S("9788800000011")});
                        c.A_datiriepilogo = S("Scuola ") + scuola + S(" - tutte le classi, tutte le sezioni");
                        adoptions::STAMPAadozioni(c, r);
                    }),
                    {S("BOMM123456"), S("ABCDEFGHILMNOPQRSTU"), scuola}});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        ASSERT_FALSE(c.pagine.empty());
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
        {
            const QString base = QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Lunghi_") + QString(c.nome).replace(u' ', u'_'));
            print::writePdf(base + S(".pdf"), c.pagine);
            // The page as the preview window paints it.
            print::PageView anteprima;
            anteprima.setPage(c.pagine.front());
            anteprima.resize(anteprima.sizeHint());
            anteprima.grab().save(base + S("_anteprima.png"));
        }
        // The texts in the order of their places, each column from the top: a value's lines follow each other.
        std::vector<print::Item> testi;
        for (const print::Item& it : c.pagine.front().items)
            if (it.kind == print::ItemKind::Text) testi.push_back(it);
        std::stable_sort(testi.begin(), testi.end(),
                         [](const auto& a, const auto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        QString tutto;
        for (const print::Item& it : testi) tutto += it.text;
        auto lettere = [](QString t) { return t.remove(u' ').remove(u'_'); };
        for (const QString& v : c.interi)
            EXPECT_TRUE(lettere(tutto).contains(lettere(v))) << "non intero: " << v.toStdString();
        for (const QString& d : difettiStampa(c.nome, c.pagine)) ADD_FAILURE() << d.toStdString();
    }
    // The sample as the other checks know it.
    db.execute(S("UPDATE vlm_cl SET RAGSOC = ?, RAGSOCAGG = NULL, VIA = 'Via dei Mille 1234/B', CITTA = 'San Giovanni in Persiceto' "
                 "WHERE CODICE = 'C9001'"),
               {kNomeLungo});
    db.execute(S("UPDATE vlm_fo SET RAGSOC = ?, VIA = 'Via Emilia Ponente 1234', CITTA = 'Bologna' WHERE CODICE = 'F9001'"),
               {S("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche S.p.A.")});
    QStringList poni;
    for (const QString& f : campiDitta) poni << f + S(" = ?");
    db.execute(S("UPDATE vlm_ditt SET ") + poni.join(S(", ")), ditta);
}

// --- the same pages whatever faces the machine has ------------------------------------------------

// A print's pages as text: each drawing with its place and, for a text, its face, size, style,
// colour, the width it measures and, where its layout fitted it, the type and smallest its layout
// gives it and the whole of a cut text.
QStringList comeTesto(const QString& nome, const std::vector<print::Page>& pagine) {
    static const char* const tipi[] = {"T", "L", "B", "F", "P"};
    QStringList out;
    for (size_t n = 0; n < pagine.size(); ++n) {
        const print::Page& p = pagine[n];
        out << nome + S(", pagina ") + QString::number(n + 1) + S(" ") + QString::number(p.width) + S("x") +
                   QString::number(p.height);
        for (const print::Item& it : p.items) {
            QString r = S("  ") + S(tipi[int(it.kind)]) + S(" ") + QString::number(it.x) + S(",") + QString::number(it.y);
            if (it.kind == print::ItemKind::Text) {
                const print::Font& f = it.font();
                r += S(" ") + f.name + S("/") + QString::number(f.size) + (f.bold ? S("b") : QString()) +
                     (f.italic ? S("i") : QString()) + (f.underline ? S("u") : QString()) + S(" ") + it.color().name() +
                     S(" '") + it.text + S("' ") + QString::number(print::textWidth(f, it.text), 'f', 4);
                // A fitted text: its layout's type and smallest, and the whole of a cut one.
                if (it.layoutSize > 0)
                    r += S(" tracciato ") + QString::number(it.layoutSize) + S("/") + QString::number(it.minimumSize);
                if (!it.wholeText().isEmpty()) r += S(" intero '") + it.wholeText() + S("'");
            } else {
                r += S("-") + QString::number(it.x2) + S(",") + QString::number(it.y2) + S(" ") + it.color().name();
            }
            out << r;
        }
    }
    return out;
}

// A set of the prints: documents, receipts, lists and a label, each over a page turn.
QStringList stampeCampione() {
    QStringList out;
    auto aggiunge = [&](const char* nome, const std::vector<print::Page>& p) { out << comeTesto(S(nome), p); };
    righe(101, S("VF"), S("VE"), 40);
    aggiunge("Fattura SN", stampa(S("FATTURA"), S("SN"), S("VENFAT"), 101, S("-?O000000010,00"), true));
    aggiunge("Fattura FD", stampa(S("FATTURA"), S("FD"), S("VENFAT"), 101, S("-?O000000010,00"), true));
    aggiunge("DDT SN", stampa(S("DDT"), S("SN"), S("VENFAT"), 101, S("-?O000000010,00")));
    aggiunge("Ricevuta RICVEN SN", stampa(S("RICVEN"), S("SN"), S("VENFAT"), 101, S("-?G000000010,00"), true));
    righe(201, S("AM"), S("AM"), 40);
    aggiunge("Ricevuta di carico", stampa(S("RICACQ"), S("SN"), S("CARMAG"), 201, riepilogoCarico(40)));
    aggiunge("Inventario", inventario(80));
    aggiunge("Anagrafica clienti", anagraficaClienti(60));
    aggiunge("Registro iva vendite", registroIva(S("V"), 60));
    aggiunge("Elenco adottati V", elencoAdottati("V", 60));
    aggiunge("Elenco adottati O", elencoAdottati("O", 40));
    aggiunge("Etichetta ETIVEN-C", etichetta(S("ETIVEN-C"), S("SELECT * FROM vlm_01t WHERE OPERAZIONE = 101")));
    return out;
}

class FacceDiStampa : public ControlloStampe {};

// The set recorded, into the file VELMO_REGISTRA_STAMPE names; its first line says the face the
// windows take for "Courier New". Run by the test below in a process of its own, under the
// font environment it tries.
TEST_F(FacceDiStampa, Registra) {
    const QString file = qEnvironmentVariable("VELMO_REGISTRA_STAMPE");
    if (file.isEmpty())
        GTEST_SKIP() << "solo per FacceDiStampa.LeStessePagineConOgniInsiemeDiCaratteri";
    QStringList righe = stampeCampione();
    righe.prepend(S("Courier New sullo schermo: ") + QFontInfo(QFont(S("Courier New"))).family());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(righe.join(u'\n').toUtf8());
}

// The prints come out the same, text for text, place for place, size for size, under the DejaVu
// faces alone, under the machine's own faces (where the URW and Noto faces stand in for the
// layouts' faces once a printing system is installed) and under the machine's faces with the
// Liberation faces installed beside them and full hinting; the windows keep each one's faces.
TEST_F(FacceDiStampa, LeStessePagineConOgniInsiemeDiCaratteri) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // An empty name: the machine's own configuration.
    auto registra = [&](const QString& ambiente) -> QStringList {
        const QString file = cartella.filePath(S("stampe-") + ambiente + S(".txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (ambiente.isEmpty())
            env.remove(S("FONTCONFIG_FILE"));
        else
            env.insert(S("FONTCONFIG_FILE"), S(VELMO_CARATTERI "/") + ambiente + S(".conf"));
        env.insert(S("VELMO_REGISTRA_STAMPE"), file);
        env.insert(S("QT_QPA_PLATFORM"), S("offscreen"));
        env.remove(S("VELMO_STAMPE_DIR"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {S("--gtest_filter=FacceDiStampa.Registra")});
        const bool finito = p.waitForFinished(180000);
        const QString uscita = QString::fromUtf8(p.readAll());
        EXPECT_TRUE(finito && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            << ambiente.toStdString() << "\n" << uscita.toStdString();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n');
    };
    const QStringList dejavu = registra(S("dejavu"));
    ASSERT_GT(dejavu.size(), 1000);
    // The windows take the machine's substitute, never the program's print faces.
    EXPECT_TRUE(dejavu.front().contains(S(": DejaVu"))) << dejavu.front().toStdString();
    for (const QString& ambiente : {QString(), S("macchina")}) {
        SCOPED_TRACE(ambiente.isEmpty() ? "caratteri della macchina" : ambiente.toStdString());
        const QStringList altre = registra(ambiente);
        ASSERT_GT(altre.size(), 1000);
        QStringList diverse;
        for (qsizetype i = 1; i < std::max(dejavu.size(), altre.size()) && diverse.size() < 20; ++i)
            if (dejavu.value(i) != altre.value(i))
                diverse << S("DejaVu:  ") + dejavu.value(i) << S("l'altro: ") + altre.value(i);
        EXPECT_EQ(dejavu.size(), altre.size());
        EXPECT_TRUE(diverse.isEmpty()) << altre.front().toStdString() << "\n" << diverse.join(u'\n').toStdString();
        if (!ambiente.isEmpty()) {
            EXPECT_NE(altre.front(), dejavu.front());
        }
    }
}

} // namespace
