// The binding of a document's header and foot boxes to the data its save reads, without a
// window: each box declared once with its member, rule, new-document text and stored value.
#include "platform/legame_campi.h"

#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace velmo;
using velmo::testing::DialogsTest;

namespace {

struct Piede {
    QString spese, colli, sconto, oggetto, pagamento;
    bool fatturare = true;
};

// What the archive holds of the document shown.
struct Memorizzato {
    QString spese, totale, sconto;
};

class LegameDocumento : public DialogsTest {
protected:
    void SetUp() override {
        for (auto* e : {&spese, &colli, &totale})
            *e = new QLineEdit(&finestra);
        fatturare = new QCheckBox(&finestra);
        pagamento = new QComboBox(&finestra);
        pagamento->addItems({QStringLiteral("RIMESSA DIRETTA --(RD)"), QStringLiteral("BONIFICO 30 GG --(B3)")});
        spese->setAccessibleName(QStringLiteral("Spese trasporto"));
        finestra.show();
        legame
            .casella({.casella = spese,
                      .membro = &Piede::spese,
                      .regola = caselle::Regola::importo(),
                      .nuovo = QStringLiteral("0"),
                      .torna = true,
                      .mostra = [this] { return archivio.spese; }})
            .casella({.casella = colli, .membro = &Piede::colli})
            .casella({.casella = totale, .nuovo = QStringLiteral("0"), .mostra = [this] { return archivio.totale; }})
            .spunta(fatturare, &Piede::fatturare)
            .voce(pagamento, &Piede::pagamento)
            .valore<QString>(&Piede::oggetto, [this] { return oggetto; });
        legame.dichiaraRegole(nullptr);
    }
    QWidget finestra;
    QLineEdit *spese = nullptr, *colli = nullptr, *totale = nullptr;
    QCheckBox* fatturare = nullptr;
    QComboBox* pagamento = nullptr;
    QString oggetto = QStringLiteral("Consegna in sede");
    Memorizzato archivio{QStringLiteral("7,5"), QStringLiteral("120,00"), QStringLiteral("10")};
    forms::LegameDocumento<Piede> legame;
};

} // namespace

TEST_F(LegameDocumento, TheSaveReadsTheBoxesAndGetsBackOnlyWhatItNormalises) {
    spese->setText(QStringLiteral("abc"));
    colli->setText(QStringLiteral("3"));
    totale->setText(QStringLiteral("99,00"));
    fatturare->setChecked(false);
    pagamento->setCurrentIndex(1);
    Piede p = legame.leggi();
    EXPECT_EQ(p.spese, QStringLiteral("abc"));
    EXPECT_EQ(p.colli, QStringLiteral("3"));
    EXPECT_FALSE(p.fatturare); // the box, not the member's default
    EXPECT_EQ(p.pagamento, QStringLiteral("BONIFICO 30 GG --(B3)"));
    EXPECT_EQ(p.oggetto, QStringLiteral("Consegna in sede"));

    // The save stored a text that is no figure as 0: that goes back; the parcels do not.
    p.spese = QStringLiteral("0");
    p.colli = QStringLiteral("4");
    legame.rimetti(p);
    EXPECT_EQ(spese->text(), QStringLiteral("0"));
    EXPECT_EQ(colli->text(), QStringLiteral("3"));
    EXPECT_EQ(totale->text(), QStringLiteral("99,00"));
    EXPECT_EQ(legame.caselle(), (std::vector<QLineEdit*>{spese, colli, totale}));
}

TEST_F(LegameDocumento, TheStoredDocumentIsShownAndANewOneStartsFromTheDeclaredTexts) {
    colli->setText(QStringLiteral("3"));
    legame.mostra();
    EXPECT_EQ(spese->text(), QStringLiteral("7,5"));
    EXPECT_EQ(totale->text(), QStringLiteral("120,00"));
    EXPECT_EQ(colli->text(), QStringLiteral("3")); // shown by the window from elsewhere

    fatturare->setChecked(true);
    legame.nuovoDocumento();
    EXPECT_EQ(spese->text(), QStringLiteral("0"));
    EXPECT_EQ(totale->text(), QStringLiteral("0"));
    EXPECT_EQ(colli->text(), QString());
    EXPECT_FALSE(fatturare->isChecked());
}

// A foot box added to the document is one declaration: from it the box has its figure rule,
// the save reads it and gets back what it stored, the stored document shows in it and a new
// document shows its own text, with nothing else of the window touched.
TEST_F(LegameDocumento, ANewFootBoxWithItsRuleAndResetIsOneDeclaration) {
    auto* sconto = new QLineEdit(&finestra);
    sconto->setAccessibleName(QStringLiteral("Sconto"));
    forms::LegameDocumento<Piede> l = legame;
    l.casella({.casella = sconto,
               .membro = &Piede::sconto,
               .regola = caselle::Regola::sconto().conSegno(),
               .nuovo = QStringLiteral("0"),
               .torna = true,
               .mostra = [this] { return archivio.sconto; }});
    l.dichiaraRegole(nullptr);

    ASSERT_NE(caselle::regola(sconto), nullptr);
    sconto->setText(QStringLiteral("5"));
    caselle::battuta(sconto, QStringLiteral("5x"), 2);
    dlg->expectMsgBox(dialogs::vbOK);
    EXPECT_FALSE(caselle::applica(sconto));
    EXPECT_EQ(dlg->messages().size(), 1u);
    EXPECT_EQ(sconto->text(), QStringLiteral("5"));
    caselle::battuta(sconto, QStringLiteral("-2,5"), 4);
    EXPECT_TRUE(caselle::applica(sconto)); // a negative discount is a surcharge

    Piede p = l.leggi();
    EXPECT_EQ(p.sconto, sconto->text());
    p.sconto = QStringLiteral("0");
    l.rimetti(p);
    EXPECT_EQ(sconto->text(), QStringLiteral("0"));
    l.mostra();
    EXPECT_EQ(sconto->text(), QStringLiteral("10"));
    l.nuovoDocumento();
    EXPECT_EQ(sconto->text(), QStringLiteral("0"));
    EXPECT_EQ(spese->text(), QStringLiteral("0")); // the boxes declared before, as they were
    EXPECT_EQ(l.caselle().back(), sconto);
    EXPECT_EQ(legame.caselle().size(), 3u);
}

// In a window with a field table the rules go to the table, which follows the boxes from then on.
TEST_F(LegameDocumento, TheRulesGoToTheWindowsFieldTable) {
    Form f(QStringLiteral("frmPiede"));
    auto* spese2 = new QLineEdit(&f);
    forms::Campi campi(f);
    forms::LegameDocumento<Piede> l;
    l.casella({.casella = spese2, .membro = &Piede::spese, .regola = caselle::Regola::importo()})
        .casella({.casella = new QLineEdit(&f), .membro = &Piede::colli});
    EXPECT_FALSE(campi.dichiarato(spese2));
    l.dichiaraRegole(&campi);
    EXPECT_TRUE(campi.dichiarato(spese2));
    ASSERT_NE(caselle::regola(spese2), nullptr);
    EXPECT_EQ(caselle::regola(spese2)->genere, caselle::Genere::Importo);
    EXPECT_EQ(caselle::regola(l.caselle().back()), nullptr); // a box without a rule gets none
}

namespace {

// Data whose save lists the column of each member, as the documents' saves do.
struct Testata {
    QString spese, pagamento, oggetto, fuoriTabella;
    bool fatturare = false;
    std::vector<forms::ValoreColonna> altre;
    static const std::vector<forms::ColonnaDati<Testata>>& colonneDati() {
        using forms::Forma;
        static const std::vector<forms::ColonnaDati<Testata>> c{
            {"SPESETRA", Forma::cifra, &Testata::spese},
            {"CODPAGA", Forma::codice, &Testata::pagamento},
            {"DESTLIBERA", Forma::testo, &Testata::oggetto, nullptr, "NOTEBUONOI"},
            {"TESTFATT", Forma::sn, nullptr, &Testata::fatturare},
        };
        return c;
    }
};

std::optional<QVariant> converti(forms::Forma f, const QString& t, bool spunta) {
    using forms::Forma;
    switch (f) {
    case Forma::cifra:
        return vb::Currency::parse(t).toVariant();
    case Forma::data:
        return vb::IsDate(t) ? std::optional<QVariant>(vb::parseDate(t)) : std::nullopt;
    case Forma::codice:
    case Forma::iniziale: {
        const int i = t.lastIndexOf(QLatin1String("--("));
        const QString c = i < 0 ? QString() : t.mid(i + 3).chopped(1);
        return f == Forma::codice ? c : c.left(1);
    }
    case Forma::sn:
        return spunta ? QStringLiteral("S") : QStringLiteral("N");
    case Forma::testo:
        break;
    }
    return t;
}

class ColonneDocumento : public DialogsTest {
protected:
    void SetUp() override {
        schema::Table t;
        t.name = QStringLiteral("tes");
        t.fields = {schema::long_(QStringLiteral("OPERAZIONE")),     schema::currency(QStringLiteral("SPESETRA")),
                    schema::text(QStringLiteral("CODPAGA"), 5),      schema::text(QStringLiteral("DESTLIBERA"), 50),
                    schema::text(QStringLiteral("NOTEBUONOI"), 50),  schema::text(QStringLiteral("TESTFATT"), 1),
                    schema::currency(QStringLiteral("PESO")),        schema::date(QStringLiteral("DATAORD")),
                    schema::text(QStringLiteral("CODASPE"), 5),      schema::text(QStringLiteral("NOTE"), 50)};
        db = fx.create({t});
        db->execute(QStringLiteral("INSERT INTO tes (OPERAZIONE, DATAORD) VALUES (1, '2026-02-03')"));
        for (auto* e : {&spese, &oggetto, &peso, &ordine})
            *e = new QLineEdit(&finestra);
        pagamento = new QComboBox(&finestra);
        pagamento->addItems({QStringLiteral("RIMESSA DIRETTA --(RD)"), QStringLiteral("BONIFICO --(B3)")});
        fatturare = new QCheckBox(&finestra);
        legame.casella({.casella = spese, .membro = &Testata::spese, .regola = caselle::Regola::importo()})
            .casella({.casella = oggetto, .membro = &Testata::oggetto})
            .voce(pagamento, &Testata::pagamento)
            .spunta(fatturare, &Testata::fatturare)
            .altroGenereSe([this] { return preventivo; });
    }
    // The header row as the save leaves it after writing `d`.
    void salva(const Testata& d) {
        db::Recordset h = db->openRecordset(QStringLiteral("SELECT * FROM tes WHERE OPERAZIONE = 1"));
        h.Edit();
        forms::scriviColonne(h, d, preventivo, converti);
        h.Update();
    }
    QVariant memorizzato(const char* colonna) {
        return db->scalar(QStringLiteral("SELECT %1 FROM tes WHERE OPERAZIONE = 1").arg(QLatin1String(colonna)));
    }
    std::map<QString, QString> colonne(const forms::LegameDocumento<Testata>& l) {
        std::map<QString, QString> m;
        for (const auto& c : l.colonne())
            m[c.box ? c.box->objectName() : QString()] = c.colonna.dichiarata() ? c.colonna.nome() : QStringLiteral("-");
        return m;
    }
    velmo::testing::DbFixture fx;
    db::DatabasePtr db;
    QWidget finestra;
    QLineEdit *spese = nullptr, *oggetto = nullptr, *peso = nullptr, *ordine = nullptr;
    QComboBox* pagamento = nullptr;
    QCheckBox* fatturare = nullptr;
    bool preventivo = false;
    forms::LegameDocumento<Testata> legame;
};

} // namespace

// A box bound to a member is stored in the column its data lists with that member, in the other
// kind of document where that kind keeps it elsewhere; the save writes each in its form.
TEST_F(ColonneDocumento, AMemberIsStoredInTheColumnItsDataListsForIt) {
    for (auto* w : std::initializer_list<QWidget*>{spese, oggetto, pagamento, fatturare})
        w->setObjectName(QStringLiteral("b%1").arg(quintptr(w)));
    auto nomi = colonne(legame);
    EXPECT_EQ(nomi[spese->objectName()], QStringLiteral("SPESETRA"));
    EXPECT_EQ(nomi[oggetto->objectName()], QStringLiteral("DESTLIBERA"));
    EXPECT_EQ(nomi[pagamento->objectName()], QStringLiteral("CODPAGA"));
    EXPECT_EQ(nomi[fatturare->objectName()], QStringLiteral("TESTFATT"));
    EXPECT_TRUE(legame.colonneSenzaCasella().empty());

    spese->setText(QStringLiteral("7,5"));
    oggetto->setText(QStringLiteral("Consegna in sede"));
    pagamento->setCurrentIndex(1);
    fatturare->setChecked(true);
    salva(legame.leggi());
    EXPECT_EQ(vb::Currency::fromVariant(memorizzato("SPESETRA")), vb::Currency::parse(QStringLiteral("7,5")));
    EXPECT_EQ(memorizzato("CODPAGA").toString(), QStringLiteral("B3"));
    EXPECT_EQ(memorizzato("DESTLIBERA").toString(), QStringLiteral("Consegna in sede"));
    EXPECT_EQ(memorizzato("TESTFATT").toString(), QStringLiteral("S"));
    EXPECT_TRUE(memorizzato("NOTEBUONOI").isNull());

    preventivo = true;
    EXPECT_EQ(colonne(legame)[oggetto->objectName()], QStringLiteral("NOTEBUONOI"));
    oggetto->setText(QStringLiteral("Offerta scuole"));
    salva(legame.leggi());
    EXPECT_EQ(memorizzato("NOTEBUONOI").toString(), QStringLiteral("Offerta scuole"));
    EXPECT_EQ(memorizzato("DESTLIBERA").toString(), QStringLiteral("Consegna in sede"));
}

// A box added with its column and its form is that one declaration: the window reads it into
// the data and the save stores it, a figure as a figure, a date only when it is one, a list's
// code, a check box as S or N; nothing of the data or the save changes.
TEST_F(ColonneDocumento, ABoxDeclaredWithItsColumnIsStoredWithNothingElseTouched) {
    auto* aspetto = new QComboBox(&finestra);
    aspetto->addItems({QStringLiteral("SCATOLA --(SC)")});
    auto* nota = new QCheckBox(&finestra);
    legame.casella({.casella = peso, .colonna = "PESO", .regola = caselle::Regola::importo(), .forma = forms::Forma::cifra})
        .casella({.casella = ordine, .colonna = "DATAORD", .regola = caselle::Regola::data(), .forma = forms::Forma::data})
        .voce(aspetto, nullptr, "CODASPE")
        .spunta(nota, nullptr, false, "NOTE");
    legame.dichiaraRegole(nullptr);
    ASSERT_NE(caselle::regola(peso), nullptr);
    peso->setText(QStringLiteral("12,25"));
    ordine->setText(QStringLiteral("non è una data"));
    nota->setChecked(true);
    const Testata d = legame.leggi();
    ASSERT_EQ(d.altre.size(), 4u);
    salva(d);
    EXPECT_EQ(vb::Currency::fromVariant(memorizzato("PESO")), vb::Currency::parse(QStringLiteral("12,25")));
    EXPECT_EQ(memorizzato("DATAORD").toString(), QStringLiteral("2026-02-03")); // kept: no date typed
    EXPECT_EQ(memorizzato("CODASPE").toString(), QStringLiteral("SC"));
    EXPECT_EQ(memorizzato("NOTE").toString(), QStringLiteral("S"));
    ordine->setText(QStringLiteral("05/06/2026"));
    salva(legame.leggi());
    EXPECT_EQ(QDate::fromString(memorizzato("DATAORD").toString().left(10), Qt::ISODate), QDate(2026, 6, 5));

    // Each is listed with its column, read by the save; a new document empties the text boxes.
    int dichiarate = 0;
    for (const auto& c : legame.colonne())
        if (c.box == peso || c.box == ordine || c.box == aspetto || c.box == nota) {
            ++dichiarate;
            EXPECT_TRUE(c.letta);
            EXPECT_FALSE(c.colonna.nome().isEmpty());
        }
    EXPECT_EQ(dichiarate, 4);
    legame.nuovoDocumento();
    EXPECT_EQ(peso->text(), QString());
}

// What the save would write from a member nothing fills, and a member read that the data lists
// no column for, are both told: the window's walk through its save fails on each.
TEST_F(ColonneDocumento, AColumnNoBoxFillsAndAMemberWithoutAColumnAreTold) {
    forms::LegameDocumento<Testata> l;
    auto* altro = new QLineEdit(&finestra);
    l.casella({.casella = spese, .membro = &Testata::spese}).casella({.casella = altro, .membro = &Testata::fuoriTabella});
    const std::vector<QString> senza = l.colonneSenzaCasella();
    EXPECT_EQ(senza, (std::vector<QString>{QStringLiteral("CODPAGA"), QStringLiteral("DESTLIBERA"), QStringLiteral("TESTFATT")}));
    bool trovata = false;
    for (const auto& c : l.colonne())
        if (c.box == altro) {
            trovata = true;
            EXPECT_TRUE(c.letta);
            EXPECT_FALSE(c.colonna.dichiarata());
        }
    EXPECT_TRUE(trovata);
}
