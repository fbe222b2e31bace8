#include "posting/scontrino_cartaceo.h"

#include "platform/context.h"

#include <QCoreApplication>

namespace velmo::posting {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

QString valoreRiepilogo(vb::Currency valore) {
    const bool negativo = valore < vb::Currency();
    // Two decimals, halves away from zero, as the pattern rounds.
    std::int64_t centesimi = (negativo ? -valore.raw() : valore.raw());
    centesimi = (centesimi + 50) / 100;
    QString intera = QString::number(centesimi / 100).rightJustified(9, QLatin1Char('0'));
    const QString decimali = QString::number(centesimi % 100).rightJustified(2, QLatin1Char('0'));
    return (negativo && centesimi != 0 ? S("-") : QString()) + intera + QLatin1Char(',') + decimali;
}

QString valoreRiepilogoTesto(const QString& testo) {
    if (testo.trimmed().isEmpty() || !vb::IsNumeric(testo))
        return testo;
    return valoreRiepilogo(vb::Currency::fromDouble(vb::CDbl(testo)));
}

QString PREPARAriepilogo(const CampiRiepilogo& c, const posting::ArrayContabili& importi) {
    QCoreApplication::processEvents();
    const QString zero = valoreRiepilogo(vb::Currency());
    QString r;
    r += S("-?1") + valoreRiepilogoTesto(c.txtartv) + S("-?2") + valoreRiepilogoTesto(c.txtvalv);
    r += S("-?3") + valoreRiepilogoTesto(c.txtartp) + S("-?4") + valoreRiepilogoTesto(c.txtvalp);
    r += S("-?5") + zero + S("-?6") + valoreRiepilogoTesto(c.txtusvalpre);
    r += S("-?7") + zero + S("-?8") + valoreRiepilogoTesto(c.txtusvalacq);
    r += S("-?9") + zero + S("-?A") + valoreRiepilogoTesto(c.txtusvalcondep);
    r += S("-?B") + zero + S("-?C") + valoreRiepilogoTesto(c.txtusvalven);
    r += S("-?D") + S("N");
    r += S("-?E") + zero + S("-?F") + zero;
    vb::Currency ricavi;
    const Context& x = ctx();
    for (int k = posting::PRIMO_SLOT; k <= posting::ULTIMO_SLOT; ++k) {
        if (posting::stessoConto(importi.conto[k], x.CONTOvendite))
            ricavi += importi.importo[k];
        if (posting::stessoConto(importi.conto[k], x.CONTOivavendite))
            ricavi += importi.importo[k];
    }
    r += S("-?G") + valoreRiepilogo(ricavi) + S("-?M") + zero;
    return r;
}

std::optional<QString> campoRiepilogo(const QString& riepilogo, const QString& codice) {
    const int p = riepilogo.indexOf(codice);
    if (p < 0)
        return std::nullopt;
    return riepilogo.mid(p + codice.size(), codice == QLatin1String("-?D") ? 1 : 12);
}

void STAMPAricevutavendita(QString& modo, const QString& XMODULOric, db::Recordset* testa, db::Recordset* corpo,
                           db::Recordset* iva, db::Recordset* coge, bool nuovaOperazione, const QString& riepilogo) {
    modo = modo.toUpper();
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = S("V");
    registraStampaRicevuta();
    printing::STAmpe(modo, S("RICVEN"), XMODULOric, 1, S("VENBAN"), testa, corpo, iva, ctx().STAMPANTEcorrente, S("V"),
                     S("0"), QString(), false, nuovaOperazione, riepilogo, coge);
}

// ---- the receipt layout ------------------------------------------------------------------

namespace {

// The company block of the heading lines: name, street, town, the fiscal line(s), phone, e-mail
// and web. The other entries are the raw fields those lines are made of and settings ("SI"/"NO"
// for the block itself, the foot switch), never printed as text.
QStringList bloccoDitta(const QStringList& e) {
    QStringList out;
    if (e.value(13).trimmed().toUpper() == QLatin1String("NO"))
        return out;
    out << e.value(1) << e.value(2) << e.value(3);
    const QString piva = e.value(4).trimmed(), cf = e.value(5).trimmed();
    if (!piva.isEmpty() && !cf.isEmpty() && piva.compare(cf, Qt::CaseInsensitive) != 0)
        out << S("Partita Iva ") + piva << S("Codice Fiscale ") + cf;
    else
        out << e.value(6);
    out << e.value(9);
    const QString emailWeb = e.value(12);
    if (emailWeb.size() > 35)
        out << e.value(11) << e.value(10);
    else
        out << emailWeb;
    return out;
}

} // namespace

void STAMPAricevuta(printing::PrintCall& call) {
    using printing::STAMPAtesto;
    printing::PrintRun* run = printing::currentRun();
    if (!run)
        return;
    const QString modo = call.A_stavid;
    const QString st = call.A_MIAST;
    constexpr long margine = 600;
    const long fondo = run->MIAimg.Height - 1200;
    long y = 600;
    auto riga = [&](const QString& testo, long x = 600) { STAMPAtesto(testo, y, x, 0, modo, st); };
    auto avanti = [&](long passo = 260) {
        y += passo;
        if (printing::CONTROLLAfinepagina(fondo, y)) {
            printing::CAMBIApagina(modo, st, true);
            run->MIAimg.Cls();
            y = 600;
        }
    };
    auto f2 = [](const db::FieldValue& v) { return vb::Format(v.cur(), S("0.00")); };

    run->MIAimg.font = print::Font{S("Courier New"), 10, true};
    for (const QString& r : bloccoDitta(call.RIGHEintestazione))
        if (!r.trimmed().isEmpty()) {
            riga(r);
            avanti();
        }
    if (!ctx().INTESTAZIONEditta.isEmpty() && call.RIGHEintestazione.isEmpty()) {
        riga(ctx().INTESTAZIONEditta);
        avanti();
    }
    avanti();
    db::Recordset* testa = call.A_RS1;
    QString titolo = S("RICEVUTA");
    if (testa && !testa->EOF_())
        titolo += S(" operazione n. ") + (*testa)[S("OPERAZIONE")].str() + S(" del ") +
                  vb::dateText((*testa)[S("DATA")].date());
    riga(titolo);
    avanti(400);

    run->MIAimg.font.bold = false;
    riga(S("Descrizione"));
    riga(S("Q.tà"), margine + 6200);
    riga(S("Prezzo"), margine + 7200);
    riga(S("Importo"), margine + 8600);
    avanti();
    if (db::Recordset* corpo = call.A_RS2; corpo && !(corpo->EOF_() && corpo->BOF())) {
        for (corpo->MoveFirst(); !corpo->EOF_(); corpo->MoveNext()) {
            const vb::Currency qta = (*corpo)[S("QUA")].cur();
            const vb::Currency prezzo = (*corpo)[S("PREZZO")].cur();
            riga((*corpo)[S("DESCRIZ")].str().left(50));
            riga(vb::Format(qta, ctx().FORMATOquantita.isEmpty() ? S("0") : ctx().FORMATOquantita), margine + 6200);
            riga(vb::Format(prezzo, S("0.00")), margine + 7200);
            riga(vb::Format((prezzo * qta).round(2), S("0.00")), margine + 8600);
            avanti();
        }
    }
    avanti();
    if (db::Recordset* iva = call.A_RS3; iva && !iva->EOF_()) {
        for (int k = 1; k <= 6; ++k) {
            const QString codice = (*iva)[QStringLiteral("CIVA%1").arg(k)].str();
            if (codice.trimmed().isEmpty())
                continue;
            riga(S("Iva ") + codice + S("  imponibile ") + f2((*iva)[QStringLiteral("TOTIMP%1").arg(k)]) + S("  imposta ") +
                 f2((*iva)[QStringLiteral("TOTIVA%1").arg(k)]));
            avanti();
        }
    }
    auto venduti = campoRiepilogo(call.A_datiriepilogo, S("-?1"));
    auto valore = campoRiepilogo(call.A_datiriepilogo, S("-?2"));
    if (venduti && valore) {
        avanti();
        run->MIAimg.font.bold = true;
        riga(S("Articoli venduti ") + QString::number(vb::Val(venduti->replace(QLatin1Char(','), QLatin1Char('.'))), 'f', 0) +
             S("   Totale ") + vb::Format(vb::Val(valore->replace(QLatin1Char(','), QLatin1Char('.'))), S("0.00")));
        avanti();
        run->MIAimg.font.bold = false;
    }
    if (db::Recordset* coge = call.A_RS4; coge && !(coge->EOF_() && coge->BOF())) {
        const Context& c = ctx();
        for (coge->MoveFirst(); !coge->EOF_(); coge->MoveNext()) {
            const QString conto = (*coge)[S("CONTO")].str();
            const bool cassa = posting::stessoConto(conto, c.CONTOcassa);
            const bool pos = posting::stessoConto(conto, c.CONTOpos);
            if (!cassa && !pos)
                continue;
            const bool reso = (*coge)[S("SEZIONE")].str().toUpper() == QLatin1String("A");
            riga((reso ? S("Restituito ") : cassa ? S("Pagato in contanti ") : S("Pagato con carta ")) +
                 f2((*coge)[S("IMPORTODOC")]));
            avanti();
        }
    }
    printing::CAMBIApagina(modo, st, false);
}

void registraStampaRicevuta() {
    if (!printing::findPrintModule(S("STAMPAricevuta")))
        printing::registerPrintModule(S("STAMPAricevuta"), &STAMPAricevuta);
}

} // namespace velmo::posting
