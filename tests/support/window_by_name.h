#pragma once
// One of the three windows, made from its object name on the fake services, for the tests
// that run the same rows over each of them.
//   std::unique_ptr<QWidget> window = MakeWindow(QStringLiteral("frmRoman"), services);
#include "fake_platform.h"
#include "frmabout.h"
#include "frmbases.h"
#include "frmroman.h"

#include <QString>

#include <memory>

namespace corvane::test {

// "frmAbout", "frmRoman", or else the main window.
inline std::unique_ptr<QWidget> MakeWindow(const QString& name, FakeServices& services)
{
    if (name == QLatin1String("frmAbout")) return std::make_unique<frmAbout>(services.View());
    if (name == QLatin1String("frmRoman")) return std::make_unique<frmRoman>();
    return std::make_unique<frmBases>(services.View());
}

} // namespace corvane::test
