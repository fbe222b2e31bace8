/*
 * Builds the lists that belong to one article: bookings, used copies, adoptions, editions and
 * lots, supplier prices, compatible articles. Each function fills a RichiestaLista with headings,
 * widths, fields and a query with bound values, counts the rows and passes it to mostraLista. The
 * count goes along in righe, so the query is not counted twice. Apart from the list of other
 * zones' adoptions, an empty result opens no window. The edition decides on extra fields, on texts
 * and on some of the lists.
 */
#include "articles/liste_articolo.h"

#include "articles/lista.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "util/edition.h"

namespace velmo::articles {

namespace {

// Fills up with zeros to totale entries: eleven widths with totale 20 get nine zeros, for fields
// carried along without a width of their own. With totale left at 0 the list stays as given.
QList<int> larghezze(std::initializer_list<int> l, int totale = 0) {
    QList<int> out(l);
    while (out.size() < totale)
        out << 0;
    return out;
}

// filtro and ordine must start with their own blank and keyword, as they are appended as they are.
// Codes go in as question marks, never as text.
QString query(const QString& campi, const QString& sorgente, const QString& filtro, const QString& ordine = {}) {
    return QStringLiteral(" select ") + elencoSelect(campi) + QStringLiteral(" FROM ") + sorgente + filtro + ordine;
}

} // namespace

// Any modo other than VIS-CONTO and VIS-PREUS lists all bookings of the article. The result is
// PROGUSATO for VIS-CONTO and NUMRIG otherwise, so the caller must know which list it asked for.
// Nothing found, nothing chosen and an answer that is no number all give nullopt.
std::optional<qint64> VEDEprenotazioni(const QString& codice, const QString& modo, bool silenzioso) {
    const QString m = modo.toUpper();
    const bool completa = util::currentEdition().isFull();
    // The left join keeps lines that have no matching row in VLM_01T; their name is then null.
    const QString sorgente = QStringLiteral(
        "VLM_01C LEFT JOIN VLM_01T ON (VLM_01C.TIPO = VLM_01T.TIPO) AND (VLM_01C.OPERAZIONE = VLM_01T.OPERAZIONE)");
    QString filtro = QStringLiteral(" where  CODICE  = ?");
    RichiestaLista r;
    if (m == QLatin1String("VIS-CONTO")) {
        r.NOMEFORM = QStringLiteral("USATO-CONTO");
        // IFNULL is needed because a null TESTUSATOcons compared with <> gives null, and the row
        // would drop out.
        filtro += QStringLiteral(" AND (VLM_01C.TQUA = 'AU' OR VLM_01C.TQUA = 'DU') AND TESTUSATO = 'S'"
                                 " AND IFNULL(TESTUSATOcons, '') <> 'S'");
        r.titolo = QStringLiteral("Lista movimenti (usato) di acquisto e conto deposito del codice ") + codice +
                   QStringLiteral(" non ancora venduti. ");
        r.intestazioni = QStringLiteral("Cliente|Prezzo|Operazione|Data consegna|Ora consegna|Tipo");
        r.larghezze = larghezze({30, 8, 10, 14, 13, 10});
        // The article code rides along hidden so that the list can add its totals.
        r.campi = QStringLiteral("VLM_01T.NOME|VLM_01C.prezzo|vlm_01t.operazione|vlm_01c.dataop|vlm_01c.ora|vlm_01c.tqua|"
                                 "vlm_01c.progusato");
        // Added at the end, so that progusato keeps its position, 6 counting from 0, in both
        // editions.
        if (completa)
            r.campi += QStringLiteral("|vlm_01c.stato|vlm_01c.testusato|vlm_01c.qua|VLM_01C.CODICE");
        r.campoRitorno = QStringLiteral("progusato");
        r.sql = query(r.campi, sorgente, filtro, QStringLiteral(" ORDER BY VLM_01C.PROGUSATO"));
    } else {
        const bool usato = m == QLatin1String("VIS-PREUS");
        r.NOMEFORM = usato ? QStringLiteral("USATO-PREUS") : QStringLiteral("PRENOTAZIONI");
        // The parentheses matter: AND binds tighter than OR, and without them the 'PU' rows of
        // every article would come in.
        filtro += QStringLiteral(" AND (VLM_01C.TQUA = 'VP' OR VLM_01C.TQUA = 'PU')");
        if (usato)
            filtro += QStringLiteral(" AND TESTUSATO = 'S'");
        r.titolo = usato ? QStringLiteral("Prenotazoni usato del codice ") + codice
                         : QStringLiteral("Prenotazioni relative all'articolo codice ") + codice;
        r.intestazioni = QStringLiteral("Cognome e nome|Q.tà|Usato|Busta|Databus.|Acconto|Data/Ora pren|Oper.|Scuola|Cl|Sez.||||||");
        r.larghezze = larghezze({25, 4, 5, 7, 8, 7, 12, 5, 7, 3, 4}, 20);
        // The last element holds two fields, articp and ORA, joined by a comma; posizione splits
        // them too when it counts. NUMRIG is at position 13.
        r.campi = QStringLiteral("VLM_01T.NOME|VLM_01C.QUA|vlm_01c.testusato| vlm_01c.stato|VLM_01C.DATABUSTA|"
                                 "vlm_01t.acconpren|VLM_01C.DATAP|vlm_01t.operazione|Vlm_01t.scuola|vlm_01t.classe|"
                                 "vlm_01t.sezione|VLM_01C.CODICE|VLM_01C.TIPO|VLM_01C.NUMRIG|VLM_01C.DESCRIZ|"
                                 "VLM_01C.NUMPER|NOMECLIENTE|vlm_01t.articp,vlm_01C.ORA");
        r.campoRitorno = QStringLiteral("NUMRIG");
        r.sql = query(r.campi, sorgente, filtro, QStringLiteral(" ORDER BY VLM_01C.DATAP, VLM_01C.ORA"));
    }
    r.parametri = {codice};
    db::Database& db = archivio();
    r.righe = contaRighe(db, r.sql, r.parametri);
    // silenzioso holds back only the message; the result is nullopt either way.
    if (r.righe == 0) {
        if (!silenzioso)
            MsgBox(QStringLiteral("Nessun movimento."), dialogs::vbOKOnly);
        return std::nullopt;
    }
    if (completa)
        r.codaTitolo = QString(15, QLatin1Char(' ')) + QStringLiteral("Tasto DX del mouse per stampare");
    // r is moved away here and must not be read afterwards.
    const QString risposta = mostraLista(std::move(r));
    if (risposta.isEmpty() || !vb::IsNumeric(risposta))
        return std::nullopt;
    return static_cast<qint64>(vb::CDbl(risposta));
}

// The previous year's archive is used only when it is asked for and the edition is full; otherwise
// the company archive is read. The list is for viewing, so the returned text is empty in every
// case.
QString VEDEadozioni(const QString& codice, const QString& barcode, bool annoPrecedente) {
    db::DatabasePtr database = annoPrecedente && util::currentEdition().isFull() ? ctx().DBannoprec1 : ctx().DBazienda;
    // Tested first because the count below dereferences the pointer.
    if (!database || !database->isOpen())
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio non aperto."));
    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("HELP-ADO");
    r.database = database;
    r.intestazioni = QStringLiteral("Codice|Scuola|Corso|Cl|Sezioni|Nuova Ado|Possesso|Consigl.");
    // Nine widths answer to twenty-seven fields: s1 to s19 come under the one heading Sezioni, so
    // widths and fields do not pair off one by one.
    r.larghezze = {0, 45, 25, 3, 22, 10, 8, 8, 0};
    r.campi = QStringLiteral(" Codice|istituto|corso|classe|s1| s2|s3|s4|s5|s6|s7|s8|s9|s10|"
                             "s11|s12|s13|s14|s15|s16|s17|s18|s19|NUOVAADO|INPOSSESSO|CONSIGLIAT|codiceisti");
    // Found at position 0 although the field is written " Codice", since blanks are trimmed and
    // case is ignored.
    r.campoRitorno = QStringLiteral("CODICE");
    r.codiceBC = util::currentEdition().isFull() ? barcode : QString();
    r.titolo = (annoPrecedente ? QStringLiteral("Adozioni ANNO PRECEDENTE relative all'articolo codice ")
                               : QStringLiteral("Adozioni relative all'articolo codice ")) +
               codice;
    // Inner joins: an adoption whose school is not in VLM_SC is neither shown nor counted.
    r.sql = query(r.campi,
                  QStringLiteral(" (VLM_ART INNER JOIN VLM_RAD ON VLM_ART.CODICE = VLM_RAD.CODICELIB) "
                                 "INNER JOIN VLM_SC ON VLM_RAD.SCUOLA = VLM_SC.CODICEISTI "),
                  QStringLiteral(" where  VLM_ART.CODICE  = ?"), QStringLiteral(" ORDER BY ISTITUTO, CLASSE"));
    r.parametri = {codice};
    r.righe = contaRighe(*database, r.sql, r.parametri);
    if (r.righe == 0) {
        MsgBox(QStringLiteral("Nessuna adozione."), dialogs::vbOKOnly);
        return {};
    }
    mostraLista(std::move(r));
    return {};
}

// Types E, A and V run the same query and differ only in the heading of the second column; L has
// its own fields and order. The result is the chosen NUMPER, or empty text.
QString HELPvarianti(const QString& tipo, const QString& codice) {
    const QString t = tipo.toUpper();
    const bool completa = util::currentEdition().isFull();
    RichiestaLista r;
    QString ordine;
    bool mosse = true;
    // Nine headings shared by E, A and V. With the empty one for Codice and the one that depends
    // on the type they make eleven, matching the widths and the fields.
    const QString coda = QStringLiteral("|Giac.|Pr. Acq.|Ult.Acq.|Pr.Vend.|Ult.Vend.|Vend.|Reso|Richiamo|CD");
    if (t == QLatin1String("E") || t == QLatin1String("A") || t == QLatin1String("V")) {
        // Outside the full edition only E is served; A, V and, further down, L return empty text
        // without a message.
        if (!completa && t != QLatin1String("E"))
            return {};
        r.NOMEFORM = QStringLiteral("HELP-USCITE");
        r.intestazioni = (t == QLatin1String("E")   ? QStringLiteral("|Uscite")
                          : t == QLatin1String("A") ? QStringLiteral("|Tag. Colo")
                                                    : QStringLiteral("|Variante")) +
                         coda;
        r.larghezze = {0, 10, 7, 8, 10, 8, 10, 7, 5, 10, 5};
        r.campi = QStringLiteral("Codice|numper|giacenza|ultimoprezzo|dtulacq|listino|dtulven|venduto|RESOA|datarichi|VIFOR");
        ordine = QStringLiteral(" ORDER BY NUMPER desc");
        r.titolo = QStringLiteral("Help uscite articolo codice ") + codice;
    } else if (t == QLatin1String("L")) {
        if (!completa)
            return {};
        r.NOMEFORM = QStringLiteral("HELP-LOTTI");
        r.intestazioni = QStringLiteral("Codice|Lotto|Giac.|Scadenza|Pr. Acq.|Ult. Acq.|Pr. Vend.|Ult. Vend.");
        r.larghezze = {10, 12, 7, 10, 10, 10, 10, 10};
        r.campi = QStringLiteral("Codice|numper|giacenza|datascaD|ultimoprezzo|dtulacq|listino|dtulven");
        ordine = QStringLiteral(" ORDER BY DATASCAD ");
        r.titolo = QStringLiteral("Help lotti articolo codice ") + codice;
        // Lots are listed even when they have neither movements nor stock.
        mosse = false;
    } else {
        MsgBox(QStringLiteral("Attenzione : Errore definizione tipo articolo."), dialogs::vbOKOnly);
        return {};
    }
    // This parenthesis stays open while conditions are added and is closed after them.
    QString filtro = QStringLiteral(" where (CODICE = ?");
    if (completa) {
        // The sums are tested, not the single quantities: 5 bought and 5 sold make 10 and the row
        // shows, while one with zeros throughout is left out. The inner parentheses hold the OR
        // together against the ANDs around it.
        if (mosse)
            filtro += QStringLiteral(" AND ((ACQUISTO+VENDUTO+resoa)<> 0 OR GIACENZA+GIAINI<>0 )");
        filtro += QStringLiteral(" AND NUMPER<> 'MODGIMODGI'");
    }
    filtro += QLatin1Char(')');
    r.campoRitorno = QStringLiteral("NUMPER");
    r.sql = query(r.campi, QStringLiteral(" VLM_01E "), filtro, ordine);
    r.parametri = {codice};
    r.righe = contaRighe(archivio(), r.sql, r.parametri);
    // No rows and a list closed without a choice look the same to the caller: empty text, no
    // message.
    if (r.righe == 0)
        return {};
    return mostraLista(std::move(r));
}

// Shows what each supplier last asked for the article, lowest price first and then by name. Only
// supplier rows ('F') whose price and quantity do not add up to zero take part. The answer of the
// list is not used.
void ANALISIprezzi(const QString& codice) {
    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("ANALISI");
    r.intestazioni = QStringLiteral("Fornit.|Ragione sociale|Listino|Sconto|Prezzo|Q.tà|Data");
    r.larghezze = {7, 30, 10, 10, 10, 10, 10};
    r.campi = QStringLiteral("codclifor|ragsoc|prezzolordo|ultimosconto|uprezzo|uqua|udata|clifor|vlm_art.CODICE|CODARTIC");
    r.campoRitorno = QStringLiteral("codclifor");
    r.tipiCampi = QStringList(9, QStringLiteral("C"));
    r.sql = query(r.campi,
                  QStringLiteral(" ( VLM_ART INNER JOIN VLM_PC ON VLM_ART.CODICE = VLM_PC.CODARTIC) "
                                 "INNER JOIN VLM_FO ON VLM_PC.CODCLIFOR = VLM_FO.CODICE "),
                  QStringLiteral(" where vlm_art.CODICE = ? AND CLIFOR = 'F' AND UPREZZO+UQUA<>0 "),
                  QStringLiteral(" order by uprezzo,RAGSOC"));
    r.parametri = {codice};
    r.righe = contaRighe(archivio(), r.sql, r.parametri);
    if (r.righe == 0) {
        MsgBox(QStringLiteral("Nessun record selezionato."), dialogs::vbOKOnly);
        return;
    }
    r.titolo = QStringLiteral("Tabella articoli con analisi prezzo di acquisto per fornitore");
    // The replacement must still end in "(", because didascalia puts the count and the closing
    // parenthesis right after it.
    if (util::currentEdition().isFull())
        r.apertura = QStringLiteral(" -Click sulla riga per il dettaglio (");
    mostraLista(std::move(r));
}

// The caller can tell two cases apart: nullopt means no pair was found or the database failed,
// each after a message, while empty text means the list was closed without a choice.
std::optional<QString> ARTICOLIcompatibili(const QString& codice, const QString& descrizione) {
    try {
        RichiestaLista r;
        r.NOMEFORM = QStringLiteral("COMPATIBILITA");
        r.intestazioni = QStringLiteral("Codice|Codicecasa|Descrizione|Um|Giacenza|Prezzo");
        r.larghezze = {10, 15, 40, 4, 10, 10, 0};
        r.campi = QStringLiteral("VLM_ART.CODICE|CODICECASA|DESCRIZ|UM|GIACENZA|PREZZO|P.CODBASE");
        r.campoRitorno = QStringLiteral("CODICE");
        r.tipiCampi = QStringList(9, QStringLiteral("C"));
        // Each pair shows its other article: the partner of the given one, whichever side it is on.
        r.sql = query(r.campi,
                      QStringLiteral("(SELECT CASE WHEN CODBASE = ? THEN CODICE ELSE CODBASE END AS PARTNER, CODBASE "
                                     "FROM VLM_ALTER WHERE CODBASE = ? OR CODICE = ?) AS P "
                                     "INNER JOIN VLM_ART ON VLM_ART.CODICE = P.PARTNER"),
                      QString(), QStringLiteral(" order by GIACENZA,DESCRIZ"));
        // One value for each question mark, in the order they stand: the CASE, then the two sides
        // of the WHERE. For code 10 the pair CODBASE 10, CODICE 25 gives 25 through the first
        // branch, and the pair CODBASE 25, CODICE 10 gives 25 through ELSE.
        r.parametri = {codice, codice, codice};
        r.righe = contaRighe(archivio(), r.sql, r.parametri);
        if (r.righe == 0) {
            MsgBox(QStringLiteral("Nessuna compatibilità inserita."), dialogs::vbOKOnly);
            return std::nullopt;
        }
        r.titolo = QStringLiteral("Tabella articoli compatibili con il codice ") + codice + QStringLiteral("   ") +
                   descrizione;
        return mostraLista(std::move(r));
    } catch (const JetError& e) {
        // A database error ends here with its number and the article code, and does not travel on
        // to the caller as it does from the other lists.
        MsgBox(QString::number(e.number()) + QLatin1Char(' ') + e.description() +
                   QStringLiteral("   ARTICOLI COMPATIBILI, CODICE ") + codice,
               dialogs::vbOKOnly);
        return std::nullopt;
    }
}

// Opens the list even when the archive holds no adoption of the code, because rows from other
// shops may follow. For the same reason the caption is given whole, without a count.
void CONSULTAaltreadozioni(const QString& codice) {
    if (!ctx().DBazienda || !ctx().DBazienda->isOpen())
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio non aperto."));
    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("HELP-ADO");
    r.database = ctx().DBazienda;
    r.intestazioni = QStringLiteral("Codice|Scuola|Libreria|Cl|Sezioni|N|P|C");
    r.larghezze = {0, 45, 50, 3, 25, 2, 2, 2, 0};
    r.campi = QStringLiteral("Codice|istituto|corso|classe|s1|s2|s3|s4|s5|s6|s7|s8|s9|s10|"
                             "s11|s12|s13|s14|s15|s16|s17|s18|s19|NUOVAADO|INPOSSESSO|CONSIGLIAT|codiceisti");
    // Like codice in VEDEadozioni it resolves to the first column, whose width is 0.
    r.campoRitorno = QStringLiteral("CODICE");
    // The other shops' adoptions of the code follow the archive's own.
    r.codiceBC = codice;
    r.titoloIntero = QStringLiteral("Archivio ") + QStringLiteral("Adozioni altre zone relative al codice ") + codice;
    r.sql = query(r.campi,
                  QStringLiteral(" (VLM_ART INNER JOIN VLM_RAD ON VLM_ART.CODICE = VLM_RAD.CODICELIB) "
                                 "INNER JOIN VLM_SC ON VLM_RAD.SCUOLA = VLM_SC.CODICEISTI "),
                  QStringLiteral(" where  VLM_ART.CODICE  = ?"));
    r.parametri = {codice};
    // Counted although the caption shows no number: a count of 0 or more in righe keeps
    // mostraLista from running the count itself.
    r.righe = contaRighe(*ctx().DBazienda, r.sql, r.parametri);
    mostraLista(std::move(r));
}

} // namespace velmo::articles
