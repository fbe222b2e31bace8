#include "galleria.h"

#include "accounting/accounting.h"
#include "adoptions/scambio.h"
#include "app/core_commands.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/launcher_databases.h"
#include "app/startup.h"
#include "fidelity/fidelity.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/qtapp.h"
#include "printing/printing.h"
#include "tools/comandi_velmomax.h"
#include "sales/registra_differita.h"
#include "yearend/cambio_anno_comandi.h"
#include "schema/create.h"
#include "schema/seeds.h"
#include "util/edition.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"
#include "support/testi_leggibili.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextEdit>

#include <cstdio>

using namespace velmo;

namespace galleria {

namespace {

std::vector<Voce>& tutte() {
    static std::vector<Voce> v;
    return v;
}

void log(const QString& s) { std::fprintf(stderr, "galleria: %s\n", qPrintable(s)); }

// Answers every question as a user pressing Enter would, and writes it to the log; a modal
// window opened by a step is closed at once (an entry that wants one opens it itself).
class RisposteNormali : public dialogs::Provider {
public:
    // While an entry's windows are closed, a question whether to close is answered yes: an
    // entry that leaves a sale open must not keep its window over the entries after it.
    static inline bool chiusura = false;

    int msgBox(const QString& text, int flags, const QString&) override {
        log(QStringLiteral("messaggio: ") + text);
        const int buttons = flags & 7;
        const int second = chiusura ? 0 : flags & dialogs::vbDefaultButton2;
        switch (buttons) {
        case dialogs::vbOKCancel: return second ? dialogs::vbCancel : dialogs::vbOK;
        case dialogs::vbYesNo:
        case dialogs::vbYesNoCancel: return second ? dialogs::vbNo : dialogs::vbYes;
        case dialogs::vbRetryCancel: return dialogs::vbCancel;
        case dialogs::vbAbortRetryIgnore: return dialogs::vbIgnore;
        default: return dialogs::vbOK;
        }
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&, const QString& def) override {
        log(QStringLiteral("richiesta: ") + prompt);
        return def;
    }
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString& current) override { return current; }
    QList<dialogs::PrinterInfo> printers() override {
        return {{QStringLiteral("Ufficio"), true}, {QStringLiteral("Epson Ricevute"), false}};
    }
    void runModal(Form& form) override {
        log(QStringLiteral("finestra modale chiusa: ") + form.formName());
        form.Unload();
    }
};

const QString DATI = QStringLiteral("C:\\DIZOROZE");

db::DatabasePtr apri(const QString& percorso, const QString& password) {
    db::OpenOptions o;
    o.password = password;
    return db::Database::open(percorso, o);
}

// The installation, as the first-run set-up leaves it, with one company and its archive.
void installazione(Campione& c) {
    const util::Edition& e = util::Edition::Velmomax;
    const util::InstallationSettings s;
    QDir(QString::fromLocal8Bit(qgetenv("VELMO_DRIVES"))).mkpath(QStringLiteral("c"));
    files::setAppPathWin(DATI);
    files::makeFolder(DATI + QStringLiteral("\\SYS"));
    const QString sys = DATI + QStringLiteral("\\SYS\\VELMOMAX_SYS.MDB");
    const QString com = DATI + QStringLiteral("\\SYS\\VELMOMAX_COM.MDB");
    schema::seedSystemRows(*schema::createDatabase(sys, schema::DbKind::System, s.passwordSistema), e.VERSIONEsistema);
    schema::seedCommonRows(*schema::createDatabase(com, schema::DbKind::Common, s.passwordComune), e.VERSIONEcomune);
    schema::createDatabase(DATI + QStringLiteral("\\SYS\\VELMOMAX_ARK.MDB"), schema::DbKind::Archive, s.passwordArchivi);

    Context& x = ctx();
    x.DATAversione = e.DATAversione;
    x.VERSIONEprogramma = e.VERSIONEprogramma;
    x.NOMEarchiviomodello = e.NOMEarchiviomodello;
    x.NOMEdbcomune = e.NOMEdbcomune;
    x.NOMEdbsistema = e.NOMEdbsistema;
    x.PRODOTTOprogramma = e.PRODOTTOprogramma;
    x.VERSIONEeseguibile = e.VERSIONEeseguibile;
    x.VERSIONEarchivio = e.VERSIONEarchivio;
    x.VERSIONEsistema = e.VERSIONEsistema;
    x.VERSIONEcomune = e.VERSIONEcomune;
    x.PERCORSOdati = DATI;
    x.PERCORSOdbcomune = com;
    setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)); });
    x.DATAlavoro = today();
    app::impostaColoriIniziali();
    x.DBsistema = apri(sys, s.passwordSistema);
    x.DBcomune = apri(com, s.passwordComune);
    x.DBsistema->execute(QStringLiteral("UPDATE sys_dati_inst SET CARTELLADATI = ?, drivedati = 'C'"), {DATI});
    x.DBsistema->execute(QStringLiteral("UPDATE INFO SET ANNO_CATA = '2023'"));
    x.DBsistema->execute(
        QStringLiteral("INSERT INTO sys_ute (codice, descrizione, password, supervisor, passcanc) VALUES (?, ?, ?, 'S', 'S')"),
        {QStringLiteral("DIZOVU"), QStringLiteral("Supervisore"), util::hashPassword(QString())});
    x.DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc, password) VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("001"), 2024, QStringLiteral("LIBRERIA DEL CORSO"), util::hashPassword(QString())});

    c.archivio = DATI + QStringLiteral("\\DATI\\001_2024\\VelmomaxARC.mdb");
    files::makeFolder(DATI + QStringLiteral("\\DATI\\001_2024"));
    db::DatabasePtr a = schema::createDatabase(c.archivio, schema::DbKind::Archive, s.passwordArchivi);
    // A shop that numbers its invoices and delivery notes in two sections each.
    a->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, anno, versione, GENCODICEART, giornicopie, sezio, sezioboll) "
                              "VALUES ('Libreria del Corso S.r.l.', 2024, ?, 'A', -1, 2, 2)"),
               {x.VERSIONEarchivio});
    a->execute(QStringLiteral("INSERT INTO vlm_dittpara (artinv) VALUES ('G')"));
    for (const auto& [tip, cod, des] : {std::tuple{"CI", "22", "Iva 22%"}, std::tuple{"CI", "4", "Iva 4% libri"},
                                        std::tuple{"CI", "21", "Iva 21%"}})
        a->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                   {QString::fromUtf8(tip), QString::fromUtf8(cod), QString::fromUtf8(des)});
    for (const auto& [cod, rag] : {std::pair{"C0001", "Rossi Mario"}, std::pair{"C0002", "Bianchi Laura"},
                                   std::pair{"C0003", "Scuola Media G. Verdi"}})
        a->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"),
                   {QString::fromUtf8(cod), QString::fromUtf8(rag)});
    for (const auto& [cod, rag] : {std::pair{"F0001", "Distribuzione Libri Nord"}, std::pair{"F0002", "Cartoleria Ingrosso"}})
        a->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES (?, ?)"),
                   {QString::fromUtf8(cod), QString::fromUtf8(rag)});
    struct Art {
        const char* codice;
        const char* descriz;
        const char* bc;
        double prezzo;
        double giacenza;
    };
    for (const Art& r : {Art{"9788804668237", "I PROMESSI SPOSI - EDIZIONE SCOLASTICA", "9788804668237", 12.50, 7},
                         Art{"9788808123456", "MATEMATICA BLU 1", "9788808123456", 27.90, 3},
                         Art{"QUAD01", "QUADERNO A4 RIGHE", "8001234567890", 1.20, 120}})
        a->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, PREZZO, GIACENZA) VALUES (?, ?, ?, ?, ?)"),
                   {QString::fromUtf8(r.codice), QString::fromUtf8(r.descriz), QString::fromUtf8(r.bc), r.prezzo, r.giacenza});
    a->close();

    x.RSdatiinstallazione = x.DBsistema->openRecordset(app::SQL_DATI_INST);
    x.RSutenti = x.DBsistema->openRecordset(app::SQL_UTENTI);
    x.RSaziende = x.DBsistema->openRecordset(app::SQL_AZIENDE);
}

// The smallest screen as a window manager leaves it to the maximized main window, measured under
// openbox at 1366x768: a title bar of 19 above, no border; its menu, toolbar and status bar then
// leave the document area 1366x665.
constexpr int kBarraTitolo = 19;
constexpr QSize kAreaDocumenti(1366, 665);

// Signs in as the program's user would: the login window, the user, the company, "Entra".
void accesso(Campione& c) {
    auto* f = forms::instance<app::frmLogin>(QStringLiteral("frmLogin"));
    f->Show();
    auto sceglie = [](QComboBox* combo, const QString& inizio) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(inizio)) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                return;
            }
    };
    sceglie(f->CMBUTENTI, QStringLiteral("DIZOVU"));
    sceglie(f->cmbditte, QStringLiteral("001"));
    f->cmdentra_Click();
    QCoreApplication::processEvents();
    c.principale = app::mainWindowIfAny();
    if (!c.principale)
        log(QStringLiteral("l'accesso non ha aperto la finestra principale"));
    // Without a manager (a bare X server, offscreen) nothing is maximized as on a shop's desktop:
    // the main window takes the room a manager gives it, so that its windows are judged in the
    // same document area on every display.
    else if (qEnvironmentVariableIsEmpty("VELMO_GESTORE_FINESTRE") && c.principale->screen()) {
        c.principale->setGeometry(c.principale->screen()->availableGeometry().adjusted(0, kBarraTitolo, 0, 0));
        QCoreApplication::processEvents();
    }
}

bool inputSenzaTesto(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->text().trimmed().isEmpty();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

// Part of another control (the editor of a combo or spin box, a cell editor of a list).
bool parteDiAltro(QWidget* w, QWidget* finestra) {
    for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

// Inside a scrolled area: it may lie outside the window and be scrolled to.
bool inAreaScorrevole(QWidget* w, QWidget* finestra) {
    for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p))
            return true;
    return false;
}

QString nome(QWidget* w) {
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
        n += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return n;
}

// A caption as it reads on screen: an access key's "&" takes no room, "&&" is one "&".
QString mostrato(const QString& testo) {
    QString t;
    for (int i = 0; i < testo.size(); ++i) {
        if (testo.at(i) == QLatin1Char('&') && i + 1 < testo.size()) {
            t += testo.at(++i);
            continue;
        }
        t += testo.at(i);
    }
    return t;
}

// The widest line of a caption in a control's type.
int larghezzaTesto(const QWidget* w, const QString& testo) {
    const QFontMetrics m(w->font());
    int largo = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        largo = std::max(largo, m.horizontalAdvance(riga));
    return largo;
}

// A caption wider than the room its control gives it: the control draws it cut, on one side or
// both. Empty when it reads whole.
QString captionTagliata(QWidget* w) {
    auto tagliata = [&](const QString& testo, int serve, int posto) {
        return serve > posto + 1 ? QStringLiteral("%1 \"%2\" tagliato (%3 pixel in %4)").arg(w->objectName(), testo).arg(serve).arg(posto)
                                 : QString();
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->text();
        if (t.trimmed().isEmpty() || Qt::mightBeRichText(t) || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            return {};
        const QString letto = l->buddy() ? mostrato(t) : t;
        // A label on a colour of its own shows its text within it: a letter on the colour's edge
        // reads as lost ("MPORTO GIA' INCASSATO").
        const bool sfondo = l->styleSheet().contains(QLatin1String("background"));
        const int margine = 2 * l->margin() + std::max(0, l->indent());
        const int dentro = sfondo ? std::min(l->contentsRect().width(), l->width() - 4) : l->contentsRect().width();
        if (!l->wordWrap())
            return tagliata(letto, larghezzaTesto(l, letto), dentro - margine);
        // A wrapped caption: every word on its line and every line within the label.
        int parola = 0;
        for (const QString& p : letto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            parola = std::max(parola, larghezzaTesto(l, p));
        if (const QString d = tagliata(letto, parola, l->contentsRect().width() - margine); !d.isEmpty())
            return d;
        const int alto = l->heightForWidth(l->width());
        return alto > l->height() + 1 ? QStringLiteral("%1 \"%2\" tagliato (%3 pixel di altezza in %4)")
                                            .arg(w->objectName(), letto)
                                            .arg(alto)
                                            .arg(l->height())
                                      : QString();
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().trimmed().isEmpty())
            return {};
        // A function key's caption that names a key names its own: F10 never shows "F0". The
        // article card's F5 reads F4 as its design words it.
        static const QRegularExpression tasto(QStringLiteral("^CMDF(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression nomina(QStringLiteral("^F(\\d+)"));
        static const QStringList proprie{QStringLiteral("F4 Visualizza solo prenotazioni")};
        if (const auto m = tasto.match(b->objectName()); m.hasMatch()) {
            const QString letto = mostrato(b->text()).trimmed();
            if (const auto n = nomina.match(letto); n.hasMatch() && n.captured(1) != m.captured(1) && !proprie.contains(letto))
                return QStringLiteral("%1 \"%2\" non legge il suo tasto F%3").arg(b->objectName(), letto, m.captured(1));
        }
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        o.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const QString letto = mostrato(b->text());
        return tagliata(letto, larghezzaTesto(b, letto) + icona, dentro.width());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        if (b->text().trimmed().isEmpty())
            return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const bool spunta = qobject_cast<QCheckBox*>(w);
        const QRect dentro = b->style()->subElementRect(spunta ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        const QString letto = mostrato(b->text());
        return tagliata(letto, larghezzaTesto(b, letto), dentro.width());
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty())
            return {};
        const QString letto = mostrato(g->title());
        return tagliata(letto, larghezzaTesto(g, letto) + 8, g->width());
    }
    return {};
}

// The texts a control shows: its caption or value, its list's items and headings.
QStringList testiMostrati(QWidget* w) {
    QStringList t;
    if (auto* l = qobject_cast<QLabel*>(w))
        t << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        t << b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        t << e->text() << e->placeholderText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        t << p->toPlainText();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        t << g->title();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    else if (auto* tb = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tb->count(); ++i)
            t << tb->tabText(i);
    else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c)
            t << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                t << m->index(r, c).data().toString();
    }
    t << w->toolTip();
    return t;
}

void controllaVisibili(QWidget& finestra, QSet<QString>& out) {
    QSet<QWidget*> conEtichetta;
    for (QLabel* l : finestra.findChildren<QLabel*>())
        if (l->buddy() && !l->isHidden() && !l->text().trimmed().isEmpty())
            conEtichetta.insert(l->buddy());
    const QRect dentro = finestra.rect();
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra) || w->isWindow())
            continue;
        if (!inAreaScorrevole(w, &finestra)) {
            const QRect r(w->mapTo(&finestra, QPoint(0, 0)), w->size());
            if (!r.isEmpty() && !dentro.contains(r))
                out.insert(QStringLiteral("%1 esce dalla finestra (%2,%3 %4x%5)")
                               .arg(nome(w))
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height()));
        }
        if (!parteDiAltro(w, &finestra))
            if (const QString d = captionTagliata(w); !d.isEmpty())
                out.insert(d);
        for (const QString& t : testiMostrati(w))
            if (const QStringList g = velmo::testing::letturaLatin1(t); !g.isEmpty())
                out.insert(QStringLiteral("%1 mostra \"%2\", illeggibile (%3)").arg(nome(w), t, g.join(QStringLiteral(", "))));
        if (!w->isEnabled() || !inputSenzaTesto(w) || parteDiAltro(w, &finestra))
            continue;
        if (conEtichetta.contains(w) || !w->accessibleName().trimmed().isEmpty())
            continue;
        out.insert(QStringLiteral("%1 senza etichetta").arg(nome(w)));
    }
}

} // namespace

Voci::Voci(std::initializer_list<Voce> voci) {
    for (const Voce& v : voci)
        tutte().push_back(v);
}

const std::vector<Voce>& voci() {
    // A registered window without entries of its own is shown as it opens, empty.
    static std::vector<Voce> con;
    con = tutte();
    QSet<QString> proprie;
    for (const Voce& v : tutte())
        proprie.insert(v.finestra.toLower());
    for (const QString& nome : forms::registeredNames())
        if (!proprie.contains(nome.toLower()))
            con.push_back({nome, QStringLiteral("vuota"), [nome](Campione&) -> QWidget* {
                               Form* f = forms::instance(nome);
                               if (f)
                                   f->Show();
                               return f;
                           }});
    return con;
}

const QStringList& nonControllate() {
    // Emptied as each window gets its designed form and its gallery entries.
    static const QStringList l = {};
    return l;
}

QSize spazio(QWidget& finestra) {
    // A window of the document area has the area under the menu and toolbar, less its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget())) {
        QSize area = kAreaDocumenti;
        if (QMdiArea* a = sub->mdiArea(); a && a->isVisible())
            area = a->viewport()->size();
        return area - (sub->size() - finestra.size());
    }
    // A window of its own has the screen, less a usual title bar and border.
    QRect schermo(0, 0, 1366, 768);
    if (QScreen* s = finestra.screen())
        schermo = s->availableGeometry();
    return schermo.size() - QSize(8, 34);
}

QStringList difetti(QWidget& finestra) {
    QSet<QString> out;
    const QSize misura = finestra.size();
    if (misura.width() > 1366 || misura.height() > 768)
        out.insert(QStringLiteral("misura %1x%2 oltre 1366x768").arg(misura.width()).arg(misura.height()));
    // Its smallest size too: a window that cannot shrink to the room it has is cut off.
    const QSize minima = finestra.minimumSizeHint().expandedTo(finestra.minimumSize());
    const QSize posto = spazio(finestra);
    if (minima.width() > posto.width() || minima.height() > posto.height())
        out.insert(QStringLiteral("misura minima %1x%2 oltre %3x%4")
                       .arg(minima.width())
                       .arg(minima.height())
                       .arg(posto.width())
                       .arg(posto.height()));
    // A title wider than the bar that draws it (the window manager's, or the document area's for
    // one of its windows) is drawn cut ("V... ax"): its type bold, beside the bar's icon and buttons.
    {
        QWidget* cornice = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
        QFont grassetto = cornice->font();
        grassetto.setBold(true);
        const int serve = QFontMetrics(grassetto).horizontalAdvance(finestra.windowTitle().trimmed()) + 140;
        if (!finestra.windowTitle().trimmed().isEmpty() && serve > cornice->width())
            out.insert(QStringLiteral("titolo \"%1\" tagliato (%2 pixel in %3)")
                           .arg(finestra.windowTitle().trimmed())
                           .arg(serve)
                           .arg(cornice->width()));
    }
    // A title that ends on a caption reads as one whose value is missing ("-Stampante:").
    if (const QString t = finestra.windowTitle().trimmed(); t.endsWith(QLatin1Char(':')))
        out.insert(QStringLiteral("titolo \"%1\" senza il suo valore").arg(finestra.windowTitle()));
    if (const QStringList g = velmo::testing::letturaLatin1(finestra.windowTitle()); !g.isEmpty())
        out.insert(QStringLiteral("titolo \"%1\" illeggibile").arg(finestra.windowTitle()));
    controllaVisibili(finestra, out);
    // Every page of every tab: a page not shown is looked at when it is.
    for (QTabWidget* t : finestra.findChildren<QTabWidget*>()) {
        if (!t->isVisibleTo(&finestra))
            continue;
        const int prima = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == prima || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            controllaVisibili(finestra, out);
        }
        t->setCurrentIndex(prima);
    }
    QStringList l = out.values();
    l.sort();
    return l;
}

QString conVoce(const Voce& v, const std::function<void(QWidget&)>& con) {
    Campione& c = Campione::prepara();
    QString errore;
    QPointer<QWidget> w;
    try {
        w = v.apre(c);
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
    } catch (...) {
        errore = QStringLiteral("eccezione");
    }
    if (!w && errore.isEmpty())
        errore = QStringLiteral("nessuna finestra");
    if (w) {
        if (!w->isVisible())
            w->show();
        QCoreApplication::processEvents();
        con(*w);
    }
    // Back to the main window alone: every other window closed, fresh instances next time.
    RisposteNormali::chiusura = true;
    for (Form* f : forms::openForms())
        try {
            f->Unload();
        } catch (...) {
        }
    RisposteNormali::chiusura = false;
    forms::destroyInstances();
    QCoreApplication::processEvents();
    return errore;
}

Campione& Campione::prepara() {
    static Campione* c = nullptr;
    if (!c) {
        c = new Campione;
        installazione(*c);
        accesso(*c);
    }
    return *c;
}

void sottocontoInterfaccia(const QString& codice) {
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT ?, ? "
                                            "WHERE NOT EXISTS (SELECT 1 FROM vlm_con WHERE CODICE = ?)"),
                             {codice, QStringLiteral("Conto ") + codice, codice});
}

void interfacciaVendite() {
    Context& x = ctx();
    x.IVAstandard = QStringLiteral("22");
    x.IVAesente = QStringLiteral("E15");
    x.IVAtrasporto = QStringLiteral("22");
    int n = 0;
    for (QString* conto : {&x.CONTOcassa, &x.CONTOriba, &x.CONTOricavitrasporto, &x.CONTOvendite, &x.CONTOriporto,
                           &x.CONTOivavendite, &x.CONTOabbuoni}) {
        *conto = QStringLiteral("05%1").arg(++n, 2, 10, QLatin1Char('0'));
        sottocontoInterfaccia(*conto);
    }
    x.DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET IVASTANDARD = ?, ivaESENTE = ?, IVASPTRASP = ?, conve = ?, "
                                        "conRIBA = ?, RICTRA = ?, conRI = ?, concR = ?, conIVA = ?, conABB = ?"),
                         {x.IVAstandard, x.IVAesente, x.IVAtrasporto, x.CONTOcassa, x.CONTOriba, x.CONTOricavitrasporto,
                          x.CONTOvendite, x.CONTOriporto, x.CONTOivavendite, x.CONTOabbuoni});
}

void interfacciaAcquisti() {
    interfacciaVendite();
    Context& x = ctx();
    x.CONTOspesetrasporto = QStringLiteral("0402");
    x.CONTOspesevarie = QStringLiteral("0404");
    x.CONTOacquisti = QStringLiteral("0401");
    x.CONTOivaacquisti = QStringLiteral("0302");
    x.DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET conSPESE = ?, SPEVA = ?, conAC = ?, IVAACQ = ?"),
                         {x.CONTOspesetrasporto, x.CONTOspesevarie, x.CONTOacquisti, x.CONTOivaacquisti});
    for (const QString& conto : {x.CONTOspesetrasporto, x.CONTOspesevarie, x.CONTOacquisti, x.CONTOivaacquisti})
        sottocontoInterfaccia(conto);
}

Lavoro::Lavoro() {
    if (!cartella_.isValid()) return;
    const QString temporanei = cartella_.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temporanei);
    qputenv("TMPDIR", QFile::encodeName(temporanei));
    qputenv("VELMO_DRIVES", QFile::encodeName(cartella_.filePath(QStringLiteral("unita"))));
    QDir().mkpath(cartella_.filePath(QStringLiteral("unita")));
}

void preparaProgramma() {
    qtapp::setupItalian(*qApp);
    util::setCurrentEdition(util::Edition::Velmomax);
    dialogs::setAppTitle(QStringLiteral("Velmomax"));
    dialogs::setProvider(std::make_unique<RisposteNormali>());
    setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    util::setInstallationSettings(util::InstallationSettings{});
    app::registerStartupForms();
    tools::registraComandiVelmomax(util::commands());
}

} // namespace galleria
