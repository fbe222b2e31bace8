#pragma once
// The working variables of one sample-copy window (frmSaggi), one name each, shared by every
// file of the window's procedures.
//
// Older descriptions of the rows side call some of them otherwise: MODOinput is MODOcorpo,
// ARTICOLOinriga ARTICOLOcaricato, ULTIMAriga NUMEROriga, NUMERORIGAselezionata
// NUMEROrigaselezionata, TIPOart TIPOarticolo, VARIANTIart ARTICOLOconvarianti, CONAIart
// ARTICOLOconai, ARTICOLOcollegati DESCRIZIONIaggiuntive, CAMPOmodificato CAMPOATTUALE,
// INFORMATIVAdastampare STAMPAinformativa, PREZZIinsegnante PREZZOcliente,
// PROGRESSIVIinsegnante PROGRESSIVIcliente, INSEGNANTElista CODICEinsegnante, SCUOLAlista
// CODICEscuola, STRINGAlavoro STRINGAappoggio.
#include "platform/vb.h"

#include <QDate>
#include <QString>

namespace velmo::samples {

struct StatoSaggi {
    bool OPERAZIONEaperta = false;   // an operation is open (shown or being built)
    bool ARTICOLOcaricato = false;   // an article, or a clicked row, stands in the entry row
    // "INPUTLIBERO", "CORPOSELEZIONATO", "NOTE", "SCELTASCUOLA", "SCUOLASELEZIONATA",
    // "DUPLICASAGGI", "XXX"/"xx" (about to clear the entry row), "" once it is cleared
    QString MODOcorpo;
    QString CODICEinsegnante;        // teacher confirmed in the teacher list
    QString CODICEscuola;            // school confirmed in the school list
    int RIGAselezionata = -1;        // line of COrpo clicked (-1 none)
    QString RISPOSTA;                // "6" Yes, "7" No
    bool TESTATAconfermata = false;
    bool OPERAZIONEmodificata = false; // rows changed since the header was shown
    bool STAMPAinformativa = false;  // a new operation's header: tick the privacy notice
    bool PIEDEsalvato = false;       // a header has been shown
    QString INSEGNANTEscelto;
    int NUMEROriga = 0;              // highest row number of the open operation
    int NUMEROrigaselezionata = 0;   // row number of the selected row
    bool MODIFICAriga = false;       // F1 "Modifica" on the selected row: F4 saves it
    QString CAMPOATTUALE;            // the article field F10 writes back
    QString TIPOarticolo;
    int LUNGHEZZAvariante = 5;
    bool ARTICOLOconvarianti = false, ARTICOLOconai = false, DESCRIZIONIaggiuntive = false;
    QString ARTICOLOpromozione;
    bool PREZZOcliente = false, PROGRESSIVIcliente = false;
    vb::Currency VALORErigaselezionata;
    QDate DATAscarico;               // the working date when the window was loaded
    QString TIPOscarico = QStringLiteral("SS");
    QString STRINGAappoggio;
};

} // namespace velmo::samples
