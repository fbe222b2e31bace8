#include "reports/stampe_schede.h"

#include "articles/finestre.h"
#include "lookup/helpanag.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "registries/frmHelp.h"
#include "reports/cornice_elenco.h"

#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>

namespace velmo::reports {

using namespace velmo::print;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// The list shows the booking's and the envelope's dates as day and month; on paper each keeps
// its year, read from the booking's row by the key the list's envelope action reads (operation,
// kind, article, row number). A row not found prints as the list shows it.
void anniDelleDate(db::Database& db, std::vector<LineaLista>& righe) {
    for (LineaLista& r : righe) {
        if (r.celle.size() < 13 || r.celle[6].trimmed().isEmpty())
            continue;
        bool numerica = false;
        const double numrig = r.celle[12].trimmed().toDouble(&numerica);
        if (!numerica)
            continue;
        db::Recordset rs =
            db.openRecordset(s("SELECT DATAP, DATABUSTA FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND CODICE = ? AND NUMRIG = ?"),
                             {r.celle[6].trimmed(), r.celle[11], r.celle[10], numrig});
        if (rs.EOF_())
            continue;
        auto conAnno = [](QString& cella, const QDate& d) {
            if (d.isValid() && cella.startsWith(d.toString(s("dd/MM"))))
                cella = d.toString(s("dd/MM/yy")) + cella.mid(5);
        };
        conAnno(r.celle[5], rs[s("DATAP")].date());
        conAnno(r.celle[3], rs[s("DATABUSTA")].date());
    }
}

CorniceElenco cornice(const char* titolo, const QStringList& righeTitolo) {
    CorniceElenco c;
    c.titolo = s(titolo);
    c.righeTitolo = righeTitolo;
    c.passoTitolo = 300;
    c.righePrimaPagina = 68;
    c.righePagina = 67;
    return c;
}
} // namespace

void STAMPAprenotazioni(const std::vector<LineaLista>& righe, const QString& titolo, const QStringList& ditta,
                        const QString& modo, const QString& st) {
    // The caption on the two title lines, broken between words inside the title block, so that
    // the article's code in it is read whole; what does not fit (the record count and the
    // mouse hint) is left out.
    print::Font f = currentRun()->MIAimg.font;
    f.size = 12;
    f.bold = false;
    const QStringList righeTitolo = ADATTAcolonna(f, titolo, 11230 - 6100, 3);
    CorniceElenco c = cornice("Stampa prenotazioni", {righeTitolo.value(0), righeTitolo.value(1)});
    c.colonne = {
        // The customer's first 38 letters, down to the legible floor, the quantity giving way
        // within its column.
        {s("Cliente"), 100, 100, -1, Adatta::Taglia, 38, false, print::kCorpoLeggibile}, {s("Q.tà"), 3000, 3000, 0},
        {s("Usato"), 3600, 3600, 1},                       {s("Busta"), 4500, 4500, 2},
        {s("Data"), 5500, 5500, 3},                         {s("Acconto"), 6500, 6500, 4},
        {s("Data/ora pren."), 7500, 7500, 5},               {s("Oper."), 9200, 9200, 6},
        {s("Scuola"), 10000, 10000, 10},
    };
    std::vector<LineaLista> stampa;
    stampa.reserve(righe.size());
    for (const LineaLista& r : righe) {
        LineaLista p = r;
        // A total row (the named ones, and those without the booking's columns): label and value.
        static const QStringList totali{s("GIACENZA"), s("TOTALE PRENOTAZIONI"), s("TOT. ART. IN BUSTA")};
        if (totali.contains(r.tag.toUpper()) || r.celle.size() <= 1) {
            p.tag = r.tag.isEmpty() ? r.testo : r.tag;
            p.celle = QStringList{r.celle.value(0)};
        } else {
            while (p.celle.size() < 11)
                p.celle << QString();
            p.celle[10] = r.celle.value(7) + s(" ") + r.celle.value(8) + s(" ") + r.celle.value(9);
        }
        stampa.push_back(std::move(p));
    }
    stampaElenco(c, stampa, ditta, modo, st);
}

void STAMPA_scheart_ana(const std::vector<LineaLista>& righe, const ArticoloScheda& a, const QStringList& ditta,
                        const QString& modo, const QString& st) {
    CorniceElenco c = cornice("Stampa scheda articolo",
                              {a.codice + s("   ") + a.codiceCasa, a.descrizione.left(30) + s(" ") + a.volume});
    // The quantity and the price keep every figure: right-aligned under their headings, in
    // eight and nine characters, a longer one smaller (a price of the price box's widest, a
    // quantity total with its decimals).
    c.colonne = {
        {s("Codice"), 100, 100, 23},  {s("Descrizione"), 1500, 1500, 0}, {s("Data"), 5800, 5800, 1},
        {s("Ope."), 7000, 7000, 2},    {s("Tipo"), 8200, 8200, 3},
        {s("Q.ta"), 9500, 9040, 4, Adatta::Destra, 8},
        {s("Prezzo"), 10600, 10120, 5, Adatta::Destra, 9},
    };
    std::vector<LineaLista> stampa = righe;
    for (LineaLista& r : stampa)
        if (r.celle.value(0).toUpper() == QLatin1String("GIACENZA INIZIALE")) {
            // The opening stock has no operation code and no price.
            while (r.celle.size() < 24)
                r.celle << QString();
            r.celle[5].clear();
            r.celle[23].clear();
        }
    stampaElenco(c, stampa, ditta, modo, st);
}

void STAMPAinformativa(const QStringList& d, const QStringList& e, const QString& modo, const QString& st) {
    PrintRun& run = *currentRun();
    print::Printer& pic = run.MIAimg;
    const Context& x = ctx();
    // One letter, one sheet, whatever copies the print was asked with.
    if (run.printer)
        run.printer->Copies = 1;
    pic.font.size = 9.75;
    STAMPAlinea(100, 70, 11230, 2500, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
    pic.font.bold = true;
    bloccoDitta(e, false, modo, st);
    {
        // Web and e-mail print whole, smaller where the bold type would cut them.
        long y = 850 + (!e.value(9).isEmpty() ? 250 : 0);
        if (!e.value(12).isEmpty()) {
            if (e.value(12).size() > 35) {
                STAMPAtestoColonna(e.value(11), y += 250, 100, 5800, x.COLOREstampadati, modo, st, 7);
                STAMPAtestoColonna(e.value(10), y += 250, 100, 5800, x.COLOREstampadati, modo, st, 7);
            } else {
                STAMPAtestoColonna(e.value(12), y += 250, 100, 5800, x.COLOREstampadati, modo, st, 7);
            }
        }
    }
    const qint32 voci = x.COLOREstampavoci;
    auto testo = [&](const QString& t, long y, long xx = 100) { STAMPAtesto(t, y, xx, voci, modo, st); };
    pic.font.bold = false;
    pic.font.size = 10;
    long y = 100;
    // A line of the recipient as long as its registry field allows prints whole, smaller, before
    // the page's edge; only a longer one is cut there.
    auto destinatario = [&](const QString& t) {
        STAMPAtestoColonna(t, y, 6800, 11230 - 6800 - 100, voci, modo, st, 7);
        y += 300;
    };
    destinatario(s("Spettabile"));
    const bool trovato = !(d.value(1) + d.value(2) + d.value(3) + d.value(5)).isEmpty();
    destinatario(trovato ? d.value(1) : s("ANAGRAFICA NON TROVATA"));
    if (!d.value(2).isEmpty())
        destinatario(d.value(2));
    destinatario(d.value(3));
    destinatario(d.value(5));
    if (!d.value(6).isEmpty())
        destinatario(s("Partita Iva ") + d.value(6));
    else if (!d.value(7).isEmpty())
        destinatario(s("Codice Fiscale ") + d.value(7));
    testo(e.value(3) + s(" , Li ") + vb::dateText(x.DATAlavoro), 1900);
    pic.font.bold = true;
    testo(s("Informativa al trattamento dei dati personali ai sensi dell'art.13 del d. lgs n. 196/2003"), 2200);
    pic.font.bold = false;

    const QString titolare = e.value(1);
    const QStringList corpo{
        s("Il titolare del trattamento ") + titolare + s(" Vi informa che per quanto riguarda la"),
        s("tutela della privacy ha adottato il manuale della privacy, nel quale sono descritte le misure di sicurezza"),
        s("necessari e sono riportate le istruzioni impartite agli incaricati del trattamento per l'erogazione"),
        s("dei propri servizi e di quelli richiesti dalla clientela."),
        s("Vi informiamo sin d'ora che i dati da Voi conferiti saranno trattati nel rispetto della normativa vigente."),
        s("#Modalità di trattamento:"),
        s("Il trattamento dei dati personali effettuato per esclusive finalità contrattuali, amministrative e fiscali, "),
        s("fornitori, disciplinati dal codice civile e dalle norme fiscali, in forma cartacea e"),
        s("informatizzata avverrà mediante strumenti idonei a garantirne la sicurezza e la riservatezza."),
        s("#Categorie dei soggetti ai quali i dati possono essere comunicati:"),
        s("Consulenti e liberi professionisti, anche in forma associata, istituti di credito, corrieri e vettori"),
        s("eventualmente utilizzati per l'invio di materiale pubblicitario, società che svolgono attività"),
        s("commerciali o di vendita diretta."),
        s("La informiamo inoltre che il conferimento dei dati personali è obbligatorio in base alle"),
        s("disposizioni del testo unico delle imposte e delle norme civilistiche; l'eventuale rifiuto a fornire"),
        s("degli stessi comporta l'impossibilità di instaurare o proseguire il rapporto e di"),
        s("dar seguito a ogni eventuale adempimento contrattuale."),
        s("Titolare del Trattamento è ") + titolare + s(", con sede in ") + e.value(2),
        s(", partita iva ") + e.value(4) + s(", telefono ") + e.value(7) + s("."),
        s("Un elenco completo e aggiornato dei responsabili del trattamento è disponibile presso la nostra sede."),
        s("La informiamo altresì che Lei può esercitare i diritti, di cui all'art. 7 del decreto sul"),
        s("trattamento di dati personali, presentando istanza scritta al Titolare o al Responsabile"),
        s("del Trattamento, richiedendo l'apposito modulo."),
        s("In particolare la legge, in qualità di interessato, Le consente di:"),
        s("-   accedere alle informazioni che La riguardano e conoscerne l'origine, le finalità e le modalità"),
        s("     del trattamento;"),
        s("-   chiedere la cancellazione, il blocco o la trasformazione in forma anonima dei dati trattati"),
        s("     in violazione di legge;"),
        s("-   opporsi al trattamento per motivi legittimi;"),
        s("-   chiedere l'aggiornamento, la rettificazione o, se vi ha interesse, l'integrazione dei dati"),
        s("     che La riguardano."),
        s("IL Sottoscritto, nella qualità di interessato o di legale rappresentante"),
        // The name's second line is a word apart from the first, not glued to it.
        s("della ditta ") + d.value(1) + (d.value(2).isEmpty() ? QString() : s(" ") + d.value(2)) +
            s(", ______________________________________,  "),
        s("nato a ________________________ il ____/____/________ residente a _____________________________"),
        s("dichiara di avere visionato l'informativa sopra riportata e di accettarne"),
        s("integralmente il contenuto."),
    };
    y = 3100;
    for (const QString& r : corpo) {
        const bool titolo = r.startsWith(u'#');
        pic.font.size = titolo ? 10 : 8;
        pic.font.bold = titolo;
        // A line made longer by the names in it goes on under itself, inside the page.
        const QStringList linee = ADATTAcolonna(pic.font, titolo ? r.mid(1) : r, pic.Width - 300, 3);
        for (const QString& l : linee) {
            testo(l, y);
            y += 300;
        }
    }
    pic.font.size = 8;
    pic.font.bold = false;
    testo(s("FIRMA"), y, 5000);
    testo(QString(38, u'_'), y + 300, 3500);
    CAMBIApagina(modo, st, false);
}

void registerSchede() {
    registerPrintModule(s("STAMPAprenotazioni"), [](PrintCall& c) {
        lookup::frmHelpanag* f = dynamic_cast<lookup::frmHelpanag*>(forms::existing(s("frmHelpanag")));
        std::vector<LineaLista> righe;
        if (f)
            for (int r = 0; r < f->modello().righe(); ++r) {
                const lookup::RigaLista& l = f->modello().riga(r);
                righe.push_back({l.colonne.value(0), l.tag.toString(), l.colonne.mid(1)});
            }
        if (ctx().DBazienda)
            anniDelleDate(*ctx().DBazienda, righe);
        STAMPAprenotazioni(righe, f ? f->windowTitle() : QString(), c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        // The list ends on the row printed last.
        if (f && f->modello().righe() > 0) {
            const QModelIndex ultima = f->modello().index(f->modello().righe() - 1, 0);
            f->LISTA->setCurrentIndex(ultima);
            f->LISTA->scrollTo(ultima);
        }
    });
    registerPrintModule(s("STAMPA_scheart_ana"), [](PrintCall& c) {
        auto* f = dynamic_cast<registries::frmHelp*>(forms::existing(s("frmHelp")));
        ArticoloScheda a;
        std::vector<LineaLista> righe;
        if (f) {
            for (int r = 0; r < f->modello().righe(); ++r) {
                const lookup::RigaLista& l = f->modello().riga(r);
                righe.push_back({l.colonne.value(0), QString(), l.colonne.mid(1)});
            }
            a.codice = f->TXTCODICE->text();
            QWidget* editore = articles::finestre::editore(nullptr);
            a.codiceCasa = articles::finestre::testoEditore(editore, s("Txtcod"));
            a.descrizione = articles::finestre::testoEditore(editore, s("Txtdes"));
            a.volume = articles::finestre::testoEditore(editore, s("txtvolume"));
        }
        STAMPA_scheart_ana(righe, a, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        if (f && f->modello().righe() > 0) {
            const QModelIndex prima = f->modello().index(0, 0);
            f->LISTA->setCurrentIndex(prima);
            f->LISTA->scrollTo(prima);
        }
    });
    registerPrintModule(s("STAMPAinformativa"), [](PrintCall& c) {
        STAMPAinformativa(c.RIGHEdestinatario, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
}

} // namespace velmo::reports
