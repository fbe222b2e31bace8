#include "articles/finestra_filtro.h"

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/jeterror.h"

#include <QComboBox>
#include <QPushButton>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void FinestraFiltro::Form_Unload() {
    if (filtro_)
        filtro_->chiude();
}

PannelloFiltro* pannelloDialogo(Form& f, const QString& posizione, std::function<void()> filtra) {
    auto esc = [&f] {
        if (f.keyBar()->button(0)->isEnabled())
            f.Unload();
    };
    auto f5 = [&f, filtra = std::move(filtra)] {
        if (!f.keyBar()->button(5)->isEnabled())
            return;
        try {
            filtra();
        } catch (const JetError& e) {
            // The dialog stays with its fields; nothing is handed over.
            MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        }
    };
    QObject::connect(f.keyBar()->button(0), &QPushButton::clicked, &f, esc);
    QObject::connect(f.keyBar()->button(5), &QPushButton::clicked, &f, f5);
    PannelloFiltro::Assetto a;
    a.posizione = [posizione] { return posizione; };
    a.tasto = [esc, f5](int k) {
        if (k == 0)
            esc();
        else if (k == 5)
            f5();
    };
    a.accesiAllApertura = false;
    a.testi = PannelloFiltro::Tasti::accende;
    a.liste = PannelloFiltro::Tasti::spegne;
    a.lasciano = {s("txtdatric")};
    a.ignorati = {s("Correlazioni"), s("TIPOSCUOLA"), s("ORDINAMENTO")};
    a.controllaUscendo = false;
    return new PannelloFiltro(f, std::move(a));
}

void caricaTipiScuola(QComboBox* c) {
    c->addItems({s("Tutte --(T)"), s("Elemetari --(E)"), s("Medie --(M)"), s("Superiori --(S)"),
                 s("Universita --(U)"), s("Privata --(P)")});
    c->setEditText(QString());
}

} // namespace velmo::articles
