// Where a run keeps its files. The program's own folder holds everything when it is a build
// folder or a copy the user may write in; an installed program reads its data from the
// install's share/plinkety and keeps what it writes in the user's own folders. This is the
// one place that decides; every reader and writer is given the folders it found.
#pragma once

#include <filesystem>
#include <string>

struct ProgramFolders {
    std::filesystem::path program;   // the executable's folder, StartProgram's argument
    std::filesystem::path data;      // key.dat, the sounds, the help, the shipped plinkety.ini
    std::filesystem::path settings;  // where Exit writes plinkety.ini and our own preferences
    std::filesystem::path history;   // where the progress history lives
};

// The program's folder is taken as a whole copy of Plinkety when it holds key.dat or
// plinkety.ini, so a copy that lost one of them says so instead of quietly using another
// installation's files. Otherwise the data folder is the first that holds key.dat of the
// install's share/plinkety beside the executable's folder and the system's data folders.
// Reads folder listings only; creates nothing.
ProgramFolders FindProgramFolders(const std::filesystem::path& program);

// True when every file of the run lives in the program's folder (a build or portable copy).
bool KeepsEverythingTogether(const ProgramFolders& folders);
// True when the data files are the program folder's own, which the user put there.
bool DataBesideProgram(const ProgramFolders& folders);
// True when anything at all is at `path`, even a folder or a broken link: a file that is
// there but damaged is then reported as such, rather than passed over for the next place.
bool SomethingIsAt(const std::filesystem::path& path);

// Makes the folder that `file` goes in, as the user's own folders are made by the first write
// and never at start-up. On failure `problem` says which folder and why.
bool MakeFolderFor(const std::filesystem::path& file, std::string& problem);
