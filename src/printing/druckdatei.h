#pragma once
// The finished print file put in its place: the print goes into a temporary
// file first, then its bytes are written where the user asked, and every step
// of that writing is checked, so a place that cannot take the file is named
// instead of the print counting as done.
#include <string>
#include <string_view>

// Writes inhalt to the file pfad (created, or overwritten). Empty when the
// whole file was written; otherwise the reason in the program's words. A file
// without any write permission is left alone, also for a user who could write
// it anyway. A file that was only partly written is removed.
std::string DruckDateiSchreiben(const std::string& pfad, std::string_view inhalt);
