// Start-up: initialise the globals, then hand over to the main menu.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Names And Information");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
