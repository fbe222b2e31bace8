/*
 * Builds the menu trees of the two editions as plain data and answers whether an item can run.
 * Small factory functions fill a VoceMenu with its names, its requirements and a closure to run,
 * and the two edition functions nest those items with sotto. A closure receives the main window
 * when it is run and may call a method of that window, a command of the registry or an opener of
 * document windows. The requirements are written beside the closure, not derived from it, so
 * voceDisponibile is right only while the two agree. No state is kept here between calls.
 */
#include "app/menu.h"

#include "app/compattazione.h"
#include "app/frmAbout.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/openers.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "util/allinea_database.h"
#include "util/commands.h"
#include "util/finestra_principale.h"

#include <QSettings>

#include <utility>

namespace velmo::app {

using namespace util;

namespace {

using Membri = std::vector<std::pair<QString, QVariant>>;

// Runs a window command of the registry. The members travel as name and value pairs in the
// request, so this code needs no header of the window it opens. Without a third argument the
// window is requested as not modal.
void apri(const QString& comando, const Membri& membri = {}, bool modale = false) {
    Richiesta q;
    q.membri = membri;
    q.modale = modale;
    commands().run(comando, q);
}

// The counterpart of apri for procedures: the values go in argomenti, by position instead of by
// name, so their order and number must match what the command reads.
void esegui(const QString& comando, const QVariantList& argomenti = {}) {
    Richiesta q;
    q.argomenti = argomenti;
    commands().run(comando, q);
}

// The inert item, and the base from which voce, documento and sotto start. With no action, no
// requirements and the default right, it stays in the tree as a caption that does nothing when
// chosen. The texts are read as UTF-8 because captions hold accented letters, as in
// "&Contabilità".
VoceMenu nulla(const char* nome, const char* caption) {
    VoceMenu v;
    v.nome = QString::fromUtf8(nome);
    v.caption = QString::fromUtf8(caption);
    return v;
}

// An item with an action. The names in richiede must cover the commands that azione runs: the
// action is opaque to voceDisponibile, so a command left out of the list could be missing from the
// registry while the item is still enabled.
VoceMenu voce(const char* nome, const char* caption, QStringList richiede, std::function<void(frmMain&)> azione,
              Diritto diritto = Diritto::Tutti) {
    VoceMenu v = nulla(nome, caption);
    v.richiede = std::move(richiede);
    v.azione = std::move(azione);
    v.diritto = diritto;
    return v;
}

// An item for a numbered document window. Its class goes in documenti and not in richiede, because
// document windows are looked up with containsDocument, apart from the ordinary commands. The
// opener is a plain function pointer copied into the closure, and it needs nothing from the main
// window.
VoceMenu documento(const char* nome, const char* caption, const char* finestra, void (*apertura)()) {
    VoceMenu v = nulla(nome, caption);
    v.documenti = {QString::fromLatin1(finestra)};
    v.azione = [apertura](frmMain&) { apertura(); };
    return v;
}

// A window shown from its single instance, with its members.
VoceMenu finestra(const char* nome, const char* caption, const char* classe, Membri membri = {}, bool modale = false,
                  Diritto diritto = Diritto::Tutti) {
    const QString c = QString::fromLatin1(classe);
    // The class name serves twice, as the requirement and as the command that is run, so the two
    // cannot drift apart. The closure holds copies of c, membri and modale because it runs long
    // after this function has returned.
    return voce(nome, caption, {c}, [c, membri, modale](frmMain&) { apri(c, membri, modale); }, diritto);
}

// A coded-list editor: its kind in COSA_RICHIAMO, DA_DOVE "ANAG".
VoceMenu tabella(const char* nome, const char* caption, const char* classe, const char* tipo) {
    // The type code tells apart lists that share this way of opening: tabella("ban", ...,
    // "frmBanche", "CB") opens frmBanche with COSA_RICHIAMO "CB" and DA_DOVE "ANAG". Both members
    // are strings set by name, so a misspelt name is not caught when the program is built.
    return finestra(nome, caption, classe,
                    {{QStringLiteral("COSA_RICHIAMO"), QString::fromLatin1(tipo)}, {QStringLiteral("DA_DOVE"), QStringLiteral("ANAG")}});
}

// A year carry-over window: an error while it opens leaves the user at the main window, with the
// window closed and the error told (by the main window, as for every command).
VoceMenu ripresa(const char* nome, const char* caption, const char* classe) {
    const QString c = QString::fromLatin1(classe);
    return voce(
        nome, caption, {c},
        [c](frmMain&) {
            // The order of the handlers matters. ProgramEnded passes straight through without
            // touching the window, while any other exception first unloads a window left half open
            // and is then thrown again, so that the caller still learns of it.
            try {
                apri(c);
            } catch (const ProgramEnded&) {
                throw;
            } catch (...) {
                // The window may not have been created, or may not have got as far as loading,
                // when the error came; in both cases there is nothing to unload.
                if (Form* f = forms::existing(c); f && f->isLoaded())
                    f->Unload();
                throw;
            }
        },
        Diritto::Supervisore);
}

// The archives of another year are kept by signing into that year: the sign-in lists the years
// of the company, the one before or after the open year chosen when the list has it (a closed
// year is open for reading, util/anno_chiuso.h).
void accessoAltroAnno(int scarto) {
    // The sign-in is shown before the year is proposed, and the proposal is made only if the
    // window is still loaded after Show. The year is kept as text, so Val turns it into a number
    // first: with ANNOcorrente "2023" and scarto -1 the sign-in is offered 2022, with scarto 1 it
    // is offered 2024.
    Form* login = forms::instance(QStringLiteral("frmLogin"));
    if (!login)
        return;
    login->Show();
    if (auto* l = qobject_cast<frmLogin*>(login); l && l->isLoaded())
        l->proponiAzienda(ctx().AZIENDAcorrente, int(vb::Val(ctx().ANNOcorrente)) + scarto);
}

// An item that runs a registry procedure with fixed arguments. As in finestra, the one name is
// both requirement and command; the arguments are stored in the closure and passed unchanged at
// each run.
VoceMenu procedura(const char* nome, const char* caption, const char* comando, QVariantList argomenti = {},
                   Diritto diritto = Diritto::Tutti) {
    const QString c = QString::fromLatin1(comando);
    return voce(nome, caption, {c}, [c, argomenti](frmMain&) { esegui(c, argomenti); }, diritto);
}

// Groups items under a caption. The sottomenu flag is set even when voci is empty, which keeps an
// empty sub-menu distinct from an inert item; the reduced edition relies on this for "acq" and
// "consu". The items are moved in, so a list passed with std::move is not to be used again by the
// caller.
VoceMenu sotto(const char* nome, const char* caption, std::vector<VoceMenu> voci) {
    VoceMenu v = nulla(nome, caption);
    v.sottomenu = true;
    v.voci = std::move(voci);
    return v;
}

// --- actions with checks or questions of their own -------------------------------------------

void ricalcolaConti(frmMain&) {
    // Anything but an explicit Yes, closing the box included, leaves the totals as they are. The
    // question comes before the caption keeper is made, so a refusal has no effect at all on the
    // main window.
    if (MsgBox(QStringLiteral("Confermi il ricalcolo dei progressivi contabili di clienti, fornitori e sottoconti ?"),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    // The keeper is a local object, so it lives for the whole command and is destroyed on the way
    // out even when the command throws. It must stay declared before the command runs.
    CaptionKeeper caption;
    esegui(QStringLiteral("RICALCOLAcoge"), {QString(), QString(), QString(), false});
}

void aggiornaCatalogo(frmMain&) {
    CaptionKeeper caption;
    esegui(QStringLiteral("AGGIORNAcatalogoNEW"));
}

void ricalcolaProgressivi(frmMain&) {
    CaptionKeeper caption(true);
    esegui(QStringLiteral("RICALCOLAprog"), {true, false});
}

void creaCatalogoVaria(frmMain&) {
    // The prompt gives no value when it is cancelled; that case and an empty answer end here in
    // silence, without reading the configured code.
    const std::optional<QString> risposta = InputBox(QStringLiteral("Digitare la password"));
    if (!risposta || risposta->isEmpty())
        return;
    // With no code configured the command does not run, whatever was typed. Otherwise the
    // comparison ignores case, so "abc1" matches a configured "ABC1". A mismatch returns without a
    // message, and the code is looked up again at each attempt.
    const QString codice = codiceCatalogoVaria();
    if (codice.isEmpty() || risposta->toUpper() != codice.toUpper())
        return;
    esegui(QStringLiteral("CREAvaria.CREAcatalogovaria"));
}

void compatta(frmMain&) {
    QString nome = QStringLiteral("\\TEMP.MDB");
    COMPATTAdatabase(nome);
}

void informazioni(frmMain&) { mostraInformazioni(); }

// --- the full program ---------------------------------------------------------------------------

std::vector<VoceMenu> menuVelmomax() {
    const QString cli = QStringLiteral("frmClienti"), forn = QStringLiteral("frmFornitori");
    std::vector<VoceMenu> m;

    // The order of the push_back calls is the order of the top-level entries, and the order inside
    // each list is that of its sub-menu. Items that open through a method of frmMain still name
    // the window class in richiede, because the check cannot look inside the lambda. "cat" and
    // "catava" need the same class, frmCatalogo, and differ in the method they call.
    m.push_back(sotto(
        "anag", "&Anagrafiche",
        {finestra("azi", "a&Zienda", "frmNuovaazi", {{QStringLiteral("DA_DOVE"), QStringLiteral("TABELLA")}}, true,
                  Diritto::Supervisore),
         voce("pro", "&Produttori", {QStringLiteral("frmProduttori")}, [](frmMain& w) { w.APREproduttori(); }),
         voce("forn", "&Fornitori", {forn}, [](frmMain& w) { w.APREfornitori(); }),
         voce("cli", "&Clienti", {cli}, [](frmMain& w) { w.APREclienti(); }),
         voce("art", "a&Rticoli", {QStringLiteral("frmArticoli")}, [](frmMain& w) { w.APREarticoli(); }),
         voce("scu", "&Scuole", {QStringLiteral("frmScuole")}, [](frmMain& w) { w.APREscuole(); }),
         voce("ins", "&Insegnanti", {QStringLiteral("frmInsegnanti")}, [](frmMain& w) { w.APREinsegnanti(); }),
         voce("cat", "ca&Talogo editoria scolastica", {QStringLiteral("frmCatalogo")},
              [](frmMain& w) { w.APREcatalogo(); }),
         voce("catava", "catalogo di Varia", {QStringLiteral("frmCatalogo")}, [](frmMain& w) { w.APREcatalogovaria(); }),
         finestra("fica", "&Fidelity card", "frmfidelity"),
         sotto("tava", "ta&Belle Varie",
               {tabella("age", "&Agenti", "frmAgenti", "AG"),
                finestra("aliva", "Aliquote iva", "frmAliqu"),
                sotto("arfi", "articoli fisca&Li",
                      {tabella("sesta", "&Serie stampati", "frmSeriesta", "SS"),
                       tabella("ufiva", "U&Ffici iva", "frmUffiva", "UI"),
                       tabella("anadele", "&anagrafica &Delegati", "frmAnadeg", "AD")}),
                tabella("aspbe", "as&petto dei beni", "frmAspetto", "AB"),
                tabella("ban", "&Banche di appoggio", "frmBanche", "CB"),
                tabella("came", "ca&Tegorie merceologiche", "frmCatme", "CA"),
                tabella("catra", "causali di tra&Sporto", "frmCausali", "CT"),
                tabella("cpdiva", "codici &Iva", "frmCodiva", "CI"),
                tabella("cor", "&co&Rrelazioni", "frmCorrela", "TI"),
                tabella("depo", "dep&Ositi", "frmDepositi", "DE"),
                tabella("deme", "&Destinatari merce", "frmDestinatari", "CD"),
                nulla("eti", "fo&mato etichette"),
                tabella("grme", "gruppi &Merceologici", "frmGrume", "CM"),
                tabella("inst", "&Installatori", "frmInstallatori", "CO"),
                tabella("int", "&Intermediari telematici", "frmIntermediari", "IT"),
                tabella("mat", "&materie", "frmMaterie", "MA"),
                tabella("nocor", "&Note corpo", "frmNotecorpo", "NC"),
                tabella("paga", "pagam&Enti", "frmpagamenti", "PA"),
                tabella("ser", "&serigra&Fie", "frmSerig", "SG"),
                tabella("tisp", "tipo spedi&Zioni", "frmPorto", "TP"),
                tabella("vet", "&Vettori", "frmVettori", "CV"),
                tabella("zoge", "&zone &Geografiche", "frmZoge", "CZ")}),
         finestra("geli", "&Gestione Listini", "frmVarList")}));

    m.push_back(sotto("ado", "ado&Zioni",
                      {voce("fele", "&Formazione elenchi", {QStringLiteral("frmElenchi")}, [](frmMain& w) { w.APREelenchi(); }),
                       voce("staele", "&Stampa elenchi", {QStringLiteral("frmElenchi")},
                            [](frmMain& w) { w.APREschedeprenotazioni(); }),
                       voce("stasche", "stam&Pa schede prenotazioni", {QStringLiteral("frmElenchi")},
                            [](frmMain& w) { w.APREschedeprenotazioni(); }),
                       finestra("coado", "&Consulta adozioni", "frmConsado"),
                       procedura("impado", "&Importa adozioni", "IMPORTAadozioni"),
                       procedura("expado", "&Esporta adozioni", "ESPORTAadozioni")}));

    // "refo" goes through an opener but is built with voce, not documento: APREreso runs
    // frmResoMaster as an ordinary command, so the requirement belongs in richiede. With documento
    // the item would be looked up among the document windows instead.
    m.push_back(sotto("acq", "ac&Quisti",
                      {voce("cama", "carico &Magazzino", {QStringLiteral("frmAcqMaster")}, [](frmMain& w) { w.APREcarico(); }),
                       voce("insord", "&Inserimento ordini", {QStringLiteral("frmInsordini")},
                            [](frmMain& w) { w.APREordini(); }),
                       voce("refo", "&Reso fornitore", {QStringLiteral("frmResoMaster")}, [](frmMain&) { APREreso(); }),
                       finestra("giac", "&Giacenze", "frmINSgiacenze")}));

    // The documento items take their behaviour from the opener and not from the class. "ddt",
    // "vefa", "man" and "recli" all need frmVendite, so they become available or unavailable
    // together, while the members that tell them apart are set in openers.cpp.
    m.push_back(sotto("menven", "&Vendite",
                      {finestra("schigio", "attribuzione scheda &Giornaliera", "frmSchegiorn"),
                       documento("veba", "Vendite al &Banco", "frmVenbanco", APREvenditebanco),
                       documento("vepa", "vendite e &Prenotazioni", "frmVenprenot", APREvenditeprenotazioni),
                       documento("ddt", "emissione &DDT", "frmVendite", APREddt),
                       documento("vefa", "&Vendite e fatturazione", "frmVendite", APREfatturazione),
                       documento("man", "&Manutenzione buoni di consegna", "frmVendite", APREmanutenzionebuoni),
                       finestra("fatdif", "fa&Tturazione differita", "frmFattDiff"),
                       documento("recli", "&Reso clienti", "frmVendite", APREresoclienti)}));

    // This DA_DOVE value makes ordinary windows serve a second purpose. frmSottoconti, for
    // example, is opened by "sott" with DA_DOVE "ANAG" and by "elapso" with "EL-MA", both with
    // COSA_RICHIAMO "MS". The three items that use it open their window as modal. The value must
    // match the text the windows compare with.
    const QString elMa = QStringLiteral("EL-MA");
    m.push_back(sotto(
        "conta", "&Contabilità",
        {voce("moco", "&Movimenti Contabili", {QStringLiteral("frmInscoge")}, [](frmMain& w) { w.APREmovimenticontabili(); }),
         finestra("stapro", "&Progressivi", "frmSTAprogre"),
         finestra("paclfo", "&partit&e clienti/fornitori", "frmSTApartite"),
         voce("schecon", "&Schede contabili", {QStringLiteral("frmSchecon")}, [](frmMain& w) { w.APREschedecontabili(); }),
         sotto("reg", "&Registri",
               {voce("reg_v", "Registro iva vendite", {QStringLiteral("frmRegIva")},
                     [](frmMain& w) { w.APREregistroiva(QStringLiteral("V")); }),
                voce("reg_a", "Registro iva acquisti", {QStringLiteral("frmRegIva")},
                     [](frmMain& w) { w.APREregistroiva(QStringLiteral("A")); })}),
         sotto("tab", "Tabelle",
               {tabella("mas", "&Mastri", "frmMastri", "MS"), tabella("sott", "&Sottoconti", "frmSottoconti", "MS"),
                tabella("caucon", "&Causali contabili", "frmCausaliCont", "CC"),
                finestra("intcon", "&Interfaccia contabile", "frmInterfaccia")}),
         sotto("util", "&Utilità",
               {voce("ricacont", "&Ricalcola progressivi conti", {QStringLiteral("RICALCOLAcoge")}, ricalcolaConti),
                finestra("movape", "Elimina movimento apertura &Clienti", "frmClienti", {{QStringLiteral("DA_DOVE"), elMa}}, true),
                finestra("elfor", "Elimina movimento apertura &Fornitori", "frmFornitori", {{QStringLiteral("DA_DOVE"), elMa}},
                         true),
                finestra("elapso", "Elimina movimento apertura &Sottoconti", "frmSottoconti",
                         {{QStringLiteral("DA_DOVE"), elMa}, {QStringLiteral("COSA_RICHIAMO"), QStringLiteral("MS")}}, true),
                nulla("ricregiva", "Ricostruzione registri iva")})}));

    // The carry-over items go through ripresa, which brings the supervisor's right and the
    // clean-up after a failed opening. "gaap" and "pas" name no requirement, so no missing command
    // can disable them; accessoAltroAnno simply returns if there is no sign-in window. "p" is an
    // inert item whose caption draws a dividing line.
    m.push_back(sotto("gesanno", "gest&Ione anno",
                      {finestra("gear", "Generazione archivi", "frmPASSanno", {}, false, Diritto::Supervisore),
                       ripresa("ripgia", "Ripresa giacenza anno precedente", "frmRIPRgiac"),
                       ripresa("ripsal", "Ripresa saldi (CLI/FOR/CONTI) anno precedente", "frmRIPRsal"),
                       ripresa("ripsos", "Ripresa operazioni sospese (clienti generici)", "frmRIPRsos"),
                       ripresa("ripaltro", "Ripresa buoni e ddt di vendita", "frmRIPRaltro"),
                       ripresa("riprdep", "Ripresa conto deposito clienti e fornitori", "frmRIPRdepos"),
                       nulla("p", "                        -------------"),
                       voce("gaap", "Gestione archivi anno precedente", {}, [](frmMain&) { accessoAltroAnno(-1); }),
                       voce("pas", "Gestione archivi anno successivo", {}, [](frmMain&) { accessoAltroAnno(1); })}));

    // One window serves several reports, chosen by COSA_RICHIAMO: "AA" for "artic" and "LI" for
    // "list". "artsott" opens the same class but calls finestra directly, because it has to set a
    // second member, and that one is a bool and not a text.
    auto parametriArt = [](const char* nome, const char* caption, const char* tipo) {
        return finestra(nome, caption, "frmParametriart", {{QStringLiteral("COSA_RICHIAMO"), QString::fromLatin1(tipo)}});
    };
    // The same idea for the master-data prints: four items share frmSTAclifor and differ only in
    // A_cosasta, so "CLI" or "SCU" decides what the window prints.
    auto stampaAnagrafiche = [](const char* nome, const char* caption, const char* tipo) {
        return finestra(nome, caption, "frmSTAclifor", {{QStringLiteral("A_cosasta"), QString::fromLatin1(tipo)}});
    };
    m.push_back(sotto(
        "consu", "Consul&Tazioni",
        {parametriArt("artic", "&Articoli", "AA"), stampaAnagrafiche("clie", "&Clienti", "CLI"),
         stampaAnagrafiche("forni", "&Fornitori", "FOR"), finestra("STins", "&Insegnanti", "frmSTAins"),
         parametriArt("list", "&Listini", "LI"), stampaAnagrafiche("produt", "&Produttori", "PRO"),
         stampaAnagrafiche("stascu", "&Scuole", "SCU"),
         sotto("maga", "&Magazzino",
               {finestra("artsott", "articoli &Sottoscorta", "frmParametriart",
                         {{QStringLiteral("COSA_RICHIAMO"), QStringLiteral("SC")}, {QStringLiteral("ChKsottoscorta"), true}}),
                finestra("clisco", "clienti &Scolastico", "frmSTAclisco"), finestra("inv", "&Inventario", "frmSTAinv"),
                voce("staord", "&Ordini", {QStringLiteral("frmStaord")}, [](frmMain& w) { w.APREstampaordini(); }),
                finestra("opesos", "operazioni sospesE", "frmSTAsospesi"),
                finestra("preord", "&Prenotazioni e ordini", "frmSTAprenord"),
                finestra("starappart", "&Rapporto articoli", "frmSTArapporto"),
                finestra("rapven", "&Rapporto periodico vendite", "frmSTArapven"),
                finestra("scheart", "&Schede articoli", "frmSTAscheart"),
                finestra("filtele", "&Vendite fiscali e file telematico", "frmSTAvenfisc")})}));

    // Rights are given item by item here, since a right on the sub-menu is not passed down to its
    // contents by this code. "agba" asks for SupervisoreIncorporato where its neighbours ask for
    // Supervisore. "veri" and "verec" run the same command and differ in the argument, "OPER" or
    // "ARTDOPPI". "crcava" is open to all users by right, and its action asks for the code.
    m.push_back(sotto(
        "uti", "&Utilità",
        {finestra("ute", "&Utenti", "frmUtent", {}, false, Diritto::Supervisore),
         voce("comrip", "compatta e ripristina database", {}, compatta, Diritto::Supervisore),
         voce("nume", "&Numeratori", {QStringLiteral("frmNumeratori")}, [](frmMain& w) { w.APREnumeratori(); }),
         finestra("param", "&Parametri", "frmparametri"),
         sotto("data", "&Database",
               {voce("aggcat", "&Aggiorna catalogo", {QStringLiteral("AGGIORNAcatalogoNEW")}, aggiornaCatalogo,
                     Diritto::Supervisore),
                finestra("azzark", "a&Zzera archivi", "frmAzzeraark", {}, false, Diritto::Supervisore),
                procedura("agba", "Conversione Database", "CONTROLLACAMPIdatabase.ALLINEAdatabase", {true, QString()},
                          Diritto::SupervisoreIncorporato),
                nulla("er", "Esegue routine"),
                finestra("imp20", "Importa da versione 2.0", "frmImp20", {}, false, Diritto::Supervisore),
                finestra("impgia", "Importa Giacenze da versione 2.0", "frmImpgia20", {}, false, Diritto::Supervisore),
                procedura("intcat", "in&Tegrazione catalogo", "integra_catalogo", {}, Diritto::Supervisore),
                voce("crcava", "Crea catalogo varia", {QStringLiteral("CREAvaria.CREAcatalogovaria")}, creaCatalogoVaria),
                finestra("riord", "ricalcola &Ordini", "frmRICordini", {}, false, Diritto::Supervisore),
                procedura("ricpren", "Ricalcola prenotazioni", "RICALCOLApren"),
                voce("rigia", "Ricalcola progressivi articoli", {QStringLiteral("RICALCOLAprog")}, ricalcolaProgressivi),
                procedura("veri", "Verifica test operazioni fatturate", "VERIFICHEvarie.ESEGUEverifica",
                          {QStringLiteral("OPER")}),
                procedura("verec", "Verifica record doppi articoli", "VERIFICHEvarie.ESEGUEverifica",
                          {QStringLiteral("ARTDOPPI")})})}));

    m.push_back(nulla("eve", "&Eventi"));
    m.push_back(voce("info", "&Informazioni", {}, informazioni));
    m.push_back(nulla("usci", "u&Scita"));
    return m;
}

// --- the reduced edition --------------------------------------------------------------------------

std::vector<VoceMenu> menuVelmobase() {
    // A separate tree, not a filtered copy of the full one: a change to an item in menuVelmomax
    // has to be repeated here if both editions need it. Object names are mostly shared, but the
    // behaviour may differ: "cat" opens frmCatalogo straight from the registry here and goes
    // through APREcatalogo there, and "geli" is inert here.
    std::vector<VoceMenu> m;
    m.push_back(sotto(
        "anag", "&Anagrafiche",
        {finestra("azi", "a&Zienda", "frmNuovaazi", {{QStringLiteral("DA_DOVE"), QStringLiteral("TABELLA")}}, true,
                  Diritto::Supervisore),
         voce("pro", "&Produttori", {QStringLiteral("frmProduttori")}, [](frmMain& w) { w.APREproduttori(); }),
         voce("forn", "&Fornitori", {QStringLiteral("frmFornitori")}, [](frmMain& w) { w.APREfornitori(); }),
         voce("cli", "&Clienti", {QStringLiteral("frmClienti")}, [](frmMain& w) { w.APREclienti(); }),
         voce("art", "a&Rticoli", {QStringLiteral("frmArticoli")}, [](frmMain& w) { w.APREarticoli(); }),
         voce("scu", "&Scuole", {QStringLiteral("frmScuole")}, [](frmMain& w) { w.APREscuole(); }),
         voce("ins", "&Insegnanti", {QStringLiteral("frmInsegnanti")}, [](frmMain& w) { w.APREinsegnanti(); }),
         finestra("cat", "ca&Talogo", "frmCatalogo"),
         sotto("tava", "ta&Belle Varie",
               {tabella("grme", "gruppi &Merceologici", "frmGrume", "CM"),
                tabella("came", "ca&Tegorie merceologiche", "frmCatme", "CA"),
                tabella("inst", "&Installatori", "frmInstallatori", "CO"), tabella("age", "&Agenti", "frmAgenti", "AG"),
                sotto("arfi", "articoli fisca&Li",
                      {tabella("sesta", "&Serie stampati", "frmSeriesta", "SS"),
                       tabella("ufiva", "U&Ffici iva", "frmUffiva", "UI"),
                       tabella("anadele", "&anagrafica &Delegati", "frmAnadeg", "AD")}),
                tabella("cor", "&co&Rrelazioni", "frmCorrela", "TI"), tabella("mat", "&materie", "frmMaterie", "MA"),
                tabella("tisp", "tipo spedi&Zioni", "frmPorto", "TP"), tabella("depo", "dep&Ositi", "frmDepositi", "DE"),
                tabella("deme", "&Destinatari merce", "frmDestinatari", "CD"), tabella("vet", "&Vettori", "frmVettori", "CV"),
                tabella("aspbe", "as&petto dei beni", "frmAspetto", "AB"),
                tabella("catra", "causali di tra&Sporto", "frmCausali", "CT"),
                tabella("cpdiva", "codici &Iva", "frmCodiva", "CI"), finestra("aliva", "Aliquote iva", "frmAliqu"),
                tabella("ban", "&Banche di appoggio", "frmBanche", "CB"), nulla("etichette", "&Etichette"),
                tabella("ser", "&serigra&Fie", "frmSerig", "SG"),
                tabella("int", "&Intermediari telematici", "frmIntermediari", "IT"), nulla("eti", "fo&mato etichette"),
                tabella("paga", "pagam&Enti", "frmpagamenti", "PA"),
                tabella("zoge", "&zone &Geografiche", "frmZoge", "CZ")}),
         nulla("geli", "&Gestione Listini")}));

    m.push_back(sotto("ado", "ado&Zioni",
                      {voce("fele", "&Formazion e elenchi", {QStringLiteral("frmElenchi")}, [](frmMain& w) { w.APREelenchi(); }),
                       nulla("staele", "&Stampa elenchi"), nulla("stasche", "stam&Pa schede prenotazioni"),
                       finestra("coado", "&Consulta adozioni", "frmConsado")}));

    // Kept as a top-level entry with no items, so the heading is still part of the tree in this
    // edition.
    m.push_back(sotto("acq", "a&Quisti", {}));

    m.push_back(sotto("menven", "&Vendite",
                      {documento("veba", "Vendite al &Banco", "frmVenbanco", APREvenditebanco),
                       documento("vepa", "vendite e &Prenotazioni", "frmVenprenot", APREvenditeprenotazioni),
                       documento("ddt", "emissione &DDT", "frmVendite", APREddt),
                       documento("vefa", "&Vendite e fatturazione", "frmVendite", APREfatturazione),
                       nulla("fatdif", "fa&Tturazione differita"),
                       documento("recli", "&Reso clienti", "frmVendite", APREresoclienti)}));

    // Accounting is cut down to the interface table. "moco" keeps its place but has no action,
    // unlike the item of the same name in the full tree.
    m.push_back(sotto("conta", "&Contabilità",
                      {nulla("moco", "&Movimenti Contabili"),
                       sotto("tab", "Tabelle", {finestra("intcon", "&interfaccia contabile", "frmInterfaccia")})}));

    m.push_back(sotto("consu", "Consul&Tazioni", {}));

    m.push_back(sotto("uti", "&Utilità",
                      {finestra("imp20", "Importa da versione 2.0", "frmImp20", {}, false, Diritto::Supervisore),
                       finestra("azzark", "a&Zzera archivi", "frmAzzeraark", {}, false, Diritto::Supervisore),
                       voce("comrip", "compatta e ripristina database", {}, compatta, Diritto::Supervisore),
                       voce("nume", "&Numeratori", {QStringLiteral("frmNumeratori")}, [](frmMain& w) { w.APREnumeratori(); })}));

    m.push_back(nulla("eve", "&Eventi"));
    m.push_back(nulla("info", "&Informazioni"));
    m.push_back(nulla("usci", "u&Scita"));
    return m;
}

} // namespace

std::vector<VoceMenu> menuPrincipale(const Edition& edizione) {
    // Each call builds a new tree and hands it over by value, so the caller may change or drop its
    // copy without affecting a later call.
    return edizione.isFull() ? menuVelmomax() : menuVelmobase();
}

// All the requirements must hold, and the first one missing decides. An empty list asks for
// nothing: "comrip" has neither commands nor documents, so its answer rests on the right alone.
// Sub-items are not visited and a missing action is not considered, so an inert item can be
// reported as available. The answer depends on the registry and the user of the moment and must be
// asked again when either changes.
bool voceDisponibile(const VoceMenu& v, const CommandRegistry& registro) {
    for (const QString& c : v.richiede)
        if (!registro.contains(c))
            return false;
    for (const QString& d : v.documenti)
        if (!registro.containsDocument(d))
            return false;
    return dirittoConcesso(v.diritto);
}

QString codiceCatalogoVaria() {
    QString codice;
    const QString file = files::joinWin(files::appPathWin(), currentEdition().settingsFile);
    // An edition may have no settings file; the name is tested because the joined path alone would
    // not show that it is missing. The path is built in Windows form, so hostPath converts it
    // before QSettings opens it.
    if (!currentEdition().settingsFile.isEmpty() && files::fileExists(file)) {
        QSettings ini(files::hostPath(file), QSettings::IniFormat);
        // The part before the slash is the section of the INI file, so the key is
        // codice_catalogo_varia under [utilita]. A missing key gives an empty string and not an
        // error.
        codice = ini.value(QStringLiteral("utilita/codice_catalogo_varia")).toString();
    }
    // The environment variable is read last and therefore wins over the file. The test is whether
    // it is set, not whether it has a value, so a variable set to nothing replaces a code from the
    // file and leaves the utility disabled.
    if (qEnvironmentVariableIsSet("VELMO_CODICE_CATALOGO_VARIA"))
        codice = qEnvironmentVariable("VELMO_CODICE_CATALOGO_VARIA");
    // Blanks around the configured value do not count: " AB12 " becomes "AB12", and a value made
    // of blanks alone becomes empty, which callers treat as no code.
    return codice.trimmed();
}

} // namespace velmo::app
