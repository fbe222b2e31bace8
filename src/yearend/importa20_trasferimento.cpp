// The table transfer of the import: the questions per table and the copy of a table field by
// field by name, with the conversions of the old layout.
#include "yearend/importa20.h"

#include "platform/dialogs.h"
#include "platform/jettype.h"
#include "platform/vb.h"
#include "schema/registry.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <limits>
#include <optional>

namespace velmo::yearend {

namespace {

// Decides which source tables to bring over and copies them record by record. SCEGLIEtabelle turns
// the user's answers into a list of TabellaImport, which the copying and the closing report both
// read. COPIAtabella pairs fields by name, passes each value through adatta, applies the rules
// special to certain tables and inserts the result. A value the field cannot take is left out so
// that the column default applies, while a refused row stops the import unless the table is set to
// ignore it.
QString S(const char* s) { return QString::fromLatin1(s); }

// Ignores case. The literal is read as UTF-8, which the accented "sì" among the Boolean words
// needs.
bool uguale(const QString& a, const char* b) { return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0; }

// The open archive's table of our own schema that a source table stands for.
QString tabellaNostra(db::Database& archivio, const QString& nomeOrigine) {
    // The registry supplies our own spelling of the name. A table it knows but the open archive
    // lacks gives an empty name, as an unknown one does.
    const schema::Table* t = schema::registry().find(schema::DbKind::Archive, nomeOrigine);
    if (!t || !archivio.tableExists(t->name))
        return {};
    return t->name;
}

qint64 conta(db::Database& archivio, const QString& tabella) {
    return archivio.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::quoteId(tabella)).toLongLong();
}

// A value as the field takes it, or nothing when the field refuses it (the field then keeps its
// default), as the database engine converts on assignment.
std::optional<QVariant> adatta(const QVariant& v, const db::FieldInfo& f) {
    // Null is an accepted value and differs from a refusal: it is written as Null, whereas
    // std::nullopt leaves the field out of the insert.
    if (!v.isValid() || v.isNull())
        return QVariant();
    const int mt = v.userType();
    const bool testo = mt == QMetaType::QString;
    const bool denaro = mt == qMetaTypeId<vb::Currency>();
    // Sets ok just for values that go through a conversion; currency and Boolean leave it true. A
    // true Boolean counts as -1, the Jet convention, so it lands as -1 in a Long field and is
    // refused by a Byte one.
    auto numero = [&](bool* ok) -> double {
        if (denaro)
            return v.value<vb::Currency>().toDouble();
        if (mt == QMetaType::Bool)
            return v.toBool() ? -1.0 : 0.0;
        if (testo) {
            QString s = v.toString().trimmed();
            // A decimal comma is accepted: "12,5" becomes 12.5. With a thousands separator too,
            // "1.234,50" turns into "1.234.50", which is no number and is refused.
            s.replace(QLatin1Char(','), QLatin1Char('.'));
            return s.toDouble(ok);
        }
        return v.toDouble(ok);
    };
    bool ok = true;
    switch (static_cast<db::JetType>(f.jetType)) {
    case db::JetType::Text: {
        QString s;
        // Currency is written with its four decimals, so 12.5 becomes "12.5000".
        if (denaro)
            s = QString::number(v.value<vb::Currency>().toDouble(), 'f', 4);
        else if (mt == QMetaType::QDateTime)
            s = vb::dateText(v.toDateTime().date());
        else
            s = v.toString();
        // Too long a text is refused whole, not cut. A size of 0 sets no limit.
        if (f.size > 0 && s.size() > f.size)
            return std::nullopt;
        return QVariant(s);
    }
    case db::JetType::Memo: return QVariant(denaro ? QString::number(v.value<vb::Currency>().toDouble(), 'f', 4) : v.toString());
    case db::JetType::Boolean: {
        // The words are tried first; other text must read as a number, where anything but zero is
        // true. "-1" gives true, "0" false, and "forse" is refused.
        if (testo) {
            const QString s = v.toString().trimmed();
            if (uguale(s, "true") || uguale(s, "vero") || uguale(s, "yes") || uguale(s, "sì") || uguale(s, "si"))
                return QVariant(true);
            if (uguale(s, "false") || uguale(s, "falso") || uguale(s, "no"))
                return QVariant(false);
        }
        const double d = numero(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(d != 0.0);
    }
    case db::JetType::Byte:
    case db::JetType::Integer:
    case db::JetType::Long:
    case db::JetType::Counter: {
        const double d = numero(&ok);
        // An infinite or undefined number has no integer to convert to, so it stops before the
        // cast.
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        // The range is tested on the rounded value: 2.5 becomes 2 and 3.5 becomes 4; for a Byte,
        // 255.4 fits as 255 while 255.5 becomes 256 and is refused.
        const double r = std::nearbyint(d); // halves to even, as the engine rounds
        const auto t = static_cast<db::JetType>(f.jetType);
        const double lo = t == db::JetType::Byte ? 0 : t == db::JetType::Integer ? -32768 : -2147483648.0;
        const double hi = t == db::JetType::Byte ? 255 : t == db::JetType::Integer ? 32767 : 2147483647.0;
        if (r < lo || r > hi)
            return std::nullopt;
        return QVariant(qint64(r));
    }
    case db::JetType::Single:
    case db::JetType::Double: {
        const double d = numero(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(d);
    }
    case db::JetType::Currency: {
        if (denaro)
            return v;
        const double d = numero(&ok);
        // The bound keeps the amount within a 64-bit count of ten-thousandths, which ends a little
        // above 9.22e14.
        if (!ok || !std::isfinite(d) || std::fabs(d) > 9.2e14)
            return std::nullopt;
        // Whole numbers are converted as integers, without passing through the rounding of a
        // double.
        if (mt == QMetaType::LongLong || mt == QMetaType::Int)
            return QVariant::fromValue(vb::Currency::fromInt(v.toLongLong()));
        return QVariant::fromValue(vb::Currency::fromDouble(d));
    }
    case db::JetType::Date: {
        if (mt == QMetaType::QDateTime || mt == QMetaType::QDate)
            return v;
        if (testo) {
            // Formats are tried from the strictest: ISO, then date and time divided by a blank,
            // and vb::parseDate last for what the others reject.
            const QString s = v.toString().trimmed();
            QDateTime d = QDateTime::fromString(s, Qt::ISODate);
            if (!d.isValid())
                d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!d.isValid()) {
                const QDate g = QDate::fromString(s, Qt::ISODate);
                if (g.isValid())
                    return QVariant(g);
                const QDate it = vb::parseDate(s);
                if (it.isValid())
                    return QVariant(it);
                return std::nullopt;
            }
            return QVariant(d);
        }
        // A plain number is not taken as a date, though Jet stores dates as numbers: the field
        // keeps its default.
        return std::nullopt;
    }
    case db::JetType::Binary:
    case db::JetType::LongBinary:
        if (mt == QMetaType::QByteArray)
            return v;
        return std::nullopt;
    default: return v;
    }
}

// Null and empty text become the same, so callers testing for emptiness cover both.
QString testoNull(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

} // namespace

// Asks table by table what to do and returns the choices without touching the archive. AZZERAtutte
// works both ways: true on entry it suppresses the questions, and it comes back true if the user
// extends one answer to the rest.
std::vector<TabellaImport> SCEGLIEtabelle(Archivio20& origine, db::Database& archivio, bool& AZZERAtutte,
                                          bool sovrascriviTutti) {
    std::vector<TabellaImport> out;
    const int domanda = dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2;
    for (const QString& nome : origine.tabelle()) {
        TabellaImport t;
        t.origine = nome;
        t.destinazione = tabellaNostra(archivio, nome);
        if (t.destinazione.isEmpty())
            continue; // a table the open archive lacks is passed over
        bool si = false;
        // Once set, the flag stays on for the remaining tables, which are then emptied and copied
        // with no question.
        if (AZZERAtutte || sovrascriviTutti) {
            si = true;
            AZZERAtutte = true;
        }
        t.righe = conta(archivio, t.destinazione);
        if (t.righe > 0 && !AZZERAtutte) {
            si = MsgBox(QStringLiteral("Attenzione la tabella ") + t.destinazione + QStringLiteral(" contiene dei record. ") +
                            QStringLiteral("\r\n") +
                            QStringLiteral("Si vuole azzerare la tabella ed effettuare l'importazione dei dati ?"),
                        domanda) == dialogs::vbYes;
            if (si) {
                t.svuota = true;
                // si is reused for the second answer. With 40 rows, yes to emptying and no to
                // extending the choice, si ends false but svuota stays true.
                si = MsgBox(QStringLiteral("Applicare la stessa scelta a tutte le altre tabelle ? "), domanda) ==
                     dialogs::vbYes;
                if (si)
                    AZZERAtutte = true;
            }
        }
        // The rows as they will be after the emptying just agreed: in the case of 40 rows above
        // this is 0, so the transfer question still comes. Had the user refused to empty, it would
        // stay 40 and the table would be skipped.
        const qint64 oraRighe = t.svuota ? 0 : t.righe;
        if (si || oraRighe == 0) {
            if (AZZERAtutte) {
                // Set here as well, because under the flag the question that normally sets svuota
                // is not put.
                t.svuota = true;
                t.copia = true;
            } else {
                t.copia = MsgBox(QStringLiteral("Procedo con il trasferimento della tabella ") + t.origine + QStringLiteral("?"),
                                 dialogs::vbYesNo, QStringLiteral("Trasferimento tabella in corso")) == dialogs::vbYes;
            }
        }
        // Tables not to be copied are listed too: one may still have to be emptied, and the report
        // needs its line.
        out.push_back(t);
    }
    return out;
}

QStringList vociTrasferimento(const std::vector<TabellaImport>& tabelle) {
    QStringList out;
    for (const TabellaImport& t : tabelle) {
        // righe is the count taken before any emptying. A table not copied reads "annullato" if it
        // was empty or is being emptied, and "NON effettuato" if it keeps its rows.
        if (t.copia)
            out << QStringLiteral("Trasferimento di ") + t.origine.toUpper() + QStringLiteral(" effettuato.");
        else if (t.svuota || t.righe == 0)
            out << QStringLiteral("Trasferimento di ") + t.origine + QStringLiteral(" annullato.");
        else
            out << QStringLiteral("Trasferimento di ") + t.origine.toUpper() + QStringLiteral(" NON effettuato.");
    }
    return out;
}

// True when the first company record of the source has exactly the given number in its piva field.
// An empty parameter never matches, which stops a record without a number from being taken for
// that firm.
bool dittaParticolare(Archivio20& origine, const QString& pivaParticolare) {
    if (pivaParticolare.isEmpty() || origine.tabella(S("vlm_ditt")).isEmpty())
        return false;
    const QStringList campi = origine.campi(S("vlm_ditt"));
    int i = -1;
    for (int k = 0; k < int(campi.size()); ++k)
        if (uguale(campi[k], "piva"))
            i = k;
    if (i < 0)
        return false;
    bool particolare = false;
    // A table without records leaves the answer false, as the callback never runs.
    origine.leggi(S("vlm_ditt"), [&](const QVariantList& r) {
        particolare = testoNull(r.value(i)) == pivaParticolare;
        return false; // the first record only
    });
    return particolare;
}

// Copies one table from the source. The source is read by the destination's name, and scriviIn,
// when given, replaces just the table written to. Inserts go on the archive as the caller has it
// open, so any transaction is the caller's.
void COPIAtabella(Archivio20& origine, db::Database& archivio, const TabellaImport& t, bool completa,
                  bool DITTAparticolare, const AvanzamentoImport& avanzamento, const QString& scriviIn) {
    const QString& dest = t.destinazione;
    const QString bersaglio = scriviIn.isEmpty() ? dest : scriviIn;
    // Taken from dest even when writing elsewhere: types and sizes for adatta come from the real
    // table, and the other must have the same column names.
    const std::vector<db::FieldInfo> campi = archivio.fields(dest);
    const QStringList nomiOrigine = origine.campi(dest);
    // Source field -> destination field of the same name.
    std::vector<int> mappa(nomiOrigine.size(), -1);
    // Gives -1 for a missing field; the helpers further down accept that, so the rules need no
    // test of their own for older layouts.
    auto campoNostro = [&](const char* nome) -> int {
        for (int j = 0; j < int(campi.size()); ++j)
            if (uguale(campi[j].name, nome))
                return j;
        return -1;
    };
    auto campoOrigine = [&](const char* nome) -> int {
        for (int i = 0; i < int(nomiOrigine.size()); ++i)
            if (uguale(nomiOrigine[i], nome))
                return i;
        return -1;
    };
    // A source field with no namesake keeps -1 and is passed over in the copy. The special rules
    // can still reach it through its source position, as they do for moco.
    for (int i = 0; i < int(nomiOrigine.size()); ++i)
        for (int j = 0; j < int(campi.size()); ++j)
            if (nomiOrigine[i].compare(campi[j].name, Qt::CaseInsensitive) == 0) {
                mappa[i] = j;
                break;
            }

    const bool movimenti = uguale(dest, "vlm_01m");
    // An account without code goes with the conversion; its key could not even hold it.
    const bool conti = uguale(dest, "vlm_con");
    const bool testate = uguale(dest, "vlm_01t") || uguale(dest, "vlm_01tb");
    const bool ordini = completa && uguale(dest, "vlm_ord");
    const bool articoli = completa && uguale(dest, "vlm_art");
    // Positions are looked up once, before the reading starts, and not for each record.
    const int cDATAINS = campoNostro("DATAINS"), cDESCRIZIONE = campoNostro("DESCRIZIONE");
    const int oDATA = campoOrigine("DATA"), oCOMMENTO = campoOrigine("COMMENTO"), oMOCO = campoOrigine("moco");
    const int cCODIVACONAI = campoNostro("codIVACONAI"), cCONAI = campoNostro("CONAI"), cOPERCO = campoNostro("operco"),
              cTESTPARTITA = campoNostro("testpartita"), cCLIFOR = campoNostro("CLIFOR"),
              cTCLIFOR = campoNostro("TCLIFOR"), cMENUPROV = campoNostro("MENUPROV"), cSCUOLA = campoNostro("SCUOLA");

    // The key of the table, to name a record that cannot be stored.
    QStringList chiave;
    if (const schema::Table* st = schema::registry().find(schema::DbKind::Archive, dest))
        chiave = st->primaryKey;
    // Positions of the key fields within campi, used just to word the error message.
    std::vector<int> colChiave;
    for (const QString& k : chiave)
        for (int j = 0; j < int(campi.size()); ++j)
            if (campi[j].name.compare(k, Qt::CaseInsensitive) == 0)
                colChiave.push_back(j);

    const qint64 totale = origine.conta(dest);
    if (avanzamento.record)
        avanzamento.record(0, totale);
    qint64 n = 0;
    // Both vectors are reused from one record to the next. riga keeps old values, so a cell counts
    // only when its mark in impostato is 1.
    std::vector<QVariant> riga(campi.size());
    std::vector<char> impostato(campi.size());
    QHash<QByteArray, QString> istruzioni;
    origine.leggi(dest, [&](const QVariantList& valori) {
        // Without this reset a value refused in the present record would be replaced by the one
        // left from the record before.
        std::fill(impostato.begin(), impostato.end(), 0);
        for (int i = 0; i < int(mappa.size()); ++i) {
            const int j = mappa[i];
            if (j < 0)
                continue;
            if (std::optional<QVariant> v = adatta(valori.value(i), campi[j])) {
                riga[j] = *v;
                impostato[j] = 1;
            }
        }
        // Writes a value on behalf of a rule, over one already copied. If the column is missing or
        // refuses the value, what was there stays.
        auto metti = [&](int j, const QVariant& v) {
            if (j < 0)
                return;
            if (std::optional<QVariant> a = adatta(v, campi[j])) {
                riga[j] = *a;
                impostato[j] = 1;
            }
        };
        auto vale = [&](int j) -> QString { return j >= 0 && impostato[j] ? testoNull(riga[j]) : QString(); };
        // Missing column, field left out and Null all count as empty, so a refused value gets the
        // same default as an absent one.
        auto nullo = [&](int j) { return j < 0 || !impostato[j] || riga[j].isNull() || !riga[j].isValid(); };
        // Returns before n is raised: the count, and the record number in an error message, leave
        // such accounts out.
        if (conti && vale(campoNostro("CODICE")).isEmpty())
            return true;
        if (movimenti) {
            // The source's DATA and COMMENTO feed the current DATAINS and DESCRIZIONE, replacing
            // anything copied by name into those two.
            if (oDATA >= 0)
                metti(cDATAINS, valori.value(oDATA));
            if (oCOMMENTO >= 0)
                metti(cDESCRIZIONE, valori.value(oCOMMENTO));
        }
        if (testate) {
            if (nullo(cCODIVACONAI))
                metti(cCODIVACONAI, QString(S("")));
            if (nullo(cCONAI))
                metti(cCONAI, QVariant(qint64(0)));
            // The source's moco becomes operco, the number that collegaRiepiloghiIva later reads
            // from the header to link the VAT summaries.
            if (oMOCO >= 0)
                metti(cOPERCO, valori.value(oMOCO));
            if (completa) {
                if (nullo(cTESTPARTITA))
                    metti(cTESTPARTITA, S("A"));
                const QString tclifor = vale(cTCLIFOR);
                // The order of these rules matters. A header with TCLIFOR 'C' and no CLIFOR,
                // TESTPARTITA or SCUOLA first gets 'A', then 'CL-GE'; that pair turns TESTPARTITA
                // into 'C', and MENUPROV becomes 'VB'.
                if (nullo(cCLIFOR)) {
                    if (tclifor.toUpper() == QLatin1String("F"))
                        metti(cCLIFOR, S("GEN"));
                    else if (tclifor.toUpper() == QLatin1String("C"))
                        metti(cCLIFOR, S("CL-GE"));
                }
                // Read after the default above, so that a generic code just filled in is treated
                // like one that came from the source.
                const QString clifor = vale(cCLIFOR);
                if ((clifor.toUpper() == QLatin1String("CL-GE") || clifor.toUpper() == QLatin1String("GEN")) &&
                    vale(cTESTPARTITA) == QLatin1String("A"))
                    metti(cTESTPARTITA, S("C"));
                if (tclifor == QLatin1String("C")) {
                    // A filled SCUOLA wins over the generic customer, so such a header gets 'VP'
                    // even with CLIFOR 'CL-GE'.
                    if (!vale(cSCUOLA).isEmpty())
                        metti(cMENUPROV, S("VP"));
                    else if (clifor == QLatin1String("CL-GE"))
                        metti(cMENUPROV, S("VB"));
                    else
                        metti(cMENUPROV, S("VF"));
                }
            }
        }
        if (ordini)
            metti(cTCLIFOR, S("F"));
        // Any value copied for CONAI is overwritten with 0, unless the source belongs to the firm
        // recognised by dittaParticolare.
        if (articoli && !DITTAparticolare)
            metti(cCONAI, QVariant(qint64(0)));

        // One statement per set of fields given (a refused value leaves its field out).
        QByteArray chiaveIstr(impostato.data(), int(impostato.size()));
        // The key is the row of marks itself, one byte per destination field: records with the
        // same fields filled share one SQL text, and a refused value leads to another.
        auto it = istruzioni.find(chiaveIstr);
        if (it == istruzioni.end()) {
            QStringList colonne, segni;
            for (int j = 0; j < int(campi.size()); ++j)
                if (impostato[j]) {
                    colonne << db::quoteId(campi[j].name);
                    segni << QStringLiteral("?");
                }
            // With no field set a column list would be empty, which SQL does not allow; DEFAULT
            // VALUES stores a row of defaults.
            QString sql = colonne.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoteId(bersaglio))
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(db::quoteId(bersaglio), colonne.join(QLatin1String(", ")),
                                                       segni.join(QLatin1String(", ")));
            it = istruzioni.insert(chiaveIstr, sql);
        }
        QVariantList parametri;
        parametri.reserve(int(campi.size()));
        // Walks the fields in the same order used to build the statement, so each value meets its
        // own placeholder.
        for (int j = 0; j < int(campi.size()); ++j)
            if (impostato[j])
                parametri << riga[j];
        // Raised before the insert, so that a refused record is reported by its own number; rows
        // ignored after a refusal are counted as well.
        ++n;
        try {
            archivio.execute(*it, parametri);
        } catch (const JetError& e) {
            // A plain insert that fails takes back only itself: the row is left out.
            if (t.ignoraRifiutati)
                return true;
            QStringList chiavi;
            // Names the record by its key, as in "CODICE = A1"; a key field that was left out
            // shows an empty value.
            for (int j : colChiave)
                chiavi << campi[j].name + QStringLiteral(" = ") + (impostato[j] ? testoNull(riga[j]) : QString());
            throw ErroreImport(QStringLiteral("Impossibile continuare: il record ") + QString::number(n) +
                               QStringLiteral(" della tabella ") + t.origine.toUpper() +
                               (chiavi.isEmpty() ? QString() : QStringLiteral(" (") + chiavi.join(QLatin1String(", ")) + QStringLiteral(")")) +
                               QStringLiteral(" non può essere copiato: ") + e.description() +
                               QStringLiteral("\r\nL'archivio attuale non è stato modificato."));
        }
        // Progress moves in steps: with 1200 records it is shown at 500, 1000 and 1200.
        if (n % 500 == 0 || n == totale) {
            if (avanzamento.record)
                avanzamento.record(n, totale);
            if (avanzamento.valore && !valori.isEmpty())
                avanzamento.valore(testoNull(valori.first()));
        }
        return true;
    });
    // Gives the true final count, which stays below totale when accounts without code were passed
    // over.
    if (avanzamento.record)
        avanzamento.record(n, totale);
}

} // namespace velmo::yearend
