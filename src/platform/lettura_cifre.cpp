/*
 * Reads the text of an entry box as a figure or a date under that box's rule, and writes values
 * back as text. A reading has one of three outcomes: the text is empty, it is refused with a
 * reason, or it yields a value. The checks run in a fixed order and stop at the first refusal, so
 * the reason describes the earliest problem met. The decimals and limits that bound a figure come
 * from the rule or, failing that, from its kind, and the writer takes its decimals from the same
 * place. The message functions put a refusal's reason into a full sentence.
 */
#include "platform/lettura_cifre.h"

#include "platform/context.h"

namespace velmo::caselle {

// Digits of the box's own keyboard row only: a full-width or other script's digit is not read.
bool soloCifre(QStringView t) {
    // Empty text counts as no digits, so callers that accept a missing side of the comma test for
    // empty themselves.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// "1.234.567": one to three digits, then groups of three after each dot.
bool raggruppata(QStringView t) {
    // "1234.567" fails on its four-digit first group and "1.23" on its short second one.
    const QList<QStringView> gruppi = t.split(u'.');
    if (gruppi.size() < 2 || gruppi.front().size() < 1 || gruppi.front().size() > 3 || !soloCifre(gruppi.front()))
        return false;
    for (qsizetype i = 1; i < gruppi.size(); ++i)
        if (gruppi[i].size() != 3 || !soloCifre(gruppi[i]))
            return false;
    return true;
}

constexpr int kCifreMassime = 15; // what a Currency holds before its four decimals, and more

} // namespace

// A leading minus is not counted among the digits, and a comma or dot anywhere makes the answer
// false.
bool codice(const QString& testo) {
    const QString t = testo.trimmed();
    const QStringView corpo = QStringView(t).mid(t.startsWith(u'-') ? 1 : 0);
    return corpo.size() >= CIFRE_CODICE && soloCifre(corpo);
}

// Counts the characters after the first dot of the pattern: "#,##0.00" gives 2, a pattern without
// a dot 0.
int decimaliFormato(const QString& formato) {
    const qsizetype punto = formato.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(formato.size() - punto - 1);
}

// A count set in the rule (0 or more) wins over the kind's own. Everything is held to 4, the
// decimals a Currency keeps.
int decimali(const Regola& r) {
    if (r.decimali >= 0)
        return std::min(r.decimali, 4);
    switch (r.genere) {
    case Genere::Quantita:
        return ctx().FORMATOquantita.isEmpty() ? 2 : std::min(decimaliFormato(ctx().FORMATOquantita), 4);
    case Genere::Prezzo:
        return ctx().FORMATOprezzo.isEmpty() ? 4 : std::min(decimaliFormato(ctx().FORMATOprezzo), 4);
    case Genere::Numero:
    case Genere::Data:
        return 0;
    default:
        return 2;
    }
}

// The limit holds for the size of the figure: leggeCifra applies it to negative values as well.
vb::Currency massimo(const Regola& r) {
    if (r.massimo)
        return *r.massimo;
    switch (r.genere) {
    case Genere::Quantita: return vb::Currency::fromInt(999999);
    case Genere::Prezzo: return vb::Currency::parse(s("9999999,9999"));
    case Genere::Importo: return vb::Currency::parse(s("9999999999,99"));
    case Genere::Sconto: return vb::Currency::fromInt(100);
    case Genere::Percentuale: return vb::Currency::parse(s("999,99"));
    default: return vb::Currency::fromInt(999999999);
    }
}

// `fonte` changes the reading: "1.234" typed is 1 and 234 thousandths, so a box of two decimals
// refuses it, while from another source the dot marks a group and the value is 1234.
Lettura leggeCifra(const QString& testo, const Regola& r, Fonte fonte) {
    Lettura l;
    const bool digitata = fonte == Fonte::Digitata;
    const QString t = testo.trimmed();
    if (t.isEmpty()) {
        l.vuota = true;
        return l;
    }
    const bool meno = t.startsWith(u'-');
    const QStringView corpo = QStringView(t).mid(meno ? 1 : 0);
    const qsizetype virgole = corpo.count(u',');
    const qsizetype punti = corpo.count(u'.');
    QStringView intera, decimale;
    bool ok = virgole <= 1;
    for (QChar c : corpo)
        ok = ok && ((c >= u'0' && c <= u'9') || c == u',' || c == u'.');
    // With a comma present, dots can only group the whole part: "1.234,5" is 1234,5. Either side
    // may be missing here, but not both.
    if (ok && virgole == 1) {
        const qsizetype v = corpo.indexOf(u',');
        intera = corpo.left(v);
        decimale = corpo.mid(v + 1);
        ok = (intera.isEmpty() || soloCifre(intera) || raggruppata(intera)) && (decimale.isEmpty() || soloCifre(decimale)) &&
             !(intera.isEmpty() && decimale.isEmpty());
    } else if (ok && punti == 0) {
        intera = corpo;
        ok = soloCifre(intera);
    } else if (ok && punti == 1 && (digitata || !raggruppata(corpo))) {
        // The keypad's decimal point: typed or pasted, one dot alone is the decimal comma.
        const qsizetype p = corpo.indexOf(u'.');
        intera = corpo.left(p);
        decimale = corpo.mid(p + 1);
        ok = (intera.isEmpty() || soloCifre(intera)) && (decimale.isEmpty() || soloCifre(decimale)) &&
             !(intera.isEmpty() && decimale.isEmpty());
    } else if (ok) {
        // What is left has several dots, or one dot in a well-formed group that was not typed; it
        // must be grouped whole thousands.
        intera = corpo;
        ok = raggruppata(corpo);
    }
    if (!ok) {
        l.motivo = s("non è un numero");
        return l;
    }
    // ",5" is refused when typed, but read as 0,5 from any other source.
    if (digitata && intera.isEmpty()) {
        l.motivo = s("non è un numero (manca la cifra prima della virgola)");
        return l;
    }
    // Tested before sign, decimals and maximum, so a scanned code gets its own reason and sets
    // `codice` instead of being reported as too large.
    if (codice(t)) {
        l.codice = true;
        l.motivo = s("è un codice a barre, non una cifra");
        return l;
    }
    QString cifreIntere = intera.toString();
    cifreIntere.remove(u'.');
    if (meno && !r.negativo) {
        l.motivo = s("non può essere negativo");
        return l;
    }
    QString dec = decimale.toString();
    // Typed, every decimal digit is one the person meant: "1,000" is not "1" in a box of two.
    const int digitati = int(dec.size());
    while (dec.endsWith(u'0'))
        dec.chop(1);
    const int n = decimali(r);
    if ((digitata ? digitati : int(dec.size())) > n) {
        l.motivo = n == 0 ? s("non può avere decimali") : n == 1 ? s("ha più di un decimale")
                                                                  : QStringLiteral("ha più di %1 decimali").arg(n);
        return l;
    }
    // Leading zeros go first, so the length test below counts only digits that matter; a single
    // "0" stays.
    while (cifreIntere.size() > 1 && cifreIntere.startsWith(u'0'))
        cifreIntere.remove(0, 1);
    const vb::Currency m = massimo(r);
    const QString limite = QStringLiteral("supera il massimo ammesso (%1)")
                               .arg(vb::Format(m, n == 0 || m.round(0) == m ? s("#,##0") : s("#,##0.00")));
    // Tested on the text, before a run of digits too long for a Currency reaches the parser.
    if (cifreIntere.size() > kCifreMassime) {
        l.motivo = limite;
        return l;
    }
    bool letto = false;
    vb::Currency v = vb::Currency::parse(
        (meno ? s("-") : QString()) + (cifreIntere.isEmpty() ? s("0") : cifreIntere) + (dec.isEmpty() ? QString() : s(",") + dec),
        &letto);
    if (!letto || v > m || v < -m) {
        l.motivo = limite;
        return l;
    }
    if (v.isZero())
        v = vb::Currency(); // "-0" is 0
    if (v.isZero() && !r.zero) {
        l.motivo = s("non può essere zero");
        return l;
    }
    l.valore = v;
    return l;
}

// 29 becomes 2029 and 30 becomes 1930.
int annoIntero(int dueCifre) { return dueCifre < 30 ? 2000 + dueCifre : 1900 + dueCifre; }

// Blanks and underscores are dropped first, so an unfilled mask such as "__/__/____" shrinks to
// "//" and counts as empty, not as a wrong date.
LetturaData leggeData(const QString& testo, const Regola& r) {
    LetturaData l;
    QString t = testo;
    t.remove(u' ').remove(u'_');
    bool soloSeparatori = true;
    for (QChar c : t)
        soloSeparatori = soloSeparatori && (c == u'/' || c == u'-' || c == u'.');
    if (soloSeparatori) {
        l.vuota = true;
        return l;
    }
    QStringList parti;
    // Digits without separators are cut by position: "010224" is 1 February 2024.
    if (soloCifre(t) && (t.size() == 6 || t.size() == 8)) {
        parti = {t.left(2), t.mid(2, 2), t.mid(4)};
    } else {
        // The first separator found splits the whole text, so a mixed "1/2-24" gives two parts and
        // is refused below.
        QChar sep;
        for (QChar c : t)
            if (c == u'/' || c == u'-' || c == u'.') {
                sep = c;
                break;
            }
        if (!sep.isNull())
            parti = t.split(sep);
    }
    const bool forma = parti.size() == 3 && soloCifre(parti[0]) && soloCifre(parti[1]) && soloCifre(parti[2]) &&
                       parti[0].size() <= 2 && parti[1].size() <= 2 && (parti[2].size() == 2 || parti[2].size() == 4);
    if (!forma) {
        l.motivo = s("non è una data (giorno/mese/anno)");
        return l;
    }
    const int anno = parti[2].size() == 2 ? annoIntero(parti[2].toInt()) : parti[2].toInt();
    // QDate rejects days such as 31 February, which pass the test of form.
    const QDate d(anno, parti[1].toInt(), parti[0].toInt());
    if (!d.isValid()) {
        l.motivo = s("non esiste nel calendario");
        return l;
    }
    if (anno < r.primoAnno || anno > r.ultimoAnno) {
        l.motivo = QStringLiteral("ha un anno fuori da quelli ammessi (%1-%2)").arg(r.primoAnno).arg(r.ultimoAnno);
        return l;
    }
    // A distant year is no refusal: `lontana` is set and the date is still returned. With working
    // year 2024, the wider test flags years before 2019 and after 2025. If the working year is not
    // a positive number, nothing is flagged.
    bool annoOk = false;
    const int lavoro = ctx().ANNOcorrente.toInt(&annoOk);
    // A few years back (documents of the years before) up to the next year; a document's own date
    // in the working year only.
    if (r.annoDiLavoro && annoOk && lavoro > 0 &&
        (r.soloAnnoDiLavoro ? anno != lavoro : (anno < lavoro - 5 || anno > lavoro + 1)))
        l.lontana = true;
    l.data = d;
    return l;
}

// Prices and amounts keep all their decimals; other kinds drop trailing zeros. With two decimals,
// 3 is "3,00" as an amount and "3" as a quantity, once the comma left by the pattern is cut.
QString testoCifra(vb::Currency v, const Regola& r) {
    const int n = decimali(r);
    if (r.genere == Genere::Prezzo || r.genere == Genere::Importo)
        return vb::Format(v, n == 0 ? s("0") : s("0.") + QString(n, u'0'));
    QString t = vb::Format(v, n == 0 ? s("0") : s("0.") + QString(n, u'#'));
    if (t.endsWith(u','))
        t.chop(1);
    return t;
}

// 1925 is written in full even where the rule asks for short years, because 25 would read back as
// 2025. An invalid date gives empty text.
QString testoData(const QDate& d, const Regola& r) {
    if (!d.isValid())
        return {};
    // Two digits only where they read back as the same year.
    const bool corto = r.annoCorto && annoIntero(d.year() % 100) == d.year();
    return d.toString(corto ? s("dd/MM/yy") : s("dd/MM/yyyy"));
}

// The reason completes the sentence after the box's name, so it must start with its verb. All
// three texts go into one `arg` call, so a "%2" typed by the user is not replaced in turn.
QString messaggioRifiuto(const QString& box, const QString& valore, const QString& motivo) {
    return QStringLiteral("Attenzione: il valore \"%1\" di %2 %3.").arg(valore, box, motivo);
}

// The box's own message comes first with the reason on the next line; without one, the general
// sentence is used.
QString messaggioRifiuto(const QString& proprio, const QString& box, const QString& valore, const QString& motivo) {
    if (proprio.isEmpty())
        return messaggioRifiuto(box, valore, motivo);
    return proprio + QStringLiteral("\nIl valore \"%1\" di %2 %3.").arg(valore, box, motivo);
}

// The year is shown in four digits, so the person sees which century a two-digit entry was given.
QString domandaDataLontana(const QDate& d) {
    return QStringLiteral("La data %1 è lontana dall'anno di lavoro: confermare ?").arg(d.toString(s("dd/MM/yyyy")));
}

} // namespace velmo::caselle
