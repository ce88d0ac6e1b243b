#pragma once
// Where the changer keeps what it changes, in the current user's hive, as
// the tests look for it.

inline constexpr char StartKey[] = "AppEvents\\Schemes\\Apps\\.Default\\SystemStart\\.Current";
inline constexpr char ExitKey[] = "AppEvents\\Schemes\\Apps\\.Default\\SystemExit\\.Current";
inline constexpr char DesktopKey[] = "Control Panel\\desktop";
