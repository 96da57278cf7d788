#pragma once
// Writing a file whole or not at all: the bytes go to a new temporary file beside the target,
// are checked written, synced and of the right size, and only then renamed over the target. On
// any failure the temporary is removed and the target is left exactly as it was.

#include <filesystem>
#include <string>
#include <string_view>

namespace velquin::data {

// The prefix of the temporary files writeWholeFile makes beside a target ("." hides them).
inline constexpr std::string_view kWholeFileTempPrefix = ".velquin-save-";

// Writes bytes to file. Returns an empty string on success, else the reason (e.g. "No space left
// on device"). A symbolic link at file is replaced, never written through; a folder there fails.
// The temporary's name starts with tempPrefix, so that a folder's owner can sweep its leftovers.
std::string writeWholeFile(const std::filesystem::path& file, std::string_view bytes,
                           std::string_view tempPrefix = kWholeFileTempPrefix);

} // namespace velquin::data
