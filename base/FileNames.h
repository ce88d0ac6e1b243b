#pragma once
// The settings file in the programs' folder, and the names a save goes through.
inline constexpr char SettingsFileName[] = "Shufflo.dat";
inline constexpr char SettingsTemporaryName[] = "Shufflo.tmp";
inline constexpr char SettingsBackupName[] = "Shufflo.bak";
// The changer's own path with this extension is its settings file.
inline constexpr char SettingsExtension[] = ".DAT";

// The changer, and its shortcut in the Startup folder.
inline constexpr char ChangerFileName[] = "Shufflo.exe";
inline constexpr char StartupLinkName[] = "Windows動作変更.lnk";
