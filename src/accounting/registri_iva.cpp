#include "accounting/registri_iva.h"

#include "platform/db.h"
#include "platform/db_cursor.h"
#include "platform/vb_liste.h"
#include "posting/verifica_lettura.h"
#include "util/module1.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmo::accounting {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QString data(const QDate& d, const char* formato) { return d.isValid() ? d.toString(QLatin1String(formato)) : QString(); }

// "dd-MM-yy" and "yyyyMMdd" of the register's dates, made by hand for the years of four digits.
QString dataBreve(const QDate& d) {
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
        return data(d, "dd-MM-yy");
    int a = 0, m = 0, g = 0;
    d.getDate(&a, &m, &g);
    const QChar t[8] = {QChar(u'0' + g / 10), QChar(u'0' + g % 10), QChar(u'-'), QChar(u'0' + m / 10),
                        QChar(u'0' + m % 10), QChar(u'-'), QChar(u'0' + a / 10 % 10), QChar(u'0' + a % 10)};
    return QString(t, 8);
}
QString dataChiave(const QDate& d) {
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
        return data(d, "yyyyMMdd");
    int a = 0, m = 0, g = 0;
    d.getDate(&a, &m, &g);
    const QChar t[8] = {QChar(u'0' + a / 1000), QChar(u'0' + a / 100 % 10), QChar(u'0' + a / 10 % 10), QChar(u'0' + a % 10),
                        QChar(u'0' + m / 10),   QChar(u'0' + m % 10),       QChar(u'0' + g / 10),       QChar(u'0' + g % 10)};
    return QString(t, 8);
}

// The sales number on six digits as the sort key: a number of up to six digits is padded by
// hand, any other text goes through the general format.
QString numeroChiave(const QString& fat) {
    if (fat.isEmpty() || fat.size() > 6)
        return vb::Format(QVariant(fat), S("000000"));
    for (const QChar c : fat)
        if (c < u'0' || c > u'9')
            return vb::Format(QVariant(fat), S("000000"));
    return fat.rightJustified(6, QLatin1Char('0'));
}

// The amount as the register shows it (cents, halves away from zero), so that its columns add
// up to its totals row.
Currency centesimi(Currency c) {
    const qint64 r = c.raw();
    return Currency::fromRaw((r >= 0 ? (r + 50) / 100 : -((-r + 50) / 100)) * 100);
}

// "0.00" of an amount already in cents: decimal comma, no thousands separator.
QString importo(Currency c) {
    const qint64 centesimi = c.raw() / 100;
    const qint64 assoluto = centesimi < 0 ? -centesimi : centesimi;
    QString t = QString::number(assoluto / 100) + QLatin1Char(',') +
                QString::number(assoluto % 100).rightJustified(2, QLatin1Char('0'));
    return centesimi < 0 ? QLatin1Char('-') + t : t;
}

bool dataValida(const QString& t) { return vb::parseDate(t.trimmed()).isValid() && t.trimmed().size() >= 8; }
} // namespace

QString testateAcquisto(bool perOperazioni) {
    const QString dove = perOperazioni ? S(" WHERE ") + posting::verifica::inElenco(S("OPERAZIONE")) : QString();
    return S("SELECT TIPO, OPERAZIONE, DATA, CLIFOR, SEZIONALE, FAT, DATAFAT FROM vlm_01t") + dove +
           S(" UNION ALL SELECT TIPO, OPERAZIONE, DATA, CLIFOR, SEZIONALE, FAT, DATAFAT FROM vlm_01tb") + dove;
}

QStringList ordinamentiRegistro() {
    return {S("Per data operazione"), S("Per data documento"),      S("Per numero documento"),
            S("Per utente"),          S("Per n° operazione coge"), S("Per n° operazione maga"),
            S("Per importo operazione")};
}

std::optional<ErroreParametri> CONTROLLAparametri(const ParametriRegistro& p) {
    if (p.soloFatture && p.soloNote)
        return ErroreParametri{S("Attenzione: Selezione incompatibile (fatture o note credito)."), S("chksolon")};
    if (!util::CONTROLLAperiododate(p.txtdat1, QString()))
        return ErroreParametri{S("Attenzione: Data inserita non valida."), S("txtdat1")};
    if (!util::CONTROLLAperiododate(p.txtdat2, QString()))
        return ErroreParametri{S("Attenzione: Data inserita non valida."), S("txtdat2")};
    if (!util::CONTROLLAperiododate(p.txtdat1, p.txtdat2))
        return ErroreParametri{S("Attenzione: Periodo di stampa non valido."), S("txtdat1")};
    return std::nullopt;
}

std::vector<ColonnaPixel> colonneRegistro() {
    // Widths in pixels from the twips of the layout (15 twips a pixel).
    auto px = [](int twips) { return twips / util::TWIPS_PER_PIXEL; };
    return {
        {S("Dt Reg."), px(1080), false, cella_registro::ChiaveData},
        {S("Ragione sociale"), px(2500)},
        {S("Sez."), px(600)},
        {S("Documento"), px(1200), false, cella_registro::ChiaveNumero},
        {S("Dt doc."), px(1080)},
        {S("Imponibile"), px(1250), true},
        {S("Iva"), px(1000)},
        {S("Imposta"), px(1200), true},
        {S("Totale"), px(1400), true},
        {QString(), 0}, {QString(), 0}, {QString(), 0}, {QString(), 0},
    };
}

QString queryRegistro(const ParametriRegistro& p, QVariantList& valori) {
    const bool acquisti = p.registro.toUpper() == QLatin1String("A");
    const QString fattura = acquisti ? S("AM") : S("VF");
    const QString nota = acquisti ? S("BF") : S("NC");
    QString sql = S("SELECT T.TIPO AS TIPO, T.OPERAZIONE AS OPERAZIONE, T.DATA AS DATA, T.CLIFOR AS CLIFOR, "
                    "T.SEZIONALE AS SEZIONALE, T.FAT AS FAT, T.DATAFAT AS DATAFAT, P.CODICE AS PCODICE, "
                    "P.RAGSOC AS RAGSOC");
    for (int k = 1; k <= 6; ++k)
        sql += QStringLiteral(", I.CIVA%1 AS CIVA%1, I.TOTIMP%1 AS TOTIMP%1, I.TOTIVA%1 AS TOTIVA%1").arg(k);
    valori.clear();
    // Some operations alone: each header looked up by its number, no other index walked.
    const bool perOperazioni = p.operazioni.has_value();
    const QVariant operazioni = perOperazioni ? posting::verifica::valoriJson(*p.operazioni) : QVariant();
    if (perOperazioni && acquisti)
        valori << operazioni << operazioni;
    // A supplier's delivery note completed with its invoice (or a return's with its credit note)
    // keeps its header among the delivery notes: the register takes it where it stands.
    sql += acquisti ? S(" FROM (") + testateAcquisto(perOperazioni) +
                          S(") T LEFT JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
                            "LEFT JOIN vlm_fo P ON P.CODICE = T.CLIFOR")
                    : S(" FROM vlm_01t T INNER JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
                        "LEFT JOIN vlm_cl P ON P.CODICE = T.CLIFOR");
    const bool dal = dataValida(p.txtdat1), al = dataValida(p.txtdat2);
    const QString vuota = QString(p.txtdat1).remove(QLatin1Char('/')).trimmed();
    const bool chiuso = dal && al;
    // A purchase period of up to a quarter (the VAT periods) is read through the headers' dates:
    // its few days' documents of every kind cost less than the year's invoices by number, which
    // a longer period reads through the kinds.
    const bool perData = !perOperazioni && acquisti && chiuso &&
                         vb::parseDate(p.txtdat1.trimmed()).daysTo(vb::parseDate(p.txtdat2.trimmed())) < 92;
    const QString tipo = perData || perOperazioni ? S("+T.TIPO") : S("T.TIPO");
    const QString data = (acquisti && !perData) || perOperazioni ? S("+T.DATA") : S("T.DATA");
    if (p.soloFatture) {
        sql += S(" WHERE ") + tipo + S(" = ?");
        valori << fattura;
    } else if (p.soloNote) {
        sql += S(" WHERE ") + tipo + S(" = ?");
        valori << nota;
    } else {
        sql += S(" WHERE ") + tipo + S(" IN (?, ?)");
        valori << fattura << nota;
    }
    sql += S(" AND T.FAT IS NOT NULL AND T.FAT <> ''");
    if (perOperazioni && !acquisti) {
        sql += S(" AND ") + posting::verifica::inElenco(S("T.OPERAZIONE"));
        valori << operazioni;
    }
    if (!acquisti && !p.txtsez.isEmpty()) {
        sql += S(" AND T.SEZIONALE = ?");
        valori << p.txtsez;
    }
    // A date alone is a period open at the other end.
    if (dal) {
        sql += S(" AND ") + data + S(" >= ?");
        valori << vb::parseDate(p.txtdat1.trimmed()).toString(S("yyyy-MM-dd"));
    }
    if (al && (dal || vuota.isEmpty())) {
        sql += S(" AND ") + data + S(" < ?");
        valori << vb::parseDate(p.txtdat2.trimmed()).addDays(1).toString(S("yyyy-MM-dd"));
    }
    const int scelta = ordinamentiRegistro().indexOf(p.ordinamento);
    switch (scelta) {
    // The registration order: by registration date, and within a day purchases as they were
    // registered, sales by their number.
    case -1: sql += acquisti ? S(" ORDER BY T.DATA, T.OPERAZIONE") : S(" ORDER BY T.DATAFAT, CAST(T.FAT AS INTEGER), T.FAT, T.OPERAZIONE"); break;
    case 0: sql += S(" ORDER BY T.DATA, T.OPERAZIONE"); break;
    case 2: sql += S(" ORDER BY T.SEZIONALE, CAST(T.FAT AS INTEGER), T.FAT, T.OPERAZIONE"); break;
    case 1: sql += acquisti ? S(" ORDER BY T.DATAFAT, T.OPERAZIONE") : S(" ORDER BY T.DATAFAT, CAST(T.FAT AS INTEGER), T.FAT, T.OPERAZIONE"); break;
    default: break; // the last entries leave the order to the archive
    }
    return sql;
}

Registro CARICAregistro(db::Database& db, const ParametriRegistro& p, std::vector<RigaRaggruppata> riuso) {
    Registro r;
    // A row takes the place of an earlier register's row, its list of cells kept: a year's
    // register would otherwise free and ask again for a hundred thousand of them.
    r.righe = std::move(riuso);
    size_t scritte = 0;
    auto nuovaRiga = [&r, &scritte]() -> RigaRaggruppata& {
        if (scritte == r.righe.size())
            r.righe.emplace_back();
        RigaRaggruppata& riga = r.righe[scritte++];
        riga.celle.clear();
        riga.celle.reserve(13);
        riga.ultima = false;
        return riga;
    };
    const bool acquisti = p.registro.toUpper() == QLatin1String("A");
    QVariantList valori;
    // Each row is read once where it stands, its fields by the positions found once.
    db::Cursor rs(db.shared_from_this(), queryRegistro(p, valori), valori);
    const QStringList nomi = rs.fieldNames();
    auto posto = [&nomi](const QString& nome) {
        for (int i = 0; i < nomi.size(); ++i)
            if (nomi[i].compare(nome, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int cTIPO = posto(S("TIPO")), cFAT = posto(S("FAT")), cCLIFOR = posto(S("CLIFOR")), cDATA = posto(S("DATA")),
              cPCODICE = posto(S("PCODICE")), cRAGSOC = posto(S("RAGSOC")), cOPERAZIONE = posto(S("OPERAZIONE")),
              cSEZIONALE = posto(S("SEZIONALE")), cDATAFAT = posto(S("DATAFAT"));
    int civa[7], timp[7], tiva[7];
    for (int k = 1; k <= 6; ++k) {
        civa[k] = posto(QStringLiteral("CIVA%1").arg(k));
        timp[k] = posto(QStringLiteral("TOTIMP%1").arg(k));
        tiva[k] = posto(QStringLiteral("TOTIVA%1").arg(k));
    }
    int gruppo = 0;
    // Texts that repeat down the rows are kept shared: the kind, the section, the VAT codes, the
    // dates of a day's documents, each party's name and the amounts met before. A year's
    // register writes a hundred thousand cells.
    QString tipoLetto, sezionale, codiciIva[7];
    static const QString kFattura = S("FT "), kNota = S("NC ");
    struct Giorno {
        QDate data;
        QString breve, chiave;
        // The stored text it was read from: the next document's day stored alike is this one,
        // not read again.
        char letto[16];
        qsizetype lunghezza = -1;
    } registrazione, documento;
    auto giorno = [&rs](Giorno& g, int colonna, bool chiave) {
        const QByteArrayView b = rs.storedType(colonna) == SQLITE_TEXT ? rs.bytes(colonna) : QByteArrayView();
        const bool conservabile = !b.isNull() && b.size() <= qsizetype(sizeof g.letto);
        if (conservabile && g.lunghezza >= 0 && !g.breve.isNull() && b == QByteArrayView(g.letto, g.lunghezza))
            return;
        const QDate d = rs.date(colonna);
        if (g.breve.isNull() || d != g.data) {
            g.data = d;
            g.breve = vb::lastingText(dataBreve(d));
            g.chiave = chiave ? vb::lastingText(dataChiave(d)) : QString();
        }
        g.lunghezza = conservabile ? b.size() : -1;
        if (conservabile)
            std::copy(b.begin(), b.end(), g.letto);
    };
    struct Parte {
        QString codice, testo; // the code as stored, and as the list shows it with the name
    };
    struct HashTesto {
        using is_transparent = void;
        size_t operator()(std::string_view t) const { return std::hash<std::string_view>()(t); }
    };
    std::unordered_map<std::string, Parte, HashTesto, std::equal_to<>> parti;
    std::unordered_map<qint64, QString> importi;
    auto importoTesto = [&importi](Currency c) -> const QString& {
        if (importi.size() > 4096)
            importi.clear();
        auto it = importi.find(c.raw());
        if (it == importi.end())
            it = importi.emplace(c.raw(), vb::lastingText(vb::twoDecimalsText(c, 8))).first;
        return it->second;
    };
    // A text read again as the row before had it is the one already held.
    auto durevole = [](const QString& letto, const QString& prima) {
        return letto.constData() == prima.constData() ? letto : vb::lastingText(letto);
    };
    while (rs.next()) {
        r.trovati = true;
        // A credit note is posted with the amounts of a sale; in the register it takes them back.
        tipoLetto = rs.text(cTIPO, tipoLetto);
        const QString tipo = tipoLetto.toUpper();
        const bool nota = tipo == QLatin1String("NC") || tipo == QLatin1String("BF");
        Currency imponibili[7], imposte[7], totale;
        for (int k = 1; k <= 6; ++k) {
            imponibili[k] = centesimi(nota ? -rs.currency(timp[k]) : rs.currency(timp[k]));
            imposte[k] = centesimi(nota ? -rs.currency(tiva[k]) : rs.currency(tiva[k]));
            totale += imponibili[k] + imposte[k];
        }
        if (totale.isZero())
            continue;
        QString fat = rs.text(cFAT);
        // The party as the rows of one code give it: the same code joins the same registry row.
        const bool testoParte = rs.storedType(cCLIFOR) == SQLITE_TEXT;
        const QByteArrayView letto = rs.bytes(cCLIFOR);
        const std::string_view chiaveParte(letto.data(), size_t(letto.size()));
        auto trovata = testoParte ? parti.find(chiaveParte) : parti.end();
        Parte nuova;
        if (trovata == parti.end()) {
            nuova.codice = rs.text(cCLIFOR);
            if (!nuova.codice.isEmpty()) {
                if (!rs.isNull(cPCODICE)) {
                    const QString ragsoc = rs.text(cRAGSOC);
                    if (!ragsoc.isEmpty()) {
                        nuova.testo.reserve(ragsoc.size() + 2 + nuova.codice.size());
                        nuova.testo.append(ragsoc).append(QLatin1StringView(" -")).append(nuova.codice.toLower());
                    }
                } else {
                    nuova.testo = nuova.codice;
                }
            }
            if (nuova.testo.size() > 22)
                nuova.testo.truncate(22);
            nuova.codice = vb::lastingText(nuova.codice);
            nuova.testo = vb::lastingText(nuova.testo);
            if (testoParte)
                trovata = parti.emplace(std::string(chiaveParte), std::move(nuova)).first;
        }
        const Parte& parte = trovata != parti.end() ? trovata->second : nuova;
        const QString& codice = parte.codice;
        giorno(registrazione, cDATA, true);
        const QString* prefisso = (tipo == QLatin1String("VF") || tipo == QLatin1String("AM"))   ? &kFattura
                                  : (tipo == QLatin1String("NC") || tipo == QLatin1String("BF")) ? &kNota
                                                                                                  : nullptr;
        QString operazione = rs.text(cOPERAZIONE);
        int scritti = 0;
        for (int k = 1; k <= 6; ++k) {
            const Currency totSlot = imponibili[k] + imposte[k];
            if (totSlot.isZero())
                continue;
            RigaRaggruppata& riga = nuovaRiga();
            riga.gruppo = gruppo;
            riga.tag = operazione;
            if (scritti == 0) {
                sezionale = durevole(rs.text(cSEZIONALE, sezionale), sezionale);
                giorno(documento, cDATAFAT, false);
                QString numero;
                if (prefisso) {
                    numero.reserve(prefisso->size() + fat.size());
                    numero.append(*prefisso).append(fat);
                } else {
                    numero = fat;
                }
                riga.celle << registrazione.breve << parte.testo << sezionale << std::move(numero) << documento.breve;
            } else {
                riga.celle << QString() << QString() << QString() << QString() << QString();
            }
            codiciIva[k] = durevole(rs.text(civa[k], codiciIva[k]), codiciIva[k]);
            riga.celle << importoTesto(imponibili[k]) << codiciIva[k] << importoTesto(imposte[k]) << importoTesto(totSlot);
            r.TOTALEimponibile += imponibili[k];
            r.TOTALEiva += imposte[k];
            ++scritti;
        }
        // The hidden keys stand on the document's last row.
        RigaRaggruppata& ultima = r.righe[scritte - 1];
        ultima.celle << registrazione.chiave
                     << ((!acquisti && (tipo == QLatin1String("VF") || tipo == QLatin1String("NC"))) ? numeroChiave(fat)
                                                                                                  : std::move(fat))
                     << codice << std::move(operazione);
        ++r.documenti;
        ++gruppo;
    }
    r.righe.erase(r.righe.begin() + std::ptrdiff_t(scritte), r.righe.end());
    if (r.righe.empty())
        return r;
    RigaRaggruppata totali;
    totali.ultima = true;
    totali.celle = {QString(), S("Totali"), QString(), QString(), QString(), importo(r.TOTALEimponibile), QString(),
                    importo(r.TOTALEiva), importo(r.TOTALEimponibile + r.TOTALEiva)};
    r.righe.push_back(std::move(totali));
    return r;
}

} // namespace velmo::accounting
