// The printed list of open operations: the title block, the columns of each kind, the cells as
// they are fitted, the summary rows known by their mark, the page breaks and what the print
// leaves in the window.
#include "archivio_report.h"

#include "platform/forms.h"
#include "printing/controllo_stampa.h"
#include "reports/frmSTAsospesi.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

class StampaSospesi : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('LSDANTE', 'Liceo Dante')"));
    }
    void op(const char* tabella, int numero, std::initializer_list<std::pair<const char*, QVariant>> campi) {
        QStringList nomi{S("OPERAZIONE"), S("TIPO"), S("TESTFATT")};
        QVariantList valori{numero, S("VF"), S("S")};
        for (const auto& [n, v] : campi) {
            nomi << QLatin1String(n);
            valori << v;
        }
        db->execute(S("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QLatin1String(tabella), nomi.join(u','), QStringList(nomi.size(), S("?")).join(u',')),
                    valori);
    }
    void notaDaFatturare(int numero, const char* bolla, const QDate& data, int articoli, double importo) {
        op("vlm_01tb", numero, {{"CLIFOR", S("ROSSI")}, {"NOME", S("Rossi Mario")}, {"BOLLA", QLatin1String(bolla)},
                                {"FAT", S("")}, {"TMOV", S("BC")}, {"DATABOLLA", data}, {"ARTICV", articoli},
                                {"TOTALEL", importo}});
    }
    // The window listing the kind `codice` ("" for every kind) by operation.
    frmSTAsospesi& elenca(const QString& codice) {
        auto* f = forms::instance<frmSTAsospesi>(S("frmSTAsospesi"));
        f->Show();
        if (f->LISTAattiva)
            f->ESEGUEtastoESC();
        f->TIPOsospeso->setCurrentIndex(0);
        for (int i = 0; i < f->TIPOsospeso->count(); ++i)
            if (!codice.isEmpty() && f->TIPOsospeso->itemText(i).endsWith(S("--(") + codice + u')'))
                f->TIPOsospeso->setCurrentIndex(i);
        f->ORDINAmento->setCurrentIndex(1);
        f->ELABORAsospesi();
        EXPECT_TRUE(f->LISTAattiva);
        return *f;
    }
    std::vector<print::Page> stampaDi(frmSTAsospesi& f) {
        jobs.clear();
        f.STAMPAlista(S("S"));
        EXPECT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
        return jobs.empty() ? std::vector<print::Page>{} : jobs[0].pages;
    }
    static int yDi(const print::Page& p, const QString& testo) {
        const print::Item* it = at(p, testo);
        return it ? it->y : -1;
    }
};

TEST_F(StampaSospesi, EveryKindButDeliveryNotesPrintsTheGeneralColumnsWithItsSummaryByMark) {
    op("vlm_01t", 1, {{"CLIFOR", S("C0001")}, {"NOME", S("Bianchi Anna Maria Vittoria")},
                      {"CITTA", S("San Giovanni Valdarno")}, {"TELEFONO", S("055 1234567890")}, {"SCUOLA", S("LSDANTE")},
                      {"CLASSE", S("3")}, {"SEZIONE", S("B")}, {"ARTICP", 12}, {"CED1", 5}, {"CED2", 2},
                      {"TOTALEB", 25}, {"DIFFERENZA", 30}});
    op("vlm_01t", 2, {{"CLIFOR", S("CL-GE")}, {"NOME", S("Passante")}, {"DIFFERENZA", 123456789.5}});
    op("vlm_01t", 3, {{"CLIFOR", S("C0002")}, {"NOME", S("Verdi Luca")}, {"DIFFERENZA", 10}, {"OPE_AP", 812}});
    op("vlm_01tb", 11, {{"CLIFOR", S("C0002")}, {"NOME", S("Verdi Luca")}, {"BOLLA", S("0")}, {"FAT", S("")},
                        {"DIFFERENZA", 18}});
    frmSTAsospesi& f = elenca(QString());
    const std::vector<print::Page> pagine = stampaDi(f);
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];

    // The frame of the shared list printer: header box, body box, the company block.
    QStringList riquadri;
    for (const auto& it : p.items)
        if (it.kind != print::ItemKind::Text)
            riquadri << printing::test::item(it);
    EXPECT_EQ(riquadri, (QStringList{S("L 70,100-11230,1700"), S("L 70,1900-11230,16200")}));
    EXPECT_EQ(pos(p, S("Libreria Norvane srl")), S("100,100"));
    EXPECT_EQ(pos(p, S("Partita Iva IT01234567890")), S("100,850"));
    EXPECT_EQ(pos(p, S("Codice Fiscale 01234567890")), S("100,1100"));
    EXPECT_EQ((std::map<int, QString>{{200, S("Stampa operazioni sospese -Pagina 1")},
                                      {450, S("Data di stampa 15/12/2026")}}),
              aX(p, 6000));
    EXPECT_EQ(at(p, S("Stampa operazioni sospese -Pagina 1"))->font().size, 12);

    // Heads at their places, 9 points, not bold.
    EXPECT_EQ(aY(p, 1950), (std::map<int, QString>{{100, S("Oper.")}, {700, S("Cliente")}, {4000, S("Città")},
                                                   {5700, S("Telefono")}, {7200, S("Scuola")}, {8200, S("Pren.")},
                                                   {8850, S("Ced.")}, {9600, S("Buono")}, {10450, S("Importo")}}));
    EXPECT_EQ(at(p, S("Buono"))->font(), (print::Font{.size = 9}));

    // An operation: the customer whole, smaller, taking the room the operation number leaves; the town cut, the telephone and the school cell whole, each text a blank before
    // the next and near its heading; the counts and the balance right-aligned at their places,
    // the voucher code as the list holds it; 10 points.
    const std::map<int, QString> riga = aY(p, 2200);
    QStringList testi;
    for (const auto& [x, t] : riga) testi << t;
    EXPECT_EQ(testi, (QStringList{S("1"), S("C0001  Bianchi Anna Maria Vittoria"), S("San Giovanni V"), S("055 123456789"),
                                  S("LSDANTE 3B"), S("  12"), S(" 3"), S("25,00N"), S("   30,00")}));
    const std::map<int, int> teste{{4000, 2}, {5700, 3}, {7200, 4}};
    for (const auto& [x, n] : teste) {
        const auto it = std::next(riga.begin(), n);
        EXPECT_NEAR(it->first, x, 50) << it->second.toStdString();
    }
    EXPECT_EQ(aY(p, 2200).count(8100), 1u);
    EXPECT_EQ(aY(p, 2200).count(10200), 1u);
    EXPECT_EQ(at(p, S("   30,00"))->font(), (print::Font{.size = 10}));
    EXPECT_GE(at(p, S("C0001  Bianchi Anna Maria Vittoria"))->font().size, 7);
    EXPECT_TRUE(printing::controllo::difetti(S("sospesi"), pagine).isEmpty())
        << printing::controllo::difetti(S("sospesi"), pagine).join(u'\n').toStdString();
    // A balance wider than its column is printed whole in a smaller type, ending where the
    // column ends.
    const print::Item* grande = at(p, S("123456789,50"));
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(grande->y, 2400);
    EXPECT_LT(grande->font().size, 10);
    EXPECT_GE(grande->x, 10200);
    EXPECT_NEAR(grande->x + print::textWidth(grande->font(), grande->text),
                10200 + print::textWidth(print::Font{.size = 10}, S("00000000")), 15);
    EXPECT_EQ(aY(p, 2600).at(100), S("*3"));

    // Eight summary rows (the carried-over amount among them): each prints its label and amount
    // alone at X 700, in the rows' type; the rows after them print in full.
    const QStringList riepilogo{S("Riepilogo"), S("Articoli prenotati 12"), S("Cedole 3"),
                                S("Totale Buoni libro 25,00"), S("Buoni libro da cons. 25,00"),
                                S("Crediti 123456829,50"), S("Di cui rif. anno precedente 10,00"),
                                S("* = Operazione anno precedente ")};
    for (int i = 0; i < riepilogo.size(); ++i) {
        const int y = 2800 + 200 * i;
        EXPECT_EQ(aY(p, y), (std::map<int, QString>{{700, riepilogo[i]}})) << y;
        EXPECT_EQ(at(p, riepilogo[i])->font(), (print::Font{.size = 10}));
    }
    // The delivery documents after their heading, which prints whole.
    EXPECT_EQ(pos(p, S("Operazioni di buoni di consegna")), S("700,4600"));
    EXPECT_EQ(pos(p, S("11")), S("100,4800"));
    EXPECT_EQ(pos(p, S("   18,00")), S("10200,4800"));
    EXPECT_TRUE(fuori(p, 1900, 16200, 2200, 20000).isEmpty());
    pdf(pagine, S("operazioni_sospese"),
        {S("Stampa operazioni sospese -Pagina 1"), S("Bianchi Anna Maria"), S("Crediti 123456829,50")});

    // After the print every printed row is ticked and the first one is current.
    QAbstractItemModel* m = f.LISta->model();
    for (int r = 0; r < m->rowCount(); ++r)
        EXPECT_EQ(m->index(r, 0).data(Qt::CheckStateRole), QVariant(int(Qt::Checked))) << r;
    EXPECT_EQ(f.LISta->currentIndex().row(), 0);
}

// A voucher keeps every figure: the widest the sales window takes (eight digits) with its
// delivery mark, beside two-digit coupons and a balance of eight characters, each whole, the
// voucher in no less than the rows' smallest type, a blank clear of its neighbours.
TEST_F(StampaSospesi, TheWidestVoucherPrintsWholeBetweenTheCouponsAndTheBalance) {
    op("vlm_01t", 1, {{"CLIFOR", S("C0001")}, {"NOME", S("Bianchi Anna")}, {"SCUOLA", S("LSDANTE")}, {"CLASSE", S("3")},
                      {"SEZIONE", S("B")}, {"ARTICP", 1234}, {"CED1", 12}, {"TOTALEB", 99999999}, {"BUONO", S("N")},
                      {"DIFFERENZA", 99999.99}});
    op("vlm_01t", 2, {{"CLIFOR", S("C0002")}, {"NOME", S("Verdi Luca")}, {"ARTICP", 2}, {"CED1", 1}, {"TOTALEB", 25},
                      {"BUONO", S("S")}, {"DIFFERENZA", 30}});
    frmSTAsospesi& f = elenca(QString());
    const std::vector<print::Page> pagine = stampaDi(f);
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    const print::Item* buono = at(p, S("99999999,00N"));
    ASSERT_NE(buono, nullptr) << printing::test::texts(p).join(u'\n').toStdString();
    EXPECT_GE(buono->font().size, 7);
    EXPECT_EQ(buono->y, 2200);
    for (const char* cifra : {"1234", "12", "99999,99"}) {
        const print::Item* it = nullptr;
        for (const auto& [x, t] : aY(p, 2200))
            if (t.trimmed() == QLatin1String(cifra)) it = at(p, t);
        EXPECT_NE(it, nullptr) << cifra;
    }
    // A small voucher stands at its place in the rows' type.
    EXPECT_EQ(pos(p, S("25,00S")), S("9300,2400"));
    EXPECT_EQ(at(p, S("25,00S"))->font(), (print::Font{.size = 10}));
    const QStringList difetti = printing::controllo::difetti(S("sospesi"), pagine);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    pdf(pagine, S("operazioni_sospese_buono"), {S("99999999,00N")});
}

TEST_F(StampaSospesi, TheTitleBlockShowsTheWindowsFieldsAsTheyStandAtPrintTime) {
    op("vlm_01t", 1, {{"CLIFOR", S("C0001")}, {"NOME", S("Bianchi Anna")}, {"DIFFERENZA", 30}});
    frmSTAsospesi& f = elenca(QString());
    const struct {
        const char* tipo;
        const char* scuola;
        const char* classe;
        const char* sezione;
        std::map<int, QString> righe; // below the title and the date
    } casi[] = {
        {"Tutti i sospesi", "Liceo Dante --(LSDANTE)", "3", "B",
         {{700, S("Scuola LICEO DANTE")}, {950, S("Classe 3   Sezione B")}}},
        {"Operazioni a nostro credito --(NC)", "Liceo Dante --(LSDANTE)", "3", "",
         {{700, S("Scuola LICEO DANTE")}, {950, S("Classe 3   ")}, {1200, S("OPERAZIONI A NOSTRO CREDITO")}}},
        {"TUTTE LE OPERAZIONI", "Tutte le scuole", "", "B", {{700, S("Sezione B")}}},
        {"OPERAZIONI CON LIBRI PRENOTATI --(LP)", "Tutte le scuole", "", "",
         {{700, S("OPERAZIONI CON LIBRI PRENOTATI")}}},
        {"Tutti i sospesi", "Tutte le scuole", "", "", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo + std::string(" ") + c.scuola + " " + c.classe + " " + c.sezione);
        f.TIPOsospeso->setEditText(QString::fromUtf8(c.tipo));
        f.SCUOLA->setEditText(QString::fromUtf8(c.scuola));
        f.txtclasse->setText(QString::fromUtf8(c.classe));
        f.txtsezione->setText(QString::fromUtf8(c.sezione));
        const std::vector<print::Page> pagine = stampaDi(f);
        ASSERT_EQ(pagine.size(), 1u);
        std::map<int, QString> righe = aX(pagine[0], 6000);
        righe.erase(200);
        righe.erase(450);
        EXPECT_EQ(righe, c.righe);
    }
}

TEST_F(StampaSospesi, DeliveryNotesPrintTheirOwnColumnsAndTheirTotal) {
    notaDaFatturare(10, "12", QDate(2024, 5, 2), 2, 40);
    notaDaFatturare(14, "15", QDate(2024, 5, 6), 1, 22.5);
    frmSTAsospesi& f = elenca(S("DD"));
    const std::vector<print::Page> pagine = stampaDi(f);
    ASSERT_EQ(pagine.size(), 1u);
    const print::Page& p = pagine[0];
    EXPECT_EQ(pos(p, S("DDT DA FATTURARE")), S("6000,700"));
    // The ninth column has no head.
    std::map<int, QString> teste = aY(p, 1950);
    EXPECT_EQ(teste.at(11000), QString());
    teste.erase(11000);
    EXPECT_EQ(teste, (std::map<int, QString>{{100, S("Oper.")}, {700, S("Cliente")}, {4000, S("Città")},
                                             {5700, S("Telefono")}, {7200, S("Data  ddt")}, {8400, S("Num ddt")},
                                             {9200, S("Q.tà ")}, {10400, S("Importo")}}));
    // The date short, the number and count right-aligned, the amount as listed.
    std::map<int, QString> riga = aY(p, 2400);
    EXPECT_EQ(riga.at(10650).trimmed(), QString());
    riga.erase(10650);
    EXPECT_EQ(riga, (std::map<int, QString>{{100, S("14")}, {700, S("ROSSI  Rossi Mario")}, {4000, S("")},
                                            {5700, S("")}, {7200, S("06/05/24")}, {8300, S("  15")}, {9200, S(" 1")},
                                            {10100, S("22,50")}}));
    // The one summary row: its label at X 700, the total at X 10000.
    EXPECT_EQ(aY(p, 2600), (std::map<int, QString>{{700, S("Totale ")}, {10000, S("62,50")}}));
    pdf(pagine, S("ddt_da_fatturare"), {S("DDT DA FATTURARE"), S("06/05/24"), S("62,50")});
}

TEST_F(StampaSospesi, SixtyEightRowsFillTheFirstPageAndLaterPagesHoldSixtySeven) {
    // Delivery notes: one row each and the total after them.
    const struct {
        int note;
        size_t pagine;
        int paginaTotale; // from 0
        int yTotale;
    } casi[] = {
        {67, 1, 0, 2200 + 67 * 200},        // 68 rows: the first page exactly, no page after it
        {68, 2, 1, 2200},                   // the 69th opens page 2
        {67 + 67, 2, 1, 2200 + 66 * 200},   // 68 + 67 rows: two full pages
        {67 + 68, 3, 2, 2200},
    };
    ctx().STAMPANTEcorrente = S("Magazzino");
    int fatte = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.note);
        for (; fatte < c.note; ++fatte)
            notaDaFatturare(100 + fatte, "1", QDate(2024, 5, 2), 1, 1);
        frmSTAsospesi& f = elenca(S("DD"));
        const std::vector<print::Page> pagine = stampaDi(f);
        ASSERT_EQ(pagine.size(), c.pagine);
        EXPECT_EQ(jobs[0].settings.deviceName, S("Magazzino"));
        EXPECT_EQ(yDi(pagine[size_t(c.paginaTotale)], S("Totale ")), c.yTotale);
        if (c.pagine == 1)
            pdf(pagine, S("operazioni_sospese_pagina_piena"), {S("Totale")});
        for (size_t n = 0; n < pagine.size(); ++n) {
            const print::Page& p = pagine[n];
            EXPECT_EQ(pos(p, S("Stampa operazioni sospese -Pagina ") + QString::number(n + 1)), S("6000,200"));
            EXPECT_EQ(pos(p, S("Num ddt")), S("8400,1950"));
            // The page's first row: the next operation, or the total.
            const int prima = n == 0 ? 0 : 68 + 67 * int(n - 1);
            if (prima < c.note)
                EXPECT_EQ(pos(p, QString::number(100 + prima)), S("100,2200")) << n;
            else
                EXPECT_EQ(pos(p, S("Totale ")), S("700,2200")) << n;
            int righe = 0;
            for (const auto& it : p.items)
                if (it.kind == print::ItemKind::Text && it.x == 700 && it.y >= 2200) {
                    ++righe;
                    EXPECT_EQ(it.font(), (print::Font{.size = 10}));
                }
            EXPECT_EQ(righe, std::min(n == 0 ? 68 : 67, c.note + 1 - prima));
            EXPECT_TRUE(fuori(p, 1900, 16200, 2200, 20000).isEmpty());
        }
    }
}

TEST_F(StampaSospesi, WithoutRowsOnePageWithTheFrameAndHeads) {
    // The shared list printer draws the open operations even when their window is not open.
    print::STAmpe(S("S"), S("stasospesi"), QString(), 1, S("STASOSPESI"), nullptr, nullptr, nullptr,
                     ctx().STAMPANTEcorrente, S("V"), S("0"), QString(), false, false, QString(), nullptr);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    EXPECT_EQ(pos(p, S("Stampa operazioni sospese -Pagina 1")), S("6000,200"));
    EXPECT_EQ(pos(p, S("Buono")), S("9600,1950"));
    for (const auto& it : p.items)
        EXPECT_FALSE(it.kind == print::ItemKind::Text && it.y >= 2200) << printing::test::item(it).toStdString();
    EXPECT_TRUE(dlg->messages().isEmpty());
}

} // namespace
} // namespace velmo::reports
