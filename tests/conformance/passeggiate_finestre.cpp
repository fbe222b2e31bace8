// The windows the walks go through: each opened on a new document (or its card on a record) with
// the keyboard in it, as a person starts there.
#include "passeggiata.h"

#include "passi.h"

#include "accounting/frmInscoge.h"
#include "app/openers.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "samples/saggi_operazione.h"
#include "util/commands.h"

#include <QLineEdit>

using namespace velmo;

namespace conformita::passeggiate {

namespace {

namespace passi = conformita::passi;
using passi::archivio;
using passi::s;

Form* scheda(Guardiano& g, const char* finestra, const char* codice) {
    if (!util::commands().run(s(finestra)))
        return nullptr;
    Form* f = nullptr;
    if (!attendi([&] { return g.libero() && (f = forms::existing(s(finestra))) && f->isVisible(); }, 8000))
        return nullptr;
    QLineEdit* c = nullptr;
    for (const char* nome : {"txtCodice", "TXTCODICE", "txtcodice"})
        if (!c)
            c = f->findChild<QLineEdit*>(s(nome));
    if (!c || !attendi([&] { return c->isEnabled(); }, 5000))
        return nullptr;
    passi::inCampo(c);
    passi::scrive(s(codice));
    passi::premi(Qt::Key_Return);
    fermo(g);
    return f;
}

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

int numeroCarico = 7000;

Form* carico(Guardiano& g) {
    return passi::nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false,
                                ctx().DATAlavoro.toString(s("ddMMyyyy")), QString::number(++numeroCarico));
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
             // its acquisitions, F8 the receipt of the orders.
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
             passi::premi(Qt::Key_F8);
             fermo(g);
         }},
        {"giornale", [](Guardiano& g) -> Form* { return passi::nuovaRegistrazione(g); }},
        {"clienti", [](Guardiano& g) { return scheda(g, "frmClienti", "C0001"); }},
        {"fornitori", [](Guardiano& g) { return scheda(g, "frmFornitori", "F0001"); }},
        {"articoli", [](Guardiano& g) { return scheda(g, "frmArticoli", "QUAD01"); }},
    };
}

} // namespace conformita::passeggiate
