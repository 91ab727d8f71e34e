#pragma once
// The top-level Qt window of a Window: it turns the close box, Esc, Enter, activation
// and resizing into runtime events and never closes by itself.

#include <QMainWindow>
#include <functional>

namespace rt {

class Window;

class WindowFrame : public QMainWindow {
public:
    struct Hooks {
        std::function<void(int key)> closeRequested; // key: Esc, or 0 for the close box
        std::function<void()> enterPressed;
        std::function<void()> activated;
    };

    explicit WindowFrame(Hooks hooks);
    // Lets the next close() through: the procedure itself closes the window.
    void allowClose() { closing_ = true; }
    // The runtime window this frame shows.
    void setOwner(Window* owner) { owner_ = owner; }
    Window* owner() const { return owner_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Hooks hooks_;
    bool closing_ = false;
    Window* owner_ = nullptr;
};

} // namespace rt
