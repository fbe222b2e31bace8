// The toolbar BARRA1, its twenty pictures and the dispatch of its keys.
#include "app/frmMain.h"

#include "app/openers.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/icone.h"

#include <QAction>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace velmo::app {

using namespace util;

namespace {

// The picture number counts from 1, while the list from immagini1() counts from 0, so IMPOSTAbarra
// subtracts one before the lookup.
struct Pulsante {
    int immagine;
    const char* suggerimento;
    const char* chiave;
};

// The row's place decides the button: row 0 is button 1. The picture number is independent of that
// place, so button 8 (PREN) shows picture 19 and button 10 (VEF) shows picture 8. Moving a row
// moves the button without changing its picture.
const Pulsante kPulsanti[20] = {
    {1, "Produttori", "PRO"},          {2, "Fornitori", "FOR"},
    {3, "Clienti", "CLI"},             {4, "Articoli", "ART"},
    {5, "Formazione elenchi", "FEL"},  {6, "Stampa scheda", "STC"},
    {7, "Vendita al banco", "VEB"},    {19, "Vendite e prenotazioni", "PREN"},
    {20, "Emissione DDT", "DDT"},      {8, "Emissione fatture", "VEF"},
    {9, "Preventivi", "PRE"},          {10, "Scarico saggi", "SAG"},
    {11, "Inserimento ordini", "IOR"}, {12, "Carico di magazzino", "CAR"},
    {18, "Reso a fornitore", "RESO"},  {13, "Movimenti contabili", "MOV"},
    {14, "Schede contabili", "SSC"},   {15, "Stampa ordini", "SOR"},
    {16, "Numeratori", "NUM"},         {17, "Seleziona stampanti", "STA"},
};

// The keys that run nothing in the reduced edition.
const char* const kNullaRidotta[] = {"FEL", "STC", "IOR", "MOV", "SSC", "SOR", "STA", "RESO"};

// The name under a picture: two short lines at most, so that twenty fit a 1366-pixel screen.
QString nomeSottoFigura(const QString& nome) {
    const QStringList parole = nome.split(QLatin1Char(' '));
    if (parole.size() < 2)
        return nome;
    // The break that makes the longer line shortest.
    int migliore = 1;
    int lunghezza = INT_MAX;
    for (int i = 1; i < parole.size(); ++i) {
        const int l = std::max(parole.mid(0, i).join(QLatin1Char(' ')).size(), parole.mid(i).join(QLatin1Char(' ')).size());
        // The strict comparison keeps the earlier break when two are equally good.
        if (l < lunghezza) {
            lunghezza = l;
            migliore = i;
        }
    }
    return parole.mid(0, migliore).join(QLatin1Char(' ')) + QLatin1Char('\n') + parole.mid(migliore).join(QLatin1Char(' '));
}

// The window that a key opens, or the document window it creates ("" for none).
struct Destinazione {
    const char* chiave;
    const char* finestra;
    bool documento;
};

// This table settles whether a key is available, not what it opens: BARRA1_ButtonClick has its own
// branch for that, so a new key needs an entry in both. Several keys may share a window, as DDT,
// VEF and PRE do with frmVendite. STA has no row, which leaves its button disabled in every
// edition.
const Destinazione kDestinazioni[] = {
    {"PRO", "frmProduttori", false}, {"FOR", "frmFornitori", false}, {"CLI", "frmClienti", false},
    {"ART", "frmArticoli", false},   {"FEL", "frmElenchi", false},    {"STC", "frmElenchi", false},
    {"VEB", "frmVenbanco", true},    {"PREN", "frmVenprenot", true},  {"DDT", "frmVendite", true},
    {"VEF", "frmVendite", true},     {"PRE", "frmVendite", true},     {"SAG", "frmSaggi", true},
    {"IOR", "frmInsordini", false},  {"CAR", "frmAcqMaster", false},  {"RESO", "frmResoMaster", false},
    {"MOV", "frmInscoge", false},    {"SSC", "frmSchecon", false},    {"SOR", "frmStaord", false},
    {"NUM", "frmNumeratori", false},
};

} // namespace

QString frmMain::chiavePulsante(int numero) {
    // Numbers outside 1 to 20 give an empty key, which pulsanteDisponibile then finds in no table
    // and answers with false.
    if (numero < 1 || numero > 20)
        return {};
    return QString::fromLatin1(kPulsanti[numero - 1].chiave);
}

void frmMain::IMPOSTAbarra() {
    const QList<QIcon>& im = immagini1();
    for (int i = 0; i < 20; ++i) {
        // value() gives a null pointer past the end of the list instead of failing, hence the test
        // that follows.
        QAction* a = pulsanti_.value(i);
        if (!a)
            continue;
        const Pulsante& p = kPulsanti[i];
        a->setIcon(im.value(p.immagine - 1));
        a->setText(QString::fromUtf8(p.suggerimento));
        // The toolbar shows the icon text, broken over two lines, while the action's text and
        // tooltip keep the name on one line.
        a->setIconText(nomeSottoFigura(QString::fromUtf8(p.suggerimento)));
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        // The click handler connected in the constructor reads the key from here when the button
        // is pressed; until this is set, a click passes an empty key and runs nothing.
        a->setData(QString::fromLatin1(p.chiave));
    }
}

bool frmMain::pulsanteDisponibile(const QString& chiave) const {
    const QString k = chiave.toUpper();
    // The edition is tested first because a key barred in the reduced edition may still have its
    // command registered.
    if (!currentEdition().isFull())
        for (const char* n : kNullaRidotta)
            if (k == QLatin1String(n))
                return false;
    for (const Destinazione& d : kDestinazioni)
        if (k == QLatin1String(d.chiave))
            return d.documento ? commands().containsDocument(QLatin1String(d.finestra))
                               : commands().contains(QLatin1String(d.finestra));
    return false; // STA and unknown keys run nothing
}

void frmMain::BARRA1_ButtonClick(const QString& chiave) {
    const QString k = chiave.toUpper();
    // Availability is asked again at the click, since the key may come from a caller other than an
    // enabled button.
    if (!pulsanteDisponibile(k))
        return;
    // Going through esegui turns a database or standard exception from an opening procedure into a
    // message, and the main window goes on; ProgramEnded still passes through.
    esegui([&] {
        if (k == QLatin1String("PRO"))
            APREproduttori();
        else if (k == QLatin1String("FOR"))
            APREfornitori();
        else if (k == QLatin1String("CLI"))
            APREclienti();
        else if (k == QLatin1String("ART"))
            APREarticoli();
        else if (k == QLatin1String("FEL"))
            APREelenchi();
        else if (k == QLatin1String("STC"))
            APREstampaelenchi();
        else if (k == QLatin1String("VEB"))
            APREvenditebanco();
        else if (k == QLatin1String("PREN"))
            APREvenditeprenotazioni();
        else if (k == QLatin1String("DDT"))
            APREddt();
        else if (k == QLatin1String("VEF"))
            APREfatturazione();
        else if (k == QLatin1String("PRE"))
            APREpreventivi();
        else if (k == QLatin1String("SAG"))
            APREsaggi();
        else if (k == QLatin1String("IOR"))
            APREordini();
        else if (k == QLatin1String("CAR"))
            APREcarico();
        else if (k == QLatin1String("RESO"))
            APREreso();
        else if (k == QLatin1String("MOV"))
            APREmovimenticontabili();
        else if (k == QLatin1String("SSC"))
            APREschedecontabili();
        else if (k == QLatin1String("SOR"))
            APREstampaordini();
        else if (k == QLatin1String("NUM"))
            APREnumeratori();
    });
}

} // namespace velmo::app
