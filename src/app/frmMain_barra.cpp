// The toolbar BARRA1, its twenty pictures and the dispatch of its keys.
#include "app/frmMain.h"

#include "app/openers.h"
#include "util/commands.h"
#include "util/edition.h"

#include <QAction>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFont>
#include <QPainter>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace velmo::app {

namespace {

struct Pulsante {
    int immagine;
    const char* suggerimento;
    const char* chiave;
};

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

// A picture of the image list: a coloured tile with the initials of what it stands for.
QIcon disegna(const char* sigla, QColor colore) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colore);
    g.setPen(colore.darker(150));
    g.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromLatin1(sigla));
    return QIcon(p);
}

// The pictures of the image list, in its order, from the Tango icon set (public domain, installed
// by scripts/setup from the tango-icon-theme package); a lettered tile stands in where it is missing.
const char* const kFigure[20] = {
    "x-office-address-book", "contact-new",   "system-users",        "package-x-generic",
    "x-office-spreadsheet",  "document-print", "accessories-calculator", "x-office-document",
    "x-office-document-template", "edit-copy", "document-new",      "list-add",
    "accessories-text-editor", "text-x-generic", "document-print-preview", "preferences-system",
    "printer",               "edit-undo",      "appointment-new",     "mail-forward",
};

QIcon dalTema(const char* nome) {
    static const QStringList cartelle = [] {
        QStringList l;
        for (const QString& base : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons/Tango"),
                                                             QStandardPaths::LocateDirectory))
            for (const char* dimensione : {"32x32", "48x48", "24x24"})
                for (const char* gruppo : {"actions", "apps", "categories", "devices", "mimetypes", "places", "status"})
                    l << base + QLatin1Char('/') + QLatin1String(dimensione) + QLatin1Char('/') + QLatin1String(gruppo);
        if (l.isEmpty())
            for (const char* dimensione : {"32x32", "48x48", "24x24"})
                for (const char* gruppo : {"actions", "apps", "categories", "devices", "mimetypes", "places", "status"})
                    l << QStringLiteral("/usr/share/icons/Tango/") + QLatin1String(dimensione) + QLatin1Char('/') +
                             QLatin1String(gruppo);
        return l;
    }();
    QIcon icona;
    for (const QString& c : cartelle) {
        const QString file = c + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png");
        if (QFileInfo::exists(file))
            icona.addFile(file);
    }
    return icona;
}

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

const QList<QIcon>& immagini1() {
    static const QList<QIcon> immagini = [] {
        struct Disegno {
            const char* sigla;
            QColor colore;
        };
        const Disegno d[20] = {
            {"Pr", QColor(0x8e, 0x44, 0xad)}, {"Fo", QColor(0x2c, 0x3e, 0x50)}, {"Cl", QColor(0x27, 0x80, 0xb9)},
            {"Ar", QColor(0x16, 0xa0, 0x85)}, {"El", QColor(0xd3, 0x54, 0x00)}, {"Se", QColor(0xe6, 0x7e, 0x22)},
            {"Vb", QColor(0xc0, 0x39, 0x2b)}, {"Fa", QColor(0x2e, 0x86, 0xc1)}, {"Pv", QColor(0x7f, 0x8c, 0x8d)},
            {"Sg", QColor(0x1e, 0x84, 0x49)}, {"Or", QColor(0xb7, 0x95, 0x0b)}, {"Ca", QColor(0x40, 0x80, 0x00)},
            {"Mc", QColor(0x5b, 0x2c, 0x6f)}, {"Sc", QColor(0x1a, 0x52, 0x76)}, {"So", QColor(0x9a, 0x7d, 0x0a)},
            {"Nu", QColor(0x56, 0x65, 0x73)}, {"St", QColor(0x34, 0x49, 0x5e)}, {"Rf", QColor(0x81, 0x99, 0xeb)},
            {"Vp", QColor(0xe7, 0x4c, 0x3c)}, {"Dd", QColor(0xc0, 0x80, 0x00)},
        };
        QList<QIcon> l;
        for (int i = 0; i < 20; ++i) {
            const QIcon figura = dalTema(kFigure[i]);
            l.append(figura.isNull() ? disegna(d[i].sigla, d[i].colore) : figura);
        }
        return l;
    }();
    return immagini;
}

QIcon iconaProgramma() {
    static const QIcon icona = disegna("V", QColor(0x1f, 0x4e, 0x79));
    return icona;
}

QString frmMain::chiavePulsante(int numero) {
    if (numero < 1 || numero > 20)
        return {};
    return QString::fromLatin1(kPulsanti[numero - 1].chiave);
}

void frmMain::IMPOSTAbarra() {
    const QList<QIcon>& im = immagini1();
    for (int i = 0; i < 20; ++i) {
        QAction* a = pulsanti_.value(i);
        if (!a)
            continue;
        const Pulsante& p = kPulsanti[i];
        a->setIcon(im.value(p.immagine - 1));
        a->setText(QString::fromUtf8(p.suggerimento));
        a->setIconText(nomeSottoFigura(QString::fromUtf8(p.suggerimento)));
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        a->setData(QString::fromLatin1(p.chiave));
    }
}

bool frmMain::pulsanteDisponibile(const QString& chiave) const {
    const QString k = chiave.toUpper();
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
    if (!pulsanteDisponibile(k))
        return;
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
