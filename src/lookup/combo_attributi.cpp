/*
 * Fills the combo boxes of article attributes from the company database, driven by a table per
 * attribute that says which window gets which boxes and fixed entries. A public loader builds its
 * table on the first call and hands it with a query to carica, directly or through caricaAlt for
 * the attributes that share vlm_alt. carica finds the window's row with cerca, finds the boxes
 * with trovaBox and appends the records in the query's order. Nothing but the constant tables is
 * kept between calls, so what the first box already holds decides whether the fixed entries go in.
 */
#include "lookup/combo_attributi.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "util/edition.h"

#include <QComboBox>
#include <QWidget>

#include <vector>

namespace velmo::lookup {

namespace {

// A fixed entry with the boxes that receive it. For FRMINSEGNANTI the subjects' table names
// MATERIA2 to MATERIA5 here, so MATERIA1 gets no fixed entry.
struct Fisso {
    QString testo;
    QStringList box; // empty: the first box of the window
};

struct Voce {
    QString nome;           // calling window, in capitals
    QStringList box;        // every row goes into each; the first is the test box
    std::vector<Fisso> fissi;
    bool ridotta = false;   // also known to the reduced edition
};

// The window itself is tested before its children, so a caller may also pass the combo box in
// place of its window if the object name matches. The children are searched at any depth and the
// first match wins. Null when there is none, which the caller has to test.
QComboBox* trovaBox(QWidget& finestra, const QString& nome) {
    if (finestra.objectName().compare(nome, Qt::CaseInsensitive) == 0)
        if (auto* c = qobject_cast<QComboBox*>(&finestra))
            return c;
    for (QComboBox* c : finestra.findChildren<QComboBox*>())
        if (c->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// Entries with an empty box list, which carica puts into the window's first box alone.
std::vector<Fisso> fissi(std::initializer_list<QString> testi) {
    std::vector<Fisso> out;
    for (const QString& t : testi)
        out.push_back(Fisso{t, {}});
    return out;
}

// The name must be written in capitals: cerca raises the calling name to capitals but compares
// this one as it stands.
Voce voce(const char* nome, QStringList box, std::vector<Fisso> f = {}, bool ridotta = false) {
    return Voce{QString::fromLatin1(nome), std::move(box), std::move(f), ridotta};
}

const QString kAggiorna = QStringLiteral("AGGIORNA LISTA");

// Null means nothing is to be loaded: either the window has no row, or its row lacks ridotta and
// the edition is not the full one. The pointer leads into the table, which must outlive it; the
// loaders' static tables do.
const Voce* cerca(const std::vector<Voce>& tabella, const QString& nome) {
    const QString n = nome.toUpper();
    const bool completa = util::currentEdition().isFull();
    for (const Voce& v : tabella)
        if (v.nome == n)
            return completa || v.ridotta ? &v : nullptr;
    return nullptr;
}

// Reads the rows of the registry and adds each one with a code to the caller's boxes.
void carica(QWidget& finestra, const QString& nome, const std::vector<Voce>& tabella, const QString& sql,
            const QVariantList& parametri, const char* campoDes, const char* campoCod) {
    // Without an open company database the boxes stay as they are and no error is raised.
    if (!ctx().DBazienda || !ctx().DBazienda->isOpen())
        return;
    db::Recordset rs = ctx().DBazienda->openRecordset(sql, parametri);
    const Voce* v = cerca(tabella, nome);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QLatin1String(campoCod)].str();
        // v is null for a window the table does not serve, so this test also guards the reads
        // through v below.
        if (cod.isEmpty() || !v)
            continue;
        // A name without a matching box leaves a null in its place, so front() still stands for
        // the first name of v->box.
        std::vector<QComboBox*> box;
        for (const QString& b : v->box)
            box.push_back(trovaBox(finestra, b));
        // When the first box is missing the other boxes get nothing either, because the choice
        // about the fixed entries rests on its count.
        QComboBox* prova = box.empty() ? nullptr : box.front();
        if (!prova)
            continue;
        // True at most for the first record added, since that record goes into prova too. With
        // FRMSTAINV the count is 0, "Tutti" and the first subject go in, and the second record
        // finds 2. The fixed entries thus depend on a record with a code: an empty registry leaves
        // the box empty.
        if (prova->count() == 0)
            for (const Fisso& f : v->fissi) {
                if (f.box.isEmpty()) {
                    prova->addItem(f.testo);
                    continue;
                }
                // Named boxes that are not in the window are passed over. With FRMINSEGNANTI the
                // entry goes to boxes 2 to 5 and the record then goes to all five, so MATERIA1
                // begins with a subject.
                for (const QString& b : f.box)
                    if (QComboBox* c = trovaBox(finestra, b))
                        c->addItem(f.testo);
            }
        // The code is carried in the text alone, as no item data is set: whoever reads the choice
        // has to take it from the marker.
        const QString testo = rs[QLatin1String(campoDes)].str() + lookup::CODICExlista(cod);
        for (QComboBox* c : box)
            if (c)
                c->addItem(testo);
    }
}

// vlm_alt holds several attributes in one table; tip picks the rows of one of them.
void caricaAlt(QWidget& finestra, const QString& nome, const char* tip, const std::vector<Voce>& tabella) {
    carica(finestra, nome, tabella, QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? ORDER BY DES"),
           {QString::fromLatin1(tip)}, "DES", "COD");
}

// Box lists shared by the tables below. The tables are built inside the loaders, at the first
// call, so a loader must not run during the static initialisation of another source file, when
// these lists may still be unbuilt.
const QStringList kMateria{QStringLiteral("MATERIA")};
const QStringList kProduttore{QStringLiteral("Produttore")};
const QStringList kCorrelazioni{QStringLiteral("Correlazioni")};
const QStringList kCategorie{QStringLiteral("Categorie")};
const QStringList kGruppo{QStringLiteral("Gruppo")};
const QStringList kPromozioni{QStringLiteral("promozioni")};

} // namespace

void CARICAmateria(QWidget& finestra, const QString& nome) {
    // The lambda lets one list of five names serve twice: whole as the boxes to fill, and without
    // its first name as the target of the fixed entry. The FRMSTAINS entry carries a marker with
    // TT, so it is laid out like a registry entry.
    static const std::vector<Voce> t = [] {
        const QStringList insegnanti{QStringLiteral("MATERIA1"), QStringLiteral("MATERIA2"), QStringLiteral("MATERIA3"),
                                     QStringLiteral("MATERIA4"), QStringLiteral("MATERIA5")};
        return std::vector<Voce>{
            voce("FRMARTICOLI", {QStringLiteral("Materie")}, fissi({QStringLiteral("NESSUNA MATERIA"), kAggiorna}), true),
            voce("FRMINSEGNANTI", insegnanti, {Fisso{QStringLiteral("NESSUNA MATERIA"), insegnanti.mid(1)}}, true),
            voce("FRMCONSADO", kMateria, fissi({QStringLiteral("Tutte le materie"), kAggiorna}), true),
            voce("FRMINSORDINIPARA", kMateria),
            voce("FRMINSGIACENZEPARA", kMateria),
            voce("FRMPARAMETRIART", kMateria, fissi({QStringLiteral("Tutte")})),
            voce("FRMSTAINV", kMateria, fissi({QStringLiteral("Tutti")})),
            voce("FRMSTASCHEART", kMateria, fissi({QStringLiteral("Tutti")})),
            voce("FRMSTARAPVEN", kMateria, fissi({QStringLiteral("Tutte")})),
            voce("FRMSTARAPPORTO", kMateria, fissi({QStringLiteral("Tutte")})),
            voce("FRMSTAPRENORD", kMateria, fissi({QStringLiteral("Tutte")})),
            // The order recalculation filter takes a subject code in this box: it gets the
            // subjects too, with "Tutte" first like the other filters.
            voce("FRMRICORDINI", kMateria, fissi({QStringLiteral("Tutte")})),
            voce("FRMSTAINS", {QStringLiteral("CMBmateria")},
                 fissi({QStringLiteral("Tutte le materie") + lookup::CODICExlista(QStringLiteral("TT"))})),
        };
    }();
    caricaAlt(finestra, nome, "MA", t);
}

// Producers have a table of their own with other column names, hence the direct call of carica.
void CARICAproduttori(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t = [] {
        // Laid out like a registry entry, with a marker of its own; FRMPARAMETRIART and FRMSTAINV
        // offer it after "Tutti".
        const QString senza =
            QStringLiteral("Tutti gli articoli senza produttore ") + lookup::CODICExlista(QStringLiteral("-999999"));
        return std::vector<Voce>{
            voce("FRMARTICOLI", kProduttore, fissi({QStringLiteral("NESSUN PRODUTTORE"), kAggiorna}), true),
            voce("FRMCONSADO", kProduttore, fissi({QStringLiteral("TUTTI I PRODUTTORI")}), true),
            voce("FRMINSORDINIPARA", kProduttore, fissi({QStringLiteral("Tutti i produttori")})),
            voce("FRMINSGIACENZEPARA", kProduttore),
            voce("FRMSTAORD", kProduttore, fissi({QStringLiteral("Tutti i produttori")})),
            voce("FRMPARAMETRIART", kProduttore, fissi({QStringLiteral("Tutti"), senza})),
            voce("FRMSTAINV", kProduttore, fissi({QStringLiteral("Tutti"), senza})),
            voce("FRMSTASCHEART", kProduttore, fissi({QStringLiteral("Tutti")})),
            voce("FRMSTARAPVEN", kProduttore, fissi({QStringLiteral("Tutti")})),
            voce("FRMSTARAPPORTO", kProduttore, fissi({QStringLiteral("Tutti")})),
            voce("FRMSTAPRENORD", kProduttore, fissi({QStringLiteral("Tutti")})),
            voce("FRMRICORDINI", kProduttore, fissi({QStringLiteral("Tutti")})),
        };
    }();
    carica(finestra, nome, t, QStringLiteral("SELECT CODICE, DESCRIZ FROM vlm_pro ORDER BY DESCRIZ"), {}, "DESCRIZ",
           "CODICE");
}

// FRMINSGIACENZEPARA has no row here, unlike in the tables of subjects, producers, categories and
// groups, so a call from it adds nothing.
void CARICAcorrelazioni(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t{
        voce("FRMARTICOLI", kCorrelazioni, fissi({QStringLiteral("NESSUNA CORRELAZIONE"), kAggiorna}), true),
        voce("FRMPARAMETRIART", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTAINV", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTASCHEART", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPVEN", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPPORTO", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTAPRENORD", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMRICORDINI", kCorrelazioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMINSORDINIPARA", kCorrelazioni, fissi({QStringLiteral("Nessuna correlazione")})),
    };
    caricaAlt(finestra, nome, "TI", t);
}

// The two rows without fixed entries make the box begin with the registry's first category.
void CARICAcategoria(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t{
        voce("FRMARTICOLI", kCategorie, fissi({QStringLiteral("NESSUNA CATEGORIA"), kAggiorna}), true),
        voce("FRMINSORDINIPARA", kCategorie),
        voce("FRMINSGIACENZEPARA", kCategorie),
        voce("FRMSTAORD", kCategorie, fissi({QStringLiteral("Tutte le categorie")})),
        voce("FRMPARAMETRIART", kCategorie, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTAINV", kCategorie, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTASCHEART", kCategorie, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPVEN", kCategorie, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPPORTO", kCategorie, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTAPRENORD", kCategorie, fissi({QStringLiteral("Tutti")})),
        voce("FRMRICORDINI", kCategorie, fissi({QStringLiteral("Tutti")})),
    };
    caricaAlt(finestra, nome, "CA", t);
}

void CARICAgruppo(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t{
        voce("FRMARTICOLI", kGruppo, fissi({QStringLiteral("NESSUN GRUPPO"), kAggiorna}), true),
        voce("FRMINSORDINIPARA", kGruppo),
        voce("FRMINSGIACENZEPARA", kGruppo),
        voce("FRMSTAORD", kGruppo, fissi({QStringLiteral("Tutti i gruppi")})),
        voce("FRMPARAMETRIART", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTAINV", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTASCHEART", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTARAPVEN", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTARAPPORTO", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTAPRENORD", kGruppo, fissi({QStringLiteral("Tutti")})),
        voce("FRMRICORDINI", kGruppo, fissi({QStringLiteral("Tutti")})),
    };
    caricaAlt(finestra, nome, "CM", t);
}

// The article window is the one caller served; any other name leaves the boxes alone.
void CARICAfiscale(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t{voce("FRMARTICOLI", {QStringLiteral("FISCALE")}, fissi({kAggiorna}), true)};
    caricaAlt(finestra, nome, "SS", t);
}

// The box is spelt in capitals for FRMARTICOLI and in small letters for the others; both are
// found, because trovaBox ignores case.
void CARICApromozioni(QWidget& finestra, const QString& nome) {
    static const std::vector<Voce> t{
        voce("FRMARTICOLI", {QStringLiteral("PROMOZIONI")}, fissi({QStringLiteral("NESSUNA PROMOZIONE"), kAggiorna}), true),
        voce("FRMPARAMETRIART", kPromozioni, fissi({QStringLiteral("Nessuna promozione")})),
        voce("FRMSTAINV", kPromozioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTASCHEART", kPromozioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPVEN", kPromozioni, fissi({QStringLiteral("Tutte")})),
        voce("FRMSTARAPPORTO", kPromozioni, fissi({QStringLiteral("Tutti")})),
        voce("FRMSTAPRENORD", kPromozioni, fissi({QStringLiteral("Tutti")})),
        voce("FRMRICORDINI", kPromozioni, fissi({QStringLiteral("Tutti")})),
    };
    caricaAlt(finestra, nome, "PR", t);
}

} // namespace velmo::lookup
