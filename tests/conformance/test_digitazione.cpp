// The typing test: what a person types and pastes into the figure and date boxes of the windows
// that write, followed by the window's write key, on a real X server with real message boxes.
// Each hostile value (digit runs a scanner sends, pastes with blanks and line ends, thousands
// dots, several commas, letters, signs, 14-digit figures, full-width digits, impossible dates,
// years 0024, 2424, 9999, 99999, far from the working year) is either refused with a message and
// nothing written, or taken as exactly the value typed. A failure names the window, the box, the
// value and what was written or shown; the archive check finds nothing after all of them.
#include "galleria.h"
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "company/numeratori.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "samples/saggi_operazione.h"
#include "util/battitura_cifre.h"
#include "util/commands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace velmo;
using conformita::attendi;
using conformita::calma;
using conformita::Guardiano;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

db::Database& archivio() { return *ctx().DBazienda; }

QString nomeFuoco() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : s("(nessuno)");
}

void premi(int tasto, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (dove)
        QTest::keyClick(dove, Qt::Key(tasto), m);
}

// Every window closed, its questions answered yes.
void chiudeTutte(Guardiano& g) {
    g.siPerDefault = true;
    for (Form* o : forms::openForms())
        o->Unload();
    calma(g);
    g.siPerDefault = false;
}

// A value as a person types it (key by key), a scanner sends it (its digits and Enter) or a person
// pastes it (Ctrl+V, or the middle button with the text selected elsewhere), or the box emptied.
enum class Modo { Digita, Scansione, Incolla, Mezzo, Svuota };

struct Ostile {
    const char* testo;
    Modo modo = Modo::Digita;
    bool conferma = false; // a date far from the working year: the question answered Sì
};

constexpr Modo incolla = Modo::Incolla;

const Ostile kCifre[] = {
    {"1234567"},        {"12345678"},      {"8001234567890"},  {"800 1234 5", incolla}, {"12\n", incolla},
    {"7,5 \n", incolla}, {"1.234,50"},      {"12.345.678,90"},  {"1,2,3"},               {"12a"},
    {"abc"},            {"-5"},            {"-0"},             {"+5"},                  {"12345678901234"},
    {"12.345.678.901.234", incolla},       {"\uff11\uff10\uff10", incolla},              {"1e5"},
    {"1/2"},            {","},             {"-"},              {"7.9"},                 {"12,345"},
    {"2"},
    // Decimals beyond the box, the dot key as the decimal comma before three digits, exponents,
    // leading separators, codes pasted whole or scanned after a minus.
    {"0,005"},          {"9999999,9999"},  {"1.000"},          {"1.000", incolla},      {"2,50"},
    {"1,5e2"},          {".5"},            {",5"},             {"80012345", incolla},   {"-12345678"},
    {"1234567890123456789012345678901234567890", incolla},     {"8001234567890", Modo::Mezzo},
    {"3", Modo::Mezzo},         {"8001234567890", Modo::Scansione}, {"-8001234567890", Modo::Scansione},
};

const Ostile kDate[] = {
    {"31/02/2024"}, {"00/00/00"},   {"29/02/2023"}, {"15/03/0024"}, {"15/03/2424"}, {"31/12/9999"},
    {"15/03/99999"}, {"01/01/1899"}, {"29022025"},  {"15/03/2030"}, {"15/03/2030", Modo::Digita, true},
    {"15/03/2018"}, {"15/03/202"},  {"150324"},     {"15032024"},   {"16/03/24"},
    // Letters a date's mask would drop, typed and pasted.
    {"aa/bb/cccc"}, {"3l/12/2024"}, {"3l/12/2024", incolla}, {"1x032024", Modo::Mezzo},
    // The year before: a document's own date asks about it, the others take it.
    {"15/03/2023"}, {"15/03/2023", Modo::Digita, true},
};

// The short form of a window's trials (the one CI runs): every value on the window's first box of
// each list, the others each with a share of the values in turn (a third, less in a window of many
// boxes of one kind); VELMO_DIGITAZIONE_COMPLETA tries every value on every box.
bool completa() { return qEnvironmentVariableIntValue("VELMO_DIGITAZIONE_COMPLETA") > 0; }
bool daProvare(int casella, int valore, int caselle) {
    if (completa() || casella == 0)
        return true;
    return (casella + valore) % std::max(3, caselle / 2) == 0;
}

// What a window is tried in: how it opens on an entry, which boxes are typed into, the key that
// writes, and what it wrote for a box.
struct Finestra {
    QString nome;
    std::function<Form*(Guardiano&)> apre;       // opened, on its entry; nullptr: not opened (failure)
    std::function<bool(Form*&, Guardiano&)> pronta; // back on its entry after an attempt (it may change the window)
    QStringList cifre, date;                     // the boxes, by name
    QStringList necessarie;                      // the boxes the write cannot do without: emptied, asked for
    int tasto = 9;                               // the write key
    bool clic = false;                           // its button clicked instead (the key is the field's own there)
    int seSpento = 0;                            // the key pressed instead while the write key is grey (0: none)
    QStringList tabelle;                         // what a refusal must leave as it was
    std::function<QString(Form*)> elenco;        // and what the window holds written, where it writes into a list first
    std::function<void(Form*)> ricorda;          // called before each value is typed: what `scritto` compares with
    // The figure or date the archive holds for a box after a write (its text); nullopt: not known.
    std::function<std::optional<QString>(const QString& casella)> scritto;
    // A modal window tried where it stands (opened by the test over the window under it): left
    // to the trials, and alone closed after them.
    QPointer<Form> modale;
};

// The rows of some tables, as one fingerprint.
QByteArray impronta(const QStringList& tabelle) {
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const QString& t : tabelle) {
        // The users' table stands in the system database.
        db::Database& d = t.startsWith(QLatin1String("sys_")) ? *ctx().DBsistema : archivio();
        db::Recordset r = d.openRecordset(s("SELECT * FROM ") + t);
        const int n = int(r.fieldNames().size());
        for (; !r.EOF_(); r.MoveNext())
            for (int i = 0; i < n; ++i)
                h.addData(r.field(i).str().toUtf8() + '|');
        h.addData(QByteArray("#"));
    }
    return h.result();
}

// A message the rule gives: its refusal, its code, its question, or the box's own words.
bool delRegola(const QString& t, const caselle::Regola* r) {
    // A box's own words come first, the box and value below them.
    return t.startsWith(s("Attenzione: il valore \"")) || t == caselle::messaggioCodice() ||
           t.startsWith(s("Attenzione: la casella \"")) ||
           t.contains(s("è lontana dall'anno di lavoro")) ||
           (r && !r->messaggio.isEmpty() && t.startsWith(r->messaggio + s("\nIl valore \"")));
}

struct Esito {
    QStringList problemi;
    int prove = 0, rifiutate = 0, prese = 0;
};

// The rule's reading of a text: the value as its box shows it, or nothing when refused (a date
// far from the working year is refused when the question is answered No).
std::optional<QString> lettura(const QString& testo, const caselle::Regola& r, bool conferma = false) {
    if (r.data_()) {
        const caselle::LetturaData l = caselle::leggeData(testo, r);
        if (l.vuota || !l.data.isValid() || (l.lontana && !conferma))
            return std::nullopt;
        return l.data.toString(Qt::ISODate);
    }
    const caselle::Lettura l = caselle::leggeCifra(testo, r);
    if (l.vuota || !l.valore)
        return std::nullopt;
    return caselle::testoCifra(*l.valore, r.conDecimali(4));
}

// The archive's text of a stored figure or date, in the form `lettura` gives.
QString comeLettura(const QString& memorizzato, const caselle::Regola& r) {
    if (r.data_())
        return vb::parseDate(memorizzato.left(10)).isValid() ? vb::parseDate(memorizzato.left(10)).toString(Qt::ISODate)
                                                              : QDate::fromString(memorizzato.left(10), Qt::ISODate).toString(Qt::ISODate);
    // A list shows Italian figures ("1.234.567,00"), the archive a decimal comma or point.
    QString t = memorizzato.trimmed();
    if (t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.'));
    else
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return caselle::testoCifra(vb::Currency::parse(t), r.conDecimali(4));
}

// The page of its tabs that holds a box, shown as a person clicks its tab.
void mostraPagina(QWidget* box) {
    for (QWidget* figlio = box, *p = box->parentWidget(); p; figlio = p, p = p->parentWidget())
        if (auto* pagine = qobject_cast<QStackedWidget*>(p); pagine && pagine->currentWidget() != figlio) {
            if (auto* schede = qobject_cast<QTabWidget*>(pagine->parentWidget()))
                schede->setCurrentWidget(figlio);
            else
                pagine->setCurrentWidget(figlio);
        }
}

// The field a box is left for while keys are typed into it (not a message box over it), and what
// the box held then, before its rule read it.
class Uscita : public QObject {
public:
    // Ahead of the program's own filters, which may keep the event from the box.
    explicit Uscita(QLineEdit* box) : box_(box) { qApp->installEventFilter(this); }
    ~Uscita() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == box_ && e->type() == QEvent::FocusOut && !verso && !forms::traFinestre(static_cast<QFocusEvent*>(e))) {
            QWidget* ora = QApplication::focusWidget();
            if (ora && ora->window() == box_->window()) {
                verso = ora;
                testo = box_->text();
            }
        }
        return false;
    }
    QPointer<QWidget> verso;
    QString testo;

private:
    QPointer<QLineEdit> box_;
};

// False when the window no longer comes back to its entry: what is left cannot be tried.
bool prova(Finestra& w, Form*& f, QLineEdit* box, const Ostile& v, Guardiano& g, Esito& e) {
    const QString dove = QStringLiteral("%1, casella %2, valore \"%3\"").arg(w.nome, box->objectName(), s(v.testo));
    const caselle::Regola* regola = caselle::regola(box);
    if (!regola) {
        e.problemi << dove + s(": la casella non ha una regola");
        return true;
    }
    if (!box->isVisible() && box->window()->isVisible()) {
        mostraPagina(box);
        calma(g);
    }
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) {
        e.problemi << dove + s(": la casella non si può digitare");
        return true;
    }
    ++e.prove;
    QPointer<QLineEdit> c(box);
    conformita::messaggiMostrati();
    box->setFocus();
    attendi([&] { return !c || c->hasFocus(); });
    if (!c)
        return false;
    // What the box holds once entered: a window may fill it as the box before is left.
    const QString prima = box->text();
    QString svuotata = prima;
    const QByteArray prima_ = impronta(w.tabelle) + (w.elenco ? w.elenco(f).toUtf8() : QByteArray());
    if (w.ricorda)
        w.ricorda(f);
    conformita::messaggiMostrati();
    box->selectAll();
    QPointer<QWidget> altrove; // the field the box moved on to as it was typed
    QString lasciata;          // what it held then
    int tasti = int(s(v.testo).size());
    if (v.modo == Modo::Incolla) {
        QGuiApplication::clipboard()->setText(s(v.testo));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (v.modo == Modo::Svuota) {
        // With a key, as a person empties it: the window sees the box changed.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    } else if (v.modo == Modo::Mezzo) {
        // Over the whole text, as a person empties the box and pastes what is selected elsewhere
        // (emptied as an edit of the box, whatever a window's own Delete puts in).
        box->selectAll();
        box->del();
        // The box emptied by the person: what the window leaves in it (a discount's 0) may be the
        // value a refused paste goes back to.
        svuotata = box->text();
        QGuiApplication::clipboard()->setText(s(v.testo), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
    } else {
        tasti = 0;
        // Key by key as a person types them: a quantity moves on to its price once the company's
        // decimals are typed, and what would come after is the price's, so the quantity is tried
        // with the keys it took.
        Uscita uscita(box);
        for (QChar ch : s(v.testo)) {
            if (!c || uscita.verso)
                break;
            QTest::keyClicks(c, QString(ch));
            ++tasti;
        }
        altrove = uscita.verso;
        lasciata = uscita.testo;
        // The scanner's Enter: a code's goes no further, and says why.
        if (v.modo == Modo::Scansione && c && !altrove)
            QTest::keyClick(c, Qt::Key_Return);
    }
    calma(g);
    if (!c)
        return false;
    // What was typed into the box: the value, or the keys it took before it moved on.
    const QString battuto = s(v.testo).left(tasti);
    // A key the box's own filter refused as it was typed is told at once ("Inserire valore
    // numerico") and the box goes on from there; emptied, nothing of the value is left to write.
    const std::vector<conformita::Messaggio> battuti = conformita::messaggiMostrati();
    if (altrove) {
        // Only a quantity moves on, to its price, and only with the company's decimals typed.
        if (altrove->objectName() != QLatin1String("txtpre") || !util::decimaliComplete(lasciata, ctx().FORMATOquantita))
            e.problemi << dove + QStringLiteral(": la casella passa a %1 con \"%2\"").arg(altrove->objectName(), lasciata);
        // Refused as it was left: said, the value before back, nothing left to write.
        if (!lettura(lasciata, *regola)) {
            ++e.rifiutate;
            bool detto = false;
            for (const conformita::Messaggio& m : battuti)
                detto = detto || delRegola(m.testo, regola);
            if (!detto)
                e.problemi << dove + QStringLiteral(": \"%1\" lasciata per il prezzo e rifiutata senza le parole della regola").arg(lasciata);
            if (c->text() != prima)
                e.problemi << dove + QStringLiteral(": \"%1\" rifiutata, la casella tiene \"%2\" (prima \"%3\")").arg(lasciata, c->text(), prima);
            if (impronta(w.tabelle) + (w.elenco ? w.elenco(f).toUtf8() : QByteArray()) != prima_)
                e.problemi << dove + s(": scritto nell'archivio passando al prezzo");
            if (w.pronta(f, g))
                return true;
            e.problemi << dove + s(": la finestra non torna sulla riga dopo la prova");
            return false;
        }
    }
    const bool filtrato = !battuti.empty() && v.modo != Modo::Scansione;
    const QString digitato = c->text();

    if (filtrato && digitato.trimmed().isEmpty()) {
        ++e.rifiutate;
        if (w.pronta(f, g))
            return true;
        e.problemi << dove + s(": la finestra non torna sulla riga dopo la prova");
        return false;
    }
    // A scanner's run of digits is a code, never a figure: the box keeps what it held.
    const bool codice = !regola->data_() && caselle::leggeCifra(battuto, *regola).codice;
    const bool lontana = regola->data_() && caselle::leggeData(battuto, *regola).lontana;
    // A letter typed into a date is no date, whatever a mask kept of the digits.
    bool lettere = false;
    for (QChar ch : battuto)
        lettere = lettere || (regola->data_() && !ch.isDigit() && ch != u'/' && ch != u'-' && ch != u'.');
    const std::optional<QString> attesa = codice || lettere ? std::nullopt : lettura(digitato, *regola, v.conferma);
    bool domanda = false;
    if (lontana)
        g.accoda([&domanda, si = v.conferma](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!box || !box->text().contains(s("è lontana dall'anno di lavoro")))
                return false;
            domanda = true;
            return Guardiano::premi(si ? QMessageBox::Yes : QMessageBox::No)(m);
        });
    // What a person typed is what the box holds, but where the box itself turns keys into
    // others (a date's mask, the whole discounts' blank for a comma).
    const bool tastiPropri = !c->inputMask().isEmpty() || (!regola->data_() && caselle::decimali(*regola) == 0);
    if ((v.modo == Modo::Digita || v.modo == Modo::Scansione) && !tastiPropri && !filtrato && !codice && lettura(battuto, *regola, v.conferma) != attesa)
        e.problemi << dove + QStringLiteral(": la casella mostra \"%1\", che non è il valore digitato").arg(digitato);
    // A scan is ended by its own Enter, the key that would write; otherwise the window's write key.
    if (v.modo == Modo::Scansione) {
    } else if (w.clic) {
        if (QPushButton* b = f->keyButton(w.tasto))
            QTest::mouseClick(b, Qt::LeftButton);
    } else if (QPushButton* b = f->keyButton(w.tasto); w.seSpento && b && !b->isEnabled()) {
        premi(w.seSpento);
    } else {
        premi(Qt::Key_F1 + w.tasto - 1);
    }
    calma(g);
    g.svuota();
    if (lontana && !domanda)
        e.problemi << dove + s(": nessuna domanda sull'anno lontano");
    bool rifiuto = false;
    QStringList visti;
    std::vector<conformita::Messaggio> mostrati = battuti;
    const std::vector<conformita::Messaggio> dalTasto = conformita::messaggiMostrati();
    mostrati.insert(mostrati.end(), dalTasto.begin(), dalTasto.end());
    // One key, one message: the same words twice for the write key tell the person nothing more.
    QStringList letti;
    for (const conformita::Messaggio& m : dalTasto) {
        if (letti.contains(m.testo))
            e.problemi << dove + QStringLiteral(": lo stesso messaggio due volte (%1)").arg(m.testo.left(80));
        letti << m.testo;
    }
    for (const conformita::Messaggio& m : mostrati) {
        visti << m.testo.left(80);
        rifiuto = rifiuto || (delRegola(m.testo, regola) && !(v.conferma && m.testo.contains(s("è lontana dall'anno di lavoro"))));
    }
    const bool scritto = impronta(w.tabelle) + (w.elenco && f ? w.elenco(f).toUtf8() : QByteArray()) != prima_;
    if (!attesa) {
        ++e.rifiutate;
        if (scritto)
            e.problemi << dove + QStringLiteral(": scritto nell'archivio (%1)").arg(w.scritto ? w.scritto(box->objectName()).value_or(s("?")) : s("?"));
        if ((digitato != prima || codice) && !rifiuto && visti.isEmpty())
            e.problemi << dove + s(": rifiutato senza messaggio");
        else if ((digitato != prima || codice || lettere) && !rifiuto)
            e.problemi << dove + QStringLiteral(": rifiutato con parole che non nominano casella e valore (%1)").arg(visti.join(s(" | ")));
        if (c && c->text() == digitato && digitato != prima && digitato != svuotata && v.modo != Modo::Svuota && !digitato.trimmed().isEmpty())
            e.problemi << dove + QStringLiteral(": la casella tiene \"%1\" (prima \"%2\")").arg(digitato, prima);
    } else {
        ++e.prese;
        if (rifiuto)
            e.problemi << dove + QStringLiteral(": rifiutato dalla regola che lo legge (%1)").arg(visti.join(s(" | ")));
        if (scritto && w.scritto) {
            const std::optional<QString> m = w.scritto(box->objectName());
            if (m && comeLettura(*m, *regola) != *attesa)
                e.problemi << dove + QStringLiteral(": scritto %1, digitato %2").arg(*m, *attesa);
        }
    }
    if (w.pronta(f, g))
        return true;
    QStringList dopo;
    for (const conformita::Messaggio& m : conformita::messaggiMostrati())
        dopo << m.testo.left(80);
    e.problemi << dove + QStringLiteral(": la finestra non torna sulla riga dopo la prova (messaggi: %1; chiuse: %2; fuoco in %3)")
                             .arg(visti.join(s(" | ")) + dopo.join(s(" | ")), g.chiuse.join(s(",")), nomeFuoco());
    return false;
}

void provaFinestra(Finestra& w) {
    SCOPED_TRACE(w.nome.toStdString());
    Guardiano g;
    g.inProva = w.modale;
    conformita::messaggiMostrati();
    Form* f = w.apre(g);
    QStringList visti;
    for (const conformita::Messaggio& m : conformita::messaggiMostrati())
        visti << m.testo;
    ASSERT_NE(f, nullptr) << w.nome.toStdString() << ": non si apre sulla riga (fuoco in " << nomeFuoco().toStdString()
                          << "; messaggi: " << visti.join(s(" | ")).toStdString() << ")";
    Esito e;
    auto casella = [&](const QString& n) { return f ? f->findChild<QLineEdit*>(n) : nullptr; };
    auto prove = [&](const QStringList& nomi, const auto& valori) {
        const int n = int(std::size(valori));
        for (int i = 0; i < nomi.size(); ++i)
            for (int j = 0; j < n; ++j) {
                if (!f)
                    return;
                if (!daProvare(i, j, int(nomi.size())))
                    continue;
                if (QLineEdit* b = casella(nomi[i])) {
                    if (!prova(w, f, b, valori[j], g, e))
                        f = nullptr;
                } else {
                    e.problemi << w.nome + s(": nessuna casella ") + nomi[i];
                    break;
                }
            }
    };
    prove(w.cifre, kCifre);
    prove(w.date, kDate);
    // Emptied where the write needs it: asked for, nothing written, no default in its place.
    const Ostile vuota[] = {{"", Modo::Svuota}};
    prove(w.necessarie, vuota);
    std::printf("digitazione: %s, %d prove (%d rifiutate, %d prese)\n", qPrintable(w.nome), e.prove, e.rifiutate, e.prese);
    for (const QString& p : e.problemi)
        ADD_FAILURE() << p.toStdString();
    g.siPerDefault = true;
    if (w.modale)
        w.modale->Unload();
    else
        for (Form* o : forms::openForms())
            o->Unload();
    calma(g);
    g.siPerDefault = false;
}

// The sample's articles with their VAT code and the interface's accounts, as the documents need;
// the archive's differences then (the sample's stock is written without rows, a window tried
// before may have left its own), from which a window's writes are checked.
posting::verifica::Riferimento preparaCampione() {
    galleria::interfacciaAcquisti();
    archivio().execute(s("UPDATE vlm_art SET CODIVA = '22' WHERE CODIVA IS NULL OR CODIVA = ''"));
    return posting::verifica::riferimento(archivio());
}

// The last row written into a table, a column of it.
std::optional<QString> ultimo(const QString& tabella, const QString& colonna) {
    db::Recordset r = archivio().openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(colonna, tabella));
    if (r.EOF_() || r.field(0).isNull())
        return std::nullopt;
    return r.field(0).str();
}

// What a document row's quantity, price and discount boxes wrote, read from its rows table.
std::function<std::optional<QString>(const QString&)> scrittoInRiga(const QString& tabella) {
    return [tabella](const QString& c) -> std::optional<QString> {
        if (c == QLatin1String("txtqua"))
            return ultimo(tabella, s("QUA"));
        if (c == QLatin1String("txtpre"))
            return ultimo(tabella, s("PREZZO"));
        if (c.startsWith(QLatin1String("TXTSCO")))
            return ultimo(tabella, s("SCO") + c.right(1));
        return std::nullopt;
    };
}

// The window's writes, hostile values tried, leave the archive adding up against how it stood.
void archivioQuadra(const posting::verifica::Riferimento& base) {
    const auto difetti = posting::verifica::verificaArchivio(archivio(), base);
    EXPECT_TRUE(difetti.empty()) << posting::verifica::elenco(difetti).toStdString();
}

// --- the windows ----------------------------------------------------------------------------

// A counter sale: the article typed and loaded, the row's figures typed, F9 writes the row.
template <class Finestra_>
bool rigaConArticolo(Form* f, Guardiano& g, const char* campoCodice, const std::function<bool()>& riga) {
    // The rows' page in front, as a person clicks its tab.
    if (auto* q = f->findChild<QLineEdit*>(s("txtqua")); q && !q->isVisible() && f->isVisible()) {
        mostraPagina(q);
        calma(g);
    }
    if (riga())
        return true;
    auto* codice = f->findChild<QLineEdit*>(s(campoCodice));
    if (!codice)
        return false;
    codice->setFocus();
    attendi([&] { return codice->hasFocus(); });
    codice->selectAll();
    QTest::keyClicks(codice, s("QUAD01"));
    // The same title again in the operation: the person goes on ("Testo già venduto ...").
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    return attendi(riga);
}

// A document window's entry row ready: an article in its code box, the quantity open.
bool rigaDelDocumento(Form* f, Guardiano& g) {
    calma(g);
    return rigaConArticolo<Form>(f, g, "txtcodart", [f] {
        auto* q = f->findChild<QLineEdit*>(s("txtqua"));
        return q && q->isEnabled() && q->isVisible() && !f->findChild<QLineEdit*>(s("txtcodart"))->text().isEmpty();
    });
}

using conformita::passi::nuovaOperazione;

} // namespace

TEST(Digitazione, VenditaAlBanco) {
    // Rows with a four-decimal net (1,2 less 7,9 %) among the hostile ones: the VAT summary still
    // sums them to the cent.
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmVenbanco");
    w.pronta = rigaDelDocumento;
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("TXTSCO1"), s("TXTSCO2")};
    w.date = {};
    w.tasto = 9;
    w.tabelle = {s("vlm_01c"), s("vlm_01t"), s("vlm_art")};
    w.scritto = scrittoInRiga(s("vlm_01c"));
    provaFinestra(w);
    archivioQuadra(base);
}

namespace {

// The delivery note: the customer chosen from the selector as a person does, then a row.
Form* apreDdt(Guardiano& g, void (*apri)() = app::APREddt) {
    apri();
    calma(g);
    Form* f = forms::activeForm();
    if (!f || f->formName() != QLatin1String("frmVendite"))
        return nullptr;
    g.accoda(Guardiano::sceltaCliente(s("C0001")));
    premi(Qt::Key_F11);
    calma(g);
    return f;
}

} // namespace

TEST(Digitazione, EmissioneDdtRighe) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmVendite (DDT, righe)");
    w.pronta = rigaDelDocumento;
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = apreDdt(g);
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("TXTSCO1"), s("TXTSCO2")};
    w.tasto = 9;
    w.tabelle = {s("vlm_01cb"), s("vlm_01tb"), s("vlm_art")};
    w.scritto = scrittoInRiga(s("vlm_01cb"));
    provaFinestra(w);
    archivioQuadra(base);
}

namespace {

// The number's date on the foot of a delivery note or an invoice: a row written, the foot's page
// with its number's boxes open (F5), F4 numbering the document with the date typed; an invoice's
// date emptied is asked for (a delivery note's takes the working date: DdtConDataSvuotata).
void provaDataDelPiede(const char* nome, void (*apri)(), const char* casella, const char* testata, const char* campo,
                       bool necessaria) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s(nome);
    w.pronta = [casella](Form* f, Guardiano& g) {
        calma(g);
        auto* d = f->findChild<QLineEdit*>(s(casella));
        return d && d->isEnabled() && d->isVisible();
    };
    w.apre = [&w, apri](Guardiano& g) -> Form* {
        Form* f = apreDdt(g, apri);
        if (!f || !rigaConArticolo<Form>(f, g, "txtcodart", [f] {
                return f->findChild<QLineEdit*>(s("txtqua"))->isEnabled() &&
                       !f->findChild<QLineEdit*>(s("txtcodart"))->text().isEmpty();
            }))
            return nullptr;
        premi(Qt::Key_F9);
        calma(g);
        premi(Qt::Key_Escape);
        calma(g);
        premi(Qt::Key_F5);
        calma(g);
        return w.pronta(f, g) ? f : nullptr;
    };
    w.date = {s(casella)};
    if (necessaria)
        w.necessarie = {s(casella)};
    w.tasto = 4;
    w.tabelle = {s(testata)};
    w.scritto = [testata, campo](const QString&) { return ultimo(s(testata), s(campo)); };
    provaFinestra(w);
    archivioQuadra(base);
}

} // namespace

TEST(Digitazione, EmissioneDdtDataDelPiede) {
    provaDataDelPiede("frmVendite (DDT, piede)", app::APREddt, "txtPdataddt", "vlm_01tb", "DATABOLLA", false);
}

TEST(Digitazione, FatturazioneDataDelPiede) {
    provaDataDelPiede("frmVendite (fattura, piede)", app::APREfatturazione, "txtPdatafat", "vlm_01t", "DATAFAT", true);
}

// The number's date box of the delivery note and of the invoice, on the foot's page: the date
// the window proposes shows as printed ("15/03/24"), whole in its box, without the mask's
// blanks; a four-digit year typed is taken and shown with two.
TEST(Digitazione, DataDelNumeroIntera) {
    preparaCampione();
    struct Caso {
        const char* nome;
        void (*apri)();
        const char* casella;
    } casi[] = {{"DDT", app::APREddt, "txtPdataddt"}, {"fattura", app::APREfatturazione, "txtPdatafat"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        Form* f = apreDdt(g, c.apri);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(rigaConArticolo<Form>(f, g, "txtcodart", [f] {
            return f->findChild<QLineEdit*>(s("txtqua"))->isEnabled() &&
                   !f->findChild<QLineEdit*>(s("txtcodart"))->text().isEmpty();
        }));
        premi(Qt::Key_F9);
        calma(g);
        premi(Qt::Key_Escape);
        calma(g);
        premi(Qt::Key_F5);
        calma(g);
        auto* d = f->findChild<QLineEdit*>(s(c.casella));
        ASSERT_TRUE(d && d->isVisible() && d->isEnabled()) << "fuoco in " << nomeFuoco().toStdString();
        // The proposal: the working date, or typed now where the window proposes none.
        if (!d->text().contains(QRegularExpression(s("\\d")))) {
            d->setFocus();
            d->selectAll();
            QTest::keyClicks(d, s("150324"));
            premi(Qt::Key_Return);
            calma(g);
        }
        const QFontMetrics fm = d->fontMetrics();
        EXPECT_EQ(d->displayText().trimmed(), s("15/03/24")) << "mostra \"" << d->displayText().toStdString() << "\"";
        EXPECT_FALSE(d->displayText().contains(QLatin1Char('_'))) << d->displayText().toStdString();
        EXPECT_GE(d->contentsRect().width(), fm.horizontalAdvance(s("00/00/0000")) + 6)
            << "larga " << d->contentsRect().width() << " px";
        // Typed with four digits of the year from the start of the box: taken, shown with two.
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, s("28122024"));
        premi(Qt::Key_Tab);
        calma(g);
        EXPECT_EQ(caselle::data(d), QDate(2024, 12, 28)) << d->text().toStdString();
        EXPECT_EQ(d->displayText().trimmed(), s("28/12/24"));
        chiudeTutte(g);
    }
}

TEST(Digitazione, RegistrazioneContabile) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', '01', 'Cassa e banche', 'A')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION, MASTRO) VALUES ('S4', 'Cassa', '01')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4) VALUES "
                "('CC', 'PF', 'Pagamento fattura', 1, '', 'A', 3, 'S4', 'D')"));
    const bool modifiche = ctx().UTENTEabilitatomodifiche;
    ctx().UTENTEabilitatomodifiche = true;
    Finestra w;
    w.nome = s("frmInscoge");
    // The rows are the window's list until F4: F5 puts the row typed there.
    auto elenco = [](Form* f) {
        auto* t = f->findChild<QTableWidget*>(s("COrpo"));
        QStringList r;
        for (int i = 0; t && i < t->rowCount(); ++i)
            for (int c = 0; c < t->columnCount(); ++c)
                r << (t->item(i, c) ? t->item(i, c)->text() : QString());
        return r.join(s("|"));
    };
    w.pronta = [](Form* f, Guardiano& g) {
        calma(g);
        auto* i = f->findChild<QLineEdit*>(s("TXTIMP"));
        if (i && i->isEnabled() && i->isVisible())
            return true;
        // A row put into the list: the account again.
        auto* conto = f->findChild<QLineEdit*>(s("txtconto"));
        if (!conto || !conto->isEnabled())
            return false;
        conto->setFocus();
        conto->selectAll();
        QTest::keyClicks(conto, s("C0001"));
        premi(Qt::Key_Return);
        calma(g);
        return i && i->isEnabled() && i->isVisible();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        if (!util::commands().run(s("frmInscoge")))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmInscoge"));
        if (!f)
            return nullptr;
        premi(Qt::Key_F11);
        calma(g);
        auto* causale = f->findChild<QComboBox*>(s("CAUsale"));
        causale->setFocus();
        causale->setEditText(s("Pagamento fattura --(PF)"));
        premi(Qt::Key_Return);
        calma(g);
        return w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("TXTIMP")};
    w.date = {s("txtdat"), s("txtdatdoc"), s("txtdatass")};
    w.tasto = 5;
    // F5 is grey, and does nothing, while the amount is no number: Enter leaves the box then.
    w.seSpento = Qt::Key_Return;
    // F5 writes the row into the entry's list; the archive takes the entry with F4.
    w.tabelle = {s("vlm_01m")};
    w.elenco = elenco;
    static Form* corrente = nullptr;
    // The row just typed is the one the boxes showed before the write, found among the rows the
    // write added or changed: the first F5 of an entry also adds the counterpart's row, at 0.
    auto righeLista = [](Form* f) {
        std::vector<QStringList> righe;
        auto* t = f ? f->findChild<QTableWidget*>(s("COrpo")) : nullptr;
        for (int r = 0; t && r < t->rowCount(); ++r) {
            QStringList x;
            for (int c = 0; c < t->columnCount(); ++c)
                x << (t->item(r, c) ? t->item(r, c)->text() : QString());
            righe.push_back(x);
        }
        return righe;
    };
    struct Prima {
        std::vector<QStringList> righe;
        QString tipo, conto;
    };
    static Prima prima;
    w.ricorda = [righeLista](Form* f) {
        prima.righe = righeLista(f);
        auto* tipo = f->findChild<QLabel*>(s("lblconto"));
        auto* conto = f->findChild<QLineEdit*>(s("txtconto"));
        prima.tipo = tipo ? tipo->text().trimmed() : QString();
        prima.conto = conto ? conto->text().trimmed() : QString();
    };
    w.scritto = [righeLista](const QString& c) -> std::optional<QString> {
        const int colonna = c == QLatin1String("TXTIMP") ? 4 : c == QLatin1String("txtdat") ? 11 : c == QLatin1String("txtdatdoc") ? 17 : 7;
        for (const QStringList& r : righeLista(corrente)) {
            if (std::find(prima.righe.begin(), prima.righe.end(), r) != prima.righe.end())
                continue;
            const bool suo = r.value(0).compare(prima.tipo, Qt::CaseInsensitive) == 0 &&
                             (r.value(1).isEmpty() || prima.conto.contains(r.value(1), Qt::CaseInsensitive));
            if (suo)
                return r.value(colonna);
        }
        return std::nullopt;
    };
    const auto apre = w.apre;
    w.apre = [apre](Guardiano& g) { return corrente = apre(g); };
    provaFinestra(w);
    corrente = nullptr;
    ctx().UTENTEabilitatomodifiche = modifiche;
}

TEST(Digitazione, RegistroIva) {
    preparaCampione();
    Finestra w;
    w.nome = s("frmRegIva");
    w.pronta = [](Form* f, Guardiano& g) {
        calma(g);
        // After a list, Esc gives the period back.
        auto* d = f->findChild<QLineEdit*>(s("txtdat1"));
        if (d && !d->isEnabled()) {
            premi(Qt::Key_Escape);
            calma(g);
        }
        return d && d->isEnabled() && d->isVisible();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        util::Richiesta q;
        q.membri = {{s("T_REGISTRO"), s("V")}};
        if (!util::commands().run(s("frmRegIva"), q))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmRegIva"));
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.date = {s("txtdat1"), s("txtdat2")};
    w.tasto = 5;
    w.tabelle = {s("vlm_01t"), s("vlm_01i")};
    provaFinestra(w);
}

TEST(Digitazione, VariazioneGiacenze) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmINSgiacenze");
    auto pronta = [](Form* f) {
        auto* q = f->findChild<QLineEdit*>(s("txtqua"));
        return q && q->isEnabled() && !f->findChild<QLineEdit*>(s("Txtdes"))->text().isEmpty();
    };
    w.pronta = [pronta](Form* f, Guardiano& g) {
        calma(g);
        return rigaConArticolo<Form>(f, g, "txtcodart", [f, pronta] { return pronta(f); });
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        if (!util::commands().run(s("frmINSgiacenze")))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmINSgiacenze"));
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("txtpreve")};
    w.tasto = 9;
    w.tabelle = {s("vlm_art"), s("vlm_01c"), s("vlm_01s")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        if (c == QLatin1String("txtqua"))
            return ultimo(s("vlm_01c"), s("QUA"));
        return std::nullopt;
    };
    provaFinestra(w);
    archivioQuadra(base);
}

namespace {

Form* finestraAperta(const char* nome) {
    for (Form* f : forms::openForms())
        if (f->formName() == QLatin1String(nome) && f->isVisible())
            return f;
    return nullptr;
}

// The load entry dialog with the supplier chosen as a person chooses it.
Form* dialogoCarico(Guardiano& g) {
    if (Form* d = finestraAperta("frmAcqMaster"))
        return d;
    if (!util::commands().run(s("frmAcqMaster")))
        return nullptr;
    calma(g);
    Form* d = finestraAperta("frmAcqMaster");
    if (!d)
        return nullptr;
    auto* fornitori = d->findChild<QComboBox*>(s("FORNitori"));
    fornitori->setFocus();
    // Chosen from the list as a person chooses it.
    for (int i = 0; i < fornitori->count(); ++i)
        if (fornitori->itemText(i).trimmed().endsWith(s("--(F0001)")))
            fornitori->setCurrentIndex(i);
    premi(Qt::Key_Return);
    calma(g);
    return d;
}

// A load on its rows page: the dialog's invoice (or delivery note) typed and F11.
Form* carico(Guardiano& g, const char* numero, bool ddt = false) {
    if (Form* f = finestraAperta("frmAcquisti"))
        return f;
    Form* d = dialogoCarico(g);
    if (!d)
        return nullptr;
    if (auto* tipo = d->findChild<QRadioButton*>(s(ddt ? "OPTddt" : "OPTfat")); tipo && !tipo->isChecked())
        QTest::mouseClick(tipo, Qt::LeftButton);
    d->findChild<QLineEdit*>(s(ddt ? "txtDddt" : "txtDfat"))->setText(s("12/03/2024"));
    d->findChild<QLineEdit*>(s(ddt ? "txtNddt" : "txtNfat"))->setText(s(numero));
    d->findChild<QPushButton*>(s("CMDF11"))->click();
    calma(g);
    return finestraAperta("frmAcquisti");
}

// A load back on its summary's page (its tab clicked), the foot's date box `data` open.
std::function<bool(Form*&, Guardiano&)> sulPiede(const char* data) {
    return [data](Form*& f, Guardiano& g) {
        calma(g);
        if (auto* t = f->findChild<QTabWidget*>(s("ANAgrafica")); t && t->currentIndex() != 2) {
            t->setCurrentIndex(2);
            calma(g);
        }
        auto* d = f->findChild<QLineEdit*>(s(data));
        return d && d->isEnabled() && d->isVisible();
    };
}

} // namespace

TEST(Digitazione, CaricoDaFatturaRighe) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmAcquisti (righe)");
    w.pronta = rigaDelDocumento;
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = carico(g, "45");
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("TXTSCO1"), s("TXTSCO2"), s("TXTQUACOLLI")};
    w.date = {s("TXTDATArichi")};
    w.tasto = 9;
    w.tabelle = {s("vlm_01c"), s("vlm_01t"), s("vlm_art"), s("vlm_fo")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        if (c == QLatin1String("txtqua"))
            return ultimo(s("vlm_01c"), s("QUA"));
        if (c == QLatin1String("txtpre"))
            return ultimo(s("vlm_01c"), s("PREZZO"));
        if (c == QLatin1String("TXTQUACOLLI"))
            return ultimo(s("vlm_01c"), s("COLLI"));
        if (c.startsWith(QLatin1String("TXTSCO")))
            return ultimo(s("vlm_01c"), s("SCO") + c.right(1));
        return std::nullopt;
    };
    provaFinestra(w);
    archivioQuadra(base);
}

TEST(Digitazione, CaricoDaFatturaPiede) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmAcquisti (piede)");
    w.pronta = sulPiede("txtPdatafat");
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = carico(g, "47");
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.date = {s("txtPdatafat")};
    w.necessarie = {s("txtPdatafat")};
    w.cifre = {s("txtspetra"), s("txtPsco")};
    w.tasto = 4;
    w.tabelle = {s("vlm_01t")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        if (c == QLatin1String("txtPdatafat"))
            return ultimo(s("vlm_01t"), s("DATAFAT"));
        if (c == QLatin1String("txtspetra"))
            return ultimo(s("vlm_01t"), s("SPESETRA"));
        return std::nullopt;
    };
    provaFinestra(w);
    archivioQuadra(base);
}

// The foot of a load from the supplier's delivery note: its date is the document's own.
TEST(Digitazione, CaricoDaDdtPiede) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmAcquisti (piede del ddt)");
    w.pronta = sulPiede("txtPdataddt");
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = carico(g, "D48", true);
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.date = {s("txtPdataddt")};
    w.necessarie = {s("txtPdataddt")};
    w.tasto = 4;
    w.tabelle = {s("vlm_01t"), s("vlm_01tb")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        if (c == QLatin1String("txtPdataddt"))
            return ultimo(s("vlm_01tb"), s("DATABOLLA"));
        return std::nullopt;
    };
    provaFinestra(w);
    archivioQuadra(base);
}

TEST(Digitazione, IngressoCarico) {
    preparaCampione();
    Finestra w;
    w.nome = s("frmAcqMaster");
    w.pronta = [](Form*& f, Guardiano& g) {
        calma(g);
        // A load opened: closed, and the dialog again.
        if (Form* a = finestraAperta("frmAcquisti")) {
            g.siPerDefault = true;
            a->Unload();
            calma(g);
            g.siPerDefault = false;
        }
        return dialogoCarico(g) != nullptr;
    };
    w.apre = [](Guardiano& g) -> Form* {
        Form* d = dialogoCarico(g);
        if (d)
            d->findChild<QLineEdit*>(s("txtNfat"))->setText(s("46"));
        return d;
    };
    w.date = {s("txtDfat")};
    w.tasto = 11;
    w.tabelle = {s("vlm_01t")};
    w.scritto = [](const QString&) { return ultimo(s("vlm_01t"), s("DATAFAT")); };
    provaFinestra(w);
}
// The goods received against the supplier's orders, in the dialog the load's acquisitions open
// over the purchase window (F11, then "F8 Acquisisce ordini"): each line's figures and dates
// typed, F9 loads it.
TEST(Digitazione, CaricoDaOrdini) {
    const posting::verifica::Riferimento base = preparaCampione();
    db::Database& a = archivio();
    // Lines enough for every value taken: each one loaded leaves the list.
    a.execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    for (int i = 0; i < 320; ++i)
        a.execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                    "VALUES ('QUAD01', 'F0001', 'DP', 5000, 0, 9, 0)"));
    Guardiano esterno;
    Form* acquisto = carico(esterno, "48");
    ASSERT_NE(acquisto, nullptr) << "fuoco in " << nomeFuoco().toStdString();
    if (auto* codice = acquisto->findChild<QLineEdit*>(s("txtcodart"))) {
        mostraPagina(codice);
        calma(esterno);
        codice->setFocus();
        calma(esterno);
    }
    premi(Qt::Key_F11);
    calma(esterno);
    bool provata = false;
    esterno.accoda([&provata](QWidget* m) {
        auto* dialogo = qobject_cast<Form*>(m);
        if (!dialogo || dialogo->formName() != QLatin1String("frmCarordini"))
            return false;
        provata = true;
        Finestra w;
        w.nome = s("frmCarordini");
        w.modale = dialogo;
        w.pronta = [](Form* f, Guardiano& g) {
            calma(g);
            auto* q = f->findChild<QLineEdit*>(s("TXTQUA"));
            return f->isVisible() && q && q->isEnabled() && q->isVisible() &&
                   !f->findChild<QLineEdit*>(s("TXTCODART"))->text().isEmpty();
        };
        w.apre = [&w, dialogo](Guardiano& g) -> Form* {
            Form* f = dialogo;
            return w.pronta(f, g) ? f : nullptr;
        };
        w.cifre = {s("TXTQUA"), s("TXTQUACOLLI"), s("txtpre"), s("TXTSCO1"), s("TXTSCO2"), s("TXTSCO3"), s("TXTSCO4"),
                   s("txtmag")};
        for (int i = 1; i <= 5; ++i)
            w.cifre << QStringLiteral("TXTRIC%1").arg(i) << QStringLiteral("txtlis%1").arg(i);
        w.date = {s("TXTDATArichi"), s("txtdatsca")};
        w.tasto = 9;
        w.tabelle = {s("vlm_01c"), s("vlm_01t"), s("vlm_01s"), s("vlm_art"), s("vlm_ord")};
        w.scritto = [](const QString& c) -> std::optional<QString> {
            if (c == QLatin1String("TXTQUA"))
                return ultimo(s("vlm_01c"), s("QUA"));
            if (c == QLatin1String("TXTQUACOLLI"))
                return ultimo(s("vlm_01c"), s("COLLI"));
            if (c == QLatin1String("txtpre"))
                return ultimo(s("vlm_01c"), s("PREZZO"));
            if (c.startsWith(QLatin1String("TXTSCO")))
                return ultimo(s("vlm_01c"), s("SCO") + c.right(1));
            // The sale prices go to the article; the mark-ups only make them, and a plain article
            // keeps no recall date.
            if (c.startsWith(QLatin1String("txtlis"))) {
                const QString colonna = c.endsWith(QLatin1Char('1')) ? s("PREZZO") : s("PREZZO") + c.right(1);
                db::Recordset r = archivio().openRecordset(s("SELECT ") + colonna + s(" FROM vlm_art WHERE CODICE = 'QUAD01'"));
                return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
            }
            return std::nullopt;
        };
        provaFinestra(w);
        return true;
    });
    if (auto* ordini = acquisto->findChild<QPushButton*>(s("ACQord")))
        QTest::mouseClick(ordini, Qt::LeftButton);
    calma(esterno);
    EXPECT_TRUE(provata) << "il carico da ordini non si apre (fuoco in " << nomeFuoco().toStdString() << ")";
    chiudeTutte(esterno);
    archivioQuadra(base);
}

TEST(Digitazione, VenditePrenotazioni) {
    const posting::verifica::Riferimento base = preparaCampione();
    Finestra w;
    w.nome = s("frmVenprenot");
    w.pronta = rigaDelDocumento;
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("TXTSCO1")};
    w.tasto = 9;
    w.tabelle = {s("vlm_01c"), s("vlm_01t"), s("vlm_art"), s("vlm_ord")};
    w.scritto = scrittoInRiga(s("vlm_01c"));
    provaFinestra(w);
    archivioQuadra(base);
}

TEST(Digitazione, ScaricoSaggi) {
    const posting::verifica::Riferimento base = preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    Finestra w;
    w.nome = s("frmSaggi");
    w.pronta = rigaDelDocumento;
    w.apre = [&w](Guardiano& g) -> Form* {
        app::APREsaggi();
        calma(g);
        Form* f = forms::activeForm();
        if (!f || f->formName() != QLatin1String("frmSaggi"))
            return nullptr;
        // The teacher's operation, found by its number as a person types it.
        const samples::NuovaOperazione n =
            samples::NUOVAoperazione(archivio(), s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
        auto* ricerca = f->findChild<QLineEdit*>(s("TXTTESTricerca"));
        if (!ricerca)
            return nullptr;
        ricerca->setFocus();
        ricerca->selectAll();
        QTest::keyClicks(ricerca, QString::number(n.operazione));
        premi(Qt::Key_Return);
        calma(g);
        return w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtqua"), s("txtpre"), s("TXTSCO1"), s("TXTSCO2")};
    w.tasto = 9;
    w.tabelle = {s("vlm_01c"), s("vlm_01t"), s("vlm_art")};
    w.scritto = scrittoInRiga(s("vlm_01c"));
    provaFinestra(w);
    archivioQuadra(base);
}

TEST(Digitazione, SchedaGiornaliera) {
    preparaCampione();
    Finestra w;
    w.nome = s("frmSchegiorn");
    w.pronta = [](Form* f, Guardiano& g) {
        calma(g);
        auto* v = f->findChild<QLineEdit*>(s("txtver"));
        return v && v->isEnabled() && v->isVisible();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        if (!util::commands().run(s("frmSchegiorn")))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmSchegiorn"));
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtver"), s("txtpre")};
    w.tasto = 4;
    w.tabelle = {s("sys_ute")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        db::Recordset r = ctx().DBsistema->openRecordset(
            QStringLiteral("SELECT %1 FROM sys_ute WHERE codice = ?").arg(c == QLatin1String("txtver") ? s("versamento") : s("prelievo")),
            {ctx().UTENTEcorrente});
        return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
    };
    provaFinestra(w);
}

// The day sheet's cash code is a code the register's commands carry: kept as typed ("007" is not
// 7, "2" is not "2,00"), refused when saved unless it is up to three digits.
TEST(Digitazione, CodiceCassaDellaScheda) {
    preparaCampione();
    Guardiano g;
    ASSERT_TRUE(util::commands().run(s("frmSchegiorn")));
    calma(g);
    Form* f = forms::existing(s("frmSchegiorn"));
    ASSERT_NE(f, nullptr);
    auto* cassa = f->findChild<QLineEdit*>(s("TXTCASSA"));
    ASSERT_NE(cassa, nullptr);
    auto memorizzata = [] {
        db::Recordset r = ctx().DBsistema->openRecordset(s("SELECT cassa FROM sys_ute WHERE codice = ?"), {ctx().UTENTEcorrente});
        return r.EOF_() || r.field(0).isNull() ? QString() : r.field(0).str();
    };
    struct Caso {
        const char* testo;
        const char* memorizzata;
        bool rifiutata;
    } casi[] = {
        // The box holds three characters, as a code of the register.
        {"2", "2", false}, {"007", "007", false}, {"1,5", "007", true}, {"-1", "007", true},
        {"12345678", "123", false}, {"3", "3", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        conformita::messaggiMostrati();
        cassa->setFocus();
        attendi([&] { return cassa->hasFocus(); });
        cassa->selectAll();
        QTest::keyClicks(cassa, s(c.testo));
        premi(Qt::Key_Tab);
        calma(g);
        premi(Qt::Key_F4);
        calma(g);
        QStringList visti;
        for (const conformita::Messaggio& m : conformita::messaggiMostrati())
            visti << m.testo;
        EXPECT_EQ(memorizzata(), s(c.memorizzata)) << "la casella mostra \"" << cassa->text().toStdString() << "\"";
        if (c.rifiutata)
            EXPECT_EQ(visti, QStringList{s("Attenzione: il codice cassa deve essere un numero di al massimo 3 cifre.")});
        else
            EXPECT_TRUE(visti.isEmpty()) << visti.join(s(" | ")).toStdString();
    }
    chiudeTutte(g);
}

TEST(Digitazione, AlunniDelleSezioni) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA) VALUES ('DANTE', 'LICEO DANTE', 'S')"));
    const QString codice = a.scalar(s("SELECT CODICE FROM vlm_art ORDER BY CODICE LIMIT 1")).toString();
    Finestra w;
    w.nome = s("FrmAlunni");
    // The window as the adoption list opens it for a title of a class, sections A and B; a save
    // closes it, and it is opened again on the same title.
    auto apri = [codice]() -> Form* {
        Form* f = forms::instance(s("FrmAlunni"));
        if (!f)
            return nullptr;
        f->setProperty("scu_ola", s("DANTE"));
        f->setProperty("CLA_sse", s("1"));
        f->setProperty("SEZI_oni", s("AB"));
        f->setProperty("CODICE_art", codice);
        f->Show();
        QApplication::setActiveWindow(f);
        return f;
    };
    w.pronta = [apri](Form*& f, Guardiano& g) {
        calma(g);
        if (!f || !f->isVisible()) {
            f = apri();
            calma(g);
        }
        auto* n = f ? f->findChild<QLineEdit*>(s("TXTN1")) : nullptr;
        return n && n->isEnabled() && n->isVisible();
    };
    w.apre = [&w, apri](Guardiano& g) -> Form* {
        Form* f = apri();
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("TXTN1")};
    w.tasto = 4;
    w.tabelle = {s("vlm_alu")};
    w.scritto = [](const QString&) -> std::optional<QString> {
        db::Recordset r = archivio().openRecordset(
            s("SELECT ALUNNI FROM vlm_alu WHERE SCUOLA = 'DANTE' AND CLASSE = '1' AND SEZIONE = 'A' ORDER BY rowid LIMIT 1"));
        return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
    };
    provaFinestra(w);
}

// The town typed after the postal code is the town stored, in every registry and document window
// where a postal code fills the town (the counter's occasional customer, a booking's header): the
// keyboard taken from the postal code to the town by a click into it, by Enter, or by Enter and
// then a click into the town proposed; the town typed at a person's pace, then saved. Enter
// proposes the town in each of them.
TEST(Digitazione, CittaDopoIlCap) {
    preparaCampione();
    db::Database& a = archivio();
    ctx().DBcomune->execute(s("DELETE FROM comuni WHERE CAP = '42100'"));
    ctx().DBcomune->execute(s("INSERT INTO comuni (CAP, COMUNE, SIGLA) VALUES ('42100', 'Reggio nell''Emilia', 'RE')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_pro (CODICE, DESCRIZ) VALUES ('P0009', 'Editrice della prova')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SC9', 'Liceo della prova')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES) VALUES ('CV', 'V9', 'Vettore della prova')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_fidel (FIDELITY, INTESTATARIO, RILASCIO, SCADENZA, CONSENTI) VALUES "
                "('2000000099998', 'Bianchi Luca', '2024-01-15', '2026-01-15', '1')"));
    struct Registro {
        const char* finestra;
        const char* codice;  // its box and the record called up
        const char* record;
        const char* cap;
        const char* citta;
        const char* prov;    // nullptr: none
        const char* lettura; // the stored town (the record's key bound)
    } registri[] = {
        {"frmClienti", "txtCodice", "C0001", "TXTCAP", "Txtcitta", "Txtprov", "SELECT CITTA || '|' || COALESCE(PROV, '') FROM vlm_cl WHERE CODICE = ?"},
        {"frmFornitori", "txtCodice", "F0001", "TXTCAP", "Txtcitta", "Txtprov", "SELECT CITTA || '|' || COALESCE(PROV, '') FROM vlm_fo WHERE CODICE = ?"},
        {"frmProduttori", "TXTCODICE", "P0009", "TXTCAP", "txtcitta", "TXTPROV", "SELECT CITTA || '|' || COALESCE(PROV, '') FROM vlm_pro WHERE CODICE = ?"},
        {"frmScuole", "TXTCODICE", "SC9", "TXTCAP", "txtcitta", "TXTPROV", "SELECT CITTA || '|' || COALESCE(PROVI, '') FROM vlm_sc WHERE CODICEISTI = ?"},
        {"frmVettori", "txtCodice", "V9", "TXTCAP", "txtcitta", nullptr, "SELECT C3 FROM vlm_alt WHERE TIP = 'CV' AND COD = ?"},
        {"frmfidelity", "txtCodice", "2000000099998", "TXTCAP", "txtcitta", nullptr, "SELECT CITTA FROM vlm_fidel WHERE FIDELITY = ?"},
    };
    const auto batte = [](QLineEdit* box, const QString& testo) { QTest::keyClicks(box, testo, Qt::NoModifier, 4); };
    enum Modo { Clic, Invio, InvioEClic };
    const auto nomeModo = [](Modo m) { return m == Clic ? ", clic nella città" : m == Invio ? ", Invio dal cap" : ", Invio e clic nella città"; };
    // The old address emptied as a person does, the postal code typed, the town reached as `modo`
    // says and typed, and the province.
    const auto indirizzo = [&batte](Modo modo, QLineEdit* cap, QLineEdit* citta, QLineEdit* prov) {
        for (QLineEdit* box : {citta, prov, cap}) {
            if (!box)
                continue;
            QTest::mouseClick(box, Qt::LeftButton);
            attendi([&] { return box->hasFocus(); });
            box->selectAll();
            premi(Qt::Key_Delete);
        }
        batte(cap, s("42100"));
        const QPoint centro(citta->width() / 2, citta->height() / 2);
        if (modo == Clic) {
            QTest::mouseClick(citta, Qt::LeftButton, Qt::NoModifier, centro);
        } else {
            premi(Qt::Key_Return);
            ASSERT_TRUE(attendi([&] { return citta->hasFocus(); })) << "Invio porta in " << nomeFuoco().toStdString();
            EXPECT_EQ(citta->text().toStdString(), "REGGIO NELL'EMILIA") << "la città proposta dal cap";
            if (modo == InvioEClic)
                QTest::mouseClick(citta, Qt::LeftButton, Qt::NoModifier, centro);
        }
        ASSERT_TRUE(attendi([&] { return citta->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        batte(citta, s("REGGIO EMILIA"));
        if (prov) {
            QTest::mouseClick(prov, Qt::LeftButton, Qt::NoModifier, QPoint(prov->width() / 2, prov->height() / 2));
            attendi([&] { return prov->hasFocus(); });
            batte(prov, s("RE"));
        }
    };
    for (const Registro& r : registri) {
        for (Modo modo : {Clic, Invio, InvioEClic}) {
            SCOPED_TRACE(std::string(r.finestra) + nomeModo(modo));
            Guardiano g;
            ASSERT_TRUE(util::commands().run(s(r.finestra)));
            calma(g);
            Form* f = forms::existing(s(r.finestra));
            ASSERT_TRUE(f && f->isVisible());
            auto* codice = f->findChild<QLineEdit*>(s(r.codice));
            auto* cap = f->findChild<QLineEdit*>(s(r.cap));
            auto* citta = f->findChild<QLineEdit*>(s(r.citta));
            auto* prov = r.prov ? f->findChild<QLineEdit*>(s(r.prov)) : nullptr;
            ASSERT_TRUE(codice && cap && citta && (prov || !r.prov));
            codice->setFocus();
            attendi([&] { return codice->hasFocus(); });
            codice->selectAll();
            batte(codice, s(r.record));
            premi(Qt::Key_Return);
            calma(g);
            ASSERT_TRUE(cap->isEnabled() && cap->isVisible()) << "il record non si apre: fuoco in " << nomeFuoco().toStdString();
            indirizzo(modo, cap, citta, prov);
            g.siPerDefault = true;
            premi(Qt::Key_F4);
            calma(g);
            g.siPerDefault = false;
            const QString atteso = r.prov ? s("REGGIO EMILIA|RE") : s("REGGIO EMILIA");
            EXPECT_EQ(a.scalar(s(r.lettura), {s(r.record)}).toString().toStdString(), atteso.toStdString())
                << "la casella mostra \"" << citta->text().toStdString() << "\"";
            chiudeTutte(g);
        }
    }

    int persona = 0;
    const auto casella = [](Form* f, const char* nome) { return f->findChild<QLineEdit*>(s(nome)); };
    // The counter's occasional customer: a sale of a row taken to its collection, the generic
    // customer chosen with F1 there, the person's name and address typed, F4 saves them with the
    // sale suspended (kept among the delivery vouchers).
    for (Modo modo : {Clic, Invio, InvioEClic}) {
        SCOPED_TRACE(std::string("frmVenbanco") + nomeModo(modo));
        Guardiano g;
        Form* f = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
        ASSERT_NE(f, nullptr);
        QLineEdit *codice = casella(f, "txtcodart"), *quantita = casella(f, "txtqua"), *nome = casella(f, "Txtdescriz");
        ASSERT_TRUE(codice && quantita && nome);
        codice->setFocus();
        attendi([&] { return codice->hasFocus(); });
        batte(codice, s("QUAD01"));
        g.siPerDefault = true;
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return quantita->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        // The row written, whatever the earlier runs left of the title's stock.
        g.siPerDefault = true;
        premi(Qt::Key_F9);
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return codice->hasFocus() && codice->text().isEmpty(); })) << "fuoco in " << nomeFuoco().toStdString() << [] {
            std::string m;
            for (const auto& x : conformita::messaggiMostrati())
                m += " | " + x.testo.toStdString();
            return m;
        }();
        premi(Qt::Key_F11);
        calma(g);
        ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtpagato"); })) << "fuoco in " << nomeFuoco().toStdString();
        g.accoda(Guardiano::sceltaCliente(s("CL-GE")));
        premi(Qt::Key_F1);
        calma(g);
        ASSERT_TRUE(attendi([&] { return nome->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        const QString chi = QStringLiteral("VERDI ANNA %1").arg(++persona);
        batte(nome, chi);
        indirizzo(modo, casella(f, "TXTCAP"), casella(f, "txtcitta"), casella(f, "TXTPROV"));
        EXPECT_EQ(casella(f, "TXTPROV")->text().toStdString(), "RE");
        g.siPerDefault = true;
        premi(Qt::Key_F4);
        calma(g);
        g.siPerDefault = false;
        EXPECT_EQ(a.scalar(s("SELECT CITTA FROM vlm_01tb WHERE NOME = ?"), {chi}).toString().toStdString(), "REGGIO EMILIA")
            << "la casella mostra \"" << casella(f, "txtcitta")->text().toStdString() << "\"";
        chiudeTutte(g);
    }
    // A booking's header of a new operation, stored as the rows' page is clicked.
    for (Modo modo : {Clic, Invio, InvioEClic}) {
        SCOPED_TRACE(std::string("frmVenprenot") + nomeModo(modo));
        Guardiano g;
        Form* f = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
        ASSERT_NE(f, nullptr);
        QLineEdit* nome = casella(f, "Txtdescriz");
        ASSERT_TRUE(nome && attendi([&] { return nome->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        const qint64 operazione = casella(f, "TXTNUMOPE")->text().toLongLong();
        ASSERT_GT(operazione, 0);
        batte(nome, QStringLiteral("VERDI ANNA %1").arg(++persona));
        indirizzo(modo, casella(f, "TXTCAP"), casella(f, "txtcitta"), casella(f, "TXTPROV"));
        EXPECT_EQ(casella(f, "TXTPROV")->text().toStdString(), "RE");
        auto* schede = f->findChild<QTabWidget*>(s("ANAgrafica"));
        ASSERT_NE(schede, nullptr);
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier, schede->tabBar()->tabRect(1).center());
        calma(g);
        EXPECT_EQ(a.scalar(s("SELECT CITTA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione}).toString().toStdString(),
                  "REGGIO EMILIA")
            << "la casella mostra \"" << casella(f, "txtcitta")->text().toStdString() << "\"";
        chiudeTutte(g);
    }
}

TEST(Digitazione, AnagraficaClienti) {
    preparaCampione();
    Finestra w;
    w.nome = s("frmClienti");
    w.pronta = [](Form* f, Guardiano& g) {
        calma(g);
        auto* sconto = f->findChild<QLineEdit*>(s("Txtsconto"));
        if (sconto && sconto->isEnabled() && sconto->isVisible())
            return true;
        // Saved: the customer called up again.
        auto* codice = f->findChild<QLineEdit*>(s("txtCodice"));
        if (!codice || !codice->isEnabled())
            return false;
        codice->setFocus();
        codice->selectAll();
        QTest::keyClicks(codice, s("C0001"));
        premi(Qt::Key_Return);
        calma(g);
        return sconto && sconto->isEnabled();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        if (!util::commands().run(s("frmClienti")))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmClienti"));
        return f && w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("Txtsconto"), s("txtfido")};
    w.tasto = 4;
    w.tabelle = {s("vlm_cl")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        db::Recordset r = archivio().openRecordset(QStringLiteral("SELECT %1 FROM vlm_cl WHERE CODICE = 'C0001'")
                                                       .arg(c == QLatin1String("Txtsconto") ? s("sconto") : s("fido")));
        return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
    };
    provaFinestra(w);
}

TEST(Digitazione, SchedaFidelity) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("DELETE FROM vlm_fidel WHERE FIDELITY = '2000000099999'"));
    a.execute(s("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO, RILASCIO, SCADENZA, CONSENTI) VALUES "
                "('2000000099999', 'Verdi Anna', '2024-01-15', '2026-01-15', '1')"));
    a.execute(s("INSERT INTO vlm_punti (OPERAZIONE, ANNO, TIPO, FIDELITY, GRUPPOMER, PUNTI) VALUES "
                "(121, 2024, 'VF', '2000000099999', 'SCO', 500)"));
    Finestra w;
    w.nome = s("frmfidelity");
    // The card shown and its unloading panel open, a date and points proposed.
    w.pronta = [](Form* f, Guardiano& g) {
        calma(g);
        auto* punti = f->findChild<QLineEdit*>(s("TXTpunti"));
        if (!punti->isEnabled()) {
            if (QPushButton* b = f->keyButton(7); b && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
            calma(g);
        }
        auto* data = f->findChild<QLineEdit*>(s("TXTDATA"));
        if (data->text().remove(u'/').trimmed().isEmpty())
            data->setText(s("15/03/24"));
        if (punti->text().trimmed().isEmpty())
            punti->setText(s("1"));
        return punti->isEnabled() && data->isEnabled();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        if (!util::commands().run(s("frmfidelity")))
            return nullptr;
        calma(g);
        Form* f = forms::existing(s("frmfidelity"));
        if (!f)
            return nullptr;
        auto* codice = f->findChild<QLineEdit*>(s("txtCodice"));
        codice->setFocus();
        codice->setText(s("2000000099999"));
        premi(Qt::Key_Return);
        calma(g);
        return w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("TXTpunti")};
    w.date = {s("TXTDATA")};
    w.necessarie = {s("TXTDATA")};
    w.tasto = 4;
    w.clic = true;
    w.tabelle = {s("vlm_punti")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        return ultimo(s("vlm_punti"), c == QLatin1String("TXTpunti") ? s("PUNTI") : s("DATA"));
    };
    provaFinestra(w);
}

namespace {

// The header of the delivery note the window shows: its number and date as stored.
struct Bolla {
    QString numero;
    QDate data;
};
Bolla bolla(qint64 operazione) {
    db::Recordset r = archivio().openRecordset(s("SELECT BOLLA, DATABOLLA FROM vlm_01tb WHERE OPERAZIONE = ?"), {operazione});
    if (r.EOF_())
        return {};
    return {r.field(0).str(), r.field(1).isNull() ? QDate() : r.field(1).date()};
}

QStringList testi(const std::vector<conformita::Messaggio>& m) {
    QStringList t;
    for (const conformita::Messaggio& x : m)
        t << x.testo;
    return t;
}

} // namespace

// A delivery note with its rows is stored with its number and date or not at all: a date typed
// over the one proposed leaves F4 numbering it (the button or the key), another year's date is
// asked about and No keeps it open on its foot, an emptied number is asked for.
TEST(Digitazione, DdtSalvatoConNumeroEData) {
    const posting::verifica::Riferimento base = preparaCampione();
    // The customer's credit as the sample has it, whatever the registry's trials typed into it.
    archivio().execute(s("UPDATE vlm_cl SET fido = 0 WHERE CODICE = 'C0001'"));
    Guardiano g;
    conformita::messaggiMostrati();
    QPointer<Form> f = apreDdt(g);
    ASSERT_NE(f, nullptr);
    const auto riga = [f] {
        return f && f->findChild<QLineEdit*>(s("txtqua"))->isEnabled() && !f->findChild<QLineEdit*>(s("txtcodart"))->text().isEmpty();
    };
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(rigaConArticolo<Form>(f, g, "txtcodart", riga));
        // Written whatever the stock the trials before left (the questions answered Sì).
        g.siPerDefault = true;
        premi(Qt::Key_F9);
        calma(g);
        g.siPerDefault = false;
    }
    const qint64 operazione = archivio().scalar(s("SELECT OPERAZIONE FROM vlm_01tb ORDER BY rowid DESC LIMIT 1")).toLongLong();
    ASSERT_GT(operazione, 0);
    premi(Qt::Key_Escape);
    calma(g);
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(f) << "la bolla si è chiusa (chiuse: " << g.chiuse.join(s(",")).toStdString()
                   << "; messaggi: " << testi(conformita::messaggiMostrati()).join(s(" | ")).toStdString() << ")";
    auto* data = f->findChild<QLineEdit*>(s("txtPdataddt"));
    auto* numero = f->findChild<QLineEdit*>(s("txtPnumddt"));
    ASSERT_TRUE(data && data->isEnabled() && data->isVisible()) << "fuoco in " << nomeFuoco().toStdString();
    const QString proposto = numero->text().trimmed();
    ASSERT_FALSE(proposto.isEmpty());
    const auto digita = [&](const QString& testo) {
        data->setFocus();
        attendi([&] { return data->hasFocus(); });
        data->selectAll();
        if (testo.isEmpty())
            data->del();
        else
            QTest::keyClicks(data, testo);
    };
    const auto salva = [&](bool bottone, bool primaF5 = true) {
        // F5 first, as a person tries it: it does nothing while the number is being given (a
        // date that asks its question is asked about at F5 already).
        if (primaF5) {
            premi(Qt::Key_F5);
            calma(g);
        }
        if (bottone)
            QTest::mouseClick(f->keyButton(4), Qt::LeftButton);
        else
            premi(Qt::Key_F4);
        calma(g);
    };
    struct Caso {
        const char* data;
        bool bottone;
        int risposta;            // to the far-year question; 0: none asked
        const char* messaggio;   // what the window says; nullptr: the question alone
        bool senzaNumero = false; // the number emptied
    } casi[] = {
        {"15/03/2023", true, QMessageBox::No, nullptr},
        {"15032023", false, QMessageBox::No, nullptr},
        {"14032024", true, 0, "è vuota: inserire il valore", true},
        {"14032024", false, 0, "è vuota: inserire il valore", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.data) + (c.bottone ? " (bottone)" : " (tasto)") + (c.senzaNumero ? ", senza numero" : ""));
        numero->setText(c.senzaNumero ? QString() : proposto);
        conformita::messaggiMostrati();
        bool domanda = false;
        if (c.risposta)
            g.accoda([&domanda, c](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                if (!box || !box->text().contains(s("è lontana dall'anno di lavoro")))
                    return false;
                domanda = true;
                return Guardiano::premi(c.risposta)(m);
            });
        digita(s(c.data));
        salva(c.bottone, c.risposta == 0);
        g.svuota();
        const QStringList visti = testi(conformita::messaggiMostrati());
        EXPECT_EQ(domanda, c.risposta != 0) << visti.join(s(" | ")).toStdString();
        if (c.messaggio)
            EXPECT_TRUE(visti.join(s("|")).contains(s(c.messaggio))) << visti.join(s(" | ")).toStdString();
        const Bolla b = bolla(operazione);
        EXPECT_TRUE(b.numero.isEmpty()) << b.numero.toStdString();
        EXPECT_FALSE(b.data.isValid()) << b.data.toString().toStdString();
        // Still on its foot, F4 still giving the number.
        EXPECT_TRUE(f->isVisible() && data->isEnabled());
        EXPECT_EQ(f->keyButton(4)->text(), s("F&4 Salva ddt"));
    }
    // The date typed over the proposed one, the button "F4" after it: numbered with that date.
    conformita::messaggiMostrati();
    numero->setText(proposto);
    digita(s("14032024"));
    g.siPerDefault = true; // a gap in the numbers is the sample's, not this trial's
    salva(true);
    g.siPerDefault = false;
    const Bolla b = bolla(operazione);
    EXPECT_EQ(b.numero, proposto) << testi(conformita::messaggiMostrati()).join(s(" | ")).toStdString();
    EXPECT_EQ(b.data, QDate(2024, 3, 14));
    chiudeTutte(g);
    archivioQuadra(base);
}

// A delivery note's date emptied on its foot: F4 numbers it with the working date, after the
// message that says so, as the shop has always seen it.
TEST(Digitazione, DdtConDataSvuotata) {
    const posting::verifica::Riferimento base = preparaCampione();
    archivio().execute(s("UPDATE vlm_cl SET fido = 0 WHERE CODICE = 'C0001'"));
    Guardiano g;
    QPointer<Form> f = apreDdt(g);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(rigaConArticolo<Form>(f, g, "txtcodart", [f] {
        return f && f->findChild<QLineEdit*>(s("txtqua"))->isEnabled() &&
               !f->findChild<QLineEdit*>(s("txtcodart"))->text().isEmpty();
    }));
    g.siPerDefault = true;
    premi(Qt::Key_F9);
    calma(g);
    g.siPerDefault = false;
    const qint64 operazione = archivio().scalar(s("SELECT OPERAZIONE FROM vlm_01tb ORDER BY rowid DESC LIMIT 1")).toLongLong();
    premi(Qt::Key_Escape);
    calma(g);
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(f);
    auto* data = f->findChild<QLineEdit*>(s("txtPdataddt"));
    auto* numero = f->findChild<QLineEdit*>(s("txtPnumddt"));
    ASSERT_TRUE(data && data->isEnabled() && data->isVisible()) << "fuoco in " << nomeFuoco().toStdString();
    const QString proposto = numero->text().trimmed();
    ASSERT_FALSE(proposto.isEmpty());
    data->setFocus();
    attendi([&] { return data->hasFocus(); });
    data->selectAll();
    data->del();
    conformita::messaggiMostrati();
    g.siPerDefault = true; // a gap in the numbers is the sample's, not this trial's
    premi(Qt::Key_F4);
    calma(g);
    g.siPerDefault = false;
    const QStringList visti = testi(conformita::messaggiMostrati());
    EXPECT_TRUE(visti.contains(s("Assegnazione automatica della data odierna."))) << visti.join(s(" | ")).toStdString();
    const Bolla b = bolla(operazione);
    EXPECT_EQ(b.numero, proposto) << visti.join(s(" | ")).toStdString();
    EXPECT_EQ(b.data, ctx().DATAlavoro);
    EXPECT_EQ(data->text(), ctx().DATAlavoro.toString(s("dd/MM/yy")));
    chiudeTutte(g);
    archivioQuadra(base);
}

// The counter's quantity typed before a scanned code ("3*8001234567890") is read by the
// quantity's rule: refused with a message naming the value, the code not sold; taken, the row is
// of that quantity.
TEST(Digitazione, QuantitaDavantiAlCodiceAlBanco) {
    const posting::verifica::Riferimento base = preparaCampione();
    Guardiano g;
    Form* f = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
    ASSERT_NE(f, nullptr);
    auto* codice = f->findChild<QLineEdit*>(s("txtcodart"));
    auto* quantita = f->findChild<QLineEdit*>(s("txtqua"));
    ASSERT_TRUE(codice && quantita);
    const auto righe = [] { return archivio().scalar(s("SELECT COUNT(*) FROM vlm_01c")).toInt(); };
    struct Caso {
        const char* prima;
        const char* motivo; // nullptr: taken
    } casi[] = {
        {"0", "non può essere zero"},
        {"1000000", "supera il massimo"},
        {"0,005", "decimali"},
        {"1,5e2", "non è un numero"},
        {"3", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prima);
        const int prima = righe();
        conformita::messaggiMostrati();
        codice->setFocus();
        attendi([&] { return codice->hasFocus(); });
        codice->selectAll();
        QTest::keyClicks(codice, s(c.prima) + s("*8001234567890"));
        g.siPerDefault = !c.motivo;
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = false;
        const QStringList visti = testi(conformita::messaggiMostrati());
        if (c.motivo) {
            EXPECT_TRUE(visti.join(s("|")).contains(s("\"") + s(c.prima) + s("\" di ")) &&
                        visti.join(s("|")).contains(s(c.motivo)))
                << visti.join(s(" | ")).toStdString();
            EXPECT_EQ(righe(), prima);
            EXPECT_TRUE(codice->hasFocus()) << nomeFuoco().toStdString();
        } else {
            for (const QString& m : visti)
                EXPECT_FALSE(m.startsWith(s("Attenzione: il valore"))) << m.toStdString();
            // The row written at once, or the article on the row with its quantity.
            if (righe() > prima)
                EXPECT_EQ(comeLettura(ultimo(s("vlm_01c"), s("QUA")).value_or(QString()), caselle::Regola::quantita()), s("3"));
            else
                EXPECT_EQ(quantita->text(), s("3"));
        }
    }
    chiudeTutte(g);
    archivioQuadra(base);
}

// The company record: its amounts, levy percentage and used books' discounts, its dates, typed
// and saved with F4.
TEST(Digitazione, DatiAzienda) {
    preparaCampione();
    // What a save of the record needs besides the boxes tried.
    archivio().execute(s("UPDATE vlm_ditt SET citta = 'FIRENZE', cap = '50100', piva = '01234567897'"));
    Guardiano esterno;
    bool provata = false;
    esterno.accoda([&provata](QWidget* m) {
        auto* dialogo = qobject_cast<Form*>(m);
        if (!dialogo || dialogo->formName() != QLatin1String("frmNuovaazi"))
            return false;
        provata = true;
        Finestra w;
        w.nome = s("frmNuovaazi");
        w.modale = dialogo;
        w.pronta = [](Form* f, Guardiano& g) {
            calma(g);
            return f->isVisible() && f->keyButton(4)->isEnabled();
        };
        w.apre = [&w, dialogo](Guardiano& g) -> Form* {
            Form* f = dialogo;
            return w.pronta(f, g) ? f : nullptr;
        };
        w.cifre = {s("txtcapitale"), s("txtcapitalever"), s("txtimpoabbu"), s("TXTconai"),
                   s("TXTUSACQ"),    s("TXTUSVEN"),       s("TXTUSVAR"),    s("txtcondep")};
        w.date = {s("txtdatanasc"), s("txtdataaut")};
        w.tasto = 4;
        w.tabelle = {s("vlm_ditt"), s("vlm_dittpara")};
        w.scritto = [](const QString& c) -> std::optional<QString> {
            static const QHash<QString, QString> campi{
                {s("txtcapitale"), s("capitalesoc")}, {s("txtcapitalever"), s("capitalesocver")},
                {s("txtimpoabbu"), s("impochiusu")},  {s("TXTconai"), s("conai")},
                {s("TXTUSACQ"), s("usacq")},          {s("TXTUSVEN"), s("usven")},
                {s("TXTUSVAR"), s("usvar")},          {s("txtdatanasc"), s("DATANASC")},
                {s("txtdataaut"), s("dataautor")}};
            const bool para = c == QLatin1String("txtcondep");
            const QString campo = para ? s("\"USCON-E\"") : campi.value(c);
            if (campo.isEmpty())
                return std::nullopt;
            db::Recordset r = archivio().openRecordset(s("SELECT ") + campo + (para ? s(" FROM vlm_dittpara") : s(" FROM vlm_ditt")));
            return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
        };
        provaFinestra(w);
        return true;
    });
    util::Richiesta q;
    q.membri = {{s("DA_DOVE"), s("TABELLA")}};
    q.modale = true;
    util::commands().run(s("frmNuovaazi"), q);
    calma(esterno);
    EXPECT_TRUE(provata) << "la finestra dei dati dell'azienda non si apre (fuoco in " << nomeFuoco().toStdString() << ")";
    chiudeTutte(esterno);
}

// The numerators: counters and section counts are whole numbers, typed and saved with F4. The
// counters tried are given back as they were, for the windows tried after.
TEST(Digitazione, Numeratori) {
    preparaCampione();
    const QStringList campi{s("nocre"), s("operRIP"), s("ft1"), s("numbolla1"), s("sezio")};
    QVariantList prima;
    for (const QString& c : campi)
        prima << archivio().scalar(s("SELECT ") + c + s(" FROM vlm_ditt"));
    Finestra w;
    w.nome = s("frmNumeratori");
    w.pronta = [](Form*& f, Guardiano& g) {
        calma(g);
        if (!f || !f->isVisible()) {
            util::commands().run(s("frmNumeratori"));
            calma(g);
            f = forms::existing(s("frmNumeratori"));
        }
        auto* n = f ? f->findChild<QLineEdit*>(s("txtnc1")) : nullptr;
        return n && n->isEnabled() && n->isVisible();
    };
    w.apre = [&w](Guardiano& g) -> Form* {
        Form* f = nullptr;
        return w.pronta(f, g) ? f : nullptr;
    };
    w.cifre = {s("txtnc1"), s("txtrip"), s("txtsez1"), s("txtddt1"), s("txtnum")};
    w.tasto = 4;
    w.tabelle = {s("vlm_ditt")};
    w.scritto = [](const QString& c) -> std::optional<QString> {
        const QString campo = company::campoNumeratore(c);
        db::Recordset r = archivio().openRecordset(s("SELECT \"") + campo + s("\" FROM vlm_ditt"));
        return r.EOF_() || r.field(0).isNull() ? std::nullopt : std::optional<QString>(r.field(0).str());
    };
    provaFinestra(w);
    for (int i = 0; i < campi.size(); ++i)
        archivio().execute(s("UPDATE vlm_ditt SET ") + campi[i] + s(" = ?"), {prima[i]});
}

namespace {

// Keys as a person types them, through the X server to the window that has the keyboard, a few
// milliseconds apart; typed on while the program is still busy with the ones before, they wait
// in the server until it reads them.
void aRitmo(const QString& testo) { QProcess::execute(s("xdotool"), {s("type"), s("--delay"), s("3"), s("--"), testo}); }
void tastoARitmo(const char* nome) { QProcess::execute(s("xdotool"), {s("key"), s("--delay"), s("3"), s(nome)}); }

// A row window typed at a person's pace, on the article counted in numbers whose barcode is
// scanned. `colliDopo`: the window's parcels come after its quantity.
struct Ritmo {
    const char* nome;
    std::function<Form*(Guardiano&)> apre; // on the rows' page, its code box ready
    bool colliDopo;
    const char* righe; // the rows' table
};

// The box of that name in the window.
QLineEdit* casellaDi(Form* f, const char* nome) { return f ? f->findChild<QLineEdit*>(s(nome)) : nullptr; }

// What goes wrong with the row typed: "" when nothing.
QStringList rigaAlRitmo(const Ritmo& r, Guardiano& g) {
    QStringList problemi;
    QPointer<Form> f = r.apre(g);
    QLineEdit* codice = casellaDi(f, "txtcodart");
    QLineEdit* q = casellaDi(f, "txtqua");
    QLineEdit* p = casellaDi(f, "txtpre");
    QLineEdit* colli = casellaDi(f, "TXTQUACOLLI");
    if (!codice || !q || !p || !colli)
        return {s("non si apre sulla riga (fuoco in ") + nomeFuoco() + s(")")};
    // The rows' page in front, as a person clicks its tab.
    if (!q->isVisible()) {
        mostraPagina(q);
        calma(g);
    }
    const auto ultimaQuantita = [&r] { return ultimo(s(r.righe), s("QUA")).value_or(s("-")); };
    const auto fuoco = [](QWidget* w) {
        w->setFocus();
        attendi([w] { return w->hasFocus(); });
    };
    // The barcode scanned and the quantity typed at once: what the window proposed is replaced by
    // the first key (never 110).
    fuoco(codice);
    codice->selectAll();
    g.siPerDefault = true;
    aRitmo(s("8001234567890"));
    tastoARitmo("Return");
    aRitmo(s("10"));
    calma(g);
    g.siPerDefault = false;
    if (q->text() != QLatin1String("10"))
        problemi << QStringLiteral("la quantità proposta e \"10\" digitato danno \"%1\"").arg(q->text());
    // A price first where the article brings none: the quantity moves on only with figures in both.
    if (p->text().trimmed().isEmpty()) {
        fuoco(p);
        aRitmo(s("3"));
        calma(g);
    }
    // Its two decimals typed, the quantity moves on to the price: the keys after them are the
    // price's, over the price shown.
    fuoco(q);
    q->selectAll();
    aRitmo(s("2,5078"));
    calma(g);
    if (q->text() != QLatin1String("2,50") || p->text() != QLatin1String("78") || !p->hasFocus())
        problemi << QStringLiteral("\"2,5078\" dà quantità \"%1\", prezzo \"%2\", fuoco in %3").arg(q->text(), p->text(), nomeFuoco());
    // By Enter through the row: the quantity typed stays; parcels typed after it give the quantity
    // of an article in numbers.
    fuoco(q);
    q->selectAll();
    aRitmo(s("12"));
    tastoARitmo("Return");
    if (r.colliDopo) {
        aRitmo(s("3"));
        tastoARitmo("Return");
    }
    calma(g);
    const QString attesa = r.colliDopo ? s("3") : s("12");
    if (q->text() != attesa || !p->hasFocus())
        problemi << QStringLiteral("quantità \"12\" e Invio%1: quantità \"%2\", fuoco in %3")
                        .arg(r.colliDopo ? s(", colli \"3\" e Invio") : QString(), q->text(), nomeFuoco());
    g.siPerDefault = true;
    tastoARitmo("F9");
    calma(g);
    g.siPerDefault = false;
    if (ultimaQuantita() != attesa)
        problemi << QStringLiteral("F9 scrive la quantità %1, non %2").arg(ultimaQuantita(), attesa);
    // A barcode scanned into the quantity of the next row: refused, the value shown stays and F9
    // then writes it.
    if (!f)
        return problemi << s("la finestra si è chiusa");
    fuoco(codice);
    codice->selectAll();
    g.siPerDefault = true;
    aRitmo(s("8001234567890"));
    tastoARitmo("Return");
    calma(g);
    g.siPerDefault = false;
    conformita::messaggiMostrati();
    fuoco(q);
    const QString proposta = q->text();
    aRitmo(s("8001234567890"));
    tastoARitmo("Return");
    calma(g);
    bool detto = false;
    for (const conformita::Messaggio& m : conformita::messaggiMostrati())
        detto = detto || m.testo == caselle::messaggioCodice();
    if (!detto || q->text() != proposta)
        problemi << QStringLiteral("un codice letto nella quantità \"%1\" la lascia \"%2\"%3")
                        .arg(proposta, q->text(), detto ? QString() : s(" senza dirlo"));
    fuoco(q);
    g.siPerDefault = true;
    tastoARitmo("F9");
    calma(g);
    g.siPerDefault = false;
    if (ultimaQuantita() != QLatin1String("1"))
        problemi << QStringLiteral("F9 dopo il codice scrive la quantità %1, non 1").arg(ultimaQuantita());
    return problemi;
}

} // namespace

// The row windows typed as a person types, keys a few milliseconds apart reaching the program
// while it is still busy: the value the window proposes is replaced by the first key, the
// quantity moves on to the price as its decimals are typed, a quantity typed is never put back to
// the parcels typed after it, a barcode scanned into the quantity leaves it as it was.
TEST(Digitazione, RigheAlRitmoDiUnaPersona) {
    const posting::verifica::Riferimento base = preparaCampione();
    Context& x = ctx();
    const QString formato = x.FORMATOquantita, veloce = x.VENDITAveloceBC, colli = x.TESTcolli;
    x.FORMATOquantita = s("0.00");
    x.VENDITAveloceBC = s("N");
    x.TESTcolli = s("N");
    const QString um = archivio().scalar(s("SELECT UM FROM vlm_art WHERE CODICE = 'QUAD01'")).toString();
    archivio().execute(s("UPDATE vlm_art SET UM = 'NR' WHERE CODICE = 'QUAD01'"));
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    const auto nuova = [](void (*apri)(), const char* nome) {
        return [apri, nome](Guardiano& g) { return nuovaOperazione(g, apri, nome); };
    };
    const Ritmo finestre[] = {
        {"frmVenbanco", nuova(app::APREvenditebanco, "frmVenbanco"), false, "vlm_01c"},
        {"frmVendite (DDT)", [](Guardiano& g) { return apreDdt(g); }, true, "vlm_01cb"},
        {"frmVenprenot", nuova(app::APREvenditeprenotazioni, "frmVenprenot"), false, "vlm_01c"},
        {"frmSaggi",
         [](Guardiano& g) -> Form* {
             app::APREsaggi();
             calma(g);
             Form* f = forms::activeForm();
             auto* ricerca = casellaDi(f, "TXTTESTricerca");
             if (!ricerca)
                 return nullptr;
             const samples::NuovaOperazione n =
                 samples::NUOVAoperazione(archivio(), s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
             ricerca->setFocus();
             ricerca->selectAll();
             QTest::keyClicks(ricerca, QString::number(n.operazione));
             premi(Qt::Key_Return);
             calma(g);
             mostraPagina(casellaDi(f, "txtqua"));
             calma(g);
             return f;
         },
         true, "vlm_01c"},
        {"frmAcquisti", [](Guardiano& g) { return carico(g, "52"); }, false, "vlm_01c"},
    };
    for (const Ritmo& r : finestre) {
        Guardiano g;
        const QStringList problemi = rigaAlRitmo(r, g);
        for (const QString& p : problemi)
            ADD_FAILURE() << r.nome << ": " << p.toStdString();
        chiudeTutte(g);
    }
    archivio().execute(s("UPDATE vlm_art SET UM = ? WHERE CODICE = 'QUAD01'"), {um});
    x.FORMATOquantita = formato;
    x.VENDITAveloceBC = veloce;
    x.TESTcolli = colli;
    archivioQuadra(base);
}

// The counter's occasional customer saved with F4 from the keyboard, the next article typed at
// once at a person's pace while the save is still at work: the keys are the article code's and
// sell it. Left with Esc, the sale is closed with the keyboard in the search box; a save refused
// (a sale with no rows) gives the keyboard back, past its message, to the box F4 came from.
TEST(Digitazione, DopoIlClienteOccasionaleAlBanco) {
    const posting::verifica::Riferimento base = preparaCampione();
    // F1 opens the occasional customer on the generic one, the keyboard in its name.
    const auto apreCliente = [](Guardiano& g, QLineEdit* nome) {
        g.accoda(Guardiano::sceltaCliente(s("CL-GE")));
        tastoARitmo("F1");
        calma(g);
        return attendi([&] { return nome->hasFocus(); });
    };
    const auto vendita = [](Guardiano& g) -> Form* {
        app::APREvenditebanco();
        calma(g);
        Form* f = forms::activeForm();
        if (!f || f->formName() != QLatin1String("frmVenbanco"))
            return nullptr;
        tastoARitmo("F11");
        calma(g);
        return f;
    };
    const auto righe = [](Form* f) {
        return archivio()
            .scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {casellaDi(f, "TXTNUMOPE")->text().toLongLong()})
            .toInt();
    };
    {
        SCOPED_TRACE("salvato");
        Guardiano g;
        Form* f = vendita(g);
        ASSERT_NE(f, nullptr);
        QLineEdit *codice = casellaDi(f, "txtcodart"), *quantita = casellaDi(f, "txtqua"), *nome = casellaDi(f, "Txtdescriz"),
                  *ricerca = casellaDi(f, "TXTTESTricerca");
        ASSERT_TRUE(attendi([&] { return codice->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        g.siPerDefault = true;
        aRitmo(s("QUAD01"));
        tastoARitmo("Return");
        calma(g);
        ASSERT_TRUE(attendi([&] { return quantita->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        tastoARitmo("F9");
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return codice->hasFocus() && codice->text().isEmpty(); }))
            << "fuoco in " << nomeFuoco().toStdString();
        tastoARitmo("F11");
        calma(g);
        ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtpagato"); })) << "fuoco in " << nomeFuoco().toStdString();
        ASSERT_TRUE(apreCliente(g, nome)) << "fuoco in " << nomeFuoco().toStdString();
        aRitmo(s("VERDI ANNA"));
        g.siPerDefault = true;
        tastoARitmo("F4");
        aRitmo(s("QUAD01"));
        tastoARitmo("Return");
        calma(g);
        EXPECT_EQ(codice->text().toStdString(), "QUAD01") << "fuoco in " << nomeFuoco().toStdString();
        EXPECT_TRUE(attendi([&] { return quantita->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        tastoARitmo("F9");
        calma(g);
        g.siPerDefault = false;
        EXPECT_EQ(righe(f), 1) << "la vendita dopo il cliente occasionale";
        EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01tb WHERE NOME = 'VERDI ANNA'")).toInt(), 1);
        // The next customer's boxes left with Esc: the sale closed, the number typed next is the
        // search box's.
        tastoARitmo("F11");
        calma(g);
        ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtpagato"); })) << "fuoco in " << nomeFuoco().toStdString();
        ASSERT_TRUE(apreCliente(g, nome)) << "fuoco in " << nomeFuoco().toStdString();
        aRitmo(s("ROSSI"));
        tastoARitmo("Escape");
        aRitmo(s("1"));
        calma(g);
        EXPECT_TRUE(ricerca->hasFocus()) << "fuoco in " << nomeFuoco().toStdString();
        EXPECT_EQ(ricerca->text().toStdString(), "1");
        EXPECT_EQ(nome->text().toStdString(), "");
        chiudeTutte(g);
    }
    {
        SCOPED_TRACE("rifiutato");
        Guardiano g;
        Form* f = vendita(g);
        ASSERT_NE(f, nullptr);
        QLineEdit *nome = casellaDi(f, "Txtdescriz"), *telefono = casellaDi(f, "TXTTELefono");
        auto* schede = f->findChild<QTabWidget*>(s("ANAgrafica"));
        ASSERT_TRUE(nome && telefono && schede);
        // The payment tab of a sale with no rows, clicked.
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier, schede->tabBar()->tabRect(2).center());
        calma(g);
        ASSERT_TRUE(attendi([&] { return nomeFuoco() == QLatin1String("txtpagato"); })) << "fuoco in " << nomeFuoco().toStdString();
        ASSERT_TRUE(apreCliente(g, nome)) << "fuoco in " << nomeFuoco().toStdString();
        aRitmo(s("VERDI ANNA"));
        calma(g); // the keys read before the click moves on
        QTest::mouseClick(telefono, Qt::LeftButton, Qt::NoModifier, QPoint(telefono->width() / 2, telefono->height() / 2));
        ASSERT_TRUE(attendi([&] { return telefono->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        aRitmo(s("055"));
        calma(g);
        conformita::messaggiMostrati();
        tastoARitmo("F4");
        calma(g);
        EXPECT_EQ(testi(conformita::messaggiMostrati()).join(s(" | ")).toStdString(),
                  "Attenzione: Nessuna riga da trasferire al cliente.");
        EXPECT_TRUE(attendi([&] { return telefono->hasFocus(); })) << "fuoco in " << nomeFuoco().toStdString();
        aRitmo(s("1234"));
        calma(g);
        EXPECT_EQ(telefono->text().toStdString(), "0551234");
        chiudeTutte(g);
    }
    archivioQuadra(base);
}
