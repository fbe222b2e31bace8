#pragma once
// The login window, shown by the launcher at the end of the start-up.
#include "platform/forms.h"

namespace velmo::app {

class frmLogin : public Form {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
};

} // namespace velmo::app
