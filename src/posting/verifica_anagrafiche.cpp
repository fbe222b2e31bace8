/*
 * Looks up each entry of a fixed list by its code and inserts those not found, so a repeated run
 * adds nothing.
 */
#include "posting/verifica_anagrafiche.h"

#include "platform/context.h"

namespace velmo::posting {

namespace {

// CODICE is the key field throughout; only the description's field varies by table.
struct Generico {
    const char* tabella;
    const char* campoDescrizione;
    const char* codice;
    const char* descrizione;
};

// Table and field names come from this fixed list only.
constexpr Generico kGenerici[] = {
    {"vlm_cl", "RAGSOC", "CL-GE", "Cliente generico"},
    {"vlm_fo", "RAGSOC", "GEN", "Fornitore generico"},
    {"vlm_art", "DESCRIZ", "FM", "Fuori magazzino"},
};

} // namespace

void VERIFICAanagrafichegenerali() {
    db::Database& d = archivioAzienda();
    for (const Generico& g : kGenerici) {
        const QString tabella = QString::fromLatin1(g.tabella);
        const QString codice = QString::fromLatin1(g.codice);
        // A table name cannot be bound as a parameter, so only the code is.
        db::Recordset rs = d.openRecordset(QStringLiteral(" SELECT * FROM ") + tabella + QStringLiteral(" WHERE CODICE = ?"),
                                            {codice});
        // Both hold only when no row matched: an "FM" already in vlm_art is skipped, whatever its
        // description.
        if (rs.BOF() && rs.EOF_()) {
            rs.AddNew();
            rs.set(QStringLiteral("CODICE"), codice);
            rs.set(QString::fromLatin1(g.campoDescrizione), QString::fromLatin1(g.descrizione));
            rs.Update();
        }
        rs.Close();
    }
}

} // namespace velmo::posting
