// Request for pre-numbered fiscal forms: the request number of the document, the requester,
// and either the whole request on plain paper or the data of the printed form ("MQ").
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "printing/foglio.h"
#include "printing/stampa_fatture_campi.h"
#include "printing/stampa_ricevute.h"

namespace velmo::printing {

using namespace print;

namespace {

using campi::dx;
using campi::sx;
using campi::txt;

QString S(const char* s) { return QString::fromUtf8(s); }

// One copy of the request. y_ is the running height shared by the steps: the page heading leaves
// it on the first row, the row loop moves it down, and the standard closing block sets it again
// for itself. The recordsets come from the print call and are not closed here.
class RichiestaFiscale : public Foglio {
public:
    RichiestaFiscale(PrintCall& c, bool mq) : Foglio(c), testa_(*c.A_RS1), righe_(c.A_RS4), mq_(mq) {}

    void copia();

private:
    QString cliente(int n) const { return c_.RIGHEdestinatario.value(n); }
    // Draws at the current height and then steps down, so y_ is left on the next free line; where
    // chiusura() adds to y_ by itself, it makes blank space.
    void riga(const QString& t) {
        dato(t, y_, 100);
        y_ += 250;
    }
    // Empty means at the end and at the beginning together. After a row loop the cursor stands at
    // the end alone, and this must still answer true, because the closing blocks ask again before
    // they rewind to the first row.
    bool haRighe() const { return righe_ && !(righe_->EOF_() && righe_->BOF()); }
    QString numeroRichiesta() const { return txt(testa_, S("NUMRICSF")).trimmed(); }

    void numera();
    void richiedente();
    void pagina() override {
        if (mq_) paginaMQ();
        else paginaStandard();
    }
    // Standard layout.
    void paginaStandard();
    void cornice();
    void destinataria();
    void testoRichiesta();
    void righeStandard();
    void chiusura();
    // Printed form.
    void paginaMQ();
    void righeMQ();
    void acquirenteMQ();

    db::Recordset& testa_;
    db::Recordset* righe_;
    bool mq_;
    long y_ = 0;

    static constexpr long kInizioRighe = 5700;
    // With rows 200 apart from 5700, the 42nd is drawn at 13900, inside the frame that ends at
    // 16000.
    static constexpr int kRighePagina = 42;
    // The closing block starts here; the last page's rows stay above it.
    static constexpr long kChiusura = 10000;
    // Rows of the printed form stop above its identity block.
    static constexpr long kFondoMQ = 12900;
};

// The request number is given once, in one write with the company's counter, so that two
// workstations never give the same number; later prints keep it.
void RichiestaFiscale::numera() {
    // The number is looked up again at each heading, so a second sheet or copy finds the one
    // already written and leaves the counter alone. Empty and "0" both count as not numbered.
    const QString n = numeroRichiesta();
    if (!n.isEmpty() && n != QLatin1String("0")) return;
    db::Database& db = *ctx().DBazienda;
    db::Transaction tr(db);
    // The counter is raised before it is read, inside the same transaction, so the value read back
    // is the one just taken: 41 becomes 42 and the document gets "42". A null counter starts from
    // 0 and gives 1.
    db.execute(S("UPDATE vlm_ditt SET OPERST = COALESCE(OPERST, 0) + 1"));
    const QVariant nuovo = db.scalar(S("SELECT OPERST FROM vlm_ditt"));
    testa_.Edit();
    testa_.set(S("NUMRICSF"), QString::number(nuovo.toLongLong()));
    testa_.Update();
    tr.commit();
}

void RichiestaFiscale::richiedente() {
    // Comes before anything that shows the number: the title below, and paginaMQ() once this
    // returns, read it from the header.
    numera();
    if (!mq_) {
        pic_.font.size = 12;
        dato(S("Richiesta stampati prenumerati numero ") + numeroRichiesta() + S(" del ") +
                 campi::dataCampo(testa_, S("DATA"), S("dd/mm/yyyy")),
             100, 1200);
    }
    y_ = 400;
    dato(S("RICHIEDENTE"), y_, 100);
    y_ += 250;
    // y_ is raised before the line is drawn, the reverse of riga(): the title is at 400, 650 stays
    // blank and the first name line falls at 900. Optional lines add to y_ only when they are
    // drawn, so an empty field leaves no gap.
    for (const QString& l : campi::righeNome(cliente(1), QString())) datoColonna(l, y_ += 250, 100, 5400);
    if (!cliente(2).isEmpty()) dato(cliente(2), y_ += 250, 100);
    dato(cliente(3), y_ += 250, 100);
    dato(cliente(4) + cliente(5), y_ += 250, 100);
    if (!cliente(6).isEmpty()) dato(S("Partita iva ") + cliente(6), y_ += 250, 100);
    if (!cliente(7).isEmpty()) dato(S("Codice fiscale ") + cliente(7), y_ += 250, 100);
}

// Arguments run top, left, right, bottom. The last two boxes have equal top and bottom and so come
// out as horizontal lines, at 5300 and 5600, that enclose the column titles.
void RichiestaFiscale::cornice() {
    box(100, 70, 11150, 4400);
    box(4600, 70, 11150, 16000);
    box(5300, 70, 11150, 5300);
    box(5600, 70, 11150, 5600);
}

void RichiestaFiscale::destinataria() {
    pic_.font.size = 12;
    pic_.font.bold = true;
    dato(S("Spettabile"), 600, 5700);
    db::Recordset ditta = ctx().DBazienda->openRecordset(S("SELECT autvendsf, dataautor FROM vlm_ditt"));
    QImage logo;
    if (ctx().LOGOfattura) logo = campi::logoDitta(5500, 3200);
    long y;
    if (!logo.isNull()) {
        pic_.font.bold = false;
        STAMPAimmagine(logo, 800, 5500, c_.A_stavid, c_.A_MIAST);
        y = 4100;
    } else {
        y = 930;
        // Inside the heading box (X 11150).
        // The company's name and e-mail address whole: smaller where they are long.
        for (const QString& t : campi::righeDitta(c_.RIGHEintestazione, false)) {
            datoIntero(t, y, 5700, 5390);
            y += 330;
        }
        for (int n : {14, 17})
            if (!c_.RIGHEintestazione.value(n).isEmpty()) {
                datoColonna(c_.RIGHEintestazione.value(n), y, 5700, 5390);
                y += 330;
            }
        // The last line has already added 330, so this puts the authorisation 900 below it: two
        // lines at 930 and 1260 leave y at 1590, and it becomes 2160.
        y += 900 - 330;
    }
    const QString aut = ditta.EOF_() ? QString() : ditta[S("autvendsf")].str();
    if (aut.isEmpty()) return;
    pic_.font.bold = false;
    // The authorisation keeps inside the heading box, whatever the company lines took.
    dato(S("Autorizzazione alla vendita di stampati fiscali n. ") + aut + S(" del ") +
             campi::dataCampo(ditta, S("dataautor"), S("dd/mm/yyyy")),
         std::min(y, 4100L), 100);
}

void RichiestaFiscale::testoRichiesta() {
    pic_.font.bold = false;
    pic_.font.size = 10;
    dato(S("Secondo le disposizioni dell'Art.10 del D.M. 29/11/78 e successive modifiche si richiede"), 4700, 100);
    dato(S("la fornitura dei seguenti stampati prenumerati:"), 5000, 100);
    pic_.font = print::Font{S("Courier New"), 9};
    // The titles are one string spaced out with blanks, while the rows are placed by X. Changing
    // the fixed-width font, its size or a title's length moves the titles off their columns.
    dato(S("Codice") + QString(5, u' ') + S("Descrizione") + QString(27, u' ') + S("Serie") + QString(2, u' ') +
             S("Q.tà") + QString(2, u' ') + S("Fogli") + S(" ") + S("Precodice") + S(" ") + S("N° Inizio") +
             QString(2, u' ') + S("N° fine") + S(" ") + S("Anno") + S(" "),
         5300, 100);
}

void RichiestaFiscale::paginaStandard() {
    cornice();
    pic_.font.bold = true;
    pic_.font.size = 12;
    richiedente();
    pic_.font.bold = false;
    destinataria();
    testoRichiesta();
    pic_.font = print::Font{S("Courier New"), 8.5};
    y_ = kInizioRighe;
}

void RichiestaFiscale::righeStandard() {
    int righe = 0;
    // The count restarts with the sheet; y_ returns to the first row through the heading drawn by
    // the page turn.
    auto nuovaPagina = [&] {
        voltaPagina();
        righe = 0;
    };
    if (haRighe()) {
        db::Database& db = *ctx().DBazienda;
        for (righe_->MoveFirst(); !righe_->EOF_(); righe_->MoveNext()) {
            db::Recordset& r = *righe_;
            if (txt(r, S("CODICE")).isEmpty()) continue;
            // Numbers keep every digit: a column too narrow for one widens, never cuts it.
            auto n = [&](const char* f, int w) { return dx(vb::Format(r[S(f)].cur(), S("0")), w); };
            dato(txt(r, S("CODICE")), y_, 100);
            dato(txt(r, S("DESCRIZ")).left(41), y_, 1200);
            const QString serie = txt(r, S("CODSERIE"));
            dato(serie, y_, 5600);
            dato(n("QUANTITA", 3), y_, 6200);
            // The "Fogli" column comes from the series' entry in vlm_alt, not from the row; a
            // series with no entry leaves it blank.
            db::Recordset ss = db.openRecordset(S("SELECT C1 FROM vlm_alt WHERE TIP = 'SS' AND COD = ?"), {serie});
            dato(ss.EOF_() ? QString() : dx(vb::Format(QVariant(ss[S("C1")].str()), S("0")), 3), y_, 6900);
            dato(txt(r, S("PRECODICE")), y_, 7500);
            dato(n("NUMINIZIO", 8), y_, 8500);
            dato(n("NUMFINE", 8), y_, 9500);
            dato(n("ANNO", 4), y_, 10600);
            y_ += 200;
            if (++righe == kRighePagina) nuovaPagina();
        }
    }
    // The closing block needs the lower part of the page: rows that reached it send it on.
    if (y_ > kChiusura) nuovaPagina();
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
}

void RichiestaFiscale::chiusura() {
    pic_.font = print::Font{S("Courier New"), 8.5};
    // The block starts at a fixed height however few rows there are. 21 rows leave y_ at 9900 and
    // share the sheet with it; 22 leave y_ at 10100 and have already caused a page turn.
    y_ = kChiusura;
    const QString fat = txt(testa_, S("FAT"));
    if (!fat.isEmpty()) {
        const QString d = campi::dataCampo(testa_, S("DATAFAT"), S("dd/mm/yyyy"));
        riga(S("Riferimento fattura n° ") + fat + (d.isEmpty() ? QString() : S(" del ") + d));
    }
    const QString codice = txt(testa_, S("CLIFOR"));
    // Without a customer code, or with one not found in vlm_cl, the block ends with the invoice
    // reference.
    if (codice.isEmpty()) return;
    db::Database& db = *ctx().DBazienda;
    db::Recordset cl = db.openRecordset(S("SELECT * FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (cl.EOF_()) return;
    QString acquirente = S("Acquirente : ") + txt(cl, S("RAGSOC"));
    if (txt(cl, S("TIPO")).toUpper() == QLatin1String("S") && !txt(cl, S("cogric")).isEmpty())
        acquirente += S(" - Legale Rappr. ") + txt(cl, S("cogric")) + S(" ") + txt(cl, S("nomric"));
    riga(acquirente);
    // An empty line is kept for the missing identity document, so what follows stays at the same
    // height.
    if (txt(cl, S("docuesib")).isEmpty())
        y_ += 250;
    else
        riga(S("Documento esibito: ") + txt(cl, S("docuesib")) + S(" numero ") +
             (cl[S("numedocu")].isNull() ? S("NON INSERITO") : txt(cl, S("numedocu"))) + S(" rilasc. da ") +
             txt(cl, S("rilascda")) + S(" il ") + campi::dataCampo(cl, S("datarila"), S("dd/mm/yyyy")));
    // "1", "2" and "3" choose a field of the customer: "2" prints ubicazio2. Other text is printed
    // as it stands, and an empty value falls back on the customer's street and town.
    const QString dest = txt(testa_, S("DESTFISCALE"));
    if (dest == QLatin1String("1") || dest == QLatin1String("2") || dest == QLatin1String("3"))
        riga(S("Destinazione documenti fiscali: ") + txt(cl, S("ubicazio") + dest));
    else if (!dest.isEmpty())
        riga(S("Destinazione documenti fiscali: ") + dest);
    else
        riga(S("Destinazione documenti fiscali: Via ") + txt(cl, S("VIA")) + S(", ") + txt(cl, S("CITTA")));

    if (!haRighe()) {
        riga(S("Si dichiara di avere ricevuto gli stampati sopra descritti e di averne controllato"));
        riga(S("l'esatta numerazione progressiva."));
        voce(S("Firma per ricevuta ") + QString(30, u'_'), 15000, 5090);
        return;
    }
    // righeStandard() left the cursor at the end, so it is brought back before fields are read.
    // The delegate and the flags further down are taken from the first row alone.
    righe_->MoveFirst();
    const QString delegato = txt(*righe_, S("DELEGATO"));
    if (!delegato.isEmpty()) {
        y_ += 200;
        db::Recordset d = db.openRecordset(S("SELECT * FROM vlm_alt WHERE TIP = 'AD' AND COD = ?"), {delegato});
        // A delegate code with no entry prints nothing here, and the declaration still follows.
        if (!d.EOF_()) {
            QString l = S("Delegato: ") + txt(d, S("DES"));
            if (!d[S("C16")].isNull()) l += S(" ") + txt(d, S("C16"));
            // The delegates window keeps the date of birth in C11 (C7 is the mobile phone).
            if (!txt(d, S("C11")).isEmpty()) l += S(" nato il ") + campi::dataCampo(d, S("C11"), S("dd/mm/yyyy"));
            if (!txt(d, S("C13")).isEmpty()) l += S(" A ") + txt(d, S("C13"));
            riga(l);
            QString indirizzo = S("Indirizzo: ") + txt(d, S("C1"));
            if (!d[S("C2")].isNull()) indirizzo += S(" ") + txt(d, S("C2"));
            if (!d[S("C3")].isNull()) indirizzo += S(" ") + txt(d, S("C3"));
            riga(indirizzo);
            if (!txt(d, S("C12")).isEmpty()) {
                riga(S("Documento del delegato all'acquisto ") + txt(d, S("C12")));
                riga(S("Rilasciato da ") + S(" ") + txt(d, S("C14")) + S(" Il ") + txt(d, S("C15")));
                if (!txt(d, S("C9")).isEmpty()) riga(S("Codice fiscale ") + txt(d, S("C9")));
            }
        }
    }
    const bool circ = !txt(*righe_, S("CIRC30")).isEmpty(), ccia = !txt(*righe_, S("CCIA")).isEmpty(),
               apiva = !txt(*righe_, S("APIVA")).isEmpty();
    if (circ || ccia || apiva) {
        // CIRC30 goes first: a blank line replaces the list of documents even if CCIA or APIVA is
        // filled too. The declaration below is printed in all three cases.
        if (circ)
            y_ += 250;
        else
            riga(S("Documenti esibiti: ") + (ccia ? S("Certificato di iscrizione C.C.I.A.A.") : QString()) +
                 (apiva ? S("Certificato di attribuzione Partita IVA") : QString()));
        y_ += 150;
        riga(S("Si dichiara che non sono intervenute variazioni rispetto alla documentazione già"));
        riga(S("presentata (circ. Min. n.30 del 22/05/1990)."));
    }
    y_ += 250;
    riga(S("Si dichiara di avere ricevuto gli stampati sopra descritti e di averne controllato"));
    riga(S("l'esatta numerazione progressiva."));
    // The signature has a fixed height. With every optional line present the text above ends at
    // 13850, so the two do not meet.
    voce(S("Firma per ricevuta ") + QString(30, u'_'), 15000, 5090);
}

void RichiestaFiscale::paginaMQ() {
    pic_.font.size = 10;
    pic_.font.bold = false;
    richiedente();
    pic_.font.size = 13;
    pic_.font.bold = true;
    voce(c_.RIGHEintestazione.value(3), 3000, 1750);
    voce(campi::dataCampo(testa_, S("DATA"), S("dd/mm/yyyy")), 3000, 8500);
    voce(numeroRichiesta(), 3400, 7500);
    voce(S("X"), 3950, 1600);
    pic_.font.size = 8;
    pic_.font.bold = false;
    y_ = 5800;
}

void RichiestaFiscale::righeMQ() {
    if (haRighe()) {
        for (righe_->MoveFirst(); !righe_->EOF_(); righe_->MoveNext()) {
            db::Recordset& r = *righe_;
            if (txt(r, S("CODICE")).isEmpty()) continue;
            // One line each on the form; a form that is full goes on on the next sheet.
            if (y_ > kFondoMQ) voltaPagina();
            const QString qta = sx(vb::Format(r[S("QUANTITA")].cur(), S("0")), 3);
            const QString pre = txt(r, S("PRECODICE"));
            voce(txt(r, S("CODICE")), y_, 200);
            voce(txt(r, S("DESCRIZ")).left(20), y_, 1700);
            voce(txt(r, S("CODSERIE")), y_, 4270);
            voce(qta, y_, 5400);
            voce(qta, y_, 6700);
            // The prefix is joined to both ends of the range: PRECODICE "AB" with NUMINIZIO 101
            // gives "AB101".
            voce(sx(pre + vb::Format(r[S("NUMINIZIO")].cur(), S("0")), 10), y_, 7800);
            voce(sx(pre + vb::Format(r[S("NUMFINE")].cur(), S("0")), 10), y_, 9250);
            voce(sx(vb::Format(r[S("ANNO")].cur(), S("0")), 4), y_, 10580);
            // y_ may pass the limit here, but the turn waits for another row. From 5800 a form
            // takes 36 rows, the last at 12800, and exactly 36 leave no empty sheet behind.
            y_ += 200;
        }
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
}

void RichiestaFiscale::acquirenteMQ() {
    const QString codice = txt(testa_, S("CLIFOR"));
    // Without a customer record the identity block and the cross at 14750 are both left out.
    if (codice.isEmpty()) return;
    db::Database& db = *ctx().DBazienda;
    db::Recordset cl = db.openRecordset(S("SELECT * FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (cl.EOF_()) return;
    QString delegato;
    if (haRighe()) {
        righe_->MoveFirst();
        delegato = txt(*righe_, S("DELEGATO"));
    }
    pic_.font.bold = false;
    pic_.font.size = 8;
    const long y1 = 13050, y2 = 13600;
    // A named delegate takes the customer's place in this block. If the code has no entry in
    // vlm_alt the fields stay blank; the customer's data are not used instead.
    if (!delegato.isEmpty()) {
        db::Recordset d = db.openRecordset(S("SELECT * FROM vlm_alt WHERE TIP = 'AD' AND COD = ?"), {delegato});
        if (!d.EOF_()) {
            voce(txt(d, S("DES")), y1, 800);
            voce(d[S("C16")].isNull() ? QString() : S(" ") + txt(d, S("C16")), y1, 4100);
            voce(txt(d, S("C9")), y1, 7500);
            voce(txt(d, S("C12")), y2, 800);
            voce(txt(d, S("C14")), y2, 7300);
            voce(d[S("C15")].isNull() ? QString() : S(" ") + txt(d, S("C15")), y2, 10100);
        }
    } else {
        voce(txt(cl, S("cogric")), y1, 800);
        voce(txt(cl, S("nomric")), y1, 4100);
        voce(txt(cl, S("cfric")), y1, 7500);
        voce(txt(cl, S("docuesib")), y2, 800);
        voce(txt(cl, S("numedocu")), y2, 4100);
        voce(txt(cl, S("rilascda")), y2, 7300);
        voce(campi::dataCampo(cl, S("datarila"), S("dd/mm/yyyy")), y2, 10100);
    }
    pic_.font.bold = true;
    pic_.font.size = 13;
    voce(S("X"), 14750, 1400);
    // The rows belong to the window that asked for the print: they stay open for it.
}

void RichiestaFiscale::copia() {
    pic_.Cls();
    if (mq_) {
        paginaMQ();
        righeMQ();
        acquirenteMQ();
        return;
    }
    paginaStandard();
    righeStandard();
    chiusura();
}

} // namespace

void STAMPArichfiscale(PrintCall& call) {
    PrintRun* run = currentRun();
    // These tests come first because the rest reads the header's current row and the constructor
    // dereferences it. Nothing is said to the user here, unlike the refusals below.
    if (!run || !call.A_RS1 || call.A_RS1->EOF_() || call.A_RS1->BOF()) return;
    // Without A_newope or STAMPAsemprecopie one copy is made. The value is written into the call,
    // so the caller sees A_ncopie changed.
    if (!call.A_newope && !ctx().STAMPAsemprecopie) call.A_ncopie = 1;
    const QString& m = call.A_MODULO;
    const bool standard = m.isEmpty() || m == QLatin1String("SN") || m == QLatin1String("STANDARD");
    if (!standard && m != QLatin1String("MQ")) {
        MsgBox(S("Attenzione: Modulo richiesta fiscale non definito (menu: utilità/parametri)."), dialogs::vbOKOnly);
        return;
    }
    // A request without its document's date would be numbered for nothing and print an empty
    // date: nothing is numbered or printed until the document has one.
    const db::Recordset& testa = *call.A_RS1;
    if (!testa.hasField(S("DATA")) || testa[S("DATA")].isNull() || !testa[S("DATA")].date().isValid()) {
        MsgBox(S("Attenzione: il documento non ha una data: la richiesta di stampati prenumerati non viene numerata "
                 "né stampata. Inserire la data del documento e ripetere la stampa."),
               dialogs::vbExclamation);
        return;
    }
    // The loop below draws the copies one by one; a higher count left on the printer would
    // multiply them.
    if (run->printer) run->printer->Copies = 1;
    for (int k = 1; k <= static_cast<int>(call.A_ncopie); ++k) {
        RichiestaFiscale(call, !standard).copia();
        // Leaves before the page break: three copies need two breaks, and a preview ("V") stops
        // after its first copy. A count of zero does not enter the loop.
        if (k == static_cast<int>(call.A_ncopie) || call.A_stavid == QLatin1String("V")) break;
        if (run->printer) run->printer->NewPage();
    }
}

} // namespace velmo::printing
