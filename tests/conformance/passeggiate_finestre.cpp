// The windows the walks go through: each opened on a new document (or its card on a record) with
// the keyboard in it, as a person starts there.
#include "passeggiata.h"

#include "galleria.h"
#include "passeggiate_archivio.h"
#include "passi.h"

#include "accounting/frmInscoge.h"
#include "app/openers.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "samples/saggi_operazione.h"
#include "util/commands.h"
#include "util/installation_settings.h"

#include <QLineEdit>

using namespace velmo;

namespace conformita::passeggiate {

namespace {

namespace passi = conformita::passi;
using passi::archivio;
using passi::s;

Form* saggi(Guardiano& g) {
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    app::APREsaggi();
    fermo(g);
    Form* f = forms::activeForm();
    if (!f || f->formName() != QLatin1String("frmSaggi"))
        return nullptr;
    // The teacher's operation, called up by its number as a person types it.
    const samples::NuovaOperazione n = samples::NUOVAoperazione(a, s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
    auto* ricerca = f->findChild<QLineEdit*>(s("TXTTESTricerca"));
    if (!ricerca)
        return nullptr;
    passi::inCampo(ricerca);
    passi::scrive(QString::number(n.operazione));
    passi::premi(Qt::Key_Return);
    fermo(g);
    return f;
}

// The counter's last article sold, which its F4 brings back, as each walk of it starts: a walk
// then replays the same whatever the walks before it sold.
Form* banco(Guardiano& g) {
    QString finestra = s("VENDITA"), tipo = s("INS"), modo = s("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, s("QUAD01"), s("3"), s("0"), s("1"), false, QString());
    return passi::nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco", fermo);
}

// The supplier documents' numbers typed, one a walk, kept with the archive they are in.
Form* carico(Guardiano& g) {
    return passi::nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false,
                                ctx().DATAlavoro.toString(s("ddMMyyyy")), QString::number(++copie::contatore("carico", 7000)));
}

// A window of its own opened from its menu command, the program settled.
Form* daMenu(Guardiano& g, const char* voce, const char* nome) {
    if (!passi::comando(voce))
        return nullptr;
    // The command has run whole: a window that refused to open has said why and is gone.
    calma(g);
    if (!passi::finestra(s(nome)))
        return nullptr;
    Form* f = nullptr;
    if (!attendi([&] { return g.libero() && (f = passi::finestra(s(nome))) && f->isVisible() && f->isEnabled(); }))
        return nullptr;
    fermo(g);
    return f;
}

Form* reso(Guardiano& g) {
    return passi::nuovoAcquisto(g, "refo", s("frmResoMaster"), s("F0002"), true, ctx().DATAlavoro.toString(s("ddMMyyyy")),
                                s("R") + QString::number(++copie::contatore("reso", 8000)));
}

// The year change's windows, one after the other from walk to walk: the next year's archives
// and what is taken over from last year.
Form* anno(Guardiano& g) {
    struct Voce {
        const char* voce;
        const char* nome;
    };
    static const Voce voci[] = {{"gear", "frmPASSanno"},  {"ripgia", "frmRIPRgiac"},    {"ripsal", "frmRIPRsal"},
                                {"ripsos", "frmRIPRsos"}, {"ripaltro", "frmRIPRaltro"}, {"riprdep", "frmRIPRdepos"}};
    // What the carry-overs take from: last year's archive, a copy of this one, named in the
    // company record; and the exempt revenue account of the company's accounting interface,
    // without which they refuse to open. Made again where an archive put back for a replay
    // predates them.
    const QString codice = ctx().AZIENDAcorrente;
    const int annoPrec = int(vb::Val(ctx().ANNOcorrente)) - 1;
    const QString percorso = passi::archivioDi(codice, annoPrec);
    ctx().CONTOricaviesenti = s("0508");
    auto apri = [&] {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        return db::Database::open(percorso, o);
    };
    // A copy taken before its documents were moved back a year is made again.
    auto spostato = [&] {
        return files::fileExists(percorso) && apri()->scalar(s("SELECT ANNO FROM vlm_ditt")).toInt() == annoPrec;
    };
    if (!spostato() || archivio().scalar(s("SELECT codannoprec FROM vlm_ditt")).toString().trimmed() != codice) {
        galleria::sottocontoInterfaccia(ctx().CONTOricaviesenti);
        archivio().execute(s("UPDATE vlm_ditt SET ricese = ?"), {ctx().CONTOricaviesenti});
        files::makeFolder(files::parentWin(percorso));
        const bool fatto = spostato();
        if (fatto || copiaInFile(files::hostPath(percorso))) {
            // Last year's documents are dated last year: with this year's dates a carried copy
            // would take its own original's number in the year.
            db::DatabasePtr prec = apri();
            if (!fatto) {
                prec->execute(s("UPDATE vlm_ditt SET ANNO = ?"), {annoPrec});
                for (const char* tabella : {"vlm_01t", "vlm_01tb"})
                    for (const char* campo : {"DATA", "DATAFAT", "DATABOLLA"})
                        prec->execute(s("UPDATE %1 SET %2 = date(%2, '-1 year') WHERE %2 IS NOT NULL").arg(s(tabella), s(campo)));
            }
            prec->close();
            archivio().execute(s("UPDATE vlm_ditt SET codannoprec = ?"), {codice});
        }
    }
    int& turno = copie::contatore("anno", 0);
    // A window that refuses to open (with its message) gives way to the next.
    for (size_t k = 0; k < std::size(voci); ++k) {
        const Voce& v = voci[size_t(turno++) % std::size(voci)];
        if (Form* f = daMenu(g, v.voce, v.nome))
            return f;
    }
    return nullptr;
}

// A modal window the load opens with `tasto` (after `prima` on its rows: 0 the article scanned),
// walked while open; with `deposito` a load of a consignment copy is made first, for the
// acquisitions to take.
std::function<void(Guardiano&, const std::function<void(Form*)>&)> dalCarico(const char* nome, std::vector<int> prima,
                                                                             int tasto, bool deposito = false) {
    return [nome, prima, tasto, deposito](Guardiano& g, const std::function<void(Form*)>& cammina) {
        if (deposito) {
            if (!carico(g))
                return;
            passi::scrive(s("QUAD01"));
            passi::premi(Qt::Key_Return);
            fermo(g);
            passi::premi(Qt::Key_F5);
            fermo(g);
            passi::chiudeTutto(g);
        }
        if (!carico(g))
            return;
        for (int k : prima) {
            if (k == 0) {
                passi::scrive(s("QUAD01"));
                k = Qt::Key_Return;
            }
            passi::premi(k);
            fermo(g);
        }
        // Modal, it is walked as the guard meets it; otherwise once it is shown.
        bool camminata = false;
        g.accoda([&cammina, &camminata, nome](QWidget* w) {
            auto* d = qobject_cast<Form*>(w);
            if (!d || d->formName() != QLatin1String(nome))
                return false;
            camminata = true;
            cammina(d);
            if (d->isVisible())
                d->Unload();
            return true;
        });
        passi::premi(tasto);
        fermo(g);
        Form* d = passi::finestra(s(nome));
        if (!camminata && d && d->isVisible()) {
            g.svuota();
            cammina(d);
        }
    };
}

} // namespace

std::vector<Finestra> finestre() {
    auto vendita = [](void (*apri)()) { return [apri](Guardiano& g) { return passi::apreVendita(g, apri); }; };
    return {
        {"banco", banco},
        {"ddt", vendita(app::APREddt)},
        {"fattura", vendita(app::APREfatturazione)},
        {"notacredito", vendita(app::APREresoclienti)},
        {"preventivo", vendita(app::APREpreventivi)},
        {"prenotazioni",
         [](Guardiano& g) { return passi::nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot", fermo); }},
        {"saggi", saggi},
        {"carico", carico},
        {"ricevimento", {},
         [](Guardiano& g, const std::function<void(Form*)>& cammina) {
             // The supplier's open order lines the receipt lists; F11 from the load's rows opens
             // its acquisitions, "F8 Acquisisce ordini" the receipt of the orders (the key F8 is
             // the bar's, grey there).
             archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
             for (int i = 0; i < 20; ++i)
                 archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                                      "VALUES ('QUAD01', 'F0001', 'DP', 50, 0, 9, 0)"));
             if (!carico(g))
                 return;
             passi::premi(Qt::Key_F11);
             fermo(g);
             g.accoda([&cammina](QWidget* w) {
                 auto* d = qobject_cast<Form*>(w);
                 if (!d || d->formName() != QLatin1String("frmCarordini"))
                     return false;
                 cammina(d);
                 if (d->isVisible())
                     d->Unload();
                 return true;
             });
             if (purchases::frmAcquisti* f = passi::finestraAcquisti())
                 f->ACQord->click();
             fermo(g);
         },
         true},
        {"giornale", [](Guardiano& g) -> Form* { return passi::nuovaRegistrazione(g); }},
        {"clienti", [](Guardiano& g) { return scheda(g, "frmClienti", "C0001"); }},
        {"fornitori", [](Guardiano& g) { return scheda(g, "frmFornitori", "F0001"); }},
        {"articoli", [](Guardiano& g) { return scheda(g, "frmArticoli", "QUAD01"); }, {}, true},
        {"reso", reso},
        {"ordini", [](Guardiano& g) { return daMenu(g, "insord", "frmInsordini"); }, {}, true},
        {"differita", [](Guardiano& g) { return daMenu(g, "fatdif", "frmFattDiff"); }},
        {"schede", [](Guardiano& g) { return daMenu(g, "schecon", "frmSchecon"); }},
        // The acquisitions' dialog of the load, by F11 from its rows and F5 for the supplier's
        // consignment copies.
        {"acquisizioni", {}, dalCarico("frmComodo", {Qt::Key_F11}, Qt::Key_F5, true)},
        // The preview of the load's receipt, by F6 from its foot after a row.
        {"anteprima", {}, dalCarico("frmAnteprima", {0, Qt::Key_F9, Qt::Key_Escape}, Qt::Key_F6)},
        // Last: once the next year's archive is made, this one takes no new operation.
        {"anno", anno},
    };
}

} // namespace conformita::passeggiate
