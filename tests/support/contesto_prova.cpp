#include "support/contesto_prova.h"

#include "platform/context.h"
#include "platform/files.h"

namespace velmo::testing {

void impostaContestoContabile() {
    Context& c = ctx();
    c.UTENTEcorrente = QStringLiteral("MARIO");
    c.ANNOcorrente = QStringLiteral("2024");
    c.DATAlavoro = QDate(2024, 3, 15);
    c.PREZZIivacompresa = QStringLiteral("S");
    c.FORMATOprezzo = QStringLiteral("0.00");
    c.IVAstandard = QStringLiteral("22");
    c.IVAesente = QStringLiteral("ES");
    c.IVAtrasporto = QStringLiteral("22");
    c.CONTOcassa = QStringLiteral("0101");
    c.CONTOriba = QStringLiteral("0102");
    c.CONTOpos = QStringLiteral("0103");
    c.CONTOriporto = QStringLiteral("0201");
    c.CONTOivavendite = QStringLiteral("0301");
    c.CONTOivaacquisti = QStringLiteral("0302");
    c.CONTOacquisti = QStringLiteral("0401");
    c.CONTOspesetrasporto = QStringLiteral("0402");
    c.CONTOabbuoni = QStringLiteral("0403");
    c.CONTOspesevarie = QStringLiteral("0404");
    c.CONTOvendite = QStringLiteral("0501");
    c.CONTOricavitrasporto = QStringLiteral("0502");
    c.CONTOconai = QStringLiteral("0503");
    c.CONTOproventivari = QStringLiteral("0504");
    c.CONTOricaviesenti = QStringLiteral("0505");
    setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)); });
}

void impostaUtenteAzienda2024() {
    resetContext();
    Context& c = ctx();
    c.UTENTEcorrente = QStringLiteral("ROSSI");
    c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
    c.PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
    files::makeFolder(c.PERCORSOazienda);
}

} // namespace velmo::testing
