#pragma once
// Which fonts text may use. Looking through every font on the system costs hundreds of
// milliseconds on a cold start, so the program gives fontconfig a configuration of its own
// that holds only the font files it uses (read through the system's font cache where there
// is one) and makes it the current one before pango starts.
#include <string>
#include <vector>

namespace platform::render {

// The Noto CJK sans files the program draws all its text with.
std::vector<std::string> appFontFiles();

// Makes fontconfig's current configuration hold exactly these files. False (with the
// reason) when one is missing or unreadable; the configuration is then left unchanged.
bool restrictFontsTo(const std::vector<std::string>& files, std::string* why = nullptr);

// Escapes text for an XML element or attribute.
std::string xmlEscape(const std::string& s);

}  // namespace platform::render
