/*
 * Turns a set of filters into one SELECT on a registry table and the records found into display
 * rows with a details text. ELABORAanagrafiche drives it: tabellaAnagrafica picks the table,
 * campoFiltro says which column a filter compares, and conditions and bound values grow side by
 * side. A filter whose column the table lacks is ignored instead of making the query fail. A
 * listing without rows is reported through `messaggio`.
 */
#include "reports/anagrafiche_lista.h"

#include "platform/vb.h"

namespace velmo::reports {

namespace {
// Decodes UTF-8, which the accented column title needs.
QString s(const char* t) { return QString::fromUtf8(t); }

bool ha(db::Database& db, const QString& tabella, const QString& campo) {
    for (const db::FieldInfo& f : db.fields(tabella))
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An empty field name or a field the record lacks gives an empty text, so the listing can pass
// names that do not apply to the kind.
QString testo(const db::Recordset& rs, const QString& campo) {
    return !campo.isEmpty() && rs.hasField(campo) ? rs[campo].str() : QString();
}
} // namespace

QString tabellaAnagrafica(const QString& cosa) {
    const QString c = cosa.toUpper();
    if (c == QLatin1String("CLI")) return s("vlm_cl");
    if (c == QLatin1String("FOR")) return s("vlm_fo");
    if (c == QLatin1String("PRO")) return s("vlm_pro");
    if (c == QLatin1String("SCU")) return s("vlm_sc");
    return {};
}

QString parolaAnagrafica(const QString& cosa) {
    const QString c = cosa.toUpper();
    if (c == QLatin1String("CLI")) return s("clienti");
    if (c == QLatin1String("FOR")) return s("fornitori");
    if (c == QLatin1String("PRO")) return s("produttori");
    if (c == QLatin1String("SCU")) return s("scuole");
    return {};
}

// Works in two steps: the kind of listing suggests a column name, then the table is asked whether
// it really has it. Payment for producers already fails the first step; a column absent from this
// database fails the second. Both give an empty name.
QString campoFiltro(db::Database& db, const QString& cosa, Filtro f) {
    const QString c = cosa.toUpper();
    const QString tabella = tabellaAnagrafica(c);
    if (tabella.isEmpty())
        return {};
    const bool parte = c == QLatin1String("CLI") || c == QLatin1String("FOR");
    QString campo;
    switch (f) {
    case Filtro::Agente: campo = c != QLatin1String("SCU") ? s("CODAGE") : QString(); break;
    case Filtro::Zona: campo = s("CODZONA"); break;
    case Filtro::Pagamento: campo = parte ? s("CODPAGA") : QString(); break;
    case Filtro::Iva: campo = c == QLatin1String("CLI") ? s("CODIVA") : QString(); break;
    // The schools keep their province apart.
    case Filtro::Provincia: campo = c == QLatin1String("SCU") ? s("PROVI") : s("PROV"); break;
    case Filtro::Tipo: campo = c != QLatin1String("SCU") ? s("TIPO") : QString(); break;
    case Filtro::TipoScuola: campo = c == QLatin1String("SCU") ? s("TIPOSCUOLA") : QString(); break;
    case Filtro::CodiceFiscale:
        // Schools have no tax code. Producers use CODFISC where their table has it and otherwise
        // fall back to CF, which still has to pass the check at the end.
        campo = c == QLatin1String("SCU") ? QString() : c == QLatin1String("PRO") && ha(db, tabella, s("CODFISC")) ? s("CODFISC") : s("CF");
        break;
    case Filtro::PartitaIva: campo = c != QLatin1String("SCU") ? s("PIVA") : QString(); break;
    }
    return !campo.isEmpty() && ha(db, tabella, campo) ? campo : QString();
}

// Ten columns: the name, then one for each of the nine cells that ELABORAanagrafiche puts in a
// row. The cell numbers given for paper (7, 0, 1, 2) are positions in that row, so the two must
// change together.
const std::vector<ColonnaElenco>& colonneAnagrafiche() {
    // On paper each text stands within its column, up to the next one; the name comes from
    // cell 7.
    static const std::vector<ColonnaElenco> tabella{
        {{s("Ragione sociale"), 3500}, {s("Ragione sociale"), 100, 100, 7, Adatta::Taglia, 31}},
        {{s("Indirizzo"), 2700}, {s("Indirizzo"), 4000, 4000, 0, Adatta::Taglia, 29}},
        {{s("Cap/Città"), 3000}, {s("Cap/Città"), 7000, 7000, 1, Adatta::Taglia, 20}},
        {{s("Telefono"), 1900}, {s("Telefono"), 9500, 9500, 2, Adatta::Taglia, 14}},
        {{QString(), 0}, {}, false}, {{QString(), 0}, {}, false}, {{QString(), 0}, {}, false},
        {{QString(), 0}, {}, false}, {{QString(), 0}, {}, false}, {{QString(), 0}, {}, false},
    };
    return tabella;
}

QString capCitta(const QString& cap, const QString& citta) {
    const QString c = cap.trimmed();
    // A postcode with numeric value 0, such as "00000" or plain letters, counts as missing and
    // leaves the town alone; "00144" has the value 144 and is shown with its zeros.
    return !c.isEmpty() && vb::Val(c) != 0 ? c + s(" -") + citta : citta;
}

ElencoAnagrafiche ELABORAanagrafiche(db::Database& db, const FiltriAnagrafiche& f) {
    ElencoAnagrafiche e;
    const QString cosa = f.cosa.toUpper();
    const QString tabella = tabellaAnagrafica(cosa);
    if (tabella.isEmpty()) {
        e.messaggio = s("Nessuna selezione.");
        return e;
    }
    QStringList condizioni;
    QVariantList valori;
    // Adds a condition and its value together, or neither. The placeholders are filled by
    // position, so a condition with a question mark must never be added without its value.
    auto uguale = [&](Filtro filtro, const QString& valore) {
        const QString campo = campoFiltro(db, cosa, filtro);
        if (valore.isEmpty() || campo.isEmpty())
            return;
        condizioni << campo + s(" = ? COLLATE JETNOCASE");
        valori << valore;
    };
    uguale(Filtro::Agente, f.agente);
    uguale(Filtro::Zona, f.zona);
    uguale(Filtro::Pagamento, f.pagamento);
    uguale(Filtro::Iva, f.iva);
    uguale(Filtro::Provincia, f.provincia);
    uguale(Filtro::Tipo, f.tipo);
    QString codiceTipoScuola = f.tipoScuola;
    {
        // For "Elementari --(E)" the marker is found at 10, the text from 14 is "E)" and the part
        // before the bracket is "E". A text without the marker gives an empty code and so no
        // condition.
        const int da = codiceTipoScuola.indexOf(s(" --("));
        codiceTipoScuola = da >= 0 ? codiceTipoScuola.mid(da + 4).section(u')', 0, 0).trimmed() : QString();
    }
    uguale(Filtro::TipoScuola, codiceTipoScuola);
    // Without a tax code or a VAT number: an empty one and one never written alike; the party
    // types that need none are left out.
    const QString tipo = campoFiltro(db, cosa, Filtro::Tipo);
    // Adds a condition without placeholders, so `valori` stays as it is. The type goes through
    // IFNULL because comparing NULL with 'S' gives NULL in SQL, which would drop the parties that
    // have no type at all.
    auto senza = [&](Filtro filtro, const char* tipoEscluso) {
        const QString campo = campoFiltro(db, cosa, filtro);
        if (campo.isEmpty())
            return;
        QString c = s("TRIM(IFNULL(%1, '')) = ''").arg(campo);
        if (!tipo.isEmpty())
            c += s(" AND UPPER(IFNULL(%1, '')) <> '%2'").arg(tipo, QLatin1String(tipoEscluso));
        condizioni << s("(") + c + s(")");
    };
    if (f.senzaCodiceFiscale)
        senza(Filtro::CodiceFiscale, "S");
    if (f.senzaPartitaIva)
        senza(Filtro::PartitaIva, "P");

    const bool scuole = cosa == QLatin1String("SCU"), produttori = cosa == QLatin1String("PRO");
    const QString campoCodice = scuole ? s("CODICEISTI") : s("CODICE");
    const QString campoNome = scuole ? s("ISTITUTO") : produttori ? s("DESCRIZ") : s("RAGSOC");
    QString ordine;
    // Any other value of `ordine` leaves the query without ORDER BY, in whatever order the
    // database returns the records.
    if (f.ordine.isEmpty() || f.ordine.toUpper() == QLatin1String("DE"))
        ordine = s(" ORDER BY ") + campoNome;
    else if (f.ordine.toUpper() == QLatin1String("CO"))
        ordine = s(" ORDER BY ") + campoCodice;
    db::Recordset rs = db.openRecordset(s("SELECT * FROM ") + tabella +
                                            (condizioni.isEmpty() ? QString() : s(" WHERE (") + condizioni.join(s(" AND ")) + s(")")) +
                                            ordine,
                                        valori);
    if (rs.EOF_()) {
        e.messaggio = s("Nessuna selezione.");
        return e;
    }
    // Not taken from campoFiltro, which knows this column for customers only: the VAT code is also
    // shown for suppliers and producers, who cannot be filtered by it.
    const QString campoIva = produttori ? s("CODICEIVA") : scuole ? QString() : s("CODIVA");
    const QString campoCF = campoFiltro(db, cosa, Filtro::CodiceFiscale);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = testo(rs, campoCodice);
        // Records without a code are passed over, so the list may end up empty even though the
        // query found something; the check after the loop covers that case.
        if (codice.isEmpty())
            continue;
        const QString zona = produttori ? QString() : testo(rs, s("CODZONA"));
        const QString agente = produttori || scuole ? QString() : testo(rs, s("CODAGE"));
        const QString iva = testo(rs, campoIva);
        QString dettagli = s("Codice: ") + codice;
        // An empty value leaves out its label too: code 15 with only a province gives "Codice: 15,
        // Prov: MI".
        auto parte = [&](const QString& etichetta, const QString& valore) {
            if (!valore.isEmpty())
                dettagli += s(", ") + etichetta + valore;
        };
        const bool cf = cosa == QLatin1String("CLI") || cosa == QLatin1String("FOR");
        if (!produttori)
            parte(s(" Zona: "), zona);
        if (cf) {
            parte(s(" Paga: "), testo(rs, s("CODPAGA")));
            parte(s(" Age.: "), agente);
        }
        if (!scuole)
            parte(s(" Iva.: "), iva);
        // School type, type and province are repeated from the filters, not read from the record,
        // so they appear only when they were asked for.
        if (scuole)
            parte(s("Tipo: "), f.tipoScuola);
        parte(s("Tipo: "), f.tipo);
        parte(s("Prov: "), f.provincia);
        if (cosa == QLatin1String("CLI")) {
            const QString listino = testo(rs, s("LISTINO"));
            // Price list "0" is treated as none and not shown.
            parte(s("Listino: "), listino == QLatin1String("0") ? QString() : listino);
        }
        if (!scuole) {
            parte(s("P.iva: "), testo(rs, s("PIVA")));
            parte(s("C.Fisc.: "), testo(rs, campoCF));
        }
        const QString nome = testo(rs, campoNome);
        // The order of the cells is fixed by colonneAnagrafiche: 0 to 2 are shown, 3 to 6 carry
        // code, zone, agent and VAT code, and 7 repeats the name for the printed page.
        e.righe.push_back({nome, dettagli,
                           {testo(rs, s("VIA")), capCitta(testo(rs, s("CAP")), testo(rs, s("CITTA"))), testo(rs, s("TELEFONO")),
                            codice, zona, agente, scuole ? QString() : iva, nome, QString()}});
        if (cosa == QLatin1String("FOR") && f.produttori) {
            // One further query per supplier. The code is bound twice because a producer may name
            // the supplier in either of two fields.
            db::Recordset p = db.openRecordset(s("SELECT * FROM vlm_pro WHERE (FORNITORE = ? OR FORNITORE2 = ?)"), {codice, codice});
            for (; !p.EOF_(); p.MoveNext()) {
                const QString descr = p[s("DESCRIZ")].str();
                if (descr.isEmpty())
                    continue;
                // A producer's row has no name, details or code; its own code and description
                // stand in the address and town columns, below the supplier's row.
                e.righe.push_back({QString(), QString(),
                                   {s("Produttore ") + p[s("CODICE")].str(), descr, QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString()}});
            }
        }
    }
    if (e.righe.empty())
        e.messaggio = s("Nessuna selezione.");
    return e;
}

} // namespace velmo::reports
