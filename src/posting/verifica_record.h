#pragma once
// Who owns a code or a barcode in the company archive: the checks the article editor and the
// document rows make before they store one.
#include "platform/db.h"

#include <QString>

#include <optional>

namespace velmo::posting {

// Who owns a value: for table "vlm_art" the code of the article whose `campo` equals the
// value (for "bc" also the alternative barcodes of vlm_bca), or with a non-empty `modo` the
// value itself ("_BCA_" added when it is an alternative barcode); for table "vlm_alt" "OK"
// when a VAT code (kind "CI") has that code. The empty text when nobody owns it. The field
// name is one of the program's own constants.
QString VERIFICArecord(const QString& campo, const QString& valore, const QString& tabella, const QString& modo);

// The owner of a barcode: the article whose own barcode it is (vlm_art), else the article of
// that alternative barcode (vlm_bca, `alternativo`); none when no article has it.
struct ProprietarioBarcode {
    QString codice;
    bool alternativo = false;
};
std::optional<ProprietarioBarcode> proprietarioBarcode(db::Database& db, const QString& bc);

} // namespace velmo::posting
