#include "accounting/progressivi.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/vb_liste.h"
#include "platform/printer_run.h"
#include "posting/annulla_operazione.h"
#include "util/module1.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>

namespace velmo::accounting {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// An amount fitted to a column: padded on the left, never cut, so no figure is lost.
QString adatta(const QString& t, int larghezza) {
    return t.size() >= larghezza ? t : t.rightJustified(larghezza, QLatin1Char(' '));
}
QString importo(Currency c, int larghezza) {
    return adatta(c.isZero() ? s("0") : vb::Format(c, s("0.00")), larghezza);
}

QString tabellaDi(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return s("vlm_con");
    if (tipo == QLatin1String("F"))
        return s("vlm_fo");
    return s("vlm_cl");
}
QString lettera(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return s("O");
    if (tipo == QLatin1String("F"))
        return s("F");
    return s("C");
}

lookup::RigaLista linea(const QString& testo, const QVariant& tag, std::initializer_list<QString> sub) {
    lookup::RigaLista r;
    r.colonne << testo;
    for (const QString& c : sub)
        r.colonne << c;
    r.tag = tag;
    return r;
}

QString classificazione(const QString& c) {
    const QString k = c.trimmed().toUpper();
    if (k == QLatin1String("A"))
        return s("Attività");
    if (k == QLatin1String("P"))
        return s("Passività");
    if (k == QLatin1String("C"))
        return s("Costi");
    if (k == QLatin1String("R"))
        return s("Ricavi");
    if (k == QLatin1String("T"))
        return s("Altri conti");
    if (k.isEmpty())
        return s("Non def.");
    return {};
}

// The fields a card's movement lines read, by their position in kMovimento; the open items read
// kPartita's after them.
const char* const kMovimento = "DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA";
const char* const kPartita = ", DAMAGAZZ, TCLIFOR, CONTO";
enum : int { cDescrizione, cDocumento, cDataDoc, cDataIns, cImporto, cSezione, cOperazione, cOperMoma, cDamagazz,
             cTclifor, cConto };

// The texts that repeat down an account's movements, each kept from the line before.
struct Ripetuti {
    QString descrizione, sezione;
};

// " dd/MM/yy" of a stored date after `t`: a stored "yyyy-MM-dd" written from its digits, any
// other value as the date field reads it. False when the field holds no date.
bool aggiungeGiorno(QString& t, const db::Cursor& m, int c) {
    const QByteArrayView v = m.storedType(c) == SQLITE_TEXT ? m.bytes(c) : QByteArrayView();
    if (v.size() == 10 && v[4] == '-' && v[7] == '-') {
        auto cifra = [&v](int i) { return v[i] >= '0' && v[i] <= '9' ? v[i] - '0' : -100000; };
        const int anno = cifra(0) * 1000 + cifra(1) * 100 + cifra(2) * 10 + cifra(3);
        const int mese = cifra(5) * 10 + cifra(6), giorno = cifra(8) * 10 + cifra(9);
        if (anno >= 1000 && mese >= 0 && giorno >= 0 && QDate::isValid(anno, mese, giorno)) {
            const char g[] = {' ', v[8], v[9], '/', v[5], v[6], '/', v[2], v[3]};
            t.append(QLatin1StringView(g, sizeof g));
            return true;
        }
    }
    const QDate giorno = m.date(c);
    if (!giorno.isValid())
        return false;
    t.append(u' ').append(vb::shortDateText(giorno));
    return true;
}

lookup::RigaLista lineaMovimento(const db::Cursor& m, const QString& dettaglio, Ripetuti& gia) {
    // Tens of thousands of lines: the texts that repeat are made once, each line's in one go.
    static const QString b = QStringLiteral(" "), kMov = QStringLiteral("MOV-COGE");
    gia.descrizione = m.text(cDescrizione, gia.descrizione);
    QString descrizione;
    const QByteArrayView documento = m.storedType(cDocumento) == SQLITE_TEXT ? m.bytes(cDocumento) : QByteArrayView();
    descrizione.reserve(gia.descrizione.size() + documento.size() + 14);
    descrizione.append(gia.descrizione);
    if (!documento.isEmpty()) {
        descrizione.append(QLatin1String(" -- "));
        // A number's bytes are its characters; any other text goes through UTF-8.
        if (std::all_of(documento.begin(), documento.end(), [](char c) { return uchar(c) < 0x80; }))
            descrizione.append(QLatin1StringView(documento.data(), documento.size()));
        else
            descrizione.append(QString::fromUtf8(documento));
    } else if (m.storedType(cDocumento) != SQLITE_TEXT) {
        if (const QString d = m.text(cDocumento); !d.isEmpty())
            descrizione.append(QLatin1String(" -- ")).append(d);
    }
    if (!aggiungeGiorno(descrizione, m, cDataDoc))
        aggiungeGiorno(descrizione, m, cDataIns);
    const QString testo = m.isNull(cImporto) ? QString() : vb::twoDecimalsText(m.currency(cImporto), 9);
    gia.sezione = m.text(cSezione, gia.sezione);
    const bool dare = gia.sezione.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    lookup::RigaLista r;
    r.colonne.reserve(11);
    r.colonne << QString() << std::move(descrizione) << QString() << (dare ? testo : b) << (dare ? b : testo) << b << b
              << b << b << kMov << b;
    r.tag = dettaglio;
    return r;
}

QString dettaglio(const QString& operazione, const QString& operMoma) {
    QString t;
    t.reserve(24 + operazione.size() + operMoma.size());
    t.append(QLatin1String("Oper.COGE: ")).append(operazione);
    if (!operMoma.isEmpty())
        t.append(QLatin1String(", Oper.Maga: ")).append(operMoma);
    return t;
}
// A stored whole number is written from its digits, any other value as its text; false when
// that text is empty.
bool aggiungeCampo(QString& t, const db::Cursor& m, int c, QLatin1String prima) {
    if (m.storedType(c) == SQLITE_INTEGER) {
        char cifre[24];
        const auto fine = std::to_chars(cifre, cifre + sizeof cifre, m.integer(c)).ptr;
        t.append(prima).append(QLatin1String(cifre, fine - cifre));
        return true;
    }
    const QString testo = m.text(c);
    if (testo.isEmpty())
        return false;
    t.append(prima).append(testo);
    return true;
}

QString dettaglioMovimento(const db::Cursor& m) {
    QString t;
    t.reserve(48);
    if (!aggiungeCampo(t, m, cOperazione, QLatin1String("Oper.COGE: ")))
        t.append(QLatin1String("Oper.COGE: "));
    aggiungeCampo(t, m, cOperMoma, QLatin1String(", Oper.Maga: "));
    return t;
}

} // namespace

QStringList intestazioniProgressivi(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return {s("Descrizione"), s("Tipo"), s("Mastro"), s("Dare"), s("Avere"), s("Saldo"), QString(), QString(),
                QString(), QString(), QString()};
    return {s("Ragione sociale"), s("Città"), s("Telefono"), s("Dare"), s("Avere"), s("Saldo"), QString(), QString(),
            QString(), QString(), QString()};
}

db::Recordset SELEZIONAconti(db::Database& db, const FiltriProgressivi& f) {
    const QString tabella = tabellaDi(f.tipo);
    QStringList condizioni;
    QVariantList par;
    if (!f.zero)
        condizioni << s("IFNULL(SALDO, 0) <> 0");
    QString ordine;
    if (f.tipo == QLatin1String("S")) {
        ordine = f.ordine == QLatin1String("DE")   ? s("DESCRIZION")
                 : f.ordine == QLatin1String("CO") ? s("CODICE")
                                                   : s("MASTRO, CODICE");
    } else {
        if (!f.zona.isEmpty()) {
            condizioni << s("CODZONA = ?");
            par << f.zona;
        }
        if (!f.agente.isEmpty()) {
            condizioni << s("CODAGE = ?");
            par << f.agente;
        }
        if (!f.provincia.isEmpty()) {
            condizioni << s("PROV = ?");
            par << f.provincia;
        }
        const bool perCitta = f.schede && !f.zona.isEmpty();
        if (f.ordine == QLatin1String("DE"))
            ordine = perCitta ? s("CITTA, RAGSOC") : s("RAGSOC");
        else if (f.ordine == QLatin1String("CO"))
            ordine = perCitta ? s("CITTA, CODICE") : s("CODICE");
    }
    QString sql = s("SELECT * FROM ") + tabella;
    if (!condizioni.isEmpty())
        sql += s(" WHERE (") + condizioni.join(s(" AND ")) + s(")");
    if (!ordine.isEmpty())
        sql += s(" ORDER BY ") + ordine;
    return db.openRecordset(sql, par);
}

QString dettaglioConto(const db::Recordset& c, const QString& tipo, const QString& provincia) {
    QString t = s("Codice: ") + c[s("CODICE")].str();
    const bool sottoconto = tipo == QLatin1String("S");
    auto campo = [&c](const char* nome) { return c.hasField(s(nome)) ? c[s(nome)].str() : QString(); };
    if (!sottoconto && !campo("CODZONA").isEmpty())
        t += s(",  Zona: ") + campo("CODZONA");
    if (!sottoconto && !campo("CODAGE").isEmpty())
        t += s(",  Age.: ") + campo("CODAGE");
    if (!provincia.isEmpty())
        t += s(", Prov: ") + provincia;
    if (!sottoconto && !campo("PIVA").isEmpty())
        t += s(", P.iva: ") + campo("PIVA");
    if (!sottoconto && !campo("CF").isEmpty())
        t += s(", C.Fisc.: ") + campo("CF");
    return t;
}

QString dettaglioMovimento(const db::Recordset& m) {
    return dettaglio(m[s("OPERAZIONE")].str(), m[s("OPERMOMA")].str());
}

Progressivi ELABORAsaldi(db::Database& db, db::Recordset& conti, const FiltriProgressivi& f) {
    Progressivi p;
    const bool sottoconti = f.tipo == QLatin1String("S");
    const QString tc = lettera(f.tipo);
    const QString b = s(" ");
    // Each account's cards are read by the same two statements.
    const QString sqlApertura = s("SELECT ") + s(kMovimento) +
                                s(" FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND TIPOMOMA = 'AC' AND "
                                  "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE LIMIT 1");
    const QString campiPartita = s(kMovimento) + s(kPartita);
    const QString sqlMovimenti = s("SELECT ") + (f.soloPartite ? campiPartita : s(kMovimento)) +
                                 s(" FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND IFNULL(TIPOMOMA, '') <> 'AC' AND "
                                   "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE");
    // One read of the archive for the whole report, as a query left open keeps it: else every
    // card's two statements would begin and end a read of their own.
    db::Cursor lettura(db.shared_from_this(), s("SELECT 1 FROM sqlite_master"));
    lettura.next();
    for (; !conti.EOF_(); conti.MoveNext()) {
        const QString codice = conti[s("CODICE")].str().toUpper();
        if (codice.isEmpty() || codice == QLatin1String("CL-GE") || codice == QLatin1String("GEN"))
            continue;
        const Currency saldo = conti[s("SALDO")].cur();
        if (!f.zero && saldo.round(2).isZero())
            continue;
        const QString nome = sottoconti ? conti[s("DESCRIZION")].str() : conti[s("RAGSOC")].str();
        QString primo, secondo;
        if (sottoconti) {
            primo = classificazione(conti[s("CLASSIFICA")].str());
            const QString mastro = conti[s("MASTRO")].str();
            if (!mastro.isEmpty()) {
                const QVariant des = db.scalar(s("SELECT DES FROM vlm_alt WHERE COD = ? AND TIP = 'MS'"), {mastro});
                secondo = des.isValid() ? mastro + s(" ") + des.toString() : mastro;
            }
        } else {
            const QString cap = conti[s("CAP")].str();
            primo = !cap.isEmpty() && vb::Val(cap) != 0 ? cap + s(" - ") + conti[s("CITTA")].str() : conti[s("CITTA")].str();
            secondo = conti[s("TELEFONO")].str();
        }
        p.righe.push_back(linea(nome, dettaglioConto(conti, f.tipo, f.provincia),
                                {primo, secondo, importo(conti[s("SALDODARE")].cur(), 9),
                                 importo(conti[s("SALDOAVERE")].cur(), 9), importo(saldo, 9), codice, nome, QString(),
                                 QString(), QString(), QString(), QString()}));
        p.totale += saldo;
        if (!f.schede)
            continue;
        // Each movement is read once as its query steps, its fields by position.
        const db::DatabasePtr archivio = db.shared_from_this();
        {
            db::Cursor apertura(archivio, sqlApertura, {codice, tc});
            Ripetuti gia;
            if (apertura.next())
                p.righe.push_back(lineaMovimento(apertura, dettaglioMovimento(apertura), gia));
        }
        db::Cursor m(archivio, sqlMovimenti, {codice, tc});
        Ripetuti gia;
        while (m.next()) {
            const bool documento = f.soloPartite && m.field(cDamagazz).toBool();
            bool mostra = !f.soloPartite;
            if (f.soloPartite && documento) {
                // The state is worked out from the rows, not stored: showing writes nothing.
                const QString stato = posting::CONTROLLApartita(db, m.text(cDocumento), m.text(cTclifor), m.text(cConto));
                mostra = stato.toUpper() != QLatin1String("C");
            }
            if (!mostra)
                continue;
            const QString dettaglio = dettaglioMovimento(m);
            p.righe.push_back(lineaMovimento(m, dettaglio, gia));
            if (!f.soloPartite || !documento || m.text(cDocumento).isEmpty())
                continue;
            db::Cursor voci(archivio,
                            s("SELECT ") + campiPartita +
                                s(" FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? "
                                  "ORDER BY OPERAZIONE, NUMRIGA"),
                            {m.text(cDocumento), m.text(cTclifor), m.text(cConto)});
            while (voci.next())
                if (!voci.isNull(cDamagazz) && !voci.field(cDamagazz).toBool())
                    p.righe.push_back(lineaMovimento(voci, dettaglio, gia));
        }
        lookup::RigaLista sep = linea(codice, b, {QString(33, QLatin1Char('*'))});
        while (sep.colonne.size() < 15)
            sep.colonne << QString();
        p.righe.push_back(sep);
    }
    lookup::RigaLista tot = linea(b, QVariant(), {b, s("Totale"), b, b, adatta(vb::Format(p.totale, s("0.00")), 15)});
    while (tot.colonne.size() < 14)
        tot.colonne << b;
    p.righe.push_back(tot);
    return p;
}

// --- the print ------------------------------------------------------------------------------

namespace {

void scrivi(const QString& testo, long y, long x, const QString& modo, const QString& st) {
    print::STAMPAtesto(testo, y, x, ctx().COLOREstampadati, modo, st);
}

void testaProgressivi(const StampaProgressivi& sp, const QStringList& e, int pagina, const QString& modo,
                      const QString& st) {
    print::PrintRun& run = *print::currentRun();
    const Context& c = ctx();
    run.MIAimg.font.size = 9.75;
    print::STAMPAlinea(100, 70, 11230, 1800, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    print::STAMPAlinea(2100, 70, 11230, 16200, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    run.MIAimg.font.size = 12;
    QStringList ditta{e.value(1), e.value(2), e.value(3),
                      !e.value(4).isEmpty() && !e.value(5).isEmpty() && e.value(4) != e.value(5) ? s("Partita Iva ") + e.value(4)
                                                                                                 : e.value(6)};
    if (!e.value(9).isEmpty())
        ditta << e.value(9);
    // Left of the title block (X 6000), inside the heading box.
    print::STAMPAblocco(ditta, 100, 100, 5900, 1790, 250, c.COLOREstampadati, modo, st);
    const QString parola = sp.tipo == QLatin1String("C")   ? s("clienti")
                           : sp.tipo == QLatin1String("F") ? s("fornitori")
                           : sp.tipo == QLatin1String("S") ? s("sottoconti")
                                                           : QString();
    long yt = 200;
    scrivi(s("Stampa saldo ") + parola + s("    -Pagina ") + QString::number(pagina), yt, 6000, modo, st);
    QString filtro;
    if (!sp.zona.isEmpty()) {
        QString v = sp.zona;
        filtro = s("Zona ") + util::ESTRAEcodicelista(v, false);
    }
    if (!sp.agente.isEmpty()) {
        QString v = sp.agente;
        if (!filtro.isEmpty())
            filtro += s(", ");
        filtro += s("Agente ") + util::ESTRAEcodicelista(v, false);
    }
    if (!filtro.isEmpty())
        scrivi(filtro, yt += 250, 6000, modo, st);
    yt += 250;
    if (!sp.provincia.isEmpty())
        scrivi(s("Provincia ") + sp.provincia, yt, 6000, modo, st);
    yt += 250;
    scrivi(s("Data di stampa ") + vb::dateText(ctx().DATAlavoro), yt += 250, 6000, modo, st);
    run.MIAimg.font.size = 9;
    run.MIAimg.font.bold = false;
    static const long xs[] = {100, 3900, 7600, 9600, 9100, 10600};
    for (int i = 0; i < 6; ++i)
        scrivi(i == 3 || i == 4 ? QString() : sp.intestazioni.value(i), 1800, xs[i], modo, st);
}

} // namespace

void STAMPAprogre(const StampaProgressivi& sp, const QStringList& e, const QString& modo, const QString& st) {
    print::PrintRun& run = *print::currentRun();
    int pagina = 1;
    testaProgressivi(sp, e, pagina, modo, st);
    run.MIAimg.font.size = 10;
    long y = 2100;
    int contate = 0;
    for (const lookup::RigaLista& r : sp.righe) {
        // A page is begun only for a line that has no room left on this one.
        if (contate > 50) {
            print::CAMBIApagina(modo, st, true);
            run.MIAimg.Cls();
            contate = 1;
            testaProgressivi(sp, e, ++pagina, modo, st);
            y = 2100;
        }
        const bool dettaglio = r.colonne.value(9) == QLatin1String("MOV-COGE");
        scrivi(r.colonne.value(7).left(30), y, 100, modo, st);
        QString secondo = r.colonne.value(1).left(30);
        if (dettaglio) {
            auto cifra = [](const QString& t) {
                const QString v = t.trimmed();
                return adatta(vb::IsNumeric(v) ? vb::Format(Currency::parse(v), s("0.00")) : v, 9);
            };
            secondo = r.colonne.value(1).leftJustified(32).left(31) + s(" ") + cifra(r.colonne.value(3)) + s(" ") +
                      cifra(r.colonne.value(4));
        }
        scrivi(secondo, y, 3900, modo, st);
        scrivi(r.colonne.value(2).left(17), y, 7600, modo, st);
        const QString saldo = r.colonne.value(5).trimmed();
        scrivi(adatta(vb::IsNumeric(saldo) ? vb::Format(Currency::parse(saldo), s("0.00")) : saldo, 12), y, 9600, modo, st);
        ++contate;
        y += 200;
        const QString tag = r.tag.toString().trimmed();
        if (sp.dettagli && !tag.isEmpty() && !dettaglio) {
            const double dimensione = run.MIAimg.font.size;
            run.MIAimg.font.size = 8;
            scrivi(tag, y, 100, modo, st);
            run.MIAimg.font.size = dimensione;
            ++contate;
            y += 300;
        }
    }
    print::CAMBIApagina(modo, st, false);
}

} // namespace velmo::accounting
