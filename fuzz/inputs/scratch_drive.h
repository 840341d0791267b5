// A private drive A: for the harnesses: a fresh folder that becomes the
// current directory, with the program's picture files and fixture files on it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace chess::fuzz {

// The folder of the running executable, where the build puts the data files.
std::filesystem::path ProgramFolder();

// Creates the drive on first use (in a private parent folder under /dev/shm,
// or else the temporary directory, removed at exit), copies "pset.dat" and
// "logo.dat" onto it and makes it the current directory.
void EnterScratchDrive();

// Removes every file of the drive except the two picture files.
void ClearDrive();

// Writes a file of bytes onto the drive (host name as given).
void WriteDriveFile(const std::string& name, std::string_view bytes);

// An empty text when nothing lies beside the drive in its parent and every
// ".pos", ".gam" and ".asc" file on it has the size of its format; otherwise
// what is wrong.
std::string CheckDriveFiles();

}  // namespace chess::fuzz
