#pragma once
// A window that waits for its work (a print, a read) refusing the user's input, as a disabled
// window would, but drawn as it is: disabling a window and enabling it again draws every control
// of it twice over, which on a list window costs a quarter of its print.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace velmo::forms {

// While it lives, no key, click, wheel or shortcut reaches `finestra` or anything in it (a
// message box or a preview opened meanwhile, windows of their own, take them as ever); its
// look, its focus and its controls' enabled state stay as they are.
class Attesa {
public:
    explicit Attesa(QWidget& finestra);
    ~Attesa();
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

private:
    std::unique_ptr<QObject> filtro_;
};

} // namespace velmo::forms
