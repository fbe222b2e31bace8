#pragma once
// The article filter that order entry, the order recalculation and consultation, stock
// variation and the inventory share: their conditions on the articles and their store rows,
// joined with AND, and their sort entries. Codes and typed texts reach the query only as bound
// values; the field names are the program's own.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class QComboBox;
class QWidget;

namespace velmo::articles {

class CondizioniArticoli {
public:
    void aggiunge(const QString& condizione, const QVariantList& valori = {});
    // `campo` = the code, when there is one.
    void codice(const QString& codice, const QString& campo);
    void codice(const QString& codice, const char* campo) { this->codice(codice, QString::fromLatin1(campo)); }
    // As codice(); the lists' "-999999" (no producer, no supplier) takes the articles with none.
    void codiceOVuoto(const QString& codice, const char* campo);
    // The leading characters of a text field between two bounds, as many as the lower bound has
    // without its outer blanks; the bounds are compared as given.
    void inizio(const QString& campo, const QString& da, const QString& a);
    void inizio(const char* campo, const QString& da, const QString& a) { inizio(QString::fromLatin1(campo), da, a); }
    // Every text from the lower bound on, up to and including those that begin with the upper
    // bound (an empty upper bound takes the lower one); each bound is compared, without its
    // outer blanks, with as many characters as it has. Nothing when the lower bound is empty.
    void daA(const char* campo, const QString& da, const QString& a);
    // The article's stock below the minimum of its store row; a minimum of 0 never counts.
    void sottoscorta();
    // What the stock and the order-entry filters ask alike: producer, supplier, category, group,
    // subject, the adoptions' school and class, the school type ("T" or empty: every type), the
    // store and the below-minimum mark. True when a school type restricts the adoptions.
    template <class Filtro>
    bool codiciEScuola(const Filtro& f) {
        codice(f.produttore, "vlm_art.CODICEPRO");
        codice(f.fornitore, "vlm_art.CODICEFO");
        codice(f.categoria, "vlm_art.CATMER");
        codice(f.gruppo, "vlm_art.CODICEGRU");
        codice(f.materia, "vlm_art.CODMAT");
        codice(f.scuola, "vlm_rad.SCUOLA");
        codice(f.classe, "vlm_rad.CLASSE");
        const QString tipoScuola = f.tipoScuola.trimmed().toUpper();
        const bool conTipoScuola = !tipoScuola.isEmpty() && tipoScuola != QLatin1String("T");
        if (conTipoScuola)
            aggiunge(QStringLiteral("vlm_rad.SCUOLA IN (SELECT CODICEISTI FROM vlm_sc WHERE TIPOSCUOLA = ?)"), {tipoScuola});
        codice(f.deposito, "vlm_01s.MAGA");
        if (f.sottoscorta)
            sottoscorta();
        return conTipoScuola;
    }

    bool vuote() const { return testi_.isEmpty(); }
    // " WHERE (...)", or nothing without conditions.
    QString where() const;
    const QVariantList& valori() const { return valori_; }
    // The conditions one by one, for a query that joins them with its own.
    const QStringList& testi() const { return testi_; }

private:
    QStringList testi_;
    QVariantList valori_;
};

// Fills the filter's code lists of a window (correlations, article types, producers, suppliers,
// categories, agents, VAT codes, promotions, subjects, stores, groups), each loader by the
// window's name; nothing without a company archive.
void caricaListeFiltro(QWidget& finestra, const QString& nome);

// The check of one of the filters' code lists (producer, supplier, category, group, agent, VAT
// code, subject, promotion, store, correlation, school, and the movements' supplier and customer)
// against its table, by the list's name: its text becomes the stored entry of the code it names,
// or empty. False, and nothing done, for any other list.
bool verificaListaFiltro(QComboBox* lista);
// Whether verificaListaFiltro checks the list of that name.
bool listaVerificata(const QString& nome);

// A sort entry of the filters: its caption, its code and its ORDER BY.
struct OrdinamentoArticoli {
    const char* caption;
    const char* codice;
    const char* clausola;
};
// The eight entries every filter offers, in list order: producer, supplier, description,
// author, house code, code, producer/author, producer/supplier.
const std::vector<OrdinamentoArticoli>& ordinamentiArticoli();
// The ORDER BY of the description entry, the one taken when no entry is chosen.
QString ordinePerDescrizione();
// The ORDER BY of the supplier entry.
QString ordinePerFornitore();
// The ORDER BY of a sort code; an unknown code sorts by description.
QString ordinePerCodice(const QString& codice);

} // namespace velmo::articles
