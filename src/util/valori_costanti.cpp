#include "util/valori_costanti.h"

#include "platform/context.h"

namespace velmo::util {

namespace {

// One step of the heading: a missing field or a Null adds nothing and the work goes on;
// any other failure (no current row...) stops the routine.
template <class F> bool passoIntestazione(F&& f) {
    try {
        f();
        return true;
    } catch (const JetError& e) {
        return e.number() == jet::ItemNotFound || e.number() == 94;
    }
}

// One step of the defaults: every failure is passed over.
template <class F> void passoPredefinito(F&& f) {
    try {
        f();
    } catch (const JetError&) {
    }
}

} // namespace

void LEGGEVALORIcostanti(db::Recordset& ditta) {
    Context& c = ctx();
    const db::Recordset& d = ditta;

    // The heading: name, address, town, VAT number and tax code. A value empty or Null brings
    // no separator, so that no caption stands without its figure.
    auto pieno = [](const db::FieldValue& v) { return !v.isNull() && !v.str().trimmed().isEmpty(); };
    const bool ok =
        passoIntestazione([&] {
            const db::FieldValue v = d[QStringLiteral("DITTA")];
            c.INTESTAZIONEditta = v.isNull() ? QString() : v.str();
        })
        && passoIntestazione([&] {
               const db::FieldValue v = d[QStringLiteral("VIA")];
               if (pieno(v))
                   c.INTESTAZIONEditta += QStringLiteral("  ") + v.str();
           })
        && passoIntestazione([&] {
               const db::FieldValue v = d[QStringLiteral("CITTA")];
               if (pieno(v))
                   c.INTESTAZIONEditta += QStringLiteral("  ") + v.str();
           });
    if (!ok)
        return;
    QString p, cf;
    if (!passoIntestazione([&] { p = d[QStringLiteral("piva")].str(); }))
        return;
    if (!passoIntestazione([&] { cf = d[QStringLiteral("cf")].str(); }))
        return;
    if (cf.trimmed() == p.trimmed()) {
        if (!p.trimmed().isEmpty())
            c.INTESTAZIONEditta += QStringLiteral(" Cod.Fisc. e P.Iva ") + p;
    } else {
        const bool fine =
            passoIntestazione([&] {
                const db::FieldValue v = d[QStringLiteral("piva")];
                if (pieno(v))
                    c.INTESTAZIONEditta += QStringLiteral(" - P.iva ") + v.str();
            })
            && passoIntestazione([&] {
                   const db::FieldValue v = d[QStringLiteral("cf")];
                   if (pieno(v))
                       c.INTESTAZIONEditta += QStringLiteral(" - Cod.fisc. ") + v.str();
               });
        if (!fine)
            return;
    }

    // The defaults: each step on its own.
    passoPredefinito([&] { ditta.Edit(); });
    auto seNull = [&](const QString& campo, const QVariant& valore) {
        passoPredefinito([&] {
            if (d[campo].isNull())
                ditta.set(campo, valore);
        });
    };
    seNull(QStringLiteral("tiporegcassa"), QStringLiteral("0"));
    seNull(QStringLiteral("tipof6"), true);
    seNull(QStringLiteral("VISUAGIACENZE"), false);
    seNull(QStringLiteral("STAMPATOTQUA"), true);
    seNull(QStringLiteral("venditaprezzo0"), QStringLiteral("N"));
    seNull(QStringLiteral("PROGORD"), 0);

    // Colours: Null or 0 takes the colour that the working context holds now.
    struct Colore { const char* campo; qint32 Context::*globale; };
    static const Colore colori[] = {
        {"COLOVO", &Context::COLOREvoci},          {"COLOIN", &Context::COLOREinput},
        {"COLOFI", &Context::COLOREvocifisse},     {"COLOSV", &Context::COLOREstampavoci},
        {"COLOSD", &Context::COLOREstampadati},    {"COLOvb", &Context::COLOREvenbanco},
        {"colovf", &Context::COLOREvendite},       {"colovp", &Context::COLOREvenprenot},
        {"colorc", &Context::COLOREresocliente},   {"colorf", &Context::COLOREresofornitore},
        {"colocm", &Context::COLOREcarico},
    };
    for (const Colore& k : colori) {
        const QString campo = QString::fromLatin1(k.campo);
        passoPredefinito([&] {
            const db::FieldValue v = d[campo];
            if (v.isNull() || v.toDouble() == 0.0)
                ditta.set(campo, c.*k.globale);
        });
    }
    seNull(QStringLiteral("STAMPADATIDITTA"), QStringLiteral("0"));

    bool salvato = false;
    passoPredefinito([&] {
        ditta.Update();
        salvato = true;
    });
    if (!salvato)
        passoPredefinito([&] { ditta.CancelUpdate(); });
}

} // namespace velmo::util
