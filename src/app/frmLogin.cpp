#include "app/frmLogin.h"

namespace velmo::app {

frmLogin::frmLogin(QWidget* parent) : Form(QStringLiteral("frmLogin"), parent) {}

} // namespace velmo::app
