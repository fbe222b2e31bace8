/*
 * Turns movement type codes into the labels shown to the user and offers an exact membership test
 * for such codes.
 */
#include "posting/tipi_movimento.h"

#include <QHash>

namespace velmo::posting {

bool in(const QString& codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (codice == QLatin1String(c))
            return true;
    return false;
}

QString VEDETIPOoperazione(const QString& tqua, const QString& tipoDocumento) {
    auto s = [](const char* t) { return QString::fromLatin1(t); };
    // Built on the first call and only read afterwards. The texts go through fromLatin1, so a
    // label with an accent in a UTF-8 source would come out garbled.
    static const QHash<QString, QString> etichette{
        {s("CP"), s("Scar. produz.")}, {s("AM"), s("Carico")},        {s("DA"), s("Carico dep.")},
        {s("CM"), s("Carico")},        {s("BF"), s("Reso a forn.")},  {s("OF"), s("Omag.Forn.")},
        {s("NC"), s("Reso da cli.")},  {s("VE"), s("Vendita")},       {s("VP"), s("Prenotaz.")},
        {s("OC"), s("Sco. merce")},    {s("SS"), s("Saggio")},        {s("SO"), s("Saggio-Omag.")},
        {s("SP"), s("Saggio-Pren.")},  {s("VU"), s("Ven. Usato")},    {s("AU"), s("Acq. Usato")},
        {s("DU"), s("Dep. Usato")},    {s("PU"), s("Pre. Usato")},    {s("OU"), s("Sco.merce-U.")},
        {s("CD"), s("C/To Vendita")},  {s("DC"), s("Dep.Fatturato")}, {s("RE"), s("Eliminato")},
        {s("VG"), s("Variazione giacenza")}, {s("GI"), s("Giacenza iniziale")}};
    // Only the kinds as they are stored ("NC", "BF") stand for the row's movement type.
    const QString codice = tipoDocumento == QLatin1String("NC") || tipoDocumento == QLatin1String("BF")
                               ? tipoDocumento
                               : tqua.toUpper();
    // A document kind "NC" with type "VE" gives "Reso da cli.", while "ve" in another document is
    // upper-cased and gives "Vendita". A missing code yields an empty string and adds nothing to
    // the table.
    return etichette.value(codice);
}

} // namespace velmo::posting
