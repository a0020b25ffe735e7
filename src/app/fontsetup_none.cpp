#include "fontsetup.h"

// Qt has its own font database here: there is no configuration to read ahead.
struct FontSetup::Loader {};

FontSetup::FontSetup() = default;

FontSetup::~FontSetup() = default;

void FontSetup::Wait() {}
