#include "articles/filtro_articoli.h"

#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "platform/context.h"
#include "registries/tabelle_codici.h"

#include <QComboBox>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

const char* const kPerDescrizione = " ORDER BY vlm_art.DESCRIZ, vlm_art.VOLUME";
const char* const kPerFornitore = " ORDER BY vlm_art.CODICEFO, vlm_art.DESCRIZ, vlm_art.VOLUME";
} // namespace

void CondizioniArticoli::aggiunge(const QString& condizione, const QVariantList& valori) {
    testi_ << condizione;
    valori_ << valori;
}

void CondizioniArticoli::codice(const QString& codice, const QString& campo) {
    if (!codice.isEmpty())
        aggiunge(campo + s(" = ?"), {codice});
}

void CondizioniArticoli::codiceOVuoto(const QString& codice, const char* campo) {
    if (codice == QLatin1String("-999999"))
        aggiunge(s("(%1 = '' OR %1 IS NULL)").arg(QLatin1String(campo)));
    else
        this->codice(codice, campo);
}

void CondizioniArticoli::inizio(const QString& campo, const QString& da, const QString& a) {
    aggiunge(s("substr(%1, 1, %2) COLLATE JETNOCASE BETWEEN ? AND ?").arg(campo).arg(da.trimmed().size()), {da, a});
}

void CondizioniArticoli::daA(const char* campo, const QString& daDato, const QString& aDato) {
    const QString da = daDato.trimmed();
    if (da.isEmpty())
        return;
    const QString a = aDato.trimmed().isEmpty() ? da : aDato.trimmed();
    aggiunge(s("substr(%1, 1, %2) >= ? COLLATE JETNOCASE AND substr(%1, 1, %3) <= ? COLLATE JETNOCASE")
                 .arg(QLatin1String(campo))
                 .arg(da.size())
                 .arg(a.size()),
             {da, a});
}

void CondizioniArticoli::sottoscorta() {
    aggiunge(s("(vlm_art.GIACENZA < vlm_01s.SCORTA AND vlm_01s.SCORTA <> 0)"));
}

QString CondizioniArticoli::where() const {
    return vuote() ? QString() : s(" WHERE (") + testi_.join(s(" AND ")) + s(")");
}

void caricaListeFiltro(QWidget& f, const QString& nome) {
    if (!ctx().DBazienda)
        return;
    lookup::CARICAcorrelazioni(f, nome);
    lookup::CARICAtipoarticolo(f, nome);
    lookup::CARICAproduttori(f, nome);
    lookup::CARICAfornitori(f, nome);
    lookup::CARICAcategoria(f, nome);
    lookup::CARICAagente(f, nome);
    lookup::CARICAiva(f, nome);
    lookup::CARICApromozioni(f, nome);
    lookup::CARICAmateria(f, nome);
    lookup::CARICAdeposito(f, nome);
    lookup::CARICAgruppo(f, nome);
}

namespace {
struct ListaVerificata {
    const char* nome;
    const char* tipo;
    const char* codici;
};
const ListaVerificata* listaDi(const QString& nome) {
    static const ListaVerificata kListe[] = {
        {"Produttore", "PRODUT", ""},      {"Fornitore", "FORNIT", ""},     {"Categorie", "CODCATE", "CA"},
        {"Gruppo", "CODGRUP", "CM"},       {"AGENTE", "CODCORR", "AG"},     {"iva", "CODIVA", "CI"},
        {"MATERIA", "CODMATE", "MA"},      {"promozioni", "CODCORR", "PR"}, {"deposito", "CODDEPO", "DE"},
        {"Correlazioni", "CODCORR", "TI"}, {"MOVIfornitore", "FORNIT", ""}, {"MOVIclienti", "CLIENT", ""},
        {"SCUOLA", "SCUOLA", ""},
    };
    for (const auto& l : kListe)
        if (nome.compare(QLatin1String(l.nome), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}
} // namespace

bool listaVerificata(const QString& nome) { return listaDi(nome) != nullptr; }

bool verificaListaFiltro(QComboBox* lista) {
    const ListaVerificata* l = lista ? listaDi(lista->objectName()) : nullptr;
    if (!l)
        return false;
    QString tipo = s(l->tipo);
    lista->setEditText(registries::CONTROLLAcombobox(tipo, lista->currentText(), s(l->codici)));
    return true;
}

const std::vector<OrdinamentoArticoli>& ordinamentiArticoli() {
    static const std::vector<OrdinamentoArticoli> l = {
        {"P E R    P R O D U T T O R E   ", "PR", " ORDER BY vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME"},
        {"P E R    F O R N I T O R E", "FO", kPerFornitore},
        {"P E R    D E S C R I Z I O N E", "DE", kPerDescrizione},
        {"P E R    A U T O R E", "AU", " ORDER BY vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
        {"P E R    C O D I C E C A S A", "CC", " ORDER BY vlm_art.CODICECASA, vlm_art.CODICE"},
        {"P E R    C O D I C E", "CD", " ORDER BY vlm_art.CODICE"},
        {"P E R    PRODUTTORE/AUTORE", "PA",
         " ORDER BY vlm_art.CODICEPRO, vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
        {"P E R    PRODUTTORE/FORNITORE", "PF",
         " ORDER BY vlm_art.CODICEFO, vlm_art.CODICEPRO, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.CODICE"},
    };
    return l;
}

QString ordinePerDescrizione() { return s(kPerDescrizione); }
QString ordinePerFornitore() { return s(kPerFornitore); }

QString ordinePerCodice(const QString& codice) {
    for (const OrdinamentoArticoli& o : ordinamentiArticoli())
        if (codice == QLatin1String(o.codice))
            return s(o.clausola);
    return ordinePerDescrizione();
}

} // namespace velmo::articles
