#pragma once
// Window base with the original lifecycle, function-key bar and key dispatch.
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

namespace velmo {

enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, FormOwner = 5 };

// The function-key bar: CMDF1..CMDF11 and CMDESC, captions showing the key.
class FunctionKeyBar : public QWidget {
    Q_OBJECT
public:
    explicit FunctionKeyBar(QWidget* parent = nullptr);
    // 0 = Esc, 1..11 = F1..F11
    QPushButton* button(int key) const { return buttons_[key]; }
    // Sets the caption shown after the key name ("F2 Nuovo"); empty hides the button.
    void setCaption(int key, const QString& caption);

private:
    std::array<QPushButton*, 12> buttons_{};
};

// Base of every window. Subclasses override the lifecycle hooks.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    const QString& formName() const { return name_; }

    // Lifecycle.
    void Load();                      // runs Form_Load once
    void Show(bool modal = false);    // Load if needed, then show (modal: through dialogs provider)
    void Hide();
    // Asks Form_QueryUnload; if not cancelled runs Form_Unload and closes. Returns false when cancelled.
    bool Unload(UnloadMode mode = UnloadMode::FormCode);
    bool isLoaded() const { return loaded_; }
    bool isModal() const { return modal_; }
    // Ends a modal run (the window hides; the caller reads its public members afterwards).
    void endModal();

    // Function keys: the bar is created on demand; a key dispatches only to an enabled button.
    FunctionKeyBar* keyBar();
    // 0 = Esc, 1..11 = F1..F11; returns true when the button was enabled and clicked.
    bool pressKey(int key);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Return true to cancel the unload.
    virtual bool Form_QueryUnload(UnloadMode mode) { return false; }
    virtual void Form_Unload() {}
    // Enter moves to the next field unless a subclass handles it.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString name_;
    bool loaded_ = false;
    bool modal_ = false;
    bool unloading_ = false;
    FunctionKeyBar* bar_ = nullptr;
};

// Single default instances of windows by name (the language's implicit form instances).
namespace forms {
using Factory = std::function<Form*()>;
void registerForm(const QString& name, Factory f);
// The single instance (created on first use); nullptr when no window of that name is registered.
Form* instance(const QString& name);
template <class T> T* instance(const QString& name) { return dynamic_cast<T*>(instance(name)); }
// The instance if it exists, without creating it.
Form* existing(const QString& name);
void forget(Form* f);          // called when a window is destroyed
QList<Form*> openForms();      // every loaded window

// Numbered document instances sharing one limit ("vendite", "saggi", "acquisti").
class DocumentCounter {
public:
    explicit DocumentCounter(int limit = 4) : limit_(limit) {}
    // Next free number 1..limit, or 0 when the limit is reached.
    int acquire();
    void release(int number);
    int openCount() const;

private:
    int limit_;
    std::map<int, bool> used_;
};
} // namespace forms

} // namespace velmo
