#pragma once
// Reads the system's font configuration on another processor while QApplication connects
// to the display. On Linux that reading is a third of the work before the main window's
// first paint, and the first text that the window measures would otherwise wait for it.
// Where it cannot run beside the connection safely it is left to Qt, which reads the
// configuration in its turn, as it always did; where Qt uses no fontconfig (Windows)
// nothing is started.
//   FontSetup fonts;
//   QApplication app(argc, argv);
//   fonts.Wait();
#include <memory>

class FontSetup {
public:
    FontSetup();
    ~FontSetup();
    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;

    // Returns once the configuration is read; call it before the first window.
    void Wait();

private:
    struct Loader;
    std::unique_ptr<Loader> loader_;
};
