#include "articles/finestra_articolo.h"

#include "articles/liste_articolo.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace velmo::articles {

void tasto(QPushButton* b, const char* caption, bool acceso) {
    if (caption)
        b->setText(QString::fromUtf8(caption));
    b->setEnabled(acceso);
}

void tastiRicercaArticolo(FunctionKeyBar& k, bool ricercaInLista) {
    tasto(k.button(1), "F&1 Produttore", true);
    tasto(k.button(2), "F&2 Descrizione", true);
    tasto(k.button(3), "F&3 Autore", true);
    tasto(k.button(4), "F&4 Filtra articoli", true);
    tasto(k.button(5), "F&5", false);
    tasto(k.button(6), "F&6 Codicecasa", true);
    tasto(k.button(7), "F&7 Fornitore", true);
    tasto(k.button(8), "F&8 Argomento", true);
    tasto(k.button(9), "F&9", false);
    tasto(k.button(10), "F1&0 Ricerca su traccia", true);
    tasto(k.button(11), ricercaInLista ? "&F11 Fine rierca nella lista" : nullptr, ricercaInLista);
}

void codiceDaDigitare() {
    MsgBox(QStringLiteral("Attenzione: Digitare il codice dell'articolo, il codice a barre o un altro suo codice, "
                          "oppure cercarlo con i tasti funzione."),
           dialogs::vbOKOnly);
}

void tastoVariante(QPushButton* f10, QLabel* etichetta, const QString& tipoVariante) {
    static const QHash<QString, std::pair<const char*, const char*>> kVarianti{
        {QStringLiteral("E"), {"F1&0 Help uscite", "Numero di uscita"}},
        {QStringLiteral("A"), {"F1&0 Taglie/Colori", "Taglia e colore"}},
        {QStringLiteral("V"), {"F1&0 Varianti", "Varianti articolo"}},
        {QStringLiteral("L"), {"F1&0 Lotti", "Lotto articolo"}}};
    f10->setEnabled(true);
    if (kVarianti.contains(tipoVariante)) {
        f10->setText(QString::fromUtf8(kVarianti.value(tipoVariante).first));
        etichetta->setText(QString::fromUtf8(kVarianti.value(tipoVariante).second));
    }
}

bool scegliVariante(const QString& tipoVariante, const QString& codice, QLineEdit* gen1, QLineEdit* gen2) {
    const QString chiave = HELPvarianti(tipoVariante, codice);
    if (chiave.isEmpty())
        return false;
    gen1->setText(chiave.mid(0, 5));
    gen2->setText(chiave.mid(5, 5));
    return true;
}

} // namespace velmo::articles
