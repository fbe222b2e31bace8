#pragma once
// The binding between a document window's entry fields and the row they write: declared once
// per window as a table (a box, a check box, a list or a value of the window's state, each to a
// member of the row), read into a row and written back by one routine each.
//
// What goes back: only the members declared `torna`, and only into a box whose text differs,
// so the cursor and selection of a box that already shows the value stay as they are (or,
// declared `seVuota`, only into a box left empty). A window that wants the text it gets back
// selected (typed over by the next key) says so once.
//
// A figure member is read from its box once, here, by the reader the window gives (the
// engine's, posting::cifraCampo), and goes back by the writer it gives, only into a box that is
// empty or holds another figure.
//
// A document's header and foot boxes are bound the same way to the data its save reads
// (`LegameDocumento`), each box declared once with its member or its column, its figure or date
// rule, what a new document shows in it and what it shows of the stored document. The save
// writes the columns its data lists and those of the boxes declared with one through one
// routine (platform/colonne_testata.h); each window's test types into every box that names one,
// saves through the window and reads the column back.
#include "platform/casella_numerica.h"
#include "platform/colonne_testata.h"
#include "platform/forms.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmo::forms {

template <class R>
class LegameRiga {
public:
    enum class Ritorno { no, torna, seVuota };

    // A text box to a text member.
    LegameRiga& testo(QLineEdit* e, QString R::* m, Ritorno r = Ritorno::no) {
        voci_.push_back({e, [e, m](R& riga) { riga.*m = e->text(); },
                         [m](const R& riga) -> QString { return riga.*m; }, r});
        return *this;
    }
    // A text box to one text of a member that holds several (the four discounts of a row).
    template <std::size_t N>
    LegameRiga& testo(QLineEdit* e, std::array<QString, N> R::* m, std::size_t i, Ritorno r = Ritorno::no) {
        voci_.push_back({e, [e, m, i](R& riga) { (riga.*m)[i] = e->text(); },
                         [m, i](const R& riga) -> QString { return (riga.*m)[i]; }, r});
        return *this;
    }
    // How the figure members are read from their boxes and shown in them.
    LegameRiga& cifreCon(vb::Currency (*leggi)(const QString&), QString (*mostra)(vb::Currency)) {
        leggiCifra_ = leggi;
        mostraCifra_ = mostra;
        return *this;
    }
    // A figure box to a figure member (after `cifreCon`).
    LegameRiga& cifra(QLineEdit* e, vb::Currency R::* m, Ritorno r = Ritorno::no) {
        Q_ASSERT(leggiCifra_ && mostraCifra_);
        auto* leggi = leggiCifra_;
        auto* mostra = mostraCifra_;
        Voce v{e, [leggi, e, m](R& riga) { riga.*m = leggi(e->text()); }, {}, r};
        v.testoDi = [mostra, m](const R& riga) { return mostra(riga.*m); };
        v.uguale = [leggi, e, m](const R& riga) {
            return !e->text().trimmed().isEmpty() && leggi(e->text()) == riga.*m;
        };
        voci_.push_back(std::move(v));
        return *this;
    }
    // A check box to a yes/no member.
    LegameRiga& spunta(QCheckBox* c, bool R::* m) {
        voci_.push_back({nullptr, [c, m](R& riga) { riga.*m = c->isChecked(); }, nullptr, Ritorno::no});
        return *this;
    }
    // A list to a text member: the entry shown.
    LegameRiga& voce(QComboBox* c, QString R::* m) {
        voci_.push_back({nullptr, [c, m](R& riga) { riga.*m = c->currentText(); }, nullptr, Ritorno::no});
        return *this;
    }
    // A value the window keeps in its state, or a box it finds by name, to a member.
    template <class T>
    LegameRiga& valore(T R::* m, std::function<T()> leggi) {
        voci_.push_back({nullptr, [m, leggi = std::move(leggi)](R& riga) { riga.*m = leggi(); }, nullptr, Ritorno::no});
        return *this;
    }
    // Text put back is selected, so the next key types over it.
    LegameRiga& selezionaRitorno() {
        seleziona_ = true;
        return *this;
    }
    // A bound box the row is not written without while `quando` says so and the person can type
    // into it (an article's quantity): empty, it is asked for, and what it shows, whoever put it
    // there, is read by its rule (a "0" is no quantity), never completed by the writer.
    LegameRiga& necessaria(QLineEdit* e, std::function<bool()> quando) {
        necessarie_.push_back({e, std::move(quando)});
        return *this;
    }

    // The row the fields hold now.
    R leggi() const {
        R riga;
        for (const Voce& v : voci_)
            v.leggi(riga);
        return riga;
    }
    // The `torna` members of `riga` back into their boxes.
    void rimetti(const R& riga) const {
        for (const Voce& v : voci_)
            if (v.ritorno != Ritorno::no && (v.ritorno == Ritorno::torna || v.casella->text().trimmed().isEmpty()))
                rimette(v, riga, seleziona_);
    }
    // What `riga` holds for every bound text box left empty, selected to be typed over: the
    // figures a row being typed was completed with.
    void rimettiNeiVuoti(const R& riga) const {
        for (const Voce& v : voci_)
            if (v.casella && v.casella->text().trimmed().isEmpty())
                rimette(v, riga, true);
    }
    // What was typed into a bound box with a figure or date rule, and not read yet, read by the
    // rule before the row is written: false at the first it refuses (its message shown, the box
    // back to its value before, the focus on it). What the window put into a box is its own.
    // A box the row needs, shown empty, is asked for (its message names it, the focus goes to it).
    bool controlla() const {
        for (const Voce& v : voci_)
            if (v.casella && caselle::regola(v.casella) && !caselle::applica(v.casella))
                return false;
        for (const auto& [e, quando] : necessarie_)
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && quando() &&
                (!caselle::necessaria(e) || !caselle::controlla(e)))
                return false;
        return true;
    }
    // The boxes bound, in the order declared.
    std::vector<QLineEdit*> caselle() const {
        std::vector<QLineEdit*> c;
        for (const Voce& v : voci_)
            if (v.casella)
                c.push_back(v.casella);
        return c;
    }

private:
    struct Voce {
        QLineEdit* casella;
        std::function<void(R&)> leggi;
        std::function<QString(const R&)> testoDi; // what the box shows of the row
        Ritorno ritorno;
        std::function<bool(const R&)> uguale = {}; // a figure box: it shows the row's figure already
    };
    static void rimette(const Voce& v, const R& riga, bool seleziona) {
        const QString t = v.testoDi(riga);
        if (v.casella->text() == t || (v.uguale && v.uguale(riga)))
            return;
        v.casella->setText(t);
        if (seleziona)
            v.casella->selectAll();
    }
    std::vector<Voce> voci_;
    std::vector<std::pair<QLineEdit*, std::function<bool()>>> necessarie_;
    bool seleziona_ = false;
    vb::Currency (*leggiCifra_)(const QString&) = nullptr;
    QString (*mostraCifra_)(vb::Currency) = nullptr;
};

// The header column a box of a document is stored in: a name, or, where the kind of document
// decides it, the name chosen when the save runs (empty: that kind stores it nowhere).
class Colonna {
public:
    Colonna() = default;
    Colonna(const char* nome) : nome_(nome ? QString::fromLatin1(nome) : QString()) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, F&>>>
    Colonna(F scelta) : scelta_(std::move(scelta)) {}
    QString nome() const { return scelta_ ? scelta_() : nome_; }
    bool dichiarata() const { return scelta_ || !nome_.isEmpty(); }

private:
    QString nome_;
    std::function<QString()> scelta_;
};

// The header and foot boxes of a document window and the data its save reads (sales::DatiPiede,
// purchases::RiepilogoAcquisto): one declaration per box, after which the window reads the
// document's data, puts back what the save made of it, shows the stored document and makes the
// boxes ready for a new document each by one call.
//
// Where it goes in the archive: a box bound to a member of data that lists its columns
// (`D::colonneDati()`, platform/colonne_testata.h) is stored in the column listed with that
// member, which the save writes; a box declared with a `colonna` and no member is stored there
// by the save from its own text (into `D::altre`, in its `forma`): a new box is that one entry.
// A box declared `altroPasso` names the column another step of the save writes (the numbers). A
// box without member or column is one the window only shows and resets (a total); a member the
// window fills from its state is a `valore`. `colonne` lists every declaration with its column;
// a box the save reads that names none is a fault its window's test finds.
template <class D>
class LegameDocumento {
    static constexpr bool conTabella = requires { D::colonneDati(); };
    static constexpr bool conAltre = requires(D d) { d.altre.push_back(ValoreColonna{}); };

public:
    struct Casella {
        QLineEdit* casella;
        QString D::* membro = nullptr;          // what the save reads from it; none: shown only
        Colonna colonna = {};                   // without a member: the column the save writes it to
        std::optional<caselle::Regola> regola = {};
        QString nuovo = {};                     // what a new document shows in it
        bool torna = false;                     // the save's text for it goes back into it
        std::function<QString()> mostra = {};   // what it shows of the stored document
        bool resta = false;                     // a new document leaves it as it stands
        Forma forma = Forma::testo;             // without a member: how the save stores its text
        bool altroPasso = false;                // its column is written by another step of the save
    };

    LegameDocumento& casella(Casella c) {
        Q_ASSERT(c.casella);
        Q_ASSERT(!(conTabella && c.membro && c.colonna.dichiarata()));
        if (c.membro)
            dichiarate_.push_back({c.casella, c.colonna, true, indice(c.membro, nullptr)});
        else if (!c.colonna.dichiarata() || c.altroPasso)
            dichiarate_.push_back({c.casella, c.colonna, false, -1});
        else
            altra(c.casella, c.forma, c.colonna);
        caselle_.push_back(std::move(c));
        return *this;
    }
    // A check box to a yes/no member, whether a new document has it ticked; without a member,
    // the column the save stores it in as S or N.
    LegameDocumento& spunta(QCheckBox* c, bool D::* m, bool nuovo = false, Colonna colonna = {}) {
        Q_ASSERT(!(conTabella && m && colonna.dichiarata()));
        spunte_.push_back({c, m, nuovo});
        if (m || !colonna.dichiarata())
            dichiarate_.push_back({c, std::move(colonna), m != nullptr, indice(nullptr, m)});
        else
            altra(c, Forma::sn, std::move(colonna));
        return *this;
    }
    // A list to a text member: the entry shown (the save stores its code); without a member,
    // the column the save stores the code in.
    LegameDocumento& voce(QComboBox* c, QString D::* m, Colonna colonna = {}) {
        Q_ASSERT(!(conTabella && m && colonna.dichiarata()));
        if (m) {
            altri_.push_back([c, m](D& d) { d.*m = c->currentText(); });
            dichiarate_.push_back({c, std::move(colonna), true, indice(m, nullptr)});
        } else {
            altra(c, Forma::codice, std::move(colonna));
        }
        return *this;
    }
    // A member the window fills from a box of another kind (`da`) or from its state.
    template <class T>
    LegameDocumento& valore(T D::* m, std::function<T()> leggi, QWidget* da = nullptr) {
        altri_.push_back([m, leggi = std::move(leggi)](D& d) { d.*m = leggi(); });
        int i = -1;
        if constexpr (std::is_same_v<T, QString>)
            i = indice(m, nullptr);
        else if constexpr (std::is_same_v<T, bool>)
            i = indice(nullptr, m);
        dichiarate_.push_back({da, {}, true, i});
        return *this;
    }
    // Where the data's columns differ by kind of document: whether the shown one is of the other
    // kind (a quote), for the columns `colonne` names.
    LegameDocumento& altroGenereSe(std::function<bool()> altro) {
        altroGenere_ = std::move(altro);
        return *this;
    }

    // The boxes' rules, into the window's field table (nullptr: onto the boxes, for a window
    // without one). Once, where the window declares its fields.
    void dichiaraRegole(Campi* campi) const {
        for (const Casella& c : caselle_) {
            if (!c.regola)
                continue;
            if (campi)
                campi->dichiara({c.casella, {}, {}, *c.regola});
            else
                caselle::dichiara(c.casella, *c.regola);
        }
    }
    // The data the boxes hold now.
    D leggi() const {
        D d;
        for (const Casella& c : caselle_)
            if (c.membro)
                d.*(c.membro) = c.casella->text();
        for (const Spunta& s : spunte_)
            if (s.membro)
                d.*(s.membro) = s.spunta->isChecked();
        for (const auto& a : altri_)
            a(d);
        if constexpr (conAltre)
            for (const Altra& a : altre_) {
                const QString nome = a.colonna.nome();
                if (nome.isEmpty())
                    continue;
                ValoreColonna v{nome, a.forma, {}};
                if (auto* e = qobject_cast<QLineEdit*>(a.box))
                    v.testo = e->text();
                else if (auto* k = qobject_cast<QComboBox*>(a.box))
                    v.testo = k->currentText();
                else if (auto* s = qobject_cast<QCheckBox*>(a.box))
                    v.spunta = s->isChecked();
                d.altre.push_back(std::move(v));
            }
        return d;
    }
    // What the save made of the `torna` members (a text that is no figure saved as 0), back
    // into their boxes.
    void rimetti(const D& d) const {
        for (const Casella& c : caselle_)
            if (c.torna && c.membro)
                c.casella->setText(d.*(c.membro));
    }
    // The stored document in the boxes that show it, in the order declared.
    void mostra() const {
        for (const Casella& c : caselle_)
            if (c.mostra)
                c.casella->setText(c.mostra());
    }
    // Every box and check box as a new document has it.
    void nuovoDocumento() const {
        for (const Casella& c : caselle_)
            if (!c.resta)
                c.casella->setText(c.nuovo);
        for (const Spunta& s : spunte_)
            s.spunta->setChecked(s.nuovo);
    }
    // The boxes declared, in the order declared.
    std::vector<QLineEdit*> caselle() const {
        std::vector<QLineEdit*> v;
        for (const Casella& c : caselle_)
            v.push_back(c.casella);
        return v;
    }
    // Every declaration with the column its box is stored in, in the order declared: the box
    // (a text box, check box, list or other box; none for a value of the window's state), the
    // column (none: not stored) and whether the save reads it.
    struct Memorizzata {
        QWidget* box;
        Colonna colonna;
        bool letta;
    };
    std::vector<Memorizzata> colonne() const {
        std::vector<Memorizzata> v;
        for (const Dichiarata& d : dichiarate_) {
            if constexpr (conTabella)
                if (d.inTabella >= 0) {
                    const QString nome = D::colonneDati()[std::size_t(d.inTabella)].nome(altroGenere_ && altroGenere_());
                    v.push_back({d.box, Colonna([nome] { return nome; }), true});
                    continue;
                }
            v.push_back({d.box, d.colonna, d.letta});
        }
        return v;
    }
    // The columns of the data that no declaration binds a box or value to: the save would write
    // them from a member nothing fills.
    std::vector<QString> colonneSenzaCasella() const {
        std::vector<QString> v;
        if constexpr (conTabella) {
            const auto& tabella = D::colonneDati();
            for (std::size_t i = 0; i < tabella.size(); ++i) {
                bool legata = false;
                for (const Dichiarata& d : dichiarate_)
                    legata = legata || d.inTabella == int(i);
                if (!legata)
                    v.push_back(QString::fromLatin1(tabella[i].colonna));
            }
        }
        return v;
    }

private:
    struct Spunta {
        QCheckBox* spunta;
        bool D::* membro;
        bool nuovo;
    };
    struct Dichiarata {
        QWidget* box;
        Colonna colonna;
        bool letta;
        int inTabella; // its member's place among the data's columns; -1: none
    };
    struct Altra {
        QWidget* box;
        Forma forma;
        Colonna colonna;
    };
    void altra(QWidget* box, Forma forma, Colonna colonna) {
        dichiarate_.push_back({box, colonna, true, -1});
        altre_.push_back({box, forma, std::move(colonna)});
    }
    // The place of a member among the data's columns.
    static int indice(QString D::* testo, bool D::* spunta) {
        if constexpr (conTabella) {
            const auto& tabella = D::colonneDati();
            for (std::size_t i = 0; i < tabella.size(); ++i)
                if ((testo && tabella[i].testo == testo) || (spunta && tabella[i].spunta == spunta))
                    return int(i);
        }
        return -1;
    }
    std::vector<Casella> caselle_;
    std::vector<Spunta> spunte_;
    std::vector<Dichiarata> dichiarate_;
    std::vector<Altra> altre_;
    std::vector<std::function<void(D&)>> altri_;
    std::function<bool()> altroGenere_;
};

// The texts a typing rule completed back into their boxes, where they differ (selected, so the
// next key types over them, unless `seleziona` is false).
inline void rimettiDigitati(std::initializer_list<std::pair<QLineEdit*, QString>> testi, bool seleziona = true) {
    for (const auto& [e, t] : testi) {
        if (e->text() == t)
            continue;
        e->setText(t);
        if (seleziona)
            e->selectAll();
    }
}

} // namespace velmo::forms
