#pragma once
// Saving a sales document's foot and header data, and its accounting: the entry posted whole
// ("FTV") from the VAT summary and the header, or adjusted line by line after a change of
// expenses, packaging levy or VAT. Each save is one transaction.
//
// Every balance moves exactly by what the document's movement rows gain or lose, so that the
// balances of the customer and of the ledger accounts always equal the sum of their rows.
#include "platform/colonne_testata.h"
#include "posting/tipi.h"
#include "sales/documento_vendita.h"

#include <QString>

#include <vector>

namespace velmo::sales {

// The window's posting state of the shown document.
struct ContabilitaDocumento {
    posting::ArrayContabili IMPORTIreg;    // the entry as last posted (reloaded after each posting)
    posting::ArrayContabili IMPORTIregold; // the same, kept as the saved entry
    int NUMRIGAcoge = 0;                   // NUMRIGA of the entry's last row
    int CONTAregistrazioni = 0;
};

// The entry of a sale as the document posts it (posting::vociDocumentoVendita).
posting::ArrayContabili vociDocumento(const Documento& d, const QString& cliente);

// Posts the whole entry ("FTV") again from the VAT summary and the header: its stored rows are
// rewritten (the amounts they hold in the archive come out of the balances), or written for the
// first time.
// Inside the caller's transaction, or its own when there is none. Nothing for delivery notes
// and quotes. A refused posting throws posting::PostingRefused (reported).
void REGISTRAdocumento(db::Database& db, const Documento& d, ContabilitaDocumento& c);
// The document's entry brought to its header and VAT summary as a row's write just left them, in
// that write's transaction: nothing for a document without an entry yet; a delivery note's open
// state follows what its rows now charge.
void entrataSegueRighe(db::Database& db, const Documento& d);

// The foot and header data as the window's fields hold them.
struct DatiPiede {
    QString txtspetra, txtspeimp, txtspeese, txtconai, txtPsco, TXTCOLLI, TXTPESO, txtnumrichi;
    QString txtoggetto;
    bool chkIVADIFFERITA = false;
    // Texts of the header lists ("DESCRIPTION --(CODE)").
    QString DESTInatario, PAGAmento, Banca, TIPOTRAsporto, CAUSale, VETtore, IVAforzata, INSTallatore, ASPetto,
        CMBnote, TRAsporto;
    QString TXTDATASCONTRINO, txtdataord, txtnumord, txtnumscontrino, TXTDESCOLLI;
    bool txtdafatturare = false;
    // The boxes the window declares with a header column of their own and no member.
    std::vector<forms::ValoreColonna> altre;
    // The header column the save writes each member to, in its form; a quote keeps its object
    // text elsewhere and has no deferred VAT.
    static const std::vector<forms::ColonnaDati<DatiPiede>>& colonneDati();
};

struct EsitoSalva {
    bool salvato = false;        // the header was written
    bool rifiutato = false;      // refused (Ri.Ba issued): nothing written
    bool contabilita = false;    // the accounting moved (the list and the balance are to be refreshed)
    bool nascondiOggetto = false; // a delivery note sent to the free destination "DDD"
};

// SALVAdocumento. `ricalcola` true takes the document as wholly new: the totals are rebuilt
// from the rows and the entry posted whole; the procedure sets it when the footer discount or
// the forced VAT code ask for it. Otherwise changed expenses and levy are adjusted by their
// difference, and so is the VAT. A save in which no compared amount changed writes the header
// and leaves the VAT summary and the accounting alone. `p` comes back with the texts the window
// shows (non-numbers as "0", the levy as stored).
EsitoSalva SALVAdocumento(db::Database& db, const Documento& d, DatiPiede& p, bool& ricalcola, bool RIGHEmodificabili,
                          ContabilitaDocumento& c);

// RETTIFICAcontabilita: kind "ST", "SI", "SE", "CO" sets the item's ledger row to `nuovo` (adds
// it, or deletes it at 0); "AI" moves the VAT row by `nuovo` - `vecchio`; "RI" sets it to
// `nuovo`. The customer row and both balances move by the same difference. Inside the caller's
// transaction. False (with the message "Attenzione: Non è stato digitato l'importo.") when the
// two amounts add up to 0, for any kind but "RI".
bool RETTIFICAcontabilita(db::Database& db, const Documento& d, const QString& tipo, vb::Currency nuovo,
                          vb::Currency vecchio, ContabilitaDocumento& c);

// The VAT total of the document's VAT summary (the six buckets and the expense groups).
vb::Currency totaleIvaDocumento(db::Database& db, const Documento& d);

} // namespace velmo::sales
