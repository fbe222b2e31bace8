#pragma once
// The launcher: a window that is never seen. Its load runs the whole start-up, from the
// constants to the login window.
#include "platform/forms.h"

namespace velmo::util {
struct Edition;
}

namespace velmo::app {

class frmLancia : public Form {
    Q_OBJECT
public:
    explicit frmLancia(QWidget* parent = nullptr);

    // Locates the folders, sets the installation up when asked, and opens the common and
    // system databases with the installation record and the user and company lists.
    static void APREdatabase(const util::Edition& edition);

protected:
    void Form_Load() override;
};

} // namespace velmo::app
