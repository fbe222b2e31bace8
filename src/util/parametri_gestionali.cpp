/*
 * Copies the company's stored parameters into the working context, putting a default where a field
 * is Null. The loading has two halves: the early steps run one by one through a wrapper that lets
 * the rest go on after an ordinary database error, while in the later ones the first error reaches
 * the caller. The parameters record and the signed-in user's row come last, if the edition uses
 * them. The fast-sale switches can also be worked out again on their own, from the company's
 * values kept beside them.
 */
#include "util/parametri_gestionali.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "util/allinea_database.h"
#include "util/edition.h"

namespace velmo::util {

namespace {

// The language's "invalid use of Null": a Null read where a value is required.
[[noreturn]] void nullNonValido(const QString& campo) {
    // Within the first group this counts as an ordinary failure and the parameter keeps its value;
    // in the second group it stops the loading.
    throw JetError(94, QStringLiteral("Uso non valido di Null (%1)").arg(campo));
}

db::Database& sistema() {
    const db::DatabasePtr& d = ctx().DBsistema;
    // A database that is set but closed is refused like a missing one, so the callers get an open
    // database or an error.
    if (!d || !d->isOpen())
        throw JetError(jet::FileNotFound, QStringLiteral("Database di sistema non aperto."));
    return *d;
}

// --- reduced edition: company fields the edition does not read keep the value
// given for Null.
bool nonLetto(const QString& campo) { return currentEdition().campiDittaNonLetti.contains(campo, Qt::CaseInsensitive); }

QString testo(const db::Recordset& rs, const QString& campo, const QString& seNull) {
    // Tested before the record is touched, so a field this edition does not read cannot raise an
    // error. The test goes by name alone, so it also covers the parameters record and the user's
    // row, which are read through this function too.
    if (nonLetto(campo))
        return seNull;
    const db::FieldValue v = rs[campo];
    // Only Null brings the default; an empty text that was stored comes back empty.
    return v.isNull() ? seNull : v.str();
}

bool sino(const db::Recordset& rs, const QString& campo, bool seNull) {
    if (nonLetto(campo))
        return seNull;
    const db::FieldValue v = rs[campo];
    return v.isNull() ? seNull : v.toBool();
}

// A Yes/No taken without a Null test.
bool sinoObbligatorio(const db::Recordset& rs, const QString& campo) {
    if (nonLetto(campo))
        return false;
    const db::FieldValue v = rs[campo];
    if (v.isNull())
        nullNonValido(campo);
    return v.toBool();
}

// A colour field; `zeroNonScelto`: a 0 there is no colour a person chose but one the program
// stored for a colour it had not set (a box or a key bar in black), read as Null.
qint32 colore(const db::Recordset& rs, const QString& campo, qint32 seNull, bool zeroNonScelto) {
    const db::FieldValue v = rs[campo];
    const qint32 c = v.isNull() ? seNull : static_cast<qint32>(qRound64(v.toDouble()));
    // With 0 stored, "coloin" gives its default 0xE1C0FA, while the print colour "colosv" stays 0.
    return c == 0 && zeroNonScelto ? seNull : c;
}

// Runs one step of the first group: a field missing from the record aligns the archive and
// ends the program; any other failure leaves the parameter as it was.
template <class F> void passo(F&& f) {
    // Only JetError is caught here; an exception of another type leaves the loading altogether.
    try {
        f();
    } catch (const JetError& e) {
        if (e.number() != jet::ItemNotFound)
            return;
        // The supervisor gets no message, but for every user the alignment is called and then the
        // program ended, so the loading does not go on with a field missing.
        if (!eSupervisore(ctx().UTENTEcorrente))
            MsgBox(messaggioArchivioNonAllineato());
        ALLINEAdatabase(false, QString());
        programEnd(0);
    }
}

} // namespace

QString messaggioArchivioNonAllineato() {
    return QStringLiteral("Attenzione: l'archivio dell'azienda non è aggiornato alla versione del programma.")
        + QStringLiteral("\r\n")
        + QStringLiteral("Per allinearlo deve entrare il supervisore. Il programma viene chiuso.");
}

// Values go straight into the context one at a time. An error in the second group therefore leaves
// the parameters already read changed and the later ones as they were.
void PARAMETRIgestionali(db::Recordset& ditta, db::Recordset& dittapara) {
    Context& c = ctx();
    const db::Recordset& d = ditta;

    // 1. Colours, each with the value a Null field gives; a box's or a window's keys' 0 is Null
    // too (the prints' black is a colour).
    struct Colore { qint32 Context::*globale; const char* campo; qint32 seNull; };
    static const Colore colori[] = {
        {&Context::COLOREvoci, "colovo", 0x80FFFF},     {&Context::COLOREinput, "coloin", 0xE1C0FA},
        {&Context::COLOREvocifisse, "colofi", 0xC0FFC0},
        // Print colours default to black, as the company window's standard colours.
        {&Context::COLOREstampavoci, "colosv", 0},      {&Context::COLOREstampadati, "colosd", 0},
        {&Context::COLOREvenbanco, "colovb", 0xF4D2BF}, {&Context::COLOREvendite, "colovf", 0xC08080},
        {&Context::COLOREvenprenot, "colovp", 0xFF8080}, {&Context::COLOREddt, "colodd", 0xC08000},
        {&Context::COLOREresocliente, "colorc", 0xFFFF80}, {&Context::COLOREcarico, "colocm", 0x408000},
        {&Context::COLOREresofornitore, "colorf", 0x8199EB},
    };
    for (const Colore& k : colori) {
        // Print colours are recognised by their context member, not by the table. A new print
        // colour with a default other than 0 must be added here, or a chosen black would be read
        // as not set.
        const bool stampa = k.globale == &Context::COLOREstampavoci || k.globale == &Context::COLOREstampadati;
        // Each colour is a step of its own, so one that fails does not hold back the others.
        passo([&] { c.*k.globale = colore(d, QString::fromLatin1(k.campo), k.seNull, !stampa); });
    }

    // 2. Warehouse, prices, VAT codes as stored (upper-cased again in step 10).
    passo([&] { c.DEPOSITOprincipale = testo(d, QStringLiteral("MAGACE"), QStringLiteral("DP")); });
    passo([&] { c.SCONTOdefiscalizzato = testo(d, QStringLiteral("SCODE"), QString()); });
    passo([&] { c.PREZZIivacompresa = testo(d, QStringLiteral("TIPOPREZZO"), QStringLiteral("N")).toUpper(); });
    // Reading the two VAT codes here, and not only in step 10, means that a field missing from the
    // archive leads to the alignment and not to a bare error for the caller.
    passo([&] { c.IVAstandard = testo(d, QStringLiteral("IVASTANDARD"), QString()); });
    passo([&] { c.IVAesente = testo(d, QStringLiteral("ivaESENTE"), QString()); });

    // 3. Cash-register type from the company; the user's row may refine it in step 17.
    passo([&] {
        // Null and "0" both end as "-1", the one value that lets the user's row change the type in
        // step 17.
        c.REGCASSAtipo = testo(d, QStringLiteral("tiporegcassa"), QStringLiteral("0"));
        if (c.REGCASSAtipo == QLatin1String("0"))
            c.REGCASSAtipo = QStringLiteral("-1");
    });

    // 4.
    passo([&] { c.TIPOcodicestampa = testo(d, QStringLiteral("tipocodsta"), QStringLiteral("A")); });
    // The comparison is exact: "G" turns this on, "g" does not. The same holds for the "S" of the
    // next parameter.
    passo([&] { c.CODICECASAordini = testo(d, QStringLiteral("STAORDCODCASA"), QString()) == QLatin1String("G"); });
    passo([&] { c.AVVISOprezzozero = testo(d, QStringLiteral("VENDITAPREZZO0"), QString()) == QLatin1String("S"); });

    // 5. STAMPAtotalequantita is True first, so that a Null field leaves it True.
    passo([&] { c.STAMPAtotalequantita = true; });
    passo([&] {
        const db::FieldValue v = d[QStringLiteral("GENCODICEART")];
        // Null does not clear the parameter: the error ends this step before the assignment, so
        // the value from before this call remains.
        if (v.isNull())
            nullNonValido(QStringLiteral("GENCODICEART"));
        c.GENERAZIONEcodicearticolo = v.str();
    });
    passo([&] { c.TASTOF6univoco = sinoObbligatorio(d, QStringLiteral("TIPOF6")); });
    passo([&] { c.STAMPAtotalequantita = sinoObbligatorio(d, QStringLiteral("STAMPATOTQUA")); });
    passo([&] { c.TESTcolli = testo(d, QStringLiteral("INPUTCOLLI"), QString()); });

    // 6. Fast sales: the company's switches, then the user's choice where the company says "S".
    passo([&] {
        c.VENDITAveloceBC = testo(d, QStringLiteral("VENDITAVELOCEBC"), QStringLiteral("N"));
        // The company's own value is set aside before the next steps narrow it to the user;
        // AGGIORNAvenditavelocutente starts again from it.
        c.VENDITAveloceBCazienda = c.VENDITAveloceBC;
    });
    passo([&] {
        c.VENDITAveloceEDICOLA = testo(d, QStringLiteral("VENDITAVELOCEBCABB"), QStringLiteral("N"));
        c.VENDITAveloceEDICOLAazienda = c.VENDITAveloceEDICOLA;
    });
    passo([&] {
        // The user is asked only where the company has the fast sale on, so a user can switch it
        // off but not on against the company. If the system database is not open, the error is
        // swallowed and the company's "S" stays.
        if (c.VENDITAveloceBC == QLatin1String("S"))
            c.VENDITAveloceBC = LEGGEtipovenditautente(QStringLiteral("BC"), c.VENDITAveloceBC);
    });
    passo([&] {
        if (c.VENDITAveloceEDICOLA == QLatin1String("S"))
            c.VENDITAveloceEDICOLA = LEGGEtipovenditautente(QStringLiteral("BCED"), c.VENDITAveloceEDICOLA);
    });

    // 7.
    passo([&] { c.STAMPAprezzoinddt = testo(d, QStringLiteral("PREZZOINBO"), QString()).toUpper() == QLatin1String("S"); });

    // 8. The accounts, all fifteen loaded before any is upper-cased.
    struct Conto { QString Context::*globale; const char* campo; };
    static const Conto conti[] = {
        {&Context::CONTOcassa, "conve"},          {&Context::CONTOvendite, "conRI"},
        {&Context::CONTOacquisti, "conAC"},       {&Context::CONTOriporto, "concR"},
        {&Context::CONTOspesetrasporto, "conSPESE"}, {&Context::CONTOivavendite, "conIVA"},
        {&Context::CONTOriba, "conRIBA"},         {&Context::CONTOabbuoni, "conABB"},
        {&Context::CONTOivaacquisti, "IVAACQ"},   {&Context::CONTOricavitrasporto, "RICTRA"},
        {&Context::CONTOspesevarie, "SPEVA"},     {&Context::CONTOproventivari, "PROVAR"},
        {&Context::CONTOconai, "CONCONAI"},       {&Context::CONTOricaviesenti, "ricese"},
        {&Context::CONTOpos, "CONPOS"},
    };
    for (const Conto& k : conti)
        passo([&] {
            const QString campo = QString::fromLatin1(k.campo);
            // The edition's fixed accounts are looked up in lower case, "conRI" as "conri", so
            // their keys must be stored that way.
            c.*k.globale = testo(d, campo, currentEdition().contiFissi.value(campo.toLower()));
        });
    // This also upper-cases the defaults taken from the edition, and the old value of any account
    // whose reading failed.
    for (const Conto& k : conti)
        passo([&] { c.*k.globale = (c.*k.globale).toUpper(); });

    // 9. Number formats.
    int decimaliPrezzo = 4;
    // Both counts start at their defaults, so a reading that fails still leaves a number for the
    // formats below.
    int decimaliQuantita = 2;
    passo([&] {
        const db::FieldValue v = d[QStringLiteral("deciprezzo")];
        decimaliPrezzo = v.isNull() ? 4 : v.toInt();
    });
    passo([&] {
        const db::FieldValue v = d[QStringLiteral("deciqua")];
        decimaliQuantita = v.isNull() ? 2 : v.toInt();
    });
    passo([&] { c.STAMPAcornici = sino(d, QStringLiteral("STAMPACORNICI"), false); });
    // Only a stored 2 gives two decimals: 0 or 3 gives four, like a Null field.
    c.FORMATOprezzo = decimaliPrezzo == 2 ? QStringLiteral("0.00") : QStringLiteral("0.0000");
    // Quantities know three cases: 2, 4, and anything else as whole numbers, so a stored 3 gives
    // "0".
    c.FORMATOquantita = decimaliQuantita == 2   ? QStringLiteral("0.00")
                        : decimaliQuantita == 4 ? QStringLiteral("0.0000")
                                                : QStringLiteral("0");

    // Second group: the first error stops the loading and goes to the caller.
    // 10.
    c.IVAstandard = testo(d, QStringLiteral("IVASTANDARD"), QString()).toUpper();
    c.IVAesente = testo(d, QStringLiteral("ivaESENTE"), QString()).toUpper();
    // Unlike the two codes above, this field has not been read before: if it is missing, the error
    // goes to the caller and the archive is not aligned.
    c.IVAtrasporto = testo(d, QStringLiteral("IVASPTRASP"), QString()).toUpper();

    // 11.
    c.STAMPAqualita = sinoObbligatorio(d, QStringLiteral("stampaqualita"));
    // A Null here or in stampaqualita ends the loading and leaves all the parameters below
    // unchanged, whereas avvisascorta takes Null as No.
    c.CODIFICAnumerica = sinoObbligatorio(d, QStringLiteral("codiceclifornum"));
    c.AVVISOsottoscorta = sino(d, QStringLiteral("avvisascorta"), false);
    {
        const QString v = testo(d, QStringLiteral("AGGcogeACQ"), QString());
        // Null, empty and "0" all turn the update on; any other text turns it off.
        c.AGGIORNAcontabilitaacquisti = v.isEmpty() || v == QLatin1String("0");
    }
    c.ORDINIsuggerimentoF8 = sino(d, QStringLiteral("ORDINIF8"), false);
    // The field is read in reverse: Null counts as No, so the availability includes orders unless
    // a Yes is stored.
    c.DISPONIBILITAconordini = !sino(d, QStringLiteral("CALCDISP"), false);
    {
        // "A" and "M" decide and Null means off; any other text, a lower-case "a" included, leaves
        // the parameter as it was.
        const db::FieldValue v = d[QStringLiteral("TIPOAUTORD")];
        if (v.isNull())
            c.ORDINIautomatici = false;
        else if (v.str() == QLatin1String("A"))
            c.ORDINIautomatici = true;
        else if (v.str() == QLatin1String("M"))
            c.ORDINIautomatici = false;
    }

    // 12.
    c.LOGOfattura = sino(d, QStringLiteral("logofat"), false);
    c.LOGOddt = sino(d, QStringLiteral("logoDDT"), false);
    c.LOGOpreventivi = sino(d, QStringLiteral("logoPRE"), false);
    c.LOGOricevuta = sino(d, QStringLiteral("logoric"), false);
    c.LOGOordini = sino(d, QStringLiteral("logoORD"), false);
    c.LOGOsaggi = sino(d, QStringLiteral("logoSAG"), false);
    // DIVIDEdescrizione tests this flag: with No, a long description is cut to a single line.
    c.STAMPApiurighe = sino(d, QStringLiteral("STA+RIGHE"), false);
    c.LOGOelenchi = sino(d, QStringLiteral("logoELE"), false);

    // 13. Print layouts.
    const QString standard = QStringLiteral("SN");
    // These layouts fall back to the default only for Null. An empty text stays empty, unlike the
    // two parameters of step 15.
    c.PRGSTApreventivi = testo(d, QStringLiteral("prgstaprev"), standard);
    c.PRGSTAfattura = testo(d, QStringLiteral("prgstafatt"), standard);
    c.PRGSTAricprenot = testo(d, QStringLiteral("prgstaRICpre"), standard);
    c.PRGSTAricevuta = testo(d, QStringLiteral("prgstaRIC"), standard);
    c.PRGSTAsaggi = testo(d, QStringLiteral("prgstasag"), standard);
    c.PRGSTAddt = testo(d, QStringLiteral("prgstaboll"), standard);
    c.PRGSTAordini = testo(d, QStringLiteral("prgstaORD"), standard);
    c.PRGSTAelenchi = testo(d, QStringLiteral("prgstaELE"), QStringLiteral("O"));
    c.PRGSTAfiscale = testo(d, QStringLiteral("prgstaFISC"), standard);

    // 14.
    c.STAMPAsemprecopie = sino(d, QStringLiteral("STASEMPRECOPIE"), false);
    // Null is not accepted here either, and stopping at this point means that steps 15 to 17 do
    // not run.
    c.AVVISOsottocosto = sinoObbligatorio(d, QStringLiteral("VENDITASOTTOCOSTO"));

    // 15. From the parameters record.
    if (currentEdition().parametersRecord) {
        // The second record is read only inside this block; in an edition without it, both
        // parameters keep their values.
        const db::Recordset& p = dittapara;
        c.PREZZOusato = testo(p, QStringLiteral("tipoprezzousato"), QString());
        c.ARTICOLIinvisibili = testo(p, QStringLiteral("artinv"), QString());
        // Testing the result, and not the field, gives "M" for an empty text as well as for Null;
        // "L" below works the same way.
        if (c.ARTICOLIinvisibili.isEmpty())
            c.ARTICOLIinvisibili = QStringLiteral("M");
        if (c.PREZZOusato.isEmpty())
            c.PREZZOusato = QStringLiteral("L");
    }

    // 16.
    {
        const QString v = testo(d, QStringLiteral("NONIMPORTASOS"), QString());
        // The field's sense is kept: "1" gives true, while Null, empty and "0" give false.
        c.NONIMPORTAsospesi = !(v.isEmpty() || v == QLatin1String("0"));
    }
    // "S" or "N"; any other stored value keeps the previous loading's value.
    auto sn = [&](QString& globale, const QString& campo) {
        const QString v = testo(d, campo, QStringLiteral("N"));
        if (v == QLatin1String("S") || v == QLatin1String("N"))
            globale = v;
    };
    sn(c.AVVISOnonadottato, QStringLiteral("AVVISANOADO"));
    sn(c.APRInoteprenotazioni, QStringLiteral("aprinote"));
    // Here and in the next two parameters an unexpected text falls back to a fixed value, so the
    // result is one of two: "d" gives "D", "X" gives "A".
    c.NOTEcorpoallineate = testo(d, QStringLiteral("ALLiNOTE"), QString()).toUpper() == QLatin1String("D")
                               ? QStringLiteral("D")
                               : QStringLiteral("A");
    c.AVVISOgiacenzanegativa = testo(d, QStringLiteral("AVVIGIAC"), QString()).toUpper() == QLatin1String("S")
                                   ? QStringLiteral("S")
                                   : QStringLiteral("N");
    c.RIGHEtabellaclienti = testo(d, QStringLiteral("helpcli"), QString()).toUpper() == QLatin1String("1")
                                ? QStringLiteral("1")
                                : QStringLiteral("2");
    c.STAMPAtotalesconto = testo(d, QStringLiteral("stasconto"), QString()).toUpper() == QLatin1String("1");
    c.HELPunarticolo = testo(d, QStringLiteral("help1art"), QString()).toUpper() == QLatin1String("S");

    // 17. The signed-in user's row: cash-register summary and paper feed.
    if (!currentEdition().userCashSettings)
        return;
    db::Recordset utente = sistema().openRecordset(
        QStringLiteral(" SELECT * FROM sys_UTE  where codice = ?"), {c.UTENTEcorrente});
    const QString u = testo(utente, QStringLiteral("tiporegcassa"), QString());
    // The number is compared as well as the text, so a -9 written in another numeric form is
    // recognised too.
    const bool meno9 = u == QLatin1String("-9") || (vb::IsNumeric(u) && vb::CDbl(u) == -9.0);
    // The user's -9 counts only where the company left the type open ("-1" since step 3); any
    // other company type wins.
    if (c.REGCASSAtipo == QLatin1String("-1") && meno9)
        c.REGCASSAtipo = u;
    {
        // An empty paper-feed text counts as Null: "not managed".
        const QString a = testo(utente, QStringLiteral("alimcarta"), QString()).trimmed();
        // The text is trimmed first, so a field holding only blanks gives 99 too, while "2" gives
        // 2.
        c.ALIMENTAZIONEcarta = a.isEmpty() ? 99 : vb::CInt(vb::CDbl(a));
    }
    utente.Close();
}

QString LEGGEtipovenditautente(const QString& tipo, const QString& predefinito) {
    const Context& c = ctx();
    // With nobody signed in the default is returned before the system database is needed, so this
    // works even while it is closed.
    if (c.UTENTEcorrente.isEmpty())
        return predefinito;
    db::Recordset rs =
        sistema().openRecordset(QStringLiteral(" SELECT * FROM sys_UTE where codice = ?"), {c.UTENTEcorrente});
    // Both marks true together mean an empty recordset: a user without a row gets the default, and
    // no field is read.
    if (rs.BOF() && rs.EOF_()) {
        rs.Close();
        return predefinito;
    }
    // The stored flag says whether the user ignores the fast sale; the result whether it is on.
    auto leggi = [&](const QString& campo) -> QString {
        const db::FieldValue v = rs[campo];
        if (v.isNull())
            return predefinito;
        // The sense is turned round here: IGNORAVE "S" means the user does without the fast sale,
        // so the answer is "N"; a stored "N" gives "S".
        if (v.str() == QLatin1String("S"))
            return QStringLiteral("N");
        if (v.str() == QLatin1String("N"))
            return QStringLiteral("S");
        return QString();
    };
    // Stays empty for a `tipo` other than the two below.
    QString esito;
    if (tipo == QLatin1String("BCED"))
        esito = leggi(QStringLiteral("IGNORAVEEDICOLA"));
    if (tipo == QLatin1String("BC"))
        esito = leggi(QStringLiteral("IGNORAVE"));
    // The answer is already copied out, because `leggi` reads the open row and cannot be used
    // after this.
    rs.Close();
    return esito;
}

// Needs an earlier PARAMETRIgestionali, which fills the company's copies. Starting from those
// matters: once a user's choice has turned the current value to "N", the next user could not get
// "S" back from it. Here no wrapper catches errors, so a closed system database is reported to the
// caller.
void AGGIORNAvenditavelocutente() {
    Context& c = ctx();
    if (c.VENDITAveloceBCazienda == QLatin1String("S"))
        c.VENDITAveloceBC = LEGGEtipovenditautente(QStringLiteral("BC"), c.VENDITAveloceBCazienda);
    else
        c.VENDITAveloceBC = c.VENDITAveloceBCazienda;
    if (c.VENDITAveloceEDICOLAazienda == QLatin1String("S"))
        c.VENDITAveloceEDICOLA = LEGGEtipovenditautente(QStringLiteral("BCED"), c.VENDITAveloceEDICOLAazienda);
    else
        c.VENDITAveloceEDICOLA = c.VENDITAveloceEDICOLAazienda;
}

} // namespace velmo::util
