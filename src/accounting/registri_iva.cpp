#include "accounting/registri_iva.h"

#include "platform/db.h"
#include "util/module1.h"

namespace velmo::accounting {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QString data(const QDate& d, const char* formato) { return d.isValid() ? d.toString(QLatin1String(formato)) : QString(); }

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

QStringList ordinamentiRegistro() {
    return {S("Per data operazione"), S("Per data documento"),      S("Per numero documento"),
            S("Per utente"),          S("Per n° operazione coge"), S("Per n° operazione maga"),
            S("Per importo operazione")};
}

std::optional<ErroreParametri> CONTROLLAparametri(const ParametriRegistro& p) {
    if (p.soloFatture && p.soloNote)
        return ErroreParametri{S("Attenzione: Selezione incompatibile (fatture o note credito)."), S("chksolon")};
    if (!app::CONTROLLAperiododate(p.txtdat1, QString()))
        return ErroreParametri{S("Attenzione: Data inserita non valida."), S("txtdat1")};
    if (!app::CONTROLLAperiododate(p.txtdat2, QString()))
        return ErroreParametri{S("Attenzione: Data inserita non valida."), S("txtdat2")};
    if (!app::CONTROLLAperiododate(p.txtdat1, p.txtdat2))
        return ErroreParametri{S("Attenzione: Periodo di stampa non valido."), S("txtdat1")};
    return std::nullopt;
}

std::vector<ColonnaReport> colonneRegistro() {
    // Widths in pixels from the twips of the layout (15 twips a pixel).
    auto px = [](int twips) { return twips / app::TWIPS_PER_PIXEL; };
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
    sql += acquisti ? S(" FROM vlm_01t T LEFT JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
                        "LEFT JOIN vlm_fo P ON P.CODICE = T.CLIFOR")
                    : S(" FROM vlm_01t T INNER JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
                        "LEFT JOIN vlm_cl P ON P.CODICE = T.CLIFOR");
    valori.clear();
    if (p.soloFatture) {
        sql += S(" WHERE T.TIPO = ?");
        valori << fattura;
    } else if (p.soloNote) {
        sql += S(" WHERE T.TIPO = ?");
        valori << nota;
    } else {
        sql += S(" WHERE T.TIPO IN (?, ?)");
        valori << fattura << nota;
    }
    sql += S(" AND T.FAT IS NOT NULL AND T.FAT <> ''");
    if (!acquisti && !p.txtsez.isEmpty()) {
        sql += S(" AND T.SEZIONALE = ?");
        valori << p.txtsez;
    }
    const bool dal = dataValida(p.txtdat1), al = dataValida(p.txtdat2);
    const QString vuota = QString(p.txtdat1).remove(QLatin1Char('/')).trimmed();
    // A date alone is a period open at the other end.
    if (dal) {
        sql += S(" AND T.DATA >= ?");
        valori << vb::parseDate(p.txtdat1.trimmed()).toString(S("yyyy-MM-dd"));
    }
    if (al && (dal || vuota.isEmpty())) {
        sql += S(" AND T.DATA < ?");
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

Registro CARICAregistro(db::Database& db, const ParametriRegistro& p) {
    Registro r;
    const bool acquisti = p.registro.toUpper() == QLatin1String("A");
    QVariantList valori;
    db::Recordset rs = db.openRecordset(queryRegistro(p, valori), valori);
    QString civa[7], timp[7], tiva[7];
    for (int k = 1; k <= 6; ++k) {
        civa[k] = QStringLiteral("CIVA%1").arg(k);
        timp[k] = QStringLiteral("TOTIMP%1").arg(k);
        tiva[k] = QStringLiteral("TOTIVA%1").arg(k);
    }
    int gruppo = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        r.trovati = true;
        // A credit note is posted with the amounts of a sale; in the register it takes them back.
        const QString tipo = rs[S("TIPO")].str().toUpper();
        const bool nota = tipo == QLatin1String("NC") || tipo == QLatin1String("BF");
        Currency imponibili[7], imposte[7], totale;
        for (int k = 1; k <= 6; ++k) {
            imponibili[k] = centesimi(nota ? -rs[timp[k]].cur() : rs[timp[k]].cur());
            imposte[k] = centesimi(nota ? -rs[tiva[k]].cur() : rs[tiva[k]].cur());
            totale += imponibili[k] + imposte[k];
        }
        if (totale.isZero())
            continue;
        const QString fat = rs[S("FAT")].str();
        const QString codice = rs[S("CLIFOR")].str();
        const QDate dataReg = rs[S("DATA")].date();
        QString parte;
        if (!codice.isEmpty()) {
            if (!rs[S("PCODICE")].isNull()) {
                const QString ragsoc = rs[S("RAGSOC")].str();
                parte = ragsoc.isEmpty() ? QString() : ragsoc + S(" -") + codice.toLower();
            } else {
                parte = codice;
            }
        }
        const QString prefisso = (tipo == QLatin1String("VF") || tipo == QLatin1String("AM")) ? S("FT ")
                                 : (tipo == QLatin1String("NC") || tipo == QLatin1String("BF")) ? S("NC ")
                                                                                                : QString();
        const QString operazione = rs[S("OPERAZIONE")].str();
        int scritti = 0;
        for (int k = 1; k <= 6; ++k) {
            const Currency totSlot = imponibili[k] + imposte[k];
            if (totSlot.isZero())
                continue;
            RigaReport riga;
            riga.gruppo = gruppo;
            riga.tag = operazione;
            if (scritti == 0)
                riga.celle = {data(dataReg, "dd-MM-yy"), parte.left(22), rs[S("SEZIONALE")].str(), prefisso + fat,
                              data(rs[S("DATAFAT")].date(), "dd-MM-yy")};
            else
                riga.celle = {QString(), QString(), QString(), QString(), QString()};
            riga.celle << allineaImporto(importo(imponibili[k]), 8) << rs[civa[k]].str()
                       << allineaImporto(importo(imposte[k]), 8) << allineaImporto(importo(totSlot), 8);
            r.TOTALEimponibile += imponibili[k];
            r.TOTALEiva += imposte[k];
            r.righe.push_back(std::move(riga));
            ++scritti;
        }
        // The hidden keys stand on the document's last row.
        RigaReport& ultima = r.righe.back();
        ultima.celle << data(dataReg, "yyyyMMdd")
                     << ((!acquisti && (tipo == QLatin1String("VF") || tipo == QLatin1String("NC")))
                             ? vb::Format(QVariant(fat), S("000000"))
                             : fat)
                     << codice << operazione;
        ++r.documenti;
        ++gruppo;
    }
    if (r.righe.empty())
        return r;
    RigaReport totali;
    totali.ultima = true;
    totali.celle = {QString(), S("Totali"), QString(), QString(), QString(), importo(r.TOTALEimponibile), QString(),
                    importo(r.TOTALEiva), importo(r.TOTALEimponibile + r.TOTALEiva)};
    r.righe.push_back(std::move(totali));
    return r;
}

} // namespace velmo::accounting
