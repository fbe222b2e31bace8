// The year change as a person works it, under a real X server with real message boxes, on shops
// of their own (the sample company keeps its one year for the other windows): the generation and
// every carry-over window run by F5 from the field the cursor stands in, the sign-in that follows
// a generation, moving between the two years; and a year lived through the windows, from a
// December delivery note to the opening balances of the new year.
#include "guardiano.h"
#include "passi.h"

#include "accounting/frmRegIva.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/frmVISscontr.h"
#include "posting/verifica_archivio.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "ui_CorniceCambioAnno.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"
#include "yearend/CorniceCambioAnno.h"
#include "yearend/riporto_saldi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace velmo;
using namespace conformita::passi;

namespace {

const QDate kCampione(2024, 3, 15);

void orologio(const QDate& d) {
    setClock([d] { return QDateTime(d, QTime(10, 30, 0)); });
}

auto si() { return Guardiano::premi(QMessageBox::Yes); }

app::frmLogin* login() { return qobject_cast<app::frmLogin*>(forms::existing(QStringLiteral("frmLogin"))); }
bool loginAperto() { return login() && login()->isVisible(); }

// Back to the sample company's year, as the shop would go back: through the sign-in.
void tornaAlCampione(Guardiano& g) {
    g.siPerDefault = true;
    for (Form* f : forms::openForms())
        if (f->formName() != QLatin1String("frmLogin"))
            f->Unload();
    attendi([&] { return g.libero(); });
    g.siPerDefault = false;
    orologio(kCampione);
    EXPECT_TRUE(cambiaAnno(g, loginAperto() ? nullptr : "gaap", QStringLiteral("001"), 2024, kCampione))
        << "non si torna all'azienda del campione";
}

// A year window from the menu, its cursor put in "Azienda" as a click there does.
yearend::CorniceCambioAnno* apreAnno(Guardiano& g, const char* voce, const char* nome) {
    if (!comando(voce))
        return nullptr;
    yearend::CorniceCambioAnno* f = nullptr;
    attendi([&] { return g.libero() && (f = dynamic_cast<yearend::CorniceCambioAnno*>(finestra(QLatin1String(nome)))); });
    if (!f)
        return nullptr;
    QTest::mouseClick(f->ui->txtragsoc, Qt::LeftButton);
    attendi([&] { return f->ui->txtragsoc->hasFocus(); });
    return f;
}

// A carry-over window run by F5 from "Azienda", its question answered Yes; the messages it showed.
QString riporto(Guardiano& g, const char* voce, const char* nome, const QString& domanda) {
    conformita::messaggiMostrati();
    yearend::CorniceCambioAnno* f = apreAnno(g, voce, nome);
    if (!f)
        return QStringLiteral("(la finestra non si apre: ") + visti() + QLatin1Char(')');
    EXPECT_EQ(fuoriSchermo(f), QString()) << nome;
    EXPECT_EQ(fuoco(), QStringLiteral("txtragsoc")) << nome;
    bool chiesto = false;
    g.accoda([&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        chiesto = b && b->text().contains(domanda);
        return Guardiano::premi(QMessageBox::Yes)(w);
    });
    premi(Qt::Key_F5);
    attendi([&] { return g.libero() && !f->inCorso; });
    calma(g);
    EXPECT_TRUE(chiesto) << nome << ": F5 da Azienda non chiede " << domanda.toStdString();
    const QString t = visti();
    if (f->isVisible()) {
        premi(Qt::Key_Escape);
        EXPECT_TRUE(attendi([&] { return g.libero() && !f->isVisible(); })) << nome << ": Esc non la chiude";
    }
    calma(g);
    return t;
}

struct Anni {
    db::DatabasePtr prec, corr;
};
Anni archivi(const QString& codice) {
    db::OpenOptions o;
    o.password = util::installationSettings().passwordArchivi;
    return {db::Database::open(archivioDi(codice, 2024), o), db::Database::open(archivioDi(codice, 2025), o)};
}

// The generation of `codice`'s next year from its window, by F5 from "Azienda"; the sign-in it
// shows is left open.
void genera(Guardiano& g, const QString& codice) {
    conformita::messaggiMostrati();
    yearend::CorniceCambioAnno* f = apreAnno(g, "gear", "frmPASSanno");
    ASSERT_NE(f, nullptr) << visti().toStdString();
    EXPECT_EQ(fuoriSchermo(f), QString());
    EXPECT_EQ(f->ui->txtannoprec->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->ui->txtannocorr->text(), QStringLiteral("2025"));
    g.accoda(si());
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero() && loginAperto(); })) << "F5 da Azienda non genera: " << visti().toStdString();
    calma(g);
    EXPECT_EQ(visti(), QStringLiteral("Si vuole procedere con la generazione degli archivi per l'anno 2025 | Elaborazione conclusa."));
    EXPECT_TRUE(files::fileExists(archivioDi(codice, 2025)));
}

TEST(FinestreCambioAnno, GenerazioneRipreseEPassaggioTraGliAnni) {
    Guardiano g;
    const QString codice = QStringLiteral("DUE");
    creaNegozio(codice, 2024, QStringLiteral("Cartolibreria Due Torri"));
    orologio(QDate(2024, 12, 30));
    ASSERT_TRUE(cambiaAnno(g, "gaap", codice, 2024, QDate(2024, 12, 30))) << visti().toStdString();
    // Last year's figures: a customer who owes, an article in stock, an article sold short.
    db::Database& a = *ctx().DBazienda;
    a.execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C01', 'Rossi Anna')"));
    a.execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, GIACENZA, PREZZO, PREZZOA) VALUES "
                             "('ATL', 'Atlante', '22', 4, 20, 12), ('GOM', 'Gomma', '22', -2, 1, 0.4)"));
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                             "DATAINS, DESCRIZIONE) VALUES (1, 1, 'PN', 'C', 'C01', 'D', 61, '2024-11-10', 'Vendita'), "
                             "(1, 2, 'PN', 'O', '0501', 'A', 50, '2024-11-10', 'Vendita'), "
                             "(1, 3, 'PN', 'O', '0301', 'A', 11, '2024-11-10', 'Vendita')"));
    a.execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 1"));
    for (const auto& [tipo, conto] : {std::pair{"vlm_cl", "C01"}, std::pair{"vlm_con", "0501"}, std::pair{"vlm_con", "0301"}}) {
        a.execute(QStringLiteral("UPDATE %1 SET SALDODARE = (SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE CONTO = ? AND "
                                 "SEZIONE = 'D'), SALDOAVERE = (SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE CONTO = ? AND "
                                 "SEZIONE = 'A') WHERE CODICE = ?")
                      .arg(QLatin1String(tipo)),
                  {QLatin1String(conto), QLatin1String(conto), QLatin1String(conto)});
        a.execute(QStringLiteral("UPDATE %1 SET SALDO = SALDODARE - SALDOAVERE WHERE CODICE = ?").arg(QLatin1String(tipo)),
                  {QLatin1String(conto)});
    }
    // The stock stands without the rows that moved it: the check starts from here.
    const posting::verifica::Riferimento base = posting::verifica::riferimento(a);

    // The generation; "Chiudi" on the sign-in it shows goes back to the program on the old year,
    // with its user though another was chosen on the sign-in.
    ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione, password) SELECT 'BANCO', 'Banco', ? "
                                            "WHERE NOT EXISTS (SELECT 1 FROM sys_ute WHERE codice = 'BANCO')"),
                             {util::hashPassword(QString())});
    ctx().RSutenti.Requery();
    genera(g, codice);
    for (int i = 0; i < login()->CMBUTENTI->count(); ++i)
        if (login()->CMBUTENTI->itemText(i).startsWith(QLatin1String("BANCO"))) {
            login()->CMBUTENTI->setCurrentIndex(i);
            emit login()->CMBUTENTI->activated(i);
        }
    ASSERT_EQ(ctx().UTENTEcorrente, QStringLiteral("BANCO"));
    QTest::mouseClick(login()->cmdchiudi, Qt::LeftButton);
    ASSERT_TRUE(attendi([] { return !loginAperto(); })) << "Chiudi non chiude l'accesso";
    calma(g);
    EXPECT_TRUE(app::mainWindowIfAny() && app::mainWindowIfAny()->isVisible()) << "Chiudi ha chiuso il programma";
    EXPECT_EQ(ctx().AZIENDAcorrente, codice);
    EXPECT_EQ(ctx().ANNOcorrente, QStringLiteral("2024"));
    EXPECT_EQ(ctx().UTENTEcorrente.toUpper(), QStringLiteral("DIZOVU"));
    // A second generation is refused, and shows the sign-in as after the first.
    conformita::messaggiMostrati();
    yearend::CorniceCambioAnno* f = apreAnno(g, "gear", "frmPASSanno");
    ASSERT_NE(f, nullptr);
    g.accoda(si());
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero() && loginAperto(); })) << visti().toStdString();
    EXPECT_TRUE(visti().contains(QStringLiteral("Attenzione: Passaggio anno già effettuato")));
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_azi WHERE CODICE = ? AND ANNO = 2025"), {codice})
                  .toInt(),
              1);

    // Signed into the new year, each carry-over by F5 from "Azienda".
    orologio(QDate(2025, 1, 2));
    ASSERT_TRUE(cambiaAnno(g, nullptr, codice, 2025, QDate(2025, 1, 2))) << visti().toStdString();
    const QString giacenze = riporto(g, "ripgia", "frmRIPRgiac", QStringLiteral("ripresa delle giacenze"));
    EXPECT_TRUE(giacenze.contains(QStringLiteral("Elaborazione conclusa."))) << giacenze.toStdString();
    EXPECT_TRUE(giacenze.contains(QStringLiteral("GOM  Gomma  giacenza -2"))) << giacenze.toStdString();
    const QString saldi = riporto(g, "ripsal", "frmRIPRsal", QStringLiteral("ripresa dei saldi"));
    EXPECT_TRUE(saldi.contains(QStringLiteral("Ripresa dati conclusa."))) << saldi.toStdString();
    const QString sospesi = riporto(g, "ripsos", "frmRIPRsos", QStringLiteral("operazioni sospese"));
    EXPECT_TRUE(sospesi.contains(QStringLiteral("Ripresa dati conclusa.")) ||
                sospesi.contains(QStringLiteral("Nessuna operazione sospesa")))
        << sospesi.toStdString();
    for (const auto& [voce, nome] : {std::pair{"ripaltro", "frmRIPRaltro"}, std::pair{"riprdep", "frmRIPRdepos"}}) {
        const QString t = riporto(g, voce, nome, QStringLiteral("Si vuole procedere"));
        EXPECT_TRUE(t.contains(QStringLiteral("Elaborazione conclusa.")) || t.contains(QStringLiteral("Nessun")))
            << nome << ": " << t.toStdString();
    }
    {
        Anni x = archivi(codice);
        EXPECT_EQ(vb::Currency::fromVariant(x.corr->scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ATL'"))),
                  vb::Currency::fromInt(4));
        EXPECT_EQ(x.corr->scalar(QStringLiteral("SELECT GROUP_CONCAT(TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || "
                                                "IMPORTODOC, '; ') FROM (SELECT * FROM vlm_01m WHERE TIPOMOMA = 'AC' ORDER BY "
                                                "TCLIFOR, CONTO)"))
                      .toString(),
                  QStringLiteral("C C01 D 61.0; O 0201 A 50.0; O 0301 A 11.0"));
        EXPECT_EQ(difettiArchivio(*x.corr), QString());
        EXPECT_EQ(difettiArchivio(*x.prec, &base), QString());
    }

    // Moving between the years: the sign-in comes with the year before, then the year after.
    for (const auto& [voce, anno] : {std::pair{"gaap", 2024}, std::pair{"pas", 2025}}) {
        ASSERT_TRUE(comando(voce));
        ASSERT_TRUE(attendi([] { return loginAperto(); })) << voce << " non apre l'accesso";
        EXPECT_TRUE(login()->cmbditte->currentText().contains(QString::number(anno)))
            << voce << ": " << login()->cmbditte->currentText().toStdString();
        ASSERT_TRUE(cambiaAnno(g, nullptr, codice, anno, QDate(2025, 1, 2)));
    }
    tornaAlCampione(g);
}

// The opening rows against the chart of the new year: no cost or revenue opens, every other
// sub-account, customer and supplier opens with its closing balance, the carry-over account with
// its own and the year's result, and the opening balances.
void aperturaSecondoIlPiano(db::Database& prec, db::Database& corr) {
    const std::map<QString, QString> classi = yearend::classiConti(corr);
    std::map<std::pair<QString, QString>, vb::Currency> aperte;
    vb::Currency totale;
    db::Recordset r = corr.openRecordset(QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE TIPOMOMA = 'AC'"));
    for (; !r.EOF_(); r.MoveNext()) {
        const vb::Currency i = r[QStringLiteral("IMPORTODOC")].cur();
        const vb::Currency firmato = r[QStringLiteral("SEZIONE")].str() == QLatin1String("A") ? -i : i;
        aperte[{r[QStringLiteral("TCLIFOR")].str(), r[QStringLiteral("CONTO")].str()}] += firmato;
        totale += firmato;
    }
    EXPECT_EQ(totale, vb::Currency()) << "l'apertura non quadra";
    const QString riporto = ctx().CONTOriporto;
    vb::Currency risultato;
    for (const auto& [chiave, saldo] : yearend::saldiDaRighe(prec)) {
        const auto c = classi.find(chiave.second);
        const QString classe = chiave.first == QLatin1String("O") && c != classi.end() ? c->second : QString();
        const auto a = aperte.find(chiave);
        const vb::Currency aperto = a == aperte.end() ? vb::Currency() : a->second;
        if (classe == QLatin1String("C") || classe == QLatin1String("R")) {
            EXPECT_EQ(aperto, vb::Currency()) << chiave.second.toStdString() << " (" << classe.toStdString() << ") aperto";
            risultato += saldo.saldo();
        } else if (chiave.second != riporto) {
            EXPECT_EQ(aperto, saldo.saldo()) << chiave.first.toStdString() << ' ' << chiave.second.toStdString();
        }
    }
    const yearend::SaldiConti chiusura = yearend::saldiDaRighe(prec);
    const auto propri = chiusura.find({QStringLiteral("O"), riporto});
    const vb::Currency proprio = propri == chiusura.end() ? vb::Currency() : propri->second.saldo();
    const std::pair<QString, QString> contoRiporto{QStringLiteral("O"), riporto};
    EXPECT_EQ(aperte[contoRiporto], proprio + risultato) << "conto riporti";
}

// A shop's first year to its second through the windows: a new shop, a supplier's delivery
// note loaded in December and to be invoiced, the year change with its carry-overs, the
// supplier's January invoice completing that note in its own year, the balances carried again,
// and the new year's opening balances as the chart classifies its accounts.
// Signing into the next year with last year's windows open: a load of a supplier's delivery note
// and the receipt summary close before the new year's archive opens, none of them stands in it.
TEST(AccessoAdAltroAnno, LeFinestreDellAnnoApertoSiChiudono) {
    Guardiano g;
    const QString codice = QStringLiteral("ALT");
    creaNegozio(codice, 2024, QStringLiteral("Libreria Altro Anno"));
    creaNegozio(codice, 2025, QStringLiteral("Libreria Altro Anno"));
    orologio(QDate(2024, 12, 30));
    ASSERT_TRUE(cambiaAnno(g, "gaap", codice, 2024, QDate(2024, 12, 30))) << visti().toStdString();
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, CITTA) VALUES ('F001', 'Distribuzione Libri Nord', 'Milano')"));
    Form* d = dialogoIngresso("cama", QStringLiteral("frmAcqMaster"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F001"), true, QStringLiteral("30122024"), QStringLiteral("B-30")));
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && finestraAcquisti(); })) << visti().toStdString();
    Form* riepilogo = &posting::VISscontr();
    riepilogo->Show();
    ASSERT_TRUE(attendi([&] { return riepilogo->isVisible(); }));
    calma(g);
    orologio(QDate(2025, 1, 2));
    g.siPerDefault = true; // a window that asks whether to leave is left
    ASSERT_TRUE(cambiaAnno(g, "pas", codice, 2025, QDate(2025, 1, 2))) << visti().toStdString();
    g.siPerDefault = false;
    QStringList aperte;
    for (Form* f : forms::openForms())
        if (f->isVisible())
            aperte << f->formName() + QLatin1Char(' ') + f->windowTitle();
    EXPECT_TRUE(aperte.isEmpty()) << "finestre dell'anno 2024 aperte nel 2025: " << aperte.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(riepilogo->isLoaded());
    EXPECT_EQ(finestraAcquisti(), nullptr);
    tornaAlCampione(g);
}

TEST(AnnoVissuto, DalDdtDiDicembreAiSaldiDiApertura) {
    Guardiano g;
    const QString codice = QStringLiteral("NEG");
    creaNegozio(codice, 2024, QStringLiteral("Libreria Nuova"));
    orologio(QDate(2024, 12, 28));
    ASSERT_TRUE(cambiaAnno(g, "gaap", codice, 2024, QDate(2024, 12, 28))) << visti().toStdString();
    // The shop's first supplier and article.
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, CITTA) VALUES ('F001', 'Distribuzione Libri Nord', 'Milano')"));
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO) VALUES "
                                            "('LIB1', 'Grammatica italiana', '22', 18, 'F001')"));

    // December: the delivery note B-12 of 28/12, ten copies at 12,00, to be invoiced.
    conformita::messaggiMostrati();
    Form* d = dialogoIngresso("cama", QStringLiteral("frmAcqMaster"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F001"), true, QStringLiteral("28122024"), QStringLiteral("B-12")));
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    auto caricoAperto = [&] { return (f = finestraAcquisti()) != nullptr; };
    ASSERT_TRUE(attendi([&] { return g.libero() && caricoAperto() && f->txtcodart->hasFocus(); }))
        << visti().toStdString() << ' ' << fuoco().toStdString();
    calma(g);
    scrive(QStringLiteral("LIB1"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << visti().toStdString();
    inCampo(f->txtqua);
    scrive(QStringLiteral("10"));
    inCampo(f->txtpre);
    scrive(QStringLiteral("12"));
    premi(Qt::Key_F9);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva; })) << visti().toStdString();
    calma(g);
    ASSERT_TRUE(alPiede(g, f));
    EXPECT_TRUE(f->txtdafatturare->isChecked());
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    const qint64 ddt = f->TXTTESTricerca->text().toLongLong();
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    g.siPerDefault = false;
    EXPECT_EQ(ctx()
                  .DBazienda
                  ->scalar(QStringLiteral("SELECT BOLLA || ' ' || TESTFATT || ' ' || IFNULL(FAT, '') FROM vlm_01tb WHERE "
                                          "OPERAZIONE = ? AND TIPO = 'AM'"),
                           {ddt})
                  .toString(),
              QStringLiteral("B-12 S "));
    EXPECT_EQ(difettiArchivio(*ctx().DBazienda), QString());

    // The year change, and the carry-overs of stock and balances in the new year.
    orologio(QDate(2024, 12, 31));
    genera(g, codice);
    orologio(QDate(2025, 1, 2));
    ASSERT_TRUE(cambiaAnno(g, nullptr, codice, 2025, QDate(2025, 1, 2)));
    EXPECT_TRUE(riporto(g, "ripgia", "frmRIPRgiac", QStringLiteral("ripresa delle giacenze"))
                    .contains(QStringLiteral("Elaborazione conclusa.")));
    EXPECT_TRUE(riporto(g, "ripsal", "frmRIPRsal", QStringLiteral("ripresa dei saldi")).contains(QStringLiteral("Ripresa dati conclusa.")));

    // January: the supplier's invoice FT-101 of 02/01 for that note. A new invoice load of the
    // new year finds no note to acquire, and says where it is; the load is given up.
    ASSERT_NE(d = dialogoIngresso("cama", QStringLiteral("frmAcqMaster")), nullptr);
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F001"), false, QStringLiteral("02012025"), QStringLiteral("FT-101")));
    f = nullptr;
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && caricoAperto() && f->txtcodart->hasFocus(); })) << visti().toStdString();
    calma(g);
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->FRMacqusizioni->isVisible(); }));
    calma(g);
    conformita::messaggiMostrati();
    premi(Qt::Key_F1);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    const QString nessuno = visti();
    EXPECT_TRUE(nessuno.startsWith(QStringLiteral("Nessun dato da acquisire."))) << nessuno.toStdString();
    EXPECT_TRUE(nessuno.contains(QStringLiteral("si completano con la fattura nell'anno 2024"))) << nessuno.toStdString();
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->FRMacqusizioni->isVisible(); }));
    QTest::mouseClick(f->ANAgrafica->tabBar(), Qt::LeftButton, {}, f->ANAgrafica->tabBar()->tabRect(0).center());
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 0; }));
    calma(g);
    g.accoda(si()); // "Sicuri di eliminare il carico di magazzino?"
    g.accoda(si()); // and its movements
    premi(Qt::Key_F3);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.OPERAZIONEaperta; })) << visti().toStdString();
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'AM'")).toInt(), 0);
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    g.siPerDefault = false;

    // The note stands in last year, and is completed there: the last delivery-note load, its
    // invoice on the foot.
    ASSERT_TRUE(cambiaAnno(g, "gaap", codice, 2024, QDate(2025, 1, 2)));
    conformita::messaggiMostrati();
    ASSERT_NE(d = dialogoIngresso("cama", QStringLiteral("frmAcqMaster")), nullptr);
    ASSERT_TRUE(documentoFornitore(d, QStringLiteral("F001"), true));
    f = nullptr;
    premi(Qt::Key_F7);
    ASSERT_TRUE(attendi([&] { return g.libero() && caricoAperto() && f->st.OPERAZIONEaperta; })) << visti().toStdString();
    calma(g);
    EXPECT_EQ(f->TXTTESTricerca->text().toLongLong(), ddt);
    QTest::mouseClick(f->ANAgrafica->tabBar(), Qt::LeftButton, {}, f->ANAgrafica->tabBar()->tabRect(2).center());
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2; })) << visti().toStdString();
    calma(g);
    inCampo(f->txtPnumfat);
    scrive(QStringLiteral("FT-101"));
    inCampo(f->txtPdatafat);
    scrive(QStringLiteral("020125"));
    premi(Qt::Key_F4);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    const QString fattura = visti();
    EXPECT_TRUE(fattura.contains(QStringLiteral("Ripresa saldi"))) << "l'anno chiuso non dice di riprendere i saldi: "
                                                                   << fattura.toStdString();
    g.siPerDefault = true;
    f->Unload();
    attendi([&] { return g.libero(); });
    g.siPerDefault = false;
    db::Database& vecchio = *ctx().DBazienda;
    EXPECT_EQ(vecchio.scalar(QStringLiteral("SELECT FAT FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {ddt}).toString(),
              QStringLiteral("FT-101"));
    // The supplier's debt, the purchase VAT and the cost of the goods.
    EXPECT_EQ(vecchio.scalar(QStringLiteral("SELECT GROUP_CONCAT(TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || IMPORTODOC, "
                                            "'; ') FROM (SELECT * FROM vlm_01m WHERE OPERMOMA = ? ORDER BY NUMRIGA)"),
                             {ddt})
                  .toString(),
              QStringLiteral("F F001 A 146.4; O 0401 D 120.0; O 0302 D 26.4"));
    // The note waits no longer, and last year's purchase register of December lists its invoice
    // with that VAT, as the register window shows it.
    EXPECT_EQ(vecchio.scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {ddt})
                  .toString(),
              QStringLiteral("N"));
    ASSERT_TRUE(comando("reg_a"));
    accounting::frmRegIva* registro = nullptr;
    ASSERT_TRUE(attendi([&] {
        return g.libero() &&
               (registro = qobject_cast<accounting::frmRegIva*>(finestra(QStringLiteral("frmRegIva")))) != nullptr &&
               registro->txtdat1->hasFocus();
    })) << fuoco().toStdString();
    calma(g);
    scrive(QStringLiteral("01122024"));
    inCampo(registro->txtdat2);
    scrive(QStringLiteral("31122024"));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    QStringList elencate;
    for (const accounting::RigaRaggruppata& r : registro->modello.righe())
        elencate << r.cella(accounting::cella_registro::Documento) + QLatin1Char(' ') +
                        r.cella(accounting::cella_registro::Imponibile).trimmed() + QLatin1Char(' ') +
                        r.cella(accounting::cella_registro::Imposta).trimmed();
    EXPECT_EQ(elencate, (QStringList{QStringLiteral("FT FT-101 120,00 26,40"), QStringLiteral(" 120,00 26,40")}));
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !finestra(QStringLiteral("frmRegIva")); }));
    EXPECT_EQ(difettiArchivio(vecchio), QString());

    // The new year again, its balances carried again: the supplier opens owing the invoice.
    ASSERT_TRUE(cambiaAnno(g, "pas", codice, 2025, QDate(2025, 1, 2)));
    EXPECT_TRUE(riporto(g, "ripsal", "frmRIPRsal", QStringLiteral("ripresa dei saldi")).contains(QStringLiteral("Ripresa dati conclusa.")));
    {
        Anni x = archivi(codice);
        EXPECT_EQ(x.corr->scalar(QStringLiteral("SELECT SEZIONE || ' ' || IMPORTODOC FROM vlm_01m WHERE TIPOMOMA = 'AC' AND "
                                                "TCLIFOR = 'F' AND CONTO = 'F001'"))
                      .toString(),
                  QStringLiteral("A 146.4"));
        EXPECT_EQ(vb::Currency::fromVariant(x.corr->scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"))),
                  vb::Currency::fromInt(10));
        aperturaSecondoIlPiano(*x.prec, *x.corr);
        EXPECT_EQ(difettiArchivio(*x.corr), QString());
        EXPECT_EQ(difettiArchivio(*x.prec), QString());
    }
    tornaAlCampione(g);
}

} // namespace

// The sign-in over the program at work, a date of another year typed: its question is a real box;
// answered No, the program stays on its year and the keyboard is back in the date of the sign-in,
// where the right date typed and "Entra" from the keyboard sign in.
TEST(AccessoDopoLaDomandaDellAnno, NoRidaLaDataEDaTastieraSiEntra) {
    Guardiano g;
    orologio(kCampione);
    ASSERT_TRUE(comando("gaap"));
    ASSERT_TRUE(attendi([&] { return g.libero() && loginAperto(); })) << visti().toStdString();
    app::frmLogin* l = login();
    ASSERT_TRUE(l->proponiAzienda(QStringLiteral("001"), 2024));
    // "Entra" from the keyboard: Alt+E presses it, the sign-in's one control with the letter (the
    // main window's "&Eventi" acts only where the window at work shows no E).
    const auto entra = [&] { premi(Qt::Key_E, Qt::AltModifier); };
    inCampo(l->TXTDATA);
    l->TXTDATA->clear();
    l->TXTDATA->setCursorPosition(0);
    scrive(QStringLiteral("15032023"));
    conformita::messaggiMostrati();
    bool chiesto = false;
    g.accoda([&](QWidget* w) {
        auto* b = qobject_cast<QMessageBox*>(w);
        chiesto = b && b->text().contains(QStringLiteral("CONTINUARE COMUNQUE"));
        return chiesto && Guardiano::premi(QMessageBox::No)(w);
    });
    ASSERT_TRUE(l->cmdentra->isEnabled());
    entra();
    ASSERT_TRUE(attendi([&] { return g.libero() && chiesto; }))
        << "Entra non chiede dell'anno: " << visti().toStdString() << " fuoco " << fuoco().toStdString();
    calma(g);
    EXPECT_TRUE(loginAperto());
    EXPECT_EQ(ctx().AZIENDAcorrente, QStringLiteral("001"));
    EXPECT_EQ(ctx().ANNOcorrente, QStringLiteral("2024"));
    EXPECT_EQ(ctx().DATAlavoro, kCampione);
    ASSERT_TRUE(attendi([&] { return l->isActiveWindow() && l->TXTDATA->hasFocus(); }))
        << "dopo il No il fuoco e' in " << fuoco().toStdString();
    // The date selected whole where the keyboard came back: the right one typed over it.
    l->TXTDATA->setCursorPosition(0);
    scrive(QStringLiteral("15032024"));
    ASSERT_EQ(l->TXTDATA->text(), QStringLiteral("15/03/2024"));
    entra();
    EXPECT_TRUE(attendi([&] { return g.libero() && !loginAperto(); })) << "Entra dopo il No non entra: " << visti().toStdString() << " fuoco " << fuoco().toStdString()
        << " entra " << l->cmdentra->isEnabled() << " data " << l->TXTDATA->text().toStdString();
    calma(g);
    EXPECT_EQ(ctx().AZIENDAcorrente, QStringLiteral("001"));
    EXPECT_EQ(ctx().ANNOcorrente, QStringLiteral("2024"));
    EXPECT_TRUE(ctx().DBazienda != nullptr);
}
