#pragma once
// The floors of the stock reports of bench_reports, as those of floors.h: straight on SQLite,
// over the same archive, the lines as the program's list shows them.
#include "floors/floors.h"

#include <QString>

#include <string>
#include <vector>

class QPicture;

namespace velmo::bench::floors {

// The article-activity report over every article, in the description order: a line per article
// (12 cells, the two hidden ones empty), its variants after a size-and-colour or newsstand one.
void rapportoAttivita(sqlite3* db, std::vector<Riga>& righe);

// The inventory of every article ("Tutte"), valued at the last purchase price, in the
// description order: a line per article that is not excluded (7 cells), then the lines
// "Totale Quantità" and "Totale Valore". A line keeps the article's code as stored.
// As a list shows it, the articles' values read and their lines written only as shown:
struct Inventario {
    struct Articolo {
        std::string codice, codicecasa, descrizione, um;
        long long quantita, prezzo; // ten-thousandths
    };
    std::vector<Articolo> articoli;
    long long quantita = 0, valore = 0;
    size_t righe() const { return articoli.size() + 2; }
    Riga riga(size_t i) const; // the articles', then the two totals
};
void inventario(sqlite3* db, Inventario& out);
// Every line written.
void inventario(sqlite3* db, std::vector<Riga>& righe);

// The article card report of `codice` on the archive of bench_reports, every store and period,
// sorted by description: its movement lines (10 cells, the two hidden ones the code and the
// party's kind; the movement's description kept with each), then a line per non-zero total by
// movement type. As a list shows it, the movements' values read and their lines written only
// as shown.
struct SchedaMovimenti {
    struct Movimento {
        std::string descriz, dataop, operazione, tqua, tipo, clifor, tclifor, numper, fat, dataFat, bolla, dataBolla,
            nome;
        bool generico = false; // the generic customer: `nome` stands as it is
        long long qua = 0, prezzo = 0; // ten-thousandths
    };
    std::string codice;
    std::vector<Movimento> movimenti;
    std::vector<std::string> totali; // written
    size_t righe() const { return movimenti.size() + totali.size(); }
    Riga riga(size_t i) const;
};
void schedaMovimenti(sqlite3* db, const char* codice, SchedaMovimenti& out);

// A text of a page where the page draws it (twips from the top-left corner) and its size (twips).
struct TestoPagina {
    QString testo;
    int x, y;
    int corpo;
};
using PaginaTesti = std::vector<TestoPagina>;

// The inventory's lines on the pages of its print, each written as its page takes it (the print
// writes every line, the list only those it shows): a page's column headings and rows, each cell
// fitted to its column as the print fits it, in the print's fonts measured by bare Qt; the first
// page drawn into `prima` when given. A text's width is its length times the fixed-pitch face's
// one advance.
void pagineInventario(const Inventario& inventario, std::vector<PaginaTesti>& pagine, QPicture* prima);

// A VAT register's lines (registroIva's) on the pages of its print, the same way: each page's
// column headings and rows, the amounts lined up where their columns end (the totals' where the
// sales or the purchase register puts them); the first page drawn into `prima` when given.
void pagineRegistroIva(const std::vector<Riga>& righe, std::vector<PaginaTesti>& pagine, QPicture* prima,
                       bool acquisti = false);

} // namespace velmo::bench::floors
