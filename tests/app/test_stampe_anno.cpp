// The documents of a few weeks of a bookshop's work, made through the routines the windows call
// (simulazione_anno.h), printed in every layout of their kind, and their printed figures read
// back: rows, totals and VAT lines add up and are the archive's (tests/printing/conti_stampa.h).
#include "simulazione_anno.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "printing/printing.h"
#include "printing/intestazione.h"
#include "accounting/registri_iva.h"
#include "accounting/stampe_registri.h"
#include "accounting/schede.h"
#include "reports/inventario.h"
#include "reports/stampe_magazzino.h"
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "bookings/frmVenprenot.h"
#include "counter/frmVenbanco.h"
#include "sales/documento_vendita.h"
#include "sales/frmVendite.h"
#include "sales/numeri_vendita.h"
#include "sales/pagamenti_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "orders/orders.h"
#include "util/commands.h"
#include "support/archivio_documenti.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"

#include "printing/campi_stampa.h"
#include "printing/conti_stampa.h"
#include "printing/pagine_stampa.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The staff answer Yes and acknowledge every message.
class Risposte : public dialogs::Provider {
public:
    int msgBox(const QString&, int flags, const QString&) override {
        const int b = flags & 7;
        return b == dialogs::vbYesNo || b == dialogs::vbYesNoCancel ? dialogs::vbYes : dialogs::vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString& def) override { return def; }
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString&) override { return {}; }
    QList<dialogs::PrinterInfo> printers() override { return {{S("Ufficio"), true}}; }
    void runModal(Form&) override {}
};

class StampeDellAnno : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        precedente_ = dialogs::setProvider(std::make_unique<Risposte>());
        db().execute(S("PRAGMA synchronous = OFF"));
        Context& c = ctx();
        c.PREZZIivacompresa = S("S");
        c.UTENTEabilitatomodifiche = true;
        c.AGGIORNAcontabilitaacquisti = true;
        c.PERCORSOdati = S("C:\\VELMO");
        c.PERCORSOazienda = S("C:\\VELMO\\DATI\\001_2024");
        files::makeFolder(c.PERCORSOazienda + S("\\SCONTRINI"));
        printing::registerPrinting();
        orders::registerOrders(util::commands());
        c.STAMPANTEcorrente = S("Ufficio");
        c.FORMATOquantita = S("0");
        c.FORMATOprezzo = S("0.00");
        c.STAMPAtotalequantita = true;
        simulazione::preparaArchivio(db(), 300, 60);
        simulazione::Impostazioni imp;
        imp.seme = quint32(simulazione::numeroDa("VELMO_ANNO_SEME", 3));
        imp.dal = QDate(2024, 9, 2);
        imp.al = QDate(2024, 9, 14);
        imp.operazioniGiorno = 30;
        imp.inizioScuola = QDate(2024, 9, 9);
        imp.registriIva = false;
        const simulazione::Esito e = simulazione::gioca(db(), imp);
        ASSERT_TRUE(e.riuscito) << e.rapporto.toStdString();
        // Some invoices and credit notes get expenses and a discount of the document on their
        // foot, saved as the window saves it.
        for (const char* tipo : {"VF", "NC"}) {
            db::Recordset rs = db().openRecordset(S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = ? AND COALESCE(FAT, '') <> '' "
                                                    "ORDER BY OPERAZIONE LIMIT 2"),
                                                  {S(tipo)});
            for (int volta = 0; !rs.EOF_(); rs.MoveNext(), ++volta) {
                sales::Documento d = QLatin1String(tipo) == QLatin1String("VF")
                                         ? sales::Documento::perProgramma(S("VENDITE_F"), S("VF"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"))
                                         : sales::Documento::perProgramma(S("CL_NOTE"), S("NC"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
                d.operazione = rs.field(0).cur().toDouble();
                sales::DatiPiede p;
                p.txtspetra = S("10");
                p.txtspeimp = volta ? S("3") : S("0");
                p.txtspeese = S("2");
                p.txtconai = S("0");
                p.txtPsco = volta ? S("0") : S("10");
                p.TXTCOLLI = S("1");
                p.TXTPESO = S("0");
                p.IVAforzata = S("Nessuna");
                bool ricalcola = true;
                sales::ContabilitaDocumento conta;
                sales::RICALCOLAdocumento(db(), d);
                ASSERT_TRUE(sales::SALVAdocumento(db(), d, p, ricalcola, true, conta).salvato) << tipo;
                ASSERT_EQ(db().scalar(S("SELECT CAST(SPESETRA AS REAL) FROM vlm_01t WHERE OPERAZIONE = ?"), {d.operazione}).toDouble(), 10.0);
                conSpese_ << d.operazione;
            }
        }
        print::setOutputSink([this](const print::Job& job, QString*) {
            jobs_.push_back(job);
            return true;
        });
    }
    void TearDown() override {
        print::setOutputSink({});
        forms::destroyInstances();
        dialogs::setProvider(std::move(precedente_));
        ArchivioDocumenti::TearDown();
    }

    // The document printed in a layout as the sales window prints it.
    std::vector<print::Page> stampa(const QString& codice, const QString& modulo, qint64 operazione, bool bolla = false) {
        db::Recordset t = db().openRecordset(S("SELECT * FROM %1 WHERE OPERAZIONE = ?").arg(bolla ? S("vlm_01tb") : S("vlm_01t")),
                                             {operazione});
        db::Recordset c = db().openRecordset(
            S("SELECT * FROM %1 WHERE OPERAZIONE = ? ORDER BY NUMRIG").arg(bolla ? S("vlm_01cb") : S("vlm_01c")), {operazione});
        db::Recordset i = db().openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ?"), {operazione});
        jobs_.clear();
        print::STAmpe(S("S"), codice, modulo, 1, S("VENDITE"), &t, &c, &i, ctx().STAMPANTEcorrente, S("V"), S("1"), S("0"),
                      false, true, QString(), nullptr);
        return jobs_.empty() ? std::vector<print::Page>{} : jobs_.front().pages;
    }

    // The document's figures as the archive holds them: the VAT summary, the header's
    // expenses and the party's line of its entry.
    printing::conti::Archiviato archiviato(qint64 operazione, const QString& tipo) {
        printing::conti::Archiviato a;
        db::Recordset i = db().openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {operazione, tipo});
        auto v = [&](const QString& f) { return i.EOF_() || i[f].isNull() ? 0.0 : i[f].cur().round(2).toDouble(); };
        for (int k = 1; k <= 6; ++k) {
            a.imponibile += v(S("TOTIMP%1").arg(k));
            a.imposta += v(S("TOTIVA%1").arg(k));
        }
        for (const char* e : {"TRA", "ALT", "CONAI"}) {
            a.imponibile += v(S("IMP%1").arg(S(e)));
            a.imposta += v(S("IVA%1").arg(S(e)));
        }
        a.imponibile += v(S("IMPESE"));
        a.totale = a.imponibile + a.imposta;
        // A supplier's delivery note completed with its invoice keeps its header among the notes.
        db::Recordset t = db().openRecordset(S("SELECT SPESETRA, SPESEFAT, SPESEESE FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                               "TIPO = ? UNION ALL SELECT SPESETRA, SPESEFAT, SPESEESE FROM vlm_01tb WHERE "
                                               "OPERAZIONE = ? AND TIPO = ?"),
                                             {operazione, tipo, operazione, tipo});
        a.trasporto = t[S("SPESETRA")].cur().toDouble();
        a.altre = t[S("SPESEFAT")].cur().toDouble();
        a.esenti = t[S("SPESEESE")].cur().toDouble();
        // The customer owes an invoice's total; a credit note's is owed to the customer.
        const QVariant p = db().scalar(S("SELECT SUM(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
                                         "TCLIFOR = 'C' AND SEZIONE = ?"),
                                       {operazione, tipo, tipo == QLatin1String("NC") ? S("A") : S("D")});
        if (!p.isNull()) a.partita = p.toDouble();
        return a;
    }


    // A document of `righe` rows made as the invoicing or delivery-note window makes it: rows
    // written one by one, the foot saved, the number given, saved again. Its operation.
    qint64 documentoLungo(bool bolla, int righe) {
        sales::Documento d = bolla ? sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {})
                                   : sales::Documento::perProgramma(S("VENDITE_F"), S("VF"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        const QString cliente = S("CL00001");
        const sales::EsitoNuovo nuovo = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{cliente, ctx().DATAlavoro});
        EXPECT_TRUE(nuovo.creato);
        d.operazione = nuovo.operazione;
        sales::TotaliVendita totali;
        int numeroRiga = 0;
        for (int i = 0; i < righe; ++i) {
            sales::RigaVendita r;
            r.TXTCODART = S("A%1").arg(i + 1, 7, 10, QLatin1Char('0'));
            r.quantita = vb::Currency::fromInt(1 + i % 3);
            r.prezzo = i % 2 ? vb::Currency::fromInt(10) : vb::Currency::parse(S("12.40"));
            r.sconto1 = i % 5 == 0 ? vb::Currency::fromInt(10) : vb::Currency();
            r.Txtiva = db().scalar(S("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {r.TXTCODART}).toString();
            r.txtdes = db().scalar(S("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {r.TXTCODART}).toString();
            r.txtCODcli = cliente;
            sales::StatoRighe st;
            sales::SCRIVEriga(db(), d, st, r, S("F9"), S("VE"), {}, numeroRiga, totali);
        }
        sales::ContabilitaDocumento conta;
        auto salva = [&](bool ricalcola) {
            sales::DatiPiede p;
            p.txtspetra = S("10");
            p.txtspeimp = S("0");
            p.txtspeese = S("2");
            p.txtconai = S("0");
            p.txtPsco = S("0");
            p.TXTCOLLI = S("3");
            p.TXTPESO = S("0");
            p.IVAforzata = S("Nessuna");
            p.txtdafatturare = bolla;
            EXPECT_TRUE(sales::SALVAdocumento(db(), d, p, ricalcola, true, conta).salvato);
        };
        if (!bolla) {
            sales::RICALCOLAdocumento(db(), d);
            salva(true);
        }
        sales::NumeroDocumento num;
        num.sezione = S("1");
        num.numero = QString::number(
            db().scalar(S("SELECT COALESCE(%1, 0) FROM vlm_ditt").arg(bolla ? S("numbolla1") : S("ft1"))).toLongLong() + 1);
        num.data = ctx().DATAlavoro.toString(S("dd/MM/yy"));
        num.cliente = cliente;
        EXPECT_TRUE(bolla ? sales::ASSEGNAnumeroddt(db(), d, num) : sales::ASSEGNAnumerofattura(db(), d, num));
        salva(false);
        return d.operazione;
    }

    // The receipt (F7) or the document (F9) as a sales-document window prints it: the window
    // opened from its menu entry, the document called up by its number, the key pressed on the
    // page given (the foot, or the header where the returns window keeps its receipt).
    std::vector<print::Page> ricevutaDallaFinestra(void (*apri)(), qint64 op, int pagina = 2, int tasto = 7) {
        apri();
        sales::frmVendite* f = nullptr;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* w = qobject_cast<sales::frmVendite*>(t); w && w->isLoaded()) f = w;
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        f->TXTTESTricerca->setText(QString::number(op));
        f->TXTTESTricerca_Invio();
        EXPECT_TRUE(f->st.DOCUMENTOaperto) << op;
        f->scheda(pagina);
        jobs_.clear();
        tasto == 9 ? f->ESEGUEtastoF9() : f->ESEGUEtastoF7();
        f->CHIUDEoperazione(false);
        f->Unload();
        forms::destroyInstances();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(jobs_.size(), 1u) << op;
        return jobs_.size() == 1 ? jobs_.front().pages : std::vector<print::Page>{};
    }

    // The figures of a sale receipt's summary box, under their captions.
    struct Riepilogo {
        std::optional<double> qVendute, vVendute, daPagare, pagato, differenza;
        double aggiunte = 0; // the document's discount and expenses under the rows
        int voci = 0;
        double elencati = 0; // the payments listed under "Ultimi Pagamenti" and "Altre date"
        int pagamenti = 0;
    };
    static Riepilogo riepilogo(const print::Page& pagina) {
        const std::vector<printing::cifre::Testo> ultima = printing::cifre::testi(pagina);
        auto sotto = [&](double y, double xDa, double xA) { return printing::cifre::una(ultima, {xDa, xA, y - 10, y + 10}); };
        Riepilogo r{sotto(14200, 50, 900), sotto(14200, 950, 3400), sotto(15000, 50, 1450), sotto(15000, 1450, 3300), {}};
        // "Vs credito" stands after what the shop owes, "Ns credito" after what it is owed.
        for (const printing::cifre::Testo& t : ultima)
            if (t.y == 15000 && t.r.left() >= 3300) {
                QString v = t.testo;
                const bool vostro = v.endsWith(S(" Vs credito"));
                v.remove(S(" Ns credito")).remove(S(" Vs credito"));
                if (const auto x = printing::cifre::cifra(v)) r.differenza = vostro ? -*x : *x;
            }
        for (const printing::cifre::Testo& t : ultima)
            if (t.y >= 13940 && t.y <= 14710 && t.valore && ((t.r.left() >= 7300 && t.r.right() <= 8790) || t.r.left() >= 9600)) {
                r.elencati += *t.valore;
                ++r.pagamenti;
            }
        for (const printing::cifre::Testo& t : ultima)
            for (const char* voce : {"Sconto documento ", "Spese di trasporto", "Altre spese", "Spese esenti", "Contributo ambientale"})
                if (t.testo.startsWith(S(voce)) && t.r.left() < 200)
                    if (const auto v = printing::cifre::una(ultima, {8000, 9450, double(t.y) - 10, double(t.y) + 10})) {
                        r.aggiunte += *v;
                        ++r.voci;
                    }
        return r;
    }

    // The summary box against the archive. "Vendite" holds the rows sold and their amount as
    // the header stores them; "Da pagare" what the customer owes for the document (its VAT
    // summary's total and the customer's line of its entry; a credit note's total is owed to
    // the customer, below nought); "Pagato" what the entry's payment lines took in (a refund
    // paid out below nought) and the collections entered later on the customer's account for
    // the operation; "Differenza" what is still to pay, the difference of the two.
    QStringList riepilogoDellArchivio(const QString& layout, const Riepilogo& r, qint64 op, const QString& tipo) {
        const bool nota = tipo == QLatin1String("NC");
        const double articoli = db().scalar(S("SELECT COALESCE(ARTICV, 0) FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toDouble();
        const double venduto = db().scalar(S("SELECT COALESCE(TOTALEL, 0) FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toDouble();
        const printing::conti::Archiviato a = archiviato(op, tipo);
        const double dovuto = nota ? -a.totale : a.totale;
        const double incassato =
            db().scalar(S("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m "
                          "WHERE OPERMOMA = ? AND TIPOMOMA = ? AND TCLIFOR = 'O' AND "
                          "UPPER(COALESCE(DAVISUALIZZARE, '')) = 'S' AND UPPER(COALESCE(TIPORIGA, '')) = 'P'"),
                        {op, tipo})
                .toDouble() +
            db().scalar(S("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'A' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m "
                          "WHERE OPEMAGACOLLE = ? AND TCLIFOR = 'C'"),
                        {op})
                .toDouble();
        const struct {
            const char* voce;
            std::optional<double> stampato;
            double atteso;
        } voci[] = {
            {"Vendite Q.tà", r.qVendute, articoli},
            {"Vendite Importo", r.vVendute, venduto},
            {"Da pagare", r.daPagare, dovuto},
            {"Pagato", r.pagato, incassato},
            {"Differenza", r.differenza, dovuto - incassato},
        };
        QStringList d;
        // The rows' amount, less the document's discount and with its expenses, is what is due.
        if (r.vVendute && r.daPagare &&
            !printing::cifre::pari(*r.vVendute + r.aggiunte, nota ? -*r.daPagare : *r.daPagare, r.voci + 6))
            d << S("%1: \"Vendite\" %2 con sconto e spese %3 non è \"Da pagare\" %4")
                     .arg(layout, printing::cifre::euro(*r.vVendute), printing::cifre::euro(r.aggiunte),
                          printing::cifre::euro(*r.daPagare));
        // The payments listed sum to what was paid.
        if (r.pagato && !printing::cifre::pari(r.elencati, *r.pagato, r.pagamenti + 1))
            d << S("%1: i pagamenti elencati sommano %2, \"Pagato\" %3")
                     .arg(layout, printing::cifre::euro(r.elencati), printing::cifre::euro(*r.pagato));
        for (const auto& v : voci)
            if (!v.stampato || !printing::cifre::pari(*v.stampato, v.atteso))
                d << S("%1: \"%2\" stampa %3, l'archivio %4")
                         .arg(layout, S(v.voce), v.stampato ? printing::cifre::euro(*v.stampato) : S("nulla"),
                              printing::cifre::euro(v.atteso));
        if (a.partita && !(r.daPagare && printing::cifre::pari(*r.daPagare, nota ? -*a.partita : *a.partita)))
            d << S("%1: \"Da pagare\" non è la partita del cliente %2").arg(layout, printing::cifre::euro(*a.partita));
        return d;
    }

    TempDrives unita_;
    QList<qint64> conSpese_;
    std::vector<qint64> operazioni(const QString& sql, const QVariantList& p = {}) {
        std::vector<qint64> out;
        for (db::Recordset rs = db().openRecordset(sql, p); !rs.EOF_(); rs.MoveNext()) out.push_back(rs.field(0).cur().toDouble());
        return out;
    }
    double quantita(const QString& tabella, qint64 op) {
        return db().scalar(S("SELECT COALESCE(SUM(CAST(QUA AS REAL)), 0) FROM %1 WHERE OPERAZIONE = ? AND COALESCE(DASTAMP, 'S') <> 'N'")
                               .arg(tabella),
                           {op})
            .toDouble();
    }

    // A layout drawn straight on a print run of its own, as the preview runs it.
    static std::vector<print::Page> suRun(const std::function<void(print::PrintCall&)>& disegna) {
        print::PrintRun run;
        run.A_stavid = S("V");
        run.MIAimg.Width = print::A4WidthTwips - 200;
        run.MIAimg.Height = print::A4HeightTwips - 100;
        run.ORIEntamento = 1;
        run.MIAimg.Cls();
        run.reset();
        print::RunScope scope(run);
        print::PrintCall c;
        c.A_stavid = S("V");
        c.A_MIAST = ctx().STAMPANTEcorrente;
        db::Recordset ditta = ctx().DBazienda->openRecordset(S("SELECT * FROM vlm_ditt"));
        printing::CARICAintestazione(ditta, c.RIGHEintestazione);
        c.RIGHEdestinatario = QStringList(13, QString());
        c.ORIEntamento = 1;
        disegna(c);
        print::CHIUDEpagine(run);
        std::vector<print::Page> out;
        for (int i = 0; i < run.NUMEROpagine && size_t(i) < run.PAGINEanteprima.size(); ++i)
            if (run.PAGINEanteprima[size_t(i)]) out.push_back(*run.PAGINEanteprima[size_t(i)]);
        return out;
    }

    std::vector<print::Job> jobs_;
    std::unique_ptr<dialogs::Provider> precedente_;
};

// Every invoice and credit note of the weeks in every layout of its kind: its figures add up
// and are the archive's.
TEST_F(StampeDellAnno, InvoicesAndCreditNotesAddUpInEveryLayout) {
    struct Genere {
        const char* tipo;
        const char* codice;
        std::vector<const char*> moduli;
    };
    const Genere generi[] = {{"VF", "FATTURA", {"SN", "PI", "ED", "FA", "FAC", "FD"}}, {"NC", "CL_NOTE", {"SN", "FA"}}};
    for (const Genere& g : generi) {
        std::vector<qint64> operazioni;
        for (db::Recordset rs = db().openRecordset(S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = ? AND COALESCE(FAT, '') <> '' "
                                                     "AND EXISTS (SELECT 1 FROM vlm_01c WHERE vlm_01c.OPERAZIONE = "
                                                     "vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE"),
                                                   {S(g.tipo)});
             !rs.EOF_(); rs.MoveNext())
            operazioni.push_back(rs.field(0).cur().toDouble());
        ASSERT_GE(operazioni.size(), 3u) << g.tipo;
        ASSERT_TRUE(std::any_of(operazioni.begin(), operazioni.end(), [&](qint64 o) { return conSpese_.contains(o); }));
        for (qint64 op : operazioni)
            for (const char* m : g.moduli) {
                const QString layout = S("%1 %2 operazione %3").arg(S(g.codice), S(m)).arg(op);
                const std::vector<print::Page> p = stampa(S(g.codice), S(m), op);
                ASSERT_FALSE(p.empty()) << layout.toStdString();
                // Only an invoice travels with the goods: a credit note prints the standard frame.
                const QString foglio = QLatin1String(g.codice) == QLatin1String("FATTURA") || S(m) == S("FD") ? S(m) : S("SN");
                for (const QString& d : printing::conti::difetti(layout, foglio, p, archiviato(op, S(g.tipo))))
                    ADD_FAILURE() << d.toStdString();
            }
    }
    EXPECT_TRUE(archivioCoerente(db()));
}

// The invoices and credit notes with a discount of the document and expenses, printed from
// their windows with F9 in each layout the company may choose: the totals line holds the goods
// after VAT and the expenses before theirs, the VAT lines their own texts and the document's
// total is the archive's; a credit note prints no collected amount.
TEST_F(StampeDellAnno, DiscountedDocumentsPrintedFromTheirWindowsAddUp) {
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    ASSERT_EQ(conSpese_.size(), 4);
    int stampate = 0;
    for (qint64 op : conSpese_) {
        const bool nota = db().scalar(S("SELECT TIPO FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString() == S("NC");
        for (const char* m : nota ? std::vector<const char*>{"SN", "FA"} : std::vector<const char*>{"SN", "PI", "ED", "FA", "FAC", "FD"}) {
            ctx().PRGSTAfattura = S(m);
            const std::vector<print::Page> p =
                ricevutaDallaFinestra(nota ? app::APREresoclienti : app::APREfatturazione, op, 0, 9);
            const QString layout = S("%1 %2 dalla finestra, operazione %3").arg(nota ? S("Nota credito") : S("Fattura"), S(m)).arg(op);
            ASSERT_FALSE(p.empty()) << layout.toStdString();
            if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
                print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Finestra_%1_%2.pdf").arg(S(m)).arg(op)), p);
            const QString foglio = !nota || S(m) == S("FD") ? S(m) : S("SN");
            for (const QString& d : printing::conti::difetti(layout, foglio, p, archiviato(op, nota ? S("NC") : S("VF"))))
                ADD_FAILURE() << d.toStdString();
            for (const QString& d : printing::controllo::difetti(layout, p)) ADD_FAILURE() << d.toStdString();
            if (nota)
                for (const printing::cifre::Testo& t : printing::cifre::testi(p.back()))
                    EXPECT_FALSE(t.testo.startsWith(S("Importo incassato"))) << layout.toStdString();
            ++stampate;
        }
    }
    EXPECT_EQ(stampate, 2 * 6 + 2 * 2);
    EXPECT_TRUE(archivioCoerente(db()));
    app::destroyMainWindow();
    util::commands().clear();
}

// Every delivery note of the weeks, prices shown, in each of its layouts, and the receipt of
// every invoice: each row is its quantity times its price less its discounts, the quantities
// sum to the printed total and to the rows the archive holds, a note's amounts to its total.
TEST_F(StampeDellAnno, DeliveryNotesAndReceiptsAddUpToTheirRows) {
    using printing::conti::Somma;
    ctx().STAMPAprezzoinddt = true;
    const std::vector<qint64> bolle = operazioni(S("SELECT OPERAZIONE FROM vlm_01tb WHERE EXISTS (SELECT 1 FROM vlm_01cb WHERE "
                                                   "vlm_01cb.OPERAZIONE = vlm_01tb.OPERAZIONE) ORDER BY OPERAZIONE"));
    ASSERT_GE(bolle.size(), 3u);
    for (qint64 op : bolle)
        for (const char* m : {"SN", "CC", "LC"}) {
            const QString layout = S("DDT %1 operazione %2").arg(S(m)).arg(op);
            const std::vector<print::Page> p = stampa(S("DDT"), S(m), op, true);
            ASSERT_FALSE(p.empty()) << layout.toStdString();
            const bool lc = S(m) == S("LC");
            std::vector<Somma> somme;
            if (!lc) somme.push_back({Somma::Quantita, S("Totale Q.tà")});
            // The amounts sum to the note's total; a supplier's note taken whole into an invoice
            // load has left its totals there and prints a bare "0".
            if (!lc && db().scalar(S("SELECT CAST(TOTALEL AS REAL) FROM vlm_01tb WHERE OPERAZIONE = ?"), {op}).toDouble() != 0)
                somme.push_back({Somma::Importi, S("Totale ddt € ")});
            for (const QString& d : printing::conti::difettiRighe(layout, p, printing::conti::righeDdt(S(m)), somme))
                ADD_FAILURE() << d.toStdString();
            if (!lc) {
                const auto t = printing::conti::aDestraDi(printing::cifre::testi(p.back()), S("Totale Q.tà"));
                EXPECT_EQ(t, quantita(S("vlm_01cb"), op)) << layout.toStdString();
            }
        }
    const std::vector<qint64> fatture = operazioni(S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF' AND COALESCE(FAT, '') <> '' "
                                                     "AND EXISTS (SELECT 1 FROM vlm_01c WHERE vlm_01c.OPERAZIONE = "
                                                     "vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE"));
    ASSERT_GE(fatture.size(), 3u);
    for (qint64 op : fatture)
        for (const char* m : {"SN", "CAU"}) {
            const QString layout = S("RICVEN %1 operazione %2").arg(S(m)).arg(op);
            const std::vector<print::Page> p = stampa(S("RICVEN"), S(m), op);
            ASSERT_FALSE(p.empty()) << layout.toStdString();
            for (const QString& d : printing::conti::difettiRighe(layout, p, printing::conti::righeRicevuta(S(m)),
                                                                  {{Somma::Quantita, S("Totale Q.tà")}, {Somma::Conteggio, S("Totale righe ")}}))
                ADD_FAILURE() << d.toStdString();
        }
}

// The sales and purchase VAT registers of the weeks: on every row taxable plus VAT is its
// total, each column sums to the totals line, and the totals are the documents' VAT summaries.
TEST_F(StampeDellAnno, VatRegistersAddUpToTheDocumentsSummaries) {
    for (const char* r : {"V", "A"}) {
        accounting::ParametriRegistro par;
        par.registro = S(r);
        par.txtdat1 = S("01/09/2024");
        par.txtdat2 = S("30/09/2024");
        par.ordinamento = accounting::kOrdinamentoIniziale;
        const accounting::Registro reg = accounting::CARICAregistro(db(), par);
        ASSERT_GT(reg.documenti, 2) << r;
        const std::vector<print::Page> p = suRun([&](print::PrintCall& c) {
            accounting::stampaRegistroIva(c, reg.righe, S(r), par.txtdat1, par.txtdat2);
        });
        ASSERT_FALSE(p.empty()) << r;
        const QString layout = S("Registro iva %1").arg(S(r));
        printing::conti::Totali t;
        for (const QString& d : printing::conti::difettiElenco(layout, p, printing::conti::elencoRegistroIva(), &t))
            ADD_FAILURE() << d.toStdString();
        // What the documents' VAT summaries hold, a credit note taken off.
        // Numbered documents of the period; a supplier's delivery note completed with its
        // invoice keeps its header among the delivery notes.
        const QString documenti = S("SELECT I.OPERMAGA, I.TIPO FROM vlm_01i I JOIN (SELECT OPERAZIONE, TIPO, FAT, DATA FROM "
                                    "vlm_01t UNION ALL SELECT OPERAZIONE, TIPO, FAT, DATA FROM vlm_01tb WHERE TIPO IN ('AM', "
                                    "'BF')) T ON T.OPERAZIONE = I.OPERMAGA AND T.TIPO = I.TIPO WHERE I.TIPO IN (?, ?) AND "
                                    "COALESCE(T.FAT, '') <> '' AND T.DATA >= '2024-09-01' AND T.DATA <= '2024-09-30'");
        const bool vendite = S(r) == S("V");
        double imponibile = 0, imposta = 0;
        for (db::Recordset rs = db().openRecordset(documenti, {vendite ? S("VF") : S("AM"), vendite ? S("NC") : S("BF")});
             !rs.EOF_(); rs.MoveNext()) {
            const QString tipo = rs.field(1).str();
            const printing::conti::Archiviato a = archiviato(rs.field(0).cur().toDouble(), tipo);
            const double segno = tipo == QLatin1String("NC") || tipo == QLatin1String("BF") ? -1 : 1;
            imponibile += segno * a.imponibile;
            imposta += segno * a.imposta;
        }
        ASSERT_EQ(t.stampati.size(), 3u);
        EXPECT_EQ(t.stampati[0], reg.TOTALEimponibile.toDouble()) << r;
        EXPECT_EQ(t.stampati[1], reg.TOTALEiva.toDouble()) << r;
        EXPECT_TRUE(t.stampati[0] && printing::cifre::pari(*t.stampati[0], imponibile)) << r << " " << imponibile << " " << t.stampati[0].value_or(-1);
        EXPECT_TRUE(t.stampati[1] && printing::cifre::pari(*t.stampati[1], imposta)) << r << " " << imposta;
    }
}

// The account cards of the customers with most movements: each balance follows from the one
// before, the columns sum to the period's totals, and those are the customer's accounting rows.
TEST_F(StampeDellAnno, AccountCardsAddUpToTheCustomersRows) {
    const QStringList clienti = [&] {
        QStringList c;
        for (db::Recordset rs = db().openRecordset(S("SELECT CONTO FROM vlm_01m WHERE TCLIFOR = 'C' GROUP BY CONTO "
                                                     "ORDER BY COUNT(*) DESC, CONTO LIMIT 4"));
             !rs.EOF_(); rs.MoveNext())
            c << rs.field(0).str();
        return c;
    }();
    ASSERT_EQ(clienti.size(), 4);
    for (const QString& cliente : clienti) {
        accounting::FiltriScheda f;
        f.tipoconti = S("Cliente");
        f.conto = cliente;
        f.dal = S("01/01/2024");
        f.al = S("31/12/2024");
        accounting::Scheda sc;
        ASSERT_EQ(accounting::ELABORAscheda(db(), f, sc), accounting::EsitoScheda::Fatta) << cliente.toStdString();
        accounting::StampaScheda st{S("Cliente"), cliente, QString(), QString(), f.dal, f.al, sc.telefono, sc.righe};
        const std::vector<print::Page> p = suRun([&](print::PrintCall& c) {
            accounting::STAMPAschecont(st, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        });
        const QString layout = S("Scheda contabile ") + cliente;
        double dare = 0, avere = 0;
        for (const QString& d : printing::conti::difettiScheda(layout, p, &dare, &avere)) ADD_FAILURE() << d.toStdString();
        auto somma = [&](const char* sezione) {
            return db().scalar(S("SELECT COALESCE(SUM(CAST(IMPORTODOC AS REAL)), 0) FROM vlm_01m WHERE TCLIFOR = 'C' AND CONTO = ? "
                                 "AND SEZIONE = ?"),
                               {cliente, S(sezione)})
                .toDouble();
        };
        EXPECT_TRUE(printing::cifre::pari(dare, somma("D"))) << layout.toStdString() << " " << dare << " " << somma("D");
        EXPECT_TRUE(printing::cifre::pari(avere, somma("A"))) << layout.toStdString() << " " << avere << " " << somma("A");
    }
}

// The inventory of the shop after the weeks, valued at each valuation: every row's value is
// its stock times its price, and the rows sum to the printed totals, which are the list's.
TEST_F(StampeDellAnno, TheInventoryAddsUpToItsRowsAndTheStock) {
    using printing::conti::Somma;
    for (int valorizzazione : {0, 1, 2}) {
        reports::FiltriInventario f;
        const reports::SelezioneSql sel = reports::selezioneInventario(f);
        reports::OpzioniInventario o;
        o.valorizzazione = valorizzazione;
        const std::vector<reports::LineaLista> righe = reports::CALCOLAinventario(db(), sel, o);
        ASSERT_GT(righe.size(), 60u);
        const std::vector<print::Page> p = suRun([&](print::PrintCall& c) {
            reports::STAMPAinventario(righe, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        });
        const QString layout = S("Inventario, valorizzazione %1").arg(valorizzazione);
        const printing::conti::Righe colonne{1000, 16500, {7600, 8800}, {8800, 9900}, {-1, -1}, {9900, 11300}, {-1, -1}};
        for (const QString& d : printing::conti::difettiRighe(layout, p, colonne,
                                                              {{Somma::Quantita, S("Totale Quantità")}, {Somma::Importi, S("Totale Valore")}}))
            ADD_FAILURE() << d.toStdString();
        // The totals are the list's, which the window shows.
        const auto testi = printing::cifre::testi(p.back());
        for (const reports::LineaLista& l : righe)
            for (const char* t : {"Totale Quantità", "Totale Valore"})
                if (l.celle.value(1) == S(t)) {
                    double lista = 0;
                    for (const QString& c : l.celle)
                        if (const auto v = printing::cifre::cifra(c)) lista = *v;
                    EXPECT_EQ(printing::conti::aDestraDi(testi, S(t)), lista) << layout.toStdString() << " " << t;
                }
    }
}


// Every sales document of the weeks in every layout of its kind: each date keeps its year, the
// document's own date stands whole on its first page, and every label ending on ":" has its
// value beside or under it.
TEST_F(StampeDellAnno, SalesDocumentsKeepTheirDatesWholeAndEveryLabelItsValue) {
    ctx().STAMPAprezzoinddt = true;
    struct Genere {
        const char* codice;
        std::vector<const char*> moduli;
        const char* sql;
        const char* data; // the header's date the layout prints
        bool bolla;
    };
    const char* fatture = "SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = ? AND COALESCE(FAT, '') <> '' AND EXISTS (SELECT 1 FROM "
                          "vlm_01c WHERE vlm_01c.OPERAZIONE = vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE LIMIT 6";
    const Genere generi[] = {
        {"FATTURA", {"SN", "PI", "ED", "FA", "FAC", "FD"}, fatture, "DATAFAT", false},
        {"CL_NOTE", {"SN", "FA"}, fatture, "DATAFAT", false},
        {"RICVEN", {"SN", "CAU"}, fatture, "DATA", false},
        {"DDT", {"SN", "CC", "LC"},
         "SELECT OPERAZIONE FROM vlm_01tb WHERE ? <> '' AND COALESCE(BOLLA, '') <> '' AND EXISTS (SELECT 1 FROM vlm_01cb WHERE vlm_01cb.OPERAZIONE = "
         "vlm_01tb.OPERAZIONE) ORDER BY OPERAZIONE LIMIT 6",
         "DATABOLLA", true},
        {"RICDDT", {"SN"},
         "SELECT OPERAZIONE FROM vlm_01tb WHERE ? <> '' AND COALESCE(BOLLA, '') <> '' AND EXISTS (SELECT 1 FROM vlm_01cb WHERE vlm_01cb.OPERAZIONE = "
         "vlm_01tb.OPERAZIONE) ORDER BY OPERAZIONE LIMIT 6",
         "DATA", true},
    };
    // Two invoices travel with a carrier: one of the carriers' table, one whose code has left it.
    const std::vector<qint64> conVettore = operazioni(S(fatture), {S("VF")});
    ASSERT_GE(conVettore.size(), 2u);
    db().execute(S("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('CV', 'V1', 'Trasporti Rapidi srl', 'Via Emilia 12')"));
    db().execute(S("UPDATE vlm_01t SET CODVETT = 'V1', TRASPORTO = 'V' WHERE OPERAZIONE = ?"), {conVettore[0]});
    db().execute(S("UPDATE vlm_01t SET CODVETT = 'V9', TRASPORTO = 'V' WHERE OPERAZIONE = ?"), {conVettore[1]});
    int viste = 0;
    for (const Genere& g : generi) {
        const QString tipo = S(g.codice) == S("CL_NOTE") ? S("NC") : S("VF");
        const std::vector<qint64> ops = operazioni(S(g.sql), {tipo});
        ASSERT_GE(ops.size(), 3u) << g.codice;
        for (qint64 op : ops)
            for (const char* m : g.moduli) {
                const QString layout = S("%1 %2 operazione %3").arg(S(g.codice), S(m)).arg(op);
                const std::vector<print::Page> p = stampa(S(g.codice), S(m), op, g.bolla);
                ASSERT_FALSE(p.empty()) << layout.toStdString();
                ++viste;
                if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR") && op == conVettore[1] && S(m) == S("FA"))
                    print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Vettore_senza_tabella.pdf")), p);
                for (const QString& d : printing::campi::dateTronche(layout, p)) ADD_FAILURE() << d.toStdString();
                for (const QString& d : printing::campi::etichetteSole(layout, p)) ADD_FAILURE() << d.toStdString();
                const QDate data = db().scalar(S("SELECT %1 FROM %2 WHERE OPERAZIONE = ?")
                                                   .arg(S(g.data), g.bolla ? S("vlm_01tb") : S("vlm_01t")),
                                               {op})
                                       .toDate();
                ASSERT_TRUE(data.isValid()) << layout.toStdString();
                EXPECT_TRUE(printing::campi::dataStampata(p.front(), data))
                    << layout.toStdString() << ": la data " << data.toString(S("dd/MM/yyyy")).toStdString() << " non si legge";
            }
    }
    EXPECT_GT(viste, 40);
}


// The inventory's totals are the stock of the articles it lists, as the stock tables hold it:
// "Totale Quantità" sums each listed article's stock once, whatever its store rows (the stock
// entry chosen says which articles are listed, the excluded ones only on request), or the used
// copies of its store rows when only used stock is asked for; "Totale Valore" is that stock at
// the valuation's price. The printed totals are these figures.
TEST_F(StampeDellAnno, TheInventorysTotalsAreTheListedArticlesStockAtTheirPrice) {
    // Some articles excluded from the inventory, some used copies on the store rows, a second
    // store row for an article: what the filters and the totals must keep apart.
    db().execute(S("UPDATE vlm_art SET ESCLUDI = 1 WHERE CODICE IN (SELECT CODICE FROM vlm_art WHERE GIACENZA > 0 "
                   "ORDER BY CODICE LIMIT 3)"));
    db().execute(S("UPDATE vlm_01s SET GIACENZAU = 2 WHERE CODICE IN (SELECT CODICE FROM vlm_art WHERE GIACENZA > 0 AND "
                   "COALESCE(ESCLUDI, 0) = 0 ORDER BY CODICE DESC LIMIT 4)"));
    db().execute(S("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZAU) SELECT CODICE, 'M2', 1 FROM vlm_art WHERE GIACENZA > 0 AND "
                   "COALESCE(ESCLUDI, 0) = 0 ORDER BY CODICE DESC LIMIT 1"));
    ASSERT_GT(db().scalar(S("SELECT COUNT(*) FROM vlm_art WHERE GIACENZA <= 0")).toInt(), 0) << "articles the empty entry leaves out";
    // Each article once with its stock and its prices; the used copies of its store rows.
    const QString articoli = S("SELECT a.GIACENZA AS Q, COALESCE(a.PREZZOA, 0) AS PA, COALESCE(a.PREZZO, 0) AS P1, "
                               "(SELECT SUM(COALESCE(s.GIACENZAU, 0)) FROM vlm_01s s WHERE s.CODICE = a.CODICE) AS U, "
                               "COALESCE(a.ESCLUDI, 0) AS E FROM vlm_art a WHERE a.GIACENZA IS NOT NULL");
    struct Caso {
        const char* nome;
        const char* giacenza;
        bool usato, esclusi;
        const char* scelti; // which articles the list holds
        const char* quanti; // what each adds to "Totale Quantità"
    } casi[] = {
        {"nessuna voce", "", false, false, "Q > 0 AND E = 0", "Q"},
        {"Tutte", "TT", false, false, "E = 0", "Q"},
        {"Solo giacenze negative", "GN", false, false, "Q < 0 AND E = 0", "Q"},
        {"Solo articoli esclusi", "", false, true, "Q > 0 AND E <> 0", "Q"},
        {"Solo giacenze usato (casella)", "TT", true, false, "U <> 0 AND E = 0", "U"},
        {"Solo giacenze usato (voce)", "GU", false, false, "U <> 0 AND E = 0", "U"},
    };
    for (const Caso& c : casi)
        for (int valorizzazione : {0, 2}) {
            const QString layout = S("Inventario, %1, valorizzazione %2").arg(S(c.nome)).arg(valorizzazione);
            reports::FiltriInventario f;
            f.giacenza = S(c.giacenza);
            f.usato = c.usato;
            f.esclusi = c.esclusi;
            reports::OpzioniInventario o;
            o.giacenza = f.giacenza;
            o.usato = c.usato;
            o.esclusi = c.esclusi;
            o.valorizzazione = valorizzazione;
            const std::vector<reports::LineaLista> righe = reports::CALCOLAinventario(db(), reports::selezioneInventario(f), o);
            const std::vector<print::Page> p = suRun([&](print::PrintCall& pc) {
                reports::STAMPAinventario(righe, pc.RIGHEintestazione, pc.A_stavid, pc.A_MIAST);
            });
            ASSERT_FALSE(p.empty()) << layout.toStdString();
            const QString prezzo = valorizzazione == 0 ? S("PA") : S("P1");
            db::Recordset a = db().openRecordset(S("SELECT COUNT(*), COALESCE(SUM(%1), 0), COALESCE(SUM(%1 * %2), 0) FROM (%3) WHERE %4")
                                                     .arg(S(c.quanti), prezzo, articoli, S(c.scelti)));
            const int attesi = a.field(0).cur().toDouble();
            const double quantita = a.field(1).cur().toDouble(), valore = a.field(2).cur().toDouble();
            ASSERT_GT(attesi, 0) << layout.toStdString();
            EXPECT_EQ(int(righe.size()) - 2, attesi) << layout.toStdString() << ": articoli elencati";
            const auto testi = printing::cifre::testi(p.back());
            const auto q = printing::conti::aDestraDi(testi, S("Totale Quantità"));
            const auto v = printing::conti::aDestraDi(testi, S("Totale Valore"));
            EXPECT_TRUE(q && printing::cifre::pari(*q, quantita))
                << layout.toStdString() << ": \"Totale Quantità\" " << q.value_or(-1) << ", le giacenze " << quantita;
            EXPECT_TRUE(v && printing::cifre::pari(*v, valore))
                << layout.toStdString() << ": \"Totale Valore\" " << v.value_or(-1) << ", le giacenze a prezzo " << valore;
        }
}


// The receipt of each invoice of the weeks as the invoicing window prints it (the document
// called up by its number, F7 on the foot page): the summary block is the archive's.
TEST_F(StampeDellAnno, AWindowMadeReceiptsSummaryIsTheArchives) {
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    const std::vector<qint64> fatture = operazioni(S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF' AND COALESCE(FAT, '') <> '' "
                                                     "AND EXISTS (SELECT 1 FROM vlm_01c WHERE vlm_01c.OPERAZIONE = "
                                                     "vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE"));
    ASSERT_GE(fatture.size(), 3u);
    ASSERT_TRUE(std::any_of(fatture.begin(), fatture.end(), [&](qint64 o) { return conSpese_.contains(o); }));
    // A collection is entered on the customer's account for at least one of them.
    ASSERT_GT(db().scalar(S("SELECT COUNT(*) FROM vlm_01m WHERE OPEMAGACOLLE IN (SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF') "
                            "AND TCLIFOR = 'C'")).toInt(), 0);
    int lette = 0;
    for (qint64 op : fatture) {
        const std::vector<print::Page> p = ricevutaDallaFinestra(app::APREfatturazione, op);
        ASSERT_FALSE(p.empty()) << op;
        const QString layout = S("Ricevuta dalla finestra, operazione %1").arg(op);
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR") && conSpese_.contains(op))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Ricevuta_finestra_%1.pdf").arg(op)), p);
        const Riepilogo r = riepilogo(p.back());
        for (const QString& d : riepilogoDellArchivio(layout, r, op, S("VF"))) ADD_FAILURE() << d.toStdString();
        for (const QString& d : printing::controllo::difetti(layout, p)) ADD_FAILURE() << d.toStdString();
        if (conSpese_.contains(op)) EXPECT_GE(r.voci, 2) << layout.toStdString() << ": sconto e spese sotto le righe";
        ++lette;
    }
    EXPECT_EQ(lette, int(fatture.size()));
    EXPECT_TRUE(archivioCoerente(db()));
    app::destroyMainWindow();
    util::commands().clear();
}


// The receipt of each credit note of the weeks as the returns window prints it: what the shop
// owes stands below nought under "Da pagare", a refund paid out under "Pagato", and the
// customer's credit still open under "Differenza" ("Vs credito"). One note is refunded in
// full and one in part, the others not at all.
TEST_F(StampeDellAnno, AReturnsWindowReceiptOwesTheCustomerTheCreditNote) {
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    const std::vector<qint64> note = operazioni(S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'NC' AND COALESCE(FAT, '') <> '' "
                                                  "AND EXISTS (SELECT 1 FROM vlm_01c WHERE vlm_01c.OPERAZIONE = "
                                                  "vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE"));
    ASSERT_GE(note.size(), 3u);
    // The refunds, entered as the returns window's payment fields enter them.
    for (int k = 0; k < 2; ++k) {
        const qint64 op = note[size_t(k)];
        sales::Documento d = sales::Documento::perProgramma(S("CL_NOTE"), S("NC"), S("vlm_01t"), S("vlm_01c"), S("vlm_01i"));
        d.operazione = op;
        db::Recordset h = db().openRecordset(S("SELECT CLIFOR, FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op});
        sales::Pagamento p;
        p.TIPOpagamento = S("C");
        p.LISTApaga = S("Contanti");
        const double totale = archiviato(op, S("NC")).totale;
        p.TXTpIMP = k == 0 ? printing::cifre::euro(totale).replace(u'.', u',') : S("5,00");
        p.SEZione = S("Avere");
        p.txtdesope = S("Rimborso");
        p.txtdatapag = ctx().DATAlavoro.toString(S("dd/MM/yyyy"));
        p.txtCODcli = h[S("CLIFOR")].str();
        p.numeroDocumento = h[S("FAT")].str();
        ASSERT_TRUE(sales::REGISTRApagamento(db(), d, p).registrato) << op;
    }
    bool rimborsata = false, aperta = false;
    for (qint64 op : note) {
        const std::vector<print::Page> p = ricevutaDallaFinestra(app::APREresoclienti, op, 0);
        ASSERT_FALSE(p.empty()) << op;
        const QString layout = S("Ricevuta del reso, operazione %1").arg(op);
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR") && (op == note[0] || op == note[1] || op == note[2]))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Ricevuta_reso_%1.pdf").arg(op)), p);
        const Riepilogo r = riepilogo(p.back());
        for (const QString& d : riepilogoDellArchivio(layout, r, op, S("NC"))) ADD_FAILURE() << d.toStdString();
        if (conSpese_.contains(op)) EXPECT_GE(r.voci, 2) << layout.toStdString() << ": sconto e spese sotto le righe";
        rimborsata = rimborsata || (r.pagato && *r.pagato < 0 && r.differenza && printing::cifre::pari(*r.differenza, 0));
        aperta = aperta || (r.differenza && *r.differenza < 0);
        for (const QString& d : printing::controllo::difetti(layout, p)) ADD_FAILURE() << d.toStdString();
    }
    EXPECT_TRUE(rimborsata) << "a note refunded in full";
    EXPECT_TRUE(aperta) << "a note still owed to the customer";
    EXPECT_TRUE(archivioCoerente(db()));
    app::destroyMainWindow();
    util::commands().clear();
}

// Counter sales made through the counter window's keys as a cashier makes them (F11 a new
// sale, codes typed, a discount on some rows, F9 sells, F11 and the amount handed over), each
// called up again by its number and its receipt printed with F7: the rows add up, "Vendite"
// holds the rows and the amount the header stores, "Prenotazioni" the booked ones (none).
TEST_F(StampeDellAnno, ACounterSalesReceiptIsTheArchives) {
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    ctx().PRGSTAricevuta = S("SN"); // the company's receipt
    app::APREvenditebanco();
    counter::frmVenbanco* w = nullptr;
    for (QWidget* t : QApplication::allWidgets())
        if (auto* f = qobject_cast<counter::frmVenbanco*>(t); f && f->isLoaded()) w = f;
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::setActiveWindow(w);
    auto premi = [](Qt::Key k) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k);
    };
    auto scrive = [](const QString& t) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), t);
    };
    QStringList codici;
    for (db::Recordset rs = db().openRecordset(S("SELECT CODICE FROM vlm_art WHERE CAST(PREZZO AS REAL) > 0 AND CODICE LIKE 'A%' "
                                                 "ORDER BY CODICE LIMIT 7"));
         !rs.EOF_(); rs.MoveNext())
        codici << rs.field(0).str();
    ASSERT_EQ(codici.size(), 7);
    const struct Vendita {
        std::vector<std::pair<int, const char*>> righe; // article, discount
        bool tuttoPagato;
    } vendite[] = {
        {{{0, ""}, {1, "10"}}, true},
        {{{2, ""}, {3, ""}, {4, "5"}}, true},
        {{{5, "20"}, {6, ""}}, false},
    };
    int fatte = 0;
    for (const Vendita& v : vendite) {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEaperta);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        const qint64 op = w->TXTNUMOPE->text().toLongLong();
        for (const auto& [k, sconto] : v.righe) {
            ASSERT_EQ(QApplication::focusWidget(), w->txtcodart) << codici[k].toStdString();
            scrive(codici[k]);
            premi(Qt::Key_Return);
            if (QApplication::focusWidget() == w->txtqua) scrive(S("2"));
            if (*sconto) {
                w->TXTSCO1->setFocus();
                w->TXTSCO1->clear();
                scrive(S(sconto));
            }
            premi(Qt::Key_F9);
        }
        ASSERT_EQ(w->COrpo->rowCount(), int(v.righe.size())) << op;
        premi(Qt::Key_F11);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 2) << op;
        ASSERT_EQ(QApplication::focusWidget(), w->txtpagato) << op;
        scrive(v.tuttoPagato ? w->txtdaincass->text() : S("5"));
        premi(Qt::Key_Return);
        // Part of it unpaid, the rows' Esc would ask to collect the rest: the sale is left from
        // its header page.
        if (!v.tuttoPagato) {
            w->scheda(0);
            w->TXTTESTricerca->setFocus();
        }
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.OPERAZIONEaperta) << op;
        // Called up again, its receipt printed from the header page.
        w->TXTTESTricerca->setText(QString::number(op));
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->st.OPERAZIONEaperta) << op;
        jobs_.clear();
        premi(Qt::Key_F7);
        ASSERT_EQ(jobs_.size(), 1u) << op;
        const std::vector<print::Page> p = jobs_.front().pages;
        premi(Qt::Key_Escape);
        ASSERT_FALSE(p.empty()) << op;
        const QString layout = S("Ricevuta dal banco, operazione %1").arg(op);
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Ricevuta_banco_%1.pdf").arg(op)), p);
        QStringList d = printing::controllo::difetti(layout, p);
        d << printing::conti::difettiRighe(layout, p, printing::conti::righeRicevuta(S("SN")),
                                           {{printing::conti::Somma::Quantita, S("Totale Q.tà")},
                                            {printing::conti::Somma::Conteggio, S("Totale righe ")}},
                                           int(v.righe.size()));
        const Riepilogo r = riepilogo(p.back());
        const std::vector<printing::cifre::Testo> t = printing::cifre::testi(p.back());
        const auto qPrenotate = printing::cifre::una(t, {3450, 4400, 14190, 14210});
        const auto vPrenotate = printing::cifre::una(t, {4450, 6400, 14190, 14210});
        db::Recordset h = db().openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
        auto campo = [&](const char* n) { return h[S(n)].isNull() ? 0.0 : h[S(n)].cur().round(2).toDouble(); };
        EXPECT_EQ(h[S("MENUPROV")].str(), S("VB")) << layout.toStdString();
        const struct {
            const char* voce;
            std::optional<double> stampato;
            double atteso;
        } voci[] = {
            {"Vendite Q.tà", r.qVendute, campo("ARTICV")},
            {"Vendite Importo", r.vVendute, campo("TOTALEL")},
            {"Prenotazioni Q.tà", qPrenotate, campo("ARTICP")},
            {"Prenotazioni Importo", vPrenotate, campo("TOTALEP")},
        };
        for (const auto& x : voci)
            if (!x.stampato || !printing::cifre::pari(*x.stampato, x.atteso))
                d << S("%1: \"%2\" stampa %3, l'archivio %4")
                         .arg(layout, S(x.voce), x.stampato ? printing::cifre::euro(*x.stampato) : S("nulla"),
                              printing::cifre::euro(x.atteso));
        // The counter's receipt holds no accounting summary: what was paid is the till's.
        EXPECT_FALSE(r.daPagare || r.pagato) << layout.toStdString();
        for (const QString& x : d) ADD_FAILURE() << x.toStdString();
        ++fatte;
    }
    EXPECT_EQ(fatte, 3);
    w->Unload();
    forms::destroyInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(archivioCoerente(db()));
    app::destroyMainWindow();
    util::commands().clear();
}

// The receipt of each operation of the sales-and-bookings window (the weeks' counter sales
// and bookings) as the window prints it: the operation called up by its number, F7. "Vendite"
// and "Prenotazioni" are the header's rows sold and booked (used copies sold apart, under
// "Usato cliente"); "Da pagare" the sale's revenue and
// VAT lines; "Pagato" the money lines taken in (less those paid out); "Rimborsi" and
// "Buono Int." the header's; "Differenza" the customer's balance on the operation. Where
// nothing but money was taken, what is due less what was paid is that balance.
TEST_F(StampeDellAnno, ASalesAndBookingsReceiptsSummaryIsTheArchives) {
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    const std::vector<qint64> operazioni_ = operazioni(
        S("SELECT OPERAZIONE FROM vlm_01t WHERE TIPO = 'VF' AND MENUPROV = 'VP' AND EXISTS (SELECT 1 FROM vlm_01c WHERE "
          "vlm_01c.OPERAZIONE = vlm_01t.OPERAZIONE) ORDER BY OPERAZIONE"));
    ASSERT_GE(operazioni_.size(), 5u);
    Context& c = ctx();
    c.PRGSTAricprenot = S("SN"); // the company's booking receipt
    int prenotate = 0, semplici = 0;
    for (qint64 op : operazioni_) {
        app::APREvenditeprenotazioni();
        bookings::frmVenprenot* f = nullptr;
        for (QWidget* t : QApplication::allWidgets())
            if (auto* w = qobject_cast<bookings::frmVenprenot*>(t); w && w->isLoaded()) f = w;
        ASSERT_NE(f, nullptr);
        f->TXTTESTricerca->setText(QString::number(op));
        f->TXTTESTricerca_Invio();
        ASSERT_TRUE(f->st.OPERAZIONEcaricata) << op;
        jobs_.clear();
        f->ESEGUEtasto(7);
        f->CHIUDEoperazione();
        f->Unload();
        forms::destroyInstances();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(jobs_.size(), 1u) << op;
        const std::vector<print::Page> p = jobs_.front().pages;
        ASSERT_FALSE(p.empty()) << op;
        const QString layout = S("Ricevuta vendite e prenotazioni, operazione %1").arg(op);
        for (const QString& d : printing::controllo::difetti(layout, p)) ADD_FAILURE() << d.toStdString();
        const std::vector<printing::cifre::Testo> t = printing::cifre::testi(p.back());
        auto a = [&](double y, double xDa, double xA) { return printing::cifre::una(t, {xDa, xA, y - 10, y + 10}); };
        std::optional<double> differenza;
        for (const printing::cifre::Testo& x : t)
            if (x.y == 14500 && x.r.left() >= 8400) {
                QString v = x.testo;
                const bool vostro = v.endsWith(S(" Vs credito"));
                v.remove(S(" Ns credito")).remove(S(" Vs credito"));
                if (const auto n = printing::cifre::cifra(v)) differenza = vostro ? -*n : *n;
            }
        auto valore = [&](const char* sql) { return db().scalar(S(sql), {op}).toDouble(); };
        db::Recordset h = db().openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
        auto campo = [&](const char* n) { return h[S(n)].isNull() ? 0.0 : h[S(n)].cur().round(2).toDouble(); };
        const double dovuto =
            db().scalar(S("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'A' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m "
                          "WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'O' AND UPPER(CONTO) IN (UPPER(?), UPPER(?))"),
                        {op, c.CONTOvendite, c.CONTOivavendite})
                .toDouble();
        const double pagato = valore(
            "SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m WHERE OPERMOMA = ? "
            "AND TIPOMOMA = 'VF' AND TCLIFOR = 'O' AND UPPER(COALESCE(DAVISUALIZZARE, '')) = 'S' AND "
            "UPPER(COALESCE(TIPORIGA, '')) = 'P' AND UPPER(COALESCE(TIPOAUTOMATISMO, '')) IN ('', 'RA', 'CT', 'CO', 'CU')");
        const double saldo = valore("SELECT COALESCE(SUM(CASE WHEN SEZIONE = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END), 0) FROM vlm_01m "
                                    "WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'C'");
        const struct {
            const char* voce;
            std::optional<double> stampato;
            double atteso;
        } voci[] = {
            {"Vendite Q.tà", a(12200, 50, 900), campo("ARTICV")},
            {"Vendite Importo", a(12200, 950, 3400), campo("TOTALEL") - campo("TOTALEVU")},
            {"Prenotazioni Q.tà", a(12200, 3450, 4400), campo("ARTICP")},
            {"Prenotazioni Importo", a(12200, 4450, 6400), campo("TOTALEP")},
            {"Da pagare", a(14500, 50, 1450), dovuto},
            {"Pagato", a(14500, 1450, 2550), pagato},
            {"Usato cliente", a(14500, 3650, 5450), campo("TOTALEVU")},
            {"Rimborsi", a(14500, 5450, 6750), campo("RIMBORSO")},
            {"Buono Int.", a(14500, 6750, 8400), campo("BUONOINT")},
            {"Differenza", differenza, saldo},
        };
        for (const auto& v : voci)
            EXPECT_TRUE(v.stampato && printing::cifre::pari(*v.stampato, v.atteso))
                << layout.toStdString() << ": \"" << v.voce << "\" stampa "
                << (v.stampato ? printing::cifre::euro(*v.stampato).toStdString() : "nulla") << ", l'archivio "
                << printing::cifre::euro(v.atteso).toStdString();
        const bool soloDenaro = campo("TOTALEP") == 0 && campo("TOTALEB") == 0 && campo("VALCEDVERSATI") == 0 &&
                                campo("RIMBORSO") == 0 && campo("BUONOINT") == 0 && campo("TOTALEVU") == 0 &&
                                campo("TOTALEAU") == 0 && campo("ACCONPREN") == 0;
        if (soloDenaro) {
            ++semplici;
            EXPECT_TRUE(printing::cifre::pari(dovuto - pagato, saldo, 2))
                << layout.toStdString() << ": dovuto " << dovuto << " meno pagato " << pagato << " non è il saldo " << saldo;
        }
        if (campo("TOTALEP") != 0) ++prenotate;
    }
    EXPECT_GT(prenotate, 0) << "an operation with bookings";
    EXPECT_GT(semplici, 0) << "a plain counter sale";
    EXPECT_TRUE(archivioCoerente(db()));
    app::destroyMainWindow();
    util::commands().clear();
}

// A long invoice and a long delivery note made as their windows make them, printed in every
// layout, and the invoice's receipt as the window prints it: pages numbered 1, 2, 3 …, each
// earlier page saying where the document goes on, the heading on every page, every row once
// and in order, the foot's figures (totals, VAT, what is due and was paid) and the signature on
// the last page only, and the rows of every page summing to the totals the archive holds.
TEST_F(StampeDellAnno, AMultiPageDocumentReadsInOrderAndIsSummedOnItsLastPage) {
    using printing::conti::Somma;
    ctx().STAMPAprezzoinddt = true;
    const int kRighe = 70;
    const qint64 fattura = documentoLungo(false, kRighe), bolla = documentoLungo(true, kRighe);
    // The rows' descriptions name them, whatever code a layout prints.
    QStringList codici;
    for (db::Recordset rs = db().openRecordset(S("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {fattura});
         !rs.EOF_(); rs.MoveNext())
        codici << rs.field(0).str().trimmed();
    ASSERT_EQ(codici.size(), kRighe);
    ASSERT_EQ(QSet<QString>(codici.begin(), codici.end()).size(), kRighe) << "every row its own description";
    struct Stampa {
        QString layout;
        std::vector<print::Page> pagine;
        int righeDa, piede; // where the rows start and the foot begins (layout Y)
        std::optional<QPoint> numero = {}; // a printed form's page-number box
    };
    std::vector<Stampa> stampe;
    for (const char* m : {"SN", "PI", "ED", "FA", "FAC", "FD"}) {
        const bool fd = S(m) == S("FD"), fa = S(m) == S("FA") || S(m) == S("FAC");
        stampe.push_back({S("FATTURA %1").arg(S(m)), stampa(S("FATTURA"), S(m), fattura), fd ? 4900 : 5900,
                          fd ? 13000 : fa ? 12500 : 12400, fd ? std::optional<QPoint>(QPoint(10900, 3300)) : std::nullopt});
        const auto& p = stampe.back();
        for (const QString& d : printing::conti::difetti(p.layout, S(m), p.pagine, archiviato(fattura, S("VF"))))
            ADD_FAILURE() << d.toStdString();
    }
    for (const char* m : {"SN", "CC", "LC"}) {
        stampe.push_back({S("DDT %1").arg(S(m)), stampa(S("DDT"), S(m), bolla, true), 5900, 12600});
        const bool lc = S(m) == S("LC");
        for (const QString& d : printing::conti::difettiRighe(stampe.back().layout, stampe.back().pagine, printing::conti::righeDdt(S(m)),
                                                              lc ? std::vector<Somma>{} : std::vector<Somma>{{Somma::Quantita, S("Totale Q.tà")}},
                                                              lc ? -1 : kRighe))
            ADD_FAILURE() << d.toStdString();
    }
    for (const char* m : {"SN", "CAU"}) {
        stampe.push_back({S("RICVEN %1").arg(S(m)), stampa(S("RICVEN"), S(m), fattura), 2300, 13600});
        for (const QString& d : printing::conti::difettiRighe(stampe.back().layout, stampe.back().pagine, printing::conti::righeRicevuta(S(m)),
                                                              {{Somma::Quantita, S("Totale Q.tà")}, {Somma::Conteggio, S("Totale righe ")}},
                                                              kRighe))
            ADD_FAILURE() << d.toStdString();
    }
    stampe.push_back({S("RICDDT SN"), stampa(S("RICDDT"), S("SN"), bolla, true), 2300, 13600});
    // The receipt as the invoicing window prints it (F7 on the foot page).
    app::destroyMainWindow();
    util::commands().clear();
    app::registerCoreCommands(util::commands());
    app::APREfatturazione();
    sales::frmVendite* f = nullptr;
    for (QWidget* t : QApplication::allWidgets())
        if (auto* w = qobject_cast<sales::frmVendite*>(t); w && w->isLoaded()) f = w;
    ASSERT_NE(f, nullptr);
    f->TXTTESTricerca->setText(QString::number(fattura));
    f->TXTTESTricerca_Invio();
    f->scheda(2);
    jobs_.clear();
    f->ESEGUEtastoF7();
    f->CHIUDEoperazione(false);
    f->Unload();
    forms::destroyInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::destroyMainWindow();
    util::commands().clear();
    ASSERT_EQ(jobs_.size(), 1u);
    stampe.push_back({S("Ricevuta dalla finestra"), jobs_.front().pages, 2300, 13600});

    for (const Stampa& p : stampe) {
        ASSERT_GE(p.pagine.size(), 2u) << p.layout.toStdString() << ": " << kRighe << " righe su una pagina";
        if (qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
            print::writePdf(QDir(qEnvironmentVariable("VELMO_STAMPE_DIR")).filePath(S("Lungo_") + QString(p.layout).replace(u' ', u'_') + S(".pdf")),
                            p.pagine);
        QStringList d = printing::controllo::difetti(p.layout, p.pagine);
        d << printing::pagine::numerate(p.layout, p.pagine, p.numero)
          << printing::pagine::intestazioniRipetute(p.layout, p.pagine, p.righeDa, p.numero)
          << printing::pagine::piedeSoloInFondo(p.layout, p.pagine, p.piede) << printing::pagine::righeInOrdine(p.layout, p.pagine, codici);
        for (const QString& x : d) ADD_FAILURE() << x.toStdString();
    }
    EXPECT_TRUE(archivioCoerente(db()));
}

} // namespace
} // namespace velmo::testing
