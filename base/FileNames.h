#pragma once
// The names of the system's own files.

// The settings file in the programs' folder, and the two names a save
// passes it through.
inline constexpr char SettingsFileName[] = "Shufflo.dat";
inline constexpr char SettingsTemporaryName[] = "Shufflo.tmp";
inline constexpr char SettingsBackupName[] = "Shufflo.bak";
// The changer finds the settings file as its own path with this extension.
inline constexpr char SettingsExtension[] = ".DAT";

// The changer, and the shortcut in the Startup folder that runs it.
inline constexpr char ChangerFileName[] = "Shufflo.exe";
inline constexpr char StartupLinkName[] = "Windows動作変更.lnk";
