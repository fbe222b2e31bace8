#pragma once
// The supplier document's date boxes of the load's and the return's entry dialogs, each date.
namespace conformita {

struct DataFornitore {
    const char* voce;
    const char* dialogo;
    const char* fornitore;
    bool ddt;
    const char* casella;
};

inline constexpr DataFornitore kDateFornitore[] = {
    {"cama", "frmAcqMaster", "F0001", true, "txtDddt"},
    {"cama", "frmAcqMaster", "F0001", false, "txtDfat"},
    {"refo", "frmResoMaster", "F0002", true, "txtDddt"},
};

} // namespace conformita
