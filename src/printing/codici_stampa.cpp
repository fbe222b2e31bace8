// Print codes: dispatch table and preview captions.
#include "printing/codici_stampa.h"

#include "platform/printer.h"

#include <QList>
#include <QPair>

namespace velmo::printing {

// Built on the first call and then shared unchanged until the program ends, which is what lets
// voceStampa hand out pointers into it. Codes must be written here in capitals: the search raises
// only the code it is asked for, so a row with small letters would never be found.
const std::vector<VoceStampa>& tabellaStampe() {
    using P = Preparazione;
    // Each row gives code, preparation, module, then the two flags, which are false when left out.
    // ACQPRE writes "false, true" to set the second flag alone. One module may serve several codes
    // with different preparations: STAMPAricevuta draws RICVEN, RICDDT and RICPREV for a customer
    // but RICSAG for a teacher. Likewise STAMPEvarie gets an empty summary for four codes, but not
    // for STAUSATO.
    static const std::vector<VoceStampa> t{
        {QStringLiteral("STAPREN"), P::Nessuna, QStringLiteral("STAMPAprenotazioni")},
        {QStringLiteral("STARAPPORTO"), P::Nessuna, QStringLiteral("STAMPArapporto")},
        {QStringLiteral("STARAPVEN"), P::Nessuna, QStringLiteral("STAMPARAPperiodico")},
        {QStringLiteral("REGIVA"), P::Nessuna, QStringLiteral("STAMPAregistrofatture")},
        {QStringLiteral("STAVENFIS"), P::Nessuna, QStringLiteral("STAMPAvenditefiscali")},
        {QStringLiteral("STAINFOR"), P::DestinatarioCliente, QStringLiteral("STAMPAinformativa")},
        {QStringLiteral("STAADOZ"), P::Adozioni, QStringLiteral("STAMPAadozioni")},
        {QStringLiteral("STAINS"), P::Nessuna, QStringLiteral("STAMPAinsegnanti")},
        {QStringLiteral("STAUSATO"), P::Nessuna, QStringLiteral("STAMPEvarie")},
        {QStringLiteral("RICPRENOT"), P::DestinatarioVendite, QStringLiteral("STAMPAricprenot")},
        {QStringLiteral("FATTURA"), P::DestinatarioVendite, QStringLiteral("STAMPAfatture")},
        {QStringLiteral("PREVENT"), P::DestinatarioVendite, QStringLiteral("STAMPAfatture")},
        {QStringLiteral("CL_NOTE"), P::DestinatarioVendite, QStringLiteral("STAMPAfatture")},
        {QStringLiteral("ORDINE"), P::Nessuna, QStringLiteral("STAMPAordini")},
        {QStringLiteral("SCHECON"), P::Nessuna, QStringLiteral("STAMPAschecont")},
        {QStringLiteral("ELENCHI"), P::Nessuna, QStringLiteral("STAMPAelenchi")},
        {QStringLiteral("STASCHE"), P::Nessuna, QStringLiteral("STAMPAelenchi")},
        {QStringLiteral("STAMNUM"), P::DestinatarioVendite, QStringLiteral("STAMPArichfiscale")},
        {QStringLiteral("STASCOR"), P::Nessuna, QStringLiteral("STAMPAsottoscorta")},
        {QStringLiteral("RICVEN"), P::DestinatarioVendite, QStringLiteral("STAMPAricevuta")},
        {QStringLiteral("RICDDT"), P::DestinatarioVendite, QStringLiteral("STAMPAricevuta")},
        {QStringLiteral("RICPREV"), P::DestinatarioVendite, QStringLiteral("STAMPAricevuta")},
        {QStringLiteral("RICSAG"), P::DestinatarioInsegnante, QStringLiteral("STAMPAricevuta")},
        {QStringLiteral("STACLISCO"), P::Nessuna, QStringLiteral("STAMPEvarie"), true},
        {QStringLiteral("STAANART"), P::Nessuna, QStringLiteral("STAMPEvarie"), true},
        {QStringLiteral("STASOSPESI"), P::Nessuna, QStringLiteral("STAMPEvarie"), true},
        {QStringLiteral("STALIST"), P::Nessuna, QStringLiteral("STAMPEvarie"), true},
        {QStringLiteral("STAINVEN"), P::Nessuna, QStringLiteral("STAMPAinventario")},
        {QStringLiteral("STASCHART"), P::Nessuna, QStringLiteral("STAMPAschedaarticolo")},
        {QStringLiteral("STACLFOPRO"), P::Nessuna, QStringLiteral("STAMPAclfopro")},
        {QStringLiteral("STAPROGRE"), P::Nessuna, QStringLiteral("STAMPAprogre")},
        {QStringLiteral("STAPARTITARI"), P::Nessuna, QStringLiteral("STAMPApartitari")},
        {QStringLiteral("STAPREORD"), P::Nessuna, QStringLiteral("STAMPApreord")},
        {QStringLiteral("ACQPRE"), P::Nessuna, QStringLiteral("STAMPAprenot"), false, true},
        {QStringLiteral("RICACQ"), P::Fornitore, QStringLiteral("STAMPAcarico")},
        {QStringLiteral("DDT"), P::DestinatarioVendite, QStringLiteral("STAMPAddt")},
        {QStringLiteral("DDTFOR"), P::Fornitore, QStringLiteral("STAMPAddt")},
        {QStringLiteral("ETIVEN-C"), P::Etichetta, QString()},
        {QStringLiteral("ETIDDT-F"), P::Etichetta, QString()},
        {QStringLiteral("ANAG-CL"), P::Etichetta, QString()},
        {QStringLiteral("ANAG-FO"), P::Etichetta, QString()},
        {QStringLiteral("ANAG-INS"), P::Etichetta, QString()},
        {QStringLiteral("SCHEART-ANA"), P::Nessuna, QStringLiteral("STAMPA_scheart_ana")},
    };
    return t;
}

// Scans the table from the top and returns the address of the matching row. The row belongs to the
// table, so the caller must not delete it, and must test for nullptr before reading it.
const VoceStampa* voceStampa(const QString& codice) {
    // Only the case is evened out: "fattura" finds FATTURA, but a code with a space before or
    // after it finds nothing.
    const QString c = codice.toUpper();
    for (const auto& v : tabellaStampe())
        if (v.codice == c) return &v;
    return nullptr;
}

// A code outside the table counts as no label, since the null test comes before the row is read.
bool codiceEtichetta(const QString& codice) {
    const VoceStampa* v = voceStampa(codice);
    return v && v->preparazione == Preparazione::Etichetta;
}

// Tries the fixed captions first, then the ones that depend on `dati`, then a second fixed list,
// and returns at the first match. The captions are kept apart from tabellaStampe, so a code added
// there gets none until it is added here as well. Of the codes now in the table, only the five
// label ones end up without a caption.
std::optional<QString> titoloAnteprima(const QString& codice, int n, int m, const DatiTitolo& dati) {
    const QString c = codice.toUpper();
    // Page 2 of 5 gives "2 di 5". The numbers are put in as they come, with no check that n lies
    // within m.
    const QString pagine = QStringLiteral("%1 di %2").arg(n).arg(m);

    // These texts already end with "Pagina ", so the page numbers are appended directly: FATTURA
    // at page 2 of 5 gives "Anteprima fattura - Pagina 2 di 5".
    static const QList<QPair<QString, QString>> semplici{
        {QStringLiteral("FATTURA"), QStringLiteral("Anteprima fattura - Pagina ")},
        {QStringLiteral("RICPRENOT"), QStringLiteral("Anteprima ricevuta - Pagina ")},
        {QStringLiteral("SCHECON"), QStringLiteral("Anteprima scheda contabile - Pagina ")},
        {QStringLiteral("ORDINE"), QStringLiteral("Anteprima ordine - Pagina ")},
        {QStringLiteral("ELENCHI"), QStringLiteral("Anteprima elenchi - Pagina ")},
        {QStringLiteral("STASCHE"), QStringLiteral("Anteprima scheda di prenotazione - Pagina ")},
        {QStringLiteral("STAMNUM"), QStringLiteral("Anteprima richiesta prestampati fiscali - Pagina ")},
        {QStringLiteral("STASCOR"), QStringLiteral("Anteprima stampa articoli sottoscorta - Pagina ")},
        {QStringLiteral("PREVENT"), QStringLiteral("Anteprima preventivo - Pagina ")},
        {QStringLiteral("RICVEN"), QStringLiteral("Anteprima ricevuta - Pagina ")},
        {QStringLiteral("RICSAG"), QStringLiteral("Anteprima ricevuta - Pagina ")},
        {QStringLiteral("STACLISCO"), QStringLiteral("Anteprima stampa clienti scolastico - Pagina ")},
        {QStringLiteral("STAUSATO"), QStringLiteral("Anteprima stampa giacenze usato - Pagina ")},
        {QStringLiteral("STAINVEN"), QStringLiteral("Anteprima stampa inventario - Pagina ")},
        {QStringLiteral("STASCHART"), QStringLiteral("Anteprima stampa movimenti articoli - Pagina ")},
        {QStringLiteral("STAANART"), QStringLiteral("Anteprima stampa anagrafica articoli - Pagina ")},
        {QStringLiteral("STAPREORD"), QStringLiteral("Anteprima stampa prenotazioni e ordini - Pagina ")},
    };
    // The whole code must be equal, not just its beginning, so codes that start alike, such as
    // RICPRENOT and RICPREV, keep their own captions whatever the order of the rows.
    for (const auto& [code, text] : semplici)
        if (c == code) return text + pagine;

    // Each word carries its own trailing space, so an unknown or empty kind simply drops out: CLI
    // gives "Anteprima stampa clienti - Pagina 1 di 3", anything else outside the four kinds
    // "Anteprima stampa - Pagina 1 di 3".
    if (c == QLatin1String("STACLFOPRO")) {
        const QString k = dati.cosaSta.toUpper();
        QString parola;
        if (k == QLatin1String("CLI")) parola = QStringLiteral("clienti ");
        else if (k == QLatin1String("FOR")) parola = QStringLiteral("fornitori ");
        else if (k == QLatin1String("PRO")) parola = QStringLiteral("produttori ");
        else if (k == QLatin1String("SCU")) parola = QStringLiteral("scuole ");
        return QStringLiteral("Anteprima stampa ") + parola + QStringLiteral("- Pagina ") + pagine;
    }
    // Built the same way from the kind of balances: F gives "Anteprima stampa progressivi fornit.
    // - Pagina 1 di 3", and an unlisted kind leaves the word out.
    if (c == QLatin1String("STAPROGRE")) {
        const QString k = dati.tipoProgre.toUpper();
        QString parola;
        if (k == QLatin1String("C")) parola = QStringLiteral("clienti ");
        else if (k == QLatin1String("F")) parola = QStringLiteral("fornit. ");
        else if (k == QLatin1String("S")) parola = QStringLiteral("conti ");
        return QStringLiteral("Anteprima stampa progressivi ") + parola + QStringLiteral("- Pagina ") + pagine;
    }
    // The operation number goes in exactly as the caller supplies it; an empty one still gives a
    // caption, only without the number.
    if (c == QLatin1String("ACQPRE"))
        return QStringLiteral("Anteprima stampa prenot. del carico ") + dati.operazione + QStringLiteral(" - Pagina ") +
               pagine;

    // Unlike the first list, these texts stop before the dash and the loop below adds " - Pagina
    // ". A text moved from one list to the other must be changed to suit, or the page part is
    // doubled or missing. As the texts also end with a space, two spaces stand before the dash:
    // "Anteprima DDT  - Pagina 1 di 2".
    static const QList<QPair<QString, QString>> conTrattino{
        {QStringLiteral("STASOSPESI"), QStringLiteral("Anteprima stampa sospesi ")},
        {QStringLiteral("RICACQ"), QStringLiteral("Anteprima stampa carico ")},
        {QStringLiteral("DDT"), QStringLiteral("Anteprima DDT ")},
        {QStringLiteral("DDTFOR"), QStringLiteral("Anteprima DDT ")},
        {QStringLiteral("STALIST"), QStringLiteral("Anteprima stampa listini ")},
        {QStringLiteral("CL_NOTE"), QStringLiteral("Anteprima nota credito ")},
        {QStringLiteral("RICDDT"), QStringLiteral("Anteprima ricevuta ")},
        {QStringLiteral("STAPARTITARI"), QStringLiteral("Anteprima stampa partitari ")},
        {QStringLiteral("STAADOZ"), QStringLiteral("Anteprima stampa adozioni ")},
        {QStringLiteral("STAINS"), QStringLiteral("Anteprima stampa insegnanti ")},
        {QStringLiteral("RICPREV"), QStringLiteral("Anteprima stampa ricevuta ")},
        {QStringLiteral("STAINFOR"), QStringLiteral("Anteprima stampa informativa ")},
        {QStringLiteral("STAVENFIS"), QStringLiteral("Anteprima vendite fiscali ")},
        {QStringLiteral("STARAPVEN"), QStringLiteral("Anteprima rapporto periodico vendite ")},
        {QStringLiteral("STARAPPORTO"), QStringLiteral("Anteprima rapporto articoli ")},
        {QStringLiteral("SCHEART-ANA"), QStringLiteral("Anteprima scheda movimenti ")},
        {QStringLiteral("STAPREN"), QStringLiteral("Anteprima stampa prenotazioni ")},
    };
    for (const auto& [code, text] : conTrattino)
        if (c == code) return text + QStringLiteral(" - Pagina ") + pagine;
    // The register is compared as it stands, without raising it to capitals as the other kinds
    // are. Only "A" gives the purchases caption; every other value, the empty one and "a"
    // included, gives the sales one.
    if (c == QLatin1String("REGIVA"))
        return (dati.registroIva == QLatin1String("A") ? QStringLiteral("Anteprima registro iva acquisti ")
                                                       : QStringLiteral("Anteprima registro iva vendite ")) +
               QStringLiteral(" - Pagina ") + pagine;
    // Reached by the label codes and by codes unknown to this function; the caller must test the
    // result before using it.
    return std::nullopt;
}

// The name is chosen in three steps: the printer passed in, else the system's default, else the
// word "nessuna". The result starts with two spaces so that it can be appended straight to a
// caption: "Anteprima fattura - Pagina 2 di 5" is followed by "  -Stampante: " and the name.
QString titoloStampante(const QString& stampante) {
    // No printer chosen yet: the print goes to the system's default one, which is the one named.
    QString nome = stampante.isEmpty() ? print::defaultPrinter() : stampante;
    // Still empty here means that no printer was passed in and the system named no default either.
    if (nome.isEmpty()) nome = QStringLiteral("nessuna");
    return QStringLiteral("  -Stampante: ") + nome;
}

} // namespace velmo::printing
