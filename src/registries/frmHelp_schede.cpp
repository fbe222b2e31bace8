// The movement cards of the card viewer: their queries, the data frame of whose card it is, the
// rules of their lines, the closing lines and the article card's filters and print.
#include "registries/frmHelp.h"

#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "platform/vb_liste.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/tipi_movimento.h"
#include "util/blocchi.h"
#include "util/installation_settings.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <sqlite3.h>

#include <cstring>

namespace velmo::registries {

namespace {

// Literals are decoded as UTF-8, so accented headings such as "Q.tà" and "Città" come out right; a
// Latin-1 conversion would break them.
QString s(const char* t) { return QString::fromUtf8(t); }
// The comparison is case-sensitive and reads the constant as Latin-1, so it suits plain ASCII
// codes such as the card types and not accented text.
bool is(const QString& a, const char* b) { return a == QLatin1String(b); }

// The headings go by position: each one names the field at the same place in the select list of
// campiArticolo or campiParte, so a change of order there needs the same change here.
const char* const kTitoli = "Codice|Descrizione|Data|Ope.|Tipo|Q.tà|Prezzo";

// The columns of an article card on the rows table `c` and its headers `t`: the first seven
// are shown, the others feed the line's rules and detail.
QString campiArticolo(const char* c, const char* t) {
    // Here %1 is the rows table and %2 the headers table. The aliases matter as much as the order:
    // leggeCampi finds the fields by these names, and it finds the same names whether the rows
    // come from vlm_01c or from vlm_01cb.
    return s("%2.CLIFOR AS CLIFOR, %2.NOME AS NOME, %1.DATAOP AS DATAOP, %1.OPERAZIONE AS OPERAZIONE, %1.TQUA AS TQUA, "
             "%1.QUA AS QUA, %1.PREZZO AS PREZZO, %1.NUMPER AS NUMPER, %2.BOLLA AS BOLLA, %2.DATABOLLA AS DATABOLLA, "
             "%2.FAT AS FAT, %2.DATAFAT AS DATAFAT, %1.TIPO AS TIPO, %2.SCUOLA AS SCUOLA, %2.SEZIONE AS SEZIONE, "
             "%2.CLASSE AS CLASSE, %1.CODICE AS CODICE, %1.SCO1 AS SCO1, %1.SCO2 AS SCO2, %1.SCO3 AS SCO3, "
             "%1.SCO4 AS SCO4, %1.OPE_ACQU AS OPE_ACQU")
        .arg(QLatin1String(c), QLatin1String(t));
}
// Of a party card, or of the rows of one operation.
QString campiParte(const char* c, const char* t) {
    // This list has no TQUA, discounts or OPE_ACQU, so leggeCampi leaves those positions at -1.
    // The "Tipo" column takes the stored TIPO, which is shown as text because only a TQUA field is
    // turned into its label.
    return s("%1.CODICE AS CODICE, %1.DESCRIZ AS DESCRIZ, %2.DATA AS DATA, %1.OPERAZIONE AS OPERAZIONE, %1.TIPO AS TIPO, "
             "%1.QUA AS QUA, %1.PREZZO AS PREZZO, %1.NUMPER AS NUMPER, %2.BOLLA AS BOLLA, %2.DATABOLLA AS DATABOLLA, "
             "%2.FAT AS FAT, %2.DATAFAT AS DATAFAT, %1.CLIFOR AS CLIFOR, %1.TCLIFOR AS TCLIFOR")
        .arg(QLatin1String(c), QLatin1String(t));
}
// Operation rows with their headers; a stock variation belongs to no operation, so its row
// comes without a header.
QString righeConTestate(const char* c, const char* t, bool anche) {
    // The text starts at the table name, without FROM, because righe() puts its own select in
    // front and the callers append their conditions. With `anche` true a row without a header is
    // kept and its header fields are null; with false it is dropped.
    return s(" %1 %3 JOIN %2 ON %2.TIPO = %1.TIPO AND %2.OPERAZIONE = %1.OPERAZIONE ")
        .arg(QLatin1String(c), QLatin1String(t), anche ? s("LEFT") : s("INNER"));
}

// A query of the card, or none after telling why: the card then has no rows.
std::optional<db::Recordset> apri(db::Database& db, const QString& sql, const QVariantList& p) {
    // Opening and the test for a first row share the try, so a query that fails and a query
    // without rows both give none; only the failure shows a message.
    try {
        db::Recordset rs = db.openRecordset(sql, p);
        if (rs.EOF_())
            return std::nullopt;
        return rs;
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
        return std::nullopt;
    }
}

// The rows of a long card: how many they are, and their query, which the window reads as it
// loads; none when there is no row or after telling why the query failed. `da` is the query from
// its tables to its conditions, `ordine` its order. Without `contare` the window counts them as
// it reads them (`numero` is then -1): the count would cost a reading of its own.
struct Righe {
    // Zero means no row, a positive number is the count, and -1 means that at least one row exists
    // but nobody has counted them.
    int numero = 0;
    frmHelp::QueryRighe query;
    QStringList nomi;
};
// Nothing is listed here. The function checks that there are rows, then returns the query with its
// values and field names for leggeRighe to step through later. The same `da` and values serve the
// check and the query, so both speak of the same rows.
std::optional<Righe> righe(db::Database& db, const QString& colonne, const QString& da, const QString& ordine,
                           const QVariantList& p, bool contare = true, bool* errore = nullptr) {
    try {
        Righe r;
        // Counting reads all the matching rows, while the other branch stops at the first. For
        // example, a card of 5000 rows gives 5000 with `contare` and -1 without it; an empty card
        // gives 0 either way.
        if (contare)
            r.numero = db.scalar(s(" select COUNT(*) FROM") + da, p).toInt();
        else
            r.numero = db.scalar(s(" select 1 FROM") + da + s(" LIMIT 1"), p).isValid() ? -1 : 0;
        if (r.numero == 0)
            return std::nullopt;
        // The query keeps a shared pointer to its database, so an archive opened only for this
        // card stays open after schedaMovimenti has returned and until the window has read the
        // rows.
        r.query = {db.shared_from_this(), s(" select ") + colonne + s(" FROM") + da + ordine, p};
        // This cursor serves only for the field names: it is dropped without being stepped, and
        // leggeRighe opens another for the rows.
        r.nomi = db::Cursor(r.query.db, r.query.sql, p).fieldNames();
        return r;
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
        // The flag lets the caller tell a failure, already shown to the user, from a card that
        // simply has no rows.
        if (errore)
            *errore = true;
        return std::nullopt;
    }
}

// The match ignores case. A name that is not there gives 0, not -1, so the line's key then falls
// back to the first field.
int posizione(const QStringList& nomi, const char* campo) {
    for (int i = 0; i < nomi.size(); ++i)
        if (nomi[i].compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// A card with two sources calls this twice, and the second call replaces the settings of the
// first: on the article card the second column goes from 30 to 35 characters when delivery
// documents exist. Both calls must therefore use the same field list, since RITcampo and NOMcampi
// are kept once for both sources.
void imposta(frmHelp& h, const QString& tipo, const QString& titoli, QList<int> larghezze, const char* ritorno,
             Righe&& r, bool comeTb) {
    h.RITcampo = posizione(r.nomi, ritorno);
    h.DA_DOVE = tipo;
    h.LUNcampo = std::move(larghezze);
    h.NOMcampi = r.nomi.join(u'|');
    h.DETTALIOTIPO = true;
    h.Intestazionetabella = titoli;
    if (comeTb)
        h.RIGHEtb = std::move(r.query);
    else
        h.RIGHE = std::move(r.query);
}

// The same settings for a card whose rows are already held in a recordset. The names must be taken
// before the recordset is moved into the window at the end.
void imposta(frmHelp& h, const QString& tipo, const QString& titoli, QList<int> larghezze, const char* ritorno,
             db::Recordset&& rs, bool comeTb) {
    h.RITcampo = posizione(rs.fieldNames(), ritorno);
    h.DA_DOVE = tipo;
    h.LUNcampo = std::move(larghezze);
    h.NOMcampi = rs.fieldNames().join(u'|');
    h.DETTALIOTIPO = true;
    h.Intestazionetabella = titoli;
    if (comeTb)
        h.MIORStb = std::move(rs);
    else
        h.MIORS = std::move(rs);
}

// The fields a movement line's detail is written from.
enum class Voce { Variante, Fattura, DataFattura, Ddt, DataDdt, Nome, Tipo, Scuola, Classe, Sezione };

// The detail of a movement line, each field asked for only where the text needs it (the dates as
// "dd/MM/yyyy"); an article card's names the party or the school where no document does.
template <class Campo>
QString testoDettaglio(bool articolo, const Campo& campo) {
    // The text is built in three steps: the variant, then one document, then the party and school
    // if nothing has been written so far. A row with variant "A" and invoice "12" names both and
    // never reaches the party; a row with none of them and no school or name ends as "Nessun
    // dettaglio.".
    QString t;
    t.reserve(80);
    // A document without a date is named alone, without a dangling " del ".
    auto del = [&t, &campo](Voce v) {
        if (const QString d = campo(v); !d.isEmpty()) {
            t += QLatin1String(" del ");
            t += d;
        }
    };
    // A variant made only of spaces counts as none; otherwise it would stop the party and the
    // school from being written further down.
    if (const QString variante = campo(Voce::Variante); !variante.trimmed().isEmpty()) {
        t += QLatin1String("Variante ");
        t += variante;
    }
    // The invoice wins over the delivery note, so a row that has both shows the invoice alone.
    // rigaArticolo relies on this order when it decides which fields to keep.
    if (const QString fat = campo(Voce::Fattura); !fat.isEmpty()) {
        t += QLatin1String("         Fattura ");
        t += fat;
        del(Voce::DataFattura);
    } else if (const QString bolla = campo(Voce::Ddt); !bolla.isEmpty()) {
        t += QLatin1String("          DDT ");
        t += bolla;
        del(Voce::DataDdt);
    }
    if (t.isEmpty() && articolo) {
        const QString nome = campo(Voce::Nome);
        if (!nome.isEmpty()) {
            // Only two kinds get a word before the name: "SS" a teacher and "VF" a customer. For
            // other kinds the name stands by itself.
            const QString tipo = campo(Voce::Tipo).toUpper();
            if (tipo == QLatin1String("SS"))
                t += QLatin1String("Insegnante: ");
            else if (tipo == QLatin1String("VF"))
                t += QLatin1String("Cliente: ");
            t += nome;
        }
        if (const QString scuola = campo(Voce::Scuola); !scuola.isEmpty()) {
            t += QLatin1String(" -Scuola ");
            t += scuola;
            const QString classe = campo(Voce::Classe);
            // A class whose numeric value is zero, such as "0" or an empty text, is left out.
            // Class and section are looked at only when there is a school.
            if (vb::Val(classe) != 0) {
                t += QLatin1String(" ,Classe ");
                t += classe;
            }
            if (const QString sezione = campo(Voce::Sezione); !sezione.isEmpty()) {
                t += QLatin1String(" ,Sezione ");
                t += sezione;
            }
        }
    }
    // The pieces carry leading spaces that set them apart from the variant. Without a variant
    // those spaces would open the text, so they are cut here.
    t = std::move(t).trimmed();
    static const QString kNessuno = s("Nessun dettaglio.");
    return t.isEmpty() ? kNessuno : t;
}

} // namespace

// An article card's movement lines as read, each written as its cells and detail when it is
// shown; then the lines that close the card, as written.
class frmHelp::RigheArticolo : public lookup::RigheDifferite {
public:
    // This is the room for cells in each movement. leggeQuery defers the rows only when the shown
    // cells are no more than this, so a card with more columns is written line by line instead.
    static constexpr int kCelle = 8;
    // One movement as rigaArticolo read it. Texts are kept in their deferred form and turned into
    // strings by scritto() only when the list asks for the line.
    struct Movimento {
        std::array<lookup::TestoDifferito, kCelle> celle;
        // How many of the cells are in use; riga() reads no further than this.
        qint8 colonne = 0;
        // The detail's fields; the date of the invoice, else of the delivery note, as written.
        lookup::TestoDifferito variante, fattura, ddt, nome, tipo, scuola, classe, sezione;
        QString quando;
        QString tag; // the line's key, on a card whose lines have no detail
    };
    // True for "SCHEART" alone, whose lines carry a detail as their tag. On "SCHEART-AP" the tag
    // is the line's key and the detail's fields stay unread.
    bool dettaglio = false;
    // Set to the size of the batch when the first query starts. mostraRighe cuts the batch at this
    // point: what lies before goes above the movements, what was added later goes below them.
    size_t primo = 0; // the immediate lines read before the first of these
    util::Blocchi<Movimento, 1024> movimenti;
    // Empty while the rows are read; mostraRighe fills it just before the whole is handed to the
    // model.
    std::vector<lookup::RigaLista> chiusura;

    // The closing lines count as rows too, so the number changes when they are assigned. For this
    // reason they must be in place before the model receives the object.
    size_t conta() const override { return movimenti.size() + chiusura.size(); }
    lookup::RigaLista riga(size_t i) const override {
        // Positions run on from the movements to the closing lines: with 300 movements, position
        // 299 is the last of them and position 300 is the first closing line.
        if (i >= movimenti.size())
            return chiusura[i - movimenti.size()];
        const Movimento& m = movimenti[i];
        lookup::RigaLista r;
        r.colonne.reserve(m.colonne);
        for (int k = 0; k < m.colonne; ++k)
            r.colonne << (k == 0 ? m.celle[size_t(k)].scritto().trimmed() : m.celle[size_t(k)].scritto());
        // Without a detail the tag is the key kept by rigaArticolo, and none of the detail's
        // fields is touched.
        if (!dettaglio) {
            r.tag = m.tag;
            return r;
        }
        r.tag = testoDettaglio(true, [&m](Voce v) {
            switch (v) {
            case Voce::Variante: return m.variante.scritto();
            case Voce::Fattura: return m.fattura.scritto();
            case Voce::Ddt: return m.ddt.scritto();
            case Voce::DataFattura:
            // One stored date serves both requests, because testoDettaglio asks for the delivery
            // note's date only when there is no invoice, and rigaArticolo made the same choice
            // when it stored it.
            case Voce::DataDdt: return m.quando;
            case Voce::Nome: return m.nome.scritto();
            case Voce::Tipo: return m.tipo.scritto();
            case Voce::Scuola: return m.scuola.scritto();
            case Voce::Classe: return m.classe.scritto();
            case Voce::Sezione: return m.sezione.scritto();
            }
            // Each value of Voce returns in the switch. A value added without its own case would
            // end here and count as an empty field.
            return QString();
        });
        return r;
    }
};

// The match is exact and case-sensitive. A type added to this list needs its own branch in
// schedaMovimenti, which treats whatever it does not recognise as "PRO-FOR".
bool schedaDiMovimenti(const QString& tipo) {
    for (const char* t : {"SCHEART", "SCHEART-AP", "SCHECLI", "SCHEFOR", "SCHEINS", "SCHECAR", "PRO-FOR"})
        if (tipo == QLatin1String(t))
            return true;
    return false;
}

// Fills the members of the shared window for the card asked for and gives true when there is
// something to list. Article and party cards leave their queries in RIGHE and RIGHEtb; the load
// and producer cards leave an opened recordset in MIORS. Showing the window is left to the caller.
bool schedaMovimenti(RichiestaScheda& r) {
    frmHelp& h = help();
    const QString tipo = r.tipoScheda;
    // The window is one for the whole program and keeps its members from card to card. A source
    // left over from the previous card would be listed by leggeRighe together with the new rows.
    h.MIORS.reset();
    h.MIORStb.reset();
    h.RIGHE.reset();
    h.RIGHEtb.reset();
    h.CODICEscheda = r.codice1;
    h.CODIVAscheda.reset();
    // An opening stock that was not given becomes zero, and righeChiusura writes no "Giacenza
    // iniziale" line for zero.
    h.A_giaini = r.giacenzaIniziale.value_or(vb::Currency());
    h.giacenzaMostrata = r.giacenza;
    // The variant kind of an article card (the party kind of the other cards).
    const QString tipoParte = r.tipoCliFor.toUpper();
    db::Database& arc = archivioAzienda();

    if (is(tipo, "SCHEART") || is(tipo, "SCHEART-AP")) {
        db::DatabasePtr anno;
        if (is(tipo, "SCHEART-AP")) {
            // The previous year's archive, shared and read-only.
            try {
                db::OpenOptions o;
                o.readOnly = true;
                o.password = util::installationSettings().passwordArchivi;
                // An archive the opener already holds open is used as it is; otherwise the
                // previous year's is opened from its path. For this year's card `anno` stays null
                // and the company archive is used.
                anno = r.archivio && r.archivio->isOpen() ? r.archivio : db::Database::open(ctx().PERCORSOannoprec1, o);
            } catch (const JetError& e) {
                MsgBox(e.description(), dialogs::vbOKOnly);
                return false;
            }
        }
        db::Database& db = anno ? *anno : arc;
        // The rows are those of one article (its code compared as the rows compare it): the
        // VAT code of their prices is read once.
        try {
            // The code is read from the same archive as the rows, so a previous-year card works
            // out its prices with the VAT code that archive holds for the article.
            h.CODIVAscheda = db::FieldValue(db.scalar(s("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {r.codice1})).str();
        } catch (const JetError& e) {
            MsgBox(e.description(), dialogs::vbOKOnly);
            return false;
        }
        const posting::CondizioneSql w = posting::FILTROschedaarticolo(s("vlm_01c.CODICE"), r.codice1, r.codice2, s("01C"),
                                                                       QString(), tipoParte, QString());
        // The window counts the movements as it reads them, and its caption tells them.
        bool errore = false;
        // The headers are joined with LEFT because stock variations have none and must still be
        // listed. No count is asked for, so `numero` is -1 when rows exist.
        std::optional<Righe> prima = registries::righe(db, campiArticolo("vlm_01c", "vlm_01t"),
                                                       righeConTestate("vlm_01c", "vlm_01t", true) + w.testo,
                                                       s(" ORDER BY vlm_01c.DATAOP, vlm_01c.OPERAZIONE"), w.valori, false,
                                                       &errore);
        bool fatto = false;
        if (prima) {
            imposta(h, tipo, s(kTitoli), {10, 30, 8, 5, 10, 8, 9, 0}, "CODICE", std::move(*prima), false);
            // Asks for the totals by movement type: rigaArticolo or dopoRiga add each listed row
            // to them and righeChiusura writes them under the rows.
            h.A_RIEPILOGO = true;
            fatto = true;
        }
        // Delivery documents belong to this year's card only. Here the headers are joined with
        // INNER, so a delivery row without its header is left out.
        if (is(tipo, "SCHEART")) {
            const posting::CondizioneSql wb = posting::FILTROschedaarticolo(s("vlm_01cb.CODICE"), r.codice1, r.codice2,
                                                                            s("01CB"), QString(), tipoParte, QString());
            std::optional<Righe> seconda = registries::righe(arc, campiArticolo("vlm_01cb", "vlm_01tb"),
                                                             righeConTestate("vlm_01cb", "vlm_01tb", false) + wb.testo,
                                                             QString(), wb.valori, false, &errore);
            if (seconda) {
                imposta(h, tipo, s(kTitoli), {10, 35, 8, 5, 10, 8, 9}, "CODICE", std::move(*seconda), true);
                fatto = true;
            }
        }
        // This caption is provisional: leggeRighe replaces it with one that tells the number of
        // movements once they have been read.
        if (fatto)
            h.INTESTA = s("Archivio movimenti di magazzino");
        else if (r.avvisaSeVuota && !errore)
            MsgBox(s("Attenzione: Articolo non movimentato !"), dialogs::vbOKOnly);
        return fatto;
    }

    if (is(tipo, "SCHECLI") || is(tipo, "SCHEFOR") || is(tipo, "SCHEINS")) {
        // This letter is the party kind stored in TCLIFOR. It goes with the code in each condition
        // because the same code may belong to a customer, a supplier and a teacher.
        const QString parte = is(tipo, "SCHECLI") ? s("C") : is(tipo, "SCHEFOR") ? s("F") : s("I");
        QString where = s(" WHERE vlm_01c.CLIFOR = ? AND vlm_01c.TCLIFOR = ?");
        // The filter on movements narrows customer and supplier cards; a teacher's card lists each
        // row found for the code.
        if (!is(tipo, "SCHEINS")) {
            QString t = s("01C");
            where += posting::FILTROmovimaga(t);
        }
        // The INNER joins leave out rows without a header and rows whose article is no longer in
        // vlm_art. The rows are counted here, unlike on the article card, because the caption is
        // composed in this function and not after the reading.
        std::optional<Righe> prima =
            registries::righe(arc, campiParte("vlm_01c", "vlm_01t"),
                              s(" vlm_01t INNER JOIN vlm_01c ON vlm_01t.TIPO = vlm_01c.TIPO AND vlm_01t.OPERAZIONE = "
                                "vlm_01c.OPERAZIONE INNER JOIN vlm_art ON vlm_01c.CODICE = vlm_art.CODICE") +
                                  where,
                              s(" ORDER BY vlm_01t.DATA, vlm_01c.OPERAZIONE"), {r.codice1, parte});
        const QString testo = is(tipo, "SCHECLI")   ? s("movimenti di magazzino cliente ")
                              : is(tipo, "SCHEFOR") ? s("movimenti di magazzino fornitore")
                                                    : s("movimenti di magazzino insegnante ");
        bool fatto = false;
        // The variable hides the function of the same name in this block, which is why the calls
        // are written registries::righe.
        int righe = 0;
        if (prima) {
            righe = prima->numero;
            imposta(h, tipo, s(kTitoli), {10, 35, 10, 5, 8, 8, 12}, "CLIFOR", std::move(*prima), false);
            fatto = true;
        }
        // For customers and suppliers the delivery documents follow as a second source. With 12
        // movements and 3 delivery rows the caption tells 12; with no movement it tells 3.
        if (!is(tipo, "SCHEINS")) {
            std::optional<Righe> seconda =
                registries::righe(arc, campiParte("vlm_01cb", "vlm_01tb"),
                                  s(" vlm_01tb INNER JOIN vlm_01cb ON vlm_01tb.TIPO = vlm_01cb.TIPO AND vlm_01tb.OPERAZIONE = "
                                    "vlm_01cb.OPERAZIONE INNER JOIN vlm_art ON vlm_01cb.CODICE = vlm_art.CODICE "
                                    "WHERE vlm_01cb.CLIFOR = ? AND vlm_01cb.TCLIFOR = ?"),
                                  QString(), {r.codice1, parte});
            if (seconda) {
                // The caption counts the delivery documents only for a party without other rows.
                if (righe == 0)
                    righe = seconda->numero;
                imposta(h, tipo, s(kTitoli), {10, 35, 10, 5, 8, 8, 12}, "CLIFOR", std::move(*seconda), true);
                fatto = true;
            }
        }
        // The window may still hold true from an article card shown earlier, and a party card must
        // not close with the summary by type.
        h.A_RIEPILOGO = false;
        if (fatto)
            h.INTESTA = lookup::didascaliaArchivio(testo, righe);
        return fatto;
    }

    if (is(tipo, "SCHECAR")) {
        // The load's rows from whichever rows table holds them.
        const bool bolle = r.campo1.toLower().startsWith(QLatin1String("vlm_01cb"));
        const char* c = bolle ? "vlm_01cb" : "vlm_01c";
        const char* t = bolle ? "vlm_01tb" : "vlm_01t";
        // The rows of one load are opened at once as a recordset, in the order of their row
        // number. The code is converted to a number first, so a text that is no number becomes 0.
        std::optional<db::Recordset> rs =
            apri(arc,
                 s(" select ") + campiParte(c, t) +
                     s(" FROM %1 INNER JOIN %2 ON %2.TIPO = %1.TIPO AND %2.OPERAZIONE = %1.OPERAZIONE "
                       "WHERE %1.OPERAZIONE = ? AND %1.TIPO = 'AM' AND %1.TCLIFOR = 'F' ORDER BY %1.NUMRIG")
                         .arg(QLatin1String(c), QLatin1String(t)),
                 {r.codice1.trimmed().toLongLong()});
        if (!rs)
            return false;
        // The count must be taken before the recordset is moved into the window on the next line.
        // The same order is kept for the producers.
        h.INTESTA = lookup::didascaliaArchivio(s("movimenti dell'operazione ") + r.codice1, rs->RecordCount());
        imposta(h, tipo, s(kTitoli), {10, 35, 10, 5, 8, 8, 12}, "CLIFOR", std::move(*rs), false);
        return true;
    }

    // "PRO-FOR": the producers whose usual supplier, first or second, is the supplier.
    std::optional<db::Recordset> rs = apri(
        arc,
        s(" select vlm_pro.CODICE AS CODICE, vlm_pro.DESCRIZ AS DESCRIZ, vlm_fo.RAGSOC AS RAGSOC FROM vlm_pro INNER JOIN "
          "vlm_fo ON (vlm_pro.FORNITORE2 = vlm_fo.CODICE) OR (vlm_pro.FORNITORE = vlm_fo.CODICE) WHERE "
          "vlm_fo.CODICE = ? ORDER BY vlm_fo.RAGSOC, vlm_pro.CODICE"),
        {r.codice1});
    if (!rs)
        return false;
    h.INTESTA = lookup::didascaliaArchivio(s("produttori distribuiti dal fornitore ") + r.codice1, rs->RecordCount());
    // The third field, RAGSOC, has width 0 and no heading: it is there as the key of the line. A
    // producer that has this supplier in both places still gives one row, since the two conditions
    // are joined by OR within a single join.
    imposta(h, tipo, s("Codice|Ragione sociale"), {10, 95, 0}, "RAGSOC", std::move(*rs), false);
    return true;
}

// --- the window ------------------------------------------------------------------------------------

void frmHelp::collegaTastiScheda() {
    // The card type is tested at each click and not when connecting, so one set of connections
    // serves whatever card the window shows next. The buttons of a card that has no use for them
    // do nothing here.
    connect(keyButton(5), &QPushButton::clicked, this, [this] {
        if (is(DA_DOVE, "SCHEART"))
            FILTRAlista(s("f5"));
    });
    connect(keyButton(6), &QPushButton::clicked, this, [this] {
        if (is(DA_DOVE, "SCHEART"))
            FILTRAlista(s("f6"));
    });
    connect(keyButton(8), &QPushButton::clicked, this, [this] {
        if (is(DA_DOVE, "SCHEART"))
            STAMPAscheda(s("V"));
    });
    connect(keyButton(9), &QPushButton::clicked, this, [this] {
        if (is(DA_DOVE, "SCHEART"))
            STAMPAscheda(s("S"));
    });
    // On the open items a click has another meaning, ticking the line, and the producers have no
    // detail to show.
    connect(LISTA, &QTreeView::clicked, this, [this] {
        if (!is(DA_DOVE, "PRO-FOR") && !is(DA_DOVE, "PARTAPE"))
            MOSTRAdettaglio();
    });
}

// Gives true only when the key has been used. In the other cases it gives false, so F4 keeps its
// usual meaning on other cards.
bool frmHelp::Form_KeyDown(QKeyEvent* e, QWidget*) {
    // The article card names its bookings filter "F4" on the F5 key's button: F4 runs it too.
    QPushButton* f5 = keyButton(5);
    // The caption is part of the test: righeChiusura writes "F&4" on the button once the article
    // card has its summary, and impostaScheda puts "F&5" back for the next card. Until then F4
    // does nothing here.
    if (e->key() != Qt::Key_F4 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        !is(DA_DOVE, "SCHEART") || !f5 || !f5->isEnabled() || !f5->isVisible() || !f5->text().startsWith(s("F&4")))
        return false;
    // Going through the button runs the connection made in collegaTastiScheda, so F4 and the click
    // apply one and the same filter.
    f5->click();
    return true;
}

// Brings the shared window back to a neutral state, then fills the data frame for the cards that
// have one. It has to run before the rows are read, because the totals zeroed here are the ones
// the rows add to, and because righeChiusura takes the article code from the field filled here.
void frmHelp::impostaScheda() {
    posting::azzeraTotaliMovimenti(TOTALItipooperazione);
    totaleVariazioni_ = vb::Currency();
    QFont f(s("Courier New"));
    f.setPointSize(is(DA_DOVE, "STATO-ORD") ? 9 : 10);
    LISTA->setFont(f);
    // On the open items the loop starts from 6 and leaves the caption of F5 alone, since that key
    // ends the selection there.
    for (int k = is(DA_DOVE, "PARTAPE") ? 6 : 5; k <= 9; ++k)
        if (QPushButton* b = keyButton(k))
            b->setText(s("F&") + QString::number(k));
    // A key is on where it acts: the article card's filters and print (F5 is set by the load).
    for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11})
        if (QPushButton* b = keyButton(k))
            b->setEnabled((k == 6 || k == 8 || k == 9) && is(DA_DOVE, "SCHEART"));
    // Takes away the red background and the hint that righeChiusura puts on this label when an
    // article has stock variations; otherwise they would stay for the next card.
    Lblcitta->setStyleSheet(QString());
    Lblcitta->setToolTip(QString());
    // The data frame shows whose card was asked for, read from the archive.
    struct Dati {
        // A null title means that the card has no data frame. The three selected columns always
        // go, in order, to the code, the description and the third field.
        const char *titolo, *sql, *terzo;
    };
    Dati d{nullptr, nullptr, nullptr};
    if (is(DA_DOVE, "SCHEART"))
        d = {"Dati articolo", "SELECT CODICE, DESCRIZ, GIACENZA FROM vlm_art WHERE CODICE = ?", "Giacenza"};
    else if (is(DA_DOVE, "SCHECLI"))
        d = {"Dati cliente", "SELECT CODICE, RAGSOC, CITTA FROM vlm_cl WHERE CODICE = ?", "Città"};
    else if (is(DA_DOVE, "SCHEFOR"))
        d = {"Dati fornitore", "SELECT CODICE, RAGSOC, CITTA FROM vlm_fo WHERE CODICE = ?", "Città"};
    else if (is(DA_DOVE, "SCHEINS"))
        d = {"Dati insegnante", "SELECT CODICE, CO_NO, CITTA FROM vlm_ins WHERE CODICE = ?", "Città"};
    else if (is(DA_DOVE, "SCHECONCLI"))
        d = {"Dati cliente", "SELECT CODICE, RAGSOC, SALDO FROM vlm_cl WHERE CODICE = ?", "Saldo"};
    else if (is(DA_DOVE, "SCHECONFOR"))
        d = {"Dati fornitore", "SELECT CODICE, RAGSOC, SALDO FROM vlm_fo WHERE CODICE = ?", "Saldo"};
    // For the accounts the third column is a balance and is written with two decimals; elsewhere
    // it is shown as its text.
    const bool saldo = is(DA_DOVE, "SCHECONCLI") || is(DA_DOVE, "SCHECONFOR");
    if (!d.titolo)
        return;
    Anagrafici->setVisible(true);
    Anagrafici->setTitle(s(d.titolo));
    Lblragsoc->setText(is(DA_DOVE, "SCHEART") ? s("Descrizione") : s("Ragione  Sociale"));
    Lblcitta->setText(s(d.terzo));
    // The code asked for is shown first, so the frame is not blank when the registry has no such
    // record. When the record is found, the code as stored replaces it.
    TXTCODICE->setText(CODICEscheda);
    Txtdescriz->clear();
    Txtcitta->clear();
    try {
        db::Recordset rs = archivioAzienda().openRecordset(s(d.sql), {CODICEscheda});
        if (!rs.EOF_()) {
            TXTCODICE->setText(rs.field(0).str());
            Txtdescriz->setText(rs.field(1).str());
            Txtcitta->setText(saldo ? vb::Format(rs.field(2).cur(), s("0.00")) : rs.field(2).str());
        }
    } catch (const JetError&) {
        // A registry without the town column shows the code and name alone.
    }
    if (is(DA_DOVE, "SCHEART")) {
        // The stock handed over by the opener takes the place of the archive's, so the card agrees
        // with the window it was opened from and with its own "Giacenza finale" line.
        if (giacenzaMostrata)
            Txtcitta->setText(posting::calcolo::testoImporto(*giacenzaMostrata));
        // These captions must come after the loop above, which gives the keys their plain names.
        keyButton(8)->setText(s("F&8 Anteprima"));
        keyButton(9)->setText(s("F&9 Stampa"));
    }
}

// Reads the sources in a fixed order, the recordsets first and then the queries, with the
// documents before the delivery documents in each pair. Each row goes to the open items, to the
// deferred lines or straight to the list. A query is used up by the reading, so a second call
// would find none.
void frmHelp::leggeRighe() {
    // The cleaning sits in a destructor so that it also happens when a query throws midway. A
    // cursor left behind would make campo and testo read from it instead of from MIORS.
    struct Fine {
        frmHelp* h;
        ~Fine() {
            h->cursore_.reset();
            h->valori_.clear();
            h->testi_.clear();
        }
    } fine{this};
    // What was worked out for one card must not pass to the next: a remembered price depends also
    // on company settings that are not in its key, and remembered kinds may lack their place in
    // the totals.
    prezzi_.clear();
    ripetuti_ = Ripetuti{};
    righeArticolo_.reset();
    const bool articolo = is(DA_DOVE, "SCHEART") || is(DA_DOVE, "SCHEART-AP");
    int mostrate = 0, lette = 0;
    const bool partite = is(DA_DOVE, "PARTAPE");
    // An article card's lines read from its query are written as they are shown.
    bool differite = false;
    // Every row read counts in `lette`, while `mostrate` leaves out those that rigaDaMostrare
    // refuses. The filter concerns article cards only.
    auto rigaLetta = [&] {
        ++lette;
        if (partite) {
            rigaPartita();
        } else if (!articolo || rigaDaMostrare()) {
            if (differite)
                rigaArticolo();
            else
                AGGIUNGErigalista();
            ++mostrate;
        }
    };
    auto legge = [&] {
        leggeCampi();
        for (; !MIORS->EOF_(); MIORS->MoveNext())
            rigaLetta();
    };
    // A query is stepped to its end, each row read where it stands.
    auto leggeQuery = [&](std::optional<QueryRighe>& q) {
        if (!q)
            return;
        // The query is taken out of the member before it is run, so it is not found again if the
        // reading fails halfway.
        const QueryRighe query = std::move(*q);
        q.reset();
        // The cursor must be in place before leggeCampi, which takes the field names from it;
        // without it the names would be those of MIORS.
        cursore_ = std::make_unique<db::Cursor>(query.db, query.sql, query.valori);
        leggeCampi();
        differite = articolo && celle_.size() <= size_t(RigheArticolo::kCelle);
        // The object is created at the first query and reused by the second, so documents and
        // delivery documents end up in one run of lines with a single starting point.
        if (differite && !righeArticolo_) {
            righeArticolo_ = std::make_shared<RigheArticolo>();
            righeArticolo_->dettaglio = is(DA_DOVE, "SCHEART");
            // The batch must exist at this moment: an article card's query can be read only while
            // the window is loading, when `lotto_` points to it.
            righeArticolo_->primo = lotto_->size();
        }
        const size_t campi = size_t(cursore_->fieldNames().size());
        while (cursore_->next()) {
            // The values and texts already converted belong to one row. Without emptying them at
            // each step, campo and testo would give the previous row's.
            valori_.assign(campi, std::nullopt);
            testi_.assign(campi, std::nullopt);
            rigaLetta();
        }
        valori_.clear();
        testi_.clear();
        cursore_.reset();
        differite = false;
    };
    // The article card's caption counts the movements of its first source that has any (the
    // rows of the documents, else those of the delivery documents), and not the rows acquired
    // into another document, which it leaves out (every row it read when it lists none).
    int mostratePrima = 0, lettePrima = 0;
    // Called at the end of each source, it fixes the counts at the first one that read something
    // and ignores the later ones. With 40 rows read and 38 shown, then 5 delivery rows, the
    // caption tells 38; if the first source is empty, it tells the 5.
    auto fineFonte = [&] {
        if (lettePrima == 0) {
            lettePrima = lette;
            mostratePrima = mostrate;
        }
    };
    // The caption is written on leaving the function, when the counts are final; they are held by
    // reference for this reason. If no source was completed with rows, the caption set by
    // schedaMovimenti stays.
    struct Didascalia {
        frmHelp* h;
        const bool& articolo;
        const int& mostrate;
        const int& lette;
        ~Didascalia() {
            if (articolo && (mostrate > 0 || lette > 0)) {
                h->INTESTA = lookup::didascaliaArchivio(s("movimenti di magazzino"), mostrate > 0 ? mostrate : lette);
                h->setWindowTitle(h->INTESTA);
            }
        }
    } titolo{this, articolo, mostratePrima, lettePrima};
    // When only the delivery documents were given as a recordset they take the main place, because
    // the reading goes through MIORS alone.
    if (!MIORS && MIORStb) {
        MIORS = std::move(MIORStb);
        MIORStb.reset();
    }
    if (MIORS) {
        legge();
        fineFonte();
        if (MIORStb) {
            MIORS = std::move(MIORStb);
            MIORStb.reset();
            legge();
            fineFonte();
        }
    }
    leggeQuery(RIGHE);
    fineFonte();
    leggeQuery(RIGHEtb);
    fineFonte();
}

// Has to run again at each change of source, as the positions found here are valid only for the
// field list they were looked up in.
void frmHelp::leggeCampi() {
    campi_ = Campi{};
    const QStringList nomi = nomiCampi();
    struct Voce {
        const char* nome;
        int Campi::*posto;
    };
    // Each entry ties a field name to the member that keeps its position. A rule that needs
    // another field wants a member in Campi and a line here.
    static const Voce kVoci[] = {
        {"OPERAZIONE", &Campi::OPERAZIONE}, {"TQUA", &Campi::TQUA},       {"TIPO", &Campi::TIPO},
        {"PREZZO", &Campi::PREZZO},         {"SCO1", &Campi::SCO1},       {"SCO2", &Campi::SCO2},
        {"SCO3", &Campi::SCO3},             {"SCO4", &Campi::SCO4},
        {"NUMPER", &Campi::NUMPER},         {"FAT", &Campi::FAT},         {"DATAFAT", &Campi::DATAFAT},
        {"BOLLA", &Campi::BOLLA},           {"DATABOLLA", &Campi::DATABOLLA}, {"NOME", &Campi::NOME},
        {"SCUOLA", &Campi::SCUOLA},         {"CLASSE", &Campi::CLASSE},   {"SEZIONE", &Campi::SEZIONE},
        {"QUA", &Campi::QUA},               {"OPE_ACQU", &Campi::OPE_ACQU}};
    // A position already found is not replaced, so when a name appears twice the first field
    // counts. Names not found stay at -1, which the reading functions take as a missing field.
    for (int i = 0; i < nomi.size(); ++i)
        for (const Voce& v : kVoci)
            if (campi_.*v.posto < 0 && nomi[i].compare(QLatin1String(v.nome), Qt::CaseInsensitive) == 0)
                campi_.*v.posto = i;
    // The shown cells: the fields up to the headings.
    const bool articolo = is(DA_DOVE, "SCHEART") || is(DA_DOVE, "SCHEART-AP");
    celle_.clear();
    // Never more cells than fields, and at least one column even without headings. The article
    // query has 22 fields: with 7 columns the first 7 become cells and the others only feed the
    // rules.
    const int mostrate = int(qMin<qsizetype>(nomi.size(), qMax(colonne_, 1)));
    for (int i = 0; i < mostrate; ++i) {
        const QString nome = nomi[i].toUpper();
        Cella c = Cella::Testo;
        if (nome == QLatin1String("TQUA") && DETTALIOTIPO)
            c = Cella::Tipo;
        else if (nome == QLatin1String("DATA") || nome == QLatin1String("DATAP") || nome == QLatin1String("DATAOP") ||
                 nome == QLatin1String("DATAINS"))
            c = Cella::Data;
        else if (articolo && nome == QLatin1String("NOME"))
            c = Cella::Nome;
        else if (articolo && nome == QLatin1String("OPERAZIONE"))
            c = Cella::Operazione;
        else if (articolo && nome == QLatin1String("PREZZO"))
            c = Cella::Prezzo;
        celle_.push_back(c);
    }
}

// An open cursor comes before MIORS, which may still hold a recordset already read to its end.
QStringList frmHelp::nomiCampi() const {
    if (cursore_)
        return cursore_->fieldNames();
    return MIORS ? MIORS->fieldNames() : QStringList();
}

// A missing field gives an empty value instead of an error, so the rules can ask for fields that a
// card does not select. For a real position there must be a cursor or MIORS.
db::FieldValue frmHelp::campo(int posizione) const {
    if (posizione < 0)
        return db::FieldValue();
    if (!cursore_)
        return MIORS->field(posizione);
    // Outside the stepping loop the row's store is empty, and the value is read directly without
    // being remembered.
    if (size_t(posizione) >= valori_.size())
        return cursore_->field(posizione);
    std::optional<db::FieldValue>& v = valori_[size_t(posizione)];
    if (!v)
        v = cursore_->field(posizione);
    return *v;
}

// Works like campo but with a store of its own, so asking for a text does not first convert the
// value. The two stores are emptied together at each row.
QString frmHelp::testo(int posizione) const {
    if (posizione < 0)
        return QString();
    if (!cursore_)
        return MIORS->field(posizione).str();
    if (size_t(posizione) >= testi_.size())
        return cursore_->text(posizione);
    std::optional<QString>& t = testi_[size_t(posizione)];
    if (!t)
        t = cursore_->text(posizione);
    return *t;
}

// A field the card does not select counts as null, as the kind's label needs when it chooses
// between TIPO and TQUA.
bool frmHelp::nullo(int posizione) const {
    if (posizione < 0)
        return true;
    return cursore_ ? cursore_->isNull(posizione) : campo(posizione).isNull();
}

// A number stored as integer is read as it is. Any other storage goes through the variant's
// conversion, where a text that is no number gives 0 and so can never pass for the -9999 of a
// stock change.
qint64 frmHelp::intero(int posizione) const {
    if (cursore_ && posizione >= 0 && cursore_->storedType(posizione) == SQLITE_INTEGER)
        return cursore_->integer(posizione);
    return campo(posizione).value().toLongLong();
}

// Works on the cursor only. Texts and nulls are not remembered and take the ordinary way through
// testo.
QString frmHelp::numeroLetto(int posizione, Ripetuti::Numeri& numeri) {
    // A card's quantities and prices are few: each stored number written once, as the field's text.
    const int tipo = cursore_->storedType(posizione);
    // Integers and reals have separate tables because the key is 64 bits in both: the bits of a
    // real may equal those of an unrelated integer, and one table would then give the wrong text.
    std::unordered_map<qint64, QString>* noti = tipo == SQLITE_INTEGER ? &numeri.intere
                                                : tipo == SQLITE_FLOAT  ? &numeri.reali
                                                                        : nullptr;
    if (!noti)
        return testo(posizione);
    qint64 chiave;
    if (tipo == SQLITE_INTEGER) {
        chiave = cursore_->integer(posizione);
    } else {
        const double d = cursore_->real(posizione);
        // The real's bits serve as the key, so only identical stored values share a text and no
        // rounding can join two of them.
        std::memcpy(&chiave, &d, sizeof chiave);
    }
    auto it = noti->find(chiave);
    if (it == noti->end()) {
        // Keeps the table from growing without end on a card with many different values. It is
        // emptied as a whole, and the texts are simply written again when needed.
        if (noti->size() > 4096)
            noti->clear();
        it = noti->emplace(chiave, testo(posizione)).first;
    }
    return it->second;
}

// Remembers just the last day seen, which is enough for rows sorted by date. `breve` is not part
// of what is compared, so each store must always be used with the same format: the line's date
// with the short one, the two document dates with the long one.
QString frmHelp::giorno(int posizione, bool breve, Ripetuti::Giorno& g) {
    const bool testuale = cursore_ && cursore_->storedType(posizione) == SQLITE_TEXT;
    const QByteArrayView letta = testuale ? cursore_->bytes(posizione) : QByteArrayView();
    if (testuale && g.valido && letta == QByteArrayView(g.letto))
        return g.scritto;
    QString t = data(posizione, breve);
    // Only dates stored as text are remembered. After a value of another type the store is marked
    // as not valid and the next row is worked out anew.
    g.valido = testuale;
    if (testuale) {
        // The view points into the cursor's current row, so the bytes are copied to outlive the
        // next step.
        g.letto = letta.toByteArray();
        g.scritto = t;
    }
    return t;
}

// Gives the label and the place in the totals for the row's pair of kinds, worked out again only
// when the pair changes. The reference points into `ripetuti_`, so it holds only until the next
// row.
const frmHelp::Ripetuti::Tipi& frmHelp::tipiRiga() {
    Ripetuti::Tipi& k = ripetuti_.tipi;
    const int tq = cursore_->storedType(campi_.TQUA), tt = cursore_->storedType(campi_.TIPO);
    // Kinds stored as texts read as they stand are compared as their bytes.
    auto comeSta = [this](int posizione, int tipo) {
        return tipo == SQLITE_NULL || (tipo == SQLITE_TEXT && cursore_->textAsStored(posizione));
    };
    const bool confrontabili = comeSta(campi_.TQUA, tq) && comeSta(campi_.TIPO, tt);
    const QByteArrayView bq = cursore_->bytes(campi_.TQUA), bt = cursore_->bytes(campi_.TIPO);
    // The storage types are compared besides the bytes, because a null and an empty text have the
    // same empty bytes but do not lead to the same label.
    if (confrontabili && k.letti && tq == k.tipoTqua && tt == k.tipoTipo && bq == QByteArrayView(k.tqua) &&
        bt == QByteArrayView(k.tipo))
        return k;
    k.testoTqua = testo(campi_.TQUA);
    k.testoTipo = testo(campi_.TIPO);
    // The kind in TIPO decides the label together with TQUA; when TIPO is null or not selected,
    // TQUA stands in for it.
    k.etichetta = posting::VEDETIPOoperazione(k.testoTqua, campi_.TIPO >= 0 && !nullo(campi_.TIPO) ? k.testoTipo : k.testoTqua);
    if (A_RIEPILOGO)
        k.voce = posting::voceTotali(k.testoTqua, k.testoTipo, s(posting::kSchedaMovimenti));
    // When either field cannot be compared by its bytes the result is used for this row alone, and
    // the next row works out its own.
    k.letti = confrontabili;
    k.tipoTqua = tq;
    k.tipoTipo = tt;
    k.tqua = bq.toByteArray();
    k.tipo = bt.toByteArray();
    return k;
}

// Keeps the current row for later display. What repeats from row to row, such as kinds, days,
// quantities and prices, is written at once through the stores of `ripetuti_`; the rest is taken
// as read and written by RigheArticolo::riga. The choices for each cell must match those of
// regolaCella, which serves the lines written immediately.
void frmHelp::rigaArticolo() {
    RigheArticolo& righe = *righeArticolo_;
    RigheArticolo::Movimento& m = righe.movimenti.aggiungi();
    const Ripetuti::Tipi& k = tipiRiga();
    // A change of stock outside any document.
    const bool fuori = intero(campi_.OPERAZIONE) == -9999;
    static const QString kZero = s("0"), kIniziale = s("Giacenza iniziale"), kVariazione = s("Variazione giacenza");
    m.colonne = qint8(celle_.size());
    for (int i = 0; i < m.colonne; ++i) {
        lookup::TestoDifferito& c = m.celle[size_t(i)];
        const Cella tipoCella = celle_[size_t(i)];
        if (tipoCella == Cella::Tipo) {
            // The label of the line's own kind, as the column's text gives it.
            c.poni(i == campi_.TQUA ? k.etichetta
                                    : posting::VEDETIPOoperazione(testo(i), campi_.TIPO >= 0 && !nullo(campi_.TIPO)
                                                                                ? testo(campi_.TIPO)
                                                                                : testo(i)));
        } else if (tipoCella == Cella::Data) {
            c.poni(giorno(i, true, ripetuti_.giorno));
        } else if (i == campi_.QUA) {
            c.poni(quantita(i));
        } else if ((tipoCella == Cella::Nome || tipoCella == Cella::Operazione) && fuori) {
            // Such a row has no header, so its name would be empty and its operation would show
            // -9999. It gets 0 and a wording instead: opening stock for the kind "GI", stock
            // variation for the others.
            c.poni(tipoCella == Cella::Operazione ? kZero : k.testoTqua == QLatin1String("GI") ? kIniziale : kVariazione);
        } else if (tipoCella == Cella::Prezzo) {
            // A null pointer means that the stored price stands, and this is then shown as its
            // text.
            if (const QString* netto = prezzoNetto(k.testoTipo))
                c.poni(*netto);
            else
                c.poni(numeroLetto(i, ripetuti_.prezzi));
        } else {
            // Taken now because the cursor moves on; by the time the list shows the line, the row
            // is gone.
            c.leggi(*cursore_, i);
        }
    }
    if (righe.dettaglio) {
        m.variante.leggi(*cursore_, campi_.NUMPER);
        m.fattura.leggi(*cursore_, campi_.FAT);
        // The delivery note is read only without an invoice, in step with testoDettaglio. `quando`
        // therefore holds the date of the one document that the text will name.
        if (!m.fattura.vuoto()) {
            m.quando = giorno(campi_.DATAFAT, false, ripetuti_.giornoFattura);
        } else {
            m.ddt.leggi(*cursore_, campi_.BOLLA);
            if (!m.ddt.vuoto())
                m.quando = giorno(campi_.DATABOLLA, false, ripetuti_.giornoDdt);
        }
        // The party and the school name only a line that names no document.
        if (m.fattura.vuoto() && m.ddt.vuoto() && (m.variante.vuoto() || m.variante.scritto().trimmed().isEmpty())) {
            m.nome.leggi(*cursore_, campi_.NOME);
            m.tipo.leggi(*cursore_, campi_.TIPO);
            m.scuola.leggi(*cursore_, campi_.SCUOLA);
            m.classe.leggi(*cursore_, campi_.CLASSE);
            m.sezione.leggi(*cursore_, campi_.SEZIONE);
        }
    } else if (RITcampo >= 0 && RITcampo < cursore_->fieldNames().size()) {
        if (cursore_->storedType(RITcampo) == SQLITE_TEXT)
            ripetuti_.tag = cursore_->text(RITcampo, ripetuti_.tag);
        else
            ripetuti_.tag = testo(RITcampo);
        m.tag = ripetuti_.tag;
    }
    // The same sum that dopoRiga makes for lines written immediately, here with the place in the
    // totals already found by tipiRiga.
    if (A_RIEPILOGO)
        posting::aggiungeTotali(TOTALItipooperazione, k.voce, importo(campi_.QUA), vb::Currency::fromInt(1), vb::Currency(),
                                vb::Currency());
}

// Hands the model the gathered lines and the deferred ones in their final order: the immediate
// lines, the movements, the closing lines. The batch is closed first, so lines written from now on
// are no longer gathered in it.
void frmHelp::mostraRighe(std::vector<lookup::RigaLista>& righe) {
    lotto_ = nullptr;
    const std::shared_ptr<RigheArticolo> differite = std::move(righeArticolo_);
    righeArticolo_.reset();
    // Without deferred movements the batch already holds everything in order and goes to the model
    // whole.
    if (!differite || differite->movimenti.size() == 0) {
        modello_->aggiungi(righe);
        return;
    }
    // The cut can never fall beyond the batch. With nothing written before the movements and 4
    // closing lines, the cut is at 0: all 4 move into `chiusura` and the batch is left empty.
    const size_t primo = std::min(differite->primo, righe.size());
    differite->chiusura.assign(std::make_move_iterator(righe.begin() + qsizetype(primo)), std::make_move_iterator(righe.end()));
    righe.resize(primo);
    modello_->aggiungi(righe);
    // The model receives the object as const: after this point neither movements nor closing lines
    // change.
    modello_->aggiungi(std::shared_ptr<const lookup::RigheDifferite>(differite));
}

vb::Currency frmHelp::importo(int posizione) const {
    return cursore_ && posizione >= 0 ? cursore_->currency(posizione) : campo(posizione).cur();
}

QString frmHelp::data(int posizione, bool breve) const {
    if (cursore_ && posizione >= 0)
        return cursore_->dateText(posizione, breve);
    const db::FieldValue v = campo(posizione);
    const QDate d = v.date();
    // A value that is no date is shown as it is stored, so the user still sees what the row holds.
    if (!d.isValid())
        return v.str();
    return breve ? vb::shortDateText(d) : vb::dateText(d);
}

// Says which rows of an article card are listed. With 57 in OPE_ACQU, a row of TQUA "DC" or of
// TIPO "VF" is hidden and the others are shown; with 0 all are shown.
bool frmHelp::rigaDaMostrare() const {
    // Mostly a stored whole number, 0: the row was acquired into no other document.
    if (cursore_ && campi_.OPE_ACQU >= 0 && cursore_->storedType(campi_.OPE_ACQU) == SQLITE_INTEGER)
        return cursore_->integer(campi_.OPE_ACQU) == 0 ||
               (testo(campi_.TQUA) != QLatin1String("DC") && testo(campi_.TIPO) != QLatin1String("VF"));
    const QString acquisita = testo(campi_.OPE_ACQU).trimmed();
    // Rows acquired into another document stand there: invoiced consignment and sale rows.
    if (testo(campi_.TQUA) == QLatin1String("DC") && !acquisita.isEmpty() && acquisita != QLatin1String("0"))
        return false;
    if (vb::Val(acquisita) != 0 && testo(campi_.TIPO) == QLatin1String("VF"))
        return false;
    return true;
}

// Corrects a cell already written with its stored text; where no rule applies the text stays as it
// was. It applies to article cards only, since leggeCampi gives these three kinds of cell to them
// alone.
void frmHelp::regolaCella(Cella tipoCella, QString& cella) {
    if (tipoCella == Cella::Nome || tipoCella == Cella::Operazione) {
        // A change of stock outside any document.
        if (intero(campi_.OPERAZIONE) == -9999)
            cella = tipoCella == Cella::Operazione                    ? s("0")
                    : testo(campi_.TQUA) == QLatin1String("GI") ? s("Giacenza iniziale")
                                                                        : s("Variazione giacenza");
        return;
    }
    if (tipoCella != Cella::Prezzo)
        return;
    if (const QString* netto = prezzoNetto(testo(campi_.TIPO)))
        cella = *netto;
}

// The result points into `prezzi_` and must be used at once, before another price is added. The
// kind and the VAT code are in the key because the same amounts give another net price with other
// values of theirs.
const QString* frmHelp::prezzoNetto(const QString& tipo) {
    const bool ivato = tipo == QLatin1String("VF") && ctx().PREZZIivacompresa == QLatin1String("S");
    // The opening stock's rows hold the cost price carried over, without VAT whatever the
    // company's sale prices hold: nothing to take off.
    const bool costo = tipo.toUpper() == QLatin1String("GI");
    const vb::Currency prezzo = importo(campi_.PREZZO);
    // Three cases keep the stored price: sales of a company whose prices include VAT, opening
    // stock, and a zero price, which has nothing to work out.
    if (ivato || costo || prezzo.isZero())
        return nullptr;
    vb::Currency s1 = importo(campi_.SCO1), s2 = importo(campi_.SCO2), s3 = importo(campi_.SCO3), s4 = importo(campi_.SCO4);
    const QString codiva = CODIVAscheda.value_or(QString());
    // The amounts enter the key as their raw integers, so the comparison is exact.
    const ChiavePrezzo chiave{{prezzo.raw(), s1.raw(), s2.raw(), s3.raw(), s4.raw()}, tipo, codiva};
    auto noto = prezzi_.constFind(chiave);
    if (noto == prezzi_.constEnd()) {
        // The unit price after the discounts, without VAT where the prices hold it.
        std::optional<QString> netto;
        try {
            netto = posting::calcolo::testoImporto(posting::SCORPORAprezzo(prezzo, s1, s2, s3, s4, vb::Currency(), false,
                                                                           codiva, QString(), tipo, false, true));
        } catch (const JetError&) {
            // An article without a known VAT code shows its stored price.
        }
        // A failure is remembered too, as an empty result, so a card of many equal rows does not
        // repeat an attempt that cannot succeed.
        noto = prezzi_.insert(chiave, netto);
    }
    return *noto ? &**noto : nullptr;
}

// Replaces the key in the tag with the detail text on these three cards; on the others the tag is
// left as it came. Customer and supplier cards name no party, because all their rows belong to the
// same one.
void frmHelp::PREPARAdettaglio(lookup::RigaLista& riga) {
    if (!(is(DA_DOVE, "SCHEART") || is(DA_DOVE, "SCHECLI") || is(DA_DOVE, "SCHEFOR")))
        return;
    riga.tag = testoDettaglio(is(DA_DOVE, "SCHEART"), [this](Voce v) {
        switch (v) {
        case Voce::Variante: return testo(campi_.NUMPER);
        case Voce::Fattura: return testo(campi_.FAT);
        case Voce::DataFattura: return data(campi_.DATAFAT, false);
        case Voce::Ddt: return testo(campi_.BOLLA);
        case Voce::DataDdt: return data(campi_.DATABOLLA, false);
        case Voce::Nome: return testo(campi_.NOME);
        case Voce::Tipo: return testo(campi_.TIPO);
        case Voce::Scuola: return testo(campi_.SCUOLA);
        case Voce::Classe: return testo(campi_.CLASSE);
        case Voce::Sezione: return testo(campi_.SEZIONE);
        }
        return QString();
    });
}

// Completes a line written immediately, with its detail and its share of the totals. It reads the
// fields of the current row, so it must run before the source moves on.
void frmHelp::dopoRiga(lookup::RigaLista& riga) {
    if (is(DA_DOVE, "VISVARIAZ"))
        totaleVariazioni_ += importo(campi_.QUA);
    PREPARAdettaglio(riga);
    if (A_RIEPILOGO) {
        static const QString scheda = s(posting::kSchedaMovimenti);
        // The kinds' place in the totals chosen again only where a row's kinds differ from the
        // row before's; quantities summed.
        const QString tqua = testo(campi_.TQUA), tipo = testo(campi_.TIPO);
        Ripetuti& k = ripetuti_;
        // Rows of one kind often follow each other, so the place in the totals is looked up once
        // for each run. The flag covers the first row, whose kinds might both be empty and so
        // equal the initial texts.
        if (!k.voceLetta || tqua != k.voceTqua || tipo != k.voceTipo) {
            k.voce = posting::voceTotali(tqua, tipo, scheda);
            k.voceTqua = tqua;
            k.voceTipo = tipo;
            k.voceLetta = true;
        }
        posting::aggiungeTotali(TOTALItipooperazione, k.voce, importo(campi_.QUA), vb::Currency::fromInt(1),
                                vb::Currency(), vb::Currency());
    }
}

// Must run after the last row, when the totals are complete. The lines added here form the tail of
// the card, in this order: opening stock, totals by type, final stock.
void frmHelp::righeChiusura() {
    if (is(DA_DOVE, "SCHEART")) {
        // Stock changed by hand: the stock label says so.
        if (archivioAzienda()
                .scalar(s("SELECT 1 FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VG' LIMIT 1"), {TXTCODICE->text()})
                .isValid()) {
            Lblcitta->setStyleSheet(s("background-color: #ff0000; padding: 0px 3px;"));
            Lblcitta->setText(s("* Giacenza *"));
            Lblcitta->setToolTip(s("Sono presenti movimenti di variazione giacenza"));
            Anagrafici->setEnabled(true);
        }
    }
    if (is(DA_DOVE, "VISVARIAZ"))
        riga({QString(), s("Totale variazioni"), QString(), vb::Format(totaleVariazioni_, ctx().FORMATOquantita)});
    if (!A_RIEPILOGO)
        return;
    // The value is the sixth cell, under the quantity heading, where the movements have theirs. A
    // zero opening stock gives no line.
    if (!A_giaini.isZero())
        riga({QString(), s("Giacenza iniziale"), QString(), QString(), QString(), posting::calcolo::testoImporto(A_giaini)});
    // Receives the totals one line at a time while they are worked out and writes each into the
    // list: the text in the first column, its details in the columns after it. `h` must be set
    // before the call.
    struct Lista : posting::ListaTotaliMovimenti {
        frmHelp* h;
        void aggiungeRiga(const QString& testo, const QStringList& sottovoci) override {
            QStringList celle{testo};
            celle << sottovoci;
            h->riga(celle);
        }
    } lista;
    lista.h = this;
    vb::Currency zero;
    posting::TOTALIZZAtipooperazione(TOTALItipooperazione, QString(), QString(), vb::Currency(), zero, false, true,
                                     s(posting::kSchedaMovimenti), vb::Currency(), vb::Currency(), &lista);
    // The stock the opener showed, as it passed it.
    if (giacenzaMostrata && !giacenzaMostrata->isZero())
        riga({QString(), s("Giacenza finale"), QString(), QString(), QString(),
              posting::calcolo::testoImporto(*giacenzaMostrata)});
    if (is(DA_DOVE, "SCHEART")) {
        // This caption is also what Form_KeyDown looks for before it lets F4 run the filter.
        keyButton(5)->setText(s("F&4 Visualizza solo prenotazioni"));
        keyButton(6)->setText(s("F&6 Visualizza solo vendite"));
    }
}

void frmHelp::FILTRAlista(const QString& tasto) {
    const QString t = tasto.toUpper();
    // These are the labels written in the "Tipo" column, compared in upper case, so they must stay
    // equal to those that VEDETIPOoperazione gives. Any other key leaves the list as it is.
    const char* tenuta = t == QLatin1String("F5") ? "PRENOTAZ." : t == QLatin1String("F6") ? "VENDITA" : nullptr;
    if (!tenuta)
        return;
    // The condition says which lines go: those whose fifth cell is not the wanted label. Lines
    // with fewer cells, such as a final stock shifted elsewhere, are judged by the same cell and
    // give an empty text when it is missing.
    modello_->togli([tenuta](const lookup::RigaLista& r) { return r.colonne.value(4).toUpper() != QLatin1String(tenuta); });
}

void frmHelp::MOSTRAdettaglio() {
    const int r = rigaCorrente();
    // With no current line the position is negative and nothing is shown. The text is not composed
    // here: it is the tag the line already carries.
    if (r >= 0 && (is(DA_DOVE, "SCHEART") || is(DA_DOVE, "SCHECLI") || is(DA_DOVE, "SCHEFOR") || is(DA_DOVE, "SCHEART-AP"))) {
        const QString dettaglio = modello_->riga(r).tag.toString();
        if (!dettaglio.isEmpty())
            MsgBox(dettaglio, dialogs::vbOKOnly);
    }
    // The focus goes back to the list in each case, so the arrow keys go on moving through the
    // lines.
    LISTA->setFocus();
}

void frmHelp::STAMPAscheda(const QString& modoDato) {
    // Anything other than "S", an empty text included, becomes a preview, so paper is used only
    // when printing is asked for outright.
    QString modo = modoDato.toUpper();
    if (modo != QLatin1String("S"))
        modo = s("V");
    db::Recordset ditta = archivioAzienda().openRecordset(s(" SELECT * FROM VLM_DITT "));
    // The window takes no clicks or keys while STAmpe runs, so a second print cannot be started
    // from it in the meantime.
    setEnabled(false);
    print::STAmpe(modo, s("SCHEART-ANA"), QString(), 1, s("ANAART"), &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente, s("V"),
           s("0"), QString(), false, false, s("False"), &ditta);
    setEnabled(true);
}

} // namespace velmo::registries
