// The open-item ledgers on paper: each account's lines kept on one page, under the company
// heading and the filters of the list.
#include "accounting/frmSTApartite.h"
#include "accounting/stampa_liste.h"
#include "accounting/stampe_registri.h"
#include "util/module1.h"

#include <QCoreApplication>

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
print::Printer& superficie() { return print::currentRun()->MIAimg; }

// Blank cells skip the parsing and text that is not a number passes unchanged; both are still
// padded, as a parsed amount is after taking two decimals.
QString importo(const QString& cella, int larghezza) {
    QString t = cella;
    if (!t.trimmed().isEmpty()) {
        bool ok = false;
        const vb::Currency c = vb::Currency::parse(t.trimmed(), &ok);
        if (ok)
            t = vb::Format(c, S("0.00"));
    }
    return allineaImporto(t, larghezza);
}
} // namespace

// The outer loop takes an account's first row as its heading, the inner one its movements, up to a
// row with another account code, which closes the block. Without a current run or rows nothing is
// drawn.
void stampaPartitari(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QStringList& teste,
                     const FiltriPartitari& filtri) {
    if (!print::currentRun() || righe.empty())
        return;
    int pagina = 1;
    auto testa = [&](int i) { return i < teste.size() ? teste.at(i) : QString(); };
    auto arredo = [&] {
        stampaCornici(call, 1800, 2300);
        stampaIntestazioneDitta(call);
        const QString tipo = filtri.tipo.toUpper();
        const QString genere = tipo == QLatin1String("C")   ? S("clienti")
                               : tipo == QLatin1String("F") ? S("fornit.")
                               : tipo == QLatin1String("S") ? S("conti")
                                                            : QString();
        // The title lines move down when a zone is set: the zone and agent line then falls at 700,
        // the province at 950 and the date at 1200; without a zone they fall at 450, 700 and 950.
        long y = 200;
        testo(call, S("Stampa partitari ") + genere + S("  -Pag. ") + QString::number(pagina), y, 6000);
        QString riga;
        if (!filtri.zona.isEmpty()) {
            y += 250;
            QString z = filtri.zona;
            riga = S("Zona ") + util::ESTRAEcodicelista(z, false);
        }
        if (!filtri.agente.isEmpty()) {
            QString a = filtri.agente;
            riga += (riga.isEmpty() ? QString() : S(", ")) + S("Agente ") + util::ESTRAEcodicelista(a, false);
        }
        y += 250;
        testo(call, riga, y, 6000);
        y += 250;
        testo(call, filtri.provincia.isEmpty() ? QString() : S("Provincia ") + filtri.provincia, y, 6000);
        y += 250;
        testo(call, S("Data di stampa ") + dataDiStampa(), y, 6000);
        superficie().font.size = 9;
        testo(call, testa(0), 1800, 100);
        testo(call, testa(1), 1800, 3900);
        testo(call, testa(5), 1800, 10600);
        testo(call, S("Operazione"), 2000, 500);
        testo(call, S("Dare"), 2000, 8000);
        testo(call, S("Avere"), 2000, 9000);
        testo(call, S("Saldo"), 2000, 10500);
        superficie().font.size = 10;
    };
    arredo();
    long y = 2300;
    int linee = 0;
    const int n = static_cast<int>(righe.size());
    // An account of more movements than a page holds goes on over the next pages, each line
    // inside the body frame (down to Y 16200).
    auto nuovaPagina = [&] {
        print::CAMBIApagina(call.A_stavid, call.A_MIAST, true);
        superficie().Cls();
        ++pagina;
        linee = 1;
        arredo();
        y = 2300;
    };
    // With rows from 2300 in steps of 200, the last movement on a page sits at 15900; the next, at
    // 16100, opens a new page.
    constexpr long kUltimaRiga = 16200 - 250;
    for (int i = 0; i < n; ++i) {
        const RigaRaggruppata& prima = righe[static_cast<size_t>(i)];
        const QString intestazione = prima.cella(0) + S(" Tel: ") + prima.cella(1);
        // From X 100 this width ends at 9500, short of the amount at 9600.
        testoColonna(call, intestazione.left(80), y, 100, 9400);
        if (prima.cella(cella_partite::Movimento) == kMovimento) {
            testo(call, util::FORMATTAcolonna(intestazione, 32, false).left(31), y, 500);
            testo(call, prima.cella(3).isEmpty() ? allineaImporto(QString(), 9) : importo(prima.cella(3), 9), y, 7350);
        }
        testo(call, importo(prima.cella(4), 12), y, 9600);
        ++linee;
        // Codes are compared in capitals, so a difference in case does not split an account.
        const QString chiave = prima.cella(cella_partite::Conto).toUpper();
        while (true) {
            ++i;
            if (i >= n)
                break;
            y += 200;
            const RigaRaggruppata& r = righe[static_cast<size_t>(i)];
            if (y > kUltimaRiga) nuovaPagina();
            if (r.cella(cella_partite::Conto).toUpper() == chiave) {
                testoColonna(call, r.cella(0).left(60), y, 500, 7340);
                testo(call, r.cella(2), y, 7500);
                testo(call, r.cella(3), y, 8500);
                ++linee;
                continue;
            }
            // The row with another code is used up here, since the for steps past it. With rows 0
            // and 1 of account A, 2 closing it and 3 of account B, the inner loop stops at 2 and
            // the outer resumes at 3. Two accounts therefore need such a row between them.
            testo(call, r.cella(1).repeated(4), y, 100);
            y += 400;
            ++linee;
            break;
        }
        // Between accounts a page ends early once 51 lines are counted, headings and closing rows
        // included, so the next account starts on a fresh page. None is begun when the closing row
        // was the last.
        if ((linee > 50 || y > kUltimaRiga) && i < n - 1) nuovaPagina();
    }
    print::CAMBIApagina(call.A_stavid, call.A_MIAST, false);
}

// Prints the list as the open window holds it, and draws nothing when that window is not loaded.
// The filters are passed by position, so their order must match the fields of FiltriPartitari.
void STAMPApartitari(print::PrintCall& call) {
    auto* f = dynamic_cast<frmSTApartite*>(forms::existing(S("frmSTApartite")));
    if (!f || !f->isLoaded())
        return;
    QStringList teste;
    for (const ColonnaPixel& c : f->modello.colonne())
        teste << c.intestazione;
    stampaPartitari(call, f->modello.righe(), teste,
                    FiltriPartitari{f->TIpo, f->ZONA->currentText(), f->AGENTE->currentText(), f->TXTPROV->text()});
}

void registraStampeRegistri() {
    const std::pair<const char*, print::PrintModule> moduli[] = {
        {"STAMPAregistrofatture", &STAMPAregistrofatture},
        {"STAMPAvenditefiscali", &STAMPAvenditefiscali},
        {"STAMPApartitari", &STAMPApartitari},
    };
    // A name already registered keeps its module, so this can be called more than once.
    for (const auto& [nome, modulo] : moduli)
        if (!print::findPrintModule(S(nome)))
            print::registerPrintModule(S(nome), modulo);
}

} // namespace velmo::accounting
