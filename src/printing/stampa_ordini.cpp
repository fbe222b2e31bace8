/*
 * Draws supplier orders from the rows of the open order window and, on the way, can write an order
 * file and move the sent quantities in vlm_ord. STAMPAordini finds the window and hands over to
 * esegue, which prepares the first supplier and page; righe then walks the list and, where the
 * supplier changes, closes the old order, loads the new supplier and starts a page. The drawing
 * methods share the cursor y_, the line count sullaPagina_ and the flag logo_, so their order
 * matters: logo_ is settled before the headings are placed, and a supplier's data are loaded
 * before its block is drawn.
 */
#include "printing/stampa_ordini.h"

#include "company/immagini.h"
#include "orders/ean13.h"
#include "orders/file_ordini.h"
#include "orders/frmStaord.h"
#include "orders/prenotazioni_clienti.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "printing/destinatari.h"
#include "printing/stampa_fatture_campi.h"
#include "util/installation_settings.h"
#include "util/module1.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <cmath>

namespace velmo::printing {

using namespace print;

using vb::Currency;
using namespace velmo::orders;

namespace {

// Literals here hold letters outside ASCII ("quantità", "€"), so they are read as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }
namespace C = orders::colonnaStaord;

// One object per print. It keeps references to the call, the window and the run, so these must
// outlive it. The counters ending in Fornitore_ restart with a new order; those ending in Totale_
// or Totali_ run through the whole list.
class StampaOrdini {
public:
    // Dereferences currentRun(), so a run must exist before construction. The barcode choice is
    // read once and held const, because the page limit, the columns and the row height of the
    // whole print depend on it.
    StampaOrdini(PrintCall& c, frmStaord& f)
        : c_(c), f_(f), run_(*currentRun()), pagina_(run_.MIAimg), barcode_(f.CHKSTABARCODE->isChecked()) {}

    void esegue() {
        // An empty name, "SN" and "1" lead to the layout drawn here; case and outer blanks do not
        // count.
        const QString modulo = c_.A_MODULO.trimmed().toUpper();
        if (!modulo.isEmpty() && modulo != QLatin1String("SN") && modulo != QLatin1String("1")) {
            // A layout that draws nothing says so; the window stays as it was.
            MsgBox(s("Attenzione: il modulo di stampa \"") + modulo +
                       s("\" non stampa gli ordini ai fornitori: scegliere il modulo standard."),
                   dialogs::vbOKOnly + dialogs::vbExclamation);
            return;
        }
        QTableWidget* l = f_.lista;
        if (l->rowCount() == 0)
            return;
        cittaDitta_ = ditta(3);
        apreCatalogo();
        seleziona(0);
        fornitore_ = f_.cella(0, C::Fornitore);
        if (!datiFornitore())
            return;
        // Lines allowed on a page, and the extra height of an article. Plain rows advance 200, so
        // 43 of them from 3100 end at 11700. A row with a barcode advances 200 + 30 + 500 = 730,
        // so, headings aside, the 18th is drawn at 15710, inside the body frame that ends at
        // 16200.
        limite_ = barcode_ ? 18 : 43;
        extra_ = barcode_ ? 500 : 0;
        primaPagina();
        // A supplier refused halfway leaves the run undone: the caller takes back what it wrote.
        if (!righe())
            return;
        // A line under the last supplier's total, not over it.
        if (codiceFiltro().isEmpty())
            testo(totale(s("Totale generale articoli "), righeTotali_, quantitaTotale_, valoreTotale_, true),
                  y_ + 600 + extra_, 100);
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
        seleziona(0);
        // Set last: an unsuitable layout, an empty list or a refused supplier returns earlier and
        // leaves the flag as it was.
        f_.stampaEseguita = true;
    }

private:
    QString ditta(int n) const { return c_.RIGHEintestazione.value(n); }

    // The book catalogue, for the publishers the company registry lacks: the open one, or the
    // data folder's own opened for the run with the catalogues' password setting. A catalogue
    // that cannot be opened only leaves those headings out.
    void apreCatalogo() {
        catalogo_ = ctx().DBcatalogo;
        if (catalogo_ || ctx().PERCORSOdati.isEmpty())
            return;
        const QString file = files::joinWin(ctx().PERCORSOdati, s("CATALOGO.MDB"));
        if (!files::fileExists(file))
            return;
        try {
            db::OpenOptions o;
            o.password = util::installationSettings().passwordCataloghi;
            o.readOnly = true;
            catalogo_ = db::Database::open(file, o);
        } catch (const JetError&) {
            catalogo_.reset();
        }
    }
    // An empty code makes esegue add the grand total, and righe reserves 200 more for it.
    QString codiceFiltro() const {
        QString t = f_.Fornitore->currentText();
        return util::ESTRAEcodicelista(t, false);
    }
    QString codiceEsportazione() const {
        QString t = f_.TipoEspor->currentText();
        return util::ESTRAEcodicelista(t, false);
    }
    // Makes the row being printed the list's current one and ticks its first cell; a row with no
    // item there becomes current without a tick.
    void seleziona(int r) {
        QTableWidget* l = f_.lista;
        l->setCurrentCell(r, 0);
        if (QTableWidgetItem* i = l->item(r, 0)) {
            l->scrollToItem(i);
            i->setCheckState(Qt::Checked);
        }
    }
    void grassetto(bool g, double dimensione) {
        pagina_.font.bold = g;
        pagina_.font.size = dimensione;
    }
    // The vertical position comes before the horizontal one, here and in the two methods below.
    void testo(const QString& t, long y, long x) {
        STAMPAtesto(t, y, x, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    }
    void colonna(const QString& t, long y, long x, double larghezza) {
        STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    }
    // A line the supplier reads whole (a name, an e-mail address): smaller where it must be.
    void intera(const QString& t, long y, long x, double larghezza) {
        STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST, 7);
    }
    // Builds the wording of a totals line. A zero value leaves the amount out: 3 rows, quantity 12
    // and value 0 end after the quantity, while a value of 45.5 adds the euro amount and, with
    // suffisso, the kind of price ticked in the window.
    QString totale(const QString& etichetta, int righe, Currency q, Currency v, bool suffisso) const {
        QString t = etichetta + QString::number(righe) + s(", Tot. quantità ") +
                    vb::Format(q, ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita);
        if (!v.isZero()) {
            t += s(" per un valore di € ") + vb::Format(v, s("0.00"));
            if (suffisso)
                t += f_.chkprezzovendita->isChecked() ? s(" (prezzo vend.)") : s(" (prezzo acq.)");
        }
        return t;
    }

    // The supplier's data; its check; then, for an effective print, its next order number.
    bool datiFornitore() {
        // Entries as this class uses them: 1, 2, 3 and 6 are name, address and phone, 7 the
        // customer code, 8 the order number, 10 the export type, 11 what decides the article code
        // in colonne. This first read passes false, the numbering one below true.
        QStringList righe(16, QString());
        CARICAfornitore(c_.A_RS1, s("ORDINI"), righe, fornitore_, false);
        // With no supplier chosen and chkcam unticked, the supplier's entries are blanked below
        // and no order number is taken, even for an effective print.
        const bool vuoto = f_.Fornitore->currentText().isEmpty() && !f_.chkcam->isChecked();
        const bool trovato = righe[1] != QLatin1String("ANAGRAFICA NON TROVATA");
        if (vuoto)
            for (int i : {1, 2, 3, 6, 7, 8, 10, 11})
                righe[i].clear();
        else if (!codiceEsportazione().isEmpty())
            righe[10] = codiceEsportazione();
        // Not printing the supplier's data hides its name and address only: the customer code,
        // order number and export type the order file needs stay.
        if (!vuoto && f_.chkNOfor->isChecked())
            for (int i : {1, 2, 3, 6})
                righe[i].clear();
        if (righe[7].isEmpty() && !codiceEsportazione().isEmpty()) {
            MsgBox(s("Attenzione: Esportazione dell'ordine impossibile, manca il codice cliente nell'anagrafica del "
                     "fornitore."),
                   dialogs::vbOKOnly);
            return false;
        }
        // The number is taken once the supplier passed its check: a refused one wastes none.
        if (f_.chkeffesi->isChecked() && !vuoto && trovato) {
            // Just entry 8 is taken from this second read: copying the whole list would bring back
            // the entries blanked or replaced above.
            QStringList numerate(16, QString());
            CARICAfornitore(c_.A_RS1, s("ORDINI"), numerate, fornitore_, true);
            righe[8] = numerate[8];
        }
        fornitoreRighe_ = righe;
        esportazione_ = righe[10];
        cliente_ = righe[7];
        ordine_ = righe[8];
        const QString scelta = f_.ELABORAsu->currentText().trimmed().toUpper();
        // A file is wanted for an effective print, an e-mail or a chosen processing, but it needs
        // both an export type and a customer code. An effective print for a supplier without a
        // customer code, with no export type chosen in the window, therefore goes on paper and
        // writes no file.
        conFile_ = f_.chkeffesi->isChecked() || f_.Chkemail->isChecked() ||
                   (!scelta.isEmpty() && scelta != QLatin1String("NESSUNA ELABORAZIONE"));
        if (esportazione_.isEmpty() || cliente_.isEmpty())
            conFile_ = false;
        // Export type and customer code are both given in the window: they replace those of the
        // supplier's record.
        if (unFile()) {
            conFile_ = true;
            esportazione_ = codiceEsportazione();
            cliente_ = f_.TXTcodcliente->text();
        }
        return true;
    }
    // True when a single file takes the whole list. The calls made when the supplier changes then
    // pass apreChiude false, as that file stays open until the end of righe.
    bool unFile() const { return !codiceEsportazione().isEmpty() && !f_.TXTcodcliente->text().isEmpty(); }

    bool logo() const {
        if (!ctx().LOGOordini)
            return false;
        return !company::CARICASALVAIMG(s("C"), s("DITTA"), false).isNull();
    }

    // Settles logo_ for the methods that follow; a page with a logo gets no frames.
    void cornici() {
        pagina_.font.size = 9.75;
        logo_ = logo();
        if (logo_)
            return;
        for (const long* r : {kTesta, kCorpo, kRiga})
            STAMPAlinea(r[0], r[1], r[2], r[3], ctx().COLOREstampabordo, ctx().COLOREstampasfondo, s("B"),
                                  c_.A_stavid, c_.A_MIAST);
    }
    // Each frame is given as top Y, left X, right X, bottom Y. kRiga has equal top and bottom, so
    // it is a line, under the column headings at 3000. spazioTotali also reads the bottom of
    // kCorpo as the end of the page.
    static constexpr long kTesta[4] = {100, 70, 11230, 2050};
    static constexpr long kCorpo[4] = {2990, 70, 11230, 16200};
    static constexpr long kRiga[4] = {3260, 70, 11230, 3260};

    void testaDitta() {
        pagina_.font.size = 12;
        long y = 100;
        // LOGOordini takes the place of the company's text lines. Drawing the picture also needs
        // LOGOfattura; without it the space stays free.
        if (ctx().LOGOordini) {
            logo_ = logo();
            if (ctx().LOGOfattura && logo_)
                STAMPAimmagine(company::CARICASALVAIMG(s("C"), s("DITTA"), false), 100, 100, c_.A_stavid,
                                         c_.A_MIAST);
            return;
        }
        logo_ = false;
        // Left of the supplier's block (X 6000).
        constexpr double largo = 5800;
        // The supplier writes to these: each line whole, smaller where it is long.
        intera(ditta(1), y, 100, largo);
        intera(ditta(2), y += 250, 100, largo);
        intera(ditta(3), y += 250, 100, largo);
        // When entries 4 and 5 are both filled and differ, entry 4 is printed as the VAT number;
        // otherwise entry 6 is printed as it stands.
        intera(!ditta(4).isEmpty() && !ditta(5).isEmpty() && ditta(4) != ditta(5) ? s("Partita Iva ") + ditta(4) : ditta(6),
               y += 250, 100, largo);
        if (!ditta(9).isEmpty())
            intera(ditta(9), y += 250, 100, largo);
        if (!ditta(12).isEmpty()) {
            // Past 35 characters entry 12 gives way to entries 11 and 10, on a line each.
            if (ditta(12).size() > 35) {
                intera(ditta(11), y += 250, 100, largo);
                intera(ditta(10), y += 250, 100, largo);
            } else {
                intera(ditta(12), y += 250, 100, largo);
            }
        }
    }

    // Gives no number for a simulated order, nor when the number is empty or "0". With a logo
    // bloccoFornitore prints it, without one titolo does, so it appears once on a page.
    QString testoNumero() const {
        return !f_.chkeffeno->isChecked() && !ordine_.isEmpty() && ordine_ != QLatin1String("0")
                   ? s("Numero ordine ") + ordine_
                   : QString();
    }
    QString testoCliente() const { return cliente_.isEmpty() ? QString() : s("Nostro codice cliente ") + cliente_; }

    void bloccoFornitore() {
        grassetto(true, 12);
        long y = 350;
        testo(f_.chkNOfor->isChecked() ? QString() : s("Spettabile"), y, 6000);
        // Inside the heading frame (X 11230).
        constexpr double largo = 11230 - 6000 - 100;
        // The name whole, on two lines where one does not hold it.
        y = STAMPAtestoRighe(fornitoreRighe_.value(1), y + 250, 6000, largo, 2, 250, 9, ctx().COLOREstampadati,
                             c_.A_stavid, c_.A_MIAST);
        if (!fornitoreRighe_.value(2).isEmpty())
            colonna(fornitoreRighe_.value(2), y += 250, 6000, largo);
        if (!fornitoreRighe_.value(3).isEmpty())
            colonna(fornitoreRighe_.value(3), y += 250, 6000, largo);
        if (!fornitoreRighe_.value(6).isEmpty())
            colonna(s("Tel. ") + fornitoreRighe_.value(6), y += 250, 6000, largo);
        if (logo_) {
            testo(testoNumero(), y += 500, 6000);
            testo(testoCliente(), y += 200, 6000);
        }
    }

    // Writes numero_ as the page number, so nuovaPagina counts up before calling it. chkdatra
    // tells an order still to be sent from a reprint, the same test quantitaRiga makes.
    void titolo() {
        logo_ = logo();
        long y = logo_ ? 3500 : 2200;
        QString t;
        if (f_.chkdatra->isChecked())
            t = s("Stampa ordine") + (f_.chkeffeno->isChecked() ? s(" simulato del ") : s(" effettiva del ")) +
                ctx().DATAlavoro.toString(shortDateFormat());
        else
            t = s("Ristampa ordine già trasmesso ");
        testo(t + s("     -Pagina ") + QString::number(numero_), y, 100);
        y += 400;
        if (!logo_) {
            testo(testoNumero(), y, 100);
            testo(testoCliente(), y, 6000);
        }
    }

    void intestazioni() {
        grassetto(false, 9.75);
        const long y = logo_ ? 4000 : 3000;
        if (barcode_) {
            // colonne reads these positions, so the headings must be drawn before the first row.
            // The barcode layout has no author column: its price is at index 3 instead of 4, and
            // the trailing 0 is not read.
            posizioni_ = {100, 3700, 4400, 10500, 0};
            testo(s("Barcode"), y, 100);
            testo(s("Q.tà"), y, 3700);
            testo(s("Descrizione"), y, 4400);
            testo(s("Prezzo"), y, 10500);
        } else {
            posizioni_ = {100, 2200, 2900, 7300, 10000};
            testo(s("Codice"), y, 100);
            testo(s("Q.tà"), y, 2200);
            testo(s("Descrizione"), y, 2900);
            testo(f_.CHKFORLIBR->isChecked() ? s("Note") : s("Autore"), y, 7300);
            testo(s("Prezzo"), y, 10000);
        }
    }

    // A supplier's first page: the frames, the company in bold, the supplier, the title and the
    // column headings.
    void primaPagina() {
        // The row cursor is left to righe, which puts y_ below the headings. The page number goes
        // back to 1, so an order that starts here numbers its own pages.
        cornici();
        numero_ = 1;
        grassetto(true, 12);
        testaDitta();
        grassetto(false, 12);
        bloccoFornitore();
        titolo();
        intestazioni();
    }

    // Carries the same order on to another page. The font is kept across Cls, the cursor returns
    // below the headings and the line count to nought. The font is left at size 12, so a caller
    // that goes on writing sets its own.
    void nuovaPagina() {
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, true);
        const print::Font f = pagina_.font;
        pagina_.Cls();
        pagina_.font = f;
        cornici();
        ++numero_;
        bloccoFornitore();
        titolo();
        intestazioni();
        grassetto(false, 12);
        testaDitta();
        grassetto(false, 12);
        y_ = logo_ ? 4100 : 3100;
        sullaPagina_ = 0;
    }

    // Hands the file writer one event: APRE opens, AGGIUNGE adds an article, CHIUDE closes.
    // Supplier, customer code and order number come from the members, the article from list row
    // `riga`, so the members must still describe the order the event belongs to.
    void chiamata(const char* fase, int riga, bool apreChiude, Currency quantita, Currency totale) {
        ChiamataFileOrdine k;
        k.fase = s(fase);
        k.tipo = esportazione_;
        k.codiceCliente = cliente_;
        k.numeroOrdine = ordine_;
        k.fornitore = fornitore_;
        k.codice = f_.cella(riga, C::CodiceCasa);
        k.quantita = quantita;
        k.ragioneSociale = ditta(1);
        k.localita = cittaDitta_;
        k.riga = QLatin1String(fase) == QLatin1String("CHIUDE") ? sullaPagina_ : righeFile_;
        const RigaStaord* r = f_.riga(riga);
        k.prezzo = r ? r->prezzo : Currency();
        k.editore = editore_;
        k.titolo = f_.cella(riga, C::Descrizione);
        k.totale = totale;
        k.apreChiude = apreChiude;
        k.ean = f_.cella(riga, QLatin1String(fase) == QLatin1String("AGGIUNGE") ? C::CodiceSpecifico : C::Volume);
        k.autore = f_.cella(riga, C::Autore);
        k.barcode = f_.cella(riga, C::Barcode);
        // The close counts the rows the file holds: the segment's, or every row of the one file.
        if (QLatin1String(fase) == QLatin1String("CHIUDE"))
            k.riga = unFile() ? righeFile_ : righeSegmento_;
        const EsitoFileOrdine e = scrittoreOrdini().SCRIVEfileordine(k);
        // A customer code left in the call by the writer is used from here on, in the headings of
        // later pages too; an empty one changes nothing.
        if (!k.codiceCliente.isEmpty())
            cliente_ = k.codiceCliente;
        // A file that could not be made is said: the supplier would not get the order.
        if (e.stato == EsitoFileOrdine::Fallito)
            MsgBox(e.messaggio, dialogs::vbOKOnly + dialogs::vbExclamation);
    }

    // A new order counts what is still to be ordered, a reprint what was ordered. A list row with
    // no data behind it counts as zero.
    Currency quantitaRiga(int riga) const {
        const RigaStaord* r = f_.riga(riga);
        if (!r)
            return {};
        return f_.chkdatra->isChecked() ? r->daOrdinare : r->ordinato;
    }

    // Totals that would pass the body frame (Y 16200) go on a page of their own.
    void spazioTotali(long servono) {
        // The limit is 16200 - 250 = 15950. With 400 needed, a y_ of 15550 still fits and 15551
        // turns the page. The font is set again because nuovaPagina leaves it at 12.
        if (y_ + servono > kCorpo[3] - 250) {
            nuovaPagina();
            grassetto(false, 9.75);
        }
    }

    // Ends the previous supplier's order when row rigaNuova already belongs to the next one. It
    // must run before fornitore_ changes and datiFornitore loads new data: the closing event still
    // needs the old supplier, customer code and order number.
    void fineFornitore(int rigaNuova) {
        spazioTotali(400);
        testo(totale(s("Totale articoli elaborati  "), righeFornitore_, quantitaFornitore_, valoreFornitore_, false),
              y_ + 400, 100);
        if (conFile_)
            chiamata("CHIUDE", rigaNuova, !unFile(), quantitaRiga(rigaNuova), quantitaFornitore_);
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, true);
        const print::Font f = pagina_.font;
        pagina_.Cls();
        pagina_.font = f;
        // Forgetting the publisher makes the next order print its heading even when its first
        // article has the same one. righeFile_ and the list's totals are left to run on.
        editore_.clear();
        editoreCodice_.clear();
        quantitaFornitore_ = valoreFornitore_ = Currency();
        righeFornitore_ = 0;
        righeSegmento_ = 0;
    }

    // Writes a heading when the publisher code changes, ignoring case. A page turn does not clear
    // editoreCodice_, so a publisher that goes on over the page gets no second heading.
    void editore(int r) {
        const QString produttore = f_.cella(r, C::Produttore);
        if (produttore.isEmpty()) {
            if (sullaPagina_ == 0)
                y_ += 200;
            return;
        }
        if (produttore.compare(editoreCodice_, Qt::CaseInsensitive) == 0)
            return;
        // Stored before the lookups, so that a code found nowhere is searched once and not again
        // for the following rows that share it.
        editoreCodice_ = produttore;
        grassetto(true, 11);
        QString testa;
        editore_.clear();
        db::Recordset p = ctx().DBazienda->openRecordset(s("SELECT DESCRIZ FROM vlm_pro WHERE CODICE = ?"), {produttore});
        if (!p.EOF_()) {
            editore_ = p[s("DESCRIZ")].str();
            testa = editore_ + s(" (") + produttore + u')';
        }
        // The catalogue is searched by the code of the article at hand, not by the publisher's, so
        // a row without a house code cannot use it.
        if (testa.isEmpty() && catalogo_ && !f_.cella(r, C::CodiceCasa).isEmpty()) {
            db::Recordset k = catalogo_->openRecordset(s("SELECT EDITORE FROM vlm_cat WHERE BC = ?"),
                                                              {f_.cella(r, C::CodiceCasa)});
            if (!k.EOF_()) {
                editore_ = k[s("EDITORE")].str();
                testa = editore_ + s(" (") + produttore + u')';
            }
        }
        // A heading takes a line of the page and counts towards limite_. With no name found
        // nothing is drawn and the cursor stays where it is.
        if (!testa.isEmpty()) {
            const long x = std::lround(CENTRAtesto(testa, c_.A_stavid, c_.A_MIAST) / 2 + 2000);
            if (barcode_ && sullaPagina_ == 2)
                y_ -= 200;
            else if (!barcode_ && sullaPagina_ > 2)
                y_ += 200;
            testo(testa, y_, x);
            y_ += 200;
            ++sullaPagina_;
        }
    }

    void colonne(int r) {
        grassetto(false, 9.75);
        // Entry 11 empty or "0" asks for the house code. Any other value asks for the specific
        // code, and the house code steps in when the row has none.
        QString codice = fornitoreRighe_.value(11) == QLatin1String("0") || fornitoreRighe_.value(11).isEmpty()
                             ? f_.cella(r, C::CodiceCasa)
                             : f_.cella(r, C::CodiceSpecifico);
        if (codice.isEmpty())
            codice = f_.cella(r, C::CodiceCasa);
        const QString bc = f_.cella(r, C::Barcode);
        if (!barcode_ || bc.isEmpty()) {
            testo(codice, y_, posizioni_[0]);
        } else {
            // The barcode is drawn on a form of its own, then copied to the preview page and, when
            // printing ("S") with a printer at hand, to the printer too. The 30 added afterwards
            // lowers the texts of this row and whatever follows.
            frmEAN13 e;
            e.A_DADOVE = s("ORDINI");
            e.Form_Load(bc);
            copiaLavagna(e.lavagna.currentPage(), pagina_, posizioni_[0], int(y_));
            if (c_.A_stavid == QLatin1String("S") && run_.printer)
                copiaLavagna(e.lavagna.currentPage(), *run_.printer, posizioni_[0], int(y_));
            y_ += 30;
        }
        // The quantity and price as the list computed them: numbers, not the texts shown.
        const Currency q = quantitaRiga(r);
        const RigaStaord* riga = f_.riga(r);
        const Currency prezzo = riga ? riga->prezzo : Currency();
        // The order's and the list's totals both grow here, so a row must pass through this method
        // once. A price of 12.50 and a quantity of 4 add 50 to both values.
        quantitaFornitore_ += q;
        quantitaTotale_ += q;
        valoreFornitore_ += prezzo * q;
        valoreTotale_ += prezzo * q;
        const QString qt = f_.CHKDECIMALI->isChecked() ? vb::Format(q, s("0")) : vb::Format(q, s("0.00"));
        // Starts 600 left of the column heading: at 1600 in the plain layout, at 3100 with
        // barcodes.
        testo(util::FORMATTAcolonna(qt, 8, true), y_, posizioni_[1] - 600);
        const QString d3 = f_.cella(r, C::Descrizione), d11 = f_.cella(r, C::DescrizioneSola),
                      vol = f_.cella(r, C::Volume);
        QString d, seconda;
        if (barcode_) {
            d = d3.left(50);
        } else if (!vol.isEmpty() && d3.size() >= 33) {
            // Cutting the description at 32 characters leaves room to write the volume after it.
            // One shorter than 33 takes the other branch and prints as the list holds it.
            d = d3.left(32).trimmed() + s(" /") + vol;
            if (f_.chkdespiu->isChecked() && d.trimmed().size() >= 32) {
                // Broken between words where it can be, the volume after the first line's words.
                auto [primo, resto] = campi::dueRighe(d11, 32, 40);
                // dueRighe ends the first part with "_" when it had to cut a word; the mark is
                // moved behind the volume. With volume 2, "ABC_" becomes "ABC /2_".
                const bool taglio = primo.endsWith(u'_');
                d = (taglio ? primo.chopped(1) : primo).trimmed() + s(" /") + vol + (taglio ? s("_") : QString());
                seconda = resto.trimmed();
            }
        } else {
            d = d3.left(36).trimmed();
            // A text still 35 or 36 characters long after the cut is broken again at 33, from the
            // full description; one of 34 stays on its line. Without chkdespiu whatever lies past
            // 36 is not printed.
            if (f_.chkdespiu->isChecked() && d.size() >= 35) {
                auto [primo, resto] = campi::dueRighe(d3, 33, 40);
                d = primo.trimmed();
                seconda = resto;
            }
        }
        testo(d, y_, posizioni_[2]);
        if (!barcode_)
            testo(f_.CHKFORLIBR->isChecked() ? f_.cella(r, C::Variante) : f_.cella(r, C::Autore).left(15).trimmed(), y_,
                  posizioni_[3]);
        const QString p = util::FORMATTAcolonna(vb::Format(prezzo, ctx().FORMATOprezzo.isEmpty() ? s("0.00")
                                                                                                 : ctx().FORMATOprezzo),
                                               10, true);
        testo(p, y_, (barcode_ ? posizioni_[3] : posizioni_[4]) - 600);
        ++sullaPagina_;
        ++righeFornitore_;
        ++righeTotali_;
        ++righeSegmento_;
        // A second line takes room on the page but is no further article, so the line count and
        // the cursor move and the article counters do not.
        if (!seconda.isEmpty()) {
            ++sullaPagina_;
            y_ += 200;
            testo(seconda, y_, posizioni_[2]);
        }
    }

    // A printed line sent to the supplier is ordered: found by its key, it moves what was sent.
    void aggiornaEffettiva(int r) {
        const RigaStaord* riga = f_.riga(r);
        if (!riga)
            return;
        // The quantity moves from QUANTITA to QUANT: with QUANT 2, QUANTITA 5 and 3 sent, the
        // record ends at 5 and 2. Null counts as nought, and both results are rounded to four
        // decimals.
        const Currency q = riga->daOrdinare;
        const int n = ctx().DBazienda->execute(
            s("UPDATE vlm_ord SET QUANT = ROUND(COALESCE(QUANT, 0) + ?, 4), QUANTITA = ROUND(COALESCE(QUANTITA, 0) - ?, 4) "
              "WHERE ROWID = ? AND CODICE = ?"),
            {q.toVariant(), q.toVariant(), riga->id, riga->codice});
        // No record has this ROWID and CODICE: the user is told which article it is and the print
        // goes on, the row being drawn already.
        if (n == 0) {
            MsgBox(s("Attenzione: Record non trovato.\r\n\r\nFornitore ") + fornitore_ + s("\r\nArticolo ") + riga->codice +
                       s("\r\nQuantità ") + f_.cella(r, C::DaOrdinare),
                   dialogs::vbOKOnly);
            QCoreApplication::processEvents();
        }
    }

    bool righe() {
        QTableWidget* l = f_.lista;
        y_ = logo_ ? 4100 : 3100;
        righeFornitore_ = 0;
        // The single file opens ahead of the loop, with zero quantities, since it belongs to no
        // one supplier's segment.
        if (unFile())
            chiamata("APRE", 0, true, Currency(), Currency());
        bool primaDelSegmento = true;
        const int n = l->rowCount();
        for (int i = 0; i < n; ++i) {
            seleziona(i);
            // A full page turns when a row of the same order follows, so that no page holds only
            // its heading and the order's total.
            const bool altroFornitore = i > 0 && f_.cella(i, C::Fornitore).compare(fornitore_, Qt::CaseInsensitive) != 0 &&
                                        (f_.chkcam->isChecked() || f_.chkeffesi->isChecked());
            // A row that starts another order is left out because fineFornitore turns the page
            // itself; turning it here as well would leave a page with headings and no rows.
            if (i > 0 && !altroFornitore && sullaPagina_ >= limite_)
                nuovaPagina();
            y_ += 200;
            if (i > 0 && f_.cella(i, C::Fornitore).compare(fornitore_, Qt::CaseInsensitive) != 0) {
                const QString nuovo = f_.cella(i, C::Fornitore);
                // With neither box ticked, suppliers follow one another within the same order: no
                // total, no new page, just fornitore_ brought up to date.
                if (f_.chkcam->isChecked() || f_.chkeffesi->isChecked()) {
                    fineFornitore(i);
                    fornitore_ = nuovo;
                    if (!datiFornitore())
                        return false;
                    primaPagina();
                    y_ = logo_ ? 4000 : 3100;
                    sullaPagina_ = 0;
                    primaDelSegmento = true;
                    y_ += 200;
                } else {
                    fornitore_ = nuovo;
                }
            }
            // Comes before the opening event, which carries the publisher's name found here.
            editore(i);
            if (primaDelSegmento && conFile_)
                chiamata("APRE", i, !unFile(), quantitaRiga(i), Currency());
            primaDelSegmento = false;
            colonne(i);
            if (f_.chkeffesi->isChecked())
                aggiornaEffettiva(i);
            if (f_.CHKSTAPREN->isChecked() && sullaPagina_ >= limite_)
                nuovaPagina();
            if (f_.CHKSTAPREN->isChecked()) {
                // Line count, cursor and page number are handed over and read back, because the
                // customers' bookings are drawn by that function and move all three.
                PaginaOrdine p{sullaPagina_, y_, limite_, numero_};
                STAMPAprenotazioniclienti(*ctx().DBazienda, f_.cella(i, C::Codice), p, c_.A_stavid, c_.A_MIAST);
                sullaPagina_ = p.righe;
                y_ = p.y;
                numero_ = p.pagina;
                if (sullaPagina_ > limite_)
                    nuovaPagina();
            }
            if (conFile_) {
                // Counted before the event is sent, so the first article written has row number 1.
                ++righeFile_;
                chiamata("AGGIUNGE", i, false, quantitaRiga(i), Currency());
            }
            y_ += extra_;
        }
        // Reserves room for the order's total and, when no supplier is chosen, for the grand total
        // that esegue writes 200 below it: 600 in the plain layout, 1100 with barcodes.
        spazioTotali(400 + extra_ + (codiceFiltro().isEmpty() ? 200 : 0));
        testo(totale(s("Totale articoli "), righeFornitore_, quantitaFornitore_, valoreFornitore_, true),
              y_ + 400 + extra_, 100);
        // Row n - 1 exists because esegue leaves at once on an empty list. The quantity is the
        // whole list's when one file holds it, else the last supplier's.
        if (conFile_)
            chiamata("CHIUDE", n - 1, true, quantitaRiga(n - 1), unFile() ? quantitaTotale_ : quantitaFornitore_);
        return true;
    }

    PrintCall& c_;
    frmStaord& f_;
    PrintRun& run_;
    print::Printer& pagina_;
    const bool barcode_;
    QString cittaDitta_, fornitore_, editore_, editoreCodice_;
    QStringList fornitoreRighe_;
    QString esportazione_, cliente_, ordine_;
    bool conFile_ = false;
    bool logo_ = false;
    long y_ = 0;
    // sullaPagina_ counts printed lines, not articles: publisher headings and second description
    // lines are in it too.
    int sullaPagina_ = 0, limite_ = 43, numero_ = 1;
    // righeFile_ runs on across suppliers, while righeSegmento_ restarts with each order; the
    // closing event picks between them.
    int righeFornitore_ = 0, righeTotali_ = 0, righeFile_ = 0, righeSegmento_ = 0;
    long extra_ = 0;
    Currency quantitaFornitore_, valoreFornitore_, quantitaTotale_, valoreTotale_;
    std::array<long, 5> posizioni_{};
    db::DatabasePtr catalogo_;
};

} // namespace

// Does nothing without a current run or an open order window, as StampaOrdini dereferences both.
void STAMPAordini(PrintCall& call) {
    auto* f = qobject_cast<frmStaord*>(forms::existing(QStringLiteral("frmStaord")));
    if (!currentRun() || !f)
        return;
    StampaOrdini(call, *f).esegue();
}

} // namespace velmo::printing
